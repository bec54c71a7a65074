#pragma once
// Watches the Inbox of the documents folder and imports whatever settles in it: each
// file or bundle folder once it stops changing, and an unchanged one never twice.

#include "model/clock.h"
#include "store/sourcemappingstore.h"

#include <QDateTime>
#include <QFileSystemWatcher>

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

class RevozoruvEngine;

class WorkspaceWatcher : public QObject
{
    Q_OBJECT

public:
    explicit WorkspaceWatcher(QObject *parent = nullptr);
    explicit WorkspaceWatcher(Clock &clock, QObject *parent = nullptr);
    ~WorkspaceWatcher() override;

    // An empty folder is the documents folder's Inbox; null mappings are the
    // process-wide store. Without force, the setting "inbox/enabled" must be on.
    void start(RevozoruvEngine *engine, const QString &folder, SourceMappingStore *mappings,
               bool force);
    void stop();
    bool isStarted() const { return m_engine != nullptr; }
    QString inboxPath() const { return m_inboxPath; }

    // The unit a changed path belongs to: a file, or a bundle folder; empty to ignore it.
    QString importUnitFor(const QString &path) const;
    // The "Inbox" media playlist, created when missing.
    QString inboxMediaFolderId();
    // Tests and benchmarks shorten the settle delay and the poll interval.
    void setTimings(int settleMs, int pollMs);

Q_SIGNALS:
    void taken(const QString &message);
    void idle();

private Q_SLOTS:
    void onFileChanged(const QString &path);
    void onDirectoryChanged(const QString &folder);
    void onSettled();
    void onPoll();

private:
    struct FileState
    {
        qint64 size = 0;
        QDateTime modified;
        int changes = 0;
    };

    void rewatch();
    void watchBelow(const QString &folder, QStringList &files, QStringList &folders);
    void addToWatcher(const QStringList &files, const QStringList &folders);
    void forget(const QString &path);
    void noteChanged(const QStringList &paths);
    void process(const QString &path);
    void log(const QString &message);
    static bool stateOf(const QString &path, FileState *state);

    RevozoruvEngine *m_engine = nullptr;
    SourceMappingStore *m_mappings = nullptr;
    QString m_inboxPath;
    QString m_mediaFolderId;
    QFileSystemWatcher m_fileWatcher;
    // What the file watcher watches, so that a change re-adds only what is new.
    QSet<QString> m_watchedFiles;
    QSet<QString> m_watchedFolders;
    QHash<QString, QSet<QString>> m_children; // watched entries by their folder
    QSet<QString> m_dirty;
    QHash<QString, FileState> m_pending;
    QList<SourceMapping> m_passMappings; // recorded at the end of the poll pass
    Clock &m_clock;
    ClockTimer m_settleTimer;
    ClockTimer m_pollTimer;
    bool m_processing = false;
};

} // namespace qiv
