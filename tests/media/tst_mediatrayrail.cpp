// The media tray's rail on a real engine and qiv.db: the node menu per kind and
// what each entry does, new nodes, deleting with its question, and drops onto
// node rows and the rail's empty space.

#include "media/mediatray.h"

#include "engine/mediaplayout.h"
#include "media/mediatraywidgets.h"
#include "support/enginefixture.h"
#include "trayhelpers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Objects handed to deleteLater() are normally deleted only once control is back in an event loop,
// which a test function does not reach by itself. Sending the DeferredDelete events by type forces
// those deletions now; the processEvents() after it handles whatever the destructors posted in
// turn.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and, for functions with a _data
// partner, around each row. So every row starts from a new fixture and an empty temporary
// directory, and nothing made in one row can be counted on in the next.
class TestMediaTrayRail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void nodeMenu_data();
    void nodeMenu();
    void nodeMenuEffects();
    void playThroughChoices_data();
    void playThroughChoices();
    void moveToLists();
    void newNodes();
    void deleteFolder_data();
    void deleteFolder();
    void deleteWithoutQuestion();
    void rowDrops_data();
    void rowDrops();
    void foreignTextRefused();
    void railSpaceDrops();

private:
    QString addPhoto(const QString &name);

    // Replaced in init() and dropped in cleanup(). Engine pointers taken from it are good only
    // within one run, and reopen() hands out a new pointer to use from then on.
    std::unique_ptr<EngineFixture> m_fixture;
    // Holds the pictures and folders a test writes. It outlives cleanup(): the directory is
    // removed when the next init() replaces it or when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestMediaTrayRail::initTestCase()
{
    // QSettings and QStandardPaths derive their locations from these two names, so they are set
    // once here, before init() creates the first engine.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestMediaTrayRail::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    m_files = std::make_unique<QTemporaryDir>();
}

// The order matters: widgets and other objects still waiting for deletion go first, while the
// engine they may refer to is alive, and only then is the fixture released.
void TestMediaTrayRail::cleanup()
{
    flushDeletes();
    m_fixture.reset();
}

// Writes a real 40 x 30 picture and records it in the library without putting it in any playlist.
// The name needs a suffix such as ".png", because QImage::save() picks the file format from it.
// The returned string is the asset id the other tests pass to addAssetToPlaylist() and
// findAsset().
QString TestMediaTrayRail::addPhoto(const QString &name)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = m_files->filePath(name);
    image.save(path);
    MediaAsset asset;
    asset.name = name;
    asset.url = path;
    return (*m_fixture)->mediaModel().addRecord(asset);
}

// Expected menus in the form describeMenu() gives: submenu entries follow their parent after " >
// ", "--" is a separator, "[x]" marks a ticked entry and "[-]" a disabled one. Extra spaces after
// "Move to >" are the indent of a nested folder and belong to the entry's text.
void TestMediaTrayRail::nodeMenu_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("lines");
    // Shared by both rows that play through. No time is ticked here, since each row has a
    // different one stored.
    const QStringList pictures = {
            "Show Each Picture For > 5 seconds", "Show Each Picture For > 8 seconds",
            "Show Each Picture For > 10 seconds", "Show Each Picture For > 15 seconds",
            "Show Each Picture For > 30 seconds", "Show Each Picture For > 60 seconds"};
    QTest::newRow("folder") << "folder"
                            << QStringList{"New Playlist", "New Playlist Folder", "New Smart Playlist…", "--", "Rename",
                                           "Move to", "Move to > Top Level [-]", "Move to > --", "Move to > Other",
                                           "--", "Delete"};
    // A playlist without play-through shows neither the loop entry nor the picture times nor
    // "Start Playing"; those come in only with an order chosen, as in the next two rows.
    QTest::newRow("playlist waiting, empty")
            << "idle"
            << QStringList{"Rename", "Play Through", "Play Through > Off — wait for me [x]", "Play Through > In Order",
                           "Play Through > Shuffle", "Move to", "Move to > Top Level [-]", "Move to > --",
                           "Move to > Folder", "Move to >     Inner", "Move to > Other", "--", "Delete"};
    QStringList playing{"Rename",
                        "Play Through",
                        "Play Through > Off — wait for me",
                        "Play Through > In Order",
                        "Play Through > Shuffle [x]",
                        "--",
                        "Start Again After the Last [x]",
                        "Show Each Picture For"};
    playing << pictures;
    // nodeMenu() stores 10 seconds for this playlist, so that line gets the tick. Looking it up by
    // text keeps this right when lines are added above it.
    playing[playing.indexOf("Show Each Picture For > 10 seconds")] += " [x]";
    playing << QStringList{"--", "Start Playing", "Move to", "Move to > Top Level",
                           "Move to > --", "Move to > Folder [-]", "Move to >     Inner", "Move to > Other", "--",
                           "Delete"};
    QTest::newRow("playlist in a folder, playing through") << "through" << playing;
    QStringList smart{"Rename",
                      "Smart Playlist Behavior",
                      "Smart Playlist Behavior > Background",
                      "Smart Playlist Behavior > Foreground [x]",
                      "Open File Location [-]",
                      "Change Folder…",
                      "Play Through",
                      "Play Through > Off — wait for me",
                      "Play Through > In Order [x]",
                      "Play Through > Shuffle",
                      "--",
                      "Start Again After the Last",
                      "Show Each Picture For"};
    // The pictures go in without a tick on purpose: the stored time is 7.5 seconds, which equals
    // none of the six choices, and the menu must not tick the nearest one.
    smart << pictures;
    // "Start Playing" is disabled here but enabled in the row before: this node has no media
    // because its folder does not exist, while the other playlist holds one picture.
    smart << QStringList{"--", "Start Playing [-]", "Move to",
                         "Move to > Top Level [-]", "Move to > --", "Move to > Folder", "Move to >     Inner",
                         "Move to > Other", "--", "Delete"};
    QTest::newRow("smart playlist, folder missing, odd picture time") << "smart" << smart;
}

