// The main window's side of stream actions with the real control centre, a real engine on a
// real qiv.db and a real stream controller: cue triggers, the banner's questions and
// countdowns, scene requests and the "Go live now?" question, ending (flush, drop, vertical
// only), the status key, taking the hooks back, and the mode badge.

#include "stream/panel/scenegolivequestion.h"
#include "stream/panel/streamcontrolbanner.h"
#include "stream/panel/streamcontrolhost.h"
#include "stream/panel/streammodebadge.h"

#include "../engine/streampeers.h"
#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace qiv;
using Status = StreamController::Status;

namespace {

// The cue is built with the count 3, so cueTriggerFiresOnce can step as far as index 2 within it.
Cue triggerCue(const QString &title, QList<StreamAction> actions, bool confirm)
{
    Cue cue = test::textCue(title, 3);
    cue.streamTrigger = StreamTrigger{std::move(actions), confirm};
    return cue;
}

// Stores test mode with local output only, and a delay in seconds. Call it before the stream
// starts. The tests that send to the RTMP server leave it out, and goLiveToRtmpServer checks that
// test mode is off.
void localTestStream(int delaySeconds = 0)
{
    QSettings settings;
    settings.setValue("qiv.stream.testMode", true);
    settings.setValue("qiv.stream.testLocalOnly", true);
    settings.setValue("qiv.stream.delaySeconds", delaySeconds);
}

// One object shared by the whole process. It outlives each test, so requests and hooks left in it
// would reach the next one.
StreamControlCenter *centre()
{
    return StreamControlCenter::instance();
}

// Finds a descendant by object name and type; it gives nullptr when there is none.
template<typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Answers the next modal question with the key, and remembers what it asked.
struct Answer
{
    // Copied while the box is open, because the box is gone by the time the test reads it.
    QString informative;
    // Lets a test wait until the question has really been up, instead of guessing how long that
    // takes.
    bool asked = false;
};
// The Answer is held by reference until a box turns up, so it must outlive the question.
void answerWith(Answer &answer, Qt::Key key)
{
    // Looks again every 20 ms until a message box is the active modal widget. The key goes to the
    // box itself, so this also tests which button Return and Esc stand for.
    QTimer::singleShot(0, [&answer, key] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, [&answer, key] { answerWith(answer, key); });
            return;
        }
        answer.asked = true;
        answer.informative = box->informativeText();
        QTest::keyClick(box, key);
    });
}

} // namespace

