/*
 * Drives the theme editor dialog and its inspector row builders through real widgets, then checks
 * the canvas objects, the working theme, the undo history and the saved theme that result. Builder
 * tests put rows on a bare host widget. The other tests share one lazily created dialog, load it
 * through select() or showLowerThirdDesign(), find controls by object name and read the model
 * back. An edit may rebuild the panel, so the tests call settle() and look controls up again
 * before they rely on the new rows. The dialog works on the fixture's engine, so it has to be
 * destroyed before that engine is reopened or dropped.
 */
#include "editors/theme/canvasobject.h"
#include "editors/theme/inspectorrows.h"
#include "editors/theme/objectcanvaswidget.h"
#include "editors/theme/themeeditordialog.h"
#include "model/motionpresets.h"
#include "model/texttransitions.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QInputDialog>
#include <QLineEdit>
#include <QShortcut>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using namespace qiv;
using namespace qiv::inspector;
using namespace qiv::test;

namespace {

// Old views go on deleteLater; drop them so lookups see only the new build.
void settle()
{
    // A test body does not return to an event loop between edits, so deferred deletes would stay
    // pending and findChild could still return a row from the old panel. The null receiver covers
    // pending deletes of all objects in this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Collects the text of every non-empty label below root at any depth, so a test can ask whether a
// section is present without knowing its position. Called with panel() it also sees labels outside
// the inspector, such as names in the object list.
QStringList labelTexts(QWidget *root)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    return texts;
}

// Picks an entry the way a user would. setCurrentIndex() alone does not emit activated(), which Qt
// reserves for user choices, so the signal is sent by hand after the index is set. A missing entry
// fails the test here, but QVERIFY2 returns only from this helper and the caller carries on.
void choose(QComboBox *box, const QString &text)
{
    const int item = box->findText(text);
    QVERIFY2(item >= 0, qPrintable(text));
    box->setCurrentIndex(item);
    Q_EMIT box->activated(item);
}

// Clicks the button with the given id in the group whose object name is the row's caption, for
// example "MODE" or "FIT". click() is used so that both the checked state and the click signals
// change as they would for a user.
void pick(QWidget *root, const char *group, int id)
{
    auto *buttons = root->findChild<QButtonGroup *>(QLatin1String(group));
    QVERIFY2(buttons, group);
    buttons->button(id)->click();
}

// Plays a whole drag: press, one value change per position, release. Going from 0 to 5 makes five
// setValue() calls, so a test can tell live updates apart from the single commit at the end. When
// the slider already stands at the target, only the press and release are sent.
void dragSlider(QSlider *slider, int to)
{
    Q_EMIT slider->sliderPressed();
    const int from = slider->value();
    for (int v = from; v != to; v += to > from ? 1 : -1)
        slider->setValue(v + (to > from ? 1 : -1));
    // The press above was only a signal and did not set the slider's down state, so this call
    // normally changes nothing and emits nothing. The explicit sliderReleased() below is then the
    // one release the handlers see.
    slider->setSliderDown(false);
    Q_EMIT slider->sliderReleased();
}

// Number fields carry their object name on the container, so the spin box inside is found in a
// second step. The pointer is good only until the panel is rebuilt, which is why callers fetch it
// anew for each use.
QSpinBox *spinOf(QWidget *root, const char *field)
{
    return part<QWidget>(root, field)->findChild<QSpinBox *>();
}

// Answers the next colour dialog with Cancel.
void cancelNextColourDialog()
{
    // Must be called before the click that opens the dialog. The zero timer waits until an event
    // loop runs, and the modal dialog's own loop provides it while the click is still blocked.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QColorDialog *>(widget))
                dialog->reject();
    });
}

// Makes an empty design for the lower-third role. Id and name are the same string, and content
// decides which inspector view appears: "lyrics", "scripture", or an empty string for a design
// bound to neither.
ThemeLayout lowerThirdLayout(const QString &name, const QString &content)
{
    ThemeLayout layout;
    layout.id = name;
    layout.name = name;
    layout.role = QStringLiteral("lowerThird");
    layout.lowerThirdContent = content;
    return layout;
}

// Builds an object with default values except for id, kind and stacking order. The tests use kind
// 0 for text and kind 1 for shapes; expectations such as a shadow blur of 12 rest on the untouched
// defaults.
CanvasObject objectOf(int kind, const QString &id, int z = 0)
{
    CanvasObject object;
    object.id = id;
    object.kind = kind;
    object.zIndex = z;
    return object;
}

} // namespace

// Each test function, and each row of a data-driven one, runs between init() and cleanup() with a
// fixture of its own, so no theme edit or history step leaks into the next. Test functions without
// a matching _data function run once.
class TstThemeInspector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // builders
    void sliderSteps_data();
    void sliderSteps();
    void sliderDragCommitsOnce();
    void numberFieldClampsAndReports();
    void hexFields_data();
    void hexFields();
    void cancelledColourDialogChangesNothing();

    // views
    void viewPerSelectionAndDesign();
    void backgroundModesAndAngleDrag();
    void lowerThirdDesignViewDefaultsAndPlacement();

    // object view
    void contentCatalogue_data();
    void contentCatalogue();
    void contentChoiceAndScaling();
    void shadowArithmetic_data();
    void shadowArithmetic();
    void shadowAndStrokeRows();
    void zOrderAlignAndSize();
    void buildRows();

    // object list
    void objectListOrderAndButtons();

    // shape and tokens
    void followTokensAndShapeFit();

    // motion
    void motionPresetsAndTiming();
    void textAnimationNextAndMaxLines();

    void editsSurviveSave();
    void wheelGuardAfterObjectView();

private:
    // Declared before the dialog so that it is destroyed after it, since the dialog works on the
    // fixture's engine.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<ThemeEditorDialog> m_dialog;

    // Creates the dialog on first use, which spares the builder tests from building one. The
    // engine is read from the fixture at that moment, so a dialog must not be kept across
    // reopen().
    ThemeEditorDialog *editor()
    {
        if (!m_dialog)
            m_dialog = std::make_unique<ThemeEditorDialog>(m_fixture->engine(), nullptr);
        return m_dialog.get();
    }
    // Returns the whole dialog rather than the inspector alone, so a lookup by object name or
    // label text searches every part of the editor.
    QWidget *panel() { return editor(); }
    // Adds three lower-third designs and shows the one named.
    void showLowerThirdDesign(const QString &name);
    // Replaces the canvas objects of the current design, selects one by its index in the list and
    // rebuilds the inspector for it.
    void select(const QList<CanvasObject> &objects, int index);
};

void TstThemeInspector::init()
{
    m_fixture = std::make_unique<EngineFixture>();
}

void TstThemeInspector::cleanup()
{
    // The dialog goes first because it still refers to the engine that the fixture owns.
    m_dialog.reset();
    m_fixture.reset();
}

void TstThemeInspector::showLowerThirdDesign(const QString &name)
{
    // Starts from the theme as it is currently composed, so edits made earlier in the test are
    // carried along and the new designs land after the existing ones. Indexes of earlier designs
    // therefore stay valid.
    Theme theme = editor()->composeTheme();
    theme.slides.append(lowerThirdLayout(QStringLiteral("LT plain"), QString()));
    theme.slides.append(lowerThirdLayout(QStringLiteral("LT lyrics"), QStringLiteral("lyrics")));
    theme.slides.append(
            lowerThirdLayout(QStringLiteral("LT scripture"), QStringLiteral("scripture")));
    // Clears the theme-wide lower-third settings so that each caller starts from the unset state,
    // where the inspector has to show defaults.
    theme.contentLowerThirds.reset();
    editor()->loadTheme(theme);
    // There is no break, so the last design with the name wins. This matters when a test calls the
    // helper twice: the second call appends another set, and the freshly added design ends up
    // selected.
    for (int i = 0; i < editor()->workingTheme().slides.size(); ++i)
        if (editor()->workingTheme().slides.at(i).name == name)
            editor()->selectDesign(i);
    QCOMPARE(editor()->workingTheme().slides.at(editor()->currentDesign()).name, name);
    settle();
}

