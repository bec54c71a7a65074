// A stand-in for the NDI runtime library: accepts what the program sends and records it.

#include "support/fakendi.h"

#include "outputs/ndiabi.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace qiv::ndiabi;

// C linkage keeps the names unmangled and default visibility exports them even if the build hides
// symbols, so they can be looked up by name in the loaded library.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Everything the fake records and every setting a test makes. The mutex guards it all, because
// sends, captures and test calls may come from different threads.
struct Fake
{
    std::mutex mutex;
    // Wakes both a send held back by blockSend and a capture waiting for a frame; each waits with
    // its own condition, so a notification meant for the other does no harm.
    std::condition_variable unblocked;
    FakeNdiStats stats{};
    bool failInitialize = false;
    bool failCreate = false;
    bool blockSend = false;

    // Receive side: the sources the finder reports and the frame every capture delivers.
    std::vector<std::string> sourceNames{"Fake Camera", "", "Fake Slides"};
    // Storage for the list handed to the finder's caller. Its name pointers lead into sourceNames,
    // so they hold only until those names are changed.
    std::vector<Source> sources;
    std::string receiverSource;
    std::uint32_t videoFourCc = 0;
    int videoWidth = 0;
    int videoHeight = 0;
    int videoStride = 0;
    std::vector<std::uint8_t> videoPixels;
    int captures = 0;
    int framesOut = 0;
    int framesFreed = 0;
};

// Built on the first call, which C++ makes safe across threads, and shared by every exported
// function.
Fake &fake()
{
    static Fake instance;
    return instance;
}

// Appends one letter per frame, so video, video, audio reads "VVA". The last byte is never written
// and stays zero to end the text; once the log is full, later events are dropped. The caller must
// hold the mutex.
void logEvent(FakeNdiStats &stats, char event)
{
    if (stats.eventCount < int(sizeof(stats.events)) - 1)
        stats.events[stats.eventCount++] = event;
}

// Only the addresses of these matter: they serve as non-null handles. Every sender gets the same
// one, so calls cannot be told apart by handle.
int senderToken;
int finderToken;
int receiverToken;


} // namespace

FAKE_EXPORT void fakendi_reset()
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    f.stats = FakeNdiStats{};
    f.failInitialize = false;
    f.failCreate = false;
    f.blockSend = false;
    f.sourceNames = {"Fake Camera", "", "Fake Slides"};
    f.receiverSource.clear();
    f.videoFourCc = 0;
    f.videoWidth = f.videoHeight = f.videoStride = 0;
    f.videoPixels.clear();
    f.captures = f.framesOut = f.framesFreed = 0;
    // With blockSend now false, a send that was being held can go on.
    f.unblocked.notify_all();
}

// Names separated by '\n'; an empty text reports no source.
FAKE_EXPORT void fakendi_set_sources(const char *names)
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    f.sourceNames.clear();
    std::string all = names ? names : "";
    size_t start = 0;
    while (start < all.size()) {
        // Without a further newline, find returns npos, which min turns into the end of the text.
        // "a\n\nb" gives "a", "" and "b", while the newline at the end of "a\n" adds no empty
        // name.
        const size_t end = std::min(all.find('\n', start), all.size());
        f.sourceNames.push_back(all.substr(start, end - start));
        start = end + 1;
    }
}

// From now on every capture delivers this frame: each row holds width pixels of the four bytes
// given (B G R A/X), then padding up to the stride filled with 0xEE. Width 0 delivers nothing:
// captures then wait out their time-out.
FAKE_EXPORT void fakendi_set_video(std::uint32_t fourCc, int width, int height, int stride,
                                   std::uint32_t pixel)
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    f.videoFourCc = fourCc;
    f.videoWidth = width;
    f.videoHeight = height;
    f.videoStride = stride;
    // Filling everything first leaves the padding recognisable. With width 2, height 2 and stride
    // 12 there are 24 bytes, each row holding 8 bytes of pixels and 4 of 0xEE. The stride must be
    // at least width * 4, since the pixels are written without a check.
    f.videoPixels.assign(size_t(std::max(0, stride * height)), 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memcpy(f.videoPixels.data() + size_t(y) * size_t(stride) + size_t(x) * 4, &pixel, 4);
    // Ends the wait of a capture that found no frame.
    f.unblocked.notify_all();
}

