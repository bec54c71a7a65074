#pragma once

// The look of the slides: background, default text styles, free objects and
// layouts built of positioned objects.

#include "model/ids.h"
#include "model/objectfit.h"
#include "model/objectmotion.h"

#include <QColor>
#include <QJsonValue>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

enum class BackgroundMode : int { solid = 0, gradient = 1, image = 2, transparent = 3 };
enum class BackgroundFit : int { fill = 0, fit = 1, stretch = 2 };
enum class ThemeObjectKind : int { text = 0, shape = 1, image = 2 };
enum class TextAlignment : int { leading = 0, center = 1, trailing = 2 };
enum class VerticalAlignment : int { top = 0, middle = 1, bottom = 2 };
enum class BuildStyle : int {
    none = 0,
    fadeIn = 1,
    slideUp = 2,
    slideDown = 3,
    slideLeft = 4,
    slideRight = 5,
    scaleIn = 6,
};
enum class LineTransform : int {
    none = 0,
    oneWordPerLine = 1,
    oneCharacterPerLine = 2,
    removeLineReturns = 3,
    replaceLineReturns = 4,
};
enum class TextScalingMode : int { none = 0, upOrDown = 1, up = 2, down = 3 };

// Line-fit rule of a text object.
struct TextFit
{
    qint32 maxLines = 2; // at least 1
    double minScale = 0.7; // held in 0.3 to 1

    friend bool operator==(const TextFit &, const TextFit &) = default;
};

// Font scaling rule of a text object.
struct TextScaling
{
    TextScalingMode mode = TextScalingMode::none;
    double minFontSize = 18; // at least 1
    double maxFontSize = 400; // never below minFontSize

    friend bool operator==(const TextScaling &, const TextScaling &) = default;
};

// How a theme sends lyrics and scripture out as lower thirds.
struct ContentLowerThirdSettings
{
    bool enabled = true;
    QString lyricsTemplateID;
    QString scriptureTemplateID;
    QString accentHex;
    QString textColorHex;
    double backgroundOpacity = 0.75;
    TextAlignment horizontalAlignment = TextAlignment::center;
    double bottomOffsetFraction = 0.05;

    friend bool operator==(const ContentLowerThirdSettings &, const ContentLowerThirdSettings &)
            = default;
};

// A text box, shape or picture placed on the slide canvas.
struct ThemeObject
{
    QString label;
    QString id = newId();
    ThemeObjectKind kind = ThemeObjectKind::text;
    QRectF rect{0.05, 0.1, 0.9, 0.8}; // fractions of the canvas
    QString text = QStringLiteral("{{lyrics}}");
    QColor color{255, 255, 255};
    double fontSize = 72;
    TextAlignment alignment = TextAlignment::center;
    QColor fillColor{0, 0, 0, 0};
    QString imagePath;
    QString fontFamily;
    bool bold = false;
    bool italic = false;
    bool allCaps = false;
    VerticalAlignment vAlign = VerticalAlignment::middle;
    double opacity = 1;
    double rotation = 0;
    int zIndex = 0;
    double lineSpacing = 8;
    double letterSpacing = 0;
    QColor strokeColor{0, 0, 0};
    double strokeWidth = 0;
    QColor shadowColor{0, 0, 0, 0};
    double shadowRadius = 0;
    double shadowDx = 0;
    double shadowDy = 0;
    bool underline = false;
    bool strikethrough = false;
    bool visible = true;
    bool locked = false;
    BuildStyle buildStyle = BuildStyle::none;
    int buildDurationMs = 400;
    int buildDelayMs = 0;
    QString shapePath = QStringLiteral("rect");
    QString colorToken;
    QString fillToken;
    std::optional<ObjectMotion> motion;
    std::optional<ObjectFit> fit;
    std::optional<TextFit> textFit;
    std::optional<TextScaling> scaling;
    LineTransform lineTransform = LineTransform::none;
    QString lineReplacement = QStringLiteral(" / ");

    friend bool operator==(const ThemeObject &, const ThemeObject &) = default;
};

