/*
 * Checks how Bible passages become slides: cutting long texts, sharing verses out over slides,
 * working out the reference each slide shows, reading references from text and building a cue from
 * a Bible. The splitting and parsing checks work on strings and slides made by the small helpers
 * below, many of them driven by data tables. The cue checks go further and run a real BibleService
 * over folders that each test sets up for itself, so there the folders and any Bible file come
 * before the service that is to use them. All of it runs as one QtTest object started from main.
 */
#include "bible/bibleservice.h"
#include "bible/scripturecue.h"
#include "bible/scriptureslides.h"
#include "support/biblefolders.h"
#include "support/smallbible.h"

#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

using IntList = QList<int>;
using OptionalInts = std::optional<QList<int>>;

namespace {

QString repeated(int length, QChar c = QLatin1Char('a'))
{
    return QString(length, c);
}

// Words of five letters and a space, cut to the exact length.
QString words(int length)
{
    // Whole words are added past the target and then cut back, so the result has exactly the asked
    // length. words(100) is 16 full words of 96 characters and then "abcd".
    QString out;
    while (out.size() < length)
        out += QStringLiteral("abcde ");
    out.truncate(length);
    // At a multiple of six the cut leaves a trailing space, which trimming in the splitter could
    // drop and so shift the length by one. Replacing it keeps words(240) at 240 characters that
    // count.
    if (out.endsWith(QLatin1Char(' ')))
        out[out.size() - 1] = QLatin1Char('x');
    return out;
}

// Every field that splitting must keep, drop or rewrite gets a recognisable value, so a test can
// tell from the result which slide inherited what.
Slide scriptureSlide(const QString &reference, const QStringList &verses)
{
    Slide slide;
    slide.id = QStringLiteral("first-id");
    slide.kind = SlideKind::scripture;
    slide.reference = reference;
    slide.translation = QStringLiteral("KJV");
    slide.verses = verses;
    slide.notes = QStringLiteral("read slowly");
    slide.sectionLabel = QStringLiteral("kept");
    return slide;
}

// Predictable ids in place of random ones: new-1, new-2 and so on. The counter sits behind a
// shared pointer because std::function may be copied on its way into the splitter, and all copies
// must go on counting together. Each call of counterIds starts again at 1.
std::function<QString()> counterIds()
{
    auto n = std::make_shared<int>(0);
    return [n] { return QStringLiteral("new-%1").arg(++*n); };
}

// Leaving out both verses asks for the whole chapter, as the cue tests do with John 4.
BibleReference reference(const QString &book, int chapter, std::optional<int> verse = {},
                         std::optional<int> endVerse = {})
{
    BibleReference r;
    r.book = book;
    r.chapter = chapter;
    r.verse = verse;
    r.endVerse = endVerse;
    return r;
}

} // namespace

// QtTest runs the private slots in the order they are declared and takes a slot ending in _data as
// the table for the slot of the same name, so the two must be renamed together. Several slots
// share their name with the function they check. Inside the class that name means the slot, which
// is why those calls are written with qiv:: in front.
class TstSlides : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verseSlideTextAndSplitVerse();
    void splitTextAtSpaces_data();
    void splitTextAtSpaces();
    void slideLimit_data();
    void slideLimit();
    void longFirstVerse();
    void referenceModes_data();
    void referenceModes();
    void numberingThatDoesNotMatch_data();
    void numberingThatDoesNotMatch();
    void onlyScriptureSlidesSplit();
    void verseRangeLabel_data();
    void verseRangeLabel();
    void parseVerseNumbers_data();
    void parseVerseNumbers();
    void parseScriptureReference_data();
    void parseScriptureReference();
    void parseReferenceMode();
    void scriptureCue();
    void scriptureCueLeavesOutMissingVerses();
};

