// Delete of 500 selected assets in a media library of 2,000: under 300 ms on the
// GUI thread from the confirmation to the rebuilt grid, with one save and one
// rebuild. The time the question stands on screen is left out.

#include "engine/revozoruvengine.h"
#include "media/mediatray.h"
#include "support/temphome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace qiv;

namespace {

// Each round tops the library up to 2,000, builds a tray, selects every fourth item, deletes the
// selection and checks that 1,500 remain. Only the part after the confirmation is timed.
void deleteFiveHundredOfTwoThousand(benchmark::State &state)
{
    qiv::test::TempHome home;
    QTemporaryDir files;
    const QString source = files.filePath(QStringLiteral("source.png"));
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(source);
    RevozoruvEngine engine;
    int rebuilds = 0;
    // Counts on across rounds so that file names never repeat. Round one makes p0 to p1999; 1,500
    // assets remain, so round two makes p2000 to p2499.
    int made = 0;
    for (auto _ : state) {
        engine.mediaModel().beginBatch();
        while (engine.mediaModel().assets().size() < 2000) {
            const QString path = files.filePath(QStringLiteral("p%1.png").arg(made++));
            ::link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData());
            MediaAsset asset;
            asset.name = QFileInfo(path).fileName();
            asset.url = path;
            engine.mediaModel().addRecord(asset);
        }
        engine.mediaModel().endBatch();
        auto tray = std::make_unique<MediaTray>(&engine);
        // Lets events posted while the tray was built run before its items are selected.
        QCoreApplication::processEvents();
        auto *grid = tray->findChild<QListWidget *>(QStringLiteral("MediaGrid"));
        // Picks items 0, 4, 8 up to 1996, which is 500. The grid must already hold all 2,000,
        // because item() returns null past the end and the result is used directly.
        for (int i = 0; i < 2000; i += 4)
            grid->item(i)->setSelected(true);
        // Cleared after the refill so that only signals from the deletion count. The counter
        // reported at the end is therefore that of the last round.
        rebuilds = 0;
        QMetaObject::Connection counting
                = QObject::connect(&engine.mediaModel(), &MediaLibraryModel::mediaChanged,
                                   [&rebuilds] { ++rebuilds; });
        // The confirmation is answered as soon as it shows; the clock starts there.
        QElapsedTimer clock;
        // Must be armed before deleteSelectedAssets(). A zero timer fires only once an event loop
        // runs, and here that is the loop of the confirmation box, which is then the active modal
        // widget.
        QTimer::singleShot(0, [&clock] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) == QMessageBox::DestructiveRole) {
                        // Started right before the click, so building and showing the box stay out
                        // of the measured time.
                        clock.start();
                        button->click();
                    }
        });
        tray->deleteSelectedAssets();
        // The clock stays invalid if no box with a destructive button was found; the round then
        // records 0.0 instead of reading a timer that never started.
        state.SetIterationTime(clock.isValid() ? double(clock.nsecsElapsed()) / 1e9 : 0.0);
        // The connection is made anew each round. Left in place, it would count every signal twice
        // in the second round and three times in the third.
        QObject::disconnect(counting);
        if (engine.mediaModel().assets().size() != 1500)
            state.SkipWithError("the assets were not deleted");
        tray.reset();
    }
    state.counters["rebuilds"] = rebuilds;
}
// Five rounds are fixed because each needs 500 new files and a refilled library outside the
// measured time.
BENCHMARK(deleteFiveHundredOfTwoThousand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // Both variables must be set before the application object exists, since Qt chooses the
    // platform plugin during its construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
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