void TstThemeInspector::select(const QList<CanvasObject> &objects, int index)
{
    editor()->canvas()->setObjects(objects);
    editor()->canvas()->setSelectedIndex(index);
    // The rebuild is requested outright so that the rows show the new objects even when the
    // selected index has the same number as before.
    editor()->rebuildInspector();
    settle();
}

// --- Builders ------------------------------------------------------------------------------

void TstThemeInspector::sliderSteps_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("position");
    // The step count is (maximum - minimum) / step: (0.3 - 0.005) / 0.005 = 59. The value sits
    // exactly on the right end, so the quotient has to be rounded; cutting off a result just below
    // 59 would make the maximum unreachable.
    QTest::newRow("stagger right end") << 0.005 << 0.3 << 0.005 << 0.3 << 59 << 59;
    QTest::newRow("unit range") << 0.0 << 1.0 << 0.01 << 0.3 << 100 << 30;
    QTest::newRow("margin") << 0.0 << 0.25 << 0.005 << 0.05 << 50 << 10;
    QTest::newRow("angle") << 0.0 << 360.0 << 1.0 << 90.0 << 360 << 90;
    // The quotient is 0 here, but the slider still gets one step. The handle starts at 0 and both
    // ends stand for the value 1.0.
    QTest::newRow("empty range") << 1.0 << 1.0 << 1.0 << 1.0 << 1 << 0;
}

void TstThemeInspector::sliderSteps()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(int, steps);
    QFETCH(int, position);
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // Lies outside the range of every data row, so an unwanted report while the row is being built
    // shows up in the check below.
    double last = -1;
    layout->addLayout(sliderRow(&host, QStringLiteral("S"), value, minimum, maximum, step, 3,
                                [&](double v) { last = v; }, [] {}));
    auto *slider = part<QSlider>(host, "S");
    auto *box = part<QDoubleSpinBox>(host, "S");
    QCOMPARE(slider->maximum(), steps);
    QCOMPARE(slider->value(), position);
    QCOMPARE(last, -1.0); // building writes nothing
    // Moving to 0 first makes sure that the next line is a real change. In the "stagger right end"
    // row the handle already stands at 59, and setting 59 again would emit nothing. In the empty
    // range only the second move counts, and it must report 1.0 and not minimum plus one step,
    // 2.0.
    slider->setValue(0);
    slider->setValue(slider->maximum());
    QCOMPARE(box->value(), maximum);
    QCOMPARE(last, maximum);
}

void TstThemeInspector::sliderDragCommitsOnce()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QList<double> values;
    int commits = 0;
    layout->addLayout(sliderRow(&host, QStringLiteral("S"), 0, 0, 1, 0.1, 1,
                                [&](double v) { values.append(v); }, [&] { ++commits; }));
    // Five positions at a step of 0.1 report 0.1 to 0.5 live, while the commit callback, which
    // stands for one undo step, runs once on release.
    dragSlider(part<QSlider>(host, "S"), 5);
    QCOMPARE(values, (QList<double>{0.1, 0.2, 0.3, 0.4, 0.5}));
    QCOMPARE(commits, 1);

    // A typed value moves the handle and commits once it is finished.
    auto *box = part<QDoubleSpinBox>(host, "S");
    // Setting the box reports the value and moves the handle to 0.8 / 0.1 = 8, but the commit
    // waits for editingFinished().
    box->setValue(0.8);
    QCOMPARE(part<QSlider>(host, "S")->value(), 8);
    QCOMPARE(values.last(), 0.8);
    Q_EMIT box->editingFinished();
    QCOMPARE(commits, 2);
}

void TstThemeInspector::numberFieldClampsAndReports()
{
    QWidget host;
    QList<int> values;
    // The start value 900 lies above the upper limit 600, so the box opens at 600. That correction
    // must not be reported, otherwise merely showing an object with an out-of-range value would
    // edit it.
    QWidget *field = numberField(&host, 900, 6, 600, 1, QStringLiteral("pt"), QStringLiteral("Min"),
                                 [&](int v) { values.append(v); });
    auto *spin = field->findChild<QSpinBox *>();
    QCOMPARE(spin->value(), 600);
    QVERIFY(values.isEmpty());
    // Each step reports on its own, 599 and then 598, in contrast to the slider row, which gathers
    // a drag into one commit.
    spin->stepDown();
    spin->stepDown();
    QCOMPARE(values, (QList<int>{599, 598}));
    QVERIFY(labelTexts(field).contains(QStringLiteral("Min")));
    QVERIFY(labelTexts(field).contains(QStringLiteral("pt")));
}

void TstThemeInspector::hexFields_data()
{
    QTest::addColumn<bool>("field"); // colorField rather than colorRow
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected"); // invalid: no call
    // Eight digits are read as alpha, red, green, blue: 80 hex is an alpha of 128, followed by FF
    // 00 00.
    QTest::newRow("row, alpha first") << false << true << "#80FF0000" << QColor(255, 0, 0, 128);
    // colorField has no alpha switch, so for field rows the alpha column only selects the expected
    // start text. Eight digits typed into it still carry their alpha through.
    QTest::newRow("field, alpha first") << true << false << "#80FF0000" << QColor(255, 0, 0, 128);
    // The spaces around the value must be ignored when parsing.
    QTest::newRow("six digits") << false << false << " #00ff00 " << QColor(0, 255, 0);
    QTest::newRow("named") << true << false << "blue" << QColor(0, 0, 255);
    // Five digits form no valid colour, so the edit must be dropped without a call.
    QTest::newRow("not a colour") << false << true << "#12345" << QColor();
    QTest::newRow("junk") << true << false << "red-ish" << QColor();
}

void TstThemeInspector::hexFields()
{
    QFETCH(bool, field);
    QFETCH(bool, alpha);
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QList<QColor> got;
    const auto onColor = [&](const QColor &c) { got.append(c); };
    if (field)
        layout->addWidget(colorField(&host, Qt::white, QStringLiteral("T"), onColor));
    else
        layout->addLayout(colorRow(&host, QStringLiteral("C"), Qt::white, QStringLiteral("T"),
                                   alpha, onColor));
    auto *edit = host.findChild<QLineEdit *>();
    // With alpha on, white is shown as eight digits, otherwise as six.
    QCOMPARE(edit->text(), alpha ? QStringLiteral("#FFFFFFFF") : QStringLiteral("#FFFFFF"));
    edit->setText(text);
    // setText() does not emit editingFinished(), so the end of typing is signalled by hand.
    Q_EMIT edit->editingFinished();
    if (!expected.isValid()) {
        QVERIFY(got.isEmpty());
    } else {
        QCOMPARE(got.size(), 1);
        // rgba() compares the four 8-bit channels, alpha included, whatever way each QColor was
        // built.
        QCOMPARE(got.first().rgba(), expected.rgba());
    }
    QCOMPARE(edit->text(), text); // left as typed
}

void TstThemeInspector::cancelledColourDialogChangesNothing()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    int calls = 0;
    layout->addLayout(colorRow(&host, QStringLiteral("C"), Qt::red, QStringLiteral("T"), false,
                               [&](const QColor &) { ++calls; }));
    // Shares the call counter with the colour row, so one zero at the end covers both ways of
    // opening the dialog.
    QPushButton *swatchButton = colorSwatchButton(&host, Qt::blue, QStringLiteral("Stroke"),
                                                  [&](const QColor &) { ++calls; });
    auto *edit = host.findChild<QLineEdit *>();
    // The row was built before the separate swatch, so the first push button under the host is the
    // row's own.
    const QString styleBefore = host.findChildren<QPushButton *>().first()->styleSheet();
    // Armed again before each click, because one call answers only one dialog.
    cancelNextColourDialog();
    host.findChildren<QPushButton *>().first()->click();
    cancelNextColourDialog();
    swatchButton->click();
    QCOMPARE(calls, 0);
    QCOMPARE(edit->text(), QStringLiteral("#FF0000"));
    QCOMPARE(host.findChildren<QPushButton *>().first()->styleSheet(), styleBefore);
    // The swatch keeps its current colour in a dynamic property, which must still hold the old
    // colour after Cancel.
    QCOMPARE(swatchButton->property("qivColor").value<QColor>(), QColor(Qt::blue));
}

