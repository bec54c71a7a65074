#pragma once

// The replay check of pending song lessons: the recorded services are fed through fresh lyric
// scorers with the active lessons alone and with the pending ones added; the pending lessons
// are kept when they reach the operator's songs at least as often and go wrong no more often.

#include "detection/learning/detectionreplaystore.h"
#include "detection/learning/lessoncompilation.h"
#include "detection/learning/songlessonstore.h"
#include "detection/learning/soundslikerules.h"
#include "detection/lyrics/lyricscorer.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// A move to a song key, or "hold:<key>" when the scorer stayed with the song it held.
struct ReplayPlacement
{
    QDateTime at;
    QString key;
};

struct ReplayCheckResult
{
    bool kept = false;
    ReplayTally before;
    ReplayTally after;
    int newLessons = 0;
};

// A scratch scorer of the check with the sounds-like rules it rewrites heard lines with.
struct ReplayScorer
{
    explicit ReplayScorer(const LyricScorerSettings &tuning)
        : scorer(tuning)
    { }
    // Indexes the songs, applies the compiled lessons and, with a non-empty table, builds the
    // sounds-like rules over the songs' lines from it.
    void rebuildWithLessons(const QList<Cue> &cues, const QList<LibraryEntry> &library,
                            const CompiledSongLessons &compiled, const SoundsLikeTable &table);
    // The favoured songs: those of the setlist, or none at all when no key is indexed.
    void favourSetlist(const QStringList &setlist) { scorer.setPlanSongs(setlist); }

    LyricScorer scorer;
    SoundsLikeRules rules;
};

// Runs on any thread with copies; the store is used only through its locked operations. Empty
// when nothing was pending; otherwise the verdict, which concerns only the lessons replayed,
// is already applied.
std::optional<ReplayCheckResult> runLessonReplayCheck(SongLessonStore &store,
                                                      const QList<ServiceReplay> &replays,
                                                      const QList<Cue> &cues,
                                                      const QList<LibraryEntry> &library,
                                                      const LyricScorerSettings &tuning,
                                                      const QDateTime &now);
ReplayTally tallyReplays(const QList<ServiceReplay> &replays, const QList<Cue> &cues,
                         const QList<LibraryEntry> &library, const CompiledSongLessons &compiled,
                         const SoundsLikeTable &substitutions, const LyricScorerSettings &tuning);
// The same on a scorer already rebuilt with the lessons and substitutions.
ReplayTally tallyReplays(const QList<ServiceReplay> &replays, ReplayScorer &scorer);
QList<QList<ReplayPlacement>> replayPlacements(const QList<ServiceReplay> &replays,
                                               ReplayScorer &scorer);
// For each replay, the moves (no holds) over the whole service.
QList<QList<ReplayPlacement>> replayPlacements(const QList<ServiceReplay> &replays,
                                               const QList<Cue> &cues,
                                               const QList<LibraryEntry> &library,
                                               const CompiledSongLessons &compiled,
                                               const SoundsLikeTable &substitutions,
                                               const LyricScorerSettings &tuning);
int countUnvouchedMoves(const QList<ServiceReplay> &replays,
                        const QList<QList<ReplayPlacement>> &before,
                        const QList<QList<ReplayPlacement>> &after);
// Lines more than 20 s before `start` and after `end` are skipped; those before `start` only
// warm the scorer up.
QList<ReplayPlacement> replayHeardLines(ReplayScorer &scorer, const QList<ReplayLine> &lines,
                                        const std::optional<QDateTime> &start,
                                        const std::optional<QDateTime> &end, bool withHolds);

} // namespace qiv
