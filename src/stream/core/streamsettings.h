#pragma once

#include "stream/core/streamencodesettings.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace qiv {

// How the stream's video is encoded; stored as one JSON object under "stream/video".
struct StreamVideoSettings
{
    QString codec = QStringLiteral("h264");
    QString encoder = QStringLiteral("auto");
    QString quality = QStringLiteral("balanced");
    QString profile = QStringLiteral("high");
    int keyframeSeconds = 2;
    bool bFrames = false;
    QString rateControl = QStringLiteral("cbr");
    bool dynamicBitrate = true;

    // "av1-software" for software AV1, else the codec id: the encoder part of a capacity key.
    QString codecKey() const;

    friend bool operator==(const StreamVideoSettings &, const StreamVideoSettings &) = default;
};

// The whole picture of the main stream. Every value that reaches the engine or the settings
// passes through makeStreamSettings.
struct StreamSettings
{
    int height = 720;
    int fps = 30;
    int bitrateKbps = 2500;
    StreamVideoSettings video;
    int verticalBitrateKbps = 0; // 0: derived from the main stream

    // The bitrate of the vertical 9:16 stream.
    int verticalBitrate() const;

    friend bool operator==(const StreamSettings &, const StreamSettings &) = default;
};

// A destination's own output; 0 or empty means "as the main stream".
struct StreamDestinationOutput
{
    int height = 0;
    int bitrateKbps = 0;
    QString codec;

    bool isUnset() const { return height == 0 && bitrateKbps == 0 && codec.isEmpty(); }

    friend bool operator==(const StreamDestinationOutput &, const StreamDestinationOutput &)
            = default;
};

StreamSettings makeStreamSettings(int height, int fps, int bitrateKbps,
                                  const StreamVideoSettings &video);
int clampStreamBitrate(int kbps);
StreamSettings applyOutputOverride(const StreamSettings &settings,
                                   const StreamDestinationOutput &output);
StreamEncodeSettings streamEncodingFor(const StreamSettings &settings,
                                       const StreamDestinationOutput &output = {});

StreamSettings loadStreamSettings();
void saveStreamSettings(const StreamSettings &settings);
StreamVideoSettings loadStreamVideoSettings();
void saveStreamVideoSettings(const StreamVideoSettings &video);
StreamVideoSettings streamVideoSettingsFromJson(const QJsonObject &object);
QJsonObject streamVideoSettingsToJson(const StreamVideoSettings &video);
StreamDestinationOutput streamDestinationOutputFromJson(const QJsonObject &object);
QJsonObject streamDestinationOutputToJson(const StreamDestinationOutput &output);

// The offered values, in the order the panel lists them.
const QList<int> &streamHeights();
const QList<int> &streamBitrateChoices();
const QStringList &streamCodecs();
const QStringList &streamEncoders();
const QStringList &streamQualities();
const QStringList &streamProfiles();
const QStringList &streamRateControls();

QString codecLabel(const QString &codec);
QString encoderLabel(const QString &encoder);
QString encoderLabelFor(const QString &encoder, const QString &codec);
QString qualityLabel(const QString &quality);
QString profileLabel(const QString &profile);
QString rateControlLabel(const QString &rateControl);
QString resolutionLabel(int height);
QString resolutionKey(int height);
QString bitrateText(int kbps); // "4.5 Mb/s"

// The setting "stream/tlsCaFile": a CA file RTMPS servers are also checked against; empty means
// the system's trust store alone.
QString streamTlsCaFile();

} // namespace qiv
