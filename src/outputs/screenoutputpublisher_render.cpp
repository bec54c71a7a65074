// The output frame renderer of ScreenOutputPublisher: one picture of one output.

#include "outputs/screenoutputpublisher.h"

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "outputs/outputpredicates.h"
#include "outputs/overlaypainters.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagedisplaywindow.h"
#include "outputs/stagesources.h"
#include "render/overlaypainters.h"
#include "render/slidepictures.h"
#include "render/timeroverlaystyle.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionstyle.h"

#include <QDateTime>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Clip rectangle, scaling box and size check for the layered frames below, and the size asked of
// the stage display, so the pictures of both paths match pixel for pixel.
const QRect fullCanvas(0, 0, ScreenOutputPublisher::canvasWidth,
                       ScreenOutputPublisher::canvasHeight);

// Gives each caller its own full-size canvas. The fill is required: a QImage made from a size and
// a format starts with undefined pixels.
QImage newCanvas(bool transparent)
{
    QImage canvas(fullCanvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::black));
    return canvas;
}

// The stage display's frame as a canvas.
QImage asCanvas(QImage picture)
{
    // The picture is taken by value, so converting it in place leaves the caller's image as it
    // was. A picture already in the format passes through without a copy of its pixels.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

// 4t³ in the first half, 1 − (2 − 2t)³ / 2 in the second.
double easeInOutCubic(double t)
{
    // At t = 0.25 this gives 4 × 0.015625 = 0.0625, at t = 0.75 it gives 1 − 0.125 / 2 = 0.9375.
    // Both halves meet at 0.5, so the curve has no jump. The caller keeps t within 0..1.
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
}

} // namespace

// Places media of the given size centred on the canvas. The result can be larger than the canvas,
// with negative offsets. Were the canvas 1600 × 900, a 1000 × 1000 picture would scale to 1600 ×
// 1600 at (0, −350) with fill, and to 900 × 900 at (350, 0) when fitted inside.
QRect outputMediaRect(const QSize &size, int fit)
{
    const auto mode = MediaFit(fit);
    if (mode == MediaFit::stretch)
        return fullCanvas;
    // Tile shares the scaling of fill; a mode that is none of stretch, fill and tile is fitted
    // inside the canvas.
    const Qt::AspectRatioMode aspect = (mode == MediaFit::fill || mode == MediaFit::tile)
                                               ? Qt::KeepAspectRatioByExpanding
                                               : Qt::KeepAspectRatio;
    const QSize scaled = size.scaled(fullCanvas.size(), aspect);
    return QRect(QPoint((fullCanvas.width() - scaled.width()) / 2,
                        (fullCanvas.height() - scaled.height()) / 2),
                 scaled);
}

// Chooses between the same two object sources as composeOutput, but with props and slide content
// both switched on. The layers hidden on the output are not consulted, so the answer can include
// objects that its frame leaves out.
AnimatedObjects ScreenOutputPublisher::animationTestObjects(const QString &screenId) const
{
    RevozoruvEngine *engine = m_engine.data();
    if (!engine)
        return {};
    if (contentLowerThirdScreen(engine, screenId))
        return lookContentObjectsForScreen(engine, screenId);
    return screenObjectsById(engine, screenId, true, true);
}

bool ScreenOutputPublisher::isAnimating(const QString &outputId, qint64 nowMs) const
{
    return animationTestObjects(screenIdOf(outputId)).isAnimatingAt(nowMs);
}

// Decides which of the two paths in composeOutput draws the output: true means StageDisplayWindow
// renders the whole frame, false means the frame is built from layers. An output without a role
// takes the layer path.
bool ScreenOutputPublisher::isStageOutput(const QString &outputId) const
{
    RevozoruvEngine *engine = m_engine.data();
    if (!engine)
        return false;
    const ScreenModel &model = engine->lookModel().screenModel();
    const auto role = screenRoleForOutput(model.screens, outputId);
    if (!role || *role != int(ScreenRole::stage))
        return false;
    const QString screenId = model.screenIdForOutput(outputId);
    // A stage screen that shows content lower thirds, or whose look has no stage layout, has no
    // stage display to draw and is built from layers.
    if (contentLowerThirdScreen(engine, screenId) || lookStageWithoutLayout(engine, screenId))
        return false;
    // Tested before the slide kind, so a blanked or cleared stage stays on the stage display even
    // while the live slide is a video. Otherwise a live video is the one kind that moves the stage
    // output to the layer path.
    if (stageBlanked(*engine) || engine->live().stageCleared() || !engine->live().liveCue())
        return true;
    return engine->live().liveSlide().kind != SlideKind::video;
}

