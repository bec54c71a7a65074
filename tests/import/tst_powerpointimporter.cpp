// Reading a .pptx without PowerPoint: slide order, text, pictures and speaker notes, and
// the presentation cue made of the pages.

#include "import/powerpointimporter.h"
#include "support/deckfixtures.h"
#include "support/zipfixture.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
namespace decks = qiv::test::decks;

// Tests that need a package write it into their own temporary folder, but all imports share one
// ImportedDecks folder under the application's data location. A test that checks what an import
// leaves on disk therefore has to compare that folder before and after.
class TestPowerPointImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void slidesComeInPresentationOrder();
    void unlistedSlidesFollowInNaturalOrder();
    void slideText_data();
    void slideText();
    void blankSlidesKeepTheDeckAligned();
    void notesKeepInnerBlankLines();
    void brokenPackagesFail();
    void bombsAreRefusedBeforeUnpacking();
    void unpackingIsBoundedInTotal();
    void cueFromPagesPrefersTextThenPicture();

private:
    // As a member it is constructed before initTestCase runs and lives until the last test is
    // done.
    test::TempHome m_home;
};

void TestPowerPointImporter::initTestCase()
{
    // Both names become part of the path QStandardPaths gives for AppDataLocation, so they are set
    // before any test imports a deck or looks into that folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestPowerPointImporter::slidesComeInPresentationOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("talk.pptx"));
    // The last list is the order of presentation by slide number: 3, 1, 2. Page 0 is therefore the
    // third slide written, page 1 the first and page 2 the second.
    QVERIFY(decks::makePptx(path,
                            {{{QStringLiteral("One")}, false, QString()},
                             {{}, true, QStringLiteral("Only a picture")},
                             {{QStringLiteral("Three"), QStringLiteral("  ")}, true, QString()}},
                            {3, 1, 2}));
    QString error;
    const QList<DeckPage> pages = PowerPointImporter::importPptx(path, &error);
    QCOMPARE(error, QString());
    QCOMPARE(pages.size(), 3);
    // The third slide also holds a paragraph of two spaces, which must not become a line.
    QCOMPARE(pages.at(0).lines, QStringList{QStringLiteral("Three")});
    QCOMPARE(pages.at(1).lines, QStringList{QStringLiteral("One")});
    QVERIFY(pages.at(1).image.isEmpty());
    QVERIFY(pages.at(2).lines.isEmpty());
    QCOMPARE(pages.at(2).notes, QStringLiteral("Only a picture"));
    // The page carries a path and not the picture itself, so the file must still exist once the
    // import has returned.
    QVERIFY(pages.at(2).image.contains(QLatin1String("/ImportedDecks/")));
    QVERIFY(QFile::exists(pages.at(2).image));
}

void TestPowerPointImporter::unlistedSlidesFollowInNaturalOrder()
{
    QList<decks::PptxSlide> slides;
    for (int i = 1; i <= 10; ++i)
        slides.append({{QStringLiteral("S%1").arg(i)}, false, QString()});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ten.pptx"));
    // Only slide 10 is listed. It leads, and the nine others are appended by number instead of
    // being lost.
    QVERIFY(decks::makePptx(path, slides, {10}));
    const QList<DeckPage> pages = PowerPointImporter::importPptx(path);
    QStringList firstLines;
    // value(0) gives an empty string for a page without lines, so a blank page shows up as a
    // mismatch in the comparison instead of an out-of-range access.
    for (const DeckPage &page : pages)
        firstLines.append(page.lines.value(0));
    QCOMPARE(firstLines,
             (QStringList{"S10", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}));
}

void TestPowerPointImporter::slideText_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("lines");
    // The break splits one paragraph into two lines. The space after "typeface" is trimmed, and
    // the closing break adds no empty third line.
    QTest::newRow("a line break inside a paragraph")
            << QByteArray("<p:sld xmlns:p='p' xmlns:a='a'><a:p><a:r><a:t>a customized</a:t></a:r>"
                          "<a:br><a:rPr lang='en-US'/></a:br><a:r><a:t>typeface </a:t></a:r>"
                          "<a:br/></a:p></p:sld>")
            << QStringList{"a customized", "typeface"};
    // The tab between the runs turns into a single space. The element of the same name inside
    // a:tabLst only sets a tab stop and must add no text.
    QTest::newRow("a tab between runs, tab stops ignored")
            << QByteArray("<x xmlns:a='a'><a:p><a:pPr><a:tabLst><a:tab pos='914400'/></a:tabLst>"
                          "</a:pPr><a:r><a:t>Hymn</a:t></a:r><a:tab/><a:r><a:t>312</a:t></a:r>"
                          "</a:p></x>")
            << QStringList{"Hymn 312"};
    QTest::newRow("blank paragraphs dropped")
            << QByteArray("<x xmlns:a='a'><a:p><a:t> </a:t></a:p><a:p><a:t> Two </a:t></a:p></x>")
            << QStringList{"Two"};
    // The prefix d is bound to the same namespace name as a in the other rows, yet nothing is
    // found: elements are matched by the prefix as written.
    QTest::newRow("other prefixes give nothing")
            << QByteArray("<x xmlns:d='a'><d:p><d:t>Hidden</d:t></d:p></x>") << QStringList{};
    // The input ends inside the second paragraph. The first was already closed, so its line is
    // returned.
    QTest::newRow("malformed keeps what came first")
            << QByteArray("<x xmlns:a='a'><a:p><a:t>Kept</a:t></a:p><a:p><a:t>")
            << QStringList{"Kept"};
}

