/*
 * Imports one file into the library as text songs, a deck or a ProRevozoruv document, and reports
 * the outcome as a status, a message and the ids of what was filed. The song importers read, parse
 * and check the file before they touch the library, so a song file that is refused leaves nothing
 * behind. A single song then goes to the library and the running order, while the songs of a
 * songbook go to the library only. Long imports ask a keepGoing callback between steps; songs of a
 * songbook filed before a cancellation stay.
 */
#include "importers/fileimport.h"

#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "import/importfile.h"
#include "import/prorevozoruv6importer.h"
#include "import/prorevozoruvdocument.h"
#include "import/songselectimport.h"
#include "import/songtext.h"
#include "model/responsivewait.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

#include <utility>

namespace qiv {
namespace {

// Stands in for QObject::tr in free functions, with a fixed translation context. The default of -1
// for n means that the text has no count.
QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("qiv::fileimport", text, comment, n);
}

// Gives a result without ids; the addSong functions or importDeck fill them in once something is
// filed.
FileImportResult imported(const QString &message)
{
    FileImportResult result;
    result.status = FileImportStatus::Imported;
    result.message = message;
    return result;
}

// Why a song is refused when it is past what any song holds; empty when it is not. Its texts
// name their context: lupdate would file a tr() here under "qiv".
QString songBoundsRefusal(const QString &path, const QString &title, bool tooLong,
                          qsizetype longestLine)
{
    // The limits themselves are allowed and only values past them refused. The line length is
    // tested first, so a song that breaks both rules is reported for its line.
    const QString name = QFileInfo(path).fileName();
    if (longestLine > maxSongLineLength)
        return QCoreApplication::translate(
                       "qiv::fileimport",
                       "%1 was not imported: it has a line of %L2 characters, and no song has a "
                       "line over %L3.")
                .arg(name)
                .arg(longestLine)
                .arg(maxSongLineLength);
    if (tooLong)
        return QCoreApplication::translate(
                       "qiv::fileimport",
                       "%1 was not imported: “%2” would be one song of more than %L3 sections or "
                       "%L4 lines, and no song is that long. If the file holds many songs, start "
                       "each with {title:} or {new_song}.")
                .arg(name, title)
                .arg(maxSongSections)
                .arg(maxSongLines);
    return {};
}

} // namespace

// Used when the file could not be read, converted or accepted; skipped is for a file without
// lyrics and for a cancelled import.
FileImportResult FileImportResult::failed(const QString &message)
{
    FileImportResult result;
    result.status = FileImportStatus::Failed;
    result.message = message;
    return result;
}

FileImportResult FileImportResult::skipped(const QString &message)
{
    FileImportResult result;
    result.status = FileImportStatus::Skipped;
    result.message = message;
    return result;
}

