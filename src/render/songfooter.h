#pragma once

// The song footer: the church's licence number and the song's credit line.

#include "model/slide.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace qiv {

// "prefs/ccli", trimmed; empty when no licence number is set.
QString ccliLicenceNumber();
// Paints the footer of a song's text slide when a licence number is set.
void paintSongFooter(QPainter &painter, const QRectF &target, const Slide &slide);
// The same with the licence number given by the caller.
void paintSongFooter(QPainter &painter, const QRectF &target, const Slide &slide,
                     const QString &licenceNumber);

} // namespace qiv
