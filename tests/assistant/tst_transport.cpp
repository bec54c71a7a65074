#include "assistant/transport.h"
#include "cloud/accountsignin.h"
#include "cloud/gatewayclient.h"
#include "cloud/secretseal.h"
#include "support/accounttoken.h"
#include "support/fakeservices.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

using namespace qiv;
using namespace qiv::askqiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;
using qiv::test::RecordedRequest;
using Kind = TransportResult::Kind;

Q_DECLARE_METATYPE(TransportResult::Kind)

class TestTransport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<qiv::test::FakeServices> m_services;
    FakeHttpServer *m_fake = nullptr;

    void signIn() { QVERIFY(AccountSignIn::instance().signIn(qiv::test::freshAccountToken())); }
    void setKey(const QString &key)
    {
        QSettings().setValue(QStringLiteral("prefs/anthropicKey"), key); // as typed, in the clear
    }

    // Sends one request and waits for its result.
    std::optional<TransportResult> sendAndWait(LiveTransport &transport, const QByteArray &body,
                                               int timeoutMs = 5000)
    {
        std::optional<TransportResult> result;
        transport.send(body, QStringLiteral("draft-1"), [&](TransportResult r) { result = r; });
        static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, timeoutMs));
        return result;
    }

private Q_SLOTS:
    void init()
    {
        m_services = std::make_unique<qiv::test::FakeServices>(QStringLiteral("/gw"));
        QVERIFY(m_services->isListening());
        m_fake = &m_services->fake();
    }

    void cleanup()
    {
        m_fake = nullptr;
        m_services.reset();
    }

    void gatewayRouteWhileSignedIn()
    {
        signIn();
        setKey(QStringLiteral("sk-unused"));
        m_fake->route("POST", "/gw/v1/askqiv/draft", FakeResponse::json(R"({"slides":1})", 201));
        LiveTransport transport;
        QVERIFY(LiveTransport::canSend());
        const QByteArray body = R"({"model":"m","messages":[]})";
        const auto result = sendAndWait(transport, body);
        QVERIFY(result);
        QCOMPARE(result->kind, Kind::Ok);
        QCOMPARE(result->status, 200);
        QCOMPARE(result->body, QByteArray(R"({"slides":1})"));
        const RecordedRequest request = m_fake->lastRequest();
        QCOMPARE(request.path, QByteArray("/gw/v1/askqiv/draft"));
        QCOMPARE(request.body, body); // the gateway gets the body as built
        QCOMPARE(request.header("x-qiv-draft-id"), QByteArray("draft-1"));
        QVERIFY(request.header("authorization").startsWith("Bearer ey"));
        QVERIFY(!request.hasHeader("x-api-key"));
    }

    void ownKeyRoute()
    {
        setKey(QStringLiteral("  sk-ant-test  "));
        QVERIFY(LiveTransport::canSend());
        m_fake->route("POST", "/v1/messages", FakeResponse::json(R"({"content":[]})"));
        LiveTransport transport;
        const auto result = sendAndWait(transport, R"({"model":"m","fallbacks":"none"})");
        QVERIFY(result);
        QCOMPARE(result->kind, Kind::Ok);
        const RecordedRequest request = m_fake->lastRequest();
        QCOMPARE(request.path, QByteArray("/v1/messages"));
        QCOMPARE(request.ownHeaders(),
                 (QStringList{"x-api-key: sk-ant-test", "anthropic-version: 2023-06-01",
                              "content-type: application/json",
                              "anthropic-beta: server-side-fallback-2026-07-01"}));
        QCOMPARE(QJsonDocument::fromJson(request.body).object().value("fallbacks").toString(),
                 QStringLiteral("default"));
        QVERIFY(!request.hasHeader("x-qiv-draft-id"));
        // The key typed in the clear is sealed once it has been read.
        QVERIFY(SecretSeal::isSealed(QSettings().value(QStringLiteral("prefs/anthropicKey")).toString()));
        QCOMPARE(LiveTransport::readAnthropicKey(), QStringLiteral("sk-ant-test"));
    }

    void noKeyBeforeSendReturns_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("unset") << QString();
        QTest::newRow("blank") << QStringLiteral("   ");
    }

    void noKeyBeforeSendReturns()
    {
        QFETCH(QString, key);
        if (!key.isNull())
            setKey(key);
        QVERIFY(!LiveTransport::canSend());
        LiveTransport transport;
        std::optional<TransportResult> result;
        transport.send("{}", QStringLiteral("d"), [&](TransportResult r) { result = r; });
        QVERIFY(result.has_value());
        QCOMPARE(result->kind, Kind::NoKey);
        QCOMPARE(result->status, 0);
        QVERIFY(!result->rejection);
        QTest::qWait(50);
        QCOMPARE(m_fake->requestCount(), 0);
    }

    void fallbacks_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("object") << QByteArray("{ \"model\": \"m\" }")
                                << QByteArray(R"({"fallbacks":"default","model":"m"})");
        QTest::newRow("replaced") << QByteArray(R"({"fallbacks":["x"]})")
                                  << QByteArray(R"({"fallbacks":"default"})");
        QTest::newRow("array") << QByteArray("[1, 2]") << QByteArray("[1, 2]");
        QTest::newRow("not json") << QByteArray("plain words") << QByteArray("plain words");
    }

    void fallbacks()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, sent);
        QCOMPARE(LiveTransport::withFallbacks(body), sent);
    }

    void classification_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("resultStatus");
        QTest::newRow("201") << 201 << 0 << Kind::Ok << 200;
        QTest::newRow("299") << 299 << 0 << Kind::Ok << 200;
        QTest::newRow("301") << 301 << 0 << Kind::Rejected << 301;
        QTest::newRow("429") << 429 << 204 << Kind::Rejected << 429;
        QTest::newRow("refused") << 0 << 1 << Kind::Offline << 0;
        QTest::newRow("closed") << 0 << 2 << Kind::Offline << 0;
        QTest::newRow("host not found") << 0 << 3 << Kind::Offline << 0;
        QTest::newRow("tls") << 0 << 6 << Kind::Offline << 0;
        QTest::newRow("temporary") << 0 << 7 << Kind::Offline << 0;
        QTest::newRow("session") << 0 << 8 << Kind::Offline << 0;
        QTest::newRow("unknown network") << 0 << 99 << Kind::Offline << 0;
        QTest::newRow("proxy refused") << 0 << 101 << Kind::Offline << 0;
        QTest::newRow("proxy not found") << 0 << 103 << Kind::Offline << 0;
        QTest::newRow("time-out") << 0 << 4 << Kind::TimedOut << 0;
        QTest::newRow("cancelled") << 0 << 5 << Kind::TimedOut << 0;
        QTest::newRow("proxy time-out") << 0 << 104 << Kind::NetworkFailed << 0;
        QTest::newRow("no error at all") << 0 << 0 << Kind::NetworkFailed << 0;
    }

    void classification()
    {
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(Kind, kind);
        QFETCH(int, resultStatus);
        const TransportResult result = LiveTransport::classifyReply(status, error, "body");
        QCOMPARE(result.kind, kind);
        QCOMPARE(result.status, resultStatus);
        QCOMPARE(result.body, kind == Kind::Ok ? QByteArray("body") : QByteArray());
        QCOMPARE(result.rejection.has_value(), kind == Kind::Rejected);
        QVERIFY(!result.direct);
    }

    void rejections_data()
    {
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        QTest::newRow("own key, anthropic error")
                << false
                << QByteArray(R"({"type":"error","error":{"type":"invalid_request_error","message":"bad"}})")
                << "Ask QIV refused (own Anthropic key): status 400, anthropic invalid_request_error, message bad";
        QTest::newRow("gateway code") << true << QByteArray(R"({"error":"quota_exceeded"})")
                                      << "Ask QIV refused (gateway): status 400, error quota_exceeded";
        QTest::newRow("gateway html") << true << QByteArray("<html>Bad Gateway</html>")
                                      << "Ask QIV refused (gateway): status 400, no JSON error in the body";
    }

    void rejections()
    {
        QFETCH(bool, gateway);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        if (gateway)
            signIn();
        else
            setKey(QStringLiteral("sk-secret-key"));
        m_fake->setFallback([body](const RecordedRequest &) { return FakeResponse::text(body, 400); });
        QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
        LiveTransport transport;
        const auto result = sendAndWait(transport, "{}");
        QVERIFY(result);
        QCOMPARE(result->kind, Kind::Rejected);
        QCOMPARE(result->status, 400);
        QCOMPARE(result->direct, !gateway);
        QVERIFY(result->body.isEmpty());
        QVERIFY(!line.contains(QLatin1String("sk-secret")));
    }

    void rejectionTexts()
    {
        const Rejection long_ = LiveTransport::readRejection(
                500, QJsonDocument(QJsonObject{{"error", QJsonObject{{"type", QString(90, 't')},
                                                                     {"message", QString(310, 'm')}}}})
                             .toJson());
        QCOMPARE(long_.type.size(), 80);
        QCOMPARE(long_.message.size(), 300);
        QVERIFY(long_.anthropicShaped);
        QCOMPARE(LiveTransport::readRejection(502, "{\"error\":\"" + QByteArray(90, 'e') + "\"}").error.size(), 80);
        QCOMPARE(LiveTransport::readRejection(502, "").describe(),
                 QStringLiteral("status 502, no JSON error in the body"));
        QCOMPARE(LiveTransport::readRejection(401, R"({"error":{}})").describe(),
                 QStringLiteral("status 401"));
    }

    void failuresEndToEnd()
    {
        setKey(QStringLiteral("sk"));
        LiveTransport transport;
        QSettings().setValue(QStringLiteral("app/anthropicOrigin"),
                             QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::refusedPort()));
        auto result = sendAndWait(transport, "{}");
        QVERIFY(result);
        QCOMPARE(result->kind, Kind::Offline);

        QSettings().setValue(QStringLiteral("app/anthropicOrigin"), m_fake->origin());
        FakeResponse silent;
        silent.silent = true;
        m_fake->route("POST", "/v1/messages", silent);
        transport.timeoutMs = 200;
        result = sendAndWait(transport, "{}");
        QVERIFY(result);
        QCOMPARE(result->kind, Kind::TimedOut);
    }

    void secondSendReplacesFirst()
    {
        setKey(QStringLiteral("sk"));
        FakeResponse slow = FakeResponse::json(R"({"n":1})");
        slow.delayMs = 300;
        m_fake->route("POST", "/v1/messages", [slow](const RecordedRequest &request) {
            return request.body.contains("first") ? slow : FakeResponse::json(R"({"n":2})");
        });
        LiveTransport transport;
        int firstCalls = 0;
        std::optional<TransportResult> second;
        transport.send(R"({"which":"first"})", QStringLiteral("a"), [&](TransportResult) { ++firstCalls; });
        QVERIFY(m_fake->waitForRequests(1));
        transport.send(R"({"which":"second"})", QStringLiteral("b"), [&](TransportResult r) { second = r; });
        QTRY_VERIFY(second.has_value());
        QCOMPARE(second->body, QByteArray(R"({"n":2})"));
        QTest::qWait(400);
        QCOMPARE(firstCalls, 0);
    }

    void abortDropsTheRequest_data()
    {
        QTest::addColumn<bool>("gateway");
        QTest::newRow("own key") << false;
        QTest::newRow("gateway") << true;
    }

    void abortDropsTheRequest()
    {
        QFETCH(bool, gateway);
        if (gateway)
            signIn();
        else
            setKey(QStringLiteral("sk"));
        FakeResponse slow = FakeResponse::json("{}");
        slow.delayMs = 300;
        m_fake->setFallback([slow](const RecordedRequest &) { return slow; });
        LiveTransport transport;
        transport.abort(); // nothing in flight: no effect
        int calls = 0;
        int rejections = 0;
        transport.onRejection = [&](const Rejection &, const QString &) { ++rejections; };
        transport.send("{}", QStringLiteral("d"), [&](TransportResult) { ++calls; });
        QVERIFY(m_fake->waitForRequests(1));
        transport.abort();
        QTest::qWait(500);
        QCOMPARE(calls, 0);
        QCOMPARE(rejections, 0);
    }

    void gatewayDoneOutlivesTransport()
    {
        signIn();
        FakeResponse slow = FakeResponse::json("{}", 200);
        slow.delayMs = 100;
        m_fake->route("POST", "/gw/v1/askqiv/draft", slow);
        std::optional<TransportResult> result;
        {
            LiveTransport transport;
            transport.send("{}", QStringLiteral("d"), [&](TransportResult r) { result = r; });
        }
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->kind, Kind::Ok);
    }
};

QTEST_GUILESS_MAIN(TestTransport)
#include "tst_transport.moc"
