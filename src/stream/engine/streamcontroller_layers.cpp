// The program layers the GUI thread renders when the show changes, the camera, and the
// program frame the pumps compose from them.

#include "stream/engine/streamcontroller.h"

#include "audio/mediadecoder.h"
#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "model/keptsettings.h"
#include "outputs/holdingscreenlayer.h"
#include "outputs/overlaybus.h"
#include "outputs/overlaypainters.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/videoinput.h"
#include "render/sliderenderer.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionstyle.h"

#include <QPainter>
#include <QSettings>
#include <QThread>

#include <optional>

namespace qiv {

void StreamController::connectLayerSources()
{
    if (m_engine) {
        connect(&m_engine->live(), &LiveModel::liveChanged, this,
                &StreamController::refreshProgramLayers);
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
                &StreamController::refreshProgramLayers);
        for (auto signal : {&RevozoruvEngine::themeChanged})
            connect(m_engine, signal, this, &StreamController::refreshProgramLayers);
        ThemeModel &themes = m_engine->themeModel();
        LookModel &looks = m_engine->lookModel();
        connect(&themes, &ThemeModel::themesChanged, this, &StreamController::refreshProgramLayers);
        for (auto signal :
             {&LookModel::activeLookChanged, &LookModel::looksChanged, &LookModel::screensChanged})
            connect(&looks, signal, this, &StreamController::refreshProgramLayers);
        const LowerThirdModel &lowerThirds = m_engine->lowerThirdModel();
        connect(&lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this, [this] {
            // Within a step the picture painted on liveChanged, which comes next, has both.
            if (!m_engine->lowerThirdFollowsLive())
                refreshProgramLayers();
        });
        for (auto signal : {&LowerThirdModel::lowerThirdStateChanged,
                            &LowerThirdModel::lowerThirdsChanged})
            connect(&lowerThirds, signal, this, &StreamController::refreshOverlayObjects);
        connect(m_engine, &RevozoruvEngine::themeChanged, this,
                &StreamController::refreshOverlayObjects);
        connect(&themes, &ThemeModel::themesChanged, this,
                &StreamController::refreshOverlayObjects);
        for (auto signal :
             {&LookModel::activeLookChanged, &LookModel::looksChanged, &LookModel::screensChanged})
            connect(&looks, signal, this, &StreamController::refreshOverlayObjects);
        connect(&m_engine->overlays(), &OverlayModel::holdingScreenChanged, this,
                &StreamController::onHoldingScreenChanged);
    }
    connect(LiveCaptions::instance(), &LiveCaptions::changed, this,
            &StreamController::refreshProgramLayers);
    connect(OverlayBus::instance(), &OverlayBus::changed, this,
            &StreamController::refreshProgramLayers);
    connect(OutputBus::instance(), &OutputBus::changed, this, [this] {
        refreshOverlayObjects();
        refreshProgramLayers();
    });
}

void StreamController::followMediaLayers()
{
    if (m_mediaFollowed)
        return;
    m_mediaFollowed = true;
    for (MediaDecoder *decoder : {MediaDecoder::video(), MediaDecoder::background()})
        connect(decoder, &MediaDecoder::frameReady, this, &StreamController::takeMediaFrame);
    takeMediaFrame();
}

void StreamController::takeMediaFrame()
{
    // As the audience sees it: the video slide's picture, else the background media's.
    QImage frame;
    ScalingMode fit = ScalingMode::fill;
    for (const MediaDecoder *decoder : {MediaDecoder::video(), MediaDecoder::background()}) {
        if (!decoder->currentFrame().isNull()) {
            frame = decoder->currentFrame();
            fit = decoder->currentFit();
            break;
        }
    }
    QMutexLocker locker(&m_frameMutex);
    m_mediaFrame = frame;
    m_mediaFit = fit;
}

QString StreamController::programScreenId(const RevozoruvEngine *engine)
{
    if (!engine)
        return QString();
    const QString configured
            = keptSettings().value(QStringLiteral("program/screenID")).toString();
    if (!configured.isEmpty()) {
        for (const Screen &screen : engine->lookModel().screenModel().screens) {
            if (screen.id == configured && screen.role == ScreenRole::audience)
                return configured;
        }
    }
    return audienceScreenId(engine);
}

bool StreamController::isLayerHiddenOnAudience(const QString &layer)
{
    return screenRoleIncludes(QStringLiteral("audience"), layer);
}

void StreamController::refreshOverlayObjects()
{
    if (!m_layersWanted) {
        m_overlaysStale = true;
        return;
    }
    renderOverlayObjects();
}

