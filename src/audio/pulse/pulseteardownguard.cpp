// Qt 6.4 tears down its PulseAudio connections (the sinks' one and the device list's one, each
// with a threaded main loop of its own) from static destructors, and disconnects and releases
// the context without taking the main loop's lock while the loop's thread still runs. libpulse
// then frees the connection's I/O events under the running loop, which aborts the program at
// exit ("Assertion 'm->io_events_please_scan == 0' failed ... cleanup_io_events()").
//
// These definitions sit in front of libpulse's. They note which threaded main loop each
// context Qt Multimedia makes runs on, and hold that loop's lock (it is recursive) around
// Qt Multimedia's pa_context_disconnect and pa_context_unref when called from outside the loop,
// as libpulse asks of every call on a threaded loop's objects. Every other caller is passed
// through unchanged.
#include "audio/pulse/pulseqtcaller.h"

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include <dlfcn.h>

namespace {

template<typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The threaded loops by their API, and the contexts made on them. Never destroyed: it is
// used while static destructors run.
struct Loops
{
    std::mutex mutex;
    std::vector<std::pair<const pa_mainloop_api *, pa_threaded_mainloop *>> apis;
    std::vector<std::pair<const pa_context *, pa_threaded_mainloop *>> contexts;
};

Loops &loops()
{
    static Loops *const known = new Loops;
    return *known;
}

template<typename Key>
pa_threaded_mainloop *find(const std::vector<std::pair<Key, pa_threaded_mainloop *>> &list, Key key)
{
    const auto it = std::find_if(list.cbegin(), list.cend(),
                                 [key](const auto &entry) { return entry.first == key; });
    return it == list.cend() ? nullptr : it->second;
}

// The loop a context of Qt Multimedia's runs on, or null; forget drops the context.
pa_threaded_mainloop *loopOf(const pa_context *context, bool forget)
{
    Loops &known = loops();
    std::lock_guard lock(known.mutex);
    pa_threaded_mainloop *loop = find(known.contexts, context);
    if (forget)
        std::erase_if(known.contexts,
                      [context](const auto &entry) { return entry.first == context; });
    return loop;
}

// Runs call with the loop's lock held unless there is no loop or this is the loop's thread.
template<typename Call>
void underLoopLock(pa_threaded_mainloop *loop, Call call)
{
    const bool lock = loop && !pa_threaded_mainloop_in_thread(loop);
    if (lock)
        pa_threaded_mainloop_lock(loop);
    call();
    if (lock)
        pa_threaded_mainloop_unlock(loop);
}

} // namespace

extern "C" pa_mainloop_api *pa_threaded_mainloop_get_api(pa_threaded_mainloop *m)
{
    using GetApi = pa_mainloop_api *(*)(pa_threaded_mainloop *);
    static const GetApi real = next<GetApi>("pa_threaded_mainloop_get_api");
    pa_mainloop_api *api = real ? real(m) : nullptr;
    if (api && m) {
        Loops &known = loops();
        std::lock_guard lock(known.mutex);
        if (!find(known.apis, static_cast<const pa_mainloop_api *>(api)))
            known.apis.emplace_back(api, m);
    }
    return api;
}

extern "C" pa_context *pa_context_new(pa_mainloop_api *mainloop, const char *name)
{
    using New = pa_context *(*)(pa_mainloop_api *, const char *);
    static const New real = next<New>("pa_context_new");
    pa_context *context = real ? real(mainloop, name) : nullptr;
    if (context && qiv::pulse::calledFromQtMultimedia(__builtin_return_address(0))) {
        Loops &known = loops();
        std::lock_guard lock(known.mutex);
        if (pa_threaded_mainloop *loop
            = find(known.apis, static_cast<const pa_mainloop_api *>(mainloop)))
            known.contexts.emplace_back(context, loop);
    }
    return context;
}

extern "C" void pa_context_disconnect(pa_context *c)
{
    using Disconnect = void (*)(pa_context *);
    static const Disconnect real = next<Disconnect>("pa_context_disconnect");
    if (!real)
        return;
    pa_threaded_mainloop *loop = qiv::pulse::calledFromQtMultimedia(__builtin_return_address(0))
                                         ? loopOf(c, false)
                                         : nullptr;
    underLoopLock(loop, [&] { real(c); });
}

extern "C" void pa_context_unref(pa_context *c)
{
    using Unref = void (*)(pa_context *);
    static const Unref real = next<Unref>("pa_context_unref");
    if (!real)
        return;
    // Qt Multimedia holds one reference and gives it up once.
    pa_threaded_mainloop *loop = qiv::pulse::calledFromQtMultimedia(__builtin_return_address(0))
                                         ? loopOf(c, true)
                                         : nullptr;
    underLoopLock(loop, [&] { real(c); });
}
