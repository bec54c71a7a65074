#pragma once

#include "store/backuppolicy.h"
#include "store/storesafety.h"

#include "model/clock.h"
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
// second. A change that cannot be written (a full or read-only disk, the library locked by
// another copy) is kept in memory as unsaved and written again, with the later ones, when the
// file allows: on a timer that backs off, and with every later save. A lock file beside the
// database keeps a second process from writing it: a store that cannot take the lock only
// reads, and takes the library over once that process is gone. Used on one thread (the GUI
// thread).
class Store
{
public:
    // clock gives the current time for backups and quarantine and runs the retries.
    Store(const QString &databasePath, const BackupPolicy &policy, Clock &clock = Clock::system());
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
    // Whether a live process holds it (not merely a lock file that could not be made).
    bool lockedByAnotherCopy() const;
    QString connectionName() const { return m_connectionName; }
    QString filePath() const { return m_databasePath; }
    const BackupPolicy &policy() const { return m_policy; }

    QString getJson(const QString &key);
    // The saved JSON of `key`, read once and parsed once; empty when there is none or it is
    // unreadable (saved aside and reported as parseJson does).
    QJsonDocument getJsonDocument(const QString &key);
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

    // Changes not in the file yet: how many, whether a song or a value is among them, and
    // what they are for the operator (song titles and value keys, in the order they were made).
    qsizetype unsavedCount() const { return m_unsavedOrder.size(); }
    bool isSongUnsaved(const QString &id) const;
    bool isValueUnsaved(const QString &key) const;
    QStringList unsavedNames() const;
    // Writes the unsaved changes now, in one transaction; true when none is left.
    bool writeUnsaved();
    // Called after unsaved changes reached the file, with the ids of the songs among them
    // (saved or deleted).
    void setWrittenListener(std::function<void(const QStringList &songIds)> listener);

private:
    QString readJsonText(const QString &key);
    // One change kept until it is written: a value, a song row, or a song's deletion.
    struct Unsaved
    {
        enum class Kind { Value, Song, SongDeleted };
        Kind kind = Kind::Value;
        QString name; // the key or the song id
        qint32 rev = 0;
        QByteArray text;
        QString title;
    };
    static QString unsavedSlot(Unsaved::Kind kind, const QString &name);
    void save(Unsaved change);
    bool writeChange(const Unsaved &change, QSqlError *error);
    // All that waits in one transaction; false, with nothing written, when it fails.
    bool writeTogether(QSqlError *error);
    // What waits, one change at a time in their order, until one fails; how many went in.
    qsizetype writeInOrder(QSqlError *error);
    // The first count changes that waited are in the file.
    void forgetWritten(qsizetype count);
    void keepUnsaved(Unsaved change);
    void writeFailed(const QSqlError &error);
    void wroteToFile();
    void scheduleRetry();
    void retry();
    void reportUnsaved() const;
    class Checkpointer;
    class SharedMemoryWatch;
    // Before each use of a connection that maps the shared-memory file: false once the file
    // no longer holds (made read-only or cut short while open, where a use would fault), after
    // the library was opened anew without it, its journal's index in this connection's memory.
    bool sharedMemoryHolds();
    void cutUnfinishedWrite();
    void saveSongRow(const QString &id, qint32 rev, const QByteArray &json, const QString &title);
    void registerHealthHooks();
    // Empty when writes may go through; otherwise why not.
    QString writeBlocker() const;
    bool writeGuard();
    bool takeLock();
    bool openShared(bool hasFile);
    // Keeps a copy of a journal that SQLite would not use beside the library, before SQLite
    // opens it (and may empty it).
    void keepDamagedJournal();
    // Whether the database and its side files, where they exist, can be written; a side file
    // that cannot is not to be mapped as shared memory.
    bool filesWritable() const;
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
    Clock *m_clock;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<Checkpointer> m_checkpointer;
    std::unique_ptr<QSqlQuery> m_putValue;
    std::unique_ptr<QSqlQuery> m_putSong;
    std::unique_ptr<QSqlQuery> m_deleteSong;
    // No shared-memory file: SQLite keeps the journal's index in this connection's memory.
    bool m_exclusive = false;
    std::shared_ptr<SharedMemoryWatch> m_sharedMemory;
    // A write failed since the library was opened: its frames may follow the last commit.
    bool m_writeFailed = false;
    // Another process holds the library: this one reads it and waits for the lock.
    bool m_lockedOut = false;
    // The last write failed on a file this connection cannot write.
    bool m_reopenToWrite = false;
    QHash<QString, Unsaved> m_unsaved;
    QStringList m_unsavedOrder;
    std::unique_ptr<ClockTimer> m_retryTimer;
    int m_retryDelayMs = 0;
    std::function<void(const QStringList &)> m_writtenListener;
    // The text each key holds in the file, as this connection last wrote it.
    QHash<QString, QByteArray> m_storedValues;
    // The running order's text as last saved: the texts of its cues below are views into it.
    QByteArray m_keptOrderText;
    // The cues of the running order as last saved, and any prepared since, with their JSON
    // text (none where it has been dropped), in the order they were saved or prepared, and
    // where each id is among them.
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
