#pragma once

#include <QJsonObject>
#include <QString>

namespace qiv {

// The translation band ("overlay/translation").
struct TranslationOverlaySettings
{
    enum Position : int { top = 0, bottom = 1, center = 2 };
    enum Style : int { lowerThird = 0, translucent = 1, textOnly = 2 };

    QString text;
    QString languageCode = QStringLiteral("en");
    int position = bottom;
    int style = lowerThird;

    static TranslationOverlaySettings fromJson(const QJsonObject &object);
    // The four keys; unknown numbers are written as "bottom" and "lowerThird".
    static QJsonObject toJson(const TranslationOverlaySettings &value);
    // The stored setting; the defaults when it is missing or empty.
    static TranslationOverlaySettings load();

    friend bool operator==(const TranslationOverlaySettings &, const TranslationOverlaySettings &) = default;
};

} // namespace qiv
