// The readers the audio sinks pull, read as a sink would: exact samples after conversion and
// channel mapping, zone delays and their changes, the trimmed start of the decoded audio and
// the front-of-house tap.

#include "audio/busreaders.h"
#include "audio/pcmbuffer.h"

#include <QtTest>

#include <atomic>
#include <limits>
#include <cstring>
#include <semaphore>
#include <thread>

using namespace qiv;

namespace {

QAudioFormat format(QAudioFormat::SampleFormat sample, int channels, int rate = 48000)
{
    QAudioFormat f;
    f.setSampleFormat(sample);
    f.setChannelCount(channels);
    f.setSampleRate(rate);
    return f;
}

// Frames whose channel c of frame i holds (i + 1) / 1000 * (c + 1), as Float.
QByteArray rampFloat(int frames, int channels, int firstFrame = 0)
{
    // firstFrame lets several chunks form one continuous ramp: a chunk made with 2000 starts at
    // 2.001 on channel 0. No sample is zero, so silence stands out, and a value on channel 0 tells
    // which source frame it came from.
    QByteArray bytes(qsizetype(frames) * channels * 4, Qt::Uninitialized);
    auto *out = reinterpret_cast<float *>(bytes.data());
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = float(firstFrame + i + 1) / 1000.0f * float(c + 1);
    return bytes;
}

// Returns only the whole floats actually delivered, so the size of the result reveals a short
// read. An error (a negative count) gives an empty vector, just as the end of the audio does.
std::vector<float> pull(QIODevice &reader, qint64 bytes)
{
    std::vector<float> out(size_t(bytes / 4));
    const qint64 got = reader.read(reinterpret_cast<char *>(out.data()), bytes);
    out.resize(size_t(std::max<qint64>(got, 0) / 4));
    return out;
}

} // namespace

