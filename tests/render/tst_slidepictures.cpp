#include "support/temphome.h"

#include "engine/revozoruvengine.h"
#include "render/mappedimage.h"
#include "render/slidepictures.h"
#include "render/sliderenderer.h"
#include "resources/builtinfonts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

Theme darkTheme()
{
    const QList<Theme> themes = ThemeModel::builtinThemes();
    return themes.isEmpty() ? Theme() : themes.first();
}

Slide lyric(const QString &line)
{
    return Slide::fromLines({line, u"and the second line"_s}, u"Verse 1"_s);
}

SlidePictureSpec spec(const Slide &slide, SlidePictureMode mode = SlidePictureMode::preview,
                      QSize size = QSize(1920, 1080))
{
    return SlidePictureSpec{slide, darkTheme(), mode, size};
}

// The picture laid over black, as the outputs and renderPreviewImage have it.
QImage overBlack(const QImage &picture)
{
    QImage composed(picture.size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::black);
    QPainter(&composed).drawImage(0, 0, picture);
    return composed;
}

} // namespace

class TestSlidePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(registerBuiltInFonts().contains(u"Geist"_s));
        QCoreApplication::setOrganizationName(u"Orrelby"_s);
        QCoreApplication::setApplicationName(u"QIV Vavozarar"_s);
    }
    void init() { SlidePictures::shared().clear(); }

    void keyFollowsWhatThePictureShows();
    void samePicturesAsTheRenderer();
    void severalViewsPaintOnce();
    void newestRequestWins();
    void callerWaitsForTheWorkersPicture();
    void compositionScalesTheSharedPicture_data();
    void compositionScalesTheSharedPicture();
    void pictureOutlivesTheStore();
    void mappedImageLaidOutAsQImage_data();
    void mappedImageLaidOutAsQImage();

private:
    test::TempHome m_home;
};

void TestSlidePictures::keyFollowsWhatThePictureShows()
{
    const Slide slide = lyric(u"Amazing grace"_s);
    const QByteArray key = slidePictureKey(spec(slide));

    // Id, notes and flags do not reach the picture.
    Slide same = slide;
    same.id = u"another"_s;
    same.notes = u"breathe"_s;
    same.disabled = true;
    same.labelColor = u"#ff0000"_s;
    QCOMPARE(slidePictureKey(spec(same)), key);

    // What is painted does, and so do the mode, the size and the theme.
    QVERIFY(slidePictureKey(spec(lyric(u"How sweet"_s))) != key);
    QVERIFY(slidePictureKey(spec(slide, SlidePictureMode::output)) != key);
    QVERIFY(slidePictureKey(spec(slide, SlidePictureMode::preview, QSize(3840, 2160))) != key);
    SlidePictureSpec other = spec(slide);
    other.theme.background = QColor(10, 20, 30);
    QVERIFY(slidePictureKey(other) != key);

    // A song footer prints the licence number at each paint.
    Slide song = slide;
    song.showSongFooter = true;
    song.creditLine = u"Words: John Newton"_s;
    const QByteArray footer = slidePictureKey(spec(song));
    QSettings().setValue(u"prefs/ccli"_s, u"1234567"_s);
    QVERIFY(slidePictureKey(spec(song)) != footer);
    QSettings().remove(u"prefs/ccli"_s);

    // A background picture replaced on disk under the same name is painted again.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"back.png"_s);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));
    SlidePictureSpec pictured = spec(slide);
    pictured.theme.backgroundMode = BackgroundMode::image;
    pictured.theme.backgroundImagePath = path;
    const QByteArray before = slidePictureKey(pictured);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                             QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(slidePictureKey(pictured) != before);
}

// A picture over black is the renderer's preview image, pixel for pixel; at the design size the
// output picture is the renderer's output image.
void TestSlidePictures::samePicturesAsTheRenderer()
{
    for (const Slide &slide : {lyric(u"Amazing grace"_s), Slide()}) {
        const QImage preview = paintSlidePicture(spec(slide));
        QCOMPARE(overBlack(preview), SlideRenderer::renderPreviewImage(slide, darkTheme()));
        QCOMPARE(paintSlidePicture(spec(slide, SlidePictureMode::output)),
                 SlideRenderer::renderImage(slide, darkTheme(), -1));
    }
}

