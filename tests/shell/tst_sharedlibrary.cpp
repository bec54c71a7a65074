// The main window's shared library sync: made and registered with the window, started
// at launch, held back while the service runs, and an operator's sync ends in a toast.

#include "cloud/accountsignin.h"
#include "engine/revozoruvengine.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "shell/shellwindow.h"
#include "support/accounttoken.h"
#include "support/enginefixture.h"
#include "support/fakeservices.h"
#include "support/fakesharedlibrary.h"
#include "telemetry/telemetry.h"
#include "ui/toasthost.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace qiv;

class TestSharedLibraryWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::FakeServices> m_services;
    // Built on the server held by m_services, so it is created after it in init() and reset before
    // it in cleanup().
    std::unique_ptr<test::FakeSharedLibrary> m_library;

private Q_SLOTS:
    void init()
    {
        m_services = std::make_unique<test::FakeServices>();
        QVERIFY(m_services->isListening());
        m_library = std::make_unique<test::FakeSharedLibrary>(m_services->fake());
        qputenv("HOME", QFile::encodeName(m_services->home().path()));
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
        // The token is valid for 3600 seconds, one hour from now, and its account "acct-1" is the
        // one named in the state file below.
        QVERIFY(AccountSignIn::instance().signIn(test::makeAccountToken(
                QStringLiteral("operator@example.org"), QStringLiteral("acct-1"),
                QDateTime::currentSecsSinceEpoch() + 3600)));
        // Sharing was switched on in an earlier run.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // QFile does not create folders, so the data folder has to exist before the file is
        // opened.
        QVERIFY(QDir().mkpath(data));
        QFile state(data + QStringLiteral("/shared-library.json"));
        QVERIFY(state.open(QIODevice::WriteOnly));
        // Written before any window exists, because the sync is expected to be enabled as soon as
        // the window is built. Revision 0 and no items describe a library that has not synced
        // anything yet.
        state.write(R"({"enabled":true,"account":"acct-1","lastRev":0,"items":{}})");
    }
    void cleanup()
    {
        Telemetry::instance().setConsent(Telemetry::NotAsked);
        m_library.reset();
        m_services.reset();
    }

    void startsAtLaunchAndReportsTheOperatorsSync()
    {
        ShellWindow window;
        SharedLibrarySync *sync = window.sharedLibrary();
        QVERIFY(sync);
        QCOMPARE(SharedLibrarySync::instance(), sync);
        QVERIFY(sync->isEnabled());
        // Connected before the event loop runs again, so the end of the launch cycle is not
        // missed.
        QSignalSpy done(sync, &SharedLibrarySync::cycleFinished);
        QVERIFY(done.wait(10000)); // the cycle of the launch
        QCOMPARE(m_library->changeCount, 1);
        QVERIFY(window.toasts()->messages().isEmpty()); // nobody asked for it

        // The same kind of cycle, but asked for by the operator, so it has to end in a toast even
        // when nothing changed.
        sync->syncNow();
        QVERIFY(done.wait(10000));
        QTRY_VERIFY(window.toasts()->isShowing(
                QStringLiteral("Library sync finished. Everything was already up to date.")));
    }

    void waitsWhileTheServiceRuns()
    {
        ShellWindow window;
        SharedLibrarySync *sync = window.sharedLibrary();
        QSignalSpy done(sync, &SharedLibrarySync::cycleFinished);
        // The launch cycle has to finish first; otherwise its request could be mistaken for one
        // made during the service.
        QVERIFY(done.wait(10000));
        window.engine()->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        window.engine()->startService();
        QVERIFY(window.engine()->serviceState() != ServiceState::idle);
        const int lists = m_library->changeCount;
        sync->syncNow();
        // The held cycle may finish inside syncNow(), making the count 2 at once, in which case
        // wait() would look for a third signal. Otherwise the signal is awaited.
        QVERIFY(done.count() == 2 || done.wait(5000));
        // A cycle still finishes, but an unchanged count shows that it did not ask the server for
        // changes.
        QCOMPARE(m_library->changeCount, lists);
        QCOMPARE(sync->statusLines().value(0), QStringLiteral("Waiting until the service ends"));
        window.engine()->endService();
    }
};

QTEST_MAIN(TestSharedLibraryWiring)
#include "tst_sharedlibrary.moc"
