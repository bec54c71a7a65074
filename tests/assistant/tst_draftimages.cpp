// Picture candidates of drafts against the Pixabay fake behind the stock
// client: the searches a draft makes, their colours, the candidates, the
// preview cache and the saved pictures.

#include "assistant/draftcolour.h"
#include "assistant/draftimages.h"
#include "support/fakeclock.h"
#include "support/fakepixabay.h"
#include "support/fakeservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace qiv;
using namespace qiv::askqiv;
using qiv::test::FakePixabay;
using qiv::test::FakeResponse;
using qiv::test::PixabayHit;

namespace {

// Makes one slide per query, in order. An empty list gives a draft without slides, so a theme can
// be tested by itself.
Draft draftWithQueries(const QStringList &slideQueries, const std::optional<DraftTheme> &theme = std::nullopt)
{
    Draft draft;
    for (const QString &query : slideQueries) {
        Draft::Slide slide;
        slide.layout = Layout::ImageLeft;
        slide.title = QStringLiteral("Slide");
        slide.imageQuery = query;
        draft.slides.append(slide);
    }
    draft.theme = theme;
    return draft;
}

// Colours are passed as text and not checked, so that tests can hand in unreadable ones such as
// "sunset".
DraftTheme pictureTheme(const QString &background, const QString &accent)
{
    DraftTheme theme;
    theme.name = QStringLiteral("Harvest");
    theme.background = background;
    theme.accent = accent;
    theme.backgroundStyle = BackgroundStyle::Image;
    theme.backgroundImageQuery = QStringLiteral("wheat field");
    return theme;
}

// Waits for one completion of a string callback.
struct PathWait
{
    // Shared with the callback, so a completion that comes after this object is gone still writes
    // to a living list. Paths are appended, not overwritten, so a second completion shows up as a
    // second entry.
    std::shared_ptr<QStringList> got = std::make_shared<QStringList>();
    std::function<void(QString)> callback()
    {
        return [got = got](QString path) { got->append(path); };
    }
    // Runs the event loop until the first completion, or returns false after ms milliseconds. An
    // empty path counts as a completion too, so failures also end the wait.
    bool wait(int ms = 5000) { return QTest::qWaitFor([this] { return !got->isEmpty(); }, ms); }
};

} // namespace

class TstDraftImages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void colourWords_data();
    void colourWords();
    void backgroundColour_data();
    void backgroundColour();
    void queriesDropCaseRepeats();
    void noQueriesCompletesAtOnce();
    void candidatesFromTheStockLibrary();
    void colourRetriedWithout();
    void failedSearchGivesEmptyList();
    void withoutKeyNothingIsAsked();
    void previewCachedAndSafelyNamed();
    void cutOrStalledPreviewLeavesNoFile();
    void saveNames_data();
    void saveNames();
    void stalledSaveFails();

private:
    // Declared before m_pixabay, which is built on its server. Members are destroyed in reverse
    // order, so the server goes last even without cleanup().
    std::unique_ptr<qiv::test::FakeServices> m_services;
    std::unique_ptr<FakePixabay> m_pixabay;
};

// Runs before each test function and again before each table row, so requests, hits and the key
// start afresh. The environment variable is cleared because it also counts as a key and may be set
// on the machine running the tests.
void TstDraftImages::init()
{
    m_services = std::make_unique<qiv::test::FakeServices>();
    QVERIFY(m_services->isListening());
    m_pixabay = std::make_unique<FakePixabay>(m_services->fake());
    QSettings().setValue(QStringLiteral("stock/pixabayKey"), QStringLiteral("px-test"));
    qunsetenv("QIV_PIXABAY_KEY");
}

void TstDraftImages::cleanup()
{
    // The Pixabay fake holds on to the server owned by m_services, so it is released first.
    m_pixabay.reset();
    m_services.reset();
}

