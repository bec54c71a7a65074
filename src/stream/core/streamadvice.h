#pragma once

#include "stream/core/streamsettings.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// A text for the operator; warn when it speaks of a refusal or a limit.
struct StreamAdvice
{
    QString text;
    bool warn = false;

    friend bool operator==(const StreamAdvice &, const StreamAdvice &) = default;
};

enum class StreamPlatform { YouTube = 0, Facebook = 1, Twitch = 2, Other = 3 };

struct PlatformBitrateGuide
{
    int suggestedKbps = 0;
    int maxKbps = 0;
    bool hasMax = false;
};

StreamPlatform platformOf(const QString &url);
QString platformName(StreamPlatform platform);
std::optional<PlatformBitrateGuide> platformBitrateGuide(StreamPlatform platform, int height,
                                                         int fps);
// settings: the destination's own, after applyOutputOverride.
std::optional<StreamAdvice> platformAdvice(const QString &url, const StreamSettings &settings);
// height and codec: the destination's, after its override.
QList<StreamAdvice> codecNotes(const QString &url, int height, const QString &codec);

} // namespace qiv
