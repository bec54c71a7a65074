#include "model/presentationtemplates.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

constexpr double letterSpacingUnit = 0.0055;

QColor withAlpha(const QColor &color, int alpha)
{
    QColor out = color;
    out.setAlpha(alpha);
    return out;
}

// One text box of a template table; the colour defaults to the style's text colour.
struct TextRow
{
    const char *part = "";
    QString text;
    QRectF rect;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool caps = false;
    double track = 0;
    double line = 1.15;
    std::optional<QColor> color = std::nullopt;
    TextAlignment align = TextAlignment::center;
    VerticalAlignment vAlign = VerticalAlignment::middle;
    TextScalingMode scale = TextScalingMode::down;
    double minSize = 24;
    double maxSize = 400;
};

ThemeObject textBox(const TemplateContext &context, const TextRow &row)
{
    TemplateTextStyle style;
    style.size = row.size;
    style.bold = row.bold;
    style.italic = row.italic;
    style.allCaps = row.caps;
    style.tracking = row.track;
    style.lineHeight = row.line;
    style.color = row.color;
    style.alignment = row.align;
    style.vAlign = row.vAlign;
    style.scalingMode = row.scale;
    style.minFontSize = row.minSize;
    style.maxFontSize = row.maxSize;
    return makeTemplateTextObject(context, QLatin1String(row.part), row.text, row.rect, style);
}

