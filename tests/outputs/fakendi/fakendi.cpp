// A stand-in for the NDI runtime library: accepts what the program sends and records it.

#include "support/fakendi.h"

#include "outputs/ndiabi.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>

using namespace qiv::ndiabi;

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Fake
{
    std::mutex mutex;
    std::condition_variable unblocked;
    FakeNdiStats stats{};
    bool failInitialize = false;
    bool failCreate = false;
    bool blockSend = false;
};

Fake &fake()
{
    static Fake instance;
    return instance;
}

void logEvent(FakeNdiStats &stats, char event)
{
    if (stats.eventCount < int(sizeof(stats.events)) - 1)
        stats.events[stats.eventCount++] = event;
}

int senderToken;
int finderToken;
int receiverToken;

const Source fakeSources[] = {{"Fake Camera", nullptr}, {"", nullptr}, {"Fake Slides", nullptr}};

} // namespace

FAKE_EXPORT void fakendi_reset()
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    f.stats = FakeNdiStats{};
    f.failInitialize = false;
    f.failCreate = false;
    f.blockSend = false;
    f.unblocked.notify_all();
}

FAKE_EXPORT void fakendi_set_fail_initialize(int fail)
{
    std::lock_guard lock(fake().mutex);
    fake().failInitialize = fail != 0;
}

FAKE_EXPORT void fakendi_set_fail_create(int fail)
{
    std::lock_guard lock(fake().mutex);
    fake().failCreate = fail != 0;
}

FAKE_EXPORT void fakendi_set_block_send(int block)
{
    std::lock_guard lock(fake().mutex);
    fake().blockSend = block != 0;
    fake().unblocked.notify_all();
}

FAKE_EXPORT void fakendi_snapshot(FakeNdiStats *stats)
{
    std::lock_guard lock(fake().mutex);
    *stats = fake().stats;
}

FAKE_EXPORT bool NDIlib_initialize()
{
    std::lock_guard lock(fake().mutex);
    ++fake().stats.initializeCalls;
    return !fake().failInitialize;
}

FAKE_EXPORT void NDIlib_destroy()
{
    std::lock_guard lock(fake().mutex);
    ++fake().stats.destroyCalls;
}

FAKE_EXPORT void *NDIlib_send_create(const SendCreate *settings)
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    ++f.stats.sendCreateCalls;
    if (f.failCreate || !settings)
        return nullptr;
    std::strncpy(f.stats.lastSenderName, settings->ndiName ? settings->ndiName : "",
                 sizeof(f.stats.lastSenderName) - 1);
    f.stats.lastClockVideo = settings->clockVideo;
    f.stats.lastClockAudio = settings->clockAudio;
    f.stats.lastGroupsNull = settings->groups == nullptr;
    ++f.stats.liveSenders;
    return &senderToken;
}

FAKE_EXPORT void NDIlib_send_destroy(void *)
{
    std::lock_guard lock(fake().mutex);
    ++fake().stats.sendDestroyCalls;
    --fake().stats.liveSenders;
}

FAKE_EXPORT void NDIlib_send_send_video_v2(void *, const VideoFrame *frame)
{
    Fake &f = fake();
    std::unique_lock lock(f.mutex);
    if (f.blockSend) {
        ++f.stats.callsInsideSend;
        f.unblocked.wait(lock, [&] { return !f.blockSend; });
        --f.stats.callsInsideSend;
    }
    FakeNdiStats &s = f.stats;
    ++s.videoFrames;
    s.lastXres = frame->xres;
    s.lastYres = frame->yres;
    s.lastFourCc = frame->fourCc;
    s.lastStride = frame->lineStrideBytes;
    s.lastFrameRateN = frame->frameRateN;
    s.lastFrameRateD = frame->frameRateD;
    s.lastAspect = frame->pictureAspectRatio;
    s.lastFormatType = frame->frameFormatType;
    s.lastTimecode = frame->timecode;
    std::memcpy(&s.lastFirstPixel, frame->data, 4);
    logEvent(s, 'V');
}

#ifndef FAKE_NDI_NO_AUDIO
FAKE_EXPORT void NDIlib_send_send_audio_v2(void *, const AudioFrame *frame)
{
    std::lock_guard lock(fake().mutex);
    FakeNdiStats &s = fake().stats;
    ++s.audioFrames;
    s.lastAudioRate = frame->sampleRate;
    s.lastAudioChannels = frame->channels;
    s.lastAudioSamples = frame->samples;
    s.lastAudioStride = frame->channelStrideBytes;
    s.lastAudioFirst = frame->data[0];
    if (s.audioFrames <= 1024)
        s.audioFirsts[s.audioFrames - 1] = frame->data[0];
    s.lastAudioSecond = frame->channels > 1 ? frame->data[frame->channelStrideBytes / 4] : 0.0f;
    constexpr int tailSize = int(sizeof s.audioTail / sizeof s.audioTail[0]);
    const int n = std::min(frame->samples, tailSize);
    const int keep = std::min(s.audioTailCount, tailSize - n);
    std::memmove(s.audioTail, s.audioTail + s.audioTailCount - keep, sizeof(float) * size_t(keep));
    std::memcpy(s.audioTail + keep, frame->data + (frame->samples - n), sizeof(float) * size_t(n));
    s.audioTailCount = keep + n;
    logEvent(s, 'A');
}
#endif

FAKE_EXPORT void *NDIlib_find_create_v2(const FindCreate *)
{
    return &finderToken;
}

FAKE_EXPORT void NDIlib_find_destroy(void *) { }

FAKE_EXPORT const Source *NDIlib_find_get_current_sources(void *, std::uint32_t *count)
{
    *count = 3;
    return fakeSources;
}

FAKE_EXPORT bool NDIlib_find_wait_for_sources(void *, std::uint32_t)
{
    return true;
}

FAKE_EXPORT void *NDIlib_recv_create_v3(const RecvCreate *)
{
    return &receiverToken;
}

FAKE_EXPORT void NDIlib_recv_destroy(void *) { }

FAKE_EXPORT int NDIlib_recv_capture_v2(void *, VideoFrame *, void *, void *, std::uint32_t)
{
    return 0;
}

FAKE_EXPORT void NDIlib_recv_free_video_v2(void *, const VideoFrame *) { }
