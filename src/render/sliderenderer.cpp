/*
 * Paints a slide with its theme through a QPainter, either the caller's or one opened on a fresh
 * canvas-sized image. Control runs through paintSlide: the preview background first, then the
 * theme's objects or a fallback layout, and the song footer last, on top. The values the objects
 * of a slide share are gathered once into a SlideRenderContext and handed down by pointer. An
 * object's rectangle is worked out first, then its build-in animation, its placeholders and its
 * painting by kind. Helpers that turn or fade the painter leave it changed, so their callers save
 * before and restore after; a negative elapsed time stands for a slide without animation.
 */
#include "render/sliderenderer.h"

#include "model/labelcase.h"
#include "model/sectionlabels.h"
#include "render/background.h"
#include "render/fallbacklayout.h"
#include "render/imagecache.h"
#include "render/layoutchoice.h"
#include "render/placeholders.h"
#include "render/songfooter.h"
#include "render/textfitting.h"
#include "render/textlayercache.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

// Strokes every contour of `path` on its own: the same picture as stroking the
// whole path, several times faster for long texts in the raster engine.
void strokeContours(QPainter &painter, const QPainterPath &path, const QPen &pen)
{
    const int count = path.elementCount();
    int i = 0;
    while (i < count) {
        QPainterPath contour;
        const QPainterPath::Element start = path.elementAt(i++);
        contour.moveTo(start.x, start.y);
        // A contour runs until the next MoveToElement, which the outer loop then takes as the
        // start of a new one. For move, line, move, line this gives two strokes of two points.
        while (i < count && path.elementAt(i).type != QPainterPath::MoveToElement) {
            const QPainterPath::Element e = path.elementAt(i);
            // QPainterPath stores a cubic as three elements in a row: the first control point, the
            // second, then the end point. All three are consumed together; the bounds test keeps
            // the look-ahead inside the path.
            if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                contour.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
                i += 3;
            } else {
                contour.lineTo(e.x, e.y);
                ++i;
            }
        }
        painter.strokePath(contour, pen);
    }
}

// Turns the painter's coordinates about the middle of `rect`. Qt applies the last transform to a
// point first, so the centre is moved to the origin, turned there and moved back. The caller has
// to save and restore the painter.
void rotateAbout(QPainter &painter, const QRectF &rect, double degrees)
{
    const QPointF centre = rect.center();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.translate(-centre);
}

// Changes the painter and doesn't undo it: call it between save() and restore(), before drawing
// the object.
void applyRotationAndOpacity(QPainter &painter, const QRectF &rect, const ThemeObject &object)
{
    if (object.rotation != 0)
        rotateAbout(painter, rect, object.rotation);
    // Multiplied into the opacity already set, so that a running fade is kept: an object of
    // opacity 0.8 halfway through a fade at 0.5 paints at 0.4. A negative value counts as 0.
    if (object.opacity < 1)
        painter.setOpacity(painter.opacity() * std::clamp(object.opacity, 0.0, 1.0));
}

