#include "render/lowerthirdpresets.h"

#include "model/colortext.h"
#include "model/contentpresets.h"
#include "model/lowerthirdthemes.h"
#include "model/motionpresets.h"

namespace qiv {

namespace {

using P = MotionProperty;

// from -> to over [start, start + length], shaped by `easing`.
MotionTrack tr(P property, double from, double to, double start, double length,
               const Easing &easing)
{
    return presetTrack(property, from, to, start, start + length, easing);
}

ObjectMotion makePresetMotion(std::optional<KeyframeMotion> in, std::optional<KeyframeMotion> out,
                              ObjectMotion::Origin origin = ObjectMotion::Origin::object)
{
    ObjectMotion motion;
    motion.in = std::move(in);
    motion.out = std::move(out);
    motion.origin = origin;
    return motion;
}

KeyframeMotion fadeOut(double length)
{
    return presetKeyframes(QStringLiteral("fade"), {tr(P::opacity, 1, 0, 0, length, easeInCurve)});
}

struct TextSpec
{
    QString id;
    QString label;
    QString text;
    QRectF rect; // design pixels
    double fontSize = 0;
    bool mono = false;
    bool bold = false;
    QString colorToken;
    TextAlignment alignment = TextAlignment::leading;
    VerticalAlignment vAlign = VerticalAlignment::top;
    double tracking = 0;
    bool allCaps = false;
    bool softShadow = false;
    int zIndex = 2;
};

ThemeObject makePresetText(const TextSpec &spec, const ObjectMotion &motion)
{
    ThemeObject object;
    object.kind = ThemeObjectKind::text;
    object.id = spec.id;
    object.label = spec.label;
    object.text = spec.text;
    object.rect = designRect(spec.rect.x(), spec.rect.y(), spec.rect.width(), spec.rect.height());
    object.fontSize = spec.fontSize;
    object.fontFamily = spec.mono ? QStringLiteral("System Mono") : QStringLiteral("System");
    object.bold = spec.bold;
    object.colorToken = spec.colorToken;
    object.alignment = spec.alignment;
    object.vAlign = spec.vAlign;
    object.letterSpacing = spec.fontSize > 0 ? spec.tracking / spec.fontSize * 100 : 0;
    object.lineSpacing = spec.fontSize * 0.2;
    object.allCaps = spec.allCaps;
    if (spec.softShadow) {
        object.shadowColor = QColor(0, 0, 0, 179);
        object.shadowRadius = 10;
        object.shadowDx = 0;
        object.shadowDy = 2;
    }
    object.zIndex = spec.zIndex;
    object.motion = motion;
    return object;
}

ObjectFit fitTo(QStringList targets, double top, double leading, double bottom, double trailing,
                ObjectFit::Axes axes = ObjectFit::Axes::both,
                ObjectFit::Pin pin = ObjectFit::Pin::none, double thickness = 0)
{
    ObjectFit fit;
    fit.targets = std::move(targets);
    fit.axes = axes;
    fit.padding = {top, leading, bottom, trailing};
    fit.pin = pin;
    fit.thickness = thickness;
    return fit;
}

ThemeObject makePresetShape(const QString &id, const QString &label, const QString &shapePath,
                            const QString &fill, const QRectF &rect, int zIndex,
                            const std::optional<ObjectFit> &fit, const ObjectMotion &motion,
                            double strokeWidth = 0, const QColor &strokeColor = QColor())
{
    ThemeObject object;
    object.kind = ThemeObjectKind::shape;
    object.id = id;
    object.label = label;
    object.shapePath = shapePath;
    if (fill.startsWith(QLatin1String("{{")))
        object.fillToken = fill;
    else
        object.fillColor = colorFromHex(fill, object.fillColor);
    object.rect = designRect(rect.x(), rect.y(), rect.width(), rect.height());
    object.zIndex = zIndex;
    object.fit = fit;
    object.motion = motion;
    if (strokeWidth > 0) {
        object.strokeWidth = strokeWidth;
        object.strokeColor = strokeColor;
    }
    return object;
}

// `name` is marked for translation: the layout keeps the English name, shown through builtinPresetName.
ThemeLayout preset(const QString &key, const char *name, bool autoPlace, QList<ThemeObject> objects)
{
    ThemeLayout layout;
    layout.id = QStringLiteral("preset.") + key;
    layout.name = QString::fromUtf8(name);
    layout.objects = std::move(objects);
    layout.role = lowerThirdRole;
    layout.autoPlace = autoPlace;
    return layout;
}

const QString title = QStringLiteral("{{title}}");
const QString subtitle = QStringLiteral("{{subtitle}}");
const QString accent = QStringLiteral("{{accent}}");
const QString panel = QStringLiteral("{{panel}}");
const QString text = QStringLiteral("{{text}}");
const QString textDim = QStringLiteral("{{textDim}}");
const QStringList both{QStringLiteral("title"), QStringLiteral("subtitle")};
const QStringList titleOnly{QStringLiteral("title")};
const QStringList subtitleOnly{QStringLiteral("subtitle")};
constexpr auto L = TextAlignment::leading;
constexpr auto C = TextAlignment::center;
constexpr auto top = VerticalAlignment::top;
constexpr auto middle = VerticalAlignment::middle;
constexpr auto bottom = VerticalAlignment::bottom;
const QRectF empty;

ThemeLayout classicBar()
{
    const ObjectMotion m = makePresetMotion(
            presetKeyframes(QStringLiteral("rise"),
                            {tr(P::offsetY, 0.025, 0, 0, 0.45, expoOutCurve),
                             tr(P::opacity, 0, 1, 0, 0.3, easeOutCurve)}),
            presetKeyframes(QStringLiteral("drop"), {tr(P::offsetY, 0, 0.015, 0, 0.3, easeInCurve),
                                                     tr(P::opacity, 1, 0, 0, 0.3, easeInCurve)}));
    return preset(QStringLiteral("classicBar"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Classic Bar"), true,
                  {makePresetShape("panel", "Panel", "rect", panel, empty, 0,
                                   fitTo(both, 10, 24, 10, 18), m),
                   makePresetShape("stripe", "Accent Stripe", "rect", accent, empty, 1,
                                   fitTo(both, 10, 24, 10, 18, ObjectFit::Axes::both,
                                         ObjectFit::Pin::leading, 6),
                                   m),
                   makePresetText({"title", "Title", title, QRectF(84, 860, 1500, 60), 36, false,
                                   true, text, L, bottom},
                                  m),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(84, 924, 1500, 40), 16,
                                   true, false, textDim, L, top, 2},
                                  m)});
}

ThemeLayout fullWidthBand()
{
    const ObjectMotion band = makePresetMotion(
            presetKeyframes(QStringLiteral("wipeUp"), {tr(P::maskTop, 1, 0, 0, 0.4, expoOutCurve)}),
            fadeOut(0.3));
    const ObjectMotion rule
            = makePresetMotion(presetKeyframes(QStringLiteral("wipeRight"),
                                               {tr(P::maskRight, 1, 0, 0.1, 0.5, expoOutCurve)}),
                               fadeOut(0.3));
    const ObjectMotion words
            = makePresetMotion(presetKeyframes(QStringLiteral("fade"),
                                               {tr(P::opacity, 0, 1, 0.2, 0.3, easeOutCurve),
                                                tr(P::offsetY, 0.01, 0, 0.2, 0.4, expoOutCurve)}),
                               fadeOut(0.3));
    const auto vertical = ObjectFit::Axes::vertical;
    return preset(
            QStringLiteral("fullWidthBand"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Full-Width Band"), true,
            {makePresetShape("band", "Band", "rect", panel, QRectF(0, 0, 1920, 1), 0,
                             fitTo(both, 10, 0, 10, 0, vertical), band),
             makePresetShape("rule", "Accent Rule", "rect", accent, QRectF(0, 0, 1920, 1), 1,
                             fitTo(both, 13, 0, 10, 0, vertical, ObjectFit::Pin::top, 3), rule),
             makePresetText({"title", "Title", title, QRectF(40, 860, 1840, 58), 34, false, true,
                             text, L, bottom},
                            words),
             makePresetText({"subtitle", "Subtitle", subtitle, QRectF(40, 923, 1840, 34), 15, true,
                             false, textDim, L, top, 2},
                            words)});
}

ThemeLayout nameBug()
{
    const ObjectMotion m = makePresetMotion(
            presetKeyframes(QStringLiteral("pop"), {tr(P::scale, 0.8, 1, 0, 0.4, backOutCurve),
                                                    tr(P::opacity, 0, 1, 0, 0.2, easeOutCurve)}),
            presetKeyframes(QStringLiteral("fade"), {tr(P::scale, 1, 0.95, 0, 0.25, easeInCurve),
                                                     tr(P::opacity, 1, 0, 0, 0.25, easeInCurve)}),
            ObjectMotion::Origin::group);
    return preset(QStringLiteral("nameBug"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Name Bug"), true,
                  {makePresetShape("card", "Card", "rounded", panel, empty, 0,
                                   fitTo(both, 8, 14, 5, 14), m),
                   makePresetShape("accent", "Accent", "rect", accent, empty, 1,
                                   fitTo(subtitleOnly, 5, 14, 5, 0, ObjectFit::Axes::both,
                                         ObjectFit::Pin::leading, 3),
                                   m),
                   makePresetText({"title", "Title", title, QRectF(74, 900, 800, 34), 22, false,
                                   true, text, L, bottom},
                                  m),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(74, 938, 800, 24), 12,
                                   true, false, textDim, L, top, 1.5},
                                  m)});
}

ThemeLayout centeredCard()
{
    const ObjectMotion card
            = makePresetMotion(presetKeyframes(QStringLiteral("fadeScale"),
                                               {tr(P::scale, 0.96, 1, 0, 0.45, expoOutCurve),
                                                tr(P::opacity, 0, 1, 0, 0.3, easeOutCurve)}),
                               fadeOut(0.3));
    const ObjectMotion rule
            = makePresetMotion(presetKeyframes(QStringLiteral("drawOut"),
                                               {tr(P::scaleX, 0, 1, 0.1, 0.5, expoOutCurve),
                                                tr(P::opacity, 0, 1, 0.1, 0.1, easeOutCurve)}),
                               fadeOut(0.3));
    const ObjectMotion words
            = makePresetMotion(presetKeyframes(QStringLiteral("fade"),
                                               {tr(P::opacity, 0, 1, 0.2, 0.35, easeOutCurve)}),
                               fadeOut(0.3));
    const auto all = ObjectFit::Axes::both;
    return preset(QStringLiteral("centeredCard"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Centered Card"), true,
                  {makePresetShape("card", "Card", "rounded", panel, empty, 0,
                                   fitTo(both, 28, 36, 28, 36), card),
                   makePresetShape("ruleTop", "Top Rule", "rect", accent, empty, 1,
                                   fitTo(both, 10, 6, 0, 6, all, ObjectFit::Pin::top, 2), rule),
                   makePresetShape("ruleBottom", "Bottom Rule", "rect", accent, empty, 1,
                                   fitTo(both, 0, 6, 10, 6, all, ObjectFit::Pin::bottom, 2), rule),
                   makePresetText({"title", "Title", title, QRectF(160, 850, 1600, 60), 40, false,
                                   true, text, C, bottom},
                                  words),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(160, 918, 1600, 30), 18,
                                   true, false, textDim, C, top, 2},
                                  words)});
}

