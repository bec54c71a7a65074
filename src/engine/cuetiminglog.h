#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace qiv {

// How long each cue of the running service was live.
struct CueTimingLog
{
    qint64 startedAtMs = 0;
    bool running = false;
    QString currentCueId;
    qint64 currentSinceMs = 0;
    QHash<QString, double> seconds;

    // Resets the figures and starts recording, timing cueId (may be empty) from t.
    void start(const QString &cueId, qint64 t);
    // Makes cueId (empty: no cue) the timed cue from t; nothing while not recording.
    void advance(const QString &cueId, qint64 t);
    void closeCurrent(qint64 t);
    void stop(qint64 t);
    // The accumulated live seconds of a cue, the running span included.
    double secondsFor(const QString &cueId, qint64 now) const;
};

} // namespace qiv
