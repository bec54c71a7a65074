#include "detection/ui/detectionfollowsegment.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QFontMetrics>
#include <QPainter>

namespace qiv {

namespace {

constexpr int kHeight = 22;
constexpr int kIconSize = 10;
constexpr int kIconX = 8;
constexpr int kTextX = 22;

QColor fillFor(int index)
{
    switch (index) {
    case 0:
        return QColor(34, 197, 94);
    case 1:
        return QColor(245, 158, 11);
    default:
        return QColor(239, 68, 68);
    }
}

QString iconFor(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("play.fill");
    case 1:
        return QStringLiteral("text.bubble.fill");
    default:
        return QStringLiteral("hand.raised.fill");
    }
}

} // namespace

DetectionFollowSegment::DetectionFollowSegment(int index, QWidget *parent)
    : QAbstractButton(parent)
    , m_index(index)
{ }

QFont DetectionFollowSegment::textFont(bool checked)
{
    QFont font = monoFont(11, 0.5);
    font.setWeight(checked ? QFont::Bold : QFont::Medium);
    return font;
}

QSize DetectionFollowSegment::sizeHint() const
{
    return QSize(QFontMetrics(textFont(true)).horizontalAdvance(text()) + 30, kHeight);
}

QSize DetectionFollowSegment::minimumSizeHint() const
{
    return sizeHint();
}

void DetectionFollowSegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const qreal radius = shape.height() / 2;
    QColor ink(255, 255, 255, 178);
    if (isChecked()) {
        painter.setPen(QPen(QColor(255, 255, 255, 229), 1.5));
        painter.setBrush(fillFor(m_index));
        painter.drawRoundedRect(shape, radius, radius);
        ink = QColor(8, 8, 8);
    }
    // Right to left, the icon leads on the right and the text follows it.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const int iconX = mirrored ? width() - kIconX - kIconSize : kIconX;
    painter.drawPixmap(iconX, (height() - kIconSize) / 2,
                       iconPixmap(iconFor(m_index), ink, kIconSize));
    painter.setPen(ink);
    painter.setFont(textFont(isChecked()));
    const QRect textRect(mirrored ? 0 : kTextX, 0, width() - kTextX, height());
    // Absolute: the painter would otherwise align by the text's own direction.
    const Qt::Alignment side = mirrored ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(textRect, side | Qt::AlignAbsolute | Qt::AlignVCenter, text());
}

} // namespace qiv
