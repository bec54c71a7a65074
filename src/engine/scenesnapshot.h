#pragma once

#include "engine/lane.h"
#include "engine/routes.h"
#include "model/cue.h"
#include "model/streamcontrolsource.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qiv {

// The live state taken before a scene recall, so that the recall can be undone.
struct SceneSnapshot
{
    QString liveCueId;
    int liveSlideIndex = 0;
    bool blank = false;
    QString activeLookId;
    QString activeThemeId;
    QString activeStageLayoutId;
    QHash<Lane, LaneState> lanes;
    bool quickScreenActive = false;
    QString quickScreenMessage;
    MessageRoute quickScreenMode = MessageRoute::stage;
};

// The pending request for stream actions posted by a scene group.
struct StreamControlRequest
{
    QList<StreamAction> actions;
    bool confirm = false;
    StreamControlSource::Kind source = StreamControlSource::Kind::cue; // macro: a scene group
    QString label;
    int sequence = 0;
};

} // namespace qiv