// The rows sit close to the limits of the choice. #FF0030 has a hue of about 348.7 and #FF0040 one
// of about 344.9, on either side of 345. Brown #3A2A1A and orange #FF8000 share a hue of 30 and
// differ in lightness and saturation. Near black and near white do have a hue, but they are too
// dark or too light to get a word.
void TstDraftImages::colourWords_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("word");
    QTest::newRow("grey") << "#808080" << "";
    QTest::newRow("near black") << "#1A0505" << "";
    QTest::newRow("near white") << "#FFF0F0" << "";
    QTest::newRow("brown") << "#3A2A1A" << "brown";
    QTest::newRow("red") << "#FF0000" << "red";
    QTest::newRow("red past 345") << "#FF0030" << "red";
    QTest::newRow("pink below 345") << "#FF0040" << "pink";
    QTest::newRow("orange") << "#FF8000" << "orange";
    QTest::newRow("yellow") << "#FFD000" << "yellow";
    QTest::newRow("green") << "#20C040" << "green";
    QTest::newRow("turquoise") << "#20C0C0" << "turquoise";
    QTest::newRow("blue") << "#2060E0" << "blue";
    QTest::newRow("lilac") << "#9040E0" << "lilac";
    QTest::newRow("pink") << "#E040A0" << "pink";
}

void TstDraftImages::colourWords()
{
    QFETCH(QString, colour);
    QFETCH(QString, word);
    QCOMPARE(images::colourWord(*parseHexColour(colour)), word);
}

// The background's own word wins, as brown does over a blue accent. The accent steps in for a mid
// grey or an unreadable background, but not for a dark grey, which gives no colour at all.
void TstDraftImages::backgroundColour_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("colour");
    QTest::newRow("dark grey: none") << "#1A1A1A" << "#FF0000" << "";
    QTest::newRow("light grey: white") << "#F5F5F5" << "#FF0000" << "white";
    QTest::newRow("mid grey: the accent") << "#808080" << "#2060E0" << "blue";
    QTest::newRow("brown background") << "#3A2A1A" << "#2060E0" << "brown";
    QTest::newRow("unreadable: the accent") << "sunset" << "#FF0000" << "red";
    QTest::newRow("neither reads") << "sunset" << "dusk" << "";
}

void TstDraftImages::backgroundColour()
{
    QFETCH(QString, background);
    QFETCH(QString, accent);
    QFETCH(QString, colour);
    const Draft draft = draftWithQueries({QStringLiteral("Sunrise")}, pictureTheme(background, accent));
    const QList<ImageQuery> found = images::queries(draft);
    // Slide queries come first and carry no colour; the theme's background query follows and is
    // the one that gets it.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(0), (ImageQuery{QStringLiteral("Sunrise"), Art::Photo, QString()}));
    QCOMPARE(found.at(1), (ImageQuery{QStringLiteral("wheat field"), Art::Photo, colour}));
}

void TstDraftImages::queriesDropCaseRepeats()
{
    Draft draft = draftWithQueries({QStringLiteral("Sunset"), QStringLiteral("sunset"), QStringLiteral("Cross")});
    draft.art = Art::Vector;
    // The first spelling is the one kept, so "sunset" disappears and "Sunset" stays.
    QCOMPARE(images::queryTexts(draft), (QStringList{QStringLiteral("Sunset"), QStringLiteral("Cross")}));
    QCOMPARE(images::queries(draft).first().art, Art::Vector);
}

void TstDraftImages::noQueriesCompletesAtOnce()
{
    StockImageSearcher searcher;
    bool called = false;
    images::candidates(draftWithQueries({}), &searcher, 6, [&called](ImageCandidates found) {
        called = true;
        QVERIFY(found.isEmpty());
    });
    // No event loop has run since the call, so the callback must have been called before
    // candidates() returned.
    QVERIFY(called);
    QCOMPARE(m_services->fake().requestCount(), 0);
}

