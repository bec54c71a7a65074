/*
 * Translates one theme object between the in-memory model and nested JSON. Writing builds the
 * kind-specific "type" member and the "typography" member first, assembles them with the frame,
 * then adds the optional members where they differ from what a reader assumes. Reading starts from
 * a default ThemeObject and overwrites it, so a missing optional member means either a fixed
 * fallback or the object's own default. Letter spacing and line spacing change units on the way,
 * and both conversions depend on the font size, which must therefore be known before they are
 * read.
 */
#include "model/themeobjectdocumentjson.h"

#include "model/colortext.h"
#include "model/constants.h"
#include "model/jsonvalue.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

// One unit of letterSpacing is this share of the font size. The writer multiplies by it and the
// reader divides by it, so changing it alters the spacing of documents already written.
constexpr double letterSpacingUnit = 0.0055; // of the font size
// The line height that is left out when writing and assumed when reading; both sides must use the
// same value.
constexpr double defaultLineHeight = 1.2;

} // namespace

QString buildStyleDocumentName(BuildStyle style)
{
    if (style == BuildStyle::none)
        return QString();
    // The second test catches values outside the enumeration, for which buildStyleName also
    // answers "none".
    const QString name = buildStyleName(style);
    return name == "none"_L1 ? QString() : name;
}

QJsonObject themeObjectToDocumentJson(const ThemeObject &object)
{
    // Only the member belonging to the kind is written: path and fill for shapes, source for
    // images, placeholder for the rest.
    QJsonObject type{{"kind"_L1, themeObjectKindName(object.kind)}};
    switch (object.kind) {
    case ThemeObjectKind::shape:
        type.insert("path"_L1, object.shapePath);
        // A token goes out verbatim, with no opacity applied. A plain colour carries the opacity
        // in its alpha, since this form has no opacity member.
        type.insert("fill"_L1, !object.fillToken.isEmpty()
                                       ? object.fillToken
                                       : colorToHex(scaleAlpha(object.fillColor, object.opacity)));
        break;
    case ThemeObjectKind::image:
        type.insert("source"_L1, object.imagePath);
        break;
    default:
        type.insert("placeholder"_L1, object.text);
        break;
    }

    // Decides whether the opacity goes into the text colour. A shape has already put it into its
    // fill, so its typography colour keeps its own alpha.
    const bool textKind = themeObjectKindName(object.kind) == "text"_L1;
    QJsonObject typography{
            {"fontFamily"_L1,
             object.fontFamily.isEmpty() ? QString(defaultFontFamily) : object.fontFamily},
            {"fontSize"_L1, object.fontSize},
            {"color"_L1, !object.colorToken.isEmpty()
                                 ? object.colorToken
                                 : colorToHex(textKind ? scaleAlpha(object.color, object.opacity)
                                                       : object.color)},
            {"alignment"_L1, textAlignmentName(object.alignment)}};
    if (object.bold)
        typography.insert("bold"_L1, true);
    if (object.italic)
        typography.insert("italic"_L1, true);
    if (object.allCaps)
        typography.insert("allCaps"_L1, true);
    if (object.underline)
        typography.insert("underline"_L1, true);
    if (object.strikethrough)
        typography.insert("strikethrough"_L1, true);
    // Middle is the implied alignment and leaves no key.
    if (object.vAlign != VerticalAlignment::middle) {
        typography.insert("verticalAlignment"_L1,
                          object.vAlign == VerticalAlignment::top ? u"top"_s : u"bottom"_s);
    }
    // Turns the relative spacing into an absolute one: 2 units at font size 100 become 2 * 0.0055
    // * 100 = 1.1.
    if (std::abs(object.letterSpacing) > 1e-12)
        typography.insert("letterSpacing"_L1,
                          object.letterSpacing * letterSpacingUnit * object.fontSize);
    // lineSpacing is the extra space between lines, while the document holds a multiple of the
    // font size: spacing 50 at size 100 gives 1.5. The size check avoids a division by zero.
    const double lineHeight
            = object.fontSize > 0 ? object.lineSpacing / object.fontSize + 1 : defaultLineHeight;
    // Spacing 20 at size 100 gives 1.2 and is left out. Others are rounded to four decimals, so
    // spacing 10 at size 96 is written as 1.1042 and returns as about 10.003.
    if (std::abs(lineHeight - defaultLineHeight) > 1e-6)
        typography.insert("lineHeight"_L1, std::round(lineHeight * 10000) / 10000);
    if (object.scaling) {
        typography.insert("scaling"_L1,
                          QJsonObject{{"mode"_L1, scalingModeName(object.scaling->mode)},
                                      {"minFontSize"_L1, object.scaling->minFontSize},
                                      {"maxFontSize"_L1, object.scaling->maxFontSize}});
    }

    // The frame is a pair of pairs: the origin x and y, then width and height.
    QJsonObject out{{"id"_L1, object.id},
                    {"label"_L1, object.label},
                    {"type"_L1, type},
                    {"frame"_L1, QJsonArray{QJsonArray{object.rect.x(), object.rect.y()},
                                            QJsonArray{object.rect.width(), object.rect.height()}}},
                    {"typography"_L1, typography}};
    if (object.strokeWidth > 0) {
        out.insert("stroke"_L1, QJsonObject{{"color"_L1, colorToHex(object.strokeColor)},
                                            {"width"_L1, object.strokeWidth}});
    }
    // A fully transparent shadow counts as no shadow, and its radius and offsets are not kept.
    if (object.shadowColor.alpha() > 0) {
        out.insert("shadow"_L1, QJsonObject{{"color"_L1, colorToHex(object.shadowColor)},
                                            {"blurRadius"_L1, object.shadowRadius},
                                            {"offsetX"_L1, object.shadowDx},
                                            {"offsetY"_L1, object.shadowDy}});
    }
    if (!object.visible)
        out.insert("visible"_L1, false);
    if (object.locked)
        out.insert("locked"_L1, true);
    if (object.zIndex != 0)
        out.insert("zIndex"_L1, object.zIndex);
    if (std::abs(object.rotation) > 1e-12)
        out.insert("rotation"_L1, object.rotation);
    const QString build = buildStyleDocumentName(object.buildStyle);
    // Without a style the duration and delay are dropped too, so they return as a new object's
    // defaults.
    if (!build.isEmpty()) {
        out.insert("build"_L1, QJsonObject{{"style"_L1, build},
                                           {"durationMs"_L1, object.buildDurationMs},
                                           {"delayMs"_L1, object.buildDelayMs}});
    }
    if (object.motion && object.motion->hasParts())
        out.insert("motion"_L1, ObjectMotion::toJson(*object.motion));
    if (object.fit)
        out.insert("fit"_L1, ObjectFit::toJson(*object.fit));
    if (object.textFit) {
        out.insert("textFit"_L1, QJsonObject{{"maxLines"_L1, object.textFit->maxLines},
                                             {"minScale"_L1, object.textFit->minScale}});
    }
    return out;
}

