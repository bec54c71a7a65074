#include "support/fakedeepgram.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace qiv::test {

namespace {

StreamHandshake handshakeOf(const QUrl &url, const QByteArray &authorization)
{
    StreamHandshake h;
    h.path = url.path();
    h.query = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    h.authorization = authorization;
    return h;
}

} // namespace

QString StreamHandshake::queryValue(const QString &name) const
{
    for (const auto &item : query) {
        if (item.first == name)
            return item.second;
    }
    return QString();
}

FakeDeepgram::FakeDeepgram(QObject *parent)
    : QObject(parent)
{ }

FakeDeepgram::~FakeDeepgram()
{
    for (QWebSocket *client : std::as_const(m_clients)) {
        disconnect(client, nullptr, this, nullptr);
        client->abort();
        client->deleteLater();
    }
}

bool FakeDeepgram::listen()
{
    m_server = new QWebSocketServer(QStringLiteral("fake-deepgram"),
                                    QWebSocketServer::NonSecureMode, this);
    connect(m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_server->nextPendingConnection())
            onSocketReady(socket);
    });
    // Connections arrive here first, so that a handshake can be refused with an HTTP status.
    m_tcp = new QTcpServer(this);
    connect(m_tcp, &QTcpServer::newConnection, this, &FakeDeepgram::onTcpConnection);
    return m_tcp->listen(QHostAddress::LocalHost);
}

bool FakeDeepgram::listenSecure(const QString &certificatePem, const QString &keyPem)
{
    QFile certFile(certificatePem);
    QFile keyFile(keyPem);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_secure = true;
    m_server = new QWebSocketServer(QStringLiteral("fake-deepgram"), QWebSocketServer::SecureMode,
                                    this);
    m_server->setSslConfiguration(tls);
    connect(m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_server->nextPendingConnection())
            onSocketReady(socket);
    });
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 FakeDeepgram::port() const
{
    return m_tcp ? m_tcp->serverPort() : m_server->serverPort();
}

QUrl FakeDeepgram::url(const QString &path) const
{
    QUrl url;
    url.setScheme(m_secure ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

void FakeDeepgram::onTcpConnection()
{
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const QByteArray seen = socket->peek(socket->bytesAvailable());
            if (!seen.contains("\r\n\r\n"))
                return;
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            if (m_refuse <= 0) {
                m_server->handleConnection(socket);
                return;
            }
            --m_refuse;
            ++refusedHandshakes;
            const QList<QByteArray> lines = seen.left(seen.indexOf("\r\n\r\n")).split('\n');
            QByteArray authorization;
            for (const QByteArray &line : lines) {
                const int colon = line.indexOf(':');
                if (colon > 0 && line.left(colon).trimmed().toLower() == "authorization")
                    authorization = line.mid(colon + 1).trimmed();
            }
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            handshakes.append(handshakeOf(
                    QUrl(QStringLiteral("ws://127.0.0.1")
                         + QString::fromLatin1(requestLine.value(1))),
                    authorization));
            socket->readAll();
            socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: "
                          "close\r\n\r\n");
            socket->disconnectFromHost();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
}

void FakeDeepgram::onSocketReady(QWebSocket *socket)
{
    handshakes.append(
            handshakeOf(socket->requestUrl(), socket->request().rawHeader("Authorization")));
    m_clients.append(socket);
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &bytes) {
        const int samples = int(bytes.size() / 2);
        audioSampleCounts.append(samples);
        Q_EMIT audioReceived(samples);
    });
    connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        textMessages.append(text);
        Q_EMIT textReceived(text);
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket->closeCode() == QWebSocketProtocol::CloseCodeNormal)
            ++closedByClient;
        m_clients.removeAll(socket);
        socket->deleteLater();
        Q_EMIT clientDisconnected();
    });
    Q_EMIT clientConnected();
}

void FakeDeepgram::sendText(const QString &text)
{
    for (QWebSocket *client : std::as_const(m_clients))
        client->sendTextMessage(text);
}

void FakeDeepgram::dropAll()
{
    const QList<QWebSocket *> clients = m_clients;
    for (QWebSocket *client : clients)
        client->abort();
}

int FakeDeepgram::openConnections() const
{
    return int(m_clients.size());
}

qint64 FakeDeepgram::audioSamples() const
{
    qint64 total = 0;
    for (int n : audioSampleCounts)
        total += n;
    return total;
}

QString FakeDeepgram::results(const QString &transcript, bool isFinal, double start,
                              double duration, const QList<ResultWord> &words)
{
    QJsonArray wordArray;
    for (const ResultWord &w : words)
        wordArray.append(QJsonObject{{QStringLiteral("word"), w.word},
                                     {QStringLiteral("start"), w.start},
                                     {QStringLiteral("end"), w.end},
                                     {QStringLiteral("confidence"), 0.9}});
    QJsonObject alternative{{QStringLiteral("transcript"), transcript},
                            {QStringLiteral("confidence"), 0.9},
                            {QStringLiteral("words"), wordArray}};
    QJsonObject message{{QStringLiteral("type"), QStringLiteral("Results")},
                        {QStringLiteral("channel_index"), QJsonArray{0, 1}},
                        {QStringLiteral("is_final"), isFinal},
                        {QStringLiteral("speech_final"), isFinal},
                        {QStringLiteral("channel"),
                         QJsonObject{{QStringLiteral("alternatives"), QJsonArray{alternative}}}}};
    if (start >= 0) {
        message.insert(QStringLiteral("start"), start);
        message.insert(QStringLiteral("duration"), duration);
    }
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

bool makeLoopbackCertificate(const QString &folder, QString *certificatePem, QString *keyPem)
{
    *certificatePem = folder + QStringLiteral("/loopback-cert.pem");
    *keyPem = folder + QStringLiteral("/loopback-key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   *keyPem, QStringLiteral("-out"), *certificatePem, QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit
           && openssl.exitCode() == 0 && QFile::exists(*certificatePem);
}

bool trustCertificate(const QString &certificatePem)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificatePem);
    if (certificates.isEmpty())
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(tls);
    return true;
}

} // namespace qiv::test
