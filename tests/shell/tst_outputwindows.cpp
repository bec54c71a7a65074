// The main window's output windows on two fixed displays: the audience window on the second
// display with the live slide, the AUD and STG pills and menu entries switching them, a
// dismissal stored as switched off, and the windows of further display outputs.

#include "engine/revozoruvengine.h"
#include "audio/livelevelmeter.h"
#include "detection/controller/detectioncontroller.h"
#include "outputs/allscreenswindow.h"
#include "outputs/atemswitcher.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/outputgradeeffect.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagedisplaywindow.h"
#include "render/widgets/slidecanvaswidget.h"
#include "setup/screens/screensetupdialog.h"
#include "shell/hotplugbanner.h"
#include "shell/outputroles.h"
#include "shell/shellwindow.h"
#include "support/enginefixture.h"
#include "support/offscreenscreens.h"
#include "support/temphome.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace qiv;

namespace {

// The space after the label is part of the match: "AUD" finds "AUD ON" and "AUD OFF" alike, but
// not a button whose text merely begins with those letters. Without a match the result is null.
QToolButton *outputPill(const QWidget &window, const QString &label)
{
    const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->text().startsWith(label + QLatin1Char(' ')))
            return button;
    }
    return nullptr;
}

// The id serves as the name too. The kind decides whether the output can have a window: the
// default hdmi is a display, ndi is not.
Output displayOutput(const QString &id, OutputKind kind = OutputKind::hdmi)
{
    Output output;
    output.id = id;
    output.name = id;
    output.kind = kind;
    return output;
}

// The ids are not checked against any outputs, which lets roleFunctions() assign "audience"
// without giving it a record.
Screen screenWith(const QString &id, ScreenRole role, const QStringList &outputIds)
{
    Screen screen;
    screen.id = id;
    screen.name = id;
    screen.role = role;
    for (const QString &outputId : outputIds)
        screen.outputAssignments.append(OutputAssignment{outputId, {}});
    return screen;
}

} // namespace

// The tests rely on the two displays that main() lays side by side: DISPLAY1 begins at x = 0 and
// DISPLAY2 at x = 1920. Apart from roleFunctions(), which works on a bare ScreenModel, they drive
// a real ShellWindow built on the home from init().
class TestOutputWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void roleFunctions();
    void audienceOpensOnSecondDisplayWithLiveSlide();
    void pillsCloseAndReopen();
    void missingDisplayRaisesTheBanner();
    void dismissalSwitchesTheRoleOff();
    void dismissalWhileHiddenChangesNothing();
    void furtherDisplayOutputs();
    void allScreensSwitcherAndMeter();
    void screenSetupMovesWindowsAndSlices();
    void stageNeverCoversTheAudience();
    void reassigningClearsTheBanner();

private:
    // It outlives the window of the running test, which is a local of the test method, and is
    // dropped in cleanup().
    std::unique_ptr<test::TempHome> m_home;
};

