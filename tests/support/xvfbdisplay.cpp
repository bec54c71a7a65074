#include "support/xvfbdisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>

namespace qiv::test {

XvfbDisplay::XvfbDisplay(int width, int height)
{
    // The server picks a free display itself and writes its number once it listens, so
    // test runs side by side never meet on one display. -noreset: without it the server
    // resets when its last client leaves (the xrandr probe below), and the application's
    // own connection, made during that reset on a loaded machine, is refused.
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server ends with the test program, also when that aborts: an orphaned server would
    // keep the program's error channel open, and CTest would wait on it until its timeout.
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.start();
    if (!m_server.waitForStarted(5000))
        return;
    QByteArray number;
    QDeadlineTimer deadline(10000);
    while (!number.contains('\n') && m_server.state() == QProcess::Running && !deadline.hasExpired()) {
        m_server.waitForReadyRead(100);
        number += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
        m_server.kill();
        m_server.waitForFinished(2000);
        return;
    }
    m_display = QStringLiteral(":%1").arg(display);
    while (!xrandr({QStringLiteral("--listmonitors")})) {
        if (m_server.state() != QProcess::Running || deadline.hasExpired()) {
            m_server.kill();
            m_server.waitForFinished(2000);
            m_display.clear();
            return;
        }
        QThread::msleep(50);
    }
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(2000);
        }
    }
}

void XvfbDisplay::useForQt() const
{
    qputenv("DISPLAY", m_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

bool XvfbDisplay::addMonitor(const QString &name, int x, int y, int width, int height,
                             const QString &output) const
{
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                     .arg(width)
                                     .arg(width * 254 / 960)
                                     .arg(height)
                                     .arg(height * 254 / 960)
                                     .arg(x)
                                     .arg(y);
    return xrandr({QStringLiteral("--setmonitor"), name, geometry, output});
}

bool XvfbDisplay::removeMonitor(const QString &name) const
{
    return xrandr({QStringLiteral("--delmonitor"), name});
}

bool XvfbDisplay::xrandr(const QStringList &arguments) const
{
    QProcess process;
    process.setProgram(QStringLiteral("xrandr"));
    process.setArguments(QStringList{QStringLiteral("-d"), m_display} + arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace qiv::test
