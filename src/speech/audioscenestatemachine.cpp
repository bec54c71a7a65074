/*
 * Smooths the per-second scenes into lasting ones. Each push writes into a ring of six and then
 * tests the scenes other than the current one against it, returning either the change or a
 * transition whose `changed` is false. A held second goes in through the second overload as idle.
 * The ring, the current scene and the frame count are shared under one lock.
 */
#include "speech/audioscenestatemachine.h"

#include "speech/audiosceneclassifier.h"

#include <QStringList>

namespace qiv {

AudioSceneStateMachine::AudioSceneStateMachine()
{
    // No scene has the number -1, so empty places never count as idle.
    m_history.fill(-1);
}

AudioSceneTransition AudioSceneStateMachine::push(AudioScene scene)
{
    // Held to the end, so that a reset cannot fall between the new entry and the decision made
    // from it.
    std::lock_guard lock(m_mutex);
    m_history[size_t(m_position)] = int(scene);
    m_position = (m_position + 1) % ringSize;
    ++m_frames;
    for (const AudioScene candidate :
         {AudioScene::idle, AudioScene::churchSpeech, AudioScene::worshipMusic}) {
        if (candidate == m_current)
            continue;
        int count = 0;
        for (const int s : m_history)
            count += s == int(candidate) ? 1 : 0;
        // The newest first.
        const auto back = [this](int age) {
            // Adding ringSize keeps the index from going negative: at position 0, age 0 reads
            // place 5.
            return m_history[size_t((m_position + ringSize - 1 - age) % ringSize)];
        };
        const bool lastThree = back(0) == int(candidate) && back(1) == int(candidate)
                && back(2) == int(candidate);
        // Speech after a pause: a reverberant hall holds a spoken second as steady as a sung
        // one now and then, so music waits for three.
        const bool afterQuiet = candidate == AudioScene::churchSpeech && back(0) == int(candidate)
                && back(1) == int(candidate) && back(2) == int(AudioScene::idle)
                && back(3) == int(AudioScene::idle);
        if (count < 4 && !lastThree && !afterQuiet)
            continue;
        AudioSceneTransition change;
        change.changed = true;
        change.from = m_current;
        change.to = candidate;
        change.frame = m_frames;
        for (int i = 0; i < ringSize; ++i) {
            // Once the ring is full, m_position is its oldest place; before that, the places from
            // there on are still empty and are skipped.
            const int s = m_history[size_t((m_position + i) % ringSize)];
            if (s >= 0)
                change.history.append(AudioScene(s));
        }
        m_current = candidate;
        return change;
    }
    return {};
}

AudioSceneTransition AudioSceneStateMachine::push(const AudioSceneFrame &second)
{
    return push(second.held ? AudioScene::idle : second.scene);
}

void AudioSceneStateMachine::reset()
{
    std::lock_guard lock(m_mutex);
    m_current = AudioScene::idle;
    m_history.fill(-1);
    m_position = 0;
    m_frames = 0;
}

QString describeSceneTransition(const AudioSceneTransition &transition)
{
    QStringList words;
    for (const AudioScene scene : transition.history)
        words.append(audioSceneWord(scene));
    return QStringLiteral("%1 → %2 at frame %3 history=[%4]")
            .arg(audioSceneWord(transition.from), audioSceneWord(transition.to))
            .arg(transition.frame)
            .arg(words.join(QLatin1Char(',')));
}

} // namespace qiv
