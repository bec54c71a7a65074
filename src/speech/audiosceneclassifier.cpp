#include "speech/audiosceneclassifier.h"

#include "speech/audiogatesettings.h"

#include <algorithm>
#include <cmath>

namespace qiv {

QString audioSceneWord(AudioScene scene)
{
    switch (scene) {
    case AudioScene::churchSpeech:
        return QStringLiteral("churchSpeech");
    case AudioScene::worshipMusic:
        return QStringLiteral("worshipMusic");
    default:
        return QStringLiteral("idle");
    }
}

namespace {

constexpr size_t kFrame = 320; // 20 ms at 16 kHz
constexpr size_t kLookBack = 4;

// The 20 ms frames of `block` that rise at least 6 dB above the quietest of the four frames
// before them (the last of the previous second's among them), each run of rising frames
// counted once: the onsets of syllables. `levels` holds the frames' dB before the block and
// keeps the last four after it.
int energyRises(std::span<const float> block, std::vector<float> &levels)
{
    int rises = 0;
    bool rising = false;
    for (size_t f = 0; f + kFrame <= block.size(); f += kFrame) {
        double sum = 0;
        for (size_t i = f; i < f + kFrame; ++i)
            sum += double(block[i]) * block[i];
        const float level = float(10 * std::log10(sum / kFrame + 1e-12));
        bool up = false;
        if (levels.size() == kLookBack)
            up = level - *std::min_element(levels.begin(), levels.end()) >= 6.0f;
        rises += up && !rising ? 1 : 0;
        rising = up;
        if (levels.size() == kLookBack)
            levels.erase(levels.begin());
        levels.push_back(level);
    }
    return rises;
}

} // namespace

QList<AudioSceneFrame> AudioSceneClassifier::feed(std::span<const float> samples)
{
    constexpr size_t second = 16000;
    QList<AudioSceneFrame> frames;
    pending.insert(pending.end(), samples.begin(), samples.end());
    size_t offset = 0;
    while (pending.size() - offset >= second) {
        const std::span<const float> block(pending.data() + offset, second);
        AudioSceneFrame frame;
        frame.rms = rmsLevel(block);
        frame.rises = energyRises(block, lastLevels);
        if (frame.rms >= silenceThreshold) {
            frame.variation = frameEnergyVariation(block, 16000);
            // A large reverberant hall fills the dips between spoken syllables, so speech
            // there varies less; its syllables still begin several times a second, where a
            // sung syllable is held for a beat. A variation that is not a number reads as
            // music.
            const bool spoken
                    = frame.variation >= 0.5f || (frame.variation >= 0.38f && frame.rises >= 3);
            frame.scene = spoken ? AudioScene::churchSpeech : AudioScene::worshipMusic;
        }
        frames.append(frame);
        offset += second;
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(offset));
    return frames;
}

} // namespace qiv
