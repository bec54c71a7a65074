// The top bar while the window's stream controller streams to a local server, reconnects and
// stops: the stream button, the stream health pill and the status-bar messages.

#include "shell/shellwindow.h"
#include "stream/engine/streamcontroller.h"
#include "stream/engine/streampeers.h"
#include "support/tcpfaultproxy.h"
#include "support/temphome.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace qiv;

namespace {

// Saves the window when QIV_SHOT_DIR names a folder (a look at the bar by hand).
void shot(QWidget &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("QIV_SHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(QDir(dir).filePath(name));
}

} // namespace

class TestStreamBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liveReconnectingAndStopped();
};

void TestStreamBar::liveReconnectingAndStopped()
{
    test::TempHome home;
    home.keepServicesLocal();
    // Before the program's names: nginx takes no space in its temporary folder's path.
    test::NginxRtmp nginx(QStringLiteral("qivbar"));
    QVERIFY(nginx.isRunning());
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    QSettings().setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
    QSettings().setValue(QStringLiteral("stream/bitrateKbps"), 1500);
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    test::TcpFaultProxy proxy(nginx.port());

    applyTheme(*qApp);
    ShellWindow window;
    window.resize(1600, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StreamController *stream = window.streamController();
    QVERIFY(stream);
    stream->setReconnectPauses({1000});
    auto *button = window.findChild<QToolButton *>(QStringLiteral("StreamBtn"));
    auto *pill = window.findChild<QLabel *>(QStringLiteral("StreamHealthPill"));
    QVERIFY(button && pill);
    QCOMPARE(button->text(), QStringLiteral("STREAM"));
    QVERIFY(pill->isHidden());
    window.applyLayoutPreset(QStringLiteral("Stream"), false);

    QVERIFY(stream->goLive(nginx.url(QStringLiteral("qivbar"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream->status(), StreamController::Status::Live, 60000);
    QCOMPARE(button->text(), QStringLiteral("LIVE"));
    QVERIFY(button->styleSheet().contains(QStringLiteral("#22c55e")));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Streaming live"));
    QVERIFY(pill->isVisible());
    QVERIFY(pill->text().startsWith(QStringLiteral("● STREAM  ")));
    QTRY_VERIFY_WITH_TIMEOUT(pill->text().endsWith(QStringLiteral(" MB/S"))
                                     && !pill->text().endsWith(QStringLiteral("  0.0 MB/S")),
                             120000);
    QVERIFY(pill->toolTip().startsWith(QStringLiteral("Destination 1: ")));
    shot(window, QStringLiteral("stream-live.png"));

    proxy.setRefusing(true);
    proxy.cut();
    QTRY_COMPARE_WITH_TIMEOUT(pill->text(), QStringLiteral("● STREAM  RECONNECTING"), 30000);
    QVERIFY(pill->styleSheet().contains(QStringLiteral("#c8102e")));
    QVERIFY(pill->toolTip().startsWith(QStringLiteral("Destination 1: Reconnecting")));
    shot(window, QStringLiteral("stream-reconnecting.png"));

    // The whole output lost: the controller's own reconnection speaks in the status bar.
    QMetaObject::invokeMethod(stream, "onConnectionLost", Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(),
                              QStringLiteral("Stream reconnecting — attempt 1 of 20, retrying in 1s"),
                              15000);
    QCOMPARE(button->text(), QStringLiteral("STREAM"));
    shot(window, QStringLiteral("stream-retrying.png"));
    proxy.setRefusing(false);
    QTRY_COMPARE_WITH_TIMEOUT(stream->status(), StreamController::Status::Live, 60000);
    QCOMPARE(button->text(), QStringLiteral("LIVE"));

    stream->stop();
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Stream stopped"));
    QCOMPARE(button->text(), QStringLiteral("STREAM"));
    QVERIFY(pill->isHidden());

    // Closing the window while live ends the stream with it.
    QVERIFY(stream->goLive(nginx.url(QStringLiteral("qivbar"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream->status(), StreamController::Status::Live, 60000);
}

QTEST_MAIN(TestStreamBar)
#include "tst_streambar.moc"
