/*
 * Exercises cue editing in the plan sidebar against a real engine: menus, notes, plans, selection,
 * deletion and drops. A test usually fills the engine's running order first, then shows a
 * CuePlanSidebar on it, acts through a menu entry, a click or an emitted drop, and reads the
 * result back from the engine, the sidebar or QSettings. Modal dialogs block the code that opens
 * them, so their answers are queued on a timer before the action that opens them. The engine and
 * the settings start fresh for each test, so nothing but process-wide objects such as the delete
 * key router carries over.
 */
#include "detection/lyrics/learnedtimings.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "ui/deletekeyrouter.h"
#include "workspaces/cueplanmodel.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cueplanview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// Destroys objects waiting on deleteLater() at once instead of on the return to an event loop; the
// null receiver covers every object of this thread. Tests call it before findChild(), which still
// finds a child whose deletion is only pending and could return a button of a bar already
// replaced.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The model rows of the cue rows, in screen order.
QList<int> rows(CuePlanSidebar &sidebar)
{
    // Headings and hints take model rows too, so the numbers collected here can have gaps. A
    // position in this list is not a model row; use the stored number for clicks.
    QList<int> found;
    const CuePlanModel *model = sidebar.cueModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row).kind == CuePlanItem::Kind::cue)
            found << row;
    }
    return found;
}

// The row of a cue in a section (empty plan id: the unassigned section); -1 for none.
int rowOf(CuePlanSidebar &sidebar, const QString &cueId, const QString &planId = {})
{
    return sidebar.cueModel()->rowOf(cueId, planId);
}

// Clicks and drop points are computed from visualRect(), so the window needs a fixed size and must
// be on screen before a test asks for one. A QVERIFY that fails in here returns from this helper
// only; the failure is recorded and the calling test goes on.
void showSidebar(CuePlanSidebar &sidebar)
{
    sidebar.resize(320, 900);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
}

// The click goes to the viewport and not to the view, because visualRect() and deleteButtonRect()
// give positions in viewport coordinates. Sent to the view itself, the same point would be off by
// any frame or margin.
void clickAt(CuePlanSidebar &sidebar, const QPoint &pos,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(sidebar.cueView()->viewport(), Qt::LeftButton, modifiers, pos);
}

// Takes a model row, as rowOf() and headingRow() return it, and clicks 20 px in from the left at
// half height. The check stops the -1 of a cue that has no row before an invalid index is turned
// into a click position.
void clickRow(CuePlanSidebar &sidebar, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY(row >= 0);
    const QRect rect = sidebar.cueView()->visualRect(sidebar.cueModel()->index(row));
    clickAt(sidebar, QPoint(rect.left() + 20, rect.center().y()), modifiers);
}

// The view tells where the button of a row lies, so the test follows the layout instead of
// repeating its measures.
void clickDelete(CuePlanSidebar &sidebar, int row)
{
    clickAt(sidebar, sidebar.cueView()->deleteButtonRect(row).center());
}

// The entries of a menu, separators as "-"; submenus by their title.
QStringList entries(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The text must match exactly, including the ellipsis character, and the first match wins. Only
// the menu's own entries are searched; those of a submenu are reached through menu() of its entry.
// Tests use the null result to show that an entry is not offered, while a caller that triggers the
// result relies on the entry being there.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Answers the next modal message box with a button, keeping its text; "" when none came.
void answerNextBox(const QString &button, QString *text)
{
    // Call this before the action that opens the box. The action blocks in the box's own event
    // loop, and that loop is what runs this timer. If no box opens, the timer fires on the next
    // pass of any event loop and leaves the string as it was, so a test expecting no question must
    // start from an empty string. The string is captured by address and has to outlive the timer.
    QTimer::singleShot(0, [button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Read before the click, since the click closes the box.
        if (text)
            *text = box->text();
        // Button texts may carry a mnemonic mark, so "&Cancel" is compared as "Cancel". If no
        // button matches, the box stays open and the action that opened it stays blocked.
        for (QAbstractButton *b : box->buttons()) {
            if (b->text().remove(u'&') == button)
                b->click();
        }
    });
}

// Answers the next text dialog: accepts it with the text, or with its own initial text
// when `text` is null; remembers the initial text.
void answerNextInput(const QString *text, QString *initial = nullptr)
{
    // Works like answerNextBox(): queued first, run by the dialog's own event loop. Both strings
    // are captured by address, so they must still exist when the dialog opens.
    QTimer::singleShot(0, [text, initial] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The initial text has to be taken before setTextValue() replaces it.
        if (initial)
            *initial = dialog->textValue();
        // A null pointer and a pointer to an empty string mean different things: the first accepts
        // what the dialog proposes, the second empties the field and accepts that.
        if (text)
            dialog->setTextValue(*text);
        dialog->accept();
    });
}

// An absent bar and a hidden bar both give an empty string, so callers can test for "no bar"
// without knowing which of the two the sidebar uses. A bar that is shown must hold a label, and
// the first one found is read.
QString selectionBarText(CuePlanSidebar &sidebar)
{
    auto *bar = sidebar.cueListContainer()->findChild<QWidget *>(QStringLiteral("CueSelectionBar"));
    if (!bar || bar->isHidden())
        return QString();
    return bar->findChild<QLabel *>()->text();
}

// One-slide cues with these titles, appended in order; their ids by title and back.
void appendTitledCues(RevozoruvEngine *engine, const QStringList &titles,
                      QHash<QString, QString> &idByTitle, QHash<QString, QString> &titleById)
{
    // Titles must differ within one call: a repeated title would overwrite the id of the earlier
    // cue in idByTitle, and a test could then no longer address that cue.
    for (const QString &title : titles) {
        const QString id = engine->runningOrder().append(textCue(title, 1));
        idByTitle.insert(title, id);
        titleById.insert(id, title);
    }
}

// A plan "P" of the titled cues given; its id.
QString savePlanOf(RevozoruvEngine *engine, const QStringList &titles,
                   const QHash<QString, QString> &idByTitle)
{
    // The callers start from an engine without plans, so the first stored plan is the one just
    // saved. With another plan already present, the id returned would be that plan's. A title
    // missing from the map would add an empty cue id.
    ServiceTemplate plan;
    plan.name = QStringLiteral("P");
    for (const QString &title : titles)
        plan.cueIDs.append(idByTitle.value(title));
    engine->runningOrder().saveServiceTemplate(plan);
    return engine->runningOrder().presentation().serviceTemplates.first().id;
}

// The titles of the first plan's cues.
QStringList firstPlanTitles(RevozoruvEngine *engine, const QHash<QString, QString> &titleById)
{
    // Needs at least one plan. An id without a known title is listed as the id itself, so a stray
    // cue shows up in the comparison instead of vanishing as an empty string.
    QStringList titles;
    for (const QString &id : engine->runningOrder().presentation().serviceTemplates.first().cueIDs)
        titles << titleById.value(id, id);
    return titles;
}

