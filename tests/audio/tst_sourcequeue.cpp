/*
 * Feeds made-up signals to SourceQueue, directly and through ProgramAudioMix, and compares fill,
 * target, drops and output samples with figures worked out by hand. Deliveries go in through push,
 * queueSource or pushSource and come out through mixInto or renderBlock. With deliveries of 480
 * frames a queue stays silent until its fill reaches the target, then plays until it runs short.
 * Time is counted in frames: one block of 480 stands for 10 ms at 48 kHz, so seconds of playing
 * take no real waiting. The temporary home made in initTestCase serves the whole run.
 */
#include "audio/programaudiomix.h"
#include "audio/sourcequeue.h"
#include "support/programaudiocapture.h"
#include "support/temphome.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace qiv;

namespace {

// Interleaved stereo: left a ramp, right its negation.
std::vector<float> stereoRamp(int frames, float start = 0)
{
    // Rises by 0.0001 a frame: with a start of 0.1, frame 3 is 0.1003 on the left and -0.1003 on
    // the right. With start 0 the first frame is zero and looks like silence, so tests that listen
    // for sound pass a start above zero.
    std::vector<float> s(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        s[size_t(2 * i)] = start + float(i) * 1e-4f;
        s[size_t(2 * i + 1)] = -(start + float(i) * 1e-4f);
    }
    return s;
}

void pushStereo(SourceQueue &q, const std::vector<float> &s, double rate = 48000)
{
    // Left and right point into the same interleaved data one sample apart, and the stride of 2
    // steps from frame to frame. The frame count is half the number of samples.
    q.push(s.data(), s.data() + 1, 2, int(s.size() / 2), rate);
}

QAudioFormat format(QAudioFormat::SampleFormat sample, int channels, int rate)
{
    QAudioFormat f;
    f.setSampleFormat(sample);
    f.setChannelCount(channels);
    f.setSampleRate(rate);
    return f;
}

using Capture = test::ProgramAudioCapture;

} // namespace

