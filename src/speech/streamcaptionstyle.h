#pragma once

#include <QString>

namespace qiv {

// Where captions go, from "v3/captions".
enum class CaptionTarget : int { off = 0, screens = 1, stream = 2, both = 3 };

// "screens", "stream" and "both" (exact case); anything else is off.
CaptionTarget parseCaptionTarget(const QString &text);
QString captionSettingKey();

// How captions reach the stream, from "v3/captions/streamStyle": 1 "closed", 2 "off", anything
// else (also "burnedIn" and no value) 0, burned into the picture.
int streamCaptionStyle();
// Writes the style read back by streamCaptionStyle: 1 "closed", 2 "off", else "burnedIn".
void saveStreamCaptionStyle(int style);

} // namespace qiv
