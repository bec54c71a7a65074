// The ProRevozoruv 7 readers: the wire format, field look-ups, RTF blobs and
// colours, RTF to lines, and presentation documents into songs.

#include "import/prorevozoruvdocument.h"
#include "import/prorevozoruvwire.h"
#include "import/rtftext.h"
#include "support/filetree.h"
#include "support/protowire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <sys/stat.h>

using namespace qiv;
using namespace qiv::prorevozoruv;
using namespace qiv::test::protowire;
namespace p7 = qiv::test::protowire::pro7;

namespace {

// Wraps inner as field 1 of a new message once per level, from the inside out: nested(x, 2) is
// field 1 holding field 1 holding x, and 0 levels returns x unchanged.
QByteArray nested(const QByteArray &inner, int levels)
{
    QByteArray out = inner;
    for (int i = 0; i < levels; ++i)
        out = bytesField(1, out);
    return out;
}

// The two-group song of the reader's main example.
QByteArray verseAndChorus()
{
    // The blanks around " Chorus " have to be trimmed, as presentations() expects the label
    // "Chorus". Cues 1 and 2 have one line each and share a slide at a limit of 2; cue 3 brings
    // four lines of its own.
    return p7::presentation(
            QStringLiteral("AMAZING GRACE (2019)"),
            {p7::group(QStringLiteral("Verse 1"), {p7::uuid(1), p7::uuid(2)},
                       p7::colour(1.0f, 0.5f, 0.0f)),
             p7::group(QStringLiteral(" Chorus "), {p7::uuid(3)})},
            {p7::cue(p7::uuid(1), {QStringLiteral("Amazing grace")}),
             p7::cue(p7::uuid(2), {QStringLiteral("How sweet the sound")}),
             p7::cue(p7::uuid(3), {QStringLiteral("One"), QStringLiteral("Two"),
                                   QStringLiteral("Three"), QStringLiteral("Four")})});
}

QList<QByteArray> fixtures()
{
    // Gives each reader something valid to be cut short: a grouped presentation, one without name
    // or groups, a bare colour message for colorHex and bare RTF for rtfToLines.
    return {verseAndChorus(),
            p7::presentation(QString(), {}, {p7::cue(p7::uuid(7), {QStringLiteral("Solo")})}),
            p7::colour(0.2f, 0.4f, 0.6f),
            p7::rtf({QStringLiteral("Line one"), QStringLiteral("Line two")})};
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the function of the same name, which then runs once per row, so column names and types must
// match the QFETCH calls there.
class TestProRevozoruv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wireStreams_data();
    void wireStreams();
    void fieldsKeepStreamOrderAndKinds();
    void lookUps();
    void rtfBlobs();
    void colours_data();
    void colours();
    void rtfLines_data();
    void rtfLines();
    void escapedBytes_data();
    void escapedBytes();
    void presentations_data();
    void presentations();
    void titleChoice_data();
    void titleChoice();
    void libraryEntryMergesAdjacentLabels();
    void readDocumentRefusesWhatItCannotRead();
    void findDocumentsListsPresentations();
    void truncatedFixturesNeverCrash();
    void hostileDocumentsStayProportional();
};

void TestProRevozoruv::wireStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fields"); // -1: malformed

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("varint without value") << QByteArray("\x08", 1) << -1;
    QTest::newRow("varint") << varintField(1, 300) << 1;
    QTest::newRow("field number 0") << QByteArray("\x00\x01", 2) << -1;
    // The key is (number << 3) | type. The shift is done in 64 bits, so field number 2^31 arrives
    // whole; as a signed 32-bit number it would be negative, and the message must be refused.
    QTest::newRow("negative field number") << (varint(quint64(0x80000000u) << 3) + varint(1))
                                           << -1;
    QTest::newRow("group start") << key(1, 3) << -1;
    QTest::newRow("group end") << key(1, 4) << -1;
    QTest::newRow("wire type 6") << key(1, 6) << -1;
    // Eight bytes follow the key, so the refusal has to come from the type and not from a missing
    // payload.
    QTest::newRow("wire type 7") << (key(1, 7) + QByteArray(8, '\0')) << -1;
    QTest::newRow("length beyond the end") << (key(1, 2) + varint(5) + "abc") << -1;
    // The length is 2^64 - 1 with three bytes left. Added to a position it would wrap round, so it
    // has to be compared with the bytes that remain.
    QTest::newRow("huge length") << (key(1, 2) + varint(~0ull) + "abc") << -1;
    QTest::newRow("short fixed64") << (key(1, 1) + QByteArray(7, '\0')) << -1;
    QTest::newRow("short fixed32") << (key(1, 5) + QByteArray(3, '\0')) << -1;
    // Ten bytes with the continuation bit plus an end byte make eleven, one more than a 64-bit
    // varint can take. The next row is the longest accepted form: nine bytes give 63 bits and the
    // tenth the last one, so the value is 2^64 - 1.
    QTest::newRow("eleven-byte varint") << (key(1, 0) + QByteArray(10, '\x80') + '\x01') << -1;
    QTest::newRow("ten-byte varint") << (key(1, 0) + QByteArray(9, '\xff') + '\x01') << 1;
    QTest::newRow("unterminated varint") << (key(1, 0) + "\x80\x80") << -1;
    // Two sound fields come before the bad key, yet the whole message counts as malformed:
    // parseMessage returns no partial list.
    QTest::newRow("good then bad") << (varintField(1, 1) + stringField(2, QStringLiteral("x"))
                                       + key(3, 3))
                                   << -1;
    QTest::newRow("all kinds") << (varintField(1, 1) + fixed64Field(2, 2) + fixed32Field(3, 3)
                                   + bytesField(4, "abc"))
                               << 4;
}

