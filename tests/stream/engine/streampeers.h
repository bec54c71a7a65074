#pragma once

// The real ingest servers the stream tests send to, each on free ports of 127.0.0.1 and
// stopped with the object: nginx-rtmp (recording every stream, checking the key through a
// local on_publish responder), nginx's stream module terminating TLS in front of it, and
// srt-live-transmit as an SRT listener writing what it receives to a file.

#include "stream/engine/streamoutput.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace qiv::test {

// Answers nginx-rtmp's on_publish: 200 for the accepted key, 403 for any other.
class PublishCheck
{
public:
    explicit PublishCheck(QString acceptedKey);
    ~PublishCheck();
    quint16 port() const { return m_port; }
    int refused() const { return m_refused; }
    // Every on_publish request nginx made, as received.
    QList<QByteArray> requests() const;

private:
    void serve();
    mutable std::mutex m_lock;
    QList<QByteArray> m_requests;
    QString m_key;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_running{true};
    std::atomic<int> m_refused{0};
    std::thread m_thread;
};

class NginxRtmp
{
public:
    // Starts nginx with an RTMP application "live" and, with tls, an RTMPS front end whose
    // certificate is signed by a CA made for the test (caFile()).
    explicit NginxRtmp(const QString &acceptedKey, bool tls = false);
    ~NginxRtmp();
    bool isRunning() const { return m_running; }
    // The server goes away (its connections close) and comes back on the same ports.
    void stop();
    bool restart();
    quint16 port() const { return m_port; }
    quint16 tlsPort() const { return m_tlsPort; }
    QString caFile() const;
    QString url(const QString &key, quint16 port = 0) const;
    QString tlsUrl(const QString &key) const;
    // The recording of the stream published with key, once nginx has closed it.
    QString recording(const QString &key, int timeoutMs = 5000) const;
    int refusedPublishes() const { return m_check.refused(); }
    QList<QByteArray> publishRequests() const { return m_check.requests(); }
    // The names of the files nginx has recorded so far.
    QStringList recordedFiles() const;

private:
    bool launch(bool tls);
    QTemporaryDir m_dir;
    PublishCheck m_check;
    bool m_tls = false;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
    QProcess m_nginx;
    bool m_running = false;
};

class SrtListener
{
public:
    // With listenNow false the port is chosen but nobody answers on it until start().
    explicit SrtListener(const QString &passphrase = QString(), bool listenNow = true);
    ~SrtListener();
    bool start();
    bool isRunning() const { return m_running; }
    QString url() const;
    // The received MPEG-TS once the listener has exited after the sender left.
    QString received(int timeoutMs = 5000);

private:
    QTemporaryDir m_dir;
    QString m_passphrase;
    quint16 m_port = 0;
    QProcess m_process;
    bool m_running = false;
};

// A small program picture (320x180) that changes with n.
QImage streamTestPicture(int n);
// A 320x180 30 fps stream at the bitrate, key frames every second, to the urls.
StreamStartOptions smallStreamOptions(const QStringList &urls, int audioChannels = 0,
                                      int bitrateKbps = 300);

// ffprobe's streams and format of a media file.
QJsonObject probeMedia(const QString &path);
QJsonObject firstStream(const QJsonObject &probe, const QString &type);
int countStreams(const QJsonObject &probe, const QString &type);
// One packet of a file's first video stream: its time (seconds), whether it is a key frame.
struct VideoPacket
{
    double seconds = 0;
    bool key = false;
};
QList<VideoPacket> videoPackets(const QString &path);
// The times (seconds) of the key frames of the file's first video stream, in order.
QList<double> keyFrameSeconds(const QString &path);
// The times (seconds) of the pictures the file's first video stream decodes to, in order.
QList<double> decodedPictureSeconds(const QString &path);
// The time (seconds) of the first picture of the file's first video stream whose mean luma
// differs from its first picture's by more than a tenth; negative when there is none.
double firstChangedPictureSeconds(const QString &path);
// The mean luma (Y, 16..235) of each picture of the file's first video stream, in order.
QList<double> pictureLuma(const QString &path);

// Whether the first video frames carry ATSC A/53 closed captions.
bool hasClosedCaptions(const QString &path);
// The closed-caption text FFmpeg's caption decoder reads from the file's video.
QString closedCaptionText(const QString &path);

// The stream time (seconds, as the file stamps it) of the first sound above about -26 dBFS in
// the file's first audio stream; negative when there is none.
double firstSoundSeconds(const QString &path);

// The share of the last seconds' sound energy that is at hz (Goertzel): near 1 for a pure tone
// of that frequency, 0 for silence or another sound.
double toneLevelAtEnd(const QString &path, double seconds, double hz);

// The share of the sound's energy at 1 kHz against 1.6 kHz (Goertzel), after the first second.
double toneRatio(const QString &path);

} // namespace qiv::test
