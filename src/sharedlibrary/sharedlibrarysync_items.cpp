// Item names, item documents and content hashes. Every serialisation step here is
// part of the shared format: another computer compares its hash with ours.

#include "sharedlibrary/sharedlibrarysync.h"
#include "sharedlibrary/syncfiles.h"

#include "engine/documentimport.h"
#include "engine/revozoruvengine.h"
#include "model/cuedocumentjson.h"
#include "model/themedocumentjson.h"
#include "setup/venues/venueprofile.h"
#include "setup/venues/venuestore.h"
#include "store/documentnames.h"
#include "store/documentsfolder.h"
#include "store/documentwriters.h"
#include "store/licensedverses.h"
#include "store/qivpackage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace qiv {

namespace {

using syncfiles::readAll;
using syncfiles::writeAll;

// Gives local songs, themes, services and venues their sync ids, content hashes and shareable
// bytes, and reads shared venue and song bytes back. listLocalItems collects the items and asks
// itemContentHash for each hash, which goes through exportLocal or, for services, serviceHash.
// Hashes leave out the generator text and what each computer keeps for itself, so equal content
// hashes alike everywhere. Hash-only calls may be answered from the song and theme caches, while
// calls that want bytes build the document or package. Service contents come from the running
// order, then from a mirror stored beside the state file, then from the song library.
const QUuid syncNamespace{QStringLiteral("6f3c2b9e-5d41-4a8e-9b7a-2c1e0d4f8a63")};

// Calls visit for every string inside the value, objects and arrays walked recursively.
void forEachString(const QJsonValue &value, const std::function<void(const QString &)> &visit)
{
    if (value.isString()) {
        visit(value.toString());
    } else if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            forEachString(v, visit);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            forEachString(it.value(), visit);
    }
}

QString localFileOf(const QString &reference, Qt::CaseSensitivity fileCase)
{
    if (reference.startsWith(QLatin1String("file:"), fileCase))
        return QUrl(reference).toLocalFile();
    return reference;
}

// "name:size" of every existing regular file a string of the value names, sorted.
QStringList localFileKeys(const QJsonValue &value)
{
    // A set, so a file used on several slides counts once. The key leaves the folder out, because
    // it differs between computers: /media/a.png with 2048 bytes becomes "a.png:2048".
    QSet<QString> keys;
    forEachString(value, [&](const QString &text) {
        if (!isLocalPathReference(text))
            return;
        const QFileInfo file(localFileOf(text, Qt::CaseInsensitive));
        if (file.exists() && file.isFile())
            keys.insert(QStringLiteral("%1:%2").arg(file.fileName()).arg(file.size()));
    });
    // QSet has no stable order, so without the sort the same files could give different hashes
    // from run to run.
    QStringList sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// What a song's document form is made of, digested; none when a text of it could
// name a file (then the file system has a say in the hash) or it is no song.
std::optional<QByteArray> songFingerprint(const LibraryEntry &entry)
{
    if (entry.kind != CueKind::song)
        return std::nullopt;
    // This digest is just the key of the m_songHashes cache and never enters a shared hash, so raw
    // in-memory bytes will do. A field that reaches the song document must be added here as well,
    // or a change to it would be answered with the old cached hash.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    bool plain = true;
    const auto add = [&](const QString &text) {
        if (isLocalPathReference(text))
            plain = false;
        // The length goes in before the text so that neighbouring texts cannot run together: "ab",
        // "c" and "a", "bc" would otherwise give the same digest.
        const qsizetype size = text.size();
        digest.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        digest.addData(QByteArrayView(reinterpret_cast<const char *>(text.utf16()),
                                      size * qsizetype(sizeof(char16_t))));
    };
    for (const QString *text :
         {&entry.id, &entry.title, &entry.artist, &entry.ccli, &entry.copyright, &entry.themeID})
        add(*text);
    // List sizes go in for the same reason as text lengths: they fix where the arrangement ends
    // and the sections begin, and below where one section's lines end.
    add(QString::number(entry.arrangement.size()));
    for (const QString &id : entry.arrangement)
        add(id);
    add(QString::number(entry.sections.size()));
    for (const SongSection &section : entry.sections) {
        add(section.id);
        add(section.label);
        add(section.notes);
        add(section.labelColor);
        add(QString::number(section.lines.size()));
        for (const QString &line : section.lines)
            add(line);
    }
    if (!plain)
        return std::nullopt;
    return digest.result();
}

// The parts of a venue each computer keeps for itself, cleared.
VenueProfile shareableVenue(VenueProfile profile)
{
    // The profile was passed by value, so clearing these parts leaves the caller's venue as it
    // was.
    profile.outputDisplayMap.clear();
    profile.audioRoles = VenueAudioRoles{};
    profile.lastUsedAt.reset();
    if (profile.roomModel) {
        for (Zone &zone : profile.roomModel->zones)
            zone.output.reset();
    }
    return profile;
}

} // namespace

