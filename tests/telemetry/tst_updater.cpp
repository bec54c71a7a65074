/*
 * Drives the feed updater against a local fake HTTP server and compares its reports with what each
 * prepared answer should lead to. The callback set in makeFeedUpdater() appends to m_reports, so a
 * test sets a route, calls check() and then waits for that list to grow or for the server to count
 * a request. init() renews the server and the list before each test function and each data row, so
 * request counts start at zero. Version comparison is tested directly, without the network.
 */
#include "telemetry/updater.h"
#include "support/fakehttpserver.h"

#include <QTest>

#include <memory>

// Lets a FakeResponse sit in a QTest data column and come back through QFETCH. The macro has to
// stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(qiv::test::FakeResponse)

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;

namespace {

// Used both for the routes and for the address given to the updater; the two must agree, or the
// updater asks for a path that has no route.
const QByteArray kFeedPath = "/derorivod-ozo/appcast.xml";

// Wraps the items in one RSS channel. Empty input still gives a well-formed feed, which the "empty
// feed" row relies on. The xmlns:sparkle declaration is what binds the prefix used by the items.
QByteArray feed(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" "
           "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
           "<channel><title>QIV Vavozarar</title>"
           + items + "</channel></rss>";
}

// Puts the same version into the title, the version and the short version, so "3.1.0" must come
// back as the title "QIV Vavozarar 3.1.0". The link can be replaced to try an address that is not
// https.
QByteArray item(const QByteArray &version, const QByteArray &link = "https://example.org/get")
{
    return "<item><title>QIV Vavozarar " + version + "</title><sparkle:version>" + version
           + "</sparkle:version><sparkle:shortVersionString>" + version
           + "</sparkle:shortVersionString><sparkle:releaseNotesLink>https://example.org/notes"
             "</sparkle:releaseNotesLink><link>"
           + link + "</link></item>";
}

// One call of the updater's callback, kept so that a test can look at the order and number of
// calls afterwards.
struct Report
{
    UpdateOutcome outcome;
    bool withInterface;
};

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeHttpServer> m_fake;
    QList<Report> m_reports;

    // The updater is returned to the test, which owns it; its callback writes to this object's
    // m_reports. The time-out of 300 ms lets the unanswered request fail well within the default
    // wait of QTRY_COMPARE.
    std::unique_ptr<FeedUpdater> makeFeedUpdater(const QString &language = QStringLiteral("en"))
    {
        auto updater = std::make_unique<FeedUpdater>(
                language, [this](const UpdateOutcome &outcome, bool withInterface) {
                    m_reports.append({outcome, withInterface});
                });
        updater->start(m_fake->url(QString::fromLatin1(kFeedPath)).toString());
        updater->setTimeoutMs(300);
        return updater;
    }

private Q_SLOTS:
    void init()
    {
        // A new server carries no routes or request counts over from the previous row; outcomes()
        // and refusedAndUnsafeFeeds() compare absolute counts.
        m_fake = std::make_unique<FakeHttpServer>();
        QVERIFY(m_fake->listen());
        m_reports.clear();
    }

    void outcomes_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail"); // the version, or a part of the reason

