#pragma once

// One destination of a running stream: one muxer context writing to one ingest over RTMP,
// RTMPS, SRT or WHIP, fed from its own send queue by its own sender thread, with reconnection
// and backup failover.

#include "model/clock.h"
#include "stream/core/streamreconnect.h"
#include "stream/engine/streamoutput.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace qiv {

class FfmpegLogCapture;
struct RtmpEncode;

struct QueuedPacket
{
    AVPacket *packet = nullptr;
    bool video = false;
    std::shared_ptr<RtmpEncode> encode;
    bool switched = false;
};

class RtmpDestination
{
public:
    // The reconnect pauses and their times in the status run on clock.
    RtmpDestination(QString name, QByteArray url, std::shared_ptr<RtmpEncode> encode,
                    AVCodecContext *audioContext, int audioBitrate, const StreamTarget &target,
                    Clock &clock = Clock::system());
    ~RtmpDestination();
    RtmpDestination(const RtmpDestination &) = delete;
    RtmpDestination &operator=(const RtmpDestination &) = delete;

    // Opens the connection; on failure error holds the text and openFailure() the kind.
    bool open(QString *error);
    StreamFailure openFailure() const { return m_openFailure; }
    void connect();
    // Takes ownership of packet (a clone for this destination).
    void enqueue(AVPacket *packet, bool video, const std::shared_ptr<RtmpEncode> &encode);
    void sendLoop();
    bool reconnect();
    void finish();
    StreamDestinationStatus status() const;
    void setPendingEncode(const std::shared_ptr<RtmpEncode> &encode);
    void closeOutput();
    void clearQueue();

    // Marks the destination failed before it connects.
    void failWith(const QString &text, StreamFailure failure = StreamFailure::other);
    // Ends a connect in progress on another thread; the destination is then torn down.
    void abortConnect() { m_tearingDown = true; }
    // Connects on the destination's own thread and, once connected, sends from that thread,
    // beginning at a key frame: a destination slow to answer holds back no other.
    void startConnecting();
    // The stream runs: a destination whose first connection found nobody answering or was
    // turned away tries again from now on, on the reconnect pacing (one whose key or passphrase
    // was refused waits for retryNow).
    void armRetry();
    // The operator's retry: a destination waiting for its next attempt makes it now; one that
    // gave up (or failed at the start) begins trying again. False when it cannot be retried.
    bool retryNow();
    StreamDestinationState reportedState() const;
    bool isSrt() const { return m_isSrt; }
    bool isWhip() const { return m_isWhip; }
    AVCodecContext *audioContext() const { return m_audioContext; }
    // Current and pending encode, read under the lock.
    bool uses(const RtmpEncode *encode) const;
    std::shared_ptr<RtmpEncode> currentEncode() const;
    std::shared_ptr<RtmpEncode> pendingOrCurrentEncode() const;
    const QString &name() const { return m_name; }

    static int interruptCallback(void *destination);

    // Reconnect attempts before the destination gives up (the pauses are ReconnectPacing's).
    static constexpr int reconnectAttemptLimit = ReconnectPacing::maxAttempts;
    // How long an SRT rejection is looked into after a failed first connection.
    static constexpr int srtDiagnosisMs = 3000;
    // While it waits between attempts after the server stopped answering, the server is asked
    // this often whether it answers again (ingestAnswers), each time for at most the time-out.
    static constexpr int probeIntervalMs = 1000;
    static constexpr int probeTimeoutMs = 800;
    // An attempt while reconnecting gives up sooner than the first connection, so a server
    // that comes back meanwhile is tried again within seconds.
    static constexpr int retryOpenTimeoutMs = 5000;

private:
    void closeForFailover();
    void logFailover();
    // Why an open failed: FFmpeg's result and what it logged on the way.
    StreamFailure classifyOpen(int result, const FfmpegLogCapture &log, bool header) const;
    QString openErrorText(StreamFailure failure, bool header) const;
    void flushQueueLocked();
    bool sendPacket(QueuedPacket &queued);
    bool stoppingNow() const;
    // Tries to connect again on the reconnect pacing from the attempt's error on: true once
    // connected, false when stopping or when the attempts ran out (the destination then failed).
    bool retryUntilBack(qint64 downAtMs);
    // The pause before the next attempt; ends early when the operator retries or, once the last
    // attempt found nobody answering, when the server answers again. False when stopping.
    bool waitBeforeAttempt(int pauseMs);
    void beginRetrying(qint64 downSinceMs);

    Clock *m_clock;
    QString m_name;
    QString m_destinationId;
    QByteArray m_url;
    std::shared_ptr<RtmpEncode> m_encode;
    std::shared_ptr<RtmpEncode> m_pendingEncode;
    bool m_parameterSetsChanged = false;
    std::optional<qint64> m_lastVideoDts;
    AVCodecContext *m_audioContext = nullptr;
    int m_audioBitrate = 0;
    bool m_isSrt = false;
    bool m_isWhip = false;
    bool m_isRtmps = false;
    QString m_streamId;
    QString m_passphrase;
    int m_latencyMs = 500;
    QString m_bearerToken;
    bool m_isBackupIngest = false;
    QByteArray m_backupUrlBytes;
    bool m_hasBackup = false;
    bool m_usingBackup = false;
    int m_failuresOnServer = 0;
    int m_failovers = 0;
    std::atomic<bool> m_onBackup{false};

    AVFormatContext *m_context = nullptr;
    AVStream *m_videoStream = nullptr;
    AVStream *m_audioStream = nullptr;
    qint64 m_startOffsetMs = -1;
    StreamFailure m_openFailure = StreamFailure::none;
    // The last open failed in a way no new try mends (no protocol, no muxer, a stream setup).
    bool m_openPermanent = false;
    qint64 m_openStartedMs = 0;
    int m_openTimeoutMs = 20000;
    // The last attempt began because the server answered a probe.
    bool m_attemptAfterProbe = false;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<QueuedPacket> m_queue;
    qint64 m_queuedBytes = 0;
    bool m_waitForKeyframe = false;
    bool m_stopping = false;
    QString m_message;
    StreamFailure m_failure = StreamFailure::none;
    QString m_attemptError;
    StreamFailure m_attemptFailure = StreamFailure::none;
    std::thread m_sender;
    // Under m_lock: retrying is allowed (the stream runs) and the failure can be retried.
    bool m_retryArmed = false;
    bool m_retryable = false;
    bool m_retriesOnItsOwn = false;
    std::atomic<bool> m_senderRunning{false};
    std::atomic<bool> m_retryNow{false};

    std::atomic<StreamDestinationState> m_state{StreamDestinationState::connecting};
    std::atomic<bool> m_tearingDown{false};
    std::atomic<bool> m_closingForFailover{false};
    std::atomic<bool> m_drainTimedOut{false};
    std::atomic<qint64> m_drainDeadlineMs{0};
    std::atomic<qint64> m_ioStartedMs{0};
    std::atomic<int> m_ioTimeoutMs{0};
    std::atomic<qint64> m_lastFlushMs{-100000};
    std::atomic<qint64> m_bytesSent{0};
    std::atomic<qint64> m_firstSentMs{0}; // epoch ms of the first packet written
    std::atomic<qint64> m_framesSent{0};
    std::atomic<qint64> m_framesDropped{0};
    std::atomic<int> m_reconnects{0};
    std::atomic<int> m_reconnectAttempt{0};
    std::atomic<qint64> m_downSinceMs{0};
    std::atomic<qint64> m_nextAttemptAtMs{0};
};

// Milliseconds of the steady clock.
qint64 steadyNowMs();

} // namespace qiv
