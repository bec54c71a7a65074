// The command palette over a real engine and library: its list, filtering and keys.

#include "shell/commandpalette.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "ui/usagemode.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using namespace qiv::test;

namespace {

LibraryEntry song(const QString &title, const QString &artist)
{
    LibraryEntry entry;
    entry.title = title;
    entry.artist = artist;
    return entry;
}

QStringList titles(const CommandPalette &palette)
{
    QStringList out;
    for (const CommandPalette::Item &item : palette.shownItems())
        out.append(item.title);
    return out;
}

QString countText(const CommandPalette &palette)
{
    return palette.findChild<QLabel *>(QStringLiteral("CmdCount"))->text();
}

// Replaces the whole query in one step. setText() emits textChanged but not textEdited, so the
// palette has to filter on the former for these tests to work.
void type(CommandPalette &palette, const QString &text)
{
    palette.findChild<QLineEdit *>(QStringLiteral("CmdSearch"))->setText(text);
}

// Keys go to the search field, not to the dialog, so arrows, Return and Escape must work while the
// field has the input.
void press(CommandPalette &palette, Qt::Key key)
{
    QTest::keyClick(palette.findChild<QLineEdit *>(QStringLiteral("CmdSearch")), key);
}

// The titles of the visible row widgets, top to bottom, and which one is highlighted.
QStringList visibleRowTitles(const CommandPalette &palette, int *highlighted = nullptr)
{
    // isVisibleTo() tells whether a row would show if the palette did, so this also works in tests
    // that never call show(). Rows that are hidden at the moment are left out.
    QList<QWidget *> rows;
    for (QWidget *row : palette.findChildren<QWidget *>(QStringLiteral("CmdRow")))
        if (row->isVisibleTo(const_cast<CommandPalette *>(&palette)))
            rows.append(row);
    // findChildren() follows the object tree, which says nothing about position, so the rows are
    // put in order by their y coordinate.
    std::sort(rows.begin(), rows.end(),
              [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    QStringList out;
    for (int i = 0; i < rows.size(); ++i) {
        out.append(rows[i]->findChild<QLabel *>(QStringLiteral("CmdRowTitle"))->text());
        // 200,16,46 is the colour #c8102e in decimal. The index counts within the sorted visible
        // rows, not within all results, and is written only when a row matches, so callers start
        // it at -1 to notice a missing highlight.
        if (highlighted && rows[i]->styleSheet().contains(QStringLiteral("200,16,46")))
            *highlighted = i;
    }
    return out;
}

} // namespace

class TestCommandPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void init();
    void emptyQueryShowsTheFirstTwenty();
    void matching_data();
    void matching();
    void arrowsStopAtTheEnds();
    void returnWithoutMatchesKeepsItOpen();
    void hiddenBibleKeepsTheIndices();
    void entriesRunTheirActions_data();
    void entriesRunTheirActions();
    void onlyRowsInViewAreMade();

private:
    std::unique_ptr<EngineFixture> m_fixture;
};

// Fills the engine with "Cue 0" to "Cue 18", two library songs and one saved plan. Several tests
// depend on these numbers: with the Ask entry in front, 1 + 19 cues make exactly the 20 entries an
// empty query shows; without it the twentieth is the first library song. Only "Cue 3" is of kind
// song, which the "Song" query relies on.
void TestCommandPalette::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    RevozoruvEngine *engine = m_fixture->engine();
    for (int i = 0; i < 19; ++i)
        engine->runningOrder().findOrAppend(
                textCue(QStringLiteral("Cue %1").arg(i), 2,
                        i == 3 ? CueKind::song : CueKind::announcement));
    engine->songLibrary().add(song(QStringLiteral("Amazing Grace"), QStringLiteral("John Newton")));
    engine->songLibrary().add(song(QStringLiteral("Songbird <b>"), QStringLiteral("Fleetwood")));
    ServiceTemplate plan;
    plan.name = QStringLiteral("Easter Morning");
    engine->runningOrder().saveServiceTemplate(plan);
}

void TestCommandPalette::emptyQueryShowsTheFirstTwenty()
{
    // The last argument is the callback for the Ask entry. Tests that leave it out get a list
    // without that entry, so everything moves up by one.
    CommandPalette palette(m_fixture->engine(), {}, {}, nullptr, [] {});
    QStringList expected{QStringLiteral("Ask QIV — make slides from a prompt")};
    for (int i = 0; i < 19; ++i)
        expected.append(QStringLiteral("Cue %1").arg(i));
    QCOMPARE(titles(palette), expected);
    // The count covers the entries shown: the two songs and the plan fall beyond the limit and are
    // not counted.
    QCOMPARE(countText(palette), QStringLiteral("20 results"));
    // Spaces only are an empty query.
    type(palette, QStringLiteral("   "));
    QCOMPARE(titles(palette), expected);
}

