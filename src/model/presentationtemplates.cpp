/*
 * Builds ready-made presentation layouts in the look of a theme. templateStyleFromTheme first
 * reduces the theme to a font, colours and a shadow; presentationTemplateLayout then normalises
 * the requested kind, checks it against the known kinds and has templateObjects lay out the boxes.
 * The tables there give positions and sizes, while the make functions add ids, style and stacking:
 * pictures at zIndex 0, shapes at 1, text at 2. Content is left as placeholders in double braces.
 * A new kind must be added both to the list of kinds and to templateObjects.
 */
#include "model/presentationtemplates.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

constexpr double letterSpacingUnit = 0.0055;

// Takes alpha on the 0 to 255 scale, unlike withOpacity, which takes a fraction. The 199 used for
// a subtitle is about 78 percent.
QColor withAlpha(const QColor &color, int alpha)
{
    QColor out = color;
    out.setAlpha(alpha);
    return out;
}

// One text box of a template table.
struct TextRow
{
    // Becomes part of the object's id and, with a capital, its label. The row does not own these
    // characters, so they must live until textBox returns. The tables below fill the fields by
    // position, so their order here fixes the meaning of every value; the three neighbouring bools
    // could be swapped without a compile error.
    const char *part;
    QString text;
    QRectF rect;
    double size;
    bool bold;
    bool italic;
    bool caps;
    double track;
    double line;
    // Without a value the box takes the text colour of the style.
    std::optional<QColor> color;
    TextAlignment align;
    VerticalAlignment vAlign;
    // Rows that end at the vertical alignment get these last three values, so most boxes scale in
    // the down mode between 24 and 400.
    TextScalingMode scale = TextScalingMode::down;
    double minSize = 24;
    double maxSize = 400;
};

// Copies the row into a TemplateTextStyle by field name, so that only the tables here depend on
// the field order. The part is converted to a QString on the way, and the finished object no
// longer refers to the row's characters.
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

