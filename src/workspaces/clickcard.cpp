#include "workspaces/clickcard.h"

#include <QMouseEvent>

namespace qiv {

ClickCard::ClickCard(QWidget *parent)
    : QFrame(parent)
{ }

void ClickCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (rect().contains(event->position().toPoint()) && m_click) {
        // The function may rebuild the panel that owns this card.
        const std::function<void()> click = m_click;
        click();
    }
}

} // namespace qiv
