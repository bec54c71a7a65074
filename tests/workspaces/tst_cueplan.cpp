/*
 * Runs the cue list sidebar against an engine from the fixture and checks its sections, row
 * states, painting, clicks and the model changes that edits cause. Before each test the engine is
 * replaced and the settings are emptied, so a sidebar test writes its settings, fills the running
 * order and then builds the sidebar from them. Small helpers turn the model's flat item list into
 * headings, row numbers and rectangles, which lets the tests look cues up by id. Where the amount
 * of change matters, signal spies are attached after the setup and so count just the step under
 * test.
 */
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "ui/deletekeyrouter.h"
#include "workspaces/cueplanmodel.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cueplanview.h"
#include "workspaces/cuerowdelegate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// The section headings of the cue list, each as its name and count as shown.
QList<QStringList> headings(CuePlanSidebar &sidebar)
{
    // Names are turned to capitals here, so the expected texts are in capitals too and do not
    // depend on the case the model holds.
    QList<QStringList> result;
    for (const CuePlanItem &item : sidebar.cueModel()->items()) {
        if (item.kind == CuePlanItem::Kind::heading)
            result << QStringList{item.name.toUpper(), QString::number(item.count)};
    }
    return result;
}

// The lines of one section after its heading (empty plan id: the unassigned section).
QList<CuePlanItem> sectionLines(CuePlanSidebar &sidebar, const QString &planId)
{
    // Hints count as lines as well: an empty plan that shows its hint gives one line, not zero.
    QList<CuePlanItem> lines;
    for (const CuePlanItem &item : sidebar.cueModel()->items()) {
        if (item.kind != CuePlanItem::Kind::heading && item.planId == planId)
            lines << item;
    }
    return lines;
}

// Answers the next modal message box with the button of that text.
void answerNextBox(const QString &button)
{
    // Must be called before the action that opens the box. That action blocks in the box's own
    // event loop, and the queued timer fires inside that loop, when the box is the active modal
    // widget.
    QTimer::singleShot(0, [button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The ampersand that marks a button's shortcut is part of its text, so "&Delete" is
        // compared as "Delete".
        for (QAbstractButton *b : box->buttons()) {
            if (b->text().remove(u'&') == button)
                b->click();
        }
    });
}

// The model rows of the cue rows, in screen order.
QList<int> rows(CuePlanSidebar &sidebar)
{
    // Rows of folded sections are included, because folding hides them in the view and leaves the
    // model's rows in place.
    QList<int> found;
    const CuePlanModel *model = sidebar.cueModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row).kind == CuePlanItem::Kind::cue)
            found << row;
    }
    return found;
}

// A cue can have several rows, since a plan may list it twice. Callers that take the first entry
// rely on the cue having at least one row.
QList<int> rowsOf(CuePlanSidebar &sidebar, const QString &cueId)
{
    QList<int> found;
    for (int row : rows(sidebar)) {
        if (sidebar.cueModel()->item(row).cueId == cueId)
            found << row;
    }
    return found;
}

// Gives a reference, not a copy, so the tests call this again after each change instead of keeping
// a result across an edit.
const CueRowState &stateOf(CuePlanSidebar &sidebar, int row)
{
    return sidebar.cueModel()->item(row).state;
}

// The rectangle is in viewport coordinates, which is what mouse events sent to the viewport and
// pictures grabbed from it use.
QRect rectOf(CuePlanSidebar &sidebar, int row)
{
    return sidebar.cueView()->visualRect(sidebar.cueModel()->index(row));
}

// Clicks 20 pixels in from the left edge at mid height, which lands on the row's body in a
// left-to-right layout. With the layout mirrored the delete button is on that side, so the
// right-to-left test works out its own click point.
void click(CuePlanSidebar &sidebar, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect rect = rectOf(sidebar, row);
    QTest::mouseClick(sidebar.cueView()->viewport(), Qt::LeftButton, modifiers,
                      QPoint(rect.left() + 20, rect.center().y()));
}

