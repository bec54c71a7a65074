/*
 * Gives hints on a destination from its URL, picture height, frame rate, bitrate and codec. The
 * service is recognised from the URL; one path compares the bitrate with that service's guide and
 * yields at most one hint, the other collects notes on codec and height. SRT addresses are not
 * matched to a service in either path. The flag in each hint is true where a setting should change
 * and false where the text only informs.
 */
#include "stream/core/streamadvice.h"

#include "stream/core/streamdestinations.h"

#include <QCoreApplication>

namespace qiv {

namespace {

// The context here must equal the one in QT_TRANSLATE_NOOP at the call, because Qt looks a text up
// by both; on a mismatch the English text is shown.
QString settingsTr(const char *text)
{
    return QCoreApplication::translate("qiv::StreamSettings", text);
}

QString videoTr(const char *text)
{
    return QCoreApplication::translate("qiv::StreamVideoSettings", text);
}

} // namespace

// Searches the whole URL without regard to case, and the first match wins: one holding both
// "youtube" and "twitch" counts as YouTube. An empty or unknown URL gives Other.
StreamPlatform platformOf(const QString &url)
{
    const QString lower = url.toLower();
    if (lower.contains(QLatin1String("youtube")))
        return StreamPlatform::YouTube;
    if (lower.contains(QLatin1String("facebook")) || lower.contains(QLatin1String("fbcdn")))
        return StreamPlatform::Facebook;
    if (lower.contains(QLatin1String("twitch")))
        return StreamPlatform::Twitch;
    return StreamPlatform::Other;
}

QString platformName(StreamPlatform platform)
{
    switch (platform) {
    case StreamPlatform::YouTube:
        return QStringLiteral("YouTube");
    case StreamPlatform::Facebook:
        return QStringLiteral("Facebook");
    case StreamPlatform::Twitch:
        return QStringLiteral("Twitch");
    case StreamPlatform::Other:
        break;
    }
    return {};
}

// Rates are in kbps: the suggestion, the maximum, and whether there is a maximum. Heights are
// tested from the top down, so 1440 lines at 60 fps on YouTube give 18000, and anything below 1080
// takes the last row. From 60 fps on the higher rate applies; 50 fps still counts as low.
std::optional<PlatformBitrateGuide> platformBitrateGuide(StreamPlatform platform, int height,
                                                         int fps)
{
    const bool high = fps >= 60;
    switch (platform) {
    case StreamPlatform::YouTube:
        if (height >= 2160)
            return PlatformBitrateGuide{high ? 35000 : 25000, 0, false};
        if (height >= 1440)
            return PlatformBitrateGuide{high ? 18000 : 13000, 0, false};
        if (height >= 1080)
            return PlatformBitrateGuide{high ? 12000 : 10000, 0, false};
        return PlatformBitrateGuide{high ? 6000 : 4000, 0, false};
    case StreamPlatform::Facebook:
        // The frame rate plays no part here, unlike for the other two services.
        return PlatformBitrateGuide{height >= 1080 ? 6000 : 4000, 8000, true};
    case StreamPlatform::Twitch:
        if (height >= 1080)
            return PlatformBitrateGuide{high ? 6000 : 4500, 6000, true};
        return PlatformBitrateGuide{high ? 4500 : 3000, 6000, true};
    case StreamPlatform::Other:
        break;
    }
    return std::nullopt;
}

std::optional<StreamAdvice> platformAdvice(const QString &url, const StreamSettings &settings)
{
    // Must come before the service lookup, or an SRT address with a service's name in it would get
    // that service's limits.
    if (isSrtUrl(url))
        return std::nullopt;
    const StreamPlatform platform = platformOf(url);
    const auto guide = platformBitrateGuide(platform, settings.height, settings.fps);
    if (!guide)
        return std::nullopt;
    const QString name = platformName(platform);
    // hasMax is tested first because a guide without a limit holds 0 there, which any positive
    // bitrate would exceed. A bitrate equal to the maximum passes: on Twitch 6000 gets the plain
    // suggestion and 6001 the warning.
    if (guide->hasMax && settings.bitrateKbps > guide->maxKbps)
        return StreamAdvice{settingsTr(QT_TRANSLATE_NOOP("qiv::StreamSettings",
                                                         "%1 takes at most %2. Lower the bitrate, "
                                                         "or it may refuse the stream."))
                                    .arg(name, bitrateText(guide->maxKbps)),
                            true};
    return StreamAdvice{
            settingsTr(QT_TRANSLATE_NOOP("qiv::StreamSettings", "%1 suggests about %2 for %3."))
                    .arg(name, bitrateText(guide->suggestedKbps),
                         QStringLiteral("%1p%2").arg(settings.height).arg(settings.fps)),
            false};
}

// The codec is compared exactly, so "h264" must be in lower case; any other spelling is treated as
// a different codec. An empty list means there is nothing to say.
QList<StreamAdvice> codecNotes(const QString &url, int height, const QString &codec)
{
    QList<StreamAdvice> notes;
    const bool h264 = codec == QLatin1String("h264");
    // Decided before the service is looked at, so a WHIP address gets no note about height.
    if (isWhipUrl(url)) {
        if (!h264)
            notes.append({videoTr(QT_TRANSLATE_NOOP(
                                  "qiv::StreamVideoSettings",
                                  "WebRTC (WHIP) carries H.264, so this destination gets its own "
                                  "H.264 encode.")),
                          false});
        return notes;
    }
    const bool srt = isSrtUrl(url);
    const StreamPlatform platform = srt ? StreamPlatform::Other : platformOf(url);
    switch (platform) {
    case StreamPlatform::YouTube:
        if (!h264)
            notes.append({videoTr(QT_TRANSLATE_NOOP(
                                          "qiv::StreamVideoSettings",
                                          "YouTube takes %1 over Enhanced RTMP; about a third less "
                                          "bitrate gives the same picture."))
                                  .arg(codecLabel(codec)),
                          false});
        break;
    case StreamPlatform::Facebook:
    case StreamPlatform::Twitch: {
        const QString name = platformName(platform);
        // Both notes can apply: a 1440p HEVC stream gets the size note first and then the codec
        // note, while 1080p H.264 gets none.
        if (height > 1080)
            notes.append(
                    {videoTr(QT_TRANSLATE_NOOP(
                                     "qiv::StreamVideoSettings",
                                     "%1 takes up to 1080p. Give this destination its own 1080p "
                                     "output, or it may refuse the stream."))
                             .arg(name),
                     true});
        if (!h264)
            notes.append(
                    {videoTr(QT_TRANSLATE_NOOP(
                                     "qiv::StreamVideoSettings",
                                     "%1 takes H.264 only. Give this destination its own H.264 "
                                     "output."))
                             .arg(name),
                     true});
        break;
    }
    case StreamPlatform::Other:
        // This note and the next exclude each other through the SRT test. AV1 over RTMP gets this
        // one, AV1 over SRT the next, and HEVC over SRT neither.
        if (!h264 && !srt)
            notes.append(
                    {videoTr(QT_TRANSLATE_NOOP(
                                     "qiv::StreamVideoSettings",
                                     "%1 over RTMP needs a server that takes Enhanced RTMP. Try it "
                                     "before the service."))
                             .arg(codecLabel(codec)),
                     false});
        if (codec == QLatin1String("av1") && srt)
            notes.append({videoTr(QT_TRANSLATE_NOOP(
                                  "qiv::StreamVideoSettings",
                                  "Few SRT receivers take AV1. Give this destination its own "
                                  "H.264 or HEVC output unless yours does.")),
                          true});
        break;
    }
    return notes;
}

} // namespace qiv
