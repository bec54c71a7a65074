#pragma once

#include "audio/room/audiochannelrange.h"
#include "audio/room/roommodel.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace qiv {

// The routing as the audio router has it now.
struct AudioRoutingSnapshot
{
    struct Output
    {
        QString deviceId;
        int channels = 2;
    };

    QString fohDeviceId;
    QString monitorDeviceId;
    QMap<QString, QString> translationDevices;
    QString headphoneDeviceId;
    QList<Output> outputs;
    AudioChannelRange fohRange;
    AudioChannelRange monitorRange;
    AudioChannelRange headphoneRange;
    QMap<QString, AudioChannelRange> translationRanges;
};

// One refusal of the routing plan.
struct RoutingProblem
{
    enum Kind : int { deviceMissing = 0, outputsBeyondDevice = 1, outputsTaken = 2, tooManyZones = 3 };

    int kind = deviceMissing;
    QString bus;
    QString otherBus;
    QString deviceId;
    AudioChannelRange range;
    int deviceChannels = 0;

    friend bool operator==(const RoutingProblem &, const RoutingProblem &) = default;
};

// Which outputs every zone, role, language and the headphones get.
struct AudioRoutingPlan
{
    // The outputs one bus got (the screen model has its own OutputAssignment).
    struct OutputAssignment
    {
        QString deviceId;
        AudioChannelRange range;
        int deviceChannels = 2;

        friend bool operator==(const OutputAssignment &, const OutputAssignment &) = default;
    };

    QMap<QString, OutputAssignment> zones;
    QMap<QString, OutputAssignment> roles;
    QList<RoutingProblem> problems;
    QSet<QString> silenced;
    QString headphoneDeviceId;
};

inline constexpr int maxRoutedZones = 12;

// The bus key of the headphone feed in the plan, its problems and the test signals.
const QString &binauralRoleName();

// Zones first come, first served after front of house; then languages, the monitor and the
// headphones, refusing outputs already given to a zone (and, for the headphones, any bus).
AudioRoutingPlan buildRoutingPlan(const QList<Zone> &zones, const AudioRoutingSnapshot &snapshot);

} // namespace qiv
