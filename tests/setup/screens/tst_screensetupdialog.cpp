// The screen setup dialog on a real engine and library, with two fixed offscreen displays
// ("A-Main" 1920x1080, primary, and "B-Wide" 2560x1080): the left column's states, the role
// switch, removal and undo against the stored screens, outputs and settings, the detail page's
// two paths, the destination menu, wall modes and slices, the sub-pages and the advanced section.

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "outputs/cornerpineditor.h"
#include "outputs/ndiruntime.h"
#include "outputs/screenoutputsettings.h"
#include "setup/screens/screensetupdialog.h"
#include "setup/screens/screensetuphelpers.h"
#include "support/enginefixture.h"
#include "support/offscreenscreens.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;

namespace {

// Widgets of a rebuilt part are deleted later; those go first.
void flush()
{
    // A deleteLater call is carried out only when an event loop handles it, and these tests call
    // the dialog directly without running one. A null receiver covers the pending deletions of all
    // objects, so a widget already replaced by a rebuild cannot be found in place of its
    // successor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the first descendant with that object name and type, or null when there is none; several
// tests use the null to show that a control is absent. Because the lookup first carries out
// pending deletions, a pointer taken before a rebuild may dangle after any later call. Fetch it
// again after an edit unless the test means to prove that the widget stayed.
template<typename T>
T *part(const QWidget &dialog, const QString &name)
{
    flush();
    return dialog.findChild<T *>(name);
}

// Every row has the same object name, so the output id is read from the dynamic property
// qivOutputId. The result is null when the list has no row for that id.
QToolButton *row(const QWidget &dialog, const QString &id)
{
    flush();
    for (QToolButton *button : dialog.findChildren<QToolButton *>(QStringLiteral("OutputRow"))) {
        if (button->property("qivOutputId").toString() == id)
            return button;
    }
    return nullptr;
}

// An id without a row gives an empty string, so a comparison with an expected state fails instead
// of crashing. When the row exists, its OutputState label is taken for granted.
QString stateOf(const QWidget &dialog, const QString &id)
{
    QToolButton *button = row(dialog, id);
    return button ? button->findChild<QLabel *>(QStringLiteral("OutputState"))->text() : QString();
}

// Finds tool buttons that differ only by a dynamic property, such as the wall modes or the two
// axes. The type of the value counts too: wallMode holds text, while displayMode and sliceAxis are
// compared with integers. The first match wins.
QToolButton *buttonWith(const QWidget &dialog, const char *property, const QVariant &value)
{
    flush();
    for (QToolButton *button : dialog.findChildren<QToolButton *>()) {
        if (button->property(property) == value)
            return button;
    }
    return nullptr;
}

// Separators become a lone dash, so a single list comparison checks the texts, their order and the
// grouping of the entries together.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

// Matching by prefix lets a caller pass "B-Wide" and still find "B-Wide — 2560×1080". The first
// matching entry is returned, and null when none matches.
QAction *menuEntry(const QMenu *menu, const QString &startsWith)
{
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->text().startsWith(startsWith))
            return action;
    }
    return nullptr;
}

// Builds a screen whose outputs are assigned in the order given, each with the same group kind and
// an empty group name. The order matters to tests that compare the stored text.
Screen screen(const QString &id, const QString &name, ScreenRole role, const QStringList &outputs,
              OutputGroupKind kind = OutputGroupKind::single)
{
    Screen s;
    s.id = id;
    s.name = name;
    s.role = role;
    for (const QString &output : outputs)
        s.outputAssignments.append({output, OutputGroup{kind, QString(), 0}});
    return s;
}

// The defaults describe an enabled display output, so a test spells out only what differs from
// that.
Output output(const QString &id, const QString &name, OutputKind kind = OutputKind::hdmi,
              bool enabled = true)
{
    Output o;
    o.id = id;
    o.name = name;
    o.kind = kind;
    o.enabled = enabled;
    return o;
}

// Every "screen/" setting as text, for before-and-after comparisons; the role records by what
// they read as (an absent record reads as the default one).
QStringList screenSettings()
{
    QSettings settings;
    QStringList lines;
    settings.beginGroup(QStringLiteral("screen"));
    for (const QString &key : settings.allKeys()) {
        // Both conversions are joined because neither suits every type: a list of several entries
        // has no plain text form, and a number has no list form. A plain string shows up twice, so
        // a mode of wall becomes "audienceMode=wallwall". That does no harm, as both snapshots are
        // built alike. The "output/" records are left out here and added below in decoded form.
        if (!key.startsWith(QLatin1String("output/")))
            lines << key + QLatin1Char('=')
                            + settings.value(key).toStringList().join(QLatin1Char(','))
                            + settings.value(key).toString();
    }
    for (const QString &role : {QStringLiteral("audience"), QStringLiteral("stage")})
        lines << role + QLatin1Char('=')
                        + QString::fromUtf8(QJsonDocument(outputToJson(loadScreenOutput(role)))
                                                    .toJson(QJsonDocument::Compact));
    return lines;
}

// Reads the slice back as plain doubles whatever type the settings returned, since integers,
// doubles and text all occur in these tests. The order is index, count, axis, pan X, one further
// number and edge blend. An absent key gives an empty list.
QVariantList storedSlice(const QString &id)
{
    QVariantList values;
    for (const QVariant &v : QSettings().value(QStringLiteral("screen/%1Slice").arg(id)).toList())
        values << v.toDouble();
    return values;
}

} // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which it calls around every
// run, and the slots ending in _data, which supply the rows for the test of the same name.
class TestScreenSetupDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void frameOpensOnScreenTab();
    void stateLines_data();
    void stateLines();
    void roleCaptionsAndAdd();
    void undoIsExact_data();
    void undoIsExact();
    void undoOfATakenIdChangesNothing();
    void detailPaths();
    void destinationMenu();
    void wallModesEnginePath();
    void wallModesSettingsPath();
    void sliceSteps_data();
    void sliceSteps();
    void sliceSliderWritesOnRelease();
    void colourAndLayersKeepIdentityAbsent();
    void cornerPinAndHardware();
    void aspectRatios_data();
    void aspectRatios();
    void stageOutputPages();
    void advancedSection();

private:
    // Stores the model through the engine, as the program would have it.
    void setModel(const QList<Screen> &screens, const QList<Output> &outputs);
    // Call this after the model and the settings are in place, because the tests expect the dialog
    // to show them from the start. The caller owns the dialog and lets it go at the end of the
    // test function, before cleanup destroys the engine it points to.
    std::unique_ptr<ScreenSetupDialog> open();
    void select(ScreenSetupDialog &dialog, const QString &id);

    // Replaced for every test function and every data row, so model changes made through one
    // fixture object are not carried into the next run.
    std::unique_ptr<test::EngineFixture> m_fixture;
};

void TestScreenSetupDialog::init()
{
    m_fixture = std::make_unique<test::EngineFixture>();
}

void TestScreenSetupDialog::cleanup()
{
    // Widgets still waiting for deletion go while the engine exists; after the reset below, a
    // destructor that reached for the engine would find it gone.
    flush();
    m_fixture.reset();
}

void TestScreenSetupDialog::setModel(const QList<Screen> &screens, const QList<Output> &outputs)
{
    // This is a reference into the engine's own model, so the two assignments replace its lists in
    // place. The save that follows gives storedJson a baseline to compare with; without it only
    // the memory copy would change.
    ScreenModel &model = (*m_fixture)->lookModel().screenModel();
    model.screens = screens;
    model.outputs = outputs;
    (*m_fixture)->lookModel().saveScreens();
}

