#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace qiv {

// A word or segment of a final line, in seconds on the back-end's clock.
struct TimedText
{
    QString text;
    double start = 0;
    double end = 0;
};

// The timing of one final transcript line; -1 marks a time the back-end did not have.
struct LineTiming
{
    double start = -1;
    double end = -1;
    QList<TimedText> words;
    QList<TimedText> segments;
    // Words from a search that can give only words it holds (a song's grammar): by themselves
    // no sign that the room sings them.
    bool constrained = false;
    // The recogniser's acoustic score of the line's path per 10 ms frame (its log scale);
    // 0 when unknown.
    double acousticPerFrame = 0;
    // Decoded again through a song's grammar at the turn to it, from audio a language model
    // heard first: the room may have been speaking it.
    bool heardAgain = false;
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::LineTiming)
