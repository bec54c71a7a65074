/*
 * Imports what lands in an inbox folder once it has stopped changing. Signals of the file watcher
 * pass through importUnitFor, which names the file or folder to import as a whole, and gather in
 * m_dirty. When the settle timer fires they move to m_pending with their size and time, and the
 * poll timer compares these until two readings agree. process then hands the unit to an importer,
 * and a stored fingerprint keeps unchanged sources from being imported again. A set m_engine marks
 * the watcher as running: start sets it, stop clears it, and the steps between do nothing without
 * it.
 */
#include "importers/workspacewatcher.h"

#include "engine/importcontext.h"
#include "engine/revozoruvengine.h"
#include "import/importkinds.h"
#include "importers/externalimporter.h"
#include "importers/importpassbatch.h"
#include "store/documentsfolder.h"
#include "store/sourcemappingstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace qiv {

namespace {

constexpr int settleMs = 800;
constexpr int pollMs = 700;
constexpr int maxChangingPolls = 60;
constexpr int maxWalkDepth = 8;

bool isPartialDownload(const QString &path)
{
    // Only the last suffix counts, in any case: "talk.pdf.part" is partial, "part.pdf" is not.
    static const QStringList suffixes{QStringLiteral("download"), QStringLiteral("crdownload"),
                                      QStringLiteral("part"), QStringLiteral("tmp"),
                                      QStringLiteral("partial")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

bool isIgnoredName(const QString &name)
{
    return name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1String("~$"));
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

WorkspaceWatcher::WorkspaceWatcher(QObject *parent)
    : WorkspaceWatcher(Clock::system(), parent)
{ }

WorkspaceWatcher::WorkspaceWatcher(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_settleTimer(clock, settleMs, true, [this] { onSettled(); })
    , m_pollTimer(clock, pollMs, false, [this] { onPoll(); })
{
    connect(&m_fileWatcher, &QFileSystemWatcher::directoryChanged, this,
            &WorkspaceWatcher::onDirectoryChanged);
    connect(&m_fileWatcher, &QFileSystemWatcher::fileChanged, this,
            &WorkspaceWatcher::onFileChanged);
}

WorkspaceWatcher::~WorkspaceWatcher()
{
    stop();
}

void WorkspaceWatcher::setTimings(int settle, int poll)
{
    m_settleTimer.setInterval(settle);
    m_pollTimer.setInterval(poll);
}

void WorkspaceWatcher::start(RevozoruvEngine *engine, const QString &folder,
                             SourceMappingStore *mappings, bool force)
{
    // A second start while running changes nothing; stop has to come first to switch the engine or
    // the folder.
    if (m_engine || !engine)
        return;
    if (!force && !QSettings().value(QStringLiteral("inbox/enabled"), true).toBool())
        return;
    // Only the pointer is kept, so a store passed in must outlive its use by the watcher. stop
    // leaves it set, so a pass that is still ending can record its mappings.
    m_mappings = mappings ? mappings : &SourceMappingStore::instance();
    QString inbox = folder;
    if (inbox.isEmpty()) {
        inbox = documentsSubfolderPath(documentsInboxFolder, documentsFolder());
        QDir().mkpath(inbox);
    } else {
        QDir().mkpath(inbox);
    }
    m_inboxPath = cleanAbsolute(inbox);
    // The engine has to be set before the calls below, since noteChanged ignores everything
    // without one.
    m_engine = engine;
    pruneSourceMappings(*m_mappings, *m_engine);
    rewatch();
    // What already lies in the inbox is treated like a fresh change, so files added while nothing
    // was watching are picked up too. Those imported before are sorted out later by their
    // fingerprint.
    QStringList present = ImportKinds::expandingFolders({m_inboxPath}, maxWalkDepth,
                                                        ImportKinds::FolderLinks::skip);
    present.removeAll(m_inboxPath);
    noteChanged(present);
}

void WorkspaceWatcher::stop()
{
    // The lists of the file watcher are used rather than m_watchedFiles and m_watchedFolders, so
    // everything it really holds is removed.
    const QStringList files = m_fileWatcher.files();
    const QStringList folders = m_fileWatcher.directories();
    if (!files.isEmpty())
        m_fileWatcher.removePaths(files);
    if (!folders.isEmpty())
        m_fileWatcher.removePaths(folders);
    m_watchedFiles.clear();
    m_watchedFolders.clear();
    m_children.clear();
    m_settleTimer.stop();
    m_pollTimer.stop();
    m_dirty.clear();
    m_pending.clear();
    m_engine = nullptr;
}

void WorkspaceWatcher::rewatch()
{
    if (m_inboxPath.isEmpty())
        return;
    QStringList files;
    QStringList folders;
    // watchBelow collects only what lies below its folder, so the inbox itself has to be added
    // here.
    if (!m_watchedFolders.contains(m_inboxPath))
        folders.append(m_inboxPath);
    watchBelow(m_inboxPath, files, folders);
    addToWatcher(files, folders);
}

// Collects what below the folder is not watched yet. A folder already watched is not
// walked again: its own changes report what is new in it. Links to folders are not
// entered, so a link to "/" cannot make the whole disk watched.
void WorkspaceWatcher::watchBelow(const QString &folder, QStringList &files, QStringList &folders)
{
    const QFileInfoList entries
            = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (entry.isSymLink() || m_watchedFolders.contains(path))
                continue;
            folders.append(path);
            // The path is noted before the watcher has accepted it; addToWatcher takes it back
            // through forget if the watcher refuses. The entry in m_children is what later lets
            // onDirectoryChanged tell which children have gone.
            m_watchedFolders.insert(path);
            m_children[folder].insert(path);
            watchBelow(path, files, folders);
        } else if (!m_watchedFiles.contains(path)) {
            files.append(path);
            m_watchedFiles.insert(path);
            m_children[folder].insert(path);
        }
    }
}

void WorkspaceWatcher::forget(const QString &path)
{
    m_watchedFiles.remove(path);
    if (m_watchedFolders.remove(path)) {
        // take removes the set from m_children first, so the nested calls, which look up their
        // parent there, cannot change the set being looped over.
        const QSet<QString> children = m_children.take(path);
        for (const QString &child : children)
            forget(child);
    }
    const QString parent = path.left(path.lastIndexOf(QLatin1Char('/')));
    const auto it = m_children.find(parent);
    if (it != m_children.end())
        it->remove(path);
}

void WorkspaceWatcher::addToWatcher(const QStringList &files, const QStringList &folders)
{
    QStringList all = folders + files;
    for (const QString &folder : folders)
        m_watchedFolders.insert(folder);
    if (all.isEmpty())
        return;
    // addPaths returns the paths it could not watch. Forgetting them lets the next change of their
    // folder try again.
    const QStringList failed = m_fileWatcher.addPaths(all);
    for (const QString &path : failed)
        forget(path);
}

QString WorkspaceWatcher::importUnitFor(const QString &path) const
{
    if (m_inboxPath.isEmpty())
        return QString();
    const QString clean = cleanAbsolute(path);
    // The slash at the end keeps a sibling such as "/in2/a.txt" from passing as part of "/in".
    const QString prefix = m_inboxPath + QLatin1Char('/');
    if (!clean.startsWith(prefix))
        return QString();
    const QStringList parts = clean.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString sofar = m_inboxPath;
    // The path is followed from the inbox downwards and the outermost recognised folder wins. If
    // "/in/Show" is recognised, a change to "/in/Show/img/1.png" gives "/in/Show", so the folder
    // is imported as one unit. Ignored names are refused on the way down, but those inside a
    // recognised folder are not reached and still count as a change of that folder.
    for (const QString &part : parts) {
        if (isIgnoredName(part))
            return QString();
        sofar += QLatin1Char('/') + part;
        const QFileInfo info(sofar);
        if (info.isDir() && ImportKinds::detect(sofar) != ImportKind::Other)
            return sofar;
    }
    if (isPartialDownload(clean))
        return QString();
    return clean;
}

void WorkspaceWatcher::noteChanged(const QStringList &paths)
{
    if (!m_engine)
        return;
    // m_dirty holds each unit once, so many changed files inside one recognised folder lead to a
    // single import.
    for (const QString &path : paths) {
        const QString unit = importUnitFor(path);
        if (!unit.isEmpty())
            m_dirty.insert(unit);
    }
    if (!m_dirty.isEmpty())
        m_settleTimer.start();
}

void WorkspaceWatcher::onFileChanged(const QString &path)
{
    // A file removed (or replaced) drops out of the file watcher; its folder's change
    // adds it again when it is back.
    if (m_watchedFiles.contains(path) && !QFileInfo::exists(path))
        forget(path);
    noteChanged({path});
}

void WorkspaceWatcher::onDirectoryChanged(const QString &folder)
{
    if (!m_engine)
        return;
    const QDir dir(folder);
    QStringList paths;
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                            | QDir::NoDotAndDotDot);
    paths.reserve(names.size() + 1);
    for (const QString &name : names)
        paths.append(folder + QLatin1Char('/') + name);
    // The folder itself is noted as well, so that a removal inside it counts as a change even when
    // nothing is left to list.
    if (cleanAbsolute(folder) != m_inboxPath)
        paths.append(folder);
    noteChanged(paths);

    // Only this folder can hold something new; what left it is forgotten so that it is
    // watched again when it comes back.
    const QSet<QString> present(paths.cbegin(), paths.cend());
    // This is a copy, because forget removes entries from the set in m_children during the loop.
    const QSet<QString> known = m_children.value(folder);
    for (const QString &child : known) {
        if (!present.contains(child))
            forget(child);
    }
    QStringList files;
    QStringList folders;
    // A folder that is gone lists no entries, so its children were all forgotten above and nothing
    // remains to be watched.
    if (!QFileInfo(folder).isDir())
        return;
    watchBelow(folder, files, folders);
    addToWatcher(files, folders);
}

bool WorkspaceWatcher::stateOf(const QString &path, FileState *state)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    state->changes = 0;
    if (!info.isDir()) {
        state->size = info.size();
        state->modified = info.lastModified();
        return true;
    }
    // A folder is measured by the sum of its file sizes and the newest time in it, its own
    // included. Files of 100 and 250 bytes give 350, and a copy still running below it shows up as
    // a difference between two polls.
    state->size = 0;
    state->modified = info.lastModified();
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo file = it.fileInfo();
        state->size += file.size();
        state->modified = std::max(state->modified, file.lastModified());
    }
    return true;
}

