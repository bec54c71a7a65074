/*
 * Recognises a recording from a short stretch of its sound. Audio is mixed to mono, resampled to 8
 * kHz and reduced to spectral peaks, and pairs of nearby peaks become hashed landmarks. Enrolling
 * stores each landmark in index as a posting that packs the entry's position in entries with a
 * frame number; match looks up the landmarks of a window and counts which entry and time shift
 * they agree on. Because postings name entries by position, entries and index have to change
 * together. Nothing here locks, so a change to the bank must not overlap another call on it.
 */
#include "detection/songid/songbank.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qiv {

namespace {

// The longest wait for the next decoded buffer.
constexpr int kDecodeStallMs = 15000;

// At 8 kHz a frame lasts 128 ms, a hop 32 ms, and a bin is 7.8125 Hz wide. The hashes in saved
// banks depend on these sizes and on the peak and pairing limits below, so changing one means
// enrolling the recordings again.
constexpr int frameLength = 1024;
constexpr int hop = 256;
constexpr int bins = 512;
// Compared with the sum of a frame's 512 values, so a frame averaging less than 0.0001 per bin
// counts as silent.
constexpr double quietSum = 0.0512;
constexpr int peaksPerFrame = 5;
constexpr int fanOut = 3;
// Forty frames are 1.28 seconds. Halved to 20, the largest gap fits the six bits it has in the
// hash.
constexpr int maxGap = 40;
constexpr int maxBinDistance = 96;
// A hash with more postings than this is ignored by match: it occurs too often to tell songs apart
// and would cost the most time.
constexpr int maxPostings = 400;
constexpr int minWindow = 32000;
// The verdict texts in match spell out this 5, the 1.6 below and the 4 seconds of minWindow, so
// they change together.
constexpr int minVotes = 5;
constexpr double minConcentration = 1.6;
constexpr quint32 magic = 0x51495642; // "QIVB"
constexpr qint32 formatVersion = 1;
// The shift that puts the entry number above the frame number. The low 22 bits hold frames up to
// 4194303, about 37 hours, and the 10 bits left hold entries 0 to 1023, so maxEntries must not
// exceed 1024.
constexpr int entryBits = 22;
constexpr quint32 frameMask = 0x3FFFFF;

QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("qiv::SongBank", text, comment, n);
}

const std::vector<float> &hannWindow()
{
    static const std::vector<float> window = [] {
        std::vector<float> w(frameLength);
        for (int i = 0; i < frameLength; ++i)
            w[i] = float(0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * i / (frameLength - 1))));
        return w;
    }();
    return window;
}

// F x 512 values ln(1 + 100 |X[k]|), one row per frame.
std::vector<float> spectrogram(const std::vector<float> &samples, int &frames)
{
    frames = 0;
    // Also keeps the unsigned subtraction below from wrapping. For 32000 samples it gives 30976 /
    // 256 + 1 = 122 frames; a tail shorter than one hop is left out.
    if (samples.size() < size_t(frameLength))
        return {};
    frames = int((samples.size() - frameLength) / hop + 1);
    std::vector<float> spec(size_t(frames) * bins);
    const std::vector<float> &window = hannWindow();
    std::vector<std::complex<float>> buffer(frameLength);
    for (int f = 0; f < frames; ++f) {
        const float *x = samples.data() + size_t(f) * hop;
        for (int i = 0; i < frameLength; ++i)
            buffer[i] = {x[i] * window[i], 0.0f};
        fftRadix2(buffer);
        float *row = spec.data() + size_t(f) * bins;
        // Half of the 1024 outputs are enough, as the spectrum of real input mirrors itself. The
        // logarithm turns loudness ratios into differences, which the thresholds in peaksOf rely
        // on.
        for (int k = 0; k < bins; ++k)
            row[k] = std::log(1.0f + 100.0f * std::hypot(buffer[k].real(), buffer[k].imag()));
    }
    return spec;
}