void TestProRevozoruv::wireStreams()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fields);
    const auto decoded = parseMessage(bytes);
    if (fields < 0) {
        QVERIFY(!decoded);
        // Every look-up on a malformed message gives its empty value.
        QVERIFY(stringField(bytes, 2).isEmpty());
        QVERIFY(bytesFields(bytes, 2).isEmpty());
        QVERIFY(findRtfBlobs(bytes, 24).isEmpty());
        QVERIFY(colorHex(bytes).isEmpty());
    } else {
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), fields);
    }
}

void TestProRevozoruv::fieldsKeepStreamOrderAndKinds()
{
    const QByteArray bytes = fixed32Field(5, 0x3F800000u) + varintField(2, 150)
                             + bytesField(2, "a") + fixed64Field(7, 0x0102030405060708ull)
                             + bytesField(2, "b") + varintField(9, ~0ull);
    const auto fields = parseMessage(bytes);
    QVERIFY(fields);
    QCOMPARE(fields->size(), 6);
    QCOMPARE(fields->at(0).kind, WireKind::Fixed32);
    // 0x3F800000 is the bit pattern of the float 1.0. 32-bit payloads have a member of their own
    // and leave value at 0, while varints and 64-bit payloads both land in value, so kind decides
    // which member to read.
    QCOMPARE(fields->at(0).fixed32, 0x3F800000u);
    QCOMPARE(fields->at(0).value, 0ull);
    QCOMPARE(fields->at(1).value, 150ull);
    QCOMPARE(fields->at(2).bytes, QByteArray("a"));
    QCOMPARE(fields->at(3).kind, WireKind::Fixed64);
    QCOMPARE(fields->at(3).value, 0x0102030405060708ull);
    QCOMPARE(fields->at(4).number, 2);
    QCOMPARE(fields->at(5).value, ~0ull);
}

void TestProRevozoruv::lookUps()
{
    // The stringField overloads differ by their first argument: with a number they build a field,
    // with bytes they look one up.
    const QByteArray bytes = varintField(1, 5) + bytesField(1, QByteArray()) + stringField(1, QStringLiteral("é one"))
                             + stringField(1, QStringLiteral("two")) + stringField(4, QStringLiteral("x"));
    const auto fields = parseMessage(bytes);
    QVERIFY(fields);
    const std::optional<QByteArray> first = firstBytes(*fields, 1);
    // firstBytes passes over the varint 5 and stops at the empty payload; the optional tells this
    // from field 3, which is absent. stringField skips the empty payload and gives "é one", while
    // bytesFields keeps it in the list.
    QVERIFY(first && first->isEmpty());
    QVERIFY(!firstBytes(*fields, 3));
    QCOMPARE(stringField(bytes, 1), QStringLiteral("é one"));
    QCOMPARE(stringField(bytes, 3), QString());
    QCOMPARE(bytesFields(bytes, 1), (QList<QByteArray>{QByteArray(), "é one", "two"}));
}

