// Roll-up caption codes for the stream: the pairs of known lines, the character sets with
// their fallbacks, the row breaks, the queue reset, the UTF-8 decoder, and ffmpeg reading the
// pairs back as text.

#include "speech/streamcaptionfeed.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

// Runs the caption encoder over table rows of input lines and compares the queued byte pairs,
// written as hex words, with the exact codes expected. The encoder keeps state between lines (the
// waiting pairs, whether captions have started, the current column), so a row may feed several
// lines or preset that state, and then looks at what the last line added. Smaller tables check the
// accent folding, the fallback characters and the UTF-8 decoding by themselves. The last test adds
// parity, writes a caption file and has ffmpeg turn it back into text, which checks the codes
// against a separate decoder.
class TestCea608Encoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pairs_data();
    void pairs();
    void folding_data();
    void folding();
    void utf8_data();
    void utf8();
    void ffmpegReadsTheCaptions();
};

namespace {

// Sent before the first text and again after the queue was dropped. Its three codes each appear
// twice in a row; the middle one, 142d, is also what a row break sends.
const QString preamble = QStringLiteral("1425 1425 142d 142d 1460 1460");

// Each pair holds its first byte in the low half, so 0x6548 prints as "4865", the order in which
// the letters H and e are sent. Pairs before from are skipped, and from equal to the size gives an
// empty string.
QString hexPairs(const std::deque<uint16_t> &pairs, size_t from)
{
    QStringList words;
    for (size_t i = from; i < pairs.size(); ++i)
        words.append(QStringLiteral("%1%2")
                             .arg(pairs[i] & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg(pairs[i] >> 8, 2, 16, QLatin1Char('0')));
    return words.join(QLatin1Char(' '));
}

QString repeated(const QString &pair, int times)
{
    QStringList words;
    for (int i = 0; i < times; ++i)
        words.append(pair);
    return words.join(QLatin1Char(' '));
}

} // namespace

void TestCea608Encoder::pairs_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("prefill"); // pairs already waiting, captions started at column 5
    QTest::addColumn<QString>("expected"); // the pairs the last line added

    // Eleven letters make five full pairs and a sixth filled up with 00, since each line must end
    // on a whole pair.
    QTest::newRow("first line") << QStringList{QStringLiteral("Hello world")} << 0
                                << preamble + QStringLiteral(" 4865 6c6c 6f20 776f 726c 6400");
    // No preamble this time: the row is still open, so a space is put before the word and the
    // column goes from 11 to 17.
    QTest::newRow("next line continues the row")
            << QStringList{QStringLiteral("Hello world"), QStringLiteral("again")} << 0
            << QStringLiteral("2061 6761 696e");
    // 11 columns are taken, and the space and 20 letters bring the row to exactly 32, which still
    // fits.
    QTest::newRow("32 columns fit")
            << QStringList{QStringLiteral("Hello world"), QStringLiteral("abcdefghijklmnopqrst")}
            << 0 << QStringLiteral("2061 6263 6465 6667 6869 6a6b 6c6d 6e6f 7071 7273 7400");
    // One letter more would need column 33, so the whole word goes to a new row: the doubled 142d
    // replaces the space, and the rest of the preamble is not repeated.
    QTest::newRow("33rd column moves the word")
            << QStringList{QStringLiteral("Hello world"), QStringLiteral("abcdefghijklmnopqrstu")}
            << 0
            << QStringLiteral("142d 142d 6162 6364 6566 6768 696a 6b6c 6d6e 6f70 7172 7374 7500");
    // A word longer than a row can't be moved whole. 32 letters fill 16 pairs, then a break, then
    // the other 8 letters in 4 pairs.
    QTest::newRow("long word broken at the row's end")
            << QStringList{QString(40, QLatin1Char('a'))} << 0
            << preamble + QLatin1Char(' ') + repeated(QStringLiteral("6161"), 16)
                       + QStringLiteral(" 142d 142d ") + repeated(QStringLiteral("6161"), 4);
    // ¿ takes a whole pair of its own, while é is a single byte (5c) and can share a pair with the
    // question mark.
    QTest::newRow("special and basic accents") << QStringList{QStringLiteral("¿Qué?")} << 0
                                               << preamble + QStringLiteral(" 1133 5175 5c3f");
    // The fallback letter U goes first and the extended code then replaces it on decoders that
    // know it. That code must start on a pair boundary, so U is filled up with 00.
    QTest::newRow("extended alone") << QStringList{QStringLiteral("Ü")} << 0
                                    << preamble + QStringLiteral(" 5500 1224");
    // G and U already make a full pair, so no filler is needed before the extended code.
    QTest::newRow("extended after a letter") << QStringList{QStringLiteral("GÜ")} << 0
                                             << preamble + QStringLiteral(" 4755 1224");
    QTest::newRow("asterisk has a hyphen fallback") << QStringList{QStringLiteral("*")} << 0
                                                    << preamble + QStringLiteral(" 2d00 1228");
    // 中 has no code and vanishes, ğ becomes g, and the ellipsis becomes three full stops: four
    // bytes in two pairs.
    QTest::newRow("dropped, folded and ellipsis")
            << QStringList{QStringLiteral("中ğ…")} << 0
            << preamble + QStringLiteral(" 672e 2e2e");
    // The space belongs to the next word that has codes, so the result is "a b" with one space,
    // not two.
    QTest::newRow("word without codes leaves no space")
            << QStringList{QStringLiteral("a 中 b")} << 0 << preamble + QStringLiteral(" 6120 6200");
    // A line of nothing but white space must queue nothing, not even the preamble.
    QTest::newRow("blank line") << QStringList{QStringLiteral(" \t\r\n")} << 0 << QString();
    QTest::newRow("120 waiting pairs are kept") << QStringList{QStringLiteral("Hi")} << 120
                                                << QStringLiteral("2048 6900");
    // Beyond 120 waiting pairs the backlog is dropped, and the open row with it, so the line
    // starts with the preamble and no leading space.
    QTest::newRow("past 120 the queue starts again") << QStringList{QStringLiteral("Hi")} << 121
                                                     << preamble + QStringLiteral(" 4869");
}

