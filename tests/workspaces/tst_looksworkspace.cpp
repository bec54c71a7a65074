// The Looks workspace on the real engine: tile states, pick bars, deleting themes, making
// looks live and taking them off.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "workspaces/looksworkspace.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qiv;
using qiv::test::EngineFixture;

namespace {

// Handles queued events first, then objects waiting in deleteLater(). Both calls are needed: the
// test functions run outside an event loop, where processEvents() leaves DeferredDelete events
// pending, so a widget already given up could still turn up in a later lookup.
void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Walks the layout rather than the child widgets, so the result follows layout order and holds
// just what is placed in the grid now. An item without a widget gives null, which qobject_cast
// passes on as null, so spacers are skipped along with widgets of another kind.
QList<QToolButton *> tiles(QGridLayout *grid)
{
    QList<QToolButton *> found;
    for (int i = 0; i < grid->count(); ++i) {
        if (auto *tile = qobject_cast<QToolButton *>(grid->itemAt(i)->widget()))
            found.append(tile);
    }
    return found;
}

// Finds a tile by its "themeId" property and returns null when no tile carries the id; callers use
// the result unchecked, so the id has to be on the grid. The tests look the tile up again after a
// flush instead of keeping the pointer, so they hold even if the grid has been refilled in
// between.
QToolButton *themeTile(const LooksWorkspace &w, const QString &id)
{
    for (QToolButton *tile : tiles(w.themeGrid())) {
        if (tile->property("themeId").toString() == id)
            return tile;
    }
    return nullptr;
}

QToolButton *lookTile(const LooksWorkspace &w, const QString &id)
{
    for (QToolButton *tile : tiles(w.lookGrid())) {
        if (tile->property("lookId").toString() == id)
            return tile;
    }
    return nullptr;
}

// Tests isHidden() and not isVisible(), because most tests never show the workspace and
// isVisible() would then be false for each button. The result keeps child order, so the
// comparisons also pin the order of the buttons.
QStringList buttonTexts(QWidget *bar)
{
    QStringList texts;
    for (QPushButton *button : bar->findChildren<QPushButton *>()) {
        if (!button->isHidden())
            texts.append(button->text());
    }
    return texts;
}

// Marks a disabled entry with a suffix, so that one string comparison covers both text and enabled
// state: a greyed "Make Live" comes out as "Make Live (off)". Separators are left out.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    }
    return texts;
}

// Gives the look one default assignment per screen under distinct keys: screens = 2 yields
// "screen-0" and "screen-1", and 0 leaves the map empty. The number of entries is what the "0
// screens" and "1 screen" labels are checked against.
Look makeLook(const QString &id, const QString &name, int screens)
{
    Look look;
    look.id = id;
    look.name = name;
    for (int i = 0; i < screens; ++i)
        look.screenAssignments.insert(QStringLiteral("screen-%1").arg(i), LookScreenAssignment{});
    return look;
}

} // namespace

// Each test builds its own EngineFixture and workspace, so no theme or look carries over through
// those objects. The usual round is a click or a direct call, then flush(), then checks on both
// the engine's models and the tile properties. The fixture is declared before the workspace, so
// the workspace is destroyed first, while its engine still exists.
class TestLooksWorkspace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, because they compare counted texts literally, such as "1
    // screen", "0 screens" and "Delete 3 themes".
    void initTestCase() { test::useEnglishPlurals(); }
    void themeTilesAndPickBar();
    void themeMenuCounts();
    void deleteDownToTheLastTheme();
    void looksNoteAndTiles();
    void lookPickBarMakeLiveAndTakeOff();
    void preShowHookRefusesMakeLive();
    void rightDoubleClickDoesNothing();
    void activeLookAfterRestart();
    void editorButtons();
};

