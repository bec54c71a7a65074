#pragma once

// The normal form in which heard text, typed text and every word list of the
// reference parser are compared, and the small text helpers the parser shares.

#include <QString>
#include <QStringList>

namespace qiv {

// Lower-cased, width-folded, accent-free text with ordinal book numbers,
// spoken colons, Arabic forms, run-together digits and Chinese numerals
// brought into one plain form. Total: any input gives a result.
QString normalizeSpokenReference(const QString &text);

// Runs of letters and digits; case and order kept, empty parts dropped.
QStringList splitReferenceWords(const QString &text);

// `text` without combining non-spacing marks; pure ASCII is returned as is.
QString stripNonSpacingMarks(const QString &text);

bool containsHan(const QString &text);
// Han, Hiragana or Katakana: scripts written without spaces between words, so that a book's
// name is found anywhere in the text.
bool containsUnspacedScript(const QString &text);
bool containsHangul(const QString &text);

// True when any of the phrases stands in the text (plain, case-sensitive substrings).
bool containsAnyPhrase(const QString &text, const QStringList &phrases);

// "3five" becomes "thirty five".
QString expandDigitUnitWords(const QString &text);

// Runs of Chinese numerals become decimal digits ("三十一" becomes "31").
QString convertChineseNumerals(const QString &text);

} // namespace qiv