void TestCea608Encoder::pairs()
{
    QFETCH(QStringList, lines);
    QFETCH(int, prefill);
    QFETCH(QString, expected);
    Cea608Encoder encoder;
    if (prefill > 0) {
        // The filler's value doesn't matter, as the comparison starts behind it. The flag and
        // column 5 make the encoder act as if a row were already open.
        encoder.pending.assign(size_t(prefill), uint16_t(0x8080));
        encoder.shown = true;
        encoder.column = 5;
    }
    size_t before = encoder.pending.size();
    for (const QString &line : lines) {
        // Taken afresh for each line, so only the last line's pairs are compared.
        before = encoder.pending.size();
        encoder.queueStreamCaptions(line.toUtf8());
    }
    if (prefill > 120)
        before = 0; // everything waiting was dropped
    QCOMPARE(hexPairs(encoder.pending, before), expected);
    // A byte left over here would be joined to the first byte of the next line.
    QVERIFY(!encoder.hasHalfPair);
    QVERIFY(encoder.column <= 32);
}

void TestCea608Encoder::folding_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<uint>("folded");
    QTest::addColumn<int>("fallback");
    QTest::newRow("A grave") << uint(0xC0) << uint('A') << 0x41;
    QTest::newRow("c cedilla") << uint(0xE7) << uint('c') << 0x63;
    QTest::newRow("Y diaeresis") << uint(0x178) << uint('Y') << 0x59;
    QTest::newRow("dotted I") << uint(0x130) << uint('I') << 0x49;
    QTest::newRow("O stroke") << uint(0xD8) << uint('O') << 0x4F;
    QTest::newRow("l stroke") << uint(0x142) << uint('l') << 0x6C;
    // Characters without a single base letter come back unchanged from the folding, yet still get
    // a one-byte fallback from the second function.
    QTest::newRow("AE stays") << uint(0xC6) << uint(0xC6) << 0x2D;
    QTest::newRow("sharp s") << uint(0xDF) << uint(0xDF) << 0x73;
    QTest::newRow("left guillemet") << uint(0xAB) << uint(0xAB) << 0x22;
    QTest::newRow("backslash") << uint('\\') << uint('\\') << 0x2F;
    QTest::newRow("em dash") << uint(0x2014) << uint(0x2014) << 0x2D;
}

void TestCea608Encoder::folding()
{
    QFETCH(uint, character);
    QFETCH(uint, folded);
    QFETCH(int, fallback);
    QCOMPARE(uint(foldLatinAccent(char32_t(character))), folded);
    QCOMPARE(int(cea608FallbackChar(char32_t(character))), fallback);
}

