/*
 * Checks how the program audio, microphone and loudness records are read from and written to
 * QSettings. Several tests store raw text under a key, call a load function and compare the record
 * it returns, which pins both the key names and the treatment of values that are absent, out of
 * range or unreadable. Others save a record and load it back, or look at the keys that were
 * written. Functions ending in _data supply the rows for the test of the same name. A new
 * temporary home is made before each test, so that stored values do not carry over.
 */
#include "audio/programaudiosettings.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace qiv;

// The program audio records against a real settings file; values are stored as text, the way
// the INI file gives them back.
class TestProgramAudioSettings : public QObject
{
    Q_OBJECT

private:
    // Made in init and dropped in cleanup. The tests for absent keys depend on starting with
    // nothing stored.
    std::unique_ptr<test::TempHome> m_home;

    // Writes through a short-lived QSettings. Other QSettings objects in the same process see the
    // value at once, so a load function can be called straight afterwards.
    static void store(const char *key, const QVariant &value)
    {
        QSettings().setValue(QLatin1String(key), value);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void nothingStored()
    {
        const StoredProgramAudio stored = loadProgramAudioSettings();
        QCOMPARE(stored.settings, ProgramAudioSettings());
        QVERIFY(stored.settings.qivSoundOn);
        QVERIFY(stored.settings.inputOn);
        QCOMPARE(stored.settings.inputRight, 1);
        QVERIFY(stored.microphoneId.isEmpty());
        // With no microphone keys stored, the result is the Off preset, which still has its
        // high-pass filter on, as the presets test shows.
        QCOMPARE(loadMicProcessingSettings(), micPresetSettings(MicPreset::Off));
        QCOMPARE(loadLoudnessSettings(), LoudnessSettings());
    }

    void inputDefaultFollowsTheChosenDevice_data()
    {
        // An absent key and an empty device name are different cases: QVariant() is invalid and is
        // not stored, while QVariant(QString()) is valid and is stored as empty text.
        QTest::addColumn<QVariant>("micId"); // invalid: absent
        QTest::addColumn<QVariant>("inputOn"); // invalid: absent
        QTest::addColumn<bool>("expected");
        // A stored flag decides by itself. Without one, the input is on unless a device key exists
        // and is empty.
        QTest::newRow("no device key") << QVariant() << QVariant() << true;
        QTest::newRow("empty device") << QVariant(QString()) << QVariant() << false;
        QTest::newRow("a device") << QVariant("alsa_input.usb") << QVariant() << true;
        QTest::newRow("stored flag wins") << QVariant(QString()) << QVariant("true") << true;
        QTest::newRow("stored off") << QVariant("alsa_input.usb") << QVariant("false") << false;
    }

    void inputDefaultFollowsTheChosenDevice()
    {
        QFETCH(QVariant, micId);
        QFETCH(QVariant, inputOn);
        if (micId.isValid())
            store("stream/micId", micId);
        if (inputOn.isValid())
            store("stream/audio/inputOn", inputOn);
        const StoredProgramAudio stored = loadProgramAudioSettings();
        QTEST(stored.settings.inputOn, "expected");
        // An invalid QVariant converts to an empty string, so this also covers the row without a
        // device key.
        QCOMPARE(stored.microphoneId, micId.toString());
    }

    void badProgramValues()
    {
        // Numbers outside the range move to the nearest limit: -100 becomes -60, 2000 becomes 1000
        // and -3 becomes 0. Text that is not a number gives a level of 0. Input channel 5 is kept
        // as it is.
        store("stream/audio/qivLevelDB", "-100");
        store("stream/audio/inputLevelDB", "loud");
        store("stream/audio/delayMs", "2000");
        store("stream/audio/inputLeft", "-3");
        store("stream/audio/inputRight", "5");
        store("stream/audio/muted", "true");
        store("stream/audio/qivSoundOn", "false");
        const ProgramAudioSettings s = loadProgramAudioSettings().settings;
        QCOMPARE(s.qivLevelDB, -60.0);
        QCOMPARE(s.inputLevelDB, 0.0);
        QCOMPARE(s.delayMs, 1000);
        QCOMPARE(s.inputLeft, 0);
        QCOMPARE(s.inputRight, 5);
        QVERIFY(s.muted);
        QVERIFY(!s.qivSoundOn);

        ProgramAudioSettings odd;
        // Infinity becomes 0 and not the upper limit of 12, whereas the finite 30 is limited to
        // 12. The delay range is not symmetric: it runs from -500 to 1000.
        odd.qivLevelDB = std::numeric_limits<double>::infinity();
        odd.inputLevelDB = 30;
        odd.delayMs = -900;
        const ProgramAudioSettings n = odd.normalised();
        QCOMPARE(n.qivLevelDB, 0.0);
        QCOMPARE(n.inputLevelDB, 12.0);
        QCOMPARE(n.delayMs, -500);
    }

    void programSaveLoadsBack()
    {
        // The values lie inside their ranges, so limiting leaves them alone and the loaded record
        // can be compared for equality. They also differ from the defaults, so a field that was
        // not saved would show.
        ProgramAudioSettings s;
        s.qivLevelDB = -6.5;
        s.inputOn = false;
        s.inputLevelDB = 3.25;
        s.delayMs = 120;
        s.inputLeft = 2;
        s.inputRight = 3;
        saveProgramAudioSettings(s);
        QCOMPARE(loadProgramAudioSettings().settings, s);
    }

    void micValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row stores one key. The other two columns then check that the absent keys keep
        // their defaults of 80, -45 and 0.
        QTest::addColumn<double>("highPassHz");
        QTest::addColumn<double>("gate");
        QTest::addColumn<double>("eqMid");
        QTest::newRow("high-pass 20") << "highPassHz"
                                      << "20" << 40.0 << -45.0 << 0.0;
        QTest::newRow("high-pass 500") << "highPassHz"
                                       << "500" << 200.0 << -45.0 << 0.0;
        // Unreadable text does not fall back to the default of 80. The result is what 0 gives when
        // limited to the range from 40 to 200.
        QTest::newRow("high-pass text") << "highPassHz"
                                        << "low" << 40.0 << -45.0 << 0.0;
        QTest::newRow("gate -90") << "gateThresholdDB"
                                  << "-90" << 80.0 << -70.0 << 0.0;
        // The same holds for the gate: 0 lies above its range, so the result is the upper limit of
        // -20 and not the default of -45.
        QTest::newRow("gate text") << "gateThresholdDB"
                                   << "x" << 80.0 << -20.0 << 0.0;
        QTest::newRow("mid 15") << "eqMidDB"
                                << "15" << 80.0 << -45.0 << 12.0;
        QTest::newRow("mid -4.5") << "eqMidDB"
                                  << "-4.5" << 80.0 << -45.0 << -4.5;
    }

