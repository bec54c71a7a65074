// The output panel's inspector pages on the real engine and library database: TIMERS,
// MESSAGES, MACROS, LANES, ZONES and CUE.

#include "audio/audioengine.h"
#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "render/timeroverlaystyle.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/fakeclock.h"
#include "workspaces/outputpanel.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// The style checks search for this text as it stands, so it must stay in the lower-case form with
// alpha that QColor::name(HexArgb) gives.
const QString amberArgb = QStringLiteral("#fff59e0b");
const QString greenArgb = QStringLiteral("#ff22c55e");

// Deletes the widgets a rebuild left for later.
void settle()
{
    // A null receiver covers the whole application. Without this call a lookup by name could still
    // return a row that has been replaced but is waiting for its deferred delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Inspector page `index`: a page is built when first opened, so its tab opens it once and
// folds the inspector away again.
QWidget *page(OutputPanel *panel, int index)
{
    // An index past the last tab gives null here; the click is then skipped and only the search
    // below decides the result.
    QToolButton *tab = panel->findChildren<QToolButton *>(QStringLiteral("InspectorTab")).value(index);
    // A click on the tab that is already open would fold it, so that case is left alone.
    if (tab && panel->openTab() != index) {
        const bool folded = panel->openTab() < 0;
        tab->click();
        // openTab() below zero means folded. The second click restores that state; if another page
        // was open, the requested one stays open instead.
        if (folded)
            tab->click();
    }
    // Pages are recognised by their property, not by object name. The isValid() test matters for
    // index 0, because toInt() on a missing property also gives 0 and any plain widget would
    // match.
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        if (w->property("inspectorPage").isValid() && w->property("inspectorPage").toInt() == index)
            return w;
    }
    return nullptr;
}

// Callers mostly use the pointer straight away, so the warning puts the missing name in the test
// log first.
template<typename T>
T *named(QWidget *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qWarning("no child named %s", qPrintable(name));
    return found;
}

// Visible, not-yet-deleted buttons of a page with that text.
QToolButton *buttonWithText(QWidget *root, const QString &text)
{
    // isHidden() reads the button's own state, whereas isVisible() is false for everything inside
    // a folded page. The first match wins, so the text should be unique among the page's shown
    // buttons.
    for (QToolButton *b : root->findChildren<QToolButton *>()) {
        if (b->text() == text && !b->isHidden())
            return b;
    }
    return nullptr;
}

// Collects the buttons with this object name that would be on screen if root were.
QList<QToolButton *> shownButtons(QWidget *root, const QString &name)
{
    QList<QToolButton *> out;
    for (QToolButton *b : root->findChildren<QToolButton *>(name)) {
        bool shown = true;
        // The walk stops before root, so a folded page still reports its buttons, while a hidden
        // container between button and root rules its buttons out.
        for (QWidget *w = b; w && w != root; w = w->parentWidget())
            shown = shown && !w->isHidden();
        if (shown)
            out.append(b);
    }
    return out;
}

// Applies the same ancestor walk as shownButtons to the labels, whatever their object names.
QList<QLabel *> shownLabels(QWidget *root)
{
    QList<QLabel *> out;
    for (QLabel *l : root->findChildren<QLabel *>()) {
        bool shown = true;
        for (QWidget *w = l; w && w != root; w = w->parentWidget())
            shown = shown && !w->isHidden();
        if (shown)
            out.append(l);
    }
    return out;
}

// Compares the whole text of a label, not a part of it. Hidden labels do not count, so a negated
// call also passes when the label exists but is hidden.
bool showsText(QWidget *root, const QString &text)
{
    for (QLabel *l : shownLabels(root)) {
        if (l->text() == text)
            return true;
    }
    return false;
}

// Answers the next modal input dialog with text (or cancels it when text is null).
void answerInputDialog(const QString &text)
{
    // Call this before the click that opens the dialog. The click does not return while the dialog
    // is up, and the zero timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [text] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // QVERIFY returns from the lambda only: a missing dialog is recorded as a failure, but the
        // calling test runs on.
        QVERIFY(dialog);
        // Null and empty differ here: QString() cancels, while a text of three spaces is entered
        // and accepted.
        if (text.isNull()) {
            dialog->reject();
        } else {
            dialog->setTextValue(text);
            dialog->accept();
        }
    });
}