// Compares the cached frame with the engine's change serial, then looks for a running fade. Moving
// objects are not considered here; isAnimating answers for them.
bool ScreenOutputPublisher::needsFreshFrame(const QString &outputId, qint64 nowMs) const
{
    if (!m_engine)
        return false;
    const auto it = m_frameCache.constFind(outputId);
    if (it == m_frameCache.constEnd() || it->serial != m_engine->outputChange().serial)
        return true;
    // A null previous picture means that no fade is pending, so the cached frame still stands.
    if (it->previous.isNull())
        return false;
    // A fade of 300 ms begun at 1000 asks for new frames up to 1299 and no longer at 1300.
    return nowMs - it->fadeStartMs < it->fadeDurationMs;
}

// What one output shows, from the engine's state and the output's layers.
struct OutputLayers
{
    // Empty when the output belongs to no screen; the default layers and the active theme then
    // apply.
    QString screenId;
    bool stageRole = false;
    // The canvas starts transparent instead of black, and the theme background is left out.
    bool alphaOutput = false;
    bool drawObjects = false;
    bool blanked = false;
    // Set on stage outputs only. Slide and media are then skipped, and the content lower-third
    // objects go over an empty canvas.
    bool cltScreen = false;
    bool showMedia = false;
    bool showSlide = false;
    bool showProps = false;
    bool showBackground = false;
    bool showMessages = false;
    Slide slide; // what the slide layer paints
    Theme theme;
    // Null when the media layer is hidden, when the output is blanked or a content lower-third
    // screen, or when neither decoder has a frame.
    QImage media;
    MediaFit fit = MediaFit::fill;
};

