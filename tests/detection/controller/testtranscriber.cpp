#include "testtranscriber.h"

#include <QMetaObject>

#include <pthread.h>

#include <chrono>
#include <cmath>

namespace qiv::test {

TestTranscriber::TestTranscriber() = default;

TestTranscriber::~TestTranscriber()
{
    stop();
}

void TestTranscriber::queueLine(const QString &text, const LineTiming &timing)
{
    std::lock_guard lock(m_mutex);
    Event event;
    event.text = text;
    event.timing = timing;
    m_events.push_back(std::move(event));
    m_wake.notify_one();
}

void TestTranscriber::queuePartial(const QString &text, const LineTiming &timing)
{
    std::lock_guard lock(m_mutex);
    Event event;
    event.kind = Event::Kind::partial;
    event.text = text;
    event.timing = timing;
    m_events.push_back(std::move(event));
    m_wake.notify_one();
}

void TestTranscriber::queueFree(const QString &text, const LineTiming &timing, bool ended)
{
    std::lock_guard lock(m_mutex);
    Event event;
    event.kind = ended ? Event::Kind::freeEnded : Event::Kind::free;
    event.text = text;
    event.timing = timing;
    m_events.push_back(std::move(event));
    m_wake.notify_one();
}

void TestTranscriber::queueRoom(bool speech, int seconds)
{
    for (int block = 0; block < seconds * 10; ++block) {
        std::vector<float> samples(1600);
        for (size_t i = 0; i < samples.size(); ++i) {
            const int n = block * 1600 + int(i);
            const double t = double(n) / 16000.0;
            const double tone = std::sin(2 * M_PI * 196 * t) + std::sin(2 * M_PI * 294 * t);
            const bool loud = n / 320 % 3 == 0;
            // Singing swells and fades a little with its notes; speech falls away between its
            // syllables.
            const double level = speech ? (loud ? 1.0 : 0.05) : 1.0 + 0.3 * std::sin(2 * M_PI * 1.5 * t);
            samples[i] = float(0.1 * tone * level);
        }
        queueAudio(std::move(samples));
    }
}

void TestTranscriber::queueAudio(std::vector<float> block)
{
    std::lock_guard lock(m_mutex);
    Event event;
    event.isAudio = true;
    event.audio = std::move(block);
    m_events.push_back(std::move(event));
    m_wake.notify_one();
}

bool TestTranscriber::isModelLoaded(const QString &modelPath)
{
    if (!m_loadable.contains(modelPath))
        return false;
    m_loaded = modelPath;
    return true;
}

void TestTranscriber::preloadModel(const QString &modelPath)
{
    const bool ok = m_loadable.contains(modelPath);
    if (ok)
        m_loaded = modelPath;
    QMetaObject::invokeMethod(
            this, [this, ok] { Q_EMIT modelPreloaded(ok, 0.1); }, Qt::QueuedConnection);
}

void TestTranscriber::setShortCommandFastPath(bool on)
{
    ++m_fastPathCalls;
    m_fastPath = on;
}

void TestTranscriber::start()
{
    if (m_thread.joinable())
        return;
    ++m_startCount;
    {
        std::lock_guard lock(m_mutex);
        m_quit = false;
    }
    m_thread = std::thread([this] { run(); });
}

void TestTranscriber::stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_wake.notify_one();
    }
    m_thread.join();
}

void TestTranscriber::run()
{
    pthread_setname_np(pthread_self(), "qiv-test-stt");
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, std::chrono::milliseconds(5),
                        [this] { return m_quit || !m_events.empty(); });
        if (m_quit)
            return;
        if (m_events.empty()) {
            const float peak = m_continuousPeak.load();
            if (peak > 0) {
                lock.unlock();
                Q_EMIT audioCaptured(std::vector<float>(160, peak));
                lock.lock();
            }
            continue;
        }
        Event event = std::move(m_events.front());
        m_events.pop_front();
        lock.unlock();
        if (event.isAudio) {
            Q_EMIT audioCaptured(event.audio);
        } else if (event.kind == Event::Kind::partial) {
            Q_EMIT partialTiming(event.timing);
            Q_EMIT partial(event.text);
        } else if (event.kind == Event::Kind::free || event.kind == Event::Kind::freeEnded) {
            Q_EMIT freeHeard(event.text, event.timing, event.kind == Event::Kind::freeEnded);
        } else {
            Q_EMIT finalTiming(event.timing);
            Q_EMIT finalText(event.text);
        }
        lock.lock();
    }
}

} // namespace qiv::test
