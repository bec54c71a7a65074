/*
 * Checks the JSON reader and writer of themes and theme objects by sending values through both and
 * comparing the JSON that comes out. Default values are compared with complete texts, which pin
 * the written format. The table-driven tests read a JSON text, write the result back and compare
 * only the members a row names. The remaining tests build a theme in code, either to see which
 * layouts get written or to show that write, read and write again gives the same JSON.
 */
#include "model/themestorejson.h"

#include "jsontest.h"

#include <QJsonArray>
#include <QTest>

using namespace qiv;

// Qt Test finds the private slots through the meta-object and runs them in order of declaration.
// Each test builds its own values, so none depends on another having run.
class TestThemeStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goldenDefaults();
    // Qt Test calls a slot ending in _data before the slot of the same name, which then runs once
    // for each row of the table.
    void themeReader_data();
    void themeReader();
    void objectReader_data();
    void objectReader();
    void templateLayoutsKeptOnlyWithCustomOnes();
    void roundTrip();
};

// Default values are compared as complete objects here, so a changed default or an extra member in
// the written JSON means changing these texts too.
void TestThemeStore::goldenDefaults()
{
    Theme theme;
    // The id is set by hand so that the expected text can name it.
    theme.id = QStringLiteral("t");
    QCOMPARE_JSON(themeToJson(theme), parseObject(R"({
        "id":"t","name":"Default","background":"#ff080808","textColor":"#ffffffff",
        "sectionLabelColor":"#ffb4b4b4","lineFontSize":72,"sectionLabelFontSize":28,
        "textAlign":"center","lineSpacing":8,"verseColor":"#ffffffff","referenceColor":"#ffffd278",
        "translationColor":"#ffa0a0a0","verseFontSize":60,"referenceFontSize":34,
        "translationFontSize":24,"scriptureAlign":"center","objects":[],"slides":[],
        "backgroundMode":"solid","gradientEnd":"#ff000000","gradientAngle":90,
        "backgroundImagePath":"","backgroundFit":"fill","backgroundDim":0})"));

    // Colours are written with alpha first: "#ffffffff" is opaque white, while the fill
    // "#00000000" is fully transparent. The optional members, such as motion, fit and scaling, are
    // not in this text because a default object has none of them.
    ThemeObject object;
    object.id = QStringLiteral("o");
    QCOMPARE_JSON(themeObjectToJson(object), parseObject(R"({
        "id":"o","label":"","kind":"text","x":0.05,"y":0.1,"w":0.9,"h":0.8,"text":"{{lyrics}}",
        "color":"#ffffffff","fontSize":72,"alignment":"center","fillColor":"#00000000",
        "imagePath":"","fontFamily":"","bold":false,"italic":false,"allCaps":false,
        "vAlign":"middle","opacity":1,"rotation":0,"zIndex":0,"lineSpacing":8,"letterSpacing":0,
        "strokeColor":"#ff000000","strokeWidth":0,"shadowColor":"#00000000","shadowRadius":0,
        "shadowDx":0,"shadowDy":0,"underline":false,"strikethrough":false,"visible":true,
        "locked":false,"buildStyle":"none","buildDurationMs":400,"buildDelayMs":0})"));

    ContentLowerThirdSettings settings;
    // The settings are optional: the text above has no contentLowerThirds, and the member appears
    // once a value is assigned, even one that holds nothing but defaults.
    theme.contentLowerThirds = settings;
    QCOMPARE_JSON(themeToJson(theme).value(QLatin1String("contentLowerThirds")).toObject(),
                  parseObject(R"({"enabled":true,"lyricsTemplateID":"","scriptureTemplateID":"",
                  "accentHex":"","textColorHex":"","backgroundOpacity":0.75,
                  "horizontalAlignment":"center","bottomOffsetFraction":0.05})"));
}

