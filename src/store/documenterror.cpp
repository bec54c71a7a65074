/*
 * Turns an error record into user-facing text, filling in whichever of detail or version its kind
 * uses.
 */
#include "store/documenterror.h"

namespace qiv {

QString DocumentError::message() const
{
    switch (kind) {
    case NotADocument:
        return QStringLiteral("\u201c%1\u201d isn't a QIV file.").arg(detail);
    case NewerVersion:
        return QStringLiteral(
                       "This file was made by a newer QIV (format %1). Update QIV to open it.")
                .arg(version);
    case FileFailed:
        return QStringLiteral("Couldn't read or write the package: %1").arg(detail);
    // Covers None and numbers outside the enum, which the plain qint32 can hold.
    default:
        return {};
    }
}

} // namespace qiv
