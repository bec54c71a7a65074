#pragma once

// What the audio playout's player is doing, for a failure message.

#include "audio/audioplayout.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>

namespace qiv::test {

// The current item, the player's state, status, own position and error, and the device its
// sound output plays on ("none" while the player has no sound output). The player's own
// position goes on when the item was cleared (AudioPlayout::positionMs() is then 0); it stays
// put while the sound server takes none of the sound.
inline QString playoutState(const AudioPlayout &playout)
{
    const QMediaPlayer *player = playout.player();
    const QAudioOutput *output = player->audioOutput();
    return QStringLiteral("item '%1', state %2, status %3, position %4, error '%5', output '%6'")
            .arg(playout.currentAssetId())
            .arg(int(player->playbackState()))
            .arg(int(player->mediaStatus()))
            .arg(player->position())
            .arg(player->errorString(),
                 output ? QString::fromUtf8(output->device().id()) : QStringLiteral("none"));
}

} // namespace qiv::test
