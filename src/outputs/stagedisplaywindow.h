#pragma once

#include "audio/mediadecoder.h"
#include "engine/stagelayout.h"
#include "model/clock.h"
#include "model/cue.h"
#include "model/latestjob.h"
#include "outputs/splitslice.h"
#include "outputs/stagelayoutrenderer.h"
#include "render/animatedobjects.h"
#include "render/slidepictures.h"
#include "render/timeroverlaystyle.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QScreen;
class QTimer;

namespace qiv {

class LiveModel;
class OverlayModel;
class RevozoruvEngine;

// Everything one stage frame shows, read from the engine on the GUI thread. Painting it needs
// nothing else, so a frame without moving objects or a teleprompter is painted on a worker.
struct StageScene
{
    enum class Mode { black, lowerThirds, screenSlide, layout };
    Mode mode = Mode::black;
    // lowerThirds: the look's moving objects at timeMs (painted on the GUI thread only).
    AnimatedObjects objects;
    qint64 timeMs = 0;
    // layout: the program's preview, dimmed, under everything.
    std::optional<SlidePictureSpec> program;
    // screenSlide: the slide's preview; layout: a presentation slide's, in place of the layout.
    std::optional<SlidePictureSpec> preview;
    // layout
    QColor background = Qt::black;
    QImage media; // the live video frame or media still, filling the stage
    QRectF mediaRect;
    bool mediaOnPixels = false; // the still is placed on whole pixels
    bool mediaDrawn = false;
    StageLayout layout;
    QByteArray layoutKey; // what the layout is, for the signature
    QHash<int, QString> texts; // by StageObjectSource
    QHash<int, QImage> pictures;
    bool teleprompter = false; // a teleprompter object follows the script: GUI thread only
    qint64 layoutNowMs = 0;
    // over everything
    QString quickScreenText;
    bool countdown = false;
    QDateTime countdownDeadline;
    QString countdownLabel;
    QDateTime now;
    TimerOverlayStyle timerStyle;

    bool needsGuiThread() const { return mode == Mode::lowerThirds || teleprompter; }
    // What the frame shows, compared without its pixels.
    QByteArray signature() const;
};

// The stage picture for the people on the platform: a frameless window, full screen on its
// stage output's display, painting the look's content lower thirds, the live slide with the
// screen's look theme, or (usually) a stage layout, with the quick screen and the countdown
// over all three. Kept hidden and rendered offscreen for feeds and monitors. GUI thread only.
class StageDisplayWindow : public QWidget
{
    Q_OBJECT

public:
    StageDisplayWindow(RevozoruvEngine *engine, QWidget *parent = nullptr);
    ~StageDisplayWindow() override;

    void placeOnDisplay(QScreen *screen = nullptr);
    void setOutputId(const QString &id);
    QString outputId() const { return m_outputId; }
    void setWallSlice(const SplitSlice &slice);
    void setRenderingOffscreen(bool offscreen);
    QImage renderOffscreen(const QSize &size);
    void reloadLayout();

    const StageLayout &layout() const { return m_layout; }
    bool isPlaced() const { return m_placed; }
    QString keepAwakeReason() const;
    // Read by tests and monitors.
    int repaintInterval() const;
    bool isFollowTimerActive() const;
    bool isLookAnimationTimerActive() const;

    // The shown window of that output whose frames are kept for others to watch; asking makes
    // it keep them from its next paint on. Null when none is shown.
    static StageDisplayWindow *shownWindow(const QString &outputId);
    // The last frame painted on screen, whole (before any wall slice); null when none is kept.
    QImage shownFrame() const;

