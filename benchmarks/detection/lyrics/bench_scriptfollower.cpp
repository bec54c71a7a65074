// What following a spoken line costs the GUI thread: a 12-word line heard against a
// 6,000-word sermon script (two alignments through the similarity cache). Aim: under 5 ms.
#include "detection/lyrics/scriptfollower.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace qiv;
using namespace qiv::follow;

namespace {

// About 1,500 made-up words, common ones far more frequent, in paragraphs of 40 words.
QString sermonText(int words)
{
    static const char *const syllables[] = {"ba", "lo", "ri", "sen", "ta", "mor", "hal", "vi",
                                            "de", "gra", "shi", "nu", "kel", "fa", "ro", "ti"};
    std::mt19937 random(11);
    QStringList vocabulary;
    while (vocabulary.size() < 1500) {
        QString w;
        const int parts = 1 + int(random() % 3);
        for (int i = 0; i < parts; ++i)
            w += QLatin1String(syllables[random() % 16]);
        vocabulary.append(w);
    }
    std::vector<double> weights(size_t(vocabulary.size()));
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] = 1.0 / double(i + 5);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    QStringList paragraphs;
    QStringList paragraph;
    for (int i = 0; i < words; ++i) {
        paragraph.append(vocabulary.at(pick(random)));
        if (paragraph.size() == 40) {
            paragraphs.append(paragraph.join(QLatin1Char(' ')));
            paragraph.clear();
        }
    }
    if (!paragraph.isEmpty())
        paragraphs.append(paragraph.join(QLatin1Char(' ')));
    return paragraphs.join(QStringLiteral("\n\n"));
}

void hearLine(benchmark::State &state)
{
    const Script script = buildScript(sermonText(6000));
    ScriptFollower follower(script);
    double now = 0;
    int at = 0;
    for (auto _ : state) {
        if (at + 12 > script.wordCount()) {
            at = 0;
            follower.reposition(-1, now);
        }
        const QString line = script.words.mid(at, 12).join(QLatin1Char(' '));
        now += 4.0;
        benchmark::DoNotOptimize(follower.hear(line, true, now - 4.0, now));
        at += 12;
    }
    state.counters["position"] = follower.position();
}
BENCHMARK(hearLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
