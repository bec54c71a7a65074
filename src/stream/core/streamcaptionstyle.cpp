/*
 * Reads the stored caption style afresh on each call and maps its exact, case-sensitive text to a
 * number.
 */
#include "stream/core/streamcaptionstyle.h"

#include <QSettings>

namespace qiv {

int streamCaptionStyle()
{
    const QString style = QSettings().value(QStringLiteral("v3/captions/streamStyle")).toString();
    if (style == QLatin1String("closed"))
        return 1;
    if (style == QLatin1String("off"))
        return 2;
    return 0;
}

} // namespace qiv
