// The Inbox watcher on a real folder (inotify through QFileSystemWatcher), a real library
// and a real mappings file: when files count as settled, what is ignored, what is imported
// once, and what a restart takes up again. The watcher's settle and poll timers run on a
// clock the tests move by hand.

#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "importers/workspacewatcher.h"
#include "store/documentsfolder.h"
#include "store/sourcemappingstore.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/proplaylistwire.h"
#include "support/tempdocuments.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::FakeClock;
namespace pl = qiv::test::proplaylist;

namespace {

// Both count on the fake clock and are handed to setTimings by Inbox::start. The quiet period
// settleMs + 2 * pollMs used below comes to 80 + 200 = 280 ms, which pass() covers in 28 steps.
constexpr int settleMs = 80;
constexpr int pollMs = 100;
// Real milliseconds, unlike the two above: until() measures them with QElapsedTimer, because file
// system events arrive in real time however the fake clock is moved.
constexpr int waitMs = 15000;

bool write(const QString &path, const QByteArray &bytes)
{
    // Makes missing parent folders first, so nested names such as ".cache/Grace.pro" can be
    // written in one call. The returned value is that of writeFile alone.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return test::zip::writeFile(path, bytes);
}

// An engine, a documents folder and a mappings file, and a watcher on its Inbox.
struct Inbox
{
    // Members are destroyed from the bottom up, so the watcher goes before the mapping store, the
    // clock and the engine it was given. Keep it declared after them.
    EngineFixture engine;
    FakeClock clock;
    test::TempDocuments documents;
    // Holds the mappings file outside the Inbox. It lives as long as the fixture, so stores made
    // by later starts read what earlier ones wrote.
    QTemporaryDir state;
    std::unique_ptr<SourceMappingStore> mappings;
    std::unique_ptr<WorkspaceWatcher> watcher;
    // Both spies are made anew by start(), so their counts begin at zero after each restart and do
    // not add up over the whole test.
    std::unique_ptr<QSignalSpy> taken;
    std::unique_ptr<QSignalSpy> idle;

    Inbox() { mappings = std::make_unique<SourceMappingStore>(mappingsPath()); }

