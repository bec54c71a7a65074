#include "detection/controller/detectionstatus.h"

#include "detection/lyrics/lyricscorer.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <cmath>

namespace qiv {

int DetectionStatus::state() const
{
    if (micProblem)
        return 7;
    if (!active)
        return 0;
    if (modelFailed)
        return 6;
    if (modelPreparing)
        return 4;
    if (recentDrops > 2)
        return 5;
    if (onFallbackInput)
        return 8;
    if (silentSince.isValid() && startedAt.isValid()
        && std::max(startedAt, silentSince).msecsTo(now) >= 5000)
        return 9;
    if (level >= 0.04 && startedAt.isValid()) {
        const QDateTime since
                = lastWordsAt.isValid() ? std::max(startedAt, lastWordsAt) : startedAt;
        if (since.msecsTo(now) >= 15000)
            return 3;
    }
    if (demo)
        return 2;
    return 1;
}

int ListeningPeriod::recentDrops(int dropped, const QDateTime &now)
{
    if (dropped > droppedBaseline) {
        const int added = std::min(dropped - droppedBaseline, 10);
        for (int i = 0; i < added; ++i)
            dropTimes.append(now);
    }
    droppedBaseline = dropped;
    dropTimes.removeIf([&](const QDateTime &at) { return at.msecsTo(now) > 60000; });
    return int(dropTimes.size());
}

int matchConfidenceLevel(double confidence, bool song, double voteRatio, double minimum)
{
    if (song) {
        const double odds = confidence >= 1.0 ? std::numeric_limits<double>::infinity()
                                              : confidence / std::max(1.0 - confidence, 1e-9);
        return odds >= voteRatio ? 0 : odds >= 1.3 ? 1 : 2;
    }
    return confidence >= minimum ? 0 : confidence >= 0.8 * minimum ? 1 : 2;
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
