/*
 * Checks which lower-third layout is picked for a slide's content and what record is built from
 * the lower-third settings. Small helpers build layouts, settings and content fields; the data
 * tables combine them and name the layout id that must come back. The compare table goes through
 * both the direct picker and the general resolver, which have to agree. The last test needs no
 * table and compares record fields one by one.
 */
#include "render/contentlowerthird.h"
#include "model/contentpresets.h"

#include <QtTest>

using namespace qiv;

namespace {

// Passing an empty role gives a layout that must not count as a lower third. With columns = 3 the
// objects are one plain text followed by {{verse:1}} to {{verse:3}}.
ThemeLayout layout(const QString &id, const QString &name, const QString &content, int columns = 0,
                   const QString &role = QStringLiteral("lowerThird"))
{
    ThemeLayout result;
    result.id = id;
    result.name = name;
    result.role = role;
    result.lowerThirdContent = content;
    ThemeObject text;
    text.text = content == QLatin1String("lyrics") ? QStringLiteral("{{lyrics}}")
                                                   : QStringLiteral("{{verse}}");
    result.objects.append(text);
    for (int k = 1; k <= columns; ++k) {
        ThemeObject column;
        column.text = QStringLiteral("{{verse:%1}}").arg(k);
        result.objects.append(column);
    }
    return result;
}

// Both parameters are strings, so swapped arguments still compile: the lyrics id comes first, the
// scripture id second.
ContentLowerThirdSettings templates(const QString &lyrics, const QString &scripture)
{
    ContentLowerThirdSettings settings;
    settings.lyricsTemplateID = lyrics;
    settings.scriptureTemplateID = scripture;
    return settings;
}

// The verse texts (v0, v1 and so on) are fillers; the rows here depend on how many there are. The
// default of 0 leaves the list empty.
ContentFields fieldsOf(const QString &kind, int verses = 0)
{
    ContentFields fields;
    fields.kind = kind;
    for (int i = 0; i < verses; ++i)
        fields.verses.append(QStringLiteral("v%1").arg(i));
    return fields;
}

using Settings = std::optional<ContentLowerThirdSettings>;
using Layouts = QList<ThemeLayout>;

} // namespace

// Qt Test runs each slot that has a _data partner once per row of that partner's table.
class TestContentLowerThird : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentChoice_data();
    void contentChoice();
    void compareChoice_data();
    void compareChoice();
    void lowerThirdRecord();
};

void TestContentLowerThird::contentChoice_data()
{
    // Column names and types must match the QFETCH lines in contentChoice(); a mismatch aborts the
    // run.
    QTest::addColumn<ContentFields>("fields");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<Layouts>("layouts");
    QTest::addColumn<QString>("chosen");

    const ThemeLayout lyricsA = layout("lt-a", "Lyrics", "lyrics");
    const ThemeLayout lyricsB = layout("lt-b", "Lyrics 2", "lyrics");
    const ThemeLayout bible = layout("lt-c", "Bible", "scripture");
    const ThemeLayout compare3 = layout("lt-d", "Three", "scripture", 3);
    const ThemeLayout slideLayout = layout("lt-e", "Slide", "lyrics", 0, "");

    QTest::newRow("no layouts, lyrics")
            << fieldsOf("lyrics") << Settings() << Layouts{} << "preset.lyrics.cleanText";
    QTest::newRow("no layouts, scripture")
            << fieldsOf("scripture") << Settings() << Layouts{} << "preset.scripture.referenceTab";
    // A kind other than lyrics is treated as scripture, so the lyrics layout on offer is passed
    // over.
    QTest::newRow("unknown kind") << fieldsOf("notes") << Settings() << Layouts{lyricsA}
                                  << "preset.scripture.referenceTab";
    // The id names an existing preset, but one for lyrics, so it is not accepted for scripture.
    QTest::newRow("lyric preset as scripture template")
            << fieldsOf("scripture") << Settings(templates("", "preset.lyrics.solidBand"))
            << Layouts{} << "preset.scripture.referenceTab";
    // The first entry fails on its empty role and the second on its content, which leaves lt-a
    // ahead of lt-b.
    QTest::newRow("first candidate") << fieldsOf("lyrics") << Settings()
                                     << Layouts{slideLayout, bible, lyricsA, lyricsB} << "lt-a";
    QTest::newRow("template among the theme's")
            << fieldsOf("lyrics") << Settings(templates("lt-b", "")) << Layouts{lyricsA, lyricsB}
            << "lt-b";
    QTest::newRow("template of the other kind ignored")
            << fieldsOf("lyrics") << Settings(templates("lt-c", "")) << Layouts{bible, lyricsA}
            << "lt-a";
    // A built-in id given as template wins even though the theme offers a fitting layout.
    QTest::newRow("template names a preset")
            << fieldsOf("lyrics") << Settings(templates("preset.lyrics.accentWipe", ""))
            << Layouts{lyricsA} << "preset.lyrics.accentWipe";
    QTest::newRow("scripture template")
            << fieldsOf("scripture") << Settings(templates("lt-a", "preset.scripture.typewriter"))
            << Layouts{bible} << "preset.scripture.typewriter";
    // An id that matches nothing falls back to the theme's first candidate, not straight to a
    // preset.
    QTest::newRow("unknown template")
            << fieldsOf("scripture") << Settings(templates("", "gone")) << Layouts{bible} << "lt-c";
    // Even when named as the template, a layout with three numbered columns is refused for a
    // single verse.
    QTest::newRow("compare layout never serves one translation")
            << fieldsOf("scripture", 1) << Settings(templates("", "lt-d")) << Layouts{compare3}
            << "preset.scripture.referenceTab";
    // With two verses the template lt-c is bypassed; it has no numbered columns, so the built-in
    // two-column preset is used.
    QTest::newRow("two verses go to compare")
            << fieldsOf("scripture", 2) << Settings(templates("", "lt-c")) << Layouts{bible}
            << "preset.compare.static.2";
}

