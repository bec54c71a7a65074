#pragma once

// Full translations converted from Debian's SWORD modules, linked into the application data
// folder's "Bibles" of the test's temporary home.

#include "support/convertedbible.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace qiv::test {

// Links <id>.json for each id; false with *error saying why when one can't be had.
inline bool installTestBibles(const QStringList &ids, QString *error)
{
    const QString bibles = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/Bibles");
    if (!QDir().mkpath(bibles)) {
        *error = QStringLiteral("can't make %1").arg(bibles);
        return false;
    }
    for (const QString &id : ids) {
        const QString path = convertedBiblePath(id, error);
        if (path.isEmpty())
            return false;
        if (!QFile::link(path, bibles + QLatin1Char('/') + id + QStringLiteral(".json"))) {
            *error = QStringLiteral("can't link %1").arg(id);
            return false;
        }
    }
    return true;
}

} // namespace qiv::test
