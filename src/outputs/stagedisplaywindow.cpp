/*
 * Shows the stage display. It captures the live state as a scene, has a worker paint that scene
 * into a picture and copies the changed parts to the window. Model signals and a slow timer ask
 * for frames, and a scene whose signature equals that of the frame held is not painted again.
 * Scenes that need the GUI thread, offscreen pictures and the first frame are painted directly.
 * The held frame, the awaited signature and the media caches belong to the window, while the
 * worker gets copies. Showing, hiding and placing keep the list of shown windows, the display
 * claims and the keep-awake reason in step.
 */
#include "outputs/stagedisplaywindow.h"

#include "engine/revozoruvengine.h"
#include "model/mediasource.h"
#include "outputs/displayplacement.h"
#include "outputs/flushsettler.h"
#include "outputs/outputgradeeffect.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagesources.h"
#include "platform/keepawake.h"
#include "render/changedregion.h"
#include "render/mediastill.h"
#include "render/overlaypainters.h"
#include "render/slidepictures.h"
#include "render/sliderenderer.h"
#include "render/timeroverlaystyle.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QImageReader>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cmath>

namespace qiv {

namespace {

constexpr int cachedSlidePictures = 12;
// A kept frame nobody asked for in this long is no longer kept.
constexpr qint64 keptFrameMs = 3000;

// Holds plain pointers without owning them, so a window has to leave the list when it is hidden or
// destroyed.
QList<StageDisplayWindow *> &shownWindows()
{
    static QList<StageDisplayWindow *> windows;
    return windows;
}
constexpr int cachedLiveMedia = 6;

bool isMediaSlide(const Slide &slide)
{
    return slide.kind == SlideKind::image || slide.kind == SlideKind::video;
}

// A slide's preview fitted and centred in rect, on black as renderPreviewImage paints it; the
// picture comes from the store the other views share.
void drawFittedPreview(QPainter &painter, const QRect &rect, const SlidePictureSpec &spec)
{
    const QImage picture = SlidePictures::shared().picture(slidePictureKey(spec), spec);
    // A 1920 by 1080 picture in a 1280 by 960 rect becomes 1280 by 720 and starts 120 below the
    // top. The bars above and below keep what the caller painted there.
    const QSize size = picture.size().scaled(rect.size(), Qt::KeepAspectRatio);
    const QRect target(rect.x() + (rect.width() - size.width()) / 2,
                       rect.y() + (rect.height() - size.height()) / 2, size.width(), size.height());
    painter.save();
    painter.fillRect(target, Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

} // namespace

StageDisplayWindow::StageDisplayWindow(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_engine(engine)
    , m_overlays(engine ? &engine->overlays() : nullptr)
    , m_live(engine ? &engine->live() : nullptr)
{
    setWindowTitle(tr("QIV Stage Display"));
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("background:#000;"));
    // Every paint covers the window in black first, so the style's fill is not painted too.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A step's partial paint starts without a round trip to the window system.
    new FlushSettler(this);
    // Made before reloadLayout(), which sets this timer's interval through updateClockInterval().
    m_repaintTimer = new QTimer(this);
    m_lookAnimationTimer = new QTimer(this);
    reloadLayout();

    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this,
            &StageDisplayWindow::onVideoFrame);
    if (m_engine) {
        const auto repaint = [this] { requestFrame(); };
        // The video frame is settled first. The frame asked for next captures m_videoFrame, and
        // one left from the slide before would be drawn in place of the new slide.
        connect(m_live, &LiveModel::liveChanged, this, [this] {
            syncVideoFrame();
            followLiveLayout();
        });
        // The caches are keyed by file path, so they are emptied here and the pictures of a
        // changed presentation are read anew.
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this, [this] {
            clearCaches();
            requestFrame();
        });
        // Each of these can change which layout belongs to this output, or what is in it.
        for (auto signal : {&LookModel::stageLayoutsChanged, &LookModel::screensChanged,
                            &LookModel::activeLookChanged, &LookModel::looksChanged})
            connect(&m_engine->lookModel(), signal, this, &StageDisplayWindow::reloadLayout);
        for (auto signal : {&RevozoruvEngine::timersChanged, &RevozoruvEngine::themeChanged})
            connect(m_engine, signal, this, repaint);
        connect(m_overlays, &OverlayModel::quickScreenChanged, this, repaint);
        const LowerThirdModel &lowerThirds = m_engine->lowerThirdModel();
        connect(&lowerThirds, &LowerThirdModel::lowerThirdsChanged, this, repaint);
        connect(&m_engine->themeModel(), &ThemeModel::themesChanged, this, repaint);
        connect(&lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this, [this] {
            // Within a step the frame asked for on liveChanged, which comes next, has both.
            if (!m_engine->lowerThirdFollowsLive())
                requestFrame();
        });
    }

