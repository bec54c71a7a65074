#include "store/storehealth.h"

#include <QMutexLocker>

namespace qiv {

StoreHealth &StoreHealth::instance()
{
    static StoreHealth health;
    return health;
}

void StoreHealth::report(Kind kind, const QString &text)
{
    Listener listener;
    {
        QMutexLocker lock(&m_mutex);
        switch (kind) {
        case Kind::WriteFailed:
            if (text == m_lastError)
                return;
            m_lastError = text;
            break;
        case Kind::WriteRecovered:
            if (m_lastError.isEmpty())
                return;
            m_lastError.clear();
            break;
        case Kind::SavingPaused:
            if (text == m_savingPaused)
                return;
            m_savingPaused = text;
            break;
        case Kind::SavingResumed:
            if (m_savingPaused.isEmpty())
                return;
            m_savingPaused.clear();
            break;
        case Kind::Unsaved:
            if (text.toInt() == m_unsavedCount)
                return;
            m_unsavedCount = text.toInt();
            break;
        case Kind::Quarantined:
        case Kind::Restored:
        case Kind::JournalKeptAside:
            break;
        }
        listener = m_listener;
    }
    if (listener)
        listener(kind, text);
}

void StoreHealth::setListener(Listener listener)
{
    QMutexLocker lock(&m_mutex);
    m_listener = std::move(listener);
}

QString StoreHealth::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

void StoreHealth::clearLastError()
{
    QMutexLocker lock(&m_mutex);
    m_lastError.clear();
}

QString StoreHealth::savingPaused() const
{
    QMutexLocker lock(&m_mutex);
    return m_savingPaused;
}

int StoreHealth::unsavedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_unsavedCount;
}

QString StoreHealth::keptJournalPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_keptJournalPath;
}

QString StoreHealth::keptJournalText() const
{
    QMutexLocker lock(&m_mutex);
    return m_keptJournalText;
}

void StoreHealth::setKeptJournal(const QString &path, const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_keptJournalPath = path;
    m_keptJournalText = text;
}

void StoreHealth::installHooks(const Store *owner, Hooks hooks)
{
    QMutexLocker lock(&m_mutex);
    m_owner = owner;
    m_hooks = std::move(hooks);
}

void StoreHealth::resetHooks(const Store *owner)
{
    Hooks old;
    {
        QMutexLocker lock(&m_mutex);
        if (m_owner != owner)
            return;
        m_owner = nullptr;
        std::swap(old, m_hooks);
    }
    // The old hooks die here, outside the lock.
}

const Store *StoreHealth::owner() const
{
    QMutexLocker lock(&m_mutex);
    return m_owner;
}

bool StoreHealth::hasHooks() const
{
    QMutexLocker lock(&m_mutex);
    return m_owner != nullptr;
}

StoreHealth::Hooks StoreHealth::hooks() const
{
    QMutexLocker lock(&m_mutex);
    return m_hooks;
}

StoreSafety::Quarantine StoreHealth::currentQuarantine() const
{
    const auto hook = hooks().currentQuarantine;
    return hook ? hook() : StoreSafety::Quarantine{};
}

QString StoreHealth::backupNow() const
{
    const auto hook = hooks().backupNow;
    return hook ? hook() : QString();
}

QString StoreHealth::restoreLatestBackup() const
{
    const auto hook = hooks().restoreLatestBackup;
    return hook ? hook() : QString();
}

void StoreHealth::dismissQuarantine() const
{
    const auto hook = hooks().dismissQuarantine;
    if (hook)
        hook();
}

QString StoreHealth::backupsFolder() const
{
    const auto hook = hooks().backupsFolder;
    return hook ? hook() : QString();
}

} // namespace qiv
