// The routing plan: who gets which outputs, the refusals in the order they are found, and the
// buses left silent.

#include "audio/routingplan.h"

#include <QtTest>

using namespace qiv;

namespace {

// An empty device means that the zone follows the front-of-house device. With that on B, a zone at
// 2+2 is planned as B/2+2/8.
Zone zone(const QString &id, const QString &device, int first, int count)
{
    Zone z;
    z.id = id;
    z.output = AudioOutputTarget{device, AudioChannelRange{first, count}};
    return z;
}

// Leaves the output at its default. Such a zone appears neither among the routes nor among the
// problems, yet it counts towards the limit on zones.
Zone unrouted(const QString &id)
{
    Zone z;
    z.id = id;
    return z;
}

QString range(const AudioChannelRange &r)
{
    // Written as first+count, with channels counted from zero: 2+2 stands for channels 2 and 3.
    return QStringLiteral("%1+%2").arg(r.first).arg(r.count);
}

// One line per part of the plan, so that a table row reads like the plan itself.
QString describe(const AudioRoutingPlan &plan)
{
    QStringList parts;
    QStringList zones;
    for (auto it = plan.zones.cbegin(); it != plan.zones.cend(); ++it)
        zones << QStringLiteral("%1=%2/%3/%4").arg(it.key(), it->deviceId, range(it->range)).arg(it->deviceChannels);
    QStringList roles;
    for (auto it = plan.roles.cbegin(); it != plan.roles.cend(); ++it)
        roles << QStringLiteral("%1=%2/%3/%4").arg(it.key(), it->deviceId, range(it->range)).arg(it->deviceChannels);
    // Kept in the plan's own order, since the order in which refusals are found is part of what
    // the rows check.
    QStringList problems;
    for (const RoutingProblem &p : plan.problems) {
        // There is no default branch, so a kind without a case adds nothing to the text. A new
        // kind needs its own line here.
        switch (p.kind) {
        case RoutingProblem::deviceMissing: problems << QStringLiteral("missing(%1:%2)").arg(p.bus, p.deviceId); break;
        case RoutingProblem::outputsBeyondDevice:
            // For example, the range 1+2 for foh on a two-channel device reads beyond(foh:1+2/2).
            problems << QStringLiteral("beyond(%1:%2/%3)").arg(p.bus, range(p.range)).arg(p.deviceChannels);
            break;
        case RoutingProblem::outputsTaken: problems << QStringLiteral("taken(%1>%2)").arg(p.bus, p.otherBus); break;
        case RoutingProblem::tooManyZones: problems << QStringLiteral("tooMany(%1)").arg(p.bus); break;
        }
    }
    QStringList silenced(plan.silenced.cbegin(), plan.silenced.cend());
    // Sorted so that the text does not depend on the order in which the plan holds these buses.
    silenced.sort();
    // An empty section still prints its label and the space after it, so the expected strings have
    // to contain "roles: ; " and the like exactly.
    parts << QStringLiteral("zones: ") + zones.join(QLatin1Char(' '))
          << QStringLiteral("roles: ") + roles.join(QLatin1Char(' '))
          << QStringLiteral("problems: ") + problems.join(QLatin1Char(' '))
          << QStringLiteral("silenced: ") + silenced.join(QLatin1Char(' '))
          << QStringLiteral("headphones: ") + plan.headphoneDeviceId;
    return parts.join(QLatin1String("; "));
}

AudioRoutingSnapshot outputs()
{
    AudioRoutingSnapshot s;
    // Channel counts per device: two on A, eight on B, one on M. Rows begin with a fresh copy, so
    // nothing set for one row carries over to the next.
    s.outputs = {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 8}, {QStringLiteral("M"), 1}};
    return s;
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope and ahead of the first
// use of the type in addColumn.
Q_DECLARE_METATYPE(AudioRoutingSnapshot)

class TestRoutingPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plan_data()
    {
        QTest::addColumn<QList<Zone>>("zones");
        QTest::addColumn<AudioRoutingSnapshot>("snapshot");
        QTest::addColumn<QString>("expected");

        AudioRoutingSnapshot s = outputs();
        s.fohDeviceId = QStringLiteral("A");
        QTest::newRow("no room model")
                << QList<Zone>() << s
                << "zones: ; roles: foh=A/0+2/2; problems: ; silenced: ; headphones: ";

        s = outputs();
        // With no range set, front of house shrinks to the single channel and reports no problem.
        s.fohDeviceId = QStringLiteral("M");
        QTest::newRow("one-channel device") << QList<Zone>() << s
                << "zones: ; roles: foh=M/0+1/1; problems: ; silenced: ; headphones: ";

        s = outputs();
        s.fohDeviceId = QStringLiteral("A");
        // Channels 1 and 2 on a device that has 0 and 1: first plus count is 3, above 2. The range
        // is refused whole, not shortened.
        s.fohRange = {1, 2};
        QTest::newRow("range beyond the device") << QList<Zone>() << s
                << "zones: ; roles: ; problems: beyond(foh:1+2/2); silenced: foh; headphones: ";

