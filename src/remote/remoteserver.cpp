#include "remote/remoteserver.h"

#include "audio/outputbus.h"
#include "cloud/accountsignin.h"
#include "cloud/deviceidentity.h"
#include "engine/revozoruvengine.h"
#include "remote/mdnsresponder.h"
#include "remote/remoteaccessstore.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamremote.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

namespace qiv {

RemoteServer::RemoteServer(RevozoruvEngine *engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_instanceId(deviceId())
{
    setAccessStore(RemoteAccessStore::instance());
    setStreamControlCenter(StreamControlCenter::instance());
    if (m_engine) {
        connect(m_engine, &RevozoruvEngine::holdingScreenChanged, this,
                &RemoteServer::pushStreamState);
        connect(m_engine, &RevozoruvEngine::liveChanged, this, &RemoteServer::pushLiveState);
        connect(m_engine, &RevozoruvEngine::presentationChanged, this, [this] {
            dropPictures();
            broadcast(cuesMessage());
        });
        connect(m_engine, &RevozoruvEngine::lowerThirdStateChanged, this, [this] {
            broadcast(lowerThirdsMessage());
            pushLiveState();
        });
        connect(m_engine, &RevozoruvEngine::lowerThirdsChanged, this, [this] {
            broadcast(lowerThirdsMessage());
        });
        connect(m_engine, &RevozoruvEngine::videoStateChanged, this, [this] {
            broadcast(mediaStateMessage());
        });
        connect(m_engine, &RevozoruvEngine::songChanged, this, &RemoteServer::broadcastSong);
        connect(m_engine, &RevozoruvEngine::mediaError, this, [this](const QString &message) {
            broadcast({{QStringLiteral("type"), QStringLiteral("error")},
                       {QStringLiteral("message"), message},
                       {QStringLiteral("code"), QStringLiteral("media.error")}});
        });
        // What else can alter the current or the next picture.
        for (auto signal : {&RevozoruvEngine::themeChanged, &RevozoruvEngine::themesChanged,
                            &RevozoruvEngine::looksChanged, &RevozoruvEngine::activeLookChanged,
                            &RevozoruvEngine::screensChanged, &RevozoruvEngine::holdingScreenChanged})
            connect(m_engine, signal, this, &RemoteServer::dropPictures);
        connect(OutputBus::instance(), &OutputBus::changed, this, &RemoteServer::dropPictures);
    }
}

RemoteServer::~RemoteServer()
{
    stop();
}

void RemoteServer::setStreamControlCenter(StreamControlCenter *center)
{
    if (m_streamControl)
        m_streamControl->disconnect(this);
    m_streamControl = center;
    if (center)
        connect(center, &StreamControlCenter::stateChanged, this, &RemoteServer::pushStreamState);
}

void RemoteServer::pushStreamState()
{
    if (!m_streamControl || !m_engine || clientCount() == 0)
        return;
    broadcast(streamStateJson(*m_streamControl, m_engine->holdingScreen()));
}

void RemoteServer::setAccessStore(RemoteAccessStore *store)
{
    if (m_accessStore)
        m_accessStore->disconnect(this);
    m_accessStore = store;
    if (!store)
        return;
    connect(store, &RemoteAccessStore::deviceApproved, this, &RemoteServer::onApproved);
    connect(store, &RemoteAccessStore::deviceDenied, this, &RemoteServer::onDenied);
}

bool RemoteServer::start(quint16 port)
{
    if (m_running)
        return true;
    m_port = port;

    m_webSocketServer = new QWebSocketServer(QCoreApplication::applicationName()
                                                     + QLatin1Char('/')
                                                     + QCoreApplication::applicationVersion(),
                                             QWebSocketServer::NonSecureMode, this);
    connect(m_webSocketServer, &QWebSocketServer::newConnection, this, &RemoteServer::acceptPhones);

    m_httpServer = new minihttp::Server(this);
    m_httpServer->requestHandler = [this](const minihttp::Request &request) {
        return serveHttp(request);
    };
    m_httpServer->upgradeCheck = [this](const minihttp::Request &request) {
        return checkUpgrade(request);
    };
    QPointer<QWebSocketServer> webSockets(m_webSocketServer);
    m_httpServer->upgradeHandler = [webSockets](QTcpSocket *socket) {
        if (webSockets)
            webSockets->handleConnection(socket);
        else
            socket->deleteLater();
    };

    if (!m_httpServer->listen(QHostAddress::Any, port)) {
        delete m_httpServer;
        m_httpServer = nullptr;
        delete m_webSocketServer;
        m_webSocketServer = nullptr;
        return false;
    }
    m_port = m_httpServer->serverPort();
    m_running = true;
    m_announcer = new MdnsResponder(this);
    m_announcer->start(remoteInstanceName(), m_port);
    Q_EMIT started(baseUrl());
    return true;
}

void RemoteServer::stop()
{
    if (!m_running)
        return;
    const auto clients = m_clients;
    m_clients.clear();
    for (const QPointer<QWebSocket> &socket : clients) {
        if (socket) {
            socket->disconnect(this);
            socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
            socket->deleteLater();
        }
    }
    QSet<QString> ids;
    for (const QString &id : std::as_const(m_deviceIds))
        ids.insert(id);
    m_deviceIds.clear();
    m_flood.clear();
    if (m_accessStore) {
        for (const QString &id : std::as_const(ids))
            m_accessStore->dropPending(id);
    }
    if (m_announcer) {
        m_announcer->stop();
        m_announcer->deleteLater();
        m_announcer = nullptr;
    }
    if (m_httpServer) {
        m_httpServer->close();
        m_httpServer->deleteLater();
        m_httpServer = nullptr;
    }
    if (m_webSocketServer) {
        m_webSocketServer->disconnect(this);
        m_webSocketServer->close();
        m_webSocketServer->deleteLater();
        m_webSocketServer = nullptr;
    }
    m_running = false;
    Q_EMIT clientCountChanged(0);
}

int RemoteServer::clientCount() const
{
    int count = 0;
    for (const QPointer<QWebSocket> &socket : m_clients) {
        if (socket)
            ++count;
    }
    return count;
}

QString RemoteServer::baseUrl() const
{
    const QString port = QString::number(m_port);
    for (const QPointer<QWebSocket> &socket : m_clients) {
        if (!socket)
            continue;
        const QHostAddress local = toIPv4IfMapped(socket->localAddress());
        if (local.protocol() == QAbstractSocket::IPv4Protocol && !local.isLoopback()
            && !local.isNull())
            return QStringLiteral("http://%1:%2").arg(local.toString(), port);
    }
    return QStringLiteral("http://%1:%2").arg(preferredLanAddress().toString(), port);
}

void RemoteServer::sendTo(QWebSocket *socket, const QJsonObject &object)
{
    if (!socket)
        return;
    socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    // A phone that stops reading must not make the computer hold its output forever.
    if (socket->bytesToWrite() > kMaxUnsentBytes)
        socket->abort();
}

void RemoteServer::broadcast(const QJsonObject &object)
{
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    const auto clients = m_clients;
    for (const QPointer<QWebSocket> &socket : clients) {
        if (!socket || !isApproved(deviceIdOf(socket)))
            continue;
        socket->sendTextMessage(text);
        if (socket->bytesToWrite() > kMaxUnsentBytes)
            socket->abort();
    }
}

void RemoteServer::sendError(QWebSocket *socket, const QString &text)
{
    sendTo(socket, {{QStringLiteral("type"), QStringLiteral("error")},
                    {QStringLiteral("message"), text}});
}

QString RemoteServer::deviceIdOf(QWebSocket *socket) const
{
    return m_deviceIds.value(socket, QStringLiteral("unknown"));
}

void RemoteServer::pushLiveState()
{
    // Every push follows a change of the live state, the lower third or the running order.
    dropPictures();
    if (!m_running)
        return;
    ++m_previewRevision;
    broadcast(stateMessage());
    broadcast(previewMessage());
}

void RemoteServer::sendGreetingState(QWebSocket *socket)
{
    sendTo(socket, stateMessage());
    sendTo(socket, previewMessage());
    sendTo(socket, mediaStateMessage());
    sendTo(socket, cuesMessage());
}

QJsonObject RemoteServer::helloMessage() const
{
    return {{QStringLiteral("type"), QStringLiteral("hello")},
            {QStringLiteral("protocol"), 2},
            {QStringLiteral("server"), QStringLiteral("qiv-derorivod-ozodows")},
            {QStringLiteral("instanceID"), m_instanceId},
            {QStringLiteral("http"), baseUrl()},
            {QStringLiteral("capabilities"),
             QJsonArray{QStringLiteral("preview"), QStringLiteral("media.browse"),
                        QStringLiteral("media.project"), QStringLiteral("media.playback"),
                        QStringLiteral("song.edit"), QStringLiteral("song.create"),
                        QStringLiteral("cues"), QStringLiteral("lowerThirds"),
                        QStringLiteral("stream.control"), QStringLiteral("pairing")}}};
}

QJsonObject RemoteServer::pairingMessage(const QString &id) const
{
    QString status = QStringLiteral("pending");
    if (m_accessStore) {
        switch (m_accessStore->status(id)) {
        case RemoteAccessStore::Approved:
            status = QStringLiteral("approved");
            break;
        case RemoteAccessStore::Denied:
            status = QStringLiteral("denied");
            break;
        default:
            break;
        }
    }
    return {{QStringLiteral("type"), QStringLiteral("pairing")},
            {QStringLiteral("status"), status}};
}

QJsonObject RemoteServer::profileMessage() const
{
    const QString email = AccountSignIn::instance().email();
    if (email.isEmpty())
        return {};
    QJsonObject user{{QStringLiteral("email"), email}};
    const QStringList parts = AccountSignIn::instance().token().split(QLatin1Char('.'));
    if (parts.size() == 3) {
        const QByteArray json = QByteArray::fromBase64(
                parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        const QJsonObject claims = QJsonDocument::fromJson(json).object();
        for (const char *key : {"name", "organization", "city"}) {
            const QJsonValue value = claims.value(QLatin1String(key));
            if (value.isString())
                user.insert(QLatin1String(key), value);
        }
    }
    return {{QStringLiteral("type"), QStringLiteral("profile")}, {QStringLiteral("user"), user}};
}

void RemoteServer::acceptPhones()
{
    while (m_webSocketServer && m_webSocketServer->hasPendingConnections())
        connectPhone(m_webSocketServer->nextPendingConnection());
}

void RemoteServer::connectPhone(QWebSocket *socket)
{
    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    m_clients.append(QPointer<QWebSocket>(socket));
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &text) { handleMessage(socket, text); });
    const QString id = remoteIdentity(socket->peerAddress());
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { disconnectPhone(socket); });