// Takes the theme grid through one long sequence in which each step starts from the selection and
// live state left by the one before, so the blocks can't be reordered freely.
void TestLooksWorkspace::themeTilesAndPickBar()
{
    EngineFixture f;
    LooksWorkspace w(f.engine());
    const QList<Theme> themes = f->themeModel().themes();
    QVERIFY(themes.size() >= 3);
    QCOMPARE(w.themeCount()->text(), QString::number(themes.size()));
    const QString active = f->themeModel().activeTheme().id;
    QVERIFY(themeTile(w, active)->property("live").toBool());
    QVERIFY(themeTile(w, active)->findChild<QLabel *>(QStringLiteral("LiveBadge")));
    QVERIFY(w.themePickBar()->isHidden());

    // Pick one that is not live: Make Live, Delete, Clear.
    const QString other = themes.at(0).id == active ? themes.at(1).id : themes.at(0).id;
    // Picks whichever of the first two themes is not active, so the test doesn't depend on which
    // theme the engine starts with.
    themeTile(w, other)->click();
    flush();
    QVERIFY(themeTile(w, other)->property("selected").toBool());
    QVERIFY(themeTile(w, other)->styleSheet().contains(QStringLiteral("rgba(255,255,255,0.85)")));
    QVERIFY(!w.themePickBar()->isHidden());
    QCOMPARE(buttonTexts(w.themePickBar()), (QStringList{"Make Live", "Delete", "Clear"}));
    QCOMPARE(f->themeModel().activeTheme().id, active); // a click changes nothing live

    // The live one alone: no Make Live. Two selected: "2 selected", no Make Live.
    themeTile(w, active)->click();
    flush();
    QCOMPARE(buttonTexts(w.themePickBar()), (QStringList{"Delete", "Clear"}));
    // The plain click before this replaced the pick of the other theme, and Ctrl now adds that
    // theme again. Had the plain click kept it, this would not be an addition and the count of 2
    // below would not show a fresh pair.
    QTest::mouseClick(themeTile(w, other), Qt::LeftButton, Qt::ControlModifier);
    flush();
    QCOMPARE(w.themeSelection().ids().size(), 2);
    QVERIFY(w.themePickBar()->findChild<QLabel *>() != nullptr);
    QStringList labels;
    for (QLabel *label : w.themePickBar()->findChildren<QLabel *>())
        labels.append(label->text());
    QVERIFY(labels.contains(QStringLiteral("2 selected")));
    QCOMPARE(buttonTexts(w.themePickBar()), (QStringList{"Delete", "Clear"}));
    w.themePickBar()->findChild<QPushButton *>(QStringLiteral("PickBarClear"))->click();
    flush();
    QVERIFY(w.themeSelection().isEmpty());
    QVERIFY(w.themePickBar()->isHidden());

    // Double click makes it live; the selection is cleared.
    themeTile(w, other)->click();
    flush();
    // The click before it fills the selection, so the empty selection checked afterwards comes
    // from the double click and not from a selection that was empty already.
    QTest::mouseDClick(themeTile(w, other), Qt::LeftButton);
    flush();
    QCOMPARE(f->themeModel().activeTheme().id, other);
    QVERIFY(w.themeSelection().isEmpty());
    QVERIFY(themeTile(w, other)->property("live").toBool());

    // With a look active no theme is marked live, and the active theme offers Make Live,
    // which takes the look off.
    f->lookModel().upsertLook(makeLook(QStringLiteral("look-1"), QStringLiteral("Worship"), 1));
    // Goes through the workspace and not the model, so the theme tiles must drop their live mark
    // as a result of the same call.
    w.makeLookLive(QStringLiteral("look-1"));
    flush();
    for (QToolButton *tile : tiles(w.themeGrid()))
        QVERIFY(!tile->property("live").toBool());
    themeTile(w, other)->click();
    flush();
    QCOMPARE(buttonTexts(w.themePickBar()), (QStringList{"Make Live", "Delete", "Clear"}));
    // The theme is already the active one in the model, so what this click changes is the look:
    // activeLookId() becomes empty and the tile is marked live again.
    w.themePickBar()->findChild<QPushButton *>(QStringLiteral("MakeLive"))->click();
    flush();
    QVERIFY(f->lookModel().activeLookId().isEmpty());
    QVERIFY(themeTile(w, other)->property("live").toBool());
}

