/*
 * Checks the built-in lower third presets against literal expected values: their order, names and
 * ids, the lookups that find them, copying one into a user layout, and the objects and motions
 * inside each. Most of the checking is driven by a table, where objects_data() supplies one row
 * per preset and objects() turns the real preset into text and compares it with the row. That text
 * rounds numbers and shortens loops, so specialMotions() reads the same presets again and checks
 * the exact fields. A change to a preset therefore usually needs a matching edit in the table, and
 * a new preset needs a row there as well as entries in both lists of catalogue().
 */
#include "presetdescription.h"
#include "render/lowerthirdpresets.h"

#include <QtTest>

using namespace qiv;
using namespace qiv::test;

namespace {

// Searches in list order and returns the first object with the given id, or nullptr when there is
// none. The result points into the layout's own list, not at a copy. specialMotions() uses the
// results without a null check, so the ids it passes must exist in the preset.
const ThemeObject *findObject(const ThemeLayout &layout, const QString &id)
{
    for (const ThemeObject &object : layout.objects) {
        if (object.id == id)
            return &object;
    }
    return nullptr;
}

// Expected motion text. Each track reads as property, start value, end value, time span in seconds
// and easing, so "offsetY 0.03>0 0-0.45 expoOut" goes from 0.03 to 0 during the first 0.45 s. The
// offsets here are rounded: specialMotions() checks that they are really 0.025 and 0.015.
const char *const classicMotion
        = "in rise[offsetY 0.03>0 0-0.45 expoOut; opacity 0>1 0-0.3 easeOut]"
          " | out drop[offsetY 0>0.02 0-0.3 easeIn; opacity 1>0 0-0.3 "
          "easeIn]";
// Shared endings for many rows, differing only in length, 0.3 s against 0.25 s. They are plain
// char pointers, so a row has to wrap them in QString::fromLatin1() before joining them to another
// literal with +.
const char *const fade3 = "out fade[opacity 1>0 0-0.3 easeIn]";
const char *const fade25 = "out fade[opacity 1>0 0-0.25 easeIn]";

} // namespace

// Qt Test runs the private slots in the order they are declared. objects_data() is not a test of
// its own: the name suffix makes it the data source for objects(), which runs once for each row.
class TestLowerThirdPresets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue();
    void lookups();
    void copyAsLayout();
    void objects_data();
    void objects();
    void specialMotions();
};

// Pins the order of the presets as well as their content, since ids and names are collected in
// list order and compared as whole lists. The two expected lists run in parallel, so a preset that
// moves must move in both.
void TestLowerThirdPresets::catalogue()
{
    const QList<ThemeLayout> &presets = builtinLowerThirdPresets();
    QStringList ids;
    QStringList names;
    for (const ThemeLayout &layout : presets) {
        ids << layout.id;
        names << layout.name;
        QCOMPARE(layout.role, QStringLiteral("lowerThird"));
        QVERIFY(layout.lowerThirdContent.isEmpty());
        // The ticker is the one preset that must not be placed automatically. Its band has a fixed
        // box, 0,1010 1920x70 in the table.
        QCOMPARE(layout.autoPlace, layout.id != QLatin1String("preset.ticker"));
        QVERIFY(isLowerThirdPresetId(layout.id));
    }
    QCOMPARE(ids, (QStringList{"preset.classicBar", "preset.fullWidthBand", "preset.nameBug",
                               "preset.centeredCard", "preset.wipeBar", "preset.lineDraw",
                               "preset.splitBar", "preset.glassPanel", "preset.kinetic",
                               "preset.scriptureTag", "preset.socialHandle", "preset.ticker"}));
    QCOMPARE(names, (QStringList{"Classic Bar", "Full-Width Band", "Name Bug", "Centered Card",
                                 "Wipe Bar", "Line Draw", "Split Bar", "Glass Panel",
                                 "Kinetic Type", "Scripture Tag", "Social Handle", "Ticker"}));
    // The same list, with the same object ids, on every call.
    QCOMPARE(&builtinLowerThirdPresets(), &presets);
    QCOMPARE(builtinLowerThirdPresets().first().objects.first().id, QStringLiteral("panel"));
}

