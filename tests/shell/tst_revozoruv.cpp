// The presenter window on a real engine: its texts, the next-slide rules, notes and timers.

#include "shell/revozoruvwindow.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "ui/usagemode.h"

#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace qiv;
using namespace qiv::test;

namespace {

// Looks a label up by its object name, which therefore has to stay the same in the window and in
// these tests. A name that no QLabel carries gives nullptr.
QLabel *label(QWidget &window, const char *name)
{
    return window.findChild<QLabel *>(QString::fromLatin1(name));
}

RevozoruvSlideView *view(QWidget &window, const char *name)
{
    return window.findChild<RevozoruvSlideView *>(QString::fromLatin1(name));
}

} // namespace

// Each test gets its own engine from init(). Time stands still unless a test moves m_now, passes
// it to the clock with setWallMs() and has the window read it with tick(). Windows built on the
// stack are destroyed at the end of their test, before cleanup() takes away the engine they were
// given.
class TestRevozoruv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formatsTime_data();
    void formatsTime();
    void nothingLive();
    void nextSlideRules();
    void notesAreEscapedWithTheirLineBreaks();
    void notesSizeIsClampedAndKept();
    void blackScreenNote_data();
    void blackScreenNote();
    void countdownPastItsDeadlineIsNegative();
    void timingLine();
    void oneWindow();

private:
    std::unique_ptr<EngineFixture> m_fixture;
    test::FakeClock m_clock;
    // Wall time in milliseconds. Adding to it changes nothing until setWallMs() hands the new
    // value to m_clock.
    qint64 m_now = 1'000'000;
};

void TestRevozoruv::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    m_now = 1'000'000;
    test::setWallMs(m_clock, m_now);
    m_fixture->engine()->setClock(m_clock);
    test::setWallMs(m_clock, m_now);
}

void TestRevozoruv::cleanup()
{
    m_fixture.reset();
}

// Fractions go down to the next lower whole second, below zero as well: 75.9 becomes 75, or 1:15,
// and -0.2 becomes -1, or -0:01. Hours appear from 3600 seconds on: 3725 is 1 hour, 2 minutes and
// 5 seconds, and -3600.5 goes to -3601, or -1:00:01.
void TestRevozoruv::formatsTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0:00";
    QTest::newRow("fraction down") << 75.9 << "1:15";
    QTest::newRow("small negative") << -0.2 << "-0:01";
    QTest::newRow("negative") << -5.0 << "-0:05";
    QTest::newRow("under an hour") << 3599.0 << "59:59";
    QTest::newRow("hours") << 3725.0 << "1:02:05";
    QTest::newRow("negative hours") << -3600.5 << "-1:00:01";
}

void TestRevozoruv::formatsTime()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatRevozoruvTime(seconds), text);
}

void TestRevozoruv::nothingLive()
{
    RevozoruvEngine *engine = m_fixture->engine();
    // The cue is there before the window is built and nothing is refreshed afterwards, so the
    // constructor itself has to fill in the texts.
    engine->runningOrder().findOrAppend(textCue(QStringLiteral("Welcome"), 2));
    RevozoruvWindow window(engine, nullptr);
    QCOMPARE(label(window, "RevozoruvTitle")->text(), QStringLiteral("Nothing on screen"));
    // The window isn't shown in this test, so isVisible() would be false for all its children.
    // isVisibleTo() tells whether the label would be seen if the window were.
    QVERIFY(!label(window, "RevozoruvPosition")->isVisibleTo(&window));
    QCOMPARE(view(window, "RevozoruvCurrent")->caption(), QStringLiteral("Nothing on screen"));
    QVERIFY(!view(window, "RevozoruvCurrent")->isLive());
    // NEXT is the first slide of the first cue.
    QVERIFY(!view(window, "RevozoruvNext")->picture().isNull());
    QCOMPARE(label(window, "RevozoruvNextCaption")->text(), QStringLiteral("Welcome"));
    QCOMPARE(label(window, "RevozoruvNotes")->text(), QStringLiteral("No notes for this slide."));
    QCOMPARE(label(window, "RevozoruvCountdown")->text(), QStringLiteral("No timer running"));
}

