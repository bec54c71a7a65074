// The cycle: change list, steps, replies, end of a cycle.

#include "sharedlibrary/sharedlibrarysync.h"

#include "engine/revozoruvengine.h"
#include "model/jsonvalue.h"
#include "setup/venues/venuestore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace qiv {

namespace {

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

// Status 0 stands for no HTTP answer at all, and 5xx for a server that cannot serve now. Both end
// the cycle, while a 4xx such as 404 concerns only the one request.
bool isOfflineStatus(int status)
{
    return status == 0 || status >= 500;
}

// Decodes names such as "Sound%20Desk" to "Sound Desk"; text without a percent sign is returned
// untouched.
QString percentDecoded(const QString &text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QJsonObject objectOf(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

} // namespace

// Whole seconds since the epoch, the unit in which doConflict compares local edit times with the
// server's updatedAt.
qint64 SharedLibrarySync::now() const
{
    return m_clock->wallNow().toSecsSinceEpoch();
}

// With no mayApplyNow function set, changes may be applied at any time.
bool SharedLibrarySync::mayApply() const
{
    return !mayApplyNow || mayApplyNow();
}

// Tells whether a late reply or timer still belongs to the running cycle. If cycle 4 was paused
// and cycle 5 now runs, a reply asked for in cycle 4 fails the comparison and is dropped.
bool SharedLibrarySync::replyCurrent(quint64 generation) const
{
    return generation == m_generation && m_running;
}

// Works once; later calls do nothing. Until it has run, onLocalChanged ignores edits too, because
// it checks m_started.
void SharedLibrarySync::start()
{
    if (m_started)
        return;
    m_started = true;
    checkAccount();
    m_cycleTimer->start();
    runCycle();
}

// Runs a cycle that reports its outcome to the user. The counters are reset only if no report is
// already due, so asking twice during one cycle does not lose what was counted so far.
void SharedLibrarySync::syncNow()
{
    if (!m_reportAtEnd) {
        m_reportAtEnd = true;
        m_broughtIn = 0;
        m_sent = 0;
    }
    m_debounceTimer->stop();
    runCycle();
}

// Asks for the full list just to look at the server; neither the saved state nor a running cycle
// is touched. Without a gateway the callback runs at once with a default result, and if this
// object is destroyed before the answer comes, it does not run at all.
void SharedLibrarySync::probe(std::function<void(Probe)> callback)
{
    if (!m_gateway) {
        callback(Probe{});
        return;
    }
    QPointer<SharedLibrarySync> self(this);
    m_gateway->libraryChanges(0, [self, callback](const LibraryReply &reply) {
        if (!self)
            return;
        Probe result;
        result.reachable = isSuccess(reply.httpStatus);
        result.refused = reply.httpStatus == 403;
        if (result.reachable) {
            const QJsonArray items = QJsonDocument::fromJson(reply.body)
                                             .object()
                                             .value(QStringLiteral("items"))
                                             .toArray();
            for (const QJsonValue &item : items) {
                // Deleted items stay in the list with a flag, so they are left out of the count.
                // An entry without the flag counts as live.
                if (!item.toObject().value(QStringLiteral("deleted")).toBool(false))
                    ++result.liveItems;
            }
        }
        callback(result);
    });
}

// Starts a cycle: it resets the per-cycle fields and asks for the change list, and onChanges
// carries on from there. Only one cycle runs at a time; a request during a running one is
// remembered, and finishCycle starts it.
void SharedLibrarySync::runCycle()
{
    if (m_running) {
        m_rerunRequested = true;
        return;
    }
    if (!m_state.enabled || !m_engine || !m_gateway)
        return;
    m_debounceTimer->stop();
    // Checked before the first request, so no list is fetched that could not be applied. The check
    // is repeated after each wait for the network.
    if (!mayApply()) {
        waitForQuietTime();
        return;
    }
    m_waiting = false;
    m_rerunRequested = false;
    m_running = true;
    Q_EMIT statusChanged();
    // From here on, replies and timers of earlier cycles no longer match and are ignored.
    ++m_generation;
    m_since = 0;
    m_serverRev = 0;
    m_itemBytesLimit = 0;
    m_refetchedAll = false;
    m_work.clear();
    m_index = 0;
    // A start mode other than 0 asks for everything; otherwise only changes after the last
    // finished cycle are wanted, so a lastRev of 42 asks from 42. The start mode is reset only in
    // finishCycle, so a cycle that is cut short asks for the full list again next time.
    m_since = m_startMode != 0 ? 0 : m_state.lastRev;
    const quint64 generation = m_generation;
    const qint64 asked = m_since;
    QPointer<SharedLibrarySync> self(this);
    m_gateway->libraryChanges(asked, [self, generation, asked](const LibraryReply &reply) {
        if (self && self->replyCurrent(generation))
            self->onChanges(reply, asked);
    });
}

// Reads the fields that change-list entries and 409 answers share. Nothing is returned if the
// version or the time cannot be read. "exists" is left for the caller to set, as the two sources
// decide it differently.
std::optional<SharedLibrarySync::RemoteItem> SharedLibrarySync::readRemoteItem(
        const QJsonObject &element)
{
    const std::optional<qint32> version
            = json::checkedInteger<qint32>(element.value(QStringLiteral("version")), 0);
    const std::optional<qint64> updatedAt
            = json::checkedInteger<qint64>(element.value(QStringLiteral("updatedAt")), 0);
    if (!version || !updatedAt)
        return std::nullopt;
    RemoteItem item;
    item.version = *version;
    item.deleted = element.value(QStringLiteral("deleted")).toBool(false);
    item.updatedAt = *updatedAt;
    const QJsonObject by = objectOf(element.value(QStringLiteral("updatedBy")));
    item.deviceId = by.value(QStringLiteral("deviceId")).toString();
    item.deviceName = percentDecoded(by.value(QStringLiteral("deviceName")).toString());
    // Lower-cased because hashes are compared as plain strings, where "AB" and "ab" would differ.
    item.hash = element.value(QStringLiteral("hash")).toString().toLower();
    return item;
}

// Turns the answer into a map from item key to remote item. Entries of an unknown kind or with an
// odd id are skipped one by one, but an unreadable number refuses the whole list: leaving out just
// that entry would make the item look absent on the server.
std::optional<SharedLibrarySync::ChangeList> SharedLibrarySync::readChangeList(
        const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.object();
    if (!document.isObject() || !object.value(QStringLiteral("items")).isArray())
        return std::nullopt;
    ChangeList list;
    const std::optional<qint64> rev
            = json::checkedInteger<qint64>(object.value(QStringLiteral("rev")), 0);
    const std::optional<qint64> itemBytes = json::checkedInteger<qint64>(
            objectOf(object.value(QStringLiteral("limits"))).value(QStringLiteral("itemBytes")), 0);
    if (!rev || !itemBytes)
        return std::nullopt;
    list.rev = *rev;
    list.itemBytes = *itemBytes;

    // Matches exactly 36 characters from 0-9, a-f and the hyphen. The id has been lower-cased by
    // then, so upper-case ids pass as well.
    static const QRegularExpression idPattern(QStringLiteral("^[0-9a-f-]{36}$"));
    static const QStringList kinds{QStringLiteral("song"), QStringLiteral("theme"),
                                   QStringLiteral("service"), QStringLiteral("venue")};
    // The ids of these built-in themes in their synced form, worked out once. Entries for them are
    // ignored, so the server cannot replace or delete a built-in theme.
    static const QStringList builtinSyncIds = [] {
        QStringList ids;
        for (const char *id : {"default-dark", "bold-red", "minimal-white", "lower-third-static",
                               "lower-third-animated"})
            ids.append(syncIdFor(QLatin1String(id)));
        return ids;
    }();
    for (const QJsonValue &value : object.value(QStringLiteral("items")).toArray()) {
        const QJsonObject element = objectOf(value);
        const QString kind = element.value(QStringLiteral("kind")).toString();
        const QString id = element.value(QStringLiteral("id")).toString().toLower();
        if (!kinds.contains(kind) || !idPattern.match(id).hasMatch())
            continue;
        if (kind == QLatin1String("theme") && builtinSyncIds.contains(id))
            continue;
        std::optional<RemoteItem> item = readRemoteItem(element);
        if (!item)
            return std::nullopt;
        item->exists = true;
        list.items.insert(itemKey(kind, id), *item);
    }
    return list;
}

// Takes the change list and turns it into steps. The order of the checks matters: no answer,
// unreadable answer and server reset are dealt with before any work is planned, since planning
// compares the list with the saved records.
void SharedLibrarySync::onChanges(const LibraryReply &reply, qint64 asked)
{
    if (isOfflineStatus(reply.httpStatus)) {
        goOffline();
        return;
    }
    // A list that is not an object with an "items" array, or holds a number that does
    // not fit, is refused like a non-2xx answer: read as empty, a full list would delete
    // this computer's whole library.
    const std::optional<ChangeList> list
            = isSuccess(reply.httpStatus) ? readChangeList(reply.body) : std::nullopt;
    if (!list) {
        // The cycle ends here without moving lastRev, so the next one asks from the same point and
        // misses nothing.
        flushLibraryChanged();
        m_running = false;
        m_reportAtEnd = false;
        saveState();
        Q_EMIT statusChanged();
        Q_EMIT cycleFinished();
        return;
    }
    const qint64 rev = list->rev;
    // Example: asked for changes after 120, the server says it stands at 7. The second request
    // passes 0 as "asked", so this branch cannot be taken again and the refetch happens once per
    // cycle.
    if (asked >= 1 && rev < asked && !m_refetchedAll) {
        // The server went back (a reset): what this computer remembers of it no longer
        // holds. Versions are forgotten, hashes kept, so that items missing there are
        // pushed again rather than deleted here.
        m_refetchedAll = true;
        // Zero also makes planWork below treat the new answer as a full list.
        m_since = 0;
        for (SharedItemState &item : m_state.items)
            item.lastSyncedVersion = 0;
        saveState();
        const quint64 generation = m_generation;
        QPointer<SharedLibrarySync> self(this);
        m_gateway->libraryChanges(0, [self, generation](const LibraryReply &again) {
            if (self && self->replyCurrent(generation))
                self->onChanges(again, 0);
        });
        return;
    }
    // Time has passed since runCycle asked, so the permission may be gone.
    if (!mayApply()) {
        waitForQuietTime();
        return;
    }
    // Kept aside until finishCycle. Storing it as lastRev now would skip the remaining changes if
    // the cycle broke off halfway.
    m_serverRev = rev;
    m_itemBytesLimit = list->itemBytes;
    const QMap<QString, RemoteItem> &remote = list->items;
    // The second argument marks a full list. Only there does a missing item mean that the server
    // lacks it; in a partial list it merely has not changed.
    planWork(remote, m_since == 0);
    processNext();
}

// Goes on through the event loop instead of calling processNext directly, so a long run of steps
// does not deepen the call stack and other events get their turn. The cycle may end before the
// timer fires, hence the generation check.
void SharedLibrarySync::postProcessNext()
{
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (replyCurrent(generation))
            processNext();
    });
}