// A theme menu acts on the whole selection when its tile is part of it, and on its own theme alone
// when it is not. The test needs three themes besides the active one: two to select and a third to
// stand outside the selection first and join it later.
void TestLooksWorkspace::themeMenuCounts()
{
    EngineFixture f;
    LooksWorkspace w(f.engine());
    const QList<Theme> themes = f->themeModel().themes();
    const QString active = f->themeModel().activeTheme().id;
    QStringList others;
    for (const Theme &theme : themes) {
        if (theme.id != active)
            others.append(theme.id);
    }
    QVERIFY(others.size() >= 3);
    // Two selected; the menu of a third, unselected one deletes only that one.
    themeTile(w, others.at(0))->click();
    flush();
    QTest::mouseClick(themeTile(w, others.at(1)), Qt::LeftButton, Qt::ControlModifier);
    flush();
    // The menu is built without a parent, so the unique_ptr is its sole owner, and each reset()
    // deletes the previous menu.
    std::unique_ptr<QMenu> menu(w.buildThemeMenu(others.at(2), nullptr));
    QCOMPARE(menuTexts(menu.get()), (QStringList{"Make Live", "Delete theme"}));
    QTest::mouseClick(themeTile(w, others.at(2)), Qt::LeftButton, Qt::ControlModifier);
    flush();
    // The third theme has now joined the selection, so the menu of any selected tile counts three,
    // here opened on the second one.
    menu.reset(w.buildThemeMenu(others.at(1), nullptr));
    QCOMPARE(menuTexts(menu.get()), (QStringList{"Make Live", "Delete 3 themes"}));
    // The active theme is not selected, so its menu offers to delete one theme although three
    // others are picked. Make Live stays in the menu but is disabled.
    menu.reset(w.buildThemeMenu(active, nullptr));
    QCOMPARE(menuTexts(menu.get()), (QStringList{"Make Live (off)", "Delete theme"}));

    QStringList asked;
    // Stands in for the confirmation question: it records the text and answers yes. It captures
    // the list by reference, so the list has to outlive the calls made through the menu.
    w.setConfirm([&asked](const QString &text) {
        asked.append(text);
        return true;
    });
    menu.reset(w.buildThemeMenu(others.at(1), nullptr));
    // Relies on the delete entry being the last action in the menu. An entry added after it would
    // be triggered instead.
    menu->actions().last()->trigger();
    flush();
    QCOMPARE(asked, QStringList{"Delete 3 themes? This cannot be undone."});
    QCOMPARE(f->themeModel().themes().size(), themes.size() - 3);
    QVERIFY(w.themeSelection().isEmpty());
    QCOMPARE(w.themeCount()->text(), QString::number(themes.size() - 3));
}

// Passes the id of each theme at once and expects one to survive, since the engine must keep a
// theme to show. The last id in the list is the one left: with ids x, y, z, the themes x and y go,
// and z stays and becomes active.
void TestLooksWorkspace::deleteDownToTheLastTheme()
{
    EngineFixture f;
    LooksWorkspace w(f.engine());
    QStringList ids;
    for (const Theme &theme : f->themeModel().themes())
        ids.append(theme.id);
    bool answer = false;
    // Captures the flag by reference, so setting it to true later changes the answer without
    // installing a new callback.
    w.setConfirm([&answer](const QString &) { return answer; });
    w.deleteThemes(ids); // No: nothing goes
    QCOMPARE(f->themeModel().themes().size(), ids.size());
    answer = true;
    w.deleteThemes(ids);
    flush();
    QCOMPARE(f->themeModel().themes().size(), 1);
    QCOMPARE(f->themeModel().themes().first().id, ids.last());
    QCOMPARE(f->themeModel().activeTheme().id, ids.last());
    QCOMPARE(tiles(w.themeGrid()).size(), 1);
    // Opens the engine again to show that the deletions were stored and that the removed themes
    // don't come back on a start.
    f.reopen();
    QCOMPARE(f->themeModel().themes().size(), 1);
}

