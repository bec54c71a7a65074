#pragma once

#include "engine/screenmodel.h"
#include "outputs/screenoutputsettings.h"

#include <QString>

namespace qiv {

// The role keys, outputIdsForRole, isOutputDisabled and the switches live in
// remote/screenoutputsettings.h, which the screen setup dialog links too.

// A connected-display output; a role id without a record counts when its screens have no
// output assignments.
bool isDisplayOutput(const ScreenModel &model, const QString &id);
// At least one output of the role is switched on.
bool roleHasLiveOutput(const ScreenModel &model, int role);

} // namespace qiv
