/*
 * Serves phones on one TCP port: serveHttp() answers plain requests, and upgrades become
 * WebSockets that carry JSON. An upgrade passes checkUpgrade(), takeUpgrade() and the
 * QWebSocketServer before connectPhone() gives it a Link; its messages then go through enqueue()
 * into the Link's queue and from runQueue() to handleMessage(). Changes of the engine travel the
 * other way, through broadcast(), to approved phones. Phones are told apart by network address,
 * and the access store is asked for their approval each time. m_clients, m_links and m_deviceIds
 * describe the same connections and must be filled and emptied together.
 */
#include "remote/remoteserver.h"

#include "audio/outputbus.h"
#include "cloud/accountsignin.h"
#include "cloud/deviceidentity.h"
#include "engine/revozoruvengine.h"
#include "remote/framewatch.h"
#include "remote/mdnsresponder.h"
#include "remote/remoteaccessstore.h"
#include "remote/remotelog.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamremote.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QString kSlowDown = QStringLiteral("Too many commands — slow down.");

// "next" gives true, "prev" and "previous" false; anything else (or more than a bare
// command) nothing.
std::optional<bool> navigationOf(const QString &text)
{
    // Spares parsing long texts: {"type":"previous"} has 19 characters. A longer message is not
    // refused, it is just treated as an ordinary one.
    if (text.size() > 64)
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    const QJsonObject object = QJsonDocument::fromJson(utf8).object();
    // Parsing leaves one entry for a repeated key, so size() alone cannot tell such a text from a
    // bare command; the raw bytes are looked at as well.
    if (object.size() != 1 || jsonRepeatsKey(utf8))
        return std::nullopt;
    const QString type = object.value(QLatin1String("type")).toString();
    if (type == QLatin1String("next"))
        return true;
    if (type == QLatin1String("prev") || type == QLatin1String("previous"))
        return false;
    return std::nullopt;
}

// A "holdingScreen" that takes it down, whatever else it carries.
bool isTakeDown(const QString &text)
{
    // This runs for every message that gets as far as the queue, so a plain text search comes
    // before the costlier parse.
    if (!text.contains(QLatin1String("holdingScreen")))
        return false;
    const QByteArray utf8 = text.toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    return document.isObject() && isHoldingScreenTakeDown(document.object())
           && !jsonRepeatsKey(utf8);
}

// 0 when the request carries no Origin or exactly one that passes, else 403.
int originStatus(const minihttp::Request &request, const std::function<bool(const QByteArray &)> &own)
{
    const QList<QByteArray> origins = request.values("origin");
    if (origins.isEmpty())
        return 0;
    return origins.size() == 1 && !origins.first().isEmpty() && own(origins.first()) ? 0 : 403;
}

} // namespace

// The engine may be null. The models are then null as well, none of the engine's signals are
// connected, and the access store and stream control are still set up.
RemoteServer::RemoteServer(RevozoruvEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_songs(m_engine ? &m_engine->songLibrary() : nullptr)
    , m_media(m_engine ? &m_engine->mediaModel() : nullptr)
    , m_live(engine ? &engine->live() : nullptr)
    , m_instanceId(deviceId())
{
    m_queueTimer = new QTimer(this);
    m_queueTimer->setSingleShot(true);
    connect(m_queueTimer, &QTimer::timeout, this, &RemoteServer::runQueue);
    setAccessStore(RemoteAccessStore::instance());
    setStreamControlCenter(StreamControlCenter::instance());
    if (m_engine) {
        connect(&m_engine->overlays(), &OverlayModel::holdingScreenChanged, this,
                &RemoteServer::pushStreamState);
        connect(m_live, &LiveModel::liveChanged, this, &RemoteServer::pushLiveState);
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this, [this] {
            dropPictures();
            broadcast(cuesMessage());
        });
        const LowerThirdModel &lowerThirds = m_engine->lowerThirdModel();
        connect(&lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this, [this] {
            // A step changes the content lower third: its message is built only for a phone.
            if (hasApprovedClient())
                broadcast(lowerThirdsMessage());
            // Within a step the push on liveChanged, which comes next, tells of both.
            if (m_engine->lowerThirdFollowsLive())
                dropPictures();
            else
                pushLiveState();
        });
        connect(&lowerThirds, &LowerThirdModel::lowerThirdsChanged, this, [this] {
            broadcast(lowerThirdsMessage());
        });
        connect(m_live, &LiveModel::videoStateChanged, this,
                [this] { broadcast(mediaStateMessage()); });
        connect(m_songs, &SongLibraryModel::songChanged, this, &RemoteServer::broadcastSong);
        connect(m_live, &LiveModel::mediaError, this, [this](const QString &message) {
            broadcast({{QStringLiteral("type"), QStringLiteral("error")},
                       {QStringLiteral("message"), message},
                       {QStringLiteral("code"), QStringLiteral("media.error")}});
        });
        // What else can alter the current or the next picture.
        connect(m_engine, &RevozoruvEngine::themeChanged, this, &RemoteServer::dropPictures);
        connect(&m_engine->overlays(), &OverlayModel::holdingScreenChanged, this,
                &RemoteServer::dropPictures);
        connect(&m_engine->themeModel(), &ThemeModel::themesChanged, this,
                &RemoteServer::dropPictures);
        // The three signals have the same type, so their member pointers fit in one list and share
        // one connect().
        for (auto signal :
             {&LookModel::looksChanged, &LookModel::activeLookChanged, &LookModel::screensChanged})
            connect(&m_engine->lookModel(), signal, this, &RemoteServer::dropPictures);
        connect(OutputBus::instance(), &OutputBus::changed, this, &RemoteServer::dropPictures);
    }
}

// stop() emits a signal and calls the store, which has to happen while this object is still whole.
RemoteServer::~RemoteServer()
{
    stop();
}

// The old centre is disconnected first, so a change there no longer reaches the phones. Null is
// allowed and leaves the server without stream states to push.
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
    broadcast(streamStateJson(*m_streamControl, m_engine->overlays().holdingScreen()));
}

// Connections already open are judged by the new store from then on, since isApproved() keeps no
// answer of its own. With null no phone counts as approved.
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

