/*
 * Copies the node trees of library documents into a media bin and turns playlist documents into
 * ordered service plans. For the media bin, one MediaMigration walks the selected documents,
 * reusing or creating nodes through the target and adding up its counts in a shared result.
 * Service plans need no target: playlists are gathered from nested folders and their presentations
 * resolved in item order. Both paths find files through the library tree's lookup, so the
 * context's name index has to stay alive for the whole call.
 */
#include "import/prorevozoruvmigrator.h"

#include "import/prorevozoruvdocument.h"

#include <QFileInfo>

namespace qiv {

namespace {

using Tree = ProRevozoruvLibraryTree;
using NodeKind = Tree::NodeKind;

QString kindLabel(NodeKind kind)
{
    switch (kind) {
    case NodeKind::folder:
        return ProRevozoruvMigrator::tr("folder");
    case NodeKind::playlist:
        return ProRevozoruvMigrator::tr("playlist");
    case NodeKind::smartPlaylist:
        break;
    }
    return ProRevozoruvMigrator::tr("smart playlist");
}

// Keeps references to the context, the target and the result, so all three must outlive it. Counts
// go straight into the caller's result and add up over several migrate calls.
class MediaMigration
{
public:
    MediaMigration(const Tree::LookupContext &context, prorevozoruv::MediaBinTarget &target,
                   ProRevozoruvMigrator::MediaResult &result)
        : m_context(context), m_target(target), m_result(result)
    {
    }

    // Returns the id of an existing child or creates one. Only created nodes are counted, so a
    // reused node leaves the totals alone. A failed creation returns an empty id and records the
    // label with its kind.
    QString ensureNode(const QString &name, NodeKind kind, const QString &parentId,
                       const QString &label, const QString &smartDirectory)
    {
        const QString found = m_target.findChild(parentId, name, kind);
        if (!found.isEmpty())
            return found;
        const QString id = m_target.createNode(parentId, name, kind, smartDirectory);
        if (id.isEmpty()) {
            m_result.notBroughtAcross.append(QStringLiteral("%1 (%2)").arg(label, kindLabel(kind)));
            return id;
        }
        switch (kind) {
        case NodeKind::folder:
            ++m_result.folders;
            break;
        case NodeKind::playlist:
            ++m_result.playlists;
            break;
        case NodeKind::smartPlaylist:
            ++m_result.smartPlaylists;
            break;
        }
        return id;
    }

    // Walks the nodes depth first. parentId is where nodes are made in the target, while prefix
    // builds the readable trail for messages, such as "Songs / Easter".
    void migrate(const QList<Tree::Node> &nodes, const QString &parentId, const QString &prefix)
    {
        for (const Tree::Node &node : nodes) {
            // The target needs a name to search by, so nameless nodes of any kind get this one.
            const QString name = node.name.isEmpty() ? QStringLiteral("Playlist") : node.name;
            const QString label = prefix.isEmpty() ? name : prefix + QStringLiteral(" / ") + name;
            switch (node.kind) {
            case NodeKind::folder: {
                const QString id = ensureNode(name, NodeKind::folder, parentId, label, QString());
                // If the folder could not be made, its children go under the nearest parent
                // instead of being lost; their labels still show the folder.
                migrate(node.children, id.isEmpty() ? parentId : id, label);
                break;
            }
            case NodeKind::playlist: {
                const QString id = ensureNode(name, NodeKind::playlist, parentId, label, QString());
                if (!id.isEmpty())
                    addItems(node, id, label);
                break;
            }
            case NodeKind::smartPlaylist: {
                QString directory;
                if (node.smartDirectory) {
                    directory = Tree::resolveFile(m_context, *node.smartDirectory);
                    // With nothing found here, the best guess is kept so that the smart playlist
                    // still points somewhere; value(0) is empty when there are no candidates.
                    if (directory.isEmpty())
                        directory = Tree::candidatePaths(m_context, *node.smartDirectory).value(0);
                }
                const QString id = ensureNode(name, NodeKind::smartPlaylist, parentId, label,
                                              directory);
                // createNode receives the directory only for a new node, so this call is what
                // brings an already existing one up to date.
                if (!id.isEmpty() && !directory.isEmpty())
                    m_target.setSmartDirectory(id, directory);
                break;
            }
            }
        }
    }

private:
    void addItems(const Tree::Node &node, const QString &playlistId, const QString &label)
    {
        // Read once before the loop: items are compared with what the playlist held beforehand,
        // not with those added in this pass.
        const QStringList present = m_target.assetNames(playlistId);
        for (const Tree::Item &item : node.items) {
            if (item.kind != Tree::ItemKind::media || !item.fileRef)
                continue;
            QString path = Tree::resolveFile(m_context, *item.fileRef);
            const bool exists = !path.isEmpty();
            if (!exists) {
                path = Tree::candidatePaths(m_context, *item.fileRef).value(0);
                if (path.isEmpty())
                    continue;
            }
            // completeBaseName drops just the last suffix: "clip.v2.mp4" becomes "clip.v2".
            const QString displayName
                    = item.name.isEmpty() ? QFileInfo(path).completeBaseName() : item.name;
            if (present.contains(displayName))
                continue;
            const bool added = m_target.addFile(playlistId, path, displayName, exists);
            if (exists) {
                // A found file is recorded even if the target refuses it, whereas mediaFiles
                // counts accepted ones.
                m_result.resolvedFiles.insert(path);
                if (added)
                    ++m_result.mediaFiles;
            } else if (added) {
                ++m_result.missingMarked;
            } else {
                m_result.notBroughtAcross.append(
                        ProRevozoruvMigrator::tr("%1 / %2 (missing file)").arg(label, displayName));
            }
        }
    }