// Picks the table for an already normalised slug. Rectangles are x, y, width and height as
// fractions, with 0, 0, 1, 1 covering the whole area. Parts must differ within a table because the
// object ids are built from them.
QList<ThemeObject> templateObjects(const TemplateContext &c)
{
    using A = TextAlignment;
    using V = VerticalAlignment;
    using S = TextScalingMode;
    const QColor text = c.style.textColor;
    const QColor accent = c.style.accentColor;
    // Gives the rows without a colour of their own a short, readable entry.
    const std::nullopt_t plain = std::nullopt;
    const QString &slug = c.slug;

    // The title is aligned to the bottom of its box, which ends at 0.56, and the subtitle to the
    // top of its own, which starts at 0.65. Both texts therefore stay next to the rule at 0.6
    // however short they are. The rule is centred: 0.46 plus half of 0.08 is 0.5.
    if (slug == "title"_L1) {
        return {textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.08, 0.22, 0.84, 0.34},
                            132,
                            true,
                            false,
                            false,
                            0,
                            1.15,
                            plain,
                            A::center,
                            V::bottom}),
                makeAccentRule(c, {0.46, 0.6, 0.08, 0.007}, u"rule"_s),
                textBox(c, {"subtitle",
                            u"{{subtitle}}"_s,
                            {0.1, 0.65, 0.8, 0.16},
                            54,
                            false,
                            false,
                            false,
                            0,
                            1.15,
                            withAlpha(text, 199),
                            A::center,
                            V::top})};
    }
    // The three objects share the left edge 0.08. The title's box ends at 0.24, just above the
    // rule at 0.265, and the points run from 0.31 to 0.93. Their line height of 1.45 becomes an
    // extra spacing of 29.7 at size 66.
    if (slug == "points"_L1) {
        return {textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.08, 0.07, 0.84, 0.17},
                            88,
                            true,
                            false,
                            false,
                            0,
                            1.15,
                            plain,
                            A::leading,
                            V::bottom}),
                makeAccentRule(c, {0.08, 0.265, 0.07, 0.007}, u"rule"_s),
                textBox(c, {"points",
                            u"{{points}}"_s,
                            {0.08, 0.31, 0.84, 0.62},
                            66,
                            false,
                            false,
                            false,
                            0,
                            1.45,
                            plain,
                            A::leading,
                            V::top})};
    }
    // The mark is a literal opening quotation mark, not a placeholder, and uses the none scaling
    // mode. Its box reaches down to 0.37 and so overlaps the quote's box, which starts at 0.3. The
    // quote has limits of 36 and 92 on either side of its size of 76.
    if (slug == "quote"_L1) {
        return {textBox(c, {"mark",
                            QString(QChar(0x201C)),
                            {0.4, 0.09, 0.2, 0.28},
                            220,
                            true,
                            false,
                            false,
                            0,
                            1.15,
                            withAlpha(accent, 230),
                            A::center,
                            V::bottom,
                            S::none,
                            18,
                            400}),
                textBox(c, {"quote",
                            u"{{quote}}"_s,
                            {0.1, 0.3, 0.8, 0.42},
                            76,
                            false,
                            true,
                            false,
                            0,
                            1.25,
                            plain,
                            A::center,
                            V::middle,
                            S::upOrDown,
                            36,
                            92}),
                textBox(c, {"attribution",
                            u"{{attribution}}"_s,
                            {0.1, 0.76, 0.8, 0.08},
                            40,
                            false,
                            false,
                            true,
                            4,
                            1.15,
                            accent,
                            A::center,
                            V::top})};
    }
    // The picture fills the left 0.46 of the width. The text column runs from 0.52 to 0.94, which
    // leaves 0.06 free on both sides; moving the picture's edge means moving all three objects of
    // the column.
    if (slug == "image-left"_L1) {
        return {makeTemplatePicture(c, {0, 0, 0.46, 1}),
                textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.52, 0.1, 0.42, 0.32},
                            80,
                            true,
                            false,
                            false,
                            0,
                            1.15,
                            plain,
                            A::leading,
                            V::bottom}),
                makeAccentRule(c, {0.52, 0.455, 0.07, 0.007}, u"rule"_s),
                textBox(c, {"body",
                            u"{{body}}"_s,
                            {0.52, 0.5, 0.42, 0.4},
                            46,
                            false,
                            false,
                            false,
                            0,
                            1.35,
                            withAlpha(text, 224),
                            A::leading,
                            V::top})};
    }
    // The band and the caption cover the same rectangle, so the caption is centred on the band.
    // The zIndex values keep the picture below the band and the band below the text. Opacity 0.72
    // gives the band an alpha of 184.
    if (slug == "image-full"_L1) {
        return {makeTemplatePicture(c, {0, 0, 1, 1}),
                makeBackdropShape(c, {0, 0.8, 1, 0.2}, u"band"_s, u"Caption Band"_s, 0.72),
                textBox(c, {"caption",
                            u"{{caption}}"_s,
                            {0.08, 0.8, 0.84, 0.2},
                            54,
                            false,
                            false,
                            false,
                            0,
                            1.15,
                            plain,
                            A::center,
                            V::middle})};
    }
    // The mirror image of the left-hand picture layout: the picture starts at 0.56, and the title
    // and time boxes end at 0.52. The time line has its own box from 0.575 to 0.645, so a long
    // body, starting at 0.66, does not move it.
    if (slug == "announcement"_L1) {
        return {makeTemplatePicture(c, {0.56, 0, 0.44, 1}),
                textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.08, 0.1, 0.44, 0.4},
                            96,
                            true,
                            false,
                            false,
                            0,
                            1.05,
                            plain,
                            A::leading,
                            V::bottom}),
                makeAccentRule(c, {0.08, 0.535, 0.07, 0.007}, u"rule"_s),
                textBox(c, {"when",
                            u"{{when}}"_s,
                            {0.08, 0.575, 0.44, 0.07},
                            36,
                            true,
                            false,
                            true,
                            3,
                            1.15,
                            accent,
                            A::leading,
                            V::middle}),
                textBox(c, {"body",
                            u"{{body}}"_s,
                            {0.08, 0.66, 0.42, 0.26},
                            44,
                            false,
                            false,
                            false,
                            0,
                            1.35,
                            withAlpha(text, 224),
                            A::leading,
                            V::top})};
    }
    // Part and placeholder differ here: the small line above the rule is named "eyebrow" in its id
    // but shows the subtitle. The title hangs from the top of its box, so it starts at the same
    // height below the rule whether it has one line or several.
    if (slug == "section"_L1) {
        return {textBox(c, {"eyebrow",
                            u"{{subtitle}}"_s,
                            {0.08, 0.25, 0.84, 0.1},
                            46,
                            true,
                            false,
                            true,
                            6,
                            1.15,
                            accent,
                            A::leading,
                            V::bottom}),
                makeAccentRule(c, {0.08, 0.375, 0.12, 0.01}, u"rule"_s),
                textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.08, 0.41, 0.84, 0.4},
                            150,
                            true,
                            false,
                            false,
                            0,
                            1.0,
                            plain,
                            A::leading,
                            V::top})};
    }
    // The two rules need different parts, since the same one would give both objects the same id.
    // The title's box runs from 0.22 to 0.78, so its middle is at 0.5, with a rule roughly 0.05
    // away above and below.
    if (slug == "statement"_L1) {
        return {makeAccentRule(c, {0.46, 0.16, 0.08, 0.007}, u"rule-top"_s),
                textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.1, 0.22, 0.8, 0.56},
                            120,
                            true,
                            false,
                            false,
                            0,
                            1.1,
                            plain,
                            A::center,
                            V::middle,
                            S::upOrDown,
                            56,
                            140}),
                makeAccentRule(c, {0.46, 0.827, 0.08, 0.007}, u"rule-bottom"_s)};
    }
    // The wash covers the whole picture with the background colour at an alpha of 140. The wash
    // and the rule both have zIndex 1, so only their order in the list tells them apart.
    if (slug == "welcome"_L1) {
        return {makeTemplatePicture(c, {0, 0, 1, 1}),
                makeBackdropShape(c, {0, 0, 1, 1}, u"scrim"_s, u"Wash"_s, 0.55),
                textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.08, 0.2, 0.84, 0.38},
                            160,
                            true,
                            false,
                            false,
                            0,
                            1.0,
                            plain,
                            A::center,
                            V::bottom}),
                makeAccentRule(c, {0.46, 0.62, 0.08, 0.008}, u"rule"_s),
                textBox(c, {"subtitle",
                            u"{{subtitle}}"_s,
                            {0.1, 0.66, 0.8, 0.16},
                            56,
                            false,
                            false,
                            false,
                            0,
                            1.15,
                            withAlpha(text, 224),
                            A::center,
                            V::top})};
    }
    // The points lie inside the panel with a margin of 0.04 at the sides and 0.03 above and below:
    // the panel spans 0.14 to 0.86 across, the points 0.18 to 0.82. Resizing one calls for
    // resizing the other. The panel is a faint accent tint with an alpha of 36.
    if (slug == "giving"_L1) {
        return {textBox(c, {"title",
                            u"{{title}}"_s,
                            {0.08, 0.07, 0.84, 0.17},
                            96,
                            true,
                            false,
                            false,
                            0,
                            1.15,
                            plain,
                            A::center,
                            V::bottom}),
                makeAccentRule(c, {0.46, 0.265, 0.08, 0.007}, u"rule"_s),
                makeTemplateShapeObject(c, u"panel"_s, u"Panel"_s, {0.14, 0.32, 0.72, 0.46},
                                        withOpacity(accent, 0.14)),
                textBox(c, {"points",
                            u"{{points}}"_s,
                            {0.18, 0.35, 0.64, 0.4},
                            58,
                            false,
                            false,
                            false,
                            0,
                            1.45,
                            plain,
                            A::leading,
                            V::middle}),
                textBox(c, {"caption",
                            u"{{caption}}"_s,
                            {0.08, 0.82, 0.84, 0.09},
                            40,
                            true,
                            false,
                            true,
                            3,
                            1.15,
                            accent,
                            A::center,
                            V::middle})};
    }
    if (slug == "stats"_L1) {
        QList<ThemeObject> objects{textBox(c, {"title",
                                               u"{{title}}"_s,
                                               {0.08, 0.08, 0.84, 0.17},
                                               88,
                                               true,
                                               false,
                                               false,
                                               0,
                                               1.15,
                                               plain,
                                               A::center,
                                               V::bottom}),
                                   makeAccentRule(c, {0.46, 0.285, 0.08, 0.007}, u"rule"_s)};
        for (int n = 1; n <= 3; ++n) {
            // The columns start at 0.06, 0.36 and 0.66. Each is 0.28 wide, which leaves gaps of
            // 0.02 and ends the last at 0.94, as far from the right edge as the first is from the
            // left.
            const double x = 0.06 + 0.3 * (n - 1);
            // These named arrays hold the characters that TextRow::part points to, so they must
            // live until textBox has copied them into the id and label. For n = 2 the parts are
            // "stat2" and "stat2-label", matching the names inside the placeholders.
            const QByteArray value = QStringLiteral("stat%1").arg(n).toLatin1();
            const QByteArray label = QStringLiteral("stat%1-label").arg(n).toLatin1();
            objects.append(textBox(c, {value.constData(),
                                       statPlaceholder(n),
                                       {x, 0.4, 0.28, 0.28},
                                       170,
                                       true,
                                       false,
                                       false,
                                       0,
                                       1.0,
                                       accent,
                                       A::center,
                                       V::bottom}));
            objects.append(textBox(c, {label.constData(),
                                       statLabelPlaceholder(n),
                                       {x, 0.71, 0.28, 0.18},
                                       44,
                                       false,
                                       false,
                                       true,
                                       2,
                                       1.2,
                                       withAlpha(text, 217),
                                       A::center,
                                       V::top}));
        }
        return objects;
    }
    // A slug in the list of kinds but without a branch above would give a layout with no objects,
    // not a failure.
    return {};
}

