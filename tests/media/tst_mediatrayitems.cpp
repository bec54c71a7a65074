// The media tray's grid items on a real engine and qiv.db: clicks and double
// clicks, the item menu, the Delete key, the periodic file checks with the
// smart-folder scan, and relinking missing files. Audio plays on the test's
// PulseAudio null sink.

#include "media/mediatray.h"

#include "audio/audioplayout.h"
#include "engine/mediaplayout.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/mediafixtures.h"
#include "trayhelpers.h"
#include "ui/deletekeyrouter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Looks the list up by its object name, at any depth below the tray. findChild() returns null when
// nothing matches and the callers don't check, so the grid has to keep this name.
QListWidget *grid(const MediaTray &tray)
{
    return tray.findChild<QListWidget *>(QStringLiteral("MediaGrid"));
}

// Finds the grid item that carries an asset's ID in its data. It gives null when the grid doesn't
// show that asset, for instance under another kind. The pointer is good only until the tray
// rebuilds its grid, so the tests look items up again after a change instead of keeping them.
QListWidgetItem *itemOf(const MediaTray &tray, const QString &assetId)
{
    QListWidget *g = grid(tray);
    for (int i = 0; i < g->count(); ++i)
        if (g->item(i)->data(Qt::UserRole + 1).toString() == assetId)
            return g->item(i);
    return nullptr;
}

// Objects released with deleteLater() wait for a DeferredDelete event, which processEvents() alone
// doesn't deliver when no event loop is running. Sending that event type by name destroys them
// now, and the second call then handles whatever the destruction posted.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Each test function, and each row of a data-driven one, runs between its own init() and
// cleanup(), so it starts with a new engine and an empty directory. What carries over is
// process-wide: the audio playout, the Delete-key router, the thread pool and m_clock, whose time
// goes on from where the last test left it. Tests that depend on one of these set it first.
class TestMediaTrayItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void singleAndDoubleClicks();
    void clickWithModifiersOnlySelects_data();
    void clickWithModifiersOnlySelects();
    void clickLayers();
    void audioClicks();
    void missingFileClickOpensRelink();
    void itemMenu_data();
    void itemMenu();
    void itemMenuInPlaylist();
    void itemMenuEffects();
    void deleteKey();
    void fileChecksRebuildOnChange();
    void smartScanPicksUpNewFile();
    void trayDestroyedMidScan();
    void folderChangedMidScan();
    void relinkFindsOthers();

private:
    QString addFile(const QString &name, MediaAssetKind kind, bool create = true);

    // Outlives each test's engine, whose timers it may run.
    FakeClock m_clock;
    // Members are destroyed in reverse order of declaration, so this has to stay below m_clock for
    // the clock to be the last to go.
    std::unique_ptr<EngineFixture> m_fixture;
    // cleanup() leaves this alone. The next init() replaces it, which deletes the old directory
    // and its files after the engine that held their paths has gone.
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestMediaTrayItems::initTestCase()
{
    // Qt derives the settings location and the application data paths from these two names, so
    // they are set once, before the first engine is made.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestMediaTrayItems::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    m_files = std::make_unique<QTemporaryDir>();
}

void TestMediaTrayItems::cleanup()
{
    // The playout is a singleton that outlives the engine, so audio started by one test would
    // still be the current asset in the next.
    AudioPlayout::instance()->stop();
    // A smart-folder scan may still be on the pool. Waiting here keeps it from running on into the
    // next test, whose init() deletes the directory being listed.
    QThreadPool::globalInstance()->waitForDone();
    flushDeletes();
    // Goes last, so that the deletions flushed above still find their engine.
    m_fixture.reset();
}