void TestLowerThirdPresets::lookups()
{
    // Ids of copied layouts start with "lt-" and must not count as presets. Matching is case
    // sensitive, both for this test and for the lookup below, so "Preset.classicBar" and
    // "preset.classicbar" are both rejected.
    QVERIFY(!isLowerThirdPresetId(QStringLiteral("lt-1234abcd")));
    QVERIFY(!isLowerThirdPresetId(QStringLiteral("Preset.classicBar")));
    QVERIFY(findLowerThirdPreset(QStringLiteral("preset.glassPanel")));
    QVERIFY(!findLowerThirdPreset(QStringLiteral("preset.classicbar")));
    // An empty id finds nothing instead of falling back to a default, unlike the lookup by style.
    QVERIFY(!findLowerThirdPreset(QString()));
    QCOMPARE(presetForLowerThirdStyle(LowerThirdStyle::centeredCard).id,
             QStringLiteral("preset.centeredCard"));
    QCOMPARE(presetForLowerThirdStyle(LowerThirdStyle::fullWidthBand).id,
             QStringLiteral("preset.fullWidthBand"));
    // Values that match no style, whether too high or negative, fall back to Classic Bar, so this
    // lookup gives a usable preset even for a bad stored number.
    QCOMPARE(presetForLowerThirdStyle(LowerThirdStyle(9)).id, QStringLiteral("preset.classicBar"));
    QCOMPARE(presetForLowerThirdStyle(LowerThirdStyle(-1)).id, QStringLiteral("preset.classicBar"));
}

// A copy gets a new id but keeps the objects of its source. The two calls cover both ways of
// naming it: an empty name keeps the source's name, and any other name replaces it.
void TestLowerThirdPresets::copyAsLayout()
{
    const ThemeLayout band = *findLowerThirdPreset(QStringLiteral("preset.fullWidthBand"));
    const ThemeLayout copy = copyAsLowerThirdLayout(band, QString());
    QCOMPARE(copy.name, QStringLiteral("Full-Width Band"));
    QVERIFY(copy.id.startsWith(QLatin1String("lt-")));
    // Three characters for "lt-" plus eight more, the same shape as "lt-1234abcd" in lookups().
    QCOMPARE(copy.id.size(), 11);
    QVERIFY(!isLowerThirdPresetId(copy.id));
    QCOMPARE(copy.role, QStringLiteral("lowerThird"));
    QVERIFY(copy.autoPlace);
    QCOMPARE(copy.objects.size(), band.objects.size());
    // Compares the objects through their text form, so a difference smaller than that text's
    // rounding would not show up here.
    for (int i = 0; i < copy.objects.size(); ++i)
        QCOMPARE(describeObject(copy.objects.at(i)), describeObject(band.objects.at(i)));
    // The source is altered so that its role is no longer the right one. The copy must set the
    // role to "lowerThird" regardless of the source, yet carry the content setting over unchanged.
    ThemeLayout content = band;
    content.role = QStringLiteral("other");
    content.lowerThirdContent = QStringLiteral("lyrics");
    const ThemeLayout named = copyAsLowerThirdLayout(content, QStringLiteral("Mine"));
    QCOMPARE(named.name, QStringLiteral("Mine"));
    QCOMPARE(named.role, QStringLiteral("lowerThird"));
    QCOMPARE(named.lowerThirdContent, QStringLiteral("lyrics"));
    // Two copies of the same band need different ids, or one could not be told from the other.
    QVERIFY(named.id != copy.id);
}

