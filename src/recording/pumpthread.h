#pragma once

#include "recording/segmentedrecordingoutput.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QThread;
class QTimer;

namespace qiv {

// A recording's pump: a thread and a precise timer living in it, started with the thread, its
// tick run on that thread. The timer stops in its own thread as the thread's loop ends; the
// owner quits and waits for the thread, then deletes both.
struct PumpThread
{
    QThread *thread = nullptr;
    QTimer *timer = nullptr;
};

PumpThread startPumpThread(const QString &name, int intervalMs, std::function<void()> tick);

// Writes the side file of every part that closed well, timed from the recording's start.
SegmentedRecordingOutput::OnClosed recordingSideFileWriter(const QDateTime &startedAt);

} // namespace qiv