KeyframeMotion emerge(MotionEdge edge, double start, double length, const Easing &easing)
{
    return presetKeyframes(QStringLiteral("emerge"), emergeTracks(edge, length, start, easing));
}

KeyframeMotion submerge(MotionEdge edge, double start, double length, const Easing &easing)
{
    return presetKeyframes(QStringLiteral("submerge"), sinkTracks(edge, length, start, easing));
}

ThemeLayout wipeBar()
{
    const ObjectMotion panelMotion
            = makePresetMotion(presetKeyframes(QStringLiteral("wipeRight"),
                                               {tr(P::maskRight, 1, 0, 0.15, 0.5, expoOutCurve)}),
                               presetKeyframes(QStringLiteral("wipeLeft"),
                                               {tr(P::maskRight, 0, 1, 0.15, 0.35, easeInCurve)}));
    const ObjectMotion block
            = makePresetMotion(presetKeyframes(QStringLiteral("wipeDown"),
                                               {tr(P::maskBottom, 1, 0, 0, 0.3, expoOutCurve)}),
                               presetKeyframes(QStringLiteral("wipeUp"),
                                               {tr(P::maskTop, 0, 1, 0.4, 0.25, easeInCurve)}));
    const ObjectMotion titleMotion
            = makePresetMotion(emerge(MotionEdge::left, 0.3, 0.5, expoOutCurve),
                               submerge(MotionEdge::left, 0, 0.3, easeInCurve));
    const ObjectMotion subtitleMotion
            = makePresetMotion(emerge(MotionEdge::left, 0.38, 0.5, expoOutCurve),
                               submerge(MotionEdge::left, 0, 0.3, easeInCurve));
    return preset(QStringLiteral("wipeBar"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe Bar"), true,
                  {makePresetShape("panel", "Panel", "rect", panel, empty, 0,
                                   fitTo(both, 14, 28, 14, 32), panelMotion),
                   makePresetShape("block", "Accent Block", "rect", accent, empty, 1,
                                   fitTo(both, 14, 44, 14, 0, ObjectFit::Axes::both,
                                         ObjectFit::Pin::leading, 16),
                                   block),
                   makePresetText({"title", "Title", title, QRectF(120, 852, 1500, 60), 40, false,
                                   true, text, L, bottom},
                                  titleMotion),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(120, 918, 1500, 32), 18,
                                   true, false, textDim, L, top, 2},
                                  subtitleMotion)});
}

