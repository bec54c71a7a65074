#include "platform/uilanguage.h"
#include "support/temphome.h"

#include <QApplication>
#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QtTest>

using namespace qiv;

class TestUiLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void table();
    void resolve_data();
    void resolve();
    void setting();
    void translatorsChangeTexts_data();
    void translatorsChangeTexts();
    void englishInstallsNothing();
    void missingFileStaysEnglish();
    void folderTypeTranslated_data();
    void folderTypeTranslated();
    void countedTexts_data();
    void countedTexts();
    void numbersInTheInterfaceLanguage_data();
    void numbersInTheInterfaceLanguage();

private:
    test::TempHome m_home;
};

void TestUiLanguage::cleanup()
{
    installTranslators(QStringLiteral("en"), QStringLiteral(QIV_TRANSLATIONS_DIR));
}

void TestUiLanguage::table()
{
    const QList<UiLanguage> languages = supportedUiLanguages();
    QCOMPARE(languages.size(), 21);
    QCOMPARE(languages.first().code, QStringLiteral("en"));
    QCOMPARE(languages.last().code, QStringLiteral("zh-Hant"));
    int rightToLeft = 0;
    QStringList beta;
    for (const UiLanguage &language : languages) {
        rightToLeft += language.rightToLeft ? 1 : 0;
        if (language.beta)
            beta << language.code;
        // Every language but English ships a translation file.
        if (language.code != QLatin1String("en"))
            QVERIFY2(QFile::exists(QStringLiteral(QIV_TRANSLATIONS_DIR "/qiv_") + language.code
                                   + QStringLiteral(".qm")),
                     qPrintable(language.code));
    }
    QCOMPARE(rightToLeft, 1);
    // Portugal's churches get the Brazilian texts, and the language choice says so.
    const auto portuguese = std::find_if(languages.cbegin(), languages.cend(),
                                         [](const UiLanguage &l) { return l.code == u"pt"; });
    QVERIFY(portuguese != languages.cend());
    QCOMPARE(portuguese->nativeName, QStringLiteral("Português (Brasil)"));
    QCOMPARE(beta, (QStringList{QStringLiteral("ha"), QStringLiteral("ig"), QStringLiteral("sw")}));
}

void TestUiLanguage::resolve_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("setting wins") << "de" << QLocale(QLocale::French, QLocale::France) << "de";
    QTest::newRow("setting in capitals is no code")
            << "DE" << QLocale(QLocale::French, QLocale::France) << "fr";
    QTest::newRow("unknown setting") << "xx" << QLocale(QLocale::Japanese, QLocale::Japan) << "ja";
    QTest::newRow("empty follows locale")
            << "" << QLocale(QLocale::Korean, QLocale::SouthKorea) << "ko";
    QTest::newRow("traditional Chinese")
            << "" << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
            << "zh-Hant";
    QTest::newRow("simplified Chinese")
            << "" << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China)
            << "zh-Hans";
    QTest::newRow("Portuguese Brazil")
            << "" << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt";
    QTest::newRow("Filipino") << "" << QLocale(QLocale::Filipino, QLocale::Philippines) << "fil";
    QTest::newRow("Arabic") << "" << QLocale(QLocale::Arabic, QLocale::Egypt) << "ar";
    QTest::newRow("Persian not in the table")
            << "" << QLocale(QLocale::Persian, QLocale::Iran) << "en";
    QTest::newRow("exact zh-Hant setting") << "zh-Hant" << QLocale(QLocale::German) << "zh-Hant";
    QTest::newRow("zh-hant in lower case") << "zh-hant" << QLocale(QLocale::German) << "de";
}

void TestUiLanguage::resolve()
{
    QFETCH(QString, requested);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(resolveUiLanguage(requested, locale), expected);
}

void TestUiLanguage::setting()
{
    QCOMPARE(uiLanguageSetting(), QString());
    setUiLanguageSetting(QStringLiteral("uk"));
    QCOMPARE(uiLanguageSetting(), QStringLiteral("uk"));
    QCOMPARE(systemUiLanguage(uiLanguageSetting()), QStringLiteral("uk"));
    setUiLanguageSetting(QString());
}

void TestUiLanguage::translatorsChangeTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    QTest::newRow("de") << "de" << QStringLiteral("Mehr Spalten") << int(Qt::LeftToRight);
    QTest::newRow("ar") << "ar" << QStringLiteral("أعمدة أكثر") << int(Qt::RightToLeft);
    QTest::newRow("zh-Hant") << "zh-Hant" << QStringLiteral("增加欄數") << int(Qt::LeftToRight);
    QTest::newRow("fil") << "fil" << QStringLiteral("Dagdagan ang kolum") << int(Qt::LeftToRight);
}

