#include "importers/enginemigration.h"

#include "engine/revozoruvengine.h"
#include "import/prorevozoruvdocument.h"
#include "import/prorevozoruvtheme.h"
#include "importers/enginemediabintarget.h"
#include "importers/importpassbatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace qiv {

namespace {

using Tree = ProRevozoruvLibraryTree;

bool isMediaDocument(Tree::DocumentKind kind)
{
    return kind == Tree::DocumentKind::media || kind == Tree::DocumentKind::audio;
}

bool isLooseMediaSuffix(const QString &suffix)
{
    static const QSet<QString> suffixes{
            QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
            QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("gif"),
            QStringLiteral("tiff"), QStringLiteral("bmp"), QStringLiteral("webp"),
            QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("m4v"),
            QStringLiteral("avi"), QStringLiteral("mkv")};
    return suffixes.contains(suffix);
}

} // namespace

QString EngineMigration::canonicalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void EngineMigration::storeTheme(RevozoruvEngine *engine, Theme theme)
{
    for (const Theme &existing : engine->themeModel().themes()) {
        if (existing.name == theme.name) {
            theme.id = existing.id;
            break;
        }
    }
    engine->themeModel().upsert(theme);
}

QString EngineMigration::importPresentation(RevozoruvEngine *engine, const QString &path,
                                            bool *isNew)
{
    if (isNew)
        *isNew = false;
    const prorevozoruv::DocumentImport document = prorevozoruv::readDocument(path, 2);
    if (!document.ok)
        return QString();
    const LibraryEntry entry = prorevozoruv::libraryEntryFromDocument(document);
    if (entry.sections.isEmpty())
        return QString();
    for (const LibraryEntry &song : engine->songLibrary().songs()) {
        if (song.kind == CueKind::song
            && song.title.compare(entry.title, Qt::CaseInsensitive) == 0)
            return song.id;
    }
    const LibraryEntry stored = engine->songLibrary().add(entry);
    if (isNew)
        *isNew = true;
    return stored.id;
}

EngineMigration::ServiceResult
EngineMigration::importServices(RevozoruvEngine *engine,
                                const QList<ProRevozoruvMigrator::ServicePlan> &plans)
{
    ServiceResult result;
    for (const ProRevozoruvMigrator::ServicePlan &plan : plans) {
        result.missing += int(plan.missingNames.size());
        QStringList cueIds;
        for (const ProRevozoruvMigrator::ServiceEntry &entry : plan.entries) {
            bool isNew = false;
            const QString id = importPresentation(engine, entry.path, &isNew);
            if (id.isEmpty()) {
                ++result.missing;
                continue;
            }
            ++(isNew ? result.added : result.alreadyInLibrary);
            result.importedFiles.append(canonicalPath(entry.path));
            engine->addSongToPlan(id);
            if (const Cue *cue = engine->runningOrder().find(id);
                cue && cue->operatorNote != entry.header)
                engine->runningOrder().setCueOperatorNote(id, entry.header);
            if (!cueIds.contains(id))
                cueIds.append(id);
        }
        if (!cueIds.isEmpty()) {
            engine->runningOrder().saveServiceTemplateFromCues(plan.name, cueIds);
            result.services.append(plan.name);
        }
    }
    return result;
}

QString EngineMigration::importPlaylist(RevozoruvEngine *engine, const QString &path, bool *ok)
{
    *ok = false;
    Tree::PlaylistFile playlist = Tree::readPlaylist(path);
    if (!playlist.ok)
        return playlist.error;
    ImportPassBatch batch(engine, true);

    const bool library = Tree::isLibraryRoot(playlist.root);
    Tree::LookupContext context;
    context.libraryRoot = library ? playlist.root : QString();
    context.homePath = QDir::homePath();
    QString text;
    if (isMediaDocument(playlist.kind)) {
        context.searchFolder = playlist.root;
        ProRevozoruvMigrator::MediaResult media;
        {
            prorevozoruv::EngineMediaBinTarget target(engine, playlist.temporary);
            media = ProRevozoruvMigrator::migrateMediaBins({playlist.document()}, context, target);
        }
        if (media.smartPlaylists > 0)
            engine->mediaModel().rescanSmartFolders();
        *ok = true;
        if (media.folders + media.playlists + media.smartPlaylists + media.mediaFiles > 0
            || !media.notBroughtAcross.isEmpty())
            text = tr("Media bin: %1").arg(media.summary());
        else
            text = tr("“%1” has no media playlists to bring across").arg(playlist.name);
    } else {
        context.searchFolder = library ? QString() : playlist.root;
        const auto plans = ProRevozoruvMigrator::planServices(playlist.document(), context);
        const ServiceResult result = importServices(engine, plans);
        int references = 0;
        for (const auto &plan : plans)
            references += int(plan.entries.size() + plan.missingNames.size());
        if (!result.services.isEmpty()) {
            *ok = true;
            QStringList quoted;
            for (const QString &name : result.services)
                quoted.append(QStringLiteral("“%1”").arg(name));
            text = (result.services.size() == 1 ? tr("service %1: %2 new, %3 already in Library")
                                                : tr("services %1: %2 new, %3 already in Library"))
                           .arg(quoted.join(QStringLiteral(", ")))
                           .arg(result.added)
                           .arg(result.alreadyInLibrary);
            if (result.missing > 0)
                text = tr("%1 · %2 missing").arg(text).arg(result.missing);
        } else {
            text = tr("Nothing in “%1” could be resolved — it references %2 but none of their "
                      "files were found.")
                           .arg(playlist.name,
                                tr("%n presentation(s)", nullptr, references));
        }
    }
    playlist.discardTemporary();
    return text;
}