// Each row gives a theme to read and the members to look for afterwards. A null in the expected
// text stands for a member the writer leaves out, as with seededLayouts, whose absence
// templateLayoutsKeptOnlyWithCustomOnes checks directly.
void TestThemeStore::themeReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected"); // members of the theme written back

    QTest::newRow("empty")
            << QByteArray("{}")
            << QByteArray(R"({"name":"Default","contentLowerThirds":null,"seededLayouts":null})");
    // An id that is present but not a text becomes empty. Only a missing id is replaced by a new
    // one, which themeReader checks.
    QTest::newRow("id of another type") << QByteArray(R"({"id":7})") << QByteArray(R"({"id":""})");
    // Names are matched exactly, including case: "Trailing" and "Fit" fall back to center and
    // fill, and "solidColor" to solid. The valid "leading" beside them shows that one bad name
    // does not spoil the others.
    QTest::newRow("capital names")
            << QByteArray(
                       R"({"textAlign":"Trailing","backgroundMode":"solidColor","backgroundFit":"Fit","scriptureAlign":"leading"})")
            << QByteArray(
                       R"({"textAlign":"center","backgroundMode":"solid","backgroundFit":"fill","scriptureAlign":"leading"})");
    // Colour names and short forms are accepted, so "red" becomes "#ffff0000" and "#0f0" becomes
    // "#ff00ff00". Whatever cannot be read as a colour (five digits, a number, an empty text)
    // falls back to the default of that very member, not to one common colour.
    QTest::newRow("colours")
            << QByteArray(
                       R"({"background":"#80ff0000","textColor":"red","verseColor":"#12345","referenceColor":7,"translationColor":"","gradientEnd":"transparent","sectionLabelColor":"#0f0"})")
            << QByteArray(
                       R"({"background":"#80ff0000","textColor":"#ffff0000","verseColor":"#ffffffff","referenceColor":"#ffffd278","translationColor":"#ffa0a0a0","gradientEnd":"#00000000","sectionLabelColor":"#ff00ff00"})");
    // The reader checks the type but not the range: -3 and 5 pass through, while the text "45" is
    // no number and leaves the angle at 90.
    QTest::newRow("numbers kept unclamped")
            << QByteArray(R"({"lineFontSize":-3,"backgroundDim":5,"gradientAngle":"45","name":3})")
            << QByteArray(
                       R"({"lineFontSize":-3,"backgroundDim":5,"gradientAngle":90,"name":"Default"})");
    // An object with some members missing keeps those it has, here enabled false, and fills in the
    // rest from the defaults.
    QTest::newRow("lower thirds absent alignment")
            << QByteArray(R"({"contentLowerThirds":{"enabled":false}})")
            << QByteArray(
                       R"({"contentLowerThirds":{"enabled":false,"lyricsTemplateID":"","scriptureTemplateID":"","accentHex":"","textColorHex":"","backgroundOpacity":0.75,"horizontalAlignment":"center","bottomOffsetFraction":0.05}})");
    // A value of the wrong type still counts as present: the empty array yields settings with all
    // defaults, whereas a missing member yields no settings at all, as in the first row.
    QTest::newRow("lower thirds of another type")
            << QByteArray(R"({"contentLowerThirds":[],"slides":[{"id":"c"}]})")
            << QByteArray(
                       R"({"contentLowerThirds":{"enabled":true,"lyricsTemplateID":"","scriptureTemplateID":"","accentHex":"","textColorHex":"","backgroundOpacity":0.75,"horizontalAlignment":"center","bottomOffsetFraction":0.05}})");
    // Here "left" is understood as leading, unlike in a theme object, where "right" falls back to
    // center. The accent stays the text it was and is not rewritten with an alpha part as the
    // theme colours are.
    QTest::newRow("lower thirds alignment texts")
            << QByteArray(
                       R"({"contentLowerThirds":{"horizontalAlignment":"left","accentHex":"#ff0000"}})")
            << QByteArray(
                       R"({"contentLowerThirds":{"enabled":true,"lyricsTemplateID":"","scriptureTemplateID":"","accentHex":"#ff0000","textColorHex":"","backgroundOpacity":0.75,"horizontalAlignment":"leading","bottomOffsetFraction":0.05}})");
    // Entries that are not texts are skipped, so the 5 disappears and the two names around it keep
    // their order.
    QTest::newRow("seeded kinds with custom layout")
            << QByteArray(
                       R"({"slides":[{"id":"c","name":"Mine","autoPlace":"yes"}],"seededLayouts":["title",5,"quote"]})")
            << QByteArray(
                       R"({"slides":[{"id":"c","name":"Mine","objects":[]}],"seededLayouts":["title","quote"]})");
    // The only layout has a template id, so it is left out, and the list of seeded kinds goes with
    // it.
    QTest::newRow("seeded kinds without custom layout are not written")
            << QByteArray(R"({"slides":[{"id":"layout-title-std"}],"seededLayouts":["title"]})")
            << QByteArray(R"({"slides":[],"seededLayouts":null})");
    // A text in place of the object list gives an empty list, and the layout itself survives with
    // its role and other members.
    QTest::newRow("layout element that is no object")
            << QByteArray(
                       R"({"slides":[{"id":"c","role":"lowerThird","autoPlace":true,"lowerThirdContent":"lyrics","objects":"x"}]})")
            << QByteArray(
                       R"({"slides":[{"id":"c","name":"","objects":[],"role":"lowerThird","autoPlace":true,"lowerThirdContent":"lyrics"}]})");
}

void TestThemeStore::themeReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const Theme theme = themeFromJson(parseObject(input));
    const QJsonObject written = themeToJson(theme);
    // A default theme writes 24 members, as listed in goldenDefaults, and the optional ones come
    // on top, hence "at least". The subset check below looks only at members named in the row, so
    // this is what notices others going missing.
    QCOMPARE(written.size() >= 24, true);
    QVERIFY_JSON_SUBSET(written, parseObject(expected));
    // A generated id cannot be written into the table, so it is checked on the theme itself, and
    // only for rows that give no id.
    if (!parseObject(input).contains(QLatin1String("id")))
        QVERIFY(isNewId(theme.id));
}

// The same scheme as themeReader_data, for a single theme object: null again marks an optional
// member that must not be written.
void TestThemeStore::objectReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected"); // members of the object written back

    QTest::newRow("empty")
            << QByteArray("{}")
            << QByteArray(
                       R"({"text":"{{lyrics}}","shapePath":null,"motion":null,"fit":null,"textFit":null,"scaling":null,"lineTransform":null,"lineReplacement":null})");
    // An empty text is a value of its own and must not turn into the "{{lyrics}}" that a missing
    // text gets.
    QTest::newRow("empty text kept")
            << QByteArray(R"({"text":""})") << QByteArray(R"({"text":""})");
    // Whole numbers are not rounded or cut: 2.5 gives the default 0, and 1e10, which is beyond a
    // 32-bit int, gives the default 400.
    QTest::newRow("zIndex fractional") << QByteArray(R"({"zIndex":2.5,"buildDurationMs":1e10})")
                                       << QByteArray(R"({"zIndex":0,"buildDurationMs":400})");
    // A negative delay is whole and in range for an int, so it is kept as it is.
    QTest::newRow("zIndex whole") << QByteArray(R"({"zIndex":3,"buildDelayMs":-50})")
                                  << QByteArray(R"({"zIndex":3,"buildDelayMs":-50})");
    // Unknown names fall back to the default, and that includes "center" for vAlign, whose name
    // for it is "middle". An unknown lineTransform has no default to fall back to and is dropped.
    QTest::newRow("enumeration fallbacks")
            << QByteArray(
                       R"({"kind":"Shape","vAlign":"center","buildStyle":"zoom","alignment":"right","lineTransform":"RemoveLineReturns"})")
            << QByteArray(
                       R"({"kind":"text","vAlign":"middle","buildStyle":"none","alignment":"center","lineTransform":null})");
    QTest::newRow("enumeration names")
            << QByteArray(
                       R"({"kind":"image","vAlign":"bottom","buildStyle":"scaleIn","alignment":"trailing","lineTransform":"replaceLineReturns","lineReplacement":" | "})")
            << QByteArray(
                       R"({"kind":"image","vAlign":"bottom","buildStyle":"scaleIn","alignment":"trailing","lineTransform":"replaceLineReturns","lineReplacement":" | "})");
    // The four parts of the rectangle are read one by one: x is taken, the text "1" is refused for
    // h, and y, w and h keep their defaults.
    QTest::newRow("rect piecewise") << QByteArray(R"({"x":0.5,"h":"1"})")
                                    << QByteArray(R"({"x":0.5,"y":0.1,"w":0.9,"h":0.8})");
    // Unlike the plain numbers, these are clamped: maxLines goes up from 0 to 1 and minScale down
    // from 2 to 1.
    QTest::newRow("textFit bounded") << QByteArray(R"({"textFit":{"maxLines":0,"minScale":2}})")
                                     << QByteArray(R"({"textFit":{"maxLines":1,"minScale":1}})");
    // Null counts as present here and switches text fitting on with its defaults, 2 lines and 0.7.
    QTest::newRow("textFit null") << QByteArray(R"({"textFit":null})")
                                  << QByteArray(R"({"textFit":{"maxLines":2,"minScale":0.7}})");
    // The lower bound of minScale is 0.3, so 0.1 is raised to it.
    QTest::newRow("textFit low scale, fractional lines")
            << QByteArray(R"({"textFit":{"maxLines":2.5,"minScale":0.1}})")
            << QByteArray(R"({"textFit":{"maxLines":2,"minScale":0.3}})");
    // Both font sizes have a lower bound of 1, which lifts 0 and 0.5 alike.
    QTest::newRow("scaling bounded")
            << QByteArray(R"({"scaling":{"mode":"down","minFontSize":0,"maxFontSize":0.5}})")
            << QByteArray(R"({"scaling":{"mode":"down","minFontSize":1,"maxFontSize":1}})");
    // Scaling needs an object; a bare text drops it, whereas textFit and fit answer a wrong type
    // with defaults.
    QTest::newRow("scaling text") << QByteArray(R"({"scaling":"down"})")
                                  << QByteArray(R"({"scaling":null})");
    // An origin alone animates nothing, so such a motion counts as empty. In roundTrip the same
    // origin is kept because the motion also has tracks.
    QTest::newRow("group-only motion dropped")
            << QByteArray(R"({"motion":{"origin":"group"}})") << QByteArray(R"({"motion":null})");
    QTest::newRow("motion of another type dropped")
            << QByteArray(R"({"motion":5})") << QByteArray(R"({"motion":null})");
    // The wrong type still gives a fit, with no targets, both axes and no padding.
    QTest::newRow("fit of another type")
            << QByteArray(R"({"fit":"x"})")
            << QByteArray(
                       R"({"fit":{"targets":[],"axes":"both","padding":{"top":0,"leading":0,"bottom":0,"trailing":0}}})");
    QTest::newRow("tokens and shape")
            << QByteArray(
                       R"({"shapePath":"capsule","colorToken":"{{accent}}","fillToken":"{{panel}}"})")
            << QByteArray(
                       R"({"shapePath":"capsule","colorToken":"{{accent}}","fillToken":"{{panel}}"})");
    // Only real JSON booleans count: 0 does not hide the object, and the text "true" does not make
    // it bold.
    QTest::newRow("booleans of another type")
            << QByteArray(R"({"visible":0,"bold":"true","locked":true})")
            << QByteArray(R"({"visible":true,"bold":false,"locked":true})");
}

void TestThemeStore::objectReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const QJsonObject written = themeObjectToJson(themeObjectFromJson(parseObject(input)));
    QVERIFY_JSON_SUBSET(written, parseObject(expected));
}

