#include "media/mediatile.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

QFont spaced(QFont font, qreal spacing)
{
    if (!isRightToLeftUiLanguage())
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

void drawBadge(QPainter &p, const QString &text, int x, int tileHeight)
{
    const QFont font = monoFont(8);
    p.setFont(font);
    const QRect box(x, tileHeight - 14, QFontMetrics(font).horizontalAdvance(text) + 6, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QString kindName(int kind)
{
    switch (kind) {
    case 1: return QCoreApplication::translate("MediaTray", "Video");
    case 2: return QCoreApplication::translate("MediaTray", "Motion");
    case 3: return QCoreApplication::translate("MediaTray", "Audio");
    case 4: return QCoreApplication::translate("MediaTray", "Slides");
    default: return QCoreApplication::translate("MediaTray", "Photo");
    }
}

QString kindIconName(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("play.rectangle");
    case 2: return QStringLiteral("sparkles.rectangle.stack");
    case 3: return QStringLiteral("waveform");
    case 4: return QStringLiteral("rectangle.stack");
    default: return QStringLiteral("photo");
    }
}

QString durationBadgeText(double seconds)
{
    // A length no clip has (a header that lies: 2^32 seconds) says nothing of the clip.
    constexpr double longestClip = 100.0 * 3600;
    if (!(seconds > 0) || seconds >= longestClip)
        return {};
    const qint64 whole = qint64(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QColor colorTagColor(const QString &tag)
{
    QString hex = tag.trimmed();
    if (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    if (hex.size() != 6 && hex.size() != 8)
        return {};
    bool ok = false;
    const quint32 value = hex.toUInt(&ok, 16);
    if (!ok)
        return {};
    if (hex.size() == 6)
        return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
    return QColor((value >> 24) & 0xff, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

bool isPictureFile(const QString &path)
{
    static const QStringList suffixes = {
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("tiff")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

QPixmap paintTile(const MediaAsset &asset, QSize size, double scale, const QImage &picture,
                  bool canShowPicture, bool missing)
{
    const int w = size.width();
    const int h = size.height();
    QPixmap tile(size);
    tile.fill(QColor(20, 20, 20));
    QPainter p(&tile);
    if (canShowPicture && !missing) {
        if (!picture.isNull()) {
            const QImage fitted = picture.size().width() <= w && picture.size().height() <= h
                                      && (picture.width() == w || picture.height() == h)
                                      ? picture
                                      : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage((w - fitted.width()) / 2, (h - fitted.height()) / 2, fitted);
        }
    } else if (!missing) {
        const int iconSize = std::max(16, int(22 * scale));
        p.drawPixmap((w - iconSize) / 2, (h - iconSize) / 2,
                     iconPixmap(kindIconName(int(asset.kind)), QColor(255, 255, 255, 77), iconSize));
    }
    if (asset.kind == MediaAssetKind::slides && !asset.slidePaths.isEmpty())
        drawBadge(p, tr("%1 pg").arg(asset.slidePaths.size()), 3, h);
    if (missing) {
        p.fillRect(tile.rect(), QColor(0, 0, 0, 153));
        const QColor orange(255, 149, 0);
        const QFont label = spaced(monoFont(std::max(7, int(7 * scale))), 1);
        const int labelHeight = QFontMetrics(label).height();
        const int d = std::max(11, int(13 * scale));
        const int y0 = (h - d - labelHeight - 2) / 2;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(orange);
        const QRectF circle((w - d) / 2.0, y0, d, d);
        p.drawEllipse(circle);
        QFont mark = uiFont(std::max(8, int(0.75 * d)));
        mark.setWeight(QFont::Bold);
        p.setFont(mark);
        p.setPen(Qt::black);
        p.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
        p.setFont(label);
        p.setPen(orange);
        p.drawText(QRect(0, y0 + d + 2, w, labelHeight), Qt::AlignHCenter | Qt::AlignTop, tr("MISSING"));
    }
    const QColor dot = colorTagColor(asset.colorTag);
    if (dot.isValid()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(QRect(5, 5, 7, 7));
    }
    if (asset.isFavorite) {
        p.setFont(uiFont(11));
        p.setPen(QColor(255, 214, 10));
        p.drawText(QRect(w - 16, 3, 14, 14), Qt::AlignCenter, QStringLiteral("★"));
    }
    const QString duration = durationBadgeText(asset.durationSeconds);
    if (!duration.isEmpty())
        drawBadge(p, duration, w - QFontMetrics(monoFont(8)).horizontalAdvance(duration) - 9, h);
    return tile;
}

QPixmap decorateTile(const QPixmap &tile, AssetLiveState state)
{
    if (state == AssetLiveState::none || tile.isNull())
        return tile;
    QPixmap out = tile;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 16, 46);
    p.setPen(QPen(red, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(out.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    const QString text = state == AssetLiveState::live  ? tr("LIVE")
                         : state == AssetLiveState::playing ? tr("PLAYING")
                                                            : tr("BG");
    QFont font = spaced(monoFont(9), 1);
    font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    const QRect box(5, 5, metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
    QColor fill = red;
    if (state != AssetLiveState::live)
        fill.setAlphaF(0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 3, 3);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
    return out;
}

} // namespace qiv
