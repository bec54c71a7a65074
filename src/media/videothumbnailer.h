#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qiv {

// Makes one PNG still per video for the media tray's tiles. Requests are served one at a
// time, in order, on the worker thread "qiv-thumbs" with FFmpeg; a request whose PNG is
// newer than the video is answered from it. ready arrives on the owner's thread; a failed
// request emits nothing.
class VideoThumbnailer : public QObject
{
    Q_OBJECT

public:
    struct ThumbnailRequest
    {
        QString assetId;
        QString videoPath;
        QString thumbPath;
    };

    explicit VideoThumbnailer(QObject *parent = nullptr);
    // Stops the worker and joins it; a request in progress is abandoned.
    ~VideoThumbnailer() override;

    // False for an empty id or path, or an id that is being served or waits.
    bool enqueue(const QString &assetId, const QString &videoPath, const QString &thumbPath);

    // The limit per request (opening, seeking and decoding).
    void setRequestTimeoutMs(int ms) { m_timeoutMs = ms; }
    int requestTimeoutMs() const { return m_timeoutMs; }

    // 0 for an unknown duration, else the smaller of half the duration and one second.
    static qint64 seekTargetMs(qint64 durationMs);
    static constexpr int maxWidth = 640;
    static constexpr int defaultTimeoutMs = 8000;

Q_SIGNALS:
    void ready(const QString &assetId, const QString &thumbPath, qint64 durationMs);

private:
    void run();
    void serve(const ThumbnailRequest &request);

    std::thread m_worker;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<ThumbnailRequest> m_queue;
    QString m_currentId;
    bool m_stopping = false;
    std::atomic<int> m_timeoutMs{defaultTimeoutMs};
    std::atomic<bool> m_abort{false};
};

} // namespace qiv