void TestProRevozoruv::rtfBlobs()
{
    const QByteArray deep = p7::rtf({QStringLiteral("deep")});
    const QByteArray rtfInRtf = "{\\rtf1 " + bytesField(1, p7::rtf({QStringLiteral("inner")})) + "}";
    const QByteArray message = bytesField(1, nested(bytesField(1, deep), 3))
                               + bytesField(2, "{\\rtf") // five bytes only: ignored
                               + bytesField(3, rtfInRtf)
                               + bytesField(4, p7::rtf({QStringLiteral("last")}));
    const QList<QByteArray> blobs = findRtfBlobs(message, 24);
    QCOMPARE(blobs.size(), 3);
    QCOMPARE(blobs.at(0), deep); // four levels down, found first
    QCOMPARE(blobs.at(1), rtfInRtf); // not visited further
    QVERIFY(blobs.at(2).contains("last"));

    // Depths 0 to the limit are visited.
    const QByteArray atDepth = nested(bytesField(1, deep), 5); // the blob is a field at depth 5
    // With five wrappers the blob is a field of the message at depth 5, counting the outermost as
    // 0. Limit 5 still opens that message; limit 4 stops one short and finds nothing.
    QCOMPARE(findRtfBlobs(atDepth, 5).size(), 1);
    QCOMPARE(findRtfBlobs(atDepth, 4).size(), 0);
}

void TestProRevozoruv::colours_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("hex");
    // Fields 1 to 3 are red, green and blue, scaled by 255 and rounded: 0.5 gives 127.5, then 128,
    // or 80 in hex. The absent blue counts as 0.
    QTest::newRow("orange, no blue") << (floatField(1, 1.0f) + floatField(2, 0.5f))
                                     << QStringLiteral("#FF8000");
    QTest::newRow("black") << p7::colour(0, 0, 0, 1) << QString();
    QTest::newRow("held to 0..1") << p7::colour(1.7f, -0.3f, 0.2f) << QStringLiteral("#FF0033");
    QTest::newRow("not a number") << p7::colour(std::nanf(""), 1.0f, 0) << QStringLiteral("#00FF00");
    // The second field 3 replaces 1.0 by 0. Red is 0.0039 * 255 = 0.9945 and rounds to 1; cutting
    // off the fraction would give black, and so an empty string.
    QTest::newRow("later field wins") << (floatField(3, 1.0f) + floatField(3, 0.0f) + floatField(1, 0.0f / 1.0f + 0.0039f))
                                      << QStringLiteral("#010000");
    QTest::newRow("alpha only") << floatField(4, 1.0f) << QString();
    QTest::newRow("no colour field") << stringField(1, QStringLiteral("red")) << QString();
    QTest::newRow("malformed") << QByteArray("\x0d\x00", 2) << QString();
}

void TestProRevozoruv::colours()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, hex);
    QCOMPARE(colorHex(message), hex);
}

