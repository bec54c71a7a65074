#pragma once

#include "model/cue.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// One indexed slide, or one line the operator taught detection for a slide.
struct WordIndexEntry
{
    qint32 cueIndex = -1;
    qint32 slideIndex = -1;
    QStringList words;
    bool isSong = false;
    QList<QStringList> lineWords; // per line of a text slide; empty otherwise
    bool learned = false;
};

// A learned transcription: what was heard while a slide of a cue was live.
struct LearnedLine
{
    QString cueID;
    qint32 slideIndex = 0;
    QString text;
};

// Where a heard line was found; cueIndex -1 is no match.
struct SlideMatch
{
    qint32 cueIndex = -1;
    qint32 slideIndex = -1;
    double score = 0.0;

    bool isMatch() const { return cueIndex >= 0; }
};

// The words of every slide of the running order, to find the slide a heard line belongs to.
class WordIndex
{
public:
    void build(const QList<Cue> &cues, const QList<LearnedLine> &learned);

    // Whole-slide scores.
    SlideMatch best(const QString &text, int cueFilter = -1, bool excludeSongs = false) const;
    QList<SlideMatch> nearBest(const QString &text, double margin, int cueFilter = -1) const;
    // Line scores of text slides.
    QList<SlideMatch> lineScores(const QString &text, int cueFilter = -1) const;
    QList<SlideMatch> nearBestLines(const QString &text, double margin, int cueFilter = -1) const;
    SlideMatch bestCandidate(const QString &text, int cueFilter = -1) const;

    const QList<WordIndexEntry> &entries() const { return m_entries; }

private:
    QList<WordIndexEntry> m_entries;
};

// The line score of one slide for the heard words, or -1.
double scoreLines(const QStringList &heardWords, const QSet<QString> &heardSet,
                  const QList<QStringList> &lines);
// Line scores of the text slides of a list, with their positions in the list.
QList<SlideMatch> scoreSlidesOfCue(const QString &text, const QList<Slide> &slides, int cueIndex);
// Of the matches in the live cue: at or after the live slide first, then the nearest.
SlideMatch preferNearestInCue(const SlideMatch &best, const QList<SlideMatch> &matches, int liveCue,
                              int liveSlide);
QString sectionLabelAt(const Cue &cue, int slideIndex);
int sharedWordCount(const QString &heard, const Slide &slide);
// How many distinct lines of the slide the heard words hold one after another, each line's
// words at least `share` of them there (three quarters unless said) and no heard word counted
// twice: a transcript that merged two sung lines holds two.
int heldLineCount(const QString &heard, const Slide &slide, double share = 0.75);
// The most words of one lyric line heard in its order, within a stretch of the heard words
// at most two words longer than the line (a word dropped or misheard in between is allowed,
// words gathered from all over a long transcript are not).
struct LineInOrder
{
    int words = 0;     // the line's words heard
    int lineWords = 0; // the words of that line
    int line = -1;     // its position in the lines given
};
LineInOrder bestLineInOrder(const QStringList &heardTokens, const QStringList &lines);
// Enough of a line to name it: four of its words, and three in five of a long line.
bool namesLine(const LineInOrder &run);
// Where a lyric match lies from the live slide.
enum class LyricJump : int {
    live = 0,
    next = 1,
    repeatingSection = 2, // a confident jump to a repeating section
    other = 3,
};
LyricJump lyricJumpKind(int liveSlide, int candidateSlide, double score, const QString &label,
                        int shared);

} // namespace qiv