void WorkspaceWatcher::onSettled()
{
    if (!m_engine)
        return;
    for (const QString &unit : std::as_const(m_dirty)) {
        // A unit already being polled keeps its last reading and its count of changes; replacing
        // them would start the limit on changing polls anew.
        if (m_pending.contains(unit))
            continue;
        FileState state;
        // A unit that vanished before settling is dropped here.
        if (stateOf(unit, &state))
            m_pending.insert(unit, state);
    }
    m_dirty.clear();
    if (!m_pending.isEmpty() && !m_pollTimer.isActive())
        m_pollTimer.start();
}

void WorkspaceWatcher::onPoll()
{
    // An import may run for a while and serve events, so a poll that arrives during a pass must
    // not start a second one.
    if (!m_engine || m_processing)
        return;
    QStringList ready;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        FileState now;
        if (!stateOf(it.key(), &now)) {
            it = m_pending.erase(it);
            continue;
        }
        // Equal size and time since the last reading mean the unit has come to rest. It leaves
        // m_pending before the import, so a change noted during the pass can queue it again.
        if (now.size == it->size && now.modified == it->modified) {
            ready.append(it.key());
            it = m_pending.erase(it);
            continue;
        }
        const int changes = it->changes + 1;
        // The first 59 differing polls only update the reading; the 60th gives the unit up until a
        // new change is noted.
        if (changes >= maxChangingPolls) {
            log(tr("%1: still changing after a minute — skipped")
                        .arg(QFileInfo(it.key()).fileName()));
            it = m_pending.erase(it);
            continue;
        }
        it->size = now.size;
        it->modified = now.modified;
        it->changes = changes;
        ++it;
    }

    if (!ready.isEmpty()) {
        // Sorting makes the pass run in path order.
        std::sort(ready.begin(), ready.end());
        m_processing = true;
        {
            // One announcement per kind of change for the whole pass.
            ImportPassBatch batch(m_engine, true);
            for (const QString &path : std::as_const(ready))
                process(path);
        }
        // The pass's mappings are saved together: one write of the file, not one per unit.
        m_mappings->record(m_passMappings);
        m_passMappings.clear();
        m_processing = false;
    }

    // This is checked after the pass, as process may have added the contents of a folder to
    // m_pending, and those still need the poll timer.
    if (m_pending.isEmpty()) {
        m_pollTimer.stop();
        // idle is announced only when nothing is waiting at any stage, neither noted, settling nor
        // polled.
        if (m_dirty.isEmpty() && !m_settleTimer.isActive())
            Q_EMIT idle();
    }
}

