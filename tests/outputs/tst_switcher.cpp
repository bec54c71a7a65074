// The ATEM switcher against a fake switcher on 127.0.0.1: the bytes, the session and packet
// ids, the status machine with its time-out, the director's cuts and its one warning per
// outage; the preferences lookup; and the Spout senders with their Linux answer.

#include "engine/revozoruvengine.h"
#include "outputs/atemswitcher.h"
#include "outputs/spoutsender.h"
#include "support/enginefixture.h"
#include "support/temphome.h"

#include <QApplication>
#include <QNetworkDatagram>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using namespace qiv;

namespace {

// A switcher on loopback: answers a hello with a session id and records the cut packets.
class FakeSwitcher : public QObject
{
public:
    explicit FakeSwitcher(quint16 session) : m_session(session)
    {
        // Port 0 lets the system pick a free port; the tests read it back through port() and hand
        // it to the client.
        m_socket.bind(QHostAddress::LocalHost, 0);
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] {
            // The loop drains the socket because Qt does not signal readyRead again for later
            // datagrams while one is left unread.
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = m_socket.receiveDatagram();
                // Recorded before the test for an answer, so a switcher with answer set to false
                // still shows which packets reached it.
                received.append(datagram.data());
                // Only an exact hello gets a reply. Cut packets are just recorded, so the client
                // hears nothing back about them.
                if (datagram.data() == AtemClient::helloPacket() && answer) {
                    QByteArray reply(20, '\0');
                    reply[0] = char(0x10 | 0x08);
                    // The second byte holds the packet length, here 20, as it does in the hello
                    // (0x0c for 12 bytes) and in a cut (0x18 for 24).
                    reply[1] = 20;
                    // The session id goes out high byte first: 0x8001 becomes 80 01 in bytes 2 and
                    // 3. An id above 0x7FFF also shows up sign errors in the client's reading of
                    // it.
                    reply[2] = char(m_session >> 8);
                    reply[3] = char(m_session & 0xFF);
                    m_socket.writeDatagram(reply, datagram.senderAddress(), datagram.senderPort());
                }
            }
        });
    }

    quint16 port() const { return m_socket.localPort(); }
    QList<QByteArray> cuts() const
    {
        // A cut is told by its length of 24 and the tag at byte 16, so the 12-byte hello that
        // opens each session is left out of the count.
        QList<QByteArray> list;
        for (const QByteArray &packet : received)
            if (packet.size() == 24 && packet.mid(16, 4) == "CPgI")
                list.append(packet);
        return list;
    }

    QList<QByteArray> received;
    // Read when a datagram arrives, not at construction, so a test can clear it any time before
    // the event loop runs.
    bool answer = true;

private:
    QUdpSocket m_socket;
    quint16 m_session;
};

// A loopback port with nobody behind it.
quint16 deadPort()
{
    // The probe closes when the function returns, which is what leaves the returned port without a
    // listener.
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// A trigger carries both halves. The tests pass macro -1 for a plain cut and input 0 for a macro
// without a cut.
Cue switcherCue(const QString &title, int input, int macro)
{
    Cue cue = test::textCue(title, 1);
    cue.atemTrigger = AtemTrigger{input, macro};
    return cue;
}

// Writes the prefixed keys. Call it before building a director, or follow it with
// reloadSettings(), since a director that is already running holds the settings it read earlier.
void useSwitcher(bool enabled, const QString &host, quint16 port)
{
    QSettings settings;
    settings.setValue("prefs/atemEnabled", enabled);
    settings.setValue("prefs/atemHost", host);
    settings.setValue("prefs/atemPort", port);
}

// A kit that records what the sender asked of it.
struct KitLog
{
    // The calls in the order they came; spoutSinkAlpha compares the whole list, so an extra or
    // misplaced call fails it.
    QStringList calls;
    QByteArray name;
    QImage lastImage;
    bool openWorks = true;
};

class RecordingKit : public SpoutKit
{
public:
    explicit RecordingKit(KitLog *log) : m_log(log) { }
    bool openDirectX11() override
    {
        m_log->calls << "open";
        return m_log->openWorks;
    }
    void closeDirectX11() override { m_log->calls << "close"; }
    bool setSenderName(const char *name) override
    {
        m_log->calls << "name";
        // Assigning to a QByteArray copies the characters up to the terminating zero, so the log
        // does not depend on the caller's buffer.
        m_log->name = name;
        return true;
    }
    bool sendImage(const uchar *pixels, unsigned width, unsigned height, int bytesPerLine) override
    {
        m_log->calls << "send";
        // A QImage built over a pixel pointer only refers to that memory, so copy() is needed to
        // keep the picture after the call. Format_ARGB32 reads the bytes with no alpha conversion,
        // which lets the tests see the colour values exactly as sent.
        m_log->lastImage = QImage(pixels, int(width), int(height), bytesPerLine,
                                  QImage::Format_ARGB32)
                                   .copy();
        return true;
    }
    void releaseSender() override { m_log->calls << "release"; }

private:
    // Not owned. The sender owns the kit, so the log lives outside it and must outlive it:
    // destroying an open sender still adds calls.
    KitLog *m_log;
};

} // namespace

