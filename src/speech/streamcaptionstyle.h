#pragma once

#include <QString>

namespace qiv {

// Where captions go, from "v3/captions".
enum class CaptionTarget : int { off = 0, screens = 1, stream = 2, both = 3 };

// "screens", "stream" and "both" (exact case); anything else is off.
CaptionTarget parseCaptionTarget(const QString &text);
QString captionSettingKey();

// How captions reach the stream: painted into the picture, as CEA-608 closed captions inside
// the video, or not at all.
enum class StreamCaptionStyle : int { burnedIn = 0, closed = 1, off = 2 };

// From "v3/captions/streamStyle": "closed", "off", anything else (also "burnedIn" and no
// value) burned in.
StreamCaptionStyle streamCaptionStyle();
// Writes the style's word ("burnedIn", "closed" or "off").
void saveStreamCaptionStyle(StreamCaptionStyle style);

} // namespace qiv
