/*
 * Runs an AudioRouter against QSettings and a live PulseAudio server. The settings tests open a
 * TempHome before the router, then compare the stored keys with what the router answers for messy
 * or out-of-range values. The device tests load null sinks through pactl, wait in real time until
 * Qt lists them, and then move a FakeClock by hand so that the router's polling and settle time
 * pass at once. Loaded modules go into one list shared by the tests, which cleanupTestCase empties
 * on the server at the end.
 */
#include "audio/audiorouter.h"
#include "support/fakeclock.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace qiv;
using qiv::test::FakeClock;
using qiv::test::PulseAudioServer;

// Qt Test runs the slots on one object, so m_modules outlives the single test. A failing QVERIFY
// returns from its slot at once and skips the unplug at its end; the list is what lets
// cleanupTestCase still find that module.
class TestRouter : public QObject
{
    Q_OBJECT

    QList<int> m_modules;

    // A null sink that Qt lists as an output; returns its module or -1.
    int plugSink(const QString &name)
    {
        // On success pactl prints the index of the new module, and that index is the handle needed
        // to unload it again.
        const QString out = PulseAudioServer::pactl({QStringLiteral("load-module"),
                                                     QStringLiteral("module-null-sink"),
                                                     QStringLiteral("sink_name=") + name});
        bool ok = false;
        // Empty output or an error text does not parse, so ok stays false, nothing is recorded and
        // the caller gets -1. Callers test for >= 0 because 0 counts as a valid index.
        const int module = out.trimmed().toInt(&ok);
        if (ok)
            m_modules.append(module);
        return ok ? module : -1;
    }
    void unplug(int module)
    {
        // The index also leaves the list; otherwise cleanupTestCase would unload it a second time,
        // when the module is already gone.
        PulseAudioServer::unloadModule(module);
        m_modules.removeAll(module);
    }
    static bool listed(const QByteArray &id)
    {
        // Asks Qt afresh on each call, since the QTRY macros call this repeatedly until the answer
        // changes. On PulseAudio the device id is the sink name as bytes, which is why the tests
        // pass the name in UTF-8.
        const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
        return std::any_of(outputs.cbegin(), outputs.cend(),
                           [&](const QAudioDevice &d) { return d.id() == id; });
    }
    static QString sinkName(const char *what)
    {
        // The process id keeps two runs on the same sound server apart: "foh" in process 4711
        // becomes qiv_t_router_foh_4711.
        return QStringLiteral("qiv_t_router_%1_%2")
                .arg(QLatin1String(what))
                .arg(QCoreApplication::applicationPid());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // A failure in initTestCase stops the whole run, so without a sound server no later test
        // reports misleading errors.
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        // The front-of-house tests compare ids with the default output. Were it null, two empty
        // ids would match and prove nothing.
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(),
                 "the sound server has no default sink");
    }
    void cleanupTestCase()
    {
        // Walks the list directly instead of calling unplug, which would remove entries from it
        // during the loop.
        for (int module : std::as_const(m_modules))
            PulseAudioServer::unloadModule(module);
    }

    void channelRanges_data()
    {
        // The stored column tells whether the text parses as a range at all; first and count are
        // what the router hands out after limiting them. Text that does not parse yields the
        // default, channels 0 and 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("mono on channel 3") << QStringLiteral("3,1") << true << 3 << 1;
        // Parses, so it counts as stored, but first is raised from -2 to 0 and count lowered from
        // 5 to 2.
        QTest::newRow("negative first, wide count") << QStringLiteral("-2,5") << true << 0 << 2;
        // A count below one is raised to 1, while first stays at 4.
        QTest::newRow("zero count") << QStringLiteral("4,0") << true << 4 << 1;
        QTest::newRow("pair") << QStringLiteral("0,2") << true << 0 << 2;
        QTest::newRow("not a number") << QStringLiteral("a,2") << false << 0 << 2;
        QTest::newRow("three parts") << QStringLiteral("1,2,3") << false << 0 << 2;
        QTest::newRow("one part") << QStringLiteral("4") << false << 0 << 2;
        QTest::newRow("empty part") << QStringLiteral("4,") << false << 0 << 2;
        // A null string, unlike an empty one, makes the test write no key.
        QTest::newRow("absent") << QString() << false << 0 << 2;
    }
    void channelRanges()
    {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(int, first);
        QFETCH(int, count);
        test::TempHome home;
        AudioRouter router;
        if (!text.isNull()) {
            QSettings().setValue(QStringLiteral("audio/channels/monitor"), text);
            QSettings().setValue(QStringLiteral("audio/translationChannels/fr"), text);
        }
        QCOMPARE(router.storedChannels(AudioRouter::stageMonitor).has_value(), stored);
        QCOMPARE(router.channels(AudioRouter::stageMonitor), (AudioChannelRange{first, count}));
        // The key was written as "fr"; the router has to trim and lower-case the language to find
        // it.
        QCOMPARE(router.translationChannels(QStringLiteral(" FR ")),
                 (AudioChannelRange{first, count}));
    }

    void writesAndAnnounces()
    {
        test::TempHome home;
        AudioRouter router;
        QSignalSpy changed(&router, &AudioRouter::changed);
        router.setChannels(AudioRouter::binauralHeadphones, AudioChannelRange{6, 3});
        // The count of 3 is stored as given and limited to 2 on reading, so the settings text and
        // channels() differ on purpose here.
        QCOMPARE(QSettings().value(QStringLiteral("audio/channels/binaural")).toString(),
                 QStringLiteral("6,3"));
        QCOMPARE(router.channels(AudioRouter::binauralHeadphones), (AudioChannelRange{6, 2}));
        router.setChannels(AudioRouter::binauralHeadphones, std::nullopt);
        // Passing nullopt removes the key rather than writing a default range.
        QVERIFY(!QSettings().contains(QStringLiteral("audio/channels/binaural")));

        router.setAzimuth(QStringLiteral("FR"), 120);
        // Azimuths, unlike channel ranges, are limited before they are stored: 120 is written as
        // 90.
        QCOMPARE(QSettings().value(QStringLiteral("audio/azimuth/fr")).toDouble(), 90.0);
        router.setAzimuth(QStringLiteral("fr"), -100);
        QCOMPARE(router.azimuth(QStringLiteral("Fr")), -90.0);
        QCOMPARE(router.azimuth(QStringLiteral("es")), 0.0);

        router.setTranslationDevice(QStringLiteral("  DE "), QByteArrayLiteral("sink-de"));
        QCOMPARE(QSettings().value(QStringLiteral("audio/translation/de")).toByteArray(),
                 QByteArrayLiteral("sink-de"));
        router.setTranslationDevice(QStringLiteral("fr"), QByteArrayLiteral("sink-fr"));
        // An empty device id keeps the language in the routes with no device. It takes
        // removeTranslation to drop the entry.
        router.setTranslationDevice(QStringLiteral("de"), QByteArray());
        QMap<QString, QByteArray> routes = router.translationRoutes();
        // QMap sorts its keys, so the order does not depend on which language was set first.
        QCOMPARE(routes.keys(), (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
        QCOMPARE(routes.value(QStringLiteral("de")), QByteArray());
        QCOMPARE(routes.value(QStringLiteral("fr")), QByteArrayLiteral("sink-fr"));
        // A stored device that is not connected is null.
        QVERIFY(router.translationDevice(QStringLiteral("fr")).isNull());

        // A language that is blank after trimming has no key to write to, so neither call may
        // announce a change.
        const int before = int(changed.size());
        router.setTranslationDevice(QStringLiteral("   "), QByteArrayLiteral("x"));
        router.setTranslationChannels(QString(), AudioChannelRange{});
        QCOMPARE(int(changed.size()), before);

        router.setTranslationChannels(QStringLiteral("FR"), AudioChannelRange{2, 1});
        // Removal has to clear the device, the channels and the azimuth together, or a language
        // added again would inherit old values. The azimuth key dates from the setAzimuth calls
        // above.
        router.removeTranslation(QStringLiteral(" Fr"));
        routes = router.translationRoutes();
        QCOMPARE(routes.keys(), (QStringList{QStringLiteral("de")}));
        QVERIFY(!QSettings().contains(QStringLiteral("audio/azimuth/fr")));
        QVERIFY(!QSettings().contains(QStringLiteral("audio/translation/fr")));
        QVERIFY(!QSettings().contains(QStringLiteral("audio/translationChannels/fr")));

        QVERIFY(!router.spatialEnabled());
        router.setSpatialEnabled(true);
        QVERIFY(router.spatialEnabled());
        // Ten calls above change something: two for channels, two for azimuth, three for devices,
        // and one each for translation channels, removal and spatial. The two blank ones do not
        // count.
        QVERIFY(changed.size() >= 10);
    }

    void roles()
    {
        QCOMPARE(AudioRouter::roleId(AudioRouter::frontOfHouse), QStringLiteral("foh"));
        QCOMPARE(AudioRouter::roleId(AudioRouter::stageMonitor), QStringLiteral("monitor"));
        QCOMPARE(AudioRouter::roleId(AudioRouter::binauralHeadphones), QStringLiteral("binaural"));
        // For a value without a role of its own, roleId answers with the front-of-house id,
        // whereas roleLabel stays empty.
        QCOMPARE(AudioRouter::roleId(static_cast<AudioRouter::Role>(7)), QStringLiteral("foh"));
        QCOMPARE(AudioRouter::roleLabel(AudioRouter::frontOfHouse),
                 QStringLiteral("Front-of-house (FOH)"));
        QCOMPARE(AudioRouter::roleLabel(static_cast<AudioRouter::Role>(7)), QString());

        // Nothing assigned: front of house plays on the default, the others nowhere.
        test::TempHome home;
        AudioRouter router;
        // Starts as true, so the check below passes only if resolveDevice writes false. Using the
        // default with nothing assigned is not a fallback.
        bool fellBack = true;
        QCOMPARE(router.resolveDevice(AudioRouter::frontOfHouse, &fellBack).id(),
                 QMediaDevices::defaultAudioOutput().id());
        QVERIFY(!fellBack);
        QVERIFY(router.outputDevice(AudioRouter::stageMonitor).isNull());
        QVERIFY(router.resolveDevice(AudioRouter::binauralHeadphones).isNull());
        QVERIFY(!router.isRoleDeviceMissing(AudioRouter::frontOfHouse));
    }

    // Unplugging the front-of-house device falls back to the default with one warning;
    // plugging it back ends the fallback silently.
    void fohFallback()
    {
        test::TempHome home;
        const QString name = sinkName("foh");
        int module = plugSink(name);
        QVERIFY(module >= 0);
        const QByteArray id = name.toUtf8();
        // Qt learns of the new sink asynchronously; the macro runs the event loop while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(listed(id), 5000);

        FakeClock clock;
        AudioRouter router(clock);
        router.setDeviceForRole(AudioRouter::frontOfHouse, id);
        QCOMPARE(router.outputDevice(AudioRouter::frontOfHouse).id(), id);
        bool fellBack = true;
        QCOMPARE(router.resolveDevice(AudioRouter::frontOfHouse, &fellBack).id(), id);
        QVERIFY(!fellBack);
        QVERIFY(!router.fohFallback());

        // The spies start after setDeviceForRole, so its own signals are not counted.
        QSignalSpy fallback(&router, &AudioRouter::fohFallbackChanged);
        QSignalSpy devices(&router, &AudioRouter::devicesChanged);
        QSignalSpy changed(&router, &AudioRouter::changed);
        // Must be registered before the sink goes. The test fails if this warning has not appeared
        // by its end.
        QTest::ignoreMessage(
                QtWarningMsg,
                "audio: the assigned FOH device is not connected -- playing on the system default");
        unplug(module);
        QTRY_VERIFY_WITH_TIMEOUT(!listed(id), 5000);
        // The lookup and the fallback already reflect the unplug although the fake clock has not
        // moved; the signal is checked after the advance.
        QVERIFY(router.outputDevice(AudioRouter::frontOfHouse).isNull());
        QCOMPARE(router.resolveDevice(AudioRouter::frontOfHouse, &fellBack).id(),
                 QMediaDevices::defaultAudioOutput().id());
        QVERIFY(fellBack);
        clock.advance(600); // a poll and the settle time
        QCOMPARE(fallback.size(), 1);
        QCOMPARE(fallback.at(0).at(0).toBool(), true);
        QVERIFY(router.fohFallback());
        QVERIFY(devices.size() >= 1);
        QVERIFY(changed.size() >= 1);

        // Playback starting announces the missing device again, without a log line.
        router.recheckFohFallback();
        QCOMPARE(fallback.size(), 2);

        // The same name gives the same device id, so the stored assignment matches again, though
        // the module index is new.
        module = plugSink(name);
        QVERIFY(module >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(listed(id), 5000);
        clock.advance(600);
        QCOMPARE(fallback.size(), 3);
        QCOMPARE(fallback.at(2).at(0).toBool(), false);
        QVERIFY(!router.fohFallback());
        // With the device back there is nothing to announce, and the count stays at 3.
        router.recheckFohFallback();
        QCOMPARE(fallback.size(), 3);
        unplug(module);
    }

    // A burst of device changes is handled once, 400 ms after the last.
    void debounce()
    {
        test::TempHome home;
        FakeClock clock;
        AudioRouter router(clock);
        QSignalSpy devices(&router, &AudioRouter::devicesChanged);
        QSignalSpy changed(&router, &AudioRouter::changed);
        QList<int> plugged;
        for (int i = 0; i < 3; ++i) {
            const QString name = sinkName("burst") + QString::number(i);
            plugged.append(plugSink(name));
            // This wait takes real time, in which the fake clock stands still and the settle time
            // does not run.
            QTRY_VERIFY_WITH_TIMEOUT(listed(name.toUtf8()), 5000);
            clock.advance(200); // the poll sees it
        }
        // 600 ms of fake time have passed. A wait counted from the first sink would have ended by
        // now; instead each change restarted it, the steps of 200 ms being shorter than 400.
        QVERIFY(devices.isEmpty());
        clock.advance(400);
        QCOMPARE(devices.size(), 1);
        QCOMPARE(changed.size(), 1);
        // Another poll without a change must not announce anything again.
        clock.advance(600);
        QCOMPARE(devices.size(), 1);
        // Loops over a separate list because unplug edits m_modules.
        for (int module : std::as_const(plugged))
            unplug(module);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
