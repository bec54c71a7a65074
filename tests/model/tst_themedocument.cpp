/*
 * Checks how a theme becomes document JSON, how it is read back, and what the reader makes of
 * malformed members. The cases build a Theme or parse a JSON literal, send it through the writer,
 * the reader or both, and compare the outcome. A plain background colour sits at the top level of
 * the document, whereas gradients and images travel inside the slides, so several cases settle
 * which layouts are written and which slide the reader takes its background from. The cases share
 * no state, and the data-driven ones get their rows from the slot of the same name ending in
 * _data.
 */
#include "model/presentationtemplates.h"
#include "model/seededlayouts.h"
#include "model/themedocumentjson.h"

#include "jsontest.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace qiv;

class TestThemeDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name through the meta-object, so a _data slot has to keep the
    // exact name of its partner plus the suffix. Without the match the rows are not used and
    // QFETCH has nothing to fetch.
    void gradientDirection_data();
    void gradientDirection();
    void imageOpacity_data();
    void imageOpacity();
    void defaultTheme();
    void legacyObjectsTravelAsLyrics();
    void gradientWithoutLayouts();
    void onlyTemplateAndLowerThirdLayouts();
    void backgroundChoice_data();
    void backgroundChoice();
    void readerFallbacks();
    void lowerThirdSettings();
    void roundTrip();
};

void TestThemeDocument::gradientDirection_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("direction");
    // Direction has no sign, so angles count modulo 180: 359 becomes 179 and -10 becomes 170, both
    // close enough to flat. The value 157.5 pins the edge where diagonal turns back into
    // horizontal.
    for (double a : {0.0, 180.0, 359.0, 157.5, -10.0})
        QTest::addRow("%g", a) << a << "horizontal";
    // 270 and -90 both fold to 90. The lower edge, 67.5, already belongs to vertical.
    for (double a : {67.5, 90.0, 270.0, -90.0})
        QTest::addRow("%g", a) << a << "vertical";
    // 22.5 and 112.5 are the lower edges of the two diagonal bands, so a band includes its start
    // and excludes its end. An angle of -30 folds to 150 and lands in the second band.
    for (double a : {22.5, 112.5, 135.0, -30.0, 45.0})
        QTest::addRow("%g", a) << a << "diagonal";
    // NaN and infinity cannot be folded into a band, and both must still give a valid name, which
    // is diagonal.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "diagonal";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "diagonal";
}

void TestThemeDocument::gradientDirection()
{
    QFETCH(double, angle);
    QFETCH(QString, direction);
    QCOMPARE(gradientDirectionName(angle), direction);
}

// The document stores opacity where the theme stores dimming, so the written value is 1 - dim held
// within 0 to 1: 0.25 gives 0.75, -0.5 would give 1.5 and is cut to 1, and 2.0 would give -1 and
// is raised to 0.
void TestThemeDocument::imageOpacity_data()
{
    QTest::addColumn<double>("dim");
    QTest::addColumn<double>("written");
    QTest::newRow("quarter") << 0.25 << 0.75;
    QTest::newRow("negative dim") << -0.5 << 1.0;
    QTest::newRow("beyond black") << 2.0 << 0.0;
}