// --- Views ---------------------------------------------------------------------------------

void TstThemeInspector::viewPerSelectionAndDesign()
{
    ThemeEditorDialog *e = editor();
    // With nothing selected, the inspector describes the design itself. For an ordinary design
    // that means its background.
    e->canvas()->setSelectedIndex(-1);
    settle();
    QVERIFY(labelTexts(panel()).contains(QStringLiteral("BACKGROUND")));

    showLowerThirdDesign(QStringLiteral("LT plain"));
    QStringList texts = labelTexts(panel());
    // A lower third bound to neither lyrics nor scripture gets its own design view, without the
    // theme-wide section and without a background section.
    QVERIFY(texts.contains(QStringLiteral("LOWER THIRD")));
    QVERIFY(!texts.contains(QStringLiteral("LYRICS & SCRIPTURE")));
    QVERIFY(!texts.contains(QStringLiteral("BACKGROUND")));
    QCOMPARE(part<QCheckBox>(e, "AutoPlaceBox")->text(),
             QStringLiteral("Place by each lower third's alignment and margin"));

    // Selecting an object replaces the design view. On a lower-third design the object gets MOTION
    // in place of the BUILD rows that buildRows() uses on an ordinary design.
    select({objectOf(1, QStringLiteral("s"))}, 0);
    texts = labelTexts(panel());
    QVERIFY(texts.contains(QStringLiteral("SHAPE")));
    QVERIFY(texts.contains(QStringLiteral("MOTION")));
    QVERIFY(!texts.contains(QStringLiteral("BUILD (ENTRANCE)")));
    QVERIFY(!texts.contains(QStringLiteral("LOWER THIRD")));
}

void TstThemeInspector::backgroundModesAndAngleDrag()
{
    ThemeEditorDialog *e = editor();
    ObjectCanvasWidget *canvas = e->canvas();
    canvas->setSelectedIndex(-1);
    e->rebuildInspector();
    settle();
    // Of the mode ids, 1 is gradient, 2 is image and 3 is transparent, as the checks below show.
    pick(panel(), "MODE", 0);
    settle();
    // Both colours are set straight on the canvas as markers. They must come through the change to
    // transparent and on to gradient unharmed, so that trying out a mode costs the user nothing.
    canvas->backgroundColor = QColor(10, 20, 30);
    canvas->backgroundEndColor = QColor(1, 2, 3);
    pick(panel(), "MODE", 3);
    settle();
    QStringList texts = labelTexts(panel());
    QVERIFY(texts.contains(
            QStringLiteral("Nothing is painted behind the objects — for lower thirds and key/fill.")));
    QVERIFY(panel()->findChildren<QLineEdit *>(QString()).size() >= 0);
    QVERIFY(!texts.contains(QStringLiteral("COLOR")));
    QCOMPARE(canvas->backgroundMode, BackgroundMode::transparent);

    pick(panel(), "MODE", 1);
    settle();
    QCOMPARE(canvas->backgroundColor, QColor(10, 20, 30));
    QCOMPARE(canvas->backgroundEndColor, QColor(1, 2, 3));
    texts = labelTexts(panel());
    QVERIFY(texts.contains(QStringLiteral("FROM")));
    QVERIFY(texts.contains(QStringLiteral("TO")));
    auto *angle = part<QSlider>(panel(), "ANGLE");
    QCOMPARE(angle->maximum(), 360);
    // Brings the handle to a known start before the history is counted, so a change made here
    // cannot be mistaken for part of the drag.
    angle->setValue(0);
    const int steps = e->history().size();
    // Ninety value changes must end up as one undo step. The last history entry is the state after
    // the edit, so it already holds the angle 90.
    dragSlider(angle, 90);
    QCOMPARE(canvas->gradientAngle, 90.0);
    QCOMPARE(e->history().size(), steps + 1);
    QCOMPARE(e->history().last().background.angle, 90.0);

    pick(panel(), "MODE", 2);
    settle();
    QVERIFY(labelTexts(panel()).contains(QStringLiteral("None")));
    QCOMPARE(part<QSlider>(panel(), "DIM")->maximum(), 20);
    pick(panel(), "FIT", 2);
    QCOMPARE(canvas->backgroundFit, BackgroundFit::stretch);
    // The choice of image mode and the choice of fit are separate steps. One undo returns the fit
    // to fill and leaves the mode on image.
    e->undo();
    QCOMPARE(canvas->backgroundFit, BackgroundFit::fill);
    QCOMPARE(canvas->backgroundMode, BackgroundMode::image);
}

void TstThemeInspector::lowerThirdDesignViewDefaultsAndPlacement()
{
    ThemeEditorDialog *e = editor();
    showLowerThirdDesign(QStringLiteral("LT lyrics"));
    // The settings are optional and still unset. The view shows default values without storing
    // them, so just looking at the design leaves the theme unchanged.
    QVERIFY(!e->workingTheme().contentLowerThirds);
    auto *align = panel()->findChild<QButtonGroup *>(QStringLiteral("ALIGN"));
    QCOMPARE(align->checkedId(), 1);
    QCOMPARE(part<QDoubleSpinBox>(panel(), "MARGIN")->value(), 0.05);
    QCOMPARE(part<QSlider>(panel(), "MARGIN")->maximum(), 50);
    QCOMPARE(part<QDoubleSpinBox>(panel(), "PANEL")->value(), 0.75);
    QCOMPARE(part<QSlider>(panel(), "PANEL")->maximum(), 20);
    // These pointers are used again further down. No settle() may come in between, because a
    // rebuilt panel would leave them pointing to deleted edits.
    const QList<QLineEdit *> hex = panel()->findChildren<QLineEdit *>();
    QStringList hexTexts;
    for (QLineEdit *edit : hex)
        hexTexts.append(edit->text());
    QVERIFY(hexTexts.contains(QStringLiteral("#C8102E")));
    QVERIFY(hexTexts.contains(QStringLiteral("#FFFFFF")));
    QCOMPARE(part<QCheckBox>(e, "AutoPlaceBox")->text(),
             QStringLiteral("Place by this theme's alignment and margin"));

    const int steps = e->history().size();
    // Position 20 at 0.005 per step is a margin of 0.1. This first edit creates the whole settings
    // block: it is enabled, and the fields that were not touched take the defaults on display,
    // such as the opacity 0.75 and centred alignment.
    part<QSlider>(panel(), "MARGIN")->setValue(20);
    QVERIFY(e->workingTheme().contentLowerThirds);
    const ContentLowerThirdSettings s = *e->workingTheme().contentLowerThirds;
    QVERIFY(s.enabled);
    QCOMPARE(s.backgroundOpacity, 0.75);
    QCOMPARE(s.bottomOffsetFraction, 0.1);
    QCOMPARE(s.horizontalAlignment, TextAlignment::center);

    // Colours are stored as #rrggbb.
    for (QLineEdit *edit : hex) {
        if (edit->text() == QStringLiteral("#C8102E")) {
            // The eight-digit input has an alpha part of 80, which is dropped on storing, leaving
            // #123456.
            edit->setText(QStringLiteral("#80123456"));
            Q_EMIT edit->editingFinished();
        }
    }
    QCOMPARE(e->workingTheme().contentLowerThirds->accentHex, QStringLiteral("#123456"));
    // Neither the margin nor the accent edit above added a history step.
    QCOMPARE(e->history().size(), steps);

    // The placement switch lives outside the history.
    part<QCheckBox>(e, "AutoPlaceBox")->setChecked(true);
    QVERIFY(e->workingTheme().slides.at(e->currentDesign()).autoPlace);
    e->undo();
    QVERIFY(e->workingTheme().slides.at(e->currentDesign()).autoPlace);
}

