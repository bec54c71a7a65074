#pragma once

// What ffprobe reads from a recording file, and the pictures and sound the recording tests
// feed in.

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <vector>

namespace qiv::test {

// The JSON object a file holds (a side file); empty when it cannot be read.
QJsonObject readJsonFile(const QString &path);
// ffprobe's JSON for the file: "streams", "chapters" and "format"; empty when it fails.
QJsonObject probeRecording(const QString &path);
// The streams of one type ("video", "audio").
QList<QJsonObject> probeStreams(const QJsonObject &probe, const QString &type);
// The video packets' time stamps in frames of the given rate, in file order.
QList<qint64> probeVideoFrameStamps(const QString &path, int fps);

// A picture of the given size with a gradient and the frame number drawn in.
QImage testPicture(int width, int height, int n, bool transparent = false);
// frames of an interleaved 440 Hz sine at 48 kHz, starting at sample offset.
std::vector<qint16> sineFrames(int frames, int channels, qint64 offset = 0);

} // namespace qiv::test