// Needed before clicking or grabbing pixels. The fixed size also matters: the colour checks sample
// 160 pixels into a row, which counts on a row wide enough to have plain ground there.
void show(CuePlanSidebar &sidebar)
{
    sidebar.resize(320, 900);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
}

// Counts what a change does to the model: rows in and out, resets, repainted rows.
struct ModelLog
{
    // The spies count from construction on, so create the log after the sidebar is built and right
    // before the change to be measured.
    explicit ModelLog(CuePlanModel *model)
        : inserted(model, &QAbstractItemModel::rowsInserted)
        , removed(model, &QAbstractItemModel::rowsRemoved)
        , resets(model, &QAbstractItemModel::modelReset)
        , changed(model, &QAbstractItemModel::dataChanged)
    {
    }
    // Takes the top-left index of each signal, in the order sent. A signal that covers rows 3 to 5
    // would appear as 3 alone, so comparing with an exact list expects one signal per changed row.
    QList<int> changedRows() const
    {
        QList<int> result;
        for (const QList<QVariant> &args : changed)
            result << args.at(0).toModelIndex().row();
        return result;
    }
    QSignalSpy inserted, removed, resets, changed;
};

} // namespace

// Qt Test calls the private slots in the order declared: initTestCase() once at the start, and
// init() before each test and before each data row of the table-driven ones. A slot ending in
// _data fills the table for the test of the same name.
class TestCuePlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneSectionWithoutPlans();
    void plansThenUnassigned();
    void unassignedHeadingSettings_data();
    void unassignedHeadingSettings();
    void hiddenUnassignedHeadingKeepsRows();
    void rowShowsPositionsMarksAndTitle();
    void timing_data();
    void timing();
    void clickTakesCueLive();
    void clickOnLowerThirdCue();
    void foldingHidesBodyWithoutRebuild();
    void deleteButtonRemovesCue();
    void rightToLeftMirrorsRowsAndHeadings();
    void stepRepaintsOnlyChangedRows();
    void planEditTouchesOnlyChangedRows();

private:
    // Owns the engine the tests borrow. The sidebars are locals of the test functions, so they are
    // gone before the next init() destroys the engine they point to.
    std::unique_ptr<EngineFixture> m_fixture;
};

// A QSettings object built without arguments finds its store through these two names, so they must
// be set before init() clears that store for the first time.
void TestCuePlan::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestCuePlan::init()
{
    // Destroys the old fixture before making the new one. Assigning alone would build the second
    // engine while the first still exists.
    m_fixture.reset();
    m_fixture = std::make_unique<EngineFixture>();
    // Without this, a key written by one test, such as the hidden heading, would still apply in
    // the tests after it.
    QSettings().clear();
}

void TestCuePlan::oneSectionWithoutPlans()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    engine->runningOrder().append(textCue(QStringLiteral("Song"), 3));
    CuePlanSidebar sidebar(engine);
    // The number counts cues, not slides: the two cues have 1 and 3 slides, and the heading says
    // 2, not 4.
    QCOMPARE(headings(sidebar), QList<QStringList>({{QStringLiteral("ALL CUES"), "2"}}));
    QCOMPARE(sidebar.visibleCueIds().size(), 2);
    QCOMPARE(rows(sidebar).size(), 2);
}