// --- Object view ---------------------------------------------------------------------------

void TstThemeInspector::contentCatalogue_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("compareFour");
    // An empty design name leaves the dialog on the design it opened with. The entry counts
    // include the closing "Custom text…" item.
    QTest::newRow("theme design") << QString() << 20 << false;
    QTest::newRow("lyrics lower third") << "LT lyrics" << 3 << false;
    // Only scripture designs offer the Compare entries, which is why the last column is true in
    // this row alone.
    QTest::newRow("scripture lower third") << "LT scripture" << 13 << true;
    QTest::newRow("other lower third") << "LT plain" << 3 << false;
}

void TstThemeInspector::contentCatalogue()
{
    QFETCH(QString, design);
    QFETCH(int, entries);
    QFETCH(bool, compareFour);
    if (!design.isEmpty())
        showLowerThirdDesign(design);
    select({objectOf(0, QStringLiteral("t"))}, 0);
    auto *box = part<QComboBox>(panel(), "ContentBox");
    QCOMPARE(box->count(), entries);
    QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Custom text…"));
    QCOMPARE(box->findText(QStringLiteral("Compare 4 — verse")) >= 0, compareFour);
}

void TstThemeInspector::contentChoiceAndScaling()
{
    ThemeEditorDialog *e = editor();
    CanvasObject text = objectOf(0, QStringLiteral("t"));
    // The trailing space is deliberate: the text is no longer exactly the lyrics slot, so the
    // catalogue must treat it as custom text. It still contains a slot, so the scaling box shows
    // entry 3, as it does for a plain slot.
    text.text = QStringLiteral("{{lyrics}} ");
    select({text}, 0);
    auto *box = part<QComboBox>(panel(), "ContentBox");
    QCOMPARE(box->currentText(), QStringLiteral("Custom text…"));
    QVERIFY(part<QLineEdit>(panel(), "FixedTextEdit")->isEnabled());
    QCOMPARE(part<QComboBox>(panel(), "ScalingBox")->currentIndex(), 3);

    text.text = QStringLiteral("Welcome");
    select({text}, 0);
    // Fixed text without a slot defaults to entry 0, and the size limits are then not shown.
    QCOMPARE(part<QComboBox>(panel(), "ScalingBox")->currentIndex(), 0);
    QVERIFY(!panel()->findChild<QWidget *>(QStringLiteral("MinSizeField")));
    const int steps = e->history().size();
    choose(part<QComboBox>(panel(), "ContentBox"), QStringLiteral("Lyrics"));
    settle();
    QCOMPARE(e->canvas()->objects().first().text, QStringLiteral("{{lyrics}}"));
    QCOMPARE(e->history().size(), steps + 1);
    QCOMPARE(part<QComboBox>(panel(), "ScalingBox")->currentIndex(), 3);
    QCOMPARE(spinOf(panel(), "MinSizeField")->value(), 18);
    QCOMPARE(spinOf(panel(), "MaxSizeField")->value(), 400);
    // Entry 3 with the limits 18 and 400 is only a displayed default. The object's own scaling
    // stays unset until one of these rows is edited.
    QVERIFY(!e->canvas()->objects().first().scaling);

    // Max below Min pulls Min down; Min above Max pushes Max up.
    spinOf(panel(), "MaxSizeField")->setValue(10);
    // The first edit stores the scaling. The typed maximum 10 is below the displayed minimum 18,
    // so both become 10, and the mode that was only displayed is written as down.
    QCOMPARE(e->canvas()->objects().first().scaling->minFontSize, 10.0);
    QCOMPARE(e->canvas()->objects().first().scaling->maxFontSize, 10.0);
    QCOMPARE(e->canvas()->objects().first().scaling->mode, TextScalingMode::down);
    // Restores limits of 18 and 400, since the step above left the minimum at 10. A minimum of 500
    // then passes the maximum and lifts it to 500.
    CanvasObject limited = e->canvas()->objects().first();
    limited.scaling = TextScaling{TextScalingMode::down, 18, 400};
    select({limited}, 0);
    spinOf(panel(), "MinSizeField")->setValue(500);
    QCOMPARE(e->canvas()->objects().first().scaling->minFontSize, 500.0);
    QCOMPARE(e->canvas()->objects().first().scaling->maxFontSize, 500.0);

    // Line Transform 4 shows "Replace with".
    choose(part<QComboBox>(panel(), "LineTransformBox"), QStringLiteral("Replace line returns"));
    settle();
    auto *replacement = part<QLineEdit>(panel(), "ReplacementEdit");
    // setText() does not emit textEdited(), which Qt sends only for typing, so the signal follows
    // by hand.
    replacement->setText(QStringLiteral(" | "));
    Q_EMIT replacement->textEdited(QStringLiteral(" | "));
    QCOMPARE(e->canvas()->objects().first().lineReplacement, QStringLiteral(" | "));
}

void TstThemeInspector::shadowArithmetic_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("newAngle"); // -1: set the offset instead
    QTest::addColumn<int>("newOffset");
    QTest::addColumn<QPointF>("result");
    // Screen y grows downwards while angles turn counter-clockwise, so an offset of (0, 2) points
    // to 270 degrees. Turning it to 0 keeps the distance 2 and gives (2, 0).
    QTest::newRow("down 2, angle 0") << QPointF(0, 2) << 270 << 2 << 0 << -1 << QPointF(2, 0);
    // A zero offset has no direction and counts as 315 degrees, down and to the right. At distance
    // 10 that is 10 × 0.707 = 7.07 on both axes, 7.1 to one decimal.
    QTest::newRow("none, offset 10") << QPointF(0, 0) << 315 << 0 << -1 << 10
                                     << QPointF(7.1, 7.1);
    // With distance 0 every angle would give the same zero offset and the choice would be lost, so
    // the distance becomes 1: 90 degrees points straight up, (0, -1).
    QTest::newRow("none, angle 90 keeps 1") << QPointF(0, 0) << 315 << 0 << 90 << -1
                                            << QPointF(0, -1);
    // The shown distance is rounded: the root of 18 is 4.24, shown as 4. Setting 5 at 135 degrees
    // gives -3.54 on both axes.
    QTest::newRow("up-left, offset 5") << QPointF(-3, -3) << 135 << 4 << -1 << 5
                                       << QPointF(-3.5, -3.5);
}

void TstThemeInspector::shadowArithmetic()
{
    QFETCH(QPointF, offset);
    QFETCH(int, angle);
    QFETCH(int, distance);
    QFETCH(int, newAngle);
    QFETCH(int, newOffset);
    QFETCH(QPointF, result);
    QCOMPARE(shadowAngle(offset), angle);
    QCOMPARE(shadowDistance(offset), distance);
    CanvasObject text = objectOf(0, QStringLiteral("t"));
    // A visible shadow colour is needed, because the angle and offset fields exist only while the
    // shadow is on.
    text.shadowColor = Qt::black;
    text.shadowOffset = offset;
    select({text}, 0);
    if (newAngle >= 0)
        spinOf(panel(), "ShadowAngleField")->setValue(newAngle);
    else
        spinOf(panel(), "ShadowOffsetField")->setValue(newOffset);
    const QPointF got = editor()->canvas()->objects().first().shadowOffset;
    // Compares to one decimal place, so the check does not depend on whether the stored offset is
    // rounded: 7.07 and 7.1 both become 71.
    QCOMPARE(qRound(got.x() * 10), qRound(result.x() * 10));
    QCOMPARE(qRound(got.y() * 10), qRound(result.y() * 10));
}