void TstSlides::verseSlideTextAndSplitVerse()
{
    QCOMPARE(verseSlideText(16, "For God", true), QStringLiteral("16  For God"));
    QCOMPARE(verseSlideText(16, "For God", false), QStringLiteral("For God"));
    // Verse text may itself hold percent signs and place markers. They must come out unchanged and
    // not be taken as a place to insert something.
    QCOMPARE(verseSlideText(1, "100% %1", true), QStringLiteral("1  100% %1"));

    ScriptureSlideOptions options;
    const QString text = words(300);
    // With default options even a verse of 300 characters stays in one piece; the length matters
    // once splitLongVerses is on.
    QCOMPARE(splitVerseText(text, options), QStringList{text});
    options.splitLongVerses = true;
    options.splitLength = 110;
    const QStringList pieces = splitVerseText(text, options);
    QCOMPARE(pieces, qiv::splitTextAtSpaces(text, 110));
    // Guards against the comparison above passing with an unsplit text on both sides. 300
    // characters at 110 a piece need at least three.
    QVERIFY(pieces.size() >= 3);
}

void TstSlides::splitTextAtSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("pieces");

    const QString hundred = repeated(100);
    // Without a space to cut at, the text is cut at the limit itself. The last 20 characters stay
    // apart because 20 is not under 40 / 5 = 8.
    QTest::newRow("hard cuts") << hundred << 40
                               << QStringList{repeated(40), repeated(40), repeated(20)};
    QTest::newRow("limit below 40 counts as 40")
            << hundred << 20 << QStringList{repeated(40), repeated(40), repeated(20)};
    QTest::newRow("short text trimmed") << "  short  " << 40 << QStringList{"short"};
    // Empty input still gives one piece, an empty one, so a caller can count on a first element
    // here.
    QTest::newRow("empty") << "" << 40 << QStringList{""};
    // Text of nothing but spaces is the exception to the trimming seen two rows above.
    QTest::newRow("blank kept as it is") << "   " << 40 << QStringList{"   "};

    // Sentence end before clause end before comma before space.
    const QString sentence = "Aaaaa bbbbb, ccccc; ddddd. eeeee ffffff ggggg hhhhh iiiii";
    // The window of 40 also holds a semicolon, a comma and later spaces, yet the full stop after
    // 26 characters wins. A better kind of break beats a longer piece.
    QTest::newRow("sentence end") << sentence << 40
                                  << QStringList{"Aaaaa bbbbb, ccccc; ddddd.",
                                                 "eeeee ffffff ggggg hhhhh iiiii"};
    QTest::newRow("clause end") << "Aaaaa bbbbb, ccccc; ddddd eeeee ffffff ggggg hhhhh" << 40
                                << QStringList{"Aaaaa bbbbb, ccccc;",
                                               "ddddd eeeee ffffff ggggg hhhhh"};
    QTest::newRow("comma") << "Aaaaa bbbbb ccccc, ddddd eeeee ffffff ggggg hhhhh" << 40
                           << QStringList{"Aaaaa bbbbb ccccc,", "ddddd eeeee ffffff ggggg hhhhh"};
    // With no punctuation the last space that fits is used, giving 36 characters; adding "ggggg"
    // would make 42.
    QTest::newRow("space") << "Aaaaa bbbbb ccccc ddddd eeeee ffffff ggggg hhhhh" << 40
                           << QStringList{"Aaaaa bbbbb ccccc ddddd eeeee ffffff", "ggggg hhhhh"};
    // A full stop in the first third of the window is not a cut.
    QTest::newRow("early stop ignored")
            << "Aa. bbbbb ccccc ddddd eeeee ffffff ggggg hhhhh" << 40
            << QStringList{"Aa. bbbbb ccccc ddddd eeeee ffffff", "ggggg hhhhh"};
    // A stop inside a word, as in "dd.dd", does not count as a sentence end, so the cut falls back
    // to the last space.
    QTest::newRow("stop not followed by a space")
            << "Aaaaa bbbbb ccccc dd.dd eeeee ffffff ggggg hhhhh" << 40
            << QStringList{"Aaaaa bbbbb ccccc dd.dd eeeee ffffff", "ggggg hhhhh"};
    // A remainder under limit / 5 joins the last piece while it stays within limit * 1.2.
    QTest::newRow("short remainder joins") << repeated(40) + " " + repeated(38) + " abc" << 40
                                           << QStringList{repeated(40), repeated(38) + " abc"};
    // Nine characters are not under 8, and 40 + 1 + 9 = 50 would also pass 48, so the rest becomes
    // a piece of its own.
    QTest::newRow("remainder too long to join")
            << repeated(40) + " " + repeated(40) + " abcdefghi" << 40
            << QStringList{repeated(40), repeated(40), "abcdefghi"};
    // The cut is made at the space after the line break. The break stays at the end of the first
    // piece and is not trimmed away as white space.
    QTest::newRow("line breaks kept")
            << "Aaaaa bbbbb ccccc ddddd eeeee ffffff\n ggggg hhhhh" << 40
            << QStringList{"Aaaaa bbbbb ccccc ddddd eeeee ffffff\n", "ggggg hhhhh"};
}