// Finds the objects whose look the templates borrow, best match first. The name is searched in a
// pass of its own, so a layout called "lyrics" wins even when one with a lyrics placeholder comes
// before it. Lower thirds are passed over in both searches, and the theme's own objects are the
// last resort. A layout matched by name need not contain a lyrics text; the caller handles that
// case.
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

// The pointer refers into the given list, so the caller must keep that list alive and unchanged
// while using it. The placeholder may stand among other text; the first match wins, and no match
// gives null.
const ThemeObject *firstTextWith(const QList<ThemeObject> &objects, QLatin1String placeholder)
{
    for (const ThemeObject &object : objects) {
        if (object.kind == ThemeObjectKind::text && object.text.contains(placeholder))
            return &object;
    }
    return nullptr;
}

// " Image_Left " becomes "image-left". Trimming comes first, because outer spaces would otherwise
// turn into dashes. Inner spaces are replaced one for one, so two in a row give two dashes and no
// longer match a known kind.
QString normalisedSlugText(const QString &text)
{
    QString out = text.trimmed().toLower();
    out.replace(u'_', u'-');
    out.replace(u' ', u'-');
    return out;
}

} // namespace

// This list decides what presentationTemplateLayout accepts. Every entry must be spelled like a
// slug tested in templateObjects.
QStringList presentationTemplateKinds()
{
    return {u"title"_s,      u"points"_s,       u"quote"_s,   u"image-left"_s,
            u"image-full"_s, u"announcement"_s, u"section"_s, u"statement"_s,
            u"welcome"_s,    u"giving"_s,       u"stats"_s};
}

