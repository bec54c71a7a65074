#include "render/overlaypainters.h"

#include "model/labelcase.h"
#include "render/renderfonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

int roundHalfAway(double x)
{
    return int(std::round(x));
}

struct OverlayLine
{
    QString text;
    QFont font;
    QColor color;
};

} // namespace

QString formatCountdown(double seconds)
{
    const qint64 m = qint64(std::ceil(std::max(seconds, 0.0) - 1e-9));
    return u"%1:%2"_s.arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

double countdownSecondsLeft(const QDateTime &deadline, const QDateTime &now)
{
    if (!deadline.isValid())
        return 0;
    return std::max(0.0, now.msecsTo(deadline) / 1000.0);
}

void paintCountdownTimer(QPainter &painter, const QRectF &rect, bool active,
                         const QDateTime &deadline, const QString &label, const QDateTime &now,
                         const TimerOverlayStyle &style)
{
    if (!active || rect.isEmpty())
        return;
    const double s = rect.height() / 1080;
    const double c = std::clamp(style.fontScale, 0.6, 3.0);
    const double d = countdownSecondsLeft(deadline, now);
    QColor color = Qt::white;
    if (d <= 0)
        color = style.timeUpColor();
    else if (d < 10)
        color = QColor(245, 158, 11);

    QList<OverlayLine> lines;
    if (!label.isEmpty())
        lines.append({upperCaseLabel(label),
                      render::monoFont(std::max(1, roundHalfAway(c * 14 * s)), 0),
                      QColor(255, 255, 255, 166)});
    if (d <= 0 && !style.timeUpMessage.trimmed().isEmpty())
        lines.append({upperCaseLabel(style.timeUpMessage),
                      render::monoFont(std::max(1, roundHalfAway(c * 22 * s)), 0), color});
    lines.append({formatCountdown(d), render::monoFont(std::max(1, roundHalfAway(c * 56 * s)), 0),
                  color});
    // Letter spacing in fractional pixels, as the design asks.
    if (!label.isEmpty() && !render::isRightToLeftUiLanguage())
        lines[0].font.setLetterSpacing(QFont::AbsoluteSpacing, 2 * s);
    if (d <= 0 && !style.timeUpMessage.trimmed().isEmpty() && !render::isRightToLeftUiLanguage())
        lines[label.isEmpty() ? 0 : 1].font.setLetterSpacing(QFont::AbsoluteSpacing, 3 * s);

    double widest = 0;
    double height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFontMetricsF metrics(lines.at(i).font);
        widest = std::max(widest, metrics.horizontalAdvance(lines.at(i).text));
        height += metrics.height() + (i > 0 ? c * 4 * s : 0);
    }
    const double t = std::max(c, 1.0);
    height += 2 * 14 * t * s;
    const double u = 24 * t * s;
    const QRectF box(rect.right() - 40 * s - (2 * u + widest), rect.bottom() - 40 * s - height,
                     2 * u + widest, height);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 140));
    painter.drawRoundedRect(box, 8 * s, 8 * s, Qt::AbsoluteSize);
    double v = box.top() + 14 * t * s;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            v += c * 4 * s;
        const double lineHeight = QFontMetricsF(lines.at(i).font).height();
        painter.setFont(lines.at(i).font);
        painter.setPen(lines.at(i).color);
        painter.drawText(QRectF(box.left() + u, v, widest, lineHeight),
                         Qt::AlignRight | Qt::AlignTop, lines.at(i).text);
        v += lineHeight;
    }
    painter.restore();
}

void paintQuickScreen(QPainter &painter, const QRectF &rect, const QString &message)
{
    if (message.trimmed().isEmpty() || rect.isEmpty())
        return;
    const QStringList lines = message.split(u'\n');
    const double s = rect.height() / 1080;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(rect, QColor(0, 0, 0, 102));

    QFont badge = render::monoFont(std::max(1, roundHalfAway(18 * s)), 0);
    if (!render::isRightToLeftUiLanguage())
        badge.setLetterSpacing(QFont::AbsoluteSpacing, 3 * s);
    QFont text(u"Geist"_s);
    text.setPixelSize(std::max(1, roundHalfAway(72 * s)));
    text.setWeight(QFont::DemiBold);
    text.setStyleHint(QFont::SansSerif);
    const QFontMetricsF badgeMetrics(badge);
    const QFontMetricsF textMetrics(text);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

    const double w = std::max(1.0, rect.width() - 120 * s);
    double e = badgeMetrics.horizontalAdvance(u"QUICK"_s);
    double H = badgeMetrics.height();
    QList<double> heights;
    for (const QString &line : lines) {
        const QRectF box
                = line.isEmpty() ? QRectF(0, 0, 0, textMetrics.height())
                                 : textMetrics.boundingRect(QRectF(0, 0, w, 1000000), flags, line);
        e = std::max(e, std::min(w, box.width()));
        H += box.height() + 16 * s;
        heights.append(box.height());
    }
    H += 2 * 40 * s;
    const double W = std::min(120 * s + e, rect.width());
    const QRectF panel(rect.center().x() - W / 2, rect.center().y() - H / 2, W, H);
    painter.fillRect(panel, QColor(0, 0, 0, 166));

    painter.setFont(badge);
    painter.setPen(QColor(200, 16, 46));
    painter.drawText(QRectF(panel.left(), panel.top() + 40 * s, W, badgeMetrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, u"QUICK"_s);

    painter.setFont(text);
    painter.setPen(Qt::white);
    double y = panel.top() + 40 * s + badgeMetrics.height();
    const double columnWidth = std::min(W, w);
    const double x = panel.left() + (W - columnWidth) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            painter.drawText(QRectF(x, y + 16 * s, columnWidth, heights.at(i)), flags, lines.at(i));
        y += 16 * s + heights.at(i);
    }
    painter.restore();
}

} // namespace qiv
