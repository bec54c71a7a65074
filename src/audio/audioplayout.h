#pragma once

#include "model/media.h"

#include <QObject>
#include <QString>

class QAudioBuffer;
class QAudioOutput;
class QMediaPlayer;
class QVariantAnimation;

namespace qiv {

class PlayerAudioTap;

// Plays single audio items one at a time on the front-of-house device: audio-trigger cues,
// the audio items of a media playlist run and the media tray's audio assets. A stop while
// playing fades out over 600 ms; each item reports at most one failure. While the audio
// engine wants player sound, the decoded sound is handed to it as "playout". GUI thread.
class AudioPlayout : public QObject
{
    Q_OBJECT

public:
    static AudioPlayout *instance();

    // Plays the asset's url from the start, replacing cue audio and the current item.
    void play(const MediaAsset &asset);
    void stop();
    void togglePause();
    // Moves to fraction (limited to 0..1) of the duration.
    void seek(double fraction);

    bool isPaused() const;
    qint64 positionMs() const;
    qint64 durationMs() const;
    QString currentAssetId() const { return m_currentAssetId; }
    QString currentName() const { return m_currentName; }

    const QMediaPlayer *player() const { return m_player; }
    QAudioOutput *output() const { return m_output; }
    bool hasPlayerSoundTap() const { return m_tap != nullptr; }

    static constexpr int fadeMs = 600;
    static constexpr const char *playerSoundSource = "playout";

Q_SIGNALS:
    // The current item or the player's state changed.
    void changed();
    void playbackFailed(const QString &name);

private:
    AudioPlayout();

    bool applyOutputDevice();
    void updatePlayerSoundTap();
    void onBuffer(const QAudioBuffer &buffer);
    void reportFailure(const QString &text);
    void clearCurrent();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QVariantAnimation *m_fade = nullptr;
    PlayerAudioTap *m_tap = nullptr;
    QString m_currentAssetId;
    QString m_currentName;
    QString m_lastFailedAssetId;
};

} // namespace qiv
