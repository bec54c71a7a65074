/*
 * Drives the output panel by its buttons on a real engine and checks the button state together
 * with what lies behind it. The hidden content layers sit in one process-wide table keyed by
 * screen role; a click on a layer pill changes that table, and OutputBus::changed reports each
 * change with its role. The clear target, 0 for all, 1 for audience and 2 for stage, decides which
 * roles a click reaches and also how the pills read. Since the table outlives a single test, it is
 * emptied before and after each one. The panel is created on first use, so that a test can prepare
 * settings or signal spies beforehand.
 */
#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "workspaces/outputcontrols.h"
#include "workspaces/outputpanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// Matches the whole current text, so "AUD" finds the target pill and not the output pill reading
// "AUD OFF". A pill whose label changes has to be held by pointer or found by object name; null
// means no button has that text now.
QToolButton *pillNamed(QWidget *panel, const QString &text)
{
    for (QToolButton *button : panel->findChildren<QToolButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// value() gives an empty set for a role with no entry and doesn't add one, so looking never alters
// the shared table.
QSet<QString> clearedOn(const QString &role)
{
    return clearedLayersByScreen().value(role);
}

// Turns the key list into a set because the order in which layers were hidden doesn't matter to
// the comparisons.
QSet<QString> allContent()
{
    const QStringList keys = contentLayerKeys();
    return QSet<QString>(keys.begin(), keys.end());
}

// Banners differ by id alone, so a test can tell which one is showing only through showingId().
LowerThird banner(const QString &id)
{
    LowerThird lt;
    lt.id = id;
    lt.title = QStringLiteral("Jane Doe");
    lt.subtitle = QStringLiteral("Pastor");
    return lt;
}

} // namespace

class TestOutputPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void inspectorTabsFoldAndSwitch();
    void openInspectorFromTheMainWindow();
    void clearTargetPersistsAndReachesEngine();
    void clearActsOnTheTargetSide();
    void layerPillsActPerSide_data();
    void layerPillsActPerSide();
    void allClearClearsEverythingUntilItReadsRestore();
    void allClearRestoresLayersSwitchedOffOneByOne();
    void lowerThirdPillRemembersWhatItTookDown();
    void clearKeysClickTheirPills();
    void outputPillsShowTheirState();

private:
    // Declared before the panel because members are destroyed in reverse order: the panel, which
    // is given this fixture's engine, has to go first.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<OutputPanel> m_panel;

    // Creates the panel on the first call and hands back the same one until m_panel is reset.
    // Whatever the constructor should read, such as a stored clear target, must be in place before
    // that call.
    OutputPanel *panel()
    {
        if (!m_panel)
            m_panel = std::make_unique<OutputPanel>(m_fixture->engine());
        return m_panel.get();
    }
};

// QSettings and the application data folder are both located through these two names, so they are
// set before any panel exists. The variable is removed in case the shell running the tests has it
// set.
void TestOutputPanel::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    qunsetenv("QIV_LAYOUT_SPY");
}

// A new engine for each test, and an emptied table, since a layer left hidden by an earlier test
// would show up as a pill already checked.
void TestOutputPanel::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    clearedLayersByScreen().clear();
}

// Frees the panel before the engine it works on, then empties the table so nothing is left for
// code that runs later in the process.
void TestOutputPanel::cleanup()
{
    m_panel.reset();
    m_fixture.reset();
    clearedLayersByScreen().clear();
}

