// Spoken commands carried out on a real engine, the failure messages and the command toast.

#include "shell/operatorvoicecontroller.h"
#include "bible/bibleservice.h"
#include "support/biblefolders.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/smallbible.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace qiv;

// Each test builds its own controller and passes null for every service it does without. The
// factory hands back no transcriber, and commands go straight into onCommand(), so no speech has
// to be recorded or decoded. A slot whose name ends in _data supplies the rows for the slot named
// before the suffix.
class TestVoiceController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commands_data();
    void commands();
    void clearAudienceThenStage();
    void timers();
    void showReference_data();
    void showReference();
    void noTranscriberMessage();
    void toastWithoutEngine();
    void toastFollowsResize();
    void toastSwitchedOff();
};

namespace {

// Sends the text through the real recogniser, so a test covers both the recognition of the words
// and their effect. A line that isn't recognised comes back as a default VoiceCommand and doesn't
// fail the test here.
VoiceCommand heard(const QString &line)
{
    const std::optional<VoiceCommand> command = VoiceCommandEngine(0.5).recognise(line);
    return command.value_or(VoiceCommand{});
}

// Running order: 0 a song with sections, 1 a scripture cue of 3 slides, 2 "Bridge", 3 "Welcome".
void fillShow(RevozoruvEngine *engine)
{
    Cue song = test::textCue(QStringLiteral("Amazing Grace"), 4, CueKind::song);
    // One label for each of the song's 4 slides. The loop reads labels.at(i), which must stay
    // inside the list, so a song with more slides needs more labels too.
    const QStringList labels{QStringLiteral("Verse 1"), QStringLiteral("Chorus"),
                             QStringLiteral("Verse 2"), QStringLiteral("Bridge A")};
    for (int i = 0; i < song.slides.size(); ++i)
        song.slides[i].sectionLabel = labels.at(i);
    engine->runningOrder().append(song);
    engine->runningOrder().append(test::textCue(QStringLiteral("Reading"), 3, CueKind::scripture));
    engine->runningOrder().append(test::textCue(QStringLiteral("Bridge"), 1));
    engine->runningOrder().append(test::textCue(QStringLiteral("Welcome everyone"), 2));
}

} // namespace

// Each row gives the live position before the command, the spoken line and the position expected
// after it. Cue and slide numbers are zero-based indexes into the running order that fillShow()
// builds.
void TestVoiceController::commands_data()
{
    QTest::addColumn<int>("startCue");
    QTest::addColumn<int>("startSlide");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("slide");
    QTest::newRow("next slide") << 0 << 0 << QStringLiteral("next slide") << 0 << 1;
    QTest::newRow("back") << 0 << 2 << QStringLiteral("back") << 0 << 1;
    QTest::newRow("next verse in scripture") << 1 << 0 << QStringLiteral("next verse") << 1 << 1;
    // Slide 2 is the last of the 3 in cue 1. The verse command stops there and doesn't run on into
    // cue 2.
    QTest::newRow("next verse at the end") << 1 << 2 << QStringLiteral("next verse") << 1 << 2;
    // The same limit at the other end: from slide 0 the position stays put, and cue 0 isn't taken
    // live.
    QTest::newRow("previous verse at the start")
            << 1 << 0 << QStringLiteral("previous verse") << 1 << 0;
    // "next slide" from this same position moves to slide 1, but a song has no verses to step
    // through, so "next verse" leaves it at slide 0.
    QTest::newRow("next verse on a song") << 0 << 0 << QStringLiteral("next verse") << 0 << 0;
    QTest::newRow("section") << 0 << 0 << QStringLiteral("go to verse 2") << 0 << 2;
    // "bridge" fits both the section "Bridge A" of the live song and the title of cue 2. The
    // section wins: the result is slide 3 of cue 0, not cue 2.
    QTest::newRow("section by part of its label")
            << 0 << 0 << QStringLiteral("go to bridge") << 0 << 3;
    // No section of the live song matches, so the search moves on to the cue titles. One word of
    // "Welcome everyone" is enough here, and cue 3 opens at its first slide.
    QTest::newRow("go to a cue by its title")
            << 0 << 1 << QStringLiteral("go to the welcome") << 3 << 0;
    // Only "welcome" out of "the big welcome party" occurs in a title, which is too little for a
    // jump. The start at slide 1 would also reveal a wrong return to the top of cue 0.
    QTest::newRow("go to with too few words")
            << 0 << 1 << QStringLiteral("go to the big welcome party") << 0 << 1;
}

