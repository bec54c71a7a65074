// The stock media client against a Pixabay-protocol server on the loopback
// interface: the requests it sends, the hits it reads, downloads and previews,
// and every way a search or a download can fail.

#include "cloud/secretseal.h"
#include "media/stock/stockmediaclient.h"
#include "support/fakehttpserver.h"
#include "support/fakepixabay.h"
#include "support/temphome.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;
using qiv::test::RecordedRequest;

// The data tables pass StockKind through QVariant, in addColumn and QFETCH alike. The macro
// specialises a Qt template, so it has to stand outside any namespace and before the first use of
// the column type.
Q_DECLARE_METATYPE(qiv::StockKind)

namespace {

// init() stores this key in clear, sentQuery() expects it as the first query item, and
// searchFailures() looks for it in the error text. It therefore has to be a text that no message
// would contain by chance.
const QString kKey = QStringLiteral("px-secret-4711");

// "key=value" of each query item as sent, in order.
QStringList sentItems(const RecordedRequest &request)
{
    QStringList items;
    // The pieces are not percent-decoded, so a comparison sees the escapes exactly as they were
    // sent. Empty pieces are skipped: "a=1&&b=2" gives two items and an empty query gives none.
    for (const QByteArray &item : request.query.split('&'))
        if (!item.isEmpty())
            items << QString::fromLatin1(item);
    return items;
}

QByteArray hitsJson(const char *hits)
{
    // The hits go in unparsed, so a caller can pass a list, a broken value or numbers out of
    // range. "[]" gives {"total":1,"totalHits":1,"hits":[]}; both totals stay 1 whatever the list
    // holds.
    return QByteArray(R"({"total":1,"totalHits":1,"hits":)") + hits + "}";
}

} // namespace

// Each test row gets a new server, a new download folder and freshly written settings from init(),
// so the tests can run alone or in any order. The clients are locals of the tests and are gone
// before cleanup() takes the server away.
class TstStockMediaClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sentQuery_data();
    void sentQuery();
    void parseResults_data();
    void parseResults();
    void keyLookup();
    void noKeyFailsWithoutRequest();
    void searchFailures_data();
    void searchFailures();
    void searchesAnsweredInReplyOrder();
    void categories();
    void downloadWritesTheFile();
    void downloadFailures_data();
    void downloadFailures();
    void previews();
    void previewOfDeadContext();

private:
    std::unique_ptr<qiv::test::TempHome> m_home;
    std::unique_ptr<FakeHttpServer> m_fake;
    // cleanup() leaves this folder alone. The next init() replaces it, and the old QTemporaryDir
    // deletes its files as it is destroyed.
    std::unique_ptr<QTemporaryDir> m_files;
};

void TstStockMediaClient::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants. With the list type registered before the
    // first test, the spies on results() can record it and searchesAnsweredInReplyOrder() can read
    // it back with value().
    qRegisterMetaType<QList<StockAsset>>();
}

void TstStockMediaClient::init()
{
    m_home = std::make_unique<qiv::test::TempHome>();
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    m_fake = std::make_unique<FakeHttpServer>();
    // The server listens before its origin is written to the settings below, so the stored address
    // is one that a client can reach.
    QVERIFY(m_fake->listen());
    m_files = std::make_unique<QTemporaryDir>();
    QSettings settings;
    settings.setValue(QStringLiteral("stock/apiOrigin"), m_fake->origin());
    settings.setValue(QStringLiteral("stock/videoStillOrigin"), QStringLiteral("https://stills.example.org"));
    // The key is stored in clear on purpose: keyLookup() checks that the first read replaces it
    // with a sealed value.
    settings.setValue(QStringLiteral("stock/pixabayKey"), kKey);
    // A key set in the environment of the machine running the tests would otherwise step in where
    // the settings hold none, and noKeyFailsWithoutRequest() would send a search.
    qunsetenv("QIV_PIXABAY_KEY");
}

void TstStockMediaClient::cleanup()
{
    // Runs after a failed test as well, so nothing here may depend on how far the test got.
    m_fake.reset();
    m_home.reset();
}