void TstDraftImages::candidatesFromTheStockLibrary()
{
    // With a limit of 2, hit 1 is taken, 2 and 3 lack a picture address, and 4 fills the second
    // place; 5 and 6 are left over.
    m_pixabay->setHits(QStringLiteral("Sunset"),
                       {{1}, {2, false, true}, {3, true, false}, {4}, {5}, {6}});
    m_pixabay->setHits(QStringLiteral("Cross"), {{7}, {8}});
    StockImageSearcher searcher;
    int calls = 0;
    ImageCandidates result;
    images::candidates(draftWithQueries({QStringLiteral("Sunset"), QStringLiteral("sunset"), QStringLiteral("Cross")}),
                       &searcher, 2, [&](ImageCandidates found) {
                           ++calls;
                           result = found;
                       });
    QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 5000));
    // Keeps the event loop running a little longer, so that a wrong second completion would be
    // counted. The draft has several searches but must report once, with all results together.
    QTest::qWait(50);
    QCOMPARE(calls, 1);
    // "Sunset" and "sunset" share one entry, stored under the first spelling.
    QCOMPARE(result.keys().size(), 2);
    // Hits without a preview or a full picture are skipped and do not count.
    const QList<ImageCandidate> sunset = result.value(QStringLiteral("Sunset"));
    QCOMPARE(sunset.size(), 2);
    QCOMPARE(sunset.at(0).id, QStringLiteral("pixabay-1"));
    QCOMPARE(sunset.at(1).id, QStringLiteral("pixabay-4"));
    QCOMPARE(sunset.at(0).credit, QStringLiteral("maker"));
    QCOMPARE(sunset.at(0).width, 1920);
    QVERIFY(sunset.at(0).fullUrl.endsWith(QLatin1String("/img/1.png")));
    // Asked for 2, the stock search still asks for 3 a page, as pictures of the draft's kind.
    for (const auto &request : m_services->fake().requests()) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        QCOMPARE(query.queryItemValue(QStringLiteral("per_page")), QStringLiteral("3"));
        QCOMPARE(query.queryItemValue(QStringLiteral("image_type")), QStringLiteral("photo"));
        QCOMPARE(query.queryItemValue(QStringLiteral("key")), QStringLiteral("px-test"));
        // These are slide queries, and a colour filter belongs to the background query alone.
        QVERIFY(!query.hasQueryItem(QStringLiteral("colors")));
    }
}

void TstDraftImages::colourRetriedWithout()
{
    // The background #3A2A1A reads as brown, and the search for brown finds nothing. The two hits
    // are registered without a colour, so they turn up once the filter is dropped.
    m_pixabay->setHits(QStringLiteral("wheat field"), {}, QStringLiteral("brown"));
    m_pixabay->setHits(QStringLiteral("wheat field"), {{11}, {12}});
    StockImageSearcher searcher;
    ImageCandidates result;
    bool done = false;
    images::candidates(draftWithQueries({}, pictureTheme(QStringLiteral("#3A2A1A"), QStringLiteral("#FF0000"))),
                       &searcher, 6, [&](ImageCandidates found) {
                           result = found;
                           done = true;
                       });
    QVERIFY(QTest::qWaitFor([&] { return done; }, 5000));
    QCOMPARE(result.value(QStringLiteral("wheat field")).size(), 2);
    const auto &requests = m_services->fake().requests();
    // Exactly two requests, in this order: with the colour, then without it.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(QUrlQuery(QString::fromUtf8(requests.at(0).query)).queryItemValue(QStringLiteral("colors")),
             QStringLiteral("brown"));
    QVERIFY(!QUrlQuery(QString::fromUtf8(requests.at(1).query)).hasQueryItem(QStringLiteral("colors")));
}

void TstDraftImages::failedSearchGivesEmptyList()
{
    m_pixabay->failSearches(400);
    StockImageSearcher searcher;
    // The optional tells "not called yet" apart from "called with an empty list".
    std::optional<QList<ImageCandidate>> got;
    // A colour is given on purpose: without one there would be nothing to drop, and the count of
    // one request below would prove nothing.
    searcher.search(ImageQuery{QStringLiteral("Sunset"), Art::Photo, QStringLiteral("red")}, 6,
                    [&got](QList<ImageCandidate> list) { got = list; });
    QVERIFY(QTest::qWaitFor([&] { return got.has_value(); }, 5000));
    QVERIFY(got->isEmpty());
    QCOMPARE(m_services->fake().requestCount(), 1); // a refusal is not retried without the colour
}

