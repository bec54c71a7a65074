/*
 * Turns object motions into JSON and back, from the outside in: an object's parts, then their
 * tracks, keyframes and easings. A part's optional follows the presence of its key, in both
 * directions, so an absent part and an empty one stay distinct. Unrecognised input is replaced by
 * a default, except that a track with an unknown property is dropped whole. Enumerations are
 * stored by name through tables whose order must match the enumerators. The remaining functions
 * compare motions and read or replace the easing of their tracks.
 */
#include "model/objectmotion.h"

#include "model/jsonvalue.h"

#include <QJsonArray>

#include <algorithm>
#include <array>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

struct NamedEasing
{
    QLatin1String name;
    Easing easing;
};

// The names are what saved motions contain, so renaming one makes older data fall back to the
// linear curve. The control value 1.56 of "backOut" carries the eased value past 1 before it
// settles there.
constexpr std::array<NamedEasing, 6> namedEasings{{
        {"linear"_L1, {0, 0, 1, 1}},
        {"easeIn"_L1, {0.42, 0, 1, 1}},
        {"easeOut"_L1, {0, 0, 0.58, 1}},
        {"easeInOut"_L1, {0.42, 0, 0.58, 1}},
        {"expoOut"_L1, {0.16, 1, 0.3, 1}},
        {"backOut"_L1, {0.34, 1.56, 0.64, 1}},
}};

// The index is the MotionProperty value, for example "scale" at 5, so a new property needs its
// name at the same position as its enumerator.
constexpr std::array<QLatin1String, 14> propertyNames{
        "opacity"_L1,   "offsetX"_L1, "offsetY"_L1,    "shiftX"_L1,   "shiftY"_L1,
        "scale"_L1,     "scaleX"_L1,  "scaleY"_L1,     "rotation"_L1, "maskLeft"_L1,
        "maskRight"_L1, "maskTop"_L1, "maskBottom"_L1, "blur"_L1};

constexpr std::array<QLatin1String, 2> unitNames{"character"_L1, "word"_L1};
constexpr std::array<QLatin1String, 5> styleNames{"fade"_L1, "rise"_L1, "drop"_L1, "scale"_L1,
                                                  "blur"_L1};

// Compares position by position with exact double equality, so the same tracks in another order
// count as different. The sizes are checked first, which keeps the indexing of the second motion
// within range.
bool sameTracks(const KeyframeMotion &a, const KeyframeMotion &b)
{
    if (a.tracks.size() != b.tracks.size())
        return false;
    for (qsizetype t = 0; t < a.tracks.size(); ++t) {
        const MotionTrack &ta = a.tracks.at(t);
        const MotionTrack &tb = b.tracks.at(t);
        if (ta.property != tb.property || ta.keyframes.size() != tb.keyframes.size())
            return false;
        for (qsizetype k = 0; k < ta.keyframes.size(); ++k) {
            const Keyframe &ka = ta.keyframes.at(k);
            const Keyframe &kb = tb.keyframes.at(k);
            if (ka.time != kb.time || ka.value != kb.value || !(ka.easing == kb.easing))
                return false;
        }
    }
    return true;
}

} // namespace

// The match is exact: a curve that differs from a table entry only by rounding has no name, and
// easingToJson then writes its four numbers.
QString easingName(const Easing &easing)
{
    for (const NamedEasing &named : namedEasings) {
        if (named.easing == easing)
            return named.name;
    }
    return QString();
}

std::optional<Easing> namedEasing(const QString &name)
{
    for (const NamedEasing &named : namedEasings) {
        if (name == named.name)
            return named.easing;
    }
    return std::nullopt;
}

// Accepts both forms that easingToJson writes. An unknown name, or an array that does not have
// four entries, gives the linear default instead of an error. The four numbers are taken as they
// are, without limiting their range.
Easing easingFromJson(const QJsonValue &value)
{
    if (value.isString())
        return namedEasing(value.toString()).value_or(Easing());
    const QJsonArray array = json::array(value);
    if (array.size() != 4)
        return Easing();
    return Easing{json::number(array.at(0), 0), json::number(array.at(1), 0),
                  json::number(array.at(2), 0), json::number(array.at(3), 0)};
}

// A curve of 0, 0, 0.58, 1 is written as "easeOut", while 0.1, 0, 0.5, 1 becomes an array in the
// order x1, y1, x2, y2, which easingFromJson relies on.
QJsonValue easingToJson(const Easing &easing)
{
    const QString name = easingName(easing);
    if (!name.isEmpty())
        return name;
    return QJsonArray{easing.x1, easing.y1, easing.x2, easing.y2};
}

