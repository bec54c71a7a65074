/*
 * Judges pending lessons by replaying recorded lines through two scratch scorers, one with the
 * active lessons alone and one with the pending ones added. runLessonReplayCheck compiles both
 * sets, tallyReplays scores the time around the operator's outcomes, and countUnvouchedMoves
 * charges the new set for moves that it alone makes away from any outcome. All replays go through
 * replayHeardLines, which resets the scorer first, so one scorer can serve many time windows in
 * turn. A scorer must be rebuilt with its lessons before it replays anything, and the setlist of a
 * service must be favoured before its lines are heard.
 */
#include "detection/learning/lessonreplaycheck.h"

#include <QSet>

#include <algorithm>

namespace qiv {

namespace {

constexpr qint64 warmUpMs = 20'000;
constexpr qint64 dropSongMs = 15'000;
constexpr qint64 beforeChosenMs = 60'000;
constexpr qint64 afterChosenMs = 120'000;
constexpr qint64 aroundRejectedMs = 45'000;
constexpr qint64 sameMoveMs = 60'000;

// Five characters long; tallyReplays cuts it off with mid(5), so the two have to change together.
const QLatin1String holdPrefix("hold:");

// Both ends belong to the window wherever it is tested, so a time on the border of two neighbours
// lies in both.
struct Window
{
    QDateTime from;
    QDateTime until;
};

// Returns one window per outcome at the same index, which tallyReplays relies on. The outcomes
// must be in time order, because each window is cut at the times of its neighbours. With choices
// at 0 s and 90 s the first window would run to 120 s but ends at 90 s, while the second begins at
// 30 s as planned.
QList<Window> chosenWindows(const QList<ReplayOutcome> &chosen)
{
    QList<Window> windows;
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const QDateTime at = chosen.at(i).at;
        QDateTime from = at.addMSecs(-beforeChosenMs);
        if (i > 0 && from < chosen.at(i - 1).at)
            from = chosen.at(i - 1).at;
        QDateTime until = at.addMSecs(afterChosenMs);
        if (i + 1 < chosen.size() && until > chosen.at(i + 1).at)
            until = chosen.at(i + 1).at;
        windows.append({from, until});
    }
    return windows;
}

} // namespace

void ReplayScorer::rebuildWithLessons(const QList<Cue> &cues, const QList<LibraryEntry> &library,
                                      const CompiledSongLessons &compiled,
                                      const SoundsLikeTable &table)
{
    scorer.rebuild(cues, library);
    scorer.applyLessons(compiled);
    // An empty table assigns blank rules, so nothing is left of an earlier rebuild. Otherwise the
    // rules come from the same cues and library that were just indexed.
    rules = table.isEmpty() ? SoundsLikeRules()
                            : buildSoundsLikeRules(collectIndexedPhrases(cues, library), table);
}

QList<ReplayPlacement> replayHeardLines(ReplayScorer &replay, const QList<ReplayLine> &lines,
                                        const std::optional<QDateTime> &start,
                                        const std::optional<QDateTime> &end, bool withHolds)
{
    LyricScorer &scorer = replay.scorer;
    // One scorer replays many windows, so each run begins with a reset scorer and no current song;
    // otherwise an earlier window would colour this one.
    scorer.reset();
    int current = -1;
    QDateTime lastPlacing;
    QList<ReplayPlacement> placements;
    const std::optional<QDateTime> warmFrom
            = start ? std::optional(start->addMSecs(-warmUpMs)) : std::nullopt;
    for (const ReplayLine &line : lines) {
        // With a start at 100 s, lines from 80 s on are heard, but only those from 100 s on can
        // leave an entry. Warm-up lines are placed all the same and may set the current song.
        if ((warmFrom && line.at < *warmFrom) || (end && line.at > *end))
            continue;
        scorer.hear(replay.rules.apply(line.text), line.at);
        const SongPlacement placed = scorer.placeInSong(current, line.at, 0.0, -1);
        const bool counts = !start || line.at >= *start;
        if (placed.verdict == SongPlacement::confirm) {
            current = placed.cueIndex;
            lastPlacing = line.at;
            if (counts)
                placements.append({line.at, scorer.songKeyOf(placed.cueIndex)});
        } else if (placed.verdict == SongPlacement::hold) {
            // A hold renews the time of the last placing without changing the current song, so a
            // song that keeps being held is not dropped.
            lastPlacing = line.at;
            if (counts && withHolds)
                placements.append({line.at, holdPrefix + scorer.songKeyOf(placed.cueIndex)});
        } else if (current != -1 && lastPlacing.isValid()
                   && lastPlacing.msecsTo(line.at) > dropSongMs) {
            // More than 15 s have passed since the last confirm or hold. This is noticed only when
            // a line arrives and after it was placed, so that line was still judged against the
            // old song and the next one starts from none.
            current = -1;
        }
    }
    return placements;
}