namespace fileimport {

// On failure the text is empty and the encoding is left as the caller set it. The reason for the
// failure is not passed on, so a caller that needs it has to read the file again.
bool readTextFile(const QString &path, QString &text, TextEncoding *encoding)
{
    QByteArray bytes;
    text.clear();
    if (readImportFile(path, &bytes) != ImportFileRead::Ok)
        return false;
    ImportText decoded = decodeImportText(bytes);
    text = std::move(decoded.text);
    if (encoding)
        *encoding = decoded.encoding;
    return true;
}

// Replaces any id the entry had with "lib-" and eight hex digits, as in "lib-1a2b3c4d". The id
// reported is the one of the entry that the library returns.
void addSongToLibrary(RevozoruvEngine &engine, LibraryEntry entry, FileImportResult &result)
{
    entry.id = QStringLiteral("lib-")
               + QUuid::createUuid().toString(QUuid::Id128).toLower().left(8);
    result.libraryId = engine.songLibrary().add(entry).id;
}

void addSongToLibraryAndPlan(RevozoruvEngine &engine, LibraryEntry entry,
                             FileImportResult &result)
{
    addSongToLibrary(engine, std::move(entry), result);
    engine.addSongToPlan(result.libraryId);
    // The cue has the same id as the library song. It is looked up instead of assumed, so cueId
    // stays empty when the running order did not take the song.
    result.cueId = engine.runningOrder().find(result.libraryId) ? result.libraryId : QString();
}

// Tries the SongSelect format first and falls back to ChordPro or plain text, which may hold many
// songs. An empty keepGoing means that the import can't be cancelled.
FileImportResult importSongText(RevozoruvEngine &engine, const QString &path,
                                const std::function<bool()> &keepGoing)
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    bool read = false;
    bool songSelect = false;
    // Reading and decoding a songbook of tens of megabytes takes a while: off this thread. A
    // small regular file is read here: starting a thread for each of a folder of songs cost a
    // busy machine more than the reading.
    const auto readText = [&] {
        read = readTextFile(path, text, &encoding);
        songSelect = read && SongSelectImport::looksLikeSongSelect(text);
    };
    // The limit is 262144 bytes: a file one byte smaller is read here, one of exactly that size on
    // the other thread. Anything that is not a regular file, or reports a size of zero, goes there
    // too.
    constexpr qint64 readHereBelow = 256 * 1024;
    const QFileInfo file(path);
    if (file.isFile() && file.size() > 0 && file.size() < readHereBelow)
        readText();
    else
        waitResponsively("qiv-song-text", readText);
    if (!read) {
        // readTextFile only tells that it failed, so a second read finds out whether the size was
        // the reason.
        QByteArray probe;
        if (readImportFile(path, &probe) == ImportFileRead::TooLarge)
            return FileImportResult::failed(importFileTooLargeMessage(path));
        const QFileInfo info(path);
        // Something that exists but is neither a file nor a folder gets its own message; a folder
        // or a missing path falls through to the general one.
        if (info.exists() && !info.isFile() && !info.isDir())
            return FileImportResult::failed(
                    tr("%1 is not a regular file (a pipe, a device or a socket), so it was not read.")
                            .arg(info.fileName()));
        return FileImportResult::failed(tr("Couldn't parse as ChordPro / text"));
    }
    if (looksLikeBinary(text))
        return FileImportResult::failed(
                tr("%1 is not a text file (it holds binary data), so it was not imported.")
                        .arg(file.fileName()));
    // When the text looks like SongSelect but does not parse as such, nothing is returned here and
    // the same text goes to the ChordPro parser below.
    if (songSelect) {
        SongSelectResult parsed = SongSelectImport::parse(text);
        if (parsed.ok) {
            // The ChordPro parser reports these measures itself, but here they have to be counted.
            // Lines are summed over the sections: sections of 4, 6 and 4 lines make 14.
            qsizetype lines = 0;
            qsizetype longest = 0;
            for (const SongSection &section : std::as_const(parsed.entry.sections)) {
                lines += section.lines.size();
                for (const QString &line : section.lines)
                    longest = qMax(longest, line.size());
            }
            // Done before the check, so that a refusal names the song by the title it would have
            // been filed under.
            parsed.entry.title = sensibleSongTitle(parsed.entry.title);
            const QString refusal = songBoundsRefusal(
                    path, parsed.entry.title,
                    parsed.entry.sections.size() > maxSongSections || lines > maxSongLines, longest);
            if (!refusal.isEmpty())
                return FileImportResult::failed(refusal);
            FileImportResult result = imported(withEncodingNote(
                    tr("Imported %1 from SongSelect.").arg(parsed.entry.title), encoding));
            addSongToLibraryAndPlan(engine, parsed.entry, result);
            return result;
        }
    }
    // Every song of the file with lyrics; the result names the first one filed.
    QList<LibraryEntry> entries;
    int chordLines = 0;
    int tabLines = 0;
    bool stopped = false;
    // Once the callback has said no, the answer sticks and the callback is not asked again, so a
    // later check can't resume a stopped import.
    const auto goOn = [&] {
        stopped = stopped || (keepGoing && !keepGoing());
        return !stopped;
    };
    QList<ParsedSongText> songs = parseChordProSongs(text, goOn);
    // A stopped parse may have returned only part of the songs, so its list is dropped.
    if (stopped)
        return FileImportResult::skipped(tr("Cancelled"));
    // A file with a song past what any song holds is refused whole.
    for (const ParsedSongText &song : std::as_const(songs)) {
        const QString refusal = songBoundsRefusal(path, song.title, song.tooLong, song.longestLine);
        if (!refusal.isEmpty())
            return FileImportResult::failed(refusal);
    }
    entries.reserve(songs.size());
    // Each song is let go once used, so that a songbook's hundreds of thousands are not
    // all freed at once at the end.
    for (ParsedSongText &parsed : songs) {
        const ParsedSongText song = std::exchange(parsed, ParsedSongText());
        LibraryEntry entry = songEntryFromText(song);
        // Counted before the test for sections, so lines left out of a song that is not filed are
        // in the totals too.
        chordLines += song.chordLinesLeftOut;
        tabLines += song.tabLinesLeftOut;
        // Only the last suffix is dropped: "Psalm.23.txt" gives "Psalm.23". Several untitled songs
        // in one file all get the same title.
        if (song.untitled)
            entry.title = QFileInfo(path).completeBaseName();
        if (!entry.sections.isEmpty())
            entries.append(std::move(entry));
        // Nothing has been filed yet, so cancelling here leaves the library as it was.
        if (!goOn())
            return FileImportResult::skipped(tr("Cancelled"));
    }
    if (entries.isEmpty())
        return FileImportResult::skipped(tr("No lyrics in it"));
    // A songbook's songs would flood the service (hundreds of thousands of cues).
    const bool songbook = entries.size() > 1;
    QString message = !songbook ? tr("Imported as song")
                                : QCoreApplication::translate(
                                          "qiv::fileimport", "Imported %n songs into the library",
                                          nullptr, int(entries.size()));
    // The message so far is put in at %1 of the longer one, and %n takes the count: 3 chord lines
    // and 2 tablature lines give 5.
    if (chordLines > 0 && tabLines > 0)
        message = QCoreApplication::translate("qiv::fileimport",
                                              "%1 (%n chord and tablature line(s) left out)", nullptr,
                                              chordLines + tabLines)
                          .arg(message);
    else if (chordLines > 0)
        message = QCoreApplication::translate("qiv::fileimport", "%1 (%n chord line(s) left out)",
                                              nullptr, chordLines)
                          .arg(message);
    else if (tabLines > 0)
        message = QCoreApplication::translate("qiv::fileimport", "%1 (%n tablature line(s) left out)",
                                              nullptr, tabLines)
                          .arg(message);
    FileImportResult result = imported(withEncodingNote(message, encoding));
    if (!songbook) {
        addSongToLibraryAndPlan(engine, std::move(entries.first()), result);
        return result;
    }
    engine.songLibrary().reserve(entries.size());
    // Filed outside the loop, because the result returned has to name the first song.
    addSongToLibrary(engine, std::move(entries.first()), result);
    for (qsizetype i = 1; i < entries.size(); ++i) {
        if (!goOn()) {
            // At this point i songs are filed: a stop at i = 3 comes after entries 0, 1 and 2.
            // They stay in the library, so the status remains Imported, and the new message
            // replaces the one about left-out lines.
            result.message = withEncodingNote(
                    tr("Imported %1 of %n songs, then cancelled", nullptr, int(entries.size()))
                            .arg(i),
                    encoding);
            break;
        }
        // The id of each later song goes into a copy, which keeps the first song's id in the
        // result.
        FileImportResult later = result;
        addSongToLibrary(engine, std::move(entries[i]), later);
    }
    return result;
}

