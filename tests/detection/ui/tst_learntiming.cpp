/*
 * Drives LearnTimingDialog through its buttons, keys, canvas and public calls, and checks the
 * clips, label texts and stored timings that come out. Each test appends a cue with a few slides
 * to the engine's running order and opens the dialog on that cue's id. Timings travel between
 * dialogs through saveLearnedTimings and loadLearnedTimings, keyed by the cue's song key, so a
 * test that wants preloaded clips has to save them before it builds the dialog. The canvas tests
 * feed raw mouse events and turn pixels into seconds with the starting zoom.
 */
#include "detection/ui/learntimingdialog.h"

#include "detection/lyrics/learnedtimings.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace qiv;

namespace {

// Returns the id that the running order hands back, which the dialog needs to find the cue. Every
// slide text ends in a literal "<i>", so the dialog works with text that looks like markup.
QString cueWithSlides(RevozoruvEngine *engine, const QString &title, int slides)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::custom;
    for (int i = 0; i < slides; ++i)
        cue.slides.append(Slide::fromLines({QStringLiteral("Line %1 <i>").arg(i + 1)}, {}));
    return engine->runningOrder().append(cue);
}

// Goes through clipsByStart, so index 0 is the earliest clip whatever order the clips were made
// in.
QList<double> starts(const LearnTimingDialog &dialog)
{
    QList<double> out;
    for (const TimingClip &clip : dialog.clipsByStart())
        out.append(clip.start);
    return out;
}

// Leaves the left button down; the caller sends the moves and then the release. The height stays
// at 100 because just the horizontal position matters here.
void press(QWidget *canvas, int x)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(x, 100));
}

