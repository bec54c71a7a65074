#include "model/scenegroup.h"

#include "model/cuedocumentjson.h"
#include "model/cuestorejson.h"
#include "model/jsonvalue.h"

#include <QJsonDocument>
#include <QSet>

#include <array>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

constexpr std::array<QLatin1String, 9> kindNames{
        "jumpToCue"_L1,       "applyLook"_L1,   "applyTheme"_L1,       "blank"_L1,
        "clearBlank"_L1,      "quickScreen"_L1, "clearQuickScreen"_L1, "setLane"_L1,
        "applyStageLayout"_L1};

QJsonObject actionToJson(const SceneAction &action)
{
    QJsonObject out{{"kind"_L1, sceneActionKindName(action.kind)}};
    switch (action.kind) {
    case SceneActionKind::jumpToCue:
        out.insert("cueID"_L1, action.cueID);
        out.insert("slideIndex"_L1, action.slideIndex);
        break;
    case SceneActionKind::applyLook:
        out.insert("lookID"_L1, action.targetID);
        break;
    case SceneActionKind::applyTheme:
        out.insert("themeID"_L1, action.targetID);
        break;
    case SceneActionKind::quickScreen:
        out.insert("text"_L1, action.text);
        break;
    case SceneActionKind::setLane:
        out.insert("lane"_L1, outputRoleName(action.lane));
        out.insert("state"_L1, QJsonObject{{"muted"_L1, action.muted},
                                           {"soloed"_L1, action.soloed},
                                           {"bypassed"_L1, action.bypassed},
                                           {"preview"_L1, action.preview}});
        break;
    case SceneActionKind::applyStageLayout:
        if (!action.targetID.isEmpty())
            out.insert("layoutID"_L1, action.targetID);
        break;
    default:
        break;
    }
    return out;
}

std::optional<SceneAction> actionFromJson(const QJsonObject &object)
{
    const auto kind = sceneActionKindFromName(json::text(object.value("kind"_L1)));
    if (!kind)
        return std::nullopt;
    SceneAction action;
    action.kind = *kind;
    switch (*kind) {
    case SceneActionKind::jumpToCue:
        action.cueID = json::text(object.value("cueID"_L1));
        action.slideIndex = json::int32(object.value("slideIndex"_L1), 0);
        if (action.cueID.isEmpty())
            return std::nullopt;
        break;
    case SceneActionKind::applyLook:
        action.targetID = json::text(object.value("lookID"_L1));
        if (action.targetID.isEmpty())
            return std::nullopt;
        break;
    case SceneActionKind::applyTheme:
        action.targetID = json::text(object.value("themeID"_L1));
        if (action.targetID.isEmpty())
            return std::nullopt;
        break;
    case SceneActionKind::quickScreen:
        action.text = json::text(object.value("text"_L1));
        break;
    case SceneActionKind::setLane: {
        const auto lane = outputRoleFromName(json::text(object.value("lane"_L1)));
        if (!lane)
            return std::nullopt;
        action.lane = *lane;
        const QJsonObject state = json::object(object.value("state"_L1));
        action.muted = json::boolean(state.value("muted"_L1), false);
        action.soloed = json::boolean(state.value("soloed"_L1), false);
        action.bypassed = json::boolean(state.value("bypassed"_L1), false);
        action.preview = json::boolean(state.value("preview"_L1), false);
        break;
    }
    case SceneActionKind::applyStageLayout:
        action.targetID = json::text(object.value("layoutID"_L1));
        break;
    default:
        break;
    }
    return action;
}

} // namespace

QString sceneActionKindName(SceneActionKind kind)
{
    const int i = int(kind);
    return i >= 0 && i < 9 ? kindNames[std::size_t(i)] : kindNames[3];
}

std::optional<SceneActionKind> sceneActionKindFromName(const QString &text)
{
    for (std::size_t i = 0; i < kindNames.size(); ++i) {
        if (text == kindNames[i])
            return SceneActionKind(int(i));
    }
    return std::nullopt;
}

QJsonObject sceneGroupToJson(const SceneGroup &group)
{
    QJsonArray actions;
    for (const SceneAction &action : group.actions)
        actions.append(actionToJson(action));
    QJsonObject out{{"id"_L1, group.id}, {"name"_L1, group.name}, {"actions"_L1, actions}};
    if (group.streamTrigger && !group.streamTrigger->actions.isEmpty())
        out.insert("streamTrigger"_L1, StreamTrigger::toJson(*group.streamTrigger));
    return out;
}

std::optional<SceneGroup> sceneGroupFromJson(const QJsonObject &object)
{
    SceneGroup group;
    group.id = json::text(object.value("id"_L1));
    if (group.id.isEmpty())
        return std::nullopt;
    group.name = json::text(object.value("name"_L1));
    for (const QJsonValue &element : json::array(object.value("actions"_L1))) {
        if (auto action = actionFromJson(json::object(element)))
            group.actions.append(*action);
    }
    auto trigger = streamTriggerFromJson(object.value("streamTrigger"_L1));
    if (trigger && !trigger->actions.isEmpty())
        group.streamTrigger = trigger;
    return group;
}

QJsonArray sceneGroupsToJson(const QList<SceneGroup> &groups)
{
    QJsonArray out;
    for (const SceneGroup &group : groups)
        out.append(sceneGroupToJson(group));
    return out;
}

QList<SceneGroup> sceneGroupsFromJson(const QJsonArray &array)
{
    QList<SceneGroup> groups;
    QSet<QString> seen;
    for (const QJsonValue &element : array) {
        auto group = sceneGroupFromJson(json::object(element));
        if (!group || seen.contains(group->id))
            continue;
        seen.insert(group->id);
        groups.append(std::move(*group));
    }
    return groups;
}

QByteArray sceneGroupsToStoredText(const QList<SceneGroup> &groups)
{
    return QJsonDocument(sceneGroupsToJson(groups)).toJson(QJsonDocument::Compact);
}

QList<SceneGroup> sceneGroupsFromStoredText(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {};
    return sceneGroupsFromJson(doc.array());
}

} // namespace qiv