// Sets just the id, name and trim; other members keep their defaults. The id matters most to the
// tests, since the page's widgets carry it in their names, as in "zoneLevel:z2".
Zone zone(const QString &id, const QString &name, double trim = 0)
{
    Zone z;
    z.id = id;
    z.name = name;
    z.trimDB = trim;
    return z;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, so every
// test has its own engine and panel. Only the settings names and the plural setup are made once.
class TestOutputPanelPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void countdownRunsOnTheEngineClock();
    // The _data suffix ties this to the slot below: Qt Test reads the table first, then runs the
    // test once per row, each with a fresh init() and cleanup().
    void countdownStartAndRoute_data();
    void countdownStartAndRoute();
    void countdownLookIsStoredInTheSettings();
    void autoAdvanceHeadingAndList();

    void showRecordsRecentsAndTheBanner();
    void recentsKeepTenAndOfferFive();
    void presetsAreSavedShownAndDeleted();

    void scenesCaptureCancelAndRecall();

    void lanesFollowLiveBlankMuteAndSolo();

    void zoneRowsUpdateInPlaceAndRebuild();

    void cuePageModeAndSpeed();

private:
    // Members are destroyed in reverse order, so declaring the fixture first lets the panel go
    // before the engine it points to.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<OutputPanel> m_panel;
    test::FakeClock m_clock;
    // Wall time in milliseconds as the test sees it. Changing it has no effect until it is passed
    // to setWallMs.
    qint64 m_now = 0;

    RevozoruvEngine *engine() { return m_fixture->engine(); }
    // Builds the panel on first use. A test can therefore reset m_panel and call this again to get
    // a second panel on the same engine, which is how stored settings are checked. It is shown at
    // once because isVisible() needs a shown window.
    OutputPanel *panel()
    {
        if (!m_panel) {
            m_panel = std::make_unique<OutputPanel>(engine());
            m_panel->resize(480, 1000);
            m_panel->show();
        }
        return m_panel.get();
    }
};

void TestOutputPanelPages::initTestCase()
{
    qiv::test::useEnglishPlurals();
    // QSettings objects made without arguments find their store through the application's names,
    // so these must be set before a test or the panel reads a setting.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestOutputPanelPages::init()
{
    // The fixture comes first because engine() reads through it.
    m_fixture = std::make_unique<EngineFixture>();
    m_now = QDateTime::currentMSecsSinceEpoch();
    test::setWallMs(m_clock, m_now);
    engine()->setClock(m_clock);
    test::setWallMs(m_clock, m_now);
    // The audio engine is a singleton that outlives the fixture, so a room model set by one test
    // would reach the next one.
    AudioEngine::instance()->setRoomModel(std::nullopt);
}

void TestOutputPanelPages::cleanup()
{
    // The panel was built on a pointer to the fixture's engine, so it has to go before the
    // fixture.
    m_panel.reset();
    m_fixture.reset();
    AudioEngine::instance()->setRoomModel(std::nullopt);
}

void TestOutputPanelPages::countdownRunsOnTheEngineClock()
{
    QWidget *timers = page(panel(), 0);
    QVERIFY(timers);
    // page() folds the inspector again, and the isVisible() checks on the Stop and Start buttons
    // below need the page open.
    panel()->openInspector(0, -1);
    // The clock is brought level with real time just before the start, so the time spent building
    // the page does not enter the figure.
    m_now = QDateTime::currentMSecsSinceEpoch();
    test::setWallMs(m_clock, m_now);
    OverlayModel &overlays = engine()->overlays();
    overlays.startCountdown(12, MessageRoute::stage, QStringLiteral("Sermon"));
    auto *figure = named<QLabel>(timers, QStringLiteral("CountdownFigure"));
    QCOMPARE(figure->text(), QStringLiteral("0:12"));
    QVERIFY(!figure->styleSheet().contains(amberArgb));
    QVERIFY(showsText(timers, QStringLiteral("Sermon")));
    QVERIFY(showsText(timers, QStringLiteral("ROUTE STG")));

    // 2.5 s later it still reads whole seconds; below ten it turns amber.
    m_now += 2500;
    // 12000 - 2500 leaves 9500 ms, which is rounded down to 9 and is therefore under the amber
    // limit of ten.
    test::setWallMs(m_clock, m_now);
    // Emitting the signal by hand makes the panel read the moved clock now, with no waiting in the
    // test.
    Q_EMIT engine()->timersChanged();
    QCOMPARE(figure->text(), QStringLiteral("0:09"));
    QVERIFY(figure->styleSheet().contains(amberArgb));
    // Past the deadline it holds 0:00 in amber until stopped.
    m_now += 60000;
    // 62.5 s have now passed on a 12 s countdown. The remainder is negative, and the figure must
    // stop at zero instead of showing it.
    test::setWallMs(m_clock, m_now);
    Q_EMIT engine()->timersChanged();
    QCOMPARE(figure->text(), QStringLiteral("0:00"));
    QVERIFY(figure->styleSheet().contains(amberArgb));

    // A lambda called on the spot, because this button is found by its text. It gives null when
    // there is none, which the next check catches.
    auto *stop = [&]() -> QPushButton * {
        for (QPushButton *b : timers->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Stop Timer"))
                return b;
        return nullptr;
    }();
    QVERIFY(stop && stop->isVisible());
    stop->click();
    // Stop has to end the countdown in the model as well as swap the buttons on the page.
    QVERIFY(!overlays.countdown().running);
    QVERIFY(!stop->isVisible());
    QVERIFY(named<QPushButton>(timers, QStringLiteral("TimerStart"))->isVisible());

    // An hour and a quarter reads in minutes; an empty label hides the label line.
    m_now = QDateTime::currentMSecsSinceEpoch();
    test::setWallMs(m_clock, m_now);
    // 75 * 60 is 4500 s. The figure has no hours part, so it reads 75:00 and not 1:15:00.
    overlays.startCountdown(75 * 60, MessageRoute::all, QString());
    QCOMPARE(figure->text(), QStringLiteral("75:00"));
    QVERIFY(!showsText(timers, QStringLiteral("Sermon")));
}

void TestOutputPanelPages::countdownStartAndRoute_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("starts");
    // The number behind MessageRoute: the rows use 0 for all, 1 for stage and 2 for audience.
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("storedLabel");

    // With no time set nothing may start. The test returns before it reads the route and stored
    // label, so -1 and the empty text are only fillers.
    QTest::newRow("zero does nothing") << 0 << 0 << "AUD"
                                       << "Keep" << false << -1 << "";
    QTest::newRow("audience, trimmed label") << 1 << 30 << "AUD"
                                             << "  Talk  " << true << 2 << "Talk";
    // An empty chip name means no chip is clicked, which tests the preselected route. The label of
    // three spaces must be stored as empty.
    QTest::newRow("default route is stage") << 5 << 0 << ""
                                            << "   " << true << 1 << "";
    QTest::newRow("all") << 0 << 5 << "ALL"
                         << "x" << true << 0 << "x";
}

void TestOutputPanelPages::countdownStartAndRoute()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, chip);
    QFETCH(QString, label);
    QFETCH(bool, starts);
    QFETCH(int, route);
    QFETCH(QString, storedLabel);

    QWidget *timers = page(panel(), 0);
    named<QSpinBox>(timers, QStringLiteral("TimerMinutes"))->setValue(minutes);
    named<QSpinBox>(timers, QStringLiteral("TimerSeconds"))->setValue(seconds);
    if (!chip.isEmpty())
        buttonWithText(timers, chip)->click();
    auto *field = named<QLineEdit>(timers, QStringLiteral("ModeTimerLabel"));
    field->setText(label);
    named<QPushButton>(timers, QStringLiteral("TimerStart"))->click();
    OverlayModel &overlays = engine()->overlays();
    QCOMPARE(overlays.countdown().running, starts);
    if (!starts) {
        // A refused start leaves the typed label in place; an accepted one clears the field, as
        // checked below.
        QCOMPARE(field->text(), label);
        return;
    }
    // The cast lets the enum be compared with the plain number from the table.
    QCOMPARE(int(overlays.countdown().mode), route);
    QCOMPARE(overlays.countdown().label, storedLabel);
    QVERIFY(field->text().isEmpty());
    QVERIFY(showsText(timers, QStringLiteral("ROUTE ") + routeLabel(route)));
    // Five seconds or less is amber from the first look.
    auto *figure = named<QLabel>(timers, QStringLiteral("CountdownFigure"));
    // The limit is on the total: 0:05 gives 5 and must be amber, while 1:30 gives 90 and 5:00
    // gives 300, which must not.
    QCOMPARE(figure->styleSheet().contains(amberArgb), minutes * 60 + seconds < 10);
}