void TstStockMediaClient::sentQuery_data()
{
    QTest::addColumn<StockKind>("kind");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("imageType");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QStringList>("items");
    // The item lists below are compared in order, so they fix the sequence key, q, per_page,
    // safesearch and then the optional filter. A filter that was left blank must not show up as an
    // item at all.
    const QString key = QStringLiteral("key=") + kKey;
    QTest::newRow("picture with a type") << StockKind::picture << QStringLiteral("cross") << QStringLiteral("photo")
                                         << QString() << QByteArray("/api/")
                                         << QStringList{key, "q=cross", "per_page=20", "safesearch=true",
                                                        "image_type=photo"};
    QTest::newRow("picture with colours") << StockKind::picture << QStringLiteral("sky") << QString()
                                          << QStringLiteral("blue") << QByteArray("/api/")
                                          << QStringList{key, "q=sky", "per_page=20", "safesearch=true",
                                                         "colors=blue"};
    // The same two filters that add an item for pictures are passed here, yet only the four common
    // items may be sent, and to the path for videos.
    QTest::newRow("video ignores type and colours")
            << StockKind::video << QStringLiteral("waves") << QStringLiteral("photo") << QStringLiteral("red")
            << QByteArray("/api/videos/") << QStringList{key, "q=waves", "per_page=20", "safesearch=true"};
    // A space must go out as %20, "ö" as its two UTF-8 bytes %C3%B6 and "&" as %26. An unescaped
    // "&" would end the q item early and turn the rest of the text into an item of its own.
    QTest::newRow("spaces and letters beyond ASCII")
            << StockKind::picture << QStringLiteral("Gottes Größe & Güte") << QString() << QString()
            << QByteArray("/api/")
            << QStringList{key, "q=Gottes%20Gr%C3%B6%C3%9Fe%20%26%20G%C3%BCte", "per_page=20", "safesearch=true"};
}

void TstStockMediaClient::sentQuery()
{
    QFETCH(StockKind, kind);
    QFETCH(QString, query);
    QFETCH(QString, imageType);
    QFETCH(QString, colours);
    QFETCH(QByteArray, path);
    QFETCH(QStringList, items);
    // The reply is routed at the expected path only, so a search sent elsewhere already fails at
    // the wait below. An empty list of hits is a valid answer and must still lead to results().
    m_fake->route("GET", path, FakeResponse::json(hitsJson("[]")));
    StockMediaClient client(nullptr);
    QSignalSpy results(&client, &StockMediaClient::results);
    client.search(query, kind, 20, imageType, colours);
    QVERIFY(results.wait(5000));
    // Exactly one request may have been made; a repeated search would show up here before the
    // contents are compared.
    QCOMPARE(m_fake->requestCount(), 1);
    const RecordedRequest sent = m_fake->lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(sent.path, path);
    QCOMPARE(sentItems(sent), items);
    // The server reads back the text as typed.
    QCOMPARE(QUrlQuery(QString::fromLatin1(sent.query)).queryItemValue("q", QUrl::FullyDecoded), query);
}