void TestCommandPalette::matching_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("count");
    // The kind word of a cue, a library title and the workspace name all match "song".
    QTest::newRow("song") << "Song"
                          << QStringList{"Cue 3", "Songbird <b>", "Song"} << "3 results";
    // Matches the artist "John Newton" rather than the title, and without regard to case.
    QTest::newRow("artist") << "newton" << QStringList{"Amazing Grace"} << "1 result";
    // None of these titles holds the word "layout"; they are found through the group they belong
    // to.
    QTest::newRow("section word")
            << "layout"
            << QStringList{"General", "Sermon", "Conference", "Stream", "Custom"} << "5 results";
    // "Cue Plan" matches by its title, "Easter Morning" only through being a plan.
    QTest::newRow("plan section")
            << "plan" << QStringList{"Cue Plan", "Easter Morning"} << "2 results";
    QTest::newRow("nothing") << "zzzz" << QStringList{} << "0 results";
}

void TestCommandPalette::matching()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    QFETCH(QString, count);
    // Stored before the palette is built, so that the list of workspaces does not depend on a
    // default.
    QSettings().setValue(showBibleSettingKey(), true);
    CommandPalette palette(m_fixture->engine(), {}, {}, nullptr);
    type(palette, query);
    QCOMPARE(titles(palette), expected);
    QCOMPARE(countText(palette), count);
    // The label may exist while hidden, so its text alone proves nothing. It has to be visible
    // exactly when the expected list is empty.
    bool noMatchesShown = false;
    for (QLabel *label : palette.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("No matches") && label->isVisibleTo(&palette))
            noMatchesShown = true;
    QCOMPARE(noMatchesShown, expected.isEmpty());
    // Titles from the library are shown as typed, never as markup.
    if (expected.contains(QStringLiteral("Songbird <b>"))) {
        palette.resize(560, 400);
        const QStringList rows = visibleRowTitles(palette);
        QVERIFY(rows.contains(QStringLiteral("Songbird <b>")));
        // A QLabel left on its default AutoText could take the "<b>" in a title for markup and
        // drop it from view.
        for (QLabel *label : palette.findChildren<QLabel *>(QStringLiteral("CmdRowTitle")))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void TestCommandPalette::arrowsStopAtTheEnds()
{
    CommandPalette palette(m_fixture->engine(), {}, {}, nullptr);
    // Five entries match, with indices 0 to 4. Up on the first stays at 0, and seven presses of
    // Down, three more than needed, stay at 4 instead of wrapping round.
    type(palette, QStringLiteral("layout"));
    press(palette, Qt::Key_Up);
    QCOMPARE(palette.selectedIndex(), 0);
    for (int i = 0; i < 7; ++i)
        press(palette, Qt::Key_Down);
    QCOMPARE(palette.selectedIndex(), 4);
    int highlighted = -1;
    // visibleRowTitles() sets the index before value() reads it, because C++17 evaluates the
    // object of a call before its arguments. If no row is highlighted the index stays -1 and
    // value() gives an empty string, which fails the comparison.
    QCOMPARE(visibleRowTitles(palette, &highlighted).value(highlighted), QStringLiteral("Custom"));
    // Typing puts the highlight back on the first row.
    type(palette, QStringLiteral("layou"));
    QCOMPARE(palette.selectedIndex(), 0);

    // Far down a long list the highlighted row is one of the rows made.
    type(palette, QString());
    for (int i = 0; i < 19; ++i)
        press(palette, Qt::Key_Down);
    QCOMPARE(palette.selectedIndex(), 19);
    // Reset so that a missing highlight cannot pass on the index found earlier.
    highlighted = -1;
    // Without the Ask entry the twentieth entry is the first library entry.
    QCOMPARE(visibleRowTitles(palette, &highlighted).value(highlighted),
             QStringLiteral("Amazing Grace"));
}

void TestCommandPalette::returnWithoutMatchesKeepsItOpen()
{
    int asked = 0;
    CommandPalette palette(m_fixture->engine(), {}, {}, nullptr, [&asked] { ++asked; });
    palette.show();
    type(palette, QStringLiteral("no such thing"));
    press(palette, Qt::Key_Return);
    QVERIFY(palette.isVisible());
    // Rejected is also the result of a dialog that has not been closed yet, so the visibility
    // check above is what proves the palette stayed open.
    QCOMPARE(palette.result(), int(QDialog::Rejected));
    // With nothing matching, Return must not fall back to the Ask entry either.
    QCOMPARE(asked, 0);
    press(palette, Qt::Key_Escape);
    QVERIFY(!palette.isVisible());
}

void TestCommandPalette::hiddenBibleKeepsTheIndices()
{
    QSettings().setValue(usageModeSettingKey(), QStringLiteral("events"));
    QSettings().setValue(showBibleSettingKey(), false);
    // Confirms the precondition: with these two settings stored, the Bible workspace really is
    // hidden before the palette lists the workspaces.
    QVERIFY(!bibleWorkspaceShown());
    int switched = -1;
    CommandPalette palette(m_fixture->engine(), [&switched](int index) { switched = index; }, {},
                           nullptr);
    type(palette, QStringLiteral("workspace"));
    QCOMPARE(titles(palette), (QStringList{"Stage", "Song", "Edit", "Looks", "Cue Plan"}));
    press(palette, Qt::Key_Down);
    press(palette, Qt::Key_Down);
    press(palette, Qt::Key_Down);
    press(palette, Qt::Key_Return);
    // Three presses of Down select row 3, "Looks", yet the callback gets 4: the hidden Bible
    // workspace keeps its number, and passing the row on would open the wrong workspace.
    QCOMPARE(switched, 4);
    QCOMPARE(palette.result(), int(QDialog::Accepted));
}

void TestCommandPalette::entriesRunTheirActions_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("cue") << "Cue 3";
    QTest::newRow("library") << "Amazing";
    QTest::newRow("plan") << "Easter";
    QTest::newRow("layout") << "Conference";
    QTest::newRow("look") << "look";
}

