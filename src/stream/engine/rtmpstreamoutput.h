#pragma once

// The stream output over FFmpeg: each picture encoded once per distinct encoding, the sound
// once as AAC (and as Opus for WHIP), the packets sent to every destination on its own
// connection, optionally through a broadcast delay.

#include "model/clock.h"
#include "stream/engine/streamoutput.h"

#include <QList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace qiv {

struct RtmpEncode;
struct WhipAudioEncoder;
class RtmpDestination;
class StreamDelayBuffer;

class RtmpStreamOutput final : public StreamOutput
{
public:
    // The broadcast delay and the destinations' reconnect pacing run on clock.
    explicit RtmpStreamOutput(Clock &clock = Clock::system());
    ~RtmpStreamOutput() override;

    bool start(const StreamStartOptions &options) override;
    void stop() override;
    bool isAlive() const override;
    void pushVideo(const QImage &picture, qint64 timestampMs) override;
    bool setFrameRate(int fps) override;
    void pushAudio(const qint16 *samples, int frames) override;
    bool isOpen() const override;
    QList<StreamDestinationStatus> destinationStatus() const override;
    bool setDestinationBitrate(int index, int kbps) override;
    bool finishAfterDelay() override;
    bool retryDestination(int index) override;
    bool delayDrained() const override;
    void abortStart() override;
    std::shared_ptr<EncodedVideoFeed> tapVideo(int width, int height, const QByteArray &codec,
                                               qint64 nowMs) override;

    // Distinct encodes running now.
    int encodeCount() const;
    int delayedPacketCount() const;
    // Sends the delayed packets due at now (the release thread calls it every 5 ms).
    void releaseDuePackets(double now);

private:
    bool openAudioEncoder(const StreamStartOptions &options);
    void freeAudio();
    void teardown();
    void stopDelayThread();
    void pruneEncodes();
    void drainVideoEncodes();
    void drainEncoder(AVCodecContext *context, AVPacket *packet, bool video,
                      const std::shared_ptr<RtmpEncode> &encode);
    void routePacket(AVPacket *packet, bool video, const std::shared_ptr<RtmpEncode> &encode,
                     AVCodecContext *audioContext);
    void sendToDestinations(const AVPacket *packet, bool video,
                            const std::shared_ptr<RtmpEncode> &encode,
                            AVCodecContext *audioContext);
    void encodeWhipAudio(const qint16 *samples, int frames);

    std::atomic<bool> m_started{false};
    std::atomic<bool> m_abortStart{false};
    std::mutex m_connectingLock;
    std::vector<RtmpDestination *> m_connecting;
    std::atomic<bool> m_finishing{false};
    int m_fps = 30;
    qint64 m_firstTimestampMs = -1;
    std::atomic<int> m_repeat{1};
    QList<std::shared_ptr<RtmpEncode>> m_encodes;
    // A recording sharing an encode; under m_mutex.
    std::shared_ptr<EncodedVideoFeed> m_tap;
    std::shared_ptr<RtmpEncode> m_tapEncode;
    void endTapLocked();

    // Guards the encodes; m_audioMutex guards the audio encoders, so audio never waits for a
    // picture's encode. The destination list changes only while both are held.
    mutable std::mutex m_mutex;
    mutable std::mutex m_audioMutex;
    AVCodecContext *m_aac = nullptr;
    std::atomic<bool> m_audioOpen{false};
    SwrContext *m_resampler = nullptr;
    AVFrame *m_aacFrame = nullptr;
    AVPacket *m_aacPacket = nullptr;
    std::vector<qint16> m_samples;
    qint64 m_aacSamples = 0;
    int m_audioChannels = 0;
    int m_audioSampleRate = 48000;
    int m_audioBitrate = 0;
    std::unique_ptr<WhipAudioEncoder> m_whip;

    std::vector<std::unique_ptr<RtmpDestination>> m_destinations;
    // The destinations' statuses when they were last torn down.
    QList<StreamDestinationStatus> m_lastStatuses;

    double m_delaySeconds = 0.0;
    mutable std::mutex m_delayLock;
    std::unique_ptr<StreamDelayBuffer> m_delay;
    std::thread m_releaseThread;
    std::atomic<bool> m_releaseRunning{false};
    Clock *m_clock;
};

} // namespace qiv
