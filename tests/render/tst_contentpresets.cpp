/*
 * Pins down the built-in lower-third presets: the builders that make their objects, the catalogue
 * and its lookups, and the exact geometry, styling and motion of the objects. Objects and motions
 * are turned into short description strings, so a table row can state a whole object in one line
 * and a changed value shows up as a text difference. Lyric and scripture rows share one set of
 * columns, one row writer and one checker. The compare presets are generated per column count, so
 * their expected strings are computed in loops instead. The final table covers how numbered verse
 * placeholders are counted.
 */
#include "presetdescription.h"

#include "model/contentpresets.h"
#include "model/texttransitions.h"

#include "model/constants.h"

#include <QtTest>

using namespace qiv;
using namespace qiv::test;

namespace {

// Returns a pointer into the layout's own list, so it is valid only while that layout lives
// unchanged. The first object with the id wins; null means there is none.
const ThemeObject *findObject(const ThemeLayout &layout, const QString &id)
{
    for (const ThemeObject &object : layout.objects) {
        if (object.id == id)
            return &object;
    }
    return nullptr;
}

// Gives describeMotion() the name for its change part. No motion or no change gives an empty
// string, and a change that matches no known transition gives "custom".
QString changeName(const ThemeObject &object)
{
    if (!object.motion || !object.motion->change)
        return QString();
    const auto transition = textTransitionOf(object.motion->change);
    return transition ? textTransitionKey(*transition) : QStringLiteral("custom");
}

// Description of the standard fade starting at 0. Rows write just "fade" and checkObjectRow() puts
// this text in its place. Each part reads as property, from>to, start-end and curve, with tracks
// separated by semicolons.
const QString fade = QStringLiteral(
        "in fade[opacity 0>1 0-0.35 easeOut] | out fade[opacity 1>0 0-0.3 easeIn]");

} // namespace

// The slots share no state: each fetches the presets it needs, so they can run singly and in any
// order.
class TestContentPresets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textBuilder_data();
    void textBuilder();
    void shapeBuilderAndComposedMotion();
    void catalogueOrder();
    void catalogueAccess_data();
    void catalogueAccess();
    void lyricObjects_data();
    void lyricObjects();
    void scriptureObjects_data();
    void scriptureObjects();
    void staticPresetsOnlyFade();
    void compareGeometry_data();
    void compareGeometry();
    void compareMotions();
    void slotCount_data();
    void slotCount();
};

void TestContentPresets::textBuilder_data()
{
    QTest::addColumn<PresetTextStyle>("style");
    QTest::addColumn<QString>("colorToken");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("letterSpacing");
    QTest::addColumn<double>("lineSpacing");

    // A plain colour leaves the token empty. The line spacing is the extra beyond the font size:
    // at a line height of 1.18, 50 x 0.18 = 9.
    QTest::newRow("hex colour") << PresetTextStyle{.fontSize = 50,
                                                   .color = QStringLiteral("#336699")}
                                << QString() << QColor(0x33, 0x66, 0x99) << 0.0 << 9.0;
    // Alpha is the last pair here, so 80 becomes the alpha value. Qt's own eight-digit form puts
    // alpha first and would read this string as a different colour.
    QTest::newRow("hex with alpha, no hash")
            << PresetTextStyle{.fontSize = 40, .color = QStringLiteral("11223380")} << QString()
            << QColor(0x11, 0x22, 0x33, 0x80) << 0.0 << 7.2;
    // A token is kept as text and the colour itself stays white. Tracking becomes a percentage of
    // the font size: 1 / 50 x 100 = 2.
    QTest::newRow("token") << PresetTextStyle{.fontSize = 50,
                                              .color = QStringLiteral("{{accent}}"),
                                              .tracking = 1}
                           << QStringLiteral("{{accent}}") << QColor(Qt::white) << 2.0 << 9.0;
    // Two hex digits make no colour, so white remains and no token is set. Line spacing follows
    // the given line height: 20 x 0.5 = 10.
    QTest::newRow("unparsable keeps white")
            << PresetTextStyle{.fontSize = 20, .color = QStringLiteral("#12"), .lineHeight = 1.5}
            << QString() << QColor(Qt::white) << 0.0 << 10.0;
    // Tracking is divided by the font size, so size 0 has to give a spacing of 0 instead of a
    // division by zero. The style names no colour, which yields the {{text}} token.
    QTest::newRow("zero size") << PresetTextStyle{.fontSize = 0, .tracking = 3}
                               << QStringLiteral("{{text}}") << QColor(Qt::white) << 0.0 << 0.0;
}

void TestContentPresets::textBuilder()
{
    QFETCH(PresetTextStyle, style);
    QFETCH(QString, colorToken);
    QFETCH(QColor, color);
    QFETCH(double, letterSpacing);
    QFETCH(double, lineSpacing);

    const ThemeObject object = presetTextObject(
            QStringLiteral("lyrics"), QStringLiteral("Lyrics"), QStringLiteral("{{lyrics}}"),
            designRect(160, 820, 1600, 190), style, standardFadeMotion(0));
    QCOMPARE(object.id, QStringLiteral("lyrics"));
    QCOMPARE(object.kind, ThemeObjectKind::text);
    QCOMPARE(object.colorToken, colorToken);
    QCOMPARE(object.color, color);
    // An absolute tolerance is used because QCOMPARE compares doubles relatively, which does not
    // work when the expected value is 0, as in several rows.
    QVERIFY(qAbs(object.letterSpacing - letterSpacing) < 1e-9);
    QVERIFY(qAbs(object.lineSpacing - lineSpacing) < 1e-9);
    QCOMPARE(object.fontFamily, QStringLiteral("System"));
    // None of the rows sets maxLines, and without it the object gets no fit rule.
    QVERIFY(!object.textFit);
}

