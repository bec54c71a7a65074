#pragma once

#include "detection/songid/songbank.h"
#include "model/clock.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace qiv {

// Listens to the room: keeps the newest 8 s of captured audio, tries once a
// second to match them against its own Song Bank off the GUI thread, and
// reports a confirmed title (three agreeing attempts for a new one), the
// position in it, and its loss after 12 s without a match.
class SongRecognizer : public QObject
{
    Q_OBJECT

public:
    explicit SongRecognizer(QObject *parent = nullptr);
    ~SongRecognizer() override;

    // Loads the default bank file; an attempt in flight keeps reading the bank it started with.
    bool loadBank();
    // Reads the default bank file on a worker thread and takes it here, then bankLoaded; a
    // large bank takes seconds to read. A later load, synchronous or not, wins.
    void loadBankInBackground();
    int bankSize() const;
    void startPolling();
    void stopPolling();
    bool isRunning() const { return m_running; }

    // Any thread (the capture thread).
    void feedAudio(const std::vector<float> &samples, int rate);
    // Seconds into the confirmed recording, or -1. Any thread.
    double songPosition() const;

    // The newest audio, oldest first (for diagnostics and checks).
    std::vector<float> bufferedAudio() const;

    // The clock of the once-a-second attempts and of the 12 s and 20 s rules (by default the
    // system's); running attempts go on on it. It outlives the recogniser.
    void setClock(Clock &clock);

    // Driven by the poll timer; a worker thread hands its result back through takeAttemptResult.
    void poll();
    void takeAttemptResult(const SongBankMatch &match, IdentifyTrace trace);

Q_SIGNALS:
    void identified(const QString &title, const QString &id);
    void offset(const QString &title, double seconds);
    void lost();
    void attempted(const qiv::IdentifyTrace &trace);
    void bankLoaded(bool ok);

private:
    qint64 elapsedSinceMatch() const;

    std::shared_ptr<const SongBank> m_bank;
    quint64 m_loadGeneration = 0; // GUI thread
    std::atomic_bool m_running = false;
    std::atomic_bool m_busy = false;

    mutable QMutex m_ringMutex;
    std::vector<float> m_ring;
    size_t m_ringStart = 0;
    size_t m_ringCount = 0;
    int m_sampleRate = 16000;

    ClockTimer m_pollTimer{Clock::system()};

    mutable QMutex m_stateMutex;
    QString m_lastTitle;
    QString m_lastId;
    double m_lastOffset = -1.0;
    qint64 m_matchedAt = 0;
    QString m_currentTitle;
    QString m_candidateTitle;
    int m_candidateCount = 0;
    bool m_lostState = true;
    Clock *m_clock = &Clock::system();
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::IdentifyTrace)
