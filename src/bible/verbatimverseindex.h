#pragma once

#include "bible/verse.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace qiv {

// The verse best matching a heard line read word for word.
struct VerbatimMatch
{
    QString book;
    int chapter = 0;
    int verse = 0;
    QString text; // the verse in the matching source when that source kept texts
    QString source;
    int matchedRuns = 0;
    double heardShare = 0; // matched runs / distinct runs of the heard text
    double verseShare = 0; // matched runs / runs of the verse in that source
};

// Consecutive words of a heard text whose runs stand together in one verse of one source and in
// no other verse of it.
struct VerbatimChain
{
    QString book;
    int chapter = 0;
    int verse = 0;
    QString source;
    int runs = 0; // consecutive runs of the heard text
    int uncommonRuns = 0; // of them, held by no more than 64 verses of the source
    int firstRun = 0; // where in the heard text's runs the chain begins
    QList<quint64> runIds; // the chain's runs, low bits cleared
};

// Every run of three consecutive words of every verse of up to 256 sources (translations), in
// one sorted table of packed entries: bits 28-63 the top of the run id, 8-27 the verse number,
// 0-7 the source number. Copies share their lists. Queries need an index made by the builder's
// finish.
struct VerbatimVerseIndex
{
    static QStringList words(const QString &text);
    static QList<quint64> runIds(const QStringList &words);
    // The distinct runs of a text's words, as runIds gives them.
    static QSet<quint64> runSet(const QString &text);

    // First and one-past-last positions of the run's entries in the table.
    std::pair<quint32, quint32> runRange(quint64 runId) const;
    // The verse sharing the most runs with the heard text, preferring the given books when
    // their best is nearly as good.
    std::optional<VerbatimMatch> bestVerse(const QString &heard, const QSet<QString> &books) const;
    // Share of the heard text's runs that some source holds more than 64 times.
    double commonRunShare(const QString &heard) const;
    // The longest stretches of the heard text, left to right and not overlapping, of at least
    // `minRuns` runs with at least `minUncommon` uncommon ones, that one verse of a source
    // holds all of and no other verse of that source does.
    QList<VerbatimChain> uniqueChains(const QString &heard, int minRuns, int minUncommon) const;

    QList<Verse> verses; // book, chapter and verse number only
    QStringList sources;
    QList<QList<quint16>> runCounts; // per source, per verse
    QList<std::optional<QStringList>> texts; // per source, per verse, when kept
    QList<quint64> runs;
};

// Builds a verbatim index one source at a time.
class VerbatimVerseIndexBuilder
{
public:
    VerbatimVerseIndexBuilder();

    void addVerses(const QString &label, const QList<Verse> &verses, bool keepText);
    // A sorted copy of the index built so far; more sources may follow.
    VerbatimVerseIndex finish() const;

private:
    std::shared_ptr<VerbatimVerseIndex> m_index;
    QHash<QString, quint32> m_verseNumbers; // "John|3|16"
};

} // namespace qiv