    connect(m_repaintTimer, &QTimer::timeout, this, [this] { requestFrame(); });
    m_repaintTimer->start(1000);
    m_followTimer.setInterval(16);
    // Runs while a teleprompter scroll is easing, about sixty paints a second. paintStage() starts
    // it, and stops it once the scrolls are at rest.
    m_followTimer.callOnTimeout([this] { update(); });
    // start(1000) has just overwritten the interval that reloadLayout() chose, so it is chosen
    // again; a teleprompter layout would otherwise stay at one look a second.
    updateClockInterval();
    m_lookAnimationTimer->setInterval(16);
    connect(m_lookAnimationTimer, &QTimer::timeout, this, [this] { update(); });
    syncVideoFrame();
}

// When the base class is destroyed, this class's hideEvent() is no longer called, so what it would
// undo for a window still shown is undone here.
StageDisplayWindow::~StageDisplayWindow()
{
    DisplayClaims::release(this);
    shownWindows().removeAll(this);
    KeepAwake::shared().setReason(keepAwakeReason(), false);
}

// Looking a window up also counts as asking for its picture: the time is noted, and paints keep
// their frame from then on. A caller that wants the frame kept must ask again within keptFrameMs.
StageDisplayWindow *StageDisplayWindow::shownWindow(const QString &outputId)
{
    for (StageDisplayWindow *window : std::as_const(shownWindows())) {
        if (window->m_outputId != outputId || window->m_offscreen || !window->isVisible())
            continue;
        window->m_frameAskedMs = QDateTime::currentMSecsSinceEpoch();
        if (!window->m_keepsFrame) {
            window->m_keepsFrame = true;
            // Frames painted before were not kept, so one paint is asked for to fill the store.
            window->update();
        }
        return window;
    }
    return nullptr;
}

QString StageDisplayWindow::keepAwakeReason() const
{
    // The window's address makes the reason its own, so hiding one stage window does not withdraw
    // the reason of another.
    return QStringLiteral("stage:%1").arg(quintptr(this), 0, 16);
}

int StageDisplayWindow::repaintInterval() const
{
    return m_repaintTimer->interval();
}

bool StageDisplayWindow::isFollowTimerActive() const
{
    return m_followTimer.isActive();
}

bool StageDisplayWindow::isLookAnimationTimerActive() const
{
    return m_lookAnimationTimer->isActive();
}

void StageDisplayWindow::setOutputId(const QString &id)
{
    // An empty id is ignored, so the window keeps the output it had.
    if (id.isEmpty() || id == m_outputId)
        return;
    m_outputId = id;
    reloadLayout();
}

void StageDisplayWindow::setWallSlice(const SplitSlice &slice)
{
    // An unusable slice, such as index 3 of 3, is stored as the default one. Going from one
    // unusable slice to another then compares equal and paints nothing.
    const SplitSlice next = slice.isValid() ? slice : SplitSlice();
    if (next.index == m_wallSlice.index && next.count == m_wallSlice.count
        && next.axis == m_wallSlice.axis && next.panX == m_wallSlice.panX
        && next.panY == m_wallSlice.panY && next.edgeBlend == m_wallSlice.edgeBlend)
        return;
    m_wallSlice = next;
    update();
}

void StageDisplayWindow::setRenderingOffscreen(bool offscreen)
{
    m_offscreen = offscreen;
    // A hidden window holds no video frame unless it renders offscreen, so the switch has to fetch
    // the frame or let it go.
    syncVideoFrame();
}

// Paints on the calling thread without the worker, so the picture shows the state at the time of
// the call. An empty size gives a null image, returned before a painter is opened on it.
QImage StageDisplayWindow::renderOffscreen(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paintStage(painter, QRect(QPoint(0, 0), size));
    return image;
}

// Whatever is derived from the layout is renewed together with it: the digest, the built-in flag
// and the timer interval. A layout changed without its digest would keep the old signature, and
// the frame held would pass for the new one.
void StageDisplayWindow::reloadLayout()
{
    if (m_engine) {
        m_layout = stageLayoutForOutput(m_engine, m_outputId);
    } else {
        const QByteArray bytes
                = QSettings().value(QStringLiteral("stage/layoutJSON")).toByteArray();
        m_layout = bytes.isEmpty() ? defaultStageLayout()
                                   : StageLayout::fromJson(QJsonDocument::fromJson(bytes).object());
    }
    // A frame's signature takes the layout's digest, not its whole JSON.
    m_layoutDigest = QCryptographicHash::hash(
            QJsonDocument(m_layout.toJson()).toJson(QJsonDocument::Compact),
            QCryptographicHash::Sha1);
    m_defaultLayout = isDefaultStageLayout(m_layout);
    updateClockInterval();
    requestFrame();
}

void StageDisplayWindow::followLiveLayout()
{
    // Every change to the layouts reloads the layout; a step only picks one of them, so the
    // same layout as before needs no new reading.
    if (m_engine && stageLayoutForOutput(m_engine, m_outputId).id == m_layout.id) {
        requestFrame();
        return;
    }
    reloadLayout();
}

void StageDisplayWindow::updateClockInterval()
{
    const bool teleprompter = std::any_of(m_layout.objects.begin(), m_layout.objects.end(),
                                          [](const StageObject &o) { return o.teleprompter; });
    // This timer moves texts that no signal announces, such as the clock. A layout with a
    // teleprompter is looked at five times a second, others once.
    m_repaintTimer->setInterval(teleprompter ? 200 : 1000);
}

// Keeps a video frame only while a video slide is live on a window that is shown or rendering
// offscreen. captureLayout() prefers that frame to anything else, so a leftover would hide the
// slides that follow.
void StageDisplayWindow::syncVideoFrame()
{
    const Slide slide = stageSlide(m_engine);
    // m_engine is tested before m_live is used, as m_live is null without an engine.
    if ((!isVisible() && !m_offscreen) || !m_engine || m_live->stageCleared() || !m_live->liveCue()
        || slide.kind != SlideKind::video) {
        m_videoFrame = QImage();
        return;
    }
    m_videoScaling = int(slide.fit);
    // The decoder's present frame is taken so that a paused video shows at once. A frame already
    // held stays until the decoder delivers the next.
    if (m_videoFrame.isNull() && !MediaDecoder::video()->currentFrame().isNull())
        m_videoFrame = MediaDecoder::video()->currentFrame();
}

void StageDisplayWindow::onVideoFrame(const QImage &frame, MediaFit fit)
{
    if (!isVisible() && !m_offscreen)
        return;
    m_videoFrame = frame;
    // The fit is stored with the frame, because captureLayout() uses it instead of the live
    // slide's while a video frame is held.
    m_videoScaling = int(fit);
    requestFrame();
}

void StageDisplayWindow::clearCaches()
{
    m_slidePictureCache.clear();
    m_liveMediaCache.clear();
}

// A screen passed in is used as it is. Otherwise the display stored for the output is looked for,
// and the stage output without one takes what chooseConnectedDisplay() finds among those not
// taken. The window ends full screen there, as an ordinary window on the operator's screen, or
// hidden with assignedDisplayMissing sent.
void StageDisplayWindow::placeOnDisplay(QScreen *screen)
{
    // closeEvent() reports a dismissal only for a window that was placed, whichever way the
    // placing below ends.
    m_placed = true;
    const QString display
            = QSettings().value(QStringLiteral("screen/%1Display").arg(m_outputId)).toString();
    const auto openWindowed = [this] {
        DisplayClaims::release(this);
        // Changing a window flag hides the window in Qt, so it is changed only when it differs,
        // and showing comes last.
        if (windowFlags() & Qt::FramelessWindowHint)
            setWindowFlag(Qt::FramelessWindowHint, false);
        reloadLayout();
        syncVideoFrame();
        if (QScreen *primary = QGuiApplication::primaryScreen()) {
            if (windowHandle())
                windowHandle()->setScreen(primary);
            setGeometry(operatorScreenGeometry(this));
        }
        showOnOperatorScreen(this);
    };
    // Outputs other than the stage are not given a free display by themselves: with none stored
    // they open as a window.
    if (!screen && m_outputId != QLatin1String("stage") && display.isEmpty()) {
        openWindowed();
        return;
    }
    bool chosen = false;
    if (!screen) {
        // Without a display of its own the stage keeps off the displays assigned to other
        // outputs and off every display another output is shown on.
        QSet<QString> taken = displaysAssignedToOthers(m_outputId);
        taken.unite(DisplayClaims::claimedByOthers(this, true));
        const DisplayChoice choice = chooseConnectedDisplay(display, taken);
        switch (choice.kind) {
        case DisplayChoice::missing:
            DisplayClaims::release(this);
            hide();
            Q_EMIT assignedDisplayMissing(display);
            return;
        case DisplayChoice::operatorWindow:
            // Nor does it cover the operator's screen: it waits minimised there.
            openWindowed();
            return;
        case DisplayChoice::display:
            break;
        }
        // True when no display was stored, which tells the claims that this one was picked here
        // and not assigned.
        chosen = display.isEmpty();
        screen = connectedDisplay(choice.name);
    }
    if (!(windowFlags() & Qt::FramelessWindowHint))
        setWindowFlag(Qt::FramelessWindowHint, true);
    reloadLayout();
    syncVideoFrame();
    leaveOperatorScreen(this);
    setGeometry(screen->geometry());
    if (windowHandle())
        windowHandle()->setScreen(screen);
    // Claimed after the flag change above: that hides a visible window, and hideEvent() would
    // release a claim made earlier.
    DisplayClaims::claim(this, screen->name(), chosen);
    showFullScreen();
    // The window system may have put the window elsewhere, so the geometry is set once more, on
    // the widget and on its native window.
    if (geometry() != screen->geometry()) {
        setGeometry(screen->geometry());
        if (windowHandle())
            windowHandle()->setGeometry(screen->geometry());
    }
}

void StageDisplayWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // close() called from the program is not a spontaneous event, so closeEvent() does not
        // send this signal a second time.
        Q_EMIT dismissed();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StageDisplayWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt also sends a show event when a minimised window comes back, so the window may be in the
    // list already.
    if (!shownWindows().contains(this))
        shownWindows().append(this);
    KeepAwake::shared().setReason(keepAwakeReason(), true);
}

