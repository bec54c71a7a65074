// Phones as real WebSocket clients of the remote server: the greeting, approval,
// denial, the bounds on what a phone may cost, starting and stopping. Runs in a
// network namespace of its own.

#include "cloud/accountsignin.h"
#include "cloud/deviceidentity.h"
#include "remote/mdnsresponder.h"
#include "remote/remoteaccessstore.h"
#include "remote/remoteserver.h"
#include "support/accounttoken.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/phoneclient.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace qiv;

namespace {

using Phone = test::PhoneClient;

// Builds the client half of a WebSocket handshake by hand, for tests that need a raw socket
// instead of a Phone. Whatever is passed as extra has to be whole header lines, each with its own
// line end, because the closing empty line is appended right behind it. The key can be fixed since
// no test here checks the accept value computed from it.
QByteArray upgradeRequest(quint16 port, const QByteArray &extra = {})
{
    return "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
            + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
            + extra + "\r\n";
}

// The status line of the answer that arrives on the socket.
QByteArray statusLine(QTcpSocket &socket)
{
    QByteArray answer;
    // The head of an answer may come in pieces, so the reads are gathered until the empty line
    // that ends it. Frames that arrive together with the head are read here too and are gone for
    // the caller.
    const bool complete = QTest::qWaitFor([&] {
        answer += socket.readAll();
        return answer.contains("\r\n\r\n");
    }, 3000);
    // The words returned after three seconds of waiting match no HTTP status line, so the caller's
    // comparison fails and prints them.
    return complete ? answer.left(answer.indexOf("\r\n")) : QByteArray("no answer");
}

// A raw connection from a chosen loopback address that asks for an upgrade and
// returns the first line of the answer (the socket stays open when it was 101).
QByteArray rawUpgrade(QTcpSocket &socket, const QString &from, quint16 port,
                      const QByteArray &extra = {})
{
    socket.bind(QHostAddress(from), 0);
    socket.connectToHost(QHostAddress::LocalHost, port);
    // This wait runs the event loop instead of blocking it. The server object lives in the same
    // thread and could not answer a blocked one.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return "no connection";
    socket.write(upgradeRequest(port, extra));
    return statusLine(socket);
}

} // namespace

class TestRemoteServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void greetingBeforeApproval();
    void nothingServedBeforeApproval();
    void phoneNameWinsOverTheLookup();
    void phoneNamedByEitherMessage_data();
    void phoneNamedByEitherMessage();
    void approval();
    void automaticApproval();
    void denialAndForgetting();
    void twoConnectionsFromOneAddress();
    void stopClosesEveryPhone();
    void busyPortThenFreeOne();
    void originRefused();
    void connectionCaps();
    void oversizedMessage();
    void flood();
    void slowReaderDropped();
    void broadcastsReachApprovedOnly();
    void httpNeedsApproval();
    void networkReadAside();
    void songChangesStamped();

private:
    // The port is asked for at each call because the server picks a free one whenever it starts,
    // and several tests restart it.
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server->port())); }
    std::unique_ptr<test::EngineFixture> m_engine;
    std::unique_ptr<RemoteAccessStore> m_store;
    test::FakeClock m_clock; // outlives every server
    // Declared last so that it is destroyed first: it holds plain pointers to the store and the
    // engine above.
    std::unique_ptr<RemoteServer> m_server;
};

void TestRemoteServer::initTestCase()
{
    // A skip in initTestCase skips every test of the class. The variable must be exactly 1; when
    // it is unset the comparison also fails and nothing is started.
    if (qgetenv("QIV_IN_NETNS") != "1")
        QSKIP("starts the phone remote: runs only in a network namespace of its own");
    // A QSettings made without arguments finds its storage by these two names, so they are set
    // before the first store is made.
    QCoreApplication::setOrganizationName(QStringLiteral("QIV Test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_remoteserver"));
}

