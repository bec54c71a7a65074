#include "outputs/cornerpin.h"

namespace qiv {

namespace {

QPointF point(const QJsonObject &object, QLatin1String key)
{
    const QJsonObject corner = object.value(key).toObject();
    return QPointF(corner.value(QLatin1String("x")).toDouble(0),
                   corner.value(QLatin1String("y")).toDouble(0));
}

} // namespace

CornerPin CornerPin::fromJson(const QJsonObject &object)
{
    CornerPin pin;
    pin.topLeft = point(object, QLatin1String("topLeft"));
    pin.topRight = point(object, QLatin1String("topRight"));
    pin.bottomRight = point(object, QLatin1String("bottomRight"));
    pin.bottomLeft = point(object, QLatin1String("bottomLeft"));
    return pin;
}

} // namespace qiv
