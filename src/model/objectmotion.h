#pragma once

// The motion of a theme object: entrance, exit and loop keyframe motions, a
// unit-by-unit text animation and what happens when the content changes.
// Plain values with their JSON, shared by both forms of a theme object.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// A cubic Bezier timing curve from (0, 0) to (1, 1).
struct Easing
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 1;
    double y2 = 1;

    // The eased progress for progress x: 0 at or below 0, 1 at or above 1.
    double ease(double x) const;

    friend bool operator==(const Easing &a, const Easing &b)
    {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    }
};

// The name of the first named easing equal to the curve; empty when none is.
QString easingName(const Easing &easing);
// The named easing with exactly this name, or none.
std::optional<Easing> namedEasing(const QString &name);
Easing easingFromJson(const QJsonValue &value);
QJsonValue easingToJson(const Easing &easing);

struct Keyframe
{
    double time = 0;
    double value = 0;
    Easing easing; // shapes the segment ending here
};

// What a track animates; stored as its number.
enum class MotionProperty : int {
    opacity = 0,
    offsetX,
    offsetY,
    shiftX,
    shiftY,
    scale,
    scaleX,
    scaleY,
    rotation,
    maskLeft,
    maskRight,
    maskTop,
    maskBottom,
    blur,
};

QString motionPropertyName(MotionProperty property);
// 1 for opacity, scale, scaleX and scaleY; 0 for the others.
double motionRestValue(MotionProperty property);

// The evaluated motion of one object at one moment.
struct MotionTransform
{
    double opacity = 1;
    double offsetX = 0; // fractions of the canvas
    double offsetY = 0;
    double shiftX = 0; // fractions of the object
    double shiftY = 0;
    double scaleX = 1; // "scale" multiplied in
    double scaleY = 1;
    double rotation = 0; // degrees
    double maskLeft = 0; // fractions, 0..1
    double maskRight = 0;
    double maskTop = 0;
    double maskBottom = 0;
    double blur = 0; // design pixels
};

// Where an object is in its life, and the seconds into that phase.
struct MotionPhase
{
    enum class Kind : int { entering = 0, shown = 1, exiting = 2, gone = 3 };
    Kind kind = Kind::shown;
    double seconds = 0;
};
std::optional<MotionProperty> motionPropertyFromName(const QString &name);

struct MotionTrack
{
    MotionProperty property = MotionProperty::opacity;
    QList<Keyframe> keyframes; // by time, stable

    // A track with its keyframes stable-sorted by time.
    static MotionTrack make(MotionProperty property, QList<Keyframe> keyframes);
};

struct KeyframeMotion
{
    QString preset; // a label only
    QList<MotionTrack> tracks;

    static KeyframeMotion fromJson(const QJsonObject &object);
    static QJsonObject toJson(const KeyframeMotion &motion);
    // The easing of the second keyframe of the first track; linear without one.
    static Easing primaryEasing(const KeyframeMotion &motion);
    // Every keyframe but each track's first takes `easing`.
    static KeyframeMotion withEasing(const KeyframeMotion &motion, const Easing &easing);

    // The eased value of the first track of `property` at `seconds`.
    double valueAt(MotionProperty property, double seconds) const;
    // The identity for an absent motion.
    static MotionTransform transformAt(const std::optional<KeyframeMotion> &motion, double seconds);
    double startTime() const;
    double endTime() const;
    // Moved to start at `start` and stretched to last `length`.
    KeyframeMotion retimed(double start, double length) const;
};

// Equal tracks, keyframes and easings; preset names are not compared.
bool operator==(const std::optional<KeyframeMotion> &a, const std::optional<KeyframeMotion> &b);

struct TextAnimation
{
    enum class Unit : int { character = 0, word = 1 };
    enum class Style : int { fade = 0, rise = 1, drop = 2, scale = 3, blur = 4 };

    Unit unit = Unit::character;
    Style style = Style::rise;
    double duration = 0.4;
    double stagger = 0.03;
    double delay = 0;
    Easing easing{0, 0, 0.58, 1};

    static TextAnimation fromJson(const QJsonObject &object);
    static QJsonObject toJson(const TextAnimation &animation);

    // The units of `text`: words split at ASCII white space (a no-break space
    // joins two words), or every UTF-16 code unit that is not white space.
    QStringList units(const QString &text) const;
    // Eased progress 0..1 of unit `index` at `seconds`.
    double unitProgress(int index, double seconds) const;
    // Seconds until the last of `count` units is complete.
    double length(int count) const;

    friend bool operator==(const TextAnimation &a, const TextAnimation &b)
    {
        return a.unit == b.unit && a.style == b.style && a.duration == b.duration
               && a.stagger == b.stagger && a.delay == b.delay && a.easing == b.easing;
    }
};

// What an object does when its content changes while it stays on screen.
struct ContentChangeMotion
{
    std::optional<KeyframeMotion> in;
    std::optional<KeyframeMotion> out;
    std::optional<TextAnimation> text;

    // Seconds the change lasts for a text of `count` units.
    double length(int count) const;

    friend bool operator==(const ContentChangeMotion &a, const ContentChangeMotion &b)
    {
        return a.in == b.in && a.out == b.out && a.text == b.text;
    }
};

struct ObjectMotion
{
    // The pivot the object scales and rotates about.
    enum class Origin : int { object = 0, group = 1 };

    std::optional<KeyframeMotion> in;
    std::optional<KeyframeMotion> out;
    std::optional<KeyframeMotion> loop;
    std::optional<TextAnimation> text;
    Origin origin = Origin::object;
    std::optional<ContentChangeMotion> change;

    // True when any of in, out, loop, text or change is set; a motion that only
    // sets the group origin is not worth saving.
    bool hasParts() const { return in || out || loop || text || change; }

    friend bool operator==(const ObjectMotion &, const ObjectMotion &) = default;

    static ObjectMotion fromJson(const QJsonObject &object);
    static QJsonObject toJson(const ObjectMotion &motion);

    // The object's transform in a phase of its life; the identity for an
    // absent motion. The text animation is applied per unit by the painter.
    static MotionTransform transformAt(const std::optional<ObjectMotion> &motion,
                                       const MotionPhase &phase);
};

} // namespace qiv