    const Tree::LookupContext &m_context;
    prorevozoruv::MediaBinTarget &m_target;
    ProRevozoruvMigrator::MediaResult &m_result;
};

// True for an empty list as well. This keeps an unused audio document from creating an empty
// "Audio Bin" folder.
bool onlyDefaultPlaylist(const QList<Tree::Node> &nodes)
{
    for (const Tree::Node &node : nodes) {
        if (node.kind != NodeKind::playlist || !node.items.isEmpty()
            || node.name != QLatin1String("Playlist"))
            return false;
    }
    return true;
}

// Appends pointers into the given lists, in document order, so the document must stay alive and
// unchanged while they are used. Smart playlists are left out.
void collectPlaylists(const QList<Tree::Node> &nodes, QList<const Tree::Node *> &out)
{
    for (const Tree::Node &node : nodes) {
        if (node.kind == NodeKind::folder)
            collectPlaylists(node.children, out);
        else if (node.kind == NodeKind::playlist)
            out.append(&node);
    }
}

} // namespace

// Zero counts are left out. Untranslated, two playlists, five files and one missing file give "2
// media playlist(s) · 5 media file(s) — 1 missing, marked for Relink".
QString ProRevozoruvMigrator::MediaResult::summary() const
{
    QStringList parts;
    if (playlists > 0)
        parts.append(tr("%n media playlist(s)", nullptr, playlists));
    if (folders > 0)
        parts.append(tr("%n folder(s)", nullptr, folders));
    if (smartPlaylists > 0)
        parts.append(tr("%n smart playlist(s)", nullptr, smartPlaylists));
    if (mediaFiles > 0)
        parts.append(tr("%n media file(s)", nullptr, mediaFiles));
    QString text = parts.join(QStringLiteral(" · "));
    if (missingMarked > 0)
        text = tr("%1 — %2 missing, marked for Relink").arg(text).arg(missingMarked);
    // The two-argument arg() fills both places in one pass, so a "%1" inside a node name is not
    // replaced in turn.
    if (!notBroughtAcross.isEmpty())
        text = tr("%1 — not brought across yet: %2")
                       .arg(text, notBroughtAcross.join(QStringLiteral(", ")));
    return text;
}

ProRevozoruvMigrator::MediaResult
ProRevozoruvMigrator::migrateMediaBins(const QList<Document> &documents,
                                       const LookupContext &context,
                                       prorevozoruv::MediaBinTarget &target)
{
    MediaResult result;
    MediaMigration migration(context, target, result);
    for (const Document &document : documents) {
        if (document.kind != Tree::DocumentKind::media && document.kind != Tree::DocumentKind::audio)
            continue;
        if (onlyDefaultPlaylist(document.nodes))
            continue;
        if (document.kind == Tree::DocumentKind::audio) {
            const QString audio = QStringLiteral("Audio Bin");
            // If this folder cannot be made the id is empty, and the audio nodes go to the top
            // level.
            const QString id = migration.ensureNode(audio, NodeKind::folder, QString(), audio,
                                                    QString());
            migration.migrate(document.nodes, id, audio);
        } else {
            migration.migrate(document.nodes, QString(), QString());
        }
    }
    return result;
}

// Makes one plan per playlist, even when none of its files are found, so an empty plan is
// possible.
QList<ProRevozoruvMigrator::ServicePlan>
ProRevozoruvMigrator::planServices(const Document &document, const LookupContext &context)
{
    QList<const Tree::Node *> playlists;
    collectPlaylists(document.nodes, playlists);
    QList<ServicePlan> plans;
    for (const Tree::Node *node : std::as_const(playlists)) {
        ServicePlan plan;
        plan.name = node->name;
        // A header applies to the presentations after it until the next header, and starts empty
        // for each playlist.
        QString header;
        for (const Tree::Item &item : node->items) {
            if (item.kind == Tree::ItemKind::header) {
                header = item.name;
            } else if (item.kind == Tree::ItemKind::presentation && item.fileRef) {
                const QString path = Tree::resolveFile(context, *item.fileRef);
                if (path.isEmpty())
                    plan.missingNames.append(item.name);
                else if (!prorevozoruv::isHiddenName(path))
                    plan.entries.append({path, header, item.name});
            }
        }
        plans.append(plan);
    }
    return plans;
}

} // namespace qiv
