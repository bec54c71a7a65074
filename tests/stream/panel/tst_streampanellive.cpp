// The panel's live controls on a real stream controller: Go live from the top bar to a real
// nginx-rtmp server and to the local test, the pill and badges, Stop with a broadcast delay
// turning into Cut now, a refused Go live and a controller failure in the banner, the top
// bar on a narrow panel and the frame-rate offer.

#include "stream/panel/streampaneldialog.h"

#include "../engine/streampeers.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/tcpfaultproxy.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using namespace qiv;
using Status = StreamController::Status;

namespace {

template<typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

void smallStream(int fps = 30)
{
    QSettings settings;
    settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
    settings.setValue(QStringLiteral("stream/fps"), fps);
    settings.setValue(QStringLiteral("stream/bitrateKbps"), 1500);
    StreamVideoSettings video;
    video.quality = QStringLiteral("speed");
    saveStreamVideoSettings(video);
}

void localTest(int delaySeconds)
{
    QSettings settings;
    settings.setValue("qiv.stream.testMode", true);
    settings.setValue("qiv.stream.testLocalOnly", true);
    settings.setValue("qiv.stream.delaySeconds", delaySeconds);
}

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class TestStreamPanelLive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
        smallStream();
    }
    void cleanup()
    {
        m_panel.reset();
        if (m_stream) {
            m_stream->stop();
            if (StreamController *vertical = StreamExtras::of(m_stream.get())->verticalController())
                vertical->stop();
        }
        m_stream.reset();
        m_fixture.reset();
    }

    // Off air in test mode: the test form of Go live, the TEST badge, the grey pill.
    void offAirInTestMode()
    {
        localTest(0);
        makePanel();
        QCOMPARE(goLive()->text(), QString("● Go live (test)"));
        QVERIFY(goLive()->styleSheet().startsWith("QPushButton{background:#2a9d58;"));
        QVERIFY(goLive()->isVisibleTo(m_panel.get()) && goLive()->isEnabled());
        QVERIFY(!goLive()->property("waitsFor").isValid());
        QVERIFY(child<QLabel>(m_panel.get(), "StreamTestBadgeTop")->isVisibleTo(m_panel.get()));
        QVERIFY(!child<QLabel>(m_panel.get(), "StreamDelayBadge")->isVisibleTo(m_panel.get()));
        QCOMPARE(pill()->text(), QString("OFF AIR"));
        QCOMPARE(pill()->styleSheet(),
                 QString("color:#a1a1a6;background:#3a3a3d;border-radius:12px;padding:0;"));
        QVERIFY(!banner()->isVisibleTo(m_panel.get()));
    }

    // Go live to the real server: the pill, the button, the detail line at each width; Stop
    // without a delay ends at once, and what arrived is the program picture.
    void goLiveToRtmpServer()
    {
        test::NginxRtmp server(QStringLiteral("qivpanel"));
        QVERIFY(server.isRunning());
        StreamDestinationEntry main;
        main.id = "Main";
        main.name = "Main";
        main.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port());
        main.key = "qivpanel";
        QVERIFY(saveStreamDestinations({main}, streamSecretStore()));
        makePanel();
        QCOMPARE(goLive()->text(), QString("● Go live"));

        auto *resolution = child<QComboBox>(m_panel.get(), "StreamResolution");
        auto *codec = child<QComboBox>(m_panel.get(), "StreamCodec");
        goLive()->click();
        QCOMPARE(m_stream->status(), Status::Starting);
        QCOMPARE(goLive()->text(), QString("■ Stop stream"));
        // Connecting: the picture's size may still change, its encoding no longer.
        QVERIFY(resolution->isEnabled());
        QVERIFY(!codec->isEnabled());
        QVERIFY(goLive()->styleSheet().startsWith("QPushButton{background:#c8102e;"));
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(pill()->text(), QString("● LIVE · 1 OF 1"), 10000);
        QVERIFY(!resolution->isEnabled());
        QVERIFY(!child<QComboBox>(m_panel.get(), "StreamBitrate")->isEnabled());
        QCOMPARE(pill()->styleSheet(),
                 QString("color:#0b0b0c;background:#46c37b;border-radius:12px;padding:0;"));
        QVERIFY(!m_panel->currentStatus().detail.isEmpty());
        // The destination's card follows the stream (it is rebuilt on every health report).
        const auto card = [this]() -> QWidget * {
            for (QWidget *w : m_panel->findChildren<QWidget *>())
                if (w->property("destinationId").toString() == "Main" && w->parent())
                    return w;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(
                card() && QStringList({"LIVE", "HEALTHY"})
                        .contains(card()->findChild<QLabel *>("DestinationState")->text()),
                10000);
        QVERIFY(!card()->findChild<QPushButton *>("DestinationEdit")->isEnabled());
        QVERIFY(!child<QPushButton>(m_panel.get(), "AddDestination")->isEnabled());

        m_panel->resize(1100, 760);
        m_panel->refreshGoLive();
        auto *detail = child<QLabel>(m_panel.get(), "StreamTopDetail");
        QVERIFY(detail->isVisibleTo(m_panel.get()));
        QVERIFY(pill()->toolTip().isEmpty());
        m_panel->resize(1000, 760);
        m_panel->refreshGoLive();
        QVERIFY(!detail->isVisibleTo(m_panel.get()));
        QCOMPARE(pill()->toolTip(), detail->text());
        QVERIFY(!detail->text().isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(m_stream->framesPushed() >= 60, 15000);
        goLive()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Idle, 10000);
        QTRY_COMPARE(goLive()->text(), QString("● Go live"));
        QVERIFY(resolution->isEnabled());
        QVERIFY(codec->isEnabled());
        const QJsonObject probe = test::probeMedia(server.recording("qivpanel", 10000));
        QCOMPARE(test::firstStream(probe, "video")["height"].toInt(), 720);
    }

    // Stop with a 10 s delay and flush: Cut now counts down, the banner says why in amber,
    // and a second click ends at once. With "drop" the button never enters the ending state.
    void stopWithDelay_data()
    {
        QTest::addColumn<QString>("stopMode");
        QTest::newRow("flush") << QString();
        QTest::newRow("drop") << QString("drop");
    }
    void stopWithDelay()
    {
        QFETCH(QString, stopMode);
        localTest(10);
        if (!stopMode.isEmpty())
            QSettings().setValue("qiv.stream.delayStop", stopMode);
        // The ending's count and the panel's refresh run on the test's clock; the delay itself
        // holds the pictures in real time.
        m_stream->setClock(m_clock);
        makePanel();
        goLive()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QTest::qWait(300);
        goLive()->click();
        if (!stopMode.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Idle, 10000);
            QVERIFY(!goLive()->text().startsWith("■ Cut now"));
            return;
        }
        QVERIFY(m_stream->endingInSeconds().has_value());
        QVERIFY(goLive()->text().startsWith("■ Cut now ("));
        const int first = *m_stream->endingInSeconds();
        QVERIFY(first >= 9 && first <= 10);
        QVERIFY(bannerText()->text().contains(
                QString("Ending in %1 s: the delayed pictures are still going out.").arg(first)));
        QVERIFY(bannerText()->styleSheet().contains("#fff5a524"));
        QVERIFY(banner()->isVisibleTo(m_panel.get()));
        // The timer counts it down.
        m_clock.advance(1000);
        QCOMPARE(goLive()->text(), QString("■ Cut now (%1 s)").arg(first - 1));
        goLive()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Idle, 5000);
        QVERIFY(!m_stream->endingInSeconds());
        m_panel->refreshGoLive();
        QCOMPARE(goLive()->text(), QString("● Go live (test)"));
    }

    // A Go live the preparation refuses shows its text in red and starts nothing.
    void refusedGoLive()
    {
        makePanel();
        goLive()->click();
        QCOMPARE(m_stream->status(), Status::Idle);
        QCOMPARE(bannerText()->text(),
                 QString("Turn on a destination with a server URL and stream key."));
        QVERIFY(bannerText()->styleSheet().contains("#ffe5484d"));
        QVERIFY(banner()->isVisibleTo(m_panel.get()));
        QCOMPARE(goLive()->text(), QString("● Go live"));
    }

    // A server that cannot be reached fails the stream; the failure stays after the stream
    // stopped and goes when the next stream goes live.
    void failureStaysUntilNextLive()
    {
        StreamDestinationEntry gone;
        gone.id = "Gone";
        gone.name = "Gone";
        gone.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closedPort());
        gone.key = "k";
        QVERIFY(saveStreamDestinations({gone}, streamSecretStore()));
        m_stream->setReconnectPauses({10});
        makePanel();
        goLive()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->lastFailure().isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_stream->status() == Status::Error
                                         || m_stream->status() == Status::Idle,
                                 30000);
        QVERIFY(bannerText()->styleSheet().contains("#ffe5484d"));
        QVERIFY(!bannerText()->text().isEmpty());
        m_panel->refreshGoLive();
        QCOMPARE(goLive()->text(), QString("● Go live"));
        QVERIFY(!bannerText()->text().isEmpty());

        localTest(0);
        goLive()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QVERIFY(m_panel->lastFailure().isEmpty());
        QVERIFY(!banner()->isVisibleTo(m_panel.get()));
    }

    // One of two destinations turned away at Go live while the other goes on air: its card says
    // it is tried again and offers a retry by hand, the banner names it while it is down and
    // goes once it is on air, and nothing of it stays after Stop.
    void downDestinationIsRetriedFromItsCard()
    {
        test::NginxRtmp server(QStringLiteral("qivpair"));
        QVERIFY(server.isRunning());
        test::TcpFaultProxy proxy(server.port());
        proxy.setRefusing(true);
        StreamDestinationEntry main;
        main.id = "Main";
        main.name = "Main";
        main.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(server.port());
        main.key = "qivpair1";
        StreamDestinationEntry second = main;
        second.id = "Second";
        second.name = "Second";
        second.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(proxy.port());
        second.key = "qivpair2";
        QVERIFY(saveStreamDestinations({main, second}, streamSecretStore()));
        makePanel();
        goLive()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        const auto card = [this](const QString &id) -> QWidget * {
            for (QWidget *w : m_panel->findChildren<QWidget *>())
                if (w->property("destinationId").toString() == id && w->parent())
                    return w;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(card("Second")
                                         && card("Second")->findChild<QLabel *>("DestinationState")
                                                    ->text()
                                                    .startsWith("RECONNECTING"),
                                 20000);
        QVERIFY(!card("Main")->findChild<QPushButton *>("DestinationRetry"));
        m_panel->showFailure();
        QVERIFY(bannerText()->text().startsWith("Second: Reconnecting"));

        proxy.setRefusing(false);
        QPushButton *retry = card("Second")->findChild<QPushButton *>("DestinationRetry");
        QVERIFY(retry);
        QCOMPARE(retry->accessibleName(), QString("Retry Second"));
        retry->click();
        // On air again (what the card says of its health then, the drops while it was down
        // included, is the health's business).
        QTRY_VERIFY_WITH_TIMEOUT(m_stream->destinationHealth().size() == 2
                                         && m_stream->destinationHealth().at(1).state
                                                    == StreamDestinationState::live,
                                 10000);
        QTRY_VERIFY(!card("Second")->findChild<QLabel *>("DestinationState")->text().startsWith(
                "RECONNECTING"));
        QVERIFY(!card("Second")->findChild<QPushButton *>("DestinationRetry"));
        QTRY_VERIFY(!banner()->isVisibleTo(m_panel.get()));

        proxy.setRefusing(true);
        proxy.cut();
        QTRY_VERIFY_WITH_TIMEOUT(card("Second")->findChild<QLabel *>("DestinationState")
                                         ->text()
                                         .startsWith("RECONNECTING"),
                                 20000);
        m_panel->showFailure();
        QVERIFY(banner()->isVisibleTo(m_panel.get()));
        goLive()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Idle, 10000);
        QTRY_VERIFY(!banner()->isVisibleTo(m_panel.get()));
    }

    // Every current key and passphrase in a failure text is masked, raw or percent-encoded,
    // in any letter case; other text is kept as it stands.
    void failureTextMasksSecrets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("key in url") << "Couldn't reach rtmp://a/live/live_123-abc: refused"
                                    << "Couldn't reach rtmp://a/live/••••: refused";
        QTest::newRow("encoded passphrase")
                << "srt://h:9000?passphrase=p%40ss%2Fword%21%21" << "srt://h:9000?passphrase=••••";
        QTest::newRow("lower-case encoding")
                << "srt://h:9000?passphrase=p%40ss%2fword%21%21" << "srt://h:9000?passphrase=••••";
        QTest::newRow("token") << "WHIP said 401 for Bearer tok.EN.long"
                               << "WHIP said 401 for Bearer ••••";
        QTest::newRow("nothing secret") << "Connection <b>refused</b>"
                                        << "Connection <b>refused</b>";
    }
    void failureTextMasksSecrets()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        StreamDestinationEntry rtmp;
        rtmp.id = "A";
        rtmp.url = "rtmp://a/live";
        rtmp.key = "live_123-abc";
        StreamDestinationEntry srt;
        srt.id = "B";
        srt.url = "srt://h:9000";
        srt.passphrase = "p@ss/word!!";
        StreamDestinationEntry whip;
        whip.id = "C";
        whip.url = "https://w/whip";
        whip.key = "tok.EN.long";
        QCOMPARE(maskStreamSecrets(text, {rtmp, srt, whip}), shown);

        QVERIFY(saveStreamDestinations({rtmp, srt, whip}, streamSecretStore()));
        makePanel();
        emit m_stream->failed(text);
        QCOMPARE(bannerText()->text(), shown);
        QCOMPARE(bannerText()->textFormat(), Qt::PlainText);
    }

    // The offer shows on its own while live; its button changes the running stream to the
    // offered rate, stores it and hides the offer.
    void frameRateOffer()
    {
        smallStream(60);
        localTest(0);
        makePanel();
        goLive()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        QVERIFY(!banner()->isVisibleTo(m_panel.get()));
        m_stream->announceFrameRateOfferForTest({60, 48, 720, 30});
        auto *offer = child(m_panel.get(), "StreamFrameRateOffer");
        QVERIFY(offer->isVisibleTo(m_panel.get()));
        QVERIFY(banner()->isVisibleTo(m_panel.get()));
        QVERIFY(!bannerText()->isVisibleTo(m_panel.get()));
        auto *button = child<QPushButton>(m_panel.get(), "StreamSwitchFrameRate");
        QCOMPARE(button->text(), QString("Switch to 30 fps"));
        QVERIFY(offer->findChild<QLabel *>()->text().startsWith(
                "This PC is making about 48 of the 60 frames a second. It can do 720p at 30 fps"));
        button->click();
        QCOMPARE(loadStreamSettings().fps, 30);
        QVERIFY(!m_stream->frameRateOffer());
        QVERIFY(!offer->isVisibleTo(m_panel.get()));
        QVERIFY(!banner()->isVisibleTo(m_panel.get()));
        QCOMPARE(m_stream->status(), Status::Live);
    }

private:
    void makePanel()
    {
        m_panel = std::make_unique<StreamPanelDialog>(m_stream.get(), nullptr);
        m_panel->resize(1280, 760);
        m_panel->show();
        m_panel->refreshGoLive();
    }
    QPushButton *goLive() { return child<QPushButton>(m_panel.get(), "StreamGoLive"); }
    QLabel *pill() { return child<QLabel>(m_panel.get(), "StreamPill"); }
    QLabel *bannerText() { return child<QLabel>(m_panel.get(), "StreamBannerText"); }
    QWidget *banner() { return child(m_panel.get(), "StreamBanner"); }

    // Outlives each test's stream and panel, whose timers it may run.
    test::FakeClock m_clock;
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
    std::unique_ptr<StreamPanelDialog> m_panel;
};

QTEST_MAIN(TestStreamPanelLive)
#include "tst_streampanellive.moc"