    // One frame into painter over rect, painted here.
    void paintStage(QPainter &painter, const QRect &rect);
    // What a frame of rect's size shows now (the timers follow what it shows).
    StageScene captureScene(const QRect &rect);
    // Paints a scene; script and scrollStates only for a teleprompter.
    static void paintScene(QPainter &painter, const QRect &rect, const StageScene &scene,
                           const follow::TeleprompterView *script = nullptr,
                           QHash<QString, ScrollEase> *scrollStates = nullptr);
    // A frame that a worker is still painting.
    bool isWaitingForFrame() const;
    // What a linked object shows; `next` is the next slide when the caller has it already.
    QString sourceText(StageObjectSource source, const Slide *next = nullptr);
    QPixmap sourcePixmap(StageObjectSource source, const Slide *next = nullptr);
    QPixmap liveMediaPixmap();

Q_SIGNALS:
    void assignedDisplayMissing(const QString &displayName);
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Something the frame shows changed: a new frame is painted (on the worker when it can be).
    void requestFrame();
    // The live slide changed: the layout is read again only when another one is chosen.
    void followLiveLayout();
    void updateClockInterval();
    void syncVideoFrame();
    void onVideoFrame(const QImage &frame, MediaFit fit);
    void clearCaches();
    void captureScreenSlide(StageScene &scene);
    void captureLayout(StageScene &scene, const QRect &rect);
    // The frame of the scene from the worker, or the last one while it paints it. `painting`
    // is the part of the window a paint under way covers.
    QImage workerFrame(const StageScene &scene, const QSize &device, qreal ratio,
                       const QRegion &painting = QRegion());
    QString stageScreenId() const;
    // The live cue (none while the stage is cleared) and the next one.
    const Cue *stageLiveCue() const;
    // The cue a step past the live cue's slides puts up.
    std::optional<Cue> stageNextCue() const;
    Slide nextSlide() const;
    // The system clock's "h:mm", kept for the local minute it shows.
    QString clockText();
    QPixmap slidePicture(const Slide &slide);

    struct WorkerFrame
    {
        QByteArray signature;
        QImage frame;
        qint64 base = 0; // the cache key of the frame it was compared with
        QRegion changed; // where it differs from that frame
    };
    // Takes the worker's newest finished frame, if there is one: the part of the window to
    // paint again.
    std::optional<QRegion> takeWorkerFrame();
    void takeFrame(WorkerFrame &&frame);

    bool m_placed = false;
    QString m_outputId = QStringLiteral("stage");
    SplitSlice m_wallSlice;
    bool m_offscreen = false;
    QSize m_stageSize;
    QHash<QString, QPixmap> m_slidePictureCache;
    bool m_mediaDrawn = false;
    QImage m_videoFrame;
    int m_videoScaling = 0;
    QHash<QString, QPixmap> m_liveMediaCache;
    QString m_clockText;
    qint64 m_clockFromMs = 0; // the minute m_clockText shows, in ms since the epoch
    qint64 m_clockUntilMs = 0;
    RevozoruvEngine *m_engine = nullptr;
    OverlayModel *m_overlays = nullptr; // the engine's, with it
    LiveModel *m_live = nullptr;
    QTimer *m_repaintTimer = nullptr;
    QHash<QString, ScrollEase> m_followScrollStates;
    // Repaints while a teleprompter scrolls, on the engine's clock.
    ClockTimer m_followTimer{Clock::system()};
    QTimer *m_lookAnimationTimer = nullptr;
    StageLayout m_layout;
    QByteArray m_layoutDigest; // SHA-1 of m_layout's compact JSON
    bool m_defaultLayout = false; // m_layout is the built-in layout
    // Frames are painted into an image of their own while another view watches them.
    bool m_keepsFrame = false;
    qint64 m_frameAskedMs = 0;
    QImage m_shownFrame;
    // Frames painted by the worker: the newest finished one, and what is being painted.
    std::unique_ptr<LatestJob<WorkerFrame>> m_painter;
    WorkerFrame m_frame;
    QImage m_spareFrame; // a frame nobody shows any more, for the worker to paint into
    QByteArray m_pendingSignature;
    qint64 m_paintedFrame = 0; // the cache key of the frame on screen
    bool m_paintsTakenFrame = false; // painting the worker's newest frame as it came in
};

} // namespace qiv
