#pragma once

// An in-process stand-in for Deepgram's live streaming speech service on the loopback
// interface: it takes WebSocket connections (plain "ws", or "wss" with a test certificate),
// records each handshake (path, query items in order, the "Authorization" header), the sample
// count of every binary audio message (16-bit mono) and every text message, and plays what a
// test scripts: "Results" messages, a refused handshake (HTTP 401) and drops of the connection.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace qiv::test {

struct StreamHandshake
{
    QString path;
    QList<QPair<QString, QString>> query;
    QByteArray authorization;

    QString queryValue(const QString &name) const;
};

struct ResultWord
{
    QString word;
    double start = 0;
    double end = 0;
};

class FakeDeepgram : public QObject
{
    Q_OBJECT

public:
    explicit FakeDeepgram(QObject *parent = nullptr);
    ~FakeDeepgram() override;

    // Plain WebSocket on 127.0.0.1.
    bool listen();
    // TLS with the given certificate and key (PEM files).
    bool listenSecure(const QString &certificatePem, const QString &keyPem);
    quint16 port() const;
    // "ws://127.0.0.1:<port><path>" (or "wss://" when secure).
    QUrl url(const QString &path = QStringLiteral("/v1/listen")) const;

    // The next `count` handshakes are answered "HTTP/1.1 401 Unauthorized" (plain mode only).
    void refuseNext(int count = 1) { m_refuse = count; }

    // To every open connection.
    void sendText(const QString &text);
    // Aborts every open connection without a close frame.
    void dropAll();
    int openConnections() const;

    QList<StreamHandshake> handshakes;
    QList<int> audioSampleCounts; // one entry per binary message
    QStringList textMessages;
    int refusedHandshakes = 0;
    int closedByClient = 0; // connections the client closed with a close frame

    qint64 audioSamples() const;

    // A "Results" message as the service writes it.
    static QString results(const QString &transcript, bool isFinal, double start = -1,
                           double duration = 0, const QList<ResultWord> &words = {});

Q_SIGNALS:
    void clientConnected();
    void clientDisconnected();
    void audioReceived(int samples);
    void textReceived(QString text);

private:
    void onTcpConnection();
    void onSocketReady(QWebSocket *socket);

    QTcpServer *m_tcp = nullptr;
    QWebSocketServer *m_server = nullptr;
    QList<QWebSocket *> m_clients;
    bool m_secure = false;
    int m_refuse = 0;
};

// A self-signed certificate for 127.0.0.1 made with openssl into folder; false when openssl
// fails.
bool makeLoopbackCertificate(const QString &folder, QString *certificatePem, QString *keyPem);
// Trusts the certificate in the default TLS configuration of this process.
bool trustCertificate(const QString &certificatePem);

} // namespace qiv::test
