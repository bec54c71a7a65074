/*
 * Turns the stored recording choices into the numbers an encoder is opened with, and moves those
 * choices between settings and memory. Reading falls back to defaults for missing or unknown text,
 * so what comes out is a valid choice; the encoder config is then derived from it and the stream's
 * resolution.
 */
#include "recording/recordingoutput.h"

#include <QSettings>

namespace qiv {

QString RecordingEncoderConfig::containerSuffix() const
{
    return codec == RecordingCodec::ProRes422 || codec == RecordingCodec::ProRes4444
               ? QStringLiteral("mov")
               : QStringLiteral("mp4");
}

RecordingEncoderConfig RecordingSettings::encoderConfig(const QString &streamResolution) const
{
    RecordingEncoderConfig config;
    // With resolution 0 a stream text other than "1080p", an empty one included, gives 720p.
    const bool full = resolution == 2
                      || (resolution == 0 && streamResolution == QLatin1String("1080p"));
    config.width = full ? 1920 : 1280;
    config.height = full ? 1080 : 720;
    config.fps = fps;
    config.codec = codec;
    if (codec != RecordingCodec::ProRes422 && codec != RecordingCodec::ProRes4444) {
        // Kilobits per second in whole numbers, multiplied before dividing. 1080p at 60 fps in
        // HEVC: 12000, then 18000, then 10800, so 10,800,000 bits per second.
        int base = config.height >= 1080 ? 12000 : 8000;
        if (config.fps > 30)
            base = base * 3 / 2;
        if (codec == RecordingCodec::HEVC)
            base = base * 6 / 10;
        config.videoBitrate = base * 1000;
        // A key frame every two seconds: 60 frames at 30 fps, 120 at 60.
        config.keyframeInterval = 2 * config.fps;
    }
    return config;
}

RecordingSettings readRecordingSettings(QSettings &settings)
{
    RecordingSettings result;
    const QString resolution = settings.value(QStringLiteral("recording/resolution")).toString();
    if (resolution == QLatin1String("720p"))
        result.resolution = 1;
    else if (resolution == QLatin1String("1080p"))
        result.resolution = 2;

    bool ok = false;
    // Read through text so that a number and its written form are taken alike; anything but 60
    // ends as 30.
    const int fps = settings.value(QStringLiteral("recording/fps"), 30).toString().toInt(&ok);
    result.fps = ok && fps == 60 ? 60 : 30;

    const QString codec = settings.value(QStringLiteral("recording/codec")).toString();
    if (codec == QLatin1String("hevc"))
        result.codec = RecordingCodec::HEVC;
    else if (codec == QLatin1String("prores422"))
        result.codec = RecordingCodec::ProRes422;
    else if (codec == QLatin1String("prores4444"))
        result.codec = RecordingCodec::ProRes4444;
    return result;
}

void writeRecordingSettings(QSettings &settings, const RecordingSettings &recording)
{
    settings.setValue(QStringLiteral("recording/resolution"),
                      recording.resolution == 1   ? QStringLiteral("720p")
                      : recording.resolution == 2 ? QStringLiteral("1080p")
                                                  : QStringLiteral("matchStream"));
    settings.setValue(QStringLiteral("recording/fps"), recording.fps);
    // "h264", like "matchStream" above, is not matched on reading: it falls through to the
    // default, which is the same choice.
    QString codec = QStringLiteral("h264");
    switch (recording.codec) {
    case RecordingCodec::HEVC:
        codec = QStringLiteral("hevc");
        break;
    case RecordingCodec::ProRes422:
        codec = QStringLiteral("prores422");
        break;
    case RecordingCodec::ProRes4444:
        codec = QStringLiteral("prores4444");
        break;
    case RecordingCodec::H264:
        break;
    }
    settings.setValue(QStringLiteral("recording/codec"), codec);
}

} // namespace qiv
