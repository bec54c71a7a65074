#include "rendertest.h"

#include "render/imagecache.h"
#include "render/sliderenderer.h"
#include "resources/builtinfonts.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// A JPEG whose EXIF block says "turn 90 degrees clockwise to show".
QByteArray jpegRotatedClockwise(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    static const unsigned char exif[] = {
            0xFF, 0xE1, 0x00, 0x22, 'E',  'x',  'i',  'f',  0,    0,    'I',  'I',
            0x2A, 0x00, 0x08, 0x00, 0x00, 0x00, // TIFF header, IFD at 8
            0x01, 0x00, // one entry
            0x12, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, // orientation 6
            0x00, 0x00, 0x00, 0x00};
    jpeg.insert(2, reinterpret_cast<const char *>(exif), sizeof exif);
    return jpeg;
}

QImage halves(QSize size, QColor left, QColor right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(left);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixelColor(x, y, right);
    }
    return image;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestMedia : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString file(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(registerBuiltInFonts().contains(u"Geist"_s)); }
    void init() { clearImageCache(); }

    void orientationApplied()
    {
        const QString path = file(u"turned.jpg"_s);
        QVERIFY(write(path, jpegRotatedClockwise(halves({80, 40}, Qt::red, Qt::blue))));
        const QImage image = readOrientedImage(path);
        QCOMPARE(image.size(), QSize(40, 80));
        QVERIFY(near(image.pixelColor(20, 5), Qt::red));
        QVERIFY(near(image.pixelColor(20, 75), Qt::blue));
        QCOMPARE(loadImageCached(path).size(), QSize(40, 80));
    }

    void cacheScalesAndKeysByModificationTime()
    {
        const QString path = file(u"big.png"_s);
        QVERIFY(halves({4000, 3000}, Qt::red, Qt::green).save(path));
        const QDateTime first = QDateTime::currentDateTime().addSecs(-100);
        setModified(path, first);
        const QImage image = loadImageCached(path);
        QCOMPARE(image.size(), QSize(2400, 1800));
        QCOMPARE(imageCacheKeys(),
                 QStringList{path + u'|' + QString::number(first.toMSecsSinceEpoch())});
        QCOMPARE(imageCacheCost(), image.sizeInBytes() / 1024 + 1);

        // Rewritten with the same time: the cached picture is served.
        QVERIFY(halves({400, 300}, Qt::blue, Qt::blue).save(path));
        setModified(path, first);
        QCOMPARE(loadImageCached(QUrl::fromLocalFile(path).toString()).size(), QSize(2400, 1800));
        QCOMPARE(imageCacheKeys().size(), 1);
        // A new modification time loads it again.
        setModified(path, first.addSecs(10));
        QCOMPARE(loadImageCached(path).size(), QSize(400, 300));
        QCOMPARE(imageCacheKeys().size(), 2);
    }

    void unreadable()
    {
        QVERIFY(write(file(u"broken.png"_s), "not a picture"));
        QVERIFY(loadImageCached(file(u"broken.png"_s)).isNull());
        QVERIFY(loadImageCached(file(u"missing.png"_s)).isNull());
        QVERIFY(loadImageCached({}).isNull());
        QVERIFY(imageCacheKeys().isEmpty());
    }

    void leastRecentlyUsedGoesFirst()
    {
        // Four 16 MiB pictures: three fit under 64 MiB.
        QStringList paths;
        for (const char *name : {"a", "b", "c", "d"}) {
            paths.append(file(QLatin1String(name) + u".png"_s));
            QImage image(2048, 2048, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QVERIFY(image.save(paths.last()));
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY(!loadImageCached(paths.at(i)).isNull());
        QCOMPARE(imageCacheKeys().size(), 3);
        QVERIFY(!loadImageCached(paths.at(0)).isNull()); // a becomes the most recent
        QVERIFY(!loadImageCached(paths.at(3)).isNull());
        QStringList order;
        for (const QString &key : imageCacheKeys())
            order.append(QFileInfo(key.section(u'|', 0, 0)).baseName());
        QCOMPARE(order, (QStringList{u"c"_s, u"a"_s, u"d"_s}));
        QVERIFY(imageCacheCost() <= imageCacheCostLimit);
    }

    void imageSlideInPreview()
    {
        const QString path = file(u"wide.png"_s);
        QVERIFY(halves({400, 100}, Qt::red, Qt::blue).save(path));
        Slide slide;
        slide.kind = SlideKind::image;
        slide.source = QUrl::fromLocalFile(path).toString().replace(u"file:"_s, u"FILE:"_s);
        slide.fit = ScalingMode::fit;
        Theme theme;
        theme.background = Qt::white; // not painted behind media slides
        QImage image = SlideRenderer::renderPreviewImage(slide, theme);
        QCOMPARE(test::inkBounds(image, Qt::black, 16), QRect(0, 300, 1920, 480));
        QVERIFY(near(test::pixel(image, 100, 540), Qt::red));
        slide.fit = ScalingMode::fill;
        image = SlideRenderer::renderPreviewImage(slide, theme);
        QVERIFY(near(test::pixel(image, 0, 0), Qt::red));
        QVERIFY(near(test::pixel(image, 1919, 1079), Qt::blue));
    }

    // A camera's 45-megapixel JPEG: read whole it passes Qt's allocation limit and read as
    // nothing, so the slide showed the grey IMAGE card. It is read at the size of a screen.
    void pictureOf45Megapixels()
    {
        const QString path = file(u"camera.jpg"_s);
        {
            QImage photo(8192, 5504, QImage::Format_RGB888);
            photo.fill(QColor(200, 40, 40));
            for (int y = 0; y < photo.height(); ++y)
                std::fill_n(photo.scanLine(y) + 3 * (photo.width() / 2), 3 * (photo.width() / 2),
                            uchar(30));
            QVERIFY(photo.save(path, "JPEG", 60));
        }
        const QImage read = readOrientedImage(path);
        QVERIFY(!read.isNull());
        QVERIFY(read.width() <= imageDecodeMaxSide && read.height() <= imageDecodeMaxSide);
        QCOMPARE(read.width() * 5504 / 8192, read.height());
        QCOMPARE(loadImageCached(path).width(), imageCacheMaxSide);
        Slide slide;
        slide.kind = SlideKind::image;
        slide.source = QUrl::fromLocalFile(path).toString();
        slide.fit = ScalingMode::fill;
        const QImage image = SlideRenderer::renderPreviewImage(slide, Theme());
        QVERIFY(near(test::pixel(image, 100, 540), QColor(200, 40, 40)));
        QVERIFY(near(test::pixel(image, 1800, 540), QColor(30, 30, 30)));
    }

    // A text slide's own picture goes behind its words in previews; on the outputs it comes
    // from the background layer, so the output picture leaves it out.
    void pictureBehindWordsInPreview()
    {
        const QString path = file(u"behind.png"_s);
        QVERIFY(halves({400, 225}, Qt::red, Qt::blue).save(path));
        Slide slide = Slide::fromLines({u"Amazing grace"_s}, QString());
        slide.source = path;
        slide.fit = ScalingMode::fill;
        Theme theme;
        theme.background = Qt::white;
        const QImage image = SlideRenderer::renderPreviewImage(slide, theme);
        QVERIFY(near(test::pixel(image, 4, 4), Qt::red));
        QVERIFY(near(test::pixel(image, 1915, 1075), Qt::blue));
        // The output picture is the words alone, as without the picture.
        slide.source.clear();
        QCOMPARE(test::alphaCount(SlideRenderer::renderImage(slide, theme)),
                 test::alphaCount(SlideRenderer::renderImage(
                         [&] {
                             Slide behind = slide;
                             behind.source = path;
                             return behind;
                         }(),
                         theme)));
        // A video, or a file that is no picture, leaves the theme's background.
        slide.source = file(u"missing.mp4"_s);
        QVERIFY(near(test::pixel(SlideRenderer::renderPreviewImage(slide, theme), 4, 4), Qt::white));
    }

    void placeholderCards_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::newRow("video file") << 3 << u"clip.mp4"_s;
        QTest::newRow("image without source") << 2 << QString();
        QTest::newRow("unreadable image") << 2 << u"broken.png"_s;
    }
    void placeholderCards()
    {
        QFETCH(int, kind);
        QFETCH(QString, source);
        QVERIFY(write(file(u"clip.mp4"_s), QByteArray(4096, 'x')));
        QVERIFY(write(file(u"broken.png"_s), "nope"));
        Slide slide;
        slide.kind = SlideKind(kind);
        slide.source = source.isEmpty() ? QString() : file(source);
        const QImage image = SlideRenderer::renderPreviewImage(slide, Theme());
        QCOMPARE(test::pixel(image, 5, 5), QColor(20, 20, 20));
        const QRect word = test::inkBounds(image, QColor(20, 20, 20), 16);
        QVERIFY(std::abs(word.center().x() - 960) < 4 && std::abs(word.center().y() - 540) < 6);
        QVERIFY(word.width() > (kind == 3 ? 100 : 70) && word.height() < 30);
        QCOMPARE(test::alphaCount(SlideRenderer::renderImage(slide, Theme())), 0);
    }

    void imageObjects()
    {
        const QString fixed = file(u"fixed.jpg"_s);
        QVERIFY(write(fixed, jpegRotatedClockwise(halves({80, 40}, Qt::red, Qt::blue))));
        const QString slidePicture = file(u"slide.png"_s);
        QVERIFY(halves({100, 100}, Qt::green, Qt::green).save(slidePicture));

        ThemeObject fromFile;
        fromFile.kind = ThemeObjectKind::image;
        fromFile.imagePath = fixed;
        fromFile.rect = {0, 0, 0.5, 1}; // 960 x 1080: the 40 x 80 picture covers it
        ThemeObject fromSlide;
        fromSlide.kind = ThemeObjectKind::image;
        fromSlide.imagePath = u"{{image}}"_s;
        fromSlide.rect = {0.6, 0.1, 0.2, 0.2};
        fromSlide.opacity = 0.5;
        Theme theme;
        theme.objects = {fromFile, fromSlide};
        Slide slide = Slide::fromLines({u"x"_s}, {});
        slide.fields.insert(u"image"_s, u" "_s + slidePicture + u" "_s);
        const QImage image = SlideRenderer::renderImage(slide, theme);
        QVERIFY(near(test::pixel(image, 480, 10), Qt::red)); // turned: red on top
        QVERIFY(near(test::pixel(image, 480, 1070), Qt::blue));
        QCOMPARE(test::alphaCount(image, QRect(961, 0, 190, 1080)), 0); // clipped to its box
        const QColor green = test::pixel(image, 1344, 216);
        QVERIFY(near(green, Qt::green) && std::abs(green.alpha() - 128) <= 1);
        QCOMPARE(test::inkBounds(image.copy(960, 0, 960, 1080)), QRect(192, 108, 384, 216));
        // Both pictures come through the cache, so a repaint decodes neither again.
        const QStringList keys = imageCacheKeys();
        QCOMPARE(keys.size(), 2);
        QVERIFY(std::any_of(keys.begin(), keys.end(),
                            [&](const QString &key) { return key.startsWith(fixed + u'|'); }));
        QVERIFY(std::any_of(keys.begin(), keys.end(), [&](const QString &key) {
            return key.startsWith(slidePicture + u'|');
        }));
    }
};

QTEST_MAIN(TestMedia)
#include "tst_media.moc"
