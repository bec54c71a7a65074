// Deck conversion: PDF pages rendered to PNG files, the LibreOffice driver (argument list,
// time-out, missing output) against a stand-in converter and against LibreOffice itself,
// and the calling thread staying responsive while a deck converts.

#include "import/deckrasterizer.h"
#include "support/deckfixtures.h"
#include "support/filetree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qiv;
namespace decks = qiv::test::decks;

namespace {

// A converter with LibreOffice's command line: writes <outdir>/<base>.pdf from a prepared
// PDF, logs its arguments one per line, and can be told to hang.
QString writeFakeSoffice(const QString &folder)
{
    const QString path = folder + QStringLiteral("/soffice");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a" >> "$FAKE_SOFFICE_LOG"; done
if [ -n "$FAKE_SOFFICE_SLEEP" ]; then sleep "$FAKE_SOFFICE_SLEEP"; fi
outdir=""; prev=""; input=""
for a in "$@"; do
  if [ "$prev" = "--outdir" ]; then outdir="$a"; fi
  prev="$a"; input="$a"
done
name=$(basename "$input"); base="${name%.*}"
if [ -n "$FAKE_SOFFICE_PDF" ]; then cp "$FAKE_SOFFICE_PDF" "$outdir/$base.pdf"; fi
exit 0
)");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestDeckRasterizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void predicates_data();
    void predicates();
    void pdfPagesAreFittedInto1080p_data();
    void pdfPagesAreFittedInto1080p();
    void failuresGiveTheirMessage_data();
    void failuresGiveTheirMessage();
    void sofficeGetsAnArgumentListAndItsOwnProfile();
    void hungConverterIsKilledAtTheTimeOut();
    void converterWithoutOutputFails();
    void sofficeSearchSkipsAMissingOverride();
    void callerKeepsRunningWhileADeckConverts();
    void hostilePdfsAreBounded_data();
    void hostilePdfsAreBounded();
    void cancelEndsTheConversion_data();
    void cancelEndsTheConversion();
    void libreOfficeConvertsARealDeck();
};

void TestDeckRasterizer::predicates_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("deck");
    QTest::addColumn<bool>("needsConversion");
    QTest::newRow("pdf in capitals") << "Talk.PDF" << true << false;
    QTest::newRow("pptx") << "a.pptx" << true << true;
    QTest::newRow("keynote") << "b.key" << true << true;
    QTest::newRow("template") << "c.otp" << true << true;
    QTest::newRow("picture") << "d.jpg" << false << true;
    QTest::newRow("no suffix") << "pdf" << false << true;
}

void TestDeckRasterizer::predicates()
{
    QFETCH(QString, path);
    QFETCH(bool, deck);
    QFETCH(bool, needsConversion);
    QCOMPARE(DeckRasterizer::isDeckFile(path), deck);
    QCOMPARE(DeckRasterizer::needsConversion(path), needsConversion);
    QVERIFY(DeckRasterizer::canRasterize(path) != DeckRasterizer::converterMissing(path));
    decks::HiddenConverters none;
    QCOMPARE(DeckRasterizer::canRasterize(path), !needsConversion);
}

void TestDeckRasterizer::pdfPagesAreFittedInto1080p_data()
{
    QTest::addColumn<QSizeF>("points");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("16:9") << QSizeF(960, 540) << QSize(1920, 1080);
    QTest::newRow("portrait letter") << QSizeF(612, 792) << QSize(834, 1080);
    QTest::newRow("4:3") << QSizeF(720, 540) << QSize(1440, 1080);
}

void TestDeckRasterizer::pdfPagesAreFittedInto1080p()
{
    QFETCH(QSizeF, points);
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Deck.PDF"));
    QVERIFY(decks::makePdf(pdf, {points, points}));
    decks::HiddenConverters none; // a PDF needs none
    QString error = QStringLiteral("stale");
    const QString out = dir.filePath(QStringLiteral("pages/deep"));
    const QStringList pages = DeckRasterizer::rasterize(pdf, out, &error);
    QCOMPARE(error, QString());
    QCOMPARE(pages, (QStringList{out + QStringLiteral("/page-001.png"),
                                 out + QStringLiteral("/page-002.png")}));
    QCOMPARE(QImage(pages.first()).size(), pixels);
}

