// A real drag of a cue row with the pointer, on an X server started by the test.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/xvfbdisplay.h"
#include "workspaces/cueplanmodel.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cueplanview.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

QStringList runningOrder(RevozoruvEngine *engine)
{
    QStringList titles;
    for (const Cue &cue : engine->runningOrder().cues())
        titles << cue.title;
    return titles;
}

// The middle of a cue's row on the screen, 40 px in from its left.
// A point of a cue's row, in screen coordinates: near its top edge (upper) or its middle.
QPoint rowPoint(CuePlanSidebar &sidebar, const QString &cueId, bool upper = false)
{
    const QRect rect = sidebar.cueView()->visualRect(
            sidebar.cueModel()->index(sidebar.cueModel()->rowOf(cueId)));
    return sidebar.cueView()->viewport()->mapToGlobal(
            QPoint(rect.left() + 40, upper ? rect.top() + 3 : rect.center().y()));
}

QString pointArgs(const QPoint &p)
{
    return QString::number(p.x()) + QLatin1Char(' ') + QString::number(p.y());
}

} // namespace

class TestCuePlanDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropRebuildsTheListSafely();
};

void TestCuePlanDrag::dropRebuildsTheListSafely()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("xdotool is missing (tools/debian-packages.txt)");
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    EngineFixture fixture;
    RevozoruvEngine *engine = fixture.engine();
    const QString a = engine->runningOrder().append(textCue(QStringLiteral("A"), 1));
    engine->runningOrder().append(textCue(QStringLiteral("B"), 1));
    const QString c = engine->runningOrder().append(textCue(QStringLiteral("C"), 1));

    CuePlanSidebar sidebar(engine);
    sidebar.setGeometry(0, 0, 320, 600);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    QTest::qWait(200);

    const QPoint from = rowPoint(sidebar, c);
    const QPoint to = rowPoint(sidebar, a, true);

    // Press on C, move past the drag distance without leaving C's row (the drag enters the
    // list over the dragged row), travel to the top of A's row (the gap above A) and release
    // there.
    QProcess pointer;
    const QString script
            = QStringLiteral("mousemove %1 sleep 0.2 mousedown 1 sleep 0.2 mousemove %2 sleep 0.2 "
                             "mousemove %3 sleep 0.2 mousemove %4 sleep 0.2 mousemove %5 sleep "
                             "0.4 mouseup 1")
                      .arg(pointArgs(from), pointArgs(from + QPoint(14, 0)),
                           pointArgs((from + to) / 2), pointArgs(to + QPoint(0, 2)), pointArgs(to));
    pointer.start(QStringLiteral("xdotool"), script.split(QLatin1Char(' ')));
    QVERIFY(pointer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(pointer.state() == QProcess::NotRunning, 20000);
    QCOMPARE(pointer.exitCode(), 0);

    // The drop moved C before A and changed the list's rows while the drag still ran; once
    // the drag returned, no row is marked and the rows show the new order.
    QTRY_COMPARE(runningOrder(engine), (QStringList{"C", "A", "B"}));
    QTRY_COMPARE(sidebar.cueView()->dropRow(), -1);
    QCOMPARE(sidebar.visibleCueIds(), (QStringList{c, a, engine->runningOrder().cues().at(2).id}));
    QCOMPARE(sidebar.cueModel()->rowOf(c) + 1, sidebar.cueModel()->rowOf(a));
}

int main(int argc, char **argv)
{
    test::XvfbDisplay server(1024, 768);
    if (!server.isRunning()) {
        fprintf(stderr, "could not start Xvfb\n");
        return 1;
    }
    server.useForQt();
    QApplication app(argc, argv);
    TestCuePlanDrag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cueplandrag.moc"
