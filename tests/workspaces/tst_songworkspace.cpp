/*
 * Drives the song workspace on a real engine and checks what it shows, stores and sends live. A
 * typical test adds a song to the library, previews it, builds the workspace and then reads its
 * tiles, while edits go through the engine's library, running order and live model. Settings are
 * process-wide state that the workspace reads while it is constructed, so a test writes them
 * first. Some effects are visible as soon as a call returns, others come on the next event loop
 * turn, which the tests reach with flush() or the QTRY macros. After such a turn, tiles and their
 * widgets are looked up again, because a rebuild may have replaced them.
 */
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "ui/elidelabel.h"
#include "ui/gridcolumns.h"
#include "workspaces/clickcard.h"
#include "workspaces/slidethumbwidget.h"
#include "workspaces/songworkspace.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace qiv;
using qiv::test::EngineFixture;

namespace {

SongSection section(const QString &label, const QStringList &lines)
{
    SongSection s;
    s.label = label;
    s.lines = lines;
    return s;
}

// A song with sections "Verse 1", "Chorus", "Verse 2", "Bridge", ... of two lines each.
LibraryEntry song(const QString &title, int sections)
{
    // Only four labels exist, so sections from index 4 on are all called "Tag". captionColours()
    // relies on this for its fifth section.
    static const QStringList labels{QStringLiteral("Verse 1"), QStringLiteral("Chorus"),
                                    QStringLiteral("Verse 2"), QStringLiteral("Bridge")};
    LibraryEntry entry;
    entry.title = title;
    entry.artist = QStringLiteral("J. Newton");
    for (int i = 0; i < sections; ++i)
        entry.sections << section(i < labels.size() ? labels.at(i) : QStringLiteral("Tag"),
                                  {QStringLiteral("%1 line %2 a").arg(title).arg(i),
                                   QStringLiteral("%1 line %2 b").arg(title).arg(i)});
    return entry;
}

// Runs one turn of pending work, then the deletions. processEvents() does not carry out
// deleteLater() requests made at this loop level, so they are sent explicitly; without that,
// replaced widgets would still turn up in findChildren().
void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Needs a song on show: with none, scrollArea() is null.
QGridLayout *gridOf(SongWorkspace &workspace)
{
    return qobject_cast<QGridLayout *>(workspace.scrollArea()->widget()->layout());
}

void click(QWidget *card)
{
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
}

// Finds a button by its dynamic property "qivRole" and gives null if none matches. isVisibleTo()
// asks whether the button would show if the workspace did, so it also works in tests that never
// show the workspace, where isVisible() would be false.
QToolButton *picker(SongWorkspace &workspace, const char *role)
{
    for (QToolButton *button : workspace.findChildren<QToolButton *>()) {
        if (button->property("qivRole").toString() == QLatin1String(role)
            && button->isVisibleTo(&workspace))
            return button;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared: initTestCase() once, init() before every
// test function and data row, and a slot ending in _data to supply the rows of its namesake.
class TestSongWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void deletedLastShownSongIsForgotten();
    void previewedSongIsRemembered();
    void gridRows_data();
    void gridRows();
    void tileLabels_data();
    void tileLabels();
    void tileClickAddsSongAndGoesLive();
    void tilesFollowThePlanCue();
    void blankHidesLiveMarkWithoutRebuild();
    void captionColours();
    void userTextIsPlain();
    void columnsRebuildOnceAndKeepScroll();
    void creditPicker();
    void songLongerThanTheCacheIsNotRenderedAgain();
    void longSongBuildsTilesOnlyAroundTheView();

private:
    // Replaced in init(), so an engine pointer taken from it holds only within one test run.
    std::unique_ptr<EngineFixture> m_fixture;
};

void TestSongWorkspace::initTestCase()
{
    // A default-constructed QSettings finds its storage through these two names, so they must be
    // set before the first one is used.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestSongWorkspace::init()
{
    // Destroys the old fixture before the new one is constructed; assignment alone would have both
    // alive for a moment.
    m_fixture.reset();
    m_fixture = std::make_unique<EngineFixture>();
    // Cleared last, so that values left by the previous test, or written while the fixtures were
    // swapped, are gone too.
    QSettings().clear();
}

void TestSongWorkspace::deletedLastShownSongIsForgotten()
{
    QSettings().setValue(QStringLiteral("song/lastShown"), QStringLiteral("deleted-song"));
    SongWorkspace workspace(m_fixture->engine());
    // No events have run yet, so the constructor itself must drop the stale id.
    QVERIFY(!QSettings().contains(QStringLiteral("song/lastShown")));
    QVERIFY(workspace.shownSongId().isEmpty());
    QVERIFY(!workspace.scrollArea());
    bool hint = false;
    for (QLabel *label : workspace.findChildren<QLabel *>())
        hint |= label->text() == QLatin1String("Select a song from the Library");
    QVERIFY(hint);
}

void TestSongWorkspace::previewedSongIsRemembered()
{
    RevozoruvEngine *engine = m_fixture->engine();
    // song() sets no id; the one used from here on comes with the entry that add() returns.
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Grace"), 3));
    QSettings().setValue(QStringLiteral("song/lastShown"), entry.id);
    {
        // The enclosing block destroys this workspace before the fixture is reopened, so nothing
        // from the first run is still listening when the second starts.
        SongWorkspace workspace(engine);
        QCOMPARE(engine->songLibrary().previewedId(), entry.id);
        QCOMPARE(workspace.tiles().size(), 3);
        // An empty id ends the preview, which both removes the stored key and takes the grid away
        // at once.
        engine->songLibrary().setPreviewed(QString());
        QVERIFY(!QSettings().contains(QStringLiteral("song/lastShown")));
        QVERIFY(!workspace.scrollArea());
        // Writes the key again after the removal above; the second run depends on it.
        engine->songLibrary().setPreviewed(entry.id);
        QCOMPARE(QSettings().value(QStringLiteral("song/lastShown")).toString(), entry.id);
    }
    // A new run on the same library starts on the same song.
    RevozoruvEngine *again = m_fixture->reopen();
    SongWorkspace workspace(again);
    QCOMPARE(workspace.shownSongId(), entry.id);
}

void TestSongWorkspace::gridRows_data()
{
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("stretchRow");
    // The row expected to stretch is slides / columns + 1, in whole numbers. 7 in 3 gives 2 + 1 =
    // 3, just below the rows 0 to 2 in use. 6 in 3 gives 3 as well, although only rows 0 and 1 are
    // filled: row 2 stays empty without stretch.
    QTest::newRow("7 in 3 columns") << 7 << 3 << 3;
    QTest::newRow("6 in 3 columns") << 6 << 3 << 3;
    QTest::newRow("5 in 2 columns") << 5 << 2 << 3;
}

void TestSongWorkspace::gridRows()
{
    QFETCH(int, slides);
    QFETCH(int, columns);
    QFETCH(int, stretchRow);
    // Set before the workspace exists, so its first grid already has this many columns and no
    // rebuild is involved.
    GridColumns::setSongColumns(columns);
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Rows"), slides));
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    QGridLayout *grid = gridOf(workspace);
    QCOMPARE(workspace.tiles().size(), slides);
    for (int i = 0; i < slides; ++i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(workspace.tiles().at(i).card), &row, &column, &rowSpan,
                              &columnSpan);
        // Tiles fill the grid row by row: in 3 columns, slide 4 lies in row 1, column 1.
        QCOMPARE(row, i / columns);
        QCOMPARE(column, i % columns);
    }
    for (int r = 0; r < stretchRow; ++r)
        QCOMPARE(grid->rowStretch(r), 0);
    QCOMPARE(grid->rowStretch(stretchRow), 1);
    for (int c = 0; c < columns; ++c)
        QCOMPARE(grid->columnStretch(c), 1);
}

void TestSongWorkspace::tileLabels_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("sectionsShown");
    QTest::addColumn<QString>("buttonText");
    // An invalid QVariant stands for a key that is not written at all.
    QTest::newRow("absent") << QVariant() << true << "Sections";
    QTest::newRow("numbers") << QVariant(QStringLiteral("numbers")) << false << "Numbers";
    // The value is matched with its case, and one that is not recognised falls back to sections.
    QTest::newRow("Numbers is not numbers")
            << QVariant(QStringLiteral("Numbers")) << true << "Sections";
}

void TestSongWorkspace::tileLabels()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, sectionsShown);
    QFETCH(QString, buttonText);
    if (setting.isValid())
        QSettings().setValue(QStringLiteral("song/tileLabels"), setting);
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Labels"), 2));
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    const SongTile &tile = workspace.tiles().first();
    auto *sectionLabel = tile.caption->findChild<QLabel *>(QStringLiteral("SongSlideSection"));
    QVERIFY(sectionLabel);
    QCOMPARE(sectionLabel->text(), QStringLiteral("VERSE 1"));
    // The label keeps its text in both modes and is merely hidden. isHidden() reads that flag even
    // though the workspace is never shown.
    QCOMPARE(!sectionLabel->isHidden(), sectionsShown);
    QCOMPARE(picker(workspace, "songTileLabels")->text(), buttonText);

    // Choosing the other mode writes the setting and rebuilds on the next turn.
    QMenu *menu = picker(workspace, "songTileLabels")->menu();
    // Action 0 is sections and action 1 is numbers, so this picks the mode that is not active.
    menu->actions().at(sectionsShown ? 1 : 0)->trigger();
    QCOMPARE(QSettings().value(QStringLiteral("song/tileLabels")).toString(),
             sectionsShown ? QStringLiteral("numbers") : QStringLiteral("sections"));
    flush();
    // Looked up afresh, since sectionLabel belongs to the tiles from before the rebuild.
    auto *after = workspace.tiles().first().caption->findChild<QLabel *>(
            QStringLiteral("SongSlideSection"));
    QCOMPARE(!after->isHidden(), !sectionsShown);
}