void TstDraftImages::withoutKeyNothingIsAsked()
{
    QSettings().remove(QStringLiteral("stock/pixabayKey"));
    QVERIFY(!StockImageSearcher::hasKey());
    StockImageSearcher searcher;
    std::optional<QList<ImageCandidate>> got;
    searcher.search(ImageQuery{QStringLiteral("Sunset")}, 6, [&got](QList<ImageCandidate> list) { got = list; });
    // Checked without waiting: a search without a key answers before search() returns.
    QVERIFY(got.has_value() && got->isEmpty());
    QCOMPARE(m_services->fake().requestCount(), 0);
    // The environment variable alone is enough for a key, with the setting removed. If the next
    // check fails the test returns early, and init() clears the variable for the following test.
    qputenv("QIV_PIXABAY_KEY", "px-env");
    QVERIFY(StockImageSearcher::hasKey());
    qunsetenv("QIV_PIXABAY_KEY");
}

void TstDraftImages::previewCachedAndSafelyNamed()
{
    StockImageFetcher fetcher;
    const QString origin = m_services->fake().origin();
    // The id tries to climb out of the cache folder. The six characters "../../" become six
    // underscores, and the suffix png comes from the URL path without its "?x=1".
    ImageCandidate candidate{QStringLiteral("pixabay-../../evil"), origin + QStringLiteral("/img/p1.png?x=1"),
                             origin + QStringLiteral("/img/1.png"), 1, 1, QString()};
    PathWait first;
    fetcher.fetchPreview(candidate, first.callback());
    QVERIFY(first.wait());
    const QString path = first.got->first();
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(StockImageFetcher::previewFolder()).absolutePath());
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("pixabay-______evil.png"));
    QImage image(path);
    QCOMPARE(image.size(), QSize(16, 9));

    // A second fetch answers at once from the cache, without a download.
    const int requests = m_services->fake().requestCount();
    QString again;
    fetcher.fetchPreview(candidate, [&again](QString p) { again = p; });
    // The path must be set already, as nothing ran the event loop after the fetch.
    QCOMPARE(again, path);
    QCOMPARE(m_services->fake().requestCount(), requests);

    // A suffix that is no plain short word is not used.
    candidate.id = QStringLiteral("pixabay-2");
    // %3F decodes to a question mark, so the suffix would be "php?a". It is refused and jpg takes
    // its place. The new id matters as well, since the old one is already cached.
    candidate.previewUrl = origin + QStringLiteral("/img/p2.php%3Fa");
    PathWait odd;
    fetcher.fetchPreview(candidate, odd.callback());
    QVERIFY(odd.wait());
    QCOMPARE(QFileInfo(odd.got->first()).fileName(), QStringLiteral("pixabay-2.jpg"));
}

void TstDraftImages::cutOrStalledPreviewLeavesNoFile()
{
    const QString origin = m_services->fake().origin();
    StockImageFetcher fetcher;
    // Far below the 5 seconds PathWait allows, so the silent response ends by this limit and not
    // by the test's own.
    fetcher.previewTimeoutMs = 300;
    // One response breaks off in the middle of its body, the other never answers. Both must end in
    // a callback with an empty path.
    FakeResponse cut = FakeResponse::text(QByteArray(4000, 'x'));
    cut.closeMidBody = true;
    FakeResponse silent;
    silent.silent = true;
    int id = 40;
    for (const FakeResponse &response : {cut, silent}) {
        m_pixabay->setPictureResponse(response);
        // Values in braces are evaluated from left to right, so ++id takes effect before the URL
        // uses id: 41 for the cut response, 42 for the silent one.
        const ImageCandidate candidate{QStringLiteral("pixabay-%1").arg(++id),
                                       origin + QStringLiteral("/img/p%1.png").arg(id), QString(), 0, 0, QString()};
        PathWait wait;
        fetcher.fetchPreview(candidate, wait.callback());
        QVERIFY(wait.wait());
        QCOMPARE(wait.got->first(), QString());
        // Partial data must not stay behind under any name, or a later fetch could take it for a
        // cached preview.
        QVERIFY(QDir(StockImageFetcher::previewFolder()).entryList(QDir::Files).isEmpty());
    }
    // Once the picture comes through it is fetched again, not read from a broken file.
    m_pixabay->setPictureResponse(FakeResponse::text(FakePixabay::png()));
    PathWait wait;
    // Uses id 41 again, the one whose download was cut.
    fetcher.fetchPreview({QStringLiteral("pixabay-41"), origin + QStringLiteral("/img/p41.png")}, wait.callback());
    QVERIFY(wait.wait());
    QVERIFY(!QImage(wait.got->first()).isNull());
}