ReplayTally tallyReplays(const QList<ServiceReplay> &replays, const QList<Cue> &cues,
                         const QList<LibraryEntry> &library, const CompiledSongLessons &compiled,
                         const SoundsLikeTable &substitutions, const LyricScorerSettings &tuning)
{
    ReplayScorer replay(tuning);
    replay.rebuildWithLessons(cues, library, compiled, substitutions);
    return tallyReplays(replays, replay);
}

// Each chosen outcome adds one to exactly one of wrong, right and none. A rejected outcome adds
// only when its song is taken again, and then to both wrong and retaken.
ReplayTally tallyReplays(const QList<ServiceReplay> &replays, ReplayScorer &replay)
{
    ReplayTally tally;
    // Without indexed songs the tally stays untouched instead of counting every choice as not
    // reached.
    if (replay.scorer.indexedSongs().isEmpty())
        return tally;
    for (const ServiceReplay &service : replays) {
        replay.favourSetlist(service.setlist);
        const QList<ReplayLine> lines = sortedHeardLines(service);
        const QList<ReplayOutcome> chosen = chosenOutcomes(service);
        const QList<Window> windows = chosenWindows(chosen);
        for (qsizetype i = 0; i < chosen.size(); ++i) {
            const QString &key = chosen.at(i).songKey;
            const QList<ReplayPlacement> placed
                    = replayHeardLines(replay, lines, windows.at(i).from, windows.at(i).until, true);
            // One move to another song makes the choice wrong, even if the chosen song was reached
            // as well. Holding another song does not count against it.
            const bool wrongMove = std::any_of(placed.cbegin(), placed.cend(), [&](const auto &p) {
                return !p.key.startsWith(holdPrefix) && p.key != key;
            });
            // Staying with the chosen song is as good as moving to it, so a hold with the matching
            // key counts too.
            const bool reached = std::any_of(placed.cbegin(), placed.cend(), [&](const auto &p) {
                return p.key == key || (p.key.startsWith(holdPrefix) && p.key.mid(5) == key);
            });
            if (wrongMove)
                ++tally.wrong;
            else if (reached)
                ++tally.right;
            else
                ++tally.none;
        }
        for (const ReplayOutcome &outcome : service.outcomes) {
            if (!outcome.rejected)
                continue;
            // Holds are left out here: only a fresh move to the rejected song, within 45 s on
            // either side, counts as taking it again.
            const QList<ReplayPlacement> placed = replayHeardLines(
                    replay, lines, outcome.at.addMSecs(-aroundRejectedMs),
                    outcome.at.addMSecs(aroundRejectedMs), false);
            if (std::any_of(placed.cbegin(), placed.cend(),
                            [&](const auto &p) { return p.key == outcome.songKey; })) {
                ++tally.wrong;
                ++tally.retaken;
            }
        }
    }
    return tally;
}

QList<QList<ReplayPlacement>> replayPlacements(const QList<ServiceReplay> &replays,
                                               const QList<Cue> &cues,
                                               const QList<LibraryEntry> &library,
                                               const CompiledSongLessons &compiled,
                                               const SoundsLikeTable &substitutions,
                                               const LyricScorerSettings &tuning)
{
    ReplayScorer replay(tuning);
    replay.rebuildWithLessons(cues, library, compiled, substitutions);
    return replayPlacements(replays, replay);
}

QList<QList<ReplayPlacement>> replayPlacements(const QList<ServiceReplay> &replays,
                                               ReplayScorer &replay)
{
    QList<QList<ReplayPlacement>> moves;
    const bool knowsSongs = !replay.scorer.indexedSongs().isEmpty();
    for (const ServiceReplay &service : replays) {
        if (!knowsSongs) {
            // An empty list keeps the result in step with the replays, which countUnvouchedMoves
            // matches by index.
            moves.append(QList<ReplayPlacement>());
            continue;
        }
        replay.favourSetlist(service.setlist);
        moves.append(replayHeardLines(replay, sortedHeardLines(service), std::nullopt,
                                      std::nullopt, false));
    }
    return moves;
}

