#pragma once

// A fragmented MP4 or MOV finished where it lies, for a drive with no room left for a copy:
// the bytes after its last whole fragment are cut away and its chapters go into the room kept
// for them right after the header.

#include "recording/recordingtracks.h"

#include <QList>
#include <QString>

struct AVIOContext;

namespace qiv {

// The room ("free" box) a file keeps after its header for chapters written in place.
constexpr int chapterRoomBytes = 16384;

// Writes the room at the writer's position; called right after the header.
void writeChapterRoom(AVIOContext *pb);

// Where the file's whole fragments end; 0 when it has no header or no whole fragment.
qint64 wholeFragmentsEnd(const QString &path);

// Cuts the file after its last whole fragment and writes the marks before its end (as many as
// the room holds) into the room after its header; needs no free space on the drive. seconds is
// what the file holds then. False, with a reason, when no whole fragment is left.
bool finishFragmentedInPlace(const QString &path, const QList<RecordingChapterMark> &marks,
                             double *seconds, QString *error);

} // namespace qiv
