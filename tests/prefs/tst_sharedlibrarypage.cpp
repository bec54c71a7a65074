/*
 * Runs the Shared Library page of the preferences dialog against a real sync service and engine,
 * with a scripted gateway in place of the network. A click on the switch makes the service ask the
 * gateway for changes; the reply comes back through the event loop and decides whether a question
 * box opens and whether sharing ends up on. The dialog finds the service through a process-wide
 * instance, so init() registers it before a test builds a dialog and cleanup() withdraws it before
 * destroying it.
 */
#include "prefs/preferencesdialog.h"

#include "cloud/gatewayinterfaces.h"
#include "engine/revozoruvengine.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "support/temphome.h"
#include "support/widgetpart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// The gateway in process: every change list gets the reply set here, later.
class ScriptedGateway : public SharedLibraryGateway
{
public:
    // Set by a test before it triggers a request. It stays in force for later requests too, until
    // it is replaced.
    LibraryReply changes;
    int changeCalls = 0;

    bool isSignedIn() const override { return true; }
    void libraryChanges(qint64, LibraryCallback callback) override
    {
        ++changeCalls;
        // The reply is copied when the request is made, so changing the member afterwards does not
        // alter an answer already on its way. The zero timer delivers it only after the caller has
        // returned, which lets a test look at the state in between.
        const LibraryReply reply = changes;
        QTimer::singleShot(0, [callback, reply] { callback(reply); });
    }
    void libraryItem(const QString &, const QString &, LibraryCallback callback) override
    {
        // Single items are never found. The change lists used here do not depend on fetching one.
        QTimer::singleShot(0, [callback] { callback(LibraryReply{404, {}, {}}); });
    }
    void putLibraryItem(const QString &, const QString &, const QByteArray &, int, const QString &,
                        const QString &, const QString &, LibraryCallback callback) override
    {
        // Every upload is accepted with the same version and revision, whatever was sent, so
        // sharing the local library can run through without a store behind it.
        QTimer::singleShot(0, [callback] { callback(LibraryReply{200, "{\"version\":1,\"rev\":1}", {}}); });
    }
    void deleteLibraryItem(const QString &, const QString &, int, const QString &, const QString &,
                           LibraryCallback callback) override
    {
        QTimer::singleShot(0, [callback] { callback(LibraryReply{200, "{}", {}}); });
    }
};

// Clicks the button with the text in the next message box that opens.
void answerNextBox(const QString &buttonText, QString *title)
{
    // The box may open only after several rounds of the event loop, because it waits for the
    // gateway's reply. Each shot that finds no box queues another, so the title pointer has to
    // stay valid until one appears.
    QTimer::singleShot(0, [buttonText, title] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextBox(buttonText, title);
            return;
        }
        *title = box->windowTitle();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                // Leaves at once, since the click may close the box and its button list should not
                // be used after that.
                return;
            }
        }
        // No button has the wanted text: the box is dismissed so the test fails on a comparison
        // instead of hanging in the modal loop. The title has been recorded by then.
        box->reject();
    });
}

} // namespace