void TestOutputWindows::initTestCase()
{
    // Both names have to be set before the first default-constructed QSettings, which takes its
    // storage location from them.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestOutputWindows::init()
{
    // The home is in place before any setting is written. Tests that need further settings add
    // them before they construct the window.
    m_home = std::make_unique<test::TempHome>();
    m_home->keepServicesLocal();
    // No update check or privacy sheet reaches out of a window test.
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    // The variable belongs to the whole process and stays set between tests, so setting it again
    // changes nothing.
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

void TestOutputWindows::cleanup()
{
    m_home.reset();
}

void TestOutputWindows::roleFunctions()
{
    ScreenModel model;
    // Two audience screens share "ndi", and "audience" is assigned without a record in the
    // outputs, to cover duplicates and ids the model does not describe.
    model.screens = {screenWith(QStringLiteral("a"), ScreenRole::audience,
                                {QStringLiteral("hall"), QStringLiteral("ndi")}),
                     screenWith(QStringLiteral("b"), ScreenRole::audience,
                                {QStringLiteral("ndi"), QStringLiteral("audience")}),
                     screenWith(QStringLiteral("s"), ScreenRole::stage, {})};
    model.outputs = {displayOutput(QStringLiteral("hall")),
                     displayOutput(QStringLiteral("ndi"), OutputKind::ndi)};
    // The ids come in screen order with repeats dropped: screen "a" gives "hall" and "ndi", then
    // "b" adds just "audience".
    QCOMPARE(outputIdsForRole(model, 0), (QStringList{QStringLiteral("hall"), QStringLiteral("ndi"),
                                                      QStringLiteral("audience")}));
    // No stage screen has an output assigned, so the role falls back to its own id, "stage".
    QCOMPARE(outputIdsForRole(model, 1), QStringList{QStringLiteral("stage")});
    // An id without a record or a stored switch counts as on.
    QVERIFY(!isOutputDisabled(model, QStringLiteral("unknown")));
    QVERIFY(!isOutputDisabled(model, QStringLiteral("audience")));
    QVERIFY(isDisplayOutput(model, QStringLiteral("hall")));
    QVERIFY(!isDisplayOutput(model, QStringLiteral("ndi")));
    // A role id without a record is a display when no screen of its role has outputs.
    QVERIFY(!isDisplayOutput(model, QStringLiteral("audience")));
    QVERIFY(isDisplayOutput(model, QStringLiteral("stage")));

    // "stage" has no record in the model, so its switch is the stored one. The record is loaded,
    // changed and saved whole to keep its other fields as they were.
    Output stage = loadScreenOutput(QStringLiteral("stage"));
    stage.enabled = false;
    saveScreenOutput(QStringLiteral("stage"), stage);
    QVERIFY(isOutputDisabled(model, QStringLiteral("stage")));
    // "stage" is the single output of role 1, so switching it off leaves the role with nothing
    // live.
    QVERIFY(!roleHasLiveOutput(model, 1));
    // "hall" has a record in the model, and there the record's own flag decides, with nothing
    // saved to the settings.
    model.outputs[0].enabled = false;
    QVERIFY(isOutputDisabled(model, QStringLiteral("hall")));
    QVERIFY(roleHasLiveOutput(model, 0)); // "ndi" and "audience" are still on
}

void TestOutputWindows::audienceOpensOnSecondDisplayWithLiveSlide()
{
    ShellWindow window;
    window.show();
    // The window is opened from the event loop some time after show(), so the test polls for it
    // and then for its visibility.
    QTRY_VERIFY(window.audienceWindow());
    LiveOutputWindow *audience = window.audienceWindow();
    QTRY_VERIFY(audience->isVisible());
    QCOMPARE(audience->screen()->name(), QStringLiteral("DISPLAY2"));
    // The screen's name alone does not show where the window lies, so its rectangle is compared
    // with the area of the second display as well.
    QVERIFY(audience->geometry().intersects(QRect(1920, 0, 1920, 1080)));

    RevozoruvEngine *engine = window.engine();
    engine->runningOrder().append(test::textCue(QStringLiteral("Hymn"), 2, CueKind::song));
    // The new cue is addressed as the last one, so the test does not depend on what the running
    // order already holds. Indexes start at 0: slide 1 is the second of the two and reads "Hymn
    // 1".
    engine->live().goLive(engine->runningOrder().cues().size() - 1, 1);
    QTRY_COMPARE(audience->canvas()->slide().lines, QStringList{QStringLiteral("Hymn 1")});
}

void TestOutputWindows::pillsCloseAndReopen()
{
    ShellWindow window;
    window.show();
    QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
    // The pointer is kept to show below that closing hides this window and that reopening brings
    // back the same one.
    LiveOutputWindow *audience = window.audienceWindow();
    QToolButton *aud = outputPill(window, QStringLiteral("AUD"));
    QVERIFY(aud);
    QCOMPARE(aud->text(), QStringLiteral("AUD ON"));

    aud->click();
    // Checked without waiting: the window, the stored switch, the pill's text and the status
    // message must all have changed by the time click() returns.
    QVERIFY(!audience->isVisible());
    QVERIFY(!loadScreenOutput(QStringLiteral("audience")).enabled);
    QCOMPARE(aud->text(), QStringLiteral("AUD OFF"));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Output closed"));

    aud->click();
    QCOMPARE(window.audienceWindow(), audience); // kept and placed again
    QVERIFY(audience->isVisible());
    QCOMPARE(audience->screen()->name(), QStringLiteral("DISPLAY2"));
    QVERIFY(loadScreenOutput(QStringLiteral("audience")).enabled);
    QCOMPARE(aud->text(), QStringLiteral("AUD ON"));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Output on external display"));

    // The stage pill, through the menu's toggle as well.
    QToolButton *stg = outputPill(window, QStringLiteral("STG"));
    QVERIFY(stg);
    // The stage may start on or off, so the expected texts follow from this value. If it was on,
    // the menu entry must give "Stage display closed"; if it was off, "Stage display shown".
    const bool stageWasOn = window.stageOutputOn();
    QCOMPARE(stg->text(), stageWasOn ? QStringLiteral("STG ON") : QStringLiteral("STG OFF"));
    window.triggerMenuAction(QStringLiteral("Toggle Stage Screen"));
    QCOMPARE(window.stageOutputOn(), !stageWasOn);
    QCOMPARE(window.statusBar()->currentMessage(), stageWasOn
                                                           ? QStringLiteral("Stage display closed")
                                                           : QStringLiteral("Stage display shown"));
    // The stage window may not exist at all. If it does, its visibility must agree with what the
    // main window wants.
    if (StageDisplayWindow *stage = window.stageWindow())
        QCOMPARE(stage->isVisible(), window.stageWindowWanted());
    // The pill undoes what the menu entry did, which shows that both work on the same switch.
    stg->click();
    QCOMPARE(window.stageOutputOn(), stageWasOn);
}

void TestOutputWindows::missingDisplayRaisesTheBanner()
{
    // Stored before the window is built, so that the first placement already looks for a display
    // that is not among the two.
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("HDMI-9"));
    ShellWindow window;
    window.show();
    auto *banner = window.findChild<HotPlugBanner *>();
    QVERIFY(banner);
    QTRY_COMPARE(banner->lostDisplays(), QStringList{QStringLiteral("HDMI-9")});
    // The window exists but stays hidden: a missing display does not send the audience to the free
    // second one.
    QVERIFY(window.audienceWindow() && !window.audienceWindow()->isVisible());
    // The output stays switched on: only the display is missing.
    QCOMPARE(outputPill(window, QStringLiteral("AUD"))->text(), QStringLiteral("AUD ON"));
}

void TestOutputWindows::dismissalSwitchesTheRoleOff()
{
    ShellWindow window;
    window.show();
    QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
    LiveOutputWindow *audience = window.audienceWindow();
    // Escape on the audience window dismisses it, as closing it by hand does.
    QTest::keyClick(audience, Qt::Key_Escape);
    // Waiting for the stored switch is enough. Once it is off, the window and the pill are checked
    // without a further wait.
    QTRY_VERIFY(!loadScreenOutput(QStringLiteral("audience")).enabled);
    QVERIFY(!audience->isVisible());
    QCOMPARE(outputPill(window, QStringLiteral("AUD"))->text(), QStringLiteral("AUD OFF"));
}

void TestOutputWindows::dismissalWhileHiddenChangesNothing()
{
    ShellWindow window;
    window.show();
    QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
    // hide() follows at once, before the event loop runs again. Anything the dismissal left queued
    // is handled during the short wait, with the main window already hidden, and must then leave
    // the audience switched on.
    window.outputWindowDismissed(QStringLiteral("audience"));
    window.hide();
    QTest::qWait(20);
    QVERIFY(loadScreenOutput(QStringLiteral("audience")).enabled);
}

void TestOutputWindows::furtherDisplayOutputs()
{
    ShellWindow window;
    window.show();
    QTRY_VERIFY(window.audienceWindow());
    RevozoruvEngine *engine = window.engine();
    // This is a reference to the engine's own model. Editing it tells nobody, so screensChanged()
    // is emitted by hand after each round of edits.
    ScreenModel &model = engine->lookModel().screenModel();
    // Three cases: "foyer" is a display on a stage screen and gets a window, "feed" is no display,
    // and "wall" is a display on a multiview screen. The last two get none.
    model.outputs.append(displayOutput(QStringLiteral("foyer")));
    model.outputs.append(displayOutput(QStringLiteral("feed"), OutputKind::ndi));
    model.outputs.append(displayOutput(QStringLiteral("wall")));
    model.screens.append(screenWith(QStringLiteral("lobby"), ScreenRole::stage,
                                    {QStringLiteral("foyer"), QStringLiteral("feed")}));
    model.screens.append(
            screenWith(QStringLiteral("mv"), ScreenRole::multiview, {QStringLiteral("wall")}));
    // The key is built from the output's id, just as "screen/audienceDisplay" is for the audience.
    QSettings().setValue(QStringLiteral("screen/foyerDisplay"), QStringLiteral("DISPLAY2"));
    Q_EMIT engine->lookModel().screensChanged();

    // The class of the window follows from the role of the screen that the output is assigned to.
    QVERIFY(qobject_cast<StageDisplayWindow *>(window.outputWindow(QStringLiteral("foyer"))));
    QVERIFY(!window.outputWindow(QStringLiteral("feed")));
    QVERIFY(!window.outputWindow(QStringLiteral("wall")));
    // A QPointer turns null when its object is destroyed, so the check further down can tell a
    // deleted window from one that is merely hidden.
    QPointer<QWidget> stageKind = window.outputWindow(QStringLiteral("foyer"));
    QVERIFY(stageKind->isVisible());

    // Moved to an audience screen: the stage-kind window goes, an audience-kind one opens.
    model.screens.last().outputAssignments.append(OutputAssignment{QStringLiteral("foyer"), {}});
    // The last screen is "mv", which now holds "wall" and "foyer" as an audience screen.
    model.screens.last().role = ScreenRole::audience;
    // The last screen but one is "lobby", and its first assignment is "foyer". Removing it leaves
    // "foyer" on the audience screen alone and "feed" where it was.
    model.screens[model.screens.size() - 2].outputAssignments.removeFirst();
    Q_EMIT engine->lookModel().screensChanged();
    QPointer<LiveOutputWindow> audienceKind
            = qobject_cast<LiveOutputWindow *>(window.outputWindow(QStringLiteral("foyer")));
    QVERIFY(audienceKind);
    QCOMPARE(audienceKind->outputId(), QStringLiteral("foyer"));
    QVERIFY(audienceKind->isVisible());
    QTRY_VERIFY(!stageKind);
    // The multiview screen became an audience screen: its display output gets a window now.
    QVERIFY(window.outputWindow(QStringLiteral("wall")));

    // Switched off: the window closes and its entry goes.
    setOutputsEnabled(engine, {QStringLiteral("foyer")}, false);
    // The lookup stops finding the window at once, while the object itself is destroyed a little
    // later, hence the polling in the next check.
    QVERIFY(!window.outputWindow(QStringLiteral("foyer")));
    QTRY_VERIFY(audienceKind.isNull());
}

void TestOutputWindows::allScreensSwitcherAndMeter()
{
    // A switcher nobody answers: a cue asking for a cut warns in the status bar.
    QSettings().setValue(QStringLiteral("prefs/atemEnabled"), true);
    // The loopback host keeps the connection attempt on this computer. These settings are stored
    // before the window is built.
    QSettings().setValue(QStringLiteral("prefs/atemHost"), QStringLiteral("127.0.0.1"));
    QSettings().setValue(QStringLiteral("prefs/atemPort"), 9);
    ShellWindow window;
    window.show();
    RevozoruvEngine *engine = window.engine();
    Cue cue = test::textCue(QStringLiteral("Walk-in"), 1);
    // The trigger is what makes going live ask the switcher for a cut.
    cue.atemTrigger = AtemTrigger{3, -1};
    engine->runningOrder().append(cue);
    engine->live().goLive(engine->runningOrder().cues().size() - 1, 0);
    // No wait is needed: the warning is in the status bar when goLive() returns.
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("“Walk-in” asked the switcher to cut, but the ATEM is not connected."));
    QVERIFY(window.switcher());

    // Output › All Screens opens the one window.
    QAction *allScreens = window.findChild<QAction *>(QStringLiteral("outputAllScreensAction"));
    QVERIFY(allScreens && allScreens->isEnabled());
    QVERIFY(allScreens->property("waitsFor").toString().isEmpty());
    allScreens->trigger();
    AllScreensWindow *opened = nullptr;
    // The application's top-level widgets include the main and output windows too. The cast picks
    // out the right class and the visibility check passes over one that is not open.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *all = qobject_cast<AllScreensWindow *>(widget); all && all->isVisible())
            opened = all;
    QVERIFY(opened);
    QVERIFY(!opened->tiles().isEmpty());
    opened->close();

    // The listening pill's meter shows only while detection listens.
    LiveLevelMeter *meter = window.levelMeter();
    QVERIFY(meter);
    // isHidden() asks about the meter itself, whatever its parents do. While listening,
    // isVisible() is used instead, which needs the parents to be shown as well.
    QVERIFY(meter->isHidden());
    auto *detection = window.findChild<DetectionController *>();
    // The demo back end listens without a microphone.
    detection->setBackend(QStringLiteral("stub"));
    detection->start();
    QTRY_VERIFY(detection->isListening());
    QVERIFY(meter->isVisible());
    detection->stop();
    // Stopping takes effect at once: the meter is hidden and its level is back at zero, with no
    // reading left over.
    QVERIFY(meter->isHidden());
    QCOMPARE(meter->level(), 0.0);
}

