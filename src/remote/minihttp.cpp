/*
 * Serves HTTP/1.x requests from the event loop and passes WebSocket upgrades on to a handler. Each
 * accepted socket gets a Conn, listed in m_conns, whose one timer covers idling, waiting for a
 * request and draining before the close. readStep peeks at the buffer, has parseHead judge it, and
 * removes a request only when it is complete and may be answered. timeoutStep decides what happens
 * when a wait runs out. Handlers can close connections or the whole server while they run, so
 * m_conns is consulted again after a request has been handled.
 */
#include "remote/minihttp.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace qiv::minihttp {

namespace {

// The characters HTTP allows in methods and header names; bytes outside ASCII are not among them.
bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
    case '-': case '.': case '^': case '_': case '`': case '|': case '~':
        return true;
    default:
        return false;
    }
}

// Needed beside toLongLong, which would also accept a sign, as in "+5".
bool allDigits(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    for (char c : bytes) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

ParseResult errorResult(int status)
{
    ParseResult result;
    result.kind = ParseResult::Error;
    result.status = status;
    return result;
}

// Absolute form loses scheme and authority; the rest must start with "/" or be "*".
bool normaliseTarget(const QByteArray &target, QByteArray &normalised)
{
    normalised = target;
    int schemeLength = 0;
    if (target.startsWith("http://"))
        schemeLength = 7;
    else if (target.startsWith("https://"))
        schemeLength = 8;
    if (schemeLength > 0) {
        const QByteArray rest = target.mid(schemeLength);
        const qsizetype slash = rest.indexOf('/');
        const qsizetype question = rest.indexOf('?');
        if (slash < 0 || (question >= 0 && question < slash))
            normalised = question >= 0 ? QByteArray("/") + rest.mid(question) : QByteArray("/");
        else
            normalised = rest.mid(slash);
    }
    if (!normalised.startsWith('/'))
        return normalised == "*";
    return true;
}

// Brings addresses into one form for comparison: IPv4 wrapped in IPv6 equals plain IPv4, and the
// scope of an IPv6 address is dropped. The count of connections per address relies on this.
QHostAddress plainAddress(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4);
    QHostAddress plain = address;
    plain.setScopeId(QString());
    return plain;
}

} // namespace

// The name must be given in lower case, as parseHead stores them so. The first match wins, and a
// missing header looks the same as an empty one.
QByteArray Request::header(QByteArrayView name) const
{
    for (const auto &pair : headers) {
        if (pair.first == name)
            return pair.second;
    }
    return {};
}

// Repeated headers are kept apart, in the order received.
QList<QByteArray> Request::values(QByteArrayView name) const
{
    QList<QByteArray> out;
    for (const auto &pair : headers) {
        if (pair.first == name)
            out.append(pair.second);
    }
    return out;
}

