// The reference scanner: real Tesseract on a bulletin drawn by the test, a gated
// recogniser for the timing of scans, and a real library for the cues it adds.

#include "bible/textrecognizer.h"
#include "editors/referencescannerdialog.h"
#include "resources/builtinfonts.h"
#include "support/biblefolders.h"
#include "support/enginefixture.h"
#include "support/smallbible.h"
#include "support/englishplurals.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <mutex>

using namespace qiv;
using namespace qiv::test;

namespace {

// Draws black text on white, large and widely spaced, so that real recognition has an easy page to
// read.
QImage bulletin(const QStringList &lines)
{
    const int pixelSize = 56;
    // Each line takes twice the font size, plus 100 pixels of margin: two lines give 2 × 112 + 100
    // = 324 pixels.
    QImage image(1400, int(lines.size()) * pixelSize * 2 + 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Geist is registered in initTestCase, so the page doesn't depend on the fonts installed on
    // the machine.
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText places the baseline at y. The first line sits at 116 and the second at 228, inside
    // the 324 pixels.
    int y = 60 + pixelSize;
    for (const QString &line : lines) {
        painter.drawText(60, y, line);
        y += pixelSize * 2;
    }
    return image;
}

// Answers each picture with scripted lines, holding each answer until released.
class GatedRecognizer : public TextRecognizer
{
public:
    // Called away from the test's thread, which goes on while this waits. Each call takes the next
    // number and returns once more answers have been released than that number: release(1) frees
    // call 0, release(2) frees calls 0 and 1.
    Result recognise(const QImage &image) override
    {
        std::unique_lock lock(m_mutex);
        const int index = m_started++;
        // Wakes waitStarted, which shares this condition variable with the release gate. Both wait
        // with a predicate, so a wake-up meant for the other does no harm.
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_released > index; });
        Result result;
        // The script travels inside the picture, so an answer belongs to its picture whatever
        // order the calls come in. Empty parts are skipped, so an empty script means no lines at
        // all.
        result.lines = image.text(QStringLiteral("lines")).split(u'|', Qt::SkipEmptyParts);
        result.status = image.text(QStringLiteral("status")).toInt();
        result.error = image.text(QStringLiteral("error"));
        return result;
    }
    // Releases add up and may come before the scan, in which case the scan isn't held at all.
    void release(int count = 1)
    {
        std::lock_guard lock(m_mutex);
        m_released += count;
        m_changed.notify_all();
    }
    // Gives false after a minute instead of blocking for good, so a scan that never starts fails
    // the test rather than hanging it.
    bool waitStarted(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_started >= count; });
    }

private:
    // Guards both counters, which are used from the test's thread and the scanning ones.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_started = 0;
    int m_released = 0;
};

// The pixels mean nothing here; GatedRecognizer reads its answer from the three text entries.
QImage scripted(const QString &lines, int status = 0, const QString &error = QString())
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setText(QStringLiteral("lines"), lines);
    image.setText(QStringLiteral("status"), QString::number(status));
    image.setText(QStringLiteral("error"), error);
    return image;
}

// Reads the rows on offer, leaving out hidden ones. The test goes by isHidden() because it also
// works for a dialog that was never shown.
QStringList rowTexts(const QDialog &dialog)
{
    QStringList out;
    for (QPushButton *row : dialog.findChildren<QPushButton *>(QStringLiteral("referenceRow")))
        if (!row->isHidden())
            out.append(row->findChild<QLabel *>(QStringLiteral("referenceText"))->text());
    return out;
}

QString statusText(const QDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("ScannerStatus"))->text();
}

QPlainTextEdit *textBox(const QDialog &dialog)
{
    return dialog.findChild<QPlainTextEdit *>(QStringLiteral("ScannerText"));
}

} // namespace

// Most tests inject a GatedRecognizer, so they decide when a scan ends and what it reads;
// readsAPrintedBulletin and noLanguageData pass none and use real recognition. Scans finish on the
// event loop, so tests wait for scanFinished before they look at rows or status.
class TestReferenceScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void suffixes_data();
    void suffixes();
    void dropTakesTheFirstPicture();
    void readsAPrintedBulletin();
    void noLanguageData();
    void otherFailure();
    void staleScanIsDropped();
    void closingDuringAScanDoesNotWait();
    void typedTextIsParsedAfterAPause();
    void oneCueForTwoClicks();
    void noEngine();
};

