// The stage layout painter as pixel probes, and the stage display drawing the same
// pixels for the same layout.

#include "engine/revozoruvengine.h"
#include "outputs/stagedisplaywindow.h"
#include "outputs/stagelayoutrenderer.h"
#include "support/enginefixture.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

namespace {

StageObject object(StageObjectType type, QRectF frame)
{
    StageObject o;
    o.id = QStringLiteral("o");
    o.type = type;
    o.frame = frame;
    return o;
}

QImage paintLayout(const StageLayout &layout, QSize size, const StageTextSource &text = {})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    StageLayoutRenderer::paint(painter, QRectF(QPointF(0, 0), size), layout,
                               text ? text : StageTextSource(&StageLayoutRenderer::sampleText), {},
                               nullptr, nullptr, 0);
    return image;
}

int inkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) > 128;
    return count;
}

// The height of the rows holding ink inside the area.
int inkHeight(const QImage &image, const QRect &area)
{
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

class TestStageLayoutRenderer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void probes_data();
    void probes();
    void pictures();
    void weights();
    void defaultFit();
    void sameAsStageDisplay();
    void defaultLayoutFollowsTheInterfaceDirection_data();
    void defaultLayoutFollowsTheInterfaceDirection();
};

void TestStageLayoutRenderer::probes_data()
{
    QTest::addColumn<StageLayout>("layout");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    StageLayout blue;
    blue.backgroundColor = QColor(0, 0, 200);
    // 1920 x 1080 into 1000 x 1000: a 562.5 px frame centred, the bars in the background.
    StageObject corner = object(StageObjectType::shape, QRectF(0, 0, 192, 108));
    corner.fill = QColor(0, 255, 0);
    StageLayout letterbox = blue;
    letterbox.objects = {corner};
    QTest::newRow("bar above") << letterbox << QSize(1000, 1000) << QPoint(500, 100)
                               << QColor(0, 0, 200);
    QTest::newRow("frame's first object") << letterbox << QSize(1000, 1000) << QPoint(50, 250)
                                          << QColor(0, 255, 0);
    QTest::newRow("above the frame") << letterbox << QSize(1000, 1000) << QPoint(50, 215)
                                     << QColor(0, 0, 200);

    StageLayout zeroWidth = letterbox;
    zeroWidth.canvasWidth = 0;
    QTest::newRow("zero width counts as 1920") << zeroWidth << QSize(1000, 1000)
                                               << QPoint(50, 250) << QColor(0, 255, 0);

    StageLayout grey = blue;
    grey.objects = {object(StageObjectType::shape, QRectF(0, 0, 1920, 1080))};
    QTest::newRow("shape without fill") << grey << QSize(192, 108) << QPoint(96, 54)
                                        << QColor(51, 51, 51);

    StageObject white = object(StageObjectType::shape, QRectF(0, 0, 1920, 1080));
    white.fill = Qt::white;
    white.opacity = 1.7;
    StageLayout opaque;
    opaque.objects = {white};
    QTest::newRow("opacity above 1 paints opaque") << opaque << QSize(192, 108) << QPoint(96, 54)
                                                   << QColor(Qt::white);
    white.opacity = 0.3;
    StageLayout faint;
    faint.objects = {white};
    QTest::newRow("opacity 0.3") << faint << QSize(192, 108) << QPoint(96, 54)
                                 << QColor(77, 77, 77);

    StageLayout placeholder;
    placeholder.objects = {object(StageObjectType::image, QRectF(192, 108, 960, 540))};
    QTest::newRow("missing picture: no fill inside") << placeholder << QSize(192, 108)
                                                     << QPoint(60, 40) << QColor(Qt::black);

    StageObject note = object(StageObjectType::text, QRectF(0, 0, 1920, 1080));
    note.text = QString();
    note.fill = Qt::red;
    StageLayout emptyText;
    emptyText.objects = {note};
    QTest::newRow("empty text draws nothing, fill only for shapes")
            << emptyText << QSize(192, 108) << QPoint(96, 54) << QColor(Qt::black);
}

void TestStageLayoutRenderer::probes()
{
    QFETCH(StageLayout, layout);
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);
    const QColor got = paintLayout(layout, size).pixelColor(point);
    QVERIFY2(std::abs(got.red() - expected.red()) <= 2 && std::abs(got.green() - expected.green()) <= 2
                     && std::abs(got.blue() - expected.blue()) <= 2,
             qPrintable(got.name()));
}

void TestStageLayoutRenderer::pictures()
{
    QTemporaryDir dir;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    const QString path = dir.filePath(QStringLiteral("green.png"));
    QVERIFY(picture.save(path));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    StageLayout layout;
    StageObject shown = object(StageObjectType::image, QRectF(0, 0, 960, 1080));
    shown.src = path;
    StageObject unreadable = object(StageObjectType::image, QRectF(960, 0, 960, 1080));
    unreadable.src = broken;
    layout.objects = {shown, unreadable};
    // A 4:3 picture in a 8:9 frame is stretched to the frame, not cropped or letterboxed.
    const QImage image = paintLayout(layout, QSize(192, 108));
    for (const QPoint p : {QPoint(1, 1), QPoint(94, 106), QPoint(48, 54)})
        QCOMPARE(image.pixelColor(p), QColor(0, 200, 0));
    // An unreadable file draws nothing, not even the outline.
    QCOMPARE(image.pixelColor(QPoint(96, 0)), QColor(Qt::black));
    QCOMPARE(image.pixelColor(QPoint(150, 54)), QColor(Qt::black));
}

