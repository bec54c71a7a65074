#pragma once

#include "audio/delayline.h"
#include "audio/loudnessmeter.h"

#include <array>
#include <deque>
#include <vector>

namespace qiv {

// Rides the program's level slowly toward a loudness target (at most +1 dB/s, -3 dB/s).
class LoudnessLeveller
{
public:
    void process(float *left, float *right, int n);
    void reset();

    double fs = 48000;
    int blockFrames = 4800;
    double targetLufs = -14.0;

    KWeighting kWeighting{48000};
    double energy = 0;
    int frames = 0;
    std::deque<double> blocks;
    int count = 0;
    bool hasEstimate = false;
    double estimate = 0;
    double gainDb = 0;
    double targetGainDb = 0;
    double gain = 1.0;

private:
    void closeBlock();
};

// A look-ahead limiter (69 frames) that keeps the true peak under -1 dBTP.
class TruePeakLimiter
{
public:
    static constexpr int delayFrames = 69;

    TruePeakLimiter();
    void process(float *left, float *right, int n);
    void reset();

    double ceiling;
    double release;

private:
    TruePeakEstimator m_left, m_right;
    double m_previousPeak = 0;
    std::array<double, 64> m_gainRing;
    int m_gainIndex = 0;
    std::array<double, 64> m_averageRing;
    int m_averageIndex = 0;
    double m_averageSum = 64.0;
    double m_smoothed = 1.0;
    std::vector<double> m_gains;
    DelayLine m_delay;
};

} // namespace qiv