// Returns true when the server runs already, even if another port is asked for. The handlers are
// all set before listen(), so the first connection finds them in place. On failure both servers
// are deleted again and start() can be called once more.
bool RemoteServer::start(quint16 port)
{
    if (m_running)
        return true;
    m_port = port;

    // This server never listens itself. It is handed the sockets of upgrade requests by
    // upgradeHandler and does the WebSocket handshake on them.
    m_webSocketServer = new QWebSocketServer(QCoreApplication::applicationName()
                                                     + QLatin1Char('/')
                                                     + QCoreApplication::applicationVersion(),
                                             QWebSocketServer::NonSecureMode, this);
    m_webSocketServer->setHandshakeTimeout(m_timing.handshakeTimeoutMs);
    connect(m_webSocketServer, &QWebSocketServer::newConnection, this, &RemoteServer::acceptPhones);

    m_httpServer = new minihttp::Server(this);
    m_httpServer->setClock(*m_clock);
    m_httpServer->requestHandler = [this](const minihttp::Request &request) {
        return serveHttp(request);
    };
    m_httpServer->upgradeCheck = [this](const minihttp::Request &request) {
        return checkUpgrade(request);
    };
    // A preview picture still being made is answered once it is ready: the GUI thread, which
    // paints the outputs, does not wait for it.
    m_httpServer->holdCheck = [this](const minihttp::Request &request) {
        return m_pictureJob && m_pictureJob->pending()
               && (request.path == "/preview/current.png" || request.path == "/preview/next.png");
    };
    // Approved phones always find a connection free for their pictures.
    m_httpServer->preferredPeer = [this](const QHostAddress &peer) {
        return isApproved(remoteIdentity(peer));
    };
    m_httpServer->refusalHandler = [](const QHostAddress &peer, const QString &reason) {
        const QString id = remoteIdentity(peer);
        logRemoteRefusal(id + QStringLiteral(" http"),
                         QStringLiteral("refused an HTTP connection from %1: %2").arg(id, reason));
    };
    // The handler may be called when the WebSocket server is gone; the socket then has no taker
    // and is deleted.
    QPointer<QWebSocketServer> webSockets(m_webSocketServer);
    m_httpServer->upgradeHandler = [this, webSockets](QTcpSocket *socket) {
        if (!webSockets) {
            socket->deleteLater();
            return;
        }
        // Peeked and not read: the WebSocket server must still find the whole request in the
        // socket for its handshake.
        const QByteArray buffered = socket->peek(
                qMin<qint64>(socket->bytesAvailable(), m_httpServer->limits().maxHeaderBytes + 1));
        const minihttp::ParseResult head = minihttp::parseHead(buffered, m_httpServer->limits());
        takeUpgrade(socket, head.headLength);
        // takeUpgrade() may have aborted the socket, and a dead one must not be passed on.
        if (socket->state() == QAbstractSocket::ConnectedState)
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
    // For port 0 the system picks a free port, so the real number is read back. baseUrl(), the
    // host checks and the announcer all use it.
    m_port = m_httpServer->serverPort();
    m_running = true;
    m_housekeepingTimer = std::make_unique<ClockTimer>(*m_clock);
    m_housekeepingTimer->callOnTimeout([this] { housekeeping(); });
    // A quarter of the shortest limit, kept between 10 ms and 1 s, so that no limit is overrun by
    // much. A shortest limit of 2000 ms gives 500 ms, one of 20 ms is raised from 5 to 10, and one
    // of 8000 ms is cut from 2000 to 1000.
    m_housekeepingTimer->start(qBound(10,
                                      std::min({m_timing.pingAfterMs, m_timing.pongWaitMs,
                                                m_timing.unapprovedSilenceMs,
                                                m_timing.drainTimeoutMs, m_timing.unapprovedWaitMs})
                                              / 4,
                                      1000));
    // Announced last, once the port is known and open, so a phone that hears of it can connect at
    // once.
    m_announcer = new MdnsResponder(this);
    m_announcer->setClock(*m_clock);
    m_announcer->start(remoteInstanceName(), m_port);
    Q_EMIT started(baseUrl());
    return true;
}

// Ends all connections without going through disconnectPhone(); what that would clean up for each
// phone is cleared here in one go. m_turnedAway is left as it is, so a restart does not shorten
// the time a denied phone is kept out.
void RemoteServer::stop()
{
    if (!m_running)
        return;
    const auto clients = m_clients;
    m_clients.clear();
    for (const QPointer<QWebSocket> &socket : clients) {
        if (socket) {
            // Disconnected before close(), or the socket's signal would call disconnectPhone() in
            // the middle of this clean-up.
            socket->disconnect(this);
            socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
            socket->deleteLater();
        }
    }
    // Gathered before m_deviceIds is cleared, and as a set, so that a phone with two connections
    // is dropped from the store once.
    QSet<QString> ids;
    for (const QString &id : std::as_const(m_deviceIds))
        ids.insert(id);
    m_deviceIds.clear();
    m_links.clear();
    m_allowances.clear();
    m_handshakes.clear();
    m_queueTimer->stop();
    m_housekeepingTimer.reset();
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

// Counts the sockets that still exist. An entry whose socket was deleted has turned null and is
// passed over.
int RemoteServer::clientCount() const
{
    int count = 0;
    for (const QPointer<QWebSocket> &socket : m_clients) {
        if (socket)
            ++count;
    }
    return count;
}

// Prefers the local address of a connection that a phone has already made, because that one is
// known to be reachable from the network. Loopback is passed over, as it means nothing on another
// device. With no such connection the address from networkFacts() is used.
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
    return QStringLiteral("http://%1:%2").arg(networkFacts().lanAddress.toString(), port);
}

// Static, so it can touch no member: networkFacts() calls it directly the first time and hands it
// to a job later.
RemoteServer::NetworkFacts RemoteServer::readNetworkFacts()
{
    NetworkFacts facts;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        facts.ownIdentities.insert(remoteIdentity(address));
    // The part before the first dot is kept, so "studio.lan" gives "studio" before ".local" is
    // added.
    facts.localName =
            remoteHostLabel(QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0).trimmed())
            + QLatin1String(".local");
    facts.lanAddress = preferredLanAddress();
    return facts;
}

// The first call reads on the spot, so there is always something to return. Later calls return
// what is kept and, once it is older than networkReadAgainMs, post a job to read again; until that
// is done the old facts are still given out. A job still pending is not posted a second time.
const RemoteServer::NetworkFacts &RemoteServer::networkFacts() const
{
    if (!m_network) {
        m_network = readNetworkFacts();
        m_networkRead.start();
        ++m_networkReadsHere;
    } else if (m_networkRead.elapsed() > m_timing.networkReadAgainMs
               && !(m_networkJob && m_networkJob->pending())) {
        if (!m_networkJob) {
            m_networkJob = std::make_unique<LatestJob<NetworkFacts>>(
                    QStringLiteral("qiv-remote-net"), const_cast<RemoteServer *>(this), [this] {
                        if (auto taken = m_networkJob->take()) {
                            m_network = std::move(taken->second);
                            m_networkRead.start();
                            ++m_networkReadsAside;
                        }
                    });
        }
        m_networkJob->post(&RemoteServer::readNetworkFacts);
    }
    return *m_network;
}

// May abort the socket when too much is left unsent, and disconnectPhone() then removes its Link.
// Look an iterator or reference into m_links up again after a send.
void RemoteServer::sendTo(QWebSocket *socket, const QJsonObject &object)
{
    if (!socket)
        return;
    socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    overUnsentLimit(socket);
}

// True means that the connection was just dropped, so the caller must do nothing more with it.
bool RemoteServer::overUnsentLimit(QWebSocket *socket)
{
    // A phone that stops reading must not make the computer hold its output: what waits
    // counts pongs and every other control frame the WebSocket wrote on its own.
    const qint64 cap = isApproved(deviceIdOf(socket)) ? kMaxUnsentBytes : kMaxUnapprovedUnsentBytes;
    if (socket->bytesToWrite() <= cap)
        return false;
    dropConnection(socket, QStringLiteral("it left more than %1 KiB unread").arg(cap / 1024));
    return true;
}

void RemoteServer::dropConnection(QWebSocket *socket, const QString &why)
{
    const QString id = deviceIdOf(socket);
    logRemoteRefusal(id + QStringLiteral(" drop"),
                     QStringLiteral("dropped %1: %2").arg(phoneLabel(id), why));
    // Not close(): a close frame would wait behind the very output that the phone does not take.
    socket->abort();
}