void TestDeckRasterizer::failuresGiveTheirMessage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("blockOutput");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "" << QByteArray() << false << "File not found: %1";
    QTest::newRow("output blocked")
            << "a.pdf" << QByteArray("x") << true << "Could not create the output folder.";
    QTest::newRow("broken pdf") << "a.pdf" << QByteArray("not a pdf at all") << false
                                << "Could not open the PDF for rendering.";
    QTest::newRow("keynote without LibreOffice")
            << "Talk.key" << QByteArray("zip") << false
            << "LibreOffice is required to import KEY files. Install it from "
               "https://www.libreoffice.org/download/, then re-import.";
}

void TestDeckRasterizer::failuresGiveTheirMessage()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, blockOutput);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("absent.pdf"));
    if (!fileName.isEmpty()) {
        path = dir.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString out = dir.filePath(QStringLiteral("out"));
    if (blockOutput) {
        QFile blocker(out);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    decks::HiddenConverters none;
    QString error;
    QVERIFY(DeckRasterizer::rasterize(path, out, &error).isEmpty());
    QCOMPARE(error, message.contains(QLatin1String("%1")) ? message.arg(path) : message);
}

void TestDeckRasterizer::sofficeGetsAnArgumentListAndItsOwnProfile()
{
    QTemporaryDir dir;
    const QString soffice = writeFakeSoffice(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("made.pdf"));
    QVERIFY(decks::makePdf(pdf, {QSizeF(960, 540), QSizeF(960, 540), QSizeF(960, 540)}));
    // A name a shell would act on: it must reach the converter as one argument.
    const QString deck = dir.filePath(QStringLiteral("Sunday; rm -rf $HOME `x`.pptx"));
    QFile(pdf).copy(deck);
    const QString log = dir.filePath(QStringLiteral("args.log"));
    qputenv("FAKE_SOFFICE_LOG", log.toUtf8());
    qputenv("FAKE_SOFFICE_PDF", pdf.toUtf8());
    qputenv("QIV_SOFFICE", soffice.toUtf8());

    QString error;
    const QString out = dir.filePath(QStringLiteral("out"));
    const QStringList pages = DeckRasterizer::rasterize(deck, out, &error);
    qunsetenv("QIV_SOFFICE");
    qunsetenv("FAKE_SOFFICE_PDF");
    QCOMPARE(error, QString());
    QCOMPARE(pages.size(), 3);
    QVERIFY(QFile::exists(out + QStringLiteral("/Sunday; rm -rf $HOME `x`.pdf")));

    const QStringList args = readLines(log);
    QCOMPARE(args.size(), 7);
    QVERIFY(args.at(0).startsWith(QLatin1String("-env:UserInstallation=file:///")));
    QCOMPARE(args.mid(1), (QStringList{"--headless", "--convert-to", "pdf", "--outdir",
                                       QDir(out).absolutePath(), deck}));
}

void TestDeckRasterizer::hungConverterIsKilledAtTheTimeOut()
{
    QTemporaryDir dir;
    const QString soffice = writeFakeSoffice(dir.path());
    const QString deck = dir.filePath(QStringLiteral("slow.odp"));
    QFile(deck).open(QIODevice::WriteOnly);
    qputenv("FAKE_SOFFICE_LOG", dir.filePath(QStringLiteral("args.log")).toUtf8());
    qputenv("FAKE_SOFFICE_SLEEP", "30");
    QString error;
    QElapsedTimer timer;
    timer.start();
    const QStringList pages = DeckRasterizer::convertWithLibreOffice(
            soffice, deck, dir.filePath(QStringLiteral("out")), &error, 15000, 300);
    qunsetenv("FAKE_SOFFICE_SLEEP");
    QVERIFY(pages.isEmpty());
    QCOMPARE(error, QStringLiteral("LibreOffice timed out converting the deck."));
    QVERIFY2(timer.elapsed() < 20000, "the converter was waited for, not killed");
}

void TestDeckRasterizer::converterWithoutOutputFails()
{
    QTemporaryDir dir;
    const QString soffice = writeFakeSoffice(dir.path());
    const QString deck = dir.filePath(QStringLiteral("empty.odp"));
    QFile(deck).open(QIODevice::WriteOnly);
    qputenv("FAKE_SOFFICE_LOG", dir.filePath(QStringLiteral("args.log")).toUtf8());
    qunsetenv("FAKE_SOFFICE_PDF");
    QString error;
    QVERIFY(DeckRasterizer::convertWithLibreOffice(soffice, deck, dir.path(), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("LibreOffice did not produce a PDF for this deck."));

    // An older deck's PDF of the same name in the output folder is not taken for the output.
    QVERIFY(decks::makePdf(dir.filePath(QStringLiteral("empty.pdf")), {QSizeF(720, 405)}));
    error.clear();
    QVERIFY(DeckRasterizer::convertWithLibreOffice(soffice, deck, dir.path(), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("LibreOffice did not produce a PDF for this deck."));
    QVERIFY(QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files).isEmpty());

    QVERIFY(DeckRasterizer::convertWithLibreOffice(dir.filePath(QStringLiteral("no-such-program")),
                                                   deck, dir.path(), &error)
                    .isEmpty());
    QCOMPARE(error, QStringLiteral("Could not launch LibreOffice."));
}

void TestDeckRasterizer::sofficeSearchSkipsAMissingOverride()
{
    QTemporaryDir dir;
    const QString soffice = writeFakeSoffice(dir.path());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8());
    qputenv("QIV_SOFFICE", dir.filePath(QStringLiteral("missing/soffice")).toUtf8());
    const QString found = DeckRasterizer::findSoffice();
    qputenv("PATH", path);
    qunsetenv("QIV_SOFFICE");
    QCOMPARE(found, soffice);
}

void TestDeckRasterizer::callerKeepsRunningWhileADeckConverts()
{
    QTemporaryDir dir;
    const QString soffice = writeFakeSoffice(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("made.pdf"));
    QVERIFY(decks::makePdf(pdf, {QSizeF(960, 540)}));
    const QString deck = dir.filePath(QStringLiteral("deck.odp"));
    QFile(deck).open(QIODevice::WriteOnly);
    qputenv("FAKE_SOFFICE_LOG", dir.filePath(QStringLiteral("args.log")).toUtf8());
    qputenv("FAKE_SOFFICE_PDF", pdf.toUtf8());
    qputenv("FAKE_SOFFICE_SLEEP", "1");
    qputenv("QIV_SOFFICE", soffice.toUtf8());

    // Stands for the outputs' frame timer: it must keep firing during the conversion.
    int ticks = 0;
    QTimer frames;
    frames.setInterval(20);
    connect(&frames, &QTimer::timeout, this, [&] { ++ticks; });
    frames.start();
    QString error;
    const QStringList pages = DeckRasterizer::rasterizeResponsively(
            deck, dir.filePath(QStringLiteral("out")), &error);
    qunsetenv("FAKE_SOFFICE_SLEEP");
    qunsetenv("FAKE_SOFFICE_PDF");
    qunsetenv("QIV_SOFFICE");
    QCOMPARE(error, QString());
    QCOMPARE(pages.size(), 1);
    QVERIFY2(ticks >= 10, qPrintable(QStringLiteral("only %1 frames while converting").arg(ticks)));
}

// PDFs that would hold the program: a page tree that lists itself (the PDF library loops
// for ever opening it), a 120 KB file of 20,000 pages (one page listed 20,000 times), and a
// deck that takes longer to render than it may. Each ends in its time with its reason; the
// renderer that loops is ended.
void TestDeckRasterizer::hostilePdfsAreBounded_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("renderTimeoutMs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("refused");
    const QByteArray catalogue = "<< /Type /Catalog /Pages 2 0 R >>";
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 960 540] >>";
    QTest::newRow("a page tree that lists itself")
            << decks::pdfOfObjects(
                       {catalogue, "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>", page})
            << 120000 << "Could not open the PDF for rendering." << false;
    QByteArray kids;
    for (int i = 0; i < 20000; ++i)
        kids += "3 0 R ";
    QTest::newRow("20,000 pages")
            << decks::pdfOfObjects(
                       {catalogue, "<< /Type /Pages /Kids [" + kids + "] /Count 20000 >>", page})
            << 120000
            << "The deck has 20000 pages, and a deck may have at most 1000, so it was not "
               "imported."
            << true;
    kids = QByteArray();
    for (int i = 0; i < 1000; ++i)
        kids += "3 0 R ";
    QTest::newRow("slower than its time")
            << decks::pdfOfObjects(
                       {catalogue, "<< /Type /Pages /Kids [" + kids + "] /Count 1000 >>", page})
            << 1000 << "Rendering the deck's pages took longer than 1 second(s), so it was stopped."
            << true;
}

