#pragma once

// Keeps this computer's songs, themes, saved services and venues in step with the
// shared online library of the signed-in account, in cycles: fetch the server's
// change list, plan one step per item that differs, carry the steps out one after
// another through the event loop, record how far it got. GUI thread only.

#include "cloud/gatewayinterfaces.h"
#include "model/clock.h"
#include "store/qivdocuments.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace qiv {

class RevozoruvEngine;
class SongLibraryModel;
class ThemeModel;
struct LibraryEntry;
class VenueStore;
struct VenueProfile;

// What was last exchanged with the shared library for one item.
struct SharedItemState
{
    qint32 lastSyncedVersion = 0; // 0: never synchronised
    QString lastSyncedHash;
    QString seenHash; // at the last survey
    qint64 modifiedAt = 0; // when a survey last saw seenHash change; 0: older than any remote edit
    QString tooLargeHash;
    QString name;
};

// The memory of the sync between runs ("shared-library.json").
struct SharedLibraryState
{
    bool enabled = false;
    QString account;
    qint64 lastRev = 0;
    qint64 lastSyncAt = 0;
    bool baseline = false;
    QMap<QString, SharedItemState> items; // item key -> state
};

class SharedLibrarySync : public QObject
{
    Q_OBJECT

public:
    enum class LocalState { Unchanged, Changed, New, Deleted };
    enum class RemoteState { Unchanged, Changed, Deleted, Absent, New };
    enum class Action { None, Push, Pull, DeleteLocal, DeleteRemote, Conflict, Forget };

    struct RemoteItem
    {
        bool exists = false;
        qint32 version = 0;
        bool deleted = false;
        qint64 updatedAt = 0;
        QString deviceId;
        QString deviceName;
        QString hash;
    };

    // A change list as the server sends it: its revision, the item size limit and the
    // items by item key.
    struct ChangeList
    {
        qint64 rev = 0;
        qint64 itemBytes = 0;
        QMap<QString, RemoteItem> items;
    };

    struct Work
    {
        QString key;
        QString kind;
        QString syncId;
        QString localId;
        QString name;
        LocalState localState = LocalState::Unchanged;
        RemoteState remoteState = RemoteState::Unchanged;
        RemoteItem remote;
        std::optional<Action> forcedAction;
        bool conflictRetried = false;
    };

    struct LocalItem
    {
        QString kind;
        QString syncId;
        QString localId;
        QString name;
        QString hash;
    };

    struct Exported
    {
        QByteArray bytes;
        QString hash;
    };

    struct Probe
    {
        bool reachable = false; // the change request answered 2xx
        bool refused = false; // it answered 403
        int liveItems = 0;
    };

    SharedLibrarySync(RevozoruvEngine *engine, SharedLibraryGateway *gateway,
                      QObject *parent = nullptr);
    ~SharedLibrarySync() override;

    static SharedLibrarySync *instance();
    static void setInstance(SharedLibrarySync *sync);

    void start();
    void syncNow();
    void probe(std::function<void(Probe)> callback);
    QStringList statusLines() const;
    static QString offlineStatusText();

    void setVenueStore(VenueStore *store);
    void turnOn(int mode);
    void turnOff();
    bool canResume() const;
    void checkAccount();
    bool isEnabled() const { return m_state.enabled; }

    // Hooks; an empty one takes its default (true, the account sign-in).
    std::function<bool()> mayApplyNow;
    std::function<QString()> currentAccount;
    // The clock of the items' times, the last sync and the four timers (by default the
    // system's); set while idle.
    void setClock(Clock &clock);

    // Where the state lives ("shared-library.json" in the application data folder);
    // setting it reads the state there. The service mirror sits beside it.
    QString statePath() const { return m_statePath; }
    void setStatePath(const QString &path);
    QString deviceId() const { return m_deviceId; }
    void setDeviceId(const QString &id) { m_deviceId = id; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name) { m_deviceName = name; }
    // Timer intervals: cycle (300000 ms), debounce (30000), wait poll (5000), deferred
    // notification (5000).
    void setIntervals(int cycleMs, int debounceMs, int waitPollMs, int notifyMs);

    const SharedLibraryState &state() const { return m_state; }
    const QList<Work> &workList() const { return m_work; }
    bool isRunning() const { return m_running; }
    bool isWaiting() const { return m_waiting; }
    bool isOffline() const { return m_offline; }
    int conflictsKept() const { return m_conflictsKept; }

    // Item names and content.
    static QString syncIdFor(const QString &localId);
    static QString itemKey(const QString &kind, const QString &syncId);
    static bool isBuiltinThemeId(const QString &id);
    static Action decideAction(LocalState local, RemoteState remote);
    static int kindOrder(const QString &kind);
    static QString sha256Hex(const QByteArray &bytes);
    static QString documentHash(const QByteArray &bytes);
    static QString packageHash(const QString &packagePath);
    static QStringList songLocalFiles(const QByteArray &documentBytes);
    static QByteArray venueDocument(const VenueProfile &profile);
    static std::optional<VenueProfile> readVenueDocument(const QByteArray &bytes);
    // The change list of a 2xx answer; none when it is no object with an "items" array or
    // a number in it does not fit its field. Unknown kinds, ids that are no lower-case
    // UUID and built-in themes are left out.
    static std::optional<ChangeList> readChangeList(const QByteArray &body);
    // One item of a change list or of a conflict answer ("exists" left unset); none when a
    // number does not fit.
    static std::optional<RemoteItem> readRemoteItem(const QJsonObject &element);
    static QString conflictCopyName(const QString &name, const QString &label);
    // A device name from the server as it may name a copy: at most 64 characters,
    // without control characters.
    static QString safeDeviceLabel(const QString &name);