void TestCuePlan::plansThenUnassigned()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    const QString c = engine->runningOrder().append(textCue(QStringLiteral("C"), 1));
    ServiceTemplate morning;
    morning.name = QStringLiteral("Morning");
    // The plan's order differs from the running order and holds one unknown id and one repeat. Its
    // four entries less "gone" make the heading's count of 3.
    morning.cueIDs = {c, QStringLiteral("gone"), a, c};
    ServiceTemplate empty;
    empty.name = QStringLiteral("Evening");
    empty.cueIDs = {QStringLiteral("missing")};
    engine->runningOrder().saveServiceTemplate(morning);
    engine->runningOrder().saveServiceTemplate(empty);

    CuePlanSidebar sidebar(engine);
    // Unknown ids are skipped, a cue listed twice gives two rows; B belongs to no plan.
    QCOMPARE(headings(sidebar), QList<QStringList>({{QStringLiteral("MORNING"), "3"},
                                                    {QStringLiteral("EVENING"), "0"},
                                                    {QStringLiteral("UNASSIGNED"), "1"}}));
    // The plan's rows come first in the plan's order, then the unassigned cue, so c appears on
    // both sides of a.
    QCOMPARE(sidebar.visibleCueIds(), QStringList({c, a, c, b}));
    // The empty plan shows its hint instead of rows.
    const QString evening = engine->runningOrder().presentation().serviceTemplates.at(1).id;
    // The evening plan was saved second, hence position 1 in the list of templates.
    const QList<CuePlanItem> eveningLines = sectionLines(sidebar, evening);
    QCOMPARE(eveningLines.size(), 1);
    QCOMPARE(eveningLines.first().kind, CuePlanItem::Kind::hint);
    // Positions follow the running order, in the plan's own order.
    QCOMPARE(stateOf(sidebar, rowsOf(sidebar, c).first()).index, 2);
    QCOMPARE(stateOf(sidebar, rowsOf(sidebar, a).first()).index, 0);

    // Every cue planned: the unassigned section stays, empty and without placeholder.
    ServiceTemplate all = morning;
    // The copy carries over the morning plan's id, and its list now includes b, the one cue that
    // was unassigned.
    all.cueIDs = {a, b, c};
    engine->runningOrder().saveServiceTemplate(all);
    // The sidebar already exists at this point and the test does not ask it to rebuild, so this
    // also checks that saving a plan reaches an open sidebar.
    QCOMPARE(headings(sidebar).last(), QStringList({QStringLiteral("UNASSIGNED"), "0"}));
    QVERIFY(sectionLines(sidebar, QString()).isEmpty());
}

void TestCuePlan::unassignedHeadingSettings_data()
{
    // A QVariant column can tell a missing key, held as an invalid value, from a key that is
    // present but blank.
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<bool>("withPlan");
    QTest::addColumn<QString>("heading");
    QTest::newRow("absent, no plans") << QVariant() << false << "ALL CUES";
    QTest::newRow("absent, a plan") << QVariant() << true << "UNASSIGNED";
    QTest::newRow("blank") << QVariant(QStringLiteral("   ")) << true << "UNASSIGNED";
    // A custom name also wins when there are no plans, where the heading would otherwise be "ALL
    // CUES".
    QTest::newRow("custom, trimmed") << QVariant(QStringLiteral(" Extras ")) << false << "EXTRAS";
}

void TestCuePlan::unassignedHeadingSettings()
{
    QFETCH(QVariant, name);
    QFETCH(bool, withPlan);
    QFETCH(QString, heading);
    // An invalid value writes nothing, which leaves the key truly absent. The write comes before
    // the sidebar is built, so the sidebar starts with the name in place.
    if (name.isValid())
        QSettings().setValue(QStringLiteral("cuePlan/unassignedName"), name);
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    if (withPlan) {
        // The plan lists no cues, so A stays unassigned and the section under test comes last.
        ServiceTemplate plan;
        plan.name = QStringLiteral("Plan");
        engine->runningOrder().saveServiceTemplate(plan);
    }
    CuePlanSidebar sidebar(engine);
    QCOMPARE(headings(sidebar).last().first(), heading);
}

void TestCuePlan::hiddenUnassignedHeadingKeepsRows()
{
    // Stored as text rather than as a bool, so the code that reads it has to accept the string
    // "true" as well.
    QSettings().setValue(QStringLiteral("cuePlan/unassignedHidden"), QStringLiteral("true"));
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    CuePlanSidebar sidebar(engine);
    QVERIFY(headings(sidebar).isEmpty());
    QCOMPARE(sidebar.visibleCueIds(), QStringList({a}));
    QCOMPARE(rows(sidebar).size(), 1);
}