QList<ThemeObject> templateObjects(const TemplateContext &c)
{
    using A = TextAlignment;
    using V = VerticalAlignment;
    using S = TextScalingMode;
    const QColor text = c.style.textColor;
    const QColor accent = c.style.accentColor;
    const QString &slug = c.slug;

    if (slug == "title"_L1) {
        return {textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.08, 0.22, 0.84, 0.34},
                            .size = 132,
                            .bold = true,
                            .align = A::center,
                            .vAlign = V::bottom}),
                makeAccentRule(c, {0.46, 0.6, 0.08, 0.007}, u"rule"_s),
                textBox(c, {.part = "subtitle",
                            .text = u"{{subtitle}}"_s,
                            .rect = {0.1, 0.65, 0.8, 0.16},
                            .size = 54,
                            .color = withAlpha(text, 199),
                            .align = A::center,
                            .vAlign = V::top})};
    }
    if (slug == "points"_L1) {
        return {textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.08, 0.07, 0.84, 0.17},
                            .size = 88,
                            .bold = true,
                            .align = A::leading,
                            .vAlign = V::bottom}),
                makeAccentRule(c, {0.08, 0.265, 0.07, 0.007}, u"rule"_s),
                textBox(c, {.part = "points",
                            .text = u"{{points}}"_s,
                            .rect = {0.08, 0.31, 0.84, 0.62},
                            .size = 66,
                            .line = 1.45,
                            .align = A::leading,
                            .vAlign = V::top})};
    }
    if (slug == "quote"_L1) {
        return {textBox(c, {.part = "mark",
                            .text = QString(QChar(0x201C)),
                            .rect = {0.4, 0.09, 0.2, 0.28},
                            .size = 220,
                            .bold = true,
                            .color = withAlpha(accent, 230),
                            .align = A::center,
                            .vAlign = V::bottom,
                            .scale = S::none,
                            .minSize = 18}),
                textBox(c, {.part = "quote",
                            .text = u"{{quote}}"_s,
                            .rect = {0.1, 0.3, 0.8, 0.42},
                            .size = 76,
                            .italic = true,
                            .line = 1.25,
                            .align = A::center,
                            .vAlign = V::middle,
                            .scale = S::upOrDown,
                            .minSize = 36,
                            .maxSize = 92}),
                textBox(c, {.part = "attribution",
                            .text = u"{{attribution}}"_s,
                            .rect = {0.1, 0.76, 0.8, 0.08},
                            .size = 40,
                            .caps = true,
                            .track = 4,
                            .color = accent,
                            .align = A::center,
                            .vAlign = V::top})};
    }
    if (slug == "image-left"_L1) {
        return {makeTemplatePicture(c, {0, 0, 0.46, 1}),
                textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.52, 0.1, 0.42, 0.32},
                            .size = 80,
                            .bold = true,
                            .align = A::leading,
                            .vAlign = V::bottom}),
                makeAccentRule(c, {0.52, 0.455, 0.07, 0.007}, u"rule"_s),
                textBox(c, {.part = "body",
                            .text = u"{{body}}"_s,
                            .rect = {0.52, 0.5, 0.42, 0.4},
                            .size = 46,
                            .line = 1.35,
                            .color = withAlpha(text, 224),
                            .align = A::leading,
                            .vAlign = V::top})};
    }
    if (slug == "image-full"_L1) {
        return {makeTemplatePicture(c, {0, 0, 1, 1}),
                makeBackdropShape(c, {0, 0.8, 1, 0.2}, u"band"_s, u"Caption Band"_s, 0.72),
                textBox(c, {.part = "caption",
                            .text = u"{{caption}}"_s,
                            .rect = {0.08, 0.8, 0.84, 0.2},
                            .size = 54,
                            .align = A::center,
                            .vAlign = V::middle})};
    }
    if (slug == "announcement"_L1) {
        return {makeTemplatePicture(c, {0.56, 0, 0.44, 1}),
                textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.08, 0.1, 0.44, 0.4},
                            .size = 96,
                            .bold = true,
                            .line = 1.05,
                            .align = A::leading,
                            .vAlign = V::bottom}),
                makeAccentRule(c, {0.08, 0.535, 0.07, 0.007}, u"rule"_s),
                textBox(c, {.part = "when",
                            .text = u"{{when}}"_s,
                            .rect = {0.08, 0.575, 0.44, 0.07},
                            .size = 36,
                            .bold = true,
                            .caps = true,
                            .track = 3,
                            .color = accent,
                            .align = A::leading,
                            .vAlign = V::middle}),
                textBox(c, {.part = "body",
                            .text = u"{{body}}"_s,
                            .rect = {0.08, 0.66, 0.42, 0.26},
                            .size = 44,
                            .line = 1.35,
                            .color = withAlpha(text, 224),
                            .align = A::leading,
                            .vAlign = V::top})};
    }
    if (slug == "section"_L1) {
        return {textBox(c, {.part = "eyebrow",
                            .text = u"{{subtitle}}"_s,
                            .rect = {0.08, 0.25, 0.84, 0.1},
                            .size = 46,
                            .bold = true,
                            .caps = true,
                            .track = 6,
                            .color = accent,
                            .align = A::leading,
                            .vAlign = V::bottom}),
                makeAccentRule(c, {0.08, 0.375, 0.12, 0.01}, u"rule"_s),
                textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.08, 0.41, 0.84, 0.4},
                            .size = 150,
                            .bold = true,
                            .line = 1.0,
                            .align = A::leading,
                            .vAlign = V::top})};
    }
    if (slug == "statement"_L1) {
        return {makeAccentRule(c, {0.46, 0.16, 0.08, 0.007}, u"rule-top"_s),
                textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.1, 0.22, 0.8, 0.56},
                            .size = 120,
                            .bold = true,
                            .line = 1.1,
                            .align = A::center,
                            .vAlign = V::middle,
                            .scale = S::upOrDown,
                            .minSize = 56,
                            .maxSize = 140}),
                makeAccentRule(c, {0.46, 0.827, 0.08, 0.007}, u"rule-bottom"_s)};
    }
    if (slug == "welcome"_L1) {
        return {makeTemplatePicture(c, {0, 0, 1, 1}),
                makeBackdropShape(c, {0, 0, 1, 1}, u"scrim"_s, u"Wash"_s, 0.55),
                textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.08, 0.2, 0.84, 0.38},
                            .size = 160,
                            .bold = true,
                            .line = 1.0,
                            .align = A::center,
                            .vAlign = V::bottom}),
                makeAccentRule(c, {0.46, 0.62, 0.08, 0.008}, u"rule"_s),
                textBox(c, {.part = "subtitle",
                            .text = u"{{subtitle}}"_s,
                            .rect = {0.1, 0.66, 0.8, 0.16},
                            .size = 56,
                            .color = withAlpha(text, 224),
                            .align = A::center,
                            .vAlign = V::top})};
    }
    if (slug == "giving"_L1) {
        return {textBox(c, {.part = "title",
                            .text = u"{{title}}"_s,
                            .rect = {0.08, 0.07, 0.84, 0.17},
                            .size = 96,
                            .bold = true,
                            .align = A::center,
                            .vAlign = V::bottom}),
                makeAccentRule(c, {0.46, 0.265, 0.08, 0.007}, u"rule"_s),
                makeTemplateShapeObject(c, u"panel"_s, u"Panel"_s, {0.14, 0.32, 0.72, 0.46},
                                        withOpacity(accent, 0.14)),
                textBox(c, {.part = "points",
                            .text = u"{{points}}"_s,
                            .rect = {0.18, 0.35, 0.64, 0.4},
                            .size = 58,
                            .line = 1.45,
                            .align = A::leading,
                            .vAlign = V::middle}),
                textBox(c, {.part = "caption",
                            .text = u"{{caption}}"_s,
                            .rect = {0.08, 0.82, 0.84, 0.09},
                            .size = 40,
                            .bold = true,
                            .caps = true,
                            .track = 3,
                            .color = accent,
                            .align = A::center,
                            .vAlign = V::middle})};
    }
    if (slug == "stats"_L1) {
        QList<ThemeObject> objects{textBox(c, {.part = "title",
                                               .text = u"{{title}}"_s,
                                               .rect = {0.08, 0.08, 0.84, 0.17},
                                               .size = 88,
                                               .bold = true,
                                               .align = A::center,
                                               .vAlign = V::bottom}),
                                   makeAccentRule(c, {0.46, 0.285, 0.08, 0.007}, u"rule"_s)};
        for (int n = 1; n <= 3; ++n) {
            const double x = 0.06 + 0.3 * (n - 1);
            const QByteArray value = QStringLiteral("stat%1").arg(n).toLatin1();
            const QByteArray label = QStringLiteral("stat%1-label").arg(n).toLatin1();
            objects.append(textBox(c, {.part = value.constData(),
                                       .text = statPlaceholder(n),
                                       .rect = {x, 0.4, 0.28, 0.28},
                                       .size = 170,
                                       .bold = true,
                                       .line = 1.0,
                                       .color = accent,
                                       .align = A::center,
                                       .vAlign = V::bottom}));
            objects.append(textBox(c, {.part = label.constData(),
                                       .text = statLabelPlaceholder(n),
                                       .rect = {x, 0.71, 0.28, 0.18},
                                       .size = 44,
                                       .caps = true,
                                       .track = 2,
                                       .line = 1.2,
                                       .color = withAlpha(text, 217),
                                       .align = A::center,
                                       .vAlign = V::top}));
        }
        return objects;
    }
    return {};
}

