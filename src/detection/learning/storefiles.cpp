/*
 * Moves unreadable store files out of the way under a free name, and reads bounded whole numbers
 * from JSON.
 */
#include "detection/learning/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace qiv {

bool setDamagedFileAside(const QString &path, const QDateTime &stamp, const char *area)
{
    // exists() follows links and is false for a dangling one, which still occupies the path, hence
    // the second test.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    const QString base = path + QStringLiteral(".damaged-")
                         + stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + u'-' + QString::number(n);
    if (QDir().rename(path, aside) || QFile::copy(path, aside)) {
        qWarning("detection: %s: %s could not be read; kept as %s", area,
                 qUtf8Printable(QDir::toNativeSeparators(path)),
                 qUtf8Printable(QFileInfo(aside).fileName()));
        return true;
    }
    return false;
}

int storedInt(const QJsonValue &value, int fallback, int least, int most)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // The range is tested on the double because converting an out-of-range value to int is
    // undefined. 2.5 gives the fallback.
    if (!std::isfinite(number) || std::floor(number) != number || number < double(least)
        || number > double(most))
        return fallback;
    return int(number);
}

} // namespace qiv
