#include "audio/mediadecoder.h"
#include "model/mediasource.h"

#include "audio/audiorouter.h"
#include "audio/audioengine.h"
#include "audio/latesoundserver.h"
#include "audio/playeraudioroute.h"
#include "audio/playeraudiotap.h"
#include "engine/revozoruvengine.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QImageReader>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace qiv {

namespace {

// How often a playing clip's progress is looked at, what counts as standing still, and how often
// a clip is started again in a row without playing on between.
constexpr int progressWatchMs = 4000;
constexpr qint64 stillMs = 500; // moved less than this in progressWatchMs: standing still
constexpr int maxRestarts = 3;

// A still picture, turned upright by its EXIF orientation.
QImage loadPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

MediaDecoder *MediaDecoder::video()
{
    static MediaDecoder *decoder = new MediaDecoder(videoLayer, nullptr);
    return decoder;
}

MediaDecoder *MediaDecoder::background()
{
    static MediaDecoder *decoder = new MediaDecoder(backgroundLayer, nullptr);
    return decoder;
}

MediaDecoder::MediaDecoder(int role, QObject *parent)
    : QObject(parent)
    , m_role(role)
    , m_player(new QMediaPlayer(this))
    , m_sink(new QVideoSink(this))
    , m_audioOutput(new QAudioOutput(this))
{
    m_player->setVideoSink(m_sink);
    routeAudio();
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaDecoder::onVideoFrame);
    m_progressWatch = new QTimer(this);
    m_progressWatch->setInterval(progressWatchMs);
    connect(m_progressWatch, &QTimer::timeout, this, &MediaDecoder::watchProgress);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                m_watchedPosition = m_player->position();
                if (state == QMediaPlayer::PlayingState)
                    m_progressWatch->start();
                else
                    m_progressWatch->stop();
            });
    connect(m_player, &QMediaPlayer::sourceChanged, this, [this] { m_restarts = 0; });
    connect(AudioRouter::instance(), &AudioRouter::changed, this, &MediaDecoder::routeAudio);
    connect(AudioEngine::instance(), &AudioEngine::playerSoundWanted, this,
            &MediaDecoder::updateAudioTap);
    connect(LateSoundServer::instance(), &LateSoundServer::availableChanged, this,
            &MediaDecoder::updateAudioTap);
    updateAudioTap();
}

MediaDecoder::~MediaDecoder() = default;

bool MediaDecoder::routeAudio()
{
    const bool hadOutput = m_player->audioOutput() != nullptr;
    const bool sound = PlayerAudioRoute::route(m_player, m_audioOutput);
    // The sound goes to a late sound server while Qt has no output for it.
    if (hadOutput != (m_player->audioOutput() != nullptr))
        updateAudioTap();
    return sound;
}

void MediaDecoder::play()
{
    PlayerAudioRoute::instance()->notePlayback(routeAudio());
    m_endReported = false;
    m_player->play();
}

void MediaDecoder::bindEngine(RevozoruvEngine *engine)
{
    // One engine at a time; another is taken once the bound one is gone.
    if (m_engine || !engine)
        return;
    m_engine = engine;
    const auto hasSource = [this] { return m_player->source().isValid(); };
    const bool wirePlayer = !m_playerWired;
    m_playerWired = true;
    if (m_role == backgroundLayer) {
        connect(&engine->mediaModel(), &MediaLibraryModel::backgroundMediaChanged, this,
                &MediaDecoder::syncBackground);
        connect(&engine->live(), &LiveModel::liveChanged, this, &MediaDecoder::syncBackground);
        if (wirePlayer) {
            connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                    [this](QMediaPlayer::MediaStatus status) { onMediaStatus(status); });
            connect(m_player, &QMediaPlayer::errorOccurred, this,
                    [this](QMediaPlayer::Error, const QString &text) { onError(text); });
        }
        syncBackground();
        return;
    }
    connect(&engine->live(), &LiveModel::liveChanged, this, &MediaDecoder::syncVideo);
    connect(&engine->live(), &LiveModel::videoPlayRequested, this, [this, hasSource] {
        if (!hasSource())
            return;
        m_pauseRequested = false;
        play();
    });
    connect(&engine->live(), &LiveModel::videoPauseRequested, this, [this] {
        m_pauseRequested = true;
        m_player->pause();
    });
    connect(&engine->live(), &LiveModel::videoTogglePlayRequested, this, [this, hasSource] {
        if (!hasSource())
            return;
        m_pauseRequested = m_player->playbackState() == QMediaPlayer::PlayingState;
        if (m_pauseRequested)
            m_player->pause();
        else
            play();
    });
    connect(&engine->live(), &LiveModel::videoSeekRequested, this, [this, hasSource](qint64 ms) {
        if (hasSource())
            m_player->setPosition(ms);
    });
    if (wirePlayer) {
        connect(m_player, &QMediaPlayer::playbackStateChanged, this,
                &MediaDecoder::publishVideoState);
        connect(m_player, &QMediaPlayer::durationChanged, this, &MediaDecoder::publishVideoState);
        connect(m_player, &QMediaPlayer::positionChanged, this, &MediaDecoder::onPosition);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) { onMediaStatus(status); });
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &text) { onError(text); });
    }
    syncVideo();
}

