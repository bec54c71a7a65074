#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "ui/deletekeyrouter.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cuerowwidget.h"
#include "workspaces/sectiondropwidget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// The texts of the labels directly inside a widget, in layout order.
QStringList labelTexts(QWidget *widget)
{
    QStringList texts;
    for (QLabel *label : widget->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden() && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// The section headings of the cue list, each as its label texts ("NAME", "count").
QList<QStringList> headings(CuePlanSidebar &sidebar)
{
    QList<QStringList> result;
    QLayout *list = sidebar.cueListContainer()->layout();
    for (int i = 0; i < list->count(); ++i) {
        auto *button = qobject_cast<QToolButton *>(list->itemAt(i)->widget());
        if (!button || button->objectName() != QLatin1String("CueHeader"))
            continue;
        const QStringList texts = labelTexts(button);
        if (!texts.isEmpty() && texts.first().startsWith(QLatin1String("NEW ")))
            continue; // the new-plan row
        result << texts;
    }
    return result;
}

// Answers the next modal message box with the button of that text.
void answerNextBox(const QString &button)
{
    QTimer::singleShot(0, [button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text().remove(u'&') == button)
                b->click();
        }
    });
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows of the last rebuild, in on-screen order (the order they were made in).
QList<CueRowWidget *> rows(CuePlanSidebar &sidebar)
{
    flushDeletes();
    return sidebar.cueListContainer()->findChildren<CueRowWidget *>();
}

QList<CueRowWidget *> rowsOf(CuePlanSidebar &sidebar, const QString &cueId)
{
    QList<CueRowWidget *> found;
    for (CueRowWidget *row : rows(sidebar)) {
        if (row->cueId() == cueId)
            found << row;
    }
    return found;
}

} // namespace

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
    void stepRestylesOnlyChangedRows();

private:
    std::unique_ptr<EngineFixture> m_fixture;
};

void TestCuePlan::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestCuePlan::init()
{
    m_fixture.reset();
    m_fixture = std::make_unique<EngineFixture>();
    QSettings().clear();
}

void TestCuePlan::oneSectionWithoutPlans()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->appendCue(textCue(QStringLiteral("Welcome"), 1));
    engine->appendCue(textCue(QStringLiteral("Song"), 3));
    CuePlanSidebar sidebar(engine);
    QCOMPARE(headings(sidebar), QList<QStringList>({{QStringLiteral("ALL CUES"), "2"}}));
    QCOMPARE(sidebar.visibleCueIds().size(), 2);
    QCOMPARE(rows(sidebar).size(), 2);
}

void TestCuePlan::plansThenUnassigned()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->appendCue(textCue(QStringLiteral("A"), 1));
    const QString b = engine->appendCue(textCue(QStringLiteral("B"), 1));
    const QString c = engine->appendCue(textCue(QStringLiteral("C"), 1));
    ServiceTemplate morning;
    morning.name = QStringLiteral("Morning");
    morning.cueIDs = {c, QStringLiteral("gone"), a, c};
    ServiceTemplate empty;
    empty.name = QStringLiteral("Evening");
    empty.cueIDs = {QStringLiteral("missing")};
    engine->saveServiceTemplate(morning);
    engine->saveServiceTemplate(empty);

    CuePlanSidebar sidebar(engine);
    // Unknown ids are skipped, a cue listed twice gives two rows; B belongs to no plan.
    QCOMPARE(headings(sidebar), QList<QStringList>({{QStringLiteral("MORNING"), "3"},
                                                    {QStringLiteral("EVENING"), "0"},
                                                    {QStringLiteral("UNASSIGNED"), "1"}}));
    QCOMPARE(sidebar.visibleCueIds(), QStringList({c, a, c, b}));
    const QList<SectionDropWidget *> bodies
            = sidebar.cueListContainer()->findChildren<SectionDropWidget *>();
    QCOMPARE(bodies.size(), 3);
    QCOMPARE(labelTexts(bodies.at(1)),
             QStringList({QStringLiteral("  (drag cues here to add to this plan)")}));
    // Positions follow the running order, in the plan's own order.
    QCOMPARE(rowsOf(sidebar, c).first()->state().index, 2);
    QCOMPARE(rowsOf(sidebar, a).first()->state().index, 0);

    // Every cue planned: the unassigned section stays, empty and without placeholder.
    ServiceTemplate all = morning;
    all.cueIDs = {a, b, c};
    engine->saveServiceTemplate(all);
    QCOMPARE(headings(sidebar).last(), QStringList({QStringLiteral("UNASSIGNED"), "0"}));
    flushDeletes();
    const QList<SectionDropWidget *> after
            = sidebar.cueListContainer()->findChildren<SectionDropWidget *>();
    QVERIFY(labelTexts(after.last()).isEmpty());
}

