// The program picture on real renders: slide layers over the camera, media slides, alpha,
// blank, holding screens and the composer's cache.

#include "engine/revozoruvengine.h"
#include "stream/engine/programframecomposer.h"
#include "stream/engine/streamcontroller.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

namespace {

using test::solidTheme;

bool near(QColor a, QColor b, int tolerance = 6)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// A 4:3 camera picture: green, with yellow bands at the top and bottom that a 16:9 frame crops.
QImage cameraPicture()
{
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(0, 160, 0));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 800, 60, Qt::yellow);
    painter.fillRect(0, 540, 800, 60, Qt::yellow);
    return picture;
}

const QColor red(200, 0, 0);
const QColor green(0, 160, 0);

} // namespace

class TestProgramFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textSlideOnItsBackgroundAndRepeats();
    void cameraCoversCropsAndShowsThroughText();
    void mediaSlideHidesTheCamera();
    void alphaFrameHasNoCameraNorBackground();
    void blankLeavesTheCamera();
    void holdingScreenCoversAllAndCountsDown();
    void drawnBounds();
    void unknownCameraIsRefused();
    void takenFromAnotherThreadWhileIdle();
    void overlayObjectsReadWhenTaken();

private:
    test::FakeClock m_clock;
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

void TestProgramFrame::init()
{
    m_fixture = std::make_unique<test::EngineFixture>();
    RevozoruvEngine *engine = m_fixture->engine();
    engine->themeModel().upsert(solidTheme(QStringLiteral("red"), red));
    engine->setActiveTheme(QStringLiteral("red"));
    engine->runningOrder().append(test::textCue(QStringLiteral("Song"), 2));
    engine->live().goLive(0, 0);
    m_stream = std::make_unique<StreamController>(engine);
}

void TestProgramFrame::cleanup()
{
    m_stream.reset();
    m_fixture.reset();
}

void TestProgramFrame::textSlideOnItsBackgroundAndRepeats()
{
    m_stream->composer().takeStats();
    const QImage first = m_stream->takeProgramFrame(false);
    QCOMPARE(first.size(), QSize(1920, 1080));
    QVERIFY(near(first.pixelColor(10, 10), red));
    // Some text is drawn over the background.
    bool text = false;
    for (int y = 0; y < 1080 && !text; y += 4) {
        for (int x = 0; x < 1920 && !text; x += 4)
            text = !near(first.pixelColor(x, y), red, 40);
    }
    QVERIFY(text);
    const QImage again = m_stream->takeProgramFrame(false);
    QCOMPARE(again.cacheKey(), first.cacheKey());
    ProgramFrameComposer::Stats stats = m_stream->composer().takeStats();
    QCOMPARE(stats.composed, 1);
    QCOMPARE(stats.repeated, 1);

    // The next slide is a new picture.
    m_fixture->engine()->live().goLive(0, 1);
    QVERIFY(m_stream->takeProgramFrame(false).cacheKey() != first.cacheKey());
}

// Nothing streams or records: the layers are rendered once a pump's thread asks for them, and
// kept up to date from then on.
void TestProgramFrame::takenFromAnotherThreadWhileIdle()
{
    const auto takeElsewhere = [this] {
        QImage frame;
        std::unique_ptr<QThread> thread(
                QThread::create([&] { frame = m_stream->takeProgramFrame(false); }));
        thread->start();
        thread->wait();
        return frame;
    };
    takeElsewhere();
    QTRY_VERIFY(near(takeElsewhere().pixelColor(10, 10), red));
    m_fixture->engine()->themeModel().upsert(solidTheme(QStringLiteral("green"), green));
    m_fixture->engine()->setActiveTheme(QStringLiteral("green"));
    QVERIFY(near(takeElsewhere().pixelColor(10, 10), green));
}

// Nothing streams or records: a lower third shown or hidden only marks the overlay objects
// stale; the next take reads them, and the picture has the lower third.
void TestProgramFrame::overlayObjectsReadWhenTaken()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LowerThirdModel &lowerThirds = engine->lowerThirdModel();
    engine->setClock(m_clock);
    const QImage plain = m_stream->takeProgramFrame(false);
    const int reads = m_stream->overlayObjectReads();
    LowerThird banner;
    banner.id = QStringLiteral("lt");
    banner.title = QStringLiteral("Pastor John");
    banner.subtitle = QStringLiteral("Welcome");
    engine->saveLowerThird(banner);
    lowerThirds.show(banner.id);
    lowerThirds.hide();
    lowerThirds.show(banner.id);
    QCOMPARE(m_stream->overlayObjectReads(), reads);

    m_clock.advance(1500); // past the entrance
    const QImage shown = m_stream->takeProgramFrame(false);
    QCOMPARE(m_stream->overlayObjectReads(), reads + 1);
    int changed = 0;
    for (int y = 540; y < 1080; y += 4) {
        for (int x = 0; x < 1920; x += 4)
            changed += !near(shown.pixelColor(x, y), plain.pixelColor(x, y), 12);
    }
    QVERIFY2(changed > 200, qPrintable(QString::number(changed)));
    m_stream->takeProgramFrame(false);
    QCOMPARE(m_stream->overlayObjectReads(), reads + 1);
    lowerThirds.hide();
}

