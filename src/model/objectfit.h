#pragma once

// The size-to-text rule of a shape: it takes its rectangle from other objects
// of the same layout (a panel behind two lines of text, a bar under a title).

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace qiv {

struct ObjectFit
{
    enum class Axes : int { both = 0, horizontal = 1, vertical = 2 };
    enum class Pin : int { none = 0, top = 1, bottom = 2, leading = 3, trailing = 4 };

    struct Padding
    {
        double top = 0;
        double leading = 0;
        double bottom = 0;
        double trailing = 0;

        friend bool operator==(const Padding &, const Padding &) = default;
    };

    QStringList targets; // ids of other objects of the same layout
    Axes axes = Axes::both;
    Padding padding; // design pixels around the union of the targets
    Pin pin = Pin::none;
    double thickness = 0; // of the strip along the pinned edge

    friend bool operator==(const ObjectFit &, const ObjectFit &) = default;

    static ObjectFit fromJson(const QJsonObject &object);
    static QJsonObject toJson(const ObjectFit &fit);
};

} // namespace qiv