    // Asked before the socket is known by its id, so that an automatic approval does not
    // greet it before "hello".
    bool mayControl = false;
    if (m_accessStore)
        mayControl = m_accessStore->request(id, QString());
    m_deviceIds.insert(socket, id);
    if (m_accessStore && m_accessStore->status(id) != RemoteAccessStore::Approved) {
        QPointer<RemoteAccessStore> store(m_accessStore);
        QHostInfo::lookupHost(id, this, [store, id](const QHostInfo &info) {
            if (!store || info.error() != QHostInfo::NoError)
                return;
            const QString name = remoteNameFromHost(info.hostName(), id);
            if (!name.isEmpty())
                store->rename(name, id);
        });
    }

    sendTo(socket, helloMessage());
    sendTo(socket, pairingMessage(id));
    if (mayControl) {
        const QJsonObject profile = profileMessage();
        if (!profile.isEmpty())
            sendTo(socket, profile);
        sendGreetingState(socket);
    }
    Q_EMIT clientCountChanged(int(m_clients.size()));
}

void RemoteServer::disconnectPhone(QWebSocket *socket)
{
    m_clients.removeIf([socket](const QPointer<QWebSocket> &entry) {
        return !entry || entry.data() == socket;
    });
    const QString id = m_deviceIds.take(socket);
    m_flood.remove(socket);
    if (!id.isEmpty() && m_accessStore) {
        bool otherConnection = false;
        for (const QString &other : std::as_const(m_deviceIds)) {
            if (other == id) {
                otherConnection = true;
                break;
            }
        }
        if (!otherConnection)
            m_accessStore->dropPending(id);
    }
    socket->deleteLater();
    Q_EMIT clientCountChanged(int(m_clients.size()));
}

