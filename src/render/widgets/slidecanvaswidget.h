#pragma once

#include "model/clock.h"
#include "model/slide.h"
#include "model/theme.h"
#include "render/slidepictures.h"

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class QPainter;
class QTimer;

namespace qiv {

// The size at which a slide is rendered for a target of `targetSize` logical pixels: the
// device size, each side kept between one and four times the 1920 x 1080 design size.
QSize previewRenderSize(const QSize &targetSize, qreal devicePixelRatio);

// The largest 16:9 rectangle that fits in a widget of `widgetSize`, centred.
QRect slideContentRect(const QSize &widgetSize);

// One slide with one theme at 16:9, scaled to the widget, optionally over a media frame,
// with build animations and cross-fades from the previous picture. The finished slide
// pictures come from the shared store (SlidePictures), so that views showing the same slide
// at the same size share one painting. GUI thread only.
class SlideCanvasWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SlideCanvasWidget(QWidget *parent = nullptr);
    ~SlideCanvasWidget() override;

    void setSlide(const Slide &slide);
    void setTheme(const Theme &theme);
    const Slide &slide() const { return m_slide; }
    const Theme &theme() const { return m_theme; }

    // Frames of the video layer and of the background layer, with their scaling.
    void setMediaFrame(const QImage &frame, ScalingMode scalingMode);
    void clearMediaFrame();
    void setBackgroundFrame(const QImage &frame, ScalingMode scalingMode);
    void clearBackgroundFrame();
    const QImage &mediaFrame() const { return m_mediaFrame; }
    const QImage &backgroundFrame() const { return m_backgroundFrame; }

    // On: a picture that is not finished yet is painted by a worker while the canvas keeps
    // showing the one before, and the new one appears on the first frame after it is ready.
    // Off (the default): it is painted when the canvas paints.
    void setDeferredPictures(bool deferred);
    bool hasDeferredPictures() const { return bool(m_pictures); }
    // Waiting for a worker's picture.
    bool isWaitingForPicture() const;
    // With deferred pictures: has the workers paint, behind any picture that is needed now, the
    // pictures of slides that a step may show next (in this theme, at this size), so that the
    // step finds them finished. Replaces the slides asked for before.
    void prefetch(const QList<Slide> &slides);

    // What the last change of picture asked to repaint: the picture's rectangle, or only where
    // the new picture differs from the one on screen when the store has found that (a still
    // picture, at one device pixel a pixel, with nothing fading and no outline).
    QRegion pictureChangeRegion() const { return m_changeRegion; }

    // Turning it off stops a running build animation at its next tick.
    void setAnimated(bool animated);
    bool isAnimated() const { return m_animated; }
    void setOutlined(bool outlined);
    void setFillColor(const QColor &colour);
    QColor fillColor() const { return m_fillColor; }

    // The clock of cross-fades (milliseconds on its wall) and of build animations; the system
    // clock until set. Their progress and their ends are timed on it, while a frame tick of
    // real time paints them; a build running when the clock changes ends there.
    void setClock(Clock &clock);
    // Fades the current picture out over `durationMs` from `startedAtMs` (on the installed
    // clock). Call it before handing over the new slide, theme and frames.
    void startCrossFade(qint64 startedAtMs, int durationMs);
    // Opacity of the outgoing picture now: 1 at the start of a fade, 0 when none runs.
    qreal fadeOpacity() const;

