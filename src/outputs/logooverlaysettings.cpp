/*
 * Converts the logo overlay's settings to and from JSON, which load reads as text from the
 * "overlay/logo" setting.
 */
#include "outputs/logooverlaysettings.h"

#include <QJsonDocument>
#include <QSettings>

namespace qiv {

// Absent or wrongly typed fields take the default given here, and an unknown corner name becomes
// bottomRight: {"corner":"center"} gives the centre with width 0.12, opacity 0.85 and margin 0.04.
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

QJsonObject LogoOverlaySettings::toJson() const
{
    QJsonObject object;
    // A disabled logo or an empty path is left out, as fromJson reads a missing key as just that.
    if (enabled)
        object.insert(QLatin1String("enabled"), true);
    if (!imagePath.isEmpty())
        object.insert(QLatin1String("imagePath"), imagePath);
    object.insert(QLatin1String("corner"), logoCornerName(corner));
    object.insert(QLatin1String("widthFraction"), widthFraction);
    object.insert(QLatin1String("opacity"), opacity);
    object.insert(QLatin1String("marginFraction"), marginFraction);
    return object;
}

// Must return the same names fromJson compares with, or a saved corner comes back as bottomRight.
// The default case covers bottomRight itself and any other number.
QString logoCornerName(int corner)
{
    switch (corner) {
    case LogoOverlaySettings::topLeft:
        return QStringLiteral("topLeading");
    case LogoOverlaySettings::topRight:
        return QStringLiteral("topTrailing");
    case LogoOverlaySettings::bottomLeft:
        return QStringLiteral("bottomLeading");
    case LogoOverlaySettings::center:
        return QStringLiteral("center");
    default:
        return QStringLiteral("bottomTrailing");
    }
}

LogoOverlaySettings LogoOverlaySettings::load()
{
    const QByteArray bytes = QSettings().value(QStringLiteral("overlay/logo")).toString().toUtf8();
    if (bytes.isEmpty())
        return LogoOverlaySettings();
    // Text that is not valid JSON gives an empty object, so fromJson returns its defaults.
    return fromJson(QJsonDocument::fromJson(bytes).object());
}

} // namespace qiv
