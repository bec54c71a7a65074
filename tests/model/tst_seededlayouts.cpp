/*
 * Checks which layouts a theme receives when it is seeded, and where their boxes lie. Seeding adds
 * lyrics, Bible and compare layouts and then the presentation templates, and it records the
 * template kinds in the theme so that a deleted one does not return. The tests start from new,
 * older and customised themes, expect existing layouts to be reused or repaired, and expect a
 * second run to change nothing. Further tests fix the geometry of the generated layouts and the
 * conditions under which a section label is upgraded.
 */
#include "model/presentationtemplates.h"
#include "model/seededlayouts.h"
#include "model/themestorejson.h"

#include "jsontest.h"

#include <QTest>

#include <cmath>

using namespace qiv;

class TestSeededLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTheme();
    void idempotent_data();
    void idempotent();
    void lowerThirdsEnabled();
    void defaultLayoutRenamed();
    void bibleRepair();
    void legacyObjects();
    void seededKinds();
    void userLayoutBlocksTemplate();
    void compareBeforeTemplates();
    void standardGeometry();
    void compareGeometry_data();
    void compareGeometry();
    void sectionLabelUpgrade_data();
    void sectionLabelUpgrade();
};

namespace {

QStringList layoutIds(const Theme &theme)
{
    QStringList ids;
    for (const ThemeLayout &layout : theme.slides)
        ids.append(layout.id);
    return ids;
}

bool near(double a, double b)
{
    // Positions come from sums such as 1.0 / 3 + 0.03, which may differ in the last bits depending
    // on how they are computed, so they are compared with a small absolute tolerance.
    return std::abs(a - b) < 1e-9;
}

bool rectNear(const QRectF &r, double x, double y, double w, double h)
{
    return near(r.x(), x) && near(r.y(), y) && near(r.width(), w) && near(r.height(), h);
}

ThemeObject textWith(const QString &text, const QString &id = QString())
{
    ThemeObject object;
    object.text = text;
    // Without an id argument the object keeps whatever id its constructor gave it.
    if (!id.isEmpty())
        object.id = id;
    return object;
}

} // namespace

void TestSeededLayouts::newTheme()
{
    Theme theme;
    theme.textColor = QColor(240, 230, 10);
    theme.lineFontSize = 80;
    // Starting without layouts means that every id found below comes from seeding.
    theme.slides.clear();
    theme.ensureSeededLayouts();
    // The order matters as well as the content: lyrics, Bible and the three compare layouts come
    // first, then the templates in the order of their kinds. The five fixed layouts and 11
    // templates make 16.
    QStringList expected{"lyrics-fill", "bible-fill", "compare2-fill", "compare3-fill",
                         "compare4-fill"};
    for (const QString &kind : presentationTemplateKinds())
        expected.append(QStringLiteral("layout-%1-std").arg(kind));
    QCOMPARE(layoutIds(theme), expected);
    QCOMPARE(theme.slides.size(), 16);
    // Each added kind is recorded, which later tells a deleted template from one that was never
    // added.
    QCOMPARE(theme.seededLayouts, presentationTemplateKinds());
    QCOMPARE(theme.slides.at(0).name, QStringLiteral("Lyrics"));
    QCOMPARE(theme.slides.at(1).name, QStringLiteral("Bible"));
    QCOMPARE(theme.slides.at(2).name, QStringLiteral("Compare 2"));
    // Templates take the theme's colours through its seeded Lyrics layout.
    const ThemeLayout &title = theme.slides.at(5);
    // Index 5 is the first template, right after the five fixed layouts.
    QCOMPARE(title.objects.at(0).color, QColor(240, 230, 10));
    QCOMPARE(title.objects.at(1).fillColor, theme.sectionLabelColor);
}

void TestSeededLayouts::idempotent_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("new theme") << 0;
    QTest::newRow("legacy objects") << 1;
    QTest::newRow("custom layouts") << 2;
    QTest::newRow("lower thirds") << 3;
    QTest::newRow("built-in theme") << 4;
}