void TestProgramFrame::cameraCoversCropsAndShowsThroughText()
{
    m_stream->setCameraPicture(cameraPicture());
    m_stream->composer().takeStats();
    const QImage frame = m_stream->takeProgramFrame(false);
    // Scaled to cover 16:9 (1920 x 1440, centred): the yellow bands fall outside.
    QVERIFY(near(frame.pixelColor(5, 2), green));
    QVERIFY(near(frame.pixelColor(1900, 1077), green));
    QVERIFY(!near(frame.pixelColor(960, 540), red));
    m_stream->takeProgramFrame(false);
    QCOMPARE(m_stream->composer().takeStats().cameraScaled, 1);

    // A new camera picture is scaled again; the text stays over it.
    QImage next = cameraPicture();
    next.fill(QColor(0, 0, 160));
    m_stream->setCameraPicture(next);
    const QImage blue = m_stream->takeProgramFrame(false);
    QVERIFY(near(blue.pixelColor(5, 2), QColor(0, 0, 160)));
    QCOMPARE(m_stream->composer().takeStats().cameraScaled, 1);
}

void TestProgramFrame::mediaSlideHidesTheCamera()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 0));
    QVERIFY(picture.save(path));
    Cue cue;
    cue.title = QStringLiteral("Picture");
    Slide slide;
    slide.kind = SlideKind::image;
    slide.source = path;
    cue.slides.append(slide);
    m_fixture->engine()->runningOrder().append(cue);
    m_fixture->engine()->live().goLive(1, 0);
    m_stream->setCameraPicture(cameraPicture());
    const QImage frame = m_stream->takeProgramFrame(false);
    QVERIFY(!near(frame.pixelColor(960, 540), green));
    QVERIFY(!near(frame.pixelColor(5, 2), green));
}

void TestProgramFrame::alphaFrameHasNoCameraNorBackground()
{
    m_stream->setCameraPicture(cameraPicture());
    const QImage alpha = m_stream->takeProgramFrame(true);
    QCOMPARE(alpha.size(), QSize(1920, 1080));
    QCOMPARE(qAlpha(alpha.pixel(5, 5)), 0);
    // Normal and alpha frames keep their own cache slots.
    const QImage normal = m_stream->takeProgramFrame(false);
    m_stream->composer().takeStats();
    QCOMPARE(m_stream->takeProgramFrame(true).cacheKey(), alpha.cacheKey());
    QCOMPARE(m_stream->takeProgramFrame(false).cacheKey(), normal.cacheKey());
    QCOMPARE(m_stream->composer().takeStats().repeated, 2);
}

void TestProgramFrame::blankLeavesTheCamera()
{
    m_fixture->engine()->live().setBlank(true);
    const QImage black = m_stream->takeProgramFrame(false);
    QVERIFY(near(black.pixelColor(960, 540), Qt::black));
    QVERIFY(near(black.pixelColor(10, 10), Qt::black));
    m_stream->setCameraPicture(cameraPicture());
    const QImage camera = m_stream->takeProgramFrame(false);
    QVERIFY(near(camera.pixelColor(960, 540), green));
    QVERIFY(near(camera.pixelColor(10, 10), green));
}

void TestProgramFrame::holdingScreenCoversAllAndCountsDown()
{
    m_stream->setCameraPicture(cameraPicture());
    HoldingScreen holding;
    holding.kind = HoldingScreen::beRightBack;
    holding.endsAt = QDateTime::currentDateTime().addSecs(65);
    m_fixture->engine()->overlays().setHoldingScreen(holding);
    const QImage first = m_stream->takeProgramFrame(false);
    QCOMPARE(first.size(), QSize(1920, 1080));
    // The holding screen's own picture: the theme's background, no camera.
    QVERIFY(near(first.pixelColor(5, 5), red));
    QVERIFY(!near(first.pixelColor(960, 540), green));
    // Re-rendered each second while it counts down.
    QTRY_VERIFY_WITH_TIMEOUT(m_stream->takeProgramFrame(false).cacheKey() != first.cacheKey(),
                             3000);
    m_fixture->engine()->overlays().clearHoldingScreen();
    QVERIFY(near(m_stream->takeProgramFrame(false).pixelColor(5, 2), green));
}

void TestProgramFrame::drawnBounds()
{
    QImage empty(200, 100, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QVERIFY(ProgramFrameComposer::drawnBounds(empty).isEmpty());
    QImage dot = empty;
    dot.setPixel(150, 20, qRgba(255, 255, 255, 255));
    dot.setPixel(30, 70, qRgba(0, 0, 0, 1));
    QCOMPARE(ProgramFrameComposer::drawnBounds(dot), QRect(QPoint(30, 20), QPoint(150, 70)));
    QImage opaque(50, 40, QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QCOMPARE(ProgramFrameComposer::drawnBounds(opaque), opaque.rect());

    // A base without a visible pixel draws nothing over the black.
    ProgramFrameComposer composer;
    ProgramLayers layers;
    layers.base = empty;
    const QImage frame = composer.compose(layers, false, 0, QSize(200, 100));
    QCOMPARE(frame.pixelColor(100, 50), QColor(Qt::black));
}

void TestProgramFrame::unknownCameraIsRefused()
{
    QSignalSpy failed(m_stream.get(), &StreamController::failed);
    QVERIFY(!m_stream->openCamera(QStringLiteral("no-such-camera")));
    QCOMPARE(failed.takeFirst().at(0).toString(),
             QStringLiteral("Couldn't open capture device: no-such-camera"));
    QVERIFY(m_stream->openCamera(QString()));
    QCOMPARE(failed.count(), 0);
}

QTEST_MAIN(TestProgramFrame)
#include "tst_programframe.moc"
