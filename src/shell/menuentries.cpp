#include "shell/menuentries.h"

#include "ui/menushortcuts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qiv {

QString withoutMnemonics(QString text)
{
    // Right to left, a menu entry's text may end in its marked shortcut (MenuShortcutOrder).
    return withoutShortcutText(text).remove(QLatin1Char('&'));
}

QList<MenuEntry> menuEntries(const QMenuBar *bar)
{
    QList<MenuEntry> entries;
    if (!bar)
        return entries;
    for (QAction *top : bar->actions()) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        const QString title = withoutMnemonics(menu->title());
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || action->menu())
                continue;
            entries.append({title, withoutMnemonics(action->text()), action->shortcuts(), action});
        }
    }
    return entries;
}

} // namespace qiv