    QList<LocalItem> listLocalItems();
    QString itemContentHash(const QString &kind, const QString &localId);
    std::optional<Exported> exportLocal(const QString &kind, const QString &localId,
                                        bool wantBytes);
    // {cue id, song document} for each cue of the service, in order.
    QList<QPair<QString, SongDocument>> serviceEntries(const QString &serviceId);
    QString serviceHash(const QString &serviceId);
    QString serviceMirrorPath(const QString &serviceId) const;

    // Planning over a change list (public for the benchmark and the tests).
    void planWork(const QMap<QString, RemoteItem> &remote, bool full);
    void setStartMode(int mode) { m_startMode = mode; }

Q_SIGNALS:
    void statusChanged();
    void enabledChanged();
    void cycleFinished();
    void notice(const QString &text, bool done);

private:
    // State file.
    void loadState();
    void saveState();
    void clearState();

    // Items.
    QList<QPair<QString, SongDocument>> serviceEntriesFor(const QString &serviceId, bool whole);
    const LibraryEntry *songById(const QString &id) const;
    QMap<QString, SongDocument> serviceMirror(const QString &serviceId);
    void writeServiceMirror(const QString &serviceId, const QString &name,
                            const QList<QPair<QString, SongDocument>> &entries);
    QByteArray unpackSongBytes(const QByteArray &bytes);

    // Cycle.
    qint64 now() const;
    bool mayApply() const;
    QString accountNow() const;
    void runCycle();
    void onChanges(const LibraryReply &reply, qint64 asked);
    void processNext();
    void advance();
    void postProcessNext();
    void doPush(int index, qint32 base);
    void doPull(int index);
    void doDeleteRemote(int index);
    void onVersionConflict(int index, const QByteArray &body);
    void markTooLarge(const Work &step, const QString &hash);
    void finishCycle();
    void goOffline();
    void waitForQuietTime();
    void onWaitTick();
    void onLocalChanged();
    // A reply handler of the current step: dropped when the object is gone or the cycle
    // was superseded; no answer or a server error ends the cycle offline.
    LibraryCallback stepReply(std::function<void(const LibraryReply &)> handle);
    // Whether a reply of the given generation may still act.
    bool replyCurrent(quint64 generation) const;

    // Applying.
    void beginApply();
    void endApply();
    void flushLibraryChanged();
    QString applyPulled(const QString &kind, const QByteArray &bytes, const QString &copyLabel,
                        const QString &expectedSyncId);
    QString importService(const QString &packagePath);
    void deleteLocal(const QString &kind, const QString &localId);
    void doConflict(int index);
    QString makeConflictCopy(const QString &kind, const QString &localId, const QString &label);
    void queueCopyPush(const QString &kind, const QString &copyId);
    QString currentName(const QString &kind, const QString &localId) const;

    QPointer<RevozoruvEngine> m_engine;
    QPointer<SongLibraryModel> m_songs;
    QPointer<ThemeModel> m_themes;
    SharedLibraryGateway *m_gateway = nullptr;
    QPointer<VenueStore> m_venueStore;
    QString m_statePath;
    QString m_deviceId;
    QString m_deviceName;

    SharedLibraryState m_state;
    QList<Work> m_work;
    int m_index = 0;

    bool m_started = false;
    bool m_running = false;
    bool m_waiting = false;
    bool m_offline = false;
    bool m_rerunRequested = false;
    bool m_applying = false;
    bool m_batchWasOpen = false; // the engine's library batch was open before an apply
    bool m_reportAtEnd = false;
    int m_broughtIn = 0;
    int m_sent = 0;
    int m_conflictsKept = 0;
    quint64 m_generation = 0;

    qint64 m_since = 0;
    qint64 m_serverRev = 0;
    qint64 m_itemBytesLimit = 0;
    bool m_refetchedAll = false;
    int m_startMode = 0;

    struct ThemeHashes
    {
        QString sourceHash;
        QString packageHash;
        QStringList files; // the local files the theme names
        QByteArray fileStats; // their paths, sizes and times when last looked at
        quint64 epoch = 0; // m_themeEpoch then
    };
    quint64 m_themeEpoch = 0; // counts the engine's theme changes
    QHash<QString, ThemeHashes> m_themeHashes;
    QHash<QString, QMap<QString, SongDocument>> m_serviceMirrors;
    // Song id -> {digest of its document's fields, content hash}.
    QHash<QString, QPair<QByteArray, QString>> m_songHashes;
    // Song id -> index in the engine's library, only while a survey runs.
    QHash<QString, qsizetype> m_songIndex;

    Clock *m_clock = &Clock::system();
    std::unique_ptr<ClockTimer> m_cycleTimer;
    std::unique_ptr<ClockTimer> m_debounceTimer;
    std::unique_ptr<ClockTimer> m_waitPoll;
    std::unique_ptr<ClockTimer> m_notifyTimer;
};

} // namespace qiv