void TestSeededLayouts::idempotent()
{
    QFETCH(int, shape);
    Theme theme;
    theme.id = QStringLiteral("t");
    // The shapes exclude each other and each leads seeding down a different path; shape 0 leaves
    // the theme as constructed.
    if (shape == 1)
        theme.objects = {textWith(u"{{section}}"_qs), textWith(u"{{lyrics}}"_qs)};
    if (shape == 2) {
        ThemeLayout mine;
        mine.name = QStringLiteral("Mine");
        mine.objects = {textWith(u"{{title}}"_qs)};
        theme.slides = {mine};
    }
    if (shape == 3)
        theme.contentLowerThirds = ContentLowerThirdSettings();
    if (shape == 4) {
        // The id, colour and size are ones that the label upgrade accepts for this theme, so this
        // shape puts the upgrade and the seeding together.
        theme.id = QStringLiteral("default-dark");
        theme.sectionLabelColor = QColor(200, 16, 46);
        theme.sectionLabelFontSize = 22;
    }
    theme.ensureSeededLayouts();
    // The whole theme is compared as JSON, so a second run that adds, moves or renames anything
    // fails here.
    const QJsonObject once = themeToJson(theme);
    theme.ensureSeededLayouts();
    QCOMPARE_JSON(themeToJson(theme), once);
    // Both calls report whether they changed something. After seeding there must be no work left
    // for either, so a caller that saves on true does not save again and again.
    QVERIFY(!theme.ensureTemplateLayouts());
    QVERIFY(!theme.upgradeBuiltInSectionLabels());
}

void TestSeededLayouts::lowerThirdsEnabled()
{
    Theme theme;
    theme.contentLowerThirds = ContentLowerThirdSettings();
    theme.ensureSeededLayouts();
    // While lower thirds are enabled, the theme gets the five fixed layouts but no templates.
    QCOMPARE(layoutIds(theme), (QStringList{"lyrics-fill", "bible-fill", "compare2-fill",
                                            "compare3-fill", "compare4-fill"}));
    // The kinds that were held back are not recorded. If they were, the call below would take them
    // for deleted templates and add nothing.
    QVERIFY(theme.seededLayouts.isEmpty());

    theme.contentLowerThirds->enabled = false;
    // With lower thirds switched off the 11 templates follow, and 5 + 11 gives 16.
    QVERIFY(theme.ensureTemplateLayouts());
    QCOMPARE(theme.slides.size(), 16);
}

void TestSeededLayouts::defaultLayoutRenamed()
{
    Theme theme;
    ThemeLayout custom;
    custom.id = QStringLiteral("mine");
    custom.name = QStringLiteral("default");
    custom.objects = {textWith(u"{{lyrics}}"_qs)};
    theme.slides = {custom};
    theme.ensureSeededLayouts();
    QCOMPARE(theme.slides.at(0).id, QStringLiteral("mine"));
    // A layout named "default" that shows the lyrics is taken over as the Lyrics layout. Only its
    // name changes; the id stays, so references to it by id still work.
    QCOMPARE(theme.slides.at(0).name, QStringLiteral("Lyrics"));
    QCOMPARE(theme.slides.at(1).id, QStringLiteral("bible-fill"));
    QVERIFY(!layoutIds(theme).contains(QStringLiteral("lyrics-fill")));

    // A layout with "{{lyrics}}" under another name keeps a lyrics layout from being added.
    Theme other;
    ThemeLayout words;
    words.name = QStringLiteral("Words");
    // The placeholder counts even in the middle of other text.
    words.objects = {textWith(u"Sing {{lyrics}}"_qs)};
    other.slides = {words};
    other.ensureSeededLayouts();
    QVERIFY(!layoutIds(other).contains(QStringLiteral("lyrics-fill")));
    // With no lyrics layout added, the new Bible layout moves to the front, ahead of the user's
    // own one.
    QCOMPARE(other.slides.at(0).id, QStringLiteral("bible-fill"));
}

