#pragma once

#include "engine/screenmodel.h"

#include <QSet>
#include <QString>

namespace qiv {

class RevozoruvEngine;

// The one change of screen setup that its undo bar can take back.
struct SetupUndo
{
    enum class Kind { none = 0, outputRemoved = 1, roleSwitched = 2 };

    Kind kind = Kind::none;
    Output output; // outputRemoved: the removed output
    QString screenId; // outputRemoved: the first screen that held it
    OutputGroup mode; // outputRemoved: its first assignment's mode
    int role = 0; // outputRemoved: that screen's role; roleSwitched: the role switched
    QString display; // outputRemoved: "screen/<id>Display" before the removal
    QSet<QString> disabledIds; // roleSwitched: the role's outputs that were off before
    QString message;
    // outputRemoved: every place the removal took the output from, for an exact undo.
    RemovedOutput removed;
};

// The ids of outputIdsForRole(model, role) that are switched off.
QSet<QString> disabledOutputIds(const ScreenModel &model, int role);
// Puts the role's outputs back as they were: the disabled ids off, every other one on.
void restoreRoleSwitches(RevozoruvEngine *engine, int role, const QSet<QString> &disabledIds);

} // namespace qiv
