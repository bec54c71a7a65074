/*
 * Checks the chain that judges incoming sound: the gate that lets a block pass by its level and
 * its variation, the classifier that labels each full second, and the state machine that turns
 * those labels into scene changes. The helpers build signals at 16 kHz whose level and frame
 * variation can be worked out by hand, so the expected values follow from the arguments. The
 * classifier holds samples back until a second is complete, and the state machine weighs recent
 * seconds, so both depend on the order of their input until they are cleared or reset. The
 * settings tests write to a temporary home.
 */
#include "speech/audiogatesettings.h"
#include "speech/audiosceneclassifier.h"
#include "speech/audioscenestatemachine.h"

#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <vector>

using namespace qiv;

namespace {

// At 250 Hz a period is 64 samples, so a frame of 320 holds exactly 5 of them and all frames have
// the same energy: the variation is close to zero. The RMS is the amplitude divided by the square
// root of 2, so 0.01414 gives 0.01 and 0.0424 gives 0.03.
std::vector<float> tone(size_t count, float amplitude)
{
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = amplitude * float(std::sin(2 * M_PI * 250.0 * double(i) / 16000.0));
    return out;
}

// Frames of 20 ms alternating between two amplitudes: a chosen variation of frame energy.
std::vector<float> steps(size_t count, float high, float low)
{
    std::vector<float> out(count);
    // The sign flips at every sample, so the RMS of a frame is exactly its amplitude. Amplitudes
    // of 0.2 and 0.1 have a mean of 0.15 and a deviation of 0.05, a variation of one third; 0.013
    // and 0.0065 give the same third at a lower level.
    for (size_t i = 0; i < count; ++i)
        out[i] = ((i / 320) % 2 == 0 ? high : low) * (i % 2 == 0 ? 1.0f : -1.0f);
    return out;
}

// 20 ms frames of the given amplitudes in turn, for `seconds` seconds: a chosen frame envelope.
std::vector<float> envelope(const std::vector<float> &frames, int seconds)
{
    std::vector<float> out(size_t(seconds) * 16000);
    // The list repeats from its start: 10 levels last 200 ms and come round five times a second,
    // 50 levels last a whole second. It must not be empty, since the index is taken modulo its
    // size.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = frames[(i / 320) % frames.size()] * (i % 2 == 0 ? 1.0f : -1.0f);
    return out;
}

} // namespace

class TestAudioGate : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