// Each row holds the preset's key without the "preset." prefix, then the object texts and the
// motion texts. Both lists follow the order of the layout's objects, so entry n of one belongs to
// entry n of the other. Long texts are split over several adjacent literals, which the compiler
// joins; only a comma ends an entry, and a lost one would merge two objects into one string.
void TestLowerThirdPresets::objects_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("motions");

    // The title box ends at 860 + 60 = 920 with its text aligned to the bottom, and the subtitle
    // starts at 924 with its text aligned to the top. The two lines therefore stay 4 units apart
    // whatever their font sizes. Several later rows use the same arrangement.
    QTest::newRow("classicBar")
            << "classicBar"
            << QStringList{"shape rect {{panel}} fit z0 guides title+subtitle both 10/24/10/18",
                           "shape rect {{accent}} fit z1 guides title+subtitle both 10/24/10/18 "
                           "pin "
                           "leading 6",
                           "text {{title}} 84,860 1500x60 36 System bold {{text}} leading/bottom "
                           "lh "
                           "1.2 z2",
                           "text {{subtitle}} 84,924 1500x40 16 System Mono {{textDim}} "
                           "leading/top "
                           "track 2 lh 1.2 z2"}
            << QStringList{classicMotion, classicMotion, classicMotion, classicMotion};

    // The adjacent literals are joined before + is applied, so this adds one literal to a QString.
    const QString bandText = "in fade[opacity 0>1 0.2-0.5 easeOut; offsetY 0.01>0 0.2-0.6 "
                             "expoOut] | "
                             + QString::fromLatin1(fade3);
    QTest::newRow("fullWidthBand")
            << "fullWidthBand"
            << QStringList{"shape rect {{panel}} 0,0 1920x1 z0 guides title+subtitle vertical "
                           "10/0/10/0",
                           "shape rect {{accent}} 0,0 1920x1 z1 guides title+subtitle vertical "
                           "13/0/10/0 pin top 3",
                           "text {{title}} 40,860 1840x58 34 System bold {{text}} leading/bottom "
                           "lh 1.2 z2",
                           "text {{subtitle}} 40,923 1840x34 15 System Mono {{textDim}} "
                           "leading/top track 2 lh 1.2 z2"}
            << QStringList{"in wipeUp[maskTop 1>0 0-0.4 expoOut] | " + QString::fromLatin1(fade3),
                           "in wipeRight[maskRight 1>0 0.1-0.6 expoOut] | "
                                   + QString::fromLatin1(fade3),
                           bandText, bandText};

    // All four objects share this motion, and specialMotions() checks that they scale about the
    // group. Together that makes the bug grow as one piece; scaling each object about itself would
    // pull the parts away from each other.
    const QString bug = "in pop[scale 0.8>1 0-0.4 backOut; opacity 0>1 0-0.2 easeOut] | out "
                        "fade[scale 1>0.95 0-0.25 easeIn; opacity 1>0 0-0.25 easeIn]";
    QTest::newRow("nameBug")
            << "nameBug"
            << QStringList{"shape rounded {{panel}} fit z0 guides title+subtitle both 8/14/5/14",
                           "shape rect {{accent}} fit z1 guides subtitle both 5/14/5/0 pin "
                           "leading 3",
                           "text {{title}} 74,900 800x34 22 System bold {{text}} leading/bottom "
                           "lh 1.2 z2",
                           "text {{subtitle}} 74,938 800x24 12 System Mono {{textDim}} "
                           "leading/top track 1.5 lh 1.2 z2"}
            << QStringList{bug, bug, bug, bug};

    // Used for both accent lines of the card, the one pinned to the top and the one pinned to the
    // bottom, so they draw at the same moment.
    const QString rule = "in drawOut[scaleX 0>1 0.1-0.6 expoOut; opacity 0>1 0.1-0.2 easeOut] | "
                         + QString::fromLatin1(fade3);
    const QString cardText
            = "in fade[opacity 0>1 0.2-0.55 easeOut] | " + QString::fromLatin1(fade3);
    QTest::newRow("centeredCard")
            << "centeredCard"
            << QStringList{"shape rounded {{panel}} fit z0 guides title+subtitle both 28/36/28/36",
                           "shape rect {{accent}} fit z1 guides title+subtitle both 10/6/0/6 pin "
                           "top 2",
                           "shape rect {{accent}} fit z1 guides title+subtitle both 0/6/10/6 pin "
                           "bottom 2",
                           "text {{title}} 160,850 1600x60 40 System bold {{text}} center/bottom "
                           "lh 1.2 z2",
                           "text {{subtitle}} 160,918 1600x30 18 System Mono {{textDim}} "
                           "center/top track 2 lh 1.2 z2"}
            << QStringList{"in fadeScale[scale 0.96>1 0-0.45 expoOut; opacity 0>1 0-0.3 easeOut] "
                           "| " + QString::fromLatin1(fade3),
                           rule, rule, cardText, cardText};

    // The entries are staggered: the accent starts at 0 s, the panel at 0.15, the title at 0.3 and
    // the subtitle at 0.38. The exit runs the other way, with the texts gone by 0.3 s, the panel
    // by 0.5 and the accent by 0.65. A change to one time can break this overlap.
    QTest::newRow("wipeBar")
            << "wipeBar"
            << QStringList{"shape rect {{panel}} fit z0 guides title+subtitle both 14/28/14/32",
                           "shape rect {{accent}} fit z1 guides title+subtitle both 14/44/14/0 pin "
                           "leading 16",
                           "text {{title}} 120,852 1500x60 40 System bold {{text}} leading/bottom "
                           "lh 1.2 z2",
                           "text {{subtitle}} 120,918 1500x32 18 System Mono {{textDim}} "
                           "leading/top track 2 lh 1.2 z2"}
            << QStringList{"in wipeRight[maskRight 1>0 0.15-0.65 expoOut] | out "
                           "wipeLeft[maskRight 0>1 0.15-0.5 easeIn]",
                           "in wipeDown[maskBottom 1>0 0-0.3 expoOut] | out wipeUp[maskTop 0>1 "
                           "0.4-0.65 easeIn]",
                           "in emerge[shiftX -1>0 0.3-0.8 expoOut; maskLeft 1>0 0.3-0.8 expoOut] "
                           "| out submerge[shiftX 0>-1 0-0.3 easeIn; maskLeft 0>1 0-0.3 easeIn]",
                           "in emerge[shiftX -1>0 0.38-0.88 expoOut; maskLeft 1>0 0.38-0.88 "
                           "expoOut] | out submerge[shiftX 0>-1 0-0.3 easeIn; maskLeft 0>1 0-0.3 "
                           "easeIn]"};

    // The line lies between the texts: the title box ends at 846 + 64 = 910, the line covers 915
    // to 919 and the subtitle starts at 926. The texts mirror each other, the title with shiftY 1
    // and a bottom mask, the subtitle with shiftY -1 and a top mask, so both seem to come out of
    // the line.
    QTest::newRow("lineDraw")
            << "lineDraw"
            << QStringList{"shape rect {{accent}} 84,915 10x4 z1 guides title+subtitle horizontal "
                           "0/0/0/0",
                           "text {{title}} 84,846 1500x64 44 System bold {{text}} leading/bottom "
                           "lh 1.2 bannerShadow z2",
                           "text {{subtitle}} 84,926 1500x32 18 System Mono {{textDim}} "
                           "leading/top track 3 lh 1.2 bannerShadow z2"}
            << QStringList{"in draw[maskRight 1>0 0-0.55 expoOut] | out retract[maskLeft 0>1 "
                           "0.2-0.6 easeIn]",
                           "in emerge[shiftY 1>0 0.2-0.75 expoOut; maskBottom 1>0 0.2-0.75 "
                           "expoOut] | out submerge[shiftY 0>1 0-0.35 easeIn; maskBottom 0>1 "
                           "0-0.35 easeIn]",
                           "in emerge[shiftY -1>0 0.3-0.8 expoOut; maskTop 1>0 0.3-0.8 expoOut] | "
                           "out submerge[shiftY 0>-1 0-0.35 easeIn; maskTop 0>1 0-0.35 easeIn]"};

    // Shared by the panel and the title it fits, while the next motion serves the accent bar and
    // the subtitle. A text and its bar must use the same motion, or the text would slide out of
    // its bar.
    const QString left = "in slideFromLeft[offsetX -0.35>0 0-0.55 expoOut; opacity 0>1 0-0.25 "
                         "easeOut] | out slideToLeft[offsetX 0>-0.3 0-0.35 easeIn; opacity 1>0 "
                         "0-0.3 easeIn]";
    const QString right = "in slideFromRight[offsetX 0.35>0 0.1-0.65 expoOut; opacity 0>1 "
                          "0.1-0.35 easeOut] | out slideToRight[offsetX 0>0.3 0-0.35 easeIn; "
                          "opacity 1>0 0-0.3 easeIn]";
    QTest::newRow("splitBar")
            << "splitBar"
            << QStringList{"shape rect {{panel}} fit z0 guides title both 12/24/12/28",
                           "shape rect {{accent}} fit z0 guides subtitle both 8/24/8/24",
                           "text {{title}} 84,852 1500x56 38 System bold {{text}} leading/bottom "
                           "lh 1.2 z2",
                           "text {{subtitle}} 84,930 1500x30 18 System Mono {{text}} leading/top "
                           "track 2 lh 1.2 z2"}
            << QStringList{left, right, left, right};

    // The texts start 0.15 s after the panel but leave over the same 0.35 s, so the whole panel
    // blurs away together.
    const QString glassText = "in focus[opacity 0>1 0.15-0.55 easeOut; blur 10>0 0.15-0.55 "
                              "expoOut] | out defocus[opacity 1>0 0-0.35 easeIn; blur 0>16 0-0.35 "
                              "easeIn]";
    QTest::newRow("glassPanel")
            << "glassPanel"
            << QStringList{"shape rounded {{panel}} fit z0 guides title+subtitle both 18/24/18/32 "
                           "stroke 1 #33ffffff",
                           "shape rect {{accent}} fit z1 guides title+subtitle both 0/12/0/0 pin "
                           "leading 3",
                           "text {{title}} 108,856 1500x56 38 System bold {{text}} leading/bottom "
                           "lh 1.2 z2",
                           "text {{subtitle}} 108,918 1500x30 17 System {{textDim}} leading/top "
                           "lh 1.2 z2"}
            << QStringList{"in focus[blur 24>0 0-0.5 expoOut; scale 1.04>1 0-0.5 expoOut; opacity "
                           "0>1 0-0.35 easeOut] | out defocus[opacity 1>0 0-0.35 easeIn; blur "
                           "0>16 0-0.35 easeIn]",
                           "in grow[scaleY 0>1 0.2-0.6 expoOut; opacity 0>1 0.2-0.3 easeOut] | "
                                   + QString::fromLatin1(fade3),
                           glassText, glassText};

    // The title has no "in" part, because its characters bring it in one after another. In
    // "0.45/0.03/0" the first number is the duration and the second the stagger, rounded from the
    // 0.028 checked in specialMotions().
    QTest::newRow("kinetic")
            << "kinetic"
            << QStringList{"text {{title}} 84,836 1700x72 56 System bold {{text}} leading/bottom "
                           "lh 1.2 bannerShadow z2",
                           "shape rect {{accent}} 86,918 80x5 z1",
                           "text {{subtitle}} 84,934 1500x32 20 System Mono {{textDim}} "
                           "leading/top track 3 lh 1.2 bannerShadow z2"}
            << QStringList{"out fade[opacity 1>0 0-0.3 easeIn; offsetY 0>0.01 0-0.3 easeIn] | text "
                           "character rise 0.45/0.03/0 easeOut",
                           "in draw[maskRight 1>0 0.25-0.65 expoOut] | "
                                   + QString::fromLatin1(fade3),
                           "in rise[opacity 0>1 0.45-0.8 easeOut; offsetY 0.01>0 0.45-0.85 "
                           "expoOut] | "
                                   + QString::fromLatin1(fade3)};

    // Used by both the capsule and the title inside it, so the tag and its text appear and fade
    // together.
    const QString pop = "in pop[scale 0.6>1 0-0.45 backOut; opacity 0>1 0-0.2 easeOut] | "
                        + QString::fromLatin1(fade25);
    QTest::newRow("scriptureTag")
            << "scriptureTag"
            << QStringList{"shape capsule {{accent}} fit z0 guides title both 8/18/8/18",
                           "text {{title}} 84,880 900x36 26 System bold {{text}} leading/bottom "
                           "lh 1.2 z1",
                           "text {{subtitle}} 66,934 900x22 14 System Mono caps {{textDim}} "
                           "leading/top track 2 lh 1.2 bannerShadow z2"}
            << QStringList{pop, pop,
                           "in fade[opacity 0>1 0.25-0.55 easeOut] | "
                                   + QString::fromLatin1(fade25)};

    // The exit of the panel and both texts; the dot uses the plain fade of the same length
    // instead.
    const QString sink = "out fade[opacity 1>0 0-0.25 easeIn; offsetY 0>0.01 0-0.25 easeIn]";
    const QString slide = "in slide[offsetX -0.02>0 0.22-0.62 expoOut; opacity 0>1 0.22-0.52 "
                          "easeOut] | "
                          + sink;
    // The dot is centred on the title: its box has its middle at 890 + 8 = 898, and the title,
    // aligned to the middle, at 878 + 20 = 898. Moving one means moving the other.
    QTest::newRow("socialHandle")
            << "socialHandle"
            << QStringList{"shape capsule {{panel}} fit z0 guides dot+title+subtitle both "
                           "12/20/12/26",
                           "shape ellipse {{accent}} 84,890 16x16 z1",
                           "text {{title}} 112,878 900x40 30 System bold {{text}} leading/middle "
                           "lh 1.2 z2",
                           "text {{subtitle}} 112,922 900x22 14 System Mono {{textDim}} "
                           "leading/top track 2 lh 1.2 z2"}
            << QStringList{"in wipeRight[maskRight 1>0 0-0.45 expoOut] | " + sink,
                           "in pop[scale 0>1 0.15-0.55 backOut] | " + QString::fromLatin1(fade25),
                           slide, slide};

    const QString band = "in rise[offsetY 0.08>0 0-0.45 expoOut] | out drop[offsetY 0>0.08 0-0.35 "
                         "easeIn]";
    // The title's box starts at x 1920, exactly where the 1920 wide band ends, so the crawl begins
    // outside it. The title leaves with the same drop as the band. Its text shows just the word
    // "loop", and the tracks behind it are checked in specialMotions().
    QTest::newRow("ticker")
            << "ticker"
            << QStringList{"shape rect {{panel}} 0,1010 1920x70 z0",
                           "text {{title}} 1920,1022 9600x46 30 System {{text}} leading/middle lh "
                           "1.2 z1",
                           "shape rect {{accent}} 0,1010 10x70 z2 guides subtitle horizontal "
                           "0/30/0/24",
                           "text {{subtitle}} 30,1022 600x46 18 System Mono bold caps {{text}} "
                           "leading/middle track 2 lh 1.2 z3"}
            << QStringList{band, "out drop[offsetY 0>0.08 0-0.35 easeIn] | loop", band, band};
}