void TestSongWorkspace::tileClickAddsSongAndGoesLive()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Click"), 4));
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    workspace.resize(1000, 700);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));

    // A press that ends outside the card, or another button, does nothing.
    QWidget *card = workspace.tiles().at(2).card;
    QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center());
    // The position is relative to the card, so (-4, -4) lies just outside its top left corner.
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(-4, -4));
    QTest::mouseClick(card, Qt::RightButton, {}, card->rect().center());
    QVERIFY(engine->runningOrder().cues().isEmpty());

    click(card);
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    // A cue made from a library song carries the entry's id, which is also why other tests can
    // call runningOrder().find(entry.id).
    QCOMPARE(engine->live().liveCue()->id, entry.id);
    QCOMPARE(engine->live().slideIndex(), 2);
    // The click changed the plan, which can rebuild the tiles, so card is not used after this.
    flush();
    QVERIFY(workspace.tiles().at(2).thumbnail->isLive());
    QVERIFY(!workspace.tiles().at(1).thumbnail->isLive());

    // Already in the plan: "Add to Plan" changes nothing.
    auto *add = workspace.findChild<QToolButton *>(QStringLiteral("Primary"));
    QVERIFY(add);
    add->click();
    QCOMPARE(engine->runningOrder().cues().size(), 1);

    // A second click on the same tile takes the same slide again.
    click(workspace.tiles().at(2).card);
    QCOMPARE(engine->live().slideIndex(), 2);
}

