#pragma once

#include "stream/core/streampreflight.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamoutput.h"

#include <QImage>

#include <atomic>
#include <functional>
#include <memory>

namespace qiv::streampreflight {

using OutputFactory = std::function<std::unique_ptr<StreamOutput>()>;
using FrameSource = std::function<QImage()>;
using Sleep = std::function<void(double seconds)>;

// Five seconds of a real stream in Twitch's bandwidth-test mode (the key gets
// "bandwidthtest=true", so nothing is shown to viewers), measured from the output's sent bytes.
// Runs on the pre-stream test's worker thread.
Measurement twitchBandwidthTest(const StreamDestinationEntry &destination,
                                const StreamSettings &settings, const OutputFactory &outputFactory,
                                const FrameSource &frameSource, const Clock &clock,
                                const Sleep &sleep, const std::atomic<bool> *cancel);

} // namespace qiv::streampreflight
