/*
 * Drives the Planning Center dialog through sign-in, choosing a plan and importing it, with a
 * loopback server answering from canned JSON. initTestCase stores the server's origin as the API
 * address and hands http links to a catcher object, so the sign-in page is recorded instead of
 * opened. The sign-in is then completed by passing a callback link to AuthHub with the state taken
 * from the recorded page. Engine, server and catcher are shared by the tests: init signs out and
 * empties the request log, while routes, imported cues and recorded pages stay.
 */
#include "editors/planningcenterdialog.h"
#include "import/authhub.h"
#include "import/pcoclient.h"

#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/fakehttpserver.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QUrlQuery>
#include <QtTest>

#include <optional>

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;

// Stands in for the browser: records the sign-in page it was asked to open.
class BrowserCatcher : public QObject
{
    Q_OBJECT
public:
    // Pages pile up over the whole run, so browserSignInThenRefusedToken's count of 1 holds only
    // while no earlier test opens one.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must remain an
    // invokable slot called open that takes a QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// The main action buttons keep the object name their style needs, so they are found by text.
QPushButton *button(const QWidget &dialog, const QString &text)
{
    // Searches all descendants, not just direct children, and gives null when no button carries
    // the text.
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

class TestPlanningCenterDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Texts such as "2 plans" and "Imported 1 item" take their singular or plural form from
        // this.
        qiv::test::useEnglishPlurals();
        // A default QSettings finds its store by these two names, so they are set before the
        // engine or this test touches a setting.
        QCoreApplication::setOrganizationName(u"Orrelby"_qs);
        QCoreApplication::setApplicationName(u"QIV Vavozarar"_qs);
        m_fixture.emplace();
        QVERIFY(m_server.listen());
        QSettings settings;
        settings.setValue(u"pco/apiBaseUrl"_qs, m_server.origin());
        // Plain http, so that the handler registered below for that scheme receives the sign-in
        // page.
        settings.setValue(u"app/gatewayOrigin"_qs, u"http://127.0.0.1:9"_qs);
        QDesktopServices::setUrlHandler(u"http"_qs, &m_browser, "open");
        m_server.route("GET", "/services/v2/service_types",
                       FakeResponse::json(R"({"data":[{"id":"11","attributes":{"name":"Sunday"}},
                                                      {"id":"12","attributes":{"name":"Youth"}}]})"));
        // Plan 8 has neither title nor dates, which makes the list fall back to its id, "Plan 8".
        m_server.route("GET", "/services/v2/service_types/11/plans",
                       FakeResponse::json(R"({"data":[{"id":"7","attributes":{"title":"Easter","dates":"May 4"}},
                                                      {"id":"8","attributes":{}}]})"));
        // The song names its arrangement only by ids; its lyrics come from a request of their own,
        // to the route for s1 and a1.
        m_server.route("GET", "/services/v2/service_types/11/plans/7/items",
                       FakeResponse::json(R"({"data":[
                           {"id":"i2","attributes":{"title":"Welcome","item_type":"item","sequence":1}},
                           {"id":"i1","attributes":{"title":"Amazing","item_type":"song","sequence":2},
                            "relationships":{"song":{"data":{"id":"s1"}},"arrangement":{"data":{"id":"a1"}}}}]})"));
        // The blank line separates two stanzas, so this song becomes two slides.
        m_server.route("GET", "/services/v2/songs/s1/arrangements/a1",
                       FakeResponse::json(R"({"data":{"attributes":{"lyrics":"One\n\nTwo"}}})"));
        m_server.route("GET", "/services/v2/service_types/11/plans/8/items",
                       FakeResponse::json(R"({"data":[{"id":"x","attributes":{"title":"Only"}}]})"));
    }

    void cleanupTestCase()
    {
        // The handler is a member of this object, so it is withdrawn before the object goes away.
        QDesktopServices::unsetUrlHandler(u"http"_qs);
    }

    // A sign-in outlasts the dialog that made it, so token and app credentials are cleared to
    // start each test signed out.
    void init()
    {
        pco::signOut();
        pco::setAppCredentials({}, {});
        m_server.clearRequests();
    }

    void tokenListsImportsAndDisconnects()
    {
        QVERIFY(pco::setAppCredentials(u"app"_qs, u"sec"_qs));
        PlanningCenterDialog dialog(m_fixture->engine());
        auto *pages = dialog.findChild<QStackedWidget *>();
        auto *services = dialog.findChild<QComboBox *>(u"pcoServiceTypes"_qs);
        auto *plans = dialog.findChild<QComboBox *>(u"pcoPlans"_qs);
        auto *import = button(dialog, u"Import Plan"_qs);
        auto *status = dialog.findChild<QLabel *>(u"pcoStatus"_qs);
        auto *result = dialog.findChild<QLabel *>(u"pcoResult"_qs);
        QCOMPARE(pages->currentIndex(), 1); // no token: the sign-in page, loading anyway
        QCOMPARE(dialog.findChild<QLineEdit *>(u"pcoAppId"_qs)->text(), u"app"_qs);
        QCOMPARE(dialog.findChild<QLineEdit *>(u"pcoSecret"_qs)->echoMode(), QLineEdit::Password);
        // Two service types plus the leading "Choose…" entry make three rows.
        QTRY_COMPARE(services->count(), 3);
        QCOMPARE(services->itemText(0), u"Choose…"_qs);
        QCOMPARE(status->text(), u"2 service types"_qs);
        // Leaves time for an unwanted plans request to arrive; the one request counted is the list
        // of service types.
        QTest::qWait(50);
        QCOMPARE(m_server.requestCount(), 1); // filling the list loads no plans

        services->setCurrentIndex(1);
        QTRY_COMPARE(plans->count(), 3);
        QCOMPARE(plans->itemText(1), u"May 4 — Easter"_qs);
        QCOMPARE(plans->itemText(2), u"Plan 8"_qs);
        QCOMPARE(status->text(), u"2 plans"_qs);
        // "Choose…" is still selected in the plan list, so there is nothing to import yet.
        QVERIFY(!import->isEnabled());
        plans->setCurrentIndex(1);
        QVERIFY(import->isEnabled());

        // The engine is shared by the tests, so new cues are counted from here and not from zero.
        const int before = int(m_fixture->engine()->runningOrder().cues().size());
        import->click();
        // The dialog is never shown, so isVisible() would be false whatever happens; isVisibleTo
        // asks whether the label would show along with the dialog.
        QTRY_VERIFY(result->isVisibleTo(&dialog));
        QCOMPARE(result->text(), u"Imported 2 items as a new plan."_qs);
        QVERIFY(import->isEnabled());
        const QList<Cue> &cues = m_fixture->engine()->runningOrder().cues();
        QCOMPARE(cues.size(), before + 2);
        QCOMPARE(cues.at(before).title, u"Welcome"_qs);
        QCOMPARE(cues.at(before + 1).slides.size(), 2);

        plans->setCurrentIndex(2);
        import->click();
        // The label still holds the text of the first import, so the change to "1 item" marks the
        // end of the second.
        QTRY_COMPARE(result->text(), u"Imported 1 item as a new plan."_qs);

        // Choosing "Choose…" clears the plans without a request.
        const int requests = m_server.requestCount();
        services->setCurrentIndex(0);
        QCOMPARE(plans->count(), 0);
        QVERIFY(!import->isEnabled());
        QCOMPARE(m_server.requestCount(), requests);

        dialog.findChild<QPushButton *>(u"pcoDisconnect"_qs)->click();
        // Disconnecting drops the authorization, while the app id stays in its field for the next
        // sign-in.
        QVERIFY(pco::authorizationHeader().isEmpty());
        QCOMPARE(dialog.findChild<QLineEdit *>(u"pcoAppId"_qs)->text(), u"app"_qs);
        QVERIFY(!dialog.findChild<QWidget *>(u"pcoPickers"_qs)->isVisibleTo(&dialog));
    }

    void browserSignInThenRefusedToken()
    {
        PlanningCenterDialog dialog(m_fixture->engine());
        auto *pages = dialog.findChild<QStackedWidget *>();
        auto *error = dialog.findChild<QLabel *>(u"pcoError"_qs);
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(m_server.requestCount(), 0);

        button(dialog, u"Connect Planning Center"_qs)->click();
        QCOMPARE(m_browser.opened.size(), 1);
        // The state ties a callback to this sign-in attempt; the callback below must return the
        // same value to be accepted.
        const QString state = QUrlQuery(m_browser.opened.last()).queryItemValue(u"state"_qs);
        QCOMPARE(m_browser.opened.last().path(), u"/pco/authorize"_qs);

        // A link of another sign-in is shown as an error.
        pco::AuthHub::instance()->handleCallback(u"qiv://pco-auth?state=nope&access_token=t"_qs);
        QVERIFY(error->isVisibleTo(&dialog));
        QVERIFY(error->text().startsWith(u"This sign-in didn't start"_qs));

        // The right state still works after the foreign link, so a refused callback doesn't use up
        // the pending sign-in.
        pco::AuthHub::instance()->handleCallback(u"qiv://pco-auth?state="_qs + state
                                                 + u"&access_token=tok&refresh_token=r"_qs);
        QCOMPARE(pages->currentIndex(), 0);
        auto *services = dialog.findChild<QComboBox *>(u"pcoServiceTypes"_qs);
        QTRY_COMPARE(services->count(), 3);
        QCOMPARE(m_server.lastRequest().header("Authorization"), QByteArray("Bearer tok"));

        // Planning Center refuses the token: signed out, back to the sign-in page.
        m_server.route("GET", "/services/v2/service_types/12/plans", FakeResponse::empty(401));
        // Index 0 is "Choose…" and 1 is service type 11, so this picks type 12, whose plans now
        // answer 401.
        services->setCurrentIndex(2);
        QTRY_COMPARE(pages->currentIndex(), 1);
        QTRY_COMPARE(error->text(), u"Planning Center didn't accept the sign-in. Connect again."_qs);
        QVERIFY(pco::storedToken().isEmpty());
    }

    void secretRevealAction()
    {
        PlanningCenterDialog dialog(m_fixture->engine());
        auto *secret = dialog.findChild<QLineEdit *>(u"pcoSecret"_qs);
        QAction *reveal = secret->findChild<QAction *>(u"revealAction"_qs);
        QVERIFY(reveal);
        QCOMPARE(reveal->toolTip(), u"Show password"_qs);
        reveal->trigger();
        QCOMPARE(secret->echoMode(), QLineEdit::Normal);
        QCOMPARE(reveal->toolTip(), u"Hide password"_qs);
        // Emitted by hand, since the field of a dialog that was never shown doesn't lose focus by
        // itself.
        Q_EMIT secret->editingFinished();
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        // The action has to switch back together with the field, or its next trigger would hide
        // instead of reveal.
        QVERIFY(!reveal->isChecked());
    }

private:
    // Optional, so that the engine is built in initTestCase once the application names are set,
    // not along with this object.
    std::optional<test::EngineFixture> m_fixture;
    FakeHttpServer m_server;
    BrowserCatcher m_browser;
};

QTEST_MAIN(TestPlanningCenterDialog)
#include "tst_planningcenterdialog.moc"