void TestContentPresets::shapeBuilderAndComposedMotion()
{
    // A colour name works as well as hex and fills fillColor, not the token. The nullopt arguments
    // leave the shape without a fit.
    const ThemeObject shape = presetShapeObject(QStringLiteral("band"), QStringLiteral("Band"),
                                                QStringLiteral("capsule"), QStringLiteral("red"),
                                                QRectF(), 3, std::nullopt, std::nullopt);
    QCOMPARE(shape.kind, ThemeObjectKind::shape);
    QCOMPARE(shape.fillColor, QColor(Qt::red));
    QVERIFY(shape.fillToken.isEmpty());
    QVERIFY(!shape.fit);

    // The mono flag switches the family from "System" to "System Mono", and maxLines creates the
    // textFit that the checks below dereference.
    const ThemeObject styled = presetTextObject(
            QStringLiteral("t"), QString(), QString(), QRectF(),
            {.mono = true, .shadow = softPresetShadow(), .maxLines = 3}, std::nullopt);
    QCOMPARE(styled.fontFamily, QStringLiteral("System Mono"));
    // 0x80 is 128 of 255, a black shadow at about half strength.
    QCOMPARE(styled.shadowColor, QColor(0, 0, 0, 0x80));
    QCOMPARE(styled.shadowDx, 0.0);
    QCOMPARE(styled.textFit->maxLines, 3);
    QCOMPARE(styled.textFit->minScale, 0.72);

    // An empty list of tracks leaves that phase unset instead of creating an empty one, so a
    // motion can have an exit without an entry.
    const ObjectMotion outOnly
            = composeMotion({}, {presetTrack(MotionProperty::opacity, 1, 0, 0, 0.3, easeInCurve)},
                            QStringLiteral("x"), QStringLiteral("fade"));
    QVERIFY(!outOnly.in);
    QVERIFY(outOnly.out);
    QVERIFY(!outOnly.loop && !outOnly.text && !outOnly.change);
    QCOMPARE(outOnly.origin, ObjectMotion::Origin::object);

    // The id is passed without its prefix; presetLayout() puts "preset." in front and sets the
    // lower-third role itself.
    const ThemeLayout layout = presetLayout(QStringLiteral("lyrics.test"), QStringLiteral("Test"),
                                            QStringLiteral("lyrics"), false, {shape});
    QCOMPARE(layout.id, QStringLiteral("preset.lyrics.test"));
    QCOMPARE(layout.role, QStringLiteral("lowerThird"));
    // The delay moves the entry alone: 0.2 + 0.35 = 0.55, while the exit still runs from 0 to 0.3.
    QCOMPARE(describeMotion(standardFadeMotion(0.2), QString()),
             QStringLiteral(
                     "in fade[opacity 0>1 0.2-0.55 easeOut] | out fade[opacity 1>0 0-0.3 easeIn]"));
}

void TestContentPresets::catalogueOrder()
{
    QStringList lyrics;
    for (const ThemeLayout &layout : lyricsContentPresets()) {
        // Joins id, name and the placement flag into one string, so the list comparison below
        // covers order, names and the number of presets at once. "manual" marks a layout with
        // autoPlace off.
        lyrics << layout.id + u' ' + layout.name
                          + (layout.autoPlace ? QString() : QStringLiteral(" manual"));
        QCOMPARE(layout.role, QStringLiteral("lowerThird"));
        QCOMPARE(layout.lowerThirdContent, QStringLiteral("lyrics"));
        // The entry has already been appended, so the size is its position counted from 1:
        // positions 1 to 4 must be static, 5 to 8 animated.
        QCOMPARE(isStaticContentPreset(layout.id), lyrics.size() <= 4);
    }
    QCOMPARE(lyrics, (QStringList{
                             "preset.lyrics.cleanText Clean Text",
                             "preset.lyrics.solidBand Solid Band",
                             "preset.lyrics.gradientFade Gradient Fade manual",
                             "preset.lyrics.parallelLines Parallel Lines",
                             "preset.lyrics.riseReveal Rise & Reveal",
                             "preset.lyrics.wordByWord Word by Word",
                             "preset.lyrics.accentWipe Accent Wipe",
                             "preset.lyrics.linesDrawOut Lines Draw Out",
                     }));
    QStringList scripture;
    for (const ThemeLayout &layout : scriptureContentPresets()) {
        scripture << layout.id + u' ' + layout.name
                             + (layout.autoPlace ? QString() : QStringLiteral(" manual"));
        QCOMPARE(layout.lowerThirdContent, QStringLiteral("scripture"));
        QCOMPARE(isStaticContentPreset(layout.id), scripture.size() <= 4);
    }
    // No entry ends in "manual", so every scripture preset has to keep autoPlace on.
    QCOMPARE(scripture, (QStringList{
                                "preset.scripture.referenceTab Reference Tab",
                                "preset.scripture.quoteCard Quote Card",
                                "preset.scripture.wideBand Wide Band",
                                "preset.scripture.minimal Minimal",
                                "preset.scripture.tabDrop Tab Drop",
                                "preset.scripture.typewriter Typewriter",
                                "preset.scripture.ribbonUnfold Ribbon Unfold",
                                "preset.scripture.referenceFirst Reference First",
                        }));
}

