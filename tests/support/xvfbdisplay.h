#pragma once

// A private X server with RandR monitors that a test can add and remove, for display
// hot-plug. Start it before the QApplication and point the platform at it.

#include <QProcess>
#include <QString>

namespace qiv::test {

class XvfbDisplay
{
public:
    // Starts Xvfb with one framebuffer of the given size; isRunning() tells whether it came up.
    explicit XvfbDisplay(int width = 3840, int height = 1080);
    ~XvfbDisplay();

    bool isRunning() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }
    // Sets DISPLAY and QT_QPA_PLATFORM=xcb for a QApplication made afterwards.
    void useForQt() const;

    // xrandr --setmonitor / --delmonitor; true when xrandr succeeded. A monitor on the output
    // "screen" takes the place of the server's own; further ones use no output.
    bool addMonitor(const QString &name, int x, int y, int width, int height,
                    const QString &output = QStringLiteral("none")) const;
    bool removeMonitor(const QString &name) const;

private:
    bool xrandr(const QStringList &arguments) const;

    QProcess m_server;
    QString m_display;
};

} // namespace qiv::test
