// The main window built headless on a real library: its composition, the
// workspace tabs, the layout presets, splitter widths, usage modes and keys.

#include "audio/audioengine.h"
#include "audio/room/roommodel.h"
#include "detection/controller/detectioncontroller.h"
#include "engine/revozoruvengine.h"
#include "model/cuestorejson.h"
#include "platform/keepawake.h"
#include "shell/shellwindow.h"
#include "store/store.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/fakeclock.h"
#include "support/sqlitetool.h"
#include "support/temphome.h"
#include "workspaces/bibleworkspace.h"
#include "workspaces/cueplanworkspace.h"
#include "workspaces/editworkspace.h"
#include "workspaces/looksworkspace.h"
#include "workspaces/outputpanel.h"
#include "workspaces/songworkspace.h"
#include "workspaces/stageworkspace.h"
#include "workspaces/versetile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QProxyStyle>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qiv;

namespace {

// Counts the menu bar's question, asked by its filter on every event of its window, whether Alt
// moves into it.
class AltHintCount final : public QProxyStyle
{
public:
    // Answers come unchanged from the base style, so the menu bar behaves as usual and only this
    // one hint is counted.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            ++asked;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    // Mutable because styleHint() is const. The test sets it back to 0 before each event it sends.
    mutable int asked = 0;
};

// A widget that draws nothing and only counts its paint events, so a repaint can be proved without
// looking at pixels.
class PaintCount final : public QWidget
{
public:
    using QWidget::QWidget;
    // Showing a window may paint more than once, so the test compares this with a value taken just
    // before, not with a fixed total.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Object names of the widgets directly in a layout, in layout order. Spacers and nested layouts
// have no widget and are left out, while an unnamed widget gives an empty string.
QStringList layoutNames(QLayout *layout)
{
    QStringList names;
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *w = layout->itemAt(i)->widget())
            names << w->objectName();
    }
    return names;
}

// QSplitter counts its panels here, not its handles, so the list holds just the panels in order.
QStringList splitterNames(QSplitter *splitter)
{
    QStringList names;
    for (int i = 0; i < splitter->count(); ++i)
        names << splitter->widget(i)->objectName();
    return names;
}

// Searches the whole tree below the window and returns the first match of type T, or null. Most
// callers use the result at once, so an object name changed in the shell has to be changed here
// too.
template<typename T = QWidget>
T *child(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

// All tabs share one object name and are told apart by position. Hidden tabs stay in the list, so
// an index keeps meaning the same workspace whatever the preset or mode: 3 is BIBLE even while
// that tab is hidden.
QList<QToolButton *> tabs(const QWidget &window)
{
    return window.findChildren<QToolButton *>(QStringLiteral("WorkspaceTab"));
}

QString presetPillText(const QWidget &window)
{
    // Two pills of the bar carry the name MenuPill. The one reading EDITORS is passed over, which
    // leaves the preset's. An empty string means no such pill was found.
    for (auto *pill : window.findChildren<QToolButton *>(QStringLiteral("MenuPill"))) {
        auto *text = pill->findChild<QLabel *>(QStringLiteral("MenuPillText"));
        if (text && text->text() != QLatin1String("EDITORS"))
            return text->text();
    }
    return QString();
}

// Reads through a fresh QSettings, as the window's own settings are not reachable from here.
// Numbers come back as text (350 as "350") and a missing key as an empty string.
QString setting(const char *key)
{
    return QSettings().value(QString::fromLatin1(key)).toString();
}

// Runs the menu bar's entry with that key, as the key or a click on it would.
void triggerEntryWithKey(QWidget &window, const char *key)
{
    // Goes through the actions themselves instead of sending a key event, so the result does not
    // depend on which widget has the focus. The first action with the shortcut wins.
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(QString::fromLatin1(key))) {
            action->trigger();
            return;
        }
    }
    // Reached only when no action has the shortcut. QFAIL marks the test as failed and returns
    // from this helper alone; the caller goes on with its next line.
    QFAIL(key);
}

// A song of the library with two sections.
LibraryEntry librarySong(const QString &title)
{
    // The id is left unset here; callers take it from the entry that add() returns.
    LibraryEntry song;
    song.title = title;
    song.sections = {SongSection{QStringLiteral("v1"), QStringLiteral("Verse 1"),
                                 {QStringLiteral("First line"), QStringLiteral("Second line")},
                                 {}, {}},
                     SongSection{QStringLiteral("c"), QStringLiteral("Chorus"),
                                 {QStringLiteral("Chorus line")}, {}, {}}};
    return song;
}

// Labels under `root` that are not hidden below it, by text.
bool showsText(QWidget *root, const QString &text)
{
    // Several labels may carry the same text, for instance on a hidden and a shown row, so the
    // search goes on until one of them passes.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        bool shown = label->text() == text;
        // Climbs from the label towards `root` and stops before it. One hidden widget on the way
        // rules the label out; whether `root` itself or the window is shown plays no part.
        for (QWidget *w = label; shown && w && w != root; w = w->parentWidget())
            shown = !w->isHidden();
        if (shown)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs these private slots in the order declared. init() and cleanup() surround every test
// and every row of a _data table, so each row starts from its own home.
class TestShellWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void composition();
    void hymnPackAddedOnce();
    void closingAsksBeforeLosingUnsavedChanges();
    void tabsSwitchPages();
    void presets_data();
    void presets();
    void streamPresetHidesStage();
    void customChangesNoPanel();
    void storedPresetIsAppliedWithoutWriting();
    void splitterWidths();
    void usageModeChange();
    void usageModeHidesBible();
    void transportKeysMoveTheLiveSlide();
    void keepAwakeWhileOpen();
    void updateRequestsPassTheMenuBar();
    void audienceOnOneDisplayIsMirrored();
    void liveCueAudioGoesToTheEngineAndReportsThere();
    void onlyTheShownWorkspaceIsMadeAtStart();
    void workspacesMadeLateShowTheShow_data();
    void workspacesMadeLateShowTheShow();
    void inspectorPagesMadeLateShowTheShow_data();
    void inspectorPagesMadeLateShowTheShow();
    void listeningMakesTheBibleWorkspace();
    void reopensAsItWasClosed();

private:
    // Replaced for every test or row. The windows are locals of the tests, so they are gone before
    // cleanup() lets go of the home they worked in.
    std::unique_ptr<test::TempHome> m_home;
};