void TestContentLowerThird::contentChoice()
{
    QFETCH(ContentFields, fields);
    QFETCH(Settings, settings);
    QFETCH(Layouts, layouts);
    QFETCH(QString, chosen);
    QCOMPARE(resolveContentLowerThirdLayout(fields, settings, layouts).id, chosen);
}

void TestContentLowerThird::compareChoice_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Layouts>("layouts");
    QTest::addColumn<QString>("chosen");

    const ThemeLayout other3 = layout("lt-1", "Side by side", "scripture", 3);
    const ThemeLayout named3 = layout("lt-2", "COMPARE 3", "scripture", 3);
    // Its name says 3 but it has two columns, which lets the rows tell matching by name from
    // matching by slot count.
    const ThemeLayout named3Wrong = layout("lt-3", "Compare 3", "scripture", 2);
    const ThemeLayout lyricsColumns = layout("lt-4", "Compare 3", "lyrics", 3);
    const ThemeLayout notLowerThird = layout("lt-5", "Compare 3", "scripture", 3, "");

    // The name match ignores case and beats the earlier layout that merely has three columns.
    QTest::newRow("name before order") << 3 << Layouts{other3, named3} << "lt-2";
    QTest::newRow("name needs the slot count") << 3 << Layouts{named3Wrong, other3} << "lt-1";
    QTest::newRow("only scripture lower thirds")
            << 3 << Layouts{lyricsColumns, notLowerThird} << "preset.compare.static.3";
    // No layout has five columns, and the built-in fallback stops at four.
    QTest::newRow("five translations") << 5 << Layouts{other3} << "preset.compare.static.4";
    QTest::newRow("two") << 2 << Layouts{other3, named3Wrong} << "lt-3";
}

void TestContentLowerThird::compareChoice()
{
    QFETCH(int, count);
    QFETCH(Layouts, layouts);
    QFETCH(QString, chosen);
    // Counts in the table start at 2, so the resolver call below takes the compare path as well.
    QCOMPARE(pickCompareLowerThirdLayout(count, layouts).id, chosen);
    // The template ids play no part in the compare choice.
    QCOMPARE(resolveContentLowerThirdLayout(fieldsOf("scripture", count), templates("lt-1", "lt-1"),
                                            layouts)
                     .id,
             chosen);
}

void TestContentLowerThird::lowerThirdRecord()
{
    const LowerThird defaults = contentLowerThird(std::nullopt);
    QCOMPARE(defaults.id, QStringLiteral("content"));
    QVERIFY(defaults.title.isEmpty() && defaults.subtitle.isEmpty()
            && defaults.templateID.isEmpty());
    QVERIFY(defaults.accentHex.isEmpty() && defaults.textColorHex.isEmpty());
    QCOMPARE(defaults.style, LowerThirdStyle::classicBar);
    QCOMPARE(defaults.backgroundOpacity, 0.75);
    // The record holds the alignment as an int while the settings hold the enum, hence the cast.
    QCOMPARE(defaults.horizontalAlignment, int(TextAlignment::center));
    QCOMPARE(defaults.bottomOffsetFraction, 0.05);
    QVERIFY(!defaults.titleFontSize && !defaults.subtitleFontSize && !defaults.autoHideSeconds);

    // These values differ from the defaults checked above, so a setting that is not carried over
    // shows up.
    ContentLowerThirdSettings settings;
    settings.accentHex = "#112233";
    settings.textColorHex = "#FFEEDD";
    settings.backgroundOpacity = 0.4;
    settings.horizontalAlignment = TextAlignment::trailing;
    settings.bottomOffsetFraction = 0.1;
    const LowerThird record = contentLowerThird(settings);
    QCOMPARE(record.accentHex, QStringLiteral("#112233"));
    QCOMPARE(record.textColorHex, QStringLiteral("#FFEEDD"));
    QCOMPARE(record.backgroundOpacity, 0.4);
    QCOMPARE(record.horizontalAlignment, int(TextAlignment::trailing));
    QCOMPARE(record.bottomOffsetFraction, 0.1);
}

QTEST_GUILESS_MAIN(TestContentLowerThird)
#include "tst_contentlowerthird.moc"