// Qt Test runs each private slot as a test, in declaration order, and a slot with a matching _data
// slot once per row.
class TestSwitcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packetBytes()
    {
        QCOMPARE(AtemClient::helloPacket().toHex(' '),
                 QByteArray("10 0c 00 00 00 00 00 00 00 00 00 00"));
        // The arguments are session, packet id and input. They land in bytes 2 and 3, bytes 10 and
        // 11, and the last two bytes; 43 50 67 49 is the ASCII tag that cuts() looks for.
        QCOMPARE(AtemClient::programInputPacket(0x8001, 1, 1).toHex(' '),
                 QByteArray("08 18 80 01 00 00 00 00 00 00 00 01 00 0c 00 00 43 50 67 49 00 00 "
                            "00 01"));
    }

    void connectsOnceAnswered()
    {
        FakeSwitcher switcher(0x8001);
        AtemClient client;
        // The spy is attached before connecting, or the change to Connecting would be missed and
        // the count of two would fail.
        QSignalSpy statuses(&client, &AtemClient::statusChanged);
        QVERIFY(!client.setProgramInput(3)); // not connected
        client.connectToSwitcher("127.0.0.1", switcher.port());
        // Connecting can be checked without waiting: the reply needs the event loop, which first
        // runs inside the QTRY_COMPARE below.
        QCOMPARE(client.status(), AtemClient::Connecting);
        QTRY_COMPARE(client.status(), AtemClient::Connected);
        QCOMPARE(client.sessionId(), quint16(0x8001));
        QCOMPARE(statuses.size(), 2);
        QCOMPARE(statuses.at(0).at(0).value<AtemClient::Status>(), AtemClient::Connecting);

        QVERIFY(client.setProgramInput(1));
        QVERIFY(client.setProgramInput(0x12345)); // only the low 16 bits go out
        QTRY_COMPARE(switcher.cuts().size(), 2);
        QCOMPARE(switcher.cuts().at(0), AtemClient::programInputPacket(0x8001, 1, 1));
        QCOMPARE(switcher.cuts().at(1).right(2).toHex(), QByteArray("2345"));
        // The packet id counts up by one with each cut in a session: the first cut carried 1, this
        // one 2.
        QCOMPARE(switcher.cuts().at(1).mid(10, 2).toHex(), QByteArray("0002"));

        client.disconnectFromSwitcher();
        QCOMPARE(client.status(), AtemClient::Disconnected);
        QVERIFY(!client.setProgramInput(1));
    }

    // Both rows must end in Failed: in one the hello arrives and is ignored, in the other there is
    // no socket to receive it.
    void failsWithoutAnswer_data()
    {
        QTest::addColumn<bool>("nobodyThere");
        QTest::newRow("silent switcher") << false;
        QTest::newRow("closed port") << true;
    }

    void failsWithoutAnswer()
    {
        QFETCH(bool, nobodyThere);
        FakeSwitcher silent(0x1234);
        silent.answer = false;
        AtemClient client;
        // Set before connecting and kept well under the five seconds that QTRY_COMPARE waits by
        // default.
        client.setReplyTimeoutMs(300);
        client.connectToSwitcher("127.0.0.1", nobodyThere ? deadPort() : silent.port());
        QTRY_COMPARE(client.status(), AtemClient::Failed);
        QVERIFY(!client.setProgramInput(2));
        if (!nobodyThere)
            QTRY_COMPARE(silent.received.size(), 1); // the hello, and no cut
    }

    void directorCutsLiveCues()
    {
        test::EngineFixture engine;
        FakeSwitcher switcher(0x0042);
        // The blanks around the host are deliberate: a padded entry must still connect.
        useSwitcher(true, " 127.0.0.1 ", switcher.port());
        for (const Cue &cue : {switcherCue("Opening", 4, -1), switcherCue("Macro only", 0, 2),
                               test::textCue("Plain", 1)})
            engine->runningOrder().append(cue);
        AtemDirector director(engine.engine(), nullptr);
        QSignalSpy warnings(&director, &AtemDirector::warning);
        // The cue may go live only once the client is connected; before that the director would
        // warn instead of cutting.
        QTRY_COMPARE(director.client()->status(), AtemClient::Connected);

        engine->live().goLive(0, 0);
        QTRY_COMPARE(switcher.cuts().size(), 1);
        QCOMPARE(switcher.cuts().at(0), AtemClient::programInputPacket(0x0042, 1, 4));
        engine->live().goLive(1, 0); // a macro slot is never sent
        engine->live().goLive(2, 0);
        // An absent packet gives nothing to wait for, so a fixed pause gives a stray cut time to
        // arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(switcher.cuts().size(), 1);
        QCOMPARE(warnings.size(), 0);
    }

    void directorWarnsOncePerOutage()
    {
        test::EngineFixture engine;
        useSwitcher(true, "127.0.0.1", deadPort());
        for (const Cue &cue : {switcherCue("First", 2, -1), switcherCue("Second", 3, -1),
                               switcherCue("Macro", 0, 1)})
            engine->runningOrder().append(cue);
        AtemDirector director(engine.engine(), nullptr);
        QSignalSpy warnings(&director, &AtemDirector::warning);
        // Before the switcher has answered: not connected.
        engine->live().goLive(0, 0);
        // No event loop runs between these calls, so all three cues meet the same unconnected
        // client and only the first one warns.
        engine->live().goLive(1, 0);
        engine->live().goLive(2, 0);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(),
                 QString("“First” asked the switcher to cut, but the ATEM is not connected."));
        // A reconnect starts a new outage.
        director.reloadSettings();
        engine->live().goLive(0, 0);
        // Two in total: reloadSettings() allowed one more warning for the cue that had already
        // been reported.
        QCOMPARE(warnings.size(), 2);
        // Script markers warn too, even with the switcher switched off.
        useSwitcher(false, "127.0.0.1", 1);
        // The first director still listens to the same engine, so this one gets a spy of its own.
        AtemDirector off(engine.engine(), nullptr);
        QSignalSpy offWarnings(&off, &AtemDirector::warning);
        engine->live().goLive(1, 0);
        // A live cue is passed over quietly when the switcher is disabled, while fireTrigger()
        // called directly warns, once, with the title it was given first.
        QCOMPARE(offWarnings.size(), 0);
        off.fireTrigger(AtemTrigger{5, -1}, "A cue marker");
        off.fireTrigger(AtemTrigger{6, -1}, "Again");
        QCOMPARE(offWarnings.size(), 1);
        QVERIFY(offWarnings.at(0).at(0).toString().startsWith("“A cue marker”"));
    }

    void directorFollowsSettings()
    {
        test::EngineFixture engine;
        FakeSwitcher switcher(7);
        {
            // Bare keys without the prefs/ prefix, so the connection below proves that the lookup
            // falls back to them.
            QSettings settings;
            settings.setValue("atemEnabled", true);
            settings.setValue("atemHost", "127.0.0.1"); // only the older bare key
            settings.setValue("atemPort", switcher.port());
        }
        AtemDirector director(engine.engine(), nullptr);
        QVERIFY(director.client());
        QTRY_COMPARE(director.client()->status(), AtemClient::Connected);
        QSettings().setValue("prefs/atemHost", "   "); // blank: the fallback, an empty host
        director.reloadSettings();
        // The bare host is still stored, yet the blank prefixed one hides it. With no host left,
        // the client is disconnected by the time reloadSettings() returns.
        QCOMPARE(director.client()->status(), AtemClient::Disconnected);
    }

    void prefsLookup_data()
    {
        QTest::addColumn<QVariant>("prefixed");
        QTest::addColumn<QVariant>("bare");
        QTest::addColumn<QVariant>("expected");
        // An invalid QVariant means the key is not written at all, which differs from a blank
        // value.
        const QVariant none;
        QTest::newRow("prefixed wins") << QVariant("a") << QVariant("b") << QVariant("a");
        QTest::newRow("blank prefixed gives fallback") << QVariant("  ") << QVariant("b")
                                                       << QVariant("fallback");
        QTest::newRow("bare when no prefixed") << none << QVariant("b") << QVariant("b");
        QTest::newRow("fallback when neither") << none << none << QVariant("fallback");
    }

    void prefsLookup()
    {
        QFETCH(QVariant, prefixed);
        QFETCH(QVariant, bare);
        QFETCH(QVariant, expected);
        // Created before the settings object. The rows need a store without keys from earlier
        // rows: a leftover prefixed value would break the row that expects the bare one.
        test::TempHome home;
        QSettings settings;
        if (prefixed.isValid())
            settings.setValue("prefs/atemHost", prefixed);
        if (bare.isValid())
            settings.setValue("atemHost", bare);
        QCOMPARE(prefsValue("atemHost", "fallback").toString(), expected.toString());
    }

    void spoutNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QString() << QByteArray("QIV Vavozarar");
        QTest::newRow("plain") << QString("Stage") << QByteArray("Stage");
        // 150 two-byte characters: 300 bytes, cut to 127 characters (254 bytes).
        QTest::newRow("long") << QString(150, QChar(0x00E9))
                              << QString(127, QChar(0x00E9)).toUtf8();
    }

    void spoutNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        QCOMPARE(spoutSenderName(name), expected);
        // The limit counts bytes, not characters: a 128th two-byte character would make 256, so
        // the cut falls at 254 and no character is split.
        QVERIFY(spoutSenderName(name).size() <= 255);
    }

    void spoutSinkAlpha_data()
    {
        QTest::addColumn<QVariant>("alphaMode");
        QTest::addColumn<bool>("straight");
        QTest::newRow("no value") << QVariant() << false;
        QTest::newRow("premultiplied") << QVariant(1) << false;
        QTest::newRow("straight") << QVariant(0) << true;
    }

    void spoutSinkAlpha()
    {
        QFETCH(QVariant, alphaMode);
        QFETCH(bool, straight);
        KitLog log;
        auto sink = makeSpoutSink(
                std::make_unique<SpoutFrameSender>(std::make_unique<RecordingKit>(&log)));
        QVERIFY(!sink->isRunning());
        // An unopened sink must drop the frame without reaching the kit, so the image can stay
        // unfilled.
        sink->sendFrame(QImage(4, 4, QImage::Format_ARGB32_Premultiplied), std::nullopt);
        QVERIFY(!log.calls.contains("send")); // a closed sender sends nothing
        QVERIFY(sink->start(""));
        QCOMPARE(log.name, QByteArray("QIV Vavozarar"));
        QVERIFY(!sink->preferredSize().isValid());
        QVERIFY(!sink->programAudio());

        // Half-transparent red as the renderer gives it: premultiplied.
        QImage frame(4, 4, QImage::Format_ARGB32_Premultiplied);
        // fill() with an integer writes the raw pixel, so red 100 is stored as the already
        // multiplied value for alpha 128.
        frame.fill(qRgba(100, 0, 0, 128));
        std::optional<int> mode;
        if (alphaMode.isValid())
            mode = alphaMode.toInt();
        sink->sendFrame(frame, mode);
        QCOMPARE(qAlpha(log.lastImage.pixel(0, 0)), 128);
        // Straight alpha divides the multiplication out again: 100 * 255 / 128 is about 199.
        // Premultiplied output, also used when no mode is given, keeps 100.
        QCOMPARE(qRed(log.lastImage.pixel(0, 0)), straight ? 199 : 100);

        // Re-opening releases the old name first; the destructor closes.
        QVERIFY(sink->start("Renamed"));
        sink.reset();
        // The first start gives open and name, the one frame gives send. The second start runs
        // release and close before opening again, and reset() adds the last pair.
        QCOMPARE(log.calls,
                 QStringList({"open", "name", "send", "release", "close", "open", "name",
                              "release", "close"}));
    }

    void spoutFailures()
    {
        KitLog log;
        log.openWorks = false;
        SpoutFrameSender sender(std::make_unique<RecordingKit>(&log));
        // A failed open must leave the sender closed, so that the frame sent next is refused
        // instead of going to a kit that never started.
        QVERIFY(!sender.open("Stage"));
        QVERIFY(!sender.isOpen());
        QVERIFY(!sender.sendImage(QImage(2, 2, QImage::Format_RGB32)));
        // This platform has no Direct3D 11: Spout is never offered.
        QVERIFY(!spoutAvailable());
        SpoutFrameSender platform;
        QVERIFY(!platform.open("Stage"));
    }
};

int main(int argc, char **argv)
{
    // The sockets, timers and QTRY waits need an application object, so it is built before the
    // test object and outlives it.
    QApplication app(argc, argv);
    TestSwitcher test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_switcher.moc"