private Q_SLOTS:
    // The names select the settings file, so they are set before any test opens QSettings()
    // without arguments.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    void cleanupTestCase() { QSettings().clear(); }

    // An invalid QVariant means that the key isn't stored at all, which is how a row asks for the
    // default.
    void levels_data()
    {
        QTest::addColumn<QVariant>("floor");
        QTest::addColumn<QVariant>("ceiling");
        QTest::addColumn<float>("expectedFloor");
        QTest::addColumn<float>("expectedCeiling");

        QTest::newRow("defaults") << QVariant() << QVariant() << 0.005f << 0.02f;
        // A ceiling out of range is replaced by the default, not cut down to the nearest allowed
        // value.
        QTest::newRow("ceiling too high") << QVariant() << QVariant(0.5) << 0.005f << 0.02f;
        // The floor must stay at least 0.002 under the ceiling, so 0.08 becomes 0.02 - 0.002 =
        // 0.018.
        QTest::newRow("floor too high") << QVariant(0.08) << QVariant() << 0.018f << 0.02f;
        QTest::newRow("negative floor") << QVariant(-1) << QVariant() << 0.0f << 0.02f;
        // The ceiling is raised to its minimum of 0.002, and the gap of 0.002 then pushes the
        // default floor of 0.005 down to 0.
        QTest::newRow("tiny ceiling") << QVariant() << QVariant(0.001) << 0.0f << 0.002f;
        // The same gap with both values stored: 0.03 - 0.002 = 0.028.
        QTest::newRow("floor at the ceiling")
                << QVariant(0.03) << QVariant(0.03) << 0.028f << 0.03f;
        // Values in an INI file are read back as text, so numbers in string form must count as
        // numbers.
        QTest::newRow("text in the INI file")
                << QVariant("0.01") << QVariant("0.04") << 0.01f << 0.04f;
        QTest::newRow("unreadable text") << QVariant("loud") << QVariant() << 0.005f << 0.02f;
    }

    void levels()
    {
        QFETCH(QVariant, floor);
        QFETCH(QVariant, ceiling);
        QFETCH(float, expectedFloor);
        QFETCH(float, expectedCeiling);
        QSettings settings;
        // Removes what the previous row stored, so that a key without a value in this row is
        // really absent.
        settings.clear();
        if (floor.isValid())
            settings.setValue(QStringLiteral("detection/silenceFloor"), floor);
        if (ceiling.isValid())
            settings.setValue(QStringLiteral("detection/bypassCeiling"), ceiling);
        const auto [f, c] = readAudioGateLevels(settings);
        QVERIFY2(std::abs(f - expectedFloor) < 1e-6f, qPrintable(QString::number(f)));
        QVERIFY2(std::abs(c - expectedCeiling) < 1e-6f, qPrintable(QString::number(c)));

        settings.setValue(QStringLiteral("detection/vadEnabled"), false);
        // readAudioGateSettings() takes no settings object and fetches the values for itself, so
        // they are written out first.
        settings.sync();
        const AudioGateSettings gate = readAudioGateSettings();
        QVERIFY(!gate.enabled);
        // Both ways of reading must apply the same limits, so the levels are compared with f and c
        // and not with the raw values stored.
        QCOMPARE(gate.silenceFloor, f);
        QCOMPARE(gate.bypassCeiling, c);
        QCOMPARE(gate.variationThreshold, 0.25f);
    }

    void variation()
    {
        // An empty block counts as silent; there is no sample count to divide by.
        QCOMPARE(rmsLevel({}), 0.0f);
        QVERIFY(std::abs(rmsLevel(steps(1280, 0.5f, 0.5f)) - 0.5f) < 1e-6f);
        // Four 20 ms frames are the least that have a variation.
        QCOMPARE(frameEnergyVariation(steps(1279, 0.2f, 0.1f), 16000), 0.0f);
        // 1280 samples are 4 frames of 320, two at 0.2 and two at 0.1, which gives 0.05 / 0.15.
        // One sample fewer leaves 3 full frames and a result of 0.
        QVERIFY(std::abs(frameEnergyVariation(steps(1280, 0.2f, 0.1f), 16000) - 1.0f / 3.0f)
                < 1e-5f);
        // A remainder shorter than a frame is ignored.
        QVERIFY(std::abs(frameEnergyVariation(steps(1280 + 319, 0.2f, 0.1f), 16000) - 1.0f / 3.0f)
                < 1e-5f);
        // The mean energy is zero here and can't serve as a divisor, so silence has a variation of
        // 0. The next check does the same for a sample rate of 0, which gives no frame length.
        QCOMPARE(frameEnergyVariation(steps(16000, 0.0f, 0.0f), 16000), 0.0f);
        QCOMPARE(frameEnergyVariation(steps(16000, 0.2f, 0.1f), 0), 0.0f);
        QVERIFY(frameEnergyVariation(tone(16000, 0.1f), 16000) < 0.01f);
    }

    // The rows follow the order of the decision. A disabled gate passes everything, a level over
    // the ceiling passes even when steady, a level between floor and ceiling passes only with
    // enough variation, and anything below the floor is stopped.
    void gate_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<std::vector<float>>("samples");
        QTest::addColumn<float>("level"); // negative: the block's RMS
        QTest::addColumn<bool>("passes");

        // Steps of 0.0130 and 0.0065 (RMS 0.0103) vary by a third.
        QTest::newRow("off, zeros") << false << std::vector<float>(1600, 0.0f) << -1.0f << true;
        QTest::newRow("zeros") << true << std::vector<float>(1600, 0.0f) << -1.0f << false;
        // The level passed in is a loud 1.0, but a block without samples is stopped all the same.
        QTest::newRow("empty") << true << std::vector<float>() << 1.0f << false;
        QTest::newRow("steady, between the levels")
                << true << tone(16000, 0.01414f) << -1.0f << false;
        QTest::newRow("varying, between the levels")
                << true << steps(16000, 0.013f, 0.0065f) << -1.0f << true;
        QTest::newRow("loud and steady") << true << tone(16000, 0.0424f) << -1.0f << true;
        // The samples have an RMS of about 0.0007, while the level handed over is 0.01, between
        // floor and ceiling. The steady tone then fails on its variation.
        QTest::newRow("quiet but a loud burst level")
                << true << tone(16000, 0.001f) << 0.01f << false;
        QTest::newRow("below the floor") << true << steps(16000, 0.004f, 0.002f) << -1.0f << false;
        // One sample short of four frames: the variation counts as 0, so a block that would pass
        // at full length is stopped.
        QTest::newRow("too short for a variation")
                << true << steps(1279, 0.013f, 0.0065f) << -1.0f << false;
    }

    void gate()
    {
        QFETCH(bool, enabled);
        QFETCH(std::vector<float>, samples);
        QFETCH(float, level);
        QFETCH(bool, passes);
        AudioGateSettings settings;
        settings.enabled = enabled;
        QCOMPARE(passesAudioGate(settings, samples, level < 0 ? rmsLevel(samples) : level, 16000),
                 passes);
    }

    void classifier()
    {
        AudioSceneClassifier classifier(0.006f);
        // One sample short of a second, so nothing is classified and all of it stays pending.
        QVERIFY(classifier.feed(tone(15999, 0.1f)).isEmpty());
        QCOMPARE(classifier.pending.size(), size_t(15999));
        // The second completes; then a quiet one, a speech-like one and a half.
        std::vector<float> more(1, 0.0f);
        // An RMS of about 0.0035, under the 0.006 given to the classifier, so this second is idle.
        const std::vector<float> quiet = tone(16000, 0.005f);
        // Mean 0.105 and deviation 0.095: a variation of about 0.9, far over the 0.5 checked
        // below.
        const std::vector<float> speech = steps(16000, 0.2f, 0.01f);
        more.insert(more.end(), quiet.begin(), quiet.end());
        more.insert(more.end(), speech.begin(), speech.end());
        more.insert(more.end(), 8000, 0.1f);
        // With the 15999 samples pending this makes 56000: three full seconds and 8000 samples
        // left over. One call can therefore return several frames, in the order they were heard.
        const QList<AudioSceneFrame> frames = classifier.feed(more);
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames.at(0).scene, AudioScene::worshipMusic);
        QCOMPARE(frames.at(1).scene, AudioScene::idle);
        QCOMPARE(frames.at(1).variation, 0.0f);
        QCOMPARE(frames.at(2).scene, AudioScene::churchSpeech);
        QVERIFY(frames.at(2).variation >= 0.5f);
        QCOMPARE(classifier.pending.size(), size_t(8000));
        classifier.clear();
        QVERIFY(classifier.pending.empty());
    }

    // A reverberant hall fills the dips of speech: the same frame energies, five syllable onsets
    // a second read as speech, one slow swell a second as music.
    void reverberantSyllables_data()
    {
        QTest::addColumn<std::vector<float>>("frames");
        QTest::addColumn<AudioScene>("scene");

        // Each onset 10 dB over the tail before it; the variation is 0.41.
        const std::vector<float> syllable
                = {0.1f, 0.09f, 0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.035f, 0.03f, 0.03f};
        QTest::newRow("five onsets a second") << syllable << AudioScene::churchSpeech;
        // Each level is held for 5 frames, so the swell has the same energies and the same
        // variation as the syllables. Only the number of onsets in a second sets the two rows
        // apart.
        std::vector<float> swell;
        for (const float level : syllable)
            swell.insert(swell.end(), 5, level);
        QTest::newRow("one swell a second") << swell << AudioScene::worshipMusic;
        // Onsets of 6 dB that vary the energy little (0.27): notes struck over a held chord.
        QTest::newRow("onsets over a held level")
                << std::vector<float>{0.1f,  0.05f, 0.05f, 0.05f, 0.05f,
                                      0.05f, 0.05f, 0.05f, 0.05f, 0.05f}
                << AudioScene::worshipMusic;
    }

    void reverberantSyllables()
    {
        QFETCH(std::vector<float>, frames);
        QFETCH(AudioScene, scene);
        AudioSceneClassifier classifier(0.006f);
        const QList<AudioSceneFrame> seconds = classifier.feed(envelope(frames, 2));
        QCOMPARE(seconds.size(), 2);
        // The second second sees the first one's last frames before its first onset.
        QVERIFY(seconds.at(1).variation < 0.5f);
        // With the variation under 0.5, the high variation that marks speech in classifier() can't
        // explain a speech result here; the onsets have to.
        QCOMPARE(seconds.at(1).scene, scene);
        classifier.clear();
        // The kept levels go as well, so the next stream isn't compared with the end of this one.
        QVERIFY(classifier.lastLevels.empty());
    }

    void sceneChanges_data()
    {
        // A letter a second: S speech, M music, H held music, . idle. The changes: frame and
        // letter.
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("changes");
        // The change is reported once, at the third second; the fourth brings no second report.
        QTest::newRow("three seconds of speech") << "SSSS" << "3S";
        // No three music seconds stand in a row after the speech. At second 8 the last six are S M
        // M S M M, which makes four; at second 7 there were only three.
        QTest::newRow("four of the last six") << "SSSMMSMM" << "3S 8M";
        QTest::newRow("music waits for three after a pause") << "SSS..MMM" << "3S 8M";
        QTest::newRow("speech after a pause takes two") << "MMM..SS" << "3M 7S";
        // The last six seconds never hold more than three of music, and never three in a row, so
        // the scene stays speech.
        QTest::newRow("two music seconds at a time") << "SSSMMSSSMMSS" << "3S";
        // A held chord ends the speech scene after three seconds but leads to idle, not to music.
        // The single speech second after it is too little to return.
        QTest::newRow("a chord held over speech") << "SSSHHHHS" << "3S 6.";
        // The same pattern without the held flag becomes music at second 6, on three in a row.
        QTest::newRow("the same chord moving") << "SSSMMMMS" << "3S 6M";
    }

    void sceneChanges()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, changes);
        AudioSceneStateMachine machine;
        QStringList heard;
        for (const QChar c : seconds) {
            AudioSceneFrame second;
            second.scene = c == u'S' ? AudioScene::churchSpeech
                           : c == u'.' ? AudioScene::idle
                                       : AudioScene::worshipMusic;
            // Held is a flag beside the scene: such a second is still labelled as music.
            second.held = c == u'H';
            const AudioSceneTransition change = machine.push(second);
            if (change.changed)
                heard << QString::number(change.frame)
                                + (change.to == AudioScene::churchSpeech   ? u'S'
                                   : change.to == AudioScene::worshipMusic ? u'M'
                                                                           : u'.');
        }
        QCOMPARE(heard.join(u' '), changes);
    }

    void sceneTransitionText()
    {
        AudioSceneStateMachine machine;
        for (int i = 0; i < 2; ++i)
            QVERIFY(!machine.push(AudioScene::churchSpeech).changed);
        const AudioSceneTransition change = machine.push(AudioScene::churchSpeech);
        QVERIFY(change.changed);
        QCOMPARE(change.from, AudioScene::idle);
        QCOMPARE(describeSceneTransition(change),
                 QStringLiteral("idle → churchSpeech at frame 3 "
                                "history=[churchSpeech,churchSpeech,churchSpeech]"));

        // After a reset the machine is idle again and the three speech seconds no longer count.
        machine.reset();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!machine.push(AudioScene::idle).changed);
        QVERIFY(!machine.push(AudioScene::idle).changed); // already idle
        // One second of music isn't enough for a change, and a push without a change reports frame
        // 0.
        QCOMPARE(machine.push(AudioScene::worshipMusic).frame, 0);

        // Built by hand with a value outside the enumeration: the text falls back to "idle" for
        // it, both as the origin and in the history.
        AudioSceneTransition odd;
        odd.from = AudioScene(7);
        odd.to = AudioScene::churchSpeech;
        odd.frame = 120;
        odd.history = {AudioScene(7), AudioScene::worshipMusic};
        QCOMPARE(describeSceneTransition(odd),
                 QStringLiteral("idle → churchSpeech at frame 120 history=[idle,worshipMusic]"));
    }
};

QTEST_GUILESS_MAIN(TestAudioGate)
#include "tst_audiogate.moc"