void StreamController::renderOverlayObjects()
{
    m_overlaysStale = false;
    if (!m_engine)
        return;
    ++m_overlayObjectReads;
    const QString audience = QStringLiteral("audience");
    const Output stored = loadScreenOutput(audience);
    const bool slideHidden = screenRoleIncludes(stored, audience, QStringLiteral("slide"));
    const bool propsHidden = screenRoleIncludes(stored, audience, QStringLiteral("props"));
    const AnimatedObjects objects
            = screenObjectsById(m_engine, programScreenId(m_engine), !propsHidden, !slideHidden);
    QMutexLocker locker(&m_frameMutex);
    m_overlayObjects = objects;
    m_overlayClock = &m_engine->timeSource();
    ++m_overlayGeneration;
}

namespace {

// The slide painted at size: scaled from the 1920 x 1080 design canvas.
QImage paintSlideAt(const Slide &slide, const Theme &theme, QSize size, bool background)
{
    if (size == QSize(SlideRenderer::canvasWidth, SlideRenderer::canvasHeight) && !background)
        return SlideRenderer::renderImage(slide, theme);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(double(size.width()) / SlideRenderer::canvasWidth,
                  double(size.height()) / SlideRenderer::canvasHeight);
    // With a background, an image slide shows its picture; a video slide's picture is the
    // media layer's, which the frame draws under this one.
    SlideRenderer::paint(painter, slide, theme, background && slide.kind != SlideKind::video);
    return image;
}

// What the layers show over the slide, read on the GUI thread.
struct LayerOverlays
{
    std::optional<LogoOverlaySettings> logo;
    QImage logoImage;
    QString caption;
};

LayerOverlays captureOverlays(bool captions)
{
    LayerOverlays overlays;
    if (logoBugShown()) {
        overlays.logo = currentLogoSettings();
        overlays.logoImage = logoImageFor(overlays.logo->imagePath);
    }
    const CaptionTarget target = LiveCaptions::instance()->target();
    if (captions && (target == CaptionTarget::stream || target == CaptionTarget::both)
        && streamCaptionStyle() == StreamCaptionStyle::burnedIn)
        overlays.caption = LiveCaptions::instance()->textAt(QDateTime::currentDateTimeUtc());
    return overlays;
}

void paintOverlays(QImage &picture, const LayerOverlays &overlays)
{
    QPainter painter(&picture);
    if (overlays.logo)
        paintLogoImage(painter, *overlays.logo, overlays.logoImage, picture.rect());
    paintOverlayMessage(painter, picture.rect(), overlays.caption);
}

} // namespace

void StreamController::refreshProgramLayers()
{
    if (!m_layersWanted) {
        m_layersStale = true;
        return;
    }
    renderProgramLayers();
}

void StreamController::wantProgramLayers()
{
    followMediaLayers();
    m_layersWanted = true;
    m_layersStale = false;
    if (m_overlaysStale)
        renderOverlayObjects();
    renderProgramLayers();
}

void StreamController::renderProgramLayers()
{
    if (!m_engine)
        return;
    // What the layers show is read here; the worker paints them, so the GUI thread does not
    // paint the slide at full size a second time. A take waits for the newest picture.
    const QString screen = programScreenId(m_engine);
    const Theme theme = screen.isEmpty() ? m_engine->themeModel().activeTheme()
                                         : m_engine->themeForScreen(screen);

    const std::optional<HoldingScreen> &holdingScreen = m_engine->overlays().holdingScreen();
    const bool mediaShown = !holdingScreen && !m_engine->live().blank()
                            && !isLayerHiddenOnAudience(QStringLiteral("media"));
    {
        QMutexLocker locker(&m_frameMutex);
        m_mediaShown = mediaShown;
    }
    if (const auto &holding = holdingScreen) {
        const Slide slide = HoldingScreens::toSlide(*holding, QDateTime::currentDateTime());
        const LayerOverlays overlays = captureOverlays(false);
        m_layerPainter->post([this, slide, theme, overlays] {
            QImage picture = SlideRenderer::renderPreviewImage(slide, theme);
            if (picture.format() != QImage::Format_ARGB32_Premultiplied)
                picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            paintOverlays(picture, overlays);
            QMutexLocker locker(&m_frameMutex);
            m_slideLayer = picture;
            m_holdingMode = true;
            return true;
        });
        return;
    }

    const bool contentLowerThird = m_engine->showsContentLowerThird(screen);
    const bool blank = m_engine->live().blank();
    QSize size;
    {
        QMutexLocker locker(&m_frameMutex);
        size = m_canvasSize;
    }
    const Slide slide = m_engine->live().displayedSlide();
    const bool slidePainted = !blank && !contentLowerThird;
    const LayerOverlays overlays = captureOverlays(true);
    m_layerPainter->post([this, slide, theme, size, slidePainted, overlays] {
        QImage slideLayer, fullLayer;
        if (slidePainted) {
            slideLayer = paintSlideAt(slide, theme, size, false);
            fullLayer = paintSlideAt(slide, theme, size, true);
        } else {
            slideLayer = QImage(size, QImage::Format_ARGB32_Premultiplied);
            slideLayer.fill(Qt::transparent);
        }
        paintOverlays(slideLayer, overlays);
        if (!fullLayer.isNull())
            paintOverlays(fullLayer, overlays);

        QMutexLocker locker(&m_frameMutex);
        m_slideLayer = slideLayer;
        m_fullLayer = fullLayer;
        m_mediaSlide = slide.kind == SlideKind::image || slide.kind == SlideKind::video;
        m_holdingMode = false;
        return true;
    });
}

