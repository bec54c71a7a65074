#pragma once

#include <QSize>
#include <QString>

class QSignalSpy;

namespace qiv::test {

// Media files made at test time with the ffmpeg program (testsrc2 pictures, a sine tone).
namespace media {

// Whether ffmpeg can be run; why tells what is missing when not.
bool available(QString *why = nullptr);
// An H.264 clip in MP4 of the given length, size and rate, with a 1 kHz stereo tone unless
// silent. Returns false when ffmpeg failed.
bool makeClip(const QString &path, double seconds, QSize size = QSize(320, 180), int fps = 30,
              bool withAudio = true);
// A 440 Hz stereo WAV at 48 kHz of the given amplitude (0..1), made with the sox program.
bool makeSineWav(const QString &path, double seconds, double amplitude);
// An AAC tone in M4A, with no video stream.
bool makeTone(const QString &path, double seconds);
// The first fraction of source's bytes, so that decoding fails part-way or at once.
bool truncateFile(const QString &source, const QString &path, double fraction);
// A JPEG of width x height, left half red and right half blue, that carries the EXIF
// orientation 6 (shown turned 90 degrees clockwise).
bool makeRotatedJpeg(const QString &path, int width = 64, int height = 32);
// The non-null pictures among the emissions spy recorded of a signal whose first argument
// is a QImage (a decoder's frameReady).
int pictures(const QSignalSpy &spy);

} // namespace media

} // namespace qiv::test
