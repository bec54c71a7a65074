/*
 * Builds one portrait frame by painting back to front: a black base, a background, the slide's
 * words and the landscape overlay. The background is the cropped camera if there is one, else a
 * media slide's preview, else the theme's blank slide. The geometry helpers depend on their
 * arguments alone and also serve the crop picker, so picker and output agree on the crop. Text may
 * arrive already rendered in the frame; otherwise it is laid out during the call.
 */
#include "stream/extras/verticalpicture.h"

#include "render/sliderenderer.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

int roundHalfAway(double value)
{
    return int(std::lround(value));
}

bool isMediaSlide(const Slide &slide)
{
    return slide.kind == SlideKind::image || slide.kind == SlideKind::video;
}

} // namespace

// At 1920 × 1080 and aspect 0.5625 the crop is 607.5 wide, rounded to 608, and position 0.5 puts
// its left edge at 656. A picture narrower than the aspect loses height instead, equally at top
// and bottom, and position is ignored: 720 × 1600 keeps 1280 rows from row 160.
QRectF verticalCropRect(const QSizeF &picture, double position, double aspect)
{
    const double width = picture.width();
    const double height = picture.height();
    // The negated test refuses NaN sizes together with zero and negative ones.
    if (!(width > 0) || !(height > 0))
        return {};
    // std::clamp would pass NaN on to the rounding, so a position that is not finite becomes the
    // centre.
    const double p = std::isfinite(position) ? std::clamp(position, 0.0, 1.0) : 0.5;
    if (aspect >= width / height) {
        const double cropHeight = std::min(height, double(roundHalfAway(width / aspect)));
        return {0, double(roundHalfAway((height - cropHeight) * 0.5)), width, cropHeight};
    }
    const double cropWidth = std::min(width, double(roundHalfAway(height * aspect)));
    return {double(roundHalfAway((width - cropWidth) * p)), 0, cropWidth, height};
}

// Solves left + cw / 2 = width * fraction, where left = (width - cw) * position. At 1920 × 1080 a
// fraction of 0.75 gives (1440 - 303.75) / 1312.5, about 0.87.
double cropPositionForPoint(double fraction, const QSizeF &picture, double aspect)
{
    const double width = picture.width();
    const double height = picture.height();
    if (!(width > 0) || !(height > 0))
        return 0.5;
    const double cw = std::min(width, height * aspect);
    // The crop fills the width, so it cannot slide and the division below would have a zero
    // divisor.
    if (width - cw <= 0)
        return 0.5;
    return std::clamp((width * fraction - cw * 0.5) / (width - cw), 0.0, 1.0);
}

QRectF verticalTextRect(const QSizeF &size)
{
    return {double(roundHalfAway(size.width() * 0.065)), double(roundHalfAway(size.height() * 0.135)),
            double(roundHalfAway(size.width() * 0.835)), double(roundHalfAway(size.height() * 0.625))};
}

QImage renderVerticalText(const Slide &slide, const Theme &theme, const QSize &size)
{
    const QRectF box = verticalTextRect(QSizeF(size));
    const double a = size.width() / 1080.0 * 1.15;
    // The slide is laid out on a smaller canvas and scaled up: the 902 × 1200 box of a 1080 × 1920
    // frame becomes 784 × 1043. A 720 × 1280 frame gives the same canvas, so both sizes share one
    // layout.
    const int logicalWidth = std::max(1, roundHalfAway(box.width() / a));
    const int logicalHeight = std::max(1, roundHalfAway(box.height() / a));
    QImage picture(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(box.width() / logicalWidth, box.height() / logicalHeight);
    SlideRenderer::paintSlide(painter, slide, theme, QRectF(0, 0, logicalWidth, logicalHeight),
                              false);
    return picture;
}

QImage composeVerticalFrame(const VerticalFrame &frame, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    const bool media = frame.slide && isMediaSlide(*frame.slide);

    if (!frame.camera.isNull()) {
        painter.drawImage(whole, frame.camera,
                          verticalCropRect(QSizeF(frame.camera.size()), frame.cropPosition,
                                           verticalAspect));
    } else if (frame.theme && media) {
        const QImage preview = SlideRenderer::renderPreviewImage(*frame.slide, *frame.theme);
        painter.drawImage(whole, preview,
                          verticalCropRect(QSizeF(preview.size()), 0.5, verticalAspect));
    } else if (frame.theme) {
        Slide blank;
        blank.kind = SlideKind::blank;
        SlideRenderer::paintSlide(painter, blank, *frame.theme, whole, true);
    }

    // Media slides get no text, even when the camera has taken the place of their preview.
    if (frame.slide && frame.theme && !media && frame.slide->kind != SlideKind::blank) {
        const QRectF box = verticalTextRect(QSizeF(size));
        if (!frame.camera.isNull()) {
            const double top = box.top() - 0.03 * size.height();
            const double bottom = box.bottom() + 0.03 * size.height();
            QLinearGradient gradient(0, top, 0, bottom);
            gradient.setColorAt(0, QColor(0, 0, 0, 0));
            gradient.setColorAt(0.2, QColor(0, 0, 0, 115));
            gradient.setColorAt(0.8, QColor(0, 0, 0, 115));
            gradient.setColorAt(1, QColor(0, 0, 0, 0));
            painter.fillRect(QRectF(0, top, size.width(), bottom - top), gradient);
        }
        if (!frame.text.isNull())
            painter.drawImage(box, frame.text);
        else
            painter.drawImage(box, renderVerticalText(*frame.slide, *frame.theme, size));
    }

    if (!frame.overlay.isNull()) {
        // The band keeps the overlay's 16:9 shape and is painted last, over the text where they
        // meet: in a 1080 × 1920 frame it runs from 928 to 1536, while the text box ends at 1459.
        const int bandHeight = roundHalfAway(size.width() * 9 * 0.0625);
        const int bandTop = roundHalfAway(size.height() * 0.8 - bandHeight);
        painter.drawImage(QRect(0, bandTop, size.width(), bandHeight), frame.overlay);
    }
    return picture;
}

} // namespace qiv