void TestOutputPanelPages::countdownLookIsStoredInTheSettings()
{
    QWidget *timers = page(panel(), 0);
    auto *toggle = named<QToolButton>(timers, QStringLiteral("TimerDisplayToggle"));
    auto *body = named<QWidget>(timers, QStringLiteral("TimerDisplayBody"));
    QVERIFY(body->isHidden());
    toggle->click();
    QVERIFY(!body->isHidden());

    auto *size = named<QSlider>(timers, QStringLiteral("TimerSize"));
    auto *sizeValue = named<QLabel>(timers, QStringLiteral("TimerSizeValue"));
    // The slider counts tenths, since QSlider holds whole numbers: 10 is a scale of 1.0, 6 is 0.6
    // and 30 is 3.0.
    QCOMPARE(size->value(), 10);
    QCOMPARE(sizeValue->text(), QStringLiteral("1.0×"));
    size->setValue(6);
    // load() reads the stored style, so this proves that the change was saved at once and without
    // a save button.
    QCOMPARE(TimerOverlayStyle::load().fontScale, 0.6);
    QCOMPARE(sizeValue->text(), QStringLiteral("0.6×"));
    size->setValue(30);
    QCOMPARE(sizeValue->text(), QStringLiteral("3.0×"));

    auto *message = named<QLineEdit>(timers, QStringLiteral("TimeUpMessage"));
    QCOMPARE(message->text(), QStringLiteral("TIME UP"));
    // The spaces at both ends are kept here, unlike those of a countdown label.
    message->setText(QStringLiteral(" Wrap up "));
    QCOMPARE(TimerOverlayStyle::load().timeUpMessage, QStringLiteral(" Wrap up "));
    // Clearing the field stores an empty text and does not bring the default back; "TIME UP" then
    // appears only as the placeholder.
    message->clear();
    QCOMPARE(TimerOverlayStyle::load().timeUpMessage, QString());
    // Each change loads the style first: the size chosen above stays.
    QCOMPARE(TimerOverlayStyle::load().fontScale, 3.0);

    // A new panel shows what is stored.
    m_panel.reset();
    // Widgets fetched from the first panel were destroyed with it, so each one is looked up again
    // under the new page.
    QWidget *again = page(panel(), 0);
    QCOMPARE(named<QSlider>(again, QStringLiteral("TimerSize"))->value(), 30);
    QCOMPARE(named<QLineEdit>(again, QStringLiteral("TimeUpMessage"))->placeholderText(),
             QStringLiteral("TIME UP"));
}