void TstThemeInspector::shadowAndStrokeRows()
{
    ThemeEditorDialog *e = editor();
    select({objectOf(0, QStringLiteral("t"))}, 0);
    // The default offset (0, 2) and radius 12 appear as angle 270, offset 2 and blur 12.
    part<QCheckBox>(panel(), "ShadowBox")->setChecked(true);
    settle();
    QCOMPARE(spinOf(panel(), "ShadowOpacityField")->value(), 100);
    QCOMPARE(spinOf(panel(), "ShadowAngleField")->value(), 270);
    QCOMPARE(spinOf(panel(), "ShadowOffsetField")->value(), 2);
    QCOMPARE(spinOf(panel(), "ShadowBlurField")->value(), 12);
    spinOf(panel(), "ShadowOpacityField")->setValue(50);
    // 50 percent of 255 is 127.5, which rounds up to 128.
    QCOMPARE(e->canvas()->objects().first().shadowColor.alpha(), 128);
    part<QCheckBox>(panel(), "ShadowBox")->setChecked(false);
    settle();
    // Off is stored as an alpha of 0 and nothing else is cleared, so the blur radius is still
    // there afterwards. The rows for angle and offset disappear.
    QCOMPARE(e->canvas()->objects().first().shadowColor.alpha(), 0);
    QCOMPARE(e->canvas()->objects().first().shadowRadius, 12.0);
    QVERIFY(!panel()->findChild<QWidget *>(QStringLiteral("ShadowAngleField")));

    part<QCheckBox>(panel(), "StrokeBox")->setChecked(true);
    settle();
    QCOMPARE(e->canvas()->objects().first().strokeWidth, 2.0);
    QCOMPARE(spinOf(panel(), "StrokeWidthField")->value(), 2);
    const int steps = e->history().size();
    // Each click on the arrow of a number field is an undo step of its own, so two clicks add two
    // entries.
    spinOf(panel(), "StrokeWidthField")->stepUp();
    spinOf(panel(), "StrokeWidthField")->stepUp();
    QCOMPARE(e->canvas()->objects().first().strokeWidth, 4.0);
    QCOMPARE(e->history().size(), steps + 2);
}

void TstThemeInspector::zOrderAlignAndSize()
{
    ThemeEditorDialog *e = editor();
    ObjectCanvasWidget *canvas = e->canvas();
    select({objectOf(1, QStringLiteral("a"), 0), objectOf(1, QStringLiteral("b"), 3),
            objectOf(1, QStringLiteral("c"), -2)},
           0);
    // Front goes one above the highest object: 3 + 1 = 4. Back below goes one under the lowest: -2
    // - 1 = -3.
    part<QToolButton>(panel(), "FrontButton")->click();
    QCOMPARE(canvas->objects().at(0).zIndex, 4);
    QCOMPARE(part<QSpinBox>(panel(), "ZOrderBox")->value(), 4);
    part<QToolButton>(panel(), "BackButton")->click();
    QCOMPARE(canvas->objects().at(0).zIndex, -3);

    // Both objects are at 5, yet Back gives -1 and not 4. Zero counts as a lower bound in the
    // search, so the result is min(0, 5) - 1.
    select({objectOf(1, QStringLiteral("a"), 5), objectOf(1, QStringLiteral("b"), 5)}, 0);
    part<QToolButton>(panel(), "BackButton")->click();
    QCOMPARE(canvas->objects().at(0).zIndex, -1);

    CanvasObject box = objectOf(1, QStringLiteral("a"));
    box.rect = QRectF(0.1, 0.2, 0.4, 0.3);
    select({box}, 0);
    // Finds the alignment button by its tool tip and settles after the click. The lookup runs
    // again each time because an earlier click may have replaced the buttons.
    const auto align = [&](const QString &toolTip) {
        for (QToolButton *button : panel()->findChildren<QToolButton *>())
            if (button->toolTip() == toolTip) {
                button->click();
                settle();
                return;
            }
        QFAIL(qPrintable(toolTip));
    };
    // The right edge goes to 1, so x = 1 - 0.4 = 0.6. Centring vertically then gives y = (1 - 0.3)
    // / 2 = 0.35 and leaves x alone.
    align(QStringLiteral("Align right"));
    QCOMPARE(canvas->objects().first().rect, QRectF(0.6, 0.2, 0.4, 0.3));
    QCOMPARE(part<QDoubleSpinBox>(panel(), "X")->value(), 0.6);
    align(QStringLiteral("Centre vertically"));
    QCOMPARE(canvas->objects().first().rect, QRectF(0.6, 0.35, 0.4, 0.3));

    // A width of 0 is raised to 0.02, so an object cannot shrink to nothing and become impossible
    // to grab.
    part<QDoubleSpinBox>(panel(), "W")->setValue(0.0);
    QCOMPARE(canvas->objects().first().rect.width(), 0.02);
    part<QDoubleSpinBox>(panel(), "W")->setValue(1.0);
    QCOMPARE(canvas->objects().first().rect.x(), 0.6); // X + W may pass 1
    part<QDoubleSpinBox>(panel(), "H")->setValue(0.5);
    QCOMPARE(canvas->objects().first().rect.y(), 0.35);
}

void TstThemeInspector::buildRows()
{
    ThemeEditorDialog *e = editor();
    select({objectOf(0, QStringLiteral("t"))}, 0);
    // The timing rows appear only once a build style has been chosen.
    QVERIFY(!panel()->findChild<QSlider *>(QStringLiteral("DURATION")));
    choose(part<QComboBox>(panel(), "BuildStyleBox"), QStringLiteral("Slide up"));
    settle();
    QCOMPARE(e->canvas()->objects().first().buildStyle, BuildStyle::slideUp);
    auto *duration = part<QSlider>(panel(), "DURATION");
    QCOMPARE(duration->maximum(), 58);
    // Moves two positions up from wherever the default stands, which must land on 500. Build times
    // are whole milliseconds, unlike the motion rows, which work in seconds.
    dragSlider(duration, duration->value() + 2);
    QCOMPARE(e->canvas()->objects().first().buildDurationMs, 500);
    part<QDoubleSpinBox>(panel(), "DELAY")->setValue(250);
    QCOMPARE(e->canvas()->objects().first().buildDelayMs, 250);
}

// --- Object list ---------------------------------------------------------------------------

