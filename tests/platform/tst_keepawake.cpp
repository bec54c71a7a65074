// Keep-awake reasons, and the session inhibitor against fake ScreenSaver and
// logind services on a private bus started by the test.

#include "platform/keepawake.h"
#include "platform/sessioninhibitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace qiv;

// org.freedesktop.ScreenSaver as the desktop offers it.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibits;
    QList<uint> released;
    uint next = 0; // the first cookie is 0, which is a valid cookie

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason)
    {
        inhibits << application + QLatin1Char('|') + reason;
        return next++;
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

// org.freedesktop.login1.Manager's Inhibit: hands out the write end of a pipe,
// whose read end sees end-of-file once every holder has closed it.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList requests;
    int readEnd = -1;

    ~FakeLogind() override
    {
        if (readEnd >= 0)
            ::close(readEnd);
    }

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        requests << what + QLatin1Char('|') + who + QLatin1Char('|') + why + QLatin1Char('|')
                            + mode;
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return {};
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = fds[0];
        QDBusUnixFileDescriptor fd(fds[1]); // keeps its own duplicate
        ::close(fds[1]);
        return fd;
    }
};

static bool writerClosed(int readEnd)
{
    pollfd p{readEnd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLIN));
}

class TestKeepAwake : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void reasonsAreASet();
    void removingUnknownReasonWhileIdleDoesNothing();
    void distinctWindowReasons();

    void inhibitsAndReleasesOnPrivateBus();
    void releaseWhileRequestIsOnItsWay();
    void noSessionBusLogsOnce();

private:
    QProcess m_daemon;
    QString m_address;
};

void TestKeepAwake::initTestCase()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
    m_daemon.start();
    QVERIFY2(m_daemon.waitForStarted(5000), "dbus-daemon (package dbus-daemon) is needed");
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 5000);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestKeepAwake::cleanupTestCase()
{
    m_daemon.terminate();
    m_daemon.waitForFinished(3000);
}

void TestKeepAwake::reasonsAreASet()
{
    int acquired = 0;
    int released = 0;
    KeepAwake awake([&] { ++acquired; }, [&] { ++released; });

    awake.setReason(QStringLiteral("alwaysOn"), true);
    awake.setReason(QStringLiteral("listening"), true);
    QCOMPARE(acquired, 1);
    awake.setReason(QStringLiteral("alwaysOn"), false);
    QCOMPARE(released, 0);
    QVERIFY(awake.active());
    awake.setReason(QStringLiteral("listening"), false);
    QCOMPARE(released, 1);
    QVERIFY(!awake.active());

    awake.setReason(QStringLiteral("serviceOnAir"), true);
    awake.setReason(QStringLiteral("serviceOnAir"), true);
    awake.setReason(QStringLiteral("serviceOnAir"), false);
    QCOMPARE(acquired, 2);
    QCOMPARE(released, 2);
    awake.setReason(QStringLiteral("serviceOnAir"), false);
    QCOMPARE(released, 2);
}

void TestKeepAwake::removingUnknownReasonWhileIdleDoesNothing()
{
    int calls = 0;
    KeepAwake awake([&] { ++calls; }, [&] { ++calls; });
    awake.setReason(QStringLiteral("stage:7f00"), false);
    QCOMPARE(calls, 0);
    QVERIFY(awake.reasons().isEmpty());
    // Without callbacks the record still keeps its state.
    KeepAwake bare;
    bare.setReason(QStringLiteral("alwaysOn"), true);
    QVERIFY(bare.active());
}

void TestKeepAwake::distinctWindowReasons()
{
    int released = 0;
    KeepAwake awake([] {}, [&] { ++released; });
    awake.setReason(QStringLiteral("output:audience:5581a0"), true);
    awake.setReason(QStringLiteral("output:hdmi-2:5581f8"), true);
    awake.setReason(QStringLiteral("output:audience:5581a0"), false);
    QCOMPARE(released, 0);
    awake.setReason(QStringLiteral("output:hdmi-2:5581f8"), false);
    QCOMPARE(released, 1);
}

