// The text of outside files: byte order marks, UTF-16 without one, UTF-8, and
// Windows-1252 for bytes that are not UTF-8, with the note the imports add then;
// and the texts that are no text at all.

#include "import/importfile.h"

#include <QTest>

using namespace qiv;

// Registers the enum as a meta type for the encoding column, which decoding_data() fills and
// decoding() fetches by the same type.
Q_DECLARE_METATYPE(TextEncoding)

class TestImportText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoding_data();
    void decoding();
    void binaryText_data();
    void binaryText();
    void encodingNote();
    void readsStopAtTheCap();
};

void TestImportText::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    using E = TextEncoding;
    QTest::newRow("empty") << QByteArray() << QString() << E::Utf8;
    QTest::newRow("utf-8") << QByteArray("Caf\xC3\xA9 \xC2\xA9") << u"Café ©"_qs << E::Utf8;
    // The literal is in two parts because a hex escape takes in all hex digits that follow:
    // joined, \xBF would swallow the letters C, a and f.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9") << u"Café"_qs << E::Utf8;
    QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF") << QString() << E::Utf8;
    // The length is given because the bytes hold zeros; without it the array would end at the
    // first one.
    QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE" "C\0\xE9\0\n\0", 8) << u"Cé\n"_qs
                                  << E::Utf16LE;
    QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF\0C\0\xE9\x20\x14", 8) << u"Cé—"_qs
                                  << E::Utf16BE;
    QTest::newRow("utf-16le surrogate pair")
            << QByteArray("\xFF\xFE\x3D\xD8\x4F\xDE", 6) << u"\U0001F64F"_qs << E::Utf16LE;
    // Latin-1 letters, the typographic marks of 0x80 to 0x9F, and an unassigned byte.
    QTest::newRow("windows-1252")
            << QByteArray("Caf\xE9 \xA9 \x93quoted\x94 \x96 \x80 \x85 \x9C\x8A \x81")
            << u"Café © “quoted” – € … œŠ \u0081"_qs << E::Windows1252;
    // C3 opens a two-byte sequence that is never finished, so the whole input is read as
    // Windows-1252, where C3 is Ã.
    QTest::newRow("truncated utf-8 sequence") << QByteArray("abc\xC3") << u"abcÃ"_qs
                                              << E::Windows1252;
    // Without a byte order mark: the zeros of every second byte tell UTF-16 and its order.
    const QString hymn = u"Amazing grace — how sweet\r\nThe sound"_qs;
    // size() counts 16-bit units, hence the doubling. They are copied as they lie in memory, low
    // byte first on a little-endian host.
    QByteArray le(reinterpret_cast<const char *>(hymn.utf16()), hymn.size() * 2);
    QByteArray be;
    for (qsizetype i = 0; i < le.size(); i += 2)
        be.append(le.at(i + 1)).append(le.at(i));
    // These bytes are valid UTF-8 as well, so validity alone cannot settle the encoding. The dash,
    // 14 20, has no zero byte, so one such pair must not rule UTF-16 out.
    QTest::newRow("utf-16le without bom") << le << hymn << E::Utf16LE;
    QTest::newRow("utf-16be without bom") << be << hymn << E::Utf16BE;
    QTest::newRow("utf-16le without bom, odd length") << le + 'x' << u"*"_qs << E::Utf8;
    QTest::newRow("an unpaired surrogate is no utf-16")
            << QByteArray("a\0b\0\x3D\xD8c\0d\0", 10) << u"*"_qs << E::Windows1252;
    QTest::newRow("zeros everywhere are no utf-16") << QByteArray(8, '\0') << QString(8, QChar(0))
                                                    << E::Utf8;
}

void TestImportText::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    const ImportText decoded = decodeImportText(bytes);
    if (text != u"*"_qs) // "*": the text is not looked at
        QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
}

void TestImportText::binaryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("binary");
    QTest::newRow("empty") << QString() << false;
    // Five of the 20 characters are control characters, far above the share tested below, so tab,
    // line ends, form feed and vertical tab must not count.
    QTest::newRow("lyrics with tabs and page breaks") << u"One\tTwo\r\n\fThree\vFour"_qs << false;
    QTest::newRow("a NUL near the start") << u"Title\nLine\u0000"_qs << true;
    QTest::newRow("a NUL past 8000 characters") << QString(9000, u'a') + QChar(0) << false;
    // 10 of 1000 is exactly one percent and still passes as text. The DEL added next makes 11 of
    // 1001, about 1.1 percent, which is binary.
    QString controls = QString(990, u'a');
    controls += QString(10, QChar(0x01));
    QTest::newRow("one control in a hundred") << controls << false;
    controls += QChar(0x7F);
    QTest::newRow("more than one in a hundred") << controls << true;
    // Random bytes read as Windows-1252.
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same bytes on every run. The top byte is taken because the low bits
    // of such a generator repeat quickly.
    quint32 seed = 12345;
    for (char &byte : noise) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 24);
    }
    QTest::newRow("random bytes") << decodeImportText(noise).text << true;
}

void TestImportText::binaryText()
{
    QFETCH(QString, text);
    QFETCH(bool, binary);
    QCOMPARE(looksLikeBinary(text), binary);
}

void TestImportText::encodingNote()
{
    QCOMPARE(withEncodingNote(u"Imported as song"_qs, TextEncoding::Windows1252),
             u"Imported as song (read as Windows-1252)"_qs);
    // A closing full stop stays at the end, so the note goes in before it.
    QCOMPARE(withEncodingNote(u"Imported Grace from SongSelect."_qs, TextEncoding::Windows1252),
             u"Imported Grace from SongSelect (read as Windows-1252)."_qs);
    for (const TextEncoding other : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE})
        QCOMPARE(withEncodingNote(u"Imported as song"_qs, other), u"Imported as song"_qs);
}

QTEST_GUILESS_MAIN(TestImportText)
void TestImportText::readsStopAtTheCap()
{
    // /proc files report a size of 0 and pagemap goes on far past any cap.
    QByteArray bytes;
    // The reported size cannot refuse this file, so the limit has to act on the bytes actually
    // read, and a refused read must hand over no partial content.
    QCOMPARE(readImportFile(QStringLiteral("/proc/self/pagemap"), &bytes), ImportFileRead::TooLarge);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(readImportFile(QStringLiteral("/proc/self/status"), &bytes), ImportFileRead::Ok);
    QVERIFY(bytes.startsWith("Name:"));
    // Endless too, but a character device: the answer must be Unreadable, not TooLarge.
    QCOMPARE(readImportFile(QStringLiteral("/dev/zero"), &bytes), ImportFileRead::Unreadable);
}

#include "tst_importtext.moc"