QString EngineMigration::importLibrary(RevozoruvEngine *engine, const QString &folder, bool *ok)
{
    *ok = false;
    // Every song, cue and media change of the whole setup is announced once.
    ImportPassBatch batch(engine, true);

    int themes = 0;
    for (const QString &file : ProRevozoruvTheme::findThemes(folder)) {
        const ProRevozoruvTheme::Result read = ProRevozoruvTheme::read(file);
        if (!read.ok)
            continue;
        storeTheme(engine, read.theme);
        ++themes;
    }

    const QList<Tree::Document> documents = Tree::readLibrary(folder);
    Tree::LookupContext context;
    context.libraryRoot = folder;
    context.homePath = QDir::homePath();

    QSet<QString> imported;
    int songs = 0;
    int services = 0;
    for (const Tree::Document &document : documents) {
        if (isMediaDocument(document.kind))
            continue;
        const ServiceResult result
                = importServices(engine, ProRevozoruvMigrator::planServices(document, context));
        services += int(result.services.size());
        for (const QString &file : result.importedFiles) {
            if (!imported.contains(file)) {
                imported.insert(file);
                ++songs;
            }
        }
    }

    int libraryOnly = 0;
    for (const QString &path :
         prorevozoruv::findDocuments(QDir(folder).filePath(QStringLiteral("Libraries")))) {
        const QString canonical = canonicalPath(path);
        if (imported.contains(canonical))
            continue;
        if (!importPresentation(engine, path, nullptr).isEmpty()) {
            imported.insert(canonical);
            ++libraryOnly;
        }
    }

    ProRevozoruvMigrator::MediaResult media;
    {
        prorevozoruv::EngineMediaBinTarget target(engine, false);
        media = ProRevozoruvMigrator::migrateMediaBins(documents, context, target);
    }
    if (media.smartPlaylists > 0)
        engine->mediaModel().rescanSmartFolders();

    QSet<QString> placed;
    for (const QString &path : std::as_const(media.resolvedFiles))
        placed.insert(canonicalPath(path));
    QStringList loose;
    QDirIterator it(QDir(folder).filePath(QStringLiteral("Media")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (isLooseMediaSuffix(it.fileInfo().suffix().toLower())
            && !placed.contains(canonicalPath(path)))
            loose.append(path);
    }
    std::sort(loose.begin(), loose.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    if (!loose.isEmpty())
        engine->mediaModel().addFiles(loose);
    const int mediaFiles = int(loose.size()) + media.mediaFiles;
    const int allSongs = songs + libraryOnly;

    const bool created = media.folders + media.playlists + media.smartPlaylists + media.mediaFiles
                         > 0;
    if (allSongs + mediaFiles + themes <= 0 && !created)
        return tr("Nothing importable found in %1.").arg(QFileInfo(folder).fileName());

    *ok = true;
    QStringList parts;
    if (allSongs > 0)
        parts.append(tr("%n song(s)", nullptr, allSongs));
    if (services > 0)
        parts.append(tr("%n playlist(s) into the cue plan", nullptr, services));
    if (themes > 0)
        parts.append(tr("%n theme(s)", nullptr, themes));
    if (mediaFiles > 0)
        parts.append(tr("%n media file(s)", nullptr, mediaFiles));
    const int mediaPlaylists = media.playlists + media.smartPlaylists;
    if (mediaPlaylists > 0) {
        QString part = tr("%n media playlist(s)", nullptr, mediaPlaylists);
        if (media.folders > 0)
            part = tr("%1 in %2").arg(part, tr("%n folder(s)", nullptr, media.folders));
        parts.append(part);
    }
    if (media.missingMarked > 0)
        parts.append(tr("%1 missing media, marked for Relink").arg(media.missingMarked));
    QString text = tr("Imported %1").arg(parts.join(QStringLiteral(" · ")));
    if (libraryOnly > 0)
        text = tr("%1 — %2 went to the Library, not the cue plan").arg(text).arg(libraryOnly);
    if (!media.notBroughtAcross.isEmpty())
        text = tr("%1 — not brought across yet: %2")
                       .arg(text, media.notBroughtAcross.join(QStringLiteral(", ")));
    return text;
}

} // namespace qiv