void TestOutputWindows::screenSetupMovesWindowsAndSlices()
{
    ShellWindow window;
    window.show();
    QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
    LiveOutputWindow *audience = window.audienceWindow();
    QCOMPARE(audience->screen()->name(), QStringLiteral("DISPLAY2"));

    // While the dialog runs: the audience output sent to the first display moves at once, and
    // a stored slice reaches its window through outputsSwitched.
    bool ran = false;
    // Queued before the dialog opens, because the menu action does not return while the dialog
    // runs. The function is then called from the dialog's own event loop.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<ScreenSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->currentOutputKey(), QStringLiteral("audience"));
        auto *destination = dialog->findChild<QToolButton *>(QStringLiteral("DestinationButton"));
        for (QAction *action : destination->menu()->actions()) {
            if (action->text().startsWith(QLatin1String("DISPLAY1")))
                action->trigger();
        }
        // The dialog has not been accepted yet, so this shows that the choice takes effect
        // straight away.
        QCOMPARE(audience->screen()->name(), QStringLiteral("DISPLAY1"));
        // Widgets waiting for deletion are destroyed now, so the search below meets just the
        // buttons that remain in the dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
            if (button->property("wallMode") == QStringLiteral("Grouped"))
                button->click();
        }
        auto *effect = audience->findChild<OutputGradeEffect *>();
        QVERIFY(effect && effect->wallSlice());
        // Grouped mode spreads the picture over two parts, one for each display, and the audience
        // window's effect must already carry its slice.
        QCOMPARE(effect->wallSlice()->count, 2);
        ran = true;
        dialog->accept();
    });
    window.triggerMenuAction(QStringLiteral("Screen Setup"));
    QVERIFY(ran);
    // The closed dialog is deleted through a posted event. Sending that event here lets the next
    // line check that none is left under the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.findChild<ScreenSetupDialog *>());
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceDisplay")).toString(),
             QStringLiteral("DISPLAY1"));

    // The hot-plug banner's REASSIGN opens the same dialog.
    ran = false;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<ScreenSetupDialog *>(QApplication::activeModalWidget());
        ran = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    // The signal is handled during the emission and the dialog runs inside it, so the flag is
    // already set when the next line reads it.
    emit window.findChild<HotPlugBanner *>()->reassignRequested();
    QVERIFY(ran);
}

