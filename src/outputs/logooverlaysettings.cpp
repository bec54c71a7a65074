#include "outputs/logooverlaysettings.h"

#include <QJsonDocument>
#include <QSettings>

namespace qiv {

LogoOverlaySettings LogoOverlaySettings::fromJson(const QJsonObject &object)
{
    LogoOverlaySettings value;
    value.enabled = object.value(QLatin1String("enabled")).toBool(false);
    value.imagePath = object.value(QLatin1String("imagePath")).toString();
    const QString corner = object.value(QLatin1String("corner")).toString();
    if (corner == QLatin1String("topLeading"))
        value.corner = topLeft;
    else if (corner == QLatin1String("topTrailing"))
        value.corner = topRight;
    else if (corner == QLatin1String("bottomLeading"))
        value.corner = bottomLeft;
    else if (corner == QLatin1String("center"))
        value.corner = center;
    else
        value.corner = bottomRight;
    value.widthFraction = object.value(QLatin1String("widthFraction")).toDouble(0.12);
    value.opacity = object.value(QLatin1String("opacity")).toDouble(0.85);
    value.marginFraction = object.value(QLatin1String("marginFraction")).toDouble(0.04);
    return value;
}

LogoOverlaySettings LogoOverlaySettings::load()
{
    const QByteArray bytes = QSettings().value(QStringLiteral("overlay/logo")).toString().toUtf8();
    if (bytes.isEmpty())
        return LogoOverlaySettings();
    return fromJson(QJsonDocument::fromJson(bytes).object());
}

} // namespace qiv
