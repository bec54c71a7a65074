// The command palette's place over the main window and the three functions it is given.

#include "shell/shellwindow.h"

#include "shell/commandpalette.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStackedWidget>
#include <QTimer>

namespace qiv {

void ShellWindow::showCommandPalette()
{
    const auto switchWorkspace = [this](int index) {
        QAbstractButton *tab = m_workspaceTabGroup ? m_workspaceTabGroup->button(index) : nullptr;
        if (tab && tab->isHidden())
            return;
        showWorkspacePage(index);
    };
    const auto applyPreset = [this](const QString &name) { applyLayoutPreset(name, true); };
    // The assistant opens once the palette has closed.
    const auto ask = [this] { QTimer::singleShot(0, this, &ShellWindow::showAskQIV); };
    auto *palette = new CommandPalette(m_engine, switchWorkspace, applyPreset, this, ask);
    palette->setAttribute(Qt::WA_DeleteOnClose);
    palette->move(x() + (width() - 560) / 2, y() + 120);
    palette->show();
    palette->raise();
    palette->activateWindow();
}

} // namespace qiv
