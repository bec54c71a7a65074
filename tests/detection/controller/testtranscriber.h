#pragma once

// A scripted back-end: on its own thread it emits the lines and audio blocks it was given,
// as a real back-end would from its capture and decoding threads.

#include "speech/transcriber.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace qiv::test {

class TestTranscriber : public Transcriber
{
    Q_OBJECT

public:
    TestTranscriber();
    ~TestTranscriber() override;

    // Queued for the worker thread; emitted once running.
    void queueLine(const QString &text, const LineTiming &timing = LineTiming());
    void queueAudio(std::vector<float> block);
    // The running words of a line, and what a free language model beside a constrained
    // search heard of the same audio (running or ended).
    void queuePartial(const QString &text, const LineTiming &timing = LineTiming());
    void queueFree(const QString &text, const LineTiming &timing, bool ended);
    // Seconds of the room (six unless told): a voice of uneven loudness, or a chord sung over
    // that swells and fades with the notes.
    void queueRoom(bool speech, int seconds = 6);
    // While running, the worker emits a block of this peak every few milliseconds.
    void setContinuousAudio(float peak) { m_continuousPeak.store(peak); }

    void setNeedsModel(bool needs) { m_needsModel = needs; }
    void addLoadableModel(const QString &path) { m_loadable.insert(path); }
    void setDropped(int count) { m_dropped.store(count); }

    int fastPathCalls() const { return m_fastPathCalls; }
    bool fastPath() const { return m_fastPath; }
    int startCount() const { return m_startCount; }
    QString loadedModel() const { return m_loaded; }

    EngineHealth takeHealth() override { return {}; }
    double recentSpeed() override { return m_speed.load(); }
    void setRecentSpeed(double speed) { m_speed.store(speed); }
    int droppedAudioCount() override { return m_dropped.load(); }
    void setBias(const SpeechBias &bias) override
    {
        m_biasKeys.append(bias.domainKey);
        m_biasSongs.append(!bias.liveSongLines.isEmpty());
        m_biasSongLines = bias.liveSongLines + bias.nextSongLines;
    }
    // The song lines the last bias listened for, the live (or next) song's first.
    QStringList biasSongLines() const { return m_biasSongLines; }
    // The domain keys of the biases asked for, oldest first (GUI thread).
    QStringList biasKeys() const { return m_biasKeys; }
    // Whether each of them listened for a live song.
    QList<bool> biasSongs() const { return m_biasSongs; }
    bool isOnFallbackInput() override { return m_onFallback.load(); }
    void setOnFallbackInput(bool on) { m_onFallback.store(on); }
    bool powerConstrained() const { return m_powerConstrained; }
    bool isModelLoaded(const QString &modelPath) override;
    void preloadModel(const QString &modelPath) override;
    void unloadModel() override { m_loaded.clear(); }
    void setRestSeconds(double) override { }
    void setSongMode(bool) override { }
    void setPowerConstrained(bool on) override { m_powerConstrained = on; }
    void setShortCommandFastPath(bool on) override;
    bool needsModel() override { return m_needsModel; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_thread.joinable(); }

private:
    struct Event
    {
        enum class Kind { line, audio, partial, free, freeEnded } kind = Kind::line;
        bool isAudio = false;
        QString text;
        LineTiming timing;
        std::vector<float> audio;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Event> m_events;
    bool m_quit = false;
    std::thread m_thread;
    std::atomic<float> m_continuousPeak{0.0f};
    std::atomic<int> m_dropped{0};
    QStringList m_biasKeys;
    QList<bool> m_biasSongs;
    QStringList m_biasSongLines;
    std::atomic<double> m_speed{1.0};

    std::atomic<bool> m_onFallback{false};
    bool m_powerConstrained = false;
    bool m_needsModel = false;
    QSet<QString> m_loadable;
    QString m_loaded;
    int m_fastPathCalls = 0;
    bool m_fastPath = false;
    int m_startCount = 0;
};

} // namespace qiv::test
