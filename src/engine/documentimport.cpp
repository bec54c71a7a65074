#include "engine/documentimport.h"

#include "engine/revozoruvengine.h"
#include "model/cuedocumentjson.h"
#include "model/themedocumentjson.h"
#include "store/documentnames.h"
#include "store/documentsfolder.h"
#include "store/qivpackage.h"

#include <QCollator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::QivDocumentIO", text);
}

QString tr(const char *text, const char *comment, int n)
{
    return QCoreApplication::translate("qiv::QivDocumentIO", text, comment, n);
}

QByteArray readBytes(const QString &path, qint64 limit = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return limit < 0 ? file.readAll() : file.read(limit);
}

QByteArray contentHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

QString themeTooLarge(const QString &name)
{
    return tr("“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not "
              "imported.")
            .arg(name)
            .arg(maxThemeLayouts)
            .arg(maxThemeObjects);
}

// Counted in the document, before a theme is made of it.
bool themeWithinBounds(const QJsonObject &theme)
{
    const QJsonArray layouts = theme.value(QLatin1String("slides")).toArray();
    if (layouts.size() > maxThemeLayouts)
        return false;
    qsizetype objects = 0;
    for (const QJsonValue &layout : layouts)
        objects += layout.toObject().value(QLatin1String("objects")).toArray().size();
    return objects <= maxThemeObjects;
}

// An opened package: the folder, removed again when it was extracted.
struct OpenPackage
{
    QString folder;
    bool temporary = false;
    ~OpenPackage()
    {
        if (temporary && !folder.isEmpty())
            QDir(folder).removeRecursively();
    }
};

bool openPackage(const QString &path, OpenPackage &package, QString *message)
{
    DocumentError error;
    const auto folder = extractPackage(path, &package.temporary, &error);
    if (!folder) {
        if (message)
            *message = error.message();
        return false;
    }
    package.folder = *folder;
    return true;
}

std::optional<PlaylistDocument> openPlaylist(const QString &path, OpenPackage &package,
                                             QString *message)
{
    if (!openPackage(path, package, message))
        return std::nullopt;
    DocumentError error;
    const auto document = readPlaylistDocument(
            readBytes(QDir(package.folder).filePath(QStringLiteral("data.json"))),
            QFileInfo(path).fileName(), &error);
    if (!document && message)
        *message = error.message();
    return document;
}

} // namespace

SongImportResult importSongDocument(const SongDocument &document, RevozoruvEngine &engine)
{
    SongImportResult result;
    result.title = documentTitle(document);
    const QString kindText
            = document.entry
                      ? document.entry->value(QStringLiteral("kind")).toString()
                      : (document.cue ? document.cue->value(QStringLiteral("kind")).toString()
                                      : QString());
    const bool isSong = kindText == QLatin1String("song") || (document.entry && kindText.isEmpty());
    if (document.entry && !isSong) {
        LibraryEntry entry;
        if (libraryEntryFromDocumentJson(*document.entry, entry)) {
            engine.saveSong(entry);
            result.entryId = entry.id;
            result.title = entry.title;
            return result;
        }
    } else if (isSong && (document.entry || document.cue)) {
        QJsonObject object;
        if (document.entry) {
            object = *document.entry;
        } else {
            const QJsonObject &cue = *document.cue;
            object.insert(
                    QStringLiteral("id"),
                    QString(QStringLiteral("lib-") + cue.value(QStringLiteral("id")).toString()));
            object.insert(QStringLiteral("title"), cue.value(QStringLiteral("title")).toString());
            object.insert(QStringLiteral("kind"), QStringLiteral("song"));
            object.insert(QStringLiteral("slides"), cue.value(QStringLiteral("slides")));
        }
        LibraryEntry entry;
        if (libraryEntryFromDocumentJson(object, entry)) {
            if (document.entry && kindText.isEmpty()) {
                // read as a song, saved as it was read
            } else if (const LibraryEntry *existing = engine.songLibrary().find(entry.id)) {
                if (entry.artist.isEmpty())
                    entry.artist = existing->artist;
                if (entry.ccli.isEmpty())
                    entry.ccli = existing->ccli;
                if (entry.copyright.isEmpty())
                    entry.copyright = existing->copyright;
            }
            engine.saveSong(entry);
            result.entryId = entry.id;
            result.title = entry.title;
            return result;
        }
    }
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::custom;
    if (document.cue) {
        cue = cueFromDocumentJson(*document.cue);
    } else if (document.entry) {
        const QJsonObject &entry = *document.entry;
        cue.id = entry.value(QStringLiteral("id")).toString();
        cue.title = entry.value(QStringLiteral("title")).toString();
        cue.kind = cueKindFromDocumentName(entry.value(QStringLiteral("kind")).toString());
        cue.slides = slidesFromDocumentJson(entry);
        cue.lookID = entry.value(QStringLiteral("lookID")).toString();
        cue.themeID = entry.value(QStringLiteral("themeID")).toString();
    } else {
        return result;
    }
    if (cue.id.isEmpty() || cue.slides.isEmpty())
        return result;
    if (engine.runningOrder().find(cue.id))
        engine.replaceCue(cue);
    else
        engine.runningOrder().append(cue);
    result.cueId = cue.id;
    result.title = cue.title;
    return result;
}