void TestSongWorkspace::tilesFollowThePlanCue()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Order"), 4));
    engine->addSongToPlan(entry.id);
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    workspace.resize(1000, 700);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));

    // Clicks every tile in turn and stops at the first that takes the wrong slide or lacks the
    // live mark. The lines are copied before the click and the tile is fetched by index each time,
    // because flush() may replace the tiles in between.
    auto everyTileTakesItsOwnSlide = [&] {
        for (int i = 0; i < workspace.tiles().size(); ++i) {
            const QStringList lines = workspace.tiles().at(i).lines;
            click(workspace.tiles().at(i).card);
            flush();
            if (engine->live().displayedSlide().lines != lines)
                return false;
            if (!workspace.tiles().at(i).thumbnail->isLive())
                return false;
        }
        return true;
    };

    // The chorus is disabled in the plan: three tiles, each taking its own slide.
    Cue cue = *engine->runningOrder().find(entry.id);
    // The slide stays in cue.slides and is only left out of play, so tile and slide numbers part
    // from here on: tile 1 is now slide 2, "Verse 2".
    cue.slides[1].disabled = true;
    engine->replaceCue(cue);
    flush();
    QCOMPARE(workspace.tiles().size(), 3);
    QCOMPARE(workspace.tiles().at(1).sectionLabel, QStringLiteral("Verse 2"));
    QVERIFY(everyTileTakesItsOwnSlide());

    // An active arrangement: bridge first, then verse 1.
    CueArrangement arrangement;
    arrangement.name = QStringLiteral("Short");
    // The numbers are positions in cue.slides, with the disabled chorus counted: 3 is the bridge,
    // 0 is verse 1.
    arrangement.order = {3, 0};
    cue = *engine->runningOrder().find(entry.id);
    cue.arrangements = {arrangement};
    cue.activeArrangementId = arrangement.id;
    engine->replaceCue(cue);
    flush();
    QCOMPARE(workspace.tiles().size(), 2);
    QCOMPARE(workspace.tiles().at(0).sectionLabel, QStringLiteral("Bridge"));
    QVERIFY(everyTileTakesItsOwnSlide());

    // A split slide adds a tile.
    cue = *engine->runningOrder().find(entry.id);
    // Without an active arrangement, the enabled slides play in their own order again. The chorus
    // is still disabled, so that is three tiles, and the split below makes four.
    cue.activeArrangementId.clear();
    engine->replaceCue(cue);
    engine->splitSlide(entry.id, engine->runningOrder().find(entry.id)->slides.at(0).id);
    flush();
    QCOMPARE(workspace.tiles().size(), 4);
    QVERIFY(everyTileTakesItsOwnSlide());
}