void TestReferenceScanner::initTestCase()
{
    test::useEnglishPlurals();
    // Without this font bulletin() would draw with whatever replacement the system picks, so the
    // run stops here.
    QVERIFY(registerBuiltInFonts().contains(QStringLiteral("Geist")));
}

void TestReferenceScanner::suffixes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("png") << "/tmp/a.png" << true;
    QTest::newRow("capitals") << "/tmp/A.PNG" << true;
    QTest::newRow("jpeg") << "/tmp/a.jpeg" << true;
    QTest::newRow("tiff") << "/tmp/a.TIFF" << true;
    QTest::newRow("webp") << "/tmp/a.webp" << true;
    QTest::newRow("pdf") << "/tmp/a.pdf" << false;
    // The whole file name is "png" with no dot before it, so it has no suffix to accept.
    QTest::newRow("no suffix") << "/tmp/png" << false;
}

void TestReferenceScanner::suffixes()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(ReferenceScannerDialog::isAcceptedImageFile(path), accepted);
}

void TestReferenceScanner::dropTakesTheFirstPicture()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("order.pdf"));
    const QString first = dir.filePath(QStringLiteral("FIRST.PNG"));
    const QString second = dir.filePath(QStringLiteral("second.png"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(pdf).open(QIODevice::WriteOnly);
    QVERIFY(scripted(QStringLiteral("John 3:16")).save(first, "PNG"));
    QVERIFY(scripted(QStringLiteral("Romans 8:28")).save(second, "PNG"));
    auto recognizer = std::make_shared<GatedRecognizer>();
    // More releases than scans, so no recognition is held back in this test.
    recognizer->release(10);
    ReferenceScannerDialog dialog(nullptr, nullptr, recognizer);
    QSignalSpy finished(&dialog, &ReferenceScannerDialog::scanFinished);

    QMimeData ignored;
    // Neither entry is usable: one is a local file of the wrong type, the other has a picture's
    // suffix but isn't a local file.
    ignored.setUrls({QUrl::fromLocalFile(pdf), QUrl(QStringLiteral("https://example.org/a.png"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &ignored, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as refused, so that an accepted state afterwards can only come from the
    // dialog.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(&dialog, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    // The PDF comes first and is passed over. Of the two pictures the one in capitals is taken,
    // and the second must not start a scan of its own.
    files.setUrls({QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&dialog, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &drop);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.size(), 1);
    // The PNG's text chunk survives saving, so the scripted lines name the file read.
    QCOMPARE(rowTexts(dialog), QStringList{QStringLiteral("John 3:16")});
}

void TestReferenceScanner::readsAPrintedBulletin()
{
    ReferenceScannerDialog dialog(nullptr, nullptr);
    QSignalSpy finished(&dialog, &ReferenceScannerDialog::scanFinished);
    dialog.scanImage(bulletin({QStringLiteral("Call to worship: Psalm 95:1-7"),
                               QStringLiteral("Reading John 3:16")}));
    // Set by scanImage itself, before the event loop has run.
    QCOMPARE(statusText(dialog), QStringLiteral("Scanning…"));
    QVERIFY(finished.wait(60000));
    QCOMPARE(statusText(dialog), QString());
    QVERIFY2(textBox(dialog)->toPlainText().contains(QStringLiteral("John 3:16")),
             qPrintable(textBox(dialog)->toPlainText()));
    const QStringList rows = rowTexts(dialog);
    QVERIFY2(rows.contains(QStringLiteral("John 3:16")), qPrintable(rows.join(u',')));
    // The page says "Psalm" while the book may be listed as "Psalms", so either form passes.
    QVERIFY(rows.contains(QStringLiteral("Psalms 95:1-7")) || rows.contains(QStringLiteral("Psalm 95:1-7")));
    // Compared with the number of rows instead of a fixed 2, because real recognition may find
    // more on the page.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("ScannerCount"))->text(),
             QStringLiteral("%1 REFS DETECTED").arg(rows.size()));
    // A scan fills the text box without starting the typing pause.
    QVERIFY(!dialog.findChild<QTimer *>(QStringLiteral("ScannerDebounce"))->isActive());
}

void TestReferenceScanner::noLanguageData()
{
    // An empty folder named in TESSDATA_PREFIX leaves Tesseract without any language data, even on
    // a machine where it is installed.
    QTemporaryDir empty;
    const QByteArray old = qgetenv("TESSDATA_PREFIX");
    qputenv("TESSDATA_PREFIX", empty.path().toLocal8Bit());
    ReferenceScannerDialog dialog(nullptr, nullptr);
    QSignalSpy finished(&dialog, &ReferenceScannerDialog::scanFinished);
    textBox(dialog)->setPlainText(QStringLiteral("kept"));
    dialog.scanImage(bulletin({QStringLiteral("John 3:16")}));
    QVERIFY(finished.wait(60000));
    // Put back before the status is checked, because a failed check returns at once and would
    // leave later tests with the empty folder. An empty old value is treated as unset.
    if (old.isEmpty())
        qunsetenv("TESSDATA_PREFIX");
    else
        qputenv("TESSDATA_PREFIX", old);
    QVERIFY(statusText(dialog).contains(QStringLiteral("Tesseract language data")));
    QVERIFY(!statusText(dialog).contains(QStringLiteral("Windows")));
}

void TestReferenceScanner::otherFailure()
{
    auto recognizer = std::make_shared<GatedRecognizer>();
    recognizer->release(1);
    ReferenceScannerDialog dialog(nullptr, nullptr, recognizer);
    QSignalSpy finished(&dialog, &ReferenceScannerDialog::scanFinished);
    dialog.scanImage(scripted(QString(), 2, QStringLiteral("engine broke")));
    QVERIFY(finished.wait(60000));
    // The recogniser's own words, "engine broke", are not shown; the user gets a general message.
    QCOMPARE(statusText(dialog), QStringLiteral("Couldn't read the image."));
    // A picture that is no picture never starts a scan.
    dialog.scanImage(QImage());
    QCOMPARE(finished.size(), 1);
}

void TestReferenceScanner::staleScanIsDropped()
{
    // Nothing is released yet, so both scans below are held inside the recogniser.
    auto recognizer = std::make_shared<GatedRecognizer>();
    ReferenceScannerDialog dialog(nullptr, nullptr, recognizer);
    QSignalSpy finished(&dialog, &ReferenceScannerDialog::scanFinished);
    dialog.scanImage(scripted(QStringLiteral("Romans 8:28")));
    // Waiting here makes sure that Romans is call 0 and John is call 1. The second scan then
    // starts while the first is still held, so scans don't queue behind each other.
    QVERIFY(recognizer->waitStarted(1));
    dialog.scanImage(scripted(QStringLiteral("John 3:16")));
    QVERIFY(recognizer->waitStarted(2));
    recognizer->release(2); // the first answer may well arrive last
    QVERIFY(finished.wait(60000));
    QTest::qWait(50); // let the other hand-back arrive too
    // The overtaken scan gives no signal and no rows, whichever answer came back first.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(rowTexts(dialog), QStringList{QStringLiteral("John 3:16")});
}

void TestReferenceScanner::closingDuringAScanDoesNotWait()
{
    auto recognizer = std::make_shared<GatedRecognizer>();
    {
        // The inner block destroys the dialog while its scan is held. The release comes only after
        // the block, so a destructor that waited for the scan would never return.
        ReferenceScannerDialog dialog(nullptr, nullptr, recognizer);
        dialog.scanImage(scripted(QStringLiteral("John 3:16")));
        QVERIFY(recognizer->waitStarted(1));
    } // returns while the recognition still runs
    // The test holds one reference, so a count above 1 means the running scan keeps the recogniser
    // alive without the dialog.
    QVERIFY(recognizer.use_count() > 1);
    recognizer->release(1);
    // The worker lets go of its copies and its thread goes away.
    QTRY_COMPARE_WITH_TIMEOUT(recognizer.use_count(), 1L, 30000);
}

void TestReferenceScanner::typedTextIsParsedAfterAPause()
{
    auto recognizer = std::make_shared<GatedRecognizer>();
    recognizer->release(1);
    ReferenceScannerDialog dialog(nullptr, nullptr, recognizer);
    QSignalSpy finished(&dialog, &ReferenceScannerDialog::scanFinished);
    // An empty scan comes first, so typing is tested on a dialog that has already finished one.
    dialog.scanImage(scripted(QString(), 1));
    QVERIFY(finished.wait(60000));
    auto *debounce = dialog.findChild<QTimer *>(QStringLiteral("ScannerDebounce"));
    QCOMPARE(debounce->interval(), 350);
    QTest::keyClicks(textBox(dialog), QStringLiteral("Read John 3:16"));
    QVERIFY(debounce->isActive());
    // Right after the last key the pause is still running, so nothing has been parsed yet.
    QCOMPARE(rowTexts(dialog), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(dialog), QStringList{QStringLiteral("John 3:16")}, 30000);
    // Replacing the whole text also starts the pause, and rows that no longer match are taken
    // away.
    textBox(dialog)->setPlainText(QStringLiteral("No reference here."));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.findChild<QLabel *>(QStringLiteral("ScannerCount"))->text(),
                 QStringLiteral("0 REFS DETECTED"), 30000);
    QCOMPARE(rowTexts(dialog), QStringList());
}

void TestReferenceScanner::oneCueForTwoClicks()
{
    EngineFixture fixture;
    BibleFolders folders;
    // The small Bible is written before the dialog is built, so it is there when a verse is looked
    // up.
    writeSmallBible(folders.dataBibles(), QStringLiteral("small.json"));
    ReferenceScannerDialog dialog(fixture.engine(), nullptr,
                                  std::make_shared<GatedRecognizer>());
    // No scan is needed here: text put into the box is parsed after the pause like typed text, and
    // the recogniser is never called.
    textBox(dialog)->setPlainText(QStringLiteral("John 3:16 and Acts 8:36-37"));
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(dialog).size(), 2, 30000);
    const qsizetype before = fixture->runningOrder().cues().size();
    QList<QPushButton *> rows = dialog.findChildren<QPushButton *>(QStringLiteral("referenceRow"));
    QPushButton *john = nullptr;
    QPushButton *acts = nullptr;
    // Rows are told apart by their text, so the test doesn't depend on the order in which
    // findChildren returns them.
    for (QPushButton *row : rows) {
        const QString text = row->findChild<QLabel *>(QStringLiteral("referenceText"))->text();
        (text.startsWith(QStringLiteral("John")) ? john : acts) = row;
    }
    john->click();
    // The second click on the same row must add nothing, so the order grows by one cue and not
    // two.
    john->click();
    QCOMPARE(fixture->runningOrder().cues().size(), before + 1);
    // Refers into the running order itself, so it is used up before the next click adds a cue,
    // which may move the list's contents.
    const Cue &cue = fixture->runningOrder().cues().constLast();
    QCOMPARE(cue.kind, CueKind::scripture);
    QCOMPARE(cue.title, QStringLiteral("John 3:16"));
    // value(0) gives an empty slide when there is none, so a cue without slides fails the
    // comparison instead of stopping the program.
    QCOMPARE(cue.slides.value(0).verses, QStringList{smallBibleVerse(QStringLiteral("John"), 3, 16)});
    // A verse the translation lacks is left out.
    acts->click();
    // The small Bible has Acts 8:36 but not 8:37, so the range 36-37 gives a slide with one verse.
    QCOMPARE(fixture->runningOrder().cues().size(), before + 2);
    QCOMPARE(fixture->runningOrder().cues().constLast().slides.value(0).verses,
             QStringList{smallBibleVerse(QStringLiteral("Acts"), 8, 36)});
}

void TestReferenceScanner::noEngine()
{
    ReferenceScannerDialog dialog(nullptr, nullptr, std::make_shared<GatedRecognizer>());
    textBox(dialog)->setPlainText(QStringLiteral("John 3:16"));
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(dialog), QStringList{QStringLiteral("John 3:16")}, 30000);
    // With no engine there is nowhere to add a cue; the click must do no harm and the row stays.
    dialog.findChild<QPushButton *>(QStringLiteral("referenceRow"))->click();
    QCOMPARE(rowTexts(dialog), QStringList{QStringLiteral("John 3:16")});
}

// Written out instead of QTEST_MAIN because prepareBibleTestProcess has to run before the
// QApplication exists, and the naming right after it and before any test.
int main(int argc, char **argv)
{
    prepareBibleTestProcess();
    QApplication app(argc, argv);
    nameBibleTestApplication();
    TestReferenceScanner test;
    // qExec gives the number of failed tests, so any failure makes the exit code non-zero.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_referencescanner.moc"
