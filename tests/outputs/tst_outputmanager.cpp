// Display hot-plug on a private X server: bursts of display events fold into one
// notification, observers run in order before the signal.

#include "outputs/outputmanager.h"
#include "support/xvfbdisplay.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {
// Points at the server on the stack of main(), which sets it before any test runs. It is not owned
// here.
test::XvfbDisplay *xvfb = nullptr;

// Runs the event loop until Qt reports this many screens, and returns false after five seconds.
bool waitForScreens(int count)
{
    return QTest::qWaitFor([&] { return QGuiApplication::screens().size() == count; }, 5000);
}
} // namespace

// The tests share one X server and run in the order declared. Each leaves just the LEFT monitor
// behind, because the next one counts from a single screen.
class TestOutputManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void burstGivesOneNotification();
    void emptyObserverIgnored();
    void removeAndAddAgainBeforeRefresh();
};

void TestOutputManager::initTestCase()
{
    QVERIFY(xvfb && xvfb->isRunning());
    QVERIFY(xvfb->addMonitor(QStringLiteral("LEFT"), 0, 0, 1920, 1080, QStringLiteral("screen")));
    // Waits for Qt to catch up, so that changes from the setup are not counted by the first test.
    QVERIFY(QTest::qWaitFor(
            [] {
                const auto screens = QGuiApplication::screens();
                return screens.size() == 1 && screens.first()->name() == QLatin1String("LEFT");
            },
            5000));
}

void TestOutputManager::burstGivesOneNotification()
{
    OutputManager manager;
    QStringList calls;
    manager.addObserver([&] { calls << QStringLiteral("first"); });
    manager.addObserver([&] { calls << QStringLiteral("second"); });
    QSignalSpy changed(&manager, &OutputManager::displaysChanged);
    connect(&manager, &OutputManager::displaysChanged, this,
            [&] { calls << QStringLiteral("signal"); });

    QVERIFY(xvfb->addMonitor(QStringLiteral("RIGHT"), 1920, 0, 1920, 1080));
    QVERIFY(changed.wait(5000));
    // A second notification would need a moment to arrive; without this pause the count of one
    // would prove little.
    QTest::qWait(200);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(changed.size(), 1);
    // The signal carries the new number of displays.
    QCOMPARE(changed.first().first().toInt(), 2);
    QCOMPARE(calls, (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                 QStringLiteral("signal")}));

    calls.clear();
    changed.clear();
    QVERIFY(xvfb->removeMonitor(QStringLiteral("RIGHT")));
    QVERIFY(changed.wait(5000));
    QTest::qWait(200);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), 1);
    QCOMPARE(calls.size(), 3);
}

void TestOutputManager::emptyObserverIgnored()
{
    OutputManager manager;
    // An empty observer has nothing to call, so it must be left out without disturbing the one
    // added after it.
    manager.addObserver({});
    int called = 0;
    manager.addObserver([&] { ++called; });
    QSignalSpy changed(&manager, &OutputManager::displaysChanged);
    QVERIFY(xvfb->addMonitor(QStringLiteral("RIGHT"), 1920, 0, 1920, 1080));
    QVERIFY(changed.wait(5000));
    QTest::qWait(200);
    QCOMPARE(called, 1);
    QVERIFY(xvfb->removeMonitor(QStringLiteral("RIGHT")));
    QVERIFY(waitForScreens(1));
    // Lets the pending refresh run out while the manager and the counter it increments still
    // exist.
    QTest::qWait(200);
}

void TestOutputManager::removeAndAddAgainBeforeRefresh()
{
    OutputManager manager;
    QSignalSpy changed(&manager, &OutputManager::displaysChanged);
    // Both changes reach the program in one turn of the event loop.
    QVERIFY(xvfb->addMonitor(QStringLiteral("RIGHT"), 1920, 0, 1920, 1080));
    QVERIFY(xvfb->removeMonitor(QStringLiteral("RIGHT")));
    QVERIFY(xvfb->addMonitor(QStringLiteral("RIGHT"), 1920, 0, 1920, 1080));
    QVERIFY(changed.wait(5000));
    QTest::qWait(300);
    // The three changes may arrive as one or two bursts, so up to two notifications are accepted.
    QVERIFY(changed.size() <= 2);
    QVERIFY(waitForScreens(2));
    changed.clear();

    QVERIFY(xvfb->removeMonitor(QStringLiteral("RIGHT")));
    QVERIFY(changed.wait(5000));
    QTest::qWait(200);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), 1);
}

int main(int argc, char **argv)
{
    // Declared before the application and therefore destroyed after it, so Qt closes its
    // connection while the server is still there.
    test::XvfbDisplay display;
    xvfb = &display;
    // Qt picks its X server when the application is constructed, so this has to come first. If the
    // server did not start, initTestCase() reports it.
    if (display.isRunning())
        display.useForQt();
    QGuiApplication app(argc, argv);
    TestOutputManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outputmanager.moc"