void TestDeckRasterizer::hostilePdfsAreBounded()
{
    QFETCH(QByteArray, pdf);
    QFETCH(int, renderTimeoutMs);
    QFETCH(QString, message);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.pdf"));
    QVERIFY(test::writeTreeFile(path, pdf));
    QString error;
    DeckRasterizer::Run run;
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QStringList pages
            = DeckRasterizer::renderPdfPages(path, out, &error, &run, 2000, renderTimeoutMs);
    QVERIFY(pages.isEmpty());
    QCOMPARE(error, message);
    QCOMPARE(run.refused, refused);
    QVERIFY(!run.cancelled);
    // Nothing of the renderer is left running.
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), path});
    QVERIFY(pgrep.waitForFinished(5000));
    QCOMPARE(pgrep.readAllStandardOutput().trimmed(), QByteArray());
}

// Cancel while a deck converts: a PDF whose renderer hangs, and a LibreOffice that takes its
// time. The conversion ends at once, cancelled, while the caller keeps running.
void TestDeckRasterizer::cancelEndsTheConversion_data()
{
    QTest::addColumn<QString>("deck");
    QTest::newRow("a PDF that hangs the renderer") << "hang.pdf";
    QTest::newRow("LibreOffice converting") << "slow.odp";
}

void TestDeckRasterizer::cancelEndsTheConversion()
{
    QFETCH(QString, deck);
    QTemporaryDir dir;
    const QString path = dir.filePath(deck);
    if (deck.endsWith(QLatin1String(".pdf"))) {
        QVERIFY(test::writeTreeFile(path, decks::selfListingPdf()));
    } else {
        QFile(path).open(QIODevice::WriteOnly);
        qputenv("QIV_SOFFICE", writeFakeSoffice(dir.path()).toUtf8());
        qputenv("FAKE_SOFFICE_LOG", dir.filePath(QStringLiteral("args.log")).toUtf8());
        qputenv("FAKE_SOFFICE_SLEEP", "60");
    }
    int asked = 0;
    QString error;
    DeckRasterizer::Run run;
    QElapsedTimer timer;
    timer.start();
    const QStringList pages = DeckRasterizer::rasterizeResponsively(
            path, dir.filePath(QStringLiteral("out")), &error, [&] { return ++asked < 4; }, &run);
    qunsetenv("FAKE_SOFFICE_SLEEP");
    qunsetenv("QIV_SOFFICE");
    QVERIFY(pages.isEmpty());
    QVERIFY(run.cancelled);
    QCOMPARE(error, QStringLiteral("The import of the deck was cancelled."));
    QCOMPARE(asked, 4);
    QVERIFY2(timer.elapsed() < 10000, "the conversion went on after Cancel");
}

void TestDeckRasterizer::libreOfficeConvertsARealDeck()
{
    qunsetenv("QIV_SOFFICE");
    const QString soffice = DeckRasterizer::findSoffice();
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir dir;
    const QString deck = dir.filePath(QStringLiteral("Welcome.odp"));
    QVERIFY(decks::makeOdp(deck, {QStringLiteral("Welcome"), QStringLiteral("Announcements")}));
    QString error;
    const QStringList pages = DeckRasterizer::rasterizeResponsively(
            deck, dir.filePath(QStringLiteral("out")), &error);
    QCOMPARE(error, QString());
    QCOMPARE(pages.size(), 2);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out/Welcome.pdf"))));
    const QImage first(pages.first());
    QCOMPARE(first.height() == 1080 || first.width() == 1920, true);
}

QTEST_MAIN(TestDeckRasterizer)
#include "tst_deckrasterizer.moc"
