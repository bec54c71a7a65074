#pragma once

// Control and record of the fake NDI runtime used by the tests. The library exports the NDI
// entry points the program resolves plus these functions.

#include <cstdint>

extern "C" {

struct FakeNdiStats
{
    int initializeCalls;
    int destroyCalls;
    int sendCreateCalls;
    int sendDestroyCalls;
    int liveSenders;
    int callsInsideSend; // video sends currently held by the blocking switch
    char lastSenderName[256];
    bool lastClockVideo;
    bool lastClockAudio;
    bool lastGroupsNull;

    long long videoFrames;
    int lastXres;
    int lastYres;
    std::uint32_t lastFourCc;
    int lastStride;
    int lastFrameRateN;
    int lastFrameRateD;
    float lastAspect;
    int lastFormatType;
    long long lastTimecode;
    std::uint32_t lastFirstPixel; // the first four bytes, B G R A from low to high

    long long audioFrames;
    int lastAudioRate;
    int lastAudioChannels;
    int lastAudioSamples;
    int lastAudioStride;
    float lastAudioFirst; // channel 0, sample 0
    float lastAudioSecond; // channel 1, sample 0
    float audioFirsts[1024]; // channel 0, sample 0 of each block, in the order received

    // 'V' for a video frame, 'A' for an audio block, in the order received (first 4095).
    char events[4096];
    int eventCount;

    // The newest 24000 samples of channel 0 (half a second at 48 kHz), oldest first.
    float audioTail[24000];
    int audioTailCount;
};

void fakendi_reset();
void fakendi_set_fail_initialize(int fail);
void fakendi_set_fail_create(int fail);
// While set, every video send waits until it is cleared again.
void fakendi_set_block_send(int block);
void fakendi_snapshot(FakeNdiStats *stats);
// Receive side: the reported sources ('\n'-separated), the frame every capture delivers (B G R
// A/X bytes of one pixel repeated, rows padded to the stride; width 0: captures time out), and
// what was captured, handed out and freed.
void fakendi_set_sources(const char *names);
void fakendi_set_video(std::uint32_t fourCc, int width, int height, int stride,
                       std::uint32_t pixel);
void fakendi_receive_counts(int *captures, int *framesOut, int *framesFreed, char *source,
                            int sourceSize);
}