void TestOutputPanelPages::autoAdvanceHeadingAndList()
{
    QWidget *timers = page(panel(), 0);
    auto *heading = named<QLabel>(timers, QStringLiteral("AutoAdvanceHeading"));
    auto *figure = named<QLabel>(timers, QStringLiteral("AutoAdvanceFigure"));
    QCOMPARE(heading->text(), QStringLiteral("No cue live"));
    QVERIFY(figure->isHidden());
    QVERIFY(showsText(timers, QStringLiteral("No cues with auto-advance set. Add one in the cue "
                                             "editor (per-cue \"Auto Advance\" seconds).")));

    Cue manual = textCue(QStringLiteral("Welcome"), 2);
    Cue timed = textCue(QStringLiteral("Countdown loop"), 2);
    // An hour is long enough that the cue cannot advance by itself during the test, and it also
    // checks the list format: 3600 s reads 60:00.
    timed.autoAdvanceSeconds = 3600;
    engine()->runningOrder().append(manual);
    engine()->runningOrder().append(timed);
    // The first number is the place in the running order and the second the slide, both counted
    // from zero.
    engine()->live().goLive(0, 0);
    Q_EMIT engine()->timersChanged();
    QCOMPARE(heading->text(), QStringLiteral("CURRENT CUE — manual advance only"));
    QVERIFY(showsText(timers, QStringLiteral("AUTO-ADVANCE CUES")));
    QVERIFY(showsText(timers, QStringLiteral("Countdown loop")));
    QVERIFY(showsText(timers, QStringLiteral("60:00")));
    // The list holds only cues with an auto-advance time, so the live manual cue must not appear
    // in it.
    QVERIFY(!showsText(timers, QStringLiteral("Welcome")));

    engine()->live().goLive(1, 0);
    QVERIFY(engine()->live().autoAdvanceDeadline().isValid());
    m_now = QDateTime::currentMSecsSinceEpoch();
    test::setWallMs(m_clock, m_now);
    Q_EMIT engine()->timersChanged();
    QCOMPARE(heading->text(), QStringLiteral("CURRENT CUE — AUTO-ADVANCING IN"));
    QVERIFY(!figure->isHidden());
    QVERIFY(!figure->styleSheet().contains(amberArgb));
    // The clock is set from the engine's own deadline, not from a time worked out here, so exactly
    // 4000 ms remain however slowly the test ran.
    m_now = engine()->live().autoAdvanceDeadline().toMSecsSinceEpoch() - 4000;
    test::setWallMs(m_clock, m_now);
    Q_EMIT engine()->timersChanged();
    QCOMPARE(figure->text(), QStringLiteral("0:04"));
    QVERIFY(figure->styleSheet().contains(amberArgb));
}

void TestOutputPanelPages::showRecordsRecentsAndTheBanner()
{
    QWidget *messages = page(panel(), 1);
    auto *field = named<QLineEdit>(messages, QStringLiteral("QuickScreenMessage"));
    auto *show = named<QPushButton>(messages, QStringLiteral("QuickScreenShow"));
    auto *clear = named<QToolButton>(messages, QStringLiteral("QuickScreenClear"));
    QVERIFY(clear->isHidden());

    // A message of spaces alone is refused: nothing goes live and the field keeps its text.
    field->setText(QStringLiteral("   "));
    show->click();
    OverlayModel &overlays = engine()->overlays();
    QVERIFY(!overlays.quickScreenActive());
    QCOMPARE(field->text(), QStringLiteral("   "));

    // A chip changed to AUD before SHOW sends route 2.
    buttonWithText(messages, QStringLiteral("AUD"))->click();
    field->setText(QStringLiteral(" Please <b>move</b> your car "));
    // Return in the field must do the same as a click on the show button.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(overlays.quickScreenActive());
    QCOMPARE(overlays.quickScreenMode(), MessageRoute::audience);
    QCOMPARE(overlays.quickScreenMessage(), QStringLiteral("Please <b>move</b> your car"));
    QVERIFY(field->text().isEmpty());
    QVERIFY(!clear->isHidden());
    QVERIFY(showsText(messages, QStringLiteral("Quick Screen is live")));
    // Recents are hidden while a message is live, so the tests dismiss it before they look at the
    // list.
    QVERIFY(shownButtons(messages, QStringLiteral("RecentMessage")).isEmpty());

    clear->click();
    QVERIFY(!overlays.quickScreenActive());
    QVERIFY(clear->isHidden());
    const QList<QToolButton *> recents = shownButtons(messages, QStringLiteral("RecentMessage"));
    QCOMPARE(recents.size(), 1);
    // Shown as written, not as markup.
    QCOMPARE(recents.first()->text(), QStringLiteral("Please <b>move</b> your car"));

    // The same message again stays one entry, at the front.
    field->setText(QStringLiteral("Welcome"));
    show->click();
    engine()->dismissQuickScreen();
    // This sends a message without the field but still records it. The repeated text moves to the
    // front and is not added again, hence two entries after three sends.
    panel()->showQuickScreenText(QStringLiteral("Please <b>move</b> your car"));
    engine()->dismissQuickScreen();
    QCOMPARE(QSettings().value(QStringLiteral("quickScreens/recents")).toStringList(),
             (QStringList{QStringLiteral("Please <b>move</b> your car"),
                          QStringLiteral("Welcome")}));

    // A new panel starts on STG again.
    m_panel.reset();
    // The route chip is not stored: AUD was chosen on the old panel, yet the new one starts on
    // STG.
    QWidget *again = page(panel(), 1);
    QVERIFY(buttonWithText(again, QStringLiteral("STG"))->isChecked());
    // Direct calls also take their route from the selected chip, so this one goes to the stage.
    panel()->showQuickScreenText(QStringLiteral("Stage note"));
    QCOMPARE(overlays.quickScreenMode(), MessageRoute::stage);
}

