#pragma once

#include "stream/core/streamdestinations.h"
#include "stream/core/streampreflight.h"
#include "stream/core/streamsettings.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace qiv {

// The pre-stream test: every usable destination in turn, on a worker thread. An RTMP server
// is asked to take the key for a moment (nothing is streamed to it), an SRT receiver is
// connected to with the stream id and passphrase. One row per destination arrives with
// changed(); the run can be cancelled between and during checks. Lives on the GUI thread.
class StreamPreflightRunner : public QObject
{
    Q_OBJECT
public:
    using SocketFactory = std::function<std::unique_ptr<streampreflight::PreflightSocket>()>;
    using BandwidthTest = std::function<streampreflight::Measurement(
            const StreamDestinationEntry &, const StreamSettings &, const std::atomic<bool> *)>;
    using SrtCheck = std::function<streampreflight::Measurement(const StreamDestinationEntry &)>;

    explicit StreamPreflightRunner(QObject *parent = nullptr);
    // Cancels and waits for the worker.
    ~StreamPreflightRunner() override;

    SocketFactory socketFactory; // default: a QtPreflightSocket
    Clock *clock = &Clock::system(); // of the checks' times, on the worker thread
    BandwidthTest bandwidthTest; // Twitch's test stream; empty: Twitch is probed as RTMP
    SrtCheck srtCheck; // connects to an SRT receiver; empty: its host is only looked up

    // Nothing while a run is in progress.
    void start(const QList<StreamDestinationEntry> &destinations, const StreamSettings &settings);
    // Sets the cancel flag; returns its previous value.
    bool cancel();
    // Drops the rows of a destination whose address or key changed: they no longer hold.
    void forget(const QString &destinationId);

    bool isRunning() const { return m_running; }
    QString currentDestination() const { return m_current; }
    const QList<streampreflight::DestinationResult> &results() const { return m_results; }

Q_SIGNALS:
    void changed();
    void finished();

private:
    struct Work
    {
        QList<StreamDestinationEntry> destinations;
        StreamSettings settings;
        int needKbps = 0;
        SocketFactory socketFactory;
        Clock *clock = nullptr;
        BandwidthTest bandwidthTest;
        SrtCheck srtCheck;
    };
    void run(const Work &work);

    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
    QList<streampreflight::DestinationResult> m_results;
    QString m_current;
};

} // namespace qiv