void TestPowerPointImporter::slideText()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, lines);
    QCOMPARE(PowerPointImporter::slideLines(xml), lines);
}

void TestPowerPointImporter::blankSlidesKeepTheDeckAligned()
{
    // A title slide, a blank one, one with a picture only, and a last one with
    // text and notes: four pages, notes where the deck has them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("service.pptx"));
    QVERIFY(decks::makePptx(path,
                            {{{QStringLiteral("Welcome")}, false, QStringLiteral("Greet everyone")},
                             {{}, false, QString()},
                             {{}, true, QString()},
                             {{QStringLiteral("Offering")}, false, QStringLiteral("Baskets")}},
                            {1, 2, 3, 4}));
    QString error;
    const QList<DeckPage> pages = PowerPointImporter::importPptx(path, &error);
    QCOMPARE(error, QString());
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages.at(0).notes, QStringLiteral("Greet everyone"));
    // All three fields are checked, because a neighbour's text, picture or notes slipping onto the
    // blank page would be the sign of a shifted deck.
    QVERIFY(pages.at(1).lines.isEmpty() && pages.at(1).image.isEmpty() && pages.at(1).notes.isEmpty());
    QVERIFY(!pages.at(2).image.isEmpty());
    QCOMPARE(pages.at(3).lines, QStringList{QStringLiteral("Offering")});
    QCOMPARE(pages.at(3).notes, QStringLiteral("Baskets"));
    // Cue slides keep the index of their page: the blank page 1 still takes a slide, so the notes
    // of page 3 arrive at slide 3.
    const Cue cue = PowerPointImporter::cueFromPages(pages, QStringLiteral("service"));
    QCOMPARE(cue.slides.at(1).kind, SlideKind::blank);
    QCOMPARE(cue.slides.at(3).notes, QStringLiteral("Baskets"));

    // A deck of blank slides only is read, not refused.
    const QString blank = dir.filePath(QStringLiteral("blank.pptx"));
    QVERIFY(decks::makePptx(blank, QList<decks::PptxSlide>(2)));
    QCOMPARE(PowerPointImporter::importPptx(blank, &error).size(), 2);
    QCOMPARE(error, QString());
}

void TestPowerPointImporter::notesKeepInnerBlankLines()
{
    // The slide number placeholder, with its text "3", is left out. Of the body's five paragraphs
    // the blank first and last are dropped, while the empty one between "Pray" and "Sing" stays as
    // a blank line. The break inside the fourth becomes a single newline.
    const QByteArray xml(
            "<p:notes xmlns:p='p' xmlns:a='a'><p:sp><p:nvSpPr><p:nvPr><p:ph type='sldNum'/>"
            "</p:nvPr></p:nvSpPr><a:p><a:t>3</a:t></a:p></p:sp><p:sp><p:nvSpPr><p:nvPr>"
            "<p:ph type='body'/></p:nvPr></p:nvSpPr><a:p><a:t> </a:t></a:p><a:p><a:t>Pray</a:t>"
            "</a:p><a:p></a:p><a:p><a:t>Sing</a:t><a:br/><a:t>loud</a:t></a:p><a:p></a:p></p:sp>"
            "</p:notes>");
    QCOMPARE(PowerPointImporter::notesText(xml), QStringLiteral("Pray\n\nSing\nloud"));
}

void TestPowerPointImporter::brokenPackagesFail()
{
    QTemporaryDir dir;
    const QString notZip = dir.filePath(QStringLiteral("bad.pptx"));
    QFile file(notZip);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plain text");
    // Closing writes out the buffered text, so the importer finds it on disk.
    file.close();
    QString error;
    QVERIFY(PowerPointImporter::importPptx(notZip, &error).isEmpty());
    QVERIFY(!error.isEmpty());

    const QString noSlides = dir.filePath(QStringLiteral("none.pptx"));
    QVERIFY(decks::makePptx(noSlides, {}));
    QVERIFY(PowerPointImporter::importPptx(noSlides, &error).isEmpty());
    // The error string still held the message of the previous import, so the exact comparison also
    // shows that it is replaced.
    QCOMPARE(error, QStringLiteral("No slides found in the .pptx."));
}

