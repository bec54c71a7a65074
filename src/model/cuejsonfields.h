#pragma once

// Members that the store and the document forms of cues write and read alike.

#include "model/cue.h"

#include <QJsonObject>

namespace qiv::cuejson {

// Whether the trigger names anything to play; one that does not is not written.
bool audioTriggerHasTarget(const AudioTrigger &trigger);
// Whether the trigger names an input or a macro; one that does not is not written.
bool atemTriggerHasTarget(const AtemTrigger &trigger);
AtemTrigger atemTriggerFromJson(const QJsonObject &object);

} // namespace qiv::cuejson