void TestSlidePictures::severalViewsPaintOnce()
{
    const SlidePictureSpec wanted = spec(lyric(u"Shared by every screen"_s));
    const QByteArray key = slidePictureKey(wanted);
    const quint64 before = SlidePictures::shared().paintedCount();
    int ready = 0;
    std::vector<std::unique_ptr<SlidePictureClient>> views;
    for (int i = 0; i < 4; ++i) {
        views.push_back(std::make_unique<SlidePictureClient>([&ready] { ++ready; }));
        QVERIFY(views.back()->request(key, wanted).isNull());
    }
    QTRY_COMPARE(ready, 4);
    QCOMPARE(SlidePictures::shared().paintedCount(), before + 1);
    // Every view now takes the one picture, and a later view finds it at once.
    const QImage picture = views.front()->request(key, wanted);
    QVERIFY(!picture.isNull());
    for (const auto &view : views)
        QCOMPARE(view->request(key, wanted).constBits(), picture.constBits());
    SlidePictureClient late([] {});
    QCOMPARE(late.request(key, wanted).constBits(), picture.constBits());
    QCOMPARE(SlidePictures::shared().picture(key, wanted).constBits(), picture.constBits());
    QCOMPARE(SlidePictures::shared().paintedCount(), before + 1);
    QCOMPARE(overBlack(picture), SlideRenderer::renderPreviewImage(wanted.slide, wanted.theme));
}

void TestSlidePictures::newestRequestWins()
{
    QList<int> answers;
    SlidePictureClient view([&answers] { answers << 1; });
    // A run of quick steps: only the last one is answered.
    QByteArray last;
    SlidePictureSpec lastSpec;
    for (int i = 0; i < 6; ++i) {
        lastSpec = spec(lyric(u"Step %1"_s.arg(i)));
        last = slidePictureKey(lastSpec);
        QVERIFY(view.request(last, lastSpec).isNull());
    }
    QCOMPARE(view.waitingFor(), last);
    QTRY_COMPARE(answers.size(), 1);
    QTest::qWait(50);
    QCOMPARE(answers.size(), 1);
    QVERIFY(view.waitingFor().isEmpty());
    QVERIFY(!view.request(last, lastSpec).isNull());
    // Nobody waits for the pictures it passed over: none is left queued for a worker.
    for (int i = 0; i < 5; ++i)
        QTRY_VERIFY(!SlidePictures::shared().isPending(
                slidePictureKey(spec(lyric(u"Step %1"_s.arg(i))))));

    // A view that goes away is not answered.
    auto gone = std::make_unique<SlidePictureClient>([&answers] { answers << 2; });
    const SlidePictureSpec unseen = spec(lyric(u"Never shown"_s));
    gone->request(slidePictureKey(unseen), unseen);
    gone.reset();
    QTest::qWait(100);
    QVERIFY(!answers.contains(2));
}

void TestSlidePictures::callerWaitsForTheWorkersPicture()
{
    const SlidePictureSpec wanted = spec(lyric(u"Needed at once"_s));
    const QByteArray key = slidePictureKey(wanted);
    const quint64 before = SlidePictures::shared().paintedCount();
    bool ready = false;
    SlidePictureClient view([&ready] { ready = true; });
    view.request(key, wanted);
    // A caller that cannot go on without the picture takes the worker's, or paints it for
    // everyone when no worker has started on it yet.
    const QImage picture = SlidePictures::shared().picture(key, wanted);
    QVERIFY(!picture.isNull());
    QCOMPARE(SlidePictures::shared().paintedCount(), before + 1);
    QTRY_VERIFY(ready);
    QCOMPARE(view.request(key, wanted).constBits(), picture.constBits());
}

void TestSlidePictures::compositionScalesTheSharedPicture_data()
{
    QTest::addColumn<bool>("pictureFirst");
    QTest::addColumn<bool>("callerWaits");
    QTest::newRow("picture asked first") << true << false;
    QTest::newRow("composition asked first") << false << false;
    QTest::newRow("caller needs the composition at once") << true << true;
}

