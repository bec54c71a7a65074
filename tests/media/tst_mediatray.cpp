/*
 * Drives a real MediaTray on top of an engine and checks what it shows, stores and hands out. A
 * test usually fills the engine's media model, creates the tray, acts through its methods or
 * through synthetic events, and then reads the result from child widgets, from QSettings or from
 * the model. The engine and a folder for media files are made anew for each test. The trays are
 * local to the tests, so they are gone before cleanup() destroys the engine they were built on.
 * Rebuilt rail rows are deleted late, so checks on the rail flush pending deletions first.
 */
#include "media/mediatray.h"

#include "media/mediatraywidgets.h"
#include "media/tilepictures.h"
#include "support/enginefixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// The ids of the grid's items in order.
QStringList gridIds(const MediaTray &tray)
{
    // The tray keeps each asset's id in the item under Qt::UserRole + 1. Reading the ids and not
    // the captions lets the tests compare the grid directly with the model.
    QStringList ids;
    const auto *grid = tray.findChild<QListWidget *>(QStringLiteral("MediaGrid"));
    for (int i = 0; i < grid->count(); ++i)
        ids << grid->item(i)->data(Qt::UserRole + 1).toString();
    return ids;
}

QListWidget *grid(const MediaTray &tray)
{
    // The widget belongs to the tray and is looked up by object name, so the pointer is good only
    // as long as the tray lives.
    return tray.findChild<QListWidget *>(QStringLiteral("MediaGrid"));
}

// The rail's node rows, top to bottom: (node id, left margin).
QList<QPair<QString, int>> railRows(const MediaTray &tray)
{
    QList<QPair<QString, int>> rows;
    QLayout *layout = tray.railTree()->layout();
    // Only rows carry the nodeId property. The separator and layout items without a widget are
    // passed over, which is why railTree() also checks the layout's own count.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget(); w && w->property("nodeId").isValid())
            rows.append({w->property("nodeId").toString(), w->layout()->contentsMargins().left()});
    return rows;
}

