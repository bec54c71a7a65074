/*
 * Builds the file path of a cached chapter and adds up the size of the cache. Both go through
 * bibleCacheFolder, which creates the folder when needed, so asking for a path or the usage can
 * already touch the disk.
 */
#include "bible/biblecache.h"

#include "bible/bibleservice.h"
#include "bible/canonicalbooks.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qiv {

namespace {

// The match is exact, including case.
bool isCanonicalBook(const QString &book)
{
    for (const CanonicalBook &canonical : canonicalBooks()) {
        if (canonical.name == book)
            return true;
    }
    return false;
}

} // namespace

QString bibleCacheFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString folder = base + QLatin1String("/BibleCache");
    QDir().mkpath(folder);
    return folder;
}

QString cachedChapterPath(const QString &translation, const QString &book, int chapter)
{
    // Both parts are checked before they enter the path, and callers must handle the empty result.
    if (!isSafeTranslationId(translation) || !isCanonicalBook(book))
        return QString();
    QString bookPart = book;
    bookPart.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Double underscores separate the parts, since spaces in a book name become single ones.
    return bibleCacheFolder()
           + QStringLiteral("/%1__%2__%3.json").arg(translation, bookPart).arg(chapter);
}

BibleCacheUsage bibleCacheUsage()
{
    BibleCacheUsage usage;
    // Only .json files directly in the folder count, and sorting is skipped because only totals
    // are needed.
    const QFileInfoList files = QDir(bibleCacheFolder())
                                        .entryInfoList({QStringLiteral("*.json")}, QDir::Files,
                                                       QDir::Unsorted);
    for (const QFileInfo &file : files) {
        ++usage.files;
        usage.bytes += file.size();
    }
    return usage;
}

} // namespace qiv
