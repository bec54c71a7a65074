/*
 * Plays one media asset at a time through a single QMediaPlayer and passes its decoded sound on to
 * the audio engine for the zones and headphones. The current asset id decides what callers see: it
 * is set before the source is loaded, and emptied on stop, end or failure, even while a fade is
 * still sounding. Player errors and bad media both lead through reportFailure() and then
 * clearCurrent(), in that order, because the report needs the name. The output's volume carries
 * the fade, and the tapped sound follows the same volume.
 */
#include "audio/audioplayout.h"

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "audio/playeraudioroute.h"
#include "audio/playeraudiotap.h"

#include <QAudioBuffer>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVariantAnimation>

#include <algorithm>

namespace qiv {

AudioPlayout *AudioPlayout::instance()
{
    // Never destroyed, like the decoders: its player must not outlive the application object
    // in a static destructor.
    static AudioPlayout *playout = [] {
        auto *created = new AudioPlayout;
        // The player's sound output stops while the application is whole, also where no
        // aboutToQuit comes (a test).
        const auto release = [] {
            // Runs on aboutToQuit and again as a post routine, which does no harm as each step may
            // be repeated. The static pointer is set by then, since neither can come before the
            // initializer has returned.
            playout->m_fade->stop();
            playout->m_player->stop();
            playout->m_player->setSource(QUrl());
        };
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, created, release);
        qAddPostRoutine(release);
        return created;
    }();
    return playout;
}

AudioPlayout::AudioPlayout()
    : m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
    , m_fade(new QVariantAnimation(this))
{
    m_fade->setDuration(fadeMs);

    applyOutputDevice();
    connect(AudioRouter::instance(), &AudioRouter::changed, this, &AudioPlayout::applyOutputDevice);
    connect(AudioEngine::instance(), &AudioEngine::playerSoundWanted, this,
            &AudioPlayout::updatePlayerSoundTap);
    // The signal tells only of later changes, so the present state is taken over once here.
    updatePlayerSoundTap();

    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &AudioPlayout::changed);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia)
                    reportFailure(QStringLiteral("invalid media"));
                if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia)
                    clearCurrent();
            });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &text) {
                if (error == QMediaPlayer::NoError)
                    return;
                reportFailure(text);
                // Not every backend follows an error with InvalidMedia or stops: the failed
                // item does not stay current or loaded either way.
                m_player->stop();
                clearCurrent();
            });
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_output->setVolume(value.toFloat()); });
    // Comes only when a fade reaches its end, not when stop() cuts it short. The volume goes back
    // to full after the source is unloaded, so the tail of the old item is not heard again.
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_player->stop();
        m_player->setSource(QUrl());
        m_output->setVolume(1.0f);
    });
}

bool AudioPlayout::applyOutputDevice()
{
    return PlayerAudioRoute::route(m_player, m_output);
}

void AudioPlayout::play(const MediaAsset &asset)
{
    AudioEngine::instance()->stop();
    // A fade left from an earlier stop() would otherwise go on lowering the volume and unload the
    // new source when it finished.
    m_fade->stop();
    m_output->setVolume(1.0f);
    m_currentAssetId = asset.id;
    m_currentName = asset.name;
    // Forgetting the last failure lets the same asset be reported again when it is tried again.
    m_lastFailedAssetId.clear();

    const QUrl url = asset.url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
                             ? QUrl(asset.url)
                             : QUrl::fromLocalFile(asset.url);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        m_player->stop();
        m_player->setSource(QUrl());
        clearCurrent();
        qWarning("audio: file missing %s", qUtf8Printable(url.toLocalFile()));
        // Uses the name from the asset, because clearCurrent() has already emptied the stored one.
        Q_EMIT playbackFailed(asset.name);
        return;
    }
    AudioRouter::instance()->recheckFohFallback();
    m_player->setSource(url);
    // A file the backend cannot open fails inside setSource, already reported and cleared.
    if (m_currentAssetId.isEmpty() || m_lastFailedAssetId == asset.id)
        return;
    PlayerAudioRoute::instance()->notePlayback(applyOutputDevice());
    m_player->play();
    Q_EMIT changed();
}

