#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace qiv {

// Keeps the screen and the system awake through the desktop session: the
// freedesktop ScreenSaver inhibit (a cookie) and a logind idle/sleep inhibitor
// (a file descriptor held open). The calls are asynchronous, so a slow bus
// never holds up the window. Without a session bus it logs once and does
// nothing.
class SessionInhibitor : public QObject
{
    Q_OBJECT
public:
    // The session bus and the system bus (for logind).
    explicit SessionInhibitor(QObject *parent = nullptr);
    // Explicit connections, for a private bus.
    SessionInhibitor(const QDBusConnection &session, const QDBusConnection &system,
                     QObject *parent = nullptr);
    ~SessionInhibitor() override;

    void inhibit();
    void release();

    bool screenSaverInhibited() const { return m_hasCookie; }
    uint screenSaverCookie() const { return m_cookie; }
    bool sleepInhibited() const { return m_sleepFd >= 0; }

Q_SIGNALS:
    // A request was answered (granted or not).
    void answered();

private:
    void requestScreenSaver();
    void requestSleep();
    void unInhibit(uint cookie);

    QDBusConnection m_session;
    QDBusConnection m_system;
    bool m_wanted = false;
    bool m_screenPending = false;
    bool m_sleepPending = false;
    uint m_cookie = 0;
    bool m_hasCookie = false;
    int m_sleepFd = -1;
    bool m_warnedNoBus = false;
};

} // namespace qiv
