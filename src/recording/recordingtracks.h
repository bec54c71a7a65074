#pragma once

#include "recording/aactrack.h"
#include "recording/recordingoutput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct AVFormatContext;
struct AVStream;

namespace qiv {

// A chapter of a recording file: seconds from the start of the file.
struct RecordingChapterMark
{
    double seconds = 0;
    QString title;
    bool operator==(const RecordingChapterMark &) const = default;
};

// The marks written to a file from the chapters added while recording: titles cleaned, empty
// titles and repeats of the last kept title skipped, a mark within 0.05 s of the last kept one
// retitles it, and the first starts at 0.
QList<RecordingChapterMark> recordingChapterMarks(const QList<RecordingChapterMark> &added);

// The microphone and application-sound tracks written beside the program mix.
class RecordingTracks
{
public:
    static QStringList trackTitles(); // "Program", "Microphone", "QIV sound"

    int channels() const { return m_channels; }
    bool isOpen() const { return m_tracks[0].isOpen() && m_tracks[1].isOpen(); }

    // Marks the program stream as the default "Program" stream and adds both tracks.
    bool open(AVFormatContext *muxer, AVStream *programStream,
              const RecordingEncoderConfig &config, QString *error);
    // False when a packet write failed. With encode false the samples only wait in the
    // queues (a file waiting for its first picture), shiftStart moves their start; with no
    // frames what waits in both is encoded.
    bool push(AVFormatContext *muxer, const qint16 *microphone, const qint16 *application,
              int frames, bool encode = true);
    void shiftStart(qint64 frames);
    // Encodes what is queued and flushes both encoders. False when a packet write failed.
    bool finish(AVFormatContext *muxer);
    void close();

private:
    int m_channels = 2;
    AacTrack m_tracks[2];
};

// The MOV path: chapter entries written by the muxer with the file.
void addMuxerChapters(AVFormatContext *muxer, const QList<RecordingChapterMark> &marks,
                      double durationSeconds);

// Copies the finished (fragmented) file into a regular MP4 (or MOV, by its suffix) with
// chapters and swaps it into place; without marks nothing is done unless always. A failure
// before the swap leaves the recorded file untouched. stranded is set when the recording was
// left under the ".unchaptered.tmp" name.
bool rewriteMp4WithChapters(const QString &path, const QList<RecordingChapterMark> &marks,
                            double durationSeconds, QString *error, bool *stranded = nullptr,
                            bool always = false);
// Copies every readable packet of a recording into a new file in the same container with
// the chapters; a file cut short ends at its first packet that cannot be read.
bool copyRecordingFile(const QString &from, const QString &to,
                       const QList<RecordingChapterMark> &marks, double durationSeconds,
                       QString *error);
// A recording file and where it starts in the whole recording.
struct RecordingPiece
{
    QString path;
    double offsetSeconds = 0;
};
// One file from the pieces of one recording, in order, each at its offset, with the chapters:
// the same tracks in each (else false and nothing written); a piece whose picture was encoded
// anew carries its parameter sets in its key frames.
bool joinRecordingFiles(const QList<RecordingPiece> &pieces, const QString &to,
                        const QList<RecordingChapterMark> &marks, double durationSeconds,
                        QString *error);
// The chapters a finished file holds.
QList<RecordingChapterMark> readRecordingChapters(const QString &path);
// Seconds up to the end of the last readable packet of a file; 0 when nothing can be read.
double readableSeconds(const QString &path);

// Puts copy in place of path through path + ".unchaptered.tmp", with rename as the file
// system's rename. stranded as above.
bool swapInChapteredFile(const QString &path, const QString &copy, QString *error,
                         bool *stranded,
                         const std::function<bool(const QString &, const QString &)> &rename);

} // namespace qiv