void TestContentPresets::catalogueAccess_data()
{
    QTest::addColumn<QString>("id");
    // An empty name stands for a lookup that must find nothing.
    QTest::addColumn<QString>("found");

    QTest::newRow("lyric") << "preset.lyrics.accentWipe"
                           << "Accent Wipe";
    QTest::newRow("scripture") << "preset.scripture.minimal"
                               << "Minimal";
    // Compare presets can be looked up by id although they are in neither the lyrics nor the
    // scripture list.
    QTest::newRow("animated compare 3") << "preset.compare.animated.3"
                                        << "Compare 3";
    QTest::newRow("static compare 2") << "preset.compare.static.2"
                                      << "Compare 2";
    // Looking up by id does not clamp the column number, unlike compareContentPreset(), which
    // turns 7 into 4.
    QTest::newRow("five columns") << "preset.compare.static.5"
                                  << "";
    QTest::newRow("case differs") << "preset.lyrics.cleantext"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestContentPresets::catalogueAccess()
{
    QFETCH(QString, id);
    QFETCH(QString, found);
    const std::optional<ThemeLayout> preset = builtinContentPresetById(id);
    // Whether a preset is found must agree with whether the row names one; the fields are read
    // only after that.
    QCOMPARE(preset.has_value(), !found.isEmpty());
    if (preset) {
        QCOMPARE(preset->id, id);
        QCOMPARE(preset->name, found);
    }
    if (id == QLatin1String("preset.compare.animated.3")) {
        QCOMPARE(compareSlotCount(*preset), 3);
        // The first object of a compare preset is the label of column 1, which enters with "rise"
        // in the animated variant.
        QVERIFY(preset->objects.constFirst().motion->in->preset == QLatin1String("rise"));
    }

    QCOMPARE(contentPresetsFor(QStringLiteral("lyrics")).constFirst().id,
             QStringLiteral("preset.lyrics.cleanText"));
    // Everything but the exact word "lyrics" gets the scripture list, including an empty kind and
    // "Lyrics" with a capital.
    for (const QString &kind : {QStringLiteral("scripture"), QString(), QStringLiteral("Lyrics")})
        QCOMPARE(contentPresetsFor(kind).constFirst().id,
                 QStringLiteral("preset.scripture.referenceTab"));
    // The default is the first entry of the matching list, so reordering a catalogue also changes
    // the default.
    QCOMPARE(defaultContentPreset(QStringLiteral("lyrics")).name, QStringLiteral("Clean Text"));
    QCOMPARE(defaultContentPreset(QStringLiteral("other")).name, QStringLiteral("Reference Tab"));
}

namespace {

// Writes one row per object, named after preset and id so that a failure points at the object. The
// values are streamed in the order objectColumns() declares them. The preset is given without
// "preset.", which checkObjectRow() adds.
void addObjectRows(const char *preset,
                   const QList<std::tuple<const char *, const char *, const char *>> &rows)
{
    for (const auto &[id, object, motion] : rows)
        QTest::addRow("%s %s", preset, id)
                << QString::fromLatin1(preset) << QString::fromLatin1(id)
                << QString::fromUtf8(object) << QString::fromUtf8(motion);
}

// QFETCH reads the current row, so it works in a helper too. A failed check returns from this
// function only, not from its caller; the callers therefore do nothing after it.
void checkObjectRow(const QList<ThemeLayout> &presets)
{
    QFETCH(QString, preset);
    QFETCH(QString, id);
    QFETCH(QString, object);
    QFETCH(QString, motion);
    // Points into the caller's list, not at a copy. The list may be a temporary, since that lives
    // until this call ends.
    const ThemeLayout *layout = nullptr;
    for (const ThemeLayout &candidate : presets) {
        if (candidate.id == QStringLiteral("preset.") + preset)
            layout = &candidate;
    }
    // Stops here when the preset is absent, because the next line dereferences the pointer.
    QVERIFY(layout);
    const ThemeObject *found = findObject(*layout, id);
    QVERIFY2(found, qPrintable(id));
    QCOMPARE(describeObject(*found), object);
    // The word "fade" stands for the full standard fade; any other text is compared as written.
    QCOMPARE(describeMotion(found->motion, changeName(*found)),
             motion == QLatin1String("fade") ? fade : motion);
}

// Has to run before addObjectRows(), because Qt Test needs the columns before the first row.
void objectColumns()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("motion");
}

} // namespace

