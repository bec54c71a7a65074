#include "audio/micchain.h"
#include "audio/noisesuppressor.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using namespace qiv;

namespace {

constexpr double kPi = std::numbers::pi;

std::vector<float> sine(double hz, double amplitude, int frames, double phase = 0)
{
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[size_t(i)] = float(amplitude * std::sin(2 * kPi * hz * i / 48000.0 + phase));
    return s;
}

double rms(const std::vector<float> &s, size_t from)
{
    double sum = 0;
    for (size_t i = from; i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(s.size() - from));
}

MicProcessingSettings allOff()
{
    MicProcessingSettings s;
    s.highPassOn = false;
    return s;
}

} // namespace

// The microphone chain, its stages, the noise suppressor and the feedback check.
class TestMicChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void feedbackClasses_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("qivSoundOn");
        QTest::addColumn<bool>("inputOn");
        QTest::addColumn<int>("risk");
        QTest::newRow("loopback of another device")
                << "Loopback (Virtual Cable)" << "Speakers (Desk Audio)" << true << true
                << int(FeedbackRisk::loopbackInput);
        QTest::newRow("loopback of front of house")
                << "Loopback (Virtual Cable)" << "Output (Virtual Cable)" << true << true
                << int(FeedbackRisk::loopbackOfQIVOutput);
        QTest::newRow("same device") << "Microphone (Desk Audio)" << "Speakers (Desk Audio)"
                                     << true << true << int(FeedbackRisk::sameDevice);
        QTest::newRow("own sound off") << "Microphone (Desk Audio)" << "Speakers (Desk Audio)"
                                       << false << true << int(FeedbackRisk::none);
        QTest::newRow("input off") << "Loopback (Virtual Cable)" << "Output (Virtual Cable)"
                                   << true << false << int(FeedbackRisk::none);
        QTest::newRow("unrelated") << "USB Microphone" << "Speakers (Desk Audio)" << true << true
                                   << int(FeedbackRisk::none);
        QTest::newRow("stereo mix by name, any case")
                << "STEREO MIX (Realtek)" << "Speakers (Desk Audio)" << true << true
                << int(FeedbackRisk::loopbackInput);
    }

    void feedbackClasses()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(bool, qivSoundOn);
        QFETCH(bool, inputOn);
        QFETCH(int, risk);
        QCOMPARE(int(classifyFeedback(deviceNameKey(input), input, deviceNameKey(output),
                                      qivSoundOn, inputOn)),
                 risk);
    }

    void clampsWhatItApplies_data()
    {
        QTest::addColumn<double>("highPassHz");
        QTest::addColumn<double>("gate");
        QTest::addColumn<double>("eq");
        QTest::addColumn<double>("appliedHz");
        QTest::addColumn<double>("appliedGate");
        QTest::addColumn<double>("appliedEq");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("low") << 20.0 << -90.0 << -30.0 << 40.0 << -70.0 << -12.0;
        QTest::newRow("high") << 500.0 << 0.0 << 30.0 << 200.0 << -20.0 << 12.0;
        QTest::newRow("not finite") << nan << nan << nan << 80.0 << -45.0 << 0.0;
        QTest::newRow("inside") << 120.0 << -50.0 << 3.0 << 120.0 << -50.0 << 3.0;
    }

    void clampsWhatItApplies()
    {
        QFETCH(double, highPassHz);
        QFETCH(double, gate);
        QFETCH(double, eq);
        MicChain chain;
        MicProcessingSettings s;
        s.highPassHz = highPassHz;
        s.gateThresholdDB = gate;
        s.eqLowDB = s.eqMidDB = s.eqHighDB = eq;
        chain.configure(s);
        QTEST(chain.settings().highPassHz, "appliedHz");
        QTEST(chain.settings().gateThresholdDB, "appliedGate");
        QTEST(chain.settings().eqHighDB, "appliedEq");
    }

    void neutralChain()
    {
        MicChain chain;
        QVERIFY(chain.isNeutral()); // before the first configure
        MicProcessingSettings s = allOff();
        s.eqOn = true;
        chain.configure(s);
        QVERIFY(chain.isNeutral());
        std::vector<float> l = sine(1000, 0.3, 480), r = l;
        const std::vector<float> before = l;
        chain.process(l.data(), r.data(), 480);
        QCOMPARE(l, before);
        s.eqMidDB = 3;
        chain.configure(s);
        QVERIFY(!chain.isNeutral());
        chain.configure(MicProcessingSettings());
        QVERIFY(!chain.isNeutral()); // the high-pass is on by default
    }

    void highPassIsFourthOrderButterworth_data()
    {
        QTest::addColumn<double>("cutoff");
        QTest::addColumn<double>("hz");
        QTest::newRow("80 at 40") << 80.0 << 40.0;
        QTest::newRow("80 at 80") << 80.0 << 80.0;
        QTest::newRow("80 at 160") << 80.0 << 160.0;
        QTest::newRow("150 at 100") << 150.0 << 100.0;
        QTest::newRow("150 at 1000") << 150.0 << 1000.0;
    }

    void highPassIsFourthOrderButterworth()
    {
        QFETCH(double, cutoff);
        QFETCH(double, hz);
        MicChain chain;
        MicProcessingSettings s = allOff();
        s.highPassOn = true;
        s.highPassHz = cutoff;
        chain.configure(s);
        const int frames = 48000 * 2;
        std::vector<float> l = sine(hz, 0.5, frames), r = l;
        chain.process(l.data(), r.data(), frames);
        const double measured = rms(l, frames / 2) / (0.5 / std::sqrt(2.0));
        // The bilinear transform warps the frequency axis.
        const double warp = std::tan(kPi * hz / 48000) / std::tan(kPi * cutoff / 48000);
        const double ideal = std::pow(warp, 4) / std::sqrt(1 + std::pow(warp, 8));
        QVERIFY2(std::abs(20 * std::log10(measured / ideal)) < 0.05,
                 qPrintable(QStringLiteral("%1 vs %2").arg(measured).arg(ideal)));
    }

    void gateHoldsThenReleases()
    {
        NoiseGate gate;
        gate.thresholdDb = -30;
        // 100 ms at -20 dB opens the gate.
        std::vector<float> loud = sine(1000, 0.1, 4800), loudR = loud;
        gate.process(loud.data(), loudR.data(), 4800);
        QVERIFY(gate.open);
        QVERIFY(gate.gain > 0.99);
        // Silence: the envelope falls below the close level (-36 dB) within about 40 ms, then
        // the gate holds for 150 ms before it closes.
        std::vector<float> quiet(48000, 0.0f), quietR = quiet;
        int closedAt = -1;
        for (int i = 0; i < 48000; ++i) {
            gate.process(&quiet[size_t(i)], &quietR[size_t(i)], 1);
            if (!gate.open && closedAt < 0)
                closedAt = i;
        }
        const double belowClose = 480 * std::log(0.1 / std::pow(10.0, -36 / 20.0));
        QVERIFY2(std::abs(closedAt - (belowClose + 7200)) < 50, qPrintable(QString::number(closedAt)));
        // Released toward 0.01 with a 120 ms time constant.
        QVERIFY(gate.gain < 0.02);
        QVERIFY(gate.gain >= 0.01);
    }

    void compressorStaticCurve_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("out");
        // Speech: -24 dB, 3:1, 6 dB knee.
        QTest::newRow("well below") << -40.0 << -40.0;
        QTest::newRow("knee start") << -27.0 << -27.0;
        QTest::newRow("threshold") << -24.0 << -24.0 + (1.0 / 3 - 1) * 9 / 12;
        QTest::newRow("knee end") << -21.0 << -24.0 + 3.0 / 3;
        QTest::newRow("12 above") << -12.0 << -20.0;
    }

    void compressorStaticCurve()
    {
        QFETCH(double, level);
        QFETCH(double, out);
        QVERIFY(std::abs(Compressor::curve(compressorPreset(MicCompressor::speech), level) - out)
                < 1e-9);
    }

    void compressorSettlesOnTheCurvePlusMakeup()
    {
        // A steady input 12 dB above the speech threshold comes out 4 dB above it, plus 6 dB.
        MicChain chain;
        MicProcessingSettings s = allOff();
        s.compressor = MicCompressor::speech;
        chain.configure(s);
        const double amplitude = std::pow(10.0, -12 / 20.0);
        std::vector<float> l(48000, float(amplitude)), r = l;
        chain.process(l.data(), r.data(), 48000);
        QVERIFY(std::abs(20 * std::log10(l.back()) - (-20 + 6)) < 0.01);
    }

    void suppressorLatencyIs511()
    {
        NoiseSuppressor ns;
        const int frames = 4096;
        std::vector<float> l(static_cast<size_t>(frames), 0.0f), r(static_cast<size_t>(frames), 0.0f);
        l[1000] = r[1000] = 1.0f;
        ns.process(l.data(), r.data(), frames);
        const auto peak = std::max_element(l.begin(), l.end(),
                                           [](float a, float b) { return std::abs(a) < std::abs(b); });
        QCOMPARE(int(peak - l.begin()), 1000 + NoiseSuppressor::latency);
        // The first 511 frames are silence.
        for (int i = 0; i < 511; ++i)
            QCOMPARE(l[size_t(i)], 0.0f);
    }

    void suppressorGainsStayWithinFloorAndUnity_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("floor");
        QTest::newRow("light") << int(NoiseSuppressor::light) << std::pow(10.0, -0.5);
        QTest::newRow("strong") << int(NoiseSuppressor::strong) << 0.1;
    }

    void suppressorGainsStayWithinFloorAndUnity()
    {
        QFETCH(int, mode);
        QFETCH(double, floor);
        NoiseSuppressor ns;
        ns.mode = mode;
        std::mt19937 random(5);
        std::normal_distribution<float> noise(0, 0.05f);
        // Noise, then a tone over the noise, then silence.
        const int frames = 256 * 560;
        std::vector<float> l(static_cast<size_t>(frames)), r(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const float tone = i > 48000 && i < 96000 ? float(0.5 * std::sin(2 * kPi * 440 * i / 48000.0)) : 0;
            l[size_t(i)] = (i < 120000 ? noise(random) : 0) + tone;
            r[size_t(i)] = (i < 120000 ? noise(random) : 0) + tone;
        }
        double lowest = 1, highest = 0;
        for (int at = 0; at < frames; at += 256) {
            ns.process(&l[size_t(at)], &r[size_t(at)], 256);
            for (double g : ns.gains()) {
                lowest = std::min(lowest, g);
                highest = std::max(highest, g);
            }
        }
        QVERIFY(lowest >= floor - 1e-12);
        QVERIFY(lowest < floor + 1e-6); // steady noise reaches the floor
        QVERIFY(highest <= 1.0);
    }

    void suppressorKeepsIdenticalChannelsIdentical()
    {
        NoiseSuppressor ns;
        ns.mode = NoiseSuppressor::strong;
        std::mt19937 random(9);
        std::normal_distribution<float> noise(0, 0.1f);
        std::vector<float> l(24000);
        for (float &x : l)
            x = noise(random);
        std::vector<float> r = l;
        ns.process(l.data(), r.data(), 24000);
        for (size_t i = 0; i < l.size(); ++i)
            QVERIFY(std::abs(l[i] - r[i]) < 1e-6f);
    }

    void lightToStrongWithoutAReset()
    {
        MicChain chain;
        MicProcessingSettings s = allOff();
        s.noiseSuppression = NoiseSuppression::light;
        chain.configure(s);
        std::vector<float> l(4800, 0.01f), r = l;
        chain.process(l.data(), r.data(), 4800);
        const int frames = chain.suppressor().frameCount();
        QVERIFY(frames > 0);
        s.noiseSuppression = NoiseSuppression::strong;
        chain.configure(s);
        QCOMPARE(chain.suppressor().frameCount(), frames);
        QCOMPARE(chain.suppressor().mode, int(NoiseSuppressor::strong));
        s.noiseSuppression = NoiseSuppression::off;
        chain.configure(s);
        s.noiseSuppression = NoiseSuppression::light;
        chain.configure(s);
        QCOMPARE(chain.suppressor().frameCount(), 0); // on from off resets
    }

    void fftRoundTrip()
    {
        ComplexFft fft;
        std::vector<double> re(512), im(512);
        for (int k = 0; k < 512; ++k) {
            re[size_t(k)] = std::sin(k * 0.3);
            im[size_t(k)] = std::cos(k * 0.7);
        }
        const auto re0 = re, im0 = im;
        fft.transform(re.data(), im.data(), -1);
        // Bin 5 against the direct sum.
        std::complex<double> direct;
        for (int k = 0; k < 512; ++k)
            direct += std::complex<double>(re0[size_t(k)], im0[size_t(k)])
                    * std::polar(1.0, -2 * kPi * 5 * k / 512);
        QVERIFY(std::abs(direct - std::complex<double>(re[5], im[5])) < 1e-9);
        fft.transform(re.data(), im.data(), 1);
        for (int k = 0; k < 512; ++k)
            QVERIFY(std::abs(re[size_t(k)] / 512 - re0[size_t(k)]) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(TestMicChain)
#include "tst_micchain.moc"
