#pragma once

// How heard and lyric words are compared: folded words, the words of a lyric
// line as written, and the stop words that never count as context.

#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// Typographic apostrophe made plain, accents removed, lower case.
QString foldWord(const QString &word);

// Words of a lyric line as written: runs of letters and apostrophes, case
// kept, apostrophes at either end dropped. Digits and punctuation separate.
QStringList splitLyricWords(const QString &text);

// The read-only stop-word set.
const QSet<QString> &stopWords();
bool isStopWord(const QString &word);

} // namespace qiv
