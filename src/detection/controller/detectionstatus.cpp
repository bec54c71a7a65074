/*
 * Sorts a snapshot of detection into one state for display and keeps the running figures behind
 * it. A ListeningPeriod gathers drops and the last match's score, while DetectionStatus::state()
 * works on its own fields alone, so its answer depends on the `now` it was given and not on the
 * clock.
 */
#include "detection/controller/detectionstatus.h"

#include "detection/lyrics/lyricscorer.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <cmath>

namespace qiv {

ListenState DetectionStatus::state() const
{
    // The first condition that holds wins, so a lost microphone hides all the rest and demo shows
    // just when nothing above it applies.
    if (micProblem)
        return ListenState::micLost;
    if (!active)
        return ListenState::idle;
    if (modelFailed)
        return ListenState::modelFailed;
    if (modelPreparing)
        return ListenState::loadingModel;
    if (recentDrops > 2)
        return ListenState::fallingBehind;
    if (onFallbackInput)
        return ListenState::builtInMic;
    // Silence counts from the later of the two times, so silence left over from before the start
    // does not raise this state at once.
    if (silentSince.isValid() && startedAt.isValid()
        && std::max(startedAt, silentSince).msecsTo(now) >= 5000)
        return ListenState::silentInput;
    if (level >= 0.04 && startedAt.isValid()) {
        const QDateTime since
                = lastWordsAt.isValid() ? std::max(startedAt, lastWordsAt) : startedAt;
        if (since.msecsTo(now) >= 15000)
            return ListenState::noWords;
    }
    if (demo)
        return ListenState::demo;
    return ListenState::listening;
}

int ListeningPeriod::recentDrops(int dropped, const QDateTime &now)
{
    if (dropped > droppedBaseline) {
        // One call adds at most 10 entries: a jump from 4 to 20 records 10, while the baseline
        // still moves to 20.
        const int added = std::min(dropped - droppedBaseline, 10);
        for (int i = 0; i < added; ++i)
            dropTimes.append(now);
    }
    // Set even when the counter has fallen, so that counting goes on from the lower value.
    droppedBaseline = dropped;
    dropTimes.removeIf([&](const QDateTime &at) { return at.msecsTo(now) > 60000; });
    return int(dropTimes.size());
}

MatchCertainty matchConfidenceLevel(double confidence, bool song, double voteRatio, double minimum)
{
    using enum MatchCertainty;
    if (song) {
        // A confidence of 0.75 has odds of 3, one of 0.6 about 1.5: with a vote ratio of 2 the
        // first is sure and the second guessing. Full confidence counts as infinite odds.
        const double odds = confidence >= 1.0 ? std::numeric_limits<double>::infinity()
                                              : confidence / std::max(1.0 - confidence, 1e-9);
        return odds >= voteRatio ? sure : odds >= 1.3 ? guessing : unsure;
    }
    return confidence >= minimum ? sure : confidence >= 0.8 * minimum ? guessing : unsure;
}

QString detectionStatusText(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid())
        return QString();
    const qint64 n = std::max<qint64>(0, std::llround(from.msecsTo(to) / 1000.0));
    if (n >= 100)
        return QCoreApplication::translate("DetectionStatus", "%1m").arg(n / 60);
    return QCoreApplication::translate("DetectionStatus", "%1s").arg(n);
}

QString agoText(const QDateTime &from, const QDateTime &to)
{
    const qint64 n = std::max<qint64>(0, from.secsTo(to));
    if (n <= 4)
        return QCoreApplication::translate("DetectionController", "now");
    if (n <= 99)
        return QCoreApplication::translate("DetectionController", "%1 s ago").arg(n);
    return QCoreApplication::translate("DetectionController", "%1 min ago").arg(n / 60);
}

void ListeningPeriod::noteMatch(double score, bool isSongLead, double threshold)
{
    matchScore = score;
    matchIsLead = isSongLead;
    matchRatio = confidenceToVoteRatio(threshold);
    matchThreshold = threshold;
    matchValid = true;
}

} // namespace qiv
