#pragma once

#include "remote/minihttp.h"

#include "model/clock.h"
#include "model/latestjob.h"
#include "model/slide.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace qiv {

class BibleService;
class FrameWatch;
struct Cue;
struct LibraryEntry;
class MdnsResponder;
class MediaLibraryModel;
class RemoteAccessStore;
class LiveModel;
class RevozoruvEngine;
class SongLibraryModel;
class StreamControlCenter;

// The phone remote: one port for HTTP and the phones' WebSocket connections, the
// greeting of each phone, approval through the access store and the network
// announcement. Nothing of the show reaches a phone before it is approved.
class RemoteServer : public QObject
{
    Q_OBJECT
public:
    // Bounds on what phones may cost the computer. Connections count from the upgrade
    // request on, handshakes still under way included.
    static constexpr int kMaxClients = 64;
    // From one approved address: the phones behind one router share it.
    static constexpr int kMaxClientsPerAddress = 16;
    // Connections of phones not approved yet, in all and from one address.
    static constexpr int kMaxUnapprovedClients = 16;
    static constexpr int kMaxUnapprovedPerAddress = 2;
    static constexpr qint64 kMaxMessageBytes = 256 * 1024;
    static constexpr qint64 kMaxUnsentBytes = 4 * 1024 * 1024;
    // Output a phone not approved yet may leave unread: its greeting and a few answers.
    static constexpr qint64 kMaxUnapprovedUnsentBytes = 256 * 1024;
    // A command still waiting this long when its turn comes is dropped.
    static constexpr int kMaxCommandAgeMs = 1000;
    // The start of an unknown message type sent back in the error.
    static constexpr int kEchoedTypeChars = 40;
    static constexpr int kMaxUnapprovedMessagesPerSecond = 10;
    // Messages a phone may have carried out: so many a second, and this many at once.
    static constexpr int kMessagesPerSecond = 20;
    static constexpr int kMessageBurst = 20;
    // What may wait for its turn, per connection.
    static constexpr int kMaxQueuedMessages = 32;
    static constexpr qint64 kMaxQueuedBytes = 1024 * 1024;
    // Messages taken from one connection in one turn.
    static constexpr int kMessagesPerTurn = 4;
    // A run of "next" (or of "prev") waits as one entry of at most this many steps.
    static constexpr int kMaxStepsPerRun = 5;
    // A phone's name changes at most once a second; the last name asked for wins.
    static constexpr int kRenameIntervalMs = 1000;

    // The clocks of the server; tests shorten them.
    struct Timing
    {
        int turnMs = 16;                 // one turn of the message queue, about a frame
        int turnBudgetMs = 8;            // work per turn before the rest waits for the next
        int pingAfterMs = 10000;         // a quiet connection is pinged
        int pongWaitMs = 10000;          // an approved one that does not answer by then is closed
        int unapprovedSilenceMs = 30000; // and closed when it answers nothing for this long
        int drainTimeoutMs = 30000;      // a connection whose unsent output does not move
        int handshakeTimeoutMs = 10000;
        int unapprovedWaitMs = 120000;   // a phone not approved by then is closed; it reconnects
        int turnedAwayMs = 300000;       // upgrades from a turned-away phone refused this long
        int closeGraceMs = 1000;         // a connection asked to close is aborted after this
        int networkReadAgainMs = 2000;   // this computer's names and addresses are read again
    };

    RemoteServer(RevozoruvEngine *engine, QObject *parent = nullptr);
    ~RemoteServer() override;

    void setBibleService(BibleService *bible) { m_bible = bible; }
    // Another store than the process-wide one (tests).
    void setAccessStore(RemoteAccessStore *store);
    // Another stream arbiter than the process-wide one (tests).
    void setStreamControlCenter(StreamControlCenter *center);
    // Before start (tests).
    void setTiming(const Timing &timing) { m_timing = timing; }
    // The clock of the connections' timeouts (HTTP ones too), the turned-away time, the close
    // grace, the rate allowances and the announcements (by default the system's); before
    // start (tests). The queue's turns and the age of a waiting command stay on the event
    // loop's time, as the handshake does.
    void setClock(Clock &clock) { m_clock = &clock; }
    // The HTTP listener while running, else null.
    minihttp::Server *httpServer() const { return m_httpServer; }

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

    // Carries out one message at once; a phone's messages reach it through the queue.
    void handleMessage(QWebSocket *socket, const QString &text);
    minihttp::Response serveHttp(const minihttp::Request &request);
    // Upgrades and handshakes under way (connections that are not phones yet).
    int handshakeCount() const;
    // The peer ports of the connections pinged that have not answered since (tests).
    QList<quint16> unansweredPings() const;

