#pragma once

// The per-tick steps of the stream's health: dynamic bitrate of one destination and the offer
// of a lower frame rate.

#include <QList>

#include <optional>

namespace qiv {

// Lowers a destination's bitrate while its send queue backs up and raises it again after calm.
struct DynamicBitrate
{
    bool on = false;
    double holdSeconds = 3;
    int ceilingKbps = 0;
    int floorKbps = 0;
    int currentKbps = 0;
    std::optional<double> lastDecreaseAt;
    std::optional<double> calmSince;

    void begin(int startKbps, int delaySeconds);
    // One tick with the seconds of media waiting in the queue; the new rate when it changes.
    std::optional<int> step(double backlogSeconds, double now);
};

// An offer to stream at a lower frame rate this PC keeps up with.
struct FrameRateOffer
{
    int fps = 0;
    int makesFps = 0;
    int height = 0;
    int offeredFps = 0;
    friend bool operator==(const FrameRateOffer &, const FrameRateOffer &) = default;
};

// Watches the pump above 30 fps and offers 30 when it sends less than 95 % of the slots.
struct FrameRateOfferTracker
{
    struct Sample
    {
        double time = 0;
        int pushed = 0;
        int missed = 0;
    };

    int fps = 30;
    int height = 0;
    QList<Sample> samples;
    std::optional<double> firstTickAt;
    FrameRateOffer offer;
    bool valid = false;
    FrameRateOffer announcedOffer;
    bool announced = false;

    void reset(int framesPerSecond, int pictureHeight);
    // One health tick while live; true when what is announced changed.
    bool tick(double now, int pushed, int missed);
};

} // namespace qiv
