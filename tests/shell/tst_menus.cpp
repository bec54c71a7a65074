// The main window's menu bar on a real library and engine: the tree with its
// keys and object names, the entries that wait for their components, the
// enabling rules, the Edit menu's routing and running an entry by its text.

#include "askqiv/askqivdialog.h"
#include "askqiv/askqivinsertundo.h"
#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/followmode.h"
#include "detection/lyrics/followsession.h"
#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "model/cuestorejson.h"
#include "shell/menuentries.h"
#include "shell/shellwindow.h"
#include "speech/transcriber.h"
#include "stream/panel/streampaneldialog.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/sqlitetool.h"
#include "support/temphome.h"
#include "ui/usagemode.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cueplanworkspace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QMenuBar>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace qiv;

namespace {

// One line per entry: text, then its keys; "—" for a separator, "›" after a submenu.
QStringList describe(const QMenu *menu)
{
    // Walks the menu in order and calls itself for a submenu, putting two spaces before the lines
    // it gets back. "Import" thus gives "Import ›" followed by "  File… | Ctrl+I", and a deeper
    // level would be indented by four.
    QStringList lines;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines << QStringLiteral("—");
            continue;
        }
        if (action->menu()) {
            lines << action->text() + QStringLiteral(" ›");
            for (const QString &line : describe(action->menu()))
                lines << QStringLiteral("  ") + line;
            continue;
        }
        // An action may carry several keys, joined here with a comma as in "Alt+Return,
        // Alt+Enter". PortableText keeps the names the same on every platform and in every
        // language, so the expected lines can be plain literals.
        QStringList keys;
        for (const QKeySequence &key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        lines << (keys.isEmpty() ? action->text()
                                 : action->text() + QStringLiteral(" | ") + keys.join(u", "));
    }
    return lines;
}

// Finds a top menu by its raw title, mnemonic included, so callers pass "&File" and not "File". An
// unknown title gives null, which tree() checks; the callers that emit aboutToShow on the result
// count on the title being right.
QMenu *menu(ShellWindow &window, const QString &title)
{
    for (QAction *top : window.menuBar()->actions()) {
        if (top->menu() && top->text() == title)
            return top->menu();
    }
    return nullptr;
}

// Searches the window's whole object tree and not just its menus, so it also finds an action that
// no menu holds. The result is null when the name is unknown.
QAction *action(ShellWindow &window, const char *objectName)
{
    return window.findChild<QAction *>(QString::fromLatin1(objectName));
}

// Finds a menu bar entry by its full text without "&" and returns the first match, or null. Texts
// that change with the usage mode, such as "End Service", are better looked up through action() by
// object name.
QAction *entry(ShellWindow &window, const QString &text)
{
    for (const MenuEntry &e : menuEntries(window.menuBar())) {
        if (e.text == text)
            return e.action;
    }
    return nullptr;
}

// Stores the cues as the saved running order, straight in the database file and past the engine.
// The kv table must exist by then, and a window reads the order when it is built, so tests create
// and destroy one window, call this, and then build the window they check.
void putRunningOrder(const QList<Cue> &cues)
{
    QJsonArray order;
    for (const Cue &cue : cues)
        order.append(cueToJson(cue));
    // The upsert replaces an order that an earlier window may have saved under the same key; a
    // bare INSERT would fail on the conflict.
    qivtest::sqlite(
            databasePath(),
            QStringLiteral("INSERT INTO kv(key,json) VALUES('runningOrder','%1') "
                           "ON CONFLICT(key) DO UPDATE SET json=excluded.json;")
                    .arg(QString::fromUtf8(QJsonDocument(order).toJson(QJsonDocument::Compact))));
}

} // namespace

// Tests of the menu bar that build a real ShellWindow inside the test function, after init has set
// up a home and its settings. Qt Test runs the private slots in the order declared here and treats
// a slot ending in _data as the row table of its namesake, so the two names must stay in step.
class TestMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void arrangementsOpenOnTheSongAtHand_data();
    void arrangementsOpenOnTheSongAtHand();

    void tree_data();
    void tree();
    void objectNames();
    void keysAreUnique();
    void noEntryWaits();
    void transportEntriesHaveNoKeys();
    void outputEntriesDriveTheEngine();
    void undoSceneFollowsTheStack();
    void followByVoiceEntry();
    void workspaceEntries();
    void usageModeSubmenuAndVocabulary();
    void detectionEntries();
    void detectionSettingsAndLearnedTranscriptions();
    void toolsOpenTheirDialogs_data();
    void toolsOpenTheirDialogs();
    void learnTimingFromTheCuePlan();
    void pendingSuggestion();
    void editEntriesActOnTheFocusedField_data();
    void editEntriesActOnTheFocusedField();
    void triggerMenuAction();
    void undoRouting_data();
    void undoRouting();
    void askQIVOpensOnceAndItsInsertUndoes();
    void serviceGoesOnAirHoldsAndEnds();
    void serviceEntriesWithNothingToDo();

private:
    // Lives from init to cleanup and so outlasts the windows, which are locals of the test
    // functions.
    std::unique_ptr<test::TempHome> m_home;
};

