#pragma once

// Synthetic sermon lines for the scripture benchmarks: `count` lines of 20 to 40 words drawn
// from `words`, 5 % of them with one of `insertions` put in at a random place.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace qiv::bench {

inline QStringList sermonLines(int count, const QStringList &words,
                               const QStringList &insertions, quint32 seed)
{
    QRandomGenerator random(seed);
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int length = random.bounded(20, 41);
        QStringList line;
        for (int w = 0; w < length; ++w)
            line.append(words.at(random.bounded(words.size())));
        if (random.bounded(100) < 5) {
            const QString insertion = insertions.at(random.bounded(insertions.size()));
            line.insert(random.bounded(line.size() + 1), insertion);
        }
        out.append(line.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace qiv::bench