// Looks through the approved, pending and denied phones in that order. An id in none of them
// stands for itself, so a log line always has something to name.
QString RemoteServer::phoneLabel(const QString &id) const
{
    if (m_accessStore) {
        for (const QList<RemoteDevice> &list :
             {m_accessStore->approved(), m_accessStore->pending(), m_accessStore->denied()}) {
            for (const RemoteDevice &device : list) {
                if (device.id == id)
                    return remoteDeviceLabel(device);
            }
        }
    }
    return id;
}

// The JSON is built once and the same text goes to each approved phone. A phone still waiting gets
// nothing.
void RemoteServer::broadcast(const QJsonObject &object)
{
    if (!hasApprovedClient())
        return;
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // A copy, because overUnsentLimit() can drop a connection, and disconnectPhone() then takes it
    // out of m_clients during the loop.
    const auto clients = m_clients;
    for (const QPointer<QWebSocket> &socket : clients) {
        if (!socket || !isApproved(deviceIdOf(socket)))
            continue;
        socket->sendTextMessage(text);
        overUnsentLimit(socket);
    }
}

bool RemoteServer::hasApprovedClient() const
{
    return std::any_of(m_clients.cbegin(), m_clients.cend(), [this](const QPointer<QWebSocket> &socket) {
        return socket && isApproved(deviceIdOf(socket));
    });
}

void RemoteServer::sendError(QWebSocket *socket, const QString &text)
{
    sendTo(socket, {{QStringLiteral("type"), QStringLiteral("error")},
                    {QStringLiteral("message"), text}});
}

// A socket not entered in m_deviceIds gives "unknown", which the store is then asked about like
// any other id. That is so in connectPhone() until the id is inserted.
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
    // Raised even with no phone connected, so the number tells of each change and not of each
    // message.
    ++m_previewRevision;
    // Building the messages lists the network interfaces; not worth it with nobody to send them to.
    if (!hasApprovedClient())
        return;
    broadcast(stateMessage());
    broadcast(previewMessage());
    // Once the step is through: the outputs' pictures come first.
    if (!m_picturesAsked) {
        // Several pushes within one pass of the event loop queue the pictures once.
        m_picturesAsked = true;
        QTimer::singleShot(0, this, &RemoteServer::preparePictures);
    }
}

// Sends without asking for approval, unlike broadcast(). The caller must know that the phone is
// approved.
void RemoteServer::sendGreetingState(QWebSocket *socket)
{
    sendTo(socket, stateMessage());
    sendTo(socket, previewMessage());
    sendTo(socket, mediaStateMessage());
    sendTo(socket, cuesMessage());
}

// Phones not yet approved get this too, so it tells who the server is and what it can do, but
// nothing of the show.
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

// An id that is neither approved nor denied reads as "pending", and so does any id when there is
// no store.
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

// Empty when nobody is signed in; the callers test for that and send nothing. Name, organization
// and city come from the middle of the token's three parts, base64url-coded JSON. A claim that is
// missing or not a string is left out.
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
    // One signal may stand for several connections, so the queue is emptied. The server is checked
    // in each round because connecting a phone emits signals, and a listener might stop it.
    while (m_webSocketServer && m_webSocketServer->hasPendingConnections())
        connectPhone(m_webSocketServer->nextPendingConnection());
}

// Puts a watch on the raw socket before the WebSocket server reads from it. The watch waits in
// m_handshakes until connectPhone() finds it by the peer's address and port. The socket may be
// aborted on return, so the caller has to look at its state.
void RemoteServer::takeUpgrade(QTcpSocket *socket, qint64 headLength)
{
    const QString id = remoteIdentity(socket->peerAddress());
    const QByteArray head = socket->peek(headLength);
    auto *watch = new FrameWatch(socket, head, id);
    connect(watch, &FrameWatch::unmaskedFrame, this, [this, watch] {
        const QString phone = watch->phoneId();
        logRemoteRefusal(phone + QStringLiteral(" unmasked"),
                         QStringLiteral("closed %1: it sent an unmasked frame").arg(phoneLabel(phone)));
        // With the handshake done the watch belongs to a Link, whose key is the WebSocket to
        // close. During the handshake no Link has it.
        for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
            if (it->watch == watch) {
                it.key()->close(QWebSocketProtocol::CloseCodeProtocolError,
                                QStringLiteral("frames from a client must be masked"));
                return;
            }
        }
        // Still shaking hands: there is no WebSocket to close yet.
        watch->socket()->abort();
    });
    connect(watch, &FrameWatch::pingFlood, this, [this, watch] {
        const QString phone = watch->phoneId();
        logRemoteRefusal(phone + QStringLiteral(" pings"),
                         QStringLiteral("closed %1: more than %2 pings a second")
                                 .arg(phoneLabel(phone))
                                 .arg(FrameWatch::kMaxPingsPerSecond));
        // At once: every ping still buffered would be answered while a close frame waits.
        for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
            if (it->watch == watch) {
                it.key()->abort();
                return;
            }
        }
        watch->socket()->abort();
    });
    // The watch was made with bytes that had already arrived, before its signals were connected,
    // so what it found in them has to be asked for.
    if (watch->sawUnmaskedFrame()) {
        logRemoteRefusal(id + QStringLiteral(" unmasked"),
                         QStringLiteral("closed %1: it sent an unmasked frame").arg(id));
        socket->abort();
        return;
    }
    if (!m_upgradeRefusal.isEmpty()) {
        // checkUpgrade() left the reason for this same request. It moves to the watch, and the
        // member is emptied so that the next upgrade does not inherit it.
        m_refusals.insert(watch, std::exchange(m_upgradeRefusal, QString()));
        // The map is keyed by pointer. An entry left behind could be taken for that of a later
        // watch at the same place in memory.
        connect(watch, &QObject::destroyed, this, [this, watch] { m_refusals.remove(watch); });
    }
    m_handshakes.append(watch);
}

// Counts handshakes still under way. The second added to the time limit lets the WebSocket
// server's own timeout act first; checkUpgrade() and housekeeping() use the same margin.
int RemoteServer::handshakeCount() const
{
    int count = 0;
    for (const QPointer<FrameWatch> &watch : m_handshakes) {
        if (watch && watch->socket()->state() == QAbstractSocket::ConnectedState
            && watch->age() < m_timing.handshakeTimeoutMs + 1000)
            ++count;
    }
    return count;
}

QList<quint16> RemoteServer::unansweredPings() const
{
    QList<quint16> ports;
    for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
        if (it->unanswered.isValid())
            ports << it.key()->peerPort();
    }
    return ports;
}

