/*
 * Keeps the words of the latest heard lines and writes the newest line as a search query,
 * repeating words that enough of the kept lines share. observe() adds a line and returns query(),
 * which reads the stored lines without changing them.
 */
#include "detection/controller/recentwords.h"

#include <QHash>
#include <QSet>

namespace qiv {

RecentWords RecentWords::make(int maxLines, int minLines, int repeat, int minLength)
{
    RecentWords r;
    r.maxLines = maxLines < 2 ? 1 : maxLines;
    r.minLines = minLines < 2 ? 1 : minLines;
    r.repeat = repeat < 2 ? 1 : repeat;
    r.minLength = minLength < 2 ? 1 : minLength;
    return r;
}

QStringList RecentWords::words(const QString &text) const
{
    const QString lower = text.toLower();
    QStringList out;
    QString run;
    auto flush = [&] {
        if (run.size() >= minLength)
            out.append(run);
        run.clear();
    };
    for (const QChar c : lower) {
        if (c.isLetter())
            run.append(c);
        else
            flush();
    }
    flush();
    return out;
}

QString RecentWords::observe(const QString &line)
{
    const QStringList w = words(line);
    // A line without usable words is not stored, so the query still comes from the line before it.
    if (!w.isEmpty()) {
        lines.append(w);
        while (lines.size() > maxLines)
            lines.removeFirst();
    }
    return query();
}

QString RecentWords::query() const
{
    if (lines.isEmpty())
        return {};
    QHash<QString, int> counts;
    for (const QStringList &line : lines) {
        // Distinct words, so a word sung twice in one line counts once for that line.
        const QSet<QString> distinct(line.cbegin(), line.cend());
        for (const QString &w : distinct)
            ++counts[w];
    }
    QStringList out;
    QSet<QString> written;
    // With the default sizes, "amazing grace" followed by "grace alone" gives "grace grace grace
    // alone".
    for (const QString &w : lines.last()) {
        if (counts.value(w) < minLines) {
            out.append(w);
        } else if (!written.contains(w)) {
            written.insert(w);
            for (int i = 0; i < repeat; ++i)
                out.append(w);
        }
    }
    return out.join(QLatin1Char(' '));
}

} // namespace qiv
