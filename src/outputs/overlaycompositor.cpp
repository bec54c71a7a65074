#include "outputs/overlaycompositor.h"

#include "engine/revozoruvengine.h"

#include "outputs/overlaypainters.h"
#include "render/overlaypainters.h"

#include <QDateTime>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace qiv {

namespace {

// Marks region (in widget's coordinates) for a repaint on widget and on every shown child
// widget under it. Qt paints an update of a parent only where no opaque child covers it, and
// does not ask that child: the child must be asked itself.
void updateWithChildren(QWidget *widget, const QRegion &region)
{
    const QRegion inside = region & widget->rect();
    if (inside.isEmpty())
        return;
    widget->update(inside);
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !child->isHidden())
            updateWithChildren(child, inside.translated(-child->pos()));
    }
}

} // namespace

OverlayCompositor::OverlayCompositor(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Nothing to draw yet.
    followChildren();
    m_animationTimer.setInterval(16);
    m_eventTimer.setSingleShot(true);
    m_countdownTimer.setInterval(1000);
    m_animationTimer.callOnTimeout([this] {
        update();
        if (!m_previewGroup && !m_objects.isAnimatingAt(nowMs()))
            scheduleNextEvent();
    });
    m_eventTimer.callOnTimeout([this] {
        update();
        scheduleNextEvent();
    });
    m_countdownTimer.callOnTimeout([this] { update(); });
}

void OverlayCompositor::setClock(Clock &clock)
{
    m_clock = &clock;
    const bool counting = m_countdownTimer.isActive();
    for (ClockTimer *timer : {&m_animationTimer, &m_eventTimer, &m_countdownTimer})
        timer->setClock(clock);
    if (counting)
        m_countdownTimer.start();
    scheduleNextEvent();
}

void OverlayCompositor::attachTo(QWidget *target)
{
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (target)
        target->installEventFilter(this);
    fitToTarget();
}

void OverlayCompositor::fitToTarget()
{
    if (!m_target)
        return;
    const QSize scaled = QSize(16, 9).scaled(m_target->size(), Qt::KeepAspectRatio);
    setGeometry((m_target->width() - scaled.width()) / 2,
                (m_target->height() - scaled.height()) / 2, scaled.width(), scaled.height());
    raise();
}

bool OverlayCompositor::event(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (event->type() == QEvent::ChildAdded && child->isWidgetType())
            child->installEventFilter(this);
        followChildren();
    }
    return QWidget::event(event);
}

