/*
 * Cuts incoming audio into overlapping chunks and has one worker thread score them against an
 * index built from the candidate songs' lyrics. pushAudio collects samples on the caller's thread
 * and posts a due chunk; scoreChunk runs the model on the worker and reports through the
 * callbacks. setCandidates posts an index rebuild to the same thread, so rebuilding and scoring
 * take turns. m_mutex guards the state both sides touch and is released before the model runs and
 * before the callbacks.
 */
#include "detection/lyricsound/lyricsoundlistener.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <algorithm>

namespace qiv {

// Returns the chunks completed by these samples, oldest first. With the default sizes, a push of
// 150000 samples into an empty window gives samples 0 to 79999, then 56000 to 135999, and leaves
// 14000 counted towards the next hop.
QList<std::vector<float>> AudioWindow::push(const float *samples, size_t count)
{
    QList<std::vector<float>> due;
    size_t at = 0;
    while (true) {
        const long long wanted = primed ? (long long)hop - sinceLastChunk
                                        : (long long)window - (long long)buffer.size();
        const size_t take = std::min<size_t>(size_t(std::max<long long>(wanted, 0)), count - at);
        buffer.insert(buffer.end(), samples + at, samples + at + take);
        at += take;
        if (primed)
            sinceLastChunk += int(take);
        if (buffer.size() > size_t(window))
            buffer.erase(buffer.begin(), buffer.end() - window);
        if (primed && sinceLastChunk >= hop) {
            sinceLastChunk = 0;
            due.append(buffer);
        } else if (!primed && buffer.size() >= size_t(window)) {
            primed = true;
            sinceLastChunk = 0;
            due.append(buffer);
        }
        if (at >= count || (take == 0 && wanted <= 0))
            break;
    }
    return due;
}

void AudioWindow::clear()
{
    buffer.clear();
    sinceLastChunk = 0;
    primed = false;
}

// The model must not be null. At 16000 samples a second the hop is 56000 samples, or 3.5 seconds.
LyricSoundListener::LyricSoundListener(std::shared_ptr<LyricSoundModel> model)
    : m_model(std::move(model))
{
    m_scoring.chunkSeconds = m_model->sampleRate > 0 ? m_model->samples / m_model->sampleRate : 0;
    m_audio.window = m_model->samples;
    m_audio.hop = int(m_model->sampleRate * 3.5);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("qiv-lyric-sound"));
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

LyricSoundListener::~LyricSoundListener()
{
    // Queued jobs hold a bare pointer to this object, so the thread has to end before the members
    // go.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void LyricSoundListener::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_context, std::move(job), Qt::QueuedConnection);
}

void LyricSoundListener::setEnabled(bool on)
{
    bool was = false;
    {
        std::lock_guard lock(m_mutex);
        was = m_enabled;
        m_enabled = on;
        // Dropping the audio makes the next enable wait for a full window, so no chunk joins sound
        // from before and after the pause.
        if (!on) {
            m_audio.clear();
            return;
        }
    }
    if (!was) {
        const std::shared_ptr<LyricSoundModel> model = m_model;
        const std::function<void(const QString &)> log = onLog;
        post([model, log] { LyricSoundModel::load(model, log); });
    }
}

bool LyricSoundListener::isEnabled() const
{
    std::lock_guard lock(m_mutex);
    return m_enabled;
}

void LyricSoundListener::clearAudio()
{
    std::lock_guard lock(m_mutex);
    m_audio.clear();
}

void LyricSoundListener::setFocusKeys(const QSet<QString> &keys)
{
    std::lock_guard lock(m_mutex);
    m_focusKeys = keys;
}

int LyricSoundListener::indexGeneration() const
{
    std::lock_guard lock(m_mutex);
    return m_index ? m_index->generation : 0;
}

void LyricSoundListener::setCandidates(const QList<LyricSoundCandidate> &candidates)
{
    int generation = 0;
    {
        std::lock_guard lock(m_mutex);
        generation = ++m_requestGeneration;
    }
    const LyricModelLabels labels = m_model->labels;
    post([this, generation, candidates, labels] { rebuildIndex(generation, candidates, labels); });
}

void LyricSoundListener::rebuildIndex(int generation, const QList<LyricSoundCandidate> &candidates,
                                      const LyricModelLabels &labels)
{
    {
        std::lock_guard lock(m_mutex);
        // A newer request has been made, so building this index would be wasted work. The same
        // test after the build covers a request that arrives meanwhile.
        if (generation != m_requestGeneration)
            return;
    }
    auto index = std::make_shared<const LyricCTCIndex>(buildCtcIndex(candidates, labels));
    std::lock_guard lock(m_mutex);
    if (generation == m_requestGeneration)
        m_index = std::move(index);
}

void LyricSoundListener::pushAudio(const float *samples, size_t count, double sampleRate)
{
    std::vector<float> chunk;
    std::shared_ptr<const LyricCTCIndex> index;
    QSet<QString> focus;
    {
        std::lock_guard lock(m_mutex);
        // Audio at another rate is dropped, not resampled.
        if (!m_enabled || sampleRate != m_model->sampleRate)
            return;
        bool taken = false;
        for (std::vector<float> &due : m_audio.push(samples, count)) {
            // The window moves on even while a chunk is being scored or no index exists; chunks
            // due then are dropped, so they never pile up behind a slow model.
            if (m_busy || !m_index)
                continue;
            m_busy = true;
            taken = true;
            chunk = std::move(due);
        }
        if (!taken)
            return;
        index = m_index;
        focus = m_focusKeys;
    }
    post([this, chunk = std::move(chunk), index = std::move(index), focus = std::move(focus)] {
        scoreChunk(chunk, index, focus);
    });
}

void LyricSoundListener::scoreChunk(const std::vector<float> &chunk,
                                    std::shared_ptr<const LyricCTCIndex> index,
                                    const QSet<QString> &focusKeys)
{
    std::vector<float> logp;
    int frames = 0;
    int letters = 0;
    QString error;
    bool ok = m_model->run(chunk, logp, frames, letters, error);
    LyricScoreChunk scored;
    // Labels are column numbers in a row of log-probabilities: with 32 letters, 31 is the last
    // usable label and 32 would read past the row.
    if (ok && index->largestLabel >= letters) {
        ok = false;
        error = QStringLiteral("the letter index uses label %1, the model gives %2 letters")
                        .arg(index->largestLabel)
                        .arg(letters);
    }
    if (ok)
        scored = scoreChunkLines(m_scoring, logp, frames, letters, *index, focusKeys);
    {
        // Cleared on failure too, or no later chunk would be taken. The callbacks follow outside
        // the lock, so they may call back into this object.
        std::lock_guard lock(m_mutex);
        m_busy = false;
    }
    if (ok) {
        if (onChunk)
            onChunk(scored);
    } else if (onLog) {
        onLog(QStringLiteral("lyric-sound: chunk failed: %1").arg(error));
    }
}

} // namespace qiv