void StreamController::waitForProgramLayers()
{
    if (m_layerPainter->pending())
        m_layerPainter->waitForNewest();
}

void StreamController::onHoldingScreenChanged()
{
    const auto holding
            = m_engine ? m_engine->overlays().holdingScreen() : std::optional<HoldingScreen>();
    if (holding && holding->endsAt) {
        if (!m_holdingTimer) {
            m_holdingTimer = std::make_unique<ClockTimer>(*m_clock);
            m_holdingTimer->setInterval(1000);
            m_holdingTimer->callOnTimeout([this] { refreshProgramLayers(); });
        }
        m_holdingTimer->start();
    } else if (m_holdingTimer) {
        m_holdingTimer->stop();
    }
    refreshProgramLayers();
}

QImage StreamController::takeProgramFrame(bool withAlpha)
{
    if (m_layersStale || m_overlaysStale) {
        if (QThread::currentThread() == thread()) {
            if (m_overlaysStale)
                renderOverlayObjects();
            if (m_layersStale.exchange(false))
                renderProgramLayers();
        } else if (!m_layersAsked.exchange(true)) {
            QMetaObject::invokeMethod(this, [this] { wantProgramLayers(); }, Qt::QueuedConnection);
        }
    }
    waitForProgramLayers();
    ProgramLayers layers;
    QSize size;
    qint64 nowMs = 0;
    {
        QMutexLocker locker(&m_frameMutex);
        // A video slide's picture (or background media) lies under the slide's own drawing,
        // as on the audience screen; a camera lies under text slides.
        const bool media = !m_holdingMode && m_mediaShown && !m_mediaFrame.isNull()
                           && (m_cameraPicture.isNull() || m_mediaSlide);
        const bool useFull = !withAlpha && !m_holdingMode && !m_fullLayer.isNull() && !media
                             && (m_cameraPicture.isNull() || m_mediaSlide);
        layers.base = useFull ? m_fullLayer : m_slideLayer;
        if (media) {
            layers.media = m_mediaFrame;
            layers.mediaFit = m_mediaFit;
        }
        if (!m_holdingMode && !media)
            layers.camera = m_cameraPicture;
        if (!m_holdingMode) {
            layers.overlayObjects = m_overlayObjects;
            layers.overlayGeneration = m_overlayGeneration;
        }
        size = layers.base.isNull() ? m_canvasSize : layers.base.size();
        nowMs = m_overlayClock->wallNow().toMSecsSinceEpoch();
    }
    return m_composer.compose(layers, withAlpha, nowMs, size);
}

RevozoruvEngine *StreamController::engine() const
{
    return m_engine.data();
}

QImage StreamController::cameraPicture() const
{
    QMutexLocker locker(&m_frameMutex);
    return m_cameraPicture;
}

void StreamController::setCameraPicture(const QImage &picture)
{
    QMutexLocker locker(&m_frameMutex);
    m_cameraPicture = picture;
}

bool StreamController::openCamera(const QString &deviceId)
{
    closeCamera();
    if (deviceId.isEmpty())
        return true;
    // A camera device is looked up among the devices; an NDI source is opened by its name,
    // so opening never waits for the network's source listing.
    for (auto factory : {&makeCameraVideoInput, &makeNdiVideoInput}) {
        std::unique_ptr<VideoInput> input = factory();
        if (!input)
            continue;
        if (factory == &makeCameraVideoInput) {
            const auto sources = input->listSources();
            const bool listed = std::any_of(sources.cbegin(), sources.cend(), [&](const auto &source) {
                return source.first == deviceId;
            });
            if (!listed)
                continue;
        }
        input->setFrameCallback([this](const QImage &picture) { setCameraPicture(picture); });
        if (input->open(deviceId)) {
            m_camera = std::move(input);
            m_cameraId = deviceId;
            return true;
        }
    }
    fail(tr("Couldn't open capture device: %1").arg(deviceId));
    return false;
}

void StreamController::closeCamera()
{
    if (m_camera) {
        m_camera->close();
        m_camera.reset();
    }
    m_cameraId.clear();
    QMutexLocker locker(&m_frameMutex);
    m_cameraPicture = QImage();
}

QList<QPair<QString, QString>> StreamController::listCameras()
{
    QList<QPair<QString, QString>> sources;
    for (auto factory : {&makeCameraVideoInput, &makeNdiVideoInput}) {
        if (std::unique_ptr<VideoInput> input = factory())
            sources += input->listSources();
    }
    return sources;
}

} // namespace qiv