namespace {

// Collects in one pass what composeOutput and slidePictureFor both need, so the two agree on what
// the output shows. Two records are read: the screen model's for alpha mode and clean feed, the
// stored one for hidden layers.
OutputLayers outputLayers(RevozoruvEngine *engine, const QString &outputId)
{
    OutputLayers out;
    const ScreenModel &model = engine->lookModel().screenModel();
    out.screenId = model.screenIdForOutput(outputId);
    const std::optional<int> role = screenRoleForOutput(model.screens, outputId);
    out.stageRole = role && *role == int(ScreenRole::stage);
    const Output *output = model.findOutput(outputId);
    out.alphaOutput = output && output->alphaMode.has_value();
    // An output without a role gets objects like an audience output. Stage outputs are left false
    // here, and composeOutput adds their objects under its own conditions.
    out.drawObjects
            = !role || *role == int(ScreenRole::audience) || *role == int(ScreenRole::confidence);
    out.blanked = out.stageRole ? stageBlanked(*engine) : engine->live().coversAudienceWithBlank();
    QSet<LayerKind> layers = out.screenId.isEmpty() ? defaultVisibleLayers()
                                                    : engine->visibleLayersForScreen(out.screenId);
    // An intersection can only take layers away: a clean feed loses media, background and
    // messages, but a slide or props layer that the look hides stays hidden.
    if (output && output->cleanFeed)
        layers.intersect({LayerKind::slide, LayerKind::props});
    // Loaded once for the four lookups below, since each load reads the settings and parses JSON.
    const Output stored = loadScreenOutput(outputId);
    // A true result from screenRoleIncludes means that the layer is hidden, hence the negations
    // below.
    const auto hidden = [&](const char *name) {
        return screenRoleIncludes(stored, outputId, QString::fromLatin1(name));
    };
    out.showMedia = layers.contains(LayerKind::media) && !hidden("media");
    out.showSlide = layers.contains(LayerKind::slide) && !hidden("slide");
    out.showProps = layers.contains(LayerKind::props) && !hidden("props");
    out.showBackground = layers.contains(LayerKind::background) && !out.alphaOutput;
    out.showMessages = layers.contains(LayerKind::messages) && !hidden("messages");
    out.cltScreen = out.stageRole && contentLowerThirdScreen(engine, out.screenId);
    out.theme = out.screenId.isEmpty() ? engine->themeModel().activeTheme()
                                       : engine->themeForScreen(out.screenId);
    // The flags and the theme must be set before this return, because composeOutput still uses
    // them for the objects and messages that go over a blanked frame.
    if (out.blanked || out.cltScreen)
        return out;
    if (out.showMedia) {
        // The video decoder wins over the background decoder. The fit is taken from the same
        // decoder as the frame, so the two belong together.
        if (const QImage video = MediaDecoder::video()->currentFrame(); !video.isNull()) {
            out.media = video;
            out.fit = MediaDecoder::video()->currentFit();
        } else if (const QImage back = MediaDecoder::background()->currentFrame();
                   !back.isNull()) {
            out.media = back;
            out.fit = MediaDecoder::background()->currentFit();
        }
    }
    const Slide slide = engine->live().displayedSlide();
    const bool mediaSlide = slide.kind == SlideKind::image || slide.kind == SlideKind::video;
    // Image and video slides obey the media layer's switch, all others the slide layer's.
    const bool contentVisible = mediaSlide ? out.showMedia : out.showSlide;
    // The content already appears as a lower third on this screen, so the slide is emptied to keep
    // it from showing twice.
    const bool lowerThirdContent
            = !out.screenId.isEmpty() && engine->showsContentLowerThird(out.screenId);
    out.slide = (!contentVisible || lowerThirdContent) ? Slide() : slide;
    return out;
}

// The picture of the slide layer: on the theme background where that is drawn (the background
// under media slides stays black), else the slide's own content.
std::optional<SlidePictureSpec> slideLayerPicture(const OutputLayers &layers)
{
    if (layers.blanked || layers.cltScreen)
        return std::nullopt;
    const bool mediaSlide
            = layers.slide.kind == SlideKind::image || layers.slide.kind == SlideKind::video;
    // The theme background is left out under a media frame because the slide picture is drawn on
    // top of it and would cover it.
    const bool withBackground = layers.media.isNull() && layers.showBackground && !mediaSlide;
    // Painted on the theme background over black, the picture is the whole frame.
    return SlidePictureSpec{layers.slide, layers.theme,
                            withBackground ? SlidePictureMode::preview : SlidePictureMode::output,
                            fullCanvas.size(), withBackground};
}

} // namespace

// Builds the key and the spec with the same helpers as composeOutput, so a picture painted from
// them is the one that composeOutput will ask for. Empty for stage display outputs, blanked
// outputs and content lower-third screens.
std::optional<std::pair<QByteArray, SlidePictureSpec>>
ScreenOutputPublisher::slidePictureFor(const QString &outputId) const
{
    RevozoruvEngine *engine = m_engine.data();
    if (!engine || isStageOutput(outputId))
        return std::nullopt;
    const std::optional<SlidePictureSpec> spec = slideLayerPicture(outputLayers(engine, outputId));
    if (!spec)
        return std::nullopt;
    return std::pair{slidePictureKey(*spec), *spec};
}

QImage ScreenOutputPublisher::renderOutput(const QString &outputId, qint64 nowMs)
{
    // With deferPending false, composeOutput paints the slide on the spot and returns a picture on
    // every path, so the dereference holds.
    return *composeOutput(outputId, nowMs, false);
}