void TestSeededLayouts::bibleRepair()
{
    Theme theme;
    ThemeLayout bible;
    // The capitals show that an existing Bible layout is found regardless of case.
    bible.name = QStringLiteral("BIBLE");
    // The layout has a verse and a reference but no translation box, which is the gap that seeding
    // has to fill.
    ThemeObject verse = textWith(u"{{verse}}"_qs);
    verse.zIndex = 4;
    ThemeObject reference = textWith(u"{{reference}}"_qs);
    reference.rect = QRectF(0.1, 0.85, 0.8, 0.12);
    reference.alignment = TextAlignment::leading;
    reference.zIndex = 1;
    bible.objects = {verse, reference};
    theme.slides = {bible};
    theme.ensureSeededLayouts();
    const int at = indexOfLayoutNamed(theme.slides, QStringLiteral("Bible"));
    const ThemeLayout &repaired = theme.slides.at(at);
    QCOMPARE(repaired.objects.size(), 3);
    const ThemeObject &box = repaired.objects.at(2);
    QCOMPARE(box.text, QStringLiteral("{{translation}}"));
    QCOMPARE(box.id, QStringLiteral("translation-fill"));
    // The new box takes its left edge, width and alignment from the reference. Directly below it
    // would start at 0.85 + 0.12 = 0.97 and end at 1.02, outside the slide, so it is moved up to 1
    // - 0.05 = 0.95.
    QVERIFY(rectNear(box.rect, 0.1, 0.95, 0.8, 0.05));
    QCOMPARE(box.alignment, TextAlignment::leading);
    // The box goes one above the highest zIndex in the layout, 4 + 1, and not one above the
    // reference's 1.
    QCOMPARE(box.zIndex, 5);
    // The missing lyrics layout is put in front of the repaired one, which is why the Bible layout
    // is looked up by name above.
    QCOMPARE(theme.slides.at(0).id, QStringLiteral("lyrics-fill"));
    QVERIFY(!layoutIds(theme).contains(QStringLiteral("bible-fill")));
}

void TestSeededLayouts::legacyObjects()
{
    Theme theme;
    theme.objects = {textWith(u"{{section}}"_qs, u"s"_qs), textWith(u"{{lyrics}}"_qs, u"l"_qs)};
    theme.objects[1].zIndex = 3;
    theme.ensureSeededLayouts();
    // The objects held directly by the theme are copied into the new layouts and stay where they
    // are.
    QCOMPARE(theme.objects.size(), 2);
    const ThemeLayout &lyrics = theme.slides.at(0);
    QCOMPARE(lyrics.id, QStringLiteral("lyrics-fill"));
    QCOMPARE(lyrics.objects.size(), 2);
    // The lyrics layout takes over both objects with their ids unchanged.
    QCOMPARE(lyrics.objects.at(0).id, QStringLiteral("s"));
    const ThemeLayout &bible = theme.slides.at(1);
    QCOMPARE(bible.id, QStringLiteral("bible-fill"));
    QCOMPARE(bible.objects.size(), 2);
    // The Bible layout is built from the lyrics object alone: its id gets a suffix to stay
    // distinct, its text becomes the verse placeholder, and the section object is left out.
    QCOMPARE(bible.objects.at(0).id, QStringLiteral("l-bible"));
    QCOMPARE(bible.objects.at(0).text, QStringLiteral("{{verse}}"));
    // The second object has the same place as the translation box of the standard Bible layout,
    // and lies one above the zIndex 3 of the copied object.
    QVERIFY(rectNear(bible.objects.at(1).rect, 0.05, 0.92, 0.9, 0.05));
    QCOMPARE(bible.objects.at(1).zIndex, 4);
    QCOMPARE(theme.slides.at(2).id, QStringLiteral("compare2-fill"));
}

void TestSeededLayouts::seededKinds()
{
    Theme theme;
    ThemeLayout custom;
    custom.name = QStringLiteral("Mine");
    ThemeLayout section;
    // The kind is taken from the middle of the id, and an ending other than "std" counts too.
    section.id = QStringLiteral("layout-section-abc123");
    theme.slides = {custom, section};
    QSet<QString> expected;
    for (const QString &kind : presentationTemplateKinds())
        expected.insert(kind);
    // This theme has a template layout but no recorded kinds. It is then treated as if all kinds
    // except stats had been seeded, so templates the user may have deleted are not brought back.
    expected.remove(QStringLiteral("stats"));
    QCOMPARE(seededTemplateKinds(theme), expected);
    QVERIFY(theme.ensureTemplateLayouts());
    QCOMPARE(theme.slides.last().id, QStringLiteral("layout-stats-std"));
    // Only stats is added to the two layouts. The record is then complete, with all kinds in their
    // usual order.
    QCOMPARE(theme.slides.size(), 3);
    QCOMPARE(theme.seededLayouts, presentationTemplateKinds());

    // A deleted template layout stays deleted once its kind is recorded.
    theme.slides.removeLast();
    QVERIFY(!theme.ensureTemplateLayouts());
}

