#pragma once

#include <QList>
#include <QString>

#include <span>
#include <vector>

namespace qiv {

// Audio scenes and their words in descriptions.
enum class AudioScene : int { idle = 0, churchSpeech = 1, worshipMusic = 2 };

// "idle", "churchSpeech" or "worshipMusic"; any other value reads "idle".
QString audioSceneWord(AudioScene scene);

struct AudioSceneFrame
{
    float rms = 0;
    float variation = 0;
    int rises = 0; // syllable onsets: see AudioSceneClassifier::feed
    AudioScene scene = AudioScene::idle;
    bool held = false; // music whose energy holds still: a sustained chord or tone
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
