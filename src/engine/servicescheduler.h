#pragma once

#include "model/clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace qiv {

class RevozoruvEngine;

// Starts the service by itself at the armed time ("service/scheduledStart", milliseconds
// since the epoch), applying the armed plan ("service/scheduledTemplate") first. Checks
// once a second on the engine's clock (the one it has when the scheduler is made); an armed
// start fires at most once, and one more than 30 minutes late is only disarmed. GUI thread
// only.
class ServiceScheduler : public QObject
{
    Q_OBJECT

public:
    // Keeps a guarded pointer to the engine and checks once a second from now on.
    ServiceScheduler(RevozoruvEngine *engine, QObject *parent);

    // The process-wide scheduler without an engine; it only carries scheduleChanged.
    static ServiceScheduler *instance();

    // The armed start in local time; none when nothing is armed.
    static std::optional<QDateTime> scheduledStart();
    static QString scheduledTemplate();
    // An invalid start clears the schedule.
    static void setSchedule(const QDateTime &start, const QString &templateId);
    static void clearSchedule();

    // Whether the armed start took place at now (the service was started).
    bool checkDue(const QDateTime &now);

    // The largest lateness at which an armed start is still honoured.
    static constexpr qint64 graceSeconds = 1800;

Q_SIGNALS:
    void scheduleChanged();
    void fired();

private:
    QPointer<RevozoruvEngine> m_engine;
    ClockTimer m_timer;
};

} // namespace qiv
