/*
 * Hands out device outputs to buses in a fixed order of priority, so that an earlier bus keeps
 * what a later one also asks for. PlanBuilder::build starts with front of house, goes on to the
 * zones, then the translation languages and the monitor, and ends with the headphones. Each grant
 * is added to m_taken, and the overlap tests for later buses search that list, so changing the
 * order changes who wins. Refusals are collected in plan.problems; a refused role or language is
 * usually marked in plan.silenced too, while a refused zone is not.
 */
#include "audio/routingplan.h"

#include <optional>

namespace qiv {

namespace {

using OutputAssignment = AudioRoutingPlan::OutputAssignment;

// One range already granted. The bus is the full key, and takenOverlap recognises zones by its
// "zone:" prefix.
struct Taken
{
    QString deviceId;
    AudioChannelRange range;
    QString bus;
};

// The ranges are half-open: {0, 2} and {2, 2} only touch, because 2 < 2 fails, while {0, 2} and
// {1, 2} share channel 1.
bool overlaps(const AudioChannelRange &a, const AudioChannelRange &b)
{
    return a.first < b.first + b.count && b.first < a.first + a.count;
}

class PlanBuilder
{
public:
    explicit PlanBuilder(const AudioRoutingSnapshot &snapshot)
        : m_snapshot(snapshot)
    { }

    // An empty result means the device is not listed, which callers treat differently from a
    // device with too few channels.
    std::optional<int> listedChannels(const QString &deviceId) const
    {
        for (const AudioRoutingSnapshot::Output &output : m_snapshot.outputs) {
            if (output.deviceId == deviceId)
                return output.channels;
        }
        return std::nullopt;
    }

    // Returns the earliest overlapping grant. The pointer goes into m_taken, so use it before the
    // next append, which may move the elements.
    const Taken *takenOverlap(const QString &deviceId, const AudioChannelRange &range,
                              bool zonesOnly) const
    {
        for (const Taken &taken : m_taken) {
            if (taken.deviceId != deviceId || !overlaps(taken.range, range))
                continue;
            // With zonesOnly set, grants to front of house, the monitor and other languages don't
            // count, so those buses may share outputs.
            if (zonesOnly && !taken.bus.startsWith(QLatin1String("zone:")))
                continue;
            return &taken;
        }
        return nullptr;
    }

    // Checks only that the range fits the device; testing for overlaps and recording the grant are
    // left to the caller. The returned range can be narrower than the one asked for, so callers go
    // on with a->range.
    std::optional<OutputAssignment> assignOutput(const QString &bus, const QString &deviceId,
                                                 int deviceChannels, AudioChannelRange range)
    {
        // On a mono device the pair {0, 2} becomes {0, 1}; otherwise 0 + 2 > 1 would refuse it.
        // Other ranges stay as they are, so {1, 1} is still refused there.
        if (deviceChannels == 1 && range == AudioChannelRange{0, 2})
            range = AudioChannelRange{0, 1};
        if (range.first + range.count > deviceChannels) {
            RoutingProblem problem;
            problem.kind = RoutingProblem::outputsBeyondDevice;
            problem.bus = bus;
            problem.range = range;
            problem.deviceChannels = deviceChannels;
            plan.problems.append(problem);
            return std::nullopt;
        }
        return OutputAssignment{deviceId, range, deviceChannels};
    }

    void assignSharedOutput(const QString &bus, const QString &deviceId,
                            const AudioChannelRange &range)
    {
        // Without a device, or with one that is not listed, the bus appears in neither roles,
        // silenced nor problems.
        const std::optional<int> channels = deviceId.isEmpty() ? std::nullopt : listedChannels(deviceId);
        if (!channels)
            return;
        const std::optional<OutputAssignment> a = assignOutput(bus, deviceId, *channels, range);
        if (!a) {
            plan.silenced.insert(bus);
            return;
        }
        if (const Taken *zone = takenOverlap(deviceId, a->range, true)) {
            plan.silenced.insert(bus);
            RoutingProblem problem;
            problem.kind = RoutingProblem::outputsTaken;
            problem.bus = bus;
            problem.otherBus = zone->bus;
            plan.problems.append(problem);
            return;
        }
        plan.roles.insert(bus, *a);
        m_taken.append(Taken{deviceId, a->range, bus});
    }