// Builds the frame in order: base canvas, cross-fade with the previous frame, then the overlays.
// The result is empty only when deferPending is set and the slide picture is still being painted;
// the cache entry and the dirty mark are then untouched, so the output stays due. nowMs must run
// on the same clock as the engine's change time.
std::optional<QImage> ScreenOutputPublisher::composeOutput(const QString &outputId, qint64 nowMs,
                                                           bool deferPending)
{
    RevozoruvEngine *engine = m_engine.data();
    if (!engine)
        return newCanvas(false);

    if (isStageOutput(outputId)) {
        // A reference into the map, so the window created here is kept and reused for later frames
        // of the same output.
        StageDisplayWindow *&window = m_stageWindows[outputId];
        if (!window) {
            window = new StageDisplayWindow(engine, nullptr);
            window->setRenderingOffscreen(true);
        }
        window->setOutputId(outputId);
        const QImage picture = asCanvas(window->renderOffscreen(fullCanvas.size()));
        // The stage display does not cross-fade, so a leftover fade is dropped. The picture is
        // still kept as last, which lets a later switch to the layer path fade from it.
        FrameCacheEntry &entry = m_frameCache[outputId];
        entry.serial = engine->outputChange().serial;
        entry.previous = QImage();
        entry.fade = QImage();
        entry.last = picture;
        clearDirty(outputId);
        return picture;
    }

    const OutputLayers layers = outputLayers(engine, outputId);
    const QString &screenId = layers.screenId;
    const bool stageRole = layers.stageRole;
    const bool cltScreen = layers.cltScreen;
    QImage slidePicture;
    const std::optional<SlidePictureSpec> spec = slideLayerPicture(layers);
    if (spec) {
        const QByteArray key = slidePictureKey(*spec);
        if (deferPending) {
            std::shared_ptr<SlidePictureClient> &client = m_pictureClients[outputId];
            if (!client)
                client = std::make_shared<SlidePictureClient>(std::function<void()>());
            slidePicture = client->request(key, *spec);
            // Painted by a worker; this output is sent at a later tick.
            if (slidePicture.isNull())
                return std::nullopt;
        } else {
            slidePicture = SlidePictures::shared().picture(key, *spec);
        }
    }

    QImage canvas;
    // The picture already covers the frame in full, so it serves as the canvas without a copy. The
    // size check guards the later steps, which expect a full-size canvas.
    if (spec && spec->onBlack && slidePicture.size() == fullCanvas.size()) {
        // Shared with the picture until something is painted over it.
        canvas = slidePicture;
    } else {
        canvas = newCanvas(layers.alphaOutput);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (!layers.media.isNull()) {
            painter.save();
            painter.setClipRect(fullCanvas, Qt::ReplaceClip);
            painter.drawImage(outputMediaRect(layers.media.size(), int(layers.fit)), layers.media);
            painter.restore();
        }
        if (!slidePicture.isNull())
            painter.drawImage(0, 0, slidePicture);
    }

    FrameCacheEntry &entry = m_frameCache[outputId];
    const OutputChange &change = engine->outputChange();
    // The fade is set up once per change; later frames of the same serial keep its start and
    // duration.
    if (entry.serial != change.serial) {
        entry.serial = change.serial;
        const int d = engine->transitionDurationMs(screenId, false);
        // No fade without a duration, without an earlier frame, or when its time has passed: with
        // 400 ms and a change at 10000, a first frame at 10400 or later cuts straight over.
        if (d < 1 || entry.last.isNull() || d <= nowMs - change.atMs) {
            entry.previous = QImage();
        } else {
            // The last frame is stored with its overlays, and during a running fade it is the
            // mixed picture. A change in mid-fade therefore continues from what was on screen.
            entry.previous = entry.last;
            // Timed from the change, not from this render. A first frame 100 ms into a 400 ms fade
            // starts at t = 0.25 rather than at 0.
            entry.fadeStartMs = change.atMs;
            entry.fadeDurationMs = d;
        }
    }
    QImage frame;
    bool fading = false;
    if (!entry.previous.isNull() && entry.fadeDurationMs > 0) {
        const double t
                = std::clamp(double(nowMs - entry.fadeStartMs) / entry.fadeDurationMs, 0.0, 1.0);
        if (t < 1) {
            fading = true;
            const double e = easeInOutCubic(t);
            if (entry.fade.size() != fullCanvas.size())
                entry.fade = newCanvas(true);
            // The buffer is reused between frames and must be cleared: source mode at partial
            // opacity blends with what is there, so pixels of the previous step would show
            // through.
            entry.fade.fill(Qt::transparent);
            {
                QPainter fade(&entry.fade);
                fade.setCompositionMode(QPainter::CompositionMode_Source);
                fade.setOpacity(1 - e);
                fade.drawImage(fullCanvas, entry.previous);
            }
            // Adds the new picture weighted e to the old one weighted 1 − e. At t = 0.25 that is
            // 0.0625 and 0.9375, so two opaque pictures sum to full opacity. Drawing one
            // half-opaque picture over another would reach only 0.75 and the fade would dip.
            frame = newCanvas(true);
            QPainter mix(&frame);
            mix.setCompositionMode(QPainter::CompositionMode_Source);
            mix.setOpacity(e);
            mix.drawImage(0, 0, canvas);
            mix.setOpacity(1);
            mix.setCompositionMode(QPainter::CompositionMode_Plus);
            mix.drawImage(0, 0, entry.fade);
        }
    }
    // Dropping the previous picture also tells needsFreshFrame that the fade is over, and releases
    // both images.
    if (!fading) {
        entry.previous = QImage();
        entry.fade = QImage();
        // The overlays go onto the canvas itself: no second reference may make it detach.
        frame = std::move(canvas);
    }

    // What goes over the picture; the frame is painted on only when something does.
    const QRectF full(fullCanvas);
    AnimatedObjects objects;
    if (layers.drawObjects || cltScreen
        || (stageRole && lookStageWithoutLayout(engine, screenId))) {
        objects = cltScreen ? contentLowerThirdObjects(engine, screenId, layers.showProps,
                                                       layers.showSlide)
                            : screenObjectsById(engine, screenId, layers.showProps,
                                                layers.showSlide);
        // Objects that have finished leaving are dropped, so they do not force a painter onto the
        // frame below.
        if (objects.allGoneAt(nowMs))
            objects.clear();
    }
    QString quickText;
    if (layers.showMessages) {
        quickText = quickScreenText(*engine);
        const MessageRoute mode = engine->overlays().quickScreenMode();
        // Text routed to the audience stays off stage outputs and the reverse; other routes reach
        // both.
        if ((stageRole && mode == MessageRoute::audience)
            || (!stageRole && mode == MessageRoute::stage))
            quickText.clear();
    }
    QString caption;
    const CaptionTarget target = LiveCaptions::instance()->target();
    // Captions are drawn into the frame only when the stream is a target and the style is burned
    // in.
    if ((target == CaptionTarget::stream || target == CaptionTarget::both)
        && streamCaptionStyle() == StreamCaptionStyle::burnedIn)
        caption = LiveCaptions::instance()->textAt(QDateTime::currentDateTimeUtc());
    const Countdown &timer = engine->overlays().countdown();
    bool countdown = false;
    if (timer.running) {
        const MessageRoute mode = timer.mode;
        countdown = !(stageRole ? mode == MessageRoute::audience : mode == MessageRoute::stage);
    }
    // Opening a painter on an image with shared pixels copies all of them, so the conditions are
    // checked first.
    if (!objects.isEmpty() || !quickText.trimmed().isEmpty() || logoBugShown()
        || !caption.isEmpty() || countdown) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The order of the calls is the stacking order: objects lowest, then quick text, logo,
        // caption, and the countdown on top.
        if (!objects.isEmpty())
            paintAnimatedObjects(painter, full, objects, nowMs);
        paintQuickScreen(painter, full, quickText);
        paintLogoBug(painter, fullCanvas);
        paintOverlayMessage(painter, fullCanvas, caption);
        if (countdown)
            paintCountdownTimer(painter, full, true, timer.deadline, timer.label,
                                engine->timeSource().wallNow(),
                                TimerOverlayStyle::load());
    }
    // The cache, the returned picture, the frame store and the sink share these pixels.
    entry.last = frame;
    clearDirty(outputId);
    return frame;
}

} // namespace qiv
