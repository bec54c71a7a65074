/*
 * Edits the list of scene groups handed to the constructor, and keeps a short undo stack and the
 * latest stream control request. Edits find a group by id, change it in place, then write the
 * whole list to the store and emit sceneGroupsChanged. Snapshots and stream requests stay in
 * memory.
 */
#include "engine/scenemodel.h"

#include "store/store.h"

#include <algorithm>

namespace qiv {

namespace {

// How many snapshots pushSnapshot() keeps.
constexpr int sceneUndoDepth = 10;

} // namespace

SceneModel::SceneModel(Store &store, QList<SceneGroup> &groups, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_groups(groups)
{ }

const SceneGroup *SceneModel::find(const QString &id) const
{
    const auto it = std::find_if(m_groups.cbegin(), m_groups.cend(),
                                 [&](const SceneGroup &g) { return g.id == id; });
    return it == m_groups.cend() ? nullptr : &*it;
}

SceneGroup *SceneModel::findEditable(const QString &id)
{
    // The pointer goes into the list, so it must not be held across an add or a removal.
    const auto it = std::find_if(m_groups.begin(), m_groups.end(),
                                 [&](const SceneGroup &g) { return g.id == id; });
    return it == m_groups.end() ? nullptr : &*it;
}

void SceneModel::load()
{
    m_groups = sceneGroupsFromStoredText(m_store.getJson(QStringLiteral("sceneGroups")).toUtf8());
}

void SceneModel::save()
{
    // With the store closed nothing is written, but the edit stays in memory and is still
    // announced.
    if (!m_store.isOpen())
        return;
    m_store.putJson(QStringLiteral("sceneGroups"),
                    QString::fromUtf8(sceneGroupsToStoredText(m_groups)));
}

void SceneModel::saveAndAnnounce()
{
    save();
    Q_EMIT sceneGroupsChanged();
}

void SceneModel::add(const SceneGroup &group)
{
    m_groups.append(group);
    saveAndAnnounce();
}

void SceneModel::rename(const QString &groupId, const QString &name)
{
    const QString trimmed = name.trimmed();
    // A blank name skips the search and leaves the group as it is.
    SceneGroup *group = trimmed.isEmpty() ? nullptr : findEditable(groupId);
    if (!group || group->name == trimmed)
        return;
    group->name = trimmed;
    saveAndAnnounce();
}

void SceneModel::remove(const QString &groupId)
{
    if (m_groups.removeIf([&](const SceneGroup &g) { return g.id == groupId; }) == 0)
        return;
    saveAndAnnounce();
}

void SceneModel::setStageLayout(const QString &groupId, const QString &stageLayoutId)
{
    SceneGroup *group = findEditable(groupId);
    if (!group)
        return;
    // Old layout actions go first, so a group has at most one, placed after its other actions. An
    // empty layout id just removes it.
    group->actions.removeIf([](const SceneAction &action) {
        return action.kind == SceneActionKind::applyStageLayout;
    });
    if (!stageLayoutId.isEmpty()) {
        SceneAction action;
        action.kind = SceneActionKind::applyStageLayout;
        action.targetID = stageLayoutId;
        group->actions.append(action);
    }
    saveAndAnnounce();
}

void SceneModel::setStreamTrigger(const QString &groupId,
                                  const std::optional<StreamTrigger> &trigger)
{
    SceneGroup *group = findEditable(groupId);
    if (!group)
        return;
    // A trigger without actions is stored as no trigger.
    if (trigger && !trigger->actions.isEmpty())
        group->streamTrigger = trigger;
    else
        group->streamTrigger.reset();
    saveAndAnnounce();
}

void SceneModel::pushSnapshot(const SceneSnapshot &snapshot)
{
    m_snapshots.append(snapshot);
    // The eleventh snapshot pushes out the oldest.
    while (m_snapshots.size() > sceneUndoDepth)
        m_snapshots.removeFirst();
}

std::optional<SceneSnapshot> SceneModel::takeSnapshot()
{
    if (m_snapshots.isEmpty())
        return std::nullopt;
    // The newest comes out first and leaves the stack, so repeated calls step further back.
    return m_snapshots.takeLast();
}

void SceneModel::requestStreamControl(const QList<StreamAction> &actions, bool confirm,
                                      StreamControlSource::Kind source, const QString &label)
{
    if (actions.isEmpty())
        return;
    StreamControlRequest request;
    request.actions = actions;
    request.confirm = confirm;
    request.source = source;
    request.label = label;
    // A fresh number tells a repeated request from the one before, even with equal contents.
    request.sequence = ++m_streamControlSequence;
    // Set before the signal, so a listener can read it; an earlier request is replaced, not
    // queued.
    m_pendingStreamControl = request;
    Q_EMIT streamControlRequested();
}

} // namespace qiv
