/*
 * Checks how slides become ContentFields, the texts a layout shows, and how those fields are
 * turned into placeholder values. slideContentFields() decides from the slide and, for text
 * slides, the cue kind whether there is anything to show and whether it is lyrics, a single
 * scripture text or a comparison of translations. The remaining cases cover splitLineInTwo(),
 * which looks for a break near the middle of a line, and the sample fields for previews, which
 * depend on the placeholders and content kind of a layout. An absent optional stands for nothing
 * to show or no split.
 */
#include "model/contentfields.h"
#include "model/contentpresets.h"
#include "render/previewsamples.h"

#include <QtTest>

using namespace qiv;

namespace {

Slide textSlide(const QStringList &lines, const QString &label = QString())
{
    return Slide::fromLines(lines, label);
}

Slide scriptureSlide(const QStringList &verses, const QString &reference,
                     const QString &translation)
{
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.verses = verses;
    slide.reference = reference;
    slide.translation = translation;
    return slide;
}

ContentFields lyricsFields(const QString &lyrics, const QString &section)
{
    ContentFields fields;
    fields.kind = QStringLiteral("lyrics");
    fields.lyrics = lyrics;
    fields.section = section;
    return fields;
}

} // namespace

using OptionalFields = std::optional<ContentFields>;
using OptionalKind = std::optional<CueKind>;
using OptionalSplit = std::optional<QPair<QString, QString>>;

class TestContentFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slideFields_data();
    void slideFields();
    void placeholders();
    void splitLine_data();
    void splitLine();
    void previewSamples();
};

void TestContentFields::slideFields_data()
{
    QTest::addColumn<Slide>("slide");
    QTest::addColumn<OptionalKind>("cueKind");
    QTest::addColumn<OptionalFields>("expected");

    // The spaces around the middle dot are part of the separator; the last row shows that a bare
    // dot leaves the name whole.
    const QString dot = QStringLiteral(" \u00B7 ");

    // Lines are trimmed, blank ones dropped and the rest joined with a line break, but the label
    // reaches the section untrimmed.
    QTest::newRow("song lines trimmed, empty dropped")
            << textSlide({"  Amazing grace ", "", "  how sweet the sound"}, " Verse 1")
            << OptionalKind(CueKind::song)
            << OptionalFields(lyricsFields("Amazing grace\nhow sweet the sound", " Verse 1"));
    // Under a scripture cue the same sort of slide becomes a verse, so its lines are joined with a
    // space instead of a line break.
    QTest::newRow("scripture cue text slide")
            << textSlide({" In the beginning ", "was the Word"}) << OptionalKind(CueKind::scripture)
            << OptionalFields(scriptureContentFields("In the beginning was the Word", QString(),
                                                     QString()));
    QTest::newRow("announcement") << textSlide({"Welcome"}) << OptionalKind(CueKind::announcement)
                                  << OptionalFields();
    QTest::newRow("no cue kind") << textSlide({"Welcome"}) << OptionalKind() << OptionalFields();
    QTest::newRow("only blank lines")
            << textSlide({" ", ""}) << OptionalKind(CueKind::song) << OptionalFields();
    Slide disabled = textSlide({"Hidden"});
    disabled.disabled = true;
    QTest::newRow("disabled") << disabled << OptionalKind(CueKind::song) << OptionalFields();
    Slide image;
    image.kind = SlideKind::image;
    image.lines = {"caption"};
    QTest::newRow("image") << image << OptionalKind(CueKind::song) << OptionalFields();

    QTest::newRow("one translation")
            << scriptureSlide({" For God so loved ", "", "the world."}, "John 3:16", "KJV")
            << OptionalKind()
            << OptionalFields(
                       scriptureContentFields("For God so loved the world.", "John 3:16", "KJV"));
    // The separator alone does not make a comparison; there must be more than one verse too. Here
    // the whole string stays the translation name.
    QTest::newRow("one verse with separator is no compare")
            << scriptureSlide({"For God so loved"}, "John 3:16", "KJV" + dot + "NIV")
            << OptionalKind()
            << OptionalFields(scriptureContentFields("For God so loved", "John 3:16",
                                                     "KJV" + dot + "NIV"));
    // A reference is enough to produce fields even when the verse is blank. A translation name
    // alone, in the next row, is not.
    QTest::newRow("reference only") << scriptureSlide({" "}, "Psalm 23", "") << OptionalKind()
                                    << OptionalFields(scriptureContentFields("", "Psalm 23", ""));
    QTest::newRow("nothing") << scriptureSlide({}, "", "KJV") << OptionalKind() << OptionalFields();
    // Verses and names are trimmed one by one, while the reference keeps its spaces.
    QTest::newRow("compare") << scriptureSlide({" a ", "b"}, " John 3:16 ", "KJV" + dot + " NIV ")
                             << OptionalKind()
                             << OptionalFields(compareContentFields({"a", "b"}, {"KJV", "NIV"},
                                                                    " John 3:16 "));
    // Two separators in a row split into KJV, an empty name and NLT. Empty entries are kept,
    // unlike in a single text, because verses and names belong together by position: dropping the
    // blank verse would put "c" next to the empty name.
    QTest::newRow("compare with an empty name")
            << scriptureSlide({"a", "", "c"}, "R", "KJV" + dot + dot + "NLT") << OptionalKind()
            << OptionalFields(compareContentFields({"a", "", "c"}, {"KJV", "", "NLT"}, "R"));
    QTest::newRow("compare of empty texts")
            << scriptureSlide({" ", ""}, "", dot) << OptionalKind()
            << OptionalFields(compareContentFields({"", ""}, {"", ""}, ""));
    QTest::newRow("middle dot without spaces is no compare")
            << scriptureSlide({"a", "b"}, "R", "KJV\u00B7NIV") << OptionalKind()
            << OptionalFields(scriptureContentFields("a b", "R", "KJV\u00B7NIV"));
}

