// The stock picture browser against a Pixabay-protocol fake on the loopback interface,
// with a real library: searching, the results grid, downloads and their names.

#include "cloud/secretseal.h"
#include "editors/pixabaybrowserdialog.h"
#include "support/enginefixture.h"
#include "support/fakehttpserver.h"
#include "support/fakepixabay.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

using namespace qiv;
using namespace qiv::test;

namespace {

// The text is unusual enough that failuresNeverShowTheKey can search the status line for it
// without a chance match.
const QString kKey = QStringLiteral("px-secret-4711");

// Ids count up from 1, so hits(1) holds one picture with id 1. unwritableFileAddsNothing relies on
// that when it expects the download to be called 1.png.
QList<PixabayHit> hits(int count)
{
    QList<PixabayHit> out;
    for (int i = 1; i <= count; ++i) {
        PixabayHit hit;
        hit.id = i;
        out.append(hit);
    }
    return out;
}

} // namespace

class TestPixabayBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void blankReturnDoesNothing();
    void chipSearchesAndKeepsTheField();
    void resultsInRowsOfThree();
    void noResults();
    void failuresNeverShowTheKey_data();
    void failuresNeverShowTheKey();
    void downloadNames_data();
    void downloadNames();
    void downloadStaysInTheFolderAndTwiceGoesToOnePath();
    void unwritableFileAddsNothing();
    void noKey();

private:
    QLabel *status() const { return m_dialog->findChild<QLabel *>(QStringLiteral("StockStatus")); }
    QLineEdit *field() const { return m_dialog->findChild<QLineEdit *>(QStringLiteral("StockSearch")); }
    // The dialog is never shown in these tests, so isVisible() would be false for every tile.
    // isHidden() is true only for a tile that was itself hidden, so it still tells current results
    // from withdrawn ones.
    QList<QToolButton *> tiles() const
    {
        QList<QToolButton *> out;
        for (QToolButton *tile : m_dialog->findChildren<QToolButton *>(QStringLiteral("StockTile")))
            if (!tile->isHidden())
                out.append(tile);
        return out;
    }
    // Goes through the Return key rather than calling the dialog, so the checks for blank text and
    // for a missing key are exercised as well.
    void search(const QString &text)
    {
        field()->setText(text);
        QTest::keyClick(field(), Qt::Key_Return);
    }

    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<FakeHttpServer> m_fake;
    // Built on a reference to *m_fake, so it must never outlive the server.
    std::unique_ptr<FakePixabay> m_pixabay;
    std::unique_ptr<PixabayBrowserDialog> m_dialog;
};

void TestPixabayBrowser::initTestCase()
{
    // Registering the list type lets a queued signal carry it.
    qRegisterMetaType<QList<StockAsset>>();
}

// Runs before each test function. The server has to listen before its origin is stored, and origin
// and key have to be stored before the dialog is built, because the dialog already reports a
// missing key on construction.
void TestPixabayBrowser::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    m_fake = std::make_unique<FakeHttpServer>();
    QVERIFY(m_fake->listen());
    m_pixabay = std::make_unique<FakePixabay>(*m_fake);
    QSettings().setValue(QStringLiteral("stock/apiOrigin"), m_fake->origin());
    QVERIFY(SecretSeal::writeSecret(QStringLiteral("stock/pixabayKey"), kKey));
    // A variable set in the shell that runs the tests could otherwise influence which key is in
    // use.
    qunsetenv("QIV_PIXABAY_KEY");
    // noKey builds its own dialog after taking the key away. The QByteArray makes this a
    // comparison of text; two plain char pointers would be compared by address.
    if (QByteArray(QTest::currentTestFunction()) != "noKey")
        m_dialog = std::make_unique<PixabayBrowserDialog>(m_fixture->engine(), nullptr);
}

// Tears down in the reverse order of init: the dialog goes before the server and engine it works
// with, and the fake protocol goes before the server it refers to.
void TestPixabayBrowser::cleanup()
{
    m_dialog.reset();
    m_pixabay.reset();
    m_fake.reset();
    m_fixture.reset();
}

void TestPixabayBrowser::blankReturnDoesNothing()
{
    const QString before = status()->text();
    // Spaces alone and an empty field are both tried; neither may change the status or send a
    // request.
    search(QStringLiteral("   "));
    search(QString());
    QCOMPARE(status()->text(), before);
    QCOMPARE(m_fake->requestCount(), 0);
}

