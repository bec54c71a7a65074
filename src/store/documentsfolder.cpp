/*
 * Locates, creates and recognises the documents folder, and offers the file helpers that exports
 * build on. documentsRootPath only computes a path; documentsFolder calls it and then creates what
 * is missing, so it can be called repeatedly. Subfolder paths take the root as a parameter, which
 * lets isDocumentsFolder examine a folder other than the user's own.
 */
#include "store/documentsfolder.h"

#include "model/programversion.h"
#include "store/documentnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace qiv {

namespace {

constexpr char markerText[] = "QIV Vavozarar documents folder\n";

} // namespace

QString documentsRootPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Some systems report no documents location; the home folder then serves as the base.
    if (documents.isEmpty())
        documents = QDir(QDir::homePath()).filePath(QStringLiteral("Documents"));
    return QDir(documents).filePath(QStringLiteral("QIV Vavozarar"));
}

QString documentsFolder()
{
    const QString root = documentsRootPath();
    // mkpath also creates missing parents and accepts existing folders, so this brings the root
    // into being before the marker is written into it.
    for (DocumentsSubfolder kind : allDocumentsSubfolders)
        QDir().mkpath(documentsSubfolderPath(kind, root));
    const QString marker = QDir(root).filePath(documentsMarkerName);
    if (!QFileInfo::exists(marker)) {
        QFile file(marker);
        // The -1 leaves out the string's terminating zero. A marker that can't be written is not
        // reported; the root is returned all the same.
        if (file.open(QIODevice::WriteOnly))
            file.write(markerText, sizeof(markerText) - 1);
    }
    return root;
}

QString documentsSubfolderName(DocumentsSubfolder kind)
{
    switch (kind) {
    case documentsLibraryFolder:
        return QStringLiteral("Libraries/Default");
    case documentsPlaylistsFolder:
        return QStringLiteral("Playlists");
    case documentsThemesFolder:
        return QStringLiteral("Themes");
    case documentsMediaFolder:
        return QStringLiteral("Media/Assets");
    case documentsStageFolder:
        return QStringLiteral("Stage");
    case documentsConfigurationFolder:
        return QStringLiteral("Configuration");
    case documentsInboxFolder:
        return QStringLiteral("Inbox");
    default:
        return {};
    }
}

QString documentsSubfolderPath(DocumentsSubfolder kind, const QString &root)
{
    return QDir(root).filePath(documentsSubfolderName(kind));
}

bool isDocumentsFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    if (QFileInfo::exists(QDir(path).filePath(documentsMarkerName)))
        return true;
    // Without a marker, a song document directly in the library folder is enough. Deeper folders
    // are not searched, and a missing library folder lists no files.
    const QDir library(documentsSubfolderPath(documentsLibraryFolder, path));
    const QFileInfoList files = library.entryInfoList(QDir::Files);
    for (const QFileInfo &file : files) {
        if (isSongDocumentFile(file.fileName()))
            return true;
    }
    return false;
}

QString stagingFolderPath(const QString &prefix)
{
    // Eight hex digits of a random UUID make a clash unlikely; the caller creates the folder.
    const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
    return QDir(QDir::tempPath()).filePath(prefix + unique);
}

namespace QivDocumentIO {

QString generatorString()
{
    return QStringLiteral("QIV Vavozarar ") + programVersion();
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    // QSaveFile collects the data in a temporary file and replaces the target only at commit, so a
    // failed open or a short write leaves the old file intact. The target's folder must already
    // exist.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok)
        ok = file.write(data) == data.size();
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    // The text is set only on failure, so callers go by the returned value.
    if (!ok && error)
        *error = QCoreApplication::translate("qiv::QivDocumentIO", "Couldn't write %1")
                         .arg(QFileInfo(path).fileName());
    return ok;
}

} // namespace QivDocumentIO

} // namespace qiv