// Returns peaks in rising frame order, at most five per frame. fingerprintSpectrogram depends on
// that order to stop its search early.
std::vector<SpectralPeak> peaksOf(const std::vector<float> &spec, int frames)
{
    std::vector<SpectralPeak> peaks;
    std::vector<SpectralPeak> framePeaks;
    for (int f = 0; f < frames; ++f) {
        const float *row = spec.data() + size_t(f) * bins;
        double sum = 0;
        float frameMax = 0;
        for (int k = 0; k < bins; ++k) {
            sum += row[k];
            frameMax = std::max(frameMax, row[k]);
        }
        if (sum < quietSum)
            continue;
        float bandMean[8];
        for (int b = 0; b < 8; ++b) {
            double s = 0;
            for (int k = 64 * b; k < 64 * b + 64; ++k)
                s += row[k];
            bandMean[b] = float(s * (1.0 / 64));
        }
        framePeaks.clear();
        for (int k = 1; k <= 510; ++k) {
            const float v = row[k];
            const float m = bandMean[k / 64];
            // A peak must lie within 2.0 of the frame's maximum and at least 0.5 above the mean of
            // its 64-bin band. With a maximum of 5 and a band mean of 3 the limit is max(3, 3.5) =
            // 3.5.
            if (!(v > 0) || v < std::max(frameMax - 2.0f, m + 0.5f))
                continue;
            bool isPeak = true;
            // The value must not be exceeded within 3 frames and 5 bins either way, clipped at the
            // edges of the spectrogram. Equal neighbours do not rule each other out.
            for (int g = std::max(0, f - 3); isPeak && g <= std::min(frames - 1, f + 3); ++g) {
                const float *other = spec.data() + size_t(g) * bins;
                for (int j = std::max(0, k - 5); j <= std::min(bins - 1, k + 5); ++j) {
                    if ((g != f || j != k) && other[j] > v) {
                        isPeak = false;
                        break;
                    }
                }
            }
            if (isPeak)
                framePeaks.push_back({f, k, v - m});
        }
        if (framePeaks.size() > size_t(peaksPerFrame)) {
            std::partial_sort(framePeaks.begin(), framePeaks.begin() + peaksPerFrame, framePeaks.end(),
                              [](const SpectralPeak &a, const SpectralPeak &b) { return a.strength > b.strength; });
            framePeaks.resize(peaksPerFrame);
        }
        peaks.insert(peaks.end(), framePeaks.begin(), framePeaks.end());
    }
    return peaks;
}

} // namespace

QString songBankFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/SongBank");
    QDir().mkpath(folder);
    return folder;
}

QString songBankFilePath()
{
    return songBankFolder() + QStringLiteral("/songbank.qivbank");
}

// Linear interpolation between the two nearest samples. From 44100 Hz the step is 5.5125, so
// output 2 lies at 11.025 and takes 0.975 of sample 11 and 0.025 of sample 12. Indices are clamped
// to the last sample, and empty input or a rate of zero or less gives an empty result.
std::vector<float> resampleTo8k(const std::vector<float> &samples, int rate)
{
    if (samples.empty() || rate <= 0)
        return {};
    if (rate == 8000)
        return samples;
    const double r = rate / 8000.0;
    const size_t n = size_t(double(samples.size()) / r);
    std::vector<float> out(n);
    const size_t last = samples.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        const double p = double(i) * r;
        const size_t m = std::min(size_t(p), last);
        const double f = p - double(m);
        out[i] = float(samples[m] * (1.0 - f) + samples[std::min(m + 1, last)] * f);
    }
    return out;
}

std::vector<SpectralPeak> spectralPeaks(const std::vector<float> &samples8k)
{
    int frames = 0;
    const std::vector<float> spec = spectrogram(samples8k, frames);
    return peaksOf(spec, frames);
}

std::vector<Landmark> fingerprintSpectrogram(const std::vector<float> &samples8k)
{
    const std::vector<SpectralPeak> peaks = spectralPeaks(samples8k);
    std::vector<Landmark> landmarks;
    landmarks.reserve(peaks.size() * fanOut);
    for (size_t a = 0; a < peaks.size(); ++a) {
        const SpectralPeak &anchor = peaks[a];
        int made = 0;
        for (size_t t = a + 1; t < peaks.size() && made < fanOut; ++t) {
            const SpectralPeak &target = peaks[t];
            const int gap = target.frame - anchor.frame;
            // Peaks of the same frame are passed over, since a pair needs a time distance.
            if (gap < 1)
                continue;
            if (gap > maxGap)
                break;
            if (std::abs(target.bin - anchor.bin) > maxBinDistance)
                continue;
            // Three fields fill 22 bits: anchor bin, target bin and gap, each halved so that small
            // shifts often give the same hash. Anchor bin 100, target bin 120 and gap 10 become 50
            // << 14 | 60 << 6 | 5 = 823045.
            const quint32 hash = (quint32(anchor.bin / 2) & 0xFF) << 14 | (quint32(target.bin / 2) & 0xFF) << 6
                                 | (quint32(gap / 2) & 0x3F);
            landmarks.push_back({hash, anchor.frame});
            ++made;
        }
    }
    return landmarks;
}