// The whole library is built for every row, whichever node is looked at, so that "Move to" has the
// same three folders to offer: Folder, Inner inside it, and Other.
void TestMediaTrayRail::nodeMenu()
{
    QFETCH(QString, node);
    QFETCH(QStringList, lines);
    RevozoruvEngine *engine = m_fixture->engine();
    QHash<QString, QString> ids;
    ids["folder"] = engine->mediaModel().createPlaylist("Folder", MediaPlaylistKind::folder);
    const QString inner = engine->mediaModel().createPlaylist("Inner", MediaPlaylistKind::folder,
                                                              ids["folder"]);
    engine->mediaModel().setPlaylistExpanded(inner, false);
    engine->mediaModel().createPlaylist("Other", MediaPlaylistKind::folder);
    ids["idle"] = engine->mediaModel().createPlaylist("Idle", MediaPlaylistKind::playlist);
    ids["through"] = engine->mediaModel().createPlaylist("Through", MediaPlaylistKind::playlist,
                                                         ids["folder"]);
    // Without a picture in it this playlist would have nothing to play, and the expected menu has
    // "Start Playing" enabled.
    engine->mediaModel().addAssetToPlaylist(ids["through"], addPhoto("a.png"));
    // The values are order, loops and seconds per picture; the row expects them back as ticks on
    // "Shuffle", "Start Again After the Last" and "10 seconds".
    engine->mediaModel().setPlaylistPlayback(ids["through"],
                                             MediaPlayback{PlaybackOrder::shuffle, true, 10});
    // The directory "nowhere" is not created, which is what disables "Open File Location" in the
    // expected lines.
    ids["smart"] = engine->mediaModel().createPlaylist("Smart", MediaPlaylistKind::smart, QString(),
                                                       m_files->filePath("nowhere"));
    engine->mediaModel().setSmartFolderLayer(ids["smart"], SmartLayer::foreground);
    engine->mediaModel().setPlaylistPlayback(ids["smart"],
                                             MediaPlayback{PlaybackOrder::inOrder, false, 7.5});
    MediaTray tray(engine);
    // The caller owns the menu that buildNodeMenu() returns, hence the unique_ptr here and in the
    // other tests. An id that is not in the library gives a null pointer, as the last check shows.
    std::unique_ptr<QMenu> menu(tray.buildNodeMenu(ids[node]));
    QVERIFY(menu);
    QCOMPARE(describeMenu(menu.get()), lines);
    QVERIFY(!tray.buildNodeMenu(QStringLiteral("pl-gone")));
}