void TestPixabayBrowser::chipSearchesAndKeepsTheField()
{
    // Button 1 of the group switches to videos, which is why the request below is expected under
    // /api/videos/.
    m_dialog->findChild<QButtonGroup *>()->button(1)->click();
    field()->setText(QStringLiteral("typed words"));
    QToolButton *worship = nullptr;
    // Several tool buttons can share the object name SegBtn, so the chip is picked by its label.
    for (QToolButton *chip : m_dialog->findChildren<QToolButton *>(QStringLiteral("SegBtn")))
        if (chip->text() == QStringLiteral("WORSHIP"))
            worship = chip;
    QVERIFY(worship);
    worship->click();
    // Read before the event loop runs again, so the click itself must set this text, not the
    // reply.
    QCOMPARE(status()->text(), QStringLiteral("Searching…"));
    QVERIFY(m_fake->waitForRequests(1));
    const RecordedRequest request = m_fake->lastRequest();
    QCOMPARE(request.path, QByteArray("/api/videos/"));
    // The chip sends its own phrase, neither its label nor the words in the field. FullyDecoded
    // turns escapes such as %20 back into characters before the comparison.
    QCOMPARE(QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
             QStringLiteral("worship church cross"));
    QCOMPARE(field()->text(), QStringLiteral("typed words"));
}

void TestPixabayBrowser::resultsInRowsOfThree()
{
    // Seven pictures fill two rows and start a third, so both the wrap and the unfinished row are
    // covered.
    m_pixabay->setHits(QStringLiteral("cross"), hits(7));
    search(QStringLiteral("cross"));
    QTRY_COMPARE(status()->text(), QStringLiteral("7 results — click to add to the media library."));
    auto *grid = m_dialog->findChild<QGridLayout *>();
    QCOMPARE(grid->count(), 7);
    QList<int> perRow(3, 0);
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // perRow has three entries, so the row must be checked before it is used as an index.
        QVERIFY(row < 3 && column < 3);
        ++perRow[row];
    }
    QCOMPARE(perRow, (QList<int>{3, 3, 1}));
    // Thumbnails arrive as tile icons.
    QTRY_VERIFY(!tiles().constFirst()->icon().isNull());
    // Switching to videos starts nothing and keeps the picture tiles.
    const int requests = m_fake->requestCount();
    m_dialog->findChild<QButtonGroup *>()->button(1)->click();
    QCOMPARE(tiles().size(), 7);
    QCOMPARE(m_fake->requestCount(), requests);
}

void TestPixabayBrowser::noResults()
{
    m_pixabay->setHits(QStringLiteral("cross"), hits(2));
    search(QStringLiteral("cross"));
    // Waiting for two tiles first makes the later count of zero prove that old results are removed
    // by an empty answer.
    QTRY_COMPARE(tiles().size(), 2);
    search(QStringLiteral("nothing here"));
    QTRY_COMPARE(status()->text(), QStringLiteral("No results."));
    QCOMPARE(tiles().size(), 0);
}

void TestPixabayBrowser::failuresNeverShowTheKey_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::newRow("too many requests") << 429;
    QTest::newRow("server error") << 500;
}

void TestPixabayBrowser::failuresNeverShowTheKey()
{
    QFETCH(int, httpStatus);
    m_pixabay->failSearches(httpStatus);
    search(QStringLiteral("cross"));
    // Qt's text for a failed reply quotes the request URL, and the Pixabay API takes the key as a
    // query parameter. Passing that text on unchanged would put the key on screen, so the status
    // may name the HTTP code but not the key.
    QTRY_VERIFY(status()->text().startsWith(QStringLiteral("Pixabay: ")));
    QVERIFY(status()->text().contains(QString::number(httpStatus)));
    QVERIFY(!status()->text().contains(kKey));
}