void flushDeletes()
{
    // processEvents() does not carry out deleteLater(), so the deferred deletions are sent
    // explicitly first. Without this, rows replaced by a rebuild would still exist when a test
    // looks at the rail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestMediaTray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void heightSettings_data();
    void heightSettings();
    void gripDragsAndSaves();
    void headerFitsWidth();
    void countsAndFilters_data();
    void countsAndFilters();
    void railTree();
    void selectionRepairedWhenNodeVanishes();
    void inlineRename();
    void tilesAsPixels();
    void liveStates_data();
    void liveStates();
    void dragPayloads();
    void fileDrops();
    void emptyStates();

private:
    MediaAsset addAsset(const QString &name, MediaAssetKind kind, bool createFile = true);
    QString writePhoto(const QString &name, QColor colour);

    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestMediaTray::initTestCase()
{
    // QSettings objects made without arguments take their location from these two names, so they
    // are set before any test touches the settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestMediaTray::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    m_files = std::make_unique<QTemporaryDir>();
}

void TestMediaTray::cleanup()
{
    // Widgets waiting for deletion go first, while the engine that they may still refer to exists.
    flushDeletes();
    m_fixture.reset();
}

QString TestMediaTray::writePhoto(const QString &name, QColor colour)
{
    // The 3:2 shape matters: tilesAsPixels() derives the width of the fitted picture and its dark
    // margins from it.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_files->filePath(name);
    image.save(path);
    return path;
}

MediaAsset TestMediaTray::addAsset(const QString &name, MediaAssetKind kind, bool createFile)
{
    MediaAsset asset;
    asset.name = name;
    asset.kind = kind;
    // The name doubles as the file name in the test's folder, so two assets of the same name would
    // share one file.
    asset.url = m_files->filePath(name);
    if (createFile) {
        QFile file(asset.url);
        file.open(QIODevice::WriteOnly);
        // A single byte makes the file exist but is no real media, so tests that need a readable
        // picture use writePhoto().
        file.write("x");
    }
    (*m_fixture)->mediaModel().addRecord(asset);
    // The returned copy carries the id by which the model and the grid know the asset.
    return asset;
}

void TestMediaTray::heightSettings_data()
{
    QTest::addColumn<QVariant>("storedHeight");
    QTest::addColumn<QVariant>("storedCollapsed");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fixed");
    // An open tray is fixed at its stored height plus 41, here 200 + 41 = 241.
    QTest::newRow("defaults") << QVariant() << QVariant() << 200 << 241;
    // Heights are kept between 140 and 280. A stored 500 becomes 280 and so 321 in all, and the
    // 100 of the next row becomes 140 and so 181.
    QTest::newRow("too tall") << QVariant(500) << QVariant() << 280 << 321;
    QTest::newRow("too short") << QVariant(100) << QVariant() << 140 << 181;
    // The INI back-end hands back text.
    QTest::newRow("text") << QVariant(QStringLiteral("180")) << QVariant(QStringLiteral("false")) << 180 << 221;
    // Collapsing fixes the tray at 32 but does not touch the remembered height of 260, which is
    // needed when it opens again.
    QTest::newRow("collapsed") << QVariant(260) << QVariant(QStringLiteral("true")) << 260 << 32;
}

void TestMediaTray::heightSettings()
{
    QFETCH(QVariant, storedHeight);
    QFETCH(QVariant, storedCollapsed);
    QFETCH(int, height);
    QFETCH(int, fixed);
    QSettings settings;
    // Removes every key below "media", so values left by an earlier row cannot leak into the
    // defaults.
    settings.remove(QStringLiteral("media"));
    if (storedHeight.isValid())
        settings.setValue(QStringLiteral("media/trayHeight"), storedHeight);
    if (storedCollapsed.isValid())
        settings.setValue(QStringLiteral("media/collapsed"), storedCollapsed);
    // The stored values have to be in place by now, since they are checked on the tray straight
    // after its construction.
    MediaTray tray(m_fixture->engine());
    QCOMPARE(tray.trayHeight(), height);
    QCOMPARE(tray.maximumHeight(), fixed);
    QCOMPARE(tray.minimumHeight(), fixed);
    // Toggles in whichever direction the row allows. The row that starts collapsed opens to 260 +
    // 41 = 301, and the others shrink to 32.
    tray.setCollapsed(!tray.isCollapsed());
    QCOMPARE(tray.maximumHeight(), tray.isCollapsed() ? 32 : height + 41);
    // Read through a separate QSettings object, so the tray must have written the new state at
    // once and not on closing.
    QCOMPARE(QSettings().value(QStringLiteral("media/collapsed")).toBool(), tray.isCollapsed());
    // A kind tab expands a collapsed tray.
    tray.setCollapsed(true);
    tray.selectKind(2);
    QVERIFY(!tray.isCollapsed());
}

void TestMediaTray::gripDragsAndSaves()
{
    QSettings().remove(QStringLiteral("media"));
    MediaTray tray(m_fixture->engine());
    tray.resize(900, 241);
    tray.show();
    auto *grip = tray.findChild<TrayGrip *>();
    QVERIFY(grip);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 4), grip->mapToGlobal(QPointF(5, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grip, &press);
    // dy counts from the point of the press, not from the previous move. The events also carry a
    // global position, because the grip can shift while the tray changes its height.
    const auto moveBy = [&](int dy) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 4 + dy), grip->mapToGlobal(QPointF(5, 4)) + QPointF(0, dy),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &move);
    };
    // Upwards makes the tray taller: 200 + 30 = 230, and 271 with the fixed 41.
    moveBy(-30);
    QCOMPARE(tray.trayHeight(), 230);
    QCOMPARE(tray.maximumHeight(), 271);
    // Nothing may be stored while the drag is still going on; only the release saves.
    QVERIFY(!QSettings().contains(QStringLiteral("media/trayHeight")));
    // Measured from the press this asks for 500 and is held at 280. The next move asks for -100
    // and is held at 140.
    moveBy(-300);
    QCOMPARE(tray.trayHeight(), 280);
    moveBy(300);
    QCOMPARE(tray.trayHeight(), 140);
    // Gives 200 + 10 = 210, the value saved on release. Counting from the clamped 140 would give
    // 150, so this shows that the limits do not disturb the starting height of the drag.
    moveBy(-10);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 4), grip->mapToGlobal(QPointF(5, -6)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grip, &release);
    QCOMPARE(QSettings().value(QStringLiteral("media/trayHeight")).toInt(), 210);
}

