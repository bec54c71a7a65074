// Which display an output window takes: the assignment when it is connected, and without one a
// display that no other output is assigned to or shown on, else a window over the operator's
// display. The windows' own placement on three fixed displays follows the same table.

#include "outputs/displayplacement.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/stagedisplaywindow.h"
#include "support/enginefixture.h"
#include "support/offscreenscreens.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

using namespace qiv;

Q_DECLARE_METATYPE(DisplayChoice)

namespace {

QStringList names(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QSet<QString> nameSet(const char *list)
{
    const QStringList all = names(list);
    return QSet<QString>(all.cbegin(), all.cend());
}

DisplayChoice on(const char *name)
{
    return {DisplayChoice::display, QString::fromLatin1(name)};
}

QRect inset()
{
    return QGuiApplication::primaryScreen()->availableGeometry().adjusted(80, 80, -80, -80);
}

} // namespace

class TestDisplayPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        QTest::addColumn<QStringList>("connected");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QSet<QString>>("taken");
        QTest::addColumn<DisplayChoice>("expected");
        const DisplayChoice operatorWindow{DisplayChoice::operatorWindow, QString()};

        // The primary display is always the first of the list here.
        QTest::newRow("one display, unassigned") << names("LAPTOP") << QString() << QSet<QString>()
                                                 << operatorWindow;
        QTest::newRow("one display, assigned to it")
                << names("LAPTOP") << u"LAPTOP"_qs << QSet<QString>() << on("LAPTOP");
        QTest::newRow("one display, assigned elsewhere")
                << names("LAPTOP") << u"HDMI-1"_qs << QSet<QString>()
                << DisplayChoice{DisplayChoice::missing, u"HDMI-1"_qs};
        QTest::newRow("two displays, nothing taken")
                << names("LAPTOP HDMI-1") << QString() << QSet<QString>() << on("HDMI-1");
        QTest::newRow("two displays, the projector shows the audience")
                << names("LAPTOP HDMI-1") << QString() << nameSet("HDMI-1") << operatorWindow;
        QTest::newRow("two displays, assigned where another output is")
                << names("LAPTOP HDMI-1") << u"HDMI-1"_qs << nameSet("HDMI-1") << on("HDMI-1");
        QTest::newRow("three displays, one taken")
                << names("LAPTOP HDMI-1 HDMI-2") << QString() << nameSet("HDMI-1") << on("HDMI-2");
        QTest::newRow("three displays, both taken")
                << names("LAPTOP HDMI-1 HDMI-2") << QString() << nameSet("HDMI-1 HDMI-2")
                << operatorWindow;
        QTest::newRow("three displays, assigned to the second")
                << names("LAPTOP HDMI-1 HDMI-2") << u"HDMI-2"_qs << QSet<QString>() << on("HDMI-2");
        QTest::newRow("a taken name that is not connected changes nothing")
                << names("LAPTOP HDMI-1") << QString() << nameSet("HDMI-7") << on("HDMI-1");
    }

    void choice()
    {
        QFETCH(QStringList, connected);
        QFETCH(QString, assigned);
        QFETCH(QSet<QString>, taken);
        QFETCH(DisplayChoice, expected);
        const DisplayChoice got = chooseOutputDisplay(connected, connected.first(), assigned, taken);
        QCOMPARE(int(got.kind), int(expected.kind));
        QCOMPARE(got.name, expected.name);
    }

    void othersAssignments()
    {
        test::TempHome home;
        QSettings settings;
        settings.setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("B"));
        settings.setValue(QStringLiteral("screen/stageDisplay"), QString());
        settings.setValue(QStringLiteral("screen/hall-2Display"), QStringLiteral("C"));
        settings.setValue(QStringLiteral("screen/audienceColor"), QStringLiteral("#000"));
        QCOMPARE(displaysAssignedToOthers(QStringLiteral("stage")), nameSet("B C"));
        QCOMPARE(displaysAssignedToOthers(QStringLiteral("audience")), nameSet("C"));
    }

    // On three displays nothing is assigned: the audience takes the first free one, the stage
    // the next.
    void windowsShareTheDisplays()
    {
        test::EngineFixture fixture;
        LiveOutputWindow audience(fixture.engine(), nullptr, QStringLiteral("audience"));
        StageDisplayWindow stage(fixture.engine(), nullptr);
        audience.placeOnDisplay();
        stage.placeOnDisplay();
        QCOMPARE(audience.geometry(), QRect(1920, 0, 1920, 1080));
        QVERIFY(stage.isFullScreen());
        QCOMPARE(stage.geometry(), QRect(3840, 0, 1280, 720));

        // The audience assigned to the display the stage took: the stage moves to the other.
        QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY3"));
        audience.placeOnDisplay();
        stage.placeOnDisplay();
        QCOMPARE(audience.geometry(), QRect(3840, 0, 1280, 720));
        QVERIFY(audience.isFullScreen());
        QCOMPARE(stage.geometry(), QRect(1920, 0, 1920, 1080));

        // A hidden window gives its display back.
        audience.hide();
        QSettings().remove(QStringLiteral("screen/audienceDisplay"));
        StageDisplayWindow other(fixture.engine(), nullptr);
        other.placeOnDisplay();
        QCOMPARE(other.geometry(), QRect(3840, 0, 1280, 720));
    }

    // With the audience on the only other display the stage opens as a window over the
    // operator's display, and takes that display once the audience has gone from it.
    void stageWaitsOnTheOperatorDisplay()
    {
        test::EngineFixture fixture;
        QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY2"));
        QSettings().setValue(QStringLiteral("screen/hallDisplay"), QStringLiteral("DISPLAY3"));
        LiveOutputWindow audience(fixture.engine(), nullptr, QStringLiteral("audience"));
        audience.placeOnDisplay();
        StageDisplayWindow stage(fixture.engine(), nullptr);
        stage.placeOnDisplay();
        QVERIFY(stage.isVisible());
        QVERIFY(!stage.isFullScreen());
        QCOMPARE(stage.geometry(), inset());

        // An unassigned audience keeps off the display assigned to another output too.
        QSettings().remove(QStringLiteral("screen/audienceDisplay"));
        audience.placeOnDisplay();
        QCOMPARE(audience.geometry(), QRect(1920, 0, 1920, 1080));
        stage.placeOnDisplay();
        QCOMPARE(stage.geometry(), inset());
        audience.close();
        stage.placeOnDisplay();
        QVERIFY(stage.isFullScreen());
        QCOMPARE(stage.geometry(), QRect(1920, 0, 1920, 1080));
    }
};

int main(int argc, char **argv)
{
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY2"), QRect(1920, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY3"), QRect(3840, 0, 1280, 720)}});
    QApplication app(argc, argv);
    TestDisplayPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displayplacement.moc"