ThemeLayout lineDraw()
{
    const ObjectMotion line
            = makePresetMotion(presetKeyframes(QStringLiteral("draw"),
                                               {tr(P::maskRight, 1, 0, 0, 0.55, expoOutCurve)}),
                               presetKeyframes(QStringLiteral("retract"),
                                               {tr(P::maskLeft, 0, 1, 0.2, 0.4, easeInCurve)}));
    const ObjectMotion titleMotion
            = makePresetMotion(emerge(MotionEdge::bottom, 0.2, 0.55, expoOutCurve),
                               submerge(MotionEdge::bottom, 0, 0.35, easeInCurve));
    const ObjectMotion subtitleMotion
            = makePresetMotion(emerge(MotionEdge::top, 0.3, 0.5, expoOutCurve),
                               submerge(MotionEdge::top, 0, 0.35, easeInCurve));
    return preset(QStringLiteral("lineDraw"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Line Draw"), true,
                  {makePresetShape("line", "Accent Line", "rect", accent, QRectF(84, 915, 10, 4), 1,
                                   fitTo(both, 0, 0, 0, 0, ObjectFit::Axes::horizontal), line),
                   makePresetText({"title", "Title", title, QRectF(84, 846, 1500, 64), 44, false,
                                   true, text, L, bottom, 0, false, true},
                                  titleMotion),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(84, 926, 1500, 32), 18,
                                   true, false, textDim, L, top, 3, false, true},
                                  subtitleMotion)});
}

