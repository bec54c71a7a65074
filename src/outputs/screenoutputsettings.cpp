/*
 * Reads and writes the stored settings of outputs and works out from them, together with the
 * engine's models, what an output hides, which lower-third objects a screen shows and which part
 * of a wall an output covers. The functions keep no state of their own: it lives in the settings,
 * in the engine and in the run-time layer switches. Whether an output is enabled is recorded in
 * two places, the screen model and the stored records of the two role outputs; isOutputDisabled
 * consults both and setOutputsEnabled updates both. Changes are saved before they are announced,
 * so a listener that reads the settings again finds the new values.
 */
#include "outputs/screenoutputsettings.h"

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "model/keptsettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>

namespace qiv {

namespace {

// Loading and saving both build their key here, so they cannot drift apart.
QString outputSettingsKey(const QString &role)
{
    return QStringLiteral("screen/output/") + role;
}

// Passes on the lower third now showing together with the outgoing one, each with its own time, so
// one can enter while the other leaves.
AnimatedObjects lowerThirdStates(const LowerThirdModel &model, const QList<ThemeLayout> &layouts)
{
    std::optional<LowerThird> outgoing = model.outgoing();
    return lowerThirdObjectStates(model.find(model.showingId()), model.shownAtMs(), outgoing,
                                  model.hiddenAtMs(), layouts);
}

} // namespace

Output loadScreenOutput(const QString &role)
{
    const QByteArray bytes = keptSettings().value(outputSettingsKey(role)).toByteArray();
    if (bytes.isEmpty()) {
        Output output;
        output.id = role;
        output.name = role;
        return output;
    }
    // Stored bytes that are not a JSON object give an empty object, so the record is then whatever
    // outputFromJson makes of no fields.
    return outputFromJson(QJsonDocument::fromJson(bytes).object());
}

void saveScreenOutput(const QString &role, const Output &output)
{
    QSettings().setValue(outputSettingsKey(role),
                         QJsonDocument(outputToJson(output)).toJson(QJsonDocument::Compact));
}

QString baseOutputId(const QString &outputId)
{
    const qsizetype at = outputId.indexOf(QLatin1String("-mirror-"));
    // "audience-mirror-2" has the marker at 8 and gives "audience". An id that begins with the
    // marker is returned whole, so a non-empty id never yields an empty base.
    return at > 0 ? outputId.left(at) : outputId;
}

bool isLayerHiddenOn(const QString &outputId, const QString &layerKey)
{
    const auto &cleared = clearedLayersByScreen();
    const auto it = cleared.constFind(baseOutputId(outputId));
    return it != cleared.constEnd() && it->contains(layerKey);
}

bool screenRoleIncludes(const QString &outputId, const QString &layerKey)
{
    return screenRoleIncludes(loadScreenOutput(outputId), outputId, layerKey);
}

// True means hidden. The run-time switch can only hide more: it cannot bring back a layer that the
// stored record hides.
bool screenRoleIncludes(const Output &stored, const QString &outputId, const QString &layerKey)
{
    if (stored.hiddenLayers && stored.hiddenLayers->contains(layerKey))
        return true;
    return isLayerHiddenOn(outputId, layerKey);
}

QList<Screen> screensOfKind(const ScreenModel &model, int role)
{
    QList<Screen> list;
    for (const Screen &screen : model.screens) {
        if (int(screen.role) == role)
            list.append(screen);
    }
    return list;
}

QString audienceScreenId(const RevozoruvEngine *engine)
{
    if (!engine)
        return QString();
    const ScreenModel &model = engine->lookModel().screenModel();
    const QString assigned = model.screenIdForOutput(QStringLiteral("audience"));
    if (!assigned.isEmpty())
        return assigned;
    const QList<Screen> audience = screensOfKind(model, int(ScreenRole::audience));
    return audience.isEmpty() ? QString() : audience.first().id;
}

AnimatedObjects combineAnimatedObjects(const AnimatedObjects &lowerThirds,
                                       const AnimatedObjects &content)
{
    // Without content there is nothing to lift the lower thirds over, so they are returned
    // unchanged.
    if (content.isEmpty())
        return lowerThirds;
    AnimatedObjects combined = content;
    combined.append(carryLowerGroups(lowerThirds, content));
    return combined;
}

// withProps governs the lower thirds and withSlideContent the content lower thirds. Content also
// needs a theme that has content lower thirds and enables them; without that the flag has no
// effect.
AnimatedObjects screenObjects(const RevozoruvEngine *engine, const Theme &theme, bool withProps,
                              bool withSlideContent)
{
    if (!engine)
        return {};
    const LowerThirdModel &model = engine->lowerThirdModel();
    AnimatedObjects content;
    if (withSlideContent && theme.contentLowerThirds && theme.contentLowerThirds->enabled) {
        content = contentLowerThirdStates(model.currentContent(), model.contentShownAtMs(),
                                          model.previousContent(), model.contentChangedAtMs(),
                                          model.outgoingContent(), model.contentHiddenAtMs(),
                                          theme);
    }
    AnimatedObjects lowerThirds;
    if (withProps)
        lowerThirds = lowerThirdStates(model, theme.slides);
    return combineAnimatedObjects(lowerThirds, content);
}

AnimatedObjects screenObjectsById(const RevozoruvEngine *engine, const QString &screenId,
                                  bool withProps, bool withSlideContent)
{
    if (!engine)
        return {};
    if (!screenId.isEmpty())
        return screenObjects(engine, engine->themeForScreen(screenId), withProps, withSlideContent);
    // Without a screen only the lower thirds in the active theme's layouts are available. They
    // need props, and withSlideContent plays no part.
    if (!withProps)
        return {};
    return lowerThirdStates(engine->lowerThirdModel(), engine->themeModel().activeTheme().slides);
}

QString audienceRoleKey()
{
    return QStringLiteral("audience");
}

QString stageRoleKey()
{
    return QStringLiteral("stage");
}

// With role 1 and two stage screens carrying A, B and B, C, the result is A, B, C, "stage". The
// list is never empty, because the role id is added even when no screen has the role.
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
    // Role 1 maps to the stage id, every other number to the audience id.
    const QString roleId = role == 1 ? stageRoleKey() : audienceRoleKey();
    if (!ids.contains(roleId))
        ids << roleId;
    return ids;
}

