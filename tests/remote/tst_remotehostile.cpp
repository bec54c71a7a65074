// The phone remote with a hostile or broken device on the network: bursts and floods of
// commands from an approved phone, connections held by phones nobody approved, handshakes
// sent back to back, slow and non-reading clients, foreign Host and Origin headers, unmasked
// frames and connections reset after their handshake. Each case keeps an approved phone
// served. Runs in a network namespace of its own, from many loopback addresses.

#include "engine/revozoruvengine.h"
#include "remote/framewatch.h"
#include "remote/mdnsresponder.h"
#include "remote/remoteaccessstore.h"
#include "remote/remoteapprovalbanner.h"
#include "remote/remotelog.h"
#include "remote/remoteserver.h"
#include "support/approvalcards.h"
#include "support/clocksteps.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/phoneattack.h"
#include "support/phoneclient.h"
#include "support/rawwebsocket.h"
#include "support/residentmemory.h"
#include "support/tcpfaultproxy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace qiv;
using test::RawWebSocket;

Q_DECLARE_METATYPE(QJsonObject)

namespace {

const QString kSlowDown = QStringLiteral("Too many commands — slow down.");

using Phone = test::PhoneClient;

// The first line of the server's answer to one HTTP request sent from `from`.
QByteArray httpStatus(const QString &from, quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.bind(QHostAddress(from), 0);
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return "no connection";
    socket.write(request);
    QByteArray answer;
    const bool complete = QTest::qWaitFor([&] {
        answer += socket.readAll();
        return answer.contains("\r\n\r\n");
    }, 3000);
    return complete ? answer.left(answer.indexOf("\r\n")) : QByteArray("no answer");
}

// How many changes of slide the event loop made at most between two ticks of a 2 ms timer:
// one a turn means the thread went back to painting and reading after each.
class TurnProbe
{
public:
    explicit TurnProbe(RevozoruvEngine *engine)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_most = qMax(m_most, m_steps);
            m_steps = 0;
        });
        m_changes
                = QObject::connect(&engine->live(), &LiveModel::liveChanged, [this] { ++m_steps; });
        m_timer.start(2);
    }
    ~TurnProbe() { QObject::disconnect(m_changes); }
    int most() const { return qMax(m_most, m_steps); }

private:
    QTimer m_timer;
    QMetaObject::Connection m_changes;
    int m_steps = 0;
    int m_most = 0;
};


QString announcedName()
{
    return remoteHostLabel(QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0).trimmed())
            + QStringLiteral(".local");
}

} // namespace

class TestRemoteHostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void burstOfNext();
    void rateOfCommands();
    void identifyLimited();
    void unapprovedCaps();
    void handshakesBackToBack();
    void slowHttpFromOneAddress();
    void readerThatNeverReads();
    void silentUnapprovedClosed();
    void hostAndOrigin_data();
    void hostAndOrigin();
    void upgradeHostAndOrigin_data();
    void upgradeHostAndOrigin();
    void pingFloods_data();
    void pingFloods();
    void waitingPlacesBounded();
    void turnedAwayClosedAndRefused();
    void slowHttpFromManyAddresses();
    void lateCommandsDropped();
    void frames_data();
    void frames();
    void resetAfterHandshake();
    void logSaysWhoDrove();
    void approvedPhoneLostConnections();
    void waitingPhoneUnderAttack_data();
    void waitingPhoneUnderAttack();
    void waitingPhoneAfterOthersWaitedTheirTime();
    void phonesBehindOneAddress();

private:
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server->port())); }
    quint16 port() const { return m_server->port(); }
    // With a clock, the server's timeouts run on it.
    void restart(const RemoteServer::Timing &timing, Clock *clock = nullptr);
    // Runs the fake clock (test::advanceUntil); before each step the connections from the
    // answering peer ports have answered the server's pings.
    bool runClockUntil(const std::function<bool()> &done, qint64 limitMs,
                       const std::function<QList<quint16>()> &answering);
    bool runClock(qint64 ms, const std::function<QList<quint16>()> &answering);
    // True once no connection from the answering peer ports waits for a pong.
    std::function<bool()> pingsAnswered(const std::function<QList<quint16>()> &answering) const;
    // An approved phone from 127.0.0.1, greeted.
    std::unique_ptr<Phone> approvedPhone();
    bool served(Phone &phone);

    std::unique_ptr<test::EngineFixture> m_engine;
    std::unique_ptr<RemoteAccessStore> m_store;
    test::FakeClock m_clock; // outlives every server
    std::unique_ptr<RemoteServer> m_server;
};

void TestRemoteHostile::initTestCase()
{
    if (qgetenv("QIV_IN_NETNS") != "1")
        QSKIP("starts the phone remote: runs only in a network namespace of its own");
    QCoreApplication::setOrganizationName(QStringLiteral("QIV Test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_remotehostile"));
    qRegisterMetaType<QJsonObject>();
}

void TestRemoteHostile::init()
{
    m_engine = std::make_unique<test::EngineFixture>();
    m_engine->engine()->runningOrder().beginBatch();
    for (int i = 0; i < 30; ++i)
        m_engine->engine()->runningOrder().append(
                test::textCue(QStringLiteral("Cue %1").arg(i), 4));
    m_engine->engine()->runningOrder().endBatch();
    m_store = std::make_unique<RemoteAccessStore>();
    m_server = std::make_unique<RemoteServer>(m_engine->engine());
    m_server->setAccessStore(m_store.get());
    QVERIFY(m_server->start(0));
}

void TestRemoteHostile::cleanup()
{
    m_server.reset();
    m_store.reset();
    m_engine.reset();
}

void TestRemoteHostile::restart(const RemoteServer::Timing &timing, Clock *clock)
{
    m_server->stop();
    m_server->setTiming(timing);
    if (clock)
        m_server->setClock(*clock);
    QVERIFY(m_server->start(0));
}

namespace {
// A step of the fake clock no longer than the server's housekeeping period in these tests.
constexpr qint64 kClockStepMs = 25;
} // namespace

std::function<bool()> TestRemoteHostile::pingsAnswered(
        const std::function<QList<quint16>()> &answering) const
{
    return [this, answering] {
        const QList<quint16> waiting = m_server->unansweredPings();
        const QList<quint16> ports = answering();
        return std::none_of(ports.cbegin(), ports.cend(),
                            [&](quint16 port) { return waiting.contains(port); });
    };
}

bool TestRemoteHostile::runClockUntil(const std::function<bool()> &done, qint64 limitMs,
                                      const std::function<QList<quint16>()> &answering)
{
    return test::advanceUntil(m_clock, done, limitMs, kClockStepMs, pingsAnswered(answering));
}

bool TestRemoteHostile::runClock(qint64 ms, const std::function<QList<quint16>()> &answering)
{
    return test::advanceWithPeers(m_clock, ms, kClockStepMs, pingsAnswered(answering));
}

