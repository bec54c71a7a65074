// The players' sound ring (priming, overrun, starvation, delay changes), the test tone's
// frames and the test voice as the headphone reader plays it.

#include "audio/audioengine.h"
#include "audio/busreaders.h"
#include "audio/playersound.h"

#include <QtTest>

#include <cmath>

using namespace qiv;
using zones::PlayerSoundRing;

namespace {

std::vector<float> stereoBlock(int frames, float left, float right)
{
    std::vector<float> out(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        out[size_t(2 * i)] = left;
        out[size_t(2 * i + 1)] = right;
    }
    return out;
}

} // namespace

class TestPlayerSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ringPrimesAndHoldsItsTarget()
    {
        PlayerSoundRing ring;
        const std::vector<float> block = stereoBlock(960, 0.5f, -0.5f);
        ring.push("video", block.data(), 960);
        QCOMPARE(ring.queued("video"), 960 + 960);
        std::vector<float> left(960), right(960);
        // The first 20 ms are the primed silence.
        ring.mix(left.data(), right.data(), 960);
        QCOMPARE(left.front(), 0.0f);
        ring.mix(left.data(), right.data(), 960);
        QCOMPARE(left.front(), 0.5f);
        QCOMPARE(right.back(), -0.5f);

        // 20 ms pushed and read in turn stays about 20 ms ahead.
        for (int i = 0; i < 10; ++i) {
            ring.push("video", block.data(), 960);
            ring.mix(left.data(), right.data(), 960);
        }
        QCOMPARE(ring.queued("video"), 0);
        ring.push("video", block.data(), 960);
        QCOMPARE(ring.queued("video"), 960);

        // 300 ms at once is cut back to the target.
        const std::vector<float> burst = stereoBlock(14400, 0.25f, 0.25f);
        ring.push("video", burst.data(), 14400);
        QCOMPARE(ring.queued("video"), 960);
    }

    void sourcesMixAndStarvedOnesReprime()
    {
        PlayerSoundRing ring;
        const std::vector<float> a = stereoBlock(960, 0.25f, 0.25f);
        const std::vector<float> b = stereoBlock(960, 0.5f, 0.5f);
        ring.push("background", a.data(), 960);
        ring.push("video", b.data(), 960);
        std::vector<float> left(1920), right(1920);
        ring.mix(left.data(), right.data(), 1920);
        QCOMPARE(left[1000], 0.75f);
        // Dry for more than 100 ms: primed again with silence on the next push.
        for (int i = 0; i < 3; ++i)
            ring.mix(left.data(), right.data(), 1920);
        ring.push("video", b.data(), 960);
        QCOMPARE(ring.queued("video"), 1920);
    }

    void delayChangesMoveTheQueue()
    {
        PlayerSoundRing ring;
        const std::vector<float> block = stereoBlock(960, 0.5f, 0.5f);
        ring.push("video", block.data(), 960);
        ring.setDelay(2400); // 50 ms: the target moves from 960 to 2400
        QCOMPARE(ring.queued("video"), 1920 + 1440);
        ring.setDelay(0);
        QCOMPARE(ring.queued("video"), 1920);
        ring.setDelay(-5);
        QCOMPARE(ring.delay(), 0);
    }

    void testToneFrames_data()
    {
        QTest::addColumn<BusChannelMap>("map");
        QTest::addColumn<QList<int>>("toneChannels");
        QTest::newRow("stereo") << BusChannelMap{2, 0, 2} << QList<int>{0, 1};
        QTest::newRow("channel 4 of 8") << BusChannelMap{8, 4, 1} << QList<int>{4};
        QTest::newRow("pair on the last channel") << BusChannelMap{4, 3, 2} << QList<int>{3};
    }
    void testToneFrames()
    {
        QFETCH(BusChannelMap, map);
        QFETCH(QList<int>, toneChannels);
        const QByteArray bytes = AudioEngine::testToneFrames(map);
        QCOMPARE(bytes.size(), 384000 * map.channels);
        const auto *s = reinterpret_cast<const float *>(bytes.constData());
        const int frames = 96000;
        QCOMPARE(s[0], 0.0f);
        QCOMPARE(s[qint64(frames - 1) * map.channels + toneChannels.first()], 0.0f);
        float peakInside = 0;
        for (int i = 480; i < frames - 480; ++i) {
            for (int c = 0; c < map.channels; ++c) {
                const float v = s[qint64(i) * map.channels + c];
                if (toneChannels.contains(c))
                    peakInside = std::max(peakInside, std::abs(v));
                else
                    QCOMPARE(v, 0.0f);
            }
        }
        QVERIFY(std::abs(peakInside - 0.25f) < 1e-4f);
    }

    void testVoiceSignal()
    {
        const std::vector<float> pattern = noiseBurstPattern(48000);
        QCOMPARE(pattern.size(), size_t(67200));
        QCOMPARE(pattern, noiseBurstPattern(48000));
        QCOMPARE(pattern[12000], 0.0f); // the first gap
        QVERIFY(std::abs(pattern[6000]) > 0 && std::abs(pattern[6000]) <= 0.25f);
        QCOMPARE(qiv::testVoiceSignal()->size(), size_t(403200));
    }

    void voiceInTheHeadphonesFadesOnStop()
    {
        auto ring = std::make_shared<PlayerSoundRing>();
        auto box = std::make_shared<TestVoiceBox>();
        BinauralPlayerReader reader(ring, box, BusChannelMap{}, nullptr);
        QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QCOMPARE(reader.bytesAvailable(), 2 * 19200);
        std::vector<float> out(4800 * 2);
        const auto pullFrames = [&](int frames) {
            return reader.read(reinterpret_cast<char *>(out.data()), qint64(frames) * 8);
        };
        QCOMPARE(pullFrames(4800), 4800 * 8);
        QVERIFY(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));

        box->set(qiv::testVoiceSignal(), 45);
        pullFrames(4800);
        double l = 0, r = 0;
        for (int i = 0; i < 4800; ++i) {
            l += double(out[size_t(2 * i)]) * out[size_t(2 * i)];
            r += double(out[size_t(2 * i + 1)]) * out[size_t(2 * i + 1)];
        }
        QVERIFY(r > l && l > 0);

        // Stopped inside a burst: 5 ms of fade, then only the filter tails.
        box->set(nullptr, 45);
        pullFrames(4800);
        double early = 0, late = 0;
        for (int i = 0; i < 4800; ++i) {
            const double e = double(out[size_t(2 * i + 1)]) * out[size_t(2 * i + 1)];
            (i < 240 ? early : late) += e;
        }
        QVERIFY(early > 0);
        QVERIFY(late < early);
        pullFrames(4800);
        QVERIFY(std::all_of(out.begin() + 2000, out.end(), [](float s) { return std::abs(s) < 1e-6f; }));
    }
};

QTEST_GUILESS_MAIN(TestPlayerSound)
#include "tst_playersound.moc"
