/*
 * Turns media sources into local paths, leaving plain paths unparsed so % and # stay literal.
 */
#include "model/mediasource.h"

#include <QUrl>

namespace qiv {

QString localPathFromSource(const QString &source)
{
    if (source.isEmpty())
        return QString();
    if (source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(source).toLocalFile();
    return source;
}

} // namespace qiv