// A value outside the table is written as "opacity", so the result is a name that
// motionPropertyFromName can read.
QString motionPropertyName(MotionProperty property)
{
    const int i = int(property);
    if (i < 0 || i >= int(propertyNames.size()))
        return propertyNames[0];
    return propertyNames[std::size_t(i)];
}

std::optional<MotionProperty> motionPropertyFromName(const QString &name)
{
    for (std::size_t i = 0; i < propertyNames.size(); ++i) {
        if (name == propertyNames[i])
            return MotionProperty(int(i));
    }
    return std::nullopt;
}

// Sorts its own copy of the list. Keyframes with the same time keep the order they were given in,
// which a plain sort would not promise.
MotionTrack MotionTrack::make(MotionProperty property, QList<Keyframe> keyframes)
{
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe &a, const Keyframe &b) { return a.time < b.time; });
    return MotionTrack{property, std::move(keyframes)};
}

KeyframeMotion KeyframeMotion::fromJson(const QJsonObject &object)
{
    KeyframeMotion motion;
    motion.preset = json::text(object.value("preset"_L1));
    for (const QJsonValue &trackValue : json::array(object.value("tracks"_L1))) {
        const QJsonObject track = json::object(trackValue);
        const auto property = motionPropertyFromName(json::text(track.value("property"_L1)));
        // Without a known property there is nothing the keyframes could apply to, so the track is
        // left out. A known property with no keyframes still gives an empty track.
        if (!property)
            continue;
        QList<Keyframe> keyframes;
        for (const QJsonValue &keyValue : json::array(track.value("keyframes"_L1))) {
            const QJsonObject key = json::object(keyValue);
            Keyframe keyframe;
            keyframe.time = json::number(key.value("time"_L1), 0);
            keyframe.value = json::number(key.value("value"_L1), 0);
            if (key.contains("easing"_L1))
                keyframe.easing = easingFromJson(key.value("easing"_L1));
            keyframes.append(keyframe);
        }
        // Going through make() allows the JSON to list keyframes in any order. The list is
        // declared inside the loop, so moving it away leaves nothing behind for the next track.
        motion.tracks.append(MotionTrack::make(*property, std::move(keyframes)));
    }
    return motion;
}

QJsonObject KeyframeMotion::toJson(const KeyframeMotion &motion)
{
    QJsonArray tracks;
    for (const MotionTrack &track : motion.tracks) {
        QJsonArray keyframes;
        for (const Keyframe &keyframe : track.keyframes) {
            keyframes.append(QJsonObject{{"time"_L1, keyframe.time},
                                         {"value"_L1, keyframe.value},
                                         {"easing"_L1, easingToJson(keyframe.easing)}});
        }
        tracks.append(QJsonObject{{"property"_L1, motionPropertyName(track.property)},
                                  {"keyframes"_L1, keyframes}});
    }
    QJsonObject out{{"tracks"_L1, tracks}};
    if (!motion.preset.isEmpty())
        out.insert("preset"_L1, motion.preset);
    return out;
}

// An easing belongs to the segment that ends at its keyframe, so the first segment takes its curve
// from index 1. The size test covers tracks with no segment at all.
Easing KeyframeMotion::primaryEasing(const KeyframeMotion &motion)
{
    if (motion.tracks.isEmpty() || motion.tracks.first().keyframes.size() < 2)
        return Easing();
    return motion.tracks.first().keyframes.at(1).easing;
}

// Changes a copy and leaves the argument as it was. With three keyframes, the second and third
// take the new easing; the first has no segment before it and keeps its own. Afterwards
// primaryEasing returns the new curve if the first track has at least two keyframes.
KeyframeMotion KeyframeMotion::withEasing(const KeyframeMotion &motion, const Easing &easing)
{
    KeyframeMotion out = motion;
    for (MotionTrack &track : out.tracks) {
        for (qsizetype k = 1; k < track.keyframes.size(); ++k)
            track.keyframes[k].easing = easing;
    }
    return out;
}

// KeyframeMotion has no comparison of its own, so the comparisons of ContentChangeMotion and
// ObjectMotion depend on this overload for their optional motions. Two absent motions are equal,
// but an absent one differs from one without tracks.
bool operator==(const std::optional<KeyframeMotion> &a, const std::optional<KeyframeMotion> &b)
{
    if (!a || !b)
        return !a && !b;
    return sameTracks(*a, *b);
}

