// Text recognition through the real Tesseract engine, on pictures drawn in the
// bundled fonts.

#include "bible/textrecognizer.h"

#include "resources/builtinfonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <future>

using namespace qiv;

namespace {

// Draws one text line per entry in black. A height of 0 is worked out from the lines: three at 56
// pixels give 3 * 112 + 100 = 436, and an empty list still gives a 100 pixel high page.
QImage page(const QStringList &lines, QSize size = {1400, 0}, int pixelSize = 56)
{
    if (size.height() == 0)
        size.setHeight(int(lines.size()) * pixelSize * 2 + 100);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent); // transparent reads as paper
    QPainter painter(&image);
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText() takes the baseline, not the top, so the first line sits one font size below the
    // 60 pixel margin, at 116 for the default size.
    int y = 60 + pixelSize;
    for (const QString &line : lines) {
        painter.drawText(60, y, line);
        y += pixelSize * 2;
    }
    return image;
}

// Serves both as the text drawn and as the text expected back, so the two cannot drift apart.
const QStringList kBulletin{QStringLiteral("Call to worship: Psalm 95:1-7"),
                            QStringLiteral("Reading John 3:16"),
                            QStringLiteral("Sermon on Romans 8:28")};

// Points Tesseract at another data folder for the length of a scope. The variable belongs to the
// whole process, so no other recognition should run meanwhile. Declare it after the temporary
// folder, so that the old value is back before the folder is removed.
class DataFolder
{
public:
    explicit DataFolder(const QByteArray &path) : m_old(qgetenv("TESSDATA_PREFIX"))
    {
        qputenv("TESSDATA_PREFIX", path);
    }
    ~DataFolder()
    {
        // An empty saved value is taken as "was not set", because qgetenv() returns the same for
        // both.
        if (m_old.isEmpty())
            qunsetenv("TESSDATA_PREFIX");
        else
            qputenv("TESSDATA_PREFIX", m_old);
    }

private:
    QByteArray m_old;
};

} // namespace

class TstTextRecognizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsLinesInOrder();
    void nullPictureFailsFirst();
    void noTrainedDataGivesNoLanguage();
    void oversizedPictureIsScaledNotCut();
    void callsOnTwoThreads();
};

// A failure here stops the remaining tests. Without the font Qt would draw in a substitute, and
// without the English data recognition has nothing to read with.
void TstTextRecognizer::initTestCase()
{
    QVERIFY(registerBuiltInFonts().contains(QStringLiteral("Geist")));
    QVERIFY2(recognitionLanguages().contains(QStringLiteral("eng")),
             "English trained data (tesseract-ocr-eng) is not installed");
}

void TstTextRecognizer::readsLinesInOrder()
{
    const TextRecognizer::Result result = makeTextRecognizer()->recognise(page(kBulletin));
    QCOMPARE(result.status, TextRecognizer::Result::Ok);
    QCOMPARE(result.lines, kBulletin);
    QVERIFY(result.error.isEmpty());

    // A blank page is read without lines.
    const TextRecognizer::Result blank = makeTextRecognizer()->recognise(page({}));
    QCOMPARE(blank.status, TextRecognizer::Result::Ok);
    QVERIFY(blank.lines.isEmpty());
}

void TstTextRecognizer::nullPictureFailsFirst()
{
    QTemporaryDir empty;
    DataFolder folder(QFile::encodeName(empty.path())); // Tesseract would say NoLanguage
    const TextRecognizer::Result result = makeTextRecognizer()->recognise(QImage());
    QCOMPARE(result.status, TextRecognizer::Result::Failed);
    QVERIFY(result.lines.isEmpty());
    // A picture that fails this way carries no message, unlike missing trained data, which must
    // explain itself.
    QVERIFY(result.error.isEmpty());
}

// The picture is readable, so the empty data folder is the one cause of failure.
void TstTextRecognizer::noTrainedDataGivesNoLanguage()
{
    QTemporaryDir empty;
    DataFolder folder(QFile::encodeName(empty.path()));
    const TextRecognizer::Result result = makeTextRecognizer()->recognise(page(kBulletin));
    QCOMPARE(result.status, TextRecognizer::Result::NoLanguage);
    QVERIFY(result.lines.isEmpty());
    QVERIFY(!result.error.isEmpty());
}

void TstTextRecognizer::oversizedPictureIsScaledNotCut()
{
    // Wider than the limit only: the longer side becomes the limit.
    const QImage wide = page({QStringLiteral("Reading John 3:16")}, {9000, 700}, 300);
    // The height is scaled by the same factor as the width, in whole numbers rounded down.
    QCOMPARE(recognitionImage(wide).size(), QSize(maxRecognitionSide, 700 * maxRecognitionSide / 9000));
    const TextRecognizer::Result result = makeTextRecognizer()->recognise(wide);
    QCOMPARE(result.status, TextRecognizer::Result::Ok);
    QCOMPARE(result.lines, QStringList{QStringLiteral("Reading John 3:16")});
    // A picture within the limit keeps its size; it is not enlarged.
    QCOMPARE(recognitionImage(page({}, {300, 200})).size(), QSize(300, 200));
}

void TstTextRecognizer::callsOnTwoThreads()
{
    const QImage first = page(kBulletin.mid(0, 2));
    const QImage second = page(kBulletin.mid(2));
    const auto recognizer = makeTextRecognizer(); // one object serves both
    // The launch policy forces a thread of its own; the default could defer the call until get().
    // The lambdas hold references, so the pictures and the recognizer must outlive both futures,
    // which their earlier declaration ensures.
    auto a = std::async(std::launch::async, [&] { return recognizer->recognise(first); });
    auto b = std::async(std::launch::async, [&] { return recognizer->recognise(second); });
    const TextRecognizer::Result ra = a.get();
    const TextRecognizer::Result rb = b.get();
    // The pages share no line, so text that crossed between the calls would show up here.
    QCOMPARE(ra.lines, kBulletin.mid(0, 2));
    QCOMPARE(rb.lines, kBulletin.mid(2));
}

// Drawing text needs a GUI application object, which this macro creates when Qt GUI is linked.
QTEST_MAIN(TstTextRecognizer)
#include "tst_textrecognizer.moc"
