// qiv-bench-stepprobe: what a step of the running program costs, seen from outside it.
//
// Presses Right or Left with XTest on the X server of DISPLAY (the key goes to the focused
// window), then polls a rectangle of the root window (the audience window) with MIT-SHM until
// its pixels differ from the picture before the key; prints each step's key → changed pixels
// time and, at the end, p50/p90/p99/max and the CPU time of one thread of the program (the GUI
// thread by default) per step, from /proc/<pid>/task/<tid>/schedstat, over all steps and over
// as long a time with no key (the idle cost, which is subtracted).
//
// Usage: qiv-bench-stepprobe --pid PID [--tid TID] [--region X,Y,W,H] [--steps 100]
//        [--interval 400] [--keys walk|alternate] [--timeout 1000]
// walk: Right for the first half of the steps, Left for the rest; alternate: Right, Left, ...
// Exit status 1 when a step's picture did not change within the timeout.

#include "support/percentile.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using qiv::test::percentile;

namespace {

using Clock = std::chrono::steady_clock;
using FakeKey = int (*)(Display *, unsigned int, int, unsigned long);

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Nanoseconds the thread has run, the first field of schedstat.
double threadCpuMs(long pid, long tid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/schedstat");
    unsigned long long ns = 0;
    in >> ns;
    return in ? double(ns) / 1e6 : -1;
}

struct Grabber
{
    Display *display = nullptr;
    Window root = 0;
    XImage *image = nullptr;
    XShmSegmentInfo shm{};
    int x = 0, y = 0;
    size_t bytes = 0;

    bool open(Display *d, int rx, int ry, int w, int h)
    {
        display = d;
        root = DefaultRootWindow(d);
        x = rx;
        y = ry;
        const int screen = DefaultScreen(d);
        image = XShmCreateImage(d, DefaultVisual(d, screen), unsigned(DefaultDepth(d, screen)),
                                ZPixmap, nullptr, &shm, unsigned(w), unsigned(h));
        if (!image)
            return false;
        bytes = size_t(image->bytes_per_line) * size_t(image->height);
        shm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (shm.shmid < 0)
            return false;
        shm.shmaddr = image->data = static_cast<char *>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        const bool attached = XShmAttach(d, &shm);
        XSync(d, False);
        shmctl(shm.shmid, IPC_RMID, nullptr);
        return attached;
    }
    bool grab() { return XShmGetImage(display, root, image, x, y, AllPlanes); }
    const char *data() const { return image->data; }
};

} // namespace

int main(int argc, char **argv)
{
    long pid = 0, tid = 0;
    int rx = 0, ry = 0, rw = 1920, rh = 1080, steps = 100, intervalMs = 400, timeoutMs = 1000;
    std::string keys = "walk";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char *value = argv[i + 1];
        if (option == "--pid")
            pid = std::atol(value);
        else if (option == "--tid")
            tid = std::atol(value);
        else if (option == "--region")
            std::sscanf(value, "%d,%d,%d,%d", &rx, &ry, &rw, &rh);
        else if (option == "--steps")
            steps = std::atoi(value);
        else if (option == "--interval")
            intervalMs = std::atoi(value);
        else if (option == "--timeout")
            timeoutMs = std::atoi(value);
        else if (option == "--keys")
            keys = value;
    }
    if (pid <= 0) {
        std::fprintf(stderr, "usage: %s --pid PID [--tid TID] [--region X,Y,W,H] [--steps N] "
                             "[--interval MS] [--keys walk|alternate] [--timeout MS]\n", argv[0]);
        return 2;
    }
    if (tid <= 0)
        tid = pid;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "stepprobe: no X display\n");
        return 2;
    }
    void *xtest = dlopen("libXtst.so.6", RTLD_NOW);
    const auto fakeKey = xtest ? reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent")) : nullptr;
    if (!fakeKey) {
        std::fprintf(stderr, "stepprobe: no XTest (libXtst.so.6)\n");
        return 2;
    }
    Grabber grabber;
    if (!XShmQueryExtension(display) || !grabber.open(display, rx, ry, rw, rh)) {
        std::fprintf(stderr, "stepprobe: no MIT-SHM grab of %dx%d+%d+%d\n", rw, rh, rx, ry);
        return 2;
    }
    const unsigned right = XKeysymToKeycode(display, XK_Right);
    const unsigned left = XKeysymToKeycode(display, XK_Left);
    std::vector<char> before(grabber.bytes);

    // How long one poll takes: the resolution of the figures.
    std::vector<double> grabMs;
    for (int i = 0; i < 10; ++i) {
        const auto t = Clock::now();
        grabber.grab();
        grabMs.push_back(ms(Clock::now() - t));
    }

    std::vector<double> latencies;
    int unchanged = 0;
    const double cpuStart = threadCpuMs(pid, tid);
    const auto runStart = Clock::now();
    for (int step = 0; step < steps; ++step) {
        const bool forward = keys == "alternate" ? step % 2 == 0 : step < steps / 2;
        const unsigned key = forward ? right : left;
        grabber.grab();
        std::memcpy(before.data(), grabber.data(), grabber.bytes);
        const auto pressed = Clock::now();
        fakeKey(display, key, True, CurrentTime);
        fakeKey(display, key, False, CurrentTime);
        XFlush(display);
        double seen = -1;
        while (ms(Clock::now() - pressed) < timeoutMs) {
            grabber.grab();
            if (std::memcmp(before.data(), grabber.data(), grabber.bytes) != 0) {
                seen = ms(Clock::now() - pressed);
                break;
            }
        }
        if (seen < 0)
            ++unchanged;
        else
            latencies.push_back(seen);
        // at: the key's time on the monotonic clock, as `perf record -k CLOCK_MONOTONIC` stamps.
        std::printf("step %3d %-5s %s at %.6f\n", step, forward ? "Right" : "Left",
                    seen < 0 ? "unchanged" : (std::to_string(seen) + " ms").c_str(),
                    std::chrono::duration<double>(pressed.time_since_epoch()).count());
        std::this_thread::sleep_until(pressed + std::chrono::milliseconds(intervalMs));
    }
    const double cpuSteps = threadCpuMs(pid, tid) - cpuStart;
    const auto runTime = Clock::now() - runStart;

    // The same time with no key: what the thread spends anyway (clocks, meters, previews).
    const double idleStart = threadCpuMs(pid, tid);
    std::this_thread::sleep_for(runTime);
    const double cpuIdle = threadCpuMs(pid, tid) - idleStart;

    std::printf("poll_ms p50 %.2f max %.2f (region %dx%d+%d+%d)\n", percentile(grabMs, 0.5),
                percentile(grabMs, 1.0), rw, rh, rx, ry);
    std::printf("key_to_pixels_ms p50 %.1f p90 %.1f p99 %.1f max %.1f (n %zu, unchanged %d)\n",
                percentile(latencies, 0.5), percentile(latencies, 0.9), percentile(latencies, 0.99),
                latencies.empty() ? 0.0 : *std::max_element(latencies.begin(), latencies.end()),
                latencies.size(), unchanged);
    std::printf("gui_cpu_ms_per_step %.2f (with keys %.2f, idle %.2f per %d ms)\n",
                (cpuSteps - cpuIdle) / steps, cpuSteps / steps, cpuIdle / steps, intervalMs);
    XCloseDisplay(display);
    return unchanged ? 1 : 0;
}