void TestCuePlan::rowShowsPositionsMarksAndTitle()
{
    RevozoruvEngine *engine = m_fixture->engine();
    // Title and note both contain markup characters. The state must hold them unchanged, and
    // escaping belongs to the place that shows them as rich text.
    Cue tricky = textCue(QStringLiteral("<b>Bold</b> & co"), 2, CueKind::song);
    tricky.operatorNote = QStringLiteral("<i>quiet</i>");
    engine->runningOrder().append(textCue(QStringLiteral("First"), 1));
    const QString id = engine->runningOrder().append(tricky);
    // Goes live before the sidebar exists, so the mark must come from the engine's state at
    // construction and not from a change signal.
    engine->live().goLive(1, 0);
    CuePlanSidebar sidebar(engine);
    show(sidebar);

    const int row = rowsOf(sidebar, id).first();
    const CueRowState &state = stateOf(sidebar, row);
    QVERIFY(state.live);
    QCOMPARE(state.index, 1);
    QCOMPARE(state.title, tricky.title);
    QCOMPARE(state.slideCount, 2);
    QCOMPARE(state.operatorNote, tricky.operatorNote);
    QVERIFY(!stateOf(sidebar, rows(sidebar).first()).live);

    // The note's tip shows the note as text, never as markup.
    const CueRowParts parts = CueRowDelegate::rowParts(rectOf(sidebar, row), state);
    QVERIFY(!parts.note.isEmpty());
    // The event carries the same point twice, in viewport and in screen coordinates. It goes to
    // the viewport because an item view handles its tips there.
    QHelpEvent help(QEvent::ToolTip, parts.note.center(),
                    sidebar.cueView()->viewport()->mapToGlobal(parts.note.center()));
    QApplication::sendEvent(sidebar.cueView()->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // A tool tip treats text that looks like HTML as markup, so the angle brackets have to arrive
    // as entities to be seen as typed.
    QVERIFY(QToolTip::text().contains(QStringLiteral("&lt;i&gt;quiet&lt;/i&gt;")));
    QToolTip::hideText();

    // The live row is painted red with its bar; the other keeps the sidebar's ground.
    const QImage picture = sidebar.cueView()->viewport()->grab().toImage();
    // The picture is measured in device pixels. At a ratio of 2, the widget point (10, 5) is read
    // from pixel (20, 10).
    const qreal ratio = picture.devicePixelRatio();
    const auto at = [&](QPoint p) { return picture.pixelColor(int(p.x() * ratio), int(p.y() * ratio)); };
    const QRect live = rectOf(sidebar, row);
    const QColor bar = at(QPoint(live.left() + 2, live.center().y()));
    QVERIFY2(bar.red() > 150 && bar.green() < 60, qPrintable(bar.name()));
    // Two pixels below the row's top edge, far from the bar and above the text, so it samples the
    // row's background. On the live row that background is tinted, hence red well above blue.
    const QColor inside = at(QPoint(live.left() + 160, live.top() + 2));
    QVERIFY2(inside.red() > inside.blue() + 30, qPrintable(inside.name()));
    const QRect other = rectOf(sidebar, rows(sidebar).first());
    QCOMPARE(at(QPoint(other.left() + 160, other.top() + 2)), QColor(0x08, 0x08, 0x08));
}

void TestCuePlan::timing_data()
{
    // Five seconds either way is the boundary tried here: 65 measured against 60 planned stays
    // neutral, while 66 turns red and 54 turns green.
    QTest::addColumn<int>("planned");
    QTest::addColumn<double>("measured");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor neutral(255, 255, 255, 115);
    const QColor red(200, 16, 46, 230);
    // An empty text means that no timing is expected at all, and the colour is then not compared.
    QTest::newRow("nothing") << 0 << 0.0 << false << QString() << QColor();
    QTest::newRow("planned only") << 3600 << 0.0 << false << "1:00:00"
                                  << QColor(255, 255, 255, 102);
    // While a cue is being timed its text is the planned time alone: the 30 seconds measured so
    // far do not appear.
    QTest::newRow("being timed") << 60 << 30.0 << true << "1:00" << red;
    QTest::newRow("over by five") << 60 << 65.0 << false << "1:05 / 1:00" << neutral;
    QTest::newRow("over by six") << 60 << 66.0 << false << "1:06 / 1:00" << red;
    QTest::newRow("under by six") << 60 << 54.0 << false << "0:54 / 1:00"
                                  << QColor(76, 217, 100, 204);
    QTest::newRow("measured, nothing planned") << 0 << 42.0 << false << "0:42" << neutral;
}

void TestCuePlan::timing()
{
    QFETCH(int, planned);
    QFETCH(double, measured);
    QFETCH(bool, timed);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    Cue cue = textCue(QStringLiteral("Timed"), 1);
    cue.plannedSeconds = planned;
    CueTimingLog log;
    log.running = true;
    // The log is running in every row of the table. Naming another cue as current is what makes
    // this one not being timed.
    log.currentCueId = timed ? cue.id : QStringLiteral("other");
    // A measured time of zero is left out of the log, so those rows test a cue with no entry and
    // not one with an entry of 0.
    if (measured > 0)
        log.seconds.insert(cue.id, measured);
    const std::optional<CueRowTiming> timing = cueRowTiming(cue, log);
    QCOMPARE(timing.has_value(), !text.isEmpty());
    // Leaves before the optional is read, as the row that expects no timing has no value to
    // compare.
    if (!timing)
        return;
    QCOMPARE(timing->text, text);
    QCOMPARE(timing->colour, colour);
}

void TestCuePlan::clickTakesCueLive()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->runningOrder().append(textCue(QStringLiteral("A"), 2));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 3));
    CuePlanSidebar sidebar(engine);
    show(sidebar);
    ModelLog log(sidebar.cueModel());

    // B is second in the running order, so its cue index is 1, and a click starts it at slide 0.
    click(sidebar, rowsOf(sidebar, b).first());
    QCOMPARE(engine->live().cueIndex(), 1);
    QCOMPARE(engine->live().slideIndex(), 0);
    QCOMPARE(sidebar.currentCueId(), b);
    QCOMPARE(DeleteKeyRouter::shared().currentScope, 2);
    // Marks repainted in place.
    QCOMPARE(log.inserted.count() + log.removed.count() + log.resets.count(), 0);
    QVERIFY(stateOf(sidebar, rowsOf(sidebar, b).first()).live);
    QVERIFY(stateOf(sidebar, rowsOf(sidebar, b).first()).current);

    // The current mark stays with the clicked cue when another one goes live.
    engine->live().goLive(0, 0);
    // Live and current are separate marks: live follows the engine, current follows the last
    // click.
    QVERIFY(!stateOf(sidebar, rowsOf(sidebar, b).first()).live);
    QVERIFY(stateOf(sidebar, rowsOf(sidebar, b).first()).current);
    // A is live now, so this click puts B back on air for the restart check that follows.
    click(sidebar, rowsOf(sidebar, b).first());

    // Clicking the live row again starts it over from its first slide.
    engine->live().next();
    // B has three slides, so the step stays inside B and moves from slide 0 to slide 1.
    QCOMPARE(engine->live().slideIndex(), 1);
    click(sidebar, rowsOf(sidebar, b).first());
    QCOMPARE(engine->live().slideIndex(), 0);
}