// A text description gives the placeholder, position and size, then font size, family, weight,
// colour token and alignment, followed by optional parts such as tracking, line height, shadow,
// layer (z2) and line limit (max2). A shape gives its form and fill, then either a rectangle or
// "fit", and the ids it follows after "guides".
void TestContentPresets::lyricObjects_data()
{
    objectColumns();
    addObjectRows("lyrics.cleanText", {{"lyrics",
                                        "text {{lyrics}} 160,820 1600x190 50 System bold caps "
                                        "{{text}} center/bottom track 1 lh 1.18 shadow z2 max2",
                                        "fade"}});
    // The band's own rectangle is 1 high; its vertical extent comes from the guide on the lyrics
    // object, so the id used there must stay in step with that object's id.
    addObjectRows("lyrics.solidBand",
                  {{"band", "shape rect {{panel}} 0,0 1920x1 z0 guides lyrics vertical 26/0/26/0",
                    "fade"},
                   {"lyrics",
                    "text {{lyrics}} 160,830 1600x170 46 System bold {{text}} center/bottom lh "
                    "1.18 z2 max2",
                    "fade"}});
    // The shade has a fixed rectangle and no guide on the lyrics. It is also the one lyrics preset
    // that catalogueOrder() expects to be placed manually.
    addObjectRows("lyrics.gradientFade",
                  {{"shade", "shape fadeUp {{panel}} 0,620 1920x460 z0", "fade"},
                   {"lyrics",
                    "text {{lyrics}} 160,830 1600x180 48 System bold {{text}} center/bottom lh "
                    "1.18 softShadow z2 max2",
                    "fade"}});
    // The two rules mirror each other: 22 comes first for the rule pinned to the top and third for
    // the one pinned to the bottom, both 3 thick.
    addObjectRows(
            "lyrics.parallelLines",
            {{"ruleTop", "shape rect {{accent}} fit z1 guides lyrics both 22/40/0/40 pin top 3",
              "fade"},
             {"ruleBottom",
              "shape rect {{accent}} fit z1 guides lyrics both 0/40/22/40 pin bottom 3", "fade"},
             {"lyrics",
              "text {{lyrics}} 160,830 1600x170 46 System bold caps {{text}} center/bottom lh 1.18 "
              "shadow z2 max2",
              "fade"}});
    // The phases overlap. The panel opens from 0 to 0.45 and the text emerges from 0.18 to 0.68;
    // on the way out the text is gone at 0.25 while the panel closes until 0.45, so the text does
    // not outlast its background.
    addObjectRows("lyrics.riseReveal",
                  {{"panel", "shape rounded {{panel}} fit z0 guides lyrics both 20/44/20/44",
                    "in wipeUp[maskTop 1>0 0-0.45 expoOut; opacity 0>1 0-0.15 easeOut] | out "
                    "wipeDown[maskTop 0>1 0.1-0.45 easeIn]"},
                   {"lyrics",
                    "text {{lyrics}} 160,830 1600x170 46 System bold {{text}} center/bottom lh "
                    "1.18 z2 max2",
                    "in emerge[shiftY 1>0 0.18-0.68 expoOut; maskBottom 1>0 0.18-0.68 expoOut] | "
                    "out drop[opacity 1>0 "
                    "0-0.25 easeIn; offsetY 0>0.01 0-0.25 easeIn] | change rise"}});
    // There is no "in" part: the entry is carried by the per-word text animation, so adding an
    // entry fade would fail this row.
    addObjectRows("lyrics.wordByWord", {{"lyrics",
                                         "text {{lyrics}} 160,820 1600x190 50 System bold caps "
                                         "{{text}} center/bottom track 1 lh 1.18 shadow z2 max2",
                                         "out fade[opacity 1>0 0-0.3 easeIn] | text word rise "
                                         "0.4/0.07/0 expoOut | change wordByWord"}});
    // Entry runs block (0), panel (0.15), lyrics (0.3), section (0.5). The exit roughly reverses
    // it: both texts start at 0, the panel at 0.12 and the block last at 0.35, ending at 0.6.
    addObjectRows(
            "lyrics.accentWipe",
            {{"panel", "shape rect {{panel}} fit z0 guides lyrics both 20/40/20/40",
              "in wipeRight[maskRight 1>0 0.15-0.65 expoOut] | out wipeLeft[maskRight 0>1 "
              "0.12-0.47 easeIn]"},
             {"block", "shape rect {{accent}} fit z1 guides lyrics both 20/56/20/0 pin leading 14",
              "in wipeDown[maskBottom 1>0 0-0.3 expoOut] | out wipeUp[maskTop 0>1 0.35-0.6 "
              "easeIn]"},
             {"section",
              "text {{section}} 120,800 800x30 18 System Mono bold caps {{accent}} leading/bottom "
              "track 3 lh 1.18 shadow z3",
              "in fade[opacity 0>1 0.5-0.8 easeOut] | out fade[opacity 1>0 0-0.2 easeIn]"},
             {"lyrics",
              "text {{lyrics}} 160,856 1600x150 44 System bold {{text}} leading/top lh 1.18 z2 "
              "max2",
              "in emerge[shiftX -1>0 0.3-0.8 expoOut; maskLeft 1>0 0.3-0.8 expoOut] | out "
              "submerge[shiftX 0>-1 "
              "0-0.3 easeIn; maskLeft 0>1 0-0.3 easeIn] | change slide"}});
    // One string serves both rules, so their timing cannot drift apart in the expectations.
    const char *drawOut = "in drawOut[scaleX 0>1 0-0.55 expoOut; opacity 0>1 0-0.1 easeOut] | out "
                          "drawIn[scaleX 1>0 0.1-0.45 easeIn]";
    // The lyrics begin to sharpen at 0.3, while the rules are still drawing until 0.55, and they
    // are gone at 0.3 on exit, before the rules finish at 0.45.
    addObjectRows(
            "lyrics.linesDrawOut",
            {{"ruleTop", "shape rect {{accent}} fit z1 guides lyrics both 22/60/0/60 pin top 3",
              drawOut},
             {"ruleBottom",
              "shape rect {{accent}} fit z1 guides lyrics both 0/60/22/60 pin bottom 3", drawOut},
             {"lyrics",
              "text {{lyrics}} 160,830 1600x170 46 System bold caps {{text}} center/bottom lh 1.18 "
              "shadow z2 max2",
              "in focus[opacity 0>1 0.3-0.7 easeOut; blur 14>0 0.3-0.75 expoOut] | out "
              "defocus[opacity 1>0 0-0.3 "
              "easeIn; blur 0>12 0-0.3 easeIn] | change focus"}});
}

