// Two computers of one account keep their libraries in step through a stateful fake
// of the gateway's shared library, also when the network or the server misbehaves.

#include "cloud/accountsignin.h"
#include "cloud/gatewayclient.h"
#include "model/cuedocumentjson.h"
#include "model/servicetemplate.h"
#include "setup/venues/venueprofile.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "store/documentsfolder.h"
#include "store/documentwriters.h"
#include "store/qivdocuments.h"
#include "support/accounttoken.h"
#include "support/clocksteps.h"
#include "support/fakeservices.h"
#include "support/fakesharedlibrary.h"
#include "synccomputer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace qiv;
using qiv::test::advanceUntil;
using qiv::test::advanceWithPeers;
using qiv::test::FakeSharedLibrary;
using qiv::test::SyncComputer;
using Sync = SharedLibrarySync;

// Each test gets a new fake server, one client and two computers from init. Tests change A or B,
// run their cycles in a chosen order and compare contents(). The order matters: a change made on A
// reaches B only when A's cycle comes before B's.
class TestSharedLibraryCycles : public QObject
{
    Q_OBJECT

    std::unique_ptr<qiv::test::FakeServices> m_services;
    // Built on the fake inside m_services, so it has to be reset before that one.
    std::unique_ptr<FakeSharedLibrary> m_library;
    // Both computers talk through this one client, as raw pointers, and differ only in device id,
    // name, folder and clock.
    std::unique_ptr<GatewayClient> m_client;
    std::unique_ptr<SyncComputer> m_a;
    std::unique_ptr<SyncComputer> m_b;
    // The server's time is separate from the clocks of A and B, so a test can make a push look
    // older or newer than an edit on the other computer.
    qint64 m_serverNow = 1'700'000'000;

    SyncComputer &a() { return *m_a; }
    SyncComputer &b() { return *m_b; }
    FakeSharedLibrary &server() { return *m_library; }

    // Finds conflict copies by the end of their name, such as "Amazing Grace (Hall PC copy)". An
    // empty result means that no edit was split in two.
    QStringList copies(const SyncComputer &computer) const
    {
        QStringList out;
        for (const QString &line : computer.contents()) {
            if (line.contains(QLatin1String(" copy)")))
                out.append(line);
        }
        return out;
    }

    // A shares two songs, a theme, a service of those songs and a venue; B joins.
    void shareStartingLibrary()
    {
        // The ids are kept because the service below refers to its songs by them.
        const QString one
                = a().addSong(QStringLiteral("Amazing Grace"), {QStringLiteral("How sweet")});
        const QString two
                = a().addSong(QStringLiteral("Be Thou My Vision"), {QStringLiteral("O Lord")});
        Theme theme;
        theme.name = QStringLiteral("Easter");
        a().engine->themeModel().upsert(theme);
        ServiceTemplate service;
        service.name = QStringLiteral("Sunday");
        service.cueIDs = {one, two};
        a().engine->runningOrder().saveServiceTemplate(service);
        VenueProfile venue;
        venue.id = QStringLiteral("venue-main");
        venue.name = QStringLiteral("Main hall");
        // This map is set only so that a later check can see that it stays behind on A.
        venue.outputDisplayMap.insert(QStringLiteral("out-1"), QStringLiteral("HDMI-1"));
        a().venues->upsertProfile(venue);
        // A has to finish before B joins, since B's list is taken from what A has pushed by then.
        // A failed check in this helper returns from the helper alone; the calling test is marked
        // as failed but runs on.
        QVERIFY(a().turnOn(1));
        QVERIFY(b().turnOn(3));
        QCOMPARE(b().contents(), a().contents());
    }