namespace QivDocumentIO {

bool importSong(const QString &path, RevozoruvEngine &engine, QString *message,
                SongImportResult *result)
{
    const QString name = QFileInfo(path).fileName();
    DocumentError error;
    const auto document = readSongDocument(readBytes(path), name, &error);
    if (!document) {
        if (message)
            *message = error.message();
        return false;
    }
    const SongImportResult imported = importSongDocument(*document, engine);
    if (result)
        *result = imported;
    if (imported.entryId.isEmpty() && imported.cueId.isEmpty()) {
        if (message)
            *message = DocumentError{DocumentError::NotADocument, name, 0}.message();
        return false;
    }
    if (message)
        *message = (imported.entryId.isEmpty() ? tr("Imported “%1” to the running order")
                                               : tr("Imported “%1” to the Library"))
                           .arg(imported.title);
    return true;
}

bool importPlaylist(const QString &path, RevozoruvEngine &engine, QString *message,
                    QString *serviceId)
{
    OpenPackage package;
    const auto document = openPlaylist(path, package, message);
    if (!document)
        return false;
    QStringList cueIds;
    QString header;
    for (const PlaylistItem &item : document->items) {
        if (item.isHeader) {
            header = item.name;
            continue;
        }
        if (item.file.isEmpty())
            continue;
        const QString file = resolvePackageFile(package.folder, item.file);
        if (file.isEmpty())
            continue;
        const QByteArray bytes = QivPackage::unpackMedia(readBytes(file, maxPackagedSongBytes),
                                                         package.folder, importMediaIntoDocuments);
        const auto song = readSongDocument(bytes, item.file);
        if (!song)
            continue;
        const SongImportResult imported = importSongDocument(*song, engine);
        QString cueId = imported.cueId;
        if (!imported.entryId.isEmpty()) {
            engine.addSongToPlan(imported.entryId);
            cueId = imported.entryId;
        }
        const Cue *cue = cueId.isEmpty() ? nullptr : engine.runningOrder().find(cueId);
        if (!cue)
            continue;
        QString note = song->cue ? song->cue->value(QStringLiteral("operatorNote")).toString()
                                 : QString();
        if (note.isEmpty())
            note = header;
        if (cue->operatorNote != note)
            engine.runningOrder().setCueOperatorNote(cueId, note);
        if (!cueIds.contains(cueId))
            cueIds.append(cueId);
    }
    if (cueIds.isEmpty()) {
        if (message)
            *message = tr("“%1” has no songs QIV could read").arg(document->name);
        return true;
    }
    ServiceTemplate service;
    service.id = document->id.isEmpty() ? newId() : document->id;
    service.name = document->name;
    service.cueIDs = cueIds;
    engine.runningOrder().saveServiceTemplate(service);
    if (serviceId)
        *serviceId = service.id;
    if (message)
        *message = tr("Imported service “%1” · %n song(s)", nullptr, int(cueIds.size())).arg(document->name);
    return true;
}

bool importTheme(const QString &path, RevozoruvEngine &engine, QString *message, QString *themeId)
{
    const QString name = QFileInfo(path).fileName();
    OpenPackage package;
    if (!openPackage(path, package, message))
        return false;
    const QString data = QDir(package.folder).filePath(QStringLiteral("data.json"));
    if (QFileInfo(data).size() > maxPackagedSongBytes) {
        if (message)
            *message = themeTooLarge(name);
        return false;
    }
    QByteArray bytes = readBytes(data);
    DocumentError error;
    if (!readDocumentHeader(bytes, themeDocumentFormat, name, &error)) {
        if (message)
            *message = error.message();
        return false;
    }
    bytes = QivPackage::unpackMedia(bytes, package.folder, importMediaIntoDocuments);
    const auto document = readThemeDocument(bytes, name, &error);
    if (!document) {
        if (message)
            *message = error.message();
        return false;
    }
    bytes = QByteArray();
    if (!themeWithinBounds(document->theme)) {
        if (message)
            *message = themeTooLarge(name);
        return false;
    }
    const Theme theme = themeFromDocumentJson(document->theme);
    engine.themeModel().upsert(theme);
    if (themeId)
        *themeId = theme.id;
    if (message)
        *message = tr("Imported theme “%1”").arg(theme.name);
    return true;
}

QString importHome(const QString &folder, RevozoruvEngine &engine)
{
    int themes = 0, songs = 0, services = 0;
    for (const QString &path :
         scanDocumentsSubfolder(folder, documentsThemesFolder,
                                [](const QString &p) { return isThemeDocumentFile(p); }))
        themes += importTheme(path, engine, nullptr, nullptr) ? 1 : 0;
    for (const QString &path :
         scanDocumentsSubfolder(folder, documentsLibraryFolder, [](const QString &p) {
             return QFileInfo(p).isFile() && isSongDocumentFile(p);
         }))
        songs += importSong(path, engine, nullptr, nullptr) ? 1 : 0;
    for (const QString &path :
         scanDocumentsSubfolder(folder, documentsPlaylistsFolder,
                                [](const QString &p) { return isPlaylistDocumentFile(p); }))
        services += importPlaylist(path, engine, nullptr, nullptr) ? 1 : 0;
    return tr("Imported %1 · %2 · %3 from %4")
            .arg(tr("%n song(s)", nullptr, songs), tr("%n theme(s)", nullptr, themes),
                 tr("%n service(s)", nullptr, services),
                 QFileInfo(QDir::cleanPath(folder)).fileName());
}

} // namespace QivDocumentIO

