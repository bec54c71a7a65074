#pragma once

// Whether the words around a heard reference announce a reading ("turn with me to"),
// introduce a quotation ("it says") or only mention a passage in passing ("my favourite
// verse"), by fixed phrase lists in English, Spanish, French, Portuguese and German.

#include <QString>
#include <QStringList>

namespace qiv {

// Lower case, accents, apostrophes and other punctuation removed, white space simplified.
QString normalizeIntentText(const QString &text);

// 1.0 after an announce phrase, 0.6 after a quote phrase, 0.5 for a reading verb in the
// line itself, else 0.0; 0.6 less after a passing-mention phrase, never below 0.
// Phrases are looked for in the previous line and the line joined.
double readingIntentScore(const QString &line, const QString &previousLine);

// True when the line, with the line before it, holds a passing-mention phrase.
bool isPassingMention(const QString &line, const QString &previousLine);

// The phrase lists, in normal form.
const QStringList &announcePhrases();
const QStringList &quotePhrases();
const QStringList &passingMentionPhrases();

} // namespace qiv
