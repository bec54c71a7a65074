#pragma once

// Members that the store and the document forms of themes write and read
// alike.

#include "model/theme.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv::themejson {

// "center", "trailing", or "leading" for any other value.
QString horizontalAlignmentName(TextAlignment alignment);
// Read from the theme's "contentLowerThirds"; none when the theme has no such member.
std::optional<ContentLowerThirdSettings> contentLowerThirdsFromJson(const QJsonObject &theme);
// The theme's "seededLayouts"; elements that are not strings are passed over.
QStringList seededLayoutsFromJson(const QJsonObject &theme);

// Adds "role", "autoPlace" and "lowerThirdContent" where they are set.
void insertLayoutOptions(QJsonObject &out, const ThemeLayout &layout);
// The id, name, role, autoPlace and lowerThirdContent of a layout; no objects.
ThemeLayout layoutWithoutObjectsFromJson(const QJsonObject &object);

// Adds "motion", "fit" and "textFit" where the object has them.
void insertMotionAndFit(QJsonObject &out, const ThemeObject &object);
// Reads "motion", "fit" and "textFit" where `in` has them.
void readMotionAndFit(const QJsonObject &in, ThemeObject &object);

QJsonObject textScalingToJson(const TextScaling &scaling);

} // namespace qiv::themejson
