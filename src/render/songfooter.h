#pragma once

// The song footer: the church's licence number and the song's credit line.

#include "model/slide.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace qiv {

// "prefs/ccli", trimmed; empty when no licence number is set.
QString ccliLicenceNumber();
// The credit laid out at `width`: at most two lines, the second elided.
QStringList songCreditLines(const QString &credit, const QFont &font, double width);
// Paints the footer of a song's text slide when a licence number is set.
void paintSongFooter(QPainter &painter, const QRectF &target, const Slide &slide);
// The same with the licence number given by the caller.
void paintSongFooter(QPainter &painter, const QRectF &target, const Slide &slide,
                     const QString &licenceNumber);

} // namespace qiv