// Gives titles because ids are only known at run time: tests can then compare with literal lists,
// and a copy made by Duplicate shows by its own title.
QStringList runningOrder(RevozoruvEngine *engine)
{
    QStringList titles;
    for (const Cue &cue : engine->runningOrder().cues())
        titles << cue.title;
    return titles;
}

} // namespace

// QTest runs the private slots in the order they are declared. initTestCase() runs once at the
// start, and init() runs before every test function and again before every row of a data table, so
// each row of dropTable() works on its own engine. A slot ending in _data only fills the table for
// the test of the same name.
class TestCuePlanEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void cueMenuPerKind_data();
    void cueMenuPerKind();
    void moveEntriesFollowTheRunningOrder();
    void assignToPlan();
    void arrangementChoice();
    void notes();
    void plansCreateRenameDelete();
    void unassignedHeadingMenu();
    void addCueMenu();
    void selectionWithCtrlAndShift();
    void selectionBar();
    void deleteKeyAsks();
    void removingTheLiveCueAsks();
    void dropTable_data();
    void dropTable();
    void dropsFromElsewhereAreRefused();
    void dropTargetsOfTheLines();
    void emptyUnassignedSectionTakesADrop();
    void dropsLandAtTheLine_data();
    void dropsLandAtTheLine();

private:
    // Replaced by init(), so an engine pointer taken from it is valid within one test only. The
    // sidebars are locals of the tests and are gone before the fixture they point into is
    // replaced.
    std::unique_ptr<EngineFixture> m_fixture;
};

// The QSettings objects here are built without arguments and take their location from these two
// names, so the names must be set before init() clears the settings for the first time.
void TestCuePlanEditing::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestCuePlanEditing::init()
{
    // The old fixture is destroyed first on purpose of order: in the assignment alone,
    // make_unique() would build the new engine while the old one still existed, and two would be
    // alive for a moment.
    m_fixture.reset();
    m_fixture = std::make_unique<EngineFixture>();
    // Removes what an earlier test left, such as the custom name or the hidden state of the
    // unassigned heading. Either one would change the headings and menus that later tests compare
    // literally.
    QSettings().clear();
}

// Each row gives a cue's kind, lower third reference and note, and the complete menu expected for
// it, with separators as "-". The last six entries are the same for all rows and are kept in one
// list. The kind travels as an int and is cast back in the test.
void TestCuePlanEditing::cueMenuPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lowerThirdRef");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("expected");
    const QStringList tail{
            QStringLiteral("Assign to Plan"), QStringLiteral("-"), QStringLiteral("Move Up"),
            QStringLiteral("Move Down"),      QStringLiteral("-"), QStringLiteral("Delete Cue")};
    QTest::newRow("custom") << int(CueKind::custom) << QString() << QString()
                            << (QStringList{"Go Live", "Edit Cue…", "Duplicate", "-", "Add Note…"}
                                + tail);
    // The kind alone does not change the menu: without a reference to a lower third the cue gets
    // the same entries as a custom one. Only the row below, which has a reference, expects the
    // Fire and Edit Lower Third entries.
    QTest::newRow("lower third without banner")
            << int(CueKind::lowerThird) << QString() << QString()
            << (QStringList{"Go Live", "Edit Cue…", "Duplicate", "-", "Add Note…"} + tail);
    QTest::newRow("lower third") << int(CueKind::lowerThird) << QStringLiteral("speaker")
                                 << QString()
                                 << (QStringList{"Fire Lower Third", "Edit Lower Third…",
                                                 "Duplicate", "-", "Add Note…"}
                                     + tail);
    // Covers two differences at once. The note turns "Add Note…" into "Edit Note…" and "Clear
    // Note", and the song kind adds "Arrangement" and "Learn Timing…".
    QTest::newRow("song with note")
            << int(CueKind::song) << QString() << QStringLiteral("Slow intro")
            << (QStringList{"Go Live", "Edit Cue…", "Duplicate", "-", "Edit Note…", "Clear Note",
                            "Arrangement", "Learn Timing…"}
                + tail);
}

void TestCuePlanEditing::cueMenuPerKind()
{
    QFETCH(int, kind);
    QFETCH(QString, lowerThirdRef);
    QFETCH(QString, note);
    QFETCH(QStringList, expected);
    RevozoruvEngine *engine = m_fixture->engine();
    Cue cue = textCue(QStringLiteral("Item"), 1, CueKind(kind));
    cue.lowerThirdRef = lowerThirdRef;
    cue.operatorNote = note;
    const QString id = engine->runningOrder().append(cue);
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    // The two numbers are the cue's index in the running order and the number of cues, here the
    // first of one. There is no parent, so the unique_ptr owns the menu. It is never shown;
    // triggering its actions is enough.
    std::unique_ptr<QMenu> menu(sidebar.buildCueMenu(id, 0, 1, nullptr));
    QCOMPARE(entries(menu.get()), expected);

    QSignalSpy edit(&sidebar, &CuePlanSidebar::lowerThirdEditRequested);
    // The reference also decides what is tried. With one, the edit entry must emit the reference
    // itself and not the cue id; without one, Go Live must make the only cue, index 0, live.
    if (!lowerThirdRef.isEmpty()) {
        entry(menu.get(), QStringLiteral("Edit Lower Third…"))->trigger();
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.at(0).at(0).toString(), lowerThirdRef);
    } else {
        entry(menu.get(), QStringLiteral("Go Live"))->trigger();
        QCOMPARE(engine->live().cueIndex(), 0);
    }
}