// Either record can disable an output: a role id enabled in the model is still disabled when its
// stored record is off. An id known to neither counts as enabled.
bool isOutputDisabled(const ScreenModel &model, const QString &id)
{
    if (const Output *output = model.findOutput(id); output && !output->enabled)
        return true;
    if (id == audienceRoleKey() || id == stageRoleKey())
        return !loadScreenOutput(id).enabled;
    return false;
}

void setOutputsEnabled(RevozoruvEngine *engine, const QSet<QString> &ids, bool on)
{
    if (ids.isEmpty())
        return;
    if (engine) {
        ScreenModel &model = engine->lookModel().screenModel();
        // Checked before anything is written, so a call that changes nothing neither saves the
        // screens nor emits screensChanged.
        const bool recordsDiffer = std::any_of(
                model.outputs.begin(), model.outputs.end(),
                [&](const Output &output) { return ids.contains(output.id) && output.enabled != on; });
        if (recordsDiffer) {
            for (Output &output : model.outputs) {
                if (ids.contains(output.id))
                    output.enabled = on;
            }
            engine->lookModel().saveScreens();
            Q_EMIT engine->lookModel().screensChanged();
        }
    }
    // Runs without an engine too, since the role records live in the settings. Ids other than the
    // two role ids are not stored from here.
    for (const QString &role : {audienceRoleKey(), stageRoleKey()}) {
        if (!ids.contains(role))
            continue;
        Output settings = loadScreenOutput(role);
        if (settings.enabled == on)
            continue;
        settings.enabled = on;
        // Saved first, because a receiver of the signal that loads the record must get the new
        // state.
        saveScreenOutput(role, settings);
        Q_EMIT OutputBus::instance()->changed(role);
    }
}

void setRoleOutputsEnabled(RevozoruvEngine *engine, int role, bool on)
{
    if (!engine)
        return;
    // The list includes the role id itself, so the stored role output is switched along with the
    // assigned outputs.
    const QStringList ids = outputIdsForRole(engine->lookModel().screenModel(), role);
    setOutputsEnabled(engine, QSet<QString>(ids.begin(), ids.end()), on);
}

