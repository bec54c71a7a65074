#pragma once

#include "model/cue.h"
#include "model/ids.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

enum class LowerThirdStyle : int {
    classicBar = 0,
    fullWidthBand = 1,
    nameBug = 2,
    centeredCard = 3
};

// A saved name banner.
struct LowerThird
{
    QString id;
    QString title;
    QString subtitle;
    QString accentHex;
    QString textColorHex;
    LowerThirdStyle style = LowerThirdStyle::classicBar;
    int horizontalAlignment = 0; // leading 0, center 1, trailing 2
    double backgroundOpacity = 0.8;
    double bottomOffsetFraction = 0.055;
    std::optional<double> titleFontSize;
    std::optional<double> subtitleFontSize;
    QString templateID;
    std::optional<double> autoHideSeconds;

    friend bool operator==(const LowerThird &, const LowerThird &) = default;
};

QString lowerThirdStyleName(LowerThirdStyle style);
// An unknown name reads as classicBar.
LowerThirdStyle lowerThirdStyleFromName(const QString &name);

QJsonObject lowerThirdToJson(const LowerThird &lowerThird);
// Reads the current form (an "id" and a "style" name) or the older one (numbered style and
// alignment, short keys). A record without an id gets a new one.
LowerThird lowerThirdFromJson(const QJsonObject &object);
// The library as one compact JSON array, and back; a non-object element reads as an
// older-form record with its defaults, text that is no array gives no records.
QByteArray lowerThirdsToStoredText(const QList<LowerThird> &lowerThirds);
QList<LowerThird> lowerThirdsFromStoredText(const QByteArray &text);

// The running-order cue that fires the banner.
Cue lowerThirdCue(const LowerThird &lowerThird);

} // namespace qiv