void paintSlideShape(QPainter &painter, const ThemeObject &object, const QRectF &rect,
                     const QRectF &target)
{
    painter.save();
    applyRotationAndOpacity(painter, rect, object);
    // A fully transparent fill colour counts as not set, and the object's general colour takes
    // over.
    const QColor fill = object.fillColor.alpha() != 0 ? object.fillColor : object.color;
    // The shape's name is matched without regard to case; an empty or unknown name ends up as a
    // plain rectangle.
    const QString shape = object.shapePath.toLower();
    QPainterPath outline;
    if (shape == "ellipse"_L1 || shape == "circle"_L1) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        outline.addEllipse(rect);
    } else if (shape == "rounded"_L1 || shape == "roundedrect"_L1) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The corner is 12 units on a target 1080 high and scales with it: a target 540 high gets
        // a radius of 6.
        const double radius = 12 * target.height() / 1080;
        outline.addRoundedRect(rect, radius, radius);
    } else {
        // An upright rectangle is filled without antialiasing, which keeps its edges hard; once
        // turned, its slanted edges need smoothing.
        painter.setRenderHint(QPainter::Antialiasing, object.rotation != 0);
        outline.addRect(rect);
    }
    painter.fillPath(outline, fill);
    // The pen straddles the outline, so half of the stroke lies outside the object's rectangle. It
    // is drawn after the fill, which would otherwise cover the inner half.
    if (object.strokeWidth > 0) {
        painter.setPen(QPen(object.strokeColor, object.strokeWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
    painter.restore();
}

void paintImage(QPainter &painter, const ThemeObject &object, const QRectF &rect,
                const Slide *slide, const SlideRenderContext *context)
{
    // The whole path has to be this token for the slide's own picture to be used; otherwise the
    // path is taken literally as the theme's picture.
    const bool fromSlide = object.imagePath == "{{image}}"_L1;
    const QString path = fromSlide ? (context ? context->imagePath : QString()) : object.imagePath;
    if (path.isEmpty()) {
        // The placeholder card stands in when there is no slide at all or the context asks for it.
        // On an ordinary slide without a picture the object paints nothing.
        if (fromSlide && (!slide || (context && context->showPlaceholders)))
            paintImagePlaceholder(painter, rect);
        return;
    }
    // A picture that can't be loaded is left out silently, and the painter hasn't been touched
    // yet.
    const QImage picture = loadImageCached(path);
    if (picture.isNull())
        return;
    painter.save();
    applyRotationAndOpacity(painter, rect, object);
    // Cuts off whatever part of the filling picture reaches beyond the object. Intersecting keeps
    // a clip the caller may have set, and the clip is set after the rotation so that it turns with
    // the object.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawImage(mediaTargetRect(picture.size(), rect, ScalingMode::fill), picture);
    painter.restore();
}

// Applies the build-in animation; true when the painter state was saved.
bool applyBuild(QPainter &painter, const ThemeObject &object, const QRectF &rect, qint64 elapsedMs)
{
    if (elapsedMs < 0 || object.buildStyle == BuildStyle::none)
        return false;
    // Progress from 0 to 1, held at 0 during the delay. With a delay of 200 ms and a duration of
    // 400 ms, 400 ms elapsed gives 0.5. The lower bound of 1 avoids a division by zero for a build
    // without duration.
    const double p = std::clamp(double(elapsedMs - object.buildDelayMs)
                                        / std::max(1, object.buildDurationMs),
                                0.0, 1.0);
    // A finished build leaves the painter as it was and reports false, so paintObject has nothing
    // to restore.
    if (p >= 1)
        return false;
    painter.save();
    // Eases out, fast at first and slow at the end: at p = 0.5, e is 0.75 and the remainder r is
    // 0.25. The slides below use r as a share of the object's own size, so one 100 high sliding up
    // is then still 25 below its place.
    const double e = 1 - (1 - p) * (1 - p);
    const double r = 1 - e;
    bool fades = true;
    switch (object.buildStyle) {
    case BuildStyle::fadeIn:
        break;
    case BuildStyle::slideUp:
        painter.translate(0, r * rect.height());
        break;
    case BuildStyle::slideDown:
        painter.translate(0, -r * rect.height());
        break;
    case BuildStyle::slideLeft:
        painter.translate(r * rect.width(), 0);
        break;
    case BuildStyle::slideRight:
        painter.translate(-r * rect.width(), 0);
        break;
    case BuildStyle::scaleIn: {
        // Grows from 80 % to full size about the centre; at e = 0.75 the scale is 0.95.
        const double scale = 0.8 + 0.2 * e;
        const QPointF centre = rect.center();
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
        break;
    }
    // A style without a case here shows at full opacity from the start, yet still returns true
    // because the state was saved above.
    default:
        fades = false;
    }
    if (fades)
        painter.setOpacity(painter.opacity() * e);
    return true;
}

} // namespace

// Paints the fully built preview on opaque black, so parts the theme leaves uncovered come out
// black.
QImage SlideRenderer::renderPreviewImage(const Slide &slide, const Theme &theme)
{
    QImage image(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintSlide(painter, slide, theme, QRectF(0, 0, canvasWidth, canvasHeight), true, -1);
    return image;
}

// Paints the slide's own content on a transparent ground, without the theme background, so that it
// can be laid over another layer. `elapsedMs` picks the moment of the build animation.
QImage SlideRenderer::renderImage(const Slide &slide, const Theme &theme, qint64 elapsedMs)
{
    QImage image(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintSlide(painter, slide, theme, QRectF(0, 0, canvasWidth, canvasHeight), false, elapsedMs);
    return image;
}

// Draws in design canvas coordinates; for another size, the caller scales the painter beforehand.
// The render hints set on the way stay set on the caller's painter.
void SlideRenderer::paint(QPainter &painter, const Slide &slide, const Theme &theme, bool preview,
                          qint64 elapsedMs)
{
    paintSlide(painter, slide, theme, QRectF(0, 0, canvasWidth, canvasHeight), preview, elapsedMs);
}

void SlideRenderer::paintSlide(QPainter &painter, const Slide &slide, const Theme &theme,
                               const QRectF &target, bool preview, qint64 elapsedMs)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Image and video slides get neither the theme background nor theme objects, since
    // layoutObjects returns nothing for them.
    const bool media = slide.kind == SlideKind::image || slide.kind == SlideKind::video;
    if (preview && !media) {
        paintThemeBackground(painter, target, theme);
        // A text or scripture slide's own picture goes behind its words; the outputs get it
        // (and a video) from the background layer instead.
        if (!slide.source.isEmpty()
            && (slide.kind == SlideKind::text || slide.kind == SlideKind::scripture))
            paintSlidePicture(painter, target, slide);
    }
    // An empty list is the sign to fall back to the built-in layouts, whether no layout fits or
    // the chosen one holds no objects.
    const QList<ThemeObject> objects = layoutObjects(theme, slide);
    if (!objects.isEmpty()) {
        paintLayoutObjects(painter, slide, objects, elapsedMs, target);
    } else {
        switch (slide.kind) {
        case SlideKind::text:
            paintTextFallback(painter, target, slide, theme);
            break;
        case SlideKind::scripture:
            paintScriptureFallback(painter, target, slide, theme);
            break;
        case SlideKind::image:
        case SlideKind::video:
            // Outputs leave the media itself out of this picture; the card is for previews.
            if (preview)
                paintMediaFallback(painter, target, slide);
            break;
        default:
            break;
        }
    }
    // Painted last so that no theme object covers it, and outside the build animation, so it
    // stands still while the objects move in.
    paintSongFooter(painter, target, slide);
}

// Picks the objects in order of precedence: a layout chosen for this slide, then the theme's plain
// objects. The latter are used just when the theme has no custom layouts and the slide isn't a
// comparison; in other cases the empty list sends paintSlide to its fallback.
QList<ThemeObject> SlideRenderer::layoutObjects(const Theme &theme, const Slide &slide)
{
    if (slide.kind != SlideKind::text && slide.kind != SlideKind::scripture)
        return {};
    if (const std::optional<ThemeLayout> layout = pickThemeLayout(theme, slide))
        return layout->objects;
    if (!theme.hasCustomLayouts() && !isCompareSlide(slide))
        return theme.objects;
    return {};
}

void SlideRenderer::paintLayoutObjects(QPainter &painter, const Slide &slide,
                                       const QList<ThemeObject> &objects, qint64 elapsedMs,
                                       const QRectF &target)
{
    // Tells whether the translation has a text object of its own; if so, "{{reference}}" leaves it
    // out and it isn't shown twice. The closing braces are part of the match, so
    // "{{translation:1}}" doesn't count.
    const bool separateTranslation
            = std::any_of(objects.begin(), objects.end(), [](const ThemeObject &object) {
                  return object.kind == ThemeObjectKind::text
                         && object.text.contains("{{translation}}"_L1);
              });
    QList<ThemeObject> sorted = objects;
    // Higher zIndex paints later, so on top. The sort has to be stable: objects of equal zIndex
    // keep the theme's order, and overlaps don't swap.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ThemeObject &a, const ThemeObject &b) {
        return a.zIndex < b.zIndex;
    });
    // Built from the unsorted list, so that the primary field is chosen from the theme's order and
    // not from the stacking order.
    const SlideRenderContext context = makeRenderContext(slide, objects);
    for (const ThemeObject &object : std::as_const(sorted))
        paintObject(painter, object, target, &slide, elapsedMs, separateTranslation, &context);
}