// The tabs work as a fold: clicking a closed tab opens it, clicking another switches, and clicking
// the open one closes the stack. openTab() is -1 while closed.
void TestOutputPanel::inspectorTabsFoldAndSwitch()
{
    OutputPanel *p = panel();
    auto *stack = p->findChild<QStackedWidget *>();
    QVERIFY(stack);
    p->show();
    QVERIFY(stack->isHidden());
    QCOMPARE(p->openTab(), -1);

    QList<QToolButton *> tabs;
    for (QToolButton *b : p->findChildren<QToolButton *>())
        if (b->objectName() == QLatin1String("InspectorTab"))
            tabs << b;
    QCOMPARE(tabs.size(), 6);
    // Reads the buttons anew on each call and returns the indexes of the checked ones, which shows
    // both a wrong tab and a second tab left checked.
    const auto checkedTabs = [&] {
        QList<int> ids;
        for (int i = 0; i < tabs.size(); ++i)
            if (tabs[i]->isChecked())
                ids << i;
        return ids;
    };

    QTest::mouseClick(tabs[0], Qt::LeftButton);
    QVERIFY(stack->isVisible());
    QCOMPARE(p->openTab(), 0);
    QCOMPARE(checkedTabs(), QList<int>{0});

    QTest::mouseClick(tabs[1], Qt::LeftButton);
    QCOMPARE(p->openTab(), 1);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(checkedTabs(), QList<int>{1});

    // Clicking the open tab again must leave no tab checked, which a plain exclusive button group
    // would not allow by itself.
    QTest::mouseClick(tabs[1], Qt::LeftButton);
    QVERIFY(stack->isHidden());
    QCOMPARE(p->openTab(), -1);
    QVERIFY(checkedTabs().isEmpty());
}

void TestOutputPanel::openInspectorFromTheMainWindow()
{
    OutputPanel *p = panel();
    p->show();
    auto *stack = p->findChild<QStackedWidget *>();
    // A negative first argument leaves the inspector closed, whatever the second one says.
    p->openInspector(-1, 2);
    QVERIFY(stack->isHidden());
    QCOMPARE(p->openTab(), -1);
    p->openInspector(3, -1);
    QVERIFY(stack->isVisible());
    QCOMPARE(stack->currentIndex(), 3);
    // Switches from tab 3, which is open at this point, to tab 2, so the check can't pass by the
    // tab having been there already.
    p->showMacrosWithSermon();
    QCOMPARE(p->openTab(), 2);
    // The panel lists no suggestions: nothing changes.
    p->showVerseSuggestions({VerseHit{}});
    QCOMPARE(p->openTab(), 2);

    // The layout log follows the variable as it was when the program started.
    qputenv("QIV_LAYOUT_SPY", "1");
    // Built while the variable is set, yet no log file may appear, because the value was settled
    // before this point. The variable is removed again right after, so it doesn't reach the tests
    // that follow.
    OutputPanel later(m_fixture->engine());
    qunsetenv("QIV_LAYOUT_SPY");
    QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/layout-spy.log")));
}

void TestOutputPanel::clearTargetPersistsAndReachesEngine()
{
    // Written before panel() is first called, since the stored target is read when the panel is
    // built: 2 has to arrive in the engine as stage.
    QSettings().setValue(QStringLiteral("output/clearTarget"), 2);
    RevozoruvEngine *engine = m_fixture->engine();
    // The spy is attached before the panel exists, so it also catches the signal sent while the
    // constructor passes the target on.
    QSignalSpy live(&engine->live(), &LiveModel::liveChanged);
    OutputPanel *p = panel();
    QCOMPARE(engine->live().clearTarget(), ClearTarget::stage);
    QVERIFY(live.count() >= 1);
    QToolButton *stg = pillNamed(p, QStringLiteral("STG"));
    QVERIFY(stg && stg->isChecked());

    QToolButton *aud = pillNamed(p, QStringLiteral("AUD"));
    QVERIFY(aud);
    // Drops the signals from construction, so the count of 1 below belongs to the click alone.
    live.clear();
    QTest::mouseClick(aud, Qt::LeftButton);
    QCOMPARE(QSettings().value(QStringLiteral("output/clearTarget")).toInt(), 1);
    QCOMPARE(engine->live().clearTarget(), ClearTarget::audience);
    QCOMPARE(live.count(), 1);

    // The next start reads it back.
    m_panel.reset();
    // Moves the engine away from the stored value first. Without this it would still be on
    // audience from the click, and the check would pass even if the new panel read nothing.
    engine->live().setClearTarget(ClearTarget::all);
    OutputPanel again(engine);
    QCOMPARE(engine->live().clearTarget(), ClearTarget::audience);
    QVERIFY(pillNamed(&again, QStringLiteral("AUD"))->isChecked());
}