void TestOutputPanelPages::recentsKeepTenAndOfferFive()
{
    QWidget *messages = page(panel(), 1);
    for (int i = 1; i <= 11; ++i) {
        panel()->showQuickScreenText(QStringLiteral("Message %1").arg(i));
        // Each message is dismissed because the list of recents is hidden while one is live.
        engine()->dismissQuickScreen();
    }
    const QStringList stored
            = QSettings().value(QStringLiteral("quickScreens/recents")).toStringList();
    QCOMPARE(stored.size(), 10);
    QCOMPARE(stored.first(), QStringLiteral("Message 11"));
    // contains() on a string list compares whole entries, so "Message 10" and "Message 11" do not
    // count as "Message 1". That was the first of eleven and is the one dropped.
    QVERIFY(!stored.contains(QStringLiteral("Message 1")));
    QList<QToolButton *> offered = shownButtons(messages, QStringLiteral("RecentMessage"));
    QCOMPARE(offered.size(), 5);
    QCOMPARE(offered.first()->text(), QStringLiteral("Message 11"));

    // With the newest entry deleted, the next one moves up to the front of the offered five.
    panel()->deleteRecent(QStringLiteral("Message 11"));
    offered = shownButtons(messages, QStringLiteral("RecentMessage"));
    QCOMPARE(offered.first()->text(), QStringLiteral("Message 10"));

    named<QToolButton>(messages, QStringLiteral("RecentClearAll"))->click();
    // Clearing removes the key itself, so an empty list left in the settings would fail here.
    QVERIFY(!QSettings().contains(QStringLiteral("quickScreens/recents")));
    QVERIFY(shownButtons(messages, QStringLiteral("RecentMessage")).isEmpty());
}

void TestOutputPanelPages::presetsAreSavedShownAndDeleted()
{
    QWidget *messages = page(panel(), 1);
    // The name field is checked with isVisible(), which needs the page open.
    panel()->openInspector(1, -1);
    auto *field = named<QLineEdit>(messages, QStringLiteral("QuickScreenMessage"));
    auto *bookmark = named<QToolButton>(messages, QStringLiteral("QuickScreenBookmark"));
    auto *name = named<QLineEdit>(messages, QStringLiteral("PresetName"));
    auto *save = named<QPushButton>(messages, QStringLiteral("PresetSave"));

    field->setText(QStringLiteral("A message that is much longer than thirty characters"));
    bookmark->click();
    QVERIFY(name->isVisible());
    // The suggested name is the first 30 characters of the message. The 30th is the space after
    // "longer", and it is not trimmed.
    QCOMPARE(name->text(), QStringLiteral("A message that is much longer "));
    bookmark->click();
    QVERIFY(!name->isVisible());
    bookmark->click();

    // Both name and message are needed.
    name->setText(QStringLiteral("  "));
    // The refused save also leaves the name field open, so the operator can correct it.
    save->click();
    QVERIFY(name->isVisible());
    QVERIFY(!QSettings().contains(QStringLiteral("quickScreens/presets")));

    field->setText(QStringLiteral("Please be seated\tnow"));
    name->setText(QStringLiteral("Welcome & sit"));
    save->click();
    QVERIFY(!name->isVisible());
    QCOMPARE(field->text(), QStringLiteral("Please be seated\tnow"));
    // An entry is the name, a tab and the message. This message has a tab of its own, so reading
    // it back must split at the first tab only; the click on the chip below checks that.
    QCOMPARE(QSettings().value(QStringLiteral("quickScreens/presets")).toStringList(),
             QStringList{QStringLiteral("Welcome & sit\tPlease be seated\tnow")});
    // Saving the same preset again adds a second equal entry. Presets are not merged the way
    // recents are.
    bookmark->click();
    name->setText(QStringLiteral("Welcome & sit"));
    save->click();
    QCoreApplication::processEvents(); // the new chips are shown on the next turn
    QList<QToolButton *> chips = shownButtons(messages, QStringLiteral("PresetChipName"));
    QCOMPARE(chips.size(), 2);
    // A name is text, not a shortcut mark.
    QCOMPARE(chips.first()->text(), QStringLiteral("Welcome && sit"));
    chips.first()->click();
    QCOMPARE(engine()->overlays().quickScreenMessage(), QStringLiteral("Please be seated\tnow"));
    engine()->dismissQuickScreen();

    // Deleting one of two equal presets removes both.
    panel()->deletePreset(QStringLiteral("Welcome & sit\tPlease be seated\tnow"));
    QVERIFY(QSettings().value(QStringLiteral("quickScreens/presets")).toStringList().isEmpty());
    QVERIFY(shownButtons(messages, QStringLiteral("PresetChipName")).isEmpty());
}