void TestMenus::initTestCase()
{
    // QSettings objects made without arguments take their location from these two names, so they
    // are set before the first one is used.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestMenus::init()
{
    m_home = std::make_unique<test::TempHome>();
    m_home->keepServicesLocal();
    // No update check or privacy sheet reaches out of a window test.
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    // The variable belongs to the process and is not unset in cleanup; setting it again before
    // another test does no harm.
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

void TestMenus::cleanup()
{
    m_home.reset();
}

// A row holds a top menu's title and the exact lines that describe() must return for it. Adding,
// moving or renaming an entry, or changing its key, therefore means changing the row too.
void TestMenus::tree_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");

    // The platform's standard key, which may be none.
    const QString quitKey = QKeySequence(QKeySequence::Quit).toString();
    // Without a standard key the line is the bare "Quit", as describe() adds no bar for an action
    // without keys. With Ctrl+Q it becomes "Quit | Ctrl+Q".
    const QString quit = quitKey.isEmpty() ? QStringLiteral("Quit") : "Quit | " + quitKey;
    QTest::newRow("file") << "&File"
                          << QStringList{"New Service",
                                         "New Cue…",
                                         "New Song… | Ctrl+N",
                                         "New Presentation… | Ctrl+Shift+N",
                                         "Ask QIV… | Ctrl+Shift+A",
                                         "—",
                                         "Import ›",
                                         "  File… | Ctrl+I",
                                         "  Planning Center…",
                                         "  Public-Domain Hymns",
                                         "  Surtitle Script…",
                                         "Export ›",
                                         "  Presentation… | Ctrl+Shift+E",
                                         "  —",
                                         "  Current Service as QIV Playlist…",
                                         "  Back Up Library to Documents",
                                         "  Show QIV Vavozarar Folder",
                                         "—",
                                         "Use QIV for ›",
                                         "  Church",
                                         "  Events",
                                         "  Education",
                                         "  Stage (theatre)",
                                         "  Broadcast",
                                         "—",
                                         "Extras Download…",
                                         "—",
                                         "Preferences… | Ctrl+,",
                                         "—",
                                         quit};
    // The key for Redo differs between platforms, so it is asked for here. QKeySequence built from
    // a standard key takes the first of the platform's bindings, so the entry must carry that one
    // key and not the whole list of bindings.
    QTest::newRow("edit") << "&Edit"
                          << QStringList{"Undo | Ctrl+Z",
                                         "Redo | " + QKeySequence(QKeySequence::Redo).toString(),
                                         "—",
                                         "Cut | Ctrl+X",
                                         "Copy | Ctrl+C",
                                         "Paste | Ctrl+V",
                                         "Select All | Ctrl+A"};
    QTest::newRow("view") << "&View"
                          << QStringList{"Command Palette | Ctrl+K", "Quick Screen… | Ctrl+J"};
    // The clear entries list F2 to F5 although they do not react to them: describe() reads the
    // keys an action carries and ignores its shortcut context. The five transport entries carry no
    // key at all, so their lines have no bar.
    QTest::newRow("output") << "&Output"
                            << QStringList{"Screen Setup… | Ctrl+Shift+,",
                                           "Venues… | Ctrl+Shift+V",
                                           "—",
                                           "Themes… | Ctrl+T",
                                           "Stage Layout… | Ctrl+Shift+T",
                                           "—",
                                           "Next Slide",
                                           "Previous Slide",
                                           "Toggle Blank",
                                           "Clear",
                                           "Clear Quick Screen",
                                           "—",
                                           "Clear Text | F2",
                                           "Clear Media | F3",
                                           "Clear Lower Third | F4",
                                           "Clear All | F5",
                                           "—",
                                           "All Screens",
                                           "—",
                                           "Vavozarar View | Ctrl+Alt+P",
                                           "Follow Slides by Voice",
                                           "Undo Ask QIV Insert",
                                           "Undo Scene | Ctrl+Shift+U",
                                           "—",
                                           "Stream…"};
    QTest::newRow("tools") << "&Tools" << QStringList{"Suggest Setlist…",
                                                      "Preaching Manager…",
                                                      "Reading Plans…",
                                                      "Reference Scanner…",
                                                      "—",
                                                      "Translation Overlay…",
                                                      "Stock Media…"};
    // The last lines use the words of the mode a new home starts in. Under "broadcast" the same
    // two actions read "Hold / Resume Episode" and "End Episode" once the menu has been opened.
    QTest::newRow("workspace") << "&Workspace"
                               << QStringList{"Stage | Ctrl+1",
                                              "Song | Ctrl+2",
                                              "Edit | Ctrl+3",
                                              "Bible | Ctrl+4",
                                              "Looks | Ctrl+5",
                                              "Cue Plan | Ctrl+6",
                                              "—",
                                              "Toggle Media Tray | Ctrl+M",
                                              "Toggle Right Panel | Ctrl+Alt+0",
                                              "Toggle Scene Strip | Ctrl+Alt+E",
                                              "—",
                                              "Toggle Audience Screen | Ctrl+L",
                                              "Toggle Stage Screen | Ctrl+Shift+D",
                                              "Start / Stop Remote Server | Ctrl+R",
                                              "—",
                                              "Logo / Watermark…",
                                              "—",
                                              "Go On Air | Ctrl+Shift+G",
                                              "Hold / Resume Service | Ctrl+Shift+P",
                                              "End Service | Ctrl+Shift+X"};
    // Return and the keypad's Enter are different keys to Qt, which is why taking a suggestion
    // needs two shortcuts to answer to both.
    QTest::newRow("detection") << "&Detection"
                               << QStringList{
                                          "Toggle Listening",
                                          "Hold Detection | Ctrl+Shift+H",
                                          "Detection Follows Live | Ctrl+Shift+F",
                                          "Detection Suggests Only | Ctrl+Shift+S",
                                          "Undo Automatic Move",
                                          "Take Detection Suggestion Live | Alt+Return, Alt+Enter",
                                          "Detection Settings… | Ctrl+Alt+,",
                                          "—",
                                          "Auto (songs + scripture) | Ctrl+Alt+1",
                                          "Songs Only | Ctrl+Alt+2",
                                          "Bible Only | Ctrl+Alt+3",
                                          "—",
                                          "Share usage data",
                                          "…including song titles"};
    QTest::newRow("editors") << "&Editors"
                             << QStringList{"Look Editor",
                                            "Reflow",
                                            "Arrangements",
                                            "Lower Thirds | Ctrl+Shift+L",
                                            "Background Inspector",
                                            "Stage Editor",
                                            "Scripture Study",
                                            "—",
                                            "Past Recordings…"};
    QTest::newRow("help") << "&Help"
                          << QStringList{"QIV Vavozarar Help | F1",
                                         "Keyboard Shortcuts | Ctrl+?",
                                         "Reveal Whisper Model Folder",
                                         "Check for Updates…",
                                         "—",
                                         "What's New",
                                         "Welcome Tour",
                                         "Experimental Features…"};
}

void TestMenus::tree()
{
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    ShellWindow window;
    QStringList titles;
    for (QAction *top : window.menuBar()->actions())
        titles << top->text();
    // The titles are compared in every row, so a missing or moved top menu is reported as such
    // before the row's own menu is looked up.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Output", "&Tools", "&Workspace",
                                  "&Detection", "&Editors", "&Help"}));
    QMenu *m = menu(window, title);
    // describe() dereferences the menu, so a null result has to stop the test here.
    QVERIFY(m);
    QCOMPARE(describe(m), lines);
}

