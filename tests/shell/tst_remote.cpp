// The phone remote in the main window: its start at launch, Workspace › Start / Stop
// Remote Server, the status bar and the on/off setting. Runs in a network namespace.

#include "remote/remoteaccessstore.h"
#include "remote/remoteserver.h"
#include "shell/menuentries.h"
#include "shell/shellwindow.h"
#include "support/temphome.h"
#include "support/englishplurals.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace qiv;

namespace {

QAction *remoteEntry(ShellWindow &window)
{
    for (const MenuEntry &e : menuEntries(window.menuBar())) {
        if (e.text == QStringLiteral("Start / Stop Remote Server"))
            return e.action;
    }
    return nullptr;
}

} // namespace

class TestShellRemote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsAtLaunchAndToggles();
    void busyPort();
    void followsTheSetting();
    void notStartedWhenSwitchedOffOrInTestMode();

private:
    std::unique_ptr<test::TempHome> m_home;
};

void TestShellRemote::initTestCase()
{
    test::useEnglishPlurals();
    if (qgetenv("QIV_IN_NETNS") != "1")
        QSKIP("starts the phone remote: runs only in a network namespace of its own");
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    m_home = std::make_unique<test::TempHome>();
    m_home->keepServicesLocal();
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
}

void TestShellRemote::startsAtLaunchAndToggles()
{
    ShellWindow window;
    QAction *entry = remoteEntry(window);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    QVERIFY(entry->property("waitsFor").toString().isEmpty());
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));

    // On by default: started from the first turns of the event loop.
    QTRY_VERIFY(window.remoteServer() && window.remoteServer()->isRunning());
    RemoteServer *remote = window.remoteServer();
    QCOMPARE(remote->port(), quint16(7001));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote: ") + remote->baseUrl());

    // A phone that asks is counted as waiting too.
    QWebSocket phone;
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:7001/")));
    QTRY_COMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Remote: %1  ·  1 device  ·  1 waiting for approval")
                         .arg(remote->baseUrl()));

    entry->trigger();
    QVERIFY(!remote->isRunning());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote stopped"));
    QVERIFY(!remoteServerEnabled());
    QCOMPARE(QSettings().value(QStringLiteral("remote/enabled")).toString(), QStringLiteral("false"));
    QTRY_COMPARE(phone.state(), QAbstractSocket::UnconnectedState);

    entry->trigger();
    QVERIFY(remote->isRunning());
    QCOMPARE(window.remoteServer(), remote);
    QVERIFY(remoteServerEnabled());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote: ") + remote->baseUrl());
}

void TestShellRemote::busyPort()
{
    setRemoteServerEnabled(false);
    ShellWindow window;
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::Any, 7001));
    remoteEntry(window)->trigger();
    QVERIFY(window.remoteServer());
    QVERIFY(!window.remoteServer()->isRunning());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Remote: failed to bind :7001"));
    QVERIFY(!remoteServerEnabled());
    holder.close();
    remoteEntry(window)->trigger();
    QVERIFY(window.remoteServer()->isRunning());
}

void TestShellRemote::followsTheSetting()
{
    setRemoteServerEnabled(false);
    ShellWindow window;
    QTest::qWait(20);
    QVERIFY(!window.remoteServer());
    setRemoteServerEnabled(true);
    QVERIFY(window.remoteServer() && window.remoteServer()->isRunning());
    setRemoteServerEnabled(false);
    QVERIFY(!window.remoteServer()->isRunning());
}

void TestShellRemote::notStartedWhenSwitchedOffOrInTestMode()
{
    setRemoteServerEnabled(true);
    QStandardPaths::setTestModeEnabled(true);
    {
        ShellWindow window;
        QTest::qWait(20);
        QVERIFY(!window.remoteServer());
    }
    QStandardPaths::setTestModeEnabled(false);
}

QTEST_MAIN(TestShellRemote)
#include "tst_remote.moc"
