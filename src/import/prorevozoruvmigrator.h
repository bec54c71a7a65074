#pragma once

// The work a ProRevozoruv setup makes for the program: the structure of its media
// and audio bins for a media bin (through MediaBinTarget), and the playlists of a
// presentation playlist document as ordered lists of local presentation files.

#include "import/prorevozoruvlibrarytree.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

namespace prorevozoruv {

// What receives the migrated media bin.
class MediaBinTarget
{
public:
    using NodeKind = ProRevozoruvLibraryTree::NodeKind;

    virtual ~MediaBinTarget() = default;
    // An existing node of that kind and name directly under the parent (empty: the top
    // level), or empty.
    virtual QString findChild(const QString &parentId, const QString &name, NodeKind kind) = 0;
    // The new node's id, or empty when it could not be made.
    virtual QString createNode(const QString &parentId, const QString &name, NodeKind kind,
                               const QString &smartDirectory) = 0;
    virtual void setSmartDirectory(const QString &nodeId, const QString &directory) = 0;
    virtual QStringList assetNames(const QString &playlistId) = 0;
    // A missing file (exists false) is added as a reference to relink later.
    virtual bool addFile(const QString &playlistId, const QString &path,
                         const QString &displayName, bool exists) = 0;
};

} // namespace prorevozoruv

class ProRevozoruvMigrator
{
    Q_DECLARE_TR_FUNCTIONS(ProRevozoruvMigrator)

public:
    using Document = ProRevozoruvLibraryTree::Document;
    using LookupContext = ProRevozoruvLibraryTree::LookupContext;

    struct MediaResult
    {
        int folders = 0;
        int playlists = 0;
        int smartPlaylists = 0;
        int mediaFiles = 0;
        int missingMarked = 0;
        QSet<QString> resolvedFiles;
        QStringList notBroughtAcross;

        QString summary() const;
    };

    struct ServiceEntry
    {
        QString path;
        QString header;
        QString itemName;
    };

    struct ServicePlan
    {
        QString name;
        QList<ServiceEntry> entries;
        QStringList missingNames;
    };

    static MediaResult migrateMediaBins(const QList<Document> &documents,
                                        const LookupContext &context,
                                        prorevozoruv::MediaBinTarget &target);
    static QList<ServicePlan> planServices(const Document &document, const LookupContext &context);
};

} // namespace qiv