// Adds a record to the library and returns its ID, by default with a real file behind it. With
// create false only the record exists and its path leads nowhere, which is how the tests get a
// missing file. An empty ID means that the tone could not be made.
QString TestMediaTrayItems::addFile(const QString &name, MediaAssetKind kind, bool create)
{
    const QString path = m_files->filePath(name);
    if (create) {
        if (kind == MediaAssetKind::audio) {
            if (!media::makeTone(path, 20))
                return {};
        } else {
            // Every kind but audio gets the same small picture, so "video.mp4" holds a still image
            // too. The format is named in save() because Qt would otherwise choose it by the
            // file's suffix.
            QImage image(32, 18, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            image.save(path, "PNG");
        }
    }
    MediaAsset asset;
    asset.name = name;
    asset.kind = kind;
    asset.url = path;
    return (*m_fixture)->mediaModel().addRecord(asset);
}

void TestMediaTrayItems::singleAndDoubleClicks()
{
    RevozoruvEngine *engine = m_fixture->engine();
    // The tray holds a single click on the engine's clock.
    engine->setClock(m_clock);
    const QString photo = addFile("photo.png", MediaAssetKind::photo);
    const QString video = addFile("video.mp4", MediaAssetKind::video);
    MediaTray tray(engine);
    tray.selectKind(1);
    tray.show();
    // The clicks below go to viewport coordinates taken from the items' rectangles, so the grid
    // has to be on screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&tray));
    QListWidget *g = grid(tray);

    // A double click on a video presents it as a cue, and the single click never runs.
    const QPoint videoAt = g->visualItemRect(itemOf(tray, video)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, videoAt);
    // The first click of the pair does nothing yet but note its asset. The double click then
    // clears that note and acts itself.
    QCOMPARE(tray.pendingClickAssetId(), video);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, videoAt);
    QVERIFY(tray.pendingClickAssetId().isEmpty());
    QVERIFY(engine->live().liveCue());
    QCOMPARE(engine->live().liveSlide().source, engine->mediaModel().findAsset(video)->url);
    // Runs the clock past the moment when the held click would have fired. The background staying
    // empty shows that the double click cancelled it rather than merely coming first.
    m_clock.advance(QApplication::doubleClickInterval());
    QVERIFY(engine->mediaModel().background().source.isEmpty());
    QVERIFY(engine->mediaModel().findAsset(video)->lastUsedAt > 0);
    // A click in the tray claims the Delete key for the tray, whose scope is 3. deleteKey() relies
    // on the same number.
    QCOMPARE(DeleteKeyRouter::shared().currentScope, 3);

    // A single click runs after the double-click interval: in All it goes to the background.
    tray.selectKind(0);
    // Switching to All changes what the grid shows, so the position is worked out again.
    const QPoint photoAt = g->visualItemRect(itemOf(tray, photo)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, photoAt);
    // Tests both sides of the limit. With an interval of 400 ms, the background is still empty
    // after 399 ms and is set by the one that follows.
    m_clock.advance(QApplication::doubleClickInterval() - 1);
    QVERIFY(engine->mediaModel().background().source.isEmpty());
    m_clock.advance(1);
    QCOMPARE(engine->mediaModel().background().source, engine->mediaModel().findAsset(photo)->url);
    QVERIFY(tray.pendingClickAssetId().isEmpty());
}

void TestMediaTrayItems::clickWithModifiersOnlySelects_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Control") << int(Qt::ControlModifier);
    QTest::newRow("Meta") << int(Qt::MetaModifier);
}

// A click with a modifier held is for selecting, so it must neither present anything nor leave a
// held click that would do so later. The handler is called directly with the modifiers, so the
// tray need not be shown.
void TestMediaTrayItems::clickWithModifiersOnlySelects()
{
    QFETCH(int, modifiers);
    const QString photo = addFile("photo.png", MediaAssetKind::photo);
    MediaTray tray(m_fixture->engine());
    // The router is shared and may still hold 3 from an earlier test. Starting from 0 makes the
    // comparison below prove that this click set the scope.
    DeleteKeyRouter::shared().currentScope = 0;
    tray.onItemClicked(itemOf(tray, photo), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(DeleteKeyRouter::shared().currentScope, 3);
    QVERIFY(tray.pendingClickAssetId().isEmpty());
    QVERIFY(!tray.clickTimer().isActive());
}

// The same asset goes to a different layer depending on what the tray shows. clickAsset() carries
// out a click at once, without the double-click wait, so no clock is needed here.
void TestMediaTrayItems::clickLayers()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString front = addFile("front.png", MediaAssetKind::photo);
    const QString back = addFile("back.png", MediaAssetKind::photo);
    const QString list = engine->mediaModel().createPlaylist("List", MediaPlaylistKind::playlist);
    engine->mediaModel().addAssetToPlaylist(list, front);
    engine->mediaModel().addAssetToPlaylist(list, back);
    // Only "front" is given a layer. "back" is left as it was added, and an item with no layer of
    // its own counts as background.
    engine->mediaModel().setPlaylistAssetLayer(list, front, SmartLayer::foreground);
    engine->mediaModel().setPlaylistPlayback(list, MediaPlayback{PlaybackOrder::inOrder, true, 8});
    MediaTray tray(engine);

    // In the playlist, a foreground item is presented and the playlist runs on from it.
    tray.selectPlaylist(list);
    tray.clickAsset(front);
    QVERIFY(engine->live().liveCue());
    QCOMPARE(engine->live().liveSlide().source, engine->mediaModel().findAsset(front)->url);
    QVERIFY(engine->mediaModel().background().source.isEmpty());
    QCOMPARE(engine->mediaPlayout()->playlistId(), list);
    QCOMPARE(engine->mediaPlayout()->currentAssetId(), front);

    // A background item of the playlist goes behind the slides.
    tray.clickAsset(back);
    QCOMPARE(engine->mediaModel().background().source, engine->mediaModel().findAsset(back)->url);
    QCOMPARE(engine->mediaPlayout()->currentAssetId(), back);

    // In All the same foreground item goes to the background layer, and the run stops.
    engine->mediaModel().clearBackground();
    tray.selectTopRow(0);
    tray.clickAsset(front);
    QCOMPARE(engine->mediaModel().background().source, engine->mediaModel().findAsset(front)->url);
    // An empty playlist ID means that no playlist is running. A click outside the playlist ends
    // the run that the earlier clicks had started.
    QVERIFY(engine->mediaPlayout()->playlistId().isEmpty());
}

