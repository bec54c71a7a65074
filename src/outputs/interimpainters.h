#pragma once

#include "outputs/animatedobjects.h"

#include <QDateTime>
#include <QRectF>
#include <QString>

class QPainter;

// Stand-ins for the renderer's animated-object painter and the engine's countdown value until
// those subsystems provide them.
namespace qiv::interim {

// The presenter countdown: running flag, deadline, route (0 all, 1 stage, 2 audience), label.
struct RevozoruvCountdown
{
    bool running = false;
    QDateTime deadline;
    int mode = 1;
    QString label;
};

// Objects are designed on a 1920 x 1080 canvas and mapped into target.
void paintAnimatedObjects(QPainter &painter, const QRectF &target, const AnimatedObjects &objects,
                          qint64 nowMs);

} // namespace qiv::interim
