#pragma once

// Texts of the Recording page's Program Recording card.

#include <QString>

namespace qiv {

// The hint under the format choice; empty for H.264.
QString recordingFormatHint(int codec);
// "62:05": whole minutes, not wrapped at the hour, and two-digit seconds.
QString recordingElapsedText(qint64 seconds);

} // namespace qiv