// The looks are added after the workspace exists, so the note, the count and the tiles have to
// follow changes in the model and not just its state at construction.
void TestLooksWorkspace::looksNoteAndTiles()
{
    EngineFixture f;
    LooksWorkspace w(f.engine());
    QVERIFY(!w.looksNote()->isHidden());
    QCOMPARE(tiles(w.lookGrid()).size(), 0);
    // The name holds a tag and an ampersand on purpose: a look's name is user text and must appear
    // as typed.
    f->lookModel().upsertLook(
            makeLook(QStringLiteral("a"), QStringLiteral("<i>Warm</i> & bright"), 0));
    flush();
    QVERIFY(w.looksNote()->isHidden());
    QCOMPARE(w.lookCount()->text(), QStringLiteral("1"));
    f->lookModel().upsertLook(makeLook(QStringLiteral("b"), QStringLiteral("Stage"), 1));
    flush();
    QStringList texts;
    for (QLabel *label : lookTile(w, QStringLiteral("a"))->findChildren<QLabel *>())
        texts.append(label->text());
    QVERIFY(texts.contains(QStringLiteral("<i>Warm</i> & bright")));
    QVERIFY(texts.contains(QStringLiteral("0 screens")));
    // The text check above can't catch a rendering mistake, because text() returns the source
    // string in either format. A QLabel left on its default AutoText would see the tag and draw
    // "Warm" in italics, so the format itself is checked.
    for (QLabel *label : lookTile(w, QStringLiteral("a"))->findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("Warm")))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    texts.clear();
    for (QLabel *label : lookTile(w, QStringLiteral("b"))->findChildren<QLabel *>())
        texts.append(label->text());
    QVERIFY(texts.contains(QStringLiteral("1 screen")));
}

// Both looks are stored before the workspace is built, so here the tiles come from the
// constructor. One look at a time is picked, held as a single id that is empty when there is no
// pick.
void TestLooksWorkspace::lookPickBarMakeLiveAndTakeOff()
{
    EngineFixture f;
    f->lookModel().upsertLook(makeLook(QStringLiteral("a"), QStringLiteral("Worship"), 2));
    f->lookModel().upsertLook(makeLook(QStringLiteral("b"), QStringLiteral("Stage"), 1));
    LooksWorkspace w(f.engine());
    QVERIFY(w.lookPickBar()->isHidden());
    lookTile(w, QStringLiteral("a"))->click();
    flush();
    QCOMPARE(w.pickedLookId(), QStringLiteral("a"));
    QVERIFY(lookTile(w, QStringLiteral("a"))->property("picked").toBool());
    QCOMPARE(buttonTexts(w.lookPickBar()), (QStringList{"Make Live", "Clear"}));
    w.lookPickBar()->findChild<QPushButton *>(QStringLiteral("MakeLive"))->click();
    flush();
    QCOMPARE(f->lookModel().activeLookId(), QStringLiteral("a"));
    QVERIFY(w.pickedLookId().isEmpty());
    QVERIFY(lookTile(w, QStringLiteral("a"))->property("live").toBool());
    QVERIFY(lookTile(w, QStringLiteral("a"))->styleSheet().contains(QStringLiteral("#C8102E")));
    // Compares the stored value as well as the model, since it is what a restart reads.
    QCOMPARE(f.storedJson(QStringLiteral("activeLookId")), QStringLiteral("a"));

    // The look menu has one entry, chosen by whether its own look is live: "a" is live and can be
    // taken off, while "b" can be made live.
    std::unique_ptr<QMenu> menu(w.buildLookMenu(QStringLiteral("a"), nullptr));
    QCOMPARE(menuTexts(menu.get()), QStringList{"Take Off Screens"});
    menu.reset(w.buildLookMenu(QStringLiteral("b"), nullptr));
    QCOMPARE(menuTexts(menu.get()), QStringList{"Make Live"});

    lookTile(w, QStringLiteral("a"))->click();
    flush();
    QCOMPARE(buttonTexts(w.lookPickBar()), (QStringList{"Take Off Screens", "Clear"}));
    w.lookPickBar()->findChild<QPushButton *>(QStringLiteral("TakeOff"))->click();
    flush();
    QVERIFY(f->lookModel().activeLookId().isEmpty());
    QVERIFY(w.lookPickBar()->isHidden());
    // Taking the look off must also empty the stored id, or the look would be live again on the
    // next start.
    QVERIFY(f.storedJson(QStringLiteral("activeLookId")).isEmpty());

    // A picked look that goes away leaves the pick bar.
    lookTile(w, QStringLiteral("b"))->click();
    flush();
    // Removes the look through the engine and not the workspace, so the pick has to be dropped in
    // response to the model change.
    f->removeLook(QStringLiteral("b"));
    flush();
    QVERIFY(w.pickedLookId().isEmpty());
    QVERIFY(w.lookPickBar()->isHidden());
}

