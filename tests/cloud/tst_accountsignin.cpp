/*
 * Drives the shared AccountSignIn object and the device identity functions against a local HTTP
 * server that stands in for the gateway. Signing in stores the token sealed in QSettings, and
 * later reads of the account go back to that stored value, so the settings are state shared by the
 * sign-in tests. Account deletion reports through a callback, and the tests then compare the
 * recorded request with the resulting sign-in state. Device ids and names are checked by passing
 * inputs straight to their helper functions.
 */
#include "cloud/accountsignin.h"
#include "cloud/deviceidentity.h"
#include "cloud/gatewayclient.h"
#include "cloud/secretseal.h"
#include "support/accounttoken.h"
#include "support/fakeservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;

class TestAccountSignIn : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<qiv::test::FakeServices> m_services;
    // Points into m_services and owns nothing, so it is valid only between init() and cleanup().
    FakeHttpServer *m_fake = nullptr;

private Q_SLOTS:
    // QtTest runs this before each test function and each data row, so request counts and routes
    // start fresh. A failed check here keeps the test itself from running.
    void init()
    {
        m_services = std::make_unique<qiv::test::FakeServices>();
        QVERIFY(m_services->isListening());
        m_fake = &m_services->fake();
    }

    void cleanup()
    {
        m_fake = nullptr;
        m_services.reset();
    }

    void tokenIsReadAndSealed()
    {
        // Ten minutes ahead keeps the token unexpired during the test. Whole seconds are used so
        // that the expiry read back can be compared exactly.
        const qint64 exp = QDateTime::currentSecsSinceEpoch() + 600;
        const QString token = qiv::test::makeAccountToken(QStringLiteral("pastor@church.org"),
                                                          QStringLiteral("acct-42"), exp);
        AccountSignIn &account = AccountSignIn::instance();
        QVERIFY(account.signIn(token));
        QVERIFY(account.isSignedIn());
        QCOMPARE(account.email(), QStringLiteral("pastor@church.org"));
        QCOMPARE(account.accountId(), QStringLiteral("acct-42"));
        QCOMPARE(account.expiry().toSecsSinceEpoch(), exp);
        QCOMPARE(account.token(), token);

        QSettings settings;
        // The raw file is read below, so pending changes must reach it first.
        settings.sync();
        QVERIFY(SecretSeal::isSealed(settings.value(QStringLiteral("app/accountToken")).toString()));
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Section 1 of the dotted token holds the claims; for "a.b.c" it is "b". Finding it in the
        // file would mean the token was stored in readable form.
        QVERIFY(!file.readAll().contains(token.section(QLatin1Char('.'), 1, 1).toLatin1()));

        account.signOut();
        QVERIFY(!account.isSignedIn());
        QVERIFY(account.token().isEmpty());
        QVERIFY(account.email().isEmpty());
    }

    void unreadableTokensAreSignedOut_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("one part") << QStringLiteral("opaque");
        QTest::newRow("not base64 json") << QStringLiteral("a.!!!.c");
        // The payload decodes to valid JSON, but to an array where an object of claims is needed.
        // Three bytes encode to exactly four characters, so no padding arises.
        QTest::newRow("json array") << QStringLiteral("a.") + QString::fromLatin1(QByteArray("[1]").toBase64(QByteArray::Base64UrlEncoding)) + QStringLiteral(".c");
        // Builds a three-part token around the given claims. Padding is left off: the 28 bytes of
        // the 1e300 claims would otherwise end in two equals signs.
        const auto withClaims = [](const QByteArray &claims) -> QString {
            return QStringLiteral("a.")
                    + QString::fromLatin1(claims.toBase64(QByteArray::Base64UrlEncoding
                                                          | QByteArray::OmitTrailingEquals))
                    + QStringLiteral(".c");
        };
        // An expiry that is no time a token could have.
        QTest::newRow("expiry of 1e300") << withClaims(R"({"sub":"acct-1","exp":1e300})");
        QTest::newRow("expiry of -1e300") << withClaims(R"({"sub":"acct-1","exp":-1e300})");
        // The number is 2 to the power 64, one more than an unsigned 64-bit integer can hold.
        QTest::newRow("expiry past 64 bits")
                << withClaims(R"({"sub":"acct-1","exp":18446744073709551616})");
    }

    void unreadableTokensAreSignedOut()
    {
        QFETCH(QString, token);
        AccountSignIn &account = AccountSignIn::instance();
        QVERIFY(!account.signIn(token));
        // Stored by some other means, it still counts as signed out.
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("app/accountToken"), token));
        // Writing the secret directly bypasses the check in signIn(), so these lines show that
        // reading validates the token again. The gateway client must see no token either.
        QVERIFY(!account.isSignedIn());
        QVERIFY(account.token().isEmpty());
        QVERIFY(GatewayClient::accountToken().isEmpty());
    }

    void deleteAccountWithoutToken()
    {
        // An empty optional means the callback has not run, which a plain bool could not tell
        // apart from a reported failure.
        std::optional<bool> result;
        AccountSignIn::instance().deleteAccount([&](bool ok) { result = ok; });
        QVERIFY(result.has_value()); // at once
        QVERIFY(!*result);
        // Runs the event loop for a moment, so a request that had been queued would get the chance
        // to arrive and be counted.
        QTest::qWait(50);
        QCOMPARE(m_fake->requestCount(), 0);
    }

    // Both 200 and 204 count as confirmation, while 401 and 500 leave the account undeleted.
    void deleteAccount_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("no content") << 204 << true;
        QTest::newRow("ok") << 200 << true;
        QTest::newRow("unauthorized") << 401 << false;
        QTest::newRow("server error") << 500 << false;
    }

    void deleteAccount()
    {
        QFETCH(int, status);
        QFETCH(bool, confirmed);
        const QString token = qiv::test::freshAccountToken();
        QVERIFY(AccountSignIn::instance().signIn(token));
        m_fake->route("POST", "/v1/account/delete", FakeResponse::empty(status));
        std::optional<bool> result;
        AccountSignIn::instance().deleteAccount([&](bool ok) { result = ok; });
        // The reply arrives through the event loop, which this macro keeps running while it waits.
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, confirmed);
        // The local sign-in is dropped only once the server confirms; after a 401 or 500 the token
        // stays, so the user can try again.
        QCOMPARE(AccountSignIn::instance().isSignedIn(), !confirmed);

        const auto request = m_fake->lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("authorization"), "Bearer " + token.toUtf8());
        // The body is compared byte for byte, so device_id must be its only field and the JSON
        // must be compact.
        QCOMPARE(request.body, QJsonDocument(QJsonObject{{QStringLiteral("device_id"), deviceId()}})
                                       .toJson(QJsonDocument::Compact));
    }

    void deleteAccountUnreachable()
    {
        QVERIFY(AccountSignIn::instance().signIn(qiv::test::freshAccountToken()));
        // Set before the call so that the request goes to a port that refuses connections. This
        // covers a failure with no HTTP status at all.
        QSettings().setValue(QStringLiteral("app/gatewayOrigin"),
                             QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::refusedPort()));
        std::optional<bool> result;
        AccountSignIn::instance().deleteAccount([&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        QVERIFY(AccountSignIn::instance().isSignedIn());
    }

    void deviceIdFromMachineId()
    {
        static const QRegularExpression uuid(
                QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        const QByteArray machine = "0123456789abcdef0123456789abcdef";
        const QString id = deviceIdFor(machine);
        QVERIFY2(uuid.match(id).hasMatch(), qPrintable(id));
        QCOMPARE(deviceIdFor(machine), id);
        QVERIFY(deviceIdFor("another machine") != id);
        QVERIFY(!id.contains(QStringLiteral("0123456789"), Qt::CaseInsensitive));
        // A given machine id yields the id by computation alone, with nothing saved. This is
        // checked before deviceId() runs, so it speaks only for the calls above.
        QVERIFY(!QSettings().contains(QStringLiteral("qiv.device.id")));
        QVERIFY(uuid.match(deviceId()).hasMatch());
    }

    void deviceIdFallbackIsStored()
    {
        static const QRegularExpression uuid(
                QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        // With an empty machine id there is nothing to derive from, so an id is made and saved.
        // The second call must return that saved id, or the device would change identity between
        // calls.
        const QString first = deviceIdFor({});
        QVERIFY2(uuid.match(first).hasMatch(), qPrintable(first));
        QCOMPARE(QSettings().value(QStringLiteral("qiv.device.id")).toString(), first);
        QCOMPARE(deviceIdFor({}), first);
    }

    void deviceNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("sanctuary-pc") << QStringLiteral("sanctuary-pc");
        // Surrounding blanks and line ends are trimmed first, so a name made only of spaces
        // becomes empty and takes the same fallback as an empty one.
        QTest::newRow("padded") << QStringLiteral("  booth \n") << QStringLiteral("booth");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("Windows PC");
        QTest::newRow("empty") << QString() << QStringLiteral("Windows PC");
    }

    void deviceNames()
    {
        QFETCH(QString, host);
        QFETCH(QString, name);
        QCOMPARE(deviceNameFor(host), name);
        // The real host name differs between machines, so only its presence can be checked.
        QVERIFY(!deviceName().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAccountSignIn)
#include "tst_accountsignin.moc"