// Gives up what belongs to being on screen: the claim, the place in the list, the keep-awake
// reason and the spare, kept and video pictures. m_frame stays, so a window shown again with the
// same scene and size has its picture ready.
void StageDisplayWindow::hideEvent(QHideEvent *event)
{
    DisplayClaims::release(this);
    shownWindows().removeAll(this);
    m_shownFrame = QImage();
    m_keepsFrame = false;
    m_videoFrame = QImage();
    m_spareFrame = QImage();
    KeepAwake::shared().setReason(keepAwakeReason(), false);
    QWidget::hideEvent(event);
}

void StageDisplayWindow::closeEvent(QCloseEvent *event)
{
    // Only a close that comes from the window system is a dismissal; one made by the program is
    // not reported here.
    if (event->spontaneous() && m_placed)
        Q_EMIT dismissed();
    m_placed = false;
    KeepAwake::shared().setReason(keepAwakeReason(), false);
    QWidget::closeEvent(event);
}

namespace {

// Parts of a signature, fed as they are held (compared within the run only): text as UTF-16,
// numbers as their bytes, each part closed by a separator.
void addText(QCryptographicHash &hash, const QString &text)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.utf16()),
                                text.size() * qsizetype(sizeof(char16_t))));
    // Without it the texts "ab" and "c" would give the same bytes as "a" and "bc".
    hash.addData(QByteArrayView("\x1f", 1));
}

// A number type has a fixed width, so no separator is needed. A type with padding bytes would not
// do, as equal values could then hash differently.
template<typename Number>
void addNumber(QCryptographicHash &hash, Number number)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&number), sizeof(number)));
}

} // namespace

// Scenes with equal signatures count as the same picture. Anything new that paintScene() draws for
// a worker's scene must be added here as well, or a change to it would not reach the screen.
QByteArray StageScene::signature() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    addNumber(hash, int(mode));
    if (mode == Mode::black)
        return hash.result();
    // The dash holds the place of a missing picture, so a program alone and a preview alone do not
    // give the same bytes.
    for (const std::optional<SlidePictureSpec> &spec : {program, preview})
        hash.addData(spec ? slidePictureKey(*spec) : QByteArray("-"));
    addNumber(hash, background.rgba());
    // The cache key stands for the pixels, which would be slow to hash at each video frame.
    addNumber(hash, media.cacheKey());
    for (const qreal value : {mediaRect.x(), mediaRect.y(), mediaRect.width(), mediaRect.height()})
        addNumber(hash, value);
    addNumber(hash, int(mediaOnPixels));
    // The same test as in paintScene(): when media covers the stage the layout is not painted, so
    // its texts ask for no new frame.
    if (mode == Mode::layout && !mediaDrawn) {
        hash.addData(layoutKey);
        for (const StageObject &object : layout.objects) {
            if (!object.source)
                continue;
            const int source = int(*object.source);
            addText(hash, texts.value(source));
            addNumber(hash, pictures.value(source).cacheKey());
        }
    }
    addText(hash, quickScreenText);
    if (countdown) {
        addText(hash, countdownLabel);
        // The text as shown is hashed, not the time itself, so several looks that read the same
        // remaining time need one frame between them.
        addText(hash, formatCountdown(countdownSecondsLeft(countdownDeadline, now)));
        addNumber(hash, timerStyle.fontScale);
        addText(hash, timerStyle.timeUpMessage);
        addText(hash, timerStyle.timeUpColorName);
    }
    return hash.result();
}

