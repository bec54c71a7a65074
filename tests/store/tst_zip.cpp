// ZIP reading, extraction, DEFLATE decoding and writing, against archives made
// by Info-ZIP and Python's zipfile, with zlib as the oracle for the decoder.
#include "store/crc32.h"
#include "store/inflate.h"
#include "store/rawinflater.h"
#include "store/zipextractor.h"
#include "store/zipreader.h"
#include "store/zipwriter.h"
#include "support/zipfixture.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace qiv;

namespace {

// An unset variable gives an empty string; the script path built from it in initTestCase then
// starts at the file system root, and the whole run stops there because the fixtures cannot be
// made.
QString sourceDir()
{
    return qEnvironmentVariable("QIV_TEST_SOURCE_DIR");
}

// Runs a program; returns its exit code (-1 when it did not start) and its output.
int run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    // Standard error goes into the same output, so a Python traceback or warning ends up in the
    // text that callers compare or parse instead of being lost.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // The limit is 120 seconds. A program that does not start or overruns gives -1 and leaves
    // `output` untouched; the QProcess destructor kills one that is still running.
    if (!p.waitForStarted() || !p.waitForFinished(120000))
        return -1;
    if (output)
        *output = p.readAll();
    // The exit code means nothing after a crash, so a crash is also reported as -1 and cannot pass
    // for exit code 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A file that cannot be opened and an empty file both give an empty array, so a caller that must
// tell them apart has to check for the file itself.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // Creates the parent folders first, so tests can name nested paths such as
    // "Media/.thumbs/x.png" directly. The result of mkpath is not needed: if it fails, the open
    // below fails too.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Relative path -> content of every file below a folder.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    // The map keeps its keys sorted, so the key lists of two folders can be compared directly,
    // whatever order the file system lists the files in.
    QMap<QString, QByteArray> out;
    // Hidden files are included so that a leftover temporary file or a wrongly packed dot file
    // shows up. Folders themselves are not listed, so an empty folder needs its own check, and
    // linked folders are not entered.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return out;
}

// DEFLATE bits, least significant first; Huffman codes go most significant first.
class BitWriter
{
public:
    // For plain numbers: header fields, extra bits and code lengths. bits(1, 1) followed by
    // bits(2, 2) writes 1, 0, 1 and gives the byte 0x05.
    void bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    // For Huffman codes, which a decoder matches from their top bit down. code(1, 2) writes 0 then
    // 1, where bits(1, 2) would write 1 then 0. A length of 0 writes nothing.
    void code(quint32 code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((code >> i) & 1);
    }
    // The unused high bits of the last byte are zero, so a stream can be taken at any bit position
    // without a closing step.
    QByteArray bytes() const { return m_bytes; }

private:
    void bit(int b)
    {
        // m_used is 0 both at the start and after a full byte; in both cases the next bit needs a
        // fresh zero byte. Because that byte starts as zero, only 1 bits have to be stored.
        if (m_used == 0)
            m_bytes.append('\0');
        if (b)
            m_bytes[m_bytes.size() - 1] = char(m_bytes.back() | (1 << m_used));
        m_used = (m_used + 1) % 8;
    }
    QByteArray m_bytes;
    // Bits already taken in the last byte of m_bytes, 0 to 7.
    int m_used = 0;
};

// Writes one literal/length symbol with the code of a fixed block. 'a' is 97 and becomes 0x91 in 8
// bits; 257 becomes 1 in 7 bits; 286 becomes 0xC6 in 8 bits. Symbols 286 and 287 have a code but
// no meaning, which inflateRefuses_data uses.
void fixedLiteral(BitWriter &w, int symbol)
{
    if (symbol < 144)
        w.code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.code(symbol - 256, 7);
    else
        w.code(0xC0 + symbol - 280, 8);
}

// Canonical codes for a list of lengths.
QList<QPair<quint32, int>> canonical(const QList<int> &lengths)
{
    // Lengths must be 0 to 15. Zero lengths are left out of the count, so count[0] stays 0 and
    // unused symbols do not shift the first code of the one-bit group.
    QList<int> count(16, 0);
    for (int l : lengths)
        if (l)
            ++count[l];
    QList<quint32> next(16, 0);
    quint32 code = 0;
    // The first code of each length follows the last code of the shorter length, with one bit
    // added. For one length of 1 and two of 2, next[1] is 0 and next[2] is (0 + 1) << 1 = 2, which
    // gives the codes 0, 10 and 11.
    for (int len = 1; len < 16; ++len) {
        code = (code + quint32(count[len - 1])) << 1;
        next[len] = code;
    }
    QList<QPair<quint32, int>> out;
    // Codes of equal length are handed out in symbol order, as a decoder derives them. The result
    // keeps one pair for each input symbol, so it can be indexed by symbol; an unused symbol gets
    // {0, 0}. Whether the lengths form a complete code is not checked.
    for (int l : lengths)
        out.append({l ? next[l]++ : 0, l});
    return out;
}

