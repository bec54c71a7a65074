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

constexpr size_t kLookBack = 4;

// The frames that rise at least 6 dB above the quietest of the four frames before them (the
// last of the previous second's among them), each run of rising frames counted once: the
// onsets of syllables. `lookBack` holds the frames' dB before the block and keeps the last four
// after it.
int energyRises(const std::vector<float> &levels, std::vector<float> &lookBack)
{
    int rises = 0;
    bool rising = false;
    for (const float rms : levels) {
        const float level = float(10 * std::log10(double(rms) * rms + 1e-12));
        bool up = false;
        if (lookBack.size() == kLookBack)
            up = level - *std::min_element(lookBack.begin(), lookBack.end()) >= 6.0f;
        rises += up && !rising ? 1 : 0;
        rising = up;
        if (lookBack.size() == kLookBack)
            lookBack.erase(lookBack.begin());
        lookBack.push_back(level);
    }
    return rises;
}

// The variation of the second's energy. Where a sound begins or ends inside the second with at
// most one onset (a sung line's first or last note, its rest beside it), the quiet before or
// after it says nothing of how the sound moves: the variation is that of the sound alone (the
// frames from the first to the last over a fifth of the loudest), when it lasts 0.3 s.
float soundVariation(const std::vector<float> &levels, int rises)
{
    const float whole = levelVariation(levels);
    if (rises > 1 || levels.empty())
        return whole;
    const float quiet = *std::max_element(levels.begin(), levels.end()) / 5;
    size_t first = 0;
    size_t last = levels.size();
    while (first < last && levels[first] < quiet)
        ++first;
    while (last > first && levels[last - 1] < quiet)
        --last;
    constexpr size_t kShortest = 15; // 0.3 s
    if ((first == 0 && last == levels.size()) || last - first < kShortest)
        return whole;
    return levelVariation(std::span(levels).subspan(first, last - first));
}

} // namespace

QList<AudioSceneFrame> AudioSceneClassifier::feed(std::span<const float> samples)
{
    constexpr size_t second = 16000;
    // Steadier than this, the sound is held: a chord or a tone, which no singer holds that still.
    constexpr float kHeldVariation = 0.04f;
    QList<AudioSceneFrame> frames;
    pending.insert(pending.end(), samples.begin(), samples.end());
    size_t offset = 0;
    while (pending.size() - offset >= second) {
        const std::span<const float> block(pending.data() + offset, second);
        const std::vector<float> levels = frameLevels(block, 16000);
        AudioSceneFrame frame;
        frame.rms = rmsLevel(block);
        frame.rises = energyRises(levels, lastLevels);
        // A quiet second in which nothing begins is the room between sounds: the tail of a
        // reverberant hall or its hiss.
        const bool between = frame.rms < 3 * silenceThreshold && frame.rises == 0;
        if (frame.rms >= silenceThreshold && !between) {
            frame.variation = soundVariation(levels, frame.rises);
            // A large reverberant hall fills the dips between spoken syllables, so speech
            // there varies less; its syllables still begin several times a second, where a
            // sung syllable is held for a beat. A variation that is not a number reads as
            // music.
            const bool spoken
                    = frame.variation >= 0.5f || (frame.variation >= 0.38f && frame.rises >= 3);
            frame.scene = spoken ? AudioScene::churchSpeech : AudioScene::worshipMusic;
            frame.held = !spoken && frame.variation < kHeldVariation;
        }
        frames.append(frame);
        offset += second;
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(offset));
    return frames;
}

} // namespace qiv