    QSize sizeHint() const override { return {384, 216}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 9 / 16; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 now() const;
    bool animating() const;
    void paintContent(QPainter &painter, const QRect &target, qreal devicePixelRatio);
    void dropCaches();
    // The slide or theme changed: repaint, with deferred pictures once the new one is ready.
    void pictureChanged();
    // The finished picture of the slide in that mode and size; with deferred pictures, the last
    // one shown in that mode while the worker paints it, or null.
    QImage slidePicture(SlidePictureMode mode, const QSize &size, bool onBlack = false);
    // A still slide's picture painted on black at the device size is blitted as it stands.
    bool blitsPicture(const QSize &device) const;
    // The still slide's picture composed over the fill at the device size, by a worker with
    // deferred pictures; while it paints, the last one composed at that size, or null.
    QImage composedPicture(const QSize &device);
    // What a still slide at the device size needs from the store: the picture, or its
    // composition.
    QByteArray stillPictureKey(const Slide &slide, const QSize &device, SlidePictureSpec &spec) const;
    // The store's key of the still picture a paint at the device size blits (the picture, or
    // its composition), as the last request asked for it; empty when none was asked for.
    QByteArray stillKeyAtDevice(const QSize &device) const;
    // The fill is opaque black: still slides use the pictures painted on black.
    bool fillsBlack() const;
    // A change of the picture repaints the picture's rectangle (with the outline's ring), not
    // the bars beside it.
    QRect pictureRect() const;
    void updatePicture();
    // A new still picture is finished: repaints where it differs from the one on screen.
    void updateChangedPicture();
    void animationTick();
    qreal fadeOpacityAt(qint64 ms) const;
    // A frame tick of the fade: ends it once over, or paints its frame.
    void fadeTick();
    // Times the fade's end on the clock.
    void armFadeEnd();
    void endFade();
    // Times the build animation's end on the clock, by the builds of the slide and theme.
    void armAnimationEnd();
    void endAnimation();
    // With deferred pictures, the fade frames over a still slide are blended by a worker, each
    // ahead of the tick that shows it; false when the paint must blend them.
    bool blendsFadeFramesAhead() const;
    // The frame the worker blended for the moment nearest this tick, painted now where the two
    // pictures differ (not when the screen shows that blend already). True when the next ticks'
    // frames are to be asked for: none is left, and the clock is not held at a frame's moment.
    bool showBlendedFadeFrame(qint64 atMs, qint64 stepMs);
    // Where the pictures of the fade's pair differ (device pixels), in the widget; mapped once
    // per pair and size.
    QRegion fadeBandsRegion(const QRegion &changed);
    // What the fade's end repaints: the parts whose pixels are not the new picture's yet;
    // without a known pair of pictures, the whole picture.
    QRegion fadeSettleRegion();
    // A paint during a fade: `exact` when it drew the new picture at one device pixel a
    // pixel (where the two pictures are alike a blend leaves it as it is), `frame` when it was
    // a worker's frame.
    void notePaintDuringFade(const QRegion &painted, bool exact, bool frame);
    // Has the worker blend the frames of the fade for the next few ticks after `atMs`, `stepMs`
    // apart on the clock (with the clock held, the frame of `atMs`).
    void requestFadeFrames(qint64 atMs, qint64 stepMs);
    qint64 lastBuildEndMs() const;

    Slide m_slide;
    Theme m_theme;
    bool m_animated = false;
    // The build animation's time, and its end, on the clock; the frame tick only repaints.
    ClockElapsedTimer m_animationClock;
    ClockTimer m_animationEnd{Clock::system()};
    QTimer *m_animationTimer = nullptr;
    bool m_outlined = false;
    QColor m_fillColor = Qt::black;
    QImage m_mediaFrame;
    ScalingMode m_mediaMode = ScalingMode::fit;
    QImage m_backgroundFrame;
    ScalingMode m_backgroundMode = ScalingMode::fill;
    QByteArray m_themeBytes;
    std::unique_ptr<SlidePictureClient> m_pictures;
    std::vector<std::unique_ptr<SlidePictureClient>> m_ahead;
    SlidePictureMode m_keyMode = SlidePictureMode::preview;
    QSize m_keySize;
    bool m_keyOnBlack = false;
    QByteArray m_key;
    QByteArray m_composedKey;
    QSize m_composedKeySize;
    QImage m_shownComposed;
    QByteArray m_shownComposedKey;
    SlidePictureMode m_shownMode = SlidePictureMode::preview;
    bool m_shownOnBlack = false;
    QImage m_shown;
    QByteArray m_shownKey;
    // The key of the picture m_composedCache blits as it stands; of the one on screen.
    QByteArray m_cachedPictureKey;
    QByteArray m_screenKey;
    QRegion m_changeRegion;
    QImage m_fadeSnapshot;
    QImage m_composedCache;
    QImage m_outlineCache;
    QRect m_outlineRect;
    qint64 m_fadeStartMs = 0;
    int m_fadeDurationMs = 0;
    // The fade's end on the clock, and its frame tick.
    ClockTimer m_fadeEnd{Clock::system()};
    QTimer *m_fadeTimer = nullptr;
    // A worker's fade frame, until a paint blits it, with the cache keys of the composed
    // picture and the snapshot it was blended from: a change of either makes it stale.
    QImage m_fadeFrame;
    qint64 m_fadeFrameComposedKey = 0;
    qint64 m_fadeFrameSnapshotKey = 0;
    bool m_fadeFrameIsFinal = false;
    QRegion m_fadeBandsChanged;
    QSize m_fadeBandsSize;
    QRegion m_fadeBands;
    // The clock at the last fade tick, or -1: its advance between ticks says when the next
    // tick comes.
    qint64 m_lastFadeTickMs = -1;
    // Since the fade began: the parts painted over something else than the new picture, and
    // those painted over the composed picture the exact paints drew; a paint that leaves the
    // whole picture to repaint at the end; that composed picture's key; the worker's frame on
    // screen where the pictures differ (0 when a paint of the canvas drew something else there
    // since), and whether that frame is the new picture itself.
    QRegion m_fadeUnsettled;
    QRegion m_fadeExactRegion;
    bool m_fadeSettlesWhole = false;
    qint64 m_fadePaintedComposedKey = 0;
    qint64 m_shownFadeFrameKey = 0;
    bool m_fadeShowsFinal = false;
    // The moment of the last frame a tick took, of the pair the worker blends now.
    qint64 m_shownFadeFrameAtMs = std::numeric_limits<qint64>::min();
    // Nothing was painted since the fade began over the composed picture on screen.
    bool m_fadeFromScreen = false;
    // A frame the worker blended for a moment on the clock; whether it has the same pixels as
    // the frame blended before it (`previousKey`) where the pictures differ, and whether those
    // are the new picture's.
    struct FadeFrame
    {
        QImage image;
        qint64 atMs = 0;
        qint64 previousKey = 0;
        bool sameAsPrevious = false;
        bool isFinal = false;
    };
    // The worker's side: the frames it blended, until the ticks take them, and where the two
    // pictures of the last pair differ (the same for every frame of a fade).
    struct FadeChannel
    {
        QMutex mutex;
        bool blending = false;
        QList<FadeFrame> frames;
        QRegion changed;
        qint64 composedKey = 0;
        qint64 snapshotKey = 0;
        QRegion pairChanged;
        qint64 pairComposedKey = 0;
        qint64 pairSnapshotKey = 0;
        // The last frame blended for that pair.
        QImage previousFrame;
    };
    std::shared_ptr<FadeChannel> m_fadeChannel;
    Clock *m_clock = &Clock::system();
};

// Draws `image` into `target` by its scaling: fill and tile crop to cover, stretch fills
// exactly, fit and blurred fill keep the whole image centred.
void drawMediaFrame(QPainter &painter, const QRect &target, const QImage &image,
                    ScalingMode scalingMode);

} // namespace qiv
