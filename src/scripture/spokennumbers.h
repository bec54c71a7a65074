#pragma once

// Spoken and written numbers of the languages detection listens in: digits,
// number words, ordinals and compounds, read from one word or from a list of
// normalised words.

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// A number read from a word list: its value (at least 1) and the index of the
// first word not consumed.
struct NumberAt
{
    int value = 0;
    int next = 0;
};

// A whole word that is a base-10 integer with an optional sign, within the
// 32-bit range.
std::optional<int> parseDecimalInteger(const QString &word);

// The value of one normalised word, or nothing.
std::optional<int> parseSpokenNumber(const QString &word);
// The number spelled over the words from `start` on ("one hundred and five",
// "quatre vingt dix sept", "kumi na mbili"), or nothing.
std::optional<NumberAt> readSpokenNumberAt(const QStringList &words, int start);

// Whether `readSpokenNumberAt` may read on past `word`: a number word, a
// joining word ("and", "y", "na") or an article that can stand for one.
// Reading always stops at the first word for which this is false.
bool mayContinueNumber(const QString &word);

// Digits followed by "st", "nd", "rd" or "th" ("3rd").
std::optional<int> parseDigitOrdinal(const QString &word);
// "fifth" gives "five", "twentieth" "twenty"; the empty string otherwise.
QString ordinalToCardinalWord(const QString &word);
// "einundzwanzig" gives 21.
std::optional<int> parseGermanCompoundNumber(const QString &word);

// Normalised number word to value, built-in words first, then the
// spoken-words file's.
const QHash<QString, int> &numberWordTable();
// For 1, 2 and 3, the words that may stand for that number before a numbered
// book's name, as written (not normalised).
const QMap<int, QStringList> &numberedBookOrdinalWords();

} // namespace qiv
