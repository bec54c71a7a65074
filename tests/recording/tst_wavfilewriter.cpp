// The sermon WAV writer: header, sample conversion, lifecycle and what a reader sees while
// the file is still being written.

#include "recording/wavfilewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <vector>

using namespace qiv;

namespace {

// A file that cannot be opened reads as empty, so the size comparisons in the tests report it as a
// mismatch.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WAV numbers are little-endian whatever the host is. Nothing is bounds-checked here: bytes must
// hold at least offset + 4 bytes.
quint32 u32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Samples start after the 44-byte header and take two bytes each, so index 15999 is read at byte
// 44 + 31998 = 32042.
qint16 sampleAt(const QByteArray &bytes, int index)
{
    return qFromLittleEndian<qint16>(bytes.constData() + 44 + index * 2);
}

} // namespace

class TestWavFileWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void header_data();
    void header();
    void conversion_data();
    void conversion();
    void emptyFile();
    void secondOpenFinishesTheFirst();
    void writesAfterCloseAreIgnored();
    void unwritablePathFails();
    void headerIsCurrentWhileOpen();

private:
    // One folder serves the whole run, so the tests use different file names. The rows of
    // conversion() all reuse one.wav and rely on open() replacing the earlier contents.
    QTemporaryDir m_dir;
};

void TestWavFileWriter::header_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<quint32>("dataBytes");
    QTest::newRow("16 kHz, one second") << 16000u << 32000u;
    QTest::newRow("48 kHz, empty") << 48000u << 0u;
    // 4294967259 + 36 = 4294967295, the highest quint32 value. One byte more and the RIFF size in
    // the header would wrap to 0.
    QTest::newRow("largest data size") << 16000u << 4294967259u;
}

void TestWavFileWriter::header()
{
    QFETCH(quint32, rate);
    QFETCH(quint32, dataBytes);
    const QByteArray h = wavHeader(rate, dataBytes);
    QCOMPARE(h.size(), 44);
    QCOMPARE(h.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the data.
    QCOMPARE(u32At(h, 4), dataBytes + 36);
    QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32At(h, 16), 16u);
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 20), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 22), quint16(1));
    QCOMPARE(u32At(h, 24), rate);
    // Bytes per second for one channel of two-byte samples: 16000 becomes 32000.
    QCOMPARE(u32At(h, 28), rate * 2);
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 32), quint16(2));
    QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 34), quint16(16));
    QCOMPARE(h.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32At(h, 40), dataBytes);
}

void TestWavFileWriter::conversion_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("over full scale") << 1.5f << 32767;
    // Scaling is symmetric, so the lower limit is -32767 and not -32768.
    QTest::newRow("under full scale") << -1.5f << -32767;
    // 0.5 * 32767 = 16383.5, which has to round away from zero to 16384; truncation would give
    // 16383.
    QTest::newRow("half") << 0.5f << 16384;
    QTest::newRow("minus half") << -0.5f << -16384;
    QTest::newRow("silence") << 0.0f << 0;
    QTest::newRow("full scale") << 1.0f << 32767;
}

void TestWavFileWriter::conversion()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    // Through the file, as the writer thread converts it.
    const QString path = m_dir.filePath(QStringLiteral("one.wav"));
    WavFileWriter writer;
    QVERIFY(writer.open(path, 16000));
    writer.write(&value, 1);
    // The file is read only after close(), because samples are converted on another thread and may
    // not be on disk before that.
    writer.close();
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 46);
    QCOMPARE(int(sampleAt(bytes, 0)), expected);
}

void TestWavFileWriter::emptyFile()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.wav"));
    WavFileWriter writer;
    QVERIFY(writer.open(path, 16000));
    // A null pointer is accepted when the count is zero, and the result is still a complete file
    // with a header.
    writer.write(nullptr, 0);
    writer.close();
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 44);
    QCOMPARE(u32At(bytes, 4), 36u);
    QCOMPARE(u32At(bytes, 40), 0u);
    QCOMPARE(writer.framesWritten(), quint64(0));
    QVERIFY(!writer.writeFailed());
}