    // Returns the first song with exactly this title, or an empty id when there is none, so tests
    // also use it to ask whether a song exists.
    QString songId(SyncComputer &computer, const QString &title)
    {
        for (const LibraryEntry &entry : computer.engine->songLibrary().songs()) {
            if (entry.title == title)
                return entry.id;
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        m_services = std::make_unique<qiv::test::FakeServices>();
        QVERIFY(m_services->isListening());
        m_library = std::make_unique<FakeSharedLibrary>(m_services->fake());
        // Reads m_serverNow when the fake asks for the time, so a test can move the server's time
        // between two pushes.
        m_library->clock = [this] { return m_serverNow; };
        QVERIFY(AccountSignIn::instance().signIn(qiv::test::freshAccountToken()));
        m_client = std::make_unique<GatewayClient>();
        // Keeps a stalled request far below the 8000 ms that cycle() waits, so the cycle can end
        // with an error before the test gives up on it.
        m_client->setLibraryTimeoutMs(1500);
        m_a = std::make_unique<SyncComputer>(m_client.get(), QStringLiteral("Hall PC"),
                                             QStringLiteral("DEV-A"));
        m_b = std::make_unique<SyncComputer>(m_client.get(), QStringLiteral("Office PC"),
                                             QStringLiteral("DEV-B"));
    }
    void cleanup()
    {
        // Users go before what they use: the computers hold the client's raw pointer, and the fake
        // library works on the fake inside the services.
        m_a.reset();
        m_b.reset();
        m_client.reset();
        m_library.reset();
        m_services.reset();
    }

    void everythingTravelsAndSettles()
    {
        shareStartingLibrary();
        QCOMPARE(server().live(QStringLiteral("song")).size(), 2);
        QCOMPARE(server().live(QStringLiteral("theme")).size(), 1);
        QCOMPARE(server().live(QStringLiteral("service")).size(), 1);
        QCOMPARE(server().live(QStringLiteral("venue")).size(), 1);
        // The pulled copies hash as the originals did.
        for (const auto &item : b().sync->listLocalItems()) {
            // The server files items under kind and sync id, joined as in "song:0f8f...". The
            // stored hash is the one A sent, while item.hash is what B works out from its own
            // copy. If they differed, B would take a fresh pull for a local edit and push it back.
            const auto stored = server().items().value(item.kind + ':' + item.syncId);
            QVERIFY2(stored.hash == item.hash, qPrintable(item.kind + ' ' + item.name));
        }
        // A venue arrives without this computer's display map.
        QVERIFY(b().venues->profile(QStringLiteral("venue-main"))->outputDisplayMap.isEmpty());
        // Nothing moves once both are in step.
        const int puts = server().putCount;
        const int pulls = server().pullCount;
        // A's first change list was taken from an empty server, so this cycle is the first to list
        // A's own pushes. Their versions are already recorded, which is why the pull count has to
        // stand still too.
        QVERIFY(a().cycle());
        QVERIFY(b().cycle());
        QCOMPARE(server().putCount, puts);
        QCOMPARE(server().pullCount, pulls);
        QVERIFY(copies(a()).isEmpty());
    }

    void editsAndDeletesTravelBothWays()
    {
        shareStartingLibrary();
        // The two songs are looked up on different computers, which works because a pulled song
        // keeps its id.
        const QString grace = songId(a(), QStringLiteral("Amazing Grace"));
        const QString vision = songId(b(), QStringLiteral("Be Thou My Vision"));
        a().editSong(grace, {QStringLiteral("How sweet the sound")});
        QVERIFY(a().cycle());
        QVERIFY(b().cycle());
        QCOMPARE(b().songLines(grace), QStringList{QStringLiteral("How sweet the sound")});

        // The removal names the song's current revision, so it is read from the library right
        // before the call.
        QVERIFY(b().engine->songLibrary().remove(vision,
                                                 b().engine->songLibrary().find(vision)->rev));
        b().engine->runningOrder().deleteServiceTemplate(
                b().engine->runningOrder().presentation().serviceTemplates[0].id);
        // B's state still knows both items while its library no longer has them, and that
        // difference is the deletion. B removes them on the server, then A finds its own copies
        // unchanged and deletes them. In the other order A would need one more cycle.
        QVERIFY(b().cycle());
        QVERIFY(a().cycle());
        QVERIFY(!a().engine->songLibrary().find(vision));
        QVERIFY(a().serviceNames().isEmpty());
        QCOMPARE(a().contents(), b().contents());
        // Deleted on both sides: the next cycles forget it.
        QVERIFY(a().cycle());
        QVERIFY(!a().sync->state().items.contains(
                Sync::itemKey(QStringLiteral("song"), Sync::syncIdFor(vision))));
    }

    void conflictsKeepBothEdits_data()
    {
        // The newer edit keeps the song's title and id. The older one becomes a new song named
        // after the computer that made it, so the copy title names Hall PC exactly when the Hall
        // edit lost.
        QTest::addColumn<bool>("hereNewer");
        QTest::addColumn<QString>("kept"); // the lines under the original title on both
        QTest::addColumn<QString>("copyTitle");
        QTest::addColumn<QString>("copyLines");
        QTest::newRow("edit there is newer") << false << "Office edit"
                                             << "Amazing Grace (Hall PC copy)"
                                             << "Hall edit";
        QTest::newRow("edit here is newer") << true << "Hall edit"
                                            << "Amazing Grace (Office PC copy)"
                                            << "Office edit";
    }
    void conflictsKeepBothEdits()
    {
        QFETCH(bool, hereNewer);
        QFETCH(QString, kept);
        QFETCH(QString, copyTitle);
        QFETCH(QString, copyLines);
        shareStartingLibrary();
        const QString grace = songId(a(), QStringLiteral("Amazing Grace"));
        // B's push is stamped with the server's time, and A's edit with A's clock at its next
        // survey, 1'700'002'000. A push at 1'700'003'000 is newer, so the Office edit stays; one
        // at 1'700'001'000 is older, so the Hall edit stays. B's own clock reads the same in both
        // rows and cannot decide.
        m_serverNow = hereNewer ? 1'700'001'000 : 1'700'003'000;
        b().editSong(grace, {QStringLiteral("Office edit")});
        QVERIFY(b().cycle());
        a().setNow(1'700'002'000); // the survey that sees the edit here
        a().editSong(grace, {QStringLiteral("Hall edit")});
        // A meets the conflict here and settles it, B then takes over the result, and A's last
        // cycle shows that nothing is left to argue about.
        QVERIFY(a().cycle());
        QVERIFY(b().cycle());
        QVERIFY(a().cycle());
        QCOMPARE(a().songLines(grace), QStringList{kept});
        QCOMPARE(b().songLines(grace), QStringList{kept});
        QCOMPARE(a().contents(), b().contents());
        // One copy, not two: the computer that meets the conflict makes it, and the other receives
        // it as an ordinary new song.
        QCOMPARE(copies(a()).size(), 1);
        const QString copy = songId(b(), copyTitle);
        QVERIFY2(!copy.isEmpty(), qPrintable(b().contents().join('\n')));
        QCOMPARE(b().songLines(copy), QStringList{copyLines});
        QCOMPARE(a().sync->conflictsKept(), 1);
        QVERIFY(a().sync->statusLines().contains(QStringLiteral("1 change kept as a copy")));
    }

    void identicalEditsMakeNoCopy()
    {
        shareStartingLibrary();
        const QString grace = songId(a(), QStringLiteral("Amazing Grace"));
        b().editSong(grace, {QStringLiteral("Same words")});
        QVERIFY(b().cycle());
        a().editSong(grace, {QStringLiteral("Same words")});
        // Both sides changed the song since the last exchange, which the decision table calls a
        // conflict. Equal content settles it without a copy.
        QVERIFY(a().cycle());
        QVERIFY(copies(a()).isEmpty());
        QCOMPARE(a().sync->conflictsKept(), 0);
        // The agreed version must also be recorded as exchanged. Otherwise the next survey would
        // still see a local change and push it, and this count would rise.
        const int puts = server().putCount;
        QVERIFY(a().cycle());
        QCOMPARE(server().putCount, puts);
    }

    void tooLargeItemsWaitForAnEdit_data()
    {
        // In one row the server announces its limit, in the other it announces nothing and refuses
        // the upload with status 413.
        QTest::addColumn<bool>("advertised");
        QTest::newRow("itemBytes") << true;
        QTest::newRow("413") << false;
    }
    void tooLargeItemsWaitForAnEdit()
    {
        QFETCH(bool, advertised);
        (advertised ? server().itemBytesLimit : server().refuseAboveBytes) = 1500;
        // The 3000 characters of this one line are already twice the limit of 1500, whatever the
        // document around them adds.
        const QString big = a().addSong(QStringLiteral("Big"), {QString(3000, QLatin1Char('x'))});
        QVERIFY(a().turnOn(1));
        // With an announced limit the song is held back before any upload, so the count stays 0.
        // Without one a single attempt is needed to learn of the refusal, and the fake counts that
        // attempt.
        const int putsOfBig = advertised ? 0 : 1;
        QCOMPARE(server().putCount, putsOfBig);
        QVERIFY(a().sync->statusLines().contains(QStringLiteral("Too large to share: Big")));
        QVERIFY(a().cycle());
        QCOMPARE(server().putCount, putsOfBig); // the same version is not offered again
        // The edit gives the song another hash, so it no longer matches the version that was set
        // aside and is offered again. The status line has to disappear with it.
        a().editSong(big, {QStringLiteral("small now")});
        QVERIFY(a().cycle());
        QCOMPARE(server().live(QStringLiteral("song")).size(), 1);
        QVERIFY(!a().sync->statusLines().join('\n').contains(QStringLiteral("Too large")));
    }

    void aVersionConflictIsDecidedOnceMore()
    {
        shareStartingLibrary();
        const QString grace = songId(a(), QStringLiteral("Amazing Grace"));
        b().editSong(grace, {QStringLiteral("Office edit")});
        // Takes the bytes and hash that B would upload, without running a cycle on B. B's own
        // state therefore knows nothing of the push made in its name below.
        const auto office = b().sync->exportLocal(QStringLiteral("song"), grace, true);
        QVERIFY(office);
        // B's push lands between A's change list and A's push.
        server().afterChangeList = [this, grace, office] {
            // Runs after A has received its change list. A still plans a plain push, meets a
            // version it was not told of, and has to decide the song again as a conflict.
            server().put(QStringLiteral("song"), Sync::syncIdFor(grace), office->bytes,
                         office->hash, QStringLiteral("Office PC"));
        };
        a().setNow(a().now() + 10);
        a().editSong(grace, {QStringLiteral("Hall edit")});
        // The push in B's name is stamped 100 seconds after A's clock, so the Office edit counts
        // as the newer one.
        m_serverNow = a().now() + 100;
        QVERIFY(a().cycle());
        QVERIFY(a().cycle());
        QVERIFY(b().cycle());
        QCOMPARE(a().contents(), b().contents());
        // Which edit kept the title is left open here; the test asks only that neither text was
        // lost on the way.
        const QString all = a().contents().join('\n');
        QVERIFY(all.contains(QStringLiteral("Hall edit")));
        QVERIFY(all.contains(QStringLiteral("Office edit")));
    }

    void waitsUntilTheServiceEnds()
    {
        bool onAir = true;
        // The callback is asked again while the sync waits, so changing onAir is all it takes to
        // let it go on.
        a().sync->mayApplyNow = [&] { return !onAir; };
        a().addSong(QStringLiteral("One"), {QStringLiteral("a")});
        QVERIFY(a().turnOn(1));
        // The wait begins before any request: not even the change list is fetched while the
        // service runs. turnOn still returned true, because a cycle that has to wait also reports
        // its end.
        QCOMPARE(server().changeCount, 0);
        QCOMPARE(a().sync->statusLines().value(0),
                 QStringLiteral("Waiting until the service ends"));
        // Created after turnOn, so the end of the waiting cycle is not counted as the end of the
        // real one.
        QSignalSpy done(a().sync.get(), &Sync::cycleFinished);
        onAir = false;
        // Nothing asks for a sync here. Moving the fake clock lets the sync's own timer find that
        // the service is over.
        QVERIFY(advanceUntil(
                a().clock, [&] { return done.count() > 0; }, 3000, 20));
        QCOMPARE(server().changeCount, 1);
        QCOMPARE(server().live(QStringLiteral("song")).size(), 1);
        QVERIFY(!a().sync->isWaiting());
        QCOMPARE(a().sync->statusLines().value(0), QStringLiteral("Synced just now"));
        // 150 seconds are two and a half minutes, and the text shows whole minutes rounded down.
        a().setNow(a().now() + 150);
        QCOMPARE(a().sync->statusLines().value(0), QStringLiteral("Synced 2 min ago"));
    }

    void aSecondRequestRunsAfterTheCycle()
    {
        a().addSong(QStringLiteral("One"), {QStringLiteral("a")});
        QSignalSpy done(a().sync.get(), &Sync::cycleFinished);
        a().sync->turnOn(1);
        a().sync->syncNow(); // while the first runs
        // The request made during the first cycle is remembered and run afterwards, neither
        // dropped nor merged into it. That gives two ends and, below, two change lists.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
        QCOMPARE(server().changeCount, 2);
    }

    void turningOffDropsRepliesInFlight()
    {
        a().addSong(QStringLiteral("One"), {QStringLiteral("a")});
        a().sync->turnOn(1);
        // No event loop has run since turnOn, so a reply to its first request can only arrive
        // after this call.
        a().sync->turnOff();
        // Gives such a reply time to come in. If it were still handled, the song would be pushed
        // or the revision would move away from 0.
        QTest::qWait(300);
        QCOMPARE(server().putCount, 0);
        QCOMPARE(a().sync->state().lastRev, qint64(0));
        QVERIFY(!a().sync->isRunning());
        QVERIFY(!a().sync->isEnabled());
    }

    void resumesAndResetsForAnotherAccount()
    {
        shareStartingLibrary();
        // Without this cycle the stored revision could still be 0, and the checks on resuming
        // would prove nothing.
        QVERIFY(a().cycle()); // its first cycle began on an empty server
        const qint64 rev = a().sync->state().lastRev;
        QVERIFY(rev > 0);
        const int items = int(a().sync->state().items.size());
        a().sync->turnOff();
        QVERIFY(a().sync->canResume());
        // Empties the log so that request 0 below is the first one after the resume.
        m_services->fake().clearRequests();
        // Mode 0 goes on from the stored state: the first request asks only for what came after
        // the known revision, and the remembered items stay.
        QVERIFY(a().turnOn(0));
        QCOMPARE(m_services->fake().requests().value(0).query,
                 QByteArray("since=") + QByteArray::number(rev));
        QCOMPARE(int(a().sync->state().items.size()), items);

        QSignalSpy enabled(a().sync.get(), &Sync::enabledChanged);
        a().account = QStringLiteral("acct-2");
        QVERIFY(!a().sync->canResume());
        // The state belongs to the library of the first account. Held against another one, its
        // unchanged songs would look deleted elsewhere and be removed here, so a change of account
        // turns the sync off and forgets items and revision together.
        a().sync->checkAccount();
        QCOMPARE(enabled.count(), 1);
        QVERIFY(!a().sync->isEnabled());
        QVERIFY(a().sync->state().items.isEmpty());
        QCOMPARE(a().sync->state().lastRev, qint64(0));
    }

    void faultsLoseNothing_data()
    {
        QTest::addColumn<QString>("fault");
        for (const char *fault : {"cut change list", "cut pull", "lost put reply", "500", "stall",
                                  "pull answered twice", "server reset", "huge revision",
                                  "huge item versions", "huge put version"})
            QTest::newRow(fault) << QString::fromLatin1(fault);
    }
    void faultsLoseNothing()
    {
        QFETCH(QString, fault);
        shareStartingLibrary();
        const QString grace = songId(a(), QStringLiteral("Amazing Grace"));
        const QString vision = songId(b(), QStringLiteral("Be Thou My Vision"));
        // No item is edited on both sides. A copy found at the end can therefore only come from a
        // fault that was mistaken for a conflict.
        const auto edit = [&] {
            a().editSong(grace, {QStringLiteral("Hall edit")});
            a().addSong(QStringLiteral("New here"), {QStringLiteral("n")});
            b().editSong(vision, {QStringLiteral("Office edit")});
        };
        // For the reset the edits wait until both computers have met the older server. In the
        // other rows they are made first, so that the fault strikes while they travel.
        const bool reset = fault == QLatin1String("server reset");
        if (!reset)
            edit();
        if (fault == QLatin1String("cut change list"))
            server().cutChangeList = 2;
        else if (fault == QLatin1String("cut pull"))
            server().cutPull = 1;
        else if (fault == QLatin1String("lost put reply"))
            server().losePutReply = 2;
        else if (fault == QLatin1String("500"))
            server().answer500 = 2;
        else if (fault == QLatin1String("stall"))
            server().stall = 2;
        else if (fault == QLatin1String("pull answered twice"))
            server().answerPullTwice = 1;
        else if (fault == QLatin1String("huge revision"))
            server().hugeRev = 1;
        else if (fault == QLatin1String("huge item versions"))
            server().hugeItemVersion = 1;
        else if (fault == QLatin1String("huge put version"))
            server().hugePutVersion = 1;
        else if (reset)
            server().goBackTo(3);
        // These cycles still report their end when the fault strikes, so a true result says
        // nothing about success. The later rounds have to catch up on what was interrupted.
        QVERIFY(a().cycle());
        QVERIFY(b().cycle());
        QVERIFY(a().cycle());
        QVERIFY(b().cycle());
        if (reset)
            edit();
        for (int round = 0; round < 2; ++round) {
            QVERIFY(a().cycle());
            QVERIFY(b().cycle());
        }
        QCOMPARE(a().contents(), b().contents());
        QVERIFY2(copies(a()).isEmpty(), qPrintable(copies(a()).join('\n')));
        QCOMPARE(a().songLines(grace), QStringList{QStringLiteral("Hall edit")});
        QCOMPARE(a().songLines(vision), QStringList{QStringLiteral("Office edit")});
        QVERIFY(!songId(b(), QStringLiteral("New here")).isEmpty());
        // The two songs from the start and "New here". A song stored twice, for example after a
        // push whose reply was lost, would make it four.
        QCOMPARE(server().live(QStringLiteral("song")).size(), 3);
        QCOMPARE(server().live(QStringLiteral("theme")).size(), 1);
        QCOMPARE(server().live(QStringLiteral("service")).size(), 1);
        QCOMPARE(server().live(QStringLiteral("venue")).size(), 1);
    }

    void aRefusedOrEmptyChangeListDeletesNothing()
    {
        shareStartingLibrary();
        const QStringList before = a().contents();
        const qint64 rev = a().sync->state().lastRev;
        // Makes the server answer without a list of items. Read as an empty full list, it would
        // say that everything A holds was deleted elsewhere, and A would empty its own library.
        server().changeListWithoutItems = 1;
        a().sync->setStartMode(1); // a pending start mode asks for the full list
        QVERIFY(a().cycle());
        QCOMPARE(a().contents(), before);
        // The revision must stay as well, or the next request would skip changes that were never
        // read.
        QCOMPARE(a().sync->state().lastRev, rev);
        QVERIFY(a().cycle());
        QCOMPARE(a().contents(), before);
    }

    void aBurstOfPulledSongsIsOneLibraryChange()
    {
        for (int i = 0; i < 20; ++i)
            a().addSong(QStringLiteral("Song %1").arg(i), {QStringLiteral("line %1").arg(i)});
        QVERIFY(a().turnOn(1));
        // The debounce is short here, so a cycle set off by the pulled songs themselves would show
        // up within this test.
        b().sync->setIntervals(3600000, 50, 20, 5000);
        b().sync->start();
        QSignalSpy changed(&b().engine.get()->songLibrary(), &SongLibraryModel::libraryChanged);
        QVERIFY(b().turnOn(3));
        QCOMPARE(b().engine->songLibrary().songs().size(), 20);
        // Twenty pulled songs reach the library as one change, which spares its listeners twenty
        // refreshes.
        QCOMPARE(changed.count(), 1);
        const int lists = server().changeCount;
        QVERIFY(advanceWithPeers(b().clock, 200)); // past the debounce
        QVERIFY(!b().sync->isRunning());
        // The count is the same as before the wait: songs brought in by the sync do not count as
        // edits that call for another cycle.
        QCOMPARE(server().changeCount, lists);
    }

    void operatorCyclesEndWithANotice()
    {
        a().addSong(QStringLiteral("One"), {QStringLiteral("a")});
        QSignalSpy notices(a().sync.get(), &Sync::notice);
        QVERIFY(a().turnOn(1));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.last().value(0).toString(),
                 QStringLiteral("Library sync finished. Brought in: 0 · Sent: 1"));
        // The second argument tells success from failure, and is false below when the server
        // answers with an error.
        QCOMPARE(notices.last().value(1).toBool(), true);
        QVERIFY(a().cycle());
        QCOMPARE(notices.last().value(0).toString(),
                 QStringLiteral("Library sync finished. Everything was already up to date."));
        // The cycle still ends, so cycle() returns true; the failure shows in the notice and the
        // status line.
        server().answer500 = 1;
        QVERIFY(a().cycle());
        QCOMPARE(notices.last().value(0).toString(), Sync::offlineStatusText());
        QCOMPARE(notices.last().value(1).toBool(), false);
        QCOMPARE(a().sync->statusLines().value(0), Sync::offlineStatusText());
        // A cycle of the timer says nothing.
        const int count = int(notices.count());
        QSignalSpy done(a().sync.get(), &Sync::cycleFinished);
        // The first value is now short, so the timer starts the cycle instead of the operator.
        a().sync->setIntervals(30, 3600000, 20, 20);
        a().sync->start();
        QVERIFY(advanceUntil(
                a().clock, [&] { return done.count() > 0; }, 3000, 10));
        QCOMPARE(notices.count(), count);
    }

    void useTheSharedLibraryAfterABackup()
    {
        shareStartingLibrary();
        SyncComputer c(m_client.get(), QStringLiteral("Side PC"), QStringLiteral("DEV-C"));
        c.addSong(QStringLiteral("Only here"), {QStringLiteral("x")});
        VenueProfile venue;
        venue.id = QStringLiteral("venue-side");
        venue.name = QStringLiteral("Side room");
        c.venues->upsertProfile(venue);
        // Mode 2 replaces this computer's songs with the shared ones and writes what it removes to
        // the documents folder first.
        QVERIFY(c.turnOn(2));
        QVERIFY(songId(c, QStringLiteral("Only here")).isEmpty());
        QCOMPARE(c.songTitles(), a().songTitles());
        // Venues are the exception: the one from C is not removed but sent, and joins the first
        // one on the server.
        QCOMPARE(server().live(QStringLiteral("venue")).size(), 2);
        const QDir library(documentsSubfolderPath(documentsLibraryFolder, documentsRootPath()));
        QVERIFY(!library.entryList({QStringLiteral("Only here*")}).isEmpty());
    }

    void useTheSharedLibraryNeedsABackup()
    {
        // With a file at this path no folder can be made there, so the backup has nowhere to go.
        // The parent folder has to exist, or the file itself could not be created.
        QFile blocker(documentsRootPath());
        QVERIFY(QDir().mkpath(QFileInfo(blocker).absolutePath()));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
        blocker.close();
        a().addSong(QStringLiteral("Only here"), {QStringLiteral("x")});
        QSignalSpy notices(a().sync.get(), &Sync::notice);
        // Called directly, because no cycle begins when the start is refused and the helper would
        // wait for its whole timeout.
        a().sync->turnOn(2);
        QCOMPARE(notices.count(), 1);
        QVERIFY(notices.last().value(0).toString().contains(
                QStringLiteral("could not be backed up")));
        QVERIFY(!a().sync->isEnabled());
        QVERIFY(!songId(a(), QStringLiteral("Only here")).isEmpty());
        // Leaves time for a cycle that should not exist to reach the server before the count is
        // read.
        QTest::qWait(100);
        QCOMPARE(server().changeCount, 0);
        // The documents folder is shared by the tests of this program, so the blocking file must
        // not stay behind.
        QFile::remove(documentsRootPath());
    }

    void probeCountsLiveItems()
    {
        // The bodies are no real documents; the test looks only at how many items the probe
        // counts.
        server().put(QStringLiteral("song"), QStringLiteral("11111111-1111-4111-8111-111111111111"),
                     "x", QStringLiteral("h"), QStringLiteral("Office PC"));
        server().put(QStringLiteral("song"), QStringLiteral("22222222-2222-4222-8222-222222222222"),
                     "y", QStringLiteral("h"), QStringLiteral("Office PC"));
        Sync::Probe probe;
        bool answered = false;
        a().sync->probe([&](Sync::Probe p) {
            probe = p;
            answered = true;
        });
        QTRY_VERIFY(answered);
        QVERIFY(probe.reachable);
        QVERIFY(!probe.refused);
        QCOMPARE(probe.liveItems, 2);

        // With no gateway the callback runs before probe returns, so the check below needs no
        // waiting. The flag is cleared first, since the earlier probe left it true.
        SyncComputer alone(nullptr, QStringLiteral("Side PC"), QStringLiteral("DEV-C"));
        answered = false;
        alone.sync->probe([&](Sync::Probe p) {
            probe = p;
            answered = true;
        });
        QVERIFY(answered); // at once, without a gateway
        QVERIFY(!probe.reachable);
        QCOMPARE(probe.liveItems, 0);
    }

    void aPullIsAppliedOnlyToItsOwnItem()
    {
        // A song document naming another song, and a service whose id is a path.
        LibraryEntry other;
        other.id = QStringLiteral("lib-other");
        other.title = QStringLiteral("Intruder");
        SongSection section;
        section.lines = {QStringLiteral("x")};
        other.sections.append(section);
        const QByteArray song = writeSongDocument(
                {QivDocumentIO::generatorString(), libraryEntryToDocumentJson(other), {}});
        // The item is filed under the id of "lib-asked" while the document inside names
        // "lib-other". Saving it would put in place a song that this item does not stand for.
        server().put(QStringLiteral("song"), Sync::syncIdFor(QStringLiteral("lib-asked")), song,
                     QStringLiteral("h1"), QStringLiteral("Office PC"));
        QTemporaryDir temp;
        const QString package = temp.filePath(QStringLiteral("evil.qivPlaylist"));
        // The id inside the package climbs two folders up, so it would leave its folder if it were
        // used as a file name.
        QVERIFY(QivDocumentIO::writePlaylistPackage(
                QStringLiteral("Evil"), QStringLiteral("../../escape"), {}, package, nullptr));
        QFile file(package);
        QVERIFY(file.open(QIODevice::ReadOnly));
        server().put(QStringLiteral("service"), Sync::syncIdFor(QStringLiteral("../../escape")),
                     file.readAll(), QStringLiteral("h2"), QStringLiteral("Office PC"));
        QVERIFY(b().turnOn(3));
        QVERIFY(b().engine->songLibrary().songs().isEmpty());
        QVERIFY(b().serviceNames().isEmpty());
        // Refused items leave no entry in the state either, so they are not taken for items this
        // computer once had.
        QVERIFY(b().sync->state().items.isEmpty());
        // The state file lies in the data folder. From a folder inside it, "../../escape" leads to
        // exactly this path.
        QVERIFY(!QFileInfo::exists(QFileInfo(b().sync->statePath())
                                           .dir()
                                           .filePath(QStringLiteral("../escape.qivPlaylist"))));
    }
};

// The moc include below belongs at the end, because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestSharedLibraryCycles)
#include "tst_sharedlibrarycycles.moc"
