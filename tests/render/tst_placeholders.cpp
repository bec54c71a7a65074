/*
 * Checks how slide text is worked out from the {{name}} placeholders of a layout. The first tests
 * cover the helpers that split lines, join references and choose the field for loose text; the
 * later ones go through makeRenderContext() and then resolvePlaceholders(). A context is built
 * from all text objects of a layout, while only one text is resolved at a time, so the rows give
 * the two separately. Nothing is painted.
 */
#include "render/placeholders.h"
#include "render/sliderenderer.h"

#include <QtTest>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// "name=value" pairs separated by ";", "\n" written as "/".
QMap<QString, QString> fieldsFrom(const QString &spec)
{
    QMap<QString, QString> fields;
    // Skipping empty parts makes an empty spec give an empty map.
    for (const QString &pair : spec.split(u';', Qt::SkipEmptyParts)) {
        // Only the first "=" separates, so a value may contain more of them. "points=Pray/Serve"
        // gives the key points with two lines. A value cannot hold a real slash, so context()
        // writes its file paths directly into the map.
        const qsizetype at = pair.indexOf(u'=');
        fields.insert(pair.left(at), pair.mid(at + 1).replace(u'/', u'\n'));
    }
    return fields;
}

// Only the text is set; the other members keep their defaults.
QList<ThemeObject> objectsFrom(const QStringList &texts)
{
    QList<ThemeObject> objects;
    for (const QString &text : texts) {
        ThemeObject object;
        object.text = text;
        objects.append(object);
    }
    return objects;
}

// No-break spaces keep the bullet on the same line as the start of its text. They do not compare
// equal to ordinary spaces, so expected texts must use this constant.
const QString nbspBullet = u"\u2022\u00a0\u00a0"_s;

} // namespace