void SharedLibrarySync::advance()
{
    ++m_index;
    postProcessNext();
}

// Carries out the step at m_index. Push, pull and remote deletion finish in their reply handlers,
// the others here; each one either advances or ends the cycle, otherwise the cycle would stand
// still with m_running set.
void SharedLibrarySync::processNext()
{
    if (!m_running)
        return;
    if (m_index >= m_work.size()) {
        finishCycle();
        return;
    }
    const Work &step = m_work[m_index];
    const Action action = step.forcedAction ? *step.forcedAction
                                            : decideAction(step.localState, step.remoteState);
    // Only the actions that may write to the local library have to wait for permission. Pushes and
    // remote deletions go ahead at any time.
    if ((action == Action::Pull || action == Action::DeleteLocal || action == Action::Conflict)
        && !mayApply()) {
        waitForQuietTime();
        return;
    }
    switch (action) {
    case Action::Push: {
        // The base is the server version this push builds on. An unchanged item at version 5 is
        // pushed with base 5, and a deleted one with the version of its deletion; for an item the
        // server has not got, the base is 0.
        const bool keepBase = step.remoteState == RemoteState::Unchanged
                              || step.remoteState == RemoteState::Deleted;
        doPush(m_index, keepBase ? step.remote.version : 0);
        break;
    }
    case Action::Pull:
        doPull(m_index);
        break;
    case Action::DeleteLocal: {
        // Copied first, because the key and kind are still needed after the deletion and whatever
        // it sets off.
        const Work copy = step;
        beginApply();
        deleteLocal(copy.kind, copy.localId);
        endApply();
        m_state.items.remove(copy.key);
        saveState();
        advance();
        break;
    }
    case Action::DeleteRemote:
        doDeleteRemote(m_index);
        break;
    case Action::Conflict:
        doConflict(m_index);
        break;
    case Action::Forget:
        m_state.items.remove(step.key);
        advance();
        break;
    case Action::None:
        advance();
        break;
    }
}

