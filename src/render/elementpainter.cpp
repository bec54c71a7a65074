/*
 * Paints one placed theme object, given in fractions of the canvas, at its current moment of
 * motion. paintElement turns the fractions into design pixels, sets up movement, opacity, mask and
 * blur on the painter, and then hands the unmoved rectangle to paintElementBody, which chooses
 * text, shape or image. Text in its entering phase goes unit by unit when the object has a text
 * animation; otherwise it is drawn whole. Painting and measureObjectText share the same font and
 * alignment flags. The whole-text painter relies on the font already set on the painter, so
 * paintElementBody sets it first.
 */
#include "render/elementpainter.h"

#include "render/glyphtext.h"
#include "render/imagecache.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <numbers>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

// The design size that fractions are multiplied by: an x of 0.5 becomes 960, a y of 0.5 becomes
// 540.
constexpr double canvasWidth = 1920;
constexpr double canvasHeight = 1080;
// QTextLayout breaks a line at this character but not at a plain newline.
constexpr QChar lineSeparator(0x2028);

// ASCII white space, the separators of TextAnimation's word units.
bool isAsciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// Characters that belong to no unit.
bool skipped(QChar c, TextAnimation::Unit unit)
{
    // Needed for word units, since the separator is not ASCII white space and would otherwise be
    // painted as part of a word.
    if (c == lineSeparator)
        return true;
    // A no-break space stays inside a word here, but is skipped for the other units, where
    // isSpace() counts it as white space.
    return unit == TextAnimation::Unit::word ? isAsciiSpace(c) : c.isSpace();
}

double clampedOpacity(double opacity)
{
    // Written as a negation so that NaN gives 0 as well, along with zero and negative values.
    if (!(opacity > 0))
        return 0;
    return std::min(opacity, 1.0);
}

QColor withAlphaScaled(QColor color, double factor)
{
    // Scales the colour's own alpha instead of replacing it: an alpha of 0.9 with a factor of 1/3
    // becomes 0.3.
    color.setAlphaF(float(color.alphaF() * factor));
    return color;
}

} // namespace

int objectTextFlags(const ThemeObject &object)
{
    switch (object.alignment) {
    case TextAlignment::leading:
        return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    case TextAlignment::trailing:
        return Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
    default:
        return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    }
}