    void micValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QSettings().setValue(QStringLiteral("stream/mic/") + key, value);
        const MicProcessingSettings s = loadMicProcessingSettings();
        QTEST(s.highPassHz, "highPassHz");
        QTEST(s.gateThresholdDB, "gate");
        QTEST(s.eqMidDB, "eqMid");
    }

    void storedWords_data()
    {
        QTest::addColumn<QString>("noise");
        QTest::addColumn<QString>("compressor");
        QTest::addColumn<QString>("target");
        QTest::addColumn<NoiseSuppression>("wantNoise");
        QTest::addColumn<MicCompressor>("wantCompressor");
        QTest::addColumn<LoudnessTarget>("wantTarget");
        QTest::newRow("listed") << "strong"
                                << "singing"
                                << "broadcast23" << NoiseSuppression::strong
                                << MicCompressor::singing << LoudnessTarget::broadcast23;
        QTest::newRow("light, speech, -16") << "light"
                                            << "speech"
                                            << "streaming16" << NoiseSuppression::light
                                            << MicCompressor::speech << LoudnessTarget::streaming16;
        // Words are matched with their exact case. A word that does not match gives the same
        // result as an empty one: off, off and streaming14.
        QTest::newRow("capitals") << "STRONG"
                                  << "Speech"
                                  << "Streaming16" << NoiseSuppression::off << MicCompressor::off
                                  << LoudnessTarget::streaming14;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << NoiseSuppression::off << MicCompressor::off
                               << LoudnessTarget::streaming14;
    }

    void storedWords()
    {
        QFETCH(QString, noise);
        QFETCH(QString, compressor);
        QFETCH(QString, target);
        store("stream/mic/noiseSuppression", noise);
        store("stream/mic/compressor", compressor);
        store("stream/loudness/target", target);
        QTEST(loadMicProcessingSettings().noiseSuppression, "wantNoise");
        QTEST(loadMicProcessingSettings().compressor, "wantCompressor");
        QTEST(loadLoudnessSettings().target, "wantTarget");
    }

    void keyWords()
    {
        // 7 is not a listed value, so the key function has to fall back to a word that can be
        // loaded again.
        QCOMPARE(noiseSuppressionKey(NoiseSuppression(7)), QStringLiteral("off"));
        QCOMPARE(micCompressorKey(MicCompressor::singing), QStringLiteral("singing"));
        QCOMPARE(loudnessTargetKey(LoudnessTarget(5)), QStringLiteral("streaming14"));
        // The fallback applies on saving too. The file gets streaming14 instead of an unknown
        // word, while the levelling flag beside it is kept.
        saveLoudnessSettings({LoudnessTarget(5), true});
        QCOMPARE(QSettings().value(QStringLiteral("stream/loudness/target")).toString(),
                 QStringLiteral("streaming14"));
        QCOMPARE(loadLoudnessSettings(), (LoudnessSettings{LoudnessTarget::streaming14, true}));
    }

    void micSaveWritesAllTenNormalised()
    {
        MicProcessingSettings s = micPresetSettings(MicPreset::Speech);
        // 300 is above the range, so the file must hold 200. This shows that limiting happens on
        // saving and not just on loading.
        s.highPassHz = 300;
        saveMicProcessingSettings(s);
        QSettings settings;
        settings.beginGroup(QStringLiteral("stream/mic"));
        // Counts the keys directly inside the group. A field added to the record and saved there
        // has to raise this number.
        QCOMPARE(settings.childKeys().size(), 10);
        QCOMPARE(settings.value(QStringLiteral("highPassHz")).toDouble(), 200.0);
        QCOMPARE(settings.value(QStringLiteral("noiseSuppression")).toString(),
                 QStringLiteral("light"));
        settings.endGroup();
        // Brings the expected record to the limited value, so that the remaining fields can be
        // compared in one step.
        s.highPassHz = 200;
        QCOMPARE(loadMicProcessingSettings(), s);
    }

    void presets_data()
    {
        QTest::addColumn<MicPreset>("preset");
        QTest::addColumn<NoiseSuppression>("noise");
        QTest::addColumn<bool>("gateOn");
        QTest::addColumn<double>("gate");
        QTest::addColumn<bool>("eqOn");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<MicCompressor>("compressor");
        QTest::newRow("Off") << MicPreset::Off << NoiseSuppression::off << false << -45.0 << false
                             << 0.0 << 0.0 << MicCompressor::off;
        QTest::newRow("Speech") << MicPreset::Speech << NoiseSuppression::light << true << -50.0
                                << true << -2.0 << 2.0 << MicCompressor::speech;
        QTest::newRow("Singing") << MicPreset::Singing << NoiseSuppression::off << false << -45.0
                                 << true << 0.0 << 1.5 << MicCompressor::singing;
        // A preset number that is not listed gives the same values as Off.
        QTest::newRow("unknown") << MicPreset(9) << NoiseSuppression::off << false << -45.0 << false
                                 << 0.0 << 0.0 << MicCompressor::off;
    }

    void presets()
    {
        QFETCH(MicPreset, preset);
        const MicProcessingSettings s = micPresetSettings(preset);
        // These three values are the same in each preset, so they are checked here and not carried
        // in the table.
        QVERIFY(s.highPassOn);
        QCOMPARE(s.highPassHz, 80.0);
        QCOMPARE(s.eqMidDB, 0.0);
        QTEST(s.noiseSuppression, "noise");
        QTEST(s.gateOn, "gateOn");
        QTEST(s.gateThresholdDB, "gate");
        QTEST(s.eqOn, "eqOn");
        QTEST(s.eqLowDB, "low");
        QTEST(s.eqHighDB, "high");
        QTEST(s.compressor, "compressor");
        // A preset must already lie within the ranges. Otherwise saving would alter it, and the
        // loaded record would no longer equal the preset.
        QCOMPARE(s.normalized(), s);
    }
};

// Creates a QCoreApplication without a GUI, which is enough for QSettings.
QTEST_GUILESS_MAIN(TestProgramAudioSettings)
#include "tst_programaudiosettings.moc"