    QString mappingsPath() const { return state.filePath(QStringLiteral("source-mappings.json")); }
    QString folder() const
    {
        return documentsSubfolderPath(documentsInboxFolder, documents.root());
    }
    QString file(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // A new watcher (and mapping store read from the file), started on the documents Inbox.
    void start(bool force = false)
    {
        // The old watcher was given a bare pointer to the old store, so it has to be gone before
        // the next line replaces that store.
        watcher.reset();
        // Reading the store from its path again is what makes start() act as a program restart:
        // only mappings that reached the file carry over.
        mappings = std::make_unique<SourceMappingStore>(mappingsPath());
        watcher = std::make_unique<WorkspaceWatcher>(clock);
        watcher->setTimings(settleMs, pollMs);
        // The spies are connected before start() on the watcher, so nothing it emits from then on
        // is missed.
        taken = std::make_unique<QSignalSpy>(watcher.get(), &WorkspaceWatcher::taken);
        idle = std::make_unique<QSignalSpy>(watcher.get(), &WorkspaceWatcher::idle);
        // The empty path stands for the Inbox of the documents folder;
        // growingFileIsImportedOnceItSettles checks that through inboxPath().
        watcher->start(engine.engine(), QString(), mappings.get(), force);
    }

    QStringList messages() const
    {
        // The text shown to the user is the first argument of the taken signal; the list keeps the
        // order in which units were reported.
        QStringList out;
        for (const QList<QVariant> &args : *taken)
            out.append(args.value(0).toString());
        return out;
    }

    // Hands the file watcher's news to the watcher and moves the clock on by ms, 10 ms at a time.
    void pass(int ms)
    {
        for (int done = 0; done < ms; done += 10) {
            // Events go first, so a file change that has already arrived is known to the watcher
            // before its timers move.
            QCoreApplication::processEvents();
            // The last step is cut to what remains: pass(33) advances by 10, 10, 10 and 3.
            clock.advance(qMin(10, ms - done));
        }
        // Delivers what the last clock step has posted, so callers can check results straight
        // away.
        QCoreApplication::processEvents();
    }

    // Passes time until done holds; false when it does not within realMs.
    template<typename Done>
    bool until(Done done, int realMs = waitMs)
    {
        // The limit runs on real time while each round moves the fake clock by 10 ms, so long fake
        // delays pass quickly and only a condition that never holds costs the full wait. A
        // condition that already holds returns at once, with no time passed.
        QElapsedTimer real;
        real.start();
        while (!done()) {
            if (real.elapsed() > realMs)
                return false;
            pass(10);
        }
        return true;
    }
    bool untilTaken(qsizetype count, int realMs = waitMs)
    {
        // Waits for exactly this total since the last Inbox::start, not for this many more. If the
        // count jumps past it, the wait runs out and fails. It also returns as soon as the count
        // is reached, so tests that want to rule out a late import pass some more time afterwards.
        return until([&] { return taken->count() == count; }, realMs);
    }

    // Waits for the next idle (every pending unit handled).
    bool settle()
    {
        // Only an idle emitted after this call counts. This is the wait to use when nothing is
        // expected to be taken, since there is then no taken signal to wait for.
        const qsizetype before = idle->count();
        return until([&] { return idle->count() > before; });
    }
};

} // namespace

// Each test that runs builds its own Inbox, so engine, folders, mappings and clock are not shared
// between tests. The application settings are reached through QSettings instead, so a test that
// changes them for itself has to put them back.
class TestInbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void growingFileIsImportedOnceItSettles();
    void touchedFileIsNotImportedAgain();
    void partialDownloadWaitsForItsFinalName();
    void ignoredNamesAreNeverImported_data();
    void ignoredNamesAreNeverImported();
    void fileThatKeepsChangingIsGivenUp();
    void bundlesAndPlainFolders();
    void programHomeFolderIsNotImported();
    void linksToFoldersAreNotFollowed();
    void onePassAnnouncesTheLibraryOnce();
    void enabledSettingAndStarting();
    void restartTakesUpWhatFailed();
    void mediaGoIntoTheInboxPlaylist();
    void deckBecomesAPresentation();
};