std::unique_ptr<ScreenSetupDialog> TestScreenSetupDialog::open()
{
    return std::make_unique<ScreenSetupDialog>(nullptr, m_fixture->engine());
}

void TestScreenSetupDialog::select(ScreenSetupDialog &dialog, const QString &id)
{
    QToolButton *button = row(dialog, id);
    QVERIFY2(button, qPrintable(id));
    button->click();
    flush();
}

// Runs without setModel, so the dialog has to open usefully on the fixture's initial model, with
// the audience role's own output selected.
void TestScreenSetupDialog::frameOpensOnScreenTab()
{
    auto dialog = open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Screen Setup"));
    QCOMPARE(part<QStackedWidget>(*dialog, QStringLiteral("SetupPages"))->currentIndex(), 0);
    QVERIFY(part<QWidget>(*dialog, QStringLiteral("UndoBar"))->isHidden());
    QCOMPARE(dialog->currentOutputKey(), QStringLiteral("audience"));
    // The audio page stays, created once, while the tabs switch.
    QWidget *audio = part<QWidget>(*dialog, QStringLiteral("AudioPage"));
    // The tabs are clicked in the order found, and the last one leaves page 1 showing, which the
    // check after the loop relies on. Comparing the pointer each time shows that switching tabs
    // does not create the audio page anew.
    for (QToolButton *tab : dialog->findChildren<QToolButton *>(QStringLiteral("WorkspaceTab"))) {
        tab->click();
        QCOMPARE(part<QWidget>(*dialog, QStringLiteral("AudioPage")), audio);
    }
    QCOMPARE(part<QStackedWidget>(*dialog, QStringLiteral("SetupPages"))->currentIndex(), 1);

    // Clicking the selected row again rebuilds nothing.
    select(*dialog, QStringLiteral("stage"));
    // The lookup after the second click first deletes anything discarded. Had the page been
    // rebuilt, it would return the new page, and the pointer comparison would catch it.
    QWidget *page = part<QWidget>(*dialog, QStringLiteral("DetailPage"));
    row(*dialog, QStringLiteral("stage"))->click();
    QCOMPARE(part<QWidget>(*dialog, QStringLiteral("DetailPage")), page);
    QCOMPARE(dialog->currentOutputKey(), QStringLiteral("stage"));
}

void TestScreenSetupDialog::stateLines_data()
{
    // The kind travels as a plain number and is cast to OutputKind in the test. Going by the
    // expected states, 0 is a display, 1 is NDI and 2 is SDI.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("display"); // the display setting
    QTest::addColumn<QString>("displayUUID");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("state");

    QTest::newRow("display, none") << 0 << "" << "" << true << "UNASSIGNED  —";
    QTest::newRow("display, connected") << 0 << "B-Wide" << "" << true << "LIVE  2560×1080";
    // The display is named by the output's own displayUUID field here, and a plain display name is
    // enough to match it.
    QTest::newRow("display from its record") << 0 << "" << "A-Main" << true << "LIVE  1920×1080";
    // A display that is set but not among the connected ones still counts as assigned. There is no
    // size to show, so a dash takes its place.
    QTest::newRow("display, not connected") << 0 << "Gone" << "" << true << "ASSIGNED  —";
    QTest::newRow("NDI") << 1 << "" << "" << true << "LIVE  NDI";
    QTest::newRow("SDI") << 2 << "" << "" << true << "LIVE  SDI";
    // The kind decides before the display does: B-Wide is set and connected, yet the row still
    // reads as unassigned.
    QTest::newRow("not connected") << 4 << "B-Wide" << "" << true << "UNASSIGNED  —";
    QTest::newRow("NDI switched off") << 1 << "" << "" << false << "DISABLED  NDI";
    // Switching off replaces only the first word. The size stays, so the row still tells where the
    // output would go.
    QTest::newRow("display switched off") << 0 << "B-Wide" << "" << false << "DISABLED  2560×1080";
    QTest::newRow("unassigned switched off") << 0 << "" << "" << false << "DISABLED  —";
}

void TestScreenSetupDialog::stateLines()
{
    QFETCH(int, kind);
    QFETCH(QString, display);
    QFETCH(QString, displayUUID);
    QFETCH(bool, enabled);
    QFETCH(QString, state);

    // The id "hall" is also part of a settings key: the display for an output is stored under
    // "screen/", then the id, then "Display". Changing the id here means changing the key below as
    // well.
    Output hall = output(QStringLiteral("hall"), QStringLiteral("Hall"), OutputKind(kind), enabled);
    hall.displayUUID = displayUUID;
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("hall")})},
             {hall});
    QSettings().setValue(QStringLiteral("screen/hallDisplay"), display);
    auto dialog = open();
    QCOMPARE(stateOf(*dialog, QStringLiteral("hall")), state);
    const QString nameStyle = row(*dialog, QStringLiteral("hall"))
                                      ->findChild<QLabel *>(QStringLiteral("OutputName"))
                                      ->styleSheet();
    // Switched off rows are dimmed.
    QCOMPARE(nameStyle.contains(QLatin1String("#78ffffff")), !enabled);
}

// The captions expected are the screen names in capitals, in model order. The model has no stage
// screen, which brings up the placeholder text for that role while its switch is still present.
void TestScreenSetupDialog::roleCaptionsAndAdd()
{
    setModel({screen(QStringLiteral("a1"), QStringLiteral("Front"), ScreenRole::audience,
                     {QStringLiteral("hall")}),
              screen(QStringLiteral("a2"), QStringLiteral("Foyer"), ScreenRole::audience,
                     {QStringLiteral("foyer")})},
             {output(QStringLiteral("hall"), QStringLiteral("Hall")),
              output(QStringLiteral("foyer"), QStringLiteral("Foyer TV"))});
    auto dialog = open();
    QStringList captions;
    for (QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("ScreenCaption")))
        captions << label->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("FRONT"), QStringLiteral("FOYER")}));
    QLabel *none = part<QLabel>(*dialog, QStringLiteral("NoScreens"));
    QVERIFY(none);
    QCOMPARE(none->text(), QStringLiteral("No stage screens."));
    QVERIFY(part<QivSwitch>(*dialog, QStringLiteral("RoleSwitch-stage")));

    // "+" on the stage role: a new screen with a not-connected output, stored and announced.
    QSignalSpy changed(&m_fixture->engine()->lookModel(), &LookModel::screensChanged);
    // The menu entry is triggered directly, so no popup opens. The first new stage output gets the
    // id "stage-1", the role's name plus a number, and one click has to announce exactly one
    // change. The selection must stay where it was, on the audience output.
    QMenu *menu = part<QToolButton>(*dialog, QStringLiteral("AddButton-stage"))->menu();
    menu->findChild<QAction *>(QStringLiteral("AddScreen"))->trigger();
    QCOMPARE(changed.size(), 1);
    QVERIFY(m_fixture->storedJson(QStringLiteral("outputs")).contains(QLatin1String("stage-1")));
    QCOMPARE(stateOf(*dialog, QStringLiteral("stage-1")), QStringLiteral("UNASSIGNED  —"));
    QVERIFY(!part<QLabel>(*dialog, QStringLiteral("NoScreens")));
    QCOMPARE(dialog->currentOutputKey(), QStringLiteral("audience"));
}