// Takes over a socket whose handshake is done: finds its watch, turns away what is dead or
// refused, enters it in m_clients and m_links, asks the store, and then greets it. The order
// counts, since the store can answer at once and call back into onApproved() or onDenied().
void RemoteServer::connectPhone(QWebSocket *socket)
{
    // The upgrade it came through, found by the connection's two ends.
    QPointer<FrameWatch> watch;
    for (qsizetype i = 0; i < m_handshakes.size(); ++i) {
        const QPointer<FrameWatch> &candidate = m_handshakes[i];
        // A port of 0 belongs to a socket that has lost its peer and would match another such one.
        // The addresses are unmapped first because one IPv4 peer can be written in two ways.
        if (candidate && socket->peerPort() != 0
            && candidate->socket()->peerPort() == socket->peerPort()
            && toIPv4IfMapped(candidate->socket()->peerAddress())
                       == toIPv4IfMapped(socket->peerAddress())) {
            watch = candidate;
            // Taken off here, or checkUpgrade() would count this phone twice, as a handshake and
            // as a client.
            m_handshakes.removeAt(i);
            break;
        }
    }
    const QString id = remoteIdentity(socket->peerAddress());
    // Reset right after its handshake: nobody is there to greet or to approve.
    if (socket->state() != QAbstractSocket::ConnectedState || id.isEmpty()
        || (watch && watch->sawUnmaskedFrame())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Marked in checkUpgrade() but let through the handshake, because a reason the phone can show
    // needs an open WebSocket.
    if (watch && m_refusals.contains(watch)) {
        refuseConnection(socket, m_refusals.take(watch));
        return;
    }

    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    m_clients.append(QPointer<QWebSocket>(socket));
    Link &link = m_links[socket];
    link.watch = watch;
    link.lastHeard.start(*m_clock);
    link.lastDrained.start(*m_clock);
    link.connected.start(*m_clock);
    if (watch) {
        // The WebSocket answers pings as it reads them: what it wrote counts at once.
        connect(watch, &FrameWatch::read, this, [this, socket] {
            if (m_links.contains(socket))
                overUnsentLimit(socket);
        });
        watch->attach();
    }
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &text) { enqueue(socket, text); });
    // A pong counts as a sign of life and settles the ping that was waiting. enqueue() does the
    // same for each message.
    connect(socket, &QWebSocket::pong, this, [this, socket] {
        const auto it = m_links.find(socket);
        if (it != m_links.end()) {
            it->lastHeard.restart();
            it->unanswered.invalidate();
        }
    });
    // Whenever some output moves the drain time starts again, so a slow phone is kept and a stuck
    // one is not.
    connect(socket, &QWebSocket::bytesWritten, this, [this, socket] {
        const auto it = m_links.find(socket);
        if (it != m_links.end())
            it->lastDrained.restart();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { disconnectPhone(socket); });

    // Asked before the socket is known by its id, so that an automatic approval does not
    // greet it before "hello".
    bool mayControl = false;
    if (m_accessStore)
        mayControl = m_accessStore->request(id, QString());
    // From here on socketsOf() finds this connection, so later answers of the store reach it.
    m_deviceIds.insert(socket, id);
    if (mayControl) {
        logRemote(QStringLiteral("%1 connected").arg(phoneLabel(id)));
    } else {
        // A device that keeps coming back is told of once in a while.
        logRemoteRefusal(id + QStringLiteral(" connect"),
                         QStringLiteral("%1 connected, not approved").arg(phoneLabel(id)));
    }
    if (m_accessStore && m_accessStore->status(id) != RemoteAccessStore::Approved) {
        // The answer comes later. By then the store may be gone, hence the guarded pointer; the
        // server as context drops the callback when the server is deleted.
        QPointer<RemoteAccessStore> store(m_accessStore);
        QHostInfo::lookupHost(id, this, [this, store, id](const QHostInfo &info) {
            if (!store || info.error() != QHostInfo::NoError)
                return;
            // The name the phone gave wins over what the network calls its address, also
            // when the lookup answers after the phone's "identify".
            const auto allowance = m_allowances.constFind(id);
            if (allowance != m_allowances.cend() && allowance->namedByPhone)
                return;
            const QString name = remoteNameFromHost(info.hostName(), id);
            if (!name.isEmpty())
                store->rename(name, id);
        });
    }

    sendTo(socket, helloMessage());
    sendTo(socket, pairingMessage(id));
    if (m_accessStore && m_accessStore->status(id) == RemoteAccessStore::Denied) {
        // Told once, then refused at the door for a while.
        m_turnedAway[id].start(*m_clock);
        closeConnection(socket, QWebSocketProtocol::CloseCodePolicyViolated,
                        QStringLiteral("turned away"));
        Q_EMIT clientCountChanged(int(m_clients.size()));
        return;
    }
    // A phone that waits has had "hello" and "pairing" and gets no more for now. onApproved()
    // sends the rest when the answer comes.
    if (mayControl) {
        const QJsonObject profile = profileMessage();
        if (!profile.isEmpty())
            sendTo(socket, profile);
        sendGreetingState(socket);
    }
    Q_EMIT clientCountChanged(int(m_clients.size()));
}

// Undoes connectPhone(): the socket leaves m_clients, m_links and m_deviceIds, and the Link's
// queue goes with it.
void RemoteServer::disconnectPhone(QWebSocket *socket)
{
    m_clients.removeIf([socket](const QPointer<QWebSocket> &entry) {
        return !entry || entry.data() == socket;
    });
    const QString id = m_deviceIds.take(socket);
    m_links.remove(socket);
    if (!id.isEmpty()) {
        bool otherConnection = false;
        for (const QString &other : std::as_const(m_deviceIds)) {
            if (other == id) {
                otherConnection = true;
                break;
            }
        }
        if (isApproved(id))
            logRemote(QStringLiteral("%1 disconnected").arg(phoneLabel(id)));
        // The request and the allowance belong to the address, not to one connection. They go with
        // its last connection, or a second one from there would lose its place in the store.
        if (!otherConnection) {
            if (m_accessStore)
                m_accessStore->dropPending(id);
            m_allowances.remove(id);
        }
    }
    // Not deleted at once, since this runs inside a signal of that same socket.
    socket->deleteLater();
    Q_EMIT clientCountChanged(int(m_clients.size()));
}

// Without a store nobody is approved.
bool RemoteServer::isApproved(const QString &id) const
{
    return m_accessStore && m_accessStore->status(id) == RemoteAccessStore::Approved;
}

// Returns a list of its own, so a caller may close or drop sockets while it walks through it.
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
    // A removed phone is unknown again, but for this connection it is turned away.
    const QJsonObject denied{{QStringLiteral("type"), QStringLiteral("pairing")},
                             {QStringLiteral("status"), QStringLiteral("denied")}};
    // A phone turned away (not one merely removed) is closed and for a while may not come back.
    const bool turnedAway =
            m_accessStore && m_accessStore->status(id) == RemoteAccessStore::Denied;
    // Noted before the connections are closed, so an app that reconnects right away already meets
    // isTurnedAway().
    if (turnedAway)
        m_turnedAway[id].start(*m_clock);
    for (QWebSocket *socket : socketsOf(id)) {
        sendTo(socket, denied);
        if (turnedAway)
            closeConnection(socket, QWebSocketProtocol::CloseCodePolicyViolated,
                            QStringLiteral("turned away"));
    }
}

// Needs both the store's present answer and the time since the denial. A phone that is allowed
// after all gets in at once. One still denied after turnedAwayMs is let through once more, told so
// by connectPhone(), and its time starts again.
bool RemoteServer::isTurnedAway(const QString &id) const
{
    if (!m_accessStore || m_accessStore->status(id) != RemoteAccessStore::Denied)
        return false;
    const auto it = m_turnedAway.constFind(id);
    return it != m_turnedAway.cend() && it->elapsed() < m_timing.turnedAwayMs;
}