void TestMediaTrayItems::audioClicks()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString first = addFile("first.m4a", MediaAssetKind::audio);
    const QString second = addFile("second.m4a", MediaAssetKind::audio);
    // An empty ID means that the tone file wasn't written. Stopping here gives a clearer failure
    // than a click on an asset that doesn't exist.
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    MediaTray tray(engine);
    tray.selectKind(3);
    AudioPlayout *audio = AudioPlayout::instance();

    // A double click on audio does nothing.
    tray.onItemDoubleClicked(itemOf(tray, first));
    QVERIFY(audio->currentAssetId().isEmpty());
    QVERIFY(engine->runningOrder().presentation().cues.isEmpty());

    // From here the clicks go first, second, second, first, and the number of cues goes 1, 2, 2,
    // 2. An asset gets a cue the first time it plays and keeps it.
    tray.clickAsset(first);
    QCOMPARE(audio->currentAssetId(), first);
    QCOMPARE(engine->runningOrder().presentation().cues.size(), 1); // the audio cue
    tray.clickAsset(second);
    QCOMPARE(audio->currentAssetId(), second);
    QCOMPARE(engine->runningOrder().presentation().cues.size(), 2);
    // Clicking the asset that is already playing stops it, so the playout has no current asset
    // afterwards.
    tray.clickAsset(second);
    QVERIFY(audio->currentAssetId().isEmpty());
    tray.clickAsset(first);
    QCOMPARE(audio->currentAssetId(), first);
    QCOMPARE(engine->runningOrder().presentation().cues.size(), 2); // its cue is reused
}

// A click on an asset whose file is gone asks for the file instead of presenting it. Giving up at
// that point must leave both the background and the recorded path as they were.
void TestMediaTrayItems::missingFileClickOpensRelink()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString gone = addFile("gone.png", MediaAssetKind::photo, false);
    MediaTray tray(engine);
    QStringList asked;
    // chooseFile is the tray's replaceable way of asking for a file, so no dialog opens here. An
    // empty answer stands for Cancel.
    tray.chooseFile = [&asked](QWidget *, const QString &caption, const QString &proposed) {
        asked << caption << proposed;
        return QString();
    };
    tray.clickAsset(gone);
    // The recorded path is offered as the proposal even though no file is there.
    QCOMPARE(asked, (QStringList{"Locate Missing File", m_files->filePath("gone.png")}));
    QVERIFY(engine->mediaModel().background().source.isEmpty());
    QCOMPARE(engine->mediaModel().findAsset(gone)->url, m_files->filePath("gone.png"));
}

