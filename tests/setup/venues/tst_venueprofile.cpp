// The venue profile's JSON: defaults, unknown keys, dates, the audio roles and channel ranges.

#include "setup/venues/venueprofile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace qiv;

namespace {

// Gives the object of a JSON fixture. Malformed text ends the whole run, because fromJson would
// otherwise return a null document whose object() is empty, and a typo in a fixture would look
// like the empty-profile case.
QJsonObject parse(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", qPrintable(error.errorString()));
    return document.object();
}

} // namespace

class TestVenueProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyObject()
    {
        const VenueProfile profile = venueProfileFromJson(QJsonObject());
        QVERIFY(profile.id.isEmpty() && profile.name.isEmpty());
        // A missing key falls back to "QIV", yet the JSON below has only id and name, so a default
        // is not written out.
        QCOMPARE(profile.ndiName, QStringLiteral("QIV"));
        // The two dates show absence differently: lastUsedAt is an optional left unset, while
        // createdAt is a plain date left invalid.
        QVERIFY(!profile.roomModel && !profile.lastUsedAt && !profile.createdAt.isValid());
        QCOMPARE(venueProfileToJson(profile),
                 (QJsonObject{{QLatin1String("id"), QString()}, {QLatin1String("name"), QString()}}));
    }

    // Each row pairs an input with the JSON expected after reading it into a profile and writing
    // it again.
    void keysRead_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");

        // An empty string is a value of its own and must not be confused with a missing key, which
        // gives "QIV".
        QTest::newRow("empty ndi name kept") << QByteArray(R"({"ndiName": ""})")
                                             << QByteArray(R"({"id":"","name":"","ndiName":""})");
        // The number is ignored and the default takes over, which is then left out of the output.
        QTest::newRow("number as ndi name") << QByteArray(R"({"ndiName": 5})")
                                            << QByteArray(R"({"id":"","name":""})");
        // Inside the map a wrong type keeps its key: "audience" stays with an empty name instead
        // of disappearing.
        QTest::newRow("number as display name")
                << QByteArray(R"({"outputDisplayMap": {"audience": 3, "stage": "HDMI-2"}})")
                << QByteArray(R"({"id":"","name":"","outputDisplayMap":{"audience":"","stage":"HDMI-2"}})");
        // The order is by character code, not by alphabet: "A" (65) sorts before "a" (97), so
        // "Audience-2" comes first.
        QTest::newRow("disabled ids sorted")
                << QByteArray(R"({"disabledOutputIDs": ["stage", "Audience-2", "audience"]})")
                << QByteArray(R"({"id":"","name":"","disabledOutputIDs":["Audience-2","audience","stage"]})");
        // 10:00:00.250 at +02:00 is 08:00:00.250 UTC, and the fraction is lost in writing;
        // datesAndPresence() shows that reading keeps it.
        QTest::newRow("date to UTC without ms")
                << QByteArray(R"({"createdAt": "2024-05-01T10:00:00.250+02:00"})")
                << QByteArray(R"({"id":"","name":"","createdAt":"2024-05-01T08:00:00Z"})");
        QTest::newRow("unparsable last use dropped")
                << QByteArray(R"({"lastUsedAt": "yesterday"})")
                << QByteArray(R"({"id":"","name":""})");
        // Unknown keys survive at the top level and inside audioRoles, whatever their type, while
        // a known key of the wrong type is reset or left out.
        QTest::newRow("unknown keys kept, wrong types dropped")
                << QByteArray(R"({"id": "venue-1", "name": 4, "colour": "red",
                                  "audioRoles": {"foh": "sink-a", "future": [1], "monitor": 3}})")
                << QByteArray(R"({"id":"venue-1","name":"","colour":"red","audioRoles":{"foh":"sink-a","future":[1]}})");
        // Unknown keys alone are enough for audioRoles to be written, so a test for an empty
        // object has to count them.
        QTest::newRow("audio roles of extra only")
                << QByteArray(R"({"audioRoles": {"mixer": true}})")
                << QByteArray(R"({"id":"","name":"","audioRoles":{"mixer":true}})");
        // A first of -3 comes out as 0 and a count of 7 as 2, while a count of 1 stays. A bad
        // monitorChannels is dropped, but a bad entry under translationChannels becomes the
        // default range 0, 2.
        QTest::newRow("channel ranges")
                << QByteArray(R"({"audioRoles": {"fohChannels": {"first": -3, "count": 7},
                                  "monitorChannels": 3, "binauralChannels": {"count": 1},
                                  "translationChannels": {"es": 5}}})")
                << QByteArray(R"({"id":"","name":"","audioRoles":{"fohChannels":{"first":0,"count":2},
                                  "binauralChannels":{"first":0,"count":1},
                                  "translationChannels":{"es":{"first":0,"count":2}}}})");
        // A room model of the wrong type still counts as present and is written with its default
        // size and listener position.
        QTest::newRow("azimuths and room")
                << QByteArray(R"({"translationAzimuths": {"es": -30, "fr": "x"}, "roomModel": 3,
                                  "spatialEnabled": true, "transcriptionLanguage": "auto"})")
                << QByteArray(R"({"id":"","name":"","translationAzimuths":{"es":-30,"fr":0},
                                  "roomModel":{"widthMeters":20,"depthMeters":30,"zones":[],
                                               "listenerPosition":{"x":10,"z":15}},
                                  "spatialEnabled":true,"transcriptionLanguage":"auto"})");
    }

    void keysRead()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        // Both sides are compared as parsed objects, so spacing and key order in the fixtures do
        // not matter, but the order inside arrays does.
        QCOMPARE(venueProfileToJson(venueProfileFromJson(parse(input))), parse(written));
    }

    void datesAndPresence()
    {
        const VenueProfile profile = venueProfileFromJson(parse(
                R"({"createdAt": "2024-05-01T10:00:00.250+02:00", "lastUsedAt": "no date"})"));
        QCOMPARE(profile.createdAt.toUTC(),
                 QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0, 250), Qt::UTC));
        // An unreadable date leaves the optional set but holding an invalid date. Code that tests
        // only for presence would take it for a real one.
        QVERIFY(profile.lastUsedAt && !profile.lastUsedAt->isValid());
        QCOMPARE(venueDateFromJson(QJsonValue(QStringLiteral("2024-05-01T08:00:00Z"))),
                 QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
    }

    void roundTrip()
    {
        VenueProfile profile;
        profile.id = newVenueId();
        profile.name = QStringLiteral("Main Hall");
        profile.description = QStringLiteral("Sundays");
        profile.outputDisplayMap = {{QStringLiteral("audience"), QStringLiteral("HDMI-1")},
                                    {QStringLiteral("audience-mirror-0"), QStringLiteral("DP-2")}};
        profile.disabledOutputIDs = {QStringLiteral("stage")};
        profile.ndiEnabled = true;
        profile.ndiName = QStringLiteral("Hall");
        profile.audioRoles.foh = QStringLiteral("alsa_output.pci");
        profile.audioRoles.translations = {{QStringLiteral("es"), QStringLiteral("sink-es")}};
        // The ranges here differ from the default 0, 2, so a range lost on the way would show up
        // in the comparison.
        profile.audioRoles.translationChannels = {{QStringLiteral("es"), AudioChannelRange{2, 1}}};
        profile.audioRoles.fohChannels = AudioChannelRange{4, 2};
        RoomModel room;
        Zone zone;
        zone.id = QStringLiteral("zone-1");
        zone.speakers = {RoomPoint{1, 2}};
        room.zones = {zone};
        profile.roomModel = room;
        profile.translationAzimuths = {{QStringLiteral("es"), 45}};
        // Whole seconds are needed in both dates: the writer drops milliseconds, and a fraction
        // would make the profile read back differ.
        profile.createdAt = QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
        profile.lastUsedAt = QDateTime(QDate(2024, 6, 1), QTime(9, 30), Qt::UTC);
        profile.extra = QJsonObject{{QLatin1String("future"), 1}};

        const VenueProfile back = venueProfileFromJson(venueProfileToJson(profile));
        QCOMPARE(back, profile);
        // The prefix takes 6 of the 14 characters, which leaves 8 for the part that tells venues
        // apart.
        QVERIFY(profile.id.startsWith(QLatin1String("venue-")) && profile.id.size() == 14);
        QCOMPARE(profile.id, profile.id.toLower());
    }
};

QTEST_GUILESS_MAIN(TestVenueProfile)

#include "tst_venueprofile.moc"
