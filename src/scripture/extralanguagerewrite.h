#pragma once

// Rewrites a passage named in Yoruba, Igbo, Hausa or Swahili into English
// reference text ("John 3:16"), matching book names by sound-alike keys and
// number words by edit distance.

#include "scripture/spokenwordlists.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace qiv {

// The rewritten reference ("%1 %2:%3"), or an empty string. `text` is the
// caller's line as heard or typed.
QString rewriteExtraLanguage(const QString &text);
// The same for one prepared line and one language.
QString rewriteInLanguage(const QString &line, const ExtraLanguageWords &words);

// The canonical book named just before the chapter word at `position`.
QString findBookBefore(const QStringList &list, int position, const ExtraLanguageWords &words);
// A number at `position`: (value, position after it).
std::optional<std::pair<int, int>> readExtraNumberAt(const QStringList &list, int position,
                                                     const ExtraLanguageWords &words);
// The value of the language's number word nearest to `word`.
std::optional<int> matchNumberWord(const QString &word, const ExtraLanguageWords &words);
// Levenshtein distance over UTF-16 code units.
int editDistance(const QString &a, const QString &b);

// Yoruba pre-pass: sets chapter and verse words apart from the numbers run
// together with them ("orikẹta" becomes "ori keta").
QString separateMarkerWords(const QString &line, const QStringList &markers,
                            const ExtraLanguageWords &words);
// The sound-alike pattern of a marker ("ori" gives "[ou] ?[rl] ?[ei]").
QString soundAlikePattern(const QString &marker);
bool startsWithNumber(const QString &text, const ExtraLanguageWords &words);
// Japanese kana in Latin letters ("ヨハネ" gives "yohane").
QString romanizeKana(const QString &text);

} // namespace qiv
