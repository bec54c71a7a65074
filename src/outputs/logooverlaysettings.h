#pragma once

#include <QJsonObject>
#include <QString>

namespace qiv {

// The corner logo ("overlay/logo").
struct LogoOverlaySettings
{
    enum Corner : int { topLeft = 0, topRight = 1, bottomLeft = 2, bottomRight = 3, center = 4 };

    bool enabled = false;
    QString imagePath;
    int corner = bottomRight;
    double widthFraction = 0.12;
    double opacity = 0.85;
    double marginFraction = 0.04;

    // Numbers are taken as they stand; an unknown corner name reads as bottom right.
    static LogoOverlaySettings fromJson(const QJsonObject &object);
    // "enabled" and "imagePath" only when set; the corner by its name.
    QJsonObject toJson() const;
    // The stored setting; the defaults when it is missing or empty.
    static LogoOverlaySettings load();
};

// The corner's JSON name; any number outside 0..4 names bottom right.
QString logoCornerName(int corner);

} // namespace qiv