void TestRemoteServer::init()
{
    m_engine = std::make_unique<test::EngineFixture>();
    m_store = std::make_unique<RemoteAccessStore>();
    m_server = std::make_unique<RemoteServer>(m_engine->engine());
    // The store is handed over before the server starts, so even the first connection can be
    // looked up in it. Ownership stays with the test.
    m_server->setAccessStore(m_store.get());
    // Port 0 asks for any free port, so tests do not depend on a fixed one being available.
    QVERIFY(m_server->start(0));
}

void TestRemoteServer::cleanup()
{
    // The server goes before the store and the engine it points to; another order would leave it
    // with dangling pointers while it shuts down.
    m_server.reset();
    m_store.reset();
    // The sign-in is one object for the whole process. Without this an account signed in by one
    // test would add a profile to the greetings counted by the next.
    AccountSignIn::instance().signOut();
    m_engine.reset();
}

void TestRemoteServer::greetingBeforeApproval()
{
    Phone phone(url());
    // Connecting is enough to be greeted: the phone has sent nothing yet. The comparison covers
    // the order as well as the types.
    QTRY_COMPARE(phone.types(), (QStringList{"hello", "pairing"}));
    const QJsonObject hello = phone.messages[0];
    QCOMPARE(hello.value("protocol").toInt(), 2);
    QCOMPARE(hello.value("server").toString(), QStringLiteral("qiv-derorivod-ozodows"));
    QCOMPARE(hello.value("instanceID").toString(), deviceId());
    // The address in the greeting has to carry the port really in use, which start(0) chose, so it
    // is checked against both the base URL and the port.
    QCOMPARE(hello.value("http").toString(), m_server->baseUrl());
    QVERIFY(hello.value("http").toString().endsWith(QStringLiteral(":%1").arg(m_server->port())));
    const QStringList capabilities{"preview", "media.browse", "media.project", "media.playback",
                                   "song.edit", "song.create", "cues", "lowerThirds",
                                   "stream.control", "pairing"};
    // Compared as an ordered list, so adding, dropping or moving a capability means changing this
    // list too.
    QCOMPARE(hello.value("capabilities").toVariant().toStringList(), capabilities);
    QCOMPARE(phone.messages[1].value("status").toString(), QStringLiteral("pending"));
    // The connection itself is the request for approval; the entry is there under the phone's
    // address without any message from it.
    QCOMPARE(m_store->status(QStringLiteral("127.0.0.1")), RemoteAccessStore::Pending);
    QCOMPARE(m_server->clientCount(), 1);
}

void TestRemoteServer::nothingServedBeforeApproval()
{
    Phone phone(url());
    QTRY_COMPARE(phone.messages.size(), 2);
    // The server names a waiting phone from a reverse lookup; let that settle first.
    const QString looked = remoteNameFromHost(
            QHostInfo::fromName(QStringLiteral("127.0.0.1")).hostName(), QStringLiteral("127.0.0.1"));
    // An empty result means the lookup gives no usable name, so there is nothing to wait for.
    // Otherwise the looked-up name must be stored first, or it could arrive in the middle of the
    // checks below.
    if (!looked.isEmpty())
        QTRY_COMPARE(m_store->pending().value(0).name, looked);
    phone.send({{"type", "getState"}});
    phone.send({{"type", "next"}});
    phone.send({{"type", "identify"}, {"deviceName", QStringLiteral("Pastor\u202E’s phone")}});
    // Two greeting messages and three answers: a refusal each for getState and next, then a
    // pairing message for identify, which a waiting phone may send.
    QTRY_COMPARE(phone.messages.size(), 5);
    for (int i : {2, 3}) {
        QCOMPARE(phone.messages[i].value("type").toString(), QStringLiteral("error"));
        QCOMPARE(phone.messages[i].value("code").toString(), QStringLiteral("remote.notApproved"));
    }
    QCOMPARE(phone.messages[4].value("type").toString(), QStringLiteral("pairing"));
    // The name was sent with a right-to-left override character in it, which could reorder the
    // text on the approval card; the stored name has lost it.
    QCOMPARE(m_store->pending().value(0).name, QStringLiteral("Pastor’s phone"));

    phone.socket.sendTextMessage(QStringLiteral("not json"));
    QTRY_COMPARE(phone.messages.size(), 6);
    // Text that is not JSON gets an answer of its own and does not cost the phone its connection.
    QCOMPARE(phone.messages[5].value("message").toString(), QStringLiteral("unrecognised message"));
}