void TestCuePlan::clickOnLowerThirdCue()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LowerThird banner;
    banner.id = QStringLiteral("lt-pastor");
    banner.title = QStringLiteral("Pastor Ann");
    engine->saveLowerThird(banner); // files the banner's own cue at the end of the plan
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    const QString withId = engine->runningOrder().cues().first().id;
    QCOMPARE(engine->runningOrder().cues().first().lowerThirdRef, banner.id);
    engine->runningOrder().append(textCue(QStringLiteral("Song"), 2));
    // This cue is of the lower third kind but refers to no banner. The running order is now the
    // filed banner at 0, the song at 1 and this one at 2.
    const QString withoutId = engine->runningOrder().append(
            textCue(QStringLiteral("Plain banner"), 1, CueKind::lowerThird));
    // The song's second slide is live, a position that a click starting any cue from its first
    // slide would visibly change.
    engine->live().goLive(1, 1);
    CuePlanSidebar sidebar(engine);
    show(sidebar);

    click(sidebar, rowsOf(sidebar, withId).first());
    // A cue with a banner reference shows that banner and leaves the live position alone, so cue
    // 1, slide 1 is still on air.
    QCOMPARE(engine->lowerThirdModel().showingId(), banner.id);
    QCOMPARE(engine->live().cueIndex(), 1);
    QCOMPARE(engine->live().slideIndex(), 1);

    click(sidebar, rowsOf(sidebar, withoutId).first());
    // With no banner to refer to, the click takes the cue live like an ordinary one.
    QCOMPARE(engine->live().cueIndex(), 2);
}

