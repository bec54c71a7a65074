// The per-tick steps of the stream: frame slots, dynamic bitrate, the frame-rate offer and the
// conversion of the program sound.

#include "stream/engine/streamaudio.h"
#include "stream/engine/streamframepacing.h"
#include "stream/engine/streamhealthsteps.h"
#include "support/temphome.h"

#include <QSettings>
#include <QtTest>

#include <cmath>

using namespace qiv;

// Drives the per-tick parts of the stream with made-up times and counts instead of a real clock,
// so waits of many seconds are tested at once. The pacing, bitrate and frame-rate objects keep
// state between calls: each is started with reset() or begin() and then fed in order of time, and
// a result depends on the calls before it. The resampler is set up with configure() and also
// carries state from block to block. Sample conversion and the reading of the sound settings are
// checked as single calls, the latter through values stored in QSettings first.
class TestStreamSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pacingCountsMissedSlots();
    void pacingLogsEvery1800Frames();
    void dynamicBitrate_data();
    void dynamicBitrate();
    void frameRateOffer_data();
    void frameRateOffer();
    void resamplerFrameCounts();
    void samplesAreClamped();
    void audioSettings_data();
    void audioSettings();
};

void TestStreamSteps::pacingCountsMissedSlots()
{
    StreamFramePacing pacing;
    pacing.reset(30);
    QCOMPARE(pacing.slotAt(0.0), qint64(0));
    // A slot lasts 33.3 ms at 30 fps, so this tick comes at 25.3 ms, about 0.76 of a slot, and
    // must give 1; cutting off the fraction would give slot 0 a second time.
    QCOMPARE(pacing.slotAt(1.0 / 30 - 0.008), qint64(1)); // a tick a little early still counts
    QCOMPARE(pacing.slotAt(1.0), qint64(30));
    pacing.record(0);
    pacing.record(1);
    pacing.record(5); // 2, 3 and 4 were not served
    QCOMPARE(pacing.missed.load(), 3);
    QCOMPARE(pacing.pushed.load(), 3);
    // Were lastSlot to go back to 4, the next slot would be measured from there and the missed
    // count would go wrong.
    pacing.record(4); // a late slot never moves lastSlot back
    QCOMPARE(pacing.lastSlot, qint64(5));
    QCOMPARE(pacing.missed.load(), 3);
}

void TestStreamSteps::pacingLogsEvery1800Frames()
{
    StreamFramePacing pacing;
    pacing.reset(30);
    QStringList lines;
    // Slots 100 and 101 are skipped, so 3698 frames are recorded. The lines are due at the 1800th
    // and 3600th recorded frame, which are slots 1801 and 3601, as frames are counted and not slot
    // numbers.
    for (qint64 slot = 0; slot < 3700; ++slot) {
        if (slot == 100)
            slot += 2; // two missed before the first line
        if (auto line = pacing.record(slot))
            lines.append(*line);
    }
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0),
             QStringLiteral("stream: 1800 frames encoded at 30 fps (2 slots missed since the last "
                            "1800)"));
    // The missed count in the line starts again after each line, so the two early misses must not
    // show up here.
    QCOMPARE(lines.at(1),
             QStringLiteral("stream: 3600 frames encoded at 30 fps (0 slots missed since the last "
                            "1800)"));
}