ThemeObject themeObjectFromDocumentJson(const QJsonObject &in)
{
    ThemeObject object;
    // An object without an "id" key keeps the id it was constructed with.
    if (in.contains("id"_L1))
        object.id = json::text(in.value("id"_L1));
    object.label = json::text(in.value("label"_L1));

    const QJsonObject type = json::object(in.value("type"_L1));
    object.kind = themeObjectKindFromName(json::text(type.value("kind"_L1)));
    switch (object.kind) {
    case ThemeObjectKind::shape: {
        // Shapes and images carry no placeholder, so whatever text a new object starts with has to
        // go.
        object.text.clear();
        object.shapePath = json::text(type.value("path"_L1), u"rect"_s);
        const QString fill = json::text(type.value("fill"_L1));
        // A token and a colour share the "fill" member. A token leaves fillColor at its default,
        // and a colour that cannot be parsed falls back to that default as well.
        if (isPlaceholderToken(fill))
            object.fillToken = fill;
        else if (!fill.isEmpty())
            object.fillColor = colorFromHex(fill, object.fillColor);
        break;
    }
    case ThemeObjectKind::image:
        object.text.clear();
        object.imagePath = json::text(type.value("source"_L1));
        break;
    default:
        object.text = json::text(type.value("placeholder"_L1));
        break;
    }

    const QJsonValue frame = in.value("frame"_L1);
    // A frame that is not an array of exactly two elements is ignored and the default rectangle
    // stays. Inside a valid pair, a missing number counts as 0.
    if (frame.isArray() && frame.toArray().size() == 2) {
        const QJsonArray origin = json::array(frame.toArray().at(0));
        const QJsonArray size = json::array(frame.toArray().at(1));
        object.rect = QRectF(json::number(origin.at(0), 0), json::number(origin.at(1), 0),
                             json::number(size.at(0), 0), json::number(size.at(1), 0));
    }

    const QJsonObject typography = json::object(in.value("typography"_L1));
    const QString family = json::text(typography.value("fontFamily"_L1), defaultFontFamily);
    // The writer spells out the default family for an empty one; this turns it back to empty. An
    // object that names the default family explicitly therefore returns with an empty name.
    object.fontFamily = family == defaultFontFamily ? QString() : family;
    // Must come before the letter and line spacing below, which are scaled by it.
    object.fontSize = json::number(typography.value("fontSize"_L1), 96);
    const QString color = json::text(typography.value("color"_L1), u"#FFFFFF"_s);
    if (isPlaceholderToken(color))
        object.colorToken = color;
    else
        object.color = colorFromHex(color, object.color);
    object.bold = json::boolean(typography.value("bold"_L1), false);
    object.italic = json::boolean(typography.value("italic"_L1), false);
    object.allCaps = json::boolean(typography.value("allCaps"_L1), false);
    object.underline = json::boolean(typography.value("underline"_L1), false);
    object.strikethrough = json::boolean(typography.value("strikethrough"_L1), false);
    object.vAlign = verticalAlignmentFromName(json::text(typography.value("verticalAlignment"_L1)));
    const double letter = json::number(typography.value("letterSpacing"_L1), 0);
    // Inverse of the writer: 1.1 at size 100 gives 1.1 / (100 * 0.0055) = 2. A font size of zero
    // or less gives 0 instead of a division by zero.
    object.letterSpacing = object.fontSize > 0 && std::abs(letter) > 1e-12
                                   ? letter / (object.fontSize * letterSpacingUnit)
                                   : 0;
    // Inverse of the writer: 1.5 at size 100 gives 0.5 * 100 = 50, and a missing member gives 20.
    object.lineSpacing = (json::number(typography.value("lineHeight"_L1), defaultLineHeight) - 1)
                         * object.fontSize;
    object.alignment = textAlignmentFromName(json::text(typography.value("alignment"_L1)));
    object.scaling = scalingFromJson(typography.value("scaling"_L1));

    if (in.contains("stroke"_L1)) {
        const QJsonObject stroke = json::object(in.value("stroke"_L1));
        object.strokeColor = colorFromHex(json::text(stroke.value("color"_L1)), object.strokeColor);
        object.strokeWidth = json::number(stroke.value("width"_L1), 2);
    }
    // Once the member exists, missing parts mean a black shadow with radius 12, shifted down by 2;
    // an empty object is enough for that.
    if (in.contains("shadow"_L1)) {
        const QJsonObject shadow = json::object(in.value("shadow"_L1));
        object.shadowColor
                = colorFromHex(json::text(shadow.value("color"_L1), u"#000000"_s), QColor(0, 0, 0));
        object.shadowRadius = json::number(shadow.value("blurRadius"_L1), 12);
        object.shadowDx = json::number(shadow.value("offsetX"_L1), 0);
        object.shadowDy = json::number(shadow.value("offsetY"_L1), 2);
    }
    // These fallbacks are the values the writer leaves out, so they must stay in step with its
    // conditions.
    object.visible = json::boolean(in.value("visible"_L1), true);
    object.locked = json::boolean(in.value("locked"_L1), false);
    object.zIndex = json::int32(in.value("zIndex"_L1), 0);
    object.rotation = json::number(in.value("rotation"_L1), 0);
    if (in.contains("build"_L1)) {
        const QJsonObject build = json::object(in.value("build"_L1));
        object.buildStyle = buildStyleFromName(json::text(build.value("style"_L1)));
        object.buildDurationMs = json::int32(build.value("durationMs"_L1), 500);
        object.buildDelayMs = json::int32(build.value("delayMs"_L1), 0);
    }
    if (in.contains("motion"_L1))
        object.motion = ObjectMotion::fromJson(json::object(in.value("motion"_L1)));
    if (in.contains("fit"_L1))
        object.fit = ObjectFit::fromJson(json::object(in.value("fit"_L1)));
    if (in.contains("textFit"_L1)) {
        const QJsonObject fit = json::object(in.value("textFit"_L1));
        TextFit textFit;
        // At least one line, and a scale within 0.3 to 1.0: maxLines -3 becomes 1 and minScale 0.2
        // becomes 0.3.
        textFit.maxLines = std::max<qint32>(1, json::int32(fit.value("maxLines"_L1), 2));
        textFit.minScale = std::clamp(json::number(fit.value("minScale"_L1), 0.7), 0.3, 1.0);
        object.textFit = textFit;
    }
    return object;
}

} // namespace qiv