// Accepts the value as a whole or not at all: one bad number makes the result empty, and the
// caller can then fall back on the screen's assignments.
std::optional<SplitSlice> readWallSlice(const QSettings &settings, const QString &outputId)
{
    const QVariant value = settings.value(QStringLiteral("screen/%1Slice").arg(outputId));
    if (!value.isValid())
        return std::nullopt;
    const QVariantList list = value.toList();
    if (list.size() != 3 && list.size() != 6)
        return std::nullopt;
    // Starts at zero and has room for the longest form, so the size check above must come before
    // the loop that fills it.
    std::array<double, 6> numbers{0, 0, 0, 0, 0, 0};
    for (int i = 0; i < list.size(); ++i) {
        bool ok = false;
        numbers[std::size_t(i)] = list.at(i).toDouble(&ok);
        if (!ok || !std::isfinite(numbers[std::size_t(i)]))
            return std::nullopt;
    }
    // The first three are cast to int below. Requiring whole numbers up to a million rejects 2.5
    // and keeps the casts within the range of int.
    for (int i = 0; i < 3; ++i) {
        if (numbers[std::size_t(i)] != std::trunc(numbers[std::size_t(i)])
            || std::abs(numbers[std::size_t(i)]) > 1e6)
            return std::nullopt;
    }
    SplitSlice slice;
    slice.index = int(numbers[0]);
    slice.count = int(numbers[1]);
    slice.axis = int(numbers[2]);
    // Index counts from zero: [1, 2, 0] is the second of two slices, while [2, 2, 0] is rejected
    // because the index equals the count.
    if (slice.count < 2 || slice.index < 0 || slice.index >= slice.count
        || (slice.axis != 0 && slice.axis != 1))
        return std::nullopt;
    if (list.size() == 6) {
        slice.panX = numbers[3];
        slice.panY = numbers[4];
        // An edge blend of 0.5 becomes 0.3 and a negative one 0. The pan values are kept as
        // stored.
        slice.edgeBlend = numbers[5] > 0 ? std::min(numbers[5], 0.3) : 0.0;
    }
    return slice;
}

std::optional<SplitSlice> resolveWallSlice(const ScreenModel &model, const QString &outputId,
                                           const std::optional<SplitSlice> &stored)
{
    if (stored && stored->isValid())
        return stored;
    for (const Screen &screen : model.screens) {
        const auto own = std::find_if(
                screen.outputAssignments.cbegin(), screen.outputAssignments.cend(),
                [&outputId](const OutputAssignment &a) { return a.outputID == outputId; });
        if (own == screen.outputAssignments.cend())
            continue;
        const OutputGroup mode = own->mode;
        // The first screen that carries the output decides. When its mode is neither grouped nor
        // edge blend, the search ends here and later screens are not tried.
        if (mode.kind != OutputGroupKind::grouped && mode.kind != OutputGroupKind::edgeBlend)
            return std::nullopt;
        SplitSlice slice;
        // The count doubles as a running position: the output's index is the count reached when
        // its assignment comes up. For a group assigned as L, C, R, output C gets index 1 and the
        // count ends at 3.
        slice.count = 0;
        slice.index = -1;
        for (const OutputAssignment &a : screen.outputAssignments) {
            if (a.mode.kind != mode.kind || a.mode.group != mode.group)
                continue;
            // Only the first match sets the index, so an output assigned twice keeps its first
            // position, though both assignments add to the count.
            if (a.outputID == outputId && slice.index < 0)
                slice.index = slice.count;
            ++slice.count;
        }
        if (slice.isValid())
            return slice;
        return std::nullopt;
    }
    return std::nullopt;
}

QStringList mirrorDisplaysForRole(const QSettings &settings, const QString &roleId)
{
    const QString own = settings.value(QStringLiteral("screen/%1Display").arg(roleId)).toString();
    QStringList names;
    for (const QString &name :
         settings.value(QStringLiteral("screen/%1Mirrors").arg(roleId)).toStringList()) {
        // With own display A and stored mirrors A, B, C, B the result is B, C.
        if (name != own && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace qiv
