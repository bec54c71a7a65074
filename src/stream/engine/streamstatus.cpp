#include "stream/engine/streamstatus.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

QString megabits(int kbps)
{
    return tr("%1 Mb/s").arg(QLocale().toString(kbps / 1000.0, 'f', 1));
}

QString uploadAdvice()
{
    return tr("Your internet upload can't carry this stream. Lower the bitrate, or stream to "
              "fewer places at once.");
}

} // namespace

QString streamIssueLabel(StreamIssue issue)
{
    switch (issue) {
    case StreamIssue::connectionLost:
        return tr("Connection lost");
    case StreamIssue::cantKeepUp:
        return tr("Can't keep up");
    case StreamIssue::notSending:
        return tr("Not sending");
    case StreamIssue::slowUpload:
        return tr("Slow upload");
    case StreamIssue::droppingFrames:
        return tr("Dropping frames");
    case StreamIssue::lowBandwidth:
        return tr("Low bandwidth");
    case StreamIssue::reconnected:
        return tr("Reconnected");
    }
    return QString();
}

QString streamIssueAdvice(const StreamDestinationHealth &row, int height)
{
    if (!row.hasIssue)
        return QString();
    switch (row.issue) {
    case StreamIssue::connectionLost:
    case StreamIssue::notSending:
        return tr("Nothing is reaching the server. Check the internet connection; QIV keeps "
                  "trying.");
    case StreamIssue::cantKeepUp:
    case StreamIssue::slowUpload:
    case StreamIssue::lowBandwidth:
        return uploadAdvice();
    case StreamIssue::droppingFrames:
        if (row.localDropShare >= 0.5)
            return height <= 720 ? tr("This PC isn't making frames fast enough; the internet is "
                                      "not the cause. Close other apps.")
                                 : tr("This PC isn't making frames fast enough; the internet is "
                                      "not the cause. Close other apps, or stream at 720p.");
        return uploadAdvice();
    default:
        return QString();
    }
}

QString destinationHealthLine(const StreamDestinationHealth &row)
{
    const QString rate = row.rateMeasured ? tr("Sending %1 of %2")
                                                    .arg(megabits(row.sentKbps),
                                                         megabits(row.neededKbps))
                                          : tr("Measuring…");
    return QStringList{rate,
                       tr("Frames dropped: %1%").arg(QString::number(row.droppedPercent, 'f', 1)),
                       tr("Reconnects: %1").arg(row.reconnects)}
            .join(QStringLiteral(" · "));
}

QString destinationStatusText(const StreamDestinationHealth &row)
{
    switch (row.state) {
    case StreamDestinationState::connecting:
        return tr("Connecting…");
    case StreamDestinationState::live:
    case StreamDestinationState::congested:
        if (!row.healthKnown)
            return tr("Live");
        return row.hasIssue ? streamIssueLabel(row.issue) : tr("Healthy");
    case StreamDestinationState::reconnecting:
        return row.reconnectLimit > 0
                       ? tr("Reconnecting %1/%2").arg(row.reconnectAttempt).arg(row.reconnectLimit)
                       : tr("Reconnecting…");
    case StreamDestinationState::failed:
        return tr("Failed");
    }
    return QString();
}

QString destinationOutageText(const StreamDestinationHealth &row, qint64 nowMs)
{
    if (row.state != StreamDestinationState::reconnecting)
        return {};
    QStringList parts;
    if (row.downSinceMs > 0) {
        const QDateTime since = QDateTime::fromMSecsSinceEpoch(row.downSinceMs).toLocalTime();
        const qint64 seconds = std::max<qint64>(0, (nowMs - row.downSinceMs) / 1000);
        const QString length = seconds < 120
                                       ? tr("%1 s").arg(seconds)
                                       : tr("%1 min").arg(seconds / 60);
        QString line = tr("Down since %1 (%2)")
                               .arg(QLocale().toString(since.time(), QStringLiteral("HH:mm:ss")),
                                    length);
        const QString why = row.attemptError.isEmpty() ? row.message : row.attemptError;
        if (!why.isEmpty())
            line += QStringLiteral(" — ") + why;
        parts.append(line + QLatin1Char('.'));
    }
    QString next;
    if (row.nextAttemptInMs > 0)
        next = tr("Next attempt in %1 s").arg((row.nextAttemptInMs + 999) / 1000);
    else if (row.nextAttemptInMs == 0)
        next = tr("Trying now");
    if (!next.isEmpty()) {
        if (row.reconnectLimit > 0)
            next += QStringLiteral(" ")
                    + tr("(attempt %1 of %2)").arg(row.reconnectAttempt).arg(row.reconnectLimit);
        parts.append(next + QLatin1Char('.'));
    }
    return parts.join(QLatin1Char(' '));
}