std::vector<Landmark> fingerprintAudio(const std::vector<float> &samples, int rate)
{
    return fingerprintSpectrogram(resampleTo8k(samples, rate));
}

bool SongBank::decodeFile(const QString &path, std::vector<float> &samples, int &rate, QString *error)
{
    samples.clear();
    rate = 0;
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = tr("That file is not there any more.");
        return false;
    }
    QString backendError;
    if (decodeWithMediaBackend(path, samples, rate, &backendError))
        return true;
    // A type the media backend cannot read here may still be one FFmpeg reads; when neither
    // can, the backend's explanation is the one the operator sees.
    if (decodeFileWithFfmpeg(path, samples, rate))
        return true;
    if (error)
        *error = backendError;
    return false;
}

bool SongBank::decodeWithMediaBackend(const QString &path, std::vector<float> &samples, int &rate,
                                      QString *error)
{
    samples.clear();
    rate = 0;
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };

    QAudioDecoder decoder;
    if (!decoder.isSupported())
        return fail(tr("That file could not be decoded."));
    decoder.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    // The caller is blocked, yet this nested loop goes on handling other events of the thread, so
    // code reached from them can run before the method returns.
    QEventLoop loop;
    QString errorText;
    QString formatError;
    bool finished = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        if (!buffer.isValid())
            return;
        const QAudioFormat format = buffer.format();
        if (rate == 0)
            rate = format.sampleRate();
        const int channels = std::max(1, format.channelCount());
        const qsizetype frames = buffer.frameCount();
        // Averages the channels of each frame into one sample: 0.5 and 0.1 become 0.3. convert
        // first brings the stored type to the range of -1 to 1.
        auto mix = [&](auto data, auto convert) {
            samples.reserve(samples.size() + size_t(frames));
            for (qsizetype f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += convert(data[f * channels + c]);
                samples.push_back(sum / float(channels));
            }
        };
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            // Unsigned 8-bit audio has its silence at 128, so 0 becomes -1 and 255 becomes about
            // 0.992.
            mix(buffer.constData<quint8>(), [](quint8 x) { return (float(x) - 128.0f) / 128.0f; });
            break;
        case QAudioFormat::Int16:
            mix(buffer.constData<qint16>(), [](qint16 x) { return float(x) / 32768.0f; });
            break;
        case QAudioFormat::Int32:
            mix(buffer.constData<qint32>(), [](qint32 x) { return float(double(x) / 2147483648.0); });
            break;
        case QAudioFormat::Float:
            mix(buffer.constData<float>(), [](float x) { return x; });
            break;
        default:
            // The first unsupported format is remembered and decoding runs on; the result is
            // turned down after the loop.
            if (formatError.isEmpty())
                formatError = format.sampleFormat() == QAudioFormat::Unknown
                                      ? tr("QIV could not identify this file's audio format.")
                                      : tr("This file's audio is in a format this build does not handle.");
            break;
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        errorText = decoder.errorString();
        loop.quit();
    });
    // A limit on the whole decoding, however steadily buffers arrive. With loop as its context the
    // timer dies with this call, so the lambda cannot reach locals that are gone.
    QTimer::singleShot(120000, &loop, [&] {
        errorText = tr("Decoding took too long and was stopped.");
        loop.quit();
    });
    // A damaged file can leave the decoder silent without an error: no audio for a while
    // ends the wait (the FFmpeg reading comes next).
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(kDecodeStallMs);
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
        errorText = tr("Decoding took too long and was stopped.");
        loop.quit();
    });
    // Each buffer restarts the stall timer, so it measures the silence since the last one and not
    // the total time.
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &stall, qOverload<>(&QTimer::start));
    stall.start();
    decoder.start();
    if (!decoder.isDecoding() && decoder.error() != QAudioDecoder::NoError && errorText.isEmpty())
        errorText = decoder.errorString();
    else
        loop.exec();
    decoder.stop();

    const qint64 duration = decoder.duration();
    const double decodedMs = rate > 0 ? double(samples.size()) / rate * 1000.0 : 0.0;
    // An error near the end is forgiven once 98 percent is decoded: for a file of 200000 ms,
    // 196000 ms are enough. Without a known duration an error is never forgiven.
    const bool complete = duration > 0 && decodedMs >= 0.98 * double(duration);
    if (errorText.isEmpty() || complete) {
        // Tested before the empty check, because an unsupported format also leaves samples empty
        // and would get the less helpful message.
        if (!formatError.isEmpty()) {
            samples.clear();
            return fail(QStringLiteral("%1 Converting it to WAV or MP3 will work.").arg(formatError));
        }
        if (samples.empty())
            return fail(finished ? tr("That file holds no audio QIV can read.") : tr("That file could not be decoded."));
        if (rate == 0)
            rate = 8000;
        return true;
    }
    if (samples.empty())
        return fail(errorText.isEmpty() ? tr("That file could not be decoded.") : errorText);
    // A partial recording is discarded, so a failed call hands back no samples.
    samples.clear();
    return fail(tr("%1 Only part of the audio was read, which is not enough to fingerprint reliably.").arg(errorText));
}

