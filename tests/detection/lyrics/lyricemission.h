#pragma once

// Emission matrices made from lyric text, as a CTC letter model would give them for singing
// of that text: each letter peaks over a few frames with blanks between, every other letter
// lies well below, and some letters are dropped, swapped or drowned in noise.

#include "detection/lyrics/lyricctc.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <vector>

namespace qiv::testing {

inline LyricModelLabels labelsFromJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QHash<QString, int> ids;
    const QJsonObject vocab = root.value(QStringLiteral("vocab")).toObject();
    for (auto it = vocab.begin(); it != vocab.end(); ++it)
        ids.insert(it.key(), it.value().toInt());
    return makeLyricModelLabels(ids, root.value(QStringLiteral("blank")).toInt(),
                                root.value(QStringLiteral("wordDelimiter")).toString(QStringLiteral("|")));
}

struct EmissionNoise
{
    double dropShare = 0.0;  // letters not heard at all
    double swapShare = 0.0;  // letters heard as another letter
    double noisyShare = 0.0; // frames where every letter is about as likely
    float jitter = 0.5f;     // random spread of every value
    quint32 seed = 1;
};

// frames x letters log-probabilities for the label ids, the newest frames last: the sequence
// is laid out at framesPerLetter letter frames and one blank frame per label, and the last
// `frames` frames are kept (blank frames in front when it is shorter).
inline std::vector<float> emissionFor(const QList<int> &ids, const LyricModelLabels &labels,
                                      int frames, int letters, int framesPerLetter = 3,
                                      const EmissionNoise &noise = {})
{
    QRandomGenerator random(noise.seed);
    QList<int> peaks; // the label of each frame
    for (int id : ids) {
        const double roll = random.generateDouble();
        if (roll < noise.dropShare) {
            id = labels.blank;
        } else if (roll < noise.dropShare + noise.swapShare) {
            id = 5 + int(random.bounded(letters - 5));
        }
        for (int f = 0; f < framesPerLetter; ++f)
            peaks.append(id);
        peaks.append(labels.blank);
    }
    while (peaks.size() < frames)
        peaks.prepend(labels.blank);
    peaks = peaks.mid(peaks.size() - frames);

    std::vector<float> logp(size_t(frames) * size_t(letters));
    for (int t = 0; t < frames; ++t) {
        const bool noisy = random.generateDouble() < noise.noisyShare;
        for (int v = 0; v < letters; ++v) {
            float value = noisy ? -2.0f : (v == peaks.at(t) ? -0.05f : -9.0f);
            value += float(random.generateDouble() - 0.5) * noise.jitter;
            logp[size_t(t) * size_t(letters) + size_t(v)] = value;
        }
    }
    return logp;
}

} // namespace qiv::testing
