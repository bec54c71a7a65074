/*
 * Paints the operator message, the logo and the translation band into a frame rectangle of a
 * caller's painter. Text sizes scale with the frame height against 1080, the logo with the frame
 * width, so a picture keeps its proportions at other resolutions. paintLogoBug passes through two
 * process-wide caches, the settings and the decoded image, before it reaches the overload that
 * does the drawing. The painters save the painter's state and restore it when done.
 */
#include "outputs/overlaypainters.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qiv {

QFont overlayFont(double pixelSize, double scale, int weight)
{
    QFont font(QStringLiteral("Geist"));
    font.setWeight(static_cast<QFont::Weight>(weight));
    // QFont ignores a pixel size of zero or less, hence the lower bound for very small frames. A
    // size of 46 at scale 0.5 gives 23.
    font.setPixelSize(std::max(1, int(std::round(pixelSize * scale))));
    return font;
}

void paintOverlayMessage(QPainter &painter, const QRect &frame, const QString &text)
{
    if (text.isEmpty() || frame.isEmpty())
        return;
    const double s = frame.height() / 1080.0;
    const QFont font = overlayFont(46, s, 600);
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    double w = 0;
    for (const QString &line : lines)
        w = std::max(w, metrics.horizontalAdvance(line));
    const double lineHeight = metrics.height();
    const int n = int(lines.size());
    // Lines are separated by gaps of 6 units, one fewer than there are lines: two lines of height
    // 60 at s = 1 give 126.
    const double h = n * lineHeight + (n - 1) * 6 * s;
    // The text is padded by 28 units at the left and right and by 14 above and below, and the box
    // ends 64 units above the frame's bottom. At height 1080 with h = 126 the top is 862 and the
    // height 154, so the bottom is at 1016.
    const QRectF box(frame.left() + (frame.width() - w) * 0.5 - 28 * s,
                     frame.top() + frame.height() - 64 * s - h - 28 * s, w + 56 * s, h + 28 * s);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 191));
    painter.drawRoundedRect(box, 8 * s, 8 * s);
    painter.setFont(font);
    painter.setPen(Qt::white);
    double top = box.top() + 14 * s;
    for (const QString &line : lines) {
        painter.drawText(QRectF(box.left(), top, box.width(), lineHeight), Qt::AlignCenter, line);
        top += lineHeight + 6 * s;
    }
    painter.restore();
}

QImage logoImageFor(const QString &path)
{
    // One decoded logo for the whole process; GUI thread only.
    static QString cachedPath;
    static QImage cachedImage;
    static bool loaded = false;
    // The result is kept even when loading fails, and a file replaced under the same path is not
    // read again until another path has been asked for in between.
    if (!loaded || cachedPath != path) {
        cachedPath = path;
        cachedImage = QImage(path);
        loaded = true;
    }
    return cachedImage;
}

void paintLogoImage(QPainter &painter, const LogoOverlaySettings &logo, const QRect &frame)
{
    paintLogoImage(painter, logo, logoImageFor(logo.imagePath), frame);
}

void paintLogoImage(QPainter &painter, const LogoOverlaySettings &logo, const QImage &image,
                    const QRect &frame)
{
    // Also guards the division by the image width below.
    if (image.isNull() || image.width() <= 0)
        return;
    const double W = frame.width();
    const double H = frame.height();
    const int logoWidth = int(std::round(W * logo.widthFraction));
    // Both margins come from the frame width, so the logo stands equally far from the side and
    // from the top or bottom.
    const int margin = int(std::round(W * logo.marginFraction));
    // The height follows the picture's own aspect ratio: a 400 x 200 picture drawn 192 wide
    // becomes 96 high.
    const int logoHeight
            = int(std::round(double(image.height()) / image.width() * logoWidth));
    int x = 0;
    int y = 0;
    switch (logo.corner) {
    case LogoOverlaySettings::topLeft:
        x = margin;
        y = margin;
        break;
    case LogoOverlaySettings::topRight:
        x = int(W) - margin - logoWidth;
        y = margin;
        break;
    case LogoOverlaySettings::bottomLeft:
        x = margin;
        y = int(H) - logoHeight - margin;
        break;
    case LogoOverlaySettings::center:
        x = int((W - logoWidth) * 0.5);
        y = int((H - logoHeight) * 0.5);
        break;
    // Bottom right, which also catches values not listed above.
    default:
        x = int(W) - margin - logoWidth;
        y = int(H) - logoHeight - margin;
        break;
    }
    painter.save();
    // x and y are relative to the frame, so a frame that does not start at the origin needs this
    // shift.
    painter.translate(frame.topLeft());
    painter.setOpacity(logo.opacity);
    painter.drawImage(QRect(x, y, logoWidth, logoHeight), image);
    painter.setOpacity(1);
    painter.restore();
}

