#include "outputs/coloradjustments.h"

namespace qiv {

ColorAdjustments ColorAdjustments::fromJson(const QJsonObject &object)
{
    ColorAdjustments value;
    value.brightness = object.value(QLatin1String("brightness")).toDouble(0);
    value.saturation = object.value(QLatin1String("saturation")).toDouble(1);
    value.contrast = object.value(QLatin1String("contrast")).toDouble(1);
    return value;
}

} // namespace qiv