void TestContentPresets::lyricObjects()
{
    checkObjectRow(lyricsContentPresets());
}

void TestContentPresets::scriptureObjects_data()
{
    objectColumns();
    // These three strings are shared by referenceTab and tabDrop: both presets must have the same
    // text geometry and styling and differ in motion alone.
    const char *tabReference
            = "text {{reference}} 212,772 900x40 26 System bold {{text}} leading/middle lh 1.18 z2";
    const char *tabTranslation
            = "text {{translation}} 1128,778 600x30 16 System Mono caps {{textDim}} "
              "trailing/middle track 2 lh 1.18 shadow z2";
    const char *tabVerse
            = "text {{verse}} 192,842 1536x160 36 System {{text}} leading/top lh 1.25 z2 max3";
    addObjectRows(
            "scripture.referenceTab",
            {{"panel", "shape rect {{panel}} 160,0 1600x1 z0 guides verse vertical 22/32/24/32",
              "fade"},
             {"tab", "shape rect {{accent}} fit z1 guides reference both 8/20/8/20", "fade"},
             {"reference", tabReference, "fade"},
             {"translation", tabTranslation, "fade"},
             {"verse", tabVerse, "fade"}});
    // Panel and stripe follow the same three texts with the same four numbers, so the stripe, 8
    // wide, lies along the panel's leading edge however the text grows.
    addObjectRows(
            "scripture.quoteCard",
            {{"panel",
              "shape rect {{panel}} fit z0 guides verse+reference+translation both 24/40/22/36",
              "fade"},
             {"stripe",
              "shape rect {{accent}} fit z1 guides verse+reference+translation both 24/40/22/36 "
              "pin leading 8",
              "fade"},
             {"verse",
              "text {{verse}} 200,780 1520x180 36 System italic {{text}} leading/bottom lh 1.25 z2 "
              "max3",
              "fade"},
             {"reference",
              "text {{reference}} 200,972 700x36 24 System bold {{text}} leading/top lh 1.18 z2",
              "fade"},
             {"translation",
              "text {{translation}} 1020,976 700x30 16 System Mono caps {{textDim}} trailing/top "
              "track 2 lh 1.18 z2",
              "fade"}});
    // Reference and translation share one text object here. The two spaces between the
    // placeholders are part of the compared text, so collapsing them fails the row.
    addObjectRows(
            "scripture.wideBand",
            {{"band",
              "shape rect {{panel}} 0,0 1920x1 z0 guides verse+reference vertical 24/0/24/0",
              "fade"},
             {"rule",
              "shape rect {{accent}} 0,0 1920x1 z1 guides verse+reference vertical 24/0/24/0 pin "
              "top 3",
              "fade"},
             {"verse",
              "text {{verse}} 200,790 1520x170 36 System {{text}} center/bottom lh 1.25 z2 max3",
              "fade"},
             {"reference",
              "text {{reference}}  {{translation}} 200,972 1520x34 20 System Mono caps {{textDim}} "
              "center/top track 3 "
              "lh 1.18 z2",
              "fade"}});
    // Without a panel or band behind them, both texts carry a shadow.
    addObjectRows("scripture.minimal", {{"verse",
                                         "text {{verse}} 200,790 1520x170 38 System bold {{text}} "
                                         "center/bottom lh 1.22 shadow z2 max3",
                                         "fade"},
                                        {"reference",
                                         "text {{reference}}  {{translation}} 200,972 1520x34 20 "
                                         "System Mono caps {{textDim}} center/top track 3 "
                                         "lh 1.18 shadow z2",
                                         "fade"}});
    // Tab and reference use the same drop, which keeps the text on its tab while both move.
    const char *drop = "in drop[offsetY -0.03>0 0-0.45 backOut; opacity 0>1 0-0.2 easeOut] | out "
                       "lift[opacity 1>0 "
                       "0-0.25 easeIn; offsetY 0>-0.02 0-0.25 easeIn]";
    // Tab and reference land first (0 to 0.45), the panel wipes in from 0.25, and verse and
    // translation wait until 0.55 and 0.6, when most of the panel's wipe time has passed.
    addObjectRows(
            "scripture.tabDrop",
            {{"panel", "shape rect {{panel}} 160,0 1600x1 z0 guides verse vertical 22/32/24/32",
              "in wipeRight[maskRight 1>0 0.25-0.75 expoOut] | out wipeLeft[maskRight 0>1 0.1-0.45 "
              "easeIn]"},
             {"tab", "shape rect {{accent}} fit z1 guides reference both 8/20/8/20", drop},
             {"reference", tabReference, drop},
             {"translation", tabTranslation,
              "in fade[opacity 0>1 0.6-0.9 easeOut] | out fade[opacity 1>0 0-0.2 easeIn]"},
             {"verse", tabVerse,
              "in rise[opacity 0>1 0.55-0.95 easeOut; offsetY 0.01>0 0.55-1 expoOut] | out "
              "fade[opacity 1>0 0-0.25 "
              "easeIn] | change rise"}});
    // As in wordByWord, the verse has no "in" part; its entry is the per-character text animation,
    // and new text arrives with the typewriter change.
    addObjectRows("scripture.typewriter",
                  {{"panel", "shape rect {{panel}} fit z0 guides verse+reference both 24/36/24/36",
                    "in fade[opacity 0>1 0-0.3 easeOut] | out fade[opacity 1>0 0-0.3 easeIn]"},
                   {"verse",
                    "text {{verse}} 200,780 1520x180 34 System Mono {{text}} leading/bottom lh 1.3 "
                    "z2 max3",
                    "out fade[opacity 1>0 0-0.25 easeIn] | text character fade 0.12/0.01/0.3 "
                    "linear | change typewriter"},
                   {"reference",
                    "text {{reference}}  {{translation}} 200,972 1520x34 20 System Mono bold caps "
                    "{{accent}} leading/top "
                    "track 2 lh 1.18 z2",
                    "in fade[opacity 0>1 0.2-0.5 easeOut] | out fade[opacity 1>0 0-0.25 easeIn]"}});
    // The ribbon enters on maskRight but leaves on maskLeft, so it does not simply play backwards.
    // It is first in and last out: the panel has closed at 0.45, the ribbon at 0.65.
    addObjectRows(
            "scripture.ribbonUnfold",
            {{"panel", "shape rect {{panel}} fit z0 guides verse+reference both 24/40/22/40",
              "in unfold[maskBottom 1>0 0.3-0.75 expoOut] | out fold[maskBottom 0>1 0.1-0.45 "
              "easeIn]"},
             {"ribbon",
              "shape rect {{accent}} fit z1 guides verse+reference both 24/40/22/40 pin top 6",
              "in unfold[maskRight 1>0 0-0.4 expoOut] | out fold[maskLeft 0>1 0.3-0.65 easeIn]"},
             {"verse",
              "text {{verse}} 200,780 1520x180 36 System {{text}} leading/bottom lh 1.25 z2 max3",
              "in emerge[shiftX -1>0 0.5-1.05 expoOut; maskLeft 1>0 0.5-1.05 expoOut] | out "
              "fade[opacity 1>0 0-0.25 "
              "easeIn] | change rise"},
             {"reference",
              "text {{reference}}  {{translation}} 200,972 1520x34 20 System Mono bold caps "
              "{{textDim}} leading/top "
              "track 2 lh 1.18 z2",
              "in fade[opacity 0>1 0.75-1.05 easeOut] | out fade[opacity 1>0 0-0.25 easeIn]"}});
    // Pill, reference and translation share this motion so that they grow as one badge.
    const char *pop = "in pop[scale 0.6>1 0-0.45 backOut; opacity 0>1 0-0.2 easeOut] | out "
                      "fade[opacity 1>0 0-0.25 easeIn]";
    // The reference is right-aligned and ends at 860 + 200 = 1060; the translation starts at 1072,
    // which leaves a gap of 12 inside the pill. The pill is on layer 3, above the verse, so its
    // two texts need layer 4.
    addObjectRows(
            "scripture.referenceFirst",
            {{"panel", "shape rounded {{panel}} fit z0 guides verse both 26/36/24/36",
              "in wipeUp[maskTop 1>0 0.45-0.95 expoOut] | out wipeDown[maskTop 0>1 0.1-0.45 "
              "easeIn]"},
             {"pill", "shape capsule {{accent}} fit z3 guides reference+translation both 9/22/9/22",
              pop},
             {"reference",
              "text {{reference}} 860,768 200x40 26 System bold {{text}} trailing/middle lh 1.18 "
              "z4",
              pop},
             {"translation",
              "text {{translation}} 1072,774 300x30 16 System Mono caps {{text}} leading/middle "
              "track 2 lh 1.18 z4",
              pop},
             {"verse",
              "text {{verse}} 200,842 1520x160 36 System {{text}} center/top lh 1.25 z2 max3",
              "in fade[opacity 0>1 0.75-1.15 easeOut] | out fade[opacity 1>0 0-0.25 easeIn] | "
              "change rise"}});
}