// Most tests follow the same path: a cue, a macro or a scene puts a request to the centre, the
// host carries it out, and the stream's status shows the result. Starting and ending take time, so
// status is waited for, while requests and the banner are checked at once.
class TestStreamControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Makes no host, because several tests must first store settings or put a cue live. Small
    // picture and low bitrate keep the encoding light; the RTMP tests expect 720p in what they
    // record.
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
        m_window = std::make_unique<QWidget>();
        m_window->resize(1440, 900);
        QSettings settings;
        settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
        settings.setValue(QStringLiteral("stream/bitrateKbps"), 1500);
        StreamVideoSettings video;
        video.quality = QStringLiteral("speed");
        saveStreamVideoSettings(video);
    }
    // The order matters. Open requests are cancelled first, as the centre lives on. The host then
    // gives back its hooks, so nothing can start a stream any more. Both streams stop before the
    // window, the controller and finally the engine go.
    void cleanup()
    {
        for (const StreamControlCenter::Request &request : centre()->pending())
            centre()->cancel(request.id);
        m_host.reset();
        m_stream->stop();
        // The vertical controller is null until a vertical stream has been wanted, so it is
        // checked first.
        if (StreamController *vertical = StreamExtras::of(m_stream.get())->verticalController())
            vertical->stop();
        m_window.reset();
        m_stream.reset();
        m_fixture.reset();
    }

    // A trigger fires once each time its cue becomes live, never for the cue live at start.
    void cueTriggerFiresOnce()
    {
        localTestStream();
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(triggerCue("Opening", {StreamAction::goLive}, false));
        engine->runningOrder().append(test::textCue("Song", 2));
        // Put live before the host exists, which makes it the cue that was live at the start.
        engine->live().goLive(0, 0);
        makeHost();
        QSignalSpy status(m_stream.get(), &StreamController::statusChanged);
        // Moves on within the same cue, which does not count as becoming live.
        engine->live().goLive(0, 1);
        // Gives a stream started by mistake time to show itself before the status is checked.
        QTest::qWait(50);
        QCOMPARE(m_stream->status(), Status::Idle); // live at start: no trigger

        // Leaving the cue and coming back makes it newly live, and this time the trigger fires.
        engine->live().goLive(1, 0);
        engine->live().goLive(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        // From here the number of status changes must stay the same, even when the trigger fires
        // again on a running stream.
        const qsizetype changes = status.count();
        engine->live().goLive(0, 2); // stepping through its slides asks nothing
        engine->clear();      // no live cue arms it again
        engine->live().goLive(0, 0); // already so: only a log line
        QTest::qWait(50);
        QCOMPARE(status.count(), changes);
        QCOMPARE(m_stream->status(), Status::Live);
        QVERIFY(centre()->pending().isEmpty());
    }

    // A confirm trigger waits in the banner until the operator answers.
    void confirmTriggerWaitsInTheBanner()
    {
        localTestStream();
        RevozoruvEngine *engine = m_fixture->engine();
        // The markup in the title has to reach the operator as written, so the label is checked
        // for plain text.
        engine->runningOrder().append(triggerCue("<b>Opening</b>", {StreamAction::goLive}, true));
        engine->runningOrder().append(test::textCue("Song", 2));
        makeHost();
        StreamControlBanner *banner = m_host->banner();
        QVERIFY(banner->isHidden());

        engine->live().goLive(0, 0);
        // Checked without waiting: the request is pending as soon as the cue is live.
        QCOMPARE(centre()->pending().size(), 1);
        QVERIFY(!banner->isHidden());
        auto *title = banner->findChildren<QLabel *>().at(0);
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QCOMPARE(title->text(), QString("Cue “<b>Opening</b>” wants to: Go live"));
        QCOMPARE(banner->findChildren<QLabel *>().at(1)->text(),
                 QString("Nothing happens until you choose."));
        auto *no = child<QPushButton>(banner, "StreamControlNo");
        auto *yes = child<QPushButton>(banner, "StreamControlYes");
        QCOMPARE(no->text(), QString("Not now"));
        QCOMPARE(yes->text(), QString("Go live"));
        // In a window 1440 wide the 560 wide banner starts at (1440 − 560) / 2 = 440.
        QCOMPARE(banner->geometry(), QRect(440, 52, 560, banner->sizeHint().height()));

        no->click();
        QVERIFY(centre()->pending().isEmpty());
        QVERIFY(banner->isHidden());
        QTest::qWait(50);
        QCOMPARE(m_stream->status(), Status::Idle);
        // click() also works on a hidden button, so this shows that a stray click finds no request
        // to answer.
        no->click(); // nothing shown: nothing happens

        // A refused trigger is not used up: the next time its cue becomes live, it asks again.
        engine->live().goLive(1, 0);
        engine->live().goLive(0, 0);
        QVERIFY(!banner->isHidden());
        yes->click();
        QVERIFY(banner->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
    }

    // A countdown counts down with the centre's clock; Cancel drops it and Now runs it; two
    // pending requests are shown in order, and the banner hides once the last is answered.
    void countdownAndOrder()
    {
        // Time stands still here until the test moves it and calls tick().
        QDateTime clock(QDate(2026, 3, 1), QTime(9, 0));
        test::FakeClock fake(clock);
        // A centre of its own, with the fake clock, so that the shared one and the stream stay out
        // of it. The banner is declared after it and is destroyed before it.
        StreamControlCenter local(fake);
        QList<StreamAction> ran;
        // Only notes the actions, in the order they run.
        local.executor = [&ran](StreamAction action) { ran.append(action); };
        StreamControlBanner banner(&local, m_window.get());
        auto *title = banner.findChildren<QLabel *>().at(0);
        auto *no = child<QPushButton>(&banner, "StreamControlNo");
        auto *yes = child<QPushButton>(&banner, "StreamControlYes");
        // No confirmation is asked for, but there are 10 seconds in which to cancel.
        local.request({StreamAction::startRecording},
                      StreamControlSource{StreamControlSource::Kind::schedule, "Sun 10:30"}, false,
                      10);
        QVERIFY(!banner.isHidden());
        QCOMPARE(title->text(), QString("Start recording in 10 s"));
        QCOMPARE(banner.findChildren<QLabel *>().at(1)->text(), QString("The schedule (Sun 10:30)"));
        QCOMPARE(no->text(), QString("Cancel"));
        QCOMPARE(yes->text(), QString("Now"));
        // After 1.5 seconds 8.5 are left. The banner rounds up and shows 9.
        clock = clock.addMSecs(1500);
        fake.setWallNow(clock);
        local.tick();
        QCOMPARE(title->text(), QString("Start recording in 9 s"));
        // Now 10.5 seconds have passed, so this tick runs the action, although no tick fell
        // exactly on 10.
        clock = clock.addSecs(9);
        fake.setWallNow(clock);
        local.tick();
        QCOMPARE(ran, QList<StreamAction>({StreamAction::startRecording}));
        QVERIFY(banner.isHidden());

        // Two at once: the older first, then the other.
        local.request({StreamAction::startRecording},
                      StreamControlSource{StreamControlSource::Kind::schedule, "Sun 12:00"}, false,
                      10);
        // This one has no countdown and waits for an answer.
        local.request({StreamAction::goLive, StreamAction::startRecording},
                      StreamControlSource{StreamControlSource::Kind::phoneRemote, "Alice's phone"},
                      true);
        QCOMPARE(local.pending().size(), 2);
        QCOMPARE(banner.shownId(), local.pending().at(0).id);
        // Cancelling removes the first request, so the second moves up to index 0 and the banner
        // turns to it. Nothing is added to the list of actions run.
        no->click(); // Cancel the countdown
        QVERIFY(!banner.isHidden());
        QCOMPARE(banner.shownId(), local.pending().at(0).id);
        QCOMPARE(title->text(),
                 QString("The phone remote (Alice's phone) wants to: Go live · Start recording"));
        QCOMPARE(yes->text(), QString("Go live · Start recording"));
        yes->click();
        // One action from the first countdown, then the two of the phone request in the order they
        // were asked for.
        QCOMPARE(ran, QList<StreamAction>({StreamAction::startRecording, StreamAction::goLive,
                                          StreamAction::startRecording}));
        QVERIFY(banner.isHidden());
        QVERIFY(banner.shownId().isEmpty());

        // Now runs a countdown at once.
        local.request({StreamAction::goLive},
                      StreamControlSource{StreamControlSource::Kind::schedule, "Sun 12:00"}, false,
                      10);
        QCOMPARE(title->text(), QString("Go live in 10 s"));
        yes->click();
        // One, two and one: the cancelled request has added nothing.
        QCOMPARE(ran.size(), 4);
        QCOMPARE(ran.last(), StreamAction::goLive);
        QVERIFY(banner.isHidden());
    }

    // The banner is 560 wide where that fits, and otherwise leaves 16 at each side.
    void bannerPlacement()
    {
        makeHost();
        StreamControlBanner *banner = m_host->banner();
        m_window->resize(500, 700);
        // Shown so that the later resize reaches the widgets as an event.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        centre()->request({StreamAction::goLive},
                          StreamControlSource{StreamControlSource::Kind::cue, "Opening"}, true);
        // 500 less 16 on each side is 468.
        QCOMPARE(banner->geometry().width(), 468);
        QCOMPARE(banner->geometry().x(), 16);
        QCOMPARE(banner->geometry().y(), 52);
        m_window->resize(1440, 700);
        // The banner follows the window's resize event, so this may take a moment.
        QTRY_COMPARE(banner->geometry().width(), 560);
        QCOMPARE(banner->geometry().x(), 440);
    }

    // Ending a delayed stream sends the delayed seconds unless the stop choice is "drop".
    void endStreamFlushOrDrop_data()
    {
        QTest::addColumn<QVariant>("stop");
        QTest::addColumn<bool>("ending");
        // An invalid QVariant means that the setting is not written at all. A missing choice must
        // act like "flush".
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("flush") << QVariant("flush") << true;
        QTest::newRow("drop") << QVariant("drop") << false;
    }
    void endStreamFlushOrDrop()
    {
        QFETCH(QVariant, stop);
        QFETCH(bool, ending);
        // Five seconds of delay leave enough still to be sent for the ending to be seen.
        localTestStream(5);
        if (stop.isValid())
            QSettings().setValue("qiv.stream.delayStop", stop);
        makeHost();
        // A macro request without confirmation or countdown runs straight away.
        centre()->request({StreamAction::goLive},
                          StreamControlSource{StreamControlSource::Kind::macro, "M"}, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        // Lets some delayed material gather, so that there is something to send or to drop.
        QTest::qWait(300);
        centre()->request({StreamAction::endStream},
                          StreamControlSource{StreamControlSource::Kind::macro, "M"}, false);
        if (ending) {
            // While the delayed seconds go out the stream still counts as Live; only the remaining
            // time shows that it is ending.
            QTRY_VERIFY(m_stream->endingInSeconds().has_value());
            QCOMPARE(m_stream->status(), Status::Live);
            QVERIFY(m_host->snapshot().endingInSec.has_value());
            // A Go Live while the delayed seconds still go out starts nothing.
            centre()->request({StreamAction::goLive},
                              StreamControlSource{StreamControlSource::Kind::macro, "M"}, false);
            // A direct stop ends it now, so the test need not sit through the delay.
            m_stream->stop();
        }
        // In the "drop" row nobody called stop() here: the End stream request alone must lead to
        // Idle.
        QTRY_COMPARE(m_stream->status(), Status::Idle);
        QVERIFY(!m_stream->endingInSeconds());
    }

    // A cue's Go live through the host streams to the local RTMP server; its End stream ends
    // it, and what arrived is the program picture.
    void goLiveToRtmpServer()
    {
        // The same name serves as the stream key and later finds the server's recording, so the
        // two must match.
        test::NginxRtmp server(QStringLiteral("qivmain"));
        QVERIFY(server.isRunning());
        StreamDestinationEntry main;
        main.id = "Main";
        main.name = "Main";
        main.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port());
        main.key = "qivmain";
        QVERIFY(saveStreamDestinations({main}, streamSecretStore()));
        RevozoruvEngine *engine = m_fixture->engine();
        // One cue starts the stream and the other ends it, so the whole run is driven by going
        // live on cues.
        engine->runningOrder().append(triggerCue("Welcome", {StreamAction::goLive}, false));
        engine->runningOrder().append(triggerCue("Goodbye", {StreamAction::endStream}, false));
        makeHost();
        engine->live().goLive(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QVERIFY(!m_stream->isTestMode());
        // Waits for 60 frames, so that the recording has a picture to examine.
        QTRY_VERIFY_WITH_TIMEOUT(m_stream->framesPushed() >= 60, 15000);
        // value(0) gives a default entry while the list is still empty, so the wait goes on
        // instead of failing.
        QTRY_VERIFY_WITH_TIMEOUT(m_host->snapshot().destinations.value(0).state
                                         == StreamDestinationState::live,
                                 10000);
        QCOMPARE(m_host->snapshot().destinations.value(0).name, QString("Main"));
        engine->live().goLive(1, 0);
        // The recording is examined only after the stream has ended.
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Idle, 10000);
        const QJsonObject probe = test::probeMedia(server.recording("qivmain", 10000));
        const QJsonObject video = test::firstStream(probe, "video");
        QCOMPARE(video["codec_name"].toString(), QString("h264"));
        QCOMPARE(video["width"].toInt(), 1280);
        QCOMPARE(video["height"].toInt(), 720);
    }

    // endStream with only the vertical stream on air stops the vertical stream; a stream to the
    // local RTMP server through the host arrives whole.
    void verticalOnlyAndRealServer()
    {
        test::NginxRtmp server(QStringLiteral("qivtall"));
        QVERIFY(server.isRunning());
        StreamDestinationEntry tall;
        tall.id = "Tall";
        tall.name = "Tall";
        tall.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port());
        tall.key = "qivtall";
        // The only destination is vertical, so Go live must start the vertical stream and leave
        // the main one idle.
        tall.vertical = true;
        QVERIFY(saveStreamDestinations({tall}, streamSecretStore()));
        makeHost();
        centre()->request({StreamAction::goLive},
                          StreamControlSource{StreamControlSource::Kind::macro, "M"}, false);
        // The vertical controller is made on demand. Its pointer is fetched only once it exists.
        QTRY_VERIFY(StreamExtras::of(m_stream.get())->verticalController());
        StreamController *vertical = StreamExtras::of(m_stream.get())->verticalController();
        QTRY_COMPARE_WITH_TIMEOUT(vertical->status(), Status::Live, 20000);
        QCOMPARE(m_stream->status(), Status::Idle);
        QTRY_VERIFY_WITH_TIMEOUT(vertical->framesPushed() >= 60, 15000);
        // On air covers the vertical stream too, although the main controller is Idle.
        QVERIFY(m_host->snapshot().onAir);
        centre()->request({StreamAction::endStream},
                          StreamControlSource{StreamControlSource::Kind::macro, "M"}, false);
        QTRY_COMPARE(vertical->status(), Status::Idle);
        const QJsonObject probe = test::probeMedia(server.recording("qivtall", 10000));
        // The picture stands upright: 720 wide and 1280 high.
        QCOMPARE(test::firstStream(probe, "video")["height"].toInt(), 1280);
        QCOMPARE(test::firstStream(probe, "video")["width"].toInt(), 720);
    }

    // The status key changes only with what the listeners show.
    void statusKeyEmitsOnChange()
    {
        localTestStream();
        // Set before the host is made. Time then moves only when the test advances it, so no
        // passing second can change the status in between.
        m_stream->setClock(m_clock);
        makeHost();
        QSignalSpy changed(centre(), &StreamControlCenter::stateChanged);
        // The signal is sent by hand, twice, to show that the second one finds nothing new.
        Q_EMIT m_stream->healthChanged();
        Q_EMIT m_stream->healthChanged();
        QCOMPARE(changed.count(), 1); // the first look at the stream
        changed.clear();
        Q_EMIT m_stream->healthChanged();
        QCOMPARE(changed.count(), 0);
        // An empty result means that the start was accepted.
        QCOMPARE(startGoLive(m_stream.get()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        // At least one, since the number of steps on the way to Live is not fixed.
        QVERIFY(changed.count() >= 1);
        // Two seconds pass, but nothing that the listeners show has changed, so the report must
        // stay silent.
        m_clock.advance(2000); // health reports with nothing new
        changed.clear();
        Q_EMIT m_stream->healthChanged();
        QCOMPARE(changed.count(), 0);
        const StreamControlCenter::Status snapshot = m_host->snapshot();
        QVERIFY(snapshot.onAir && snapshot.live && snapshot.testMode);
        QCOMPARE(destinationStateWord(StreamDestinationState::connecting), QString("connecting"));
        QCOMPARE(destinationStateWord(StreamDestinationState::congested), QString("behind"));
        // A number outside the named states checked above also gets a word, "connecting".
        QCOMPARE(destinationStateWord(StreamDestinationState(9)), QString("connecting"));
    }

    // The host gives the centre its hooks back when it goes.
    void hooksTakenBack()
    {
        makeHost();
        // The host sets both hooks as soon as it is made.
        QVERIFY(centre()->executor && centre()->statusProvider);
        m_host.reset();
        QVERIFY(!centre()->executor && !centre()->statusProvider);
        // Without an executor the request has nobody to carry it out, so the stream stays idle.
        centre()->request({StreamAction::goLive},
                          StreamControlSource{StreamControlSource::Kind::macro, "M"}, false);
        QTest::qWait(50);
        QCOMPARE(m_stream->status(), Status::Idle);

        // A second host replaces the first; the first going does not take the second's hooks.
        makeHost();
        // Made while the first host still exists, so for a time both point to the same centre. A
        // host must therefore take back only hooks that are its own.
        auto second = std::make_unique<StreamControlHost>(m_fixture->engine(), m_stream.get(),
                                                          m_window.get());
        m_host.reset();
        QVERIFY(centre()->executor && centre()->statusProvider);
        second.reset();
        QVERIFY(!centre()->executor);
    }

    // The scene's go live always asks; Return answers Go live, Esc Not now.
    void sceneQuestion_data()
    {
        // The key travels as a plain int and is cast back to Qt::Key in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("live");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }
    void sceneQuestion()
    {
        QFETCH(int, key);
        QFETCH(bool, live);
        localTestStream();
        makeHost();
        Answer answer;
        // Queued before the request, so that it is waiting when the box opens.
        answerWith(answer, Qt::Key(key));
        // The false says that no confirmation is wanted, and yet the scene's Go live asks.
        m_fixture->engine()->scenes().requestStreamControl({StreamAction::goLive}, false,
                                                  StreamControlSource::Kind::macro, "Worship");
        // The question counts as open at once, before its box has appeared. That closes the gap in
        // which a second scene could ask too.
        QVERIFY(m_host->question()->isBusy());
        QTRY_VERIFY(answer.asked);
        QCOMPARE(answer.informative,
                 QString("Scene “Worship” has switched. Going live uses the Stream panel's "
                         "destinations and settings."));
        QTRY_VERIFY(!m_host->question()->isBusy());
        // Only the Return row waits for Live. The Esc row has the short wait below, in which a
        // wrong start would show.
        if (live)
            QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QTest::qWait(50);
        QCOMPARE(m_stream->status() != Status::Idle, live);
    }

    // Already live: nothing asked. A second scene while the question is open: no second
    // question, only its other actions go on.
    void sceneQuestionOnceAndNotWhenLive()
    {
        localTestStream();
        makeHost();
        SceneGoLiveQuestion *question = m_host->question();
        int asked = 0;
        QStringList names;
        // Stands in for the message box, so the test can recall another scene exactly while the
        // question is open.
        question->asker = [&asked, &names, this](const QString &name) {
            ++asked;
            names.append(name);
            // A second scene recalled while this question is open.
            m_fixture->engine()->scenes().requestStreamControl(
                    {StreamAction::goLive, StreamAction::endStream}, false,
                    StreamControlSource::Kind::macro, "Second");
            // Stands for "Not now", so no stream starts from this question.
            return false;
        };
        // The filter returns at once what may run now. Go live is taken out and held until the
        // question is answered, while recording need not wait for it.
        QCOMPARE(question->filterGoLive({StreamAction::startRecording, StreamAction::goLive}, "First",
                                        false),
                 QList<StreamAction>({StreamAction::startRecording}));
        QTRY_VERIFY(!question->isBusy());
        QCOMPARE(asked, 1);
        // Only the first scene was asked about; "Second" came while the question was open.
        QCOMPARE(names, QStringList({"First"}));

        QCOMPARE(startGoLive(m_stream.get()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        // Announced before the call that logs it. The test fails if the message never comes.
        QTest::ignoreMessage(QtInfoMsg, "StreamControl: scene Third — already live, nothing asked");
        QVERIFY(question->filterGoLive({StreamAction::goLive}, "Third", true).isEmpty());
        QVERIFY(!question->isBusy());
        QCOMPARE(asked, 1);
        // A list without Go live passes through unchanged.
        QCOMPARE(question->filterGoLive({StreamAction::endStream}, "Fourth", false),
                 QList<StreamAction>({StreamAction::endStream}));
    }

    // The two parts appear independently, joined by a dot only when both apply, and a delay of 0
    // adds nothing.
    void modeBadgeText_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << true << 10 << "TEST · DELAY 10 s";
        QTest::newRow("test") << true << 0 << "TEST";
        QTest::newRow("delay") << false << 45 << "DELAY 45 s";
        QTest::newRow("neither") << false << 0 << "";
    }
    void modeBadgeText()
    {
        QFETCH(bool, test);
        QFETCH(int, delay);
        // The free function has to be named with qiv::, because this test method has the same name
        // and would hide it.
        QTEST(qiv::modeBadgeText(test, delay), "text");
    }

    // On air the badge says what the stream runs with; off air it hides whatever the settings.
    void modeBadge()
    {
        // The delay is stored before the start, so the stream runs with it.
        localTestStream(10);
        QWidget bar;
        auto *badge = new StreamModeBadge(m_stream.get(), &bar);
        // Test mode and delay are already set, but nothing is on air yet, so the badge stays
        // hidden.
        QVERIFY(badge->isHidden());
        QCOMPARE(startGoLive(m_stream.get()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QVERIFY(!badge->isHidden());
        QCOMPARE(badge->text(), QString("TEST · DELAY 10 s"));
        QCOMPARE(badge->toolTip(),
                 QString("Test mode: a rehearsal. Only test destinations (or nowhere) receive "
                         "this stream.\nViewers see everything this many seconds after it "
                         "happens."));
        m_stream->stop();
        QTRY_COMPARE(m_stream->status(), Status::Idle);
        // The settings have not changed, so it is the end of the stream that hides the badge and
        // clears its tooltip.
        QVERIFY(badge->isHidden());
        QCOMPARE(badge->toolTip(), QString());
    }

private:
    // Called by each test once its settings, cues and clock are ready, because the host sets the
    // centre's hooks when it is made and takes note of the cue that is live.
    void makeHost()
    {
        m_host = std::make_unique<StreamControlHost>(m_fixture->engine(), m_stream.get(),
                                                     m_window.get());
    }

    std::unique_ptr<test::EngineFixture> m_fixture;
    // Declared before the controllers, so it is destroyed after them. Only statusKeyEmitsOnChange
    // hands it to the stream.
    test::FakeClock m_clock; // outlives every controller
    std::unique_ptr<StreamController> m_stream;
    std::unique_ptr<QWidget> m_window;
    // Declared last and so destroyed first, as it points to the engine, the stream and the window.
    std::unique_ptr<StreamControlHost> m_host;
};

QTEST_MAIN(TestStreamControl)
#include "tst_streamcontrol.moc"
