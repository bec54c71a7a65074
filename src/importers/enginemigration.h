#pragma once

// A whole ProRevozoruv setup, or one of its playlists, brought into the program in
// one step: presentation playlists become songs, cues and saved services; media and
// audio bins become media-bin folders, playlists and smart folders; a home folder
// also brings its themes, the presentations no playlist names and its loose media.
// Each call returns the one line the import wizard shows.

#include "import/prorevozoruvmigrator.h"
#include "model/theme.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

class RevozoruvEngine;

class EngineMigration
{
    Q_DECLARE_TR_FUNCTIONS(EngineMigration)

public:
    struct ServiceResult
    {
        QStringList services;
        int added = 0;
        int alreadyInLibrary = 0;
        int missing = 0;
        QStringList importedFiles; // canonical paths
    };

    static QString importPlaylist(RevozoruvEngine *engine, const QString &path, bool *ok);
    static QString importLibrary(RevozoruvEngine *engine, const QString &folder, bool *ok);
    static ServiceResult importServices(RevozoruvEngine *engine,
                                        const QList<ProRevozoruvMigrator::ServicePlan> &plans);
    // The library song for a presentation file (an existing song of the same title, or a
    // new one); empty when the file gives no song.
    static QString importPresentation(RevozoruvEngine *engine, const QString &path, bool *isNew);
    static QString canonicalPath(const QString &path);
    // Stores the theme, in place of the first engine theme of exactly the same name.
    static void storeTheme(RevozoruvEngine *engine, Theme theme);
};

} // namespace qiv