// The Shared Library page against the sync service and an in-process gateway.
class TestSharedLibraryPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedGateway> m_gateway;
    std::unique_ptr<RevozoruvEngine> m_engine;
    std::unique_ptr<SharedLibrarySync> m_sync;

    static QAbstractButton *toggle(PreferencesDialog &dialog)
    {
        return part<QAbstractButton>(dialog, "SharedLibrarySwitch");
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_gateway = std::make_unique<ScriptedGateway>();
        m_engine = std::make_unique<RevozoruvEngine>(m_dir->filePath(QStringLiteral("qiv.db")), nullptr);
        // The service is built on plain pointers to the engine and the gateway, so both must exist
        // first and outlive it.
        m_sync = std::make_unique<SharedLibrarySync>(m_engine.get(), m_gateway.get());
        m_sync->setStatePath(m_dir->filePath(QStringLiteral("shared-library.json")));
        m_sync->setIntervals(3600000, 3600000, 20, 20);
        // A fixed account, so that switching off and on again in resumesAndRefreshes() concerns
        // the same account both times.
        m_sync->currentAccount = [] { return QStringLiteral("account-1"); };
        SharedLibrarySync::setInstance(m_sync.get());
    }
    void cleanup()
    {
        // The shared pointer is cleared first so that nothing can reach the service while it is
        // being destroyed. The rest goes in reverse order of creation: the service before the
        // engine and gateway it uses, and the engine before the folder that holds its database.
        SharedLibrarySync::setInstance(nullptr);
        m_sync.reset();
        m_engine.reset();
        m_gateway.reset();
        m_dir.reset();
        m_home.reset();
    }

    void withoutService()
    {
        // Undoes the registration made by init(). It has to happen before the dialog is built,
        // which then must show the switch off and disabled.
        SharedLibrarySync::setInstance(nullptr);
        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        QVERIFY(!toggle(dialog)->isEnabled());
        QVERIFY(!toggle(dialog)->isChecked());
        QVERIFY(!part<QPushButton>(dialog, "SharedLibrarySyncNow")->isEnabled());
    }

    // A row holds the gateway's answer, the box button to press, and the outcome. Answers with
    // status 200 lead to a question, worded by whether the library has items; the other two end
    // without one. The status text is compared only where sharing stays off.
    void probeAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("statusText");
        // One of the two items is marked deleted and one is live, so the library still counts as
        // having content.
        QTest::newRow("items, add mine")
            << 200 << QByteArray(R"({"rev":3,"items":[{"kind":"song","id":"a"},{"kind":"song","id":"b","deleted":true}]})")
            << "Add mine to it" << "This account already has a shared library" << true << "";
        QTest::newRow("items, cancel")
            << 200 << QByteArray(R"({"rev":3,"items":[{"kind":"song","id":"a"}]})")
            << "Cancel" << "This account already has a shared library" << false << "";
        QTest::newRow("empty, share")
            << 200 << QByteArray(R"({"rev":0,"items":[]})")
            << "Share this computer's library" << "The shared library is empty" << true << "";
        QTest::newRow("empty, cancel")
            << 200 << QByteArray(R"({"rev":0,"items":[]})") << "Cancel" << "The shared library is empty" << false << "";
        QTest::newRow("refused") << 403 << QByteArray() << "" << "" << false << "";
        QTest::newRow("offline") << 0 << QByteArray() << "" << "" << false
                                 << SharedLibrarySync::offlineStatusText();
    }
    void probeAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, button);
        QFETCH(QString, boxTitle);
        QFETCH(bool, enabled);
        QFETCH(QString, statusText);
        m_gateway->changes = LibraryReply{status, body, {}};
        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        dialog.show();
        QString title;
        // Armed before the click, as the box blocks once it is open. In rows that expect no box it
        // must stay unarmed, or it would keep polling and hold a pointer to a local variable
        // beyond this function.
        if (!button.isEmpty())
            answerNextBox(button, &title);
        toggle(dialog)->click();
        QVERIFY(!toggle(dialog)->isEnabled()); // while the probe is out
        if (enabled) {
            // The service is switched on first and the page follows, so both are waited for before
            // the remaining controls are checked.
            QTRY_VERIFY(m_sync->isEnabled());
            QTRY_VERIFY(toggle(dialog)->isChecked());
            QVERIFY(toggle(dialog)->isEnabled());
            QVERIFY(part<QPushButton>(dialog, "SharedLibrarySyncNow")->isEnabled());
        } else {
            // The switch being enabled again marks the end of the probe. Checked any earlier, the
            // "still off" conditions below would hold without proving anything.
            QTRY_VERIFY(toggle(dialog)->isEnabled());
            QVERIFY(!toggle(dialog)->isChecked());
            QVERIFY(!m_sync->isEnabled());
            QCOMPARE(part<QLabel>(dialog, "SharedLibraryStatus")->text(), statusText);
        }
        QCOMPARE(title, boxTitle);
    }

    void resumesAndRefreshes()
    {
        m_gateway->changes = LibraryReply{200, R"({"rev":4,"items":[]})", {}};
        QSignalSpy done(m_sync.get(), &SharedLibrarySync::cycleFinished);
        m_sync->turnOn(1);
        // The cycle may already have finished inside turnOn(). In that case wait() would sit there
        // for a further signal, so the count is tested first.
        QVERIFY(done.count() > 0 || done.wait(5000));
        m_sync->turnOff();
        // The precondition for the next step: only a library that can be resumed is switched on
        // again without a question.
        QVERIFY(m_sync->canResume());

        PreferencesDialog dialog(nullptr, nullptr, nullptr, nullptr);
        toggle(dialog)->click(); // no question: the same library synced before
        QTRY_VERIFY(m_sync->isEnabled());
        QTRY_VERIFY(toggle(dialog)->isChecked());
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // The status line follows the service, and a 30 s timer refreshes it.
        auto *timer = part<QTimer>(dialog, "SharedLibraryStatusTimer");
        // Read before the timer is restarted below, because start(1) replaces the interval.
        QCOMPARE(timer->interval(), 30000);
        QVERIFY(timer->isActive());
        auto *status = part<QLabel>(dialog, "SharedLibraryStatus");
        // A text the service would not produce, so the comparison after the timer can succeed only
        // through a real refresh.
        status->setText(QStringLiteral("stale"));
        timer->start(1); // the test's clock: the 30 s pass at once
        QTRY_COMPARE(status->text(), m_sync->statusLines().join(QLatin1Char('\n')));

        // Off from the page.
        toggle(dialog)->click();
        // Switching off needs no answer from the gateway, so the service is off as soon as the
        // click returns; only the switch itself is polled.
        QVERIFY(!m_sync->isEnabled());
        QTRY_VERIFY(!toggle(dialog)->isChecked());
    }
};

QTEST_MAIN(TestSharedLibraryPage)
#include "tst_sharedlibrarypage.moc"
