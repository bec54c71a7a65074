#pragma once

// How long the recordings drive lasts for a set of recordings, as a warning line.

#include "recording/recordingoutput.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// Video at its bitrate (ProRes estimated from size and rate) plus 128 kb/s of audio.
double recordingBytesPerSecond(const RecordingEncoderConfig &config);
// freeBytes (negative counts as 0) over the sum of the configs' rates; none for an empty set.
std::optional<double> recordingSecondsLeft(qint64 freeBytes,
                                           const QList<RecordingEncoderConfig> &configs);
// Empty when there is room enough: 15 min while recording, 2 h before. Before recording, a
// drive with room for less than a minute (but at least a second) says so, never that it is full.
QString driveSpaceWarning(std::optional<double> secondsLeft, bool recording);
// The warning for recordings written into folder; empty when its drive cannot be read.
QString driveSpaceWarningForFolder(const QString &folder,
                                   const QList<RecordingEncoderConfig> &configs, bool recording);

} // namespace qiv
