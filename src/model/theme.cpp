/*
 * Converts the theme enumerations to names and back, tells the kinds of layout apart and reads the
 * font scaling rule. The name tables serve both directions: writing takes the entry at the
 * enumerator's number, reading searches for the name and returns its index. Neither direction
 * reports an error; an unknown name or an outside value becomes a fixed fallback. The layout tests
 * go by role and id, and hasCustomLayouts() and indexOfLayoutNamed() build on them.
 */
#include "model/theme.h"

#include "model/jsonvalue.h"

#include <array>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

// This table and those below are indexed by the enumerator's number, so their order must follow
// the enumerations in theme.h. Swapping two entries would change what an already written name
// means.
constexpr std::array<QLatin1String, 5> lineTransformNames{
        "none"_L1, "oneWordPerLine"_L1, "oneCharacterPerLine"_L1, "removeLineReturns"_L1,
        "replaceLineReturns"_L1};

constexpr std::array<QLatin1String, 4> scalingModeNames{"none"_L1, "upOrDown"_L1, "up"_L1,
                                                        "down"_L1};

constexpr std::array<QLatin1String, 4> backgroundModeNames{"solid"_L1, "gradient"_L1, "image"_L1,
                                                           "transparent"_L1};
constexpr std::array<QLatin1String, 3> backgroundFitNames{"fill"_L1, "fit"_L1, "stretch"_L1};
constexpr std::array<QLatin1String, 3> objectKindNames{"text"_L1, "shape"_L1, "image"_L1};
constexpr std::array<QLatin1String, 7> buildStyleNames{
        "none"_L1,      "fadeIn"_L1,     "slideUp"_L1, "slideDown"_L1,
        "slideLeft"_L1, "slideRight"_L1, "scaleIn"_L1};
constexpr std::array<QLatin1String, 3> verticalNames{"top"_L1, "middle"_L1, "bottom"_L1};

// `fallback` is an index into `names` and must be below N. It serves values outside the table,
// such as 7 for the seven build styles; a negative value is caught as an int, before the unsigned
// index is formed.
template<typename Enum, std::size_t N>
QString nameOf(const std::array<QLatin1String, N> &names, Enum value, std::size_t fallback = 0)
{
    const int i = int(value);
    if (i < 0 || i >= int(N))
        return names[fallback];
    return names[std::size_t(i)];
}

// The comparison is exact: "Solid" does not match "solid" and gives `fallback`.
template<typename Enum, std::size_t N>
Enum valueOf(const std::array<QLatin1String, N> &names, const QString &name, Enum fallback)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return Enum(int(i));
    }
    return fallback;
}

} // namespace

QString backgroundModeName(BackgroundMode mode)
{
    return nameOf(backgroundModeNames, mode);
}

BackgroundMode backgroundModeFromName(const QString &name)
{
    return valueOf(backgroundModeNames, name, BackgroundMode::solid);
}

QString backgroundFitName(BackgroundFit fit)
{
    return nameOf(backgroundFitNames, fit);
}

BackgroundFit backgroundFitFromName(const QString &name)
{
    return valueOf(backgroundFitNames, name, BackgroundFit::fill);
}

QString themeObjectKindName(ThemeObjectKind kind)
{
    return nameOf(objectKindNames, kind);
}

ThemeObjectKind themeObjectKindFromName(const QString &name)
{
    return valueOf(objectKindNames, name, ThemeObjectKind::text);
}

QString buildStyleName(BuildStyle style)
{
    return nameOf(buildStyleNames, style);
}

BuildStyle buildStyleFromName(const QString &name)
{
    return valueOf(buildStyleNames, name, BuildStyle::none);
}

QString verticalAlignmentName(VerticalAlignment alignment)
{
    // Index 1 is "middle", the same fallback that verticalAlignmentFromName() uses.
    return nameOf(verticalNames, alignment, 1);
}

VerticalAlignment verticalAlignmentFromName(const QString &name)
{
    return valueOf(verticalNames, name, VerticalAlignment::middle);
}

// Goes by role and id alone: a layout named "Lyrics" counts as custom unless its id has the
// template prefix or its role is the lower third's. An empty list gives false.
bool Theme::hasCustomLayouts() const
{
    for (const ThemeLayout &layout : slides) {
        if (!isLowerThirdLayout(layout) && !isTemplateLayoutId(layout))
            return true;
    }
    return false;
}

// An unknown or empty name gives center here, which is not the enumeration's first value.
TextAlignment textAlignmentFromName(const QString &name)
{
    if (name == "leading"_L1)
        return TextAlignment::leading;
    if (name == "trailing"_L1)
        return TextAlignment::trailing;
    return TextAlignment::center;
}

QString textAlignmentName(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::leading:
        return u"leading"_s;
    case TextAlignment::trailing:
        return u"trailing"_s;
    default:
        return u"center"_s;
    }
}

LineTransform lineTransformFromName(const QString &name)
{
    for (std::size_t i = 0; i < lineTransformNames.size(); ++i) {
        if (name == lineTransformNames[i])
            return LineTransform(int(i));
    }
    return LineTransform::none;
}

QString lineTransformName(LineTransform transform)
{
    const int i = int(transform);
    if (i < 0 || i >= int(lineTransformNames.size()))
        return lineTransformNames[0];
    return lineTransformNames[std::size_t(i)];
}

QString scalingModeName(TextScalingMode mode)
{
    const int i = int(mode);
    if (i < 0 || i >= int(scalingModeNames.size()))
        return scalingModeNames[0];
    return scalingModeNames[std::size_t(i)];
}

int indexOfLayoutNamed(const QList<ThemeLayout> &layouts, const QString &name)
{
    // The result indexes the whole list, lower thirds included: with a lower third "Lyrics"
    // followed by a layout "lyrics", searching for "LYRICS" gives 1.
    for (qsizetype i = 0; i < layouts.size(); ++i) {
        const ThemeLayout &layout = layouts.at(i);
        if (isLowerThirdLayout(layout))
            continue;
        if (layout.name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool isTemplateLayoutId(const ThemeLayout &layout)
{
    return layout.id.startsWith(templateLayoutIdPrefix);
}

bool isLowerThirdLayout(const ThemeLayout &layout)
{
    return layout.role == lowerThirdRole;
}

std::optional<TextScaling> scalingFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    TextScaling scaling;
    scaling.maxFontSize = json::number(object.value("maxFontSize"_L1), 400);
    scaling.minFontSize = json::number(object.value("minFontSize"_L1), 18);
    const QString mode = json::text(object.value("mode"_L1));
    scaling.mode = TextScalingMode::none;
    // Starts at 1 because none is already set, so an unknown mode stays none.
    for (std::size_t i = 1; i < scalingModeNames.size(); ++i) {
        if (mode == scalingModeNames[i])
            scaling.mode = TextScalingMode(int(i));
    }
    // The minimum is bounded first because the maximum is then held against it: sizes 0 and 0.5
    // become 1 and 1, and a minimum of 50 with a maximum of 20 gives 50 and 50.
    if (scaling.minFontSize < 1)
        scaling.minFontSize = 1;
    if (scaling.maxFontSize < scaling.minFontSize)
        scaling.maxFontSize = scaling.minFontSize;
    return scaling;
}

} // namespace qiv
