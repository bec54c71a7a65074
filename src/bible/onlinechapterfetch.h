#pragma once

#include <QString>

#include <functional>

class QObject;

namespace qiv {

class BibleService;

// Makes a chapter of an online translation present in the library: from the
// chapter cache when it is there (done is then posted to context), else from
// the gateway (done runs when the reply came; an empty reply marks the chapter
// unavailable). Nothing happens, and done is not called, for a chapter that is
// already present, a translation that is not online, or a null library or
// context. The reply touches the library only while context exists, so the
// context must be the library's owner or an object the library outlives.
void fetchOnlineChapter(BibleService *bible, const QString &translationId, const QString &book,
                        int chapter, QObject *context, std::function<void()> done);

} // namespace qiv
