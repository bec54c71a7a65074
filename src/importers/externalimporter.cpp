/*
 * Turns one path into songs, services, themes or media assets in the engine, and returns a mapping
 * for what it filed. importerFor picks the importer by the detected kind of the path. Each import
 * then derives a source key from the path, does its work through the engine and returns the
 * mappings with a message. Mappings from earlier runs are read through the context, so that a
 * source seen before leads back to the item it became. ProRevozoruv playlists take the longest
 * way: their songs are filed and planned one by one, and only then is the service that lists them
 * saved.
 */
#include "importers/externalimporter.h"

#include "engine/documentimport.h"
#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "import/importkinds.h"
#include "import/prorevozoruv6importer.h"
#include "import/prorevozoruvdocument.h"
#include "import/prorevozoruvplaylist.h"
#include "import/songtext.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace qiv {

namespace {

using Kind = SourceMapping::Target::Kind;

// Songs filed through upsertImportedSong come with a ready mapping; this builds the one for every
// other target, stamped with the current time in UTC.
SourceMapping mappingFor(const QString &source, const QString &fingerprint, Kind kind,
                         const QString &id)
{
    SourceMapping mapping;
    mapping.source = source;
    mapping.fingerprint = fingerprint;
    mapping.target.kind = kind;
    mapping.target.id = id;
    mapping.updatedAt = QDateTime::currentDateTimeUtc();
    return mapping;
}

// Without a mapping store in the context, every source counts as never seen.
std::optional<SourceMapping> lookup(const ImportContext &context, const QString &source)
{
    return context.mappings ? context.mappings->lookup(source) : std::nullopt;
}

// The mapped song when the source's mapping is a library entry the engine still has.
QString mappedSong(const ImportContext &context, const QString &source)
{
    const std::optional<SourceMapping> mapping = lookup(context, source);
    // The kind is tested before the id is looked up, because the same source may be mapped to a
    // service, a theme or a media asset. The library lookup catches a song deleted since it was
    // mapped: callers get an empty id, as for a new source.
    if (!mapping || mapping->target.kind != Kind::libraryEntry
        || !context.engine->songLibrary().find(mapping->target.id))
        return QString();
    return mapping->target.id;
}

// Makes names comparable regardless of case and spacing: "  Sunday   Morning " becomes "sunday
// morning". A name of nothing but white space becomes empty.
QString normalizedName(const QString &name)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return name.toLower().split(spaces, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

// Compares enum positions, both ends included, so what an importer takes depends on the order of
// ImportKind. A kind inserted between two bounds is picked up by that importer without any change
// here.
bool kindIn(const QString &path, ImportKind first, ImportKind last)
{
    const int kind = int(ImportKinds::detect(path));
    return kind >= int(first) && kind <= int(last);
}

// Files the entry under source; an entry without sections gives no item.
ImportResult fileSong(const LibraryEntry &entry, const QString &source, const QString &fingerprint,
                      const ImportContext &context)
{
    ImportResult result;
    QString title;
    const PendingMapping pending = upsertImportedSong(entry, source, fingerprint, context, &title);
    if (!pending.hasMapping) {
        result.ok = false;
        result.message = QivFileImporter::tr("no lyrics in it");
        return result;
    }
    result.items.append(pending.mapping);
    result.message = QivFileImporter::tr("“%1” in the Library").arg(title);
    return result;
}

// Files the songs first, since the service is saved as a list of their ids. An item that can't be
// used is passed over and the others still go in; only an unreadable playlist makes the result
// fail.
ImportResult importPlaylist(const QString &path, const QString &fingerprint,
                            const ImportContext &context)
{
    ImportResult result;
    RevozoruvEngine &engine = *context.engine;
    // A playlist may be a folder, with its contents in the file "data" inside. The source keys
    // below are still built from the path as given.
    const QString file = QFileInfo(path).isDir() ? QDir(path).filePath(QStringLiteral("data"))
                                                 : path;
    const ProRevozoruvPlaylist::Result playlist = ProRevozoruvPlaylist::read(file, QString());
    if (!playlist.ok) {
        result.ok = false;
        result.message = playlist.error;
        return result;
    }

    QStringList songIds;
    for (const ProRevozoruvPlaylist::Item &item : playlist.items) {
        const bool carried = !item.data.isEmpty();
        if (!carried
            && (item.resolvedPath.isEmpty() || prorevozoruv::isHiddenName(item.resolvedPath)))
            continue;
        // A document carried inside the playlist has no path of its own, so its key is the
        // playlist's path plus the item name. A linked document is keyed by its own path, the same
        // key it gets when it is imported by itself.
        const QString key = carried ? normalizedSourcePath(path, item.name)
                                    : normalizedSourcePath(item.resolvedPath);
        // Each song is compared by its own fingerprint, not the playlist's, so a changed playlist
        // does not force its unchanged songs to be read again.
        const QString itemFingerprint
                = carried ? bytesFingerprint(item.data) : fileFingerprint(item.resolvedPath);

        QString songId;
        // An empty fingerprint can't show that the contents are unchanged, so such an item is read
        // again.
        if (!itemFingerprint.isEmpty()) {
            const std::optional<SourceMapping> known = lookup(context, key);
            if (known && !known->fingerprint.isEmpty() && known->fingerprint == itemFingerprint)
                songId = mappedSong(context, key);
        }
        // Also reached when the fingerprint matches but the mapped song is gone from the library;
        // the document is then read and filed again.
        if (songId.isEmpty()) {
            // Each document is read whole before anything of it is filed.
            const prorevozoruv::DocumentImport document
                    = carried ? prorevozoruv::parseDocument(item.data, item.name, 2)
                              : prorevozoruv::readDocument(item.resolvedPath, 2);
            if (!document.ok)
                continue;
            const PendingMapping pending
                    = upsertImportedSong(prorevozoruv::libraryEntryFromDocument(document), key,
                                         itemFingerprint, context);
            if (!pending.hasMapping)
                continue;
            // Only songs read in this run add an item; for a song reused by its fingerprint the
            // existing mapping still holds.
            result.items.append(pending.mapping);
            songId = pending.mapping.target.id;
        }

        engine.addSongToPlan(songId);
        // The cue may be missing, hence the null check. The header replaces whatever note the cue
        // had, and when a song occurs twice in the playlist the later header wins.
        if (const Cue *cue = engine.runningOrder().find(songId);
            cue && cue->operatorNote != item.header)
            engine.runningOrder().setCueOperatorNote(songId, item.header);
        // The service lists a song once, at its first place: A, B, A gives A, B.
        if (!songIds.contains(songId))
            songIds.append(songId);
    }

    // Nothing was filed at this point, and no empty service is created. The result stays ok, with
    // only the message to tell.
    if (songIds.isEmpty()) {
        result.message = QivFileImporter::tr("no songs found");
        return result;
    }

    // The "playlist:" prefix keeps the service's key apart from that of a carried document with
    // the same name as the playlist.
    const QString serviceSource
            = normalizedSourcePath(path, QStringLiteral("playlist:") + playlist.name);
    QString serviceId;
    if (const std::optional<SourceMapping> known = lookup(context, serviceSource);
        known && known->target.kind == Kind::serviceTemplate)
        serviceId = known->target.id;
    const QString wanted = normalizedName(playlist.name);
    // Without an earlier mapping, the first service whose name matches apart from case and spacing
    // lends its id. A playlist without a name skips this, or it would match any other unnamed
    // service.
    if (serviceId.isEmpty() && !wanted.isEmpty()) {
        for (const ServiceTemplate &service : engine.runningOrder().presentation().serviceTemplates) {
            if (normalizedName(service.name) == wanted) {
                serviceId = service.id;
                break;
            }
        }
    }
    // A new id is "st-" and the first eight hex digits of a random UUID, as in "st-1a2b3c4d".
    if (serviceId.isEmpty())
        serviceId = QStringLiteral("st-")
                    + QUuid::createUuid().toString(QUuid::Id128).left(8);

    ServiceTemplate service;
    service.id = serviceId;
    service.name = playlist.name;
    // Song ids serve as cue ids, because the running order finds a song's cue by the song's id.
    service.cueIDs = songIds;
    engine.runningOrder().saveServiceTemplate(service);
    result.items.append(mappingFor(serviceSource, fingerprint, Kind::serviceTemplate, serviceId));
    result.message = QivFileImporter::tr("service “%1”").arg(playlist.name);
    return result;
}

} // namespace

bool QivFileImporter::canImport(const QString &path) const
{
    return kindIn(path, ImportKind::QivSong, ImportKind::QivTheme);
}

ImportResult QivFileImporter::import(const QString &path, const QString &fingerprint,
                                     const ImportContext &context) const
{
    if (!context.engine)
        return {false, {}, {}};
    ImportResult result;
    RevozoruvEngine &engine = *context.engine;
    const QString source = normalizedSourcePath(path);
    QString message;
    switch (ImportKinds::detect(path)) {
    case ImportKind::QivSong: {
        SongImportResult song;
        result.ok = QivDocumentIO::importSong(path, engine, &message, &song);
        if (!result.ok) {
            result.message = message;
        } else if (song.entryId.isEmpty()) {
            // The song went to the running order only. Without a library entry there is no target
            // for a mapping, so the result is ok but has no items.
            result.message = tr("“%1” in the running order").arg(song.title);
        } else {
            result.items.append(mappingFor(source, fingerprint, Kind::libraryEntry, song.entryId));
            result.message = tr("“%1” in the Library").arg(song.title);
        }
        break;
    }
    case ImportKind::QivPlaylist: {
        QString serviceId;
        result.ok = QivDocumentIO::importPlaylist(path, engine, &message, &serviceId);
        if (result.ok && !serviceId.isEmpty())
            result.items.append(mappingFor(source, fingerprint, Kind::serviceTemplate, serviceId));
        result.message = message;
        break;
    }
    case ImportKind::QivTheme: {
        QString themeId;
        result.ok = QivDocumentIO::importTheme(path, engine, &message, &themeId);
        if (result.ok)
            result.items.append(mappingFor(source, fingerprint, Kind::theme, themeId));
        result.message = message;
        break;
    }
    default:
        result.ok = false;
        break;
    }
    return result;
}

bool ProRevozoruvAdapter::canImport(const QString &path) const
{
    return kindIn(path, ImportKind::ProRevozoruv, ImportKind::ProRevozoruvPlaylist);
}

// Kind ProRevozoruv goes through the XML importer and ProRevozoruv7 through the document reader,
// which playlists use for their items too. Both song branches end in fileSong, so an entry without
// sections fails the same way in either.
ImportResult ProRevozoruvAdapter::import(const QString &path, const QString &fingerprint,
                                         const ImportContext &context) const
{
    if (!context.engine)
        return {false, {}, {}};
    const QString source = normalizedSourcePath(path);
    switch (ImportKinds::detect(path)) {
    case ImportKind::ProRevozoruv: {
        const ProRevozoruv6Result xml = ProRevozoruv6Importer::importFile(path);
        if (!xml.ok)
            return {false, {}, xml.error};
        ImportResult result =
                fileSong(songEntryFromSlides(xml.title, xml.slides), source, fingerprint, context);
        // The encoding note belongs to the success message only; a failure keeps its own text.
        if (result.ok)
            result.message = withEncodingNote(result.message, xml.encoding);
        return result;
    }
    case ImportKind::ProRevozoruv7: {
        const prorevozoruv::DocumentImport document = prorevozoruv::readDocument(path, 2);
        if (!document.ok)
            return {false, {}, tr("no lyrics in it")};
        return fileSong(prorevozoruv::libraryEntryFromDocument(document), source, fingerprint,
                        context);
    }
    case ImportKind::ProRevozoruvPlaylist:
        return importPlaylist(path, fingerprint, context);
    default:
        return {false, {}, {}};
    }
}

bool MediaFileImporter::canImport(const QString &path) const
{
    return kindIn(path, ImportKind::PowerPoint, ImportKind::Audio);
}

ImportResult MediaFileImporter::import(const QString &path, const QString &fingerprint,
                                       const ImportContext &context) const
{
    if (!context.engine)
        return {false, {}, {}};
    ImportResult result;
    RevozoruvEngine &engine = *context.engine;
    const QString source = normalizedSourcePath(path);
    if (DeckRasterizer::isDeckFile(path)) {
        // Passing the song already mapped to this path lets a deck that is imported again go to
        // its existing entry; for a new deck the id is empty.
        const DeckImportResult deck = engine.importPresentationDeck(
                path, false, mappedSong(context, source), false);
        if (deck.id.isEmpty()) {
            result.ok = false;
            result.message = deck.error.isEmpty() ? tr("couldn't read this deck") : deck.error;
            return result;
        }
        result.items.append(mappingFor(source, fingerprint, Kind::libraryEntry, deck.id));
        result.message = deck.title;
        return result;
    }

    QString assetId;
    // A known asset is pointed at the path again instead of being added anew, so it keeps its id
    // and whatever refers to that id still finds it. If the asset is gone from the media model,
    // the file is added like a new one.
    if (const std::optional<SourceMapping> known = lookup(context, source);
        known && known->target.kind == Kind::mediaAsset
        && engine.mediaModel().findAsset(known->target.id)) {
        assetId = known->target.id;
        engine.mediaModel().relink({{assetId, path}});
    } else {
        assetId = engine.mediaModel().addFile(path, false);
    }
    if (assetId.isEmpty()) {
        result.ok = false;
        result.message = tr("couldn't read this file");
        return result;
    }
    // An empty folder id means that no folder was asked for. Relinked assets are put in the folder
    // as well as new ones.
    if (!context.mediaFolderId.isEmpty())
        engine.mediaModel().addAssetToPlaylist(context.mediaFolderId, assetId);
    result.items.append(mappingFor(source, fingerprint, Kind::mediaAsset, assetId));
    result.message = QFileInfo(path).fileName();
    return result;
}

const ExternalImporter *importerFor(const QString &path)
{
    // The importers are function-local statics, so the returned pointer stays valid after the call
    // and must not be deleted.
    static const QivFileImporter qiv;
    static const ProRevozoruvAdapter proRevozoruv;
    static const MediaFileImporter media;
    // The order decides when more than one importer would take a path. The casts give the list a
    // single element type, without which the loop would not compile.
    for (const ExternalImporter *importer :
         {static_cast<const ExternalImporter *>(&qiv),
          static_cast<const ExternalImporter *>(&proRevozoruv),
          static_cast<const ExternalImporter *>(&media)}) {
        if (importer->canImport(path))
            return importer;
    }
    return nullptr;
}

} // namespace qiv
