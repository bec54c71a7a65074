#pragma once

// The per-user folder of online chapters: one small JSON file per chapter, a
// compact array of its verse texts as the gateway sent them.

#include <QString>
#include <QtGlobal>

namespace qiv {

struct BibleCacheUsage
{
    int files = 0;
    qint64 bytes = 0;
};

// "<application data>/BibleCache" (the temporary folder when there is none); made.
QString bibleCacheFolder();
// "<folder>/esv__1_John__3.json"; empty for an id that is not safe in a file
// name or a book that is not a canonical name, so nothing outside the folder
// is ever read or written.
QString cachedChapterPath(const QString &translation, const QString &book, int chapter);
// The number and total size of the cached chapters.
BibleCacheUsage bibleCacheUsage();

} // namespace qiv