// Asks for an orderly close and aborts after closeGraceMs if the socket still exists, as the phone
// may never answer the close frame. The closing mark frees the place for holdsPlace() at once and
// keeps housekeeping() from pinging or closing it again.
void RemoteServer::closeConnection(QWebSocket *socket, int code, const QString &reason)
{
    const auto link = m_links.find(socket);
    if (link != m_links.end())
        link->closing = true;
    socket->close(QWebSocketProtocol::CloseCode(code), reason);
    m_clock->startTimer(m_timing.closeGraceMs, false, [socket = QPointer<QWebSocket>(socket)] {
        if (socket)
            socket->abort();
    });
}

// Counts messages in windows of one second, each opened by the first message after the last one
// ended. With a limit of 20 the twenty-first message in a window gives true.
bool RemoteServer::overFloodLimit(QWebSocket *socket)
{
    const auto it = m_links.find(socket);
    if (it == m_links.end())
        return false;
    if (!it->floodWindow.isValid() || it->floodWindow.elapsed() >= 1000) {
        it->floodWindow.start(*m_clock);
        it->floodCount = 0;
    }
    return ++it->floodCount > kMaxUnapprovedMessagesPerSecond;
}

// Sorts one incoming message: a take-down goes to queueTakeDown(), a step in the same direction
// joins the run at the back of the queue, and anything else becomes an entry of its own. Nothing
// is carried out here. Waiting phones are queued as well, but flooding closes them.
void RemoteServer::enqueue(QWebSocket *socket, const QString &text)
{
    const auto it = m_links.find(socket);
    if (it == m_links.end())
        return;
    Link &link = *it;
    link.lastHeard.restart();
    link.unanswered.invalidate();
    const QString id = deviceIdOf(socket);
    if (!isApproved(id) && overFloodLimit(socket)) {
        logRemoteRefusal(id + QStringLiteral(" flood"),
                         QStringLiteral("closed %1: too many messages before approval")
                                 .arg(phoneLabel(id)));
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      QStringLiteral("too many messages"));
        return;
    }
    if (isTakeDown(text)) {
        queueTakeDown(link, text);
        return;
    }
    const std::optional<bool> navigation = navigationOf(text);
    // Five quick "next" make one entry with five steps that takes the room of one text. A "prev"
    // after them starts a new entry, so the order of the steps is kept. Steps of 0 mark an entry
    // that is no navigation, which therefore never grows.
    if (navigation && !link.queue.empty() && link.queue.back().steps > 0
        && link.queue.back().forward == *navigation) {
        // More of the same run, which waits as one entry.
        if (link.queue.back().steps >= kMaxStepsPerRun) {
            tellSlowDown(socket, QStringLiteral("navigation dropped"));
            return;
        }
        // The run keeps the arrival time of its first step, so its age counts from there.
        ++link.queue.back().steps;
    } else {
        if (int(link.queue.size()) >= kMaxQueuedMessages
            || link.queuedBytes + text.size() > kMaxQueuedBytes) {
            tellSlowDown(socket, QStringLiteral("messages dropped"));
            return;
        }
        Pending pending;
        pending.text = text;
        pending.arrived.start();
        if (navigation) {
            pending.steps = 1;
            pending.forward = *navigation;
        }
        link.queuedBytes += text.size();
        link.queue.push_back(std::move(pending));
    }
    // Turns keep turnMs between them. With a turnMs of 16 and the last turn 5 ms ago the wait is
    // 11 ms; after 40 ms it is 0. Before the first turn there is no wait.
    scheduleQueue(m_lastTurn.isValid() ? int(qMax<qint64>(0, m_timing.turnMs - m_lastTurn.elapsed()))
                                       : 0);
}

// Taking the holding screen down is never dropped, however much waits or however long: it is
// how a phone ends what its words cost. Two in a row are one.
void RemoteServer::queueTakeDown(Link &link, const QString &text)
{
    // Put at the back, so what the phone sent earlier still comes first. A take-down right behind
    // another changes nothing and is not stored.
    if (link.queue.empty() || !link.queue.back().takeDown) {
        Pending pending;
        pending.text = text;
        pending.takeDown = true;
        pending.arrived.start();
        // Counted but not checked against kMaxQueuedBytes, so the sum may pass that limit.
        // enqueue() then turns new entries away until the queue has shrunk.
        link.queuedBytes += text.size();
        link.queue.push_back(std::move(pending));
    }
    scheduleQueue(0);
}

// A turn can be brought forward but not put off. With 5 ms left a call for 20 changes nothing,
// while a call for 0 starts the timer anew.
void RemoteServer::scheduleQueue(int delayMs)
{
    if (m_queueTimer->isActive() && m_queueTimer->remainingTime() <= delayMs)
        return;
    m_queueTimer->start(delayMs);
}

void RemoteServer::tellSlowDown(QWebSocket *socket, const QString &why)
{
    const auto it = m_links.find(socket);
    if (it == m_links.end())
        return;
    const QString id = deviceIdOf(socket);
    logRemoteRefusal(id + QStringLiteral(" rate"),
                     QStringLiteral("slowed %1: over %2 commands a second (%3)")
                             .arg(phoneLabel(id))
                             .arg(kMessagesPerSecond)
                             .arg(why));
    // The phone is told at most once a second, however many commands are dropped; the log line
    // above has its own interval.
    if (it->lastNotice.isValid() && it->lastNotice.elapsed() < 1000)
        return;
    it->lastNotice.start(*m_clock);
    sendError(socket, kSlowDown);
}