class TestPlaceholders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        // The part before the separator becomes the value even when the number stands after it.
        QTest::newRow("colon") << u"Attendance: 1,200"_s << u"Attendance"_s << u"1,200"_s;
        // Without a separator, a first word that reads as a number is split off.
        QTest::newRow("first word") << u"250+ Volunteers"_s << u"250+"_s << u"Volunteers"_s;
        QTest::newRow("no digit") << u"Many happy people"_s << u"Many happy people"_s << QString();
        // A bar with nothing before it does not separate, and "|42" is not a number either, so the
        // line stays whole.
        QTest::newRow("bar first") << u"|42 things"_s << u"|42 things"_s << QString();
        // Spaces around the line and around the dash are trimmed from both parts.
        QTest::newRow("em dash") << u"  $12k — Raised "_s << u"$12k"_s << u"Raised"_s;
        // The en dash wins although the hyphen comes earlier, so the kind of separator decides
        // before its position.
        QTest::newRow("en dash before hyphen") << u"A - b – c"_s << u"A - b"_s << u"c"_s;
        QTest::newRow("bare bar") << u"3|Teams"_s << u"3"_s << u"Teams"_s;
        QTest::newRow("number alone") << u"1,200"_s << u"1,200"_s << QString();
        // Letters directly after the digits stop the first word from counting as a number.
        QTest::newRow("other characters") << u"12ab people"_s << u"12ab people"_s << QString();
    }
    void statLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        QFETCH(QString, label);
        // A null and an empty QString compare equal here, so a row with QString() accepts either
        // as the missing label.
        const QPair<QString, QString> split = splitStatLine(line);
        QCOMPARE(split.first, value);
        QCOMPARE(split.second, label);
    }

    void helpers()
    {
        // CRLF, a lone CR and LF all end a line; each line is trimmed and blank ones are dropped.
        QCOMPARE(splitNonEmptyLines(u" a \r\n\r\nb\rc\n "_s),
                 (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        Slide slide;
        slide.reference = u"John 3:16"_s;
        QCOMPARE(referenceLine(slide), u"John 3:16"_s);
        slide.translation = u"KJV"_s;
        // The dot and its spaces appear only when there is a translation to join.
        QCOMPARE(referenceLine(slide), u"John 3:16  ·  KJV"_s);
        // The order is fixed by the function: title comes first, although both the spec and the
        // sorted map start with attribution. The line break in the name becomes a space, and blank
        // points are dropped.
        QCOMPARE(fieldDisplayLines(fieldsFrom(u"attribution=C. S./Lewis;title=T;points=/a//b"_s)),
                 (QStringList{u"T"_s, u"— C. S. Lewis"_s, u"a"_s, u"b"_s}));
    }

    void primaryField_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("fields"); // "none" for absent
        QTest::addColumn<QString>("primary");
        // {{lyrics}} is not a structured field, so there is nothing to choose.
        QTest::newRow("no field used") << QStringList{u"{{lyrics}}"_s} << u"none"_s << QString();
        QTest::newRow("priority order")
                << QStringList{u"{{title}}"_s, u"{{subtitle}}"_s} << u"none"_s << u"title"_s;
        // A layout with stat slots takes its lines through points, which ranks above caption.
        QTest::newRow("stat counts as points")
                << QStringList{u"{{caption}}"_s, u"{{stat1}}"_s} << u"none"_s << u"points"_s;
        // One used field with a value is enough: body is filled, so title is not chosen although
        // it is empty.
        QTest::newRow("fields fill the layout")
                << QStringList{u"{{title}}"_s, u"{{body}}"_s} << u"body=x"_s << QString();
        // A value under a name the layout does not use does not count as filling it.
        QTest::newRow("fields present but empty for used names")
                << QStringList{u"{{quote}}"_s} << u"title=x"_s << u"quote"_s;
    }
    void primaryField()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, fields);
        QFETCH(QString, primary);
        // An absent map and an empty one are different inputs, so the word "none" stands for
        // std::nullopt.
        const std::optional<QMap<QString, QString>> map
                = fields == "none"_L1 ? std::nullopt : std::optional(fieldsFrom(fields));
        QCOMPARE(primaryTextField(texts, map), primary);
    }

    void resolve_data()
    {
        // Cast to SlideKind in resolve(), so these numbers depend on the order of that enum. Rows
        // with 1 rely on the verses that are set only for scripture.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("layout"); // every text object of the layout
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QString>("expected");

        const QStringList none;
        const QStringList verse{u"Amazing grace"_s, u"How sweet the sound"_s};
        QTest::newRow("lyrics") << 0 << verse << QString() << QStringList{u"{{lyrics}}"_s}
                                << u"{{lyrics}}"_s << false
                                << u"Amazing grace\nHow sweet the sound"_s;
        QTest::newRow("scripture on a lyrics layout")
                << 1 << none << QString() << QStringList{u"{{lyrics}}"_s} << u"{{lyrics}}"_s
                << false << u"In the beginning\nAnd the earth"_s;
        QTest::newRow("reference and translation")
                << 1 << none << QString() << QStringList{u"{{reference}}"_s} << u"{{reference}}"_s
                << false << u"Gen 1:1-2  ·  KJV · WEB"_s;
        // With the separate flag set, the translation is left out of the reference, so it does not
        // appear twice.
        QTest::newRow("reference alone beside a translation box")
                << 1 << none << QString() << QStringList{u"{{reference}}"_s, u"{{translation}}"_s}
                << u"{{reference}}"_s << true << u"Gen 1:1-2"_s;
        QTest::newRow("section in upper case")
                << 0 << verse << QString() << QStringList{u"{{section}}"_s} << u"{{section}}"_s
                << false << u"VERSE 1"_s;
        // Placeholders inside the slide's own lines are handled as well: {{section}} is replaced
        // and the unknown name removed, while the line break between them stays.
        QTest::newRow("lyric line naming a placeholder")
                << 0 << QStringList{u"{{section}}"_s, u"{{whatever}}"_s} << QString()
                << QStringList{u"{{lyrics}}"_s} << u"{{lyrics}}"_s << false << u"VERSE 1\n"_s;
        // Slots count from 1. The translation text is divided at the middle dot, so slot 2 of "KJV
        // · WEB" is WEB.
        QTest::newRow("compare slots") << 1 << none << QString() << QStringList{u"{{verse:1}}"_s}
                                       << u"{{translation:2}}: {{verse:2}} ({{reference:1}})"_s
                                       << false << u"WEB: And the earth (Gen 1:1-2)"_s;
        // Names are case sensitive, and slots beyond the available verses or translations become
        // empty instead of staying visible.
        QTest::newRow("ninth slot and wrong case removed")
                << 1 << none << QString() << QStringList{u"{{verse:1}}"_s}
                << u"[{{verse:9}}][{{Title}}][{{translation:3}}]"_s << false << u"[][][]"_s;
        // The removal of leftovers does not match a name with a dash, so this one remains as
        // written.
        QTest::newRow("leftover with a dash stays")
                << 0 << verse << QString() << QStringList{u"{{stat1}}"_s} << u"{{stat4-label}}"_s
                << false << u"{{stat4-label}}"_s;
        // The slide lines equal the lines its fields would display, so each field fills its own
        // placeholder.
        QTest::newRow("synced title")
                << 0 << QStringList{u"Welcome"_s, u"Glad you came"_s}
                << u"title=Welcome;subtitle=Glad you came"_s
                << QStringList{u"{{title}}"_s, u"{{subtitle}}"_s} << u"{{title}}|{{subtitle}}"_s
                << false << u"Welcome|Glad you came"_s;
        // The second line no longer matches the subtitle field, so the lines win: all of them go
        // to title and subtitle becomes empty.
        QTest::newRow("edited lines go to the primary field")
                << 0 << QStringList{u"Welcome"_s, u"Glad you are here"_s}
                << u"title=Welcome;subtitle=Glad you came"_s
                << QStringList{u"{{title}}"_s, u"{{subtitle}}"_s} << u"{{title}}|{{subtitle}}"_s
                << false << u"Welcome\nGlad you are here|"_s;
        // Bullets are added only when the text comes from the points field; the next row has the
        // same lines without fields.
        QTest::newRow("synced points get bullets")
                << 0 << QStringList{u"Pray"_s, u"Serve"_s} << u"points=Pray/Serve"_s
                << QStringList{u"{{points}}"_s} << u"{{points}}"_s << false
                << nbspBullet + u"Pray\n"_s + nbspBullet + u"Serve"_s;
        QTest::newRow("points from slide text have none")
                << 0 << QStringList{u"Pray"_s, u"Serve"_s} << QString()
                << QStringList{u"{{points}}"_s} << u"{{points}}"_s << false << u"Pray\nServe"_s;
        // Two stats leave the middle slot empty, both its value and its label.
        QTest::newRow("two stats fill slots 1 and 3")
                << 0 << QStringList{u"12 Baptisms"_s, u"Giving: $4k"_s}
                << u"points=12 Baptisms/Giving: $4k"_s << QStringList{u"{{stat1}}"_s}
                << u"{{stat1}}/{{stat1-label}}|{{stat2}}/{{stat2-label}}|{{stat3}}/{{stat3-label}}"_s
                << false << u"12/Baptisms|/|Giving/$4k"_s;
        // A single stat takes the middle slot, so slots 1 and 3 are empty.
        QTest::newRow("one stat goes to slot 2 from slide text")
                << 0 << QStringList{u"300 Guests"_s} << QString() << QStringList{u"{{stat2}}"_s}
                << u"{{stat1}}|{{stat2}}|{{stat3}}"_s << false << u"|300|"_s;
        // There are three slots, so the fourth stat is dropped.
        QTest::newRow("four stats keep three")
                << 0 << QStringList{u"1 a"_s, u"2 b"_s, u"3 c"_s, u"4 d"_s} << QString()
                << QStringList{u"{{stat1}}"_s} << u"{{stat1}}{{stat2}}{{stat3}}"_s << false
                << u"123"_s;
    }
    void resolve()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        QFETCH(QString, fields);
        QFETCH(QStringList, layout);
        QFETCH(QString, text);
        QFETCH(bool, separate);
        QFETCH(QString, expected);
        Slide slide;
        slide.kind = SlideKind(kind);
        slide.lines = lines;
        slide.fields = fieldsFrom(fields);
        // Set for every row and written in mixed case, so that the upper case in the expected
        // texts must come from the resolver.
        slide.sectionLabel = u"Verse 1"_s;
        if (slide.kind == SlideKind::scripture) {
            slide.verses = {u"In the beginning"_s, u"And the earth"_s};
            slide.reference = u"Gen 1:1-2"_s;
            slide.translation = u"KJV · WEB"_s;
        }
        // The context has to see the whole layout, because which fields it uses decides where
        // loose lines go.
        const SlideRenderContext context
                = SlideRenderer::makeRenderContext(slide, objectsFrom(layout));
        QCOMPARE(SlideRenderer::resolvePlaceholders(text, slide, separate, context), expected);
    }

    void context()
    {
        Slide slide;
        slide.lines = {u"Hello"_s};
        // The spaces around the path must be trimmed when the context is made.
        slide.fields = {{u"image"_s, u"  /tmp/a.png "_s}};
        SlideRenderContext context = SlideRenderer::makeRenderContext(slide, {});
        QCOMPARE(context.imagePath, u"/tmp/a.png"_s);
        QVERIFY(!context.fields); // no structured field gives a line
        QVERIFY(!context.showPlaceholders);
        // With the field gone the path must be empty, so it comes from nowhere else.
        slide.fields.clear();
        QVERIFY(SlideRenderer::makeRenderContext(slide, {}).imagePath.isEmpty());
        // An image slide ignores both its image field and its lines: the slide still holds "Hello"
        // and the layout has a title, yet path, text and primary field are all empty.
        slide.kind = SlideKind::image;
        slide.fields = {{u"image"_s, u"/tmp/a.png"_s}};
        context = SlideRenderer::makeRenderContext(slide, objectsFrom({u"{{title}}"_s}));
        QVERIFY(context.imagePath.isEmpty() && context.slideText.isEmpty()
                && context.primaryField.isEmpty());
    }
};

// No fonts or painting are involved, so a core application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"
