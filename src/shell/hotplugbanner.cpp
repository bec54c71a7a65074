/*
 * Collects the names of lost displays and shows them in one strip. displayLost adds a name and
 * clear empties the list; both end in refresh, which sets the text and shows or hides the strip to
 * match the list. The reassign button only emits reassignRequested and leaves the list alone, so
 * the strip stays up until clear runs, from the close button or from a caller.
 */
#include "shell/hotplugbanner.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

HotPlugBanner::HotPlugBanner(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("HotPlugBanner"));
    setAttribute(Qt::WA_StyledBackground);
    // The id selector must match the object name set above; it also keeps the amber off the child
    // labels and buttons.
    setStyleSheet(
            QStringLiteral("#HotPlugBanner{background:%1;}").arg(QColor(245, 158, 11).name()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);

    auto *iconLabel = new QLabel(this);
    iconLabel->setPixmap(iconPixmap(QStringLiteral("bolt"), Qt::white, 15));
    iconLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    row->addWidget(iconLabel);

    auto *text = new QVBoxLayout;
    text->setSpacing(1);
    auto *title = new QLabel(tr("DISPLAY LOST"), this);
    QFont titleFont = monoFont(9);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    title->setFont(titleFont);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("HotPlugDetail"));
    m_detail->setFont(uiFont(12));
    for (QLabel *label : {title, m_detail}) {
        label->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        text->addWidget(label);
    }
    row->addLayout(text);
    row->addStretch(1);

    auto *reassign = new QToolButton(this);
    reassign->setObjectName(QStringLiteral("HotPlugReassign"));
    reassign->setText(tr("REASSIGN"));
    reassign->setCursor(Qt::PointingHandCursor);
    reassign->setFont(monoFont(9, 1));
    reassign->setStyleSheet(
            QStringLiteral("QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;"
                           "border-radius:9px;padding:3px 10px;}"));
    row->addWidget(reassign);
    connect(reassign, &QToolButton::clicked, this, &HotPlugBanner::reassignRequested);

    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("HotPlugClose"));
    close->setIcon(icon(QStringLiteral("xmark"), QColor(255, 255, 255, 200), 12));
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(tr("Dismiss"));
    close->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    row->addWidget(close);
    connect(close, &QToolButton::clicked, this, &HotPlugBanner::clear);

    // The list starts empty, so the strip stays out of sight until the first displayLost.
    hide();
}

QString HotPlugBanner::detail() const
{
    return m_detail->text();
}

void HotPlugBanner::displayLost(const QString &name)
{
    // Displays without a name all become the same translated word, so two of them are listed once
    // and do not raise the "more" count.
    const QString shown = name.isEmpty() ? tr("Display") : name;
    if (!m_lost.contains(shown))
        m_lost.append(shown);
    refresh();
}

void HotPlugBanner::clear()
{
    m_lost.clear();
    refresh();
}

void HotPlugBanner::refresh()
{
    if (m_lost.isEmpty()) {
        hide();
        return;
    }
    // The text names the display lost first. With A, B and C lost, %1 is A and %n is 3 - 1 = 2; tr
    // fills in %n before arg fills in %1.
    if (m_lost.size() == 1)
        m_detail->setText(tr("%1 disconnected — Ctrl+Shift+, to reassign").arg(m_lost.first()));
    else
        m_detail->setText(tr("%1 (+%n more) disconnected — Ctrl+Shift+, to reassign", nullptr, int(m_lost.size()) - 1)
                              .arg(m_lost.first()));
    show();
}

} // namespace qiv
