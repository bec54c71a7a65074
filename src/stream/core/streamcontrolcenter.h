#pragma once

#include "model/clock.h"
#include "model/cue.h"
#include "model/streamcontrolsource.h"
#include "stream/core/destinationhealth.h"
#include "stream/core/streamschedule.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qiv {

// The one place where every request to go live, end the stream or start or stop the
// recording is decided: dropped when it holds already, run at once, after a cancellable
// countdown, or kept waiting for the operator. It never touches the stream itself: decided
// actions go to the executor the stream control host installs. The weekly schedule lives
// here too, driven by the same one-second tick. GUI thread only.
class StreamControlCenter : public QObject
{
    Q_OBJECT
public:
    // One request that waits for its countdown or for the operator.
    struct Request
    {
        QString id; // lower-case UUID without braces
        QList<StreamAction> actions; // those that did not hold when it came in
        StreamControlSource source;
        std::optional<QDateTime> fireAt; // none: waits for the operator

        friend bool operator==(const Request &, const Request &) = default;
    };

    struct DestinationState
    {
        QString name;
        StreamDestinationState state = StreamDestinationState::connecting;
        bool onBackup = false;

        friend bool operator==(const DestinationState &, const DestinationState &) = default;
    };

    // What the host reports about the stream.
    struct Status
    {
        bool onAir = false; // connecting, live or reconnecting
        bool live = false;
        bool recording = false;
        bool testMode = false;
        int delaySec = 0;
        std::optional<int> endingInSec;
        QList<DestinationState> destinations;

        friend bool operator==(const Status &, const Status &) = default;
    };

    // The process's arbiter, made on first use with the system clock.
    static StreamControlCenter *instance();
    // Loads the schedule from the settings; the tick timer waits for its first need. The
    // countdowns, the schedule and the tick run on clock.
    explicit StreamControlCenter(Clock &clock = Clock::system(), QObject *parent = nullptr);
    Clock &clock() const { return *m_clock; }
    ~StreamControlCenter() override;

    // Installed by the host. The executor carries one action out; the status provider is
    // asked afresh for every decision.
    std::function<void(StreamAction)> executor;
    std::function<Status()> statusProvider;

    void request(const QList<StreamAction> &actions, const StreamControlSource &source, bool ask,
                 std::optional<double> countdownSeconds = std::nullopt);
    // The operator's answers to a waiting request; an id that no longer waits is ignored.
    void cancel(const QString &id);
    void confirm(const QString &id);
    // Hands the actions to the executor with a log line; nothing for an empty list.
    void execute(const QList<StreamAction> &actions, const StreamControlSource &source);
    bool alreadyHolds(StreamAction action) const;
    // Whole seconds until the request runs by itself, rounded up; none without a countdown.
    std::optional<int> secondsLeft(const Request &request) const;

    // The provider's status, or the empty one (off air, not recording) without a provider.
    Status status() const;
    // The clock's wall time in local time.
    QDateTime now() const;

    const QList<Request> &pending() const { return m_pending; }
    const QList<StreamScheduleEntry> &schedule() const { return m_schedule; }

    void addScheduleEntry(const StreamScheduleEntry &entry);
    void updateScheduleEntry(const StreamScheduleEntry &entry);
    void removeScheduleEntry(const QString &id);
    // Sorts the schedule and writes it to the settings.
    void persistSchedule();

    // Creates the one-second timer on first use and starts it when it is not running.
    void ensureTicking();
    bool isTicking() const;
    // What the timer runs every second: due requests, then the schedule.
    void tick();

    static QString actionLabel(StreamAction action);
    static QString sourceLabel(const StreamControlSource &source);
    // "[goLive, startRecording]"
    static QString actionsText(const QList<StreamAction> &actions);

Q_SIGNALS:
    // pending or the schedule changed, a second passed while requests wait, or the host's
    // status summary changed. Listeners read the arbiter again.
    void stateChanged();

private:
    QList<StreamAction> stillNeeded(const QList<StreamAction> &actions) const;
    bool stepSchedule(const QDateTime &now);

    Clock *m_clock;
    QList<Request> m_pending;
    QList<StreamScheduleEntry> m_schedule;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace qiv