// "overlay/logo", read again at most once a second.
const LogoOverlaySettings &currentLogoSettings()
{
    static LogoOverlaySettings settings;
    static qint64 readAt = -1;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (readAt < 0 || now - readAt > 1000) {
        settings = LogoOverlaySettings::load();
        readAt = now;
    }
    // The reference points at the static itself, so a later call may change the values a caller
    // still holds.
    return settings;
}

bool logoBugShown()
{
    const LogoOverlaySettings &settings = currentLogoSettings();
    return settings.enabled && !settings.imagePath.isEmpty();
}

void paintLogoBug(QPainter &painter, const QRect &frame)
{
    if (logoBugShown())
        paintLogoImage(painter, currentLogoSettings(), frame);
}

void paintTranslationBand(QPainter &painter, const QRect &frame,
                          const TranslationOverlaySettings &band)
{
    if (band.text.isEmpty() || frame.isEmpty())
        return;
    const int W = frame.width();
    const int H = frame.height();
    const double s = H / 1080.0;
    const QFont font = overlayFont(44, s, 600);
    const QFontMetrics metrics(font);
    const int m = int(std::round(60 * s));
    const int tw = W - 2 * m;
    const int p = int(std::round(18 * s));
    // Measured with the font, width and word wrap used for drawing below, so that the band is as
    // high as the wrapped text needs.
    const int th
            = metrics.boundingRect(QRect(0, 0, tw, 3 * metrics.lineSpacing()),
                                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, band.text)
                      .height();
    const int bh = th + 2 * p;
    // The bottom is the fallback position. At H = 1080 a text height of 106 and p = 18 give bh =
    // 142, so top is 938, or 469 when centred.
    int top = H - bh;
    if (band.position == TranslationOverlaySettings::top)
        top = 0;
    else if (band.position == TranslationOverlaySettings::center)
        top = int((H - bh) * 0.5);
    painter.save();
    painter.translate(frame.topLeft());
    painter.setPen(Qt::NoPen);
    // Other styles get no background here.
    if (band.style == TranslationOverlaySettings::lowerThird)
        painter.fillRect(QRect(0, top, W, bh), Qt::black);
    else if (band.style == TranslationOverlaySettings::translucent)
        painter.fillRect(QRect(0, top, W, bh), QColor::fromRgbF(0, 0, 0, 0.55f));
    painter.setFont(font);
    const QRect textRect(m, top + p, tw, th);
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    // Without a band behind it, the text gets a dark copy drawn first and slightly offset, which
    // keeps white letters readable on a bright picture. The offset is 2 px at height 1080 and 4 px
    // at 2160.
    if (band.style == TranslationOverlaySettings::textOnly) {
        const int shadow = int(std::round(2 * s));
        painter.setPen(QColor::fromRgbF(0, 0, 0, 0.85f));
        painter.drawText(textRect.translated(shadow, shadow), flags, band.text);
    }
    painter.setPen(Qt::white);
    painter.drawText(textRect, flags, band.text);
    painter.restore();
}

} // namespace qiv
