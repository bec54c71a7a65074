#include "outputs/watchmonitor.h"

#include "engine/revozoruvengine.h"
#include "outputs/screenoutputpublisher.h"
#include "outputs/stagedisplaywindow.h"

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
    return QSettings().value(QStringLiteral("program/watchOutputID")).toString();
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
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumHeight(90);
}

WatchMonitor::~WatchMonitor()
{
    delete m_stageRenderer;
}

QImage WatchMonitor::renderFrame(const QString &outputId)
{
    if (!m_engine) {
        QImage black(ScreenOutputPublisher::canvasWidth, ScreenOutputPublisher::canvasHeight,
                     QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        return black;
    }
    const ScreenModel &model = m_engine->screenModel();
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
    if (screen && output && screen->role == ScreenRole::stage
        && (output->kind == OutputKind::hdmi || output->kind == OutputKind::placeholder)) {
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

void WatchMonitor::refresh()
{
    if (m_outputId.isEmpty())
        return;
    m_frame = renderFrame(m_outputId);
    update();
}

void WatchMonitor::setOutputId(const QString &id)
{
    m_outputId = id;
    m_frame = QImage();
    if (id.isEmpty()) {
        m_refreshTimer.stop();
        update();
        return;
    }
    refresh();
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
    if (!m_frame.isNull())
        painter.drawImage(picture, m_frame);
    QPen pen(QColor(255, 255, 255, 153), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(picture.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

} // namespace qiv