// The expected lines are in the form describeMenu() gives. A submenu's title stands alone and is
// followed by its entries as "Title > Entry", "--" is a separator, "[x]" a ticked entry and "[-]"
// one that can't be chosen. Order counts, since the whole list is compared.
void TestMediaTrayItems::itemMenu_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    // Ends with the title "Scaling", so the scaling entries have to be the next thing added in
    // each row.
    const QStringList head{"Favorite", "Show in File Manager", "--", "Scaling"};
    // Red is ticked because itemMenu() gives the asset that colour before it builds the menu.
    const QStringList colours{"Color Tag", "Color Tag > None", "Color Tag > Red [x]", "Color Tag > Yellow",
                              "Color Tag > Green", "Color Tag > Blue", "Color Tag > Purple"};
    // itemMenu() creates three playlists, but only "Easter" is listed: a folder and a smart
    // playlist are not offered as targets.
    const QStringList addTo{"Add to Playlist", "Add to Playlist > Easter", "Add to Playlist > --",
                            "Add to Playlist > New Playlist…", "--"};
    // No background is set in itemMenu(), hence "[-]" on Clear Background. itemMenuInPlaylist()
    // sets one, and there the mark is gone. The choice between Background and Foreground is absent
    // because no playlist is selected.
    const QStringList layer{"Layer", "Layer > Send to Background", "Layer > Send Live",
                            "Layer > Clear Background [-]", "--"};
    // Scale to Fill is what an asset starts with unless it is of the slides kind, which starts
    // with Scale to Fit and so has its own list below.
    const QStringList fill{"Scaling > Scale to Fit", "Scaling > Scale to Fill [x]", "Scaling > Stretch to Fill",
                           "Scaling > Scale + Blur"};
    QTest::newRow("photo") << int(MediaAssetKind::photo)
                           << (head + fill + colours + addTo + layer + QStringList{"Remove from library"});
    const QStringList ends{"When Video Ends", "When Video Ends > Loop [x]", "When Video Ends > --",
                           "When Video Ends > Hold Last Frame", "When Video Ends > Black After Last Frame",
                           "When Video Ends > Clear After Last Frame", "When Video Ends > Fade to Black",
                           "When Video Ends > Fade to Clear", "--"};
    // The Default entry spells out what the kind does by itself: a video plays once, while a
    // motion, in the next row, loops.
    QTest::newRow("video") << int(MediaAssetKind::video)
                           << (head + fill
                               + QStringList{"Loop", "Loop > Loop", "Loop > Play once",
                                             "Loop > Default (play once) [x]"}
                               + colours + addTo + layer + ends + QStringList{"Remove from library"});
    QTest::newRow("motion") << int(MediaAssetKind::motion)
                            << (head + fill
                                + QStringList{"Loop", "Loop > Loop", "Loop > Play once", "Loop > Default (loop) [x]"}
                                + colours + addTo + layer + ends + QStringList{"Remove from library"});
    // Audio has neither a Loop nor a When Video Ends menu, but it keeps Scaling and Layer.
    QTest::newRow("audio") << int(MediaAssetKind::audio)
                           << (head + fill + colours + addTo + layer + QStringList{"Remove from library"});
    // Slides have no Layer menu, so the separator at the end of the playlist entries stands
    // directly before the last line.
    QTest::newRow("slides") << int(MediaAssetKind::slides)
                            << (head
                                + QStringList{"Scaling > Scale to Fit [x]", "Scaling > Scale to Fill",
                                              "Scaling > Stretch to Fill", "Scaling > Scale + Blur"}
                                + colours + addTo + QStringList{"Remove from library"});
}

void TestMediaTrayItems::itemMenu()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    RevozoruvEngine *engine = m_fixture->engine();
    // The file is never created: the menu is built from the library record alone, and a missing
    // file doesn't change it.
    const QString id = addFile("item.bin", MediaAssetKind(kind), false);
    engine->mediaModel().setColorTag(id, QStringLiteral("#E74C3C"));
    engine->mediaModel().createPlaylist("Easter", MediaPlaylistKind::playlist);
    engine->mediaModel().createPlaylist("Folder", MediaPlaylistKind::folder);
    engine->mediaModel().createPlaylist("Smart", MediaPlaylistKind::smart);
    MediaTray tray(engine);
    // The caller owns the menu that buildItemMenu() returns, hence the unique_ptr. For an ID that
    // the library doesn't know it returns null, as the last line of this test checks.
    std::unique_ptr<QMenu> menu(tray.buildItemMenu(id));
    QVERIFY(menu);
    QCOMPARE(describeMenu(menu.get()), lines);
    QVERIFY(!tray.buildItemMenu(QStringLiteral("gone")));
}

// Gives the asset settings other than the defaults, so that each tick has to move, and then
// selects its playlist, which adds the entries that make sense only there.
void TestMediaTrayItems::itemMenuInPlaylist()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString id = addFile("clip.mp4", MediaAssetKind::video, false);
    engine->mediaModel().setFavorite(id, true);
    engine->setMediaAssetScaling(id, ScalingMode::blurFill);
    engine->setMediaAssetLoopMode(id, LoopMode::once);
    engine->mediaModel().setEndBehavior(id, EndBehavior::fadeToBlack);
    const QString list = engine->mediaModel().createPlaylist("List", MediaPlaylistKind::playlist);
    engine->mediaModel().addAssetToPlaylist(list, id);
    engine->mediaModel().setPlaylistAssetLayer(list, id, SmartLayer::foreground);
    // Sets some other asset as the background, which is what makes Clear Background available in
    // the lines compared below.
    MediaAsset bg;
    bg.url = m_files->filePath("bg.png");
    QImage(8, 8, QImage::Format_RGB32).save(bg.url);
    engine->mediaModel().setBackgroundAsset(engine->mediaModel().addRecord(bg));
    MediaTray tray(engine);
    tray.selectPlaylist(list);
    std::unique_ptr<QMenu> menu(tray.buildItemMenu(id));
    const QStringList lines = describeMenu(menu.get());
    QCOMPARE(lines.first(), QStringLiteral("Unfavorite"));
    QVERIFY(lines.contains("Scaling > Scale + Blur [x]"));
    QVERIFY(lines.contains("Loop > Play once [x]"));
    // The playlist that already holds the asset is still offered, and without a tick.
    QVERIFY(lines.contains("Add to Playlist > List"));
    QVERIFY(lines.contains("Remove from Playlist"));
    // filter() keeps the lines that contain the text, so "Layer >" leaves out the title line
    // "Layer" and returns the entries in menu order.
    QCOMPARE(lines.filter("Layer >"), (QStringList{"Layer > Background", "Layer > Foreground [x]", "Layer > --",
                                                  "Layer > Send to Background", "Layer > Send Live",
                                                  "Layer > Clear Background"}));
    QCOMPARE(lines.filter("When Video Ends >").filter("[x]"), QStringList{"When Video Ends > Fade to Black [x]"});

    // A playlist stores just the IDs of its foreground items. Choosing Background therefore takes
    // the ID off that list and leaves the asset in the playlist.
    menuEntry(menu.get(), {"Layer", "Background"})->trigger();
    QVERIFY(!engine->mediaModel().library().playlist(list)->foregroundAssetIds.contains(id));
    menuEntry(menu.get(), {"Remove from Playlist"})->trigger();
    QVERIFY(engine->mediaModel().library().playlist(list)->assetIds.isEmpty());
    // Leaving the playlist doesn't remove the asset from the library. That is what "Remove from
    // library" is for, tested in itemMenuEffects().
    QVERIFY(engine->mediaModel().findAsset(id));
}