void TstStockMediaClient::parseResults_data()
{
    QTest::addColumn<StockKind>("kind");
    QTest::addColumn<QByteArray>("hits");
    // One line per kept hit: id|user|tags|width|height|preview|download
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("picture") << StockKind::picture
                             << QByteArray(R"([{"id":1234567,"user":"anna","tags":"cross, hill","imageWidth":1920,
                                "imageHeight":1280,"previewURL":"https://p/1.jpg","largeImageURL":"https://l/1.jpg",
                                "webformatURL":"https://w/1.jpg"}])")
                             << QStringList{"1234567|anna|cross, hill|1920|1280|https://p/1.jpg|https://l/1.jpg"};
    // Fields missing from a hit read as empty text or 0 and do not cost the hit its place. The
    // download falls back to webformatURL when there is no largeImageURL.
    QTest::newRow("picture without a large picture")
            << StockKind::picture << QByteArray(R"([{"id":5,"previewURL":"https://p/5.jpg","webformatURL":"https://w/5.jpg"}])")
            << QStringList{"5|||0|0|https://p/5.jpg|https://w/5.jpg"};
    // Hit 2 has no address to download and goes, while hits 1 and 3 stay in the order of the
    // reply. A missing preview alone does not drop a hit.
    QTest::newRow("picture without any file is dropped, order kept")
            << StockKind::picture << QByteArray(R"([{"id":1,"largeImageURL":"https://l/1"},{"id":2},{"id":3,"largeImageURL":"https://l/3"}])")
            << QStringList{"1|||0|0||https://l/1", "3|||0|0||https://l/3"};
    // Preview and download both come from the medium rendition here, although large and small have
    // addresses of their own.
    QTest::newRow("video renditions") << StockKind::video
                                      << QByteArray(R"([{"id":9,"user":"ben","videos":{
            "large":{"url":"https://v/l.mp4","thumbnail":""},"medium":{"url":"https://v/m.mp4","thumbnail":"https://t/m.jpg"},
            "small":{"url":"https://v/s.mp4","thumbnail":"https://t/s.jpg"}}}])")
                                      << QStringList{"9|ben||0|0|https://t/m.jpg|https://v/m.mp4"};
    // Medium offers no address, so the download moves to large and not to tiny, which has one too.
    // The thumbnail is then taken from large as well.
    QTest::newRow("video without medium downloads large")
            << StockKind::video << QByteArray(R"([{"id":10,"videos":{"large":{"url":"https://v/l.mp4","thumbnail":"https://t/l.jpg"},
            "medium":{"url":""},"tiny":{"url":"https://v/t.mp4"}}}])")
            << QStringList{"10|||0|0|https://t/l.jpg|https://v/l.mp4"};
    // No rendition has a thumbnail, so the still's address is built from the origin that init()
    // stored: origin, "/video/", the picture id 529927645 and "_295x166.jpg".
    QTest::newRow("video still from the picture id")
            << StockKind::video << QByteArray(R"([{"id":11,"picture_id":"529927645","videos":{"tiny":{"url":"https://v/t.mp4"}}}])")
            << QStringList{"11|||0|0|https://stills.example.org/video/529927645_295x166.jpg|https://v/t.mp4"};
    // With nothing to build a still from, the preview stays empty, but the hit is kept because it
    // can be downloaded.
    QTest::newRow("video without thumbnails or picture id")
            << StockKind::video << QByteArray(R"([{"id":12,"videos":{"small":{"url":"https://v/s.mp4"}}}])")
            << QStringList{"12|||0|0||https://v/s.mp4"};
    // A thumbnail and a picture id are not enough to keep a hit: without an address in any
    // rendition there is nothing to download.
    QTest::newRow("video without any url is dropped")
            << StockKind::video << QByteArray(R"([{"id":13,"picture_id":"1","videos":{"large":{"thumbnail":"https://t"}}}])")
            << QStringList{};
}

void TstStockMediaClient::parseResults()
{
    QFETCH(StockKind, kind);
    QFETCH(QByteArray, hits);
    QFETCH(QStringList, expected);
    const QJsonObject object = QJsonDocument::fromJson(hitsJson(hits.constData())).object();
    // Guards the test's own data. A typing error in a row's JSON would give an empty object, and a
    // row that expects no hits could then pass without having tested anything.
    QVERIFY(!object.isEmpty());
    QStringList got;
    // parseResults() is called directly on the class, so these rows need neither a client nor a
    // request.
    for (const StockAsset &asset : StockMediaClient::parseResults(object, kind)) {
        QCOMPARE(asset.kind, int(kind));
        // All fields are joined into one text per hit, so a mismatch shows the whole hit in the
        // test log. The "|" keeps empty fields countable: "5|||0|0|..." has no user and no tags.
        got << QStringList{asset.id, asset.user, asset.tags, QString::number(asset.width),
                           QString::number(asset.height), asset.previewUrl, asset.downloadUrl}
                        .join(QLatin1Char('|'));
    }
    QCOMPARE(got, expected);
}

void TstStockMediaClient::keyLookup()
{
    StockMediaClient client(nullptr);
    // Both sources hold a key at this point, so the next check proves that the stored one wins
    // over the environment.
    qputenv("QIV_PIXABAY_KEY", "px-from-environment");
    QCOMPARE(client.apiKey(), kKey);
    // The clear value was sealed when it was first read.
    const QString stored = QSettings().value(QStringLiteral("stock/pixabayKey")).toString();
    QVERIFY(stored != kKey);
    QVERIFY(SecretSeal::isSealed(stored));
    // The second read starts from the sealed text and must arrive at the same clear key.
    QCOMPARE(client.apiKey(), kKey);

    // The entry is emptied but not removed. An empty stored key has to count as no key, or the
    // environment would never be asked.
    QSettings().setValue(QStringLiteral("stock/pixabayKey"), QString());
    QCOMPARE(client.apiKey(), QStringLiteral("px-from-environment"));
    // The variable belongs to the whole process. If a check above fails, this line is not reached,
    // and the unset in init() clears it for the next test.
    qunsetenv("QIV_PIXABAY_KEY");
}

void TstStockMediaClient::noKeyFailsWithoutRequest()
{
    // With the entry removed here and the variable unset by init(), neither source has a key.
    QSettings().remove(QStringLiteral("stock/pixabayKey"));
    StockMediaClient client(nullptr);
    QSignalSpy failed(&client, &StockMediaClient::failed);
    client.search(QStringLiteral("cross"), StockKind::picture, 20, QString(), QString());
    // No event loop has run since search(), so this also requires failed() to be emitted from
    // within the call itself.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("No Pixabay API key configured."));
    // Gives a request that was sent after all the time to reach the server before the count is
    // read.
    QTest::qWait(50);
    QCOMPARE(m_fake->requestCount(), 0);
}

void TstStockMediaClient::searchFailures_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("reason"); // a part of the reported text
    QTest::newRow("refused key") << "400" << "400";
    QTest::newRow("refused connection") << "refused" << "refused";
    QTest::newRow("stalls past the time-out") << "stall" << "in time";
    QTest::newRow("malformed JSON") << "malformed" << "could not be read";
    QTest::newRow("object without hits") << "nohits" << "could not be read";
    QTest::newRow("hits that are no list") << "badhits" << "could not be read";
    // Neither 1e300 nor the width in the next row fits the integer it is meant for. Such a number
    // fails the whole reply, whereas a hit without a file is merely left out.
    QTest::newRow("an id of 1e300") << "hugeid" << "could not be read";
    QTest::newRow("a width past 32 bits") << "hugewidth" << "could not be read";
    // "too large" sets this apart from the malformed replies: the size has to be what is reported,
    // not the contents.
    QTest::newRow("a page of 400 MiB") << "huge" << "too large";
}

void TstStockMediaClient::searchFailures()
{
    QFETCH(QString, scenario);
    QFETCH(QString, reason);
    // This refusal is the reply unless a branch below replaces it. The "refused" row keeps it too,
    // but never gets to see it, as its client is pointed at another port.
    FakeResponse response = FakeResponse::json(R"({"error":"[ERROR 400] \"key\" is wrong or missing."})", 400);
    if (scenario == QLatin1String("stall")) {
        response = FakeResponse();
        // The server takes the request and stays silent, so only the client's own time-out of 300
        // ms can end the search.
        response.silent = true;
    } else if (scenario == QLatin1String("malformed")) {
        response = FakeResponse::json(R"({"hits":[{"id":1,)");
    } else if (scenario == QLatin1String("nohits")) {
        response = FakeResponse::json(R"({"total":0})");
    } else if (scenario == QLatin1String("badhits")) {
        response = FakeResponse::json(R"({"hits":"none"})");
    } else if (scenario == QLatin1String("hugeid")) {
        response = FakeResponse::json(hitsJson(R"([{"id":1e300,"largeImageURL":"https://l/1"}])"));
    } else if (scenario == QLatin1String("hugewidth")) {
        response = FakeResponse::json(
                hitsJson(R"([{"id":1,"imageWidth":4294967296,"largeImageURL":"https://l/1"}])"));
    } else if (scenario == QLatin1String("huge")) {
        response = FakeResponse::json(QByteArray());
        // The body is 419430400 bytes long and is written piece by piece by the generator, so the
        // test never holds it in memory as a whole.
        response.generatedLength = 400LL * 1024 * 1024;
        response.generator = [](qint64, char *buffer, qint64 length) { memset(buffer, ' ', size_t(length)); };
    }
    m_fake->route("GET", "/api/", response);
    // Overrides the origin from init() with a loopback port where nothing accepts connections. It
    // has to be done before the search is started.
    if (scenario == QLatin1String("refused"))
        QSettings().setValue(QStringLiteral("stock/apiOrigin"),
                             QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::refusedPort()));

    StockMediaClient client(nullptr);
    // Shortened so that the stalling row ends soon. The wait for failed() below is far longer,
    // which leaves room for the row with the large body.
    client.inactivityTimeoutMs = 300;
    QSignalSpy results(&client, &StockMediaClient::results);
    QSignalSpy failed(&client, &StockMediaClient::failed);
    client.search(QStringLiteral("cross"), StockKind::picture, 20, QString(), QString());
    QVERIFY(failed.wait(20000));
    const QString text = failed.first().first().toString();
    QVERIFY2(text.contains(reason, Qt::CaseInsensitive), qPrintable(text));
    // The key is part of the request's address, and Qt's network error texts can quote that
    // address. The message is meant for the user, so the key must not appear in it.
    QVERIFY2(!text.contains(kKey), qPrintable(text));
    QVERIFY(!text.isEmpty());
    // A failed search must not report results as well, not even an empty list.
    QCOMPARE(results.count(), 0);
}

void TstStockMediaClient::searchesAnsweredInReplyOrder()
{
    m_fake->route("GET", "/api/", [](const RecordedRequest &request) {
        const QString q = QUrlQuery(QString::fromLatin1(request.query)).queryItemValue("q");
        FakeResponse response = FakeResponse::json(
                hitsJson(QStringLiteral(R"([{"id":%1,"largeImageURL":"https://l/%1"}])")
                                 .arg(q == QLatin1String("slow") ? 1 : 2)
                                 .toUtf8()
                                 .constData()));
        // Only the first search is held back, by 300 ms, so the reply to the second overtakes it.
        response.delayMs = q == QLatin1String("slow") ? 300 : 0;
        return response;
    });
    StockMediaClient client(nullptr);
    QSignalSpy results(&client, &StockMediaClient::results);
    client.search(QStringLiteral("slow"), StockKind::picture, 3, QString(), QString());
    client.search(QStringLiteral("quick"), StockKind::picture, 3, QString(), QString());
    // Both replies must arrive: a newer search does not cancel the one still under way. A caller
    // that wants only the latest has to sort that out itself.
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 2, 5000);
    QCOMPARE(results.at(0).first().value<QList<StockAsset>>().first().id, QStringLiteral("2"));
    QCOMPARE(results.at(1).first().value<QList<StockAsset>>().first().id, QStringLiteral("1"));
}

void TstStockMediaClient::categories()
{
    const QList<StockCategory> &list = StockMediaClient::categories();
    QCOMPARE(list, (QList<StockCategory>{{"Backgrounds", "abstract background"},
                                         {"Worship", "worship church cross"},
                                         {"Nature", "nature landscape"},
                                         {"Abstract", "abstract light"}}));
    // Compares addresses, not contents: each call must hand out the same list, so a reference kept
    // by a caller stays good.
    QCOMPARE(&StockMediaClient::categories(), &list);
}

void TstStockMediaClient::downloadWritesTheFile()
{
    FakeResponse big;
    // 3145745 bytes, which is no round block size, so the last piece written is a short one.
    big.generatedLength = 3 * 1024 * 1024 + 17;
    big.generator = [](qint64 offset, char *buffer, qint64 length) {
        // The value depends on the offset in the whole body, so a piece that is lost, doubled or
        // misplaced shifts the pattern. As 251 is prime, shifts by usual power-of-two block sizes
        // do not go unnoticed.
        for (qint64 i = 0; i < length; ++i)
            buffer[i] = char((offset + i) % 251);
    };
    m_fake->route("GET", "/files/clip.mp4", big);
    const QString path = m_files->filePath(QStringLiteral("clip.mp4"));
    QFile old(path);
    // An older and much shorter file stands at the target, so the download has to replace it and
    // not merely create a file.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    StockMediaClient client(nullptr);
    QSignalSpy downloaded(&client, &StockMediaClient::downloaded);
    QSignalSpy failed(&client, &StockMediaClient::failed);
    client.download(m_fake->origin() + QStringLiteral("/files/clip.mp4"), path);
    QVERIFY(downloaded.wait(10000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(downloaded.first().first().toString(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), big.generatedLength);
    // Samples the first byte, the step from 250 back to 0 and the last byte, which is 3145744 %
    // 251 = 212.
    for (qint64 i : {qint64(0), qint64(250), qint64(251), big.generatedLength - 1})
        QCOMPARE(bytes.at(i), char(i % 251));
    // The finished file must be the only one in the folder, so any temporary file used on the way
    // has to be gone by the time downloaded() is emitted.
    QCOMPARE(QDir(m_files->path()).entryList(QDir::Files), QStringList{"clip.mp4"});
}

void TstStockMediaClient::downloadFailures_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty URL") << "empty" << "Empty download URL.";
    QTest::newRow("plain http to another host") << "http" << "Only https addresses are downloaded.";
    QTest::newRow("not found") << "404" << "404";
    QTest::newRow("cut mid-body") << "cut" << "";
    QTest::newRow("stalls past the time-out") << "stall" << "in time";
    QTest::newRow("folder missing") << "nofolder" << "Can't write";
}

void TstStockMediaClient::downloadFailures()
{
    QFETCH(QString, scenario);
    QFETCH(QString, reason);
    // The 404 is the reply unless a branch below replaces it. The rows "empty" and "http" fail
    // over their address, whatever is routed here.
    FakeResponse response = FakeResponse::empty(404);
    if (scenario == QLatin1String("cut")) {
        response = FakeResponse::text(QByteArray(200000, 'v'));
        response.closeMidBody = true;
    } else if (scenario == QLatin1String("stall")) {
        response = FakeResponse();
        response.silent = true;
    } else if (scenario == QLatin1String("nofolder")) {
        // The server delivers a complete body in this row, so the missing folder is the one thing
        // that can go wrong.
        response = FakeResponse::text(QByteArray(100000, 'v'));
    }
    m_fake->route("GET", "/files/a.jpg", response);
    QString path = m_files->filePath(QStringLiteral("a.jpg"));
    if (scenario == QLatin1String("nofolder"))
        path = m_files->filePath(QStringLiteral("gone/a.jpg"));
    else {
        // The block ends the life of the QFile, which writes out and closes the file before the
        // download starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
    }

    StockMediaClient client(nullptr);
    client.inactivityTimeoutMs = 300;
    QSignalSpy downloaded(&client, &StockMediaClient::downloaded);
    QSignalSpy failed(&client, &StockMediaClient::failed);
    QString url = m_fake->origin() + QStringLiteral("/files/a.jpg");
    if (scenario == QLatin1String("empty"))
        url.clear();
    if (scenario == QLatin1String("http"))
        url = QStringLiteral("http://example.org/files/a.jpg");
    client.download(url, path);
    // Some failures are reported from inside download() and others only after network traffic.
    // wait() sees only signals emitted after it is called, so the count has to be checked first.
    QVERIFY(failed.count() == 1 || failed.wait(10000));
    const QString text = failed.first().first().toString();
    QVERIFY2(text.contains(reason), qPrintable(text));
    if (scenario == QLatin1String("nofolder"))
        QCOMPARE(text, QStringLiteral("Can't write %1").arg(path));
    // Leaves a moment for a stray downloaded() that might follow the failure.
    QTest::qWait(20);
    QCOMPARE(downloaded.count(), 0);
    // Whatever stood at the path is kept, and no half-written file is left beside it.
    const QStringList expected = scenario == QLatin1String("nofolder") ? QStringList() : QStringList{"a.jpg"};
    // QDir::Files leaves out folders, so in the "nofolder" row the list is empty because nothing
    // was written beside the missing folder either.
    QCOMPARE(QDir(m_files->path()).entryList(QDir::Files), expected);
    if (scenario != QLatin1String("nofolder")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }
}

void TstStockMediaClient::previews()
{
    m_fake->route("GET", "/img/p.png", [](const RecordedRequest &) {
        FakeResponse response;
        response.headers = {{"Content-Type", "image/png"}};
        response.body = qiv::test::FakePixabay::png(32, 18);
        return response;
    });
    // Arrives as a successful reply whose body is no picture, so decoding has to fail, not the
    // transfer.
    m_fake->route("GET", "/img/broken.png", FakeResponse::text("no picture"));
    StockMediaClient client(nullptr);
    QList<QSize> sizes;
    int broken = 0;
    client.fetchThumbnail(m_fake->origin() + QStringLiteral("/img/broken.png"), nullptr,
                          [&broken](const QPixmap &) { ++broken; });
    client.fetchThumbnail(m_fake->origin() + QStringLiteral("/img/missing.png"), nullptr,
                          [&broken](const QPixmap &) { ++broken; });
    client.fetchThumbnail(QString(), nullptr, [&broken](const QPixmap &) { ++broken; });
    client.fetchThumbnail(QStringLiteral("http://example.org/p.png"), nullptr, [&broken](const QPixmap &) { ++broken; });
    client.fetchThumbnail(m_fake->origin() + QStringLiteral("/img/p.png"), nullptr,
                          [&sizes](const QPixmap &picture) { sizes << picture.size(); });
    // Waits for the one good picture, whose size of 32x18 shows that the callback received the
    // decoded image from the server.
    QTRY_COMPARE_WITH_TIMEOUT(sizes, QList<QSize>{QSize(32, 18)}, 5000);
    // The three requests are broken.png, missing.png and p.png. The empty address and the one at
    // example.org never reach this server.
    QTRY_COMPARE_WITH_TIMEOUT(m_fake->requestCount(), 3, 5000);
    // No callback is made for a failed preview, and that can only be seen by waiting a little
    // longer.
    QTest::qWait(100);
    QCOMPARE(broken, 0);
}

void TstStockMediaClient::previewOfDeadContext()
{
    FakeResponse slow;
    slow.headers = {{"Content-Type", "image/png"}};
    slow.body = qiv::test::FakePixabay::png();
    slow.delayMs = 200;
    m_fake->route("GET", "/img/p.png", slow);
    StockMediaClient client(nullptr);
    bool called = false;
    auto *context = new QObject;
    client.fetchThumbnail(m_fake->origin() + QStringLiteral("/img/p.png"), context,
                          [&called](const QPixmap &) { called = true; });
    // The request has arrived and the reply is held back for 200 ms, so the context is deleted
    // while the preview is under way.
    QVERIFY(m_fake->waitForRequests(1));
    delete context;
    // Twice the delay of the reply, so the picture has had time to arrive before the check that
    // nobody was called.
    QTest::qWait(400);
    QVERIFY(!called);

    // The client goes while a preview is still under way: nothing follows.
    auto *owned = new StockMediaClient(nullptr);
    owned->fetchThumbnail(m_fake->origin() + QStringLiteral("/img/p.png"), nullptr,
                          [&called](const QPixmap &) { called = true; });
    // The count includes the first client's request, so 2 means that the second client has sent
    // its own.
    QVERIFY(m_fake->waitForRequests(2));
    // The client was made without a parent, so the test deletes it itself, in the middle of the
    // transfer.
    delete owned;
    QTest::qWait(400);
    QVERIFY(!called);
}

// Supplies main() with an application object, which the QPixmaps of the preview tests need. The
// moc output is included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstStockMediaClient)
#include "tst_stockmediaclient.moc"