void TestStageLayoutRenderer::weights()
{
    const auto ink = [](const QString &weight) {
        StageObject text = object(StageObjectType::text, QRectF(0, 0, 1920, 1080));
        text.text = QStringLiteral("WWWWWW");
        text.fontSize = 200;
        text.fontWeight = weight;
        StageLayout layout;
        layout.objects = {text};
        return inkPixels(paintLayout(layout, QSize(480, 270)), QRect(0, 0, 480, 270));
    };
    const int regular = ink(QStringLiteral("regular"));
    QVERIFY(regular > 0);
    QCOMPARE(ink(QStringLiteral("medium")), regular);
    QCOMPARE(ink(QStringLiteral("Bold")), regular);
    QVERIFY(ink(QStringLiteral("bold")) > regular);
}

void TestStageLayoutRenderer::defaultFit()
{
    // A long slide line in a short box: the linked current slide shrinks to fit, plain
    // text keeps its size and overflows.
    const QString line = QStringLiteral("Amazing grace how sweet the sound that saved a wretch");
    const QRectF frame(0, 400, 1920, 200);
    StageObject linked = object(StageObjectType::linkedText, frame);
    linked.source = StageObjectSource::current_slide;
    linked.fontSize = 300;
    StageObject plain = object(StageObjectType::text, frame);
    plain.text = line;
    plain.fontSize = 300;
    const auto height = [&](const StageObject &o) {
        StageLayout layout;
        layout.objects = {o};
        return inkHeight(paintLayout(layout, QSize(960, 540), [&](StageObjectSource) { return line; }),
                         QRect(0, 0, 960, 540));
    };
    QVERIFY(height(linked) <= 102);
    QVERIFY(height(plain) > 150);
    // An explicit fit of mode none keeps the size for the linked object too.
    linked.scaling = TextScaling{TextScalingMode::none, 18, 400};
    QVERIFY(height(linked) > 150);
}

void TestStageLayoutRenderer::sameAsStageDisplay()
{
    test::EngineFixture fixture;
    StageLayout layout;
    layout.id = QStringLiteral("probe");
    layout.name = QStringLiteral("Probe");
    layout.backgroundColor = QColor(10, 20, 30);
    StageObject shape = object(StageObjectType::shape, QRectF(100, 100, 600, 300));
    shape.fill = QColor(200, 50, 50);
    StageObject text = object(StageObjectType::text, QRectF(100, 500, 1600, 300));
    text.text = QStringLiteral("Welcome team");
    text.fontSize = 96;
    text.align = StageTextAlign::center;
    text.fontWeight = QStringLiteral("bold");
    layout.objects = {shape, text};
    fixture->lookModel().upsertStageLayout(layout);
    fixture->lookModel().setActiveStageLayout(layout.id);

    StageDisplayWindow window(fixture.engine());
    const QImage shown = window.renderOffscreen(QSize(960, 540)).convertToFormat(QImage::Format_RGB32);
    const QImage designed = paintLayout(layout, QSize(960, 540)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, designed);
}

void TestStageLayoutRenderer::defaultLayoutFollowsTheInterfaceDirection_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("fromTheRight");
    QTest::newRow("ar") << QLocale(QLocale::Arabic) << QStringLiteral("كم أنت عظيم") << true;
    QTest::newRow("en") << QLocale(QLocale::English) << QStringLiteral("How great thou art")
                        << false;
}

// In Arabic the NEXT label stands at the right and the next slide keeps to the right edge;
// in English both keep to the left.
void TestStageLayoutRenderer::defaultLayoutFollowsTheInterfaceDirection()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, next);
    QFETCH(bool, fromTheRight);
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(locale.textDirection());
    const StageLayout layout = defaultStageLayout();
    const QImage image = paintLayout(layout, QSize(960, 540), [&](StageObjectSource source) {
        return source == StageObjectSource::next_slide ? next : QString();
    });
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    // The label's row (380 to 398 of 540) and the next slide's (400 to 500), by half.
    const QRect labelLeft(0, 380, 480, 19), labelRight(480, 380, 480, 19);
    const QRect nextLeft(0, 400, 480, 100), nextRight(480, 400, 480, 100);
    const auto ink = [&](const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) != QColor(Qt::black).rgb();
        return count;
    };
    QVERIFY(ink(fromTheRight ? labelRight : labelLeft) > 20);
    QCOMPARE(ink(fromTheRight ? labelLeft : labelRight), 0);
    QVERIFY(ink(fromTheRight ? nextRight : nextLeft) > 100);
    QCOMPARE(ink(fromTheRight ? nextLeft : nextRight), 0);
}

QTEST_MAIN(TestStageLayoutRenderer)
#include "tst_stagelayoutrenderer.moc"
