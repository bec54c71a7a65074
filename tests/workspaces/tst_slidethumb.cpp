#include "workspaces/slidethumbwidget.h"

#include <QTest>

#include <functional>

using namespace qiv;

namespace {

Theme solidTheme(const QColor &colour)
{
    Theme theme;
    theme.background = colour;
    theme.backgroundMode = BackgroundMode::solid;
    return theme;
}

Slide lyric(const QString &line)
{
    return Slide::fromLines({line}, QStringLiteral("Verse 1"));
}

QColor pixel(QWidget &widget, QPoint at)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
}

bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

using SlideEdit = std::function<void(Slide &)>;
using ThemeEdit = std::function<void(Theme &)>;

} // namespace

Q_DECLARE_METATYPE(SlideEdit)
Q_DECLARE_METATYPE(ThemeEdit)

class TestSlideThumb : public QObject
{
    Q_OBJECT

private slots:
    void keyCoversWhatIsDrawn_data();
    void keyCoversWhatIsDrawn();
    void sameContentRendersOnce();
    void listKeyFollowsEveryChange();
    void leastRecentlyUsedIsDroppedFirst();
    void accentColour_data();
    void accentColour();
    void liveMarks_data();
    void liveMarks();
    void cornersAndLetterbox();
};

void TestSlideThumb::keyCoversWhatIsDrawn_data()
{
    QTest::addColumn<SlideEdit>("editSlide");
    QTest::addColumn<ThemeEdit>("editTheme");
    QTest::addColumn<bool>("sameKey");
    const ThemeEdit keepTheme = [](Theme &) {};
    const SlideEdit keepSlide = [](Slide &) {};
    QTest::newRow("id") << SlideEdit([](Slide &s) { s.id = QStringLiteral("other"); }) << keepTheme
                        << true;
    QTest::newRow("notes") << SlideEdit([](Slide &s) { s.notes = QStringLiteral("slow down"); })
                           << keepTheme << true;
    QTest::newRow("disabled") << SlideEdit([](Slide &s) { s.disabled = true; }) << keepTheme
                              << true;
    QTest::newRow("label colour") << SlideEdit([](Slide &s) {
        s.labelColor = QStringLiteral("#FF0000");
    }) << keepTheme << true;
    QTest::newRow("licensed, loops, muted, trigger") << SlideEdit([](Slide &s) {
        s.isLicensed = true;
        s.loops = false;
        s.muted = false;
        s.playlistTrigger = QStringLiteral("next");
    }) << keepTheme << true;
    QTest::newRow("lines") << SlideEdit([](Slide &s) { s.lines << QStringLiteral("more"); })
                           << keepTheme << false;
    QTest::newRow("section label")
            << SlideEdit([](Slide &s) { s.sectionLabel = QStringLiteral("Chorus"); }) << keepTheme
            << false;
    QTest::newRow("kind") << SlideEdit([](Slide &s) { s.kind = SlideKind::scripture; }) << keepTheme
                          << false;
    QTest::newRow("fit") << SlideEdit([](Slide &s) { s.fit = ScalingMode::tile; }) << keepTheme
                         << false;
    QTest::newRow("credit line") << SlideEdit([](Slide &s) {
        s.creditLine = QStringLiteral("Words: J. Newton");
    }) << keepTheme << false;
    QTest::newRow("layout") << SlideEdit([](Slide &s) { s.layout = QStringLiteral("layout-x"); })
                            << keepTheme << false;
    QTest::newRow("fields") << SlideEdit([](Slide &s) {
        s.fields.insert(QStringLiteral("name"), QStringLiteral("Ann"));
    }) << keepTheme << false;
    QTest::newRow("theme font size")
            << keepSlide << ThemeEdit([](Theme &t) { t.lineFontSize = 80; }) << false;
    QTest::newRow("theme background")
            << keepSlide << ThemeEdit([](Theme &t) { t.background = QColor(1, 2, 3); }) << false;
}