void TestRemoteServer::phoneNameWinsOverTheLookup()
{
    // A second connection from the same address starts another reverse lookup, which answers
    // after the phone has said its name.
    Phone phone(url());
    QTRY_COMPARE(phone.types(), (QStringList{"hello", "pairing"}));
    phone.send({{"type", "identify"}, {"deviceName", QStringLiteral("Pastor’s phone")}});
    QTRY_COMPARE(m_store->pending().value(0).name, QStringLiteral("Pastor’s phone"));
    Phone again(url());
    QTRY_COMPARE(again.types(), (QStringList{"hello", "pairing"}));
    // The same blocking lookup made here gives the server's own lookup time to finish, and the
    // pause after it runs the event loop so that its result can be delivered before the name is
    // checked.
    QHostInfo::fromName(QStringLiteral("127.0.0.1"));
    QTest::qWait(300);
    // Both connections share one entry, since requests are kept by address and not by connection.
    QCOMPARE(m_store->pending().size(), 1);
    QCOMPARE(remoteDeviceLabel(m_store->pending().first()),
             QStringLiteral("Pastor’s phone (127.0.0.1)"));
}

void TestRemoteServer::phoneNamedByEitherMessage_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("identify") << "identify";
    // The server's greeting is of type hello as well; here it is the phone that sends it.
    QTest::newRow("hello") << "hello";
}

// A waiting phone may say its name in "identify" or in its own "hello"; either way the
// approval card shows that name with the address beside it, and the phone hears its status.
void TestRemoteServer::phoneNamedByEitherMessage()
{
    QFETCH(QString, type);
    Phone phone(url());
    QTRY_COMPARE(phone.types(), (QStringList{"hello", "pairing"}));
    phone.send({{"type", type}, {"deviceName", QStringLiteral("Anna’s iPhone")}});
    // The third message is the answer to the name. The status stays pending: saying a name does
    // not approve anything.
    QTRY_COMPARE(phone.messages.size(), 3);
    QCOMPARE(phone.messages[2].value("type").toString(), QStringLiteral("pairing"));
    QCOMPARE(phone.messages[2].value("status").toString(), QStringLiteral("pending"));
    QTRY_COMPARE(m_store->pending().value(0).name, QStringLiteral("Anna’s iPhone"));
    // A lookup answering late does not rename it.
    QHostInfo::fromName(QStringLiteral("127.0.0.1"));
    QTest::qWait(200);
    QCOMPARE(m_store->pending().size(), 1);
    QCOMPARE(remoteDeviceLabel(m_store->pending().first()),
             QStringLiteral("Anna’s iPhone (127.0.0.1)"));
}

void TestRemoteServer::approval()
{
    // With an account signed in there is a profile to send, whose address is checked below.
    QVERIFY(AccountSignIn::instance().signIn(test::freshAccountToken()));
    Phone phone(url());
    QTRY_COMPARE(phone.types(), (QStringList{"hello", "pairing"}));
    // The empty second argument approves the address without giving it a name. The phone sends
    // nothing here; the change in the store alone makes the server push the messages awaited next.
    m_store->approve(QStringLiteral("127.0.0.1"), QString());
    // Approved, it gets what it could not see while it waited.
    QTRY_COMPARE(phone.types(), (QStringList{"hello", "pairing", "pairing", "profile", "state", "preview", "mediaState", "cues"}));
    QCOMPARE(phone.messages[2].value("status").toString(), QStringLiteral("approved"));
    QCOMPARE(phone.messages[3].value("user").toObject().value("email").toString(),
             QStringLiteral("operator@example.org"));

    // An approved phone is greeted with its profile, and what it sends is no longer refused.
    Phone again(url());
    // Seven messages instead of eight: this phone was approved before it connected, so there is
    // one pairing message and no pending one. The answer to getState is therefore number eight, at
    // index 7.
    QTRY_COMPARE(again.types(), (QStringList{"hello", "pairing", "profile", "state", "preview", "mediaState", "cues"}));
    QCOMPARE(again.messages[1].value("status").toString(), QStringLiteral("approved"));
    again.send({{"type", "getState"}});
    QTRY_COMPARE(again.messages.size(), 8);
    QCOMPARE(again.messages[7].value("type").toString(), QStringLiteral("state"));
}