void TestCuePlan::unassignedHeadingSettings_data()
{
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<bool>("withPlan");
    QTest::addColumn<QString>("heading");
    QTest::newRow("absent, no plans") << QVariant() << false << "ALL CUES";
    QTest::newRow("absent, a plan") << QVariant() << true << "UNASSIGNED";
    QTest::newRow("blank") << QVariant(QStringLiteral("   ")) << true << "UNASSIGNED";
    QTest::newRow("custom, trimmed") << QVariant(QStringLiteral(" Extras ")) << false << "EXTRAS";
}

void TestCuePlan::unassignedHeadingSettings()
{
    QFETCH(QVariant, name);
    QFETCH(bool, withPlan);
    QFETCH(QString, heading);
    if (name.isValid())
        QSettings().setValue(QStringLiteral("cuePlan/unassignedName"), name);
    RevozoruvEngine *engine = m_fixture->engine();
    engine->appendCue(textCue(QStringLiteral("A"), 1));
    if (withPlan) {
        ServiceTemplate plan;
        plan.name = QStringLiteral("Plan");
        engine->saveServiceTemplate(plan);
    }
    CuePlanSidebar sidebar(engine);
    QCOMPARE(headings(sidebar).last().first(), heading);
}

void TestCuePlan::hiddenUnassignedHeadingKeepsRows()
{
    QSettings().setValue(QStringLiteral("cuePlan/unassignedHidden"), QStringLiteral("true"));
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->appendCue(textCue(QStringLiteral("A"), 1));
    CuePlanSidebar sidebar(engine);
    QVERIFY(headings(sidebar).isEmpty());
    QCOMPARE(sidebar.visibleCueIds(), QStringList({a}));
    QCOMPARE(rows(sidebar).size(), 1);
}

void TestCuePlan::rowShowsPositionsMarksAndTitle()
{
    RevozoruvEngine *engine = m_fixture->engine();
    Cue tricky = textCue(QStringLiteral("<b>Bold</b> & co"), 2, CueKind::song);
    tricky.operatorNote = QStringLiteral("<i>quiet</i>");
    engine->appendCue(textCue(QStringLiteral("First"), 1));
    const QString id = engine->appendCue(tricky);
    engine->goLive(1, 0);
    CuePlanSidebar sidebar(engine);

    CueRowWidget *row = rowsOf(sidebar, id).first();
    QVERIFY(row->isLive());
    const QStringList texts = labelTexts(row);
    QCOMPARE(texts, QStringList({"02", tricky.title, "2", "LIVE"}));
    for (QLabel *label : row->findChildren<QLabel *>()) {
        if (label->text() == tricky.title)
            QCOMPARE(label->textFormat(), Qt::PlainText);
        if (!label->toolTip().isEmpty())
            QVERIFY(label->toolTip().contains(QStringLiteral("&lt;i&gt;quiet&lt;/i&gt;")));
    }
    QVERIFY(row->styleSheet().contains(QStringLiteral("rgba(200,16,46,0.32)")));
    QVERIFY(!rows(sidebar).first()->isLive());
    QVERIFY(rows(sidebar).first()->styleSheet().contains(QStringLiteral("background:transparent")));
}