void TestOutputPanelPages::scenesCaptureCancelAndRecall()
{
    QWidget *macros = page(panel(), 2);
    QVERIFY(showsText(macros,
                      QStringLiteral("No scene groups defined. Use “Save current state” to capture "
                                     "the live cursor, look, blank, and lane state into a new "
                                     "scene group.")));
    auto *save = named<QToolButton>(macros, QStringLiteral("SaveSceneGroup"));
    engine()->runningOrder().append(textCue(QStringLiteral("Opening"), 3));
    // The third slide is live when the scenes are saved, and recall is later checked against that
    // index.
    engine()->live().goLive(0, 2);

    // One answer serves one dialog, so each click on the save button needs its own call first.
    // Cancelling and entering only spaces must both save nothing.
    answerInputDialog(QString());
    save->click();
    answerInputDialog(QStringLiteral("   "));
    save->click();
    SceneModel &scenes = engine()->scenes();
    QVERIFY(scenes.groups().isEmpty());

    answerInputDialog(QStringLiteral("  Walk-in <i>loop</i> "));
    save->click();
    QCOMPARE(scenes.groups().size(), 1);
    // The name is already taken once the first one is trimmed. A second group is still made, so
    // names are not unique and groups must be told apart by id.
    answerInputDialog(QStringLiteral("Walk-in <i>loop</i>"));
    save->click();
    QList<QToolButton *> buttons = shownButtons(macros, QStringLiteral("SceneGroupButton"));
    QCOMPARE(buttons.size(), 2);
    // The button text is the trimmed name after two spaces the panel adds. The tags show as typed.
    QCOMPARE(buttons.last()->text(), QStringLiteral("  Walk-in <i>loop</i>"));
    const int actions = int(scenes.groups().first().actions.size());
    // The number of captured actions is left open; the check is on the count and on the singular
    // or plural word.
    QCOMPARE(buttons.first()->toolTip(),
             actions == 1 ? QStringLiteral("Trigger 1 action")
                          : QStringLiteral("Trigger %1 actions").arg(actions));
    // One name, one colour, across rebuilds.
    QCOMPARE(buttons.first()->property("sceneColor"), buttons.last()->property("sceneColor"));
    QCOMPARE(buttons.first()->property("sceneColor").value<QColor>(),
             sceneGroupColor(QStringLiteral("Walk-in <i>loop</i>")));
    QCOMPARE(buttons.first()->contextMenuPolicy(), Qt::CustomContextMenu);

    // Moving to the first slide makes the recall visible: the scene must bring the cursor back to
    // index 2.
    engine()->live().goLive(0, 0);
    buttons.first()->click();
    QCOMPARE(engine()->live().slideIndex(), 2);

    // The right-click menu deletes the scene it was opened on.
    QStringList entries;
    // The menu blocks the emit further down, so this must be queued first; it then runs inside the
    // menu's event loop.
    QTimer::singleShot(0, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("SceneChipMenu"));
        for (QAction *a : menu->actions())
            entries.append(a->text());
        // Return on the active entry triggers it and also closes the menu, which lets the blocked
        // emit return.
        menu->setActiveAction(menu->findChild<QAction *>(QStringLiteral("sceneDeleteAction")));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The id is copied now because the group is about to be removed from the list.
    const QString firstId = scenes.groups().first().id;
    Q_EMIT buttons.first()->customContextMenuRequested(QPoint(4, 4));
    // The engine always has its default stage layout.
    QCOMPARE(entries, (QStringList{"Trigger", "Rename…", "Stage Layout", "Stream and recording…",
                                   "", "Delete Scene"}));
    QCOMPARE(scenes.groups().size(), 1);
    // The size alone would not show which of two groups with the same name went. A new id in first
    // place proves it was the clicked one.
    QVERIFY(scenes.groups().first().id != firstId);
}

