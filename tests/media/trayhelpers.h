#pragma once

// Reading the media tray's context menus and answering its message boxes in tests.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace qiv::test {

// Each entry as "text", with " [x]" when checked and " [-]" when disabled; entries of a
// submenu follow as "parent > text"; separators show as "--".
inline QStringList describeMenu(const QMenu *menu, const QString &prefix = QString())
{
    QStringList lines;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines << prefix + QStringLiteral("--");
            continue;
        }
        QString line = prefix + action->text();
        if (action->isChecked())
            line += QStringLiteral(" [x]");
        if (!action->isEnabled())
            line += QStringLiteral(" [-]");
        lines << line;
        if (action->menu())
            lines << describeMenu(action->menu(), prefix + action->text() + QStringLiteral(" > "));
    }
    return lines;
}

// The entry at the path of texts through submenus; null when there is none.
inline QAction *menuEntry(const QMenu *menu, const QStringList &path)
{
    const QMenu *current = menu;
    for (int i = 0; i < path.size(); ++i) {
        QAction *found = nullptr;
        for (QAction *action : current->actions())
            if (action->text() == path.at(i))
                found = action;
        if (!found || i == path.size() - 1)
            return found;
        current = found->menu();
        if (!current)
            return nullptr;
    }
    return nullptr;
}

// What a message box said, once it was answered.
struct BoxAnswer
{
    bool asked = false;
    QString text;
    QString informative;
};

// Answers the next modal message box with the button of that text, with "escape" or by
// closing it ("close"), and records its texts.
inline void answerNextBox(QObject *context, const QString &how, BoxAnswer *answer)
{
    QTimer::singleShot(0, context, [how, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer->asked = true;
        answer->text = box->text();
        answer->informative = box->informativeText();
        if (how == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        if (how == QLatin1String("close")) {
            box->close();
            return;
        }
        for (QAbstractButton *button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == how)
                button->click();
    });
}

} // namespace qiv::test