void TestShellWindow::initTestCase()
{
    // Counted texts such as "2 zones" are compared word for word in the tests below.
    qiv::test::useEnglishPlurals();
    // QSettings built without arguments picks its store by these two names, so they are set before
    // anything reads or writes a setting.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestShellWindow::init()
{
    // The home comes first: the setting written below and the window each test opens are meant to
    // find it in place.
    m_home = std::make_unique<test::TempHome>();
    m_home->keepServicesLocal();
    // No update check or privacy sheet reaches out of a window test.
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    // An environment variable belongs to the process, so it stays set from the first test on;
    // setting it again changes nothing.
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

void TestShellWindow::cleanup()
{
    // Qt Test calls this after a failed test as well, so one failure does not hand its home to the
    // next test.
    m_home.reset();
}

// Pins the object names, their order and the size limits that the other tests look up by name or
// index. The window is never shown here.
void TestShellWindow::composition()
{
    ShellWindow window;
    // Building the window is enough to create the library file; transportKeysMoveTheLiveSlide()
    // relies on that.
    QVERIFY(QFile::exists(databasePath()));
    // As a child object the engine is deleted with its window, so a pointer taken from engine()
    // must not be used after that.
    QCOMPARE(window.engine()->parent(), &window);
    QCOMPARE(window.minimumSize(), QSize(1100, 680));
    QCOMPARE(window.size(), QSize(1440, 900));
    QCOMPARE(window.windowTitle(), QStringLiteral("QIV Vavozarar"));

    QWidget *root = window.centralWidget();
    QCOMPARE(root->objectName(), QStringLiteral("Root"));
    // The order is part of the check. Both dividers share one name, so each has to appear at its
    // own place.
    QCOMPARE(layoutNames(root->layout()),
             (QStringList{"TopStatusBar", "Divider", "WorkspaceTabs", "ScenesStrip", "Divider",
                          "LibrarySafetyBanner", "HotPlugBanner", "DetectionSuggestionBanner",
                          "SongSuggestionBanner", "DetectionMicBanner",
                          "OuterSplitter"}));
    // Detection is idle at start; its follow control sits in the top status bar and the
    // suggestion banner stays hidden until something is offered.
    QVERIFY(window.findChild<QObject *>(QStringLiteral("TopStatusBar"))
                    ->findChild<QWidget *>(QStringLiteral("DetectionFollowControl")));
    // isHidden() tells whether a widget was hidden itself. isVisible() would be false for
    // everything in a window that has not been shown, and so would prove nothing.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("DetectionSuggestionBanner"))->isHidden());
    auto *outer = child<QSplitter>(window, "OuterSplitter");
    auto *inner = child<QSplitter>(window, "InnerSplitter");
    QCOMPARE(splitterNames(outer), (QStringList{"LeftColumn", "OutputPanel"}));
    QCOMPARE(splitterNames(inner), (QStringList{"CuePlanSidebar", "CenterStage"}));
    QCOMPARE(layoutNames(child(window, "LeftColumn")->layout()),
             (QStringList{"InnerSplitter", "Divider", "MediaTray"}));
    // Panels that cannot collapse stop at their minimum width when a handle is dragged, instead of
    // vanishing.
    for (QSplitter *s : {outer, inner}) {
        QCOMPARE(s->handleWidth(), 1);
        QVERIFY(!s->childrenCollapsible());
    }
    // These limits are what splitterWidths() runs into: 120 asked for the sidebar becomes 200, and
    // 900 for the output panel becomes 675.
    QCOMPARE(child(window, "CuePlanSidebar")->minimumWidth(), 200);
    QCOMPARE(child(window, "CuePlanSidebar")->maximumWidth(), 420);
    QCOMPARE(child(window, "OutputPanel")->minimumWidth(), 403);
    QCOMPARE(child(window, "OutputPanel")->maximumWidth(), 675);
    QCOMPARE(child(window, "WorkspaceTabs")->height(), 44);

    // Page order must match the tab order checked below, as tests use one index for both. The
    // names are there although most workspaces are made only when needed, see
    // onlyTheShownWorkspaceIsMadeAtStart().
    auto *stack = child<QStackedWidget>(window, "CenterStage");
    QStringList pages;
    for (int i = 0; i < stack->count(); ++i)
        pages << stack->widget(i)->objectName();
    QCOMPARE(pages, (QStringList{"StageWorkspace", "SongWorkspace", "EditWorkspace",
                                 "BibleWorkspace", "LooksWorkspace", "CuePlanWorkspace"}));
    // A property that was never set reads as false, so a page passes unless it is marked as a
    // placeholder.
    for (int i = 0; i < stack->count(); ++i)
        QVERIFY2(!stack->widget(i)->property("placeholder").toBool(),
                 qPrintable(stack->widget(i)->objectName()));
    QStringList tabTexts;
    for (QToolButton *tab : tabs(window))
        tabTexts << tab->text();
    QCOMPARE(tabTexts, (QStringList{"STAGE", "SONG", "EDIT", "BIBLE", "LOOKS", "CUE PLAN"}));
    QVERIFY(tabs(window).first()->isChecked());
    QCOMPARE(stack->currentIndex(), 0);

    // The bar's controls, left to right.
    QWidget *bar = child(window, "WorkspaceTabs");
    QStringList barNames = layoutNames(bar->layout());
    // Widgets of the bar without an object name give empty strings, which are dropped so that only
    // the named controls are compared.
    barNames.removeAll(QString());
    QCOMPARE(barNames, (QStringList{"StartBtn", "SegPill", "LivePillBox", "SegPill", "AskQIVButton",
                                    "MenuPill", "StreamBtn", "LowerThirdsBtn", "StreamHealthPill",
                                    "ProgramRecPill", "StreamModeBadge", "MenuPill"}));
    QVERIFY(child(window, "StreamModeBadge")->isHidden()); // off air
    QCOMPARE(presetPillText(window), QStringLiteral("GENERAL"));
    auto *ask = child<QToolButton>(window, "AskQIVButton");
    QVERIFY(!ask->isHidden());
    QVERIFY(ask->isEnabled());
    QVERIFY(!ask->toolTip().isEmpty());
}

// The built-in hymns join the library once; a song titled like one keeps it out.
void TestShellWindow::hymnPackAddedOnce()
{
    ShellWindow window;
    LibraryEntry own;
    // Differs from the usual title in case, in a doubled space and in the exclamation mark, so it
    // only matches if titles are compared without regard to these.
    own.title = QStringLiteral("amazing  GRACE!");
    window.engine()->songLibrary().add(own);
    QAction *action = window.findChild<QAction *>(QStringLiteral("fileImportHymnsAction"));
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    // An invalid value means the property is not set on the action at all, which is stricter than
    // being empty.
    QVERIFY(!action->property("waitsFor").isValid());
    action->trigger();
    // The user's own song and the 82 added hymns make 83; the hymn with the same title is not
    // among those added.
    QCOMPARE(window.engine()->songLibrary().songs().size(), 83);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Added 82 public-domain hymns to your Library."));
    // A second run finds every title taken: the count stays at 83 and the message changes.
    action->trigger();
    QCOMPARE(window.engine()->songLibrary().songs().size(), 83);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Your Library already has every hymn in the pack."));
}

// A song the library file refused: closing asks before it is lost, keeps running when told
// to, and closes without asking once the song is written.
void TestShellWindow::closingAsksBeforeLosingUnsavedChanges()
{
    ShellWindow window;
    window.show();
    // The database is changed from outside through its file, while the window still has it open.
    const QString db = window.engine()->store().filePath();
    bool ok = false;
    // Makes SQLite abort each insert into songs with the text of a full disk, so the refusal comes
    // from the database and needs no hook in the store.
    qivtest::sqlite(db, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON songs BEGIN SELECT "
                                       "RAISE(ABORT, 'database or disk is full'); END;"),
                    &ok);
    QVERIFY(ok);
    LibraryEntry song;
    song.title = QStringLiteral("Great Is Thy Faithfulness");
    // add() still hands back an entry with an id: the song lives on in memory, and the store lists
    // it as unsaved.
    const QString id = window.engine()->songLibrary().add(song).id;
    QVERIFY(window.engine()->store().isSongUnsaved(id));

    QString asked;
    // close() does not return while its message box is open, so the answer must be queued
    // beforehand. The zero timer fires inside the box's own event loop, finds it as the active
    // modal widget and presses the button with the given text. The text is captured by value
    // because the timer outlives this call.
    const auto answer = [&asked](const QString &button) {
        QTimer::singleShot(0, [&asked, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Kept before the click, which ends the box.
            asked = box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
    };
    // Has to come before close(), or nothing would press a button and the test would hang in the
    // box.
    answer(QStringLiteral("Keep Running"));
    // close() returns false when the window refuses the close event, and the window stays on
    // screen.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY2(asked.contains(QStringLiteral("“Great Is Thy Faithfulness”")), qPrintable(asked));
    QVERIFY(asked.contains(QLatin1String("will be lost")));

    qivtest::sqlite(db, QStringLiteral("DROP TRIGGER refuse;"), &ok);
    QVERIFY(ok);
    // Emptied so that the first question cannot be taken for a second one. No answer is queued
    // now, as this close should ask nothing.
    asked.clear();
    QVERIFY(window.close());
    QVERIFY(asked.isEmpty());
    // Read from the file by id, which shows that the song reached the database and is there
    // exactly once.
    QCOMPARE(qivtest::sqlite(db, QStringLiteral("SELECT count(*) FROM songs WHERE id='%1';").arg(id)),
             QStringLiteral("1"));
}

void TestShellWindow::tabsSwitchPages()
{
    ShellWindow window;
    auto *stack = child<QStackedWidget>(window, "CenterStage");
    window.show();
    // Sends real mouse events to the button, hence the show() above; the usage mode tests call
    // click() instead.
    QTest::mouseClick(tabs(window).at(2), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 2);
    QTest::mouseClick(tabs(window).at(5), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 5);
    // The tabs exclude each other: choosing CUE PLAN releases EDIT.
    QVERIFY(!tabs(window).at(2)->isChecked());
}

// The last three columns give what presets() expects to see for the name in the first one.
void TestShellWindow::presets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<bool>("streamButton");
    QTest::addColumn<QString>("label");

    QTest::newRow("General") << "General" << true << false << false << "GENERAL";
    QTest::newRow("Sermon") << "Sermon" << false << false << false << "SERMON";
    QTest::newRow("Conference") << "Conference" << true << true << false << "CONFERENCE";
    QTest::newRow("Stream") << "Stream" << true << true << true << "STREAM";
    // Preset names are matched with their case. "sermon" is not Sermon, so the tray stays as in
    // General, yet the pill's text is put in capitals and reads the same.
    QTest::newRow("lower-case sermon") << "sermon" << true << false << false << "SERMON";
    // An unknown name gets the General panels and shows up in the pill under its own name.
    QTest::newRow("other") << "Wedding" << true << false << false << "WEDDING";
}

void TestShellWindow::presets()
{
    // Only the name is fetched. QTEST looks up the other columns itself by the name given as its
    // second argument.
    QFETCH(QString, preset);
    ShellWindow window;
    window.applyLayoutPreset(preset, true);
    // The name is stored as it was given, so "sermon" stays in lower case even though the pill
    // reads SERMON.
    QCOMPARE(setting("layout/preset"), preset);
    QVERIFY(!child(window, "CuePlanSidebar")->isHidden());
    QVERIFY(!child(window, "OutputPanel")->isHidden());
    QTEST(!child(window, "MediaTray")->isHidden(), "tray");
    QTEST(!child(window, "ScenesStrip")->isHidden(), "scenes");
    QTEST(!child(window, "StreamBtn")->isHidden(), "streamButton");
    QTEST(presetPillText(window), "label");
}

void TestShellWindow::streamPresetHidesStage()
{
    ShellWindow window;
    auto *stack = child<QStackedWidget>(window, "CenterStage");
    QVERIFY(tabs(window).at(0)->isChecked());
    // The Stage tab disappears while its page is open, so the selection has to move on to the next
    // tab, SONG, and the stack with it.
    window.applyLayoutPreset(QStringLiteral("Stream"), true);
    QVERIFY(tabs(window).at(0)->isHidden());
    QVERIFY(tabs(window).at(1)->isChecked());
    QCOMPARE(stack->currentIndex(), 1);
    // Going back to General brings the Stage tab back but does not return to it: SONG stays
    // selected.
    window.applyLayoutPreset(QStringLiteral("General"), true);
    QVERIFY(!tabs(window).at(0)->isHidden());
    QVERIFY(tabs(window).at(1)->isChecked());
    QVERIFY(child(window, "StreamBtn")->isHidden());
}

void TestShellWindow::customChangesNoPanel()
{
    ShellWindow window;
    // Stream followed by Sermon leaves the tray hidden and the Stage tab back in place.
    window.applyLayoutPreset(QStringLiteral("Stream"), true);
    window.applyLayoutPreset(QStringLiteral("Sermon"), true);
    QVERIFY(child(window, "MediaTray")->isHidden());
    // Shown by hand, this gives a hidden tray with visible scenes, a mix that no row of
    // presets_data() has. If it survives Custom, no other preset's panels were applied.
    window.findChild<QWidget *>(QStringLiteral("ScenesStrip"))->show();
    window.applyLayoutPreset(QStringLiteral("Custom"), true);
    QVERIFY(child(window, "MediaTray")->isHidden());
    QVERIFY(!child(window, "ScenesStrip")->isHidden());
    QVERIFY(child(window, "StreamBtn")->isHidden());
    QVERIFY(!tabs(window).at(0)->isHidden());
    QCOMPARE(presetPillText(window), QStringLiteral("CUSTOM"));
}

void TestShellWindow::storedPresetIsAppliedWithoutWriting()
{
    {
        // Opening a window on fresh settings must not store a preset the user never chose.
        ShellWindow window;
        QVERIFY(!QSettings().contains(QStringLiteral("layout/preset")));
    }
    // Written between two windows: the first is already destroyed, and the second is built with
    // the value in place.
    QSettings().setValue(QStringLiteral("layout/preset"), QStringLiteral("Sermon"));
    {
        ShellWindow window;
        QVERIFY(child(window, "MediaTray")->isHidden());
        QCOMPARE(presetPillText(window), QStringLiteral("SERMON"));
    }
    QCOMPARE(setting("layout/preset"), QStringLiteral("Sermon"));
}

void TestShellWindow::splitterWidths()
{
    // Stored before the window is built, so that it finds them at start.
    QSettings().setValue(QStringLiteral("layout/sidebarWidth"), 300);
    QSettings().setValue(QStringLiteral("layout/rightPanelWidth"), 500);
    ShellWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *outer = child<QSplitter>(window, "OuterSplitter");
    auto *inner = child<QSplitter>(window, "InnerSplitter");
    // Waits, because the stored widths may take effect only some time after the window is exposed.
    // The outer splitter is read once the inner one has settled.
    QTRY_COMPARE(inner->sizes().first(), 300);
    QCOMPARE(outer->sizes().last(), 500);
    // Restoring widths is not a choice of preset, so none is written.
    QVERIFY(!QSettings().contains(QStringLiteral("layout/preset")));

    // Widths beyond the splitter are not applied; the panels' limits bound the rest.
    window.applySplitterWidths(5000, 5000);
    // 5000 is more than the whole window, so the request is dropped and the sidebar keeps its 300.
    QCOMPARE(inner->sizes().first(), 300);
    // Both values fit in the window but not within the panels' limits, so they are clamped: 120
    // rises to 200 and 900 falls to 675.
    window.applySplitterWidths(120, 900);
    QCOMPARE(inner->sizes().first(), 200);
    QCOMPARE(outer->sizes().last(), 675);

    // A moved splitter stores both widths.
    window.applySplitterWidths(350, 450);
    // QSplitter emits this signal when a handle is moved, not on setSizes(), so it is invoked by
    // name in place of a drag. Only the inner splitter sends it, yet both widths are stored.
    QMetaObject::invokeMethod(inner, "splitterMoved", Q_ARG(int, 350), Q_ARG(int, 1));
    QCOMPARE(setting("layout/sidebarWidth"), QStringLiteral("350"));
    QCOMPARE(setting("layout/rightPanelWidth"), QStringLiteral("450"));
}

void TestShellWindow::usageModeChange()
{
    ShellWindow window;
    // A window on fresh settings records church as the applied mode; later choices are compared
    // with what is recorded.
    QCOMPARE(setting("v3/appliedUsageMode"), QStringLiteral("church"));
    auto *stack = child<QStackedWidget>(window, "CenterStage");
    // EDIT is opened first so that a mode which switches pages can be told from one that leaves
    // the page alone.
    tabs(window).at(2)->click();
    QCOMPARE(stack->currentIndex(), 2);

    auto *panel = window.findChild<OutputPanel *>();
    QVERIFY(panel);
    UsageModeChoice::instance().choose(UsageMode::Broadcast);
    // The choice travels with the library, and the mode's panel page opens.
    QCOMPARE(window.engine()->runningOrder().presentation().usageMode, QStringLiteral("broadcast"));
    // Index 2 is the MACROS page of the output panel.
    QCOMPARE(panel->openTab(), 2);
    QCOMPARE(setting("layout/preset"), QStringLiteral("Stream"));
    QCOMPARE(setting("v3/appliedUsageMode"), QStringLiteral("broadcast"));
    QVERIFY(!child(window, "StreamBtn")->isHidden());
    QVERIFY(!child(window, "LowerThirdsBtn")->isHidden());
    // Broadcast brings the Stream preset, which hides the Stage tab, but EDIT was open and so
    // nothing has to move.
    QCOMPARE(stack->currentIndex(), 2);
    QCOMPARE(presetPillText(window), QStringLiteral("STREAM"));

    UsageModeChoice::instance().choose(UsageMode::Church);
    QCOMPARE(setting("layout/preset"), QStringLiteral("Sermon"));
    QCOMPARE(panel->openTab(), 2);
    QCOMPARE(window.engine()->runningOrder().presentation().usageMode, QStringLiteral("church"));
    QVERIFY(child(window, "LowerThirdsBtn")->isHidden());
    QCOMPARE(presetPillText(window), QStringLiteral("SERMON"));

    // Choosing the mode already applied changes neither preset nor workspace.
    window.applyLayoutPreset(QStringLiteral("General"), true);
    UsageModeChoice::instance().choose(UsageMode::Church);
    QCOMPARE(setting("layout/preset"), QStringLiteral("General"));

    UsageModeChoice::instance().choose(UsageMode::Stage);
    // Stage is a mode that does switch pages, to CUE PLAN.
    QCOMPARE(stack->currentIndex(), 5);
    // The pill still reads GENERAL, a preset that hides the scenes strip in presets(), so it is
    // the mode that shows it.
    QVERIFY(!child(window, "ScenesStrip")->isHidden());
    QCOMPARE(presetPillText(window), QStringLiteral("GENERAL"));
}

void TestShellWindow::usageModeHidesBible()
{
    ShellWindow window;
    auto *stack = child<QStackedWidget>(window, "CenterStage");
    // Both the page and the detection target are put on the Bible, so that the mode has to release
    // each of them.
    tabs(window).at(3)->click();
    window.setDetectionFocus(QStringLiteral("bible"));
    QCOMPARE(window.detectionTarget(), QStringLiteral("bible"));
    QCOMPARE(stack->currentIndex(), 3);

    UsageModeChoice::instance().choose(UsageMode::Events);
    QVERIFY(tabs(window).at(3)->isHidden());
    // The open page lost its tab, so the window falls back to the first one, and detection returns
    // to its automatic target.
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(window.detectionTarget(), QStringLiteral("auto"));
    // While the Bible is hidden a request to aim at it is refused and the target stays automatic.
    window.setDetectionFocus(QStringLiteral("bible"));
    QCOMPARE(window.detectionTarget(), QStringLiteral("auto"));
    // The segment word follows the mode in the preset menu.
    QStringList entries;
    for (auto *pill : window.findChildren<QToolButton *>(QStringLiteral("MenuPill"))) {
        // The pills share a name, so the preset menu is recognised by its five entries. A preset
        // added to the menu means changing this number too.
        if (pill->menu() && pill->menu()->actions().size() == 5) {
            for (QAction *a : pill->menu()->actions())
                entries << a->text();
        }
    }
    QCOMPARE(entries, (QStringList{"General", "Talk", "Conference", "Stream", "Custom"}));
}

void TestShellWindow::transportKeysMoveTheLiveSlide()
{
    const QString db = databasePath();
    {
        // Lives just long enough to create the database and its tables. It is gone before the row
        // is written, so it cannot overwrite it.
        ShellWindow first;
    } // makes the library
    QJsonArray order;
    order.append(cueToJson(test::textCue(QStringLiteral("Hymn"), 3)));
    // Replaces the row if there already is one. The JSON stands between single quotes in the
    // statement, so an apostrophe in the cue would end the text early.
    qivtest::sqlite(db, QStringLiteral("INSERT INTO kv(key,json) VALUES('runningOrder','%1') "
                                       "ON CONFLICT(key) DO UPDATE SET json=excluded.json;")
                                .arg(QString::fromUtf8(
                                        QJsonDocument(order).toJson(QJsonDocument::Compact))));
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    // The second window has read the order written above, which rules out testing the keys on an
    // empty show.
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    engine->live().goLive(0, 0);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A real key press goes to the widget with the focus, so the test sends it there; the window
    // stands in when nothing has the focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    // The cue has three slides, numbered 0 to 2. Right goes from 0 to 1, Page Down on to 2, and
    // Left back to 1.
    QTest::keyClick(target, Qt::Key_Right);
    QCOMPARE(engine->live().slideIndex(), 1);
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(engine->live().slideIndex(), 2);
    QTest::keyClick(target, Qt::Key_Left);
    QCOMPARE(engine->live().slideIndex(), 1);
    // The same key blanks the output and brings it back.
    QTest::keyClick(target, Qt::Key_B);
    QVERIFY(engine->live().blank());
    QTest::keyClick(target, Qt::Key_B);
    QVERIFY(!engine->live().blank());
}

void TestShellWindow::keepAwakeWhileOpen()
{
    QSettings().setValue(QStringLiteral("prefs/keepAwakeWhileOpen"), true);
    {
        ShellWindow window;
        QVERIFY(KeepAwake::shared().reasons().contains(QStringLiteral("alwaysOn")));
        QVERIFY(KeepAwake::shared().active());
    }
    // Changed after the first window is gone. KeepAwake is shared by the process, so finding it
    // inactive also shows that the first window's reason did not outlive it.
    QSettings().setValue(QStringLiteral("prefs/keepAwakeWhileOpen"), false);
    ShellWindow window;
    QVERIFY(!KeepAwake::shared().active());
}

void TestShellWindow::updateRequestsPassTheMenuBar()
{
    ShellWindow window;
    auto *hints = new AltHintCount;
    // setStyle() does not take ownership of the style, so the window is made its parent and
    // deletes it.
    hints->setParent(&window);
    window.menuBar()->setStyle(hints);
    auto *child = new PaintCount(window.centralWidget());
    child->setGeometry(0, 0, 40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first paint has to be over before anything is counted, or it would mix with the paint
    // asked for below.
    QTRY_VERIFY(child->paints > 0);

    // Any other event of the window is still shown to the menu bar's filter...
    hints->asked = 0;
    // sendEvent() delivers at once, without the event loop, so the count can be read on the next
    // line with no other event in between.
    QEvent other(QEvent::User);
    QCoreApplication::sendEvent(&window, &other);
    QCOMPARE(hints->asked, 1);
    // ...but an update request goes to the window alone...
    hints->asked = 0;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    QCOMPARE(hints->asked, 0);
    // ...which paints what is dirty.
    const int before = child->paints;
    // update() only marks the widget dirty and leaves the painting for later. The request sent by
    // hand then paints it at once, which accounts for exactly one more paint.
    child->update();
    QEvent again(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &again);
    QCOMPARE(child->paints, before + 1);
}

void TestShellWindow::audienceOnOneDisplayIsMirrored()
{
    ShellWindow window;
    window.show();
    // The messages below hold for a single screen, so the test first makes sure it runs on one.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    // The first toggle reports the output as closed, so it counts as open from the start; the
    // second opens it again, mirrored.
    window.triggerMenuAction(QStringLiteral("Toggle Audience Screen"));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Output closed"));
    window.triggerMenuAction(QStringLiteral("Toggle Audience Screen"));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Output (mirrored — 1 screen)"));
}

void TestShellWindow::liveCueAudioGoesToTheEngineAndReportsThere()
{
    ShellWindow window;
    // A cue with a translation channel and an unknown main asset is the engine's: it reports
    // the missing asset itself, in the status bar.
    Cue cue;
    cue.title = QStringLiteral("Reading");
    cue.slides.append(Slide());
    cue.slides.first().kind = SlideKind::text;
    AudioTrigger trigger;
    trigger.mediaAssetID = QStringLiteral("no-such-asset");
    trigger.translationChannels.insert(QStringLiteral("es"), QStringLiteral("no-such-asset-es"));
    cue.audioTrigger = trigger;
    window.engine()->runningOrder().append(cue);
    // The cue was appended last, so its index is the number of cues less one, whatever the order
    // held before.
    window.engine()->live().goLive(int(window.engine()->runningOrder().presentation().cues.size()) - 1);
    // The translation channel is reported by its language key in capitals, "es" as ES.
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Audio — translation: ES: no output device assigned"));
    // The signals are emitted by hand on the shared engine, so the status bar's wording is tested
    // without playing a sound. A bus failure names the bus and the reason; a playback failure
    // names the file.
    Q_EMIT AudioEngine::instance()->busFailed(QStringLiteral("cue audio"),
                                              QStringLiteral("media asset not found"));
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Audio — cue audio: media asset not found"));
    Q_EMIT AudioEngine::instance()->playbackFailed(QStringLiteral("prelude.wav"));
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Couldn’t play “prelude.wav” — the audio file is missing or can’t be read."));
}

// What the first screen shows is made before it is painted; the other workspaces are not,
// and the song shown last is the previewed song from the start all the same.
void TestShellWindow::onlyTheShownWorkspaceIsMadeAtStart()
{
    // Kept outside the block because the id is needed after the first window, which saves the
    // song, has closed.
    QString songId;
    {
        ShellWindow first;
        songId = first.engine()
                         ->songLibrary()
                         .add(librarySong(QStringLiteral("Be Thou My Vision")))
                         .id;
    }
    QSettings().setValue(QStringLiteral("song/lastShown"), songId);
    ShellWindow window;
    QCOMPARE(window.engine()->songLibrary().previewedId(), songId);
    // Stage is the page a General layout opens on, so it is the one workspace already made.
    QVERIFY(window.findChild<StageWorkspace *>());
    QVERIFY(!window.findChild<SongWorkspace *>());
    QVERIFY(!window.findChild<EditWorkspace *>());
    QVERIFY(!window.findChild<BibleWorkspace *>());
    QVERIFY(!window.findChild<LooksWorkspace *>());
    QVERIFY(!window.findChild<CuePlanWorkspace *>());
    auto *panel = window.findChild<OutputPanel *>();
    for (QWidget *w : panel->findChildren<QWidget *>())
        QVERIFY(!w->property("inspectorPage").isValid());
}

// Each entry's key is one above its page index: Ctrl+2 opens page 1. Stage has no row because it
// is made at start.
void TestShellWindow::workspacesMadeLateShowTheShow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("key");
    QTest::newRow("Song") << 1 << "Ctrl+2";
    QTest::newRow("Edit") << 2 << "Ctrl+3";
    QTest::newRow("Bible") << 3 << "Ctrl+4";
    QTest::newRow("Looks") << 4 << "Ctrl+5";
    QTest::newRow("Cue plan") << 5 << "Ctrl+6";
}

// A workspace first opened from its Workspace menu entry after the show has moved on shows
// the show as it is then.
void TestShellWindow::workspacesMadeLateShowTheShow()
{
    QFETCH(int, page);
    QFETCH(QString, key);
    ShellWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RevozoruvEngine *engine = window.engine();
    // The song, the cues, the running service and the live verse are all set up before the page is
    // opened by its key, so a page made then cannot count on change signals and has to read the
    // engine's present state.
    const LibraryEntry song
            = engine->songLibrary().add(librarySong(QStringLiteral("Be Thou My Vision")));
    engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 2));
    engine->runningOrder().append(test::textCue(QStringLiteral("Announcements"), 3));
    engine->startService();
    engine->presentScripture(QStringLiteral("John 3:16"), QStringLiteral("KJV"),
                             {QStringLiteral("For God so loved the world")});
    QCOMPARE(engine->serviceState(), ServiceState::running);
    // Previewing a song opens the Song workspace, which is made for it.
    engine->songLibrary().setPreviewed(song.id);

    triggerEntryWithKey(window, key.toLatin1().constData());
    auto *stack = child<QStackedWidget>(window, "CenterStage");
    QCOMPARE(stack->currentIndex(), page);
    QWidget *made = window.workspace(page);
    QVERIFY(made);
    QVERIFY(made->isVisible());
    // Each case checks one thing that the page could only know from the state set up above.
    switch (page) {
    case 1: {
        auto *songs = qobject_cast<SongWorkspace *>(made);
        QCOMPARE(songs->shownSongId(), song.id);
        // The expected number is taken from the library, so it holds however the song's lines are
        // divided into slides.
        QCOMPARE(songs->tiles().size(),
                 engine->songLibrary().find(song.id)->effectiveSlides().size());
        break;
    }
    case 2: {
        auto *edit = qobject_cast<EditWorkspace *>(made);
        // The number comes from the engine instead of being written as 2, so it stays right if
        // presenting scripture changes the order.
        QVERIFY(edit->countLabel()->text().contains(QString::number(engine->runningOrder().cues().size())));
        break;
    }
    case 3: {
        auto *bible = qobject_cast<BibleWorkspace *>(made);
        QCOMPARE(bible->book(), QStringLiteral("John"));
        QCOMPARE(bible->chapter(), 3);
        // Makes sure that index 15, verse 16, exists before it is read.
        QVERIFY(bible->tiles().size() >= 16);
        QCOMPARE(bible->tiles().at(15)->state(), 2); // John 3:16 is live
        break;
    }
    case 4: {
        auto *looks = qobject_cast<LooksWorkspace *>(made);
        QCOMPARE(looks->themeCount()->text(),
                 QString::number(engine->themeModel().themes().size()));
        break;
    }
    default: {
        auto *run = qobject_cast<CuePlanWorkspace *>(made);
        // The service was started above, so the page offers Hold and not Go On Air. isVisibleTo()
        // judges the buttons within the workspace alone.
        QVERIFY(run->holdButton()->isVisibleTo(run));
        QVERIFY(!run->goOnAirButton()->isVisibleTo(run));
        break;
    }
    }
}