void SlideRenderer::paintObject(QPainter &painter, const ThemeObject &object, const QRectF &target,
                                const Slide *slide, qint64 elapsedMs, bool separateTranslation,
                                const SlideRenderContext *context)
{
    if (!object.visible)
        return;
    // Declared outside the branch because `context` may point to it until the object is painted.
    // Used when an object is painted alone, and then the primary field is judged from that one
    // object.
    SlideRenderContext own;
    if (slide && !context) {
        own = makeRenderContext(*slide, {object});
        context = &own;
    }
    // Object rectangles are fractions of the target: x = 0.1 on a target 1920 wide starts at 192.
    const QRectF rect(target.x() + target.width() * object.rect.x(),
                      target.y() + target.height() * object.rect.y(),
                      target.width() * object.rect.width(), target.height() * object.rect.height());
    // The animation wraps the painting of the object, so the object's own rotation and opacity add
    // to it. The restore below must run exactly when this returned true.
    const bool saved = applyBuild(painter, object, rect, elapsedMs);
    switch (object.kind) {
    case ThemeObjectKind::text: {
        // Without a slide the placeholders are shown as they are written in the theme.
        const QString text = slide && context ? resolvePlaceholders(object.text, *slide,
                                                                    separateTranslation, *context)
                                              : object.text;
        paintTextObject(painter, rect, text, object);
        break;
    }
    case ThemeObjectKind::shape:
        paintSlideShape(painter, object, rect, target);
        break;
    case ThemeObjectKind::image:
        paintImage(painter, object, rect, slide, context);
        break;
    default:
        break;
    }
    if (saved)
        painter.restore();
}

