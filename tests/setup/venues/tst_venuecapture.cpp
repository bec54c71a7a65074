// Capture and apply against real settings, a real audio router on the private sound server,
// and screen models: mirror indices, network outputs, venues made elsewhere, the language
// check and the language tags that may become settings keys.

#include "audio/audiorouter.h"
#include "engine/screenmodel.h"
#include "outputs/screenoutputsettings.h"
#include "setup/venues/venuecapture.h"
#include "setup/venues/venuestore.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"

#include <QAudioDevice>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

// Venue snapshots are captured from settings, screen outputs and an AudioRouter, then applied back
// after the state has been changed, and the results are compared key by key. Small helpers build
// the outputs and read single settings, and each test gets a fresh temporary home so that stored
// values don't carry over. The audio test needs a running sound server and is skipped without one;
// it goes on to check how a VenueStore ties its active venue to the router. The remaining tests
// are tables for screen matching, language differences and language tags.
Output output(const QString &id, OutputKind kind = OutputKind::hdmi, bool enabled = true)
{
    Output o;
    o.id = id;
    o.name = id;
    o.kind = kind;
    o.enabled = enabled;
    return o;
}

// One output for each case the capture tells apart: a local screen, a network output that is
// switched off, and a network output that is on.
ScreenModel sampleModel()
{
    ScreenModel model;
    model.outputs = {output(QStringLiteral("audience-1")),
                     output(QStringLiteral("ndi-1"), OutputKind::ndi, false),
                     output(QStringLiteral("spout-1"), OutputKind::spout)};
    return model;
}

// Reads through a QSettings object of its own. A missing key gives an invalid QVariant, which the
// tests use to tell a removed setting from an empty one.
QVariant setting(const QString &key)
{
    return QSettings().value(key);
}

} // namespace

