/*
 * Reads one application setting afresh on each call; a blank value under the prefs/ key ends the
 * search before the bare key is tried.
 */
#include "outputs/atemprefs.h"

#include <QSettings>

namespace qiv {

QVariant atemPrefValue(const QString &key, const QVariant &fallback)
{
    QSettings settings;
    const QString current = QStringLiteral("prefs/") + key;
    if (settings.contains(current)) {
        const QVariant value = settings.value(current);
        if (value.toString().trimmed().isEmpty())
            return fallback;
        return value;
    }
    return settings.value(key, fallback);
}

} // namespace qiv