// A hook returning false vetoes the show whatever kind it is asked about. The pick is cleared even
// so: the click sets it, the double click is refused, and no id stays picked or live.
void TestLooksWorkspace::preShowHookRefusesMakeLive()
{
    EngineFixture f;
    f->lookModel().upsertLook(makeLook(QStringLiteral("a"), QStringLiteral("Worship"), 1));
    f->setPreShowHook([](PreShowKind) { return false; });
    LooksWorkspace w(f.engine());
    lookTile(w, QStringLiteral("a"))->click();
    flush();
    QTest::mouseDClick(lookTile(w, QStringLiteral("a")), Qt::LeftButton);
    flush();
    QVERIFY(f->lookModel().activeLookId().isEmpty());
    QVERIFY(w.pickedLookId().isEmpty());
    QVERIFY(!lookTile(w, QStringLiteral("a"))->property("live").toBool());
}

// A double click makes a theme or look live with the left button only. The theme tried is the last
// one that isn't active, so the fixture has to supply at least two themes for the lookup to find a
// tile.
void TestLooksWorkspace::rightDoubleClickDoesNothing()
{
    EngineFixture f;
    f->lookModel().upsertLook(makeLook(QStringLiteral("a"), QStringLiteral("Worship"), 1));
    LooksWorkspace w(f.engine());
    const QString active = f->themeModel().activeTheme().id;
    QString other;
    for (const Theme &theme : f->themeModel().themes()) {
        if (theme.id != active)
            other = theme.id;
    }
    QTest::mouseDClick(themeTile(w, other), Qt::RightButton);
    QTest::mouseDClick(lookTile(w, QStringLiteral("a")), Qt::RightButton);
    flush();
    QCOMPARE(f->themeModel().activeTheme().id, active);
    QVERIFY(f->lookModel().activeLookId().isEmpty());
}

void TestLooksWorkspace::activeLookAfterRestart()
{
    EngineFixture f;
    f->lookModel().upsertLook(makeLook(QStringLiteral("a"), QStringLiteral("Worship"), 1));
    {
        // The inner scope destroys this workspace before the engine is reopened, so it can't be
        // left using the old engine.
        LooksWorkspace w(f.engine());
        QTest::mouseDClick(lookTile(w, QStringLiteral("a")), Qt::LeftButton);
        flush();
    }
    f.reopen();
    QCOMPARE(f.storedJson(QStringLiteral("activeLookId")), QStringLiteral("a"));
    // Built after the reopen and checked without a flush, so the live marks must be right as soon
    // as the constructor returns.
    LooksWorkspace w(f.engine());
    QVERIFY(lookTile(w, QStringLiteral("a"))->property("live").toBool());
    for (QToolButton *tile : tiles(w.themeGrid()))
        QVERIFY(!tile->property("live").toBool());
}

void TestLooksWorkspace::editorButtons()
{
    EngineFixture f;
    LooksWorkspace w(f.engine());
    // Edit Looks runs the look editor modally.
    QPushButton *looks = w.editLooksButton();
    QVERIFY(looks->isEnabled());
    QVERIFY(looks->property("waitsFor").toString().isEmpty());
    QString seen;
    // The click below blocks while the modal dialog runs its own event loop, and the zero timer
    // fires inside that loop. It notes the class name and rejects the dialog; without the reject
    // the test would hang. If no dialog is active, the name stays empty and the comparison fails.
    QTimer::singleShot(0, [&seen] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            seen = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    looks->click();
    QCOMPARE(seen, QStringLiteral("qiv::LookEditorDialog"));
    QPushButton *themes = w.editThemesButton();
    QVERIFY(themes->isEnabled());
    QVERIFY(themes->property("waitsFor").toString().isEmpty());
    // The theme editor opens without blocking, so click() returns and the window is then searched
    // for among the visible top-level widgets. The workspace is shown by now too, so the loop has
    // to exclude it by address.
    w.show();
    themes->click();
    QWidget *editor = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget != &w && widget->windowTitle().contains("Theme"))
            editor = widget;
    QVERIFY(editor);
    editor->close();
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output must be included here, after
// the class, for the meta-object code to be built.
QTEST_MAIN(TestLooksWorkspace)
#include "tst_looksworkspace.moc"
