#pragma once

// The migrated media bin written into the engine's media library: folders,
// playlists and smart folders become media playlist nodes, files become assets
// (copied into the media folder, or used where they lie). One media batch of the
// engine spans the target's life, so the library is saved and announced once.

#include "import/prorevozoruvmigrator.h"

#include <QHash>
#include <QString>

namespace qiv {

class MediaLibraryModel;
class RevozoruvEngine;

namespace prorevozoruv {

class EngineMediaBinTarget : public MediaBinTarget
{
public:
    // Copies by the setting "prefs/manageMedia" (default true), always with forceCopy.
    EngineMediaBinTarget(RevozoruvEngine *engine, bool forceCopy);
    ~EngineMediaBinTarget() override;
    EngineMediaBinTarget(const EngineMediaBinTarget &) = delete;
    EngineMediaBinTarget &operator=(const EngineMediaBinTarget &) = delete;

    QString findChild(const QString &parentId, const QString &name, NodeKind kind) override;
    QString createNode(const QString &parentId, const QString &name, NodeKind kind,
                       const QString &smartDirectory) override;
    void setSmartDirectory(const QString &nodeId, const QString &directory) override;
    QStringList assetNames(const QString &playlistId) override;
    bool addFile(const QString &playlistId, const QString &path, const QString &displayName,
                 bool exists) override;

    bool copiesIntoMediaFolder() const { return m_copyIntoMediaFolder; }

private:
    QString resolveAsset(const QString &path, const QString &displayName, bool exists);
    QString findAssetByPath(const QString &path) const;

    RevozoruvEngine *m_engine;
    MediaLibraryModel &m_media;
    bool m_copyIntoMediaFolder;
    QHash<QString, QString> m_assetCache; // source path -> asset id
};

} // namespace prorevozoruv
} // namespace qiv