void TestSeededLayouts::userLayoutBlocksTemplate()
{
    Theme theme;
    ThemeLayout quote;
    quote.name = QStringLiteral("Quote");
    theme.slides = {quote};
    theme.seededLayouts = presentationTemplateKinds();
    // Quote is the one kind left to add, so the result depends only on the user's layout of the
    // same name.
    theme.seededLayouts.removeAll(QStringLiteral("quote"));
    const QStringList before = theme.seededLayouts;
    QVERIFY(!theme.ensureTemplateLayouts());
    // A blocked kind is not recorded as seeded, and the call reports no change.
    QCOMPARE(theme.seededLayouts, before);
    QCOMPARE(theme.slides.size(), 1);

    // A lower-third layout's name blocks nothing.
    Theme other;
    ThemeLayout lowerThird;
    lowerThird.name = QStringLiteral("Image Left");
    lowerThird.role = QStringLiteral("lowerThird");
    other.slides = {lowerThird};
    QVERIFY(other.ensureTemplateLayouts());
    QVERIFY(layoutIds(other).contains(QStringLiteral("layout-image-left-std")));
}

void TestSeededLayouts::compareBeforeTemplates()
{
    Theme theme;
    // A title template already stands at index 2, with no compare layouts before it.
    theme.slides = {makeLyricsLayout(theme, u"Lyrics"_qs, u"fill"_qs),
                    makeScriptureLayout(theme, u"Bible"_qs, u"fill"_qs),
                    *presentationTemplateLayout(u"title"_qs, TemplateStyle(), u"std"_qs)};
    theme.ensureSeededLayouts();
    // The compare layouts are inserted after the Bible layout instead of being appended, which
    // pushes the title template from index 2 to 5.
    QCOMPARE(theme.slides.at(2).id, QStringLiteral("compare2-fill"));
    QCOMPARE(theme.slides.at(3).id, QStringLiteral("compare3-fill"));
    QCOMPARE(theme.slides.at(4).id, QStringLiteral("compare4-fill"));
    QCOMPARE(theme.slides.at(5).id, QStringLiteral("layout-title-std"));
}

void TestSeededLayouts::standardGeometry()
{
    Theme theme;
    // The theme values differ from each other, so each check below shows which setting a box takes
    // its value from.
    theme.sectionLabelColor = QColor(1, 1, 1);
    theme.textAlign = TextAlignment::leading;
    theme.scriptureAlign = TextAlignment::trailing;
    theme.lineSpacing = 12;
    const ThemeLayout lyrics = makeLyricsLayout(theme, u"Lyrics"_qs, u"fill"_qs);
    QCOMPARE(lyrics.id, QStringLiteral("lyrics-fill"));
    QCOMPARE(lyrics.objects.size(), 2);
    const ThemeObject &label = lyrics.objects.at(0);
    QCOMPARE(label.id, QStringLiteral("section-fill"));
    QCOMPARE(label.label, QStringLiteral("Section label"));
    QVERIFY(rectNear(label.rect, 0.05, 0.04, 0.9, 0.037037037037037035));
    QCOMPARE(label.color, QColor(1, 1, 1));
    QCOMPARE(label.fontSize, 28.0);
    // The section label stays centred; textAlign applies to the lyrics text only.
    QCOMPARE(label.alignment, TextAlignment::center);
    const ThemeObject &text = lyrics.objects.at(1);
    QCOMPARE(text.id, QStringLiteral("text-fill"));
    QCOMPARE(text.label, QStringLiteral("Lyrics"));
    QVERIFY(rectNear(text.rect, 0.05, 0.1, 0.9, 0.8));
    QCOMPARE(text.alignment, TextAlignment::leading);
    QCOMPARE(text.lineSpacing, 12.0);
    QCOMPARE(text.zIndex, 1);

    const ThemeLayout bible = makeScriptureLayout(theme, u"Bible"_qs, u"fill"_qs);
    QCOMPARE(bible.id, QStringLiteral("bible-fill"));
    QCOMPARE(bible.objects.size(), 3);
    QVERIFY(rectNear(bible.objects.at(0).rect, 0.05, 0.1, 0.9, 0.74));
    // The verse follows scriptureAlign, while the reference below it stays centred.
    QCOMPARE(bible.objects.at(0).alignment, TextAlignment::trailing);
    // The theme's line spacing of 12 reaches the lyrics text but not the verse, which has 10.
    QCOMPARE(bible.objects.at(0).lineSpacing, 10.0);
    QVERIFY(rectNear(bible.objects.at(1).rect, 0.05, 0.86, 0.9, 0.06));
    QCOMPARE(bible.objects.at(1).alignment, TextAlignment::center);
    // The boxes stack without overlap: the verse ends at 0.1 + 0.74 = 0.84, the reference runs
    // from 0.86 to 0.92, and the translation from there to 0.97.
    QVERIFY(rectNear(bible.objects.at(2).rect, 0.05, 0.92, 0.9, 0.05));
    QCOMPARE(bible.objects.at(2).zIndex, 2);
    QCOMPARE(bible.objects.at(2).fontSize, 24.0);
}

