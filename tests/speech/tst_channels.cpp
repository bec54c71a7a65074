/*
 * Checks the path from a channel choice typed as text to the 16 kHz mono samples made from
 * captured audio. The text counts channels from 1, the lists from 0, and an empty list stands for
 * all channels throughout, so a choice that can't be used falls back to the full mix. The mixing
 * tests cover summing and clamping for float and 16-bit samples. The converter tests rely on the
 * read position it keeps between calls, which is why each stream there has a converter of its own.
 */
#include "speech/channellist.h"
#include "speech/monoconverter.h"

#include <QTest>

#include <cmath>
#include <cstring>

using namespace qiv;

class TestChannels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("list");
        QTest::newRow("all") << QStringLiteral("all") << QList<int>();
        // Blanks, empty parts, order and repeats don't matter: 2, 1 and 2 become the sorted
        // indexes 0 and 1.
        QTest::newRow("messy") << QStringLiteral("2, 1 ,,2") << QList<int>{0, 1};
        QTest::newRow("one") << QStringLiteral("3") << QList<int>{2};
        // Counting starts at 1, so 0 names no channel and the list stays empty, which means all.
        QTest::newRow("channel zero") << QStringLiteral("0") << QList<int>();
        QTest::newRow("no number") << QStringLiteral("left, right") << QList<int>();
        QTest::newRow("empty") << QString() << QList<int>();
        // The word is matched by case, but the outcome is the same: "All" is not a number either,
        // and an empty list again means all.
        QTest::newRow("All is not all") << QStringLiteral("All") << QList<int>();
        // A bad entry is left out without spoiling the rest: -2 goes, 4 becomes index 3.
        QTest::newRow("negative and good") << QStringLiteral("-2,4") << QList<int>{3};
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, list);
        QCOMPARE(parseChannelList(text), list);
    }

    void text()
    {
        QCOMPARE(channelListText({}), QStringLiteral("all"));
        QCOMPARE(channelListText({0, 1}), QStringLiteral("1,2"));
        QCOMPARE(channelListText({2}), QStringLiteral("3"));
        // Text made from a list must read back as the same list: {1, 3} is written "2,4" and
        // parsed to {1, 3}.
        QCOMPARE(parseChannelList(channelListText({1, 3})), QList<int>({1, 3}));
        // Works on indexes, not on typed numbers: -1 is dropped, the second 3 is dropped, and the
        // rest is sorted.
        QCOMPARE(normalizeChannelList({3, -1, 1, 3}), QList<int>({1, 3}));
    }

    void usable_data()
    {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("usable");
        // Picking every channel is the same as picking none, so it is reduced to the empty list.
        QTest::newRow("both of two") << QList<int>{0, 1} << 2 << QList<int>();
        QTest::newRow("second of four") << QList<int>{1} << 4 << QList<int>{1};
        // Index 2 needs a third channel. With nothing usable left, the device is heard on all its
        // channels rather than on none.
        QTest::newRow("third of two") << QList<int>{2} << 2 << QList<int>();
        // The one channel of a mono device is all of them, so this too becomes the empty list.
        QTest::newRow("mono device") << QList<int>{0} << 1 << QList<int>();
        QTest::newRow("empty") << QList<int>() << 8 << QList<int>();
        QTest::newRow("pair of eight") << QList<int>{2, 3} << 8 << QList<int>{2, 3};
    }

    void usable()
    {
        QFETCH(QList<int>, list);
        QFETCH(int, count);
        QFETCH(QList<int>, usable);
        QCOMPARE(usableChannelSelection(list, count), usable);
    }

    void mixFloat_data()
    {
        QTest::addColumn<QList<float>>("frames"); // interleaved
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<float>>("mono");
        // 0.8 + 0.8 = 1.6 is cut to 1.0.
        QTest::newRow("sum clamps high")
                << QList<float>{0.8f, 0.8f} << 2 << QList<int>() << QList<float>{1.0f};
        QTest::newRow("sum clamps low")
                << QList<float>{-0.7f, -0.6f} << 2 << QList<int>() << QList<float>{-1.0f};
        // The channels are added without dividing by their number: 0.25 + 0.5 = 0.75, where an
        // average would give 0.375.
        QTest::newRow("sum not average") << QList<float>{0.25f, 0.5f, 0.0f, -0.5f} << 2
                                         << QList<int>() << QList<float>{0.75f, -0.5f};
        QTest::newRow("second of four")
                << QList<float>{0.1f, 0.2f, 0.3f, 0.4f} << 4 << QList<int>{1} << QList<float>{0.2f};
        // The mixer falls back by itself when index 5 is missing, so a list that didn't go through
        // usableChannelSelection still gives sound.
        QTest::newRow("missing channel sums all")
                << QList<float>{0.1f, 0.2f} << 2 << QList<int>{5} << QList<float>{0.3f};
        // With a count of 0 each sample is taken as a frame, so two samples give two outputs.
        QTest::newRow("zero channels counts as one")
                << QList<float>{0.5f, -0.25f} << 0 << QList<int>() << QList<float>{0.5f, -0.25f};
    }

    void mixFloat()
    {
        QFETCH(QList<float>, frames);
        QFETCH(int, channels);
        QFETCH(QList<int>, selection);
        QFETCH(QList<float>, mono);
        // Starts from a value that no row expects, so a sample the mixer failed to write shows up.
        QList<float> out(mono.size(), 99.0f);
        mixToMonoFloat(frames.constData(), int(mono.size()), channels, out.data(), selection);
        // The comparison is relative because 0.1f + 0.2f need not equal 0.3f to the last bit. It
        // is no use against zero, so a new row should not expect 0.
        for (qsizetype i = 0; i < mono.size(); ++i)
            QVERIFY2(qFuzzyCompare(out[i], mono[i]), qPrintable(QString::number(out[i])));
    }

    void mixInt16_data()
    {
        QTest::addColumn<QList<qint16>>("frames");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<qint16>>("mono");
        // The sum, 60000, doesn't fit in 16 bits: it has to be formed in a wider type and clamped
        // before it is stored, or it would wrap to a negative value.
        QTest::newRow("clamps high")
                << QList<qint16>{30000, 30000} << 2 << QList<int>() << QList<qint16>{32767};
        QTest::newRow("clamps low")
                << QList<qint16>{-32768, -32768} << 2 << QList<int>() << QList<qint16>{-32768};
        // Indexes 2 and 3 are the third and fourth samples: 300 + 400 = 700.
        QTest::newRow("selected pair of four")
                << QList<qint16>{100, 200, 300, 400} << 4 << QList<int>{2, 3} << QList<qint16>{700};
    }

    void mixInt16()
    {
        QFETCH(QList<qint16>, frames);
        QFETCH(int, channels);
        QFETCH(QList<int>, selection);
        QFETCH(QList<qint16>, mono);
        QList<qint16> out(mono.size(), 0);
        mixToMonoInt16(frames.constData(), int(mono.size()), channels, out.data(), selection);
        QCOMPARE(out, mono);
    }

    // The captured audio comes in deliveries of whatever size the sound server hands over:
    // cut anywhere, it gives the same 16 kHz stream as in one piece.
    void convertIsTheSameInAnyDeliveries_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("pieces"); // frames, repeated until the audio is used up
        QTest::newRow("48 kHz stereo, 10 ms") << 48000 << 2 << QList<int>{480};
        // At 48 kHz one output is made for every three frames. 480 divides by three but 1001
        // leaves two over, so these sizes make the converter carry its position across the cuts.
        QTest::newRow("48 kHz stereo, odd sizes") << 48000 << 2 << QList<int>{1001, 999, 7, 1, 2};
        QTest::newRow("48 kHz stereo, a frame at a time") << 48000 << 2 << QList<int>{1};
        QTest::newRow("44.1 kHz mono, odd sizes") << 44100 << 1 << QList<int>{441, 13, 1000};
        QTest::newRow("8 kHz mono, up-sampled") << 8000 << 1 << QList<int>{3, 5, 100};
    }

    void convertIsTheSameInAnyDeliveries()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QList<int>, pieces);
        // Half a second of a voice-like mixture with hiss.
        const int frames = rate / 2;
        QList<qint16> pcm;
        // The hiss is computed from the frame number, so each run gets the same audio. The parts
        // add up to at most 0.65, which fits in 16 bits.
        for (int f = 0; f < frames; ++f) {
            const double t = double(f) / rate;
            const double v = 0.3 * std::sin(2 * M_PI * 220 * t)
                             + 0.2 * std::sin(2 * M_PI * 1700 * t)
                             + 0.1 * std::sin(2 * M_PI * 11000 * t)
                             + 0.05 * (((f * 7919) % 201) - 100) / 100.0;
            for (int c = 0; c < channels; ++c)
                pcm << qint16(v * 32767);
        }
        const QByteArray bytes(reinterpret_cast<const char *>(pcm.constData()),
                               pcm.size() * qsizetype(sizeof(qint16)));
        const int frameBytes = channels * int(sizeof(qint16));
        // One converter gets everything in one call and a second one gets the pieces. Sharing one
        // would start the second run from the first run's leftover position.
        MonoConverter whole;
        const std::vector<float> expected
                = whole.convert(bytes, rate, channels, QAudioFormat::Int16, {});
        MonoConverter cut;
        std::vector<float> got;
        qsizetype at = 0;
        for (int i = 0; at < bytes.size(); ++i) {
            // Sizes are in frames and turned into bytes here, so no cut falls inside a frame. The
            // last piece may reach past the end, where mid() returns just what is left.
            const qsizetype size = qsizetype(pieces.at(i % pieces.size())) * frameBytes;
            const std::vector<float> part
                    = cut.convert(bytes.mid(at, size), rate, channels, QAudioFormat::Int16, {});
            got.insert(got.end(), part.begin(), part.end());
            at += size;
        }
        // Must come before the loop, which uses the same index for both vectors.
        QCOMPARE(got.size(), expected.size());
        // A tiny difference is allowed because the read position may be rounded differently when
        // the audio is cut.
        for (size_t i = 0; i < got.size(); ++i)
            QVERIFY2(std::abs(got[i] - expected[i]) < 1e-6f,
                     qPrintable(QStringLiteral("sample %1: %2 against %3")
                                        .arg(i)
                                        .arg(got[i])
                                        .arg(expected[i])));
        // Half a second in gives half a second out, but for an output waiting on the next sample.
        QVERIFY2(qAbs(qsizetype(got.size()) - 8000) <= 2, qPrintable(QString::number(got.size())));
    }

    void convertResamplesAndRefusesWhatItCannotRead()
    {
        MonoConverter converter;
        // 48 kHz stereo float, 960 frames: one output per three frames, positions 0, 3, … 957.
        QList<float> stereo;
        for (int f = 0; f < 960; ++f) {
            // Both channels carry the same ramp, and the largest sum is 2 * 959 / 2000 = 0.959, so
            // no sample reaches the clamping limit.
            stereo << float(f) / 2000.0f << float(f) / 2000.0f;
        }
        const QByteArray bytes(reinterpret_cast<const char *>(stereo.constData()),
                               stereo.size() * qsizetype(sizeof(float)));
        std::vector<float> out = converter.convert(bytes, 48000, 2, QAudioFormat::Float, {});
        QCOMPARE(out.size(), size_t(320));
        // Output 1 is read from frame 3, and the factor 2 shows that both channels were added.
        QCOMPARE(out[1], 2.0f * 3.0f / 2000.0f);
        QCOMPARE(out.back(), 2.0f * 957.0f / 2000.0f);
        // 320 steps of 3 end exactly on frame 960, so nothing is carried over.
        QCOMPARE(converter.phase(), 0.0);

        // 8 kHz int16 mono is up-sampled: two outputs per input, interpolated.
        MonoConverter up;
        const QList<qint16> samples{0, 16384, -16384, 0};
        const QByteArray pcm(reinterpret_cast<const char *>(samples.constData()),
                             samples.size() * qsizetype(sizeof(qint16)));
        out = up.convert(pcm, 8000, 1, QAudioFormat::Int16, {});
        QCOMPARE(out.size(), size_t(6));
        QCOMPARE(out[0], 0.0f);
        // Halfway between the first sample, 0, and the second, 16384 / 32768 = 0.5. The even
        // outputs fall on the input samples themselves.
        QCOMPARE(out[1], 0.25f);
        QCOMPARE(out[2], 0.5f);
        QCOMPARE(out[4], -0.5f);

        // 44.1 kHz leaves a fractional position for the next delivery.
        MonoConverter odd;
        const QList<float> ones(441, 0.5f);
        out = odd.convert(QByteArray(reinterpret_cast<const char *>(ones.constData()), 441 * 4),
                          44100, 1, QAudioFormat::Float, {});
        // One step is 44100 / 16000 = 2.75625 samples, and 160 such steps cover the 441 samples.
        QCOMPARE(out.size(), size_t(160));
        QVERIFY(odd.phase() > -1 && odd.phase() < 44100.0 / 16000.0);

        QVERIFY(converter.convert(bytes, 48000, 2, QAudioFormat::Unknown, {}).empty());
        // A rate of 0 gives no step to read by, so the answer is empty, as it is for an unknown
        // sample format.
        QVERIFY(converter.convert(bytes, 0, 2, QAudioFormat::Float, {}).empty());
    }
};

QTEST_GUILESS_MAIN(TestChannels)
#include "tst_channels.moc"
