#pragma once

// Lets a spoken command phrase act once per time it was said: the recogniser may decode the
// same audio again in a later line. Timed lines are compared by their place on the audio
// clock, untimed ones by tag, time and the caller's position key.

#include "model/linetiming.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// One command phrase of a heard line; equal tags ask for the same thing.
struct HeardPhrase
{
    QString tag;
    int firstWord = 0; // words of the line before the phrase
    int endWord = 0;   // words of the line up to the end of the phrase
};

// Phrases placed on the audio clock (seconds).
struct TimedPhraseGroup
{
    QStringList tags;
    std::optional<double> start;
    std::optional<double> end; // absent when the line had no usable timing
    QList<double> wordEnds;    // where each tag ends; may be shorter than tags
    std::optional<double> reach; // end of the whole line's audio
};

// A stretch of audio whose phrase was let through.
struct ActedSpan
{
    double start = 0;
    double end = 0;
    double reach = 0;
};

// The memory of phrases let through; owned by the caller, used on one thread.
struct RepeatUtteranceGuard
{
    QList<ActedSpan> acted;
    QString lastText;
    QDateTime lastTime;
    QString positionAfterMove; // the caller's position key after its last move
};

// Places the phrases (in line order, spans counted in `wordCount` words) on the audio clock
// by the line's word timings, else its segment timings, else its start and end.
QList<TimedPhraseGroup> timeHeardPhrases(const QList<HeardPhrase> &phrases, int wordCount,
                                         const LineTiming &timing);

// The indices (over the tags of all groups, ascending) of the phrases not acted on before;
// remembers them in the guard.
QList<int> newHeardPhrases(RepeatUtteranceGuard &guard, const QList<TimedPhraseGroup> &groups,
                           const QString &positionKey, const QDateTime &now);

} // namespace qiv