bool RemoteServer::isApproved(const QString &id) const
{
    return m_accessStore && m_accessStore->status(id) == RemoteAccessStore::Approved;
}

QList<QWebSocket *> RemoteServer::socketsOf(const QString &id) const
{
    QList<QWebSocket *> out;
    for (const QPointer<QWebSocket> &socket : m_clients) {
        if (socket && m_deviceIds.value(socket) == id)
            out.append(socket);
    }
    return out;
}

void RemoteServer::onApproved(const QString &id)
{
    const QJsonObject profile = profileMessage();
    for (QWebSocket *socket : socketsOf(id)) {
        sendTo(socket, pairingMessage(id));
        if (!profile.isEmpty())
            sendTo(socket, profile);
        // What it could not see while it waited.
        sendGreetingState(socket);
    }
}

void RemoteServer::onDenied(const QString &id)
{
    // A forgotten phone is unknown again, but for this connection it is turned away.
    const QJsonObject denied{{QStringLiteral("type"), QStringLiteral("pairing")},
                             {QStringLiteral("status"), QStringLiteral("denied")}};
    for (QWebSocket *socket : socketsOf(id))
        sendTo(socket, denied);
}

bool RemoteServer::overFloodLimit(QWebSocket *socket)
{
    Flood &flood = m_flood[socket];
    if (!flood.window.isValid() || flood.window.elapsed() >= 1000) {
        flood.window.start();
        flood.count = 0;
    }
    return ++flood.count > kMaxUnapprovedMessagesPerSecond;
}

int RemoteServer::checkUpgrade(const minihttp::Request &request) const
{
    const QByteArray origin = request.header("origin");
    if (!origin.isEmpty() && !isOwnOrigin(origin))
        return 403;
    if (clientCount() >= kMaxClients)
        return 503;
    const QString id = remoteIdentity(request.peerAddress);
    if (socketsOf(id).size() >= kMaxClientsPerPhone)
        return 503;
    return 0;
}

bool RemoteServer::isOwnOrigin(const QByteArray &origin) const
{
    const QUrl url(QString::fromLatin1(origin), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port(80) != m_port
        || !url.path().isEmpty() || url.hasQuery() || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    if (host == remoteHostLabel(QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0).trimmed())
                        + QLatin1String(".local"))
        return true;
    const QHostAddress address(host);
    if (address.isNull())
        return false;
    const QString wanted = remoteIdentity(address);
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const QHostAddress &candidate : own) {
        if (remoteIdentity(candidate) == wanted)
            return true;
    }
    return false;
}

bool remoteServerEnabled()
{
    return RemoteAccessStore::instance()->isServerEnabled();
}

void setRemoteServerEnabled(bool on)
{
    RemoteAccessStore::instance()->setServerEnabled(on);
}

} // namespace qiv
