// The remote's HTTP server over real sockets on 127.0.0.1: exact request bytes in,
// exact response bytes out.

#include "remote/minihttp.h"
#include "support/clocksteps.h"
#include "support/fakeclock.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::minihttp;

namespace {

// The handler of these tests answers with what it was given.
Response echo(const Request &request)
{
    Response response;
    response.contentType = "text/plain";
    // The path shows up as the server decoded it and the query as it was sent, with the bar
    // between them, so that the expected bytes reveal how a target was split.
    response.body = request.method + ' ' + request.path + '|' + request.query;
    // Both bodies are meant for readerThatNeverReads(): many answers of 1 MiB pile up, while a
    // single one of 16 MiB stays unsent.
    if (request.path == "/big")
        response.body = QByteArray(1024 * 1024, 'b');
    else if (request.path == "/huge")
        response.body = QByteArray(16 * 1024 * 1024, 'h');
    if (request.path == "/allow")
        response.headers.append(qMakePair(QByteArray("allow"), QByteArray("GET, HEAD")));
    return response;
}

// Builds the answer expected for echo(), with the header lines in the order the server writes
// them: the handler's extra headers sit between the length and the connection lines. For ok("GET
// /a|") the length is 7 and the connection stays open.
QByteArray ok(const QByteArray &body, bool keepAlive = true, const QByteArray &version = "HTTP/1.1",
              const QByteArray &extra = {})
{
    QByteArray out = version + " 200 OK\r\ncontent-type: text/plain\r\ncontent-length: "
            + QByteArray::number(body.size()) + "\r\n" + extra;
    out += keepAlive ? "connection: keep-alive\r\nkeep-alive: timeout=15\r\n" : "connection: close\r\n";
    return out + "\r\n" + body;
}

// The server's own errors carry no content type and no body, and they close the connection.
QByteArray error(int status, const QByteArray &phrase)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + phrase
            + "\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";
}

// Gives distinct names x-h0, x-h1 and so on, each line ended. The blank line that closes the head
// is left to the caller.
QByteArray headers(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "x-h" + QByteArray::number(i) + ": v\r\n";
    return out;
}

// Writes the bytes and collects what comes back until `expected` bytes arrived and,
// when `untilClosed`, the server has closed the connection. With the server's clock given,
// its time runs on while the answer is waited for.
QByteArray exchange(quint16 port, const QByteArray &request, qsizetype expected, bool untilClosed,
                    test::FakeClock *serverClock = nullptr)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The returned text matches no expected answer, so a failed connection shows up by name in the
    // comparison.
    if (!socket.waitForConnected(3000))
        return "no connection";
    socket.write(request);
    QByteArray received;
    if (serverClock) {
        // Moves the server's time on in steps and looks after each. A close that waits on the
        // server's clock would not come if that clock stood still.
        test::advanceUntil(*serverClock, [&] {
            received += socket.readAll();
            return received.size() >= expected
                    && (!untilClosed || socket.state() == QAbstractSocket::UnconnectedState);
        }, 5000, 5);
        // A last read takes in bytes beyond `expected` that have arrived, so an answer that is too
        // long fails the comparison.
        return received + socket.readAll();
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        received += socket.readAll();
        if (received.size() >= expected
            && (!untilClosed || socket.state() == QAbstractSocket::UnconnectedState))
            break;
        // Besides pausing, this turns the event loop, without which the server in this thread
        // could not answer.
        QTest::qWait(5);
    }
    return received + socket.readAll();
}

} // namespace

// Server and clients share one thread, so the server moves on only while the event loop turns,
// which is why answers are awaited with QTRY macros, qWait() or the clock helpers.
// waitForConnected() works without that, as the system completes the connection before the server
// accepts it. init() gives a server with default limits on real time; tests of time-outs build
// their own on a fake clock.
class TestMiniHttp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void exactBytes_data();
    void exactBytes();
    void headDecoding();
    void pipelinedAndKeptAlive();
    void heldUntilResumed();
    void defaultsWithoutHandlers();
    void upgradeLeftReadable();
    void upgradeCheckRefuses();
    void timeouts();
    void firstRequestSooner_data();
    void firstRequestSooner();
    void connectionCap();
    void reservedForPreferredPeers();
    void readerThatNeverReads();
    void listenFailure();
    void curlAsClient();

private:
    std::unique_ptr<Server> m_server;
    // Chosen by the system at each init(), so it differs from test to test.
    quint16 m_port = 0;
};

