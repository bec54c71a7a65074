// Applying pulled items, local deletes and conflicts.

#include "sharedlibrary/sharedlibrarysync.h"
#include "sharedlibrary/syncfiles.h"

#include "engine/documentimport.h"
#include "engine/revozoruvengine.h"
#include "model/cuedocumentjson.h"
#include "model/ids.h"
#include "setup/venues/venueprofile.h"
#include "setup/venues/venuestore.h"
#include "store/qivpackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace qiv {

namespace {

using syncfiles::readAll;
using syncfiles::writeAll;

// Copies files only and builds each target folder from the file's path relative to "from", so an
// empty folder is not carried over. QFile::copy refuses a target that already exists, so "to" has
// to be fresh. The first failure stops the walk and leaves the files copied so far in place.
bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// An id that names the service's mirror file: a plain file name.
bool isPlainFileName(const QString &id)
{
    // "..", "a/b", "a\b" and "C:x" are all refused on every platform, since each could lead a path
    // away from the folder it is joined to; "3f2a-01" passes.
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..")
        || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\'))
        || id.contains(QLatin1Char(':')))
        return false;
    return std::none_of(id.begin(), id.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString SharedLibrarySync::conflictCopyName(const QString &name, const QString &label)
{
    // The two-argument arg() fills both places in one pass. The name "Set %2" with the label
    // "Laptop" gives "Set %2 (Laptop copy)"; two chained calls would also replace the %2 inside
    // the name.
    return tr("%1 (%2 copy)").arg(name, label);
}

// Turns a device name, which may come from the server, into a label fit for an item title: control
// characters such as line breaks are dropped and the rest is cut to at most 64 UTF-16 units.
QString SharedLibrarySync::safeDeviceLabel(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        if (c.category() != QChar::Other_Control)
            out.append(c);
    }
    if (out.size() > 64) {
        out.truncate(64);
        // The cut can fall inside a surrogate pair. If unit 64 is the first half of an emoji, that
        // half is dropped too and 63 units remain, so the label never ends in half a character.
        if (out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}

// Opens a stretch of writes made by the sync itself. While m_applying is up, onLocalChanged
// ignores the changes these writes raise, which would otherwise ask for another cycle. Each call
// needs its endApply, and pairs must not nest: endApply lowers the flag outright, so an inner pair
// would uncover the rest of the outer one.
void SharedLibrarySync::beginApply()
{
    m_applying = true;
    if (m_engine) {
        m_batchWasOpen = m_engine->songLibrary().batchOpen();
        m_engine->songLibrary().setBatchOpen(true);
    }
}

void SharedLibrarySync::endApply()
{
    // A batch someone else holds open stays open and announces the change itself.
    if (m_engine && !m_batchWasOpen) {
        // The change is announced through the timer instead of at once, so a row of steps can
        // share one announcement. A timer that already runs is not restarted, so later steps
        // cannot keep pushing it back.
        m_engine->songLibrary().setBatchOpen(false);
        if (m_engine->songLibrary().changePending() && !m_notifyTimer->isActive())
            m_notifyTimer->start();
    }
    m_batchWasOpen = false;
    m_applying = false;
}

// Announces a pending library change now. The cycle calls this wherever it ends or pauses, before
// its own signals, so listeners to those signals find the library change already announced.
void SharedLibrarySync::flushLibraryChanged()
{
    m_notifyTimer->stop();
    if (!m_engine || !m_engine->songLibrary().changePending())
        return;
    // Cleared before the signal goes out, so a slot that leads back here finds nothing pending and
    // does not announce the change twice.
    m_engine->songLibrary().setChangePending(false);
    const bool was = m_applying;
    // The listeners' reactions count as the sync's own work, so they do not start the debounce
    // timer. The old value is put back afterwards, not false, so a flush in the middle of an apply
    // leaves the flag up.
    m_applying = true;
    Q_EMIT m_songs->libraryChanged();
    m_applying = was;
}

// Looks the name up in the store for the kind; any kind other than song, theme or venue is taken
// as a service. An item that is not found gives an empty string.
QString SharedLibrarySync::currentName(const QString &kind, const QString &localId) const
{
    if (!m_engine)
        return {};
    if (kind == QLatin1String("song")) {
        const LibraryEntry *song = m_songs->find(localId);
        return song ? song->title : QString();
    }
    if (kind == QLatin1String("theme")) {
        for (const Theme &theme : m_themes->themes()) {
            if (theme.id == localId)
                return theme.name;
        }
        return {};
    }
    if (kind == QLatin1String("venue")) {
        const VenueProfile *profile = m_venueStore ? m_venueStore->profile(localId) : nullptr;
        return profile ? profile->name : QString();
    }
    for (const ServiceTemplate &service : m_engine->runningOrder().presentation().serviceTemplates) {
        if (service.id == localId)
            return service.name;
    }
    return {};
}

// Stores one fetched item and returns its local id, or an empty string if nothing was stored. With
// an empty copyLabel the item keeps its id and takes the place of the local one; with a label it
// is stored beside it under a new id and name. Callers bracket this with beginApply and endApply
// and treat an empty result as "not applied".
QString SharedLibrarySync::applyPulled(const QString &kind, const QByteArray &bytes,
                                       const QString &copyLabel, const QString &expectedSyncId)
{
    if (!m_engine)
        return {};
    // A reply is applied only to the item it was asked for.
    const auto matches
            = [&](const QString &id) { return !id.isEmpty() && syncIdFor(id) == expectedSyncId; };

    if (kind == QLatin1String("venue")) {
        if (!m_venueStore)
            return {};
        auto pulled = readVenueDocument(bytes);
        if (!pulled || !matches(pulled->id))
            return {};
        VenueProfile result = *pulled;
        if (!copyLabel.isEmpty()) {
            // A copy needs its own id, or upsertProfile would write over the profile it is meant
            // to stand beside. The display map and last use are cleared because they describe
            // another computer.
            result.id = newVenueId();
            result.name = conflictCopyName(pulled->name, copyLabel);
            result.outputDisplayMap.clear();
            result.lastUsedAt.reset();
        } else if (const VenueProfile *local = m_venueStore->profile(pulled->id)) {
            // The display map, audio roles and last use belong to this computer's hardware and
            // history, so an update from elsewhere keeps the local values and replaces the rest.
            result.outputDisplayMap = local->outputDisplayMap;
            result.audioRoles = local->audioRoles;
            result.lastUsedAt = local->lastUsedAt;
            if (local->roomModel && result.roomModel) {
                // Zone outputs are kept as well, matched by zone name. If "Stage" has an output
                // here, the pulled "Stage" takes that one; a zone renamed or added elsewhere has
                // no namesake and keeps the output it came with.
                for (Zone &zone : result.roomModel->zones) {
                    const auto namesake = std::find_if(
                            local->roomModel->zones.begin(), local->roomModel->zones.end(),
                            [&](const Zone &z) { return z.name == zone.name; });
                    if (namesake != local->roomModel->zones.end())
                        zone.output = namesake->output;
                }
            }
        } else {
            result.outputDisplayMap.clear();
            result.lastUsedAt.reset();
        }
        m_venueStore->upsertProfile(result);
        return result.id;
    }

    if (kind == QLatin1String("song")) {
        const QByteArray documentBytes = unpackSongBytes(bytes);
        auto document = readSongDocument(documentBytes, QStringLiteral("shared.qivsong"));
        if (!document || !document->entry)
            return {};
        QJsonObject entry = *document->entry;
        // The id is compared before anything is stored, and an entry without an id fails too, so a
        // reply for another item leaves the library untouched.
        if (!matches(entry.value(QStringLiteral("id")).toString()))
            return {};
        if (!copyLabel.isEmpty()) {
            // "entry" is a separate copy of the JSON object, so the new id and title count only
            // once it is written back into the document that is imported below.
            entry.insert(QStringLiteral("id"), newId());
            entry.insert(
                    QStringLiteral("title"),
                    conflictCopyName(entry.value(QStringLiteral("title")).toString(), copyLabel));
            document->entry = entry;
        }
        return importSongDocument(*document, *m_engine).entryId;
    }

    // Themes and services both arrive as packages. The bytes go to a file first because
    // extractPackage works on a path; the QTemporaryDir removes that file on every return.
    const bool theme = kind == QLatin1String("theme");
    const QString suffix = theme ? QStringLiteral("qivTheme") : QStringLiteral("qivPlaylist");
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("shared.") + suffix);
    if (!temp.isValid() || !writeAll(file, bytes))
        return {};
    // Set when the extracted folder is a temporary one that this function has to clear away. It
    // lies outside "temp", so each path below either removes it or moves it.
    bool temporary = false;
    const auto extracted = extractPackage(file, &temporary);
    if (!extracted)
        return {};
    const QString copyFolder = temp.filePath(QStringLiteral("copy.") + suffix);
    QString importPath = file;
    QString dataPath = QDir(*extracted).filePath(QStringLiteral("data.json"));
    // Missing or broken JSON gives an empty object and so an empty id, which the check below
    // refuses. A theme keeps its id inside the "theme" object, a service at the top level.
    QJsonObject data = QJsonDocument::fromJson(readAll(dataPath)).object();
    const QString id = theme ? data.value(QStringLiteral("theme"))
                                       .toObject()
                                       .value(QStringLiteral("id"))
                                       .toString()
                             : data.value(QStringLiteral("id")).toString();
    if (!matches(id)) {
        if (temporary)
            QDir(*extracted).removeRecursively();
        return {};
    }
    // For a plain pull the extraction served only to read the id; the import then works from the
    // package file itself.
    if (copyLabel.isEmpty()) {
        if (temporary)
            QDir(*extracted).removeRecursively();
    } else {
        // A folder cannot be renamed across file systems, and the two temporary folders may lie on
        // different ones, so a failed rename falls back to copying file by file.
        if (!QDir().rename(*extracted, copyFolder)) {
            const bool copied = copyTree(*extracted, copyFolder);
            if (temporary)
                QDir(*extracted).removeRecursively();
            if (!copied)
                return {};
        }
        dataPath = QDir(copyFolder).filePath(QStringLiteral("data.json"));
        // The new id and name go into data.json, and the folder is then imported as it stands,
        // without being packed again.
        if (theme) {
            QJsonObject inner = data.value(QStringLiteral("theme")).toObject();
            inner.insert(QStringLiteral("id"), newId());
            inner.insert(
                    QStringLiteral("name"),
                    conflictCopyName(inner.value(QStringLiteral("name")).toString(), copyLabel));
            data.insert(QStringLiteral("theme"), inner);
        } else {
            data.insert(QStringLiteral("id"), newId());
            data.insert(QStringLiteral("name"),
                        conflictCopyName(data.value(QStringLiteral("name")).toString(), copyLabel));
        }
        if (!writeAll(dataPath, QJsonDocument(data).toJson(QJsonDocument::Indented)))
            return {};
        importPath = copyFolder;
    }
    if (theme) {
        QString themeId;
        if (!QivDocumentIO::importTheme(importPath, *m_engine, nullptr, &themeId))
            return {};
        // The remembered hash belongs to the content from before the import and must not be taken
        // for that of the new theme.
        m_themeHashes.remove(themeId);
        return themeId;
    }
    return importService(importPath);
}

// Brings in a service package: first the songs the library lacks, then the mirror, then the
// template that refers to them by id. Returns the service id, or an empty string if the package
// cannot be read or its id cannot serve as a file name.
QString SharedLibrarySync::importService(const QString &packagePath)
{
    const auto package = readPlaylistPackage(packagePath, nullptr);
    if (!package || !isPlainFileName(package->id))
        return {};
    QStringList cueIds;
    for (const auto &[itemId, document] : package->songs) {
        // A song already in the library is left as it is, so the snapshot inside a service cannot
        // overwrite a newer edit. Songs travel as items of their own.
        if (document.entry && !m_songs->find(itemId)) {
            LibraryEntry entry;
            if (libraryEntryFromDocumentJson(*document.entry, entry))
                m_engine->saveSong(entry);
        }
        // Each id is listed once, in order of first use: songs A, B, A give the cue ids A, B. The
        // mirror below still receives the full list with the repeat.
        if (!cueIds.contains(itemId))
            cueIds.append(itemId);
    }
    writeServiceMirror(package->id, package->name, package->songs);
    ServiceTemplate service;
    service.id = package->id;
    service.name = package->name;
    service.cueIDs = cueIds;
    m_engine->runningOrder().saveServiceTemplate(service);
    return service.id;
}

// Removes an item because it was deleted on the server. An item that is already gone is no error.
// The caller drops the sync record afterwards.
void SharedLibrarySync::deleteLocal(const QString &kind, const QString &localId)
{
    if (!m_engine || localId.isEmpty())
        return;
    if (kind == QLatin1String("song")) {
        if (const LibraryEntry *song = m_songs->find(localId))
            m_songs->remove(song->id, song->rev);
    } else if (kind == QLatin1String("theme")) {
        m_themes->remove(localId);
        m_themeHashes.remove(localId);
    } else if (kind == QLatin1String("venue")) {
        if (m_venueStore)
            m_venueStore->removeProfile(localId);
    } else {
        m_engine->runningOrder().deleteServiceTemplate(localId);
        // Mirrors are remembered under the lower-cased id, while the file path is built from the
        // id as given.
        m_serviceMirrors.remove(localId.toLower());
        QFile::remove(serviceMirrorPath(localId));
    }
}

// Settles an item that was edited on both sides. Equal content only updates the record. Otherwise
// the newer edit keeps the item's id and the older one lives on as a separate, named copy, which
// is queued to be pushed as well.
void SharedLibrarySync::doConflict(int index)
{
    // A copy, not a reference: queueCopyPush inserts into m_work, which may move its elements.
    const Work step = m_work[index];
    const QString localHash = itemContentHash(step.kind, step.localId);
    // An empty hash means the content is unknown, so it never counts as equal.
    if (!step.remote.hash.isEmpty() && !localHash.isEmpty() && step.remote.hash == localHash) {
        SharedItemState &item = m_state.items[step.key];
        item.lastSyncedVersion = step.remote.version;
        item.lastSyncedHash = item.seenHash = localHash;
        item.name = step.name;
        saveState();
        advance();
        return;
    }
    ++m_conflictsKept;
    const qint64 modifiedAt = m_state.items.value(step.key).modifiedAt;
    // Both times are in seconds. A server edit at 1000 against a local one at 1005 lets the local
    // edit win; 1005 against 1005 goes to the server.
    if (step.remote.updatedAt < modifiedAt) {
        // The edit here is newer: the server's version becomes a copy, ours replaces it.
        m_gateway->libraryItem(
                step.kind, step.syncId, stepReply([this, index](const LibraryReply &reply) {
                    const Work step = m_work[index];
                    if (reply.httpStatus >= 200 && reply.httpStatus < 300) {
                        if (!mayApply()) {
                            waitForQuietTime();
                            return;
                        }
                        const QString label = safeDeviceLabel(step.remote.deviceName.isEmpty()
                                                                      ? step.remote.deviceId
                                                                      : step.remote.deviceName);
                        beginApply();
                        const QString copyId
                                = applyPulled(step.kind, reply.body, label, step.syncId);
                        endApply();
                        queueCopyPush(step.kind, copyId);
                    }
                    // Looked up again because the insertion above may have moved the list. The
                    // index still fits, as the copy was placed behind the current step.
                    Work &current = m_work[index];
                    current.forcedAction = Action::Push;
                    // Pushing on top of the version just seen tells the server that this push
                    // replaces it; if another edit came in between, the answer is 409.
                    doPush(index, current.remote.version);
                }));
        return;
    }
    // The server's edit is as new or newer: ours becomes a copy, the server's replaces it.
    beginApply();
    // The copy has to exist before the pull starts, since the pull overwrites the local item.
    const QString copyId = makeConflictCopy(step.kind, step.localId, safeDeviceLabel(m_deviceName));
    endApply();
    queueCopyPush(step.kind, copyId);
    m_work[index].forcedAction = Action::Pull;
    doPull(index);
}

// Duplicates a local item under a new id and a labelled name, and returns the new id, or an empty
// string if the item no longer exists. The original is not touched.
QString SharedLibrarySync::makeConflictCopy(const QString &kind, const QString &localId,
                                            const QString &label)
{
    if (!m_engine)
        return {};
    if (kind == QLatin1String("venue")) {
        const VenueProfile *profile = m_venueStore ? m_venueStore->profile(localId) : nullptr;
        if (!profile)
            return {};
        VenueProfile copy = *profile;
        copy.id = newVenueId();
        copy.name = conflictCopyName(profile->name, label);
        // Unlike a venue copied from the server, this one keeps its display map, because it stays
        // on the same computer.
        copy.lastUsedAt.reset();
        m_venueStore->upsertProfile(copy);
        return copy.id;
    }
    if (kind == QLatin1String("song")) {
        const LibraryEntry *song = m_songs->find(localId);
        if (!song)
            return {};
        LibraryEntry copy = *song;
        copy.id = newId();
        // The copy is a new record, so its revision count starts afresh.
        copy.rev = 1;
        copy.title = conflictCopyName(song->title, label);
        m_engine->saveSong(copy);
        return copy.id;
    }
    if (kind == QLatin1String("theme")) {
        for (const Theme &theme : m_themes->themes()) {
            if (theme.id != localId)
                continue;
            Theme copy = theme;
            copy.id = newId();
            copy.name = conflictCopyName(theme.name, label);
            m_themes->upsert(copy);
            // Leaves at once, so the loop does not go on over a list that upsert has just changed.
            return copy.id;
        }
        return {};
    }
    for (const ServiceTemplate &service : m_engine->runningOrder().presentation().serviceTemplates) {
        if (service.id != localId)
            continue;
        ServiceTemplate copy = service;
        copy.id = newId();
        copy.name = conflictCopyName(service.name, label);
        // The copy gets a mirror of its own, filled from the original's entries under the original
        // id.
        writeServiceMirror(copy.id, copy.name, serviceEntries(service.id));
        m_engine->runningOrder().saveServiceTemplate(copy);
        return copy.id;
    }
    return {};
}

// Adds a step that sends a fresh copy in the same cycle. It is marked new here and absent on the
// server, so processNext decides on it like any other step. An empty id, meaning no copy was made,
// queues nothing.
void SharedLibrarySync::queueCopyPush(const QString &kind, const QString &copyId)
{
    if (copyId.isEmpty())
        return;
    Work step;
    step.syncId = syncIdFor(copyId);
    step.kind = kind;
    step.key = itemKey(kind, step.syncId);
    step.localId = copyId;
    step.name = currentName(kind, copyId);
    step.localState = LocalState::New;
    step.remoteState = RemoteState::Absent;
    SharedItemState &item = m_state.items[step.key];
    // With its current hash recorded as seen, the copy does not look like a later edit of its own.
    item.seenHash = itemContentHash(kind, copyId);
    item.modifiedAt = now();
    item.name = step.name;
    // Placed directly behind the current step: with m_index at 3 the copy becomes step 4 and the
    // old step 4 moves to 5. Indexes up to the current one stay valid, which the pending reply
    // handlers rely on.
    m_work.insert(m_index + 1, step);
}

} // namespace qiv