// This and the functions that follow, down to statsTemplateKind, give single kinds to callers that
// need one by name. The strings repeat entries of presentationTemplateKinds and must change
// together with them.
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
    // Skipping empty parts guarantees that each piece has a first character to capitalise, even
    // for "a--b" or an empty text. "image_left" becomes "Image Left".
    QStringList pieces = normalisedSlugText(text).split(u'-', Qt::SkipEmptyParts);
    for (QString &piece : pieces)
        piece[0] = piece.at(0).toUpper();
    return pieces.join(u' ');
}

// For n = 2 this gives "{{stat2}}". The closing braces keep it from also matching inside
// "{{stat2-label}}", the label's placeholder.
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
    // Clamping first keeps the alpha within 0 to 255, so 1.4 gives 255. Rounding instead of
    // cutting off makes 0.72 give 184, not 183. The colour's own alpha is replaced, not
    // multiplied.
    out.setAlpha(int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)));
    return out;
}

QString templateObjectId(const TemplateContext &context, const QString &part)
{
    // Slug "quote", part "mark" and variant "x" give "quote-mark-x". All three are filled in by
    // one call, so a percent sign followed by a digit inside one of them is not taken for a place
    // to fill.
    return QStringLiteral("%1-%2-%3").arg(context.slug, part, context.variant);
}

// Combines three sources: the row's measurements, the style of the theme, and fixed values. The
// font family and shadow come from the style alone, so a template cannot override them; the colour
// can be given per box.
ThemeObject makeTemplateTextObject(const TemplateContext &context, const QString &part,
                                   const QString &text, const QRectF &rect,
                                   const TemplateTextStyle &textStyle)
{
    ThemeObject object;
    object.id = templateObjectId(context, part);
    // "when" gets the label "When". The empty case is handled apart because at(0) needs a first
    // character.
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
    // Tracking is turned into a letter spacing relative to the font size: 4 at size 40 gives 4 /
    // 0.22, about 18.2. The same tracking at twice the size gives half the value. A tracking of
    // practically 0 skips the division, so a size of 0 does no harm there.
    object.letterSpacing = std::abs(textStyle.tracking) <= 1e-12
                                   ? 0
                                   : textStyle.tracking / (textStyle.size * letterSpacingUnit);
    // The line height is a multiple of the size, but the object stores only the extra part: 1.15
    // at size 88 gives 13.2, and 1.0 gives 0.
    object.lineSpacing = (textStyle.lineHeight - 1) * textStyle.size;
    object.alignment = textStyle.alignment;
    object.vAlign = textStyle.vAlign;
    object.scaling
            = TextScaling{textStyle.scalingMode, textStyle.minFontSize, textStyle.maxFontSize};
    object.shadowColor = context.style.shadowColor;
    object.shadowRadius = context.style.shadowRadius;
    object.shadowDx = context.style.shadowDx;
    object.shadowDy = context.style.shadowDy;
    // Text lies above the shapes at 1 and the picture at 0; bands and panels depend on this to
    // stay behind their text.
    object.zIndex = 2;
    return object;
}