void SlideRenderer::paintTextObject(QPainter &painter, const QRectF &box, const QString &text,
                                    const ThemeObject &object)
{
    // The line transform and the capitals change how wide the text runs, so both come before
    // fitting, wrapping and the cache key.
    QString t = applyLineTransform(object.lineTransform, text, object.lineReplacement);
    if (object.allCaps)
        t = upperCaseLabel(t);
    if (t.trimmed().isEmpty())
        return;
    // Judged by the object's template, not by the resolved text. The open-ended prefixes also
    // catch numbered tokens such as "{{verse:2}}".
    const bool lyricsBox
            = object.kind == ThemeObjectKind::text
              && (object.text.contains("{{lyrics"_L1) || object.text.contains("{{verse"_L1)
                  || object.text.contains("{{scripture"_L1));
    TextScaling scaling;
    // The object's own scaling wins. Without one, a box for lyrics or scripture may shrink its
    // text to fit, while other text keeps its set size even if it overflows.
    if (object.scaling)
        scaling = *object.scaling;
    else if (lyricsBox)
        scaling = TextScaling{TextScalingMode::down, 18, 400};
    else
        scaling.mode = TextScalingMode::none;
    const double size = scaling.mode != TextScalingMode::none ? fittedFontSize(
                                textFitRequest(object, t), object.fontSize, box.size(), scaling)
                                                              : object.fontSize;
    QFont font = makeObjectFont(object.fontFamily, size, object.bold, object.italic,
                                object.letterSpacing);
    font.setUnderline(object.underline);
    font.setStrikeOut(object.strikethrough);
    // The extra space between lines shrinks with the font: line spacing 20 at size 80 fitted down
    // to 40 gives (20 - 8) * 40 / 80 = 6. A spacing below 8 gives a negative gap and pulls the
    // lines together. A font size of 0 or less skips the division.
    const double gap = object.fontSize > 0 ? (object.lineSpacing - 8) * size / object.fontSize
                                           : object.lineSpacing - 8;
    const int flags = textAlignmentFlags(object.alignment, object.vAlign);

    // Zero passes means no shadow. A larger radius repeats the drawing in the same place, which
    // makes soft edges and translucent colours denser rather than wider: radius 0 gives 1 pass, 6
    // gives 3, and 16 or more gives 8.
    const int passes = object.shadowColor.alpha() > 0
                               ? (object.shadowRadius <= 0
                                          ? 1
                                          : std::clamp(int(object.shadowRadius * 0.5), 1, 8))
                               : 0;
    const QRectF shadowBox = box.translated(object.shadowDx, object.shadowDy);

    // The glyph outlines of the wrapped lines, for the outline pass.
    auto outlinePath = [&] {
        // Wrapping, gap and alignment have to agree with drawTextLines, or the outline would drift
        // away from the filled letters.
        const QFontMetricsF metrics(font);
        const QStringList lines = wrapTextLines(metrics, t, box.width());
        const double lineHeight = metrics.height();
        // The gap is counted after the last line too: two lines of 50 with a gap of 10 make 120,
        // so in a box 300 high the centred block starts 90 below the top.
        const double block = lines.size() * (lineHeight + gap);
        double top = box.top();
        if (object.vAlign == VerticalAlignment::bottom)
            top = box.bottom() - block;
        else if (object.vAlign != VerticalAlignment::top)
            top = box.top() + (box.height() - block) / 2;
        QPainterPath path;
        for (const QString &line : lines) {
            const double advance = metrics.horizontalAdvance(line);
            double left = box.left();
            if (object.alignment == TextAlignment::trailing)
                left = box.right() - advance;
            else if (object.alignment != TextAlignment::leading)
                left = box.left() + (box.width() - advance) / 2;
            // addText places text by its baseline, hence the ascent added to the top of the line.
            path.addText(QPointF(left, top + metrics.ascent()), font, line);
            top += lineHeight + gap;
        }
        return path;
    };
    // Shared by the two lambdas below: if the bounds are asked for first, the drawing reuses the
    // path and the text isn't wrapped and outlined twice.
    std::optional<QPainterPath> outline;
    // Order matters: the shadow lies at the bottom, then the stroke, and the filled letters go
    // last to cover the inner half of the stroke and keep their shape.
    auto draw = [&](QPainter &p) {
        p.setFont(font);
        if (passes > 0) {
            p.setPen(object.shadowColor);
            for (int i = 0; i < passes; ++i)
                drawTextLines(p, shadowBox, t, flags, gap);
        }
        if (object.strokeWidth > 0) {
            if (!outline)
                outline = outlinePath();
            strokeContours(p, *outline,
                           QPen(object.strokeColor, object.strokeWidth, Qt::SolidLine,
                                Qt::SquareCap, Qt::BevelJoin));
        }
        p.setPen(object.color);
        drawTextLines(p, box, t, flags, gap);
    };
    auto bounds = [&] {
        QRectF area = box;
        if (passes > 0)
            area |= shadowBox;
        if (object.strokeWidth > 0) {
            outline = outlinePath();
            // The pen reaches half its width from the path, and about 0.71 of it at the corner of
            // a square cap, so a full width on each side is enough.
            const double margin = object.strokeWidth;
            area |= outline->boundingRect().adjusted(-margin, -margin, margin, margin);
        }
        return area;
    };
    // Identifies the drawn text in the cache, so whatever changes the result of `draw` has to be
    // in here; a new text property that isn't would show stale pictures. The box enters by size,
    // its position being passed separately, and the shadow by passes: radii 6 and 7 both give 3
    // and share a layer.
    const QString key = QStringList{t,
                                    font.toString(),
                                    QString::number(object.color.rgba()),
                                    QString::number(flags),
                                    QString::number(gap, 'g', 10),
                                    QString::number(box.width(), 'g', 10),
                                    QString::number(box.height(), 'g', 10),
                                    QString::number(passes),
                                    QString::number(object.shadowColor.rgba()),
                                    QString::number(object.shadowDx, 'g', 10),
                                    QString::number(object.shadowDy, 'g', 10),
                                    QString::number(object.strokeColor.rgba()),
                                    QString::number(object.strokeWidth, 'g', 10)}
                                .join(u'|');

    painter.save();
    // Applied to the painter outside the cached drawing, which is why rotation and opacity are
    // missing from the key.
    applyRotationAndOpacity(painter, box, object);
    paintThroughTextLayer(painter, key, box.topLeft(), bounds, draw);
    painter.restore();
}