void TestRemoteServer::automaticApproval()
{
    QVERIFY(AccountSignIn::instance().signIn(test::freshAccountToken()));
    m_store->setAutoApprove(true);
    Phone phone(url());
    QTRY_COMPARE(phone.types(), (QStringList{"hello", "pairing", "profile", "state", "preview", "mediaState", "cues"}));
    // The first status the phone hears is already approved; it is never told to wait.
    QCOMPARE(phone.messages[1].value("status").toString(), QStringLiteral("approved"));
    // The pause leaves time for a surplus message to arrive. Without it a second greeting could
    // come after the count was taken.
    QTest::qWait(50);
    QCOMPARE(phone.messages.size(), 7);
}

// A phone turned away is told so and closed; one removed after approval is told so and may
// still look, but not control.
void TestRemoteServer::denialAndForgetting()
{
    auto denied = std::make_unique<Phone>(url());
    QTRY_COMPARE(denied->messages.size(), 2);
    // The spy is set up before the denial so that the closing cannot slip past it.
    QSignalSpy closed(&denied->socket, &QWebSocket::disconnected);
    m_store->deny(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(denied->messages.size(), 3);
    // The whole object is compared, so the message may hold nothing beyond its type and status.
    QCOMPARE(denied->messages[2], (QJsonObject{{"type", "pairing"}, {"status", "denied"}}));
    QCOMPARE(denied->socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    QTRY_COMPARE(m_server->clientCount(), 0);

    // Approving replaces the earlier denial, so the same address can connect again at once.
    m_store->approve(QStringLiteral("127.0.0.1"), QString());
    Phone phone(url());
    // Six messages, one fewer than in automaticApproval, because no account is signed in here.
    QTRY_COMPARE(phone.messages.size(), 6);
    m_store->forget(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(phone.messages.size(), 7);
    // Forgetting sends the same message as a denial but leaves the connection open. A control
    // request afterwards is refused with an error, and the socket is still connected at the end.
    QCOMPARE(phone.messages[6], (QJsonObject{{"type", "pairing"}, {"status", "denied"}}));
    phone.send({{"type", "getCues"}});
    QTRY_COMPARE(phone.messages.size(), 8);
    QCOMPARE(phone.messages[7].value("code").toString(), QStringLiteral("remote.notApproved"));
    QCOMPARE(phone.socket.state(), QAbstractSocket::ConnectedState);
}

void TestRemoteServer::twoConnectionsFromOneAddress()
{
    auto first = std::make_unique<Phone>(url());
    Phone second(url());
    QTRY_COMPARE(m_server->clientCount(), 2);
    // Two connections, one address, one request: the operator is asked once.
    QCOMPARE(m_store->pending().size(), 1);
    first->socket.close();
    QTRY_COMPARE(m_server->clientCount(), 1);
    // The request outlives the first connection because another from the same address is still
    // open. When that one closes too, the request is withdrawn and the address is unknown again.
    QCOMPARE(m_store->status(QStringLiteral("127.0.0.1")), RemoteAccessStore::Pending);
    second.socket.close();
    QTRY_COMPARE(m_server->clientCount(), 0);
    QCOMPARE(m_store->status(QStringLiteral("127.0.0.1")), RemoteAccessStore::Unknown);
}

void TestRemoteServer::stopClosesEveryPhone()
{
    Phone one(url());
    Phone two(url());
    QTRY_COMPARE(m_server->clientCount(), 2);
    // Created after both phones are counted, so it records what stop() emits and none of the
    // connecting.
    QSignalSpy counts(m_server.get(), &RemoteServer::clientCountChanged);
    m_server->stop();
    QTRY_COMPARE(one.socket.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(two.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(one.socket.closeCode(), QWebSocketProtocol::CloseCodeNormal);
    QCOMPARE(two.socket.closeCode(), QWebSocketProtocol::CloseCodeNormal);
    // One signal with the final count of zero, not one for each phone closed.
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 0);
    // Stopping also withdraws the requests of the phones it closes, so no approval card is left
    // for a phone that is gone.
    QVERIFY(m_store->pending().isEmpty());
    QVERIFY(!m_server->isRunning());

    counts.clear();
    // Stopping a stopped server is allowed and emits nothing.
    m_server->stop();
    QCOMPARE(counts.size(), 0);
}

void TestRemoteServer::busyPortThenFreeOne()
{
    m_server->stop();
    QTcpServer holder;
    // The system gives this listener a free port, which is then certainly taken when the server
    // asks for it.
    QVERIFY(holder.listen(QHostAddress::Any, 0));
    QSignalSpy started(m_server.get(), &RemoteServer::started);
    // A port in use makes start() return false, with no started signal and the server not running,
    // so that another port can be tried on the same object.
    QVERIFY(!m_server->start(holder.serverPort()));
    QVERIFY(!m_server->isRunning());
    QCOMPARE(started.size(), 0);

    QVERIFY(m_server->start(0));
    QVERIFY(m_server->port() != 0 && m_server->port() != holder.serverPort());
    QCOMPARE(started.size(), 1);
    QVERIFY(started.at(0).at(0).toString().endsWith(QStringLiteral(":%1").arg(m_server->port())));
    const quint16 port = m_server->port();
    // Starting a running server counts as success but changes nothing: the port stays, and the
    // signal is not sent again.
    QVERIFY(m_server->start(0));
    QCOMPARE(m_server->port(), port);
    QCOMPARE(started.size(), 1);
}

void TestRemoteServer::originRefused()
{
    QTcpSocket page;
    QCOMPARE(rawUpgrade(page, QStringLiteral("127.0.0.1"), m_server->port(),
                        "Origin: http://evil.example\r\n"),
             QByteArray("HTTP/1.1 403 Forbidden"));
    // The right port is not enough. The host in the Origin header is not one of this computer's
    // addresses, so the page is refused although the port matches.
    QTcpSocket samePortOtherHost;
    QCOMPARE(rawUpgrade(samePortOtherHost, QStringLiteral("127.0.0.1"), m_server->port(),
                        "Origin: http://10.9.9.9:" + QByteArray::number(m_server->port()) + "\r\n"),
             QByteArray("HTTP/1.1 403 Forbidden"));
    // Refused handshakes never count as clients.
    QCOMPARE(m_server->clientCount(), 0);

    // A page from the server's own address may connect.
    Phone own(url(), "http://192.168.77.1:" + QByteArray::number(m_server->port()));
    QTRY_COMPARE(m_server->clientCount(), 1);
}

void TestRemoteServer::connectionCaps()
{
    // Approved phones: sixteen connections from one address (phones behind one router), 64 in
    // all. Past sixteen, while each answers, the new one is let through only to be told why
    // and closed; the others stay.
    const auto approve = [this](const QString &id) { m_store->approve(id, QString()); };
    approve(QStringLiteral("127.0.0.2"));
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < RemoteServer::kMaxClientsPerAddress; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        QCOMPARE(rawUpgrade(*sockets.back(), QStringLiteral("127.0.0.2"), m_server->port()),
                 QByteArray("HTTP/1.1 101 Switching Protocols"));
    }
    QTRY_COMPARE(m_server->clientCount(), RemoteServer::kMaxClientsPerAddress);
    QTcpSocket extra;
    // Past the limit for one address the upgrade still succeeds, since a reason can be sent as a
    // WebSocket message only once the handshake is done. The closing follows.
    QCOMPARE(rawUpgrade(extra, QStringLiteral("127.0.0.2"), m_server->port()),
             QByteArray("HTTP/1.1 101 Switching Protocols"));
    // What it is told: tst_remote_hostile's phonesBehindOneAddress.
    QTRY_COMPARE_WITH_TIMEOUT(extra.state(), QAbstractSocket::UnconnectedState, 5000);
    for (const auto &socket : sockets)
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_server->clientCount(), RemoteServer::kMaxClientsPerAddress);

    for (int i = RemoteServer::kMaxClientsPerAddress; i < RemoteServer::kMaxClients; ++i) {
        const QString from = QStringLiteral("127.0.1.%1").arg(i / RemoteServer::kMaxClientsPerAddress);
        approve(from);
        sockets.push_back(std::make_unique<QTcpSocket>());
        QCOMPARE(rawUpgrade(*sockets.back(), from, m_server->port()),
                 QByteArray("HTTP/1.1 101 Switching Protocols"));
    }
    QTRY_COMPARE(m_server->clientCount(), RemoteServer::kMaxClients);
    // A new, approved address with no connection yet, so the limit in all is the one that refuses
    // it. That refusal is a plain 503 in place of the upgrade, unlike the one for a single
    // address.
    approve(QStringLiteral("127.0.2.1"));
    QTcpSocket over;
    QCOMPARE(rawUpgrade(over, QStringLiteral("127.0.2.1"), m_server->port()),
             QByteArray("HTTP/1.1 503 Service Unavailable"));
}

void TestRemoteServer::oversizedMessage()
{
    m_store->approve(QStringLiteral("127.0.0.1"), QString());
    Phone phone(url());
    QTRY_COMPARE(phone.messages.size(), 6);
    // Each x is one byte in UTF-8, so the message is exactly one byte over the limit. The phone is
    // approved, which shows that approval does not lift the limit.
    phone.socket.sendTextMessage(QString(RemoteServer::kMaxMessageBytes + 1, QLatin1Char('x')));
    QTRY_COMPARE(phone.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(phone.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    QTRY_COMPARE(m_server->clientCount(), 0);
}

void TestRemoteServer::flood()
{
    // The flood window and the allowances on a clock of the test's, which a stalled machine
    // does not move.
    m_server->stop();
    m_server->setClock(m_clock);
    QVERIFY(m_server->start(0));
    Phone phone(url());
    QTRY_COMPARE(phone.messages.size(), 2);
    // Counting up to and including the limit sends one message too many. The test's clock stands
    // still, so all of them fall within the same second.
    for (int i = 0; i <= RemoteServer::kMaxUnapprovedMessagesPerSecond; ++i)
        phone.send({{"type", "identify"}});
    QTRY_COMPARE(phone.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(phone.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);

    // An approved phone may be busy: what goes over its rate waits, and it is told so once.
    m_store->approve(QStringLiteral("127.0.0.1"), QString());
    Phone busy(url());
    QTRY_COMPARE(busy.messages.size(), 6);
    // Thirty must stay above the burst, or nothing would have to wait and the counts below would
    // prove nothing.
    for (int i = 0; i < 30; ++i)
        busy.send({{"type", "identify"}});
    // The burst at once; the rest as the allowance grows back.
    QTRY_COMPARE(busy.types().count(QStringLiteral("pairing")), 1 + RemoteServer::kMessageBurst);
    QTRY_COMPARE(busy.types().count(QStringLiteral("error")), 1);
    // Moves the clock by the time the waiting messages need at the allowed rate. With a burst of
    // 10 and 10 messages a second, for instance, 20 would be waiting and 2000 ms would pass.
    m_clock.advance((30 - RemoteServer::kMessageBurst) * 1000 / RemoteServer::kMessagesPerSecond);
    // One from the greeting and thirty answers: messages over the rate were held back, not lost.
    // The error count stays at one, and the phone stays connected.
    QTRY_COMPARE(busy.types().count(QStringLiteral("pairing")), 31);
    QCOMPARE(busy.types().count(QStringLiteral("error")), 1);
    QCOMPARE(busy.socket.state(), QAbstractSocket::ConnectedState);
}

void TestRemoteServer::slowReaderDropped()
{
    m_store->approve(QStringLiteral("127.0.0.2"), QString());
    QTcpSocket reader;
    QCOMPARE(rawUpgrade(reader, QStringLiteral("127.0.0.2"), m_server->port()),
             QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_COMPARE(m_server->clientCount(), 1);
    const QString megabyte(1024 * 1024, QLatin1Char('m'));
    // The loop never returns to the event loop, so nothing is read on the other end between the
    // broadcasts. Nine texts of one mebibyte each pile up for this client until the server gives
    // it up.
    for (int i = 0; i < 9; ++i)
        m_server->broadcast({{"type", "filler"}, {"text", megabyte}});
    QTRY_COMPARE(m_server->clientCount(), 0);
}

void TestRemoteServer::broadcastsReachApprovedOnly()
{
    Phone waiting(url());
    QTRY_COMPARE(waiting.messages.size(), 2);
    m_store->approve(QStringLiteral("127.0.0.3"), QString());
    QTcpSocket approved;
    QCOMPARE(rawUpgrade(approved, QStringLiteral("127.0.0.3"), m_server->port()),
             QByteArray("HTTP/1.1 101 Switching Protocols"));
    QTRY_COMPARE(m_server->clientCount(), 2);
    // Throws away the greeting frames that have arrived, so that the checks below look at what
    // comes after them.
    approved.readAll();

    Q_EMIT m_engine->engine()->live().mediaError(QStringLiteral("clip.mp4 could not be played"));
    QTRY_VERIFY(approved.bytesAvailable() > 0);
    // Frames from server to client are not masked, so the JSON can be searched for in the raw
    // bytes without unpacking them.
    QVERIFY(approved.readAll().contains(R"("code":"media.error")"));
    // Time for a message to reach the waiting phone by mistake; its count must still be the two of
    // the greeting.
    QTest::qWait(50);
    QCOMPARE(waiting.messages.size(), 2);

    // Live changes raise the preview revision only while the remote runs.
    const int revision = m_server->previewRevision();
    Q_EMIT m_engine->engine()->live().liveChanged();
    // Compared straight after the signal without waiting, so the revision has to be raised within
    // the emit itself.
    QCOMPARE(m_server->previewRevision(), revision + 1);
    m_server->stop();
    Q_EMIT m_engine->engine()->live().liveChanged();
    QCOMPARE(m_server->previewRevision(), revision + 1);
}

void TestRemoteServer::httpNeedsApproval()
{
    const auto get = [this](const QString &from) {
        QTcpSocket socket;
        socket.bind(QHostAddress(from), 0);
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        // The connection may still be under way here. QTcpSocket keeps the bytes and sends them
        // once it is established.
        socket.write("GET /preview/live.png HTTP/1.1\r\nHost: 127.0.0.1:"
                     + QByteArray::number(m_server->port()) + "\r\n\r\n");
        return statusLine(socket);
    };
    QCOMPARE(get(QStringLiteral("127.0.0.4")), QByteArray("HTTP/1.1 403 Forbidden"));
    m_store->approve(QStringLiteral("127.0.0.4"), QString());
    // Anything but the refusal will do: the test is about approval, not about whether there is a
    // picture to serve.
    QVERIFY(get(QStringLiteral("127.0.0.4")) != "HTTP/1.1 403 Forbidden");
    QCOMPARE(get(QStringLiteral("127.0.0.5")), QByteArray("HTTP/1.1 403 Forbidden"));
}

void TestRemoteServer::networkReadAside()
{
    // This computer's names and addresses, once read, are read again off the server's thread:
    // the Host checks and the preview URLs go on with what was read last.
    m_server->stop();
    RemoteServer::Timing timing;
    // With zero milliseconds what was read is stale at once, so every use asks for a new read.
    timing.networkReadAgainMs = 0;
    m_server->setTiming(timing);
    QVERIFY(m_server->start(0));
    m_store->approve(QStringLiteral("127.0.0.6"), QString());
    // The host goes into the request header alone. Every request connects over loopback from one
    // approved address, so a 403 here comes from the Host check and not from a missing approval.
    const auto get = [this](const QByteArray &host) {
        QTcpSocket socket;
        socket.bind(QHostAddress(QStringLiteral("127.0.0.6")), 0);
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        socket.write("GET /preview/next.png HTTP/1.1\r\nHost: " + host + ":"
                     + QByteArray::number(m_server->port()) + "\r\n\r\n");
        return statusLine(socket);
    };
    const QString lan = QStringLiteral("http://%1:%2")
                                .arg(preferredLanAddress().toString())
                                .arg(m_server->port());
    // A use of stale facts asks for them again.
    const auto readsAside = [this] {
        m_server->baseUrl();
        return m_server->networkReadsAside();
    };
    // Three rounds show that answers stay the same before and after a read aside has finished: a
    // known host gets its picture, a foreign one is refused, and the URL does not change.
    for (int round = 0; round < 3; ++round) {
        const int aside = m_server->networkReadsAside();
        QCOMPARE(get("192.168.77.1"), QByteArray("HTTP/1.1 200 OK"));
        QCOMPARE(get("10.9.9.9"), QByteArray("HTTP/1.1 403 Forbidden"));
        QCOMPARE(m_server->baseUrl(), lan);
        QTRY_VERIFY(readsAside() > aside);
    }
    // The first read had nothing older to fall back on and was made on the server's thread. None
    // of the later ones were.
    QCOMPARE(m_server->networkReadsHere(), 1);
}

void TestRemoteServer::songChangesStamped()
{
    LibraryEntry song;
    song.title = QStringLiteral("Amazing Grace");
    const QString id = m_engine->engine()->songLibrary().add(song).id;
    // The signal is sent by hand for a song the library does not have; it must leave no stamp
    // behind.
    Q_EMIT m_engine->engine()->songLibrary().songChanged(QStringLiteral("no-such-song"));
    Q_EMIT m_engine->engine()->songLibrary().songChanged(id);
    // A missing stamp would be an empty string and parse to an invalid time, which the next check
    // catches.
    const QDateTime stamp = QDateTime::fromString(m_server->songUpdatedAt().value(id), Qt::ISODateWithMs);
    QVERIFY(stamp.isValid());
    QCOMPARE(stamp.timeSpec(), Qt::UTC);
    // The difference may have either sign, hence the absolute value; five seconds leave room for a
    // slow machine.
    QVERIFY(qAbs(stamp.msecsTo(QDateTime::currentDateTimeUtc())) < 5000);
    QVERIFY(!m_server->songUpdatedAt().contains(QStringLiteral("no-such-song")));
    QVERIFY(m_server->songUpdatedAt().value(id).endsWith(QLatin1Char('Z')));

    m_server->stop();
    const QString before = m_server->songUpdatedAt().value(id);
    // The stamps are kept to the millisecond, so after this pause a new one would differ from the
    // old one and be noticed.
    QTest::qWait(5);
    Q_EMIT m_engine->engine()->songLibrary().songChanged(id);
    QCOMPARE(m_server->songUpdatedAt().value(id), before);
}

// A QCoreApplication is enough here, so the test needs no display. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestRemoteServer)
#include "tst_remoteserver.moc"