void TestScreenSetupDialog::undoIsExact_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("id");
    // hall is first in the screen aud and second in aud3. Undo therefore has to put it back into
    // both lists, and at the same positions, because the stored text is compared as a whole.
    QTest::newRow("an output two screens share") << "remove" << "hall";
    // balcony is the sole output of aud2 and is assigned as a mirror, so the screen and the group
    // kind both have to be intact after Undo.
    QTest::newRow("the last output of a second screen") << "remove" << "balcony";
    QTest::newRow("the only output of its role") << "remove" << "stage";
    // The snapshots are taken after the rename, so Undo must bring back an output called Lobby and
    // not the earlier name Foyer.
    QTest::newRow("a removal after a rename") << "rename+remove" << "foyer";
    // foyer starts switched off and the others on. Undo must restore each state by itself;
    // switching the whole role back on would leave foyer enabled and fail the comparison. The id
    // in this row names the role, not an output of the model.
    QTest::newRow("a role switch with mixed states") << "switch" << "audience";
}

void TestScreenSetupDialog::undoIsExact()
{
    QFETCH(QString, edit);
    QFETCH(QString, id);

    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Screen 1"), ScreenRole::audience,
                     {QStringLiteral("hall"), QStringLiteral("foyer")}),
              screen(QStringLiteral("aud2"), QStringLiteral("Audience Screen 2"), ScreenRole::audience,
                     {QStringLiteral("balcony")}, OutputGroupKind::mirror),
              screen(QStringLiteral("aud3"), QStringLiteral("Audience Screen 3"), ScreenRole::audience,
                     {QStringLiteral("cry"), QStringLiteral("hall")}),
              screen(QStringLiteral("stg"), QStringLiteral("Stage Main"), ScreenRole::stage,
                     {QStringLiteral("stage")})},
             {output(QStringLiteral("hall"), QStringLiteral("Hall")),
              output(QStringLiteral("foyer"), QStringLiteral("Foyer"), OutputKind::ndi, false),
              output(QStringLiteral("balcony"), QStringLiteral("Balcony")),
              output(QStringLiteral("cry"), QStringLiteral("Cry Room")),
              output(QStringLiteral("stage"), QStringLiteral("Stage"))});
    // Two of the removable outputs get a display setting, so the settings snapshot has entries
    // belonging to them that must read the same after Undo.
    QSettings().setValue(QStringLiteral("screen/hallDisplay"), QStringLiteral("B-Wide"));
    QSettings().setValue(QStringLiteral("screen/balconyDisplay"), QStringLiteral("A-Main"));
    auto dialog = open();

    if (edit.startsWith(QLatin1String("rename"))) {
        // A double click on the row opens the name editor. Return commits the text with its outer
        // spaces trimmed, so "  Lobby " is stored as "Lobby", and the field then disappears.
        QTest::mouseDClick(row(*dialog, id), Qt::LeftButton);
        auto *field = part<QLineEdit>(*dialog, QStringLiteral("RenameField"));
        QVERIFY(field);
        field->setText(QStringLiteral("  Lobby "));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!part<QLineEdit>(*dialog, QStringLiteral("RenameField")));
        QCOMPARE((*m_fixture)->lookModel().screenModel().findOutput(id)->name,
                 QStringLiteral("Lobby"));
    }
    // Everything Undo must restore is recorded at this point: the two stored lists as text, so
    // that order counts too, and the screen settings. Taking the snapshots earlier would make the
    // rename part of what is undone.
    const QString screensBefore = m_fixture->storedJson(QStringLiteral("screens"));
    const QString outputsBefore = m_fixture->storedJson(QStringLiteral("outputs"));
    const QStringList settingsBefore = screenSettings();

    // This pointer is used after the edit, when discarded widgets have already been deleted. The
    // dialog therefore has to update this label in place and not build a new one.
    auto *message = part<QLabel>(*dialog, QStringLiteral("UndoMessage"));
    if (edit == QLatin1String("switch")) {
        QSignalSpy switched(dialog.get(), &ScreenSetupDialog::outputsSwitched);
        auto *toggle = part<QivSwitch>(*dialog, QStringLiteral("RoleSwitch-audience"));
        // One audience output is off already, yet the switch shows as on: a role with mixed states
        // counts as on, and a click turns the rest off.
        QVERIFY(toggle->isChecked());
        toggle->click();
        QCOMPARE(switched.size(), 1);
        QCOMPARE(message->text(), QStringLiteral("Turned every audience output off"));
        QVERIFY(!part<QivSwitch>(*dialog, QStringLiteral("RoleSwitch-audience"))->isChecked());
        // The model has no output called "audience"; this is the role's own key, which the role
        // switch has to turn off along with the listed outputs.
        QVERIFY(isOutputDisabled((*m_fixture)->lookModel().screenModel(),
                                 QStringLiteral("audience")));
    } else {
        select(*dialog, id);
        part<QPushButton>(*dialog, QStringLiteral("RemoveOutput"))->click();
        QVERIFY(!(*m_fixture)->lookModel().screenModel().findOutput(id));
        // Only the renamed row checks the name in the message. For the others the argument is an
        // empty string, which every text contains.
        QVERIFY(message->text().contains(id == QLatin1String("foyer") ? QStringLiteral("Lobby")
                                                                     : QString()));
        // After a removal the selection moves to the first output left in the model. Removing hall
        // selects foyer, for example, and removing balcony selects hall.
        QCOMPARE(dialog->currentOutputKey(),
                 (*m_fixture)->lookModel().screenModel().outputs.first().id);
    }
    // Makes sure the edit changed at least one of the three records. Otherwise the comparisons
    // after Undo would pass without Undo having done anything.
    QVERIFY(m_fixture->storedJson(QStringLiteral("screens")) != screensBefore
            || m_fixture->storedJson(QStringLiteral("outputs")) != outputsBefore
            || screenSettings() != settingsBefore);
    QVERIFY(!part<QWidget>(*dialog, QStringLiteral("UndoBar"))->isHidden());

    part<QPushButton>(*dialog, QStringLiteral("UndoButton"))->click();
    QVERIFY(part<QWidget>(*dialog, QStringLiteral("UndoBar"))->isHidden());
    QCOMPARE(m_fixture->storedJson(QStringLiteral("screens")), screensBefore);
    QCOMPARE(m_fixture->storedJson(QStringLiteral("outputs")), outputsBefore);
    QCOMPARE(screenSettings(), settingsBefore);
    // Undoing a removal selects the restored output again. The role switch is left out because its
    // id names a role and no row was removed.
    if (edit != QLatin1String("switch"))
        QCOMPARE(dialog->currentOutputKey(), id);
    // The record survives a reopened engine: it was stored, not only held.
    m_fixture->reopen();
    QCOMPARE((*m_fixture)->lookModel().screenModel().screens.size(), 4);
}

