#pragma once

// The words of a heard line as the book-name look-ups compare them, and the
// table from spoken book names to canonical books.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// The runs of letters and digits of normalizeSpokenReference(line), in order.
QStringList spokenWords(const QString &line);

// Normalised spoken book name (at least three units, no Han, Hangul or Arabic
// letters) -> the canonical books it may stand for. Built on first use.
const QHash<QString, QSet<QString>> &bookMentionLexicon();

// Fills an empty map with the lexicon; used by the first bookMentionLexicon().
void buildBookMentionLexicon(QHash<QString, QSet<QString>> &map);

} // namespace qiv