void TestMenus::objectNames()
{
    ShellWindow window;
    // Pairs of object name and visible text. The names are looked up as Latin-1, while the texts
    // are decoded as UTF-8 because many of them end in "…".
    const std::pair<const char *, const char *> names[] = {
            {"fileNewPresentationAction", "New Presentation…"},
            {"fileAskQIVAction", "Ask QIV…"},
            {"outputClearQuickScreenAction", "Clear Quick Screen"},
            {"outputClearTextAction", "Clear Text"},
            {"outputClearMediaAction", "Clear Media"},
            {"outputClearLowerThirdAction", "Clear Lower Third"},
            {"outputClearAllAction", "Clear All"},
            {"outputAllScreensAction", "All Screens"},
            {"outputFollowByVoiceAction", "Follow Slides by Voice"},
            {"outputUndoAskQIVInsertAction", "Undo Ask QIV Insert"},
            {"outputUndoSceneAction", "Undo Scene"},
            {"workspaceGoOnAirAction", "Go On Air"},
            {"workspaceHoldServiceAction", "Hold / Resume Service"},
            {"workspaceEndServiceAction", "End Service"},
            {"detectionHoldAction", "Hold Detection"},
            {"detectionFollowAction", "Detection Follows Live"},
            {"detectionSuggestAction", "Detection Suggests Only"},
            {"detectionUndoAutoMoveAction", "Undo Automatic Move"},
            {"detectionTakeSuggestionAction", "Take Detection Suggestion Live"},
            {"detectionSettingsAction", "Detection Settings…"},
            {"learnedTranscriptionsAction", "Learned Transcriptions…"},
            {"helpCheckForUpdatesAction", "Check for Updates…"},
    };
    for (const auto &[name, text] : names) {
        QAction *a = action(window, name);
        QVERIFY2(a, name);
        QCOMPARE(a->text(), QString::fromUtf8(text));
        // findChild returns the first match, so a second action under the same name would leave it
        // open which one the other tests trigger.
        QCOMPARE(window.findChildren<QAction *>(QString::fromLatin1(name)).size(), 1);
    }
    // The learned transcriptions entry is in no menu.
    QAction *learned = action(window, "learnedTranscriptionsAction");
    for (const MenuEntry &e : menuEntries(window.menuBar()))
        QVERIFY(e.action != learned);
    // The clear entries show their keys but do not react to them.
    for (const char *name : {"outputClearTextAction", "outputClearMediaAction",
                             "outputClearLowerThirdAction", "outputClearAllAction"})
        QCOMPARE(action(window, name)->shortcutContext(), Qt::WidgetShortcut);
}

void TestMenus::keysAreUnique()
{
    // Two entries on one key would make the key fire neither.
    ShellWindow window;
    // Maps a key's text to the text of the action that claimed it first, so that a clash can name
    // both owners in its message.
    QHash<QString, QString> owners;
    for (QAction *a : window.findChildren<QAction *>()) {
        // Keys with widget context do not fire window-wide, so they cannot clash. The clear
        // entries' F2 to F5 are passed over here for that reason.
        if (a->shortcutContext() == Qt::WidgetShortcut)
            continue;
        for (const QKeySequence &key : a->shortcuts()) {
            const QString text = key.toString();
            QVERIFY2(!owners.contains(text),
                     qPrintable(text + u": " + owners.value(text) + u", " + a->text()));
            owners.insert(text, a->text());
        }
    }
}

void TestMenus::noEntryWaits()
{
    // An action without the "waitsFor" property returns an invalid QVariant, which reads as an
    // empty string and passes. What fails is an action that still names something it waits for.
    ShellWindow window;
    // Every entry's work is in the program: none is left waiting for it.
    for (QAction *a : window.findChildren<QAction *>())
        QVERIFY2(a->property("waitsFor").toString().isEmpty(), qPrintable(a->text()));
    // The entries whose work is built are enabled.
    for (const char *text :
         {"Next Slide", "Previous Slide", "Toggle Blank", "Clear", "Clear Quick Screen", "Undo",
          "Copy", "Stage", "Toggle Media Tray", "Toggle Scene Strip", "Toggle Listening",
          "Hold Detection", "Songs Only", "Reveal Whisper Model Folder", "QIV Vavozarar Help",
          "Quick Screen…", "Reflow", "Arrangements", "Logo / Watermark…", "Background Inspector",
          "Stage Editor", "Command Palette", "Vavozarar View", "Stock Media…", "Reference Scanner…",
          "Scripture Study",
          "Experimental Features…",
          "Keyboard Shortcuts", "What's New", "Welcome Tour", "Past Recordings…", "Quit"})
        QVERIFY2(entry(window, QString::fromUtf8(text))->isEnabled(), text);
    QVERIFY(action(window, "fileAskQIVAction")->isVisible());

    // New Song, New Cue, New Presentation, Import › File…, Extras Download… and the Help menu's sheets
    // (which write no setting) open their dialogs over the window.
    for (const auto &[opener, title] :
         {std::pair{entry(window, QStringLiteral("New Song…")), "New Song"},
          {entry(window, QStringLiteral("New Cue…")), "Add Cue"},
          {action(window, "fileNewPresentationAction"), "New Presentation"},
          {action(window, "fileImportAction"), "Import Wizard"},
          {entry(window, QStringLiteral("Keyboard Shortcuts")), "Keyboard Shortcuts"},
          {entry(window, QStringLiteral("What's New")), "What's New"},
          {entry(window, QStringLiteral("Welcome Tour")), "Welcome to QIV Vavozarar"},
          {action(window, "fileExtrasDownloadAction"), "Extras Download Manager"},
          {action(window, "lookEditorAction"), "Look Editor"}}) {
        QString opened;
        // A modal dialog runs its own event loop inside trigger(), which does not return until the
        // dialog is closed. The timer is therefore queued first: it fires inside that loop, notes
        // the title and closes the dialog. If no modal dialog came up, the title stays empty and
        // the comparison fails.
        QTimer::singleShot(0, [&opened] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                opened = dialog->windowTitle();
                dialog->close();
            }
        });
        // The lookups in the list return null for a missing entry, so the pointer is tested before
        // it is used.
        QVERIFY(opener && opener->isEnabled());
        opener->trigger();
        QCOMPARE(opened, QString::fromUtf8(title));
    }
    // Output › Stream… and the tabs bar's STREAM button open the one stream panel, a window
    // beside the main window (not modal), gone once closed.
    action(window, "outputStreamAction")->trigger();
    // A QPointer turns null when its object is destroyed, which is how the test sees that the
    // closed panel is really gone and not just hidden.
    QPointer<StreamPanelDialog> panel = window.findChild<StreamPanelDialog *>();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->windowTitle(), u"Stream"_qs);
    QVERIFY(!QApplication::activeModalWidget());
    window.findChild<QToolButton *>(u"StreamBtn"_qs)->click();
    // The button pressed while the panel is open must bring up the existing one; a count of 2
    // would mean it had built another.
    QCOMPARE(window.findChildren<StreamPanelDialog *>().size(), 1);
    panel->close();
    // Deletion on close is deferred to the event loop, so the check polls and lets events run
    // instead of looking once.
    QTRY_VERIFY(!panel);
    // What's New and the Welcome Tour were opened from the menu above. Neither may leave a mark in
    // the settings that they have been seen.
    QSettings settings;
    QVERIFY(!settings.contains(u"app/seenOnboarding"_qs));
    QVERIFY(!settings.contains(u"app/whatsNewShownFor"_qs));

    // F1 opens the help window over the main window.
    entry(window, u"QIV Vavozarar Help"_qs)->trigger();
    QWidget *help = window.findChild<QWidget *>(u"qivHelpWindow"_qs);
    QVERIFY(help && help->isVisible());
    help->close();
}