// Removing audience-1 frees its id, and the next added output takes it. Undo would then bring back
// a second output with the same id, so it has to leave the model and the settings as they are.
void TestScreenSetupDialog::undoOfATakenIdChangesNothing()
{
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("audience-1"), QStringLiteral("audience-2")})},
             {output(QStringLiteral("audience-1"), QStringLiteral("Hall")),
              output(QStringLiteral("audience-2"), QStringLiteral("Foyer"))});
    QSettings().setValue(QStringLiteral("screen/audience-1Display"), QStringLiteral("B-Wide"));
    auto dialog = open();
    select(*dialog, QStringLiteral("audience-1"));
    part<QPushButton>(*dialog, QStringLiteral("RemoveOutput"))->click();
    // Clears the old display setting by hand, so that its presence at the end could only mean that
    // Undo had written it back.
    QSettings().remove(QStringLiteral("screen/audience-1Display"));
    // "Another output" takes the free id again.
    part<QToolButton>(*dialog, QStringLiteral("AddButton-audience"))
            ->menu()
            ->findChild<QAction *>(QStringLiteral("AddOutput"))
            ->trigger();
    QVERIFY((*m_fixture)->lookModel().screenModel().findOutput(QStringLiteral("audience-1")));
    const QString outputsBefore = m_fixture->storedJson(QStringLiteral("outputs"));
    // Created after the removal and the addition, so it counts only what the click on Undo
    // announces. The two outputs expected at the end are audience-2 and the new audience-1.
    QSignalSpy changed(&m_fixture->engine()->lookModel(), &LookModel::screensChanged);
    part<QPushButton>(*dialog, QStringLiteral("UndoButton"))->click();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(m_fixture->storedJson(QStringLiteral("outputs")), outputsBefore);
    QVERIFY(!QSettings().contains(QStringLiteral("screen/audience-1Display")));
    QCOMPARE((*m_fixture)->lookModel().screenModel().outputs.size(), 2);
}

void TestScreenSetupDialog::detailPaths()
{
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("hall"), QStringLiteral("spare")}),
              screen(QStringLiteral("stg"), QStringLiteral("Stage Main"), ScreenRole::stage,
                     {QStringLiteral("wedge")})},
             {output(QStringLiteral("hall"), QStringLiteral("Hall")),
              output(QStringLiteral("spare"), QStringLiteral("Spare"), OutputKind::placeholder),
              output(QStringLiteral("wedge"), QStringLiteral("Wedge"))});
    QSettings().setValue(QStringLiteral("screen/hallDisplay"), QStringLiteral("B-Wide"));
    auto dialog = open();

    // Settings path: the role's own output is not in the model.
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("DetailTitle"))->text(), QStringLiteral("Audience"));
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("DetailSubtitle"))->text(),
             QStringLiteral("Windowed — no display assigned"));
    QVERIFY(!part<QPushButton>(*dialog, QStringLiteral("RemoveOutput")));
    // Selecting another output rebuilds the detail page, so this pointer is fetched again after
    // each select call below.
    auto *destination = part<QToolButton>(*dialog, QStringLiteral("DestinationButton"));
    QCOMPARE(destination->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(destination->text(), QStringLiteral("Click to choose where this screen goes"));

    // Engine path with a display: name, size, preview, Remove; four tabs on Hardware.
    select(*dialog, QStringLiteral("hall"));
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("DetailTitle"))->text(), QStringLiteral("Hall"));
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("DetailSubtitle"))->text(),
             QStringLiteral("2560 × 1080"));
    destination = part<QToolButton>(*dialog, QStringLiteral("DestinationButton"));
    // The picture is labelled with where the output goes.
    QCOMPARE(destination->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(destination->text().startsWith(QStringLiteral("B-Wide — 2560×1080")));
    QVERIFY(!destination->icon().isNull());
    QVERIFY(part<QPushButton>(*dialog, QStringLiteral("RemoveOutput")));
    auto *tabs = part<QStackedWidget>(*dialog, QStringLiteral("DetailTabs"));
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    // The stage layout picker is offered for stage outputs only, so an audience output must not
    // have it.
    QVERIFY(!part<QComboBox>(*dialog, QStringLiteral("StageLayoutPicker")));

    // A not-connected output shows the destination text, not a preview.
    select(*dialog, QStringLiteral("spare"));
    destination = part<QToolButton>(*dialog, QStringLiteral("DestinationButton"));
    QCOMPARE(destination->toolButtonStyle(), Qt::ToolButtonTextOnly);

    // A stage output: five tabs, the layout row; the display mode writes its record only.
    select(*dialog, QStringLiteral("wedge"));
    QCOMPARE(part<QStackedWidget>(*dialog, QStringLiteral("DetailTabs"))->count(), 5);
    auto *layouts = part<QComboBox>(*dialog, QStringLiteral("StageLayoutPicker"));
    QVERIFY(layouts);
    QCOMPARE(layouts->currentIndex(), 0);
    // The first entry stands for no chosen layout, so entry 1 is the first layout of the library:
    // picker positions are one ahead of the layout list. The choice goes into the model, and the
    // check after it shows that no settings record was created.
    layouts->setCurrentIndex(1);
    QCOMPARE((*m_fixture)
                     ->lookModel()
                     .screenModel()
                     .findOutput(QStringLiteral("wedge"))
                     ->stageDisplayLayoutID,
             (*m_fixture)->lookModel().stageLayouts().first().id);
    QVERIFY(!QSettings().contains(QStringLiteral("screen/output/wedge")));
    QToolButton *fullscreen = buttonWith(*dialog, "displayMode", 1);
    QVERIFY(buttonWith(*dialog, "displayMode", 0)->isChecked());
    // The bus is shared by the whole program, so the spy is created just before the click, and the
    // first message it holds has to come from the display mode. The message carries the output id,
    // telling listeners whose record changed.
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
    fullscreen->click();
    QCOMPARE(loadScreenOutput(QStringLiteral("wedge")).fullscreenMode,
             FullscreenMode::nativeFullscreen);
    QCOMPARE(bus.takeFirst().at(0).toString(), QStringLiteral("wedge"));
}

