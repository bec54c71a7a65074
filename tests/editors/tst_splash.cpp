/*
 * Checks the splash card's logo pixels, its labels and the ways it goes away. finishSplash()
 * starts the hold, on a fake clock where one is passed, and either a click or the end of the hold
 * starts the fade that closes the window. Closing deletes the splash, so the tests that let it
 * close create it on the heap and watch it through a QPointer.
 */
#include "editors/splashoverlay.h"
#include "support/fakeclock.h"
#include "support/temphome.h"
#include "support/widgetpart.h"

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTest>

using namespace qiv;

// The start-up card: its mark, one dismissal however it is asked for, and deletion on close.
class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set before any splash is built, because showsVersionAndVerse() expects this number on a
    // label.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("3.0.0")); }

    void logoAtPixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("side");
        QTest::newRow("1") << qreal(1) << 44;
        QTest::newRow("2") << qreal(2) << 88;
        // A fractional ratio scales the 44 point side to 44 * 1.5 = 66 pixels.
        QTest::newRow("1.5") << qreal(1.5) << 66;
    }
    void logoAtPixelRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, side);
        const QPixmap logo = SplashOverlay::logoPixmap(ratio);
        QCOMPARE(logo.size(), QSize(side, side));
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(44, 44));
        const QImage image = logo.toImage();
        // Corner transparent, the accent square top left, the white one bottom right.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // Sample points scale with the side: for 44 pixels, 0.3 gives pixel 13 and 0.7 gives pixel
        // 30.
        QCOMPARE(QColor(image.pixel(int(0.3 * side), int(0.3 * side))), QColor(0xc8, 0x10, 0x2e));
        QCOMPARE(QColor(image.pixel(int(0.7 * side), int(0.7 * side))), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(int(0.7 * side), int(0.3 * side))), QColor(0x0a, 0x0a, 0x0a));
    }

    void clicksDismissOnce()
    {
        QPointer<SplashOverlay> splash = new SplashOverlay;
        QCOMPARE(splash->width(), 508);
        QVERIFY(splash->testAttribute(Qt::WA_DeleteOnClose));
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        finishSplash(splash);
        QTest::mouseClick(splash, Qt::LeftButton);
        QVERIFY(splash->isDismissing());
        // Counted after the first click, so an equal count after the second shows that no further
        // fade was started.
        const auto fades = splash->findChildren<QPropertyAnimation *>().size();
        QTest::mouseClick(splash, Qt::LeftButton);
        QCOMPARE(splash->findChildren<QPropertyAnimation *>().size(), fades);
        // The fade closes the splash, which deletes it; the hold timer goes with it.
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 2000);
    }

    void holdThenFade()
    {
        test::FakeClock clock;
        QPointer<SplashOverlay> splash = new SplashOverlay;
        splash->show();
        finishSplash(splash, clock);
        // 4499 ms is one short of the hold, and the single millisecond that follows completes
        // 4500.
        clock.advance(4499);
        QVERIFY(!splash->isDismissing());
        clock.advance(1);
        QVERIFY(splash->isDismissing());
        // The fade is Qt's animation, on real time.
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 2000);
    }

    void showsVersionAndVerse()
    {
        SplashOverlay splash;
        // This splash lives on the stack, so it must not delete itself when closed.
        splash.setAttribute(Qt::WA_DeleteOnClose, false);
        QStringList texts;
        for (QLabel *label : splash.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("QIV Vavozarar")));
        QVERIFY(texts.contains(QStringLiteral("John 14:6")));
        QVERIFY(texts.contains(QStringLiteral("Version 3.0.0")));
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
