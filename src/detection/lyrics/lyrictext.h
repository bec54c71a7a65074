#pragma once

#include "model/cue.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// The counts of a reference collection of songs, from which the lyric scorer
// derives how rare a word is.
struct WordFrequencyTable
{
    qint32 songs = 0;
    double averageWords = 0.0;
    QHash<QString, qint32> df;
};

// Lyric words: lower case letters and inner apostrophes, stage directions,
// accents, a possessive "'s" and a plural "s" removed.
QStringList lyricWords(const QString &text);
// Lower-case runs of letters and numbers; accents and apostrophes untouched.
QStringList matchTokens(const QString &text);
// The match tokens of three or more characters.
QSet<QString> contentWords(const QString &text);
// Like contentWords, with the whole text lower-cased at once.
QSet<QString> splitContentWords(const QString &text);

const QSet<QString> &fillerWords();
bool isFillerWord(const QString &word);

// "Chorus", "Bridge", "Tag" and the like, also in brackets or numbered.
bool isRepeatingSectionLabel(const QString &label);

// The built-in table, or an empty one when the resource cannot be read.
WordFrequencyTable loadWordFrequency();
WordFrequencyTable parseWordFrequency(const QByteArray &bytes);

// Whether a heard line is the given text slide of a cue: a good enough score
// and one shared content word that is not a filler.
bool isHeardSongLine(const QString &heard, int slideIndex, double score, const Cue &cue);

} // namespace qiv