void TestMediaTray::headerFitsWidth()
{
    // Without a layout around it the tray can be narrower than its header.
    QWidget window;
    auto *trayWidget = new MediaTray(m_fixture->engine(), &window);
    MediaTray &tray = *trayWidget;
    // The window is shown so that the resizes below are delivered to the tray as events it can
    // react to.
    window.show();
    const auto nameLabels = [&] {
        QList<QLabel *> labels;
        for (QLabel *label : tray.findChildren<QLabel *>())
            if (label->text() == QLatin1String("PHOTO") || label->text() == QLatin1String("SLIDES"))
                labels << label;
        return labels;
    };
    QCOMPARE(nameLabels().size(), 2);
    // Too narrow for the whole header, so the name labels give way. isHidden() asks whether a
    // label itself was hidden, regardless of the state of its parents.
    tray.resize(500, tray.height());
    QCoreApplication::processEvents();
    for (QLabel *label : nameLabels())
        QVERIFY(label->isHidden());
    // With room to spare the labels have to come back, so hiding them must not be a one-way step.
    tray.resize(3000, tray.height());
    QCoreApplication::processEvents();
    for (QLabel *label : nameLabels())
        QVERIFY(!label->isHidden());
}

void TestMediaTray::countsAndFilters_data()
{
    QTest::addColumn<int>("topRow"); // -1: the playlist
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("favouritesOnly");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all photos") << 0 << 0 << false << QString() << QStringList{"p1", "p2"};
    QTest::newRow("all videos") << 0 << 1 << false << QString() << QStringList{"v1"};
    QTest::newRow("all audio") << 0 << 3 << false << QString() << QStringList{"a1"};
    // Top row 1 lists favourites whatever the kind tab says: kind 0 is chosen, yet the video v1
    // appears too.
    QTest::newRow("favourites of every kind") << 1 << 0 << false << QString() << QStringList{"p2", "v1"};
    QTest::newRow("favourites only") << 0 << 0 << true << QString() << QStringList{"p2"};
    // The search text is trimmed and its case is ignored, so " P1 " finds p1.
    QTest::newRow("search") << 0 << 0 << false << QStringLiteral(" P1 ") << QStringList{"p1"};
    QTest::newRow("playlist in its order, every kind") << -1 << 0 << false << QString()
                                                       << QStringList{"a1", "p1", "v1"};
    // The kind tab stands on videos but does not narrow a playlist. "1" occurs in all three names,
    // so the whole playlist stays in its own order.
    QTest::newRow("playlist searched") << -1 << 1 << false << QStringLiteral("1") << QStringList{"a1", "p1", "v1"};
    // Of the two favourites only v1 is in the playlist; p2 must not slip in from the library.
    QTest::newRow("playlist favourites only") << -1 << 0 << true << QString() << QStringList{"v1"};
}

void TestMediaTray::countsAndFilters()
{
    QFETCH(int, topRow);
    QFETCH(int, kind);
    QFETCH(bool, favouritesOnly);
    QFETCH(QString, search);
    QFETCH(QStringList, shown);
    RevozoruvEngine *engine = m_fixture->engine();
    QHash<QString, QString> ids;
    // The first element names std::tuple so that the type of the list can be deduced; the
    // remaining braces are converted to it.
    for (auto [name, k, fav] : {std::tuple{"p1", MediaAssetKind::photo, false}, {"p2", MediaAssetKind::photo, true},
                                {"v1", MediaAssetKind::video, true}, {"a1", MediaAssetKind::audio, false}}) {
        MediaAsset asset = addAsset(QLatin1String(name), k);
        ids.insert(asset.id, QLatin1String(name));
        if (fav)
            engine->mediaModel().setFavorite(asset.id, true);
    }
    const QString list = engine->mediaModel().createPlaylist(QStringLiteral("Service"),
                                                             MediaPlaylistKind::playlist);
    // key() looks up an id by name and falls back to the name itself. "missing-id" is therefore
    // added as an id that no asset has, and the grid has to skip it.
    for (const char *name : {"a1", "p1", "v1", "missing-id"})
        engine->mediaModel().addAssetToPlaylist(list,
                                                ids.key(QLatin1String(name), QLatin1String(name)));
    // Created after the model is filled, so the tray starts out with the assets and the playlist
    // already there.
    MediaTray tray(engine);
    auto *searchField = tray.findChild<QLineEdit *>(QStringLiteral("MediaSearch"));
    tray.selectKind(kind);
    // The row -1 of the data table stands for the playlist, which is selected by its id and not by
    // a row number.
    if (topRow == -1)
        tray.selectPlaylist(list);
    else
        tray.selectTopRow(topRow);
    if (favouritesOnly)
        tray.toggleFavoritesOnly();
    // The grid is read right after this without running the event loop, so typing has to filter at
    // once.
    searchField->setText(search);
    QStringList names;
    for (const QString &id : gridIds(tray))
        names << ids.value(id);
    QCOMPARE(names, shown);
    const auto labelText = [&](const QString &text) {
        for (QLabel *label : tray.findChildren<QLabel *>())
            if (label->text() == text)
                return true;
        return false;
    };
    // The header counts the whole library: four assets in every row of the table, however few of
    // them the grid shows.
    QVERIFY(labelText(QStringLiteral("4 total")));
}