namespace {

// Runs Output › Screen Setup… and picks the display for the current output there.
void assignInScreenSetup(ShellWindow &window, const QString &display)
{
    bool ran = false;
    // The timer has to be started before the menu action, which returns after the dialog has
    // closed.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<ScreenSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *destination = dialog->findChild<QToolButton *>(QStringLiteral("DestinationButton"));
        for (QAction *action : destination->menu()->actions()) {
            // The start of the text is compared, so an entry may carry more behind the display's
            // name.
            if (action->text().startsWith(display))
                action->trigger();
        }
        ran = true;
        dialog->accept();
    });
    window.triggerMenuAction(QStringLiteral("Screen Setup"));
    QVERIFY(ran);
    // Destroys the dialog now, so that the caller continues with a window that has no closed
    // dialog left under it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// A laptop and a projector, nothing assigned: the audience takes the projector and the stage
// display waits as a window on the laptop; assigning the audience there changes nothing for it.
void TestOutputWindows::stageNeverCoversTheAudience()
{
    ShellWindow window;
    window.show();
    QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
    // Qt counts a minimised window as visible, so this check and the one for isMinimized() below
    // can both hold.
    QTRY_VERIFY(window.stageWindow() && window.stageWindow()->isVisible());
    LiveOutputWindow *audience = window.audienceWindow();
    StageDisplayWindow *stage = window.stageWindow();
    // The same rectangle that main() gives DISPLAY2; the two have to be changed together.
    const QRect projector(1920, 0, 1920, 1080);
    QCOMPARE(audience->screen()->name(), QStringLiteral("DISPLAY2"));
    QVERIFY(!stage->isFullScreen());
    QVERIFY(!stage->geometry().intersects(projector));
    // It waits minimised, not over the operator's window.
    QVERIFY(stage->isMinimized());

    // The audience already sits on this display by automatic choice. Picking it stores the choice,
    // and the placement that follows must leave the stage off the projector.
    assignInScreenSetup(window, QStringLiteral("DISPLAY2"));
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceDisplay")).toString(),
             QStringLiteral("DISPLAY2"));
    QVERIFY(audience->isVisible());
    QVERIFY(audience->geometry().intersects(projector));
    QVERIFY(stage->isVisible());
    QVERIFY(!stage->isFullScreen());
    QVERIFY(!stage->geometry().intersects(projector));
}

