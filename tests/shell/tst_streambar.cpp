// The top bar while the window's stream controller streams to a local server, reconnects and
// stops: the stream button, the stream health pill, the Record Program pill and the
// status-bar messages; a failed Go live on the pill until clicked; the stream panel as a
// window beside the main window, with the slides still in reach.

#include "engine/revozoruvengine.h"
#include "recording/programrecorder.h"
#include "shell/shellwindow.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamfailure.h"
#include "stream/core/streamsecrets.h"
#include "stream/engine/streamcontroller.h"
#include "stream/engine/streampeers.h"
#include "stream/panel/streampaneldialog.h"
#include "support/fakeclock.h"
#include "support/tcpfaultproxy.h"
#include "support/temphome.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

using namespace qiv;

namespace {

// Saves the window when QIV_SHOT_DIR names a folder (a look at the bar by hand).
void shot(QWidget &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("QIV_SHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(QDir(dir).filePath(name));
}

// The program's names and the settings the bar's tests stream with; nginx is started before,
// as its temporary folder is named after the application and takes no space.
void useProgramSettings()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    QSettings().setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
    QSettings().setValue(QStringLiteral("stream/bitrateKbps"), 1500);
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

} // namespace

class TestStreamBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liveReconnectingAndStopped();
    void partlyLivePillOpensAtTheFailedDestination();
};