void TestMediaTray::railTree()
{
    RevozoruvEngine *engine = m_fixture->engine();
    MediaTray tray(engine);
    // railRows() reads the layout only, so an empty list here means that there are no rows, not
    // that they are hidden.
    QVERIFY(railRows(tray).isEmpty());
    QCOMPARE(tray.railTree()->layout()->count(), 0); // no separator without nodes
    const QString folder = engine->mediaModel().createPlaylist(QStringLiteral("Sundays"),
                                                               MediaPlaylistKind::folder);
    const QString inner = engine->mediaModel().createPlaylist(QStringLiteral("Advent"),
                                                              MediaPlaylistKind::playlist, folder);
    const QString top = engine->mediaModel().createPlaylist(QStringLiteral("Loose"),
                                                            MediaPlaylistKind::playlist);
    // A node whose parent is gone counts as top level.
    MediaPlaylist orphan;
    orphan.name = QStringLiteral("Orphan");
    orphan.parentID = QStringLiteral("no-such-node");
    // The node is put straight into the library, because it needs a parent that does not exist.
    // The model announces nothing this way, hence the explicit refreshGrid().
    const_cast<MediaLibrary &>(engine->mediaModel().library()).mediaPlaylists.append(orphan);
    tray.refreshGrid();
    flushDeletes();
    QCOMPARE(tray.railTree()->layout()->count(), 5); // separator and four rows
    const QList<QPair<QString, int>> open = railRows(tray);
    // The left margin shows the depth: 6 at the top level and 12 more for the playlist inside the
    // folder, so 18. The orphan gets 6 like any top-level node.
    QCOMPARE(open, (QList<QPair<QString, int>>{{folder, 6}, {inner, 18}, {top, 6}, {orphan.id, 6}}));
    // A click on the folder row marks and closes it; the grid keeps its selection.
    tray.clickNode(folder);
    flushDeletes();
    QCOMPARE(tray.selectedFolderId(), folder);
    QCOMPARE(tray.selectedTopRow(), 0);
    // The closed folder hides "Advent", which leaves the folder, "Loose" and the orphan.
    QCOMPARE(railRows(tray).size(), 3);
    QCOMPARE(tray.newNodeParent(), folder);
    // A playlist inside a folder gives new nodes that folder.
    engine->mediaModel().setPlaylistExpanded(folder, true);
    tray.selectPlaylist(inner);
    QCOMPARE(tray.newNodeParent(), folder);
    // Selecting a top row also lets go of the folder marked before, so a new node goes to the top
    // level.
    tray.selectTopRow(0);
    QCOMPARE(tray.newNodeParent(), QString());

    // Name room: the elided name fits the room left by depth, count and play-through.
    MediaPlaylist plain;
    QCOMPARE(MediaTray::nameRoom(plain, 0), 122);
    plain.playThrough = MediaPlayback{};
    // The play-through mark costs 13 of the 122 pixels. A folder has 144 in the check below, 22
    // more than a playlist.
    QCOMPARE(MediaTray::nameRoom(plain, 0), 109);
    MediaPlaylist folderNode;
    folderNode.kind = MediaPlaylistKind::folder;
    QCOMPARE(MediaTray::nameRoom(folderNode, 0), 144);
    // At depth 20 the indent would use up far more than the row has, so the room stops at its
    // lower limit of 30 and does not turn negative.
    QCOMPARE(MediaTray::nameRoom(plain, 20), 30);
}

void TestMediaTray::selectionRepairedWhenNodeVanishes()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString folder
            = engine->mediaModel().createPlaylist(QStringLiteral("F"), MediaPlaylistKind::folder);
    const QString list
            = engine->mediaModel().createPlaylist(QStringLiteral("L"), MediaPlaylistKind::playlist);
    MediaTray tray(engine);
    tray.selectPlaylist(list);
    // -1 says that no top row is selected because a playlist is.
    QCOMPARE(tray.selectedTopRow(), -1);
    engine->mediaModel().removePlaylist(list);
    // The tray has to react to the removal directly, as no events are processed in between. It
    // falls back to top row 0, so the grid never shows a playlist that no longer exists.
    QCOMPARE(tray.selectedTopRow(), 0);
    QVERIFY(tray.selectedPlaylistId().isEmpty());
    tray.clickNode(folder);
    engine->mediaModel().removePlaylist(folder);
    // The mark on a folder is kept apart from the grid's selection and must be cleared separately
    // when the folder goes.
    QVERIFY(tray.selectedFolderId().isEmpty());
}