void TestOutputPanelPages::lanesFollowLiveBlankMuteAndSolo()
{
    QWidget *lanes = page(panel(), 3);
    // The row is looked up on every call, after deferred deletes have run, because a state change
    // may replace the rows. Do not keep a row pointer across changes.
    const auto dot = [lanes](int lane) {
        settle();
        return lanes->findChild<QWidget *>(QStringLiteral("LaneRow%1").arg(lane))
                ->findChild<QLabel *>(QStringLiteral("LaneDot"))
                ->styleSheet();
    };
    const auto dotIs = [&](int lane, const QColor &c) {
        return dot(lane).contains(c.name(QColor::HexArgb));
    };
    // Green marks a lane on air, the stronger white (102 of 255, or 40%) a lane the cue targets
    // but does not reach, and the faint white a lane that is not targeted.
    const QColor green(0x22, 0xc5, 0x5e), targeted(255, 255, 255, 102), dim(255, 255, 255, 38);
    for (int lane = 0; lane < 5; ++lane)
        QVERIFY(dotIs(lane, dim));

    engine()->runningOrder().append(textCue(QStringLiteral("Song"), 2));
    engine()->live().goLive(0, 0);
    // A cue with no lanes of its own goes to lanes 0 and 1.
    QVERIFY(dotIs(0, green) && dotIs(1, green));
    QVERIFY(dotIs(2, dim) && dotIs(3, dim) && dotIs(4, dim));

    // Blanking takes the lanes off air but the cue still targets them, so the dots turn to the
    // stronger white and not to the faint one.
    engine()->live().toggleBlank();
    QVERIFY(dotIs(0, targeted) && dotIs(1, targeted));
    engine()->live().toggleBlank();

    const auto toggle = [lanes](int lane, const char *name) {
        settle();
        lanes->findChild<QWidget *>(QStringLiteral("LaneRow%1").arg(lane))
                ->findChild<QToolButton *>(QString::fromLatin1(name))
                ->click();
    };
    toggle(0, "LaneMute");
    // Ties row 0 of the page to Lane::audienceVisual in the model.
    QVERIFY(engine()->overlays().laneState(Lane::audienceVisual).muted);
    QVERIFY(dotIs(0, targeted));
    settle();
    QVERIFY(lanes->findChild<QWidget *>(QStringLiteral("LaneRow0"))
                    ->findChild<QToolButton *>(QStringLiteral("LaneMute"))
                    ->styleSheet()
                    .contains(QStringLiteral("background:#f59e0b")));
    toggle(0, "LaneMute");
    QVERIFY(dotIs(0, green));
    settle();
    QVERIFY(!lanes->findChild<QWidget *>(QStringLiteral("LaneRow0"))
                     ->findChild<QToolButton *>(QStringLiteral("LaneMute"))
                     ->property("on")
                     .toBool());

    // Soloing lane 1 silences lane 0 without changing its target, so lane 0 shows as targeted. The
    // solo stays on for the next step.
    toggle(1, "LaneSolo");
    QVERIFY(dotIs(0, targeted) && dotIs(1, green));

    // A cue routed to lanes 1 and 2: with both soloed, both stay on air.
    Cue routed = textCue(QStringLiteral("Graphic"), 1);
    routed.targetLanes = QList<OutputRole>{OutputRole::stageConfidence, OutputRole::streamGraphic};
    engine()->runningOrder().append(routed);
    engine()->live().goLive(1, 0);
    // Lane 1 is still soloed, so this adds a second solo and does not replace the first.
    toggle(2, "LaneSolo");
    QVERIFY(dotIs(1, green) && dotIs(2, green));
    // The routed cue does not name lane 0, so its dot is faint; a lane merely silenced by the solo
    // would show the stronger white.
    QVERIFY(dotIs(0, dim));
}

void TestOutputPanelPages::zoneRowsUpdateInPlaceAndRebuild()
{
    QWidget *zones = page(panel(), 4);
    auto *count = named<QLabel>(zones, QStringLiteral("ZoneCount"));
    QCOMPARE(count->text(), QStringLiteral("0 zones"));
    QVERIFY(showsText(zones,
                      QStringLiteral("No zones yet. Open Venues (Ctrl+Shift+V), Initialize a "
                                     "room model, Add Zone, then Switch to this venue.")));

    RoomModel room;
    room.zones = {zone(QStringLiteral("z1"), QStringLiteral("Overflow hall with a long name")),
                  zone(QStringLiteral("z2"), QStringLiteral("Foyer"), -6.5)};
    AudioEngine *audio = AudioEngine::instance();
    audio->setRoomModel(room);
    QCOMPARE(count->text(), QStringLiteral("2 zones"));
    auto *level2 = named<QSlider>(zones, QStringLiteral("zoneLevel:z2"));
    // The slider takes whole decibels and a half rounds away from zero: -6.5 becomes -7, where
    // truncation would give -6. The label shows the same rounded value.
    QCOMPARE(level2->value(), -7);
    QCOMPARE(named<QLabel>(zones, QStringLiteral("zoneDb:z2"))->text(), QStringLiteral("-7 dB"));
    auto *name1 = named<QLabel>(zones, QStringLiteral("zoneName:z1"));
    // The row shortens a long name with an ellipsis, and the tooltip keeps it in full.
    QVERIFY(name1->text().endsWith(QStringLiteral("…")));
    QVERIFY(name1->toolTip().contains(QStringLiteral("Overflow hall with a long name")));

    // Moving a fader sets the label at once and the engine's level; the rows stay.
    level2->setValue(-12);
    QCOMPARE(audio->zoneLevelDb(QStringLiteral("z2")), -12.0);
    QCOMPARE(named<QLabel>(zones, QStringLiteral("zoneDb:z2"))->text(), QStringLiteral("-12 dB"));
    // The same pointer proves that the row was updated in place. A rebuild here would destroy the
    // fader during a drag.
    QCOMPARE(named<QSlider>(zones, QStringLiteral("zoneLevel:z2")), level2);

    // A held fader is never reset by a change that comes back.
    level2->setSliderDown(true);
    audio->setZoneLevel(QStringLiteral("z2"), 3);
    // The fader stays under the hand at -12 while the label already shows the engine's 3 dB, so
    // the two may differ during a drag.
    QCOMPARE(level2->value(), -12);
    QCOMPARE(named<QLabel>(zones, QStringLiteral("zoneDb:z2"))->text(), QStringLiteral("3 dB"));
    level2->setSliderDown(false);
    audio->setZoneLevel(QStringLiteral("z2"), 40);
    // The slider ends at 6 and stops there, while the label gives the engine's real 40 dB.
    QCOMPARE(level2->value(), 6);
    QCOMPARE(named<QLabel>(zones, QStringLiteral("zoneDb:z2"))->text(), QStringLiteral("40 dB"));

    auto *mute = named<QToolButton>(zones, QStringLiteral("zoneMute:z1"));
    QCOMPARE(mute->text(), QStringLiteral("ON"));
    mute->click();
    QVERIFY(audio->isZoneMuted(QStringLiteral("z1")));
    // The same button object carries the new text, so a mute also updates the row in place.
    QCOMPARE(mute->text(), QStringLiteral("MUTE"));
    QVERIFY(mute->styleSheet().contains(QStringLiteral("#f59e0b")));
    mute->click();
    QCOMPARE(mute->text(), QStringLiteral("ON"));

    // A renamed zone rebuilds the rows.
    room.zones[1].name = QStringLiteral("Lobby");
    audio->setRoomModel(room);
    auto *rebuilt = named<QSlider>(zones, QStringLiteral("zoneLevel:z2"));
    // level2 is only compared as an address. It belongs to the old rows and must not be used after
    // the rebuild.
    QVERIFY(rebuilt && rebuilt != level2);
    room.zones = {room.zones.first()};
    audio->setRoomModel(room);
    QCOMPARE(count->text(), QStringLiteral("1 zone"));
}

