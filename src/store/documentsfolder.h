#pragma once

#include <QByteArray>
#include <QString>

namespace qiv {

// Subfolders of the documents folder, by kind number.
enum DocumentsSubfolder : int {
    documentsLibraryFolder = 0, // "Libraries/Default"
    documentsPlaylistsFolder = 1, // "Playlists"
    documentsThemesFolder = 2, // "Themes"
    documentsMediaFolder = 3, // "Media/Assets"
    documentsStageFolder = 4, // "Stage"
    documentsConfigurationFolder = 5, // "Configuration"
    documentsInboxFolder = 6, // "Inbox"
};

inline constexpr DocumentsSubfolder allDocumentsSubfolders[]
        = {documentsLibraryFolder, documentsPlaylistsFolder, documentsThemesFolder,
           documentsMediaFolder,   documentsStageFolder,     documentsConfigurationFolder,
           documentsInboxFolder};

inline constexpr QLatin1String documentsMarkerName{".qivvavozarar"};

// "QIV Vavozarar" in the user's documents location; creates nothing.
QString documentsRootPath();
// The root, after creating it, its subfolders and the marker where missing.
QString documentsFolder();
// Empty for a value outside the enum.
QString documentsSubfolderName(DocumentsSubfolder kind);
QString documentsSubfolderPath(DocumentsSubfolder kind, const QString &root);
// True for a folder with the marker, or with a song document in "Libraries/Default".
bool isDocumentsFolder(const QString &path);
// A fresh, not yet created folder path in the temporary folder.
QString stagingFolderPath(const QString &prefix);

namespace QivDocumentIO {

// "QIV Vavozarar " and the program's version
QString generatorString();
// Writes the whole file or leaves the previous one as it was.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error);

} // namespace QivDocumentIO

} // namespace qiv