// Goes through the entries in one run on the same two nodes, so the steps depend on each other:
// the folder must be set before "Open File Location" is enabled, and the playlist is deleted last.
void TestMediaTrayRail::nodeMenuEffects()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString photo = addPhoto("a.png");
    const QString list = engine->mediaModel().createPlaylist("List", MediaPlaylistKind::playlist);
    engine->mediaModel().addAssetToPlaylist(list, photo);
    engine->mediaModel().setPlaylistPlayback(list, MediaPlayback{PlaybackOrder::inOrder, true, 8});
    const QString smart = engine->mediaModel().createPlaylist("Smart", MediaPlaylistKind::smart);
    QDir(m_files->path()).mkpath("hymns");
    const QString hymns = m_files->filePath("hymns");
    QImage(8, 8, QImage::Format_RGB32).save(hymns + "/one.png");
    MediaTray tray(engine);
    QStringList asked;
    // Replaces the directory dialog, which would otherwise wait for a user. It notes the title it
    // was called with and answers with the prepared folder.
    tray.chooseDirectory = [&asked, hymns](QWidget *, const QString &title) {
        asked << title;
        return hymns;
    };
    // Builds a new menu for each step, because the entries follow the current state: after "Start
    // Playing" the same node offers "Stop Playing" instead. The lambda must return void, since
    // QVERIFY leaves it with a plain return.
    const auto trigger = [&](const QString &id, const QStringList &path) {
        std::unique_ptr<QMenu> menu(tray.buildNodeMenu(id));
        QAction *action = menu ? menuEntry(menu.get(), path) : nullptr;
        QVERIFY2(action, qPrintable(path.join(" > ")));
        QVERIFY(action->isEnabled());
        action->trigger();
    };

    trigger(list, {"Rename"});
    QCOMPARE(tray.renamingNodeId(), list);
    QVERIFY(tray.renameEdit());

    trigger(smart, {"Smart Playlist Behavior", "Foreground"});
    QCOMPARE(engine->mediaModel().library().playlist(smart)->smartLayer, SmartLayer::foreground);
    trigger(smart, {"Change Folder…"});
    // The window title is the entry's text without the ellipsis.
    QCOMPARE(asked, QStringList{"Change Folder"});
    QCOMPARE(engine->mediaModel().library().playlist(smart)->smartDirectory, hymns);
    QCOMPARE(engine->mediaModel().library().playlist(smart)->assetIds.size(),
             1); // rescanned at once
    {
        // The entry that nodeMenu() finds disabled for a missing folder is enabled now that the
        // node points to an existing one.
        std::unique_ptr<QMenu> menu(tray.buildNodeMenu(smart));
        QVERIFY(menuEntry(menu.get(), {"Open File Location"})->isEnabled());
    }

    MediaPlayout *playout = engine->mediaPlayout();
    // This works because the playlist was given a picture and play-through settings above; without
    // play-through the menu has no such entry.
    trigger(list, {"Start Playing"});
    QCOMPARE(playout->playlistId(), list);
    trigger(list, {"Stop Playing"});
    QVERIFY(playout->playlistId().isEmpty());
    // Switching play-through off for the playing node stops it.
    trigger(list, {"Start Playing"});
    trigger(list, {"Play Through", "Off — wait for me"});
    QVERIFY(playout->playlistId().isEmpty());
    // "Off" empties the optional altogether. It is not stored as a further order, so code reading
    // playThrough has to check for a value first.
    QVERIFY(!engine->mediaModel().library().playlist(list)->playThrough);

    trigger(list, {"Delete"});
    QVERIFY(!engine->mediaModel().library().playlist(list));
    QVERIFY(engine->mediaModel().findAsset(photo)); // the media stays
}

// The first four columns are the state before, the last three the state wanted after the choice.
// Orders are plain numbers here and are cast to PlaybackOrder: 0 is in order, 1 is shuffle.
void TestMediaTrayRail::playThroughChoices_data()
{
    QTest::addColumn<bool>("through");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<double>("still");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<int>("wantOrder");
    QTest::addColumn<bool>("wantLoops");
    QTest::addColumn<double>("wantStill");
    // With through false the values for order, loops and still are not stored at all. The 30.0 is
    // there to show that it has no influence: starting from off gives looping and 8 seconds.
    QTest::newRow("in order from off starts looping at 8 s")
            << false << 1 << false << 30.0 << QStringList{"Play Through", "In Order"} << 0 << true << 8.0;
    QTest::newRow("shuffle from off") << false << 0 << false << 3.0 << QStringList{"Play Through", "Shuffle"} << 1
                                      << true << 8.0;
    // Counterpart to the row above: once play-through is on, another order replaces only the
    // order, so no looping and 15 seconds stay instead of going back to looping and 8.
    QTest::newRow("shuffle keeps loops and time")
            << true << 0 << false << 15.0 << QStringList{"Play Through", "Shuffle"} << 1 << false << 15.0;
    QTest::newRow("start again inverts loops only")
            << true << 1 << true << 30.0 << QStringList{"Start Again After the Last"} << 1 << false
            << 30.0;
    QTest::newRow("picture time")
            << true << 0 << true << 8.0 << QStringList{"Show Each Picture For", "60 seconds"} << 0
            << true << 60.0;
}