void TestStreamSteps::dynamicBitrate_data()
{
    // Each tick: the time and the backlog in seconds; the rate after it (0: unchanged).
    QTest::addColumn<int>("startKbps");
    QTest::addColumn<int>("delaySeconds");
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<QList<double>>("backlogs");
    QTest::addColumn<QList<int>>("rates");
    // A cut takes 15 percent of the starting rate, not of the current one: 6000 loses 900 each
    // time, giving 5100, 4200 and 3300. The ticks at 1 and 2 fall within the 3 second hold and
    // change nothing.
    QTest::newRow("lowers once per hold time")
            << 6000 << 0 << QList<double>{0, 1, 2, 3, 6}
            << QList<double>{0.8, 1.0, 1.0, 1.0, 1.0} << QList<int>{5100, 0, 0, 4200, 3300};
    // The delay is added to the hold: 3 + 5 = 8 seconds, so the tick at 3 is too early and the one
    // at 8 cuts again.
    QTest::newRow("the delay lengthens the hold")
            << 6000 << 5 << QList<double>{0, 3, 8} << QList<double>{0.9, 0.9, 0.9}
            << QList<int>{5100, 0, 4200};
    QTest::newRow("never below the floor")
            << 2000 << 0 << QList<double>{0, 3, 6, 9} << QList<double>{2, 2, 2, 2}
            << QList<int>{1700, 1400, 1100, 800};
    // The fourth cut would go from 550 to 400 and stops at 500. At the floor a further cut changes
    // nothing, so the last tick reports no new rate.
    QTest::newRow("floor is 500 at least")
            << 1000 << 0 << QList<double>{0, 3, 6, 9, 12} << QList<double>{2, 2, 2, 2, 2}
            << QList<int>{850, 700, 550, 500, 0};
    // Calm starts at second 1, so second 15 is one short and 16 raises the rate by a tenth of the
    // start, 5100 to 5700. The next rise, 15 seconds later, would reach 6300 and is held at 6000.
    QTest::newRow("rises after 15 calm seconds, not above the ceiling")
            << 6000 << 0 << QList<double>{0, 1, 15, 16, 31, 46, 61}
            << QList<double>{1, 0.1, 0.1, 0.2, 0.2, 0.1, 0.1}
            << QList<int>{5100, 0, 0, 5700, 6000, 0, 0};
    // A backlog of 0.5 is too small for a cut but ends the calm. Counting restarts at second 20,
    // so only 6 seconds have passed at 26; without the restart the rate would have risen by then.
    QTest::newRow("a middling queue restarts the calm")
            << 6000 << 0 << QList<double>{0, 1, 10, 20, 26}
            << QList<double>{1, 0.1, 0.5, 0.1, 0.1} << QList<int>{5100, 0, 0, 0, 0};
}

void TestStreamSteps::dynamicBitrate()
{
    QFETCH(int, startKbps);
    QFETCH(int, delaySeconds);
    QFETCH(QList<double>, times);
    QFETCH(QList<double>, backlogs);
    QFETCH(QList<int>, rates);
    DynamicBitrate dynamic;
    dynamic.begin(startKbps, delaySeconds);
    for (qsizetype i = 0; i < times.size(); ++i) {
        // The clock starts at 100 rather than 0, so the results must rest on time differences. An
        // empty result means no change and is compared as 0.
        const std::optional<int> next = dynamic.step(backlogs.at(i), 100 + times.at(i));
        QCOMPARE(next.value_or(0), rates.at(i));
        QVERIFY(dynamic.currentKbps >= dynamic.floorKbps);
        QVERIFY(dynamic.currentKbps <= dynamic.ceilingKbps);
    }
}

void TestStreamSteps::frameRateOffer_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("pushedPerSecond");
    QTest::addColumn<int>("announcements");
    QTest::addColumn<int>("makes");
    // Only the entry at 45 of 60 gets an offer: 59 is close enough to the target, and at 30 the
    // offered 30 fps would gain nothing.
    QTest::newRow("60 fps making 45") << 60 << 45 << 1 << 45;
    QTest::newRow("60 fps keeping up") << 60 << 59 << 0 << 0;
    QTest::newRow("60 fps making 30 offers nothing") << 60 << 30 << 0 << 0;
}

void TestStreamSteps::frameRateOffer()
{
    QFETCH(int, fps);
    QFETCH(int, pushedPerSecond);
    QFETCH(int, announcements);
    QFETCH(int, makes);
    FrameRateOfferTracker tracker;
    tracker.reset(fps, 1080);
    int changes = 0;
    // The last argument is the number of missed slots, here what is lacking to the full rate. A
    // tick returns true when the announcement changes, not while it stands, so 20 equal ticks give
    // one change at most.
    for (int t = 0; t < 20; ++t)
        changes += tracker.tick(1000 + t, pushedPerSecond, fps - pushedPerSecond) ? 1 : 0;
    QCOMPARE(changes, announcements);
    QCOMPARE(tracker.announced, announcements > 0);
    if (announcements) {
        QCOMPARE(tracker.announcedOffer, (FrameRateOffer{fps, makes, 1080, 30}));
        // Seven ticks (3 s waiting, then 4 s of samples, the fifth second counting) pass first.
        FrameRateOfferTracker again;
        // A fresh tracker is needed, as the first one has made its announcement and would not
        // report it again.
        again.reset(fps, 1080);
        int firstAt = -1;
        for (int t = 0; t < 20 && firstAt < 0; ++t) {
            if (again.tick(1000 + t, pushedPerSecond, fps - pushedPerSecond))
                firstAt = t;
        }
        QCOMPARE(firstAt, 7);
    }
}

