/*
 * Drives the Planning Center client and plan import against a local fake HTTP server and checks
 * what is sent, reported and built. Setup stores the server's origin as the API base URL, so each
 * client created in a test talks to that server. A test usually stores credentials, registers
 * canned replies, starts a request and waits for one of its two callbacks. The later tests need no
 * network: they turn plan items into cues and import them into an engine that is then reopened.
 * Credentials and the request log are shared between tests, so they are reset before each one.
 */
#include "import/authhub.h"
#include "import/pcoclient.h"
#include "importers/pcoplanimport.h"

#include "support/enginefixture.h"
#include "support/fakehttpserver.h"
#include "support/temphome.h"

#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;

// Needed so that a CueKind can travel through QTest::addColumn and QFETCH, which keep their values
// by metatype.
Q_DECLARE_METATYPE(qiv::CueKind)

namespace {

// Three entries for the parser: a normal one, one with an empty name, and a bare number that is
// not an object at all. The first test expects all three back, as "Sunday", "Untitled" and an
// entry with an empty id.
const QByteArray kTypes = R"({"data":[{"id":"11","attributes":{"name":"Sunday"}},
                                       {"id":"12","attributes":{"name":""}}, 5]})";

// Result of one request. If done is false and error is empty, no callback has run yet; run() fills
// error itself when the wait times out.
struct Outcome
{
    bool done = false;
    QString error;
};

// Runs one request and waits for either of its callbacks.
template<typename Call>
Outcome run(Call call)
{
    Outcome outcome;
    // Kept apart from the outcome so that a failure with an empty message would still end the
    // wait.
    bool finished = false;
    call([&] { outcome.done = true; finished = true; },
         [&](const QString &message) { outcome.error = message; finished = true; });
    // A callback that already ran inside call() ends this wait at once, because the condition is
    // tested first. The 10 second limit is far above the 300 ms transfer timeout used in
    // failures(), so a silent server shows up as the client's own error and not as "no answer".
    if (!QTest::qWaitFor([&] { return finished; }, 10000))
        outcome.error = QStringLiteral("no answer");
    return outcome;
}

// Builds a plan item by hand. The defaults leave both song ids empty, which is how the lyrics test
// makes a song without an arrangement.
pco::Item item(const QString &id, const QString &title, const QString &type, int sequence = 0,
               int length = 0, const QString &song = {}, const QString &arrangement = {})
{
    pco::Item result;
    result.id = id;
    result.title = title;
    result.itemType = type;
    result.sequence = sequence;
    result.length = length;
    result.songId = song;
    result.arrangementId = arrangement;
    return result;
}

} // namespace

