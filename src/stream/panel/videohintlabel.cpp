/*
 * Makes the hint labels and recolours them later through one shared style sheet pattern.
 */
#include "stream/panel/videohintlabel.h"

#include "ui/fonts.h"

#include <QLabel>

namespace qiv {

namespace {

QString hintStyle(const QColor &colour)
{
    // HexArgb keeps the alpha, so white at 102 becomes "#66ffffff". The default name format would
    // drop it.
    return QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb));
}

} // namespace

QLabel *videoHintLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(monoFont(pixelSize));
    label->setStyleSheet(hintStyle(colour));
    label->setWordWrap(wordWrap);
    return label;
}

void setHintWarning(QLabel *label, bool warn)
{
    if (label)
        label->setStyleSheet(hintStyle(warn ? QColor(0xf5, 0x9e, 0x0b) : QColor(255, 255, 255, 102)));
}

} // namespace qiv
