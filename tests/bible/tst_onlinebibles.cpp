#include "bible/biblecache.h"
#include "bible/bibleservice.h"
#include "bible/licensedbibles.h"
#include "bible/onlinechapterfetch.h"
#include "cloud/gatewayclient.h"
#include "support/biblefolders.h"
#include "support/fakeservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <optional>

using namespace qiv;
using namespace qiv::test;

namespace {

const QByteArray kTwoBibles = R"({"data":[
  {"id":"de4e12af7f28f599-02","abbreviation":"NIV","name":"New International Version",
   "copyright":"Biblica","language":{"id":"ENG"}},
  {"id":"9879dbb7cfe39e4d-01","abbreviation":"","abbreviationLocal":"","name":"","nameLocal":"",
   "copyright":"","language":{"id":"spa"}}]})";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

OnlineTranslation licensed(const QString &id, const QString &key = {})
{
    return {id, QStringLiteral("remote-") + id, QStringLiteral("apibible"), key, id.toUpper(),
            QStringLiteral("Licensed"), QStringLiteral("eng")};
}

} // namespace

class TstOnlineBibles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_services = std::make_unique<FakeServices>();
        QVERIFY(m_services->isListening());
        m_bible = std::make_unique<BibleService>();
        m_bible->setOnlineTranslations({licensed(QStringLiteral("niv"), QStringLiteral("k-1")),
                                        licensedbibles::esvTranslation()});
        GatewayClient::instance()->setBibleTimeoutMs(30000);
    }
    void cleanup()
    {
        m_bible.reset();
        m_services.reset();
    }

    void cacheFileNames_data();
    void cacheFileNames();
    void storedChapterSimplifiedInMemoryAsReceivedOnDisk();
    void unusableCacheFilesAreMissing_data();
    void unusableCacheFilesAreMissing();
    void usageAndClearing();

    void discoveryCarriesTheKey_data();
    void discoveryCarriesTheKey();
    void failedListGivesOnlyEsv_data();
    void failedListGivesOnlyEsv();

    void fetchPresentOrCached();
    void fetchRequests_data();
    void fetchRequests();
    void fetchWithoutBookCodeMarksUnavailable();
    void emptyReplyMarksAndRetries();
    void replyAfterContextGoneIsDropped();

private:
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<BibleService> m_bible;
};

void TstOnlineBibles::cacheFileNames_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("name"); // empty: no path at all
    QTest::newRow("spaces") << "esv" << "Song of Solomon" << 2 << "esv__Song_of_Solomon__2.json";
    QTest::newRow("numbered book") << "esv" << "1 John" << 3 << "esv__1_John__3.json";
    QTest::newRow("id climbing out") << "../../x" << "John" << 3 << "";
    QTest::newRow("id with a slash") << "a/b" << "John" << 3 << "";
    QTest::newRow("book climbing out") << "esv" << "../../../etc/passwd" << 1 << "";
    QTest::newRow("book not canonical") << "esv" << "john" << 3 << "";
}

void TstOnlineBibles::cacheFileNames()
{
    QFETCH(QString, translation);
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(QString, name);
    const QString path = cachedChapterPath(translation, book, chapter);
    if (name.isEmpty()) {
        QVERIFY(path.isEmpty());
        // Nothing is written or read for it either.
        m_bible->storeCachedChapter(translation, book, chapter, {QStringLiteral("x")});
        QCOMPARE(bibleCacheUsage().files, 0);
        return;
    }
    QCOMPARE(path, bibleCacheFolder() + QLatin1Char('/') + name);
    QVERIFY(bibleCacheFolder().startsWith(m_services->home().dataDir()));
    QVERIFY(QFileInfo(bibleCacheFolder()).isDir());
}

void TstOnlineBibles::storedChapterSimplifiedInMemoryAsReceivedOnDisk()
{
    const QString esv = QStringLiteral("esv");
    m_bible->storeCachedChapter(esv, QStringLiteral("John"), 4, {});
    QVERIFY(!m_bible->hasChapter(esv, QStringLiteral("John"), 4));
    QCOMPARE(bibleCacheUsage().files, 0);

    const QStringList verses{QStringLiteral("In the  beginning\nwas"), QStringLiteral("The same")};
    m_bible->storeCachedChapter(esv, QStringLiteral("John"), 1, verses);
    QCOMPARE(m_bible->verseTextIn(esv, QStringLiteral("John"), 1, 1),
             QStringLiteral("In the beginning was"));
    QVERIFY(m_bible->hasChapter(esv, QStringLiteral("John"), 1));
    QCOMPARE(readAll(cachedChapterPath(esv, QStringLiteral("John"), 1)),
             QByteArray(R"(["In the  beginning\nwas","The same"])"));

    // A later run reads the file back as it was received.
    BibleService later;
    later.setOnlineTranslations({licensedbibles::esvTranslation()});
    QVERIFY(later.setTranslation(esv));
    QVERIFY(later.needsOnlineChapter(QStringLiteral("John"), 1));
    QVERIFY(later.loadCachedChapter(esv, QStringLiteral("John"), 1));
    QVERIFY(!later.needsOnlineChapter(QStringLiteral("John"), 1));
    QCOMPARE(later.verseTextIn(esv, QStringLiteral("John"), 1, 1), verses.first());
    QCOMPARE(later.verseCount(QStringLiteral("John"), 1), 2);
    // A chapter in memory is not read again: a file removed now changes nothing.
    QVERIFY(QFile::remove(cachedChapterPath(esv, QStringLiteral("John"), 1)));
    QVERIFY(later.loadCachedChapter(esv, QStringLiteral("John"), 1));
}