void TestThemeDocument::imageOpacity()
{
    QFETCH(double, dim);
    QFETCH(double, written);
    Theme theme;
    theme.backgroundMode = BackgroundMode::image;
    theme.backgroundDim = dim;
    theme.backgroundImagePath = QStringLiteral("/pics/a.jpg");
    theme.backgroundFit = BackgroundFit::stretch;
    const QJsonObject background = backgroundToDocumentJson(theme, false);
    QCOMPARE(background.value(QLatin1String("mode")).toString(), QStringLiteral("image"));
    const QJsonObject image = background.value(QLatin1String("image")).toObject();
    QVERIFY(std::abs(image.value(QLatin1String("opacity")).toDouble() - written) < 1e-12);
    QCOMPARE(image.value(QLatin1String("fit")).toString(), QStringLiteral("stretch"));

    // The same object is read into three times, so each call must overwrite what the previous one
    // left behind.
    Theme read;
    // An opacity of 1.5 is limited to 1, hence a dim of 0. With no fit given, the reader uses
    // fill.
    backgroundFromDocumentJson(parseObject(R"({"mode":"image","image":{"opacity":1.5}})"), read);
    QCOMPARE(read.backgroundDim, 0.0);
    QCOMPARE(read.backgroundFit, BackgroundFit::fill);
    backgroundFromDocumentJson(
            parseObject(R"({"mode":"image","image":{"opacity":-1,"fit":"fit"}})"), read);
    QCOMPARE(read.backgroundDim, 1.0);
    QCOMPARE(read.backgroundFit, BackgroundFit::fit);
    // With the image object absent, dim has to return to 0. The 1.0 left by the previous read
    // would show if the reader skipped the field.
    backgroundFromDocumentJson(parseObject(R"({"mode":"image"})"), read);
    QCOMPARE(read.backgroundDim, 0.0);
}

// A solid background without layouts needs no slides, so the optional members are left out
// altogether. The text and scripture objects are compared whole, which pins both the default
// values and the set of keys.
void TestThemeDocument::defaultTheme()
{
    Theme theme;
    theme.background = QColor(10, 20, 30);
    const QJsonObject written = themeToDocumentJson(theme);
    QVERIFY(!written.contains(QLatin1String("slides")));
    QVERIFY(!written.contains(QLatin1String("seededLayouts")));
    QVERIFY(!written.contains(QLatin1String("contentLowerThirds")));
    QCOMPARE(written.value(QLatin1String("background")).toString(), QStringLiteral("#0A141E"));
    QCOMPARE(written.value(QLatin1String("text")).toObject(),
             parseObject(R"({"color":"#FFFFFF","sectionLabelColor":"#B4B4B4","lineFontSize":72,
                "sectionLabelFontSize":28,"alignment":"center","lineSpacing":8})"));
    QCOMPARE(written.value(QLatin1String("scripture")).toObject(),
             parseObject(R"({"verseColor":"#FFFFFF","referenceColor":"#FFD278",
                "translationColor":"#A0A0A0","verseFontSize":60,"referenceFontSize":34,
                "translationFontSize":24,"alignment":"center"})"));
    const Theme back = themeFromDocumentJson(written);
    QCOMPARE(back.id, theme.id);
    QVERIFY(back.slides.isEmpty());
    QCOMPARE(back.backgroundMode, BackgroundMode::solid);
    QCOMPARE(back.background, QColor(10, 20, 30));
}

// Objects held directly by the theme, outside any layout, are written as the slide named Lyrics,
// and the reader copies that slide's objects back into the theme.
void TestThemeDocument::legacyObjectsTravelAsLyrics()
{
    Theme theme;
    ThemeObject a, b;
    a.text = QStringLiteral("{{section}}");
    b.text = QStringLiteral("{{lyrics}}");
    theme.objects = {a, b};
    theme.seededLayouts = {QStringLiteral("title")};
    const QJsonObject written = themeToDocumentJson(theme);
    // The writer seeds layouts on a copy. The theme passed in must still have no slides
    // afterwards.
    QVERIFY(theme.slides.isEmpty());
    // Seeding a second copy here gives the expected slide count without hard-coding it.
    Theme seeded = theme;
    seeded.ensureSeededLayouts();
    const QJsonArray slides = written.value(QLatin1String("slides")).toArray();
    QCOMPARE(slides.size(), seeded.slides.size());
    QCOMPARE(slides.at(0)[QLatin1String("name")].toString(), QStringLiteral("Lyrics"));
    QCOMPARE(slides.at(0)[QLatin1String("objects")].toArray().size(), 2);
    // The theme's own list, not the copy's.
    QCOMPARE(written.value(QLatin1String("seededLayouts")).toArray(),
             QJsonArray{QStringLiteral("title")});
    const Theme back = themeFromDocumentJson(written);
    QCOMPARE(back.objects.size(), 2);
    QCOMPARE(back.objects.at(0).id, a.id);
    QCOMPARE(back.objects.at(1).text, QStringLiteral("{{lyrics}}"));
}