void TestCuePlanEditing::moveEntriesFollowTheRunningOrder()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    const QString c = engine->runningOrder().append(textCue(QStringLiteral("C"), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    // Both menus are built while the order is A B C, and the enabled state of their move entries
    // follows the index passed in: 0 of 3 cannot go up, 2 of 3 cannot go down.
    std::unique_ptr<QMenu> first(sidebar.buildCueMenu(a, 0, 3, nullptr));
    std::unique_ptr<QMenu> last(sidebar.buildCueMenu(c, 2, 3, nullptr));
    QVERIFY(!entry(first.get(), QStringLiteral("Move Up"))->isEnabled());
    QVERIFY(entry(first.get(), QStringLiteral("Move Down"))->isEnabled());
    QVERIFY(!entry(last.get(), QStringLiteral("Move Down"))->isEnabled());
    entry(last.get(), QStringLiteral("Move Up"))->trigger();
    QCOMPARE(runningOrder(engine), (QStringList{"A", "C", "B"}));
    // The menus are reused after the order has changed. A C B becomes C A B here, and the
    // Duplicate below must copy A, now at index 1. A menu that acted on the index 0 it was built
    // with would copy C instead.
    entry(first.get(), QStringLiteral("Move Down"))->trigger();
    QCOMPARE(runningOrder(engine), (QStringList{"C", "A", "B"}));
    entry(first.get(), QStringLiteral("Duplicate"))->trigger();
    QCOMPARE(runningOrder(engine), (QStringList{"C", "A", "A (copy)", "B"}));
}

void TestCuePlanEditing::assignToPlan()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    {
        // Without plans there is a single section, called "All Cues", and it is the only choice.
        // The menu's entries are fixed when it is built, so a new menu is needed once the plan
        // below exists.
        std::unique_ptr<QMenu> menu(sidebar.buildCueMenu(a, 0, 1, nullptr));
        QMenu *assign = entry(menu.get(), QStringLiteral("Assign to Plan"))->menu();
        QCOMPARE(entries(assign), QStringList{QStringLiteral("All Cues")});
    }
    ServiceTemplate plan;
    plan.name = QStringLiteral("Morning");
    engine->runningOrder().saveServiceTemplate(plan);
    std::unique_ptr<QMenu> menu(sidebar.buildCueMenu(a, 0, 1, nullptr));
    QMenu *assign = entry(menu.get(), QStringLiteral("Assign to Plan"))->menu();
    QCOMPARE(entries(assign), (QStringList{"Unassigned", "-", "Morning"}));
    entry(assign, QStringLiteral("Morning"))->trigger();
    QCOMPARE(engine->runningOrder().presentation().serviceTemplates.first().cueIDs, QStringList{a});
    // The same menu takes the cue out again: assigning to "Unassigned" empties the plan's list,
    // while the plan itself stays and can still be read with first().
    entry(assign, QStringLiteral("Unassigned"))->trigger();
    QVERIFY(engine->runningOrder().presentation().serviceTemplates.first().cueIDs.isEmpty());
}

void TestCuePlanEditing::arrangementChoice()
{
    RevozoruvEngine *engine = m_fixture->engine();
    Cue song = textCue(QStringLiteral("Hymn"), 3, CueKind::song);
    CueArrangement shortVersion;
    shortVersion.name = QStringLiteral("Short");
    // The order holds slide indexes. {0, 2} plays two of the three slides, and {0, 1, 2, 1} plays
    // four because slide 1 comes twice.
    shortVersion.order = {0, 2};
    CueArrangement longVersion;
    longVersion.id = QStringLiteral("long");
    longVersion.name = QStringLiteral("Long");
    longVersion.order = {0, 1, 2, 1};
    song.arrangements = {shortVersion, longVersion};
    const QString id = engine->runningOrder().append(song);
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    // The row counts the slides the active arrangement plays.
    const auto slideCount = [&] {
        return sidebar.cueModel()->item(rowOf(sidebar, id)).state.slideCount;
    };
    QCOMPARE(slideCount(), 3);
    // The count goes from 3 to 4 with the long arrangement, although the cue still has three
    // slides. An empty arrangement id goes back to the default order and so to 3. The menu is
    // built after that, which is why "Default" is the checked entry.
    engine->setCueArrangement(id, longVersion.id);
    QCOMPARE(slideCount(), 4);
    engine->setCueArrangement(id, QString());
    QCOMPARE(slideCount(), 3);
    std::unique_ptr<QMenu> menu(sidebar.buildCueMenu(id, 0, 1, nullptr));
    QMenu *arrangements = entry(menu.get(), QStringLiteral("Arrangement"))->menu();
    QCOMPARE(entries(arrangements),
             (QStringList{"Default", "Short", "Long", "-", "Manage Arrangements…"}));
    QVERIFY(entry(arrangements, QStringLiteral("Default"))->isChecked());
    entry(arrangements, QStringLiteral("Short"))->trigger();
    QCOMPARE(engine->runningOrder().find(id)->activeArrangementId, shortVersion.id);

    QSignalSpy learn(&sidebar, &CuePlanSidebar::learnTimingRequested);
    entry(menu.get(), QStringLiteral("Learn Timing…"))->trigger();
    QCOMPARE(learn.count(), 1);

    // With learned timings the entry edits them, and they can be forgotten.
    const Cue *hymn = engine->runningOrder().find(id);
    // The timings are stored under a key derived from the song and not passed to the sidebar, so
    // the menu finds them only when it is built anew.
    saveLearnedTimings(learnedTimingSongKey(*hymn), {{0, 4.5}, {0, 1}});
    std::unique_ptr<QMenu> learnedMenu(sidebar.buildCueMenu(id, 0, 1, nullptr));
    QVERIFY(!entry(learnedMenu.get(), QStringLiteral("Learn Timing…")));
    entry(learnedMenu.get(), QStringLiteral("Edit Learned Timing…"))->trigger();
    // Learning and editing share one signal: the spy that counted the first request counts this
    // one as its second. The signal carries the cue id as its first argument.
    QCOMPARE(learn.count(), 2);
    QCOMPARE(learn.last().first().toString(), id);
    entry(learnedMenu.get(), QStringLiteral("Forget Learned Timing"))->trigger();
    QVERIFY(loadLearnedTimings(learnedTimingSongKey(*hymn)).starts.isEmpty());
    // The menu is built a third time because the previous one keeps the entries it was given while
    // timings existed.
    std::unique_ptr<QMenu> forgottenMenu(sidebar.buildCueMenu(id, 0, 1, nullptr));
    QVERIFY(entry(forgottenMenu.get(), QStringLiteral("Learn Timing…")));
    QVERIFY(!entry(forgottenMenu.get(), QStringLiteral("Forget Learned Timing")));

    // A song without arrangements offers to build the first one.
    const QString bare
            = engine->runningOrder().append(textCue(QStringLiteral("Psalm"), 2, CueKind::song));
    // The psalm is the second of two cues, hence index 1 of 2. With no arrangement to manage, the
    // submenu has "New Arrangement…" in place of "Manage Arrangements…".
    std::unique_ptr<QMenu> bareMenu(sidebar.buildCueMenu(bare, 1, 2, nullptr));
    QCOMPARE(entries(entry(bareMenu.get(), QStringLiteral("Arrangement"))->menu()),
             (QStringList{"Default", "-", "New Arrangement…"}));
}