void TstOnlineBibles::unusableCacheFilesAreMissing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder"); // a folder where the file should be: cannot be opened
    QTest::newRow("cut short") << QByteArray(R"(["For God so loved","that he)") << false;
    QTest::newRow("empty array") << QByteArray("[]") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("not an array") << QByteArray(R"({"verses":["a"]})") << false;
    QTest::newRow("unreadable") << QByteArray() << true;
}

void TstOnlineBibles::unusableCacheFilesAreMissing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    const QString path = cachedChapterPath(QStringLiteral("niv"), QStringLiteral("John"), 3);
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, content);
    QVERIFY(!m_bible->loadCachedChapter(QStringLiteral("niv"), QStringLiteral("John"), 3));
    QVERIFY(!m_bible->hasChapter(QStringLiteral("niv"), QStringLiteral("John"), 3));
}

void TstOnlineBibles::usageAndClearing()
{
    BibleCacheUsage usage = bibleCacheUsage();
    QCOMPARE(usage.files, 0);
    QCOMPARE(usage.bytes, 0);

    m_bible->storeCachedChapter(QStringLiteral("niv"), QStringLiteral("John"), 3,
                                {QStringLiteral("a"), QStringLiteral("b")});
    m_bible->storeCachedChapter(QStringLiteral("esv"), QStringLiteral("Psalms"), 23,
                                {QStringLiteral("The LORD")});
    m_bible->markChapterUnavailable(QStringLiteral("esv"), QStringLiteral("Jude"), 1);
    usage = bibleCacheUsage();
    QCOMPARE(usage.files, 2);
    QCOMPARE(usage.bytes, qint64(QByteArray(R"(["a","b"])").size()
                                 + QByteArray(R"(["The LORD"])").size()));

    // A local translation never needs an online chapter.
    QVERIFY(!m_bible->needsOnlineChapter(QStringLiteral("John"), 3));
    QVERIFY(m_bible->setTranslation(QStringLiteral("niv")));
    QVERIFY(!m_bible->needsOnlineChapter(QStringLiteral("John"), 3));

    QCOMPARE(m_bible->clearOnlineCache(), 2);
    QCOMPARE(bibleCacheUsage().files, 0);
    QVERIFY(m_bible->needsOnlineChapter(QStringLiteral("John"), 3));
    QVERIFY(!m_bible->isChapterUnavailable(QStringLiteral("esv"), QStringLiteral("Jude"), 1));
    QVERIFY(m_bible->onlineIds.contains(QStringLiteral("niv")));
    // The built-in verses of the local translation stay.
    QVERIFY(!m_bible->verseTextIn(QStringLiteral("kjv"), QStringLiteral("John"), 3, 16).isEmpty());
}

void TstOnlineBibles::discoveryCarriesTheKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("header"); // empty: no header sent
    QTest::newRow("no key") << QString() << QByteArray();
    QTest::newRow("spaces only") << "   " << QByteArray();
    QTest::newRow("church key") << "  church-7 " << QByteArray("church-7");
}

