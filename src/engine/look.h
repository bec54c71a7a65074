#pragma once

#include "engine/screenmodel.h"
#include "model/looklayers.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace qiv {

// What a look chooses for one screen.
struct LookScreenAssignment
{
    QSet<LayerKind> visibleLayers = baseLayerSet();
    QString themeID;
    QHash<LayerKind, double> layerOpacity;
    QHash<LayerKind, LayerBlendMode> layerBlend;
    // A layer without an entry cuts.
    QHash<LayerKind, LayerTransition> layerTransition;
    QString stageLayoutID; // empty keeps the screen's own
};

// A saved set of choices for every screen: theme, layers and stage layout.
struct Look
{
    QString id;
    QString name;
    QMap<QString, LookScreenAssignment> screenAssignments; // by screen id
    QString globalThemeID;
};

// A look resolved for one screen: the look's fields and that screen's assignment.
struct LookForScreen
{
    QString id;
    QString name;
    QMap<QString, LookScreenAssignment> screenAssignments;
    QString globalThemeID;
    LookScreenAssignment assignment;
};

Look lookFromJson(const QJsonObject &object);
QJsonObject lookToJson(const Look &look);
// A missing "visibleLayers" gives an empty set: the screen shows no layer.
LookScreenAssignment lookScreenAssignmentFromJson(const QJsonObject &object);
QJsonObject lookScreenAssignmentToJson(const LookScreenAssignment &assignment);

// The looks with firstId and then secondId, each taken once.
QList<Look> lookCandidates(const QList<Look> &looks, const QString &firstId,
                           const QString &secondId);
// The first candidate that assigns the screen.
std::optional<LookForScreen> resolveLookForScreen(const QList<Look> &looks, const QString &firstId,
                                                  const QString &secondId, const QString &screenId);

} // namespace qiv
