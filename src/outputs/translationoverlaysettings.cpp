#include "outputs/translationoverlaysettings.h"

#include <QJsonDocument>
#include <QSettings>

namespace qiv {

TranslationOverlaySettings TranslationOverlaySettings::fromJson(const QJsonObject &object)
{
    TranslationOverlaySettings value;
    value.text = object.value(QLatin1String("text")).toString();
    value.languageCode = object.value(QLatin1String("languageCode")).toString(QStringLiteral("en"));
    const QString position = object.value(QLatin1String("position")).toString();
    value.position = position == QLatin1String("top")      ? top
                     : position == QLatin1String("center") ? center
                                                           : bottom;
    const QString style = object.value(QLatin1String("style")).toString();
    value.style = style == QLatin1String("translucent") ? translucent
                  : style == QLatin1String("textOnly")  ? textOnly
                                                        : lowerThird;
    return value;
}

QJsonObject TranslationOverlaySettings::toJson(const TranslationOverlaySettings &value)
{
    const char *position = value.position == top ? "top" : value.position == center ? "center" : "bottom";
    const char *style = value.style == translucent ? "translucent"
                        : value.style == textOnly  ? "textOnly"
                                                   : "lowerThird";
    return QJsonObject{{QStringLiteral("text"), value.text},
                       {QStringLiteral("languageCode"), value.languageCode},
                       {QStringLiteral("position"), QLatin1String(position)},
                       {QStringLiteral("style"), QLatin1String(style)}};
}

TranslationOverlaySettings TranslationOverlaySettings::load()
{
    const QByteArray bytes
            = QSettings().value(QStringLiteral("overlay/translation")).toString().toUtf8();
    if (bytes.isEmpty())
        return TranslationOverlaySettings();
    return fromJson(QJsonDocument::fromJson(bytes).object());
}

} // namespace qiv
