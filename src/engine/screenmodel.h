#pragma once

#include "model/looklayers.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

enum class ScreenRole : int { audience = 0, stage = 1, multiview = 2, confidence = 3 };

enum class OutputGroupKind : int { single = 0, mirror = 1, grouped = 2, edgeBlend = 3 };

// How an output takes part in its screen.
struct OutputGroup
{
    OutputGroupKind kind = OutputGroupKind::single;
    QString group;
    double blendPercent = 0;
};

struct OutputAssignment
{
    QString outputID;
    OutputGroup mode;
};

// One screen of the show.
struct Screen
{
    QString id;
    QString name;
    ScreenRole role = ScreenRole::audience;
    QSet<LayerKind> visibleLayers{LayerKind::background, LayerKind::slide, LayerKind::media,
                                  LayerKind::props, LayerKind::messages};
    QList<OutputAssignment> outputAssignments;
    std::optional<QStringList> multiviewSourceScreenIDs;
};

// One physical or virtual output.
struct Output
{
    QString id;
    QString name;
};

// The screens of the show and the outputs that carry them.
struct ScreenModel
{
    QList<Screen> screens;
    QList<Output> outputs;
};

} // namespace qiv