void TestContentPresets::scriptureObjects()
{
    checkObjectRow(scriptureContentPresets());
}

void TestContentPresets::staticPresetsOnlyFade()
{
    // Object order as the layouts list them, and the static group's fades.
    const QList<QStringList> orders{{"lyrics"},
                                    {"band", "lyrics"},
                                    {"shade", "lyrics"},
                                    {"ruleTop", "ruleBottom", "lyrics"},
                                    {"panel", "lyrics"},
                                    {"lyrics"},
                                    {"panel", "block", "section", "lyrics"},
                                    {"ruleTop", "ruleBottom", "lyrics"},
                                    {"panel", "tab", "reference", "translation", "verse"},
                                    {"panel", "stripe", "verse", "reference", "translation"},
                                    {"band", "rule", "verse", "reference"},
                                    {"verse", "reference"},
                                    {"panel", "tab", "reference", "translation", "verse"},
                                    {"panel", "verse", "reference"},
                                    {"panel", "ribbon", "verse", "reference"},
                                    {"panel", "verse", "pill", "reference", "translation"}};
    const QList<ThemeLayout> all = lyricsContentPresets() + scriptureContentPresets();
    // Guards the loop below, which uses one index for both lists.
    QCOMPARE(all.size(), orders.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        QStringList ids;
        for (const ThemeObject &object : all.at(i).objects) {
            ids << object.id;
            // Applies to the first four presets of each kind: every object in them, shapes
            // included, must have exactly the standard fade and no change transition.
            if (isStaticContentPreset(all.at(i).id))
                QCOMPARE(describeMotion(object.motion, changeName(object)), fade);
            // In scripture presets the verse is the one text with a line limit; reference and
            // translation must have none. Lyrics presets are left out of this check.
            if (object.kind == ThemeObjectKind::text
                && all.at(i).lowerThirdContent == QLatin1String("scripture"))
                QCOMPARE(object.textFit.has_value(), object.id == QLatin1String("verse"));
        }
        QCOMPARE(ids, orders.at(i));
    }
    // Shared copies of one process-wide list.
    QCOMPARE(lyricsContentPresets().constFirst().objects.constFirst().id, QStringLiteral("lyrics"));
}