// Exports the item and sends it with its base version. The record changes only once the server
// confirms, so a failed push leaves the item as unsent as before.
void SharedLibrarySync::doPush(int index, qint32 base)
{
    const Work step = m_work[index];
    // An item that cannot be exported is passed over, and the rest of the cycle goes on.
    const auto exported = exportLocal(step.kind, step.localId, true);
    if (!exported) {
        advance();
        return;
    }
    SharedItemState &item = m_state.items[step.key];
    // The same content was already found too large, so it is not sent again; any edit changes the
    // hash and allows a new attempt.
    if (!item.tooLargeHash.isEmpty() && item.tooLargeHash == exported->hash) {
        advance();
        return;
    }
    // A limit of 0 switches this check off. With a limit of 1000, 1000 bytes are sent and 1001 are
    // not.
    if (m_itemBytesLimit > 0 && exported->bytes.size() > m_itemBytesLimit) {
        markTooLarge(step, exported->hash);
        advance();
        return;
    }
    // Held for the reply: the item may be edited while the upload is under way, and the record has
    // to name the content that was sent, not the later one.
    const QString hash = exported->hash;
    m_gateway->putLibraryItem(
            step.kind, step.syncId, exported->bytes, base, hash, m_deviceId, m_deviceName,
            stepReply([this, index, hash](const LibraryReply &reply) {
                const Work &step = m_work[index];
                const std::optional<qint32> version = json::checkedInteger<qint32>(
                        QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("version")),
                        0);
                if (isSuccess(reply.httpStatus) && !version) {
                    // An answer that cannot be read counts as a failed push; the next
                    // change list tells what the server holds.
                    advance();
                } else if (isSuccess(reply.httpStatus)) {
                    SharedItemState &item = m_state.items[step.key];
                    item.lastSyncedVersion = *version;
                    item.lastSyncedHash = hash;
                    item.tooLargeHash.clear();
                    item.name = step.name;
                    if (m_reportAtEnd)
                        ++m_sent;
                    if (step.kind == QLatin1String("service"))
                        writeServiceMirror(step.localId, step.name, serviceEntries(step.localId));
                    saveState();
                    advance();
                } else if (reply.httpStatus == 409) {
                    // The server holds another version than the base, so the step is decided anew
                    // with what the answer tells about it.
                    onVersionConflict(index, reply.body);
                } else if (reply.httpStatus == 413) {
                    // The server may refuse on size even if the check above let the item through;
                    // it is remembered the same way.
                    markTooLarge(step, hash);
                    advance();
                } else {
                    advance();
                }
            }));
}

