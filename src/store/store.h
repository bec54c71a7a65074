#pragma once

#include "store/backuppolicy.h"
#include "store/storesafety.h"

#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/media.h"
#include "model/servicetemplate.h"
#include "model/theme.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace qiv {

// "qiv.db" in the per-user application data folder (created when missing).
QString databasePath();

// Integrity probe of a database file through a read-only connection: true when
// "PRAGMA quick_check" answers "ok"; otherwise error (when given) says why.
bool quickCheck(const QString &path, QString *error = nullptr);

// The library database: songs as rows, every other collection as one JSON value per key.
// Every change is written at once, in the order of the calls: a save that returns without a
// failure survives a kill of the process (the write-ahead journal holds it), and a thread of the
// store's own checkpoints the journal within a second, so that a power cut loses at most that
// second. A lock file beside the database keeps a second process from writing it: a store that
// cannot take the lock only reads. Used on one thread (the GUI thread).
class Store
{
public:
    using Clock = std::function<QDateTime()>;

    // clock gives the current time for backups and quarantine (UTC now when empty).
    Store(const QString &databasePath, const BackupPolicy &policy, Clock clock = {});
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    bool open();
    void close();
    bool isOpen() const { return m_open; }
    // Set by a restore; holds for the rest of the run.
    bool isReadOnly() const { return m_readOnly; }
    // Whether this process holds the library's lock file.
    bool holdsLock() const;
    QString connectionName() const { return m_connectionName; }
    QString filePath() const { return m_databasePath; }
    const BackupPolicy &policy() const { return m_policy; }

    QString getJson(const QString &key);
    void putJson(const QString &key, const QString &text);
    // putJson of UTF-8 text.
    void putJsonUtf8(const QString &key, const QByteArray &text);
    // Parses saved JSON; an unreadable text is saved aside and reported.
    bool parseJson(const QString &label, const QString &text, QJsonDocument &document);

    void saveSong(const LibraryEntry &entry);
    void deleteSong(const QString &id);
    QList<LibraryEntry> loadLibraryEntries();

    void saveRunningOrder(const QList<Cue> &cues);
    // Makes the JSON text of these cues now without writing, so that a later saveRunningOrder
    // that holds them unchanged only writes: a long batch of appends saved at its end then
    // spends its time in small steps along the way.
    void prepareCues(const QList<Cue> &cues);
    // Room for count more cues' texts among those kept.
    void reserveCueTexts(qsizetype count);
    void saveServiceTemplates(const QList<ServiceTemplate> &templates);
    void saveMediaLibrary(const QList<MediaAsset> &assets);
    void saveMediaPlaylists(const QList<MediaPlaylist> &playlists);
    void saveThemes(const QList<Theme> &themes);
    void saveActiveThemeId(const QString &id);
    QList<Cue> loadRunningOrder();
    QList<ServiceTemplate> loadServiceTemplates();
    QList<MediaAsset> loadMediaLibrary();
    QList<MediaPlaylist> loadMediaPlaylists();
    QList<Theme> loadThemes();
    QString loadActiveThemeId();

    QString backupNow();
    QString restoreLatestBackup();

private:
    class Checkpointer;
    void saveSongRow(const QString &id, qint32 rev, const QString &json);
    void registerHealthHooks();
    bool exec(QSqlQuery &query);
    // Empty when writes may go through; otherwise why not.
    QString writeBlocker() const;
    bool writeGuard();
    bool takeLock();
    bool openShared(bool hasFile);
    bool failOpen(const QSqlError &error, const QString &damagedFormat);
    QSqlDatabase connection() const;
    // A statement of the store's connection, prepared once while it is open.
    QSqlQuery &statement(std::unique_ptr<QSqlQuery> &slot, const QString &sql);
    QDateTime now() const;

    bool m_open = false;
    bool m_readOnly = false;
    QString m_connectionName;
    QString m_databasePath;
    BackupPolicy m_policy;
    Clock m_clock;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<Checkpointer> m_checkpointer;
    std::unique_ptr<QSqlQuery> m_putValue;
    std::unique_ptr<QSqlQuery> m_putSong;
    // The text each key holds in the file, as this connection last wrote it.
    QHash<QString, QByteArray> m_storedValues;
    // The cues of the running order as last saved, and any prepared since, with their JSON
    // text, in the order they were saved or prepared, and where each id is among them.
    struct CueText
    {
        Cue cue;
        QByteArray text;
    };
    QList<CueText> m_cueTexts;
    QHash<QString, qsizetype> m_cueTextAt;
    // Records text as the text of cue, in place of the entry of its id if there is one.
    void keepCueText(const Cue &cue, const QByteArray &text);
};

} // namespace qiv
