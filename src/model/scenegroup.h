#pragma once

// A saved output state the operator can fire again: scene actions applied in
// order, plus optional stream actions.

#include "model/cue.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

enum class SceneActionKind : qint32 {
    jumpToCue = 0,
    applyLook = 1,
    applyTheme = 2,
    blank = 3,
    clearBlank = 4,
    quickScreen = 5,
    clearQuickScreen = 6,
    setLane = 7,
    applyStageLayout = 8,
};

// One step of a scene group; fields a kind does not use keep their defaults.
struct SceneAction
{
    SceneActionKind kind = SceneActionKind::blank;
    QString cueID;
    qint32 slideIndex = 0;
    QString targetID; // look, theme or stage layout id
    QString text;
    OutputRole lane = OutputRole::audienceVisual;
    bool muted = false;
    bool soloed = false;
    bool bypassed = false;
    bool preview = false;
};

struct SceneGroup
{
    QString id;
    QString name;
    QList<SceneAction> actions;
    std::optional<StreamTrigger> streamTrigger;
};

QString sceneActionKindName(SceneActionKind kind);
std::optional<SceneActionKind> sceneActionKindFromName(const QString &text);

QJsonObject sceneGroupToJson(const SceneGroup &group);
// None when the object has no usable id.
std::optional<SceneGroup> sceneGroupFromJson(const QJsonObject &object);
QJsonArray sceneGroupsToJson(const QList<SceneGroup> &groups);
// The first group with an id wins.
QList<SceneGroup> sceneGroupsFromJson(const QJsonArray &array);
// The list kept under "sceneGroups": compact JSON text, and back; text that is
// not a JSON array gives no groups.
QByteArray sceneGroupsToStoredText(const QList<SceneGroup> &groups);
QList<SceneGroup> sceneGroupsFromStoredText(const QByteArray &text);

} // namespace qiv
