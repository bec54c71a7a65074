#include "cloud/deviceidentity.h"

#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QSysInfo>
#include <QUuid>

namespace qiv {

namespace {

// Not a secret: it only keeps the machine id itself from being sent.
constexpr QByteArrayView kDeviceIdKey = "qiv-vavozarar device id v1";

QString upperUuid(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QString deviceIdFor(const QByteArray &machineId)
{
    if (!machineId.isEmpty()) {
        const QByteArray mac = QMessageAuthenticationCode::hash(
                machineId, kDeviceIdKey.toByteArray(), QCryptographicHash::Sha256);
        return upperUuid(QUuid::fromRfc4122(mac.left(16)));
    }
    QSettings settings;
    QString stored = settings.value(QStringLiteral("qiv.device.id")).toString();
    if (stored.isEmpty()) {
        stored = upperUuid(QUuid::createUuid());
        settings.setValue(QStringLiteral("qiv.device.id"), stored);
        settings.sync();
    }
    return stored;
}

QString deviceId()
{
    return deviceIdFor(QSysInfo::machineUniqueId());
}

QString deviceNameFor(const QString &hostName)
{
    const QString name = hostName.trimmed();
    return name.isEmpty() ? QStringLiteral("Windows PC") : name;
}

QString deviceName()
{
    return deviceNameFor(QSysInfo::machineHostName());
}

} // namespace qiv
