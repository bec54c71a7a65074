/*
 * Writes a theme as a JSON document and reads it back. A theme has one background, but the
 * document keeps only its colour at the top level and repeats the full background in each slide,
 * so the writer needs a slide to carry a gradient or picture and the reader has to pick one
 * slide's background for the whole theme. The theme's free objects likewise have no key of their
 * own and are taken from the "Lyrics" layout. Reading starts from a default Theme, whose values
 * serve as fallbacks. The writing and reading functions must agree on keys and on what an absent
 * key means.
 */
#include "model/themedocumentjson.h"

#include "model/colortext.h"
#include "model/cuestorejson.h"
#include "model/jsonvalue.h"
#include "model/themeobjectdocumentjson.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

// Marks the layout that supplies the theme's objects and, by preference, its background. It is
// compared with ==, so case counts here, unlike in indexOfLayoutNamed().
const QLatin1String lyricsLayoutName{"Lyrics"};

// Empty ids and colours are left out, while the switch, the numbers and the alignment are written
// even at their defaults.
QJsonObject lowerThirdsToDocumentJson(const ContentLowerThirdSettings &settings)
{
    QJsonObject out{{"enabled"_L1, settings.enabled},
                    {"backgroundOpacity"_L1, settings.backgroundOpacity},
                    {"bottomOffsetFraction"_L1, settings.bottomOffsetFraction}};
    if (!settings.lyricsTemplateID.isEmpty())
        out.insert("lyricsTemplateID"_L1, settings.lyricsTemplateID);
    if (!settings.scriptureTemplateID.isEmpty())
        out.insert("scriptureTemplateID"_L1, settings.scriptureTemplateID);
    if (!settings.accentHex.isEmpty())
        out.insert("accentHex"_L1, settings.accentHex);
    if (!settings.textColorHex.isEmpty())
        out.insert("textColorHex"_L1, settings.textColorHex);
    // Leading is the starting value, so an alignment outside the enumeration is written as
    // "leading", where textAlignmentName() would write "center".
    QString alignment = u"leading"_s;
    if (settings.horizontalAlignment == TextAlignment::center)
        alignment = u"center"_s;
    else if (settings.horizontalAlignment == TextAlignment::trailing)
        alignment = u"trailing"_s;
    out.insert("horizontalAlignment"_L1, alignment);
    return out;
}

// The fallbacks repeat the defaults of ContentLowerThirdSettings and have to change together with
// them. The numbers are taken as they come, without bounds.
ContentLowerThirdSettings lowerThirdsFromDocumentJson(const QJsonObject &object)
{
    ContentLowerThirdSettings settings;
    settings.enabled = json::boolean(object.value("enabled"_L1), true);
    settings.lyricsTemplateID = json::text(object.value("lyricsTemplateID"_L1));
    settings.scriptureTemplateID = json::text(object.value("scriptureTemplateID"_L1));
    settings.accentHex = json::text(object.value("accentHex"_L1));
    settings.textColorHex = json::text(object.value("textColorHex"_L1));
    settings.backgroundOpacity = json::number(object.value("backgroundOpacity"_L1), 0.75);
    // An absent key and an unknown name differ: without the key the struct's center stays, while a
    // name such as "middle" gives leading.
    if (object.contains("horizontalAlignment"_L1)) {
        const QString name = json::text(object.value("horizontalAlignment"_L1));
        settings.horizontalAlignment = name == "center"_L1     ? TextAlignment::center
                                       : name == "trailing"_L1 ? TextAlignment::trailing
                                                               : TextAlignment::leading;
    }
    settings.bottomOffsetFraction = json::number(object.value("bottomOffsetFraction"_L1), 0.05);
    return settings;
}

} // namespace

// Reduces an angle to the three directions the document knows, each covering a range around 0, 45,
// 90 or 135 degrees. backgroundFromDocumentJson() turns them back into 0, 45 and 90, so an angle
// of 80 is written "vertical" and read as 90.
QString gradientDirectionName(double angle)
{
    // Opposite directions count as one, so the angle is folded into 0 up to but not including 180.
    // The inner fmod keeps the sign, and adding 180 before the outer one removes it: -90 becomes
    // 90 and is vertical, 200 becomes 20 and is horizontal.
    const double a = std::fmod(std::fmod(angle, 180.0) + 180.0, 180.0);
    // An infinite angle arrives here as NaN too, since fmod has no result for it.
    if (std::isnan(a))
        return u"diagonal"_s;
    // Horizontal lies on both sides of the fold, hence the "or": 10 and 170 both belong to it. The
    // lower bounds are inclusive, so 22.5 is already diagonal and 157.5 horizontal again.
    if (a < 22.5 || a >= 157.5)
        return u"horizontal"_s;
    if (a >= 67.5 && a < 112.5)
        return u"vertical"_s;
    return u"diagonal"_s;
}