QList<ThemeObject> styleSourceObjects(const Theme &theme)
{
    for (const ThemeLayout &layout : theme.slides) {
        if (!isLowerThirdLayout(layout)
            && layout.name.compare("lyrics"_L1, Qt::CaseInsensitive) == 0)
            return layout.objects;
    }
    for (const ThemeLayout &layout : theme.slides) {
        if (isLowerThirdLayout(layout))
            continue;
        for (const ThemeObject &object : layout.objects) {
            if (object.kind == ThemeObjectKind::text && object.text.contains("{{lyrics}}"_L1))
                return layout.objects;
        }
    }
    return theme.objects;
}

const ThemeObject *firstTextWith(const QList<ThemeObject> &objects, QLatin1String placeholder)
{
    for (const ThemeObject &object : objects) {
        if (object.kind == ThemeObjectKind::text && object.text.contains(placeholder))
            return &object;
    }
    return nullptr;
}

// A shape or picture of a template: an object without text.
ThemeObject templateFrame(const TemplateContext &context, const QString &part, const QString &label,
                          ThemeObjectKind kind, const QRectF &rect, int zIndex)
{
    ThemeObject object;
    object.id = templateObjectId(context, part);
    object.label = label;
    object.kind = kind;
    object.text.clear();
    object.rect = rect;
    object.zIndex = zIndex;
    object.fontSize = 96;
    object.lineSpacing = 96 * 0.2;
    return object;
}

QString normalisedSlugText(const QString &text)
{
    QString out = text.trimmed().toLower();
    out.replace(u'_', u'-');
    out.replace(u' ', u'-');
    return out;
}

} // namespace

QStringList presentationTemplateKinds()
{
    return {u"title"_s,      u"points"_s,       u"quote"_s,   u"image-left"_s,
            u"image-full"_s, u"announcement"_s, u"section"_s, u"statement"_s,
            u"welcome"_s,    u"giving"_s,       u"stats"_s};
}

QString quoteTemplateKind()
{
    return u"quote"_s;
}
QString imageLeftTemplateKind()
{
    return u"image-left"_s;
}
QString imageFullTemplateKind()
{
    return u"image-full"_s;
}
QString announcementTemplateKind()
{
    return u"announcement"_s;
}
QString sectionTemplateKind()
{
    return u"section"_s;
}
QString statementTemplateKind()
{
    return u"statement"_s;
}
QString welcomeTemplateKind()
{
    return u"welcome"_s;
}
QString givingTemplateKind()
{
    return u"giving"_s;
}
QString statsTemplateKind()
{
    return u"stats"_s;
}

QString toSlug(const QString &text)
{
    return normalisedSlugText(text);
}

QString displayNameFromSlug(const QString &text)
{
    QStringList pieces = normalisedSlugText(text).split(u'-', Qt::SkipEmptyParts);
    for (QString &piece : pieces)
        piece[0] = piece.at(0).toUpper();
    return pieces.join(u' ');
}

QString statPlaceholder(int n)
{
    return QStringLiteral("{{stat%1}}").arg(n);
}

QString statLabelPlaceholder(int n)
{
    return QStringLiteral("{{stat%1-label}}").arg(n);
}

