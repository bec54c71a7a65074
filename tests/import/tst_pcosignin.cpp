/*
 * Follows a pco sign-in from the authorize URL to the stored tokens, with a fake clock and a
 * temporary home. authorizeUrl leaves one random state pending, and a link is accepted only if it
 * brings that state back in time. Some tests pass links straight to readCallback; another sends
 * them through SingleInstance and openHandedOverItems to AuthHub, which reports by its finished
 * signal. Settings, clock and pending state are shared by the whole process, so init clears tokens
 * and credentials before each test.
 */
#include "cloud/secretseal.h"
#include "import/authhub.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"

#include "support/fakeclock.h"
#include "support/temphome.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <optional>
#include <thread>

#include <sys/stat.h>

using namespace qiv;

namespace {

test::FakeClock g_clock(QDateTime(QDate(2025, 5, 4), QTime(9, 0), Qt::UTC));

QString stateOf(const QString &authorizeUrl)
{
    return QUrlQuery(QUrl(authorizeUrl)).queryItemValue(u"state"_qs);
}

// A null token leaves its parameter out, while an empty one would still write "access_token=". The
// default access token holds an encoded plus sign and must be read back as "acc+ess".
QString link(const QString &state, const QString &access = u"acc%2Bess"_qs,
             const QString &refresh = u"ref"_qs)
{
    QString text = u"qiv://pco-auth?state="_qs + state;
    if (!access.isNull())
        text += u"&access_token="_qs + access;
    if (!refresh.isNull())
        text += u"&refresh_token="_qs + refresh;
    return text;
}

} // namespace

