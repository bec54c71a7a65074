#pragma once

// The seven named motions with which a text object's old text leaves and its
// new text enters when its content changes.

#include "model/objectmotion.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

enum class TextTransition : int {
    crossfade = 0,
    rise = 1,
    slide = 2,
    focus = 3,
    wordByWord = 4,
    typewriter = 5,
    cut = 6,
};

QList<TextTransition> allTextTransitions();
// "crossfade" … "cut"; empty outside the seven.
QString textTransitionKey(TextTransition transition);
// English display name; callers translate it. Empty outside the seven.
QString textTransitionName(TextTransition transition);
// The stored change motion; none for crossfade (objects without one use the
// default change) and outside the seven.
std::optional<ContentChangeMotion> textTransitionMotion(TextTransition transition);
ContentChangeMotion riseChangeMotion();
// The transition whose motion equals `change` (preset names aside); an absent
// change is crossfade; none for a hand-edited motion.
std::optional<TextTransition> textTransitionOf(const std::optional<ContentChangeMotion> &change);

// What an object without its own change motion does: a short crossfade.
ContentChangeMotion defaultContentChangeMotion();

} // namespace qiv
