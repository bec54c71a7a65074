/*
 * Tells from a screen model whether an output id stands for a connected display, and whether a
 * role still has an output that is switched on.
 */
#include "shell/outputroles.h"

#include <algorithm>

namespace qiv {

bool isDisplayOutput(const ScreenModel &model, const QString &id)
{
    if (const Output *output = model.findOutput(id))
        return output->kind == OutputKind::hdmi;
    const ScreenRole role = id == stageRoleKey() ? ScreenRole::stage : ScreenRole::audience;
    return std::none_of(model.screens.begin(), model.screens.end(), [role](const Screen &screen) {
        return screen.role == role && !screen.outputAssignments.isEmpty();
    });
}

bool roleHasLiveOutput(const ScreenModel &model, int role)
{
    const QStringList ids = outputIdsForRole(model, role);
    // False too when the role has no output ids.
    return std::any_of(ids.begin(), ids.end(),
                       [&model](const QString &id) { return !isOutputDisabled(model, id); });
}

} // namespace qiv