    // The pictures as served (PNG); kept until something they show changes. Each push of
    // "preview" has both made on a thread of their own once the step is through, for the phones
    // that fetch them next; a request that comes before they are done waits for them.
    QByteArray currentPicture();
    QByteArray nextPicture();
    // How many pictures were rendered rather than taken from the store.
    int renderCount() const { return m_renderCount; }
    // Reads of this computer's names and addresses: on the server's thread, and on its own.
    int networkReadsHere() const { return m_networkReadsHere; }
    int networkReadsAside() const { return m_networkReadsAside; }

Q_SIGNALS:
    void started(const QString &httpBase);
    void clientCountChanged(int count);
    void screensConfigured();

private:
    // The number of slides the cue plays.
    int playedSlideCount(const Cue &cue) const;
    void acceptPhones();
    void connectPhone(QWebSocket *socket);
    void disconnectPhone(QWebSocket *socket);
    int checkUpgrade(const minihttp::Request &request);
    // Closes a connection of a phone not approved so that the newcomer, which holds none, may
    // ask: the newest try of a phone that keeps coming back, else the newest connection of the
    // address holding the most, else the one connection of a phone that has had its whole wait
    // more often than the newcomer; never that of a phone still within its first wait. False
    // when there is none.
    bool makeRoomForNewPhone(const QString &newcomer);
    // An approved address's new connection takes the place of its oldest one that no longer
    // answers (dead without a close ever coming); false when all answer, which are then asked.
    bool replaceDeadConnection(const QString &id);
    // The new connection is greeted with why it may not stay, and closed.
    void refuseConnection(QWebSocket *socket, const QString &why);
    // Connected and not asked to close.
    bool holdsPlace(QWebSocket *socket) const;
    // Milliseconds since the phone's connection was greeted.
    qint64 connectedFor(QWebSocket *socket) const;
    // Closes with a close frame; aborts what has not gone after a grace period.
    void closeConnection(QWebSocket *socket, int code, const QString &reason);
    bool isTurnedAway(const QString &id) const;
    // Watches the frames of an upgrade about to be handed to the WebSocket side, and counts it
    // until its handshake is done.
    void takeUpgrade(QTcpSocket *socket, qint64 headLength);
    bool isOwnOrigin(const QByteArray &origin) const;
    bool isOwnAuthority(const QByteArray &authority) const;
    // What this computer is called and reached at on the network, read on the first use and
    // again, on a thread of its own, once it is a few seconds old: the step that asks goes on
    // with what was read last.
    struct NetworkFacts
    {
        QSet<QString> ownIdentities;
        QString localName;
        QHostAddress lanAddress;
    };
    static NetworkFacts readNetworkFacts();
    const NetworkFacts &networkFacts() const;
    // 0 when the request's Host (and Origin, when sent) name this computer, else the status.
    int checkHostAndOrigin(const minihttp::Request &request) const;
    bool overFloodLimit(QWebSocket *socket);
    // Pings a connection now, unless a ping of its own is still unanswered.
    void pingNow(QWebSocket *socket);
    void enqueue(QWebSocket *socket, const QString &text);
    void runQueue();
    void scheduleQueue(int delayMs);
    struct Link;
    void queueTakeDown(Link &link, const QString &text);
    void tellSlowDown(QWebSocket *socket, const QString &why);
    void renamePhone(const QString &id, const QString &name);
    void applyRename(const QString &id);
    void housekeeping();
    void dropConnection(QWebSocket *socket, const QString &why);
    bool overUnsentLimit(QWebSocket *socket);
    QString phoneLabel(const QString &id) const;
    void onApproved(const QString &id);
    void onDenied(const QString &id);
    QList<QWebSocket *> socketsOf(const QString &id) const;
    bool isApproved(const QString &id) const;
    bool hasApprovedClient() const;
    void sendGreetingState(QWebSocket *socket);
    void pushLayers();

    void clearLayer(const QString &layer);
    void restoreLayer(const QString &layer);
    void search(QWebSocket *socket, const QJsonObject &command);
    void present(QWebSocket *socket, const QJsonObject &command);
    void mediaControl(QWebSocket *socket, const QJsonObject &command);
    void configureScreen(QWebSocket *socket, const QJsonObject &command);
    void resetScreens();
    bool takeMediaFromLibrary(QWebSocket *socket, LibraryEntry &entry);
    void createSong(QWebSocket *socket, const QJsonObject &command);
    void updateSong(QWebSocket *socket, const QJsonObject &command);
    void deleteSong(QWebSocket *socket, const QJsonObject &command);
    void sendNotSaved(QWebSocket *socket, const QString &id, int rev);
    void broadcastSong(const QString &id);
    void streamMessage(QWebSocket *socket, const QString &type, const QJsonObject &command);
    QString phoneName(const QString &id) const;