void TestMiniHttp::init()
{
    m_server = std::make_unique<Server>();
    m_server->requestHandler = echo;
    // Port 0 asks the system for a free port, so runs side by side don't collide. The number is
    // known only after listening.
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    m_port = m_server->serverPort();
    QVERIFY(m_port != 0);
}

void TestMiniHttp::cleanup()
{
    m_server.reset();
}

// Each row holds the request as sent, the whole answer and whether the connection must close
// afterwards. Rows at a limit come in pairs, the last size accepted and the first one refused.
void TestMiniHttp::exactBytes_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("closes");

    const QByteArray e400 = error(400, "Bad Request");
    const QByteArray e414 = error(414, "URI Too Long");
    const QByteArray e431 = error(431, "Request Header Fields Too Large");
    const QByteArray e505 = error(505, "HTTP Version Not Supported");

    QTest::newRow("plain GET") << QByteArray("GET /a?b=1 HTTP/1.1\r\nHost: x\r\n\r\n")
                               << ok("GET /a|b=1") << false;
    // A line feed alone ends a line as well as the full pair does.
    QTest::newRow("bare line feeds") << QByteArray("GET /a HTTP/1.1\nHost: x\n\n") << ok("GET /a|")
                                     << false;
    // Empty lines ahead of the request line are skipped.
    QTest::newRow("two empty lines first")
            << QByteArray("\r\n\r\nGET /a HTTP/1.1\r\n\r\n") << ok("GET /a|") << false;
    QTest::newRow("extra headers as written")
            << QByteArray("GET /allow HTTP/1.1\r\n\r\n")
            << ok("GET /allow|", true, "HTTP/1.1", "allow: GET, HEAD\r\n") << false;
    // The length is that of the body a GET-like answer would have had: "HEAD /abc|" is 10 bytes.
    QTest::newRow("HEAD has length, no body")
            << QByteArray("HEAD /abc HTTP/1.1\r\n\r\n")
            << QByteArray("HTTP/1.1 200 OK\r\ncontent-type: text/plain\r\ncontent-length: 10\r\n"
                          "connection: keep-alive\r\nkeep-alive: timeout=15\r\n\r\n")
            << false;
    // For HTTP/1.0 closing is the default, and the status line repeats the client's version.
    QTest::newRow("HTTP/1.0 closes") << QByteArray("GET /a HTTP/1.0\r\n\r\n")
                                     << ok("GET /a|", false, "HTTP/1.0") << true;
    QTest::newRow("connection close") << QByteArray("GET /a HTTP/1.1\r\nConnection: Close\r\n\r\n")
                                      << ok("GET /a|", false) << true;
    // Methods are case-sensitive, so this one reaches the handler as written and is not turned
    // into GET.
    QTest::newRow("method case kept") << QByteArray("get /a HTTP/1.1\r\n\r\n") << ok("get /a|")
                                      << false;

    // The slash and 8191 letters make 8192 bytes, the longest target accepted.
    const QByteArray target8192 = '/' + QByteArray(8191, 'a');
    QTest::newRow("target of 8192 bytes") << QByteArray("GET " + target8192 + " HTTP/1.1\r\n\r\n")
                                          << ok("GET " + target8192 + '|') << false;
    QTest::newRow("target of 8193 bytes")
            << QByteArray("GET /" + QByteArray(8192, 'a') + " HTTP/1.1\r\n\r\n") << e414 << true;
    // 5 + 8220 bytes and no line end yet. The server answers without waiting for the rest of a
    // line that is already too long.
    QTest::newRow("unfinished request line of 8225 bytes")
            << QByteArray("GET /" + QByteArray(8220, 'a')) << e414 << true;

    QTest::newRow("100 headers") << QByteArray("GET /a HTTP/1.1\r\n" + headers(100) + "\r\n")
                                 << ok("GET /a|") << false;
    QTest::newRow("101 headers") << QByteArray("GET /a HTTP/1.1\r\n" + headers(101) + "\r\n")
                                 << e431 << true;
    // 17 bytes of request line, 3 of name, 16400 of value and 4 of line ends make 16424, over the
    // limit with a single header.
    QTest::newRow("head past 16384 bytes")
            << QByteArray("GET /a HTTP/1.1\r\nx: " + QByteArray(16400, 'v') + "\r\n\r\n") << e431
            << true;

    // A length given twice with the same value is taken as one.
    QTest::newRow("two equal lengths")
            << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 5\r\ncontent-length: 5\r\n\r\nhello")
            << ok("POST /a|") << false;
    // With two different lengths the end of the body is unclear, and so is the start of the next
    // request, so it is refused.
    QTest::newRow("two lengths differ")
            << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello")
            << e400 << true;
    // Digits alone are accepted; a general number parser would let the plus sign through.
    QTest::newRow("length with plus")
            << QByteArray("POST /a HTTP/1.1\r\nContent-Length: +5\r\n\r\nhello") << e400 << true;
    QTest::newRow("empty length") << QByteArray("POST /a HTTP/1.1\r\nContent-Length:\r\n\r\n")
                                  << e400 << true;
    QTest::newRow("negative length")
            << QByteArray("POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n") << e400 << true;
    // The largest body accepted. The connection stays open, so the server has to consume exactly
    // these bytes.
    QTest::newRow("length of 65536 accepted")
            << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 65536\r\n\r\n" + QByteArray(65536, 'b'))
            << ok("POST /a|") << false;
    // No body is sent here: the announced length is enough for the refusal.
    QTest::newRow("length of 65537")
            << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 65537\r\n\r\n") << error(413, "Content Too Large")
            << true;
    // The handler gets its request, but the connection closes after the answer, so the chunks are
    // not mistaken for a next request.
    QTest::newRow("chunked alone closes after answer")
            << QByteArray("POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
            << ok("POST /a|", false) << true;
    // Two ways of giving the body's end contradict each other, so this is refused outright.
    QTest::newRow("chunked with length")
            << QByteArray("POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\nhello")
            << e400 << true;

    // A version that is well formed but not served gives 505, while one that is malformed, as in
    // the rows below, gives 400.
    QTest::newRow("HTTP/1.2") << QByteArray("GET /a HTTP/1.2\r\n\r\n") << e505 << true;
    QTest::newRow("HTTP/2.0") << QByteArray("GET /a HTTP/2.0\r\n\r\n") << e505 << true;
    QTest::newRow("HTTP/10") << QByteArray("GET /a HTTP/10\r\n\r\n") << e400 << true;
    QTest::newRow("lower-case version") << QByteArray("GET /a http/1.1\r\n\r\n") << e400 << true;
    QTest::newRow("double space") << QByteArray("GET  /a HTTP/1.1\r\n\r\n") << e400 << true;
    QTest::newRow("method not a token") << QByteArray("G(T /a HTTP/1.1\r\n\r\n") << e400 << true;
    // Control characters are not allowed in a target, and DEL counts as one.
    QTest::newRow("target with DEL") << QByteArray("GET /a\x7f HTTP/1.1\r\n\r\n") << e400 << true;
    // A target has to be a path, a full http or https address, or the asterisk; a bare host and
    // port is none of these.
    QTest::newRow("authority form") << QByteArray("CONNECT example.com:443 HTTP/1.1\r\n\r\n") << e400
                                    << true;

    // Scheme and authority are dropped, so the handler sees the same path and query as in the
    // short form.
    QTest::newRow("absolute form")
            << QByteArray("GET http://phone.local:7001/preview/next.png?rev=4 HTTP/1.1\r\n\r\n")
            << ok("GET /preview/next.png|rev=4") << false;
    // With no path after the authority, the path becomes a slash.
    QTest::newRow("absolute form, query after authority")
            << QByteArray("GET https://h:7001?x HTTP/1.1\r\n\r\n") << ok("GET /|x") << false;
    QTest::newRow("asterisk form") << QByteArray("OPTIONS * HTTP/1.1\r\n\r\n") << ok("OPTIONS *|")
                                   << false;
    // %2F turns into a real slash before the handler sees it, so handlers can't tell it from a
    // separator. A plus is not read as a space, and the fragment is cut off.
    QTest::newRow("escaped slash decoded, plus kept, fragment cut")
            << QByteArray("GET /media/a%2Fb+c/thumb.png?q=1+2#frag HTTP/1.1\r\n\r\n")
            << ok("GET /media/a/b+c/thumb.png|q=1+2") << false;

    // A line starting with a space would continue the previous header; this old form is refused.
    QTest::newRow("folded header") << QByteArray("GET /a HTTP/1.1\r\nx: 1\r\n  more\r\n\r\n") << e400
                                   << true;
    QTest::newRow("header without colon") << QByteArray("GET /a HTTP/1.1\r\nnocolon\r\n\r\n") << e400
                                          << true;
    QTest::newRow("header without name") << QByteArray("GET /a HTTP/1.1\r\n: v\r\n\r\n") << e400
                                         << true;
    QTest::newRow("name not a token") << QByteArray("GET /a HTTP/1.1\r\nx y: v\r\n\r\n") << e400
                                      << true;
    QTest::newRow("value with 0x01") << QByteArray("GET /a HTTP/1.1\r\nx: a\x01z\r\n\r\n") << e400
                                     << true;
    // Tabs and bytes from 0x80 up are allowed in values, unlike the control character of the row
    // above.
    QTest::newRow("value with tab and 0xC3")
            << QByteArray("GET /a HTTP/1.1\r\nx: a\tb\xc3\xa9\r\n\r\n") << ok("GET /a|") << false;
}

