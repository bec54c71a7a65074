#pragma once

#include "model/clock.h"
#include "recording/segmentedrecordingoutput.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QThread;
class QObject;

namespace qiv {

// A recording's pump: a thread and a repeating timer on a clock, started in that thread (on the
// system clock the tick runs there; a test's clock runs it where the clock is moved).
// stopPumpThread cancels the timer in its thread, ends the thread, waits for it and deletes it.
struct PumpThread
{
    QThread *thread = nullptr;
    QObject *context = nullptr; // lives in the thread
    Clock *clock = nullptr;
    std::shared_ptr<Clock::TimerId> timer;
};

PumpThread startPumpThread(const QString &name, int intervalMs, std::function<void()> tick,
                           Clock &clock = Clock::system());
void stopPumpThread(PumpThread &pump);

// Writes the side file of every part that closed well, timed from the recording's start.
SegmentedRecordingOutput::OnClosed recordingSideFileWriter(const QDateTime &startedAt);

} // namespace qiv
