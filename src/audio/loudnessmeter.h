#pragma once

#include "audio/tonefilter.h"

#include <QString>

#include <array>
#include <deque>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace qiv {

// A summary of the program sound's loudness. A loudness without a value is -infinity.
struct LoudnessReading
{
    double momentary = -std::numeric_limits<double>::infinity(); // LUFS, last 400 ms
    double shortTerm = -std::numeric_limits<double>::infinity(); // LUFS, last 3 s
    double integrated = -std::numeric_limits<double>::infinity(); // LUFS, gated, since the start
    double range = 0; // LU
    double peak = -std::numeric_limits<double>::infinity(); // dB (true peak)
    double gain = 0; // dB, the leveller's; filled in by callers that know it
    double target = -14; // LUFS; filled in by callers that know the chosen target

    // The integrated loudness once it has a value, else the short-term loudness.
    double displayLoudness() const;
};

// "-18.3 LUFS", or "—" for a loudness without a value.
QString formatLufs(double value);

// The four-times oversampling true-peak estimate of one channel.
struct TruePeakEstimator
{
    std::array<double, 26> history{}; // the newest 13 samples, held twice over
    int index = 0;

    // Stores x as the newest sample; the largest of the four interpolated values around the
    // sample six back.
    double next(double x);
};

// Zeroes one estimator's history and index.
void loudnessMeasureReset(TruePeakEstimator &estimator);

// The two K-weighting stages at a sample rate.
BiquadCoefficients kWeightingShelf(double fs);
BiquadCoefficients kWeightingHighPass(double fs);

// Both K-weighting stages on two channels, with their states.
struct KWeighting
{
    explicit KWeighting(double fs = 48000)
        : shelf(kWeightingShelf(fs))
        , highPass(kWeightingHighPass(fs))
    {
    }
    // The sum of squares of both weighted samples.
    double weighedEnergy(double left, double right)
    {
        const double yl = runBiquad(highPass, highPassLeft, runBiquad(shelf, shelfLeft, left));
        const double yr = runBiquad(highPass, highPassRight, runBiquad(shelf, shelfRight, right));
        return yl * yl + yr * yr;
    }
    void clearState()
    {
        shelfLeft = shelfRight = highPassLeft = highPassRight = {};
    }

    BiquadCoefficients shelf, highPass;
    std::array<double, 2> shelfLeft{}, shelfRight{}, highPassLeft{}, highPassRight{};
};

// The loudness measurement of the program sound, fed by the mix's thread on every block. All of
// it is guarded by the mix's processing lock.
class LoudnessMeter
{
public:
    // What a reading is computed from, copied under the lock.
    struct Sample
    {
        double momentary = -std::numeric_limits<double>::infinity();
        double shortTerm = -std::numeric_limits<double>::infinity();
        double integrated = -std::numeric_limits<double>::infinity();
        double maxTruePeak = 0;
        std::vector<double> shortTermEnergies;
    };

    // Call with the lock held. Copies what the reading needs; the integrated loudness is
    // recomputed, and cached, only when a gating block has arrived since the last sample.
    Sample sample();
    // No lock needed: the loudness range and the peak of a sample.
    static LoudnessReading readingFrom(Sample sample);

    // Takes the lock only for the copy, so a reading never holds up the mix.
    template<typename Lockable>
    LoudnessReading reading(Lockable &lock)
    {
        Sample copy;
        {
            std::lock_guard<Lockable> guard(lock);
            copy = sample();
        }
        return readingFrom(std::move(copy));
    }

    // Gated integrated loudness (absolute -70 LUFS, relative -10 LU) of block energies.
    static double integratedLoudness(const std::vector<double> &blockEnergies);
    // Loudness range (absolute -70 LUFS, relative -20 LU, 10th to 95th percentile) of
    // short-term energies; sorts its argument.
    static double loudnessRange(std::vector<double> shortTermEnergies);

    // The mix's output of one block, after the safety stage.
    void process(const float *left, const float *right, int n);
    // Starts the measurement over (Go Live, the Reset button).
    void reset();

    double fs = 48000;
    int blockFrames = 4800; // 100 ms

    // K-weighting: stage 1 (high shelf) and stage 2 (high-pass) per channel.
    KWeighting kWeighting{48000};

    double energy = 0; // sum of squares of both weighted channels in the current block
    int frames = 0;
    std::deque<double> blocks; // block energies, oldest first, at most 30
    std::vector<double> momentaryHistory; // mean squares of the 400 ms gating blocks
    std::vector<double> shortTermHistory; // mean squares of the 3 s windows

    TruePeakEstimator peakLeft, peakRight;
    double maxTruePeak = 0; // linear, since the last reset

    double momentary = -std::numeric_limits<double>::infinity();
    double shortTerm = -std::numeric_limits<double>::infinity();

    // The length of momentaryHistory that integratedValue was computed for.
    qsizetype integratedCount = -1;
    double integratedValue = 0;

private:
    void closeBlock();

    double m_coefficientRate = 48000;
};

} // namespace qiv