        s = outputs();
        // Z is not among the outputs. Front of house is still planned on it, with two channels
        // assumed and no problem reported.
        s.fohDeviceId = QStringLiteral("Z");
        QTest::newRow("unlisted front of house counts two channels") << QList<Zone>() << s
                << "zones: ; roles: foh=Z/0+2/2; problems: ; silenced: ; headphones: ";

        s = outputs();
        // Both zones follow B. Front of house holds 0+2, so z1 is refused and z2 gets 2+2, whereas
        // the monitor may share the front-of-house outputs. A refused zone shows up under problems
        // but not under silenced.
        s.fohDeviceId = QStringLiteral("B");
        s.monitorDeviceId = QStringLiteral("B");
        QTest::newRow("zone on front of house outputs; monitor shares them")
                << QList<Zone>{zone(QStringLiteral("z1"), QString(), 0, 2),
                               zone(QStringLiteral("z2"), QString(), 2, 2)}
                << s
                << "zones: z2=B/2+2/8; roles: foh=B/0+2/8 monitor=B/0+2/8; "
                   "problems: taken(zone:z1>foh); silenced: ; headphones: ";

        s = outputs();
        QList<Zone> many;
        // Twelve zones use up the limit even though they have no outputs, so z13 is refused
        // although B is free.
        for (int i = 1; i <= 12; ++i)
            many << unrouted(QStringLiteral("u%1").arg(i));
        many << zone(QStringLiteral("z13"), QStringLiteral("B"), 0, 2);
        QTest::newRow("thirteenth zone") << many << s
                << "zones: ; roles: ; problems: tooMany(zone:z13); silenced: ; headphones: ";

        s = outputs();
        // Three refusals in zone order: z1 has no front of house to follow, hence the empty id; X
        // is not listed; and 7+2 ends at 9 on an eight-channel device.
        QTest::newRow("zone without any device")
                << QList<Zone>{zone(QStringLiteral("z1"), QString(), 0, 2),
                               zone(QStringLiteral("z2"), QStringLiteral("X"), 0, 2),
                               zone(QStringLiteral("z3"), QStringLiteral("B"), 7, 2)}
                << s
                << "zones: ; roles: ; problems: missing(zone:z1:) missing(zone:z2:X) "
                   "beyond(zone:z3:7+2/8); silenced: ; headphones: ";

        s = outputs();
        s.fohDeviceId = QStringLiteral("A");
        // Spanish has no range and defaults to 0+2, which z1 already holds. French fits at 4+2,
        // which then blocks the headphones on the same channels. German has no device and leaves
        // no trace. Zones are therefore placed before languages, and languages before headphones.
        s.translationDevices = {{QStringLiteral("es"), QStringLiteral("B")},
                                {QStringLiteral("fr"), QStringLiteral("B")},
                                {QStringLiteral("de"), QString()}};
        s.translationRanges = {{QStringLiteral("fr"), AudioChannelRange{4, 2}}};
        s.headphoneDeviceId = QStringLiteral("B");
        s.headphoneRange = {4, 2};
        QTest::newRow("language on zone outputs; headphones on a language")
                << QList<Zone>{zone(QStringLiteral("z1"), QStringLiteral("B"), 0, 2)} << s
                << "zones: z1=B/0+2/8; roles: foh=A/0+2/2 tr:fr=B/4+2/8; "
                   "problems: taken(tr:es>zone:z1) taken(binaural>tr:fr); "
                   "silenced: binaural tr:es; headphones: ";

        s = outputs();
        // A missing headphone device is a problem but does not put binaural under silenced, unlike
        // the outputs taken in the row above.
        s.headphoneDeviceId = QStringLiteral("X");
        QTest::newRow("headphone device missing") << QList<Zone>() << s
                << "zones: ; roles: ; problems: missing(binaural:X); silenced: ; headphones: ";

        s = outputs();
        s.fohDeviceId = QStringLiteral("A");
        s.headphoneDeviceId = QStringLiteral("B");
        // 6+2 ends exactly at B's eight channels, so it fits. The plan names a headphone device
        // when the bus really is routed.
        s.headphoneRange = {6, 2};
        QTest::newRow("headphones routed") << QList<Zone>() << s
                << "zones: ; roles: binaural=B/6+2/8 foh=A/0+2/2; problems: ; silenced: ; "
                   "headphones: B";
    }
    void plan()
    {
        QFETCH(QList<Zone>, zones);
        QFETCH(AudioRoutingSnapshot, snapshot);
        QFETCH(QString, expected);
        // Comparing one string means that a failure prints the whole plan beside the expected one.
        QCOMPARE(describe(buildRoutingPlan(zones, snapshot)), expected);
    }
};

QTEST_GUILESS_MAIN(TestRoutingPlan)
#include "tst_routingplan.moc"
