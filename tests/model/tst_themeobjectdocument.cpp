/*
 * Checks the JSON form of a single theme object, together with the hex colour text it relies on.
 * Colour parsing, formatting and alpha scaling are tried on their own first, then the reader is
 * fed partial or malformed objects and judged by what the writer makes of the result. The
 * remaining cases follow values that change shape on the way, such as spacing, opacity, colour
 * tokens and content tied to a kind. The last case sets a wide range of fields and requires a
 * second write to equal the first.
 */
#include "model/colortext.h"
#include "model/themeobjectdocumentjson.h"

#include "jsontest.h"

#include <QTest>

using namespace qiv;

class TestThemeObjectDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs each _data slot with the slot of the same name, so the two must be renamed
    // together.
    void colorFromHexForms_data();
    void colorFromHexForms();
    void colorToHexForms_data();
    void colorToHexForms();
    void alphaScaling();
    void reader_data();
    void reader();
    void spacingConversions_data();
    void spacingConversions();
    void opacityFoldsIntoAlpha();
    void tokensAndKindContent();
    void roundTrip();
};

// Accepted text is six or eight hex digits with an optional single hash, after trimming the ends.
// The rules are narrower than QColor's own parser, which also takes colour names and three digits
// and reads eight digits with alpha first.
void TestThemeObjectDocument::colorFromHexForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    // Must stay equal to the fallback passed in colorFromHexForms. Its alpha of 4 shows that the
    // fallback is returned whole, not just its red, green and blue.
    const QColor fallback(1, 2, 3, 4);

    QTest::newRow("padded six digits") << " #ff8800 " << QColor(255, 136, 0);
    // The last pair is alpha: cc is 204.
    QTest::newRow("alpha last, no hash") << "ff8800cc" << QColor(255, 136, 0, 204);
    QTest::newRow("upper case") << "#FFD27880" << QColor(255, 210, 120, 128);
    QTest::newRow("five digits") << "#FF880" << fallback;
    QTest::newRow("two hashes") << "##FF8800" << fallback;
    QTest::newRow("not hex") << "#GG0000" << fallback;
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("colour name") << "red" << fallback;
    QTest::newRow("three digits") << "#f80" << fallback;
    // Only the ends are trimmed, so a space between digits makes the text invalid.
    QTest::newRow("inner space") << "#ff 8800" << fallback;
}

void TestThemeObjectDocument::colorFromHexForms()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const QColor color = colorFromHex(text, QColor(1, 2, 3, 4));
    // rgba() is compared because QColor's equality also looks at the colour spec and would
    // separate equal colours held in different forms.
    QCOMPARE(color.rgba(), expected.rgba());
}

// Alpha is appended only when the colour is not fully opaque, so opaque black-grey gives six
// digits and alpha 128 adds 80. The HSV row makes sure a colour is converted to RGB before its
// digits are taken.
void TestThemeObjectDocument::colorToHexForms_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");
    QTest::newRow("opaque") << QColor(8, 8, 8) << "#080808";
    QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << "#00000000";
    QTest::newRow("alpha 128") << QColor(255, 210, 120, 128) << "#FFD27880";
    QTest::newRow("hsv colour") << QColor::fromHsv(0, 255, 255) << "#FF0000";
}

void TestThemeObjectDocument::colorToHexForms()
{
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(colorToHex(color), expected);
    QCOMPARE(colorFromHex(colorToHex(color), QColor()).rgba(), color.rgba());
}

// The factor is held within 0 to 1 and the result is rounded: 255 * 0.5 is 127.5 and becomes 128,
// or 80 in hex. A factor of 2 leaves alpha 100 as it was instead of doubling it.
void TestThemeObjectDocument::alphaScaling()
{
    const QColor white(255, 255, 255);
    QCOMPARE(scaleAlpha(white, 0.5).alpha(), 128);
    QCOMPARE(colorToHex(scaleAlpha(white, 0.5)), QStringLiteral("#FFFFFF80"));
    QCOMPARE(scaleAlpha(white, -1).alpha(), 0);
    QCOMPARE(scaleAlpha(QColor(10, 20, 30, 100), 2).rgba(), QColor(10, 20, 30, 100).rgba());
    QCOMPARE(scaleAlpha(QColor(10, 20, 30, 100), 0.5).alpha(), 50);
}

