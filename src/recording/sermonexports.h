#pragma once

#include "recording/sermonsession.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

// "m:ss" below an hour, else "h:mm:ss", from seconds rounded to the nearest whole second.
QString clockLabel(double seconds);
// "hh:mm:ss<separator>mmm", truncated to the millisecond; negative times read as 0.
QString captionTimestamp(double seconds, QChar separator);
// The session's transcript lines in time order (equal times keep their stored order).
QList<SermonTranscriptLine> sortedTranscript(const SermonSession &session);
// The readable transcript: title, start, a rule, then lines with the chapter headings.
QString transcriptText(const SermonSession &session);
// The transcript as SubRip cues.
QString transcriptSrt(const SermonSession &session);
// Writes "<base>.txt" and "<base>.srt" beside the audio path; the paths written (".txt" first).
QStringList exportTranscriptFiles(const SermonSession &session);
// One cue per marker, in the given order, as WebVTT or SubRip.
QString chapterCaptions(const QList<SermonChapterMarker> &markers, bool webVtt);

} // namespace qiv
