#include "support/heardwords.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace qiv::test {

QStringList heardWordsOf(const QString &text)
{
    QString folded = text.toLower();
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

} // namespace qiv::test