// One slide design of a theme.
struct ThemeLayout
{
    QString id = newId();
    QString name;
    QList<ThemeObject> objects;
    QString role; // "lowerThird" for a lower-third layout
    bool autoPlace = false;
    QString lowerThirdContent; // "lyrics" or "scripture"

    // Some text object's text contains one of `placeholders`.
    bool containsAnyPlaceholder(const QStringList &placeholders) const;

    friend bool operator==(const ThemeLayout &, const ThemeLayout &) = default;
};

struct Theme
{
    QString id = newId();
    QString name = QStringLiteral("Default");
    QColor background{8, 8, 8};
    BackgroundMode backgroundMode = BackgroundMode::solid;
    QColor gradientEnd{0, 0, 0};
    double gradientAngle = 90;
    QString backgroundImagePath;
    BackgroundFit backgroundFit = BackgroundFit::fill;
    double backgroundDim = 0;
    QColor textColor{255, 255, 255};
    QColor sectionLabelColor{180, 180, 180};
    double lineFontSize = 72;
    double sectionLabelFontSize = 28;
    TextAlignment textAlign = TextAlignment::center;
    double lineSpacing = 8;
    QColor verseColor{255, 255, 255};
    QColor referenceColor{255, 210, 120};
    QColor translationColor{160, 160, 160};
    double verseFontSize = 60;
    double referenceFontSize = 34;
    double translationFontSize = 24;
    TextAlignment scriptureAlign = TextAlignment::center;
    QList<ThemeObject> objects;
    QList<ThemeLayout> slides;
    std::optional<ContentLowerThirdSettings> contentLowerThirds;
    QStringList seededLayouts; // template kinds already seeded

    // At least one layout is neither a lower-third nor a template layout.
    bool hasCustomLayouts() const;

    // Adds or repairs the standard layouts ("Lyrics", "Bible", "Compare 2" to
    // "Compare 4") and seeds the template layouts; idempotent.
    void ensureSeededLayouts();
    // Adds the template layouts once per theme; true when it added one.
    bool ensureTemplateLayouts();
    // Restyles the section label of the built-in themes while it still has its
    // first seeded look; true when it changed an object.
    bool upgradeBuiltInSectionLabels();

    // Every field equal (motions as their own comparison has it).
    friend bool operator==(const Theme &, const Theme &) = default;
};

inline constexpr QLatin1String lowerThirdRole{"lowerThird"};
inline constexpr QLatin1String templateLayoutIdPrefix{"layout-"};

TextAlignment textAlignmentFromName(const QString &name);
QString textAlignmentName(TextAlignment alignment);
LineTransform lineTransformFromName(const QString &name);
QString lineTransformName(LineTransform transform);
QString scalingModeName(TextScalingMode mode);

// Names of the other enumerations; a name that matches nothing reads as the
// enumeration's first value, and a value outside it is written as that one.
QString backgroundModeName(BackgroundMode mode);
BackgroundMode backgroundModeFromName(const QString &name);
QString backgroundFitName(BackgroundFit fit);
BackgroundFit backgroundFitFromName(const QString &name);
QString themeObjectKindName(ThemeObjectKind kind);
ThemeObjectKind themeObjectKindFromName(const QString &name);
QString buildStyleName(BuildStyle style);
BuildStyle buildStyleFromName(const QString &name);
// Unknown names read as middle; values outside are written "middle".
QString verticalAlignmentName(VerticalAlignment alignment);
VerticalAlignment verticalAlignmentFromName(const QString &name);

// Index of the first slide layout (lower thirds passed over) whose name equals
// `name` ignoring case; -1 when there is none.
int indexOfLayoutNamed(const QList<ThemeLayout> &layouts, const QString &name);
bool isTemplateLayoutId(const ThemeLayout &layout);
bool isLowerThirdLayout(const ThemeLayout &layout);

// Set only when the value is an object; bounds the two sizes.
std::optional<TextScaling> scalingFromJson(const QJsonValue &value);

} // namespace qiv
