#include "outputs/ndisender.h"

#include "outputs/ndiruntime.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace qiv {

// What the sender and its pump threads share. A pump holds it for as long as its thread runs,
// so a pump that was left running never touches freed state; the runtime goes with it.
struct NdiSenderState
{
    QMutex frameMutex;
    QImage latest;
    bool pending = false;
    std::vector<NdiAudioBlock> audio;

    QMutex sendMutex;
    std::unique_ptr<NdiRuntime> runtime = std::make_unique<NdiRuntime>();

    std::atomic<int> status = NdiSender::Uninstalled;
    std::atomic<qint64> sent = 0;
    std::atomic<qint64> dropped = 0;
    std::atomic<int> ticks = 0;
    int frameRate = 30;
    // Pump threads that may still call into the runtime.
    std::atomic<int> runningPumps = 0;

    ~NdiSenderState()
    {
        QMutexLocker locker(&sendMutex);
        runtime.reset();
    }

    bool live() const { return status.load() == NdiSender::Live; }

    void sendBlocks(const std::vector<NdiAudioBlock> &blocks)
    {
        if (blocks.empty())
            return;
        QMutexLocker locker(&sendMutex);
        if (!live() || !runtime)
            return;
        for (const NdiAudioBlock &block : blocks)
            runtime->sendAudio(block.data.data(), block.sampleRate, block.channels, block.samples);
    }
};

// The pump: lives in its thread and sends on every timer tick.
class NdiPump : public QObject
{
    Q_OBJECT

public:
    NdiPump(std::shared_ptr<NdiSenderState> state, int intervalMs)
        : m_state(std::move(state))
        , m_timer(new QTimer(this))
    {
        ++m_state->runningPumps;
        m_timer->setInterval(intervalMs);
        connect(m_timer, &QTimer::timeout, this, &NdiPump::tick, Qt::DirectConnection);
    }

    ~NdiPump() override { --m_state->runningPumps; }

    void begin() { m_timer->start(); }

Q_SIGNALS:
    void counters(qint64 sent, qint64 dropped);

private:
    void tick()
    {
        NdiSenderState &s = *m_state;
        if (!s.live())
            return;
        QImage frame;
        std::vector<NdiAudioBlock> blocks;
        {
            QMutexLocker locker(&s.frameMutex);
            frame = s.latest;
            s.pending = false;
            blocks.swap(s.audio);
        }
        if (frame.isNull()) {
            s.sendBlocks(blocks);
            return;
        }
        // The runtime takes straight ARGB; a frame is converted here once, not on the GUI thread.
        if (frame.format() != QImage::Format_ARGB32) {
            if (frame.cacheKey() != m_convertedFrom) {
                m_convertedFrom = frame.cacheKey();
                m_converted = frame.convertToFormat(QImage::Format_ARGB32);
            }
            frame = m_converted;
        }
        {
            QMutexLocker locker(&s.sendMutex);
            if (!s.live() || !s.runtime)
                return;
            s.runtime->sendVideo(frame.constBits(), frame.width(), frame.height(),
                                 int(frame.bytesPerLine()), s.frameRate, 1);
        }
        s.sendBlocks(blocks);
        ++s.sent;
        if (++s.ticks >= 15) {
            s.ticks = 0;
            Q_EMIT counters(s.sent.load(), s.dropped.load());
        }
    }

    std::shared_ptr<NdiSenderState> m_state;
    QTimer *m_timer;
    qint64 m_convertedFrom = 0;
    QImage m_converted;
};

NdiSender::NdiSender(QObject *parent)
    : QObject(parent)
    , m_state(std::make_shared<NdiSenderState>())
{
    m_state->status = idleStatus();
}

NdiSender::~NdiSender()
{
    blockSignals(true);
    stop();
    // A pump left running keeps the shared state, and with it the runtime, until it ends.
    m_state.reset();
}

NdiSender::Status NdiSender::idleStatus() const
{
    return ndiRuntimePath().isEmpty() ? Uninstalled : Installed;
}

NdiSender::Status NdiSender::status() const
{
    return Status(m_state->status.load());
}

qint64 NdiSender::sentFrames() const
{
    return m_state->sent.load();
}

qint64 NdiSender::droppedFrames() const
{
    return m_state->dropped.load();
}

int NdiSender::queuedAudioBlocks() const
{
    QMutexLocker locker(&m_state->frameMutex);
    return int(m_state->audio.size());
}