void TestCuePlanEditing::notes()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString id = engine->runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    std::unique_ptr<QMenu> menu(sidebar.buildCueMenu(id, 0, 1, nullptr));
    const QString typed = QStringLiteral("  Wait for the band  ");
    // The answer is queued before the trigger, which does not return until the dialog is closed.
    // The typed text has spaces on both sides, and the stored note must be without them.
    answerNextInput(&typed);
    entry(menu.get(), QStringLiteral("Add Note…"))->trigger();
    QCOMPARE(engine->runningOrder().find(id)->operatorNote, QStringLiteral("Wait for the band"));

    // "Clear Note" is offered only for a cue that has a note, so the menu from before the note was
    // typed cannot be used here.
    menu.reset(sidebar.buildCueMenu(id, 0, 1, nullptr));
    entry(menu.get(), QStringLiteral("Clear Note"))->trigger();
    QVERIFY(engine->runningOrder().find(id)->operatorNote.isEmpty());
}

void TestCuePlanEditing::plansCreateRenameDelete()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);

    QString initial;
    // The null text accepts the name the dialog proposes. The new plan then takes all cues of the
    // running order, in that order.
    answerNextInput(nullptr, &initial);
    sidebar.askNewPlan();
    QCOMPARE(initial, QStringLiteral("Service Plan"));
    QCOMPARE(engine->runningOrder().presentation().serviceTemplates.size(), 1);
    // A copy and not a reference: its id and name are used again further down, after the plan has
    // been deleted from the engine.
    const ServiceTemplate plan = engine->runningOrder().presentation().serviceTemplates.first();
    QCOMPARE(plan.name, QStringLiteral("Service Plan"));
    QCOMPARE(plan.cueIDs, (QStringList{a, b}));

    // A blank name keeps the old one.
    std::unique_ptr<QMenu> menu(sidebar.buildPlanMenu(plan.id, plan.name, false, nullptr));
    QCOMPARE(entries(menu.get()), (QStringList{"Rename Plan…", "Delete Plan"}));
    const QString blank = QStringLiteral("   ");
    answerNextInput(&blank);
    entry(menu.get(), QStringLiteral("Rename Plan…"))->trigger();
    QCOMPARE(engine->runningOrder().presentation().serviceTemplates.first().name, QStringLiteral("Service Plan"));
    // Surrounding spaces are removed before the name is stored. The blank name above consists of
    // spaces only, so nothing is left of it and the old name stays.
    const QString evening = QStringLiteral(" Evening ");
    answerNextInput(&evening);
    entry(menu.get(), QStringLiteral("Rename Plan…"))->trigger();
    QCOMPARE(engine->runningOrder().presentation().serviceTemplates.first().name, QStringLiteral("Evening"));

    entry(menu.get(), QStringLiteral("Delete Plan"))->trigger();
    QVERIFY(engine->runningOrder().presentation().serviceTemplates.isEmpty());
    // Deleting a plan deletes only the grouping; both cues it listed are still in the running
    // order.
    QCOMPARE(engine->runningOrder().cues().size(), 2);

    // The third argument says that the unassigned heading is hidden, which adds the entry that
    // brings it back. The menu is built from the id and name passed in, so it does not matter here
    // that the plan is gone.
    std::unique_ptr<QMenu> hidden(sidebar.buildPlanMenu(plan.id, plan.name, true, nullptr));
    QCOMPARE(entries(hidden.get()),
             (QStringList{"Rename Plan…", "Delete Plan", "-", "Show the Unassigned Heading"}));
}

void TestCuePlanEditing::unassignedHeadingMenu()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    std::unique_ptr<QMenu> menu(sidebar.buildUnassignedMenu(sidebar.unassignedHeading(), nullptr));
    QString initial;
    // Accepts the dialog without changing the text, to show that even the default name is stored
    // once it has been confirmed.
    answerNextInput(nullptr, &initial);
    entry(menu.get(), QStringLiteral("Rename…"))->trigger();
    QCOMPARE(initial, QStringLiteral("All Cues"));
    // Kept as a custom name: it no longer switches to "Unassigned" once plans exist.
    QCOMPARE(QSettings().value(QStringLiteral("cuePlan/unassignedName")).toString(),
             QStringLiteral("All Cues"));
    const QString blank;
    // An empty name removes the setting instead of storing an empty string, so the heading returns
    // to its default name. The check below therefore asks whether the key exists and not what it
    // holds.
    answerNextInput(&blank);
    entry(menu.get(), QStringLiteral("Rename…"))->trigger();
    QVERIFY(!QSettings().contains(QStringLiteral("cuePlan/unassignedName")));

    entry(menu.get(), QStringLiteral("Remove Heading"))->trigger();
    // QTRY_VERIFY keeps events running while it waits, so the setting may also be written after
    // trigger() has returned.
    QTRY_VERIFY(QSettings().value(QStringLiteral("cuePlan/unassignedHidden")).toBool());
    // A hidden heading has no row on which its own menu could be opened, so the menu of a cue
    // offers the way back. It is built after the heading was removed, since the entry depends on
    // that state.
    std::unique_ptr<QMenu> cueMenu(sidebar.buildCueMenu(a, 0, 1, nullptr));
    QAction *show = entry(cueMenu.get(), QStringLiteral("Show the Unassigned Heading"));
    QVERIFY(show);
    show->trigger();
    // Showing the heading removes the key instead of storing false, so a missing key means that
    // the heading is visible.
    QVERIFY(!QSettings().contains(QStringLiteral("cuePlan/unassignedHidden")));
}

void TestCuePlanEditing::addCueMenu()
{
    RevozoruvEngine *engine = m_fixture->engine();
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    QMenu menu;
    sidebar.fillAddCueMenu(&menu);
    QCOMPARE(entries(&menu), (QStringList{"New Cue…", "-", "New Lower Third…"}));
    entry(&menu, QStringLiteral("New Cue…"))->trigger();
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    const Cue &cue = engine->runningOrder().cues().first();
    QCOMPARE(cue.title, QStringLiteral("New Cue"));
    QCOMPARE(cue.kind, CueKind::custom);
    QCOMPARE(cue.slides.size(), 1);
    // The new cue has one slide with one empty line. The expected list holds one empty string,
    // which is not the same as an empty list.
    QCOMPARE(cue.slides.first().lines, QStringList{QString()});

    LowerThird named;
    named.id = QStringLiteral("speaker");
    named.title = QStringLiteral("Jane Doe");
    LowerThird untitled;
    // Has an id but no title, to check that the menu gives it a readable entry.
    untitled.id = QStringLiteral("blank");
    engine->saveLowerThird(named);
    engine->saveLowerThird(untitled);
    // Filled again because the "Add Lower Third" submenu is there only once lower thirds are
    // saved; the first filling had none.
    sidebar.fillAddCueMenu(&menu);
    QMenu *add = entry(&menu, QStringLiteral("Add Lower Third"))->menu();
    QVERIFY(add);
    const QStringList titles = entries(add);
    QVERIFY(titles.contains(QStringLiteral("Jane Doe")));
    QVERIFY(titles.contains(QStringLiteral("(untitled)")));
    QSignalSpy newLowerThird(&sidebar, &CuePlanSidebar::newLowerThirdRequested);
    entry(&menu, QStringLiteral("New Lower Third…"))->trigger();
    QCOMPARE(newLowerThird.count(), 1);
    entry(add, QStringLiteral("Jane Doe"))->trigger();
    QCOMPARE(engine->runningOrder().cues().last().kind, CueKind::lowerThird);
    // The cue refers to the lower third by its id; the title was only the text of the menu entry.
    QCOMPARE(engine->runningOrder().cues().last().lowerThirdRef, QStringLiteral("speaker"));
}