// The per-source queues of the program mix, and the conversion of deliveries on the way in.
class TestSourceQueue : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // A default QSettings finds its storage through these names, so they must be set before
        // the first one is created.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        // Has to exist before the first write below, and is held in a member so that it lasts
        // beyond this slot.
        m_home = std::make_unique<test::TempHome>();
        QSettings().setValue(QStringLiteral("stream/audio/inputOn"), false);
    }

    void targetFollowsTheLargestDelivery_data()
    {
        // Frame counts at 48 kHz. The target is the base of 960 plus the largest delivery so far,
        // up to a ceiling.
        QTest::addColumn<QList<int>>("deliveries");
        QTest::addColumn<int>("target");
        // The first delivery keeps three frames back for the interpolation.
        QTest::newRow("one 480") << QList<int>{480} << 477 + 960;
        // Later deliveries arrive in full, so the largest is now 480 rather than 477: 480 + 960 =
        // 1440.
        QTest::newRow("steady 480") << QList<int>{480, 480, 480} << 1440;
        QTest::newRow("a burst of 8192") << QList<int>{480, 8192} << 9152;
        QTest::newRow("a burst of 20000") << QList<int>{480, 20000} << 20960;
        QTest::newRow("a 2 s block") << QList<int>{480, 96000} << 96960;
        // 144000 + 960 would be 144960; the ceiling of 2.5 s is 120000 frames.
        QTest::newRow("3 s stops at 2.5 s") << QList<int>{480, 144000} << 120000;
        // A small delivery after the burst leaves the target at 8192 + 960.
        QTest::newRow("never shrinks") << QList<int>{480, 8192, 480} << 9152;
        // Ten frames less the three held back make 7, and 7 + 960 = 967.
        QTest::newRow("small stays at base") << QList<int>{10} << 967;
    }

    void targetFollowsTheLargestDelivery()
    {
        QFETCH(QList<int>, deliveries);
        QFETCH(int, target);
        // The second argument is the base, 960 frames or 20 ms.
        SourceQueue q(SourceKind::ownSound, 960);
        for (int frames : deliveries)
            pushStereo(q, stereoRamp(frames));
        QCOMPARE(q.target(), target);
    }

    void primesAtTargetAndHoldsNearIt()
    {
        SourceQueue q(SourceKind::ownSound, 960);
        std::vector<float> l(480), r(480);
        const auto block = stereoRamp(480);
        pushStereo(q, block);
        pushStereo(q, block);
        // 957 frames queued, target 1440: silent, nothing taken.
        q.mixInto(480, 1.0f, l.data(), r.data());
        QVERIFY(!q.primed());
        QCOMPARE(l[0], 0.0f);
        pushStereo(q, block);
        pushStereo(q, block);
        // Four deliveries give 477 + 3 * 480 = 1917 frames, above the target of 1440, so the next
        // mixInto can start playing.
        QVERIFY(q.fill() >= q.target());
        // Five seconds in which as much is taken as delivered. The fill must neither run away nor
        // drain.
        for (int i = 0; i < 500; ++i) {
            q.mixInto(480, 1.0f, l.data(), r.data());
            pushStereo(q, block);
        }
        QVERIFY(q.primed());
        // One block of slack either way, because the fill is read just after a push.
        QVERIFY2(std::abs(q.fill() - q.target()) <= 480, qPrintable(QString::number(q.fill())));
    }

    void underrunPlaysAgainOnlyOnceRefilled()
    {
        SourceQueue q(SourceKind::ownSound, 960);
        for (int i = 0; i < 4; ++i)
            pushStereo(q, stereoRamp(480, 0.1f));
        QCOMPARE(q.target(), 1440);
        std::vector<float> l(480, 0), r(480, 0);
        // 1917 frames are queued and three blocks take 1440, which leaves about 477: less than a
        // block, but not nothing.
        for (int i = 0; i < 3; ++i)
            q.mixInto(480, 1.0f, l.data(), r.data());
        QVERIFY(q.primed());
        // Fewer than 480 left: what remains, then nothing for the rest of the block.
        const int rest = q.fill();
        QVERIFY(rest > 0 && rest < 480);
        // Cleared so that sound from the previous call cannot pass for new sound. A zero at index
        // rest then means that nothing was put there.
        std::fill(l.begin(), l.end(), 0.0f);
        q.mixInto(480, 1.0f, l.data(), r.data());
        QVERIFY(!q.primed());
        QVERIFY(l[size_t(rest - 1)] != 0.0f);
        QCOMPARE(l[size_t(rest)], 0.0f);
        // The correction steers a playing queue towards its target. Once it has run dry it must
        // start again from zero, not from the last value.
        QCOMPARE(q.rateCorrection(), 0.0);
        // Below the target again: stays silent.
        pushStereo(q, stereoRamp(480, 0.2f));
        std::fill(l.begin(), l.end(), 0.0f);
        q.mixInto(480, 1.0f, l.data(), r.data());
        QVERIFY(!q.primed());
        QCOMPARE(l[0], 0.0f);
        // Together with the push above this makes 3 * 480 = 1440 frames, exactly the target, which
        // is enough to play again.
        pushStereo(q, stereoRamp(480, 0.2f));
        pushStereo(q, stereoRamp(480, 0.2f));
        q.mixInto(480, 1.0f, l.data(), r.data());
        QVERIFY(q.primed());
        QVERIFY(l[0] != 0.0f);
    }

    void cutsBackWhenFarAboveTarget()
    {
        SourceQueue q(SourceKind::ownSound, 960);
        pushStereo(q, stereoRamp(480));
        pushStereo(q, stereoRamp(480));
        const int target = q.target();
        // 400 ms above target in small deliveries, so the target stays.
        for (int i = 0; i < 45; ++i)
            pushStereo(q, stereoRamp(480));
        QCOMPARE(q.target(), target);
        // 957 + 45 * 480 = 22557 frames are queued, 21117 above the target of 1440; 14400 frames
        // are 300 ms.
        QVERIFY(q.fill() - target > 14400);
        std::vector<float> l(480), r(480);
        q.mixInto(480, 1.0f, l.data(), r.data());
        // A single call both plays its block and discards the surplus, so the fill lands exactly
        // on the target instead of approaching it slowly.
        QCOMPARE(q.fill(), target);
    }

    // A network or virtual input that delivers two seconds at a time plays whole, from its
    // first block on (not from the second, two seconds later): nothing is cut, nothing
    // dropped, and the output never runs dry.
    void twoSecondBlocksPlayWhole()
    {
        SourceQueue q(SourceKind::input, 960);
        std::vector<float> l(480), r(480);
        // The start of 0.01 keeps every left sample above zero, so a zero in the output can only
        // mean silence.
        const auto block = stereoRamp(96000, 0.01f);
        int silentBlocks = 0;
        int played = 0;
        for (int cycle = 0; cycle < 6; ++cycle) {
            pushStereo(q, block);
            // 200 blocks of 480 use 96000 frames, as many as one delivery holds. The next delivery
            // therefore comes just as the queue runs low.
            for (int i = 0; i < 200; ++i) { // two seconds of the mixer's 10 ms blocks
                std::fill(l.begin(), l.end(), 0.0f);
                q.mixInto(480, 1.0f, l.data(), r.data());
                {
                    ++played;
                    // Both ends have to be zero for a block to count as silent. The very first
                    // block is counted too, so a single delivery must be enough to start playing.
                    if (l[0] == 0.0f && l[479] == 0.0f)
                        ++silentBlocks;
                }
            }
        }
        QVERIFY(q.primed());
        QCOMPARE(q.droppedFrames(), 0LL);
        QVERIFY2(silentBlocks == 0, qPrintable(QStringLiteral("%1 of %2 blocks silent")
                                                       .arg(silentBlocks)
                                                       .arg(played)));
    }

    // More at once than the queue can hold: the oldest is let go, and counted.
    void countsWhatItDrops()
    {
        SourceQueue q(SourceKind::input, 960);
        pushStereo(q, stereoRamp(480));
        QCOMPARE(q.droppedFrames(), 0LL);
        pushStereo(q, stereoRamp(SourceQueue::defaultCapacity + 12000));
        // The 477 frames already queued may be dropped as well as the 12000 in excess, hence a
        // lower bound instead of an exact number.
        QVERIFY2(q.droppedFrames() >= 12000, qPrintable(QString::number(q.droppedFrames())));
        // After overflowing, the queue is left full, not emptied.
        QCOMPARE(q.fill(), SourceQueue::defaultCapacity);
    }

    // The mix reports what its inputs dropped, in milliseconds; its own sound does not count.
    void mixReportsTheInputsDrops()
    {
        ProgramAudioMix mix;
        // One second more than a queue can hold.
        const auto huge = stereoRamp(SourceQueue::defaultCapacity + 48000, 0.01f);
        mix.queueSource("qiv.foh", SourceKind::ownSound, huge.data(), 2, int(huge.size() / 2), 48000);
        std::vector<float> l(480), r(480);
        mix.renderBlock(480, l.data(), r.data(), nullptr);
        // Checked before the input has delivered anything, so the zero can be put down to the own
        // sound that has just overflowed.
        QCOMPARE(mix.inputDroppedMs(), 0);
        mix.queueSource("input", SourceKind::input, huge.data(), 2, int(huge.size() / 2), 48000);
        mix.renderBlock(480, l.data(), r.data(), nullptr);
        // 48000 excess frames are 1000 ms. The bound of 990 leaves room for the few frames held
        // back for interpolation.
        QVERIFY2(mix.inputDroppedMs() >= 990, qPrintable(QString::number(mix.inputDroppedMs())));
    }

    void resamplesToTheMixRate()
    {
        // 4410 frames of 1 kHz at 44.1 kHz: about 4800 frames of 1 kHz at 48 kHz.
        SourceQueue q(SourceKind::ownSound, 960);
        std::vector<float> s(4410 * 2);
        for (int i = 0; i < 4410; ++i)
            s[size_t(2 * i)] = s[size_t(2 * i + 1)]
                    = float(0.5 * std::sin(2 * std::numbers::pi * 1000 * i / 44100.0));
        // Ten deliveries of 441 frames, 10 ms each. The interpolation has to carry on across their
        // borders; a restart at each one would show up as an error against the sine below.
        for (int at = 0; at < 4410; at += 441) {
            const std::vector<float> part(s.begin() + 2 * at, s.begin() + 2 * (at + 441));
            pushStereo(q, part, 44100);
        }
        // 4410 * 48000 / 44100 = 4800. The tolerance of 3 covers the frames held back at the
        // start.
        QVERIFY2(std::abs(q.fill() - 4800) <= 3, qPrintable(QString::number(q.fill())));
        std::vector<float> l(4000, 0), r(4000, 0);
        // Stays below the roughly 4800 queued, so the buffer is filled to its end and no silent
        // tail enters the comparison.
        q.mixInto(4000, 1.0f, l.data(), r.data());
        // Compare with the ideal sine at 48 kHz (the first output frame is source frame 1).
        double worst = 0;
        for (int j = 0; j < 4000; ++j) {
            // An output frame advances 44100 / 48000 = 0.91875 source frames. Output frame 100
            // thus lies at source frame 1 + 91.875 = 92.875, and dividing by 44100 gives its time
            // in seconds.
            const double t = (1.0 + j * 44100.0 / 48000.0) / 44100.0;
            worst = std::max(worst,
                             std::abs(l[size_t(j)] - 0.5 * std::sin(2 * std::numbers::pi * 1000 * t)));
        }
        // The sine has an amplitude of 0.5, so this allows an error of 0.4 percent of the peak.
        QVERIFY2(worst < 2e-3, qPrintable(QString::number(worst)));
    }

    // Deliveries in their own formats through the mix's entry point, read back as the mix plays
    // them.
    void deliveriesBecomeTwoChannels_data()
    {
        // The kind travels as a number and is cast back to SourceKind in the test; the rows use 0
        // for own sound and 1 for an input. The expected columns name the source channel that
        // should be heard on each side.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("inputLeft");
        QTest::addColumn<int>("inputRight");
        QTest::addColumn<int>("expectLeft");
        QTest::addColumn<int>("expectRight");
        QTest::newRow("own stereo") << 0 << 2 << 0 << 1 << 0 << 1;
        QTest::newRow("own mono feeds both") << 0 << 1 << 0 << 1 << 0 << 0;
        // The chosen channels 2 and 3 apply to inputs; own sound ignores them and plays its first
        // two.
        QTest::newRow("own of four: first two") << 0 << 4 << 2 << 3 << 0 << 1;
        QTest::newRow("input chosen channels") << 1 << 4 << 2 << 3 << 2 << 3;
        // Channels 3 and 4 do not exist on a two-channel device, so the first two are used
        // instead.
        QTest::newRow("input beyond device") << 1 << 2 << 3 << 4 << 0 << 1;
        QTest::newRow("input mono") << 1 << 1 << 0 << 1 << 0 << 0;
    }

    void deliveriesBecomeTwoChannels()
    {
        QFETCH(int, kind);
        QFETCH(int, channels);
        QFETCH(int, inputLeft);
        QFETCH(int, inputRight);
        QFETCH(int, expectLeft);
        QFETCH(int, expectRight);
        ProgramAudioMix mix;
        MicProcessingSettings plain;
        // A high-pass filter removes a constant level, and the signal here is nothing but
        // constants, so it has to be off.
        plain.highPassOn = false;
        mix.setMicProcessing(plain);
        mix.updateSettings([&](ProgramAudioSettings &s) {
            // Input was stored as off in initTestCase, so the input rows need it switched on.
            s.inputOn = true;
            s.inputLeft = inputLeft;
            s.inputRight = inputRight;
        });
        // Int16 with channel c holding the constant 1000 * (c + 1).
        const int frames = 600;
        std::vector<qint16> data(size_t(frames * channels));
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                data[size_t(i * channels + c)] = qint16(1000 * (c + 1));
        // Six deliveries queue 597 + 5 * 600 = 3597 frames, well past the target of 960 + 600, so
        // the render below has sound to play.
        for (int i = 0; i < 6; ++i)
            mix.pushSource("src", SourceKind(kind), reinterpret_cast<const char *>(data.data()),
                           qint64(data.size() * 2), format(QAudioFormat::Int16, channels, 48000));
        std::vector<float> l(480), r(480);
        mix.renderBlock(480, l.data(), r.data(), nullptr);
        // Int16 is scaled by 32768: source channel 2 holds 3000 and comes out as 3000 / 32768. The
        // exact comparison also shows that no gain is applied.
        QCOMPARE(l[100], float(1000 * (expectLeft + 1)) / 32768.0f);
        QCOMPARE(r[100], float(1000 * (expectRight + 1)) / 32768.0f);
        // The temporary home is shared by the whole run, so the defaults are put back before the
        // next test builds its mix.
        mix.updateSettings([&](ProgramAudioSettings &s) { s = ProgramAudioSettings(); });
        mix.setMicProcessing(MicProcessingSettings());
    }

    void sampleFormatsAndPartialFrames_data()
    {
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("expected"); // left of every frame
        // Unsigned bytes have their zero at 128: (192 - 128) / 128 = 0.5. The 2000 bytes are 1000
        // stereo frames.
        QByteArray u8(2000, char(192));
        QTest::newRow("uint8") << int(QAudioFormat::UInt8) << u8 << 0.5f;
        QByteArray i16;
        for (int i = 0; i < 1000; ++i) {
            // -16384 / 32768 = -0.5.
            const qint16 v = -16384;
            i16.append(reinterpret_cast<const char *>(&v), 2);
        }
        // 1001 bytes of Int16 stereo: 250 frames, the last byte ignored.
        QTest::newRow("int16 with a partial frame") << int(QAudioFormat::Int16) << i16.left(1001)
                                                  << -0.5f;
        QByteArray i32;
        for (int i = 0; i < 1000; ++i) {
            // 2^29 / 2^31 = 0.25. At eight bytes a stereo frame, the 1000 samples make 500 frames.
            const qint32 v = 1 << 29;
            i32.append(reinterpret_cast<const char *>(&v), 4);
        }
        QTest::newRow("int32") << int(QAudioFormat::Int32) << i32 << 0.25f;
        QByteArray f;
        for (int i = 0; i < 1000; ++i) {
            // Floats pass through unscaled.
            const float v = 0.75f;
            f.append(reinterpret_cast<const char *>(&v), 4);
        }
        QTest::newRow("float") << int(QAudioFormat::Float) << f << 0.75f;
    }

    void sampleFormatsAndPartialFrames()
    {
        QFETCH(int, sampleFormat);
        QFETCH(QByteArray, bytes);
        QFETCH(float, expected);
        ProgramAudioMix mix;
        auto capture = std::make_shared<Capture>();
        // Small deliveries of the same bytes until the queue plays.
        for (int i = 0; i < 8; ++i)
            mix.pushSource("qiv.foh", SourceKind::ownSound, bytes.constData(), bytes.size(),
                           format(QAudioFormat::SampleFormat(sampleFormat), 2, 48000));
        std::vector<float> l(480), r(480);
        // Even the shortest row is playing by now: eight deliveries of 250 frames queue 247 + 7 *
        // 250 = 1997, above the target of 1210.
        mix.renderBlock(480, l.data(), r.data(), nullptr);
        QCOMPARE(l[10], expected);
        QCOMPARE(r[10], expected);
    }

    // The input device may end a read inside a frame; the rest of that frame comes with the next.
    void inputReadsKeepWholeFrames()
    {
        QByteArray stream;
        for (qint16 i = 0; i < 1000; ++i) {
            // Left and right differ in sign and each frame has its own number, so a lost, doubled
            // or shifted byte changes the joined stream.
            const qint16 frame[2] = {i, qint16(-i)};
            stream.append(reinterpret_cast<const char *>(frame), 4);
        }
        WholeFrames frames;
        QByteArray joined;
        // The read sizes run 1, 3, 5, 7, 2, 4, 6, 8 and then repeat from 3, so reads end at
        // varying places inside a frame. The position advances by the old size before the next one
        // is worked out.
        for (qsizetype at = 0, step = 1; at < stream.size(); at += step, step = step % 7 + 2) {
            const QByteArray part = frames.take(stream.mid(at, step), 4);
            // The first read of one byte yields nothing; the next brings three more and completes
            // a frame of four.
            QCOMPARE(part.size() % 4, 0);
            joined += part;
        }
        // The stream is a whole number of frames long, so nothing may remain held back at the end.
        QCOMPARE(joined, stream);
    }

    void ignoresWhatCannotBeRead()
    {
        ProgramAudioMix mix;
        const QByteArray bytes(4000, char(64));
        // Five deliveries that must be dropped without a trace: no data, no length, three bytes of
        // a four-byte frame, an unknown sample format, and a rate of zero, by which no resampling
        // step could be worked out.
        mix.pushSource("a", SourceKind::ownSound, nullptr, 4000, format(QAudioFormat::Int16, 2, 48000));
        mix.pushSource("a", SourceKind::ownSound, bytes.constData(), 0,
                       format(QAudioFormat::Int16, 2, 48000));
        mix.pushSource("a", SourceKind::ownSound, bytes.constData(), 3,
                       format(QAudioFormat::Int16, 2, 48000));
        mix.pushSource("a", SourceKind::ownSound, bytes.constData(), 4000,
                       format(QAudioFormat::Unknown, 2, 48000));
        mix.pushSource("a", SourceKind::ownSound, bytes.constData(), 4000,
                       format(QAudioFormat::Int16, 2, 0));
        // Filled with ones, so the zeros below show that renderBlock overwrites the buffers even
        // when no source has anything to play.
        std::vector<float> l(480, 1), r(480, 1);
        mix.renderBlock(480, l.data(), r.data(), nullptr);
        QCOMPARE(l[0], 0.0f);
        QCOMPARE(r[479], 0.0f);
    }
};

// None of these tests needs a window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSourceQueue)
#include "tst_sourcequeue.moc"
