#include "audio/loudnessmeter.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <mutex>

using namespace qiv;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The mean square that reads as lufs.
double energy(double lufs)
{
    return std::pow(10.0, (lufs + 0.691) / 10.0);
}

std::vector<double> energies(std::initializer_list<std::pair<double, int>> runs)
{
    std::vector<double> list;
    for (const auto &[lufs, count] : runs)
        list.insert(list.end(), count, energy(lufs));
    return list;
}

} // namespace

class TestLoudnessMeter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingMeasured()
    {
        LoudnessMeter meter;
        std::mutex lock;
        const LoudnessReading r = meter.reading(lock);
        QCOMPARE(r.integrated, -kInf);
        QCOMPARE(r.range, 0.0);
        QCOMPARE(r.peak, -kInf);
        QCOMPARE(r.gain, 0.0);
        QCOMPARE(r.target, -14.0);
        QCOMPARE(r.displayLoudness(), -kInf);

        meter.shortTerm = -23.5;
        meter.momentaryHistory = energies({{-75, 50}});
        QCOMPARE(meter.reading(lock).integrated, -kInf);
        QCOMPARE(meter.reading(lock).displayLoudness(), -23.5);
    }

    void integrated_data()
    {
        QTest::addColumn<std::vector<double>>("blocks");
        QTest::addColumn<double>("expected");
        // -35 is more than 10 LU below the blocks that pass the absolute gate; -80 below -70.
        QTest::newRow("both gates") << energies({{-20, 10}, {-35, 10}, {-80, 5}}) << -20.0;
        QTest::newRow("all pass") << energies({{-20, 10}, {-25, 10}})
                                  << -20.0 + 10.0 * std::log10((1.0 + std::pow(10.0, -0.5)) / 2.0);
        QTest::newRow("a single block") << energies({{-18.3, 1}}) << -18.3;
        QTest::newRow("exactly at -70 is out") << energies({{-70, 3}}) << -kInf;
        QTest::newRow("silence") << std::vector<double>(20, 0.0) << -kInf;
    }

    void integrated()
    {
        QFETCH(std::vector<double>, blocks);
        QFETCH(double, expected);
        LoudnessMeter meter;
        meter.momentaryHistory = blocks;
        std::mutex lock;
        const double got = meter.reading(lock).integrated;
        if (std::isinf(expected))
            QCOMPARE(got, expected);
        else
            QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QString::number(got)));
    }

    void integratedIsCachedByBlockCount()
    {
        LoudnessMeter meter;
        meter.momentaryHistory = energies({{-20, 10}});
        std::mutex lock;
        const double first = meter.reading(lock).integrated;
        QVERIFY(std::abs(first + 20.0) < 1e-9);
        // The same number of blocks: the cached value, not a new walk.
        meter.momentaryHistory.assign(10, energy(-30));
        QCOMPARE(meter.reading(lock).integrated, first);
        QCOMPARE(meter.integratedCount, qsizetype(10));
        meter.momentaryHistory.push_back(energy(-30));
        QVERIFY(std::abs(meter.reading(lock).integrated + 30.0) < 1e-9);
    }

    void range_data()
    {
        QTest::addColumn<std::vector<double>>("shortTerm");
        QTest::addColumn<double>("expected");
        std::vector<double> spread;
        for (int i = 0; i <= 10; ++i)
            spread.push_back(energy(-30.0 + i));
        // Out: -60 is more than 20 LU below the mean, -75 below the absolute gate.
        std::vector<double> gated = spread;
        gated.insert(gated.begin() + 3, energy(-60));
        gated.push_back(energy(-75));
        QTest::newRow("11 values") << spread << 9.0;
        QTest::newRow("both gates") << gated << 9.0;
        QTest::newRow("one value") << energies({{-20, 1}, {-80, 4}}) << 0.0;
        QTest::newRow("none above the gate") << energies({{-71, 30}}) << 0.0;
        QTest::newRow("two values") << energies({{-20, 1}, {-24, 1}}) << 4.0;
    }

    void range()
    {
        QFETCH(std::vector<double>, shortTerm);
        QFETCH(double, expected);
        LoudnessMeter meter;
        meter.shortTermHistory = shortTerm;
        std::mutex lock;
        const double got = meter.reading(lock).range;
        QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QString::number(got)));
        QCOMPARE(meter.shortTermHistory, shortTerm); // sorted on a copy
    }

    void peakAndCopies()
    {
        LoudnessMeter meter;
        meter.momentary = -12.0;
        meter.shortTerm = -14.5;
        meter.maxTruePeak = 0.5;
        std::mutex lock;
        const LoudnessReading r = meter.reading(lock);
        QCOMPARE(r.momentary, -12.0);
        QCOMPARE(r.shortTerm, -14.5);
        QVERIFY(std::abs(r.peak - 20.0 * std::log10(0.5)) < 1e-12);
        QVERIFY(lock.try_lock()); // released
        lock.unlock();
    }

    void formatLufs_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one decimal") << -16.24 << "-16.2 LUFS";
        QTest::newRow("hyphen-minus") << -18.26 << "-18.3 LUFS";
        QTest::newRow("whole") << -23.0 << "-23.0 LUFS";
        QTest::newRow("no value") << -kInf << "\u2014";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "\u2014";
    }

    void formatLufs()
    {
        QFETCH(double, value);
        QTEST(qiv::formatLufs(value), "text");
    }
};

QTEST_GUILESS_MAIN(TestLoudnessMeter)
#include "tst_loudnessmeter.moc"