// The top-level background holds just a colour, so a gradient on a theme without layouts makes the
// writer add seeded slides to carry it.
void TestThemeDocument::gradientWithoutLayouts()
{
    Theme theme;
    theme.backgroundMode = BackgroundMode::gradient;
    theme.background = QColor(255, 0, 0);
    theme.gradientEnd = QColor(0, 0, 255, 128);
    theme.gradientAngle = 135;
    const QJsonObject written = themeToDocumentJson(theme);
    const QJsonArray slides = written.value(QLatin1String("slides")).toArray();
    // This number follows the set of seeded layouts and has to change along with it.
    QCOMPARE(slides.size(), 16);
    for (const QJsonValue &slide : slides) {
        QCOMPARE(slide[QLatin1String("background")].toObject(),
                 parseObject(R"({"mode":"gradient","solidColor":"#FF0000","gradient":
                    {"startColor":"#FF0000","endColor":"#0000FF80","direction":"diagonal"}})"));
    }
    QVERIFY(!written.contains(QLatin1String("seededLayouts"))); // the theme's own list is empty
    const Theme back = themeFromDocumentJson(written);
    QCOMPARE(back.backgroundMode, BackgroundMode::gradient);
    // Only the direction name is stored, so the exact angle is lost: 135 is written as diagonal
    // and comes back as 45.
    QCOMPARE(back.gradientAngle, 45.0);
    QCOMPARE(back.gradientEnd, QColor(0, 0, 255, 128));
}

// An untouched template layout is not written, while a lower third is. With no other layout left,
// the list of seeded kinds is omitted as well, even though the theme has one set.
void TestThemeDocument::onlyTemplateAndLowerThirdLayouts()
{
    Theme theme;
    ThemeLayout lowerThird;
    lowerThird.id = QStringLiteral("lt");
    lowerThird.role = QStringLiteral("lowerThird");
    lowerThird.autoPlace = true;
    lowerThird.lowerThirdContent = QStringLiteral("scripture");
    theme.slides = {*presentationTemplateLayout(QStringLiteral("title"), TemplateStyle(),
                                                QStringLiteral("std")),
                    lowerThird};
    theme.seededLayouts = presentationTemplateKinds();
    const QJsonObject written = themeToDocumentJson(theme);
    const QJsonArray slides = written.value(QLatin1String("slides")).toArray();
    QCOMPARE(slides.size(), 1);
    QCOMPARE(slides.at(0).toObject(),
             parseObject(R"({"id":"lt","name":"","objects":[],"background":{"mode":"transparent"},
                "role":"lowerThird","autoPlace":true,"lowerThirdContent":"scripture"})"));
    QVERIFY(!written.contains(QLatin1String("seededLayouts")));
}

// The rows fix the order of choice: the slide named exactly Lyrics, otherwise the first slide that
// has a usable background, otherwise the solid top-level colour. Lower thirds are passed over in
// both steps.
void TestThemeDocument::backgroundChoice_data()
{
    QTest::addColumn<QByteArray>("slides");
    QTest::addColumn<int>("mode");

    const QByteArray gradient = R"({"name":"First","background":{"mode":"gradient"}})";
    const QByteArray picture
            = R"({"name":"Lyrics","background":{"mode":"image","image":{"source":"a"}}})";
    QTest::newRow("Lyrics wins") << QByteArray("[" + gradient + "," + picture + "]")
                                 << int(BackgroundMode::image);
    QTest::newRow("first otherwise")
            << QByteArray("[" + gradient + "]") << int(BackgroundMode::gradient);
    QTest::newRow("lower-case lyrics is not Lyrics")
            << QByteArray("[" + gradient + R"(,{"name":"lyrics","background":{"mode":"image"}}])")
            << int(BackgroundMode::gradient);
    QTest::newRow("lower thirds never count") << QByteArray(
            R"([{"name":"Lyrics","role":"lowerThird","background":{"mode":"transparent"}},{"name":"B","background":{"mode":"image"}}])")
                                              << int(BackgroundMode::image);
    // An empty object and a string are both unusable as backgrounds, even on the Lyrics slide, so
    // the third slide decides. Transparent counts as a real choice here.
    QTest::newRow("empty backgrounds skipped") << QByteArray(
            R"([{"name":"Lyrics","background":{}},{"background":"x"},{"background":{"mode":"transparent"}}])")
                                               << int(BackgroundMode::transparent);
    QTest::newRow("none") << QByteArray("[]") << int(BackgroundMode::solid);
}

