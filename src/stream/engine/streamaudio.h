#pragma once

// The stream's sound: its settings, the 48 kHz to stream-rate resampler and the sample
// conversion of the program mix's float blocks.

#include <QtGlobal>

#include <vector>

namespace qiv {

struct StreamAudioSettings
{
    int kbps = 128;
    int sampleRate = 48000;
};

// "stream/audioKbps" (128, 160, 192, 256 or 320) and "stream/audioSampleRate" (48000 or
// 44100); anything else reads as the default.
StreamAudioSettings readStreamAudioSettings();

// Planar float stereo to interleaved 16-bit, each sample clamped to -1..1.
void interleaveToInt16(const float *left, const float *right, int frames,
                       std::vector<qint16> &out);

// Windowed-sinc (32-tap Blackman) conversion of interleaved 16-bit stereo between rates.
struct StreamAudioResampler
{
    int inRate = 0;
    int outRate = 0;
    double step = 1;
    double cutoff = 1;
    std::vector<float> history;
    double position = 0;

    bool isConfigured(int from, int to) const { return inRate == from && outRate == to; }
    void configure(int from, int to);
    // Appends the block and returns the interleaved frames now due.
    std::vector<qint16> process(const qint16 *samples, int frames);
};

} // namespace qiv
