// The binaural renderer: the HRIR sets and their cache, interpolation by azimuth, the 20 ms
// glide and the rendering of cue audio by a headphone reader.

#include "audio/busreaders.h"
#include "audio/hrir.h"

#include <QtTest>

#include <cmath>

using namespace qiv;

namespace {

// Sum of squares, accumulated in double so that adding many small float products loses little
// precision.
double energy(const float *h, int taps)
{
    double e = 0;
    for (int k = 0; k < taps; ++k)
        e += double(h[k]) * h[k];
    return e;
}

// interpolateHrir writes both ears in one call, so both buffers need set.taps floats even though
// only one is returned.
std::vector<float> responseAt(const HrirSet &set, double azimuth, bool left)
{
    std::vector<float> l(size_t(set.taps)), r(size_t(set.taps));
    interpolateHrir(set, azimuth, l.data(), r.data());
    return left ? l : r;
}

// The untouched table entry for one direction and ear, copied into a vector so that QCOMPARE can
// compare it element by element. Ear 0 is the left and ear 1 the right.
std::vector<float> stored(const HrirSet &set, int direction, int ear)
{
    const float *h = set.response(direction, ear);
    return std::vector<float>(h, h + set.taps);
}

} // namespace

// The first two slots check the filter tables and the lookup by azimuth, the third drives the
// convolver alone, and the last two pull whole buffers through a BinauralReader as a sink would.
class TestBinaural : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setsAndCache()
    {
        // The pointers are compared, not the contents: repeated calls must return the same cached
        // object, and rate 0 must fall back to the 48000 set.
        const HrirSet *s48 = hrirForRate(0);
        QCOMPARE(s48, hrirForRate(48000));
        QCOMPARE(s48->taps, 140);
        // 37 directions times 2 ears times taps: 74 * 140 = 10360 here and 74 * 128 = 9472 at
        // 44100. The directions run from 0 to 180 degrees in steps of 5, so index 18 is 90 degrees
        // and index 36 is 180.
        QCOMPARE(s48->responses.size(), size_t(10360));
        const HrirSet *s44 = hrirForRate(44100);
        QCOMPARE(s44, hrirForRate(44100));
        QCOMPARE(s44->taps, 128);
        QCOMPARE(s44->responses.size(), size_t(9472));
        QCOMPARE(hrirForRate(32000)->taps, 95);
        QCOMPARE(hrirForRate(32000)->rate, 32000);

        for (const HrirSet *set : {s44, s48, hrirForRate(22050)}) {
            // Straight ahead and behind are symmetric; the near ear is louder at 90 degrees.
            QCOMPARE(stored(*set, 0, 0), stored(*set, 0, 1));
            QCOMPARE(stored(*set, 36, 0), stored(*set, 36, 1));
            // Positive azimuths lie to the right, so ear 1 is the near one. A factor of 4 in
            // energy is about 6 dB.
            QVERIFY(energy(set->response(18, 1), set->taps) > 4 * energy(set->response(18, 0), set->taps));
            QVERIFY(set->singleGain > 0 && std::isfinite(set->singleGain));
            QVERIFY(set->pairFactor > 0 && std::isfinite(set->pairFactor));
            for (const ToneBand &band : set->postEq)
                QVERIFY(!band.bypassed);
        }
    }

    void interpolation()
    {
        const HrirSet &set = *hrirForRate(48000);
        // On a table direction the result must equal the stored response exactly, without rounding
        // from a blend.
        QCOMPARE(responseAt(set, 90, true), stored(set, 18, 0));
        QCOMPARE(responseAt(set, 90, false), stored(set, 18, 1));
        // 92.5 lies midway between index 18 (90 degrees) and index 19 (95 degrees), so each tap
        // must be the mean of the two within float rounding.
        const std::vector<float> half = responseAt(set, 92.5, false);
        const std::vector<float> a = stored(set, 18, 1), b = stored(set, 19, 1);
        for (int k = 0; k < set.taps; ++k)
            QVERIFY(std::abs(half[size_t(k)] - (a[size_t(k)] + b[size_t(k)]) / 2) < 1e-6f);
        // The table covers one side only. A negative azimuth uses the entry for its absolute value
        // with the ears swapped: -30 reads index 6, and the left ear gets the response stored for
        // the right.
        QCOMPARE(responseAt(set, -30, true), stored(set, 6, 1));
        QCOMPARE(responseAt(set, -30, false), stored(set, 6, 0));
        // Azimuths beyond 180 are clamped, not wrapped: wrapping 200 to -160 would read index 32
        // with the ears swapped.
        QCOMPARE(responseAt(set, 200, true), stored(set, 36, 0));
        QCOMPARE(responseAt(set, 180, false), stored(set, 36, 1));
    }

    void glideAndRestartHalfWay()
    {
        const HrirSet *set = hrirForRate(48000);
        HrirConvolver convolver;
        convolver.init(set, 0);
        // 20 ms at 48 kHz is 960 samples, so each block of 480 below covers half a glide.
        QCOMPARE(convolver.crossfadeLength(), 960);
        std::vector<float> in(480, 0.1f), left(480), right(480);
        convolver.process(in.data(), 480, 1.0f, left.data(), right.data());
        // -1 means that no glide is running; otherwise the position counts the samples already
        // done.
        QCOMPARE(convolver.crossfadePosition(), -1);

        convolver.targetAzimuth = 60;
        convolver.process(in.data(), 480, 1.0f, left.data(), right.data());
        QCOMPARE(convolver.crossfadePosition(), 480);
        // A new target half way starts a new glide from the blend reached.
        convolver.targetAzimuth = -60;
        convolver.process(in.data(), 480, 1.0f, left.data(), right.data());
        // The current azimuth is already the new target although its glide is only half done. Had
        // the second target waited for the first glide to end, this block would have finished that
        // one instead.
        QCOMPARE(convolver.currentAzimuth(), -60.0);
        QCOMPARE(convolver.crossfadePosition(), 480);
        convolver.process(in.data(), 480, 1.0f, left.data(), right.data());
        QCOMPARE(convolver.crossfadePosition(), -1);

        // The glide has no step: a constant input gives a smooth output at the change.
        HrirConvolver smooth;
        smooth.init(set, 0);
        std::vector<float> dc(2000, 0.1f), l(2000), r(2000);
        // 1000 samples are far more than the 140 taps, so the output has settled before the target
        // moves and a jump at sample 1000 could only come from the change.
        smooth.process(dc.data(), 1000, 1.0f, l.data(), r.data());
        smooth.targetAzimuth = 90;
        smooth.process(dc.data() + 1000, 1000, 1.0f, l.data() + 1000, r.data() + 1000);
        QVERIFY(std::abs(l[1000] - l[999]) < 0.01f);
        QVERIFY(std::abs(r[1000] - r[999]) < 0.01f);
    }

    void monoTranslationStraightAheadIsEqualInBothEars()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        QByteArray pcm(4800 * 2, Qt::Uninitialized);
        auto *samples = reinterpret_cast<qint16 *>(pcm.data());
        for (int i = 0; i < 4800; ++i)
            samples[i] = qint16(8000 * std::sin(i * 0.07));
        buffer->append(pcm);
        QAudioFormat mono;
        mono.setSampleFormat(QAudioFormat::Int16);
        mono.setChannelCount(1);
        mono.setSampleRate(48000);
        BinauralReader reader(buffer, mono, BusChannelMap{}, true, 0, 0, nullptr);
        QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        std::vector<float> out(4800 * 2);
        // The output is stereo Float, 8 bytes a frame, whatever the source format.
        QCOMPARE(reader.read(reinterpret_cast<char *>(out.data()), 4800 * 8), 4800 * 8);
        double power = 0;
        for (int i = 0; i < 4800; ++i) {
            // Exact equality is possible because both ears have identical responses at 0 degrees.
            QCOMPARE(out[size_t(2 * i)], out[size_t(2 * i + 1)]);
            power += double(out[size_t(2 * i)]) * out[size_t(2 * i)];
        }
        QVERIFY(power > 0);
        // The position counts bytes of the Int16 mono source, 2 a frame, not the 38400 bytes
        // delivered.
        QCOMPARE(reader.position(), qint64(4800) * 2);

        // Turned to the right, the right ear is the louder one.
        reader.setAzimuth(90);
        // The first read used up the buffer, so the turned reader needs new audio.
        buffer->append(pcm);
        QCOMPARE(reader.read(reinterpret_cast<char *>(out.data()), 4800 * 8), 4800 * 8);
        double l = 0, r = 0;
        // Skips the first 960 frames, in which the glide from 0 to 90 degrees is still mixing in
        // the old direction.
        for (int i = 960; i < 4800; ++i) {
            l += double(out[size_t(2 * i)]) * out[size_t(2 * i)];
            r += double(out[size_t(2 * i + 1)]) * out[size_t(2 * i + 1)];
        }
        QVERIFY(r > 2 * l);
    }

    void pairOnAFourChannelDevice()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        QByteArray pcm(480 * 8, '\0');
        reinterpret_cast<float *>(pcm.data())[0] = 1.0f; // an impulse on the left channel
        buffer->append(pcm);
        QAudioFormat stereo;
        stereo.setSampleFormat(QAudioFormat::Float);
        stereo.setChannelCount(2);
        stereo.setSampleRate(44100);
        BinauralReader reader(buffer, stereo, BusChannelMap{4, 2, 2}, false, 0, 0, nullptr);
        QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // Counted in output bytes: 480 frames of four floats make 7680, while the buffer holds
        // 3840.
        QCOMPARE(reader.bytesAvailable(), 480 * 16);
        std::vector<float> out(480 * 4);
        QCOMPARE(reader.read(reinterpret_cast<char *>(out.data()), 480 * 16), 480 * 16);
        double e[4] = {};
        for (int i = 0; i < 480; ++i)
            for (int c = 0; c < 4; ++c)
                e[c] += double(out[size_t(4 * i + c)]) * out[size_t(4 * i + c)];
        // The map places the pair on channels 2 and 3 of 4, and the others must stay exactly
        // silent.
        QCOMPARE(e[0], 0.0);
        QCOMPARE(e[1], 0.0);
        // The left loudspeaker at -30 degrees is nearer the left ear.
        QVERIFY(e[2] > e[3] && e[3] > 0);
    }
};

// Runs the slots without a GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestBinaural)
#include "tst_binaural.moc"