void TestCuePlan::timing_data()
{
    QTest::addColumn<int>("planned");
    QTest::addColumn<double>("measured");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor neutral(255, 255, 255, 115);
    const QColor red(200, 16, 46, 230);
    QTest::newRow("nothing") << 0 << 0.0 << false << QString() << QColor();
    QTest::newRow("planned only") << 3600 << 0.0 << false << "1:00:00"
                                  << QColor(255, 255, 255, 102);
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
    log.currentCueId = timed ? cue.id : QStringLiteral("other");
    if (measured > 0)
        log.seconds.insert(cue.id, measured);
    const std::optional<CueRowTiming> timing = cueRowTiming(cue, log);
    QCOMPARE(timing.has_value(), !text.isEmpty());
    if (!timing)
        return;
    QCOMPARE(timing->text, text);
    QCOMPARE(timing->colour, colour);
}

void TestCuePlan::clickTakesCueLive()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->appendCue(textCue(QStringLiteral("A"), 2));
    const QString b = engine->appendCue(textCue(QStringLiteral("B"), 3));
    CuePlanSidebar sidebar(engine);
    const QList<CueRowWidget *> before = rows(sidebar);

    rowsOf(sidebar, b).first()->click();
    QCOMPARE(engine->liveCueIndex(), 1);
    QCOMPARE(engine->liveSlideIndex(), 0);
    QCOMPARE(sidebar.currentCueId(), b);
    QCOMPARE(DeleteKeyRouter::shared().currentScope, 2);
    QCOMPARE(rows(sidebar), before); // marks refilled in place
    QVERIFY(rowsOf(sidebar, b).first()->isLive());
    QVERIFY(rowsOf(sidebar, b).first()->state().current);

    // The current mark stays with the clicked cue when another one goes live.
    engine->goLive(0, 0);
    QVERIFY(!rowsOf(sidebar, b).first()->isLive());
    QVERIFY(rowsOf(sidebar, b)
                    .first()
                    ->styleSheet()
                    .contains(QStringLiteral("rgba(0,122,255,0.22)")));
    rowsOf(sidebar, b).first()->click();

    // Clicking the live row again starts it over from its first slide.
    engine->next();
    QCOMPARE(engine->liveSlideIndex(), 1);
    rowsOf(sidebar, b).first()->click();
    QCOMPARE(engine->liveSlideIndex(), 0);
}

void TestCuePlan::clickOnLowerThirdCue()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LowerThird banner;
    banner.id = QStringLiteral("lt-pastor");
    banner.title = QStringLiteral("Pastor Ann");
    engine->saveLowerThird(banner); // files the banner's own cue at the end of the plan
    QCOMPARE(engine->cues().size(), 1);
    const QString withId = engine->cues().first().id;
    QCOMPARE(engine->cues().first().lowerThirdRef, banner.id);
    engine->appendCue(textCue(QStringLiteral("Song"), 2));
    const QString withoutId
            = engine->appendCue(textCue(QStringLiteral("Plain banner"), 1, CueKind::lowerThird));
    engine->goLive(1, 1);
    CuePlanSidebar sidebar(engine);

    rowsOf(sidebar, withId).first()->click();
    QCOMPARE(engine->showingLowerThirdId(), banner.id);
    QCOMPARE(engine->liveCueIndex(), 1);
    QCOMPARE(engine->liveSlideIndex(), 1);

    rowsOf(sidebar, withoutId).first()->click();
    QCOMPARE(engine->liveCueIndex(), 2);
}