void TstOnlineBibles::discoveryCarriesTheKey()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, header);
    FakeHttpServer &fake = m_services->fake();
    fake.route("GET", "/v1/bible/list", FakeResponse::json(kTwoBibles));
    std::optional<licensedbibles::Discovery> answer;
    licensedbibles::discover(*GatewayClient::instance(), key,
                             [&answer](const licensedbibles::Discovery &d) { answer = d; });
    QTRY_VERIFY(answer);
    QCOMPARE(fake.lastRequest().hasHeader("X-QIV-Bible-Key"), !header.isEmpty());
    QCOMPARE(fake.lastRequest().header("X-QIV-Bible-Key"), header);
    QVERIFY(fake.lastRequest().query.isEmpty());

    QVERIFY(answer->listed);
    QCOMPARE(answer->translations.size(), 3);
    const OnlineTranslation &niv = answer->translations.at(0);
    QCOMPARE(niv.id, QStringLiteral("niv"));
    QCOMPARE(niv.remoteId, QStringLiteral("de4e12af7f28f599-02"));
    QCOMPARE(niv.source, QStringLiteral("apibible"));
    QCOMPARE(niv.key, QString::fromUtf8(header));
    QCOMPARE(niv.attribution, QStringLiteral("Biblica"));
    QCOMPARE(niv.language, QStringLiteral("eng"));
    // Without any abbreviation or name the id stands for both.
    const OnlineTranslation &bare = answer->translations.at(1);
    QCOMPARE(bare.id, QStringLiteral("9879dbb7cfe39e4d-01"));
    QCOMPARE(bare.name, QStringLiteral("9879dbb7cfe39e4d-01"));
    QCOMPARE(answer->translations.last().id, QStringLiteral("esv"));
    QVERIFY(answer->translations.last().key.isEmpty());
}

void TstOnlineBibles::failedListGivesOnlyEsv_data()
{
    QTest::addColumn<int>("how"); // 0 status 500, 1 broken JSON, 2 no answer, 3 no ids
    QTest::newRow("server error") << 0;
    QTest::newRow("broken json") << 1;
    QTest::newRow("no answer") << 2;
    QTest::newRow("entries without id") << 3;
}

void TstOnlineBibles::failedListGivesOnlyEsv()
{
    QFETCH(int, how);
    FakeResponse response = FakeResponse::json(kTwoBibles, 500);
    if (how == 1)
        response = FakeResponse::json(R"({"data":[{"id":"x",)");
    if (how == 2) {
        response.silent = true;
        GatewayClient::instance()->setBibleTimeoutMs(300);
    }
    if (how == 3)
        response = FakeResponse::json(R"({"data":[{"abbreviation":"NIV"},{"name":"x"}]})");
    m_services->fake().route("GET", "/v1/bible/list", response);
    int calls = 0;
    std::optional<licensedbibles::Discovery> answer;
    licensedbibles::discover(*GatewayClient::instance(), {},
                             [&](const licensedbibles::Discovery &d) {
                                 ++calls;
                                 answer = d;
                             });
    QTRY_VERIFY(answer);
    QVERIFY(!answer->listed);
    QCOMPARE(answer->translations.size(), 1);
    QCOMPARE(answer->translations.first().id, QStringLiteral("esv"));
    QCOMPARE(calls, 1);
}

void TstOnlineBibles::fetchPresentOrCached()
{
    QObject context;
    int done = 0;
    const auto count = [&done] { ++done; };
    // Present: nothing happens at all.
    m_bible->storeCachedChapter(QStringLiteral("niv"), QStringLiteral("John"), 3,
                                {QStringLiteral("v1")});
    fetchOnlineChapter(m_bible.get(), QStringLiteral("niv"), QStringLiteral("John"), 3, &context,
                       count);
    // A local translation or a null context: nothing either.
    fetchOnlineChapter(m_bible.get(), QStringLiteral("kjv"), QStringLiteral("Mark"), 1, &context,
                       count);
    fetchOnlineChapter(m_bible.get(), QStringLiteral("niv"), QStringLiteral("Mark"), 1, nullptr,
                       count);
    QCoreApplication::processEvents();
    QCOMPARE(done, 0);

    // Cached by an earlier run: loaded, done queued rather than called inside.
    writeFile(cachedChapterPath(QStringLiteral("niv"), QStringLiteral("Mark"), 1),
              R"(["The beginning of the gospel"])");
    m_bible->markChapterUnavailable(QStringLiteral("niv"), QStringLiteral("Mark"), 1);
    fetchOnlineChapter(m_bible.get(), QStringLiteral("niv"), QStringLiteral("Mark"), 1, &context,
                       count);
    QCOMPARE(done, 0);
    QVERIFY(!m_bible->isChapterUnavailable(QStringLiteral("niv"), QStringLiteral("Mark"), 1));
    QTRY_COMPARE(done, 1);
    QCOMPARE(m_bible->verseTextIn(QStringLiteral("niv"), QStringLiteral("Mark"), 1, 1),
             QStringLiteral("The beginning of the gospel"));
    QCOMPARE(m_services->fake().requestCount(), 0);
}

void TstOnlineBibles::fetchRequests_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("esv") << "esv" << QByteArray("/v1/bible/esv/passage")
                         << QByteArray(R"({"passages":["John 3 [1] Now there was [2] This man"]})")
                         << "q=John 3" << QByteArray();
    QTest::newRow("licensed") << "niv" << QByteArray("/v1/bible/passage")
                              << QByteArray(R"({"data":{"content":"[1] Now there was [2] This man"}})")
                              << "bibleId=remote-niv&passageId=JHN.3" << QByteArray("k-1");
}

