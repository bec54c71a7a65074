// The output frame renderer of ScreenOutputPublisher: one picture of one output.

#include "outputs/screenoutputpublisher.h"

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "outputs/outputpredicates.h"
#include "outputs/overlaypainters.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagedisplaywindow.h"
#include "outputs/stagesources.h"
#include "render/background.h"
#include "render/overlaypainters.h"
#include "render/sliderenderer.h"
#include "render/timeroverlaystyle.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionstyle.h"

#include <QDateTime>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QRect fullCanvas(0, 0, ScreenOutputPublisher::canvasWidth,
                       ScreenOutputPublisher::canvasHeight);

QImage newCanvas(bool transparent)
{
    QImage canvas(fullCanvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::black));
    return canvas;
}

// The stage display's frame as a canvas.
QImage asCanvas(QImage picture)
{
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

// 4t³ in the first half, 1 − (2 − 2t)³ / 2 in the second.
double easeInOutCubic(double t)
{
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
}

} // namespace

QRect outputMediaRect(const QSize &size, int fit)
{
    const auto mode = MediaFit(fit);
    if (mode == MediaFit::stretch)
        return fullCanvas;
    const Qt::AspectRatioMode aspect = (mode == MediaFit::fill || mode == MediaFit::tile)
                                               ? Qt::KeepAspectRatioByExpanding
                                               : Qt::KeepAspectRatio;
    const QSize scaled = size.scaled(fullCanvas.size(), aspect);
    return QRect(QPoint((fullCanvas.width() - scaled.width()) / 2,
                        (fullCanvas.height() - scaled.height()) / 2),
                 scaled);
}

AnimatedObjects ScreenOutputPublisher::animationTestObjects(const QString &screenId) const
{
    RevozoruvEngine *engine = m_engine.data();
    if (!engine)
        return {};
    if (contentLowerThirdScreen(engine, screenId))
        return lookContentObjectsForScreen(engine, screenId);
    return screenObjectsById(engine, screenId, true, true);
}

bool ScreenOutputPublisher::isStageOutput(const QString &outputId) const
{
    RevozoruvEngine *engine = m_engine.data();
    if (!engine)
        return false;
    const ScreenModel &model = engine->screenModel();
    const auto role = screenRoleForOutput(model.screens, outputId);
    if (!role || *role != int(ScreenRole::stage))
        return false;
    const QString screenId = model.screenIdForOutput(outputId);
    if (contentLowerThirdScreen(engine, screenId) || lookStageWithoutLayout(engine, screenId))
        return false;
    if (stageBlanked(*engine) || engine->stageCleared() || !engine->liveCue())
        return true;
    return engine->liveSlide().kind != SlideKind::video;
}

bool ScreenOutputPublisher::needsFreshFrame(const QString &outputId, qint64 nowMs) const
{
    if (!m_engine)
        return false;
    const auto it = m_frameCache.constFind(outputId);
    if (it == m_frameCache.constEnd() || it->serial != m_engine->outputChange().serial)
        return true;
    if (it->previous.isNull())
        return false;
    return nowMs - it->fadeStartMs < it->fadeDurationMs;
}