std::optional<PlaylistPackageContents> readPlaylistPackage(const QString &path, QString *error)
{
    OpenPackage package;
    const auto document = openPlaylist(path, package, error);
    if (!document)
        return std::nullopt;
    PlaylistPackageContents contents{document->id, document->name, {}};
    QString header;
    for (const PlaylistItem &item : document->items) {
        if (item.isHeader) {
            header = item.name;
            continue;
        }
        const QString file
                = item.file.isEmpty() ? QString() : resolvePackageFile(package.folder, item.file);
        if (file.isEmpty())
            continue;
        auto song = readSongDocument(readBytes(file, maxPackagedSongBytes), item.file);
        if (!song)
            continue;
        const QString id = song->entry
                                   ? song->entry->value(QStringLiteral("id")).toString()
                                   : (song->cue ? song->cue->value(QStringLiteral("id")).toString()
                                                : QString());
        if (id.isEmpty())
            continue;
        if (!header.isEmpty()) {
            QJsonObject cue
                    = song->cue ? *song->cue
                                : QJsonObject{{QStringLiteral("id"), id},
                                              {QStringLiteral("title"), documentTitle(*song)}};
            if (cue.value(QStringLiteral("operatorNote")).toString().isEmpty())
                cue.insert(QStringLiteral("operatorNote"), header);
            song->cue = cue;
        }
        contents.songs.append({id, *song});
    }
    return contents;
}

QString importMediaIntoDocuments(const QString &file)
{
    const QString target = QDir(documentsRootPath()).filePath(QStringLiteral("Media/Assets"));
    QDir().mkpath(target);
    const QFileInfo source(file);
    const QString sameName = QDir(target).filePath(source.fileName());
    const QFileInfo existing(sameName);
    // Reused only when the content is the same, not merely the name and size.
    if (existing.isFile() && existing.size() == source.size()
        && contentHash(sameName) == contentHash(file))
        return existing.absoluteFilePath();
    const QString copy = QDir(target).filePath(uniqueMediaFileName(source.fileName(), target));
    return QFile::copy(file, copy) ? copy : file;
}

QString resolvePackageFile(const QString &folder, const QString &relative, QString *error)
{
    const auto refuse = [&](const char *why) {
        if (error)
            *error = tr(why).arg(relative);
        return QString();
    };
    const QString normalised = relative.normalized(QString::NormalizationForm_C);
    const QString clean = QDir::cleanPath(normalised);
    if (QDir::isAbsolutePath(normalised) || normalised.startsWith(QLatin1Char('\\'))
        || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../"))
        || clean.contains(QLatin1Char(':')))
        return refuse("“%1” points outside the package");
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString found;
    const QString candidate = QDir(base).filePath(clean);
    if (QFileInfo::exists(candidate)) {
        found = candidate;
    } else {
        const QFileInfo wanted(QDir(base).filePath(QDir::cleanPath(relative)));
        const QString name = wanted.fileName().normalized(QString::NormalizationForm_C);
        const QDir parent = wanted.dir();
        for (const QString &entry : parent.entryList(QDir::Files)) {
            if (entry.normalized(QString::NormalizationForm_C) == name) {
                found = parent.filePath(entry);
                break;
            }
        }
    }
    if (found.isEmpty())
        return {};
    // Links may lead out of the package: the real path must stay inside it.
    const QFileInfo info(found);
    const QString real = info.canonicalFilePath();
    const QString realBase = QFileInfo(base).canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(realBase + QLatin1Char('/')))
        return refuse("“%1” points outside the package");
    if (!QFileInfo(real).isFile())
        return refuse("“%1” is not a regular file");
    if (QFileInfo(real).size() > maxPackagedSongBytes)
        return refuse("“%1” is too large");
    return found;
}

QStringList scanDocumentsSubfolder(const QString &root, DocumentsSubfolder kind,
                                   const std::function<bool(const QString &)> &accept)
{
    const QString folder = documentsSubfolderPath(kind, root);
    if (!QFileInfo(folder).isDir())
        return {};
    QStringList kept;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (accept(path))
            kept.append(path);
    }
    QStringList result;
    for (const QString &path : kept) {
        const bool inside = std::any_of(kept.cbegin(), kept.cend(), [&](const QString &other) {
            return other != path && path.startsWith(other + QLatin1Char('/'))
                   && QFileInfo(other).isDir();
        });
        if (!inside)
            result.append(path);
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(result.begin(), result.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return result;
}

} // namespace qiv
