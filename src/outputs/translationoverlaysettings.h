#pragma once

#include <QJsonObject>
#include <QString>

namespace qiv {

// The translation band ("overlay/translation").
struct TranslationOverlaySettings
{
    enum Position : int { top = 0, bottom = 1, center = 2 };
    enum Style : int { solidBand = 0, translucentBand = 1, textOnly = 2 };

    QString text;
    QString languageCode = QStringLiteral("en");
    int position = bottom;
    int style = solidBand;

    static TranslationOverlaySettings fromJson(const QJsonObject &object);
    // The stored setting; the defaults when it is missing or empty.
    static TranslationOverlaySettings load();
};

} // namespace qiv
