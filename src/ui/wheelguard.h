#pragma once

#include <QObject>

class QWidget;

namespace qiv {

// Keeps the mouse wheel from changing a spin box or combo box the operator has
// not clicked into: over such a control the wheel scrolls the enclosing scroll
// area instead (or does nothing without one).
class WheelGuard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The process-wide instance.
    static WheelGuard *instance();
    // Gives every spin box and combo box under `root` strong focus and the guard.
    static void install(QWidget *root);
};

} // namespace qiv
