#pragma once

#include "model/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace qiv {

// Opt-in usage telemetry. Events are recorded only while consent is granted,
// gathered into batch documents, queued in "Telemetry/queue.jsonl" of the
// application data folder and uploaded one at a time with back-off. A failed
// upload never loses a batch it may retry; withdrawing consent deletes
// everything that waits. Everything runs on the GUI thread.
class Telemetry : public QObject
{
public:
    enum Consent { NotAsked = 0, Granted = 1, Denied = 2 };

    // The events' times, the back-off, the uptime and the flush timer run on clock.
    explicit Telemetry(Clock &clock = Clock::system(), QObject *parent = nullptr);

    static Telemetry &instance();

    static Consent consent();
    void setConsent(Consent consent);
    static bool includesTitles();
    static void setIncludesTitles(bool on);
    static QString installId();
    static QString hashText(const QString &text);

    void start();
    void track(const QString &name, const QVariantMap &props = {});
    void flush();
    void flushIfGranted();
    void appQuit();

    // Keeps bools, 32/64-bit ints and doubles, cuts texts to 120 UTF-16 units,
    // drops every other value with its key.
    static QVariantMap eventProps(const QVariantMap &props);
    // The batch document for the pending events (compact JSON, one line).
    QByteArray batchJson() const;
    // "hw": "cpu_<n>t" with n at least 1.
    static QString hardwareTag(int idealThreadCount);

    static QString queuePath();

    // Test access: the state and the upload time-out.
    void setTransferTimeoutMs(int ms) { m_transferTimeoutMs = ms; }
    const QList<QVariantMap> &pendingEvents() const { return m_pending; }
    const QList<QByteArray> &queuedBatches() const { return m_queue; }
    QDateTime nextAttempt() const { return m_nextAttempt; }
    int failureCount() const { return m_failures; }
    bool uploadInFlight() const { return m_inFlight; }
    bool timerRunning() const;
    QString sessionId() const { return m_sessionId; }

    static constexpr qint64 maxQueueBytes = 2 * 1024 * 1024;
    static constexpr int flushIntervalMs = 120000;
    static constexpr int batchEventCount = 50;

private:
    QDateTime now() const;
    void ensureRunning();
    void post();
    void onReply(QNetworkReply *reply, const QByteArray &sent);
    void loadQueue();
    void saveQueue();
    void trimQueue();

    QNetworkAccessManager *m_network = nullptr;
    Clock *m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    QList<QVariantMap> m_pending;
    QList<QByteArray> m_queue;
    QString m_sessionId;
    QDateTime m_sessionStart;
    QDateTime m_nextAttempt;
    int m_failures = 0;
    bool m_queueLoaded = false;
    bool m_inFlight = false;
    // The stored consent, read at construction and start and kept by setConsent,
    // so recording an event does not open the settings.
    Consent m_consent = NotAsked;
    int m_transferTimeoutMs = 15000;
};

} // namespace qiv
