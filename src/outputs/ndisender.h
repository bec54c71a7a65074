#pragma once

#include "outputs/ndiaudioblock.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace qiv {

class NdiPump;
struct NdiSenderState;

// Publishes one NDI source: the latest picture, repeated at 30 frames per second, and queued
// program audio, sent from a pump thread named "qiv-ndi-pump". GUI thread unless said.
class NdiSender : public QObject
{
    Q_OBJECT

public:
    enum Status : int {
        Uninstalled = 0,
        Installed = 1,
        Starting = 2,
        Live = 3,
        Stopping = 4,
        Error = 5
    };
    Q_ENUM(Status)

    // At most this many audio blocks wait for the pump; more evict the oldest.
    static constexpr int audioQueueLimit = 50;
    // How long stop waits for the pump thread before leaving it running.
    static constexpr int stopWaitMs = 5000;

    explicit NdiSender(QObject *parent = nullptr);
    ~NdiSender() override;

    Status status() const;
    qint64 sentFrames() const;
    qint64 droppedFrames() const;
    int queuedAudioBlocks() const;
    // The runtime file in use while loaded; empty otherwise.
    QString runtimePath() const;

    // Any thread: hands in the latest picture, converted to straight ARGB.
    void sendVideo(const QImage &image);
    // Any thread: queues a block for the next pump tick while live.
    void sendAudio(NdiAudioBlock block);

public Q_SLOTS:
    bool start(const QString &sourceName);
    void stop();
    // Final stop at process exit; only destruction follows.
    void shutdown();

Q_SIGNALS:
    void statusChanged(qiv::NdiSender::Status status);
    void failed(const QString &reason);
    void countersChanged(qint64 sent, qint64 dropped);

private:
    void setStatus(Status status);
    Status idleStatus() const;

    std::shared_ptr<NdiSenderState> m_state;
    QThread *m_pumpThread = nullptr;
    NdiPump *m_pump = nullptr;
};

} // namespace qiv