void TestThemeDocument::backgroundChoice()
{
    QFETCH(QByteArray, slides);
    QFETCH(int, mode);
    const Theme theme = themeFromDocumentJson(
            parseObject("{\"background\":\"#112233\",\"slides\":" + slides + "}"));
    QCOMPARE(int(theme.backgroundMode), mode);
}

// A member of the wrong type or with an unknown value falls back by itself and does not reject the
// document. Names are case-sensitive, so "Leading" gives the centre default while "trailing" is
// accepted.
void TestThemeDocument::readerFallbacks()
{
    const Theme theme = themeFromDocumentJson(parseObject(R"({"id":3,"name":5,
        "background":"red","text":{"alignment":"Leading","color":"#00FF00","lineFontSize":"9"},
        "scripture":{"alignment":"trailing","verseColor":"##FFFFFF"},
        "slides":[4,{"id":"x","name":"Lyrics","objects":[{"type":{"kind":"shape"}},"junk"]}],
        "seededLayouts":["title",1,"quote"]})"));
    QCOMPARE(theme.id, QString());
    QCOMPARE(theme.name, QStringLiteral("Default"));
    QCOMPARE(theme.background, QColor(8, 8, 8));
    QCOMPARE(theme.textAlign, TextAlignment::center);
    QCOMPARE(theme.textColor, QColor(0, 255, 0));
    QCOMPARE(theme.lineFontSize, 72.0);
    QCOMPARE(theme.scriptureAlign, TextAlignment::trailing);
    QCOMPARE(theme.verseColor, QColor(255, 255, 255));
    // Entries that are not objects keep their place: the number 4 becomes an empty layout with a
    // fresh id, and "junk" still counts as an object. The list of seeded kinds differs, since its
    // non-string entry is dropped.
    QCOMPARE(theme.slides.size(), 2);
    QVERIFY(isNewId(theme.slides.at(0).id));
    QVERIFY(theme.slides.at(0).name.isEmpty() && theme.slides.at(0).objects.isEmpty());
    QCOMPARE(theme.slides.at(1).objects.size(), 2);
    QCOMPARE(theme.objects.size(), 2);
    QCOMPARE(theme.objects.at(0).kind, ThemeObjectKind::shape);
    QCOMPARE(theme.seededLayouts, (QStringList{"title", "quote"}));
    QVERIFY(!theme.contentLowerThirds);
}

// The presence of the member is what switches the settings on: an empty object, or even the number
// 7, gives settings filled with defaults.
void TestThemeDocument::lowerThirdSettings()
{
    Theme theme = themeFromDocumentJson(parseObject(R"({"contentLowerThirds":{}})"));
    // QVERIFY returns from the slot on failure, which keeps the dereferences below from running on
    // missing settings.
    QVERIFY(theme.contentLowerThirds);
    QCOMPARE(theme.contentLowerThirds->enabled, true);
    QCOMPARE(theme.contentLowerThirds->backgroundOpacity, 0.75);
    QCOMPARE(theme.contentLowerThirds->horizontalAlignment, TextAlignment::center);
    QCOMPARE(theme.contentLowerThirds->bottomOffsetFraction, 0.05);
    QCOMPARE(themeToDocumentJson(theme).value(QLatin1String("contentLowerThirds")).toObject(),
             parseObject(R"({"enabled":true,"backgroundOpacity":0.75,
                "horizontalAlignment":"center","bottomOffsetFraction":0.05})"));

    theme = themeFromDocumentJson(parseObject(
            R"({"contentLowerThirds":{"horizontalAlignment":"Center","accentHex":"not a colour","backgroundOpacity":3}})"));
    // A missing alignment means centre, but an unrecognised one means leading. Colour text and
    // opacity are kept as read, without validation or limits.
    QCOMPARE(theme.contentLowerThirds->horizontalAlignment, TextAlignment::leading);
    QCOMPARE(theme.contentLowerThirds->accentHex, QStringLiteral("not a colour"));
    QCOMPARE(theme.contentLowerThirds->backgroundOpacity, 3.0);
    QVERIFY(themeFromDocumentJson(parseObject(R"({"contentLowerThirds":7})")).contentLowerThirds);
}