// `transparentOnly` overrides the theme's own mode; themeLayoutToDocumentJson() sets it for lower
// thirds. A transparent background consists of its mode alone, without any colour.
QJsonObject backgroundToDocumentJson(const Theme &theme, bool transparentOnly)
{
    if (transparentOnly || theme.backgroundMode == BackgroundMode::transparent)
        return QJsonObject{{"mode"_L1, u"transparent"_s}};
    // Written for the solid, gradient and image modes alike, so the theme's colour is kept behind
    // a picture as well. For a gradient it equals startColor.
    QJsonObject out{{"solidColor"_L1, colorToHex(theme.background)}};
    switch (theme.backgroundMode) {
    case BackgroundMode::gradient:
        out.insert("mode"_L1, u"gradient"_s);
        out.insert("gradient"_L1,
                   QJsonObject{{"startColor"_L1, colorToHex(theme.background)},
                               {"endColor"_L1, colorToHex(theme.gradientEnd)},
                               {"direction"_L1, gradientDirectionName(theme.gradientAngle)}});
        break;
    case BackgroundMode::image: {
        const QString fit = theme.backgroundFit == BackgroundFit::fit       ? u"fit"_s
                            : theme.backgroundFit == BackgroundFit::stretch ? u"stretch"_s
                                                                            : u"fill"_s;
        out.insert("mode"_L1, u"image"_s);
        // The document stores opacity where the theme stores dimming, so the value is inverted: a
        // dim of 0.3 is written as 0.7. The clamp turns a dim of 1.5 into opacity 0.
        out.insert("image"_L1,
                   QJsonObject{{"source"_L1, theme.backgroundImagePath},
                               {"fit"_L1, fit},
                               {"opacity"_L1, std::clamp(1 - theme.backgroundDim, 0.0, 1.0)}});
        break;
    }
    default:
        out.insert("mode"_L1, u"solid"_s);
        break;
    }
    return out;
}

// Changes only the fields that belong to the mode found, and leaves the others in `theme` as they
// were. A missing or unknown mode makes the background solid, so a caller should not pass an empty
// object merely because a slide had no background.
void backgroundFromDocumentJson(const QJsonObject &object, Theme &theme)
{
    const QString mode = json::text(object.value("mode"_L1));
    // Read before the mode is looked at, so that a gradient's startColor, read later, wins over
    // it. The current colour is the fallback in both places.
    if (object.contains("solidColor"_L1))
        theme.background
                = colorFromHex(json::text(object.value("solidColor"_L1)), theme.background);
    if (mode == "gradient"_L1) {
        theme.backgroundMode = BackgroundMode::gradient;
        const QJsonObject gradient = json::object(object.value("gradient"_L1));
        theme.background
                = colorFromHex(json::text(gradient.value("startColor"_L1)), theme.background);
        theme.gradientEnd
                = colorFromHex(json::text(gradient.value("endColor"_L1)), theme.gradientEnd);
        const QString direction = json::text(gradient.value("direction"_L1));
        // A direction that is neither horizontal nor diagonal gives 90, which is also the default
        // angle of Theme.
        theme.gradientAngle = direction == "horizontal"_L1 ? 0
                              : direction == "diagonal"_L1 ? 45
                                                           : 90;
    } else if (mode == "image"_L1) {
        theme.backgroundMode = BackgroundMode::image;
        const QJsonObject image = json::object(object.value("image"_L1));
        theme.backgroundImagePath = json::text(image.value("source"_L1));
        const QString fit = json::text(image.value("fit"_L1));
        theme.backgroundFit = fit == "fit"_L1       ? BackgroundFit::fit
                              : fit == "stretch"_L1 ? BackgroundFit::stretch
                                                    : BackgroundFit::fill;
        // The inverse of the writer: opacity 0.7 gives a dim of about 0.3. The fallback of 1 means
        // no dimming, and the clamp holds opacities outside 0 to 1.
        theme.backgroundDim = std::clamp(1 - json::number(image.value("opacity"_L1), 1), 0.0, 1.0);
    } else if (mode == "transparent"_L1) {
        theme.backgroundMode = BackgroundMode::transparent;
    } else {
        theme.backgroundMode = BackgroundMode::solid;
    }
}