void TestScreenSetupDialog::destinationMenu()
{
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("hall")})},
             {output(QStringLiteral("hall"), QStringLiteral("Hall"))});
    auto dialog = open();
    select(*dialog, QStringLiteral("hall"));
    const bool ndi = ndiRuntimeAvailable();
    QCOMPARE(ndi, !qEnvironmentVariableIsSet("QIV_SETUP_TEST_NO_NDI"));
    QMenu *menu = part<QToolButton>(*dialog, QStringLiteral("DestinationButton"))->menu();
    QStringList expected{QStringLiteral("Not in use — nothing opens"),
                         QStringLiteral("Windowed — a window on this PC")};
    if (ndi)
        expected << QStringLiteral("—") << QStringLiteral("NDI — send over the network");
    expected << QStringLiteral("—") << QStringLiteral("A-Main — 1920×1080 · primary")
             << QStringLiteral("B-Wide — 2560×1080");
    QCOMPARE(menuTexts(menu), expected);

    // Looks the button and menu up for every choice, because a choice rebuilds the page that holds
    // them. A failed check leaves only this lambda, so the checks after the call still run.
    const auto choose = [&](const QString &entry) {
        QAction *action = menuEntry(part<QToolButton>(*dialog, QStringLiteral("DestinationButton"))->menu(),
                                    entry);
        QVERIFY2(action, qPrintable(entry));
        action->trigger();
        flush();
    };
    // The output is looked up by id on every call; a stored pointer could go stale when an edit
    // changes the model's list.
    const auto kind = [this] {
        return (*m_fixture)->lookModel().screenModel().findOutput(QStringLiteral("hall"))->kind;
    };
    const auto display = [] { return QSettings().value(QStringLiteral("screen/hallDisplay")).toString(); };

    choose(QStringLiteral("B-Wide"));
    QCOMPARE(kind(), OutputKind::hdmi);
    QCOMPARE(display(), QStringLiteral("B-Wide"));
    QCOMPARE(stateOf(*dialog, QStringLiteral("hall")), QStringLiteral("LIVE  2560×1080"));
    QVERIFY(menuEntry(part<QToolButton>(*dialog, QStringLiteral("DestinationButton"))->menu(),
                      QStringLiteral("B-Wide"))
                    ->isChecked());
    QVERIFY(m_fixture->storedJson(QStringLiteral("outputs")).contains(QLatin1String("\"hdmi\"")));

    // Choosing NDI must also drop the display picked just before, or the output would hold two
    // destinations.
    if (ndi) {
        choose(QStringLiteral("NDI"));
        QCOMPARE(kind(), OutputKind::ndi);
        QCOMPARE(display(), QString());
        QCOMPARE(stateOf(*dialog, QStringLiteral("hall")), QStringLiteral("LIVE  NDI"));
        auto *alpha = part<QComboBox>(*dialog, QStringLiteral("AlphaMode"));
        QVERIFY(alpha);
        QLabel *warning = part<QLabel>(*dialog, QStringLiteral("PremultipliedWarning"));
        QVERIFY(warning->isHidden());
        // The entry is found by its data value and not by its position, so the order of the list
        // may change. Value 1 is premultiplied alpha, which brings up the warning. The first entry
        // stands for no choice, and picking it empties the optional again.
        alpha->setCurrentIndex(alpha->findData(1));
        QVERIFY(!warning->isHidden());
        QCOMPARE((*m_fixture)
                         ->lookModel()
                         .screenModel()
                         .findOutput(QStringLiteral("hall"))
                         ->alphaMode,
                 std::optional<AlphaMode>(AlphaMode::premultiplied));
        alpha->setCurrentIndex(0);
        QVERIFY(warning->isHidden());
        QVERIFY(!(*m_fixture)
                         ->lookModel()
                         .screenModel()
                         .findOutput(QStringLiteral("hall"))
                         ->alphaMode);
        part<QivSwitch>(*dialog, QStringLiteral("SendAudio"))->click();
        QVERIFY((*m_fixture)
                        ->lookModel()
                        .screenModel()
                        .findOutput(QStringLiteral("hall"))
                        ->sendsAudio);
    }

    choose(QStringLiteral("Not in use"));
    QCOMPARE(kind(), OutputKind::placeholder);
    QCOMPARE(stateOf(*dialog, QStringLiteral("hall")), QStringLiteral("UNASSIGNED  —"));
    // A window and a full display share the same output kind; a window is simply one without a
    // display setting. Coming from "Not in use", the kind therefore has to change back to hdmi
    // while the display stays empty.
    choose(QStringLiteral("Windowed"));
    QCOMPARE(kind(), OutputKind::hdmi);
    QCOMPARE(display(), QString());
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("DetailSubtitle"))->text(),
             QStringLiteral("Windowed — no display assigned"));
}

void TestScreenSetupDialog::wallModesEnginePath()
{
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("audience"), QStringLiteral("hall")})},
             {output(QStringLiteral("audience"), QStringLiteral("Main")),
              output(QStringLiteral("hall"), QStringLiteral("Hall"))});
    // A wall in the older form consists of these role settings and not of a stored slice. The
    // role's own display comes first and each mirror adds one, so a single mirror gives the text
    // "slice 1 of 2."
    QSettings().setValue(QStringLiteral("screen/audienceMode"), QStringLiteral("wall"));
    QSettings().setValue(QStringLiteral("screen/audienceMirrors"), QStringList{QStringLiteral("B-Wide")});
    auto dialog = open();
    QSignalSpy switched(dialog.get(), &ScreenSetupDialog::outputsSwitched);

    // The role's own output in the older wall: Grouped, with the explanation.
    QVERIFY(buttonWith(*dialog, "wallMode", QStringLiteral("Grouped"))->isChecked());
    QVERIFY(part<QLabel>(*dialog, QStringLiteral("OlderWallText"))->text().contains(
            QLatin1String("slice 1 of 2.")));
    buttonWith(*dialog, "wallMode", QStringLiteral("Mirror"))->click();
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceMode")).toString(),
             QStringLiteral("mirror"));
    QVERIFY(buttonWith(*dialog, "wallMode", QStringLiteral("Mirror"))->isChecked());
    QCOMPARE(switched.size(), 1);

    // Grouped stores slice 1 of 2 and the grouped mode; Single takes both back.
    select(*dialog, QStringLiteral("hall"));
    buttonWith(*dialog, "wallMode", QStringLiteral("Grouped"))->click();
    // Slices count from 0 in the settings and from 1 on screen: index 0 with count 2 is shown as
    // slice 1 of 2. The other four numbers start at zero.
    QCOMPARE(storedSlice(QStringLiteral("hall")), (QVariantList{0.0, 2.0, 0.0, 0.0, 0.0, 0.0}));
    const OutputGroup grouped
            = firstAssignmentMode((*m_fixture)->lookModel().screenModel(), QStringLiteral("hall"));
    QCOMPARE(grouped.kind, OutputGroupKind::grouped);
    // The group is named after the role key, so outputs of the same role fall into the same group.
    QCOMPARE(grouped.group, QStringLiteral("audience"));
    QVERIFY(m_fixture->storedJson(QStringLiteral("screens")).contains(QLatin1String("grouped")));
    QVERIFY(part<QLabel>(*dialog, QStringLiteral("SliceSummary")));
    // Grouped again keeps a valid slice.
    QSettings().setValue(QStringLiteral("screen/hallSlice"), sliceToList({1, 3, 1, 0, 0, 0}));
    buttonWith(*dialog, "wallMode", QStringLiteral("Grouped"))->click();
    QCOMPARE(storedSlice(QStringLiteral("hall")).at(1).toDouble(), 3.0);
    // Going back to Single has to remove the slice key altogether and not leave a neutral slice
    // behind.
    buttonWith(*dialog, "wallMode", QStringLiteral("Single"))->click();
    QVERIFY(!QSettings().contains(QStringLiteral("screen/hallSlice")));
    QCOMPARE(firstAssignmentMode((*m_fixture)->lookModel().screenModel(), QStringLiteral("hall"))
                     .kind,
             OutputGroupKind::single);
    QVERIFY(buttonWith(*dialog, "wallMode", QStringLiteral("Single"))->isChecked());
    // One signal for each of the four clicks since the spy was made: Mirror, Grouped, Grouped
    // again and Single. The second Grouped counts although it keeps the slice.
    QCOMPARE(switched.size(), 4);
}

