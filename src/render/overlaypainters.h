#pragma once

// The presenter countdown and the quick screen, painted over any picture and
// scaled from a design for a picture 1080 pixels high.

#include "render/timeroverlaystyle.h"

#include <QDateTime>
#include <QRectF>
#include <QString>

class QPainter;

namespace qiv {

// "mm:ss" of the whole seconds left, rounded up; minutes run past 99.
QString formatCountdown(double seconds);
// Seconds from `now` to `deadline`, at least 0; 0 for an invalid deadline.
double countdownSecondsLeft(const QDateTime &deadline, const QDateTime &now);
// The countdown box in the bottom right corner of `rect`, while `active`.
void paintCountdownTimer(QPainter &painter, const QRectF &rect, bool active,
                         const QDateTime &deadline, const QString &label, const QDateTime &now,
                         const TimerOverlayStyle &style);
// The message in a dark panel with a red "QUICK" badge over a dimmed picture.
void paintQuickScreen(QPainter &painter, const QRectF &rect, const QString &message);

} // namespace qiv
