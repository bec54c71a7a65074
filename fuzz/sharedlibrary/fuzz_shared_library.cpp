// Feeds hostile shared library answers to their readers. The first byte picks the reader:
// a change list, a conflict answer's "current" item, a pulled venue document, or a pulled
// song document (its content hash and the media files it names). A change list either
// reads or is refused; every item of it has a known kind and a lower-case UUID; a venue
// read has an id.
#include "setup/venues/venueprofile.h"
#include "sharedlibrary/sharedlibrarysync.h"

#include "support/fuzzhome.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdlib>

using namespace qiv;
using Sync = SharedLibrarySync;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::application();
    if (size == 0)
        return 0;
    const QByteArray body = fuzz::bytesOf(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        static const QRegularExpression key(
                QStringLiteral("^(song|theme|service|venue):[0-9a-f-]{36}$"));
        if (const std::optional<Sync::ChangeList> list = Sync::readChangeList(body)) {
            for (auto it = list->items.cbegin(); it != list->items.cend(); ++it) {
                if (!key.match(it.key()).hasMatch() || !it->exists)
                    std::abort();
            }
        }
        break;
    }
    case 1: {
        const QJsonObject current
                = QJsonDocument::fromJson(body).object().value(QStringLiteral("current")).toObject();
        if (const std::optional<Sync::RemoteItem> item = Sync::readRemoteItem(current)) {
            if (item->hash != item->hash.toLower())
                std::abort();
        }
        break;
    }
    case 2:
        if (const std::optional<VenueProfile> venue = Sync::readVenueDocument(body)) {
            if (venue->id.isEmpty())
                std::abort();
            if (!Sync::readVenueDocument(Sync::venueDocument(*venue)))
                std::abort();
        }
        break;
    default:
        if (Sync::documentHash(body).size() != 64)
            std::abort();
        (void)Sync::songLocalFiles(body);
        break;
    }
    return 0;
}
