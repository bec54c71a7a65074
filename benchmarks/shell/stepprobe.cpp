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
//        [--interval 400] [--keys walk|alternate|self] [--timeout 1000] [--detect damage|poll]
// walk: Right for the first half of the steps, Left for the rest; alternate: Right, Left, ...;
// self: no key, the probe's own client window over the region puts a new whole-region picture
// (MIT-SHM, as the program's backing store does) at the step's moment: what the server and the
// probe add to a change whose moment is known (the floor of the figures; no CPU figure).
// detect poll: captures the region back to back until it differs (each capture is an 8 MB copy
// in the server, which then waits for it: the server is busy with the probe all the time);
// damage (the default): waits for the server's XDamage report of drawing over the region and
// captures only the part drawn over, then, so the server is free for the program between its
// drawings and the figure is when the report of the changing drawing was read.
// Exit status 1 when a step's picture did not change within the timeout.

#include "support/percentile.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>

#include <poll.h>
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

// XDamage through dlopen, as XTest (no Xdamage.h here): the calls and the event of its ABI.
using DamageQuery = Bool (*)(Display *, int *, int *);
using DamageCreate = XID (*)(Display *, Drawable, int);
constexpr int damageReportRawRectangles = 0;
struct DamageNotifyEvent
{
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Drawable drawable;
    XID damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
};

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
    // Captures only the part bx,by bw x bh of the screen (within the region) into the start of
    // the shared memory and compares it with the same part of `before`, a whole-region capture.
    bool partDiffers(const char *before, int bx, int by, int bw, int bh)
    {
        const int screen = DefaultScreen(display);
        XImage *part = XShmCreateImage(display, DefaultVisual(display, screen),
                                       unsigned(DefaultDepth(display, screen)), ZPixmap,
                                       shm.shmaddr, &shm, unsigned(bw), unsigned(bh));
        if (!part)
            return false;
        bool differs = false;
        if (XShmGetImage(display, root, part, bx, by, AllPlanes)) {
            const size_t pixel = size_t(image->bits_per_pixel / 8);
            for (int row = 0; row < bh && !differs; ++row)
                differs = std::memcmp(part->data + size_t(row) * size_t(part->bytes_per_line),
                                      before + size_t(by - y + row) * size_t(image->bytes_per_line)
                                              + size_t(bx - x) * pixel,
                                      size_t(bw) * pixel) != 0;
        }
        XFree(part); // the header only: its pixels are the shared memory
        return differs;
    }
};

// The bounding box of the damage reported over the region since it was last taken.
struct DamageBox
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    void add(int x, int y, int w, int h)
    {
        if (empty()) {
            x0 = x, y0 = y, x1 = x + w, y1 = y + h;
            return;
        }
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x + w), y1 = std::max(y1, y + h);
    }
};

// The probe's own client: a window over the region, on a connection of its own, that puts a
// whole-region picture with MIT-SHM when told; two pictures that differ in a band of text lines.
struct SelfClient
{
    Display *display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XImage *image = nullptr;
    XShmSegmentInfo shm{};
    int shown = 0;

    bool open(int rx, int ry, int w, int h)
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            return false;
        const int screen = DefaultScreen(display);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = BlackPixel(display, screen);
        window = XCreateWindow(display, DefaultRootWindow(display), rx, ry, unsigned(w), unsigned(h), 0,
                               CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixel, &attributes);
        gc = XCreateGC(display, window, 0, nullptr);
        image = XShmCreateImage(display, DefaultVisual(display, screen),
                                unsigned(DefaultDepth(display, screen)), ZPixmap, nullptr, &shm,
                                unsigned(w), unsigned(h));
        if (!image)
            return false;
        const size_t bytes = size_t(image->bytes_per_line) * size_t(image->height);
        shm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (shm.shmid < 0)
            return false;
        shm.shmaddr = image->data = static_cast<char *>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = True;
        const bool attached = XShmAttach(display, &shm);
        XMapRaised(display, window);
        XSync(display, False);
        shmctl(shm.shmid, IPC_RMID, nullptr);
        paint(0);
        put();
        XSync(display, False);
        return attached;
    }
    // Off the clock: the next picture into the shared memory.
    void paint(int which)
    {
        shown = which;
        const size_t row = size_t(image->bytes_per_line);
        std::memset(image->data, 0x20, row * size_t(image->height));
        const int top = image->height * (which ? 3 : 6) / 10;
        for (int y = top; y < std::min(image->height, top + image->height / 10); ++y)
            std::memset(image->data + row * size_t(y), 0xf0, row);
    }
    // On the clock: the put, sent at once.
    void put()
    {
        XShmPutImage(display, window, gc, image, 0, 0, 0, 0, unsigned(image->width),
                     unsigned(image->height), False);
        XFlush(display);
    }
    void close()
    {
        if (!display)
            return;
        XUnmapWindow(display, window);
        XCloseDisplay(display);
        display = nullptr;
    }
};

} // namespace

