#pragma once

// Stand-ins for the document model's scene groups, kept apart in their own namespace so
// that they cannot clash with the model's types: when the model has them, the engine
// uses those and this file goes.

#include "model/cue.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv::enginefallback {

enum class SceneActionKind : int {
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

// One step of a scene group; the fields a kind does not use keep their defaults.
struct SceneAction
{
    SceneActionKind kind = SceneActionKind::blank;
    QString cueID;
    qint32 slideIndex = 0;
    QString targetID; // look, theme or stage layout id by kind
    QString text;
    OutputRole lane = OutputRole::audienceVisual;
    bool muted = false;
    bool soloed = false;
    bool bypassed = false;
    bool preview = false;
};

// A saved output state fired again as a list of actions.
struct SceneGroup
{
    QString id;
    QString name;
    QList<SceneAction> actions;
    std::optional<StreamTrigger> streamTrigger;
};

} // namespace qiv::enginefallback
