#pragma once
// ProRevozoruv playlists: a ".proPlaylist" archive (the playlist document in an entry
// "data" next to copies of its presentations) or a bare playlist document, read into
// the ordered list of presentations it names.

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

namespace qiv {

class ProRevozoruvPlaylist
{
    Q_DECLARE_TR_FUNCTIONS(qiv::ProRevozoruvPlaylist)

public:
    struct Item
    {
        QString name;
        QString relativePath; // relative to the ProRevozoruv home folder; may be empty
        QString url; // may be empty
        QString header; // the last header item above it in its playlist
        QByteArray data; // the presentation's bytes when the archive carries them
        QString resolvedPath; // the presentation's file (bare documents only)
    };

    struct Result
    {
        bool ok = false;
        QString error;
        QString name;
        QList<Item> items;
    };

    // An empty home folder is looked for upwards from the file's folder.
    static Result read(const QString &path, const QString &homeFolder);
    // Fills neither data nor resolvedPath.
    static Result parse(const QByteArray &bytes);
    static void walk(QByteArrayView node, Result &result, QString &header, int depth);
    static bool presentationRef(QByteArrayView item, QString *relativePath, QString *url);
    static QString resolveDocument(const Item &item, const QString &homeFolder,
                                   const QString &playlistFolder);
};

namespace prorevozoruv {

// The most local headers one archive scan takes.
inline constexpr int maxStoredZipEntries = 65536;

// The stored entries found by their local headers, the central directory unread.
// Each content is a slice of `archive` (no copy): it lives as long as those bytes do.
QList<QPair<QString, QByteArray>> storedZipEntries(const QByteArray &archive);

} // namespace prorevozoruv

} // namespace qiv