// Notes the hash of the refused content and leaves the synced version and hash alone. The state is
// not saved here; each way a cycle ends does that.
void SharedLibrarySync::markTooLarge(const Work &step, const QString &hash)
{
    SharedItemState &item = m_state.items[step.key];
    item.tooLargeHash = hash;
    item.name = step.name;
}

// Fetches an item and puts it in place of the local one. On any failure the record stays as it
// was, so the server's version is not taken as received.
void SharedLibrarySync::doPull(int index)
{
    const Work &step = m_work[index];
    m_gateway->libraryItem(
            step.kind, step.syncId, stepReply([this, index](const LibraryReply &reply) {
                if (!isSuccess(reply.httpStatus)) {
                    advance();
                    return;
                }
                // Permission may have gone while the item was on its way. The reply is then
                // dropped, and the next cycle fetches the item again.
                if (!mayApply()) {
                    waitForQuietTime();
                    return;
                }
                const Work step = m_work[index];
                bool numeric = false;
                // The item may have changed since the list was read, so the version sent along
                // with the content comes first. If the list said 4 and the header says 6, 6 is
                // recorded; a missing, unreadable or zero header falls back to 4.
                qint32 version = reply.headers.value("x-qiv-version").trimmed().toInt(&numeric);
                if (!numeric || version < 1)
                    version = step.remote.version;
                beginApply();
                const QString id = applyPulled(step.kind, reply.body, QString(), step.syncId);
                endApply();
                if (!id.isEmpty()) {
                    SharedItemState &item = m_state.items[step.key];
                    item.lastSyncedVersion = version;
                    // Hashed from what is now stored here, since an import can keep local values
                    // and so differ from the bytes received. Setting seenHash as well keeps the
                    // import from passing for a local edit.
                    item.lastSyncedHash = item.seenHash = itemContentHash(step.kind, id);
                    item.tooLargeHash.clear();
                    item.name = step.name;
                    if (step.kind == QLatin1String("song") || step.kind == QLatin1String("venue")) {
                        // The pulled item may bring a new title, while step.name dates from the
                        // planning.
                        const QString name = currentName(step.kind, id);
                        if (!name.isEmpty())
                            item.name = name;
                    }
                    if (m_reportAtEnd)
                        ++m_broughtIn;
                    saveState();
                }
                advance();
            }));
}

