// The sound of the lyrics: one 5 s chunk (250 frames x 32 letters) scored against 2,000
// candidate songs of about 1,600 states each with the top-12 and focus passes, the letter index
// of that list, and the slide scorer's update for a 40-slide song.
#include "detection/lyrics/lyricctc.h"
#include "detection/lyrics/slidescorer.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace qiv;

namespace {

LyricModelLabels labels()
{
    QHash<QString, int> ids{{"<pad>", 0}, {"<s>", 1}, {"</s>", 2}, {"<unk>", 3}, {"|", 4}, {"'", 5}};
    for (int c = 0; c < 26; ++c)
        ids.insert(QString(QChar('A' + c)), 6 + c);
    return makeLyricModelLabels(ids, 0, "|");
}

QString word(std::mt19937 &random)
{
    QString w;
    const int length = 3 + int(random() % 5);
    for (int i = 0; i < length; ++i)
        w += QChar('a' + int(random() % 26));
    return w;
}

// Five slides of four lines of seven words: about 800 letters, 1,600 states.
const QList<LyricSoundCandidate> &candidates()
{
    static const QList<LyricSoundCandidate> list = [] {
        std::mt19937 random(5);
        QList<LyricSoundCandidate> out;
        for (int c = 0; c < 2000; ++c) {
            LyricSoundCandidate candidate{QStringLiteral("song-%1").arg(c), {}};
            for (int s = 0; s < 5; ++s) {
                QStringList lines;
                for (int l = 0; l < 4; ++l) {
                    QStringList words;
                    for (int w = 0; w < 7; ++w)
                        words.append(word(random));
                    lines.append(words.join(' '));
                }
                candidate.slides.append(lines);
            }
            out.append(candidate);
        }
        return out;
    }();
    return list;
}

// A chunk of singing of the middle of one candidate: the letter peaks with blanks between.
std::vector<float> chunk(const LyricModelLabels &l)
{
    const QList<int> ids = normaliseForCtc(l, candidates().at(700).slides.at(2).join(' '));
    std::mt19937 random(9);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    std::vector<float> logp(250 * 32);
    for (int t = 0; t < 250; ++t) {
        const int peak = (t % 4 == 3) ? 0 : ids.at((t / 4) % ids.size());
        for (int v = 0; v < 32; ++v)
            logp[size_t(t * 32 + v)] = (v == peak ? -0.05f : -9.0f) + jitter(random);
    }
    return logp;
}

void BM_ScoreChunkLines(benchmark::State &state)
{
    const LyricModelLabels l = labels();
    const LyricCTCIndex index = buildCtcIndex(candidates(), l);
    const std::vector<float> logp = chunk(l);
    QSet<QString> focus;
    for (int c = 0; c < 20; ++c)
        focus.insert(QStringLiteral("song-%1").arg(c * 97));
    LyricSoundScoring scoring;
    for (auto _ : state)
        benchmark::DoNotOptimize(scoreChunkLines(scoring, logp, 250, 32, index, focus).best.size());
    state.counters["states"] = double(index.stateCount());
}
BENCHMARK(BM_ScoreChunkLines)->Unit(benchmark::kMillisecond);

void BM_BuildCtcIndex(benchmark::State &state)
{
    const LyricModelLabels l = labels();
    const QList<LyricSoundCandidate> &list = candidates();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildCtcIndex(list, l).stateCount());
}
BENCHMARK(BM_BuildCtcIndex)->Unit(benchmark::kMillisecond);

// One update of a 40-slide song with a lyric match, a step of time and the verses and choruses
// of a long song.
void BM_SlideScorer40(benchmark::State &state)
{
    std::mt19937 random(3);
    QList<Slide> slides;
    for (int s = 0; s < 40; ++s) {
        QStringList lines;
        for (int l = 0; l < 4; ++l)
            lines.append(word(random) + ' ' + word(random) + ' ' + word(random));
        const QString label = s % 4 != 0   ? QString()
                              : s % 8 == 4 ? QStringLiteral("Chorus")
                                           : QStringLiteral("Verse %1").arg(s / 8 + 1);
        slides.append(Slide::fromLines(lines, label));
    }
    Cue cue;
    cue.id = QStringLiteral("long");
    cue.kind = CueKind::song;
    SlideScorer scorer;
    QMap<int, double> match{{3, 0.4}, {5, 0.7}, {12, 0.2}};
    double now = 1000;
    for (auto _ : state) {
        now += 3.5;
        benchmark::DoNotOptimize(scorer.score(cue, slides, 4, match, {}, {}, now, 0.5).verdict);
    }
}
BENCHMARK(BM_SlideScorer40)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
