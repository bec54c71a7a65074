#include "render/lowerthirdpresets.h"

#include "model/motionpresets.h"

#include "model/colortext.h"
#include "model/ids.h"

#include <QUuid>

namespace qiv {

namespace {

using P = MotionProperty;

constexpr Easing linear{0, 0, 1, 1};
constexpr Easing easeIn{0.42, 0, 1, 1};
constexpr Easing easeOut{0, 0, 0.58, 1};
constexpr Easing expoOut{0.16, 1, 0.3, 1};
constexpr Easing backOut{0.34, 1.56, 0.64, 1};

// from -> to over [start, start + length], shaped by `easing`.
MotionTrack tr(P property, double from, double to, double start, double length,
               const Easing &easing)
{
    return MotionTrack::make(property,
                             {Keyframe{start, from, linear}, Keyframe{start + length, to, easing}});
}

KeyframeMotion km(const QString &preset, QList<MotionTrack> tracks)
{
    KeyframeMotion motion;
    motion.preset = preset;
    motion.tracks = std::move(tracks);
    return motion;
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
    return km(QStringLiteral("fade"), {tr(P::opacity, 1, 0, 0, length, easeIn)});
}

QRectF designRect(double x, double y, double w, double h)
{
    return QRectF(x / 1920, y / 1080, w / 1920, h / 1080);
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

ThemeLayout preset(const QString &key, const QString &name, bool autoPlace,
                   QList<ThemeObject> objects)
{
    ThemeLayout layout;
    layout.id = QStringLiteral("preset.") + key;
    layout.name = name;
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
            km(QStringLiteral("rise"),
               {tr(P::offsetY, 0.025, 0, 0, 0.45, expoOut), tr(P::opacity, 0, 1, 0, 0.3, easeOut)}),
            km(QStringLiteral("drop"),
               {tr(P::offsetY, 0, 0.015, 0, 0.3, easeIn), tr(P::opacity, 1, 0, 0, 0.3, easeIn)}));
    return preset(QStringLiteral("classicBar"), QStringLiteral("Classic Bar"), true,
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
            km(QStringLiteral("wipeUp"), {tr(P::maskTop, 1, 0, 0, 0.4, expoOut)}), fadeOut(0.3));
    const ObjectMotion rule = makePresetMotion(
            km(QStringLiteral("wipeRight"), {tr(P::maskRight, 1, 0, 0.1, 0.5, expoOut)}),
            fadeOut(0.3));
    const ObjectMotion words = makePresetMotion(
            km(QStringLiteral("fade"), {tr(P::opacity, 0, 1, 0.2, 0.3, easeOut),
                                        tr(P::offsetY, 0.01, 0, 0.2, 0.4, expoOut)}),
            fadeOut(0.3));
    const auto vertical = ObjectFit::Axes::vertical;
    return preset(
            QStringLiteral("fullWidthBand"), QStringLiteral("Full-Width Band"), true,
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
            km(QStringLiteral("pop"),
               {tr(P::scale, 0.8, 1, 0, 0.4, backOut), tr(P::opacity, 0, 1, 0, 0.2, easeOut)}),
            km(QStringLiteral("fade"),
               {tr(P::scale, 1, 0.95, 0, 0.25, easeIn), tr(P::opacity, 1, 0, 0, 0.25, easeIn)}),
            ObjectMotion::Origin::group);
    return preset(QStringLiteral("nameBug"), QStringLiteral("Name Bug"), true,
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
    const ObjectMotion card = makePresetMotion(
            km(QStringLiteral("fadeScale"),
               {tr(P::scale, 0.96, 1, 0, 0.45, expoOut), tr(P::opacity, 0, 1, 0, 0.3, easeOut)}),
            fadeOut(0.3));
    const ObjectMotion rule = makePresetMotion(
            km(QStringLiteral("drawOut"),
               {tr(P::scaleX, 0, 1, 0.1, 0.5, expoOut), tr(P::opacity, 0, 1, 0.1, 0.1, easeOut)}),
            fadeOut(0.3));
    const ObjectMotion words = makePresetMotion(
            km(QStringLiteral("fade"), {tr(P::opacity, 0, 1, 0.2, 0.35, easeOut)}), fadeOut(0.3));
    const auto all = ObjectFit::Axes::both;
    return preset(QStringLiteral("centeredCard"), QStringLiteral("Centered Card"), true,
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
    return km(QStringLiteral("emerge"), emergeTracks(edge, length, start, easing));
}

KeyframeMotion submerge(MotionEdge edge, double start, double length, const Easing &easing)
{
    return km(QStringLiteral("submerge"), sinkTracks(edge, length, start, easing));
}

ThemeLayout wipeBar()
{
    const ObjectMotion panelMotion = makePresetMotion(
            km(QStringLiteral("wipeRight"), {tr(P::maskRight, 1, 0, 0.15, 0.5, expoOut)}),
            km(QStringLiteral("wipeLeft"), {tr(P::maskRight, 0, 1, 0.15, 0.35, easeIn)}));
    const ObjectMotion block = makePresetMotion(
            km(QStringLiteral("wipeDown"), {tr(P::maskBottom, 1, 0, 0, 0.3, expoOut)}),
            km(QStringLiteral("wipeUp"), {tr(P::maskTop, 0, 1, 0.4, 0.25, easeIn)}));
    const ObjectMotion titleMotion = makePresetMotion(emerge(MotionEdge::left, 0.3, 0.5, expoOut),
                                                      submerge(MotionEdge::left, 0, 0.3, easeIn));
    const ObjectMotion subtitleMotion
            = makePresetMotion(emerge(MotionEdge::left, 0.38, 0.5, expoOut),
                               submerge(MotionEdge::left, 0, 0.3, easeIn));
    return preset(QStringLiteral("wipeBar"), QStringLiteral("Wipe Bar"), true,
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
    const ObjectMotion line = makePresetMotion(
            km(QStringLiteral("draw"), {tr(P::maskRight, 1, 0, 0, 0.55, expoOut)}),
            km(QStringLiteral("retract"), {tr(P::maskLeft, 0, 1, 0.2, 0.4, easeIn)}));
    const ObjectMotion titleMotion
            = makePresetMotion(emerge(MotionEdge::bottom, 0.2, 0.55, expoOut),
                               submerge(MotionEdge::bottom, 0, 0.35, easeIn));
    const ObjectMotion subtitleMotion = makePresetMotion(
            emerge(MotionEdge::top, 0.3, 0.5, expoOut), submerge(MotionEdge::top, 0, 0.35, easeIn));
    return preset(QStringLiteral("lineDraw"), QStringLiteral("Line Draw"), true,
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
    const ObjectMotion left = makePresetMotion(
            km(QStringLiteral("slideFromLeft"), {tr(P::offsetX, -0.35, 0, 0, 0.55, expoOut),
                                                 tr(P::opacity, 0, 1, 0, 0.25, easeOut)}),
            km(QStringLiteral("slideToLeft"),
               {tr(P::offsetX, 0, -0.3, 0, 0.35, easeIn), tr(P::opacity, 1, 0, 0, 0.3, easeIn)}));
    const ObjectMotion right = makePresetMotion(
            km(QStringLiteral("slideFromRight"), {tr(P::offsetX, 0.35, 0, 0.1, 0.55, expoOut),
                                                  tr(P::opacity, 0, 1, 0.1, 0.25, easeOut)}),
            km(QStringLiteral("slideToRight"),
               {tr(P::offsetX, 0, 0.3, 0, 0.35, easeIn), tr(P::opacity, 1, 0, 0, 0.3, easeIn)}));
    return preset(QStringLiteral("splitBar"), QStringLiteral("Split Bar"), true,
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
            km(QStringLiteral("focus"),
               {tr(P::blur, 24, 0, 0, 0.5, expoOut), tr(P::scale, 1.04, 1, 0, 0.5, expoOut),
                tr(P::opacity, 0, 1, 0, 0.35, easeOut)}),
            km(QStringLiteral("defocus"),
               {tr(P::opacity, 1, 0, 0, 0.35, easeIn), tr(P::blur, 0, 16, 0, 0.35, easeIn)}));
    const ObjectMotion edge = makePresetMotion(
            km(QStringLiteral("grow"),
               {tr(P::scaleY, 0, 1, 0.2, 0.4, expoOut), tr(P::opacity, 0, 1, 0.2, 0.1, easeOut)}),
            fadeOut(0.3));
    const ObjectMotion words = makePresetMotion(
            km(QStringLiteral("focus"),
               {tr(P::opacity, 0, 1, 0.15, 0.4, easeOut), tr(P::blur, 10, 0, 0.15, 0.4, expoOut)}),
            km(QStringLiteral("defocus"),
               {tr(P::opacity, 1, 0, 0, 0.35, easeIn), tr(P::blur, 0, 16, 0, 0.35, easeIn)}));
    return preset(QStringLiteral("glassPanel"), QStringLiteral("Glass Panel"), true,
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
            std::nullopt, km(QStringLiteral("fade"), {tr(P::opacity, 1, 0, 0, 0.3, easeIn),
                                                      tr(P::offsetY, 0, 0.012, 0, 0.3, easeIn)}));
    TextAnimation animation;
    animation.unit = TextAnimation::Unit::character;
    animation.style = TextAnimation::Style::rise;
    animation.duration = 0.45;
    animation.stagger = 0.028;
    animation.delay = 0;
    animation.easing = easeOut;
    titleMotion.text = animation;
    const ObjectMotion dash = makePresetMotion(
            km(QStringLiteral("draw"), {tr(P::maskRight, 1, 0, 0.25, 0.4, expoOut)}), fadeOut(0.3));
    const ObjectMotion subtitleMotion = makePresetMotion(
            km(QStringLiteral("rise"), {tr(P::opacity, 0, 1, 0.45, 0.35, easeOut),
                                        tr(P::offsetY, 0.01, 0, 0.45, 0.4, expoOut)}),
            fadeOut(0.3));
    return preset(QStringLiteral("kinetic"), QStringLiteral("Kinetic Type"), true,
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
    const ObjectMotion pop
            = makePresetMotion(km(QStringLiteral("pop"), {tr(P::scale, 0.6, 1, 0, 0.45, backOut),
                                                          tr(P::opacity, 0, 1, 0, 0.2, easeOut)}),
                               fadeOut(0.25));
    const ObjectMotion subtitleMotion = makePresetMotion(
            km(QStringLiteral("fade"), {tr(P::opacity, 0, 1, 0.25, 0.3, easeOut)}), fadeOut(0.25));
    return preset(QStringLiteral("scriptureTag"), QStringLiteral("Scripture Tag"), true,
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
    const KeyframeMotion fadeAndSink
            = km(QStringLiteral("fade"),
                 {tr(P::opacity, 1, 0, 0, 0.25, easeIn), tr(P::offsetY, 0, 0.01, 0, 0.25, easeIn)});
    const ObjectMotion capsule = makePresetMotion(
            km(QStringLiteral("wipeRight"), {tr(P::maskRight, 1, 0, 0, 0.45, expoOut)}),
            fadeAndSink);
    const ObjectMotion dot = makePresetMotion(
            km(QStringLiteral("pop"), {tr(P::scale, 0, 1, 0.15, 0.4, backOut)}), fadeOut(0.25));
    const ObjectMotion words = makePresetMotion(
            km(QStringLiteral("slide"), {tr(P::offsetX, -0.02, 0, 0.22, 0.4, expoOut),
                                         tr(P::opacity, 0, 1, 0.22, 0.3, easeOut)}),
            fadeAndSink);
    return preset(QStringLiteral("socialHandle"), QStringLiteral("Social Handle"), true,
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
    const KeyframeMotion drop
            = km(QStringLiteral("drop"), {tr(P::offsetY, 0, 0.08, 0, 0.35, easeIn)});
    const ObjectMotion band = makePresetMotion(
            km(QStringLiteral("rise"), {tr(P::offsetY, 0.08, 0, 0, 0.45, expoOut)}), drop);
    ObjectMotion crawl = makePresetMotion(std::nullopt, drop);
    // The loop is an unnamed motion: the preset names label entrances and exits.
    KeyframeMotion loop;
    loop.tracks = {tr(P::offsetX, 0, -1, 0, 20, linear), tr(P::shiftX, 0, -1, 0, 20, linear)};
    crawl.loop = loop;
    return preset(
            QStringLiteral("ticker"), QStringLiteral("Ticker"), false,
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
    ThemeLayout copy = layout;
    copy.id = QStringLiteral("lt-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    copy.name = name.isEmpty() ? layout.name : name;
    copy.role = lowerThirdRole;
    return copy;
}

} // namespace qiv
