/*
 * Keeps one stored level between 0 and 1 and shows it both as five painted bars and as accessible
 * text. setLevel clamps the value, stores it, refreshes the description and asks for a repaint;
 * paintEvent then draws from the stored level.
 */
#include "audio/livelevelmeter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qiv {

LiveLevelMeter::LiveLevelMeter(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveLevelMeter"));
    setFixedSize(16, 12);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Mic level"));
    setAccessibleDescription(levelText(0));
}

QString LiveLevelMeter::levelText(double level)
{
    if (level < 0.04)
        return tr("No sound is reaching QIV.");
    return tr("Mic level %1%").arg(std::lround(std::min(level, 1.0) * 100));
}

void LiveLevelMeter::setLevel(double level)
{
    const double x = std::clamp(level, 0.0, 1.0);
    // Small steps are dropped unstored, so a slow drift still adds up against the last stored
    // level.
    if (std::abs(x - m_level) < 0.002)
        return;
    m_level = x;
    setAccessibleDescription(levelText(x));
    update();
}

void LiveLevelMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor colour = m_level < 0.04 ? QColor(245, 158, 11) : QColor(34, 197, 94);
    if (m_level < 0.04)
        colour.setAlphaF(0.7);
    painter.setBrush(colour);
    static constexpr double factors[] = {0.55, 0.8, 1.0, 0.75, 0.5};
    const double left = (width() - 16) / 2.0;
    for (int i = 0; i < 5; ++i) {
        const double value = std::min(factors[i] * m_level + 0.05, 1.0);
        // At level 0 each bar is 10 * 0.12 + 2 = 3.2 high; at level 1 the middle bar fills all 12.
        const double barHeight = 10 * std::max(value, 0.12) + 2;
        painter.drawRoundedRect(QRectF(left + i * 3.5, (height() - barHeight) / 2, 2, barHeight), 1,
                                1);
    }
}

} // namespace qiv
