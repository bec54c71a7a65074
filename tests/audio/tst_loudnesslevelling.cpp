#include "audio/loudnessleveller.h"
#include "audio/loudnessmeter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using namespace qiv;

namespace {

constexpr double kPi = std::numbers::pi;

struct Stereo
{
    std::vector<float> left, right;
};

// Programme material: noise shaped like music, a sine and speech-like bursts, at a level.
Stereo programme(int seconds, double gainDb, unsigned seed, bool withPauses = false,
                 bool swells = true)
{
    Stereo s;
    const int frames = seconds * 48000;
    s.left.resize(size_t(frames));
    s.right.resize(size_t(frames));
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, 1);
    double lowL = 0, lowR = 0;
    const double g = std::pow(10.0, gainDb / 20.0);
    for (int i = 0; i < frames; ++i) {
        lowL = 0.97 * lowL + 0.03 * noise(random);
        lowR = 0.97 * lowR + 0.03 * noise(random);
        const double t = i / 48000.0;
        const double swell = swells ? 0.6 + 0.4 * std::sin(2 * kPi * 0.23 * t) : 1.0;
        double pause = 1;
        if (withPauses && std::fmod(t, 4.0) > 3.0)
            pause = 0.01;
        const double tone = 0.2 * std::sin(2 * kPi * 220 * t);
        s.left[size_t(i)] = float(g * pause * swell * (1.5 * lowL + tone));
        s.right[size_t(i)] = float(g * pause * swell * (1.5 * lowR + 0.5 * tone));
    }
    return s;
}

bool writeWav(const QString &path, const Stereo &s)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const quint32 frames = quint32(s.left.size());
    const quint32 dataBytes = frames * 8;
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    f.write("RIFF");
    u32(36 + dataBytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(3); // IEEE float
    u16(2);
    u32(48000);
    u32(48000 * 8);
    u16(8);
    u16(32);
    f.write("data");
    u32(dataBytes);
    for (quint32 i = 0; i < frames; ++i) {
        f.write(reinterpret_cast<const char *>(&s.left[i]), 4);
        f.write(reinterpret_cast<const char *>(&s.right[i]), 4);
    }
    return true;
}

// What ffmpeg's EBU R128 meter reads: its last momentary and short-term values and the summary.
struct FfmpegReading
{
    double momentary = 0, shortTerm = 0, integrated = 0, range = 0;
    bool ok = false;
};

FfmpegReading ffmpegLoudness(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),
                                       QStringLiteral("-i"), path, QStringLiteral("-af"),
                                       QStringLiteral("ebur128=framelog=info"),
                                       QStringLiteral("-f"), QStringLiteral("null"),
                                       QStringLiteral("-")});
    FfmpegReading r;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return r;
    const QString log = QString::fromUtf8(p.readAllStandardError());
    static const QRegularExpression frame(QStringLiteral("M:\\s*(-?[\\d.]+)\\s+S:\\s*(-?[\\d.]+)"));
    auto it = frame.globalMatch(log);
    while (it.hasNext()) {
        const auto m = it.next();
        r.momentary = m.captured(1).toDouble();
        r.shortTerm = m.captured(2).toDouble();
    }
    const qsizetype summary = log.lastIndexOf(QStringLiteral("Summary:"));
    const QString tail = log.mid(summary);
    const auto i = QRegularExpression(QStringLiteral("I:\\s*(-?[\\d.]+) LUFS")).match(tail);
    const auto lra = QRegularExpression(QStringLiteral("LRA:\\s*(-?[\\d.]+) LU")).match(tail);
    r.integrated = i.captured(1).toDouble();
    r.range = lra.captured(1).toDouble();
    r.ok = summary >= 0 && i.hasMatch() && lra.hasMatch();
    return r;
}

double integratedOf(const Stereo &s)
{
    LoudnessMeter meter;
    meter.process(s.left.data(), s.right.data(), int(s.left.size()));
    return meter.sample().integrated;
}

} // namespace

