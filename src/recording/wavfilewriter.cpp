/*
 * Turns queued float samples into a WAV file on a worker thread. open writes a header with zero
 * data bytes and starts run, write hands over samples through m_pending, and close stops the
 * thread and writes the final sizes. m_file has no lock: the worker alone uses it while running,
 * and the other methods touch it only before the thread starts or after it is joined.
 */
#include "recording/wavfilewriter.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qiv {

namespace {

constexpr quint64 maxDataBytes = 4294967259ull; // 2^32 - 37: the RIFF size still fits
constexpr auto headerInterval = std::chrono::seconds(1);

void putU32(char *at, quint32 value) { qToLittleEndian(value, at); }
void putU16(char *at, quint16 value) { qToLittleEndian(value, at); }

} // namespace

QByteArray wavHeader(quint32 sampleRate, quint32 dataBytes)
{
    QByteArray header(44, '\0');
    char *d = header.data();
    memcpy(d, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is the data plus 36: 32000 data bytes
    // give 32036.
    putU32(d + 4, dataBytes + 36);
    memcpy(d + 8, "WAVE", 4);
    memcpy(d + 12, "fmt ", 4);
    putU32(d + 16, 16);
    putU16(d + 20, 1);
    putU16(d + 22, 1);
    putU32(d + 24, sampleRate);
    // Bytes per second at 2 bytes per mono sample: 16000 Hz gives 32000.
    putU32(d + 28, sampleRate * 2);
    putU16(d + 32, 2);
    putU16(d + 34, 16);
    memcpy(d + 36, "data", 4);
    putU32(d + 40, dataBytes);
    return header;
}

WavFileWriter::~WavFileWriter()
{
    close();
}

qint16 WavFileWriter::toSample(float value)
{
    // Clamped first, so loud input saturates instead of wrapping: 1.5 gives 32767 and -1.0 gives
    // -32767.
    const double clamped = std::clamp(static_cast<double>(value), -1.0, 1.0);
    return static_cast<qint16>(std::round(clamped * 32767.0));
}

bool WavFileWriter::open(const QString &path, quint32 sampleRate)
{
    close();
    m_sampleRate = sampleRate;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_file = std::move(file);
    m_path = path;
    // Reset only once the new file is open, so a failed open leaves the previous file's result
    // readable.
    m_failed.store(false);
    if (m_file->write(wavHeader(sampleRate, 0)) != 44)
        m_failed.store(true);
    m_framesWritten.store(0);
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = false;
        m_pending.clear();
    }
    // Samples accepted before the thread runs simply wait in m_pending.
    m_accepting.store(true);
    m_thread = std::thread([this] { run(); });
    return true;
}

void WavFileWriter::write(const float *samples, size_t count)
{
    if (!m_accepting.load() || count == 0)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_pending.insert(m_pending.end(), samples, samples + count);
    }
    m_wake.notify_one();
}

bool WavFileWriter::writeHeader(quint64 frames)
{
    const quint32 dataBytes = static_cast<quint32>(std::min(frames * 2, maxDataBytes));
    // The append position is restored afterwards; otherwise the next samples would overwrite the
    // start of the file.
    const qint64 end = m_file->pos();
    const bool ok = m_file->seek(0) && m_file->write(wavHeader(m_sampleRate, dataBytes)) == 44
                    && m_file->seek(end) && m_file->flush();
    return ok;
}

void WavFileWriter::run()
{
    std::vector<float> taken;
    QByteArray bytes;
    auto lastHeader = std::chrono::steady_clock::now();
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The timeout wakes the thread without new audio too, so a due header update isn't held up
        // by silence from the caller.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        m_wake.wait_until(lock, deadline, [this] { return m_stopRequested || !m_pending.empty(); });
        // Swapping keeps the lock short, and conversion and disk work happen outside it. The stop
        // flag is read under the same lock, so the last batch is still written before the thread
        // ends.
        taken.swap(m_pending);
        const bool stop = m_stopRequested;
        lock.unlock();

        if (!taken.empty()) {
            bytes.resize(static_cast<qsizetype>(taken.size() * 2));
            char *out = bytes.data();
            for (float value : taken) {
                qToLittleEndian(toSample(value), out);
                out += 2;
            }
            if (m_file->write(bytes) != bytes.size())
                m_failed.store(true);
            m_framesWritten.fetch_add(taken.size());
        }
        const auto now = std::chrono::steady_clock::now();
        // Skipped when stopping, because close writes the final header after the join.
        if (!stop && now - lastHeader >= headerInterval) {
            lastHeader = now;
            if (!writeHeader(m_framesWritten.load()))
                m_failed.store(true);
        }
        if (stop)
            return;
        taken.clear();
        lock.lock();
    }
}

void WavFileWriter::close()
{
    // Makes a second close, or the destructor after one, do nothing.
    if (!m_file)
        return;
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so the worker can't miss it between testing its condition and going
        // to sleep.
        m_stopRequested = true;
    }
    m_accepting.store(false);
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    if (!writeHeader(m_framesWritten.load()))
        m_failed.store(true);
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        m_failed.store(true);
    m_file.reset();
    {
        std::lock_guard lock(m_mutex);
        m_pending.clear();
    }
}

} // namespace qiv
