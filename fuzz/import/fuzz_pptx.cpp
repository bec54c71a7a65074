// Feeds hostile bytes to the .pptx reader, as a whole package and to its three XML part
// readers. A package either gives pages or a message; its unpacking leaves nothing in
// the temporary folder, and nothing is written outside it but the "ImportedDecks" folder
// of the (temporary) data folder.
#include "import/powerpointimporter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

using namespace qiv;

namespace {

QString makeRoot()
{
    static QTemporaryDir root;
    // Data and temporary files of the reader land below the root.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("tmp"))));
    QDir().mkpath(root.filePath(QStringLiteral("tmp")));
    QDir().mkpath(root.filePath(QStringLiteral("in")));
    return root.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString root = makeRoot();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    for (const QString &line : PowerPointImporter::slideLines(bytes)) {
        if (line.isEmpty())
            std::abort();
    }
    PowerPointImporter::notesText(bytes);
    const PptxRelationships rels = PowerPointImporter::readRelationships(bytes);
    if (rels.targetById.size() > rels.targets.size())
        std::abort();

    const QString path = root + QStringLiteral("/in/deck.pptx");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    QString error;
    const QList<DeckPage> pages = PowerPointImporter::importPptx(path, &error);
    if (pages.isEmpty() == error.isEmpty())
        std::abort();
    // The unpacked package is gone, whatever happened.
    if (!QDir(root + QStringLiteral("/tmp"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                 .isEmpty())
        std::abort();
    const QString decks = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          + QStringLiteral("/ImportedDecks");
    if (!decks.startsWith(root + QLatin1Char('/')))
        std::abort();
    for (const DeckPage &page : pages) {
        if (!page.image.isEmpty() && !page.image.startsWith(decks + QLatin1Char('/')))
            std::abort();
    }
    return 0;
}
