/*
 * Holds two independent locks against sleep: a cookie from the screen saver service on the session
 * bus and a file descriptor from logind on the system bus. inhibit() asks just for the locks not
 * yet held, so calling it again retries one that failed, and release() gives up both and makes the
 * object ready for the next inhibit(). The D-Bus calls block for up to 2000 ms each, so inhibit()
 * can hold its caller for about four seconds.
 */
#include "shell/sessioninhibitor.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDebug>

#include <fcntl.h>
#include <unistd.h>

namespace qiv {

namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kWhy = QStringLiteral("A service is being presented");

} // namespace

SessionInhibitor::SessionInhibitor()
    : SessionInhibitor(QDBusConnection::sessionBus(), QDBusConnection::systemBus())
{
}

SessionInhibitor::SessionInhibitor(const QDBusConnection &session, const QDBusConnection &system)
    : m_session(session)
    , m_system(system)
{
}

SessionInhibitor::~SessionInhibitor()
{
    if (m_sleepFd >= 0)
        ::close(m_sleepFd);
}

void SessionInhibitor::inhibit()
{
    if (!m_session.isConnected()) {
        if (!m_warnedNoBus) {
            m_warnedNoBus = true;
            qInfo("shell: no session bus; the screen and the system may go to sleep");
        }
    } else if (m_cookie == 0) {
        QDBusMessage call = QDBusMessage::createMethodCall(
                kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                QStringLiteral("Inhibit"));
        call << QStringLiteral("QIV Vavozarar") << kWhy;
        const QDBusReply<uint> reply = m_session.call(call, QDBus::Block, 2000);
        // A cookie of 0 counts as a refusal, because 0 in m_cookie means that no lock is held.
        if (reply.isValid() && reply.value() != 0)
            m_cookie = reply.value();
        else
            qInfo("shell: screen saver inhibit refused: %s",
                  qPrintable(reply.error().message()));
    }

    if (m_sleepFd < 0 && m_system.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
                kLogindService, kLogindPath, kLogindService + QStringLiteral(".Manager"),
                QStringLiteral("Inhibit"));
        call << QStringLiteral("idle:sleep") << QStringLiteral("QIV Vavozarar") << kWhy
             << QStringLiteral("block");
        const QDBusReply<QDBusUnixFileDescriptor> reply = m_system.call(call, QDBus::Block, 2000);
        // The descriptor inside the reply is closed along with the reply, so the lock needs a
        // duplicate of its own to last. F_DUPFD_CLOEXEC keeps programs started later from
        // inheriting it and holding the lock after release(). If the duplication fails, m_sleepFd
        // stays at -1, which reads as not held.
        if (reply.isValid() && reply.value().isValid())
            m_sleepFd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
        else
            qInfo("shell: sleep inhibitor not granted: %s",
                  qPrintable(reply.error().message()));
    }
}

void SessionInhibitor::release()
{
    if (m_cookie != 0 && m_session.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
                kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                QStringLiteral("UnInhibit"));
        call << m_cookie;
        m_session.call(call, QDBus::Block, 2000);
    }
    // Forgotten even when the bus is gone and no UnInhibit was sent, so the next inhibit() asks
    // for a new cookie.
    m_cookie = 0;
    if (m_sleepFd >= 0) {
        ::close(m_sleepFd);
        m_sleepFd = -1;
    }
}

} // namespace qiv