// A dynamic block header whose code-length code gives symbols 0-13 four bits
// and 14, 16, 17, 18 five bits; `symbols` are the code-length symbols to send
// (values 0-14, or 16-18 followed by their extra bits as {symbol, extra}).
void dynamicHeader(BitWriter &w, bool final, int hlit, int hdist,
                   const QList<QPair<int, int>> &symbols)
{
    // The fields go out in the order a decoder reads them: final flag, block type 2, then the
    // counts, each less its minimum. hlit 257 and hdist 1 are both sent as 0.
    w.bits(final ? 1 : 0, 1);
    w.bits(2, 2);
    w.bits(quint32(hlit - 257), 5);
    w.bits(quint32(hdist - 1), 5);
    // Announces all 19 code-length lengths, so the loop below never has to cut trailing zeros.
    w.bits(19 - 4, 4);
    QList<int> clen(19, 0);
    // Fourteen codes of 4 bits and four of 5 bits fill the code exactly: 14/16 + 4/32 = 1. A
    // decoder therefore accepts this part, and a refusal must come from the lengths sent with it.
    // Symbol 15 has no code and cannot be sent.
    for (int s = 0; s <= 13; ++s)
        clen[s] = 4;
    clen[14] = clen[16] = clen[17] = clen[18] = 5;
    // DEFLATE sends the code-length lengths in this fixed order, not by symbol number. A changed
    // order would give the lengths to other symbols.
    const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    for (int i = 0; i < 19; ++i)
        w.bits(quint32(clen[order[i]]), 3);
    const auto codes = canonical(clen);
    // Extra bits follow their code as a plain number, so they go through bits() and not code().
    // For 18 the extra counts from 11: {18, 127} stands for 138 zero lengths. Symbols below 16
    // have no extra bits and their second value is ignored.
    for (const auto &[symbol, extra] : symbols) {
        w.code(codes[symbol].first, codes[symbol].second);
        if (symbol == 16)
            w.bits(quint32(extra), 2);
        else if (symbol == 17)
            w.bits(quint32(extra), 3);
        else if (symbol == 18)
            w.bits(quint32(extra), 7);
    }
}

// Sends each length by its own symbol, without repeats, so the list must hold only values 0 to 14.
// The paired 0 is a filler that dynamicHeader does not write.
QList<QPair<int, int>> plain(const QList<int> &lengths)
{
    QList<QPair<int, int>> out;
    for (int l : lengths)
        out.append({l, 0});
    return out;
}

// Returns what was decoded even when `ok` is false, so that inflateStopsAtLimit can check how much
// came out before the stop.
QByteArray inflateAll(const QByteArray &input, bool *ok, quint64 limit = defaultInflateLimit)
{
    InflateState state;
    state.input = input;
    QByteArray out;
    *ok = inflateRaw(state, out, limit);
    return out;
}

// Builds a one-entry archive with Python's zipfile, the name taken as given.
bool pythonArchive(const QString &path, const QString &name)
{
    // Path and name travel as program arguments and are not pasted into the script, so backslashes
    // and other special characters in a name need no Python quoting.
    const QString script
            = QStringLiteral("import sys, zipfile\n"
                             "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                             "    z.writestr(zipfile.ZipInfo(sys.argv[2]), b'outside')\n");
    return run(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, name}) == 0;
}

} // namespace

// Qt Test runs the private slots in declaration order, initTestCase first; a slot ending in _data
// supplies the rows for the slot it is named after. The tests share the fixture folder and the
// manifest, and otherwise work in temporary folders of their own, so they do not depend on each
// other's results.
class TestZip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void crcMatchesZlib();
    void inflateMatchesZlib_data();
    void inflateMatchesZlib();
    void inflateRefuses_data();
    void inflateRefuses();
    void inflateStopsAtLimit();

    void readsPeerArchives_data();
    void readsPeerArchives();
    void readsNames();
    void readRefuses_data();
    void readRefuses();

    void extractsLikePython_data();
    void extractsLikePython();
    void extractSkipsAndFolders();
    void extractRefuses_data();
    void extractRefuses();
    void entryPaths_data();
    void entryPaths();

    void writerOutputPassesPeers();
    void writerEmptyAndMissingFolders();
    void writerClampsDates();
    void writerKeepsOldArchiveOnFailure();

private:
    // Filled once by the fixture script and deleted with the test object. Raw DEFLATE streams are
    // under raw/, archives under zip/.
    QTemporaryDir m_fixtures;
    // Maps an archive name to the list of entries it should have, in directory order.
    QJsonObject m_manifest;
    // Gives the path of a fixture archive. The name is simply appended, so "../manifest.json"
    // reaches the manifest one level up, which readRefuses uses as a file that is not a zip.
    QString zip(const QString &name) const
    {
        return m_fixtures.filePath(QStringLiteral("zip/") + name);
    }
};

// If a check here fails, Qt Test runs none of the test functions, so they can rely on the fixtures
// being there.
void TestZip::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    QByteArray output;
    const QString script = sourceDir() + QStringLiteral("/tests/store/zipfixtures.py");
    QCOMPARE(run(QStringLiteral("python3"), {script, m_fixtures.path()}, &output), 0);
    m_manifest
            = QJsonDocument::fromJson(readAll(m_fixtures.filePath(QStringLiteral("manifest.json"))))
                      .object();
    // A missing or unparsable manifest ends up as an empty object. Stopping here avoids a series
    // of misleading entry count failures in readsPeerArchives.
    QVERIFY(!m_manifest.isEmpty());
}

void TestZip::crcMatchesZlib()
{
    QByteArray data;
    // The i / 13 term shifts the pattern slowly, so the data does not simply repeat every 256
    // bytes.
    for (int i = 0; i < 100000; ++i)
        data.append(char(i * 7 + i / 13));
    const QString path = m_fixtures.filePath(QStringLiteral("crc.bin"));
    QVERIFY(writeFile(path, data));
    QByteArray out;
    QCOMPARE(run(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                          "import sys,zlib; print(zlib.crc32(open(sys.argv[1],'rb').read()))"),
                  path},
                 &out),
             0);
    // Cutting at 333, an odd offset, checks that the state carries over from one update to the
    // next and that the result does not depend on how the data is split.
    Crc32 chunked;
    chunked.update(data.left(333));
    chunked.update(data.mid(333));
    // Python prints the checksum as an unsigned decimal number with a newline, hence the text
    // comparison and the trimming.
    QCOMPARE(QString::number(Crc32::of(data)), QString::fromLatin1(out.trimmed()));
    QCOMPARE(chunked.value(), Crc32::of(data));
    QCOMPARE(Crc32::of(QByteArray()), 0u);
}

