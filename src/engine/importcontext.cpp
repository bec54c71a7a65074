#include "engine/importcontext.h"

#include "engine/revozoruvengine.h"
#include "model/songmatch.h"
#include "store/storehealth.h"

#include <QUuid>

#include <algorithm>

namespace qiv {

namespace {

bool storeIsHealthy(RevozoruvEngine &engine)
{
    const Store &store = engine.store();
    if (!store.isOpen() || store.isReadOnly())
        return false;
    const StoreHealth &health = StoreHealth::instance();
    return health.currentQuarantine().quarantinedPath.isEmpty() && health.savingPaused().isEmpty();
}

template<typename List>
bool hasId(const List &list, const QString &id)
{
    return std::any_of(list.cbegin(), list.cend(), [&](const auto &item) { return item.id == id; });
}

} // namespace

void pruneSourceMappings(SourceMappingStore &mappings, RevozoruvEngine &engine)
{
    if (!storeIsHealthy(engine))
        return;
    mappings.prune([&](const SourceMapping::Target &target) {
        switch (target.kind) {
        case SourceMapping::Target::Kind::libraryEntry:
            return engine.songLibrary().find(target.id) != nullptr;
        case SourceMapping::Target::Kind::mediaAsset:
            return hasId(engine.mediaModel().assets(), target.id);
        case SourceMapping::Target::Kind::theme:
            return hasId(engine.themeModel().themes(), target.id);
        case SourceMapping::Target::Kind::serviceTemplate:
            return hasId(engine.runningOrder().presentation().serviceTemplates, target.id);
        }
        return true;
    });
}

PendingMapping upsertImportedSong(LibraryEntry entry, const QString &source,
                                  const QString &fingerprint, const ImportContext &context,
                                  QString *title)
{
    PendingMapping result;
    if (entry.sections.isEmpty() || !context.engine)
        return result;
    RevozoruvEngine &engine = *context.engine;
    if (title)
        *title = entry.title;
    result.hasMapping = true;
    result.mapping.source = source;
    result.mapping.fingerprint = fingerprint;
    result.mapping.target.kind = SourceMapping::Target::Kind::libraryEntry;

    const std::optional<SourceMapping> previous
            = context.mappings ? context.mappings->lookup(source) : std::nullopt;
    const LibraryEntry *stored
            = previous && previous->target.kind == SourceMapping::Target::Kind::libraryEntry
                      ? engine.songLibrary().find(previous->target.id)
                      : nullptr;
    if (stored) {
        entry.id = stored->id;
        if (entry.artist.isEmpty())
            entry.artist = stored->artist;
        if (entry.ccli.isEmpty())
            entry.ccli = stored->ccli;
        if (entry.copyright.isEmpty())
            entry.copyright = stored->copyright;
        engine.saveSong(entry);
        result.mapping.target.id = entry.id;
    } else if (const auto match = findMatchingEntry(entry.title, entry.effectiveSlides(),
                                                    engine.songLibrary().songs())) {
        result.mapping.target.id = match->id;
    } else {
        entry.id = QStringLiteral("lib-")
                   + QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
        result.mapping.target.id = engine.songLibrary().add(entry).id;
    }
    result.mapping.updatedAt = QDateTime::currentDateTimeUtc();
    return result;
}

} // namespace qiv