void TestCommandPalette::entriesRunTheirActions()
{
    QFETCH(QString, query);
    RevozoruvEngine *engine = m_fixture->engine();
    // Taken before the palette runs. With fewer than two themes value(1) would give a default
    // theme, which the size check at the end rules out.
    const QString themeId = engine->themeModel().themes().value(1).id;
    int switched = -1;
    QString preset;
    // The ids in order, taken beforehand, so that the plan row can show that no cue was added,
    // removed or moved.
    const QStringList cueIds = [&] {
        QStringList ids;
        for (const Cue &cue : engine->runningOrder().cues())
            ids.append(cue.id);
        return ids;
    }();
    CommandPalette palette(
            engine, [&switched](int index) { switched = index; },
            [&preset](const QString &name) { preset = name; }, nullptr);
    type(palette, query);
    // For "look", row 0 is the Looks workspace, row 1 the first theme and row 2 the second, whose
    // id was saved above.
    if (query == QStringLiteral("look"))
        for (int i = 0; i < 2; ++i) // past the Looks workspace to the second theme
            press(palette, Qt::Key_Down);
    press(palette, Qt::Key_Return);
    QCOMPARE(palette.result(), int(QDialog::Accepted));
    if (query == QStringLiteral("Cue 3")) {
        QCOMPARE(engine->live().cueIndex(), 3);
    } else if (query == QStringLiteral("Amazing")) {
        // A library entry is only previewed, so the check goes through the previewed id and not
        // through the live cue.
        QCOMPARE(engine->songLibrary().find(engine->songLibrary().previewedId())->title,
                 QStringLiteral("Amazing Grace"));
    } else if (query == QStringLiteral("Easter")) {
        // A plan entry only switches to the Cue Plan workspace; the running order stays.
        QCOMPARE(switched, 5);
        QStringList after;
        for (const Cue &cue : engine->runningOrder().cues())
            after.append(cue.id);
        QCOMPARE(after, cueIds);
    } else if (query == QStringLiteral("Conference")) {
        QCOMPARE(preset, QStringLiteral("Conference"));
    } else {
        QVERIFY(engine->themeModel().themes().size() > 1);
        QCOMPARE(engine->themeModel().activeTheme().id, themeId);
    }
}

void TestCommandPalette::onlyRowsInViewAreMade()
{
    RevozoruvEngine *engine = m_fixture->engine();
    for (int i = 0; i < 300; ++i)
        engine->songLibrary().add(song(QStringLiteral("Anthem %1").arg(i), QString()));
    CommandPalette palette(engine, {}, {}, nullptr);
    palette.show();
    type(palette, QStringLiteral("anthem"));
    // A typed query is not held to the twenty entries of the empty one.
    QCOMPARE(countText(palette), QStringLiteral("300 results"));
    // Counts hidden row widgets too, so 300 results must share fewer than 20 widgets in total.
    QVERIFY(palette.findChildren<QWidget *>(QStringLiteral("CmdRow")).size() < 20);
    QCOMPARE(visibleRowTitles(palette).value(0), QStringLiteral("Anthem 0"));
    // Scrolling to the end shows the last entries in the reused rows.
    palette.findChild<QScrollArea *>()->verticalScrollBar()->setValue(300 * CommandPalette::rowHeight);
    // The scroll bar limits a value beyond its maximum, so 300 row heights lands at the very end.
    // The check is retried because the rows may be refilled only once events are processed.
    QTRY_VERIFY(visibleRowTitles(palette).contains(QStringLiteral("Anthem 299")));
}

QTEST_MAIN(TestCommandPalette)
#include "tst_commandpalette.moc"
