// Feeds hostile bytes to the readers of the program's own document files: the first byte
// picks song, service or theme document, or a package archive; the rest is the file.
// A document either reads or says why not, reads into the show's types, and what it
// writes back reads again; a package either unpacks into a private folder of its own or
// leaves nothing behind.
#include "model/cuedocumentjson.h"
#include "model/libraryentry.h"
#include "model/themedocumentjson.h"
#include "store/jsonbytes.h"
#include "store/qivdocuments.h"
#include "store/qivpackage.h"

#include "support/fuzzhome.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace qiv;

namespace {

void readDocument(int kind, const QByteArray &bytes)
{
    DocumentError error;
    const QString name = QStringLiteral("fuzz");
    switch (kind) {
    case 0: {
        const std::optional<SongDocument> song = readSongDocument(bytes, name, &error);
        if (song.has_value() == (error.kind != DocumentError::None))
            std::abort();
        if (!song)
            return;
        if (song->entry) {
            LibraryEntry entry;
            libraryEntryFromDocumentJson(*song->entry, entry);
        }
        if (song->cue)
            (void)cueFromDocumentJson(*song->cue);
        (void)documentTitle(*song);
        if (!readSongDocument(writeSongDocument(*song), name))
            std::abort();
        break;
    }
    case 1: {
        const std::optional<PlaylistDocument> service = readPlaylistDocument(bytes, name, &error);
        if (service.has_value() == (error.kind != DocumentError::None))
            std::abort();
        if (service && !readPlaylistDocument(writePlaylistDocument(*service), name))
            std::abort();
        break;
    }
    default: {
        const std::optional<ThemeDocument> theme = readThemeDocument(bytes, name, &error);
        if (theme.has_value() == (error.kind != DocumentError::None))
            std::abort();
        if (!theme)
            return;
        (void)themeFromDocumentJson(theme->theme);
        if (!readThemeDocument(writeThemeDocument(*theme), name))
            std::abort();
        break;
    }
    }
}

void unpack(const QByteArray &bytes)
{
    static const QString root = fuzz::privateHome();
    const QString path = root + QStringLiteral("/home/item.qivsong");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(bytes);
    file.close();
    bool temporary = false;
    DocumentError error;
    const std::optional<QString> folder = extractPackage(path, &temporary, &error);
    if (folder) {
        const QString tmp = QDir(root + QStringLiteral("/tmp")).canonicalPath();
        if (!temporary || !QDir(*folder).canonicalPath().startsWith(tmp + QLatin1Char('/')))
            std::abort();
        QDir(*folder).removeRecursively();
    }
    // Nothing is left in the temporary folder, whatever happened.
    if (!QDir(root + QStringLiteral("/tmp"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                 .isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    const int kind = data[0] % 4;
    if (const std::optional<QJsonValue> value = parseJsonValue(bytes)) {
        if (!value->isObject() && !value->isArray())
            std::abort();
    }
    if (kind < 3)
        readDocument(kind, bytes);
    else
        unpack(bytes);
    return 0;
}