void TestRevozoruv::nextSlideRules()
{
    // The usage mode decides the wording, here "End of the event plan", and is written before the
    // window is built.
    QSettings().setValue(usageModeSettingKey(), QStringLiteral("events"));
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().findOrAppend(textCue(QStringLiteral("Opening"), 2));
    Cue empty = textCue(QStringLiteral("Empty"), 0);
    engine->runningOrder().findOrAppend(empty);
    engine->runningOrder().findOrAppend(textCue(QStringLiteral("Closing"), 1));
    RevozoruvWindow window(engine, nullptr);

    // No refresh() or tick() follows the goLive() calls in this test: the window has to follow a
    // change of the live slide by itself.
    engine->live().goLive(0, 0);
    QCOMPARE(label(window, "RevozoruvPosition")->text(), QStringLiteral("Slide 1 of 2"));
    QVERIFY(view(window, "RevozoruvCurrent")->isLive());
    // The next slide is the second one of the same cue, so the caption repeats the live cue's own
    // title.
    QCOMPARE(label(window, "RevozoruvNextCaption")->text(), QStringLiteral("Opening"));

    // The last slide of a cue followed by a cue without slides: no next slide.
    engine->live().goLive(0, 1);
    // The search for a next slide doesn't skip over the empty cue to "Closing", although that one
    // has a slide.
    QVERIFY(view(window, "RevozoruvNext")->picture().isNull());
    QCOMPARE(view(window, "RevozoruvNext")->caption(), QStringLiteral("End of the event plan"));
    QCOMPARE(label(window, "RevozoruvNextCaption")->text(), QString());

    // A live cue without slides: its title, an empty but shown position, a blank picture.
    engine->live().goLive(1, 0);
    QCOMPARE(label(window, "RevozoruvTitle")->text(), QStringLiteral("Empty"));
    QVERIFY(label(window, "RevozoruvPosition")->isVisibleTo(&window));
    QCOMPARE(label(window, "RevozoruvPosition")->text(), QString());
    QVERIFY(!view(window, "RevozoruvCurrent")->picture().isNull());
    QCOMPARE(label(window, "RevozoruvNextCaption")->text(), QStringLiteral("Closing"));

    engine->live().goLive(2, 0);
    QCOMPARE(view(window, "RevozoruvNext")->caption(), QStringLiteral("End of the event plan"));
}

void TestRevozoruv::notesAreEscapedWithTheirLineBreaks()
{
    RevozoruvEngine *engine = m_fixture->engine();
    Cue cue = textCue(QStringLiteral("Sermon"), 1);
    // Holds markup, an ampersand, a line break and spaces at both ends. In the expected text the
    // tags appear as escaped characters, the line break as <br>, and </div> follows "Second line"
    // directly, so the spaces at the end are gone.
    cue.slides[0].notes = QStringLiteral("  Grace & <b>peace</b>\nSecond line  ");
    engine->runningOrder().findOrAppend(cue);
    RevozoruvWindow window(engine, nullptr);
    engine->live().goLive(0, 0);
    QLabel *notes = label(window, "RevozoruvNotes");
    QCOMPARE(notes->textFormat(), Qt::RichText);
    QVERIFY(notes->text().contains(
            QStringLiteral("Grace &amp; &lt;b&gt;peace&lt;/b&gt;<br>Second line</div>")));
    QVERIFY(notes->styleSheet().contains(QStringLiteral("color:white;")));
}

void TestRevozoruv::notesSizeIsClampedAndKept()
{
    // Starts two steps below the upper limit: four clicks go 62, 64, 64, 64. From there 25 clicks
    // of two pixels reach the lower limit of 14, and the other five change nothing.
    QSettings().setValue(QStringLiteral("revozoruv/notesFontSize"), 60.0);
    RevozoruvEngine *engine = m_fixture->engine();
    {
        RevozoruvWindow window(engine, nullptr);
        auto *larger = window.findChild<QToolButton *>(QStringLiteral("RevozoruvLarger"));
        for (int i = 0; i < 4; ++i)
            larger->click();
        QCOMPARE(label(window, "RevozoruvNotes")->font().pixelSize(), 64);
        auto *smaller = window.findChild<QToolButton *>(QStringLiteral("RevozoruvSmaller"));
        for (int i = 0; i < 30; ++i)
            smaller->click();
        QCOMPARE(label(window, "RevozoruvNotes")->font().pixelSize(), 14);
        // One more click at the lower limit, then one up. The result has to be 16: if the size had
        // silently gone down to 12, the click up would give 14.
        smaller->click();
        larger->click();
    }
    QCOMPARE(QSettings().value(QStringLiteral("revozoruv/notesFontSize")).toDouble(), 16.0);
    // The second window starts from the stored size, after the first one has been destroyed.
    RevozoruvWindow reopened(engine, nullptr);
    QCOMPARE(label(reopened, "RevozoruvNotes")->font().pixelSize(), 16);
}

void TestRevozoruv::blackScreenNote_data()
{
    QTest::addColumn<int>("clearTarget");
    QTest::addColumn<bool>("shown");
    // The number is cast to ClearTarget in the test, so these rows depend on the order of that
    // enum's values.
    QTest::newRow("every screen") << 0 << true;
    QTest::newRow("audience") << 1 << true;
    QTest::newRow("stage alone") << 2 << false;
}

