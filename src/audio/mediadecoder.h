#pragma once

#include "model/slide.h"

#include <QAudioBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

class QTimer;

namespace qiv {

class LateSoundStream;
class PlayerAudioTap;
class RevozoruvEngine;

// Scaling of a media picture; the decoder only carries it, each consumer scales by it.
using MediaFit = ScalingMode;

// Plays the media of one live layer (the video slide or the background media) as the engine's
// live state says, keeps the last picture and announces each new one. Sound plays on the
// front-of-house device and can be tapped. GUI thread only.
class MediaDecoder : public QObject
{
    Q_OBJECT

public:
    enum Role : int { videoLayer = 0, backgroundLayer = 1 };
    using AudioTapCallback = std::function<void(const QAudioBuffer &)>;

    static MediaDecoder *video();
    static MediaDecoder *background();

    MediaDecoder(int role, QObject *parent = nullptr);
    ~MediaDecoder() override;

    int role() const { return m_role; }
    void bindEngine(RevozoruvEngine *engine);
    // An empty callback removes the tap.
    void setAudioTap(AudioTapCallback callback);

    QImage currentFrame() const { return m_frame; }
    MediaFit currentFit() const { return m_fit; }
    QMediaPlayer *player() const { return m_player; }
    QAudioOutput *audioOutput() const { return m_audioOutput; }
    // The tap while one is needed, else null.
    PlayerAudioTap *audioTap() const { return m_tap; }
    // Gives the player its sound on the front-of-house device while one is connected (see
    // PlayerAudioRoute); returns whether it has sound.
    bool routeAudio();

Q_SIGNALS:
    // A new picture, or a null image when the layer goes blank.
    void frameReady(const QImage &frame, qiv::MediaFit fit);

private:
    void play();
    void syncVideo();
    void syncBackground();
    void onVideoFrame(const QVideoFrame &videoFrame);
    void onMediaStatus(int status);
    void onError(const QString &errorString);
    void publishVideoState();
    void onPosition(qint64 positionMs);
    void updateAudioTap();
    void watchProgress();
    void clearFrame();
    void stopAndUnload();

    int m_role = videoLayer;
    QPointer<RevozoruvEngine> m_engine; // the engine may go first (tests make several)
    bool m_playerWired = false;
    QMediaPlayer *m_player = nullptr;
    PlayerAudioTap *m_tap = nullptr;
    AudioTapCallback m_tapCallback;
    std::unique_ptr<LateSoundStream> m_lateSound; // while a late sound server plays the sound
    QVideoSink *m_sink = nullptr;
    QAudioOutput *m_audioOutput = nullptr;
    QImage m_frame;
    MediaFit m_fit = MediaFit::fill;
    qint64 m_lastReportedPositionMs = -1;
    QString m_backgroundSource;
    QString m_videoSource;
    bool m_posterShowing = false;
    // The operator paused the video: nothing but a play request starts it again.
    bool m_pauseRequested = false;
    // The end of the clip was reported since it last started playing.
    bool m_endReported = false;
    // A looping clip's start-over waits for the next turn of the event loop.
    bool m_restartPending = false;
    // When the clip last started over: a start-over that ends again at once (seen on a loaded
    // machine, the player still at its end) waits before the next one.
    QElapsedTimer m_lastRestart;
    // Qt's player can start a clip and then never move its clock (seen through PulseAudio):
    // a clip that plays without moving for a while is started again, a few times in a row at most.
    QTimer *m_progressWatch = nullptr;
    qint64 m_watchedPosition = -1;
    int m_restarts = 0;
};

} // namespace qiv
