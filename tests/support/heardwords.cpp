/*
 * Splits text into comparable words and scores two word lists by dynamic programming. Both scores
 * keep two rows, one row per word of `said`; after the last swap the result is the final cell of
 * `previous`.
 */
#include "support/heardwords.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace qiv::test {

QStringList heardWordsOf(const QString &text)
{
    QString folded = text.toLower();
    // Other characters become spaces and so split words: "well-known" gives "well" and "known",
    // and digits vanish.
    folded.replace(QRegularExpression(QStringLiteral("[^a-z' ]")), QStringLiteral(" "));
    return folded.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

int wordsInOrder(const QStringList &said, const QStringList &heard)
{
    std::vector<int> previous(size_t(heard.size() + 1), 0), row(previous.size(), 0);
    for (const QString &word : said) {
        for (qsizetype j = 1; j <= heard.size(); ++j)
            row[size_t(j)] = word == heard.at(j - 1)
                                     ? previous[size_t(j - 1)] + 1
                                     : std::max(previous[size_t(j)], row[size_t(j - 1)]);
        std::swap(previous, row);
    }
    return previous.back();
}

int wordErrors(const QStringList &said, const QStringList &heard)
{
    std::vector<int> previous(size_t(heard.size() + 1)), row(previous.size());
    // With nothing said, each heard word is one addition. Said "a b c" and heard "a x c d" end at
    // 2: one changed, one added.
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= said.size(); ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= heard.size(); ++j)
            row[size_t(j)] = std::min({previous[size_t(j)] + 1, row[size_t(j - 1)] + 1,
                                       previous[size_t(j - 1)]
                                               + (said.at(i - 1) == heard.at(j - 1) ? 0 : 1)});
        std::swap(previous, row);
    }
    return previous.back();
}

} // namespace qiv::test
