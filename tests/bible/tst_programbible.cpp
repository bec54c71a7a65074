// The translations the build converts into the program's own Bible folder, as
// a freshly built program finds them. This test program is built beside the
// program, so the folder "Bible" beside it is the program's.

#include "bible/bibleservice.h"
#include "support/biblefolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

class TestProgramBible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void found();
    void john316_data();
    void john316();
    void wholeChapter();

private:
    QTemporaryDir m_dataHome;
    QStringList m_ids;
};

void TestProgramBible::initTestCase()
{
    // No translations of the user's: only the program's folder is searched.
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    m_ids = QStringLiteral(QIV_PROGRAM_BIBLE_IDS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QVERIFY(!m_ids.isEmpty());
    QCOMPARE(bibleFolders().value(1), QCoreApplication::applicationDirPath() + "/Bible");
    QVERIFY2(QFileInfo::exists(bibleFolders().value(1) + "/translations.json"),
             "the build wrote no translations.json beside the program");
}

void TestProgramBible::found()
{
    const BibleService bible;
    QStringList ids;
    for (const TranslationInfo &info : bible.catalogue)
        ids.append(info.id);
    ids.sort();
    QStringList expected = m_ids;
    expected.sort();
    QCOMPARE(ids, expected);
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    QCOMPARE(bible.translationName(), QStringLiteral("King James Version"));
    QCOMPARE(bible.displayNames.value("web"), QStringLiteral("World English Bible"));
    QCOMPARE(bible.displayNames.value("rv1909"), QStringLiteral("Reina-Valera 1909"));
    QVERIFY(bible.attributions.value("kjv").startsWith(QStringLiteral("Public domain")));
}

void TestProgramBible::john316_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("begins");
    QTest::newRow("kjv") << "kjv"
                         << "For God so loved the world, that he gave his only begotten Son";
    QTest::newRow("web") << "web"
                         << "For God so loved the world, that he gave his only born Son";
    QTest::newRow("rv1909") << "rv1909"
                            << "Porque de tal manera amó Dios al mundo";
}

void TestProgramBible::john316()
{
    QFETCH(QString, id);
    QFETCH(QString, begins);
    if (!m_ids.contains(id))
        QFAIL(qPrintable(QStringLiteral("the build did not convert %1").arg(id)));
    BibleService bible;
    QVERIFY(bible.setTranslation(id));
    const QString text = bible.verseTextIn(id, QStringLiteral("John"), 3, 16);
    QVERIFY2(text.startsWith(begins), qPrintable(text));
}

void TestProgramBible::wholeChapter()
{
    BibleService bible;
    QCOMPARE(bible.verseCount(QStringLiteral("John"), 3), 36);
    for (int verse = 1; verse <= 36; ++verse)
        QVERIFY2(!bible.verseTextIn("kjv", QStringLiteral("John"), 3, verse).isEmpty(),
                 qPrintable(QString::number(verse)));
    QCOMPARE(bible.verseCount(QStringLiteral("Revelation"), 22), 21);
}

int main(int argc, char *argv[])
{
    qiv::test::prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    qiv::test::nameBibleTestApplication();
    TestProgramBible test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programbible.moc"