void TestProRevozoruv::rtfLines_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("lines");
    const auto rows = [](const char *name, const QByteArray &rtf, const QStringList &lines) {
        QTest::newRow(name) << rtf << lines;
    };
    rows("font table, par and line",
         "{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Helvetica;}\\f0 Amazing grace\\par How sweet\\line "
         "the sound}",
         {"Amazing grace", "How sweet", "the sound"});
    rows("starred and info groups",
         "{\\rtf1{\\*\\expandedcolortbl;;}{\\info{\\title T}}Text}", {"Text"});
    // A word names a group to skip only directly after the brace. Here a space comes between, so
    // \info is just an ignored word, and the leading space is trimmed from the text.
    rows("info after a space is text", "{\\rtf1{ \\info Kept}}", {"Kept"});
    rows("escaped brace inside a skipped group still counts",
         "{\\rtf1{\\colortbl \\{;}Shown}", {});
    rows("escapes", "{\\rtf1 a\\\\b \\{c\\}}", {"a\\b {c}"});
    rows("unicode with default fallback", "{\\rtf1 It\\u8217?s}", {"It\u2019s"});
    rows("uc0 skips nothing", "{\\rtf1\\uc0 It\\u8217 s}", {"It\u2019s"});
    rows("uc2 skips two", "{\\rtf1\\uc2 A\\u233 xyB}", {"A\u00e9B"});
    rows("negative unicode", "{\\rtf1 \\u-3913?}", {QString(QChar(0xF0B7))});
    rows("line separator ends the line", "{\\rtf1 one\\u8232?two}", {"one", "two"});
    rows("hex fallback is read as an escape", "{\\rtf1 \\u233\\'e9}", {"\u00e9\u00e9"});
    // Each half comes as its own negative number: 65536 - 10179 is D83D and 65536 - 8704 is DE00.
    // The "?" between them must be skipped without parting the pair, which makes U+1F600.
    rows("surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", {QString::fromUcs4(U"\U0001F600")});
    // Control words are matched whole: \pard is not \par with a "d" after it, nor \tabs a \tab
    // with an "s".
    rows("pard and tabs produce nothing", "{\\rtf1\\pard\\tabs One}", {"One"});
    rows("tab inside a line", "{\\rtf1 \\tab A\\tab B\\tab}", {"A B"});
    // 8203 is U+200B and 65279 is U+FEFF. Trimming white space does not remove them, so they have
    // to be stripped before a line is tested for being empty.
    rows("blank and zero-width lines dropped",
         "{\\rtf1 \\par   \\par \\u8203?\\u65279?\\par Real}", {"Real"});
    rows("escaped newline is a break", "{\\rtf1 a\\\nb}", {"a", "b"});
    rows("raw newlines ignored", "plain\ntext\r\nhere", {"plaintexthere"});
    rows("control symbols dropped", "{\\rtf1 a\\~b\\-c\\_d}", {"abcd"});
    rows("trailing backslash ends", "{\\rtf1 end\\", {"end"});
    rows("unbalanced closing brace", "}}text", {"text"});
    rows("invalid hex escape", "{\\rtf1 a\\'zz}", {"azz"});
    rows("forty digits do not wrap", "{\\rtf1 A\\u" + QByteArray(40, '9') + " ?B}", {"AB"});
    rows("forty digits in uc", "{\\rtf1\\uc" + QByteArray(40, '9') + " A\\u233 xyz}", {"A\u00e9"});
    rows("lone minus parameter", "{\\rtf1 \\u- ?X}", {QString(QChar(0)) + "X"});
}

void TestProRevozoruv::rtfLines()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, lines);
    QCOMPARE(rtfToLines(rtf), lines);
}

void TestProRevozoruv::escapedBytes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // Adjacent \'hh escapes are decoded as one run: as UTF-8 if the whole run is valid, otherwise
    // byte by byte as Windows-1252. E9 alone is not valid UTF-8 and gives é; C3 A9 is valid and
    // gives é too.
    QTest::newRow("single byte is Windows-1252") << QByteArray("{\\rtf1 caf\\'e9}") << QStringLiteral("café");
    QTest::newRow("valid UTF-8 run") << QByteArray("{\\rtf1 caf\\'c3\\'a9}") << QStringLiteral("café");
    QTest::newRow("curly quotes around a letter")
            << QByteArray("{\\rtf1 \\'93a\\'94}") << QStringLiteral("\u201ca\u201d");
    // E9 opens a three-byte UTF-8 sequence but only 80 follows, so the run falls back as a whole:
    // E9 is é and 80 the euro sign.
    QTest::newRow("cut UTF-8 sequence byte by byte")
            << QByteArray("{\\rtf1 \\'e9\\'80}") << QStringLiteral("\u00e9\u20ac");
    QTest::newRow("invalid UTF-8 run byte by byte")
            << QByteArray("{\\rtf1 \\'80\\'81\\'e9}") << QStringLiteral("\u20ac\u0081\u00e9");
}

