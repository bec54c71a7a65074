// What verse detection costs the GUI thread: the verse indexes of the detection translation
// built at start (and nothing on a second start), the word-for-word offer of a heard line with
// three translations indexed, and one heard line through the whole route over a 30-cue plan
// and a 5,000-song library. The full KJV, WEB and RV1909 from the test fixture.
// Aims: start under 300 ms, the offer under 2 ms, the route under 10 ms.

#include "bible/bibleservice.h"
#include "detection/controller/detectioncontroller.h"
#include "engine/revozoruvengine.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/generatedlibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

using namespace qiv;

namespace {

const QString kWebJohn316 = QStringLiteral(
        "For God so loved the world that he gave his only born Son that whoever believes in him "
        "should not perish");
const QString kSermonLine = QStringLiteral(
        "and so this morning I want us to think about grace because the Lord meets us where we "
        "are");

struct Show
{
    Show()
        : dir(QStringLiteral("/dev/shm/qiv-bench-XXXXXX"))
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("none"));
        engine = std::make_unique<RevozoruvEngine>(dir.path() + QStringLiteral("/qiv.db"), nullptr);
        engine->songLibrary().setBatchOpen(true);
        for (const LibraryEntry &song : test::generatedSongs(5000))
            engine->songLibrary().add(song);
        engine->songLibrary().setBatchOpen(false);
        engine->songLibrary().setChangePending(false);
        for (int i = 0; i < 30; ++i)
            engine->runningOrder().append(test::textCue(QStringLiteral("Cue %1").arg(i), 12,
                                                        i % 3 ? CueKind::song : CueKind::custom));
        engine->live().goLive(1, 0);
        controller = std::make_unique<DetectionController>(engine.get());
        clock.setWallNow(QDateTime::currentDateTimeUtc());
        controller->setClock(clock);
    }

    // Builds the indexes (first start) and waits for the other versions' worker.
    void indexAll()
    {
        if (indexed)
            return;
        // The detection library itself (catalogue and current translation) is loaded first:
        // the figure is the index builds'.
        controller->followBibleTranslation();
        controller->bible().ensureLoaded(controller->bible().currentTranslation);
        QElapsedTimer timer;
        timer.start();
        controller->buildVerseIndexes();
        firstMs = timer.nsecsElapsed() / 1e6;
        while (controller->otherVersionsIndex().runs.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        timer.restart();
        controller->buildVerseIndexes();
        secondMs = timer.nsecsElapsed() / 1e6;
        indexed = true;
    }

    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    test::FakeClock clock; // outlives the controller
    std::unique_ptr<DetectionController> controller;
    bool indexed = false;
    double firstMs = 0;
    double secondMs = 0;
};

Show &show()
{
    static Show s;
    return s;
}

// The GUI thread's share of the index builds at start, and of a second start.
void BM_StartVerseIndexes(benchmark::State &state)
{
    Show &s = show();
    for (auto _ : state)
        s.indexAll();
    state.counters["first_ms"] = s.firstMs;
    state.counters["second_ms"] = s.secondMs;
    state.counters["other_runs"] = double(s.controller->otherVersionsIndex().runs.size());
}
BENCHMARK(BM_StartVerseIndexes)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 20-word line: WEB's wording of John 3:16 (offered from the other versions), or a sermon
// line that matches nothing.
void BM_OfferVerseSuggestions(benchmark::State &state)
{
    Show &s = show();
    s.indexAll();
    const QString line = state.range(0) == 0 ? kWebJohn316 : kSermonLine;
    DetectionController::VerseOffer result = DetectionController::VerseOffer::none;
    for (auto _ : state)
        result = s.controller->offerVerseSuggestions(line);
    state.counters["result"] = int(result);
}
BENCHMARK(BM_OfferVerseSuggestions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One heard line through ingestFrom with every join, lines a few seconds apart: verses read
// aloud in WEB's wording, or sermon lines of 20 words, each unlike the one before.
void BM_WholeRoute(benchmark::State &state)
{
    Show &s = show();
    s.indexAll();
    s.controller->setFollowMode(follow::hold);
    const QStringList verses{
            kWebJohn316,
            QString::fromUtf8("For God didn’t send his Son into the world to judge the world, "
                              "but that the world should be saved through him."),
            QStringLiteral("We know that all things work together for good for those who love "
                           "God, for those who are called according to his purpose.")};
    const QStringList words = kSermonLine.split(QLatin1Char(' '));
    std::mt19937 random(5);
    int n = 0;
    for (auto _ : state) {
        QString line;
        if (state.range(0) == 0) {
            line = verses.at(n++ % verses.size());
        } else {
            QStringList picked;
            for (int i = 0; i < 20; ++i)
                picked.append(words.at(int(random() % words.size())));
            line = picked.join(QLatin1Char(' '));
        }
        s.clock.setWallNow(s.clock.wallNow().addSecs(4));
        s.controller->ingest(line);
    }
}
BENCHMARK(BM_WholeRoute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The scripture steps of the route alone, for the same lines: the heard reference (with the
// relative moves), the word-for-word offer, the keyword verse search and the verse steps.
void BM_ScriptureSteps(benchmark::State &state)
{
    Show &s = show();
    s.indexAll();
    const QStringList words = kSermonLine.split(QLatin1Char(' '));
    std::mt19937 random(5);
    for (auto _ : state) {
        QStringList picked;
        for (int i = 0; i < 20; ++i)
            picked.append(words.at(int(random() % words.size())));
        const QString line = picked.join(QLatin1Char(' '));
        s.clock.setWallNow(s.clock.wallNow().addSecs(4));
        if (state.range(0) == 0) {
            s.controller->hearScripture(line);
            s.controller->offerVerseSuggestions(line);
            s.controller->spokenVerseNav(line);
        } else {
            s.controller->searchVerseText(line);
        }
    }
}
BENCHMARK(BM_ScriptureSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

bool install(const test::BibleFolders &folders, const QString &id)
{
    QString error;
    const QString path = test::convertedBiblePath(id, &error);
    if (path.isEmpty()) {
        std::fprintf(stderr, "bench_detection_controller_verses: no %s: %s\n", qPrintable(id),
                     qPrintable(error));
        return false;
    }
    return QFile::link(path, folders.dataBibles() + QLatin1Char('/') + id + QLatin1String(".json"));
}

} // namespace

int main(int argc, char **argv)
{
    test::prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    test::nameBibleTestApplication();
    if (!qEnvironmentVariableIsSet("QIV_TEST_SOURCE_DIR"))
        qputenv("QIV_TEST_SOURCE_DIR", QIV_SOURCE_DIR);
    test::BibleFolders folders;
    for (const char *id : {"kjv", "web", "rv1909"}) {
        if (!install(folders, QString::fromLatin1(id)))
            return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
