#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qiv {

// Words of a text as a recogniser's language model spells them: lower case, letters and
// apostrophes only ("Lord's" stays whole, "Psalm 23:1" gives "psalm").
QStringList languageModelWords(const QString &text);

// An English number as spoken ("one hundred nineteen"), for 1 to 999.
QString spokenEnglishNumber(int value);

// Sentences a congregation hears when a verse is named: each book name on its own, with a
// chapter, and "chapter … verse …" phrases, from the canonical English books.
QStringList spokenReferenceSentences();

// Whether heard words stop where the speaker plainly goes on: after a joining word, "chapter",
// "verse", a book name, a number that a larger one may follow ("twenty", "hundred"), or a
// chapter number (after "chapter" or a book) that a verse may follow.
bool endsOpen(const QStringList &words);

// Writes a bigram language model in the ARPA text format from sentences (each one line, with
// sentence start and end marks), with absolutely discounted bigrams backing off to unigrams.
// Returns the ARPA text; empty when no sentence holds a word.
QByteArray writeArpaBigramModel(const QStringList &sentences, double discount = 0.5);

} // namespace qiv
