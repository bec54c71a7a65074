#pragma once

#include "outputs/animatedobjects.h"

#include <QColor>
#include <QDateTime>
#include <QRectF>
#include <QString>

class QPainter;

// Stand-ins for the renderer's overlay painters and the engine's countdown value until those
// subsystems provide them; plain QPainter drawing of the same layers.
namespace qiv::interim {

// The presenter countdown: running flag, deadline, route (0 all, 1 stage, 2 audience), label.
struct RevozoruvCountdown
{
    bool running = false;
    QDateTime deadline;
    int mode = 1;
    QString label;
};

// How the countdown box looks ("timer/..." settings).
struct TimerOverlayStyle
{
    double fontScale = 1;
    QString timeUpMessage = QStringLiteral("TIME UP");
    QColor timeUpColor{0xE5, 0x48, 0x4D};

    static TimerOverlayStyle load();
};

double countdownRemainingSeconds(const RevozoruvCountdown &countdown, const QDateTime &now);
QString formatCountdownText(double seconds);

// Objects are designed on a 1920 x 1080 canvas and mapped into target.
void paintAnimatedObjects(QPainter &painter, const QRectF &target, const AnimatedObjects &objects,
                          qint64 nowMs);
void paintQuickScreen(QPainter &painter, const QRectF &rect, const QString &text);
void paintCountdownTimer(QPainter &painter, const QRectF &rect, const RevozoruvCountdown &countdown,
                         const QDateTime &now, const TimerOverlayStyle &style);

} // namespace qiv::interim
