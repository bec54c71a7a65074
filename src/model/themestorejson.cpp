/*
 * Writes whole themes to JSON and reads them back, with objects and layouts nested inside. A theme
 * hands its object list and each layout to the helpers below, which in turn call themeObjectToJson
 * or themeObjectFromJson for the single objects. Object fields are stored flat and in model units,
 * with colour and opacity kept apart. Reading starts from default-constructed values and replaces
 * them, so damaged or incomplete input still gives a usable theme, and members that the writer
 * omits must match those defaults.
 */
#include "model/themestorejson.h"

#include "model/cuestorejson.h"
#include "model/jsonvalue.h"

#include <QJsonArray>

#include <algorithm>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

// Keeps the list order, which objectsFromJson restores.
QJsonArray objectsToJson(const QList<ThemeObject> &objects)
{
    QJsonArray out;
    for (const ThemeObject &object : objects)
        out.append(themeObjectToJson(object));
    return out;
}

// Adds one object for each array element, whatever its type; an element that holds no usable
// members still yields an object with fallback values.
QList<ThemeObject> objectsFromJson(const QJsonValue &value)
{
    QList<ThemeObject> out;
    for (const QJsonValue &element : json::array(value))
        out.append(themeObjectFromJson(json::object(element)));
    return out;
}

// The id, name and objects are written even when empty; the options after them appear only when
// set.
QJsonObject layoutToJson(const ThemeLayout &layout)
{
    QJsonObject out{{"id"_L1, layout.id},
                    {"name"_L1, layout.name},
                    {"objects"_L1, objectsToJson(layout.objects)}};
    if (!layout.role.isEmpty())
        out.insert("role"_L1, layout.role);
    if (layout.autoPlace)
        out.insert("autoPlace"_L1, true);
    if (!layout.lowerThirdContent.isEmpty())
        out.insert("lowerThirdContent"_L1, layout.lowerThirdContent);
    return out;
}

// Counterpart of layoutToJson. An absent option reads as unset, which is why the writer can leave
// it out.
ThemeLayout layoutFromJson(const QJsonObject &object)
{
    ThemeLayout layout;
    // The check keeps the constructed id when the key is absent. A key that is present replaces
    // it, even if its text is empty.
    if (object.contains("id"_L1))
        layout.id = json::text(object.value("id"_L1));
    layout.name = json::text(object.value("name"_L1));
    layout.objects = objectsFromJson(object.value("objects"_L1));
    layout.role = json::text(object.value("role"_L1));
    layout.autoPlace = json::boolean(object.value("autoPlace"_L1), false);
    layout.lowerThirdContent = json::text(object.value("lowerThirdContent"_L1));
    return layout;
}

// Covers the three values that lowerThirdsFromJson recognises; any other alignment is stored as
// leading and stays leading after a reload.
QString horizontalAlignmentStoreName(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::center:
        return u"center"_s;
    case TextAlignment::trailing:
        return u"trailing"_s;
    default:
        return u"leading"_s;
    }
}

// Writes every member, even at its default value, so the fallbacks in lowerThirdsFromJson matter
// only for incomplete input.
QJsonObject lowerThirdsToJson(const ContentLowerThirdSettings &settings)
{
    return QJsonObject{
            {"enabled"_L1, settings.enabled},
            {"lyricsTemplateID"_L1, settings.lyricsTemplateID},
            {"scriptureTemplateID"_L1, settings.scriptureTemplateID},
            {"accentHex"_L1, settings.accentHex},
            {"textColorHex"_L1, settings.textColorHex},
            {"backgroundOpacity"_L1, settings.backgroundOpacity},
            {"horizontalAlignment"_L1, horizontalAlignmentStoreName(settings.horizontalAlignment)},
            {"bottomOffsetFraction"_L1, settings.bottomOffsetFraction}};
}