// Maps a local id to the id used in the shared library. The result is lower case and depends on
// nothing but the local id, so computers holding the same item agree without asking each other.
QString SharedLibrarySync::syncIdFor(const QString &localId)
{
    static const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"),
            QRegularExpression::CaseInsensitiveOption);
    // An id that already is a UUID is kept, only lowered, so two spellings that differ in case
    // meet in one item.
    if (uuid.match(localId).hasMatch())
        return localId.toLower();
    // A version 5 UUID is a hash of namespace and name, so the same text gives the same id
    // anywhere. Changing syncNamespace would give these items new ids and break their link to what
    // was shared before. The name is hashed as spelled: "Intro" and "intro" get different ids.
    return QUuid::createUuidV5(syncNamespace, localId.toUtf8())
            .toString(QUuid::WithoutBraces)
            .toLower();
}

// Builds the key that planWork stores state under and later splits at its first colon, so a kind
// must not contain one.
QString SharedLibrarySync::itemKey(const QString &kind, const QString &syncId)
{
    return kind + QLatin1Char(':') + syncId.toLower();
}

// Tells the themes that listLocalItems leaves out of the survey, by exact and case-sensitive id.
bool SharedLibrarySync::isBuiltinThemeId(const QString &id)
{
    static const QStringList ids{QStringLiteral("default-dark"), QStringLiteral("bold-red"),
                                 QStringLiteral("minimal-white"),
                                 QStringLiteral("lower-third-static"),
                                 QStringLiteral("lower-third-animated")};
    return ids.contains(id);
}

