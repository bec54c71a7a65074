/*
 * Turns compact descriptions, given in design pixels and plain strings, into theme objects, motion
 * tracks and layouts, and finds finished presets by kind or id. Text and shape builders fill one
 * object, the motion helpers all end in composeMotion, and presetLayout wraps the objects with an
 * id. The lyric and scripture lists are built on first use and kept in function statics. Compare
 * presets are in neither list; they are built on request, so the lookup by id tries them last.
 */
#include "model/contentpresets.h"

#include "model/colortext.h"
#include "model/constants.h"
#include "model/contentpresetcatalogue.h"
#include "model/texttransitions.h"

#include <QCoreApplication>

namespace qiv {

PresetShadow standardPresetShadow()
{
    return {QStringLiteral("#000000CC"), 14, 3};
}

PresetShadow softPresetShadow()
{
    return {QStringLiteral("#00000080"), 8, 2};
}

QRectF designRect(double x, double y, double w, double h)
{
    // x and width are divided by 1920, y and height by 1080: (96, 540, 960, 270) becomes (0.05,
    // 0.5, 0.5, 0.25).
    return QRectF(x / 1920.0, y / 1080.0, w / 1920.0, h / 1080.0);
}

MotionTrack presetTrack(MotionProperty property, double from, double to, double t0, double t1,
                        const Easing &easing)
{
    return MotionTrack::make(property, {Keyframe{t0, from, linearCurve}, Keyframe{t1, to, easing}});
}

KeyframeMotion presetKeyframes(const QString &name, const QList<MotionTrack> &tracks)
{
    KeyframeMotion motion;
    motion.preset = name;
    motion.tracks = tracks;
    return motion;
}

ThemeObject presetTextObject(const QString &id, const QString &label, const QString &text,
                             const QRectF &rect, const PresetTextStyle &style,
                             const std::optional<ObjectMotion> &motion)
{
    ThemeObject object;
    object.id = id;
    object.label = label;
    object.kind = ThemeObjectKind::text;
    object.rect = rect;
    object.text = text;
    object.fontFamily = style.mono ? QStringLiteral("System Mono") : QStringLiteral("System");
    object.fontSize = style.fontSize;
    object.bold = style.bold;
    object.italic = style.italic;
    object.allCaps = style.allCaps;
    // A colour that starts with "{{" goes unparsed into colorToken and leaves color at its
    // default; other text is parsed here, once.
    if (style.color.startsWith(QLatin1String("{{")))
        object.colorToken = style.color;
    else
        object.color = colorFromHex(style.color, object.color);
    // Clamped before the cast, so a stray number can't become a value outside the enumeration: 5
    // turns into 2 and -1 into 0.
    object.alignment = TextAlignment(qBound(0, style.alignment, 2));
    object.vAlign = VerticalAlignment(qBound(0, style.vAlign, 2));
    // Stored as a percentage of the font size: tracking 1.8 at size 36 gives 5. The test keeps a
    // zero font size from dividing.
    object.letterSpacing = style.fontSize > 0 ? style.tracking / style.fontSize * 100.0 : 0.0;
    // Only the part beyond one font size is stored: 1.18 at size 36 gives 6.48, and a multiple
    // below 1 gives a negative value.
    object.lineSpacing = (style.lineHeight - 1.0) * style.fontSize;
    if (style.shadow) {
        object.shadowColor = colorFromHex(style.shadow->color, object.shadowColor);
        object.shadowRadius = style.shadow->radius;
        object.shadowDx = 0;
        object.shadowDy = style.shadow->dy;
    }
    object.zIndex = style.zIndex;
    object.motion = motion;
    if (style.maxLines > 0)
        object.textFit = TextFit{style.maxLines, 0.72};
    return object;
}

ThemeObject presetShapeObject(const QString &id, const QString &label, const QString &shape,
                              const QString &fill, const QRectF &rect, int zIndex,
                              const std::optional<ObjectFit> &guides,
                              const std::optional<ObjectMotion> &motion)
{
    ThemeObject object;
    object.id = id;
    object.label = label;
    object.kind = ThemeObjectKind::shape;
    object.rect = rect;
    object.shapePath = shape;
    if (fill.startsWith(QLatin1String("{{"))) {
        object.fillToken = fill;
    } else {
        const QColor color = QColor::fromString(fill);
        // Text that QColor can't parse leaves the object's default fill in place.
        if (color.isValid())
            object.fillColor = color;
    }
    object.zIndex = zIndex;
    object.fit = guides;
    object.motion = motion;
    return object;
}

ThemeLayout presetLayout(const QString &key, const QString &name, const QString &contentKind,
                         bool autoPlace, const QList<ThemeObject> &objects)
{
    ThemeLayout layout;
    // A key "lyrics.cleanText" gives the id "preset.lyrics.cleanText". Lookups compare this whole
    // id, so changing a key breaks them.
    layout.id = presetIdPrefix + key;
    layout.name = name;
    layout.objects = objects;
    layout.role = lowerThirdRole;
    layout.autoPlace = autoPlace;
    layout.lowerThirdContent = contentKind;
    return layout;
}

ObjectFit presetGuides(const QStringList &targets, ObjectFit::Axes axes, double top, double leading,
                       double bottom, double trailing, ObjectFit::Pin pin, double thickness)
{
    ObjectFit fit;
    fit.targets = targets;
    fit.axes = axes;
    fit.padding = {top, leading, bottom, trailing};
    fit.pin = pin;
    fit.thickness = thickness;
    return fit;
}

ObjectMotion composeMotion(const QList<MotionTrack> &inTracks, const QList<MotionTrack> &outTracks,
                           const QString &inName, const QString &outName,
                           const std::optional<TextAnimation> &text,
                           const std::optional<ContentChangeMotion> &change)
{
    ObjectMotion motion;
    // With no tracks the part stays unset and its name is dropped, whatever the caller passed.
    if (!inTracks.isEmpty())
        motion.in = presetKeyframes(inName, inTracks);
    if (!outTracks.isEmpty())
        motion.out = presetKeyframes(outName, outTracks);
    motion.text = text;
    motion.change = change;
    motion.origin = ObjectMotion::Origin::object;
    return motion;
}

// The delay moves only the entrance: 0.5 fades in from 0.5 to 0.85, while the exit still runs from
// 0 to 0.3.
ObjectMotion standardFadeMotion(double delay)
{
    return composeMotion(
            {presetTrack(MotionProperty::opacity, 0, 1, delay, delay + 0.35, easeOutCurve)},
            {presetTrack(MotionProperty::opacity, 1, 0, 0, 0.3, easeInCurve)},
            QStringLiteral("fade"), QStringLiteral("fade"));
}

ObjectMotion columnRiseMotion(bool animated, int column)
{
    if (!animated)
        return standardFadeMotion(0);
    // Column 2 starts at 0.74, is opaque at 1.09 and comes to rest at 1.19. The exit has no
    // stagger, so the columns leave together.
    const double d = 0.5 + 0.12 * column;
    return composeMotion(
            {presetTrack(MotionProperty::opacity, 0, 1, d, d + 0.35, easeOutCurve),
             presetTrack(MotionProperty::offsetY, 0.012, 0, d, d + 0.45, expoOutCurve)},
            {presetTrack(MotionProperty::opacity, 1, 0, 0, 0.25, easeInCurve)},
            QStringLiteral("rise"), QStringLiteral("fade"), std::nullopt, riseChangeMotion());
}

QList<ThemeLayout> lyricsContentPresets()
{
    // Built on the first call; C++ guards this initialisation between threads. Callers get an
    // implicitly shared copy, so changing theirs leaves this list as it was.
    static const QList<ThemeLayout> presets = buildLyricsContentPresets();
    return presets;
}

QList<ThemeLayout> scriptureContentPresets()
{
    static const QList<ThemeLayout> presets = buildScriptureContentPresets();
    return presets;
}

QList<ThemeLayout> contentPresetsFor(const QString &kind)
{
    return kind == lyricsContentKind ? lyricsContentPresets() : scriptureContentPresets();
}

ThemeLayout defaultContentPreset(const QString &kind)
{
    // The first preset of the list is the default, so reordering a list changes it. constFirst
    // needs a list that isn't empty.
    return contentPresetsFor(kind).constFirst();
}

std::optional<ThemeLayout> builtinContentPresetById(const QString &id)
{
    for (const QList<ThemeLayout> &list : {lyricsContentPresets(), scriptureContentPresets()}) {
        for (const ThemeLayout &layout : list) {
            if (layout.id == id)
                return layout;
        }
    }
    // Spares other unknown ids the building of up to six compare layouts below.
    if (!id.startsWith(QLatin1String("preset.compare.")))
        return std::nullopt;
    for (int count = 2; count <= 4; ++count) {
        for (bool animated : {false, true}) {
            // Builds each variant and compares its id, so the column count needn't be parsed from
            // the text and a near match finds nothing.
            ThemeLayout layout = compareContentPreset(count, animated);
            if (layout.id == id)
                return layout;
        }
    }
    return std::nullopt;
}

QString builtinPresetName(const QString &name)
{
    // The English name is itself the lookup key. The temporary byte array lives until the end of
    // this statement, which covers the call.
    return QCoreApplication::translate("qiv::PresetNames", name.toUtf8().constData());
}

bool isStaticContentPreset(const QString &id)
{
    // A fixed list, not derived from the motions: a new static preset must be added here too. Ids
    // that start with "preset.compare." give false, the unanimated variants included.
    static const QStringList ids{QStringLiteral("preset.lyrics.cleanText"),
                                 QStringLiteral("preset.lyrics.solidBand"),
                                 QStringLiteral("preset.lyrics.gradientFade"),
                                 QStringLiteral("preset.lyrics.parallelLines"),
                                 QStringLiteral("preset.scripture.referenceTab"),
                                 QStringLiteral("preset.scripture.quoteCard"),
                                 QStringLiteral("preset.scripture.wideBand"),
                                 QStringLiteral("preset.scripture.minimal")};
    return ids.contains(id);
}

int compareSlotCount(const ThemeLayout &layout)
{
    static constexpr QStringView opening = u"{{verse:";
    int highest = 0;
    for (const ThemeObject &object : layout.objects) {
        if (object.kind != ThemeObjectKind::text)
            continue;
        const QString &text = object.text;
        // Walks through every occurrence, as one text object may hold several placeholders.
        for (qsizetype at = text.indexOf(opening); at >= 0; at = text.indexOf(opening, at + 1)) {
            const qsizetype digit = at + opening.size();
            // The digit and both closing braces must lie inside the text. If they don't fit here,
            // a later occurrence can't fit either, so the search of this text ends.
            if (digit + 2 >= text.size())
                break;
            const QChar n = text.at(digit);
            // One digit must be followed directly by "}}", so "{{verse:12}}" and "{{verse:0}}"
            // don't count. The result is the highest number, not a tally: "{{verse:3}}" alone
            // gives 3.
            if (n >= u'1' && n <= u'8' && text.at(digit + 1) == u'}' && text.at(digit + 2) == u'}')
                highest = qMax(highest, n.digitValue());
        }
    }
    return highest;
}

} // namespace qiv