void TestContentPresets::compareGeometry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    // Positions and sizes are kept as text because they are inserted into description strings,
    // where numbers are rounded to two decimals.
    QTest::addColumn<QStringList>("xs");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("verseSize");
    QTest::addColumn<int>("maxLines");

    // Counts below 2 are raised to 2. The columns share 1536 units starting at 192, with gaps of
    // 40: (1536 - 40) / 2 = 748, and the second column starts at 192 + 748 + 40 = 980.
    QTest::newRow("one gives two") << 1 << 2 << QStringList{"192", "980"} << "748"
                                   << "28" << 4;
    QTest::newRow("two") << 2 << 2 << QStringList{"192", "980"} << "748"
                         << "28" << 4;
    // Two gaps leave (1536 - 80) / 3 = 485.33 per column, so each column starts 525.33 after the
    // previous one. Narrower columns get a smaller font and one more line.
    QTest::newRow("three") << 3 << 3 << QStringList{"192", "717.33", "1242.67"} << "485.33"
                           << "24" << 5;
    // Three gaps leave (1536 - 120) / 4 = 354, a step of 394 from one column to the next.
    QTest::newRow("four") << 4 << 4 << QStringList{"192", "586", "980", "1374"} << "354"
                          << "22" << 5;
    // Counts above 4 are lowered to 4, in the geometry and in the id alike.
    QTest::newRow("seven gives four") << 7 << 4 << QStringList{"192", "586", "980", "1374"} << "354"
                                      << "22" << 5;
}

void TestContentPresets::compareGeometry()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(QStringList, xs);
    QFETCH(QString, width);
    QFETCH(QString, verseSize);
    QFETCH(int, maxLines);

    // Animation must not affect layout: both variants are held to the same geometry and differ in
    // id.
    for (bool animated : {false, true}) {
        const ThemeLayout layout = compareContentPreset(count, animated);
        QCOMPARE(layout.id,
                 QStringLiteral("preset.compare.%1.%2")
                         .arg(animated ? QStringLiteral("animated") : QStringLiteral("static"))
                         .arg(columns));
        QCOMPARE(layout.name, QStringLiteral("Compare %1").arg(columns));
        QCOMPARE(layout.lowerThirdContent, QStringLiteral("scripture"));
        QVERIFY(layout.autoPlace);
        // Each column adds a label and a verse, and three shared objects follow: reference, tab
        // and panel. Three columns give 2 x 3 + 3 = 9 objects.
        QCOMPARE(layout.objects.size(), qsizetype(2 * columns + 3));
        QCOMPARE(compareSlotCount(layout), columns);
        QStringList panelTargets;
        for (int k = 1; k <= columns; ++k) {
            // Columns count from 1 but the list from 0, so column 2 has its label at index 2 and
            // its verse at index 3.
            const ThemeObject &label = layout.objects.at(2 * (k - 1));
            const ThemeObject &verse = layout.objects.at(2 * (k - 1) + 1);
            const QString x = xs.at(k - 1);
            QCOMPARE(label.id, QStringLiteral("translation%1").arg(k));
            // The first arg() call fills %1, the next fills %2 and %3 together. The label sits at
            // the column's x and has the column's full width.
            QCOMPARE(describeObject(label), QStringLiteral("text {{translation:%1}} %2,842 %3x26 "
                                                           "18 System Mono bold caps {{accent}} "
                                                           "leading/top track 2 lh 1.18 z2")
                                                    .arg(k)
                                                    .arg(x, width));
            QCOMPARE(label.label, QStringLiteral("Translation %1").arg(k));
            QCOMPARE(describeObject(verse),
                     QStringLiteral("text {{verse:%1}} %2,876 %3x140 %4 System {{text}} "
                                    "leading/top lh 1.22 z2 max%5")
                             .arg(k)
                             .arg(x, width, verseSize)
                             .arg(maxLines));
            // Collects the ids in object order, because the panel's guide list is compared as one
            // joined string.
            panelTargets << label.id << verse.id;
        }
        // Index of the first shared object after the column pairs, for example 6 with three
        // columns.
        const qsizetype base = 2 * columns;
        QCOMPARE(describeObject(layout.objects.at(base)),
                 QStringLiteral("text {{reference}} 212,772 900x40 26 System bold {{text}} "
                                "leading/middle lh 1.18 z2"));
        QCOMPARE(describeObject(layout.objects.at(base + 1)),
                 QStringLiteral("shape rect {{accent}} fit z1 guides reference both 8/20/8/20"));
        // The panel is last in the list although it has the lowest layer. It must follow every
        // label and verse; a column left out of its guides would not be taken into account when
        // the panel is sized.
        QCOMPARE(describeObject(layout.objects.at(base + 2)),
                 QStringLiteral(
                         "shape rect {{panel}} 160,0 1600x1 z0 guides %1 vertical 22/32/24/32")
                         .arg(panelTargets.join(u'+')));
    }
}

