// The words of added files, read on this computer, by file type.

#include "assistant/askqivinputs.h"
#include "support/deckfixtures.h"
#include "support/zipfixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv::askqivinputs;
namespace zip = qiv::test::zip;

namespace {

// Returns the path so that calls can be nested as read(write(...)). Writing the same name again in
// the same folder reuses the path.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    zip::writeFile(path, bytes);
    return path;
}

// The body is inserted as it is, so it has to be well-formed XML that uses the w: prefix.
QByteArray documentXml(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        + body + "</w:body></w:document>";
}

// A PDF of three pages whose second page is blank.
bool makeTextPdf(const QString &path)
{
    QPdfWriter writer(path);
    // At 72 dots an inch one unit is one point, so the text starts an inch from the left of the
    // page. This is set before the painter begins, which takes its coordinates from it.
    writer.setResolution(72);
    // The painter is destroyed before the writer, and that ends the document. The PDF is complete
    // only once this function has returned.
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    painter.drawText(72, 100, QStringLiteral("Welcome home"));
    // The first call ends page one and the second leaves page two with nothing drawn on it.
    writer.newPage();
    writer.newPage();
    painter.drawText(72, 100, QStringLiteral("Go in peace"));
    return true;
}

} // namespace

class TstAskQIVInputs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and data row. The recogniser is global, and the one set below
    // captures a local variable by reference, so leaving it in place would let later tests call it
    // with a dangling reference.
    void cleanup() { textRecognizer() = nullptr; }
    void textFiles_data();
    void textFiles();
    void longTextIsCut();
    void pdfSkipsBlankPages();
    void pptxLinesAndNotes();
    void docxParagraphs();
    void brokenFiles_data();
    void brokenFiles();
    void picturesNeedARecogniser();
    void recognisedLines_data();
    void recognisedLines();

private:
    // Shared by all tests in the class, so each uses file names of its own, and missing.txt must
    // never be written.
    QTemporaryDir m_dir;
};

void TstAskQIVInputs::textFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    // Windows line ends become \n, blank lines at both ends go, spaces at line ends go, and the
    // three blank lines in the middle shrink to one.
    QTest::newRow("windows ends, blank runs, trailing spaces")
            << "notes.txt" << QByteArray("\r\n\r\nFirst  \r\nline two\r\n\r\n\r\n\r\nSecond \r\n\r\n")
            << int(ReadError::None) << "First\nline two\n\nSecond";
    QTest::newRow("upper-case suffix") << "Notes.TXT" << QByteArray("Hello") << int(ReadError::None) << "Hello";
    // A carriage return on its own also counts as a line end.
    QTest::newRow("markdown, lone carriage returns") << "plan.md" << QByteArray("# Plan\rItem") << int(ReadError::None)
                                                      << "# Plan\nItem";
    QTest::newRow("utf-8") << "a.text" << QByteArray("Caf\xc3\xa9") << int(ReadError::None) << QString::fromUtf8("Café");
    // The byte E9 followed by a space is not valid UTF-8, so the text is read as Latin-1, where E9
    // is é and E0 is à.
    QTest::newRow("latin-1") << "b.txt" << QByteArray("Caf\xe9 \xe0 la") << int(ReadError::None)
                             << QString::fromUtf8("Café à la");
    // The file can be read but holds no words, which is told apart from a file that cannot be
    // read.
    QTest::newRow("only blank lines") << "c.txt" << QByteArray(" \n\t\n\r\n") << int(ReadError::NoText) << "";
    // The suffix decides, not the content: these bytes would read perfectly well as plain text.
    QTest::newRow("rtf") << "notes.rtf" << QByteArray("{\\rtf1 hi}") << int(ReadError::Unsupported) << "";
    QTest::newRow("no suffix") << "README" << QByteArray("hi") << int(ReadError::Unsupported) << "";
}

void TstAskQIVInputs::textFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(QString, text);
    const Reading reading = read(write(m_dir, name, bytes));
    QCOMPARE(int(reading.error), error);
    QCOMPARE(reading.text, text);
    QVERIFY(!reading.truncated);
}

// Each line is 20 bytes, so the loop ends at exactly 40000. That has to stay above maxTextLength,
// or nothing is cut and the test fails.
void TstAskQIVInputs::longTextIsCut()
{
    QByteArray bytes;
    while (bytes.size() < 40000)
        bytes += "0123456789abcdefghi\n";
    const Reading reading = read(write(m_dir, QStringLiteral("long.txt"), bytes));
    QCOMPARE(reading.error, ReadError::None);
    QVERIFY(reading.truncated);
    QCOMPARE(reading.text.size(), maxTextLength);
    QVERIFY(reading.text.startsWith(QLatin1String("0123456789abcdefghi\n0123")));
}

void TstAskQIVInputs::pdfSkipsBlankPages()
{
    const QString path = m_dir.filePath(QStringLiteral("order.pdf"));
    QVERIFY(makeTextPdf(path));
    const Reading reading = read(path);
    QCOMPARE(reading.error, ReadError::None);
    // Pages are parted by one blank line. The empty page adds nothing, not even a second gap.
    QCOMPARE(reading.text, QStringLiteral("Welcome home\n\nGo in peace"));
}

void TstAskQIVInputs::pptxLinesAndNotes()
{
    const QString path = m_dir.filePath(QStringLiteral("deck.pptx"));
    QVERIFY(qiv::test::decks::makePptx(path, {{{QStringLiteral("Welcome"), QStringLiteral("  ")},
                                                false,
                                                QStringLiteral("  Greet the guests  ")},
                                               {{}, true, QString()},
                                               {{QStringLiteral("Offering"), QStringLiteral("Give gladly")}}}));
    const Reading reading = read(path);
    QCOMPARE(reading.error, ReadError::None);
    // A slide's notes follow its own lines, both trimmed, and the line of two spaces disappears.
    // The second slide has no words and leaves no gap; the others are parted by a blank line.
    QCOMPARE(reading.text, QStringLiteral("Welcome\nGreet the guests\n\nOffering\nGive gladly"));
}

