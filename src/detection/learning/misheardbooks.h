#pragma once

// Misheard book names in heard lines: finding the word that stood where a
// book name belonged before a chapter and verse, and rewriting learned
// mishearings back to the book before references are parsed.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// What rewriting a line did: the new text and the heard words whose
// correction changed it, each once.
struct MishearingRewrite
{
    QString text;
    QStringList usedHeard;
};

// The word directly before the spoken `chapter` and `verse` numbers of the
// line, when it can be a misheard book name (letters only, more than two of
// them, no everyday word, no number, no known book word); else empty.
QString misheardBookWord(int chapter, int verse, const QString &line);

// The line with every heard word of `corrections` (heard word -> book) that
// stands at the start or after a lead-in word and before a number or
// "chapter" replaced by its book.
MishearingRewrite rewriteMisheardBooks(const QHash<QString, QString> &corrections,
                                       const QString &line);

// Everyday words never learned as a book ("the", "turn", "verse", ...).
const QSet<QString> &nonBookWords();
// Words that may stand before a book name ("to", "read", "book", ...).
const QSet<QString> &bookLeadInWords();
// Spoken book names and aliases in the normal form of heard words, with the
// name part after a leading book number; real book names are never learned.
bool isSpokenBookWord(const QString &word);

} // namespace qiv
