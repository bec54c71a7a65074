// "Test the connection" against real servers: nginx-rtmp (the key published for a moment,
// measured, stored, announced; a refused key fails), srt-live-transmit as an SRT listener, a
// closed port (nothing stored); never beside a live stream, and cancelled when one starts.

#include "stream/panel/streampreflightcontrols.h"

#include "../engine/streampeers.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamfailure.h"
#include "stream/core/streampreflightrunner.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "support/enginefixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using namespace qiv;
using Status = StreamController::Status;

namespace {

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

StreamDestinationEntry destination(const QString &id, const QString &url, const QString &key)
{
    StreamDestinationEntry d;
    d.id = id;
    d.name = id;
    d.url = url;
    d.key = key;
    return d;
}

QStringList resultLines(StreamPreflightControls &controls)
{
    QStringList lines;
    for (QLabel *label : controls.findChildren<QLabel *>("StreamPreflightResult"))
        if (label->parent())
            lines.append(label->text());
    return lines;
}

} // namespace

class TestStreamPreflightControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
        QSettings settings;
        settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
        settings.setValue(QStringLiteral("stream/bitrateKbps"), 1500);
    }
    void cleanup()
    {
        m_stream->stop();
        m_stream.reset();
        m_fixture.reset();
    }

    // The RTMP server measures and passes, the SRT listener is reachable, the closed port is
    // not; the best upload is stored and announced.
    void againstRealServers()
    {
        test::NginxRtmp server(QStringLiteral("qivtest"));
        QVERIFY(server.isRunning());
        test::SrtListener srt;
        QVERIFY(srt.isRunning());
        QVERIFY(saveStreamDestinations(
                {destination("Rtmp", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port()),
                             "qivtest"),
                 destination("Srt", srt.url(), QString()),
                 destination("Gone", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closedPort()),
                             "k")},
                streamSecretStore()));
        StreamPreflightControls controls(m_stream.get(), true);
        QSignalSpy measured(&controls, &StreamPreflightControls::measured);
        QCOMPARE(controls.button()->text(), QString("Test the connection"));
        controls.button()->click();
        QVERIFY(controls.runner()->isRunning());
        QCOMPARE(controls.button()->text(), QString("Stop the test"));
        QTRY_VERIFY_WITH_TIMEOUT(!controls.runner()->isRunning(), 40000);
        QCOMPARE(controls.button()->text(), QString("Test the connection"));
        QVERIFY(controls.findChild<QLabel *>("StreamPreflightStatus")->text().isEmpty());

        const QStringList lines = resultLines(controls);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).startsWith("Rtmp: ok, ") && lines.at(0).contains("Mb/s available"),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith("Srt: server reachable"), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).startsWith("Gone: the server refused the connection"),
                 qPrintable(lines.at(2)));
        const int stored = QSettings().value("stream/preflight/lastKbps").toInt();
        QVERIFY(stored >= 1);
        QCOMPARE(stored, *controls.runner()->results().first().uploadKbps);
        QVERIFY(measured.count() >= 1);
        // The key was published for a moment: the server took it.
        QCOMPARE(server.publishRequests().size(), 1);
        QCOMPARE(server.refusedPublishes(), 0);
        const auto labels = controls.findChildren<QLabel *>("StreamPreflightResult");
        QVERIFY(labels.first()->styleSheet().contains("#ff22c55e"));
        QVERIFY(labels.last()->styleSheet().contains("#ffc8102e"));
    }

    // A key the server refuses fails the test with the words of a refused Go live; once the
    // key is changed the old result goes.
    void refusedKeyAndAChangedKey()
    {
        test::NginxRtmp server(QStringLiteral("qivtest"));
        QVERIFY(server.isRunning());
        QVERIFY(saveStreamDestinations(
                {destination("Rtmp", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port()),
                             "not-the-key")},
                streamSecretStore()));
        StreamPreflightControls controls(m_stream.get(), true);
        controls.button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!controls.runner()->isRunning(), 40000);
        QCOMPARE(resultLines(controls),
                 QStringList{QStringLiteral("Rtmp: ")
                             + streamFailureText(StreamFailure::keyRefused)});
        QCOMPARE(server.refusedPublishes(), 1);
        QVERIFY(controls.findChild<QLabel *>("StreamPreflightResult")->styleSheet().contains(
                "#ffc8102e"));
        controls.forgetDestination(QStringLiteral("Rtmp"));
        QTRY_VERIFY(resultLines(controls).isEmpty());
        QVERIFY(controls.runner()->results().isEmpty());
    }

    // A test that reaches nothing leaves the last measured upload alone.
    void unreachableStoresNothing()
    {
        QSettings().setValue("stream/preflight/lastKbps", 4321u);
        QVERIFY(saveStreamDestinations(
                {destination("Gone", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closedPort()),
                             "k")},
                streamSecretStore()));
        StreamPreflightControls controls(m_stream.get(), false);
        QSignalSpy measured(&controls, &StreamPreflightControls::measured);
        controls.button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!controls.runner()->isRunning(), 20000);
        QCOMPARE(resultLines(controls).size(), 1);
        QCOMPARE(QSettings().value("stream/preflight/lastKbps").toInt(), 4321);
        QCOMPARE(measured.count(), 0);
    }

    // The button is off while a stream is on air; a running test stops when one starts.
    void neverBesideAStream()
    {
        test::NginxRtmp server(QStringLiteral("qivtest"));
        QVERIFY(server.isRunning());
        QVERIFY(saveStreamDestinations(
                {destination("Rtmp", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port()),
                             "qivtest")},
                streamSecretStore()));
        StreamPreflightControls controls(m_stream.get(), true);
        controls.button()->click();
        QVERIFY(controls.runner()->isRunning());

        QSettings settings;
        settings.setValue("qiv.stream.testMode", true);
        settings.setValue("qiv.stream.testLocalOnly", true);
        QCOMPARE(startGoLive(m_stream.get()), QString());
        QVERIFY(m_stream->status() != Status::Idle);
        // Cancelled at once; the worker ends after the check in hand.
        QTRY_VERIFY_WITH_TIMEOUT(!controls.runner()->isRunning(), 15000);
        QVERIFY(!controls.button()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QVERIFY(!controls.button()->isEnabled());
        controls.button()->click();
        QVERIFY(!controls.runner()->isRunning());
        m_stream->stop();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Idle, 10000);
        QVERIFY(controls.button()->isEnabled());

        // Test mode tests only what its Go live would use: the local test, nothing here.
        controls.button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!controls.runner()->isRunning(), 10000);
        QVERIFY(resultLines(controls).isEmpty());
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

QTEST_MAIN(TestStreamPreflightControls)
#include "tst_streampreflightcontrols.moc"
