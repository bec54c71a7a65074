/*
 * Collects which outputs of a role are off and later switches the role back to that pattern.
 */
#include "setup/screens/setupundo.h"

#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"

namespace qiv {

QSet<QString> disabledOutputIds(const ScreenModel &model, int role)
{
    QSet<QString> ids;
    for (const QString &id : outputIdsForRole(model, role)) {
        if (isOutputDisabled(model, id))
            ids.insert(id);
    }
    return ids;
}

void restoreRoleSwitches(RevozoruvEngine *engine, int role, const QSet<QString> &disabledIds)
{
    if (!engine)
        return;
    const ScreenModel copy = engine->lookModel().screenModel();
    QSet<QString> switchOn;
    for (const QString &id : outputIdsForRole(copy, role)) {
        // An output that joined the role after disabledIds was taken isn't in the set, so it is
        // switched on.
        if (!disabledIds.contains(id))
            switchOn.insert(id);
    }
    setOutputsEnabled(engine, disabledIds, false);
    setOutputsEnabled(engine, switchOn, true);
}

} // namespace qiv
