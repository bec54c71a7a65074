/*
 * Holds looks, stage layouts and screens in memory and writes each change through to the store. A
 * change runs in a fixed order: memory first, then the affected list as one compact JSON array or
 * the active id as plain text, then the signal, so listeners find the new state in place. The
 * active look exists twice, as the library's entry and as a working copy, and the functions that
 * resolve a screen read the copy through currentLooks. Loading fills the lists, then runs the
 * migrations, whose order matters, and emits none of this class's signals.
 */
#include "engine/lookmodel.h"

#include "store/store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

#include <algorithm>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

// Store keys. Existing libraries hold their data under these exact strings, so a renamed key would
// load as empty.
const QString screensKey = QStringLiteral("screens");
const QString outputsKey = QStringLiteral("outputs");
const QString looksKey = QStringLiteral("looks");
const QString activeLookKey = QStringLiteral("activeLookId");
const QString stageLayoutsKey = QStringLiteral("stageLayouts");
const QString activeStageLayoutKey = QStringLiteral("activeStageLayoutId");
// Store keys too, set to "1" once a one-time step of loadScreens has run over the library.
const QString displaysMarker = QStringLiteral("historicOutputsAreDisplays");
const QString feedNamesMarker = QStringLiteral("feedNamesFromOutputs");
// Paths in QSettings, not in the store: the first holds a single layout object, the second an
// array of layouts.
const QString stageLayoutSetting = QStringLiteral("stage/layoutJSON");
const QString savedStageLayoutsSetting = QStringLiteral("stage/savedLayouts");

QString compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The elements of a stored JSON array; nothing for an empty or unreadable text.
QJsonArray storedArray(Store &store, const QString &key)
{
    const QString text = store.getJson(key);
    if (text.isEmpty())
        return {};
    QJsonDocument document;
    if (!store.parseJson(key, text, document) || !document.isArray())
        return {};
    return document.array();
}

// A settings value read as bytes; the INI back-end may hand back a list for text with commas.
QByteArray settingBytes(const QSettings &settings, const QString &key)
{
    // A text such as {"a":1,"b":2} can come back split at its comma into two strings; joining them
    // with a comma restores the JSON.
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toUtf8();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return value.toString().toUtf8();
}

QJsonArray stageLayoutsJson(const QList<StageLayout> &layouts)
{
    QJsonArray array;
    for (const StageLayout &layout : layouts)
        array.append(layout.toJson());
    return array;
}

} // namespace

