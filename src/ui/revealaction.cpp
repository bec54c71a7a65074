/*
 * Builds the show/hide button of a password field from one checkable action, whose toggled signal
 * changes echo mode, icon and tooltip together.
 */
#include "ui/revealaction.h"

#include "ui/icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

namespace qiv {

void addRevealAction(QLineEdit *edit)
{
    if (!edit)
        return;
    const QColor colour(255, 255, 255, 170);
    const QIcon hidden = icon(QStringLiteral("eye.slash"), colour, 14);
    const QIcon shown = icon(QStringLiteral("eye"), colour, 14);
    QAction *action = edit->addAction(hidden, QLineEdit::TrailingPosition);
    action->setObjectName(QStringLiteral("revealAction"));
    action->setCheckable(true);
    action->setToolTip(QCoreApplication::translate("", "Show password"));
    // The echo mode is set only on a toggle, so the caller must already have put the field in
    // Password mode.
    QObject::connect(action, &QAction::toggled, edit, [edit, action, hidden, shown](bool on) {
        edit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
        action->setIcon(on ? shown : hidden);
        action->setToolTip(on ? QCoreApplication::translate("", "Hide password")
                              : QCoreApplication::translate("", "Show password"));
    });
    QObject::connect(edit, &QLineEdit::editingFinished, action, [action] {
        // Unchecking emits toggled, so the handler above restores the hidden state.
        if (action->isChecked())
            action->setChecked(false);
    });
}

} // namespace qiv