// Deletes on the server, but only on top of the version last synced here; if someone has changed
// the item since, the answer is 409 and the step is decided anew. The record goes only after
// success, so a failed deletion is not forgotten.
void SharedLibrarySync::doDeleteRemote(int index)
{
    const Work &step = m_work[index];
    const qint32 base = m_state.items.value(step.key).lastSyncedVersion;
    m_gateway->deleteLibraryItem(step.kind, step.syncId, base, m_deviceId, m_deviceName,
                                 stepReply([this, index](const LibraryReply &reply) {
                                     if (isSuccess(reply.httpStatus)) {
                                         m_state.items.remove(m_work[index].key);
                                         saveState();
                                         advance();
                                     } else if (reply.httpStatus == 409) {
                                         onVersionConflict(index, reply.body);
                                     } else {
                                         advance();
                                     }
                                 }));
}

// Wraps the handler of a step's request. Replies that come after this object is gone or the cycle
// is over are dropped, and an offline status ends the cycle. Handlers can therefore capture a
// plain "this" and see only answers that concern their own step.
LibraryCallback SharedLibrarySync::stepReply(std::function<void(const LibraryReply &)> handle)
{
    QPointer<SharedLibrarySync> self(this);
    const quint64 generation = m_generation;
    return [self, generation, handle = std::move(handle)](const LibraryReply &reply) {
        if (!self || !self->replyCurrent(generation))
            return;
        if (isOfflineStatus(reply.httpStatus)) {
            self->goOffline();
            return;
        }
        handle(reply);
    };
}