void TestContentFields::slideFields()
{
    QFETCH(Slide, slide);
    QFETCH(OptionalKind, cueKind);
    QFETCH(OptionalFields, expected);
    const OptionalFields fields = slideContentFields(slide, cueKind);
    // Presence is compared first because QCOMPARE leaves the function on a mismatch. Inside the
    // condition both optionals therefore hold a value and can be dereferenced.
    QCOMPARE(fields.has_value(), expected.has_value());
    if (fields) {
        QCOMPARE(fields->kind, expected->kind);
        QCOMPARE(fields->lyrics, expected->lyrics);
        QCOMPARE(fields->section, expected->section);
        QCOMPARE(fields->verse, expected->verse);
        QCOMPARE(fields->reference, expected->reference);
        QCOMPARE(fields->translation, expected->translation);
        QCOMPARE(fields->verses, expected->verses);
        QCOMPARE(fields->translations, expected->translations);
    }
}

void TestContentFields::placeholders()
{
    const ContentFields compare
            = compareContentFields({"v1", "v2", "v3"}, {"KJV", "NIV", "NLT"}, "John 3:16");
    // A comparison also fills the single verse and translation with the joined texts, so a layout
    // without numbered placeholders still has something to show.
    QCOMPARE(compare.verse, QStringLiteral("v1 v2 v3"));
    QCOMPARE(compare.translation, QStringLiteral("KJV \u00B7 NIV \u00B7 NLT"));
    const QMap<QString, QString> map = compare.placeholders();
    // The number of keys does not depend on the content: lyrics give 13 as well. Numbered slots
    // run up to 4, and an unused one maps to an empty text, so its placeholder can be replaced by
    // nothing instead of staying visible.
    QCOMPARE(map.size(), 13);
    QCOMPARE(map.value("{{verse}}"), QStringLiteral("v1 v2 v3"));
    QCOMPARE(map.value("{{reference}}"), QStringLiteral("John 3:16"));
    QCOMPARE(map.value("{{verse:3}}"), QStringLiteral("v3"));
    QCOMPARE(map.value("{{translation:2}}"), QStringLiteral("NIV"));
    QVERIFY(map.contains("{{verse:4}}") && map.value("{{verse:4}}").isEmpty());
    QVERIFY(!map.contains("{{verse:5}}"));

    const QMap<QString, QString> lyrics = lyricsFields("line", "Chorus").placeholders();
    QCOMPARE(lyrics.size(), 13);
    QCOMPARE(lyrics.value("{{lyrics}}"), QStringLiteral("line"));
    QCOMPARE(lyrics.value("{{section}}"), QStringLiteral("Chorus"));
    QVERIFY(ContentFields{}.placeholders().value("{{translation:1}}").isEmpty());
}

