#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace qiv {

// One item of the running order against its plan.
struct ServiceTimingRow
{
    QString cueId;
    int plannedSeconds = 0; // 0 or less: no plan
    double actualSeconds = 0; // tenths; the running span included for the current item
    bool isCurrent = false;
    bool hasRun = false; // not current and with recorded time
};

// How the show stands against its plan at one moment.
struct ServiceTiming
{
    QList<ServiceTimingRow> rows;
    double elapsedSeconds = 0; // 0 while the log does not run
    double overUnderSeconds = 0; // tenths; positive when over
    std::optional<double> currentRemainingSeconds; // tenths; only for a planned current item
    std::optional<qint64> endsAtMs; // only while the log runs
};

struct ServiceTimingCue
{
    QString cueId;
    int plannedSeconds = 0;
};

struct ServiceTimingCurrent
{
    QString cueId;
    qint64 sinceMs = 0;
};

struct ServiceTimingStart
{
    qint64 startedAtMs = 0;
    bool running = false;
};

// The timing of the running order from the recorded seconds per cue, the item timed now
// (if any), the service start and the clock time nowMs.
ServiceTiming computeServiceTiming(const QList<ServiceTimingCue> &cues,
                                   const QHash<QString, double> &secondsById,
                                   const std::optional<ServiceTimingCurrent> &current,
                                   const ServiceTimingStart &start, qint64 nowMs);

} // namespace qiv
