// Change planning: one action per item from its local and its remote state.

#include "sharedlibrary/sharedlibrarysync.h"

#include <QHash>

#include <algorithm>

namespace qiv {

// Works out what a sync run has to do and leaves it as an ordered list in m_work. planWork surveys
// the local items, notes changed hashes in the stored state, then compares each key's last synced
// version and hash with the local and remote side. The two resulting states pick an action from
// the table here, unless the start mode forces one. Local edits outlive a remote deletion: Changed
// against Deleted gives Push.
SharedLibrarySync::Action SharedLibrarySync::decideAction(LocalState local, RemoteState remote)
{
    using A = Action;
    // Rows: local Unchanged, Changed, New, Deleted; columns: remote Unchanged, Changed,
    // Deleted, Absent, New.
    static constexpr A table[4][5] = {
            {A::None, A::Pull, A::DeleteLocal, A::DeleteLocal, A::Pull},
            {A::Push, A::Conflict, A::Push, A::Push, A::Conflict},
            {A::Conflict, A::Conflict, A::Push, A::Push, A::Conflict},
            {A::DeleteRemote, A::Pull, A::Forget, A::Forget, A::Pull},
    };
    // The enum values serve as indexes, so their order must match the rows and columns.
    return table[int(local)][int(remote)];
}

// Ranks themes before songs and songs before services, so an item is handled after those it refers
// to by id. Other kinds, venues among them, come last.
int SharedLibrarySync::kindOrder(const QString &kind)
{
    if (kind == QLatin1String("theme"))
        return 0;
    if (kind == QLatin1String("song"))
        return 1;
    if (kind == QLatin1String("service"))
        return 2;
    return 3;
}

// Rebuilds the work list. With full set, an item missing from remote is gone; otherwise it merely
// has no news.
void SharedLibrarySync::planWork(const QMap<QString, RemoteItem> &remote, bool full)
{
    const qint64 nowSeconds = now();
    QHash<QString, LocalItem> surveyed;
    for (LocalItem &item : listLocalItems()) {
        const QString key = itemKey(item.kind, item.syncId);
        SharedItemState &state = m_state.items[key];
        if (state.seenHash != item.hash) {
            // In the very first survey the real time of change is unknown, so unseen items get 0;
            // later changes get the current time.
            state.modifiedAt = !m_state.baseline && state.seenHash.isEmpty() ? 0 : nowSeconds;
            state.seenHash = item.hash;
        }
        state.name = item.name;
        surveyed.insert(key, std::move(item));
    }
    // Set after the loop, which still needs the old value for its later items.
    m_state.baseline = true;

    QList<Work> work;
    QStringList forget;
    // Removals are collected and done afterwards, because plan runs while m_state.items is being
    // iterated.
    QStringList drop;
    const auto plan = [&](const QString &key, const SharedItemState *storedState) {
        static const SharedItemState none;
        const SharedItemState &stored = storedState ? *storedState : none;
        const qsizetype colon = key.indexOf(QLatin1Char(':'));
        const bool hasBase = stored.lastSyncedVersion > 0;
        const auto local = surveyed.constFind(key);
        const bool hasLocal = local != surveyed.cend();
        const auto remoteEntry = remote.constFind(key);
        const bool hasRemote = remoteEntry != remote.cend();
        if (!hasBase && !hasLocal && !hasRemote) {
            forget.append(key);
            return;
        }
        LocalState localState;
        if (hasLocal) {
            if (!hasBase)
                localState = LocalState::New;
            else
                localState = stored.lastSyncedHash == local->hash ? LocalState::Unchanged
                                                                  : LocalState::Changed;
        } else {
            // Without a base the item is known from the remote side alone. Unchanged then leads to
            // Pull for a live item and DeleteLocal for a deleted one.
            localState = hasBase ? LocalState::Deleted : LocalState::Unchanged;
        }
        RemoteState remoteState;
        if (hasRemote) {
            if (remoteEntry->deleted)
                remoteState = RemoteState::Deleted;
            else if (hasBase)
                remoteState = remoteEntry->version != stored.lastSyncedVersion
                                      ? RemoteState::Changed
                                      : RemoteState::Unchanged;
            else
                remoteState = RemoteState::New;
        } else {
            // In a partial listing a synced item not mentioned is unchanged; a new local one is
            // Absent, which leads to Push.
            remoteState = !full && hasBase ? RemoteState::Unchanged : RemoteState::Absent;
        }
        std::optional<Action> forced;
        // In this mode new local items give way to the shared library. Venues it lacks still go
        // through the table.
        if (m_startMode == 2 && localState == LocalState::New) {
            if (remoteState == RemoteState::New)
                forced = Action::Pull;
            else if (!key.startsWith(QLatin1String("venue:")))
                forced = Action::DeleteLocal;
        }
        const Action action = forced ? *forced : decideAction(localState, remoteState);
        if (action == Action::None)
            return;
        // Nothing local is left to delete, so just the stored record goes.
        if (action == Action::DeleteLocal && !hasLocal) {
            if (hasBase)
                drop.append(key);
            else
                forget.append(key);
            return;
        }
        Work step;
        step.key = key;
        step.kind = key.left(colon);
        step.syncId = key.mid(colon + 1);
        step.localId = hasLocal ? local->localId : QString();
        step.name = hasLocal ? local->name : stored.name;
        step.localState = localState;
        step.remoteState = remoteState;
        step.forcedAction = forced;
        if (hasRemote) {
            step.remote = *remoteEntry;
        } else if (!full && hasBase) {
            // Stands in for the unmentioned remote item: last synced at version 7, it is taken to
            // be at 7 still.
            step.remote.exists = true;
            step.remote.version = stored.lastSyncedVersion;
        }
        work.append(std::move(step));
    };
    // Every surveyed item has a stored state by now: the stored states and the remote
    // items that have none make up every key.
    for (auto it = m_state.items.cbegin(); it != m_state.items.cend(); ++it)
        plan(it.key(), &*it);
    for (auto it = remote.keyBegin(); it != remote.keyEnd(); ++it) {
        if (!m_state.items.contains(*it))
            plan(*it, nullptr);
    }
    for (const QString &key : drop)
        m_state.items.remove(key);
    for (const QString &key : forget) {
        const auto it = m_state.items.find(key);
        // A record that was synced before is kept here.
        if (it != m_state.items.end() && it->lastSyncedVersion == 0)
            m_state.items.erase(it);
    }
    // The key breaks ties, so equal input gives the same order.
    std::stable_sort(work.begin(), work.end(), [](const Work &a, const Work &b) {
        const int ka = kindOrder(a.kind), kb = kindOrder(b.kind);
        if (ka != kb)
            return ka < kb;
        return a.key < b.key;
    });
    m_work = std::move(work);
    // The index belongs to the old list and must restart with the new one.
    m_index = 0;
}

} // namespace qiv