void TestSeededLayouts::compareGeometry_data()
{
    QTest::addColumn<int>("n");
    // t is the usable height of a panel: the row height less a margin of 0.03 above and below, so
    // 1 - 0.06 = 0.94 for one row and 0.5 - 0.06 = 0.44 for two. The width w follows the same way
    // from the columns, for example 1/2 - 0.06 = 0.44.
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<QPointF>>("labels");
    QTest::addColumn<double>("w");

    // Two columns use a font scale of 0.5, and three columns the smaller 0.45.
    QTest::newRow("2") << 2 << 0.94 << 0.5 << QList<QPointF>{{0.03, 0.03}, {0.53, 0.03}} << 0.44;
    QTest::newRow("3") << 3 << 0.94 << 0.45
                       << QList<QPointF>{{0.03, 0.03},
                                         {1.0 / 3 + 0.03, 0.03},
                                         {2.0 / 3 + 0.03, 0.03}}
                       << 1.0 / 3 - 0.06;
    // Four panels form two rows of two instead of one row of four, so this row has the width of
    // "2" but less than half its height.
    QTest::newRow("4") << 4 << 0.44 << 0.5
                       << QList<QPointF>{{0.03, 0.03}, {0.53, 0.03}, {0.03, 0.53}, {0.53, 0.53}}
                       << 0.44;
    // Five panels use three columns and two rows, which leaves the last cell empty.
    QTest::newRow("5") << 5 << 0.44 << 0.45
                       << QList<QPointF>{{0.03, 0.03},
                                         {1.0 / 3 + 0.03, 0.03},
                                         {2.0 / 3 + 0.03, 0.03},
                                         {0.03, 0.53},
                                         {1.0 / 3 + 0.03, 0.53}}
                       << 1.0 / 3 - 0.06;
}

void TestSeededLayouts::compareGeometry()
{
    QFETCH(int, n);
    QFETCH(double, t);
    QFETCH(double, scale);
    QFETCH(QList<QPointF>, labels);
    QFETCH(double, w);
    Theme theme;
    const ThemeLayout layout = makeCompareLayout(theme, n, u"fill"_qs);
    QCOMPARE(layout.id, QStringLiteral("compare%1-fill").arg(n));
    QCOMPARE(layout.name, QStringLiteral("Compare %1").arg(n));
    QCOMPARE(layout.objects.size(), 3 * n);
    // Each panel adds three objects in a fixed order, label, verse and reference, so panel i
    // starts at index 3 * i. The numbers in ids and placeholders count from 1.
    for (int i = 0; i < n; ++i) {
        const ThemeObject &label = layout.objects.at(3 * i);
        const ThemeObject &verse = layout.objects.at(3 * i + 1);
        const ThemeObject &ref = layout.objects.at(3 * i + 2);
        const QPointF p = labels.at(i);
        // For n = 4 and i = 2 the panel starts at y = 0.53 with t = 0.44. The label is 0.0528
        // high, the verse starts at 0.53 + 0.0616 = 0.5916, and the reference at 0.53 + 0.3608 =
        // 0.8908, ending at 0.9612.
        QVERIFY(rectNear(label.rect, p.x(), p.y(), w, 0.12 * t));
        QVERIFY(rectNear(verse.rect, p.x(), p.y() + 0.14 * t, w, 0.68 * t));
        QVERIFY(rectNear(ref.rect, p.x(), p.y() + 0.82 * t, w, 0.16 * t));
        QCOMPARE(label.id, QStringLiteral("lbl%1-c%2-fill").arg(i + 1).arg(n));
        QCOMPARE(verse.text, QStringLiteral("{{verse:%1}}").arg(i + 1));
        QCOMPARE(ref.label, QStringLiteral("Reference %1").arg(i + 1));
        // A scale of 0.5 gives a label of 12 and a verse of 30; 0.45 gives 10.8 and 27.
        QVERIFY(near(label.fontSize, scale * 24));
        QVERIFY(near(verse.fontSize, scale * 60));
        QCOMPARE(ref.zIndex, 3 * i + 2);
    }
    // Zero panels must give an empty layout, although the size of a panel depends on dividing by
    // the number of columns.
    QVERIFY(makeCompareLayout(theme, 0, u"fill"_qs).objects.isEmpty());
}