void TestMediaTrayItems::itemMenuEffects()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString id = addFile("clip.mp4", MediaAssetKind::video, false);
    const QString other = addFile("other.png", MediaAssetKind::photo);
    const QString list = engine->mediaModel().createPlaylist("List", MediaPlaylistKind::playlist);
    MediaTray tray(engine);
    // Builds a new menu for each action, so that it reflects the state the previous one left
    // behind. A failed QVERIFY2 returns from the lambda only: the test is marked as failed, but
    // the lines after the call still run.
    const auto trigger = [&](const QString &asset, const QStringList &path) {
        std::unique_ptr<QMenu> menu(tray.buildItemMenu(asset));
        QAction *action = menu ? menuEntry(menu.get(), path) : nullptr;
        QVERIFY2(action, qPrintable(path.join(" > ")));
        action->trigger();
    };
    // Copies the record afresh on each call, so every check below sees the library as it is at
    // that moment.
    const auto asset = [&] { return *engine->mediaModel().findAsset(id); };
    trigger(id, {"Favorite"});
    QVERIFY(asset().isFavorite);
    trigger(id, {"Scaling", "Stretch to Fill"});
    QCOMPARE(asset().scaling, ScalingMode::stretch);
    // Besides the mode, the record notes that the scaling was chosen.
    QVERIFY(asset().scalingChosen);
    trigger(id, {"Loop", "Loop"});
    QCOMPARE(asset().loopMode, LoopMode::loop);
    trigger(id, {"Color Tag", "Purple"});
    QCOMPARE(asset().colorTag, QStringLiteral("#9B59B6"));
    trigger(id, {"Color Tag", "None"});
    QVERIFY(asset().colorTag.isEmpty());
    // This menu writes two fields. Any ending needs the clip to stop, so choosing one also turns
    // looping off, and choosing Loop afterwards turns it on again.
    trigger(id, {"When Video Ends", "Clear After Last Frame"});
    QCOMPARE(asset().loopMode, LoopMode::once);
    QCOMPARE(asset().endBehavior, EndBehavior::clear);
    trigger(id, {"When Video Ends", "Loop"});
    QCOMPARE(asset().loopMode, LoopMode::loop);
    trigger(id, {"Add to Playlist", "List"});
    QCOMPARE(engine->mediaModel().library().playlist(list)->assetIds, QStringList{id});

    // "New Playlist…" asks for a name and files the asset in a new top-level playlist.
    const auto answerName = [this](const QString &name, bool accept) {
        QTimer::singleShot(0, this, [name, accept] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New Playlist"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Name"));
            QCOMPARE(dialog->textValue(), QStringLiteral("Playlist"));
            dialog->setTextValue(name);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    tray.selectPlaylist(list);
    // Neither a name of blanks that is accepted nor a good name that is cancelled makes a
    // playlist, so the count stays at 1. The third try is accepted as " Harvest " and stored
    // without the outer spaces.
    answerName(QStringLiteral("   "), true);
    trigger(other, {"Add to Playlist", "New Playlist…"});
    answerName(QStringLiteral("Harvest"), false);
    trigger(other, {"Add to Playlist", "New Playlist…"});
    QCOMPARE(engine->mediaModel().library().mediaPlaylists.size(), 1);
    answerName(QStringLiteral(" Harvest "), true);
    trigger(other, {"Add to Playlist", "New Playlist…"});
    QCOMPARE(engine->mediaModel().library().mediaPlaylists.size(), 2);
    const MediaPlaylist made = engine->mediaModel().library().mediaPlaylists.last();
    QCOMPARE(made.name, QStringLiteral("Harvest"));
    QCOMPARE(made.assetIds, QStringList{other});
    QCOMPARE(tray.selectedPlaylistId(), list); // the selection stays

    trigger(other, {"Layer", "Send to Background"});
    QCOMPARE(engine->mediaModel().background().source, engine->mediaModel().findAsset(other)->url);
    trigger(other, {"Layer", "Clear Background"});
    QVERIFY(engine->mediaModel().background().source.isEmpty());
    trigger(other, {"Layer", "Send Live"});
    QCOMPARE(engine->live().liveSlide().source, engine->mediaModel().findAsset(other)->url);

    trigger(id, {"Remove from library"});
    QVERIFY(!engine->mediaModel().findAsset(id));
    // Looks the asset up again after a reopen, which shows that the removal was saved and not just
    // made in memory.
    QVERIFY(!m_fixture->reopen()->mediaModel().findAsset(id));
}