void TestCuePlan::foldingHidesBodyWithoutRebuild()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    ServiceTemplate plan;
    plan.name = QStringLiteral("Plan");
    plan.cueIDs = {a};
    engine->runningOrder().saveServiceTemplate(plan);
    CuePlanSidebar sidebar(engine);
    show(sidebar);
    const QString planId = engine->runningOrder().presentation().serviceTemplates.first().id;
    CuePlanView *view = sidebar.cueView();
    // Measured while everything is open, to compare with the folded height and again after
    // reopening.
    const int heightBefore = view->height();

    ModelLog log(sidebar.cueModel());
    const int heading = sidebar.cueModel()->headingRow(planId);
    click(sidebar, heading);
    // The row is still found in the model after folding; what changed is that the view hides it.
    const int row = rowsOf(sidebar, a).first();
    QVERIFY(view->isRowHidden(row));
    QVERIFY(sidebar.cueModel()->item(heading).folded);
    QCOMPARE(log.inserted.count() + log.removed.count() + log.resets.count(), 0);
    QCOMPARE(log.changedRows(), QList<int>{heading}); // the chevron
    QVERIFY(view->height() < heightBefore);
    QVERIFY(sidebar.collapsedPlanIds().contains(plan.id));
    // Folding alone does not refresh this list: a is still in it here and drops out once
    // rebuildCues() has run.
    QCOMPARE(sidebar.visibleCueIds(), QStringList({a, b}));

    sidebar.rebuildCues();
    QCOMPARE(sidebar.visibleCueIds(), QStringList({b}));
    // Still folded after the rebuild; opening it shows the row again.
    QVERIFY(view->isRowHidden(rowsOf(sidebar, a).first()));
    // The heading's row is looked up again, because a row number from before the rebuild need not
    // still be right.
    click(sidebar, sidebar.cueModel()->headingRow(planId));
    QVERIFY(!view->isRowHidden(rowsOf(sidebar, a).first()));
    // Getting the exact height back shows that the view's height follows its visible rows in both
    // directions.
    QCOMPARE(view->height(), heightBefore);
}

