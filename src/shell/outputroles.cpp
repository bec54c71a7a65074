#include "shell/outputroles.h"

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "remote/screenoutputsettings.h"

#include <algorithm>

namespace qiv {

QString audienceRoleKey()
{
    return QStringLiteral("audience");
}

QString stageRoleKey()
{
    return QStringLiteral("stage");
}

QStringList outputIdsForRole(const ScreenModel &model, int role)
{
    QStringList ids;
    for (const Screen &screen : model.screens) {
        if (static_cast<int>(screen.role) != role)
            continue;
        for (const OutputAssignment &assignment : screen.outputAssignments) {
            if (!ids.contains(assignment.outputID))
                ids << assignment.outputID;
        }
    }
    const QString roleId = role == 1 ? stageRoleKey() : audienceRoleKey();
    if (!ids.contains(roleId))
        ids << roleId;
    return ids;
}

bool isOutputDisabled(const ScreenModel &model, const QString &id)
{
    if (const Output *output = model.findOutput(id); output && !output->enabled)
        return true;
    if (id == audienceRoleKey() || id == stageRoleKey())
        return !loadScreenOutput(id).enabled;
    return false;
}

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
    return std::any_of(ids.begin(), ids.end(),
                       [&model](const QString &id) { return !isOutputDisabled(model, id); });
}

void setOutputsEnabled(RevozoruvEngine *engine, const QSet<QString> &ids, bool on)
{
    if (!engine || ids.isEmpty())
        return;
    ScreenModel &model = engine->screenModel();
    const bool recordsDiffer
            = std::any_of(model.outputs.begin(), model.outputs.end(), [&](const Output &output) {
                  return ids.contains(output.id) && output.enabled != on;
              });
    if (recordsDiffer) {
        for (Output &output : model.outputs) {
            if (ids.contains(output.id))
                output.enabled = on;
        }
        engine->saveScreens();
        Q_EMIT engine->screensChanged();
    }
    for (const QString &role : {audienceRoleKey(), stageRoleKey()}) {
        if (!ids.contains(role))
            continue;
        Output settings = loadScreenOutput(role);
        if (settings.enabled == on)
            continue;
        settings.enabled = on;
        saveScreenOutput(role, settings);
        Q_EMIT OutputBus::instance()->changed(role);
    }
}

void setRoleOutputsEnabled(RevozoruvEngine *engine, int role, bool on)
{
    if (!engine)
        return;
    const QStringList ids = outputIdsForRole(engine->screenModel(), role);
    setOutputsEnabled(engine, QSet<QString>(ids.begin(), ids.end()), on);
}

} // namespace qiv