void TestMediaTrayItems::deleteKey()
{
    RevozoruvEngine *engine = m_fixture->engine();
    QStringList ids;
    for (const char *name : {"a.png", "b.png", "c.png", "d.png"})
        ids << addFile(QLatin1String(name), MediaAssetKind::photo);
    MediaTray tray(engine);
    QListWidget *g = grid(tray);

    // Nothing selected and no current item: nothing is asked.
    g->setCurrentItem(nullptr);
    g->clearSelection();
    BoxAnswer none;
    answerNextBox(this, "Delete", &none);
    tray.deleteSelectedAssets();
    // Gives the prepared answer its chance to run before the check that no box appeared.
    QCoreApplication::processEvents();
    QVERIFY(!none.asked);

    // Several selected, cancelled, then confirmed: one save and one rebuild.
    itemOf(tray, ids[0])->setSelected(true);
    itemOf(tray, ids[2])->setSelected(true);
    BoxAnswer cancelled;
    answerNextBox(this, "Cancel", &cancelled);
    tray.deleteSelectedAssets();
    QCOMPARE(cancelled.text, QStringLiteral("Delete 2 items from the media bin?"));
    QCOMPARE(engine->mediaModel().assets().size(), 4);

    // Looked up and selected again, so that this step doesn't depend on what the cancelled one
    // left selected.
    itemOf(tray, ids[0])->setSelected(true);
    itemOf(tray, ids[2])->setSelected(true);
    // Starts counting here, after the cancelled attempt. Two assets are deleted below, yet the
    // library may announce a change only once.
    QSignalSpy changed(&engine->mediaModel(), &MediaLibraryModel::mediaChanged);
    BoxAnswer confirmed;
    answerNextBox(this, "Delete", &confirmed);
    tray.deleteSelectedAssets();
    QVERIFY(confirmed.asked);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(engine->mediaModel().assets().size(), 2);
    QCOMPARE(m_fixture->engine()->mediaModel().assets().size(), 2);

    // Only the current item, through the Delete-key router's scope.
    g->clearSelection();
    // NoUpdate makes the item current without selecting it, which is the state a grid is in when
    // nothing is highlighted but one item has the focus.
    g->setCurrentItem(itemOf(tray, ids[3]), QItemSelectionModel::NoUpdate);
    g->clearSelection();
    DeleteKeyRouter::shared().currentScope = 3;
    BoxAnswer one;
    answerNextBox(this, "Delete", &one);
    // Runs whatever is registered for the current scope and returns true when something took the
    // key. With scope 3 that is the tray's own delete.
    QVERIFY(DeleteKeyRouter::shared().trigger());
    // A single item is named in the question, whereas several are only counted, as in "Delete 2
    // items" above.
    QCOMPARE(one.text, QStringLiteral("Delete “d.png” from the media bin?"));
    QCOMPARE(engine->mediaModel().assets().size(), 1);
    // a and c went in the first round and d in this one, which leaves b.
    QCOMPARE(engine->mediaModel().assets().first().id, ids[1]);
    QCOMPARE(m_fixture->reopen()->mediaModel().assets().size(), 1);
}