class TestVenueCapture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A QSettings made without arguments takes its location from these two names, so they have
        // to be set before the first one is created.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    // Runs before each test function and each data row, so a setting written in one can't decide
    // the outcome of another.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void displaysCaptureAndApplyBack()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY2"));
        settings.setValue(QStringLiteral("screen/audience-1Display"), QStringLiteral("DISPLAY3"));
        settings.setValue(QStringLiteral("screen/ndi-1Display"), QStringLiteral("DISPLAY1"));
        // The gap in the middle is deliberate: it shows whether capture numbers the mirrors by
        // their slot in the list or by counting the filled ones.
        settings.setValue(QStringLiteral("screen/audienceMirrors"),
                          QStringList{"DISPLAY3", "", "DISPLAY4"});
        settings.sync();
        // Loaded, changed and saved as a whole, so the other fields of the role's output go back
        // as they were read.
        Output stage = loadScreenOutput(QStringLiteral("stage"));
        stage.enabled = false;
        saveScreenOutput(QStringLiteral("stage"), stage);

        AudioRouter router;
        const ScreenModel model = sampleModel();
        const VenueSnapshot snapshot = captureVenueSnapshot(model, router);
        const QMap<QString, QString> expected{
                {QStringLiteral("audience"), QStringLiteral("DISPLAY2")},
                {QStringLiteral("audience-1"), QStringLiteral("DISPLAY3")},
                {QStringLiteral("audience-mirror-0"), QStringLiteral("DISPLAY3")},
                {QStringLiteral("audience-mirror-2"), QStringLiteral("DISPLAY4")}};
        // The empty mirror slot is left out as well, but the one after it keeps its index:
        // DISPLAY4 is mirror 2, not mirror 1.
        QCOMPARE(snapshot.outputDisplayMap, expected); // the network output is left out
        // The set has two sources: ndi-1 is off in the model, stage in the settings. A network
        // output is thus recorded here although it has no entry in the display map.
        QCOMPARE(snapshot.disabledOutputIDs, (QSet<QString>{"ndi-1", "stage"}));
        QCOMPARE(snapshot.ndiName, QStringLiteral("QIV"));
        // The order is roles, then the model's outputs as listed, then mirrors. The empty slot
        // does have an id here, unlike in the captured map.
        QCOMPARE(venueOutputIds(model),
                 (QStringList{"audience", "stage", "audience-1", "ndi-1", "spout-1",
                              "audience-mirror-0", "audience-mirror-1", "audience-mirror-2"}));

        // Applied on another day: the settings go back to the captured state.
        settings.setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY1"));
        settings.setValue(QStringLiteral("screen/audienceMirrors"), QStringList{"DISPLAY1"});
        // The map holds no stage mirror, so applying it has to remove this list and not leave the
        // old mirror running.
        settings.setValue(QStringLiteral("screen/stageMirrors"), QStringList{"DISPLAY1"});
        QMap<QString, QString> map = expected;
        // A venue may carry a display for a network output. Applying it must not create a setting
        // for it, which is checked below with spout-1Display.
        map.insert(QStringLiteral("spout-1"), QStringLiteral("DISPLAY1"));
        settings.sync();
        // The empty last argument switches the check for connected displays off, so each local
        // entry is written. The mirror list comes back closed up, [DISPLAY3, DISPLAY4]: the
        // indices give the order, and the gap at 1 is not restored.
        applyOutputDisplayMap(map, model, {});
        QCOMPARE(setting(QStringLiteral("screen/audienceDisplay")).toString(),
                 QStringLiteral("DISPLAY2"));
        QCOMPARE(setting(QStringLiteral("screen/audienceMirrors")).toStringList(),
                 (QStringList{"DISPLAY3", "DISPLAY4"}));
        QVERIFY(!setting(QStringLiteral("screen/stageMirrors")).isValid());
        QVERIFY(!setting(QStringLiteral("screen/spout-1Display")).isValid());
        QCOMPARE(setting(QStringLiteral("screen/ndi-1Display")).toString(),
                 QStringLiteral("DISPLAY1")); // a network output's setting is left alone
        QVERIFY(!setting(QStringLiteral("screen/stageDisplay")).isValid());

        // Only connected displays are written; an unconnected one keeps the old setting.
        settings.setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY1"));
        settings.sync();
        // DISPLAY2 is not among the connected ones, so the audience stays on DISPLAY1. Of the two
        // mirrors DISPLAY3 falls away and DISPLAY4 is left.
        applyOutputDisplayMap(map, model, {QStringLiteral("DISPLAY1"), QStringLiteral("DISPLAY4")});
        QCOMPARE(setting(QStringLiteral("screen/audienceDisplay")).toString(),
                 QStringLiteral("DISPLAY1"));
        QCOMPARE(setting(QStringLiteral("screen/audienceMirrors")).toStringList(),
                 QStringList{"DISPLAY4"});

        // Outputs and roles switched on and off.
        ScreenModel changed = model;
        // The set is the full state and not a list of changes: audience-1 goes off because it is
        // named, and ndi-1, off in the sample, comes on because it isn't. The roles below behave
        // alike, which is why stage is on again.
        applyDisabledOutputs({QStringLiteral("audience-1")}, changed);
        QVERIFY(!changed.outputs.at(0).enabled && changed.outputs.at(1).enabled);
        applyDisabledRoles({QStringLiteral("audience")});
        QVERIFY(!loadScreenOutput(QStringLiteral("audience")).enabled);
        QVERIFY(loadScreenOutput(QStringLiteral("stage")).enabled);
    }

    void matching_data()
    {
        QTest::addColumn<QStringList>("mapped");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<bool>("matches");
        QTest::newRow("asks nothing of the screens") << QStringList() << QStringList() << true;
        // Role keys and mirror ids don't tell one PC from another, so a venue that names nothing
        // else still matches.
        QTest::newRow("a role key") << QStringList{"stage"} << QStringList() << true;
        QTest::newRow("only a mirror id") << QStringList{"stage-mirror-4"} << QStringList() << true;
        QTest::newRow("outputs this PC lacks") << QStringList{"mac-output-1"}
                                               << QStringList{"mac-output-2"} << false;
        // One known id is enough, and it may come from the disabled set: mac-output-1 is unknown
        // here, but ndi-1 is in the sample model.
        QTest::newRow("a local output switched off") << QStringList{"mac-output-1"}
                                                     << QStringList{"ndi-1"} << true;
    }

    void matching()
    {
        QFETCH(QStringList, mapped);
        QFETCH(QStringList, disabled);
        QFETCH(bool, matches);
        VenueProfile profile;
        for (const QString &id : mapped)
            profile.outputDisplayMap.insert(id, QStringLiteral("DISPLAY2"));
        profile.disabledOutputIDs = QSet<QString>(disabled.begin(), disabled.end());
        QCOMPARE(venueMatchesScreens(profile, sampleModel()), matches);
    }

    void audioRoutingCaptureAndApply()
    {
        QString why;
        if (!test::PulseAudioServer::isRunning(&why))
            QSKIP(qPrintable(why));
        const QString out = test::PulseAudioServer::pactl(
                {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                 QStringLiteral("sink_name=qiv_venue_hall")});
        // pactl prints the index of the loaded module, the only handle for unloading it later.
        // Without a number the test stops here.
        bool ok = false;
        const int module = out.trimmed().toInt(&ok);
        QVERIFY(ok);
        // Unloads the sink on each way out, failed checks included, since those return early. It
        // is declared before the router, so the router is destroyed first and the sink is still
        // there until then.
        const auto unload = qScopeGuard([module] { test::PulseAudioServer::unloadModule(module); });

        AudioRouter router;
        QByteArray sinkId;
        // The router learns of the new sink with some delay, so the lambda is called again until
        // the sink is listed, for up to 10 seconds. It also fills sinkId, which the rest of the
        // test depends on.
        QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (const QAudioDevice &device : router.audioOutputDevices()) {
                        if (device.id().contains("qiv_venue_hall"))
                            sinkId = device.id();
                    }
                    return !sinkId.isEmpty();
                }(),
                10000);
        router.setDeviceForRole(AudioRouter::frontOfHouse, sinkId);
        router.setChannels(AudioRouter::frontOfHouse, AudioChannelRange{0, 1});
        router.setTranslationDevice(QStringLiteral("es"), sinkId);
        router.setTranslationChannels(QStringLiteral("es"), AudioChannelRange{1, 1});
        router.setTranslationDevice(QStringLiteral("fr"), QByteArray());
        router.setAzimuth(QStringLiteral("es"), 30);
        router.setSpatialEnabled(true);

        const VenueSnapshot snapshot = captureVenueSnapshot(ScreenModel(), router);
        QCOMPARE(snapshot.audioRoles.foh, QString::fromUtf8(sinkId));
        QCOMPARE(snapshot.audioRoles.fohChannels, std::optional(AudioChannelRange{0, 1}));
        // A language without a device is not captured.
        QCOMPARE(snapshot.audioRoles.translations.keys(), QStringList{"es"});
        QCOMPARE(snapshot.audioRoles.translationChannels.value(QStringLiteral("es")),
                 (AudioChannelRange{1, 1}));
        QVERIFY(snapshot.spatialEnabled);

        // Another room's routing: es goes, de comes with an empty device, the sink plays
        // front of house again when the hall is applied back.
        VenueProfile other;
        // "x/../y" and "bad key" are not language tags and would otherwise become parts of
        // settings keys. They stand in two different maps because each map has to be checked on
        // its own.
        other.audioRoles.translations = {{QStringLiteral("de"), QString()},
                                         {QStringLiteral("x/../y"), QStringLiteral("sink")}};
        other.translationAzimuths = {{QStringLiteral("de"), 200},
                                     {QStringLiteral("bad key"), 5}};
        // Registered before the call that logs them. An expected message that doesn't arrive fails
        // the test, so these lines also check that the skipping is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipped the translation language x/../y"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipped the translation language bad key"));
        applyVenueAudioRouting(other, router);
        QCOMPARE(router.translationRoutes().keys(), QStringList{"de"});
        // The profile asks for 200, and the router's limit of 90 applies.
        QCOMPARE(router.azimuth(QStringLiteral("de")), 90.0);
        // Applying replaces the old routing instead of adding to it: the channels stored for es go
        // together with its device, and front of house is emptied because this venue names no
        // device for it.
        QVERIFY(!router.storedTranslationChannels(QStringLiteral("es")));
        QVERIFY(router.deviceIdForRole(AudioRouter::frontOfHouse).isEmpty());
        QVERIFY(!router.storedChannels(AudioRouter::frontOfHouse));
        QVERIFY(!router.spatialEnabled());
        QVERIFY(!QSettings().allKeys().join(QLatin1Char(' ')).contains(QLatin1String("bad key")));

        VenueProfile hall;
        hall.audioRoles = snapshot.audioRoles;
        hall.spatialEnabled = true;
        hall.translationAzimuths = {{QStringLiteral("es"), -45}};
        applyVenueAudioRouting(hall, router);
        // Asks for the device in use and not just the stored id, so this shows that the id from
        // the snapshot still leads to the real sink.
        QCOMPARE(router.outputDevice(AudioRouter::frontOfHouse).id(), sinkId);
        QVERIFY(!router.isRoleDeviceMissing(AudioRouter::frontOfHouse));
        QCOMPARE(router.channels(AudioRouter::frontOfHouse), (AudioChannelRange{0, 1}));
        QCOMPARE(router.translationRoutes().keys(), QStringList{"es"});
        QCOMPARE(router.translationChannels(QStringLiteral("es")), (AudioChannelRange{1, 1}));
        QCOMPARE(router.azimuth(QStringLiteral("es")), -45.0);
        QVERIFY(router.spatialEnabled());

        // The store ties the active venue to the router, both ways.
        VenueStore store(VenueStore::defaultPath());
        // With no active venue there is nothing to apply, and the return value says so.
        QVERIFY(!store.applyActiveAudioRouting(router));
        store.syncActiveAudioRouting(router, QString()); // no active venue: nothing
        QVERIFY(store.profiles().isEmpty());
        const QString id = store.createProfile(QStringLiteral("Hall"));
        store.updateFromSnapshot(id, snapshot);
        VenueProfile withExtra = *store.profile(id);
        // An entry the program has no field for. It has to survive the sync further down, which
        // rewrites the routing around it.
        withExtra.audioRoles.extra = QJsonObject{{QLatin1String("desk"), 1}};
        withExtra.translationAzimuths = {{QStringLiteral("es"), 10}};
        store.updateProfile(withExtra);
        store.setActiveId(id);
        // Puts the router into a different state first; otherwise the checks after applying the
        // active venue would pass without it having done anything.
        applyVenueAudioRouting(other, router);
        QVERIFY(store.applyActiveAudioRouting(router));
        QCOMPARE(router.deviceIdForRole(AudioRouter::frontOfHouse), sinkId);
        QCOMPARE(router.azimuth(QStringLiteral("es")), 10.0);
        router.removeTranslation(QStringLiteral("es"));
        // The language is given with blanks and in capitals, yet the entries stored under es have
        // to go, the azimuth along with the device.
        store.syncActiveAudioRouting(router, QStringLiteral(" ES "));
        QVERIFY(store.profile(id)->audioRoles.translations.isEmpty());
        QVERIFY(store.profile(id)->translationAzimuths.isEmpty());
        QCOMPARE(store.profile(id)->audioRoles.extra.value(QLatin1String("desk")).toInt(), 1);
    }

    void languageCheck_data()
    {
        QTest::addColumn<QString>("venue");
        QTest::addColumn<QString>("global");
        QTest::addColumn<bool>("differs");
        QTest::addColumn<QString>("venueLabel");
        QTest::addColumn<QString>("globalLabel");
        // An empty global setting counts as "en", and blanks around the venue's language are
        // dropped before comparing, so " es " differs and is shown as "es".
        QTest::newRow("blanks against empty") << " es " << "" << true << "es" << "en";
        QTest::newRow("auto against auto") << "auto" << "auto" << false << "Auto-detect"
                                           << "Auto-detect";
        QTest::newRow("auto against en") << "auto" << "en" << true << "Auto-detect" << "en";
        // A venue without a language can't disagree with anything, so both labels stay empty even
        // though the global one is "de".
        QTest::newRow("no preference") << "" << "de" << false << "" << "";
        QTest::newRow("same") << "de" << "de" << false << "de" << "de";
    }

    void languageCheck()
    {
        QFETCH(QString, venue);
        QFETCH(QString, global);
        const VenueLanguageCheck check = checkVenueLanguage(venue, global);
        QTEST(check.differs, "differs");
        QTEST(check.venueLabel, "venueLabel");
        QTEST(check.globalLabel, "globalLabel");
        // The language field keeps the raw value: for "auto" it holds "auto" while the label reads
        // "Auto-detect".
        QCOMPARE(check.language, venue.trimmed());
    }

    void languageTags_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("tag");
        QTest::newRow("two letters") << "es" << true;
        QTest::newRow("region") << "zh-tw" << true;
        // 8 letters, a hyphen and 7 digits make 16 characters, the longest tag accepted; the next
        // row has one digit more.
        QTest::newRow("sixteen") << "abcdefgh-1234567" << true;
        QTest::newRow("seventeen") << "abcdefgh-12345678" << false;
        // QSettings reads a slash as the border between groups, so a code with one in it would
        // store its value under a different, nested key.
        QTest::newRow("slash") << "es/x" << false;
        QTest::newRow("space") << "e s" << false;
        QTest::newRow("empty") << "" << false;
    }

    void languageTags()
    {
        QFETCH(QString, code);
        QTEST(isLanguageTag(code), "tag");
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestVenueCapture)

#include "tst_venuecapture.moc"