void TestSlideThumb::keyCoversWhatIsDrawn()
{
    QFETCH(SlideEdit, editSlide);
    QFETCH(ThemeEdit, editTheme);
    QFETCH(bool, sameKey);
    const Slide slide = lyric(QStringLiteral("Amazing grace"));
    const Theme theme = solidTheme(QColor(20, 20, 20));
    Slide otherSlide = slide;
    Theme otherTheme = theme;
    editSlide(otherSlide);
    editTheme(otherTheme);
    const QByteArray key = thumbnailKey(slide, theme);
    QCOMPARE(key.size(), 20);
    QCOMPARE(thumbnailKey(otherSlide, otherTheme) == key, sameKey);
}

void TestSlideThumb::sameContentRendersOnce()
{
    const Theme theme = solidTheme(QColor(30, 30, 90));
    Slide first = lyric(QStringLiteral("Once rendered"));
    Slide second = first;
    second.id = QStringLiteral("another id");
    second.notes = QStringLiteral("breathe");

    SlideThumbWidget a(first, theme);
    SlideThumbWidget b(second, theme);
    QCOMPARE(a.image().size(), QSize(640, 360));
    // The second widget holds the cached picture itself, not a new render.
    QCOMPARE(b.image().constBits(), a.image().constBits());

    Theme changed = theme;
    changed.textColor = QColor(255, 255, 0);
    SlideThumbWidget c(first, changed);
    QVERIFY(c.image().constBits() != a.image().constBits());
}

// The key of a list asked for again is not worked out again, yet it follows every change: of
// the list itself once it was asked for, of a copy, of the theme.
void TestSlideThumb::listKeyFollowsEveryChange()
{
    const Theme theme = solidTheme(QColor(20, 20, 20));
    QList<Slide> slides;
    for (int i = 0; i < 4; ++i)
        slides.append(lyric(QStringLiteral("Line %1").arg(i)));
    const QByteArray key = slideListKey(slides, theme);
    QCOMPARE(slideListKey(slides, theme), key);
    // The same slides in a list of their own.
    QList<Slide> rebuilt;
    for (const Slide &slide : std::as_const(slides))
        rebuilt.append(slide);
    QCOMPARE(slideListKey(rebuilt, theme), key);

    slides[2].lines = {QStringLiteral("Changed")};
    const QByteArray changed = slideListKey(slides, theme);
    QVERIFY(changed != key);
    QList<Slide> copy = slides;
    copy[0].sectionLabel = QStringLiteral("Chorus");
    QVERIFY(slideListKey(copy, theme) != changed);
    QCOMPARE(slideListKey(slides, theme), changed);
    copy.removeLast();
    QVERIFY(slideListKey(copy, theme) != changed);

    Theme other = theme;
    other.textColor = QColor(255, 255, 0);
    QVERIFY(slideListKey(slides, other) != changed);
    QCOMPARE(slideListKey(slides, theme), changed);
}

void TestSlideThumb::leastRecentlyUsedIsDroppedFirst()
{
    const Theme theme = solidTheme(QColor(10, 40, 10));
    QList<Slide> slides;
    QList<QImage> held;
    for (int i = 0; i < 55; ++i)
        slides << lyric(QStringLiteral("Eviction %1").arg(i));
    for (int i = 0; i < 54; ++i)
        held << slideThumbnail(slides.at(i), theme);

    // All 54 fit: asking again is a hit, and makes slide 0 the most recently used.
    QCOMPARE(slideThumbnail(slides.at(0), theme).constBits(), held.at(0).constBits());
    QCOMPARE(slideThumbnail(slides.at(53), theme).constBits(), held.at(53).constBits());

    slideThumbnail(slides.at(54), theme);
    QCOMPARE(slideThumbnail(slides.at(0), theme).constBits(), held.at(0).constBits());
    // Slide 1 was the least recently used: it is rendered again.
    QVERIFY(slideThumbnail(slides.at(1), theme).constBits() != held.at(1).constBits());
}