void TstSlides::splitTextAtSpaces()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QStringList, pieces);
    QCOMPARE(qiv::splitTextAtSpaces(text, limit), pieces);
}

void TstSlides::slideLimit_data()
{
    QTest::addColumn<QStringList>("verses");
    QTest::addColumn<int>("slides");
    QTest::newRow("one verse of 240") << QStringList{words(240)} << 1;
    // A verse cut at 240 whose rest is short keeps the rest on its piece.
    QTest::newRow("one verse of 241") << QStringList{words(241)} << 1;
    // The last space within 240 leaves 60 characters over. That is not under 240 / 5 = 48, so
    // unlike the row above the rest gets its own slide.
    QTest::newRow("one verse of 300") << QStringList{words(300)} << 2;
    // The space that joins two verses counts: 120 + 1 + 119 = 240 just fits.
    QTest::newRow("two verses joined to 240") << QStringList{words(120), words(119)} << 1;
    // 120 + 1 + 120 = 241 is one too many. The allowance for a short rest works inside a single
    // verse and does not let two verses share a slide past the limit.
    QTest::newRow("two verses joined to 241") << QStringList{words(120), words(120)} << 2;
}

void TstSlides::slideLimit()
{
    QFETCH(QStringList, verses);
    QFETCH(int, slides);
    const Slide slide = scriptureSlide("John 3:16", verses);
    const QList<Slide> out = splitLongScriptureSlide(slide, ReferenceMode::each, {}, counterIds());
    QCOMPARE(out.size(), slides);
    QStringList joined;
    for (const Slide &s : out) {
        // The length is checked only when several slides are expected, since the single verse of
        // 241 may rightly stay over the limit.
        QVERIFY(slides == 1 || joinedLength(s.verses) <= 240);
        joined += s.verses;
    }
    if (slides == 1)
        QCOMPARE(out.first().verses, verses);
    else
        QCOMPARE(joined.join(QLatin1Char(' ')).simplified(),
                 verses.join(QLatin1Char(' ')).simplified());
}

void TstSlides::longFirstVerse()
{
    const QString first = words(500);
    const Slide slide = scriptureSlide("John 3:16-17", {first, "short"});
    const QList<Slide> out = splitLongScriptureSlide(slide, ReferenceMode::each, {}, counterIds());
    const QStringList pieces = qiv::splitTextAtSpaces(first, 240);
    // The count comes from the splitter itself, so this test follows its rules for cuts and short
    // rests; the extra slide is for verse 17.
    QCOMPARE(out.size(), pieces.size() + 1);
    for (int i = 0; i < pieces.size(); ++i) {
        QCOMPARE(out[i].verses, QStringList{pieces[i]});
        // Each piece of a split verse carries that one verse number, not the range 16-17 of the
        // whole slide.
        QCOMPARE(out[i].reference, QStringLiteral("John 3:16"));
    }
    // Verse 17 starts a slide of its own although it would fit.
    QCOMPARE(out.last().verses, QStringList{"short"});
    QCOMPARE(out.last().reference, QStringLiteral("John 3:17"));
}

void TstSlides::referenceModes_data()
{
    QTest::addColumn<ReferenceMode>("mode");
    QTest::addColumn<QStringList>("references");
    // Two verses of 100 make 201 characters and a third would make 302, so five verses fall into
    // groups of two, two and one. Each group shows its own part of 16-20.
    QTest::newRow("each") << ReferenceMode::each
                          << QStringList{"John 3:16-17", "John 3:18-19", "John 3:20"};
    // The slide at the end shows the whole passage, not just the verse standing on it.
    QTest::newRow("last") << ReferenceMode::last << QStringList{"", "", "John 3:16-20"};
    QTest::newRow("none") << ReferenceMode::none << QStringList{"", "", ""};
}