// The role's own output is selected and is not in the model here, so the wall lives in the
// "screen/audience" keys alone. Mirror needs a second display before it can do anything, which its
// tooltip says.
void TestScreenSetupDialog::wallModesSettingsPath()
{
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("hall")})},
             {output(QStringLiteral("hall"), QStringLiteral("Hall"))});
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("A-Main"));
    auto dialog = open();
    QSignalSpy switched(dialog.get(), &ScreenSetupDialog::outputsSwitched);
    QToolButton *mirror = buttonWith(*dialog, "wallMode", QStringLiteral("Mirror"));
    QCOMPARE(mirror->toolTip(), QStringLiteral("Pick a second audience display."));
    QVERIFY(buttonWith(*dialog, "wallMode", QStringLiteral("Single"))->isChecked());

    // Grouped without mirrors offers the other displays; picking one makes the wall.
    QToolButton *grouped = buttonWith(*dialog, "wallMode", QStringLiteral("Grouped"));
    grouped->click();
    auto *menu = grouped->findChild<QMenu *>(QStringLiteral("FirstMirrorMenu"));
    QVERIFY(menu);
    // A-Main is the role's own display and is left out of the offer, since a display cannot be its
    // own mirror.
    QCOMPARE(menuTexts(menu), QStringList{QStringLiteral("B-Wide")});
    menu->actions().first()->trigger();
    // Triggering an action from code does not close a popup that the click opened, so it is closed
    // by hand before the test goes on.
    menu->hide();
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceMirrors")).toStringList(),
             QStringList{QStringLiteral("B-Wide")});
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceMode")).toString(), QStringLiteral("wall"));
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("WallText"))->text(),
             QStringLiteral("2 slices — this display is slice 1 of 2. Order follows the screen list."));

    // Single stores nothing while mirrors exist; Mirror stores "mirror".
    buttonWith(*dialog, "wallMode", QStringLiteral("Single"))->click();
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceMode")).toString(), QStringLiteral("wall"));
    QVERIFY(buttonWith(*dialog, "wallMode", QStringLiteral("Grouped"))->isChecked());
    buttonWith(*dialog, "wallMode", QStringLiteral("Mirror"))->click();
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceMode")).toString(),
             QStringLiteral("mirror"));
    // Changing the wall through the role settings does not raise outputsSwitched, unlike the same
    // buttons for an output held in the model.
    QCOMPARE(switched.size(), 0);

    // The role's wall axis and sliders write the role keys.
    QSettings().setValue(QStringLiteral("screen/audienceMode"), QStringLiteral("wall"));
    // Chosen to catch truncation: 0.29 times 100 is slightly below 29 in floating point, so
    // cutting off the fraction would put the slider at 28.
    QSettings().setValue(QStringLiteral("screen/audienceWallPanX"), 0.29);
    buttonWith(*dialog, "wallMode", QStringLiteral("Single"))->click(); // rebuilds
    QSlider *panX = nullptr;
    for (QSlider *slider : dialog->findChildren<QSlider *>(QStringLiteral("WallSlider"))) {
        if (slider->property("sliderLabel") == QStringLiteral("Pan X"))
            panX = slider;
    }
    QVERIFY(panX);
    QCOMPARE(panX->value(), 29);
    panX->setValue(-10);
    // setValue does not emit this signal by itself, so the test raises it as the end of a drag.
    // The position -10 is stored as -0.1.
    emit panX->sliderReleased();
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceWallPanX")).toDouble(), -0.1);
    buttonWith(*dialog, "sliceAxis", 1)->click();
    QCOMPARE(QSettings().value(QStringLiteral("screen/audienceWallAxis")).toInt(), 1);
}

void TestScreenSetupDialog::sliceSteps_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("control"); // count-, count+, index-, index+, vertical
    QTest::addColumn<QVariantList>("written"); // empty: the control is disabled

    // Going from three slices to two leaves only indexes 0 and 1, so the index has to drop from 2
    // to 1 along with the count.
    QTest::newRow("fewer at 3, index 2") << QVariant(sliceToList({2, 3, 0, 0, 0, 0})) << "count-"
                                         << QVariantList{1.0, 2.0, 0.0, 0.0, 0.0, 0.0};
    // This row and the next fix the range of the count at 2 to 8. At either end the button is
    // disabled, so no click can go beyond it.
    QTest::newRow("fewer at 2 is off") << QVariant(sliceToList({0, 2, 0, 0, 0, 0})) << "count-"
                                       << QVariantList{};
    QTest::newRow("more at 8 is off") << QVariant(sliceToList({0, 8, 0, 0, 0, 0})) << "count+"
                                      << QVariantList{};
    QTest::newRow("later at the last is off") << QVariant(sliceToList({2, 3, 0, 0, 0, 0}))
                                              << "index+" << QVariantList{};
    // Three numbers are a valid slice. The other values count as zero, and the next write stores
    // all six.
    QTest::newRow("three numbers, later") << QVariant(QVariantList{1, 3, 1}) << "index+"
                                          << QVariantList{2.0, 3.0, 1.0, 0.0, 0.0, 0.0};
    // A blend above the limit is accepted when read but cut to 0.3 by the next write, even though
    // the click changes only the index, here from 1 to 0. The pan of 0.1 is kept.
    QTest::newRow("blend 0.5 by hand writes 0.3")
            << QVariant(QVariantList{1, 3, 0, 0.1, 0.0, 0.5}) << "index-"
            << QVariantList{0.0, 3.0, 0.0, 0.1, 0.0, 0.3};
    // Settings kept as INI text return strings, so the reader has to convert each entry. Only the
    // axis changes, from 0 to 1.
    QTest::newRow("INI text, vertical") << QVariant(QStringList{"0", "2", "0", "0.2", "0", "0"})
                                        << "vertical" << QVariantList{0.0, 2.0, 1.0, 0.2, 0.0, 0.0};
    // With two slices the index may be 0 or 1, so index 2 makes the stored slice invalid. The step
    // then starts from index 0 of 2, and one more slice gives 0 of 3.
    QTest::newRow("no valid slice starts from 1 of 2")
            << QVariant(QVariantList{2, 2, 0}) << "count+"
            << QVariantList{0.0, 3.0, 0.0, 0.0, 0.0, 0.0};
}

void TestScreenSetupDialog::sliceSteps()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, control);
    QFETCH(QVariantList, written);

    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("hall")}, OutputGroupKind::grouped)},
             {output(QStringLiteral("hall"), QStringLiteral("Hall"))});
    QSettings().setValue(QStringLiteral("screen/hallSlice"), stored);
    auto dialog = open();
    select(*dialog, QStringLiteral("hall"));
    QSignalSpy switched(dialog.get(), &ScreenSetupDialog::outputsSwitched);

    QToolButton *button = nullptr;
    if (control == QLatin1String("vertical")) {
        button = buttonWith(*dialog, "sliceAxis", 1);
    } else {
        // The count and index steppers use the same object names for their buttons. They are told
        // apart by the label property, which ends in "slices" only for the count.
        const bool count = control.startsWith(QLatin1String("count"));
        const QString name = control.endsWith(QLatin1Char('+')) ? QStringLiteral("SliceStepUp")
                                                                : QStringLiteral("SliceStepDown");
        for (QToolButton *b : dialog->findChildren<QToolButton *>(name)) {
            if (b->property("stepperLabel").toString().endsWith(QLatin1String("slices")) == count)
                button = b;
        }
    }
    QVERIFY(button);
    // A row with no expected values stands for a disabled button, and the test ends there. For the
    // others, one click must write the whole slice and raise exactly one signal.
    QCOMPARE(button->isEnabled(), !written.isEmpty());
    if (written.isEmpty())
        return;
    button->click();
    QCOMPARE(storedSlice(QStringLiteral("hall")), written);
    QCOMPARE(switched.size(), 1);
}

