// The main window's listening: the back end's one-time cloud default, the cloud and Turbo
// fallbacks, the listening, matcher and operator-microphone pills and the microphone banner.

#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionstatus.h"
#include "engine/revozoruvengine.h"
#include "shell/detectionmicbanner.h"
#include "shell/listenpills.h"
#include "shell/shellwindow.h"
#include "speech/transcriber.h"
#include "support/fakeclock.h"
#include "support/temphome.h"
#include "ui/toasthost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace qiv;

namespace {

// Checks the main window's listening in two ways. The wording and colours of the pills and the
// banner come from functions that take plain values, so tables of input and expected output cover
// them. The rest builds a real ShellWindow in a temporary home, emits the signals of the
// controller or its transcriber by hand in place of real audio or a real network, and reads the
// widgets and settings afterwards. Settings that the window should find at its start are written
// before it is built, while the demo back end is mostly chosen in the running window. Fake clocks
// stand in for the waits that depend on time.
QLabel *labelWithText(QWidget *pill, const QString &text)
{
    // The search goes through all levels below the widget and wants the exact text, so a test can
    // pass the pill or the whole window. A null result is used too, to show that a text has gone.
    for (QLabel *label : pill->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Puts a file where an installed model would be. "ggml-base.en.bin" loses just its last suffix,
// giving "ggml-base.en", then becomes "whisper-base.en", so the file is
// Extras/whisper-base.en/ggml-base.en.bin. The plain base name would stop at the first dot and
// lose the ".en".
void putModel(const QString &fileName)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QString folder = QFileInfo(fileName).completeBaseName();
    folder.replace(QLatin1String("ggml-"), QLatin1String("whisper-"));
    const QString dir = data + QLatin1String("/Extras/") + folder;
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + fileName);
    // On failure the macro marks the test as failed but returns from this helper alone, so the
    // caller runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a real model");
}

} // namespace

