// With only the operator's display connected, outputs without a display setting open as
// windows on it and never cover it.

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

int main(int argc, char **argv)
{
    test::useOffscreenScreens({{QStringLiteral("OPERATOR"), QRect(0, 0, 1920, 1080)}});
    QApplication app(argc, argv);
    TestSingleDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singledisplay.moc"