// One turn: a few messages of each phone in connection order, starting where the last
// turn stopped, until the turn's time is used up; then the event loop paints and reads.
void RemoteServer::runQueue()
{
    m_lastTurn.start();
    QElapsedTimer turn;
    turn.start();
    // A copy, because handling a message can end connections and change m_clients.
    const QList<QPointer<QWebSocket>> clients = m_clients;
    const int count = int(clients.size());
    bool outOfTime = false;
    for (int k = 0; k < count && !outOfTime; ++k) {
        // With three phones and m_nextInTurn at 2 the order is 2, 0, 1.
        const int index = (m_nextInTurn + k) % count;
        const QPointer<QWebSocket> socket = clients[index];
        // The guarded socket and its Link are looked at again in each round, since the message
        // just handled may have ended both.
        for (int taken = 0; socket && taken < kMessagesPerTurn; ++taken) {
            const auto it = m_links.find(socket);
            if (it == m_links.end() || it->queue.empty())
                break;
            // Checked before each message and not within one, so a single slow message can still
            // overrun the budget.
            if (turn.elapsed() >= m_timing.turnBudgetMs) {
                // The next turn begins with whoever comes after the last one served.
                m_nextInTurn = taken > 0 ? (index + 1) % count : index;
                outOfTime = true;
                break;
            }
            // The whole entry goes, with all the steps left in its run. A take-down is kept at any
            // age.
            if (!it->queue.front().takeDown && it->queue.front().arrived.elapsed() > kMaxCommandAgeMs) {
                // Nobody expects the slides to go on moving long after the phone stopped.
                it->queuedBytes -= it->queue.front().text.size();
                it->queue.pop_front();
                tellSlowDown(socket, QStringLiteral("late commands dropped"));
                // A dropped command does not use up one of the messages this phone may have in the
                // turn.
                --taken;
                continue;
            }
            // Kept by address, so two connections from one address share what it may send.
            Allowance &allowance = m_allowances[deviceIdOf(socket)];
            if (allowance.refilled.isValid()) {
                // Grows with the time passed, up to kMessageBurst. At a rate of 20 a second, 0.2
                // tokens and 100 ms give 0.2 + 2 = 2.2.
                allowance.tokens = qMin<double>(kMessageBurst,
                                                allowance.tokens
                                                        + allowance.refilled.elapsed()
                                                                * kMessagesPerSecond / 1000.0);
            }
            allowance.refilled.start(*m_clock);
            const bool takeDown = it->queue.front().takeDown;
            // The message stays at the head of the queue for a later turn. A take-down passes with
            // an empty allowance and costs nothing.
            if (allowance.tokens < 1.0 && !takeDown) {
                tellSlowDown(socket, QStringLiteral("waiting"));
                break;
            }
            if (!takeDown)
                allowance.tokens -= 1.0;
            Pending &head = it->queue.front();
            // Copied, because the entry may be removed before the text is used.
            const QString text = head.text;
            // Steps are 0 for an ordinary message and 1 for the last of a run; both remove the
            // entry. A run of five is thus handled in five rounds and costs five tokens.
            if (head.steps <= 1) {
                it->queuedBytes -= head.text.size();
                it->queue.pop_front();
            } else {
                --head.steps;
            }
            // Called last, with the queue already up to date and the iterator no longer needed,
            // because it may change m_links.
            handleMessage(socket, text);
        }
    }
    // After a full round the start moves on by one, so the same phone is not first every time.
    if (!outOfTime)
        m_nextInTurn = count > 0 ? (m_nextInTurn + 1) % count : 0;

    // The next turn: in a frame when any phone may go on, else when the first allowance
    // has grown back.
    int delay = -1;
    for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
        if (it->queue.empty())
            continue;
        int wait = m_timing.turnMs;
        const auto allowance = m_allowances.constFind(m_deviceIds.value(it.key()));
        if (allowance != m_allowances.cend() && allowance->tokens < 1.0) {
            // What the allowance still lacks after the growth since its last refill. With 0.25
            // tokens, no time passed and 20 a second, 0.75 is missing, which is 37.5 ms and rounds
            // up to 38. Rounding down would wake the queue with slightly less than one token.
            const double missing = 1.0 - allowance->tokens
                    - allowance->refilled.elapsed() * kMessagesPerSecond / 1000.0;
            wait = qMax(m_timing.turnMs, int(std::ceil(missing * 1000.0 / kMessagesPerSecond)));
        }
        delay = delay < 0 ? wait : qMin(delay, wait);
    }
    // A delay below 0 means that all queues are empty; the timer then rests until the next
    // message.
    if (delay >= 0)
        scheduleQueue(delay);
}

// Leaves a ping that is still waiting alone, so its time keeps counting from when it was sent.
// lastPing is set too, which keeps housekeeping() from sending another one right after.
void RemoteServer::pingNow(QWebSocket *socket)
{
    const auto it = m_links.find(socket);
    if (it == m_links.end() || it->closing || it->unanswered.isValid())
        return;
    it->lastPing.start(*m_clock);
    it->unanswered.start(*m_clock);
    socket->ping();
}

// Tells a phone beyond the limit of its address why it cannot stay. The socket never enters
// m_clients or m_links, so it takes no place, disconnectPhone() does not hear of it, and its
// deletion has to be arranged here.
void RemoteServer::refuseConnection(QWebSocket *socket, const QString &why)
{
    const QString id = remoteIdentity(socket->peerAddress());
    logRemoteRefusal(id + QStringLiteral(" crowded"),
                     QStringLiteral("refused %1: %2").arg(phoneLabel(id), why));
    socket->setParent(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("error")},
            {QStringLiteral("code"), QStringLiteral("remote.tooManyConnections")},
            {QStringLiteral("message"),
             QStringLiteral("Too many connections from this phone’s network address (%1 at "
                            "most). Close the remote on another phone on the same network, or "
                            "try again later.")
                     .arg(kMaxClientsPerAddress)}}).toJson(QJsonDocument::Compact)));
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                  QStringLiteral("too many connections from this address"));
    m_clock->startTimer(m_timing.closeGraceMs, false, [socket = QPointer<QWebSocket>(socket)] {
        if (socket)
            socket->abort();
    });
}

// Passes a new name to the store at most once per kRenameIntervalMs, with the latest one winning.
// If A, B and C come quickly, A is applied at once, C when the interval is over, and B never.
// namedByPhone is set right away, so a host lookup that answers later does not replace the name.
void RemoteServer::renamePhone(const QString &id, const QString &name)
{
    Allowance &allowance = m_allowances[id];
    allowance.pendingName = name;
    allowance.namedByPhone = true;
    if (allowance.renameScheduled)
        return;
    const qint64 since = allowance.renamed.isValid() ? allowance.renamed.elapsed() : kRenameIntervalMs;
    if (since >= kRenameIntervalMs) {
        applyRename(id);
        return;
    }
    allowance.renameScheduled = true;
    m_clock->startTimer(int(kRenameIntervalMs - since), false,
                        [server = QPointer<RemoteServer>(this), id] {
                            if (server)
                                server->applyRename(id);
                        });
}

void RemoteServer::applyRename(const QString &id)
{
    // The timer can fire after the phone's last connection went and took the allowance with it;
    // there is nothing left to rename then.
    const auto it = m_allowances.find(id);
    if (it == m_allowances.end())
        return;
    it->renameScheduled = false;
    it->renamed.start(*m_clock);
    const QString name = std::exchange(it->pendingName, QString());
    if (!name.isEmpty() && m_accessStore)
        m_accessStore->rename(name, id);
}