bool SongBank::enrol(const QString &path, QString *error)
{
    std::vector<float> samples;
    int rate = 0;
    if (!decodeFile(path, samples, rate, error))
        return false;
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // The id is the first 16 hex digits of the path's SHA-1. Enrolling the same path again
    // replaces its entry, while a moved file becomes a new one.
    const QString id = QString::fromLatin1(
            QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return addRecording(id, info.completeBaseName(), QString(), absolute, samples, rate, error);
}

// Every check that can fail comes before remove, so a refused recording leaves the bank, including
// an older entry with the same id, as it was. The change is in memory; writing it to disk is up to
// save.
bool SongBank::addRecording(const QString &id, const QString &title, const QString &reserved, const QString &path,
                            const std::vector<float> &samples, int rate, QString *error)
{
    const std::vector<Landmark> landmarks = fingerprintAudio(samples, rate);
    if (landmarks.empty()) {
        if (error)
            *error = tr("That recording is too short or too quiet to fingerprint.");
        return false;
    }
    const bool replaces = std::any_of(entries.cbegin(), entries.cend(),
                                      [&](const SongBankEntry &e) { return e.id == id; });
    // A replacement is let through even when the bank is full, as it does not raise the count.
    if (!replaces && entries.size() >= maxEntries) {
        if (error)
            *error = tr("The Song Bank is full: it holds at most %n recordings. Remove one to add "
                        "another.",
                        nullptr, int(maxEntries));
        return false;
    }
    remove(id);
    // Read after remove, which may have moved the later entries down; the new entry takes the next
    // position.
    const quint32 entry = quint32(entries.size());
    entries.append({id, title, reserved, path, rate > 0 ? double(samples.size()) / rate : 0.0,
                    qint32(landmarks.size())});
    // Entry 3 at frame 100 is stored as 3 << 22 | 100 = 12583012.
    for (const Landmark &l : landmarks)
        index[l.hash].append(entry << entryBits | (quint32(l.anchorFrame) & frameMask));
    return true;
}

// Removing B from A, B, C moves C from position 2 to 1, and every posting of C has to follow or it
// would name the wrong song. An unknown id changes nothing.
void SongBank::remove(const QString &id)
{
    // Old entry index -> new one, -1 for a removed entry; postings are renumbered in place.
    std::vector<int> renumber(size_t(entries.size()), -1);
    QList<SongBankEntry> kept;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).id == id)
            continue;
        renumber[size_t(i)] = int(kept.size());
        kept.append(entries.at(i));
    }
    if (kept.size() == entries.size())
        return;
    entries = kept;
    for (auto it = index.begin(); it != index.end();) {
        QList<quint32> &postings = it.value();
        qsizetype out = 0;
        for (qsizetype i = 0; i < postings.size(); ++i) {
            const quint32 p = postings.at(i);
            const size_t old = p >> entryBits;
            const int now = old < renumber.size() ? renumber[old] : -1;
            // out never runs ahead of i, so a write cannot overwrite a posting that is still to be
            // read.
            if (now >= 0)
                postings[out++] = quint32(now) << entryBits | (p & frameMask);
        }
        postings.resize(out);
        // Hashes left without postings are dropped, so an emptied bank has an empty index too.
        if (postings.isEmpty())
            it = index.erase(it);
        else
            ++it;
    }
}

