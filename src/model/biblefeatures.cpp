/*
 * Decides whether the Bible features are shown, reading the settings afresh on each call, so a
 * change counts from the next one.
 */
#include "model/biblefeatures.h"

#include <QSettings>
#include <QString>
#include <QStringList>

namespace qiv {

bool bibleFeaturesShown()
{
    QSettings settings;
    // An unknown or missing mode counts as church.
    static const QStringList otherModes{QStringLiteral("events"), QStringLiteral("education"),
                                        QStringLiteral("stage"), QStringLiteral("broadcast")};
    if (!otherModes.contains(settings.value(QStringLiteral("v3/usageMode")).toString()))
        return true;
    // Compared as text: "True" and "1" turn it on; other texts, such as "yes", leave it off.
    const QString shown = settings.value(QStringLiteral("v3/showBible"), false).toString();
    return shown.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || shown == QLatin1String("1");
}

} // namespace qiv