std::unique_ptr<Phone> TestRemoteHostile::approvedPhone()
{
    m_store->approve(QStringLiteral("127.0.0.1"), QStringLiteral("Pastor"));
    auto phone = std::make_unique<Phone>(url());
    if (!QTest::qWaitFor([&] { return phone->count(QStringLiteral("cues")) == 1; }, 5000))
        return nullptr;
    return phone;
}

// Answered within a second.
bool TestRemoteHostile::served(Phone &phone)
{
    const int before = phone.count(QStringLiteral("cues"));
    phone.send({{"type", "getCues"}});
    return QTest::qWaitFor([&] { return phone.count(QStringLiteral("cues")) > before; }, 1000);
}

// A thousand "next" in one burst, each costing what a slide change costs the outputs: a few
// steps are taken, one a turn of the event loop, the rest dropped with one word to the phone;
// all within a second. (The lateness itself is measured by bench_remote_server.)
void TestRemoteHostile::burstOfNext()
{
    RevozoruvEngine *engine = m_engine->engine();
    engine->live().goLive(0, 0);
    auto phone = approvedPhone();
    QVERIFY(phone);
    // What an output window and a network feed cost on a change of slide.
    connect(&engine->live(), &LiveModel::liveChanged, this, [] {
        QElapsedTimer render;
        render.start();
        while (render.elapsed() < 15) {
        }
    });
    const int statesBefore = phone->count(QStringLiteral("state"));
    const qint64 sent = phone->clock.elapsed();
    for (int i = 0; i < 1000; ++i)
        phone->socket.sendTextMessage(QStringLiteral(R"({"type":"next"})"));
    phone->socket.flush();
    TurnProbe probe(engine);
    QTRY_COMPARE(phone->errors(kSlowDown), 1);
    QTest::qWait(1200);
    const int position = engine->live().cueIndex() * 4 + engine->live().slideIndex();
    QVERIFY2(position >= 1 && position <= RemoteServer::kMaxStepsPerRun,
             qPrintable(QString::number(position)));
    QCOMPARE(phone->count(QStringLiteral("state")) - statesBefore, position);
    QVERIFY2(phone->arrived.last() - sent < 1000,
             qPrintable(QStringLiteral("answered after %1 ms").arg(phone->arrived.last() - sent)));
    QVERIFY2(probe.most() <= 1, qPrintable(QStringLiteral("%1 steps in one turn").arg(probe.most())));
    QVERIFY(served(*phone));
}

// Over 20 a second a phone is told once and slowed; what does not fit its queue is dropped.
void TestRemoteHostile::rateOfCommands()
{
    auto phone = approvedPhone();
    QVERIFY(phone);
    const int before = phone->count(QStringLiteral("state"));
    for (int i = 0; i < 40; ++i)
        phone->send({{"type", "getState"}});
    QTRY_COMPARE_WITH_TIMEOUT(phone->count(QStringLiteral("state")) - before,
                              RemoteServer::kMaxQueuedMessages, 5000);
    QCOMPARE(phone->errors(kSlowDown), 1);
    // Past the burst the queue goes at the phone's rate.
    QList<qint64> answered;
    for (qsizetype i = 0; i < phone->messages.size(); ++i) {
        if (phone->messages[i].value("type").toString() == QLatin1String("state"))
            answered << phone->arrived[i];
    }
    const double slowedSeconds = double(RemoteServer::kMaxQueuedMessages - RemoteServer::kMessageBurst)
            / RemoteServer::kMessagesPerSecond;
    QVERIFY(answered.last() - answered.at(before) >= qint64(slowedSeconds * 1000 * 0.8));
    QTest::qWait(100);
    QCOMPARE(phone->count(QStringLiteral("state")) - before, RemoteServer::kMaxQueuedMessages);
    QVERIFY(served(*phone));
}