void TstOnlineBibles::fetchRequests()
{
    QFETCH(QString, translation);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, query);
    QFETCH(QByteArray, key);
    FakeHttpServer &fake = m_services->fake();
    fake.route("GET", path, FakeResponse::json(body));
    QObject context;
    int done = 0;
    fetchOnlineChapter(m_bible.get(), translation, QStringLiteral("John"), 3, &context,
                       [&done] { ++done; });
    QTRY_COMPARE(done, 1);
    QCOMPARE(fake.requestCount(), 1);
    const RecordedRequest request = fake.lastRequest();
    QCOMPARE(request.path, path);
    QCOMPARE(QUrlQuery(QString::fromUtf8(request.query)).toString(QUrl::FullyDecoded), query);
    QCOMPARE(request.header("X-QIV-Bible-Key"), key);
    QCOMPARE(m_bible->verseTextIn(translation, QStringLiteral("John"), 3, 2),
             QStringLiteral("This man"));
    QCOMPARE(readAll(cachedChapterPath(translation, QStringLiteral("John"), 3)),
             QByteArray(R"(["Now there was","This man"])"));
}

void TstOnlineBibles::fetchWithoutBookCodeMarksUnavailable()
{
    QObject context;
    int done = 0;
    fetchOnlineChapter(m_bible.get(), QStringLiteral("niv"), QStringLiteral("Laodiceans"), 1,
                       &context, [&done] { ++done; });
    QCOMPARE(done, 0);
    QVERIFY(m_bible->isChapterUnavailable(QStringLiteral("niv"), QStringLiteral("Laodiceans"), 1));
    QTRY_COMPARE(done, 1);
    QCOMPARE(m_services->fake().requestCount(), 0);
}

void TstOnlineBibles::emptyReplyMarksAndRetries()
{
    FakeHttpServer &fake = m_services->fake();
    fake.route("GET", "/v1/bible/esv/passage", FakeResponse::json(R"({"passages":[]})", 500));
    QObject context;
    int done = 0;
    const auto count = [&done] { ++done; };
    fetchOnlineChapter(m_bible.get(), QStringLiteral("esv"), QStringLiteral("Jude"), 1, &context,
                       count);
    QTRY_COMPARE(done, 1);
    QVERIFY(m_bible->isChapterUnavailable(QStringLiteral("esv"), QStringLiteral("Jude"), 1));
    QCOMPARE(bibleCacheUsage().files, 0);

    fake.route("GET", "/v1/bible/esv/passage", FakeResponse::json(R"({"passages":["[1] Jude"]})"));
    fetchOnlineChapter(m_bible.get(), QStringLiteral("esv"), QStringLiteral("Jude"), 1, &context,
                       count);
    QVERIFY(!m_bible->isChapterUnavailable(QStringLiteral("esv"), QStringLiteral("Jude"), 1));
    QTRY_COMPARE(done, 2);
    QCOMPARE(fake.requestCount(), 2);
    QCOMPARE(m_bible->verseTextIn(QStringLiteral("esv"), QStringLiteral("Jude"), 1, 1),
             QStringLiteral("Jude"));
}

void TstOnlineBibles::replyAfterContextGoneIsDropped()
{
    FakeHttpServer &fake = m_services->fake();
    FakeResponse slow = FakeResponse::json(R"({"passages":["[1] Late"]})");
    slow.delayMs = 50;
    fake.route("GET", "/v1/bible/esv/passage", slow);
    FakeResponse slower = FakeResponse::json(R"({"data":{"content":"[1] Later"}})");
    slower.delayMs = 250;
    fake.route("GET", "/v1/bible/passage", slower);

    int done = 0;
    auto gone = std::make_unique<QObject>();
    fetchOnlineChapter(m_bible.get(), QStringLiteral("esv"), QStringLiteral("Jude"), 1, gone.get(),
                       [&done] { ++done; });
    QVERIFY(fake.waitForRequests(1));
    gone.reset();
    // A second fetch whose reply comes later tells when the first has been handled.
    QObject alive;
    bool second = false;
    fetchOnlineChapter(m_bible.get(), QStringLiteral("niv"), QStringLiteral("Jude"), 1, &alive,
                       [&second] { second = true; });
    QTRY_VERIFY(second);
    QCOMPARE(done, 0);
    QVERIFY(!m_bible->hasChapter(QStringLiteral("esv"), QStringLiteral("Jude"), 1));
    QVERIFY(!m_bible->isChapterUnavailable(QStringLiteral("esv"), QStringLiteral("Jude"), 1));
    QVERIFY(!QFileInfo::exists(cachedChapterPath(QStringLiteral("esv"), QStringLiteral("Jude"), 1)));
}

int main(int argc, char *argv[])
{
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    TstOnlineBibles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onlinebibles.moc"