void TestContentPresets::compareMotions()
{
    // Four columns give eleven objects, so the fixed indexes 8, 9 and 10 further down are
    // reference, tab and panel.
    const ThemeLayout still = compareContentPreset(4, false);
    for (const ThemeObject &object : still.objects)
        QCOMPARE(describeMotion(object.motion, changeName(object)), fade);

    const ThemeLayout animated = compareContentPreset(4, true);
    for (int c = 0; c < 4; ++c) {
        // Columns start 0.12 apart: 0.5, 0.62, 0.74 and 0.86. The last one fades in from 0.86 to
        // 1.21 and finishes its movement at 1.31.
        const double d = 0.5 + 0.12 * c;
        const QString rise
                = QStringLiteral(
                          "in rise[opacity 0>1 %1-%2 easeOut; offsetY 0.01>0 %1-%3 expoOut] | out "
                          "fade[opacity 1>0 0-0.25 easeIn] | change rise")
                          .arg(num(d), num(d + 0.35), num(d + 0.45));
        // Label and verse of a column must have the same motion, so that they rise together.
        QCOMPARE(describeMotion(animated.objects.at(2 * c).motion,
                                changeName(animated.objects.at(2 * c))),
                 rise);
        QCOMPARE(describeMotion(animated.objects.at(2 * c + 1).motion,
                                changeName(animated.objects.at(2 * c + 1))),
                 rise);
        // The description rounds this offset to 0.01, so the exact start value is checked
        // separately. Track 1 is offsetY; track 0 is the opacity.
        QCOMPARE(animated.objects.at(2 * c).motion->in->tracks.at(1).keyframes.at(0).value, 0.012);
    }
    // The exit has the same name as in tabDrop but contains only the opacity track, without the
    // upward offset.
    const QString drop = QStringLiteral("in drop[offsetY -0.03>0 0-0.45 backOut; opacity 0>1 0-0.2 "
                                        "easeOut] | out lift[opacity 1>0 0-0.25 easeIn]");
    QCOMPARE(describeMotion(animated.objects.at(8).motion, QString()), drop);
    QCOMPARE(describeMotion(animated.objects.at(9).motion, QString()), drop);
    // The panel starts its wipe at 0.25, before the first column appears at 0.5.
    QCOMPARE(describeMotion(animated.objects.at(10).motion, QString()),
             QStringLiteral("in wipeRight[maskRight 1>0 0.25-0.75 expoOut] | out "
                            "wipeLeft[maskRight 0>1 0.1-0.45 easeIn]"));
}

void TestContentPresets::slotCount_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("asShape");
    // The expected number is the highest column found, not how many placeholders there are.
    QTest::addColumn<int>("columns");

    // A plain {{verse}} has no column number, and numbered translations do not count as columns.
    QTest::newRow("none") << QStringList{"{{verse}}", "{{translation:2}}"} << false << 0;
    // Column 3 alone gives 3, although columns 1 and 2 are absent.
    QTest::newRow("only column 3") << QStringList{"{{verse:3}}"} << false << 3;
    // All placeholders in a text are looked at, not just the first, and a later text with a lower
    // number does not reduce the result.
    QTest::newRow("highest wins") << QStringList{"{{verse:2}} {{verse:5}}", "{{verse:1}}"} << false
                                  << 5;
    QTest::newRow("column 8") << QStringList{"{{verse:8}}"} << false << 8;
    // Column numbers run from 1 to 8. From 9 on a placeholder is ignored, not clamped to 8.
    QTest::newRow("column 9") << QStringList{"{{verse:9}}"} << false << 0;
    // Must not be read as column 1 followed by a stray 0.
    QTest::newRow("column 10") << QStringList{"{{verse:10}}"} << false << 0;
    // A placeholder needs both closing braces: the first has one, and the second reaches the end
    // of the text with none.
    QTest::newRow("unclosed at the end") << QStringList{"{{verse:4} {{verse:3"} << false << 0;
    QTest::newRow("capital V") << QStringList{"{{Verse:2}}"} << false << 0;
    // The same text that would count in a text object is ignored in a shape.
    QTest::newRow("shape text ignored") << QStringList{"{{verse:2}}"} << true << 0;
}

void TestContentPresets::slotCount()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, asShape);
    QFETCH(int, columns);
    ThemeLayout layout;
    for (const QString &text : texts) {
        ThemeObject object;
        object.text = text;
        // Other rows leave the kind untouched and still expect columns, so they also rely on a new
        // ThemeObject being a text object.
        if (asShape)
            object.kind = ThemeObjectKind::shape;
        layout.objects.append(object);
    }
    QCOMPARE(compareSlotCount(layout), columns);
}

// Runs on QCoreApplication, so the tests need no display; a check that needs a GUI application
// would need a different main macro.
QTEST_GUILESS_MAIN(TestContentPresets)
#include "tst_contentpresets.moc"