void TestZip::inflateMatchesZlib_data()
{
    QTest::addColumn<QString>("stream");
    // Each name stands for a pair of fixtures: raw/<name>.deflate is the input and raw/<name>.bin
    // the expected output.
    for (const char *name :
         {"empty", "stored", "fixed", "dynamic", "huffman-only", "rle", "run-of-one-byte",
          "far-distance", "small-window", "large", "incompressible", "flushes", "trailing"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Decodes each stream twice, once in one call through inflateRaw and once through RawInflater with
// callbacks, so that both ways in must agree with zlib's data.
void TestZip::inflateMatchesZlib()
{
    QFETCH(QString, stream);
    const QByteArray input
            = readAll(m_fixtures.filePath(QStringLiteral("raw/%1.deflate").arg(stream)));
    const QByteArray expected
            = readAll(m_fixtures.filePath(QStringLiteral("raw/%1.bin").arg(stream)));

    bool ok = false;
    const QByteArray whole = inflateAll(input, &ok);
    QVERIFY(ok);
    // Comparing sizes first gives a readable failure; the contents are then compared with a plain
    // == so that a large mismatch is not printed.
    QCOMPARE(whole.size(), expected.size());
    QVERIFY(whole == expected);

    // The same stream fed in odd small pieces, output taken in pieces.
    qsizetype at = 0;
    QByteArray streamed;
    RawInflater inflater(
            [&](char *buffer, qint64 capacity) -> qint64 {
                // Hands over at most 7 bytes a time, so codes, extra bits and stored block headers
                // get split between reads. At the end of the input the minimum is 0, which tells
                // the inflater that nothing is left.
                const qint64 n = std::min<qint64>({capacity, 7, input.size() - at});
                memcpy(buffer, input.constData() + at, size_t(n));
                at += n;
                return n;
            },
            [&](const char *data, qsizetype size) {
                streamed.append(data, size);
                return true;
            },
            quint64(expected.size()));
    // The limit passed above is exactly the expected size, so output that just reaches the limit
    // has to count as success.
    QCOMPARE(inflater.run(), RawInflater::Status::Done);
    QVERIFY(streamed == expected);
    // For the other streams the count must reach the last input byte, neither stopping short nor
    // running over. "trailing" is left out because its input need not be used up.
    if (stream != QLatin1String("trailing"))
        QCOMPARE(qsizetype(inflater.consumed()), input.size());
}

void TestZip::inflateRefuses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("cut") << readAll(m_fixtures.filePath(QStringLiteral("raw/cut.deflate")));
    QTest::newRow("no final block")
            << readAll(m_fixtures.filePath(QStringLiteral("raw/no-final.deflate")));
    QTest::newRow("empty input") << QByteArray();
    // 0x07 has its three lowest bits set: the final flag, then type 3, which DEFLATE reserves. The
    // lengths given to these arrays are needed because the data holds zero bytes, at which a plain
    // C string would end.
    QTest::newRow("block type 3") << QByteArray("\x07\x00", 2);
    // LEN is 5, so NLEN would have to be its complement 0xFFFA, but it is 0. All five data bytes
    // are present, so only the mismatch can be the reason to refuse.
    QTest::newRow("stored LEN and NLEN differ") << QByteArray("\x01\x05\x00\x00\x00hello", 10);
    // Here LEN 5 and NLEN 0xFFFA agree, but only three of the five bytes follow.
    QTest::newRow("stored data short") << QByteArray("\x01\x05\x00\xfa\xffhel", 8);

    BitWriter w;
    w.bits(1, 1);
    w.bits(1, 2);
    // Symbol 257 is a match of length 3 and the distance code 0 means one byte back, but nothing
    // has been written yet that could be copied.
    fixedLiteral(w, 257);
    w.code(0, 5);
    QTest::newRow("distance before the start") << w.bytes();

    w = BitWriter();
    w.bits(1, 1);
    w.bits(1, 2);
    fixedLiteral(w, 'a');
    fixedLiteral(w, 286);
    QTest::newRow("length symbol 286") << w.bytes();

    w = BitWriter();
    w.bits(1, 1);
    w.bits(1, 2);
    fixedLiteral(w, 'a');
    // The 'a' before it gives the match one byte of history, so the refusal must come from the
    // distance symbol. Five bits can express 0 to 31, but 30 and 31 stand for no distance.
    fixedLiteral(w, 257);
    w.code(30, 5);
    QTest::newRow("distance symbol 30") << w.bytes();

    w = BitWriter();
    w.bits(1, 1);
    w.bits(2, 2);
    w.bits(30, 5); // 287 literal/length codes
    w.bits(0, 5);
    w.bits(0, 4);
    QTest::newRow("HLIT above 286") << w.bytes();

    w = BitWriter();
    w.bits(1, 1);
    w.bits(2, 2);
    w.bits(0, 5);
    w.bits(0, 5);
    // 0 here means four code-length lengths, the minimum. Four codes of one bit would need 4 × 1/2
    // = 2, twice the room there is.
    w.bits(0, 4);
    for (int i = 0; i < 4; ++i)
        w.bits(1, 3); // four code-length codes of one bit
    QTest::newRow("code-length code over-subscribed") << w.bytes();

    w = BitWriter();
    w.bits(1, 1);
    w.bits(2, 2);
    w.bits(0, 5);
    w.bits(0, 5);
    w.bits(0, 4);
    // Three codes of two bits fill only 3/4 of the code, so some bit patterns would match nothing.
    w.bits(2, 3); // 16, 17, 18, 0 with lengths 2, 2, 2, 0: incomplete
    w.bits(2, 3);
    w.bits(2, 3);
    w.bits(0, 3);
    QTest::newRow("code-length code incomplete") << w.bytes();

    // Literal/length lengths 257 long, then one distance length.
    auto lengths = [](QList<int> lit) {
        // Growing the list fills it with zeros up to symbol 256, so each case sets only the
        // lengths it is about.
        lit.resize(257);
        return lit;
    };
    QList<int> lit = lengths({});
    // Two codes of one bit make a complete code; the one thing wrong is that symbol 256 has no
    // code, so the block could never end.
    lit[0] = 1;
    lit[1] = 1;
    w = BitWriter();
    dynamicHeader(w, true, 257, 1, plain(lit + QList<int>{0}));
    QTest::newRow("no end-of-block code") << w.bytes();

    lit = lengths({});
    // Two codes of two bits fill only half of the code. The end-of-block symbol is present here,
    // unlike in the case above.
    lit[0] = 2;
    lit[256] = 2;
    w = BitWriter();
    dynamicHeader(w, true, 257, 1, plain(lit + QList<int>{0}));
    QTest::newRow("literal code incomplete") << w.bytes();

    lit = lengths({});
    // Three codes of one bit add up to 3/2, more than a code can hold.
    lit[0] = 1;
    lit[1] = 1;
    lit[256] = 1;
    w = BitWriter();
    dynamicHeader(w, true, 257, 1, plain(lit + QList<int>{0}));
    QTest::newRow("literal code over-subscribed") << w.bytes();

    lit = lengths({});
    lit[256] = 1;
    w = BitWriter();
    // Symbol 16 repeats the length before it, and here it is the very first symbol.
    dynamicHeader(w, true, 257, 1, {{16, 0}});
    QTest::newRow("repeat with no previous length") << w.bytes();

    w = BitWriter();
    // The header announces 257 + 1 = 258 lengths. Each symbol stands for 138 zeros, so the second
    // one already reaches 276.
    dynamicHeader(w, true, 257, 1, {{18, 127}, {18, 127}, {18, 127}});
    QTest::newRow("repeats past the lengths") << w.bytes();

    // Only the end-of-block code, one bit "0": the bit "1" matches no code.
    lit = lengths({});
    lit[256] = 1;
    w = BitWriter();
    dynamicHeader(w, true, 257, 1, plain(lit + QList<int>{0}));
    w.bits(1, 1);
    QTest::newRow("bits matching no code") << w.bytes();

    // No distance codes at all is fine until a match needs one.
    lit = QList<int>(258, 0);
    // Lengths 2, 2 and 1 make a complete code: 257 gets 0, 'a' gets 10 and 256 gets 11. The block
    // is valid up to the match, whose length symbol is sent after one literal while the only
    // distance length is 0.
    lit['a'] = 2;
    lit[256] = 2;
    lit[257] = 1;
    w = BitWriter();
    dynamicHeader(w, true, 258, 1, plain(lit + QList<int>{0}));
    const auto codes = canonical(lit);
    w.code(codes['a'].first, 2);
    w.code(codes[257].first, 1);
    QTest::newRow("match without distance codes") << w.bytes();
}

void TestZip::inflateRefuses()
{
    QFETCH(QByteArray, input);
    // Starts as true so that the check passes only if inflateAll really stored a failure.
    bool ok = true;
    inflateAll(input, &ok);
    QVERIFY(!ok);
}

void TestZip::inflateStopsAtLimit()
{
    // A dynamic block made by hand that uses a lone one-bit code and no
    // distance codes decodes; the lone code's other bit pattern stays unused.
    QList<int> lit(257, 0);
    // This is the same header as in "bits matching no code"; there the bit 1 follows and is
    // refused, here the bit 0 ends the block at once with no output.
    lit[256] = 1;
    BitWriter w;
    dynamicHeader(w, true, 257, 1, plain(lit + QList<int>{0}));
    w.bits(0, 1);
    bool ok = false;
    QCOMPARE(inflateAll(w.bytes(), &ok), QByteArray());
    QVERIFY(ok);

    const QByteArray input
            = readAll(m_fixtures.filePath(QStringLiteral("raw/run-of-one-byte.deflate")));
    // The two calls pin the limit to the byte: 1000000 is enough for this stream and 999999 is
    // not, so a limit equal to the output size is still allowed.
    QByteArray out = inflateAll(input, &ok, 1000000);
    QVERIFY(ok);
    out = inflateAll(input, &ok, 999999);
    QVERIFY(!ok);
    // Even a failed call must not hand out more than the limit, since a caller may already have
    // used the output by then.
    QVERIFY(out.size() <= 999999);
}

// Encrypted, bzip2 and overlapping archives belong in this list although extractRefuses expects
// extractZip to reject them: reading the directory must not depend on whether the data can be
// unpacked.
void TestZip::readsPeerArchives_data()
{
    QTest::addColumn<QString>("archive");
    for (const char *name :
         {"infozip.zip", "infozip-zip64.zip", "infozip-encrypted.zip", "infozip-streamed.zip",
          "py-stored.zip", "py-deflated.zip", "py-zip64.zip", "py-descriptor.zip", "py-bzip2.zip",
          "py-skip.zip", "py-comment-max.zip", "py-comment-signature.zip", "py-overlap.zip"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestZip::readsPeerArchives()
{
    QFETCH(QString, archive);
    const QJsonArray expected = m_manifest.value(archive).toArray();
    QFile file(zip(archive));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<ZipEntry> entries;
    QString error;
    QVERIFY2(readZipDirectory(&file, entries, &error), qPrintable(error));
    QCOMPARE(entries.size(), expected.size());
    // Entries are matched by position, so the reader must keep the directory order. The size check
    // before the loop guarantees that each index exists on both sides.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject e = expected.at(i).toObject();
        QCOMPARE(entries[i].name, e.value(QLatin1String("name")).toString());
        QCOMPARE(int(entries[i].method), e.value(QLatin1String("method")).toInt());
        QCOMPARE(int(entries[i].flags), e.value(QLatin1String("flags")).toInt());
        // A checksum can exceed the range of int, and sizes and offsets can need 64 bits, so these
        // go through qint64 and toInteger() instead of toInt().
        QCOMPARE(qint64(entries[i].crc32), e.value(QLatin1String("crc")).toInteger());
        QCOMPARE(qint64(entries[i].compressedSize),
                 e.value(QLatin1String("compressed")).toInteger());
        QCOMPARE(qint64(entries[i].uncompressedSize),
                 e.value(QLatin1String("uncompressed")).toInteger());
        QCOMPARE(qint64(entries[i].localHeaderOffset),
                 e.value(QLatin1String("offset")).toInteger());
    }
}

void TestZip::readsNames()
{
    QList<ZipEntry> entries;
    QFile names(zip(QStringLiteral("py-names.zip")));
    QVERIFY(names.open(QIODevice::ReadOnly));
    QVERIFY(readZipDirectory(&names, entries));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].name, QStringLiteral("utf8-\u00e9.txt"));
    QCOMPARE(entries[1].name, QStringLiteral("latin1-\u00e9.txt"));

    QFile nfd(zip(QStringLiteral("py-nfd.zip")));
    QVERIFY(nfd.open(QIODevice::ReadOnly));
    // `entries` still holds the two names from the first archive. The size of 1 checked next shows
    // that the reader replaces the list and does not append to it.
    QVERIFY(readZipDirectory(&nfd, entries));
    QCOMPARE(entries.size(), 1);
    // QString compares code units, so this passes only if the name comes out with the single
    // character U+00E9 and not as e followed by a combining accent.
    QCOMPARE(entries[0].name, QStringLiteral("Caf\u00e9.txt"));
}

void TestZip::readRefuses_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("message");
    QTest::newRow("end record too far") << "py-far-end.zip"
                                        << "not a zip file (no end record)";
    QTest::newRow("not a zip") << "../manifest.json"
                               << "not a zip file (no end record)";
    QTest::newRow("directory past end") << "py-directory-past-end.zip"
                                        << "damaged zip (directory past end)";
    QTest::newRow("bad directory entry") << "py-bad-entry.zip"
                                         << "damaged zip (bad directory entry)";
}

void TestZip::readRefuses()
{
    QFETCH(QString, archive);
    QFETCH(QString, message);
    QFile file(zip(archive));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<ZipEntry> entries;
    QString error;
    QVERIFY(!readZipDirectory(&file, entries, &error));
    QCOMPARE(error, message);
    // The error pointer is optional, so the failure path has to cope with a null one.
    QVERIFY(!readZipDirectory(&file, entries)); // no message asked for

    QBuffer tiny;
    // Four bytes, the signature of an end record and nothing more. The full record takes 22 bytes,
    // so the search must not read past the end of such a short file.
    tiny.setData("PK\x05\x06");
    tiny.open(QIODevice::ReadOnly);
    QVERIFY(!readZipDirectory(&tiny, entries, &error));
    QCOMPARE(error, QStringLiteral("not a zip file (no end record)"));
}

void TestZip::extractsLikePython_data()
{
    QTest::addColumn<QString>("archive");
    for (const char *name :
         {"infozip.zip", "infozip-zip64.zip", "infozip-streamed.zip", "py-stored.zip",
          "py-deflated.zip", "py-zip64.zip", "py-descriptor.zip", "py-comment-max.zip"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestZip::extractsLikePython()
{
    QFETCH(QString, archive);
    QTemporaryDir ours;
    QTemporaryDir theirs;
    // Neither "new" nor "nested" exists, so extractZip has to create the whole path.
    const QString target = ours.filePath(QStringLiteral("new/nested"));
    QString error;
    QVERIFY2(extractZip(zip(archive), target, &error), qPrintable(error));
    QCOMPARE(run(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("zipfile"),
                                             QStringLiteral("-e"), zip(archive), theirs.path()}),
             0);
    const auto mine = folderContents(target);
    const auto python = folderContents(theirs.path());
    // The file lists are compared first; otherwise a file missing on Python's side would read as
    // empty data in the loop and could match an empty file.
    QCOMPARE(mine.keys(), python.keys());
    for (auto it = mine.cbegin(); it != mine.cend(); ++it)
        QVERIFY2(it.value() == python.value(it.key()), qPrintable(it.key()));
    // folderContents lists files only, so an extracted empty folder has to be looked for directly.
    if (archive.startsWith(QLatin1String("infozip.zip")))
        QVERIFY(QFileInfo(target + QStringLiteral("/empty")).isDir());
}

void TestZip::extractSkipsAndFolders()
{
    QTemporaryDir dir;
    QVERIFY(extractZip(zip(QStringLiteral("py-skip.zip")), dir.path()));
    // "__MACOSX" is skipped only at the top of the archive; a folder of that name further down is
    // ordinary content and must be kept.
    QCOMPARE(folderContents(dir.path()).keys(),
             QStringList({QStringLiteral("songs/__MACOSX/x.png"), QStringLiteral("songs/a.txt")}));
    // Checked separately because an empty folder would not show in folderContents.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("__MACOSX"))));

    QTemporaryDir slashes;
    QString error;
    QVERIFY2(extractZip(zip(QStringLiteral("py-backslash.zip")), slashes.path(), &error),
             qPrintable(error));
    QCOMPARE(readAll(slashes.filePath(QStringLiteral("a/b.txt"))), QByteArray("b"));

    QTemporaryDir folder;
    QVERIFY2(extractZip(zip(QStringLiteral("py-encrypted-folder.zip")), folder.path(), &error),
             qPrintable(error));
    QCOMPARE(readAll(folder.filePath(QStringLiteral("dir/a.txt"))), QByteArray("alpha"));
}

void TestZip::extractRefuses_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("message");
    // `present` and `absent` describe the target after the failure. Extraction stops at the first
    // bad entry and keeps what it finished before: with the wrong checksum in b.txt, a.txt stays,
    // b.txt is not left behind and c.txt is never reached.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("encrypted by Info-ZIP")
            << "infozip-encrypted.zip"
            << "songs/amazing.txt is encrypted" << QStringList{"songs"}
            << QStringList{"songs/amazing.txt"};
    QTest::newRow("encrypted file")
            << "py-encrypted-file.zip"
            << "a.txt is encrypted" << QStringList{} << QStringList{"a.txt"};
    // The number in the message is the compression method from the archive; 12 is bzip2.
    QTest::newRow("bzip2") << "py-bzip2.zip"
                           << "a.txt uses an unsupported compression (12)" << QStringList{}
                           << QStringList{"a.txt"};
    QTest::newRow("wrong checksum") << "py-bad-crc.zip"
                                    << "b.txt is damaged (checksum mismatch)"
                                    << QStringList{"a.txt"} << QStringList{"b.txt", "c.txt"};
    QTest::newRow("stored data past the end")
            << "py-truncated-stored.zip"
            << "truncated entry a.txt" << QStringList{} << QStringList{"a.txt"};
    QTest::newRow("deflated data cut")
            << "py-truncated-deflated.zip"
            << "cannot decompress a.txt" << QStringList{} << QStringList{"a.txt"};
    QTest::newRow("deflated data past the end")
            << "py-deflated-past-end.zip"
            << "cannot decompress a.txt" << QStringList{} << QStringList{"a.txt"};
    QTest::newRow("more output than declared")
            << "py-bomb.zip"
            << "cannot decompress zeros.bin" << QStringList{} << QStringList{"zeros.bin"};
    QTest::newRow("entries sharing data")
            << "py-overlap.zip"
            << "damaged zip at b.txt" << QStringList{"a.txt"} << QStringList{"b.txt"};
    QTest::newRow("no local header")
            << "py-bad-local.zip"
            << "damaged zip at a.txt" << QStringList{} << QStringList{"a.txt"};
    QTest::newRow("no end record")
            << "py-far-end.zip"
            << "not a zip file (no end record)" << QStringList{} << QStringList{};
}

void TestZip::extractRefuses()
{
    QFETCH(QString, archive);
    QFETCH(QString, message);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QTemporaryDir dir;
    QString error;
    QVERIFY(!extractZip(zip(archive), dir.path(), &error));
    QCOMPARE(error, message);
    for (const QString &p : present)
        QVERIFY2(QFileInfo::exists(dir.filePath(p)), qPrintable(p));
    for (const QString &p : absent)
        QVERIFY2(!QFileInfo::exists(dir.filePath(p)), qPrintable(p));
    // No save file is left behind either.
    for (const QString &p : folderContents(dir.path()).keys())
        QVERIFY2(present.contains(p) || p.startsWith(QLatin1String("songs/")), qPrintable(p));

    const QString missing = dir.filePath(QStringLiteral("missing.zip"));
    QVERIFY(!extractZip(missing, dir.path(), &error));
    QCOMPARE(error, QStringLiteral("cannot open %1").arg(missing));
    // A plain file stands where a folder would be needed, so "file/sub" cannot be created. It is
    // written only after the leftover check, which would otherwise report it.
    const QString blocked = dir.filePath(QStringLiteral("file"));
    QVERIFY(writeFile(blocked, "x"));
    QVERIFY(!extractZip(zip(QStringLiteral("py-stored.zip")), blocked + QStringLiteral("/sub"),
                        &error));
    QCOMPARE(error, QStringLiteral("cannot create %1").arg(blocked + QStringLiteral("/sub")));
}

void TestZip::entryPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inside"); // relative to the target; "-" for refused
    QTest::newRow("plain") << "a/b.txt"
                           << "a/b.txt";
    QTest::newRow("backslash separator") << "a\\b.txt"
                                         << "a/b.txt";
    QTest::newRow("current folder steps") << "./a/./b.txt"
                                          << "a/b.txt";
    QTest::newRow("double separators") << "a//b.txt"
                                       << "a/b.txt";
    // ".." is not refused as such; what counts is where the path ends up. "a/../b.txt" stays
    // inside, while "a/../../x" ends one level above the target.
    QTest::newRow("climbs back inside") << "a/../b.txt"
                                        << "b.txt";
    QTest::newRow("the folder itself") << "a/.."
                                       << "";
    QTest::newRow("mac folder below the root") << "songs/__MACOSX/x.png"
                                               << "songs/__MACOSX/x.png";
    // Dots matter only when they make up a whole path step, so a search for ".." anywhere in the
    // name would wrongly refuse this one.
    QTest::newRow("dots in a name") << "a/..b/c..txt"
                                    << "a/..b/c..txt";
    QTest::newRow("parent") << "../x"
                            << "-";
    QTest::newRow("parent alone") << ".."
                                  << "-";
    QTest::newRow("parent after a folder") << "a/../../x"
                                           << "-";
    QTest::newRow("deep parent") << "a/b/../../../x"
                                 << "-";
    QTest::newRow("parent by backslashes") << "..\\x"
                                           << "-";
    QTest::newRow("absolute") << "/x"
                              << "-";
    QTest::newRow("absolute by backslash") << "\\x"
                                           << "-";
    QTest::newRow("network path") << "\\\\server\\share\\x"
                                  << "-";
    // Drive letters are refused on each platform, also where "C:x" would be a valid file name.
    QTest::newRow("drive letter") << "C:x"
                                  << "-";
    QTest::newRow("drive path") << "C:/x"
                                << "-";
    QTest::newRow("drive path by backslash") << "c:\\x"
                                             << "-";
    // Resolves to a path ending in "target-other/x", which starts with the same text as the
    // target. A prefix comparison without the separator after "target" would let it through.
    QTest::newRow("sibling with the folder's name as prefix") << "../target-other/x"
                                                              << "-";
    QTest::newRow("NUL cuts the path")
            << QStringLiteral("../../x") + QChar(0) + QStringLiteral("/../../y") << "-";
}

void TestZip::entryPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, inside);
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("target"));
    ZipEntry entry;
    entry.name = name;
    // The target is passed with a trailing "/./" to show that the function cleans the folder path
    // too; the accepted rows expect a result without it.
    const QString resolved = zipEntryPathInside(target + QStringLiteral("/./"), entry);
    if (inside == QLatin1String("-")) {
        QVERIFY2(resolved.isEmpty(), qPrintable(resolved));
    } else {
        QCOMPARE(resolved, QDir::cleanPath(target + QLatin1Char('/') + inside));
        // Accepted names are done here. Only the refused ones go on to be tried in a real archive.
        return;
    }
    // The same name in a real archive stops the extraction and writes nothing. Python cuts
    // a name at a NUL; the message shows a NUL as its control picture, so that it is whole.
    const QString archive = root.filePath(QStringLiteral("evil.zip"));
    if (name.contains(QChar(0)))
        QVERIFY(test::zip::writeFile(archive, test::zip::archive({{name, "x", false, {}, {}}})));
    else
        QVERIFY(pythonArchive(archive, name));
    QString error;
    QVERIFY(!extractZip(archive, target, &error));
    QCOMPARE(error, QStringLiteral("refusing entry outside the package: %1")
                            .arg(QString(name).replace(QChar(0), QChar(0x2400))));
    const auto everything = folderContents(root.path());
    // The listing covers the parent of the target, so a file written by "../x" would be seen here.
    // The archive itself must be the only file.
    QCOMPARE(everything.keys(), QStringList{QStringLiteral("evil.zip")});
}

