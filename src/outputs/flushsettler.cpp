#include "outputs/flushsettler.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qiv {

FlushSettler::FlushSettler(QWidget *painted)
    : QObject(painted)
    , m_painted(painted)
    , m_timer(new QTimer(this))
    , m_applies(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &FlushSettler::onTimeout);
    if (m_applies)
        painted->installEventFilter(this);
}

bool FlushSettler::eventFilter(QObject *watched, QEvent *event)
{
    // Each paint starts the wait again: while frames follow each other closely (a video, a
    // fade) nothing is settled between them. The timer is not started anew for every frame;
    // when it runs out, it waits for what is left since the last paint.
    if (watched == m_painted && event->type() == QEvent::Paint) {
        m_sincePaint.start();
        if (!m_timer->isActive())
            m_timer->start(settleDelayMs);
    }
    return QObject::eventFilter(watched, event);
}

void FlushSettler::onTimeout()
{
    const qint64 since = m_sincePaint.isValid() ? m_sincePaint.elapsed() : settleDelayMs;
    if (since < settleDelayMs) {
        m_timer->start(int(settleDelayMs - since));
        return;
    }
    settle();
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
