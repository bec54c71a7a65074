/*
 * Checks the builder that turns a kind name, a TemplateStyle and an id suffix into a complete
 * slide layout, along with the slug, opacity and theme-to-style helpers around it. Table-driven
 * slots cover text conversion, alpha rounding and the position of each object in eleven kinds,
 * while the remaining slots pick objects by index to examine text, colours, scaling and labels.
 * Those indexes follow the object order spelled out in geometry_data(), so reordering a layout's
 * objects breaks several slots at once. The slots share no members; each builds the styles and
 * layouts it needs.
 */
#include "model/presentationtemplates.h"

#include <QTest>

#include <cmath>

using namespace qiv;

// Qt Test finds the private slots through the meta-object and takes a slot ending in _data as the
// row source for the slot with the same base name. Rename both halves of a pair together, or
// QFETCH finds no columns.
class TestTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slugs_data();
    void slugs();
    void opacity_data();
    void opacity();
    void geometry_data();
    void geometry();
    void textBoxes();
    void shapesAndPictures();
    void unknownKinds();
    void styleFromTheme();
    void variantsAndIds();
};

void TestTemplates::slugs_data()
{
    // Both columns are QString, although the rows stream plain literals: Qt Test stores a const
    // char* as a QString. A column of another type, such as QByteArray, would need an explicit
    // conversion in each row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("display");
    QTest::newRow("name") << "Image Left"
                          << "image-left"
                          << "Image Left";
    QTest::newRow("underscore") << "image_left"
                                << "image-left"
                                << "Image Left";
    QTest::newRow("padded") << "  Image_Left "
                            << "image-left"
                            << "Image Left";
    // Separators are mapped one for one and runs are not collapsed: "--a__b c" keeps two hyphens
    // in front, gets two for the underscores and one for the space. The display name instead drops
    // empty pieces, which leaves three words.
    QTest::newRow("separators around letters") << "--a__b c"
                                               << "--a--b-c"
                                               << "A B C";
    QTest::newRow("stats") << "stats"
                           << "stats"
                           << "Stats";
    // Outer spaces are trimmed before the mapping, so " -_ " shrinks to "-_" and yields two
    // hyphens rather than four. With no letters left, the display name is empty.
    QTest::newRow("only separators") << " -_ "
                                     << "--"
                                     << "";
}

void TestTemplates::slugs()
{
    QFETCH(QString, text);
    QFETCH(QString, slug);
    QFETCH(QString, display);
    QCOMPARE(toSlug(text), slug);
    // The display name is computed from the raw text, not from the slug above, so this helper has
    // to cope with padding, underscores and capitals by itself.
    QCOMPARE(displayNameFromSlug(text), display);
}

void TestTemplates::opacity_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("alpha");
    // Alpha is the opacity times 255, rounded to nearest: 0.88 gives 224.4 and so 224, while 0.85
    // gives 216.75 and so 217. Truncation would pass the first row and fail the second.
    QTest::newRow("0.88") << 0.88 << 224;
    QTest::newRow("0.85") << 0.85 << 217;
    QTest::newRow("0.72") << 0.72 << 184;
    QTest::newRow("0.55") << 0.55 << 140;
    QTest::newRow("0.14") << 0.14 << 36;
    // Values outside 0 to 1 are clamped before they reach the colour, giving 255 and 0 instead of
    // an out-of-range alpha.
    QTest::newRow("above 1") << 1.5 << 255;
    QTest::newRow("below 0") << -0.2 << 0;
}

void TestTemplates::opacity()
{
    QFETCH(double, opacity);
    QFETCH(int, alpha);
    // The input colour is already half transparent to show that its alpha is replaced, not
    // multiplied: scaling 128 by 0.88 would give about 113 instead of the expected 224.
    const QColor out = withOpacity(QColor(10, 20, 30, 128), opacity);
    QCOMPARE(out.alpha(), alpha);
    QCOMPARE(out.red(), 10);
}