void TestCuePlan::deleteButtonRemovesCue()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    CuePlanSidebar sidebar(engine);
    show(sidebar);
    // This click makes A both current and live, and being live is what brings up the question when
    // it is deleted.
    click(sidebar, rowsOf(sidebar, a).first());
    QCOMPARE(sidebar.currentCueId(), a);

    const QRect remove = sidebar.cueView()->deleteButtonRect(rowsOf(sidebar, a).first());
    QVERIFY(!remove.isEmpty());
    // A is live: removing it asks first.
    answerNextBox(QStringLiteral("Delete"));
    QTest::mouseClick(sidebar.cueView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      remove.center());
    QVERIFY(!engine->runningOrder().find(a));
    // The current mark goes away with its cue and does not pass to B.
    QVERIFY(sidebar.currentCueId().isEmpty());
    QCOMPARE(sidebar.visibleCueIds(), QStringList({b}));
    QCOMPARE(rows(sidebar).size(), 1);
}

// Arabic: the live bar, the row's parts and the heading's count change sides, and the
// delete button is where it is painted.
void TestCuePlan::rightToLeftMirrorsRowsAndHeadings()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    const QString b = engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    engine->live().goLive(0, 0);
    CuePlanSidebar sidebar(engine);
    // Set before the sidebar is shown, so the first layout and painting are already mirrored.
    sidebar.setLayoutDirection(Qt::RightToLeft);
    show(sidebar);

    const int row = rowsOf(sidebar, a).first();
    const QRect rect = rectOf(sidebar, row);
    // Both sets of parts come from the same rectangle and state and differ only in direction, so
    // one can be checked as the mirror image of the other.
    const CueRowParts ltr = CueRowDelegate::rowParts(rect, stateOf(sidebar, row));
    const CueRowParts rtl
            = CueRowDelegate::rowParts(rect, stateOf(sidebar, row), Qt::RightToLeft);
    // Mirroring keeps the width and swaps the distance to the edges: in a row spanning x 0 to 319,
    // a part 4 wide at x 0 moves to x 316.
    QCOMPARE(rtl.mark, QStyle::visualRect(Qt::RightToLeft, rect, ltr.mark));
    QVERIFY(rtl.mark.left() > rtl.title.right());
    QVERIFY(rtl.remove.right() < rtl.title.left());
    // The view's hit area has to match the painted part, or a click on the visible button would
    // miss it.
    QCOMPARE(sidebar.cueView()->deleteButtonRect(row), rtl.remove);

    const QImage picture = sidebar.cueView()->viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const auto at = [&](QPoint p) { return picture.pixelColor(int(p.x() * ratio), int(p.y() * ratio)); };
    const QColor rightBar = at(QPoint(rect.right() - 1, rect.center().y()));
    QVERIFY2(rightBar.red() > 150 && rightBar.green() < 60, qPrintable(rightBar.name()));
    // The bar is at this spot in a left-to-right layout, so a strong red here would mean that it
    // was not mirrored.
    const QColor leftEdge = at(QPoint(rect.left() + 2, rect.center().y()));
    QVERIFY2(leftEdge.red() < 150, qPrintable(leftEdge.name()));

    // The "ALL CUES" heading reads from the right: its chevron and name fill the right half.
    const QRect heading = rectOf(sidebar, 0);
    // Counts the bright points in each half of the heading. The ground is dark, so a lightness
    // above 80 picks out the painted text and symbols.
    int left = 0;
    int right = 0;
    for (int x = heading.left(); x <= heading.right(); ++x) {
        for (int y = heading.top(); y <= heading.bottom(); ++y) {
            if (at(QPoint(x, y)).lightness() > 80)
                ++(x < heading.center().x() ? left : right);
        }
    }
    // Twice as many is required, not just more, since the count at the other end puts some bright
    // points on the left: with 100 there, the right needs at least 201.
    QVERIFY2(right > 2 * left, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));

    // A went live at the start of the test, so deleting it brings up the question here too.
    answerNextBox(QStringLiteral("Delete"));
    QTest::mouseClick(sidebar.cueView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rtl.remove.center());
    QVERIFY(!engine->runningOrder().find(a));
    QCOMPARE(sidebar.visibleCueIds(), QStringList({b}));
}