void TestPowerPointImporter::bombsAreRefusedBeforeUnpacking()
{
    // One entry that claims to unpack to 1000 times its packed size.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bomb.pptx"));
    const QByteArray slide("<p:sld xmlns:p='p' xmlns:a='a'><a:p><a:t>Hi</a:t></a:p></p:sld>");
    // The slide itself is readable, so only the second entry can cause the refusal. It deflates
    // 65536 zero bytes and claims 400 MiB, which is below the 512 MiB total, so the ratio check
    // has to be the one that answers.
    QVERIFY(test::zip::writeFile(
            path, test::zip::archive({{QStringLiteral("ppt/slides/slide1.xml"), slide},
                                      {QStringLiteral("ppt/media/zeros.bin"), QByteArray(64 << 10, '\0'),
                                       true, quint32(400) << 20}})));
    QString error;
    // Starts as false, so the importer must set it for the test to pass.
    bool refused = false;
    QVERIFY(PowerPointImporter::importPptx(path, &error, &refused).isEmpty());
    QVERIFY(refused);
    QVERIFY2(error.contains(QLatin1String("times its packed size")), qPrintable(error));
}

void TestPowerPointImporter::unpackingIsBoundedInTotal()
{
    // Each entry stays below the per-entry cap and packed no tighter than real media
    // may be; together they claim more than the bound.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bomb.pptx"));
    const QByteArray slide("<p:sld xmlns:p='p' xmlns:a='a'><a:p><a:t>Hi</a:t></a:p></p:sld>");
    QList<test::zip::Entry> entries{{QStringLiteral("ppt/slides/slide1.xml"), slide}};
    // Random bytes hardly deflate, so each blob stays near 2 MiB packed. Claiming 300 MiB gives a
    // ratio of about 150, and three blobs claim 900 MiB together.
    QByteArray noise(2 << 20, Qt::Uninitialized);
    QRandomGenerator generator(3);
    // 2097152 bytes are 524288 values of four bytes, so the whole uninitialized buffer is filled.
    // The fixed seed gives the same bytes on each run.
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    for (int i = 0; i < 3; ++i)
        entries.append({QStringLiteral("ppt/media/blob%1.bin").arg(i), noise, true, quint32(300) << 20});
    QVERIFY(test::zip::writeFile(path, test::zip::archive(entries)));

    const QString decks = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          + QStringLiteral("/ImportedDecks");
    // Other tests may have left decks here, so the listing is compared with its earlier state and
    // not with an empty one.
    const QStringList before = QDir(decks).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString error;
    QVERIFY(PowerPointImporter::importPptx(path, &error).isEmpty());
    QVERIFY2(error.contains(QLatin1String("more than 512 MiB")), qPrintable(error));
    QCOMPARE(QDir(decks).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // The same package within the bound reads.
    entries.removeLast();
    // One blob is left, and its claim of 300 MiB fits the bound.
    entries.removeLast();
    QVERIFY(test::zip::writeFile(path, test::zip::archive(entries)));
    QVERIFY(!PowerPointImporter::importPptx(path, &error).isEmpty());
}

void TestPowerPointImporter::cueFromPagesPrefersTextThenPicture()
{
    // The fields are lines, image and notes. The first page has both text and a picture, the
    // second only a picture besides its notes, and the third neither.
    const QList<DeckPage> pages{{{QStringLiteral("Text")}, QStringLiteral("/p.png"), QString()},
                                {{}, QStringLiteral("/q.png"), QStringLiteral("n")},
                                {{}, QString(), QStringLiteral("only notes")}};
    const Cue cue = PowerPointImporter::cueFromPages(pages, QStringLiteral("Deck"));
    QCOMPARE(cue.kind, CueKind::presentation);
    QCOMPARE(cue.title, QStringLiteral("Deck"));
    QCOMPARE(cue.slides.size(), 3);
    QCOMPARE(cue.slides.at(0).kind, SlideKind::text);
    // Text wins over the picture, and the path "/p.png" is not carried along as a source.
    QCOMPARE(cue.slides.at(0).source, QString());
    QCOMPARE(cue.slides.at(1).kind, SlideKind::image);
    QCOMPARE(cue.slides.at(1).fit, ScalingMode::fit);
    QCOMPARE(cue.slides.at(2).kind, SlideKind::blank);
    QCOMPARE(cue.slides.at(2).notes, QStringLiteral("only notes"));
    // Only the prefix of the id is fixed here.
    QVERIFY(cue.id.startsWith(QLatin1String("pptx-")));
}

// The main function creates a QCoreApplication without a GUI. The .moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPowerPointImporter)
#include "tst_powerpointimporter.moc"
