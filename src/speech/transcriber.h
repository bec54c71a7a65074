#pragma once

#include "model/linetiming.h"
#include "speech/enginehealth.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qiv {

// What the program knows that a recogniser may listen for: the texts of its domain (Bible book
// names, the translation's text, the library's lyrics) and, while a song is live, its words and
// the next song's in order.
struct SpeechBias
{
    QStringList domainText;
    QStringList liveSongLines;
    QStringList nextSongLines;
    // More domain text that takes long to gather (a translation's verses): called on the
    // back-end's worker thread, never on the caller's.
    std::function<QStringList()> moreDomainText;
    // Names the domain text: a bias with the key of the one in use keeps its domain model and
    // changes only the song.
    QString domainKey;
};

// A speech-to-text back-end. Owners hold every back-end through this interface and call it from
// their own thread; signals may come from worker threads (connect them queued).
class Transcriber : public QObject
{
    Q_OBJECT

public:
    explicit Transcriber(QObject *parent = nullptr);
    ~Transcriber() override;

    virtual EngineHealth takeHealth() = 0;
    virtual double recentSpeed() = 0;
    virtual int droppedAudioCount() = 0;
    virtual bool isOnFallbackInput() = 0;
    virtual bool isModelLoaded(const QString &modelPath) = 0;
    virtual void preloadModel(const QString &modelPath) = 0;
    virtual void unloadModel() = 0;
    virtual void setRestSeconds(double seconds) = 0;
    virtual void setSongMode(bool on) = 0;
    virtual void setPowerConstrained(bool on) = 0;
    virtual void setShortCommandFastPath(bool on) = 0;
    virtual bool needsModel() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() = 0;
    // Back-ends that can be biased take the newest bias; the others ignore it.
    virtual void setBias(const SpeechBias &bias) { Q_UNUSED(bias); }
    // The engine as the settings and the listening pill name it.
    virtual QString engineName() { return {}; }

Q_SIGNALS:
    // Mono float samples at 16 kHz in -1..1; consecutive deliveries form one stream.
    void audioCaptured(std::vector<float> mono16k);
    void partial(QString text);
    // Emitted just before the partial it belongs to (its words not set; its acoustic score that
    // of the path so far, where the back-end gives one).
    void partialTiming(qiv::LineTiming timing);
    void finalText(QString text);
    // Emitted just before the finalText it belongs to.
    void finalTiming(qiv::LineTiming timing);
    // While a constrained search decodes the room, what a free language model heard of the same
    // audio beside it: its running words (ended false) and its final line, on the lines' clock
    // (`timing.start` is where the utterance began).
    void freeHeard(QString text, qiv::LineTiming timing, bool ended);
    void captureLost(QString why);
    void captureRecovered();
    void cloudGaveUp();
    void audioStateChanged(QString description);
    void modelPreparing(bool busy);
    void modelPreloaded(bool ok, double seconds);
};

} // namespace qiv