void TestSeededLayouts::sectionLabelUpgrade_data()
{
    QTest::addColumn<QString>("themeId");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("letterSpacing");
    QTest::addColumn<bool>("upgraded");

    // The alpha of 128 differs from the opaque colours in other rows and must not prevent a match.
    const QColor red(200, 16, 46, 128);
    // The font size is compared with a narrow tolerance: a difference of 1e-11 still matches,
    // while 1e-7 in the next row does not.
    QTest::newRow("within precision, alpha ignored")
            << "default-dark" << 22.00000000001 << red << false << 0.0 << true;
    QTest::newRow("size off") << "default-dark" << 22.0000001 << red << false << 0.0 << false;
    QTest::newRow("other size") << "default-dark" << 23.0 << red << false << 0.0 << false;
    // Bold text or any letter spacing means that the label no longer has the old plain style, so
    // it is kept as it is.
    QTest::newRow("bold") << "default-dark" << 22.0 << red << true << 0.0 << false;
    QTest::newRow("spaced") << "default-dark" << 22.0 << red << false << 1.0 << false;
    // One step in the blue channel, 47 instead of 46, is enough to count as a colour of the user's
    // own.
    QTest::newRow("other colour") << "default-dark" << 22.0 << QColor(200, 16, 47) << false << 0.0
                                  << false;
    // Each built-in theme has its own pair of size and colour that is recognised, here 24 with a
    // light red.
    QTest::newRow("bold-red") << "bold-red" << 24.0 << QColor(255, 184, 192) << false << 0.0
                              << true;
    QTest::newRow("minimal-white")
            << "minimal-white" << 20.0 << QColor(155, 11, 34) << false << 0.0 << true;
    // Theme ids are compared with their case, so this one is not taken for a built-in theme.
    QTest::newRow("id in another case") << "Default-Dark" << 22.0 << red << false << 0.0 << false;
}

void TestSeededLayouts::sectionLabelUpgrade()
{
    QFETCH(QString, themeId);
    QFETCH(double, fontSize);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    QFETCH(double, letterSpacing);
    QFETCH(bool, upgraded);

    Theme theme;
    theme.id = themeId;
    ThemeLayout lyrics = makeLyricsLayout(theme, u"Lyrics"_qs, u"fill"_qs);
    // This is a reference into the layout, so the edits below change the layout itself. They have
    // to come before the copy that follows, which gives both layouts the same label.
    ThemeObject &label = lyrics.objects[0];
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.letterSpacing = letterSpacing;
    ThemeLayout lower = lyrics;
    lower.role = QStringLiteral("lowerThird");
    // The lower third comes first and would match by its values. Only its role keeps it from being
    // upgraded, and the search has to go on to the next layout.
    theme.slides = {lower, lyrics};
    QCOMPARE(theme.upgradeBuiltInSectionLabels(), upgraded);
    const ThemeObject &after = theme.slides.at(1).objects.at(0);
    QCOMPARE(theme.slides.at(0).objects.at(0).fontSize, fontSize); // lower thirds untouched
    if (upgraded) {
        QCOMPARE(after.fontSize, 44.0);
        QVERIFY(after.bold && after.allCaps);
        QVERIFY(near(after.letterSpacing, 16.528925619834713));
        QVERIFY(near(after.rect.height(), 0.055));
        // The box grows downwards, from a height of about 0.037 to 0.055, while its top edge stays
        // at 0.04.
        QVERIFY(near(after.rect.y(), 0.04));
    } else {
        QCOMPARE(after.fontSize, fontSize);
    }
}

QTEST_GUILESS_MAIN(TestSeededLayouts)
#include "tst_seededlayouts.moc"