void TestStreamBar::liveReconnectingAndStopped()
{
    test::TempHome home;
    home.keepServicesLocal();
    // Before the program's names: nginx takes no space in its temporary folder's path.
    test::NginxRtmp nginx(QStringLiteral("qivbar"));
    QVERIFY(nginx.isRunning());
    useProgramSettings();
    test::TcpFaultProxy proxy(nginx.port());
    // The stream's health ticks and its own reconnection run on this clock; the connection,
    // the pictures and the destination's reconnection stay real.
    test::FakeClock clock;

    applyTheme(*qApp);
    ShellWindow window;
    window.resize(1600, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StreamController *stream = window.streamController();
    QVERIFY(stream);
    stream->setClock(clock);
    stream->setReconnectPauses({1000});
    auto *button = window.findChild<QToolButton *>(QStringLiteral("StreamBtn"));
    auto *pill = window.findChild<QLabel *>(QStringLiteral("StreamHealthPill"));
    QVERIFY(button && pill);
    QCOMPARE(button->text(), QStringLiteral("STREAM"));
    QVERIFY(pill->isHidden());
    window.applyLayoutPreset(QStringLiteral("Stream"), false);

    // The message stays 4 s: on a loaded machine it can be gone before the check below runs.
    QSignalSpy messages(window.statusBar(), &QStatusBar::messageChanged);
    QVERIFY(stream->goLive(nginx.url(QStringLiteral("qivbar"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream->status(), StreamController::Status::Live, 60000);
    QCOMPARE(button->text(), QStringLiteral("LIVE"));
    QVERIFY(button->styleSheet().contains(QStringLiteral("#22c55e")));
    QVERIFY(std::any_of(messages.cbegin(), messages.cend(), [](const QList<QVariant> &message) {
        return message.at(0).toString() == QStringLiteral("Streaming live");
    }));
    QVERIFY(pill->isVisible());
    QVERIFY(pill->text().startsWith(QStringLiteral("● STREAM  ")));
    // A health tick each time the server has had about a second of the stream (160 KB, above
    // the slow-upload line), until one shows the rate: a busy machine's dropped frames show
    // first.
    const auto showsRate = [pill] {
        return pill->text().endsWith(QStringLiteral(" Mb/s"))
               && !pill->text().endsWith(QStringLiteral("  0.0 Mb/s"));
    };
    QElapsedTimer ticking;
    ticking.start();
    while (!showsRate() && ticking.elapsed() < 120000) {
        const qint64 had = proxy.bytesToServer();
        QTRY_VERIFY_WITH_TIMEOUT(proxy.bytesToServer() >= had + 160 * 1024, 30000);
        clock.advance(1000);
    }
    QVERIFY2(showsRate(), qPrintable(pill->text()));

    // Record Program shows in the main window while it runs.
    QTemporaryDir recordings;
    QSettings().setValue(QStringLiteral("recording/folder"), recordings.path());
    auto *recPill = window.findChild<QLabel *>(QStringLiteral("ProgramRecPill"));
    QVERIFY(recPill && recPill->isHidden());
    QVERIFY(stream->startRecording());
    QTRY_VERIFY(recPill->isVisible());
    QTRY_VERIFY(recPill->text().startsWith(QStringLiteral("● REC PROGRAM  00:00:0")));
    stream->stopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(recPill->isHidden(), 20000);
    QVERIFY(pill->toolTip().startsWith(QStringLiteral("Destination 1: ")));
    shot(window, QStringLiteral("stream-live.png"));

    proxy.setRefusing(true);
    proxy.cut();
    // The destination finds the connection gone in its own time; each look ticks the health.
    const auto ticked = [&clock, pill] {
        clock.advance(1000);
        return pill->text();
    };
    QTRY_COMPARE_WITH_TIMEOUT(ticked(), QStringLiteral("● STREAM  RECONNECTING"), 30000);
    QVERIFY(pill->styleSheet().contains(QStringLiteral("#c8102e")));
    QVERIFY(pill->toolTip().startsWith(QStringLiteral("Destination 1: Reconnecting")));
    shot(window, QStringLiteral("stream-reconnecting.png"));

    // The whole output lost: the controller's own reconnection speaks in the status bar.
    QMetaObject::invokeMethod(stream, "onConnectionLost", Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(),
                              QStringLiteral("Stream reconnecting — attempt 1 of %1, retrying in 1s")
                                      .arg(StreamController::maxReconnectAttempts),
                              15000);
    QCOMPARE(button->text(), QStringLiteral("STREAM"));
    shot(window, QStringLiteral("stream-retrying.png"));
    proxy.setRefusing(false);
    clock.advance(1000);
    QTRY_COMPARE_WITH_TIMEOUT(stream->status(), StreamController::Status::Live, 60000);
    QCOMPARE(button->text(), QStringLiteral("LIVE"));

    stream->stop();
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Stream stopped"));
    QCOMPARE(button->text(), QStringLiteral("STREAM"));
    QVERIFY(pill->isHidden());

    // A Go live that fails says why on the pill, in red, until the operator clicks it away.
    proxy.setRefusing(true);
    QVERIFY(stream->goLive(nginx.url(QStringLiteral("qivbar"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream->status(), StreamController::Status::Error, 30000);
    QTRY_COMPARE(pill->text(), QStringLiteral("● STREAM  FAILED"));
    QVERIFY(pill->styleSheet().contains(QStringLiteral("#c8102e")));
    QVERIFY(pill->toolTip().contains(QStringLiteral("Couldn't start the stream.")));
    // It outlasts the status bar's message.
    QVERIFY(!window.statusBar()->currentMessage().isEmpty());
    clock.advance(5999);
    QVERIFY(!window.statusBar()->currentMessage().isEmpty());
    clock.advance(1);
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    QVERIFY(pill->isVisible());
    // The click leads to the reason: the panel opens on the destinations with the failure;
    // only its Dismiss clears it.
    QTest::mouseClick(pill, Qt::LeftButton);
    auto *failedPanel = window.findChild<StreamPanelDialog *>();
    QVERIFY(failedPanel);
    QTRY_VERIFY(failedPanel->isVisible());
    QCOMPARE(failedPanel->currentPage(), StreamPanelPage::destinations);
    auto *reason = failedPanel->findChild<QLabel *>(QStringLiteral("StreamBannerText"));
    QVERIFY(reason->isVisible());
    QVERIFY(reason->text().contains(QStringLiteral("Couldn't start the stream.")));
    QVERIFY(!stream->lastFailure().isEmpty());
    QVERIFY(pill->isVisible());
    failedPanel->findChild<QPushButton *>(QStringLiteral("StreamDismissFailure"))->click();
    QTRY_VERIFY(stream->lastFailure().isEmpty());
    QTRY_VERIFY(pill->isHidden());
    QVERIFY(!reason->isVisible());
    failedPanel->close();
    QTRY_VERIFY(window.findChildren<StreamPanelDialog *>().isEmpty());
    proxy.setRefusing(false);

    // The stream panel is a window beside the main window: no modal window holds the keys,
    // and an arrow pressed in the main window still moves the slides.
    RevozoruvEngine *engine = window.engine();
    Cue cue;
    cue.title = QStringLiteral("Song");
    for (int i = 0; i < 3; ++i) {
        Slide slide;
        slide.lines = {QStringLiteral("Line %1").arg(i)};
        cue.slides.append(slide);
    }
    engine->runningOrder().append(cue);
    engine->live().goLive(int(engine->runningOrder().cues().size()) - 1, 0);
    window.openStreamPanel();
    auto *panel = window.findChild<StreamPanelDialog *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    window.openStreamPanel(); // one panel: it comes to the front again
    QCOMPARE(window.findChildren<StreamPanelDialog *>().size(), 1);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The key goes where the keyboard is: the main window's focus widget.
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QCOMPARE(keys->window(), static_cast<QWidget *>(&window));
    QTest::keyClick(keys, Qt::Key_Right);
    QCOMPARE(engine->live().slideIndex(), 1);
    QVERIFY(panel->isVisible());
    panel->close();
    QTRY_VERIFY(window.findChildren<StreamPanelDialog *>().isEmpty());

    // Closing the window while live ends the stream with it.
    QVERIFY(stream->goLive(nginx.url(QStringLiteral("qivbar"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream->status(), StreamController::Status::Live, 60000);
}

// One destination on air and one refused: the amber pill leads to the refused one and why,
// as the red pill does, whatever page the panel was last on.
void TestStreamBar::partlyLivePillOpensAtTheFailedDestination()
{
    test::TempHome home;
    home.keepServicesLocal();
    // The first test named the application already.
    QCoreApplication::setApplicationName(QStringLiteral("tst_shell_streambar"));
    test::NginxRtmp nginx(QStringLiteral("qivpart"));
    QVERIFY(nginx.isRunning());
    useProgramSettings();
    StreamDestinationEntry church;
    church.id = QStringLiteral("church");
    church.name = QStringLiteral("Church");
    church.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port());
    church.key = QStringLiteral("qivpart1");
    StreamDestinationEntry spare;
    spare.id = QStringLiteral("spare");
    spare.name = QStringLiteral("Spare");
    spare.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(test::freeLoopbackPort());
    spare.key = QStringLiteral("qivpart2");
    QVERIFY(saveStreamDestinations({church, spare}, streamSecretStore()));

    applyTheme(*qApp);
    ShellWindow window;
    window.resize(1600, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StreamController *stream = window.streamController();
    auto *pill = window.findChild<QLabel *>(QStringLiteral("StreamHealthPill"));
    // The panel was last on another page.
    window.openStreamPanel();
    auto *panel = window.findChild<StreamPanelDialog *>();
    QVERIFY(panel);
    panel->showPage(StreamPanelPage::recording);
    panel->close();
    QTRY_VERIFY(window.findChildren<StreamPanelDialog *>().isEmpty());

    QVERIFY(stream->goLive(QList<StreamTarget>{church.toTarget(), spare.toTarget()}));
    QTRY_COMPARE_WITH_TIMEOUT(pill->text(), QStringLiteral("● STREAM  1 OF 2 LIVE"), 60000);
    QVERIFY(pill->styleSheet().contains(QStringLiteral("#f59e0b")));
    QVERIFY(stream->lastFailure().isEmpty());
    QTest::mouseClick(pill, Qt::LeftButton);
    panel = window.findChild<StreamPanelDialog *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->currentPage(), StreamPanelPage::destinations);
    auto *reason = panel->findChild<QLabel *>(QStringLiteral("StreamBannerText"));
    QTRY_VERIFY(reason->isVisible());
    QVERIFY2(reason->text().startsWith(QStringLiteral("Spare: ")), qPrintable(reason->text()));
    QVERIFY2(reason->text().contains(streamFailureText(StreamFailure::refusedConnection)),
             qPrintable(reason->text()));
    QVERIFY(!reason->text().contains(QStringLiteral("qivpart2")));
    // The refused destination's card is in view and says why. Health reports rebuild the
    // cards: each look finds the card anew.
    const auto spareCard = [panel]() -> QWidget * {
        for (QWidget *w : panel->findChildren<QWidget *>())
            if (w->property("destinationId").toString() == QStringLiteral("spare"))
                return w;
        return nullptr;
    };
    QTRY_VERIFY(spareCard() && !spareCard()->visibleRegion().isEmpty());
    QTRY_VERIFY(spareCard() && [&] {
        QStringList texts;
        for (QLabel *label : spareCard()->findChildren<QLabel *>())
            texts << label->text();
        return texts.join(QLatin1Char('\n'))
                .contains(streamFailureText(StreamFailure::refusedConnection));
    }());
    shot(*panel, QStringLiteral("stream-partly-live-panel.png"));
    panel->close();
    stream->stop();
}

QTEST_MAIN(TestStreamBar)
#include "tst_streambar.moc"
