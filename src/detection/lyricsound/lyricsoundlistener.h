#pragma once

#include "detection/lyrics/lyricctc.h"
#include "detection/lyricsound/lyricsoundmodel.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QObject;
class QThread;

namespace qiv {

// The newest window of audio, cut into overlapping chunks: the first when one window has
// arrived, then one per hop of new audio.
struct AudioWindow
{
    int window = 80000;
    int hop = 56000;
    std::vector<float> buffer;
    int sinceLastChunk = 0;
    bool primed = false;

    QList<std::vector<float>> push(const float *samples, size_t count);
    void clear();
};

// Scores the room's audio against the lyrics of the candidate songs on its own low-priority
// thread "qiv-lyric-sound", one chunk at a time. Callable from any thread.
class LyricSoundListener
{
public:
    // Both called on the scoring thread.
    std::function<void(const LyricScoreChunk &)> onChunk;
    std::function<void(const QString &)> onLog;

    explicit LyricSoundListener(std::shared_ptr<LyricSoundModel> model);
    ~LyricSoundListener();
    LyricSoundListener(const LyricSoundListener &) = delete;
    LyricSoundListener &operator=(const LyricSoundListener &) = delete;

    void setEnabled(bool on);
    bool isEnabled() const;
    void clearAudio();
    void setFocusKeys(const QSet<QString> &keys);
    void setCandidates(const QList<LyricSoundCandidate> &candidates);
    void pushAudio(const float *samples, size_t count, double sampleRate);

    const LyricSoundScoring &scoring() const { return m_scoring; }
    QThread *thread() const { return m_thread; }
    // The generation of the index chunks are scored with; 0 before the first.
    int indexGeneration() const;

private:
    void scoreChunk(const std::vector<float> &chunk, std::shared_ptr<const LyricCTCIndex> index,
                    const QSet<QString> &focusKeys);
    void rebuildIndex(int generation, const QList<LyricSoundCandidate> &candidates,
                      const LyricModelLabels &labels);
    void post(std::function<void()> job);

    std::shared_ptr<LyricSoundModel> m_model;
    LyricSoundScoring m_scoring;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    mutable std::mutex m_mutex;
    AudioWindow m_audio;
    bool m_busy = false;
    bool m_enabled = false;
    std::shared_ptr<const LyricCTCIndex> m_index;
    QSet<QString> m_focusKeys;
    int m_requestGeneration = 0;
};

} // namespace qiv
