/*
 * Rewrites the entries of a right-to-left menu as it is shown, putting each marked shortcut after
 * a tab in the entry's text; other menus stay untouched.
 */
#include "ui/menushortcuts.h"

#include "ui/labels.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>

namespace qiv {

MenuShortcutOrder::MenuShortcutOrder(QObject *parent)
    : QObject(parent)
{ }

bool MenuShortcutOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || !menu->isRightToLeft())
        return false;
    for (QAction *action : menu->actions()) {
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        // The text from an earlier showing is removed first, so tabs do not pile up and a changed
        // or removed shortcut leaves nothing behind.
        const QString plain = withoutShortcutText(action->text());
        const QString text = keys.isEmpty() ? plain : plain + u'\t' + shortcutLabel(keys);
        if (text != action->text())
            action->setText(text);
    }
    return false;
}

QString withoutShortcutText(const QString &entryText)
{
    // "Save\tCtrl+S" gives "Save"; a text without a tab comes back whole.
    return entryText.section(u'\t', 0, 0);
}

} // namespace qiv