// A view of another size gets the shared picture scaled over its fill by a worker: the picture
// is painted once for it and for the full-size view, and the composition is what the view
// would draw itself.
void TestSlidePictures::compositionScalesTheSharedPicture()
{
    QFETCH(bool, pictureFirst);
    QFETCH(bool, callerWaits);
    const SlidePictureSpec full = spec(lyric(u"Seen small and large"_s));
    const QByteArray pictureKey = slidePictureKey(full);
    const QColor fill(12, 34, 56);
    const QSize small(480, 270);
    SlidePictureSpec composed = full;
    composed.composedSize = small;
    composed.composedFill = fill;
    composed.pictureKey = pictureKey;
    const QByteArray key = composedPictureKey(pictureKey, small, fill);
    QVERIFY(key != pictureKey);
    QVERIFY(key != composedPictureKey(pictureKey, small, Qt::black));
    QVERIFY(key != composedPictureKey(pictureKey, QSize(384, 216), fill));

    const quint64 before = SlidePictures::shared().paintedCount();
    int ready = 0;
    SlidePictureClient large([&ready] { ++ready; });
    SlidePictureClient tile([&ready] { ++ready; });
    QImage composition;
    if (pictureFirst)
        QVERIFY(large.request(pictureKey, full).isNull());
    if (callerWaits) {
        composition = SlidePictures::shared().picture(key, composed);
        QTRY_COMPARE(ready, 1);
    } else {
        QVERIFY(tile.request(key, composed).isNull());
        if (!pictureFirst)
            QVERIFY(large.request(pictureKey, full).isNull());
        QTRY_COMPARE(ready, 2);
        composition = tile.request(key, composed);
    }
    const QImage picture = large.request(pictureKey, full);
    QVERIFY(!picture.isNull());
    QCOMPARE(SlidePictures::shared().paintedCount(), before + 1);

    QImage drawn(small, QImage::Format_RGB32);
    drawn.fill(fill);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(drawn.rect(), picture);
    }
    QCOMPARE(composition, drawn);
    QCOMPARE(SlidePictures::shared().picture(key, composed).constBits(), composition.constBits());
}

QTEST_MAIN(TestSlidePictures)
#include "tst_slidepictures.moc"

// A view keeps the picture it shows after the store let it go and its pages would be unmapped.
void TestSlidePictures::pictureOutlivesTheStore()
{
    const SlidePictureSpec wanted = spec(lyric(u"Kept on screen"_s), SlidePictureMode::output);
    const QImage kept = SlidePictures::shared().picture(slidePictureKey(wanted), wanted);
    QVERIFY(!kept.isNull());
    SlidePictures::shared().clear();
    for (int i = 0; i < 12; ++i) {
        const SlidePictureSpec other = spec(lyric(u"Verse %1"_s.arg(i)), SlidePictureMode::output);
        QVERIFY(!SlidePictures::shared().picture(slidePictureKey(other), other).isNull());
    }
    QCOMPARE(kept, SlideRenderer::renderImage(wanted.slide, wanted.theme, -1));
}

void TestSlidePictures::mappedImageLaidOutAsQImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("full picture") << QSize(1920, 1080) << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("odd composition") << QSize(377, 211) << QImage::Format_RGB32;
    QTest::newRow("three bytes a pixel") << QSize(333, 5) << QImage::Format_RGB888;
    QTest::newRow("one byte a pixel") << QSize(7, 3) << QImage::Format_Grayscale8;
}

// Lines as QImage lays them out, painted alike; an empty size gives a null image.
void TestSlidePictures::mappedImageLaidOutAsQImage()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QImage mapped = mappedImage(size, format);
    QImage heap(size, format);
    QCOMPARE(mapped.bytesPerLine(), heap.bytesPerLine());
    QCOMPARE(mapped.format(), format);
    for (QImage *image : {&mapped, &heap}) {
        image->fill(Qt::white);
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(200, 16, 46));
        painter.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1));
    }
    QCOMPARE(mapped, heap);
    QVERIFY(mappedImage(QSize(0, 1080), format).isNull());
}
