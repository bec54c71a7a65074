#include "workspaces/slidethumbwidget.h"

#include "model/colortext.h"
#include "model/themestorejson.h"
#include "render/slidepictures.h"
#include "render/sliderenderer.h"
#include "ui/fonts.h"

#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <optional>

namespace qiv {

namespace {

constexpr int thumbWidth = 640;
constexpr int thumbHeight = 360;
constexpr int cacheBudgetKiB = 49152;
const QColor liveRed(200, 16, 46);

// The theme's compact JSON, kept for the last theme asked for: steps ask for the same theme
// again and again, and comparing it field by field costs less than serialising it.
QByteArray themeKeyJson(const Theme &theme)
{
    thread_local std::optional<Theme> last;
    thread_local QByteArray json;
    if (!last || !(*last == theme)) {
        json = QJsonDocument(themeToJson(theme)).toJson(QJsonDocument::Compact);
        last = theme;
    }
    return json;
}

QCache<QByteArray, QImage> &thumbnailCache()
{
    static QCache<QByteArray, QImage> cache(cacheBudgetKiB);
    return cache;
}

QByteArray slideListKeyOf(const QList<Slide> &slides, const QByteArray &themeJson)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Slide &slide : slides) {
        addSlidePictureParts(hash, slide);
        addHashPart(hash, slide.id);
        addHashPart(hash, slide.labelColor);
        addHashPart(hash, slide.playlistTrigger);
        hash.addData(QByteArrayView("\x1e", 1));
    }
    hash.addData(themeJson);
    return hash.result();
}

} // namespace

QByteArray thumbnailKey(const Slide &slide, const Theme &theme)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    addSlidePictureParts(hash, slide);
    hash.addData(themeKeyJson(theme));
    return hash.result();
}

QByteArray slideListKey(const QList<Slide> &slides, const Theme &theme)
{
    // The pages ask at every step for the key of the live cue's slides, most often the very
    // list they asked for last, shared: a list whose data is still that one is unchanged (a
    // change would have copied it), and a cue of thousands of slides is not hashed again. The
    // lists are held here, so that their data cannot be freed and another list made there.
    struct Known
    {
        QList<Slide> slides;
        QByteArray theme;
        QByteArray key;
    };
    thread_local std::array<Known, 3> known;
    const QByteArray themeJson = themeKeyJson(theme);
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (known[i].slides.constData() == slides.constData()
            && known[i].slides.size() == slides.size() && known[i].theme == themeJson
            && !known[i].key.isEmpty()) {
            std::rotate(known.begin(), known.begin() + qsizetype(i), known.begin() + qsizetype(i) + 1);
            return known.front().key;
        }
    }
    std::move_backward(known.begin(), known.end() - 1, known.end());
    known.front() = {slides, themeJson, slideListKeyOf(slides, themeJson)};
    return known.front().key;
}

QImage slideThumbnail(const Slide &slide, const Theme &theme)
{
    const QByteArray key = thumbnailKey(slide, theme);
    QCache<QByteArray, QImage> &cache = thumbnailCache();
    if (const QImage *cached = cache.object(key))
        return *cached;
    const QImage scaled = SlideRenderer::renderPreviewImage(slide, theme)
                                  .scaled(thumbWidth, thumbHeight, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    cache.insert(key, new QImage(scaled), qsizetype(scaled.sizeInBytes() / 1024 + 1));
    return scaled;
}

QColor sectionKeywordColor(const QString &label)
{
    const QString text = label.toLower();
    if (text.contains(QLatin1String("verse")))
        return {102, 153, 255};
    if (text.contains(QLatin1String("chorus")))
        return {102, 217, 128};
    if (text.contains(QLatin1String("bridge")))
        return {255, 179, 77};
    if (text.contains(QLatin1String("interlude")) || text.contains(QLatin1String("instrumental")))
        return {191, 140, 255};
    if (text.contains(QLatin1String("intro")) || text.contains(QLatin1String("outro")))
        return {217, 217, 102};
    return {};
}

QColor slideAccentColor(const Slide &slide)
{
    if (!slide.labelColor.isEmpty()) {
        const QColor colour = colorFromHex(slide.labelColor, QColor());
        if (colour.isValid())
            return colour;
    }
    if (slide.kind == SlideKind::scripture)
        return sectionKeywordColor(slide.reference);
    return sectionKeywordColor(slide.sectionLabel);
}

SlideThumbWidget::SlideThumbWidget(const Slide &slide, const Theme &theme, QWidget *parent)
    : SlideThumbWidget(slideThumbnail(slide, theme), parent)
{ }

SlideThumbWidget::SlideThumbWidget(const QImage &picture, QWidget *parent)
    : QWidget(parent)
    , m_image(picture)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SlideThumbWidget::setCornerRadius(int radius)
{
    m_cornerRadius = radius;
    update();
}

void SlideThumbWidget::setRoundBottomCorners(bool round)
{
    m_roundBottomCorners = round;
    update();
}

void SlideThumbWidget::setLive(bool live, bool outline)
{
    m_live = live;
    m_liveOutline = outline;
    update();
}

void SlideThumbWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();

    QPainterPath outline;
    outline.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    if (!m_roundBottomCorners && m_cornerRadius > 0) {
        QPainterPath lower;
        lower.addRect(QRectF(bounds.left(), bounds.center().y(), bounds.width(),
                             bounds.bottom() - bounds.center().y()));
        outline = outline.united(lower);
    }

    painter.save();
    painter.setClipPath(outline, Qt::ReplaceClip);
    painter.fillRect(bounds, Qt::black);
    if (!m_image.isNull()) {
        const QSizeF size = QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatio);
        const QRectF target(bounds.left() + (bounds.width() - size.width()) / 2,
                            bounds.top() + (bounds.height() - size.height()) / 2, size.width(),
                            size.height());
        painter.drawImage(target, m_image);
    }
    painter.restore();

    if (!m_live)
        return;
    if (m_liveOutline) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(liveRed, 3, Qt::SolidLine));
        painter.drawRoundedRect(bounds.adjusted(1.5, 1.5, -1.5, -1.5), m_cornerRadius,
                                m_cornerRadius);
    }
    QFont font = isRightToLeftUiLanguage() ? QFont(QStringLiteral("Geist"))
                                           : QFont(QStringLiteral("Geist Mono"));
    font.setStyleHint(isRightToLeftUiLanguage() ? QFont::SansSerif : QFont::Monospace);
    font.setPixelSize(9);
    font.setWeight(QFont::Bold);
    const QString text = QCoreApplication::translate("qiv", "LIVE");
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text) + 10;
    const qreal height = metrics.height() + 4;
    const QRectF badge(bounds.right() - 5 - width, bounds.top() + 5, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(liveRed);
    painter.drawRoundedRect(badge, 3, 3);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(badge, Qt::AlignCenter, text);
}

} // namespace qiv