// Gathers what the placeholders need once per slide. Kinds other than text and scripture get an
// empty context; scripture has no structured fields, and its verses take the place of the lines.
SlideRenderContext SlideRenderer::makeRenderContext(const Slide &slide,
                                                    const QList<ThemeObject> &objects)
{
    SlideRenderContext context;
    if (slide.kind == SlideKind::text) {
        context.fields = syncedFields(slide);
        context.primaryField = primaryTextField(textObjectTexts(objects), context.fields);
        context.slideText = slide.lines.join(u'\n');
        context.imagePath = slide.fields.value(u"image"_s).trimmed();
    } else if (slide.kind == SlideKind::scripture) {
        context.primaryField = primaryTextField(textObjectTexts(objects), std::nullopt);
        context.slideText = slide.verses.join(u'\n');
    }
    return context;
}

QString SlideRenderer::resolvePlaceholders(const QString &text, const Slide &slide,
                                           bool separateTranslation,
                                           const SlideRenderContext &context)
{
    // Structured fields come first: the cleanup at the end would otherwise delete their tokens
    // before they are filled.
    QString s = resolveStructuredFields(text, context.fields, context.primaryField,
                                        context.slideText);
    // No-break spaces keep a bullet on the same line as its first word when the text wraps. Done
    // before the early return, so it also reaches text without placeholders.
    if (s.contains(u'\u2022'))
        s.replace(u"\u2022  "_s, u"\u2022\u00a0\u00a0"_s);
    if (!s.contains("{{"_L1))
        return s;
    const QString verses = slide.verses.join(u'\n');
    // On scripture slides "{{lyrics}}" shows the verses, so a theme made for songs still works.
    const QString lyrics = slide.kind == SlideKind::scripture ? verses : slide.lines.join(u'\n');
    s.replace("{{lyrics}}"_L1, lyrics);
    s.replace("{{verse}}"_L1, verses);
    s.replace("{{scripture}}"_L1, verses);
    s.replace("{{reference}}"_L1, separateTranslation ? slide.reference : referenceLine(slide));
    s.replace("{{translation}}"_L1, slide.translation);
    s.replace("{{section}}"_L1, upperCaseLabel(shownSectionLabel(slide.sectionLabel)));
    if (s.contains("{{verse:"_L1) || s.contains("{{translation:"_L1)
        || s.contains("{{reference:"_L1)) {
        // The translations shown side by side are joined by a middle dot: "A · B" gives "A" for
        // "{{translation:1}}" and "B" for "{{translation:2}}". A number beyond the list becomes
        // empty text, and the reference is the same for all numbers.
        const QStringList names = slide.translation.split(u" \u00b7 "_s, Qt::SkipEmptyParts);
        for (int n = 1; n <= 8; ++n) {
            s.replace(u"{{verse:%1}}"_s.arg(n), slide.verses.value(n - 1));
            s.replace(u"{{reference:%1}}"_s.arg(n), slide.reference);
            s.replace(u"{{translation:%1}}"_s.arg(n), names.value(n - 1).trimmed());
        }
    }
    // Has to run last: it removes tokens nothing above has filled, such as an unknown name or
    // "{{verse:9}}", so that they don't appear on the slide.
    static const QRegularExpression leftovers(u"\\{\\{[a-zA-Z0-9_:]+\\}\\}"_s);
    s.remove(leftovers);
    return s;
}