void TestZip::writerOutputPassesPeers()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("package"));
    const QMap<QString, QByteArray> files{
            {QStringLiteral("B.txt"), "upper"},
            {QStringLiteral("a.txt"), "lower"},
            {QStringLiteral("Media/Psalm 23 \u2014 \u00e9.png"), QByteArray(300000, 'p')},
            {QStringLiteral("Songs/deep/er/song.qivsong"), "{}"},
            {QStringLiteral("empty.bin"), QByteArray()},
    };
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeFile(source + QLatin1Char('/') + it.key(), it.value()));
    // The next three lines put a hidden file at the top, a file in a hidden folder, and a hidden
    // folder inside a normal one. None of them may reach the archive.
    QVERIFY(writeFile(source + QStringLiteral("/.hidden"), "h"));
    QVERIFY(writeFile(source + QStringLiteral("/.git/config"), "h"));
    QVERIFY(writeFile(source + QStringLiteral("/Media/.thumbs/x.png"), "h"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/Empty")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("elsewhere/outside.txt")), "o"));
    // A link to a folder outside the package: if the writer followed it, outside.txt would appear
    // in the archive.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")),
                        source + QStringLiteral("/linked")));

    const QString archive = dir.filePath(QStringLiteral("out.zip"));
    QString error;
    QVERIFY2(writeZip(source, archive, &error), qPrintable(error));

    QByteArray output;
    QCOMPARE(run(QStringLiteral("unzip"), {QStringLiteral("-t"), QStringLiteral("-q"), archive},
                 &output),
             0);
    // Latin-1 maps each byte to one character, so any file content passes through JSON unchanged,
    // and toLatin1() below turns it back into the same bytes.
    const QString check = QStringLiteral(
            "import sys, zipfile, json\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "assert z.testzip() is None\n"
            "print(json.dumps([[i.filename, i.flag_bits, i.compress_type, i.create_version,"
            " z.read(i).decode('latin-1')] for i in z.infolist()]))\n");
    QCOMPARE(run(QStringLiteral("python3"), {QStringLiteral("-c"), check, archive}, &output), 0);
    const QJsonArray listed = QJsonDocument::fromJson(output).array();
    QStringList names;
    for (const QJsonValue &v : listed) {
        const QJsonArray e = v.toArray();
        names.append(e.at(0).toString());
        // 0x0800 marks the name as UTF-8, which "Psalm 23 — é.png" needs. The next two checks
        // expect method 0, data stored uncompressed, and version 20, which means 2.0.
        QCOMPARE(e.at(1).toInt(), 0x0800);
        QCOMPARE(e.at(2).toInt(), 0);
        QCOMPARE(e.at(3).toInt(), 20);
        QCOMPARE(e.at(4).toString().toLatin1(), files.value(e.at(0).toString()));
    }
    // Sorted by code unit: capitals first.
    QCOMPARE(names, QStringList({QStringLiteral("B.txt"),
                                 QStringLiteral("Media/Psalm 23 \u2014 \u00e9.png"),
                                 QStringLiteral("Songs/deep/er/song.qivsong"),
                                 QStringLiteral("a.txt"), QStringLiteral("empty.bin")}));

    // And back through our own reader.
    QTemporaryDir back;
    QVERIFY2(extractZip(archive, back.path(), &error), qPrintable(error));
    // `files` lacks the hidden and linked ones, so the round trip also confirms that they were
    // left out, and that the empty file survived.
    QCOMPARE(folderContents(back.path()), files);
}