QString destinationStatusLines(const QList<StreamDestinationHealth> &rows)
{
    QStringList lines;
    for (const StreamDestinationHealth &row : rows) {
        QString line = row.name + QStringLiteral(": ") + destinationStatusText(row);
        if (row.state == StreamDestinationState::failed && !row.message.isEmpty())
            line += QStringLiteral(" — ") + row.message;
        else if (row.state == StreamDestinationState::reconnecting && !row.attemptError.isEmpty())
            line += QStringLiteral(" — ") + row.attemptError;
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

bool isHealthyLive(const StreamDestinationHealth &row)
{
    return row.state == StreamDestinationState::live
           && !(row.healthKnown && row.healthLevel == StreamHealthLevel::problem);
}

StreamStatusSummary summarizeStreamStatus(const QList<StreamDestinationHealth> &rows)
{
    StreamStatusSummary summary;
    if (rows.isEmpty())
        return summary;
    summary.valid = true;
    summary.total = int(rows.size());
    summary.liveCount = int(std::count_if(rows.cbegin(), rows.cend(), isHealthyLive));
    using Tone = StreamStatusSummary::Tone;
    using Kind = StreamStatusSummary::Kind;
    if (summary.liveCount == summary.total) {
        std::optional<StreamIssue> issue;
        std::optional<int> rate;
        for (const StreamDestinationHealth &row : rows) {
            if (!row.healthKnown)
                continue;
            if (row.hasIssue)
                issue = std::min(issue.value_or(row.issue), row.issue);
            if (row.rateMeasured)
                rate = std::min(rate.value_or(row.sentKbps), row.sentKbps);
        }
        if (issue) {
            summary.tone = Tone::warning;
            summary.kind = Kind::issue;
            summary.issue = *issue;
        } else {
            summary.tone = Tone::good;
            summary.kind = Kind::rate;
            summary.rateKbps = rate.value_or(0);
            summary.rateMeasured = rate.has_value();
        }
    } else if (summary.liveCount > 0) {
        summary.tone = Tone::warning;
        summary.kind = Kind::partlyLive;
    } else if (std::all_of(rows.cbegin(), rows.cend(), [](const StreamDestinationHealth &r) {
                   return r.state == StreamDestinationState::connecting;
               })) {
        summary.tone = Tone::warning;
        summary.kind = Kind::connecting;
    } else if (std::any_of(rows.cbegin(), rows.cend(), [](const StreamDestinationHealth &r) {
                   return r.state == StreamDestinationState::reconnecting;
               })) {
        summary.tone = Tone::bad;
        summary.kind = Kind::reconnecting;
    } else {
        summary.tone = Tone::bad;
        summary.kind = Kind::notSending;
    }
    return summary;
}

QString StreamStatusSummary::text() const
{
    switch (kind) {
    case Kind::connecting:
        return QCoreApplication::translate("qiv::StreamStatusSummary", "Connecting…");
    case Kind::rate:
        return rateMeasured ? megabits(rateKbps) : QStringLiteral("…");
    case Kind::issue:
        return streamIssueLabel(issue);
    case Kind::partlyLive:
        return QCoreApplication::translate("qiv::StreamStatusSummary", "%1 of %2 live")
                .arg(liveCount)
                .arg(total);
    case Kind::reconnecting:
        return QCoreApplication::translate("qiv::StreamStatusSummary", "Reconnecting");
    case Kind::notSending:
        return QCoreApplication::translate("qiv::StreamStatusSummary", "Not sending");
    }
    return QString();
}

} // namespace qiv