// The keys are read back one by one in themeFromDocumentJson(), as are those of the scripture
// style, so a renamed key has to be changed there too.
QJsonObject textStyleToDocumentJson(const Theme &theme)
{
    return QJsonObject{{"color"_L1, colorToHex(theme.textColor)},
                       {"sectionLabelColor"_L1, colorToHex(theme.sectionLabelColor)},
                       {"lineFontSize"_L1, theme.lineFontSize},
                       {"sectionLabelFontSize"_L1, theme.sectionLabelFontSize},
                       {"alignment"_L1, textAlignmentName(theme.textAlign)},
                       {"lineSpacing"_L1, theme.lineSpacing}};
}

QJsonObject scriptureStyleToDocumentJson(const Theme &theme)
{
    return QJsonObject{{"verseColor"_L1, colorToHex(theme.verseColor)},
                       {"referenceColor"_L1, colorToHex(theme.referenceColor)},
                       {"translationColor"_L1, colorToHex(theme.translationColor)},
                       {"verseFontSize"_L1, theme.verseFontSize},
                       {"referenceFontSize"_L1, theme.referenceFontSize},
                       {"translationFontSize"_L1, theme.translationFontSize},
                       {"alignment"_L1, textAlignmentName(theme.scriptureAlign)}};
}

// The background comes from `theme` because a ThemeLayout has none: all layouts of a theme except
// its lower thirds are written with the same one. Role, autoPlace and lowerThirdContent are left
// out at their defaults.
QJsonObject themeLayoutToDocumentJson(const ThemeLayout &layout, const Theme &theme)
{
    QJsonArray objects;
    for (const ThemeObject &object : layout.objects)
        objects.append(themeObjectToDocumentJson(object));
    QJsonObject out{{"id"_L1, layout.id},
                    {"name"_L1, layout.name},
                    {"objects"_L1, objects},
                    {"background"_L1, backgroundToDocumentJson(theme, isLowerThirdLayout(layout))}};
    if (!layout.role.isEmpty())
        out.insert("role"_L1, layout.role);
    if (layout.autoPlace)
        out.insert("autoPlace"_L1, true);
    if (!layout.lowerThirdContent.isEmpty())
        out.insert("lowerThirdContent"_L1, layout.lowerThirdContent);
    return out;
}

QJsonObject themeToDocumentJson(const Theme &theme)
{
    QJsonObject out{{"id"_L1, theme.id},
                    {"name"_L1, theme.name},
                    {"background"_L1, colorToHex(theme.background)},
                    {"text"_L1, textStyleToDocumentJson(theme)},
                    {"scripture"_L1, scriptureStyleToDocumentJson(theme)}};

    // `chosen` holds the layouts to write, and `inFull` tells whether the template layouts were
    // kept among them.
    QList<ThemeLayout> chosen;
    bool inFull = true;
    if (theme.hasCustomLayouts()) {
        chosen = theme.slides;
    } else if (!theme.objects.isEmpty() || theme.backgroundMode != BackgroundMode::solid) {
        // The objects and a background that is not solid travel only inside slides, so the
        // standard layouts are made to carry them. This happens on a copy, since writing must not
        // change the caller's theme.
        Theme seeded = theme;
        seeded.ensureSeededLayouts();
        chosen = seeded.slides;
    } else {
        // A plain theme needs no slide for its background, as the top-level colour says it all.
        // Since hasCustomLayouts() was false, what remains after dropping the template layouts is
        // lower thirds only; if there are none, "slides" is not written at all.
        inFull = false;
        for (const ThemeLayout &layout : theme.slides) {
            if (!isTemplateLayoutId(layout))
                chosen.append(layout);
        }
    }
    if (!chosen.isEmpty()) {
        QJsonArray slides;
        for (const ThemeLayout &layout : chosen)
            slides.append(themeLayoutToDocumentJson(layout, theme));
        out.insert("slides"_L1, slides);
        // The list records which template kinds were already added. It is left out when the
        // template layouts were dropped, because it would then claim layouts that the document
        // does not hold.
        if (inFull && !theme.seededLayouts.isEmpty())
            out.insert("seededLayouts"_L1, stringListToJson(theme.seededLayouts));
    }
    if (theme.contentLowerThirds)
        out.insert("contentLowerThirds"_L1, lowerThirdsToDocumentJson(*theme.contentLowerThirds));
    return out;
}

