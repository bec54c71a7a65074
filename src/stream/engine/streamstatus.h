#pragma once

// The live rows of the stream's destinations and the texts the top bar and the stream panel
// make of them.

#include "stream/core/destinationhealth.h"
#include "stream/core/streamfailure.h"

#include <QList>
#include <QString>

namespace qiv {

// One destination's row after a health tick.
struct StreamDestinationHealth
{
    QString name;
    QString destinationId; // empty for a target the engine added itself
    StreamDestinationState state = StreamDestinationState::connecting;
    StreamHealthLevel healthLevel = StreamHealthLevel::healthy;
    int sentKbps = 0;
    bool rateMeasured = false;
    int neededKbps = 0;
    double droppedPercent = 0;
    double localDropShare = 0;
    int droppedFrames = 0;
    int reconnects = 0;
    StreamIssue issue = StreamIssue::reconnected;
    bool hasIssue = false;
    bool healthKnown = false;
    QString message;
    int reconnectAttempt = 0;
    int reconnectLimit = 0;
    int reducedKbps = 0;
    bool onBackup = false;
    StreamFailure failure = StreamFailure::none;
    // While reconnecting: since when (epoch ms), the next attempt in ms (0: trying
    // now) and what the last attempt met.
    qint64 downSinceMs = 0;
    qint64 nextAttemptInMs = -1;
    QString attemptError;
    bool canRetry = false;
};

// The state of the whole stream, for the top bar's pill.
struct StreamStatusSummary
{
    enum class Tone : int { good = 0, warning = 1, bad = 2 };
    enum class Kind : int {
        connecting = 0,
        rate = 1,
        issue = 2,
        partlyLive = 3,
        reconnecting = 4,
        notSending = 5,
    };

    Tone tone = Tone::good;
    Kind kind = Kind::connecting;
    int rateKbps = 0;
    bool rateMeasured = false;
    StreamIssue issue = StreamIssue::reconnected;
    int liveCount = 0;
    int total = 0;
    bool valid = false;

    QString text() const;
};

QString streamIssueLabel(StreamIssue issue);
QString streamIssueAdvice(const StreamDestinationHealth &row, int height);
QString destinationHealthLine(const StreamDestinationHealth &row);
QString destinationStatusText(const StreamDestinationHealth &row);
// While a destination reconnects: what failed, since when and when it tries next, for instance
// "Down since 10:42:13 (37 s) — the server refused the connection. Next attempt in 2 s
// (attempt 5 of 45)." Empty in any other state.
QString destinationOutageText(const StreamDestinationHealth &row, qint64 nowMs);
QString destinationStatusLines(const QList<StreamDestinationHealth> &rows);
bool isHealthyLive(const StreamDestinationHealth &row);
StreamStatusSummary summarizeStreamStatus(const QList<StreamDestinationHealth> &rows);

} // namespace qiv
