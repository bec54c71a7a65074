/*
 * Starts a thread whose event loop drives a repeating timer, and takes both down in a fixed order;
 * a small callback beside it turns closed parts into side files. The timer id lives in a cell
 * shared by the start, finish and stop handlers, so whichever cancels first takes the id and
 * leaves 0 behind.
 */
#include "recording/pumpthread.h"

#include "recording/recordingnaming.h"

#include <QThread>

#include <utility>

namespace qiv {

PumpThread startPumpThread(const QString &name, int intervalMs, std::function<void()> tick,
                           Clock &clock)
{
    PumpThread pump;
    pump.clock = &clock;
    pump.timer = std::make_shared<Clock::TimerId>(0);
    pump.thread = new QThread;
    pump.thread->setObjectName(name);
    pump.context = new QObject;
    pump.context->moveToThread(pump.thread);
    QObject::connect(pump.thread, &QThread::started, pump.context,
                     [&clock, timer = pump.timer, intervalMs, tick = std::move(tick)] {
                         *timer = clock.startTimer(intervalMs, true, tick);
                     });
    // Direct because the thread's event loop has already ended when finished is emitted, so a
    // queued call would not be delivered.
    QObject::connect(
            pump.thread, &QThread::finished, pump.context,
            [&clock, timer = pump.timer] { clock.cancelTimer(std::exchange(*timer, 0)); },
            Qt::DirectConnection);
    pump.thread->start(QThread::InheritPriority);
    return pump;
}

void stopPumpThread(PumpThread &pump)
{
    if (!pump.thread)
        return;
    // Handled by the event loop after started, so the timer exists by then; being blocking, a call
    // from the pump's own thread would deadlock.
    QMetaObject::invokeMethod(
            pump.context,
            [clock = pump.clock, timer = pump.timer] {
                clock->cancelTimer(std::exchange(*timer, 0));
            },
            Qt::BlockingQueuedConnection);
    pump.thread->quit();
    pump.thread->wait();
    delete pump.context;
    delete pump.thread;
    pump = PumpThread();
}

SegmentedRecordingOutput::OnClosed recordingSideFileWriter(const QDateTime &startedAt)
{
    return [startedAt](const SegmentedRecordingOutput::Closed &part) {
        if (part.ok)
            writeRecordingSideFile(part.path, startedAt.addMSecs(part.startMs),
                                   double(part.durationMs) / 1000.0);
    };
}

} // namespace qiv