QColor withOpacity(const QColor &color, double opacity)
{
    QColor out = color;
    out.setAlpha(int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)));
    return out;
}

QString templateObjectId(const TemplateContext &context, const QString &part)
{
    return QStringLiteral("%1-%2-%3").arg(context.slug, part, context.variant);
}

ThemeObject makeTemplateTextObject(const TemplateContext &context, const QString &part,
                                   const QString &text, const QRectF &rect,
                                   const TemplateTextStyle &textStyle)
{
    ThemeObject object;
    object.id = templateObjectId(context, part);
    object.label = part.isEmpty() ? part : part.at(0).toUpper() + part.mid(1);
    object.kind = ThemeObjectKind::text;
    object.text = text;
    object.rect = rect;
    object.fontFamily = context.style.fontFamily;
    object.fontSize = textStyle.size;
    object.color = textStyle.color.value_or(context.style.textColor);
    object.bold = textStyle.bold;
    object.italic = textStyle.italic;
    object.allCaps = textStyle.allCaps;
    object.letterSpacing = std::abs(textStyle.tracking) <= 1e-12
                                   ? 0
                                   : textStyle.tracking / (textStyle.size * letterSpacingUnit);
    object.lineSpacing = (textStyle.lineHeight - 1) * textStyle.size;
    object.alignment = textStyle.alignment;
    object.vAlign = textStyle.vAlign;
    object.scaling
            = TextScaling{textStyle.scalingMode, textStyle.minFontSize, textStyle.maxFontSize};
    object.shadowColor = context.style.shadowColor;
    object.shadowRadius = context.style.shadowRadius;
    object.shadowDx = context.style.shadowDx;
    object.shadowDy = context.style.shadowDy;
    object.zIndex = 2;
    return object;
}

ThemeObject makeTemplateShapeObject(const TemplateContext &context, const QString &part,
                                    const QString &label, const QRectF &rect, const QColor &fill)
{
    ThemeObject object = templateFrame(context, part, label, ThemeObjectKind::shape, rect, 1);
    object.shapePath = u"rect"_s;
    object.fillColor = fill;
    return object;
}

ThemeObject makeAccentRule(const TemplateContext &context, const QRectF &rect, const QString &part)
{
    return makeTemplateShapeObject(context, part, u"Accent"_s, rect, context.style.accentColor);
}

ThemeObject makeBackdropShape(const TemplateContext &context, const QRectF &rect,
                              const QString &part, const QString &label, double opacity)
{
    return makeTemplateShapeObject(context, part, label, rect,
                                   withOpacity(context.style.backgroundColor, opacity));
}

ThemeObject makeTemplatePicture(const TemplateContext &context, const QRectF &rect)
{
    ThemeObject object
            = templateFrame(context, u"image"_s, u"Picture"_s, ThemeObjectKind::image, rect, 0);
    object.imagePath = u"{{image}}"_s;
    return object;
}

std::optional<ThemeLayout> presentationTemplateLayout(const QString &kind,
                                                      const TemplateStyle &style,
                                                      const QString &variant)
{
    const QString slug = toSlug(kind);
    if (!presentationTemplateKinds().contains(slug))
        return std::nullopt;
    const TemplateContext context{slug, style, variant};
    ThemeLayout layout;
    layout.id = templateLayoutIdPrefix + slug + u'-' + variant;
    layout.name = displayNameFromSlug(slug);
    layout.objects = templateObjects(context);
    return layout;
}

TemplateStyle templateStyleFromTheme(const Theme &theme)
{
    TemplateStyle style;
    const QList<ThemeObject> source = styleSourceObjects(theme);
    const ThemeObject *lyrics = firstTextWith(source, "{{lyrics}}"_L1);
    const ThemeObject *section = firstTextWith(source, "{{section}}"_L1);
    if (lyrics) {
        style.fontFamily = lyrics->fontFamily;
        style.textColor = lyrics->color;
        if (lyrics->shadowColor.alpha() > 0) {
            style.shadowColor = lyrics->shadowColor;
            style.shadowRadius = lyrics->shadowRadius;
            style.shadowDx = lyrics->shadowDx;
            style.shadowDy = lyrics->shadowDy;
        }
    } else {
        style.textColor = theme.textColor;
    }
    style.accentColor = section ? section->color : theme.sectionLabelColor;
    switch (theme.backgroundMode) {
    case BackgroundMode::solid:
        style.backgroundColor = theme.background;
        break;
    case BackgroundMode::gradient:
        style.backgroundColor = theme.gradientEnd;
        break;
    default:
        style.backgroundColor = QColor(0, 0, 0);
        break;
    }
    return style;
}

} // namespace qiv
