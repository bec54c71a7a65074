#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenuBar;

namespace qiv {

// One entry of a menu of the menu bar, as the shortcut sheet and
// ShellWindow::triggerMenuAction read them.
struct MenuEntry
{
    QString menu; // the menu's title without "&"
    QString text; // the entry's text without "&"
    QList<QKeySequence> keys;
    QAction *action = nullptr;
};

// The entries of every top-level menu in order, separators and submenus
// left out (their own entries are not entered).
QList<MenuEntry> menuEntries(const QMenuBar *bar);

// A text with every "&" marker removed.
QString withoutMnemonics(QString text);

} // namespace qiv
