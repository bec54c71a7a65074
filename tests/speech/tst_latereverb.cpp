// The late-sound suppressor ahead of the built-in recogniser, on synthetic words: a dry one,
// and the same in a room whose tail decays over a second.
#include "speech/latereverb.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace qiv;

namespace {

constexpr int kRate = 16000;
constexpr int kWords = 8;

// Eight 0.4 s voiced "words" (a 140 Hz tone with its harmonics, quick rise and fall), each after
// 0.3 s of quiet, and 1.2 s of quiet after the last.
std::vector<float> dryWords()
{
    std::vector<float> out(size_t(kRate * (kWords * 0.7 + 1.2)), 0.0f);
    const int length = kRate * 2 / 5;
    for (int word = 0; word < kWords; ++word) {
        const int from = int(kRate * (0.3 + 0.7 * word));
        for (int i = 0; i < length; ++i) {
            const double t = double(i) / kRate;
            const double edge = std::min({1.0, t / 0.01, (double(length - i) / kRate) / 0.01});
            double v = 0;
            for (int h = 1; h <= 20; ++h)
                v += std::sin(2 * std::numbers::pi * (140 + 10 * word) * h * t + h) / h;
            out[size_t(from + i)] = float(0.2 * edge * v);
        }
    }
    return out;
}

// `dry` heard in a room: the direct sound and, from 30 ms on, decaying noise that falls 60 dB
// in `reverbSeconds`.
std::vector<float> inRoom(const std::vector<float> &dry, double reverbSeconds)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 1.0f);
    const int first = kRate * 3 / 100, length = int(kRate * reverbSeconds);
    std::vector<float> response(size_t(length), 0.0f);
    response[0] = 1.0f;
    for (int i = first; i < length; ++i)
        response[size_t(i)] = 0.05f * noise(random)
                              * float(std::exp(-3 * std::log(10.0) * i / (kRate * reverbSeconds)));
    std::vector<float> wet(dry.size(), 0.0f);
    for (size_t i = 0; i < dry.size(); ++i) {
        if (dry[i] == 0.0f)
            continue;
        for (size_t j = 0; j < response.size() && i + j < wet.size(); ++j)
            wet[i + j] += dry[i] * response[j];
    }
    return wet;
}

std::vector<float> lessened(const std::vector<float> &in)
{
    LateReverbSuppressor suppressor;
    std::vector<float> out;
    // In the capture's odd pieces.
    for (size_t at = 0; at < in.size(); at += 777)
        suppressor.process(
                std::span<const float>(in).subspan(at, std::min<size_t>(777, in.size() - at)), out);
    return out;
}

double decibels(const std::vector<float> &signal, double from, double to)
{
    double sum = 0;
    for (size_t i = size_t(from * kRate); i < size_t(to * kRate) && i < signal.size(); ++i)
        sum += double(signal[i]) * signal[i];
    return 10 * std::log10(sum + 1e-12);
}

} // namespace

class TestLateReverb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The output keeps the input's clock: a click comes out where it went in.
    void keepsTheClock()
    {
        std::vector<float> click(size_t(kRate), 0.0f);
        click[5000] = 0.5f;
        const std::vector<float> out = lessened(click);
        QCOMPARE(out.size(), click.size() - size_t(LateReverbSuppressor::latency)
                                     - click.size() % LateReverbSuppressor::hop);
        const auto peak = std::max_element(
                out.begin(), out.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        QCOMPARE(int(peak - out.begin()), 5000);
        QVERIFY2(std::abs(*peak - 0.5f) < 0.05f, qPrintable(QString::number(*peak)));
    }

    // In a hall, the tail after the last word loses more of its sound than the word does; in a
    // dry room, nothing falls slowly and the words pass as they came.
    void lowersTheTailKeepsTheWord()
    {
        const std::vector<float> dry = dryWords();
        const std::vector<float> wet = inRoom(dry, 1.2);
        const std::vector<float> dryOut = lessened(dry);
        const std::vector<float> wetOut = lessened(wet);
        // The last word, and its tail from 0.1 s after it ends: the room's decay is known by then.
        const double last = 0.3 + 0.7 * (kWords - 1);
        const double dryWordKept
                = decibels(dryOut, 0.3, last + 0.4) - decibels(dry, 0.3, last + 0.4);
        const double wetWordKept
                = decibels(wetOut, last, last + 0.4) - decibels(wet, last, last + 0.4);
        const double tailKept
                = decibels(wetOut, last + 0.5, last + 1.2) - decibels(wet, last + 0.5, last + 1.2);
        const QString seen = QStringLiteral("dry words %1 dB, word in the hall %2 dB, tail %3 dB")
                                     .arg(dryWordKept)
                                     .arg(wetWordKept)
                                     .arg(tailKept);
        QVERIFY2(dryWordKept > -0.5, qPrintable(seen));
        // A steady sound is taken for its own late sound in part.
        QVERIFY2(wetWordKept > -3.5, qPrintable(seen));
        QVERIFY2(tailKept < -4 && tailKept < wetWordKept - 1.5, qPrintable(seen));
    }
};

QTEST_GUILESS_MAIN(TestLateReverb)
#include "tst_latereverb.moc"