void TstThemeInspector::objectListOrderAndButtons()
{
    ThemeEditorDialog *e = editor();
    // An empty canvas shows one placeholder label instead of rows.
    e->canvas()->setObjects({});
    e->rebuildObjectList();
    settle();
    QCOMPARE(labelTexts(e->objectListLayout()->parentWidget()),
             QStringList{QStringLiteral("No objects yet")});

    // The first two objects share z 1 to test ties, and each of the three gets its row name from a
    // different source: a label, the text content, and the kind alone.
    CanvasObject named = objectOf(2, QStringLiteral("img"), 1);
    named.label = QStringLiteral("<b>Logo</b>");
    CanvasObject text = objectOf(0, QStringLiteral("txt"), 1);
    text.text = QStringLiteral("A very long welcome line for the screen");
    CanvasObject top = objectOf(1, QStringLiteral("shape"), 7);
    e->canvas()->setObjects({named, text, top});
    e->canvas()->setSelectedIndex(1);
    e->rebuildObjectList();
    settle();
    QWidget *list = e->objectListLayout()->parentWidget();
    QList<QWidget *> rows;
    for (int i = 0; i < e->objectListLayout()->count(); ++i)
        rows.append(e->objectListLayout()->itemAt(i)->widget());
    QCOMPARE(rows.size(), 3);
    // Rows are sorted by stacking order, so a row number is not an object index. The property on
    // each row leads back to the object's place in the canvas list.
    QCOMPARE(rows.at(0)->property("qivObjectIndex").toInt(), 2); // highest z first
    QCOMPARE(rows.at(1)->property("qivObjectIndex").toInt(), 0); // equal z keep list order
    QCOMPARE(rows.at(2)->property("qivObjectIndex").toInt(), 1);
    // The selected object's row has this tint, and a row that is neither selected nor picked is
    // transparent.
    QVERIFY(rows.at(2)->styleSheet().contains(QStringLiteral("#3cc8102e")));
    QVERIFY(rows.at(0)->styleSheet().contains(QStringLiteral("transparent")));
    auto *logo = rows.at(1)->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList names;
    for (QLabel *label : list->findChildren<QLabel *>())
        if (label->property("qivRenameIndex").isValid()) {
            names.append(label->text());
            // Names come from the user. Plain text format shows markup such as <b> literally
            // instead of rendering it.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    Q_UNUSED(logo);
    QVERIFY(names.contains(QStringLiteral("<b>Logo</b>")));
    // A text object without a label is named by its first 20 characters, here including the space
    // after "welcome".
    QVERIFY(names.contains(QStringLiteral("A very long welcome ")));
    QVERIFY(names.contains(QStringLiteral("Shape")));

    // Ctrl picks mark rows; Delete removes them.
    const auto press = [&](QWidget *row, Qt::KeyboardModifiers modifiers) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QApplication::sendEvent(row, &event);
        settle();
    };
    press(rows.at(0), Qt::ControlModifier);
    // Fetched again from the layout, since the widgets gathered in rows may be gone after the
    // press.
    QWidget *firstRow = e->objectListLayout()->itemAt(0)->widget();
    QVERIFY(firstRow->styleSheet().contains(QStringLiteral("#5ac8102e")));

    // The row buttons act on their own row's object.
    const auto rowButton = [&](int row, const QString &toolTip) {
        QWidget *widget = e->objectListLayout()->itemAt(row)->widget();
        for (QToolButton *button : widget->findChildren<QToolButton *>())
            if (button->toolTip() == toolTip)
                return button;
        return static_cast<QToolButton *>(nullptr);
    };
    const int steps = e->history().size();
    // Row 2 holds object 1, the text. Hiding it swaps the button's tool tip to "Show" and keeps
    // the object in the list.
    rowButton(2, QStringLiteral("Hide"))->click();
    settle();
    QVERIFY(!e->canvas()->objects().at(1).visible);
    QVERIFY(rowButton(2, QStringLiteral("Show")));
    // Despite its name the button goes to the very front: 7 + 1 = 8. The object moves to row 0,
    // which is why the next click addresses row 0.
    rowButton(2, QStringLiteral("Bring forward"))->click();
    settle();
    QCOMPARE(e->canvas()->objects().at(1).zIndex, 8);
    QCOMPARE(e->objectListLayout()->itemAt(0)->widget()->property("qivObjectIndex").toInt(), 1);
    // Goes to the very back, by the same rule as the Back button: min(0, 1) - 1 = -1. The three
    // clicks make three undo steps.
    rowButton(0, QStringLiteral("Send backward"))->click();
    settle();
    QCOMPARE(e->canvas()->objects().at(1).zIndex, -1);
    QCOMPARE(e->history().size(), steps + 3);

    press(e->objectListLayout()->itemAt(0)->widget(), Qt::ControlModifier);
    press(e->objectListLayout()->itemAt(1)->widget(), Qt::ShiftModifier);
    QCOMPARE(e->objectSelection().ids().size(), 2);

    // Double-clicking a name renames; the header shows the label as plain text.
    QLabel *nameLabel = nullptr;
    for (QLabel *label : list->findChildren<QLabel *>())
        if (label->property("qivRenameIndex") == QVariant(0))
            nameLabel = label;
    QVERIFY(nameLabel);
    // The rename dialog blocks inside sendEvent(), so its answer must be set up beforehand. The
    // timer repeats until the dialog is visible and then removes itself, which avoids guessing how
    // long the dialog takes to open.
    auto *answer = new QTimer(this);
    answer->setInterval(10);
    connect(answer, &QTimer::timeout, answer, [answer] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *input = qobject_cast<QInputDialog *>(widget); input && input->isVisible()) {
                // The outer spaces must be trimmed, while the markup is kept as part of the name.
                input->setTextValue(QStringLiteral("  <i>Brand</i>  "));
                input->accept();
                answer->deleteLater();
            }
    });
    answer->start();
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(nameLabel, &twice);
    settle();
    QCOMPARE(e->canvas()->objects().at(0).label, QStringLiteral("<i>Brand</i>"));
    // Drops the picks left by the presses above, so the header describes the one selected object
    // and the Delete check below starts from an empty selection.
    e->objectSelection().clear();
    e->canvas()->setSelectedIndex(0);
    settle();
    QLabel *header = part<QLabel>(panel(), "ObjectName");
    QCOMPARE(header->text(), QStringLiteral("<i>Brand</i>"));
    QCOMPARE(header->textFormat(), Qt::PlainText);

    // Picks followed by Delete remove just those objects.
    press(e->objectListLayout()->itemAt(0)->widget(), Qt::ControlModifier);
    // Rows 0 and 1 are the shape at z 7 and the renamed object at z 1. Deleting them leaves one of
    // the three objects.
    press(e->objectListLayout()->itemAt(1)->widget(), Qt::ControlModifier);
    // Emits the shortcut's signal directly, so the test depends neither on keyboard focus nor on
    // an active window.
    part<QShortcut>(e, "DeleteShortcut")->activated();
    settle();
    QCOMPARE(e->canvas()->objects().size(), 1);
    QCOMPARE(e->objectListLayout()->count(), 1);
}

// --- Shape and colour tokens ---------------------------------------------------------------

