#pragma once

#include <QColor>
#include <QString>

namespace qiv {

// The look of the presenter countdown overlay, kept in the settings.
struct TimerOverlayStyle
{
    double fontScale = 1; // held in 0.6..3
    QString timeUpMessage = QStringLiteral("TIME UP");
    QString timeUpColorName = QStringLiteral("#E5484D");

    static TimerOverlayStyle load();
    void save() const;
    // The colour of `timeUpColorName` ("#RRGGBB" or "#RGB", "#" optional),
    // else amber.
    QColor timeUpColor() const;
};

} // namespace qiv
