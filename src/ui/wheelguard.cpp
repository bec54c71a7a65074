/*
 * Marks a root widget with a dynamic property and puts a single event filter on the application
 * object. For wheel and show events that filter asks whether the receiver is a value control with
 * a marked widget at or above it. Show events adjust the focus policy, and wheel events without
 * focus are passed on or swallowed.
 */
#include "ui/wheelguard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace qiv {

namespace {

constexpr const char *kGuardedRoot = "qivWheelGuarded";

bool isValueControl(const QWidget *widget)
{
    if (qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget))
        return true;
    // Scroll bars are sliders too, and the wheel is what they are for.
    return qobject_cast<const QAbstractSlider *>(widget) && !qobject_cast<const QScrollBar *>(widget);
}

bool underGuardedRoot(const QWidget *widget)
{
    // Starts at the widget itself and reads the mark anew at each call, so a control moved under a
    // marked root counts at once.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(kGuardedRoot).toBool())
            return true;
    }
    return false;
}

// Strong focus: a click or Tab gives focus, the wheel does not.
void guardFocus(QWidget *widget)
{
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

bool WheelGuard::isGuarded(const QWidget *widget)
{
    return widget && isValueControl(widget) && underGuardedRoot(widget);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Show)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!isGuarded(widget))
        return false;
    // A control made later (a card rebuilt, a row added) is shown before it can be wheeled.
    if (type == QEvent::Show) {
        guardFocus(widget);
        return false;
    }
    if (widget->hasFocus())
        return false;
    // The nearest scroll area gets the very same event through its viewport; returning true then
    // keeps it from the control.
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parent)) {
            QCoreApplication::sendEvent(area->viewport(), event);
            return true;
        }
    }
    return true;
}

WheelGuard *WheelGuard::instance()
{
    static WheelGuard *guard = [] {
        // The guard belongs to the application object, which must therefore exist before the first
        // call.
        auto *made = new WheelGuard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return guard;
}

void WheelGuard::install(QWidget *root)
{
    if (!root)
        return;
    instance();
    root->setProperty(kGuardedRoot, true);
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (isValueControl(widget))
            guardFocus(widget);
    }
}

} // namespace qiv
