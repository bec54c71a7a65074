/*
 * Keeps the overlay's look in QSettings, clamping the scale on both load and save, and parses the
 * colour text only when the colour is asked for.
 */
#include "render/timeroverlaystyle.h"

#include <QSettings>

#include <algorithm>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

double heldScale(double scale)
{
    return std::clamp(scale, 0.6, 3.0);
}

} // namespace

TimerOverlayStyle TimerOverlayStyle::load()
{
    const QSettings settings;
    TimerOverlayStyle style;
    const QVariant scale = settings.value(u"timer/fontScale"_s);
    // Stored text that is not a number reads as 0 and so becomes 0.6.
    style.fontScale = heldScale(scale.isValid() ? scale.toDouble() : 1.0);
    // A stored empty message stays empty; only a missing key leaves the default.
    if (settings.contains(u"timer/timeUpMessage"_s))
        style.timeUpMessage = settings.value(u"timer/timeUpMessage"_s).toString();
    const QString color = settings.value(u"timer/timeUpColor"_s).toString().trimmed();
    if (!color.isEmpty())
        style.timeUpColorName = color;
    return style;
}

void TimerOverlayStyle::save() const
{
    QSettings settings;
    settings.setValue(u"timer/fontScale"_s, heldScale(fontScale));
    settings.setValue(u"timer/timeUpMessage"_s, timeUpMessage);
    settings.setValue(u"timer/timeUpColor"_s, timeUpColorName);
}

QColor TimerOverlayStyle::timeUpColor() const
{
    QString name = timeUpColorName.trimmed();
    if (name.startsWith(u'#'))
        name.remove(0, 1);
    // Keeps out the longer hex forms QColor also accepts; "red" passes here but is invalid as
    // "#red", so it gives amber.
    if (name.size() == 6 || name.size() == 3) {
        const QColor color(u'#' + name);
        if (color.isValid())
            return color;
    }
    return QColor(245, 158, 11);
}

} // namespace qiv