void TestMediaTrayRail::playThroughChoices()
{
    QFETCH(bool, through);
    QFETCH(int, order);
    QFETCH(bool, loops);
    QFETCH(double, still);
    QFETCH(QStringList, choice);
    QFETCH(int, wantOrder);
    QFETCH(bool, wantLoops);
    QFETCH(double, wantStill);
    RevozoruvEngine *engine = m_fixture->engine();
    const QString list = engine->mediaModel().createPlaylist("List", MediaPlaylistKind::playlist);
    // Left out for the rows that start from off, so that playThrough holds no value when the menu
    // is built.
    if (through)
        engine->mediaModel().setPlaylistPlayback(list,
                                                 MediaPlayback{PlaybackOrder(order), loops, still});
    MediaTray tray(engine);
    std::unique_ptr<QMenu> menu(tray.buildNodeMenu(list));
    QAction *action = menuEntry(menu.get(), choice);
    QVERIFY(action);
    action->trigger();
    // A copy, so the checks do not depend on the library staying as it is.
    const std::optional<MediaPlayback> stored
            = engine->mediaModel().library().playlist(list)->playThrough;
    QVERIFY(stored);
    QCOMPARE(int(stored->order), wantOrder);
    QCOMPARE(stored->loops, wantLoops);
    QCOMPARE(stored->stillSeconds, wantStill);
    // The reopened engine reads the same from qiv.db.
    RevozoruvEngine *reopened = m_fixture->reopen();
    QCOMPARE(reopened->mediaModel().library().playlist(list)->playThrough->stillSeconds, wantStill);
}

// Starts from A > B > C > L with D beside A. B is then moved into D and on to the top level, and
// at the end the folders are removed one by one.
void TestMediaTrayRail::moveToLists()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->mediaModel().createPlaylist("A", MediaPlaylistKind::folder);
    const QString b = engine->mediaModel().createPlaylist("B", MediaPlaylistKind::folder, a);
    const QString c = engine->mediaModel().createPlaylist("C", MediaPlaylistKind::folder, b);
    engine->mediaModel().setPlaylistExpanded(a, false); // collapsed folders are listed all the same
    const QString d = engine->mediaModel().createPlaylist("D", MediaPlaylistKind::folder);
    const QString list = engine->mediaModel().createPlaylist("L", MediaPlaylistKind::playlist, c);
    MediaTray tray(engine);
    const auto moveTo = [&](const QString &id) {
        std::unique_ptr<QMenu> menu(tray.buildNodeMenu(id));
        // The filter text includes the ">", so the line of the submenu itself, plain "Move to", is
        // dropped and only its entries are compared.
        return describeMenu(menu.get()).filter(QStringLiteral("Move to >"));
    };
    // The indent is four spaces per level: none for A, four for B, eight for C. C is disabled
    // because the playlist already lies in it.
    QCOMPARE(moveTo(list), (QStringList{"Move to > Top Level", "Move to > --", "Move to > A", "Move to >     B",
                                        "Move to >         C [-]", "Move to > D"}));
    // A folder leaves out itself and what lies inside it.
    QCOMPARE(moveTo(b), (QStringList{"Move to > Top Level", "Move to > --", "Move to > A [-]", "Move to > D"}));

    std::unique_ptr<QMenu> menu(tray.buildNodeMenu(b));
    menuEntry(menu.get(), {"Move to", "D"})->trigger();
    QCOMPARE(engine->mediaModel().library().playlist(b)->parentID, d);
    QCOMPARE(engine->mediaModel().library().playlist(list)->parentID, c); // the subtree moved along
    // A new menu is needed, since the old one was built while B was inside A. "Top Level" can be
    // chosen because B now has a parent, D.
    menu.reset(tray.buildNodeMenu(b));
    menuEntry(menu.get(), {"Move to", "Top Level"})->trigger();
    QVERIFY(engine->mediaModel().library().playlist(b)->parentID.isEmpty());

    // A top-level node in a library without other folders has no "Move to".
    engine->mediaModel().removePlaylist(a);
    engine->mediaModel().removePlaylist(d);
    // B still holds C, and C holds L. Removing B must take both along, for a remaining C would be
    // a folder to move to and the checks below would fail.
    engine->mediaModel().removePlaylist(b);
    const QString alone = engine->mediaModel().createPlaylist("Alone", MediaPlaylistKind::playlist);
    QVERIFY(moveTo(alone).isEmpty());
    menu.reset(tray.buildNodeMenu(alone));
    QVERIFY(!menuEntry(menu.get(), {"Move to"}));
}