// A visible window gives the worker's newest frame. For a scene painted on the GUI thread m_frame
// is empty, and the frame that paintEvent() kept is given instead.
QImage StageDisplayWindow::shownFrame() const
{
    return !m_frame.frame.isNull() && isVisible() ? m_frame.frame : m_shownFrame;
}

bool StageDisplayWindow::isWaitingForFrame() const
{
    return !m_pendingSignature.isEmpty();
}

// Returns at once with the frame held, which may still show the scene before or be null. A job is
// posted only if neither that frame nor the awaited one has this signature. The size is part of
// the signature, so a resized window gets a new picture of an unchanged scene.
QImage StageDisplayWindow::workerFrame(const StageScene &scene, const QSize &device, qreal ratio,
                                       const QRegion &painting)
{
    const QByteArray signature = scene.signature() + QByteArray::number(device.width()) + 'x'
                                 + QByteArray::number(device.height());
    // A frame finished before the worker's call comes in is taken here, and what it changes
    // beyond the paint under way is painted next: the call finds nothing left to take.
    if (m_painter) {
        if (const std::optional<QRegion> changed = takeWorkerFrame()) {
            if (const QRegion rest = changed->subtracted(painting); !rest.isEmpty())
                update(rest);
        }
    }
    // Back at the scene of the frame held, nothing is awaited any more. If a job for another scene
    // still finishes, its signature differs from the empty one, so the paint that follows captures
    // the scene anew.
    if (signature == m_frame.signature) {
        m_pendingSignature.clear();
        return m_frame.frame;
    }
    if (signature != m_pendingSignature) {
        if (!m_painter) {
            m_painter = std::make_unique<LatestJob<WorkerFrame>>(
                    QStringLiteral("qiv-stage"), this, [this] {
                        // Painted and flushed as soon as the worker's picture is in.
                        if (!isVisible()) {
                            // The finished frame is not taken here; workerFrame() looks for it at
                            // its next call.
                            update();
                            return;
                        }
                        const std::optional<QRegion> changed = takeWorkerFrame();
                        if (!changed || changed->isEmpty())
                            return;
                        // The newest frame asked for is painted as it is: the scene it shows
                        // is not captured again (any change since asks for a frame of its own).
                        m_paintsTakenFrame = m_frame.signature == m_pendingSignature;
                        // repaint() paints before it returns, so the flag is up for just this
                        // paint. With update() the paint would come after the flag was lowered.
                        repaint(*changed);
                        m_paintsTakenFrame = false;
                    });
        }
        // Marks the scene as awaited, so asking again before the worker is done posts no second
        // job.
        m_pendingSignature = signature;
        // The job holds its own copies, so the window can go on changing meanwhile. The spare is
        // moved in because an image shared with the window would be copied in full at the first
        // stroke.
        m_painter->post([scene, device, ratio, signature, previous = m_frame.frame,
                         spare = std::move(m_spareFrame)]() mutable {
            // Opaque: blitted to the window without blending.
            QImage frame = spare.size() == device && spare.format() == QImage::Format_RGB32
                                   ? std::move(spare)
                                   : QImage(device, QImage::Format_RGB32);
            frame.setDevicePixelRatio(ratio);
            frame.fill(Qt::black);
            {
                // The block ends the painter before the frame is compared and handed on.
                QPainter painter(&frame);
                // The image carries the pixel ratio, so the scene is laid out in logical units:
                // 2880 by 1620 pixels at a ratio of 1.5 are painted as 1920 by 1080.
                paintScene(painter, QRect(QPoint(0, 0), (QSizeF(device) / ratio).toSize()),
                           scene);
            }
            // What differs from the frame before, which is mostly the frame on screen.
            return WorkerFrame{signature, frame, previous.cacheKey(),
                               changedRegion(previous, frame)};
        });
    }
    return m_frame.frame;
}

void StageDisplayWindow::takeFrame(WorkerFrame &&frame)
{
    QImage before = std::exchange(m_frame, std::move(frame)).frame;
    // The frame it replaces is painted over by the worker next, unless another holds it: no
    // full-HD picture is freed here and made anew there each step.
    if (before.isDetached())
        m_spareFrame = std::move(before);
}

// Takes a finished frame into m_frame and tells what to paint: nullopt when none was ready, an
// empty region when the new frame looks like the one on screen, and the whole window when the
// worker's comparison does not apply.
std::optional<QRegion> StageDisplayWindow::takeWorkerFrame()
{
    auto finished = m_painter->take();
    if (!finished)
        return std::nullopt;
    takeFrame(std::move(finished->second));
    // Only the changed part is painted over the frame the worker compared with, when that is
    // the one on screen, unsliced and at one device pixel a pixel.
    if (m_paintedFrame == 0 || m_frame.base != m_paintedFrame || m_wallSlice.isValid()
        || m_keepsFrame || devicePixelRatioF() != 1.0 || m_frame.frame.size() != size())
        return QRegion(rect());
    // No paint follows an empty change, so the key moves on here. With frame 7 on screen and an
    // identical frame 8 taken, frame 9 is compared with 8; a key left at 7 would make that a full
    // repaint.
    if (m_frame.changed.isEmpty())
        m_paintedFrame = m_frame.frame.cacheKey();
    return m_frame.changed;
}

// Asks for a picture of the present state without painting it here. An unchanged scene costs a
// capture and a signature, and no job is posted for it.
void StageDisplayWindow::requestFrame()
{
    if (!isVisible() || m_offscreen) {
        update();
        return;
    }
    const StageScene scene = captureScene(rect());
    if (scene.needsGuiThread()) {
        update();
        return;
    }
    // A new picture is painted by the worker, which repaints the window once it is done;
    // until then the window keeps the frame it shows.
    const qreal ratio = devicePixelRatioF();
    workerFrame(scene, QSize(qRound(width() * ratio), qRound(height() * ratio)), ratio);
    // With no frame to show meanwhile, paintEvent() has to paint the first one itself.
    if (m_frame.frame.isNull())
        update();
}

