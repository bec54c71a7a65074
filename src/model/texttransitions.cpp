/*
 * Builds the motion for each text transition, together with its key and English name, and finds
 * the transition again from a motion. textTransitionOf() keeps no table of its own: it rebuilds
 * the motions through textTransitionMotion() and compares them, so the numbers written there
 * decide both what is stored and what is recognised. Crossfade has no stored motion and stands for
 * an absent change in both directions.
 */
#include "model/texttransitions.h"

#include "model/contentpresets.h"
#include "model/motionpresets.h"

namespace qiv {

namespace {

using P = MotionProperty;

// Fades from full opacity to none between 0 and `end`, without movement. Slide, word by word and
// typewriter use it for the old text, so that only the new text shows the effect.
KeyframeMotion fadeOut(double end)
{
    return presetKeyframes(QStringLiteral("fade"),
                           {presetTrack(P::opacity, 1, 0, 0, end, easeInCurve)});
}

} // namespace

ContentChangeMotion defaultContentChangeMotion()
{
    return defaultContentChange();
}

// This is also the order in which textTransitionOf() tries the motions; a transition left out here
// could not be found by it.
QList<TextTransition> allTextTransitions()
{
    return {TextTransition::crossfade, TextTransition::rise,       TextTransition::slide,
            TextTransition::focus,     TextTransition::wordByWord, TextTransition::typewriter,
            TextTransition::cut};
}

QString textTransitionKey(TextTransition transition)
{
    switch (transition) {
    case TextTransition::crossfade:
        return QStringLiteral("crossfade");
    case TextTransition::rise:
        return QStringLiteral("rise");
    case TextTransition::slide:
        return QStringLiteral("slide");
    case TextTransition::focus:
        return QStringLiteral("focus");
    case TextTransition::wordByWord:
        return QStringLiteral("wordByWord");
    case TextTransition::typewriter:
        return QStringLiteral("typewriter");
    case TextTransition::cut:
        return QStringLiteral("cut");
    }
    return {};
}

QString textTransitionName(TextTransition transition)
{
    // English; the editors translate it under "qiv::domain".
    switch (transition) {
    case TextTransition::crossfade:
        return QLatin1String(QT_TRANSLATE_NOOP("qiv::domain", "Crossfade"));
    case TextTransition::rise:
        return QLatin1String(QT_TRANSLATE_NOOP("qiv::domain", "Rise"));
    case TextTransition::slide:
        return QLatin1String(QT_TRANSLATE_NOOP("qiv::domain", "Slide"));
    case TextTransition::focus:
        return QLatin1String(QT_TRANSLATE_NOOP("qiv::domain", "Blur into focus"));
    case TextTransition::wordByWord:
        return QLatin1String(QT_TRANSLATE_NOOP("qiv::domain", "Word by word"));
    case TextTransition::typewriter:
        return QLatin1String(QT_TRANSLATE_NOOP("qiv::domain", "Typewriter"));
    case TextTransition::cut:
        return QLatin1String(QT_TRANSLATE_NOOP("qiv::domain", "Cut"));
    }
    return {};
}

// The old text leaves from 0 to 0.18 and the new one enters from 0.1, so the two overlap for 0.08.
// Both Y offsets fall (0 to -0.01 and 0.014 to 0), so the texts move the same way. The new text is
// opaque at 0.38 but settles only at 0.5.
ContentChangeMotion riseChangeMotion()
{
    ContentChangeMotion change;
    change.out = presetKeyframes(QStringLiteral("lift"),
                                 {presetTrack(P::opacity, 1, 0, 0, 0.18, easeInCurve),
                                  presetTrack(P::offsetY, 0, -0.01, 0, 0.18, easeInCurve)});
    change.in = presetKeyframes(QStringLiteral("rise"),
                                {presetTrack(P::opacity, 0, 1, 0.1, 0.38, easeOutCurve),
                                 presetTrack(P::offsetY, 0.014, 0, 0.1, 0.5, expoOutCurve)});
    return change;
}

std::optional<ContentChangeMotion> textTransitionMotion(TextTransition transition)
{
    // Starts without any part. A case fills only the parts it needs, and the unset ones count in
    // the comparison of textTransitionOf() too.
    ContentChangeMotion change;
    switch (transition) {
    case TextTransition::crossfade:
        return std::nullopt;
    case TextTransition::rise:
        return riseChangeMotion();
    case TextTransition::slide:
        change.out = fadeOut(0.15);
        change.in = presetKeyframes(QStringLiteral("slide"),
                                    {presetTrack(P::opacity, 0, 1, 0.1, 0.35, easeOutCurve),
                                     presetTrack(P::offsetX, -0.012, 0, 0.1, 0.5, expoOutCurve)});
        return change;
    case TextTransition::focus:
        change.out = presetKeyframes(QStringLiteral("defocus"),
                                     {presetTrack(P::opacity, 1, 0, 0, 0.18, easeInCurve),
                                      presetTrack(P::blur, 0, 10, 0, 0.18, easeInCurve)});
        // Opacity is full at 0.38 but the blur reaches 0 at 0.43, so the text goes on sharpening
        // when already opaque.
        change.in = presetKeyframes(QStringLiteral("focus"),
                                    {presetTrack(P::opacity, 0, 1, 0.08, 0.38, easeOutCurve),
                                     presetTrack(P::blur, 12, 0, 0.08, 0.43, expoOutCurve)});
        return change;
    case TextTransition::wordByWord: {
        change.out = fadeOut(0.15);
        TextAnimation text;
        text.unit = TextAnimation::Unit::word;
        text.style = TextAnimation::Style::rise;
        text.duration = 0.35;
        text.stagger = 0.05;
        text.delay = 0.1;
        text.easing = expoOutCurve;
        change.text = text;
        return change;
    }
    case TextTransition::typewriter: {
        change.out = fadeOut(0.15);
        TextAnimation text;
        text.unit = TextAnimation::Unit::character;
        text.style = TextAnimation::Style::fade;
        text.duration = 0.1;
        text.stagger = 0.009;
        // Equal to the end of the fade-out, whereas the delay of word by word, 0.1, lies inside
        // its fade-out of 0.15.
        text.delay = 0.15;
        text.easing = linearCurve;
        change.text = text;
        return change;
    }
    case TextTransition::cut: {
        MotionTrack gone;
        gone.property = P::opacity;
        // A single keyframe at 0 with opacity 0, so the old text has no fade to run through. No
        // entry is set for the new text.
        gone.keyframes = {Keyframe{0, 0, linearCurve}};
        change.out = presetKeyframes(QStringLiteral("cut"), {gone});
        return change;
    }
    }
    return std::nullopt;
}

std::optional<TextTransition> textTransitionOf(const std::optional<ContentChangeMotion> &change)
{
    // An absent change and one without any part both mean "use the default".
    const ContentChangeMotion wanted = change.value_or(ContentChangeMotion{});
    // value_or() turns crossfade's missing motion into the empty change, so an absent `change`
    // matches on the first pass. Crossfade is thus compared as the empty change, not as the motion
    // of defaultContentChangeMotion().
    for (TextTransition transition : allTextTransitions()) {
        if (textTransitionMotion(transition).value_or(ContentChangeMotion{}) == wanted)
            return transition;
    }
    return std::nullopt;
}

} // namespace qiv
