/*
 * Swallows a watched object's mouse release or double click and runs the matching callback; with
 * that callback unset, and for other events, QObject's default handling applies.
 */
#include "shell/pillclick.h"

#include <QEvent>

namespace qiv {

PillClick::PillClick(QObject *parent)
    : QObject(parent)
{ }

bool PillClick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && onClick) {
        onClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && onDoubleClick) {
        onDoubleClick();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qiv
