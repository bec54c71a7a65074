#pragma once

#include "speech/transcriber.h"

namespace qiv {

// The silent back-end: does nothing and never emits.
class NullTranscriber : public Transcriber
{
    Q_OBJECT

public:
    explicit NullTranscriber(QObject *parent = nullptr);

    EngineHealth takeHealth() override { return {}; }
    double recentSpeed() override { return 0; }
    int droppedAudioCount() override { return 0; }
    bool isOnFallbackInput() override { return false; }
    bool isModelLoaded(const QString &) override { return false; }
    void preloadModel(const QString &) override { }
    void unloadModel() override { }
    void setRestSeconds(double) override { }
    void setSongMode(bool) override { }
    void setPowerConstrained(bool) override { }
    void setShortCommandFastPath(bool) override { }
    bool needsModel() override { return false; }
    void start() override { }
    void stop() override { }
    bool isRunning() override { return false; }
};

} // namespace qiv
