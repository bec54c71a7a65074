/*
 * Reduces theme objects and their motions to single-line strings by joining words in a fixed order
 * and leaving out optional parts that are not set. describeObject covers how one object looks,
 * while describeMotion covers how it moves and hands the details to describeTracks and
 * describeTextAnimation. Fractional values go through num, so differences below its rounding do
 * not show in the text. The functions share no mutable state. Several enum values serve as indexes
 * into word lists, so the order of those lists must follow the enums.
 */
#pragma once

// Short texts that describe preset objects and motions the way the catalogue
// tables read: rectangles in design pixels, sizes and times rounded to 0.01.

#include "model/objectmotion.h"
#include "model/theme.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace qiv::test {

inline QString num(double value)
{
    // Two decimals are kept: 0.126 becomes 12.6, then 13, then 0.13.
    const double rounded = std::round(value * 100) / 100;
    // A small negative value such as -0.001 rounds to negative zero, which would print as "-0";
    // the comparison turns it into plain 0. The 'g' format drops trailing zeros, so 1.50 reads
    // "1.5".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 10);
}

inline QString designRectText(const QRectF &rect)
{
    // isNull looks at the size alone. The position is tested as well, so an empty rectangle placed
    // elsewhere still prints its coordinates.
    if (rect.isNull() && rect.x() == 0 && rect.y() == 0)
        return QStringLiteral("fit");
    // Rectangles are fractions of a 1920x1080 canvas: (0.25, 0.5, 0.5, 0.25) reads "480,540
    // 960x270".
    return num(rect.x() * 1920) + u',' + num(rect.y() * 1080) + u' ' + num(rect.width() * 1920)
           + u'x' + num(rect.height() * 1080);
}

inline QString alignText(const ThemeObject &object)
{
    static const QStringList h{QStringLiteral("leading"), QStringLiteral("center"),
                               QStringLiteral("trailing")};
    static const QStringList v{QStringLiteral("top"), QStringLiteral("middle"),
                               QStringLiteral("bottom")};
    // value() returns an empty string for an index outside the list, so an enum value without a
    // word shows as a gap and does not crash.
    return h.value(int(object.alignment)) + u'/' + v.value(int(object.vAlign));
}

// "text {{lyrics}} 160,820 1600x190 50 System bold caps {{text}} center/bottom
// track 1 lh 1.18 shadow z2 max2" or "shape rect {{panel}} fit z0 guides lyrics
// vertical 26/0/26/0".
inline QString describeObject(const ThemeObject &object)
{
    QStringList parts;
    if (object.kind == ThemeObjectKind::text) {
        parts << QStringLiteral("text") << object.text << designRectText(object.rect)
              << num(object.fontSize) << object.fontFamily;
        if (object.bold)
            parts << QStringLiteral("bold");
        if (object.italic)
            parts << QStringLiteral("italic");
        if (object.allCaps)
            parts << QStringLiteral("caps");
        // A colour token wins over the literal colour, which is otherwise written as #AARRGGBB.
        parts << (object.colorToken.isEmpty() ? object.color.name(QColor::HexArgb)
                                              : object.colorToken)
              << alignText(object);
        // Letter spacing is a percentage of the font size: 2 at size 50 gives a tracking of 1.
        const double tracking = object.letterSpacing * object.fontSize / 100;
        if (tracking != 0)
            parts << QStringLiteral("track") << num(tracking);
        // Extra spacing becomes a line height factor: 9 at size 50 gives 1 + 0.18 = 1.18. The font
        // size must not be zero.
        parts << QStringLiteral("lh") << num(1 + object.lineSpacing / object.fontSize);
        // Named shadows are recognised by exact alpha, radius and offset; their red, green and
        // blue are not compared. Any other shadow that is not fully transparent becomes
        // "otherShadow", and a transparent one adds no word.
        if (object.shadowColor.alpha() == 204 && object.shadowRadius == 14 && object.shadowDy == 3)
            parts << QStringLiteral("shadow");
        else if (object.shadowColor.alpha() == 128 && object.shadowRadius == 8
                 && object.shadowDy == 2)
            parts << QStringLiteral("softShadow");
        else if (object.shadowColor.alpha() == 179 && object.shadowRadius == 10
                 && object.shadowDy == 2 && object.shadowDx == 0)
            parts << QStringLiteral("bannerShadow");
        else if (object.shadowColor.alpha() != 0)
            parts << QStringLiteral("otherShadow");
        parts << QStringLiteral("z%1").arg(object.zIndex);
        if (object.textFit)
            parts << QStringLiteral("max%1").arg(object.textFit->maxLines);
    } else {
        // Every kind other than text ends up here and is described as a shape.
        parts << QStringLiteral("shape") << object.shapePath
              << (object.fillToken.isEmpty() ? object.fillColor.name(QColor::HexArgb)
                                             : object.fillToken)
              << designRectText(object.rect) << QStringLiteral("z%1").arg(object.zIndex);
        if (object.fit) {
            static const QStringList axes{QStringLiteral("both"), QStringLiteral("horizontal"),
                                          QStringLiteral("vertical")};
            // The first entry is empty because it stands for no pin, a case the check below keeps
            // out of the text.
            static const QStringList pins{QString(), QStringLiteral("top"),
                                          QStringLiteral("bottom"), QStringLiteral("leading"),
                                          QStringLiteral("trailing")};
            const ObjectFit &fit = *object.fit;
            // Padding is written top, leading, bottom, trailing, so "26/0/26/0" pads above and
            // below but not at the sides.
            parts << QStringLiteral("guides") << fit.targets.join(u'+') << axes.value(int(fit.axes))
                  << num(fit.padding.top) + u'/' + num(fit.padding.leading) + u'/'
                             + num(fit.padding.bottom) + u'/' + num(fit.padding.trailing);
            if (fit.pin != ObjectFit::Pin::none)
                parts << QStringLiteral("pin") << pins.value(int(fit.pin)) << num(fit.thickness);
        }
        if (object.strokeWidth > 0)
            parts << QStringLiteral("stroke") << num(object.strokeWidth)
                  << object.strokeColor.name(QColor::HexArgb);
    }
    // An empty field keeps its place in the list and shows as two spaces in a row.
    return parts.join(u' ');
}