    void build(const QList<Zone> &zones)
    {
        const AudioRoutingSnapshot &s = m_snapshot;
        if (!s.fohDeviceId.isEmpty()) {
            // An unlisted front-of-house device is taken to have two channels instead of being
            // refused. No overlap test is needed here, since nothing has been granted yet.
            const int channels = listedChannels(s.fohDeviceId).value_or(2);
            if (const auto a = assignOutput(QStringLiteral("foh"), s.fohDeviceId, channels, s.fohRange)) {
                plan.roles.insert(QStringLiteral("foh"), *a);
                m_taken.append(Taken{s.fohDeviceId, a->range, QStringLiteral("foh")});
            } else {
                plan.silenced.insert(QStringLiteral("foh"));
            }
        }

        int position = 0;
        for (const Zone &zone : zones) {
            // Zones without an output of their own use up a position too, so the limit goes by
            // place in the list: index 11 can still be routed, index 12 cannot.
            const int at = position++;
            if (!zone.output)
                continue;
            const QString bus = QStringLiteral("zone:") + zone.id;
            RoutingProblem problem;
            problem.bus = bus;
            if (at >= maxRoutedZones) {
                problem.kind = RoutingProblem::tooManyZones;
                plan.problems.append(problem);
                continue;
            }
            // Still empty when there is no front-of-house device either; the zone is then reported
            // as deviceMissing.
            const QString deviceId = zone.output->device.isEmpty() ? s.fohDeviceId : zone.output->device;
            const std::optional<int> channels = deviceId.isEmpty() ? std::nullopt : listedChannels(deviceId);
            const AudioChannelRange range = zone.output->channels;
            if (!channels) {
                problem.kind = RoutingProblem::deviceMissing;
                problem.deviceId = deviceId;
                plan.problems.append(problem);
            } else if (range.first + range.count > *channels) {
                problem.kind = RoutingProblem::outputsBeyondDevice;
                problem.range = range;
                problem.deviceChannels = *channels;
                plan.problems.append(problem);
            } else if (const Taken *taken = takenOverlap(deviceId, range, false)) {
                problem.kind = RoutingProblem::outputsTaken;
                problem.otherBus = taken->bus;
                plan.problems.append(problem);
            } else {
                // plan.zones is keyed by the bare zone id, whereas problems and m_taken use the
                // prefixed bus key.
                plan.zones.insert(zone.id, OutputAssignment{deviceId, range, *channels});
                m_taken.append(Taken{deviceId, range, bus});
            }
        }

        // QMap iterates in key order, so the order of the languages' problems is the same for the
        // same snapshot.
        for (auto it = s.translationDevices.cbegin(); it != s.translationDevices.cend(); ++it) {
            assignSharedOutput(QStringLiteral("tr:") + it.key(), it.value(),
                               s.translationRanges.value(it.key(), AudioChannelRange()));
        }
        assignSharedOutput(QStringLiteral("monitor"), s.monitorDeviceId, s.monitorRange);

        if (!s.headphoneDeviceId.isEmpty()) {
            const QString &bus = binauralRoleName();
            // Unlike the monitor and the languages, headphones on an unlisted device are reported.
            const std::optional<int> channels = listedChannels(s.headphoneDeviceId);
            if (!channels) {
                RoutingProblem problem;
                problem.kind = RoutingProblem::deviceMissing;
                problem.bus = bus;
                problem.deviceId = s.headphoneDeviceId;
                plan.problems.append(problem);
            } else if (const auto a = assignOutput(bus, s.headphoneDeviceId, *channels, s.headphoneRange)) {
                // Any earlier grant blocks the headphones, not just a zone's: if front of house
                // holds {0, 2} on the same device, a request for {1, 2} is refused with "foh" as
                // the other bus.
                if (const Taken *taken = takenOverlap(s.headphoneDeviceId, a->range, false)) {
                    plan.silenced.insert(bus);
                    RoutingProblem problem;
                    problem.kind = RoutingProblem::outputsTaken;
                    problem.bus = bus;
                    problem.otherBus = taken->bus;
                    plan.problems.append(problem);
                } else {
                    // Set only once the outputs are granted, so an empty id in the plan means that
                    // the headphones got none.
                    plan.headphoneDeviceId = s.headphoneDeviceId;
                    plan.roles.insert(bus, *a);
                    m_taken.append(Taken{s.headphoneDeviceId, a->range, bus});
                }
            } else {
                plan.silenced.insert(bus);
            }
        }
    }

    AudioRoutingPlan plan;

private:
    // Held by reference, so the snapshot must outlive the builder.
    const AudioRoutingSnapshot &m_snapshot;
    QList<Taken> m_taken;
};

} // namespace

const QString &binauralRoleName()
{
    static const QString name = QStringLiteral("binaural");
    return name;
}

// Each plan needs a fresh builder, because build adds to the grants and problems already there.
AudioRoutingPlan buildRoutingPlan(const QList<Zone> &zones, const AudioRoutingSnapshot &snapshot)
{
    PlanBuilder builder(snapshot);
    builder.build(zones);
    return builder.plan;
}

} // namespace qiv
