#include "engine/documentsbackup.h"

#include "engine/revozoruvengine.h"
#include "model/cuedocumentjson.h"
#include "store/documentnames.h"
#include "store/documentsfolder.h"
#include "store/documentwriters.h"
#include "store/licensedverses.h"
#include "store/qivpackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace qiv::QivDocumentIO {

namespace {

QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("qiv::QivDocumentIO", text, comment, n);
}

// Names are handed out once per run, so two items whose titles give the same
// file name never overwrite each other; the order of the items keeps the
// names stable from one run to the next.
class RunNames
{
public:
    QString take(const QString &title, const QString &suffix)
    {
        const QString name = safeFileName(title, suffix);
        QString candidate = name;
        const QString base = QFileInfo(name).completeBaseName();
        for (int n = 2; m_used.contains(candidate.toCaseFolded()); ++n)
            candidate = QStringLiteral("%1 %2.%3").arg(base).arg(n).arg(suffix);
        m_used.insert(candidate.toCaseFolded());
        return candidate;
    }

private:
    QSet<QString> m_used;
};

struct ServiceRecord
{
    QString id;
    QString name;
    QString description;
    QStringList cueIDs;
};

} // namespace

bool writeRunningOrderPackage(const QString &name, const QString &id, const QString &description,
                              const QStringList &cueIDs, RevozoruvEngine &engine,
                              const QString &path, QString *error)
{
    const QString staging = createStagingFolder(QStringLiteral("Songs"), error);
    if (staging.isEmpty())
        return false;
    PlaylistDocument document;
    document.generator = generatorString();
    document.id = id;
    document.name = name;
    document.description = description;
    QString header;
    for (const QString &cueId : cueIDs) {
        const Cue *found = engine.runningOrder().find(cueId);
        if (!found)
            continue;
        appendSectionHeader(document, found->operatorNote, header);
        const LibraryEntry *entry = engine.songLibrary().find(found->id);
        SongDocument song;
        song.generator = generatorString();
        if (entry) {
            LibraryEntry exported = *entry;
            exported.slides = withoutLicensedVerses(entry->slides);
            song.entry = libraryEntryToDocumentJson(exported);
        }
        Cue cue = *found;
        cue.slides = withoutLicensedVerses(found->slides);
        song.cue = cueToDocumentJson(cue, entry ? entry->id : QString());
        const QByteArray bytes = QivPackage::packMedia(writeSongDocument(song), staging);
        if (!addPackagedSong(document, staging, documentTitle(song), bytes, error)) {
            QDir(staging).removeRecursively();
            return false;
        }
    }
    return finishPackage(staging, writePlaylistDocument(document), path, error);
}

QString backupToDocuments(RevozoruvEngine &engine, bool *ok)
{
    int songs = 0, presentations = 0, themes = 0, services = 0, failures = 0;
    const QString root = documentsFolder();

    const QString library = documentsSubfolderPath(documentsLibraryFolder, root);
    RunNames libraryNames;
    for (const LibraryEntry &entry : engine.songLibrary().songs()) {
        const QString name = libraryNames.take(entry.title, QStringLiteral("qivsong"));
        if (writeLibraryEntryFile(entry, library, nullptr, name).isEmpty())
            ++failures;
        else if (entry.kind == CueKind::song)
            ++songs;
        else
            ++presentations;
    }

    const QDir themeFolder(documentsSubfolderPath(documentsThemesFolder, root));
    RunNames themeNames;
    for (const Theme &theme : engine.themeModel().themes()) {
        const QString name = themeNames.take(theme.name, QStringLiteral("qivTheme"));
        if (writeThemePackage(theme, themeFolder.filePath(name), nullptr))
            ++themes;
        else
            ++failures;
    }

    QList<ServiceRecord> records;
    for (const ServiceTemplate &service : engine.runningOrder().presentation().serviceTemplates)
        records.append({service.id, service.name, {}, service.cueIDs});
    if (!engine.runningOrder().cues().isEmpty()) {
        ServiceRecord current{QStringLiteral("current-service"),
                              tr("Current Service"),
                              tr("The running order at backup time"),
                              {}};
        for (const Cue &cue : engine.runningOrder().cues())
            current.cueIDs.append(cue.id);
        records.append(current);
    }
    // The running order keeps its own name: a saved service of the same name
    // gives way to it.
    const QDir playlists(documentsSubfolderPath(documentsPlaylistsFolder, root));
    RunNames serviceNames;
    QList<QString> serviceFiles(records.size());
    if (!engine.runningOrder().cues().isEmpty())
        serviceFiles.last() = serviceNames.take(records.last().name, QStringLiteral("qivPlaylist"));
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (serviceFiles[i].isEmpty())
            serviceFiles[i] = serviceNames.take(records[i].name, QStringLiteral("qivPlaylist"));
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ServiceRecord &record = records[i];
        if (writeRunningOrderPackage(record.name, record.id, record.description, record.cueIDs,
                                     engine, playlists.filePath(serviceFiles[i]), nullptr))
            ++services;
        else
            ++failures;
    }

    const QString songsText = tr("%n song(s)", nullptr, songs);
    const QString themesText = tr("%n theme(s)", nullptr, themes);
    const QString servicesText = tr("%n service(s)", nullptr, services);
    QString summary;
    if (presentations == 0)
        summary = tr("Backed up %1 · %2 · %3 to Documents › QIV Vavozarar")
                          .arg(songsText, themesText, servicesText);
    else
        summary = tr("Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar")
                          .arg(songsText,
                               tr("%n presentation(s)", nullptr, presentations),
                               themesText, servicesText);
    if (failures > 0)
        summary = tr("%1 — %2 couldn't be written").arg(summary).arg(failures);
    if (ok)
        *ok = failures == 0 && QFileInfo(root).isDir();
    return summary;
}

} // namespace qiv::QivDocumentIO