void TestProRevozoruv::escapedBytes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(rtfToLines(rtf), QStringList{text});
    // stripZeroWidth edits its argument in place and returns how many characters it took out, here
    // U+200B, U+200C, U+200D and U+FEFF. This check does not depend on the row.
    QString zeroWidth = QStringLiteral("a\u200bb\u200c\u200dc\ufeff");
    QCOMPARE(stripZeroWidth(zeroWidth), 4);
    QCOMPARE(zeroWidth, QStringLiteral("abc"));
}

void TestProRevozoruv::presentations_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("labels"); // one per slide
    QTest::addColumn<QList<int>>("lineCounts");
    QTest::addColumn<QStringList>("colours");

    QTest::newRow("groups") << verseAndChorus() << QStringList{"Verse 1", "Chorus"}
                            << QList<int>{2, 4} << QStringList{"#FF8000", ""};
    const QList<QByteArray> threeCues{p7::cue(p7::uuid(1), {"a"}), p7::cue(p7::uuid(2), {"b"}),
                                      p7::cue(p7::uuid(3), {"c"})};
    QTest::newRow("three one-line cues merge two and one")
            << p7::presentation({}, {p7::group("V", {p7::uuid(1), p7::uuid(2), p7::uuid(3)})},
                                threeCues)
            << QStringList{"V", "V"} << QList<int>{2, 1} << QStringList{"", ""};
    // Equal labels let cues from two groups share a slide. The first group's blue stays and the
    // second's red is dropped.
    QTest::newRow("two groups of one name merge when adjacent")
            << p7::presentation({}, {p7::group("V", {p7::uuid(1)}, p7::colour(0, 0, 1)),
                                     p7::group("V", {p7::uuid(2)}, p7::colour(1, 0, 0))},
                                threeCues.mid(0, 2))
            << QStringList{"V"} << QList<int>{2} << QStringList{"#0000FF"};
    // Reference 9 has no cue and is passed over. Cues 1 and 2 belong to no group, so they follow
    // the grouped ones without a label and merge into one slide of two lines.
    QTest::newRow("unplaced cue comes last, unlabelled")
            << p7::presentation({}, {p7::group("C", {p7::uuid(3), p7::uuid(9)})}, threeCues)
            << QStringList{"C", ""} << QList<int>{1, 2} << QStringList{"", ""};
    QTest::newRow("cue placed twice appears twice")
            << p7::presentation({}, {p7::group("A", {p7::uuid(1)}), p7::group("B", {p7::uuid(1)})},
                                threeCues.mid(0, 1))
            << QStringList{"A", "B"} << QList<int>{1, 1} << QStringList{"", ""};
    QTest::newRow("punctuation-only cue gives no slide")
            << p7::presentation({}, {}, {p7::cue(p7::uuid(1), {"...", " - "}),
                                         p7::cue(p7::uuid(2), {"ok", "!!"})})
            << QStringList{""} << QList<int>{1} << QStringList{""};
    QTest::newRow("black group colour is no colour")
            << p7::presentation({}, {p7::group("V", {p7::uuid(1)}, p7::colour(0, 0, 0))},
                                threeCues.mid(0, 1))
            << QStringList{"V"} << QList<int>{1} << QStringList{""};
    QTest::newRow("cue without identifier is left out")
            << p7::presentation({}, {}, {bytesField(3, bytesField(1, p7::rtf({"lost"}))),
                                         p7::cue(p7::uuid(2), {"kept"})})
            << QStringList{""} << QList<int>{1} << QStringList{""};
    QTest::newRow("later cue of one id replaces the lines")
            << p7::presentation({}, {p7::group("V", {p7::uuid(1)})},
                                {p7::cue(p7::uuid(1), {"old"}), p7::cue(p7::uuid(1), {"new", "two"})})
            << QStringList{"V"} << QList<int>{2} << QStringList{""};
    // The limit of 2 only governs merging; one cue with more lines keeps them all on its slide.
    QTest::newRow("long section is not split")
            << p7::presentation({}, {}, {p7::cue(p7::uuid(1), {"1", "2", "3", "4", "5"})})
            << QStringList{""} << QList<int>{5} << QStringList{""};
    // 0x0f is field 1 with wire type 7, so the body of this field 12 does not parse. The damage
    // stays inside it: the group has no name and no references, and cue 1 still comes out as an
    // unplaced cue.
    QTest::newRow("damaged group reads as nameless")
            << (p7::presentation({}, {}, threeCues.mid(0, 1)) + bytesField(12, "\x0f\x0f"))
            << QStringList{""} << QList<int>{1} << QStringList{""};
}

