#pragma once

#include <QObject>

namespace qiv {

// Right to left, a menu shows "Ctrl+," as ",+Ctrl": watches every menu and, as it opens,
// gives each entry with a shortcut its shortcut text as shortcutLabel marks it (after a
// tab in the entry's text, which Qt then shows in place of its own).
class MenuShortcutOrder : public QObject
{
    Q_OBJECT
public:
    explicit MenuShortcutOrder(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

// An entry's text without the shortcut text MenuShortcutOrder put after it.
QString withoutShortcutText(const QString &entryText);

} // namespace qiv