void TestScreenSetupDialog::sliceSliderWritesOnRelease()
{
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("hall")})},
             {output(QStringLiteral("hall"), QStringLiteral("Hall"))});
    // The stored blend of 0.15 appears as 15% in the summary, and index 0 as slice 1. The screen
    // is assigned as single, so the stored slice alone is enough to bring up the slice controls.
    QSettings().setValue(QStringLiteral("screen/hallSlice"), sliceToList({0, 2, 0, 0, 0, 0.15}));
    auto dialog = open();
    select(*dialog, QStringLiteral("hall"));
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("SliceSummary"))->text(),
             QStringLiteral("Slice 1 of 2 along the horizontal axis. Edge blend 15% softens inner "
                            "boundaries. Configure other group displays similarly."));
    QSlider *panX = nullptr;
    for (QSlider *slider : dialog->findChildren<QSlider *>(QStringLiteral("SliceSlider"))) {
        if (slider->property("sliderLabel") == QStringLiteral("Pan X"))
            panX = slider;
    }
    QVERIFY(panX);
    // Each slider has a value label with the same name, so the search starts at the slider's own
    // parent. A search from the dialog could return the label of another slider.
    QLabel *value = panX->parentWidget()->findChild<QLabel *>(QStringLiteral("SliceValue"));
    QCOMPARE(value->text(), QStringLiteral("+0.00"));
    panX->setValue(25); // keyboard or wheel: the text follows, nothing is written
    QCOMPARE(value->text(), QStringLiteral("+0.25"));
    QCOMPARE(storedSlice(QStringLiteral("hall")).at(3).toDouble(), 0.0);
    // The release writes the slider position as a hundredth, 25 as 0.25, and has to leave the
    // count and the blend of 0.15 untouched.
    emit panX->sliderReleased();
    QCOMPARE(storedSlice(QStringLiteral("hall")), (QVariantList{0.0, 2.0, 0.0, 0.25, 0.0, 0.15}));
}

void TestScreenSetupDialog::colourAndLayersKeepIdentityAbsent()
{
    auto dialog = open(); // the role key "audience" is the current output key
    const auto record = [] {
        return QSettings().value(QStringLiteral("screen/output/audience")).toString();
    };
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
    auto *brightness = part<QSlider>(*dialog, QStringLiteral("ColorSlider0"));
    // Colour sliders write on each value change, without waiting for a release. Brightness is
    // stored in hundredths, so 5 becomes 0.05.
    brightness->setValue(5);
    QCOMPARE(loadScreenOutput(QStringLiteral("audience")).colorAdjustments->brightness, 0.05);
    brightness->setValue(0);
    // Back at the neutral values, the whole entry has to leave the record and not stay as a set of
    // defaults. Each of the two changes still sends one message.
    QVERIFY(!record().contains(QLatin1String("colorAdjustments")));
    QCOMPARE(bus.size(), 2);
    QCOMPARE(bus.first().at(0).toString(), QStringLiteral("audience"));

    // Contrast is neutral at 100, which stands for 1.0, so 140 is stored as 1.4 and Reset returns
    // the slider to 100.
    part<QSlider>(*dialog, QStringLiteral("ColorSlider2"))->setValue(140);
    QCOMPARE(loadScreenOutput(QStringLiteral("audience")).colorAdjustments->contrast, 1.4);
    QPushButton *reset = part<QWidget>(*dialog, QStringLiteral("ColorPage"))
                                 ->findChild<QPushButton *>(QStringLiteral("ResetButton"));
    reset->click();
    QVERIFY(!record().contains(QLatin1String("colorAdjustments")));
    QCOMPARE(part<QSlider>(*dialog, QStringLiteral("ColorSlider2"))->value(), 100);

    // A stored brightness shows on its slider after a rebuild.
    Output stored = loadScreenOutput(QStringLiteral("audience"));
    stored.colorAdjustments = ColorAdjustments{0.29, 1, 1};
    saveScreenOutput(QStringLiteral("audience"), stored);
    // Clicking the selected row again rebuilds nothing, so the test goes to the stage output and
    // back to make the page read the record saved behind its back.
    select(*dialog, QStringLiteral("stage"));
    select(*dialog, QStringLiteral("audience"));
    QCOMPARE(part<QSlider>(*dialog, QStringLiteral("ColorSlider0"))->value(), 29);

    // Switching a layer off adds its name to the hidden list. With both layers on again the entry
    // must be absent from the record, not present as an empty list.
    part<QivSwitch>(*dialog, QStringLiteral("LayerSwitch-bible"))->click();
    part<QivSwitch>(*dialog, QStringLiteral("LayerSwitch-media"))->click();
    QCOMPARE(loadScreenOutput(QStringLiteral("audience")).hiddenLayers,
             std::optional<QStringList>(QStringList{QStringLiteral("bible"), QStringLiteral("media")}));
    part<QivSwitch>(*dialog, QStringLiteral("LayerSwitch-bible"))->click();
    part<QivSwitch>(*dialog, QStringLiteral("LayerSwitch-media"))->click();
    QVERIFY(!record().contains(QLatin1String("hiddenLayers")));
    QVERIFY(!part<QivSwitch>(*dialog, QStringLiteral("MirrorProgram")));
}

void TestScreenSetupDialog::cornerPinAndHardware()
{
    auto dialog = open();
    // Windowed: no display to describe.
    QStringList values;
    // The three values are the destination, its size and its aspect ratio. A window has no display
    // to measure, so the last two are dashes.
    for (QLabel *label : part<QWidget>(*dialog, QStringLiteral("HardwarePage"))
                                 ->findChildren<QLabel *>(QStringLiteral("InfoValue")))
        values << label->text();
    QCOMPARE(values, (QStringList{QStringLiteral("Windowed"), QStringLiteral("—"), QStringLiteral("—")}));

    auto *editor = part<CornerPinEditor>(*dialog, QStringLiteral("CornerPinEditor"));
    CornerPin pin;
    pin.topLeft = QPointF(0.1, 0.05);
    // The editor's signal is raised directly, as if a corner had been dragged, which tests the
    // dialog's saving without any mouse handling.
    emit editor->pinChanged(pin);
    QCOMPARE(loadScreenOutput(QStringLiteral("audience")).cornerPin->topLeft, QPointF(0.1, 0.05));
    part<QWidget>(*dialog, QStringLiteral("CornerPinPage"))
            ->findChild<QPushButton *>(QStringLiteral("ResetButton"))
            ->click();
    QVERIFY(!loadScreenOutput(QStringLiteral("audience")).cornerPin);
    // The same editor pointer is still used after Reset, so the button has to put the pin back in
    // place and not rebuild the page.
    QCOMPARE(editor->pin().topLeft, QPointF(0, 0));

    // With a display: its name, size and ratio.
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("B-Wide"));
    select(*dialog, QStringLiteral("stage"));
    select(*dialog, QStringLiteral("audience"));
    values.clear();
    for (QLabel *label : part<QWidget>(*dialog, QStringLiteral("HardwarePage"))
                                 ->findChildren<QLabel *>(QStringLiteral("InfoValue")))
        values << label->text();
    QCOMPARE(values, (QStringList{QStringLiteral("B-Wide"), QStringLiteral("2560 × 1080"),
                                  QStringLiteral("21:9")}));
    QVERIFY(dialog->currentDisplayScreen());
    QCOMPARE(ScreenSetupDialog::displayLabel(dialog->currentDisplayScreen()),
             QStringLiteral("B-Wide — 2560×1080"));
    // Without a display the label falls back to the prompt that the destination button shows, so
    // callers may pass null.
    QCOMPARE(ScreenSetupDialog::displayLabel(nullptr),
             QStringLiteral("Click to choose where this screen goes"));
}

