#include "speech/audiosceneclassifier.h"

#include "speech/audiogatesettings.h"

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
        if (frame.rms >= silenceThreshold) {
            frame.variation = frameEnergyVariation(block, 16000);
            // A variation that is not a number reads as music.
            frame.scene
                    = frame.variation >= 0.5f ? AudioScene::churchSpeech : AudioScene::worshipMusic;
        }
        frames.append(frame);
        offset += second;
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(offset));
    return frames;
}

} // namespace qiv
