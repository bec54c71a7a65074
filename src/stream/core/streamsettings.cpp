#include "stream/core/streamsettings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QSettings>

#include <algorithm>

namespace qiv {

namespace {

constexpr int kMinBitrate = 500;
constexpr int kMaxBitrate = 50000;

QString videoTr(const char *text)
{
    return QCoreApplication::translate("qiv::StreamVideoSettings", text);
}

QString listed(const QJsonObject &object, const char *member, const QStringList &allowed,
               const QString &fallback)
{
    const QString value = object.value(QLatin1String(member)).toString();
    return allowed.contains(value, Qt::CaseSensitive) ? value : fallback;
}

} // namespace

QString StreamVideoSettings::codecKey() const
{
    if (codec == QLatin1String("av1") && encoder == QLatin1String("software"))
        return QStringLiteral("av1-software");
    return codec;
}

int StreamSettings::verticalBitrate() const
{
    if (verticalBitrateKbps > 0)
        return clampStreamBitrate(verticalBitrateKbps);
    if (height < 1080)
        return fps <= 30 ? 3500 : 5000;
    return fps <= 30 ? 6000 : 8000;
}

int clampStreamBitrate(int kbps)
{
    return std::clamp(kbps, kMinBitrate, kMaxBitrate);
}

StreamSettings makeStreamSettings(int height, int fps, int bitrateKbps,
                                  const StreamVideoSettings &video)
{
    StreamSettings settings;
    settings.height = streamHeights().contains(height) ? height : 720;
    settings.fps = fps == 60 ? 60 : 30;
    settings.bitrateKbps = clampStreamBitrate(bitrateKbps);
    settings.video = video;
    settings.verticalBitrateKbps = 0;
    return settings;
}

StreamSettings applyOutputOverride(const StreamSettings &settings,
                                   const StreamDestinationOutput &output)
{
    StreamSettings result = settings;
    if (output.height != 0)
        result.height = std::min(result.height, output.height);
    if (output.bitrateKbps != 0)
        result.bitrateKbps = output.bitrateKbps;
    if (!output.codec.isEmpty())
        result.video.codec = output.codec;
    return result;
}

StreamEncodeSettings streamEncodingFor(const StreamSettings &settings,
                                       const StreamDestinationOutput &output)
{
    const StreamSettings s = applyOutputOverride(settings, output);
    StreamEncodeSettings encoding;
    encoding.width = s.height * 16 / 9;
    encoding.height = s.height;
    encoding.bitrateKbps = s.bitrateKbps;
    encoding.codec = s.video.codec.toLatin1();
    encoding.encoder = s.video.encoder.toLatin1();
    encoding.quality = s.video.quality.toLatin1();
    encoding.profile = s.video.profile.toLatin1();
    encoding.keyframeSeconds = s.video.keyframeSeconds;
    encoding.bFrames = s.video.bFrames;
    encoding.rateControl = s.video.rateControl.toLatin1();
    return encoding;
}

StreamSettings loadStreamSettings()
{
    const StreamVideoSettings video = loadStreamVideoSettings();
    QSettings store;
    const int bitrate = store.value(QStringLiteral("stream/bitrateKbps"), 2500).toInt();
    const int fps = store.value(QStringLiteral("stream/fps"), 30).toInt();
    const QString resolution
            = store.value(QStringLiteral("stream/resolution"), QStringLiteral("720p")).toString();
    int height = 720;
    for (int h : streamHeights()) {
        if (resolutionKey(h) == resolution) {
            height = h;
            break;
        }
    }
    StreamSettings settings = makeStreamSettings(height, fps, bitrate, video);
    const int vertical = store.value(QStringLiteral("vertical/bitrateKbps"), 0).toInt();
    settings.verticalBitrateKbps = vertical <= 0 ? 0 : clampStreamBitrate(vertical);
    return settings;
}

void saveStreamSettings(const StreamSettings &settings)
{
    {
        QSettings store;
        store.setValue(QStringLiteral("stream/resolution"), resolutionKey(settings.height));
        store.setValue(QStringLiteral("stream/bitrateKbps"), settings.bitrateKbps);
        store.setValue(QStringLiteral("stream/fps"), settings.fps);
        if (settings.verticalBitrateKbps < 1)
            store.remove(QStringLiteral("vertical/bitrateKbps"));
        else
            store.setValue(QStringLiteral("vertical/bitrateKbps"), settings.verticalBitrateKbps);
    }
    saveStreamVideoSettings(settings.video);
}

StreamVideoSettings loadStreamVideoSettings()
{
    const QByteArray bytes = QSettings().value(QStringLiteral("stream/video")).toByteArray();
    return streamVideoSettingsFromJson(QJsonDocument::fromJson(bytes).object());
}

void saveStreamVideoSettings(const StreamVideoSettings &video)
{
    QSettings().setValue(
            QStringLiteral("stream/video"),
            QJsonDocument(streamVideoSettingsToJson(video)).toJson(QJsonDocument::Compact));
}

StreamVideoSettings streamVideoSettingsFromJson(const QJsonObject &object)
{
    StreamVideoSettings video;
    video.codec = listed(object, "codec", streamCodecs(), video.codec);
    video.encoder = listed(object, "encoder", streamEncoders(), video.encoder);
    video.quality = listed(object, "quality", streamQualities(), video.quality);
    video.profile = listed(object, "profile", streamProfiles(), video.profile);
    video.rateControl = listed(object, "rateControl", streamRateControls(), video.rateControl);
    video.keyframeSeconds
            = std::clamp(object.value(QLatin1String("keyframeSeconds")).toInt(2), 1, 10);
    video.bFrames = object.value(QLatin1String("bFrames")).toBool(false);
    video.dynamicBitrate = object.value(QLatin1String("dynamicBitrate")).toBool(true);
    return video;
}

QJsonObject streamVideoSettingsToJson(const StreamVideoSettings &video)
{
    return QJsonObject{
            {QStringLiteral("codec"), video.codec},
            {QStringLiteral("encoder"), video.encoder},
            {QStringLiteral("quality"), video.quality},
            {QStringLiteral("profile"), video.profile},
            {QStringLiteral("keyframeSeconds"), video.keyframeSeconds},
            {QStringLiteral("bFrames"), video.bFrames},
            {QStringLiteral("rateControl"), video.rateControl},
            {QStringLiteral("dynamicBitrate"), video.dynamicBitrate},
    };
}

StreamDestinationOutput streamDestinationOutputFromJson(const QJsonObject &object)
{
    StreamDestinationOutput output;
    const int height = object.value(QLatin1String("height")).toInt(0);
    output.height = streamHeights().contains(height) ? height : 0;
    const int bitrate = object.value(QLatin1String("bitrateKbps")).toInt(0);
    output.bitrateKbps = bitrate <= 0 ? 0 : clampStreamBitrate(bitrate);
    output.codec = listed(object, "codec", streamCodecs(), QString());
    return output;
}

QJsonObject streamDestinationOutputToJson(const StreamDestinationOutput &output)
{
    QJsonObject object;
    if (output.height != 0)
        object.insert(QStringLiteral("height"), output.height);
    if (output.bitrateKbps != 0)
        object.insert(QStringLiteral("bitrateKbps"), output.bitrateKbps);
    if (!output.codec.isEmpty())
        object.insert(QStringLiteral("codec"), output.codec);
    return object;
}

const QList<int> &streamHeights()
{
    static const QList<int> heights{720, 1080, 1440, 2160};
    return heights;
}

const QList<int> &streamBitrateChoices()
{
    static const QList<int> choices{1500,  2500,  4500,  6000,  8000,  10000,
                                    12000, 14000, 20000, 30000, 40000, 50000};
    return choices;
}

const QStringList &streamCodecs()
{
    static const QStringList list{QStringLiteral("h264"), QStringLiteral("hevc"),
                                  QStringLiteral("av1")};
    return list;
}

const QStringList &streamEncoders()
{
    static const QStringList list{QStringLiteral("auto"), QStringLiteral("nvenc"),
                                  QStringLiteral("amf"),  QStringLiteral("qsv"),
                                  QStringLiteral("mf"),   QStringLiteral("software")};
    return list;
}

const QStringList &streamQualities()
{
    static const QStringList list{QStringLiteral("speed"), QStringLiteral("balanced"),
                                  QStringLiteral("quality")};
    return list;
}

const QStringList &streamProfiles()
{
    static const QStringList list{QStringLiteral("baseline"), QStringLiteral("main"),
                                  QStringLiteral("high")};
    return list;
}

const QStringList &streamRateControls()
{
    static const QStringList list{QStringLiteral("cbr"), QStringLiteral("vbr")};
    return list;
}

QString codecLabel(const QString &codec)
{
    if (codec == QLatin1String("hevc"))
        return QStringLiteral("HEVC (H.265)");
    if (codec == QLatin1String("av1"))
        return QStringLiteral("AV1");
    return QStringLiteral("H.264");
}

QString encoderLabel(const QString &encoder)
{
    if (encoder == QLatin1String("nvenc"))
        return QStringLiteral("NVIDIA NVENC");
    if (encoder == QLatin1String("amf"))
        return QStringLiteral("AMD AMF");
    if (encoder == QLatin1String("qsv"))
        return QStringLiteral("Intel Quick Sync");
    if (encoder == QLatin1String("mf"))
        return QStringLiteral("Media Foundation");
    if (encoder == QLatin1String("software"))
        return videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Software (processor)"));
    return videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Automatic"));
}

QString encoderLabelFor(const QString &encoder, const QString &codec)
{
    if (encoder == QLatin1String("software") && codec == QLatin1String("av1"))
        return videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Software (SVT-AV1)"));
    return encoderLabel(encoder);
}

QString qualityLabel(const QString &quality)
{
    if (quality == QLatin1String("speed"))
        return videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Speed"));
    if (quality == QLatin1String("quality"))
        return videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Quality"));
    return videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Balanced"));
}

QString profileLabel(const QString &profile)
{
    if (profile == QLatin1String("baseline"))
        return QStringLiteral("Baseline");
    if (profile == QLatin1String("main"))
        return QStringLiteral("Main");
    return QStringLiteral("High");
}

QString rateControlLabel(const QString &rateControl)
{
    return rateControl == QLatin1String("vbr")
                   ? videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Variable (VBR)"))
                   : videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "Constant (CBR)"));
}

QString resolutionLabel(int height)
{
    return height == 2160 ? QStringLiteral("2160p (4K)") : resolutionKey(height);
}

QString resolutionKey(int height)
{
    return QStringLiteral("%1p").arg(height);
}

QString bitrateText(int kbps)
{
    const QLocale locale;
    const QString number = kbps % 1000 == 0 ? locale.toString(kbps / 1000)
                                            : locale.toString(kbps / 1000.0, 'f', 1);
    return videoTr(QT_TRANSLATE_NOOP("qiv::StreamVideoSettings", "%1 Mb/s")).arg(number);
}

QString streamTlsCaFile()
{
    return QSettings().value(QStringLiteral("stream/tlsCaFile")).toString();
}

} // namespace qiv