void TestStreamSteps::resamplerFrameCounts()
{
    StreamAudioResampler resampler;
    resampler.configure(48000, 44100);
    std::vector<qint16> block(960);
    // i / 2 is an integer division, so left and right of a frame get the same value. At 1000 Hz a
    // period is 48 frames and the block holds ten whole ones, so repeating it joins without a
    // jump.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = qint16(10000 * std::sin(double(i / 2) * 2 * M_PI * 1000 / 48000));
    const std::vector<qint16> first = resampler.process(block.data(), 480);
    // process() takes frames but returns interleaved samples, hence the division by 2. 480 frames
    // at 48000 Hz last as long as 441 at 44100 Hz.
    QVERIFY(first.size() / 2 <= 441);
    qint64 total = qint64(first.size() / 2);
    for (int i = 1; i < 100; ++i)
        total += qint64(resampler.process(block.data(), 480).size() / 2);
    // 48000 frames in: 44100 out, less the look-ahead kept back.
    QVERIFY2(total >= 44100 - 20 && total <= 44100, qPrintable(QString::number(total)));

    // With equal rates nothing is held back: 480 frames in give all 960 samples at once.
    StreamAudioResampler same;
    same.configure(48000, 48000);
    QCOMPARE(same.process(block.data(), 480).size(), size_t(960));
}

void TestStreamSteps::samplesAreClamped()
{
    const float left[] = {1.5f, -1.5f, 0.5f};
    const float right[] = {-2.0f, 1.0f, 0.0f};
    std::vector<qint16> out;
    interleaveToInt16(left, right, 3, out);
    // Pairs come out as left, right. Values beyond 1.0 are limited before they can overflow 16
    // bits, and the scale is 32767 on both sides, so -1.5 gives -32767. 0.5 gives 16383.5, rounded
    // to 16384.
    QCOMPARE(out, (std::vector<qint16>{32767, -32767, -32767, 32767, 16384, 0}));
}

void TestStreamSteps::audioSettings_data()
{
    QTest::addColumn<QVariant>("kbps");
    QTest::addColumn<QVariant>("rate");
    QTest::addColumn<int>("readKbps");
    QTest::addColumn<int>("readRate");
    QTest::newRow("defaults") << QVariant() << QVariant() << 128 << 48000;
    // Values outside the accepted choices fall back to the defaults, not to the nearest choice:
    // 200 does not become 320, nor 32000 44100.
    QTest::newRow("200 reads as 128") << QVariant(200) << QVariant(32000) << 128 << 48000;
    // Numbers stored as text must be read as well.
    QTest::newRow("kept") << QVariant(QStringLiteral("320")) << QVariant(QStringLiteral("44100"))
                          << 320 << 44100;
}

void TestStreamSteps::audioSettings()
{
    QFETCH(QVariant, kbps);
    QFETCH(QVariant, rate);
    QFETCH(int, readKbps);
    QFETCH(int, readRate);
    test::TempHome home;
    QSettings settings;
    // An invalid QVariant means that the key is left out, which is how the defaults entry tests
    // missing settings.
    if (kbps.isValid())
        settings.setValue(QStringLiteral("stream/audioKbps"), kbps);
    if (rate.isValid())
        settings.setValue(QStringLiteral("stream/audioSampleRate"), rate);
    // readStreamAudioSettings() takes no arguments and looks the values up itself, so pending
    // changes are written out before the call.
    settings.sync();
    const StreamAudioSettings read = readStreamAudioSettings();
    QCOMPARE(read.kbps, readKbps);
    QCOMPARE(read.sampleRate, readRate);
}

QTEST_GUILESS_MAIN(TestStreamSteps)
#include "tst_streamsteps.moc"