        // The rows take 3.0.0 as the running version: 3.0.0 is up to date, 2.9.9 is older, 3.0.10
        // and 3.1.2 are newer. With two items in the feed, 3.1.2 is the one to be reported.
        QTest::newRow("newer") << FakeResponse::text(feed(item("3.0.0") + item("3.1.2")))
                               << int(UpdateOutcome::Newer) << QStringLiteral("3.1.2");
        // This item has no sparkle:version element, so the version can come only from the
        // enclosure's attribute.
        QTest::newRow("newer on the enclosure")
                << FakeResponse::text(feed(
                           "<item><title>Next</title><enclosure url=\"https://example.org/q.exe\" "
                           "sparkle:version=\"3.0.10\"/></item>"))
                << int(UpdateOutcome::Newer) << QStringLiteral("3.0.10");
        QTest::newRow("same version") << FakeResponse::text(feed(item("3.0.0")))
                                      << int(UpdateOutcome::UpToDate) << QString();
        QTest::newRow("older only") << FakeResponse::text(feed(item("2.9.9")))
                                    << int(UpdateOutcome::UpToDate) << QString();
        QTest::newRow("empty feed") << FakeResponse::text(feed(""))
                                    << int(UpdateOutcome::UpToDate) << QString();
        QTest::newRow("404") << FakeResponse::empty(404) << int(UpdateOutcome::Failed)
                             << QStringLiteral("HTTP 404");
        QTest::newRow("500") << FakeResponse::empty(500) << int(UpdateOutcome::Failed)
                             << QStringLiteral("HTTP 500");
        // The text breaks off after "3.2". That number must not be reported as a newer version,
        // although it can be read before the break.
        QTest::newRow("malformed XML")
                << FakeResponse::text("<rss><channel><item><sparkle:version>3.2")
                << int(UpdateOutcome::Failed) << QStringLiteral("could not be read");
        QTest::newRow("not a feed") << FakeResponse::text("hello")
                                    << int(UpdateOutcome::Failed)
                                    << QStringLiteral("could not be read");
        FakeResponse dropped;
        dropped.closeWithoutAnswer = true;
        QTest::newRow("dropped connection")
                << dropped << int(UpdateOutcome::Failed) << QStringLiteral("no connection");
        // The server takes the request and never answers, so only the updater's own time-out can
        // end this check.
        FakeResponse silent;
        silent.silent = true;
        QTest::newRow("past the time-out")
                << silent << int(UpdateOutcome::Failed) << QStringLiteral("in time");
    }
    // Runs each answer twice through the same updater, first with the interface and then quietly,
    // because the two modes differ in what reaches the callback.
    void outcomes()
    {
        QFETCH(FakeResponse, response);
        QFETCH(int, kind);
        QFETCH(QString, detail);
        m_fake->route("GET", kFeedPath, response);

        // With the sheet: "checking" first, then the outcome.
        auto updater = makeFeedUpdater();
        updater->check(true);
        QTRY_COMPARE(m_reports.size(), 2);
        QCOMPARE(m_reports.at(0).outcome.kind, UpdateOutcome::Checking);
        const Report report = m_reports.at(1);
        QVERIFY(report.withInterface);
        QCOMPARE(int(report.outcome.kind), kind);
        // UpToDate has no further detail to compare, which is why its rows carry an empty string.
        if (kind == UpdateOutcome::Newer)
            QCOMPARE(report.outcome.item.version, detail);
        else if (kind == UpdateOutcome::Failed)
            QVERIFY2(report.outcome.reason.contains(detail), qPrintable(report.outcome.reason));

        // Quietly: only a newer version reaches the reporter.
        m_reports.clear();
        updater->check(false);
        // The count includes the request of the first check. Waiting for the second shows that the
        // quiet check really asked, so an empty list below means silence and not a check that
        // never ran.
        QVERIFY(m_fake->waitForRequests(2));
        if (kind == UpdateOutcome::Newer) {
            QTRY_COMPARE(m_reports.size(), 1);
            QVERIFY(!m_reports.first().withInterface);
        } else {
            // That nothing is reported can be seen only by waiting. Failures get 400 ms because
            // the silent row fails only after its 300 ms time-out; an answered request needs far
            // less.
            QTest::qWait(kind == UpdateOutcome::Failed ? 400 : 50);
            QVERIFY(m_reports.isEmpty());
        }
    }

    void newerVersionDetails()
    {
        m_fake->route("GET", kFeedPath, FakeResponse::text(feed(item("3.1.0"))));
        auto updater = makeFeedUpdater();
        updater->check(true);
        QTRY_COMPARE(m_reports.size(), 2);
        const AppcastItem found = m_reports.at(1).outcome.item;
        QCOMPARE(found.title, QStringLiteral("QIV Vavozarar 3.1.0"));
        QCOMPARE(found.shortVersion, QStringLiteral("3.1.0"));
        QCOMPARE(found.releaseNotes, QUrl("https://example.org/notes"));
        QCOMPARE(found.download, QUrl("https://example.org/get"));

        // A download page that is not https is never offered.
        m_reports.clear();
        // Set again for the same path, so that the next check gets the http link in place of the
        // https one.
        m_fake->route("GET", kFeedPath,
                      FakeResponse::text(feed(item("3.1.0", "http://example.org/get"))));
        updater->check(true);
        QTRY_COMPARE(m_reports.size(), 2);
        // The check still ends in its usual two reports; the refused link shows as an empty URL.
        QVERIFY(m_reports.at(1).outcome.item.download.isEmpty());
    }

    void refusedAndUnsafeFeeds()
    {
        auto updater = makeFeedUpdater();
        // A second start() replaces the address set by makeFeedUpdater(). Nothing listens on this
        // port, so the attempt must end in "no connection": plain http to the local machine is
        // tried, not refused beforehand.
        updater->start(QStringLiteral("http://127.0.0.1:%1/appcast.xml")
                               .arg(FakeHttpServer::refusedPort()));
        updater->check(true);
        QTRY_COMPARE(m_reports.size(), 2);
        QCOMPARE(m_reports.at(1).outcome.kind, UpdateOutcome::Failed);
        QVERIFY(m_reports.at(1).outcome.reason.contains(QLatin1String("no connection")));

        m_reports.clear();
        updater->start(QStringLiteral("http://updates.example.org/appcast.xml"));
        updater->check(true);
        // A plain QCOMPARE, with no waiting: for a remote http address both reports must be there
        // when check() returns, before the event loop could carry any network traffic.
        QCOMPARE(m_reports.size(), 2);
        QCOMPARE(m_reports.at(1).outcome.kind, UpdateOutcome::Failed);
        // Neither address led to the fake server, although makeFeedUpdater() had first pointed the
        // updater at it.
        QCOMPARE(m_fake->requestCount(), 0);
    }

    void language_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("sent");
        // The two Chinese script codes become region codes with an underscore; the other codes are
        // sent unchanged.
        QTest::newRow("zh-Hans") << "zh-Hans" << "zh_CN";
        QTest::newRow("zh-Hant") << "zh-Hant" << "zh_TW";
        QTest::newRow("pt") << "pt" << "pt";
        QTest::newRow("fil") << "fil" << "fil";
        QTest::newRow("en") << "en" << "en";
    }
    void language()
    {
        QFETCH(QString, ui);
        QFETCH(QString, sent);
        QCOMPARE(updaterLanguage(ui), sent);
        m_fake->route("GET", kFeedPath, FakeResponse::text(feed(item("3.0.0"))));
        auto updater = makeFeedUpdater(ui);
        updater->check(false);
        // Waits for the request and not for a report, since a quiet check that finds 3.0.0 up to
        // date reports nothing.
        QVERIFY(m_fake->waitForRequests(1));
        QCOMPARE(m_fake->lastRequest().header("Accept-Language"), sent.toLatin1());
        // Nothing that identifies the user or the install.
        QVERIFY(m_fake->lastRequest().ownHeaders().isEmpty());
        QVERIFY(!m_fake->lastRequest().hasHeader("Authorization"));
        QVERIFY(!m_fake->lastRequest().hasHeader("Cookie"));
        QVERIFY(m_fake->lastRequest().query.isEmpty());
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("equal") << "3.0.0" << "3.0.0" << 0;
        QTest::newRow("missing part is zero") << "3.0" << "3.0.0" << 0;
        // As text "3.0.10" would sort before "3.0.9", because '1' is less than '9'; by number 10
        // is greater than 9.
        QTest::newRow("numeric, not textual") << "3.0.10" << "3.0.9" << 1;
        QTest::newRow("major") << "2.9.9" << "3.0.0" << -1;
        QTest::newRow("longer") << "3.0.0.1" << "3.0.0" << 1;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(qiv::compareVersions(a, b), expected);
        // Swapping the arguments must flip the sign. The results are compared exactly, so
        // compareVersions() has to return -1, 0 or 1 and not just any negative or positive number.
        QCOMPARE(qiv::compareVersions(b, a), -expected);
    }
};


// Gives the tests an event loop for the network without needing a display.
QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
