// Feeds hostile bytes to the ProRevozoruv playlist readers: the local-header scan of
// stored archives, the playlist document walk, and reading the bytes as a
// ".proPlaylist" file. Entries must be slices inside the archive, a result either
// succeeds or carries a message, and nothing is written anywhere.
#include "import/prorevozoruvplaylist.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace qiv;

namespace {

void check(const ProRevozoruvPlaylist::Result &result)
{
    if (result.ok == !result.error.isEmpty())
        std::abort();
    if (!result.ok && !result.items.isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const auto entries = prorevozoruv::storedZipEntries(bytes);
    if (entries.size() > prorevozoruv::maxStoredZipEntries)
        std::abort();
    for (const auto &entry : entries) {
        const char *begin = entry.second.constData();
        if (!entry.second.isEmpty()
            && (begin < bytes.constData()
                || begin + entry.second.size() > bytes.constData() + bytes.size()))
            std::abort();
    }

    check(ProRevozoruvPlaylist::parse(bytes));

    // The home folder is given, so the search for documents stays inside the folder.
    const QString path = folder.filePath(QStringLiteral("fuzz.proPlaylist"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    const ProRevozoruvPlaylist::Result result = ProRevozoruvPlaylist::read(path, folder.path());
    check(result);
    for (const auto &item : result.items) {
        if (!item.resolvedPath.isEmpty())
            std::abort(); // an archive resolves nothing on disk
    }
    if (QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
        != QStringList{QStringLiteral("fuzz.proPlaylist")})
        std::abort();
    return 0;
}
