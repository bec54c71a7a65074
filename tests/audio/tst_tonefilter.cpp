// The tone filter: cookbook magnitudes of each design, the cascade's state across setting
// changes, and the four bands a zone's tone controls give.

#include "audio/audioengine.h"
#include "audio/tonefilter.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <numbers>

using namespace qiv;

namespace {

// Evaluates H at one point of the unit circle: z1 is e^(-j·2πf/fs), the delay of one sample at
// frequency f, and the result is 20·log10|H|. The fixed 1.0 in the denominator means the
// coefficients must already be divided by a0.
double magnitudeDb(const BiquadCoefficients &c, double f, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2 * std::numbers::pi * f / fs);
    const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z1 * z1) / (1.0 + c.a1 * z1 + c.a2 * z1 * z1);
    return 20 * std::log10(std::abs(h));
}

} // namespace

// The macro has to stand at global scope, so it comes after the anonymous namespace closes. It
// lets addColumn and QFETCH carry these types.
Q_DECLARE_METATYPE(ToneBand)
Q_DECLARE_METATYPE(ZoneTone)

class TestToneFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cookbookMagnitude_data()
    {
        QTest::addColumn<ToneBand>("band");
        QTest::addColumn<double>("probeHz");
        QTest::addColumn<double>("expectedDb");
        QTest::newRow("peaking at its centre") << ToneBand{0, 1000, 1.0, 6, false} << 1000.0 << 6.0;
        QTest::newRow("peaking far away") << ToneBand{0, 1000, 1.0, 6, false} << 20.0 << 0.0;
        // At its corner a cookbook low-pass or high-pass has a gain equal to its Q, and -3.0103 dB
        // is 20·log10(0.7071). The rows therefore expect Q = 0.7071 although the band's third
        // value is 0.5.
        QTest::newRow("low-pass corner") << ToneBand{1, 2000, 0.5, 0, false} << 2000.0 << -3.0103;
        QTest::newRow("high-pass corner") << ToneBand{2, 80, 0.5, 0, false} << 80.0 << -3.0103;
        QTest::newRow("high-pass passband") << ToneBand{2, 80, 0.5, 0, false} << 10000.0 << 0.0;
        QTest::newRow("band-pass peak") << ToneBand{5, 3000, 1.0, 0, false} << 3000.0 << 0.0;
        // Shelves are probed where they settle: 0 Hz makes z1 equal to 1, and 24000 Hz, half the
        // rate, makes it -1.
        QTest::newRow("low shelf at DC") << ToneBand{7, 100, 0.5, 10, false} << 0.0 << 10.0;
        QTest::newRow("low shelf at the top") << ToneBand{7, 100, 0.5, 10, false} << 24000.0 << 0.0;
        QTest::newRow("high shelf at the top") << ToneBand{8, 8000, 0.5, -6, false} << 24000.0 << -6.0;
        QTest::newRow("high shelf at DC") << ToneBand{8, 8000, 0.5, -6, false} << 0.0 << 0.0;
        QTest::newRow("bandwidth shelf at DC") << ToneBand{9, 200, 2.0, -4, false} << 0.0 << -4.0;
        QTest::newRow("gain clamped to +24") << ToneBand{0, 1000, 1.0, 40, false} << 1000.0 << 24.0;
        // The probe sits on the band's own frequency with 6 dB asked for, so 0 dB shows that the
        // gain is ignored too.
        QTest::newRow("unknown type passes") << ToneBand{42, 1000, 1.0, 6, false} << 1000.0 << 0.0;
    }
    void cookbookMagnitude()
    {
        QFETCH(ToneBand, band);
        QFETCH(double, probeHz);
        QFETCH(double, expectedDb);
        const double db = magnitudeDb(designBiquad(band, 48000), probeHz, 48000);
        QVERIFY2(std::abs(db - expectedDb) < 0.01, qPrintable(QString::number(db)));
    }

    void notchAndLimits()
    {
        // A notch has its zeros on the unit circle, so the ideal gain is minus infinity dB.
        // Rounding may leave a small residue, hence a bound and not an expected value.
        QVERIFY(magnitudeDb(designBiquad(ToneBand{6, 1000, 1.0, 0, false}, 48000), 1000, 48000) < -100);
        // Above 0.999 x fs / 2 the band is designed at that limit; no rate means 48 kHz.
        const BiquadCoefficients high = designBiquad(ToneBand{0, 30000, 1.0, 6, false}, 48000);
        const BiquadCoefficients limit = designBiquad(ToneBand{0, 0.999 * 24000, 1.0, 6, false}, 0);
        QCOMPARE(high.b0, limit.b0);
        QCOMPARE(high.a2, limit.a2);
    }

    // Feeds the same signal to two cascades, one by block and one frame by frame, which must agree
    // sample for sample. The state left in the block cascade then serves the checks on changed
    // settings.
    void cascadeStateAcrossChanges()
    {
        const ToneBands bands{ToneBand{2, 120, 0.5, 0, false}, ToneBand{7, 100, 0.5, 6, false},
                              ToneBand{}, ToneBand{8, 8000, 0.5, -3, false}};
        ToneCascade block;
        ToneCascade frame;
        block.setBands(bands, 48000);
        frame.setBands(bands, 48000);
        // Three of four: the default ToneBand in slot 2 does not count as active.
        QCOMPARE(block.activeCount(), 3);
        std::vector<float> left(256), right(256);
        for (int i = 0; i < 256; ++i) {
            left[size_t(i)] = std::sin(i * 0.05f);
            right[size_t(i)] = i == 0 ? 1.0f : 0.0f;
        }
        // Both paths write their output over their input, so the copies must be taken before
        // processBlock runs.
        std::vector<float> l2 = left, r2 = right;
        block.processBlock(left.data(), right.data(), 256);
        for (int i = 0; i < 256; ++i)
            frame.processFrame(l2[size_t(i)], r2[size_t(i)]);
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(left[size_t(i)], l2[size_t(i)]);
            QCOMPARE(right[size_t(i)], r2[size_t(i)]);
        }

        // New settings at the same rate keep the state: silence in still rings out.
        ToneBands louder = bands;
        louder[1].gainDb = 9;
        block.setBands(louder, 48000);
        float l = 0, r = 0;
        block.processFrame(l, r);
        QVERIFY(l != 0 || r != 0);
        // A new rate clears it.
        block.setBands(louder, 44100);
        // processFrame left its output in l and r. Without this reset the ring-out would go back
        // in as input, and the output could be non-zero even with cleared state.
        l = r = 0;
        block.processFrame(l, r);
        QCOMPARE(l, 0.0f);
        QCOMPARE(r, 0.0f);
    }

    // Refreshing before anything is posted must leave the cascade without bands. The post carries
    // only the bands; the sample rate comes from the refresh that applies them.
    void mailboxHandsOverOnce()
    {
        ToneMailbox mailbox;
        ToneCascade cascade;
        mailbox.refresh(cascade, 48000);
        QCOMPARE(cascade.activeCount(), 0);
        mailbox.post(ToneBands{ToneBand{0, 1000, 1, 3, false}, ToneBand{}, ToneBand{}, ToneBand{}});
        mailbox.refresh(cascade, 48000);
        QCOMPARE(cascade.activeCount(), 1);
    }

    void zoneToneBands_data()
    {
        QTest::addColumn<ZoneTone>("tone");
        QTest::addColumn<double>("lowCutHz");
        QTest::addColumn<QList<bool>>("bypassed");
        // Even a bypassed low cut carries a frequency: with no low cut set, band 0 still reads 80
        // Hz.
        QTest::newRow("flat") << ZoneTone{} << 80.0 << QList<bool>{true, true, true, true};
        // 100 is 20 away from 80 and 50 away from 150; in the next row 140 is 10 away from 150.
        QTest::newRow("low cut 100 snaps to 80") << ZoneTone{100, 0, 0, 1000, 0} << 80.0
                                                 << QList<bool>{false, true, true, true};
        // A gain of 0.1 dB is already enough to take band 1 out of bypass.
        QTest::newRow("low cut 140 snaps to 150") << ZoneTone{140, 0.1, 0, 1000, 0} << 150.0
                                                  << QList<bool>{false, false, true, true};
        QTest::newRow("mid and treble") << ZoneTone{0, 0, -3, 9000, 20} << 80.0
                                        << QList<bool>{true, true, false, false};
    }
    void zoneToneBands()
    {
        QFETCH(ZoneTone, tone);
        QFETCH(double, lowCutHz);
        QFETCH(QList<bool>, bypassed);
        const ToneBands bands = AudioEngine::toneBandsFor(tone);
        QCOMPARE(bands[0].type, 2);
        QCOMPARE(bands[0].frequency, lowCutHz);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(bands[size_t(i)].bypassed, bypassed[i]);
        // The expected values go through the clamp functions, so the row with 9000 Hz and 20 dB
        // follows whatever ranges those functions set.
        QCOMPARE(bands[2].frequency, clampMidHz(tone.midHz));
        QCOMPARE(bands[3].gainDb, clampToneDb(tone.trebleDb));
    }
};


QTEST_GUILESS_MAIN(TestToneFilter)
#include "tst_tonefilter.moc"