void TstSlides::referenceModes()
{
    QFETCH(ReferenceMode, mode);
    QFETCH(QStringList, references);
    QStringList verses;
    for (int i = 0; i < 5; ++i)
        verses.append(words(100));
    const Slide slide = scriptureSlide("John 3:16-20", verses);
    const QList<Slide> out = splitLongScriptureSlide(slide, mode, {}, counterIds());
    QCOMPARE(out.size(), 3);
    QStringList got;
    for (const Slide &s : out)
        got.append(s.reference);
    QCOMPARE(got, references);
    // The first slide keeps the id and the notes of the original, while later ones get fresh ids
    // and no notes. Section label and translation are carried over to them.
    QCOMPARE(out[0].id, QStringLiteral("first-id"));
    QCOMPARE(out[0].notes, QStringLiteral("read slowly"));
    QCOMPARE(out[1].id, QStringLiteral("new-1"));
    QCOMPARE(out[2].id, QStringLiteral("new-2"));
    QVERIFY(out[1].notes.isEmpty() && out[2].notes.isEmpty());
    QCOMPARE(out[2].sectionLabel, QStringLiteral("kept"));
    QCOMPARE(out[2].translation, QStringLiteral("KJV"));
    QCOMPARE(out[0].verses.size(), 2);
    QCOMPARE(out[2].verses.size(), 1);
}

void TstSlides::numberingThatDoesNotMatch_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QStringList>("references");
    // Verses are paired with numbers only if there are as many of one as of the other. Here 16-18
    // gives three numbers for five texts, so each slide repeats the reference as it was written.
    QTest::newRow("three numbers over five texts") << "John 3:16-18"
                                                   << "" << QStringList(3, "John 3:16-18");
    // The letter makes the numbers unreadable, which ends in the same way as a wrong count.
    QTest::newRow("verse with a letter") << "John 3:16a-20"
                                         << "" << QStringList(3, "John 3:16a-20");
    // The fallback stands in for an empty reference and is then divided among the slides like one
    // of the slide's own.
    QTest::newRow("no reference gains one from the fallback")
            << ""
            << "John 3:16-20" << QStringList{"John 3:16-17", "John 3:18-19", "John 3:20"};
    QTest::newRow("no reference and no fallback") << ""
                                                  << "" << QStringList(3, "");
}

void TstSlides::numberingThatDoesNotMatch()
{
    QFETCH(QString, reference);
    QFETCH(QString, fallback);
    QFETCH(QStringList, references);
    QStringList verses;
    for (int i = 0; i < 5; ++i)
        verses.append(words(100));
    const QList<Slide> out = splitLongScriptureSlide(scriptureSlide(reference, verses),
                                                     ReferenceMode::each, fallback, counterIds());
    QStringList got;
    for (const Slide &s : out)
        got.append(s.reference);
    QCOMPARE(got, references);
}

void TstSlides::onlyScriptureSlidesSplit()
{
    Slide text = Slide::fromLines({words(300)}, "Verse 1");
    Slide longScripture = scriptureSlide("John 3:16", {words(300)});
    Slide shortScripture = scriptureSlide("John 3:17", {"short"});
    const QList<Slide> out = splitScriptureSlides({text, longScripture, shortScripture},
                                                  ReferenceMode::each, {}, counterIds());
    // The text slide passes through whole although it is 300 characters long, the long passage
    // becomes two slides and the short one stays: 1 + 2 + 1 = 4, in the order given.
    QCOMPARE(out.size(), 4);
    QCOMPARE(out[0].id, text.id);
    QCOMPARE(out[0].lines, text.lines);
    QCOMPARE(out[1].reference, QStringLiteral("John 3:16"));
    QCOMPARE(out[2].reference, QStringLiteral("John 3:16"));
    QCOMPARE(out[3].verses, QStringList{"short"});
}

void TstSlides::verseRangeLabel_data()
{
    QTest::addColumn<IntList>("numbers");
    QTest::addColumn<QString>("label");
    // Neighbouring numbers that rise by one fold into a range, even just two of them, as 9 and 10
    // do.
    QTest::newRow("runs") << IntList{3, 4, 5, 7, 9, 10} << "3-5,7,9-10";
    // Numbers are taken in the order given, without sorting, so 5 and 4 form no range.
    QTest::newRow("unsorted") << IntList{5, 4} << "5,4";
    QTest::newRow("one") << IntList{16} << "16";
    QTest::newRow("empty") << IntList{} << "";
}