void TestCuePlan::foldingHidesBodyWithoutRebuild()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->appendCue(textCue(QStringLiteral("A"), 1));
    const QString b = engine->appendCue(textCue(QStringLiteral("B"), 1));
    ServiceTemplate plan;
    plan.name = QStringLiteral("Plan");
    plan.cueIDs = {a};
    engine->saveServiceTemplate(plan);
    CuePlanSidebar sidebar(engine);

    QPointer<CueRowWidget> row = rowsOf(sidebar, a).first();
    auto *body = qobject_cast<SectionDropWidget *>(row->parentWidget());
    QVERIFY(body);
    QToolButton *heading = nullptr;
    for (QToolButton *button : sidebar.cueListContainer()->findChildren<QToolButton *>(
                 QStringLiteral("CueHeader"), Qt::FindDirectChildrenOnly)) {
        if (labelTexts(button).value(0) == QLatin1String("PLAN"))
            heading = button;
    }
    QVERIFY(heading);
    heading->click();
    flushDeletes();
    QVERIFY(row); // not rebuilt
    QVERIFY(body->isHidden());
    QVERIFY(sidebar.collapsedPlanIds().contains(plan.id));
    QCOMPARE(sidebar.visibleCueIds(), QStringList({a, b}));

    sidebar.rebuildCues();
    QCOMPARE(sidebar.visibleCueIds(), QStringList({b}));
    // Still folded after the rebuild; opening it shows the row again.
    for (QToolButton *button : sidebar.cueListContainer()->findChildren<QToolButton *>(
                 QStringLiteral("CueHeader"), Qt::FindDirectChildrenOnly)) {
        if (!button->isHidden() && labelTexts(button).value(0) == QLatin1String("PLAN"))
            heading = button;
    }
    QVERIFY(rowsOf(sidebar, a).first()->parentWidget()->isHidden());
    heading->click();
    QVERIFY(!rowsOf(sidebar, a).first()->parentWidget()->isHidden());
}

void TestCuePlan::deleteButtonRemovesCue()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString a = engine->appendCue(textCue(QStringLiteral("A"), 1));
    const QString b = engine->appendCue(textCue(QStringLiteral("B"), 1));
    CuePlanSidebar sidebar(engine);
    rowsOf(sidebar, a).first()->click();
    QCOMPARE(sidebar.currentCueId(), a);

    QToolButton *remove
            = rowsOf(sidebar, a).first()->findChild<QToolButton *>(QStringLiteral("CueRowDelete"));
    QVERIFY(remove);
    // A is live: removing it asks first.
    answerNextBox(QStringLiteral("Delete"));
    remove->click();
    QVERIFY(!engine->findCue(a));
    QVERIFY(sidebar.currentCueId().isEmpty());
    flushDeletes();
    QCOMPARE(sidebar.visibleCueIds(), QStringList({b}));
    QCOMPARE(rows(sidebar).size(), 1);
}

void TestCuePlan::stepRestylesOnlyChangedRows()
{
    RevozoruvEngine *engine = m_fixture->engine();
    for (int i = 0; i < 5; ++i)
        engine->appendCue(textCue(QStringLiteral("Cue %1").arg(i), 2));
    engine->goLive(0, 0);
    CuePlanSidebar sidebar(engine);
    flushDeletes();

    const QList<CueRowWidget *> before = rows(sidebar);
    QCOMPARE(before.size(), 5);
    auto titleOf = [](CueRowWidget *row) {
        QPointer<QLabel> found;
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Cue ")))
                found = label;
        }
        return found;
    };
    const QPointer<QLabel> untouched = titleOf(before.at(3));
    const QPointer<QLabel> oldLive = titleOf(before.at(0));

    engine->next(); // within cue 0: nothing on the rows changes
    engine->next(); // on to cue 1
    flushDeletes();
    QCOMPARE(rows(sidebar), before); // the same row widgets: no rebuild
    QVERIFY(untouched); // a row whose marks did not change keeps its contents
    QVERIFY(!oldLive); // the rows that changed were refilled
    QVERIFY(!before.at(0)->isLive());
    QVERIFY(before.at(1)->isLive());
    QVERIFY(labelTexts(before.at(1)).contains(QStringLiteral("LIVE")));

    // A change of the running order behind a live change still rebuilds.
    engine->appendCue(textCue(QStringLiteral("Late"), 1));
    flushDeletes();
    QCOMPARE(rows(sidebar).size(), 6);
}

QTEST_MAIN(TestCuePlan)
#include "tst_cueplan.moc"
