#pragma once

// What the status pill shows of detection, taken once a second.

#include <QDateTime>
#include <QList>
#include <QString>

namespace qiv {

// What detection is doing, as the status snapshot classifies it.
enum class ListenState : int {
    idle = 0,
    listening = 1,
    demo = 2,
    noWords = 3, // sound but no words
    loadingModel = 4,
    fallingBehind = 5,
    modelFailed = 6,
    micLost = 7,
    builtInMic = 8, // on the fallback input
    silentInput = 9, // only silence from the input for 5 s
};

// How sure a match is.
enum class MatchCertainty : int { sure = 0, guessing = 1, unsure = 2 };

struct DetectionStatus
{
    bool active = false;
    bool demo = false;
    bool micProblem = false;
    bool modelPreparing = false;
    bool modelFailed = false;
    int recentDrops = 0;
    bool onFallbackInput = false;
    bool fallbackSilent = false;
    double level = 0;
    QDateTime startedAt;
    QDateTime lastWordsAt;
    QDateTime silentSince; // the input has sent only digital silence since (invalid: sound)
    QDateTime now;

    ListenState state() const;
};

// One listening period, from start to stop.
struct ListeningPeriod
{
    QDateTime startedAt;
    QDateTime lastWordsAt;
    QList<QDateTime> dropTimes;
    int droppedBaseline = 0;
    double matchScore = 0;
    bool matchIsLead = false;
    double matchRatio = 0;
    double matchThreshold = 0;
    bool matchValid = false;

    // The certainty of the last lyric match, as song takes read it.
    void noteMatch(double score, bool isSongLead, double threshold);

    // Counts the drops of the last 60 s, given the transcribers' summed drop counter `dropped`.
    int recentDrops(int dropped, const QDateTime &now);
};

// A song match compares its odds with the vote ratio it must reach, a spoken cue its confidence
// with the minimum match confidence.
MatchCertainty matchConfidenceLevel(double confidence, bool song, double voteRatio, double minimum);

// "12s", "3m"; empty for an invalid `from`.
QString detectionStatusText(const QDateTime &from, const QDateTime &to);
// "now", "12 s ago", "3 min ago".
QString agoText(const QDateTime &from, const QDateTime &to);

} // namespace qiv
