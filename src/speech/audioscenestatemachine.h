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
// the last six seconds. Safe to reset from one thread while another pushes.
class AudioSceneStateMachine
{
public:
    AudioSceneStateMachine();

    AudioSceneTransition push(AudioScene scene);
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