void TestSongWorkspace::blankHidesLiveMarkWithoutRebuild()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Blank"), 3));
    engine->addSongToPlan(entry.id);
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    engine->live().goLive(0, 1);
    // The QPointer turns null if the card is destroyed, which is how the test notices a rebuild.
    const QPointer<ClickCard> card = workspace.tiles().at(1).card;
    QVERIFY(workspace.tiles().at(1).thumbnail->isLive());
    QVERIFY(card->styleSheet().contains(QStringLiteral("3px solid #c8102e")));

    engine->live().setBlank(true);
    for (const SongTile &tile : workspace.tiles())
        QVERIFY(!tile.thumbnail->isLive());
    QVERIFY(card->styleSheet().contains(QStringLiteral("1px solid #2a2a2a")));
    engine->live().setBlank(false);
    // Gives a queued rebuild and its deletions the chance to happen; without it the checks on card
    // below would prove little.
    flush();
    QVERIFY(card);
    QCOMPARE(workspace.tiles().at(1).card, card.data());
    QVERIFY(workspace.tiles().at(1).thumbnail->isLive());
}

void TestSongWorkspace::captionColours()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LibraryEntry entry = song(QStringLiteral("Colours"), 5); // the fifth section is "Tag"
    // Eight digits with the alpha last: the caption is expected to keep 102030 and drop the 40.
    // The bf put in front is the caption's own alpha, since Qt style sheets read eight digits as
    // #AARRGGBB.
    entry.sections[1].labelColor = QStringLiteral("#10203040");
    entry = engine->songLibrary().add(entry);
    engine->addSongToPlan(entry.id);
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    const QList<SongTile> &tiles = workspace.tiles();
    QVERIFY(tiles.at(0).caption->styleSheet().contains(QStringLiteral("background:#bf6699ff")));
    QVERIFY(tiles.at(1).caption->styleSheet().contains(QStringLiteral("background:#bf102030")));
    QVERIFY(tiles.at(4).caption->styleSheet().contains(QStringLiteral("background:#bf000000")));
    // Going live raises the caption's alpha from bf to ff. The tiles are read again without a
    // flush, so the restyling must happen within this call.
    engine->live().goLive(0, 4);
    QVERIFY(tiles.at(4).caption->styleSheet().contains(QStringLiteral("background:#ff000000")));
    QVERIFY(tiles.at(4).caption->styleSheet().contains(QStringLiteral("radius:1px")));
}

