#pragma once

#include "model/fft.h"

#include <QHash>
#include <QList>
#include <QString>

#include <complex>
#include <cstdint>
#include <vector>

namespace qiv {

// What one acoustic identification attempt saw; the song recogniser reports it.
struct IdentifyTrace
{
    int landmarks = 0;
    int best = 0;
    int runnerUp = 0;
    double concentration = 0;
    QString verdict;
};

struct SpectralPeak
{
    int frame = 0;
    int bin = 0;
    float strength = 0;
};

// A pair of peaks: the low 22 bits of hash are anchor bin/2, target bin/2, frame gap/2.
struct Landmark
{
    quint32 hash = 0;
    int anchorFrame = 0;
};

// One enrolled recording; its position in the bank is its entry index.
struct SongBankEntry
{
    QString id;
    QString title;
    QString reserved;
    QString path;
    double durationSeconds = 0;
    qint32 landmarkCount = 0;
};

// The winning recording of a match; an empty id means none.
struct SongBankMatch
{
    QString id;
    QString title;
    QString reserved;
    double offsetSeconds = 0; // position in the recording at the end of the live window
    qint32 votes = 0;
    double concentration = 0;
};

QString songBankFolder();   // created on every call
QString songBankFilePath(); // songBankFolder() + "/songbank.qivbank"

std::vector<float> resampleTo8k(const std::vector<float> &samples, int rate);
std::vector<Landmark> fingerprintSpectrogram(const std::vector<float> &samples8k);
std::vector<Landmark> fingerprintAudio(const std::vector<float> &samples, int rate);
// The peaks of every loud frame of 8 kHz audio, in frame order.
std::vector<SpectralPeak> spectralPeaks(const std::vector<float> &samples8k);

// Landmark fingerprints of enrolled recordings and the offset vote that finds
// which of them a live window comes from. A plain value without locks: an
// instance read on one thread must not be changed meanwhile.
class SongBank
{
public:
    static constexpr int maxEntries = 1024; // a posting holds 10 bits of entry index

    // Any thread: the decoder runs in the calling thread's own event loop.
    static bool decodeFile(const QString &path, std::vector<float> &samples, int &rate,
                           QString *error = nullptr);
    // The same through FFmpeg (mono at the file's rate); decodeFile falls back to it when the
    // media backend cannot read a file. Any thread, no event loop.
    static bool decodeFileWithFfmpeg(const QString &path, std::vector<float> &samples, int &rate,
                                     QString *error = nullptr);
    bool enrol(const QString &path, QString *error = nullptr);
    bool addRecording(const QString &id, const QString &title, const QString &reserved, const QString &path,
                      const std::vector<float> &samples, int rate, QString *error = nullptr);
    void remove(const QString &id);
    bool load(const QString &path = QString());
    bool save(const QString &path = QString()) const;
    SongBankMatch match(const std::vector<float> &samples, int rate, IdentifyTrace *trace = nullptr) const;

    QList<SongBankEntry> entries;
    QHash<quint32, QList<quint32>> index; // hash -> entry << 22 | anchor frame

private:
    static bool decodeWithMediaBackend(const QString &path, std::vector<float> &samples, int &rate,
                                       QString *error);
    void clear();
};

} // namespace qiv