// Returns what the document holds and seeds no standard or template layouts itself. Missing values
// keep the defaults of a new Theme.
Theme themeFromDocumentJson(const QJsonObject &in)
{
    Theme theme;
    // Without the key the theme keeps the new id it was constructed with; the layouts below do the
    // same.
    if (in.contains("id"_L1))
        theme.id = json::text(in.value("id"_L1));
    theme.name = json::text(in.value("name"_L1), theme.name);
    // Only the colour is known at this point. A slide's background, applied after the loop, may
    // replace it.
    theme.background = colorFromHex(json::text(in.value("background"_L1)), theme.background);

    const QJsonObject text = json::object(in.value("text"_L1));
    theme.textColor = colorFromHex(json::text(text.value("color"_L1)), theme.textColor);
    theme.sectionLabelColor
            = colorFromHex(json::text(text.value("sectionLabelColor"_L1)), theme.sectionLabelColor);
    theme.lineFontSize = json::number(text.value("lineFontSize"_L1), theme.lineFontSize);
    theme.sectionLabelFontSize
            = json::number(text.value("sectionLabelFontSize"_L1), theme.sectionLabelFontSize);
    theme.textAlign = textAlignmentFromName(json::text(text.value("alignment"_L1)));
    theme.lineSpacing = json::number(text.value("lineSpacing"_L1), theme.lineSpacing);

    const QJsonObject scripture = json::object(in.value("scripture"_L1));
    theme.verseColor = colorFromHex(json::text(scripture.value("verseColor"_L1)), theme.verseColor);
    theme.referenceColor
            = colorFromHex(json::text(scripture.value("referenceColor"_L1)), theme.referenceColor);
    theme.translationColor = colorFromHex(json::text(scripture.value("translationColor"_L1)),
                                          theme.translationColor);
    theme.verseFontSize = json::number(scripture.value("verseFontSize"_L1), theme.verseFontSize);
    theme.referenceFontSize
            = json::number(scripture.value("referenceFontSize"_L1), theme.referenceFontSize);
    theme.translationFontSize
            = json::number(scripture.value("translationFontSize"_L1), theme.translationFontSize);
    theme.scriptureAlign = textAlignmentFromName(json::text(scripture.value("alignment"_L1)));

    // Candidates for the theme's background: the first one found, and the first one on a "Lyrics"
    // layout, which is preferred wherever it stands in the list.
    std::optional<QJsonObject> firstBackground;
    std::optional<QJsonObject> lyricsBackground;
    for (const QJsonValue &element : json::array(in.value("slides"_L1))) {
        const QJsonObject object = json::object(element);
        ThemeLayout layout;
        if (object.contains("id"_L1))
            layout.id = json::text(object.value("id"_L1));
        layout.name = json::text(object.value("name"_L1));
        layout.role = json::text(object.value("role"_L1));
        layout.autoPlace = json::boolean(object.value("autoPlace"_L1), false);
        layout.lowerThirdContent = json::text(object.value("lowerThirdContent"_L1));
        for (const QJsonValue &objectValue : json::array(object.value("objects"_L1)))
            layout.objects.append(themeObjectFromDocumentJson(json::object(objectValue)));
        // Lower thirds are written as transparent, so taking the background of one that stands
        // first would make the whole theme transparent.
        if (!isLowerThirdLayout(layout)) {
            const QJsonObject background = json::object(object.value("background"_L1));
            // An empty object is passed over, as it would otherwise be applied as a solid
            // background and hide a later slide's real one.
            if (!background.isEmpty()) {
                if (!firstBackground)
                    firstBackground = background;
                if (!lyricsBackground && layout.name == lyricsLayoutName)
                    lyricsBackground = background;
            }
        }
        theme.slides.append(layout);
    }
    // Chosen only after all slides are read, because "Lyrics" may follow others: with "Title" as a
    // gradient and then "Lyrics" as a picture, the theme gets the picture.
    if (lyricsBackground)
        backgroundFromDocumentJson(*lyricsBackground, theme);
    else if (firstBackground)
        backgroundFromDocumentJson(*firstBackground, theme);

    // The first "Lyrics" layout gives the theme a copy of its objects and stays in `slides`
    // itself. Without such a layout the theme has no free objects.
    for (const ThemeLayout &layout : theme.slides) {
        if (layout.name == lyricsLayoutName && !isLowerThirdLayout(layout)) {
            theme.objects = layout.objects;
            break;
        }
    }
    // Set only when the key is there, so a theme without these settings stays apart from one that
    // has them at their defaults.
    if (in.contains("contentLowerThirds"_L1))
        theme.contentLowerThirds
                = lowerThirdsFromDocumentJson(json::object(in.value("contentLowerThirds"_L1)));
    // Entries that are not strings are skipped instead of being added as empty names.
    for (const QJsonValue &element : json::array(in.value("seededLayouts"_L1))) {
        if (element.isString())
            theme.seededLayouts.append(element.toString());
    }
    return theme;
}

} // namespace qiv