// The number is the position of the tab in the output panel and also the value of the page's
// inspectorPage property.
void TestShellWindow::inspectorPagesMadeLateShowTheShow_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("TIMERS") << 0;
    QTest::newRow("MESSAGES") << 1;
    QTest::newRow("MACROS") << 2;
    QTest::newRow("LANES") << 3;
    QTest::newRow("ZONES") << 4;
    QTest::newRow("CUE") << 5;
}

// An inspector page first opened from its tab after the show has moved on shows the show as
// it is then.
void TestShellWindow::inspectorPagesMadeLateShowTheShow()
{
    QFETCH(int, page);
    // Declared before the window so that it is destroyed after the engine that uses it. A clock of
    // the test's own lets the countdown be compared to the second.
    test::FakeClock clock(QDateTime::currentDateTimeUtc());
    ShellWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RevozoruvEngine *engine = window.engine();
    engine->setClock(clock);
    engine->runningOrder().append(test::textCue(QStringLiteral("Amazing Grace"), 2, CueKind::song));
    engine->live().goLive(0, 0);
    // 300 seconds, which the TIMERS page has to show as 5:00.
    engine->overlays().startCountdown(300, MessageRoute::stage, QStringLiteral("Sermon"));
    engine->showQuickScreen(QStringLiteral("Please be seated"), MessageRoute::stage);
    engine->captureSceneGroup(QStringLiteral("Walk-in"));
    engine->overlays().toggleLaneMute(Lane(0));
    RoomModel room;
    Zone foyer;
    foyer.id = QStringLiteral("z1");
    foyer.name = QStringLiteral("Foyer");
    Zone hall = foyer;
    // The hall starts as a copy of the foyer, so it needs its own id as well as its own name to be
    // a second zone.
    hall.id = QStringLiteral("z2");
    hall.name = QStringLiteral("Hall");
    room.zones = {foyer, hall};
    // The audio engine is shared by the process, so this model would outlive the window; it is
    // taken off again at the end.
    AudioEngine::instance()->setRoomModel(room);

    auto *panel = window.findChild<OutputPanel *>();
    const QList<QToolButton *> pageTabs
            = panel->findChildren<QToolButton *>(QStringLiteral("InspectorTab"));
    QCOMPARE(pageTabs.size(), 6);
    QTest::mouseClick(pageTabs.at(page), Qt::LeftButton);
    QCOMPARE(panel->openTab(), page);
    QWidget *shown = nullptr;
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        // An unset property also converts to 0, so without isValid() every plain widget would pass
        // for the TIMERS page.
        if (w->property("inspectorPage").toInt() == page && w->property("inspectorPage").isValid())
            shown = w;
    }
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    switch (page) {
    case 0:
        QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("CountdownFigure"))->text(),
                 QStringLiteral("5:00"));
        QVERIFY(showsText(shown, QStringLiteral("Sermon")));
        break;
    case 1:
        QVERIFY(!shown->findChild<QWidget *>(QStringLiteral("QuickScreenClear"))->isHidden());
        QVERIFY(showsText(shown, QStringLiteral("Quick Screen is live")));
        break;
    case 2: {
        const QList<QToolButton *> scenes
                = shown->findChildren<QToolButton *>(QStringLiteral("SceneGroupButton"));
        // The home is new, so the scene captured above is the only one.
        QCOMPARE(scenes.size(), 1);
        QVERIFY(scenes.first()->text().contains(QStringLiteral("Walk-in")));
        break;
    }
    case 3: {
        // Lane(0) was muted above, and its row is the one whose name ends in 0.
        QWidget *first = shown->findChild<QWidget *>(QStringLiteral("LaneRow0"));
        QVERIFY(first);
        QVERIFY(first->findChild<QToolButton *>(QStringLiteral("LaneMute"))->property("on").toBool());
        break;
    }
    case 4:
        QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("ZoneCount"))->text(),
                 QStringLiteral("2 zones"));
        break;
    default:
        QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("CuePageTitle"))->text(),
                 QStringLiteral("Amazing Grace"));
        break;
    }
    // Clears the shared room model, so that the next row and later tests do not find these two
    // zones.
    AudioEngine::instance()->setRoomModel(std::nullopt);
}

