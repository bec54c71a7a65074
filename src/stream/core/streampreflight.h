#pragma once

// The pre-stream test's checks: an RTMP server probe that connects, shakes hands, publishes the
// stream key for a moment (the server's answer tells whether it takes the key) and then pushes
// data messages to measure the upload; an SRT host reached through a check given by the caller
// (or only looked up), a WHIP host only looked up; and the verdicts and report lines of the
// rows. Everything here runs on the test's worker thread with blocking sockets and no event
// loop.

#include "model/clock.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamfailure.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QAbstractSocket;

namespace qiv::streampreflight {

struct Measurement
{
    std::optional<int> uploadKbps; // kilobits (1000 bits) a second
    std::optional<int> connectMs; // until the server answered (SRT: the name resolved)
    QString error; // why it stopped or measured nothing; empty when it measured
    StreamFailure failure = StreamFailure::none; // what refused the connection, when known
    bool replyRefused = false; // what the server answered can't be used; error says why

    friend bool operator==(const Measurement &, const Measurement &) = default;
};

enum class ServerKind : int { twitch = 0, rtmp = 1, srt = 2 };

// refused: the server answered and turned the stream key, the stream name or the SRT
// passphrase away.
enum class Verdict : int {
    ok = 0,
    tight = 1,
    notEnough = 2,
    notMeasured = 3,
    unreachable = 4,
    refused = 5,
};

// One row of the test.
struct DestinationResult
{
    QString destinationId;
    QString label;
    ServerKind kind = ServerKind::rtmp;
    Verdict verdict = Verdict::notMeasured;
    QString detail; // the error for an unreachable server or a refused stream
    StreamFailure failure = StreamFailure::none; // what the detail says, when known
    std::optional<int> uploadKbps;
    int needKbps = 0;
    std::optional<int> connectMs;

