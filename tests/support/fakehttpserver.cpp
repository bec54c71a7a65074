#include "support/fakehttpserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace qiv::test {

namespace {

// Bytes kept queued in a socket while a generated body streams.
constexpr qint64 kStreamWindow = 256 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

bool hasHeaderIn(const HeaderList &headers, const QByteArray &name)
{
    return std::any_of(headers.cbegin(), headers.cend(), [&](const auto &pair) {
        return pair.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    return hasHeaderIn(headers, name);
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &pair : headers)
        names.append(pair.first.toLower());
    return names;
}

QStringList RecordedRequest::ownHeaders() const
{
    static const QList<QByteArray> transport{"host", "connection", "accept-encoding",
                                             "accept-language", "user-agent", "content-length"};
    QStringList out;
    for (const auto &[name, value] : headers) {
        if (!transport.contains(name.toLower()))
            out.append(QString::fromLatin1(name.toLower() + ": " + value));
    }
    return out;
}

namespace {

FakeResponse typed(const QByteArray &type, const QByteArray &body, int status)
{
    FakeResponse response;
    response.status = status;
    response.headers = {{"Content-Type", type}};
    response.body = body;
    return response;
}

} // namespace

FakeResponse FakeResponse::json(const QByteArray &body, int status)
{
    return typed("application/json", body, status);
}

FakeResponse FakeResponse::text(const QByteArray &body, int status)
{
    return typed("text/plain", body, status);
}

FakeResponse FakeResponse::empty(int status)
{
    FakeResponse response;
    response.status = status;
    return response;
}

namespace {

// Writes the bits of a deflate stream, first bit first in each byte.
class BitWriter
{
public:
    void bits(quint32 value, int count) // value's low bit first
    {
        for (int i = 0; i < count; ++i) {
            if (m_used == 0)
                m_bytes.append('\0');
            if (value & (1u << i))
                m_bytes.back() = char(uchar(m_bytes.back()) | (1u << m_used));
            m_used = (m_used + 1) % 8;
        }
    }
    void code(quint32 code, int length) // a Huffman code, its first bit the highest
    {
        for (int i = length - 1; i >= 0; --i)
            bits((code >> i) & 1u, 1);
    }
    QByteArray &bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
    int m_used = 0;
};

void appendLittleEndian(QByteArray &bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

quint32 crc32OfZeros(qint64 count)
{
    quint32 table[256];
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    quint32 crc = 0xffffffffu;
    for (qint64 i = 0; i < count; ++i)
        crc = table[crc & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

} // namespace

FakeResponse FakeResponse::gzipBomb(qint64 inflatedBytes)
{
    // One zero byte, then copies of 258 bytes from one byte back, in one block of the fixed
    // Huffman codes: 13 bits for every 258 bytes.
    const qint64 copies = std::max<qint64>(0, (inflatedBytes - 1) / 258);
    const qint64 total = 1 + copies * 258;
    BitWriter deflate;
    deflate.bits(1, 1); // the last block
    deflate.bits(1, 2); // fixed codes
    deflate.code(0x30, 8); // literal 0
    for (qint64 i = 0; i < copies; ++i) {
        deflate.code(0xc5, 8); // length 258
        deflate.code(0, 5); // distance 1
    }
    deflate.code(0, 7); // end of block
    FakeResponse response;
    response.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}};
    response.body = QByteArray::fromHex("1f8b0800000000000003") + deflate.bytes();
    appendLittleEndian(response.body, crc32OfZeros(total));
    appendLittleEndian(response.body, quint32(total & 0xffffffffu));
    return response;
}

struct FakeHttpServer::Connection
{
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    bool busy = false; // a response is being sent
    bool closeAfter = false;
    FakeResponse response;
    qint64 sent = 0; // generated bytes sent so far
    int chunkIndex = 0;
    QByteArray scratch;
};

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    m_fallback = [](const RecordedRequest &) { return FakeResponse::empty(404); };
    connect(m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
}

FakeHttpServer::~FakeHttpServer()
{
    close();
}

bool FakeHttpServer::listen()
{
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, 0);
}

void FakeHttpServer::close()
{
    m_server->close();
    const QList<Connection *> open = m_connections;
    for (Connection *connection : open)
        dropConnection(connection);
}

quint16 FakeHttpServer::port() const
{
    return m_server->serverPort();
}

QString FakeHttpServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QUrl FakeHttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(origin() + pathAndQuery);
}

void FakeHttpServer::route(const QByteArray &method, const QByteArray &path,
                           const FakeResponse &response)
{
    route(method, path, [response](const RecordedRequest &) { return response; });
}

void FakeHttpServer::route(const QByteArray &method, const QByteArray &path, Handler handler)
{
    m_routes.insert(method.toUpper() + ' ' + path, std::move(handler));
}

void FakeHttpServer::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

RecordedRequest FakeHttpServer::lastRequest() const
{
    return m_requests.isEmpty() ? RecordedRequest() : m_requests.constLast();
}

bool FakeHttpServer::waitForRequests(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (requestCount() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return requestCount() >= count;
}

quint16 FakeHttpServer::refusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 9; // discard: nothing listens there on a test machine
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        auto *connection = new Connection;
        connection->socket = socket;
        m_connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, connection] {
            if (connection->busy && connection->response.generatedLength >= 0)
                pumpGenerated(connection);
        });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, connection] { dropConnection(connection); });
    }
}

