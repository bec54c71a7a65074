/*
 * Aligns final transcript lines with the whole script and works out how far the speaker has read.
 * hear() timestamps a line's words, merges them into a short history, aligns the newest part of it
 * and picks one candidate. That candidate confirms the place, moves it through moveTo(), or waits
 * as a pending jump for a second hearing; with no candidate, quietUpdate() lets the state decay.
 * After construction, moveTo() and reposition() are what set m_position, and both keep the shown
 * position and the next marker in step with it.
 */
#include "detection/lyrics/scriptfollower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qiv::follow {

namespace {

constexpr int kHistoryWords = 64;
constexpr int kOverlapWords = 12;

const AlignmentParams kLineParams{2.0, -1.0, -0.6, -0.5, 0.6, 3, 6};

QStringList wordsOf(const QList<TimedWord> &timed)
{
    QStringList words;
    words.reserve(timed.size());
    for (const TimedWord &w : timed)
        words.append(w.word);
    return words;
}

} // namespace

ScriptFollower::ScriptFollower(const Script &script) : ScriptFollower(script, Config()) {}

ScriptFollower::ScriptFollower(const Script &script, const Config &config)
    : m_script(script), m_config(config), m_cache(&script), m_speed(config.initialSpeed)
{
}

QList<TimedWord> ScriptFollower::stampWords(const QStringList &words,
                                            std::optional<double> lineStart, double now) const
{
    QList<TimedWord> timed;
    const qsizetype n = words.size();
    for (qsizetype k = 1; k <= n; ++k) {
        // Spreads the words evenly over the line with the last one landing on now: a start of 10,
        // a now of 12 and four words give 10.5, 11, 11.5 and 12. Without a start before now, all
        // words get now.
        const double time = lineStart && *lineStart < now
                ? *lineStart + (now - *lineStart) * double(k) / double(n)
                : now;
        timed.append({words.at(k - 1), time});
    }
    return timed;
}

// A line may repeat the end of what was already heard, so the longest overlap between the end of
// the history and the start of the line is cut from the line. The copies already in the history
// stay, with their earlier times.
void ScriptFollower::appendHeard(const QList<TimedWord> &words)
{
    const qsizetype h = m_history.size();
    qsizetype overlap = 0;
    for (qsizetype o = std::min<qsizetype>({kOverlapWords, words.size(), h}); o >= 1; --o) {
        int same = 0;
        for (qsizetype q = 0; q < o; ++q)
            same += wordSimilarity(m_history.at(h - o + q).word, words.at(q).word) > 0 ? 1 : 0;
        // One or two words must all match, since so short an overlap proves little; longer ones
        // need three quarters. An overlap of 3 needs 2.25 and so all 3, one of 5 needs 4, one of 8
        // needs 6.
        if (o > 2 ? same >= 0.75 * double(o) : same == o) {
            overlap = o;
            break;
        }
    }
    m_history.append(words.mid(overlap));
    if (m_history.size() > kHistoryWords)
        m_history.remove(0, m_history.size() - kHistoryWords);
}