// Each test fills a PcmBuffer first and then pulls from it on the same thread, so the results are
// exact and don't depend on timing. Only the last test starts a second thread.
class TestBusReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tap is global and the lambdas installed below capture locals by reference, so none may
    // stay installed for the next test. QtTest calls this after each test function and data row,
    // even a failed one.
    void cleanup() { installFohTap({}); }

    void bufferReadsAcrossChunksAndTrims()
    {
        // The chunks cover offsets 0 to 3, 4 to 6 and 7 to 11; the read of 6 bytes from offset 2
        // touches all three.
        PcmBuffer buffer;
        buffer.append("abcd");
        buffer.append("efg");
        buffer.append("hijkl");
        char out[16] = {};
        QCOMPARE(buffer.read(2, out, 6), 6);
        QCOMPARE(QByteArray(out, 6), QByteArray("cdefgh"));
        QCOMPARE(buffer.read(12, out, 4), 0);
        // Only whole chunks are dropped. Offset 8 lies inside the last chunk, which therefore
        // stays complete, and the base becomes its start, 7.
        buffer.trimBefore(8);
        QCOMPARE(buffer.trimBase(), 7);
        // Offsets stay absolute after a trim: 3 is now below the base and yields nothing, 7 still
        // finds the last 5 bytes, and total() keeps counting the trimmed ones.
        QCOMPARE(buffer.read(3, out, 4), 0);
        QCOMPARE(buffer.read(7, out, 16), 5);
        QCOMPARE(buffer.total(), 12);
    }

    void sampleConversion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("value");
        // These copy the value as it lies in memory, so the bytes are in the order of the host.
        const auto le16 = [](qint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
        const auto le32 = [](qint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
        // Integers are scaled by half their range, which makes the lowest value exactly -1: uint8
        // is centred on 128 first, and int16 16384 / 32768 gives 0.5.
        QTest::newRow("uint8 0") << int(SampleKind::uint8) << QByteArray(1, '\0') << -1.0f;
        QTest::newRow("uint8 128") << int(SampleKind::uint8) << QByteArray(1, char(128)) << 0.0f;
        QTest::newRow("int16 min") << int(SampleKind::int16) << le16(-32768) << -1.0f;
        QTest::newRow("int16 16384") << int(SampleKind::int16) << le16(16384) << 0.5f;
        QTest::newRow("int32 min") << int(SampleKind::int32) << le32(std::numeric_limits<qint32>::min()) << -1.0f;
        float f = -0.25f;
        QTest::newRow("float") << int(SampleKind::float32)
                               << QByteArray(reinterpret_cast<const char *>(&f), 4) << -0.25f;
    }
    void sampleConversion()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QTEST(sampleToFloat(bytes.constData(), SampleKind(kind)), "value");
    }

    void channelMapping_data()
    {
        QTest::addColumn<int>("sourceChannels");
        QTest::addColumn<BusChannelMap>("map");
        QTest::addColumn<float>("gain");
        // Output frame 0 for source frame 0 (channel c holds 0.001 * (c + 1)).
        QTest::addColumn<QList<float>>("frame");
        // A map gives the channels in the device frame, the first one used and how many are used.
        // A mono source is copied to both channels of a pair.
        QTest::newRow("mono on a stereo pair") << 1 << BusChannelMap{2, 0, 2} << 1.0f
                                               << QList<float>{0.001f, 0.001f};
        QTest::newRow("six channels use the first two") << 6 << BusChannelMap{2, 0, 2} << 1.0f
                                                         << QList<float>{0.001f, 0.002f};
        // A single output channel gets the mean of left and right times the gain: (0.001 + 0.002)
        // / 2 * 0.5 = 0.00075.
        QTest::newRow("mono sum on channel 2 of 8") << 2 << BusChannelMap{8, 2, 1} << 0.5f
                << QList<float>{0, 0, 0.00075f, 0, 0, 0, 0, 0};
        // The right channel would land on index 4, outside the frame, so it is dropped and the
        // left one still plays.
        QTest::newRow("pair on the last channel") << 2 << BusChannelMap{4, 3, 2} << 1.0f
                << QList<float>{0, 0, 0, 0.001f};
        QTest::newRow("first beyond the frame") << 2 << BusChannelMap{2, 5, 2} << 1.0f
                << QList<float>{0, 0};
    }
    void channelMapping()
    {
        QFETCH(int, sourceChannels);
        QFETCH(BusChannelMap, map);
        QFETCH(float, gain);
        QFETCH(QList<float>, frame);
        auto buffer = std::make_shared<PcmBuffer>();
        buffer->append(rampFloat(100, sourceChannels));
        ZoneReader reader(buffer, format(QAudioFormat::Float, sourceChannels), map, gain, 0, 0,
                          false, nullptr);
        QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const std::vector<float> out = pull(reader, qint64(map.channels) * 4 * 10);
        // Even when the map lies wholly outside the frame, the reader delivers full-length silence
        // and, as checked below, keeps consuming the source.
        QCOMPARE(qsizetype(out.size()), qsizetype(map.channels) * 10);
        for (int c = 0; c < map.channels; ++c)
            QCOMPARE(out[size_t(c)], frame[c]);
        // Ten frames were pulled, counted in the source layout: with six channels that is 240
        // bytes, although only 80 went out.
        QCOMPARE(reader.position(), qint64(10) * sourceChannels * 4);
    }

    void int16MonoCueOnAZone()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        QByteArray pcm;
        for (qint16 v : {qint16(-32768), qint16(16384), qint16(0)})
            pcm.append(reinterpret_cast<const char *>(&v), 2);
        buffer->append(pcm);
        ZoneReader reader(buffer, format(QAudioFormat::Int16, 1), BusChannelMap{}, 1.0f, 0, 0,
                          false, nullptr);
        QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // Three mono frames of 2 bytes become three stereo Float frames of 8.
        QCOMPARE(reader.bytesAvailable(), 3 * 8);
        // Asks for 8 frames while 3 exist. The read comes back short, with 6 floats, and isn't
        // padded with silence.
        const std::vector<float> out = pull(reader, 64);
        QCOMPARE(out, (std::vector<float>{-1, -1, 0.5f, 0.5f, 0, 0}));
        // 80 output bytes are 10 frames, which take 20 bytes of Int16 mono.
        QCOMPARE(reader.sourceBytesFor(80), 20);
    }

    void zoneDelayStartsSilentAndMovesWhilePlaying()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        buffer->append(rampFloat(30000, 2));
        // 100 ms at 48 kHz.
        ZoneReader reader(buffer, format(QAudioFormat::Float, 2), BusChannelMap{}, 1.0f, 4800, 0,
                          false, nullptr);
        QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QCOMPARE(reader.delayedPosition(), 0);
        // One frame more than the delay: 4800 silent frames, then the first source frame.
        std::vector<float> out = pull(reader, 4801 * 8);
        QCOMPARE(qsizetype(out.size()), 4801 * 2);
        QVERIFY(std::all_of(out.begin(), out.begin() + 4800 * 2, [](float s) { return s == 0; }));
        QCOMPARE(out[4800 * 2], 0.001f);
        // The silence of the delay doesn't count as source audio, so the position stands at a
        // single frame.
        QCOMPARE(reader.position(), qint64(1) * 8);

        // Read on to source frame 12000, then raise the delay to 300 ms: audio repeats from
        // 9600 frames back.
        pull(reader, 11999 * 8);
        QCOMPARE(reader.position(), qint64(12000) * 8);
        // The change takes effect at the next read. Going from 4800 to 14400 steps back 9600
        // frames, from 12000 to 2400, whose ramp value is 2.401.
        reader.setPendingDelay(14400);
        out = pull(reader, 8);
        QCOMPARE(out[0], float(12000 - 9600 + 1) / 1000.0f);
        // Position plus delay: 2401 + 14400 = 16801, exactly the number of frames pulled so far
        // (4801 + 11999 + 1). A change of delay moves the position but leaves this sum alone.
        QCOMPARE(reader.delayedPosition(), qint64(2401 + 14400) * 8);
        // Lowering it skips ahead.
        reader.setPendingDelay(0);
        // With no delay the position catches up with that sum, so the next frame is 16801 and its
        // value 16.802. The 30000 frames in the buffer leave room for the jump.
        out = pull(reader, 8);
        QCOMPARE(out[0], float(2401 + 14400 + 1) / 1000.0f);
    }

    void readersBehindTheTrimBase()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        for (int i = 0; i < 4; ++i)
            buffer->append(rampFloat(1000, 2, i * 1000));
        // Frame 2000 is where the third chunk starts, so the base lands exactly there.
        buffer->trimBefore(2000 * 8);
        QCOMPARE(buffer->trimBase(), 2000 * 8);

        // A stalled pass-through reader resumes at the trim base instead of replaying.
        PcmReader pcm(buffer, 0, false, format(QAudioFormat::Float, 2), nullptr);
        QVERIFY(pcm.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        std::vector<float> out = pull(pcm, 8);
        QCOMPARE(out[0], 2.001f);
        QCOMPARE(pcm.position(), qint64(2001) * 8);

        // A converting reader plays silence up to it.
        ZoneReader zone(buffer, format(QAudioFormat::Float, 2), BusChannelMap{}, 1.0f, 0, 1990 * 8,
                        false, nullptr);
        QVERIFY(zone.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        out = pull(zone, 11 * 8);
        QVERIFY(std::all_of(out.begin(), out.begin() + 20, [](float s) { return s == 0; }));
        QCOMPARE(out[20], 2.001f);
        // Nothing decoded beyond the end: a short read, not an error.
        zone.setPendingDelay(0);
        // The delay was 0 already, so nothing moves. Frames 2001 to 3999 are left, 1999 of the
        // 4000 asked for.
        QCOMPARE(pull(zone, 4000 * 8).size(), size_t(1999 * 2));
        QCOMPARE(pull(zone, 8).size(), size_t(0));
    }

    void tapGetsTheDecodedBytes()
    {
        QByteArray tapped;
        QAudioFormat tappedFormat;
        installFohTap([&](const char *data, qint64 bytes, const QAudioFormat &f) {
            tapped.append(data, bytes);
            tappedFormat = f;
        });
        auto buffer = std::make_shared<PcmBuffer>();
        QByteArray pcm;
        // 64 samples make 32 stereo frames of 4 bytes. They all differ, so a tap fed from the
        // wrong offset would show.
        for (qint16 v = 0; v < 64; ++v)
            pcm.append(reinterpret_cast<const char *>(&v), 2);
        buffer->append(pcm);
        const QAudioFormat int16Stereo = format(QAudioFormat::Int16, 2);

        // Converted for a four-channel device, but the tap sees the Int16 source.
        ZoneReader zone(buffer, int16Stereo, BusChannelMap{4, 2, 2}, 1.0f, 0, 0, true, nullptr);
        QVERIFY(zone.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // Ten output frames of 16 bytes are 40 floats. They consume ten source frames of 4 bytes,
        // and those 40 bytes are what the tap receives.
        QCOMPARE(pull(zone, 10 * 16).size(), size_t(40));
        QCOMPARE(tapped, pcm.left(40));
        QCOMPARE(tappedFormat, int16Stereo);

        tapped.clear();
        // Starts at byte 40, and the tap must get just the 24 bytes read from there.
        PcmReader foh(buffer, 40, true, int16Stereo, nullptr);
        QVERIFY(foh.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        pull(foh, 24);
        QCOMPARE(tapped, pcm.mid(40, 24));

        tapped.clear();
        // The same read with the tap flag false must not reach the installed tap.
        PcmReader other(buffer, 0, false, int16Stereo, nullptr);
        QVERIFY(other.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        pull(other, 24);
        QVERIFY(tapped.isEmpty());
    }

    void tapRemovedWhileTheAudioThreadIsInside()
    {
        // entered tells this thread that the callback is running, and release holds the callback
        // there until the tap has been replaced.
        std::binary_semaphore entered(0);
        std::binary_semaphore release(0);
        std::atomic<int> calls{0};
        installFohTap([&](const char *, qint64, const QAudioFormat &) {
            ++calls;
            entered.release();
            release.acquire();
        });
        std::thread audio([] { feedFohTap("x", 1, QAudioFormat()); });
        entered.acquire();
        // Neither side waits for the other.
        installFohTap({});
        release.release();
        // The join must come before the end of the test, since the callback uses the semaphores
        // and the counter by reference.
        audio.join();
        // No tap is left, so the count stays 1. A callback that still ran would block on release,
        // which has no permit left, and the failure would appear as a hang.
        feedFohTap("x", 1, QAudioFormat());
        QCOMPARE(calls.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBusReaders)
#include "tst_busreaders.moc"