// Covers the three kinds of new node in turn. The selection and the open editor carry over from
// one part to the next, so the parts cannot be reordered freely.
void TestMediaTrayRail::newNodes()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString folder = engine->mediaModel().createPlaylist("Sunday", MediaPlaylistKind::folder);
    const QString inside
            = engine->mediaModel().createPlaylist("Hymns", MediaPlaylistKind::playlist, folder);
    MediaTray tray(engine);
    tray.show();
    tray.selectPlaylist(inside);

    // From the plus menu, with a playlist inside a folder selected.
    QMenu plus;
    // With a playlist selected, newNodeParent() gives the folder around it, not the playlist,
    // which cannot hold nodes. That is why the new node's parent is compared with "folder" below.
    tray.fillNewNodeMenu(&plus, tray.newNodeParent());
    QCOMPARE(describeMenu(&plus), (QStringList{"New Playlist", "New Playlist Folder", "New Smart Playlist…"}));
    menuEntry(&plus, {"New Playlist"})->trigger();
    // Copied by value, because the nodes created further down change the list it comes from.
    const MediaPlaylist made = engine->mediaModel().library().mediaPlaylists.last();
    QCOMPARE(made.name, QStringLiteral("Playlist"));
    QCOMPARE(made.parentID, folder);
    QCOMPARE(tray.selectedPlaylistId(), made.id);
    QCOMPARE(tray.renamingNodeId(), made.id);
    QVERIFY(tray.renameEdit());
    // The whole name is selected, so the first key typed replaces it.
    QCOMPARE(tray.renameEdit()->selectedText(), QStringLiteral("Playlist"));

    // A folder is selected as a folder and opens in the editor too.
    tray.createNode(1, QString());
    const QString newFolder = tray.renamingNodeId();
    QCOMPARE(engine->mediaModel().library().playlist(newFolder)->name,
             QStringLiteral("Untitled Folder"));
    QCOMPARE(tray.selectedFolderId(), newFolder);

    // A smart playlist is named after its folder, scanned and selected, without the editor.
    const QString hymns = m_files->filePath("Easter Hymns");
    QDir().mkpath(hymns);
    QImage(8, 8, QImage::Format_RGB32).save(hymns + "/1.png");
    QImage(8, 8, QImage::Format_RGB32).save(hymns + "/2.png");
    QString title;
    QString answer;
    // Reads "answer" by reference, so one hook serves both calls: the empty string first stands
    // for a cancelled dialog, and the path assigned later for a chosen folder.
    tray.chooseDirectory = [&](QWidget *, const QString &t) {
        title = t;
        return answer;
    };
    const qsizetype before = engine->mediaModel().library().mediaPlaylists.size();
    tray.createSmartPlaylist(folder); // cancelled
    QCOMPARE(title, QStringLiteral("New Smart Playlist"));
    QCOMPARE(engine->mediaModel().library().mediaPlaylists.size(), before);
    answer = hymns;
    // The editor of the untitled folder is still open at this point. Taking the focus from it ends
    // that edit before the next node is made.
    tray.renameEdit()->clearFocus();
    tray.createSmartPlaylist(folder);
    // playlist() gives null for an unknown id. Falling back to an empty MediaPlaylist lets the
    // comparisons below report a failure instead of crashing on the dereference.
    const MediaPlaylist smart
            = engine->mediaModel().library().playlist(tray.selectedPlaylistId())
                      ? *engine->mediaModel().library().playlist(tray.selectedPlaylistId())
                      : MediaPlaylist();
    QCOMPARE(smart.kind, MediaPlaylistKind::smart);
    QCOMPARE(smart.name, QStringLiteral("Easter Hymns"));
    QCOMPARE(smart.parentID, folder);
    QCOMPARE(smart.assetIds.size(), 2);
}

// "Delete" is the one answer that deletes; cancelling, Escape and closing the box must all leave
// the library as it was.
void TestMediaTrayRail::deleteFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Delete") << "Delete" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("closed") << "close" << false;
}