// Counts the moves in `after` that lie in no outcome's window and have no counterpart in `before`.
// The three lists are matched by index, and services beyond the shortest list are ignored.
int countUnvouchedMoves(const QList<ServiceReplay> &replays,
                        const QList<QList<ReplayPlacement>> &before,
                        const QList<QList<ReplayPlacement>> &after)
{
    int count = 0;
    for (qsizetype i = 0; i < replays.size() && i < before.size() && i < after.size(); ++i) {
        QList<Window> windows = chosenWindows(chosenOutcomes(replays.at(i)));
        // Rejected outcomes get the same windows as in tallyReplays. Moves inside any window were
        // already judged there and must not be charged a second time.
        for (const ReplayOutcome &outcome : replays.at(i).outcomes) {
            if (outcome.rejected)
                windows.append({outcome.at.addMSecs(-aroundRejectedMs),
                                outcome.at.addMSecs(aroundRejectedMs)});
        }
        for (const ReplayPlacement &move : after.at(i)) {
            const bool vouched = std::any_of(windows.cbegin(), windows.cend(), [&](const Window &w) {
                return move.at >= w.from && move.at <= w.until;
            });
            if (vouched)
                continue;
            // A move to the same key up to 60 s earlier or later counts as the same move: one
            // shifted by 50 s is unchanged, one shifted by 70 s is new. A move in `before` is not
            // used up by a match and can vouch for several.
            const bool unchanged = std::any_of(
                    before.at(i).cbegin(), before.at(i).cend(), [&](const ReplayPlacement &b) {
                        return b.key == move.key && std::abs(b.at.msecsTo(move.at)) <= sameMoveMs;
                    });
            if (!unchanged)
                ++count;
        }
    }
    return count;
}

std::optional<ReplayCheckResult> runLessonReplayCheck(SongLessonStore &store,
                                                      const QList<ServiceReplay> &replays,
                                                      const QList<Cue> &cues,
                                                      const QList<LibraryEntry> &library,
                                                      const LyricScorerSettings &tuning,
                                                      const QDateTime &now)
{
    const QList<SongLesson> pending = store.pendingLessons();
    if (pending.isEmpty())
        return std::nullopt;
    const QList<SongLesson> active = store.activeLessons();
    const CompiledSongLessons before = compileSongLessons(active, cues, library, now);
    const CompiledSongLessons after = compileSongLessons(active + pending, cues, library, now);

    // Only the phrases the pending lessons bring. If a key has phrases a and b before, and a and c
    // after, just c goes in; a key without a fresh phrase is left out.
    SoundsLikeTable added;
    for (auto it = after.phraseCorrections.cbegin(); it != after.phraseCorrections.cend(); ++it) {
        const QStringList known = before.phraseCorrections.value(it.key());
        QStringList fresh;
        for (const QString &phrase : it.value()) {
            if (!known.contains(phrase))
                fresh.append(phrase);
        }
        if (!fresh.isEmpty())
            added.insert(it.key(), fresh);
    }

    ReplayCheckResult result;
    result.newLessons = int(pending.size());
    // One scratch scorer for each lesson set serves its tally and its moves.
    ReplayScorer beforeScorer(tuning);
    beforeScorer.rebuildWithLessons(cues, library, before, {});
    ReplayScorer afterScorer(tuning);
    afterScorer.rebuildWithLessons(cues, library, after, added);
    result.before = tallyReplays(replays, beforeScorer);
    result.after = tallyReplays(replays, afterScorer);
    const auto beforeMoves = replayPlacements(replays, beforeScorer);
    const auto afterMoves = replayPlacements(replays, afterScorer);
    result.after.unvouched = countUnvouchedMoves(replays, beforeMoves, afterMoves);
    // Only the new set is charged, since unvouched moves are counted against the old one. This has
    // to come before the comparison: with 1 wrong before and 1 wrong plus 1 unvouched after, the
    // lessons fail by 2 to 1.
    result.after.wrong += result.after.unvouched;
    // Equal counts keep the lessons, so a check with no recorded services keeps them too.
    result.kept = result.after.right >= result.before.right
                  && result.after.wrong <= result.before.wrong;

    // The pending list was read once at the start; naming its ids keeps the verdict away from
    // lessons that arrive while the replay runs.
    QSet<QString> replayed;
    for (const SongLesson &lesson : pending)
        replayed.insert(lesson.id);
    store.applyVerdict(result.kept, result.before, result.after, now, replayed);
    return result;
}

} // namespace qiv