void TestContentFields::splitLine_data()
{
    QTest::addColumn<QString>("text");
    // The space at the break belongs to neither half, while punctuation stays at the end of the
    // first.
    QTest::addColumn<OptionalSplit>("expected");

    // 32 characters, a comma at 8 (middle 16, window 8).
    QTest::newRow("comma at the window's edge")
            << "Come now, is the time to worship"
            << OptionalSplit({"Come now,", "is the time to worship"});
    // The line has 33 characters and its middle is 16. The spaces at 13 and 17 are 3 and 1 away,
    // so the break falls at 17.
    QTest::newRow("no punctuation: nearest space")
            << "Amazing grace how sweet the sound"
            << OptionalSplit({"Amazing grace how", "sweet the sound"});
    QTest::newRow("sentence break before comma")
            << "Holy, holy, holy. Lord God Almighty, early"
            << OptionalSplit({"Holy, holy, holy.", "Lord God Almighty, early"});
    // Punctuation near the middle beats a closer space. The middle is 21 and the space at 22 is
    // only 1 away, yet the break follows the dash at 17.
    QTest::newRow("em dash") << "Be still my soul \u2014 the Lord is on thy side"
                             << OptionalSplit(
                                        {"Be still my soul \u2014", "the Lord is on thy side"});
    // The exclamation mark at 2 is 22 away from the middle at 24, too far to count, so the space
    // at 25 is used.
    QTest::newRow("punctuation outside the window falls back to spaces")
            << "Oh! and so it goes on and on and on forever more"
            << OptionalSplit({"Oh! and so it goes on and", "on and on forever more"});
    // The middle is 3 and the spaces at 2 and 4 are equally far from it.
    QTest::newRow("tie keeps the earlier") << "ab c de" << OptionalSplit({"ab", "c de"});
    QTest::newRow("a b") << "a b" << OptionalSplit({"a", "b"});
    QTest::newRow("single word") << "Hallelujah" << OptionalSplit();
    QTest::newRow("one character") << "a" << OptionalSplit();
    // The only space is at 0, and breaking there would leave the first half empty, so the line
    // stays whole.
    QTest::newRow("empty half") << " Hallelujah" << OptionalSplit();
}

void TestContentFields::splitLine()
{
    QFETCH(QString, text);
    // The alias is needed in this macro: written out, the comma inside the pair type would be read
    // as separating macro arguments.
    QFETCH(OptionalSplit, expected);
    QCOMPARE(splitLineInTwo(text), expected);
}

void TestContentFields::previewSamples()
{
    // The flag selects the second sample. The two lyrics differ in text and in line count, two
    // lines against one, so switching between them changes the height needed as well.
    const ContentFields first = sampleContentFields("lyrics", false);
    QCOMPARE(first.kind, QStringLiteral("lyrics"));
    QCOMPARE(first.lyrics.count(u'\n'), 1);
    QCOMPARE(first.section, QStringLiteral("Verse 1"));
    const ContentFields second = sampleContentFields("lyrics", true);
    QVERIFY(!second.lyrics.contains(u'\n'));
    QVERIFY(second.lyrics != first.lyrics);

    const ContentFields verse = sampleContentFields("scripture", false);
    QCOMPARE(verse.reference, QStringLiteral("John 3:16"));
    QCOMPARE(verse.translation, QStringLiteral("KJV"));
    QVERIFY(verse.verse.startsWith(
            "For God so loved the world, that he gave his only begotten Son"));
    // A kind that is not known gets the scripture sample rather than empty fields.
    QCOMPARE(sampleContentFields("other", true).reference, QStringLiteral("John 3:17"));

    // The layout decides the shape of the sample: one made for three translations gets three
    // verses and three names, in the same joined form that compareContentFields() produces.
    const ContentFields compare = samplePreviewFields(compareContentPreset(3, true), false);
    QCOMPARE(compare.translations, (QStringList{"KJV", "NIV", "NLT"}));
    QCOMPARE(compare.verses.size(), 3);
    QCOMPARE(compare.verse, compare.verses.join(u' '));
    QCOMPARE(compare.translation, QStringLiteral("KJV \u00B7 NIV \u00B7 NLT"));
    QCOMPARE(compare.reference, QStringLiteral("John 3:16"));
    QCOMPARE(samplePreviewFields(compareContentPreset(2, false), true).reference,
             QStringLiteral("John 3:17"));

    // Six numbered verses are asked for, but the sample stops at four, matching the numbered slots
    // that placeholders() offers.
    ThemeLayout wide;
    for (int n = 1; n <= 6; ++n) {
        ThemeObject object;
        object.text = QStringLiteral("{{verse:%1}}").arg(n);
        wide.objects.append(object);
    }
    QCOMPARE(samplePreviewFields(wide, false).verses.size(), 4);

    // Without numbered placeholders the sample follows lowerThirdContent. Left at its default it
    // gives lyrics, whereas a set but unknown value such as "notes" ends up with scripture.
    ThemeLayout plain;
    QCOMPARE(samplePreviewFields(plain, false).kind, QStringLiteral("lyrics"));
    plain.lowerThirdContent = "scripture";
    QCOMPARE(samplePreviewFields(plain, true).reference, QStringLiteral("John 3:17"));
    plain.lowerThirdContent = "notes";
    QCOMPARE(samplePreviewFields(plain, false).kind, QStringLiteral("scripture"));
}

QTEST_GUILESS_MAIN(TestContentFields)
#include "tst_contentfields.moc"