void TestUiLanguage::translatorsChangeTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(int, direction);
    installTranslators(language, QStringLiteral(QIV_TRANSLATIONS_DIR));
    QCOMPARE(QCoreApplication::translate("qiv::ColumnCountPill", "More columns"), text);
    QCOMPARE(int(QGuiApplication::layoutDirection()), direction);

    // Installing again replaces the translators instead of stacking them.
    installTranslators(QStringLiteral("en"), QStringLiteral(QIV_TRANSLATIONS_DIR));
    QCOMPARE(QCoreApplication::translate("qiv::ColumnCountPill", "More columns"),
             QStringLiteral("More columns"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestUiLanguage::englishInstallsNothing()
{
    installTranslators(QStringLiteral("de"), QStringLiteral(QIV_TRANSLATIONS_DIR));
    QVERIFY(QCoreApplication::translate("qiv::ColumnCountPill", "Grid columns")
            != QLatin1String("Grid columns"));
    // Qt's own German texts come from the catalogues copied beside the program.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    installTranslators(QStringLiteral("en"), QStringLiteral(QIV_TRANSLATIONS_DIR));
    // With no translator a Qt text comes back as its source.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QCoreApplication::translate("qiv::ColumnCountPill", "Grid columns"),
             QStringLiteral("Grid columns"));
}

void TestUiLanguage::missingFileStaysEnglish()
{
    QTemporaryDir empty;
    installTranslators(QStringLiteral("ko"), empty.path());
    QCOMPARE(QCoreApplication::translate("qiv::ColumnCountPill", "Grid columns"),
             QStringLiteral("Grid columns"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestUiLanguage::folderTypeTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::newRow("fr") << "fr" << QStringLiteral("Dossier");
    QTest::newRow("ru") << "ru" << QStringLiteral("Папка");
    QTest::newRow("zh-Hans") << "zh-Hans" << QStringLiteral("文件夹");
    QTest::newRow("ro, Qt's texts translated here") << "ro" << QStringLiteral("Dosar");
}

// The file dialog's Type column names a folder in the interface language.
void TestUiLanguage::folderTypeTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QTemporaryDir folder;
    installTranslators(language, QStringLiteral(QIV_TRANSLATIONS_DIR));
    const QString shown = QAbstractFileIconProvider().type(QFileInfo(folder.path()));
    installTranslators(QStringLiteral("en"), QStringLiteral(QIV_TRANSLATIONS_DIR));
    QCOMPARE(shown, type);
}

void TestUiLanguage::countedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << "en" << 1 << QStringLiteral("song · 1 slide");
    QTest::newRow("none") << "en" << 0 << QStringLiteral("song · 0 slides");
    QTest::newRow("several") << "en" << 3 << QStringLiteral("song · 3 slides");
    QTest::newRow("german, one") << "de" << 1 << QStringLiteral("song · 1 Folie");
    QTest::newRow("german, several") << "de" << 3 << QStringLiteral("song · 3 Folien");
    // A language whose file lacks the text falls back to the English forms, not to "1 slide(s)".
    QTest::newRow("german without the text") << "de-missing" << 1 << QStringLiteral("song · 1 slide");
    QTest::newRow("no folder") << "" << 1 << QStringLiteral("song · 1 slide(s)");
}

// Counted texts carry their English plural forms in "qiv_en", under every language.
void TestUiLanguage::countedTexts()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    QTemporaryDir empty;
    if (language.isEmpty()) {
        installTranslators(QStringLiteral("en"), empty.path());
    } else if (language == QLatin1String("de-missing")) {
        // Only the English forms beside the program: German has no file of its own here.
        QVERIFY(QFile::copy(QStringLiteral(QIV_TRANSLATIONS_DIR "/qiv_en.qm"),
                            empty.filePath(QStringLiteral("qiv_en.qm"))));
        installTranslators(QStringLiteral("de"), empty.path());
    } else {
        installTranslators(language, QStringLiteral(QIV_TRANSLATIONS_DIR));
    }
    QCOMPARE(QCoreApplication::translate("qiv::EditWorkspace", "%1 · %n slide(s)", nullptr, count)
                     .arg(QStringLiteral("song")),
             text);
}

void TestUiLanguage::numbersInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("number");
    QTest::newRow("de on an English system")
            << "de" << QLocale(QLocale::English, QLocale::UnitedStates) << "de_DE"
            << "2,5";
    QTest::newRow("en on a German system")
            << "en" << QLocale(QLocale::German, QLocale::Germany) << "en_US"
            << "2.5";
    QTest::newRow("pt keeps Portugal's forms")
            << "pt" << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pt_PT"
            << "2,5";
    QTest::newRow("en keeps Britain's forms")
            << "en" << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en_GB"
            << "2.5";
    QTest::newRow("ar") << "ar" << QLocale(QLocale::English, QLocale::UnitedStates) << "ar_EG"
                        << QString::fromUtf8("٢٫٥");
    QTest::newRow("zh-Hant") << "zh-Hant"
                             << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript,
                                        QLocale::China)
                             << "zh_TW"
                             << "2.5";
}

void TestUiLanguage::numbersInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, system);
    QFETCH(QString, locale);
    QFETCH(QString, number);
    const QLocale chosen = interfaceLocale(language, system);
    QCOMPARE(chosen.name(), locale);
    QCOMPARE(chosen.toString(2.5, 'f', 1), number);
}

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
