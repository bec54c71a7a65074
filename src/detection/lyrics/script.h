#pragma once

// The script a speaker reads: paragraphs as lines, their words with rarity weights, the
// bracketed cue markers, and the word matching that aligns heard words against it.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv::follow {

// One paragraph of the script.
struct ScriptLine
{
    QString text; // as displayed: marker brackets removed, blanks collapsed
    std::optional<QString> label;
    int firstWord = 0;
    int wordCount = 0;

    int end() const { return firstWord + wordCount; }
};

// A bracketed instruction with a colon, "[LT: Jane Doe, Pastor]".
struct CueMarker
{
    QString name; // upper case
    QString value;
    int wordIndex = 0; // index of the first word after the marker
    int lineIndex = 0;
};

// Built once from a text and shared read-only afterwards.
struct Script
{
    QStringList words;
    QList<int> wordLine;
    QList<ScriptLine> lines;
    QList<CueMarker> markers;
    QList<double> weights;
    QList<double> cumulativeWeights{0.0};
    QStringList vocabulary;
    QList<int> wordIds;

    int wordCount() const { return int(words.size()); }
    // The line holding the word; indexes outside the words are clamped to them.
    int lineOfWord(int index) const;
};

struct LineLabel
{
    QString label;
    int restStart = 0; // index just after the colon
};

struct AlignmentParams
{
    double matchWeight = 2.0;
    double mismatch = -1.0;
    double heardGap = -0.6;
    double scriptGap = -0.5;
    double trailingPenalty = 0.6;
    int endRows = 3;
    int recentWindow = 6;
};

struct AlignmentCandidate
{
    int end = 0;
    int start = 0;
    double score = 0;
    int matches = 0;
    double confidence = 0;
    int trailing = 0;
    int recent = 0;
};

// A heard word's similarity to every vocabulary entry of one script, computed on first use.
class SimilarityCache
{
public:
    explicit SimilarityCache(const Script *script) : m_script(script) {}

    const QList<double> &row(const QString &heard);

private:
    const Script *m_script;
    QHash<QString, QList<double>> m_rows;
};

QStringList tokenize(const QString &text);
QString trimBlanks(const QString &text);
QStringList splitParagraphs(const QString &text);
std::optional<LineLabel> parseLineLabel(const QString &paragraph);
// The rarity weight of a word that occurs `count` times in the script.
double rarityWeight(int count);
Script buildScript(const QString &text);

int editDistance(const QString &a, const QString &b);
// 1.0 equal, 0.7 the same stem, 0.6 one slip apart, else 0.
double wordSimilarity(const QString &a, const QString &b);

// Local alignment of the heard words against script words [from, to); best first.
QList<AlignmentCandidate> alignWords(const QStringList &heard, const Script &script, int from,
                                     int to, const AlignmentParams &params,
                                     SimilarityCache &cache);

} // namespace qiv::follow