// Each row gives an input object and the members expected once it has been read and written again.
// An expected null stands for a member that has no value after reading.
void TestThemeObjectDocument::reader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected"); // members of the object written back

    QTest::newRow("no typography")
            << QByteArray(R"({"type":{"kind":"text","placeholder":"{{verse}}"}})")
            << QByteArray(
                       R"({"type":{"kind":"text","placeholder":"{{verse}}"},"typography":{"fontFamily":"Helvetica Neue","fontSize":96,"color":"#FFFFFF","alignment":"center"},"frame":[[0.05,0.1],[0.9,0.8]],"stroke":null,"shadow":null,"build":null,"motion":null,"fit":null,"textFit":null})");
    QTest::newRow("missing type is empty text")
            << QByteArray("{}") << QByteArray(R"({"type":{"kind":"text","placeholder":""}})");
    // Kinds are case-sensitive. An unknown one turns into empty text, and the path that came with
    // it is not kept.
    QTest::newRow("unknown kind") << QByteArray(R"({"type":{"kind":"Shape","path":"ellipse"}})")
                                  << QByteArray(R"({"type":{"kind":"text","placeholder":""}})");
    QTest::newRow("shape without path")
            << QByteArray(R"({"type":{"kind":"shape","placeholder":"x","source":"a.png"}})")
            << QByteArray(R"({"type":{"kind":"shape","path":"rect","fill":"#00000000"}})");
    // A frame is a pair of pairs, position then size. Anything but an outer array of two gives the
    // whole default frame.
    QTest::newRow("frame of three") << QByteArray(R"({"frame":[[0,0],[1,1],[2,2]]})")
                                    << QByteArray(R"({"frame":[[0.05,0.1],[0.9,0.8]]})");
    QTest::newRow("frame not an array") << QByteArray(R"({"frame":{"x":0}})")
                                        << QByteArray(R"({"frame":[[0.05,0.1],[0.9,0.8]]})");
    // Once the outer array has two entries, bad numbers inside it count as 0 one at a time, so 0.2
    // survives while "a" and the size 4 become zeros.
    QTest::newRow("frame size a number") << QByteArray(R"({"frame":[[0.2,"a"],4]})")
                                         << QByteArray(R"({"frame":[[0.2,0],[0,0]]})");
    QTest::newRow("build without duration")
            << QByteArray(R"({"build":{"style":"fadeIn"}})")
            << QByteArray(R"({"build":{"style":"fadeIn","durationMs":500,"delayMs":0}})");
    // A build needs a known style, and without one the whole build is dropped. A missing duration,
    // as in the row above, just takes its default of 500.
    QTest::newRow("build of unknown style")
            << QByteArray(R"({"build":{"style":"FadeIn"}})") << QByteArray(R"({"build":null})");
    // zIndex must be a whole number, so 2.5 is discarded and not rounded. Rotation given as text
    // is discarded too.
    QTest::newRow("zIndex fractional") << QByteArray(R"({"zIndex":2.5,"rotation":"4"})")
                                       << QByteArray(R"({"zIndex":null,"rotation":null})");
    // An empty stroke or shadow still means that there is one, drawn with default values. Only
    // null or absence means none.
    QTest::newRow("empty stroke") << QByteArray(R"({"stroke":{}})")
                                  << QByteArray(R"({"stroke":{"color":"#000000","width":2}})");
    QTest::newRow("empty shadow")
            << QByteArray(R"({"shadow":{}})")
            << QByteArray(
                       R"({"shadow":{"color":"#000000","blurRadius":12,"offsetX":0,"offsetY":2}})");
    QTest::newRow("bad shadow colour")
            << QByteArray(R"({"shadow":{"color":"black","blurRadius":3}})")
            << QByteArray(
                       R"({"shadow":{"color":"#000000","blurRadius":3,"offsetX":0,"offsetY":2}})");
    // maxLines is raised to at least 1 and minScale is held within 0.3 to 1. The next row shows
    // that a missing maxLines is 2.
    QTest::newRow("textFit bounded") << QByteArray(R"({"textFit":{"maxLines":0,"minScale":2}})")
                                     << QByteArray(R"({"textFit":{"maxLines":1,"minScale":1}})");
    QTest::newRow("textFit low scale")
            << QByteArray(R"({"textFit":{"minScale":0.1}})")
            << QByteArray(R"({"textFit":{"maxLines":2,"minScale":0.3}})");
    QTest::newRow("scaling bounds")
            << QByteArray(
                       R"({"typography":{"fontSize":72,"lineHeight":1.2,"scaling":{"mode":"up","minFontSize":0,"maxFontSize":10}}})")
            << QByteArray(
                       R"({"typography":{"fontFamily":"Helvetica Neue","fontSize":72,"color":"#FFFFFF","alignment":"center","scaling":{"mode":"up","minFontSize":1,"maxFontSize":10}}})");
    // A maximum below the minimum is raised to it, so 50 and 20 become 50 and 50. A missing mode
    // reads as none.
    QTest::newRow("scaling raised max")
            << QByteArray(
                       R"({"typography":{"fontSize":72,"lineHeight":1.2,"scaling":{"minFontSize":50,"maxFontSize":20}}})")
            << QByteArray(
                       R"({"typography":{"fontFamily":"Helvetica Neue","fontSize":72,"color":"#FFFFFF","alignment":"center","scaling":{"mode":"none","minFontSize":50,"maxFontSize":50}}})");
    QTest::newRow("scaling a string")
            << QByteArray(R"({"typography":{"fontSize":72,"lineHeight":1.2,"scaling":"up"}})")
            << QByteArray(
                       R"({"typography":{"fontFamily":"Helvetica Neue","fontSize":72,"color":"#FFFFFF","alignment":"center"}})");
    // Flags need a real boolean, so italic given as 1 is not expected back. An unfinished token
    // such as "{{oops" is neither a token nor a colour and gives white. The line height of 1.2 is
    // the default and is not written back.
    QTest::newRow("typography names and flags")
            << QByteArray(
                       R"({"typography":{"fontFamily":"Inter","fontSize":50,"lineHeight":1.2,"color":"{{oops","alignment":"Leading","verticalAlignment":"Top","bold":true,"italic":1,"underline":true}})")
            << QByteArray(
                       R"({"typography":{"fontFamily":"Inter","fontSize":50,"color":"#FFFFFF","alignment":"center","bold":true,"underline":true}})");
    QTest::newRow("vertical bottom")
            << QByteArray(
                       R"({"typography":{"fontSize":10,"lineHeight":1.2,"verticalAlignment":"bottom","alignment":"trailing","allCaps":true,"strikethrough":true}})")
            << QByteArray(
                       R"({"typography":{"fontFamily":"Helvetica Neue","fontSize":10,"color":"#FFFFFF","alignment":"trailing","verticalAlignment":"bottom","allCaps":true,"strikethrough":true}})");
    QTest::newRow("motion of another type")
            << QByteArray(R"({"motion":3})") << QByteArray(R"({"motion":null})");
    QTest::newRow("motion with a change")
            << QByteArray(R"({"motion":{"change":{},"origin":"group"}})")
            << QByteArray(R"({"motion":{"change":{},"origin":"group"}})");
    QTest::newRow("flags and id")
            << QByteArray(R"({"id":5,"visible":false,"locked":true,"zIndex":-2,"rotation":12.5})")
            << QByteArray(R"({"id":"","visible":false,"locked":true,"zIndex":-2,"rotation":12.5})");
}

void TestThemeObjectDocument::reader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const ThemeObject object = themeObjectFromDocumentJson(parseObject(input));
    QVERIFY_JSON_SUBSET(themeObjectToDocumentJson(object), parseObject(expected));
    // No row supplies opacity or a line transform, so both must hold their neutral values whatever
    // else the input contained.
    QCOMPARE(object.opacity, 1.0);
    QCOMPARE(object.lineTransform, LineTransform::none);
}

// Spacing is stored relative to the font size. Line height is 1 + spacing / size, and a missing
// one is read as 1.2, so the default is left out of the document. A letter spacing of 0 is left
// out too.
void TestThemeObjectDocument::spacingConversions_data()
{
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("letterSpacing");
    QTest::addColumn<double>("lineSpacing");
    QTest::addColumn<QVariant>("writtenLetter"); // invalid: not written
    QTest::addColumn<QVariant>("writtenLineHeight");
    QTest::addColumn<double>("readLetter");
    QTest::addColumn<double>("readLine");

    QTest::newRow("letter 2 at 100")
            << 100.0 << 2.0 << 20.0 << QVariant(1.1) << QVariant() << 2.0 << 20.0;
    // With size 0 there is nothing to divide by: letter spacing is written as 0, line height is
    // omitted, and both come back as 0.
    QTest::newRow("font size 0") << 0.0 << 2.0 << 8.0 << QVariant(0.0) << QVariant() << 0.0 << 0.0;
    // 1 + 8 / 72 is written as 1.1111, to four decimals, so reading gives 0.1111 * 72 = 7.9992 and
    // not 8.
    QTest::newRow("line 8 at 72") << 72.0 << 0.0 << 8.0 << QVariant() << QVariant(1.1111) << 0.0
                                  << 7.9992;
    // 14.4 / 72 is 0.2, which is exactly the default height of 1.2, so nothing is written and 0.2
    // * 72 restores 14.4.
    QTest::newRow("line 14.4 at 72")
            << 72.0 << 0.0 << 14.4 << QVariant() << QVariant() << 0.0 << 14.4;
}

void TestThemeObjectDocument::spacingConversions()
{
    QFETCH(double, fontSize);
    QFETCH(double, letterSpacing);
    QFETCH(double, lineSpacing);
    QFETCH(QVariant, writtenLetter);
    QFETCH(QVariant, writtenLineHeight);
    QFETCH(double, readLetter);
    QFETCH(double, readLine);

    ThemeObject object;
    object.fontSize = fontSize;
    object.letterSpacing = letterSpacing;
    object.lineSpacing = lineSpacing;
    const QJsonObject typography
            = themeObjectToDocumentJson(object).value(QLatin1String("typography")).toObject();
    // An invalid variant demands that the key be absent, which is stricter than accepting a zero
    // or a null. Otherwise the value must be a number within the tolerance.
    const auto check = [&](const char *key, const QVariant &expected) {
        const QJsonValue value = typography.value(QLatin1String(key));
        if (!expected.isValid())
            return value.isUndefined();
        return value.isDouble() && std::abs(value.toDouble() - expected.toDouble()) < 1e-9;
    };
    QVERIFY2(check("letterSpacing", writtenLetter), qPrintable(compact(typography)));
    QVERIFY2(check("lineHeight", writtenLineHeight), qPrintable(compact(typography)));
    const ThemeObject back = themeObjectFromDocumentJson(themeObjectToDocumentJson(object));
    QVERIFY(std::abs(back.letterSpacing - readLetter) < 1e-9);
    QVERIFY(std::abs(back.lineSpacing - readLine) < 1e-9);
}

// The document form has no separate opacity for text and shapes. It is multiplied into the alpha
// of the colour that paints the object, and the object reads back with opacity 1, so that it is
// not applied twice.
void TestThemeObjectDocument::opacityFoldsIntoAlpha()
{
    ThemeObject text;
    text.opacity = 0.5;
    QJsonObject written = themeObjectToDocumentJson(text);
    QCOMPARE(written.value(QLatin1String("typography"))[QLatin1String("color")].toString(),
             QStringLiteral("#FFFFFF80"));
    ThemeObject back = themeObjectFromDocumentJson(written);
    QCOMPARE(back.color.alpha(), 128);
    QCOMPARE(back.opacity, 1.0);

    // An image has no colour of its own to take the opacity, and the text colour must not absorb
    // it either, so the object comes back fully opaque.
    ThemeObject image;
    image.kind = ThemeObjectKind::image;
    image.opacity = 0.5;
    image.imagePath = QStringLiteral("/a.png");
    written = themeObjectToDocumentJson(image);
    QCOMPARE(written.value(QLatin1String("typography"))[QLatin1String("color")].toString(),
             QStringLiteral("#FFFFFF"));
    back = themeObjectFromDocumentJson(written);
    QCOMPARE(back.opacity, 1.0);
    QCOMPARE(back.color.alpha(), 255);
    // A fresh object's text is "{{lyrics}}", so the reader has to clear it for kinds other than
    // text.
    QVERIFY(back.text.isEmpty());

    ThemeObject shape;
    shape.kind = ThemeObjectKind::shape;
    shape.opacity = 0.5;
    shape.fillColor = QColor(0, 0, 255);
    written = themeObjectToDocumentJson(shape);
    QCOMPARE(written.value(QLatin1String("type"))[QLatin1String("fill")].toString(),
             QStringLiteral("#0000FF80"));
    // For a shape the fill takes the opacity. Its text colour stays at full alpha.
    QCOMPARE(written.value(QLatin1String("typography"))[QLatin1String("color")].toString(),
             QStringLiteral("#FFFFFF"));
}

// A token is written in place of the colour it stands for, so the concrete colour does not
// survive: the fill returns as transparent and the text colour as white. Content belonging to
// another kind, such as an image path on a shape, is not written.
void TestThemeObjectDocument::tokensAndKindContent()
{
    ThemeObject shape;
    shape.kind = ThemeObjectKind::shape;
    shape.fillToken = QStringLiteral("{{accent}}");
    shape.fillColor = QColor(1, 2, 3);
    shape.imagePath = QStringLiteral("/lost.png");
    shape.colorToken = QStringLiteral("{{text}}");
    const QJsonObject written = themeObjectToDocumentJson(shape);
    QCOMPARE(written.value(QLatin1String("type"))[QLatin1String("fill")].toString(),
             QStringLiteral("{{accent}}"));
    const ThemeObject back = themeObjectFromDocumentJson(written);
    QCOMPARE(back.fillToken, QStringLiteral("{{accent}}"));
    QCOMPARE(back.fillColor.rgba(), QColor(0, 0, 0, 0).rgba());
    QCOMPARE(back.colorToken, QStringLiteral("{{text}}"));
    QCOMPARE(back.color.rgba(), QColor(255, 255, 255).rgba());
    QVERIFY(back.imagePath.isEmpty());
    QVERIFY(back.text.isEmpty());

    ThemeObject text;
    text.fillColor = QColor(9, 9, 9);
    const ThemeObject textBack = themeObjectFromDocumentJson(themeObjectToDocumentJson(text));
    QCOMPARE(textBack.fillColor.rgba(), QColor(0, 0, 0, 0).rgba());
    QCOMPARE(textBack.text, QStringLiteral("{{lyrics}}"));
}

void TestThemeObjectDocument::roundTrip()
{
    ThemeObject object;
    object.id = QStringLiteral("o1");
    object.label = QStringLiteral("Title");
    object.rect = QRectF(0.1, 0.2, 0.3, 0.4);
    object.text = QStringLiteral("{{title}}");
    object.color = QColor(10, 20, 30, 200);
    object.fontSize = 64;
    object.alignment = TextAlignment::leading;
    object.fontFamily = QStringLiteral("Inter");
    object.bold = object.italic = object.allCaps = object.underline = object.strikethrough = true;
    object.vAlign = VerticalAlignment::bottom;
    object.letterSpacing = 3;
    // 16 / 64 gives a line height of 1.25, which fits in four decimals and differs from the
    // omitted 1.2, so this value survives exactly.
    object.lineSpacing = 16;
    object.strokeColor = QColor(1, 1, 1);
    object.strokeWidth = 3;
    object.shadowColor = QColor(0, 0, 0, 100);
    object.shadowRadius = 5;
    object.shadowDx = 1;
    object.shadowDy = 4;
    object.visible = false;
    object.locked = true;
    object.zIndex = 3;
    object.rotation = 15;
    object.buildStyle = BuildStyle::slideRight;
    object.buildDurationMs = 650;
    object.buildDelayMs = 120;
    object.motion = ObjectMotion::fromJson(parseObject(
            R"({"in":{"preset":"rise","tracks":[{"property":"opacity","keyframes":[{"time":0,"value":0,"easing":"linear"},{"time":0.4,"value":1,"easing":"easeOut"}]}]},"text":{"unit":"word","style":"rise","duration":0.4,"stagger":0.03,"delay":0,"easing":"easeOut"}})"));
    object.fit
            = ObjectFit::fromJson(parseObject(R"({"targets":["a"],"pin":"bottom","thickness":4})"));
    // Both this and the scaling below stay inside the reader's limits, with the minimum under the
    // maximum, so that reading changes neither.
    object.textFit = TextFit{3, 0.6};
    object.scaling = TextScaling{TextScalingMode::down, 24, 120};
    const QJsonObject once = themeObjectToDocumentJson(object);
    // Checked before the comparison because two documents that both lack a member would still be
    // equal. On failure the message is the missing key.
    for (const char *key : {"stroke", "shadow", "visible", "locked", "zIndex", "rotation", "build",
                            "motion", "fit", "textFit"})
        QVERIFY2(once.contains(QLatin1String(key)), key);
    QCOMPARE_JSON_NEAR(themeObjectToDocumentJson(themeObjectFromDocumentJson(once)), once);

    // The copy keeps the settings above and changes only the kind and its content, so the shape
    // branch is tried with the same stroke, shadow, build and motion.
    ThemeObject shape = object;
    shape.kind = ThemeObjectKind::shape;
    shape.shapePath = QStringLiteral("capsule");
    shape.fillColor = QColor(200, 0, 0, 180);
    const QJsonObject shapeOnce = themeObjectToDocumentJson(shape);
    QCOMPARE_JSON_NEAR(themeObjectToDocumentJson(themeObjectFromDocumentJson(shapeOnce)),
                       shapeOnce);
}

QTEST_GUILESS_MAIN(TestThemeObjectDocument)
#include "tst_themeobjectdocument.moc"
