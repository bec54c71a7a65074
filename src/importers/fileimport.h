#pragma once

// The file import front end of the import wizard: one call per recognised
// file, which reads the file whole, then files it in the library and the
// running order through the engine and reports one line for the result list.
// A file that fails adds nothing.

#include "import/importfile.h"
#include "model/libraryentry.h"

#include <QString>

#include <functional>

namespace qiv {

class RevozoruvEngine;

enum class FileImportStatus : int { Imported = 0, Skipped = 1, Failed = 2 };

struct FileImportResult
{
    FileImportStatus status = FileImportStatus::Failed;
    QString message;
    QString libraryId;
    QString cueId;

    static FileImportResult failed(const QString &message);
    static FileImportResult skipped(const QString &message);
};

namespace fileimport {

// The whole file as text (decodeImportText: a byte order mark, else UTF-8, else
// Windows-1252), with how it was read; false when it cannot be read (not a
// regular file, over the import limit).
bool readTextFile(const QString &path, QString &text, TextEncoding *encoding = nullptr);

// SongSelect, ChordPro and plain text; every song of a file of several. A file of one song
// goes to the library and the running order; the songs of a songbook (a file of several) go
// to the library only, where the operator takes the ones the service needs. `keepGoing`,
// when given, is asked between songs (to serve the event loop, to show progress);
// false stops the file there, keeping the songs already filed.
FileImportResult importSongText(RevozoruvEngine &engine, const QString &path,
                                const std::function<bool()> &keepGoing = {});
// PowerPoint, OpenDocument, Keynote and PDF decks. keepGoing, when given, is asked while the
// deck converts; false cancels it.
FileImportResult importDeck(RevozoruvEngine &engine, const QString &path,
                            const std::function<bool()> &keepGoing = {});
// ProRevozoruv 6 XML, else a ProRevozoruv 7 presentation.
FileImportResult importProRevozoruv(RevozoruvEngine &engine, const QString &path);
// The second chance of a ".pro" that is not a ProRevozoruv 7 presentation.
FileImportResult importProRevozoruv6(RevozoruvEngine &engine, const QString &path,
                                     const QString &fallbackMessage);
// Files the song under a new "lib-" id and appends it to the running order.
void addSongToLibraryAndPlan(RevozoruvEngine &engine, LibraryEntry entry,
                             FileImportResult &result);
// Files the song under a new "lib-" id.
void addSongToLibrary(RevozoruvEngine &engine, LibraryEntry entry, FileImportResult &result);

} // namespace fileimport
} // namespace qiv