void TestProRevozoruv::presentations()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, lineCounts);
    QFETCH(QStringList, colours);
    QVERIFY(isPresentation(bytes));
    // A given title beats the name in the document, so all rows can expect "Song". The 2 is the
    // line limit that the expected counts are worked out for.
    const DocumentImport import = parseDocument(bytes, QStringLiteral("Song"), 2);
    QVERIFY2(import.ok, qPrintable(import.error));
    QCOMPARE(import.cue.kind, CueKind::song);
    QCOMPARE(import.cue.title, QStringLiteral("Song"));
    QStringList gotLabels, gotColours;
    QList<int> gotCounts;
    for (const Slide &slide : import.cue.slides) {
        QCOMPARE(slide.kind, SlideKind::text);
        gotLabels << slide.sectionLabel;
        gotColours << slide.labelColor;
        gotCounts << int(slide.lines.size());
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotCounts, lineCounts);
    QCOMPARE(gotColours, colours);
}

void TestProRevozoruv::titleChoice_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("error");
    const QByteArray named = verseAndChorus();
    const QByteArray unnamed = p7::presentation({}, {}, {p7::cue(p7::uuid(1), {"x"})});
    const QString notRv = QStringLiteral(
            "Not a ProRevozoruv 7 document QIV can read.");
    const QString noText = QStringLiteral(
            "No lyric text found — every slide in this document is empty (a media-only or "
            "blank-template presentation).");
    const auto row = [](const char *name, const QByteArray &bytes, const QString &given,
                        const QString &title, const QString &error) {
        QTest::newRow(name) << bytes << given << title << error;
    };
    row("file name wins", named, " Amazing Grace ", "Amazing Grace", {});
    row("document name", named, {}, "AMAZING GRACE (2019)", {});
    // Field 3 is the document name. Its last non-empty occurrence wins, so the empty one after
    // "Later" changes nothing.
    row("later name replaces", named + stringField(3, "Later") + stringField(3, ""), {}, "Later",
        {});
    row("fallback", unnamed, {}, "Imported ProRevozoruv Song", {});
    // An identifier of 36 characters, the length of a written-out UUID, is enough to count as a
    // presentation, so the error is about missing text. With one character less the document is
    // not recognised.
    row("identifier only, 36 characters",
        bytesField(2, p7::identifier(p7::uuid(1))) + stringField(3, "x"), {}, {}, noText);
    row("identifier of 35 characters", bytesField(2, p7::identifier(p7::uuid(1).left(35))), {},
        {}, notRv);
    row("decodes, no presentation fields", stringField(3, "Name"), {}, {}, notRv);
    // "<" is 0x3C, which as a key means field 7 with wire type 4, so the text fails at its first
    // byte. Empty input does decode, but has no field that marks a presentation.
    row("XML", "<RVPresentationDocument/>", {}, {}, notRv);
    row("empty", {}, {}, {}, notRv);
    row("field 13 of any kind, no text", varintField(13, 1), {}, {}, noText);
}

void TestProRevozoruv::titleChoice()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, given);
    QFETCH(QString, title);
    QFETCH(QString, error);
    const DocumentImport import = parseDocument(bytes, given, 2);
    QCOMPARE(import.ok, error.isEmpty());
    QCOMPARE(import.error, error);
    QCOMPARE(import.title, title);
    if (!import.ok)
        QVERIFY(import.cue.slides.isEmpty());
}