// A move changes no button, hence NoButton, but the left one is passed as held so that the canvas
// sees a drag. sendEvent delivers at once, so the clips can be checked right after the call.
void move(QWidget *canvas, int x)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(x, 100), canvas->mapToGlobal(QPointF(x, 100)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

// Starts such as 1.9 have no exact binary form and come out of arithmetic, so they are compared
// with a tolerance far below any step the tests use.
bool fuzzy(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

class TestLearnTiming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::useEnglishPlurals(); }
    // Runs before each test function and each data row, so cues and undo steps from one test don't
    // reach the next. The dialogs are locals of the tests and are gone before cleanup drops the
    // engine they point to.
    void init() { m_fixture = std::make_unique<test::EngineFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void clock_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0:00";
        // Rounding has to come before the split into minutes and seconds: 59.5 becomes 60 and then
        // 1:00, where the other order would give 0:60.
        QTest::newRow("half up") << 59.5 << "1:00";
        QTest::newRow("below half") << 61.49 << "1:01";
        // 1805 s is 30 × 60 + 5; seconds are padded to two digits, minutes are not.
        QTest::newRow("long") << 1805.0 << "30:05";
    }
    void clock()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(timelineClock(seconds), text);
    }

    // Without a recogniser marks land a second apart; every slide marked disables the mark
    // button and Space; the amber status says how to get a playhead.
    void marksWithoutRecogniser()
    {
        const QString id = cueWithSlides(m_fixture->engine(), QStringLiteral("Song"), 3);
        LearnTimingDialog dialog(m_fixture->engine(), nullptr, id);
        auto *mark = dialog.findChild<QPushButton *>(QStringLiteral("timingMark"));
        auto *save = dialog.findChild<QPushButton *>(QStringLiteral("timingSave"));
        QCOMPARE(mark->text(), QStringLiteral("Mark Slide 1"));
        QVERIFY(!save->isEnabled());
        // Called directly, so the status text is there without waiting for playback.
        dialog.updatePlayhead();
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("timingStatus"))->text(),
                 QStringLiteral("start detection (acoustic ID on) and play the recording"));
        // The first mark. One clip is not enough to save; the button wakes with the second.
        QTest::keyClick(&dialog, Qt::Key_Space);
        QVERIFY(!save->isEnabled());
        QTest::mouseClick(mark, Qt::LeftButton);
        QVERIFY(save->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Space);
        QCOMPARE(mark->text(), QStringLiteral("All placed"));
        QVERIFY(!mark->isEnabled());
        // A fourth press with three slides must add nothing, which the size check below confirms.
        QTest::keyClick(&dialog, Qt::Key_Space);
        const QList<double> marked = starts(dialog);
        QCOMPARE(marked.size(), 3);
        QVERIFY(fuzzy(marked[0], 0.9) && fuzzy(marked[1], 1.9) && fuzzy(marked[2], 2.9));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("timingCount"))->text(),
                 QStringLiteral("3 / 3 slides"));

        // The selected (last) clip deleted frees its slide for the next mark.
        QTest::keyClick(&dialog, Qt::Key_Delete);
        QCOMPARE(dialog.clips().size(), 2);
        QCOMPARE(mark->text(), QStringLiteral("Mark Slide 3"));
    }

    // 101 changes keep 100 undo steps; a change after an undo empties the redo stack.
    void undoLimitAndRedo()
    {
        // 120 slides leave spare ones after the 101 marks, so the later mark still has a slide to
        // place.
        const QString id = cueWithSlides(m_fixture->engine(), QStringLiteral("Long"), 120);
        LearnTimingDialog dialog(m_fixture->engine(), nullptr, id);
        // One undo step per mark: the 101st pushes out the oldest, so undoing 100 times leaves 101
        // - 100 = 1 clip.
        for (int i = 0; i < 101; ++i)
            dialog.markNextSlide();
        QCOMPARE(dialog.undoDepth(), 100);
        for (int i = 0; i < 100; ++i)
            dialog.undo();
        QCOMPARE(dialog.clips().size(), 1); // the first change can no longer be undone
        QCOMPARE(dialog.redoDepth(), 100);
        dialog.redo();
        QCOMPARE(dialog.clips().size(), 2);
        // Two clips become three, and the 99 steps still waiting for redo are dropped.
        dialog.markNextSlide();
        QCOMPARE(dialog.redoDepth(), 0);
        // Key sequences reach shortcuts in the active window, so the dialog must be shown and
        // active first. Undo then goes from 3 clips to 2, and redo back to 3.
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keySequence(&dialog, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(dialog.clips().size(), 2);
        QTest::keySequence(&dialog, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(dialog.clips().size(), 3);
    }

    // Drags move after more than 2 px, one undo step per drag, and stop 0.1 s short of the
    // neighbours; a press on a clip's right edge drags the next clip's start.
    void dragAndTrim()
    {
        const QString id = cueWithSlides(m_fixture->engine(), QStringLiteral("Drag"), 3);
        // Must precede the dialog, which reads the stored timings when it is built. The cue just
        // appended is the last one, so its key is the right one.
        saveLearnedTimings(learnedTimingSongKey(m_fixture->engine()->runningOrder().cues().last()),
                           {{10, 20, 30}, {0, 1, 2}});
        LearnTimingDialog dialog(m_fixture->engine(), nullptr, id);
        dialog.resize(920, 600);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *canvas = dialog.canvas();
        // Pixels per second at the starting zoom, so a time t lies at x = t × 12.
        const int z = 12;
        QCOMPARE(starts(dialog), (QList<double>{10, 20, 30}));

        press(canvas, 15 * z); // the first clip spans 120..240 px
        QCOMPARE(dialog.selectedClip(), dialog.clipsByStart().at(0).id);
        // Two pixels are still a click: the clip stays at 10 s and no undo step is made.
        move(canvas, 15 * z + 2);
        QCOMPARE(dialog.undoDepth(), 0);
        QCOMPARE(starts(dialog).at(0), 10.0);
        // Both moves belong to one drag and count from the press, not from each other: 36 px / 12
        // is 3 s, so the clip ends at 13 and not at 15.
        move(canvas, 15 * z + 24); // +2 s
        move(canvas, 15 * z + 36); // +3 s
        QCOMPARE(dialog.undoDepth(), 1);
        QVERIFY(fuzzy(starts(dialog).at(0), 13));
        // 1000 px would be about 83 s; the clip stops at 20 - 0.1 = 19.9.
        move(canvas, 15 * z + 1000);
        QVERIFY(fuzzy(starts(dialog).at(0), 19.9));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(15 * z + 1000, 100));

        // The right edge of the second clip (20..30 s, so 240..360 px): drags the third.
        press(canvas, 30 * z - 3);
        QCOMPARE(dialog.selectedClip(), dialog.clipsByStart().at(2).id);
        // 600 px to the left is 50 s, which would put the clip at -20; it stops 0.1 s after the
        // second clip's start, at 20.1.
        move(canvas, 30 * z - 3 - 600);
        QVERIFY(fuzzy(starts(dialog).at(2), 20.1));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(0, 100));
        QCOMPARE(dialog.undoDepth(), 2);

        press(canvas, 5); // before the first clip: nothing selected
        QCOMPARE(dialog.selectedClip(), qint64(-1));
    }

    void zoomSteps()
    {
        const QString id = cueWithSlides(m_fixture->engine(), QStringLiteral("Zoom"), 2);
        LearnTimingDialog dialog(m_fixture->engine(), nullptr, id);
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("timingZoom"));
        QStringList in;
        for (int i = 0; i < 6; ++i) {
            dialog.zoomIn();
            in.append(label->text());
        }
        // The numbers fit a factor of 1.4 per step with the fraction kept and cut off just for
        // display: 12, 16.8, 23.52, 32.9, 46.1, then held at 48.
        QCOMPARE(in, (QStringList{"16 px/s", "23 px/s", "32 px/s", "46 px/s", "48 px/s",
                                  "48 px/s"}));
        // The canvas grows with the zoom: at 48 px/s the expected minimum is 18760 px.
        QCOMPARE(dialog.canvas()->minimumWidth(), 390 * 48 + 40);
        LearnTimingDialog other(m_fixture->engine(), nullptr, id);
        auto *otherLabel = other.findChild<QLabel *>(QStringLiteral("timingZoom"));
        QStringList out;
        for (int i = 0; i < 4; ++i) {
            other.zoomOut();
            out.append(otherLabel->text());
        }
        // Dividing by 1.4 gives 8.57, 6.12 and 4.37; the next step would be 3.1 and is held at 4.
        QCOMPARE(out, (QStringList{"8 px/s", "6 px/s", "4 px/s", "4 px/s"}));
    }

    // Save writes the starts in time order with their slides; a new dialog loads them back.
    // Stored timings with fewer slides than starts get 0, 1, 2, ….
    void saveAndLoad()
    {
        const QString id = cueWithSlides(m_fixture->engine(), QStringLiteral("Grâce (live)"), 2);
        const QString key = learnedTimingSongKey(m_fixture->engine()->runningOrder().cues().last());
        // The title is lowercased, loses its accent and its brackets, and gets the prefix "t:".
        QCOMPARE(key, QStringLiteral("t:grace live"));
        {
            // The block destroys this dialog before the timings are read back, so what loads later
            // comes from storage.
            LearnTimingDialog dialog(m_fixture->engine(), nullptr, id);
            dialog.markNextSlide();
            dialog.markNextSlide();
            dialog.save();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        const LearnedTimings stored = loadLearnedTimings(key);
        QCOMPARE(stored.slides, (QList<int>{0, 1}));
        QVERIFY(fuzzy(stored.starts.at(0), 0.9) && fuzzy(stored.starts.at(1), 1.9));
        LearnTimingDialog again(m_fixture->engine(), nullptr, id);
        QCOMPARE(again.clips().size(), 2);
        QCOMPARE(again.findChild<QPushButton *>(QStringLiteral("timingMark"))->text(),
                 QStringLiteral("All placed"));

        // One slide for three starts, so slides are given by position: 5 s gets 0, 1 s gets 1, 9 s
        // gets 2. Saving sorts by start (1, 5, 9), which turns the slides into 1, 0, 2.
        saveLearnedTimings(key, {{5, 1, 9}, {1}});
        LearnTimingDialog mismatched(m_fixture->engine(), nullptr, id);
        QCOMPARE(mismatched.clips().size(), 3);
        QCOMPARE(mismatched.clips().at(2).slide, 2); // beyond the cue's slides, kept
        mismatched.save();
        QCOMPARE(loadLearnedTimings(key).slides, (QList<int>{1, 0, 2}));

        Cue punctuation;
        // A title of punctuation alone leaves nothing to build a key from, so the cue's id is used
        // without a prefix.
        punctuation.title = QStringLiteral("?!");
        QCOMPARE(learnedTimingSongKey(punctuation), punctuation.id);
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
};

QTEST_MAIN(TestLearnTiming)
#include "tst_learntiming.moc"
