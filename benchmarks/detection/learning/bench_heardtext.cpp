// What every final heard line costs on its way to matching: screening,
// cleaning, the sounds-like rewrite and the misheard-book rewrite; and
// rebuilding the rules over a large library.
#include "detection/learning/heardlinescreening.h"
#include "detection/learning/misheardbooks.h"
#include "detection/learning/soundslikerules.h"

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// 2,000 songs of 20 lines; every tenth song sings a sacred name.
QList<LibraryEntry> makeLibrary()
{
    // Static, so the four names are built once; the library itself is made afresh and returned by
    // value on each call.
    static const QStringList names{QStringLiteral("Yeshua"), QStringLiteral("Jireh"),
                                   QStringLiteral("Hosanna"), QStringLiteral("Elohim")};
    QList<LibraryEntry> library;
    for (int i = 0; i < 2000; ++i) {
        LibraryEntry entry;
        for (int s = 0; s < 5; ++s) {
            SongSection section;
            for (int l = 0; l < 4; ++l) {
                QString line = QStringLiteral("Line %1 of verse %2 sings praise to the King")
                                       .arg(l)
                                       .arg(s);
                // Songs 0, 10, 20 and so on get a name at the end of the first line of each of
                // their five sections. i / 10 steps through the names: song 0 gets Yeshua, song 30
                // Elohim, and song 40 starts again at Yeshua. The song number is not in the text,
                // so all other lines repeat from song to song.
                if (i % 10 == 0 && l == 0)
                    line += u' ' + names.at(i / 10 % names.size()) + QStringLiteral(" forever");
                section.lines.append(line);
            }
            entry.sections.append(section);
        }
        library.append(entry);
    }
    return library;
}

const QStringList &heardLines()
{
    // The list lives until the program ends, so callers may hold references to its lines across
    // iterations.
    static const QStringList lines{QStringLiteral("\u266A praise is you forever and ever [Music]"),
                                   QStringLiteral("we lift our hands to jehovah jira our provider"),
                                   QStringLiteral("who's anna forever in the highest (x2)"),
                                   QStringLiteral("turn with me to zorn three sixteen please"),
                                   QStringLiteral("thank you for watching")};
    return lines;
}

void BM_BuildRules(benchmark::State &state)
{
    // Collected before the loop, so the timing covers the rule building and the
    // sacredNameMishearings() call, not the library.
    const QStringList phrases = collectIndexedPhrases({}, makeLibrary());
    for (auto _ : state)
        benchmark::DoNotOptimize(buildSoundsLikeRules(phrases, sacredNameMishearings()));
    // Items are phrases, not rebuilds: the rate reads as phrases per second.
    state.SetItemsProcessed(state.iterations() * phrases.size());
}
BENCHMARK(BM_BuildRules)->Unit(benchmark::kMillisecond);

void BM_ScreenAndRewriteLine(benchmark::State &state)
{
    const SoundsLikeRules rules = buildSoundsLikeRules(collectIndexedPhrases({}, makeLibrary()),
                                                       sacredNameMishearings());
    qsizetype i = 0;
    for (auto _ : state) {
        // Cycles through the five lines: iteration 5 takes the first one again.
        const QString &line = heardLines().at(i++ % heardLines().size());
        // A line judged to be noise skips cleaning and rewriting but still counts as an item
        // below, so the time per line is an average over both paths.
        if (!isNoiseLine(line, 4.0, false))
            benchmark::DoNotOptimize(rules.apply(cleanHeardLine(line)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScreenAndRewriteLine)->Unit(benchmark::kMicrosecond);

void BM_RewriteMisheardBooks(benchmark::State &state)
{
    QHash<QString, QString> corrections;
    // The letter wraps after 26 entries, so the number keeps the keys distinct: hearda0 and
    // hearda26. With "zorn" the table holds 41 entries.
    for (int i = 0; i < 40; ++i)
        corrections.insert(QStringLiteral("heard%1").arg(QChar(u'a' + i % 26)) + QString::number(i),
                           QStringLiteral("John"));
    // The one key that occurs in the heard lines, in the fourth of them.
    corrections.insert(QStringLiteral("zorn"), QStringLiteral("John"));
    qsizetype i = 0;
    // Lines go in raw here, without screening or cleaning.
    for (auto _ : state)
        benchmark::DoNotOptimize(
                rewriteMisheardBooks(corrections, heardLines().at(i++ % heardLines().size())));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RewriteMisheardBooks)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
