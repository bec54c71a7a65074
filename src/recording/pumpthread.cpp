#include "recording/pumpthread.h"

#include "recording/recordingnaming.h"

#include <QThread>
#include <QTimer>

namespace qiv {

PumpThread startPumpThread(const QString &name, int intervalMs, std::function<void()> tick)
{
    PumpThread pump;
    pump.thread = new QThread;
    pump.thread->setObjectName(name);
    pump.timer = new QTimer;
    pump.timer->setTimerType(Qt::PreciseTimer);
    pump.timer->setInterval(intervalMs);
    pump.timer->moveToThread(pump.thread);
    QObject::connect(pump.thread, &QThread::started, pump.timer, qOverload<>(&QTimer::start));
    QObject::connect(pump.thread, &QThread::finished, pump.timer, &QTimer::stop,
                     Qt::DirectConnection);
    QObject::connect(pump.timer, &QTimer::timeout, pump.timer, std::move(tick),
                     Qt::DirectConnection);
    pump.thread->start(QThread::InheritPriority);
    return pump;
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