    friend bool operator==(const DestinationResult &, const DestinationResult &) = default;
};

struct UploadSample
{
    double time = 0; // monotonic seconds of the test's clock
    qint64 bytes = 0; // sent so far
};

// The network as the probe sees it; on failure each call leaves a text in error.
class PreflightSocket
{
public:
    virtual ~PreflightSocket() = default;
    // Seconds until connected (and, with tls, encrypted).
    virtual std::optional<double> connectTo(const QString &host, quint16 port, bool tls,
                                            QString &error) = 0;
    virtual bool write(const QByteArray &bytes, QString &error) = 0;
    // Exactly count bytes.
    virtual std::optional<QByteArray> read(int count, QString &error) = 0;
    virtual void close() = 0;
    // What the last failed call met, when the socket can tell.
    virtual StreamFailure failure() const { return StreamFailure::none; }
};

// A Qt TCP or TLS socket used with blocking waits of waitMs each. TLS checks the server's
// certificate against the system's roots and the CA file of "stream/tlsCaFile" when set.
class QtPreflightSocket : public PreflightSocket
{
public:
    explicit QtPreflightSocket(int waitMs = 10000);
    ~QtPreflightSocket() override;
    std::optional<double> connectTo(const QString &host, quint16 port, bool tls,
                                    QString &error) override;
    bool write(const QByteArray &bytes, QString &error) override;
    std::optional<QByteArray> read(int count, QString &error) override;
    void close() override;
    StreamFailure failure() const override { return m_failure; }

private:
    void noteFailure();
    StreamFailure m_failure = StreamFailure::none;
    std::unique_ptr<QAbstractSocket> m_socket;
    int m_waitMs;
};

// The ingest domains a Twitch destination is known by.
inline constexpr const char *kTwitchIngestDomains[] = {"twitch.tv", "contribute.live-video.net"};

ServerKind serverKind(const StreamDestinationEntry &destination);
// Connects, shakes hands and measures the upload for `seconds`; SRT and WHIP hosts are only
// looked up. cancel may be null.
Measurement checkServer(const StreamDestinationEntry &destination, PreflightSocket &socket,
                        const Clock &clock, double seconds, const std::atomic<bool> *cancel);
// The failure a socket error stands for.
StreamFailure socketFailure(const QAbstractSocket &socket);
Measurement checkSrtHost(const QString &host, const Clock &clock);
// C0+C1, S0+S1, S2, C2, Set Chunk Size 65536 and "connect"; nothing after S2 is read.
// unreadable, when given, is set where what the server sent is no RTMP at all.
bool rtmpHandshake(PreflightSocket &socket, const QString &url, QString &error,
                   bool *unreadable = nullptr);
QByteArray rtmpConnectMessage(const QString &url);

// After the handshake: waits for the answer to "connect", creates a stream and publishes the
// stream name (the key, after whatever the address holds past the application) and waits for
// the server's answer; an accepted publish is taken back at once. False with the failure and
// its text when the server refused, closed or did not answer, or answered what can't be used
// (replyRefused: a malformed answer, more than kMaxAnswerBytes before it, or no usable stream
// id). The whole exchange ends within kAnswerSeconds; cancel may be null.
struct PublishAnswer
{
    bool accepted = false;
    StreamFailure failure = StreamFailure::none;
    QString error;
    bool replyRefused = false;
};
inline constexpr qint64 kMaxAnswerBytes = 1024 * 1024;
inline constexpr int kAnswerSeconds = 20;
PublishAnswer rtmpPublishCheck(PreflightSocket &socket, const QString &url, const QString &key,
                               const std::atomic<bool> *cancel = nullptr);
// The application and the stream name FFmpeg publishes for the address and key.
QPair<QString, QString> rtmpAppAndStreamName(const QString &url, const QString &key);

// One message of an RTMP chunk stream.
struct RtmpMessage
{
    int typeId = 0;
    quint32 streamId = 0;
    QByteArray body;
};
// Reads whole messages from the server's chunk stream, following its Set Chunk Size. It reads
// at most maxBytes in all and takes no chunk size RTMP does not have (problem() says which), and
// gives up (timedOut()) after seconds or once cancel is set.
class RtmpMessageReader
{
public:
    explicit RtmpMessageReader(PreflightSocket &socket, qint64 maxBytes = kMaxAnswerBytes,
                               int seconds = kAnswerSeconds,
                               const std::atomic<bool> *cancel = nullptr);
    std::optional<RtmpMessage> next(QString &error);
    const QString &problem() const { return m_problem; }
    bool timedOut() const { return m_timedOut; }

private:
    std::optional<QByteArray> read(qint64 count, QString &error);
    struct ChunkStream
    {
        quint32 length = 0;
        int typeId = 0;
        quint32 streamId = 0;
        bool extended = false;
        QByteArray partial;
    };
    PreflightSocket &m_socket;
    quint32 m_chunkSize = 128;
    QHash<int, ChunkStream> m_streams;
    qint64 m_left;
    QDeadlineTimer m_deadline;
    const std::atomic<bool> *m_cancel;
    QString m_problem;
    bool m_timedOut = false;
};
// The values of an AMF0 body, in order (objects, ECMA arrays and typed objects as QVariantMap,
// null, undefined and references as invalid), and why reading stopped short of the end (a
// length or count past what is left, values nested over 16 deep, a marker AMF0 does not have,
// AMF3 values): empty when the whole body was read.
struct AmfValues
{
    QVariantList values;
    QString problem;
};
AmfValues decodeAmf0(const QByteArray &body);
// An AMF0 data message ("qivProbe" and blanks) whose body is min(size, 65000) bytes.
QByteArray probeDataMessage(int size);
struct UploadResult
{
    std::optional<int> uploadKbps;
    QString error;
};
UploadResult measureUpload(PreflightSocket &socket, const QByteArray &message, const Clock &clock,
                           double seconds, const std::atomic<bool> *cancel);
// kb/s between the first sample a second after start and the last one.
std::optional<int> rateFromSamples(const QList<UploadSample> &samples, double start);
QString socketErrorText(const QAbstractSocket &socket);

// The key with Twitch's bandwidth-test query added.
QString withBandwidthTestQuery(const QString &key);
Verdict verdictFor(ServerKind kind, const Measurement &measurement, int needKbps);
QString reportLine(const DestinationResult &row);

} // namespace qiv::streampreflight
