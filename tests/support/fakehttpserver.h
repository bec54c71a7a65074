#pragma once

// An in-process HTTP/1.1 server on the loopback interface for tests of every
// network client of the program. It records each request (method, path, query,
// headers in the order sent, body) and answers from scripted routes: a fixed
// reply, a chunked reply with pauses, a delay, silence, a connection closed
// mid-body, broken bytes, or a body of any length produced by a generator so
// that several GiB never sit in memory. It runs on the thread that made it;
// the client under test shares its event loop.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace qiv::test {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct RecordedRequest
{
    QByteArray method;
    QByteArray path; // without the query, still percent-encoded
    QByteArray query; // after "?", still percent-encoded; empty without one
    QByteArray target; // the request line's target as sent
    HeaderList headers; // in the order received, names as sent
    QByteArray body;

    // The value of the first header of that name (case-insensitive); empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // Header names lower-cased, in the order received.
    QList<QByteArray> headerNames() const;
    // "name: value" (name lower-cased) of the headers the client set itself, in
    // the order received: without those Qt's HTTP stack adds (Host, Connection,
    // Accept-Encoding, Accept-Language, User-Agent, Content-Length).
    QStringList ownHeaders() const;
};

struct FakeResponse
{
    int status = 200;
    HeaderList headers;
    QByteArray body;

    // Waits this long after the request arrived before answering anything.
    int delayMs = 0;
    // Reads the request and never answers (the connection stays open).
    bool silent = false;
    // Sends the status line, the headers and half of the body (announcing the
    // whole length), then closes the connection.
    bool closeMidBody = false;
    // Closes the connection without any answer.
    bool closeWithoutAnswer = false;
    // Sends the whole answer twice on the connection, as a broken server might.
    bool answerTwice = false;
    // Sends the body in these chunks with Transfer-Encoding: chunked, pausing
    // chunkPauseMs before each chunk after the first.
    QList<QByteArray> chunks;
    int chunkPauseMs = 0;
    // Streams generatedLength bytes from the generator, which fills a buffer
    // (offset of its first byte, buffer, length) on demand.
    qint64 generatedLength = -1;
    std::function<void(qint64, char *, qint64)> generator;

    static FakeResponse json(const QByteArray &body, int status = 200);
    static FakeResponse text(const QByteArray &body, int status = 200);
    static FakeResponse empty(int status);
};

class FakeHttpServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<FakeResponse(const RecordedRequest &)>;

    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    // Listens on 127.0.0.1 on a free port; false when no port could be had.
    bool listen();
    // Stops listening and drops every open connection; later connections are refused.
    void close();
    quint16 port() const;
    // "http://127.0.0.1:<port>".
    QString origin() const;
    QUrl url(const QString &pathAndQuery) const;

    // A route for the method ("GET", or "*" for any) and the exact path (no query).
    // A later route for the same method and path replaces the earlier one.
    void route(const QByteArray &method, const QByteArray &path, const FakeResponse &response);
    void route(const QByteArray &method, const QByteArray &path, Handler handler);
    // The answer for requests no route matches (404 with an empty body by default).
    void setFallback(Handler handler);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    RecordedRequest lastRequest() const;
    void clearRequests() { m_requests.clear(); }
    // Runs the event loop until at least count requests arrived; false on time-out.
    bool waitForRequests(int count, int timeoutMs = 5000);

    // A loopback port on which nothing listens (connections are refused).
    static quint16 refusedPort();

Q_SIGNALS:
    void requestReceived(const RecordedRequest &request);

private:
    struct Connection;

    void onNewConnection();
    void onReadyRead(Connection *connection);
    void answer(Connection *connection, const RecordedRequest &request);
    void send(Connection *connection, const FakeResponse &response);
    void pumpGenerated(Connection *connection);
    void pumpChunks(Connection *connection);
    void finishResponse(Connection *connection);
    void dropConnection(Connection *connection);

    QTcpServer *m_server = nullptr;
    QHash<QByteArray, Handler> m_routes; // "METHOD path"
    Handler m_fallback;
    QList<RecordedRequest> m_requests;
    QList<Connection *> m_connections;
};

} // namespace qiv::test
