#pragma once

#include <QByteArray>

namespace qiv {

// The encoder settings of one encode: the stream output opens one shared encoder per distinct
// value. The byte strings are the Latin-1 ids of the stream's video settings.
struct StreamEncodeSettings
{
    int width = 1920;
    int height = 1080;
    int bitrateKbps = 4500;
    QByteArray codec = "h264";
    QByteArray encoder = "auto";
    QByteArray quality = "balanced";
    QByteArray profile = "high";
    int keyframeSeconds = 2;
    bool bFrames = false;
    QByteArray rateControl = "cbr";

    friend bool operator==(const StreamEncodeSettings &, const StreamEncodeSettings &) = default;
};

} // namespace qiv
