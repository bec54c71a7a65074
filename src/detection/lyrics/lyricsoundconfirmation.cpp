/*
 * Averages the recent score chunks per candidate, keeps the best candidate of each group, and
 * fires once the leading group has scored high enough, far enough ahead and often enough in a row.
 * The history and the streak carry over between update() calls and belong to one generation; a
 * chunk with another generation starts them afresh. slideEvidence() is separate: it uses only the
 * tuning fields and leaves that state alone.
 */
#include "detection/lyrics/lyricsoundconfirmation.h"

#include <algorithm>

namespace qiv {

// m_bestGroup, m_streak and m_generation may keep old values, because they are read only while the
// flags cleared here are set.
void LyricSoundConfirmation::reset()
{
    m_history.clear();
    m_hasGeneration = false;
    m_confirmed = false;
}

LyricSoundVerdict LyricSoundConfirmation::update(const LyricScoreChunk &chunk,
                                                 const QSet<QString> &planKeys)
{
    LyricSoundVerdict verdict;
    const int n = int(chunk.keys.size());
    // An empty chunk returns an invalid verdict and leaves history and streak as they were, even
    // if its generation is new.
    if (n == 0)
        return verdict;
    if (!m_hasGeneration || chunk.generation != m_generation) {
        m_history.clear();
        m_confirmed = false;
        m_generation = chunk.generation;
        m_hasGeneration = true;
    }

    QList<bool> inPlan(n);
    // A key without a score gets a hugely negative one, so it cannot lead over a scored candidate.
    QList<double> scores(n, -1e9);
    for (int i = 0; i < n; ++i) {
        inPlan[i] = planKeys.contains(chunk.keys.at(i));
        if (i < chunk.best.size())
            scores[i] = chunk.best.at(i);
        if (inPlan.at(i))
            scores[i] += planBonus;
    }
    // The plan bonus is stored with the scores, so a changed plan affects later chunks only. At
    // least one chunk is kept, which also keeps the division below away from zero.
    m_history.append(scores);
    while (m_history.size() > std::max(historyChunks, 1))
        m_history.removeFirst();

    struct Entry
    {
        int group;
        int candidate;
        double average;
    };
    QMap<int, int> entryOfGroup;
    QList<Entry> entries;
    for (int k = 0; k < n; ++k) {
        double sum = 0.0;
        for (const QList<double> &list : std::as_const(m_history))
            sum += k < list.size() ? list.at(k) : 0.0;
        const double average = sum / double(m_history.size());
        // A key without a group entry uses its own index as the group.
        const int group = k < chunk.groups.size() ? chunk.groups.at(k) : k;
        const auto it = entryOfGroup.constFind(group);
        if (it == entryOfGroup.constEnd()) {
            entryOfGroup.insert(group, int(entries.size()));
            entries.append({group, k, average});
        } else if (average > entries.at(it.value()).average) {
            entries[it.value()].candidate = k;
            entries[it.value()].average = average;
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.average != b.average)
            return a.average > b.average;
        return a.group < b.group;
    });
    if (entries.isEmpty())
        return verdict;

    const Entry &leader = entries.first();
    const double runnerUp = entries.size() > 1 ? entries.at(1).average : 0.0;
    // With the defaults, averages of 42 and 30 qualify (margin 12), while 42 and 35 do not (margin
    // 7).
    const bool qualifies = leader.average >= minScore && leader.average - runnerUp >= minMargin;
    if (qualifies && m_confirmed && m_bestGroup == leader.group) {
        ++m_streak;
    } else if (qualifies) {
        m_confirmed = true;
        m_bestGroup = leader.group;
        m_streak = 1;
    } else {
        m_confirmed = false;
    }

    int candidate = leader.candidate;
    // Within the leading group a planned candidate is preferred even if another scored higher: 50
    // unplanned beats 30 + 10 planned, yet the planned one is reported, with the leader's score of
    // 50.
    if (!inPlan.at(candidate)) {
        for (int k = 0; k < n; ++k) {
            const int group = k < chunk.groups.size() ? chunk.groups.at(k) : k;
            if (group == leader.group && inPlan.at(k)) {
                candidate = k;
                break;
            }
        }
    }
    const int streak = m_confirmed ? m_streak : 0;
    verdict.fire = streak >= streakNeeded;
    // Firing ends the streak, so the next qualifying chunk counts from 1 again.
    if (verdict.fire)
        m_confirmed = false;
    verdict.candidate = candidate;
    verdict.score = leader.average;
    verdict.runnerUp = runnerUp;
    verdict.valid = true;
    return verdict;
}

QMap<int, double> LyricSoundConfirmation::slideEvidence(const QList<double> &slideScores) const
{
    QMap<int, double> evidence;
    for (int i = 0; i < slideScores.size(); ++i) {
        const double a = slideScores.at(i);
        // With the defaults 45 gives 0.75, 60 and above give 1.0, and 44 leaves the slide out of
        // the map.
        if (a >= slideFloor && a > 0)
            evidence.insert(i, std::min(a / slideScale, slideCap));
    }
    return evidence;
}

} // namespace qiv