void TstThemeInspector::followTokensAndShapeFit()
{
    ThemeEditorDialog *e = editor();
    ObjectCanvasWidget *canvas = e->canvas();

    // Ordinary design: SHAPE header and FILL only.
    CanvasObject shape = objectOf(1, QStringLiteral("bar"));
    // Outside lower-third designs the token has no row of its own. The object keeps it, but the
    // panel offers only the fixed fill.
    shape.fillToken = QStringLiteral("{{panel}}");
    shape.color = QColor(1, 2, 3);
    select({shape}, 0);
    QVERIFY(!panel()->findChild<QComboBox *>(QStringLiteral("FollowBox")));
    QVERIFY(labelTexts(panel()).contains(QStringLiteral("FILL")));
    QVERIFY(!panel()->findChild<QCheckBox *>(QStringLiteral("SizeToTextBox")));

    showLowerThirdDesign(QStringLiteral("LT plain"));
    CanvasObject name = objectOf(0, QStringLiteral("name"));
    CanvasObject title = objectOf(0, QStringLiteral("title"));
    select({shape, name, title}, 0);
    // While a token is followed, the fixed fill is hidden because it has no effect on what is
    // shown.
    QCOMPARE(part<QComboBox>(panel(), "FollowBox")->currentText(), QStringLiteral("Panel"));
    QVERIFY(!labelTexts(panel()).contains(QStringLiteral("FILL")));
    choose(part<QComboBox>(panel(), "FollowBox"), QStringLiteral("Fixed colour"));
    settle();
    QCOMPARE(canvas->objects().first().fillToken, QString());
    QVERIFY(labelTexts(panel()).contains(QStringLiteral("FILL")));
    // Following a token did not overwrite the fixed colour, so going back to "Fixed colour" brings
    // the old one back.
    QCOMPARE(canvas->objects().first().color, QColor(1, 2, 3));
    for (const QString &token : {QStringLiteral("Accent"), QStringLiteral("Text"),
                                 QStringLiteral("Text (dim)")}) {
        choose(part<QComboBox>(panel(), "FollowBox"), token);
        settle();
    }
    QCOMPARE(canvas->objects().first().fillToken, QStringLiteral("{{textDim}}"));

    CanvasObject oddCase = shape;
    // Tokens are matched by exact case. This one matches no entry, so the box falls back to "Fixed
    // colour", but the token is not empty and FILL stays hidden. The box and the FILL row thus
    // follow two different tests.
    oddCase.fillToken = QStringLiteral("{{Accent}}");
    select({oddCase, name}, 0);
    QCOMPARE(part<QComboBox>(panel(), "FollowBox")->currentText(), QStringLiteral("Fixed colour"));
    QVERIFY(!labelTexts(panel()).contains(QStringLiteral("FILL")));

    // Text FOLLOW hides Text Color.
    CanvasObject tinted = name;
    tinted.colorToken = QStringLiteral("{{accent}}");
    select({tinted}, 0);
    QCOMPARE(part<QComboBox>(panel(), "FollowBox")->currentText(), QStringLiteral("Accent"));
    QVERIFY(!labelTexts(panel()).contains(QStringLiteral("Text Color")));

    select({shape, name, title}, 0);
    pick(panel(), "KIND", 2);
    QCOMPARE(canvas->objects().first().shapePath, QStringLiteral("capsule"));
    part<QCheckBox>(panel(), "SizeToTextBox")->setChecked(true);
    settle();
    ObjectFit fit = *canvas->objects().first().fit;
    // All text objects of the design become targets, in list order, and the shape itself is left
    // out.
    QCOMPARE(fit.targets, (QStringList{QStringLiteral("name"), QStringLiteral("title")}));
    QCOMPARE(fit.padding.leading, 24.0);
    QCOMPARE(fit.padding.top, 12.0);
    const int steps = e->history().size();
    // One position is one unit and position 80 stands for 40, so the scale begins at -40. This is
    // why a negative padding such as -5 is accepted below. The row sets the leading and trailing
    // sides together.
    dragSlider(part<QSlider>(panel(), "SIDES"), 80); // 24 → 40 in 16 steps
    QCOMPARE(canvas->objects().first().fit->padding.leading, 40.0);
    QCOMPARE(canvas->objects().first().fit->padding.trailing, 40.0);
    QCOMPARE(e->history().size(), steps + 1);
    part<QDoubleSpinBox>(panel(), "TOP/BOT")->setValue(-5);
    QCOMPARE(canvas->objects().first().fit->padding.bottom, -5.0);

    // Turns the shape into a strip along the top edge, with a starting thickness of 6.
    pick(panel(), "STRIP", 1);
    settle();
    QCOMPARE(canvas->objects().first().fit->pin, ObjectFit::Pin::top);
    QCOMPARE(canvas->objects().first().fit->thickness, 6.0);
    QCOMPARE(part<QDoubleSpinBox>(panel(), "THICK")->value(), 6.0);
    // Leaving strip mode hides the thickness row but keeps the stored 6.
    pick(panel(), "STRIP", 0);
    settle();
    QCOMPARE(canvas->objects().first().fit->thickness, 6.0);
    QVERIFY(!panel()->findChild<QSlider *>(QStringLiteral("THICK")));
    // Switching off drops the whole fit, with its targets, padding and pin.
    part<QCheckBox>(panel(), "SizeToTextBox")->setChecked(false);
    QVERIFY(!canvas->objects().first().fit);
}

// --- Motion --------------------------------------------------------------------------------

void TstThemeInspector::motionPresetsAndTiming()
{
    ThemeEditorDialog *e = editor();
    showLowerThirdDesign(QStringLiteral("LT plain"));
    select({objectOf(1, QStringLiteral("bar"))}, 0);
    QCOMPARE(part<QComboBox>(panel(), "INPresetBox")->currentText(), QStringLiteral("None"));
    QVERIFY(!panel()->findChild<QSlider *>(QStringLiteral("DURATION")));
    choose(part<QComboBox>(panel(), "INPresetBox"), QStringLiteral("Rise"));
    settle();
    // Reads the entrance afresh on each call, because every edit replaces it. It must be called
    // only while an entrance exists, as both optionals are dereferenced unchecked.
    const auto in = [&] { return *e->canvas()->objects().first().motion->in; };
    QCOMPARE(in().endTime() - in().startTime(), 0.45);
    QCOMPARE(part<QDoubleSpinBox>(panel(), "DURATION")->value(), 0.45);
    QCOMPARE(part<QDoubleSpinBox>(panel(), "DELAY")->value(), 0.0);
    QCOMPARE(part<QComboBox>(panel(), "INEasingBox")->currentData().toString(),
             easingName(KeyframeMotion::primaryEasing(in())));

    // Duration and delay are not stored as such but show in the start and end times. A delay of
    // 0.2 and a duration of 0.8 put the end at 1.0, so the delay shifts the motion without
    // shortening it.
    part<QDoubleSpinBox>(panel(), "DURATION")->setValue(0.8);
    part<QDoubleSpinBox>(panel(), "DELAY")->setValue(0.2);
    QVERIFY(qAbs(in().startTime() - 0.2) < 1e-9);
    QVERIFY(qAbs(in().endTime() - 1.0) < 1e-9);
    // After a rebuild the rows have to get the timing back from the stored motion. Switching from
    // Rise to Pop must then keep the user's 0.2 and 0.8 and not bring in the new preset's own
    // duration.
    e->rebuildInspector();
    settle();
    choose(part<QComboBox>(panel(), "INPresetBox"), QStringLiteral("Pop"));
    settle();
    QVERIFY(qAbs(in().startTime() - 0.2) < 1e-9);
    QVERIFY(qAbs(in().endTime() - 1.0) < 1e-9);
    choose(part<QComboBox>(panel(), "INEasingBox"), QStringLiteral("Linear"));
    QCOMPARE(KeyframeMotion::primaryEasing(in()), (Easing{0, 0, 1, 1}));

    // A motion made elsewhere: "Designed (keep)" leaves it alone.
    CanvasObject designed = e->canvas()->objects().first();
    // A preset name the box does not know, and a curve that fits no listed easing, give the two
    // placeholder entries checked below.
    designed.motion->in->preset = QStringLiteral("templateSweep");
    designed.motion->in = KeyframeMotion::withEasing(*designed.motion->in, Easing{0.1, 0.2, 0.3, 0.4});
    select({designed}, 0);
    QCOMPARE(part<QComboBox>(panel(), "INPresetBox")->currentText(),
             QStringLiteral("Designed (keep)"));
    QCOMPARE(part<QComboBox>(panel(), "INEasingBox")->currentText(), QStringLiteral("Custom"));
    const int steps = e->history().size();
    choose(part<QComboBox>(panel(), "INPresetBox"), QStringLiteral("Designed (keep)"));
    choose(part<QComboBox>(panel(), "INEasingBox"), QStringLiteral("Custom"));
    // Choosing a placeholder again is no edit: the motion stays as it is and the history does not
    // grow.
    QCOMPARE(e->history().size(), steps);
    QCOMPARE(in().preset, QStringLiteral("templateSweep"));

    // An exit always takes (0.42, 0, 1, 1).
    choose(part<QComboBox>(panel(), "OUTPresetBox"), QStringLiteral("Fade out"));
    settle();
    const KeyframeMotion out = *e->canvas()->objects().first().motion->out;
    // Compares the complete motion. The exit has its own timing of 0.3 and 0 and takes over
    // neither the duration nor the delay set for the entrance.
    QCOMPARE(out, *exitPreset(QStringLiteral("fade"), 0.3, 0, Easing{0.42, 0, 1, 1}));

    // Scale origin, then both gone: the block goes with them.
    pick(panel(), "SCALE", 1);
    QCOMPARE(e->canvas()->objects().first().motion->origin, ObjectMotion::Origin::group);
    choose(part<QComboBox>(panel(), "INPresetBox"), QStringLiteral("None"));
    settle();
    choose(part<QComboBox>(panel(), "OUTPresetBox"), QStringLiteral("None"));
    settle();
    QVERIFY(!e->canvas()->objects().first().motion);
    // The scale origin is stored inside the motion, so it falls back to its first choice when the
    // motion is dropped.
    QCOMPARE(panel()->findChild<QButtonGroup *>(QStringLiteral("SCALE"))->checkedId(), 0);
}

