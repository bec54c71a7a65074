// Change planning: one action per item from its local and its remote state.

#include "cloud/sync/sharedlibrarysync.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace qiv {

// Looks the action up by the numeric values of both states, so the enumerators must keep the order
// of the rows and columns. Local Changed with remote Unchanged reads row 1, column 0: Push. Local
// Deleted with remote Changed reads row 3, column 1: Pull, so a remote edit outweighs a local
// deletion.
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
    return table[int(local)][int(remote)];
}

// Rank used to sort the plan: themes, then songs, then services, then every other kind.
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

// Surveys the local items, compares them and the remote list with the stored state, and replaces
// m_work with the sorted steps. full says that remote lists everything, so a missing entry means
// absent; otherwise it means no change since the last sync.
void SharedLibrarySync::planWork(const QMap<QString, RemoteItem> &remote, bool full)
{
    const qint64 nowSeconds = now();
    QHash<QString, LocalItem> surveyed;
    for (LocalItem &item : listLocalItems()) {
        const QString key = itemKey(item.kind, item.syncId);
        // Creates an empty state for an item seen for the first time.
        SharedItemState &state = m_state.items[key];
        if (state.seenHash != item.hash) {
            // In the very first survey, items without a seen hash get time 0, as their real age is
            // unknown and they should not look freshly edited. Later, a new item or a changed hash
            // gets the current time.
            state.modifiedAt = !m_state.baseline && state.seenHash.isEmpty() ? 0 : nowSeconds;
            state.seenHash = item.hash;
        }
        state.name = item.name;
        surveyed.insert(key, std::move(item));
    }
    m_state.baseline = true;

    // The union of all sides is needed: a key found only in the stored state is how a local
    // deletion shows.
    QSet<QString> keys;
    for (auto it = remote.keyBegin(); it != remote.keyEnd(); ++it)
        keys.insert(*it);
    for (auto it = surveyed.keyBegin(); it != surveyed.keyEnd(); ++it)
        keys.insert(*it);
    for (auto it = m_state.items.keyBegin(); it != m_state.items.keyEnd(); ++it)
        keys.insert(*it);

    QList<Work> work;
    QStringList forget;
    for (const QString &key : keys) {
        // Splits at the first colon: "song:a:b" gives kind "song" and sync id "a:b".
        const qsizetype colon = key.indexOf(QLatin1Char(':'));
        static const SharedItemState none;
        const auto storedAt = m_state.items.constFind(key);
        const SharedItemState &stored = storedAt != m_state.items.cend() ? *storedAt : none;
        // A version above 0 means the item was synced before, which gives both sides a common base
        // to compare with.
        const bool hasBase = stored.lastSyncedVersion > 0;
        const auto local = surveyed.constFind(key);
        const bool hasLocal = local != surveyed.cend();
        const auto remoteEntry = remote.constFind(key);
        const bool hasRemote = remoteEntry != remote.cend();
        if (!hasBase && !hasLocal && !hasRemote) {
            forget.append(key);
            continue;
        }
        Work step;
        step.key = key;
        step.kind = key.left(colon);
        step.syncId = key.mid(colon + 1);
        if (hasLocal) {
            step.localId = local->localId;
            step.name = local->name;
        } else {
            step.name = stored.name;
        }
        if (hasLocal) {
            if (!hasBase)
                step.localState = LocalState::New;
            else
                step.localState = stored.lastSyncedHash == local->hash ? LocalState::Unchanged
                                                                      : LocalState::Changed;
        } else {
            // With no base and no local copy the item counts as Unchanged, so a live remote one
            // reads row 0, column New: Pull.
            step.localState = hasBase ? LocalState::Deleted : LocalState::Unchanged;
        }
        if (hasRemote) {
            step.remote = *remoteEntry;
            if (remoteEntry->deleted)
                step.remoteState = RemoteState::Deleted;
            else if (hasBase)
                step.remoteState = remoteEntry->version != stored.lastSyncedVersion
                                           ? RemoteState::Changed
                                           : RemoteState::Unchanged;
            else
                step.remoteState = RemoteState::New;
        } else if (full) {
            step.remoteState = RemoteState::Absent;
        } else if (hasBase) {
            // A partial list omits unchanged items, so the remote side is filled in from the last
            // synced version.
            step.remoteState = RemoteState::Unchanged;
            step.remote.exists = true;
            step.remote.version = stored.lastSyncedVersion;
        } else {
            step.remoteState = RemoteState::Absent;
        }
        // In this mode, local items without a base yield to the remote: Pull replaces the table's
        // Conflict, and DeleteLocal its Push. A venue the remote does not hold live still follows
        // the table.
        if (m_startMode == 2 && step.localState == LocalState::New) {
            if (step.remoteState == RemoteState::New)
                step.forcedAction = Action::Pull;
            else if (step.kind != QLatin1String("venue"))
                step.forcedAction = Action::DeleteLocal;
        }
        const Action action = step.forcedAction ? *step.forcedAction
                                                : decideAction(step.localState, step.remoteState);
        if (action == Action::None)
            continue;
        // Nothing exists here to delete, for example when the remote reports the deletion of an
        // item this device never had. Only leftover state is dropped.
        if (action == Action::DeleteLocal && !hasLocal) {
            if (hasBase)
                m_state.items.remove(key);
            else
                forget.append(key);
            continue;
        }
        work.append(std::move(step));
    }
    for (const QString &key : forget) {
        const auto it = m_state.items.find(key);
        if (it != m_state.items.end() && it->lastSyncedVersion == 0)
            m_state.items.erase(it);
    }
    // QSet iterates in no fixed order; comparing by kind and then by unique key makes the plan the
    // same for the same input.
    std::stable_sort(work.begin(), work.end(), [](const Work &a, const Work &b) {
        const int ka = kindOrder(a.kind), kb = kindOrder(b.kind);
        if (ka != kb)
            return ka < kb;
        return a.key < b.key;
    });
    m_work = std::move(work);
    m_index = 0;
}

} // namespace qiv