// Five nodes: Advent with Week 1 and Carols in it, Candles inside Week 1, and Other outside. The
// question counts what lies at any depth, so it says 3, and deleting takes 4 nodes and leaves 1.
void TestMediaTrayRail::deleteFolder()
{
    QFETCH(QString, how);
    QFETCH(bool, deleted);
    RevozoruvEngine *engine = m_fixture->engine();
    const QString photo = addPhoto("a.png");
    const QString folder = engine->mediaModel().createPlaylist("Advent", MediaPlaylistKind::folder);
    const QString sub
            = engine->mediaModel().createPlaylist("Week 1", MediaPlaylistKind::folder, folder);
    const QString list
            = engine->mediaModel().createPlaylist("Candles", MediaPlaylistKind::playlist, sub);
    engine->mediaModel().createPlaylist("Carols", MediaPlaylistKind::playlist, folder);
    const QString other = engine->mediaModel().createPlaylist("Other", MediaPlaylistKind::playlist);
    engine->mediaModel().addAssetToPlaylist(list, photo);
    MediaTray tray(engine);
    // The selected playlist is two levels below the deleted folder, so the selection has to be
    // checked against the whole subtree, not just the folder's direct children.
    tray.selectPlaylist(list);
    BoxAnswer answer;
    // Has to be set up before deleteNode(), which does not return until the question box has been
    // answered.
    answerNextBox(this, how, &answer);
    tray.deleteNode(folder);
    QVERIFY(answer.asked);
    QCOMPARE(answer.text, QStringLiteral("Delete “Advent” and everything in it?"));
    QCOMPARE(answer.informative,
             QStringLiteral("3 playlists and folders inside it will be deleted too. The media stays in the library."));
    QCOMPARE(engine->mediaModel().library().mediaPlaylists.size(), deleted ? 1 : 5);
    QVERIFY(engine->mediaModel().library().playlist(other));
    QVERIFY(engine->mediaModel().findAsset(photo));
    // Deleting the folder around the selected playlist brings the selection back to All.
    QCOMPARE(tray.selectedTopRow(), deleted ? 0 : -1);
    QCOMPARE(tray.selectedPlaylistId(), deleted ? QString() : list);
    // Read again from qiv.db, so both the deletion and the decision against it are checked in the
    // stored library.
    QCOMPARE(m_fixture->reopen()->mediaModel().library().mediaPlaylists.size(), deleted ? 1 : 5);
}

// No box answer is prepared here, so a question for an empty folder, a playlist or a smart
// playlist would leave the test hanging. An unknown id must simply do nothing.
void TestMediaTrayRail::deleteWithoutQuestion()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString empty = engine->mediaModel().createPlaylist("Empty", MediaPlaylistKind::folder);
    const QString list = engine->mediaModel().createPlaylist("List", MediaPlaylistKind::playlist);
    const QString smart = engine->mediaModel().createPlaylist("Smart", MediaPlaylistKind::smart);
    MediaTray tray(engine);
    // The selected node is deleted last of the three, which brings the selection back to row 0.
    tray.selectPlaylist(smart);
    tray.deleteNode(empty);
    tray.deleteNode(list);
    tray.deleteNode(smart);
    tray.deleteNode(QStringLiteral("pl-gone"));
    QVERIFY(engine->mediaModel().library().mediaPlaylists.isEmpty());
    QCOMPARE(tray.selectedTopRow(), 0);
}

void TestMediaTrayRail::rowDrops_data()
{
    QTest::addColumn<QString>("text"); // node names in braces are replaced by ids
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");
    // The tree afterwards, depth first: "name<parent" per node; assets of Plain and Other.
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QStringList>("plain");
    QTest::addColumn<QStringList>("other");
    // Depth-first order of the library as rowDrops() builds it. Rows that expect "start"
    // afterwards must leave both order and parents alone.
    const QStringList start{"Folder<", "Sub<Folder", "Plain<Folder", "Other<", "Smart<"};
    const QStringList plain{"a"};
    QTest::newRow("node onto its own row") << "playlist:{Other}" << "Other" << false << start << plain << QStringList{};
    // Accepted does not mean changed: the drop is taken, but a folder cannot go inside its own
    // sub-folder, so the tree stays the same.
    QTest::newRow("folder onto its own sub-folder")
            << "playlist:{Folder}" << "Sub" << true << start << plain << QStringList{};
    // Dropping onto a playlist puts the node directly before it, in the same folder: Smart ends up
    // between Sub and Plain. Dropping onto a folder, as in the next row, appends it as the last
    // child.
    QTest::newRow("node onto a playlist inside a folder")
            << "playlist:{Smart}" << "Plain" << true
            << QStringList{"Folder<", "Sub<Folder", "Smart<Folder", "Plain<Folder", "Other<"} << plain << QStringList{};
    QTest::newRow("node onto a folder") << "playlist:{Other}" << "Folder" << true
                                        << QStringList{"Folder<", "Sub<Folder", "Plain<Folder", "Other<Folder", "Smart<"}
                                        << plain << QStringList{};
    QTest::newRow("asset onto a playlist") << "asset:{a}" << "Other" << true << start << plain << QStringList{"a"};
    QTest::newRow("asset onto a folder") << "asset:{a}" << "Folder" << false << start << plain << QStringList{};
    QTest::newRow("asset onto a smart playlist") << "asset:{a}" << "Smart" << false << start << plain << QStringList{};
    QTest::newRow("item onto its own playlist")
            << "playlist-item:{Plain}:{a}" << "Plain" << true << start << plain << QStringList{};
    // An item dragged out of an ordinary playlist leaves it, so Plain ends up empty. In the next
    // row the source is a smart playlist, whose content comes from its folder, so the item stays
    // there as well.
    QTest::newRow("item moved to another playlist")
            << "playlist-item:{Plain}:{a}" << "Other" << true << start << QStringList{} << QStringList{"a"};
    QTest::newRow("item of a smart playlist is copied")
            << "playlist-item:{Smart}:{s}" << "Other" << true << start << plain << QStringList{"s"};
    QTest::newRow("item text without an asset") << "playlist-item:{Plain}" << "Other" << false << start << plain
                                                << QStringList{};
    QTest::newRow("other text") << "hello" << "Other" << false << start << plain << QStringList{};
    QTest::newRow("node gone") << "playlist:{Other}" << "Gone" << false << start << plain << QStringList{};
}