void TestMiniHttp::exactBytes()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, response);
    QFETCH(bool, closes);
    // An error's answer lingers before the close, on this clock.
    test::FakeClock clock;
    Server server;
    // This test uses its own server because the clock has to be in place before connections
    // arrive.
    server.setClock(clock);
    server.requestHandler = echo;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    // Passing `closes` on means that rows expecting a close wait for it as well as for the bytes.
    // In the other rows the answer alone ends the wait.
    const QByteArray received = exchange(server.serverPort(), request, response.size(), closes, &clock);
    QCOMPARE(received, response);
}

void TestMiniHttp::headDecoding()
{
    const QByteArray bytes("GET /p?q HTTP/1.1\r\nHost: a\r\nX-Two: 1\r\nx-two:  2 \r\n\r\nrest");
    const ParseResult parsed = parseHead(bytes, Limits());
    QCOMPARE(parsed.kind, ParseResult::Complete);
    // The head ends right behind the blank line, so the length is also the offset of the first
    // byte that belongs to what follows.
    QCOMPARE(parsed.headLength, bytes.indexOf("rest"));
    // Names are lowered, values trimmed, and a repeated header stays as separate entries in the
    // order sent.
    const HeaderList expected{{"host", "a"}, {"x-two", "1"}, {"x-two", "2"}};
    QCOMPARE(parsed.request.headers, expected);
    // Without the blank line the head is unfinished, which is no error: more bytes may still come.
    QCOMPARE(parseHead("GET /p HTTP/1.1\r\nHost: a\r\n", Limits()).kind, ParseResult::Incomplete);
    // The token stands in the second x-two entry, so the search has to go through the repeats.
    QVERIFY(headerHasToken(parsed.request, "x-two", "2"));

    Request upgrade;
    upgrade.headers = {{"connection", "keep-alive, Upgrade"}, {"upgrade", "WebSocket"}};
    QVERIFY(headerHasToken(upgrade, "connection", "upgrade"));
    QVERIFY(headerHasToken(upgrade, "upgrade", "websocket"));
    // Tokens are compared whole: "keep" is not found in "keep-alive".
    QVERIFY(!headerHasToken(upgrade, "connection", "keep"));
    QCOMPARE(reasonPhrase(403), QByteArray("Forbidden"));
    QCOMPARE(reasonPhrase(503), QByteArray("Service Unavailable"));
    // A status without an entry still gets a phrase, so the status line stays complete.
    QCOMPARE(reasonPhrase(418), QByteArray("Unknown"));
}