void TestSongWorkspace::userTextIsPlain()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LibraryEntry entry = song(QStringLiteral("<b>Bold</b> title"), 1);
    entry.artist = QStringLiteral("<i>Someone</i>");
    entry.sections[0].label = QStringLiteral("<u>Verse</u>");
    entry = engine->songLibrary().add(entry);
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    auto *title = workspace.findChild<ElideLabel *>(QStringLiteral("SongTitle"));
    QVERIFY(title);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    int plain = 0;
    for (QLabel *label : workspace.findChildren<QLabel *>()) {
        // A QLabel left on automatic format would show such text as rich text. The section label
        // is found even when upper-cased, as the brackets remain.
        if (label->text().contains(u'<')) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            ++plain;
        }
    }
    // The exact count keeps the loop from passing merely because no label matched.
    QCOMPARE(plain, 3); // title, artist, section label
}

void TestSongWorkspace::columnsRebuildOnceAndKeepScroll()
{
    GridColumns::setSongColumns(2);
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry first = engine->songLibrary().add(song(QStringLiteral("Long"), 40));
    const LibraryEntry second = engine->songLibrary().add(song(QStringLiteral("Other"), 40));
    engine->songLibrary().setPreviewed(first.id);
    SongWorkspace workspace(engine);
    workspace.resize(700, 500);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    flush();
    QScrollBar *bar = workspace.scrollArea()->verticalScrollBar();
    // Makes sure the range reaches 300, as setValue() would otherwise clamp the position silently.
    QVERIFY(bar->maximum() > 300);
    bar->setValue(300);

    // Should the old area be deleted, the QPointer becomes null, so a new area that happens to get
    // the same address is not mistaken for it.
    QPointer<QScrollArea> shown = workspace.scrollArea();
    GridColumns::setSongColumns(3);
    QCOMPARE(workspace.scrollArea(), shown.data()); // not yet: on the next turn
    QTRY_VERIFY(workspace.scrollArea() != shown.data());
    shown = workspace.scrollArea();
    flush();
    QCOMPARE(workspace.scrollArea(), shown.data()); // rebuilt once
    QCOMPARE(gridOf(workspace)->columnCount(), 3);
    // Retried, because the new area's scroll range is only known once its contents are laid out.
    QTRY_COMPARE(workspace.scrollArea()->verticalScrollBar()->value(), 300);

    engine->songLibrary().setPreviewed(second.id);
    flush();
    // Both songs have 40 slides, so 300 would be within reach here too: 0 means the position was
    // reset, not clamped.
    QCOMPARE(workspace.scrollArea()->verticalScrollBar()->value(), 0);
}

void TestSongWorkspace::creditPicker()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Credit"), 2));
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    QToolButton *button = picker(workspace, "songCreditPlacement");
    QCOMPARE(button->text(), QStringLiteral("First slide"));
    const QList<QAction *> actions = button->menu()->actions();
    QCOMPARE(actions.size(), 5);
    QVERIFY(actions.at(0)->isChecked());
    actions.at(4)->trigger();
    QCOMPARE(engine->songLibrary().creditPlacement(), SongCreditPlacement::none);
    flush();
    // The button is looked up again, as the one found earlier may be gone after the flush.
    QCOMPARE(picker(workspace, "songCreditPlacement")->text(), QStringLiteral("None"));
    QVERIFY(picker(workspace, "songCreditPlacement")->menu()->actions().at(4)->isChecked());
}

void TestSongWorkspace::songLongerThanTheCacheIsNotRenderedAgain()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Sixty"), 60));
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    // These copies share their pixel data with the thumbnails and keep it alive. A newly rendered
    // picture therefore cannot land at an old address and pass for the same one.
    QList<QImage> pictures;
    for (const SongTile &tile : workspace.tiles())
        pictures << tile.thumbnail->image();
    QCOMPARE(pictures.size(), 60);

    // 60 pictures do not fit the 54 the cache holds; a rebuild still renders none again.
    workspace.rebuild();
    // constBits() compares addresses, not pixels: equal means the very same picture, as a fresh
    // rendering would have its own memory. It also never detaches the shared data, which bits()
    // would do.
    for (int i = 0; i < 60; ++i)
        QCOMPARE(workspace.tiles().at(i).thumbnail->image().constBits(),
                 pictures.at(i).constBits());

    // A changed slide is rendered anew.
    engine->addSongToPlan(entry.id);
    Cue cue = *engine->runningOrder().find(entry.id);
    cue.slides[5].lines = QStringList{QStringLiteral("New words")};
    engine->replaceCue(cue);
    // There is no flush after replaceCue(), so the new picture must be in place when it returns,
    // while the neighbouring slide keeps its old one.
    QVERIFY(workspace.tiles().at(5).thumbnail->image().constBits() != pictures.at(5).constBits());
    QCOMPARE(workspace.tiles().at(6).thumbnail->image().constBits(), pictures.at(6).constBits());
}