void TestSlideThumb::accentColour_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("labelColour");
    QTest::addColumn<QColor>("expected");
    const int text = int(SlideKind::text);
    const int scripture = int(SlideKind::scripture);
    QTest::newRow("verse") << text << "Verse 2"
                           << ""
                           << "" << QColor(102, 153, 255);
    QTest::newRow("pre-chorus is a chorus") << text << "Pre-Chorus"
                                            << ""
                                            << "" << QColor(102, 217, 128);
    QTest::newRow("verse wins over chorus") << text << "Chorus verse"
                                            << ""
                                            << "" << QColor(102, 153, 255);
    QTest::newRow("bridge") << text << "BRIDGE"
                            << ""
                            << "" << QColor(255, 179, 77);
    QTest::newRow("instrumental") << text << "Instrumental Break"
                                  << ""
                                  << "" << QColor(191, 140, 255);
    QTest::newRow("outro") << text << "Outro"
                           << ""
                           << "" << QColor(217, 217, 102);
    QTest::newRow("tag has none") << text << "Tag"
                                  << ""
                                  << "" << QColor();
    QTest::newRow("label colour wins") << text << "Verse"
                                       << ""
                                       << "#112233" << QColor(0x11, 0x22, 0x33);
    QTest::newRow("eight digits carry alpha") << text << ""
                                              << ""
                                              << " 11223380 " << QColor(0x11, 0x22, 0x33, 0x80);
    QTest::newRow("colour word falls back") << text << "Bridge"
                                            << ""
                                            << "red" << QColor(255, 179, 77);
    QTest::newRow("scripture by reference") << scripture << ""
                                            << "John 3:16"
                                            << "" << QColor();
    QTest::newRow("scripture reference keyword") << scripture << "Chorus"
                                                 << "Verse of the day"
                                                 << "" << QColor(102, 153, 255);
}

void TestSlideThumb::accentColour()
{
    QFETCH(int, kind);
    QFETCH(QString, label);
    QFETCH(QString, reference);
    QFETCH(QString, labelColour);
    QFETCH(QColor, expected);
    Slide slide;
    slide.kind = SlideKind(kind);
    slide.sectionLabel = label;
    slide.reference = reference;
    slide.labelColor = labelColour;
    QCOMPARE(slideAccentColor(slide), expected);
}

void TestSlideThumb::liveMarks_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("outlineDrawn");
    QTest::addColumn<bool>("badgeDrawn");
    QTest::newRow("not live") << false << true << false << false;
    QTest::newRow("live") << true << true << true << true;
    QTest::newRow("live without outline") << true << false << false << true;
}

void TestSlideThumb::liveMarks()
{
    QFETCH(bool, live);
    QFETCH(bool, outline);
    QFETCH(bool, outlineDrawn);
    QFETCH(bool, badgeDrawn);
    SlideThumbWidget thumb(lyric(QString()), solidTheme(QColor(0, 0, 255)));
    thumb.resize(320, 180);
    thumb.setLive(live, outline);
    const QColor red(200, 16, 46);
    QCOMPARE(near(pixel(thumb, {1, 90}), red), outlineDrawn);
    // The badge's left end, 5 px below the top and left of the badge text.
    QCOMPARE(near(pixel(thumb, {320 - 5 - 3, 8}), red), badgeDrawn);
}

void TestSlideThumb::cornersAndLetterbox()
{
    const QColor blue(0, 0, 255);
    SlideThumbWidget thumb(lyric(QString()), solidTheme(blue));
    thumb.resize(320, 180);
    thumb.setCornerRadius(12);
    QVERIFY(!near(pixel(thumb, {0, 0}), blue));
    QVERIFY(!near(pixel(thumb, {0, 179}), blue));
    thumb.setRoundBottomCorners(false);
    QVERIFY(!near(pixel(thumb, {0, 0}), blue));
    QVERIFY(near(pixel(thumb, {0, 179}), blue));
    QVERIFY(near(pixel(thumb, {160, 90}), blue));

    // Narrower than 16:9: the picture sits in the middle with black above and below.
    thumb.resize(160, 300);
    QVERIFY(near(pixel(thumb, {80, 40}), Qt::black));
    QVERIFY(near(pixel(thumb, {80, 150}), blue));
}

QTEST_MAIN(TestSlideThumb)
#include "tst_slidethumb.moc"