void TestTemplates::geometry_data()
{
    // Per object: part, kind (T text, S shape, I image), x, y, w, h, font size.
    QTest::addColumn<QString>("kind");
    // Entries are separated by semicolons and stand in layout order, because geometry() pairs them
    // with the objects by index. Shapes and pictures carry a font size too, 96, and it is
    // compared, so their entries need all seven fields.
    QTest::addColumn<QString>("objects");

    // Positions are fractions of the slide. The rule is centred, since .46 plus half of .08 is .5,
    // and the title leaves equal margins of .08 because .08 + .84 = .92.
    QTest::newRow("title") << "title"
                           << "title T .08 .22 .84 .34 132; rule S .46 .6 .08 .007 96;"
                              "subtitle T .1 .65 .8 .16 54";
    QTest::newRow("points") << "points"
                            << "title T .08 .07 .84 .17 88; rule S .08 .265 .07 .007 96;"
                               "points T .08 .31 .84 .62 66";
    QTest::newRow("quote") << "quote"
                           << "mark T .4 .09 .2 .28 220; quote T .1 .3 .8 .42 76;"
                              "attribution T .1 .76 .8 .08 40";
    QTest::newRow("image-left") << "image-left"
                                << "image I 0 0 .46 1 96; title T .52 .1 .42 .32 80;"
                                   "rule S .52 .455 .07 .007 96; body T .52 .5 .42 .4 46";
    // Band and caption cover the same strip from .8 to the bottom edge. The stacking checked in
    // geometry() puts the picture lowest, the band above it and the caption text on top.
    QTest::newRow("image-full") << "image-full"
                                << "image I 0 0 1 1 96; band S 0 .8 1 .2 96;"
                                   "caption T .08 .8 .84 .2 54";
    QTest::newRow("announcement") << "announcement"
                                  << "image I .56 0 .44 1 96; title T .08 .1 .44 .4 96;"
                                     "rule S .08 .535 .07 .007 96; when T .08 .575 .44 .07 36;"
                                     "body T .08 .66 .42 .26 44";
    QTest::newRow("section") << "section"
                             << "eyebrow T .08 .25 .84 .1 46; rule S .08 .375 .12 .01 96;"
                                "title T .08 .41 .84 .4 150";
    QTest::newRow("statement") << "statement"
                               << "rule-top S .46 .16 .08 .007 96; title T .1 .22 .8 .56 120;"
                                  "rule-bottom S .46 .827 .08 .007 96";
    QTest::newRow("welcome") << "welcome"
                             << "image I 0 0 1 1 96; scrim S 0 0 1 1 96;"
                                "title T .08 .2 .84 .38 160; rule S .46 .62 .08 .008 96;"
                                "subtitle T .1 .66 .8 .16 56";
    QTest::newRow("giving") << "giving"
                            << "title T .08 .07 .84 .17 96; rule S .46 .265 .08 .007 96;"
                               "panel S .14 .32 .72 .46 96; points T .18 .35 .64 .4 58;"
                               "caption T .08 .82 .84 .09 40";
    // The three columns start .3 apart and are .28 wide, leaving gaps of .02. The last one ends at
    // .66 + .28 = .94, which mirrors the left margin of .06.
    QTest::newRow("stats") << "stats"
                           << "title T .08 .08 .84 .17 88; rule S .46 .285 .08 .007 96;"
                              "stat1 T .06 .4 .28 .28 170; stat1-label T .06 .71 .28 .18 44;"
                              "stat2 T .36 .4 .28 .28 170; stat2-label T .36 .71 .28 .18 44;"
                              "stat3 T .66 .4 .28 .28 170; stat3-label T .66 .71 .28 .18 44";
}

