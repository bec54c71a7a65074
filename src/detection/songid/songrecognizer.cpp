/*
 * Recognises the song in a live audio stream by matching its last seconds against a bank of
 * recordings. Incoming samples fill a ring buffer, and a timer regularly copies it to a worker
 * thread for matching. The result returns through the application's event loop, where repeated
 * matches become signals for a new song, its position or its loss. One mutex guards the ring and
 * another the match state, while the bank is replaced as a whole and not edited in place. A bank
 * with entries must be loaded before polling will start.
 */
#include "detection/songid/songrecognizer.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>

#include <thread>

namespace qiv {

namespace {

// Number of matches a new title needs before it replaces the current one.
constexpr int confirmations = 3;
constexpr qint64 lostAfterMs = 12000;
// Longer than lostAfterMs, so it limits the extrapolated position when no attempt finishes to
// report the loss.
constexpr qint64 positionValidMs = 20000;

} // namespace

SongRecognizer::SongRecognizer(QObject *parent)
    : QObject(parent)
    , m_bank(std::make_shared<const SongBank>())
{
    // Registered so that the trace can also travel through queued signal connections.
    qRegisterMetaType<qiv::IdentifyTrace>();
    m_pollTimer.setInterval(1000);
    m_pollTimer.callOnTimeout([this] { poll(); });
    m_matchedAt = m_clock->monotonicMs();
}

SongRecognizer::~SongRecognizer()
{
    stopPolling();
}

void SongRecognizer::setClock(Clock &clock)
{
    {
        QMutexLocker lock(&m_stateMutex);
        m_clock = &clock;
        // Readings of two clocks cannot be compared, so the match time is taken afresh from the
        // new one.
        m_matchedAt = m_clock->monotonicMs();
    }
    const bool polling = m_pollTimer.isActive();
    m_pollTimer.setClock(clock);
    if (polling)
        m_pollTimer.start();
}

bool SongRecognizer::loadBank()
{
    // Raising the generation makes a background load still under way drop its result instead of
    // replacing this bank.
    ++m_loadGeneration;
    auto bank = std::make_shared<SongBank>();
    const bool ok = bank->load();
    m_bank = std::move(bank);
    return ok;
}

// Reads the bank on a detached thread and installs it on the application's thread. With two calls
// numbered 1 and 2, the result of 1 is dropped even if it arrives last.
void SongRecognizer::loadBankInBackground()
{
    const quint64 generation = ++m_loadGeneration;
    QPointer<SongRecognizer> self(this);
    std::thread([self, generation] {
        auto bank = std::make_shared<SongBank>();
        const bool ok = bank->load();
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, ok, bank = std::shared_ptr<const SongBank>(std::move(bank))] {
                    if (!self || self->m_loadGeneration != generation)
                        return;
                    self->m_bank = bank;
                    Q_EMIT self->bankLoaded(ok);
                },
                Qt::QueuedConnection);
    }).detach();
}

int SongRecognizer::bankSize() const
{
    return int(m_bank->entries.size());
}

void SongRecognizer::startPolling()
{
    if (m_running || m_bank->entries.isEmpty())
        return;
    m_running = true;
    {
        QMutexLocker lock(&m_ringMutex);
        m_ringStart = 0;
        m_ringCount = 0;
    }
    {
        QMutexLocker lock(&m_stateMutex);
        m_lastTitle.clear();
        m_lastId.clear();
        m_currentTitle.clear();
        // A negative offset means no known position, and starting in the lost state keeps lost()
        // from being emitted before a first accepted match.
        m_lastOffset = -1.0;
        m_lostState = true;
    }
    m_pollTimer.start();
}

void SongRecognizer::stopPolling()
{
    if (!m_running)
        return;
    m_running = false;
    m_pollTimer.stop();
}

void SongRecognizer::feedAudio(const std::vector<float> &samples, int rate)
{
    if (!m_running || samples.empty() || rate <= 0)
        return;
    QMutexLocker lock(&m_ringMutex);
    // The ring holds 8 seconds, 384000 samples at 48000 Hz. A change of rate empties it, because
    // samples of two rates cannot be matched as one window.
    const size_t capacity = size_t(rate) * 8;
    if (rate != m_sampleRate || m_ring.size() != capacity) {
        m_ring.assign(capacity, 0.0f);
        m_ringStart = 0;
        m_ringCount = 0;
    }
    m_sampleRate = rate;
    for (float s : samples) {
        if (m_ringCount < capacity) {
            m_ring[(m_ringStart + m_ringCount) % capacity] = s;
            ++m_ringCount;
        } else {
            // In a full ring the oldest sample sits at m_ringStart, so it is overwritten and the
            // start moves on by one.
            m_ring[m_ringStart] = s;
            m_ringStart = (m_ringStart + 1) % capacity;
        }
    }
}