// Cancellation and refusal are tested before the outcome, as they have messages of their own.
// Every branch of the failed case returns, so the code after the switch handles only decks that
// were imported, as page images or as text.
FileImportResult importDeck(RevozoruvEngine &engine, const QString &path,
                            const std::function<bool()> &keepGoing)
{
    const DeckImportResult deck
            = engine.importPresentationDeck(path, true, QString(), false, keepGoing);
    if (deck.cancelled)
        return FileImportResult::skipped(tr("Cancelled"));
    if (deck.refused)
        return FileImportResult::failed(deck.error);
    FileImportResult result;
    switch (deck.outcome) {
    case DeckImportOutcome::pageImages:
        result = imported(QCoreApplication::translate("qiv::fileimport", "Imported %n page(s) as “%1”", nullptr,
                                                     int(deck.slideCount))
                                  .arg(deck.title));
        break;
    case DeckImportOutcome::textOnly:
        result = imported(QCoreApplication::translate("qiv::fileimport", "Imported %n slide(s) as text", nullptr,
                                                     int(deck.slideCount)));
        break;
    case DeckImportOutcome::failed: {
        const QFileInfo info(path);
        // The checks go from the specific to the general: a PDF has its own message, next comes a
        // refusal by the reader, and last canRasterize tells a failed conversion from a missing
        // LibreOffice.
        if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
            return FileImportResult::failed(
                    tr("Couldn't render %1. The file may be corrupt or password-protected.")
                            .arg(info.completeBaseName()));
        if (!deck.readerRefusal.isEmpty())
            return FileImportResult::failed(tr("Refused: %1").arg(deck.readerRefusal));
        if (DeckRasterizer::canRasterize(path))
            return FileImportResult::failed(tr("LibreOffice conversion failed"));
        return FileImportResult::failed(
                tr("LibreOffice not installed (download from https://www.libreoffice.org)"));
    }
    }
    // Slides the reader refused stay in their places; the message says why they are empty.
    if (!deck.readerRefusal.isEmpty())
        result.message = QStringLiteral("%1. %2").arg(result.message,
                                                      tr("Refused: %1").arg(deck.readerRefusal));
    result.libraryId = deck.id;
    result.cueId = engine.runningOrder().find(deck.id) ? deck.id : QString();
    return result;
}