void TestMediaTrayRail::rowDrops()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, plain);
    QFETCH(QStringList, other);
    RevozoruvEngine *engine = m_fixture->engine();
    QHash<QString, QString> ids;
    ids["a"] = addPhoto("a.png");
    QDir().mkpath(m_files->filePath("smart"));
    QImage(8, 8, QImage::Format_RGB32).save(m_files->filePath("smart/s.png"));
    ids["Folder"] = engine->mediaModel().createPlaylist("Folder", MediaPlaylistKind::folder);
    ids["Sub"]
            = engine->mediaModel().createPlaylist("Sub", MediaPlaylistKind::folder, ids["Folder"]);
    ids["Plain"] = engine->mediaModel().createPlaylist("Plain", MediaPlaylistKind::playlist,
                                                       ids["Folder"]);
    ids["Other"] = engine->mediaModel().createPlaylist("Other", MediaPlaylistKind::playlist);
    ids["Smart"] = engine->mediaModel().createPlaylist("Smart", MediaPlaylistKind::smart, QString(),
                                                       m_files->filePath("smart"));
    // The scan turns the file in the folder into an asset; its id is needed on the next line for
    // the "{s}" placeholder.
    engine->mediaModel().rescanSmartFolders();
    ids["s"] = engine->mediaModel().library().playlist(ids["Smart"])->assetIds.value(0);
    engine->mediaModel().addAssetToPlaylist(ids["Plain"], ids["a"]);
    // Collapsed beforehand, so that the last check can tell that the drop opened the folder.
    engine->mediaModel().setPlaylistExpanded(ids["Folder"], false);
    ids["Gone"] = QStringLiteral("pl-gone");
    // Turns "playlist-item:{Plain}:{a}" into the text a real drag carries. The braces keep the
    // short key "a" from matching inside other words.
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());

    MediaTray tray(engine);
    QCOMPARE(tray.dropOnNodeRow(text, ids[target]), accepted);
    // The change waits until the drag has ended.
    QCOMPARE(engine->mediaModel().library().playlist(ids["Plain"])->assetIds.size(), 1);
    // Lets the event loop run once, so that the change put off by the drop is carried out before
    // the tree is read.
    QTest::qWait(0);
    QCoreApplication::processEvents();

    // The reverse of ids, for showing the result by name. An empty parent id is not in it and
    // gives an empty string, which is why top-level nodes read "Folder<".
    QHash<QString, QString> names;
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        names.insert(it.value(), it.key());
    QStringList got;
    // A std::function rather than auto, because the lambda calls itself for the children of each
    // node.
    const std::function<void(const QString &)> walk = [&](const QString &parent) {
        for (const MediaPlaylist &node : engine->mediaModel().library().childrenOf(parent)) {
            got << node.name + QLatin1Char('<') + names.value(node.parentID);
            walk(node.id);
        }
    };
    walk(QString());
    QCOMPARE(got, tree);
    const auto assetNames = [&](const QString &node) {
        QStringList out;
        for (const QString &id : engine->mediaModel().library().playlist(ids[node])->assetIds)
            out << names.value(id);
        return out;
    };
    QCOMPARE(assetNames("Plain"), plain);
    QCOMPARE(assetNames("Other"), other);
    // Holds for every row, including the one that copies its item: a drag must not take anything
    // out of a smart playlist.
    QCOMPARE(engine->mediaModel().library().playlist(ids["Smart"])->assetIds.size(), 1);
    // A node dropped onto a folder opens it.
    if (target == QLatin1String("Folder") && accepted)
        QVERIFY(engine->mediaModel().library().playlist(ids["Folder"])->isExpanded);
}