// Shows one of three things: the worker's frame, a frame painted here, or the scene painted
// straight into the window. The window is marked opaque, so Qt clears nothing beforehand and each
// branch must cover the region it was asked for.
void StageDisplayWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_keepsFrame && QDateTime::currentMSecsSinceEpoch() - m_frameAskedMs > keptFrameMs) {
        // Nobody has asked for the frame lately, so it is freed, and paints go back to copying
        // changed parts only.
        m_keepsFrame = false;
        m_shownFrame = QImage();
    }
    const qreal ratio = devicePixelRatioF();
    const QSize device(qRound(width() * ratio), qRound(height() * ratio));
    QImage frame;
    bool workerScene = true;
    if (m_paintsTakenFrame && !m_frame.frame.isNull()) {
        // The frame just taken is the newest one asked for, so nothing is awaited any longer.
        m_pendingSignature.clear();
        frame = m_frame.frame;
        m_stageSize = size();
    } else {
        const StageScene scene = captureScene(rect());
        m_stageSize = size();
        workerScene = !scene.needsGuiThread();
        if (workerScene) {
            frame = workerFrame(scene, device, ratio, event->region());
            // Nothing shown yet: the first frame is painted here.
            if (frame.isNull())
                m_pendingSignature.clear();
        } else {
            m_pendingSignature.clear();
            // This scene is painted on the GUI thread. A worker's frame left here would no longer
            // match the window, and shownFrame() would still hand it out.
            m_frame = WorkerFrame();
        }
    }
    // Slicing and keeping need the picture as an image, as does a worker scene that has no frame
    // yet. Other scenes skip the image and are painted straight into the window.
    if (frame.isNull() && (m_wallSlice.isValid() || m_keepsFrame || workerScene)) {
        frame = QImage(device, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::black);
        QPainter framePainter(&frame);
        paintStage(framePainter, rect());
    }
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        paintStage(painter, rect());
        return;
    }
    if (m_keepsFrame)
        m_shownFrame = frame;
    // takeWorkerFrame() compares this key with the base of the next frame to decide whether
    // painting the changed part is enough.
    m_paintedFrame = frame.cacheKey();
    if (m_wallSlice.isValid()) {
        painter.fillRect(rect(), Qt::black);
        painter.drawImage(QPoint(0, 0), sliceFrame(frame, m_wallSlice));
    } else {
        // A kept frame of an earlier size leaves a part of the window to cover.
        const QRegion uncovered = QRegion(rect()).subtracted(
                QRect(QPoint(0, 0), frame.deviceIndependentSize().toSize()));
        // A 1280 by 720 frame in a 1920 by 1080 window leaves 640 columns on the right and 360
        // rows below to fill.
        for (const QRect &part : uncovered)
            painter.fillRect(part, Qt::black);
        // Only the parts asked for are copied: a step often changes a part of the frame.
        for (const QRect &part : event->region())
            painter.drawImage(part.topLeft(), frame,
                              QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
}

QString StageDisplayWindow::stageScreenId() const
{
    return m_engine ? m_engine->lookModel().screenModel().screenIdForOutput(m_outputId) : QString();
}

// Paints on the GUI thread, for the window or for an offscreen picture. Only this path passes on
// the script position and the scroll states, which last from one paint to the next.
void StageDisplayWindow::paintStage(QPainter &painter, const QRect &rect)
{
    m_stageSize = rect.size();
    const StageScene scene = captureScene(rect);
    if (!scene.teleprompter) {
        paintScene(painter, rect, scene);
        return;
    }
    const std::optional<follow::TeleprompterView> followState
            = follow::session().teleprompterView(m_engine, QDateTime::currentDateTimeUtc());
    paintScene(painter, rect, scene, followState ? &*followState : nullptr,
               &m_followScrollStates);
    // Read after the paint, which was given the states to change. While one is still running
    // another paint is due; the paint that finds them all at rest stops the timer.
    const bool scrolling = std::any_of(m_followScrollStates.cbegin(), m_followScrollStates.cend(),
                                       [](const ScrollEase &s) { return s.running(); });
    if (scrolling) {
        // The scroll is timed on the engine's clock, which may have been set since.
        if (&m_followTimer.clock() != &m_engine->timeSource())
            m_followTimer.setClock(m_engine->timeSource());
        m_followTimer.start();
    } else {
        m_followTimer.stop();
    }
}

// Gathers on the GUI thread what paintScene() needs, so that painting reads no model. It is more
// than a reading: it also sets m_stageSize and m_mediaDrawn and starts or stops timers. Without an
// engine the scene is returned as it was made.
StageScene StageDisplayWindow::captureScene(const QRect &rect)
{
    StageScene scene;
    m_stageSize = rect.size();
    if (!m_engine)
        return scene;
    // Blanking reaches the stage unless it is aimed at the audience alone. An active quick screen
    // message that is not just for the audience lifts it, so that the message can be read.
    const bool blackOut = m_live->blank() && m_live->clearTarget() != ClearTarget::audience
                          && !(m_overlays->quickScreenActive()
                               && m_overlays->quickScreenMode() != MessageRoute::audience);
    if (blackOut)
        return scene;
    const QString screenId = stageScreenId();
    const std::optional<Theme> lookTheme
            = screenId.isEmpty() ? std::nullopt : lookThemeForScreen(m_engine, screenId);
    // Lower thirds in the look's theme come first. A screen with a look theme but no stage layout
    // of its own shows the slide, and the rest use the layout.
    if (lookTheme && lookTheme->contentLowerThirds && lookTheme->contentLowerThirds->enabled) {
        scene.mode = StageScene::Mode::lowerThirds;
        m_mediaDrawn = false;
        m_followTimer.stop();
        // Read once and kept in the scene, so the animation test below and the painting work with
        // the same moment.
        scene.timeMs = m_engine->clock();
        scene.objects = lookContentObjectsForScreen(m_engine, screenId);
        // The animation timer asks for paints and each paint captures again, so the capture that
        // finds the animation over also stops it.
        if (scene.objects.isAnimatingAt(scene.timeMs))
            m_lookAnimationTimer->start();
        else
            m_lookAnimationTimer->stop();
    } else if (!screenId.isEmpty() && lookTheme
               && lookStageLayoutIdForScreen(m_engine, screenId).isEmpty()) {
        scene.mode = StageScene::Mode::screenSlide;
        captureScreenSlide(scene);
    } else {
        scene.mode = StageScene::Mode::layout;
        m_lookAnimationTimer->stop();
        captureLayout(scene, rect);
    }
    scene.quickScreenText = stageQuickScreenText(m_engine);
    const Countdown &countdown = m_overlays->countdown();
    scene.countdown = countdown.running && countdown.mode != MessageRoute::audience;
    if (scene.countdown) {
        scene.countdownDeadline = countdown.deadline;
        scene.countdownLabel = countdown.label;
        // Taken once, so the signature and the painted countdown show the same time left.
        scene.now = m_engine->timeSource().wallNow();
        scene.timerStyle = TimerOverlayStyle::load();
    }
    return scene;
}

void StageDisplayWindow::captureScreenSlide(StageScene &scene)
{
    m_mediaDrawn = false;
    m_followTimer.stop();
    const Theme theme = m_engine->themeForScreen(stageScreenId());
    Slide slide;
    // A cleared stage gives a blank slide, not a missing one, so the picture still carries the
    // screen's theme.
    if (m_live->stageCleared() || !m_live->liveCue())
        slide.kind = SlideKind::blank;
    else
        slide = stageSlide(m_engine);
    scene.preview = SlidePictureSpec{slide, theme, SlidePictureMode::preview,
                                     QSize(SlideRenderer::canvasWidth, SlideRenderer::canvasHeight)};
    m_lookAnimationTimer->stop();
}

// Picks what fills the stage, in this order: the video frame, the live slide's still picture, the
// preview of a presentation slide, and last the layout with its texts and pictures. The first
// three set m_mediaDrawn, which leaves the layout out.
void StageDisplayWindow::captureLayout(StageScene &scene, const QRect &rect)
{
    const QSize designSize(SlideRenderer::canvasWidth, SlideRenderer::canvasHeight);
    // Only the built-in layout takes the stage theme's colours.
    std::optional<StageColors> colors;
    if (m_defaultLayout) {
        const Output *output = m_engine->lookModel().screenModel().findOutput(m_outputId);
        if (const std::optional<Theme> theme
            = stageThemeForScreen(m_engine, stageScreenId(), output))
            colors = stageColorsFromTheme(*theme);
    }

    scene.background = colors ? colors->background : QColor(0, 0, 0);
    const Output stageRecord = loadScreenOutput(QStringLiteral("stage"));
    if (stageRecord.mirrorProgram.value_or(false)) {
        scene.program
                = SlidePictureSpec{m_live->displayedSlide(), m_engine->themeModel().activeTheme(),
                                   SlidePictureMode::preview, designSize};
    }

    // Cleared before the choice, because sourceText() and sourcePixmap() leave the current slide
    // out while it is set.
    m_mediaDrawn = false;
    const Slide live = m_live->liveSlide();
    const int scaling = m_videoFrame.isNull() ? int(live.fit) : m_videoScaling;
    if (!m_videoFrame.isNull()) {
        scene.media = m_videoFrame;
        scene.mediaRect = stageMediaTargetRect(scaling, QRectF(rect), m_videoFrame.size());
        m_mediaDrawn = true;
    } else {
        const QPixmap media = liveMediaPixmap();
        if (!media.isNull()) {
            scene.media = media.toImage();
            scene.mediaRect = stageMediaTargetRect(scaling, QRectF(rect), media.size());
            // Still pictures are drawn to a rect rounded to whole units, video frames to the exact
            // one.
            scene.mediaOnPixels = true;
            m_mediaDrawn = true;
        }
    }

    const Cue *liveCue = m_live->liveCue();
    // A presentation's text slide fills the stage as its own preview, in the theme of the first
    // audience screen. Other kinds of cue, such as scripture, go on to the layout.
    if (!m_mediaDrawn && !m_live->stageCleared() && liveCue
        && liveCue->kind == CueKind::presentation && !isMediaSlide(live)) {
        const QString audienceId = [&] {
            const QList<Screen> audience
                    = screensOfKind(m_engine->lookModel().screenModel(), int(ScreenRole::audience));
            return audience.isEmpty() ? QString() : audience.first().id;
        }();
        scene.preview = SlidePictureSpec{stageSlide(m_engine), m_engine->themeForScreen(audienceId),
                                         SlidePictureMode::preview, designSize};
        m_mediaDrawn = true;
    }
    scene.mediaDrawn = m_mediaDrawn;
    if (m_mediaDrawn) {
        // The layout will not be painted, so its texts and pictures are not looked up and no
        // teleprompter scroll is running.
        m_followTimer.stop();
        return;
    }

    scene.layout = colors ? themedDefaultLayout(m_layout, *colors) : m_layout;
    scene.layoutKey = m_layoutDigest;
    if (colors) {
        // The digest is that of the layout before theming, so the colours and the font join the
        // key; otherwise a new theme would leave the signature as it was.
        scene.layoutKey += '\x1f' + colors->background.name(QColor::HexArgb).toUtf8() + '\x1f'
                           + colors->text.name(QColor::HexArgb).toUtf8() + '\x1f'
                           + colors->fontFamily.toUtf8();
    }
    if (const Countdown &countdown = m_overlays->countdown();
        countdown.running && countdown.mode != MessageRoute::audience) {
        // The countdown is painted over the stage, so the layout's timer object is taken out to
        // keep the time from showing twice. The key records it, as the digest still counts that
        // object.
        scene.layoutKey += "\x1fno-timer";
        scene.layout.objects.removeIf([](const StageObject &o) {
            return o.source && *o.source == StageObjectSource::timer;
        });
    }
    scene.layoutNowMs = m_engine->clock();
    // The next slide is looked up once for its text and its picture.
    std::optional<Slide> next;
    for (const StageObject &object : std::as_const(scene.layout.objects)) {
        if (object.type != StageObjectType::linkedText || !object.source)
            continue;
        const StageObjectSource source = *object.source;
        if (object.teleprompter && source == StageObjectSource::current_slide)
            scene.teleprompter = true;
        if (source == StageObjectSource::next_slide && !next)
            next = nextSlide();
        // Points into next, which was filled just above for this source and lives until the loop
        // is over.
        const Slide *nextOne = source == StageObjectSource::next_slide ? &*next : nullptr;
        // Stored by source, so two objects linked to the same source share one lookup.
        if (!scene.texts.contains(int(source)))
            scene.texts.insert(int(source), sourceText(source, nextOne));
        if (!scene.pictures.contains(int(source))) {
            const QPixmap picture = sourcePixmap(source, nextOne);
            // Turned into an image because the worker may paint it, and a QPixmap belongs to the
            // GUI thread.
            scene.pictures.insert(int(source), picture.isNull() ? QImage() : picture.toImage());
        }
    }
    if (!scene.teleprompter)
        m_followTimer.stop();
}

// Runs on the worker as well as on the GUI thread, so it works from its arguments and touches no
// window state. Without a script and scroll states, as on the worker, null pointers go to the
// layout renderer.
void StageDisplayWindow::paintScene(QPainter &painter, const QRect &rect, const StageScene &scene,
                                    const follow::TeleprompterView *script,
                                    QHash<QString, ScrollEase> *scrollStates)
{
    const QSize designSize(SlideRenderer::canvasWidth, SlideRenderer::canvasHeight);
    switch (scene.mode) {
    case StageScene::Mode::black:
        // Returns before the overlays, so a black stage shows neither message nor countdown.
        painter.fillRect(rect, QColor(0, 0, 0));
        return;
    case StageScene::Mode::lowerThirds:
        painter.fillRect(rect, Qt::black);
        if (!scene.objects.isEmpty() && !scene.objects.allGoneAt(scene.timeMs))
            paintAnimatedObjects(painter, QRectF(rect), scene.objects, scene.timeMs);
        break;
    case StageScene::Mode::screenSlide:
        painter.fillRect(rect, Qt::black);
        if (scene.preview)
            drawFittedPreview(painter, rect, *scene.preview);
        break;
    case StageScene::Mode::layout:
        painter.fillRect(rect, scene.background);
        if (scene.program) {
            drawFittedPreview(painter, rect, *scene.program);
            // Darkens the mirrored program so the layout stands out: at an alpha of 130 of 255,
            // white falls from 255 to 125.
            painter.fillRect(rect, QColor(0, 0, 0, 130));
        }
        if (!scene.media.isNull()) {
            painter.save();
            // A target rect larger than the stage must not paint beyond it.
            painter.setClipRect(rect);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            if (scene.mediaOnPixels)
                painter.drawImage(scene.mediaRect.toRect(), scene.media);
            else
                painter.drawImage(scene.mediaRect, scene.media);
            painter.restore();
        } else if (scene.preview) {
            drawFittedPreview(painter, rect, *scene.preview);
        }
        if (!scene.mediaDrawn) {
            // The callbacks answer from the captured maps, so the renderer reaches no model. A
            // source that was not gathered gives an empty text or picture.
            StageLayoutRenderer::paint(
                    painter, QRectF(rect), scene.layout,
                    [&scene](StageObjectSource source) { return scene.texts.value(int(source)); },
                    [&scene](StageObjectSource source) {
                        return scene.pictures.value(int(source));
                    },
                    script, scrollStates, scene.layoutNowMs);
        }
        break;
    }
    // Painted last, so the message and the countdown lie over the slide, the media or the layout.
    paintQuickScreen(painter, QRectF(rect), scene.quickScreenText);
    if (scene.countdown)
        paintCountdownTimer(painter, QRectF(rect), true, scene.countdownDeadline,
                            scene.countdownLabel, scene.now, scene.timerStyle);
}

// The live cue as far as the stage may show it: null once the stage is cleared, which empties the
// texts that depend on it.
const Cue *StageDisplayWindow::stageLiveCue() const
{
    if (!m_engine || m_live->stageCleared())
        return nullptr;
    return m_live->liveCue();
}

std::optional<Cue> StageDisplayWindow::stageNextCue() const
{
    if (!m_engine || m_live->stageCleared())
        return std::nullopt;
    // At a reading's last slide that is the verse Right steps on to.
    std::optional<NextStep> ahead = m_live->nextStep();
    // A step within the live cue says nothing of the next one, so the running order is asked
    // below.
    if (ahead && !ahead->sameCue)
        return std::move(ahead->cue);
    // With nothing live the first cue is next. With cue 4 live, counted from 0, it is 5, and in an
    // order of five cues that is past the end, so there is none.
    const int index = m_live->liveCue() ? m_live->cueIndex() + 1 : 0;
    if (index < 0 || index >= m_engine->runningOrder().cues().size())
        return std::nullopt;
    return m_engine->runningOrder().cues().at(index);
}

// Gives a blank slide when the stage is cleared or no step follows, so callers need not handle a
// missing one.
Slide StageDisplayWindow::nextSlide() const
{
    // What Right puts up next.
    if (m_engine && !m_live->stageCleared()) {
        if (std::optional<NextStep> ahead = m_live->nextStep(); ahead && ahead->slide)
            return std::move(*ahead->slide);
    }
    Slide blank;
    blank.kind = SlideKind::blank;
    return blank;
}

QString StageDisplayWindow::sourceText(StageObjectSource source, const Slide *next)
{
    if (!m_engine)
        return QString();
    const Cue *live = stageLiveCue();
    switch (source) {
    case StageObjectSource::current_slide:
        // Left out while media fills the stage, which already shows the slide.
        return live && !m_mediaDrawn ? slideStageText(stageSlide(m_engine)) : QString();
    case StageObjectSource::next_slide:
        // captureLayout() passes the slide it has found; a null pointer has it looked up here.
        return slideStageText(next ? *next : nextSlide());
    case StageObjectSource::timer: {
        const Countdown &countdown = m_overlays->countdown();
        // A running countdown goes before the deadline of the automatic advance.
        const QDateTime deadline
                = countdown.running ? countdown.deadline : m_live->autoAdvanceDeadline();
        // The time left is between two instants: now needs no local time.
        return stageTimerText(deadline, m_engine->timeSource().wallNow());
    }
    case StageObjectSource::system_clock:
        return clockText();
    case StageObjectSource::presentation_name:
        return m_engine->runningOrder().presentation().name;
    case StageObjectSource::stage_message:
        return stageQuickScreenText(m_engine);
    case StageObjectSource::slide_count: {
        if (!live)
            return QString();
        const qsizetype count = LiveModel::slidesForCue(*live).size();
        // A cue without slides gives no text, as "Slide 1 of 0" would say nothing.
        if (count == 0)
            return QString();
        // Indexes count from 0, so the first of five slides reads "Slide 1 of 5".
        return tr("Slide %1 of %2").arg(m_live->slideIndex() + 1).arg(count);
    }
    case StageObjectSource::playlist:
        if (!live)
            return QString();
        return tr("Cue %1 of %2").arg(m_live->cueIndex() + 1).arg(m_engine->runningOrder().cues().size());
    case StageObjectSource::scripture_reference:
        return live && live->kind == CueKind::scripture ? live->title : QString();
    case StageObjectSource::scripture_verse:
        return live && live->kind == CueKind::scripture ? slideStageText(m_live->displayedSlide())
                                                        : QString();
    case StageObjectSource::next_scripture_reference: {
        const std::optional<Cue> next = stageNextCue();
        return next && next->kind == CueKind::scripture ? next->title : QString();
    }
    case StageObjectSource::next_scripture_verse: {
        const std::optional<Cue> next = stageNextCue();
        if (!next || next->kind != CueKind::scripture)
            return QString();
        // The next verse is the first slide of the next cue, and empty if that cue has none.
        const QList<Slide> slides = LiveModel::slidesForCue(*next);
        return slides.isEmpty() ? QString() : slideStageText(slides.first());
    }
    default:
        return QString();
    }
}

QString StageDisplayWindow::clockText()
{
    // Local time is looked up (the zone, from the system's files) once a minute, not at every
    // frame: the text stands until the local minute ends.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The lower bound catches a system clock that was set back, which would otherwise keep a later
    // time on show.
    if (now < m_clockFromMs || now >= m_clockUntilMs) {
        const QTime time = QDateTime::fromMSecsSinceEpoch(now).time();
        m_clockText = time.toString(QStringLiteral("h:mm"));
        // At 10:15:42.300 the text stands for another 18 seconds less 300 milliseconds, until
        // 10:16:00.000, and it counts from 10:15:00.000.
        m_clockUntilMs = now + (60 - time.second()) * 1000 - time.msec();
        m_clockFromMs = m_clockUntilMs - 60'000;
    }
    return m_clockText;
}

QPixmap StageDisplayWindow::slidePicture(const Slide &slide)
{
    if (!isMediaSlide(slide))
        return QPixmap();
    const QString path = localPathFromSource(slide.source);
    if (path.isEmpty())
        return QPixmap();
    const auto cached = m_slidePictureCache.constFind(path);
    if (cached != m_slidePictureCache.constEnd())
        return *cached;
    const QPixmap picture = slideMediaStill(m_engine, slide, 1920);
    // An empty result is not stored, so a still that could not be had now is asked for again at
    // the next capture.
    if (!picture.isNull()) {
        // The cache is emptied as a whole when it is over its limit; no order of use is kept.
        if (m_slidePictureCache.size() > cachedSlidePictures)
            m_slidePictureCache.clear();
        m_slidePictureCache.insert(path, picture);
    }
    return picture;
}

QPixmap StageDisplayWindow::sourcePixmap(StageObjectSource source, const Slide *next)
{
    if (!m_engine)
        return QPixmap();
    switch (source) {
    case StageObjectSource::current_slide:
        // Keeps to the same rule as the current slide's text: nothing while media fills the stage
        // or no cue is live for it.
        if (m_mediaDrawn || !stageLiveCue())
            return QPixmap();
        return slidePicture(stageSlide(m_engine));
    case StageObjectSource::next_slide:
        return slidePicture(next ? *next : nextSlide());
    default:
        return QPixmap();
    }
}

QPixmap StageDisplayWindow::liveMediaPixmap()
{
    if (!m_engine || m_live->stageCleared() || !m_live->liveCue())
        return QPixmap();
    const Slide slide = stageSlide(m_engine);
    if (!isMediaSlide(slide))
        return QPixmap();
    const QString path = localPathFromSource(slide.source);
    if (path.isEmpty())
        return QPixmap();
    const QSize stage = m_stageSize.isValid() ? m_stageSize : size();
    // The stage size is in the key because the picture is decoded for that size; another size
    // needs a decoding of its own.
    const QString key = QStringLiteral("%1|%2x%3").arg(path).arg(stage.width()).arg(stage.height());
    const auto cached = m_liveMediaCache.constFind(key);
    if (cached != m_liveMediaCache.constEnd())
        return *cached;

    QPixmap picture;
    if (slide.kind == SlideKind::image) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize own = reader.size();
        if (own.isValid() && !own.isEmpty()) {
            // Decodes just enough to cover the stage: a 6000 by 4000 photo for a 1920 by 1080
            // stage is read at 1920 by 1280. A picture smaller than that is read at its own size
            // and not enlarged.
            const QSize decode = own.scaled(stage, Qt::KeepAspectRatioByExpanding);
            if (own.width() >= decode.width() && own.height() >= decode.height())
                reader.setScaledSize(decode);
        }
        const QImage image = reader.read();
        if (!image.isNull())
            picture = QPixmap::fromImage(image);
    }
    // Reached for videos and for images the reader could not decode.
    if (picture.isNull())
        picture = slideMediaStill(m_engine, slide, std::max(stage.width(), stage.height()));
    // Nothing is stored for a missing picture, so the next capture tries again.
    if (picture.isNull())
        return picture;
    if (m_liveMediaCache.size() > cachedLiveMedia)
        m_liveMediaCache.clear();
    m_liveMediaCache.insert(key, picture);
    return picture;
}

} // namespace qiv
