#pragma once

// What a ProRevozoruv 7 setup keeps about its playlists, read into a tree: a home
// folder (a library root), a ".proPlaylist" (a ZIP archive or the same content
// unpacked into a folder) or a bare playlist document. File references stay as
// written on the machine that made them; the lookup functions turn them into local
// paths on this one.

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace qiv {

class ProRevozoruvLibraryTree
{
    Q_DECLARE_TR_FUNCTIONS(ProRevozoruvLibraryTree)

public:
    enum class ItemKind : int { header = 0, presentation = 1, media = 2, other = 3 };
    enum class NodeKind : int { folder = 0, playlist = 1, smartPlaylist = 2 };
    enum class DocumentKind : int { presentations = 0, media = 1, audio = 2, other = 3 };

    struct FileRef
    {
        QUrl url; // a "file:" URL, or invalid
        int root = 0; // 1 to 12; 0 unknown
        QString relativePath; // below the root, either slash

        bool isUsable() const { return url.isValid() || !relativePath.isEmpty(); }
        QString displayName() const;
    };

    struct Item
    {
        QString id;
        QString name;
        ItemKind kind = ItemKind::other;
        std::optional<FileRef> fileRef;
    };

    struct Node
    {
        QString id;
        QString name;
        NodeKind kind = NodeKind::playlist;
        QList<Node> children; // folders
        QList<Item> items; // playlists and smart playlists
        std::optional<FileRef> smartDirectory;
    };

    struct Document
    {
        QString name;
        DocumentKind kind = DocumentKind::other;
        QList<Node> nodes;
        QString sourcePath;
    };

    struct Manifest
    {
        bool ok = false;
        QString error;
        QString root;
        QString manifestPath;
        bool temporary = false; // root is a folder made here, to be deleted
    };

    // One playlist read; a temporary root stays until discardTemporary.
    struct PlaylistFile
    {
        bool ok = false;
        QString error;
        QString name;
        DocumentKind kind = DocumentKind::other;
        QList<Node> nodes;
        QString sourcePath;
        QString root;
        bool temporary = false;

        Document document() const { return {name, kind, nodes, sourcePath}; }
        void discardTemporary();
    };

    // What the lookups of one migration share: the three folders, and the names found
    // below the search folder, gathered the first time a search by name needs them.
    struct LookupContext
    {
        QString libraryRoot;
        QString searchFolder;
        QString homePath;

        struct NameIndex
        {
            QString folder;
            QHash<QString, QString> firstPath; // file name -> first path in walk order
        };
        std::shared_ptr<NameIndex> names = std::make_shared<NameIndex>();
    };

    static QList<Document> readLibrary(const QString &folder);
    static PlaylistFile readPlaylist(const QString &path);
    static Manifest locateManifest(const QString &path);
    // Writes the stored entries of the archive below folder; returns how many files.
    static int extractStoredEntries(const QByteArray &archive, const QString &folder);
    static QStringList listPlaylists(const QString &folder);
    static QString playlistName(const QString &path);
    static std::optional<Document> parseDocument(const QByteArray &bytes, const QString &name,
                                                 const QString &sourcePath);

    // A regular file that is not empty and decodes as a message with a field 3.
    static bool isPlaylistManifest(const QString &file);
    // The suffix "proplaylist" (any case, existing or not); else a folder holding
    // an entry "data", or a file that is a manifest.
    static bool isPlaylistPath(const QString &path);
    // At least two of "Libraries", "Playlists", "Themes", "Configuration" and
    // "Media" are folders directly inside.
    static bool isLibraryRoot(const QString &folder);

    // Lookups of file references written elsewhere.
    static QString rootFolder(const LookupContext &context, int root);
    static QString joinPath(const QString &base, const QString &relative);
    // A path below another user's home (any drive, or a Mac's "/Users") under this
    // user's home; empty when it is not one.
    static QString remapForeignPath(const LookupContext &context, const QString &path);
    static QStringList candidatePaths(const LookupContext &context, const FileRef &ref);
    // The first candidate that exists, else the first entry of that name below the
    // search folder; empty when there is none.
    static QString resolveFile(const LookupContext &context, const FileRef &ref);
};

} // namespace qiv