// Template layouts are written only if the theme also has a layout that is neither a template nor
// a lower third. The test writes the same theme before and after adding one.
void TestThemeStore::templateLayoutsKeptOnlyWithCustomOnes()
{
    Theme theme;
    ThemeLayout templ;
    templ.id = QStringLiteral("layout-title-std");
    ThemeLayout lowerThird;
    lowerThird.id = QStringLiteral("lt");
    lowerThird.role = QStringLiteral("lowerThird");
    theme.slides = {templ, lowerThird};
    theme.seededLayouts = {QStringLiteral("title")};
    QJsonObject written = themeToJson(theme);
    QJsonArray slides = written.value(QLatin1String("slides")).toArray();
    // The lower third is written on its own account but does not count as custom, so the template
    // layout is dropped.
    QCOMPARE(slides.size(), 1);
    QCOMPARE(slides.at(0).toObject().value(QLatin1String("id")).toString(), QStringLiteral("lt"));
    QVERIFY(!written.contains(QLatin1String("seededLayouts")));

    ThemeLayout custom;
    custom.id = QStringLiteral("mine");
    theme.slides.append(custom);
    written = themeToJson(theme);
    // The custom layout brings back the template as well, so all three are written, and the seeded
    // kinds return with them.
    QCOMPARE(written.value(QLatin1String("slides")).toArray().size(), 3);
    QCOMPARE(written.value(QLatin1String("seededLayouts")).toArray(),
             QJsonArray{QStringLiteral("title")});
}

