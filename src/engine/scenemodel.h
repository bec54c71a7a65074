#pragma once

#include "engine/scenesnapshot.h"
#include "model/cue.h"
#include "model/scenegroup.h"
#include "model/streamcontrolsource.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace qiv {

class Store;

// The scene groups (kept in the store under "sceneGroups"), the snapshots that undo their
// recalls, and the stream request a recall posts. The groups are a list of the service's
// record (the running order model's `Presentation`), which the model edits in place. Taking
// the live state into a group and a recall's actions are the engine's. GUI thread.
class SceneModel : public QObject
{
    Q_OBJECT

public:
    SceneModel(Store &store, QList<SceneGroup> &groups, QObject *parent = nullptr);

    const QList<SceneGroup> &groups() const { return m_groups; }
    // The first group with that id; null for none.
    const SceneGroup *find(const QString &id) const;
    void load();
    // Nothing while the store is closed.
    void save();
    // Appends the group, saves and announces sceneGroupsChanged.
    void add(const SceneGroup &group);
    // Unknown ids, and an empty or unchanged name, change nothing.
    void rename(const QString &groupId, const QString &name);
    void remove(const QString &groupId);
    // The group's one stage layout action; none for an empty id.
    void setStageLayout(const QString &groupId, const QString &stageLayoutId);
    // A trigger without actions takes the group's trigger away.
    void setStreamTrigger(const QString &groupId, const std::optional<StreamTrigger> &trigger);

    // The live states before the latest recalls, newest last, at most ten. Pushing and taking
    // announce nothing: the engine announces sceneUndoChanged once the recall or its undo is
    // on the screens.
    const QList<SceneSnapshot> &snapshots() const { return m_snapshots; }
    void pushSnapshot(const SceneSnapshot &snapshot);
    std::optional<SceneSnapshot> takeSnapshot();
    void announceUndoChange() { Q_EMIT sceneUndoChanged(); }

    const std::optional<StreamControlRequest> &pendingStreamControl() const
    {
        return m_pendingStreamControl;
    }
    // Replaces the pending request, numbered one past the last, and announces
    // streamControlRequested; nothing for no actions.
    void requestStreamControl(const QList<StreamAction> &actions, bool confirm,
                              StreamControlSource::Kind source, const QString &label);

Q_SIGNALS:
    void sceneGroupsChanged();
    void sceneUndoChanged();
    void streamControlRequested();

private:
    SceneGroup *findEditable(const QString &id);
    void saveAndAnnounce();

    Store &m_store;
    QList<SceneGroup> &m_groups;
    QList<SceneSnapshot> m_snapshots;
    std::optional<StreamControlRequest> m_pendingStreamControl;
    int m_streamControlSequence = 0;
};

} // namespace qiv
