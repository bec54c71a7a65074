#pragma once

#include <QString>

namespace qiv {

// The folder "LyricModel" holding the lyric sound model ("wav2vec2-lyrics.onnx" and
// "labels.json"), beside the program or under "../Resources"; empty when it is not installed.
QString lyricModelFolder();
QString lyricModelFolder(const QString &programFolder);

} // namespace qiv
