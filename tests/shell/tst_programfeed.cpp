/*
 * Checks the programme picture and its NDI feed, from the drawing of single layers to the timing
 * of frames. The picture tests fill a ProgramPictureParts, render it and sample pixels, without a
 * window. The feed tests build a ShellWindow, start its sender against a fake NDI runtime and let
 * the engine's signals trigger the frames. The timing test puts a fake clock into the engine and
 * calls the frame method by hand, because moving that clock does not fire real timers. The runtime
 * is loaded once for all tests, and its counters, the clock and the home are renewed before each
 * one.
 */
#include "engine/revozoruvengine.h"
#include "outputs/ndisender.h"
#include "outputs/screenoutputsettings.h"
#include "render/animatedobjects.h"
#include "shell/programpicture.h"
#include "shell/shellwindow.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/fakendiruntime.h"
#include "support/temphome.h"

#include <QSettings>
#include <QTimer>
#include <QtTest>

using namespace qiv;

namespace {

// The path comes from the build as a macro. The test's own handle and the program both use it, so
// the counters read here belong to the library that the sender loads.
const QString fakePath = QString::fromUtf8(QIV_FAKE_NDI);
// Differs from black and from the red media frame, so a sampled pixel tells which layer is on top.
const QColor themeColour(20, 60, 200);

// The slide has no lines, so no text can cover the pixels that picture() samples.
Slide slideOfKind(SlideKind kind)
{
    Slide slide;
    slide.id = QStringLiteral("s1");
    slide.kind = kind;
    return slide;
}

QImage solidFrame(QSize size, QColor colour)
{
    QImage frame(size, QImage::Format_ARGB32);
    frame.fill(colour);
    return frame;
}

} // namespace

class TestProgramFeed : public QObject
{
    Q_OBJECT

    test::FakeNdiRuntime m_fake;
    std::unique_ptr<test::TempHome> m_home;
    test::FakeClock m_clock;
    // The time in milliseconds that the tests move by hand. Changing it has no effect until
    // setWallMs() hands it to the clock.
    qint64 m_now = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QVERIFY2(m_fake.load(fakePath), qPrintable(m_fake.errorString()));
        // Set before any ShellWindow exists, so that its sender finds the fake runtime.
        qputenv("QIV_NDI_DLL", fakePath.toUtf8());
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    void init()
    {
        // Sets the frame counters back, so that a count above zero comes from the running test.
        m_fake.reset();
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        m_now = 0;
        test::setWallMs(m_clock, m_now);
    }

    void cleanup() { m_home.reset(); }

    // The picture's layers: black under a blank, the theme background or the media frame in
    // its scaling mode, never a placeholder card.
    void picture_data()
    {
        QTest::addColumn<bool>("blanked");
        QTest::addColumn<int>("slideKind");
        QTest::addColumn<QSize>("frameSize");
        // The slide kind and the scaling mode travel as plain numbers and are cast back in
        // picture(). In the rows below 0 fills, 1 fits, 2 stretches and 3 tiles.
        QTest::addColumn<int>("fit");
        QTest::addColumn<QColor>("centre");
        QTest::addColumn<QColor>("topEdge");
        QTest::addColumn<QColor>("leftEdge");

        const QColor black(Qt::black);
        const QColor red(Qt::red);
        const int text = int(SlideKind::text);
        // An empty QSize() is invalid, which picture() takes to mean no media frame.
        QTest::newRow("blanked") << true << text << QSize() << 0 << black << black << black;
        QTest::newRow("theme background") << false << text << QSize() << 0 << themeColour
                                          << themeColour << themeColour;
        QTest::newRow("image slide without frame")
                << false << int(SlideKind::image) << QSize() << 0 << themeColour << themeColour
                << themeColour;
        // A 4:3 frame: fitted leaves bars at the sides, filled covers the picture.
        QTest::newRow("fit") << false << text << QSize(400, 300) << 1 << red << red << black;
        // Filling 1920 by 1080 from 400 by 300 scales by 4.8 to 1920 by 1440, so no edge is left
        // bare. Fitting scales by 3.6 to 1440 by 1080 and leaves 240 black pixels on each side.
        QTest::newRow("fill") << false << text << QSize(400, 300) << 0 << red << red << red;
        QTest::newRow("tile fills") << false << text << QSize(400, 300) << 3 << red << red << red;
        // A wide frame stretched covers the picture where fitted it would leave bars.
        QTest::newRow("stretch") << false << text << QSize(400, 100) << 2 << red << red << red;
        // Fitted by width, the frame is scaled by 4.8 to 1920 by 480. That leaves 300 black pixels
        // above and below, so the top sample is black and the left one red.
        QTest::newRow("fit wide") << false << text << QSize(400, 100) << 1 << red << black << red;
    }

    void picture()
    {
        QFETCH(bool, blanked);
        QFETCH(int, slideKind);
        QFETCH(QSize, frameSize);
        QFETCH(int, fit);
        ProgramPictureParts parts;
        parts.blankedToBlack = blanked;
        parts.slide = slideOfKind(SlideKind(slideKind));
        parts.theme = test::solidTheme(QStringLiteral("t"), themeColour);
        // Without the theme's objects just its background is painted, and the samples stay plain.
        parts.theme.objects.clear();
        if (frameSize.isValid())
            parts.mediaFrame = solidFrame(frameSize, Qt::red);
        parts.mediaFit = ScalingMode(fit);
        const QImage image = renderProgramPicture(parts);
        QCOMPARE(image.size(), QSize(1920, 1080));
        QTEST(image.pixelColor(960, 540), "centre");
        // Two pixels inside the edge is enough to land in a bar if there is one.
        QTEST(image.pixelColor(960, 2), "topEdge");
        QTEST(image.pixelColor(2, 540), "leftEdge");
    }

