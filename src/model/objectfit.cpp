/*
 * Converts the rule that sizes a shape from other objects to and from JSON, using two name tables
 * indexed by enumeration value. Reading starts from a default ObjectFit and replaces only what it
 * recognises, so a name that matches nothing leaves the default in place. Writing omits the pin
 * and thickness of an unpinned shape.
 */
#include "model/objectfit.h"

#include "model/jsonvalue.h"

#include <QJsonArray>

#include <array>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

constexpr std::array<QLatin1String, 3> axesNames{"both"_L1, "horizontal"_L1, "vertical"_L1};
// Slot 0 only keeps the place of Pin::none, so that "bottom" sits at index 2, the value of
// Pin::bottom. Reading starts at 1 and writing requires at least 1, so the slot is neither matched
// nor written.
constexpr std::array<QLatin1String, 5> pinNames{""_L1, "top"_L1, "bottom"_L1, "leading"_L1,
                                                "trailing"_L1};

} // namespace

ObjectFit ObjectFit::fromJson(const QJsonObject &object)
{
    ObjectFit fit;
    for (const QJsonValue &target : json::array(object.value("targets"_L1)))
        fit.targets.append(json::text(target));
    const QString axes = json::text(object.value("axes"_L1));
    for (std::size_t i = 0; i < axesNames.size(); ++i) {
        if (axes == axesNames[i])
            fit.axes = Axes(int(i));
    }
    const QJsonObject padding = json::object(object.value("padding"_L1));
    fit.padding.top = json::number(padding.value("top"_L1), 0);
    fit.padding.leading = json::number(padding.value("leading"_L1), 0);
    fit.padding.bottom = json::number(padding.value("bottom"_L1), 0);
    fit.padding.trailing = json::number(padding.value("trailing"_L1), 0);
    const QString pin = json::text(object.value("pin"_L1));
    for (std::size_t i = 1; i < pinNames.size(); ++i) {
        if (pin == pinNames[i])
            fit.pin = Pin(int(i));
    }
    fit.thickness = json::number(object.value("thickness"_L1), 0);
    return fit;
}

QJsonObject ObjectFit::toJson(const ObjectFit &fit)
{
    QJsonArray targets;
    for (const QString &target : fit.targets)
        targets.append(target);
    const int axes = int(fit.axes);
    QJsonObject out{
            {"targets"_L1, targets},
            {"axes"_L1, axes >= 0 && axes < 3 ? axesNames[std::size_t(axes)] : axesNames[0]},
            {"padding"_L1, QJsonObject{{"top"_L1, fit.padding.top},
                                       {"leading"_L1, fit.padding.leading},
                                       {"bottom"_L1, fit.padding.bottom},
                                       {"trailing"_L1, fit.padding.trailing}}}};
    // Thickness is stored only together with a pin: an unpinned fit with thickness 12 reads back
    // with 0.
    const int pin = int(fit.pin);
    if (pin >= 1 && pin < 5) {
        out.insert("pin"_L1, pinNames[std::size_t(pin)]);
        out.insert("thickness"_L1, fit.thickness);
    }
    return out;
}

} // namespace qiv
