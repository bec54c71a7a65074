// The holding screen's countdown text, its slide and the layer over an audience window.

#include "engine/revozoruvengine.h"
#include "outputs/holdingscreenlayer.h"
#include "support/enginefixture.h"

#include <QApplication>
#include <QTest>

using namespace qiv;

// The countdown and slide tests call functions of a record and a time and need no window. The
// layer test goes through the engine's overlay model, as a change made while running would.
class TestHoldingScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countdown_data();
    void countdown();
    void slides_data();
    void slides();
    void layerFollowsTheRoomFlag();
};

void TestHoldingScreen::countdown_data()
{
    QTest::addColumn<qint64>("leftMs");
    QTest::addColumn<QString>("text");
    // 3725 seconds are one hour, two minutes and five seconds; minutes get a leading zero once
    // hours are shown.
    QTest::newRow("hour") << qint64(3725000) << QStringLiteral("1:02:05");
    // A started second counts in full: 59.2 s is shown as 60, and 0.4 s as 1, so zero appears only
    // when the time is up. A time already past stays at zero and does not go negative.
    QTest::newRow("59.2 s") << qint64(59200) << QStringLiteral("1:00");
    QTest::newRow("0.4 s") << qint64(400) << QStringLiteral("0:01");
    QTest::newRow("past") << qint64(-3000) << QStringLiteral("0:00");
    QTest::newRow("4:59") << qint64(299000) << QStringLiteral("4:59");
}

void TestHoldingScreen::countdown()
{
    QFETCH(qint64, leftMs);
    QFETCH(QString, text);
    const QDateTime now = QDateTime::currentDateTime();
    HoldingScreen holding;
    // Without an end there is no countdown text at all, not a zero.
    QVERIFY(HoldingScreens::countdownText(holding, now).isEmpty());
    // The end and the text use the same now, so the time left is exact however slowly the test
    // runs.
    holding.endsAt = now.addMSecs(leftMs);
    QCOMPARE(HoldingScreens::countdownText(holding, now), text);
}

void TestHoldingScreen::slides_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("leftMs");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("id");
    // A message of spaces only counts as none and gives way to the kind's own text. The countdown
    // is added as the last line, and the id joins the lines with a bar, so it changes whenever the
    // countdown text does.
    QTest::newRow("blank text") << int(HoldingScreen::beRightBack) << QStringLiteral("   ")
                                << qint64(299000)
                                << QStringList{QStringLiteral("Be right back"),
                                               QStringLiteral("4:59")}
                                << QStringLiteral("holding-beRightBack-Be right back|4:59");
    // An empty line inside a message is kept and shows in the id as two bars in a row. -1 stands
    // for a record without an end.
    QTest::newRow("empty middle line")
            << int(HoldingScreen::startingSoon) << QStringLiteral("Welcome\n\nBack") << qint64(-1)
            << QStringList{QStringLiteral("Welcome"), QString(), QStringLiteral("Back")}
            << QStringLiteral("holding-startingSoon-Welcome||Back");
    QTest::newRow("ended") << int(HoldingScreen::ended) << QString() << qint64(-1)
                           << QStringList{QStringLiteral("Thank you for watching")}
                           << QStringLiteral("holding-ended-Thank you for watching");
    // 7 is outside the enum; such a record is treated as startingSoon in its text, key and label.
    QTest::newRow("unknown kind") << 7 << QString() << qint64(-1)
                                  << QStringList{QStringLiteral("Starting soon")}
                                  << QStringLiteral("holding-startingSoon-Starting soon");
}

void TestHoldingScreen::slides()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(qint64, leftMs);
    QFETCH(QStringList, lines);
    QFETCH(QString, id);
    const QDateTime now = QDateTime::currentDateTime();
    HoldingScreen holding;
    holding.kind = HoldingScreen::Kind(kind);
    holding.message = message;
    if (leftMs >= 0)
        holding.endsAt = now.addMSecs(leftMs);
    const Slide slide = HoldingScreens::toSlide(holding, now);
    QCOMPARE(slide.lines, lines);
    QCOMPARE(slide.id, id);
    QCOMPARE(HoldingScreens::kindLabel(HoldingScreen::ended), QStringLiteral("Ended"));
    // Turning a kind into its key and back returns the same kind, except that 7 comes back as
    // startingSoon.
    QCOMPARE(HoldingScreens::kindFromKey(HoldingScreens::kindKey(holding.kind)),
             std::optional(kind == 7 ? HoldingScreen::startingSoon : holding.kind));
    QCOMPARE(HoldingScreens::kindLabel(HoldingScreen::Kind(7)), QStringLiteral("Starting soon"));
    // Keys are matched with their case, and an unknown key gives no kind instead of a default.
    QVERIFY(!HoldingScreens::kindFromKey(QStringLiteral("EndED")));
}

void TestHoldingScreen::layerFollowsTheRoomFlag()
{
    test::EngineFixture fixture;
    QWidget parent;
    parent.resize(640, 360);
    // Declared after its parent and the fixture, so it is destroyed first. The parent would
    // otherwise try to delete a child that lives on the stack.
    HoldingScreenLayer layer(
            fixture.engine(), [] { return QString(); }, &parent);
    parent.show();
    // Showing a parent shows its children unless they were hidden explicitly, so this holds only
    // because the layer hides itself.
    QVERIFY(layer.isHidden());
    QVERIFY(layer.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(layer.objectName(), QStringLiteral("HoldingScreenLayer"));

    HoldingScreen holding;
    holding.kind = HoldingScreen::beRightBack;
    OverlayModel &overlays = fixture->overlays();
    overlays.setHoldingScreen(holding); // for the stream only
    QVERIFY(layer.isHidden());
    holding.onRoom = true;
    holding.endsAt = QDateTime::currentDateTime().addSecs(300);
    // The local record is changed freely; the layer learns of it through this call, and the checks
    // follow without running the event loop.
    overlays.setHoldingScreen(holding);
    QVERIFY(layer.isVisible());
    QCOMPARE(layer.geometry(), parent.rect());
    // The picture has a fixed size and does not depend on the 640 by 360 of the window.
    QCOMPARE(layer.image().size(), QSize(1920, 1080));
    QVERIFY(layer.isCountdownTimerActive());
    // Replaced by one without an end: the countdown timer stops at that refresh.
    holding.endsAt.reset();
    holding.message = QStringLiteral("Back soon");
    overlays.setHoldingScreen(holding);
    QVERIFY(layer.isVisible());
    QVERIFY(!layer.isCountdownTimerActive());
    overlays.clearHoldingScreen();
    QVERIFY(layer.isHidden());
    QVERIFY(!layer.isCountdownTimerActive());
    // Clearing also drops the picture, so no old one is left to be shown later.
    QVERIFY(layer.image().isNull());
}

QTEST_MAIN(TestHoldingScreen)
#include "tst_holdingscreen.moc"
