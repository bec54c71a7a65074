/*
 * Tests ProgramAudioMix mostly without its own thread: a test registers Capture outputs, starts
 * the block clock with beginClock, queues sound, calls mixBlock with made-up times and compares
 * what the outputs collected. One test lets the mixer thread run instead, which is why Capture
 * holds a lock. The Feeder ramp makes a shift of the stream show up as a different sample value,
 * so delays can be checked frame by frame. Sound has to be queued before the mixBlock call that is
 * to use it. Settings live in a temporary home made anew for each test function.
 */
#include "audio/programaudiomix.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

using namespace qiv;

namespace {

// Records what the mix hands to one output.
struct Capture : ProgramAudioOutput
{
    // With tracks set, the output asks for the separate microphone and own-sound blocks as well as
    // the mixed sound.
    explicit Capture(bool tracks = false)
        : tracks(tracks)
    {
    }
    bool tracks;
    // The buffers grow by appending, so index i is the i-th frame delivered. Tests rely on this
    // when they compare two captures at fixed distances.
    std::vector<float> left, right, micLeft, ownLeft;
    std::vector<int> blockSizes;
    int trackCalls = 0;

    std::mutex lock; // the mixer thread delivers while the test reads
    // Takes the size under the lock so that a test can poll while pushProgramAudio appends on the
    // mixer thread. The vectors themselves are read directly, once the thread has stopped or where
    // the test calls mixBlock itself.
    size_t blockCount()
    {
        std::lock_guard guard(lock);
        return blockSizes.size();
    }

    void pushProgramAudio(const float *l, const float *r, int frames) override
    {
        std::lock_guard guard(lock);
        left.insert(left.end(), l, l + frames);
        right.insert(right.end(), r, r + frames);
        blockSizes.push_back(frames);
    }
    bool wantsProgramTracks() override { return tracks; }
    // Keeps the left channels alone. Comparing ownLeft with left is enough to show that the tracks
    // stay in step with the mixed sound.
    void pushProgramTracks(const float *ml, const float *, const float *pl, const float *,
                           int frames) override
    {
        ++trackCalls;
        micLeft.insert(micLeft.end(), ml, ml + frames);
        ownLeft.insert(ownLeft.end(), pl, pl + frames);
    }
};

// Own sound that never runs dry: a slow ramp, so that every frame differs.
struct Feeder
{
    ProgramAudioMix &mix;
    int position = 0;
    void feed(int frames, const char *name = "qiv.foh", SourceKind kind = SourceKind::ownSound)
    {
        std::vector<float> s(static_cast<size_t>(frames) * 2);
        for (int i = 0; i < frames; ++i) {
            // Rises from 0.1 towards 0.4 over 9600 frames and starts again: frame 0 gives 0.1,
            // frame 4800 gives 0.25. The value stays clear of zero, so sound can be told from
            // silence.
            const float x = 0.1f + 0.3f * float((position + i) % 9600) / 9600.0f;
            s[size_t(2 * i)] = x;
            s[size_t(2 * i + 1)] = -x;
        }
        // Carries the ramp on into the next call, so that consecutive feeds form one unbroken
        // signal.
        position += frames;
        mix.queueSource(name, kind, s.data(), 2, frames, 48000);
    }
};

// One block is 480 frames at 48000 Hz, which is 0.01 s.
constexpr double kBlock = 480.0 / 48000.0;

} // namespace