void MediaDecoder::clearFrame()
{
    if (m_frame.isNull())
        return;
    m_frame = QImage();
    Q_EMIT frameReady(m_frame, m_fit);
}

void MediaDecoder::stopAndUnload()
{
    if (m_player->playbackState() != QMediaPlayer::StoppedState)
        m_player->stop();
    m_player->setSource(QUrl());
}

void MediaDecoder::syncVideo()
{
    if (!m_engine)
        return;
    const Slide slide = m_engine->live().displayedSlide();
    const QString localPath = localPathFromSource(slide.source);
    if (m_engine->live().liveCue() && slide.kind == SlideKind::video && !localPath.isEmpty()) {
        m_videoSource = slide.source;
        m_fit = slide.fit;
        m_audioOutput->setMuted(slide.muted);
        m_player->setLoops(slide.loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        const QUrl url = QUrl::fromLocalFile(localPath);
        if (url != m_player->source()) {
            QImage poster;
            for (const MediaAsset &asset : m_engine->mediaModel().assets()) {
                if (localPathFromSource(asset.url) != localPath)
                    continue;
                if (!asset.thumbnailPath.isEmpty() && QFileInfo::exists(asset.thumbnailPath))
                    poster = loadPicture(asset.thumbnailPath);
                break;
            }
            m_posterShowing = true;
            // Without a poster the layer is blank until the clip's first picture: never the
            // last picture of the clip before.
            if (!poster.isNull()) {
                m_frame = poster;
                Q_EMIT frameReady(m_frame, m_fit);
            } else {
                clearFrame();
            }
            m_pauseRequested = false;
            m_player->setSource(url);
            play();
        } else if (!m_pauseRequested && m_player->playbackState() != QMediaPlayer::PausedState) {
            play();
        }
        return;
    }
    m_videoSource.clear();
    stopAndUnload();
    clearFrame();
}

void MediaDecoder::syncBackground()
{
    if (!m_engine)
        return;
    const BackgroundMedia media = m_engine->effectiveBackgroundMedia();
    if (media.source.isEmpty()) {
        stopAndUnload();
        m_backgroundSource.clear();
        clearFrame();
        return;
    }
    m_fit = media.scaling;
    if (media.kind == BackgroundMedia::Kind::video) {
        if (media.source == m_backgroundSource && m_player->source().isValid()) {
            Q_EMIT frameReady(m_frame, m_fit);
            if (m_player->playbackState() == QMediaPlayer::PlayingState)
                return;
        } else {
            m_backgroundSource = media.source;
            m_audioOutput->setMuted(media.muted);
            m_player->setLoops(media.loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
            m_player->setSource(QUrl::fromLocalFile(localPathFromSource(media.source)));
        }
        play();
        return;
    }
    stopAndUnload();
    if (media.source == m_backgroundSource) {
        Q_EMIT frameReady(m_frame, m_fit);
        return;
    }
    m_backgroundSource = media.source;
    const QString path = localPathFromSource(media.source);
    m_frame = loadPicture(path);
    if (m_frame.isNull())
        m_engine->live().reportMediaError(QFileInfo(path).fileName());
    Q_EMIT frameReady(m_frame, m_fit);
}

void MediaDecoder::onVideoFrame(const QVideoFrame &videoFrame)
{
    if (videoFrame.isValid()) {
        // A frame of the old source still on its way after the player was emptied.
        if (m_player->source().isEmpty())
            return;
        m_posterShowing = false;
        m_frame = videoFrame.toImage();
        Q_EMIT frameReady(m_frame, m_fit);
        return;
    }
    if (m_role == backgroundLayer || m_posterShowing || m_frame.isNull())
        return;
    m_frame = QImage();
    Q_EMIT frameReady(m_frame, m_fit);
}

void MediaDecoder::onMediaStatus(int status)
{
    if (status != QMediaPlayer::EndOfMedia)
        return;
    if (m_player->loops() == QMediaPlayer::Once) {
        // The player may say so more than once for one end.
        if (m_endReported)
            return;
        m_endReported = true;
        const QString source = m_role == videoLayer ? m_videoSource : m_backgroundSource;
        if (!source.isEmpty() && m_engine)
            m_engine->live().reportVideoEnded(source);
        return;
    }
    // A looping clip starts over, unless the operator paused it: the end can be reported
    // (and the player stopped) just after the pause, and it then waits at its start.
    if (m_pauseRequested) {
        m_player->setPosition(0);
        m_player->pause();
        return;
    }
    // Qt's FFmpeg player does not loop by itself, and starting it again from inside its own
    // end report makes it report the end again at once, over and over: the clip starts over
    // once, on the next turn of the event loop, and only while it still stands at its end.
    // A start-over the player ended again within half a round waits out that half round
    // (100 ms to 1 s), so a player stuck at its end starts over a few times a second at most.
    if (m_restartPending)
        return;
    m_restartPending = true;
    const qint64 gapMs = std::clamp<qint64>(m_player->duration() / 2, 100, 1000);
    const qint64 waitMs = m_lastRestart.isValid()
            ? std::max<qint64>(0, gapMs - m_lastRestart.elapsed())
            : 0;
    QTimer::singleShot(int(waitMs), this, [this] {
        m_restartPending = false;
        if (m_pauseRequested || m_player->loops() == QMediaPlayer::Once
            || m_player->mediaStatus() != QMediaPlayer::EndOfMedia
            || !m_player->source().isValid())
            return;
        m_lastRestart.start();
        m_player->setPosition(0);
        play();
    });
}

void MediaDecoder::watchProgress()
{
    const qint64 position = m_player->position();
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    const bool waiting = status == QMediaPlayer::LoadingMedia
            || status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::StalledMedia
            || status == QMediaPlayer::EndOfMedia;
    // Seen: a clock that crawls at a thousandth of its pace, no picture shown. A clip near its
    // end waits for its end report.
    const qint64 moved = position - m_watchedPosition;
    const qint64 duration = m_player->duration();
    const bool nearEnd = duration > 0 && position + stillMs >= duration;
    const bool crawled = moved >= 0 && moved < stillMs;
    m_watchedPosition = position;
    // A clip that played on since its last start-over may be started again later: a looping
    // background plays for a whole service.
    if (!crawled && moved >= stillMs)
        m_restarts = 0;
    if (!crawled || nearEnd || waiting || m_restarts >= maxRestarts
        || m_player->playbackState() != QMediaPlayer::PlayingState)
        return;
    ++m_restarts;
    qWarning("media: %s moved %lld ms in %d ms while playing; started again",
             qPrintable(QFileInfo(m_player->source().toLocalFile()).fileName()),
             static_cast<long long>(moved), progressWatchMs);
    m_player->stop();
    if (position > 0)
        m_player->setPosition(position);
    play();
}

void MediaDecoder::onError(const QString &errorString)
{
    const QString name = QFileInfo(m_player->source().toLocalFile()).fileName();
    const QString message
            = name.isEmpty() ? errorString : QStringLiteral("%1: %2").arg(name, errorString);
    if (m_engine)
        m_engine->live().reportMediaError(message);
    // A clip that cannot be played shows nothing (the background, or black), not its poster.
    clearFrame();
}

void MediaDecoder::publishVideoState()
{
    if (!m_engine)
        return;
    m_engine->live().reportVideoState(m_player->playbackState() == QMediaPlayer::PlayingState,
                                      m_player->position(), m_player->duration());
}

void MediaDecoder::onPosition(qint64 positionMs)
{
    if (m_lastReportedPositionMs >= 0 && std::abs(positionMs - m_lastReportedPositionMs) < 200)
        return;
    publishVideoState();
    m_lastReportedPositionMs = positionMs;
}

void MediaDecoder::setAudioTap(AudioTapCallback callback)
{
    m_tapCallback = std::move(callback);
    updateAudioTap();
}

void MediaDecoder::updateAudioTap()
{
    // The tap runs while the program mix asks for it, a zone or the headphones play the
    // players' sound, or the sound goes to a sound server that came up after Qt looked.
    const bool wanted = AudioEngine::instance()->isPlayerSoundWanted();
    const bool late = LateSoundServer::instance()->isAvailable() && !m_player->audioOutput();
    if (m_tap)
        disconnect(m_tap, nullptr, this, nullptr);
    if (!late)
        m_lateSound.reset();
    else if (!m_lateSound)
        m_lateSound = std::make_unique<LateSoundStream>(
                m_role == videoLayer ? QStringLiteral("Video") : QStringLiteral("Background"));
    if (m_tapCallback || wanted || late) {
        if (!m_tap)
            m_tap = new PlayerAudioTap(m_player, this);
        const std::string source = m_role == videoLayer ? "video" : "background";
        connect(m_tap, &PlayerAudioTap::audioBufferReceived, this,
                [callback = m_tapCallback, output = m_audioOutput, wanted, source,
                 lateSound = m_lateSound.get()](const QAudioBuffer &buffer) {
                    if (!buffer.isValid() || output->isMuted() || output->volume() <= 0)
                        return;
                    if (callback)
                        callback(buffer);
                    const QAudioFormat format = buffer.format();
                    if (format.sampleFormat() != QAudioFormat::Float
                        || format.channelCount() != 2)
                        return;
                    if (wanted)
                        AudioEngine::instance()->pushPlayerSound(source, buffer.constData<float>(),
                                                                 int(buffer.frameCount()),
                                                                 output->volume());
                    if (lateSound)
                        lateSound->write(buffer.constData<float>(), int(buffer.frameCount()),
                                         output->volume());
                });
        return;
    }
    if (m_tap) {
        m_tap->deleteLater();
        m_tap = nullptr;
    }
}

} // namespace qiv