    // The caption box is drawn over a blanked picture too.
    void captionOverBlank()
    {
        ProgramPictureParts parts;
        parts.blankedToBlack = true;
        const QImage bare = renderProgramPicture(parts);
        parts.caption = QStringLiteral("And the Word became flesh");
        const QImage captioned = renderProgramPicture(parts);
        QVERIFY(bare != captioned);
        // A point near the top stays black, so the caption covers its own part and does not lift
        // the blank.
        QCOMPARE(captioned.pixelColor(960, 100), QColor(Qt::black));
    }

    void notSendingDoesNothing()
    {
        ShellWindow window;
        QVERIFY(window.programSender());
        QVERIFY(window.programSender()->status() != NdiSender::Live);
        QVERIFY(!QSettings().contains(QStringLiteral("stream/ndiEnabled")));
        // With a live sender this signal produces a picture. Without one the picture must stay
        // null and both timers idle.
        Q_EMIT window.engine()->live().liveChanged();
        QVERIFY(window.programPicture().isNull());
        QVERIFY(!window.programFeedTimer()->isActive());
        QVERIFY(!window.programFeedWake()->isActive());
    }

    void sendsAndStops()
    {
        ShellWindow window;
        RevozoruvEngine *engine = window.engine();
        engine->themeModel().makeActive(test::solidTheme(QStringLiteral("solid"), themeColour));
        QVERIFY(window.programSender()->start(QStringLiteral("Program")));
        Q_EMIT engine->live().liveChanged();
        // The picture is rendered while the signal is handled, so it can be read at once. The
        // frame reaches the runtime later and is polled for.
        QCOMPARE(window.programPicture().size(), QSize(1920, 1080));
        QCOMPARE(window.programPicture().pixelColor(960, 540), themeColour);
        QTRY_VERIFY(m_fake.stats().videoFrames > 0);
        QCOMPARE(m_fake.stats().lastXres, 1920);

        // Written before the signal, so its absence afterwards shows that the handler both stopped
        // the sender and removed the key.
        QSettings().setValue(QStringLiteral("stream/ndiEnabled"), true);
        Q_EMIT engine->lookModel().screensRestructured();
        QVERIFY(window.programSender()->status() != NdiSender::Live);
        QVERIFY(!QSettings().contains(QStringLiteral("stream/ndiEnabled")));
    }

    // Frames every 33 ms while the banner animates in, then one wait for the next change,
    // at most a day ahead, and nothing after the last change.
    void motionScheduling_data()
    {
        QTest::addColumn<double>("autoHideSeconds");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("exit in a minute") << 60.0 << false;
        // Three days is longer than the longest single wait, so this row covers the capped
        // interval.
        QTest::newRow("exit in three days") << 3 * 86400.0 << true;
    }

    void motionScheduling()
    {
        QFETCH(double, autoHideSeconds);
        QFETCH(bool, clamped);
        ShellWindow window;
        RevozoruvEngine *engine = window.engine();
        // The clock is a member of the test object and so outlives the window and its engine.
        engine->setClock(m_clock);
        test::setWallMs(m_clock, m_now);
        QVERIFY(window.programSender()->start(QStringLiteral("Program")));
        LowerThird banner;
        banner.id = QStringLiteral("lt");
        banner.title = QStringLiteral("Pastor Ada");
        banner.autoHideSeconds = autoHideSeconds;
        engine->saveLowerThird(banner);
        m_now = 1000;
        test::setWallMs(m_clock, m_now);
        engine->lowerThirdModel().show(banner.id);
        // The same objects the feed draws, fetched here to work out the expected times
        // independently of the window's timers.
        const AnimatedObjects objects
                = screenObjectsById(engine, audienceScreenId(engine), true, true);
        QVERIFY(!objects.isEmpty());
        QVERIFY(objects.isAnimatingAt(m_now));
        QVERIFY(window.programFeedTimer()->isActive());
        QCOMPARE(window.programFeedTimer()->interval(), ShellWindow::programFeedFrameMs);
        QVERIFY(!window.programFeedWake()->isActive());

        // Twenty seconds after the banner was shown lies between its entrance and the earliest
        // exit, at about 60 seconds, so nothing moves.
        m_now = 1000 + 20000; // entrance over
        test::setWallMs(m_clock, m_now);
        QVERIFY(!objects.isAnimatingAt(m_now));
        // The call sends a frame and also plans the next one: with nothing moving, the frame timer
        // stops and the single wait takes over.
        window.sendNdiProgramFrame();
        QVERIFY(!window.programFeedTimer()->isActive());
        QVERIFY(window.programFeedWake()->isActive());
        // In the one-minute row this is roughly 40 seconds and is used as it is. In the three-day
        // row it exceeds the cap, so the timer gets the cap.
        const qint64 wait = *objects.nextEventAfter(m_now) - m_now;
        QCOMPARE(window.programFeedWake()->interval(),
                 clamped ? int(ShellWindow::programFeedMaxWaitMs) : int(wait));

        // An hour past the hiding time, for example 1000 + 60000 + 3600000 = 3661000 ms, the exit
        // is over as well and no event is left to wait for.
        m_now = 1000 + qint64(autoHideSeconds * 1000) + 3600000; // long gone
        test::setWallMs(m_clock, m_now);
        window.sendNdiProgramFrame();
        QVERIFY(!window.programFeedTimer()->isActive());
        QVERIFY(!window.programFeedWake()->isActive());
    }
};

QTEST_MAIN(TestProgramFeed)
#include "tst_programfeed.moc"
