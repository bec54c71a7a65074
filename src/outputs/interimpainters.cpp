#include "outputs/interimpainters.h"

#include "outputs/overlaypainters.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace qiv::interim {

TimerOverlayStyle TimerOverlayStyle::load()
{
    const QSettings settings;
    TimerOverlayStyle style;
    bool ok = false;
    const double scale = settings.value(QStringLiteral("timer/fontScale")).toDouble(&ok);
    style.fontScale = ok ? std::clamp(scale, 0.6, 3.0) : 1.0;
    const QString message = settings.value(QStringLiteral("timer/timeUpMessage")).toString();
    if (!message.isEmpty())
        style.timeUpMessage = message;
    const QColor color(settings.value(QStringLiteral("timer/timeUpColor")).toString());
    if (color.isValid())
        style.timeUpColor = color;
    return style;
}

double countdownRemainingSeconds(const RevozoruvCountdown &countdown, const QDateTime &now)
{
    if (!countdown.deadline.isValid())
        return 0;
    return std::max(0.0, now.msecsTo(countdown.deadline) / 1000.0);
}

QString formatCountdownText(double seconds)
{
    const qint64 whole = qint64(std::ceil(std::max(seconds, 0.0) - 1e-9));
    return QString::asprintf("%02lld:%02lld", whole / 60, whole % 60);
}

void paintAnimatedObjects(QPainter &painter, const QRectF &target, const AnimatedObjects &objects,
                          qint64 nowMs)
{
    if (target.isEmpty())
        return;
    const double sx = target.width() / 1920.0;
    const double sy = target.height() / 1080.0;
    for (const AnimatedObjectState &state : objects.states()) {
        const double opacity = state.opacityAt(nowMs);
        if (opacity <= 0)
            continue;
        QList<ThemeObject> ordered = state.group.objects;
        std::stable_sort(
                ordered.begin(), ordered.end(),
                [](const ThemeObject &a, const ThemeObject &b) { return a.zIndex < b.zIndex; });
        for (const ThemeObject &object : std::as_const(ordered)) {
            if (!object.visible)
                continue;
            const QRectF rect(target.left() + object.rect.x() * 1920 * sx,
                              target.top() + object.rect.y() * 1080 * sy,
                              object.rect.width() * 1920 * sx, object.rect.height() * 1080 * sy);
            painter.save();
            painter.setOpacity(opacity * object.opacity);
            if (object.fillColor.alpha() > 0)
                painter.fillRect(rect, object.fillColor);
            if (object.kind == ThemeObjectKind::text && !object.text.isEmpty()) {
                QFont font = overlayFont(object.fontSize, sy, object.bold ? 700 : 400);
                if (!object.fontFamily.isEmpty())
                    font.setFamily(object.fontFamily);
                font.setItalic(object.italic);
                painter.setFont(font);
                painter.setPen(object.color);
                painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                                 object.allCaps ? object.text.toUpper() : object.text);
            }
            painter.restore();
        }
    }
}

void paintQuickScreen(QPainter &painter, const QRectF &rect, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || rect.isEmpty())
        return;
    const double s = rect.height() / 1080.0;
    painter.save();
    painter.fillRect(rect, QColor(0, 0, 0, 140));
    const QFont font = overlayFont(56, s, 600);
    const QFontMetricsF metrics(font);
    const QStringList lines = trimmed.split(QLatin1Char('\n'));
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double lineHeight = metrics.height();
    const double panelWidth = std::min(rect.width() * 0.9, width + 120 * s);
    const double panelHeight = lines.size() * lineHeight + 150 * s;
    const QRectF panel(rect.center().x() - panelWidth / 2, rect.center().y() - panelHeight / 2,
                       panelWidth, panelHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(16, 16, 20, 235));
    painter.drawRoundedRect(panel, 16 * s, 16 * s);
    const QFont badgeFont = overlayFont(24, s, 700);
    const QRectF badge(panel.left() + 30 * s, panel.top() + 24 * s,
                       QFontMetricsF(badgeFont).horizontalAdvance(QStringLiteral("QUICK")) + 24 * s,
                       40 * s);
    painter.setBrush(QColor(0xE5, 0x48, 0x4D));
    painter.drawRoundedRect(badge, 6 * s, 6 * s);
    painter.setPen(Qt::white);
    painter.setFont(badgeFont);
    painter.drawText(badge, Qt::AlignCenter, QStringLiteral("QUICK"));
    painter.setFont(font);
    QRectF lineRect(panel.left(), panel.top() + 90 * s, panel.width(), lineHeight);
    for (const QString &line : lines) {
        painter.drawText(lineRect, Qt::AlignCenter, line);
        lineRect.translate(0, lineHeight);
    }
    painter.restore();
}

void paintCountdownTimer(QPainter &painter, const QRectF &rect, const RevozoruvCountdown &countdown,
                         const QDateTime &now, const TimerOverlayStyle &style)
{
    if (!countdown.running || rect.isEmpty())
        return;
    const double s = rect.height() / 1080.0 * style.fontScale;
    const double remaining = countdownRemainingSeconds(countdown, now);
    const bool timeUp = remaining <= 0;
    const QString value = timeUp ? style.timeUpMessage : formatCountdownText(remaining);
    const QString label = countdown.label.toUpper();
    const QFont valueFont = overlayFont(64, s, 700);
    const QFont labelFont = overlayFont(22, s, 600);
    const QFontMetricsF valueMetrics(valueFont);
    const QFontMetricsF labelMetrics(labelFont);
    const double width = std::max(valueMetrics.horizontalAdvance(value),
                                  label.isEmpty() ? 0.0 : labelMetrics.horizontalAdvance(label))
                         + 48 * s;
    const double height
            = valueMetrics.height() + (label.isEmpty() ? 0.0 : labelMetrics.height()) + 28 * s;
    const double margin = 40 * rect.height() / 1080.0;
    const QRectF box(rect.right() - margin - width, rect.bottom() - margin - height, width, height);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 191));
    painter.drawRoundedRect(box, 10 * s, 10 * s);
    double top = box.top() + 14 * s;
    if (!label.isEmpty()) {
        painter.setFont(labelFont);
        painter.setPen(QColor(255, 255, 255, 200));
        painter.drawText(QRectF(box.left(), top, box.width(), labelMetrics.height()),
                         Qt::AlignCenter, label);
        top += labelMetrics.height();
    }
    painter.setFont(valueFont);
    painter.setPen(timeUp ? style.timeUpColor : QColor(Qt::white));
    painter.drawText(QRectF(box.left(), top, box.width(), valueMetrics.height()), Qt::AlignCenter,
                     value);
    painter.restore();
}

} // namespace qiv::interim
