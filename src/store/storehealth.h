#pragma once

#include "store/storesafety.h"

#include <QMutex>
#include <QString>

#include <functional>

namespace qiv {

class Store;

// The process-wide record of the library store's health: the Store reports its events here,
// one listener (the library safety banner) hears them, and the store's hooks let that
// listener act on the store without holding it. Events may be reported from any thread;
// the listener runs on the reporting thread, outside the internal lock.
class StoreHealth
{
public:
    enum class Kind : int {
        Quarantined = 0, // text: the reason
        WriteFailed = 1, // text: the SQL error
        WriteRecovered = 2, // text: empty
        Restored = 3, // text: the backup put in place
        SavingPaused = 4, // text: why changes are not being saved
        SavingResumed = 5, // text: empty
        Unsaved = 6, // text: how many changes are kept in memory, not written yet
        JournalKeptAside = 7, // text: what the journal held and where its copy is
    };

    using Listener = std::function<void(Kind kind, const QString &text)>;

    // Actions on the store, installed by the store that owns them.
    struct Hooks
    {
        std::function<StoreSafety::Quarantine()> currentQuarantine;
        std::function<QString()> backupNow;
        std::function<QString()> restoreLatestBackup;
        std::function<void()> dismissQuarantine;
        std::function<QString()> backupsFolder;
    };

    static StoreHealth &instance();

    void report(Kind kind, const QString &text);

    void setListener(Listener listener);
    // The standing write failure; empty when none.
    QString lastError() const;
    // Forgets the standing write failure (its notice was closed), so a repeat is reported.
    void clearLastError();
    // Why changes are not being saved at the moment; empty while they are.
    QString savingPaused() const;
    // Changes kept in memory because they could not be written.
    int unsavedCount() const;
    // The copy of a journal SQLite could not use, kept this run, and what the operator is told
    // of it; empty when none.
    QString keptJournalPath() const;
    QString keptJournalText() const;
    void setKeptJournal(const QString &path, const QString &text);

    void installHooks(const Store *owner, Hooks hooks);
    // Resets the hooks when owner is the store that installed them.
    void resetHooks(const Store *owner);
    const Store *owner() const;
    bool hasHooks() const;

    // The hooks; each returns an empty value when it is not installed. They are called
    // outside the lock, so a hook may install new hooks while it runs.
    StoreSafety::Quarantine currentQuarantine() const;
    QString backupNow() const;
    QString restoreLatestBackup() const;
    void dismissQuarantine() const;
    QString backupsFolder() const;

private:
    StoreHealth() = default;
    StoreHealth(const StoreHealth &) = delete;
    StoreHealth &operator=(const StoreHealth &) = delete;

    Hooks hooks() const;

    mutable QMutex m_mutex;
    Listener m_listener;
    QString m_lastError;
    QString m_savingPaused;
    int m_unsavedCount = 0;
    QString m_keptJournalPath;
    QString m_keptJournalText;
    Hooks m_hooks;
    const Store *m_owner = nullptr;
};

} // namespace qiv
