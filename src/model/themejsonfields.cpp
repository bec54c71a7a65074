/*
 * Converts single members of themes, layouts and theme objects to and from JSON, with one spelling
 * and one set of fallbacks for each. The insert functions add to an object the caller has already
 * begun and leave out what is unset, while the readers either build a fresh value or change just
 * the members present in the input. Writer and reader work as a pair, so a key or fallback changed
 * on one side has to change on the other. No state is kept between calls.
 */
#include "model/themejsonfields.h"

#include "model/jsonvalue.h"

#include <algorithm>

namespace qiv::themejson {

using namespace Qt::StringLiterals;

QString horizontalAlignmentName(TextAlignment alignment)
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

std::optional<ContentLowerThirdSettings> contentLowerThirdsFromJson(const QJsonObject &theme)
{
    // Presence alone decides: an empty "contentLowerThirds" object still yields settings, enabled,
    // with opacity 0.75 and offset 0.05.
    if (!theme.contains("contentLowerThirds"_L1))
        return std::nullopt;
    const QJsonObject object = json::object(theme.value("contentLowerThirds"_L1));
    ContentLowerThirdSettings settings;
    settings.enabled = json::boolean(object.value("enabled"_L1), true);
    settings.lyricsTemplateID = json::text(object.value("lyricsTemplateID"_L1));
    settings.scriptureTemplateID = json::text(object.value("scriptureTemplateID"_L1));
    settings.accentHex = json::text(object.value("accentHex"_L1));
    settings.textColorHex = json::text(object.value("textColorHex"_L1));
    settings.backgroundOpacity = json::number(object.value("backgroundOpacity"_L1), 0.75);
    // Without the key the struct's own default alignment stays. With it, a name other than
    // "center" or "trailing" gives leading, which mirrors the default branch of
    // horizontalAlignmentName.
    if (object.contains("horizontalAlignment"_L1)) {
        const QString name = json::text(object.value("horizontalAlignment"_L1));
        settings.horizontalAlignment = name == "center"_L1     ? TextAlignment::center
                                       : name == "trailing"_L1 ? TextAlignment::trailing
                                                               : TextAlignment::leading;
    }
    settings.bottomOffsetFraction = json::number(object.value("bottomOffsetFraction"_L1), 0.05);
    return settings;
}

QStringList seededLayoutsFromJson(const QJsonObject &theme)
{
    QStringList out;
    for (const QJsonValue &element : json::array(theme.value("seededLayouts"_L1))) {
        if (element.isString())
            out.append(element.toString());
    }
    return out;
}

void insertLayoutOptions(QJsonObject &out, const ThemeLayout &layout)
{
    // Unset options leave no key, so layoutWithoutObjectsFromJson has to read a missing key as
    // unset; autoPlace, for one, is false when absent.
    if (!layout.role.isEmpty())
        out.insert("role"_L1, layout.role);
    if (layout.autoPlace)
        out.insert("autoPlace"_L1, true);
    if (!layout.lowerThirdContent.isEmpty())
        out.insert("lowerThirdContent"_L1, layout.lowerThirdContent);
}

ThemeLayout layoutWithoutObjectsFromJson(const QJsonObject &object)
{
    ThemeLayout layout;
    layout.id = json::id(object, layout.id);
    layout.name = json::text(object.value("name"_L1));
    layout.role = json::text(object.value("role"_L1));
    layout.autoPlace = json::boolean(object.value("autoPlace"_L1), false);
    layout.lowerThirdContent = json::text(object.value("lowerThirdContent"_L1));
    return layout;
}

void insertMotionAndFit(QJsonObject &out, const ThemeObject &object)
{
    // A motion without parts is dropped and so reads back as no motion at all.
    if (object.motion && object.motion->hasParts())
        out.insert("motion"_L1, ObjectMotion::toJson(*object.motion));
    if (object.fit)
        out.insert("fit"_L1, ObjectFit::toJson(*object.fit));
    if (object.textFit) {
        out.insert("textFit"_L1, QJsonObject{{"maxLines"_L1, object.textFit->maxLines},
                                             {"minScale"_L1, object.textFit->minScale}});
    }
}

void readMotionAndFit(const QJsonObject &in, ThemeObject &object)
{
    if (in.contains("motion"_L1))
        object.motion = ObjectMotion::fromJson(json::object(in.value("motion"_L1)));
    if (in.contains("fit"_L1))
        object.fit = ObjectFit::fromJson(json::object(in.value("fit"_L1)));
    if (in.contains("textFit"_L1)) {
        const QJsonObject fit = json::object(in.value("textFit"_L1));
        TextFit textFit;
        // Values out of range are pulled in rather than rejected: maxLines 0 becomes 1, minScale
        // 0.1 becomes 0.3 and 1.5 becomes 1.0.
        textFit.maxLines = std::max<qint32>(1, json::int32(fit.value("maxLines"_L1), 2));
        textFit.minScale = std::clamp(json::number(fit.value("minScale"_L1), 0.7), 0.3, 1.0);
        object.textFit = textFit;
    }
}

QJsonObject textScalingToJson(const TextScaling &scaling)
{
    return QJsonObject{{"mode"_L1, scalingModeName(scaling.mode)},
                       {"minFontSize"_L1, scaling.minFontSize},
                       {"maxFontSize"_L1, scaling.maxFontSize}};
}

} // namespace qiv::themejson
