#pragma once

#include <QByteArray>
#include <QString>

namespace qiv {

// One destination as the stream output opens it: the address with the key in place, the SRT
// fields taken apart from the address, the WHIP token, the output override and the backup.
struct StreamTarget
{
    QString name;
    QString destinationId; // the id of the destination it was made from
    QString url;
    QString streamId;
    QString passphrase;
    int latencyMs = 500;
    QString bearerToken;
    int outputHeight = 0;
    int outputBitrateKbps = 0;
    QByteArray outputCodec;
    QString backupUrl;
    bool isBackupIngest = false;
};

} // namespace qiv
