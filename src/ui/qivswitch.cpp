/*
 * Paints a check box as a 28 by 16 track with a sliding knob, while the checked state and its
 * signals stay with QCheckBox. The size hint and the painting rely on the same fixed measures, so
 * they must change together.
 */
#include "ui/qivswitch.h"

#include <QPainter>

namespace qiv {

QivSwitch::QivSwitch(QWidget *parent)
    : QivSwitch(QString(), parent)
{ }

QivSwitch::QivSwitch(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QCheckBox::indicator{width:0px;height:0px;}"));
}

QSize QivSwitch::sizeHint() const
{
    if (text().isEmpty())
        return {28, 16};
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    // The 36 is the track's 28 plus a gap of 8, which is where paintEvent starts the text. A label
    // of 50 by 14 gives 86 by 16.
    return {textSize.width() + 36, std::max(textSize.height(), 16)};
}

QSize QivSwitch::minimumSizeHint() const
{
    return sizeHint();
}

bool QivSwitch::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void QivSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const bool checked = isChecked();

    const QRect track(0, (height() - 16) / 2, 28, 16);
    QColor trackColour = checked ? onColor : QColor(0x2B, 0x2B, 0x2B);
    if (!enabled)
        trackColour.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColour);
    p.drawRoundedRect(track, 8, 8);

    QColor knob(Qt::white);
    if (!enabled)
        knob.setAlpha(140);
    p.setBrush(knob);
    // Both ends keep a margin of 2: the knob spans 2 to 14 unchecked and 14 to 26 checked, within
    // a track of 28.
    p.drawEllipse(QRect(checked ? 14 : 2, track.top() + 2, 12, 12));

    if (!text().isEmpty()) {
        QColor textColour(Qt::white);
        if (!enabled)
            textColour.setAlpha(110);
        p.setPen(textColour);
        p.drawText(QRect(36, 0, width() - 36, height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    }
}

} // namespace qiv
