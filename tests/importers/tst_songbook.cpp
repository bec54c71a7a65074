// A songbook of a million lines through the file import front end on a real engine and library:
// its 250,000 songs go to the library, where the operator takes the ones the service needs, and
// none to the running order (which every phone is sent when it connects).

#include "engine/revozoruvengine.h"
#include "importers/fileimport.h"
#include "support/englishplurals.h"
#include "support/enginefixture.h"
#include "support/filetree.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
namespace test = qiv::test;

class TestSongbook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::useEnglishPlurals(); }

    void aMillionLinesGoToTheLibrary()
    {
        constexpr int songs = 250000;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Hymnal.cho"));
        QByteArray book;
        book.reserve(songs * 48);
        for (int i = 0; i < songs; ++i) {
            const QByteArray n = QByteArray::number(i);
            book += "{title: Hymn " + n + "}\nPraise him, all " + n + "\nPraise him again\n"
                    + "{new_song}\n";
        }
        QCOMPARE(book.count('\n'), 4 * songs);
        QVERIFY(test::writeTreeFile(path, book));
        book = QByteArray();

        EngineFixture f;
        const qsizetype songsBefore = f->songLibrary().songs().size();
        const qsizetype cuesBefore = f->runningOrder().cues().size();
        const FileImportResult result = fileimport::importSongText(*f.engine(), path);
        QCOMPARE(result.status, FileImportStatus::Imported);
        QCOMPARE(result.message, QStringLiteral("Imported 250000 songs into the library"));
        QVERIFY(result.cueId.isEmpty());
        QCOMPARE(f->songLibrary().songs().size(), songsBefore + songs);
        QCOMPARE(f->runningOrder().cues().size(), cuesBefore);
        f.reopen();
        QCOMPARE(f->songLibrary().songs().size(), songsBefore + songs);
        QCOMPARE(f->runningOrder().cues().size(), cuesBefore);
    }
};

QTEST_MAIN(TestSongbook)
#include "tst_songbook.moc"
