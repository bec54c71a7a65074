#pragma once

#include <vector>

namespace qiv {

// A fixed delay of both channels of a stream, in frames.
class DelayLine
{
public:
    // 0 or less passes the samples unchanged; a new length starts from silence.
    void setLength(int length);
    int length() const { return m_length; }
    // In place: each sample comes out length frames later.
    void process(float *left, float *right, int n);
    // Silence of the current length.
    void clear();

private:
    int m_length = 0;
    int m_position = 0;
    std::vector<float> m_left, m_right;
};

// Shifts a stream by a signed number of frames that may change between blocks: a larger offset
// inserts silence, a smaller one drops input; each jump is followed by a 240-frame fade-in.
class SyncAligner
{
public:
    static constexpr int fadeFrames = 240;

    // Appends the shifted frames of n input frames to outLeft and outRight (cleared first).
    void process(const float *left, const float *right, int n, int newOffset,
                 std::vector<float> &outLeft, std::vector<float> &outRight);

    int offset = 0;
    int pendingDrop = 0;
    int fadeIn = 0;
};

} // namespace qiv