ScriptFollower::Update ScriptFollower::hear(const QString &text, bool final,
                                            std::optional<double> lineStart, double now)
{
    // Lines still being spoken may be rewritten; only final lines move the follower.
    if (!final)
        return makeUpdate(false);
    const QStringList words = tokenize(text);
    m_newestHeardTime = std::max(m_newestHeardTime, now);
    appendHeard(stampWords(words, lineStart, now));

    const qsizetype windowSize = std::min<qsizetype>(m_config.windowWords, m_history.size());
    if (windowSize == 0)
        return quietUpdate(now);
    const QList<TimedWord> window = m_history.mid(m_history.size() - windowSize);
    const QStringList windowWords = wordsOf(window);
    // The floor for recent shrinks with the line, so that a one-word line can still count. With
    // the default config one word needs 1, longer lines need 2, and far matches need 3 either way.
    const int needRecent = std::min(std::max(int(words.size()), 1), m_config.recentCap);
    const int farRecent = std::max(needRecent, m_config.farRecent);

    QList<AlignmentCandidate> candidates
            = alignWords(windowWords, m_script, 0, m_script.wordCount(), kLineParams, m_cache);
    // The shorter tail gets a pass of its own, so that just after a jump the older words from the
    // previous place need not take part. Its candidates compete in the same list.
    if (windowSize > m_config.tailWords) {
        candidates.append(alignWords(windowWords.mid(windowSize - m_config.tailWords), m_script,
                                     0, m_script.wordCount(), kLineParams, m_cache));
    }

    const auto matchTime = [&](const AlignmentCandidate &c) {
        // trailing is an offset back from the newest word, and both windows end on that word, so
        // one index serves candidates from either pass.
        return c.trailing < windowSize ? window.at(windowSize - 1 - c.trailing).time : now;
    };

    // A return to where a digression began is tried before anything else and is taken on one
    // hearing, without the second one that other long moves need. It has to meet the stricter far
    // limits in exchange.
    if (m_resumeAnchor) {
        const int anchor = *m_resumeAnchor;
        const AlignmentCandidate *resume = nullptr;
        for (const AlignmentCandidate &c : std::as_const(candidates)) {
            if (c.end < anchor - m_config.backTolerance || c.end > anchor + m_config.resumeAhead
                || c.matches < m_config.minMatches || c.confidence < m_config.farConfidence
                || c.recent < farRecent)
                continue;
            if (!resume || c.score > resume->score)
                resume = &c;
        }
        if (resume) {
            // moveTo() clears the anchor only when it is reached, but a resume may land up to
            // backTolerance words short: 98 against an anchor of 100 would leave it set.
            m_resumeAnchor.reset();
            const double t = matchTime(*resume);
            m_lastMatchTime = t;
            m_confidence = resume->confidence;
            return moveTo(resume->end, resume->start, t, true);
        }
    }

    const int nearFrom = m_position - m_config.nearBehind;
    const int nearTo = m_position + m_config.nearAhead;
    const AlignmentCandidate *nearest = nullptr;
    double nearestAdjusted = 0;
    const AlignmentCandidate *far = nullptr;
    for (const AlignmentCandidate &c : std::as_const(candidates)) {
        if (c.end >= nearFrom && c.end <= nearTo) {
            if (c.matches < m_config.minMatches || c.confidence < m_config.nearConfidence
                || c.recent < needRecent)
                continue;
            const int d = c.end - m_position;
            // Going back costs 0.08 a word; going forward is free for 20 words and then costs 0.02
            // a word. Ten words back lose 0.8, seventy words ahead lose 1.0.
            const double adjusted
                    = d < 0 ? c.score - double(-d) * 0.08 : c.score - std::max(d - 20, 0) * 0.02;
            if (!nearest || adjusted > nearestAdjusted) {
                nearest = &c;
                nearestAdjusted = adjusted;
            }
        } else {
            if (c.matches < m_config.farMinMatches || c.confidence < m_config.farConfidence
                || c.recent < farRecent)
                continue;
            if (!far || c.score > far->score)
                far = &c;
        }
    }

    // Raw scores are compared here, not the distance-adjusted one: with farAdvantage at 1.6, a
    // near score of 10 yields only to a far score above 16.
    const bool takeFar = far && (!nearest || far->score > m_config.farAdvantage * nearest->score);
    const AlignmentCandidate *chosen = takeFar ? far : nearest;
    if (!chosen)
        return quietUpdate(now);

    const double t = matchTime(*chosen);
    m_lastMatchTime = t;
    m_confidence = chosen->confidence;
    const int d = chosen->end - m_position;
    // A match at the current place or a few words behind it confirms the place without moving
    // back, and drops any pending jump. The confirmed time does not run backwards here.
    if (!takeFar && d >= -m_config.backTolerance && d <= 0) {
        m_state = FollowState::Following;
        m_lastConfirmedTime = m_lastConfirmedTime ? std::max(t, *m_lastConfirmedTime) : t;
        m_pendingJump.reset();
        return makeUpdate(false);
    }
    if (!takeFar && d >= 1 && d <= m_config.maxStep) {
        const int start = m_pendingJump ? std::min(m_pendingJump->start, chosen->start)
                                        : chosen->start;
        return moveTo(chosen->end, start, t, false);
    }
    if (m_pendingJump) {
        // Between the two hearings the speaker reads on, so the expected progress is taken off
        // first. A first end of 300, then 308 five seconds later at 2.4 words a second, gives 308
        // - 12 - 300 = -4, within a tolerance of 12.
        const double elapsed = (t - m_pendingJump->time) * m_speed;
        const int travelled = elapsed >= 1 ? int(elapsed) : 0;
        if (std::abs(chosen->end - travelled - m_pendingJump->end) <= m_config.jumpTolerance)
            return moveTo(chosen->end, std::min(m_pendingJump->start, chosen->start), t, true);
    }
    // An unconfirmed jump is replaced by the newest one, so the next hearing is compared with this
    // place.
    m_pendingJump = PendingJump{chosen->end, chosen->start, t};
    return makeUpdate(false);
}

ScriptFollower::Update ScriptFollower::quietUpdate(double now)
{
    const double quiet = now - m_lastMatchTime;
    // Before the first match the position is -1 and the state stays Following, however long the
    // silence. Searching is not left here; it takes a match or a reposition.
    if (m_state == FollowState::Following && quiet > m_config.offScriptSeconds
        && m_position >= 0)
        m_state = quiet > m_config.searchingSeconds ? FollowState::Searching
                                                    : FollowState::OffScript;
    else if (m_state == FollowState::OffScript && quiet > m_config.searchingSeconds)
        m_state = FollowState::Searching;
    return makeUpdate(false);
}

ScriptFollower::Update ScriptFollower::makeUpdate(bool moved, QList<CueMarker> fired) const
{
    return Update{m_position, m_state, m_confidence, std::move(fired), moved};
}

