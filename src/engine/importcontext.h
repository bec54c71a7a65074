#pragma once

#include "model/libraryentry.h"
#include "store/sourcemappingstore.h"

#include <QString>

namespace qiv {

class RevozoruvEngine;

// What importers work with: the engine to add items to and the record of sources.
struct ImportContext
{
    RevozoruvEngine *engine = nullptr;
    SourceMappingStore *mappings = nullptr;
    // The media playlist new media assets join; empty for none.
    QString mediaFolderId;
};

// A mapping an importer made, to be recorded by its caller.
struct PendingMapping
{
    bool hasMapping = false;
    SourceMapping mapping;
};

// Drops the mappings whose item the engine no longer has. Nothing is pruned
// unless the engine's store is open, writable and not in quarantine: an empty
// library in memory says nothing about what was deleted.
void pruneSourceMappings(SourceMappingStore &mappings, RevozoruvEngine &engine);

// Adds the entry, updates the song the source made before, or maps the source
// to a matching song already in the library.
PendingMapping upsertImportedSong(LibraryEntry entry, const QString &source,
                                  const QString &fingerprint, const ImportContext &context,
                                  QString *title = nullptr);

} // namespace qiv
