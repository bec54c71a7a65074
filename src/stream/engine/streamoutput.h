#pragma once

// The live-stream sink the stream controller opens on Go Live, and the records that cross it.

#include "stream/core/destinationhealth.h"
#include "stream/core/streamencodesettings.h"
#include "stream/core/streamfailure.h"
#include "stream/core/streamtarget.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace qiv {

class EncodedVideoFeed;

// The argument of StreamOutput::start. The destinations are url then extraUrls (empty ones
// removed); names, targets and encodings pair with them by index.
struct StreamStartOptions
{
    QString url;
    int width = 1920;
    int height = 1080;
    int fps = 30;
    int bitrateKbps = 4500;
    int keyframeSeconds = 2;
    int audioSampleRate = 48000;
    int audioChannels = 2;
    int audioKbps = 160;
    QStringList extraUrls;
    QStringList names;
    QList<StreamTarget> targets;
    StreamEncodeSettings encoding;
    QList<StreamEncodeSettings> encodings;
    double delaySeconds = 0.0;
};

// One destination's live status.
struct StreamDestinationStatus
{
    QString name;
    QString destinationId;
    StreamDestinationState state = StreamDestinationState::connecting;
    qint64 bytesSent = 0;
    // When the first packet went out to this destination (epoch ms); 0 before.
    qint64 firstSentMs = 0;
    qint64 framesSent = 0;
    qint64 framesDropped = 0;
    int reconnects = 0;
    int reconnectAttempt = 0;
    int reconnectAttempts = 0;
    QString message;
    qint64 queuedBytes = 0;
    int bitrateKbps = 0;
    bool onBackup = false;
    // Why the connection failed, or while reconnecting why the last attempt failed.
    StreamFailure failure = StreamFailure::none;
    // While reconnecting: when the connection went down (epoch ms), how long until the next
    // attempt (ms; 0 while an attempt runs) and what the last attempt met.
    qint64 downSinceMs = 0;
    qint64 nextAttemptInMs = -1;
    QString attemptError;
    // The operator can retry it now (it waits for its next attempt, or failed or gave up in a
    // way a new try may mend).
    bool canRetry = false;
};

// The program's live-stream sink: program pictures and audio in, one connection per
// destination out.
class StreamOutput
{
public:
    virtual ~StreamOutput() = default;
    virtual bool start(const StreamStartOptions &options) = 0;
    virtual void stop() = 0;
    virtual bool isAlive() const = 0;
    virtual void pushVideo(const QImage &picture, qint64 timestampMs) = 0;
    virtual bool setFrameRate(int fps) = 0;
    virtual void pushAudio(const qint16 *samples, int frames) = 0;
    virtual bool isOpen() const = 0;
    // One status per destination; after a start that failed (or a stop), what each ended with.
    virtual QList<StreamDestinationStatus> destinationStatus() const = 0;
    virtual bool setDestinationBitrate(int index, int kbps) = 0;
    virtual bool finishAfterDelay() = 0;
    // The operator's retry of destination index (its status's place in destinationStatus);
    // false when it cannot be retried now.
    virtual bool retryDestination(int index)
    {
        (void)index;
        return false;
    }
    virtual bool delayDrained() const = 0;
    // Called from another thread while start runs: start gives up as soon as it can and
    // fails. The output is not started again afterwards.
    virtual void abortStart() {}
    // For a recording of the same picture: a feed of a running encode of width x height in
    // codec ("h264", "hevc"), from its next key frame until the encode ends (the feed then
    // ends). nowMs is the time stamp the stream's pictures have now. Null when no encode
    // matches; a second tap ends the first.
    virtual std::shared_ptr<EncodedVideoFeed> tapVideo(int width, int height,
                                                       const QByteArray &codec, qint64 nowMs)
    {
        (void)width;
        (void)height;
        (void)codec;
        (void)nowMs;
        return nullptr;
    }
};

std::unique_ptr<StreamOutput> makeRtmpStreamOutput();

} // namespace qiv