void TestWavFileWriter::secondOpenFinishesTheFirst()
{
    const QString first = m_dir.filePath(QStringLiteral("first.wav"));
    const QString second = m_dir.filePath(QStringLiteral("second.wav"));
    const std::vector<float> second16k(16000, 0.25f);
    WavFileWriter writer;
    QVERIFY(writer.open(first, 16000));
    writer.write(second16k.data(), 1000);
    // There is no close() before this: open() itself must complete the first file, including its
    // header sizes, and restart the frame count at 0.
    QVERIFY(writer.open(second, 16000));
    QCOMPARE(writer.framesWritten(), quint64(0));
    writer.write(second16k.data(), second16k.size());
    writer.close();

    const QByteArray a = readAll(first);
    QCOMPARE(a.size(), 44 + 2000);
    QCOMPARE(u32At(a, 40), 2000u);
    QCOMPARE(u32At(a, 4), 2036u);
    const QByteArray b = readAll(second);
    QCOMPARE(u32At(b, 40), 32000u);
    QCOMPARE(u32At(b, 4), 32036u);
    QCOMPARE(b.size(), 44 + 32000);
    QCOMPARE(writer.framesWritten(), quint64(16000));
}

void TestWavFileWriter::writesAfterCloseAreIgnored()
{
    const QString path = m_dir.filePath(QStringLiteral("closed.wav"));
    const float samples[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    WavFileWriter writer;
    QVERIFY(writer.open(path, 16000));
    writer.write(samples, 4);
    writer.close();
    // Both calls must leave the finished file alone: it stays at 4 samples, 8 bytes, and the count
    // stays at 4.
    writer.write(samples, 4);
    writer.close();
    QCOMPARE(readAll(path).size(), 44 + 8);
    QCOMPARE(writer.framesWritten(), quint64(4));
    QVERIFY(!writer.isOpen());
}

void TestWavFileWriter::unwritablePathFails()
{
    // A folder standing where the file should be.
    const QString path = m_dir.filePath(QStringLiteral("taken.wav"));
    QVERIFY(QDir().mkpath(path));
    WavFileWriter writer;
    const float sample = 0.5f;
    QVERIFY(writer.open(m_dir.filePath(QStringLiteral("before.wav")), 16000));
    writer.write(&sample, 1);
    writer.close();
    QVERIFY(!writer.open(path, 16000));
    // A failed open() does not reset the count, which still shows the single frame of before.wav.
    QCOMPARE(writer.framesWritten(), quint64(1));
    QVERIFY(!writer.isOpen());
    writer.write(&sample, 1); // nothing open: ignored
}

void TestWavFileWriter::headerIsCurrentWhileOpen()
{
    // A reader of a file still being written (or left by a crash) finds sizes no more than
    // about a second behind.
    const QString path = m_dir.filePath(QStringLiteral("open.wav"));
    const std::vector<float> block(1600, -0.25f);
    WavFileWriter writer;
    QVERIFY(writer.open(path, 16000));
    // Ten blocks of 1600 frames make 16000 frames, one second at 16 kHz, or 32000 data bytes.
    for (int i = 0; i < 10; ++i)
        writer.write(block.data(), block.size());
    // write() returns before the data reaches the disk, so the file is read again on each try
    // until the header has caught up.
    QTRY_COMPARE_WITH_TIMEOUT(u32At(readAll(path), 40), 32000u, 5000);
    const QByteArray bytes = readAll(path);
    QCOMPARE(u32At(bytes, 4), 32036u);
    QVERIFY(bytes.size() >= 44 + 32000);
    // The last sample of the second: -0.25 * 32767 = -8191.75, rounded to -8192.
    QCOMPARE(int(sampleAt(bytes, 15999)), -8192);
    writer.close();
}

QTEST_GUILESS_MAIN(TestWavFileWriter)
#include "tst_wavfilewriter.moc"
