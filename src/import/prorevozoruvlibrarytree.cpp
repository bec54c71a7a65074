#include "import/prorevozoruvlibrarytree.h"

#include "import/importfile.h"
#include "import/prorevozoruvwire.h"

#include <QDir>
#include <QFileInfo>

namespace qiv {

bool ProRevozoruvLibraryTree::isPlaylistManifest(const QString &file)
{
    QByteArray bytes;
    if (readImportFile(file, &bytes) != ImportFileRead::Ok || bytes.isEmpty())
        return false;
    bool hasField3 = false;
    const bool ok = prorevozoruv::forEachField(bytes, [&](const prorevozoruv::WireFieldView &f) {
        hasField3 = f.number == 3;
        return !hasField3;
    });
    return ok && hasField3;
}

bool ProRevozoruvLibraryTree::isPlaylistPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("proplaylist"), Qt::CaseInsensitive) == 0)
        return true;
    if (!info.exists())
        return false;
    if (info.isDir())
        return QFileInfo::exists(QDir(path).filePath(QStringLiteral("data")));
    return isPlaylistManifest(path);
}

bool ProRevozoruvLibraryTree::isLibraryRoot(const QString &folder)
{
    const QDir dir(folder);
    int found = 0;
    for (const char *name : {"Libraries", "Playlists", "Themes", "Configuration", "Media"}) {
        if (QFileInfo(dir.filePath(QLatin1String(name))).isDir())
            ++found;
    }
    return found >= 2;
}

} // namespace qiv