// Captures made, frames handed out and frames given back, and the source last connected to.
FAKE_EXPORT void fakendi_receive_counts(int *captures, int *framesOut, int *framesFreed,
                                        char *source, int sourceSize)
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    *captures = f.captures;
    *framesOut = f.framesOut;
    *framesFreed = f.framesFreed;
    if (source && sourceSize > 0) {
        // strncpy adds no terminator when the name fills the space, so the last byte is set by
        // hand and a long name is cut.
        std::strncpy(source, f.receiverSource.c_str(), size_t(sourceSize) - 1);
        source[sourceSize - 1] = 0;
    }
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

// While set, each video send stays inside the call; clearing it releases them.
FAKE_EXPORT void fakendi_set_block_send(int block)
{
    std::lock_guard lock(fake().mutex);
    fake().blockSend = block != 0;
    fake().unblocked.notify_all();
}

// The whole structure is copied under the lock, so its counters belong together.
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
    // Counted before the failure check, so refused attempts show in sendCreateCalls but not in
    // liveSenders.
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
        // Waiting gives up the mutex, so a test can meanwhile see callsInsideSend in a snapshot
        // and clear the block. The frame is recorded only after the release.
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
// Defining FAKE_NDI_NO_AUDIO removes this function, giving a library in which the audio symbol
// cannot be found.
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
    // Channels lie one after the other, and the stride is in bytes: with 4096, the second channel
    // starts at float 1024.
    s.lastAudioSecond = frame->channels > 1 ? frame->data[frame->channelStrideBytes / 4] : 0.0f;
    constexpr int tailSize = int(sizeof s.audioTail / sizeof s.audioTail[0]);
    const int n = std::min(frame->samples, tailSize);
    // The tail keeps the newest samples of the first channel. With room for 8, 6 stored and 5
    // arriving, n is 5 and keep is 3: the last 3 old ones move to the front and the 5 new ones
    // follow. If 10 arrive, keep is 0 and only the last 8 are copied.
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

// The list belongs to the fake and is rebuilt on each call, so a caller must not keep the pointer
// across calls.
FAKE_EXPORT const Source *NDIlib_find_get_current_sources(void *, std::uint32_t *count)
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    f.sources.clear();
    for (const std::string &name : f.sourceNames)
        f.sources.push_back(Source{name.c_str(), nullptr});
    *count = std::uint32_t(f.sources.size());
    return f.sources.data();
}

FAKE_EXPORT bool NDIlib_find_wait_for_sources(void *, std::uint32_t)
{
    return true;
}

FAKE_EXPORT void *NDIlib_recv_create_v3(const RecvCreate *settings)
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    f.receiverSource = settings && settings->sourceToConnectTo.ndiName
                               ? settings->sourceToConnectTo.ndiName
                               : "";
    return &receiverToken;
}

FAKE_EXPORT void NDIlib_recv_destroy(void *) { }

// Delivers a copy of the scripted frame at about 30 fps, or waits out the time-out without one.
FAKE_EXPORT int NDIlib_recv_capture_v2(void *, VideoFrame *video, void *, void *,
                                       std::uint32_t timeoutMs)
{
    Fake &f = fake();
    std::unique_lock lock(f.mutex);
    // Counts every call, including those that deliver nothing.
    ++f.captures;
    if (f.videoWidth <= 0) {
        f.unblocked.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return f.videoWidth > 0; });
        if (f.videoWidth <= 0)
            return 0;
    }
    // The mutex is free during the sleep, so other calls are not held up for the length of a
    // frame.
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(33));
    lock.lock();
    // The frame may have been taken away during the sleep, so the width is checked again.
    if (f.videoWidth <= 0 || !video)
        return 0;
    // Each frame gets its own buffer, which stays valid when the scripted frame changes and is the
    // caller's until NDIlib_recv_free_video_v2.
    auto *copy = new std::uint8_t[f.videoPixels.size()];
    std::memcpy(copy, f.videoPixels.data(), f.videoPixels.size());
    *video = VideoFrame{};
    video->xres = f.videoWidth;
    video->yres = f.videoHeight;
    video->fourCc = f.videoFourCc;
    video->lineStrideBytes = f.videoStride;
    video->data = copy;
    ++f.framesOut;
    return frameTypeVideo;
}

// Releases the copy made by the capture. Once every frame is given back, framesFreed equals
// framesOut; a frame without data is not counted.
FAKE_EXPORT void NDIlib_recv_free_video_v2(void *, const VideoFrame *video)
{
    Fake &f = fake();
    std::lock_guard lock(f.mutex);
    if (video && video->data) {
        delete[] video->data;
        ++f.framesFreed;
    }
}