// Sends real drag events to the widgets, where rowDrops() calls the tray directly. The texts are
// well formed and name existing ids, so the only ground for refusing them is where they come from.
void TestMediaTrayRail::foreignTextRefused()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString photo = addPhoto("a.png");
    const QString list = engine->mediaModel().createPlaylist("List", MediaPlaylistKind::playlist);
    const QString folder = engine->mediaModel().createPlaylist("Folder", MediaPlaylistKind::folder);
    MediaTray tray(engine);
    tray.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tray));
    // The row is found by its "nodeId" property and must be visible, hence the wait for the window
    // above.
    RailRow *row = nullptr;
    for (RailRow *candidate : tray.findChildren<RailRow *>())
        if (candidate->property("nodeId").toString() == list && candidate->isVisible())
            row = candidate;
    QVERIFY(row);
    auto *space = tray.findChild<RailRow *>(QStringLiteral("MediaRailSpace"));
    QVERIFY(space);

    // Text dragged in from another application: no drag of this program is running.
    const auto offer = [](QWidget *widget, QMimeData *mime) {
        const QPoint at = widget->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        return enter.isAccepted() || drop.isAccepted();
    };
    for (const QString &text : QStringList{QStringLiteral("asset:") + photo, QStringLiteral("playlist:") + folder,
                                           QStringLiteral("playlist-item:%1:%2").arg(list, photo)}) {
        QMimeData mime;
        mime.setText(text);
        QVERIFY2(!offer(row, &mime), qPrintable(text));
        QVERIFY2(!offer(space, &mime), qPrintable(text));
    }
    // Accepted drops take effect only later, so pending events run first; otherwise the two checks
    // below could pass too early.
    QCoreApplication::processEvents();
    QVERIFY(engine->mediaModel().library().playlist(list)->assetIds.isEmpty());
    // Had the folder's text been taken on the playlist's row, the folder would now stand before
    // the playlist.
    QCOMPARE(engine->mediaModel().library().mediaPlaylists.first().id, list);

    // Files still come from anywhere: onto the rail space they enter the library.
    const QString loose = m_files->filePath("loose.png");
    QImage(8, 8, QImage::Format_RGB32).save(loose);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(loose)});
    QVERIFY(offer(space, &files));
    // The two are the photo added at the start and the loose file. The check is repeated for a
    // while because the file need not be in the library when the drop returns.
    QTRY_COMPARE(engine->mediaModel().library().mediaAssets.size(), 2);
}

void TestMediaTrayRail::railSpaceDrops()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString folder = engine->mediaModel().createPlaylist("Folder", MediaPlaylistKind::folder);
    const QString inside
            = engine->mediaModel().createPlaylist("Inside", MediaPlaylistKind::playlist, folder);
    engine->mediaModel().createPlaylist("Last", MediaPlaylistKind::playlist);
    const QString pictures = m_files->filePath("Harvest");
    QDir().mkpath(pictures);
    QImage(8, 8, QImage::Format_RGB32).save(pictures + "/1.png");
    QImage(8, 8, QImage::Format_RGB32).save(pictures + "/2.png");
    const QString loose = m_files->filePath("loose.png");
    QImage(8, 8, QImage::Format_RGB32).save(loose);
    MediaTray tray(engine);

    // With nothing but a web address there is no local file to take, so the drop as a whole is
    // refused.
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    QVERIFY(!tray.dropOnRailSpace(&remote));

    QMimeData own;
    own.setText(QStringLiteral("playlist:") + inside);
    QVERIFY(tray.dropOnRailSpace(&own));
    // The playlist leaves its folder and goes to the end of the top level, behind "Last".
    QTRY_COMPARE(engine->mediaModel().library().mediaPlaylists.last().id, inside);
    QVERIFY(engine->mediaModel().library().playlist(inside)->parentID.isEmpty());

    // A mixed drop is accepted as long as it has something local. The folder brings two pictures
    // and the loose file one, while the web address is passed over, which makes 3 assets.
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(pictures), QUrl::fromLocalFile(loose),
                     QUrl(QStringLiteral("https://example.org/b.png"))});
    QVERIFY(tray.dropOnRailSpace(&dropped));
    QTRY_COMPARE(engine->mediaModel().library().mediaAssets.size(), 3);
    // The dropped folder becomes an ordinary playlist with the folder's name, not a smart one, and
    // it is selected at once.
    const MediaPlaylist made = engine->mediaModel().library().mediaPlaylists.last();
    QCOMPARE(made.name, QStringLiteral("Harvest"));
    QCOMPARE(made.kind, MediaPlaylistKind::playlist);
    QVERIFY(made.parentID.isEmpty());
    QCOMPARE(made.assetIds.size(), 2);
    QCOMPARE(tray.selectedPlaylistId(), made.id);
    QCOMPARE(tray.selectedTopRow(), -1);
    // The loose file entered the library only.
    for (const MediaPlaylist &node : engine->mediaModel().library().mediaPlaylists)
        for (const QString &id : node.assetIds)
            QVERIFY(engine->mediaModel().findAsset(id)->url != loose);
}

// Supplies main() with a QApplication, which the widgets here need. The moc file has to be
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestMediaTrayRail)
#include "tst_mediatrayrail.moc"