void TestProRevozoruv::libraryEntryMergesAdjacentLabels()
{
    DocumentImport import;
    import.ok = true;
    import.title = QStringLiteral("T");
    import.cue.slides = {Slide::fromLines({"a"}, "Verse 1"), Slide::fromLines({"b"}, "Verse 1"),
                         Slide::fromLines({}, "Verse 1"), Slide::fromLines({"c"}, "Chorus"),
                         Slide::fromLines({"d"}, "Verse 1")};
    import.cue.slides[0].labelColor = QStringLiteral("#FF0000");
    const LibraryEntry entry = libraryEntryFromDocument(import);
    QCOMPARE(entry.title, QStringLiteral("T"));
    QCOMPARE(entry.kind, CueKind::song);
    // "a", "b" and the empty slide follow each other under one label and become one section.
    // Chorus breaks the run, so the last Verse 1 starts a section of its own instead of joining
    // the first.
    QCOMPARE(entry.sections.size(), 3);
    QCOMPARE(entry.sections.at(0).label, QStringLiteral("Verse 1"));
    QCOMPARE(entry.sections.at(0).lines, (QStringList{"a", "b"}));
    QCOMPARE(entry.sections.at(0).labelColor, QString());
    QCOMPARE(entry.sections.at(1).label, QStringLiteral("Chorus"));
    QCOMPARE(entry.sections.at(2).lines, QStringList{"d"});
    QVERIFY(entry.arrangement.isEmpty());
    QVERIFY(entry.sections.at(0).id != entry.sections.at(2).id);
}

void TestProRevozoruv::readDocumentRefusesWhatItCannotRead()
{
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("Amazing Grace.pro"));
    QVERIFY(qiv::test::writeTreeFile(song, verseAndChorus()));
    const DocumentImport good = readDocument(song, 2);
    QVERIFY(good.ok);
    QCOMPARE(good.title, QStringLiteral("Amazing Grace"));

    QCOMPARE(readDocument(dir.filePath(QStringLiteral("missing.pro")), 2).error,
             QStringLiteral("Couldn't read missing.pro."));
    QCOMPARE(readDocument(dir.path(), 2).error,
             QStringLiteral("Couldn't read %1.").arg(QFileInfo(dir.path()).fileName()));

    // A FIFO named like a song is unreadable and does not block.
    const QString fifo = dir.filePath(QStringLiteral("pipe.pro"));
    // With no writer at the other end, a plain blocking open for reading would wait for ever, and
    // the test would hang instead of failing.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(readDocument(fifo, 2).error, QStringLiteral("Couldn't read pipe.pro."));

    // Over 64 MiB is refused before it is read (a sparse file costs no disk).
    const QString huge = dir.filePath(QStringLiteral("huge.pro"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(64 * 1024 * 1024 + 1));
    }
    const DocumentImport tooLarge = readDocument(huge, 2);
    QVERIFY(!tooLarge.ok);
    QCOMPARE(tooLarge.error, QStringLiteral("huge.pro is too large to import (over 64 MiB)."));
}

