#pragma once

// How much detection may do on its own, and the suggestions it offers instead.

#include "model/cue.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace qiv {

namespace follow {

enum class Mode : int {
    follow = 0,
    suggest = 1,
    hold = 2,
};
using enum Mode;

// Kinds of automatic move a deciding feature asks the gate about.
enum class MoveKind : int {
    takeSongOrOtherCue = 0,
    slideOfLiveCue = 1,
    takeScripture = 2,
    stepVerses = 3,
};
using enum MoveKind;

// How long a saved mode is restored after a restart.
inline constexpr qint64 kRestoreWindowSeconds = 21600;

} // namespace follow

// "follow", "suggest" or "hold"; "follow" for any other value.
QString followModeName(follow::Mode mode);
// Only the three words exactly.
std::optional<follow::Mode> parseFollowMode(const QString &text);
// The mode a start restores from the saved word and its time (seconds since the epoch).
follow::Mode restoredFollowMode(const QString &word, qint64 savedAt, qint64 nowSeconds);

// One suggestion as the controller keeps it; an empty text means none.
struct PendingSuggestion
{
    QString text;
    QString detail;
    QString cueId;
    int slide = 0;
    bool hasCue = false;
    bool replaceCue = false;
    Cue cue;
    QString songId;
    QDateTime time;
    quint64 id = 0;
};

// A suggestion as other components see it.
struct DetectionSuggestion
{
    quint64 id = 0;
    QString text;
    QString detail;
    QDateTime time;
};

} // namespace qiv
