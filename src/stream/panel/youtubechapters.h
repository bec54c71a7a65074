#pragma once

// A chapter timeline cut to the rules YouTube applies to chapters in a video description.

#include "recording/programchapters.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

using ChapterMark = ProgramChapters::Chapter;

// Keeps the first of every run of neighbouring marks with equal titles.
QList<ChapterMark> mergeRepeatedChapterTitles(const QList<ChapterMark> &marks);
// Titles cleaned, blank ones dropped, sorted by time, chapters under 10 s removed, the first
// at 0. duration is known once the run has ended.
QList<ChapterMark> youtubeChapters(const QList<ChapterMark> &marks,
                                   std::optional<double> duration);
// One "time title" line per chapter, with hours when the list or the run reaches an hour.
QString youtubeChapterText(const QList<ChapterMark> &marks, std::optional<double> duration);
// "1:02:03" with hours, else "05:30".
QString chapterTimestamp(double seconds, bool withHours);

} // namespace qiv
