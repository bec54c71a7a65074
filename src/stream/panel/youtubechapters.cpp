/*
 * Turns a raw list of marks into the chapter text for a YouTube description. Titles and times are
 * cleaned, the marks are sorted and repeated titles merged, then short chapters are removed one at
 * a time until none is left or a single one remains. The timestamps are formatted last from the
 * finished list.
 */
#include "stream/panel/youtubechapters.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qiv {

QList<ChapterMark> mergeRepeatedChapterTitles(const QList<ChapterMark> &marks)
{
    QList<ChapterMark> out;
    for (const ChapterMark &mark : marks) {
        if (out.isEmpty() || out.last().title != mark.title)
            out.append(mark);
    }
    return out;
}

QList<ChapterMark> youtubeChapters(const QList<ChapterMark> &marks, std::optional<double> duration)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QList<ChapterMark> chapters;
    for (const ChapterMark &mark : marks) {
        ChapterMark c;
        // Negative, infinite and NaN times become 0, which also keeps the comparison in the sort
        // valid.
        c.seconds = std::isfinite(mark.seconds) && mark.seconds > 0 ? mark.seconds : 0;
        c.title = mark.title.split(space, Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // 99 characters plus the ellipsis make exactly 100.
        if (c.title.size() > 100)
            c.title = c.title.left(99) + QChar(0x2026);
        if (!c.title.isEmpty())
            chapters.append(c);
    }
    // Marks with equal times keep their given order. Sorting comes before merging because only
    // neighbours are compared.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const ChapterMark &a, const ChapterMark &b) { return a.seconds < b.seconds; });
    chapters = mergeRepeatedChapterTitles(chapters);
    while (!chapters.isEmpty()) {
        qsizetype shortOne = -1;
        for (qsizetype i = 0; i < chapters.size() && shortOne < 0; ++i) {
            std::optional<double> length;
            if (i + 1 < chapters.size())
                length = chapters[i + 1].seconds - chapters[i].seconds;
            else if (duration)
                length = *duration - chapters[i].seconds;
            // The last chapter has no length while the run is still going, so it is kept. The
            // negated test also catches NaN.
            if (length && !(*length >= 10))
                shortOne = i;
        }
        if (shortOne < 0) {
            chapters.first().seconds = 0;
            break;
        }
        // A lone chapter stays even if the run lasted under 10 seconds.
        if (shortOne == 0 && chapters.size() == 1) {
            chapters.first().seconds = 0;
            break;
        }
        // From A at 0, B at 20 and A at 25, B goes because it lasts 5 seconds. The two A marks
        // then become neighbours and merge into one.
        chapters.removeAt(shortOne);
        chapters = mergeRepeatedChapterTitles(chapters);
    }
    return chapters;
}

QString youtubeChapterText(const QList<ChapterMark> &marks, std::optional<double> duration)
{
    const QList<ChapterMark> chapters = youtubeChapters(marks, duration);
    // One format is used for all lines, chosen from the last and therefore latest chapter or the
    // run's length.
    const bool withHours = (!chapters.isEmpty() && chapters.last().seconds >= 3600)
                           || (duration && *duration >= 3600);
    QStringList lines;
    for (const ChapterMark &c : chapters)
        lines.append(chapterTimestamp(c.seconds, withHours) + QLatin1Char(' ') + c.title);
    return lines.join(QLatin1Char('\n'));
}

QString chapterTimestamp(double seconds, bool withHours)
{
    const qint64 whole = std::isfinite(seconds) ? std::max<qint64>(0, qint64(std::floor(seconds)))
                                                : 0;
    const qint64 s = whole % 60;
    if (withHours) {
        return QStringLiteral("%1:%2:%3")
                .arg(whole / 3600)
                .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
                .arg(s, 2, 10, QLatin1Char('0'));
    }
    // Minutes wrap at 60 here, so 3725 seconds would read "02:05". Times of an hour or more need
    // withHours.
    return QStringLiteral("%1:%2")
            .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace qiv