void TestMiniHttp::pipelinedAndKeptAlive()
{
    // Both requests go out in one write, and the answers have to come back in the same order.
    const QByteArray two("GET /one HTTP/1.1\r\n\r\nGET /two HTTP/1.1\r\n\r\n");
    const QByteArray expected = ok("GET /one|") + ok("GET /two|");
    QCOMPARE(exchange(m_port, two, expected.size(), false), expected);

    // The same connection serves a later request, sent in pieces.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(3000));
    socket.write("GET /first HTTP/1.1\r\n\r\n");
    QTRY_COMPARE(socket.bytesAvailable(), qint64(ok("GET /first|").size()));
    socket.readAll();
    socket.write("GET /sec");
    // Lets the server read the first piece on its own, in the middle of the target.
    QTest::qWait(20);
    socket.write("ond HTTP/1.1\r\n\r\n");
    const QByteArray second = ok("GET /second|");
    QTRY_COMPARE(socket.bytesAvailable(), qint64(second.size()));
    QCOMPARE(socket.readAll(), second);
    // Two answers later the connection is still open.
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

void TestMiniHttp::heldUntilResumed()
{
    bool hold = true;
    int asked = 0;
    // Returning true holds the request back. The check reads `hold` afresh on each call, so the
    // test can release the request later.
    m_server->holdCheck = [&](const Request &request) {
        ++asked;
        return hold && request.path == "/held";
    };
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(3000));
    // The request behind the held one waits its turn.
    socket.write("GET /held HTTP/1.1\r\n\r\nGET /two HTTP/1.1\r\n\r\n");
    QTRY_VERIFY(asked > 0);
    // A short wait for an answer that must not come. /two is not held itself, but answering it
    // first would break the order of the connection.
    QTest::qWait(50);
    QCOMPARE(socket.bytesAvailable(), qint64(0));
    // Resuming asks the check again instead of letting the request through, so nothing is answered
    // while `hold` is true.
    m_server->resumeHeld(); // still held
    QTest::qWait(20);
    QCOMPARE(socket.bytesAvailable(), qint64(0));
    hold = false;
    // One call releases the held request and then the one queued behind it.
    m_server->resumeHeld();
    const QByteArray expected = ok("GET /held|") + ok("GET /two|");
    QTRY_COMPARE(socket.bytesAvailable(), qint64(expected.size()));
    QCOMPARE(socket.readAll(), expected);
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

void TestMiniHttp::defaultsWithoutHandlers()
{
    m_server->requestHandler = nullptr;
    // Without a handler the server answers 404 itself, and the connection stays open, unlike after
    // an error in the request.
    const QByteArray expected("HTTP/1.1 404 Not Found\r\ncontent-type: application/x-empty\r\n"
                              "content-length: 0\r\nconnection: keep-alive\r\nkeep-alive: timeout=15\r\n\r\n");
    QCOMPARE(exchange(m_port, "GET /x HTTP/1.1\r\n\r\n", expected.size(), false), expected);
    // Without an upgrade handler an upgrade is an ordinary request.
    QCOMPARE(exchange(m_port,
                      "GET /x HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n",
                      expected.size(), false),
             expected);
}

void TestMiniHttp::upgradeLeftReadable()
{
    // Turns null if the socket is deleted, which is how the checks below notice whether the server
    // still disposes of it.
    QPointer<QTcpSocket> handed;
    QByteArray readable;
    m_server->upgradeHandler = [&](QTcpSocket *socket) {
        handed = socket;
        // The server has looked at the request without taking it out of the socket, so the handler
        // can read the head from its first byte and do the handshake itself.
        readable = socket->readAll();
    };
    const QByteArray upgrade("GET /ws HTTP/1.1\r\nHost: h\r\nUpgrade: websocket\r\n"
                             "Connection: keep-alive, Upgrade\r\n\r\n");
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(client.waitForConnected(3000));
    client.write(upgrade);
    QTRY_VERIFY(handed);
    QCOMPARE(readable, upgrade);
    // No parent and no longer counted: the socket now belongs to whoever took it in the handler.
    QCOMPARE(handed->parent(), nullptr);
    QCOMPARE(m_server->connectionCount(), 0);
    // The server no longer answers on it, and closing the server leaves it alone.
    client.write("GET /a HTTP/1.1\r\n\r\n");
    // The request is 19 bytes long. They stay in the socket because the server no longer reads
    // from it.
    QTRY_COMPARE(handed->bytesAvailable(), qint64(19));
    m_server->close();
    // Gives work queued by close() a chance to run before the socket is checked.
    QCoreApplication::processEvents();
    QVERIFY(handed);
    QCOMPARE(handed->state(), QAbstractSocket::ConnectedState);
    // The test took the socket over, so it has to delete it.
    delete handed.data();

    // keep-alive alone is no upgrade.
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    const QByteArray plain("GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: keep-alive\r\n\r\n");
    // The server listens again on a port newly chosen, so m_port no longer applies.
    QCOMPARE(exchange(m_server->serverPort(), plain, ok("GET /ws|").size(), false), ok("GET /ws|"));
}

void TestMiniHttp::upgradeCheckRefuses()
{
    bool handed = false;
    m_server->upgradeHandler = [&](QTcpSocket *) { handed = true; };
    QHostAddress peer;
    // 0 lets the upgrade through; another value is the status it is refused with. The peer's
    // address is already filled in when the check is asked.
    m_server->upgradeCheck = [&peer](const Request &request) {
        peer = request.peerAddress;
        return request.header("origin").isEmpty() ? 0 : 403;
    };
    const QByteArray request("GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Origin: http://evil.example\r\n\r\n");
    const QByteArray expected = error(403, "Forbidden");
    // A refusal is written like the server's other errors and ends the connection, and the upgrade
    // handler isn't called.
    QCOMPARE(exchange(m_port, request, expected.size(), true), expected);
    QVERIFY(!handed);
    QVERIFY(peer.isLoopback());
}

void TestMiniHttp::timeouts()
{
    test::FakeClock clock;
    // 150 ms for a connection that stays silent and 400 ms for a request to arrive whole.
    Server server(nullptr, 150, 400);
    server.setClock(clock);
    server.requestHandler = echo;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));

    // Silent: closed without a word.
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(idle.waitForConnected(3000));
    // The server must have taken the connection in before the clock moves, or the time would pass
    // without counting for it.
    QTRY_COMPARE(server.connectionCount(), 1);
    QVERIFY(test::advanceUntil(clock, [&] { return idle.state() == QAbstractSocket::UnconnectedState; },
                               3000));
    QCOMPARE(idle.readAll(), QByteArray());

    // Half a head: 408 once the request time runs out, however many pieces it took,
    // then closed after the linger.
    QTcpSocket half;
    half.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(half.waitForConnected(3000));
    // One again and not two: the silent connection has given its place back.
    QTRY_COMPARE(server.connectionCount(), 1);
    const qint64 started = clock.monotonicMs();
    half.write("GET /a HTTP/1.1\r\n");
    // A second piece after 100 ms must not start the 400 ms anew.
    QVERIFY(test::advanceWithPeers(clock, 100));
    half.write("Host: a\r\n");
    QVERIFY(test::advanceUntil(clock, [&] { return half.state() == QAbstractSocket::UnconnectedState; },
                               3000));
    QCOMPARE(half.readAll(), error(408, "Request Timeout"));
    const qint64 took = clock.monotonicMs() - started;
    // 400 ms for the request and 250 ms of lingering, less 50 ms of tolerance: at least 600 ms. A
    // close without the linger would come at about 400.
    QVERIFY2(took >= 400 + 250 - 50, qPrintable(QString::number(took)));
}