int main(int argc, char **argv)
{
    long pid = 0, tid = 0;
    int rx = 0, ry = 0, rw = 1920, rh = 1080, steps = 100, intervalMs = 400, timeoutMs = 1000;
    std::string keys = "walk", detect = "damage";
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
        else if (option == "--detect")
            detect = value;
    }
    if (pid <= 0) {
        std::fprintf(stderr, "usage: %s --pid PID [--tid TID] [--region X,Y,W,H] [--steps N] "
                             "[--interval MS] [--keys walk|alternate|self] [--timeout MS] "
                             "[--detect damage|poll]\n", argv[0]);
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
    const bool self = keys == "self";
    SelfClient selfClient;
    if (self && !selfClient.open(rx, ry, rw, rh)) {
        std::fprintf(stderr, "stepprobe: the probe's own window could not be made\n");
        return 2;
    }
    const bool damage = detect == "damage";
    int damageEvent = 0;
    if (damage) {
        void *xdamage = dlopen("libXdamage.so.1", RTLD_NOW);
        const auto query = xdamage ? reinterpret_cast<DamageQuery>(dlsym(xdamage, "XDamageQueryExtension")) : nullptr;
        const auto create = xdamage ? reinterpret_cast<DamageCreate>(dlsym(xdamage, "XDamageCreate")) : nullptr;
        int errorBase = 0;
        if (!query || !create || !query(display, &damageEvent, &errorBase)) {
            std::fprintf(stderr, "stepprobe: no XDamage (libXdamage.so.1); use --detect poll\n");
            return 2;
        }
        // On the root window: the drawing of every window that draws to the screen.
        create(display, DefaultRootWindow(display), damageReportRawRectangles);
        XSync(display, False);
    }
    // Reads the damage events come so far (queued: only those Xlib has read already); true when
    // one touches the region, whose moment of reading is then in lastDamage and whose part of
    // the region is added to box.
    Clock::time_point lastDamage;
    DamageBox box;
    const auto damagedRegion = [&](bool queuedOnly) {
        bool touched = false;
        while (queuedOnly ? XEventsQueued(display, QueuedAlready) : XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent)
                continue;
            const auto &area = reinterpret_cast<const DamageNotifyEvent &>(event).area;
            if (area.x < rx + rw && area.x + area.width > rx && area.y < ry + rh
                && area.y + area.height > ry) {
                touched = true;
                lastDamage = Clock::now();
                const int x0 = std::max(rx, int(area.x)), y0 = std::max(ry, int(area.y));
                box.add(x0, y0, std::min(rx + rw, area.x + area.width) - x0,
                        std::min(ry + rh, area.y + area.height) - y0);
            }
        }
        return touched;
    };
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

    std::vector<double> latencies, firstDamage, confirmed, captures;
    int unchanged = 0;
    const double cpuStart = threadCpuMs(pid, tid);
    const auto runStart = Clock::now();
    for (int step = 0; step < steps; ++step) {
        const bool forward = keys == "alternate" ? step % 2 == 0 : step < steps / 2;
        const unsigned key = forward ? right : left;
        if (self)
            selfClient.paint(1 - selfClient.shown);
        grabber.grab();
        std::memcpy(before.data(), grabber.data(), grabber.bytes);
        if (damage) {
            XSync(display, False);
            damagedRegion(false);
            box = DamageBox();
        }
        const auto pressed = Clock::now();
        if (self) {
            selfClient.put();
        } else {
            fakeKey(display, key, True, CurrentTime);
            fakeKey(display, key, False, CurrentTime);
            XFlush(display);
        }
        // seen: when the pixels are known to have changed. Polling, when the capture that shows
        // them ends. With damage, when the report of the drawing that changed them was read:
        // the report read last before the capture that shows the change, or that capture's end
        // when a report came in with it (the change may be that drawing's). The capture is of
        // the part of the region drawn over since the last capture only, which keeps it short.
        double seen = -1, damaged = -1, captured = -1;
        int grabs = 0;
        while (ms(Clock::now() - pressed) < timeoutMs) {
            if (damage && !damagedRegion(false)) {
                pollfd fd{ConnectionNumber(display), POLLIN, 0};
                poll(&fd, 1, std::max(1, int(timeoutMs - ms(Clock::now() - pressed))));
                continue;
            }
            if (damage && damaged < 0)
                damaged = ms(lastDamage - pressed);
            const double reported = ms(lastDamage - pressed);
            bool differs = false;
            if (damage) {
                const DamageBox part = box;
                box = DamageBox();
                differs = grabber.partDiffers(before.data(), part.x0, part.y0, part.x1 - part.x0,
                                              part.y1 - part.y0);
            } else {
                grabber.grab();
                differs = std::memcmp(before.data(), grabber.data(), grabber.bytes) != 0;
            }
            ++grabs;
            if (differs) {
                captured = ms(Clock::now() - pressed);
                seen = damage && !damagedRegion(true) ? reported : captured;
                break;
            }
        }
        if (damaged >= 0)
            firstDamage.push_back(damaged);
        if (captured >= 0)
            confirmed.push_back(captured);
        captures.push_back(grabs);
        if (seen < 0)
            ++unchanged;
        else
            latencies.push_back(seen);
        // at: the key's time on the monotonic clock, as `perf record -k CLOCK_MONOTONIC` stamps.
        std::printf("step %3d %-5s %s at %.6f first damage %.3f captured %.3f (%d captures)\n", step,
                    self ? "self" : forward ? "Right" : "Left",
                    seen < 0 ? "unchanged" : (std::to_string(seen) + " ms").c_str(),
                    std::chrono::duration<double>(pressed.time_since_epoch()).count(), damaged,
                    captured, grabs);
        std::this_thread::sleep_until(pressed + std::chrono::milliseconds(intervalMs));
    }
    const double cpuSteps = threadCpuMs(pid, tid) - cpuStart;
    const auto runTime = Clock::now() - runStart;

    // The same time with no key: what the thread spends anyway (clocks, meters, previews).
    const double idleStart = threadCpuMs(pid, tid);
    std::this_thread::sleep_for(runTime);
    const double cpuIdle = threadCpuMs(pid, tid) - idleStart;

    selfClient.close();
    std::printf("poll_ms p50 %.2f max %.2f (region %dx%d+%d+%d, detect %s, captures a step p50 %.0f)\n",
                percentile(grabMs, 0.5), percentile(grabMs, 1.0), rw, rh, rx, ry, detect.c_str(),
                percentile(captures, 0.5));
    if (damage)
        std::printf("first_damage_ms p50 %.1f p90 %.1f; captured_ms p50 %.1f p90 %.1f p99 %.1f\n",
                    percentile(firstDamage, 0.5), percentile(firstDamage, 0.9),
                    percentile(confirmed, 0.5), percentile(confirmed, 0.9),
                    percentile(confirmed, 0.99));
    std::printf("key_to_pixels_ms p50 %.1f p90 %.1f p99 %.1f max %.1f (n %zu, unchanged %d)\n",
                percentile(latencies, 0.5), percentile(latencies, 0.9), percentile(latencies, 0.99),
                latencies.empty() ? 0.0 : *std::max_element(latencies.begin(), latencies.end()),
                latencies.size(), unchanged);
    std::printf("gui_cpu_ms_per_step %.2f (with keys %.2f, idle %.2f per %d ms)\n",
                (cpuSteps - cpuIdle) / steps, cpuSteps / steps, cpuIdle / steps, intervalMs);
    XCloseDisplay(display);
    return unchanged ? 1 : 0;
}