// The caller checks that the theme has the member; from here on, an empty object means enabled,
// opacity 0.75 and offset 0.05.
ContentLowerThirdSettings lowerThirdsFromJson(const QJsonObject &object)
{
    ContentLowerThirdSettings settings;
    settings.enabled = json::boolean(object.value("enabled"_L1), true);
    settings.lyricsTemplateID = json::text(object.value("lyricsTemplateID"_L1));
    settings.scriptureTemplateID = json::text(object.value("scriptureTemplateID"_L1));
    settings.accentHex = json::text(object.value("accentHex"_L1));
    settings.textColorHex = json::text(object.value("textColorHex"_L1));
    settings.backgroundOpacity = json::number(object.value("backgroundOpacity"_L1), 0.75);
    // A missing key keeps the struct's default alignment, whereas an unknown name, such as
    // "right", selects leading.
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

// Uses the #AARRGGBB form with alpha first, so opaque red is "#ffff0000". Plain QColor::name()
// would lose the alpha, and with it every translucent colour in the store.
QString storeColorName(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

// Counterpart of storeColorName, though it takes whatever QColor::fromString does, including
// "#RRGGBB" and colour names such as "red". Anything else gives the fallback rather than an
// invalid colour.
QColor storeColorFromJson(const QJsonValue &value, const QColor &fallback)
{
    // Covers missing keys too, as QJsonObject::value returns an undefined value for them.
    if (!value.isString())
        return fallback;
    const QColor color = QColor::fromString(value.toString());
    return color.isValid() ? color : fallback;
}

// Stores the fields as they are: colours keep their own alpha and opacity is a separate number, so
// editing can go on after a reload without loss. Most members are written unconditionally; the
// ones added after the list appear only when they differ from the default or are set.
QJsonObject themeObjectToJson(const ThemeObject &object)
{
    QJsonObject out{
            {"id"_L1, object.id},
            {"label"_L1, object.label},
            {"kind"_L1, themeObjectKindName(object.kind)},
            {"x"_L1, object.rect.x()},
            {"y"_L1, object.rect.y()},
            {"w"_L1, object.rect.width()},
            {"h"_L1, object.rect.height()},
            {"text"_L1, object.text},
            {"color"_L1, storeColorName(object.color)},
            {"fontSize"_L1, object.fontSize},
            {"alignment"_L1, textAlignmentName(object.alignment)},
            {"fillColor"_L1, storeColorName(object.fillColor)},
            {"imagePath"_L1, object.imagePath},
            {"fontFamily"_L1, object.fontFamily},
            {"bold"_L1, object.bold},
            {"italic"_L1, object.italic},
            {"allCaps"_L1, object.allCaps},
            {"vAlign"_L1, verticalAlignmentName(object.vAlign)},
            {"opacity"_L1, object.opacity},
            {"rotation"_L1, object.rotation},
            {"zIndex"_L1, object.zIndex},
            {"lineSpacing"_L1, object.lineSpacing},
            {"letterSpacing"_L1, object.letterSpacing},
            {"strokeColor"_L1, storeColorName(object.strokeColor)},
            {"strokeWidth"_L1, object.strokeWidth},
            {"shadowColor"_L1, storeColorName(object.shadowColor)},
            {"shadowRadius"_L1, object.shadowRadius},
            {"shadowDx"_L1, object.shadowDx},
            {"shadowDy"_L1, object.shadowDy},
            {"underline"_L1, object.underline},
            {"strikethrough"_L1, object.strikethrough},
            {"visible"_L1, object.visible},
            {"locked"_L1, object.locked},
            {"buildStyle"_L1, buildStyleName(object.buildStyle)},
            {"buildDurationMs"_L1, object.buildDurationMs},
            {"buildDelayMs"_L1, object.buildDelayMs},
    };
    // The literal has to equal the shapePath of a new ThemeObject, because the reader falls back
    // to that when the key is missing.
    if (object.shapePath != "rect"_L1)
        out.insert("shapePath"_L1, object.shapePath);
    // The tokens are stored beside the plain colours, not in place of them, so both survive a
    // reload.
    if (!object.colorToken.isEmpty())
        out.insert("colorToken"_L1, object.colorToken);
    if (!object.fillToken.isEmpty())
        out.insert("fillToken"_L1, object.fillToken);
    // An empty motion is not stored, and the object comes back with none.
    if (object.motion && object.motion->hasParts())
        out.insert("motion"_L1, ObjectMotion::toJson(*object.motion));
    if (object.fit)
        out.insert("fit"_L1, ObjectFit::toJson(*object.fit));
    // Written as held in memory; the limits on both numbers are applied when reading.
    if (object.textFit) {
        out.insert("textFit"_L1, QJsonObject{{"maxLines"_L1, object.textFit->maxLines},
                                             {"minScale"_L1, object.textFit->minScale}});
    }
    if (object.scaling) {
        out.insert("scaling"_L1, QJsonObject{{"mode"_L1, scalingModeName(object.scaling->mode)},
                                             {"minFontSize"_L1, object.scaling->minFontSize},
                                             {"maxFontSize"_L1, object.scaling->maxFontSize}});
    }
    // With no key, lineTransformFromName receives the text of a missing member, which has to mean
    // none.
    if (object.lineTransform != LineTransform::none)
        out.insert("lineTransform"_L1, lineTransformName(object.lineTransform));
    // Same rule as for shapePath: the omitted text must equal the default of a new ThemeObject, or
    // a reload would change the separator.
    if (object.lineReplacement != " / "_L1)
        out.insert("lineReplacement"_L1, object.lineReplacement);
    return out;
}

// Fills a default object from the flat members. Where the fallback is the object's own field, the
// struct decides the default; where it is a literal, this function does, and a change to the
// struct has no effect on it.
ThemeObject themeObjectFromJson(const QJsonObject &in)
{
    ThemeObject object;
    // The three helpers look a key up in the input and apply the fallback. They capture by
    // reference and are used only inside this call.
    const auto number = [&](QLatin1String key, double fallback) {
        return json::number(in.value(key), fallback);
    };
    const auto boolean = [&](QLatin1String key, bool fallback) {
        return json::boolean(in.value(key), fallback);
    };
    const auto color = [&](QLatin1String key, const QColor &fallback) {
        return storeColorFromJson(in.value(key), fallback);
    };
    // Objects without an id keep the constructed one.
    if (in.contains("id"_L1))
        object.id = json::text(in.value("id"_L1));
    object.label = json::text(in.value("label"_L1));
    object.kind = themeObjectKindFromName(json::text(in.value("kind"_L1)));
    // Each coordinate falls back on its own: with only x given as 0.2, the rectangle is 0.2, 0.1,
    // 0.9, 0.8.
    object.rect = QRectF(number("x"_L1, 0.05), number("y"_L1, 0.1), number("w"_L1, 0.9),
                         number("h"_L1, 0.8));
    // Missing text keeps the default text of a new object, while stored empty text is meant to
    // stay empty.
    object.text = json::text(in.value("text"_L1), object.text);
    object.color = color("color"_L1, object.color);
    object.fontSize = number("fontSize"_L1, object.fontSize);
    object.alignment = textAlignmentFromName(json::text(in.value("alignment"_L1)));
    object.fillColor = color("fillColor"_L1, object.fillColor);
    object.imagePath = json::text(in.value("imagePath"_L1));
    object.fontFamily = json::text(in.value("fontFamily"_L1));
    object.bold = boolean("bold"_L1, false);
    object.italic = boolean("italic"_L1, false);
    object.allCaps = boolean("allCaps"_L1, false);
    object.vAlign = verticalAlignmentFromName(json::text(in.value("vAlign"_L1)));
    object.opacity = number("opacity"_L1, object.opacity);
    object.rotation = number("rotation"_L1, object.rotation);
    object.zIndex = json::int32(in.value("zIndex"_L1), 0);
    object.lineSpacing = number("lineSpacing"_L1, object.lineSpacing);
    object.letterSpacing = number("letterSpacing"_L1, object.letterSpacing);
    object.strokeColor = color("strokeColor"_L1, object.strokeColor);
    object.strokeWidth = number("strokeWidth"_L1, object.strokeWidth);
    object.shadowColor = color("shadowColor"_L1, object.shadowColor);
    object.shadowRadius = number("shadowRadius"_L1, object.shadowRadius);
    object.shadowDx = number("shadowDx"_L1, object.shadowDx);
    object.shadowDy = number("shadowDy"_L1, object.shadowDy);
    object.underline = boolean("underline"_L1, false);
    object.strikethrough = boolean("strikethrough"_L1, false);
    object.visible = boolean("visible"_L1, true);
    object.locked = boolean("locked"_L1, false);
    object.buildStyle = buildStyleFromName(json::text(in.value("buildStyle"_L1)));
    // The fallback here is 400 ms, unlike the 500 ms the document form uses, so the two readers
    // cannot simply share this value.
    object.buildDurationMs = json::int32(in.value("buildDurationMs"_L1), 400);
    object.buildDelayMs = json::int32(in.value("buildDelayMs"_L1), 0);
    object.shapePath = json::text(in.value("shapePath"_L1), object.shapePath);
    object.colorToken = json::text(in.value("colorToken"_L1));
    object.fillToken = json::text(in.value("fillToken"_L1));
    // The optional members stay unset when their key is absent, which keeps "not configured"
    // distinct from "configured with defaults".
    if (in.contains("motion"_L1))
        object.motion = ObjectMotion::fromJson(json::object(in.value("motion"_L1)));
    if (in.contains("fit"_L1))
        object.fit = ObjectFit::fromJson(json::object(in.value("fit"_L1)));
    // An empty "textFit" object still turns the setting on, with 2 lines and a scale of 0.7.
    if (in.contains("textFit"_L1)) {
        const QJsonObject fit = json::object(in.value("textFit"_L1));
        TextFit textFit;
        // Bounds what the file may ask for: maxLines 0 becomes 1, minScale 0.1 becomes 0.3 and 2
        // becomes 1.0.
        textFit.maxLines = std::max<qint32>(1, json::int32(fit.value("maxLines"_L1), 2));
        textFit.minScale = std::clamp(json::number(fit.value("minScale"_L1), 0.7), 0.3, 1.0);
        object.textFit = textFit;
    }
    // Called without a check for the key, so scalingFromJson itself has to deal with an undefined
    // value.
    object.scaling = scalingFromJson(in.value("scaling"_L1));
    object.lineTransform = lineTransformFromName(json::text(in.value("lineTransform"_L1)));
    object.lineReplacement = json::text(in.value("lineReplacement"_L1), object.lineReplacement);
    return object;
}

// Builds the stored form of a whole theme. Which layouts go in depends on whether the theme has
// custom layouts; the other members do not.
QJsonObject themeToJson(const Theme &theme)
{
    // Asked once, since the layout filter and the seeded list below must agree on the answer.
    const bool custom = theme.hasCustomLayouts();
    QJsonArray slides;
    for (const ThemeLayout &layout : theme.slides) {
        // Without custom layouts, those with a template id are left out and only the others are
        // stored. With custom layouts, all of them are stored, template ids included.
        if (custom || !isTemplateLayoutId(layout))
            slides.append(layoutToJson(layout));
    }
    QJsonObject out{
            {"id"_L1, theme.id},
            {"name"_L1, theme.name},
            {"background"_L1, storeColorName(theme.background)},
            {"textColor"_L1, storeColorName(theme.textColor)},
            {"sectionLabelColor"_L1, storeColorName(theme.sectionLabelColor)},
            {"lineFontSize"_L1, theme.lineFontSize},
            {"sectionLabelFontSize"_L1, theme.sectionLabelFontSize},
            {"textAlign"_L1, textAlignmentName(theme.textAlign)},
            {"lineSpacing"_L1, theme.lineSpacing},
            {"verseColor"_L1, storeColorName(theme.verseColor)},
            {"referenceColor"_L1, storeColorName(theme.referenceColor)},
            {"translationColor"_L1, storeColorName(theme.translationColor)},
            {"verseFontSize"_L1, theme.verseFontSize},
            {"referenceFontSize"_L1, theme.referenceFontSize},
            {"translationFontSize"_L1, theme.translationFontSize},
            {"scriptureAlign"_L1, textAlignmentName(theme.scriptureAlign)},
            {"objects"_L1, objectsToJson(theme.objects)},
            {"slides"_L1, slides},
            {"backgroundMode"_L1, backgroundModeName(theme.backgroundMode)},
            {"gradientEnd"_L1, storeColorName(theme.gradientEnd)},
            {"gradientAngle"_L1, theme.gradientAngle},
            {"backgroundImagePath"_L1, theme.backgroundImagePath},
            {"backgroundFit"_L1, backgroundFitName(theme.backgroundFit)},
            {"backgroundDim"_L1, theme.backgroundDim},
    };
    // The key is written only when settings exist, because its mere presence makes themeFromJson
    // create them.
    if (theme.contentLowerThirds)
        out.insert("contentLowerThirds"_L1, lowerThirdsToJson(*theme.contentLowerThirds));
    // The seeded list accompanies the full set of layouts, so it is dropped together with the
    // template layouts when the theme has no custom ones.
    if (custom && !theme.seededLayouts.isEmpty())
        out.insert("seededLayouts"_L1, stringListToJson(theme.seededLayouts));
    return out;
}

// Rebuilds a theme over the defaults of a new one. It restores only the layouts found in the
// input; template layouts skipped by themeToJson are not recreated here.
Theme themeFromJson(const QJsonObject &in)
{
    Theme theme;
    // Same lookup helpers as in themeObjectFromJson, bound to this function's input.
    const auto number = [&](QLatin1String key, double fallback) {
        return json::number(in.value(key), fallback);
    };
    const auto color = [&](QLatin1String key, const QColor &fallback) {
        return storeColorFromJson(in.value(key), fallback);
    };
    // A theme without an "id" key keeps its constructed id; a present key replaces it.
    if (in.contains("id"_L1))
        theme.id = json::text(in.value("id"_L1));
    theme.name = json::text(in.value("name"_L1), theme.name);
    theme.background = color("background"_L1, theme.background);
    theme.textColor = color("textColor"_L1, theme.textColor);
    theme.sectionLabelColor = color("sectionLabelColor"_L1, theme.sectionLabelColor);
    theme.lineFontSize = number("lineFontSize"_L1, theme.lineFontSize);
    theme.sectionLabelFontSize = number("sectionLabelFontSize"_L1, theme.sectionLabelFontSize);
    // Alignments and modes go through name lookups, so an unknown or missing name is resolved by
    // those functions and not by the theme's own default.
    theme.textAlign = textAlignmentFromName(json::text(in.value("textAlign"_L1)));
    theme.lineSpacing = number("lineSpacing"_L1, theme.lineSpacing);
    theme.verseColor = color("verseColor"_L1, theme.verseColor);
    theme.referenceColor = color("referenceColor"_L1, theme.referenceColor);
    theme.translationColor = color("translationColor"_L1, theme.translationColor);
    theme.verseFontSize = number("verseFontSize"_L1, theme.verseFontSize);
    theme.referenceFontSize = number("referenceFontSize"_L1, theme.referenceFontSize);
    theme.translationFontSize = number("translationFontSize"_L1, theme.translationFontSize);
    theme.scriptureAlign = textAlignmentFromName(json::text(in.value("scriptureAlign"_L1)));
    theme.objects = objectsFromJson(in.value("objects"_L1));
    // Appends in stored order, one layout for each element, even one that is not an object.
    for (const QJsonValue &element : json::array(in.value("slides"_L1)))
        theme.slides.append(layoutFromJson(json::object(element)));
    theme.backgroundMode = backgroundModeFromName(json::text(in.value("backgroundMode"_L1)));
    theme.gradientEnd = color("gradientEnd"_L1, theme.gradientEnd);
    theme.gradientAngle = number("gradientAngle"_L1, theme.gradientAngle);
    theme.backgroundImagePath = json::text(in.value("backgroundImagePath"_L1));
    theme.backgroundFit = backgroundFitFromName(json::text(in.value("backgroundFit"_L1)));
    theme.backgroundDim = number("backgroundDim"_L1, theme.backgroundDim);
    // Leaves the optional unset when the key is absent, so that saving the theme again does not
    // add the member.
    if (in.contains("contentLowerThirds"_L1))
        theme.contentLowerThirds
                = lowerThirdsFromJson(json::object(in.value("contentLowerThirds"_L1)));
    // Elements that are not strings are skipped, so ["a", 3, "b"] gives "a" and "b". The list is
    // read whether or not the theme has custom layouts.
    for (const QJsonValue &element : json::array(in.value("seededLayouts"_L1))) {
        if (element.isString())
            theme.seededLayouts.append(element.toString());
    }
    return theme;
}

} // namespace qiv
