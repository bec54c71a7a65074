/*
 * Accepts cue rows dragged onto a plan section and passes the cue id, with the section's plan id,
 * to a callback. The enter, move and drop handlers share takesDrop, so the cursor promises just
 * what a release will do.
 */
#include "workspaces/sectiondropwidget.h"

#include "workspaces/cuerowwidget.h"

#include <QDropEvent>
#include <QVBoxLayout>

namespace qiv {

SectionDropWidget::SectionDropWidget(const QString &planId, QWidget *parent)
    : QWidget(parent)
    , m_planId(planId)
{
    setObjectName(QStringLiteral("Sidebar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setAcceptDrops(true);
}

bool SectionDropWidget::takesDrop(QDropEvent *event, QString *cueId) const
{
    const QString id = CueRowWidget::draggedCueId(event);
    if (id.isEmpty())
        return false;
    // A release over the dragged row itself changes nothing.
    for (QWidget *under = childAt(event->position().toPoint()); under && under != this;
         under = under->parentWidget()) {
        if (under == event->source())
            return false;
    }
    if (cueId)
        *cueId = id;
    return true;
}

void SectionDropWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (takesDrop(event, nullptr))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SectionDropWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (takesDrop(event, nullptr))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SectionDropWidget::dropEvent(QDropEvent *event)
{
    QString id;
    if (!takesDrop(event, &id)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (m_drop) {
        // The copy keeps the function alive if the callback replaces m_drop while it runs.
        const DropFunction drop = m_drop;
        drop(id, m_planId);
    }
}

} // namespace qiv
