#pragma once

// The texts and channel choices of the detection settings' Audio Input section and its input
// check.

#include "detection/controller/inputwindows.h"
#include "detection/ui/detectioninputdevices.h"
#include "speech/channellist.h"

#include <QList>
#include <QString>

class QSettings;

namespace qiv {

// "Name — 4 ch", with " · default input" for the system's default.
QString inputItemText(const DetectionInputDevice &device);
// "All inputs, mixed together", "Input 3", "Inputs 1–2" or "Inputs 1, 3".
QString channelSummary(const ChannelList &choice);
// What the channel menu offers an input of `count` channels: the pairs, then every single
// channel; nothing below two channels.
QList<ChannelList> channelChoices(int count);
ChannelList toggleChannel(const ChannelList &choice, int channel);
// Stores the choice for the input ("all" removes its entry) and tells a running capture.
void saveInputChannels(const QString &inputId, const ChannelList &choice, QSettings &settings);
void saveInputChannels(const QString &inputId, const ChannelList &choice);

QString inputCheckHeadlineText(InputHealth::Verdict verdict);
QString inputCheckAdviceText(InputHealth::Verdict verdict);
// "peak -18 dBFS · voice band 82% · music 10%".
QString inputCheckReadoutText(const InputHealth &health);

} // namespace qiv