// Calls the periodic check directly instead of waiting for it. The grid should be rebuilt when the
// set of missing files changes and left alone otherwise, since a rebuild throws its items away.
void TestMediaTrayItems::fileChecksRebuildOnChange()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString photo = addFile("photo.png", MediaAssetKind::photo);
    addFile("other.png", MediaAssetKind::photo);
    MediaTray tray(engine);
    tray.checkMediaFiles();
    QVERIFY(tray.missingAssetIds().isEmpty());
    // A new item may take the freed one's address, so items are told apart by a mark.
    const int mark = Qt::UserRole + 1000;
    // True while the grid still holds the very item that was marked. A rebuilt item starts without
    // the mark, and an item that isn't found counts as unmarked.
    const auto marked = [&] {
        QListWidgetItem *item = itemOf(tray, photo);
        return item && item->data(mark).toBool();
    };
    itemOf(tray, photo)->setData(mark, true);

    // Unchanged: the grid keeps its items.
    tray.checkMediaFiles();
    QVERIFY(marked());

    QVERIFY(QFile::remove(m_files->filePath("photo.png")));
    tray.checkMediaFiles();
    QCOMPARE(tray.missingAssetIds(), QSet<QString>{photo});
    QVERIFY(!marked());
    QListWidgetItem *rebuilt = itemOf(tray, photo);
    QVERIFY(rebuilt->toolTip().contains(QLatin1String("Media file not found")));
    // The file is still missing at the next check, but that is no longer news, so the marked item
    // has to survive.
    rebuilt->setData(mark, true);
    tray.checkMediaFiles();
    QVERIFY(marked());
}

void TestMediaTrayItems::smartScanPicksUpNewFile()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString folder = m_files->filePath("Worship");
    QDir().mkpath(folder);
    QImage(8, 8, QImage::Format_RGB32).save(folder + "/1 first.png");
    const QString smart = engine->mediaModel().createPlaylist("Worship", MediaPlaylistKind::smart,
                                                              QString(), folder);
    // A smart playlist without a folder. The scan has to pass over it and leave it empty.
    const QString unset = engine->mediaModel().createPlaylist("Unset", MediaPlaylistKind::smart);
    MediaTray tray(engine);
    QTRY_COMPARE(engine->mediaModel().library().playlist(smart)->assetIds.size(),
                 1); // the first check at start
    // The asset can be in the playlist a moment before the scan counts as finished. Without this
    // wait, the check below might find the first scan still running and start none of its own.
    QTRY_VERIFY(!tray.smartScanRunning());

    // The names are chosen for their order. Compared as plain text, "10 tenth" would come before
    // "2 second", but the playlist is to follow the numbers: 1, 2, 10. The file whose name starts
    // with a dot must not appear at all.
    QImage(8, 8, QImage::Format_RGB32).save(folder + "/10 tenth.png");
    QImage(8, 8, QImage::Format_RGB32).save(folder + "/2 second.png");
    QImage(8, 8, QImage::Format_RGB32).save(folder + "/.hidden.png");
    tray.checkMediaFiles();
    QVERIFY(tray.smartScanRunning());
    // Called while the first scan is running. The exact list of names below also shows that no
    // file was entered twice.
    tray.checkMediaFiles(); // one scan at a time
    QTRY_VERIFY(!tray.smartScanRunning());
    QStringList names;
    for (const QString &id : engine->mediaModel().library().playlist(smart)->assetIds)
        names << QFileInfo(engine->mediaModel().findAsset(id)->url).fileName();
    QCOMPARE(names, (QStringList{"1 first.png", "2 second.png", "10 tenth.png"}));
    QVERIFY(engine->mediaModel().library().playlist(unset)->assetIds.isEmpty());

    // Nothing changed on disk: nothing is saved or announced.
    QSignalSpy changed(&engine->mediaModel(), &MediaLibraryModel::mediaChanged);
    tray.checkMediaFiles();
    QTRY_VERIFY(!tray.smartScanRunning());
    QCOMPARE(changed.count(), 0);
}

// A scan works on the thread pool and may finish after the tray that asked for it has gone. Its
// result must then be dropped, not written into the library.
void TestMediaTrayItems::trayDestroyedMidScan()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString folder = m_files->filePath("Big");
    QDir().mkpath(folder);
    // Empty files are enough, as only their names matter here. The large number gives the scan
    // some work to do while the tray is destroyed.
    for (int i = 0; i < 200; ++i)
        QFile(folder + QStringLiteral("/%1.png").arg(i)).open(QIODevice::WriteOnly);
    const QString smart = engine->mediaModel().createPlaylist("Big", MediaPlaylistKind::smart,
                                                              QString(), folder);
    auto tray = std::make_unique<MediaTray>(engine);
    tray->checkMediaFiles();
    QVERIFY(tray->smartScanRunning());
    tray.reset();
    // First the worker finishes, then whatever it posted to this thread is delivered. Checking
    // before both steps would prove nothing, because the result could still arrive later.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(engine->mediaModel().library().playlist(smart)->assetIds.isEmpty());
    QVERIFY(engine->mediaModel().assets().isEmpty());
}

