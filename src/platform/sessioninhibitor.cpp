#include "platform/sessioninhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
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
const QString kApplication = QStringLiteral("QIV Vavozarar");
const QString kWhy = QStringLiteral("A service is being presented");

} // namespace

SessionInhibitor::SessionInhibitor(QObject *parent)
    : SessionInhibitor(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent)
{ }

SessionInhibitor::SessionInhibitor(const QDBusConnection &session, const QDBusConnection &system,
                                   QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_system(system)
{ }

SessionInhibitor::~SessionInhibitor()
{
    if (m_sleepFd >= 0)
        ::close(m_sleepFd);
}

void SessionInhibitor::inhibit()
{
    m_wanted = true;
    if (!m_session.isConnected()) {
        if (!m_warnedNoBus) {
            m_warnedNoBus = true;
            qInfo("shell: no session bus; the screen and the system may go to sleep");
        }
        return;
    }
    if (!m_hasCookie && !m_screenPending)
        requestScreenSaver();
    if (m_sleepFd < 0 && !m_sleepPending && m_system.isConnected())
        requestSleep();
}

void SessionInhibitor::release()
{
    m_wanted = false;
    if (m_hasCookie)
        unInhibit(m_cookie);
    m_hasCookie = false;
    m_cookie = 0;
    if (m_sleepFd >= 0) {
        ::close(m_sleepFd);
        m_sleepFd = -1;
    }
}

void SessionInhibitor::requestScreenSaver()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
            kScreenSaverService, kScreenSaverPath, kScreenSaverService, QStringLiteral("Inhibit"));
    call << kApplication << kWhy;
    m_screenPending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_session.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_screenPending = false;
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qInfo("shell: screen saver inhibit refused: %s", qPrintable(reply.error().message()));
        } else if (m_wanted) {
            m_cookie = reply.value();
            m_hasCookie = true;
        } else {
            // Released while the request was on its way.
            unInhibit(reply.value());
        }
        Q_EMIT answered();
    });
}

void SessionInhibitor::requestSleep()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath,
                                                       kLogindService + QStringLiteral(".Manager"),
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("idle:sleep") << kApplication << kWhy << QStringLiteral("block");
    m_sleepPending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_sleepPending = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (reply.isError() || !reply.value().isValid()) {
            qInfo("shell: sleep inhibitor not granted: %s", qPrintable(reply.error().message()));
        } else if (m_wanted && m_sleepFd < 0) {
            // The descriptor object closes its own copy; keep one of ours.
            m_sleepFd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
        }
        Q_EMIT answered();
    });
}

void SessionInhibitor::unInhibit(uint cookie)
{
    QDBusMessage call
            = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                             kScreenSaverService, QStringLiteral("UnInhibit"));
    call << cookie;
    m_session.send(call);
}

} // namespace qiv
