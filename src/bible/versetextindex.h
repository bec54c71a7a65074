#pragma once

#include "bible/verse.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace qiv {

class BibleService;

// One suggested verse.
struct VerseHit
{
    QString book; // canonical English name
    int chapter = 0;
    int verse = 0;
    QString text;
    double score = 0; // 0..1
    QString heardIn; // upper-case id of the translation it was recognised in, when not current
    QString shownIn; // upper-case id of the translation the text comes from, when standing in
    QString unavailableIn; // upper-case id of a translation whose text failed to load
};

// Lower-cased, accent-free words of two or more characters that are not stop words, and
// overlapping pairs of CJK ideographs, in the order they end.
QStringList verseTokens(const QString &text);
const QSet<QString> &verseStopWords();

// The tokenised text of every verse of one translation, ranking verses by how much of the
// rarer vocabulary of a heard line they contain. Built and searched on one thread.
struct VerseTextIndex
{
    // Replaces everything with the verses of the library's current translation.
    void build(BibleService &library);

    // At most maxHits verses sharing at least two scoring terms with the heard line, by score.
    // skipTerm, when set, names terms that weigh the line but score no verse; a non-empty
    // books set keeps only verses of those books.
    QList<VerseHit> search(const QString &heard, int maxHits, double minScore,
                           const std::function<bool(const QString &)> &skipTerm,
                           const QSet<QString> &books) const;

    QList<Verse> verses;
    QHash<QString, QList<quint32>> terms;
    QString translation;
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::VerseHit)
