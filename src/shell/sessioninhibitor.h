#pragma once

#include <QDBusConnection>
#include <QString>

namespace qiv {

// Keeps the screen and the system awake through the desktop session: the
// freedesktop ScreenSaver inhibit (a cookie) and a logind idle/sleep inhibitor
// (a file descriptor held open). Without a session bus it logs once and does
// nothing.
class SessionInhibitor
{
public:
    // The session bus and the system bus (for logind).
    SessionInhibitor();
    // Explicit connections, for tests on a private bus.
    SessionInhibitor(const QDBusConnection &session, const QDBusConnection &system);
    ~SessionInhibitor();

    SessionInhibitor(const SessionInhibitor &) = delete;
    SessionInhibitor &operator=(const SessionInhibitor &) = delete;

    void inhibit();
    void release();

    bool screenSaverInhibited() const { return m_cookie != 0; }
    uint screenSaverCookie() const { return m_cookie; }
    bool sleepInhibited() const { return m_sleepFd >= 0; }

private:
    QDBusConnection m_session;
    QDBusConnection m_system;
    uint m_cookie = 0;
    int m_sleepFd = -1;
    bool m_warnedNoBus = false;
};

} // namespace qiv