void TestInbox::growingFileIsImportedOnceItSettles()
{
    Inbox inbox;
    inbox.start();
    QVERIFY(inbox.watcher->isStarted());
    QCOMPARE(inbox.watcher->inboxPath(), QDir::cleanPath(inbox.folder()));

    // Written in pieces with pauses shorter than a poll: a half-written document would
    // give "no lyrics in it".
    const QByteArray song = pl::song(QStringLiteral("Grace"));
    QFile file(inbox.file(QStringLiteral("Grace.pro")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Gives at most eight pieces, and the + 1 keeps the step above zero for tiny input. A song of
    // 100 bytes is written in steps of 13, at offsets 0 to 91.
    const qsizetype piece = song.size() / 8 + 1;
    for (qsizetype at = 0; at < song.size(); at += piece) {
        file.write(song.mid(at, piece));
        // Without the flush QFile would hold the pieces in its buffer and the file on disk would
        // not grow step by step.
        file.flush();
        // 100 / 3 gives 33 ms, shorter than the 80 ms settle delay as well.
        inbox.pass(pollMs / 3);
    }
    file.close();
    QVERIFY(inbox.untilTaken(1));
    // Comparing the whole list shows both that the song was read complete and that no earlier
    // piece was reported.
    QCOMPARE(inbox.messages(), QStringList{QStringLiteral("Grace.pro: “Grace” in the Library")});
    QVERIFY(inbox.mappings->lookup(normalizedSourcePath(file.fileName())).has_value());
}

void TestInbox::touchedFileIsNotImportedAgain()
{
    Inbox inbox;
    inbox.start();
    const QString path = inbox.file(QStringLiteral("Grace.pro"));
    QVERIFY(write(path, pl::song(QStringLiteral("Grace"))));
    QVERIFY(inbox.untilTaken(1));
    // Taken after the first import, as the measure for the changed file at the end of the test.
    const qsizetype songs = inbox.engine->songLibrary().songs().size();

    QFile file(path);
    // ReadWrite leaves the content as it is, and setFileTime needs an open file. Only the
    // modification time differs afterwards, and the five seconds make that difference certain even
    // where file times are coarse.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFile::FileModificationTime));
    file.close();
    // Idle shows that the touched file has been dealt with; only then does an unchanged count mean
    // it was left alone.
    QVERIFY(inbox.settle());
    QCOMPARE(inbox.taken->count(), 1);

    // Nor after a restart on the same mappings file.
    inbox.start();
    QVERIFY(inbox.settle());
    // Zero, not one, because the restart made a new spy. The mapping read back from the file is
    // what keeps the song from being taken again.
    QCOMPARE(inbox.taken->count(), 0);

    // A changed file is imported again and updates its song.
    QVERIFY(write(path, pl::song(QStringLiteral("Grace"), QStringLiteral("new words"))));
    QVERIFY(inbox.untilTaken(1));
    // Same path and title with other words: the import counts as taken, yet the number of songs
    // stays the same.
    QCOMPARE(inbox.engine->songLibrary().songs().size(), songs);
}

void TestInbox::partialDownloadWaitsForItsFinalName()
{
    Inbox inbox;
    inbox.start();
    const QString partial = inbox.file(QStringLiteral("Grace.pro.crdownload"));
    QVERIFY(write(partial, pl::song(QStringLiteral("Grace"))));
    // An ordinary song beside the partial one. Once it is taken, the watcher has demonstrably
    // worked through the Inbox while the partial file was there.
    QVERIFY(write(inbox.file(QStringLiteral("Control.pro")), pl::song(QStringLiteral("Control"))));
    QVERIFY(inbox.untilTaken(1));
    inbox.pass(settleMs + 2 * pollMs);
    QCOMPARE(inbox.taken->count(), 1);

    // The content does not change here, so it was the name alone that held the file back.
    QVERIFY(QFile::rename(partial, inbox.file(QStringLiteral("Grace.pro"))));
    QVERIFY(inbox.untilTaken(2));
    QCOMPARE(inbox.messages().last(), QStringLiteral("Grace.pro: “Grace” in the Library"));
}

void TestInbox::ignoredNamesAreNeverImported_data()
{
    QTest::addColumn<QString>("name");
    // The rows cover a leading dot and a leading "~$", each on a file and on a folder above it,
    // and four unfinished or temporary suffixes. The name serves as the row label too.
    for (const char *name : {".Grace.pro", "~$Grace.pro", ".cache/Grace.pro", "~$lock/Grace.pro",
                             "Grace.pro.part", "Grace.pro.download", "Grace.tmp", "Grace.partial"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestInbox::ignoredNamesAreNeverImported()
{
    QFETCH(QString, name);
    Inbox inbox;
    inbox.start();
    QVERIFY(write(inbox.file(name), pl::song(QStringLiteral("Grace"))));
    QVERIFY(write(inbox.file(QStringLiteral("Control.pro")), pl::song(QStringLiteral("Control"))));
    QVERIFY(inbox.untilTaken(1));
    inbox.pass(settleMs + 2 * pollMs);
    QCOMPARE(inbox.messages(), QStringList{QStringLiteral("Control.pro: “Control” in the Library")});
    // An ignored path belongs to no import unit, which is answered with an empty string. The home
    // folder test below differs: there a unit is named but not imported.
    QCOMPARE(inbox.watcher->importUnitFor(inbox.file(name)), QString());
}

void TestInbox::fileThatKeepsChangingIsGivenUp()
{
    Inbox inbox;
    inbox.start();
    // Each poll finds it grown; the settle delay passes between two writes.
    inbox.watcher->setTimings(5, 40);
    const QString path = inbox.file(QStringLiteral("Growing.pro"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Runs on the same fake clock as the watcher. Writes 15 ms apart put at least two into each 40
    // ms poll, so the size differs from poll to poll.
    ClockTimer grow(inbox.clock, 15, false, [&file] {
        file.write("x");
        file.flush();
    });
    grow.start();
    // Giving up is reported through taken as well, and the waiting is done on the fake clock, not
    // in real time.
    QVERIFY(inbox.untilTaken(1));
    // The timer writes into the file, so it stops before the file is closed.
    grow.stop();
    file.close();
    QCOMPARE(inbox.messages().first(),
             QStringLiteral("Growing.pro: still changing after a minute — skipped"));

    // Its next change tries it again.
    QVERIFY(write(path, pl::song(QStringLiteral("Growing"))));
    QVERIFY(inbox.untilTaken(2));
    QCOMPARE(inbox.messages().last(), QStringLiteral("Growing.pro: “Growing” in the Library"));
}

void TestInbox::bundlesAndPlainFolders()
{
    Inbox inbox;
    inbox.start();
    // Made outside and moved in, as a copy of a whole folder lands.
    QTemporaryDir outside;
    const QString bundle = outside.filePath(QStringLiteral("Easter.proPlaylist"));
    QVERIFY(write(bundle + QStringLiteral("/Risen.pro"), pl::song(QStringLiteral("Risen"))));
    // The playlist inside the bundle names Risen.pro by its relative path, so the song has to be
    // found next to this file.
    QVERIFY(write(bundle + QStringLiteral("/data"),
                  pl::document(pl::node(QStringLiteral("Playlist"),
                                        {pl::item(QStringLiteral("R"), QStringLiteral("Risen.pro"))}))));
    const QString plain = outside.filePath(QStringLiteral("Songs"));
    QVERIFY(write(plain + QStringLiteral("/One.pro"), pl::song(QStringLiteral("One"))));
    QVERIFY(write(plain + QStringLiteral("/deeper/Two.pro"), pl::song(QStringLiteral("Two"))));
    // A rename brings the folder in as a whole. inotify reports the folder but not the files
    // already in it, so the watcher has to look inside by itself.
    QVERIFY(QDir().rename(bundle, inbox.file(QStringLiteral("Easter.proPlaylist"))));
    QVERIFY(QDir().rename(plain, inbox.file(QStringLiteral("Songs"))));

    // Three units: the bundle, One.pro, and Two.pro from the deeper folder. Risen.pro is not
    // reported on its own.
    QVERIFY(inbox.untilTaken(3));
    QStringList messages = inbox.messages();
    // The order in which the units are handled is not part of what is tested.
    messages.sort();
    QCOMPARE(messages, (QStringList{QStringLiteral("Easter.proPlaylist: service “Easter”"),
                                    QStringLiteral("One.pro: “One” in the Library"),
                                    QStringLiteral("Two.pro: “Two” in the Library")}));
    // The bundle is one unit: a change inside it is a change of the bundle.
    QCOMPARE(inbox.watcher->importUnitFor(inbox.file(QStringLiteral("Easter.proPlaylist/Risen.pro"))),
             inbox.file(QStringLiteral("Easter.proPlaylist")));
    // The mapping is kept under the path of the bundle folder, not under a file inside it.
    QVERIFY(inbox.mappings->lookup(normalizedSourcePath(inbox.file(QStringLiteral("Easter.proPlaylist"))))
                    .has_value());
}

void TestInbox::programHomeFolderIsNotImported()
{
    Inbox inbox;
    inbox.start();
    QTemporaryDir outside;
    const QString home = outside.filePath(QStringLiteral("Backup"));
    // This hidden file may be empty; together with the Libraries folder it makes up the layout of
    // a program home folder.
    QVERIFY(write(home + QStringLiteral("/.qivvavozarar"), ""));
    QVERIFY(write(home + QStringLiteral("/Libraries/Default/Song.pro"), pl::song(QStringLiteral("S"))));
    QVERIFY(QDir().rename(home, inbox.file(QStringLiteral("Backup"))));
    QVERIFY(write(inbox.file(QStringLiteral("Control.pro")), pl::song(QStringLiteral("Control"))));
    QVERIFY(inbox.untilTaken(1));
    inbox.pass(settleMs + 2 * pollMs);
    QCOMPARE(inbox.taken->count(), 1);
    // A path three levels down still leads to Backup: the folder is treated as one unit, and that
    // unit is what gets left out.
    QCOMPARE(inbox.watcher->importUnitFor(inbox.file(QStringLiteral("Backup/Libraries/Default/Song.pro"))),
             inbox.file(QStringLiteral("Backup")));
}

void TestInbox::linksToFoldersAreNotFollowed()
{
    Inbox inbox;
    QTemporaryDir outside;
    QVERIFY(write(outside.filePath(QStringLiteral("Elsewhere.pro")), pl::song(QStringLiteral("Elsewhere"))));
    // The links are to be in place before the watcher's first look, so the Inbox folder is made by
    // hand here instead of relying on start().
    QDir().mkpath(inbox.folder());
    QVERIFY(QFile::link(outside.path(), inbox.file(QStringLiteral("linked"))));
    // Following this link would mean walking the whole file system.
    QVERIFY(QFile::link(QStringLiteral("/"), inbox.file(QStringLiteral("root"))));
    QVERIFY(write(inbox.file(QStringLiteral("Control.pro")), pl::song(QStringLiteral("Control"))));
    inbox.start();
    QVERIFY(inbox.untilTaken(1));
    inbox.pass(settleMs + 2 * pollMs);
    QCOMPARE(inbox.messages(), QStringList{QStringLiteral("Control.pro: “Control” in the Library")});

    // A folder change below the link does not reach the watcher either.
    QVERIFY(write(outside.filePath(QStringLiteral("Later.pro")), pl::song(QStringLiteral("Later"))));
    inbox.pass(settleMs + 2 * pollMs);
    QCOMPARE(inbox.taken->count(), 1);
}

void TestInbox::onePassAnnouncesTheLibraryOnce()
{
    Inbox inbox;
    inbox.start();
    // Watches the library itself, since the watcher's own signal comes once for each file.
    QSignalSpy library(&inbox.engine.engine()->songLibrary(), &SongLibraryModel::libraryChanged);
    QTemporaryDir outside;
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("Song %1.pro").arg(i);
        // Written outside first, so each file is complete when it appears in the Inbox. The fake
        // clock does not move during the renames, so all five arrive before any settle delay can
        // pass.
        QVERIFY(write(outside.filePath(name), pl::song(QStringLiteral("Song %1").arg(i))));
        names.append(name);
    }
    for (const QString &name : names)
        QVERIFY(QFile::rename(outside.filePath(name), inbox.file(name)));
    QVERIFY(inbox.untilTaken(5));
    QCOMPARE(library.count(), 1);
}

void TestInbox::enabledSettingAndStarting()
{
    Inbox inbox;
    QSettings().setValue(QStringLiteral("inbox/enabled"), false);
    inbox.start();
    QVERIFY(!inbox.watcher->isStarted());
    // force starts the watcher even though the setting is off.
    inbox.start(true);
    QVERIFY(inbox.watcher->isStarted());
    // The setting outlives this fixture's watcher, and a later start without force would find it
    // off.
    QSettings().remove(QStringLiteral("inbox/enabled"));

    // A second start changes nothing; stop watches nothing more.
    const QString elsewhere = inbox.state.filePath(QStringLiteral("other"));
    // Called on the watcher directly: Inbox::start would replace it, and a second start on a
    // running watcher could not be tested.
    inbox.watcher->start(inbox.engine.engine(), elsewhere, inbox.mappings.get(), true);
    QCOMPARE(inbox.watcher->inboxPath(), QDir::cleanPath(inbox.folder()));
    inbox.watcher->stop();
    QVERIFY(!inbox.watcher->isStarted());
    QVERIFY(write(inbox.file(QStringLiteral("Grace.pro")), pl::song(QStringLiteral("Grace"))));
    inbox.pass(settleMs + 2 * pollMs);
    QCOMPARE(inbox.taken->count(), 0);

    // Starting again takes up what is in the Inbox.
    inbox.watcher->start(inbox.engine.engine(), QString(), inbox.mappings.get(), false);
    QVERIFY(inbox.untilTaken(1));
}

void TestInbox::restartTakesUpWhatFailed()
{
    Inbox inbox;
    inbox.start();
    QVERIFY(write(inbox.file(QStringLiteral("Blank.pro")),
                  test::protowire::pro7::presentation(QStringLiteral("Blank"), {}, {})));
    QVERIFY(inbox.untilTaken(1));
    QCOMPARE(inbox.messages().first(), QStringLiteral("Blank.pro: no lyrics in it"));
    // A failed import leaves no mapping behind. That is why the restart below tries the file
    // again, unlike the unchanged song in touchedFileIsNotImportedAgain.
    QVERIFY(!inbox.mappings->lookup(normalizedSourcePath(inbox.file(QStringLiteral("Blank.pro")))));

    inbox.start();
    QVERIFY(inbox.untilTaken(1));
    QCOMPARE(inbox.messages().first(), QStringLiteral("Blank.pro: no lyrics in it"));
}

void TestInbox::mediaGoIntoTheInboxPlaylist()
{
    Inbox inbox;
    inbox.start();
    QImage image(16, 9, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(inbox.file(QStringLiteral("Welcome.png"))));
    QVERIFY(inbox.untilTaken(1));
    QCOMPARE(inbox.messages().first(), QStringLiteral("Welcome.png: Welcome.png"));
    // Reads the model anew at each call and collects every playlist of that name, so a second one
    // made by mistake would show up in the size.
    const auto inboxPlaylists = [&] {
        QList<MediaPlaylist> out;
        for (const MediaPlaylist &p : inbox.engine->mediaModel().playlists()) {
            if (p.name == QLatin1String("Inbox"))
                out.append(p);
        }
        return out;
    };
    QCOMPARE(inboxPlaylists().size(), 1);
    QCOMPARE(inboxPlaylists().first().assetIds.size(), 1);

    // The new watcher has to find the existing playlist again. Only Second.png is taken, so the
    // playlist grows from one asset to two.
    inbox.start();
    QVERIFY(image.save(inbox.file(QStringLiteral("Second.png"))));
    QVERIFY(inbox.untilTaken(1));
    QCOMPARE(inboxPlaylists().size(), 1);
    QCOMPARE(inboxPlaylists().first().assetIds.size(), 2);
}

void TestInbox::deckBecomesAPresentation()
{
    // Checked before the fixture is built, as turning the deck into slides needs LibreOffice.
    if (!DeckRasterizer::libreOfficeAvailable())
        QSKIP("LibreOffice is not installed");
    Inbox inbox;
    inbox.start();
    QTemporaryDir outside;
    const QString deck = outside.filePath(QStringLiteral("Welcome.pptx"));
    QVERIFY(test::decks::makePptx(deck, {{{QStringLiteral("Welcome")}}, {{QStringLiteral("Coffee")}}},
                                  {1, 2}));
    QVERIFY(QFile::rename(deck, inbox.file(QStringLiteral("Welcome.pptx"))));
    // The conversion takes real time that the fake clock cannot shorten, hence a minute instead of
    // the usual 15 seconds.
    QVERIFY(inbox.untilTaken(1, 60000));
    QCOMPARE(inbox.messages().first(), QStringLiteral("Welcome.pptx: Welcome"));
    const auto mapping = inbox.mappings->lookup(
            normalizedSourcePath(inbox.file(QStringLiteral("Welcome.pptx"))));
    QVERIFY(mapping.has_value());
    // The mapping leads from the source path to the library id, which shows that the recorded
    // target is the entry that was really made.
    const LibraryEntry *entry = inbox.engine->songLibrary().find(mapping->target.id);
    QVERIFY(entry);
    QCOMPARE(entry->effectiveSlides().size(), 2);
}

// The test class is declared in a source file, so the moc output has to be included below for its
// slots to be found and linked.
QTEST_MAIN(TestInbox)
#include "tst_inbox.moc"
