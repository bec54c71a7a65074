/*
 * Runs Telemetry against a local HTTP server and a clock set by hand, and checks what it records,
 * queues on disk and uploads. Tests mostly store the consent, track events, flush, and then
 * compare the requests the server recorded with the batches still queued. A batch stays in the
 * queue while its upload is out, and the reply decides whether it leaves. Back-off is tested by
 * moving the clock, while requests and replies run in real time through the event loop.
 */
#include "cloud/accountsignin.h"
#include "support/accounttoken.h"
#include "support/fakeclock.h"
#include "support/fakeservices.h"
#include "telemetry/telemetry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QCryptographicHash>
#include <QTest>

#include <memory>

// Lets the replies table hold a FakeResponse in a column. The macro specialises a Qt template, so
// it has to stand outside the namespaces.
Q_DECLARE_METATYPE(qiv::test::FakeResponse)

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;
using qiv::test::RecordedRequest;

namespace {

// Serves both as the route on the server and as the path of the endpoint setting, so the two
// cannot drift apart.
const QByteArray kPath = "/v1/telemetry/batch";

// A missing file and an empty one both give an empty array; tests that care about the difference
// ask QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A failed QVERIFY returns from this helper only, so the test is
// marked as failed but its next lines still run.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestTelemetry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<qiv::test::FakeServices> m_services;
    // Points into m_services and is valid only as long as that object lives.
    FakeHttpServer *m_fake = nullptr;
    std::unique_ptr<test::FakeClock> m_clock;
    // Works with the clock above, which tests move while it runs; so it is declared last and goes
    // first.
    std::unique_ptr<Telemetry> m_telemetry;

    Telemetry &t() { return *m_telemetry; }

    // Puts the consent into the settings before start(), as if it had been given in an earlier
    // run. setConsent() is left to the withdrawal test.
    void grant()
    {
        QSettings().setValue(QStringLiteral("telemetry/consent"), QStringLiteral("granted"));
        t().start();
    }

    // Flushes and waits for the upload's reply.
    void flushAndSettle(int expectedRequests)
    {
        // The expected number is the total since the server was made, not the number of new
        // requests: a test that has seen 1 passes 2 next.
        t().flush();
        QVERIFY(m_fake->waitForRequests(expectedRequests));
        // The server has the request before the client has its reply. Queue, file and back-off are
        // settled only once the upload is no longer in flight.
        QTRY_VERIFY(!t().uploadInFlight());
    }

    // A later call replaces the earlier answer, so a test can turn from failure to success midway.
    void answer(const FakeResponse &response) { m_fake->route("POST", kPath, response); }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each row of its table, so the
    // rows share no server, clock or Telemetry object.
    void init()
    {
        m_services = std::make_unique<qiv::test::FakeServices>();
        QVERIFY(m_services->isListening());
        m_fake = &m_services->fake();
        answer(FakeResponse::json("{}"));
        QSettings().setValue(QStringLiteral("telemetry/endpoint"),
                             m_fake->url(QString::fromLatin1(kPath)).toString());
        // The sign-in is a singleton that outlives the test; a token left in it would add an
        // Authorization header to the next one.
        AccountSignIn::instance().signOut();
        // A fixed time in UTC makes time stamps and retry times exact, with no tolerance for the
        // machine's speed.
        m_clock = std::make_unique<test::FakeClock>(
                QDateTime(QDate(2026, 5, 3), QTime(9, 30), Qt::UTC));
        m_telemetry = std::make_unique<Telemetry>(*m_clock);
    }

    void cleanup()
    {
        // Telemetry goes before the server it may still be talking to. The clock stays until
        // init() replaces it, when nothing uses it any more.
        m_telemetry.reset();
        m_services.reset();
    }