inline QString describeTracks(const KeyframeMotion &motion)
{
    QStringList tracks;
    for (const MotionTrack &track : motion.tracks) {
        QString text = motionPropertyName(track.property);
        // Two keyframes use a compact form: values 0 and 1 at times 0 and 0.45 read "0>1 0-0.45",
        // followed by the easing of the second keyframe.
        if (track.keyframes.size() == 2) {
            const Keyframe &a = track.keyframes.at(0);
            const Keyframe &b = track.keyframes.at(1);
            text += u' ' + num(a.value) + u'>' + num(b.value) + u' ' + num(a.time) + u'-'
                    + num(b.time) + u' ' + easingName(b.easing);
            // The compact form has no place for the first keyframe's easing, so one that differs
            // from the default is flagged.
            if (!(a.easing == Easing{}))
                text += QStringLiteral(" (first keyframe eased)");
        } else {
            // Any other number of keyframes is listed as value@time without easings; a track with
            // none is just its property name.
            for (const Keyframe &k : track.keyframes)
                text += u' ' + num(k.value) + u'@' + num(k.time);
        }
        tracks << text;
    }
    return tracks.join(QStringLiteral("; "));
}

inline QString describeTextAnimation(const TextAnimation &text)
{
    static const QStringList styles{QStringLiteral("fade"), QStringLiteral("rise"),
                                    QStringLiteral("drop"), QStringLiteral("scale"),
                                    QStringLiteral("blur")};
    // The three numbers are duration, stagger and delay, in that order.
    return (text.unit == TextAnimation::Unit::word ? QStringLiteral("word")
                                                   : QStringLiteral("character"))
           + u' ' + styles.value(int(text.style)) + u' ' + num(text.duration) + u'/'
           + num(text.stagger) + u'/' + num(text.delay) + u' ' + easingName(text.easing);
}

// "in NAME[tracks] | out NAME[tracks] | text ... | change ..." with absent parts left out.
inline QString describeMotion(const std::optional<ObjectMotion> &motion, const QString &changeName)
{
    // No motion at all reads "none", whereas a motion with no part set gives an empty string, so
    // the two remain distinct.
    if (!motion)
        return QStringLiteral("none");
    QStringList parts;
    if (motion->in)
        parts << QStringLiteral("in ") + motion->in->preset + u'[' + describeTracks(*motion->in)
                         + u']';
    if (motion->out)
        parts << QStringLiteral("out ") + motion->out->preset + u'[' + describeTracks(*motion->out)
                         + u']';
    if (motion->loop)
        parts << QStringLiteral("loop");
    if (motion->text)
        parts << QStringLiteral("text ") + describeTextAnimation(*motion->text);
    // The change motion's own content is not inspected; the caller supplies the name to print.
    if (motion->change)
        parts << QStringLiteral("change ") + changeName;
    return parts.join(QStringLiteral(" | "));
}

} // namespace qiv::test
