#pragma once

#include "stream/core/streamsettings.h"
#include "stream/core/streamtarget.h"

#include <QJsonArray>
#include <QList>
#include <QString>

namespace qiv {

class StreamSecretStore;

enum class StreamBackupMode { failover = 0, both = 1 };

// One place the live stream goes. key and passphrase live in the secret store, never in the
// stored JSON.
struct StreamDestinationEntry
{
    QString id;
    QString name;
    QString url; // as typed
    QString key; // RTMP: appended to the URL; SRT: the stream id; WHIP: the bearer token
    bool enabled = true;
    QString passphrase; // SRT only
    int latencyMs = 500;
    StreamDestinationOutput output;
    QString backupURL;
    StreamBackupMode backupMode = StreamBackupMode::failover;
    bool isTest = false;
    bool vertical = false;

    bool isSrt() const;
    bool isWhip() const;
    // Enabled, with an address, and SRT, WHIP or a key: it can go live.
    bool isUsable() const;
    QString displayName() const;
    QString urlWithKey() const;
    // Why an SRT destination cannot be used; empty when it can, and for every other kind.
    QString srtProblem() const;
    // The record the stream output opens (see streamtargets.h).
    StreamTarget toTarget() const;
    // A backup address that is not SRT.
    bool hasBackup() const;

    friend bool operator==(const StreamDestinationEntry &, const StreamDestinationEntry &)
            = default;
};

QList<StreamDestinationEntry> parseStreamDestinations(const QJsonArray &array);
QJsonArray streamDestinationsToJson(const QList<StreamDestinationEntry> &destinations);

// The stored list with its secrets; never empty. Plain keys found in the stored JSON are taken
// over into the store and the list is saved again without them.
QList<StreamDestinationEntry> loadStreamDestinations(StreamSecretStore &store);
// Seals the secrets, writes the list and prunes. False when a key or passphrase could not be
// sealed: the list is written, but that secret will not survive a restart.
bool saveStreamDestinations(const QList<StreamDestinationEntry> &destinations,
                            StreamSecretStore &store);
// Removes the sealed secrets of ids that neither the list nor any preset names.
void pruneStreamSecrets(StreamSecretStore &store);
StreamDestinationEntry fillDestinationSecrets(StreamDestinationEntry destination,
                                              StreamSecretStore &store);

bool isSrtUrl(const QString &url);
bool isWhipUrl(const QString &url);
QString guessStreamService(const QString &url);
// A backup address with the destination's stream key taken out: the key is added to the
// backup server from the key field, and an address is stored in the clear.
QString backupUrlWithoutKey(const QString &backupUrl, const QString &key);
// What a backup server field holds. An address has a scheme and a server; a text on its way to
// one ("rtmp", "rtmps://") is unfinished; anything else (a stream key typed or pasted into the
// field, a server without its scheme) is refused and never stored.
enum class BackupUrlCheck { empty, address, unfinished, refused };
BackupUrlCheck checkBackupUrl(const QString &text);
// destinations × (video + 128 kb/s of audio).
int requiredUploadKbps(int destinations, int videoKbps);
// The upload the usable destinations need, each its own video bitrate plus 128 kb/s.
int uploadNeedKbps(const QList<StreamDestinationEntry> &destinations,
                   const StreamSettings &settings);

} // namespace qiv
