#pragma once

// The stream video section's two slow questions, answered off the GUI thread: which encoder a
// codec choice gets, and how fast this PC composes and encodes a size.

#include "stream/core/streamsettings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace qiv {

using EncoderProbeResult
        = std::function<void(QObject *requester, int request, const StreamVideoSettings &video,
                             const QByteArray &encoderName)>;
using CapacityCheckResult
        = std::function<void(QObject *requester, int height, int fps,
                             const StreamVideoSettings &video, std::optional<double> rate)>;

// Each runs on the global thread pool (the application waits for it before it exits) and
// hands its result to the handler on the GUI thread, unless the requester is gone by then.
void encoderProbeJob(QPointer<QObject> requester, int request, const StreamVideoSettings &video,
                     EncoderProbeResult handler);
void capacityCheckJob(QPointer<QObject> requester, int height, int fps,
                      const StreamVideoSettings &video, CapacityCheckResult handler);

} // namespace qiv
