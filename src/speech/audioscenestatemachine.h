#pragma once

#include "speech/audiosceneclassifier.h"

#include <QList>
#include <QString>

#include <array>
#include <mutex>

namespace qiv {

struct AudioSceneTransition
{
    bool changed = false;
    AudioScene from = AudioScene::idle;
    AudioScene to = AudioScene::idle;
    QList<AudioScene> history; // oldest first, empty places left out
    qint64 frame = 0;
};

// Turns the scene of each second into scene changes: a scene takes over once it fills four of
// the last six seconds or the last three, and speech also once it fills the last two after two
// idle ones (the room fell quiet before it). Safe to reset from one thread while another pushes.
class AudioSceneStateMachine
{
public:
    AudioSceneStateMachine();

    AudioSceneTransition push(AudioScene scene);
    // A held second counts as idle: a chord sustained under a reader says nothing of whether the
    // room speaks or sings.
    AudioSceneTransition push(const AudioSceneFrame &second);
    void reset();

private:
    static constexpr int ringSize = 6;

    std::mutex m_mutex;
    AudioScene m_current = AudioScene::idle;
    std::array<int, ringSize> m_history; // the scenes' numbers, -1 empty
    int m_position = 0;
    qint64 m_frames = 0;
};

// "churchSpeech → worshipMusic at frame 120 history=[…]".
QString describeSceneTransition(const AudioSceneTransition &transition);

} // namespace qiv
