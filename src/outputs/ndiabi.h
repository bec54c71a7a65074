#pragma once

#include <cstdint>

// What the program passes to the NDI runtime library and what it gets back: the records and
// entry points it calls, declared here from what the program needs of them.
namespace qiv::ndiabi {

// "BGRA": the bytes B, G, R, A, as a little-endian FourCC.
constexpr std::uint32_t fourCcBgra = std::uint32_t('B') | (std::uint32_t('G') << 8)
                                     | (std::uint32_t('R') << 16) | (std::uint32_t('A') << 24);
// "BGRX": as BGRA with the fourth byte unused.
constexpr std::uint32_t fourCcBgrx = std::uint32_t('B') | (std::uint32_t('G') << 8)
                                     | (std::uint32_t('R') << 16) | (std::uint32_t('X') << 24);
constexpr int frameFormatProgressive = 1;
constexpr int frameTypeVideo = 1;
constexpr int colorFormatBgrxBgra = 0;
constexpr int bandwidthHighest = 100;
// Asks the runtime to synthesise the time code.
constexpr std::int64_t timecodeSynthesize = INT64_MAX;

struct SendCreate
{
    const char *ndiName;
    const char *groups;
    bool clockVideo;
    bool clockAudio;
};

struct VideoFrame
{
    int xres;
    int yres;
    std::uint32_t fourCc;
    int frameRateN;
    int frameRateD;
    float pictureAspectRatio;
    int frameFormatType;
    std::int64_t timecode;
    std::uint8_t *data;
    int lineStrideBytes;
    const char *metadata;
    std::int64_t timestamp;
};

// Planar 32-bit float.
struct AudioFrame
{
    int sampleRate;
    int channels;
    int samples;
    std::int64_t timecode;
    float *data;
    int channelStrideBytes;
    const char *metadata;
    std::int64_t timestamp;
};

struct FindCreate
{
    bool showLocalSources;
    const char *groups;
    const char *extraIps;
};

struct Source
{
    const char *ndiName;
    const char *urlAddress;
};

struct RecvCreate
{
    Source sourceToConnectTo;
    int colorFormat;
    int bandwidth;
    bool allowVideoFields;
    const char *recvName;
};

extern "C" {
using InitializeFn = bool (*)();
using DestroyFn = void (*)();
using SendCreateFn = void *(*)(const SendCreate *);
using SendDestroyFn = void (*)(void *);
using SendVideoFn = void (*)(void *, const VideoFrame *);
using SendAudioFn = void (*)(void *, const AudioFrame *);
using FindCreateFn = void *(*)(const FindCreate *);
using FindDestroyFn = void (*)(void *);
using FindGetCurrentSourcesFn = const Source *(*)(void *, std::uint32_t *);
using FindWaitForSourcesFn = bool (*)(void *, std::uint32_t);
using RecvCreateFn = void *(*)(const RecvCreate *);
using RecvDestroyFn = void (*)(void *);
using RecvCaptureFn = int (*)(void *, VideoFrame *, void *, void *, std::uint32_t);
using RecvFreeVideoFn = void (*)(void *, const VideoFrame *);
}

} // namespace qiv::ndiabi
