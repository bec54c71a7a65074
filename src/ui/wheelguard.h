#pragma once

#include <QObject>

class QWidget;

namespace qiv {

// Keeps the mouse wheel from changing a spin box, combo box or slider the operator has not
// clicked into: over such a control the wheel scrolls the enclosing scroll area instead (or
// does nothing without one).
class WheelGuard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The process-wide instance, filtering the application's events.
    static WheelGuard *instance();
    // Guards every spin box, combo box and slider under `root`, also those made later (cards
    // rebuilt, rows added): they take the wheel only while they have focus, and the wheel
    // never gives them focus.
    static void install(QWidget *root);
    // Whether `widget` is a control under a guarded root.
    static bool isGuarded(const QWidget *widget);
};

} // namespace qiv
