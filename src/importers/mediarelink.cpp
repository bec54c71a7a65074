/*
 * Stores a list of media search folders in the application settings and finds files by name below
 * given folders. Both the single search and the relinking pass go through walkSearchFolder, so
 * they visit entries in the same order and under the same kind of budget. The relinking pass first
 * turns each folder into an index of names, then looks up the missing files there. The searches
 * take their folders as an argument and do not read the setting themselves.
 */
#include "importers/mediarelink.h"

#include "engine/revozoruvengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QQueue>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace qiv {

namespace {

const QString settingKey = QStringLiteral("prefs/mediaSearchPaths");

// Walks one folder breadth first within the budget and calls visit(name, path) for
// each file looked at, in order; visit returns false to stop.
template<typename Visit>
void walkSearchFolder(const QString &folder, int budget, Visit &&visit)
{
    const QFileInfo root(folder);
    if (!root.isDir())
        return;
    QQueue<QString> queue;
    queue.enqueue(root.absoluteFilePath());
    int looked = 0;
    // The queue makes the walk breadth first, so a file near the root is met before one deeper
    // down. With a budget of 3 and a folder of four files, the first three are visited, the fourth
    // ends the walk, and no subfolder is opened.
    while (!queue.isEmpty() && looked < budget) {
        const QDir dir(queue.dequeue());
        // Links are left out of the listing, so a link back to a parent folder cannot send the
        // walk round in circles.
        const QFileInfoList entries = dir.entryInfoList(
                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden,
                QDir::Name | QDir::DirsLast);
        for (const QFileInfo &entry : entries) {
            if (++looked > budget)
                break;
            // The entry has already been counted here, so hidden entries use up budget although
            // they are never visited or entered.
            if (entry.isHidden() || entry.fileName().startsWith(QLatin1Char('.')))
                continue;
            if (entry.isDir())
                queue.enqueue(entry.absoluteFilePath());
            else if (!visit(entry.fileName(), entry.absoluteFilePath()))
                return;
        }
    }
}

// The files of one search folder within the budget: case-folded name -> first path.
QHash<QString, QString> indexFolder(const QString &folder, int budget)
{
    QHash<QString, QString> index;
    walkSearchFolder(folder, budget, [&](const QString &name, const QString &path) {
        // Only the first path met for a name is kept, so of "Loop.mp4" and "sub/loop.MP4" the
        // shallower one wins.
        const QString key = name.toCaseFolded();
        if (!index.contains(key))
            index.insert(key, path);
        return true;
    });
    return index;
}

bool isRemote(const QString &url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

QStringList mediaSearchPaths()
{
    return QSettings().value(settingKey).toStringList();
}

bool addMediaSearchPath(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Cleaning comes before the comparison, so " /a/b/../c/ " and "/a/c" count as the same folder.
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(trimmed));
    QStringList paths = mediaSearchPaths();
    if (paths.contains(clean))
        return false;
    paths.append(clean);
    QSettings().setValue(settingKey, paths);
    return true;
}

void removeMediaSearchPath(const QString &path)
{
    QStringList paths = mediaSearchPaths();
    if (paths.removeAll(path) > 0)
        QSettings().setValue(settingKey, paths);
}

QString localPathOf(const QString &url)
{
    if (url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(url).toLocalFile();
    return url;
}

QString findFileByName(const QString &fileName, const QStringList &folders, int budget)
{
    if (fileName.isEmpty())
        return QString();
    // The order of the folders is their priority, and each one starts with the full budget.
    for (const QString &folder : folders) {
        QString found;
        walkSearchFolder(folder, budget, [&](const QString &name, const QString &path) {
            if (name.compare(fileName, Qt::CaseInsensitive) != 0)
                return true;
            found = path;
            return false;
        });
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

RelinkResult relinkMissingMedia(RevozoruvEngine &engine, const QStringList &folders)
{
    RelinkResult result;
    const QList<MediaAsset> assets = engine.mediaModel().assets();
    // Each folder's walk is made the first time a missing file needs it; its first hit
    // for a name is the one a search of its own would find.
    QList<std::optional<QHash<QString, QString>>> indexes(folders.size());
    QList<QPair<QString, QString>> links;
    for (const MediaAsset &asset : assets) {
        if (asset.url.isEmpty() || isRemote(asset.url))
            continue;
        const QString local = localPathOf(asset.url);
        if (QFileInfo::exists(local))
            continue;
        ++result.missing;
        // Both separators are looked for, as a path may have been written on another platform.
        // "C:\Media\Loop.MP4" gives the key "loop.mp4"; without a separator both searches return
        // -1 and the whole string is the name.
        const qsizetype slash = std::max(local.lastIndexOf(QLatin1Char('/')),
                                         local.lastIndexOf(QLatin1Char('\\')));
        const QString key = local.mid(slash + 1).toCaseFolded();
        if (key.isEmpty())
            continue;
        QString found;
        for (qsizetype i = 0; i < folders.size() && found.isEmpty(); ++i) {
            // An empty optional means the folder was not walked yet, while an empty index means it
            // was walked and held nothing, so such a folder is not walked again.
            if (!indexes[i])
                indexes[i] = indexFolder(folders.at(i), relinkEntryBudget);
            found = indexes[i]->value(key);
        }
        if (!found.isEmpty()) {
            links.append({asset.id, found});
            ++result.relinked;
        }
    }
    // The links are gathered first and handed over in one call, after the loop over the assets has
    // ended.
    engine.mediaModel().relink(links);
    return result;
}

QString relinkSummary(const RelinkResult &result)
{
    if (result.missing > 0)
        return QCoreApplication::translate("MediaRelink", "Relinked %1 of %2 missing file(s).")
                .arg(result.relinked)
                .arg(result.missing);
    return QCoreApplication::translate("MediaRelink", "No missing media to relink.");
}

} // namespace qiv
