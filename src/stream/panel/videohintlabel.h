#pragma once

// The small monospaced hint labels of the stream video settings and the output rows.

#include <QColor>
#include <QString>

class QLabel;

namespace qiv {

QLabel *videoHintLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap);
// Amber for a warning, else white at alpha 102.
void setHintWarning(QLabel *label, bool warn);

} // namespace qiv