// Detection follows scripture into the Bible workspace from the first line it hears.
void TestShellWindow::listeningMakesTheBibleWorkspace()
{
    ShellWindow window;
    QVERIFY(!window.findChild<BibleWorkspace *>());
    auto *detection = window.findChild<DetectionController *>();
    detection->setBackend(QStringLiteral("stub"));
    detection->start();
    // start() returns before detection is listening, and the workspace must not have been made
    // inside that call.
    QVERIFY(!window.findChild<BibleWorkspace *>());
    QTRY_VERIFY(detection->isListening());
    // Made once START has returned, in a step of its own, out of sight, so that its verse
    // tiles are made on later steps and the window answers between them.
    QTRY_VERIFY(window.findChild<BibleWorkspace *>());
    auto *workspace = window.findChild<BibleWorkspace *>();
    // It is made in the background: the window stays on the page that was open.
    QVERIFY(!workspace->isVisible());
    // The tiles arrive a few at a time, so this waits until there is one for each verse of the
    // chapter shown.
    QTRY_COMPARE(workspace->findChildren<VerseTile *>().size(),
                 workspace->bible().verseCount(workspace->book(), workspace->chapter()));
    detection->stop();
}

// The window reopens maximised when it was closed maximised, and at its size otherwise.
void TestShellWindow::reopensAsItWasClosed()
{
    {
        ShellWindow window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
    }
    {
        ShellWindow window;
        // Already true before show(): the state is restored while the window is being built.
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Leaves the maximised state first, so that the new size is the window's normal one. The
        // size differs from the 1440 by 900 default and lies above the minimum, so finding it
        // later means it was stored.
        window.showNormal();
        window.resize(1200, 760);
        // The window system may apply the size a little later, so the close waits for it.
        QTRY_COMPARE(window.size(), QSize(1200, 760));
        window.close();
    }
    ShellWindow window;
    // Tested as a flag, as the state may hold others beside it.
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    QCOMPARE(window.size(), QSize(1200, 760));
}

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so its moc output has to be included below it.
QTEST_MAIN(TestShellWindow)
#include "tst_shellwindow.moc"