// Fills the stat and field tokens and leaves other tokens in place for resolvePlaceholders. A
// known field without a value becomes empty, except the primary one, which takes the slide's plain
// text.
QString SlideRenderer::resolveStructuredFields(const QString &text,
                                               const std::optional<QMap<QString, QString>> &fields,
                                               const QString &primary, const QString &slideText)
{
    if (!text.contains("{{"_L1))
        return text;
    QString s = text;
    if (s.contains("{{stat"_L1)) {
        QString source = fields ? fields->value(u"points"_s).trimmed() : QString();
        if (source.isEmpty() && primary == "points"_L1)
            source = slideText;
        const QStringList lines = splitNonEmptyLines(source);
        // Three slots are filled so that the row stays balanced: one line goes in the middle, two
        // go to the outer slots, and from three on the first three are used.
        QStringList slotLines(3);
        if (lines.size() == 1) {
            slotLines[1] = lines.at(0);
        } else if (lines.size() == 2) {
            slotLines[0] = lines.at(0);
            slotLines[2] = lines.at(1);
        } else if (lines.size() >= 3) {
            slotLines = lines.mid(0, 3);
        }
        for (int i = 0; i < 3; ++i) {
            // An empty slot yields an empty pair, which still clears its two tokens from the text.
            const QPair<QString, QString> stat = slotLines.at(i).isEmpty()
                                                         ? QPair<QString, QString>()
                                                         : splitStatLine(slotLines.at(i));
            s.replace(u"{{stat%1}}"_s.arg(i + 1), stat.first);
            s.replace(u"{{stat%1-label}}"_s.arg(i + 1), stat.second);
        }
    }
    for (const QString &name : structuredFieldNames()) {
        const QString token = "{{"_L1 + name + "}}"_L1;
        if (!s.contains(token))
            continue;
        QString value = fields ? fields->value(name).trimmed() : QString();
        // Tested before the bullet branch, so plain text standing in for "points" keeps its lines
        // without bullets; points from the field itself get one per non-empty line.
        if (value.isEmpty() && name == primary) {
            value = slideText;
        } else if (name == "points"_L1) {
            QStringList points;
            for (const QString &line : splitNonEmptyLines(value))
                points.append(u"\u2022  "_s + line);
            value = points.join(u'\n');
        }
        s.replace(token, value);
    }
    return s;
}

} // namespace qiv
