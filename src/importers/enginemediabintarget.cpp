#include "importers/enginemediabintarget.h"

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"

#include <QFileInfo>
#include <QSettings>

namespace qiv::prorevozoruv {

namespace {

MediaPlaylistKind mappedKind(MediaBinTarget::NodeKind kind)
{
    switch (kind) {
    case MediaBinTarget::NodeKind::folder:
        return MediaPlaylistKind::folder;
    case MediaBinTarget::NodeKind::smartPlaylist:
        return MediaPlaylistKind::smart;
    case MediaBinTarget::NodeKind::playlist:
        break;
    }
    return MediaPlaylistKind::playlist;
}

QString normalisedName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Playlist") : trimmed;
}

} // namespace

EngineMediaBinTarget::EngineMediaBinTarget(RevozoruvEngine *engine, bool forceCopy)
    : m_engine(engine)
    , m_media(engine->mediaModel())
    , m_copyIntoMediaFolder(
              forceCopy || QSettings().value(QStringLiteral("prefs/manageMedia"), true).toBool())
{
    m_engine->mediaModel().beginBatch();
}

EngineMediaBinTarget::~EngineMediaBinTarget()
{
    m_engine->mediaModel().endBatch();
}

QString EngineMediaBinTarget::findChild(const QString &parentId, const QString &name,
                                        NodeKind kind)
{
    const QString wanted = normalisedName(name);
    const MediaPlaylistKind engineKind = mappedKind(kind);
    for (const MediaPlaylist &node : m_media.library().childrenOf(parentId)) {
        if (node.kind == engineKind && node.name == wanted)
            return node.id;
    }
    return QString();
}

QString EngineMediaBinTarget::createNode(const QString &parentId, const QString &name,
                                         NodeKind kind, const QString &smartDirectory)
{
    return m_media.createPlaylist(normalisedName(name), mappedKind(kind), parentId, smartDirectory);
}

void EngineMediaBinTarget::setSmartDirectory(const QString &nodeId, const QString &directory)
{
    m_media.setSmartFolderDirectory(nodeId, directory);
}

QStringList EngineMediaBinTarget::assetNames(const QString &playlistId)
{
    QStringList names;
    const MediaPlaylist *node = m_media.library().playlist(playlistId);
    if (!node)
        return names;
    for (const QString &id : node->assetIds) {
        if (const MediaAsset *asset = m_media.findAsset(id))
            names.append(asset->name);
    }
    return names;
}

bool EngineMediaBinTarget::addFile(const QString &playlistId, const QString &path,
                                   const QString &displayName, bool exists)
{
    const MediaPlaylist *node = m_media.library().playlist(playlistId);
    if (!node || node->kind != MediaPlaylistKind::playlist)
        return false;
    const QString assetId = resolveAsset(path, displayName, exists);
    if (assetId.isEmpty())
        return false;
    m_media.addAssetToPlaylist(playlistId, assetId);
    return true;
}

QString EngineMediaBinTarget::resolveAsset(const QString &path, const QString &displayName,
                                           bool exists)
{
    if (const auto cached = m_assetCache.constFind(path); cached != m_assetCache.constEnd())
        return *cached;
    QString id = findAssetByPath(path);
    if (id.isEmpty() && exists && mediaKindForFile(path) == MediaAssetKind::slides)
        id = m_media.addFile(path, m_copyIntoMediaFolder);
    if (id.isEmpty()) {
        MediaAsset asset = mediaAssetFromFile(path);
        if (!displayName.isEmpty())
            asset.name = displayName;
        if (exists && m_copyIntoMediaFolder) {
            const QString copy = importMediaFile(path);
            id = findAssetByPath(copy);
            asset.url = cleanAbsolutePath(copy);
        }
        if (id.isEmpty())
            id = m_media.addRecord(asset);
    }
    if (!id.isEmpty())
        m_assetCache.insert(path, id);
    return id;
}

QString EngineMediaBinTarget::findAssetByPath(const QString &path) const
{
    const QString clean = cleanAbsolutePath(path);
    for (const MediaAsset &asset : m_media.assets()) {
        if (asset.url == path || (!clean.isEmpty() && cleanAbsolutePath(asset.url) == clean))
            return asset.id;
    }
    return QString();
}

} // namespace qiv::prorevozoruv
