/*
 * Tests the lower-third form on its own, then the list dialog on top of an engine supplied by a
 * fixture. The form tests build a LowerThirdForm from a record and a list of layouts, drive its
 * widgets by object name and read the outcome from record() or preview(). The dialog tests save
 * records through the engine, click in the rows, and compare the engine's models with what the
 * rows show. Because an action can replace the rows, their widgets are looked up again after it
 * instead of being kept.
 */
#include "editors/lowerthirdform.h"
#include "editors/lowerthirdsdialog.h"
#include "render/lowerthirdpresets.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

using namespace qiv;
using namespace qiv::test;

namespace {

// Leaves the id as a default LowerThird has it. Tests that store the record in the engine assign
// their own id, so they can look for it afterwards.
LowerThird banner(const QString &title, const QString &subtitle = QString())
{
    LowerThird lowerThird;
    lowerThird.title = title;
    lowerThird.subtitle = subtitle;
    return lowerThird;
}

QPushButton *saveButton(QWidget *form)
{
    return part<QPushButton>(form, "Primary");
}

// The rows of the last rebuild (those of earlier rebuilds are deleted later).
QList<QWidget *> rows(LowerThirdsDialog &dialog)
{
    // A null receiver with this event type delivers the pending deferred deletes of all objects at
    // once. The tests don't return to the event loop between a click and the next lookup, so
    // without this the replaced rows would still be found and the row indexes would be off.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.findChildren<QWidget *>(QStringLiteral("ltRow"));
}

// The row's child of that name (rows are rebuilt, so look them up afresh).
template<typename T>
T *rowPart(LowerThirdsDialog &dialog, int row, const char *name)
{
    // The row must exist, since at() doesn't accept an index out of range. Each call also flushes
    // pending deletes through rows(), so a pointer from an earlier call may dangle once the list
    // has been rebuilt.
    return part<T>(rows(dialog).at(row), name);
}

// Builds a layout from a copy of the first built-in preset, so it has real objects to draw, and
// changes only its identity, its role and the title size.
ThemeLayout lowerThirdLayout(const QString &id, const QString &name, double titleSize)
{
    ThemeLayout layout = builtinLowerThirdPresets().constFirst();
    layout.id = id;
    layout.name = name;
    layout.role = QStringLiteral("lowerThird");
    for (ThemeObject &object : layout.objects) {
        // Only text objects holding the title placeholder get the new size; the others keep the
        // preset's, so a size of 48 can be traced back to this layout.
        if (object.kind == ThemeObjectKind::text && object.text.contains(QStringLiteral("{{title}}")))
            object.fontSize = titleSize;
    }
    return layout;
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared; the slot ending in _data only
// supplies rows to its namesake. Each test builds its own form or fixture, so none relies on what
// another left behind.
class TestLowerThirds : public QObject
{
    Q_OBJECT

private slots:
    void newFormDefaults();
    void saveFollowsTrimmedTitle();
    void designChoicesInOrder();
    void sizeFlagsAcrossDesignChanges();
    void untouchedFormKeepsStoredValues_data();
    void untouchedFormKeepsStoredValues();
    void autoHideOnlyWhileChecked();
    void listShowsRows();
    void fireHideFollowEngine();
    void addToPlanAndDeleteOnAir();
    void editSaveThroughEngineAndRestart();
    void cancelLeavesLibrary();
};

void TestLowerThirds::newFormDefaults()
{
    LowerThirdForm form(LowerThird(), nullptr, {});
    QVERIFY(!form.record().id.isEmpty());
    // QUuid's default text form is wrapped in braces; ids are expected without them.
    QVERIFY(!form.record().id.contains(QLatin1Char('{')));
    // Nothing follows the colon because the theme default has an empty key; the other choices
    // append theirs.
    QVERIFY(part<QToolButton>(form, "designChoice:")->isChecked());
    QVERIFY(!form.findChild<QCheckBox *>()->isChecked());
    // The spin box already holds 8 while disabled, but the number doesn't count until the box is
    // ticked.
    QCOMPARE(form.findChild<QSpinBox *>()->value(), 8);
    QVERIFY(!form.findChild<QSpinBox *>()->isEnabled());
    QCOMPARE(form.findChild<QComboBox *>()->currentIndex(), 0);
    QCOMPARE(part<QSlider>(form, "ltBottomMargin")->value(), 55);
    QCOMPARE(part<QSlider>(form, "ltOpacity")->value(), 80);
    QVERIFY(part<QToolButton>(form, "ltAccent")->styleSheet().contains(QStringLiteral("#c8102e")));
    QVERIFY(part<QToolButton>(form, "ltTextColor")->styleSheet().contains(QStringLiteral("#ffffff")));
    QVERIFY(!saveButton(&form)->isEnabled());
    QCOMPARE(form.preview()->lowerThird().title, QStringLiteral("Title Preview"));
    // An unset size means that the operator has not overridden the design's own size.
    QVERIFY(!form.record().titleFontSize && !form.record().subtitleFontSize);
}

void TestLowerThirds::saveFollowsTrimmedTitle()
{
    LowerThirdForm form(LowerThird(), nullptr, {});
    auto *title = part<QLineEdit>(form, "ltTitle");
    QTest::keyClicks(title, QStringLiteral("   "));
    QVERIFY(!saveButton(&form)->isEnabled());
    // A title of blanks alone counts as empty for the preview as well as for Save, so the
    // placeholder text stays.
    QCOMPARE(form.preview()->lowerThird().title, QStringLiteral("Title Preview"));
    QTest::keyClicks(title, QStringLiteral("Pastor <b>Ana</b>"));
    QVERIFY(saveButton(&form)->isEnabled());
    // The keys are added after the three blanks typed before. Trimming decides only whether Save
    // is enabled and the placeholder is shown; the preview gets the text as typed, with blanks and
    // tags intact.
    QCOMPARE(form.preview()->lowerThird().title, QStringLiteral("   Pastor <b>Ana</b>"));
}

void TestLowerThirds::designChoicesInOrder()
{
    const QList<ThemeLayout> layouts{lowerThirdLayout(QStringLiteral("lt-big"), QStringLiteral("Big"), 48)};
    LowerThirdForm form(banner(QStringLiteral("Ana")), nullptr, layouts);
    const QList<DesignChoice> &choices = form.designChoices();
    // One theme default plus the one layout passed in, followed by the presets.
    QCOMPARE(choices.size(), 2 + builtinLowerThirdPresets().size());
    QVERIFY(choices.at(0).templateID.isEmpty());
    QVERIFY(choices.at(0).label.startsWith(QStringLiteral("Theme default (")));
    QCOMPARE(choices.at(1).templateID, QStringLiteral("lt-big"));
    QCOMPARE(choices.at(1).label, QStringLiteral("Big"));
    QCOMPARE(choices.at(2).templateID, builtinLowerThirdPresets().constFirst().id);
    for (const DesignChoice &choice : choices) {
        auto *button = form.findChild<QToolButton *>(QStringLiteral("designChoice:") + choice.key);
        QVERIFY(button);
        QVERIFY2(!button->icon().isNull(), qPrintable(choice.key));
    }

    // Without lower-third layouts: the default, then only the presets.
    LowerThirdForm bare(banner(QStringLiteral("Ana")), nullptr, {});
    QCOMPARE(bare.designChoices().size(), 1 + builtinLowerThirdPresets().size());
}

// Tells a size that came from the design from one the operator set. Choosing a design moves the
// slider but leaves the record's size unset; moving the slider sets it, and from then on a change
// of design must not touch it.
void TestLowerThirds::sizeFlagsAcrossDesignChanges()
{
    const QList<ThemeLayout> layouts{lowerThirdLayout(QStringLiteral("lt-big"), QStringLiteral("Big"), 48)};
    LowerThirdForm form(banner(QStringLiteral("Ana")), nullptr, layouts);
    auto *titleSize = part<QSlider>(form, "ltTitleSize");
    part<QToolButton>(form, "designChoice:lt-big")->click();
    // The 48 comes from the layout, so the slider follows the design while the record still has no
    // size of its own.
    QCOMPARE(titleSize->value(), 48);
    QVERIFY(!form.record().titleFontSize);
    QCOMPARE(form.record().templateID, QStringLiteral("lt-big"));

    // Going from 48 to 30 counts as the operator's choice, which is why 30 is still there after
    // switching back to the theme default.
    titleSize->setValue(30);
    part<QToolButton>(form, "designChoice:")->click();
    QCOMPARE(titleSize->value(), 30);
    // A spy records only signals emitted after it is created, so it has to precede the click.
    QSignalSpy accepted(&form, &QDialog::accepted);
    saveButton(&form)->click();
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(form.record().titleFontSize, std::optional<double>(30));
    QVERIFY(form.record().templateID.isEmpty());
    // The subtitle slider was never moved here, so its size must stay unset even though the title
    // now has one.
    QVERIFY(!form.record().subtitleFontSize);
}

void TestLowerThirds::untouchedFormKeepsStoredValues_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("margin");
    QTest::addColumn<QString>("accent");
    // In binary floating point 0.57 * 100 comes to 56.99999999999999. Cutting that to an integer
    // slider position would give 56, and the record would come back as 0.56.
    QTest::newRow("binary fractions just below a step") << 0.57 << 0.029 << QStringLiteral("#112233");
    QTest::newRow("bounds") << 1.0 << 0.0 << QString();
    // The text would close a style rule and open another if it were pasted into a style sheet, yet
    // the record must still keep it unchanged.
    QTest::newRow("colour that does not parse") << 0.0 << 0.25 << QStringLiteral("red;}QWidget{x:");
}

void TestLowerThirds::untouchedFormKeepsStoredValues()
{
    QFETCH(double, opacity);
    QFETCH(double, margin);
    QFETCH(QString, accent);
    LowerThird stored = banner(QStringLiteral("Ana"));
    stored.id = QStringLiteral("lt-1");
    stored.backgroundOpacity = opacity;
    stored.bottomOffsetFraction = margin;
    stored.accentHex = accent;
    LowerThirdForm form(stored, nullptr, {});
    saveButton(&form)->click();
    // Compares the whole record, so a field that is rewritten merely by passing through a widget
    // makes the test fail.
    QCOMPARE(form.record(), stored);
    // A colour that does not parse never reaches the style sheet.
    const QString swatch = part<QToolButton>(form, "ltAccent")->styleSheet();
    QVERIFY(!swatch.contains(QStringLiteral("QWidget")));
}

void TestLowerThirds::autoHideOnlyWhileChecked()
{
    LowerThird stored = banner(QStringLiteral("Ana"));
    stored.autoHideSeconds = 300;
    LowerThirdForm form(stored, nullptr, {});
    auto *box = form.findChild<QCheckBox *>();
    auto *seconds = form.findChild<QSpinBox *>();
    QVERIFY(box->isChecked());
    // The stored 300 lies above the spin box's limit and is clamped to 120, which is also what
    // saving then writes to the record.
    QCOMPARE(seconds->value(), 120);
    saveButton(&form)->click();
    QCOMPARE(form.record().autoHideSeconds, std::optional<double>(120));
    box->click();
    QVERIFY(!seconds->isEnabled());
    // No second save is needed: record() drops the seconds as soon as the box is cleared.
    QVERIFY(!form.record().autoHideSeconds);
}

void TestLowerThirds::listShowsRows()
{
    EngineFixture fixture;
    LowerThirdsDialog empty(fixture.engine(), nullptr);
    QVERIFY(empty.findChild<QLabel *>(QStringLiteral("ltEmptyTitle")));
    part<QPushButton>(empty, "CreateLowerThird")->click();
    QVERIFY(empty.form());
    QCOMPARE(empty.pages()->currentWidget(), empty.form());

    LowerThird untitled;
    untitled.id = QStringLiteral("a");
    // The fraction is cut, not rounded: 7.9 must read "7 s" in the row.
    untitled.autoHideSeconds = 7.9;
    LowerThird coloured = banner(QStringLiteral("<i>Ana</i>"), QStringLiteral("Elder"));
    coloured.id = QStringLiteral("b");
    // Given in upper case to show that the stripe reports the colour in lower case.
    coloured.accentHex = QStringLiteral("#00FF00");
    fixture->saveLowerThird(untitled);
    fixture->saveLowerThird(coloured);

    LowerThirdsDialog dialog(fixture.engine(), nullptr);
    QCOMPARE(rows(dialog).size(), 2);
    QCOMPARE(rowPart<QLabel>(dialog, 0, "ltRowTitle")->text(), QStringLiteral("(untitled)"));
    QCOMPARE(rowPart<QFrame>(dialog, 0, "ltStripe")->property("colour").toString(), QStringLiteral("#c8102e"));
    QVERIFY(rowPart<QLabel>(dialog, 0, "ltRowDesign")->text().endsWith(QStringLiteral(" \u00B7 hides after 7 s")));
    // Plain text makes the label show the title's tags as typed instead of rendering them in
    // italics.
    QCOMPARE(rowPart<QLabel>(dialog, 1, "ltRowTitle")->textFormat(), Qt::PlainText);
    QCOMPARE(rowPart<QFrame>(dialog, 1, "ltStripe")->property("colour").toString(), QStringLiteral("#00ff00"));
    QCOMPARE(rowPart<QLabel>(dialog, 1, "ltRowSubtitle")->text(), QStringLiteral("Elder"));
}

// Follows the single on-air slot through three clicks: A goes on, B replaces A, and B's second
// click clears it. The button text must agree with showingId() each time, including on the row
// that was not clicked.
void TestLowerThirds::fireHideFollowEngine()
{
    EngineFixture fixture;
    LowerThird a = banner(QStringLiteral("A"));
    a.id = QStringLiteral("a");
    LowerThird b = banner(QStringLiteral("B"));
    b.id = QStringLiteral("b");
    fixture->saveLowerThird(a);
    fixture->saveLowerThird(b);
    LowerThirdsDialog dialog(fixture.engine(), nullptr);
    rowPart<QPushButton>(dialog, 0, "LiveLowerThird")->click();
    QCOMPARE(fixture->lowerThirdModel().showingId(), QStringLiteral("a"));
    QCOMPARE(rowPart<QPushButton>(dialog, 0, "LiveLowerThird")->text(), QStringLiteral("HIDE"));
    rowPart<QPushButton>(dialog, 1, "LiveLowerThird")->click();
    QCOMPARE(fixture->lowerThirdModel().showingId(), QStringLiteral("b"));
    QCOMPARE(rowPart<QPushButton>(dialog, 0, "LiveLowerThird")->text(), QStringLiteral("FIRE"));
    QCOMPARE(rowPart<QPushButton>(dialog, 1, "LiveLowerThird")->text(), QStringLiteral("HIDE"));
    rowPart<QPushButton>(dialog, 1, "LiveLowerThird")->click();
    QVERIFY(fixture->lowerThirdModel().showingId().isEmpty());
    QCOMPARE(rowPart<QPushButton>(dialog, 1, "LiveLowerThird")->text(), QStringLiteral("FIRE"));
}

void TestLowerThirds::addToPlanAndDeleteOnAir()
{
    EngineFixture fixture;
    LowerThird a = banner(QStringLiteral("A"));
    a.id = QStringLiteral("a");
    fixture->saveLowerThird(a);
    // Saving a new lower third creates its cue; take it out to add it again.
    const int cues = fixture->runningOrder().presentation().cues.size();
    for (const Cue &cue : fixture->runningOrder().presentation().cues) {
        if (cue.lowerThirdRef == QStringLiteral("a"))
            fixture->removeCue(cue.id);
    }
    // Exactly one cue fewer, so saving had made a single cue for this lower third.
    QCOMPARE(fixture->runningOrder().presentation().cues.size(), cues - 1);
    LowerThirdsDialog dialog(fixture.engine(), nullptr);
    auto *plan = rowPart<QToolButton>(dialog, 0, "AddLowerThirdToPlan");
    QVERIFY(plan->isEnabled());
    plan->click();
    QVERIFY(fixture->runningOrder().isLowerThirdInPlan(QStringLiteral("a")));
    // Fetched again because the earlier pointer may belong to a row that has since been replaced.
    plan = rowPart<QToolButton>(dialog, 0, "AddLowerThirdToPlan");
    QVERIFY(!plan->isEnabled());
    QCOMPARE(plan->toolTip(), QStringLiteral("Already in Cue Plan"));

    rowPart<QPushButton>(dialog, 0, "LiveLowerThird")->click();
    // Deleting while on air has to do everything in one click: clear the output, empty the
    // library, remove the cue and drop the row.
    rowPart<QToolButton>(dialog, 0, "DeleteLowerThird")->click();
    QVERIFY(fixture->lowerThirdModel().showingId().isEmpty());
    QVERIFY(fixture->lowerThirdModel().lowerThirds().isEmpty());
    QVERIFY(!fixture->runningOrder().isLowerThirdInPlan(QStringLiteral("a")));
    QVERIFY(rows(dialog).isEmpty());
}

void TestLowerThirds::editSaveThroughEngineAndRestart()
{
    EngineFixture fixture;
    LowerThird a = banner(QStringLiteral("First"));
    a.id = QStringLiteral("a");
    LowerThird b = banner(QStringLiteral("Second"), QStringLiteral("Deacon"));
    b.id = QStringLiteral("b");
    fixture->saveLowerThird(a);
    fixture->saveLowerThird(b);
    LowerThirdsDialog dialog(fixture.engine(), nullptr);
    dialog.editLowerThird(QStringLiteral("b"));
    QVERIFY(dialog.form());
    QCOMPARE(part<QLineEdit>(dialog.form(), "ltSubtitle")->text(), QStringLiteral("Deacon"));
    auto *title = part<QLineEdit>(dialog.form(), "ltTitle");
    // keyClicks types into whatever is there, so the old title has to go first.
    title->clear();
    QTest::keyClicks(title, QStringLiteral("Renamed"));
    // Position 57 stands for 0.57, the value expected from the engine after the reopen.
    part<QSlider>(dialog.form(), "ltOpacity")->setValue(57);
    saveButton(dialog.form())->click();
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QCOMPARE(rowPart<QLabel>(dialog, 1, "ltRowTitle")->text(), QStringLiteral("Renamed"));

    dialog.editLowerThird(QStringLiteral("missing"));
    // An unknown id opens no editor; the dialog stays on the list, which is page 0.
    QCOMPARE(dialog.pages()->currentIndex(), 0);

    // A new one from the form is stored and already in the plan.
    dialog.openEditor(-1);
    QTest::keyClicks(part<QLineEdit>(dialog.form(), "ltTitle"), QStringLiteral("Guest"));
    // Taken from the open form, so the stored record can be matched to it later.
    const QString newId = dialog.form()->record().id;
    saveButton(dialog.form())->click();
    QCOMPARE(rows(dialog).size(), 3);
    QVERIFY(!rowPart<QToolButton>(dialog, 2, "AddLowerThirdToPlan")->isEnabled());

    RevozoruvEngine *engine = fixture.reopen();
    // From here the checks ask the engine returned by reopen(), not the dialog, so they see what
    // was kept across the restart.
    QCOMPARE(engine->lowerThirdModel().lowerThirds().size(), 3);
    QCOMPARE(engine->lowerThirdModel().lowerThirds().at(1).title, QStringLiteral("Renamed"));
    QCOMPARE(engine->lowerThirdModel().lowerThirds().at(1).backgroundOpacity, 0.57);
    QCOMPARE(engine->lowerThirdModel().lowerThirds().at(2).id, newId);
    QVERIFY(engine->runningOrder().isLowerThirdInPlan(newId));
}

void TestLowerThirds::cancelLeavesLibrary()
{
    EngineFixture fixture;
    LowerThird a = banner(QStringLiteral("Kept"));
    a.id = QStringLiteral("a");
    fixture->saveLowerThird(a);
    const QList<LowerThird> before = fixture->lowerThirdModel().lowerThirds();
    LowerThirdsDialog dialog(fixture.engine(), nullptr);
    dialog.openEditor(0);
    // Title, opacity and auto-hide are all changed, so a form that wrote edits straight to the
    // library would be caught whichever field it wrote.
    part<QLineEdit>(dialog.form(), "ltTitle")->setText(QStringLiteral("Changed"));
    part<QSlider>(dialog.form(), "ltOpacity")->setValue(3);
    dialog.form()->findChild<QCheckBox *>()->click();
    // QDialog treats Escape as reject, so this takes the cancel path without a button.
    QTest::keyClick(dialog.form(), Qt::Key_Escape);
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QVERIFY(!dialog.form());
    QCOMPARE(fixture->lowerThirdModel().lowerThirds(), before);
}

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLowerThirds)
#include "tst_lowerthirds.moc"
