// Feeds hostile bytes to the ProRevozoruv library readers: the playlist document
// decoder, the theme reader, and the stored-entry scan unpacking into a fresh folder
// inside a fresh parent, where any file that appears outside the folder is a failure.
#include "import/prorevozoruvlibrarytree.h"
#include "import/prorevozoruvtheme.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdlib>

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto document = ProRevozoruvLibraryTree::parseDocument(bytes, QStringLiteral("f"),
                                                                     QString())) {
        for (const auto &node : document->nodes) {
            if (node.id.isEmpty())
                std::abort();
        }
    }

    const ProRevozoruvTheme::Result theme = ProRevozoruvTheme::parse(bytes, QStringLiteral("T"));
    if (theme.ok == !theme.error.isEmpty())
        std::abort();
    if (theme.ok && (theme.primary < 0 || theme.primary >= theme.elements.size()))
        std::abort();
    for (const auto &element : theme.elements) {
        if (!(element.size > 0))
            std::abort();
    }

    QTemporaryDir parent;
    if (!parent.isValid())
        return 0;
    const QString folder = parent.filePath(QStringLiteral("out"));
    if (!QDir().mkpath(folder))
        return 0;
    const int written = ProRevozoruvLibraryTree::extractStoredEntries(bytes, folder);
    if (written < 0)
        std::abort();
    if (QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot)
        != QStringList{QStringLiteral("out")})
        std::abort();
    int files = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            std::abort();
        ++files;
    }
    if (files > written)
        std::abort();
    return 0;
}