void TestMenus::transportEntriesHaveNoKeys()
{
    ShellWindow window;
    for (const char *text :
         {"Next Slide", "Previous Slide", "Toggle Blank", "Clear Quick Screen"}) {
        QAction *a = entry(window, QString::fromLatin1(text));
        QVERIFY(a->shortcuts().isEmpty());
        // The flag for showing keys is still set, so the entries lack a key because they have none
        // and not because it is being hidden.
        QVERIFY(a->isShortcutVisibleInContextMenu());
    }
}

void TestMenus::outputEntriesDriveTheEngine()
{
    {
        // Building a window and letting it go at the closing brace leaves a database for
        // putRunningOrder to write into. It has to be gone before the write, so that it cannot
        // save its own order over the new one.
        ShellWindow first;
    }
    putRunningOrder({test::textCue(QStringLiteral("Hymn"), 3)});
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    // Confirms that the window loaded the stored order; the slide checks that follow would mean
    // nothing on an empty one.
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    // Takes the cue's position and the slide's, both counted from 0. The hymn has three slides, so
    // there is room for one step forward to 1 and one back to 0.
    engine->live().goLive(0, 0);
    entry(window, QStringLiteral("Next Slide"))->trigger();
    QCOMPARE(engine->live().slideIndex(), 1);
    entry(window, QStringLiteral("Previous Slide"))->trigger();
    QCOMPARE(engine->live().slideIndex(), 0);
    entry(window, QStringLiteral("Toggle Blank"))->trigger();
    QVERIFY(engine->live().blank());
    entry(window, QStringLiteral("Toggle Blank"))->trigger();
    QVERIFY(!engine->live().blank());
    entry(window, QStringLiteral("Clear"))->trigger();
    // Clear takes the cue off altogether, unlike Toggle Blank, which sets a flag that a second
    // trigger takes back.
    QCOMPARE(engine->live().liveCue(), nullptr);
    // With no detection suggestion waiting, the quick screen comes down.
    engine->showQuickScreen(QStringLiteral("Welcome"), MessageRoute::all);
    QVERIFY(engine->overlays().quickScreenActive());
    action(window, "outputClearQuickScreenAction")->trigger();
    QVERIFY(!engine->overlays().quickScreenActive());
}

void TestMenus::undoSceneFollowsTheStack()
{
    {
        ShellWindow first;
    }
    putRunningOrder({test::textCue(QStringLiteral("Hymn"), 3)});
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    QAction *undo = action(window, "outputUndoSceneAction");
    QVERIFY(!undo->isEnabled());
    // The scene is captured while slide 2 is live, and slide 0 is made live before the recall, so
    // the recall really changes something. It puts one snapshot on the stack, which enables the
    // entry.
    engine->live().goLive(0, 2);
    const QString group = engine->captureSceneGroup(QStringLiteral("Welcome"));
    engine->live().goLive(0, 0);
    engine->recallSceneGroup(group);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    // One recall left one snapshot, so a single undo empties the stack, and the entry must go back
    // to disabled by itself.
    QVERIFY(engine->scenes().snapshots().isEmpty());
    QVERIFY(!undo->isEnabled());
}

void TestMenus::followByVoiceEntry()
{
    ShellWindow window;
    QAction *byVoice = action(window, "outputFollowByVoiceAction");
    QVERIFY(byVoice->isEnabled());
    QVERIFY(byVoice->isCheckable());
    QVERIFY(byVoice->property("waitsFor").toString().isEmpty());
    QSettings().setValue(QStringLiteral("v3/followByVoice"), true);
    // Emitting aboutToShow runs what the window does when the menu opens, without showing a popup.
    // The setting was changed behind the entry's back, and this is the moment its check mark
    // catches up.
    Q_EMIT menu(window, QStringLiteral("&Output"))->aboutToShow();
    QVERIFY(byVoice->isChecked());
    // Triggering a checkable action flips its mark, and the entry must write the new state to the
    // setting that followByVoiceEnabled() reads: first off, then on again.
    byVoice->trigger();
    QVERIFY(!follow::followByVoiceEnabled());
    byVoice->trigger();
    QVERIFY(follow::followByVoiceEnabled());
    QSettings().setValue(QStringLiteral("v3/followByVoice"), false);
    Q_EMIT menu(window, QStringLiteral("&Output"))->aboutToShow();
    QVERIFY(!byVoice->isChecked());
}

void TestMenus::workspaceEntries()
{
    ShellWindow window;
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("CenterStage"));
    // The order matters: a name's position in this list is the page index expected in the stack.
    const QStringList pages{"Stage", "Song", "Edit", "Bible", "Looks", "Cue Plan"};
    // Counts down from 5 to 0 so that Stage is chosen while Song is showing. Counting up would
    // begin with page 0, which may already be current, and the Stage entry could then pass without
    // doing anything.
    for (int page = pages.size() - 1; page >= 0; --page) {
        entry(window, pages.at(page))->trigger();
        QCOMPARE(stack->currentIndex(), page);
    }
    QWidget *tray = window.findChild<QWidget *>(QStringLiteral("MediaTray"));
    // The window is not shown in this test, so isVisible() would be false for its children
    // whatever their state. isHidden() reads the widget's own flag, which is what the entry
    // switches.
    const bool trayShown = !tray->isHidden();
    entry(window, QStringLiteral("Toggle Media Tray"))->trigger();
    // The two values have opposite senses on purpose: a tray that was shown (true) must now be
    // hidden (true), and after the second trigger both are reversed.
    QCOMPARE(tray->isHidden(), trayShown);
    entry(window, QStringLiteral("Toggle Media Tray"))->trigger();
    QCOMPARE(tray->isHidden(), !trayShown);
    QWidget *strip = window.findChild<QWidget *>(QStringLiteral("ScenesStrip"));
    const bool stripShown = !strip->isHidden();
    entry(window, QStringLiteral("Toggle Scene Strip"))->trigger();
    QCOMPARE(strip->isHidden(), stripShown);

    // A mode without the Bible workspace hides its two entries.
    QSettings().setValue(usageModeSettingKey(), QStringLiteral("events"));
    window.applyUsageMode(false);
    // Compared with the function that decides it and not with a fixed false, so both entries
    // follow the rule for the mode even if that rule changes.
    QCOMPARE(window.workspaceBibleAction()->isVisible(), bibleWorkspaceShown());
    QCOMPARE(window.detectionBibleOnlyAction()->isVisible(), bibleWorkspaceShown());
}

