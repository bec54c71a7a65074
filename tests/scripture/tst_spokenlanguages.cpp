// The transcription languages the pickers offer.

#include "scripture/spokenlanguages.h"

#include <QtTest>

using namespace qiv;

// Checks the language list's order and case, then looks codes up by name through a data table,
// where a code with no name of its own comes back in capitals.
class TestSpokenLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codesInTableOrder()
    {
        const QStringList codes = spokenLanguageCodes();
        QCOMPARE(codes.size(), 30);
        QCOMPARE(codes.first(), QStringLiteral("am"));
        // With 30 codes, mid(26) is the last four, so this pins the end of the order.
        QCOMPARE(codes.mid(26), QStringList({"yo", "zh", "zh-tw", "zu"}));
        for (const QString &code : codes)
            QCOMPARE(code, code.toLower());
        QVERIFY(codes.contains(QStringLiteral("en")));
    }

    void names_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("zh-tw") << "zh-tw" << "中文 (繁體)";
        QTest::newRow("ZH-TW") << "ZH-TW" << "中文 (繁體)";
        QTest::newRow("Zh-Tw") << "Zh-Tw" << "中文 (繁體)";
        QTest::newRow("EN") << "EN" << "English";
        QTest::newRow("xh small letter") << "xh" << "isiXhosa";
        // The b is written \x62 because a hex escape swallows the hex digits after it: \xB9b would
        // read as one escape.
        QTest::newRow("yo precomposed") << "yo" << QString::fromUtf8("Yor\xC3\xB9\x62\xC3\xA1");
        // Case is ignored, but the separator isn't, so zh_tw isn't found as zh-tw.
        QTest::newRow("other separator") << "zh_tw" << "ZH_TW";
        QTest::newRow("region") << "en-us" << "EN-US";
        QTest::newRow("spaces kept") << " de " << " DE ";
        QTest::newRow("empty") << "" << "";
    }
    void names()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(spokenLanguageName(code), name);
    }
};

QTEST_APPLESS_MAIN(TestSpokenLanguages)
#include "tst_spokenlanguages.moc"
