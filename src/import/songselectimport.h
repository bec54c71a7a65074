#pragma once

// SongSelect lyric downloads: title, headed sections and the CCLI footer.

#include "model/libraryentry.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qiv {

// The SongSelect site: the setting "import/songSelectOrigin" (scheme and host),
// "https://songselect.ccli.com" when unset or not an http(s) address.
QString songSelectOrigin();
// SongSelect's search results for a song name ("/search/results", query item "search").
QString songSelectSearchUrl(const QString &name);

struct SongSelectResult
{
    bool ok = false;
    QString error;
    LibraryEntry entry;
    QStringList copyrightLines;
};

class SongSelectImport
{
public:
    // Both SongSelect marks occur in the text.
    static bool looksLikeSongSelect(const QString &text);
    static SongSelectResult parse(const QString &text);
    static QString canonicalSectionLabel(const QString &word);
    static const QRegularExpression &sectionHeadingPattern();
    static const QRegularExpression &ccliNumberPattern();
    // The address of SongSelect's search results for the query.
    static QString searchUrl(const QString &query);
};

} // namespace qiv
