#pragma once

#include <QList>
#include <QString>

#include <span>
#include <vector>

namespace qiv {

// Audio scenes and their words in descriptions.
namespace AudioScene {
constexpr int idle = 0;
constexpr int churchSpeech = 1;
constexpr int worshipMusic = 2;
} // namespace AudioScene

// "idle", "churchSpeech" or "worshipMusic"; any other value reads "idle".
QString audioSceneWord(int scene);

struct AudioSceneFrame
{
    float rms = 0;
    float variation = 0;
    int rises = 0; // syllable onsets: see AudioSceneClassifier::feed
    int scene = AudioScene::idle;
};

// Labels each whole second of 16 kHz audio as idle, church speech or worship music.
class AudioSceneClassifier
{
public:
    explicit AudioSceneClassifier(float silenceThreshold = 0.006f)
        : silenceThreshold(silenceThreshold)
    { }

    QList<AudioSceneFrame> feed(std::span<const float> samples);
    void clear()
    {
        pending.clear();
        lastLevels.clear();
    }

    float silenceThreshold;
    std::vector<float> pending; // the unfinished second
    std::vector<float> lastLevels; // dB of the last 20 ms frames before it, at most four
};

} // namespace qiv