void TstThemeInspector::textAnimationNextAndMaxLines()
{
    ThemeEditorDialog *e = editor();
    showLowerThirdDesign(QStringLiteral("LT lyrics"));
    CanvasObject text = objectOf(0, QStringLiteral("lyrics"));
    select({text}, 0);
    // Returns a copy of the object as it is now, so each check sees the latest edit.
    const auto object = [&] { return e->canvas()->objects().first(); };
    pick(panel(), "TEXT", 2);
    settle();
    QCOMPARE(object().motion->text->stagger, 0.08);
    QCOMPARE(object().motion->text->unit, TextAnimation::Unit::word);
    pick(panel(), "TEXT", 1);
    settle();
    // Changing from words to characters keeps the stagger and changes only the unit.
    QCOMPARE(object().motion->text->stagger, 0.08);
    QCOMPARE(object().motion->text->unit, TextAnimation::Unit::character);
    pick(panel(), "STYLE", 4);
    settle();
    QCOMPARE(object().motion->text->style, TextAnimation::Style::blur);
    // The same scale as the first row of sliderSteps_data(): (0.3 - 0.005) / 0.005 = 59, and its
    // right end 0.3 must be reachable.
    QCOMPARE(part<QSlider>(panel(), "STAGGER")->maximum(), 59);
    part<QDoubleSpinBox>(panel(), "STAGGER")->setValue(0.3);
    QCOMPARE(object().motion->text->stagger, 0.3);

    // Crossfade is the default and is stored as no change motion at all. Choosing it after Cut
    // therefore clears the field instead of writing a crossfade.
    QCOMPARE(part<QComboBox>(panel(), "OnNextBox")->currentText(), QStringLiteral("Crossfade"));
    choose(part<QComboBox>(panel(), "OnNextBox"), QStringLiteral("Cut"));
    settle();
    QCOMPARE(object().motion->change, textTransitionMotion(TextTransition::cut));
    choose(part<QComboBox>(panel(), "OnNextBox"), QStringLiteral("Crossfade"));
    settle();
    QVERIFY(!object().motion->change);

    auto *lines = part<QSpinBox>(panel(), "MaxLinesBox");
    // Zero means no limit and is shown as "Any". Setting 3 creates the text fit with a smallest
    // scale of 0.72, and going back to 0 removes it.
    QCOMPARE(lines->text(), QStringLiteral("Any"));
    lines->setValue(3);
    QCOMPARE(object().textFit->maxLines, 3);
    QCOMPARE(object().textFit->minScale, 0.72);
    lines->setValue(0);
    QVERIFY(!object().textFit);

    pick(panel(), "TEXT", 0);
    settle();
    // Crossfade above already cleared the change motion, so the text animation was the last part
    // left and the whole motion goes with it.
    QVERIFY(!object().motion);

    // Not a content design: no ON NEXT or MAX LINES.
    showLowerThirdDesign(QStringLiteral("LT plain"));
    select({text}, 0);
    QVERIFY(!panel()->findChild<QComboBox *>(QStringLiteral("OnNextBox")));
    QVERIFY(!panel()->findChild<QSpinBox *>(QStringLiteral("MaxLinesBox")));
}

// --- Save and the wheel --------------------------------------------------------------------

void TstThemeInspector::editsSurviveSave()
{
    ThemeEditorDialog *e = editor();
    // Id and design index are noted before saving, because the theme has to be found again in a
    // reopened engine. The designs added later go to the end and do not shift this index.
    const QString id = e->editedThemeId();
    const int design = e->currentDesign();
    CanvasObject text = objectOf(0, QStringLiteral("t"));
    text.text = QStringLiteral("{{lyrics}}");
    select({text}, 0);
    part<QToolButton>(panel(), "StyleB")->setChecked(true);
    part<QCheckBox>(panel(), "StrokeBox")->setChecked(true);
    settle();
    choose(part<QComboBox>(panel(), "CapsBox"), QStringLiteral("All Caps"));
    // The background rows appear only with nothing selected, so the object is deselected before
    // the mode is changed.
    e->canvas()->setSelectedIndex(-1);
    e->rebuildInspector();
    settle();
    pick(panel(), "MODE", 1);
    e->save();

    // A lower-third design: theme-wide settings and motion are saved too.
    showLowerThirdDesign(QStringLiteral("LT lyrics"));
    const int lowerThird = e->currentDesign();
    part<QSlider>(panel(), "MARGIN")->setValue(20);
    select({objectOf(0, QStringLiteral("lyric"))}, 0);
    choose(part<QComboBox>(panel(), "INPresetBox"), QStringLiteral("Rise"));
    e->save();
    // The dialog must be gone before reopen(), because it works on the engine that is being
    // replaced. Whatever is found afterwards comes from the saved data and not from the editor's
    // memory.
    m_dialog.reset();

    RevozoruvEngine *engine = m_fixture->reopen();
    const Theme *saved = nullptr;
    for (const Theme &theme : engine->themeModel().themes())
        if (theme.id == id)
            saved = &theme;
    QVERIFY(saved);
    QCOMPARE(saved->backgroundMode, BackgroundMode::gradient);
    const ThemeObject &object = saved->slides.at(design).objects.first();
    QVERIFY(object.bold);
    QVERIFY(object.allCaps);
    // The width was not typed in; it is the 2 that switching the stroke on put there.
    QCOMPARE(object.strokeWidth, 2.0);
    QCOMPARE(object.text, QStringLiteral("{{lyrics}}"));
    QVERIFY(saved->contentLowerThirds);
    // Slider position 20 × 0.005 = 0.1, stored with the theme and not with the single design.
    QCOMPARE(saved->contentLowerThirds->bottomOffsetFraction, 0.1);
    const ThemeObject &lyric = saved->slides.at(lowerThird).objects.first();
    QVERIFY(lyric.motion && lyric.motion->in);
    QCOMPARE(lyric.motion->in->preset, QStringLiteral("rise"));
}

void TstThemeInspector::wheelGuardAfterObjectView()
{
    ThemeEditorDialog *e = editor();
    // The low window height makes the inspector taller than its view, so there is something to
    // scroll. The check on the scroll bar's maximum confirms this.
    e->resize(1400, 500);
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    select({objectOf(0, QStringLiteral("t"))}, 0);
    auto *z = part<QSpinBox>(panel(), "ZOrderBox");
    // Strong focus leaves out the wheel, so rolling over the box does not give it the focus.
    QCOMPARE(z->focusPolicy(), Qt::StrongFocus);
    // Climbs a fixed number of parents from the layout to the scroll area, so another container
    // added in between makes the cast return null and the check below fail.
    auto *scroll = qobject_cast<QScrollArea *>(e->inspectorLayout()->parentWidget()->parentWidget()
                                                       ->parentWidget()->parentWidget());
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    const int before = scroll->verticalScrollBar()->value();
    // One wheel notch downwards, sent to the unfocused box. The box must keep its 0 and the panel
    // must scroll, so that scrolling through the inspector does not change values by accident.
    QWheelEvent wheel(QPointF(5, 5), z->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(z, &wheel);
    QCOMPARE(z->value(), 0);
    QVERIFY(scroll->verticalScrollBar()->value() > before);
}

// Supplies main() with an application object, which the widgets need. The moc include below is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstThemeInspector)
#include "tst_themeinspector.moc"
