/*
 * Builds a program theme from a draft's theme in two steps. themeSpecFromDraft reads the colour
 * texts into a ThemeSpec, and buildTheme turns that into styles, a background and layouts. The
 * order inside buildTheme matters: layouts are seeded and given fonts, template layouts are
 * appended, decoration goes beneath the objects, a wash goes beneath the decoration when a picture
 * is used, and one finished layout is copied to the theme's own objects. Stacking rests on z
 * indexes worked out from the lowest one in each layout.
 */
#include "assistant/drafttheme.h"

#include "model/presentationtemplates.h"
#include "model/slide.h"
#include "render/layoutchoice.h"

#include <algorithm>
#include <cmath>

namespace qiv::askqiv {

namespace {

// Goes through the "#rrggbb" form, which drops alpha; an invalid QColor yields the caller's
// substitute.
RgbF rgbOf(const QColor &colour, RgbF unreadable)
{
    if (!colour.isValid())
        return unreadable;
    return parseHexColour(colour.name(QColor::HexRgb)).value_or(unreadable);
}

QColor opaque(RgbF colour)
{
    return QColor::fromRgbF(float(colour.r), float(colour.g), float(colour.b), 1.0f);
}

int lowestZOf(const QList<ThemeObject> &objects)
{
    // min_element on an empty list returns end(), which must not be dereferenced, so an empty
    // layout counts as lowest z 0.
    if (objects.isEmpty())
        return 0;
    return std::min_element(objects.begin(), objects.end(), [](const ThemeObject &a, const ThemeObject &b) {
               return a.zIndex < b.zIndex;
           })->zIndex;
}

ThemeObject shapeObject(const QString &id, const QString &label, const QString &shapePath)
{
    ThemeObject object;
    object.id = id;
    object.label = label;
    object.kind = ThemeObjectKind::shape;
    object.text.clear();
    object.shapePath = shapePath;
    object.fontSize = 96;
    object.lineSpacing = 19.2;
    return object;
}

} // namespace

QColor colourOrFallback(const QString &text, const QColor &fallback)
{
    const auto colour = parseHexColour(text);
    return colour ? opaque(*colour) : fallback;
}

ThemeSpec themeSpecFromDraft(const DraftTheme &theme)
{
    ThemeSpec spec;
    spec.name = theme.name;
    spec.background = colourOrFallback(theme.background, QColor(0, 0, 0));
    spec.foreground = colourOrFallback(theme.foreground, QColor(255, 255, 255));
    spec.accent = colourOrFallback(theme.accent, QColor(0, 0, 0));
    spec.displayFont = theme.displayFont;
    spec.bodyFont = theme.bodyFont;
    spec.backgroundStyle = theme.backgroundStyle;
    spec.decoration = theme.decoration;
    // The picture query is carried over only for the image style; with other styles it stays unset
    // even if the draft gives one.
    if (theme.backgroundStyle == BackgroundStyle::Image && theme.backgroundImageQuery)
        spec.backgroundImageQuery = theme.backgroundImageQuery;
    return spec;
}

QList<ThemeObject> decorationObjects(Decoration decoration, const QColor &accent, const QColor &foreground,
                                     double strength, const QString &layoutId, int lowestZ)
{
    const QList<DecorationPiece> &pieces = decorationPieces(decoration);
    QList<ThemeObject> objects;
    if (pieces.isEmpty())
        return objects;
    const RgbF accentRgb = rgbOf(accent, RgbF{1, 1, 1});
    const RgbF foregroundRgb = rgbOf(foreground, RgbF{1, 1, 1});
    const RgbF neighbour = accentNeighbour(accentRgb);
    const int n = int(pieces.size());
    for (int i = 0; i < n; ++i) {
        const DecorationPiece &piece = pieces[i];
        RgbF colour = accentRgb;
        if (piece.colourRole == DecorationPiece::ColourRole::AccentNeighbour)
            colour = neighbour;
        else if (piece.colourRole == DecorationPiece::ColourRole::Foreground)
            colour = foregroundRgb;
        // The product can pass 1, and alpha must stay within 0 to 255 for QColor: strength 1.5
        // with opacity 0.8 gives 1.2, which is clamped to 1 and stored as 255.
        const double alpha = std::clamp(strength * piece.opacity, 0.0, 1.0);
        ThemeObject object = shapeObject(QStringLiteral("deco-%1-%2").arg(layoutId).arg(i), piece.label,
                                         piece.shapePath);
        object.fillColor = QColor(int(std::lround(colour.r * 255)), int(std::lround(colour.g * 255)),
                                  int(std::lround(colour.b * 255)), int(std::lround(alpha * 255)));
        // Pieces are laid out on a 1920 by 1080 canvas, while theme rectangles are fractions of
        // the slide: x = 480 becomes 0.25.
        object.rect = QRectF(piece.rect.x() / 1920, piece.rect.y() / 1080, piece.rect.width() / 1920,
                             piece.rect.height() / 1080);
        // Fills the n z values just below the layout, with later pieces above earlier ones. For
        // lowestZ = 0 and three pieces they are -3, -2 and -1.
        object.zIndex = lowestZ - n + i;
        object.rotation = piece.rotation;
        objects.append(object);
    }
    return objects;
}

ThemeLayout pictureWash(const ThemeSpec &spec, ThemeLayout layout)
{
    for (ThemeObject &object : layout.objects) {
        // Bands and washes already in the layout take the background colour but keep their own
        // alpha, so their strength does not change. They are found by label, so renaming those
        // labels elsewhere would leave them in their old colour.
        if (object.kind == ThemeObjectKind::shape
            && (object.label == QLatin1String("Caption Band") || object.label == QLatin1String("Wash"))) {
            QColor fill = spec.background;
            fill.setAlpha(object.fillColor.alpha());
            object.fillColor = fill;
        }
    }
    const int lowest = lowestZOf(layout.objects);
    ThemeObject wash = shapeObject(QStringLiteral("wash-") + layout.id, QStringLiteral("Wash"), QStringLiteral("rect"));
    QColor fill = spec.background;
    // 153 of 255 is 60 percent, so the picture still shows through.
    fill.setAlpha(153);
    wash.fillColor = fill;
    wash.rect = QRectF(0, 0, 1, 1);
    // One below the lowest object. In buildTheme the decoration is already in the layout by then,
    // so the wash covers the picture but not the decoration.
    wash.zIndex = lowest - 1;
    layout.objects.prepend(wash);
    return layout;
}

Theme ThemeSpec::buildTheme(const QString &themeId, const QString &picturePath) const
{
    Theme theme;
    theme.id = themeId;
    theme.name = name;
    theme.background = background;

    theme.textColor = foreground;
    theme.sectionLabelColor = accent;
    theme.lineFontSize = 88;
    theme.sectionLabelFontSize = 44;
    theme.textAlign = TextAlignment::center;
    theme.lineSpacing = 20;

    theme.verseColor = foreground;
    theme.referenceColor = accent;
    QColor translation = foreground;
    translation.setAlphaF(0.72f);
    theme.translationColor = translation;
    theme.verseFontSize = 76;
    theme.referenceFontSize = 52;
    theme.translationFontSize = 26;
    theme.scriptureAlign = TextAlignment::center;

    const RgbF backgroundRgb = rgbOf(background, RgbF{0, 0, 0});
    const RgbF foregroundRgb = rgbOf(foreground, RgbF{1, 1, 1});
    // An invalid accent falls back to the background here, unlike in decorationObjects, where it
    // becomes white.
    const RgbF accentRgb = rgbOf(accent, backgroundRgb);
    const QColor gradientEnd = opaque(mixColour(backgroundRgb, accentRgb, 0.35));
    bool imageMode = false;
    switch (backgroundStyle) {
    case BackgroundStyle::Solid:
        theme.backgroundMode = BackgroundMode::solid;
        break;
    case BackgroundStyle::Gradient:
        theme.backgroundMode = BackgroundMode::gradient;
        theme.gradientEnd = gradientEnd;
        theme.gradientAngle = 45;
        break;
    case BackgroundStyle::Image:
        // With no picture the mode is solid and imageMode stays false, so the template style below
        // gets the background colour instead of black and no wash is added.
        if (picturePath.isEmpty()) {
            theme.backgroundMode = BackgroundMode::solid;
        } else {
            theme.backgroundMode = BackgroundMode::image;
            theme.backgroundImagePath = picturePath;
            theme.backgroundFit = BackgroundFit::fill;
            theme.backgroundDim = 0;
            imageMode = true;
        }
        break;
    }

    theme.ensureSeededLayouts();
    // Layouts with the template prefix are dropped because the template kinds are appended again
    // below in the draft's style. remove_if only moves the kept layouts forward; erase then cuts
    // off the tail.
    theme.slides.erase(std::remove_if(theme.slides.begin(), theme.slides.end(),
                                      [](const ThemeLayout &layout) {
                                          return layout.id.startsWith(templateLayoutIdPrefix);
                                      }),
                       theme.slides.end());
    for (ThemeLayout &layout : theme.slides) {
        for (ThemeObject &object : layout.objects) {
            if (object.kind != ThemeObjectKind::text)
                continue;
            object.fontFamily = bodyFont;
            // Text holding the section placeholder is styled as a label in the accent colour;
            // other text objects change only their font.
            if (object.text.contains(QLatin1String("{{section}}"))) {
                object.fontSize = 44;
                object.bold = true;
                object.allCaps = true;
                object.letterSpacing = 16.528925619834713;
                object.color = accent;
            }
        }
    }

    TemplateStyle style;
    style.fontFamily = bodyFont;
    style.textColor = foreground;
    style.accentColor = accent;
    // Tells the templates which colour lies behind their text: the gradient's end colour, black
    // for a picture, or the plain background.
    if (backgroundStyle == BackgroundStyle::Gradient)
        style.backgroundColor = gradientEnd;
    else if (imageMode)
        style.backgroundColor = QColor(0, 0, 0);
    else
        style.backgroundColor = background;
    for (const QString &kind : presentationTemplateKinds()) {
        std::optional<ThemeLayout> layout = presentationTemplateLayout(kind, style, QStringLiteral("askqiv"));
        if (!layout)
            continue;
        for (ThemeObject &object : layout->objects) {
            // Template layouts are requested with the body font, so the display font has to be set
            // afterwards on the objects with these labels.
            if (object.label == QLatin1String("Title") || object.label == QLatin1String("Quote")
                || object.label == QLatin1String("Mark"))
                object.fontFamily = displayFont;
        }
        theme.slides.append(*layout);
    }

    const double strength = decorationStrength(decoration, backgroundStyle, backgroundRgb, accentRgb, foregroundRgb);
    for (ThemeLayout &layout : theme.slides) {
        // The lowest z is read per layout, since layouts may start at different depths. This must
        // come before the wash, which places itself under whatever is lowest.
        const QList<ThemeObject> pieces =
            decorationObjects(decoration, accent, foreground, strength, layout.id, lowestZOf(layout.objects));
        layout.objects = pieces + layout.objects;
    }
    // Tests the mode that was set, not the draft's style, so an image style without a picture is
    // left out.
    if (theme.backgroundMode == BackgroundMode::image) {
        for (ThemeLayout &layout : theme.slides)
            layout = pictureWash(*this, layout);
    }
    // Done last so that the copied objects include the decoration and the wash. If no layout is
    // chosen, the theme's objects stay as they were.
    if (const std::optional<ThemeLayout> chosen = pickThemeLayout(theme, Slide{}))
        theme.objects = chosen->objects;
    return theme;
}

} // namespace qiv::askqiv