void TestMenus::usageModeSubmenuAndVocabulary()
{
    ShellWindow window;
    QMenu *file = menu(window, QStringLiteral("&File"));
    QMenu *useFor = nullptr;
    for (QAction *a : file->actions()) {
        // The text has no "›" here; describe() adds that sign to its own lines.
        if (a->menu() && a->text() == QLatin1String("Use QIV for"))
            useFor = a->menu();
    }
    QVERIFY(useFor);
    // Returns the keys of the checked entries as a list, so that two marks at once fail the
    // comparison just as no mark does.
    const auto checkedKey = [useFor] {
        QStringList keys;
        for (QAction *a : useFor->actions()) {
            if (a->isChecked())
                keys << a->data().toString();
        }
        return keys;
    };
    QCOMPARE(checkedKey(), QStringList{usageModeKey(currentUsageMode())});

    // Another control changes the mode: the check mark follows when the submenu opens.
    QSettings().setValue(usageModeSettingKey(), QStringLiteral("broadcast"));
    // Nothing tells the submenu of the change while it is closed, so the test opens it by signal
    // before reading the mark.
    Q_EMIT useFor->aboutToShow();
    QCOMPARE(checkedKey(), QStringList{"broadcast"});

    // The hold and end entries take the mode's words when the Workspace menu opens.
    Q_EMIT menu(window, QStringLiteral("&Workspace"))->aboutToShow();
    QCOMPARE(action(window, "workspaceHoldServiceAction")->text(),
             QStringLiteral("Hold / Resume Episode"));
    QCOMPARE(action(window, "workspaceEndServiceAction")->text(), QStringLiteral("End Episode"));

    // Choosing an entry goes through the process-wide choice.
    QSignalSpy chosen(&UsageModeChoice::instance(), &UsageModeChoice::chosen);
    for (QAction *a : useFor->actions()) {
        if (a->data().toString() == QLatin1String("education"))
            a->trigger();
    }
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("education"));
}

void TestMenus::detectionEntries()
{
    ShellWindow window;
    DetectionController *detection = window.findChild<DetectionController *>();
    QVERIFY(detection);
    // Suggest is chosen before hold so that there is a mode to return to. The second trigger of
    // hold must bring back suggest, which shows that hold remembers the mode it replaced.
    action(window, "detectionSuggestAction")->trigger();
    QCOMPARE(detection->followMode(), follow::suggest);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Detection: SUGGEST — it will only offer what it hears"));
    action(window, "detectionHoldAction")->trigger();
    QCOMPARE(detection->followMode(), follow::hold);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Detection: HOLD — still listening, screens are yours"));
    action(window, "detectionHoldAction")->trigger();
    QCOMPARE(detection->followMode(), follow::suggest);
    action(window, "detectionFollowAction")->trigger();
    QCOMPARE(detection->followMode(), follow::follow);

    entry(window, QStringLiteral("Songs Only"))->trigger();
    QCOMPARE(window.detectionTarget(), QStringLiteral("song"));
    entry(window, QStringLiteral("Auto (songs + scripture)"))->trigger();
    QCOMPARE(window.detectionTarget(), QStringLiteral("auto"));

    // Nothing to take and nothing to undo yet.
    QVERIFY(!action(window, "detectionTakeSuggestionAction")->isEnabled());
    QVERIFY(!action(window, "detectionUndoAutoMoveAction")->isEnabled());
}