void FakeHttpServer::onReadyRead(Connection *connection)
{
    if (!connection->socket)
        return;
    connection->buffer.append(connection->socket->readAll());
    while (!connection->busy) {
        const qsizetype headerEnd = connection->buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
        RecordedRequest request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        const qsizetype question = request.target.indexOf('?');
        request.path = question < 0 ? request.target : request.target.left(question);
        request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
        qint64 length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        const qsizetype bodyStart = headerEnd + 4;
        if (connection->buffer.size() - bodyStart < length)
            return; // the body is still coming
        request.body = connection->buffer.mid(bodyStart, length);
        connection->buffer.remove(0, bodyStart + length);
        connection->closeAfter = request.header("connection").compare("close", Qt::CaseInsensitive) == 0;
        m_requests.append(request);
        Q_EMIT requestReceived(request);
        answer(connection, request);
        // An answer that closes the socket drops (and deletes) the connection at once.
        if (!m_connections.contains(connection))
            return;
    }
}

void FakeHttpServer::answer(Connection *connection, const RecordedRequest &request)
{
    Handler handler = m_routes.value(request.method.toUpper() + ' ' + request.path);
    if (!handler)
        handler = m_routes.value("* " + request.path);
    if (!handler)
        handler = m_fallback;
    const FakeResponse response = handler(request);
    connection->busy = true;
    if (response.silent)
        return; // busy for ever: nothing more is read or sent on this connection
    if (response.delayMs > 0) {
        QPointer<QTcpSocket> socket = connection->socket;
        QTimer::singleShot(response.delayMs, this, [this, connection, socket, response] {
            if (socket && m_connections.contains(connection))
                send(connection, response);
        });
        return;
    }
    send(connection, response);
}

void FakeHttpServer::send(Connection *connection, const FakeResponse &response)
{
    QTcpSocket *socket = connection->socket;
    if (!socket)
        return;
    if (response.closeWithoutAnswer) {
        socket->disconnectFromHost();
        return;
    }
    connection->response = response;
    connection->sent = 0;
    connection->chunkIndex = 0;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
            + reasonPhrase(response.status) + "\r\n";
    for (const auto &pair : response.headers)
        head += pair.first + ": " + pair.second + "\r\n";
    const bool chunked = !response.chunks.isEmpty();
    if (response.endless) {
        // Without a length the body runs until the connection closes.
        connection->closeAfter = true;
        connection->response.generatedLength = std::numeric_limits<qint64>::max();
    }
    const bool generated = connection->response.generatedLength >= 0;
    if (chunked) {
        head += "Transfer-Encoding: chunked\r\n";
    } else if (!response.endless && !hasHeaderIn(response.headers, "content-length")) {
        const qint64 length = generated ? response.generatedLength : response.body.size();
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    if (connection->closeAfter)
        head += "Connection: close\r\n";
    head += "\r\n";
    socket->write(head);

    if (response.closeMidBody) {
        socket->write(response.body.left(response.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    if (response.stallAfterBytes >= 0) {
        socket->write(response.body.left(response.stallAfterBytes));
        return; // busy for ever
    }
    if (response.trickleIntervalMs > 0) {
        trickle(connection);
        return;
    }
    if (chunked) {
        pumpChunks(connection);
        return;
    }
    if (generated) {
        pumpGenerated(connection);
        return;
    }
    socket->write(response.body);
    if (response.answerTwice)
        socket->write(head + response.body);
    finishResponse(connection);
}

void FakeHttpServer::pumpChunks(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    if (!socket)
        return;
    const QList<QByteArray> &chunks = connection->response.chunks;
    const QByteArray &chunk = chunks.at(connection->chunkIndex);
    socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
    ++connection->chunkIndex;
    if (connection->chunkIndex >= chunks.size()) {
        socket->write("0\r\n\r\n");
        finishResponse(connection);
        return;
    }
    QPointer<QTcpSocket> guard = socket;
    QTimer::singleShot(connection->response.chunkPauseMs, this, [this, connection, guard] {
        if (guard && m_connections.contains(connection))
            pumpChunks(connection);
    });
}

void FakeHttpServer::trickle(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    if (!socket)
        return;
    const QByteArray &body = connection->response.body;
    if (connection->sent >= body.size()) {
        finishResponse(connection);
        return;
    }
    socket->write(body.mid(connection->sent, 1));
    ++connection->sent;
    QPointer<QTcpSocket> guard = socket;
    QTimer::singleShot(connection->response.trickleIntervalMs, this, [this, connection, guard] {
        if (guard && m_connections.contains(connection))
            trickle(connection);
    });
}

void FakeHttpServer::pumpGenerated(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    if (!socket)
        return;
    const qint64 total = connection->response.generatedLength;
    while (connection->sent < total && socket->bytesToWrite() < kStreamWindow) {
        const qint64 piece = std::min<qint64>(64 * 1024, total - connection->sent);
        connection->scratch.resize(piece);
        if (connection->response.generator)
            connection->response.generator(connection->sent, connection->scratch.data(), piece);
        else
            connection->scratch.fill('x');
        socket->write(connection->scratch.constData(), piece);
        connection->sent += piece;
    }
    if (connection->sent >= total)
        finishResponse(connection);
}

void FakeHttpServer::finishResponse(Connection *connection)
{
    connection->busy = false;
    connection->response = FakeResponse();
    if (connection->closeAfter) {
        if (connection->socket)
            connection->socket->disconnectFromHost();
        return;
    }
    if (!connection->buffer.isEmpty())
        QTimer::singleShot(0, this, [this, connection] {
            if (m_connections.contains(connection))
                onReadyRead(connection);
        });
}

void FakeHttpServer::dropConnection(Connection *connection)
{
    if (!m_connections.removeOne(connection))
        return;
    if (QTcpSocket *socket = connection->socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    delete connection;
}

} // namespace qiv::test