void TestMediaTrayItems::folderChangedMidScan()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString oldFolder = m_files->filePath("Old");
    const QString newFolder = m_files->filePath("New");
    QDir().mkpath(oldFolder);
    QDir().mkpath(newFolder);
    QImage(8, 8, QImage::Format_RGB32).save(oldFolder + "/old.png");
    QImage(8, 8, QImage::Format_RGB32).save(newFolder + "/new.png");
    const QString smart = engine->mediaModel().createPlaylist("Smart", MediaPlaylistKind::smart,
                                                              QString(), oldFolder);
    MediaTray tray(engine);
    tray.checkMediaFiles(); // lists the old folder on the pool
    QVERIFY(tray.smartScanRunning());
    // Changes the folder while the scan still counts as running. Its list of files then belongs to
    // a folder that the playlist no longer follows.
    engine->mediaModel().setSmartFolderDirectory(smart, newFolder);
    QTRY_VERIFY(!tray.smartScanRunning());
    // The old folder's files entered neither the node nor the library.
    QVERIFY(engine->mediaModel().library().playlist(smart)->assetIds.isEmpty());
    QVERIFY(engine->mediaModel().assets().isEmpty());
    // The next scan follows the new folder.
    tray.checkMediaFiles();
    QTRY_COMPARE(engine->mediaModel().library().playlist(smart)->assetIds.size(), 1);
    QCOMPARE(engine->mediaModel()
                     .findAsset(engine->mediaModel().library().playlist(smart)->assetIds.first())
                     ->url,
             newFolder + "/new.png");
}

// Relinking one asset also looks in the chosen file's folder for the other missing ones, by file
// name. The records first point to four files that don't exist, three of which have a namesake in
// "Moved Media".
void TestMediaTrayItems::relinkFindsOthers()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = addFile("a.png", MediaAssetKind::photo, false);
    const QString b = addFile("b.png", MediaAssetKind::photo, false);
    const QString c = addFile("c.png", MediaAssetKind::photo, false);
    const QString lonely = addFile("lonely.png", MediaAssetKind::photo, false);
    const QString moved = m_files->filePath("Moved Media");
    QDir().mkpath(moved);
    for (const char *name : {"a.png", "b.png", "c.png"})
        QImage(8, 8, QImage::Format_RGB32).save(moved + QLatin1Char('/') + QLatin1String(name));
    const QString elsewhere = m_files->filePath("Elsewhere");
    QDir().mkpath(elsewhere);
    QImage(8, 8, QImage::Format_RGB32).save(elsewhere + "/found.png");
    MediaTray tray(engine);
    tray.checkMediaFiles();
    // The check comes first because it fills the set of missing assets, which the relinking below
    // is expected to bring up to date.
    QCOMPARE(tray.missingAssetIds().size(), 4);
    QString answer;
    // Captures the variable by reference, so assigning to it decides what the next question
    // returns. It is still empty for the first call, which counts as Cancel.
    tray.chooseFile = [&answer](QWidget *, const QString &, const QString &) { return answer; };

    // Cancelled: nothing changes.
    tray.locateMissingFile(a);
    QCOMPARE(engine->mediaModel().findAsset(a)->url, m_files->filePath("a.png"));

    // One file chosen; the two others of the same names in that folder come along.
    answer = moved + "/b.png";
    BoxAnswer box;
    // Prepared before the call, since the message box blocks locateMissingFile() until it is
    // answered.
    answerNextBox(this, "OK", &box);
    tray.locateMissingFile(b);
    QVERIFY(box.asked);
    // The count includes the chosen file: b itself plus a and c makes 3. The second text gives the
    // folder's own name, not its whole path.
    QCOMPARE(box.text, QStringLiteral("Reconnected 3 files"));
    QCOMPARE(box.informative, QStringLiteral("Other missing files were also found in Moved Media."));
    QCOMPARE(engine->mediaModel().findAsset(a)->url, moved + "/a.png");
    QCOMPARE(engine->mediaModel().findAsset(b)->url, moved + "/b.png");
    QCOMPARE(engine->mediaModel().findAsset(c)->url, moved + "/c.png");
    // No new check was run, so relinking itself took the three assets out of the missing set.
    QCOMPARE(tray.missingAssetIds(), QSet<QString>{lonely});

    // No other file found: no message.
    answer = elsewhere + "/found.png";
    BoxAnswer quiet;
    answerNextBox(this, "OK", &quiet);
    tray.locateMissingFile(lonely);
    QCoreApplication::processEvents();
    QVERIFY(!quiet.asked);
    QCOMPARE(engine->mediaModel().findAsset(lonely)->url, elsewhere + "/found.png");
    QVERIFY(tray.missingAssetIds().isEmpty());
    // Reads c after a reopen: it was never chosen by hand, so this shows that the paths found
    // along the way are saved as well.
    QCOMPARE(m_fixture->reopen()->mediaModel().findAsset(c)->url, moved + "/c.png");
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// moc output, required because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestMediaTrayItems)
#include "tst_mediatrayitems.moc"
