#pragma once

// The built-in content lower thirds: the builders that turn compact text and
// shape descriptions into theme objects, the motions the presets share and the
// catalogue of lyric, scripture and compare presets.

#include "model/objectfit.h"
#include "model/objectmotion.h"
#include "model/theme.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace qiv {

// The six named timing curves.
inline constexpr Easing linearCurve{0, 0, 1, 1};
inline constexpr Easing easeInCurve{0.42, 0, 1, 1};
inline constexpr Easing easeOutCurve{0, 0, 0.58, 1};
inline constexpr Easing easeInOutCurve{0.42, 0, 0.58, 1};
inline constexpr Easing expoOutCurve{0.16, 1, 0.3, 1};
inline constexpr Easing backOutCurve{0.34, 1.56, 0.64, 1};

inline constexpr QLatin1String presetIdPrefix{"preset."};

struct PresetShadow
{
    QString color; // #RRGGBB or #RRGGBBAA
    double radius = 0;
    double dy = 0;
};

// #000000CC, radius 14, dy 3.
PresetShadow standardPresetShadow();
// #00000080, radius 8, dy 2.
PresetShadow softPresetShadow();

// Compact description of a preset text object; sizes in 1920x1080 design pixels.
struct PresetTextStyle
{
    double fontSize = 36;
    bool mono = false;
    bool bold = false;
    bool italic = false;
    QString color = QStringLiteral("{{text}}"); // a colour token or #RRGGBB[AA]
    int alignment = 1; // 0 leading, 1 center, 2 trailing
    int vAlign = 2; // 0 top, 1 middle, 2 bottom
    double tracking = 0; // extra letter spacing in pixels
    bool allCaps = false;
    double lineHeight = 1.18; // multiple of the font size
    std::optional<PresetShadow> shadow = std::nullopt;
    int zIndex = 2;
    int maxLines = 0; // above 0: shrink to fit this many lines
};

// A rectangle given in design pixels, as fractions of the canvas.
QRectF designRect(double x, double y, double w, double h);

// A track with a linear keyframe (t0, from) and a keyframe (t1, to) eased by `easing`.
MotionTrack presetTrack(MotionProperty property, double from, double to, double t0, double t1,
                        const Easing &easing);
KeyframeMotion presetKeyframes(const QString &name, const QList<MotionTrack> &tracks);

ThemeObject presetTextObject(const QString &id, const QString &label, const QString &text,
                             const QRectF &rect, const PresetTextStyle &style,
                             const std::optional<ObjectMotion> &motion);
ThemeObject presetShapeObject(const QString &id, const QString &label, const QString &shape,
                              const QString &fill, const QRectF &rect, int zIndex,
                              const std::optional<ObjectFit> &guides,
                              const std::optional<ObjectMotion> &motion);
ThemeLayout presetLayout(const QString &key, const QString &name, const QString &contentKind,
                         bool autoPlace, const QList<ThemeObject> &objects);

// Guides that make a shape follow `targets`.
ObjectFit presetGuides(const QStringList &targets, ObjectFit::Axes axes, double top, double leading,
                       double bottom, double trailing, ObjectFit::Pin pin = ObjectFit::Pin::none,
                       double thickness = 0);

ObjectMotion standardFadeMotion(double delay = 0);
// Column `column` (from 0) of a compare preset: a staggered rise, or the plain
// fade in the static variant.
ObjectMotion columnRiseMotion(bool animated, int column);
// The "in" part only with in tracks, the "out" part only with out tracks.
ObjectMotion composeMotion(const QList<MotionTrack> &inTracks, const QList<MotionTrack> &outTracks,
                           const QString &inName, const QString &outName,
                           const std::optional<TextAnimation> &text = std::nullopt,
                           const std::optional<ContentChangeMotion> &change = std::nullopt);

// The eight lyric presets, the static four first; built once, shared.
QList<ThemeLayout> lyricsContentPresets();
// The eight scripture presets, the static four first; built once, shared.
QList<ThemeLayout> scriptureContentPresets();
// The lyric presets for "lyrics" exactly, else the scripture presets.
QList<ThemeLayout> contentPresetsFor(const QString &kind);
// "preset.lyrics.cleanText" or "preset.scripture.referenceTab".
ThemeLayout defaultContentPreset(const QString &kind);
// Any built-in preset (lyric, scripture, compare 2 to 4) by exact id.
std::optional<ThemeLayout> builtinContentPresetById(const QString &id);
bool isStaticContentPreset(const QString &id);

// A built-in preset's name (lyric, scripture, lower-third or motion preset, as the
// catalogues hold it in English) in the interface language ("qiv::PresetNames"); other
// names come back as they are. Presets are stored and found by id and English name.
QString builtinPresetName(const QString &name);

// The compare preset for `count` translations, held in 2..4 columns.
ThemeLayout compareContentPreset(int count, bool animated);
// The highest N in 1..8 for which a text object holds "{{verse:N}}"; 0 when
// none does (the layout is then no compare layout).
int compareSlotCount(const ThemeLayout &layout);

} // namespace qiv
