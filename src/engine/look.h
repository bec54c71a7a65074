#pragma once

#include "model/looklayers.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

namespace qiv {

// What a look chooses for one screen.
struct LookScreenAssignment
{
    QSet<LayerKind> visibleLayers{LayerKind::background, LayerKind::slide, LayerKind::media,
                                  LayerKind::props, LayerKind::messages};
    QString themeID;
    QHash<LayerKind, double> layerOpacity;
    QString stageLayoutID;
};

// A named assignment, per screen, of theme, layers and stage layout.
struct Look
{
    QString id;
    QString name;
    QMap<QString, LookScreenAssignment> screenAssignments; // by screen id
    QString globalThemeID;
};

} // namespace qiv