LookModel::LookModel(Store &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{ }

// --- Looks -----------------------------------------------------------------------------

void LookModel::saveLooks()
{
    QJsonArray array;
    for (const Look &look : std::as_const(m_looks))
        array.append(lookToJson(look));
    m_store.putJson(looksKey, compact(array));
}

void LookModel::upsertLook(const Look &look)
{
    // Only the library entry changes here. When the look is the active one, the screens keep the
    // old working copy until refreshActiveLook runs, for example through setActiveLook with the
    // same id.
    auto it = std::find_if(m_looks.begin(), m_looks.end(),
                           [&](const Look &l) { return l.id == look.id; });
    if (it != m_looks.end())
        *it = look;
    else
        m_looks.append(look);
    m_layersShownAnyway.remove(look.id);
    saveLooks();
    Q_EMIT looksChanged();
}

void LookModel::removeLook(const QString &id)
{
    m_looks.removeIf([&](const Look &l) { return l.id == id; });
    m_layersShownAnyway.remove(id);
    // The id and the copy go together, in memory and in the store; otherwise the next load would
    // start with an id that matches no look.
    if (id == m_activeLookId) {
        m_activeLookId.clear();
        m_activeLook.reset();
        m_store.putJson(activeLookKey, QString());
    }
    saveLooks();
    Q_EMIT looksChanged();
}

std::optional<Look> LookModel::findLook(const QString &id) const
{
    for (const Look &look : m_looks) {
        if (look.id == id)
            return look;
    }
    return std::nullopt;
}

// Replaces the working copy with a fresh one from the library, so changes made only to the copy
// are lost. An id without a look leaves no copy.
void LookModel::refreshActiveLook()
{
    m_activeLook = findLook(m_activeLookId);
}

bool LookModel::setActiveLook(const QString &id)
{
    // A new id announces without comparing anything, even when it matches no look and leaves the
    // screens without a copy. Unlike setActiveLookId, this function leaves the layers shown anyway
    // alone.
    if (id != m_activeLookId) {
        m_activeLookId = id;
        refreshActiveLook();
        m_store.putJson(activeLookKey, id);
        Q_EMIT activeLookChanged();
        return true;
    }
    // Kept by value, because the refresh below overwrites the member it is compared with.
    const std::optional<Look> old = m_activeLook;
    refreshActiveLook();
    // The looks are compared through their JSON. When the first test finds both present or both
    // absent, a set old copy means the new one is set too, so both can be dereferenced.
    const bool differs = old.has_value() != m_activeLook.has_value()
                         || (old && lookToJson(*old) != lookToJson(*m_activeLook));
    if (differs)
        Q_EMIT activeLookChanged();
    return differs;
}

void LookModel::setActiveLookId(const QString &id)
{
    m_activeLookId = id;
    refreshActiveLook();
    m_store.putJson(activeLookKey, id);
    m_layersShownAnyway.clear();
    Q_EMIT activeLookChanged();
}

bool LookModel::takeLookOff()
{
    // An id whose look is gone has no copy but still counts as active, so it is cleared and
    // announced as well.
    if (m_activeLookId.isEmpty() && !m_activeLook)
        return false;
    m_activeLookId.clear();
    m_activeLook.reset();
    m_store.putJson(activeLookKey, QString());
    m_layersShownAnyway.clear();
    Q_EMIT activeLookChanged();
    return true;
}

void LookModel::giveWayToTheme()
{
    // The overrides and the copy go even when no id is active; only the store write and the signal
    // depend on the id.
    m_layersShownAnyway.clear();
    m_activeLook.reset();
    if (!m_activeLookId.isEmpty()) {
        m_activeLookId.clear();
        m_store.putJson(activeLookKey, QString());
        Q_EMIT activeLookChanged();
    }
}

QList<Look> LookModel::currentLooks(const QString &liveCueLookId) const
{
    QList<Look> looks = m_looks;
    // When the live cue names the active look itself, the cue gets the library's version and the
    // working copy stays out. For any other cue look, the copy stands in for its library entry in
    // this returned list only; m_looks is untouched.
    if (m_activeLook && liveCueLookId != m_activeLook->id) {
        for (Look &look : looks) {
            if (look.id == m_activeLook->id) {
                look = *m_activeLook;
                break;
            }
        }
    }
    return looks;
}

std::optional<LookForScreen> LookModel::resolveForScreen(const QString &screenId,
                                                         const QString &liveCueLookId) const
{
    // The cue's look comes first and the active look second, so a screen the cue's look does not
    // assign still follows the active one.
    return resolveLookForScreen(currentLooks(liveCueLookId), liveCueLookId, m_activeLookId,
                                screenId);
}

QSet<LayerKind> LookModel::visibleLayersForScreen(const QString &screenId,
                                                  const QString &liveCueLookId) const
{
    // Three sources in turn: the look that assigns the screen, then the screen's own layers, then
    // the base set for an id the screen model does not know.
    const auto resolved = resolveForScreen(screenId, liveCueLookId);
    if (resolved) {
        QSet<LayerKind> layers = resolved->assignment.visibleLayers;
        // Looked up by the look that won, which may be the live cue's and not the active one.
        const auto shown = m_layersShownAnyway.constFind(resolved->id);
        if (shown != m_layersShownAnyway.constEnd()) {
            const bool audience
                    = std::any_of(m_screenModel.screens.begin(), m_screenModel.screens.end(),
                                  [&](const Screen &s) {
                                      return s.id == screenId && s.role == ScreenRole::audience;
                                  });
            // The union can only add layers. If the look shows slide and media and props are shown
            // anyway, an audience screen gets all three, while a stage screen under the same look
            // keeps two.
            if (audience)
                layers.unite(shown.value());
        }
        return layers;
    }
    if (const Screen *screen = m_screenModel.findScreen(screenId))
        return screen->visibleLayers;
    return baseLayerSet();
}

// --- Stage layouts ---------------------------------------------------------------------

void LookModel::saveStageLayouts()
{
    m_store.putJson(stageLayoutsKey, compact(stageLayoutsJson(m_stageLayouts)));
}

void LookModel::upsertStageLayout(const StageLayout &layout)
{
    auto it = std::find_if(m_stageLayouts.begin(), m_stageLayouts.end(),
                           [&](const StageLayout &l) { return l.id == layout.id; });
    if (it != m_stageLayouts.end())
        *it = layout;
    else
        m_stageLayouts.append(layout);
    saveStageLayouts();
    Q_EMIT stageLayoutsChanged();
}

void LookModel::removeStageLayout(const QString &id)
{
    // Tested before the id is looked at, so the last layout stays whichever id is asked for.
    if (m_stageLayouts.size() < 2)
        return;
    const auto removed = m_stageLayouts.removeIf([&](const StageLayout &l) { return l.id == id; });
    // An unknown id ends here, with nothing written and nothing announced.
    if (removed == 0)
        return;
    if (m_stageLayouts.isEmpty()) // every layout had that id: keep the built-in one
        m_stageLayouts.append(defaultStageLayout());
    saveStageLayouts();
    // With layouts A, B and C and A active, removing A makes B active, as B is now the first.
    if (id == m_activeStageLayoutId) {
        m_activeStageLayoutId = m_stageLayouts.first().id;
        m_store.putJson(activeStageLayoutKey, m_activeStageLayoutId);
    }
    Q_EMIT stageLayoutsChanged();
}

void LookModel::setActiveStageLayout(const QString &id)
{
    m_activeStageLayoutId = id;
    m_store.putJson(activeStageLayoutKey, id);
    Q_EMIT stageLayoutsChanged();
}

// --- Screens and outputs ---------------------------------------------------------------

void LookModel::saveScreens()
{
    QJsonArray screens;
    for (const Screen &screen : std::as_const(m_screenModel.screens))
        screens.append(screenToJson(screen));
    QJsonArray outputs;
    for (const Output &output : std::as_const(m_screenModel.outputs))
        outputs.append(outputToJson(output));
    m_store.putJson(screensKey, compact(screens));
    m_store.putJson(outputsKey, compact(outputs));
}

// With outputs A and B on one screen, splitting off B leaves A where it is and gives B a new
// screen. The new screen and the look entries for it are built in memory first; saving and signals
// come last.
QString LookModel::splitOutputToOwnScreen(const QString &outputId)
{
    QList<Screen> &screens = m_screenModel.screens;
    const auto carries = [&](const OutputAssignment &a) { return a.outputID == outputId; };
    const auto old = std::find_if(screens.begin(), screens.end(), [&](const Screen &s) {
        return std::any_of(s.outputAssignments.begin(), s.outputAssignments.end(), carries);
    });
    const Output *output = m_screenModel.findOutput(outputId);
    if (old == screens.end() || old->outputAssignments.size() < 2 || !output)
        return {};

    // Copied because the append further down may move the list's elements and leave `old` pointing
    // nowhere; the looks are updated after that.
    const QString oldId = old->id;
    Screen screen;
    screen.id = m_screenModel.newScreenId(old->role);
    screen.name = output->name;
    screen.role = old->role;
    screen.visibleLayers = old->visibleLayers;
    // The output starts with a default group on its new screen; its grouping on the old one is not
    // carried over.
    screen.outputAssignments.append({outputId, OutputGroup()});
    old->outputAssignments.removeIf(carries);
    screens.append(screen); // `old` is not used past here

    // A look without an entry for the old screen gets none for the new one. The entry is copied
    // before the insert, which changes the map it came from.
    const auto copyAssignment = [&](Look &look) {
        const auto it = look.screenAssignments.constFind(oldId);
        if (it != look.screenAssignments.constEnd())
            look.screenAssignments.insert(screen.id, LookScreenAssignment(*it));
    };
    for (Look &look : m_looks)
        copyAssignment(look);
    m_screenModel.normalizeScreenNames();
    // The working copy is separate from the library, so without this the new screen would have no
    // entry in the look now on the screens.
    if (m_activeLook)
        copyAssignment(*m_activeLook);

    // Both lists are stored before the first signal, so no listener runs while the store has the
    // new screen but not its look entries.
    saveScreens();
    saveLooks();
    Q_EMIT screensChanged();
    Q_EMIT looksChanged();
    Q_EMIT screensRestructured();
    return screen.id;
}

// --- Loading and migration -------------------------------------------------------------

void LookModel::load()
{
    // Appends to lists that are not cleared first, so a second load on the same model would double
    // them.
    for (const QJsonValue &element : storedArray(m_store, looksKey))
        m_looks.append(lookFromJson(element.toObject()));
    m_activeLookId = m_store.getJson(activeLookKey);
    // Needs the looks already read, since it searches them for the active id.
    refreshActiveLook();
    loadStageLayouts();
    loadScreens();
}

void LookModel::loadStageLayouts()
{
    for (const QJsonValue &element : storedArray(m_store, stageLayoutsKey))
        m_stageLayouts.append(StageLayout::fromJson(element.toObject()));
    m_activeStageLayoutId = m_store.getJson(activeStageLayoutKey);

    QSettings settings;
    // A store without layouts takes over the single layout from the settings, or the built-in one,
    // so the list is not empty from here on.
    if (m_stageLayouts.isEmpty()) {
        const QByteArray single = settingBytes(settings, stageLayoutSetting);
        if (single.isEmpty())
            m_stageLayouts.append(defaultStageLayout());
        else
            m_stageLayouts.append(StageLayout::fromJson(QJsonDocument::fromJson(single).object()));
        saveStageLayouts();
    }

    const QByteArray saved = settingBytes(settings, savedStageLayoutsSetting);
    if (!saved.isEmpty()) {
        bool appended = false;
        for (const QJsonValue &element : QJsonDocument::fromJson(saved).array()) {
            const StageLayout layout = StageLayout::fromJson(element.toObject());
            if (layout.id.isEmpty())
                continue;
            // The store's version wins over a saved layout with the same id. The search also
            // covers layouts appended in this loop, so a repeated id is taken once.
            const bool known = std::any_of(m_stageLayouts.begin(), m_stageLayouts.end(),
                                           [&](const StageLayout &l) { return l.id == layout.id; });
            if (!known) {
                m_stageLayouts.append(layout);
                appended = true;
            }
        }
        if (appended)
            saveStageLayouts();
        // The operator's layouts leave the settings only once the store holds them.
        if (m_store.getJson(stageLayoutsKey) == compact(stageLayoutsJson(m_stageLayouts))) {
            settings.remove(savedStageLayoutsSetting);
            settings.sync();
        } else {
            // The settings entry stays, so the next load tries again; layouts that did reach the
            // store are then skipped by id.
            qWarning("engine: saved stage layouts kept in the settings; the library did not "
                     "store them");
        }
    }

    if (m_activeStageLayoutId.isEmpty() && !m_stageLayouts.isEmpty()) {
        m_activeStageLayoutId = m_stageLayouts.first().id;
        m_store.putJson(activeStageLayoutKey, m_activeStageLayoutId);
    }
}

void LookModel::loadScreens()
{
    for (const QJsonValue &element : storedArray(m_store, screensKey))
        m_screenModel.screens.append(screenFromJson(element.toObject()));
    for (const QJsonValue &element : storedArray(m_store, outputsKey))
        m_screenModel.outputs.append(outputFromJson(element.toObject()));

    // Has to run before the display step below, which looks for the exact ids "audience" and
    // "stage" that are given out here.
    if (m_screenModel.screens.isEmpty()) {
        m_screenModel.addOutput(ScreenRole::audience, QString());
        m_screenModel.addOutput(ScreenRole::stage, QString());
        // Outputs of that age stood for roles: each takes its role's id, numbered from the
        // second on so that ids stay unique, and the assignments follow.
        QHash<QString, QString> renamed;
        QSet<QString> taken;
        for (Output &output : m_screenModel.outputs) {
            const QString base = output.id.startsWith("audience"_L1) ? QStringLiteral("audience")
                                                                     : QStringLiteral("stage");
            QString id = base;
            // With "audience" taken, n = 2 gives "audience-2"; a third such output finds that
            // taken too and becomes "audience-3".
            for (int n = 2; taken.contains(id); ++n)
                id = QStringLiteral("%1-%2").arg(base).arg(n);
            taken.insert(id);
            // If two outputs shared an old id, assignments to it follow the first one.
            if (!renamed.contains(output.id))
                renamed.insert(output.id, id);
            output.id = id;
        }
        for (Screen &screen : m_screenModel.screens) {
            for (OutputAssignment &assignment : screen.outputAssignments)
                assignment.outputID = renamed.value(assignment.outputID, assignment.outputID);
        }
        saveScreens();
    }

    // Runs once per library: after the marker is set, a placeholder output with one of these ids
    // keeps its kind. The marker is written last, and repeating an interrupted run does no harm,
    // because converted outputs are no longer placeholders.
    if (m_store.getJson(displaysMarker) != "1"_L1) {
        bool changed = false;
        for (Output &output : m_screenModel.outputs) {
            if ((output.id == "audience"_L1 || output.id == "stage"_L1)
                && output.kind == OutputKind::placeholder) {
                output.kind = OutputKind::hdmi;
                changed = true;
            }
        }
        if (changed)
            saveScreens();
        m_store.putJson(displaysMarker, QStringLiteral("1"));
    }

    // Also once per library, so names changed after this load are not overwritten by the step.
    if (m_store.getJson(feedNamesMarker) != "1"_L1) {
        if (m_screenModel.nameFeedsAfterScreens())
            saveScreens();
        m_store.putJson(feedNamesMarker, QStringLiteral("1"));
    }

    // Has no marker and runs on every load, after the steps above have settled the screens and
    // names; it writes only when it reports a change.
    if (m_screenModel.normalizeScreenNames())
        saveScreens();
}

} // namespace qiv