void TestProRevozoruv::findDocumentsListsPresentations()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const char *name : {"Song.pro", "sub/Other.PRO7", "_Template.pro", "notes.txt", "b.pro"})
        QVERIFY(qiv::test::writeTreeFile(dir.filePath(QLatin1String(name)), "x"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Song.pro")), dir.filePath(QStringLiteral("Link.pro"))));
    // The order ignores case: by byte value "Song.pro" would come before "b.pro". Subfolders are
    // searched and PRO7 matches in capitals, while the underscore name, the .txt file and the
    // symbolic link are left out.
    QCOMPARE(findDocuments(dir.path()),
             (QStringList{dir.filePath(QStringLiteral("b.pro")), dir.filePath(QStringLiteral("Song.pro")),
                          dir.filePath(QStringLiteral("sub/Other.PRO7"))}));
    QVERIFY(isHiddenName(QStringLiteral("/x/_Template.pro")));
    QVERIFY(!isHiddenName(QStringLiteral("/_x/Template.pro")));
}

void TestProRevozoruv::truncatedFixturesNeverCrash()
{
    // Every prefix of every fixture goes through every reader; nothing may crash,
    // and a prefix that is no longer a presentation is rejected with the message.
    for (const QByteArray &fixture : fixtures()) {
        for (qsizetype n = 0; n <= fixture.size(); ++n) {
            const QByteArray prefix = fixture.left(n);
            parseMessage(prefix);
            findRtfBlobs(prefix, 24);
            colorHex(prefix);
            rtfToLines(prefix);
            const DocumentImport import = parseDocument(prefix, QString(), 2);
            // A cut on a field boundary can leave a shorter but sound presentation, so the
            // row-by-row outcome is open. What must hold is that success goes with slides and
            // failure with a message.
            QVERIFY(import.ok || !import.error.isEmpty());
            QCOMPARE(import.ok, !import.cue.slides.isEmpty());
        }
    }
}

void TestProRevozoruv::hostileDocumentsStayProportional()
{
    // Millions of tiny fields: decoded without building a field list per message.
    QByteArray tiny;
    tiny.reserve(16 * 1024 * 1024);
    // This field takes two bytes, so 16 MiB hold 8,388,608 of them. Field 13 of any kind marks a
    // presentation, but there is no text in it, so parsing ends in an error.
    const QByteArray field = varintField(13, 0);
    while (tiny.size() < 16 * 1024 * 1024)
        tiny += field;
    QVERIFY(isPresentation(tiny));
    QCOMPARE(parseDocument(tiny, QString(), 2).ok, false);

    // Fields nested to every depth limit, each level a cue-like message.
    QByteArray deep = p7::rtf({QStringLiteral("bottom")});
    // Each turn puts the message so far into field 3, beside a new identifier in field 1. All 40
    // levels therefore look alike, and only a depth limit ends the descent.
    for (int i = 0; i < 40; ++i)
        deep = bytesField(1, p7::identifier(p7::uuid(i))) + bytesField(3, deep);
    const QByteArray document = p7::presentation({}, {}, {deep});
    QVERIFY(isPresentation(document));
    QVERIFY(!parseDocument(document, QString(), 2).ok); // the text lies below the depth limit

    // One long cue placed by thousands of references: the repeats do not
    // multiply its text beyond the size of the document.
    QStringList many;
    // Repeating 20000 lines for each of 20000 references would give 400 million lines. The bound
    // below allows one full placement plus one line per byte of the document.
    for (int i = 0; i < 20000; ++i)
        many << QStringLiteral("line %1").arg(i);
    const QList<QByteArray> references(20000, p7::uuid(1));
    const QByteArray repeated = p7::presentation(
            {}, {p7::group(QStringLiteral("V"), references)}, {p7::cue(p7::uuid(1), many)});
    const DocumentImport import = parseDocument(repeated, QString(), 2);
    QVERIFY(import.ok);
    const LibraryEntry entry = libraryEntryFromDocument(import);
    qsizetype lines = 0;
    for (const SongSection &section : entry.sections)
        lines += section.lines.size();
    QVERIFY(lines >= many.size()); // placed once in full
    QVERIFY2(lines <= many.size() + repeated.size(), qPrintable(QString::number(lines)));

    // A chorus placed twice in an ordinary song keeps both places.
    const QByteArray twice = p7::presentation(
            {}, {p7::group(QStringLiteral("C"), {p7::uuid(1), p7::uuid(2), p7::uuid(1)})},
            {p7::cue(p7::uuid(1), {QStringLiteral("chorus a"), QStringLiteral("chorus b")}),
             p7::cue(p7::uuid(2), {QStringLiteral("verse a"), QStringLiteral("verse b")})});
    // Two-line cues already fill a slide at a limit of 2, so nothing merges: three references give
    // three slides, and the bound on repeats must leave the second chorus in place.
    QCOMPARE(parseDocument(twice, QString(), 2).cue.slides.size(), 3);
}

// Runs the class on a QCoreApplication, so no display is needed. The .moc include must follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProRevozoruv)
#include "tst_prorevozoruv.moc"
