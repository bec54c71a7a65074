#include "outputs/watchmonitor.h"

#include "audio/mediadecoder.h"
#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "model/keptsettings.h"
#include "outputs/overlaybus.h"
#include "outputs/screenoutputpublisher.h"
#include "outputs/stagedisplaywindow.h"
#include "recording/framestore.h"
#include "speech/livecaptions.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>

namespace qiv {

QList<ScreenOutputGroup> outputGroupsByScreen(const ScreenModel &model)
{
    QList<ScreenOutputGroup> groups;
    for (const Screen &listed : model.screens) {
        if (listed.role == ScreenRole::multiview)
            continue;
        const Screen *screen = model.findScreen(listed.id);
        ScreenOutputGroup group{*screen, {}};
        for (const OutputAssignment &assignment : screen->outputAssignments)
            if (const Output *output = model.findOutput(assignment.outputID))
                group.outputs.append(*output);
        if (!group.outputs.isEmpty())
            groups.append(group);
    }
    return groups;
}

WatchNotifier *WatchNotifier::instance()
{
    static WatchNotifier notifier;
    return &notifier;
}

QString watchedOutputId()
{
    return keptSettings().value(QStringLiteral("program/watchOutputID")).toString();
}

void setWatchedOutputId(const QString &id)
{
    QSettings().setValue(QStringLiteral("program/watchOutputID"), id);
    Q_EMIT WatchNotifier::instance()->changed();
}

WatchMonitor::WatchMonitor(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent), m_engine(engine)
{
    m_refreshTimer.setInterval(refreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &WatchMonitor::refresh);
    // Selects nothing and makes no sinks: it only renders.
    m_renderer = new ScreenOutputPublisher(
            engine, [](const ScreenModel &) { return QList<Output>(); }, {}, this);
    const auto changed = [this] { m_dirty = true; };
    if (engine) {
        connect(&engine->live(), &LiveModel::liveChanged, this, changed);
        connect(&engine->runningOrder(), &RunningOrderModel::presentationChanged, this, changed);
        for (auto signal :
             {&RevozoruvEngine::themeChanged, &RevozoruvEngine::timersChanged})
            connect(engine, signal, this, changed);
        connect(&engine->overlays(), &OverlayModel::quickScreenChanged, this, changed);
        for (auto signal :
             {&LowerThirdModel::lowerThirdStateChanged, &LowerThirdModel::lowerThirdsChanged})
            connect(&engine->lowerThirdModel(), signal, this, changed);
        connect(&engine->themeModel(), &ThemeModel::themesChanged, this, changed);
        for (auto signal : {&LookModel::looksChanged, &LookModel::activeLookChanged,
                            &LookModel::stageLayoutsChanged, &LookModel::screensChanged})
            connect(&engine->lookModel(), signal, this, changed);
        connect(&engine->mediaModel(), &MediaLibraryModel::backgroundMediaChanged, this, changed);
    }
    connect(OverlayBus::instance(), &OverlayBus::changed, this, changed);
    connect(LiveCaptions::instance(), &LiveCaptions::changed, this, changed);
    connect(OutputBus::instance(), &OutputBus::changed, this, changed);
    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this, changed);
    connect(MediaDecoder::background(), &MediaDecoder::frameReady, this, changed);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumHeight(90);
}

WatchMonitor::~WatchMonitor()
{
    delete m_stageRenderer;
}

bool WatchMonitor::isStageDisplay(const QString &outputId) const
{
    if (!m_engine)
        return false;
    const ScreenModel &model = m_engine->lookModel().screenModel();
    const Output *output = model.findOutput(outputId);
    const Screen *screen = nullptr;
    for (const Screen &candidate : model.screens) {
        for (const OutputAssignment &assignment : candidate.outputAssignments)
            if (assignment.outputID == outputId) {
                screen = &candidate;
                break;
            }
        if (screen)
            break;
    }
    return screen && output && screen->role == ScreenRole::stage
           && (output->kind == OutputKind::hdmi || output->kind == OutputKind::placeholder);
}

