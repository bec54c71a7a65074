/*
 * Makes the missing parent folders, then replaces any file at the path; a short write counts as
 * failure.
 */
#include "support/filetree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qiv::test {

bool writeTreeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content) == content.size();
}

} // namespace qiv::test