void TestMediaTray::inlineRename()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString list = engine->mediaModel().createPlaylist(QStringLiteral("Old"),
                                                             MediaPlaylistKind::playlist);
    // Looks the playlist up anew on each call, so a pointer into the library is never kept across
    // a change to it.
    const auto nameOf = [&] { return engine->mediaModel().library().playlist(list)->name; };
    QWidget window;
    auto *tray = new MediaTray(engine, &window);
    window.show();
    // Keyboard focus needs a window that is really on the screen, and the check for hasFocus()
    // further down depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();

    // A rebuild while editing keeps the typed text and the focus.
    tray->startRename(list);
    QVERIFY(tray->renameEdit());
    // The exact text expected below has no "Old" in it, so the editor must open in a way that
    // typing replaces the former name.
    QTest::keyClicks(tray->renameEdit(), QStringLiteral("  New name "));
    // A new playlist makes the tray rebuild its rail. renameEdit() is asked again after that,
    // since the editor from before may have been deleted with its row.
    engine->mediaModel().createPlaylist(QStringLiteral("Other"), MediaPlaylistKind::playlist);
    flushDeletes();
    QVERIFY(tray->renameEdit());
    QCOMPARE(tray->renameEdit()->text(), QStringLiteral("  New name "));
    // Focus can return a few events later, so this waits where the text is compared at once.
    QTRY_VERIFY(tray->renameEdit()->hasFocus());
    QTest::keyClick(tray->renameEdit(), Qt::Key_Return);
    // The name is trimmed when it is stored, while the blanks stay in the editor as long as the
    // user is typing.
    QCOMPARE(nameOf(), QStringLiteral("New name"));
    QTRY_VERIFY(!tray->renameEdit());

    // Escape keeps the old name.
    tray->startRename(list);
    QTest::keyClicks(tray->renameEdit(), QStringLiteral("Dropped"));
    QTest::keyClick(tray->renameEdit(), Qt::Key_Escape);
    QTRY_VERIFY(!tray->renameEdit());
    QCOMPARE(nameOf(), QStringLiteral("New name"));
    QVERIFY(tray->renamingNodeId().isEmpty());

    // A blank name is ignored; the row shows no drag while editing.
    tray->startRename(list);
    tray->renameEdit()->selectAll();
    QTest::keyClicks(tray->renameEdit(), QStringLiteral("   "));
    // The editor sits directly in its rail row, which is what makes the cast below valid. An empty
    // dragText keeps the row from starting a drag while text is being selected with the mouse.
    auto *row = qobject_cast<QWidget *>(tray->renameEdit()->parent());
    QVERIFY(static_cast<RailRow *>(row)->dragText.isEmpty());
    // The Enter key of the number pad has to finish the edit just as Return does above. Three
    // blanks trim to nothing, so the former name stays.
    QTest::keyClick(tray->renameEdit(), Qt::Key_Enter);
    QCOMPARE(nameOf(), QStringLiteral("New name"));
}

