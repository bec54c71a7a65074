#pragma once

// Destinations turned into stream targets: backup ingest (a failover address inside one target,
// or a second target streaming at the same time), test mode and the local test.

#include "stream/core/streamdestinations.h"
#include "stream/core/streamtarget.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// The destinations chosen for one Go Live; useLocalTest: the local test instead of any.
struct GoLiveSelection
{
    QList<StreamDestinationEntry> destinations;
    bool useLocalTest = false;
};

// Every both-mode backup becomes a second destination right after its source ("<id>#backup").
QList<StreamDestinationEntry> withBothModeBackups(const QList<StreamDestinationEntry> &destinations);
// withBothModeBackups, then one target per entry in order.
QList<StreamTarget> targetsWithBackups(const QList<StreamDestinationEntry> &destinations);
bool isBackupTargetId(const QString &id);
// The platform's own backup server for a known primary ingest address.
std::optional<QString> knownBackupIngest(const QString &primaryUrl);
// "both" or "failover", the words of the destination JSON.
QString backupModeKey(StreamBackupMode mode);

// The destination that runs the whole stream and sends it nowhere.
StreamDestinationEntry localTestDestination();
QString localTestUrl();

// Disables every destination that does not belong to this mode (all of them with Local only).
QList<StreamDestinationEntry> applyTestMode(const QList<StreamDestinationEntry> &destinations,
                                            bool testMode, bool localOnly);
// The usable destinations of this mode; a rehearsal without a test destination runs the local
// test.
GoLiveSelection selectGoLiveDestinations(const QList<StreamDestinationEntry> &destinations,
                                         bool testMode, bool localOnly);

} // namespace qiv