// Runs once per row. The texts do not contain the object ids, so a renamed object passes here and
// is caught only where another test looks it up.
void TestLowerThirdPresets::objects()
{
    QFETCH(QString, preset);
    QFETCH(QStringList, objects);
    QFETCH(QStringList, motions);
    const std::optional<ThemeLayout> layout = findLowerThirdPreset("preset." + preset);
    QVERIFY(layout);
    QStringList described;
    QStringList moves;
    for (const ThemeObject &object : layout->objects) {
        described << describeObject(object);
        moves << describeMotion(object.motion, QString());
        // The motion is read without a check, so every object of a preset must have one. The three
        // conditions here have no place in the table because they hold for all presets: no change
        // motion, nothing hidden and no text fitting.
        QVERIFY(!object.motion->change);
        QVERIFY(object.visible);
        QVERIFY(!object.textFit);
    }
    QCOMPARE(described, objects);
    QCOMPARE(moves, motions);
}

// Covers what the table cannot show: the scaling origin, values lost to rounding, the tracks of
// the loop and the parts of a motion that are absent.
void TestLowerThirdPresets::specialMotions()
{
    // Unwraps the lookup result directly, so the key must name an existing preset. It is given
    // without the prefix, as in the table.
    const auto preset = [](const char *key) {
        return *findLowerThirdPreset(QString::fromLatin1("preset.") + QLatin1String(key));
    };
    // Name Bug scales about the group; everything else about its own object.
    for (const ThemeLayout &layout : builtinLowerThirdPresets()) {
        // Comparing two conditions checks both directions at once: each Name Bug object must use
        // the group, and no object of another preset may.
        for (const ThemeObject &object : layout.objects)
            QCOMPARE(object.motion->origin == ObjectMotion::Origin::group,
                     layout.id == QLatin1String("preset.nameBug"));
    }
    // The exact spacing values the table rounds.
    const ThemeLayout classic = preset("classicBar");
    // Line spacing is stored as the extra beyond the font size, so "lh 1.2" at size 36 becomes 36
    // * 0.2 = 7.2.
    QCOMPARE(findObject(classic, "title")->lineSpacing, 36 * 0.2);
    // Letter spacing is stored as a percentage of the font size: "track 2" at size 16 gives 2 / 16
    // * 100 = 12.5. Name Bug reaches the same figure from 1.5 at size 12.
    QCOMPARE(findObject(classic, "subtitle")->letterSpacing, 12.5);
    QCOMPARE(findObject(preset("nameBug"), "subtitle")->letterSpacing, 1.5 / 12 * 100);
    const ThemeObject *bannerTitle = findObject(preset("lineDraw"), "title");
    QCOMPARE(bannerTitle->shadowColor, QColor(0, 0, 0, 179));
    QCOMPARE(findObject(classic, "stripe")->fillToken, QStringLiteral("{{accent}}"));
    // Keyframe 0 of the entry is its start value, shown as 0.03 in the table. The exit below reads
    // keyframe 1, its end value, shown there as 0.02.
    QCOMPARE(findObject(preset("classicBar"), "panel")
                     ->motion->in->tracks.at(0)
                     .keyframes.at(0)
                     .value,
             0.025);
    QCOMPARE(findObject(preset("classicBar"), "panel")
                     ->motion->out->tracks.at(0)
                     .keyframes.at(1)
                     .value,
             0.015);

    // The crawl loops over 20 s with two linear tracks.
    const ThemeObject *crawl = findObject(preset("ticker"), "title");
    QVERIFY(!crawl->motion->in);
    QVERIFY(crawl->motion->loop);
    QCOMPARE(describeTracks(*crawl->motion->loop),
             QStringLiteral("offsetX 0>-1 0-20 linear; shiftX 0>-1 0-20 linear"));
    // Kinetic Type's title comes in by its text animation alone.
    const ThemeObject *kinetic = findObject(preset("kinetic"), "title");
    QVERIFY(!kinetic->motion->in);
    QCOMPARE(kinetic->motion->text->stagger, 0.028);
    QCOMPARE(kinetic->motion->text->duration, 0.45);
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include must stay,
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLowerThirdPresets)
#include "tst_lowerthirdpresets.moc"
