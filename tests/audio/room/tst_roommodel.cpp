// The room model's JSON form, the tone normalisers and the zone delay rule.

#include "audio/room/roommodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace qiv;

// Feeds JSON objects, some parsed from text and some built in code, through the room and zone
// readers, checks the fields that come out, and writes models back to compare the two forms. The
// tone normalisers and the delay rule are also called directly with edge values. A slot with a
// _data partner runs once per row and fetches that row's columns by name. There is no member
// state: each case builds its own room or zone, so the order of the cases does not matter.
class TestRoomModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyObjectsReadAsDefaults()
    {
        const RoomModel room = roomModelFromJson(QJsonObject());
        QCOMPARE(room.widthMeters, 20.0);
        QCOMPARE(room.depthMeters, 30.0);
        QCOMPARE(room.listenerPosition, (RoomPoint{10, 15}));
        const QJsonObject written = roomModelToJson(room);
        // toArray() gives an empty array for an absent key as well, so this holds whether or not
        // the key is written.
        QCOMPARE(written.value(QLatin1String("zones")).toArray().size(), 0);
        QCOMPARE(written.value(QLatin1String("listenerPosition")).toObject(),
                 (QJsonObject{{QLatin1String("x"), 10}, {QLatin1String("z"), 15}}));
        // An empty listener object is the corner, not the default.
        QCOMPARE(roomModelFromJson(QJsonObject{{QLatin1String("listenerPosition"), QJsonObject()}})
                         .listenerPosition,
                 (RoomPoint{0, 0}));

        const Zone zone = zoneFromJson(QJsonObject());
        QVERIFY(zone.id.isEmpty() && !zone.output && !zone.manualDelayMs && zone.tone.isFlat());
        const QJsonObject z = zoneToJson(zone);
        // Unset optionals and a flat tone leave no key behind, so a written zone still tells "not
        // set" from a set value such as a manual delay of 0.
        QVERIFY(!z.contains(QLatin1String("manualDelayMs")) && !z.contains(QLatin1String("output"))
                && !z.contains(QLatin1String("eq")));
    }

    void roundTripKeepsUnknownKeysAndNormalises()
    {
        // The text mixes keys the model does not know, at room and at zone level, with numbers
        // outside their ranges and a bare 5 among the zones.
        const QByteArray text = R"({"widthMeters": 18, "depthMeters": 25, "paint": "blue",
            "zones": [{"id": "zone-1", "name": "Foyer", "origin": {"x": 8, "z": 0},
                       "widthMeters": 4, "depthMeters": 4, "speakers": [{"x": 10, "z": 2}],
                       "trimDB": -6, "manualDelayMs": 12.5, "colour": 3,
                       "output": {"device": "sink-a", "channels": {"first": -3, "count": 7}},
                       "eq": {"lowCutHz": 135, "bassDb": 20, "midDb": -1, "midHz": 9000,
                              "trebleDb": 2}}, 5]})";
        const RoomModel room = roomModelFromJson(QJsonDocument::fromJson(text).object());
        QCOMPARE(room.zones.size(), 2);
        const Zone &zone = room.zones.first();
        QCOMPARE(zone.output->device, QStringLiteral("sink-a"));
        // The first channel -3 is raised to 0 and the count 7 is lowered to 2.
        QCOMPARE(zone.output->channels, (AudioChannelRange{0, 2}));
        // 135 Hz lies midway between the steps 120 and 150 and goes to the lower one. Bass 20 is
        // cut to 12 and mid frequency 9000 to 4000, while -1 and 2 are in range and stay.
        QCOMPARE(zone.tone, (ZoneTone{120, 12, -1, 4000, 2}));
        QCOMPARE(*zone.manualDelayMs, 12.5);
        // The bare 5 is not dropped: it reads as a zone with no id, which is why two zones were
        // counted above.
        QVERIFY(room.zones.at(1).id.isEmpty());

        const QJsonObject written = roomModelToJson(room);
        QCOMPARE(written.value(QLatin1String("paint")).toString(), QStringLiteral("blue"));
        const QJsonObject z = written.value(QLatin1String("zones")).toArray().first().toObject();
        QCOMPARE(z.value(QLatin1String("colour")).toInt(), 3);
        // Reading the written form again must change nothing, so each normalised value has to map
        // to itself: 120 stays 120 and 12 stays 12.
        QCOMPARE(roomModelFromJson(written), room);
        // An output with the front-of-house device writes no "device".
        Zone foh = zone;
        foh.output->device.clear();
        QVERIFY(!zoneToJson(foh).value(QLatin1String("output")).toObject().contains(
                QLatin1String("device")));
    }

    void toneNormalisers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("lowCut");
        QTest::addColumn<double>("db");
        QTest::addColumn<double>("midHz");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // NaN does not fall to the lower end of the range: the mid frequency becomes 1000, whereas
        // 0 in the next row becomes 250.
        QTest::newRow("nan") << nan << 0 << 0.0 << 1000.0;
        QTest::newRow("zero") << 0.0 << 0 << 0.0 << 250.0;
        // The low cut is not a plain nearest-step choice: 1 is closer to 0 than to 80, yet gives
        // 80. Zero and the negative row give 0.
        QTest::newRow("one") << 1.0 << 80 << 1.0 << 250.0;
        QTest::newRow("100 ties low") << 100.0 << 80 << 12.0 << 250.0;
        QTest::newRow("135 ties low") << 135.0 << 120 << 12.0 << 250.0;
        // 140 is 20 away from 120 but only 10 from 150, so it goes up.
        QTest::newRow("140") << 140.0 << 150 << 12.0 << 250.0;
        QTest::newRow("-20") << -20.0 << 0 << -12.0 << 250.0;
        QTest::newRow("10000") << 10000.0 << 150 << 12.0 << 4000.0;
    }
    void toneNormalisers()
    {
        QFETCH(double, value);
        QTEST(snapLowCutHz(value), "lowCut");
        QTEST(clampToneDb(value), "db");
        QTEST(clampMidHz(value), "midHz");
    }

    void zoneDelay()
    {
        RoomModel room;
        Zone zone;
        zone.origin = {8, 0};
        zone.widthMeters = 4;
        zone.depthMeters = 4;
        // Without speakers or a manual delay there is no distance to work from, and the result is
        // 0.
        QCOMPARE(room.zoneDelayMs(zone, 343), 0.0);
        zone.speakers = {{10, 2}, {12, 2}};
        // The speakers differ by 2 m along x, so at 343 m/s the delay is 2 / 343 s, about 5.83 ms.
        // The tolerance absorbs floating-point rounding.
        QVERIFY(std::abs(room.zoneDelayMs(zone, 343) - 2 / 343.0 * 1000) < 1e-9);
        zone.manualDelayMs = 40;
        // A manual delay replaces the computed 5.83 ms; it is not added to it.
        QCOMPARE(room.zoneDelayMs(zone, 343), 40.0);
        // Held to one second, also for a speaker far away and a manual delay set in code.
        zone.manualDelayMs.reset();
        zone.speakers = {{10, 2}, {10, 2000}};
        // 1998 m would take about 5825 ms, so the ceiling decides the result.
        QCOMPARE(room.zoneDelayMs(zone, 343), 1000.0);
        zone.manualDelayMs = 5000;
        QCOMPARE(room.zoneDelayMs(zone, 343), 1000.0);
    }

    // Files and other computers: numbers that are not finite, and delays and levels out of range.
    void outsideValuesAreHeld_data()
    {
        QTest::addColumn<QJsonObject>("zone");
        QTest::addColumn<double>("trim");
        QTest::addColumn<double>("delay");
        QTest::addColumn<double>("width");
        QTest::newRow("in range") << QJsonDocument::fromJson(R"({"trimDB": -6, "manualDelayMs": 25, "widthMeters": 4})").object()
                                  << -6.0 << 25.0 << 4.0;
        // No width is given here, and a missing one reads as 0.
        QTest::newRow("too loud, too late") << QJsonDocument::fromJson(R"({"trimDB": 40, "manualDelayMs": 99999})").object()
                                            << 12.0 << 1000.0 << 0.0;
        QTest::newRow("too quiet, negative") << QJsonDocument::fromJson(R"({"trimDB": -200, "manualDelayMs": -5})").object()
                                             << -60.0 << 0.0 << 0.0;
        // Not in JSON text, but in objects made by code (the library sync builds them).
        const double inf = std::numeric_limits<double>::infinity();
        // Numbers that are not finite become 0 and are not held to the nearer limit: an infinite
        // trim gives 0, not 12.
        QTest::newRow("infinite numbers") << QJsonObject{{"trimDB", inf}, {"manualDelayMs", -inf},
                                                         {"widthMeters", std::nan("")}}
                                          << 0.0 << 0.0 << 0.0;
        // A null under the key still counts as a delay and sets it to 0, while a missing key
        // leaves it unset.
        QTest::newRow("null delay") << QJsonDocument::fromJson(R"({"manualDelayMs": null})").object() << 0.0 << 0.0 << 0.0;
    }
    void outsideValuesAreHeld()
    {
        QFETCH(QJsonObject, zone);
        const Zone read = zoneFromJson(zone);
        QTEST(read.trimDB, "trim");
        // The rows all contain the key, so the optional must hold a value before it is
        // dereferenced below.
        QVERIFY(read.manualDelayMs);
        QTEST(*read.manualDelayMs, "delay");
        QTEST(read.widthMeters, "width");
        const double inf = std::numeric_limits<double>::infinity();
        const RoomModel room
                = roomModelFromJson(QJsonObject{{"widthMeters", inf}, {"depthMeters", -inf}});
        // A room falls back to its default size for infinite numbers, where a zone's width falls
        // to 0.
        QCOMPARE(room.widthMeters, 20.0);
        QCOMPARE(room.depthMeters, 30.0);
    }
};

QTEST_GUILESS_MAIN(TestRoomModel)
#include "tst_roommodel.moc"
