#include "shell/shellwindow.h"

#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/stagedisplaywindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace qiv {

namespace {

QScreen *connectedDisplay(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

template<typename Window>
void closeMirrors(QList<QPointer<Window>> &windows)
{
    for (const QPointer<Window> &window : std::as_const(windows)) {
        if (window) {
            window->close();
            window->deleteLater();
        }
    }
    windows.clear();
}

} // namespace

void ShellWindow::applyWallRouting()
{
    // Closes made here are not dismissals.
    if (m_audienceWindow && m_audienceWindow->isVisible() && !audienceWindowWanted())
        m_audienceWindow->close();
    if (m_stageWindow && m_stageWindow->isVisible() && !stageWindowWanted())
        m_stageWindow->close();

    const QSettings settings;
    closeMirrors(m_audienceMirrors);
    if (m_audienceWindow && m_audienceWindow->isVisible()) {
        const bool wall = settings.value(QStringLiteral("screen/audienceMode")).toString()
                          == QStringLiteral("wall");
        const QStringList names = mirrorDisplaysForRole(settings, audienceRoleKey());
        SplitSlice slice;
        slice.index = 0;
        slice.count = wall ? int(names.size()) + 1 : 1;
        slice.axis = settings.value(QStringLiteral("screen/audienceWallAxis")).toInt() == 1 ? 1 : 0;
        slice.edgeBlend = settings.value(QStringLiteral("screen/audienceWallBlend")).toDouble();
        slice.panX = settings.value(QStringLiteral("screen/audienceWallPanX")).toDouble();
        slice.panY = settings.value(QStringLiteral("screen/audienceWallPanY")).toDouble();
        m_audienceIsWall = slice.count >= 2;
        SplitSlice own = slice;
        if (slice.count == 1 && m_engine)
            own = resolveWallSlice(m_looks->screenModel(), audienceRoleKey(),
                                   readWallSlice(settings, audienceRoleKey()))
                          .value_or(SplitSlice());
        m_audienceWindow->setWallSlice(own);
        int position = 1;
        for (const QString &name : names) {
            if (QScreen *display = connectedDisplay(name)) {
                auto *mirror = new LiveOutputWindow(
                        m_engine, this,
                        QStringLiteral("%1-mirror-%2").arg(audienceRoleKey()).arg(position - 1));
                SplitSlice panel = slice;
                panel.index = position;
                mirror->setWallSlice(panel);
                mirror->placeOnDisplay(display);
                m_audienceMirrors.append(mirror);
            }
            ++position;
        }
    } else {
        m_audienceIsWall = false;
    }

    closeMirrors(m_stageMirrors);
    if (m_stageWindow && m_stageWindow->isVisible()) {
        for (const QString &name : mirrorDisplaysForRole(settings, stageRoleKey())) {
            if (QScreen *display = connectedDisplay(name)) {
                auto *mirror = new StageDisplayWindow(m_engine, this);
                mirror->placeOnDisplay(display);
                m_stageMirrors.append(mirror);
            }
        }
    }
}

QList<QWidget *> ShellWindow::mirrorWindows() const
{
    QList<QWidget *> windows;
    for (const QPointer<LiveOutputWindow> &window : m_audienceMirrors)
        if (window)
            windows << window;
    for (const QPointer<StageDisplayWindow> &window : m_stageMirrors)
        if (window)
            windows << window;
    return windows;
}

} // namespace qiv
