#include "outputs/flushsettler.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qiv {

namespace {

QList<FlushSettler *> &settlers()
{
    static QList<FlushSettler *> all;
    return all;
}

Clock *&settleClock()
{
    static Clock *clock = &Clock::system();
    return clock;
}

// The shared timer, owned by the application so that it goes before Qt does.
class SettleTimer : public QObject
{
public:
    explicit SettleTimer(QObject *parent)
        : QObject(parent)
        , timer(*settleClock())
    {
        setObjectName(QStringLiteral("qiv-flush-settle"));
        timer.setSingleShot(true);
    }
    ClockTimer timer;
};

QPointer<SettleTimer> &sharedTimer()
{
    static QPointer<SettleTimer> shared;
    return shared;
}

} // namespace

ClockTimer &FlushSettler::timer()
{
    QPointer<SettleTimer> &shared = sharedTimer();
    if (!shared) {
        shared = new SettleTimer(QCoreApplication::instance());
        shared->timer.callOnTimeout(&FlushSettler::onTimeout);
    }
    return shared->timer;
}

void FlushSettler::setClock(Clock &clock)
{
    settleClock() = &clock;
    if (SettleTimer *shared = sharedTimer()) {
        const bool waiting = shared->timer.isActive();
        const int left = shared->timer.remainingTime();
        shared->timer.setClock(clock);
        if (waiting)
            shared->timer.start(std::max(left, 0));
    }
}

FlushSettler::FlushSettler(QWidget *painted)
    : QObject(painted)
    , m_painted(painted)
    , m_applies(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    if (!m_applies)
        return;
    settlers().append(this);
    painted->installEventFilter(this);
}

FlushSettler::~FlushSettler()
{
    settlers().removeAll(this);
}

bool FlushSettler::eventFilter(QObject *watched, QEvent *event)
{
    // Each paint starts the wait again: while frames follow each other closely (a video, a
    // fade) nothing is settled between them. The timer is not started anew for every frame;
    // when it runs out, it waits for what is left since the last paint of a window not yet
    // quiet.
    if (watched == m_painted && event->type() == QEvent::Paint) {
        m_sincePaint.start(*settleClock());
        m_pending = true;
        if (!timer().isActive())
            timer().start(settleDelayMs);
    }
    return QObject::eventFilter(watched, event);
}

void FlushSettler::onTimeout()
{
    qint64 wait = -1;
    // A copy: whoever hears `settled` may make or delete a window.
    const QList<FlushSettler *> all = settlers();
    for (FlushSettler *settler : all) {
        if (!settlers().contains(settler) || !settler->m_pending)
            continue;
        const qint64 quiet = settler->m_sincePaint.elapsed();
        if (quiet >= settleTogetherMs) {
            settler->m_pending = false;
            if (settler->settle())
                Q_EMIT settler->settled();
            continue;
        }
        const qint64 left = settleDelayMs - quiet;
        wait = wait < 0 ? left : std::min(wait, left);
    }
    if (wait > 0)
        timer().start(int(wait));
}

bool FlushSettler::settle()
{
    QWidget *window = m_painted->window();
    if (!m_applies || !window->isVisible() || window->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    QWindow *handle = window->windowHandle();
    QBackingStore *store = window->backingStore();
    if (!handle || !store || handle->format().hasAlpha() || store->size().isEmpty())
        return false;
    // A paint begun over the whole window: the backing store waits for the server to have read
    // every flush before it, and no pixel changes (nothing is painted; an opaque store is not
    // cleared). The paint that follows finds nothing to wait for.
    store->beginPaint(QRect(QPoint(), store->size()));
    store->endPaint();
    return true;
}

} // namespace qiv
