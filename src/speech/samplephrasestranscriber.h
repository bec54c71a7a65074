#pragma once

#include "model/clock.h"
#include "speech/transcriber.h"

#include <QStringList>

namespace qiv {

// The demo back-end: "hears" a fixed cycle of phrases, one every four seconds, without audio.
class SamplePhrasesTranscriber : public Transcriber
{
    Q_OBJECT

public:
    SamplePhrasesTranscriber();
    ~SamplePhrasesTranscriber() override;

    static constexpr int kIntervalMs = 4000;

    EngineHealth takeHealth() override { return {}; }
    double recentSpeed() override { return 0; }
    int droppedAudioCount() override { return 0; }
    bool isOnFallbackInput() override { return false; }
    bool isModelLoaded(const QString &) override { return true; }
    void preloadModel(const QString &) override { }
    void unloadModel() override { }
    void setRestSeconds(double) override { }
    void setSongMode(bool) override { }
    void setPowerConstrained(bool) override { }
    void setShortCommandFastPath(bool) override { }
    bool needsModel() override { return false; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_timer.isActive(); }
    // The clock of the four seconds; the system clock unless set. Stops a running cycle.
    void setClock(Clock &clock) { m_timer.setClock(clock); }

    QStringList phrases() const { return m_phrases; }

private:
    void emitNextPhrase();

    const QStringList m_phrases;
    ClockTimer m_timer{Clock::system()};
    int m_nextIndex = 0;
};

} // namespace qiv