void TestMediaTray::tilesAsPixels()
{
    RevozoruvEngine *engine = m_fixture->engine();
    MediaAsset photo;
    photo.name = QStringLiteral("green");
    photo.url = writePhoto(QStringLiteral("green.png"), Qt::green);
    // The tag puts alpha last: FF, 00, 00 and then 80, an alpha of 128. QColor's own eight-digit
    // form puts alpha first, so the text cannot simply be handed to it.
    photo.colorTag = QStringLiteral("#FF000080");
    photo.isFavorite = true;
    engine->mediaModel().addRecord(photo);
    MediaAsset gone;
    gone.name = QStringLiteral("gone");
    // The file is never written, which is what makes the tray draw its tile as missing.
    gone.url = m_files->filePath(QStringLiteral("gone.jpg"));
    engine->mediaModel().addRecord(gone);
    MediaTray tray(engine);
    // Until the picture has been read off the GUI thread the tile is dark.
    QImage tile = tray.tileIcon(photo.id, AssetLiveState::none).pixmap(120, 68).toImage();
    // The centre is checked, where the green picture will be later, so this fails if the picture
    // is read at once.
    QCOMPARE(tile.pixelColor(60, 34), QColor(20, 20, 20));
    QSignalSpy loaded(tray.tilePictures(), &TilePictures::loaded);
    // The wait runs the event loop, through which the finished picture reaches the GUI thread.
    QVERIFY(loaded.wait(5000));
    // The icon has to be fetched again, as the image taken earlier is a copy that does not change.
    tile = tray.tileIcon(photo.id, AssetLiveState::none).pixmap(120, 68).toImage();
    // Fitted 300x200 into 120x68: 102 px wide, centred.
    QCOMPARE(tile.pixelColor(60, 34), QColor(Qt::green));
    // The width of 102 comes from 68 * 300 / 200 and leaves 18 pixels, 9 on each side, so x = 5
    // lies in the left margin.
    QCOMPARE(tile.pixelColor(5, 34), QColor(20, 20, 20));
    // A half-transparent red dot over the dark margin left of the picture.
    const QColor dot = tile.pixelColor(8, 8);
    // Half of 255 over the background of 20 gives a red of about 138 and a green of about 10. The
    // range leaves room for rounding and smoothed edges but excludes both an opaque dot and none.
    QVERIFY(dot.red() > 100 && dot.red() < 160 && dot.green() < 40);
    // The missing file's veil with the orange circle.
    const QImage veil = tray.tileIcon(gone.id, AssetLiveState::none).pixmap(120, 68).toImage();
    // Searches a patch in the upper middle for one pixel of the exact orange. Smoothed edges have
    // mixed colours, and the test does not pin the circle to a precise place.
    bool orange = false;
    for (int x = 50; x < 70 && !orange; ++x)
        for (int y = 10; y < 40 && !orange; ++y)
            orange = veil.pixelColor(x, y) == QColor(255, 149, 0);
    QVERIFY(orange);

    // Badges and dots.
    QCOMPARE(durationBadgeText(3725), QStringLiteral("62:05"));
    // Fractions of a second are cut off, not rounded: 59.9 stays at 0:59.
    QCOMPARE(durationBadgeText(59.9), QStringLiteral("0:59"));
    QVERIFY(durationBadgeText(0).isEmpty());
    // A header that lies about the length (2^32 seconds) gives no badge.
    QVERIFY(durationBadgeText(4294967296.0).isEmpty());
    // 99 hours are 356400 seconds or 5940 minutes. The badge never changes to hours, however long
    // the file is.
    QCOMPARE(durationBadgeText(99 * 3600), QStringLiteral("5940:00"));
    QVERIFY(!colorTagColor(QStringLiteral("red")).isValid());
    // Colour names and the three-digit form are valid for QColor itself, but not as a colour tag.
    QVERIFY(!colorTagColor(QStringLiteral("#f00")).isValid());
    QCOMPARE(colorTagColor(QStringLiteral(" #FF000080")), QColor(255, 0, 0, 128));
    MediaAsset deck;
    deck.kind = MediaAssetKind::slides;
    deck.slidePaths = QStringList{"a", "b", "c"};
    deck.durationSeconds = 65;
    // paintTile() is called directly, so the badges can be checked without a tray or a loaded
    // picture. Three slide paths and 65 seconds give the deck one badge in each bottom corner.
    const QImage badges = paintTile(deck, QSize(120, 68), 1.0, QImage(), false, false).toImage();
    // Both badge boxes are dark over the dark tile: near-black at the bottom corners.
    QVERIFY(badges.pixelColor(4, 55).red() < 12);
    QVERIFY(badges.pixelColor(115, 55).red() < 12);
    const QImage plain = paintTile(MediaAsset{}, QSize(120, 68), 1.0, QImage(), false, false).toImage();
    // The counter-check: without badges the same two pixels have the plain background of 20, so
    // the values below 12 above come from the badge boxes.
    QCOMPARE(plain.pixelColor(4, 55), QColor(20, 20, 20));
    QCOMPARE(plain.pixelColor(115, 55), QColor(20, 20, 20));
}

void TestMediaTray::liveStates_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("state");
    QTest::newRow("live") << "live" << int(AssetLiveState::live);
    QTest::newRow("blanked") << "blank" << int(AssetLiveState::none);
    // What counts is what the audience sees. A quick screen on the stage leaves the audience's
    // picture blank, so the asset is not live, whereas one for the audience lets it count as live
    // in the next row.
    QTest::newRow("blank behind a stage-only quick screen") << "blank-quick-stage" << int(AssetLiveState::none);
    QTest::newRow("blank behind an audience quick screen") << "blank-quick-audience" << int(AssetLiveState::live);
    // The blank reaches the stage only, so the audience still has the picture before it.
    QTest::newRow("blank on the stage only (clear target 2)") << "blank-target2" << int(AssetLiveState::live);
    QTest::newRow("background") << "background" << int(AssetLiveState::background);
}

