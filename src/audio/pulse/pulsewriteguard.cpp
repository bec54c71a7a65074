// A sound device that fails while Qt writes to it must not leave Qt holding the PulseAudio
// lock. Qt 6.4's PulseAudio sink locks the main loop in QPulseAudioSink::write() and returns
// without unlocking when pa_stream_begin_write() or pa_stream_write() fails: a stream the
// server kills between the sink's free-space check and its write leaves the lock held by the
// GUI thread, and the next sink opened waits for the main loop for ever.
//
// These two definitions sit in front of libpulse's. When a call made from Qt Multimedia fails,
// the write is swallowed as if it had succeeded (the stream is dead, there is nothing to lose),
// so Qt takes its ordinary path and unlocks. The dead stream still reports no free space, which
// is how the engine finds the failed sink. Every other caller, and every call that succeeds,
// gets libpulse's answer unchanged.
#include "audio/pulse/pulseqtcaller.h"

#include <QAudioSink>

#include <cstddef>
#include <cstdint>
#include <vector>

#include <dlfcn.h>

extern "C" {
struct pa_stream;
using QivPaFreeCb = void (*)(void *);
int pa_stream_begin_write(pa_stream *s, void **data, size_t *nbytes);
int pa_stream_write(pa_stream *s, const void *data, size_t nbytes, QivPaFreeCb freeCb,
                    int64_t offset, int seek);
}

namespace {

using BeginWrite = int (*)(pa_stream *, void **, size_t *);
using Write = int (*)(pa_stream *, const void *, size_t, QivPaFreeCb, int64_t, int);

template<typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

const void *objectBase(const void *address)
{
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

} // namespace

bool qiv::pulse::calledFromQtMultimedia(const void *returnAddress)
{
    static const void *const qt
            = objectBase(reinterpret_cast<const void *>(&QAudioSink::staticMetaObject));
    return qt && objectBase(returnAddress) == qt;
}

extern "C" int pa_stream_begin_write(pa_stream *s, void **data, size_t *nbytes)
{
    static const BeginWrite real = next<BeginWrite>("pa_stream_begin_write");
    const int result = real ? real(s, data, nbytes) : -1;
    if (result >= 0 || !data || !nbytes || *nbytes == 0
        || !qiv::pulse::calledFromQtMultimedia(__builtin_return_address(0)))
        return result;
    // Qt copies into this and hands it to pa_stream_write, which fails on the dead stream.
    thread_local std::vector<char> scratch;
    scratch.resize(*nbytes);
    *data = scratch.data();
    return 0;
}

extern "C" int pa_stream_write(pa_stream *s, const void *data, size_t nbytes, QivPaFreeCb freeCb,
                               int64_t offset, int seek)
{
    static const Write real = next<Write>("pa_stream_write");
    const int result = real ? real(s, data, nbytes, freeCb, offset, seek) : -1;
    if (result >= 0 || !qiv::pulse::calledFromQtMultimedia(__builtin_return_address(0)))
        return result;
    return 0;
}
