/*
 * Draws a stage layout's objects with QPainter, turning the layout's canvas units into the target
 * rectangle's pixels. paintStageLayoutObjects works out one scale and origin, then draws the
 * objects in list order, so later ones cover earlier ones. A linked object tries the teleprompter
 * first, then a picture, then text. Text goes through drawText, which may ask fitStageFontSize for
 * a size in canvas units before scaling it to pixels. Scroll positions live in the caller's
 * scrollStates, so the same hash has to be passed for each frame.
 */
#include "outputs/stagelayoutobjects.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Consulted only for objects without scaling settings of their own: slide and scripture text
// varies in length, so it is fitted, while other text keeps its fontSize.
bool fitsByDefault(const StageObject &object)
{
    if (!object.source)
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

QFont objectFont(const StageObject &object, double pixelSize)
{
    QFont font(object.fontFamily.isEmpty() ? QStringLiteral("Geist") : object.fontFamily);
    // QFont refuses pixel sizes below 1, so a size of 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(object.fontWeight == QLatin1String("bold") ? QFont::Bold : QFont::Normal);
    return font;
}

// Shows the whole picture, centred, with bands left free: 1600x900 in a 400x400 frame becomes
// 400x225, placed 87.5 below the top.
void drawPictureFitted(QPainter *painter, const QRectF &frame, const QPixmap &picture)
{
    QSizeF size = picture.size();
    size.scale(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.x() + (frame.width() - size.width()) / 2,
                        frame.y() + (frame.height() - size.height()) / 2, size.width(),
                        size.height());
    painter->drawPixmap(target, picture, QRectF(picture.rect()));
}

// Fills the whole frame and cuts off what sticks out: 1600x900 in a 400x400 frame becomes about
// 711x400, losing some 156 on each side.
void drawPictureCovering(QPainter *painter, const QRectF &frame, const QImage &image)
{
    QSizeF size = image.size();
    size.scale(frame.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(frame.x() + (frame.width() - size.width()) / 2,
                        frame.y() + (frame.height() - size.height()) / 2, size.width(),
                        size.height());
    painter->save();
    // Intersecting keeps a clip the caller has already set; replacing it would let the image paint
    // outside that clip.
    painter->setClipRect(frame, Qt::IntersectClip);
    painter->drawImage(target, image);
    painter->restore();
}

void drawText(QPainter *painter, const StageObject &object, const QRectF &frame,
              const QString &text, double scale)
{
    if (text.isEmpty())
        return;
    double size = object.fontSize;
    // Explicit settings win over the default: a current_slide object with mode none keeps its
    // fixed fontSize.
    const bool fit = object.scaling ? object.scaling->mode != TextScalingMode::none
                                    : fitsByDefault(object);
    if (fit) {
        const double minSize = object.scaling ? object.scaling->minFontSize : 18;
        const double maxSize = object.scaling ? object.scaling->maxFontSize : 400;
        // Measured in canvas units, so the choice doesn't depend on the output's size: at scale
        // 0.5 a frame 960 pixels wide is measured as 1920, and a result of 80 is painted at 40
        // pixels.
        size = fitStageFontSize(text, objectFont(object, 1), frame.size() / scale, minSize,
                                maxSize);
    }
    painter->setFont(objectFont(object, size * scale));
    painter->setPen(object.fontColor);
    painter->drawText(frame,
                      int(horizontalAlignment(object.align) | Qt::AlignVCenter) | Qt::TextWordWrap,
                      text);
}

} // namespace

double fitStageFontSize(const QString &text, const QFont &font, const QSizeF &frame, double minSize,
                        double maxSize)
{
    minSize = std::max(1.0, minSize);
    // A maximum below the minimum is raised to it, so 30 and 20 search only size 30.
    maxSize = std::max(minSize, maxSize);
    const auto fits = [&](int size) {
        QFont sized = font;
        sized.setPixelSize(size);
        const QFontMetricsF metrics(sized);
        const QRectF bounds = metrics.boundingRect(QRectF(QPointF(0, 0), frame),
                                                   Qt::TextWordWrap | Qt::AlignLeft, text);
        // Width is checked too, because word wrap doesn't break inside a word, and a long one can
        // stick out of a frame that is tall enough.
        return bounds.width() <= frame.width() + 0.5 && bounds.height() <= frame.height() + 0.5;
    };
    int low = int(std::ceil(minSize));
    int high = int(std::floor(maxSize));
    // The range may hold no whole size: 18.5 to 18.9 gives low 19 and high 18, and 18.5 is
    // returned.
    if (high < low || !fits(low))
        return minSize;
    // Binary search in which low is always a size that fits. The middle rounds up so that low 18
    // and high 19 test 19; rounding down would test 18 again and never end.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void paintStageLayoutObjects(QPainter *painter, const QRectF &rect, const StageLayout &layout,
                             const StageTextSource &text, const StagePictureSource &picture,
                             const std::optional<follow::TeleprompterView> &follow,
                             QHash<QString, ScrollEase> &scrollStates, qint64 nowMs)
{
    painter->save();
    painter->fillRect(rect, layout.backgroundColor);
    const double canvasWidth = layout.canvasWidth > 0 ? layout.canvasWidth : 1920;
    const double canvasHeight = layout.canvasHeight > 0 ? layout.canvasHeight : 1080;
    // The smaller ratio keeps the whole canvas visible: 1920x1080 in a 1000x1000 rect is 562.5
    // high, with 218.75 above and below, where the background still shows.
    const double scale = std::min(rect.width() / canvasWidth, rect.height() / canvasHeight);
    const QPointF origin(rect.x() + (rect.width() - canvasWidth * scale) / 2,
                         rect.y() + (rect.height() - canvasHeight * scale) / 2);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);

    for (const StageObject &object : layout.objects) {
        const QRectF frame(origin.x() + object.frame.x() * scale,
                           origin.y() + object.frame.y() * scale, object.frame.width() * scale,
                           object.frame.height() * scale);
        // Saved for each object so that its opacity, pen, brush and font don't carry over to the
        // next.
        painter->save();
        painter->setOpacity(std::min(object.opacity, 1.0));
        const bool linked = object.type == StageObjectType::linkedText && object.source;
        if (linked && object.teleprompter && follow && follow->script
            && *object.source == StageObjectSource::current_slide) {
            // The first use of an id creates its scroll state; objects with the same id share one.
            paintTeleprompter(painter, frame, scale, object, *follow, &scrollStates[object.id],
                              nowMs);
        } else if (linked) {
            // Either callback may be empty, and calling an empty std::function throws, hence the
            // checks here and for the text.
            const QPixmap shown = picture ? picture(*object.source) : QPixmap();
            if (!shown.isNull())
                drawPictureFitted(painter, frame, shown);
            else
                drawText(painter, object, frame, text ? text(*object.source) : QString(), scale);
        } else {
            switch (object.type) {
            case StageObjectType::shape:
                painter->fillRect(frame, object.fill.value_or(QColor(51, 51, 51)));
                break;
            case StageObjectType::image:
            case StageObjectType::video: {
                QImage image;
                if (!object.src.isEmpty() && QFile::exists(object.src)) {
                    QImageReader reader(object.src);
                    // Applies the orientation stored in the file's metadata, such as a photo taken
                    // sideways.
                    reader.setAutoTransform(true);
                    image = reader.read();
                }
                if (!image.isNull()) {
                    drawPictureCovering(painter, frame, image);
                } else {
                    // A faint outline marks the frame when src is empty, the file is missing or it
                    // can't be decoded as an image. The half-pixel inset keeps the one-pixel line
                    // inside the frame.
                    painter->setPen(QPen(QColor(255, 255, 255, 40), 1));
                    painter->setBrush(Qt::NoBrush);
                    painter->drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
                }
                break;
            }
            // A linkedText object without a source also lands here and shows its own text.
            default:
                drawText(painter, object, frame, object.text, scale);
                break;
            }
        }
        painter->restore();
    }
    painter->restore();
}

} // namespace qiv
