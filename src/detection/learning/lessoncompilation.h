#pragma once

// Lesson compilation: the song lessons in force turned into weighted word clusters per song
// (for and against it) and learned sounds-like substitutions, the form the lyric scorer takes.

#include "detection/learning/songlessonstore.h"
#include "detection/learning/soundslikerules.h"
#include "detection/lyrics/lyricscorer.h"
#include "model/cue.h"
#include "model/libraryentry.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// The lyric scorer's records are what compilation makes: a cluster is one LessonRule, the
// compiled lessons are LessonTables (positiveRules, negativeRules, phraseCorrections).
using LessonCluster = LessonRule;
using CompiledSongLessons = LessonTables;

// The nine values lessons are compiled and applied with.
struct SongLessonParams
{
    double halfLifeDays = 56.0;
    double serviceCap = 1.0;
    double songCap = 2.0;
    double positiveBonusCap = 4.0;
    double negativePenaltyCap = 10.0;
    double negativeMinCoverage = 0.5;
    int minMatchedWords = 2;
    double minWeight = 0.05;
    double minSoundsLikeWeight = 1.0;
};

// Differing stretches of two aligned word lists: heard words and the line's words.
using WordSpan = QPair<QStringList, QStringList>;

// A pure function of its inputs; safe on any thread with its own copies.
CompiledSongLessons compileSongLessons(const QList<SongLesson> &lessons, const QList<Cue> &cues,
                                       const QList<LibraryEntry> &library, const QDateTime &now,
                                       const SongLessonParams &params = {});
// The lines of each song by key: song cues of the running order, then library songs that are
// not in it (enabled text slides only). With `only`, just the songs of those keys.
QHash<QString, QStringList> songLinesByKey(const QList<Cue> &cues,
                                           const QList<LibraryEntry> &library,
                                           const QSet<QString> *only = nullptr);
SoundsLikeTable deriveSoundsLikeLessons(const QList<QPair<SongLesson, double>> &lessons,
                                        const QHash<QString, QStringList> &linesByKey,
                                        const SongLessonParams &params = {});
// The number of words of the longest common subsequence; `spans` gets the differing stretches.
int alignWordSpans(const QStringList &heard, const QStringList &line, QList<WordSpan> *spans);
QSet<QString> wordPairs(const QStringList &words);
QStringList soundsLikeWords(const QString &text);

} // namespace qiv