ThemeLayout splitBar()
{
    const ObjectMotion left
            = makePresetMotion(presetKeyframes(QStringLiteral("slideFromLeft"),
                                               {tr(P::offsetX, -0.35, 0, 0, 0.55, expoOutCurve),
                                                tr(P::opacity, 0, 1, 0, 0.25, easeOutCurve)}),
                               presetKeyframes(QStringLiteral("slideToLeft"),
                                               {tr(P::offsetX, 0, -0.3, 0, 0.35, easeInCurve),
                                                tr(P::opacity, 1, 0, 0, 0.3, easeInCurve)}));
    const ObjectMotion right
            = makePresetMotion(presetKeyframes(QStringLiteral("slideFromRight"),
                                               {tr(P::offsetX, 0.35, 0, 0.1, 0.55, expoOutCurve),
                                                tr(P::opacity, 0, 1, 0.1, 0.25, easeOutCurve)}),
                               presetKeyframes(QStringLiteral("slideToRight"),
                                               {tr(P::offsetX, 0, 0.3, 0, 0.35, easeInCurve),
                                                tr(P::opacity, 1, 0, 0, 0.3, easeInCurve)}));
    return preset(QStringLiteral("splitBar"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Split Bar"), true,
                  {makePresetShape("titlePanel", "Title Panel", "rect", panel, empty, 0,
                                   fitTo(titleOnly, 12, 24, 12, 28), left),
                   makePresetShape("subtitlePanel", "Subtitle Panel", "rect", accent, empty, 0,
                                   fitTo(subtitleOnly, 8, 24, 8, 24), right),
                   makePresetText({"title", "Title", title, QRectF(84, 852, 1500, 56), 38, false,
                                   true, text, L, bottom},
                                  left),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(84, 930, 1500, 30), 18,
                                   true, false, text, L, top, 2},
                                  right)});
}

