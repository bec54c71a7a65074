/*
 * Watches for a PulseAudio server that appears after start and plays blocks of sound on it. A
 * check at construction decides whether the timer runs; each probe then tries a playback stream on
 * a short-lived thread and posts the answer back to the object's own thread, where the flags
 * change. Each sound stream has a queue and a writing thread, which opens its connection on the
 * first block and, when a write fails, reports back to bring on an early probe.
 */
#include "audio/latesoundserver.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace qiv {

namespace {

constexpr int kProbeIntervalMs = 2000;
constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr size_t kMaxQueuedFrames = kRate / 2;
constexpr pa_usec_t kLatencyUsec = 150000;

pa_sample_spec sampleSpec()
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.rate = kRate;
    spec.channels = kChannels;
    return spec;
}

// A playback stream on the server, or null. Opened only once a server answers, so that
// libpulse never starts one of its own.
pa_simple *openPlayback(const char *streamName)
{
    if (!LateSoundServer::serverAnswers())
        return nullptr;
    const pa_sample_spec spec = sampleSpec();
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    // 150 ms is 7200 frames of 8 bytes, so 57600 bytes; the fields set to -1 leave the choice to
    // the server.
    attr.tlength = uint32_t(pa_usec_to_bytes(kLatencyUsec, &spec));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    int error = 0;
    return pa_simple_new(nullptr, "QIV Vavozarar", PA_STREAM_PLAYBACK, nullptr, streamName, &spec,
                         nullptr, &attr, &error);
}

} // namespace

LateSoundServer *LateSoundServer::instance()
{
    // Allocated and never deleted, so the worker threads that capture it or post to it keep a
    // valid object until the process ends.
    static LateSoundServer *server = new LateSoundServer;
    return server;
}

LateSoundServer::LateSoundServer()
{
    m_timer.setInterval(kProbeIntervalMs);
    m_timer.callOnTimeout([this] { probe(); });
    // Whether Qt Multimedia found a server is what a server answering now says: only when
    // none answers is a later one watched for.
    QThread *check = QThread::create([this] {
        const bool answered = serverAnswers();
        QMetaObject::invokeMethod(this, [this, answered] {
            m_watching = !answered;
            if (m_watching)
                m_timer.start();
        });
    });
    check->setObjectName(QStringLiteral("qiv-late-sound-probe"));
    connect(check, &QThread::finished, check, &QObject::deleteLater);
    check->start();
}

LateSoundServer::~LateSoundServer() = default;

void LateSoundServer::setClock(Clock &clock)
{
    // A stopped timer stays stopped, so that changing the clock does not start the probing before
    // the first check has decided on it.
    const bool running = m_timer.isActive();
    m_timer.setClock(clock);
    if (running)
        m_timer.start();
}

bool LateSoundServer::serverAnswers()
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "QIV Vavozarar");
    bool ready = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1000) {
            // Iterates without blocking and sleeps between rounds, so that a server that accepts
            // but does not reply cannot hold the loop beyond the time limit.
            pa_mainloop_iterate(loop, 0, nullptr);
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            QThread::msleep(5);
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    // The context uses this loop's API, so the loop is freed last.
    pa_mainloop_free(loop);
    return ready;
}

bool LateSoundServer::serverPlays()
{
    pa_simple *stream = openPlayback("probe");
    if (!stream)
        return false;
    pa_simple_free(stream);
    return true;
}

// One probe runs at a time. The timer goes on after a server is found, so the same path also
// notices when it disappears.
void LateSoundServer::probe()
{
    if (!m_watching || m_probing)
        return;
    m_probing = true;
    QThread *worker = QThread::create([this] {
        const bool plays = serverPlays();
        QMetaObject::invokeMethod(this, [this, plays] {
            m_probing = false;
            setAvailable(plays);
        });
    });
    worker->setObjectName(QStringLiteral("qiv-late-sound-probe"));
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void LateSoundServer::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    qInfo("audio: %s", available ? "a sound server came up -- media sound plays on it"
                                 : "the late sound server is gone");
    Q_EMIT availableChanged(available);
}

void LateSoundServer::noteStreamFailed()
{
    if (m_available)
        QTimer::singleShot(0, this, &LateSoundServer::probe);
}

// The writing thread of one stream.
class LateSoundStreamWorker
{
public:
    explicit LateSoundStreamWorker(QByteArray name)
        : m_name(std::move(name))
        , m_thread([this] { run(); })
    {
    }

    // The flag is set under the mutex, so the thread cannot miss it between testing its condition
    // and going to sleep. Queued blocks are discarded, but join still waits for an open or write
    // in progress.
    ~LateSoundStreamWorker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void push(std::vector<float> block)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queuedFrames += block.size() / kChannels;
            m_queue.push_back(std::move(block));
            // With blocks of 1024 frames, 23 make 23552 and fit; the 24th makes 24576 and pushes
            // out the oldest. The newest block stays even if it alone exceeds the limit.
            while (m_queuedFrames > kMaxQueuedFrames && m_queue.size() > 1) {
                m_queuedFrames -= m_queue.front().size() / kChannels;
                m_queue.pop_front();
            }
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "qiv-late-sound");
        pa_simple *stream = nullptr;
        QElapsedTimer sinceOpen;
        bool tried = false;
        for (;;) {
            std::vector<float> block;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                if (m_stop)
                    break;
                // The block is moved out under the lock, but opening and writing happen after its
                // release, so push does not wait for the server.
                block = std::move(m_queue.front());
                m_queue.pop_front();
                m_queuedFrames -= block.size() / kChannels;
            }
            if (!stream) {
                // A server that refused is asked again only every so often.
                if (tried && sinceOpen.elapsed() < kProbeIntervalMs)
                    continue;
                tried = true;
                sinceOpen.start();
                stream = openPlayback(m_name.constData());
                if (!stream)
                    continue;
            }
            int error = 0;
            if (pa_simple_write(stream, block.data(), block.size() * sizeof(float), &error) < 0) {
                pa_simple_free(stream);
                stream = nullptr;
                // Posted rather than called, since noteStreamFailed reads a flag that belongs to
                // the server object's thread. The next open waits until two seconds after the
                // previous attempt, which for a long-lived stream have already passed.
                QMetaObject::invokeMethod(LateSoundServer::instance(),
                                          [] { LateSoundServer::instance()->noteStreamFailed(); });
            }
        }
        if (stream)
            pa_simple_free(stream);
    }

    const QByteArray m_name;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::vector<float>> m_queue;
    size_t m_queuedFrames = 0;
    bool m_stop = false;
    // Must stay the last member: the thread starts in the constructor and uses the mutex, queue
    // and flag at once, so they have to exist first.
    std::thread m_thread;
};

LateSoundStream::LateSoundStream(const QString &name)
    : m_worker(std::make_unique<LateSoundStreamWorker>(name.toUtf8()))
{
}

LateSoundStream::~LateSoundStream() = default;

// Copies and scales the samples before queuing, so the caller may reuse its buffer on return.
void LateSoundStream::write(const float *samples, int frames, float volume)
{
    if (!samples || frames <= 0)
        return;
    std::vector<float> block(samples, samples + size_t(frames) * kChannels);
    if (volume != 1.0f) {
        for (float &sample : block)
            sample *= volume;
    }
    m_worker->push(std::move(block));
}

} // namespace qiv
