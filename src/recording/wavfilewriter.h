#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QFile;

namespace qiv {

// The canonical 44-byte header of a mono 16-bit PCM WAV file.
QByteArray wavHeader(quint32 sampleRate, quint32 dataBytes);

// Writes mono float audio to a 16-bit PCM WAV file. `write` only queues under a mutex; a
// thread of its own converts and appends, and brings the header's sizes up to date about once
// a second, so a file cut short by a crash plays up to its last second.
class WavFileWriter
{
public:
    WavFileWriter() = default;
    ~WavFileWriter();
    WavFileWriter(const WavFileWriter &) = delete;
    WavFileWriter &operator=(const WavFileWriter &) = delete;

    // Finishes a file still open, then starts a new one; false when it cannot be created.
    bool open(const QString &path, quint32 sampleRate);
    // Any thread; ignored while no file is open.
    void write(const float *samples, size_t count);
    // Drains what was queued, writes the final sizes and closes the file.
    void close();

    bool isOpen() const { return m_accepting.load(); }
    quint64 framesWritten() const { return m_framesWritten.load(); }
    // True once a write, a header update or the closing of the current (or last) file failed.
    bool writeFailed() const { return m_failed.load(); }
    QString path() const { return m_path; }

    static qint16 toSample(float value);

private:
    void run();
    bool writeHeader(quint64 frames);

    std::unique_ptr<QFile> m_file;
    QString m_path;
    quint32 m_sampleRate = 16000;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<float> m_pending;
    std::thread m_thread;
    std::atomic<bool> m_accepting{false};
    bool m_stopRequested = false;
    std::atomic<quint64> m_framesWritten{0};
    std::atomic<bool> m_failed{false};
};

} // namespace qiv