void TestZip::writerEmptyAndMissingFolders()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("empty.zip"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("empty"))));
    QVERIFY(writeZip(dir.filePath(QStringLiteral("empty")), archive));
    // An archive without entries is just the end record, which is 22 bytes when it has no comment.
    QCOMPARE(QFileInfo(archive).size(), 22);
    QCOMPARE(run(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,zipfile; assert "
                                 "zipfile.ZipFile(sys.argv[1]).namelist() == []"),
                  archive}),
             0);

    QString error;
    const QString missing = dir.filePath(QStringLiteral("missing"));
    QVERIFY(!writeZip(missing, archive, &error));
    QCOMPARE(error, QStringLiteral("nothing to zip at %1").arg(missing));
    // The writer does not create missing folders for the archive; it reports the path it was
    // given.
    const QString noFolder = dir.filePath(QStringLiteral("no/such/folder/x.zip"));
    QVERIFY(!writeZip(dir.filePath(QStringLiteral("empty")), noFolder, &error));
    QCOMPARE(error, QStringLiteral("cannot write %1").arg(noFolder));
}

void TestZip::writerClampsDates()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    // A DOS date stores the year in seven bits counted from 1980, so 1980 to 2107 is the full
    // range. Only the year is clamped: 1975-06-01 12:00 becomes 1980-06-01 12:00, and 2150 becomes
    // 2107. The 31 seconds of the last stamp come back as 30.
    const QList<QPair<QString, QDateTime>> stamps{
            {QStringLiteral("old.txt"), QDateTime(QDate(1975, 6, 1), QTime(12, 0))},
            {QStringLiteral("future.txt"), QDateTime(QDate(2150, 6, 1), QTime(12, 0))},
            {QStringLiteral("now.txt"), QDateTime(QDate(2024, 3, 9), QTime(17, 45, 31))},
    };
    for (const auto &[name, when] : stamps) {
        QVERIFY(writeFile(source + QLatin1Char('/') + name, "x"));
        QFile f(source + QLatin1Char('/') + name);
        // The time can only be set through an open file. ReadWrite keeps the content, and the
        // stamp comes after writeFile, because writing would set the time to now.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const QString archive = dir.filePath(QStringLiteral("dates.zip"));
    QVERIFY(writeZip(source, archive));
    QByteArray output;
    QCOMPARE(run(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,zipfile\n"
                                 "for i in zipfile.ZipFile(sys.argv[1]).infolist(): "
                                 "print(i.filename, *i.date_time)"),
                  archive},
                 &output),
             0);
    // DOS time keeps even seconds.
    QCOMPARE(QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({QStringLiteral("future.txt 2107 6 1 12 0 0"),
                          QStringLiteral("now.txt 2024 3 9 17 45 30"),
                          QStringLiteral("old.txt 1980 6 1 12 0 0")}));
}

void TestZip::writerKeepsOldArchiveOnFailure()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    // 2 MiB is well above the 256 KiB limit set below, so the write fails partway through. Both
    // files must be written before the limit applies.
    QVERIFY(writeFile(source + QStringLiteral("/big.bin"), QByteArray(2 * 1024 * 1024, 'b')));
    const QString archive = dir.filePath(QStringLiteral("keep.zip"));
    QVERIFY(writeFile(archive, "the previous archive"));

    // A file size limit stands in for a full disk.
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call returns an error instead, as it does on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. A process may raise that again up to the hard limit, so the
    // old value can be restored afterwards.
    small.rlim_cur = 256 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString error;
    // The result is kept and checked only after the limit and the signal handler are back. A
    // failing QVERIFY returns at once and would leave the small limit in force for the rest of the
    // process.
    const bool written = writeZip(source, archive, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(error, QStringLiteral("write failed"));
    // The old archive must be unchanged byte for byte, and the listing after it must show no
    // partly written file beside it.
    QCOMPARE(readAll(archive), QByteArray("the previous archive"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.zip")});
}

// Uses a QCoreApplication, so the tests run without a display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestZip)
#include "tst_zip.moc"