void SharedLibrarySync::onVersionConflict(int index, const QByteArray &body)
{
    Work &step = m_work[index];
    // One new attempt per step. An item that keeps changing on the server would otherwise hold the
    // cycle in a loop of 409 answers.
    if (step.conflictRetried) {
        advance();
        return;
    }
    step.conflictRetried = true;
    const QJsonObject current
            = objectOf(QJsonDocument::fromJson(body).object().value(QStringLiteral("current")));
    // Read like a change-list entry: with the server's hash, a push that was stored but
    // whose reply was lost (and which the network stack sent again) settles as identical
    // instead of leaving a copy of itself.
    std::optional<RemoteItem> read = readRemoteItem(current);
    if (!read) {
        advance();
        return;
    }
    RemoteItem remote = *read;
    // Version 0 without the deleted flag means that the server holds nothing under this id.
    remote.exists = remote.version > 0 || remote.deleted;
    step.remote = remote;
    // With 3 last synced here, a server version of 5 is a change and a version of 3 is none; with
    // 0, the item was never synced and counts as new.
    const qint32 synced = m_state.items.value(step.key).lastSyncedVersion;
    if (!remote.exists)
        step.remoteState = RemoteState::Absent;
    else if (remote.deleted)
        step.remoteState = RemoteState::Deleted;
    else if (synced == 0)
        step.remoteState = RemoteState::New;
    else
        step.remoteState = synced != remote.version ? RemoteState::Changed : RemoteState::Unchanged;
    // A forced action was chosen from the outdated remote state and would just be repeated. Since
    // m_index has not moved, processNext takes the same step again and decides from the new state.
    step.forcedAction.reset();
    postProcessNext();
}

// The regular end of a cycle and the only one that moves lastRev. The state is saved before the
// signals go out, so listeners see the finished result.
void SharedLibrarySync::finishCycle()
{
    flushLibraryChanged();
    // This is the revision of the list read at the start, not one raised by the pushes since.
    // Changes other devices made during the cycle therefore turn up in the next list.
    m_state.lastRev = m_serverRev;
    m_state.lastSyncAt = now();
    m_startMode = 0;
    m_offline = false;
    m_running = false;
    saveState();
    Q_EMIT statusChanged();
    Q_EMIT cycleFinished();
    if (m_reportAtEnd) {
        m_reportAtEnd = false;
        if (m_broughtIn != 0 || m_sent != 0)
            Q_EMIT notice(tr("Library sync finished. Brought in: %1 · Sent: %2")
                                  .arg(m_broughtIn)
                                  .arg(m_sent),
                          true);
        else
            Q_EMIT notice(tr("Library sync finished. Everything was already up to date."), true);
    }
    if (m_rerunRequested) {
        m_rerunRequested = false;
        // Started from the event loop, so the callers of this function return before the new cycle
        // resets the work list.
        QTimer::singleShot(0, this, &SharedLibrarySync::runCycle);
    }
}

// Ends the cycle early. Finished steps keep their records, while lastRev stays put, so the next
// cycle asks for the same changes again.
void SharedLibrarySync::goOffline()
{
    flushLibraryChanged();
    m_running = false;
    m_offline = true;
    saveState();
    Q_EMIT statusChanged();
    Q_EMIT cycleFinished();
    if (m_reportAtEnd) {
        m_reportAtEnd = false;
        Q_EMIT notice(offlineStatusText(), false);
    }
}

// Gives the cycle up instead of freezing it: with m_running down, replies still under way are
// dropped, and a new cycle starts once changes may be applied. m_reportAtEnd stays set, so the
// report a user asked for comes after that cycle.
void SharedLibrarySync::waitForQuietTime()
{
    flushLibraryChanged();
    m_running = false;
    m_waiting = true;
    saveState();
    if (!m_waitPoll->isActive())
        m_waitPoll->start();
    Q_EMIT statusChanged();
    Q_EMIT cycleFinished();
}

void SharedLibrarySync::onWaitTick()
{
    // Another trigger may have started a cycle in the meantime, which clears m_waiting; polling
    // then has no purpose.
    if (!m_waiting) {
        m_waitPoll->stop();
        return;
    }
    if (mayApply()) {
        m_waitPoll->stop();
        m_waiting = false;
        runCycle();
    }
}

void SharedLibrarySync::onLocalChanged()
{
    // Starting a running timer begins its countdown again, so a burst of edits leads to one
    // trigger after the last of them. Writes made by the sync itself are left out through
    // m_applying.
    if (!m_applying && m_state.enabled && m_started)
        m_debounceTimer->start();
}

} // namespace qiv