void TestTemplates::geometry()
{
    QFETCH(QString, kind);
    QFETCH(QString, objects);
    const auto layout = presentationTemplateLayout(kind, TemplateStyle(), QStringLiteral("std"));
    // An unknown kind yields an empty result, so this check must come before the first
    // dereference.
    QVERIFY(layout);
    QCOMPARE(layout->id, QStringLiteral("layout-%1-std").arg(kind));
    QCOMPARE(layout->name, displayNameFromSlug(kind));
    QVERIFY(layout->role.isEmpty() && !layout->autoPlace && layout->lowerThirdContent.isEmpty());
    const QStringList rows = objects.split(u';');
    // Comparing the counts first keeps objects.at(i) in range in the loop and also catches an
    // extra object that no entry describes.
    QCOMPARE(layout->objects.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Skipping empty parts lets entries be written with or without a space after the
        // semicolon. Otherwise " rule S ..." would start with an empty field and shift the later
        // ones by one.
        const QStringList f = rows.at(i).split(u' ', Qt::SkipEmptyParts);
        const ThemeObject &o = layout->objects.at(i);
        // Object ids are built from kind, part and suffix, for example "title-rule-std", so part
        // names must be unique within a kind.
        QCOMPARE(o.id, QStringLiteral("%1-%2-std").arg(kind, f.at(0)));
        const ThemeObjectKind expectedKind = f.at(1) == u"T"   ? ThemeObjectKind::text
                                             : f.at(1) == u"S" ? ThemeObjectKind::shape
                                                               : ThemeObjectKind::image;
        QCOMPARE(o.kind, expectedKind);
        const double expected[5] = {f.at(2).toDouble(), f.at(3).toDouble(), f.at(4).toDouble(),
                                    f.at(5).toDouble(), f.at(6).toDouble()};
        const double actual[5]
                = {o.rect.x(), o.rect.y(), o.rect.width(), o.rect.height(), o.fontSize};
        // An absolute tolerance also holds where the expected value is 0, as for the picture's x
        // in image-left. A purely relative comparison would accept nothing but an exact zero
        // there.
        for (int k = 0; k < 5; ++k)
            QVERIFY2(std::abs(actual[k] - expected[k]) < 1e-9, qPrintable(rows.at(i)));
        // Stacking depends on the object's kind alone, not on its place in the list: pictures 0,
        // shapes 1, text 2.
        QCOMPARE(o.zIndex, expectedKind == ThemeObjectKind::text    ? 2
                           : expectedKind == ThemeObjectKind::shape ? 1
                                                                    : 0);
    }
}

void TestTemplates::textBoxes()
{
    TemplateStyle style;
    style.fontFamily = QStringLiteral("Inter");
    style.textColor = QColor(250, 240, 230);
    style.accentColor = QColor(0, 128, 255);
    style.shadowColor = QColor(0, 0, 0, 120);
    style.shadowRadius = 6;
    style.shadowDy = 2;

    const auto title = presentationTemplateLayout(QStringLiteral("title"), style, u"std"_qs);
    // This reference points into the layout held by title, which therefore has to stay alive until
    // the last check on it.
    const ThemeObject &box = title->objects.at(0);
    QCOMPARE(box.label, QStringLiteral("Title"));
    QCOMPARE(box.text, QStringLiteral("{{title}}"));
    QCOMPARE(box.fontFamily, QStringLiteral("Inter"));
    QCOMPARE(box.color, style.textColor);
    QVERIFY(box.bold && !box.italic && !box.allCaps);
    // Line spacing is stored as an amount scaled from the font size, not as a ratio: 0.15 * 132 =
    // 19.8.
    QVERIFY(std::abs(box.lineSpacing - 0.15 * 132) < 1e-9);
    QCOMPARE(box.letterSpacing, 0.0);
    QCOMPARE(box.vAlign, VerticalAlignment::bottom);
    QVERIFY(box.scaling);
    QCOMPARE(box.scaling->mode, TextScalingMode::down);
    QCOMPARE(box.scaling->minFontSize, 24.0);
    QCOMPARE(box.shadowColor, style.shadowColor);
    QCOMPARE(box.shadowRadius, 6.0);
    const ThemeObject &subtitle = title->objects.at(2);
    // The subtitle takes the style's text colour with a reduced alpha, about 78% of 255, and
    // leaves the colour channels alone, as the red value on the next line shows.
    QCOMPARE(subtitle.color.alpha(), 199);
    QCOMPARE(subtitle.color.red(), 250);
    QCOMPARE(title->objects.at(1).fillColor, style.accentColor);

    const auto quote = presentationTemplateLayout(QStringLiteral("quote"), style, u"std"_qs);
    QCOMPARE(quote->objects.at(0).text, QString(QChar(0x201C)));
    QCOMPARE(quote->objects.at(0).color.alpha(), 230);
    // The quotation mark has a scaling entry whose mode is none, rather than no entry at all, so
    // code that reads the scaling of a text box must look at the mode as well.
    QCOMPARE(quote->objects.at(0).scaling->mode, TextScalingMode::none);
    QCOMPARE(quote->objects.at(0).scaling->minFontSize, 18.0);
    QCOMPARE(quote->objects.at(1).scaling->mode, TextScalingMode::upOrDown);
    QCOMPARE(quote->objects.at(1).scaling->maxFontSize, 92.0);
    QVERIFY(quote->objects.at(1).italic);
    QCOMPARE(quote->objects.at(2).label, QStringLiteral("Attribution"));
    QCOMPARE(quote->objects.at(2).color, style.accentColor);

    // Derived letter spacing of the tracked boxes.
    const auto letter = [&](const char *kind, int index) {
        // The layout is a temporary here; returning the double by value copies it out before the
        // layout is destroyed. Returning a reference would dangle.
        return presentationTemplateLayout(QLatin1String(kind), style, u"std"_qs)
                ->objects.at(index)
                .letterSpacing;
    };
    // The expected values fit N / (1.1 * font size), with N being 800, 600, 1200, 600 and 400 in
    // this order. The attribution at size 40 gives 800 / 44 = 18.18, and the eyebrow at 46 gives
    // 1200 / 50.6 = 23.72. Changing a font size therefore changes the spacing too.
    QVERIFY(std::abs(letter("quote", 2) - 18.181818181818) < 1e-9);
    QVERIFY(std::abs(letter("announcement", 3) - 15.151515151515) < 1e-9);
    QVERIFY(std::abs(letter("section", 0) - 23.715415019763) < 1e-9);
    QVERIFY(std::abs(letter("giving", 4) - 13.636363636364) < 1e-9);
    QVERIFY(std::abs(letter("stats", 3) - 8.264462809917) < 1e-9);

    const auto stats = presentationTemplateLayout(QStringLiteral("stats"), style, u"std"_qs);
    // A text label only raises the first letter of the part name and keeps the hyphen, unlike
    // displayNameFromSlug(), which would split it into words. The placeholder uses the part name
    // unchanged.
    QCOMPARE(stats->objects.at(3).label, QStringLiteral("Stat1-label"));
    QCOMPARE(stats->objects.at(7).text, QStringLiteral("{{stat3-label}}"));
    QCOMPARE(stats->objects.at(3).color.alpha(), 217);
    QCOMPARE(statPlaceholder(2), QStringLiteral("{{stat2}}"));
}

