#pragma once

#include <QJsonObject>
#include <QPointF>

namespace qiv {

// Four corners of an output's picture as fractions of its width and height (keystone).
struct CornerPin
{
    QPointF topLeft{0, 0};
    QPointF topRight{1, 0};
    QPointF bottomRight{1, 1};
    QPointF bottomLeft{0, 1};

    // Compared exactly.
    bool isIdentity() const
    {
        return topLeft.x() == 0 && topLeft.y() == 0 && topRight.x() == 1 && topRight.y() == 0
               && bottomRight.x() == 1 && bottomRight.y() == 1 && bottomLeft.x() == 0
               && bottomLeft.y() == 1;
    }
    // Every corner comes from its key; a missing key reads as (0, 0).
    static CornerPin fromJson(const QJsonObject &object);
};

} // namespace qiv
