/*
 * Checks how cross-references are found on disk, read from JSON and looked up by book, chapter and
 * verse. A test writes cross-references.json into the data folder, the program's Bible folder or
 * both, and then asks a new CrossReferences, which reads its file once. One table that mixes good
 * and malformed targets serves several tests, and its number of usable entries also tells which
 * file answered. The program's Bible folder is emptied before and after each test, so that one
 * test's table cannot answer for another.
 */
#include "bible/crossreferences.h"

#include "support/biblefolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// A failed QVERIFY here returns from this helper only, and the calling test runs on. The file is
// closed when it goes out of scope, so the content is on disk before a lookup reads it.
void writeFile(const QString &folder, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/cross-references.json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Books are numbered from 1 to 66, so 0 and 67 name none. Of the nine targets for 43.3.16 (John
// 3:16) four are usable: 45.5.8, 62.4.9, 19.23.1 and 45.5.8 again.
const QByteArray kTable = R"({
  "43.3.16": ["45.5.8", "62.4.9", "0.1.1", "67.1.1", "1.1.1.1", "1.x.1", "1..1", "19.23.1", "45.5.8"],
  "43.3.17": [],
  "43.3.18": "45.5.8",
  "1.1.1": ["43.1.1", 7]
})";

} // namespace

class TstCrossReferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void candidatesInOrder();
    void firstObjectWins_data();
    void firstObjectWins();
    void targetsAreReadOneByOne();
    void noFileMeansNoData();
    void labels();

private:
    std::unique_ptr<BibleFolders> m_folders;
};

void TstCrossReferences::init()
{
    m_folders = std::make_unique<BibleFolders>();
    // Also done before the test, since a run that was broken off never reached cleanup.
    QDir(m_folders->programBible()).removeRecursively();
}

void TstCrossReferences::cleanup()
{
    // The path comes from m_folders, so the folder must be emptied before the pointer is reset.
    QDir(m_folders->programBible()).removeRecursively();
    m_folders.reset();
}

void TstCrossReferences::candidatesInOrder()
{
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList expected{
            m_folders->dataBibles() + "/cross-references.json",
            program + "/Bible/cross-references.json",
            program + "/../Resources/Bible/cross-references.json",
            program + "/../../resources/Bible/cross-references.json",
            "resources/Bible/cross-references.json",
    };
    QCOMPARE(crossReferenceCandidatePaths(), expected);
}

void TstCrossReferences::firstObjectWins_data()
{
    QTest::addColumn<QByteArray>("first"); // in the application data folder
    QTest::addColumn<bool>("hasData");
    QTest::addColumn<int>("john316");
    QTest::newRow("object in the data folder") << QByteArray(R"({"43.3.16": ["1.1.1"]})") << true
                                               << 1;
    // The count tells which file was used: 1 comes from the data folder, 4 from kTable in the
    // program's folder.
    QTest::newRow("array passed over") << QByteArray(R"([["43.3.16"]])") << true << 4;
    QTest::newRow("broken JSON passed over") << QByteArray(R"({"43.3.16": [)") << true << 4;
    // An empty object is still an object, so the search stops there and the four targets in the
    // program's folder are not reached.
    QTest::newRow("empty object ends the search") << QByteArray("{}") << false << 0;
    QTest::newRow("no file there") << QByteArray() << true << 4;
}

void TstCrossReferences::firstObjectWins()
{
    QFETCH(QByteArray, first);
    // An empty value means that no file is written, not that an empty one is.
    if (!first.isEmpty())
        writeFile(m_folders->dataBibles(), first);
    writeFile(m_folders->programBible(), kTable);
    CrossReferences table;
    QTEST(table.hasData(), "hasData");
    QTEST(int(table.lookup("John", 3, 16).size()), "john316");
    // Loaded once: a file written later is not read.
    writeFile(m_folders->dataBibles(), R"({"43.3.16": ["1.1.1", "1.1.2"]})");
    // Reading the new file would give 2 here.
    QTEST(int(table.lookup("John", 3, 16).size()), "john316");
}

void TstCrossReferences::targetsAreReadOneByOne()
{
    writeFile(m_folders->dataBibles(), kTable);
    CrossReferences table;
    const QList<VerseLocation> expected{
            {"Romans", 5, 8}, {"1 John", 4, 9}, {"Psalms", 23, 1}, {"Romans", 5, 8}};
    // File order is kept and the repeated Romans 5:8 is not merged.
    QCOMPARE(table.lookup("John", 3, 16), expected);
    QVERIFY(table.lookup("john", 3, 16).isEmpty()); // names are exact
    QVERIFY(table.lookup("Jn", 3, 16).isEmpty());
    QVERIFY(table.lookup("John", 3, 17).isEmpty()); // empty array
    QVERIFY(table.lookup("John", 3, 18).isEmpty()); // not an array
    // The number 7 in the array is dropped and its neighbour kept. The inner parentheses stop the
    // macro from splitting its arguments at the commas.
    QCOMPARE(table.lookup("Genesis", 1, 1), QList<VerseLocation>{(VerseLocation{"John", 1, 1})});
    QVERIFY(table.lookup("Revelation", 22, 21).isEmpty());
}

void TstCrossReferences::noFileMeansNoData()
{
    CrossReferences table;
    QVERIFY(!table.hasData());
    QVERIFY(table.lookup("John", 3, 16).isEmpty());
}

void TstCrossReferences::labels()
{
    QCOMPARE((VerseLocation{"1 John", 4, 9}).label(), QStringLiteral("1 John 4:9"));
}

int main(int argc, char *argv[])
{
    // Runs before the application object exists, which a main written out by hand makes possible.
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    TstCrossReferences test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crossreferences.moc"