ScriptFollower::Update ScriptFollower::moveTo(int position, int alignmentStart, double time,
                                              bool jump)
{
    // Speed is learned from contiguous forward reading, before m_position and the confirmed time
    // are overwritten below. Twelve words in 4 seconds turn 2.4 into 0.3 * 3 + 0.7 * 2.4 = 2.58
    // words a second.
    if (m_lastConfirmedTime && m_position >= 0 && position > m_position) {
        const double elapsed = time - *m_lastConfirmedTime;
        if (elapsed >= 0.5 && elapsed <= 10 && !jump
            && alignmentStart - m_position - 1 <= m_config.contiguity) {
            m_speed = std::clamp(0.3 * double(position - m_position) / elapsed + 0.7 * m_speed,
                                 1.0, 4.5);
        }
    }
    // Several moves back in a row keep the furthest place as the anchor.
    if (position < m_position - m_config.backTolerance)
        m_resumeAnchor = std::max(m_resumeAnchor.value_or(m_position), m_position);
    else if (m_resumeAnchor && position >= *m_resumeAnchor)
        m_resumeAnchor.reset();

    const int old = m_position;
    m_position = position;
    m_lastConfirmedTime = time;
    m_state = FollowState::Following;
    m_pendingJump.reset();
    // Without this, displayPosition() would go on holding the higher value after a move back.
    m_shownPosition = std::min(m_shownPosition, double(position));

    QList<CueMarker> fired;
    if (position > old) {
        const bool jumped = alignmentStart - old - 1 > m_config.contiguity;
        while (m_nextMarker < m_script.markers.size()) {
            const CueMarker &marker = m_script.markers.at(m_nextMarker);
            if (marker.wordIndex > position)
                break;
            const int lineEnd = marker.lineIndex < m_script.lines.size()
                    ? m_script.lines.at(marker.lineIndex).end()
                    : marker.wordIndex;
            // Markers well before the start of a jump's match are skipped without firing. The
            // others fire once enough of the rest of their line was heard, wait while that line is
            // unfinished, and are dropped if it went by with too low a score.
            if (jumped && marker.wordIndex < alignmentStart - m_config.backTolerance) {
                // passed over
            } else if (marker.wordIndex >= lineEnd
                       || restOfLineScore(marker, lineEnd) >= m_config.markerLineScore) {
                fired.append(marker);
            } else if (lineEnd > position) {
                break; // the rest of its line is still to be read
            }
            ++m_nextMarker;
        }
    }
    return makeUpdate(true, std::move(fired));
}

double ScriptFollower::restOfLineScore(const CueMarker &marker, int lineEnd)
{
    // The history already holds the line being handled, since hear() appends it before moving.
    const qsizetype count = std::min<qsizetype>(m_config.markerWords, m_history.size());
    const QStringList heard = wordsOf(m_history.mid(m_history.size() - count));
    const AlignmentParams params{2.0, -1.0, -0.6, -0.5, 0.0, int(count), 6};
    const QList<AlignmentCandidate> candidates
            = alignWords(heard, m_script, marker.wordIndex, lineEnd, params, m_cache);
    return candidates.isEmpty() ? 0.0 : candidates.first().score;
}

void ScriptFollower::reposition(int word, double now)
{
    m_lastMatchTime = now;
    m_resumeAnchor.reset();
    m_pendingJump.reset();
    m_state = FollowState::Following;
    m_lastConfirmedTime = now;
    m_position = std::clamp(word, -1, m_script.wordCount() - 1);
    m_shownPosition = m_position;
    // Markers up to the new place are passed without firing. The index only goes forward, so
    // placing the follower further back does not bring earlier markers round again.
    while (m_nextMarker < m_script.markers.size()
           && m_script.markers.at(m_nextMarker).wordIndex <= m_position)
        ++m_nextMarker;
}

double ScriptFollower::displayPosition(double now)
{
    double base = m_position;
    // Both times here come from heard lines, so silence alone does not end the run ahead; lines
    // that keep arriving without a match do.
    if (m_config.extrapolate && m_state == FollowState::Following && m_lastConfirmedTime
        && m_position >= 0 && m_newestHeardTime - m_lastMatchTime < 2.0) {
        // Time and words are both capped: with the defaults, 2.4 words a second stops at 7.2 words
        // after 3 seconds, while 4.5 would give 13.5 and is cut to 10.
        const double elapsed = std::min(std::max(now - *m_lastConfirmedTime, 0.0),
                                        m_config.extrapolateSeconds);
        base += std::min(m_config.extrapolateWords, m_speed * elapsed);
    }
    const double result = std::min(base, double(m_script.wordCount() - 1));
    // Moves back and repositions lower the shown position themselves; anything else that
    // would show less is the follower holding.
    if (m_shownPosition > result)
        return m_shownPosition;
    m_shownPosition = result;
    return result;
}

} // namespace qiv::follow