void TestMediaTray::liveStates()
{
    QFETCH(QString, situation);
    QFETCH(int, state);
    RevozoruvEngine *engine = m_fixture->engine();
    MediaAsset photo;
    photo.name = QStringLiteral("p");
    photo.url = writePhoto(QStringLiteral("p.png"), Qt::blue);
    engine->mediaModel().addRecord(photo);
    MediaTray tray(engine);
    if (situation == QLatin1String("background")) {
        engine->mediaModel().setBackgroundAsset(photo.id);
    } else {
        Cue cue;
        Slide slide;
        slide.kind = SlideKind::image;
        // The slide refers to the asset by its file only, so the tray has to find the match
        // through the path.
        slide.source = photo.url;
        cue.slides = {slide};
        engine->runningOrder().append(cue);
        // The running order was empty before, so index 0 is the cue just added.
        engine->live().goLive(0);
        // The prefix covers all the blank rows of the table; the branches after it add what sets
        // each of them apart.
        if (situation.startsWith(QLatin1String("blank")))
            engine->live().setBlank(true);
        if (situation == QLatin1String("blank-quick-stage"))
            engine->showQuickScreen(QStringLiteral("Hi"), MessageRoute::stage);
        if (situation == QLatin1String("blank-quick-audience"))
            engine->showQuickScreen(QStringLiteral("Hi"), MessageRoute::audience);
        if (situation == QLatin1String("blank-target2")) {
            engine->live().setClearTarget(ClearTarget::stage);
            // Emitted by hand so that the tray brings its tiles up to date with the new clear
            // target before the tooltip is read.
            Q_EMIT engine->live().liveChanged();
        }
    }
    QCOMPARE(int(tray.assetLiveState(photo)), state);
    const QString tooltip = grid(tray)->item(0)->toolTip();
    // The tooltip must agree with the state for every row: the live text appears for the live
    // state only, and likewise for the background.
    QCOMPARE(tooltip.contains(QLatin1String("On screen now")), state == int(AssetLiveState::live));
    QCOMPARE(tooltip.contains(QLatin1String("background")), state == int(AssetLiveState::background));

    // A deck with the same file is never marked, and audio only when it plays.
    MediaAsset deck = photo;
    deck.kind = MediaAssetKind::slides;
    QCOMPARE(tray.assetLiveState(deck), AssetLiveState::none);
    MediaAsset audio = photo;
    audio.kind = MediaAssetKind::audio;
    QCOMPARE(tray.assetLiveState(audio), AssetLiveState::none);
}

void TestMediaTray::dragPayloads()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const MediaAsset a = addAsset(QStringLiteral("a"), MediaAssetKind::photo);
    const MediaAsset b = addAsset(QStringLiteral("b"), MediaAssetKind::photo);
    const MediaAsset c = addAsset(QStringLiteral("c"), MediaAssetKind::photo);
    const QString list
            = engine->mediaModel().createPlaylist(QStringLiteral("L"), MediaPlaylistKind::playlist);
    engine->mediaModel().addAssetToPlaylist(list, b.id);
    MediaTray tray(engine);
    QListWidget *g = grid(tray);
    QCOMPARE(tray.dragPayload(g->item(0)), QStringLiteral("asset:") + a.id);
    // Several tiles carry the current tile's payload only.
    g->item(0)->setSelected(true);
    g->item(2)->setSelected(true);
    // NoUpdate moves the current item without touching the selection, so both tiles stay selected
    // while the third is the current one.
    g->setCurrentItem(g->item(2), QItemSelectionModel::NoUpdate);
    // mimeData() is protected in the grid's class; the using declaration makes it reachable for
    // this test.
    struct Peek : MediaGrid
    {
        using MediaGrid::mimeData;
    };
    // mimeData() hands a new object to its caller, so the unique_ptr takes ownership of it.
    std::unique_ptr<QMimeData> mime(static_cast<Peek *>(static_cast<MediaGrid *>(g))->mimeData(g->selectedItems()));
    QCOMPARE(mime->text(), QStringLiteral("asset:") + c.id);
    // Without file addresses, a tile dragged within the program cannot be taken for files dropped
    // from outside.
    QVERIFY(!mime->hasUrls());
    tray.selectPlaylist(list);
    // Inside a playlist the payload names the playlist as well as the asset, so the receiver can
    // tell a playlist entry from a plain library asset.
    QCOMPARE(tray.dragPayload(grid(tray)->item(0)), QStringLiteral("playlist-item:%1:%2").arg(list, b.id));
}