void WorkspaceWatcher::process(const QString &path)
{
    // Stopping in the middle of a pass clears the engine, and the remaining units are then passed
    // over.
    if (!m_engine)
        return;
    const QFileInfo info(path);
    if (!info.exists())
        return;
    const ImportKind kind = ImportKinds::detect(path);
    // A plain folder is not imported itself. The items found in it are queued with a first reading
    // of their own and have to hold still until a later poll.
    if (info.isDir() && kind == ImportKind::Other) {
        const QStringList items = ImportKinds::expandingFolders({path}, maxWalkDepth,
                                                                ImportKinds::FolderLinks::skip);
        for (const QString &item : items) {
            // Queueing the folder itself again would lead back to this point on a later poll.
            if (item == path || m_pending.contains(item))
                continue;
            FileState state;
            if (stateOf(item, &state))
                m_pending.insert(item, state);
        }
        if (!m_pending.isEmpty() && !m_pollTimer.isActive())
            m_pollTimer.start();
        return;
    }

    const ExternalImporter *importer = importerFor(path);
    if (!importer)
        return;
    const QString fingerprint = info.isDir() ? folderFingerprint(path) : fileFingerprint(path);
    const QString source = normalizedSourcePath(path);
    // Without a fingerprint there is nothing to compare, so the unit is imported. A match returns
    // before the log call, so an unchanged source causes no message.
    if (!fingerprint.isEmpty()) {
        const std::optional<SourceMapping> known = m_mappings->lookup(source);
        if (known && !known->fingerprint.isEmpty() && known->fingerprint == fingerprint)
            return;
    }

    ImportContext context;
    context.engine = m_engine;
    context.mappings = m_mappings;
    if (importer->wantsMediaFolder())
        context.mediaFolderId = inboxMediaFolderId();
    ImportResult result = importer->import(path, fingerprint, context);
    if (result.ok) {
        const bool hasOwn = std::any_of(result.items.cbegin(), result.items.cend(),
                                        [&](const SourceMapping &m) { return m.source == source; });
        // The items may be mapped under other sources than the unit itself. A copy of the first
        // one is then added under the unit's own source, so that the lookup above finds the
        // fingerprint next time.
        if (!result.items.isEmpty() && !hasOwn) {
            SourceMapping own = result.items.first();
            own.source = source;
            own.fingerprint = fingerprint;
            own.updatedAt = m_clock.wallNow();
            result.items.append(own);
        }
        m_passMappings += result.items;
    }
    log(QStringLiteral("%1: %2").arg(info.fileName(), result.message));
}

QString WorkspaceWatcher::inboxMediaFolderId()
{
    if (!m_engine)
        return QString();
    const QList<MediaPlaylist> &playlists = m_engine->mediaModel().playlists();
    const auto has = [&](const QString &id) {
        return std::any_of(playlists.cbegin(), playlists.cend(),
                           [&](const MediaPlaylist &p) { return p.id == id; });
    };
    // The remembered id is checked against the current playlists, since the folder may have been
    // deleted meanwhile. After that a playlist of the same name is reused, and a new one is
    // created only when neither is found.
    if (!m_mediaFolderId.isEmpty() && has(m_mediaFolderId))
        return m_mediaFolderId;
    const QString name = QCoreApplication::translate("WorkspaceWatcher", "Inbox");
    for (const MediaPlaylist &playlist : playlists) {
        if (playlist.name == name) {
            m_mediaFolderId = playlist.id;
            return m_mediaFolderId;
        }
    }
    m_mediaFolderId = m_engine->mediaModel().createPlaylist(name, MediaPlaylistKind::playlist);
    return m_mediaFolderId;
}

void WorkspaceWatcher::log(const QString &message)
{
    qInfo().noquote() << "[QIV Inbox]" << message;
    Q_EMIT taken(message);
}

} // namespace qiv