void TestTemplates::shapesAndPictures()
{
    TemplateStyle style;
    style.backgroundColor = QColor(20, 30, 40);
    const auto full = presentationTemplateLayout(QStringLiteral("image-full"), style, u"std"_qs);
    const ThemeObject &picture = full->objects.at(0);
    QCOMPARE(picture.label, QStringLiteral("Picture"));
    QCOMPARE(picture.imagePath, QStringLiteral("{{image}}"));
    QVERIFY(picture.text.isEmpty());
    // Even a picture gets a line spacing derived from its font size: 96 * 0.2 = 19.2. The text box
    // in textBoxes() uses a different factor.
    QCOMPARE(picture.lineSpacing, 96 * 0.2);
    const ThemeObject &band = full->objects.at(1);
    QCOMPARE(band.label, QStringLiteral("Caption Band"));
    QVERIFY(band.text.isEmpty());
    QCOMPARE(band.shapePath, QStringLiteral("rect"));
    // The band is filled with the style's background colour at alpha 184, the result listed for
    // opacity 0.72 in opacity_data(). The giving panel's 36 matches the row for 0.14.
    QCOMPARE(band.fillColor, QColor(20, 30, 40, 184));
    const auto giving = presentationTemplateLayout(QStringLiteral("giving"), style, u"std"_qs);
    QCOMPARE(giving->objects.at(2).fillColor.alpha(), 36);
    QCOMPARE(giving->objects.at(1).label, QStringLiteral("Accent"));
}

void TestTemplates::unknownKinds()
{
    // The whole slug has to match: "image left right" is not cut back to image-left, and the
    // exclamation mark in "Title!" is not stripped. The kind doubles as the failure message.
    for (const char *kind : {"", "slideshow", "image left right", "Title!"})
        QVERIFY2(!presentationTemplateLayout(QLatin1String(kind), TemplateStyle(), u"std"_qs),
                 kind);
    // The kind is normalised before the lookup, and the ids and the name are built from the
    // normalised form, not from the caller's spelling.
    const auto left = presentationTemplateLayout(QStringLiteral(" Image_Left "), TemplateStyle(),
                                                 u"std"_qs);
    QVERIFY(left);
    QCOMPARE(left->id, QStringLiteral("layout-image-left-std"));
    QCOMPARE(left->name, QStringLiteral("Image Left"));
    QStringList ids;
    for (const ThemeObject &o : left->objects)
        ids.append(o.id);
    QCOMPARE(ids, (QStringList{"image-left-image-std", "image-left-title-std",
                               "image-left-rule-std", "image-left-body-std"}));
    // Adding a kind means raising this count and adding a row to geometry_data(). A new kind must
    // also go before stats, which is required to stay last.
    QCOMPARE(presentationTemplateKinds().size(), 11);
    QCOMPARE(statsTemplateKind(), presentationTemplateKinds().last());
}

