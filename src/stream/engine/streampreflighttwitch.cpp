#include "stream/engine/streampreflighttwitch.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace qiv::streampreflight {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::streampreflight", text);
}

QString failureOf(const QList<StreamDestinationStatus> &status)
{
    if (status.isEmpty() || status.first().message.isEmpty())
        return tr("the test stream stopped");
    return status.first().message;
}

} // namespace

Measurement twitchBandwidthTest(const StreamDestinationEntry &destination,
                                const StreamSettings &settings, const OutputFactory &outputFactory,
                                const FrameSource &frameSource, const Clock &clock,
                                const Sleep &sleep, const std::atomic<bool> *cancel)
{
    Measurement measurement;
    StreamDestinationEntry test = destination;
    test.key = withBandwidthTestQuery(destination.key.trimmed());

    std::unique_ptr<StreamOutput> output = outputFactory ? outputFactory() : nullptr;
    if (!output) {
        measurement.error = tr("the test stream stopped");
        return measurement;
    }

    const StreamTarget target = test.toTarget();
    StreamStartOptions options;
    options.targets = {target};
    options.url = target.url;
    options.names = {destination.displayName()};
    options.height = settings.height;
    options.width = settings.height * 16 / 9;
    options.fps = settings.fps;
    options.bitrateKbps = settings.bitrateKbps;
    options.keyframeSeconds = 2;
    options.audioSampleRate = 48000;
    options.audioChannels = 0;
    options.audioKbps = 128;
    options.encoding = StreamEncodeSettings();
    options.delaySeconds = 0;

    const double t = clock.monotonicSeconds();
    if (!output->start(options)) {
        measurement.error = failureOf(output->destinationStatus());
        return measurement;
    }
    measurement.connectMs = int(std::round((clock.monotonicSeconds() - t) * 1000.0));

    const int fps = std::max(1, settings.fps);
    const double interval = 1.0 / fps;
    const double t0 = clock.monotonicSeconds();
    QList<UploadSample> samples;
    bool failed = false;
    for (qint64 i = 0; clock.monotonicSeconds() - t0 < 5.0 && !(cancel && cancel->load()); ++i) {
        output->pushVideo(frameSource ? frameSource() : QImage(),
                          qint64(std::llround(double(i) * interval * 1000.0)));
        const QList<StreamDestinationStatus> status = output->destinationStatus();
        if (status.isEmpty() || status.first().state == StreamDestinationState::failed) {
            measurement.error = failureOf(status);
            failed = true;
            break;
        }
        samples.append({clock.monotonicSeconds(), status.first().bytesSent});
        if (sleep)
            sleep(interval);
    }
    output->stop();
    if (!failed) {
        measurement.uploadKbps = rateFromSamples(samples, t0);
        if (!measurement.uploadKbps)
            measurement.error = tr("nothing measured");
    }
    return measurement;
}

} // namespace qiv::streampreflight