class TestPcoSignIn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the first use of QSettings, so that settings go to the temporary home and
        // not to the user's own.
        m_home.emplace();
        QCoreApplication::setOrganizationName(u"Orrelby"_qs);
        QCoreApplication::setApplicationName(u"QIV Vavozarar"_qs);
        QSettings().setValue(u"app/gatewayOrigin"_qs, u"http://127.0.0.1:9"_qs);
        pco::setClock(g_clock);
    }

    // Qt Test runs this before each test function and each data row. The pending state isn't
    // cleared here.
    void init()
    {
        pco::signOut();
        pco::setAppCredentials({}, {});
    }

    void authorizeUrlCarriesOneState()
    {
        const QUrl url(pco::authorizeUrl());
        QCOMPARE(url.toString(QUrl::RemoveQuery), u"http://127.0.0.1:9/pco/authorize"_qs);
        const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).first, u"state"_qs);
        QVERIFY(QRegularExpression(u"^[0-9a-f]{32}$"_qs).match(items.at(0).second).hasMatch());
        QVERIFY(stateOf(pco::authorizeUrl()) != items.at(0).second);
    }

    // The status tells the cases apart: 0 accepted, 1 not a sign-in link, 2 state missing, wrong
    // or expired, 3 no access token. The limit is inclusive, so 900 seconds still pass and 901
    // don't.
    void links_data()
    {
        QTest::addColumn<QString>("which"); // how the link is made
        QTest::addColumn<int>("seconds"); // after authorizeUrl
        QTest::addColumn<int>("status");

        QTest::newRow("accepted at 900 s") << u"right"_qs << 900 << 0;
        QTest::newRow("expired at 901 s") << u"right"_qs << 901 << 2;
        QTest::newRow("wrong state") << u"wrong"_qs << 0 << 2;
        QTest::newRow("no state") << u"none"_qs << 0 << 2;
        QTest::newRow("first of two sign-ins") << u"first"_qs << 0 << 2;
        QTest::newRow("no access token") << u"noToken"_qs << 0 << 3;
        QTest::newRow("other link") << u"other"_qs << 0 << 1;
    }

    void links()
    {
        QFETCH(QString, which);
        QFETCH(int, seconds);
        QFETCH(int, status);

        const QString first = stateOf(pco::authorizeUrl());
        QString state = first;
        // A second sign-in replaces the pending state, so the link made from the first is refused.
        if (which == u"first"_qs)
            pco::authorizeUrl();
        g_clock.advance(qint64(seconds) * 1000);
        QString text = link(state);
        if (which == u"wrong"_qs)
            text = link(u"0123456789abcdef0123456789abcdef"_qs);
        else if (which == u"none"_qs)
            text = u"qiv://pco-auth?access_token=a"_qs;
        else if (which == u"noToken"_qs)
            text = link(state, QString(), u"r"_qs);
        else if (which == u"other"_qs)
            text = u"qiv://other?state="_qs + state;

        const pco::CallbackResult result = pco::readCallback(text);
        QCOMPARE(result.status, status);
        if (status == 0) {
            QCOMPARE(result.accessToken, u"acc+ess"_qs);
            QCOMPARE(result.refreshToken, u"ref"_qs);
        }
        // The state is used up by an accepted or token-less link, kept otherwise.
        const bool usedUp = status == 0 || status == 3;
        // Reads a correct link a second time. After an accepted or token-less link it gets 2, as
        // the state is spent. After a wrong state it gets 0, so a stray link can't spoil a sign-in
        // that is under way.
        if (which == u"right"_qs || which == u"noToken"_qs || which == u"wrong"_qs)
            QCOMPARE(pco::readCallback(link(first)).status, usedUp || seconds > 900 ? 2 : 0);
    }

    void handOverStoresTokensOnce()
    {
        QVERIFY(pco::isSignInLink(u"QIV://PCO-AUTH?state=x"_qs));
        QVERIFY(!pco::isSignInLink(u"qiv://other"_qs));

        SingleInstance primary;
        QVERIFY(primary.listen());
        connect(&primary, &SingleInstance::filesReceived, this,
                [](const QStringList &items) { openHandedOverItems(nullptr, items); });
        QSignalSpy finished(pco::AuthHub::instance(), &pco::AuthHub::finished);

        // A second start hands the link over from another thread while this one serves it.
        const auto handOver = [](const QString &text) {
            std::atomic<bool> over = false;
            bool sent = false;
            std::thread second([&] {
                sent = SingleInstance::sendToRunningInstance({text}, 5000);
                over = true;
            });
            // sendToRunningInstance waits for an answer that this thread has to give, so events
            // are processed until it returns. Joining at once would block both sides until the
            // 5000 ms ran out.
            while (!over)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            second.join();
            return sent;
        };

        // The state is made before the unrelated link is sent, which shows that such a link
        // neither uses it up nor emits finished.
        const QString signIn = link(stateOf(pco::authorizeUrl()), u"secret-access"_qs, u"secret-refresh"_qs);
        QVERIFY(handOver(u"qiv://other"_qs));
        QVERIFY(handOver(signIn));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toString(), u"Connected to Planning Center"_qs);
        QCOMPARE(pco::storedToken(), u"secret-access"_qs);
        QCOMPARE(pco::authorizationHeader(), QByteArray("Bearer secret-access"));

        // The same link again is refused; the tokens stay.
        QVERIFY(handOver(signIn));
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.at(1).at(0).toBool(), false);
        QVERIFY(finished.at(1).at(1).toString().startsWith(u"This sign-in didn't start"_qs));
        QCOMPARE(pco::storedToken(), u"secret-access"_qs);

        // Nothing readable in the settings file.
        QVERIFY(pco::setAppCredentials(u"my-app-id"_qs, u"my-secret"_qs));
        // Writes pending changes to disk, since the file is read directly below.
        QSettings().sync();
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        for (const char *plain : {"secret-access", "secret-refresh", "my-app-id", "my-secret"})
            QVERIFY2(!stored.contains(plain), plain);
        // Makes the search above meaningful: the file does hold pco entries, just not in plain
        // text.
        QVERIFY(stored.contains("pco"));

        pco::signOut();
        // Signing out removes the tokens but keeps the app credentials, so the header falls back
        // to Basic.
        QCOMPARE(pco::authorizationHeader(),
                 QByteArray("Basic ") + QByteArray("my-app-id:my-secret").toBase64());
        // Storing empty tokens succeeds and leaves no entry behind.
        QVERIFY(pco::setTokens(QString(), QString()));
        QVERIFY(pco::storedToken().isEmpty());
        QVERIFY(!QSettings().contains(u"pco/refresh"_qs));
    }

    // A value that looks sealed but can't be opened must not be returned as it stands, or the
    // sealed text would be sent as a token.
    void unsealableValueReadsEmpty()
    {
        QSettings().setValue(u"pco/token"_qs, u"qivseal1:AAAAtampered"_qs);
        QVERIFY(pco::storedToken().isEmpty());
    }

    void signInThatCannotBeKeptReportsFailure()
    {
        QVERIFY(pco::setAppCredentials(u"a"_qs, u"b"_qs)); // makes the seal's key
        pco::setAppCredentials({}, {});
        // A key file that others could read is refused, so nothing can be sealed.
        const QByteArray key = QFile::encodeName(SecretSeal::keyFilePath());
        QCOMPARE(::chmod(key.constData(), 0644), 0);
        QSignalSpy finished(pco::AuthHub::instance(), &pco::AuthHub::finished);
        // The signal comes during this call, so the count is checked without waiting. The key's
        // mode is put back before the first check, because a failing QCOMPARE leaves the function
        // and later tests would find the key refused.
        pco::AuthHub::instance()->handleCallback(link(stateOf(pco::authorizeUrl())));
        ::chmod(key.constData(), 0600);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(finished.at(0).at(1).toString().contains(u"couldn't be kept on this computer"_qs));
        // Neither token may remain, as a half-stored sign-in would look like a working one.
        QVERIFY(!QSettings().contains(u"pco/token"_qs));
        QVERIFY(!QSettings().contains(u"pco/refresh"_qs));
    }

private:
    std::optional<test::TempHome> m_home;
};

QTEST_MAIN(TestPcoSignIn)
#include "tst_pcosignin.moc"