QString NdiSender::runtimePath() const
{
    return m_state->runtime && m_state->runtime->isLoaded() ? m_state->runtime->path() : QString();
}

void NdiSender::setStatus(Status status)
{
    if (m_state->status.exchange(status) != status)
        Q_EMIT statusChanged(status);
}

bool NdiSender::start(const QString &sourceName)
{
    NdiSenderState &s = *m_state;
    if (status() == Starting || status() == Live)
        return true;
    s.sent = 0;
    s.dropped = 0;
    {
        QMutexLocker locker(&s.frameMutex);
        s.pending = false;
    }
    if (!s.runtime || !s.runtime->load()) {
        setStatus(Uninstalled);
        Q_EMIT failed(tr("NDI runtime not found — install NDI, then relaunch QIV."));
        return false;
    }
    setStatus(Starting);
    bool created;
    {
        QMutexLocker locker(&s.sendMutex);
        created = s.runtime->createSender(sourceName);
    }
    if (!created) {
        setStatus(Error);
        Q_EMIT failed(tr("NDI sender could not be created."));
        return false;
    }
    s.ticks = 0;
    const int rate = s.frameRate < 1 ? 30 : s.frameRate;
    m_pumpThread = new QThread;
    m_pumpThread->setObjectName(QStringLiteral("qiv-ndi-pump"));
    m_pump = new NdiPump(m_state, 1000 / rate);
    m_pump->moveToThread(m_pumpThread);
    connect(m_pumpThread, &QThread::started, m_pump, &NdiPump::begin);
    connect(m_pump, &NdiPump::counters, this, &NdiSender::countersChanged);
    // The pump goes with its thread, in that thread; a thread left running by stop deletes
    // itself once it ends.
    connect(m_pumpThread, &QThread::finished, m_pump, &QObject::deleteLater);
    connect(m_pumpThread, &QThread::finished, m_pumpThread, &QObject::deleteLater);
    m_pumpThread->start(QThread::InheritPriority);
    setStatus(Live);
    qInfo("ndi: sending \"%s\"", qPrintable(sourceName));
    return true;
}

void NdiSender::stop()
{
    NdiSenderState &s = *m_state;
    if (status() != Starting && status() != Live) {
        // Only an abandoned pump leaves a send instance; it is released here once no pump can
        // be inside it any more, else with the shared state when the last pump ends.
        if (s.runtime && s.runtime->hasSender() && s.runningPumps.load() == 0) {
            QMutexLocker locker(&s.sendMutex);
            s.runtime->destroySender();
        }
        return;
    }
    setStatus(Stopping);
    if (m_pumpThread) {
        m_pumpThread->quit();
        if (!m_pumpThread->wait(stopWaitMs)) {
            m_pumpThread = nullptr;
            m_pump = nullptr;
            if (s.runtime)
                s.runtime->pin();
            setStatus(Error);
            qWarning("ndi: the pump thread did not stop in %d ms; left running", stopWaitMs);
            Q_EMIT failed(tr("NDI sender did not stop cleanly; left running to avoid a crash."));
            return;
        }
        // The pump was deleted in its thread as it finished.
        delete m_pumpThread;
        m_pumpThread = nullptr;
        m_pump = nullptr;
    }
    if (s.runningPumps.load() == 0) {
        QMutexLocker locker(&s.sendMutex);
        if (s.runtime)
            s.runtime->destroySender();
    }
    {
        QMutexLocker locker(&s.frameMutex);
        s.latest = QImage();
        s.audio.clear();
    }
    setStatus(idleStatus());
}

void NdiSender::shutdown()
{
    stop();
    NdiSenderState &s = *m_state;
    if (s.runningPumps.load() == 0) {
        QMutexLocker locker(&s.sendMutex);
        s.runtime.reset();
    }
    setStatus(Uninstalled);
}

void NdiSender::sendVideo(const QImage &image)
{
    if (image.isNull())
        return;
    NdiSenderState &s = *m_state;
    QMutexLocker locker(&s.frameMutex);
    if (s.pending)
        ++s.dropped;
    s.latest = image;
    s.pending = true;
}

void NdiSender::sendAudio(NdiAudioBlock block)
{
    NdiSenderState &s = *m_state;
    if (!s.live() || block.isEmpty())
        return;
    QMutexLocker locker(&s.frameMutex);
    if (int(s.audio.size()) >= audioQueueLimit)
        s.audio.erase(s.audio.begin());
    s.audio.push_back(std::move(block));
}

} // namespace qiv

#include "ndisender.moc"