ThemeLayout glassPanel()
{
    const ObjectMotion panelMotion = makePresetMotion(
            presetKeyframes(QStringLiteral("focus"), {tr(P::blur, 24, 0, 0, 0.5, expoOutCurve),
                                                      tr(P::scale, 1.04, 1, 0, 0.5, expoOutCurve),
                                                      tr(P::opacity, 0, 1, 0, 0.35, easeOutCurve)}),
            presetKeyframes(QStringLiteral("defocus"), {tr(P::opacity, 1, 0, 0, 0.35, easeInCurve),
                                                        tr(P::blur, 0, 16, 0, 0.35, easeInCurve)}));
    const ObjectMotion edge = makePresetMotion(
            presetKeyframes(QStringLiteral("grow"), {tr(P::scaleY, 0, 1, 0.2, 0.4, expoOutCurve),
                                                     tr(P::opacity, 0, 1, 0.2, 0.1, easeOutCurve)}),
            fadeOut(0.3));
    const ObjectMotion words = makePresetMotion(
            presetKeyframes(QStringLiteral("focus"), {tr(P::opacity, 0, 1, 0.15, 0.4, easeOutCurve),
                                                      tr(P::blur, 10, 0, 0.15, 0.4, expoOutCurve)}),
            presetKeyframes(QStringLiteral("defocus"), {tr(P::opacity, 1, 0, 0, 0.35, easeInCurve),
                                                        tr(P::blur, 0, 16, 0, 0.35, easeInCurve)}));
    return preset(QStringLiteral("glassPanel"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Glass Panel"), true,
                  {makePresetShape("panel", "Panel", "rounded", panel, empty, 0,
                                   fitTo(both, 18, 24, 18, 32), panelMotion, 1,
                                   QColor(255, 255, 255, 51)),
                   makePresetShape("edge", "Accent Edge", "rect", accent, empty, 1,
                                   fitTo(both, 0, 12, 0, 0, ObjectFit::Axes::both,
                                         ObjectFit::Pin::leading, 3),
                                   edge),
                   makePresetText({"title", "Title", title, QRectF(108, 856, 1500, 56), 38, false,
                                   true, text, L, bottom},
                                  words),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(108, 918, 1500, 30), 17,
                                   false, false, textDim, L, top},
                                  words)});
}