void TestCea608Encoder::utf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<uint>>("points");
    QTest::newRow("mixed widths") << QByteArray("a\xC3\xA9\xE2\x80\xA6\xF0\x9F\x8E\xB5")
                                  << QList<uint>{'a', 0xE9, 0x2026, 0x1F3B5};
    // The literal is split because a hex escape takes in every hex digit that follows: \xBF
    // followed directly by b would be read as one longer number.
    QTest::newRow("stray continuation skipped") << QByteArray("\x80" "a\xBF" "b")
                                                << QList<uint>{'a', 'b'};
    QTest::newRow("invalid lead skipped") << QByteArray("\xF8\xFF" "c") << QList<uint>{'c'};
    // The last character lacks its third byte: decoding ends there and keeps what came before.
    QTest::newRow("cut sequence stops") << QByteArray("ab\xE2\x80") << QList<uint>{'a', 'b'};
    // The payload bits of C0 are all zero and those of AF are 2F, so the two bytes decode to 0x2F.
    QTest::newRow("overlong kept") << QByteArray("\xC0\xAF") << QList<uint>{0x2F};
    QTest::newRow("empty") << QByteArray() << QList<uint>{};
}

void TestCea608Encoder::utf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<uint>, points);
    const std::u32string decoded = utf8ToUtf32(bytes);
    QList<uint> got;
    for (const char32_t c : decoded)
        got.append(uint(c));
    QCOMPARE(got, points);
}

void TestCea608Encoder::ffmpegReadsTheCaptions()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    Cea608Encoder encoder;
    encoder.queueStreamCaptions(QStringLiteral("Grace and peace to you from God our Father")
                                        .toUtf8());
    // The first line has 42 characters and must break: "Grace and peace to you from God" takes 31
    // columns, and " our" would need 35. This line then carries on in the second row.
    encoder.queueStreamCaptions(QStringLiteral("Señor, él está aquí, Zoë").toUtf8());

    // Pairs as the stream sends them (odd parity), one caption block, then an erase.
    QStringList words;
    for (const uint16_t pair : encoder.pending)
        words.append(QStringLiteral("%1%2")
                             .arg(cea608Parity(uint8_t(pair & 0xFF)), 2, 16, QLatin1Char('0'))
                             .arg(cea608Parity(uint8_t(pair >> 8)), 2, 16, QLatin1Char('0')));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile scc(dir.filePath(QStringLiteral("captions.scc")));
    QVERIFY(scc.open(QIODevice::WriteOnly));
    // The format wants this header line, a blank line, then a time code and a tab before the
    // pairs.
    scc.write("Scenarist_SCC V1.0\n\n00:00:01:00\t");
    scc.write(words.join(QLatin1Char(' ')).toLatin1());
    scc.write("\n\n00:00:08:00\t942c 942c\n\n");
    scc.close();

    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                           QStringLiteral("error"), QStringLiteral("-i"),
                           QStringLiteral("captions.scc"), QStringLiteral("out.srt")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QFile srt(dir.filePath(QStringLiteral("out.srt")));
    QVERIFY(srt.open(QIODevice::ReadOnly));
    // The decoder's markup goes; screens shown at one moment are joined in one cue, so each
    // tag also ends a row.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|\\{[^}]*\\}|\r"));
    const QString text
            = QString::fromUtf8(srt.readAll()).replace(markup, QStringLiteral("\n"));

    QStringList rows;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString row = line.trimmed();
        // Drops the subtitle file's own lines, the cue numbers and the times, so that only caption
        // rows are measured.
        if (row.isEmpty() || row.contains(QStringLiteral("-->")) || row.toInt() > 0)
            continue;
        QVERIFY2(row.size() <= 32, qPrintable(row));
        // In roll-up captions a row stays visible while the next one is written, so the same row
        // can turn up in several cues.
        if (!rows.contains(row))
            rows.append(row);
    }
    const QString all = rows.join(QLatin1Char(' '));
    // Words are looked up one by one, so the test doesn't depend on how ffmpeg splits the captions
    // into cues.
    for (const char *word : {"Grace", "peace", "Father", "Señor,", "él", "está", "aquí,", "Zoë"})
        QVERIFY2(all.contains(QString::fromUtf8(word)), qPrintable(all));
}

QTEST_GUILESS_MAIN(TestCea608Encoder)
#include "tst_cea608encoder.moc"