void TestMenus::detectionSettingsAndLearnedTranscriptions()
{
    ShellWindow window;
    auto *detection = window.findChild<DetectionController *>();
    QAction *settings = action(window, "detectionSettingsAction");
    QAction *learned = action(window, "learnedTranscriptionsAction");
    QVERIFY(settings->isEnabled() && settings->property("waitsFor").toString().isEmpty());
    QVERIFY(learned->isEnabled() && learned->property("waitsFor").toString().isEmpty());
    QCOMPARE(settings->shortcut(), QKeySequence(u"Ctrl+Alt+,"_qs));

    // From the window, the learned transcriptions open over the window.
    QPointer<QWidget> overWindow;
    // Noted while the dialog is still there, because it is deleted after closing and can no longer
    // be asked for its parent.
    QWidget *windowParent = nullptr;
    QTimer::singleShot(0, [&] {
        overWindow = QApplication::activeModalWidget();
        if (!overWindow)
            return;
        windowParent = overWindow->parentWidget();
        overWindow->close();
    });
    // Blocks until the timer queued above has closed the dialog.
    learned->trigger();
    QCOMPARE(windowParent, &window);
    QTRY_VERIFY(overWindow.isNull()); // deleted once closed

    // From the settings: its button opens them over the settings; a back-end change there
    // reaches detection once the settings close.
    Transcriber *before = detection->transcriber();
    QString settingsTitle, learnedName;
    QWidget *learnedParent = nullptr;
    QWidget *settingsDialog = nullptr;
    // Two modal dialogs are stacked here, so two timers are nested. The outer one runs in the
    // settings' event loop and queues the inner one before clicking the button. That click blocks
    // in the second dialog's loop, where the inner timer notes its name and parent and closes it.
    // The outer one then goes on to pick the back-end and close the settings.
    QTimer::singleShot(0, [&] {
        settingsDialog = QApplication::activeModalWidget();
        if (!settingsDialog)
            return;
        settingsTitle = settingsDialog->windowTitle();
        QTimer::singleShot(0, [&] {
            QWidget *top = QApplication::activeModalWidget();
            learnedName = top ? top->objectName() : QString();
            learnedParent = top ? top->parentWidget() : nullptr;
            if (top)
                top->close();
        });
        settingsDialog->findChild<QPushButton *>(u"learnedTranscriptionsButton"_qs)->click();
        settingsDialog->findChild<QAbstractButton *>(u"backendRow_deepgram"_qs)->click();
        settingsDialog->close();
    });
    settings->trigger();
    QCOMPARE(settingsTitle, u"Detection Settings"_qs);
    QCOMPARE(learnedName, u"learnedTranscriptionsDialog"_qs);
    // The settings dialog may be deleted by now, so its pointer is compared as an address and not
    // followed.
    QCOMPARE(learnedParent, settingsDialog);
    QCOMPARE(QSettings().value(u"detection/backend"_qs).toString(), u"deepgram"_qs);
    // The comparison with the earlier pointer shows that the transcriber was replaced; the class
    // name after it shows by which one.
    QVERIFY(detection->transcriber() != before);
    QCOMPARE(QString::fromLatin1(detection->transcriber()->metaObject()->className()),
             u"qiv::DeepgramTranscriber"_qs);

    // Closing the settings rebuilds the transcriber from the stored back-end.
    QSettings().setValue(u"detection/backend"_qs, u"vosk"_qs);
    QTimer::singleShot(0, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    settings->trigger();
    QCOMPARE(QString::fromLatin1(detection->transcriber()->metaObject()->className()),
             u"qiv::NullTranscriber"_qs);
}

void TestMenus::pendingSuggestion()
{
    {
        ShellWindow first;
    }
    // Kept in a variable because its id is needed later: the id is stored with the running order,
    // and the suggestion finds the cue by it.
    const Cue hymn = test::textCue(QStringLiteral("Hymn"), 2);
    putRunningOrder({test::textCue(QStringLiteral("Opening"), 2), hymn});
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    auto *detection = window.findChild<DetectionController *>();
    QAction *take = action(window, "detectionTakeSuggestionAction");
    QAction *clearQuick = action(window, "outputClearQuickScreenAction");
    engine->live().goLive(0, 0);
    // Puts up a quick screen so that a suggestion and a quick screen wait for the same entry at
    // once, which is the case where it has to choose.
    engine->showQuickScreen(QStringLiteral("Welcome"), MessageRoute::all);

    // In suggest mode a move to the hymn waits as a suggestion.
    detection->setFollowMode(follow::suggest);
    PendingSuggestion suggestion;
    suggestion.text = QStringLiteral("Hymn");
    suggestion.cueId = hymn.id;
    // False means the move may not go ahead now. In suggest mode the controller keeps it as the
    // current suggestion, and that enables the take entry.
    QVERIFY(!detection->gateMove(follow::takeSongOrOtherCue, suggestion));
    QVERIFY(take->isEnabled());

    // The first click dismisses the suggestion only, the second takes the quick screen down.
    clearQuick->trigger();
    QVERIFY(!detection->currentSuggestion());
    QVERIFY(!take->isEnabled());
    QVERIFY(engine->overlays().quickScreenActive());
    clearQuick->trigger();
    QVERIFY(!engine->overlays().quickScreenActive());

    // The first suggestion was dismissed, so a second one has to be offered before there is
    // something to take. Taking it makes the hymn live and uses the suggestion up, which disables
    // the entry again.
    suggestion.text = QStringLiteral("Hymn again");
    QVERIFY(!detection->gateMove(follow::takeSongOrOtherCue, suggestion));
    take->trigger();
    QCOMPARE(engine->live().liveCue()->id, hymn.id);
    QVERIFY(!take->isEnabled());
}

void TestMenus::editEntriesActOnTheFocusedField_data()
{
    // Chooses the kind of field. Both kinds are covered because QLineEdit and QPlainTextEdit share
    // no base class with the editing slots, so routing that knows one does not serve the other.
    QTest::addColumn<bool>("plain");
    QTest::newRow("line edit") << false;
    QTest::newRow("plain text edit") << true;
}

void TestMenus::editEntriesActOnTheFocusedField()
{
    QFETCH(bool, plain);
    ShellWindow window;
    QWidget *field = plain ? static_cast<QWidget *>(new QPlainTextEdit(window.centralWidget()))
                           : new QLineEdit(window.centralWidget());
    window.show();
    window.activateWindow();
    // The Edit entries act on the focused widget, and a widget gets the focus only in an active
    // window. Without this wait the triggers could reach no field at all.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->show();
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    const auto text = [field, plain] {
        // The flag that chose the class above also chooses the cast here, so the static_cast
        // matches the real type.
        return plain ? static_cast<QPlainTextEdit *>(field)->toPlainText()
                     : static_cast<QLineEdit *>(field)->text();
    };
    QTest::keyClicks(field, QStringLiteral("amen"));
    entry(window, QStringLiteral("Select All"))->trigger();
    entry(window, QStringLiteral("Cut"))->trigger();
    QCOMPARE(text(), QString());
    // Pastes twice so that undo has a step of its own to take back. The text goes from empty to
    // "amen" to "amenamen"; one undo leaves "amen" and one redo restores "amenamen".
    entry(window, QStringLiteral("Paste"))->trigger();
    entry(window, QStringLiteral("Paste"))->trigger();
    QCOMPARE(text(), QStringLiteral("amenamen"));
    entry(window, QStringLiteral("Undo"))->trigger();
    QCOMPARE(text(), QStringLiteral("amen"));
    entry(window, QStringLiteral("Redo"))->trigger();
    QCOMPARE(text(), QStringLiteral("amenamen"));
}

void TestMenus::triggerMenuAction()
{
    ShellWindow window;
    QWidget *strip = window.findChild<QWidget *>(QStringLiteral("ScenesStrip"));
    const bool shown = !strip->isHidden();
    // Part of an entry's text is enough: "Toggle Scene" reaches "Toggle Scene Strip". A match runs
    // silently, so an empty status bar is the sign that something was found.
    window.triggerMenuAction(QStringLiteral("Toggle Scene"));
    QCOMPARE(strip->isHidden(), shown);
    QCOMPARE(window.statusBar()->currentMessage(), QString());

    // Found, though it waits for its dialog: nothing is said.
    window.triggerMenuAction(QStringLiteral("Lower"));
    QCOMPARE(window.statusBar()->currentMessage(), QString());

    // Entries of submenus are not searched.
    window.triggerMenuAction(QStringLiteral("Planning"));
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Planning is not available in this build."));
    // The match is case-sensitive and on the text without "&".
    window.triggerMenuAction(QStringLiteral("toggle"));
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("toggle is not available in this build."));
}

void TestMenus::undoRouting_data()
{
    QTest::addColumn<QString>("typed");
    // The index of the page to open: 0 for Stage and 2 for Edit.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("toast");
    QTest::addColumn<bool>("moveUndone");

    // Ctrl+Z takes back detection's move when three things hold: the focused field is empty, the
    // page is not Edit, and the move's toast is showing. This row meets them all, and each of the
    // others breaks exactly one, so a failing row points to its rule.
    QTest::newRow("empty field, Stage page, toast showing") << "" << 0 << true << true;
    QTest::newRow("text in the field") << "Amen" << 0 << true << false;
    QTest::newRow("Edit page") << "" << 2 << true << false;
    QTest::newRow("no undo toast") << "" << 0 << false << false;
}

void TestMenus::undoRouting()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    QFETCH(bool, toast);
    QFETCH(bool, moveUndone);
    {
        ShellWindow first;
    }
    const Cue opening = test::textCue(QStringLiteral("Opening"), 2);
    const Cue hymn = test::textCue(QStringLiteral("Hymn"), 2);
    putRunningOrder({opening, hymn});
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    auto *detection = window.findChild<DetectionController *>();
    auto *field = new QLineEdit(window.centralWidget());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The page number picks the entry's name from this list, so 2 triggers "Edit".
    entry(window, QStringList{"Stage", "Song", "Edit"}.at(page))->trigger();
    field->show();
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    if (!typed.isEmpty())
        QTest::keyClicks(field, typed);

    // Detection moves from the opening to the hymn by itself.
    QAction *undoMove = action(window, "detectionUndoAutoMoveAction");
    QVERIFY(!undoMove->isEnabled());
    // Slide 1 of the opening is live when the move is recorded, and the jump to the hymn comes
    // after. The order matters: recorded after the jump, the state to return to would be the hymn
    // itself.
    engine->live().goLive(0, 1);
    detection->autoMoveUndo()->record(hymn.id, QStringLiteral("Hymn"), true, engine);
    engine->live().goLive(1, 0);
    QVERIFY(undoMove->isEnabled());
    // Stands in for the notice detection sends after a real move, which brings up the toast.
    // Without it the move can still be undone from the menu, but Ctrl+Z does not pick it.
    if (toast)
        Q_EMIT detection->autoMoved(QStringLiteral("On screen: Hymn"));

    // The key goes to the focused field, which would normally handle it itself. With "Amen" typed,
    // the field's undo empties it and the hymn stays live; with the field empty and the toast up,
    // the opening comes back.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(engine->live().liveCue()->id, moveUndone ? opening.id : hymn.id);
    if (!moveUndone)
        QCOMPARE(field->text(), QString()); // the field's own undo ran
}