void TestOutputPanelPages::cuePageModeAndSpeed()
{
    QWidget *cuePage = page(panel(), 5);
    const QString hint = QStringLiteral("Select a song cue to edit lyric presentation.");
    QVERIFY(showsText(cuePage, hint));
    // With nothing live the page has no title label at all, not just an empty one.
    QVERIFY(!named<QWidget>(cuePage, QStringLiteral("CuePageContainer"))
                     ->findChild<QLabel *>(QStringLiteral("CuePageTitle")));

    engine()->runningOrder().append(textCue(QStringLiteral("Romans 8"), 1, CueKind::scripture));
    engine()->runningOrder().append(textCue(QStringLiteral("Amazing Grace"), 2, CueKind::song));
    engine()->live().goLive(0, 0);
    // A live cue that is not a song shows its title but keeps the hint, since lyric settings apply
    // to songs only.
    QVERIFY(showsText(cuePage, QStringLiteral("Romans 8")));
    QVERIFY(showsText(cuePage, hint));

    engine()->live().goLive(1, 0);
    QList<QToolButton *> modes = shownButtons(cuePage, QStringLiteral("SegBtn"));
    QCOMPARE(modes.size(), 2);
    // The first button is slide cuts and the second is scroll; a new song starts on the first.
    QVERIFY(modes.at(0)->isChecked());
    // The speed slider does not exist until scroll mode is chosen, so it is looked up after the
    // click.
    QVERIFY(!cuePage->findChild<QSlider *>(QStringLiteral("LyricSpeed")));
    modes.at(1)->click();
    QCOMPARE(engine()->live().liveCue()->lyricsRenderMode, LyricsRenderMode::scroll);
    auto *speed = cuePage->findChild<QSlider *>(QStringLiteral("LyricSpeed"));
    QVERIFY(speed);
    auto *value = cuePage->findChild<QLabel *>(QStringLiteral("LyricSpeedValue"));
    // "auto" stands until a speed has been set; after that the label shows lines with one decimal.
    QCOMPARE(value->text(), QStringLiteral("auto"));

    // A held speed slider stays under the hand while the engine follows it.
    speed->setSliderDown(true);
    // The slider counts tenths, so 30 must reach the engine as 3.0.
    speed->setValue(30);
    QCOMPARE(engine()->live().scrollSpeed(), 3.0);
    // The engine's change comes back to the page while the slider is held, and the page must not
    // rebuild it then. The same pointer shows that it did not.
    QCOMPARE(cuePage->findChild<QSlider *>(QStringLiteral("LyricSpeed")), speed);
    QVERIFY(!speed->isHidden());
    QCOMPARE(value->text(), QStringLiteral("3.0 l/s"));
    speed->setSliderDown(false);

    // A speed set elsewhere shows truncated on the slider.
    engine()->live().setScrollSpeed(1.25);
    // 1.25 is 12.5 tenths, cut to 12. The label follows the slider's value and so reads 1.2.
    QCOMPARE(speed->value(), 12);
    QCOMPARE(value->text(), QStringLiteral("1.2 l/s"));

    // The mode buttons are fetched again, because the switch to scroll may have replaced them.
    modes = shownButtons(cuePage, QStringLiteral("SegBtn"));
    modes.at(0)->click();
    QCOMPARE(engine()->live().liveCue()->lyricsRenderMode, LyricsRenderMode::slideCuts);
    QVERIFY(shownButtons(cuePage, QStringLiteral("SegBtn")).at(0)->isChecked());
    // The old pointer is still read here, so leaving scroll mode must hide the slider at once and
    // not delete it on the spot.
    QVERIFY(speed->isHidden());
}

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestOutputPanelPages)
#include "tst_outputpanelpages.moc"