// A connection from the given loopback address, once the server has taken it in.
std::unique_ptr<QTcpSocket> connectFrom(const QString &from, quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(QHostAddress(from), 0);
    socket->connectToHost(QHostAddress::LocalHost, port);
    socket->waitForConnected(3000);
    return socket;
}

// Turned away at the door: closed without an answer.
bool refused(QTcpSocket &socket)
{
    // A whole request is sent so that a connection which was taken in after all would answer, and
    // the check would fail.
    socket.write("GET /a HTTP/1.1\r\n\r\n");
    return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000)
            && socket.readAll().isEmpty();
}

void TestMiniHttp::firstRequestSooner_data()
{
    QTest::addColumn<int>("crowd");
    // With 40 connections kept open, the shorter time for a first request applies; with none it
    // doesn't.
    QTest::newRow("places scarce") << 40;
    QTest::newRow("places free (a lossy link)") << 0;
}

// While places are scarce, a connection that has not sent one whole request has less time for
// it than one that has; while they are not, a request slow to arrive is still answered.
void TestMiniHttp::firstRequestSooner()
{
    QFETCH(int, crowd);
    test::FakeClock clock;
    // 5000 ms for the ordinary limits and 300 ms for the first request while places are scarce,
    // far enough apart to tell which one applied.
    Server server(nullptr, 5000, 5000, 300);
    server.setClock(clock);
    server.requestHandler = echo;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    // Answered once and kept open.
    std::vector<std::unique_ptr<QTcpSocket>> kept;
    for (int i = 0; i < crowd; ++i) {
        kept.push_back(connectFrom(QStringLiteral("127.0.3.%1").arg(1 + i / 8), server.serverPort()));
        kept.back()->write("GET /a HTTP/1.1\r\n\r\n");
    }
    // Once answered, these connections count as having sent a whole request and keep their places.
    for (const auto &socket : kept)
        QTRY_VERIFY(socket->bytesAvailable() > 0);
    QTcpSocket fresh;
    fresh.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(fresh.waitForConnected(3000));
    // Three newcomers follow: this one stops halfway through its first request, `silent` sends
    // nothing, and `served` stops halfway through its second.
    fresh.write("GET /a HTTP/1.1\r\n");
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(silent.waitForConnected(3000));
    QTcpSocket served;
    served.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(served.waitForConnected(3000));
    served.write("GET /a HTTP/1.1\r\n\r\n");
    QTRY_VERIFY(served.bytesAvailable() > 0);
    served.readAll();
    served.write("GET /b HTTP/1.1\r\n");
    if (crowd > 0) {
        QVERIFY(test::advanceUntil(
                clock, [&] { return fresh.state() == QAbstractSocket::UnconnectedState; }, 3000));
        // A request that was begun is answered with 408.
        QCOMPARE(fresh.readAll(), error(408, "Request Timeout"));
        QVERIFY(test::advanceUntil(
                clock, [&] { return silent.state() == QAbstractSocket::UnconnectedState; }, 3000));
    } else {
        // 1000 ms is well past the 300 but short of the 5000, so a connection closed here would
        // show the short limit at work with places free.
        QVERIFY(test::advanceWithPeers(clock, 1000));
        QCOMPARE(silent.state(), QAbstractSocket::ConnectedState);
        // The blank line completes the head, and the late request is served normally.
        fresh.write("\r\n");
        QTRY_VERIFY(fresh.bytesAvailable() > 0);
        QVERIFY(fresh.readAll().startsWith("HTTP/1.1 200 OK"));
    }
    // Holds in both rows: having been answered once, this connection has the longer time for its
    // next request, and it gets no 408.
    QCOMPARE(served.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(served.readAll(), QByteArray());
}

void TestMiniHttp::connectionCap()
{
    // Time-outs longer than the test, so that every connection stays.
    Server server(nullptr, 60000, 60000, 60000);
    server.requestHandler = echo;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QStringList refusals;
    server.refusalHandler = [&refusals](const QHostAddress &peer, const QString &reason) {
        refusals << peer.toString() + QStringLiteral(": ") + reason;
    };
    // Taken from the server, so the test follows its limits instead of repeating their numbers.
    const int perAddress = server.limits().maxConnectionsPerAddress;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // One address takes only its share: its next connection is turned away, another
    // address's is not.
    for (int i = 0; i < perAddress; ++i) {
        sockets.push_back(connectFrom(QStringLiteral("127.0.0.1"), server.serverPort()));
        // Waiting for each connection in turn makes the order of acceptance the order in the
        // vector, so the front one has been idle longest.
        QTRY_COMPARE(server.connectionCount(), i + 1);
    }
    auto greedy = connectFrom(QStringLiteral("127.0.0.1"), server.serverPort());
    QVERIFY(refused(*greedy));
    // Told to the handler with the address and the reason; the client itself gets no answer.
    QCOMPARE(refusals, QStringList{"127.0.0.1: too many connections from one address"});
    sockets.push_back(connectFrom(QStringLiteral("127.0.1.1"), server.serverPort()));
    QTRY_COMPARE(server.connectionCount(), perAddress + 1);

    // The cap in all, from many addresses.
    for (int i = perAddress + 1; i < server.limits().maxConnections; ++i) {
        // Dividing by the share moves to a new address before one is used up, so only the total is
        // tested here.
        sockets.push_back(connectFrom(QStringLiteral("127.0.2.%1").arg(i / perAddress), server.serverPort()));
        // Connected sockets are accepted as the event loop turns.
        QTRY_COMPARE(server.connectionCount(), i + 1);
    }
    // Full: an address that holds none takes the place of the connection longest idle (the
    // first one); its second connection is turned away.
    auto extra = connectFrom(QStringLiteral("127.0.3.1"), server.serverPort());
    QTRY_COMPARE(sockets.front()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(refusals.last(),
             QStringLiteral("127.0.0.1: its least active connection was closed to make room for "
                            "another address"));
    // Being connected says little, as the system does that by itself; an answer shows that the
    // server took the connection in.
    extra->write("GET /a HTTP/1.1\r\n\r\n");
    QTRY_VERIFY(extra->bytesAvailable() > 0);
    QVERIFY(extra->readAll().startsWith("HTTP/1.1 200 OK"));
    auto more = connectFrom(QStringLiteral("127.0.3.1"), server.serverPort());
    QVERIFY(refused(*more));
    // The reason differs from the one for a full share: this address already holds a connection,
    // so no other is closed in its favour.
    QCOMPARE(refusals.last(), QStringLiteral("127.0.3.1: too many connections"));
    // One was closed and one taken in, so the total is still at the limit.
    QCOMPARE(server.connectionCount(), server.limits().maxConnections);
}

// Many devices together leave the reserved connections to the peers the owner prefers.
void TestMiniHttp::reservedForPreferredPeers()
{
    const QHostAddress preferred(QStringLiteral("127.0.9.1"));
    // Captured by value, because the server keeps this function until cleanup(), after the test's
    // locals are gone.
    m_server->preferredPeer = [preferred](const QHostAddress &peer) { return peer == preferred; };
    const Limits &limits = m_server->limits();
    // What is left for other peers once the reserved places are taken off the total.
    const int open = limits.maxConnections - limits.reservedConnections;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < open; ++i) {
        sockets.push_back(connectFrom(QStringLiteral("127.0.5.%1").arg(1 + i / limits.maxConnectionsPerAddress),
                                      m_port));
        QTRY_COMPARE(m_server->connectionCount(), i + 1);
    }
    // A stranger holding none gets the place of the slowest; its next one is turned away.
    sockets.back()->write("GET /a HTTP/1.1\r\n\r\n");
    // Being answered makes the last connection an active one, so it must survive while the silent
    // first one gives way.
    QTRY_VERIFY(sockets.back()->bytesAvailable() > 0);
    auto stranger = connectFrom(QStringLiteral("127.0.6.1"), m_port);
    QTRY_COMPARE(sockets.front()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(sockets.back()->state(), QAbstractSocket::ConnectedState);
    auto again = connectFrom(QStringLiteral("127.0.6.1"), m_port);
    QVERIFY(refused(*again));
    // Strangers already hold their full number, and still the preferred address gets in, through
    // the reserved places.
    auto phone = connectFrom(preferred.toString(), m_port);
    phone->write("GET /a HTTP/1.1\r\n\r\n");
    QTRY_VERIFY(phone->bytesAvailable() > 0);
    QVERIFY(phone->readAll().startsWith("HTTP/1.1 200 OK"));
}

// A client that asks and never reads: it is dropped once its unsent answers pass the cap,
// or once what it left unsent at closing does not move, and its slot is free again.
void TestMiniHttp::readerThatNeverReads()
{
    test::FakeClock clock;
    Server server(nullptr, 150, 400);
    server.setClock(clock);
    server.requestHandler = echo;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    // First 40 requests of 1 MiB each, whose answers pile up to 40 MiB unsent. Then a single
    // answer of 16 MiB with closing asked for, where the remainder is already waiting for the
    // close and no further request adds to it.
    for (const QByteArray &asking :
         {QByteArray("GET /big HTTP/1.1\r\n\r\n").repeated(40),
          QByteArray("GET /huge HTTP/1.1\r\nConnection: close\r\n\r\n")}) {
        QTcpSocket client;
        // Qt stops reading from the system once its buffer holds 4096 bytes. Without this limit it
        // would take in everything by itself and the server would see a client that reads.
        client.setReadBufferSize(4096);
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client.waitForConnected(3000));
        // Shrinks the system's own buffer too, so that the stall reaches the server sooner. It is
        // set after connecting, when the socket exists.
        client.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        // Exactly one also shows that the client of the previous round has given its place back.
        QTRY_COMPARE(server.connectionCount(), 1);
        client.write(asking);
        // The clock has to move as well, because an answer that makes no progress is given up only
        // after a time.
        QVERIFY(test::advanceUntil(clock, [&] { return server.connectionCount() == 0; }, 10000));
    }
}

void TestMiniHttp::listenFailure()
{
    Server second;
    // The port is held by the server from init(), so this listen must fail and leave the second
    // server without a port.
    QVERIFY(!second.listen(QHostAddress::LocalHost, m_port));
    QVERIFY(!second.isListening());
    QCOMPARE(second.serverPort(), quint16(0));
}

void TestMiniHttp::curlAsClient()
{
    QProcess curl;
    // -i puts the status line and headers into the output, and the limit of 5 seconds ends curl
    // before the wait of 10 seconds below gives up.
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("--max-time"),
                QStringLiteral("5"),
                QStringLiteral("http://127.0.0.1:%1/a%20b?x=1").arg(m_port)});
    QSignalSpy finished(&curl, &QProcess::finished);
    // Waiting on the signal turns the event loop, in which the server has to answer.
    // QProcess::waitForFinished() would block it and curl would get nothing.
    QVERIFY(finished.wait(10000));
    QCOMPARE(curl.exitCode(), 0);
    const QByteArray output = curl.readAllStandardOutput();
    QVERIFY2(output.startsWith("HTTP/1.1 200 OK\r\n"), output.constData());
    // %20 reaches the handler as a space, while the query stays as it was sent.
    QVERIFY(output.endsWith("\r\n\r\nGET /a b|x=1"));
}

// Sockets and timers need an event loop but no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestMiniHttp)
#include "tst_minihttp.moc"