void TstSlides::verseRangeLabel()
{
    QFETCH(IntList, numbers);
    QFETCH(QString, label);
    QCOMPARE(qiv::verseRangeLabel(numbers), label);
}

void TstSlides::parseVerseNumbers_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<OptionalInts>("numbers");
    QTest::newRow("range") << "John 3:16-18" << OptionalInts(IntList{16, 17, 18});
    // A part with nothing in it is skipped, whereas a part that cannot be read, as in the rows
    // further down, makes the whole result empty.
    QTest::newRow("empty parts dropped") << "John 3:16,,18" << OptionalInts(IntList{16, 18});
    QTest::newRow("spaces trimmed") << "John 3: 16 - 17 , 20" << OptionalInts(IntList{16, 17, 20});
    // Numbers are read after the last colon, so a title with a colon of its own does no harm.
    QTest::newRow("last colon") << "Note: John 3:5" << OptionalInts(IntList{5});
    // OptionalInts() means no value at all, which is not the same as a list without numbers.
    QTest::newRow("descending") << "John 3:18-16" << OptionalInts();
    QTest::newRow("three pieces") << "John 3:1-2-3" << OptionalInts();
    QTest::newRow("letter") << "John 3:16a" << OptionalInts();
    QTest::newRow("no colon") << "John 3" << OptionalInts();
    QTest::newRow("nothing after colon") << "John 3:" << OptionalInts();
    // An absurd range is refused instead of being filled out into a hundred million numbers.
    QTest::newRow("huge range") << "John 3:1-100000000" << OptionalInts();
}

void TstSlides::parseVerseNumbers()
{
    QFETCH(QString, reference);
    QFETCH(OptionalInts, numbers);
    QCOMPARE(qiv::parseVerseNumbers(reference), numbers);
}

void TstSlides::parseScriptureReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<IntList>("verses");
    QTest::newRow("numbered book") << "1 John 3:16" << true << "1 John" << 3 << IntList{16};
    // This parser is more lenient than parseVerseNumbers, which gives no value for the same text.
    // A descending range is reduced to its first number.
    QTest::newRow("descending gives the first")
            << "John 3:18-16" << true << "John" << 3 << IntList{18};
    QTest::newRow("list and range")
            << "Song of Solomon 2:1-3,5" << true << "Song of Solomon" << 2 << IntList{1, 2, 3, 5};
    // Within a range the part that is no number is passed over and the other one is kept.
    QTest::newRow("letters skipped") << "John 3:x-16" << true << "John" << 3 << IntList{16};
    QTest::newRow("three numbers give the first")
            << "John 3:1-2-3" << true << "John" << 3 << IntList{1};
    // A space inside the verse list makes the whole reference fail, although parseVerseNumbers
    // trims such spaces. The values after false are fillers that are not compared.
    QTest::newRow("space after comma") << "John 3:16, 18" << false << "" << 0 << IntList{};
    QTest::newRow("chapter only") << "John 3" << false << "" << 0 << IntList{};
    QTest::newRow("no book") << " 3:16" << false << "" << 0 << IntList{};
    QTest::newRow("chapter not a number") << "John x:16" << false << "" << 0 << IntList{};
    QTest::newRow("compare title") << "John 3:16 (compare)" << false << "" << 0 << IntList{};
}

void TstSlides::parseScriptureReference()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(IntList, verses);
    const auto parsed = qiv::parseScriptureReference(text);
    QCOMPARE(parsed.has_value(), parses);
    // The fields are read only if there is a value, as a row that must not parse has nothing to
    // look at.
    if (parsed) {
        QCOMPARE(parsed->book, book);
        QCOMPARE(parsed->chapter, chapter);
        QCOMPARE(parsed->verses, verses);
    }
}

