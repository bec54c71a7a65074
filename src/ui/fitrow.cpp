/*
 * Decides on a resize how many of the registered widgets to hide so that the rest of the row fits.
 * widthNeeded adds up the box layout for a given number hidden, and resizeEvent tries 0, 1, 2 and
 * so on until one fits. minimumSizeHint reports the width with all of them hidden, so that a
 * parent layout may shrink the row that far.
 */
#include "ui/fitrow.h"

#include <QBoxLayout>

namespace qiv {

FitRow::FitRow(QWidget *parent)
    : QWidget(parent)
{ }

void FitRow::addHideable(QWidget *widget)
{
    m_hideables.append(widget);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    updateGeometry();
}

int FitRow::widthNeeded(int hidden) const
{
    const auto *box = qobject_cast<const QBoxLayout *>(layout());
    if (!box)
        return 0;
    const QMargins margins = box->contentsMargins();
    int width = margins.left() + margins.right();
    int visible = 0;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem *item = box->itemAt(i);
        if (QWidget *widget = item->widget()) {
            // Goes by the place in the list, not by visibility, because resizeEvent asks about
            // numbers it has not applied yet.
            const int index = m_hideables.indexOf(widget);
            if (index >= 0 && index < hidden)
                continue;
            // A child that was never shown also counts as hidden; only one hidden on purpose is
            // left out.
            if (index < 0 && widget->isHidden()
                && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
                continue;
            if (widget->sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag)
                width += std::max(widget->minimumWidth(), widget->minimumSizeHint().width());
            else
                width += widget->sizeHint().width();
            ++visible;
        } else if (QSpacerItem *spacer = item->spacerItem()) {
            width += spacer->sizeHint().width();
        } else if (QLayout *nested = item->layout()) {
            width += nested->sizeHint().width();
            ++visible;
        }
    }
    // Three visible items with a spacing of 8 add 16; spacers count for no gap.
    width += std::max(box->spacing(), 0) * std::max(visible - 1, 0);
    return width;
}

QSize FitRow::minimumSizeHint() const
{
    const int height
            = layout() ? layout()->minimumSize().height() : QWidget::minimumSizeHint().height();
    return {widthNeeded(int(m_hideables.size())), height};
}

void FitRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fitting || !layout())
        return;
    // Showing or hiding children can resize the row again; the flag keeps that from starting a
    // nested pass.
    m_fitting = true;
    const int count = int(m_hideables.size());
    // Stays at all of them when no smaller number fits. With needs of 300, 240 and 180 at a width
    // of 250, k = 1 fits and only the first registered is hidden.
    int hidden = count;
    for (int k = 0; k < count; ++k) {
        if (widthNeeded(k) <= width()) {
            hidden = k;
            break;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (QWidget *widget = m_hideables.at(i))
            widget->setVisible(i >= hidden);
    }
    m_fitting = false;
}

} // namespace qiv