void TestKeepAwake::inhibitsAndReleasesOnPrivateBus()
{
    // The desktop side: one connection owning both fake services.
    QDBusConnection desktop = QDBusConnection::connectToBus(m_address, QStringLiteral("desktop"));
    QVERIFY(desktop.isConnected());
    FakeScreenSaver saver;
    FakeLogind logind;
    QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.login1")));

    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("program"));
        QVERIFY(bus.isConnected());
        SessionInhibitor inhibitor(bus, bus);
        QSignalSpy answered(&inhibitor, &SessionInhibitor::answered);
        KeepAwake awake([&] { inhibitor.inhibit(); }, [&] { inhibitor.release(); });

        awake.setReason(QStringLiteral("alwaysOn"), true);
        awake.setReason(QStringLiteral("serviceOnAir"), true);
        QTRY_COMPARE(answered.count(), 2);
        QCOMPARE(saver.inhibits,
                 QStringList{QStringLiteral("QIV Vavozarar|A service is being presented")});
        QCOMPARE(logind.requests,
                 QStringList{QStringLiteral(
                         "idle:sleep|QIV Vavozarar|A service is being presented|block")});
        QVERIFY(inhibitor.screenSaverInhibited());
        QCOMPARE(inhibitor.screenSaverCookie(), 0u);
        QVERIFY(inhibitor.sleepInhibited());
        QVERIFY(!writerClosed(logind.readEnd));

        awake.setReason(QStringLiteral("alwaysOn"), false);
        QVERIFY(inhibitor.sleepInhibited());
        awake.setReason(QStringLiteral("serviceOnAir"), false);
        QTRY_COMPARE(saver.released, QList<uint>{0u});
        QVERIFY(!inhibitor.screenSaverInhibited());
        QVERIFY(!inhibitor.sleepInhibited());
        QVERIFY(writerClosed(logind.readEnd));

        // A second round asks again and gets a new cookie.
        awake.setReason(QStringLiteral("listening"), true);
        QTRY_COMPARE(answered.count(), 4);
        QCOMPARE(inhibitor.screenSaverCookie(), 1u);
        awake.setReason(QStringLiteral("listening"), false);
        QTRY_COMPARE(saver.released, (QList<uint>{0u, 1u}));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
}

void TestKeepAwake::releaseWhileRequestIsOnItsWay()
{
    QDBusConnection desktop = QDBusConnection::connectToBus(m_address, QStringLiteral("desktop2"));
    FakeScreenSaver saver;
    saver.next = 40;
    QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("program2"));
        // No logind on the "system" side: the screen saver alone is asked.
        SessionInhibitor inhibitor(bus, QDBusConnection(QStringLiteral("none")));
        QSignalSpy answered(&inhibitor, &SessionInhibitor::answered);
        inhibitor.inhibit();
        inhibitor.release();
        QTRY_COMPARE(answered.count(), 1);
        QVERIFY(!inhibitor.screenSaverInhibited());
        QTRY_COMPARE(saver.released, QList<uint>{40u});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("program2"));
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop2"));
}

static QStringList g_messages;
static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

void TestKeepAwake::noSessionBusLogsOnce()
{
    SessionInhibitor inhibitor(QDBusConnection(QStringLiteral("none")),
                               QDBusConnection(QStringLiteral("none")));
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    inhibitor.inhibit();
    inhibitor.release();
    inhibitor.inhibit();
    qInstallMessageHandler(previous);
    QCOMPARE(g_messages.size(), 1);
    QVERIFY(g_messages.first().contains(QLatin1String("no session bus")));
    QVERIFY(!inhibitor.screenSaverInhibited());
    QVERIFY(!inhibitor.sleepInhibited());
}

QTEST_GUILESS_MAIN(TestKeepAwake)
#include "tst_keepawake.moc"