void TestCuePlanEditing::selectionWithCtrlAndShift()
{
    RevozoruvEngine *engine = m_fixture->engine();
    QStringList ids;
    for (const char *title : {"A", "B", "C", "D"})
        ids << engine->runningOrder().append(textCue(QString::fromLatin1(title), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);

    for (int i : {0, 1, 2})
        clickRow(sidebar, rowOf(sidebar, ids[i]), Qt::ControlModifier);
    QCOMPARE(selectionBarText(sidebar), QStringLiteral("3 SELECTED"));
    // Ctrl clicks only select: after three of them still no cue is live, which the engine reports
    // as -1. The next Ctrl click is on B, already selected, and takes it out again, so 3 becomes
    // 2.
    QCOMPARE(engine->live().cueIndex(), -1);
    clickRow(sidebar, rowOf(sidebar, ids[1]), Qt::ControlModifier);
    QCOMPARE(selectionBarText(sidebar), QStringLiteral("2 SELECTED"));
    QCOMPARE(engine->live().cueIndex(), -1);

    // A plain click empties the selection and goes live; Shift has no anchor after it.
    clickRow(sidebar, rowOf(sidebar, ids[0]));
    // The plain click is on A, a selected row, and must still act as a plain click. The Shift
    // click after it finds no anchor to start a range from, so it goes live like a plain one and
    // the live index moves to 2.
    QCOMPARE(engine->live().cueIndex(), 0);
    QVERIFY(sidebar.cueSelection().isEmpty());
    QVERIFY(selectionBarText(sidebar).isEmpty());
    clickRow(sidebar, rowOf(sidebar, ids[2]), Qt::ShiftModifier);
    QCOMPARE(engine->live().cueIndex(), 2);

    // Ctrl on A, then Shift on C: A to C, anchor stays at A.
    clickRow(sidebar, rowOf(sidebar, ids[0]), Qt::ControlModifier);
    clickRow(sidebar, rowOf(sidebar, ids[2]), Qt::ShiftModifier);
    // stringsInSet() keeps the visible ids that are selected, in screen order, so the result can
    // be compared with a list. A to C is the first three ids. The live index stays 2, as neither
    // click of the range goes live.
    QCOMPARE(sidebar.cueSelection().stringsInSet(sidebar.visibleCueIds()), ids.mid(0, 3));
    QCOMPARE(sidebar.cueSelection().anchor(), ids[0]);
    QCOMPARE(engine->live().cueIndex(), 2);
    QCOMPARE(selectionBarText(sidebar), QStringLiteral("3 SELECTED"));

    // Rows of a folded section leave the selection at the next rebuild.
    ServiceTemplate plan;
    plan.name = QStringLiteral("Plan");
    // Saving the plan moves A and B from the unassigned section into the plan's section. The
    // selection is kept by cue id and not by row, so A, B and C stay selected although their rows
    // have moved.
    plan.cueIDs = {ids[0], ids[1]};
    engine->runningOrder().saveServiceTemplate(plan);
    QCOMPARE(sidebar.cueSelection().stringsInSet(sidebar.visibleCueIds()), ids.mid(0, 3));
    const int heading
            = sidebar.cueModel()->headingRow(engine->runningOrder().presentation().serviceTemplates.first().id);
    QVERIFY(heading >= 0);
    clickRow(sidebar, heading);
    // The click on the heading folded the plan, so A and B are no longer among the visible ids.
    // The rebuild drops them from the selection, and of A, B and C only C is left.
    sidebar.rebuildCues();
    QCOMPARE(sidebar.cueSelection().stringsInSet(sidebar.visibleCueIds()), QStringList{ids[2]});
}

void TestCuePlanEditing::selectionBar()
{
    RevozoruvEngine *engine = m_fixture->engine();
    QStringList ids;
    for (const char *title : {"A", "B", "C"})
        ids << engine->runningOrder().append(textCue(QString::fromLatin1(title), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);

    // One cue that is not live goes at once.
    clickRow(sidebar, rowOf(sidebar, ids[0]), Qt::ControlModifier);
    flushDeletes();
    auto *remove = sidebar.cueListContainer()->findChild<QToolButton *>(
            QStringLiteral("CueSelectionDelete"));
    QVERIFY(remove);
    QString asked;
    // No question is expected, but an answer is queued all the same. If a box did open, it would
    // be cancelled and its text kept, and the checks below would fail instead of the test hanging.
    answerNextBox(QStringLiteral("Cancel"), &asked);
    remove->click();
    QVERIFY(asked.isEmpty());
    QCOMPARE(runningOrder(engine), (QStringList{"B", "C"}));
    // Lets the unused answer run out. Left pending, its timer could fire inside the next box and
    // answer that one.
    QTest::qWait(10);

    // Several at once ask first.
    clickRow(sidebar, rowOf(sidebar, ids[1]), Qt::ControlModifier);
    clickRow(sidebar, rowOf(sidebar, ids[2]), Qt::ControlModifier);
    flushDeletes();
    // Looked up again because the bar may have been rebuilt since the first deletion, and the
    // earlier pointer may belong to a button that is gone.
    remove = sidebar.cueListContainer()->findChild<QToolButton *>(
            QStringLiteral("CueSelectionDelete"));
    answerNextBox(QStringLiteral("Cancel"), &asked);
    remove->click();
    QCOMPARE(asked, QStringLiteral("Delete 2 items from the service?"));
    // Cancel keeps the cues and the selection, so the same button can be clicked again and must
    // ask about the same two cues.
    QCOMPARE(runningOrder(engine), (QStringList{"B", "C"}));
    answerNextBox(QStringLiteral("Delete"), &asked);
    remove->click();
    QVERIFY(engine->runningOrder().cues().isEmpty());
    QVERIFY(sidebar.cueSelection().isEmpty());

    // Clear empties the selection and takes the bar away.
    const QString d = engine->runningOrder().append(textCue(QStringLiteral("D"), 1));
    clickRow(sidebar, rowOf(sidebar, d), Qt::ControlModifier);
    // Removes any bar still waiting for deletion, so that findChild() returns the Clear button of
    // the bar now in use.
    flushDeletes();
    sidebar.cueListContainer()
            ->findChild<QToolButton *>(QStringLiteral("CueSelectionClear"))
            ->click();
    QVERIFY(sidebar.cueSelection().isEmpty());
    QVERIFY(selectionBarText(sidebar).isEmpty());
}

void TestCuePlanEditing::deleteKeyAsks()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    engine->runningOrder().append(textCue(QStringLiteral("C"), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    // The router is one object for the whole process. Its scope outlives a single test, so it is
    // set here and not assumed.
    DeleteKeyRouter &router = DeleteKeyRouter::shared();

    // Nothing selected and no current cue: no question, nothing removed.
    router.currentScope = 2;
    QString asked;
    answerNextBox(QStringLiteral("Delete"), &asked);
    // trigger() returns true even though there was nothing to remove. The short wait after it lets
    // the unused answer expire before the next one is queued.
    QVERIFY(router.trigger());
    QTest::qWait(10);
    QVERIFY(asked.isEmpty());
    QCOMPARE(engine->runningOrder().cues().size(), 3);

    clickRow(sidebar, rowOf(sidebar, a), Qt::ControlModifier);
    clickRow(sidebar, rowOf(sidebar, b), Qt::ControlModifier);
    QCOMPARE(router.currentScope, 2);
    answerNextBox(QStringLiteral("Cancel"), &asked);
    router.trigger();
    QCOMPARE(asked, QStringLiteral("Delete 2 items from the service?"));
    // A cancelled question leaves the selection as it was, so the second trigger() asks about A
    // and B again and this time removes both.
    QCOMPARE(engine->runningOrder().cues().size(), 3);
    answerNextBox(QStringLiteral("Delete"), &asked);
    router.trigger();
    QCOMPARE(runningOrder(engine), QStringList{QStringLiteral("C")});
    QVERIFY(sidebar.cueSelection().isEmpty());

    // The current cue alone, by its title.
    clickRow(sidebar, rows(sidebar).first());
    // The plain click made C the current cue without selecting it, so the key falls back to the
    // current cue, and the question gives its title instead of a number.
    answerNextBox(QStringLiteral("Delete"), &asked);
    router.trigger();
    QCOMPARE(asked, QStringLiteral("Delete “C” from the service?"));
    QVERIFY(engine->runningOrder().cues().isEmpty());
    // The current cue is cleared along with its removal, so the sidebar does not keep the id of a
    // cue that no longer exists.
    QVERIFY(sidebar.currentCueId().isEmpty());
}

void TestCuePlanEditing::removingTheLiveCueAsks()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    // A is live before the sidebar is built, so the sidebar has to learn the live cue from the
    // engine's state and not from a change it has seen.
    engine->live().goLive(0, 0);
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);

    QString asked;
    std::unique_ptr<QMenu> menu(sidebar.buildCueMenu(a, 0, 2, nullptr));
    answerNextBox(QStringLiteral("Cancel"), &asked);
    entry(menu.get(), QStringLiteral("Delete Cue"))->trigger();
    QCOMPARE(asked, QStringLiteral("Delete “A” from the service?"));
    QCOMPARE(engine->live().cueIndex(), 0);
    QCOMPARE(engine->runningOrder().cues().size(), 2);

    // answerNextBox() writes the string only when a box opens. Without this, the text of the first
    // question would pass for a second one.
    asked.clear();
    answerNextBox(QStringLiteral("Cancel"), &asked);
    // The button on the row must ask the same way as the menu entry; both ways to delete are tried
    // on the same live cue.
    clickDelete(sidebar, rowOf(sidebar, a));
    QVERIFY(!asked.isEmpty());
    QCOMPARE(engine->runningOrder().cues().size(), 2);

    // A cue that is not live goes without a question.
    asked.clear();
    std::unique_ptr<QMenu> other(sidebar.buildCueMenu(b, 1, 2, nullptr));
    answerNextBox(QStringLiteral("Cancel"), &asked);
    entry(other.get(), QStringLiteral("Delete Cue"))->trigger();
    // Gives the queued answer time to run, so that it cannot reach a box of a later test through a
    // string that no longer exists.
    QTest::qWait(10);
    QVERIFY(asked.isEmpty());
    QCOMPARE(runningOrder(engine), QStringList{QStringLiteral("A")});
}

void TestCuePlanEditing::dropTable_data()
{
    // Cues A B C D; plan P lists B and C. Drop "dragged" on the row of "target" in the
    // section "section" (empty: unassigned), or on the body of a section when "target" is
    // empty.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("inPlan");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("plan");
    const QStringList order{"A", "B", "C", "D"};
    const QStringList plan{"B", "C"};
    // A lands just before D in the running order, after the plan's cues.
    QTest::newRow("unassigned onto the row below")
            << "A"
            << "D" << false << QStringList{"B", "C", "A", "D"} << plan;
    // Dropping on a row puts the cue before it: D before A gives D A B C. Neither cue is in the
    // plan, so the plan stays as it is.
    QTest::newRow("unassigned onto the row above")
            << "D"
            << "A" << false << QStringList{"D", "A", "B", "C"} << plan;
    // C leaves the plan because the target row is in the unassigned section, and it lands before A
    // in the running order. The plan keeps B alone.
    QTest::newRow("plan cue onto an unassigned row")
            << "C"
            << "A" << false << QStringList{"C", "A", "B", "D"} << QStringList{"B"};
    // Inside a plan the running order follows the plan.
    QTest::newRow("unassigned onto a plan row")
            << "D"
            << "B" << true << QStringList{"A", "D", "B", "C"} << QStringList{"D", "B", "C"};
    QTest::newRow("plan cue onto another plan row")
            << "C"
            << "B" << true << QStringList{"A", "C", "B", "D"} << QStringList{"C", "B"};
    // The body has no row to land before, so A goes to the end of the plan. In the running order
    // it comes right after C, the plan's last cue, and not at the very end.
    QTest::newRow("onto the plan body") << "A"
                                        << "" << true << QStringList{"B", "C", "A", "D"}
                                        << QStringList{"B", "C", "A"};
    // Here the end of the section is the end of the running order, so B comes after D and leaves
    // the plan.
    QTest::newRow("onto the unassigned body")
            << "B"
            << "" << false << QStringList{"A", "C", "D", "B"} << QStringList{"C"};
    // X stands for an id that no cue has. Neither the order nor the plan may change.
    QTest::newRow("a cue that is gone") << "X"
                                        << "B" << true << order << plan;
    QTest::newRow("onto itself") << "A"
                                 << "A" << false << order << plan;
}

void TestCuePlanEditing::dropTable()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, inPlan);
    QFETCH(QStringList, order);
    QFETCH(QStringList, plan);
    RevozoruvEngine *engine = m_fixture->engine();
    QHash<QString, QString> idByTitle;
    QHash<QString, QString> titleById;
    appendTitledCues(engine, QStringList{"A", "B", "C", "D"}, idByTitle, titleById);
    // Gives the title X an id unknown to the engine; titleById has no entry for it, so it would
    // show up as the raw id if it ever got into a plan.
    idByTitle.insert(QStringLiteral("X"), QStringLiteral("no-such-cue"));
    const QString planId = savePlanOf(engine, {"B", "C"}, idByTitle);
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);

    const QString section = inPlan ? planId : QString();
    CuePlanView *view = sidebar.cueView();
    if (target.isEmpty()) {
        // Into the section, as a drop on an empty plan's hint lands.
        Q_EMIT view->cueDropped(idByTitle[dragged], section, QString());
    } else {
        // The section matters for the lookup: an empty plan id searches the unassigned rows only,
        // so B and C are found only with the id of their plan.
        const int row = rowOf(sidebar, idByTitle[target], section);
        QVERIFY(row >= 0);
        // A row of the dropped cue itself takes nothing.
        const std::optional<CueDrop> drop = view->dropOnRow(idByTitle[dragged], row);
        // The view refuses only the row of the dragged cue itself. An unknown cue such as X does
        // get a drop here; it is turned down later, when the signal is handled, and the
        // comparisons at the end show that nothing moved.
        QCOMPARE(drop.has_value(), dragged != target);
        if (drop) {
            QCOMPARE(drop->planId, section);
            Q_EMIT view->cueDropped(idByTitle[dragged], drop->planId, drop->beforeCueId);
        }
    }
    QCOMPARE(runningOrder(engine), order);
    QCOMPARE(firstPlanTitles(engine, titleById), plan);
}