// Qt Test calls initTestCase() once and init() before each test function, including before each
// row of a data-driven one. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestPlanningCenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Order matters here: the temporary home comes before the first use of QSettings, and the
        // two names below decide which settings QSettings() opens. The origin is read after
        // listen() has succeeded; if listening fails, QVERIFY leaves before the address is stored.
        m_home.emplace();
        QCoreApplication::setOrganizationName(u"Orrelby"_qs);
        QCoreApplication::setApplicationName(u"QIV Vavozarar"_qs);
        QVERIFY(m_server.listen());
        QSettings().setValue(u"pco/apiBaseUrl"_qs, m_server.origin());
    }

    void init()
    {
        // Clears the token as well as the app credentials, since a token left by an earlier test
        // would win over them. Tests that expect zero requests or an empty token rely on this
        // clean start.
        pco::signOut();
        pco::setAppCredentials({}, {});
        m_server.clearRequests();
    }

    void requestsCarryPathQueryAndHeaders()
    {
        QVERIFY(pco::setAppCredentials(u"app"_qs, u"sec"_qs));
        m_server.route("GET", "/services/v2/service_types", FakeResponse::json(kTypes));
        m_server.route("GET", "/services/v2/service_types/11/plans",
                       FakeResponse::json(R"({"data":[{"id":"7","attributes":{"title":"Easter",
                           "dates":"May 4, 2025","sort_date":"2025-05-04"}}]})"));
        m_server.route("GET", "/services/v2/service_types/11/plans/7/items",
                       FakeResponse::json(R"({"data":[{"id":"i1","attributes":{"title":"Amazing",
                           "item_type":"song","sequence":2,"length":245},
                           "relationships":{"song":{"data":{"id":"s1"}},
                                            "arrangement":{"data":{"id":"a1"}}}}]})"));
        pco::Client client;
        QList<pco::Named> types;
        QList<pco::Plan> plans;
        QList<pco::Item> items;
        // In these calls done is captured by copy while the rest is by reference: it is a
        // parameter of the outer lambda, which has returned by the time the reply arrives. The
        // result lists live in the test function, so references to them stay valid during the
        // wait.
        QVERIFY(run([&](auto done, auto failed) {
                    client.serviceTypes([&, done](QList<pco::Named> v) { types = v; done(); }, failed);
                }).done);
        QVERIFY(run([&](auto done, auto failed) {
                    client.plans(u"11"_qs, [&, done](QList<pco::Plan> v) { plans = v; done(); }, failed);
                }).done);
        QVERIFY(run([&](auto done, auto failed) {
                    client.items(u"11"_qs, u"7"_qs,
                                 [&, done](QList<pco::Item> v) { items = v; done(); }, failed);
                }).done);

        QCOMPARE(m_server.requestCount(), 3);
        const auto &requests = m_server.requests();
        QCOMPARE(requests.at(0).query, QByteArray("per_page=100"));
        // Plans are asked for in date order, past and future together, at most 50 per page.
        QCOMPARE(requests.at(1).query, QByteArray("order=sort_date&filter=future,past&per_page=50"));
        QCOMPARE(requests.at(2).path, QByteArray("/services/v2/service_types/11/plans/7/items"));
        for (const auto &request : requests) {
            QCOMPARE(request.method, QByteArray("GET"));
            // Basic authentication is the base64 form of id, colon and secret, here "app:sec".
            QCOMPARE(request.header("Authorization"), QByteArray("Basic ") + QByteArray("app:sec").toBase64());
            QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        }
        // The bare number in kTypes is not dropped: it still takes a place in the list, with an
        // empty id. A caller can therefore receive entries that have no usable id.
        QCOMPARE(types.size(), 3);
        QCOMPARE(types.at(0).name, u"Sunday"_qs);
        QCOMPARE(types.at(1).name, u"Untitled"_qs);
        QVERIFY(types.at(2).id.isEmpty());
        // The label puts the dates first and the title after an em dash.
        QCOMPARE(pco::planLabel(plans.value(0)), u"May 4, 2025 — Easter"_qs);
        QCOMPARE(plans.value(0).sortDate, u"2025-05-04"_qs);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).sequence, 2);
        QCOMPARE(items.at(0).length, 245);
        QCOMPARE(items.at(0).songId, u"s1"_qs);
        QCOMPARE(items.at(0).arrangementId, u"a1"_qs);

        // A stored OAuth token wins over the app credentials.
        QVERIFY(pco::setTokens(u"tok"_qs, u"ref"_qs));
        // The same client is used again, which shows that it picks up a token stored after it was
        // created.
        QVERIFY(run([&](auto done, auto failed) {
                    client.serviceTypes([done](QList<pco::Named>) { done(); }, failed);
                }).done);
        QCOMPARE(m_server.lastRequest().header("Authorization"), QByteArray("Bearer tok"));
    }

    // Each row gives the credentials and the reply, then the exact message expected and whether
    // signedOut must be emitted.
    void failures_data()
    {
        QTest::addColumn<bool>("bearer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signedOut");

        const QString refused = u"Planning Center didn't accept the sign-in. Connect again."_qs;
        const QString unreadable = u"Couldn't read Planning Center's answer."_qs;
        // A 401 drops a stored token, but app credentials that were refused stay stored. The
        // message is the same in both cases.
        QTest::newRow("401 with token signs out") << true << 401 << QByteArray() << false << refused << true;
        QTest::newRow("401 with app keeps them") << false << 401 << QByteArray() << false << refused << false;
        QTest::newRow("404") << false << 404 << QByteArray() << false
                             << u"Planning Center request failed (HTTP 404)."_qs << false;
        QTest::newRow("silence") << false << 200 << QByteArray() << true
                                 << u"Couldn't reach Planning Center. Check the internet connection."_qs
                                 << false;
        QTest::newRow("not JSON") << false << 200 << QByteArray("<html>") << false << unreadable << false;
        // Well-formed JSON is not enough: data must be an array for a list request.
        QTest::newRow("data is an object") << true << 200 << QByteArray(R"({"data":{}})") << false
                                           << unreadable << false;
        // Valid JSON with an empty list, so only its size can make it fail. The padding alone
        // equals the limit, and the 20 bytes around it push the body over: 18 before the padding
        // and 2 after.
        QTest::newRow("oversized body") << false << 200
                                        << QByteArray(R"({"data":[],"pad":")")
                                                   + QByteArray(pco::maxReplyBytes, 'x') + "\"}"
                                        << false << unreadable << false;
    }

    void failures()
    {
        QFETCH(bool, bearer);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(QString, message);
        QFETCH(bool, signedOut);

        // Stored for every row, also those with a token, so that the last check can show that
        // losing the token leaves the app ID in place.
        QVERIFY(pco::setAppCredentials(u"app"_qs, u"sec"_qs));
        if (bearer)
            QVERIFY(pco::setTokens(u"tok"_qs, u"ref"_qs));
        FakeResponse response = FakeResponse::json(body, status);
        response.silent = silent;
        m_server.route("GET", "/services/v2/service_types", response);

        pco::Client client;
        // Lets the silent row fail quickly instead of waiting for a long network timeout.
        client.setTransferTimeout(300);
        QSignalSpy spy(&client, &pco::Client::signedOut);
        const Outcome outcome = run([&](auto done, auto failed) {
            client.serviceTypes([done](QList<pco::Named>) { done(); }, failed);
        });
        QVERIFY(!outcome.done);
        QCOMPARE(outcome.error, message);
        QCOMPARE(spy.size(), signedOut ? 1 : 0);
        // The token is gone if it was never set or if the client signed out. With a token and a
        // reply of {"data":{}}, both parts are false, so the token must still be there.
        QCOMPARE(pco::storedToken().isEmpty(), !bearer || signedOut);
        QCOMPARE(pco::storedAppId(), u"app"_qs);
    }

    void withoutCredentialsNothingIsSent()
    {
        pco::Client client;
        QString error;
        // No event loop runs between this call and the checks, so the error callback has to be
        // called before serviceTypes() returns.
        client.serviceTypes([](QList<pco::Named>) {}, [&](const QString &m) { error = m; });
        QCOMPARE(error, u"Connect Planning Center, or enter an App ID and Secret."_qs);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void idsFromRepliesMustBePlain()
    {
        QVERIFY(pco::setAppCredentials(u"app"_qs, u"sec"_qs));
        pco::Client client;
        QString error;
        // Ids become part of the request path, where "../" could lead to a different endpoint.
        // Such an id is refused before anything is sent, with the same message as an unreadable
        // reply.
        client.plans(u"../../people/v2"_qs, [](QList<pco::Plan>) {}, [&](const QString &m) { error = m; });
        QCOMPARE(error, u"Couldn't read Planning Center's answer."_qs);
        // The plan id is covered too: a question mark in it would end the path and start a query
        // string.
        client.items(u"11"_qs, u"7?x=1"_qs, [](QList<pco::Item>) {}, [&](const QString &m) { error = m; });
        QCOMPARE(m_server.requestCount(), 0);
    }

    void lyricsOneAfterAnother()
    {
        QVERIFY(pco::setAppCredentials(u"app"_qs, u"sec"_qs));
        m_server.route("GET", "/services/v2/songs/s1/arrangements/a1",
                       FakeResponse::json(R"({"data":{"attributes":{"lyrics":"One"}}})"));
        // A failed request must not stop the chain: s3 and s4 are still asked for after this 500.
        m_server.route("GET", "/services/v2/songs/s2/arrangements/a2", FakeResponse::empty(500));
        m_server.route("GET", "/services/v2/songs/s3/arrangements/a3",
                       FakeResponse::json(R"({"data":{"attributes":{"lyrics":""}}})"));
        m_server.route("GET", "/services/v2/songs/s4/arrangements/a4",
                       FakeResponse::json(R"({"data":{"attributes":{"lyrics":"Four"}}})"));
        // Four of the six items lead to a request. The header is not a song and item "x" has no
        // arrangement id, while "Song" with a capital counts like "song".
        const QList<pco::Item> items{item(u"1"_qs, u"A"_qs, u"Song"_qs, 0, 0, u"s1"_qs, u"a1"_qs),
                                     item(u"h"_qs, u"Header"_qs, u"header"_qs),
                                     item(u"2"_qs, u"B"_qs, u"song"_qs, 0, 0, u"s2"_qs, u"a2"_qs),
                                     item(u"x"_qs, u"No arrangement"_qs, u"song"_qs, 0, 0, u"s9"_qs),
                                     item(u"3"_qs, u"C"_qs, u"song"_qs, 0, 0, u"s3"_qs, u"a3"_qs),
                                     item(u"4"_qs, u"D"_qs, u"song"_qs, 0, 0, u"s4"_qs, u"a4"_qs)};
        pco::Client client;
        int maxInFlight = 0;
        int inFlight = 0;
        // The count goes up when the server sees a request and down when the client's network
        // manager finishes one. If two requests overlapped, the maximum would reach 2.
        connect(&m_server, &FakeHttpServer::requestReceived, this, [&] {
            maxInFlight = std::max(maxInFlight, ++inFlight);
        });
        // Relies on the client owning its network manager as a QObject child; otherwise
        // findChild() returns null and the count never goes down.
        connect(client.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished, this,
                [&] { --inFlight; });
        // Optional, so that "not called yet" differs from "called with an empty map".
        std::optional<QHash<QString, QString>> lyrics;
        client.fetchLyrics(items, [&](QHash<QString, QString> map) { lyrics = map; });
        QTRY_VERIFY(lyrics.has_value());
        // The server outlives this function, but the lambda refers to local counters, so it must
        // be detached before they go out of scope.
        disconnect(&m_server, nullptr, this, nullptr);
        // The map is keyed by item id, not song id. The song that failed and the one with empty
        // lyrics have no entry, rather than an empty one.
        QCOMPARE(*lyrics, (QHash<QString, QString>{{u"1"_qs, u"One"_qs}, {u"4"_qs, u"Four"_qs}}));
        QCOMPARE(m_server.requestCount(), 4);
        QCOMPARE(maxInFlight, 1);

        // Nothing to fetch: done at once, no request.
        m_server.clearRequests();
        bool called = false;
        client.fetchLyrics({items.at(1), items.at(3)}, [&](QHash<QString, QString> map) {
            // Becomes true only if the callback runs and its map is empty. It is checked right
            // after the call, so the callback must come before fetchLyrics() returns.
            called = map.isEmpty();
        });
        QVERIFY(called);
        QCOMPARE(m_server.requestCount(), 0);
    }

    // Hostile item lists: too many items, numbers past their field.
    void hostileItemReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        // About 2.6 million bytes in all. This has to stay below pco::maxReplyBytes, or the size
        // limit would refuse the body first and give the other message.
        QByteArray many = R"({"data":[)";
        for (int i = 0; i < 20000; ++i) {
            if (i > 0)
                many += ',';
            many += "{\"id\":\"i" + QByteArray::number(i)
                    + "\",\"attributes\":{\"item_type\":\"song\"},\"relationships\":"
                      "{\"song\":{\"data\":{\"id\":\"s/1\"}},"
                      "\"arrangement\":{\"data\":{\"id\":\"a 1\"}}}}";
        }
        many += "]}";
        const QString unreadable = u"Couldn't read Planning Center's answer."_qs;
        // The item limit has its own message, which tells the user that nothing was imported
        // instead of silently cutting the list.
        QTest::newRow("20,000 items")
                << many
                << u"Planning Center's answer lists more than 1000 items for one plan; it was not imported."_qs;
        // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0, which looks like
        // a valid sequence.
        QTest::newRow("sequence past 32 bits")
                << QByteArray(R"({"data":[{"id":"1","attributes":{"sequence":4294967296}}]})")
                << unreadable;
        // A finite double far outside the range of int, so converting it without a range check is
        // undefined behaviour in C++. The next row covers the lower bound.
        QTest::newRow("length of 1e300")
                << QByteArray(R"({"data":[{"id":"1","attributes":{"length":1e300}}]})") << unreadable;
        QTest::newRow("negative length of -1e300")
                << QByteArray(R"({"data":[{"id":"1","attributes":{"length":-1e300}}]})") << unreadable;
    }

    void hostileItemReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QVERIFY(pco::setAppCredentials(u"app"_qs, u"sec"_qs));
        m_server.route("GET", "/services/v2/service_types/11/plans/7/items", FakeResponse::json(body));
        pco::Client client;
        // One bad number fails the whole reply: done must not be called with the remaining items.
        const Outcome outcome = run([&](auto done, auto failed) {
            client.items(u"11"_qs, u"7"_qs, [done](QList<pco::Item>) { done(); }, failed);
        });
        QVERIFY(!outcome.done);
        QCOMPARE(outcome.error, message);
    }

    // A long plan whose songs can't be asked for ends in one call of done, without a call
    // nesting per song: ids that are not plain, and songs whose requests fail before they
    // are sent (no credentials).
    void lyricsOfManySongsThatSendNothing_data()
    {
        QTest::addColumn<bool>("plainIds");
        QTest::newRow("ids that are not plain") << false;
        QTest::newRow("no credentials") << true;
    }

    void lyricsOfManySongsThatSendNothing()
    {
        QFETCH(bool, plainIds);
        // The other row stores nothing and depends on init() having cleared the credentials, so
        // each song fails before it is sent.
        if (!plainIds)
            QVERIFY(pco::setAppCredentials(u"app"_qs, u"sec"_qs));
        QList<pco::Item> items;
        for (int i = 0; i < 20000; ++i) {
            const QString n = QString::number(i);
            // Gives "s/0" and "a 0" for the row with ids that are not plain, and "s0" and "a0" for
            // the other.
            items.append(item(n, n, u"song"_qs, i, 0, plainIds ? u"s"_qs + n : u"s/"_qs + n,
                              plainIds ? u"a"_qs + n : u"a "_qs + n));
        }
        pco::Client client;
        int calls = 0;
        client.fetchLyrics(items, [&](QHash<QString, QString> lyrics) {
            // Counted rather than flagged, so that a second call of the callback would also fail
            // the test.
            ++calls;
            QVERIFY(lyrics.isEmpty());
        });
        QCOMPARE(calls, 1);
        QCOMPARE(m_server.requestCount(), 0);
    }

    // The rows fix the rules for choosing a cue kind. Types such as song, header and media decide
    // by themselves, while for a plain item words in the title decide.
    void itemsToCues_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("lyrics");
        QTest::addColumn<CueKind>("kind");
        QTest::addColumn<QString>("cueTitle");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("note");

        // A blank line splits the lyrics into slides, labelled Verse 1, Verse 2 and so on. The
        // length is in seconds: 245 is 4 times 60 plus 5, shown as 4:05.
        QTest::newRow("song with two blocks")
                << u"Amazing"_qs << u"song"_qs << 245 << u"Amazing grace\nhow sweet\n\nI once was lost"_qs
                << CueKind::song << u"Amazing"_qs << QStringList{u"Verse 1"_qs, u"Verse 2"_qs}
                << u"Planning Center · 4:05"_qs;
        // Lyrics of nothing but white space count as none, giving a single slide labelled
        // "Section". A length of 0 leaves the operator note empty.
        QTest::newRow("song with blank lyrics") << u"Amazing"_qs << u"Song"_qs << 0 << u"  \n "_qs
                                                << CueKind::song << u"Amazing"_qs
                                                << QStringList{u"Section"_qs} << QString();
        QTest::newRow("header") << u"Worship"_qs << u"header"_qs << 59 << QString() << CueKind::custom
                                << u"Worship"_qs << QStringList{u"Section"_qs} << u"Planning Center · 0:59"_qs;
        // For a header the title is not searched for key words, so "Sermon" does not make it a
        // sermon cue.
        QTest::newRow("header named like a sermon stays custom")
                << u"Sermon"_qs << u"header"_qs << 0 << QString() << CueKind::custom << u"Sermon"_qs
                << QStringList{u"Section"_qs} << QString();
        // Minutes do not roll over into hours: 3725 is 62 times 60 plus 5, shown as 62:05.
        QTest::newRow("announcements") << u"Announcements"_qs << u"item"_qs << 3725 << QString()
                                       << CueKind::announcement << u"Announcements"_qs
                                       << QStringList{u"Announcement"_qs} << u"Planning Center · 62:05"_qs;
        QTest::newRow("word of welcome") << u"Word of Welcome"_qs << u"item"_qs << 0 << QString()
                                         << CueKind::sermon << u"Word of Welcome"_qs
                                         << QStringList{u"Sermon"_qs} << QString();
        // This title fits two kinds, and prayer wins over offering. Changing the order in which
        // the words are tested would change the result.
        QTest::newRow("prayer before offering") << u"Prayer and Offering"_qs << u"item"_qs << 0
                                                << QString() << CueKind::prayer
                                                << u"Prayer and Offering"_qs
                                                << QStringList{u"Prayer"_qs} << QString();
        QTest::newRow("tithes") << u"Tithes"_qs << u"item"_qs << 0 << QString() << CueKind::offering
                                << u"Tithes"_qs << QStringList{u"Offering"_qs} << QString();
        QTest::newRow("bible reading") << u"Bible Reading"_qs << u"item"_qs << 0 << QString()
                                       << CueKind::scripture << u"Bible Reading"_qs
                                       << QStringList{u"Scripture"_qs} << QString();
        QTest::newRow("media") << u"Countdown"_qs << u"media"_qs << 0 << QString() << CueKind::media
                               << u"Countdown"_qs << QStringList{u"Media"_qs} << QString();
        // A title of spaces is replaced by "Item", which also becomes the text of the slide.
        QTest::newRow("empty title") << u"  "_qs << u"item"_qs << 0 << QString() << CueKind::custom
                                     << u"Item"_qs << QStringList{u"Section"_qs} << QString();
    }

    void itemsToCues()
    {
        QFETCH(QString, title);
        QFETCH(QString, type);
        QFETCH(int, length);
        QFETCH(QString, lyrics);
        QFETCH(CueKind, kind);
        QFETCH(QString, cueTitle);
        QFETCH(QStringList, labels);
        QFETCH(QString, note);

        const Cue cue = pco::itemToCue(item(u"1"_qs, title, type, 0, length), lyrics);
        QCOMPARE(cue.kind, kind);
        QCOMPARE(cue.title, cueTitle);
        QCOMPARE(cue.operatorNote, note);
        QStringList slideLabels;
        for (const Slide &slide : cue.slides)
            slideLabels.append(slide.sectionLabel);
        QCOMPARE(slideLabels, labels);
        // Without lyrics the slide shows the cue title. The only row with lyrics has two blocks,
        // so its second slide must hold the second block.
        if (lyrics.trimmed().isEmpty())
            QCOMPARE(cue.slides.value(0).lines, QStringList{cueTitle});
        else
            QCOMPARE(cue.slides.value(1).lines, QStringList{u"I once was lost"_qs});
    }

    void planImportOnTheEngine()
    {
        test::EngineFixture fixture;
        RevozoruvEngine *engine = fixture.engine();
        engine->runningOrder().append(test::textCue(u"Already there"_qs, 1));
        // An empty plan imports nothing and also leaves no service template behind.
        QCOMPARE(pco::importPlanItems(engine, {}, {}, u"Empty"_qs), 0);
        QVERIFY(engine->runningOrder().presentation().serviceTemplates.isEmpty());

        // Given out of order on purpose. The two items with sequence 2 must keep their order from
        // this list, so the sort by sequence has to be stable.
        const QList<pco::Item> items{item(u"c"_qs, u"Third"_qs, u"item"_qs, 3),
                                     item(u"a"_qs, u"First"_qs, u"song"_qs, 1),
                                     item(u"b1"_qs, u"Second A"_qs, u"item"_qs, 2),
                                     item(u"b2"_qs, u"Second B"_qs, u"item"_qs, 2)};
        const QHash<QString, QString> lyrics{{u"a"_qs, u"Line one\n\nLine two"_qs}};
        QCOMPARE(pco::importPlanItems(engine, items, lyrics, u"May 4 — Easter"_qs), 4);
        // Importing the same plan again appends its four cues once more, but the template of that
        // name is replaced, not added a second time.
        QCOMPARE(pco::importPlanItems(engine, items, lyrics, u"May 4 — Easter"_qs), 4);

        // All checks below read the reopened engine, so they cover what was saved and not just
        // what was in memory.
        engine = fixture.reopen();
        QStringList titles;
        for (const Cue &cue : engine->runningOrder().cues())
            titles.append(cue.title);
        QCOMPARE(titles, (QStringList{u"Already there"_qs, u"First"_qs, u"Second A"_qs, u"Second B"_qs,
                                      u"Third"_qs, u"First"_qs, u"Second A"_qs, u"Second B"_qs,
                                      u"Third"_qs}));
        QCOMPARE(engine->runningOrder().cues().at(1).slides.size(), 2);
        QCOMPARE(engine->runningOrder().presentation().serviceTemplates.size(), 1);
        const ServiceTemplate plan = engine->runningOrder().presentation().serviceTemplates.first();
        QCOMPARE(plan.name, u"May 4 — Easter"_qs);
        QStringList secondIds;
        // Index 0 is the cue that was already there, 1 to 4 come from the first import and 5 to 8
        // from the second. The template must point at the latest set.
        for (int i = 5; i < 9; ++i)
            secondIds.append(engine->runningOrder().cues().at(i).id);
        QCOMPARE(plan.cueIDs, secondIds);
        // Importing a song item creates a cue but does not add the song to the library.
        QVERIFY(engine->songLibrary().songs().isEmpty());
    }

private:
    // Optional so that it is created in initTestCase() rather than with the test object. Being
    // declared before the server, it is destroyed after it.
    std::optional<test::TempHome> m_home;
    FakeHttpServer m_server;
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included
// below.
QTEST_MAIN(TestPlanningCenter)
#include "tst_planningcenter.moc"
