// The undo bar and what "Undo" puts back.

#include "setup/screens/screensetupdialog.h"

#include "engine/revozoruvengine.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <utility>

namespace qiv {

// Builds the bar but leaves storing it and showing it to the caller. The message starts blank, and
// showUndo later finds it by its object name "UndoMessage", so the two names must match.
QWidget *ScreenSetupDialog::buildUndoBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("UndoBar"));
    bar->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#1a1a1a")));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(24, 8, 24, 8);
    layout->setSpacing(8);
    auto *mark = new QLabel;
    mark->setPixmap(iconPixmap(QStringLiteral("arrow.uturn.left"), QColor(255, 255, 255, 180), 13));
    mark->setFixedSize(13, 13);
    layout->addWidget(mark);
    QLabel *message = uiLabel(QString(), 12, QColor(255, 255, 255, 220), false);
    message->setObjectName(QStringLiteral("UndoMessage"));
    layout->addWidget(message);
    layout->addStretch();
    auto *button = new QPushButton(tr("Undo"));
    button->setObjectName(QStringLiteral("UndoButton"));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &ScreenSetupDialog::undo);
    layout->addWidget(button);
    return bar;
}

// Holds one change at a time: a second call replaces the first, which can then no longer be
// undone. The bar stays for ten seconds unless undo or dismissUndo hides it sooner.
void ScreenSetupDialog::showUndo(const SetupUndo &change)
{
    pendingUndo = change;
    if (auto *message = undoBar->findChild<QLabel *>(QStringLiteral("UndoMessage")))
        message->setText(change.message);
    undoBar->show();
    // Created on first use and kept as a child of the dialog. Reusing one timer also avoids
    // connecting dismissUndo more than once.
    if (!undoTimer) {
        undoTimer = new QTimer(this);
        undoTimer->setObjectName(QStringLiteral("UndoTimer"));
        undoTimer->setSingleShot(true);
        connect(undoTimer, &QTimer::timeout, this, &ScreenSetupDialog::dismissUndo);
    }
    // Starting a running timer restarts it, so a change shown at second 8 still gets its full ten
    // seconds.
    undoTimer->start(10000);
}

// Drops the pending change along with the bar, so its saved data does not outlive the chance to
// use it.
void ScreenSetupDialog::dismissUndo()
{
    pendingUndo = SetupUndo();
    undoBar->hide();
}

// Puts back the pending change according to its kind, then rebuilds both panes, even when nothing
// could be restored.
void ScreenSetupDialog::undo()
{
    // Moved into a local first: the signals sent below may run code that sets or clears
    // pendingUndo, and this copy stays intact.
    const SetupUndo change = std::exchange(pendingUndo, SetupUndo());
    // The timer is null until showUndo has run once. Stopping it keeps the old timeout from firing
    // after the bar is gone.
    if (undoTimer)
        undoTimer->stop();
    undoBar->hide();
    switch (change.kind) {
    case SetupUndo::Kind::outputRemoved: {
        ScreenModel &model = looks->screenModel();
        // An id taken again meanwhile: the model, the settings and the selection stay.
        const bool restored = change.removed.found ? model.restoreRemovedOutput(change.removed)
                                                   : false;
        // Leaves the switch, not the method, so the panes below are still rebuilt from the
        // unchanged state.
        if (!restored)
            break;
        looks->saveScreens();
        emit looks->screensChanged();
        // An output that had no display recorded gets no settings entry, rather than an empty one.
        if (!change.display.isEmpty())
            QSettings().setValue(QStringLiteral("screen/%1Display").arg(change.output.id),
                                 change.display);
        // Set before the rebuild below, so the panes are drawn with the restored output selected.
        selectedOutputId = change.output.id;
        break;
    }
    case SetupUndo::Kind::roleSwitched:
        restoreRoleSwitches(engine, change.role, change.disabledIds);
        emit outputsSwitched();
        break;
    case SetupUndo::Kind::none:
        break;
    }
    rebuildLeftPane();
    rebuildDetail();
}

} // namespace qiv