void TestCuePlanEditing::dropsFromElsewhereAreRefused()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    CuePlanView *view = sidebar.cueView();
    const QRect row = view->visualRect(sidebar.cueModel()->index(rowOf(sidebar, a)));
    const QPoint over(row.left() + 20, row.center().y());

    // Text from another application that looks like a row's drag.
    QMimeData data;
    // The text is exactly what the drag of row B would carry, so the text cannot be what tells the
    // two apart. No QDrag is running in this test, and the event therefore has no source widget.
    data.setText(CuePlanView::dragText(b));
    QDragEnterEvent enter(over, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(view->dropRow(), -1);
    // The drop is sent directly, although the drag was refused on entry and Qt would normally
    // deliver no drop after that. It shows that the drop is checked on its own and does not rely
    // on the earlier refusal.
    QDropEvent drop(QPointF(over), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(runningOrder(engine), (QStringList{"A", "B"}));
}

void TestCuePlanEditing::dropTargetsOfTheLines()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    ServiceTemplate listed;
    listed.name = QStringLiteral("P");
    // Gives the three kinds of line needed below: A as a row of the plan P, B as an unassigned
    // row, and the plan E without cues, which shows a hint instead of rows.
    listed.cueIDs = {a};
    engine->runningOrder().saveServiceTemplate(listed);
    ServiceTemplate empty;
    empty.name = QStringLiteral("E");
    engine->runningOrder().saveServiceTemplate(empty);
    const QString p = engine->runningOrder().presentation().serviceTemplates.at(0).id;
    const QString e = engine->runningOrder().presentation().serviceTemplates.at(1).id;
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    const CuePlanView *view = sidebar.cueView();
    const CuePlanModel *model = sidebar.cueModel();

    // A row of another cue: before it, in its section.
    std::optional<CueDrop> drop = view->dropOnRow(b, rowOf(sidebar, a, p));
    QVERIFY(drop);
    QCOMPARE(drop->planId, p);
    QCOMPARE(drop->beforeCueId, a);
    // The empty plan's hint: into that plan.
    int hint = -1;
    // A hint has no cue id for rowOf() to find, so it is looked up by its kind and plan.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row).kind == CuePlanItem::Kind::hint && model->item(row).planId == e)
            hint = row;
    }
    QVERIFY(hint >= 0);
    drop = view->dropOnRow(b, hint);
    QVERIFY(drop);
    QCOMPARE(drop->planId, e);
    // An empty cue id means "before nothing", that is, at the end of the section.
    QVERIFY(drop->beforeCueId.isEmpty());
    // A row of the dropped cue itself and a heading take nothing.
    QVERIFY(!view->dropOnRow(a, rowOf(sidebar, a, p)));
    // B has its row in the unassigned section, so rowOf() needs no plan id. The two checks after
    // it cover a plan's heading, and a drop without a cue id on a row that would otherwise take
    // one.
    QVERIFY(!view->dropOnRow(b, rowOf(sidebar, b)));
    QVERIFY(!view->dropOnRow(b, model->headingRow(p)));
    QVERIFY(!view->dropOnRow(QString(), rowOf(sidebar, a, p)));
}