// The display-lost banner goes once the output is on a display again.
void TestOutputWindows::reassigningClearsTheBanner()
{
    // None of the displays from main() has this name, so the audience output starts out as lost.
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("HDMI-9"));
    ShellWindow window;
    window.show();
    auto *banner = window.findChild<HotPlugBanner *>();
    QTRY_COMPARE(banner->lostDisplays(), QStringList{QStringLiteral("HDMI-9")});
    QTRY_VERIFY(banner->isVisible());

    assignInScreenSetup(window, QStringLiteral("DISPLAY2"));
    // Nothing is polled from here on: the window must be placed and the banner cleared when the
    // dialog has closed.
    QVERIFY(window.audienceWindow()->isVisible());
    QCOMPARE(window.audienceWindow()->screen()->name(), QStringLiteral("DISPLAY2"));
    QVERIFY(banner->lostDisplays().isEmpty());
    QVERIFY(!banner->isVisible());
}

int main(int argc, char **argv)
{
    // The displays have to be described before QApplication is constructed, since that is when the
    // platform plugin sets up its screens. This is why the file has its own main() in place of
    // QTEST_MAIN, which would construct the application itself.
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY2"), QRect(1920, 0, 1920, 1080)}});
    QApplication app(argc, argv);
    TestOutputWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outputwindows.moc"
