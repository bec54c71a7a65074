#include "stream/extras/streamextras.h"

#include "audio/programaudiomix.h"
#include "engine/revozoruvengine.h"
#include "outputs/holdingscreenlayer.h"
#include "outputs/overlaybus.h"
#include "outputs/overlaypainters.h"
#include "outputs/screenoutputpublisher.h"
#include "outputs/screenoutputsettings.h"
#include "recording/framestore.h"
#include "recording/programrecorder.h"
#include "recording/segmentedrecordingoutput.h"
#include "speech/livecaptions.h"
#include "speech/streamcaptionstyle.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/isoprogramaudiooutput.h"
#include "stream/extras/verticalpicture.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QPainter>
#include <QSettings>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>

namespace qiv {

namespace {

const QString kIsoOutputsKey = QStringLiteral("recording/iso/outputs");
const QString kRecordVerticalKey = QStringLiteral("vertical/record");
const QString kCropKey = QStringLiteral("vertical/cropPosition");
const std::string kIsoAudioKey = "iso";

QImage transparentOverlay()
{
    QImage overlay(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    return overlay;
}

} // namespace

StreamExtras *StreamExtras::of(StreamController *controller)
{
    if (!controller)
        return nullptr;
    static const bool hooked = [] {
        StreamController::RecordingHooks &hooks = StreamController::recordingHooks();
        hooks.started = [](StreamController &c, const QString &title) {
            StreamExtras::of(&c)->startRecordings(title);
        };
        hooks.stopped = [](StreamController &c) { StreamExtras::of(&c)->stopRecordings(); };
        return true;
    }();
    Q_UNUSED(hooked);
    if (auto *existing = controller->findChild<StreamExtras *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new StreamExtras(controller);
}

StreamExtras::StreamExtras(StreamController *controller)
    : QObject(controller)
    , m_controller(controller)
    , m_engine(controller ? controller->engine() : nullptr)
{
    m_iso = new ISORecorder(this);
    m_verticalRecorder = new ProgramRecorder(
            [this](bool) { return renderVertical(verticalSize()); }, this);
    connect(m_iso, &ISORecorder::stateChanged, this, &StreamExtras::changed);

    m_holdingTimer.setInterval(1000);
    m_holdingTimer.callOnTimeout([this] { refreshVerticalState(); });
    if (m_engine) {
        connect(&m_engine->live(), &LiveModel::liveChanged, this,
                &StreamExtras::refreshVerticalState);
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
                &StreamExtras::refreshVerticalState);
        connect(m_engine, &RevozoruvEngine::themeChanged, this,
                &StreamExtras::refreshVerticalState);
        for (auto signal :
             {&LowerThirdModel::lowerThirdStateChanged, &LowerThirdModel::lowerThirdsChanged})
            connect(&m_engine->lowerThirdModel(), signal, this,
                    &StreamExtras::refreshVerticalState);
        connect(&m_engine->themeModel(), &ThemeModel::themesChanged, this,
                &StreamExtras::refreshVerticalState);
        for (auto signal :
             {&LookModel::activeLookChanged, &LookModel::looksChanged, &LookModel::screensChanged})
            connect(&m_engine->lookModel(), signal, this, &StreamExtras::refreshVerticalState);
        connect(LiveCaptions::instance(), &LiveCaptions::changed, this,
                &StreamExtras::refreshVerticalState);
        connect(OverlayBus::instance(), &OverlayBus::changed, this,
                &StreamExtras::refreshVerticalState);
        connect(&m_engine->overlays(), &OverlayModel::holdingScreenChanged, this,
                &StreamExtras::onHoldingScreenChanged);
        onHoldingScreenChanged();
    }
    m_isoTimer.setInterval(33);
    m_isoTimer.callOnTimeout([this] { renderISOFrames(); });
}

void StreamExtras::startOnClock(ClockTimer &timer)
{
    Clock &clock = StreamController::clockOf(m_controller.data());
    if (&timer.clock() != &clock)
        timer.setClock(clock);
    timer.start();
}

StreamExtras::~StreamExtras()
{
    // The shell's window lets its engine go before its children: a listener told of the change
    // here would ask about that engine.
    const QSignalBlocker quiet(this);
    stopRecordings();
    if (m_verticalController && m_verticalController->status() != StreamController::Status::Idle)
        m_verticalController->stop(false);
}

// --- ISO -------------------------------------------------------------------------------

QList<ISOSource> StreamExtras::isoSources() const
{
    QList<ISOSource> sources;
    if (!m_engine)
        return sources;
    const ScreenModel &model = m_engine->lookModel().screenModel();
    for (const Screen &screen : model.screens) {
        for (const OutputAssignment &assignment : screen.outputAssignments) {
            const Output *output = model.findOutput(assignment.outputID);
            if (!output || !output->enabled || output->kind == OutputKind::placeholder)
                continue;
            ISOSource source;
            source.id = output->id;
            source.name = screen.outputAssignments.size() < 2
                                  ? screen.name
                                  : QStringLiteral("%1 %2").arg(screen.name, output->name);
            source.alpha = output->alphaMode.has_value();
            sources.append(source);
        }
    }
    return sources;
}

QSet<QString> StreamExtras::isoOutputs() const
{
    const QStringList ids = QSettings().value(kIsoOutputsKey).toStringList();
    return QSet<QString>(ids.begin(), ids.end());
}

void StreamExtras::setIsoOutputs(const QSet<QString> &ids)
{
    QStringList sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    QSettings().setValue(kIsoOutputsKey, sorted);
    Q_EMIT changed();
}

bool StreamExtras::recordVertical() const
{
    return QSettings().value(kRecordVerticalKey, false).toBool();
}

void StreamExtras::setRecordVertical(bool on)
{
    QSettings().setValue(kRecordVerticalKey, on);
    Q_EMIT changed();
}

double StreamExtras::cropPosition() const
{
    return QSettings().value(kCropKey, 0.5).toDouble();
}

void StreamExtras::setCropPosition(double position)
{
    QSettings().setValue(kCropKey, std::isfinite(position) ? std::clamp(position, 0.0, 1.0) : 0.5);
    Q_EMIT changed();
}

void StreamExtras::renderISOFrames()
{
    if (!m_engine || m_iso->state() != RecordingState::Recording)
        return;
    if (!m_isoRenderer) {
        m_isoRenderer = new ScreenOutputPublisher(
                m_engine, [](const ScreenModel &) { return QList<Output>(); },
                [](const Output &) { return std::unique_ptr<ScreenFrameSink>(); }, this);
    }
    const qint64 t = m_engine->clock();
    FrameStore &store = FrameStore::instance();
    for (const ISOSource &source : m_iso->sources()) {
        // Fresh from a publisher: it keeps the picture current. A stamp of our own render
        // does not count, or a recorded-only output would change twice a second.
        const std::optional<qint64> stamp = store.stampMs(source.id);
        if (stamp && store.elapsedMs() - *stamp < 500 && m_isoStamps.value(source.id, -1) != *stamp)
            continue;
        store.store(source.id, m_isoRenderer->renderOutput(source.id, t));
        if (const std::optional<qint64> own = store.stampMs(source.id))
            m_isoStamps.insert(source.id, *own);
    }
}

void StreamExtras::startRecordings(const QString &title)
{
    QSettings settings;
    const RecordingSettings recording = readRecordingSettings(settings);
    const RecordingSplit split = readRecordingSplit(settings);
    const QSet<QString> chosen = isoOutputs();
    QList<ISOSource> sources;
    for (const ISOSource &source : isoSources()) {
        if (chosen.contains(source.id))
            sources.append(source);
    }
    if (!sources.isEmpty() && m_iso->state() != RecordingState::Recording) {
        const bool started = m_iso->start(title, sources, recording, split,
                                          [](const QString &id) {
                                              return FrameStore::instance().frame(id);
                                          });
        if (started) {
            startOnClock(m_isoTimer);
            renderISOFrames();
            m_isoAudio = std::make_shared<ISOProgramAudioOutput>(m_iso);
            ProgramAudioMix::instance()->setOutput(kIsoAudioKey, m_isoAudio,
                                                   ProgramAudioRouting::aligned);
            ProgramAudioMix::instance()->setConsumer(kIsoAudioKey, true);
        }
    }
    if (recordVertical() && m_verticalRecorder->state() != RecordingState::Recording) {
        if (m_verticalStale)
            updateVerticalState();
        RecordingEncoderConfig config = recording.encoderConfig(
                settings.value(QStringLiteral("stream/resolution"), QStringLiteral("720p"))
                        .toString());
        const bool full = config.height >= 1080;
        config.width = full ? 1080 : 720;
        config.height = full ? 1920 : 1280;
        if (config.codec == RecordingCodec::ProRes4444)
            config.codec = RecordingCodec::ProRes422;
        config.audioChannels = 0;
        const QString vertical = tr("Vertical");
        const QString verticalTitle = title.trimmed().isEmpty()
                                              ? vertical
                                              : QStringLiteral("%1 - %2").arg(title, vertical);
        m_verticalRecorder->start(verticalTitle, config);
    }
    Q_EMIT changed();
}

void StreamExtras::stopRecordings()
{
    if (m_iso->state() == RecordingState::Recording) {
        m_iso->stop();
        m_isoTimer.stop();
        if (m_isoAudio) {
            m_isoAudio->detach();
            ProgramAudioMix::instance()->setConsumer(kIsoAudioKey, false);
            ProgramAudioMix::instance()->setOutput(kIsoAudioKey, nullptr,
                                                   ProgramAudioRouting::aligned);
            m_isoAudio.reset();
        }
    }
    if (m_verticalRecorder->state() == RecordingState::Recording)
        m_verticalRecorder->stop();
    Q_EMIT changed();
}

// --- Vertical picture -------------------------------------------------------------------

QSize StreamExtras::verticalSize()
{
    return loadStreamSettings().height < 1080 ? QSize(720, 1280) : QSize(1080, 1920);
}

void StreamExtras::onHoldingScreenChanged()
{
    if (m_engine && m_engine->overlays().holdingScreen()
        && m_engine->overlays().holdingScreen()->endsAt)
        startOnClock(m_holdingTimer);
    else
        m_holdingTimer.stop();
    refreshVerticalState();
}

bool StreamExtras::verticalRunning() const
{
    return m_verticalRecorder->state() == RecordingState::Recording
           || (m_verticalController
               && m_verticalController->status() != StreamController::Status::Idle);
}

qint64 StreamExtras::verticalGeneration() const
{
    QMutexLocker locker(&m_mutex);
    return m_generation;
}

void StreamExtras::refreshVerticalState()
{
    // Nothing draws the picture: the overlay is not filled for nobody on every step.
    if (!verticalRunning()) {
        m_verticalStale = true;
        return;
    }
    updateVerticalState();
}

void StreamExtras::updateVerticalState()
{
    if (!m_engine)
        return;
    m_verticalStale = false;
    const QString id = StreamController::programScreenId(m_engine);
    const bool contentLowerThird = m_engine->showsContentLowerThird(id);
    const Theme theme
            = id.isEmpty() ? m_engine->themeModel().activeTheme() : m_engine->themeForScreen(id);
    QImage overlay = transparentOverlay();
    if (const auto &holding = m_engine->overlays().holdingScreen()) {
        {
            QPainter painter(&overlay);
            paintLogoBug(painter, overlay.rect());
        }
        const Slide slide = HoldingScreens::toSlide(*holding, QDateTime::currentDateTime());
        QMutexLocker locker(&m_mutex);
        m_slideVisible = true;
        m_slide = slide;
        m_theme = theme;
        m_overlay = overlay;
        m_props.clear();
        m_holding = true;
        ++m_generation;
        return;
    }
    {
        QPainter painter(&overlay);
        paintLogoBug(painter, overlay.rect());
        const CaptionTarget target = LiveCaptions::instance()->target();
        if ((target == CaptionTarget::stream || target == CaptionTarget::both)
            && streamCaptionStyle() == StreamCaptionStyle::burnedIn)
            paintOverlayMessage(painter, overlay.rect(),
                                LiveCaptions::instance()->textAt(QDateTime::currentDateTimeUtc()));
    }
    const bool slideHidden = StreamController::isLayerHiddenOnAudience(QStringLiteral("slide"));
    const bool propsHidden = StreamController::isLayerHiddenOnAudience(QStringLiteral("props"));
    const AnimatedObjects props = screenObjectsById(m_engine, id, !propsHidden, !slideHidden);
    const Slide slide = m_engine->live().displayedSlide();
    QMutexLocker locker(&m_mutex);
    m_slideVisible = !(m_engine->live().blank() || contentLowerThird);
    m_slide = slide;
    m_theme = theme;
    m_overlay = overlay;
    m_props = props;
    m_holding = false;
    ++m_generation;
}

QImage StreamExtras::renderVertical(const QSize &size)
{
    // The pump threads start after the state was brought up to date; a picture asked for on
    // the GUI thread while nothing runs reads the engine first.
    if (m_verticalStale && QThread::currentThread() == thread())
        updateVerticalState();
    Slide slide;
    Theme theme;
    QImage overlay;
    AnimatedObjects props;
    bool slideVisible = false;
    bool holding = false;
    qint64 generation = 0;
    {
        QMutexLocker locker(&m_mutex);
        slide = m_slide;
        theme = m_theme;
        overlay = m_overlay;
        props = m_props;
        slideVisible = m_slideVisible;
        holding = m_holding;
        generation = m_generation;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!props.isEmpty() && !overlay.isNull()) {
        QPainter painter(&overlay);
        paintAnimatedObjects(painter, QRectF(overlay.rect()), props, now);
    }
    VerticalFrame frame;
    if (!holding) {
        if (StreamController *controller = m_controller.data())
            frame.camera = controller->cameraPicture();
    }
    frame.cropPosition = QSettings().value(kCropKey, 0.5).toDouble();
    frame.slide = slideVisible ? &slide : nullptr;
    frame.theme = &theme;
    frame.overlay = overlay;
    if (slideVisible && (slide.kind == SlideKind::text || slide.kind == SlideKind::scripture)) {
        QMutexLocker locker(&m_mutex);
        if (m_textCacheGeneration != generation) {
            m_textCache.clear();
            m_textCacheGeneration = generation;
        }
        const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        auto found = m_textCache.find(key);
        if (found == m_textCache.end())
            found = m_textCache.insert(key, renderVerticalText(slide, theme, size));
        frame.text = found.value();
    }
    return composeVerticalFrame(frame, size);
}

// --- Vertical stream --------------------------------------------------------------------

bool StreamExtras::goLiveVertical(const QList<StreamTarget> &targets,
                                  const StreamLiveOptions &options)
{
    if (targets.isEmpty() || !m_controller)
        return false;
    if (!m_verticalController) {
        m_verticalController = new StreamController(m_engine, this);
        connect(m_verticalController, &StreamController::statusChanged, this,
                &StreamExtras::changed);
    }
    if (m_verticalController->status() == StreamController::Status::Live)
        return true;
    if (m_verticalStale)
        updateVerticalState();
    const QSize size = verticalSize();
    m_verticalController->setFrameSource([this, size] { return renderVertical(size); });
    m_verticalController->setOutputSize(size);
    m_verticalController->setAudioKey("stream-vertical");
    return m_verticalController->goLive(targets, options);
}

void StreamExtras::stopVertical(bool flushDelay)
{
    if (m_verticalController && m_verticalController->status() != StreamController::Status::Idle)
        m_verticalController->stop(flushDelay);
}

// --- Clean feeds ------------------------------------------------------------------------

QString StreamExtras::addCleanFeed(OutputKind kind)
{
    if (!m_engine)
        return {};
    ScreenModel &model = m_engine->lookModel().screenModel();
    const qsizetype count = std::count_if(model.screens.begin(), model.screens.end(),
                                          [&](const Screen &s) { return model.isCleanFeedScreen(s); });
    // The screen's name is the name its NDI sender announces to peers: not translated.
    const QString name = count == 0 ? QStringLiteral("QIV Clean Feed")
                                    : QStringLiteral("QIV Clean Feed %1").arg(count + 1);
    const QString id = model.addCleanFeedScreen(kind, name);
    m_engine->lookModel().saveScreens();
    Q_EMIT m_engine->lookModel().screensChanged();
    Q_EMIT changed();
    return id;
}

QStringList StreamExtras::cleanFeedNames() const
{
    QStringList names;
    if (!m_engine)
        return names;
    const ScreenModel &model = m_engine->lookModel().screenModel();
    for (const Screen &screen : model.screens) {
        if (model.isCleanFeedScreen(screen))
            names.append(screen.name);
    }
    return names;
}

} // namespace qiv
