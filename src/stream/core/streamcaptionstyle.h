#pragma once

namespace qiv {

// How captions reach the stream, from "v3/captions/streamStyle": 1 "closed", 2 "off", anything
// else (also "burnedIn" and no value) 0, burned into the picture.
int streamCaptionStyle();

} // namespace qiv
