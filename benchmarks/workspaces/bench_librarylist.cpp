// One keystroke in the library search over 5,000 songs of about 30 lines
// each, until the list is painted. Goal: under 100 ms.

#include "editors/songsections.h"
#include "engine/revozoruvengine.h"
#include "support/temphome.h"
#include "workspaces/librarylist.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

QString lyrics(int song)
{
    static const QStringList words{"grace", "love",    "holy",   "light",    "river",
                                   "mercy", "king",    "praise", "glory",    "heart",
                                   "sing",  "morning", "peace",  "faithful", "shepherd",
                                   "cross", "hope",    "joy",    "name",     "rise"};
    QRandomGenerator random(quint32(song) + 1);
    QStringList blocks;
    for (int b = 0; b < 5; ++b) {
        QStringList lines;
        for (int l = 0; l < 6; ++l) {
            QStringList line;
            for (int w = 0; w < 6; ++w)
                line.append(words.at(int(random.bounded(quint32(words.size())))));
            lines.append(line.join(u' '));
        }
        blocks.append(lines.join(u'\n'));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

void keystrokeInSearch(benchmark::State &state)
{
    qiv::test::TempHome home;
    RevozoruvEngine engine;
    engine.setLibraryBatchOpen(true);
    for (int i = 0; i < 5000; ++i) {
        LibraryEntry song;
        song.title = QStringLiteral("Song %1").arg(i);
        song.sections = lyricsToSections(lyrics(i), nullptr);
        engine.addSong(song);
    }
    engine.setLibraryBatchOpen(false);
    LibraryList list(&engine);
    list.resize(320, 600);
    list.show();
    // Alternates between two queries that match lyric lines of many songs.
    const QString queries[] = {QStringLiteral("mercy ki"), QStringLiteral("mercy kin")};
    // The first letter, which replaces the whole list, is not what is measured.
    list.searchField()->setText(QStringLiteral("mercy k"));
    QCoreApplication::sendPostedEvents();
    int n = 0;
    for (auto _ : state) {
        list.searchField()->setText(queries[n++ % 2]);
        QCoreApplication::sendPostedEvents();
        list.repaint();
    }
    state.counters["rows"] = double(list.visibleLibraryIds().size());
}
BENCHMARK(keystrokeInSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Orrelby"));
    app.setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
