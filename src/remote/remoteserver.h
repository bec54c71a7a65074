#pragma once

#include "remote/minihttp.h"

#include "model/slide.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QWebSocket;
class QWebSocketServer;

namespace qiv {

class BibleService;
struct Cue;
struct LibraryEntry;
class MdnsResponder;
class RemoteAccessStore;
class RevozoruvEngine;
class StreamControlCenter;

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
    // Another stream arbiter than the process-wide one (tests).
    void setStreamControlCenter(StreamControlCenter *center);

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
    // The stream state to every approved phone, when any phone is connected.
    void pushStreamState();

    QJsonObject helloMessage() const;
    QJsonObject pairingMessage(const QString &id) const;
    // Empty when no account is signed in.
    QJsonObject profileMessage() const;

    QJsonObject stateMessage() const;
    QJsonObject cuesMessage() const;
    QJsonObject cueMessage(const Cue &cue) const;
    QJsonObject lowerThirdsMessage() const;
    QJsonObject mediaStateMessage() const;
    QJsonObject screensMessage() const;
    QJsonObject bibleVersionsMessage() const;
    QJsonObject songMessage(const LibraryEntry &song) const;
    QJsonObject songJson(const LibraryEntry &song) const;
    QJsonObject mediaLibraryMessage() const;
    QJsonObject previewMessage() const;
    QJsonObject previewEntry(const QString &path) const;
    std::optional<Slide> nextSlide() const;

    void handleMessage(QWebSocket *socket, const QString &text);
    minihttp::Response serveHttp(const minihttp::Request &request);

    // The pictures as served (PNG); kept until something they show changes.
    QByteArray currentPicture();
    QByteArray nextPicture();
    // How many pictures were rendered rather than taken from the store.
    int renderCount() const { return m_renderCount; }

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
    void sendGreetingState(QWebSocket *socket);
    void pushLayers();

    void clearLayer(const QString &layer);
    void restoreLayer(const QString &layer);
    void search(QWebSocket *socket, const QJsonObject &command);
    void present(QWebSocket *socket, const QJsonObject &command);
    void mediaControl(QWebSocket *socket, const QJsonObject &command);
    void configureScreen(QWebSocket *socket, const QJsonObject &command);
    void resetScreens();
    void createSong(QWebSocket *socket, const QJsonObject &command);
    void updateSong(QWebSocket *socket, const QJsonObject &command);
    void deleteSong(QWebSocket *socket, const QJsonObject &command);
    void broadcastSong(const QString &id);
    void streamMessage(QWebSocket *socket, const QString &type, const QJsonObject &command);
    QString phoneName(const QString &id) const;

    QByteArray renderCurrentPicture(qint64 *validUntil);
    QByteArray renderNextPicture();
    QByteArray thumbnail(const QString &assetId);
    void dropPictures();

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
    QPointer<StreamControlCenter> m_streamControl;
    bool m_running = false;
    quint16 m_port = 7001;
    int m_previewRevision = 0;
    QString m_instanceId;

    // The served pictures: current (with the show-clock time it stays right until),
    // next, and thumbnails by asset id with the file time they were read at.
    QByteArray m_currentPng;
    std::optional<qint64> m_currentValidUntil;
    QByteArray m_nextPng;
    struct Thumbnail
    {
        QString path;
        QDateTime fileTime;
        QByteArray png;
    };
    QHash<QString, Thumbnail> m_thumbnails;
    QStringList m_thumbnailOrder;
    int m_renderCount = 0;

    struct Flood
    {
        QElapsedTimer window;
        int count = 0;
    };
    QHash<QWebSocket *, Flood> m_flood;
};

// The preview pictures' size.
inline constexpr int kPreviewWidth = 480;
inline constexpr int kPreviewHeight = 270;
inline constexpr int kMaxThumbnails = 200;

QStringList layerTargets(const RevozoruvEngine *engine);
struct RemoteScriptureReference
{
    QString book;
    int chapter = 0;
    int verse = 0;
};
std::optional<RemoteScriptureReference> parseRemoteScriptureReference(const QString &text);
QString remoteVerseText(BibleService *bible, const QString &translation, const QString &book,
                        int chapter, int verse);
QByteArray encodePng(const QImage &image);
// Where a phone fetches a media item's thumbnail.
QString mediaThumbnailUrl(const QString &base, const QString &assetId);
QString cueKindName(int kind);
QString mediaKindName(int kind);
// A "positionSec" as whole milliseconds: 0 for what is not a finite number or is negative,
// the largest count for what lies beyond it.
qint64 seekMilliseconds(const QJsonValue &positionSec);

bool remoteServerEnabled();
void setRemoteServerEnabled(bool on);

} // namespace qiv