void TstAskQIVInputs::docxParagraphs()
{
    // Covers each kind of break: w:br gives a new line, w:tab a tab, and an empty paragraph a
    // blank line. Other paragraphs are parted by a single line end.
    const QByteArray body = "<w:p><w:r><w:t>Line one</w:t><w:br/><w:t>after break</w:t></w:r></w:p>"
                            "<w:p></w:p>"
                            "<w:p><w:r><w:t>Name</w:t><w:tab/><w:t xml:space=\"preserve\">Role</w:t></w:r></w:p>"
                            "<w:p><w:r><w:t>Closing</w:t></w:r></w:p>";
    const QString path = write(m_dir, QStringLiteral("notes.docx"),
                               zip::archive({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                             {QStringLiteral("word/document.xml"), documentXml(body), true}}));
    const Reading reading = read(path);
    QCOMPARE(reading.error, ReadError::None);
    // The tab survives inside its line (only the line's ends are trimmed).
    QCOMPARE(reading.text, QStringLiteral("Line one\nafter break\n\nName\tRole\nClosing"));
}

void TstAskQIVInputs::brokenFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::newRow("docx that is no zip") << "bad.docx" << QByteArray("not a zip") << int(ReadError::Unreadable);
    // A proper archive without word/document.xml is unreadable, while one whose document has only
    // an empty paragraph is readable and gives NoText.
    QTest::newRow("docx without its document")
            << "empty.docx" << zip::archive({{QStringLiteral("word/styles.xml"), "<x/>"}}) << int(ReadError::Unreadable);
    QTest::newRow("docx without words") << "blank.docx"
                                        << zip::archive({{QStringLiteral("word/document.xml"),
                                                          documentXml("<w:p></w:p>")}})
                                        << int(ReadError::NoText);
    QTest::newRow("pdf that is no pdf") << "bad.pdf" << QByteArray("%PDF-junk") << int(ReadError::Unreadable);
    QTest::newRow("pptx that is no zip") << "bad.pptx" << QByteArray("junk") << int(ReadError::Unreadable);
}

void TstAskQIVInputs::brokenFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QCOMPARE(int(read(write(m_dir, name, bytes)).error), error);
    // A supported suffix with no file behind it gives the same error as damaged content.
    QCOMPARE(int(read(m_dir.filePath(QStringLiteral("missing.txt"))).error), int(ReadError::Unreadable));
}

void TstAskQIVInputs::picturesNeedARecogniser()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString path = m_dir.filePath(QStringLiteral("bulletin.jpg"));
    QVERIFY(image.save(path));
    // Holds only while no recogniser is set, which cleanup() ensures whatever order the tests run
    // in.
    QVERIFY(!canRecogniseText());
    QCOMPARE(read(path).error, ReadError::Unsupported);
    QCOMPARE(fileFilter(), QStringLiteral("*.pptx *.docx *.pdf *.txt *.md"));

    QSize seen;
    // The lines are returned in the wrong order to show that they are sorted by their top. First
    // ends at 10 + 20 = 30 and Second starts at 60; that gap of 30 exceeds the height of 20, so a
    // blank line goes between them.
    textRecognizer() = [&seen](const QImage &picture) {
        seen = picture.size();
        return QList<RecognizedLine>{{QStringLiteral("Second"), 60, 20}, {QStringLiteral("First"), 10, 20}};
    };
    QVERIFY(canRecogniseText());
    QVERIFY(fileFilter().endsWith(QLatin1String(" *.png *.jpg *.jpeg *.heic *.tif *.tiff *.bmp *.webp")));
    const Reading reading = read(path);
    QCOMPARE(reading.error, ReadError::None);
    QCOMPARE(reading.text, QStringLiteral("First\n\nSecond"));
    // The recogniser is handed the picture at its full size.
    QCOMPARE(seen, QSize(40, 20));
    QCOMPARE(read(write(m_dir, QStringLiteral("broken.png"), "no picture")).error, ReadError::Unreadable);
    // heif and gif count as pictures although the file filter does not list them. The check
    // expects lower case, so callers have to convert the suffix first.
    QVERIFY(isPictureSuffix(QStringLiteral("heif")) && isPictureSuffix(QStringLiteral("gif")));
    QVERIFY(!isPictureSuffix(QStringLiteral("JPG")));
}

void TstAskQIVInputs::recognisedLines_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<QString>("text");
    QTest::newRow("gap 50 over lines of 40") << 50.0 << "one\n\ntwo";
    QTest::newRow("gap 10") << 10.0 << "one\ntwo";
    // The gap must be greater than the line height, so an equal one still joins the lines without
    // a blank line.
    QTest::newRow("gap equal to the height") << 40.0 << "one\ntwo";
}

void TstAskQIVInputs::recognisedLines()
{
    QFETCH(double, gap);
    QFETCH(QString, text);
    // Given bottom line first. "one" covers 100 to 140 and "two" starts at 140 plus the gap, so
    // the column value is exactly the space between them.
    QCOMPARE(joinRecognizedLines({{QStringLiteral("two"), 100 + 40 + gap, 40}, {QStringLiteral("one"), 100, 40}}),
             text);
}

// Drawing text into the PDF needs fonts and so a GUI application, which this macro creates when Qt
// Gui is linked.
QTEST_MAIN(TstAskQIVInputs)
#include "tst_askqivinputs.moc"
