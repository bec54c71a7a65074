// The learn-timing timeline painted at the widest zoom with 60 clips over 30 minutes; a
// setlist suggestion over 5,000 library songs to the painted list; one keystroke in a 20 KB
// sermon outline to the stored notes.

#include "detection/lyrics/learnedtimings.h"
#include "detection/ui/learntimingdialog.h"
#include "detection/ui/preachingmanagerdialog.h"
#include "detection/ui/setlistsuggesterdialog.h"
#include "engine/revozoruvengine.h"
#include "resources/builtinfonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// The cue, its saved timings and the dialog must come in this order: the timings are stored under
// a key made from the cue, and the dialog is opened on the cue's id afterwards. Only the painting
// of the canvas is timed.
void BM_TimelinePaintZoom48With60Clips(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    Cue cue;
    cue.title = QStringLiteral("Bench Song");
    for (int i = 0; i < 60; ++i)
        cue.slides.append(Slide::fromLines({QStringLiteral("Line of slide %1 with words").arg(i)}, {}));
    const QString id = engine.runningOrder().append(cue);
    LearnedTimings timings;
    for (int i = 0; i < 60; ++i) {
        // Starts are in seconds, 30 apart: slide 0 at 0, slide 59 at 1770, which is 29.5 minutes.
        // Both lists grow together, so entry i of one belongs to entry i of the other.
        timings.starts.append(i * 30.0);
        timings.slides.append(i);
    }
    // The key is taken from the cue as the running order holds it, not from the local one that was
    // passed to append().
    saveLearnedTimings(learnedTimingSongKey(engine.runningOrder().cues().last()), timings);
    LearnTimingDialog dialog(&engine, nullptr, id);
    for (int i = 0; i < 5; ++i)
        dialog.zoomIn();
    TimelineCanvas *canvas = dialog.canvas();
    // The width is read after the zoom steps, so that the canvas is as wide as the zoomed timeline
    // asks for.
    canvas->resize(canvas->minimumWidth(), 186);
    // What the scroll area shows of it (a 920 px dialog leaves about 690 px), mid-recording.
    const QRect shown(canvas->width() / 2, 0, 690, 186);
    // As large as the visible part only: render() maps the top left corner of the region to the
    // given target point, here the origin, so the middle of the canvas lands in this small image.
    QImage target(shown.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas->render(&target, QPoint(), QRegion(shown));
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_TimelinePaintZoom48With60Clips)->Unit(benchmark::kMillisecond);

// The library is filled before the dialog is built, and the dialog is shown and settled before the
// loop. A pass is then one click on the button, the removal of replaced widgets and the repaint.
void BM_SuggestOver5000Songs(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    const QStringList words{"grace", "mercy", "holy", "praise", "lord", "love", "light",
                            "glory", "faith", "hope", "king", "cross", "river", "spirit"};
    for (int i = 0; i < 5000; ++i) {
        LibraryEntry song;
        // Two words from the list and the song's number: song 17 is "praise mercy 17", from
        // words[3] and words[1]. The word pairs repeat after 196 songs, and the number keeps the
        // titles distinct.
        song.title = QStringLiteral("%1 %2 %3").arg(words[i % 14], words[(i / 14) % 14]).arg(i);
        for (int s = 0; s < 4; ++s)
            song.sections.append(SongSection{{}, QStringLiteral("Verse %1").arg(s + 1),
                                             {QStringLiteral("We sing of %1 and %2").arg(words[(i + s) % 14], words[(i * 3 + s) % 14]),
                                              QStringLiteral("Your %1 is over all").arg(words[(i + 2 * s) % 14])},
                                             {}, {}});
        engine.songLibrary().add(song);
    }
    SetlistSuggesterDialog dialog(&engine, QString(), QString());
    dialog.resize(640, 540);
    dialog.show();
    QCoreApplication::processEvents();
    auto *brief = dialog.findChild<QPlainTextEdit *>();
    auto *suggest = dialog.findChild<QPushButton *>(QStringLiteral("setlistSuggest"));
    // Grace, mercy, holy and river are all in the word list above, so the brief shares words with
    // many titles and verses.
    brief->setPlainText(QStringLiteral("grace and mercy of the holy river"));
    for (auto _ : state) {
        // click() emits the button's signals before it returns, so slots connected directly have
        // finished by the next line.
        suggest->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog.repaint();
    }
}
BENCHMARK(BM_SuggestOver5000Songs)->Unit(benchmark::kMillisecond);

void BM_KeystrokeIn20KbOutline(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    QString outline;
    // The line is 60 characters long, so the loop stops after 334 of them, at 20,040 characters.
    // The size is tested before each append, so the text ends on a whole line.
    while (outline.size() < 20000)
        outline += QStringLiteral("I. Faith is the substance of things hoped for. Hebrews 11:1\n");
    engine.runningOrder().setSermonNotes(outline);
    PreachingManagerDialog dialog(&engine);
    auto *editor = dialog.findChild<QPlainTextEdit *>(QStringLiteral("preachingOutline"));
    // Typing goes to the end of the outline, so the whole text lies before the cursor.
    editor->moveCursor(QTextCursor::End);
    int n = 0;
    for (auto _ : state) {
        // The editor inserts the event's text, not its key code, so the passes type b, a, b and so
        // on although the key stays the same. The outline grows by one character a pass.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, (n++ % 2) ? QStringLiteral("a") : QStringLiteral("b"));
        // sendEvent() returns once the editor has handled the key. The loop processes no other
        // events, so work put off to a timer or the event queue is not part of the time.
        QApplication::sendEvent(editor, &press);
    }
    benchmark::DoNotOptimize(engine.runningOrder().presentation().sermonNotes.size());
}
BENCHMARK(BM_KeystrokeIn20KbOutline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    // Comes after QApplication, which Qt's font handling needs, and before any benchmark builds a
    // widget, so that all of them lay out text with the same fonts.
    registerBuiltInFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