// Makes a plain rectangle in one fill colour. Accent rules, bands, washes and panels all come from
// here and differ only in rectangle, fill and names, so a change to the zIndex or shape path
// affects them all.
ThemeObject makeTemplateShapeObject(const TemplateContext &context, const QString &part,
                                    const QString &label, const QRectF &rect, const QColor &fill)
{
    ThemeObject object;
    object.id = templateObjectId(context, part);
    object.label = label;
    object.kind = ThemeObjectKind::shape;
    object.text.clear();
    object.shapePath = u"rect"_s;
    object.fillColor = fill;
    object.rect = rect;
    object.zIndex = 1;
    object.fontSize = 96;
    object.lineSpacing = 96 * 0.2;
    return object;
}

ThemeObject makeAccentRule(const TemplateContext &context, const QRectF &rect, const QString &part)
{
    return makeTemplateShapeObject(context, part, u"Accent"_s, rect, context.style.accentColor);
}

// Uses the background colour of the style at the given opacity, so that a picture below shows
// through while the text has the theme's own background colour behind it.
ThemeObject makeBackdropShape(const TemplateContext &context, const QRectF &rect,
                              const QString &part, const QString &label, double opacity)
{
    return makeTemplateShapeObject(context, part, label, rect,
                                   withOpacity(context.style.backgroundColor, opacity));
}

ThemeObject makeTemplatePicture(const TemplateContext &context, const QRectF &rect)
{
    ThemeObject object;
    // The part is fixed, so a layout can hold one picture made here; a second would get the same
    // id.
    object.id = templateObjectId(context, u"image"_s);
    object.label = u"Picture"_s;
    object.kind = ThemeObjectKind::image;
    object.text.clear();
    // The path is a placeholder like those in the text boxes, so the layout itself names no
    // picture.
    object.imagePath = u"{{image}}"_s;
    object.rect = rect;
    object.zIndex = 0;
    object.fontSize = 96;
    object.lineSpacing = 96 * 0.2;
    return object;
}

std::optional<ThemeLayout> presentationTemplateLayout(const QString &kind,
                                                      const TemplateStyle &style,
                                                      const QString &variant)
{
    // Normalising before the check lets callers pass a display name: "Image Left" and "image_left"
    // both find "image-left". From here on only the slug is used, so the layout's id and name do
    // not depend on the caller's spelling.
    const QString slug = toSlug(kind);
    // An unknown kind gives no layout at all, which callers can tell apart from an empty one.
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
    // Kept in a local list because the two pointers below refer to objects inside it.
    const QList<ThemeObject> source = styleSourceObjects(theme);
    const ThemeObject *lyrics = firstTextWith(source, "{{lyrics}}"_L1);
    const ThemeObject *section = firstTextWith(source, "{{section}}"_L1);
    if (lyrics) {
        style.fontFamily = lyrics->fontFamily;
        style.textColor = lyrics->color;
        // A fully transparent shadow colour counts as no shadow, and the style then keeps its own
        // default. The four shadow values are taken together or not at all, so a colour is never
        // paired with another shadow's radius or offset.
        if (lyrics->shadowColor.alpha() > 0) {
            style.shadowColor = lyrics->shadowColor;
            style.shadowRadius = lyrics->shadowRadius;
            style.shadowDx = lyrics->shadowDx;
            style.shadowDy = lyrics->shadowDy;
        }
    } else {
        // Without a lyrics text only the text colour comes from the theme; the font family and
        // shadow keep the defaults of TemplateStyle.
        style.textColor = theme.textColor;
    }
    // Looked up separately from the lyrics: either text may be missing without affecting what is
    // taken from the other.
    style.accentColor = section ? section->color : theme.sectionLabelColor;
    // The style holds a single background colour, so each mode has to be reduced to one. A
    // gradient is represented by its end colour and any mode other than solid or gradient by
    // black. The result shows up in the bands and washes laid over pictures.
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