void TstSlides::parseReferenceMode()
{
    QCOMPARE(qiv::parseReferenceMode("last", true), ReferenceMode::last);
    QCOMPARE(qiv::parseReferenceMode("none", true), ReferenceMode::none);
    QCOMPARE(qiv::parseReferenceMode("each", true), ReferenceMode::each);
    // Matching is case-sensitive, and any unknown word, like the empty one below, falls back to
    // each.
    QCOMPARE(qiv::parseReferenceMode("Last", true), ReferenceMode::each);
    QCOMPARE(qiv::parseReferenceMode("", true), ReferenceMode::each);
    // With false as the second argument the stored word is overruled and no reference is shown.
    QCOMPARE(qiv::parseReferenceMode("last", false), ReferenceMode::none);
}

void TstSlides::scriptureCue()
{
    BibleFolders folders;
    // The Bible file is written before the service is made, so it is there whenever the service
    // looks for it.
    writeSmallBible(folders.dataBibles(), "small.json");
    BibleService bible;

    const Cue cue = scriptureCueForReference(reference("John", 3, 16, 18), bible);
    QCOMPARE(cue.kind, CueKind::scripture);
    QCOMPARE(cue.title, QStringLiteral("John 3:16-18"));
    QCOMPARE(cue.id.size(), 36);
    QCOMPARE(cue.slides.size(), 1);
    const Slide &slide = cue.slides.first();
    QCOMPARE(slide.kind, SlideKind::scripture);
    QCOMPARE(slide.reference, cue.title);
    QCOMPARE(slide.translation, QStringLiteral("SMALL"));
    QVERIFY(slide.lines.isEmpty());
    // The cue and its slide need ids of their own, even though they are built together and share
    // the same title text.
    QVERIFY(slide.id != cue.id);
    QCOMPARE(slide.verses,
             QStringList({smallBibleVerse("John", 3, 16), smallBibleVerse("John", 3, 17),
                          smallBibleVerse("John", 3, 18)}));

    // A range that runs backwards keeps its title as asked but yields only the text of its first
    // verse.
    const Cue backwards = scriptureCueForReference(reference("John", 3, 16, 14), bible);
    QCOMPARE(backwards.title, QStringLiteral("John 3:16-14"));
    QCOMPARE(backwards.slides.first().verses, QStringList{smallBibleVerse("John", 3, 16)});

    const Cue chapter = scriptureCueForReference(reference("John", 4), bible);
    QCOMPARE(chapter.title, QStringLiteral("John 4"));
    QCOMPARE(chapter.slides.first().verses.size(), 54);

    // An end far past the chapter must neither fail nor add blank verses: from verse 35 on just
    // two are found.
    const Cue wild = scriptureCueForReference(reference("John", 3, 35, 2000000000), bible);
    QCOMPARE(wild.slides.first().verses.size(), 2);

    // A chapter without any text still gives one slide, so code that takes the first slide keeps
    // working; its verse list is empty.
    const Cue absent = scriptureCueForReference(reference("John", 5), bible);
    QCOMPARE(absent.slides.size(), 1);
    QVERIFY(absent.slides.first().verses.isEmpty());
}

void TstSlides::scriptureCueLeavesOutMissingVerses()
{
    BibleFolders folders;
    {
        // Only the built-in verses: a chapter gives the one verse there is.
        BibleService builtIn;
        const Cue cue = scriptureCueForReference(reference("Psalms", 23), builtIn);
        QCOMPARE(cue.slides.first().verses,
                 QStringList{"The LORD is my shepherd; I shall not want."});
        QCOMPARE(cue.slides.first().translation, QStringLiteral("King James Version"));
    }
    // The service in the block above is gone before this file appears, so the two halves do not
    // share a loaded state. The second service is made with the file in place.
    writeSmallBible(folders.dataBibles(), "small.json");
    BibleService bible;
    const Cue cue = scriptureCueForReference(reference("Acts", 8, 36, 38), bible);
    QCOMPARE(cue.slides.first().verses,
             QStringList({smallBibleVerse("Acts", 8, 36), smallBibleVerse("Acts", 8, 38)}));
    for (const QString &text : cue.slides.first().verses)
        QVERIFY(!text.contains("not available"));
}

int main(int argc, char *argv[])
{
    // One set-up call comes before the application object and the other after it; keep that order
    // when changing main.
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    TstSlides test;
    // The result of qExec is the exit code, zero when all tests pass, which is how a test runner
    // sees a failure.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_slides.moc"
