/*
 * Drives GatewayClient against a local fake HTTP server and checks both directions: the method,
 * path, headers and body that go out, and the status, error, body or parsed list that comes back
 * through the callback. Before each test, and again for each data row, init() starts the server,
 * signs in with a fresh token and builds the client; cleanup() takes them down in reverse. Replies
 * arrive through the event loop, so the tests store them in locals and wait with QTRY_VERIFY
 * before comparing. The sign-in object is a process-wide singleton, which is why init() signs in
 * again each time.
 */
#include "cloud/accountsignin.h"
#include "cloud/gatewayclient.h"
#include "support/accounttoken.h"
#include "support/fakeservices.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;
using qiv::test::RecordedRequest;

class TestGatewayClient : public QObject
{
    Q_OBJECT

private:
    // Owns the fake server that m_fake points into, so it has to outlive both m_fake's use and the
    // client's requests.
    std::unique_ptr<qiv::test::FakeServices> m_services;
    // Not owned: an alias of the server inside m_services, valid only between init() and
    // cleanup().
    FakeHttpServer *m_fake = nullptr;
    std::unique_ptr<GatewayClient> m_client;
    // The token init() signed in with, kept so that requests() can put it into the expected
    // authorization header.
    QString m_token;

    // Runs one operation of the client by name; the reply arrives in done.
    void run(const QString &op, const std::function<void()> &done)
    {
        GatewayClient &c = *m_client;
        // Shared by the four library operations. It copies done instead of referring to it,
        // because the reply comes after run() has returned.
        const auto library = [done](const LibraryReply &) { done(); };
        if (op == u"draft")
            c.askQIVDraft(R"({"prompt":"x"})", QStringLiteral("draft-7"), 5000,
                          [done](const AskQIVDraftReply &) { done(); });
        else if (op == u"claude")
            c.claudeRequest(R"({"model":"m"})", 5000, [done](const MeteredReply &) { done(); });
        else if (op == u"service")
            c.requestWithService(QStringLiteral("/v1/identify/claude"), R"({"model":"m"})",
                                 QStringLiteral("sermon-notes"), QStringLiteral("req-1"), 5000,
                                 [done](const MeteredReply &) { done(); });
        else if (op == u"changes0")
            c.libraryChanges(0, library);
        else if (op == u"changesNegative")
            c.libraryChanges(-12, library);
        else if (op == u"item")
            c.libraryItem(QStringLiteral("song"), QStringLiteral("abc-1"), library);
        else if (op == u"put")
            c.putLibraryItem(QStringLiteral("song"), QStringLiteral("abc-1"), "item bytes", 3,
                             QStringLiteral("h4sh"), QStringLiteral("DEV-1"),
                             QStringLiteral("Café PC"), library);
        else if (op == u"delete")
            c.deleteLibraryItem(QStringLiteral("song"), QStringLiteral("abc-1"), 4,
                                QStringLiteral("DEV-1"), QStringLiteral("50% Hall"), library);
        else if (op == u"bibleList")
            c.bibleList(QStringLiteral("church-key"),
                        [done](const QList<BibleListEntry> &) { done(); });
        else if (op == u"passage")
            c.biblePassage(QStringLiteral("b1"), QStringLiteral("p1"), QString(),
                           [done](const QStringList &) { done(); });
        else if (op == u"esv")
            c.esvPassage(QStringLiteral("John 3"), [done](const QStringList &) { done(); });
        else
            QFAIL("unknown operation");
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no request count, route
    // or sign-in state carries over from one row to the next.
    void init()
    {
        m_services = std::make_unique<qiv::test::FakeServices>();
        // A failed check in init() skips the test function, so no test runs against a server that
        // isn't listening.
        QVERIFY(m_services->isListening());
        m_fake = &m_services->fake();
        // Answers whatever no route covers with an empty JSON object. Tests that only look at the
        // request still get their callback this way; the others lay routes over it or replace it.
        m_fake->setFallback([](const RecordedRequest &) { return FakeResponse::json("{}"); });
        m_token = qiv::test::freshAccountToken();
        // Undoes the signOut() of an earlier "signed out" row, since the singleton outlives the
        // test object's members.
        QVERIFY(AccountSignIn::instance().signIn(m_token));
        m_client = std::make_unique<GatewayClient>();
    }

    void cleanup()
    {
        // The client goes first, while the server it talks to still exists; the alias is cleared
        // before its owner is reset.
        m_client.reset();
        m_fake = nullptr;
        m_services.reset();
    }

    // Builds two rows for each operation, one signed in and one signed out. This runs before
    // init(), so the token doesn't exist yet and the headers carry the word TOKEN in its place.
    void requests_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QStringList>("headers"); // "Bearer TOKEN" stands for the token
        QTest::addColumn<QByteArray>("body");

        const QString json = QStringLiteral("content-type: application/json");
        const QString bearer = QStringLiteral("authorization: Bearer TOKEN");
        for (const bool in : {true, false}) {
            const char *suffix = in ? " signed in" : " signed out";
            // The three POST operations send an authorization header even when signed out, with
            // nothing after "Bearer".
            const QString auth = in ? bearer : QStringLiteral("authorization: Bearer");
            // The GET, PUT and DELETE operations leave the authorization header out altogether
            // when signed out, so their expected list starts empty.
            const QStringList getAuth = in ? QStringList{bearer} : QStringList{};
            // Returns the row by reference so that the columns can be streamed into it; the suffix
            // keeps the two rows of an operation apart, as in "draft signed in" and "draft signed
            // out".
            const auto row = [suffix](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString::fromLatin1(name) + QLatin1String(suffix)));
            };
            row("draft") << "draft" << in << QByteArray("POST") << QByteArray("/v1/askqiv/draft")
                         << QStringList{json, auth, QStringLiteral("x-qiv-draft-id: draft-7")}
                         << QByteArray(R"({"prompt":"x"})");
            row("claude") << "claude" << in << QByteArray("POST")
                          << QByteArray("/v1/identify/claude") << QStringList{json, auth}
                          << QByteArray(R"({"model":"m"})");
            // Differs from the "claude" row only by the service and lookup headers: the path is
            // the one passed in by the caller, here the same as claudeRequest() uses.
            row("service") << "service" << in << QByteArray("POST")
                           << QByteArray("/v1/identify/claude")
                           << QStringList{json, auth, QStringLiteral("x-qiv-service: sermon-notes"),
                                          QStringLiteral("x-qiv-lookup-id: req-1")}
                           << QByteArray(R"({"model":"m"})");
            row("changes since 0") << "changes0" << in << QByteArray("GET")
                                   << QByteArray("/v1/library/changes?since=0") << getAuth
                                   << QByteArray();
            // A negative version is passed on as it is, not clamped to 0: -12 gives "since=-12".
            row("changes since negative") << "changesNegative" << in << QByteArray("GET")
                                          << QByteArray("/v1/library/changes?since=-12") << getAuth
                                          << QByteArray();
            row("item") << "item" << in << QByteArray("GET")
                        << QByteArray("/v1/library/items/song/abc-1") << getAuth << QByteArray();
            // The device name is percent-encoded as UTF-8 because it travels in a header: é is the
            // bytes C3 A9, so "Café PC" becomes "Caf%C3%A9 PC", with the space kept. The other
            // values go out unchanged, and the body is sent as raw bytes.
            row("put") << "put" << in << QByteArray("PUT")
                       << QByteArray("/v1/library/items/song/abc-1")
                       << getAuth
                               + QStringList{QStringLiteral("x-qiv-base-version: 3"),
                                             QStringLiteral("x-qiv-device-id: DEV-1"),
                                             QStringLiteral("x-qiv-device-name: Caf%C3%A9 PC"),
                                             QStringLiteral("x-qiv-content-hash: h4sh"),
                                             QStringLiteral("content-type: application/octet-stream")}
                       << QByteArray("item bytes");
            // A percent sign is itself encoded, otherwise "50% Hall" could not be told from an
            // escape when decoded. With no body there is no content type and no hash header.
            row("delete") << "delete" << in << QByteArray("DELETE")
                          << QByteArray("/v1/library/items/song/abc-1")
                          << getAuth
                                  + QStringList{QStringLiteral("x-qiv-base-version: 4"),
                                                QStringLiteral("x-qiv-device-id: DEV-1"),
                                                QStringLiteral("x-qiv-device-name: 50%25 Hall")}
                          << QByteArray();
            row("bible list") << "bibleList" << in << QByteArray("GET")
                              << QByteArray("/v1/bible/list")
                              << getAuth + QStringList{QStringLiteral("x-qiv-bible-key: church-key")}
                              << QByteArray();
            // The empty key given as the third argument yields no x-qiv-bible-key header, unlike
            // the list row above, where "church-key" does.
            row("bible passage") << "passage" << in << QByteArray("GET")
                                 << QByteArray("/v1/bible/passage?bibleId=b1&passageId=p1")
                                 << getAuth << QByteArray();
            // The query value is encoded by URL rules, so the space in "John 3" turns into %20,
            // while a device name keeps its spaces.
            row("esv passage") << "esv" << in << QByteArray("GET")
                               << QByteArray("/v1/bible/esv/passage?q=John%203") << getAuth
                               << QByteArray();
        }
    }

    // Sends one operation through run() and compares what the server recorded with the row. The
    // contents of the reply don't matter here, only that it came.
    void requests()
    {
        QFETCH(QString, op);
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QStringList, headers);
        QFETCH(QByteArray, body);
        // Has to come before run(), so that the request is built in the signed-out state; init()
        // signs in again for the next row.
        if (!signedIn)
            AccountSignIn::instance().signOut();

        bool answered = false;
        run(op, [&answered] { answered = true; });
        QTRY_VERIFY(answered);
        // Exactly one request: a repeat or an extra call would fail here before lastRequest() is
        // looked at.
        QCOMPARE(m_fake->requestCount(), 1);
        const RecordedRequest request = m_fake->lastRequest();
        QCOMPARE(request.method, method);
        QCOMPARE(request.target, target);
        // Works on this row's fetched copy. Signed-out rows don't contain TOKEN and stay as they
        // are.
        headers.replaceInStrings(QStringLiteral("TOKEN"), m_token);
        // Compares two ordered lists, so the order of the headers counts as well as their text.
        QCOMPARE(request.ownHeaders(), headers);
        QCOMPARE(request.body, body);
    }

    // Every kind gives up on a peer that stays silent past its time-out.
    void timeOuts_data()
    {
        QTest::addColumn<QString>("op");
        for (const char *op : {"draft", "claude", "service", "item", "bibleList", "passage"})
            QTest::newRow(op) << op;
    }

    // Lets the server accept a request and never answer, then checks how each kind of call reports
    // it: the metered and draft calls by a network error, the library call by status 0, the Bible
    // calls by an empty list.
    void timeOuts()
    {
        QFETCH(QString, op);
        FakeResponse silent;
        silent.silent = true;
        // Captured by copy, since the server keeps the function after this test's local is gone.
        m_fake->setFallback([silent](const RecordedRequest &) { return silent; });
        // Library and Bible calls take no time-out argument, so theirs is set on the client; the
        // other three get the same 300 ms in the call.
        m_client->setBibleTimeoutMs(300);
        m_client->setLibraryTimeoutMs(300);
        // Empty until the callback runs. That tells "no answer yet" from a reported 0, which is
        // the expected value for half of the operations.
        std::optional<int> error;
        GatewayClient &c = *m_client;
        if (op == u"draft")
            c.askQIVDraft("{}", QStringLiteral("d"), 300,
                          [&](const AskQIVDraftReply &r) { error = r.networkError; });
        else if (op == u"claude")
            c.claudeRequest("{}", 300, [&](const MeteredReply &r) { error = r.networkError; });
        else if (op == u"service")
            c.requestWithService(QStringLiteral("/v1/identify/claude"), "{}", QStringLiteral("s"),
                                 QStringLiteral("r"), 300,
                                 [&](const MeteredReply &r) { error = r.networkError; });
        else if (op == u"item")
            c.libraryItem(QStringLiteral("song"), QStringLiteral("x"),
                          [&](const LibraryReply &r) { error = r.httpStatus; });
        else if (op == u"bibleList")
            c.bibleList({}, [&](const QList<BibleListEntry> &l) { error = int(l.size()); });
        else
            c.biblePassage(QStringLiteral("b"), QStringLiteral("p"), {},
                           [&](const QStringList &l) { error = int(l.size()); });
        // Allows far more than the 300 ms under test, so a slow machine doesn't fail it, yet a
        // client that never gives up does.
        QTRY_VERIFY_WITH_TIMEOUT(error.has_value(), 5000);
        // Both codes are accepted because a request that runs out of time can be reported as
        // cancelled or as timed out.
        if (op == u"draft" || op == u"claude" || op == u"service")
            QVERIFY2(*error == QNetworkReply::OperationCanceledError
                             || *error == QNetworkReply::TimeoutError,
                     qPrintable(QString::number(*error)));
        else
            QCOMPARE(*error, 0); // status 0, or an empty list
    }

    void draftReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("networkError");
        QTest::newRow("created") << 201 << QByteArray(R"({"slides":[]})") << 0;
        QTest::newRow("not found") << 404 << QByteArray(R"({"error":"nope"})")
                                   << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("server error") << 500 << QByteArray("<html>oops</html>")
                                      << int(QNetworkReply::InternalServerError);
    }

    // The draft callback gets the status, the error and the untouched body together. A 404 keeps
    // its JSON and a 500 its HTML, so the caller can still read what the server said.
    void draftReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, networkError);
        m_fake->route("POST", "/v1/askqiv/draft", FakeResponse::json(body, status));
        std::optional<AskQIVDraftReply> reply;
        m_client->askQIVDraft("{}", QStringLiteral("d"), 5000,
                              [&](const AskQIVDraftReply &r) { reply = r; });
        QTRY_VERIFY(reply.has_value());
        QCOMPARE(reply->httpStatus, status);
        QCOMPARE(reply->networkError, networkError);
        QCOMPARE(reply->body, body);
    }

    // With nothing listening at the origin, each callback must still run once the connection is
    // refused, carrying status 0 or an empty result.
    void refusedConnection()
    {
        // Written after init() has built the client, so the test holds only if the client takes
        // the origin from the settings after its construction.
        QSettings().setValue(QStringLiteral("app/gatewayOrigin"),
                             QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::refusedPort()));
        std::optional<AskQIVDraftReply> draft;
        std::optional<LibraryReply> library;
        std::optional<QList<BibleListEntry>> list;
        m_client->askQIVDraft("{}", QStringLiteral("d"), 5000, [&](const AskQIVDraftReply &r) { draft = r; });
        m_client->libraryChanges(1, [&](const LibraryReply &r) { library = r; });
        m_client->bibleList({}, [&](const QList<BibleListEntry> &l) { list = l; });
        // Waits for the three callbacks, not for their contents: an optional holding an empty list
        // already counts as true.
        QTRY_VERIFY(draft && library && list);
        QCOMPARE(draft->httpStatus, 0);
        // The reply's error is a plain int, and QCOMPARE needs both sides to be of one type, hence
        // the cast.
        QCOMPARE(draft->networkError, int(QNetworkReply::ConnectionRefusedError));
        QCOMPARE(library->httpStatus, 0);
        QVERIFY(library->body.isEmpty());
        QVERIFY(library->headers.isEmpty());
        QVERIFY(list->isEmpty());
    }

    // Cancels a draft while the server is still holding its answer: the callback must stay silent,
    // but the reply object must not leak.
    void abortedDraftHasNoCallback()
    {
        FakeResponse late = FakeResponse::json("{}");
        // Long enough that the abort below comes well before the answer.
        late.delayMs = 2000;
        m_fake->route("POST", "/v1/askqiv/draft", late);
        bool called = false;
        // A QPointer turns null when the reply is deleted, which is how the deletion is observed
        // below.
        QPointer<QNetworkReply> reply = m_client->askQIVDraft(
                "{}", QStringLiteral("d"), 5000, [&](const AskQIVDraftReply &) { called = true; });
        // Makes sure the request is really under way, so that the abort hits a running transfer
        // and not one still to be sent.
        QVERIFY(m_fake->waitForRequests(1));
        // Must be set before abort(), which emits finished() at once; a handler run by that signal
        // would otherwise not find the mark.
        reply->setProperty("qivAborted", true);
        reply->abort();
        QTRY_VERIFY(reply.isNull()); // deleted all the same
        // Runs the event loop a little longer, to catch a callback that comes after the deletion.
        QTest::qWait(50);
        QVERIFY(!called);
    }

    // A refused upload is still a full reply: base version 8 meets version 9 on the server, and
    // the caller gets the 409 with its body and headers.
    void libraryReplies()
    {
        FakeResponse conflict = FakeResponse::json(R"({"error":"conflict","version":9})", 409);
        conflict.headers.append(qMakePair(QByteArray("X-Qiv-Version"), QByteArray("9")));
        m_fake->route("PUT", "/v1/library/items/song/s1", conflict);
        std::optional<LibraryReply> reply;
        m_client->putLibraryItem(QStringLiteral("song"), QStringLiteral("s1"), "b", 8,
                                 QStringLiteral("h"), QStringLiteral("D"), QStringLiteral("N"),
                                 [&](const LibraryReply &r) { reply = r; });
        QTRY_VERIFY(reply.has_value());
        QCOMPARE(reply->httpStatus, 409);
        QCOMPARE(reply->body, QByteArray(R"({"error":"conflict","version":9})"));
        // Sent as "X-Qiv-Version" but looked up in lower case, so callers needn't know how the
        // server spelled the name.
        QCOMPARE(reply->headers.value("x-qiv-version"), QByteArray("9"));
        QCOMPARE(reply->headers.value("content-type"), QByteArray("application/json"));

        // Without a callback the reply is only deleted.
        m_client->libraryItem(QStringLiteral("song"), QStringLiteral("s1"), {});
        // The count includes the PUT above, so 2 means the GET has arrived.
        QVERIFY(m_fake->waitForRequests(2));
        // Gives the event loop time to receive that reply and handle it with no callback to call.
        QTest::qWait(50);
    }

    void bibleReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("verses");
        // The bracketed numbers split the text and are dropped: "[1] In the beginning [2] And"
        // gives two verses.
        QTest::newRow("ok") << 200 << QByteArray(R"({"data":{"content":"[1] In the beginning [2] And"}})")
                            << QStringList{"In the beginning", "And"};
        QTest::newRow("no content") << 204 << QByteArray() << QStringList{};
        // The body alone would parse to one verse, so the empty list can only come from the
        // status.
        QTest::newRow("server error") << 500 << QByteArray(R"({"data":{"content":"[1] x"}})")
                                      << QStringList{};
    }

    void bibleReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, verses);
        // The route has no query while the request carries bibleId and passageId. Were it not
        // matched by path, the fallback's "{}" would answer and the "ok" row would get no verses.
        m_fake->route("GET", "/v1/bible/passage", FakeResponse::json(body, status));
        m_fake->route("GET", "/v1/bible/list", FakeResponse::json(R"({"data":[{"id":"x1"}]})", status));
        std::optional<QStringList> got;
        std::optional<QList<BibleListEntry>> list;
        m_client->biblePassage(QStringLiteral("b"), QStringLiteral("p"), {}, [&](const QStringList &v) { got = v; });
        m_client->bibleList({}, [&](const QList<BibleListEntry> &l) { list = l; });
        QTRY_VERIFY(got && list);
        QCOMPARE(*got, verses);
        // The one entry of the body is reported for 200 only; 204 and 500 give an empty list.
        QCOMPARE(list->size(), status == 200 ? 1 : 0);
    }

    void deviceNameEncoding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("accent") << QStringLiteral("Café PC") << QByteArray("Caf%C3%A9 PC");
        QTest::newRow("percent") << QStringLiteral("50% Hall") << QByteArray("50%25 Hall");
        QTest::newRow("punctuation") << QStringLiteral("Hall (Main) #2 & \"A\"")
                                     << QByteArray("Hall (Main) #2 & \"A\"");
        // Control characters can't stand in a header, so tab (09) and delete (7F) are escaped,
        // with hex digits in upper case.
        QTest::newRow("control") << QStringLiteral("a\tb\x7f") << QByteArray("a%09b%7F");
    }

    void deviceNameEncoding()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, encoded);
        QCOMPARE(encodeDeviceName(name), encoded);
    }

    // Asks for the sign-in state through the base interfaces, as their users do, and shows that
    // being signed in and having a token are separate: a token close to its expiry fails the first
    // but is still returned.
    void signInStateOnEveryInterface()
    {
        GatewayClient &c = *m_client;
        QVERIFY(static_cast<ClaudeGateway &>(c).isSignedIn());
        QVERIFY(static_cast<SharedLibraryGateway &>(c).isSignedIn());
        QCOMPARE(GatewayClient::bearerToken(), m_token);
        QCOMPARE(GatewayClient::accountToken(), m_token);
        // An expiry 60 s ahead or less is signed out, but the token is still sent.
        const QString soon = qiv::test::makeAccountToken(
                QStringLiteral("a@b.c"), QStringLiteral("s"), QDateTime::currentSecsSinceEpoch() + 50);
        // Expires in 50 s, inside the 60 s margin. signIn() still accepts it, and it replaces the
        // token from init().
        QVERIFY(AccountSignIn::instance().signIn(soon));
        QVERIFY(!static_cast<AskQIVGateway &>(c).isSignedIn());
        QCOMPARE(GatewayClient::accountToken(), soon);
        // Neither signing in nor asking for the state has contacted the server.
        QCOMPARE(m_fake->requestCount(), 0);
    }
};

// Creates a QCoreApplication, whose event loop the network replies need, without a display. The
// .moc is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGatewayClient)
#include "tst_gatewayclient.moc"