QImage WatchMonitor::renderFrame(const QString &outputId)
{
    if (!m_engine) {
        QImage black(ScreenOutputPublisher::canvasWidth, ScreenOutputPublisher::canvasHeight,
                     QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        return black;
    }
    if (isStageDisplay(outputId)) {
        if (!m_stageRenderer) {
            m_stageRenderer = new StageDisplayWindow(m_engine);
            m_stageRenderer->setRenderingOffscreen(true);
        }
        m_stageRenderer->setOutputId(outputId);
        return m_stageRenderer->renderOffscreen(
                QSize(ScreenOutputPublisher::canvasWidth, ScreenOutputPublisher::canvasHeight));
    }
    return m_renderer->renderOutput(outputId, m_engine->clock());
}

QImage WatchMonitor::sharedFrame() const
{
    if (!m_engine)
        return {};
    if (isStageDisplay(m_outputId)) {
        const StageDisplayWindow *shown = StageDisplayWindow::shownWindow(m_outputId);
        return shown ? shown->shownFrame() : QImage();
    }
    // A publisher stamps every output it sends at each of its ticks.
    const FrameStore &store = FrameStore::instance();
    const std::optional<qint64> stamp = store.stampMs(m_outputId);
    if (!stamp || store.elapsedMs() - *stamp > 4 * ScreenOutputPublisher::tickMs)
        return {};
    return store.frame(m_outputId);
}

void WatchMonitor::showFrame(const QImage &frame)
{
    m_frame = frame;
    m_scaled = QImage();
    update();
}

void WatchMonitor::refresh()
{
    if (m_outputId.isEmpty())
        return;
    if (!m_engine) {
        if (m_frame.isNull())
            showFrame(renderFrame(m_outputId));
        return;
    }
    if (const QImage shared = sharedFrame(); !shared.isNull()) {
        if (shared.cacheKey() != m_frame.cacheKey())
            showFrame(shared);
        m_dirty = true; // rendered afresh when the other view goes away
        return;
    }
    const qint64 nowMs = m_engine->clock();
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    const bool newSecond = second != m_lastSecond;
    m_lastSecond = second;
    bool due = m_dirty || m_frame.isNull();
    std::optional<QImage> frame;
    if (isStageDisplay(m_outputId)) {
        due = due || newSecond
              || (m_stageRenderer
                  && (m_stageRenderer->isFollowTimerActive()
                      || m_stageRenderer->isLookAnimationTimerActive()));
        if (due)
            frame = renderFrame(m_outputId);
    } else {
        due = due || m_renderer->needsFreshFrame(m_outputId, nowMs)
              || m_renderer->isAnimating(m_outputId, nowMs);
        if (due)
            frame = m_renderer->composeOutput(m_outputId, nowMs, true);
    }
    if (!frame)
        return;
    m_dirty = false;
    showFrame(*frame);
}

void WatchMonitor::setOutputId(const QString &id)
{
    m_outputId = id;
    m_frame = QImage();
    m_scaled = QImage();
    m_dirty = true;
    if (id.isEmpty()) {
        m_refreshTimer.stop();
        update();
        return;
    }
    refresh();
    if (m_frame.isNull())
        showFrame(renderFrame(id));
    if (isVisible())
        m_refreshTimer.start();
}

void WatchMonitor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_outputId.isEmpty()) {
        refresh();
        m_refreshTimer.start();
    }
}

void WatchMonitor::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_refreshTimer.stop();
}

void WatchMonitor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF area = QSizeF(16, 9).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF picture(QPointF((width() - area.width()) / 2, (height() - area.height()) / 2),
                         area);
    painter.fillRect(picture, Qt::black);
    if (!m_frame.isNull()) {
        // Scaled once per frame, as a painter scales it, and blitted on every later paint.
        const QRect area = picture.toAlignedRect();
        const qreal ratio = devicePixelRatioF();
        const QSize device(qRound(area.width() * ratio), qRound(area.height() * ratio));
        const QRectF inArea(picture.topLeft() - QPointF(area.topLeft()), picture.size());
        if (m_scaled.size() != device && !device.isEmpty()) {
            m_scaled = QImage(device, QImage::Format_ARGB32_Premultiplied);
            m_scaled.fill(Qt::transparent);
            QPainter scale(&m_scaled);
            scale.setRenderHint(QPainter::SmoothPixmapTransform);
            scale.scale(ratio, ratio);
            scale.drawImage(inArea, m_frame);
        }
        m_scaled.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(area.topLeft()), m_scaled);
    }
    QPen pen(QColor(255, 255, 255, 153), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(picture.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

} // namespace qiv