void TestCuePlan::stepRepaintsOnlyChangedRows()
{
    RevozoruvEngine *engine = m_fixture->engine();
    for (int i = 0; i < 5; ++i)
        engine->runningOrder().append(textCue(QStringLiteral("Cue %1").arg(i), 2));
    engine->live().goLive(0, 0);
    CuePlanSidebar sidebar(engine);
    // The row numbers are taken before any step. They stay valid through the two steps because no
    // row goes in or out.
    const QList<int> before = rows(sidebar);
    QCOMPARE(before.size(), 5);

    ModelLog log(sidebar.cueModel());
    engine->live().next(); // within cue 0: nothing on the rows changes
    QCOMPARE(log.changed.count(), 0);
    // Each cue has two slides: the first step went from slide 0 to 1 of cue 0, and this one leaves
    // it for cue 1.
    engine->live().next(); // on to cue 1: the rows whose live mark moved
    QCOMPARE(log.inserted.count() + log.removed.count() + log.resets.count(), 0);
    // The order counts in this comparison: the row that lost the mark is reported before the row
    // that gained it.
    QCOMPARE(log.changedRows(), (QList<int>{before.at(0), before.at(1)}));
    QVERIFY(!stateOf(sidebar, before.at(0)).live);
    QVERIFY(stateOf(sidebar, before.at(1)).live);

    // A cue added to the order comes in as one row.
    engine->runningOrder().append(textCue(QStringLiteral("Late"), 1));
    QCOMPARE(rows(sidebar).size(), 6);
    QCOMPARE(log.inserted.count(), 1);
    QCOMPARE(log.removed.count() + log.resets.count(), 0);
}

void TestCuePlan::planEditTouchesOnlyChangedRows()
{
    RevozoruvEngine *engine = m_fixture->engine();
    QStringList ids;
    for (int i = 0; i < 8; ++i)
        ids << engine->runningOrder().append(textCue(QStringLiteral("Cue %1").arg(i), 2));
    CuePlanSidebar sidebar(engine);

    // A note on one cue repaints that row alone.
    ModelLog note(sidebar.cueModel());
    // The sidebar is never shown in this test, so the checks are about the model's signals and not
    // about painting.
    engine->runningOrder().setCueOperatorNote(ids[5], QStringLiteral("Key change"));
    QCOMPARE(note.changedRows(), QList<int>{rowsOf(sidebar, ids[5]).first()});
    QCOMPARE(note.inserted.count() + note.removed.count() + note.resets.count(), 0);

    // A move from 2 to 4 takes out and puts in only the rows between; the rest stay.
    ModelLog move(sidebar.cueModel());
    const int first = rowsOf(sidebar, ids[2]).first();
    engine->moveCue(2, 4);
    QCOMPARE(move.resets.count(), 0);
    QCOMPARE(move.removed.count(), 1);
    // The signal's arguments are the parent, the first row and the last row, both inclusive.
    const QList<QVariant> removed = move.removed.first();
    QCOMPARE(removed.at(1).toInt(), first);
    // Cues 2, 3 and 4 leave as one block of three rows, first to first + 2. The order goes from 0
    // 1 2 3 4 to 0 1 3 4 2, while rows 5 to 7 are untouched.
    QCOMPARE(removed.at(2).toInt(), first + 2);
    QCOMPARE(move.changedRows(), QList<int>{}); // the heading's count did not change
    QStringList shown;
    for (int row : rows(sidebar))
        shown << sidebar.cueModel()->item(row).cueId;
    QStringList expected = ids;
    // Makes the same move on the plain list of ids, so the expected order does not come from the
    // engine.
    expected.move(2, 4);
    QCOMPARE(shown, expected);
    // The position stored in the row has to follow the move too, as a row in the right place could
    // still carry its old number.
    QCOMPARE(stateOf(sidebar, rowsOf(sidebar, ids[2]).first()).index, 4);
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCuePlan)
#include "tst_cueplan.moc"
