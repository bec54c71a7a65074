#pragma once

#include <QString>
#include <QStringList>

namespace qiv::test {

// The words of a line as the recogniser spells them: lower case, letters and apostrophes.
QStringList heardWordsOf(const QString &text);

// How many words of `said` come in order in `heard` (their longest common subsequence).
int wordsInOrder(const QStringList &said, const QStringList &heard);

// The word errors of `heard` against `said`: the fewest words changed, dropped or added that
// make one the other.
int wordErrors(const QStringList &said, const QStringList &heard);

} // namespace qiv::test