// With one side as target, CLEAR hides that side and the cue stays at index 0. With target 0 it
// ends the cue, and the index goes to -1.
void TestOutputPanel::clearActsOnTheTargetSide()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().append(textCue(QStringLiteral("Welcome"), 2));
    engine->live().goLive(0, 0);
    OutputPanel *p = panel();
    p->setClearTarget(1);
    QTest::mouseClick(pillNamed(p, QStringLiteral("CLEAR")), Qt::LeftButton);
    QVERIFY(engine->live().audienceCleared());
    QVERIFY(!engine->live().stageCleared());
    QCOMPARE(engine->live().cueIndex(), 0);

    p->setClearTarget(0);
    QTest::mouseClick(pillNamed(p, QStringLiteral("CLEAR")), Qt::LeftButton);
    QCOMPARE(engine->live().cueIndex(), -1);

    // Found by object name because its text turns to "SHOW" once the output is black.
    QToolButton *black = p->findChild<QToolButton *>(QStringLiteral("BlackPill"));
    // The CLEAR on all sides took the cue off, so it has to go live again before black and take
    // have something to act on.
    engine->live().goLive(0, 0);
    QVERIFY(!engine->live().blank());
    QTest::mouseClick(black, Qt::LeftButton);
    QVERIFY(engine->live().blank());
    QCOMPARE(black->text(), QStringLiteral("SHOW"));

    // The cue has two slides and went live on slide 0, so one take moves it to slide 1.
    QTest::mouseClick(p->findChild<QToolButton *>(QStringLiteral("TakePill")), Qt::LeftButton);
    QCOMPARE(engine->live().slideIndex(), 1);
}

// Each row pairs a pill's label with the key its layer has in the table; the two differ for text,
// where "TXT" stands for "slide".
void TestOutputPanel::layerPillsActPerSide_data()
{
    QTest::addColumn<QString>("pill");
    QTest::addColumn<QString>("layer");
    QTest::newRow("text") << QStringLiteral("TXT") << QStringLiteral("slide");
    QTest::newRow("media") << QStringLiteral("MEDIA") << QStringLiteral("media");
}

// Follows one layer through the three targets: hidden on the audience, then on the stage as well,
// then brought back on both. The pill is checked only when the layer is hidden on each side the
// target covers.
void TestOutputPanel::layerPillsActPerSide()
{
    QFETCH(QString, pill);
    QFETCH(QString, layer);
    OutputPanel *p = panel();
    QToolButton *button = pillNamed(p, pill);
    QVERIFY(button && button->isCheckable());
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);

    p->setClearTarget(1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clearedOn(QStringLiteral("audience")), QSet<QString>{layer});
    QVERIFY(clearedOn(QStringLiteral("stage")).isEmpty());
    // One role changed, so there is one signal, and its first argument names that role.
    QCOMPARE(bus.count(), 1);
    QCOMPARE(bus.at(0).at(0).toString(), QStringLiteral("audience"));
    QVERIFY(button->isChecked()); // still checked after the bus round trip

    // The stage still shows the layer: the pill follows the new target.
    p->setClearTarget(2);
    QVERIFY(!button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clearedOn(QStringLiteral("stage")), QSet<QString>{layer});
    QCOMPARE(clearedOn(QStringLiteral("audience")), QSet<QString>{layer});

    // Both sides hide it now, so ALL shows it checked; a click brings it back everywhere.
    p->setClearTarget(0);
    QVERIFY(button->isChecked());
    bus.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(clearedOn(QStringLiteral("stage")).isEmpty());
    QVERIFY(clearedOn(QStringLiteral("audience")).isEmpty());
    // Target 0 covers two roles, and each one reports its own change.
    QCOMPARE(bus.count(), 2);
    QVERIFY(!button->isChecked());
}