ThemeLayout kinetic()
{
    ObjectMotion titleMotion = makePresetMotion(
            std::nullopt, presetKeyframes(QStringLiteral("fade"),
                                          {tr(P::opacity, 1, 0, 0, 0.3, easeInCurve),
                                           tr(P::offsetY, 0, 0.012, 0, 0.3, easeInCurve)}));
    TextAnimation animation;
    animation.unit = TextAnimation::Unit::character;
    animation.style = TextAnimation::Style::rise;
    animation.duration = 0.45;
    animation.stagger = 0.028;
    animation.delay = 0;
    animation.easing = easeOutCurve;
    titleMotion.text = animation;
    const ObjectMotion dash
            = makePresetMotion(presetKeyframes(QStringLiteral("draw"),
                                               {tr(P::maskRight, 1, 0, 0.25, 0.4, expoOutCurve)}),
                               fadeOut(0.3));
    const ObjectMotion subtitleMotion
            = makePresetMotion(presetKeyframes(QStringLiteral("rise"),
                                               {tr(P::opacity, 0, 1, 0.45, 0.35, easeOutCurve),
                                                tr(P::offsetY, 0.01, 0, 0.45, 0.4, expoOutCurve)}),
                               fadeOut(0.3));
    return preset(QStringLiteral("kinetic"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Kinetic Type"), true,
                  {makePresetText({"title", "Title", title, QRectF(84, 836, 1700, 72), 56, false,
                                   true, text, L, bottom, 0, false, true},
                                  titleMotion),
                   makePresetShape("dash", "Accent Dash", "rect", accent, QRectF(86, 918, 80, 5), 1,
                                   std::nullopt, dash),
                   makePresetText({"subtitle", "Subtitle", subtitle, QRectF(84, 934, 1500, 32), 20,
                                   true, false, textDim, L, top, 3, false, true},
                                  subtitleMotion)});
}

ThemeLayout scriptureTag()
{
    const ObjectMotion pop = makePresetMotion(
            presetKeyframes(QStringLiteral("pop"), {tr(P::scale, 0.6, 1, 0, 0.45, backOutCurve),
                                                    tr(P::opacity, 0, 1, 0, 0.2, easeOutCurve)}),
            fadeOut(0.25));
    const ObjectMotion subtitleMotion
            = makePresetMotion(presetKeyframes(QStringLiteral("fade"),
                                               {tr(P::opacity, 0, 1, 0.25, 0.3, easeOutCurve)}),
                               fadeOut(0.25));
    return preset(QStringLiteral("scriptureTag"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Scripture Tag"), true,
                  {makePresetShape("pill", "Pill", "capsule", accent, empty, 0,
                                   fitTo(titleOnly, 8, 18, 8, 18), pop),
                   makePresetText({"title", "Reference", title, QRectF(84, 880, 900, 36), 26, false,
                                   true, text, L, bottom, 0, false, false, 1},
                                  pop),
                   makePresetText({"subtitle", "Translation", subtitle, QRectF(66, 934, 900, 22),
                                   14, true, false, textDim, L, top, 2, true, true},
                                  subtitleMotion)});
}

ThemeLayout socialHandle()
{
    const KeyframeMotion fadeAndSink = presetKeyframes(
            QStringLiteral("fade"), {tr(P::opacity, 1, 0, 0, 0.25, easeInCurve),
                                     tr(P::offsetY, 0, 0.01, 0, 0.25, easeInCurve)});
    const ObjectMotion capsule
            = makePresetMotion(presetKeyframes(QStringLiteral("wipeRight"),
                                               {tr(P::maskRight, 1, 0, 0, 0.45, expoOutCurve)}),
                               fadeAndSink);
    const ObjectMotion dot = makePresetMotion(
            presetKeyframes(QStringLiteral("pop"), {tr(P::scale, 0, 1, 0.15, 0.4, backOutCurve)}),
            fadeOut(0.25));
    const ObjectMotion words
            = makePresetMotion(presetKeyframes(QStringLiteral("slide"),
                                               {tr(P::offsetX, -0.02, 0, 0.22, 0.4, expoOutCurve),
                                                tr(P::opacity, 0, 1, 0.22, 0.3, easeOutCurve)}),
                               fadeAndSink);
    return preset(QStringLiteral("socialHandle"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Social Handle"), true,
                  {makePresetShape("capsule", "Capsule", "capsule", panel, empty, 0,
                                   fitTo({QStringLiteral("dot"), QStringLiteral("title"),
                                          QStringLiteral("subtitle")},
                                         12, 20, 12, 26),
                                   capsule),
                   makePresetShape("dot", "Accent Dot", "ellipse", accent, QRectF(84, 890, 16, 16),
                                   1, std::nullopt, dot),
                   makePresetText({"title", "Handle", title, QRectF(112, 878, 900, 40), 30, false,
                                   true, text, L, middle},
                                  words),
                   makePresetText({"subtitle", "Platform", subtitle, QRectF(112, 922, 900, 22), 14,
                                   true, false, textDim, L, top, 2},
                                  words)});
}

ThemeLayout ticker()
{
    const KeyframeMotion drop = presetKeyframes(QStringLiteral("drop"),
                                                {tr(P::offsetY, 0, 0.08, 0, 0.35, easeInCurve)});
    const ObjectMotion band
            = makePresetMotion(presetKeyframes(QStringLiteral("rise"),
                                               {tr(P::offsetY, 0.08, 0, 0, 0.45, expoOutCurve)}),
                               drop);
    ObjectMotion crawl = makePresetMotion(std::nullopt, drop);
    // The loop is an unnamed motion: the preset names label entrances and exits.
    KeyframeMotion loop;
    loop.tracks
            = {tr(P::offsetX, 0, -1, 0, 20, linearCurve), tr(P::shiftX, 0, -1, 0, 20, linearCurve)};
    crawl.loop = loop;
    return preset(
            QStringLiteral("ticker"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Ticker"), false,
            {makePresetShape("band", "Band", "rect", panel, QRectF(0, 1010, 1920, 70), 0,
                             std::nullopt, band),
             makePresetText({"title", "Crawl Text", title, QRectF(1920, 1022, 9600, 46), 30, false,
                             false, text, L, middle, 0, false, false, 1},
                            crawl),
             makePresetShape("labelBox", "Label Box", "rect", accent, QRectF(0, 1010, 10, 70), 2,
                             fitTo(subtitleOnly, 0, 30, 0, 24, ObjectFit::Axes::horizontal), band),
             makePresetText({"subtitle", "Label", subtitle, QRectF(30, 1022, 600, 46), 18, true,
                             true, text, L, middle, 2, true, false, 3},
                            band)});
}

QList<ThemeLayout> buildCatalogue()
{
    return {classicBar(), fullWidthBand(), nameBug(), centeredCard(), wipeBar(),      lineDraw(),
            splitBar(),   glassPanel(),    kinetic(), scriptureTag(), socialHandle(), ticker()};
}

} // namespace

const QList<ThemeLayout> &builtinLowerThirdPresets()
{
    static const QList<ThemeLayout> catalogue = buildCatalogue();
    return catalogue;
}

std::optional<ThemeLayout> findLowerThirdPreset(const QString &id)
{
    for (const ThemeLayout &layout : builtinLowerThirdPresets()) {
        if (layout.id == id)
            return layout;
    }
    return std::nullopt;
}

ThemeLayout presetForLowerThirdStyle(LowerThirdStyle style)
{
    switch (style) {
    case LowerThirdStyle::classicBar:
    case LowerThirdStyle::fullWidthBand:
    case LowerThirdStyle::nameBug:
    case LowerThirdStyle::centeredCard:
        break;
    default:
        style = LowerThirdStyle::classicBar;
    }
    const std::optional<ThemeLayout> found
            = findLowerThirdPreset(QStringLiteral("preset.") + lowerThirdStyleName(style));
    return found ? *found : builtinLowerThirdPresets().first();
}

bool isLowerThirdPresetId(const QString &id)
{
    return id.startsWith(QLatin1String("preset."));
}

ThemeLayout copyAsLowerThirdLayout(const ThemeLayout &layout, const QString &name)
{
    return adoptPresetLayout(layout, name);
}

} // namespace qiv