bool isToken(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return false;
    for (char c : bytes) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// Looks through comma-separated lists and repeated headers alike: "Connection: keep-alive,
// Upgrade" holds the token "upgrade". The token may differ in case, the name may not.
bool headerHasToken(const Request &request, QByteArrayView name, QByteArrayView token)
{
    for (const auto &pair : request.headers) {
        if (pair.first != name)
            continue;
        for (const QByteArray &element : pair.second.split(',')) {
            if (element.trimmed().compare(token, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// Returns 0, or the status to refuse with. The request is filled in only after the last check has
// passed.
int parseRequestLine(const QByteArray &line, const Limits &limits, Request &request)
{
    // Exactly one space between the parts: a doubled one yields an extra empty part and status
    // 400.
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3)
        return 400;
    for (const QByteArray &part : parts) {
        if (part.isEmpty())
            return 400;
    }
    const QByteArray &method = parts[0];
    const QByteArray &target = parts[1];
    const QByteArray &version = parts[2];
    if (!isToken(method))
        return 400;
    // Tested before the characters, so an overlong target gets 414 whatever it contains.
    if (target.size() > limits.maxTargetBytes)
        return 414;
    for (char c : target) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F)
            return 400;
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        // A well-formed but unsupported version such as "HTTP/2.0" gets 505, anything misshapen
        // 400.
        const bool shaped = version.size() == 8 && version.startsWith("HTTP/")
                && version[5] >= '0' && version[5] <= '9' && version[6] == '.'
                && version[7] >= '0' && version[7] <= '9';
        return shaped ? 505 : 400;
    }
    QByteArray normalised;
    if (!normaliseTarget(target, normalised))
        return 400;
    const qsizetype hash = normalised.indexOf('#');
    if (hash >= 0)
        normalised.truncate(hash);
    const qsizetype question = normalised.indexOf('?');
    // The query is split off before decoding, so an encoded question mark stays in the path:
    // "/a%3Fb?c" gives the path "/a?b" and the query "c". The query itself stays encoded.
    const QByteArray rawPath = question >= 0 ? normalised.left(question) : normalised;
    request.method = method;
    request.target = target;
    request.version = version;
    request.path = QByteArray::fromPercentEncoding(rawPath);
    request.query = question >= 0 ? normalised.mid(question + 1) : QByteArray();
    return 0;
}

// Keeps nothing between calls: the caller passes the buffer from its first byte each time, and
// lines are counted and checked afresh.
ParseResult parseHead(const QByteArray &buffer, const Limits &limits)
{
    Request request;
    bool haveRequestLine = false;
    qint64 offset = 0;
    qint32 headerCount = 0;
    for (;;) {
        const qsizetype lf = buffer.indexOf('\n', offset);
        if (lf < 0)
            break;
        QByteArray line = buffer.mid(offset, lf - offset);
        // Lines may end in CR LF or in LF alone.
        if (line.endsWith('\r'))
            line.chop(1);
        const qint64 next = lf + 1;
        if (!haveRequestLine) {
            if (line.isEmpty()) {
                // Blank lines ahead of the request are skipped but count towards the header limit,
                // so they can't go on for ever.
                if (next > limits.maxHeaderBytes)
                    return errorResult(431);
                offset = next;
                continue;
            }
            if (const int status = parseRequestLine(line, limits, request))
                return errorResult(status);
            haveRequestLine = true;
        } else if (line.isEmpty()) {
            // The empty line ends the head; now the headers that determine the length of the body
            // are weighed together.
            QByteArray firstLength;
            bool haveLength = false;
            for (const auto &pair : std::as_const(request.headers)) {
                if (pair.first == "content-length") {
                    bool ok = false;
                    const qint64 value = pair.second.toLongLong(&ok);
                    // A number too large for 64 bits clears ok and is refused as well.
                    if (!allDigits(pair.second) || !ok || value < 0)
                        return errorResult(400);
                    // Repeated lengths must agree: 5 and 5 pass as 5, while 5 and 6 leave the end
                    // of the body in doubt.
                    if (haveLength && value != request.contentLength)
                        return errorResult(400);
                    haveLength = true;
                    request.contentLength = value;
                } else if (pair.first == "transfer-encoding") {
                    request.hasTransferEncoding = true;
                }
            }
            // The two headers describe the body's end in different ways, so a request with both is
            // refused.
            if (haveLength && request.hasTransferEncoding)
                return errorResult(400);
            // Judged by the declared length, before the body has to be buffered.
            if (request.contentLength > limits.maxBodyBytes)
                return errorResult(413);
            ParseResult result;
            result.kind = ParseResult::Complete;
            result.request = request;
            // Counted from the start of the buffer, including skipped blank lines and the closing
            // empty one.
            result.headLength = next;
            return result;
        } else {
            // A line that continues the previous header is refused rather than joined to it.
            if (line.startsWith(' ') || line.startsWith('\t'))
                return errorResult(400);
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                return errorResult(400);
            const QByteArray name = line.left(colon);
            // The name isn't trimmed, so "Host : x" fails on the space before the colon.
            if (!isToken(name))
                return errorResult(400);
            const QByteArray value = line.mid(colon + 1).trimmed();
            for (char c : value) {
                const auto byte = static_cast<unsigned char>(c);
                if (byte < 0x20 && byte != '\t')
                    return errorResult(400);
            }
            // Exactly maxHeaderCount headers are allowed; the next one gives 431.
            if (++headerCount > limits.maxHeaderCount)
                return errorResult(431);
            request.headers.append({name.toLower(), value});
        }
        if (next > limits.maxHeaderBytes)
            return errorResult(431);
        offset = next;
    }
    // A request line still without an end gets 414 here. Subtracting offset leaves out blank lines
    // already skipped.
    if (!haveRequestLine && buffer.size() - offset > limits.maxTargetBytes + 32)
        return errorResult(414);
    // With a limit of 100, 101 bytes without the end of the head give 431 instead of more waiting.
    if (buffer.size() > limits.maxHeaderBytes)
        return errorResult(431);
    return {};
}

// A status not listed is still sent, with "Unknown" as its phrase, so a newly used status wants a
// line here.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Unknown";
    }
}

// For a HEAD request the length of the body is stated but the body itself is left out.
QByteArray serializeResponse(const Response &response, const QByteArray &requestVersion,
                             bool keepAlive, int idleTimeoutSeconds, bool headRequest)
{
    QByteArray out;
    out.reserve(response.body.size() + 160);
    out += requestVersion == "HTTP/1.0" ? "HTTP/1.0 " : "HTTP/1.1 ";
    out += QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        out += "content-type: " + response.contentType + "\r\n";
    out += "content-length: " + QByteArray::number(response.body.size()) + "\r\n";
    // Names and values are written as they are, so a handler must not put line breaks in them.
    for (const auto &pair : response.headers)
        out += pair.first + ": " + pair.second + "\r\n";
    if (keepAlive)
        out += "connection: keep-alive\r\nkeep-alive: timeout="
                + QByteArray::number(idleTimeoutSeconds) + "\r\n";
    else
        out += "connection: close\r\n";
    out += "\r\n";
    if (!headRequest)
        out += response.body;
    return out;
}

// As a child of the socket, the Conn is destroyed along with it at the latest.
Conn::Conn(QTcpSocket *socket, const QHostAddress &peer, Clock &clock)
    : QObject(socket), m_socket(socket), m_peer(peer), m_clock(&clock), m_timer(clock)
{
    // Each wait is armed separately, and a timeout that should be followed by another has to start
    // the timer again.
    m_timer.setSingleShot(true);
    markActive();
}

Server::Server(QObject *parent)
    : QObject(parent), m_idleMs(m_limits.idleTimeoutSeconds * 1000),
      m_requestMs(m_limits.requestTimeoutMs),
      m_firstRequestMs(qMin(m_limits.firstRequestTimeoutMs, m_requestMs))
{
}

// Takes the times in milliseconds; a negative first-request time means the one from the limits. As
// in the other constructor, it is capped at the general request time.
Server::Server(QObject *parent, int idleTimeoutMs, int requestTimeoutMs, int firstRequestTimeoutMs)
    : QObject(parent), m_idleMs(idleTimeoutMs), m_requestMs(requestTimeoutMs),
      m_firstRequestMs(qMin(firstRequestTimeoutMs >= 0 ? firstRequestTimeoutMs
                                                       : m_limits.firstRequestTimeoutMs,
                            requestTimeoutMs))
{
}

Server::~Server()
{
    close();
}

// Drops an earlier listener and its connections first. After a failure m_listener is null again
// and serverPort returns 0.
bool Server::listen(const QHostAddress &address, quint16 port)
{
    close();
    m_listener = new QTcpServer(this);
    connect(m_listener, &QTcpServer::newConnection, this, &Server::acceptPending);
    if (!m_listener->listen(address, port)) {
        delete m_listener;
        m_listener = nullptr;
        return false;
    }
    return true;
}

void Server::close()
{
    if (!m_listener)
        return;
    m_listener->close();
    // Iterates over a copy, because entries are removed from m_conns on the way.
    const auto conns = m_conns;
    for (auto it = conns.begin(); it != conns.end(); ++it) {
        m_conns.remove(it.key());
        // Deleting the Conn before the abort cuts the signal connections that have it as context,
        // so neither readStep nor timeoutStep runs for the dying socket. The socket must then be
        // deleted here explicitly.
        delete it.value();
        it.key()->abort();
        it.key()->deleteLater();
    }
    m_listener->deleteLater();
    m_listener = nullptr;
}

quint16 Server::serverPort() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

void Server::acceptPending()
{
    // close may run during this loop, by way of a handler. It deletes the listener only later, so
    // this pointer stays valid until the loop is done.
    QTcpServer *listener = m_listener;
    while (listener && listener->hasPendingConnections()) {
        QTcpSocket *socket = listener->nextPendingConnection();
        const QHostAddress peer = plainAddress(socket->peerAddress());
        // Without a predicate every peer is preferred. With 100 places, 10 of them reserved,
        // others find the server full at 90 connections and preferred peers at 100.
        const bool preferred = !preferredPeer || preferredPeer(peer);
        int fromPeer = 0;
        for (const Conn *other : std::as_const(m_conns))
            fromPeer += other->peer() == peer ? 1 : 0;
        if (fromPeer >= m_limits.maxConnectionsPerAddress) {
            refuse(socket, peer, QStringLiteral("too many connections from one address"));
            continue;
        }
        // Many addresses together must not keep a new one out: one that holds no place
        // takes the place of the connection doing least with it.
        if (m_conns.size()
                    >= m_limits.maxConnections - (preferred ? 0 : m_limits.reservedConnections)
            && (fromPeer > 0 || !evictLeastActive())) {
            // Reached when the server is full and the address already has a connection, or when
            // there is none that may be closed.
            refuse(socket, peer, QStringLiteral("too many connections"));
            continue;
        }
        auto *conn = new Conn(socket, peer, *m_clock);
        m_conns.insert(socket, conn);
        // Keeps m_conns free of dangling pointers when the socket takes its Conn with it.
        connect(conn, &QObject::destroyed, this, [this, socket] { m_conns.remove(socket); });
        // The Conn is the context of these connections, so deleting it also ends them.
        connect(socket, &QTcpSocket::readyRead, conn, [this, socket] { readStep(socket); });
        connect(socket, &QTcpSocket::disconnected, conn, [socket] { socket->deleteLater(); });
        conn->timer()->callOnTimeout([this, socket] { timeoutStep(socket); });
        // While it drains before closing, every bit sent gives the peer a fresh period.
        connect(socket, &QTcpSocket::bytesWritten, conn, [this, conn] {
            if (conn->isDisconnecting())
                conn->timer()->start(m_idleMs);
        });
        conn->underway().invalidate();
        conn->timer()->start(qMin(m_idleMs, m_firstRequestMs));
        // Data that arrived before the connection to readyRead gives no signal any more.
        if (socket->bytesAvailable() > 0)
            readStep(socket);
    }
}

// Closes the connection that has been idle longest, never one of a preferred peer, and returns
// false if there is none to close.
bool Server::evictLeastActive()
{
    Conn *victim = nullptr;
    for (Conn *conn : std::as_const(m_conns)) {
        if (preferredPeer && preferredPeer(conn->peer()))
            continue;
        if (!victim || conn->idleNs() > victim->idleNs())
            victim = conn;
    }
    if (!victim)
        return false;
    QTcpSocket *socket = victim->socket();
    const QHostAddress peer = victim->peer();
    m_conns.remove(socket);
    delete victim;
    socket->abort();
    socket->deleteLater();
    if (refusalHandler)
        refusalHandler(peer, QStringLiteral("its least active connection was closed to make room "
                                            "for another address"));
    return true;
}

// With 100 places, 10 of them reserved, others may wait longer while there are fewer than 45
// connections.
bool Server::mayWaitLonger(const Conn *conn) const
{
    if (preferredPeer && preferredPeer(conn->peer()))
        return true;
    return m_conns.size() < (m_limits.maxConnections - m_limits.reservedConnections) / 2;
}

void Server::readStep(QTcpSocket *rawSocket)
{
    // Calls can be late, from a resumed hold for instance, so the socket has to be looked up
    // first.
    Conn *conn = m_conns.value(rawSocket);
    if (!conn)
        return;
    if (conn->isClosing()) {
        // Input is thrown away while closing: bytes left unread at the close can make TCP reset
        // the connection and lose the answer.
        rawSocket->readAll();
        return;
    }
    QPointer<QTcpSocket> socket(rawSocket);
    while (socket && socket->state() == QAbstractSocket::ConnectedState
           && socket->bytesAvailable() > 0) {
        // Peeking leaves an unfinished request, or the head of an upgrade, in the buffer. The one
        // byte beyond the limit lets parseHead tell a head that is too long from one that is
        // incomplete.
        const QByteArray peeked =
                socket->peek(qMin<qint64>(socket->bytesAvailable(), m_limits.maxHeaderBytes + 1));
        ParseResult parsed = parseHead(peeked, m_limits);
        if (parsed.kind == ParseResult::Incomplete) {
            armRequestTimeout(conn);
            return;
        }
        if (parsed.kind == ParseResult::Error) {
            sendError(conn, parsed.status);
            return;
        }
        Request &request = parsed.request;
        request.peerAddress = socket->peerAddress();
        if (upgradeHandler && headerHasToken(request, "upgrade", "websocket")
            && headerHasToken(request, "connection", "upgrade")) {
            if (upgradeCheck) {
                // Any status other than 0 refuses the upgrade and is sent as the answer.
                if (const int status = upgradeCheck(request)) {
                    sendError(conn, status);
                    return;
                }
            }
            // From here the connection no longer counts towards the limits. Conn, timer and
            // signals are gone before the handler runs, which receives a socket without a parent,
            // the request head still unread.
            m_conns.remove(socket);
            delete conn;
            socket->setParent(nullptr);
            upgradeHandler(socket);
            return;
        }
        const qint64 whole = parsed.headLength + request.contentLength;
        // The body waits in the socket's buffer until it is there in full.
        if (socket->bytesAvailable() < whole) {
            armRequestTimeout(conn);
            return;
        }
        // A held request stays unread and is parsed again by resumeHeld. Its time keeps running,
        // so a hold that lasts too long ends in a 408.
        if (holdCheck && holdCheck(request)) {
            armRequestTimeout(conn);
            if (!m_held.contains(socket))
                m_held.append(socket);
            return;
        }
        // Head and body leave the buffer together, so that the next request begins at the first
        // byte.
        socket->skip(whole);
        Response response;
        if (requestHandler) {
            response = requestHandler(request);
        } else {
            response.status = 404;
            response.contentType = "application/x-empty";
        }
        // The handler may have closed the server or this connection, in which case conn is no
        // longer valid.
        if (!socket || !m_conns.contains(socket))
            return;
        // The end of a body with a transfer encoding isn't determined here, so the start of a
        // following request would be unknown and the connection has to close.
        const bool keepAlive = request.version != "HTTP/1.0"
                && !headerHasToken(request, "connection", "close") && !request.hasTransferEncoding;
        const QByteArray answer = serializeResponse(response, request.version, keepAlive,
                                                    m_limits.idleTimeoutSeconds,
                                                    request.method == "HEAD");
        // A peer that asks and never reads would make the computer hold its answers.
        if (socket->bytesToWrite() > 0
            && socket->bytesToWrite() + answer.size() > m_limits.maxUnsentBytes) {
            // With a limit of 1000, 600 unsent bytes and an answer of 500 end the connection. With
            // nothing unsent, an answer of any size is sent.
            socket->abort();
            return;
        }
        socket->write(answer);
        // Later requests on this connection get the general request time instead of the shorter
        // first one.
        conn->setAnswered();
        conn->markActive();
        if (keepAlive) {
            // One request per turn of the event loop: pipelined requests wait their turn
            // instead of holding the thread together.
            restartIdle(conn);
            // Bytes already buffered bring no new readyRead, so the next turn is queued by hand;
            // it lapses if the Conn is gone by then.
            if (socket->bytesAvailable() > 0)
                QTimer::singleShot(0, conn, [this, rawSocket] { readStep(rawSocket); });
            return;
        }
        // Set before anything that may raise signals, so that a nested readStep only discards
        // input.
        conn->setClosing();
        socket->readAll();
        requestDisconnect(conn);
        return;
    }
    if (socket && m_conns.value(socket) == conn && !conn->isClosing())
        restartIdle(conn);
}

void Server::resumeHeld()
{
    // Emptied first, because readStep may hold a request again and append it to m_held during the
    // loop.
    const QList<QPointer<QTcpSocket>> held = std::exchange(m_held, {});
    for (const QPointer<QTcpSocket> &socket : held) {
        if (socket && m_conns.contains(socket))
            readStep(socket);
    }
}

void Server::armRequestTimeout(Conn *conn)
{
    // The clock starts with the first piece of a request and isn't reset by later ones, so sending
    // byte by byte gains no time: with 10000 ms allowed and 4000 gone, the timer gets 6000. If the
    // time is already over, it gets 1.
    if (!conn->underway().isValid())
        conn->underway().start(*m_clock);
    const int allowed = conn->wasAnswered() ? m_requestMs : m_firstRequestMs;
    conn->timer()->start(int(qMax<qint64>(1, allowed - conn->underway().elapsed())));
}

// Ends the timing of a request; the next unfinished one starts its own.
void Server::restartIdle(Conn *conn)
{
    conn->underway().invalidate();
    conn->timer()->start(m_idleMs);
}

void Server::timeoutStep(QTcpSocket *socket)
{
    Conn *conn = m_conns.value(socket);
    if (!conn)
        return;
    if (conn->isDisconnecting()) {
        // Nothing of what was left to send went out for a whole period.
        socket->abort();
        return;
    }
    // The shorter time for a first request is for when places are scarce: on a lossy link a
    // phone's upgrade can take several retransmissions to arrive.
    if (!conn->isClosing() && !conn->wasAnswered() && mayWaitLonger(conn)) {
        // An unfinished request may use up to the general request time, and a silent connection
        // the idle time since it was last active.
        const qint64 left = conn->underway().isValid()
                ? m_requestMs - conn->underway().elapsed()
                : m_idleMs - conn->idleNs() / 1000000;
        if (left > 0) {
            conn->timer()->start(int(left));
            return;
        }
    }
    // A request that has begun gets a 408. An idle connection is closed without a word, as is one
    // whose error answer has had its short delay.
    if (!conn->isClosing() && (conn->underway().isValid() || socket->bytesAvailable() > 0))
        sendError(conn, 408);
    else
        requestDisconnect(conn);
}

void Server::requestDisconnect(Conn *conn)
{
    QPointer<QTcpSocket> socket(conn->socket());
    // Marked before disconnecting, so that bytesWritten prolongs the draining and timeoutStep
    // aborts when it stalls.
    conn->setDisconnecting();
    // Closes at once if nothing is waiting to be sent, otherwise after the unsent bytes have gone
    // out.
    socket->disconnectFromHost();
    // Still open: it holds unsent bytes that must drain within a period.
    if (socket && socket->state() != QAbstractSocket::UnconnectedState && m_conns.contains(socket))
        conn->timer()->start(m_idleMs);
}

// For sockets that never got a Conn: the peer gets no HTTP answer, and the handler learns the
// reason.
void Server::refuse(QTcpSocket *socket, const QHostAddress &peer, const QString &reason)
{
    socket->abort();
    socket->deleteLater();
    if (refusalHandler)
        refusalHandler(peer, reason);
}

void Server::sendError(Conn *conn, int status)
{
    // One error per connection; a second would follow an answer that already announced the close.
    if (conn->isClosing())
        return;
    QTcpSocket *socket = conn->socket();
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                  + "\r\ncontent-length: 0\r\nconnection: close\r\n\r\n");
    conn->setClosing();
    socket->readAll();
    // Leaves the peer a moment to take the answer, while readStep discards what still arrives.
    // timeoutStep then disconnects.
    conn->timer()->start(250);
}

} // namespace qiv::minihttp