void TestOutputPanel::allClearClearsEverythingUntilItReadsRestore()
{
    OutputPanel *p = panel();
    auto *pill = p->findChild<QToolButton *>(QStringLiteral("allClearPill"));
    QVERIFY(pill);
    QCOMPARE(pill->text(), QStringLiteral("ALL CLR"));
    // Kept for comparison after the label swaps to the other text: the pill must not change width,
    // or its neighbours would shift under the operator's pointer.
    const int width = pill->width();
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);

    QTest::mouseClick(pill, Qt::LeftButton);
    QCOMPARE(bus.count(), 8); // four layers on two roles
    QCOMPARE(clearedOn(QStringLiteral("audience")), allContent());
    QCOMPARE(clearedOn(QStringLiteral("stage")), allContent());
    QCOMPARE(pill->text(), QStringLiteral("RESTORE"));
    QVERIFY(pill->styleSheet().contains(QLatin1String("#f59e0b")));
    QCOMPARE(pill->width(), width);
    QVERIFY(pillNamed(p, QStringLiteral("TXT"))->isChecked());

    bus.clear();
    QTest::mouseClick(pill, Qt::LeftButton);
    // Restoring sends one signal per role, 2 in all, while clearing sent one per layer and role, 4
    // x 2 = 8.
    QCOMPARE(bus.count(), 2);
    QVERIFY(clearedOn(QStringLiteral("audience")).isEmpty());
    QVERIFY(clearedOn(QStringLiteral("stage")).isEmpty());
    QCOMPARE(pill->text(), QStringLiteral("ALL CLR"));
    QVERIFY(pill->styleSheet().isEmpty());
    QVERIFY(!pillNamed(p, QStringLiteral("TXT"))->isChecked());
}

// The pill reads RESTORE only when each content layer is hidden on each side of the target.
// Anything less counts as not cleared, so a click hides what is left.
void TestOutputPanel::allClearRestoresLayersSwitchedOffOneByOne()
{
    OutputPanel *p = panel();
    auto *pill = p->findChild<QToolButton *>(QStringLiteral("allClearPill"));

    // With only the text off it still reads ALL CLR, and a click takes everything off
    // rather than bringing the text back on air.
    QTest::mouseClick(pillNamed(p, QStringLiteral("TXT")), Qt::LeftButton);
    QCOMPARE(pill->text(), QStringLiteral("ALL CLR"));
    QTest::mouseClick(pill, Qt::LeftButton);
    QCOMPARE(clearedOn(QStringLiteral("audience")), allContent());
    QCOMPARE(clearedOn(QStringLiteral("stage")), allContent());
    QCOMPARE(pill->text(), QStringLiteral("RESTORE"));

    // All off on the audience only: with target AUD it reads RESTORE and restores there.
    clearedLayersByScreen().clear();
    // Emptying the table directly tells the panel nothing, so this call also makes the pill read
    // the table again. The click after it then clears the audience instead of restoring.
    p->setClearTarget(1);
    QTest::mouseClick(pill, Qt::LeftButton);
    QCOMPARE(clearedOn(QStringLiteral("audience")), allContent());
    QVERIFY(clearedOn(QStringLiteral("stage")).isEmpty());
    // Switched to ALL, the stage still shows everything: the pill clears it too.
    p->setClearTarget(0);
    QCOMPARE(pill->text(), QStringLiteral("ALL CLR"));
    QTest::mouseClick(pill, Qt::LeftButton);
    QCOMPARE(clearedOn(QStringLiteral("stage")), allContent());
    QCOMPARE(clearedOn(QStringLiteral("audience")), allContent());
    // This mirror's id was never written to the table by the test, yet it counts as cleared,
    // because the audience role it belongs to is.
    QVERIFY(allContentLayersCleared({QStringLiteral("audience-mirror-1")}));
}

// The pill takes the showing lower third down and remembers its id, so that the next click can
// show the same one again. It is checked only while it holds such an id.
void TestOutputPanel::lowerThirdPillRemembersWhatItTookDown()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LowerThirdModel &lowerThirds = engine->lowerThirdModel();
    engine->saveLowerThird(banner(QStringLiteral("speaker")));
    engine->saveLowerThird(banner(QStringLiteral("host")));
    OutputPanel *p = panel();
    QToolButton *l3 = pillNamed(p, QStringLiteral("L3"));
    QVERIFY(l3);

    // Nothing on air: the pill flips back and the engine is not asked.
    QSignalSpy state(&lowerThirds, &LowerThirdModel::lowerThirdStateChanged);
    QTest::mouseClick(l3, Qt::LeftButton);
    QVERIFY(!l3->isChecked());
    QCOMPARE(state.count(), 0);

    lowerThirds.show(QStringLiteral("speaker"));
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("speaker"));
    QTest::mouseClick(l3, Qt::LeftButton);
    QVERIFY(l3->isChecked());
    QVERIFY(lowerThirds.showingId().isEmpty());
    QTest::mouseClick(l3, Qt::LeftButton);
    QVERIFY(!l3->isChecked());
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("speaker"));

    // Another lower third shown from elsewhere makes the pill forget the first one.
    QTest::mouseClick(l3, Qt::LeftButton);
    QVERIFY(l3->isChecked());
    // Shown through the model and not the pill. The remembered "speaker" is dropped, so the next
    // two clicks take down and bring back "host".
    lowerThirds.show(QStringLiteral("host"));
    QVERIFY(!l3->isChecked());
    QTest::mouseClick(l3, Qt::LeftButton);
    QVERIFY(lowerThirds.showingId().isEmpty());
    QTest::mouseClick(l3, Qt::LeftButton);
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("host"));
}

