#pragma once

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QObject>
#include <QUrl>

#include <memory>

class QMediaPlayer;

namespace qiv {

class PlayerAudioTapWorker;

// The decoded sound of a QMediaPlayer's file, for whoever needs the samples (the program mix,
// the room zones and headphones, cue audio). A worker thread ("qiv-playout-tap") decodes the
// player's source with FFmpeg to 48 kHz stereo float and keeps pace with the player's
// position; a seek or a loop restarts the decoding at the new position. Buffers arrive on the
// thread of the tap (the GUI thread) through audioBufferReceived. The tap does not play
// anything and does not look at the player's volume or mute.
class PlayerAudioTap : public QObject
{
    Q_OBJECT

public:
    // Follows player from now on; the player must outlive the tap (make the tap its child or
    // the child of the player's owner).
    explicit PlayerAudioTap(QMediaPlayer *player, QObject *parent = nullptr);
    ~PlayerAudioTap() override;

    // 48000 Hz, 2 channels, Float, interleaved.
    static QAudioFormat format();
    // How far the decoding runs ahead of the player's position.
    static constexpr qint64 leadMs = 100;
    // How long after the player's last position report its position is taken to run on.
    static constexpr qint64 maxExtrapolationMs = 250;

Q_SIGNALS:
    // One block of decoded sound; startTime() is the player position of its first frame in µs.
    void audioBufferReceived(const QAudioBuffer &buffer);

private:
    void followSource();
    void followPosition(qint64 positionMs);
    void followState();
    void deliver(quint64 generation, const QAudioBuffer &buffer);

    QMediaPlayer *m_player = nullptr;
    std::unique_ptr<PlayerAudioTapWorker> m_worker;
    qint64 m_lastPositionMs = 0;
};

} // namespace qiv