QString SharedLibrarySync::sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Hashes a JSON document by its content. Parsing and writing it again evens out spacing and key
// order, and dropping "generator" lets documents written by different program versions match.
QString SharedLibrarySync::documentHash(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that are no JSON object, such as an array or broken text, are hashed as they stand.
    if (!document.isObject())
        return sha256Hex(bytes);
    QJsonObject object = document.object();
    object.remove(QStringLiteral("generator"));
    // The indented layout is part of the hash: switching to Compact would change the result for
    // each document and make it look edited.
    return sha256Hex(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Hashes a package by the files in it and not by its archive bytes, which may vary with
// compression and time stamps. exportLocal also passes a plain folder here. An empty result means
// the package could not be opened.
QString SharedLibrarySync::packageHash(const QString &packagePath)
{
    bool temporary = false;
    const auto folder = extractPackage(packagePath, &temporary);
    if (!folder)
        return {};
    const QDir root(*folder);
    QStringList paths;
    QDirIterator it(*folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Relative paths keep the place of extraction, often a random temporary folder, out of the
    // hash.
    while (it.hasNext())
        paths.append(root.relativeFilePath(it.next()));
    // The iterator promises no order, so the paths are sorted by code unit, which does not depend
    // on the computer's language settings.
    std::sort(paths.begin(), paths.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &path : paths) {
        const QByteArray bytes = readAll(root.filePath(path));
        // JSON files and song documents go through documentHash so that their generator does not
        // count; other files count byte for byte.
        const QString digest = path.endsWith(QLatin1String(".json")) || isSongDocumentFile(path)
                                       ? documentHash(bytes)
                                       : sha256Hex(bytes);
        hash.addData(path.toUtf8());
        // A path cannot contain a zero byte, so this marks where it ends. The digest after it is a
        // fixed 64 hex characters and needs no mark of its own.
        hash.addData(QByteArray(1, '\0'));
        hash.addData(digest.toLatin1());
    }
    // A folder that extractPackage made is ours to remove, but one the caller passed in must stay.
    if (temporary)
        QDir(*folder).removeRecursively();
    return QString::fromLatin1(hash.result().toHex());
}

// Lists the "name:size" keys of the local files a song document names. Bytes that do not parse act
// as an empty array and give an empty list.
QStringList SharedLibrarySync::songLocalFiles(const QByteArray &documentBytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(documentBytes);
    return localFileKeys(document.isObject() ? QJsonValue(document.object())
                                             : QJsonValue(document.array()));
}

// Wraps a venue in the envelope that readVenueDocument checks; a higher version written here would
// be refused there until its limit is raised too.
QByteArray SharedLibrarySync::venueDocument(const VenueProfile &profile)
{
    const QJsonObject object{{QStringLiteral("format"), QStringLiteral("qiv.venue")},
                             {QStringLiteral("version"), 1},
                             {QStringLiteral("generator"), QivDocumentIO::generatorString()},
                             {QStringLiteral("venue"), venueProfileToJson(profile)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Returns nothing unless the bytes are an object of the right format holding a venue with an id,
// so callers need not test for a half-read profile.
std::optional<VenueProfile> SharedLibrarySync::readVenueDocument(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != QLatin1String("qiv.venue"))
        return std::nullopt;
    const QJsonValue version = object.value(QStringLiteral("version"));
    // A numeric version above 1 is turned away, since its layout may differ. A document without a
    // version is still read.
    if (version.isDouble() && version.toDouble() > 1)
        return std::nullopt;
    const QJsonValue venue = object.value(QStringLiteral("venue"));
    if (!venue.isObject())
        return std::nullopt;
    VenueProfile profile = venueProfileFromJson(venue.toObject());
    if (profile.id.isEmpty())
        return std::nullopt;
    return profile;
}

// Surveys the shareable items in two passes: first kind, local id and name, then sync id and hash.
// The hashes wait for the second pass because they look songs up through the index built in
// between. Items without an id are skipped, as they could not be told apart.
QList<SharedLibrarySync::LocalItem> SharedLibrarySync::listLocalItems()
{
    QList<LocalItem> items;
    if (!m_engine)
        return items;
    for (const LibraryEntry &entry : m_songs->songs()) {
        if (!entry.id.isEmpty())
            items.append({QStringLiteral("song"), {}, entry.id, entry.title, {}});
    }
    for (const Theme &theme : m_themes->themes()) {
        if (!theme.id.isEmpty() && !isBuiltinThemeId(theme.id))
            items.append({QStringLiteral("theme"), {}, theme.id, theme.name, {}});
    }
    for (const ServiceTemplate &service : m_engine->runningOrder().presentation().serviceTemplates) {
        if (!service.id.isEmpty())
            items.append({QStringLiteral("service"), {}, service.id, service.name, {}});
    }
    if (m_venueStore) {
        for (const VenueProfile &profile : m_venueStore->profiles()) {
            if (!profile.id.isEmpty())
                items.append({QStringLiteral("venue"), {}, profile.id, profile.name, {}});
        }
    }
    // One survey looks every song up several times: by id through an index.
    m_songIndex.clear();
    const QList<LibraryEntry> &songs = m_songs->songs();
    m_songIndex.reserve(songs.size());
    // Runs backwards so that an earlier position overwrites a later one: with equal ids at 5 and
    // 2, 5 goes in first and 2 replaces it.
    for (qsizetype i = songs.size() - 1; i >= 0; --i)
        m_songIndex.insert(songs[i].id, i); // the first of equal ids wins, as findSong
    for (LocalItem &item : items) {
        item.syncId = syncIdFor(item.localId);
        item.hash = itemContentHash(item.kind, item.localId);
    }
    // The index holds list positions, which go stale once songs are added or removed, so it must
    // not outlive the survey.
    m_songIndex.clear();
    return items;
}

// Looks a song up through the survey's index, or through the library when the index is empty, as
// it is outside a survey. An indexed result points into the song list, so use it before the list
// changes.
const LibraryEntry *SharedLibrarySync::songById(const QString &id) const
{
    if (m_songIndex.isEmpty())
        return m_songs->find(id);
    const auto it = m_songIndex.constFind(id);
    return it == m_songIndex.cend() ? nullptr : &m_songs->songs()[*it];
}

// Gives an item's hash, or an empty string when it cannot be exported. Services take the short
// way, because exportLocal would write a whole playlist package even when no bytes are wanted.
QString SharedLibrarySync::itemContentHash(const QString &kind, const QString &localId)
{
    if (kind == QLatin1String("service"))
        return serviceHash(localId);
    const auto exported = exportLocal(kind, localId, false);
    return exported ? exported->hash : QString();
}

// Produces an item's hash and, with wantBytes, the bytes to share. The hash must come out the same
// either way, or an item would look changed right after it was sent. Returns nothing for an
// unknown kind, a missing item or a failed write.
std::optional<SharedLibrarySync::Exported> SharedLibrarySync::exportLocal(const QString &kind,
                                                                          const QString &localId,
                                                                          bool wantBytes)
{
    if (!m_engine)
        return std::nullopt;

    if (kind == QLatin1String("venue")) {
        const VenueProfile *profile = m_venueStore ? m_venueStore->profile(localId) : nullptr;
        if (!profile)
            return std::nullopt;
        Exported out;
        if (wantBytes)
            out.bytes = venueDocument(*profile);
        // The hash covers the shareable parts alone, so choosing another output display or audio
        // role here does not count as a change to the venue.
        out.hash = sha256Hex(QJsonDocument(venueProfileToJson(shareableVenue(*profile)))
                                     .toJson(QJsonDocument::Compact));
        return out;
    }

    if (kind == QLatin1String("song")) {
        const LibraryEntry *entry = songById(localId);
        if (!entry)
            return std::nullopt;
        // Without a fingerprint the hash may depend on files on disk, so the cache is neither
        // asked nor filled. With one, an equal digest means the song has not changed since its
        // hash was stored.
        const std::optional<QByteArray> fingerprint = songFingerprint(*entry);
        if (!wantBytes && fingerprint) {
            const auto cached = m_songHashes.constFind(localId);
            if (cached != m_songHashes.cend() && cached->first == *fingerprint)
                return Exported{{}, cached->second};
        }
        const QJsonObject entryJson = libraryEntryToDocumentJson(*entry);
        // The document's hash straight from its object: the same text as parsing the
        // written document and leaving out its "generator" (the tests hold both equal).
        const QString plainHash = sha256Hex(
                QJsonDocument(QJsonObject{{QStringLiteral("format"), songDocumentFormat},
                                          {QStringLiteral("version"), 1},
                                          {QStringLiteral("entry"), entryJson}})
                        .toJson(QJsonDocument::Indented));
        const QStringList media = localFileKeys(entryJson);
        Exported out;
        // A song that names existing files mixes them in: the hash is taken over the plain hash, a
        // line break and lines such as "a.png:2048". A song with no such files keeps the plain
        // hash.
        out.hash = media.isEmpty() ? plainHash
                                   : sha256Hex(plainHash.toUtf8() + '\n'
                                               + media.join(QLatin1Char('\n')).toUtf8());
        if (fingerprint)
            m_songHashes.insert(localId, {*fingerprint, out.hash});
        if (!wantBytes)
            return out;
        const QByteArray document
                = writeSongDocument({QivDocumentIO::generatorString(), entryJson, {}});
        // A song without files travels as a bare document, one with files as a zip.
        // unpackSongBytes tells the two apart by their first bytes.
        if (media.isEmpty()) {
            out.bytes = document;
            return out;
        }
        // The folder and its contents vanish when this goes out of scope, so the archive has to be
        // read into memory before returning.
        QTemporaryDir temp;
        const QString songFolder = temp.filePath(QStringLiteral("song"));
        if (!temp.isValid() || !QDir().mkpath(songFolder))
            return std::nullopt;
        const QByteArray packed = QivPackage::packMedia(document, songFolder);
        if (packed.isEmpty()
            || !writeAll(QDir(songFolder).filePath(QStringLiteral("data.json")), packed))
            return std::nullopt;
        // The archive lies beside the song folder and not in it, so it is not packed into itself.
        const QString zip = temp.filePath(QStringLiteral("song.zip"));
        if (!zipFolder(songFolder, zip))
            return std::nullopt;
        out.bytes = readAll(zip);
        // An empty read counts as a failure, so that no item is shared without content.
        if (out.bytes.isEmpty())
            return std::nullopt;
        return out;
    }

    if (kind == QLatin1String("theme")) {
        const auto &themes = m_themes->themes();
        const auto theme = std::find_if(themes.begin(), themes.end(),
                                        [&](const Theme &t) { return t.id == localId; });
        if (theme == themes.end())
            return std::nullopt;
        // Describes files by path, size and modification time, which is much quicker than reading
        // them. A file that is missing gives "path|0|0", so its disappearance shows up too. The
        // text stays on this computer: it serves to check the cache and is not part of the shared
        // hash.
        const auto fileStats = [](const QStringList &files) {
            QByteArray stats;
            for (const QString &path : files) {
                const QFileInfo file(path);
                const QDateTime modified = file.lastModified();
                stats += QStringLiteral("%1|%2|%3")
                                 .arg(file.absoluteFilePath())
                                 .arg(file.size())
                                 .arg(modified.isValid() ? modified.toMSecsSinceEpoch() : 0)
                                 .toUtf8();
            }
            return stats;
        };
        auto cached = m_themeHashes.constFind(localId);
        // Themes change only through the engine, which announces each change: while none
        // was announced, only the referenced files need a look.
        if (!wantBytes && cached != m_themeHashes.cend() && cached->epoch == m_themeEpoch
            && !cached->packageHash.isEmpty() && fileStats(cached->files) == cached->fileStats)
            return Exported{{}, cached->packageHash};
        const QJsonObject json = themeToDocumentJson(*theme);
        QStringList files;
        forEachString(json, [&](const QString &text) {
            if (isLocalPathReference(text))
                files.append(localFileOf(text, Qt::CaseSensitive));
        });
        const QByteArray stats = fileStats(files);
        // Second check, for when some theme was announced as changed but perhaps not this one:
        // equal JSON and equal file stats mean the earlier package hash still holds.
        QCryptographicHash source(QCryptographicHash::Sha256);
        source.addData(QJsonDocument(json).toJson(QJsonDocument::Indented));
        source.addData(stats);
        const QString sourceHash = QString::fromLatin1(source.result().toHex());
        if (!wantBytes && cached != m_themeHashes.cend() && cached->sourceHash == sourceHash
            && !cached->packageHash.isEmpty()) {
            // Moving the record to the current epoch lets the next call stop at the quick check
            // above without building the JSON again.
            m_themeHashes[localId].epoch = m_themeEpoch;
            m_themeHashes[localId].fileStats = stats;
            return Exported{{}, cached->packageHash};
        }
        QTemporaryDir temp;
        if (!temp.isValid())
            return std::nullopt;
        Exported out;
        // With bytes wanted the real package is written, read and hashed. Otherwise the same files
        // are laid out in a folder, and packageHash treats both alike.
        if (wantBytes) {
            const QString path = temp.filePath(QStringLiteral("item.qivTheme"));
            if (!QivDocumentIO::writeThemePackage(*theme, path, nullptr))
                return std::nullopt;
            out = {readAll(path), packageHash(path)};
        } else {
            // The files the package would hold, hashed as laid out, without the archive.
            const QByteArray data = QivPackage::packMedia(
                    writeThemeDocument({QivDocumentIO::generatorString(), json}), temp.path());
            if (data.isEmpty()
                || !writeAll(QDir(temp.path()).filePath(QStringLiteral("data.json")), data))
                return std::nullopt;
            // data.json carries a generator text, but packageHash takes it out again through
            // documentHash.
            out.hash = packageHash(temp.path());
        }
        if (out.hash.isEmpty())
            return std::nullopt;
        // Both ways store their result, so an export for sending also spares the next survey the
        // work.
        m_themeHashes.insert(localId, {sourceHash, out.hash, files, stats, m_themeEpoch});
        return out;
    }

    if (kind == QLatin1String("service")) {
        const auto &services = m_engine->runningOrder().presentation().serviceTemplates;
        const auto service
                = std::find_if(services.begin(), services.end(),
                               [&](const ServiceTemplate &s) { return s.id == localId; });
        if (service == services.end())
            return std::nullopt;
        QList<SongDocument> documents;
        // Uses the complete entries, in cue order, because another computer has to be able to show
        // the service from this package.
        for (const auto &entry : serviceEntries(localId))
            documents.append(entry.second);
        QTemporaryDir temp;
        const QString path = temp.filePath(QStringLiteral("item.qivPlaylist"));
        if (!temp.isValid()
            || !QivDocumentIO::writePlaylistPackage(service->name, service->id, documents, path,
                                                    nullptr))
            return std::nullopt;
        Exported out;
        out.bytes = readAll(path);
        // The hash comes from serviceHash and not from the package, so that song content packed
        // along does not count as a change to the service.
        out.hash = serviceHash(localId);
        if (out.bytes.isEmpty())
            return std::nullopt;
        return out;
    }
    return std::nullopt;
}

QList<QPair<QString, SongDocument>> SharedLibrarySync::serviceEntries(const QString &serviceId)
{
    return serviceEntriesFor(serviceId, true);
}

// Collects a document for each cue of a service, in its order. The running order's cue comes
// first, then the mirrored one, then one built from the library; a cue known to none of them is
// left out. With whole false, song entries are cut down to what serviceHash reads, so such a
// result must not be written to a package.
QList<QPair<QString, SongDocument>> SharedLibrarySync::serviceEntriesFor(const QString &serviceId,
                                                                         bool whole)
{
    QList<QPair<QString, SongDocument>> entries;
    if (!m_engine)
        return entries;
    const auto &services = m_engine->runningOrder().presentation().serviceTemplates;
    const auto service = std::find_if(services.begin(), services.end(),
                                      [&](const ServiceTemplate &s) { return s.id == serviceId; });
    if (service == services.end())
        return entries;
    const QString generator = QivDocumentIO::generatorString();
    QMap<QString, SongDocument> mirror;
    bool mirrorRead = false;
    for (const QString &cueId : service->cueIDs) {
        const LibraryEntry *song = songById(cueId);
        // For the hash, a song's entry counts only by its id and kind, and a song cue's
        // slides not at all.
        const bool lean = !whole && song && song->kind == CueKind::song;
        std::optional<QJsonObject> entry;
        if (lean)
            entry = QJsonObject{{QStringLiteral("id"), song->id},
                                {QStringLiteral("kind"), cueKindDocumentName(song->kind)}};
        else if (song)
            entry = libraryEntryToDocumentJson(*song);
        if (const Cue *cue = m_engine->runningOrder().find(cueId)) {
            // Works on a copy, so filtering the slides does not touch the cue in the running
            // order.
            Cue copy = *cue;
            copy.slides = withoutLicensedVerses(copy.slides);
            entries.append(
                    {cueId,
                     {generator, entry, cueToDocumentJson(copy, song ? song->id : QString())}});
            continue;
        }
        // The mirror is fetched at most once per call, and not at all while each cue is found in
        // the running order.
        if (!mirrorRead) {
            mirror = serviceMirror(serviceId);
            mirrorRead = true;
        }
        const auto mirrored = mirror.constFind(cueId);
        if (mirrored != mirror.cend()) {
            SongDocument document = *mirrored;
            document.generator = generator;
            // The library's entry is newer than the mirrored one and replaces it. When the song is
            // not in the library, the mirrored entry stays.
            if (entry)
                document.entry = entry;
            entries.append({cueId, document});
            continue;
        }
        if (song) {
            Cue cue;
            cue.id = song->id;
            cue.title = song->title;
            cue.kind = song->kind;
            // serviceHash drops a song's slides anyway, so the lean form saves working them out.
            if (!lean)
                cue.slides = song->effectiveSlides();
            cue.themeID = song->themeID;
            entries.append({cueId, {generator, entry, cueToDocumentJson(cue, song->id)}});
        }
    }
    return entries;
}

// Hashes a service by id, name and its cues in order, so swapping two cues changes the hash. It is
// empty when the service is missing, while a service without cues still gets a real hash.
QString SharedLibrarySync::serviceHash(const QString &serviceId)
{
    if (!m_engine)
        return {};
    const auto &services = m_engine->runningOrder().presentation().serviceTemplates;
    const auto service = std::find_if(services.begin(), services.end(),
                                      [&](const ServiceTemplate &s) { return s.id == serviceId; });
    if (service == services.end())
        return {};
    QJsonArray cues;
    for (const auto &[cueId, document] : serviceEntriesFor(serviceId, false)) {
        // A document without a cue still takes its place in the list as an empty object.
        QJsonObject copy = document.cue.value_or(QJsonObject{});
        if (document.entry
            && document.entry->value(QStringLiteral("kind")).toString() == QLatin1String("song")) {
            // Songs are shared as items of their own. If their slides, title or arrangements
            // stayed in, correcting one word of a song would mark each service that uses it as
            // changed. The lowered song id takes their place.
            copy.remove(QStringLiteral("slides"));
            copy.remove(QStringLiteral("title"));
            copy.remove(QStringLiteral("arrangements"));
            copy.insert(QStringLiteral("song"),
                        document.entry->value(QStringLiteral("id")).toString().toLower());
        }
        cues.append(copy);
    }
    const QJsonObject object{{QStringLiteral("id"), service->id.toLower()},
                             {QStringLiteral("name"), service->name},
                             {QStringLiteral("cues"), cues}};
    return sha256Hex(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Places the mirror in a folder next to the state file, named by the lowered id as in the
// m_serviceMirrors key. Both parts go into one arg call, so a "%2" inside an id would not be
// replaced.
QString SharedLibrarySync::serviceMirrorPath(const QString &serviceId) const
{
    return QFileInfo(m_statePath)
            .dir()
            .filePath(QStringLiteral("shared-library-services/%1.%2")
                              .arg(serviceId.toLower(), QStringLiteral("qivPlaylist")));
}

// Returns a service's mirrored documents by cue id, read from disk on first use.
QMap<QString, SongDocument> SharedLibrarySync::serviceMirror(const QString &serviceId)
{
    const QString key = serviceId.toLower();
    const auto cached = m_serviceMirrors.constFind(key);
    if (cached != m_serviceMirrors.cend())
        return *cached;
    QMap<QString, SongDocument> map;
    const QString path = serviceMirrorPath(serviceId);
    if (QFileInfo::exists(path)) {
        if (const auto package = readPlaylistPackage(path, nullptr)) {
            for (const auto &[cueId, document] : package->songs)
                map.insert(cueId, document);
        }
    }
    // An empty map is stored too, so a missing or unreadable file is not tried again until
    // writeServiceMirror replaces the record.
    m_serviceMirrors.insert(key, map);
    return map;
}

// Replaces the mirror in memory and on disk from the same entries. The file keeps their order,
// while in the map the last of equal cue ids wins.
void SharedLibrarySync::writeServiceMirror(const QString &serviceId, const QString &name,
                                           const QList<QPair<QString, SongDocument>> &entries)
{
    QMap<QString, SongDocument> map;
    QList<SongDocument> documents;
    for (const auto &[cueId, document] : entries) {
        map.insert(cueId, document);
        documents.append(document);
    }
    m_serviceMirrors.insert(serviceId.toLower(), map);
    const QString path = serviceMirrorPath(serviceId);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QivDocumentIO::writePlaylistPackage(name, serviceId, documents, path, nullptr);
}

// Turns shared song bytes into a plain song document and brings in the media packed with it.
// Returns empty bytes when the archive cannot be stored or opened.
QByteArray SharedLibrarySync::unpackSongBytes(const QByteArray &bytes)
{
    // These four bytes begin a zip entry, which no JSON text does, so anything else is taken as a
    // bare document.
    if (!bytes.startsWith(QByteArray("PK\x03\x04", 4)))
        return bytes;
    QTemporaryDir temp;
    const QString zip = temp.filePath(QStringLiteral("shared.zip"));
    if (!temp.isValid() || !writeAll(zip, bytes))
        return {};
    bool temporary = false;
    const auto folder = extractPackage(zip, &temporary);
    if (!folder)
        return {};
    QByteArray document = readAll(QDir(*folder).filePath(QStringLiteral("data.json")));
    if (!document.isEmpty())
        document = QivPackage::unpackMedia(document, *folder, importMediaIntoDocuments);
    // Must come after unpackMedia, which takes the media files from this folder.
    if (temporary)
        QDir(*folder).removeRecursively();
    return document;
}

} // namespace qiv
