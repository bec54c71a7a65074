#pragma once

#include <QByteArray>
#include <QString>

namespace qiv {

// A stable identifier of this computer for the gateway and the phones. The raw
// machine id never leaves the computer: it is the first 16 bytes of HMAC-SHA256
// of the machine id under a program key, written as an upper-case UUID without
// braces. Without a machine id it is a random UUID kept in "qiv.device.id".
QString deviceId();
// deviceId() for a given machine id (empty: the stored fallback).
QString deviceIdFor(const QByteArray &machineId);

// The host name, trimmed; "Windows PC" when that is empty.
QString deviceName();
QString deviceNameFor(const QString &hostName);

} // namespace qiv