// With every cue in a plan the unassigned section is its heading alone: a cue dropped there
// leaves its plan for the end of the running order, as on an unassigned row.
void TestCuePlanEditing::emptyUnassignedSectionTakesADrop()
{
    RevozoruvEngine *engine = m_fixture->engine();
    QHash<QString, QString> idByTitle;
    QHash<QString, QString> titleById;
    appendTitledCues(engine, QStringList{"A", "B", "C"}, idByTitle, titleById);
    const QString planId = savePlanOf(engine, {"A", "B", "C"}, idByTitle);
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    CuePlanView *view = sidebar.cueView();
    const CuePlanModel *model = sidebar.cueModel();
    const int heading = model->headingRow(QString());
    QVERIFY(heading >= 0);
    // The count of 0 is what sets this heading apart from others: it then stands for the whole
    // section and can take a drop.
    QCOMPARE(model->item(heading).count, 0);
    // The plan's heading still takes nothing.
    QVERIFY(!view->dropOnRow(idByTitle["B"], model->headingRow(planId)));

    const QRect rect = view->visualRect(model->index(heading));
    // One point near each edge. Both must give the heading's row and a drop with no cue to land
    // before, because with no rows in the section the two halves mean the same place.
    for (const QPoint &at : {QPoint(rect.left() + 40, rect.top() + 1),
                             QPoint(rect.left() + 40, rect.bottom() - 1)}) {
        const std::optional<CuePlanView::DropPlace> place = view->dropAt(idByTitle["A"], at);
        QVERIFY(place);
        QCOMPARE(place->row, heading);
        QVERIFY(place->drop.planId.isEmpty());
        QVERIFY(place->drop.beforeCueId.isEmpty());
    }
    const std::optional<CueDrop> drop = view->dropOnRow(idByTitle["A"], heading);
    QVERIFY(drop);
    // A was first in the running order and in the plan. The drop carries no plan and no following
    // cue, so A leaves the plan and goes to the end: B C A.
    Q_EMIT view->cueDropped(idByTitle["A"], drop->planId, drop->beforeCueId);
    QCOMPARE(runningOrder(engine), (QStringList{"B", "C", "A"}));
    QCOMPARE(firstPlanTitles(engine, titleById), (QStringList{"B", "C"}));
    // Now the section has a row, and its heading takes nothing again.
    QVERIFY(!view->dropOnRow(idByTitle["B"], sidebar.cueModel()->headingRow(QString())));
}