void TestScreenSetupDialog::aspectRatios_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("ratio");
    QTest::newRow("16:9") << QSize(1920, 1080) << "16:9";
    QTest::newRow("16:10") << QSize(1920, 1200) << "16:10";
    QTest::newRow("4:3") << QSize(1024, 768) << "4:3";
    // Wide displays match with some tolerance: 2560 by 1080 is about 2.37, while 21 to 9 is about
    // 2.33.
    QTest::newRow("21:9") << QSize(2560, 1080) << "21:9";
    QTest::newRow("square") << QSize(1024, 1024) << "1.00:1";
    // A ratio without a listed name is printed with two decimals; 1280 divided by 1024 is 1.25.
    QTest::newRow("5:4") << QSize(1280, 1024) << "1.25:1";
    // A height of zero must give a dash and not a division by zero.
    QTest::newRow("no height") << QSize(1280, 0) << "—";
}

void TestScreenSetupDialog::aspectRatios()
{
    QFETCH(QSize, size);
    QFETCH(QString, ratio);
    QCOMPARE(aspectRatioText(size), ratio);
}

void TestScreenSetupDialog::stageOutputPages()
{
    setModel({screen(QStringLiteral("aud"), QStringLiteral("Audience Main"), ScreenRole::audience,
                     {QStringLiteral("audience")}),
              screen(QStringLiteral("stg"), QStringLiteral("Stage Main"), ScreenRole::stage,
                     {QStringLiteral("stage"), QStringLiteral("wedge")})},
             {output(QStringLiteral("audience"), QStringLiteral("Main")),
              output(QStringLiteral("stage"), QStringLiteral("Stage")),
              output(QStringLiteral("wedge"), QStringLiteral("Wedge"))});
    auto dialog = open();
    select(*dialog, QStringLiteral("wedge"));
    // The backdrop switch belongs to the stage role's own record, whichever output is selected.
    auto *mirror = part<QivSwitch>(*dialog, QStringLiteral("MirrorProgram"));
    QVERIFY(mirror);
    mirror->click();
    // The click is made while wedge is selected, yet the value lands in the stage record and wedge
    // gets no record of its own.
    QCOMPARE(loadScreenOutput(QStringLiteral("stage")).mirrorProgram, std::optional<bool>(true));
    QVERIFY(!QSettings().contains(QStringLiteral("screen/output/wedge")));

    auto *themes = part<QComboBox>(*dialog, QStringLiteral("StageThemePicker"));
    QVERIFY(themes);
    QCOMPARE(themes->currentIndex(), 0);
    QVERIFY(part<QWidget>(*dialog, QStringLiteral("StageThemePreview"))->isHidden());
    // The number of themes depends on the library, so the choice is tested only when there is one
    // besides the first entry. That entry stands for no chosen theme and keeps the preview hidden.
    if (themes->count() > 1) {
        themes->setCurrentIndex(1);
        QCOMPARE((*m_fixture)
                         ->lookModel()
                         .screenModel()
                         .findOutput(QStringLiteral("wedge"))
                         ->stageThemeID,
                 themes->itemData(1).toString());
        QCOMPARE(part<QLabel>(*dialog, QStringLiteral("StageThemeCaption"))->text(),
                 themes->itemText(1));
    }

    // The stage role switch off and back on through Undo.
    part<QivSwitch>(*dialog, QStringLiteral("RoleSwitch-stage"))->click();
    QCOMPARE(part<QLabel>(*dialog, QStringLiteral("UndoMessage"))->text(),
             QStringLiteral("Turned every stage output off"));
    // wedge has no display, so only the first word of its state changes here, and Undo has to
    // bring back UNASSIGNED.
    QCOMPARE(stateOf(*dialog, QStringLiteral("wedge")), QStringLiteral("DISABLED  —"));
    part<QPushButton>(*dialog, QStringLiteral("UndoButton"))->click();
    QCOMPARE(stateOf(*dialog, QStringLiteral("wedge")), QStringLiteral("UNASSIGNED  —"));
    QVERIFY(part<QivSwitch>(*dialog, QStringLiteral("RoleSwitch-stage"))->isChecked());
}

void TestScreenSetupDialog::advancedSection()
{
    // Both settings are written before the dialog opens: the name has to turn up in the overlay
    // text with "Overlays" added, and the switch has to start as on where NDI is available.
    QSettings().setValue(QStringLiteral("stream/ndiName"), QStringLiteral("Grace Hall"));
    QSettings().setValue(QStringLiteral("stream/ndiOverlaysEnabled"), true);
    auto dialog = open();
    dialog->resize(1000, 640);
    QVERIFY(part<QWidget>(*dialog, QStringLiteral("AdvancedBody"))->isHidden());
    part<QToolButton>(*dialog, QStringLiteral("AdvancedDisclosure"))->click();
    QVERIFY(!part<QWidget>(*dialog, QStringLiteral("AdvancedBody"))->isHidden());

    auto *software = part<QivSwitch>(*dialog, QStringLiteral("SoftwareRendering"));
    software->click();
    QCOMPARE(QSettings().value(QStringLiteral("render/software")).toBool(), true);
    software->click();
    QCOMPARE(QSettings().value(QStringLiteral("render/software")).toBool(), false);

    auto *overlays = part<QivSwitch>(*dialog, QStringLiteral("OverlaySource"));
    const QString overlayText = part<QLabel>(*dialog, QStringLiteral("OverlayText"))->text();
    // Without the runtime the switch is shown off and disabled, although the stored setting is
    // true. Opening the dialog must leave that setting alone, so the user's choice is still there
    // once NDI is available. The checks further down need the runtime, hence the early return.
    if (!ndiRuntimeAvailable()) {
        QVERIFY(!overlays->isEnabled());
        QVERIFY(!overlays->isChecked());
        QVERIFY(overlayText.startsWith(QLatin1String("NDI SDK not installed.")));
        QCOMPARE(part<QLabel>(*dialog, QStringLiteral("NdiText"))->text(), overlayText);
        QCOMPARE(QSettings().value(QStringLiteral("stream/ndiOverlaysEnabled")).toBool(), true);
        return;
    }
    QVERIFY(overlayText.endsWith(QLatin1String("Appears as \"Grace Hall Overlays\".")));
    QVERIFY(overlays->isChecked());
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
    overlays->click();
    QCOMPARE(QSettings().value(QStringLiteral("stream/ndiOverlaysEnabled")).toBool(), false);
    // A click writes the setting and sends one message with a fixed key in place of an output id.
    QCOMPARE(bus.size(), 1);
    QCOMPARE(bus.first().at(0).toString(), QStringLiteral("ndiOverlays"));
}

int main(int argc, char **argv)
{
    // The displays have to be set up before QApplication is created, because the platform plugin
    // is loaded by its constructor. They lie side by side without overlapping: B-Wide starts at x
    // 1920, where A-Main ends.
    test::useOffscreenScreens({{QStringLiteral("A-Main"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("B-Wide"), QRect(1920, 0, 2560, 1080)}});
    // Clears the variables that could lead to an NDI runtime installed on the machine, so the
    // result depends only on the library path chosen next. With the test variable set that path
    // leads nowhere, which allows a second run of the same program to cover the case without NDI.
    qunsetenv("NDI_RUNTIME_DIR_V6");
    qunsetenv("NDI_SDK_DIR");
    if (qEnvironmentVariableIsSet("QIV_SETUP_TEST_NO_NDI"))
        qputenv("QIV_NDI_DLL", "/nonexistent/libndi.so.6");
    else
        qputenv("QIV_NDI_DLL", QIV_FAKE_NDI);
    QApplication app(argc, argv);
    // QSettings objects created without arguments use these two names to find their storage, so
    // they have to be set before the first test runs. The tests and the dialog then read and write
    // the same settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    TestScreenSetupDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screensetupdialog.moc"
