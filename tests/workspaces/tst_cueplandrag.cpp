// A real drag of a cue row with the pointer, on an X server started by the test.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cuerowwidget.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

QStringList runningOrder(RevozoruvEngine *engine)
{
    QStringList titles;
    for (const Cue &cue : engine->cues())
        titles << cue.title;
    return titles;
}

CueRowWidget *shownRow(CuePlanSidebar &sidebar, const QString &cueId)
{
    for (CueRowWidget *row : sidebar.cueListContainer()->findChildren<CueRowWidget *>()) {
        if (row->cueId() == cueId && row->isVisible())
            return row;
    }
    return nullptr;
}

QString pointArgs(const QPoint &p)
{
    return QString::number(p.x()) + QLatin1Char(' ') + QString::number(p.y());
}

// Xvfb on a free display; its number is read back through -displayfd.
struct XServer
{
    pid_t pid = -1;
    QString display;

    bool start()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char buffer[32] = {};
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer - 1);
        ::close(fds[0]);
        if (n <= 0)
            return false;
        display = QLatin1Char(':') + QString::fromLatin1(buffer, int(n)).trimmed();
        return true;
    }

    ~XServer()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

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
    const QString a = engine->appendCue(textCue(QStringLiteral("A"), 1));
    engine->appendCue(textCue(QStringLiteral("B"), 1));
    const QString c = engine->appendCue(textCue(QStringLiteral("C"), 1));

    CuePlanSidebar sidebar(engine);
    sidebar.setGeometry(0, 0, 320, 600);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    QTest::qWait(200);

    QPointer<CueRowWidget> source = shownRow(sidebar, c);
    CueRowWidget *target = shownRow(sidebar, a);
    QVERIFY(source && target);
    const QPoint from = source->mapToGlobal(QPoint(40, source->height() / 2));
    const QPoint to = target->mapToGlobal(QPoint(40, target->height() / 2));

    // Press on C, move past the drag distance, travel to A and release there.
    QProcess pointer;
    const QString script
            = QStringLiteral("mousemove %1 sleep 0.2 mousedown 1 sleep 0.2 mousemove %2 sleep 0.2 "
                             "mousemove %3 sleep 0.2 mousemove %4 sleep 0.2 mousemove %5 sleep "
                             "0.4 mouseup 1")
                      .arg(pointArgs(from), pointArgs(from + QPoint(0, -15)),
                           pointArgs((from + to) / 2), pointArgs(to + QPoint(0, 3)), pointArgs(to));
    pointer.start(QStringLiteral("xdotool"), script.split(QLatin1Char(' ')));
    QVERIFY(pointer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(pointer.state() == QProcess::NotRunning, 20000);
    QCOMPARE(pointer.exitCode(), 0);

    // The drop moved C before A and rebuilt the list while the drag still ran; the replaced
    // rows, the dragged one too, are gone once the drag returned.
    QTRY_COMPARE(runningOrder(engine), (QStringList{"C", "A", "B"}));
    QTRY_VERIFY(source.isNull());
    QTRY_VERIFY(shownRow(sidebar, c) && shownRow(sidebar, a));
    QVERIFY(!shownRow(sidebar, a)->dropHighlighted());
    QCOMPARE(sidebar.visibleCueIds().first(), c);
}

int main(int argc, char **argv)
{
    XServer server;
    if (!server.start()) {
        fprintf(stderr, "could not start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", server.display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestCuePlanDrag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cueplandrag.moc"