// A phone renaming itself in a burst: one name at once, the last one a second later.
void TestRemoteHostile::identifyLimited()
{
    restart(RemoteServer::Timing(), &m_clock);
    RawWebSocket raw(QStringLiteral("127.0.0.41"), port());
    QCOMPARE(raw.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QStringList names;
    connect(m_store.get(), &RemoteAccessStore::changed, this, [&] {
        const QString name = m_store->pending().value(0).name;
        if (name.startsWith(QLatin1Char('n')) && (names.isEmpty() || names.last() != name))
            names << name;
    });
    QByteArray burst;
    for (int i = 1; i <= 8; ++i)
        burst += test::clientFrame(QStringLiteral(R"({"type":"identify","deviceName":"n%1"})").arg(i).toUtf8());
    raw.send(burst);
    QTRY_COMPARE((raw.pump(), raw.types().count(QStringLiteral("pairing"))), 9);
    QCOMPARE(names, QStringList{"n1"});
    m_clock.advance(RemoteServer::kRenameIntervalMs - 1);
    QCOMPARE(names, QStringList{"n1"});
    m_clock.advance(1);
    QCOMPARE(m_store->pending().value(0).name, QStringLiteral("n8"));
    QCOMPARE(names, (QStringList{"n1", "n8"}));
}

// Phones nobody approved have a share of their own, in all and per address, which never
// keeps an approved phone out; a phone holding no place gets one at the cost of the newest
// connection of the address that kept trying for more.
void TestRemoteHostile::unapprovedCaps()
{
    std::vector<std::unique_ptr<RawWebSocket>> held;
    for (int a = 1; a <= RemoteServer::kMaxUnapprovedClients / RemoteServer::kMaxUnapprovedPerAddress; ++a) {
        for (int i = 0; i < RemoteServer::kMaxUnapprovedPerAddress; ++i) {
            held.push_back(std::make_unique<RawWebSocket>(QStringLiteral("127.0.4.%1").arg(a), port()));
            QCOMPARE(held.back()->upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
        }
    }
    QTRY_COMPARE(int(m_store->pending().size()), 8);
    RawWebSocket third(QStringLiteral("127.0.4.1"), port());
    QCOMPARE(third.upgrade(), QByteArray("HTTP/1.1 503 Service Unavailable"));
    RawWebSocket newcomer(QStringLiteral("127.0.4.20"), port());
    QCOMPARE(newcomer.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_VERIFY_WITH_TIMEOUT((held[1]->pump(), !held[1]->isConnected()), 5000);
    QCOMPARE(held[1]->closeCode(), int(QWebSocketProtocol::CloseCodeNormal));
    for (std::size_t i = 0; i < held.size(); ++i)
        QVERIFY(i == 1 || held[i]->pump());
    QTRY_COMPARE(int(m_store->pending().size()), 9);
    RawWebSocket second(QStringLiteral("127.0.4.20"), port());
    QCOMPARE(second.upgrade(), QByteArray("HTTP/1.1 503 Service Unavailable"));

    auto phone = approvedPhone();
    QVERIFY(phone);
    QVERIFY(served(*phone));
}

// Upgrades sent back to back count from their request on, not once their handshake is done.
void TestRemoteHostile::handshakesBackToBack()
{
    std::vector<std::unique_ptr<RawWebSocket>> burst;
    const auto send = [&](const QString &from, int n) {
        for (int i = 0; i < n; ++i) {
            // Not waited for: the requests leave together once the event loop runs.
            burst.push_back(std::make_unique<RawWebSocket>(from, port(), false));
            burst.back()->send(test::upgradeRequest(port()));
        }
    };
    const auto upgraded = [&] {
        int count = 0;
        for (const auto &raw : burst) {
            raw->pump();
            count += raw->upgraded() ? 1 : 0;
        }
        return count;
    };
    // Every request answered: upgraded, or refused and closed (after the HTTP linger).
    const auto none = [] { return QList<quint16>(); };
    const auto answered = [&] {
        return std::all_of(burst.cbegin(), burst.cend(), [](const auto &raw) {
            return (raw->pump(), raw->upgraded())
                    || raw->socket().state() == QAbstractSocket::UnconnectedState;
        });
    };
    restart(RemoteServer::Timing(), &m_clock);
    send(QStringLiteral("127.0.5.1"), 12);
    QVERIFY(runClockUntil(answered, 1000, none));
    QCOMPARE(upgraded(), RemoteServer::kMaxUnapprovedPerAddress);
    // Address after address (a listening socket's backlog holds only so many at once).
    for (int a = 1; a <= 10; ++a) {
        send(QStringLiteral("127.0.6.%1").arg(a), 12);
        QVERIFY(runClockUntil(answered, 1000, none));
    }
    // An address that held none took the place of one that waited (closed after its grace).
    QVERIFY(runClock(RemoteServer::Timing().closeGraceMs + 500, none));
    const auto live = [&] {
        int count = 0;
        for (const auto &raw : burst)
            count += raw->pump() && raw->upgraded() ? 1 : 0;
        return count;
    };
    QTRY_COMPARE(live(), RemoteServer::kMaxUnapprovedClients);
    auto phone = approvedPhone();
    QVERIFY(phone);
    QVERIFY(served(*phone));
}

// One address holding slow requests gets a few HTTP slots, not all of them; many addresses
// together get what is not kept for approved phones.
void TestRemoteHostile::slowHttpFromOneAddress()
{
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    const auto hold = [&](const QString &from, int count) {
        for (int i = 0; i < count; ++i) {
            slow.push_back(std::make_unique<QTcpSocket>());
            slow.back()->bind(QHostAddress(from), 0);
            slow.back()->connectToHost(QHostAddress::LocalHost, port());
            slow.back()->write("GET /preview/next.png HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
        QTest::qWait(100);
    };
    const minihttp::Limits &limits = m_server->httpServer()->limits();
    hold(QStringLiteral("127.0.0.6"), 40);
    QCOMPARE(m_server->httpServer()->connectionCount(), limits.maxConnectionsPerAddress);
    for (int a = 1; a <= 25; ++a)
        hold(QStringLiteral("127.0.8.%1").arg(a), limits.maxConnectionsPerAddress);
    QCOMPARE(m_server->httpServer()->connectionCount(),
             limits.maxConnections - limits.reservedConnections);
    m_store->approve(QStringLiteral("127.0.0.7"), QString());
    QCOMPARE(httpStatus(QStringLiteral("127.0.0.7"), port(),
                        "GET /preview/next.png HTTP/1.1\r\nHost: 127.0.0.1:"
                                + QByteArray::number(port()) + "\r\n\r\n"),
             QByteArray("HTTP/1.1 200 OK"));
}

// A phone that never reads is dropped when its unsent output passes the cap, and when what
// it left unsent does not move; the phone that reads is served throughout.
void TestRemoteHostile::readerThatNeverReads()
{
    RemoteServer::Timing timing;
    timing.drainTimeoutMs = 400;
    restart(timing, &m_clock);
    auto phone = approvedPhone();
    QVERIFY(phone);
    const auto answering = [&phone] { return QList<quint16>{phone->socket.localPort()}; };
    m_store->approve(QStringLiteral("127.0.0.2"), QString());
    const QString megabyte(1024 * 1024, QLatin1Char('m'));
    int fillers = 0;
    for (const int megabytes : {9, 3}) {
        RawWebSocket reader(QStringLiteral("127.0.0.2"), port());
        reader.socket().setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        QCOMPARE(reader.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
        reader.socket().setReadBufferSize(4096);
        QTRY_COMPARE(m_server->clientCount(), 2);
        // A change now and then, which the phone that reads takes in as it comes.
        for (int i = 0; i < megabytes && m_server->clientCount() == 2; ++i) {
            m_server->broadcast({{"type", "filler"}, {"text", megabyte}});
            ++fillers;
            QTRY_COMPARE_WITH_TIMEOUT(phone->count(QStringLiteral("filler")), fillers, 5000);
        }
        QVERIFY(runClockUntil([this] { return m_server->clientCount() == 1; }, 5000, answering));
        QVERIFY(served(*phone));
    }
}

// A connection nobody approved that answers no ping is closed; a phone that waits quietly
// answers the pings and keeps its place in the queue.
void TestRemoteHostile::silentUnapprovedClosed()
{
    RemoteServer::Timing timing;
    timing.pingAfterMs = 100;
    timing.unapprovedSilenceMs = 600;
    restart(timing, &m_clock);
    RawWebSocket holder(QStringLiteral("127.0.0.30"), port());
    QCOMPARE(holder.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    Phone waiting(url());
    QTRY_COMPARE(m_server->clientCount(), 2);
    const auto answering = [&waiting] { return QList<quint16>{waiting.socket.localPort()}; };
    QVERIFY(runClockUntil([&holder] { return !(holder.pump(), holder.isConnected()); }, 5000,
                          answering));
    QCOMPARE(holder.closeCode(), int(QWebSocketProtocol::CloseCodePolicyViolated));
    QVERIFY(runClock(1000, answering));
    QCOMPARE(waiting.socket.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_store->status(QStringLiteral("127.0.0.1")), RemoteAccessStore::Pending);
    QCOMPARE(m_store->status(QStringLiteral("127.0.0.30")), RemoteAccessStore::Unknown);
}

void TestRemoteHostile::hostAndOrigin_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QByteArray>("status");
    const QByteArray ok("HTTP/1.1 200 OK");
    const QByteArray forbidden("HTTP/1.1 403 Forbidden");
    const QByteArray bad("HTTP/1.1 400 Bad Request");
    const QByteArray path("/preview/next.png");
    QTest::newRow("loopback address") << path << QByteArray("Host: 127.0.0.1:%P\r\n") << ok;
    QTest::newRow("LAN address") << path << QByteArray("Host: 192.168.77.1:%P\r\n") << ok;
    QTest::newRow("announced name") << path << QByteArray("Host: %N:%P\r\n") << ok;
    QTest::newRow("a name elsewhere (DNS rebinding)")
            << path << QByteArray("Host: evil.example:%P\r\n") << forbidden;
    QTest::newRow("another port") << path << QByteArray("Host: 127.0.0.1:8080\r\n") << forbidden;
    QTest::newRow("no port") << path << QByteArray("Host: 127.0.0.1\r\n") << forbidden;
    QTest::newRow("user information")
            << path << QByteArray("Host: 127.0.0.1:%P@evil.example\r\n") << forbidden;
    QTest::newRow("no Host") << path << QByteArray() << bad;
    QTest::newRow("two Hosts") << path << QByteArray("Host: 127.0.0.1:%P\r\nHost: 127.0.0.1:%P\r\n")
                               << bad;
    QTest::newRow("own Origin")
            << path << QByteArray("Host: 127.0.0.1:%P\r\nOrigin: http://127.0.0.1:%P\r\n") << ok;
    QTest::newRow("foreign Origin")
            << path << QByteArray("Host: 127.0.0.1:%P\r\nOrigin: http://evil.example\r\n") << forbidden;
    QTest::newRow("empty Origin") << path << QByteArray("Host: 127.0.0.1:%P\r\nOrigin:\r\n")
                                  << forbidden;
    QTest::newRow("second Origin")
            << path
            << QByteArray("Host: 127.0.0.1:%P\r\nOrigin: http://127.0.0.1:%P\r\n"
                          "Origin: http://evil.example\r\n")
            << forbidden;
    QTest::newRow("absolute target elsewhere") << QByteArray("http://evil.example/preview/next.png")
                                               << QByteArray("Host: 127.0.0.1:%P\r\n") << forbidden;
    QTest::newRow("absolute target here") << QByteArray("http://127.0.0.1:%P/preview/next.png")
                                          << QByteArray("Host: 127.0.0.1:%P\r\n") << ok;
}

// What a page in an approved phone's browser may not read: the slides, through a name or
// an origin that is not this computer's.
void TestRemoteHostile::hostAndOrigin()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, headers);
    QFETCH(QByteArray, status);
    m_store->approve(QStringLiteral("127.0.0.4"), QString());
    const auto fill = [this](QByteArray text) {
        return text.replace("%P", QByteArray::number(port())).replace("%N", announcedName().toUtf8());
    };
    QCOMPARE(httpStatus(QStringLiteral("127.0.0.4"), port(),
                        "GET " + fill(target) + " HTTP/1.1\r\n" + fill(headers) + "\r\n"),
             status);
}

void TestRemoteHostile::upgradeHostAndOrigin_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QByteArray>("status");
    const QByteArray upgraded("HTTP/1.1 101 Switching Protocols");
    const QByteArray forbidden("HTTP/1.1 403 Forbidden");
    const QByteArray own("127.0.0.1:%P");
    QTest::newRow("no Origin (the phone app)") << own << QByteArray() << upgraded;
    QTest::newRow("own Origin") << own << QByteArray("Origin: http://192.168.77.1:%P\r\n") << upgraded;
    QTest::newRow("foreign Origin") << own << QByteArray("Origin: http://evil.example\r\n") << forbidden;
    QTest::newRow("empty Origin") << own << QByteArray("Origin:\r\n") << forbidden;
    QTest::newRow("second Origin")
            << own << QByteArray("Origin: http://192.168.77.1:%P\r\nOrigin: http://evil.example\r\n")
            << forbidden;
    QTest::newRow("Host: the LAN address") << QByteArray("192.168.77.1:%P") << QByteArray() << upgraded;
    QTest::newRow("Host: the announced name") << QByteArray("%N:%P") << QByteArray() << upgraded;
    QTest::newRow("Host: a name elsewhere (DNS rebinding)")
            << QByteArray("evil.example:%P") << QByteArray() << forbidden;
    QTest::newRow("Host: an address without the port")
            << QByteArray("192.168.77.1") << QByteArray() << upgraded;
    QTest::newRow("Host: another port") << QByteArray("127.0.0.1:8080") << QByteArray() << forbidden;
    QTest::newRow("no Host") << QByteArray("-") << QByteArray()
                             << QByteArray("HTTP/1.1 400 Bad Request");
}

// The upgrade names this computer as HTTP must; the phone app sends no Origin.
void TestRemoteHostile::upgradeHostAndOrigin()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, headers);
    QFETCH(QByteArray, status);
    const auto fill = [this](QByteArray text) {
        return text.replace("%P", QByteArray::number(port())).replace("%N", announcedName().toUtf8());
    };
    RawWebSocket raw(QStringLiteral("127.0.0.3"), port());
    QCOMPARE(raw.upgrade(fill(headers), fill(host)), status);
}

void TestRemoteHostile::frames_data()
{
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<bool>("withHandshake");
    // Answers expected; for a closed connection the most there may be (what waited for its
    // turn goes with the connection, the unmasked frame is never answered).
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("closed");
    const auto identify = [](int padding) {
        return QStringLiteral(R"({"type":"identify","deviceName":"Tablet","pad":"%1"})")
                .arg(QString(padding, QLatin1Char('p')))
                .toUtf8();
    };
    const QByteArray masked = test::clientFrame(identify(0));
    const QByteArray unmasked = test::clientFrame(identify(0), false);
    // Lengths in the 16-bit and the 64-bit forms.
    const QByteArray longer = test::clientFrame(identify(300)) + test::clientFrame(identify(70000));
    QTest::newRow("masked") << masked + masked << 0 << false << 2 << false;
    QTest::newRow("masked, a byte at a time") << masked + masked << 1 << false << 2 << false;
    QTest::newRow("masked, long lengths, in pieces") << longer << 997 << false << 2 << false;
    QTest::newRow("masked, with the handshake, in pieces") << longer << 61 << true << 2 << false;
    QTest::newRow("unmasked") << unmasked << 0 << false << 0 << true;
    QTest::newRow("unmasked, with the handshake") << unmasked << 0 << true << 0 << true;
    QTest::newRow("masked, then unmasked, in pieces") << masked + unmasked << 3 << false << 1 << true;
    QTest::newRow("long masked, then unmasked, with the handshake")
            << longer + unmasked << 4096 << true << 2 << true;
}

// A client's frames must be masked: the first one that is not closes the connection with
// 1002 before it is answered; masked frames cut anywhere are all answered.
void TestRemoteHostile::frames()
{
    QFETCH(QByteArray, frames);
    QFETCH(int, chunk);
    QFETCH(bool, withHandshake);
    QFETCH(int, answers);
    QFETCH(bool, closed);
    RawWebSocket raw(QStringLiteral("127.0.0.60"), port());
    QByteArray stream = frames;
    if (withHandshake)
        stream.prepend(test::upgradeRequest(port()));
    else
        QCOMPARE(raw.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    for (qsizetype at = 0; at < stream.size(); at += chunk > 0 ? chunk : stream.size()) {
        raw.send(stream.mid(at, chunk > 0 ? chunk : stream.size()));
        raw.socket().flush();
        if (chunk > 0 && chunk < 100)
            QTest::qWait(1);
        else
            QCoreApplication::processEvents();
    }
    const auto pairings = [&raw] { return int(raw.types().count(QStringLiteral("pairing"))) - 1; };
    if (closed) {
        QTRY_VERIFY_WITH_TIMEOUT(!raw.pump(), 5000);
        if (raw.closeCode() != 0)
            QCOMPARE(raw.closeCode(), int(QWebSocketProtocol::CloseCodeProtocolError));
        QVERIFY(pairings() <= answers);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT((raw.pump(), pairings()), answers, 5000);
        QTest::qWait(50);
        QVERIFY(raw.pump());
    }
    QTRY_COMPARE(m_server->clientCount(), closed ? 0 : 1);
}

void TestRemoteHostile::pingFloods_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("approved");
    QTest::addColumn<bool>("readsSlowly");
    QTest::addColumn<QString>("name");
    QTest::newRow("pings, never reads") << QStringLiteral("127.0.0.90") << false << false << QString();
    QTest::newRow("pings, reads 4 KiB a half second, answers a ping now and then")
            << QStringLiteral("127.0.0.91") << false << true << QStringLiteral("Visitor");
    QTest::newRow("approved phone pings, never reads")
            << QStringLiteral("127.0.0.92") << true << false << QStringLiteral("Tablet");
}

// The WebSocket answers every ping it reads: a client that pings and does not read the pongs
// is closed over the rate, with a line in the log naming it, and the computer holds no more than a
// little of what it wrote; the phone that reads is served throughout.
void TestRemoteHostile::pingFloods()
{
    QFETCH(QString, from);
    QFETCH(bool, approved);
    QFETCH(bool, readsSlowly);
    QFETCH(QString, name);
    QFile::remove(remoteLogPath());
    auto phone = approvedPhone();
    QVERIFY(phone);
    if (approved)
        m_store->approve(from, name);
    RawWebSocket raw(from, port());
    raw.socket().setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    QCOMPARE(raw.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    if (!approved && !name.isEmpty()) {
        raw.sendJson({{"type", "identify"}, {"deviceName", name}});
        QTRY_COMPARE(m_store->pending().value(0).name, name);
    }
    raw.socket().setReadBufferSize(4096);
    const qint64 before = test::residentBytes();
    qint64 most = before;
    const QByteArray pings = test::clientFrame(QByteArray(125, 'p'), true, 9).repeated(200);
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer lastRead;
    lastRead.start();
    QElapsedTimer lastPong;
    while (clock.elapsed() < 8000 && raw.isConnected()) {
        raw.send(pings);
        if (readsSlowly && lastRead.elapsed() >= 500) {
            raw.socket().read(4096);
            lastRead.restart();
        }
        if (readsSlowly && (!lastPong.isValid() || lastPong.elapsed() >= 5000)) {
            raw.send(test::clientFrame({}, true, 10));
            lastPong.start();
        }
        QTest::qWait(10);
        most = qMax(most, test::residentBytes());
    }
    QVERIFY2(!raw.isConnected(), "still open after 8 s of pings");
    QVERIFY2(most - before < 16 * 1024 * 1024,
             qPrintable(QStringLiteral("grew by %1 MB").arg((most - before) / (1024 * 1024))));
    QVERIFY(served(*phone));
    QFile file(remoteLogPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // The phone by its name too, when it has one.
    const QString phoneName = name.isEmpty() ? from : QStringLiteral("%1 (%2)").arg(name, from);
    QVERIFY2(log.contains(QStringLiteral("closed %1: more than %2 pings a second")
                                  .arg(phoneName)
                                  .arg(FrameWatch::kMaxPingsPerSecond)),
             qPrintable(log));
}

// Answering pings does not hold a waiting place for ever: sixteen such connections from
// eight addresses are closed once the wait is over, and a new phone meanwhile gets in at
// once, its request the newest (the banner shows it first).
void TestRemoteHostile::waitingPlacesBounded()
{
    RemoteServer::Timing timing;
    timing.pingAfterMs = 100;
    timing.unapprovedSilenceMs = 500;
    timing.unapprovedWaitMs = 2000;
    // The server aborts a connection that has not answered its close in this time, and an
    // abort can take the unread close frame with it: long enough for a slow machine's phones.
    timing.closeGraceMs = 5000;
    restart(timing, &m_clock);
    std::vector<std::unique_ptr<RawWebSocket>> held;
    const auto answering = [&held] {
        QList<quint16> ports;
        for (const auto &raw : held)
            ports << raw->socket().localPort();
        return ports;
    };
    QTimer pumping;
    connect(&pumping, &QTimer::timeout, this, [&held] {
        for (const auto &raw : held)
            raw->pump();
    });
    pumping.start(20);
    for (int a = 1; a <= 8; ++a) {
        for (int i = 0; i < RemoteServer::kMaxUnapprovedPerAddress; ++i) {
            held.push_back(std::make_unique<RawWebSocket>(QStringLiteral("127.0.9.%1").arg(a), port()));
            held.back()->setAnswerPings(true);
            QCOMPARE(held.back()->upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
        }
    }
    QTRY_COMPARE(int(m_store->pending().size()), 8);
    // Past the silence limit, alive.
    QVERIFY(runClock(700, answering));
    for (const auto &raw : held)
        QVERIFY(raw->isConnected());

    held.push_back(std::make_unique<RawWebSocket>(QStringLiteral("127.0.9.50"), port()));
    held.back()->setAnswerPings(true);
    QCOMPARE(held.back()->upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_COMPARE(m_store->pending().value(m_store->pending().size() - 1).id, QStringLiteral("127.0.9.50"));

    QVERIFY(runClockUntil(
            [&held] {
                return std::all_of(held.cbegin(), held.cend(),
                                   [](const auto &raw) { return raw->closeCode() != 0; });
            },
            10000, answering));
    for (const auto &raw : held)
        QCOMPARE(raw->closeCode(), int(QWebSocketProtocol::CloseCodeNormal));
    QVERIFY(runClockUntil(
            [&held] {
                return std::none_of(held.cbegin(), held.cend(),
                                    [](const auto &raw) { return raw->isConnected(); });
            },
            10000, answering));
    QVERIFY(runClockUntil([this] { return m_store->pending().isEmpty(); }, 10000, answering));
}

// Turning a phone away closes its connections, and its upgrades are refused for a while;
// after it, a connection is told "denied" and closed; Allow lets it in again.
void TestRemoteHostile::turnedAwayClosedAndRefused()
{
    RemoteServer::Timing timing;
    timing.turnedAwayMs = 500;
    restart(timing, &m_clock);
    const QString id = QStringLiteral("127.0.0.85");
    RawWebSocket first(id, port());
    RawWebSocket second(id, port());
    QCOMPARE(first.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QCOMPARE(second.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    first.sendJson({{"type", "identify"}, {"deviceName", "Visitor"}});
    QTRY_COMPARE(m_store->pending().value(0).name, QStringLiteral("Visitor"));
    m_store->deny(id);
    for (RawWebSocket *raw : {&first, &second}) {
        QTRY_VERIFY_WITH_TIMEOUT(!raw->pump(), 5000);
        QCOMPARE(raw->messages().last(), (QJsonObject{{"type", "pairing"}, {"status", "denied"}}));
        QCOMPARE(raw->closeCode(), int(QWebSocketProtocol::CloseCodePolicyViolated));
    }
    QTRY_COMPARE(m_server->clientCount(), 0);
    RawWebSocket refused(id, port());
    QCOMPARE(refused.upgrade(), QByteArray("HTTP/1.1 403 Forbidden"));
    m_clock.advance(499);
    RawWebSocket stillRefused(id, port());
    QCOMPARE(stillRefused.upgrade(), QByteArray("HTTP/1.1 403 Forbidden"));

    m_clock.advance(1);
    RawWebSocket later(id, port());
    QCOMPARE(later.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_VERIFY_WITH_TIMEOUT(!later.pump(), 5000);
    QCOMPARE(later.types(), (QStringList{"hello", "pairing"}));
    QCOMPARE(later.messages().last().value("status").toString(), QStringLiteral("denied"));
    RawWebSocket again(id, port());
    QCOMPARE(again.upgrade(), QByteArray("HTTP/1.1 403 Forbidden"));
    QCOMPARE(m_store->denied().value(0).name, QStringLiteral("Visitor"));

    m_store->approve(id, QString());
    RawWebSocket allowed(id, port());
    QCOMPARE(allowed.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_VERIFY((allowed.pump(), allowed.types().contains(QStringLiteral("cues"))));
}

// Slow HTTP requests from many addresses hold the shared places; a new phone still gets in,
// by the place of the slowest, for its upgrade and for a picture.
void TestRemoteHostile::slowHttpFromManyAddresses()
{
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int a = 1; a <= 60; ++a) {
        for (int i = 0; i < 5; ++i) {
            slow.push_back(std::make_unique<QTcpSocket>());
            slow.back()->bind(QHostAddress(QStringLiteral("127.0.11.%1").arg(a)), 0);
            slow.back()->connectToHost(QHostAddress::LocalHost, port());
            slow.back()->write("GET /preview/next.png HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
        QTest::qWait(20);
    }
    QTest::qWait(200);
    const minihttp::Limits &limits = m_server->httpServer()->limits();
    QCOMPARE(m_server->httpServer()->connectionCount(),
             limits.maxConnections - limits.reservedConnections);
    for (int i = 0; i < 5; ++i) {
        RawWebSocket phone(QStringLiteral("127.0.12.%1").arg(i + 1), port());
        QCOMPARE(phone.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
        QTRY_COMPARE(m_store->status(QStringLiteral("127.0.12.%1").arg(i + 1)),
                     RemoteAccessStore::Pending);
    }
    m_store->approve(QStringLiteral("127.0.12.9"), QString());
    QCOMPARE(httpStatus(QStringLiteral("127.0.12.9"), port(),
                        "GET /preview/next.png HTTP/1.1\r\nHost: 127.0.0.1:"
                                + QByteArray::number(port()) + "\r\n\r\n"),
             QByteArray("HTTP/1.1 200 OK"));
}

// After a flood, what waited more than a second is dropped rather than carried out late:
// the slides stop moving soon after the phone stops.
void TestRemoteHostile::lateCommandsDropped()
{
    RevozoruvEngine *engine = m_engine->engine();
    engine->live().goLive(0, 0);
    auto phone = approvedPhone();
    QVERIFY(phone);
    // A slow output: each change of slide costs 100 ms.
    int changes = 0;
    qint64 lastChange = 0;
    const QMetaObject::Connection slowOutput
            = connect(&engine->live(), &LiveModel::liveChanged, this, [&] {
                  QElapsedTimer render;
                  render.start();
                  while (render.elapsed() < 100) { }
                  ++changes;
                  lastChange = phone->clock.elapsed();
              });
    const int total = 30;
    for (int i = 1; i <= total; ++i) {
        phone->send({{"type", "go"},
                     {"cueID", engine->runningOrder().cues().at(i / 4).id},
                     {"slideIndex", i % 4}});
    }
    phone->socket.flush();
    const qint64 sent = phone->clock.elapsed();
    QTest::qWait(3000);
    QVERIFY2(changes < total, qPrintable(QString::number(changes)));
    QVERIFY2(lastChange - sent < RemoteServer::kMaxCommandAgeMs + 600,
             qPrintable(QStringLiteral("last change %1 ms after the flood").arg(lastChange - sent)));
    disconnect(slowOutput);
    QVERIFY(phone->errors(kSlowDown) >= 1);
    QVERIFY(served(*phone));
}

// Handshakes whose connection is gone at once leave no request and no phone behind.
void TestRemoteHostile::resetAfterHandshake()
{
    bool emptyAsked = false;
    connect(m_store.get(), &RemoteAccessStore::changed, this, [&] {
        for (const RemoteDevice &device : m_store->pending())
            emptyAsked |= device.id.isEmpty();
    });
    for (int i = 0; i < 40; ++i) {
        RawWebSocket raw(QStringLiteral("127.0.0.70"), port());
        raw.send(test::upgradeRequest(port()));
        raw.socket().flush();
        // Gone before the answer, or with the answer unread (a reset).
        if (i % 2)
            QTest::qWait(5);
        raw.socket().abort();
    }
    QTest::qWait(500);
    QVERIFY(!emptyAsked);
    QVERIFY(m_store->pending().isEmpty());
    QCOMPARE(m_server->clientCount(), 0);
    QCOMPARE(m_server->handshakeCount(), 0);
    QVERIFY(!m_store->approve(QString(), QString()));
    QVERIFY(m_store->approved().isEmpty());
    auto phone = approvedPhone();
    QVERIFY(phone);
}

// The log says who connected, who was approved, turned away or removed, and what was
// refused; never what a phone sent.
void TestRemoteHostile::logSaysWhoDrove()
{
    QFile::remove(remoteLogPath());
    RawWebSocket tablet(QStringLiteral("127.0.0.80"), port());
    QCOMPARE(tablet.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    tablet.sendJson({{"type", "identify"}, {"deviceName", "Welcome desk"}});
    QTRY_COMPARE(m_store->pending().value(0).name, QStringLiteral("Welcome desk"));
    m_store->approve(QStringLiteral("127.0.0.80"), QString());
    tablet.sendJson({{"type", "search"}, {"query", "SECRET-WORDS"}});
    QTRY_VERIFY((tablet.pump(), tablet.types().contains(QStringLiteral("searchResults"))));
    for (int i = 0; i < 40; ++i)
        tablet.sendJson({{"type", "getState"}});
    QTRY_VERIFY((tablet.pump(), tablet.types().contains(QStringLiteral("error"))));
    m_store->forget(QStringLiteral("127.0.0.80"));

    RawWebSocket stranger(QStringLiteral("127.0.0.81"), port());
    QCOMPARE(stranger.upgrade(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_COMPARE(m_store->status(QStringLiteral("127.0.0.81")), RemoteAccessStore::Pending);
    m_store->deny(QStringLiteral("127.0.0.81"));
    RawWebSocket second(QStringLiteral("127.0.0.81"), port());
    QCOMPARE(second.upgrade(), QByteArray("HTTP/1.1 403 Forbidden"));

    QFile file(remoteLogPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    for (const QString &line :
         {QStringLiteral("127.0.0.80 connected, not approved"),
          QStringLiteral("approved Welcome desk (127.0.0.80)"),
          QStringLiteral("slowed Welcome desk (127.0.0.80): over 20 commands a second"),
          QStringLiteral("removed Welcome desk (127.0.0.80)"),
          QStringLiteral("127.0.0.81 connected, not approved"),
          QStringLiteral("turned away 127.0.0.81"),
          QStringLiteral("refused 127.0.0.81: turned away")})
        QVERIFY2(log.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + log));
    QVERIFY(!log.contains(QStringLiteral("SECRET-WORDS")));
}

// An approved phone whose connections went dead without a close (out of Wi-Fi range, every
// packet lost): its new connection takes the place of the oldest at once, and the dead ones,
// which answer no ping, are closed; the phone that answers stays.
void TestRemoteHostile::approvedPhoneLostConnections()
{
    RemoteServer::Timing timing;
    timing.pingAfterMs = 300;
    timing.pongWaitMs = 600;
    timing.closeGraceMs = 300;
    restart(timing, &m_clock);
    m_store->approve(QStringLiteral("127.0.0.1"), QStringLiteral("Pastor"));
    test::TcpFaultProxy link(port());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port());
    std::vector<std::unique_ptr<RawWebSocket>> lost;
    // Answering pings until they are cut off (and nothing reaches them after).
    QTimer pumping;
    connect(&pumping, &QTimer::timeout, this, [&lost] {
        for (const auto &raw : lost)
            raw->pump();
    });
    pumping.start(20);
    for (int i = 0; i < 4; ++i) {
        lost.push_back(std::make_unique<RawWebSocket>(QStringLiteral("127.0.0.1"), link.port()));
        lost.back()->setAnswerPings(true);
        QCOMPARE(lost.back()->upgrade({}, host), QByteArray("HTTP/1.1 101 Switching Protocols"));
        QTRY_VERIFY((lost.back()->pump(), lost.back()->types().contains(QStringLiteral("cues"))));
    }
    QCOMPARE(m_server->clientCount(), 4);
    link.blackHoleOpen();

    Phone phone(url());
    QTRY_COMPARE_WITH_TIMEOUT(phone.count(QStringLiteral("cues")), 1, 3000);
    QVERIFY(served(phone));
    const auto answering = [&phone] { return QList<quint16>{phone.socket.localPort()}; };
    QVERIFY(runClockUntil([this] { return m_server->clientCount() == 1; }, 5000, answering));
    QVERIFY(runClock(2 * (timing.pingAfterMs + timing.pongWaitMs), answering));
    QCOMPARE(m_server->clientCount(), 1);
    QCOMPARE(phone.socket.state(), QAbstractSocket::ConnectedState);
    QVERIFY(served(phone));
}

void TestRemoteHostile::waitingPhoneUnderAttack_data()
{
    QTest::addColumn<int>("addresses");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("cycling");
    QTest::addColumn<bool>("rotating");
    QTest::addColumn<bool>("phoneFirst");
    QTest::newRow("eight addresses hold two each, three close and come back")
            << 8 << 2 << 3 << false << false;
    QTest::newRow("sixty addresses try anew every 0.2 s") << 60 << 1 << 0 << true << true;
    QTest::newRow("sixty addresses try anew every 0.2 s, there before the phone")
            << 60 << 1 << 0 << true << false;
}

// Devices that take every waiting place and keep coming back neither take the place of a phone
// that waits nor push its card out of sight.
void TestRemoteHostile::waitingPhoneUnderAttack()
{
    QFETCH(int, addresses);
    QFETCH(int, held);
    QFETCH(int, cycling);
    QFETCH(bool, rotating);
    QFETCH(bool, phoneFirst);
    QWidget window;
    window.resize(1200, 800);
    RemoteApprovalBanner banner(m_store.get(), &window);
    const QString id = QStringLiteral("127.0.40.1");
    std::unique_ptr<RawWebSocket> phone;
    // As the phone app does: it tries again every half second until it is let in.
    const auto phoneAsks = [&] {
        QByteArray answer;
        QElapsedTimer trying;
        trying.start();
        do {
            phone = std::make_unique<RawWebSocket>(id, port());
            phone->setAnswerPings(true);
            answer = phone->upgrade();
            if (answer != "HTTP/1.1 101 Switching Protocols")
                QTest::qWait(500);
        } while (answer != "HTTP/1.1 101 Switching Protocols" && trying.elapsed() < 10000);
        QCOMPARE(answer, QByteArray("HTTP/1.1 101 Switching Protocols"));
        phone->sendJson({{"type", "identify"}, {"deviceName", "Welcome desk"}});
        QTRY_COMPARE(test::cardPosition(banner, id), 0);
    };
    if (phoneFirst)
        phoneAsks();
    test::PhoneAttack attack(port(), {QStringLiteral("127.0.41."), addresses, held, cycling,
                                      rotating, 200});
    if (!phoneFirst) {
        // Rotating devices never all hold theirs: enough that every waiting place is taken.
        if (rotating)
            QTRY_VERIFY_WITH_TIMEOUT(attack.upgrades() >= 2 * RemoteServer::kMaxUnapprovedClients, 5000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(attack.settled(), 5000);
        phoneAsks();
    }
    // The first tries of so many new devices come before the phone's card for a moment.
    QTest::qWait(1000);
    const int upgradesBefore = attack.upgrades();
    QStringList hidden;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        QTest::qWait(50);
        QVERIFY2(phone->pump(), "the waiting phone was closed");
        if (test::cardPosition(banner, id) < 0)
            hidden << QString::number(clock.elapsed());
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("card hidden at ms ") + hidden.join(',')));
    QCOMPARE(phone->closeCode(), 0);
    QCOMPARE(m_store->status(id), RemoteAccessStore::Pending);
    // The devices did come back meanwhile, again and again.
    QVERIFY2(attack.upgrades() - upgradesBefore >= 10, qPrintable(QString::number(attack.upgrades())));
}

// Sixteen devices hold every waiting place, each one connection that answers pings and never
// tries again. A phone that then asks is turned back, but its tries do not make it one that
// keeps coming back; once the others have had their wait and come back, it gets a place
// before them and keeps it, and so again after its own wait.
void TestRemoteHostile::waitingPhoneAfterOthersWaitedTheirTime()
{
    RemoteServer::Timing timing;
    timing.pingAfterMs = 200;
    timing.unapprovedSilenceMs = 1000;
    timing.unapprovedWaitMs = 2000;
    timing.closeGraceMs = 200;
    restart(timing, &m_clock);
    QWidget window;
    window.resize(1200, 800);
    RemoteApprovalBanner banner(m_store.get(), &window);
    test::PhoneAttack attack(port(), {QStringLiteral("127.0.42."), RemoteServer::kMaxUnapprovedClients,
                                      1, 0, false, 1000});
    QTRY_VERIFY_WITH_TIMEOUT(attack.settled(), 5000);
    const QString id = QStringLiteral("127.0.43.1");
    std::unique_ptr<RawWebSocket> phone;
    QTimer pumping;
    connect(&pumping, &QTimer::timeout, this, [&phone] {
        if (phone)
            phone->pump();
    });
    pumping.start(10);
    // Every connection answers its pings before the clock goes on.
    const auto answered = [this] { return m_server->unansweredPings().isEmpty(); };
    const auto tryOnce = [&] {
        phone = std::make_unique<RawWebSocket>(id, port());
        phone->setAnswerPings(true);
        return phone->upgrade();
    };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tryOnce(), QByteArray("HTTP/1.1 503 Service Unavailable"));
    QVERIFY(!m_store->isChurning(id));
    QCOMPARE(test::cardPosition(banner, id), -1);

    // The others' wait is over: they are closed, and are back at once, holding every place.
    const auto othersBack = [&](int rounds) {
        return [&attack, this, rounds] {
            return attack.upgrades() >= rounds * RemoteServer::kMaxUnapprovedClients
                   && m_server->clientCount() == RemoteServer::kMaxUnapprovedClients
                   && attack.settled();
        };
    };
    QVERIFY(test::advanceUntil(m_clock, othersBack(2), 4000, 25, answered));
    QCOMPARE(m_store->timesWaitedOut(QStringLiteral("127.0.42.1")), 1);
    QCOMPARE(tryOnce(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    phone->sendJson({{"type", "identify"}, {"deviceName", "Welcome desk"}});
    QTRY_COMPARE(test::cardPosition(banner, id), 0);

    // Kept through the rest of its wait, while the device that made room for it tries again
    // and again.
    QStringList hidden;
    QVERIFY(test::advanceWithPeers(m_clock, timing.unapprovedWaitMs - 300, 25, [&] {
        if (test::cardPosition(banner, id) < 0)
            hidden << QString::number(m_clock.monotonicNs() / 1000000);
        return answered();
    }));
    QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("card hidden at ") + hidden.join(',')));
    QVERIFY(phone->isConnected());
    QCOMPARE(phone->closeCode(), 0);

    // Its own wait over, it is closed too; asking again, it comes before those that waited
    // longer than it.
    QVERIFY(test::advanceUntil(m_clock, [&] { return phone->closeCode() != 0; }, 2000, 25, answered));
    QCOMPARE(phone->closeCode(), int(QWebSocketProtocol::CloseCodeNormal));
    QCOMPARE(m_store->timesWaitedOut(id), 1);
    QVERIFY(test::advanceUntil(m_clock, othersBack(3), 4000, 25, answered));
    int waitedTwice = 0;
    for (int a = 1; a <= RemoteServer::kMaxUnapprovedClients; ++a)
        waitedTwice += m_store->timesWaitedOut(QStringLiteral("127.0.42.%1").arg(a)) == 2 ? 1 : 0;
    QVERIFY2(waitedTwice >= RemoteServer::kMaxUnapprovedClients / 2, qPrintable(QString::number(waitedTwice)));
    QCOMPARE(tryOnce(), QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_VERIFY(test::cardPosition(banner, id) >= 0);
}

// Phones behind one router share its address: six approved ones stay connected side by side;
// past the bound the newest is told why and closed, the others untouched; a connection that
// no longer answers gives its place to the next try.
void TestRemoteHostile::phonesBehindOneAddress()
{
    RemoteServer::Timing timing;
    timing.pingAfterMs = 300;
    timing.pongWaitMs = 900;
    timing.closeGraceMs = 300;
    restart(timing, &m_clock);
    m_store->approve(QStringLiteral("127.0.0.1"), QStringLiteral("Band"));
    std::vector<std::unique_ptr<Phone>> phones;
    for (int i = 0; i < 6; ++i) {
        phones.push_back(std::make_unique<Phone>(url()));
        QTRY_COMPARE(phones.back()->count(QStringLiteral("cues")), 1);
    }
    const auto answered = [this] { return m_server->unansweredPings().isEmpty(); };
    QVERIFY(test::advanceWithPeers(m_clock, 5000, 25, answered));
    QCOMPARE(m_server->clientCount(), 6);
    for (const auto &phone : phones) {
        QCOMPARE(phone->socket.state(), QAbstractSocket::ConnectedState);
        QVERIFY(served(*phone));
    }

    // Up to the bound, through a link that can be cut off.
    test::TcpFaultProxy link(port());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port());
    std::vector<std::unique_ptr<RawWebSocket>> behind;
    QTimer pumping;
    connect(&pumping, &QTimer::timeout, this, [&behind] {
        for (const auto &raw : behind)
            raw->pump();
    });
    pumping.start(20);
    while (m_server->clientCount() < RemoteServer::kMaxClientsPerAddress) {
        behind.push_back(std::make_unique<RawWebSocket>(QStringLiteral("127.0.0.1"), link.port()));
        behind.back()->setAnswerPings(true);
        QCOMPARE(behind.back()->upgrade({}, host), QByteArray("HTTP/1.1 101 Switching Protocols"));
        QTRY_VERIFY((behind.back()->pump(), behind.back()->types().contains(QStringLiteral("cues"))));
    }
    Phone extra(url());
    QTRY_COMPARE(extra.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(extra.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    QCOMPARE(extra.last("error").value("code").toString(), QStringLiteral("remote.tooManyConnections"));
    QVERIFY(!extra.types().contains(QStringLiteral("state")));
    QCOMPARE(m_server->clientCount(), RemoteServer::kMaxClientsPerAddress);
    for (const auto &phone : phones)
        QCOMPARE(phone->socket.state(), QAbstractSocket::ConnectedState);

    // The connections through the link go dead: the next try after they have not answered for
    // a while takes the place of one of them.
    link.blackHoleOpen();
    const auto answering = [&phones] {
        QList<quint16> ports;
        for (const auto &phone : phones)
            ports << phone->socket.localPort();
        return ports;
    };
    QVERIFY(runClock(timing.pingAfterMs + timing.pongWaitMs / 2, answering));
    Phone back(url());
    QTRY_COMPARE_WITH_TIMEOUT(back.count(QStringLiteral("cues")), 1, 3000);
    QVERIFY(served(back));
    for (const auto &phone : phones) {
        QCOMPARE(phone->socket.state(), QAbstractSocket::ConnectedState);
        QVERIFY(phone->last("error").isEmpty());
    }
    QFile file(remoteLogPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    QVERIFY2(log.contains(QStringLiteral("refused Band (127.0.0.1): more than %1 connections from its address")
                                  .arg(RemoteServer::kMaxClientsPerAddress)),
             qPrintable(log));
}

QTEST_MAIN(TestRemoteHostile)
#include "tst_remotehostile.moc"