void TestVoiceController::commands()
{
    QFETCH(int, startCue);
    QFETCH(int, startSlide);
    QFETCH(QString, line);
    QFETCH(int, cue);
    QFETCH(int, slide);
    test::EngineFixture fixture;
    fillShow(fixture.engine());
    // The start position is set on the live model directly, so the spoken line is the only command
    // that goes through the controller.
    fixture->live().goLive(startCue, startSlide);
    OperatorVoiceController controller(fixture.engine(), nullptr, nullptr, nullptr,
                                       [] { return std::unique_ptr<Transcriber>(); });
    controller.onCommand(heard(line));
    QCOMPARE(fixture->live().cueIndex(), cue);
    QCOMPARE(fixture->live().slideIndex(), slide);
}

// A blank covers audience and stage together and can be lifted one output at a time. clearTarget()
// tells what is still covered: it goes from all to stage once the audience is cleared, and
// clearing the stage then ends the blank.
void TestVoiceController::clearAudienceThenStage()
{
    test::EngineFixture fixture;
    fillShow(fixture.engine());
    fixture->live().goLive(0, 0);
    OperatorVoiceController controller(fixture.engine(), nullptr, nullptr, nullptr,
                                       [] { return std::unique_ptr<Transcriber>(); });
    // Nothing blanked: nothing to clear.
    controller.onCommand(heard(QStringLiteral("clear stage")));
    QVERIFY(!fixture->live().blank());
    QCOMPARE(fixture->live().clearTarget(), ClearTarget::all);

    controller.onCommand(heard(QStringLiteral("blank")));
    QVERIFY(fixture->live().blank());
    // The spy is created after "blank", so it counts only what "clear the audience" emits. One
    // signal means that the change of target reaches listeners as a single step.
    QSignalSpy live(&fixture.engine()->live(), &LiveModel::liveChanged);
    controller.onCommand(heard(QStringLiteral("clear the audience")));
    QVERIFY(fixture->live().blank());
    QCOMPARE(fixture->live().clearTarget(), ClearTarget::stage); // only the stage stays blank
    QCOMPARE(live.size(), 1);
    // The audience is already clear, so saying it again must not lift what remains on the stage.
    controller.onCommand(heard(QStringLiteral("clear the audience")));
    QVERIFY(fixture->live().blank());
    controller.onCommand(heard(QStringLiteral("clear stage")));
    QVERIFY(!fixture->live().blank());

    // Go live lifts a blank and takes no cue live.
    controller.onCommand(heard(QStringLiteral("black")));
    controller.onCommand(heard(QStringLiteral("go live")));
    QVERIFY(!fixture->live().blank());
    QCOMPARE(fixture->live().cueIndex(), 0);
}

void TestVoiceController::timers()
{
    test::EngineFixture fixture;
    OperatorVoiceController controller(fixture.engine(), nullptr, nullptr, nullptr,
                                       [] { return std::unique_ptr<Transcriber>(); });
    // A length of zero starts no countdown.
    controller.onCommand(heard(QStringLiteral("start timer 0")));
    OverlayModel &overlays = fixture->overlays();
    QVERIFY(!overlays.countdown().running);
    controller.onCommand(heard(QStringLiteral("start timer 90 seconds")));
    QVERIFY(overlays.countdown().running);
    // The deadline is a point in real time, so the seconds left shrink while the test runs. A
    // timer of 90 seconds normally reads 89 or 90 here; the lower bound leaves room for a slow
    // machine.
    const qint64 left = QDateTime::currentDateTimeUtc().secsTo(overlays.countdown().deadline);
    QVERIFY2(left > 80 && left <= 90, qPrintable(QString::number(left)));
    controller.onCommand(heard(QStringLiteral("stop timer")));
    QVERIFY(!overlays.countdown().running);
}

// An empty "shown" means that no quick screen may appear. Otherwise it is the exact message: the
// reference, a line break and the verse text.
void TestVoiceController::showReference_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // The expected wording comes from the same test support that supplies the small Bible, so the
    // two can't drift apart.
    const QString john316 = test::smallBibleVerse(QStringLiteral("John"), 3, 16);
    QTest::newRow("verse") << QStringLiteral("show john 3 16")
                           << QStringLiteral("John 3:16\n") + john316;
    // The heading stays "John 3", without a verse number, although the text below it is that of
    // verse 1.
    QTest::newRow("chapter shows its first verse")
            << QStringLiteral("show john 3")
            << QStringLiteral("John 3\n") + test::smallBibleVerse(QStringLiteral("John"), 3, 1);
    // The request falls back to the current translation, so the result equals that of the first
    // row.
    QTest::newRow("translation not in the catalogue")
            << QStringLiteral("show john 3 16 in spanish") << QStringLiteral("John 3:16\n") + john316;
    QTest::newRow("missing verse") << QStringLiteral("show acts 8 37") << QString();
}