// Looks over each connection in a fixed order: output that is stuck or too large, then pings, then
// the limits for approved or for waiting phones. After anything that ends a connection the loop
// moves on, because the Link may be gone.
void RemoteServer::housekeeping()
{
    const QList<QPointer<QWebSocket>> clients = m_clients;
    for (const QPointer<QWebSocket> &socket : clients) {
        if (!socket)
            continue;
        const auto it = m_links.find(socket);
        if (it == m_links.end())
            continue;
        // With nothing left to send the time is set back, so it measures only how long waiting
        // output has stood still.
        if (socket->bytesToWrite() == 0) {
            it->lastDrained.restart();
        } else if (it->lastDrained.elapsed() > m_timing.drainTimeoutMs) {
            dropConnection(socket, QStringLiteral("its unsent output did not move"));
            continue;
        }
        if (overUnsentLimit(socket))
            continue;
        if (socket->state() != QAbstractSocket::ConnectedState || it->closing)
            continue;
        const qint64 quiet = it->lastHeard.elapsed();
        if (quiet > m_timing.pingAfterMs
            && (!it->lastPing.isValid() || it->lastPing.elapsed() > m_timing.pingAfterMs)) {
            it->lastPing.start(*m_clock);
            // The time of the first unanswered ping is kept. Setting it at each new ping would
            // move the pong limit on for ever.
            if (!it->unanswered.isValid())
                it->unanswered.start(*m_clock);
            socket->ping();
        }
        if (isApproved(deviceIdOf(socket))) {
            // A phone gone out of range leaves its connection open without a close: TCP
            // would hold it for many minutes, and with it one of the phone's places.
            if (it->unanswered.isValid() && it->unanswered.elapsed() > m_timing.pongWaitMs)
                dropConnection(socket, QStringLiteral("no answer to a ping within %1 s")
                                               .arg(m_timing.pongWaitMs / 1000.0));
            continue;
        }
        if (it->connected.elapsed() > m_timing.unapprovedWaitMs) {
            // Answering pings is not enough to hold a place for ever; a phone app reconnects.
            const QString id = deviceIdOf(socket);
            logRemoteRefusal(id + QStringLiteral(" wait"),
                             QStringLiteral("closed %1: not approved within %2 s")
                                     .arg(phoneLabel(id))
                                     .arg(m_timing.unapprovedWaitMs / 1000));
            // makeRoomForNewPhone() later goes by this number when two waiting phones want the
            // same place.
            if (m_accessStore)
                m_accessStore->noteWaitedOut(id);
            closeConnection(socket, QWebSocketProtocol::CloseCodeNormal,
                            QStringLiteral("not approved in time; connect again"));
            continue;
        }
        // A phone that waits answers pings; a connection that is only held does not.
        if (quiet > m_timing.unapprovedSilenceMs) {
            const QString id = deviceIdOf(socket);
            logRemoteRefusal(id + QStringLiteral(" silent"),
                             QStringLiteral("closed %1: not approved and silent").arg(phoneLabel(id)));
            closeConnection(socket, QWebSocketProtocol::CloseCodePolicyViolated,
                            QStringLiteral("no answer"));
        }
    }
    // Handshakes that ended without reaching connectPhone() are cleared away here.
    m_handshakes.removeIf([this](const QPointer<FrameWatch> &watch) {
        return !watch || watch->socket()->state() != QAbstractSocket::ConnectedState
                || watch->age() > m_timing.handshakeTimeoutMs + 1000;
    });
}

// Decides on an upgrade before its handshake: 0 lets it go on, anything else is the HTTP status to
// answer with. Host and Origin come first, then a recent denial, then the limits on places. It can
// also act on others, since it may close a connection to make room for this one.
int RemoteServer::checkUpgrade(const minihttp::Request &request)
{
    // A reason left from an earlier request must not stick to this one.
    m_upgradeRefusal.clear();
    const QString id = remoteIdentity(request.peerAddress);
    // The Host as for HTTP, but the phone apps may leave the port out.
    const QList<QByteArray> hosts = request.values("host");
    int status = hosts.size() == 1 ? 0 : 400;
    if (status == 0) {
        QByteArray authority = hosts.first();
        // Within brackets the colons belong to an IPv6 address, so there only "]:" shows a port.
        const bool hasPort = authority.startsWith('[') ? authority.contains("]:")
                                                       : authority.contains(':');
        if (!hasPort)
            authority += ':' + QByteArray::number(m_port);
        if (!isOwnAuthority(authority))
            status = 403;
    }
    if (status == 0)
        status = originStatus(request, [this](const QByteArray &origin) { return isOwnOrigin(origin); });
    if (status) {
        logRemoteRefusal(id + QStringLiteral(" origin"),
                         QStringLiteral("refused %1: a page from elsewhere, or another host").arg(id));
        return status;
    }
    if (isTurnedAway(id)) {
        logRemoteRefusal(id + QStringLiteral(" away"),
                         QStringLiteral("refused %1: turned away").arg(phoneLabel(id)));
        return 403;
    }
    const bool approved = isApproved(id);
    // Phones, and upgrades whose handshake is under way.
    int all = 0;
    int fromPhone = 0;
    int unapproved = 0;
    int unapprovedFromPhone = 0;
    // Two connections of this approved address and one waiting phone elsewhere give all 3,
    // fromPhone 2, unapproved 1 and unapprovedFromPhone 0.
    const auto count = [&](const QString &other) {
        ++all;
        fromPhone += other == id ? 1 : 0;
        if (!isApproved(other)) {
            ++unapproved;
            unapprovedFromPhone += other == id ? 1 : 0;
        }
    };
    for (const QPointer<QWebSocket> &socket : m_clients) {
        if (holdsPlace(socket))
            count(m_deviceIds.value(socket));
    }
    for (const QPointer<FrameWatch> &watch : m_handshakes) {
        // Upgrades already marked for refusal are left out, because they will not take a place.
        if (watch && watch->socket()->state() == QAbstractSocket::ConnectedState
            && watch->age() < m_timing.handshakeTimeoutMs + 1000 && !m_refusals.contains(watch))
            count(watch->phoneId());
    }
    // A try of a phone that holds a place already (its own coming and going) counts as one
    // that keeps coming back; a phone turned back because every place was taken does not.
    const bool holdsAPlace = fromPhone > 0;
    QString refusal;
    // An approved address coming back finds its places held, maybe by connections it lost.
    if (approved && fromPhone >= kMaxClientsPerAddress && replaceDeadConnection(id)) {
        // The connection given up was counted above, so both sums are put right for the checks
        // that follow.
        --fromPhone;
        --all;
    }
    // The total limit comes first and holds for approved phones too.
    if (all >= kMaxClients)
        refusal = QStringLiteral("too many connections");
    else if (fromPhone >= kMaxClientsPerAddress)
        // Phones behind one router, all answering: the new one is let through to be told so.
        m_upgradeRefusal = QStringLiteral("more than %1 connections from its address")
                                   .arg(kMaxClientsPerAddress);
    else if (!approved && unapprovedFromPhone >= kMaxUnapprovedPerAddress)
        refusal = QStringLiteral("too many phones waiting for approval");
    // A phone that holds no place yet is let in at the cost of one that keeps coming back, or
    // of one that has had its wait more often than it has.
    else if (!approved && unapproved >= kMaxUnapprovedClients
             && (unapprovedFromPhone > 0 || !makeRoomForNewPhone(id)))
        refusal = QStringLiteral("too many phones waiting for approval");
    if (!approved && m_accessStore && (refusal.isEmpty() || holdsAPlace))
        m_accessStore->noteAttempt(id);
    // Also reached with m_upgradeRefusal set: the handshake then goes through, and connectPhone()
    // sends the reason and closes.
    if (refusal.isEmpty())
        return 0;
    logRemoteRefusal(id + QStringLiteral(" full"),
                     QStringLiteral("refused %1: %2").arg(phoneLabel(id), refusal));
    return 503;
}

// A connection that is being closed gives up its place at once, though its socket may stay
// connected until the grace time is over.
bool RemoteServer::holdsPlace(QWebSocket *socket) const
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return false;
    const auto link = m_links.constFind(socket);
    return link == m_links.cend() || !link->closing;
}

// A socket without a Link gives 0, and so does null, which makeRoomForNewPhone() passes as long as
// it has no victim.
qint64 RemoteServer::connectedFor(QWebSocket *socket) const
{
    const auto link = m_links.constFind(socket);
    return link == m_links.cend() ? 0 : link->connected.elapsed();
}