class TestListening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Set once, before the first QSettings or data folder is used, because both derive their
        // paths from these names.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        // The new home comes first, so that the settings written below belong to it. The
        // environment variable is different: it is set for the whole process and stays set between
        // tests.
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    // Runs after the test function has returned, so its windows and settings objects are gone
    // before the home is removed.
    void cleanup() { m_home.reset(); }

    // An invalid QVariant means that the key is absent, which is not the same as a stored empty
    // string. Both read back as "". The expected "changed" is false in each row, including the one
    // where the step was already done.
    void backendDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("alreadyDone");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("after");
        QTest::newRow("unset") << QVariant() << false << false << "";
        QTest::newRow("empty") << QVariant(QString()) << false << false << "";
        QTest::newRow("on-device") << QVariant(u"whisperkit"_qs) << false << false << "whisperkit";
        QTest::newRow("demo kept") << QVariant(u"stub"_qs) << false << false << "stub";
        QTest::newRow("cloud chosen by the operator")
                << QVariant(u"deepgram"_qs) << false << false << "deepgram";
        QTest::newRow("operator's choice after the default")
                << QVariant(u"whisperkit"_qs) << true << false << "whisperkit";
    }

    // A first start never chooses the cloud back end: what the operator chose, or nothing,
    // stays, and the one-time step is marked done.
    void backendDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, alreadyDone);
        QSettings settings;
        // Removed so that the marker exists just in the rows that ask for it; the check further
        // down then shows that the call itself sets it.
        settings.remove(QStringLiteral("detection/cloudSpeechDefault30"));
        if (alreadyDone)
            settings.setValue(QStringLiteral("detection/cloudSpeechDefault30"), true);
        if (stored.isValid())
            settings.setValue(QStringLiteral("detection/backend"), stored);
        QTEST(ShellWindow::chooseDetectionBackend(settings), "changed");
        QTEST(settings.value(QStringLiteral("detection/backend")).toString(), "after");
        QVERIFY(settings.value(QStringLiteral("detection/cloudSpeechDefault30")).toBool());
        // A later start leaves whatever the operator chose since.
        settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"));
        // The second call finds the marker and has to leave the value written a line earlier
        // alone.
        QVERIFY(!ShellWindow::chooseDetectionBackend(settings));
        QCOMPARE(settings.value(QStringLiteral("detection/backend")).toString(), u"whisperkit"_qs);
    }

    // The first window of an installation listens on this computer, and only once asked:
    // nothing starts listening by itself while auto-start is off.
    void firstWindowStaysOnDeviceAndIdle()
    {
        // Without the marker and the back end the settings look like those of a first start.
        QSettings().remove(QStringLiteral("detection/cloudSpeechDefault30"));
        QSettings().remove(QStringLiteral("detection/backend"));
        test::FakeClock clock; // outlives the window
        ShellWindow window(clock);
        window.show();
        // Read after the window is up, so neither building nor showing it may write a back end.
        QVERIFY(QSettings().value(QStringLiteral("detection/backend")).toString().isEmpty());
        auto *detection = window.findChild<DetectionController *>();
        QVERIFY(detection->transcriber());
        // The class name carries its namespace. The test rules out the cloud transcriber and
        // leaves open which on-device one was picked.
        QVERIFY(QString::fromLatin1(detection->transcriber()->metaObject()->className())
                != u"qiv::DeepgramTranscriber"_qs);
        // Past the moment auto-start would start it and the jobs that wait for the first paint.
        clock.advance(2000);
        // 2000 ms is past the 1500 ms at which autoStartListens() sees a start, so auto-start
        // would have acted by now.
        QVERIFY(!detection->isListening());
        auto *start = window.findChild<QToolButton *>(QStringLiteral("StartBtn"));
        QVERIFY(start && !start->isChecked());
        QCOMPARE(start->text(), u"START"_qs);
        // Space, the operator's transport key, never reaches the START button.
        QCOMPARE(start->focusPolicy(), Qt::NoFocus);
        window.activateWindow();
        QTest::keyClick(&window, Qt::Key_Space);
        // Something that should not happen cannot be polled for, so the event loop gets a fixed
        // 100 ms of real time to deliver a late start.
        QTest::qWait(100);
        QVERIFY(!detection->isListening());
        QCOMPARE(start->text(), u"START"_qs);
    }

    // With auto-start on, listening begins shortly after the window opens.
    void autoStartListens()
    {
        // Both settings have to be in place before the window is built.
        QSettings().setValue(QStringLiteral("prefs/autoStartDetection"), true);
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("stub"));
        test::FakeClock clock; // outlives the window
        ShellWindow window(clock);
        window.show();
        auto *detection = window.findChild<DetectionController *>();
        QVERIFY(!detection->isListening());
        clock.advance(1499);
        // One millisecond short of the delay nothing may be listening, nor even be on its way to
        // start.
        QVERIFY(!detection->isListening() && !detection->isStartPending());
        clock.advance(1);
        // 1499 + 1 reaches the 1500 ms delay. The start then completes in real time and not on the
        // fake clock, so it is polled for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(detection->isListening(), 5000);
        auto *start = window.findChild<QToolButton *>(QStringLiteral("StartBtn"));
        QTRY_COMPARE(start->text(), u"STOP"_qs);
        detection->stop();
    }

    // Just the cloud row has something to fall back from, so it alone expects a toast. The
    // on-device row ends with the same transcriber as the cloud row but without a message, and the
    // demo keeps its sample phrases.
    void cloudFallback_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("transcriber");
        QTest::addColumn<int>("toasts");
        QTest::newRow("cloud") << "deepgram" << "qiv::PocketSphinxTranscriber" << 1;
        QTest::newRow("on-device already") << "whisperkit" << "qiv::PocketSphinxTranscriber" << 0;
        QTest::newRow("demo") << "stub" << "qiv::SamplePhrasesTranscriber" << 0;
    }

    // An unreachable cloud moves this run on-device and keeps the cloud for the next start.
    void cloudFallback()
    {
        QFETCH(QString, backend);
        QSettings().setValue(QStringLiteral("detection/backend"), backend);
        ShellWindow window;
        auto *detection = window.findChild<DetectionController *>();
        // Demo mode does not outlast a start: it is entered in the running window.
        if (backend == QLatin1String("stub"))
            detection->setBackend(backend);
        // Qt signals are public, so the test can emit the controller's own. The checks follow
        // without a wait, so the window has to finish its reaction within the emit.
        Q_EMIT detection->cloudUnreachable();
        QTEST(QString::fromLatin1(detection->transcriber()->metaObject()->className()),
              "transcriber");
        // The fallback changes the transcriber of this run, not the stored choice: "deepgram" is
        // still there for the next start.
        QCOMPARE(QSettings().value(QStringLiteral("detection/backend")).toString(), backend);
        QTEST(int(window.toasts()->messages().size()), "toasts");
    }

    // An empty "model" means that no switch is expected. The English-only base model will do for
    // "en" but not for "de". With Turbo alone there is nothing to switch to, and the operator's
    // own choice or a low-resource language keeps the model even with the base model installed.
    void turboFallback_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("operatorChose");
        QTest::addColumn<QString>("model");
        const QStringList all{u"ggml-large-v3-turbo.bin"_qs, u"ggml-base.bin"_qs};
        QTest::newRow("base installed") << all << "en" << false << "ggml-base.bin";
        QTest::newRow("English base only")
                << QStringList{u"ggml-large-v3-turbo.bin"_qs, u"ggml-base.en.bin"_qs} << "en"
                << false << "ggml-base.en.bin";
        QTest::newRow("English base, German") << QStringList{u"ggml-base.en.bin"_qs} << "de"
                                              << false << "";
        QTest::newRow("turbo only") << QStringList{u"ggml-large-v3-turbo.bin"_qs} << "en" << false
                                    << "";
        QTest::newRow("operator chose") << all << "en" << true << "";
        QTest::newRow("low-resource language") << all << "yo" << false << "";
    }

    // A Turbo model too slow for the computer gives way to the faster model when one is installed.
    void turboFallback()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, language);
        QFETCH(bool, operatorChose);
        QFETCH(QString, model);
        // The files have to exist before the window is built and the signal is sent, as a switch
        // is made just to an installed model.
        for (const QString &file : installed)
            putModel(file);
        QSettings settings;
        settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("none"));
        settings.setValue(QStringLiteral("detection/modelOperatorChose"), operatorChose);
        settings.setValue(QStringLiteral("detection/language"), language);
        ShellWindow window;
        // Taken after the window is built, so a path it may have stored while starting does not
        // count as a switch.
        const QString before = settings.value(QStringLiteral("detection/modelPath")).toString();
        auto *detection = window.findChild<DetectionController *>();
        Q_EMIT detection->modelTooSlow();
        QSettings after;
        // When no switch is due, the four traces of one must all be missing: a new path, the "too
        // slow" flag, the time of the last switch and the message in the status bar.
        if (model.isEmpty()) {
            QCOMPARE(after.value(QStringLiteral("detection/modelPath")).toString(), before);
            QVERIFY(!after.value(QStringLiteral("detection/turboTooSlow"), false).toBool());
            QVERIFY(!window.lastModelSwitch().isValid());
            QVERIFY(window.statusBar()->currentMessage().isEmpty());
            return;
        }
        // Just the file name is compared, because the folder lies in the temporary home and
        // differs from run to run.
        QCOMPARE(QFileInfo(after.value(QStringLiteral("detection/modelPath")).toString()).fileName(),
                 model);
        QVERIFY(after.value(QStringLiteral("detection/turboTooSlow")).toBool());
        QVERIFY(window.lastModelSwitch().isValid());
        QCOMPARE(window.statusBar()->currentMessage(),
                 u"This PC fell behind with Large v3 Turbo, so QIV switched to the faster model."_qs);
    }

    // "state" holds the number of a ListenState, so reordering that enum breaks these rows. Amber
    // marks the states where listening has trouble and red the failed model and the lost
    // microphone. The two loading rows differ in "recentSwitch" alone, which changes the tooltip
    // and nothing else.
    void listenLook_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("recentSwitch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("tipStart");
        const QColor green(0x22, 0xC5, 0x5E), amber(0xF5, 0x9E, 0x0B), red(0xEF, 0x44, 0x44);
        QTest::newRow("idle") << 0 << false << "IDLE" << QColor(255, 255, 255, 128)
                              << "waveform.slash" << "Toggle song/scripture detection";
        QTest::newRow("listening") << 1 << false << "LISTENING" << green << "waveform"
                                   << "Toggle song/scripture detection";
        QTest::newRow("demo") << 2 << false << "DEMO" << green << "waveform" << "Toggle";
        QTest::newRow("no words") << 3 << false << "NO WORDS" << amber << "waveform"
                                  << "Sound is reaching QIV";
        QTest::newRow("loading") << 4 << false << "LOADING MODEL" << amber << "waveform"
                                 << "QIV is loading its speech model";
        QTest::newRow("loading after a switch") << 4 << true << "LOADING MODEL" << amber
                                                << "waveform" << "This PC couldn't keep up";
        QTest::newRow("falling behind") << 5 << false << "FALLING BEHIND" << amber << "waveform"
                                        << "This PC can't keep up";
        QTest::newRow("model failed") << 6 << false << "MODEL FAILED" << red << "waveform"
                                      << "The speech model failed";
        QTest::newRow("mic lost") << 7 << false << "MIC LOST" << red << "mic.slash.fill"
                                  << "The detection microphone was lost";
        QTest::newRow("built-in mic") << 8 << false << "BUILT-IN MIC" << amber << "waveform"
                                      << "The input chosen for detection isn't connected";
    }

    void listenLook()
    {
        QFETCH(int, state);
        QFETCH(bool, recentSwitch);
        QFETCH(QString, tipStart);
        // The second argument is false for idle and true for the other states. Tooltips are
        // compared by their beginning, so the rest of the text may change without breaking the
        // table.
        const ListenPillLook look
                = listenPillLook(static_cast<ListenState>(state), state != 0, recentSwitch);
        QTEST(look.text, "text");
        QTEST(look.colour, "colour");
        QTEST(look.iconName, "icon");
        QVERIFY2(look.toolTip.startsWith(tipStart), qPrintable(look.toolTip));
    }

    // A silent input is said plainly and named; there is no device list beside the pill.
    void silentInputNamed()
    {
        const ListenPillLook named = listenPillLook(ListenState::silentInput, true, false,
                                                    QStringLiteral("Desk send (USB)"));
        QCOMPARE(named.text, QStringLiteral("NO SOUND"));
        QVERIFY2(named.toolTip.startsWith(QStringLiteral("Nothing is being heard")),
                 qPrintable(named.toolTip));
        QVERIFY(named.toolTip.contains(QStringLiteral("\"Desk send (USB)\"")));
        QVERIFY(!named.toolTip.contains(QStringLiteral("above")));
        // Without a name the tooltip falls back to the default input and does not show an empty
        // pair of quotes.
        const ListenPillLook unnamed = listenPillLook(ListenState::silentInput, true, false);
        QVERIFY(unnamed.toolTip.contains(QStringLiteral("default input")));
    }

    // The rows sit on both sides of each limit. No words after 15 s becomes state 3 at level 0.04
    // but not at 0.03, which counts as a quiet room. Three recent drops give state 5 and two do
    // not. The age stays in seconds up to 99 and then turns to whole minutes, so 100 s reads "1m".
    void listenStates_data()
    {
        QTest::addColumn<int>("secondsListening");
        QTest::addColumn<int>("secondsSinceWords"); // -1: none yet
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("drops");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("age");
        QTest::newRow("just started") << 2 << -1 << 0.5 << 0 << 1 << "";
        QTest::newRow("sound, no words for 15 s") << 15 << -1 << 0.04 << 0 << 3 << "";
        QTest::newRow("quiet after 15 s") << 15 << -1 << 0.03 << 0 << 1 << "";
        QTest::newRow("words 14 s ago") << 60 << 14 << 0.5 << 0 << 1 << "14s";
        QTest::newRow("words 99 s ago") << 200 << 99 << 0.01 << 0 << 1 << "99s";
        QTest::newRow("words 100 s ago") << 200 << 100 << 0.01 << 0 << 1 << "1m";
        QTest::newRow("three drops") << 30 << 1 << 0.5 << 3 << 5 << "1s";
        QTest::newRow("two drops") << 30 << 1 << 0.5 << 2 << 1 << "1s";
    }

    // The listening states from the health snapshot, and the age of the last words.
    void listenStates()
    {
        QFETCH(int, secondsListening);
        QFETCH(int, secondsSinceWords);
        QFETCH(double, level);
        QFETCH(int, drops);
        // One time is taken for all fields, so the differences are exact however slowly the test
        // runs.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        DetectionStatus status;
        status.active = true;
        status.level = level;
        status.recentDrops = drops;
        status.startedAt = now.addSecs(-secondsListening);
        // With -1 the time of the last words stays unset, which gives an empty age and counts as
        // no words yet.
        if (secondsSinceWords >= 0)
            status.lastWordsAt = now.addSecs(-secondsSinceWords);
        status.now = now;
        QTEST(int(status.state()), "state");
        QTEST(detectionStatusText(status.lastWordsAt, status.now), "age");
    }

    // A song is judged by its odds, c / (1 - c): 0.75 gives 3, above the 2.4 used below, 0.6 gives
    // 1.5 and 0.5 gives 1. At 1.0 the divisor would be zero, and the expected answer is still
    // "sure". A cue is measured against the minimum of 0.6: 0.48 is 0.8 of it and still a guess,
    // 0.47 is about 0.78 and unsure.
    void matcherLevels_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<bool>("song");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("word");
        QTest::newRow("song, odds 3") << 0.75 << true << 0 << "sure";
        QTest::newRow("song, odds 1.5") << 0.6 << true << 1 << "guessing";
        QTest::newRow("song, odds 1") << 0.5 << true << 2 << "unsure";
        QTest::newRow("song, certain") << 1.0 << true << 0 << "sure";
        QTest::newRow("cue at the minimum") << 0.6 << false << 0 << "sure";
        QTest::newRow("cue at 0.8 of it") << 0.48 << false << 1 << "guessing";
        QTest::newRow("cue below") << 0.47 << false << 2 << "unsure";
    }

    void matcherLevels()
    {
        QFETCH(double, confidence);
        QFETCH(bool, song);
        const MatchCertainty level = matchConfidenceLevel(confidence, song, 2.4, 0.6);
        QTEST(int(level), "level");
        const MatcherPillLook look = matcherPillLook(level, song, confidence, 2.4, 0.6);
        QTEST(look.word, "word");
        // The percentage is rounded, not cut off, so a product just under a whole number does not
        // lose a point.
        QCOMPARE(look.percent, int(std::round(confidence * 100)));
        QCOMPARE(look.iconName, song ? u"music.note"_qs : u"text.bubble"_qs);
        // The tooltip names the limit that applied: the odds for a song, the minimum as a
        // percentage for a cue.
        QVERIFY(look.toolTip.contains(song ? u"(2.4x)"_qs : u"(60%)"_qs));
    }

    // -1 stands for no failure. Failure 3 turns the pill to "NO MIC", while failure 1 looks like a
    // microphone that is simply off. The starting row has "active" set as well, so "starting" has
    // to win in the tooltip.
    void operatorMicLook_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("starting");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QString>("tip");
        const QColor brand(0xC8, 0x10, 0x2E);
        QTest::newRow("no microphone") << false << false << 3 << "NO MIC" << QColor(0xF5, 0x9E, 0x0B)
                                       << false << "No microphone could be opened";
        QTest::newRow("off") << false << false << 1 << "OP MIC" << QColor(255, 255, 255, 115)
                             << false << "Operator mic — voice commands. Click to start.";
        QTest::newRow("starting") << true << true << -1 << "OP MIC" << brand << true
                                  << "Operator mic starting…";
        QTest::newRow("active") << true << false << -1 << "OP MIC" << brand << true
                                << "Operator mic active";
    }

    void operatorMicLook()
    {
        QFETCH(bool, active);
        QFETCH(bool, starting);
        QFETCH(int, failure);
        QFETCH(QString, tip);
        QFETCH(bool, styled);
        const OperatorMicPillLook look = operatorMicPillLook(active, starting, failure);
        QTEST(look.text, "text");
        QTEST(look.colour, "colour");
        // Just the presence of a style is checked, not its text.
        QCOMPARE(!look.pillStyle.isEmpty(), styled);
        QVERIFY2(look.toolTip.startsWith(tip), qPrintable(look.toolTip));
    }

    // The order of the cases matters. A lost microphone wins even when nothing is running;
    // otherwise a stopped detection gives no message, even on the fallback input. While running on
    // the fallback, silence gives the same text as a lost microphone, and sound gives the "isn't
    // connected" line, with "Unknown input" for an empty name.
    void bannerMessage_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString lost = u"Detection microphone lost — QIV hears nothing until it is back"_qs;
        QTest::newRow("unplugged, default input works")
                << false << true << true << false << "Focusrite"
                << "Focusrite isn't connected — listening on the default input until it's back";
        QTest::newRow("unplugged, no stored name")
                << false << true << true << false << ""
                << "Unknown input isn't connected — listening on the default input until it's back";
        QTest::newRow("fallback silent") << false << true << true << true << "Focusrite" << lost;
        QTest::newRow("lost wins") << true << false << false << false << "Focusrite" << lost;
        QTest::newRow("not running") << false << false << true << false << "Focusrite" << "";
        QTest::newRow("on the chosen input") << false << true << false << false << "Focusrite"
                                             << "";
    }

    void bannerMessage()
    {
        QFETCH(bool, lost);
        QFETCH(bool, running);
        QFETCH(bool, fallback);
        QFETCH(bool, silent);
        QFETCH(QString, name);
        QTEST(DetectionMicBanner::messageFor(lost, running, fallback, silent, name), "message");
    }

    // The banner keeps its last text while hidden, and the same text twice leaves it shown.
    void bannerShowsAndHides()
    {
        DetectionMicBanner banner;
        QVERIFY(banner.isHidden());
        banner.setMessage(u"A isn't connected"_qs);
        QVERIFY(!banner.isHidden());
        banner.setMessage(u"A isn't connected"_qs);
        QVERIFY(!banner.isHidden());
        QCOMPARE(banner.text(), u"A isn't connected"_qs);
        // An empty message hides the banner but does not overwrite its text.
        banner.setMessage(QString());
        QVERIFY(banner.isHidden());
        QCOMPARE(banner.text(), u"A isn't connected"_qs);
    }

    // A lost microphone while listening: the banner, the START button and the transcript pane
    // all say that listening goes on without sound, and all come back together. The pill and
    // the pane name the chosen input when its name is known.
    void lostMicrophoneTellsOneStory_data()
    {
        // An empty id is the system default. The test stores an input name in both rows, so the
        // first one also shows that the name is left out when no input was chosen.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("system default")
                << "" << "The detection microphone is gone."
                << "The detection microphone was lost.";
        QTest::newRow("chosen, name remembered")
                << "qiv_gone_desk" << "Nothing is coming from the input \"Desk send (USB)\"."
                << "Nothing is coming from the input \"Desk send (USB)\".";
    }
    void lostMicrophoneTellsOneStory()
    {
        QFETCH(QString, id);
        QSettings().setValue(QStringLiteral("detection/audioInputId"), id);
        QSettings().setValue(QStringLiteral("detection/audioInputName"),
                             QStringLiteral("Desk send (USB)"));
        ShellWindow window;
        window.show();
        auto *detection = window.findChild<DetectionController *>();
        // Chosen after the window is built, because demo mode is not carried over a start.
        detection->setBackend(QStringLiteral("stub"));
        auto *start = window.findChild<QToolButton *>(QStringLiteral("StartBtn"));
        start->click();
        QTRY_VERIFY(detection->isListening());
        QCOMPARE(start->text(), u"STOP"_qs);

        // The signal is sent by the transcriber, so the whole way through the controller to the
        // window is tested. Losing the sound must not end listening: the button has to keep saying
        // STOP.
        Q_EMIT detection->transcriber()->captureLost(QStringLiteral("unplugged"));
        auto *banner = window.findChild<DetectionMicBanner *>();
        QTRY_VERIFY(!banner->isHidden());
        QCOMPARE(banner->text(), u"Detection microphone lost — QIV hears nothing until it is back"_qs);
        QVERIFY(!banner->text().contains(u"stopped"_qs));
        QVERIFY(detection->isListening());
        QCOMPARE(start->text(), u"STOP"_qs);
        QVERIFY(labelWithText(&window, u"MIC LOST"_qs));
        auto *view = window.findChild<QPlainTextEdit *>(QStringLiteral("TranscriptView"));
        QFETCH(QString, pane);
        QTRY_VERIFY2(view->toPlainText().startsWith(pane), qPrintable(view->toPlainText()));
        QFETCH(QString, toolTip);
        auto *pill = window.findChild<QWidget *>(QStringLiteral("ListenPill"));
        QVERIFY2(pill->toolTip().startsWith(toolTip), qPrintable(pill->toolTip()));

        // The banner and the pane are polled separately, as nothing here says which of them comes
        // back first.
        Q_EMIT detection->transcriber()->captureRecovered();
        QTRY_VERIFY(banner->isHidden());
        QTRY_VERIFY(labelWithText(&window, u"TRANSCRIPT LIVE"_qs));
        start->click();
        QTRY_VERIFY(!detection->isListening());
        QCOMPARE(start->text(), u"START"_qs);
        QVERIFY(labelWithText(&window, u"TRANSCRIPT IDLE"_qs));
    }

    // An input that sends only digital silence: after 5 s the pill and the transcript pane say
    // that nothing is being heard and name the input; sound brings both back. A name left from
    // an input chosen before is not given to the system default.
    void silentInputTellsOneStory_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("named");
        QTest::newRow("chosen, name remembered") << "qiv_gone_desk" << "\"Desk send (USB)\"";
        QTest::newRow("system default, a name left") << "" << "the system's default input";
    }
    // The same name is stored in both rows, but just the row with an input id may show it.
    void silentInputTellsOneStory()
    {
        QFETCH(QString, id);
        QFETCH(QString, named);
        QSettings().setValue(QStringLiteral("detection/audioInputId"), id);
        QSettings().setValue(QStringLiteral("detection/audioInputName"),
                             QStringLiteral("Desk send (USB)"));
        test::FakeClock clock(QDateTime::currentDateTimeUtc()); // outlives the window
        ShellWindow window;
        window.show();
        auto *detection = window.findChild<DetectionController *>();
        // The clock is handed over before the start, so the controller's times come from it.
        detection->setClock(clock);
        detection->setBackend(QStringLiteral("stub"));
        detection->start();
        QTRY_VERIFY(detection->isListening());
        // 160 samples of exactly zero are digital silence. They are delivered before the clock
        // jumps by 6 s, which takes the silence past the 5 s limit without a real wait.
        Q_EMIT detection->transcriber()->audioCaptured(std::vector<float>(160, 0.0f));
        clock.setWallNow(clock.wallNow().addSecs(6));
        auto *pill = window.findChild<QWidget *>(QStringLiteral("ListenPill"));
        // The whole expression is evaluated at each poll, so the pill is refreshed first and
        // searched after. The extra parentheses keep the comma from splitting the macro's
        // argument.
        QTRY_VERIFY((window.updateListenPill(), labelWithText(pill, u"NO SOUND"_qs)));
        QVERIFY2(pill->toolTip().contains(named), qPrintable(pill->toolTip()));
        QVERIFY(labelWithText(&window, u"NO SOUND"_qs)); // the transcript pane's status
        auto *view = window.findChild<QPlainTextEdit *>(QStringLiteral("TranscriptView"));
        QVERIFY(view->toPlainText().startsWith(u"Nothing is being heard"_qs));
        QVERIFY(view->toPlainText().contains(named));
        // "Desk send" has to appear exactly when an input was chosen, which also catches a name
        // left over for the system default.
        QCOMPARE(view->toPlainText().contains(u"Desk send"_qs), !id.isEmpty());

        Q_EMIT detection->transcriber()->audioCaptured(std::vector<float>(160, 0.2f));
        QTRY_VERIFY((window.updateListenPill(), !labelWithText(pill, u"NO SOUND"_qs)));
        QVERIFY(labelWithText(&window, u"TRANSCRIPT LIVE"_qs));
        // Listening ends while the window is still whole; the clock was declared before it and so
        // is destroyed after it.
        detection->stop();
    }

    // The window's pill follows the demo back end: a click starts listening, another stops it.
    void pillClickStartsAndStops()
    {
        ShellWindow window;
        auto *detection = window.findChild<DetectionController *>();
        detection->setBackend(QStringLiteral("stub"));
        auto *pill = window.findChild<QWidget *>(QStringLiteral("ListenPill"));
        QVERIFY(labelWithText(pill, u"IDLE"_qs));
        // Calls the window's handler directly instead of sending a mouse event. The same call
        // starts and stops, depending on whether detection is listening.
        window.onListenPillClicked();
        QTRY_VERIFY(detection->isListening());
        // The accessible name follows the pill's text, so screen readers get the state as well.
        QTRY_COMPARE(pill->accessibleName(), u"DEMO"_qs);
        QVERIFY(labelWithText(pill, u"DEMO"_qs));
        window.onListenPillClicked();
        QTRY_VERIFY(!detection->isListening());
        QVERIFY(labelWithText(pill, u"IDLE"_qs));
        QCOMPARE(pill->toolTip(), u"Toggle song/scripture detection"_qs);
    }

private:
    // Held by pointer so that each test can have a home of its own, made in init() and removed in
    // cleanup().
    std::unique_ptr<test::TempHome> m_home;
};

// Builds a QApplication, which the widgets need, and runs the private slots. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestListening)
#include "tst_listening.moc"