// The item stops being current at once, while a playing sound fades out behind it. A second call
// during the fade therefore returns at the first check and does not restart it.
void AudioPlayout::stop()
{
    if (m_currentAssetId.isEmpty())
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_fade->stop();
        m_fade->setStartValue(m_output->volume());
        m_fade->setEndValue(0.0f);
        m_fade->start();
    } else {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    clearCurrent();
}

void AudioPlayout::togglePause()
{
    if (m_currentAssetId.isEmpty())
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    else
        m_player->play();
    Q_EMIT changed();
}

void AudioPlayout::seek(double fraction)
{
    const qint64 duration = m_player->duration();
    if (m_currentAssetId.isEmpty() || duration <= 0)
        return;
    // Fractions outside 0 to 1 go to the nearest end: 0.25 of 200000 ms seeks to 50000, and 1.5 to
    // the end.
    m_player->setPosition(qint64(std::clamp(fraction, 0.0, 1.0) * double(duration)));
}

bool AudioPlayout::isPaused() const
{
    return !m_currentAssetId.isEmpty() && m_player->playbackState() == QMediaPlayer::PausedState;
}

// Gives 0 during the fade after stop(), although the player itself is still moving.
qint64 AudioPlayout::positionMs() const
{
    return m_currentAssetId.isEmpty() ? 0 : m_player->position();
}

qint64 AudioPlayout::durationMs() const
{
    return m_currentAssetId.isEmpty() ? 0 : m_player->duration();
}

void AudioPlayout::clearCurrent()
{
    if (m_currentAssetId.isEmpty())
        return;
    m_currentAssetId.clear();
    m_currentName.clear();
    Q_EMIT changed();
}

void AudioPlayout::reportFailure(const QString &text)
{
    // One bad file can bring both an error and InvalidMedia. The id of the last failure keeps that
    // to one report, and errors that arrive with nothing current are dropped.
    if (m_currentAssetId.isEmpty() || m_lastFailedAssetId == m_currentAssetId)
        return;
    m_lastFailedAssetId = m_currentAssetId;
    qWarning("audio: could not play %s -- %s", qUtf8Printable(m_currentName), qUtf8Printable(text));
    Q_EMIT playbackFailed(m_currentName);
}

void AudioPlayout::updatePlayerSoundTap()
{
    const bool wanted = AudioEngine::instance()->isPlayerSoundWanted();
    if (wanted && !m_tap) {
        m_tap = new PlayerAudioTap(m_player, this);
        connect(m_tap, &PlayerAudioTap::audioBufferReceived, this, &AudioPlayout::onBuffer);
    } else if (!wanted && m_tap) {
        // The tap lives on until the event loop deletes it, so it is disconnected first and can
        // deliver no more buffers here.
        disconnect(m_tap, nullptr, this, nullptr);
        m_tap->deleteLater();
        m_tap = nullptr;
    }
}

void AudioPlayout::onBuffer(const QAudioBuffer &buffer)
{
    // A muted or silent output sends nothing to the engine, so the zones go quiet with it.
    if (!buffer.isValid() || m_output->isMuted() || m_output->volume() <= 0)
        return;
    const QAudioFormat format = buffer.format();
    // The engine reads two floats per frame, so a buffer of another layout would be misread or
    // overrun and is dropped.
    if (format.sampleFormat() != QAudioFormat::Float || format.channelCount() != 2)
        return;
    // The volume goes along with the frames, so the fade of stop() is heard in the zones and
    // headphones too.
    AudioEngine::instance()->pushPlayerSound(playerSoundSource, buffer.constData<float>(),
                                             int(buffer.frameCount()), m_output->volume());
}

} // namespace qiv
