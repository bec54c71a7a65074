#pragma once

#include "engine/screenmodel.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

class RevozoruvEngine;

// The role ids of the two role outputs.
QString audienceRoleKey();
QString stageRoleKey();

// The output ids carrying a role (0 audience, 1 stage, ...): the assignments of every screen of
// the role in screen and assignment order, each once, then the role id itself.
QStringList outputIdsForRole(const ScreenModel &model, int role);
// An output record that is switched off, or a role id whose stored output is switched off.
bool isOutputDisabled(const ScreenModel &model, const QString &id);
// A connected-display output; a role id without a record counts when its screens have no
// output assignments.
bool isDisplayOutput(const ScreenModel &model, const QString &id);
// At least one output of the role is switched on.
bool roleHasLiveOutput(const ScreenModel &model, int role);
// Switches the outputs on or off: the engine's records (saved, then screensChanged) and the
// stored role outputs (then OutputBus::changed).
void setOutputsEnabled(RevozoruvEngine *engine, const QSet<QString> &ids, bool on);
void setRoleOutputsEnabled(RevozoruvEngine *engine, int role, bool on);

} // namespace qiv