// Frees one place of this address if it can, and returns true just when it did. A connection with
// a ping left unanswered goes first, the oldest of several. If all seem alive they are pinged and
// the newcomer is not helped this time.
bool RemoteServer::replaceDeadConnection(const QString &id)
{
    QWebSocket *oldest = nullptr;
    qint64 oldestAge = -1;
    bool greeted = false;
    // Not answering a ping this long: a live phone's answer takes a round trip or two.
    const qint64 deadAfterMs = m_timing.pongWaitMs / 3;
    for (const QPointer<QWebSocket> &socket : std::as_const(m_clients)) {
        if (!holdsPlace(socket) || m_deviceIds.value(socket) != id)
            continue;
        greeted = true;
        const auto link = m_links.constFind(socket);
        if (link == m_links.cend() || !link->unanswered.isValid()
            || link->unanswered.elapsed() < deadAfterMs)
            continue;
        const qint64 age = connectedFor(socket);
        if (age > oldestAge) {
            oldest = socket;
            oldestAge = age;
        }
    }
    if (greeted && !oldest) {
        // Each one answers, as far as is known: ask them now, so that a dead one is found
        // by the phone's next try.
        for (QWebSocket *socket : socketsOf(id))
            pingNow(socket);
        return false;
    }
    // None greeted yet: the oldest of its handshakes gives way.
    if (!oldest) {
        FrameWatch *handshake = nullptr;
        // Reached when no open connection of this address was found, so its places are held by
        // handshakes alone.
        for (const QPointer<FrameWatch> &watch : std::as_const(m_handshakes)) {
            if (watch && watch->phoneId() == id
                && watch->socket()->state() == QAbstractSocket::ConnectedState
                && (!handshake || watch->age() > handshake->age()))
                handshake = watch;
        }
        if (!handshake)
            return false;
        handshake->socket()->abort();
        return true;
    }
    logRemoteRefusal(id + QStringLiteral(" replaced"),
                     QStringLiteral("closed a connection of %1 that did not answer: it connected again")
                             .arg(phoneLabel(id)));
    closeConnection(oldest, QWebSocketProtocol::CloseCodeNormal,
                    QStringLiteral("replaced by a newer connection"));
    return true;
}

// Closes one waiting phone's connection in favour of the newcomer, or returns false when none
// ranks low enough. Approved phones are not looked at.
bool RemoteServer::makeRoomForNewPhone(const QString &newcomer)
{
    QHash<QString, int> held;
    QList<QWebSocket *> waiting;
    for (const QPointer<QWebSocket> &socket : std::as_const(m_clients)) {
        if (!holdsPlace(socket))
            continue;
        const QString id = m_deviceIds.value(socket);
        if (isApproved(id))
            continue;
        // Connections per address, which rank() below needs to see who holds more than one.
        ++held[id];
        waiting.append(socket);
    }
    // Tries of phones that keep coming back go first, then second connections of the
    // addresses holding the most; of those, the newest. Then phones that have waited their
    // time out more often than the newcomer (which has never been shown, or less often), the
    // one that waited most first. A phone holding one place within its wait keeps it.
    const int newcomerWaits = m_accessStore ? m_accessStore->timesWaitedOut(newcomer) : 0;
    // Pairs compare by their first number, then by the second, and the highest goes. A churning
    // phone is (3, 0), an address with three connections (2, 3) goes before one with two (2, 2),
    // and a phone that waited out four times against the newcomer's one is (1, 4). The pair (0, 0)
    // is never closed.
    const auto rank = [this, &held, newcomerWaits](QWebSocket *socket) {
        const QString id = m_deviceIds.value(socket);
        if (m_accessStore && m_accessStore->isChurning(id))
            return std::pair(3, 0);
        const int count = held.value(id);
        if (count > 1)
            return std::pair(2, count);
        const int waits = m_accessStore ? m_accessStore->timesWaitedOut(id) : 0;
        return waits > newcomerWaits ? std::pair(1, waits) : std::pair(0, 0);
    };
    QWebSocket *victim = nullptr;
    for (QWebSocket *socket : std::as_const(waiting)) {
        const auto mine = rank(socket);
        if (mine.first == 0)
            continue;
        const auto theirs = victim ? rank(victim) : std::pair(0, 0);
        // Of phones that waited out alike, the one shown longest this time; else the newest.
        const bool before = mine.first == 1 ? connectedFor(socket) > connectedFor(victim)
                                            : connectedFor(socket) < connectedFor(victim);
        if (!victim || mine > theirs || (mine == theirs && before))
            victim = socket;
    }
    if (!victim)
        return false;
    const QString id = deviceIdOf(victim);
    logRemoteRefusal(id + QStringLiteral(" room"),
                     QStringLiteral("closed %1: its place was needed by a phone that had none")
                             .arg(phoneLabel(id)));
    closeConnection(victim, QWebSocketProtocol::CloseCodeNormal,
                    QStringLiteral("too many phones waiting; connect again"));
    return true;
}

// Returns 0, or the HTTP status to refuse with. HTTP/1.1 requires a Host header, while an older
// request may come without one. No port is filled in here, unlike in checkUpgrade(), so a Host
// without a port passes only if the server is on port 80.
int RemoteServer::checkHostAndOrigin(const minihttp::Request &request) const
{
    const QList<QByteArray> hosts = request.values("host");
    if (hosts.size() > 1 || (hosts.isEmpty() && request.version == "HTTP/1.1"))
        return 400;
    if (hosts.size() == 1 && !isOwnAuthority(hosts.first()))
        return 403;
    // An absolute target names the host as well.
    for (const QByteArray &scheme : {QByteArray("http://"), QByteArray("https://")}) {
        if (!request.target.startsWith(scheme))
            continue;
        QByteArray authority = request.target.mid(scheme.size());
        const qsizetype end = authority.indexOf('/');
        const qsizetype query = authority.indexOf('?');
        // Cuts at whichever of the two comes first: "host:8080?x=/a" has '?' at 9 and '/' at 12
        // and leaves "host:8080". With neither, cut is -1 and the text stays whole.
        const qsizetype cut = end < 0 ? query : (query < 0 ? end : qMin(end, query));
        if (cut >= 0)
            authority.truncate(cut);
        if (!isOwnAuthority(authority))
            return 403;
    }
    return originStatus(request, [this](const QByteArray &origin) { return isOwnOrigin(origin); });
}

// With a scheme in front the origin check does the parsing, so a path, a query or user info in the
// Host is refused as well.
bool RemoteServer::isOwnAuthority(const QByteArray &authority) const
{
    return !authority.isEmpty() && isOwnOrigin("http://" + authority);
}

// Passes only plain http with this server's port and nothing after the authority, not even a "/".
// A missing port counts as 80. The host must be the computer's own ".local" name or one of its
// addresses. Other names are not looked up, so one that merely leads here does not pass.
bool RemoteServer::isOwnOrigin(const QByteArray &origin) const
{
    const QUrl url(QString::fromLatin1(origin), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port(80) != m_port
        || !url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    const NetworkFacts &network = networkFacts();
    if (host == network.localName)
        return true;
    // Text that is no address gives a null QHostAddress and fails. Both sides go through
    // remoteIdentity(), so different spellings of one address compare alike.
    const QHostAddress address(host);
    return !address.isNull() && network.ownIdentities.contains(remoteIdentity(address));
}

// Reads the setting in the store and does not ask whether a server is running.
bool remoteServerEnabled()
{
    return RemoteAccessStore::instance()->isServerEnabled();
}

void setRemoteServerEnabled(bool on)
{
    RemoteAccessStore::instance()->setServerEnabled(on);
}

} // namespace qiv