TextAnimation TextAnimation::fromJson(const QJsonObject &object)
{
    TextAnimation animation;
    const QString unit = json::text(object.value("unit"_L1));
    animation.unit = unit == unitNames[1] ? Unit::word : Unit::character;
    const QString style = json::text(object.value("style"_L1));
    // Set before the search so that a missing or unknown style ends up as rise, just as a unit
    // other than "word" ends up as character.
    animation.style = Style::rise;
    for (std::size_t i = 0; i < styleNames.size(); ++i) {
        if (style == styleNames[i])
            animation.style = Style(int(i));
    }
    // Negative times become 0, and so does NaN, because the comparison is false for it. The
    // fallback applies before this step: a missing duration gives 0.4, but a stored -1 gives 0.
    const auto positive = [](double v) { return v > 0 ? v : 0.0; };
    animation.duration = positive(json::number(object.value("duration"_L1), 0.4));
    animation.stagger = positive(json::number(object.value("stagger"_L1), 0.03));
    animation.delay = positive(json::number(object.value("delay"_L1), 0));
    // Without the key the ease-out curve of the struct remains. A key with an unknown name gives
    // the linear curve instead, since easingFromJson has its own default.
    if (object.contains("easing"_L1))
        animation.easing = easingFromJson(object.value("easing"_L1));
    return animation;
}

// Values outside the enumerations are written as "character" and "rise", the same choices that
// reading falls back to.
QJsonObject TextAnimation::toJson(const TextAnimation &animation)
{
    const int unit = int(animation.unit);
    const int style = int(animation.style);
    return QJsonObject{
            {"unit"_L1, unit == 1 ? unitNames[1] : unitNames[0]},
            {"style"_L1, style >= 0 && style < 5 ? styleNames[std::size_t(style)] : styleNames[1]},
            {"duration"_L1, animation.duration},
            {"stagger"_L1, animation.stagger},
            {"delay"_L1, animation.delay},
            {"easing"_L1, easingToJson(animation.easing)}};
}

ObjectMotion ObjectMotion::fromJson(const QJsonObject &object)
{
    ObjectMotion motion;
    // The presence of the key decides, not its content: "in" with an empty object gives a motion
    // without tracks, which still counts in hasParts(). The helper serves the object itself and
    // its nested "change" alike.
    const auto readPart
            = [](const QJsonObject &from, QLatin1String key, std::optional<KeyframeMotion> &part) {
                  if (from.contains(key))
                      part = KeyframeMotion::fromJson(json::object(from.value(key)));
              };
    const auto readText = [](const QJsonObject &from, std::optional<TextAnimation> &text) {
        if (from.contains("text"_L1))
            text = TextAnimation::fromJson(json::object(from.value("text"_L1)));
    };
    readPart(object, "in"_L1, motion.in);
    readPart(object, "out"_L1, motion.out);
    readPart(object, "loop"_L1, motion.loop);
    readText(object, motion.text);
    motion.origin
            = json::text(object.value("origin"_L1)) == "group"_L1 ? Origin::group : Origin::object;
    // The change is set even when none of its parts are, and toJson writes it back as an empty
    // object, so the difference from an absent change survives saving.
    if (object.contains("change"_L1)) {
        const QJsonObject changeObject = json::object(object.value("change"_L1));
        ContentChangeMotion change;
        readPart(changeObject, "in"_L1, change.in);
        readPart(changeObject, "out"_L1, change.out);
        readText(changeObject, change.text);
        motion.change = change;
    }
    return motion;
}

QJsonObject ObjectMotion::toJson(const ObjectMotion &motion)
{
    QJsonObject out;
    if (motion.in)
        out.insert("in"_L1, KeyframeMotion::toJson(*motion.in));
    if (motion.out)
        out.insert("out"_L1, KeyframeMotion::toJson(*motion.out));
    if (motion.loop)
        out.insert("loop"_L1, KeyframeMotion::toJson(*motion.loop));
    if (motion.text)
        out.insert("text"_L1, TextAnimation::toJson(*motion.text));
    // Only the group origin is written, because reading treats a missing key as the object origin.
    if (motion.origin == Origin::group)
        out.insert("origin"_L1, u"group"_s);
    if (motion.change) {
        QJsonObject change;
        if (motion.change->in)
            change.insert("in"_L1, KeyframeMotion::toJson(*motion.change->in));
        if (motion.change->out)
            change.insert("out"_L1, KeyframeMotion::toJson(*motion.change->out));
        if (motion.change->text)
            change.insert("text"_L1, TextAnimation::toJson(*motion.change->text));
        out.insert("change"_L1, change);
    }
    return out;
}

} // namespace qiv
