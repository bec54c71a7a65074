// Song tools over a large library and a long log.
// setlist::suggest over 5,000 songs of 30 lines: goal under 50 ms.
// SongUsageLog::csvReport over 20,000 uses: goal under 200 ms.
// SongUsageLog::record for a song already logged today (its later slides): no file access,
// goal under 10 µs.

#include "import/setlist.h"
#include "import/songusagelog.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// Times song suggestions, a CSV report and a repeated log call on generated data. Songs and uses
// come from plain arithmetic on an index, so each run sees the same input, and they are built
// before the timed loops. These words fill the titles and lines of the songs, and five of them
// (grace, mercy, light, shepherd, morning) also stand in the brief, which gives the suggestion
// real matches to rank.
const QStringList kWords{u"grace"_qs, u"mercy"_qs, u"river"_qs, u"light"_qs, u"mountain"_qs,
                         u"glory"_qs, u"shepherd"_qs, u"morning"_qs, u"faithful"_qs, u"holy"_qs,
                         u"praise"_qs, u"cross"_qs, u"heaven"_qs, u"spirit"_qs, u"king"_qs};

QList<setlist::SongText> library(int count)
{
    QList<setlist::SongText> songs;
    songs.reserve(count);
    for (int n = 0; n < count; ++n) {
        setlist::SongText song;
        song.id = QString::number(n);
        // Song 16 becomes "mercy river 16": 16 % 15 is 1 and 16 / 7 is 2. The number at the end
        // keeps titles distinct when the word pairs repeat.
        song.title = kWords.at(n % kWords.size()) + u' ' + kWords.at((n / 7) % kWords.size())
                + u' ' + QString::number(n);
        song.tags = {u"song"_qs};
        for (int s = 0; s < 6; ++s) {
            QStringList lines;
            for (int l = 0; l < 5; ++l)
                lines.append(u"we sing of %1 and %2 in the %3 line %4"_qs.arg(
                        kWords.at((n + s + l) % kWords.size()), kWords.at((n * 3 + l) % kWords.size()),
                        kWords.at((s * 5 + l) % kWords.size()), QString::number(l)));
            song.slideLines.append(lines);
        }
        songs.append(song);
    }
    return songs;
}

void BM_SuggestOverLibrary(benchmark::State &state)
{
    const QList<setlist::SongText> songs = library(5000);
    const QString brief = u"The Lord is my shepherd, his mercy and grace in the morning light"_qs;
    for (auto _ : state)
        benchmark::DoNotOptimize(setlist::suggest(brief, songs, 6, u"en"_qs));
}
BENCHMARK(BM_SuggestOverLibrary)->Unit(benchmark::kMillisecond);

void BM_CsvReport(benchmark::State &state)
{
    QList<SongUse> uses;
    uses.reserve(20000);
    const QDate start(2020, 1, 5);
    // Eight uses share a date and the next eight fall a week later. There are 900 different songs;
    // since 900 is a multiple of both 50 and 3, a title keeps the same writer and either has a
    // number in all its uses or in none. Song 1 gets 100001, song 3 gets none. The comma in the
    // title makes the report quote that field.
    for (int n = 0; n < 20000; ++n)
        uses.append({start.addDays((n / 8) * 7).toString(Qt::ISODate),
                     u"Song, number %1"_qs.arg(n % 900), u"Writer %1"_qs.arg(n % 50),
                     n % 3 ? QString::number(100000 + n % 900) : QString()});
    for (auto _ : state)
        benchmark::DoNotOptimize(SongUsageLog::csvReport(uses));
}
BENCHMARK(BM_CsvReport)->Unit(benchmark::kMillisecond);

void BM_RecordLaterSlide(benchmark::State &state)
{
    QTemporaryDir dir;
    SongUsageLog log(dir.path() + u"/song-usage.jsonl"_qs);
    const QDate today = QDate::currentDate();
    // This first call is left out of the timing, so the loop meets only the case of a song already
    // logged. The date is read once, so a run past midnight does not turn into a new day's entry.
    SongUsageLog::record(log, u"Amazing Grace"_qs, u"John Newton"_qs, u"22025"_qs, today);
    for (auto _ : state)
        SongUsageLog::record(log, u"Amazing Grace"_qs, u"John Newton"_qs, u"22025"_qs, today);
}
BENCHMARK(BM_RecordLaterSlide)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
