#pragma once

#include "engine/screenmodel.h"
#include "model/clock.h"
#include "model/slide.h"
#include "model/theme.h"
#include "recording/isorecorder.h"
#include "render/animatedobjects.h"
#include "stream/core/streamtarget.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>

#include <atomic>
#include <memory>

namespace qiv {

class ISOProgramAudioOutput;
class ProgramRecorder;
class RevozoruvEngine;
class ScreenOutputPublisher;
class StreamController;
struct StreamLiveOptions;

// What the stream and recording offer beyond the one program stream and recording: ISO files
// of chosen outputs, the vertical 9:16 picture with its own stream and recording, and clean
// feeds. One per stream controller, its child, made by of(). GUI thread unless noted.
class StreamExtras : public QObject
{
    Q_OBJECT

public:
    // The controller's extras, made on first use; null for a null controller. The first call
    // also joins the ISO and vertical recordings to Record Program.
    static StreamExtras *of(StreamController *controller);

    explicit StreamExtras(StreamController *controller);
    ~StreamExtras() override;

    // The enabled, connected outputs of every screen; a screen with several names each.
    QList<ISOSource> isoSources() const;
    QSet<QString> isoOutputs() const;
    void setIsoOutputs(const QSet<QString> &ids);
    bool recordVertical() const;
    void setRecordVertical(bool on);
    double cropPosition() const;
    void setCropPosition(double position);

    // Beside Record Program: the chosen ISO outputs and, when asked, the vertical feed.
    void startRecordings(const QString &title);
    void stopRecordings();

    ISORecorder *iso() const { return m_iso; }
    ProgramRecorder *verticalRecorder() const { return m_verticalRecorder; }

    // 720 x 1280 for a stream below 1080 lines, else 1080 x 1920.
    static QSize verticalSize();
    // One vertical picture; any thread (the pump threads), never touches the engine.
    QImage renderVertical(const QSize &size);
    // Raised by every refresh of the vertical state.
    qint64 verticalGeneration() const;

    bool goLiveVertical(const QList<StreamTarget> &targets, const StreamLiveOptions &options);
    void stopVertical(bool flushDelay);
    StreamController *verticalController() const { return m_verticalController; }

    // A new clean-feed screen of the kind (NDI, SDI or Spout); its id, or empty.
    QString addCleanFeed(OutputKind kind);
    QStringList cleanFeedNames() const;

public Q_SLOTS:
    // Refreshes the vertical state while a vertical stream or recording runs; otherwise only
    // marks it stale, and it is refreshed when one starts or a picture is asked for.
    void refreshVerticalState();
    void onHoldingScreenChanged();

    // The ISO timer's tick: renders the recorded outputs no publisher keeps fresh.
    void renderISOFrames();

Q_SIGNALS:
    void changed();

private:
    // Starts the timer on the controller's clock, which may be set after the extras are made.
    void startOnClock(ClockTimer &timer);
    bool verticalRunning() const;
    void updateVerticalState();

    QPointer<StreamController> m_controller;
    RevozoruvEngine *m_engine = nullptr;
    ISORecorder *m_iso = nullptr;
    ProgramRecorder *m_verticalRecorder = nullptr;
    StreamController *m_verticalController = nullptr;
    ScreenOutputPublisher *m_isoRenderer = nullptr;
    QHash<QString, qint64> m_isoStamps; // the store stamps the ISO renders made
    ClockTimer m_isoTimer{Clock::system()};
    ClockTimer m_holdingTimer{Clock::system()}; // while the holding screen counts down
    std::shared_ptr<ISOProgramAudioOutput> m_isoAudio;

    // The vertical state, copied by the GUI thread for the pump threads.
    mutable QMutex m_mutex;
    Slide m_slide;
    Theme m_theme;
    bool m_slideVisible = false;
    QImage m_overlay;
    AnimatedObjects m_props;
    bool m_holding = false;
    qint64 m_generation = 0;
    std::atomic<bool> m_verticalStale{true}; // written on the GUI thread only
    QHash<QString, QImage> m_textCache;
    qint64 m_textCacheGeneration = -1;
};

// Every Go Live comes here: the destinations of the settings' mode become the main and the
// vertical targets, and the vertical stream is asked to start before the main one. Empty when
// something started or nothing was asked, else the reason nothing started.
QString startGoLive(StreamController *controller);

} // namespace qiv