void TestTemplates::styleFromTheme()
{
    Theme bare;
    bare.textColor = QColor(1, 2, 3);
    bare.sectionLabelColor = QColor(4, 5, 6);
    // With no objects to read from, text and accent fall back to the theme's own colours, the font
    // family stays empty and there is no shadow.
    TemplateStyle style = templateStyleFromTheme(bare);
    QVERIFY(style.fontFamily.isEmpty());
    QCOMPARE(style.textColor, QColor(1, 2, 3));
    QCOMPARE(style.accentColor, QColor(4, 5, 6));
    QCOMPARE(style.shadowRadius, 0.0);
    QCOMPARE(style.backgroundColor, bare.background);

    Theme themed;
    themed.backgroundMode = BackgroundMode::gradient;
    themed.gradientEnd = QColor(9, 9, 9);
    ThemeObject lyrics;
    lyrics.text = QStringLiteral("{{lyrics}}");
    lyrics.fontFamily = QStringLiteral("Lato");
    lyrics.color = QColor(200, 200, 0);
    lyrics.shadowColor = QColor(0, 0, 0, 0);
    lyrics.shadowRadius = 12;
    ThemeObject section;
    section.text = QStringLiteral("{{section}}");
    section.color = QColor(0, 200, 0);
    // The lower-third layout has the matching name and comes first, but holds no objects. Picking
    // it would leave the font family empty, so the checks below prove that it is passed over.
    ThemeLayout lowerThird;
    lowerThird.name = QStringLiteral("Lyrics");
    lowerThird.role = QStringLiteral("lowerThird");
    ThemeLayout layout;
    layout.name = QStringLiteral("LYRICS");
    // The section object is placed first on purpose for the lookup: taking the first object as the
    // lyrics box would give the green colour as text colour and miss the font.
    layout.objects = {section, lyrics};
    themed.slides = {lowerThird, layout};
    style = templateStyleFromTheme(themed);
    QCOMPARE(style.fontFamily, QStringLiteral("Lato"));
    QCOMPARE(style.textColor, QColor(200, 200, 0));
    QCOMPARE(style.accentColor, QColor(0, 200, 0));
    QCOMPARE(style.shadowRadius, 0.0); // transparent shadow gives none
    QCOMPARE(style.backgroundColor, QColor(9, 9, 9));

    themed.backgroundMode = BackgroundMode::image;
    // A picture background has no single colour to take over, so the style falls back to black;
    // the gradient case above used the end colour.
    QCOMPARE(templateStyleFromTheme(themed).backgroundColor, QColor(0, 0, 0));
    themed.slides.clear();
    // Without any slides, the lyrics box is looked up in the theme's own object list.
    themed.objects = {lyrics};
    QCOMPARE(templateStyleFromTheme(themed).fontFamily, QStringLiteral("Lato"));
}

void TestTemplates::variantsAndIds()
{
    const auto a = presentationTemplateLayout(QStringLiteral("welcome"), TemplateStyle(), u"a1"_qs);
    const auto b = presentationTemplateLayout(QStringLiteral("welcome"), TemplateStyle(), u"b2"_qs);
    // Same kind and same suffix must reproduce the same ids, so they cannot come from a generator.
    // A caller that wants two copies of one kind side by side has to pass different suffixes.
    const auto a2
            = presentationTemplateLayout(QStringLiteral("welcome"), TemplateStyle(), u"a1"_qs);
    QVERIFY(a->id != b->id);
    QVERIFY(a->objects.at(0).id != b->objects.at(0).id);
    QCOMPARE(a->id, a2->id);
    QCOMPARE(a->objects.at(2).id, a2->objects.at(2).id);
    QCOMPARE(a->objects.at(1).label, QStringLiteral("Wash"));
}

// The guiless main creates a QCoreApplication, so the tests need no display; QColor works as a
// plain value without one. The moc include has to follow because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_GUILESS_MAIN(TestTemplates)
#include "tst_templates.moc"