// Loudness measurement against ffmpeg's meter, the true peak, levelling and the limiter.
class TestLoudnessLevelling : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void fullScaleSine_data()
    {
        QTest::addColumn<bool>("bothChannels");
        QTest::addColumn<double>("lufs");
        QTest::newRow("both") << true << 0.0;
        QTest::newRow("one") << false << -3.0103;
    }

    void fullScaleSine()
    {
        QFETCH(bool, bothChannels);
        QFETCH(double, lufs);
        LoudnessMeter meter;
        std::vector<float> l(48000 * 4), r(l.size(), 0.0f);
        for (size_t i = 0; i < l.size(); ++i) {
            l[i] = float(std::sin(2 * kPi * 997 * double(i) / 48000));
            if (bothChannels)
                r[i] = l[i];
        }
        meter.process(l.data(), r.data(), 19200 - 1);
        QCOMPARE(meter.momentary, -std::numeric_limits<double>::infinity());
        meter.process(l.data() + 19199, r.data() + 19199, 1);
        QVERIFY(std::abs(meter.momentary - lufs) < 0.01);
        meter.process(l.data() + 19200, r.data() + 19200, 144000 - 19200);
        QVERIFY(std::abs(meter.shortTerm - lufs) < 0.01);
        meter.reset();
        QCOMPARE(meter.maxTruePeak, 0.0);
        QVERIFY(meter.momentaryHistory.empty());
        meter.process(l.data(), r.data(), 4800 * 3);
        QCOMPARE(meter.momentary, -std::numeric_limits<double>::infinity());
    }

    void agreesWithFfmpeg_data()
    {
        QTest::addColumn<double>("gainDb");
        QTest::addColumn<bool>("pauses");
        QTest::newRow("music-like") << -6.0 << false;
        QTest::newRow("quiet with pauses") << -20.0 << true;
    }

    void agreesWithFfmpeg()
    {
        QFETCH(double, gainDb);
        QFETCH(bool, pauses);
        const Stereo s = programme(20, gainDb, 3, pauses);
        LoudnessMeter meter;
        meter.process(s.left.data(), s.right.data(), int(s.left.size()));
        const LoudnessReading ours = LoudnessMeter::readingFrom(meter.sample());
        const QString path = m_dir.filePath(QStringLiteral("programme.wav"));
        QVERIFY(writeWav(path, s));
        const FfmpegReading theirs = ffmpegLoudness(path);
        QVERIFY(theirs.ok);
        // ffmpeg prints one decimal.
        const auto close = [](double a, double b) { return std::abs(a - b) <= 0.1 + 0.05; };
        QVERIFY2(close(ours.momentary, theirs.momentary),
                 qPrintable(QStringLiteral("%1 %2").arg(ours.momentary).arg(theirs.momentary)));
        QVERIFY2(close(ours.shortTerm, theirs.shortTerm),
                 qPrintable(QStringLiteral("%1 %2").arg(ours.shortTerm).arg(theirs.shortTerm)));
        QVERIFY2(close(ours.integrated, theirs.integrated),
                 qPrintable(QStringLiteral("%1 %2").arg(ours.integrated).arg(theirs.integrated)));
        QVERIFY2(close(ours.range, theirs.range),
                 qPrintable(QStringLiteral("%1 %2").arg(ours.range).arg(theirs.range)));
    }

    void truePeakAboveSamplePeak()
    {
        // 12 kHz at 0.5, sampled 45 degrees off its peaks: every sample is +-0.354.
        LoudnessMeter meter;
        std::vector<float> l(4800);
        for (size_t i = 0; i < l.size(); ++i)
            l[i] = float(0.5 * std::sin(2 * kPi * 12000 * double(i) / 48000 + kPi / 4));
        meter.process(l.data(), l.data(), int(l.size()));
        QVERIFY(meter.maxTruePeak > 0.48);
        QVERIFY(meter.maxTruePeak < 0.52);
        const LoudnessReading reading = LoudnessMeter::readingFrom(meter.sample());
        QVERIFY(reading.peak > 20 * std::log10(0.36));
    }

    void levellerReachesTheTarget_data()
    {
        QTest::addColumn<double>("programmeLufs");
        QTest::addColumn<double>("targetLufs");
        QTest::addColumn<int>("seconds");
        QTest::newRow("-20 raised to -14") << -20.0 << -14.0 << 16;
        QTest::newRow("-10 lowered to -23") << -10.0 << -23.0 << 16;
        QTest::newRow("-40 capped at +12") << -40.0 << -14.0 << 22;
    }

    void levellerReachesTheTarget()
    {
        QFETCH(double, programmeLufs);
        QFETCH(double, targetLufs);
        QFETCH(int, seconds);
        // Steady, so that the last seconds are as loud as the whole.
        const double unscaled = integratedOf(programme(seconds, 0, 11, false, false));
        Stereo s = programme(seconds, programmeLufs - unscaled, 11, false, false);
        const double input = integratedOf(s);
        QVERIFY(std::abs(input - programmeLufs) < 0.01);
        LoudnessLeveller leveller;
        leveller.targetLufs = targetLufs;
        TruePeakLimiter limiter;
        // Both slew limits hold on the way.
        double previous = 0;
        double fastestUp = 0, fastestDown = 0;
        for (size_t at = 0; at < s.left.size(); at += 480) {
            leveller.process(&s.left[at], &s.right[at], 480);
            limiter.process(&s.left[at], &s.right[at], 480);
            fastestUp = std::max(fastestUp, leveller.gainDb - previous);
            fastestDown = std::max(fastestDown, previous - leveller.gainDb);
            previous = leveller.gainDb;
        }
        QVERIFY(fastestUp <= 480.0 / 48000 + 1e-9);
        QVERIFY(fastestDown <= 3 * 480.0 / 48000 + 1e-9);
        const double wanted = std::clamp(targetLufs - input, -18.0, 12.0);
        QVERIFY2(std::abs(leveller.gainDb - wanted) < 0.3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(leveller.gainDb).arg(wanted)));
        // The last 4 s of the output, measured by ffmpeg, sit at input + gain.
        Stereo tail;
        tail.left.assign(s.left.end() - 4 * 48000, s.left.end());
        tail.right.assign(s.right.end() - 4 * 48000, s.right.end());
        const QString path = m_dir.filePath(QStringLiteral("levelled.wav"));
        QVERIFY(writeWav(path, tail));
        const FfmpegReading theirs = ffmpegLoudness(path);
        QVERIFY(theirs.ok);
        const double expected = std::min(targetLufs, input + 12);
        QVERIFY2(std::abs(theirs.integrated - expected) < 0.6,
                 qPrintable(QStringLiteral("%1 vs %2").arg(theirs.integrated).arg(expected)));
    }

    void silenceDoesNotMoveTheGain()
    {
        LoudnessLeveller leveller;
        leveller.targetLufs = -14;
        Stereo s = programme(4, -20, 2);
        leveller.process(s.left.data(), s.right.data(), int(s.left.size()));
        const double target = leveller.targetGainDb;
        QVERIFY(target > 4);
        std::vector<float> quiet(48000 * 2, 1e-5f);
        std::vector<float> quietR = quiet;
        leveller.process(quiet.data(), quietR.data(), int(quiet.size()));
        QCOMPARE(leveller.targetGainDb, target);
    }

    void limiterNeverPassesTheCeiling_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("clipped loud noise") << 0;
        QTest::newRow("full-scale square") << 1;
        QTest::newRow("fast transients") << 2;
        QTest::newRow("inter-sample peaks") << 3;
    }

    void limiterNeverPassesTheCeiling()
    {
        QFETCH(int, kind);
        std::mt19937 random(kind + 1);
        std::normal_distribution<float> noise(0, 4);
        std::vector<float> l(48000 * 2), r(l.size());
        for (size_t i = 0; i < l.size(); ++i) {
            float x = 0;
            switch (kind) {
            case 0:
                x = std::clamp(noise(random), -1.0f, 1.0f);
                break;
            case 1:
                x = (i / 24) % 2 ? 1.0f : -1.0f;
                break;
            case 2:
                x = i % 4800 < 3 ? 1.0f : 0.001f;
                break;
            default:
                x = float(std::sin(2 * kPi * 11025 * double(i) / 48000 + 0.7));
                break;
            }
            l[i] = x;
            r[i] = kind == 2 ? -x : x;
        }
        TruePeakLimiter limiter;
        LoudnessMeter meter;
        for (size_t at = 0; at < l.size(); at += 480) {
            limiter.process(&l[at], &r[at], 480);
            for (size_t i = at; i < at + 480; ++i) {
                QVERIFY(std::abs(l[i]) <= 0.891251f);
                QVERIFY(std::abs(r[i]) <= 0.891251f);
            }
            meter.process(&l[at], &r[at], 480);
        }
        // The true peak of the output stays close to the ceiling as well.
        QVERIFY2(20 * std::log10(meter.maxTruePeak) < -0.5,
                 qPrintable(QString::number(20 * std::log10(meter.maxTruePeak))));
    }
};

QTEST_GUILESS_MAIN(TestLoudnessLevelling)
#include "tst_loudnesslevelling.moc"