    void noTraceWithoutConsent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not asked") << QString();
        QTest::newRow("denied") << QStringLiteral("denied");
        QTest::newRow("unknown value") << QStringLiteral("yes");
    }
    void noTraceWithoutConsent()
    {
        QFETCH(QString, stored);
        // The empty row leaves the setting unwritten, which is the state before the user has been
        // asked.
        if (!stored.isEmpty())
            QSettings().setValue(QStringLiteral("telemetry/consent"), stored);
        t().start();
        // 60 events are more than the 50 that set off an upload by themselves, so a missing
        // consent check would show in the queue or at the server.
        for (int i = 0; i < 60; ++i)
            t().track(QStringLiteral("detect_start"), {{QStringLiteral("engine"), "whisperkit"}});
        t().flushIfGranted();
        t().appQuit();
        QVERIFY(t().pendingEvents().isEmpty());
        QVERIFY(t().queuedBatches().isEmpty());
        QVERIFY(!t().timerRunning());
        QVERIFY(!QFile::exists(Telemetry::queuePath()));
        // Gives a request sent by mistake the time to arrive; without the wait the count would be
        // 0 either way.
        QTest::qWait(50);
        QCOMPARE(m_fake->requestCount(), 0);
    }

    void eventProps_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected"); // invalid: dropped
        QTest::newRow("bool") << QVariant(true) << QVariant(true);
        QTest::newRow("int") << QVariant(int(-7)) << QVariant(int(-7));
        QTest::newRow("int64") << QVariant(qint64(1) << 40) << QVariant(qint64(1) << 40);
        QTest::newRow("double") << QVariant(0.87) << QVariant(0.87);
        QTest::newRow("short text") << QVariant(QStringLiteral("nova")) << QVariant(QStringLiteral("nova"));
        // Text is cut to its first 120 characters rather than dropped.
        QTest::newRow("long text") << QVariant(QString(200, QLatin1Char('a')))
                                   << QVariant(QString(120, QLatin1Char('a')));
        // Types are taken exactly, not by what they could convert to: int, qint64 and double pass,
        // while their unsigned and float relatives are dropped.
        QTest::newRow("unsigned") << QVariant(uint(3)) << QVariant();
        QTest::newRow("unsigned 64") << QVariant(quint64(3)) << QVariant();
        QTest::newRow("float") << QVariant(1.5f) << QVariant();
        QTest::newRow("list") << QVariant(QStringList{QStringLiteral("a")}) << QVariant();
        QTest::newRow("date") << QVariant(QDate(2026, 1, 1)) << QVariant();
        QTest::newRow("bytes") << QVariant(QByteArray("x")) << QVariant();
    }
    void eventProps()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QVariantMap kept = Telemetry::eventProps({{QStringLiteral("p"), value}});
        if (!expected.isValid()) {
            QVERIFY(kept.isEmpty());
            return;
        }
        QCOMPARE(kept.value(QStringLiteral("p")), expected);
        // QVariant compares numbers across types, so an int 7 equals a qint64 7. The type is
        // checked apart to catch a silent conversion.
        QCOMPARE(kept.value(QStringLiteral("p")).metaType(), expected.metaType());
    }

    void fiftiethEventFlushesWithBatchDocument()
    {
        grant();
        QVERIFY(t().timerRunning());
        // Stops one short of the limit: 49 events stay pending and unsent, and the next track()
        // alone must cause the upload, with no call to flush().
        for (int i = 0; i < 49; ++i)
            t().track(QStringLiteral("cue_change"), {{QStringLiteral("n"), i}});
        QCOMPARE(t().pendingEvents().size(), 49);
        QTest::qWait(30);
        QCOMPARE(m_fake->requestCount(), 0);
        // Titles are read when the batch is built, not when events were recorded.
        Telemetry::setIncludesTitles(true);
        t().track(QStringLiteral("cue_change"), {{QStringLiteral("n"), 49}});
        QVERIFY(m_fake->waitForRequests(1));
        QVERIFY(t().pendingEvents().isEmpty());

        const RecordedRequest request = m_fake->lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kPath);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!request.hasHeader("Authorization"));
        // The queue file keeps one batch a line, so a line break inside the document would split
        // it in two.
        QVERIFY(!request.body.contains('\n'));
        QVERIFY(!request.body.contains(' '));
        // Looked for in the raw bytes, since a parsed number no longer shows how it was written.
        // The clock stands still, so the text is 1777800600000, not a form with an exponent or
        // fraction.
        const QByteArray t0 = QByteArray::number(m_clock->wallNow().toMSecsSinceEpoch());
        QVERIFY2(request.body.contains(QByteArray(QByteArray("\"t\":") + t0)), "time stamps are JSON integers");

        const QJsonObject batch = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(batch.value("schema").toInt(), 1);
        QCOMPARE(batch.value("install_id").toString(), Telemetry::installId());
        // The install id is kept in the settings and so outlasts the object, unlike the session
        // id, which is asked of the object itself.
        QCOMPARE(batch.value("install_id").toString(),
                 QSettings().value("telemetry/installId").toString());
        QCOMPARE(batch.value("session_id").toString(), t().sessionId());
        QVERIFY(!t().sessionId().contains(QLatin1Char('{')));
        const QJsonObject app = batch.value("app").toObject();
        QCOMPARE(app.value("platform").toString(), QStringLiteral("windows"));
        QCOMPARE(app.value("version").toString(), QStringLiteral("3.0.0"));
        QCOMPARE(app.value("os").toString(), QSysInfo::productVersion());
        QCOMPARE(app.value("arch").toString(), QSysInfo::currentCpuArchitecture());
        QCOMPARE(app.value("locale").toString(), QLocale::system().name());
        QVERIFY(app.value("hw").toString().startsWith(QLatin1String("cpu_")));
        QCOMPARE(batch.value("consent").toObject().value("usage").toBool(), true);
        QCOMPARE(batch.value("consent").toObject().value("titles").toBool(), true);
        const QJsonArray events = batch.value("events").toArray();
        QCOMPARE(events.size(), 50);
        QCOMPARE(events.first().toObject().value("name").toString(), QStringLiteral("cue_change"));
        // The event that filled the batch is part of it and comes last, so the order of recording
        // is kept.
        QCOMPARE(events.last().toObject().value("props").toObject().value("n").toInt(), 49);
        // QJsonObject returns its keys sorted, so this also proves that an event has no further
        // fields.
        QCOMPARE(QStringList(events.first().toObject().keys()),
                 (QStringList{"name", "props", "t"}));
    }

    void hardwareAndHash()
    {
        QCOMPARE(Telemetry::hardwareTag(0), QStringLiteral("cpu_1t"));
        // Zero or negative thread counts are reported as one thread.
        QCOMPARE(Telemetry::hardwareTag(-4), QStringLiteral("cpu_1t"));
        QCOMPARE(Telemetry::hardwareTag(16), QStringLiteral("cpu_16t"));
        // Outer white space and letter case do not count, so both spellings give the same hash,
        // cut to 12 hex digits, which is 6 bytes of the digest.
        const QString hash = Telemetry::hashText(QStringLiteral("  Amazing Grace \n"));
        QCOMPARE(hash, Telemetry::hashText(QStringLiteral("amazing grace")));
        // SHA-256 of "amazing grace".
        QCOMPARE(hash, QString::fromLatin1(QCryptographicHash::hash("amazing grace",
                                                                     QCryptographicHash::Sha256)
                                                   .toHex()
                                                   .left(12)));
        QCOMPARE(hash.size(), 12);
    }

    void bearerToken_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("signed in") << true;
    }
    void bearerToken()
    {
        QFETCH(bool, signedIn);
        const QString token = qiv::test::freshAccountToken();
        if (signedIn)
            QVERIFY(AccountSignIn::instance().signIn(token));
        // The sign-in comes before the event and the flush, so the token is there when the request
        // is made.
        grant();
        t().track(QStringLiteral("app_launch"), {{QStringLiteral("cold_ms"), 900}});
        flushAndSettle(1);
        const RecordedRequest request = m_fake->lastRequest();
        QCOMPARE(request.hasHeader("Authorization"), signedIn);
        if (signedIn)
            QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
        AccountSignIn::instance().signOut();
    }

    // The table sets the rule for a reply: success and the plain client errors 400, 401 and 404
    // drop the batch, since sending it again would not help. 408, 429, the 5xx rows and a missing
    // answer keep it for another try.
    void replies_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<bool>("kept");
        QTest::newRow("200") << FakeResponse::json("{}") << false;
        QTest::newRow("204") << FakeResponse::empty(204) << false;
        QTest::newRow("400") << FakeResponse::empty(400) << false;
        QTest::newRow("401") << FakeResponse::empty(401) << false;
        QTest::newRow("404") << FakeResponse::empty(404) << false;
        QTest::newRow("408") << FakeResponse::empty(408) << true;
        QTest::newRow("429") << FakeResponse::empty(429) << true;
        QTest::newRow("500") << FakeResponse::empty(500) << true;
        QTest::newRow("503") << FakeResponse::empty(503) << true;
        FakeResponse dropped;
        dropped.closeWithoutAnswer = true;
        QTest::newRow("dropped connection") << dropped << true;
        FakeResponse silent;
        silent.silent = true;
        QTest::newRow("past the time-out") << silent << true;
    }
    void replies()
    {
        QFETCH(FakeResponse, response);
        QFETCH(bool, kept);
        answer(response);
        // Keeps the silent row short: the upload gives up after 300 ms, well within the 5 seconds
        // that QTRY_VERIFY waits.
        t().setTransferTimeoutMs(300);
        grant();
        t().track(QStringLiteral("app_launch"), {{QStringLiteral("cold_ms"), 900}});
        flushAndSettle(1);
        QCOMPARE(t().queuedBatches().size(), kept ? 1 : 0);
        // The file goes away with the last batch instead of staying behind empty.
        QCOMPARE(QFile::exists(Telemetry::queuePath()), kept);
        QCOMPARE(t().failureCount(), kept ? 1 : 0);
        // The first failure puts the next try 30 seconds ahead on the fake clock; after a dropped
        // batch there is no such time, and the QDateTime is invalid.
        QCOMPARE(t().nextAttempt(), kept ? m_clock->wallNow().addSecs(30) : QDateTime());
    }

    void backOffSteps()
    {
        answer(FakeResponse::empty(500));
        grant();
        t().track(QStringLiteral("app_launch"));
        flushAndSettle(1);
        int sent = 1;
        // The wait after each failure in a row. The repeated 1800 shows that the steps end there
        // and do not grow further.
        for (const int wait : {30, 120, 600, 1800, 1800}) {
            QCOMPARE(t().nextAttempt(), m_clock->wallNow().addSecs(wait));
            // Before the time nothing is sent, at the time the batch goes again.
            m_clock->setWallNow(m_clock->wallNow().addSecs(wait - 1));
            // One second early, the flush must send nothing, so the count stays at the requests
            // already seen.
            t().flush();
            QTest::qWait(20);
            QCOMPARE(m_fake->requestCount(), sent);
            m_clock->setWallNow(m_clock->wallNow().addSecs(1));
            flushAndSettle(++sent);
        }
        QCOMPARE(t().queuedBatches().size(), 1);

        // A success clears the back-off and sends the next batch at once.
        t().track(QStringLiteral("app_quit"));
        answer(FakeResponse::json("{}"));
        m_clock->setWallNow(m_clock->wallNow().addSecs(1800));
        t().flush();
        // The loop leaves sent at 6. One flush now brings two more requests, the old batch and
        // then the one with app_quit, so the server must reach 8.
        QVERIFY(m_fake->waitForRequests(sent + 2));
        QTRY_VERIFY(t().queuedBatches().isEmpty());
        QCOMPARE(t().failureCount(), 0);
        QVERIFY(!t().nextAttempt().isValid());
        QVERIFY(!QFile::exists(Telemetry::queuePath()));
    }

    void oneUploadAtATime()
    {
        FakeResponse slow = FakeResponse::json("{}");
        // Holds the first upload open for 200 ms so that the flushes below meet it still in
        // flight.
        slow.delayMs = 200;
        answer(slow);
        grant();
        t().track(QStringLiteral("a"));
        t().flush();
        t().track(QStringLiteral("b"));
        t().flush();
        // Nothing is pending at this point, so this flush must add neither an empty batch nor a
        // second upload.
        t().flush();
        QVERIFY(m_fake->waitForRequests(1));
        QVERIFY(t().uploadInFlight());
        // Both are counted, because the batch being sent leaves the queue only with its reply.
        QCOMPARE(t().queuedBatches().size(), 2);
        // The second batch follows the first one's success.
        QVERIFY(m_fake->waitForRequests(2));
        QTRY_VERIFY(t().queuedBatches().isEmpty());
        QCOMPARE(m_fake->requestCount(), 2);
    }

    void withdrawalDeletesEverything()
    {
        FakeResponse slow = FakeResponse::json("{}");
        slow.delayMs = 200;
        answer(slow);
        grant();
        t().track(QStringLiteral("first"));
        t().flush();
        QVERIFY(m_fake->waitForRequests(1));
        // Kept to tell the withdrawn batch from the one made after the new consent.
        const QByteArray inFlight = m_fake->lastRequest().body;
        t().track(QStringLiteral("pending"));
        // The batch is on disk while its upload is still out, so there is something for the
        // withdrawal to delete.
        QVERIFY(QFile::exists(Telemetry::queuePath()));

        t().setConsent(Telemetry::Denied);
        QCOMPARE(QSettings().value("telemetry/consent").toString(), QStringLiteral("denied"));
        QVERIFY(!QFile::exists(Telemetry::queuePath()));
        QVERIFY(t().pendingEvents().isEmpty());
        QVERIFY(t().queuedBatches().isEmpty());
        QVERIFY(!t().timerRunning());

        // Granted again while the first upload is still out: its reply removes
        // only the batch that was sent, never the new one.
        t().setConsent(Telemetry::Granted);
        QVERIFY(t().timerRunning());
        // Requests from here on get a 500, so a try to send the new batch leaves it in the queue
        // for the checks below.
        m_fake->route("POST", kPath, FakeResponse::empty(500));
        t().track(QStringLiteral("after"));
        t().flush();
        QCOMPARE(t().queuedBatches().size(), 1);
        QTRY_VERIFY(!t().uploadInFlight());
        QCOMPARE(t().queuedBatches().size(), 1);
        QVERIFY(t().queuedBatches().first() != inFlight);
        QVERIFY(t().queuedBatches().first().contains("\"after\""));

        // Going back to not asked also clears the queue file, and the stored consent reads as
        // empty, not as a third word.
        t().setConsent(Telemetry::NotAsked);
        QCOMPARE(QSettings().value("telemetry/consent").toString(), QString());
        QVERIFY(!QFile::exists(Telemetry::queuePath()));
    }

    void queueFileLines()
    {
        // Empty and blank lines are skipped on loading, but a line that is not JSON is kept and
        // sent as it stands: batches are not parsed again.
        writeFile(Telemetry::queuePath(), "{\"a\":1}\n\n   \nnot json at all\n");
        answer(FakeResponse::json("{}"));
        grant();
        QCOMPARE(t().queuedBatches(), (QList<QByteArray>{"{\"a\":1}", "not json at all"}));
        QCOMPARE(m_fake->requestCount(), 0); // start does not upload
        t().track(QStringLiteral("new"));
        // One flush sends all three batches, each after the success of the one before, oldest
        // first.
        flushAndSettle(3);
        QCOMPARE(m_fake->requests().at(0).body, QByteArray("{\"a\":1}"));
        QCOMPARE(m_fake->requests().at(1).body, QByteArray("not json at all"));
        QVERIFY(m_fake->requests().at(2).body.contains("\"new\""));
        QVERIFY(!QFile::exists(Telemetry::queuePath()));
    }

    void queueFileFormatAndTrim()
    {
        const QByteArray mib(1024 * 1024, 'x');
        // The first line has 1048579 bytes, the other two 1048576 each. Together they exceed 2
        // MiB, so the oldest is dropped; the remaining two come to 2097152 without the line break
        // between them.
        writeFile(Telemetry::queuePath(), "old" + mib + "\nmid" + mib.left(mib.size() - 3)
                                                  + "\nnew" + mib.left(mib.size() - 3));
        // A failing server keeps the batches queued, so only the size limit can remove one.
        answer(FakeResponse::empty(500));
        grant();
        QCOMPARE(t().queuedBatches().size(), 2);
        QVERIFY(t().queuedBatches().first().startsWith("mid"));
        // Exactly 2 MiB fits; one more batch pushes the oldest out.
        t().track(QStringLiteral("more"));
        t().flush();
        QCOMPARE(t().queuedBatches().size(), 2);
        QVERIFY(t().queuedBatches().first().startsWith("new"));
        const QByteArray saved = readFile(Telemetry::queuePath());
        // Line breaks separate the batches and do not end them, so the file is the plain join of
        // the queue.
        QCOMPARE(saved, t().queuedBatches().join('\n'));
        QVERIFY(!saved.endsWith('\n'));
        QTRY_VERIFY(!t().uploadInFlight());
    }

    void unwritableQueueKeepsBatches()
    {
        answer(FakeResponse::empty(500));
        const QString path = Telemetry::queuePath();
        // A directory in its place makes writing the file fail whatever the user's rights are.
        QVERIFY(QDir().mkpath(path)); // a directory stands where the file should be
        grant();
        t().track(QStringLiteral("one"));
        flushAndSettle(1);
        QCOMPARE(t().queuedBatches().size(), 1);
        QVERIFY(QFileInfo(path).isDir());

        QVERIFY(QDir(path).removeRecursively());
        t().track(QStringLiteral("two"));
        // The clock has not moved, so the back-off still holds the upload. The flush nevertheless
        // makes a batch and saves the whole queue, including the batch that had lived only in
        // memory.
        t().flush();
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).contains("\"one\""));
        QVERIFY(lines.at(1).contains("\"two\""));
    }

    void quitRecordsUptimeAndFlushes()
    {
        grant();
        // The session started when the object was made.
        m_clock->setWallNow(m_clock->wallNow().addSecs(3605));
        // Records the event and sends it without a separate flush, as there may be no later
        // chance.
        t().appQuit();
        QVERIFY(m_fake->waitForRequests(1));
        const QJsonObject event = QJsonDocument::fromJson(m_fake->lastRequest().body)
                                          .object()
                                          .value("events")
                                          .toArray()
                                          .first()
                                          .toObject();
        QCOMPARE(event.value("name").toString(), QStringLiteral("app_quit"));
        const int uptime = event.value("props").toObject().value("uptime_s").toInt();
        // The clock moved by 3605 seconds; one second either way allows for rounding.
        QVERIFY2(uptime >= 3604 && uptime <= 3606, qPrintable(QString::number(uptime)));
    }
};


// Uploads and timers need an event loop but no window, so a QCoreApplication is enough and the
// test runs without a display.
QTEST_GUILESS_MAIN(TestTelemetry)
#include "tst_telemetry.moc"
