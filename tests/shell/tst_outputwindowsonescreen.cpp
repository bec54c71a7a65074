// The output windows on a computer with one display: none opens over the operator's window.

#include "outputs/liveoutputwindow.h"
#include "outputs/stagedisplaywindow.h"
#include "shell/shellwindow.h"
#include "support/offscreenscreens.h"
#include "support/temphome.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;

// With a single display there is no free one for the outputs, so the test looks at how their
// windows wait and not at where they go.
class TestOutputWindowsOneScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    void init()
    {
        // The home comes before the setting, and both come before the window that the test builds.
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }
    void cleanup() { m_home.reset(); }

    // Both outputs wait minimised on the only display; one the operator brings up stays up
    // when the outputs are placed again.
    void outputsWaitMinimised()
    {
        ShellWindow window;
        window.showMaximized();
        // A minimised window still counts as visible in Qt, so the outputs can pass this check and
        // be minimised as well.
        QTRY_VERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
        QTRY_VERIFY(window.stageWindow() && window.stageWindow()->isVisible());
        LiveOutputWindow *audience = window.audienceWindow();
        StageDisplayWindow *stage = window.stageWindow();
        QVERIFY(audience->isMinimized());
        QVERIFY(stage->isMinimized());
        QVERIFY(!audience->isFullScreen() && !stage->isFullScreen());

        audience->showNormal();
        // Null means that there is no display to place the window on. The same placement must not
        // minimise a window that has just been restored by hand.
        audience->placeOnDisplay(nullptr);
        QVERIFY(!audience->isMinimized());
        QVERIFY(audience->isVisible());
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

int main(int argc, char **argv)
{
    // Must come before QApplication, which sets up its screens while it is constructed.
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)}});
    QApplication app(argc, argv);
    TestOutputWindowsOneScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outputwindowsonescreen.moc"