// A song of thousands of slides: the widgets of a window around the view, never one per
// slide; the scroll bar still spans the song and the last slide can be taken live.
void TestSongWorkspace::longSongBuildsTilesOnlyAroundTheView()
{
    GridColumns::setSongColumns(4);
    RevozoruvEngine *engine = m_fixture->engine();
    const LibraryEntry entry = engine->songLibrary().add(song(QStringLiteral("Endless"), 3000));
    engine->songLibrary().setPreviewed(entry.id);
    SongWorkspace workspace(engine);
    workspace.resize(900, 700);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    flush();
    // Counts cards by object name below the workspace. Cards waiting for deletion count as well,
    // so flush first.
    const auto cards = [&] {
        return workspace.findChildren<QWidget *>(QStringLiteral("SongSlideTile")).size();
    };
    QVERIFY2(cards() <= 200, qPrintable(QString::number(cards())));
    QCOMPARE(workspace.tiles().first().slideIndex, 0);
    QScrollBar *bar = workspace.scrollArea()->verticalScrollBar();
    // With 4 columns, tile 4 starts the second row, so the difference is the height of one row
    // including its spacing.
    const int pitch = workspace.tiles().at(4).card->y() - workspace.tiles().at(0).card->y();
    QVERIFY(pitch > 0);
    // 3000 slides in 4 columns make 750 rows. The scroll range is the content less one viewport,
    // so 10 rows are allowed for that.
    QVERIFY2(bar->maximum() >= 740 * pitch, qPrintable(QString::number(bar->maximum())));

    for (const int value : {bar->maximum() / 2, bar->maximum()}) {
        bar->setValue(value);
        flush();
        // The second turn delivers what the work of the first has posted.
        flush();
        QVERIFY2(cards() <= 200, qPrintable(QString::number(cards())));
        // The tiles in view are the slides at that place of the song.
        const QRect view(QPoint(0, bar->value()), workspace.scrollArea()->viewport()->size());
        // Points into the tile list, which is sound only because no events run before its last use
        // below.
        const SongTile *shown = nullptr;
        for (const SongTile &tile : workspace.tiles()) {
            if (view.contains(tile.card->geometry().center())) {
                shown = &tile;
                break;
            }
        }
        QVERIFY(shown);
        // Where it lies is about where its row lies in the whole song's grid (the rows outside
        // the window are counted at the pitch measured before, which may be a pixel off).
        const QList<SongTile> &tiles = workspace.tiles();
        const int rowPitch = tiles.at(4).card->geometry().y() - tiles.at(0).card->geometry().y();
        // Adding half a pitch rounds to the nearest row. With a pitch of 100, a card at y 1216
        // gives (1200 + 50) / 100 = row 12, and so does one at y 1196.
        const int row = (shown->card->geometry().y() - 16 + rowPitch / 2) / rowPitch;
        QVERIFY2(std::abs(shown->slideIndex / 4 - row) <= 8,
                 qPrintable(QStringLiteral("slide %1 in row %2").arg(shown->slideIndex).arg(row)));
    }
    // tiles() holds just the current window, so its last entry is slide 2999 only after scrolling
    // to the end. slideIndex counts through the whole song, and the click must use that number,
    // not the place in the window.
    QCOMPARE(workspace.tiles().last().slideIndex, 2999);
    click(workspace.tiles().last().card);
    QCOMPARE(engine->live().slideIndex(), 2999);
    // Both conditions are retried together, since the click can rebuild the tiles and the window
    // must again end at the last slide.
    QTRY_VERIFY(workspace.tiles().last().slideIndex == 2999
                && workspace.tiles().last().thumbnail->isLive());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSongWorkspace)
#include "tst_songworkspace.moc"
