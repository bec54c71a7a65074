#include "stream/core/streamtargets.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

const QString kBackupSuffix = QStringLiteral("#backup");

// The SRT fields travel beside the address; what is left of the query stays, and the target
// always connects as caller.
void takeSrtQuery(const QString &url, StreamTarget &target)
{
    QUrl parsed(url, QUrl::TolerantMode);
    const QUrlQuery query(parsed);
    QUrlQuery kept;
    for (const auto &[rawName, rawValue] : query.queryItems(QUrl::FullyDecoded)) {
        const QString name = rawName.toLower();
        if (name == QLatin1String("streamid")) {
            if (target.streamId.isEmpty())
                target.streamId = rawValue;
        } else if (name == QLatin1String("passphrase")) {
            if (target.passphrase.isEmpty())
                target.passphrase = rawValue;
        } else if (name == QLatin1String("latency")) {
            bool ok = false;
            const int latency = rawValue.trimmed().toInt(&ok, 10);
            if (ok)
                target.latencyMs = latency;
        } else if (name != QLatin1String("mode")) {
            kept.addQueryItem(rawName, rawValue);
        }
    }
    kept.addQueryItem(QStringLiteral("mode"), QStringLiteral("caller"));
    parsed.setQuery(kept);
    target.url = parsed.toString();
}

} // namespace

bool StreamDestinationEntry::hasBackup() const
{
    return !backupURL.trimmed().isEmpty() && !isSrt();
}

StreamTarget StreamDestinationEntry::toTarget() const
{
    StreamTarget target;
    target.name = displayName();
    target.destinationId = id;
    target.url = urlWithKey();
    target.outputHeight = output.height;
    target.outputBitrateKbps = output.bitrateKbps;
    target.outputCodec = output.codec.toLatin1();
    if (isWhip()) {
        target.bearerToken = key.trimmed();
        return target;
    }
    if (!isSrt() && hasBackup() && backupMode == StreamBackupMode::failover) {
        StreamDestinationEntry backup = *this;
        backup.url = backupURL.trimmed();
        backup.backupURL.clear();
        target.backupUrl = backup.urlWithKey();
    }
    if (isSrt()) {
        target.streamId = key.trimmed();
        target.passphrase = passphrase.trimmed();
        target.latencyMs = latencyMs;
        takeSrtQuery(url.trimmed(), target);
        target.latencyMs = std::clamp(target.latencyMs, 20, 8000);
    }
    return target;
}

QList<StreamDestinationEntry> withBothModeBackups(const QList<StreamDestinationEntry> &destinations)
{
    QList<StreamDestinationEntry> result;
    for (const StreamDestinationEntry &destination : destinations) {
        if (!destination.hasBackup() || destination.backupMode != StreamBackupMode::both) {
            result.append(destination);
            continue;
        }
        StreamDestinationEntry primary = destination;
        primary.backupURL.clear();
        StreamDestinationEntry backup = destination;
        backup.id = destination.id + kBackupSuffix;
        backup.name = tr("%1 (backup)").arg(destination.displayName());
        backup.url = destination.backupURL.trimmed();
        backup.backupURL.clear();
        result.append(primary);
        result.append(backup);
    }
    return result;
}

QList<StreamTarget> targetsWithBackups(const QList<StreamDestinationEntry> &destinations)
{
    QList<StreamTarget> targets;
    for (const StreamDestinationEntry &destination : withBothModeBackups(destinations)) {
        StreamTarget target = destination.toTarget();
        if (isBackupTargetId(destination.id)) {
            target.isBackupIngest = true;
            target.destinationId = destination.id.chopped(kBackupSuffix.size());
        }
        targets.append(target);
    }
    return targets;
}

bool isBackupTargetId(const QString &id)
{
    return id.endsWith(kBackupSuffix, Qt::CaseSensitive);
}

std::optional<QString> knownBackupIngest(const QString &primaryUrl)
{
    const QString lower = primaryUrl.toLower();
    if (lower.contains(QLatin1String("a.rtmp.youtube.com")))
        return QStringLiteral("rtmp://b.rtmp.youtube.com/live2?backup=1");
    if (lower.contains(QLatin1String("a.rtmps.youtube.com")))
        return QStringLiteral("rtmps://b.rtmps.youtube.com:443/live2?backup=1");
    return std::nullopt;
}

QString backupModeKey(StreamBackupMode mode)
{
    return mode == StreamBackupMode::both ? QStringLiteral("both") : QStringLiteral("failover");
}

QString localTestUrl()
{
    return QStringLiteral("NUL");
}

StreamDestinationEntry localTestDestination()
{
    StreamDestinationEntry destination;
    destination.id = QStringLiteral("local-test");
    destination.name = tr("Local test (nothing leaves this PC)");
    destination.url = localTestUrl();
    destination.isTest = true;
    return destination;
}

QList<StreamDestinationEntry> applyTestMode(const QList<StreamDestinationEntry> &destinations,
                                            bool testMode, bool localOnly)
{
    QList<StreamDestinationEntry> result = destinations;
    for (StreamDestinationEntry &destination : result) {
        if (destination.isTest != testMode || (testMode && localOnly))
            destination.enabled = false;
    }
    return result;
}

GoLiveSelection selectGoLiveDestinations(const QList<StreamDestinationEntry> &destinations,
                                         bool testMode, bool localOnly)
{
    GoLiveSelection selection;
    if (testMode && localOnly) {
        selection.useLocalTest = true;
        return selection;
    }
    for (const StreamDestinationEntry &destination : destinations) {
        if (destination.isUsable() && destination.isTest == testMode)
            selection.destinations.append(destination);
    }
    if (testMode && selection.destinations.isEmpty())
        selection.useLocalTest = true;
    return selection;
}

} // namespace qiv