void TestPixabayBrowser::downloadNames_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("with a query") << "https://cdn.example.org/get/photo-123.jpg?key=abc"
                                  << "photo-123.jpg";
    // %20 is a space and %C3%A9 is the UTF-8 form of é, so the name is decoded as UTF-8.
    QTest::newRow("decoded") << "https://cdn.example.org/a%20b%C3%A9.png" << "a bé.png";
    // The last path segment is taken before decoding. It decodes to ../../evil.png, and each slash
    // then becomes an underscore; decoding first would have left just evil.png.
    QTest::newRow("encoded slash") << "https://cdn.example.org/img/..%2F..%2Fevil.png"
                                   << ".._.._evil.png";
    QTest::newRow("backslash") << "https://cdn.example.org/img/a%5Cb.png" << "a_b.png";
    // The line feed (%0A) and the null character (%00) each become one underscore.
    QTest::newRow("control characters") << "https://cdn.example.org/img/a%0Ab%00.png"
                                        << "a_b_.png";
    // This segment decodes to "..", the parent folder, which can't be a file name. The name then
    // falls back to pixabay- and the hash of the whole URL in hexadecimal. The seed 0 keeps that
    // hash independent of Qt's per-process random seed.
    const QString dotDot = QStringLiteral("https://cdn.example.org/img/%2E%2E");
    QTest::newRow("dot dot") << dotDot
                             << QStringLiteral("pixabay-%1").arg(qHash(dotDot, 0), 0, 16);
    const QString dot = QStringLiteral("https://cdn.example.org/img/%2E");
    QTest::newRow("dot") << dot << QStringLiteral("pixabay-%1").arg(qHash(dot, 0), 0, 16);
    // The URL ends in a slash, so its last segment is empty and the same fallback applies.
    const QString slash = QStringLiteral("https://cdn.example.org/img/");
    QTest::newRow("no segment") << slash
                                << QStringLiteral("pixabay-%1").arg(qHash(slash, 0), 0, 16);
}

void TestPixabayBrowser::downloadNames()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(PixabayBrowserDialog::downloadFileName(url), name);
}

void TestPixabayBrowser::downloadStaysInTheFolderAndTwiceGoesToOnePath()
{
    PixabayHit hit;
    hit.id = 9;
    // Decoded, this is ../escaped.png, which would land one level above the download folder; with
    // the slash replaced it is the plain name .._escaped.png.
    hit.fullName = QStringLiteral("..%2Fescaped.png");
    m_pixabay->setHits(QStringLiteral("cross"), {hit});
    search(QStringLiteral("cross"));
    QTRY_COMPARE(tiles().size(), 1);
    const QString folder = PixabayBrowserDialog::downloadFolder();
    tiles().constFirst()->click();
    QCOMPARE(status()->text(), QStringLiteral("Downloading…"));
    // The second click comes before the event loop has run, so two downloads of one picture are
    // under way and end at the same path.
    tiles().constFirst()->click();
    QTRY_COMPARE(status()->text(), QStringLiteral("Added to media library: .._escaped.png"));
    QTRY_COMPARE(m_fake->requests().size(), 4); // search, thumbnail, two downloads
    // Asked again once the fourth request is in, because the second download must end in the same
    // message as the first.
    QTRY_COMPARE(status()->text(), QStringLiteral("Added to media library: .._escaped.png"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/.._escaped.png")));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/../escaped.png")));
    // The name starts with a dot, so on Unix it is listed only with QDir::Hidden. Exactly one
    // entry also means that neither download left a second file behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".._escaped.png")});
    QTRY_VERIFY(!m_fixture->engine()->mediaModel().assets().isEmpty());
}

void TestPixabayBrowser::unwritableFileAddsNothing()
{
    m_pixabay->setHits(QStringLiteral("cross"), hits(1));
    search(QStringLiteral("cross"));
    QTRY_COMPARE(tiles().size(), 1);
    // A folder where the file should go cannot be replaced by it.
    const QString target = PixabayBrowserDialog::downloadFolder() + QStringLiteral("/1.png");
    // The picture has id 1 and is saved as 1.png, so a folder of that name blocks the write while
    // the download itself succeeds.
    QVERIFY(QDir().mkpath(target));
    tiles().constFirst()->click();
    QTRY_COMPARE(status()->text(), QStringLiteral("Pixabay: Can't write %1").arg(target));
    QVERIFY(m_fixture->engine()->mediaModel().assets().isEmpty());
}

void TestPixabayBrowser::noKey()
{
    // The key stored by init is cleared through SecretSeal and then removed from the settings,
    // before the dialog is built and looks for it.
    SecretSeal::writeSecret(QStringLiteral("stock/pixabayKey"), QString());
    QSettings().remove(QStringLiteral("stock/pixabayKey"));
    m_dialog = std::make_unique<PixabayBrowserDialog>(m_fixture->engine(), nullptr);
    QVERIFY(status()->text().startsWith(QStringLiteral("Stock media needs a Pixabay API key.")));
    QVERIFY(status()->text().contains(QStringLiteral("\"stock/pixabayKey\"")));
    const QString before = status()->text();
    // Without a key a search is ignored: the hint stays in place and nothing is sent.
    search(QStringLiteral("cross"));
    QCOMPARE(status()->text(), before);
    QCOMPARE(m_fake->requestCount(), 0);
}

QTEST_MAIN(TestPixabayBrowser)
#include "tst_pixabaybrowser.moc"