void TestVoiceController::showReference()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    test::EngineFixture fixture;
    test::BibleFolders folders;
    // The file has to be in place before BibleService is constructed: nothing calls the service
    // between its construction and the check that "small" is its current translation.
    test::writeSmallBible(folders.dataBibles(), QStringLiteral("small.json"));
    BibleService bible;
    QCOMPARE(bible.currentTranslation, QStringLiteral("small"));
    OperatorVoiceController controller(fixture.engine(), nullptr, &bible, nullptr,
                                       [] { return std::unique_ptr<Transcriber>(); });
    controller.onCommand(heard(line));
    // One comparison serves both kinds of row: the quick screen must be active exactly when a text
    // is expected. The message is read only in that case.
    QCOMPARE(fixture->overlays().quickScreenActive(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(fixture->overlays().quickScreenMessage(), shown);
}

void TestVoiceController::noTranscriberMessage()
{
    test::TempHome home;
    OperatorVoiceController controller(nullptr, nullptr, nullptr, nullptr,
                                       [] { return std::unique_ptr<Transcriber>(); });
    QSignalSpy messages(&controller, &OperatorVoiceController::message);
    QSignalSpy state(&controller, &OperatorVoiceController::stateChanged);
    // The factory yields null, so the start can't succeed. The checks follow without running the
    // event loop, so the message has to be emitted during start() itself.
    controller.mic()->start();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(),
             QStringLiteral("Voice commands need on-device Whisper, which this build doesn't "
                            "include."));
    QVERIFY(state.size() >= 1);
    QVERIFY(!controller.mic()->isRunning());
}

void TestVoiceController::toastWithoutEngine()
{
    test::TempHome home;
    QWidget window;
    window.resize(800, 500);
    window.show();
    test::FakeClock clock; // outlives the controller
    OperatorVoiceController controller(nullptr, nullptr, nullptr, &window,
                                       [] { return std::unique_ptr<Transcriber>(); });
    // Set before the first command, so that the time the toast stays up is measured on the fake
    // clock and the test needs no real waiting.
    controller.setClock(clock);
    VoiceCommand command = heard(QStringLiteral("next slide"));
    controller.onCommand(command);
    auto *toast = window.findChild<QWidget *>(QStringLiteral("VoiceCommandToast"));
    QVERIFY(toast);
    QVERIFY(toast->isVisible());
    QStringList texts;
    for (const QLabel *label : toast->findChildren<QLabel *>())
        texts.append(label->text());
    QVERIFY2(texts.contains(QStringLiteral("next slide")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("95%")));

    // Heard words are shown as they were said, never as markup.
    command.kind = VoiceCommand::GoTo;
    command.argument = QStringLiteral("<b>bold</b>");
    controller.onCommand(command);
    // A QLabel left on its default format would detect the tags and render them, so the format of
    // every label in the toast is checked.
    for (const QLabel *label : toast->findChildren<QLabel *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    // Each command shows the toast for 2.5 s again.
    clock.advance(2499);
    QVERIFY(toast->isVisible());
    clock.advance(1);
    QVERIFY(!toast->isVisible());
}

void TestVoiceController::toastFollowsResize()
{
    test::TempHome home;
    QWidget window;
    window.resize(800, 500);
    window.show();
    OperatorVoiceController controller(nullptr, nullptr, nullptr, &window,
                                       [] { return std::unique_ptr<Transcriber>(); });
    controller.onCommand(heard(QStringLiteral("blank")));
    auto *toast = window.findChild<QWidget *>(QStringLiteral("VoiceCommandToast"));
    QVERIFY(toast);
    window.resize(1200, 700);
    QTRY_COMPARE(window.width(), 1200);
    // Centred, with 28 pixels below it. A toast 300 wide and 40 high would sit at x = (1200 - 300)
    // / 2 = 450 and y = 700 - 40 - 28 = 632.
    QCOMPARE(toast->x(), (1200 - toast->width()) / 2);
    QCOMPARE(toast->y(), 700 - toast->height() - 28);
}

void TestVoiceController::toastSwitchedOff()
{
    test::EngineFixture fixture;
    fillShow(fixture.engine());
    fixture->live().goLive(0, 0);
    // Stored before the controller exists, so it holds from the first command on.
    QSettings().setValue(QStringLiteral("detection/voiceCommandToast"), false);
    QWidget window;
    window.resize(800, 500);
    OperatorVoiceController controller(fixture.engine(), nullptr, nullptr, &window,
                                       [] { return std::unique_ptr<Transcriber>(); });
    controller.onCommand(heard(QStringLiteral("next")));
    // The setting silences only the toast; the command itself still moves from slide 0 to slide 1.
    QCOMPARE(fixture->live().slideIndex(), 1);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("VoiceCommandToast")));
}

// This main creates a QApplication, which the tests with a QWidget need.
QTEST_MAIN(TestVoiceController)
#include "tst_voicecontroller.moc"
