#pragma once

#include <vector>

namespace qiv {

enum class SourceKind { ownSound = 0, input = 1 };

// One source of the program mix: converts its deliveries to 48 kHz at delivery time and lets
// the mixer take exactly the frames of each block, with priming, underrun, overflow and a slow
// rate correction that follows the drift between the source's clock and the mixer's. A source
// that delivers in large blocks (a network or virtual input) is held for up to 2.5 s, so a
// 2-second block plays whole, from the first one on; what still has to be dropped is counted.
class SourceQueue
{
public:
    static constexpr int defaultCapacity = 288000; // 6 s at 48 kHz
    static constexpr int defaultMaxTarget = 120000; // 2.5 s
    static constexpr int bigBlock = 9600; // 0.2 s: a delivery this long plays as it comes

    SourceQueue(SourceKind kind, int baseTarget, int capacity = defaultCapacity);

    // left and right point at the first sample of the chosen channels; stride is the number of
    // interleaved channels.
    void push(const float *left, const float *right, int stride, int frames, double rate);
    // Adds up to n frames times gain into left and right.
    void mixInto(int n, float gain, float *left, float *right);

    SourceKind kind() const { return m_kind; }
    int fill() const { return m_fill; }
    int target() const { return m_target; }
    bool primed() const { return m_primed; }
    double rateCorrection() const { return m_rateCorrection; }
    // Frames (at 48 kHz) thrown away since the queue was made: a full ring, or more held than
    // the source's largest delivery needs.
    long long droppedFrames() const { return m_dropped; }
    // The largest delivery so far, in frames at 48 kHz.
    int largestDelivery() const { return m_maxBurst; }

private:
    SourceKind m_kind;
    int m_capacity;
    int m_baseTarget;
    int m_maxTarget = defaultMaxTarget;
    int m_target;
    std::vector<float> m_ringLeft, m_ringRight;
    int m_readPos = 0;
    int m_fill = 0;
    std::vector<float> m_pendingLeft, m_pendingRight;
    double m_pos = 1.0;
    double m_rateCorrection = 0;
    double m_smoothedFill = 0;
    bool m_primed = false;
    int m_maxBurst = 0;
    long long m_dropped = 0;
};

} // namespace qiv