// Values are chosen to differ from the defaults, so that a member the reader loses comes back as
// its default and makes the two JSON objects differ.
void TestThemeStore::roundTrip()
{
    Theme theme;
    theme.name = QStringLiteral("Evening");
    theme.background = QColor(10, 20, 30, 200);
    theme.backgroundMode = BackgroundMode::gradient;
    theme.gradientEnd = QColor(1, 2, 3);
    theme.gradientAngle = 135.5;
    theme.backgroundImagePath = QStringLiteral("/pics/sky.jpg");
    theme.backgroundFit = BackgroundFit::stretch;
    theme.backgroundDim = 0.35;
    theme.textAlign = TextAlignment::leading;
    theme.scriptureAlign = TextAlignment::trailing;
    theme.lineFontSize = 80.5;
    theme.seededLayouts = {QStringLiteral("title"), QStringLiteral("quote")};
    ContentLowerThirdSettings lower;
    lower.enabled = false;
    lower.lyricsTemplateID = QStringLiteral("lt-a");
    lower.scriptureTemplateID = QStringLiteral("lt-b");
    lower.accentHex = QStringLiteral("#FF8800");
    // Eight digits in an order other than the theme colours use; being plain text, they must come
    // back unchanged.
    lower.textColorHex = QStringLiteral("#FFFFFFCC");
    lower.backgroundOpacity = 0.5;
    lower.horizontalAlignment = TextAlignment::trailing;
    lower.bottomOffsetFraction = 0.12;
    theme.contentLowerThirds = lower;

    ThemeObject object;
    object.label = QStringLiteral("Name bar");
    object.kind = ThemeObjectKind::shape;
    object.rect = QRectF(0.1, 0.7, 0.5, 0.12);
    object.text = QStringLiteral("{{title}}");
    object.color = QColor(1, 2, 3, 4);
    object.fillColor = QColor(200, 100, 50);
    object.imagePath = QStringLiteral("{{image}}");
    object.fontFamily = QStringLiteral("Inter");
    object.bold = object.italic = object.allCaps = object.underline = object.strikethrough = true;
    object.visible = false;
    object.locked = true;
    object.vAlign = VerticalAlignment::top;
    object.alignment = TextAlignment::trailing;
    object.opacity = 0.8;
    object.rotation = -12;
    object.zIndex = 4;
    object.lineSpacing = 2;
    object.letterSpacing = 1.5;
    object.strokeColor = QColor(9, 9, 9);
    object.strokeWidth = 2;
    object.shadowColor = QColor(0, 0, 0, 128);
    object.shadowRadius = 6;
    object.shadowDx = 1;
    object.shadowDy = 3;
    object.buildStyle = BuildStyle::slideLeft;
    object.buildDurationMs = 700;
    object.buildDelayMs = 100;
    object.shapePath = QStringLiteral("rounded");
    object.colorToken = QStringLiteral("{{text}}");
    object.fillToken = QStringLiteral("{{accent}}");
    // The motion comes from its own JSON reader, which is the short way to fill in nested tracks,
    // text animation and an easing given as four numbers.
    object.motion = ObjectMotion::fromJson(parseObject(
            R"({"in":{"preset":"rise","tracks":[{"property":"offsetY","keyframes":[{"time":0,"value":0.025,"easing":"linear"},{"time":0.45,"value":0,"easing":"expoOut"}]}]},"out":{"tracks":[]},"loop":{"tracks":[]},"text":{"unit":"word","style":"drop","duration":0.5,"stagger":0.05,"delay":0.1,"easing":[0.1,0.2,0.3,0.4]},"origin":"group","change":{"in":{"tracks":[]}}})"));
    ObjectFit fit;
    fit.targets = {QStringLiteral("a"), QStringLiteral("b")};
    fit.axes = ObjectFit::Axes::horizontal;
    fit.padding = {1, 2, 3, 4};
    fit.pin = ObjectFit::Pin::bottom;
    fit.thickness = 5;
    object.fit = fit;
    object.textFit = TextFit{3, 0.5};
    object.scaling = TextScaling{TextScalingMode::up, 20, 90};
    object.lineTransform = LineTransform::oneWordPerLine;
    object.lineReplacement = QStringLiteral(" - ");
    // The second object has only defaults, so the trip also shows that optional members it lacks
    // do not appear on reading.
    theme.objects = {object, ThemeObject()};

    ThemeLayout custom;
    custom.name = QStringLiteral("Mine");
    custom.objects = {object};
    ThemeLayout lowerThird;
    lowerThird.role = QStringLiteral("lowerThird");
    lowerThird.autoPlace = true;
    lowerThird.lowerThirdContent = QStringLiteral("scripture");
    ThemeLayout templ;
    templ.id = QStringLiteral("layout-quote-std");
    theme.slides = {custom, lowerThird, templ};

    const QJsonObject once = themeToJson(theme);
    // All three layouts are expected because the custom one is among them; without it the template
    // would be left out.
    QCOMPARE(once.value(QLatin1String("slides")).toArray().size(), 3);
    const QJsonObject objectJson = once.value(QLatin1String("objects")).toArray().at(0).toObject();
    // A member the writer forgets would be missing from both JSON objects, and the comparison
    // below would still pass. So the optional members are looked up by name first, and the key is
    // the message on failure.
    for (const char *key : {"shapePath", "colorToken", "fillToken", "motion", "fit", "textFit",
                            "scaling", "lineTransform", "lineReplacement"})
        QVERIFY2(objectJson.contains(QLatin1String(key)), key);
    // The comparison is between JSON objects and not between themes, so any value changed by
    // reading or by the second writing shows up.
    QCOMPARE_JSON(themeToJson(themeFromJson(once)), once);
}

// No test needs a window or a display, so a main without a GUI application is enough; QColor works
// without one.
QTEST_GUILESS_MAIN(TestThemeStore)
#include "tst_themestore.moc"
