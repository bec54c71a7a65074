/*
 * Converts looks and their per-screen assignments to and from JSON, and picks the look that
 * applies to a screen. Reading fills a default-built struct key by key; writing leaves optional
 * fields out while they are empty. For picking, lookCandidates narrows the list to at most two
 * looks in order of precedence, and resolveLookForScreen takes the first of them that has an entry
 * for the screen.
 */
#include "engine/look.h"

#include "model/jsonvalue.h"

#include <QJsonArray>

namespace qiv {

using namespace Qt::StringLiterals;

LookScreenAssignment lookScreenAssignmentFromJson(const QJsonObject &object)
{
    LookScreenAssignment assignment;
    // The struct starts with five layers visible. Without this clear they would join the stored
    // ones, and a layer that was switched off would come back on with the next load.
    assignment.visibleLayers.clear();
    for (const QJsonValue &element : json::array(object.value("visibleLayers"_L1))) {
        // A key that layerFromKey does not know is skipped; the rest of the list still counts.
        if (const auto layer = layerFromKey(json::text(element)))
            assignment.visibleLayers.insert(*layer);
    }
    assignment.themeID = json::text(object.value("themeID"_L1));
    assignment.stageLayoutID = json::text(object.value("stageLayoutID"_L1));
    layerOpacityFromJson(object, QStringLiteral("layerOpacity"), assignment.layerOpacity);
    layerBlendFromJson(object, QStringLiteral("layerBlend"), assignment.layerBlend);
    layerTransitionFromJson(object, QStringLiteral("layerTransition"), assignment.layerTransition);
    return assignment;
}

QJsonObject lookScreenAssignmentToJson(const LookScreenAssignment &assignment)
{
    QJsonObject out;
    QJsonArray layers;
    for (LayerKind layer : assignment.visibleLayers)
        layers.append(layerKey(layer));
    // Written even when empty, since showing no layer is a choice of its own; the fields below
    // appear only when they hold something.
    out.insert("visibleLayers"_L1, layers);
    if (!assignment.themeID.isEmpty())
        out.insert("themeID"_L1, assignment.themeID);
    if (!assignment.layerOpacity.isEmpty())
        out.insert("layerOpacity"_L1, layerOpacityToJson(assignment.layerOpacity));
    if (!assignment.layerBlend.isEmpty())
        out.insert("layerBlend"_L1, layerBlendToJson(assignment.layerBlend));
    if (!assignment.layerTransition.isEmpty())
        out.insert("layerTransition"_L1, layerTransitionToJson(assignment.layerTransition));
    if (!assignment.stageLayoutID.isEmpty())
        out.insert("stageLayoutID"_L1, assignment.stageLayoutID);
    return out;
}

Look lookFromJson(const QJsonObject &object)
{
    Look look;
    look.id = json::text(object.value("id"_L1));
    look.name = json::text(object.value("name"_L1));
    look.globalThemeID = json::text(object.value("globalThemeID"_L1));
    const QJsonObject assignments = json::object(object.value("screenAssignments"_L1));
    for (auto it = assignments.begin(); it != assignments.end(); ++it)
        look.screenAssignments.insert(it.key(),
                                      lookScreenAssignmentFromJson(json::object(it.value())));
    return look;
}

QJsonObject lookToJson(const Look &look)
{
    QJsonObject out;
    out.insert("id"_L1, look.id);
    out.insert("name"_L1, look.name);
    QJsonObject assignments;
    for (auto it = look.screenAssignments.begin(); it != look.screenAssignments.end(); ++it)
        assignments.insert(it.key(), lookScreenAssignmentToJson(it.value()));
    out.insert("screenAssignments"_L1, assignments);
    if (!look.globalThemeID.isEmpty())
        out.insert("globalThemeID"_L1, look.globalThemeID);
    return out;
}

// Copies out the looks with the two ids, the first id leading. With looks A, B and C, the ids B
// and A give [B, A], B and B give [B], and an empty or unknown first id with A gives [A].
QList<Look> lookCandidates(const QList<Look> &looks, const QString &firstId,
                           const QString &secondId)
{
    auto find = [&](const QString &id) -> const Look * {
        for (const Look &look : looks) {
            if (look.id == id)
                return &look;
        }
        return nullptr;
    };
    QList<Look> candidates;
    if (!firstId.isEmpty()) {
        if (const Look *look = find(firstId))
            candidates.append(*look);
    }
    if (!secondId.isEmpty()) {
        const Look *look = find(secondId);
        if (look && (candidates.isEmpty() || candidates.first().id != look->id))
            candidates.append(*look);
    }
    return candidates;
}

// The winning look supplies everything; its entry is not merged with the other candidate's. If the
// first look assigns only screen S1 and the second assigns S1 and S2, then S1 follows the first
// and S2 the second.
std::optional<LookForScreen> resolveLookForScreen(const QList<Look> &looks, const QString &firstId,
                                                  const QString &secondId, const QString &screenId)
{
    for (const Look &look : lookCandidates(looks, firstId, secondId)) {
        const auto it = look.screenAssignments.constFind(screenId);
        if (it != look.screenAssignments.constEnd())
            return LookForScreen{look.id, look.name, look.screenAssignments, look.globalThemeID,
                                 it.value()};
    }
    return std::nullopt;
}

} // namespace qiv