void SongBank::clear()
{
    entries.clear();
    index.clear();
}

bool SongBank::load(const QString &path)
{
    // The old contents go before the file is opened, so a false return leaves an empty bank.
    clear();
    QFile file(path.isEmpty() ? songBankFilePath() : path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    // save sets the same stream version; it fixes how strings and numbers are laid out, whatever
    // Qt version runs.
    in.setVersion(QDataStream::Qt_6_0);
    quint32 fileMagic = 0;
    qint32 version = 0;
    in >> fileMagic >> version;
    if (in.status() != QDataStream::Ok || fileMagic != magic || version != formatVersion)
        return false;
    auto damaged = [&] {
        clear();
        return false;
    };
    // Each count is checked against what the file can still hold, so a damaged
    // count never asks for a giant allocation.
    constexpr qint64 smallestEntry = 4 * 4 + 8 + 4;
    qint32 entryCount = 0;
    in >> entryCount;
    if (in.status() != QDataStream::Ok || entryCount < 0 || entryCount > maxEntries
        || qint64(entryCount) * smallestEntry > file.bytesAvailable())
        return damaged();
    for (qint32 i = 0; i < entryCount && in.status() == QDataStream::Ok; ++i) {
        SongBankEntry e;
        in >> e.id >> e.title >> e.reserved >> e.path >> e.durationSeconds >> e.landmarkCount;
        if (in.status() == QDataStream::Ok)
            entries.append(e);
    }
    if (in.status() != QDataStream::Ok)
        return damaged();
    qint32 hashCount = 0;
    in >> hashCount;
    // Each hash takes at least 8 bytes, its value and its posting count.
    if (in.status() != QDataStream::Ok || hashCount < 0 || qint64(hashCount) * 8 > file.bytesAvailable())
        return damaged();
    index.reserve(hashCount);
    for (qint32 h = 0; h < hashCount && in.status() == QDataStream::Ok; ++h) {
        quint32 hash = 0;
        qint32 count = 0;
        in >> hash >> count;
        if (in.status() != QDataStream::Ok || count < 0 || qint64(count) * 4 > file.bytesAvailable())
            return damaged();
        // The postings are read as one block of big-endian words.
        QByteArray raw(qsizetype(count) * 4, Qt::Uninitialized);
        if (in.readRawData(raw.data(), int(raw.size())) != raw.size())
            return damaged();
        QList<quint32> &postings = index[hash];
        postings.reserve(postings.size() + count);
        const uchar *bytes = reinterpret_cast<const uchar *>(raw.constData());
        for (qint32 p = 0; p < count; ++p) {
            const quint32 posting = qFromBigEndian<quint32>(bytes + 4 * p);
            // remove and match use this number as a position in entries, so a posting beyond the
            // list marks the file as damaged.
            if ((posting >> entryBits) >= quint32(entries.size()))
                return damaged();
            postings.append(posting);
        }
    }
    if (in.status() != QDataStream::Ok)
        return damaged();
    return true;
}

bool SongBank::save(const QString &path) const
{
    // Written beside the old file and swapped in, so a crash keeps the previous bank.
    QSaveFile file(path.isEmpty() ? songBankFilePath() : path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    // The order of fields here must mirror load. Postings go out one by one in the stream's
    // default big-endian order, which is what load's block read expects.
    out << magic << formatVersion << qint32(entries.size());
    for (const SongBankEntry &e : entries)
        out << e.id << e.title << e.reserved << e.path << e.durationSeconds << e.landmarkCount;
    out << qint32(index.size());
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        out << it.key() << qint32(it.value().size());
        for (quint32 posting : it.value())
            out << posting;
    }
    // Without commit the temporary file is thrown away, so a write error leaves the old file in
    // place.
    return out.status() == QDataStream::Ok && file.commit();
}

// Gives an empty match when nothing is convincing; the trace, if passed, tells why. The early
// exits set the verdict but not all of the figures, so a reused trace can keep older numbers.
SongBankMatch SongBank::match(const std::vector<float> &samples, int rate, IdentifyTrace *trace) const
{
    IdentifyTrace local;
    IdentifyTrace &t = trace ? *trace : local;
    if (entries.isEmpty() || index.isEmpty()) {
        t.verdict = QStringLiteral("bank empty");
        return {};
    }
    const std::vector<float> window = resampleTo8k(samples, rate);
    if (window.size() < size_t(minWindow)) {
        t.verdict = QStringLiteral("window shorter than 4s");
        return {};
    }
    const std::vector<Landmark> landmarks = fingerprintSpectrogram(window);
    if (landmarks.empty()) {
        t.verdict = QStringLiteral("no landmarks in the window");
        return {};
    }
    QHash<quint64, quint32> votes;
    for (const Landmark &l : landmarks) {
        const auto it = index.constFind(l.hash);
        if (it == index.cend() || it->size() > maxPostings)
            continue;
        for (quint32 posting : *it) {
            // Landmarks of a true match share one shift: window frame 10 against bank frame 510
            // gives 500, and so does 20 against 520. A negative shift would start the window
            // before the recording does.
            const qint64 d = qint64(posting & frameMask) - l.anchorFrame;
            if (d < 0)
                continue;
            // The entry sits in the high 32 bits and the halved shift in the low 32, so shifts 500
            // and 501 both vote for bin 250 and a one-frame wobble can still agree.
            const quint64 key = quint64(posting >> entryBits) << 32 | quint64(d / 2);
            ++votes[key];
        }
    }
    if (votes.isEmpty()) {
        t.landmarks = int(landmarks.size());
        t.verdict = QStringLiteral("no landmark agreed with the bank");
        return {};
    }
    quint32 best = 0, runnerUp = 0;
    qint64 bestEntry = -1;
    quint64 bestKey = 0;
    for (auto it = votes.cbegin(); it != votes.cend(); ++it) {
        const qint64 entry = qint64(it.key() >> 32);
        if (it.value() > best) {
            // runnerUp is the best count of any other entry. A second strong shift within the same
            // song does not compete, so it must not end up here.
            if (entry != bestEntry)
                runnerUp = best;
            best = it.value();
            bestEntry = entry;
            bestKey = it.key();
        } else if (it.value() > runnerUp && entry != bestEntry) {
            runnerUp = it.value();
        }
    }
    // A best of 12 against 8 gives 1.5 and is turned down; against 7 it gives 1.71 and passes.
    // Without a rival the ratio is the vote count itself.
    const double concentration = runnerUp > 0 ? double(best) / runnerUp : double(best);
    t.landmarks = int(landmarks.size());
    t.best = int(best);
    t.runnerUp = int(runnerUp);
    t.concentration = concentration;
    if (best < quint32(minVotes)) {
        t.verdict = QStringLiteral("too few agreeing landmarks (need 5)");
        return {};
    }
    if (runnerUp > 0 && concentration < minConcentration) {
        t.verdict = QStringLiteral("votes split across songs (need 1.6)");
        if (qEnvironmentVariableIsSet("QIV_FP_DEBUG"))
            qWarning("rejected: best=%d runnerUp=%d conc=%.2f", int(best), int(runnerUp), concentration);
        return {};
    }
    if (bestEntry < 0 || bestEntry >= entries.size())
        return {};
    const SongBankEntry &e = entries.at(bestEntry);
    t.verdict = QStringLiteral("MATCH %1").arg(e.title);
    SongBankMatch m;
    m.id = e.id;
    m.title = e.title;
    m.reserved = e.reserved;
    // The position in the recording at the end of the window, in seconds. Bin 250 stands for 500
    // frames of 0.032 s, or 16 s, and a window of 5 s brings it to 21.
    m.offsetSeconds = 2.0 * double(bestKey & 0xFFFFFFFFu) * 0.032 + double(window.size()) / 8000.0;
    m.votes = qint32(best);
    m.concentration = concentration;
    return m;
}

} // namespace qiv
