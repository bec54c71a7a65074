/*
 * Puts a real engine, venue store and sync into one temporary folder, so that a test can play a
 * whole computer of an account. Tests change content through the engine, the venue store and the
 * helpers here, run turnOn or cycle against the gateway they passed in, and read the outcome back
 * as sorted lists. contents() folds these lists into one, so two computers in step give equal
 * lists whatever order their stores keep. The clock and the account are plain members that a test
 * changes between cycles.
 */
#pragma once

// One computer of a church for the shared library tests: an engine on its own
// database, a venue store and a sync with its own state file, device id and name,
// its own clock, short timers and a fixed account.

#include "engine/revozoruvengine.h"
#include "model/libraryentry.h"
#include "setup/venues/venuestore.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "support/fakeclock.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace qiv::test {

class SyncComputer
{
public:
    SyncComputer(SharedLibraryGateway *gateway, const QString &name, const QString &device)
    {
        engine = std::make_unique<RevozoruvEngine>(m_dir.filePath(QStringLiteral("qiv.db")),
                                                   nullptr);
        venues = std::make_unique<VenueStore>(m_dir.filePath(QStringLiteral("venues.json")));
        sync = std::make_unique<SharedLibrarySync>(engine.get(), gateway);
        sync->setStatePath(m_dir.filePath(QStringLiteral("data/shared-library.json")));
        sync->setDeviceId(device);
        sync->setDeviceName(name);
        // The two one-hour values keep the timer and the debounce after a local change from
        // starting cycles in the middle of a test. Tests about those two pass their own short
        // values.
        sync->setIntervals(3600000, 3600000, 20, 20);
        sync->setClock(clock);
        // Reads the member at each call, so assigning account is enough to switch accounts. It
        // captures this, so the object must stay where it was built.
        sync->currentAccount = [this] { return account; };
        sync->setVenueStore(venues.get());
    }

    QString folder() const { return m_dir.path(); }

    // Runs one cycle the operator started and waits for its end.
    bool cycle(int timeoutMs = 8000)
    {
        // The spy must exist before the call, because a cycle may end inside it; the count is
        // therefore checked before waiting for a further signal. True means the cycle ended, not
        // that it succeeded: one that met a server error also returns true.
        QSignalSpy done(sync.get(), &SharedLibrarySync::cycleFinished);
        sync->syncNow();
        return done.count() > 0 || done.wait(timeoutMs);
    }
    bool turnOn(int mode, int timeoutMs = 8000)
    {
        QSignalSpy done(sync.get(), &SharedLibrarySync::cycleFinished);
        sync->turnOn(mode);
        return done.count() > 0 || done.wait(timeoutMs);
    }

    // An empty id keeps the one a new LibraryEntry already has. The id is returned because later
    // edits and lookups need it.
    QString addSong(const QString &title, const QStringList &lines, const QString &id = {})
    {
        LibraryEntry entry;
        if (!id.isEmpty())
            entry.id = id;
        entry.title = title;
        SongSection section;
        section.label = QStringLiteral("Verse 1");
        section.lines = lines;
        entry.sections.append(section);
        engine->saveSong(entry);
        return entry.id;
    }
    void editSong(const QString &id, const QStringList &lines)
    {
        // The id must be in the library and its song must have a section, as neither is checked
        // here.
        LibraryEntry entry = *engine->songLibrary().find(id);
        entry.sections[0].lines = lines;
        engine->saveSong(entry);
    }
    QStringList songTitles() const
    {
        QStringList titles;
        for (const LibraryEntry &entry : engine->songLibrary().songs())
            titles.append(entry.title);
        titles.sort();
        return titles;
    }
    QStringList songLines(const QString &id) const
    {
        const LibraryEntry *song = engine->songLibrary().find(id);
        return song && !song->sections.isEmpty() ? song->sections[0].lines : QStringList();
    }
    QStringList themeNames() const
    {
        QStringList names;
        for (const Theme &theme : engine->themeModel().themes()) {
            if (!SharedLibrarySync::isBuiltinThemeId(theme.id))
                names.append(theme.name);
        }
        names.sort();
        return names;
    }
    QStringList serviceNames() const
    {
        QStringList names;
        for (const ServiceTemplate &service : engine->runningOrder().presentation().serviceTemplates)
            names.append(service.name);
        names.sort();
        return names;
    }
    QStringList venueNames() const
    {
        QStringList names;
        for (const VenueProfile &profile : venues->profiles())
            names.append(profile.name);
        names.sort();
        return names;
    }
    // Everything that is shared, as one comparable list.
    QStringList contents() const
    {
        // Ids are lower-cased so that a difference in case alone does not count. Songs compare by
        // id, title and the lines of their first section; themes, services and venues by name
        // alone.
        QStringList all;
        for (const LibraryEntry &entry : engine->songLibrary().songs())
            all.append(QStringLiteral("song %1 %2 %3")
                               .arg(entry.id.toLower(), entry.title,
                                    entry.sections.isEmpty()
                                            ? QString()
                                            : entry.sections[0].lines.join(QLatin1Char('/'))));
        for (const QString &name : themeNames())
            all.append(QStringLiteral("theme ") + name);
        for (const QString &name : serviceNames())
            all.append(QStringLiteral("service ") + name);
        for (const QString &name : venueNames())
            all.append(QStringLiteral("venue ") + name);
        all.sort();
        return all;
    }

    // The sync's clock: its wall in seconds since the epoch.
    qint64 now() const { return clock.wallNow().toSecsSinceEpoch(); }
    void setNow(qint64 seconds)
    {
        clock.setWallNow(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
    }

    FakeClock clock{QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC)};
    QString account = QStringLiteral("acct-1");

private:
    // Declared before engine, venues and sync: members are destroyed in reverse order, so the
    // folder goes after the objects that keep files in it. For the same reason sync, which gets
    // raw pointers to the other two, comes last.
    QTemporaryDir m_dir;

public:
    std::unique_ptr<RevozoruvEngine> engine;
    std::unique_ptr<VenueStore> venues;
    std::unique_ptr<SharedLibrarySync> sync;
};

} // namespace qiv::test