// Chooses the family first and then applies the object's style over it. The two system names ask
// the platform for its font, and an empty family means Geist with a sans serif as the hint if it
// is not installed.
QFont objectFont(const ThemeObject &object)
{
    QFont font;
    if (object.fontFamily == "System"_L1) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    } else if (object.fontFamily == "System Mono"_L1) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    } else if (object.fontFamily.isEmpty()) {
        font = QFont(u"Geist"_s);
        font.setStyleHint(QFont::SansSerif);
    } else {
        font = QFont(object.fontFamily);
    }
    // Pixels rather than points, so the size is in design units whatever the device's resolution.
    // Qt rejects a pixel size of 0, so 0.4, which rounds to 0, is raised to 1.
    font.setPixelSize(std::max(1, int(std::round(object.fontSize))));
    font.setWeight(object.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(object.italic);
    font.setUnderline(object.underline);
    font.setStrikeOut(object.strikethrough);
    // The spacing is a percentage on top of the normal 100, so 10 gives 110. A value of
    // practically zero leaves the font's own spacing alone.
    if (std::abs(object.letterSpacing) > 1e-12)
        font.setLetterSpacing(QFont::PercentageSpacing, 100 + object.letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QSizeF measureObjectText(const ThemeObject &object, const QString &text, double width)
{
    // The huge height leaves the width as the one limit on wrapping. A width below 1 is raised to
    // 1 so that the box is never empty.
    const QRectF bounds = QFontMetricsF(objectFont(object))
                                  .boundingRect(QRectF(0, 0, std::max(width, 1.0), 1000000),
                                                objectTextFlags(object), text);
    // Rounding up plus one spare pixel of width keeps text from wrapping again when it is laid out
    // in exactly the measured size.
    return QSizeF(std::ceil(bounds.width()) + 1, std::ceil(bounds.height()));
}

// Names are matched without regard to case, and a name not listed here, an empty one included,
// gives a plain rectangle.
QPainterPath objectShapePath(const ThemeObject &object, const QRectF &rect)
{
    const QString name = object.shapePath.toLower();
    QPainterPath path;
    if (name == "ellipse"_L1 || name == "circle"_L1) {
        path.addEllipse(rect);
    } else if (name == "capsule"_L1 || name == "pill"_L1) {
        // Half the shorter side makes the ends full half circles: 200 x 80 gets a radius of 40.
        const double radius = std::min(rect.width(), rect.height()) / 2;
        path.addRoundedRect(rect, radius, radius);
    } else if (name == "rounded"_L1 || name == "roundedrect"_L1) {
        // Corners of 12 pixels, or less on low shapes: a height of 16 gives 8.
        const double radius = std::min(12.0, rect.height() / 2);
        path.addRoundedRect(rect, radius, radius);
    } else {
        path.addRect(rect);
    }
    return path;
}

void paintShape(QPainter &painter, const ThemeObject &object, const QRectF &rect)
{
    // This name stands for a fill rather than an outline, so it is handled before objectShapePath,
    // which would make it a plain rectangle. It returns early and therefore takes no stroke.
    if (object.shapePath.compare("fadeUp"_L1, Qt::CaseInsensitive) == 0) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        // The same red, green and blue with no alpha, so that the colour fades out upwards without
        // changing its hue.
        QColor clear = object.fillColor;
        clear.setAlpha(0);
        gradient.setColorAt(0, clear);
        gradient.setColorAt(1, object.fillColor);
        painter.fillRect(rect, gradient);
        return;
    }
    painter.fillPath(objectShapePath(object, rect), object.fillColor);
    if (object.strokeWidth > 0 && object.strokeColor.alpha() > 0) {
        // A pen draws half its width to either side of the path. Moving the path inwards by that
        // half keeps the stroke inside the rectangle: a width of 4 insets it by 2.
        const double inset = object.strokeWidth / 2;
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(object.strokeColor, object.strokeWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.drawPath(objectShapePath(object, rect.adjusted(inset, inset, -inset, -inset)));
        painter.restore();
    }
}

void paintObjectText(QPainter &painter, const ThemeObject &object, const QRectF &rect,
                     const QString &text)
{
    const int flags = objectTextFlags(object);
    if (object.shadowColor.alpha() > 0) {
        // Above 0.5 the shadow is softened by eight faint copies on a circle, 45 degrees apart; a
        // shadowRadius of 10 gives a circle of 3.5 pixels. Below that, one copy at full strength
        // is enough.
        const double r = object.shadowRadius * 0.35;
        if (r > 0.5) {
            painter.setPen(withAlphaScaled(object.shadowColor, 1.0 / 3));
            for (int i = 0; i < 8; ++i) {
                const double a = i * 2 * std::numbers::pi / 8;
                drawTextInRect(painter,
                               rect.translated(std::cos(a) * r + object.shadowDx,
                                               std::sin(a) * r + object.shadowDy),
                               flags, text);
            }
        } else {
            painter.setPen(object.shadowColor);
            drawTextInRect(painter, rect.translated(r + object.shadowDx, object.shadowDy), flags,
                           text);
        }
    }
    // The shadow left its own colour in the pen, and the text must come last to lie on top.
    painter.setPen(object.color);
    drawTextInRect(painter, rect, flags, text);
}

void paintAnimatedText(QPainter &painter, const ThemeObject &object, const QRectF &rect,
                       const QString &text, const TextAnimation &animation, double seconds)
{
    // Text with no units, such as blank text, has nothing to time and takes the plain path.
    if (animation.units(text).isEmpty()) {
        paintObjectText(painter, object, rect, text);
        return;
    }
    QString laidOut = text;
    // One character replaces one, so positions in laidOut are the same as in text.
    laidOut.replace(u'\n', lineSeparator);
    const QFont font = objectFont(object);
    QTextLayout layout(laidOut, font);
    QTextOption option(Qt::Alignment(objectTextFlags(object) & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double lineTop = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text this line takes, so it must be set before the next
        // createLine().
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, lineTop));
        lineTop += line.height();
    }
    layout.endLayout();

    const double ascent = QFontMetricsF(font).ascent();
    // Runs on across the lines and moves forward once for each painted unit. Counting skipped
    // characters too would shift the timing of the units after them.
    int counter = 0;
    painter.setFont(font);
    for (int l = 0; l < layout.lineCount(); ++l) {
        const QTextLine line = layout.lineAt(l);
        const int end = line.textStart() + line.textLength();
        int j = line.textStart();
        while (j < end) {
            if (skipped(laidOut.at(j), animation.unit)) {
                ++j;
                continue;
            }
            int k = j + 1;
            if (animation.unit == TextAnimation::Unit::word) {
                while (k < end && !skipped(laidOut.at(k), animation.unit))
                    ++k;
            }
            const QString unit = laidOut.mid(j, k - j);
            const double x = rect.left() + line.cursorToX(j);
            // drawText() at a point expects the baseline, hence the line's ascent on top of its
            // upper edge.
            double y = rect.top() + line.y() + line.ascent();
            const double w = line.cursorToX(k) - line.cursorToX(j);
            // At a progress of 1 every style below leaves the unit at its final place and size.
            const double u = animation.unitProgress(counter++, seconds);
            // Saved for each unit, because the opacity below multiplies: without the restore, two
            // units at 0.5 would leave the second at 0.25.
            painter.save();
            painter.setOpacity(painter.opacity() * u);
            switch (animation.style) {
            case TextAnimation::Style::rise:
                // Starts below the baseline and moves up: at a font size of 100 and half progress
                // the unit is 30 pixels low.
                y += (1 - u) * 0.6 * object.fontSize;
                break;
            case TextAnimation::Style::drop:
                y -= (1 - u) * 0.6 * object.fontSize;
                break;
            case TextAnimation::Style::scale: {
                // Grows from 60 percent to full size about the middle of the unit, taken as half
                // its width and half the ascent above the baseline, so it does not slide sideways.
                const QPointF centre(x + w * 0.5, y - ascent * 0.5);
                const double factor = 0.6 + 0.4 * u;
                painter.translate(centre);
                painter.scale(factor, factor);
                painter.translate(-centre);
                break;
            }
            case TextAnimation::Style::blur: {
                // Eight faint copies close in from 6 pixels to nothing. From a progress of 0.95
                // the spread is no more than 0.3 and they are left out.
                const double spread = (1 - u) * 6;
                if (spread > 0.3) {
                    painter.setPen(withAlphaScaled(object.color, 0.18));
                    for (int i = 0; i < 8; ++i) {
                        const double a = i * std::numbers::pi / 4;
                        painter.drawText(
                                QPointF(x + std::cos(a) * spread, y + std::sin(a) * spread), unit);
                    }
                }
                break;
            }
            default:
                break;
            }
            if (object.shadowColor.alpha() > 0) {
                painter.setPen(object.shadowColor);
                painter.drawText(QPointF(x + object.shadowDx, y + object.shadowDy), unit);
            }
            painter.setPen(object.color);
            painter.drawText(QPointF(x, y), unit);
            painter.restore();
            j = k;
        }
    }
}

void paintElementBody(QPainter &painter, const PlacedObject &placed, const QRectF &rect,
                      const MotionPhase &phase)
{
    const ThemeObject &object = placed.object;
    switch (object.kind) {
    case ThemeObjectKind::text:
        // paintObjectText sets no font itself, so it must be in place here.
        painter.setFont(objectFont(object));
        if (object.motion && object.motion->text && phase.kind == MotionPhase::Kind::entering)
            paintAnimatedText(painter, object, rect, placed.text, *object.motion->text,
                              phase.seconds);
        else
            paintObjectText(painter, object, rect, placed.text);
        break;
    case ThemeObjectKind::shape:
        paintShape(painter, object, rect);
        break;
    case ThemeObjectKind::image: {
        // A picture that cannot be read paints nothing.
        const QImage picture = readOrientedImage(object.imagePath);
        if (picture.isNull())
            break;
        // The picture fits inside the rectangle, centred, without distortion: 400 x 300 in 800 x
        // 300 keeps its size, with 200 pixels free on either side.
        const QSizeF size = QSizeF(picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        const QRectF target(rect.center().x() - size.width() / 2,
                            rect.center().y() - size.height() / 2, size.width(), size.height());
        painter.drawImage(target, picture);
        break;
    }
    }
}

void paintElement(QPainter &painter, const PlacedObject &placed, const MotionTransform &transform,
                  const MotionPhase &phase, const QPointF &origin)
{
    const ThemeObject &object = placed.object;
    const QRectF R(placed.rect.x() * canvasWidth, placed.rect.y() * canvasHeight,
                   placed.rect.width() * canvasWidth, placed.rect.height() * canvasHeight);
    // Comes before save(), so nothing has to be restored.
    if (transform.opacity <= 0.001)
        return;
    // Objects that turn about the group's origin keep their places relative to each other; the
    // others turn about their own centre.
    const bool groupOrigin = object.motion && object.motion->origin == ObjectMotion::Origin::group;
    const QPointF pivot = groupOrigin ? QPointF(origin.x() * canvasWidth, origin.y() * canvasHeight)
                                      : R.center();

    painter.save();
    // Offsets are fractions of the canvas, shifts fractions of the object: an offsetX of 0.1 moves
    // 192 pixels, a shiftX of 1 the object's full width. Applied before the rotation, so movement
    // follows the canvas axes.
    painter.translate(transform.offsetX * canvasWidth + transform.shiftX * R.width(),
                      transform.offsetY * canvasHeight + transform.shiftY * R.height());
    painter.translate(pivot);
    painter.rotate(object.rotation + transform.rotation);
    // The floor keeps the matrix invertible when a scale reaches zero.
    painter.scale(std::max(transform.scaleX, 0.0001), std::max(transform.scaleY, 0.0001));
    painter.translate(-pivot);
    painter.setOpacity(painter.opacity() * transform.opacity * clampedOpacity(object.opacity));
    if (transform.maskLeft > 0 || transform.maskRight > 0 || transform.maskTop > 0
        || transform.maskBottom > 0) {
        // Set after the transform, so the mask moves and turns with the object. With 0.25 masked
        // left and right, a width of 400 shows its middle 200; masks that overlap give a width of
        // 0, not a negative one.
        painter.setClipRect(
                QRectF(R.left() + R.width() * transform.maskLeft,
                       R.top() + R.height() * transform.maskTop,
                       std::max(0.0, R.width() * (1 - transform.maskLeft - transform.maskRight)),
                       std::max(0.0, R.height() * (1 - transform.maskTop - transform.maskBottom))),
                Qt::IntersectClip);
    }
    // Blurs by painting into a smaller image and enlarging it. A blur of 8 pads by 16 and halves
    // the size, so 400 x 200 becomes an image of 216 x 116.
    if (transform.blur > 0.5) {
        const double pad = 2 * transform.blur;
        const QRectF P = R.adjusted(-pad, -pad, pad, pad);
        const double k = 1 / std::max(transform.blur * 0.25, 1.0);
        QImage image(std::max(1, int(std::ceil(P.width() * k))),
                     std::max(1, int(std::ceil(P.height() * k))),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels.
        image.fill(Qt::transparent);
        {
            // The inner block ends this painter before the image is drawn. It starts at full
            // opacity, so the element's opacity is applied once, by the outer painter.
            QPainter offscreen(&image);
            offscreen.setRenderHint(QPainter::Antialiasing, true);
            offscreen.setRenderHint(QPainter::TextAntialiasing, true);
            offscreen.scale(k, k);
            // Puts the padded corner at the image's origin, so the body can be painted with the
            // same rectangle as without blur.
            offscreen.translate(-P.topLeft());
            paintElementBody(offscreen, placed, R, phase);
        }
        // Smooth scaling is what softens the enlarged image; restore() takes the hint back.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(P, image);
    } else {
        paintElementBody(painter, placed, R, phase);
    }
    painter.restore();
}

} // namespace qiv
