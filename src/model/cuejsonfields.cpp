/*
 * Tells whether a cue's trigger has a target, and reads the ATEM one with the fallbacks 0 and -1,
 * which count as none.
 */
#include "model/cuejsonfields.h"

#include "model/jsonvalue.h"

namespace qiv::cuejson {

using namespace Qt::StringLiterals;

bool audioTriggerHasTarget(const AudioTrigger &trigger)
{
    return !trigger.mediaAssetID.isEmpty() || !trigger.translationChannels.isEmpty();
}

bool atemTriggerHasTarget(const AtemTrigger &trigger)
{
    // Macro slot 0 counts as a target, input 0 does not.
    return trigger.programInput > 0 || trigger.macroSlot >= 0;
}

AtemTrigger atemTriggerFromJson(const QJsonObject &object)
{
    AtemTrigger trigger;
    trigger.programInput = json::int32(object.value("programInput"_L1), 0);
    trigger.macroSlot = json::int32(object.value("macroSlot"_L1), -1);
    return trigger;
}

} // namespace qiv::cuejson
