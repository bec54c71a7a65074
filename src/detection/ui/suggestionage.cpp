/*
 * Turns the time between two moments into a short translated phrase, from "now" to whole minutes.
 */
#include "detection/ui/suggestionage.h"

#include <QCoreApplication>

namespace qiv {

QString suggestionAgeText(const QDateTime &from, const QDateTime &to)
{
    qint64 seconds = 0;
    if (from.isValid() && to.isValid())
        seconds = std::max<qint64>(0, from.secsTo(to));
    if (seconds <= 4)
        return QCoreApplication::translate("qiv::DetectionController", "now");
    if (seconds <= 99)
        return QCoreApplication::translate("qiv::DetectionController", "%1 s ago").arg(seconds);
    // Integer division drops the remainder: 119 s reads "1 min ago", 120 s "2 min ago".
    return QCoreApplication::translate("qiv::DetectionController", "%1 min ago").arg(seconds / 60);
}

} // namespace qiv