void TestMenus::askQIVOpensOnceAndItsInsertUndoes()
{
    {
        ShellWindow first;
    }
    const Cue opening = test::textCue(QStringLiteral("Opening"), 2);
    putRunningOrder({opening});
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // File › Ask QIV…, Ctrl+Shift+A and the ASK QIV button reach one window.
    QAction *ask = action(window, "fileAskQIVAction");
    QVERIFY(ask->isEnabled());
    QVERIFY(ask->property("waitsFor").toString().isEmpty());
    ask->trigger();
    QCOMPARE(window.findChildren<AskQIVDialog *>().size(), 1);
    AskQIVDialog *dialog = window.findChild<AskQIVDialog *>();
    // The dialog is not modal, so trigger() returns while it is open and no timer is needed to
    // close it.
    QVERIFY(dialog->isVisible() && !dialog->isModal());
    ask->trigger();
    window.findChild<QToolButton *>(QStringLiteral("AskQIVButton"))->click();
    QCOMPARE(window.findChildren<AskQIVDialog *>().size(), 1);
    // Lets the test see the dialog destroyed after close() without touching the plain pointer
    // again.
    QPointer<AskQIVDialog> guard(dialog);
    dialog->close();
    QTRY_VERIFY(!guard);

    // The Output entry follows the insert undo; Ctrl+Z takes it back while its toast shows.
    QAction *undoInsert = action(window, "outputUndoAskQIVInsertAction");
    // The undo record is one object for the whole process, not part of the window, so what an
    // earlier insert left has to be cleared for the entry to start disabled.
    AskQIVInsertUndo::instance().last.reset();
    QVERIFY(!undoInsert->isEnabled());
    QVERIFY(undoInsert->property("waitsFor").toString().isEmpty());
    Cue drafted = test::textCue(QStringLiteral("Drafted"), 1);
    // Inserts the drafted cue with the opening as its anchor, so the order grows from one cue to
    // two. The result is tested before it is dereferenced for the record.
    const auto insert = engine->applyPlanInsert(drafted, opening.id, std::nullopt, std::nullopt);
    QVERIFY(insert);
    AskQIVInsertUndo::instance().record(*insert, engine, window.toasts());
    QVERIFY(undoInsert->isEnabled());
    QCOMPARE(engine->runningOrder().cues().size(), 2);
    // The Ask QIV window had been in front and is now closed. A shortcut needs its window to be
    // active, so the main window is brought forward again before the key is sent.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    // Back from two cues to one: the key took the insert out again, and with nothing left to undo
    // the entry is disabled.
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    QVERIFY(!undoInsert->isEnabled());
}

void TestMenus::serviceGoesOnAirHoldsAndEnds()
{
    {
        ShellWindow first;
    }
    const Cue opening = test::textCue(QStringLiteral("Opening"), 2);
    const Cue hymn = test::textCue(QStringLiteral("Hymn"), 3);
    putRunningOrder({opening, hymn});
    // Declared before the window, so the clock still exists while the window and its engine are
    // being destroyed.
    test::FakeClock clock;
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    // Wall time in milliseconds, moved by hand, so the timings checked below are exact and do not
    // depend on how fast the test runs.
    qint64 now = 1000000;
    engine->setClock(clock);
    test::setWallMs(clock, now);
    QSignalSpy changed(engine, &RevozoruvEngine::serviceStateChanged);
    QAction *onAir = action(window, "workspaceGoOnAirAction");
    QAction *hold = action(window, "workspaceHoldServiceAction");
    QAction *end = action(window, "workspaceEndServiceAction");

    // The key reaches the entry in the active window.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Sends the real key and not trigger(), so this also covers the shortcut. Going on air with
    // nothing live puts up the first slide of the first cue.
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(engine->serviceState(), ServiceState::running);
    QCOMPARE(changed.size(), 1);
    QVERIFY(engine->live().liveCue());
    QCOMPARE(engine->live().liveCue()->id, opening.id);
    QCOMPARE(engine->live().slideIndex(), 0);

    // On air: the entry changes nothing; the run view keeps HOLD and the log its start.
    now += 30000;
    test::setWallMs(clock, now);
    engine->live().goLive(0, 1);
    onAir->trigger();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(engine->live().slideIndex(), 1);
    // The clock stands at 1030000 by now. A second start would have moved this value, so 1000000
    // shows that the running log was left alone.
    QCOMPARE(engine->cueTimingLog().startedAtMs, 1000000);
    // The run view, first opened now, shows the service on air.
    QVERIFY(!window.findChild<CuePlanWorkspace *>());
    window.triggerMenuAction(QStringLiteral("Cue Plan"));
    auto *runView = window.findChild<CuePlanWorkspace *>();
    QVERIFY(runView);
    // isVisibleTo asks whether the button would show if the workspace did, so the answer does not
    // depend on the window being on screen.
    QVERIFY(runView->holdButton()->isVisibleTo(runView));
    QVERIFY(!runView->goOnAirButton()->isVisibleTo(runView));

    // Held, then on air again: what is live stays.
    engine->live().goLive(1, 1);
    hold->trigger();
    QCOMPARE(engine->serviceState(), ServiceState::paused);
    onAir->trigger();
    QCOMPARE(engine->serviceState(), ServiceState::running);
    QCOMPARE(engine->live().liveCue()->id, hymn.id);
    QCOMPARE(engine->live().slideIndex(), 1);
    QCOMPARE(engine->cueTimingLog().currentCueId, hymn.id);
    // Hold works as a switch: the first trigger pauses and the second resumes.
    hold->trigger();
    hold->trigger();
    QCOMPARE(engine->serviceState(), ServiceState::running);
    // The count runs: on air 1, held 2, on air again 3, held 4, resumed 5. The trigger while
    // already on air added nothing.
    QCOMPARE(changed.size(), 5);

    // Ending closes the live cue's timing and clears the output.
    now += 90500;
    test::setWallMs(clock, now);
    end->trigger();
    QCOMPARE(engine->serviceState(), ServiceState::idle);
    QCOMPARE(changed.size(), 6);
    QCOMPARE(engine->live().liveCue(), nullptr);
    // The hymn went live at 1030000 and the service ended at 1120500, which makes 90.5 seconds;
    // the holds between took no clock time. Asking for a moment 5000 ms later shows that the entry
    // is closed, as one still running would give 95.5.
    QCOMPARE(engine->cueTimingLog().secondsFor(hymn.id, now + 5000), 90.5);
    QVERIFY(!engine->cueTimingLog().running);
}

