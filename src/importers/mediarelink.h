#pragma once

// Media search folders (setting "prefs/mediaSearchPaths") and relinking: every media
// asset whose local file is gone is pointed at the first file of the same name found
// below the search folders.

#include <QString>
#include <QStringList>

namespace qiv {

class RevozoruvEngine;

struct RelinkResult
{
    int missing = 0; // assets whose local file was missing
    int relinked = 0; // of those, pointed at a found file
};

// The number of entries one search folder may cost a search.
inline constexpr int relinkEntryBudget = 20000;

QStringList mediaSearchPaths();
// Stores the cleaned path; false when blank or already listed (exact comparison).
bool addMediaSearchPath(const QString &path);
// Removes every entry equal to path; writes the setting only when one went.
void removeMediaSearchPath(const QString &path);
// The local path of a "file:" URL (any case), else the url itself.
QString localPathOf(const QString &url);
// Breadth first below each folder in turn, looking at no more than budget entries per
// folder: files before folders, by name; hidden entries and links are passed over; the
// name is compared without regard to case. Empty when not found.
QString findFileByName(const QString &fileName, const QStringList &folders, int budget);
// One pass over the engine's media assets; each search folder is walked at most once.
// Each relink saves the media library and announces it (an asset setter of the engine).
RelinkResult relinkMissingMedia(RevozoruvEngine &engine, const QStringList &folders);
QString relinkSummary(const RelinkResult &result);

} // namespace qiv