void TestCuePlanEditing::dropsLandAtTheLine_data()
{
    // Running order A B C D E; the plan P lists B and C; the unassigned section shows A D E.
    // A point of a row: near its top, just above its middle, just below it, near its bottom.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("over"); // a cue's row, or "P" / "-" for a heading
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("lands");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("plan");
    const QStringList order{"A", "B", "C", "D", "E"};
    const QStringList plan{"B", "C"};
    // The unassigned rows are A, D and E, so the gap above D is the place A already has. The drop
    // is refused, although A and D are not neighbours in the running order.
    QTest::newRow("the gap above its own row") << "A" << "D" << "upper" << false << order << plan;
    // Below the middle of D means before E, the next row of the section, and A lands between D and
    // E.
    QTest::newRow("lower half: after the row") << "A" << "D" << "lower" << true
                                               << QStringList{"B", "C", "D", "A", "E"} << plan;
    QTest::newRow("bottom of the last row: the end")
            << "A" << "E" << "bottom" << true << QStringList{"B", "C", "D", "E", "A"} << plan;
    QTest::newRow("top of the first row: the top")
            << "E" << "A" << "top" << true << QStringList{"E", "A", "B", "C", "D"} << plan;
    // Below A means before D, the next row on screen. E therefore goes right before D in the
    // running order and not right after A, where B and C follow.
    QTest::newRow("bottom of a row: before the next")
            << "E" << "A" << "bottom" << true << QStringList{"A", "B", "C", "E", "D"} << plan;
    QTest::newRow("the gap below the row above its own") << "E" << "D" << "bottom" << false
                                                          << order << plan;
    // Only the plan changes: A already comes before B in the running order, so that order stays
    // the same.
    QTest::newRow("into a plan, above its first row")
            << "A" << "B" << "upper" << true << order << QStringList{"A", "B", "C"};
    // There is no next row in the plan, so A is added at its end and follows C in the running
    // order, before D.
    QTest::newRow("into a plan, after its last row")
            << "A" << "C" << "lower" << true << QStringList{"B", "C", "A", "D", "E"}
            << QStringList{"B", "C", "A"};
    QTest::newRow("in a plan, up") << "C" << "B" << "top" << true
                                   << QStringList{"A", "C", "B", "D", "E"} << QStringList{"C", "B"};
    QTest::newRow("in a plan, down") << "B" << "C" << "bottom" << true
                                     << QStringList{"A", "C", "B", "D", "E"} << QStringList{"C", "B"};
    // Below the last unassigned row there is no cue to land before, so B goes to the end of the
    // running order and leaves the plan.
    QTest::newRow("out of a plan to the end of the running order")
            << "B" << "E" << "bottom" << true << QStringList{"A", "C", "D", "E", "B"}
            << QStringList{"C"};
    QTest::newRow("a plan heading") << "D" << "P" << "lower" << false << order << plan;
    // This heading refuses the drop because its section has rows. Only when the section is empty
    // does it take one, as emptyUnassignedSectionTakesADrop() shows.
    QTest::newRow("the unassigned heading") << "B" << "-" << "upper" << false << order << plan;
}

void TestCuePlanEditing::dropsLandAtTheLine()
{
    QFETCH(QString, dragged);
    QFETCH(QString, over);
    QFETCH(QString, part);
    QFETCH(bool, lands);
    QFETCH(QStringList, order);
    QFETCH(QStringList, plan);
    RevozoruvEngine *engine = m_fixture->engine();
    QHash<QString, QString> idByTitle;
    QHash<QString, QString> titleById;
    appendTitledCues(engine, QStringList{"A", "B", "C", "D", "E"}, idByTitle, titleById);
    const QString planId = savePlanOf(engine, {"B", "C"}, idByTitle);
    const QStringList planned{idByTitle["B"], idByTitle["C"]};
    CuePlanSidebar sidebar(engine);
    showSidebar(sidebar);
    CuePlanView *view = sidebar.cueView();
    const CuePlanModel *model = sidebar.cueModel();

    // The same title needs a different lookup by section: B and C have their rows in the plan, the
    // others in the unassigned section. The names P and "-" pick headings and are not cue titles.
    int row = -1;
    if (over == QLatin1String("P"))
        row = model->headingRow(planId);
    else if (over == QLatin1String("-"))
        row = model->headingRow(QString());
    else
        row = rowOf(sidebar, idByTitle[over], planned.contains(idByTitle[over]) ? planId : QString());
    QVERIFY(row >= 0);
    const QRect rect = view->visualRect(model->index(row));
    // With a row 40 px high starting at y 0, half is 20: "top" is 1, "upper" 19, "lower" 21 and
    // "bottom" 38, as QRect::bottom() is 39. The points 19 and 21 lie just on either side of the
    // change from "before" to "after".
    const int half = rect.height() / 2;
    const int y = part == QLatin1String("top")     ? rect.top() + 1
                  : part == QLatin1String("upper") ? rect.top() + half - 1
                  : part == QLatin1String("lower") ? rect.top() + half + 1
                                                   : rect.bottom() - 1;
    const std::optional<CuePlanView::DropPlace> place
            = view->dropAt(idByTitle[dragged], QPoint(rect.left() + 40, y));
    QCOMPARE(place.has_value(), lands);
    if (place) {
        // The line is drawn at the edge of the pointed row nearest to the pointer.
        QCOMPARE(place->row, row);
        // The lower two points must put the line below the row and the upper two above it, so the
        // line shows the gap where the cue will land.
        QCOMPARE(place->below, part == QLatin1String("lower") || part == QLatin1String("bottom"));
        // Passes on exactly what dropAt() returned, so the comparisons below check the place that
        // was shown and not one worked out by the test. For a refused drop nothing is emitted, and
        // the order and plan must be unchanged.
        Q_EMIT view->cueDropped(idByTitle[dragged], place->drop.planId, place->drop.beforeCueId);
    }
    QCOMPARE(runningOrder(engine), order);
    QCOMPARE(firstPlanTitles(engine, titleById), plan);
}

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is
// declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestCuePlanEditing)
#include "tst_cueplanediting.moc"
