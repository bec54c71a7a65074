#pragma once

#include "remote/server/minihttp.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWebSocket;
class QWebSocketServer;

namespace qiv {

class BibleService;
class MdnsResponder;
class RemoteAccessStore;
class RevozoruvEngine;

// The phone remote: one port for HTTP and the phones' WebSocket connections, the
// greeting of each phone, approval through the access store and the network
// announcement. Nothing of the show reaches a phone before it is approved.
class RemoteServer : public QObject
{
    Q_OBJECT
public:
    // Bounds on what phones may cost the computer.
    static constexpr int kMaxClients = 64;
    static constexpr int kMaxClientsPerPhone = 4;
    static constexpr qint64 kMaxMessageBytes = 256 * 1024;
    static constexpr qint64 kMaxUnsentBytes = 8 * 1024 * 1024;
    static constexpr int kMaxUnapprovedMessagesPerSecond = 10;

    RemoteServer(RevozoruvEngine *engine, QObject *parent = nullptr);
    ~RemoteServer() override;

    void setBibleService(BibleService *bible) { m_bible = bible; }
    // Another store than the process-wide one (tests).
    void setAccessStore(RemoteAccessStore *store);

    bool start(quint16 port);
    void stop();
    bool isRunning() const { return m_running; }
    quint16 port() const { return m_port; }
    QString baseUrl() const;
    QString instanceId() const { return m_instanceId; }
    int clientCount() const;
    int previewRevision() const { return m_previewRevision; }
    // When the server last saw each song change (UTC, ISO 8601 with milliseconds).
    QHash<QString, QString> songUpdatedAt() const { return m_songUpdatedAt; }

    void sendTo(QWebSocket *socket, const QJsonObject &object);
    // To every approved phone.
    void broadcast(const QJsonObject &object);
    void sendError(QWebSocket *socket, const QString &text);
    QString deviceIdOf(QWebSocket *socket) const;
    void pushLiveState();

    QJsonObject helloMessage() const;
    QJsonObject pairingMessage(const QString &id) const;
    // Empty when no account is signed in.
    QJsonObject profileMessage() const;

    void handleMessage(QWebSocket *socket, const QString &text);
    minihttp::Response serveHttp(const minihttp::Request &request);

Q_SIGNALS:
    void started(const QString &httpBase);
    void clientCountChanged(int count);
    void screensConfigured();

private:
    void acceptPhones();
    void connectPhone(QWebSocket *socket);
    void disconnectPhone(QWebSocket *socket);
    int checkUpgrade(const minihttp::Request &request) const;
    bool isOwnOrigin(const QByteArray &origin) const;
    bool overFloodLimit(QWebSocket *socket);
    void onApproved(const QString &id);
    void onDenied(const QString &id);
    QList<QWebSocket *> socketsOf(const QString &id) const;
    bool isApproved(const QString &id) const;

    RevozoruvEngine *m_engine;
    minihttp::Server *m_httpServer = nullptr;
    QWebSocketServer *m_webSocketServer = nullptr;
    MdnsResponder *m_announcer = nullptr;
    BibleService *m_bible = nullptr;
    QHash<QString, QString> m_songUpdatedAt;
    bool m_songEcho = true;
    QList<QPointer<QWebSocket>> m_clients;
    QHash<QWebSocket *, QString> m_deviceIds;
    QPointer<RemoteAccessStore> m_accessStore;
    bool m_running = false;
    quint16 m_port = 7001;
    int m_previewRevision = 0;
    QString m_instanceId;

    struct Flood
    {
        QElapsedTimer window;
        int count = 0;
    };
    QHash<QWebSocket *, Flood> m_flood;
};

bool remoteServerEnabled();
void setRemoteServerEnabled(bool on);

} // namespace qiv