void TestThemeDocument::roundTrip()
{
    Theme theme;
    theme.name = QStringLiteral("Night");
    theme.background = QColor(5, 6, 7);
    theme.backgroundMode = BackgroundMode::image;
    theme.backgroundImagePath = QStringLiteral("qiv-package-path:sky.jpg");
    theme.backgroundFit = BackgroundFit::fit;
    theme.backgroundDim = 0.25;
    theme.textColor = QColor(250, 250, 240, 230);
    theme.sectionLabelColor = QColor(1, 2, 3);
    theme.lineFontSize = 70;
    theme.sectionLabelFontSize = 30;
    theme.textAlign = TextAlignment::trailing;
    theme.lineSpacing = 9;
    theme.verseColor = QColor(9, 8, 7);
    theme.referenceColor = QColor(6, 5, 4);
    theme.translationColor = QColor(3, 2, 1);
    theme.verseFontSize = 61;
    theme.referenceFontSize = 35;
    theme.translationFontSize = 25;
    theme.scriptureAlign = TextAlignment::leading;
    ContentLowerThirdSettings settings;
    settings.enabled = false;
    settings.lyricsTemplateID = QStringLiteral("a");
    settings.scriptureTemplateID = QStringLiteral("b");
    settings.accentHex = QStringLiteral("#FF0000");
    settings.textColorHex = QStringLiteral("#FFFFFF");
    settings.backgroundOpacity = 0.6;
    settings.horizontalAlignment = TextAlignment::trailing;
    settings.bottomOffsetFraction = 0.1;
    theme.contentLowerThirds = settings;
    // Seeding must come before slides.at(0) is used, because the theme has no layouts until then.
    theme.ensureSeededLayouts();
    // The reader fills objects from the Lyrics slide, so the source theme needs the same list for
    // the sizes to agree below.
    theme.objects = theme.slides.at(0).objects;
    theme.seededLayouts = presentationTemplateKinds();
    ThemeLayout lowerThird;
    lowerThird.role = QStringLiteral("lowerThird");
    lowerThird.autoPlace = true;
    lowerThird.lowerThirdContent = QStringLiteral("lyrics");
    theme.slides.append(lowerThird);

    const QJsonObject once = themeToDocumentJson(theme);
    QVERIFY(once.contains(QLatin1String("seededLayouts")));
    const Theme back = themeFromDocumentJson(once);
    QCOMPARE(back.backgroundMode, BackgroundMode::image);
    QCOMPARE(back.backgroundImagePath, theme.backgroundImagePath);
    // Dim passes through 1 - 0.25 and back, so it is compared with a tolerance.
    QVERIFY(std::abs(back.backgroundDim - 0.25) < 1e-12);
    QCOMPARE(back.slides.size(), theme.slides.size());
    QCOMPARE(back.objects.size(), theme.objects.size());
    // Writing the theme that was read back must reproduce the first document, which also covers
    // the fields not compared one by one above.
    QCOMPARE_JSON_NEAR(themeToDocumentJson(back), once);
}

// Runs under QCoreApplication, so the code reached from here must not need a window system or
// fonts. The moc file included next is required because the Q_OBJECT class is declared in this
// .cpp.
QTEST_GUILESS_MAIN(TestThemeDocument)
#include "tst_themedocument.moc"
