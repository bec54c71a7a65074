#pragma once
// The importers of the Inbox: each turns one settled file or folder into songs, cues,
// services, themes, decks or media assets through the engine and says which source
// became which item, so that an unchanged source is left alone the next time.

#include "engine/importcontext.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace qiv {

struct ImportResult
{
    bool ok = true;
    QList<SourceMapping> items; // one per target created or reused, in order
    QString message; // one log line, without the file name
};

class ExternalImporter
{
public:
    virtual ~ExternalImporter() = default;
    virtual bool canImport(const QString &path) const = 0;
    // Records nothing: the caller records the items.
    virtual ImportResult import(const QString &path, const QString &fingerprint,
                                const ImportContext &context) const = 0;
    virtual bool wantsMediaFolder() const { return false; }
};

// The program's own song, playlist and theme documents.
class QivFileImporter : public ExternalImporter
{
    Q_DECLARE_TR_FUNCTIONS(qiv::ExternalImporter)

public:
    bool canImport(const QString &path) const override;
    ImportResult import(const QString &path, const QString &fingerprint,
                        const ImportContext &context) const override;
};

// ProRevozoruv 4 to 7 documents and ProRevozoruv playlists.
class ProRevozoruvAdapter : public ExternalImporter
{
    Q_DECLARE_TR_FUNCTIONS(qiv::ExternalImporter)

public:
    bool canImport(const QString &path) const override;
    ImportResult import(const QString &path, const QString &fingerprint,
                        const ImportContext &context) const override;
};

// Decks (filed as presentations), pictures, videos and audio (media assets).
class MediaFileImporter : public ExternalImporter
{
    Q_DECLARE_TR_FUNCTIONS(qiv::ExternalImporter)

public:
    bool canImport(const QString &path) const override;
    ImportResult import(const QString &path, const QString &fingerprint,
                        const ImportContext &context) const override;
    bool wantsMediaFolder() const override { return true; }
};

// The first importer that takes the path; null when none does. Not owned by the caller.
const ExternalImporter *importerFor(const QString &path);

} // namespace qiv
