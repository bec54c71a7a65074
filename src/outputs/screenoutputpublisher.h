#pragma once

#include "outputs/screenframesink.h"
#include "render/animatedobjects.h"
#include "render/slidepictures.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace qiv {

class ProgramAudioRouting;
class RevozoruvEngine;
class StageDisplayWindow;
struct Output;
struct ScreenModel;

// One published output of a publisher.
struct SinkEntry
{
    std::shared_ptr<ScreenFrameSink> sink; // null when the factory made none
    QString signature; // what the sink was started with; a change restarts it
    bool dirty = true; // render at the next tick
};

// The renderer's last picture of one output and its cross-fade.
struct FrameCacheEntry
{
    int serial = -1;
    QImage last;
    QImage previous; // being faded out; null when no cross-fade runs
    QImage fade; // previous at its current opacity
    qint64 fadeStartMs = 0;
    int fadeDurationMs = 0;
};

// Publishes the network screens a selector picks: one ScreenFrameSink per output, started and
// stopped with the screen setup, fed on a 33 ms tick with the outputs that changed, with their
// program audio registered and the machine kept awake while any feed is live. Without a selector
// that selects anything it is a bare frame renderer (renderOutput). GUI thread only.
class ScreenOutputPublisher : public QObject
{
    Q_OBJECT

public:
    using Selector = std::function<QList<Output>(const ScreenModel &)>;
    using SinkFactory = std::function<std::unique_ptr<ScreenFrameSink>(const Output &)>;

    static constexpr int tickMs = 33;
    static constexpr int canvasWidth = 1920;
    static constexpr int canvasHeight = 1080;

    ScreenOutputPublisher(RevozoruvEngine *engine, Selector selector, SinkFactory sinkFactory,
                          QObject *parent = nullptr);
    ~ScreenOutputPublisher() override;

    // The program audio mix; set by the owner, who then calls routeProgramAudio(). Not owned.
    ProgramAudioRouting *programAudioRouting = nullptr;

    void syncSinks();
    void markAllDirty();
    void routeProgramAudio();
    int liveCount() const;
    bool isOutputLive(const QString &outputId) const;

    // One 1920 x 1080 premultiplied picture of the output as it stands at nowMs (engine clock).
    // A slide picture that a worker is still painting is waited for.
    QImage renderOutput(const QString &outputId, qint64 nowMs);
    // The same, or none while the slide picture it is built on is not finished yet (a worker
    // paints it, and the output stays due).
    std::optional<QImage> composeOutput(const QString &outputId, qint64 nowMs, bool deferPending);
    // The finished slide picture the output's frame is built on (its key and what it shows);
    // none for stage displays and blanked outputs.
    std::optional<std::pair<QByteArray, SlidePictureSpec>>
    slidePictureFor(const QString &outputId) const;
    bool isStageOutput(const QString &outputId) const;
    // The output's moving objects are moving at nowMs.
    bool isAnimating(const QString &outputId, qint64 nowMs) const;
    bool needsFreshFrame(const QString &outputId, qint64 nowMs) const;

    // "feeds:" and this object's address: the keep-awake reason and the program-audio consumer.
    QString feedsKey() const;
    static std::string screenAudioKey(const QString &outputId);

    // Read by the owner's status and by tests.
    const QHash<QString, SinkEntry> &sinks() const { return m_sinks; }
    const QSet<QString> &audioFeeds() const { return m_audioFeeds; }
    bool isTicking() const { return m_renderTimer.isActive(); }
    // One render tick. The timer's ticks leave an output whose slide picture a worker still
    // paints for a later tick; a direct call waits for it.
    void renderTick();

Q_SIGNALS:
    void liveCountChanged(int count);

private:
    void tick(bool deferPending);
    // Starts the workers on the pictures the outputs will need, ahead of the next tick.
    void prefetchPictures();
    QString screenIdOf(const QString &outputId) const;
    AnimatedObjects animationTestObjects(const QString &screenId) const;
    void clearDirty(const QString &outputId);
    void announceLiveCount();

    QPointer<RevozoruvEngine> m_engine;
    Selector m_selector;
    SinkFactory m_sinkFactory;
    QHash<QString, SinkEntry> m_sinks;
    QSet<QString> m_audioFeeds;
    QHash<QString, FrameCacheEntry> m_frameCache;
    QHash<QString, StageDisplayWindow *> m_stageWindows;
    // Per output, the request for the slide picture of its next frame.
    QHash<QString, std::shared_ptr<SlidePictureClient>> m_pictureClients;
    bool m_prefetchQueued = false;
    qint64 m_lastSecond = -1;
    QTimer m_renderTimer;
    int m_announcedLiveCount = 0;
    QString m_lastCountdownText;
};

// Where a media picture of that size lies on the 1920 x 1080 canvas for its fit (ScalingMode).
QRect outputMediaRect(const QSize &size, int fit);
// The restart signature of an output: name|displayUUID|displayID|sdiDeviceIndex.
QString restartSignature(const Output &output, const QString &uniqueName);
// Output id to a source name unique among the outputs of the same kind, ignoring case.
QHash<QString, QString> uniqueSinkNames(const QList<Output> &outputs);

} // namespace qiv