bool OverlayCompositor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitToTarget();
    if (watched != m_target && watched->parent() == this) {
        switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
            followChildren();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayCompositor::setObjects(const AnimatedObjects &objects)
{
    // Nothing shown before or after: no repaint (the picture beneath would repaint with it).
    const bool nothing = !m_previewGroup && m_objects.isEmpty() && objects.isEmpty();
    m_previewGroup.reset();
    m_objects = objects;
    scheduleNextEvent();
    if (!nothing)
        followContent();
}

void OverlayCompositor::previewLowerThird(const std::optional<ObjectGroup> &group, double hold)
{
    m_objects = AnimatedObjects();
    if (group && !group->objects.isEmpty()) {
        m_previewGroup = group;
        m_previewHold = hold;
        m_previewEpoch = nowMs() - qint64(group->inSeconds * 1000);
        m_eventTimer.stop();
        m_animationTimer.start();
    } else {
        m_previewGroup.reset();
        scheduleNextEvent();
    }
    followContent();
}

AnimatedObjects OverlayCompositor::objectsAt(qint64 t) const
{
    if (!m_previewGroup)
        return m_objects;
    const ObjectGroup &group = *m_previewGroup;
    qint64 cycle = qint64((group.inSeconds + m_previewHold + group.outSeconds + 0.6) * 1000);
    cycle = std::max<qint64>(cycle, 100);
    // Positive remainder also for times before the epoch.
    const qint64 phase = ((t - m_previewEpoch) % cycle + cycle) % cycle;
    AnimatedObjectState state;
    state.id = QStringLiteral("preview");
    state.group = group;
    state.startMs = t - phase;
    state.endMs = state.startMs + qint64((group.inSeconds + m_previewHold) * 1000);
    return AnimatedObjects{state};
}

void OverlayCompositor::scheduleNextEvent()
{
    m_eventTimer.stop();
    const qint64 now = nowMs();
    if (m_previewGroup || m_objects.isAnimatingAt(now)) {
        if (!m_animationTimer.isActive())
            m_animationTimer.start();
        return;
    }
    m_animationTimer.stop();
    if (const std::optional<qint64> next = m_objects.nextEventAfter(now))
        m_eventTimer.start(int(std::clamp<qint64>(*next - now, 0, 86'400'000)));
}

void OverlayCompositor::setQuickScreenText(const QString &text)
{
    if (text == m_quickScreenText)
        return;
    m_quickScreenText = text;
    followContent();
}

void OverlayCompositor::setMessage(const QString &text)
{
    if (text == m_message)
        return;
    m_message = text;
    followContent();
}

void OverlayCompositor::setLogo(const LogoOverlaySettings &logo)
{
    m_logo = logo;
    followContent();
}

void OverlayCompositor::setTranslation(const TranslationOverlaySettings &translation)
{
    m_translation = translation;
    followContent();
}

void OverlayCompositor::setCountdown(const std::optional<Countdown> &countdown)
{
    if (!m_countdown && !(countdown && countdown->running))
        return;
    if (countdown && countdown->running) {
        m_countdown = countdown;
        if (!m_countdownTimer.isActive())
            m_countdownTimer.start();
    } else {
        m_countdown.reset();
        m_countdownTimer.stop();
    }
    followContent();
}

void OverlayCompositor::reloadSettings()
{
    m_logo = LogoOverlaySettings::load();
    m_translation = TranslationOverlaySettings::load();
    followContent();
}

bool OverlayCompositor::drawsNothing() const
{
    return !m_previewGroup && m_objects.isEmpty() && m_quickScreenText.isEmpty()
           && !(m_logo.enabled && !m_logo.imagePath.isEmpty()) && m_translation.text.isEmpty()
           && m_message.isEmpty() && !m_countdown;
}

void OverlayCompositor::followContent()
{
    followChildren();
    update();
}

void OverlayCompositor::followChildren()
{
    if (!drawsNothing()) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    QRegion shown;
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !widget->isHidden())
            shown += widget->geometry();
    }
    // A mask outside the widget leaves none of it to paint. Clearing a mask repaints what the
    // layer covers; what a new mask uncovers is repainted beneath it.
    const QRegion wanted = shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown;
    if (mask() != wanted) {
        const QRegion covered = mask().isEmpty() ? QRegion(rect()) : mask();
        setMask(wanted);
        repaintBeneath(covered - wanted);
    }
}

void OverlayCompositor::repaintBeneath(const QRegion &uncovered)
{
    // Masking a layer out only asks its parent for a repaint, which the opaque picture beneath
    // (the slide canvas) takes from nobody: the layer's last pixels would stay on screen. The
    // widgets stacked below it are asked themselves.
    QWidget *parent = parentWidget();
    if (!parent || !isVisible() || uncovered.isEmpty())
        return;
    const QRegion inParent = (uncovered & rect()).translated(pos());
    parent->update(inParent);
    for (QObject *object : parent->children()) {
        if (object == this)
            break; // the rest is stacked above
        auto *sibling = qobject_cast<QWidget *>(object);
        if (sibling && !sibling->isWindow() && !sibling->isHidden())
            updateWithChildren(sibling, inParent.translated(-sibling->pos()));
    }
}

bool OverlayCompositor::isAnimationTimerActive() const
{
    return m_animationTimer.isActive();
}

bool OverlayCompositor::isEventTimerActive() const
{
    return m_eventTimer.isActive();
}

int OverlayCompositor::eventTimerInterval() const
{
    return m_eventTimer.interval();
}

bool OverlayCompositor::isCountdownTimerActive() const
{
    return m_countdownTimer.isActive();
}

void OverlayCompositor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    const QRect frame = rect();
    const qint64 now = nowMs();
    paintAnimatedObjects(painter, frame, objectsAt(now), now);
    if (!m_quickScreenText.isEmpty())
        paintQuickScreen(painter, frame, m_quickScreenText);
    if (m_logo.enabled && !m_logo.imagePath.isEmpty())
        paintLogoImage(painter, m_logo, frame);
    if (!m_translation.text.isEmpty())
        paintTranslationBand(painter, frame, m_translation);
    paintOverlayMessage(painter, frame, m_message);
    if (m_countdown)
        paintCountdownTimer(painter, frame, m_countdown->running, m_countdown->deadline,
                            m_countdown->label, m_clock->wallNow(),
                            TimerOverlayStyle::load());
}

std::optional<Countdown> audienceCountdown(const RevozoruvEngine *engine)
{
    if (!engine)
        return std::nullopt;
    const Countdown &countdown = engine->overlays().countdown();
    if (!countdown.running || countdown.mode == MessageRoute::stage)
        return std::nullopt;
    return countdown;
}

} // namespace qiv