void TestMediaTray::fileDrops()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString photo = writePhoto(QStringLiteral("dropped.png"), Qt::red);
    const QString list
            = engine->mediaModel().createPlaylist(QStringLiteral("L"), MediaPlaylistKind::playlist);
    // The smart playlist follows a folder of its own: the tray's scans add nothing here.
    QDir(m_files->path()).mkdir(QStringLiteral("smart"));
    const QString smart = engine->mediaModel().createPlaylist(
            QStringLiteral("S"), MediaPlaylistKind::smart, QString(),
            m_files->filePath(QStringLiteral("smart")));
    MediaTray tray(engine);
    // Starts collapsed so that a successful drop can be seen to open the tray. A web address alone
    // is no local file, so that drop is turned down.
    tray.setCollapsed(true);
    QVERIFY(!tray.dropFilesOnGrid({QUrl(QStringLiteral("https://example.org/a.png"))}));

    // The smart playlist refuses with a message box.
    tray.selectPlaylist(smart);
    bool refused = false;
    // The message box blocks inside the drop below, so the answer has to be queued beforehand. The
    // timer then fires in the box's own event loop, and reject() lets the call return.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            refused = box->text() == QLatin1String("You can't add files to a smart playlist");
            box->reject();
        }
    });
    QVERIFY(!tray.dropFilesOnGrid({QUrl::fromLocalFile(photo)}));
    QVERIFY(refused);

    tray.selectPlaylist(list);
    // The spy is set up before the drop, so a change announced early is not lost.
    QSignalSpy changed(&engine->mediaModel(), &MediaLibraryModel::mediaChanged);
    // The web address is passed over and the local file beside it is still taken, so a mixed drop
    // counts as accepted.
    QVERIFY(tray.dropFilesOnGrid({QUrl(QStringLiteral("https://example.org/a.png")), QUrl::fromLocalFile(photo)}));
    QVERIFY(!tray.isCollapsed());
    // The drop returns before the import is finished; the library may be examined only after the
    // model has reported the change.
    QVERIFY(changed.wait(2000));
    QCOMPARE(engine->mediaModel().library().mediaAssets.size(), 1);
    QCOMPARE(engine->mediaModel().library().playlist(list)->assetIds.size(), 1);
    // The playlist was selected during the drop, so the new asset belongs to it and the grid shows
    // it without being asked to refresh.
    QCOMPARE(gridIds(tray), engine->mediaModel().library().playlist(list)->assetIds);
}

void TestMediaTray::emptyStates()
{
    RevozoruvEngine *engine = m_fixture->engine();
    MediaTray tray(engine);
    // Finds the title by its looks: a label that is not hidden, 12 pixels high and with a space in
    // its text. Changing the font size of the title, or giving another label that size, would
    // mislead this search.
    const auto title = [&] {
        for (QLabel *label : tray.findChildren<QLabel *>())
            if (!label->isHidden() && label->font().pixelSize() == 12 && label->text().contains(QLatin1Char(' ')))
                return label->text();
        return QString();
    };
    tray.show();
    // With nothing to show, the message takes the place of the grid.
    QVERIFY(grid(tray)->isHidden());
    QCOMPARE(title(), QStringLiteral("No Photos yet"));
    tray.selectTopRow(1);
    QCOMPARE(title(), QStringLiteral("No Photos yet"));
    // The folder is never created, so the tray has to report it as not found and not as an empty
    // playlist.
    const QString smart = engine->mediaModel().createPlaylist(
            QStringLiteral("S"), MediaPlaylistKind::smart, QString(),
            m_files->filePath(QStringLiteral("nowhere")));
    tray.selectPlaylist(smart);
    QCOMPARE(title(), QStringLiteral("This smart playlist's folder can't be found"));
    const QString list = engine->mediaModel().createPlaylist(QStringLiteral("Easter"),
                                                             MediaPlaylistKind::playlist);
    tray.selectPlaylist(list);
    QCOMPARE(title(), QStringLiteral("“Easter” is empty"));
}

// Provides the QApplication that every widget here needs. The moc output must be included after
// the class, because its Q_OBJECT declaration stands in this .cpp file.
QTEST_MAIN(TestMediaTray)
#include "tst_mediatray.moc"