// Copies the ring from oldest to newest, so the worker can match without holding the mutex.
std::vector<float> SongRecognizer::bufferedAudio() const
{
    QMutexLocker lock(&m_ringMutex);
    std::vector<float> out;
    out.reserve(m_ringCount);
    for (size_t i = 0; i < m_ringCount; ++i)
        out.push_back(m_ring[(m_ringStart + i) % m_ring.size()]);
    return out;
}

void SongRecognizer::poll()
{
    if (!m_running)
        return;
    bool expected = false;
    // Lets one attempt run at a time: ticks that come during a slow match are skipped until its
    // result has been taken.
    if (!m_busy.compare_exchange_strong(expected, true))
        return;
    int rate = 0;
    std::vector<float> snapshot;
    {
        QMutexLocker lock(&m_ringMutex);
        rate = m_sampleRate;
    }
    snapshot = bufferedAudio();
    if (snapshot.size() < size_t(rate) * 4) {
        IdentifyTrace trace;
        trace.verdict = QStringLiteral("only %1s of audio buffered (need 4s)")
                                .arg(double(snapshot.size()) / rate, 0, 'f', 1);
        // No worker starts on this path, so the flag must be released here or later ticks would
        // all be skipped.
        m_busy = false;
        Q_EMIT attempted(trace);
        return;
    }
    // The worker holds its own reference to the bank, so a reload or the
    // recogniser's end never frees what it reads; the result is delivered
    // only while the recogniser exists.
    std::shared_ptr<const SongBank> bank = m_bank;
    QPointer<SongRecognizer> self(this);
    std::thread([bank, self, snapshot = std::move(snapshot), rate] {
        IdentifyTrace trace;
        const SongBankMatch match = bank->match(snapshot, rate, &trace);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, match, trace] {
                    if (self)
                        self->takeAttemptResult(match, trace);
                },
                Qt::QueuedConnection);
    }).detach();
}

// Takes no lock itself: both callers hold m_stateMutex, under which setClock() changes the clock
// and the match time together.
qint64 SongRecognizer::elapsedSinceMatch() const
{
    return m_clock->monotonicMs() - m_matchedAt;
}

void SongRecognizer::takeAttemptResult(const SongBankMatch &match, IdentifyTrace trace)
{
    // Released before the running check, so a result that arrives after a stop does not block
    // later attempts.
    m_busy = false;
    if (!m_running) {
        Q_EMIT attempted(trace);
        return;
    }
    if (match.id.isEmpty()) {
        {
            QMutexLocker lock(&m_stateMutex);
            // An attempt without a match restarts the candidate's count but leaves the current
            // title until the time limit passes.
            m_candidateTitle.clear();
            m_candidateCount = 0;
        }
        Q_EMIT attempted(trace);
    } else {
        bool accepted = false;
        bool isNew = false;
        {
            QMutexLocker lock(&m_stateMutex);
            // The current title is accepted at once, which refreshes its offset and time. Another
            // title is counted first: while A is current, B is held at 1 and 2 and accepted at 3.
            if (match.title == m_currentTitle) {
                accepted = true;
            } else if (match.title == m_candidateTitle) {
                accepted = ++m_candidateCount >= confirmations;
            } else {
                m_candidateTitle = match.title;
                m_candidateCount = 1;
            }
            if (!accepted) {
                trace.verdict = QStringLiteral("%1  (holding %2/%3 -- not live yet)")
                                        .arg(trace.verdict)
                                        .arg(m_candidateCount)
                                        .arg(confirmations);
            } else {
                m_lastTitle = match.title;
                m_lastId = match.id;
                m_lastOffset = match.offsetSeconds;
                m_matchedAt = m_clock->monotonicMs();
                m_lostState = false;
                if (match.title != m_currentTitle) {
                    m_currentTitle = match.title;
                    isNew = true;
                }
            }
        }
        // Signals are emitted after the mutex is released, so a directly connected slot may call
        // songPosition().
        Q_EMIT attempted(trace);
        if (accepted) {
            if (isNew)
                Q_EMIT identified(match.title, match.id);
            Q_EMIT offset(match.title, match.offsetSeconds);
            return;
        }
    }
    bool lostNow = false;
    {
        QMutexLocker lock(&m_stateMutex);
        // Reached after an empty or a held result. With the last accepted match at 50000 ms, 62000
        // is still in time and 62001 is lost; the flag limits this to one signal until another
        // match is accepted.
        if (!m_lostState && elapsedSinceMatch() > lostAfterMs) {
            m_lostState = true;
            m_currentTitle.clear();
            m_lastOffset = -1.0;
            lostNow = true;
        }
    }
    if (lostNow)
        Q_EMIT lost();
}

// Extrapolates from the last accepted match: an offset of 30.0 s read 2500 ms later gives 32.5.
// Returns -1 when no position is known or the match is too old.
double SongRecognizer::songPosition() const
{
    QMutexLocker lock(&m_stateMutex);
    if (m_lastOffset < 0)
        return -1.0;
    const qint64 elapsed = elapsedSinceMatch();
    if (elapsed > positionValidMs)
        return -1.0;
    return m_lastOffset + double(elapsed) / 1000.0;
}

} // namespace qiv