void TestMenus::serviceEntriesWithNothingToDo()
{
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    QVERIFY(engine->runningOrder().cues().isEmpty());
    QSignalSpy changed(engine, &RevozoruvEngine::serviceStateChanged);
    action(window, "workspaceGoOnAirAction")->trigger();
    action(window, "workspaceHoldServiceAction")->trigger();
    // Neither entry has something to act on: there is no cue to put on air and no service to hold.
    // Both must leave the state alone and send no signal.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(engine->serviceState(), ServiceState::idle);
    // Ending while off air still clears and says so.
    action(window, "workspaceEndServiceAction")->trigger();
    // The state stays idle, yet the signal is sent once, so listeners must not take it as proof
    // that the state has changed.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(engine->serviceState(), ServiceState::idle);
}

void TestMenus::arrangementsOpenOnTheSongAtHand_data()
{
    // Song cues a, b and c; "live" is the live cue, "open" the song of the Song workspace.
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("expected");
    // The rows give the order of preference: the song open in the workspace if it is one of the
    // cues, then the live cue, then the first song. An empty string means nothing is open or
    // nothing is live.
    QTest::newRow("the song open in the Song workspace") << "b" << "a" << "b";
    QTest::newRow("the live song") << "" << "c" << "c";
    QTest::newRow("a song of the library that is no cue: the live one") << "elsewhere" << "c" << "c";
    QTest::newRow("else the first song") << "" << "" << "a";
}

void TestMenus::arrangementsOpenOnTheSongAtHand()
{
    QFETCH(QString, open);
    QFETCH(QString, live);
    QFETCH(QString, expected);
    ShellWindow window;
    RevozoruvEngine *engine = window.engine();
    // Empties the order so that a, b and c stand at positions 0, 1 and 2, which the goLive call
    // relies on.
    engine->removeCuesWhere([](const Cue &) { return true; });
    for (const char *id : {"a", "b", "c"}) {
        Cue cue = test::textCue(QStringLiteral("Song %1").arg(QLatin1String(id)), 2, CueKind::song);
        // Replaces the cue's id with the letter used in the rows, so the picker's data can be
        // compared with them directly.
        cue.id = QString::fromLatin1(id);
        engine->runningOrder().append(cue);
    }
    // Turns the letter into a position: "c" gives 2 and "a" gives 0. With an empty string nothing
    // is made live.
    if (!live.isEmpty())
        engine->live().goLive(int(live.at(0).unicode() - u'a'), 0);
    engine->songLibrary().setPreviewed(open);
    QString shown;
    int choices = 0;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (auto *picker = dialog->findChild<QComboBox *>(QStringLiteral("arrangementCuePicker"))) {
            shown = picker->currentData().toString();
            // A hidden picker counts as 0 choices, so the later check for 3 also demands that the
            // picker can be seen in the dialog.
            choices = picker->isVisibleTo(dialog) ? picker->count() : 0;
        }
        dialog->close();
    });
    entry(window, QStringLiteral("Arrangements"))->trigger();
    // The picker's data holds the cue's id. If no dialog or picker was found this is still empty,
    // which matches none of the rows.
    QCOMPARE(shown, expected);
    QCOMPARE(choices, 3); // any other song may be chosen there
}

// The test functions defined after this line still take part, since the class declaration lists
// them and moc builds its table from that.
QTEST_MAIN(TestMenus)
// The Tools entries open their dialogs modally over the window; each is deleted on close.
void TestMenus::toolsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("className");
    // The class names carry their namespace, because that is how a meta object reports them for a
    // Q_OBJECT class inside one.
    QTest::newRow("setlist") << "Suggest Setlist…" << "qiv::SetlistSuggesterDialog";
    QTest::newRow("preaching") << "Preaching Manager…" << "qiv::PreachingManagerDialog";
    QTest::newRow("reading plans") << "Reading Plans…" << "qiv::ReadingPlansDialog";
}

void TestMenus::toolsOpenTheirDialogs()
{
    QFETCH(QString, text);
    QFETCH(QString, className);
    ShellWindow window;
    QAction *tool = entry(window, text);
    QVERIFY(tool);
    QVERIFY(tool->isEnabled() && tool->property("waitsFor").toString().isEmpty());
    // Cleared when the dialog is destroyed, so the last check tells a deleted dialog from one that
    // was merely closed.
    QPointer<QWidget> opened;
    QString shownClass;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        // Class, modality and parent are read before close(), because the dialog may be gone once
        // trigger() returns.
        shownClass = QString::fromLatin1(opened->metaObject()->className());
        modal = opened->isModal() && opened->parentWidget() == &window;
        opened->close();
    });
    tool->trigger();
    QCOMPARE(shownClass, className);
    QVERIFY(modal);
    QTRY_VERIFY(opened.isNull());
}

// "Learn Timing…" of a cue says there is no Song Bank yet and opens the dialog for the cue.
void TestMenus::learnTimingFromTheCuePlan()
{
    ShellWindow window;
    auto *sidebar = window.findChild<CuePlanSidebar *>();
    QVERIFY(sidebar);
    QPointer<QWidget> opened;
    QString shownClass, status;
    QTimer::singleShot(0, [&] {
        opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        shownClass = QString::fromLatin1(opened->metaObject()->className());
        opened->close();
    });
    // Records the messages as they pass. The status bar holds one message at a time, and the one
    // looked for may have been replaced by the time the dialog is closed.
    QSignalSpy messages(window.statusBar(), &QStatusBar::messageChanged);
    // Sends the sidebar's request directly, with an id that no cue has. The dialog must open even
    // so, and the call returns once the timer has closed it.
    Q_EMIT sidebar->learnTimingRequested(QStringLiteral("no-such-cue"));
    QCOMPARE(shownClass, QStringLiteral("qiv::LearnTimingDialog"));
    // The signal also fires with an empty text when the bar is cleared, so the list is searched
    // for the expected opening words and not read at a fixed position.
    for (const QList<QVariant> &message : messages) {
        if (message.first().toString().startsWith(QStringLiteral("No Song Bank yet")))
            status = message.first().toString();
    }
    QVERIFY(!status.isEmpty());
    QTRY_VERIFY(opened.isNull());
}

#include "tst_menus.moc"