// The name is judged after decoding. "bad%20name%3F.png" becomes "bad name?.png", which is not
// plain, so the id with .jpg is used. "..%2F..%2Fevil.png" becomes "../../evil.png", of which the
// last part is kept. If the name is taken, the id is put in front of it.
void TstDraftImages::saveNames_data()
{
    QTest::addColumn<QString>("urlPath");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name from the URL") << "/img/photo.png" << "" << "photo.png";
    QTest::newRow("URL ending in /") << "/img/" << "" << "pixabay-123.jpg";
    QTest::newRow("not a plain name") << "/img/bad%20name%3F.png" << "" << "pixabay-123.jpg";
    QTest::newRow("encoded slashes stay inside") << "/img/..%2F..%2Fevil.png" << "" << "evil.png";
    QTest::newRow("name taken by another picture") << "/img/photo.png" << "photo.png" << "pixabay-123-photo.png";
}

void TstDraftImages::saveNames()
{
    QFETCH(QString, urlPath);
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    const QString folder = m_services->home().path() + QStringLiteral("/stock");
    QDir().mkpath(folder);
    // The file closes at the end of this block, so its content is on disk before the save looks
    // for a free name.
    if (!existing.isEmpty()) {
        QFile earlier(folder + QLatin1Char('/') + existing);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier picture");
    }
    StockImageFetcher fetcher;
    PathWait wait;
    fetcher.save({QStringLiteral("pixabay-123"), QString(), m_services->fake().origin() + urlPath}, folder,
                 wait.callback());
    QVERIFY(wait.wait());
    QCOMPARE(wait.got->first(), folder + QLatin1Char('/') + expected);
    QVERIFY(!QImage(wait.got->first()).isNull());
    // The exact count also shows that the save leaves no temporary file beside the picture.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), existing.isEmpty() ? 1 : 2);
    if (!existing.isEmpty()) {
        QFile earlier(folder + QLatin1Char('/') + existing);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // The earlier picture must come through unchanged, not just still exist.
        QCOMPARE(earlier.readAll(), QByteArray("earlier picture"));
    }
}

void TstDraftImages::stalledSaveFails()
{
    FakeResponse silent;
    silent.silent = true;
    m_pixabay->setPictureResponse(silent);
    qiv::test::FakeClock clock; // outlives the fetcher
    StockImageFetcher fetcher;
    fetcher.clock = &clock;
    const QString folder = m_services->home().path() + QStringLiteral("/stock");
    PathWait wait;
    // Starts the count at zero, so waitForRequests(1) can be met by this save alone.
    m_services->fake().clearRequests();
    fetcher.save({QStringLiteral("pixabay-5"), QString(), m_services->fake().origin() + QStringLiteral("/img/5.png")},
                 folder, wait.callback());
    // The clock moves on only after the request has reached the server, so the save is under way
    // when its time runs out.
    QVERIFY(m_services->fake().waitForRequests(1));
    // One millisecond short of the limit nothing may be reported; the next one must end the save.
    // The result is read right after advance(), so the callback has to run inside that call.
    clock.advance(fetcher.saveTimeoutMs - 1);
    QVERIFY(wait.got->isEmpty());
    clock.advance(1);
    // Compares the whole list: one completion, with an empty path for the failure.
    QCOMPARE(*wait.got, QStringList{QString()});
    // Settled once.
    clock.advance(fetcher.saveTimeoutMs);
    QCOMPARE(*wait.got, QStringList{QString()});
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

// Starts a QCoreApplication, which gives the network code its event loop without needing a
// display. QImage can decode pictures without a GUI application.
QTEST_GUILESS_MAIN(TstDraftImages)
#include "tst_draftimages.moc"
