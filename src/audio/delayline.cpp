/*
 * Delays a stereo stream through a ring buffer, or shifts it by an offset that may change from
 * block to block. The ring holds one slot per frame of delay, and both channels share one
 * position. The aligner carries its offset, the input still to drop and the fade over from one
 * block to the next.
 */
#include "audio/delayline.h"

#include <algorithm>
#include <utility>

namespace qiv {

void DelayLine::setLength(int length)
{
    length = std::max(length, 0);
    if (length == m_length && int(m_left.size()) == length && int(m_right.size()) == length)
        return;
    m_length = length;
    clear();
}

void DelayLine::clear()
{
    m_left.assign(size_t(m_length), 0.0f);
    m_right.assign(size_t(m_length), 0.0f);
    m_position = 0;
}

void DelayLine::process(float *left, float *right, int n)
{
    if (m_length <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        // The slot at m_position holds the sample stored m_length frames ago, so one swap reads it
        // and stores the new one.
        std::swap(left[i], m_left[size_t(m_position)]);
        std::swap(right[i], m_right[size_t(m_position)]);
        if (++m_position == m_length)
            m_position = 0;
    }
}

void SyncAligner::process(const float *left, const float *right, int n, int newOffset,
                          std::vector<float> &outLeft, std::vector<float> &outRight)
{
    outLeft.clear();
    outRight.clear();
    const int diff = newOffset - offset;
    if (diff > 0) {
        // Growth first cancels drops still owed: from 100 to 40 owes 60, and going on to 90 before
        // any input arrives leaves 10 and inserts no silence.
        const int cancel = std::min(pendingDrop, diff);
        pendingDrop -= cancel;
        if (diff - cancel > 0) {
            outLeft.assign(size_t(diff - cancel), 0.0f);
            outRight.assign(size_t(diff - cancel), 0.0f);
            fadeIn = fadeFrames;
        }
    } else if (diff < 0) {
        pendingDrop += -diff;
    }
    offset = newOffset;
    const int drop = std::min(n, pendingDrop);
    if (drop > 0) {
        fadeIn = fadeFrames;
        pendingDrop -= drop;
    }
    outLeft.reserve(outLeft.size() + size_t(n - drop));
    outRight.reserve(outRight.size() + size_t(n - drop));
    for (int i = drop; i < n; ++i) {
        float gain = 1.0f;
        if (fadeIn > 0) {
            gain = 1.0f - float(fadeIn) / float(fadeFrames);
            --fadeIn;
        }
        outLeft.push_back(left[i] * gain);
        outRight.push_back(right[i] * gain);
    }
}

} // namespace qiv
