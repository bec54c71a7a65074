#pragma once

#include "audio/pcmbuffer.h"
#include "audio/tonefilter.h"

#include <atomic>
#include <vector>

namespace qiv {

// The head-related impulse responses of one sample rate: 37 directions (azimuth 5 x d to
// the right) x 2 ears (0 = left, the far ear for a source on the right) x taps, with the post
// equaliser and the gains that level a single source and the stereo pair.
struct HrirSet
{
    int rate = 48000;
    int taps = 0;
    std::vector<float> responses;
    ToneBands postEq;
    float singleGain = 1.0f;
    float pairFactor = 1.0f;

    const float *response(int direction, int ear) const
    {
        return responses.data() + (qint64(direction) * 2 + ear) * taps;
    }
};

// The set for a sample rate (0 or less: 48000), built once and kept for the process.
const HrirSet *hrirForRate(int rate);
// taps values per ear for an azimuth in degrees (clamped to [-180, 180]; left half mirrored).
void interpolateHrir(const HrirSet &set, double azimuth, float *left, float *right);

// One source to two ears, gliding over 20 ms to a new target azimuth.
class HrirConvolver
{
public:
    void init(const HrirSet *set, double azimuth);
    // Adds gain x the rendered block to the outputs.
    void process(const float *in, int n, float gain, float *outLeft, float *outRight);

    double targetAzimuth = 0;
    double currentAzimuth() const { return m_current; }
    int crossfadeLength() const { return m_fadeLength; }
    int crossfadePosition() const { return m_fadePos; }

    void clearHistory();

private:
    void setFilters(std::vector<float> &left, std::vector<float> &right, double azimuth);
    static void firAccumulate(const float *work, const std::vector<float> &filter, int n,
                              float *out);

    const HrirSet *m_set = nullptr;
    int m_taps = 0;
    int m_fadeLength = 960;
    int m_fadePos = -1;
    double m_current = 0;
    std::vector<float> m_history;
    std::vector<float> m_curLeft, m_curRight, m_nextLeft, m_nextRight;
    std::vector<float> m_work, m_aLeft, m_aRight, m_bLeft, m_bRight;
};

// Two virtual loudspeakers at -30 and +30 degrees.
class HrirStereoPair
{
public:
    void init(const HrirSet *set);
    void process(const float *left, const float *right, int n, float gain, float *outLeft,
                 float *outRight);

private:
    HrirConvolver m_left;
    HrirConvolver m_right;
    float m_pairGain = 1.0f;
};

// The binaural step of a headphone reader: the stereo pair, or one source at an azimuth,
// then the post equaliser.
class BinauralRenderer
{
public:
    enum Mode { pair, single };

    void init(const HrirSet *set, Mode mode, double azimuth = 0);
    void setTargetAzimuth(double degrees);
    // Reads frames from cursor (silence before the trim base), renders into interleaved
    // stereo; returns the frames rendered and advances cursor.
    qint64 renderFromBuffer(const PcmBuffer &buffer, qint64 &cursor, SampleKind kind,
                            int sourceChannels, float *stereoOut, int frames);
    // Renders n frames already in the left and right inputs.
    void renderBlock(int n, float *stereoOut);
    // The inputs of renderBlock, sized to at least n.
    float *inputLeft(int n);
    float *inputRight(int n);
    const HrirConvolver &convolver() const { return m_single; }

private:
    const HrirSet *m_set = nullptr;
    Mode m_mode = pair;
    HrirStereoPair m_pair;
    HrirConvolver m_single;
    float m_singleGain = 1.0f;
    ToneCascade m_postEq;
    std::vector<float> m_left, m_right, m_mono, m_earLeft, m_earRight;
    std::vector<char> m_raw;
};

} // namespace qiv