QImage ScreenOutputPublisher::renderOutput(const QString &outputId, qint64 nowMs)
{
    RevozoruvEngine *engine = m_engine.data();
    if (!engine)
        return newCanvas(false);

    if (isStageOutput(outputId)) {
        StageDisplayWindow *&window = m_stageWindows[outputId];
        if (!window) {
            window = new StageDisplayWindow(engine, nullptr);
            window->setRenderingOffscreen(true);
        }
        window->setOutputId(outputId);
        const QImage picture = asCanvas(window->renderOffscreen(fullCanvas.size()));
        FrameCacheEntry &entry = m_frameCache[outputId];
        entry.serial = engine->outputChange().serial;
        entry.previous = QImage();
        entry.fade = QImage();
        entry.last = picture;
        clearDirty(outputId);
        return picture;
    }

    const ScreenModel &model = engine->screenModel();
    const QString screenId = model.screenIdForOutput(outputId);
    const std::optional<int> role = screenRoleForOutput(model.screens, outputId);
    const bool stageRole = role && *role == int(ScreenRole::stage);
    const Output *output = model.findOutput(outputId);
    const bool alphaOutput = output && output->alphaMode.has_value();
    const bool drawObjects
            = !role || *role == int(ScreenRole::audience) || *role == int(ScreenRole::confidence);
    const bool blanked = stageRole ? stageBlanked(*engine) : audienceBlanked(*engine);
    QSet<LayerKind> layers = screenId.isEmpty() ? defaultVisibleLayers()
                                                : engine->visibleLayersForScreen(screenId);
    if (output && output->cleanFeed)
        layers.intersect({LayerKind::slide, LayerKind::props});
    const auto hidden = [&](const char *name) {
        return screenRoleIncludes(outputId, QString::fromLatin1(name));
    };
    const bool showMedia = layers.contains(LayerKind::media) && !hidden("media");
    const bool showSlide = layers.contains(LayerKind::slide) && !hidden("slide");
    const bool showProps = layers.contains(LayerKind::props) && !hidden("props");
    const bool showBackground = layers.contains(LayerKind::background) && !alphaOutput;
    const bool showMessages = layers.contains(LayerKind::messages) && !hidden("messages");
    const Slide slide = engine->displayedSlide();
    const bool mediaSlide = slide.kind == SlideKind::image || slide.kind == SlideKind::video;
    const bool contentVisible = mediaSlide ? showMedia : showSlide;
    const bool cltScreen = stageRole && contentLowerThirdScreen(engine, screenId);
    const Theme theme
            = screenId.isEmpty() ? engine->activeTheme() : engine->themeForScreen(screenId);

    QImage canvas = newCanvas(alphaOutput);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (!blanked && !cltScreen) {
            QImage media;
            MediaFit fit = MediaFit::fill;
            if (showMedia) {
                if (const QImage video = MediaDecoder::video()->currentFrame(); !video.isNull()) {
                    media = video;
                    fit = MediaDecoder::video()->currentFit();
                } else if (const QImage back = MediaDecoder::background()->currentFrame();
                           !back.isNull()) {
                    media = back;
                    fit = MediaDecoder::background()->currentFit();
                }
            }
            if (!media.isNull()) {
                painter.save();
                painter.setClipRect(fullCanvas, Qt::ReplaceClip);
                painter.drawImage(outputMediaRect(media.size(), int(fit)), media);
                painter.restore();
            }
            const bool lowerThirdContent
                    = !screenId.isEmpty() && engine->showsContentLowerThird(screenId);
            const Slide slideToPaint = (!contentVisible || lowerThirdContent) ? Slide() : slide;
            painter.setRenderHint(QPainter::Antialiasing, true);
            const bool drawBackground = media.isNull() && showBackground;
            // The renderer's own background pass would also draw placeholder cards for media
            // slides; an output draws the theme background alone.
            if (drawBackground && slideToPaint.kind != SlideKind::image
                && slideToPaint.kind != SlideKind::video)
                paintThemeBackground(painter, QRectF(fullCanvas), theme);
            SlideRenderer::paint(painter, slideToPaint, theme, false, -1);
        }
    }

    FrameCacheEntry &entry = m_frameCache[outputId];
    const OutputChange &change = engine->outputChange();
    if (entry.serial != change.serial) {
        entry.serial = change.serial;
        const int d = engine->transitionDurationMs(screenId, false);
        if (d < 1 || entry.last.isNull() || d <= nowMs - change.atMs) {
            entry.previous = QImage();
        } else {
            entry.previous = entry.last;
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
            entry.fade.fill(Qt::transparent);
            {
                QPainter fade(&entry.fade);
                fade.setCompositionMode(QPainter::CompositionMode_Source);
                fade.setOpacity(1 - e);
                fade.drawImage(fullCanvas, entry.previous);
            }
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
    if (!fading) {
        entry.previous = QImage();
        entry.fade = QImage();
        // The overlays go onto the canvas itself: no second reference may make it detach.
        frame = std::move(canvas);
    }

    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF full(fullCanvas);
    if (drawObjects || cltScreen || (stageRole && lookStageWithoutLayout(engine, screenId))) {
        const AnimatedObjects objects
                = cltScreen ? contentLowerThirdObjects(engine, screenId, showProps, showSlide)
                            : screenObjectsById(engine, screenId, showProps, showSlide);
        if (!objects.isEmpty() && !objects.allGoneAt(nowMs))
            paintAnimatedObjects(painter, full, objects, nowMs);
    }
    if (showMessages) {
        QString text = quickScreenText(*engine);
        const int mode = engine->quickScreenMode();
        if ((stageRole && mode == 2) || (!stageRole && mode == 1))
            text.clear();
        paintQuickScreen(painter, full, text);
    }
    paintLogoBug(painter, fullCanvas);
    QString caption;
    const CaptionTarget target = LiveCaptions::instance()->target();
    if ((target == CaptionTarget::stream || target == CaptionTarget::both)
        && streamCaptionStyle() == 0)
        caption = LiveCaptions::instance()->textAt(QDateTime::currentDateTimeUtc());
    paintOverlayMessage(painter, fullCanvas, caption);
    if (engine->countdownActive()) {
        const int mode = engine->countdownMode();
        const bool excluded = stageRole ? mode == 2 : mode == 1;
        if (!excluded)
            paintCountdownTimer(painter, full, true, engine->countdownDeadline(),
                                engine->countdownLabel(), QDateTime::currentDateTime(),
                                TimerOverlayStyle::load());
    }
    painter.end();
    // The cache, the returned picture, the frame store and the sink share these pixels.
    entry.last = frame;
    clearDirty(outputId);
    return frame;
}

} // namespace qiv
