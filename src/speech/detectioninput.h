#pragma once

#include "speech/channellist.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>

#include <atomic>

class QSettings;

namespace qiv {

// Raised by the detection settings after each change of a device's channel choice; capturing
// back-ends reopen their input when it moved since they opened it.
extern std::atomic<int> detectionInputsGeneration;

// How to open a capture device and which of its channels make the mono signal.
struct CaptureSpec
{
    QAudioFormat format;
    ChannelList channels;
};

QByteArray storedDetectionInputId();
// The input detection listens to: the chosen one, or the system default when it is missing.
QAudioDevice chooseDetectionInput(bool *onFallback = nullptr);
// Which input detection listens to and why, for the log: "the system's default input "Desk
// mic" (alsa_input.usb-…)", "the chosen input …", or the default with the missing choice.
QString detectionInputDescription();
ChannelList channelsForDevice(const QString &deviceId, QSettings &settings);
// The channels the device really has. PulseAudio reports a maximum of 32 for every source; its
// preferred format carries the source's own channel count.
int deviceChannelCount(const QAudioDevice &device);
CaptureSpec chooseCaptureFormat(const QAudioDevice &device, bool onFallback,
                                bool followChannelChoice);

} // namespace qiv