    struct PictureParts;
    struct PreparedPictures
    {
        quint64 generation = 0;
        QByteArray current;
        qint64 validUntil = 0;
        QByteArray next;
    };
    PictureParts pictureParts() const;
    QByteArray renderCurrentPicture(qint64 *validUntil);
    QByteArray renderNextPicture();
    void preparePictures();
    void takePreparedPictures(bool wait);
    QByteArray thumbnail(const QString &assetId);
    void dropPictures();

    RevozoruvEngine *m_engine;
    SongLibraryModel *m_songs = nullptr;
    MediaLibraryModel *m_media = nullptr;
    LiveModel *m_live = nullptr;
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
    // Raised whenever the pictures are dropped: pictures prepared before are not taken.
    quint64 m_pictureGeneration = 0;
    bool m_picturesAsked = false;
    std::unique_ptr<LatestJob<PreparedPictures>> m_pictureJob;
    struct Thumbnail
    {
        QString path;
        QDateTime fileTime;
        QByteArray png;
    };
    QHash<QString, Thumbnail> m_thumbnails;
    QStringList m_thumbnailOrder;
    int m_renderCount = 0;

    Timing m_timing;

    // One message waiting for its turn; a run of navigation counts its steps.
    struct Pending
    {
        QString text;
        int steps = 0; // > 0: "next" (or "prev") this many times
        bool forward = true;
        // Takes the holding screen down: never dropped or held back.
        bool takeDown = false;
        QElapsedTimer arrived;
    };
    // What the server keeps for each phone connection.
    struct Link
    {
        std::deque<Pending> queue;
        qint64 queuedBytes = 0;
        ClockElapsedTimer floodWindow;
        int floodCount = 0;
        ClockElapsedTimer lastHeard;
        ClockElapsedTimer lastPing;
        // Since the first ping not answered yet.
        ClockElapsedTimer unanswered;
        // Asked to close: it no longer holds a place.
        bool closing = false;
        ClockElapsedTimer lastDrained;
        ClockElapsedTimer lastNotice;
        ClockElapsedTimer connected;
        QPointer<FrameWatch> watch;
    };
    QHash<QWebSocket *, Link> m_links;
    // Per phone (address): its allowance of messages and its name changes.
    struct Allowance
    {
        double tokens = kMessageBurst;
        ClockElapsedTimer refilled;
        ClockElapsedTimer renamed;
        QString pendingName;
        bool renameScheduled = false;
        // The phone said its name: a reverse lookup of its address no longer names it.
        bool namedByPhone = false;
    };
    QHash<QString, Allowance> m_allowances;
    // Upgrades handed to the WebSocket side that are not phones yet.
    QList<QPointer<FrameWatch>> m_handshakes;
    // Of those, the ones let through only to be told why they may not stay.
    QHash<const FrameWatch *, QString> m_refusals;
    // Set by the upgrade check for the upgrade it passes on next.
    QString m_upgradeRefusal;
    // Phones turned away, since when their upgrades are refused.
    QHash<QString, ClockElapsedTimer> m_turnedAway;
    Clock *m_clock = &Clock::system();
    QTimer *m_queueTimer = nullptr;
    std::unique_ptr<ClockTimer> m_housekeepingTimer;
    QElapsedTimer m_lastTurn;
    int m_nextInTurn = 0;
    mutable std::optional<NetworkFacts> m_network;
    mutable QElapsedTimer m_networkRead;
    mutable std::unique_ptr<LatestJob<NetworkFacts>> m_networkJob;
    mutable int m_networkReadsHere = 0;
    mutable int m_networkReadsAside = 0;
};

// The preview pictures' size.
inline constexpr int kPreviewWidth = 480;
inline constexpr int kPreviewHeight = 270;
inline constexpr int kMaxThumbnails = 200;

// What a phone may put on the holding screen.
inline constexpr int kMaxHoldingTextChars = 500;
inline constexpr int kMaxHoldingTextLines = 8;
// A "holdingScreen" command that takes it down ("off" or "none").
bool isHoldingScreenTakeDown(const QJsonObject &command);
// Empty when a "holdingScreen" command's "text" is within those, else the error to send.
QString holdingTextRefusal(const QJsonObject &command);
// Whether an object of this JSON text (one the parser took) names a key twice.
bool jsonRepeatsKey(QByteArrayView json);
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