void TestRevozoruv::blackScreenNote()
{
    QFETCH(int, clearTarget);
    QFETCH(bool, shown);
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().findOrAppend(textCue(QStringLiteral("Song"), 2));
    RevozoruvWindow window(engine, nullptr);
    engine->live().goLive(0, 0);
    QVERIFY(!label(window, "RevozoruvBlackNote")->isVisibleTo(&window));
    // The target is chosen before blanking. The note is about the audience's picture, so it shows
    // when the target covers the audience and stays hidden when the stage alone is black.
    engine->live().setClearTarget(ClearTarget(clearTarget));
    engine->live().setBlank(true);
    window.refresh();
    QCOMPARE(label(window, "RevozoruvBlackNote")->isVisibleTo(&window), shown);
    // The speaker still sees the live slide.
    QVERIFY(!view(window, "RevozoruvCurrent")->picture().isNull());
}

void TestRevozoruv::countdownPastItsDeadlineIsNegative()
{
    RevozoruvEngine *engine = m_fixture->engine();
    // A countdown of one second at the clock's present time. Two seconds later it stands one
    // second past its deadline, which reads -0:01 instead of stopping at zero.
    engine->overlays().startCountdown(1, MessageRoute::stage, QStringLiteral("Doors"));
    RevozoruvWindow window(engine, nullptr);
    QCOMPARE(label(window, "RevozoruvCountdownCaption")->text(), QStringLiteral("DOORS"));
    QVERIFY(label(window, "RevozoruvCountdownCaption")->isVisibleTo(&window));
    m_now += 2000;
    test::setWallMs(m_clock, m_now);
    // Called by hand, so the test doesn't depend on a real timer firing.
    window.tick();
    QCOMPARE(label(window, "RevozoruvCountdown")->text(), QStringLiteral("-0:01"));
    QVERIFY(label(window, "RevozoruvCountdown")->styleSheet().contains(QStringLiteral("#c8102e")));
}

void TestRevozoruv::timingLine()
{
    RevozoruvEngine *engine = m_fixture->engine();
    Cue cue = textCue(QStringLiteral("Welcome"), 1);
    cue.plannedSeconds = 60;
    engine->runningOrder().findOrAppend(cue);
    RevozoruvWindow window(engine, nullptr);
    window.tick();
    // The cue has a planned length, but the service hasn't started and nothing is live, so there
    // is no timing to show.
    QVERIFY(!label(window, "RevozoruvTiming")->isVisibleTo(&window));
    engine->startService();
    engine->live().goLive(0, 0);
    // 20 of the 60 planned seconds have gone since the cue went live, which leaves 0:40.
    m_now += 20'000;
    test::setWallMs(m_clock, m_now);
    window.tick();
    QVERIFY(label(window, "RevozoruvTiming")->isVisibleTo(&window));
    QCOMPARE(label(window, "RevozoruvTiming")->text(), QStringLiteral("NEXT IN 0:40"));
    // Now 90 seconds in all, 30 more than planned, so the line changes from the time left to the
    // time over.
    m_now += 70'000;
    test::setWallMs(m_clock, m_now);
    window.tick();
    QCOMPARE(label(window, "RevozoruvTiming")->text(), QStringLiteral("OVER BY 0:30"));
    QVERIFY(label(window, "RevozoruvTiming")->styleSheet().contains(QStringLiteral("#c8102e")));
}

void TestRevozoruv::oneWindow()
{
    QWidget parent;
    RevozoruvWindow *first = RevozoruvWindow::showRevozoruv(m_fixture->engine(), &parent);
    // While the first window is open, a second call gives back the same one instead of building
    // another.
    QCOMPARE(RevozoruvWindow::showRevozoruv(m_fixture->engine(), &parent), first);
    first->move(123, 77);
    first->resize(1000, 600);
    // The QPointer turns null when the window is deleted, so this checks that close() destroys it
    // and doesn't just hide it. The deletion may come from the event loop, hence the QTRY.
    QPointer<RevozoruvWindow> guard(first);
    first->close();
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!QSettings().value(QStringLiteral("revozoruv/geometry")).toByteArray().isEmpty());
    // With the first window gone, this call has to build a new one, which takes its size from the
    // geometry stored on closing. Had the old one survived, the size would prove nothing.
    RevozoruvWindow *second = RevozoruvWindow::showRevozoruv(m_fixture->engine(), &parent);
    QCOMPARE(second->size(), QSize(1000, 600));
    second->close();
}

QTEST_MAIN(TestRevozoruv)
#include "tst_revozoruv.moc"