// The XML importer is tried first and the document reader only if that fails. When both fail, the
// message is the XML importer's error.
FileImportResult importProRevozoruv(RevozoruvEngine &engine, const QString &path)
{
    const ProRevozoruv6Result xml = ProRevozoruv6Importer::importFile(path);
    if (xml.ok) {
        FileImportResult result =
                imported(withEncodingNote(tr("Imported as ProRevozoruv cue"), xml.encoding));
        addSongToLibraryAndPlan(engine, songEntryFromSlides(xml.title, xml.slides), result);
        return result;
    }
    const prorevozoruv::DocumentImport document = prorevozoruv::readDocument(path, 2);
    if (!document.ok)
        return FileImportResult::failed(xml.error);
    const LibraryEntry entry = prorevozoruv::libraryEntryFromDocument(document);
    // The document was readable but gives no sections, so this is a skip and not a failure, and no
    // empty song is filed.
    if (entry.sections.isEmpty())
        return FileImportResult::skipped(tr("No lyric text in this presentation"));
    FileImportResult result = imported(tr("Imported “%1”").arg(entry.title));
    addSongToLibraryAndPlan(engine, entry, result);
    return result;
}

// Every failure returns the caller's message, so this can be tried on a file that another reader
// has turned down without losing the first error.
FileImportResult importProRevozoruv6(RevozoruvEngine &engine, const QString &path,
                                     const QString &fallbackMessage)
{
    QByteArray bytes;
    // The raw bytes are tested before decoding and parsing, so a file of another format is turned
    // away early.
    if (readImportFile(path, &bytes) != ImportFileRead::Ok || !looksLikeProRevozoruv6(bytes))
        return FileImportResult::failed(fallbackMessage);
    const ImportText text = decodeImportText(bytes);
    const ProRevozoruv6Result xml = ProRevozoruv6Importer::parse(text.text);
    if (!xml.ok)
        return FileImportResult::failed(fallbackMessage);
    FileImportResult result =
            imported(withEncodingNote(tr("Imported as ProRevozoruv 6 cue"), text.encoding));
    addSongToLibraryAndPlan(engine, songEntryFromSlides(xml.title, xml.slides), result);
    return result;
}

} // namespace fileimport
} // namespace qiv
