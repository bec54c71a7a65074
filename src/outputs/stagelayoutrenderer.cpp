#include "outputs/stagelayoutrenderer.h"

#include "render/textfitting.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

bool fitsByDefault(const StageObject &object)
{
    if (object.type != StageObjectType::linkedText || !object.source)
        return false;
    switch (*object.source) {
    case StageObjectSource::current_slide:
    case StageObjectSource::next_slide:
    case StageObjectSource::scripture_verse:
    case StageObjectSource::next_scripture_verse:
        return true;
    default:
        return false;
    }
}

// The side the layout names, whatever the painter's direction: a layout for a right-to-left
// interface is mirrored when it is made.
Qt::Alignment horizontalAlignment(StageTextAlign align)
{
    switch (align) {
    case StageTextAlign::center:
        return Qt::AlignHCenter;
    case StageTextAlign::right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Pictures resampled to the size that covers their frame, kept by path and size so a
// repaint never reads the disk (about 256 MB of pixels at most).
struct PictureCache
{
    QMutex mutex;
    QCache<QString, QImage> pictures{256 * 1024};
};

PictureCache &pictureCache()
{
    static PictureCache cache;
    return cache;
}

QImage coverPicture(const QString &path, const QSize &frameSize)
{
    const QString key = path + QLatin1Char('|') + QString::number(frameSize.width())
                        + QLatin1Char('x') + QString::number(frameSize.height());
    PictureCache &cache = pictureCache();
    {
        const QMutexLocker lock(&cache.mutex);
        if (QImage *cached = cache.pictures.object(key))
            return *cached;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QImage picture;
    if (!image.isNull()) {
        QSize size = image.size();
        size.scale(frameSize.expandedTo(QSize(1, 1)), Qt::KeepAspectRatioByExpanding);
        picture = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const int cost = std::max(1, int(qint64(picture.width()) * picture.height() * 4 / 1024));
    const QMutexLocker lock(&cache.mutex);
    cache.pictures.insert(key, new QImage(picture), cost);
    return picture;
}

void drawPictureFitted(QPainter &painter, const QRectF &frame, const QImage &picture)
{
    QSize size = picture.size();
    size.scale(frame.size().toSize(), Qt::KeepAspectRatio);
    const QRectF target(frame.x() + (frame.width() - size.width()) / 2,
                        frame.y() + (frame.height() - size.height()) / 2, size.width(),
                        size.height());
    painter.drawImage(target, picture, QRectF(picture.rect()));
}

void drawText(QPainter &painter, const StageObject &object, const QRectF &frame,
              const QString &text, double scale)
{
    if (text.isEmpty())
        return;
    const QString family = object.fontFamily.isEmpty() ? QStringLiteral("Geist") : object.fontFamily;
    const bool bold = object.fontWeight == QLatin1String("bold");
    const TextScaling scaling = StageLayoutRenderer::effectiveScaling(object);
    double size = object.fontSize;
    if (scaling.mode != TextScalingMode::none) {
        TextFitRequest request;
        request.text = text;
        request.fontFamily = family;
        request.bold = bold;
        size = fittedFontSize(request, object.fontSize, object.frame.size(), scaling);
    }
    QFont font(family);
    font.setPixelSize(std::max(1, int(size * scale)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    painter.setFont(font);
    painter.setPen(object.fontColor);
    painter.drawText(frame,
                     int(horizontalAlignment(object.align) | Qt::AlignVCenter | Qt::AlignAbsolute)
                             | Qt::TextWordWrap | Qt::TextDontClip,
                     text);
}

} // namespace

TextScaling StageLayoutRenderer::effectiveScaling(const StageObject &object)
{
    if (object.scaling)
        return *object.scaling;
    TextScaling scaling;
    scaling.mode = fitsByDefault(object) ? TextScalingMode::down : TextScalingMode::none;
    scaling.minFontSize = 18;
    scaling.maxFontSize = 400;
    return scaling;
}

QSizeF StageLayoutRenderer::layoutSize(const StageLayout &layout)
{
    return {layout.canvasWidth > 0 ? layout.canvasWidth : 1920,
            layout.canvasHeight > 0 ? layout.canvasHeight : 1080};
}

QRectF StageLayoutRenderer::frameIn(const QRectF &target, const StageLayout &layout)
{
    const QSizeF size = layoutSize(layout);
    const double scale = std::min(target.height() / size.height(), target.width() / size.width());
    return {target.left() + (target.width() - scale * size.width()) / 2,
            target.top() + (target.height() - scale * size.height()) / 2, scale * size.width(),
            scale * size.height()};
}

void StageLayoutRenderer::paint(QPainter &painter, const QRectF &target, const StageLayout &layout,
                                const StageTextSource &text, const StagePictureSource &picture,
                                const follow::TeleprompterView *script,
                                QHash<QString, ScrollEase> *scrollStates, qint64 nowMs)
{
    painter.save();
    painter.fillRect(target, layout.backgroundColor);
    const QRectF canvas = frameIn(target, layout);
    const double scale = canvas.width() / layoutSize(layout).width();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);

    for (const StageObject &object : layout.objects) {
        const QRectF frame(canvas.x() + object.frame.x() * scale,
                           canvas.y() + object.frame.y() * scale, object.frame.width() * scale,
                           object.frame.height() * scale);
        painter.setOpacity(std::min(object.opacity, 1.0));
        switch (object.type) {
        case StageObjectType::shape:
            painter.fillRect(frame, object.fill.value_or(QColor(51, 51, 51)));
            break;
        case StageObjectType::image:
        case StageObjectType::video:
            if (object.src.isEmpty() || !QFile::exists(object.src)) {
                painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(frame);
            } else {
                const QRect into = frame.toRect();
                const QImage shown = coverPicture(object.src, into.size());
                if (!shown.isNull())
                    painter.drawImage(into, shown);
            }
            break;
        case StageObjectType::linkedText: {
            const bool linked = bool(object.source);
            if (linked && object.teleprompter && script
                && *object.source == StageObjectSource::current_slide) {
                ScrollEase *ease = scrollStates ? &(*scrollStates)[object.id] : nullptr;
                paintTeleprompter(&painter, frame, scale, object, *script, ease, nowMs);
                break;
            }
            if (linked && picture) {
                const QImage shown = picture(*object.source);
                if (!shown.isNull()) {
                    drawPictureFitted(painter, frame, shown);
                    break;
                }
            }
            drawText(painter, object, frame, linked ? text(*object.source) : object.text, scale);
            break;
        }
        case StageObjectType::text:
            drawText(painter, object, frame, object.text, scale);
            break;
        }
    }
    painter.setOpacity(1);
    painter.restore();
}

QString StageLayoutRenderer::sampleText(StageObjectSource source)
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("qiv::StageLayoutRenderer", text);
    };
    switch (source) {
    case StageObjectSource::current_slide:
        return QStringLiteral("Amazing grace, how sweet the sound\nThat saved a wretch like me");
    case StageObjectSource::next_slide:
        return QStringLiteral("I once was lost, but now am found");
    case StageObjectSource::timer:
        return QStringLiteral("12:00");
    case StageObjectSource::system_clock:
        return QStringLiteral("10:42");
    case StageObjectSource::presentation_name:
        return tr("Sunday Service");
    case StageObjectSource::ai_confidence:
        return QStringLiteral("● 92%");
    case StageObjectSource::operator_note:
        return tr("(operator note)");
    case StageObjectSource::video_countdown:
        return QStringLiteral("0:15");
    case StageObjectSource::slide_count:
        return tr("Slide 1 of 3");
    case StageObjectSource::playlist:
        return tr("Song 1 of 2");
    case StageObjectSource::scripture_reference:
        return QStringLiteral("John 3:16");
    case StageObjectSource::scripture_translation:
    case StageObjectSource::next_scripture_translation:
        return QStringLiteral("KJV");
    case StageObjectSource::scripture_verse:
        return QStringLiteral("For God so loved the world…");
    case StageObjectSource::next_scripture_reference:
        return QStringLiteral("John 3:17");
    case StageObjectSource::next_scripture_verse:
        return QStringLiteral("For God sent not his Son…");
    default:
        return {};
    }
}

} // namespace qiv
