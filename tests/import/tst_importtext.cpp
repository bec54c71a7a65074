// The text of outside files: byte order marks, UTF-8, and Windows-1252 for
// bytes that are not UTF-8, with the note the imports add then.

#include "import/importfile.h"

#include <QTest>

using namespace qiv;

Q_DECLARE_METATYPE(TextEncoding)

class TestImportText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoding_data();
    void decoding();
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
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9") << u"Café"_qs << E::Utf8;
    QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF") << QString() << E::Utf8;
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
    QTest::newRow("truncated utf-8 sequence") << QByteArray("abc\xC3") << u"abcÃ"_qs
                                              << E::Windows1252;
}

void TestImportText::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    const ImportText decoded = decodeImportText(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
}

void TestImportText::encodingNote()
{
    QCOMPARE(withEncodingNote(u"Imported as song"_qs, TextEncoding::Windows1252),
             u"Imported as song (read as Windows-1252)"_qs);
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
    QCOMPARE(readImportFile(QStringLiteral("/proc/self/pagemap"), &bytes), ImportFileRead::TooLarge);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(readImportFile(QStringLiteral("/proc/self/status"), &bytes), ImportFileRead::Ok);
    QVERIFY(bytes.startsWith("Name:"));
    QCOMPARE(readImportFile(QStringLiteral("/dev/zero"), &bytes), ImportFileRead::Unreadable);
}

#include "tst_importtext.moc"
