#pragma once

#include "audio/room/audiochannelrange.h"
#include "audio/routingplan.h"

#include <QAudioDevice>
#include <QString>

namespace qiv {

// "3" for one output, "1–2" for a pair (outputs counted from 1).
QString channelRangeText(const AudioChannelRange &range);
// The output count the snapshot lists for the device; 2 when it is not listed.
int deviceChannelCount(const AudioRoutingSnapshot &snapshot, const QString &deviceId);
// "Left", "30° left", "Centre", "13° right", "Right".
QString azimuthText(double degrees);
// What keeps the headphone test voice from playing, from the router and the routing plan.
QString headphoneTestProblem();
// "Headphones", "Front-of-house", "Stage monitor", a zone's name, a language code upper-cased.
QString busDisplayName(const QString &busKey);
bool isZoneBusKey(const QString &busKey);
// "<description> — <n> ch", followed by " · default" for the system default output.
QString deviceEntryText(const AudioRoutingSnapshot &snapshot, const QAudioDevice &device);

} // namespace qiv
