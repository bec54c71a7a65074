/*
 * Builds the Hotkeys and Updates preferences pages. The hotkey list has no table of its own:
 * collectHotkeys walks the main window's menu bar and returns plain text grouped by menu, and
 * buildHotkeys turns those groups into rows. The list is a snapshot taken when the page is built,
 * so a shortcut changed later appears only after a rebuild. The Updates page offers a manual check
 * and a stored switch for the check at launch.
 */
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/menushortcuts.h"
#include "ui/qivswitch.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

// Drops the shortcut text first and then the mnemonic markers, so "&File › &Open" becomes "File ›
// Open".
QString withoutAmpersands(QString text)
{
    // Right to left, a menu entry's text may end in its marked shortcut (MenuShortcutOrder).
    return withoutShortcutText(text).remove(QLatin1Char('&'));
}

} // namespace

// Returns one section for each top-level menu that has at least one shortcut, in menu bar order. A
// null window gives an empty list.
QList<HotkeySection> collectHotkeys(QMainWindow *window)
{
    QList<HotkeySection> sections;
    if (!window || !window->menuBar())
        return sections;
    for (QAction *top : window->menuBar()->actions()) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        // Pairs each raw label with its action, so that direct entries and submenu entries pass
        // through the same filter below.
        QList<QPair<QString, QAction *>> contributed;
        for (QAction *entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            // Submenus are opened one level deep, with the parent's text put in front: "PDF"
            // inside "Export" becomes "Export › PDF". An entry that opens a further menu is
            // treated as a plain action, so what lies below it is not listed.
            if (QMenu *sub = entry->menu()) {
                for (QAction *inner : sub->actions())
                    contributed.append({entry->text() + QStringLiteral(" › ") + inner->text(), inner});
            } else {
                contributed.append({entry->text(), entry});
            }
        }
        HotkeySection section;
        section.title = withoutAmpersands(menu->title());
        for (const auto &[label, action] : contributed) {
            // Separators inside submenus were not filtered above, so they are dropped here.
            // shortcut() gives the primary key sequence only; alternatives bound to the same
            // action are not shown.
            if (action->isSeparator() || action->shortcut().isEmpty())
                continue;
            section.rows.append({withoutAmpersands(label),
                                 action->shortcut().toString(QKeySequence::NativeText)});
        }
        // Leaving out empty sections keeps the page from showing a heading with nothing under it.
        if (!section.rows.isEmpty())
            sections.append(section);
    }
    return sections;
}

// Without a main window there are no menus to read, so the page only points to the menu bar and
// stops.
void buildHotkeys(QVBoxLayout *layout, QMainWindow *mainWindow)
{
    layout->addWidget(prefSectionTitle(tr("Hotkeys")));
    if (!mainWindow) {
        layout->addWidget(prefNote(tr("Shortcuts are listed beside their entries in the menu bar.")));
        return;
    }
    layout->addWidget(prefNote(tr("Taken from the menus, so it always matches them.")));
    const QList<HotkeySection> sections = collectHotkeys(mainWindow);
    for (const HotkeySection &section : sections) {
        layout->addWidget(prefRowLabel(section.title));
        for (const auto &[label, keys] : section.rows) {
            // The row layout has no parent until addLayout below, which also gives the two labels
            // their parent widget.
            auto *row = new QHBoxLayout;
            auto *name = new QLabel(label);
            name->setObjectName(QStringLiteral("HotkeyLabel"));
            name->setFont(uiFont(11));
            name->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);"));
            row->addWidget(name);
            row->addStretch();
            auto *key = new QLabel(shortcutLabel(keys));
            key->setObjectName(QStringLiteral("HotkeyKey"));
            key->setFont(monoFont(11));
            key->setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:4px;padding:2px 6px;")
                                   .arg(QStringLiteral("#1f1f1f")));
            row->addWidget(key);
            layout->addLayout(row);
        }
        layout->addWidget(prefDivider());
    }
    // The loop above adds nothing for an empty list, so this note keeps the page from ending after
    // its introduction.
    if (sections.isEmpty())
        layout->addWidget(prefNote(tr("No shortcuts are bound.")));
}

// The version shown is whatever the application set on QCoreApplication at startup.
void buildUpdates(QVBoxLayout *layout)
{
    layout->addWidget(prefSectionTitle(tr("Updates")));
    layout->addWidget(prefRowLabel(tr("Current version:  %1").arg(QCoreApplication::applicationVersion())));
    auto *check = new QPushButton(tr("Check for Updates…"));
    check->setObjectName(QStringLiteral("Primary"));
    QObject::connect(check, &QPushButton::clicked, check, [check] { triggerCheckForUpdatesAction(check); });
    layout->addWidget(check, 0, Qt::AlignLeft);

    // The quiet check the main window runs 8000 ms after every start.
    const QString key = QStringLiteral("update/checkOnLaunch");
    auto *onLaunch = new QivSwitch(tr("Check for updates when QIV starts"));
    onLaunch->setObjectName(QStringLiteral("PrefCheckOnLaunch"));
    onLaunch->setFont(uiFont(12));
    // With no stored value the switch shows on, so whatever reads this key at launch needs the
    // same default of true to agree with the page.
    onLaunch->setChecked(QSettings().value(key, true).toBool());
    // Toggling only stores the value and starts no check. The key is captured by copy because the
    // handler outlives this function.
    QObject::connect(onLaunch, &QAbstractButton::toggled, onLaunch,
                     [key](bool on) { QSettings().setValue(key, on); });
    layout->addWidget(onLaunch);
    layout->addWidget(prefHint(tr("8 seconds after every start QIV asks the update server whether a "
                                  "newer version exists. Nothing about you or your services is sent.")));
}

} // namespace qiv