void TestOutputPanel::clearKeysClickTheirPills()
{
    OutputPanel *p = panel();
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
    // Keys outside 1 to 4 are ignored: 0 and 5 sit just past either end and must not send a
    // signal.
    p->pressClearKey(0);
    p->pressClearKey(5);
    QCOMPARE(bus.count(), 0);
    p->pressClearKey(1);
    QVERIFY(pillNamed(p, QStringLiteral("TXT"))->isChecked());
    QVERIFY(clearedOn(QStringLiteral("stage")).contains(QStringLiteral("slide")));
    p->pressClearKey(2);
    QVERIFY(clearedOn(QStringLiteral("audience")).contains(QStringLiteral("media")));
    // Two of the four layers are hidden by now, so the first press hides the rest and the second
    // one restores everything.
    p->pressClearKey(4);
    QCOMPARE(clearedOn(QStringLiteral("audience")), allContent());
    p->pressClearKey(4);
    QVERIFY(clearedOn(QStringLiteral("audience")).isEmpty());
    QVERIFY(!pillNamed(p, QStringLiteral("TXT"))->isChecked());
}

// A click on an output pill just emits a request. The label and dot change when the on state is
// passed back in through the setters, so the dot is still the faint one after both clicks.
void TestOutputPanel::outputPillsShowTheirState()
{
    OutputPanel *p = panel();
    QSignalSpy audience(p, &OutputPanel::toggleAudienceOutput);
    QSignalSpy stage(p, &OutputPanel::toggleStageOutput);
    QToolButton *aud = pillNamed(p, QStringLiteral("AUD OFF"));
    QToolButton *stg = pillNamed(p, QStringLiteral("STG OFF"));
    QVERIFY(aud && stg);
    QTest::mouseClick(aud, Qt::LeftButton);
    QTest::mouseClick(stg, Qt::LeftButton);
    QCOMPARE(audience.count(), 1);
    QCOMPARE(stage.count(), 1);

    // Draws the icon at a fixed size and a pixel ratio of 1.0, so that point (3, 3) falls inside
    // the dot whatever the screen's scaling.
    const auto dot = [](QToolButton *pill) {
        const QImage image = pill->icon().pixmap(QSize(10, 6), 1.0).toImage();
        return image.pixelColor(3, 3);
    };
    // An alpha of 51 is 20% of 255, the faint dot of an output that is off.
    QCOMPARE(dot(aud).alpha(), 51);
    p->setAudienceOutputOn(true);
    p->setStageOutputOn(true);
    QCOMPARE(aud->text(), QStringLiteral("AUD ON"));
    QCOMPARE(stg->text(), QStringLiteral("STG ON"));
    // rgb() ignores the alpha of the colour, so this checks the hue alone.
    QCOMPARE(dot(aud).rgb(), QColor(0xC8, 0x10, 0x2E).rgb());
    QCOMPARE(dot(stg).rgb(), QColor(0x22, 0xC5, 0x5E).rgb());
    // Qt reads eight hex digits as alpha first: 99 is 153 of 255, or 60%, followed by the same red
    // as the dot.
    QVERIFY(aud->styleSheet().contains(QLatin1String("#99c8102e")));
}

QTEST_MAIN(TestOutputPanel)
#include "tst_outputpanel.moc"
