// With only the operator's display connected, outputs without a display setting open as
// windows on it and never cover it.

#include "outputs/displayplacement.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/stagedisplaywindow.h"
#include "platform/keepawake.h"
#include "support/enginefixture.h"
#include "support/offscreenscreens.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

using namespace qiv;

class TestSingleDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void audienceStaysOffTheOperatorDisplay();
    void stageStaysOffTheOperatorDisplay();
    void assignedOperatorDisplayIsHonoured();
    void freeStretch_data();
    void freeStretch();
    void windowsLeaveTheOperatorsWindowFree();
};

namespace {
QRect inset()
{
    return QGuiApplication::primaryScreen()->availableGeometry().adjusted(80, 80, -80, -80);
}
} // namespace

void TestSingleDisplay::audienceStaysOffTheOperatorDisplay()
{
    test::EngineFixture fixture;
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    window.placeOnDisplay();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isFullScreen());
    QCOMPARE(window.geometry(), inset());
    QVERIFY(!KeepAwake::shared().reasons().contains(window.keepAwakeReason()));
}

void TestSingleDisplay::stageStaysOffTheOperatorDisplay()
{
    test::TempHome home;
    StageDisplayWindow stage(nullptr);
    stage.placeOnDisplay();
    QVERIFY(stage.isVisible());
    QVERIFY(!stage.isFullScreen());
    QCOMPARE(stage.geometry(), inset());
}

void TestSingleDisplay::assignedOperatorDisplayIsHonoured()
{
    // Naming the display in the settings is a choice: the output goes full screen there.
    test::EngineFixture fixture;
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("OPERATOR"));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    window.placeOnDisplay();
    QVERIFY(window.isFullScreen());
    QCOMPARE(window.geometry(), QRect(0, 0, 1920, 1080));
    QVERIFY(KeepAwake::shared().reasons().contains(window.keepAwakeReason()));
}

void TestSingleDisplay::freeStretch_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("expected");
    const QRect centred(240, 90, 1440, 900);
    // 16:9 in the stretch 240 px wide right of the main window, at its top; the next one below
    // it, then the stretch left of the window.
    QTest::newRow("beside a centred window") << centred << QList<QRect>{}
                                              << QRect(1688, 32, 224, 126);
    QTest::newRow("below the first")
            << centred << QList<QRect>{QRect(1688, 32, 224, 126)} << QRect(1688, 572, 224, 126);
    QTest::newRow("left once the right is taken")
            << centred << QList<QRect>{QRect(1688, 32, 224, 126), QRect(1688, 572, 224, 126)}
            << QRect(8, 32, 224, 126);
    QTest::newRow("a window on the left: the right")
            << QRect(0, 0, 1100, 1080) << QList<QRect>{} << QRect(1108, 32, 804, 452);
    QTest::newRow("two in the right stretch")
            << QRect(0, 0, 1100, 1080) << QList<QRect>{QRect(1108, 32, 804, 452)}
            << QRect(1108, 572, 804, 452);
    QTest::newRow("nothing free: a small corner window")
            << QRect(0, 0, 1920, 1080) << QList<QRect>{} << QRect(1592, 892, 320, 180);
    QTest::newRow("no main window: the inset") << QRect() << QList<QRect>{}
                                               << QRect(80, 80, 1760, 920);
}

void TestSingleDisplay::freeStretch()
{
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, expected);
    const QRect available(0, 0, 1920, 1080);
    const QRect placed = operatorScreenRect(available, main, others);
    QCOMPARE(placed, expected);
    QVERIFY(available.contains(placed));
    if (main.width() < available.width())
        QVERIFY(!placed.intersects(main));
    for (const QRect &other : std::as_const(others))
        QVERIFY(!placed.intersects(other));
}

// The main window of 1440 x 900 in the middle of the one display: the audience and stage
// windows open beside it and beside each other, never over it.
void TestSingleDisplay::windowsLeaveTheOperatorsWindowFree()
{
    test::EngineFixture fixture;
    QWidget main;
    main.setGeometry(240, 90, 1440, 900);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    LiveOutputWindow audience(fixture.engine(), &main, QStringLiteral("audience"));
    StageDisplayWindow stage(fixture.engine(), &main);
    audience.placeOnDisplay();
    stage.placeOnDisplay();
    QVERIFY(audience.isVisible() && stage.isVisible());
    QVERIFY(!audience.isFullScreen() && !stage.isFullScreen());
    const QRect mainFrame = main.frameGeometry();
    for (const QWidget *window : {static_cast<QWidget *>(&audience), static_cast<QWidget *>(&stage)}) {
        QVERIFY2(!window->frameGeometry().intersects(mainFrame),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(window->windowTitle())
                                    .arg(window->x())
                                    .arg(window->y())
                                    .arg(window->width())
                                    .arg(window->height())));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
                window->frameGeometry()));
    }
    QVERIFY(!audience.frameGeometry().intersects(stage.frameGeometry()));

    // Placed again, the stage keeps off the audience that stands where it was.
    stage.hide();
    stage.placeOnDisplay();
    QVERIFY(!stage.frameGeometry().intersects(audience.frameGeometry()));
    QVERIFY(!stage.frameGeometry().intersects(mainFrame));
}

int main(int argc, char **argv)
{
    test::useOffscreenScreens({{QStringLiteral("OPERATOR"), QRect(0, 0, 1920, 1080)}});
    QApplication app(argc, argv);
    TestSingleDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singledisplay.moc"
