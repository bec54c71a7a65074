#pragma once

// Where a speaker is in a script: fed the final transcript lines one by one, it stays,
// advances, jumps once a jump has been heard twice, or resumes after a digression, and
// reports the cue markers the speaker has passed.

#include "detection/lyrics/script.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv::follow {

enum class FollowState { Following = 0, OffScript = 1, Searching = 2 };

struct TimedWord
{
    QString word;
    double time = 0; // seconds on the caller's clock
};

class ScriptFollower
{
public:
    struct Config
    {
        int windowWords = 14;
        int tailWords = 8;
        int nearBehind = 40;
        int nearAhead = 250;
        int maxStep = 60;
        int backTolerance = 3;
        int minMatches = 3;
        int recentCap = 2;
        double nearConfidence = 0.45;
        int jumpTolerance = 12;
        int contiguity = 8;
        double offScriptSeconds = 6.0;
        double searchingSeconds = 20.0;
        int farMinMatches = 5;
        double farConfidence = 0.6;
        int farRecent = 3;
        double farAdvantage = 1.6;
        int resumeAhead = 40;
        double markerLineScore = 5.0;
        int markerWords = 12;
        bool extrapolate = true;
        double extrapolateSeconds = 3.0;
        double extrapolateWords = 10.0;
        double initialSpeed = 2.4;
    };

    struct Update
    {
        int position = -1;
        FollowState state = FollowState::Following;
        double confidence = 0;
        QList<CueMarker> fired;
        bool moved = false;
    };

    // The script must outlive the follower.
    explicit ScriptFollower(const Script &script);
    ScriptFollower(const Script &script, const Config &config);

    Update hear(const QString &text, bool final, std::optional<double> lineStart, double now);
    // Places the follower just after `word`.
    void reposition(int word, double now);
    // The teleprompter position: runs ahead between matches, never back while holding.
    double displayPosition(double now);

    int position() const { return m_position; }
    FollowState state() const { return m_state; }
    double speed() const { return m_speed; }
    const QList<TimedWord> &history() const { return m_history; }

private:
    QList<TimedWord> stampWords(const QStringList &words, std::optional<double> lineStart,
                                double now) const;
    void appendHeard(const QList<TimedWord> &words);
    Update moveTo(int position, int alignmentStart, double time, bool jump);
    double restOfLineScore(const CueMarker &marker, int lineEnd);
    Update quietUpdate(double now);
    Update makeUpdate(bool moved, QList<CueMarker> fired = {}) const;

    const Script &m_script;
    Config m_config;
    SimilarityCache m_cache;

    int m_position = -1;
    FollowState m_state = FollowState::Following;
    double m_confidence = 0;
    double m_speed = 2.4;
    QList<TimedWord> m_history;
    struct PendingJump
    {
        int end = 0;
        int start = 0;
        double time = 0;
    };
    std::optional<PendingJump> m_pendingJump;
    std::optional<int> m_resumeAnchor;
    std::optional<double> m_lastConfirmedTime;
    double m_lastMatchTime = 0;
    double m_newestHeardTime = 0;
    int m_nextMarker = 0;
    double m_shownPosition = -1;
};

} // namespace qiv::follow