// The program mix: its settings operations, start and stop, the block clock, alignment and
// delivery.
class TestProgramAudioMix : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;

    // Runs the clock block by block, feeding the own sound ahead of it.
    static void run(ProgramAudioMix &mix, Feeder &feeder, double &now, int blocks)
    {
        // The sound is queued first and the time moved afterwards, so 480 fresh frames are waiting
        // when the block falls due. The caller owns now and passes it on, which lets a test change
        // a setting between two runs without a jump in the clock.
        for (int i = 0; i < blocks; ++i) {
            feeder.feed(480);
            now += kBlock;
            mix.mixBlock(now);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A QSettings built without arguments finds its store through these two names, so they are
        // set before the first one is made. Qt Test calls this once, ahead of the first init.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        // The test sound server's default microphone is a null source, which Qt cannot open.
        QSettings().setValue(QStringLiteral("stream/audio/inputOn"), false);
        QSettings().setValue(QStringLiteral("stream/mic/highPassOn"), false);
    }
    void cleanup() { m_home.reset(); }

    void equalEditsChangeNothing()
    {
        ProgramAudioMix mix;
        QSignalSpy changed(&mix, &ProgramAudioMix::settingsChanged);
        // 15 is limited to 12 before it is kept, saved and announced, and a newly built mix reads
        // 12 back.
        mix.updateSettings([](ProgramAudioSettings &s) { s.inputLevelDB = 15; });
        QCOMPARE(changed.count(), 1);
        QCOMPARE(mix.settings().inputLevelDB, 12.0);
        QCOMPARE(QSettings().value(QStringLiteral("stream/audio/inputLevelDB")).toDouble(), 12.0);
        QCOMPARE(ProgramAudioMix().settings().inputLevelDB, 12.0);
        // With the key removed, a second save would be visible. Asking for 15 again gives 12,
        // which the mix already holds, so there must be no signal and the key must stay absent.
        // Comparing the raw 15 with 12 would wrongly count as a change.
        QSettings().remove(QStringLiteral("stream/audio/inputLevelDB"));
        mix.updateSettings([](ProgramAudioSettings &s) { s.inputLevelDB = 15; });
        QCOMPARE(changed.count(), 1);
        QVERIFY(!QSettings().contains(QStringLiteral("stream/audio/inputLevelDB")));

        MicProcessingSettings mic = mix.micSettings();
        mix.setMicProcessing(mic);
        mic.gateThresholdDB = -90; // saved as -70
        mix.setMicProcessing(mic);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(mix.micSettings().gateThresholdDB, -70.0);
        // -75 is also limited to -70, so it equals the current value and the count stays at 2.
        mic.gateThresholdDB = -75;
        mix.setMicProcessing(mic);
        QCOMPARE(changed.count(), 2);

        LoudnessSettings loud = mix.loudnessSettings();
        mix.setLoudness(loud);
        QCOMPARE(changed.count(), 2);
        loud.target = LoudnessTarget::broadcast23;
        mix.setLoudness(loud);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(QSettings().value(QStringLiteral("stream/loudness/target")).toString(),
                 QStringLiteral("broadcast23"));
        // The reading carries the new target at once, although no clock has been started.
        QCOMPARE(mix.takeLoudnessReading().target, -23.0);
        // A fresh mix reads what was saved.
        ProgramAudioMix again;
        QCOMPARE(again.loudnessSettings().target, LoudnessTarget::broadcast23);
        QCOMPARE(again.micSettings().gateThresholdDB, -70.0);
    }

    void startsWithTheFirstConsumerAndStopsWithTheLast()
    {
        ProgramAudioMix mix;
        // The message has to be registered before the call that prints it. Qt Test fails the
        // function if it does not arrive, so this also checks that the input setting stored by
        // init is in force. The spaces before the commas are part of the text.
        QTest::ignoreMessage(QtInfoMsg,
                             "program audio: started (qiv on , input off , delay 0 ms, feedback none )");
        mix.setConsumer("stream", true);
        QVERIFY(mix.isRunning());
        mix.setConsumer("iso", true);
        // Taking away a name that was not added must not count against the two real consumers.
        mix.setConsumer("never added", false);
        QVERIFY(mix.isRunning());
        mix.setConsumer("stream", false);
        QVERIFY(mix.isRunning());
        // The thread delivers a block of silence every 10 ms to an output.
        auto capture = std::make_shared<Capture>();
        mix.setOutput("out", capture, ProgramAudioRouting::immediate);
        // Waits for a number of blocks rather than a fixed time, since the thread runs on real
        // time and may be scheduled late.
        QTRY_VERIFY(capture->blockCount() >= 5);
        QTest::ignoreMessage(QtInfoMsg, "program audio: stopped");
        mix.setConsumer("iso", false);
        QVERIFY(!mix.isRunning());
        // The mixer has stopped by now, so left is read without the lock. In 50 ms a running
        // thread would add about five blocks.
        const size_t after = capture->left.size();
        QTest::qWait(50);
        QCOMPARE(capture->left.size(), after);
        for (float x : capture->left)
            QCOMPARE(x, 0.0f);
    }

    void alignedEqualsImmediateAtOffsetZero()
    {
        ProgramAudioMix mix;
        auto immediate = std::make_shared<Capture>(true);
        auto aligned = std::make_shared<Capture>(true);
        mix.setOutput("a", immediate, ProgramAudioRouting::immediate);
        mix.setOutput("b", aligned, ProgramAudioRouting::aligned);
        Feeder feeder{mix};
        mix.beginClock(0);
        double now = 0;
        // Forty blocks are about 19200 frames, well past the index 10000 probed below.
        run(mix, feeder, now, 40);
        QVERIFY(!immediate->left.empty());
        QCOMPARE(aligned->left, immediate->left);
        QCOMPARE(aligned->right, immediate->right);
        // The ramp does not go below 0.1, so this shows that the two equal streams hold sound and
        // not matching silence.
        QVERIFY(immediate->left[10000] > 0.09f);
        // Tracks go only to aligned outputs, even to an immediate one that wants them.
        QCOMPARE(immediate->trackCalls, 0);
        QVERIFY(aligned->trackCalls > 0);
        // The microphone is off and the feeder is the one source, so the own-sound track must
        // equal the whole mix.
        QCOMPARE(aligned->ownLeft, aligned->left);
        mix.setOutput("a", nullptr, 0);
        mix.setOutput("b", nullptr, 0);
    }

    void offsetChangesInsertOrDropWithAFade()
    {
        ProgramAudioMix mix;
        auto immediate = std::make_shared<Capture>();
        auto aligned = std::make_shared<Capture>();
        mix.setOutput("a", immediate, ProgramAudioRouting::immediate);
        mix.setOutput("b", aligned, ProgramAudioRouting::aligned);
        Feeder feeder{mix};
        mix.beginClock(0);
        double now = 0;
        run(mix, feeder, now, 20);
        // Marks the change in both streams, which are equally long so far. It is measured rather
        // than worked out as 20 times 480, so the checks do not depend on how many blocks the
        // clock has released.
        const size_t before = immediate->left.size();
        mix.updateSettings([](ProgramAudioSettings &s) { s.delayMs = 100; });
        run(mix, feeder, now, 20);
        // 100 ms at 48000 Hz are 4800 frames. They are inserted as silence and no input is lost,
        // so the aligned stream is longer by just that amount.
        QCOMPARE(aligned->left.size(), immediate->left.size() + 4800);
        for (size_t i = before; i < before + 4800; ++i)
            QCOMPARE(aligned->left[i], 0.0f);
        // Then the stream from the change on, faded in over 240 frames.
        QCOMPARE(aligned->left[before + 4800], 0.0f);
        // At frame 120 of the 240-frame fade the gain is 120/240 = 0.5. Frame 300 lies past the
        // fade and must be unchanged.
        QCOMPARE(aligned->left[before + 4800 + 120], immediate->left[before + 120] * 0.5f);
        QCOMPARE(aligned->left[before + 4800 + 300], immediate->left[before + 300]);

        // Back to 0: the next 4800 frames of input are dropped.
        const size_t mark = immediate->left.size();
        mix.updateSettings([](ProgramAudioSettings &s) { s.delayMs = 0; });
        run(mix, feeder, now, 20);
        QCOMPARE(aligned->left.size(), immediate->left.size());
        // The aligned stream was 4800 frames longer at the mark, so its last frame before the
        // change has index mark + 4799 and carries input frame mark - 1.
        QCOMPARE(aligned->left[mark + 4799], immediate->left[mark - 1]);
        // After the drop the same index means the same input frame in both streams again. A probe
        // 1000 frames on is well clear of a 240-frame fade at the join.
        QCOMPARE(aligned->left[mark + 4800 + 1000], immediate->left[mark + 4800 + 1000]);
        mix.setOutput("a", nullptr, 0);
        mix.setOutput("b", nullptr, 0);
    }

    void processingDelaysComeOffTheOffset_data()
    {
        QTest::addColumn<bool>("suppression");
        QTest::addColumn<bool>("levelling");
        // The number of frames by which the aligned stream ends up shorter than the immediate one.
        // The two delays add up: 511 + 69 = 580.
        QTest::addColumn<int>("advance");
        QTest::newRow("noise suppression") << true << false << 511;
        QTest::newRow("levelling") << false << true << 69;
        QTest::newRow("both") << true << true << 580;
    }

    void processingDelaysComeOffTheOffset()
    {
        QFETCH(bool, suppression);
        QFETCH(bool, levelling);
        QFETCH(int, advance);
        ProgramAudioMix mix;
        MicProcessingSettings mic = mix.micSettings();
        mic.noiseSuppression = suppression ? NoiseSuppression::strong : NoiseSuppression::off;
        mix.setMicProcessing(mic);
        LoudnessSettings loud;
        loud.levelling = levelling;
        mix.setLoudness(loud);
        auto immediate = std::make_shared<Capture>();
        auto aligned = std::make_shared<Capture>(true);
        mix.setOutput("a", immediate, ProgramAudioRouting::immediate);
        mix.setOutput("b", aligned, ProgramAudioRouting::aligned);
        Feeder feeder{mix};
        mix.beginClock(0);
        double now = 0;
        run(mix, feeder, now, 30);
        // The delay setting is 0 here, so taking the processing delay off makes the offset
        // negative, and the aligned output gets that many frames fewer.
        QCOMPARE(int(immediate->left.size() - aligned->left.size()), advance);
        QCOMPARE(aligned->ownLeft.size(), aligned->left.size());
        // With suppression the own sound is held back inside the mix as long as the microphone.
        if (suppression && !levelling) {
            // The second mix differs in having suppression off, and its own Feeder starts at
            // position 0, so it gets the same ramp. Its frame 3000 must turn up as frame 3511 of
            // the mix under test.
            mic.noiseSuppression = NoiseSuppression::off;
            ProgramAudioMix plain;
            plain.setMicProcessing(mic);
            auto reference = std::make_shared<Capture>();
            plain.setOutput("a", reference, ProgramAudioRouting::immediate);
            Feeder same{plain};
            plain.beginClock(0);
            double t = 0;
            run(plain, same, t, 30);
            for (size_t probe : {size_t(3000), size_t(9000)})
                QCOMPARE(immediate->left[probe + 511], reference->left[probe]);
            plain.setOutput("a", nullptr, 0);
        }
        mix.setOutput("a", nullptr, 0);
        mix.setOutput("b", nullptr, 0);
    }

    void oneBlockAfterAStall()
    {
        ProgramAudioMix mix;
        auto out = std::make_shared<Capture>();
        mix.setOutput("a", out, ProgramAudioRouting::immediate);
        mix.beginClock(100);
        // 50.1 ms hold five whole blocks. The extra 0.1 ms keeps the time off the block boundary,
        // where rounding of the double could give four.
        mix.mixBlock(100.0501);
        QCOMPARE(out->blockSizes.size(), size_t(5));
        // Eleven seconds would be 1100 blocks. The mix delivers one and goes on from the new time,
        // so the call 10 ms later adds just one more, making seven.
        mix.mixBlock(111.0501);
        QCOMPARE(out->blockSizes.size(), size_t(6));
        mix.mixBlock(111.0601);
        QCOMPARE(out->blockSizes.size(), size_t(7));
        // Silence is still delivered, in whole blocks.
        for (int size : out->blockSizes)
            QCOMPARE(size, 480);
        for (float x : out->left)
            QCOMPARE(x, 0.0f);
        mix.setOutput("a", nullptr, 0);
    }

    void nothingNonFiniteOrBeyondTheCeiling()
    {
        ProgramAudioMix mix;
        // +12 dB is a gain of about 4, enough to push a FLT_MAX sample out of the range of a
        // float. Two such sources added together overflow as well.
        mix.updateSettings([](ProgramAudioSettings &s) { s.qivLevelDB = 12; });
        auto out = std::make_shared<Capture>(true);
        mix.setOutput("a", out, ProgramAudioRouting::aligned);
        mix.beginClock(0);
        double now = 0;
        std::vector<float> huge(960 * 2, FLT_MAX);
        std::vector<float> loud(960 * 2, 3.0f);
        std::vector<float> odd(960 * 2, std::numeric_limits<float>::quiet_NaN());
        for (int i = 0; i < 40; ++i) {
            mix.queueSource("qiv.foh", SourceKind::ownSound, huge.data(), 2, 960, 48000);
            mix.queueSource("qiv.video", SourceKind::ownSound, huge.data(), 2, 960, 48000);
            // Even rounds bring NaN and odd rounds a finite 3.0, so a NaN that lingered in the mix
            // would also spoil the blocks after it.
            mix.queueSource("qiv.background", SourceKind::ownSound, i % 2 ? loud.data() : odd.data(),
                            2, 960, 48000);
            // Each source queued 960 frames, which is two blocks, so the clock moves by two to use
            // them up.
            now += 2 * kBlock;
            mix.mixBlock(now);
        }
        // Guards the loops below, which would pass on an empty capture.
        QVERIFY(out->left.size() > 10000);
        for (const auto *v : {&out->left, &out->right, &out->ownLeft}) {
            for (float x : *v) {
                QVERIFY(std::isfinite(x));
                QVERIFY(std::abs(x) <= ProgramAudioMix::safetyCeiling);
            }
        }
        QVERIFY(mix.peakDb(2) <= -0.99);
        mix.setOutput("a", nullptr, 0);
    }

    void levelsAndMuteReachTheNextBlock()
    {
        ProgramAudioMix mix;
        auto out = std::make_shared<Capture>();
        mix.setOutput("a", out, ProgramAudioRouting::immediate);
        mix.beginClock(0);
        double now = 0;
        const std::vector<float> constant(480 * 2, 0.25f);
        // Mixes one block and returns its last left sample, so a gain that glides within the block
        // has its full length to arrive.
        const auto step = [&] {
            mix.queueSource("qiv.foh", SourceKind::ownSound, constant.data(), 2, 480, 48000);
            now += kBlock;
            mix.mixBlock(now);
            return out->left.back();
        };
        // Lets the output reach a steady level before the exact comparison.
        for (int i = 0; i < 10; ++i)
            step();
        QCOMPARE(step(), 0.25f);
        mix.updateSettings([](ProgramAudioSettings &s) { s.qivLevelDB = -6.0206; });
        // -6.0206 dB is a factor of about 0.5, so 0.25 becomes 0.125. The tolerance covers the
        // rounded decibel figure.
        QVERIFY(std::abs(step() - 0.125f) < 1e-5f);
        mix.updateSettings([](ProgramAudioSettings &s) { s.muted = true; });
        QCOMPARE(step(), 0.0f);
        // The output is silent, yet the meter still sees the sound: a peak of 0.125 is about -18
        // dB, above the -20 asked for.
        QVERIFY(mix.peakDb(0) > -20); // read before muting
        mix.updateSettings([](ProgramAudioSettings &s) {
            s.muted = false;
            s.qivSoundOn = false;
        });
        QCOMPARE(step(), 0.0f);
        // -60 is the bottom of the level range and has to give true silence. As a plain gain it
        // would be 0.001 and leave 0.00025, which is not 0.
        mix.updateSettings([](ProgramAudioSettings &s) { s.qivSoundOn = true; s.qivLevelDB = -60; });
        QCOMPARE(step(), 0.0f);
        mix.setOutput("a", nullptr, 0);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestProgramAudioMix)
#include "tst_programaudiomix.moc"
