// Each sung line of the whole-service benchmark's cached audio (made by
// bench_detection_controller_wholeservice) against the lines it could be, with the built-in
// recogniser's song set-up (model, dictionary, front end, the words it spells): every line of the
// song being sung and the next song's first line, each a grammar holding only that line's words
// in order, forced over the line's audio with no path pruned. Whether the line sung scores best,
// and by what margin; beside it, how much better the recogniser's own follow grammar (with its
// beams) scores the same audio than the line sung, whatever words it gives.
//
// Run:
//   QIV_BENCH_CACHE=/work/bench-cache benchmarks/speech/bench_speech_sphinx_lines
// QIV_BENCH_SERVICE=hallservice, choirservice or pianoservice scores that service, QIV_BENCH_ROOM
// the room; QIV_BENCH_SHOW=1 prints each line's rank; QIV_BENCH_THREADS (4) decoders work at once;
// QIV_BENCH_FRATE gives the decoder another frame rate (100 a second unless set).
#include "servicecache.h"

#include "detection/lyrics/hymnpack.h"
#include "speech/espeakpronouncer.h"
#include "speech/monoconverter.h"
#include "speech/ngramwriter.h"
#include "speech/pocketsphinxtranscriber.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/fsg_model.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

using namespace qiv;
using qiv::bench::hymnTitles;
using qiv::bench::serviceName;

namespace {

constexpr int kCacheRate = 48000; // the cache's audio: s16le stereo
constexpr int kRate = 16000;
constexpr size_t kStep = 320;
// A line's audio: from a little before its start to past its end, for the late singers and the
// hall's tail. The room's cepstral mean is the speech's of the seconds before the line and the
// line itself, as the running mean would have it.
constexpr double kBeforeLine = 0.1;
constexpr double kAfterLine = 0.3;
constexpr double kRoomSeconds = 6.0;

struct Sung
{
    double start = 0;
    double end = 0;
    int hymn = -1;
    int slide = -1;
    QString text;
};

// The recogniser's grammar decoder, as it makes it.
ps_decoder_t *makeGrammarDecoder()
{
    const QString folder = PocketSphinxTranscriber::installedModelFolder();
    const QByteArray hmm = QFile::encodeName(folder + QStringLiteral("/en-us"));
    const QByteArray dict = QFile::encodeName(folder + QStringLiteral("/cmudict-en-us.dict"));
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict",
                                   dict.constData(), "-cmn", "live", "-beam", "1e-70", "-pbeam",
                                   "1e-70", "-wbeam", "1e-50", nullptr);
    if (!config)
        return nullptr;
    cmd_ln_set_int_r(config, "-vad_postspeech", 20);
    if (qEnvironmentVariableIsSet("QIV_BENCH_FRATE"))
        cmd_ln_set_int_r(config, "-frate", qEnvironmentVariableIntValue("QIV_BENCH_FRATE"));
    ps_decoder_t *decoder = ps_init(config);
    cmd_ln_free_r(config);
    return decoder;
}

// The line's words one after another, silence and fillers between them.
fsg_model_t *lineGrammar(ps_decoder_t *decoder, const QStringList &words)
{
    logmath_t *logmath = ps_get_logmath(decoder);
    const int n = int(words.size());
    fsg_model_t *fsg = fsg_model_init("line", logmath, 7.5f, n + 1);
    fsg->start_state = 0;
    fsg->final_state = n;
    for (int i = 0; i < n; ++i) {
        const int wid = fsg_model_word_add(fsg, words.at(i).toUtf8().constData());
        fsg_model_trans_add(fsg, i, i + 1, 0, wid);
    }
    fsg_model_add_silence(fsg, "<sil>", -1, logmath_log(logmath, 0.1));
    return fsg;
}

// The room's mean cepstrum for a line: the speech's, or nothing (zero) where the audio holds none.
std::vector<mfcc_t> speechMean(ps_decoder_t *decoder, const short *audio, size_t count)
{
    std::vector<mfcc_t> mean = speechCepstralMean(decoder, {std::span<const short>(audio, count)});
    if (mean.empty())
        mean.assign(size_t(feat_cepsize(ps_get_feat(decoder))), 0);
    return mean;
}

struct Scored
{
    double ascr = 0; // the best path's acoustic score, summed over its frames
    int frames = 0;
    bool complete = false; // the path ends after the line's last word
    QString hyp;

    double perFrame() const { return frames > 0 ? ascr / frames : 0; }
};

// The lines each hymn holds, once each, with the sections holding them.
struct Candidate
{
    QString text;
    QStringList words;
    int hymn = -1;
    QList<int> slides;
    bool first = false; // the first line of some section
};

struct Result
{
    QList<Scored> scores; // by candidate
    Scored follow; // the recogniser's follow grammar over the live and next songs' words
};

// The words of `words` that the decoder's dictionary holds.
QStringList knownWords(ps_decoder_t *decoder, const QStringList &words)
{
    QStringList known;
    for (const QString &w : words)
        if (char *phones = ps_lookup_word(decoder, w.toUtf8().constData())) {
            ckd_free(phones);
            known << w;
        }
    return known;
}

QByteArray followName(int hymn)
{
    return QByteArray("follow") + QByteArray::number(hymn);
}

Scored decode(ps_decoder_t *decoder, const char *search, const std::vector<mfcc_t> &mean,
              const short *audio, size_t count, int expectedWords)
{
    ps_set_search(decoder, search);
    cmn_live_set(ps_get_feat(decoder)->cmn_struct, mean.data());
    ps_start_utt(decoder);
    for (size_t at = 0; at + kStep <= count; at += kStep)
        ps_process_raw(decoder, audio + at, kStep, FALSE, FALSE);
    ps_end_utt(decoder);
    Scored s;
    const char *hyp = ps_get_hyp(decoder, nullptr);
    s.hyp = QString::fromUtf8(hyp ? hyp : "").simplified();
    for (ps_seg_t *seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
        int first = 0, last = 0;
        ps_seg_frames(seg, &first, &last);
        int32 ascr = 0, lscr = 0, lback = 0;
        ps_seg_prob(seg, &ascr, &lscr, &lback);
        s.ascr += ascr;
        s.frames += std::max(0, last - first + 1);
    }
    s.complete = expectedWords < 0 || int(languageModelWords(s.hyp).size()) == expectedWords;
    return s;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_SphinxLines(benchmark::State &state)
{
    if (!PocketSphinxTranscriber::isModelInstalled()) {
        state.SkipWithError("the en-us model (pocketsphinx-en-us) is not installed");
        return;
    }
    QByteArray cached;
    QJsonArray timeline;
    if (!bench::readCachedService(&cached, &timeline)) {
        state.SkipWithError(bench::kNoCachedService);
        return;
    }
    err_set_logfp(nullptr);
    MonoConverter converter;
    std::vector<short> audio;
    for (const float f :
         converter.convert(cached, kCacheRate, 2, QAudioFormat::Int16, {}))
        audio.push_back(short(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    QList<Sung> sung;
    for (const QJsonValue &v : std::as_const(timeline)) {
        const QJsonObject o = v.toObject();
        if (o.value("kind").toString() == QLatin1String("sung"))
            sung.append({o.value("start").toDouble(), o.value("end").toDouble(),
                         o.value("hymn").toInt(-1), o.value("slide").toInt(-1),
                         o.value("text").toString()});
    }
    const QStringList titles = hymnTitles(serviceName());
    // Each hymn's sections as the pack has them.
    QList<QList<QStringList>> sections(titles.size());
    for (const LibraryEntry &song : loadHymnPack(
                 QStringLiteral(QIV_SOURCE_DIR "/resources/detection/public-domain-hymns.json"))) {
        const qsizetype hymn = titles.indexOf(song.title);
        if (hymn >= 0)
            for (const SongSection &section : song.sections)
                sections[hymn].append(section.lines);
    }
    QList<Candidate> candidates;
    QSet<QString> allWords;
    for (int h = 0; h < titles.size(); ++h) {
        for (int s = 0; s < sections[h].size(); ++s) {
            for (int l = 0; l < sections[h][s].size(); ++l) {
                const QString text = sections[h][s][l];
                const auto known = std::find_if(
                        candidates.begin(), candidates.end(),
                        [&](const Candidate &c) { return c.hymn == h && c.text == text; });
                if (known != candidates.end()) {
                    known->slides.append(s);
                    known->first = known->first || l == 0;
                    continue;
                }
                Candidate c{text, languageModelWords(text), h, {s}, l == 0};
                for (const QString &w : std::as_const(c.words))
                    allWords.insert(w);
                candidates.append(c);
            }
        }
    }
    // Words the dictionary lacks, spelled as the recogniser spells them.
    QSet<QString> dictionary;
    {
        QFile dict(PocketSphinxTranscriber::installedModelFolder()
                   + QStringLiteral("/cmudict-en-us.dict"));
        if (dict.open(QIODevice::ReadOnly))
            while (!dict.atEnd()) {
                const QByteArray line = dict.readLine();
                const qsizetype end = line.indexOf(' ');
                if (end > 0)
                    dictionary.insert(QString::fromUtf8(line.left(end)));
            }
    }
    QList<std::pair<QByteArray, QByteArray>> spelled;
    for (const QString &w : std::as_const(allWords))
        if (!dictionary.contains(w)) {
            const QString phones = espeakSphinxPhones(w);
            if (!phones.isEmpty())
                spelled.append({w.toUtf8(), phones.toLatin1()});
        }

    const bool show = qEnvironmentVariableIsSet("QIV_BENCH_SHOW");
    const int threads = qEnvironmentVariableIsSet("QIV_BENCH_THREADS")
                                ? std::max(1, qEnvironmentVariable("QIV_BENCH_THREADS").toInt())
                                : 4;

    for (auto _ : state) {
        QList<Result> results(sung.size());
        std::atomic<int> nextLine{0};
        const auto work = [&] {
            ps_decoder_t *decoder = makeGrammarDecoder();
            if (!decoder)
                return;
            for (const auto &[w, p] : spelled)
                ps_add_word(decoder, w.constData(), p.constData(), FALSE);
            // A forced line keeps every path through its words: with the song search's beams a
            // path that holds one word over the line crowds out the others, and on the hall's
            // singing most lines then have no path to their last word.
            cmd_ln_t *config = ps_get_config(decoder);
            const double beams[3]
                    = {cmd_ln_float64_r(config, "-beam"), cmd_ln_float64_r(config, "-pbeam"),
                       cmd_ln_float64_r(config, "-wbeam")};
            for (const char *beam : {"-beam", "-pbeam", "-wbeam"})
                cmd_ln_set_float64_r(config, beam, 1e-300);
            QList<QByteArray> names;
            QList<int> lengths;
            for (const Candidate &candidate : std::as_const(candidates)) {
                const QStringList known = knownWords(decoder, candidate.words);
                lengths << int(known.size());
                names << QByteArray("c") + QByteArray::number(names.size());
                fsg_model_t *fsg = lineGrammar(decoder, known);
                ps_set_fsg(decoder, names.last().constData(), fsg);
                fsg_model_free(fsg);
            }
            cmd_ln_set_float64_r(config, "-beam", beams[0]);
            cmd_ln_set_float64_r(config, "-pbeam", beams[1]);
            cmd_ln_set_float64_r(config, "-wbeam", beams[2]);
            for (int h = 0; h < titles.size(); ++h) {
                QStringList words;
                for (int g : {h, h + 1})
                    for (const QStringList &lines : sections.value(g))
                        for (const QString &line : lines)
                            words += languageModelWords(line);
                fsg_model_t *fsg = followGrammar(decoder, knownWords(decoder, words));
                ps_set_fsg(decoder, followName(h).constData(), fsg);
                fsg_model_free(fsg);
            }
            for (int i; (i = nextLine++) < sung.size();) {
                const Sung &line = sung[i];
                const qsizetype from = qsizetype(std::max(0.0, line.start - kBeforeLine) * kRate);
                const qsizetype to = std::min(qsizetype(audio.size()),
                                              qsizetype((line.end + kAfterLine) * kRate));
                const qsizetype meanFrom
                        = qsizetype(std::max(0.0, line.start - kRoomSeconds) * kRate);
                const std::vector<mfcc_t> mean
                        = speechMean(decoder, audio.data() + meanFrom, size_t(to - meanFrom));
                const short *samples = audio.data() + from;
                const size_t count = size_t(to - from);
                // The front end's speech detection carries its state from the utterance before:
                // one decode first, so that every candidate's starts from the same.
                decode(decoder, names[0].constData(), mean, samples, count, lengths[0]);
                Result &r = results[i];
                r.scores.resize(candidates.size());
                for (int c = 0; c < candidates.size(); ++c)
                    if (candidates[c].hymn == line.hymn || candidates[c].hymn == line.hymn + 1)
                        r.scores[c] = decode(decoder, names[c].constData(), mean, samples, count,
                                             lengths[c]);
                r.follow = decode(decoder, followName(line.hymn).constData(), mean, samples, count,
                                  -1);
            }
            ps_free(decoder);
        };
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(work);
        for (std::thread &t : pool)
            t.join();

        const auto truthOf = [&](int i) {
            for (int c = 0; c < candidates.size(); ++c)
                if (candidates[c].hymn == sung[i].hymn && candidates[c].text == sung[i].text)
                    return c;
            return -1;
        };
        // The candidates for a line: every line of its song and the next song's first line.
        const auto ranked = [&](int i) {
            const int hymn = sung[i].hymn;
            QList<int> out;
            for (int c = 0; c < candidates.size(); ++c)
                if (candidates[c].hymn == hymn
                    || (candidates[c].hymn == hymn + 1 && candidates[c - 1].hymn != hymn + 1))
                    out << c;
            return out;
        };
        // A candidate's own lean (fewer words to hold leave more of the line to the best held
        // vowel): its mean score per frame over the other lines' audio, those sung to other
        // words.
        const auto lean = [&](int i, int c) {
            double sum = 0;
            int n = 0;
            for (int j = 0; j < sung.size(); ++j)
                if (j != i && sung[j].text != sung[i].text && sung[j].text != candidates[c].text
                    && results[j].scores.value(c).frames > 0) {
                    sum += results[j].scores[c].perFrame();
                    ++n;
                }
            return n > 0 ? sum / n : 0.0;
        };
        int lines = 0, first = 0, slideRight = 0, firstOfMoves = 0, nextBeats = 0, incomplete = 0,
            mismatched = 0, pathless = 0, firstLeaned = 0;
        int pairs = 0, pairsWon = 0, pairsWonLeaned = 0, nextPairs = 0, nextWon = 0,
            beforePairs = 0, beforeWon = 0;
        std::vector<double> margins, followOver;
        for (int i = 0; i < sung.size(); ++i) {
            const Sung &line = sung[i];
            const Result &r = results[i];
            const int truth = truthOf(i);
            if (truth < 0 || r.scores.size() != candidates.size())
                continue;
            ++lines;
            const Scored &t = r.scores[truth];
            incomplete += t.complete ? 0 : 1;
            QList<int> order = ranked(i);
            for (int c : std::as_const(order)) {
                pathless += r.scores[c].frames == 0 ? 1 : 0;
                if (show && r.scores[c].frames == 0)
                    std::fprintf(stderr, "%6.1f no path for \"%s\"\n", line.start,
                                 qPrintable(candidates[c].text));
                mismatched += r.scores[c].frames > 0 && r.scores[c].frames != t.frames ? 1 : 0;
            }
            // The frames are the same audio's for every candidate: their sums compare.
            const auto score
                    = [&](int c) { return r.scores[c].frames > 0 ? r.scores[c].ascr : -1e300; };
            std::sort(order.begin(), order.end(),
                      [&](int a, int b) { return score(a) > score(b); });
            const int rank = int(order.indexOf(truth));
            first += rank == 0 ? 1 : 0;
            slideRight += candidates[order[0]].hymn == line.hymn
                                          && candidates[order[0]].slides.contains(line.slide)
                                  ? 1
                                  : 0;
            // The moves a slide change chooses among: the lines of the slide being sung, the
            // first line of every slide of the song, the next song's first line.
            for (int c : std::as_const(order)) {
                const Candidate &cand = candidates[c];
                if (cand.hymn != line.hymn || cand.slides.contains(line.slide) || cand.first) {
                    firstOfMoves += c == truth ? 1 : 0;
                    break;
                }
            }
            for (int c = 0; c < candidates.size(); ++c)
                if (candidates[c].hymn == line.hymn + 1 && r.scores[c].frames > 0
                    && r.scores[c].ascr > t.ascr) {
                    ++nextBeats;
                    break;
                }
            const int other = order[rank == 0 ? 1 : 0];
            margins.push_back((t.ascr - r.scores[other].ascr) / std::max(1, t.frames));
            followOver.push_back(r.follow.perFrame() - t.perFrame());
            int bestLeaned = -1;
            double bestLeanedScore = 0;
            for (int c : std::as_const(order)) {
                const double leaned = r.scores[c].perFrame() - lean(i, c);
                if (bestLeaned < 0 || leaned > bestLeanedScore) {
                    bestLeaned = c;
                    bestLeanedScore = leaned;
                }
                if (c == truth)
                    continue;
                ++pairs;
                pairsWon += score(truth) > score(c) ? 1 : 0;
                pairsWonLeaned
                        += t.perFrame() - lean(i, truth) > r.scores[c].perFrame() - lean(i, c) ? 1
                                                                                               : 0;
            }
            firstLeaned += bestLeaned == truth ? 1 : 0;
            // Against the line sung just after it and the one just before, in the same song.
            for (const int j : {i + 1, i - 1}) {
                if (j < 0 || j >= sung.size() || sung[j].hymn != line.hymn
                    || sung[j].text == line.text)
                    continue;
                const bool won = score(truth) > score(truthOf(j));
                (j > i ? nextPairs : beforePairs) += 1;
                (j > i ? nextWon : beforeWon) += won ? 1 : 0;
            }
            if (show) {
                std::fprintf(
                        stderr,
                        "%6.1f hymn %d slide %d rank %2d/%2d margin/frame %7.1f (%d frames%s), "
                        "follow grammar over it %6.1f  \"%s\"\n",
                        line.start, line.hymn, line.slide, rank + 1, int(order.size()),
                        margins.back(), t.frames, t.complete ? "" : ", incomplete",
                        followOver.back(), qPrintable(line.text));
                if (rank != 0)
                    std::fprintf(stderr, "        best \"%s\"\n",
                                 qPrintable(candidates[order[0]].text));
                std::fprintf(stderr, "        follow grammar heard \"%s\"\n",
                             qPrintable(r.follow.hyp));
            }
        }
        state.counters["Lines"] = lines;
        state.counters["TrueFirst"] = first;
        state.counters["SlideRight"] = slideRight;
        state.counters["TrueFirstOfMoves"] = firstOfMoves;
        state.counters["TrueFirstLeanRemoved"] = firstLeaned;
        state.counters["PairsWonPct"] = pairs > 0 ? 100.0 * pairsWon / pairs : 0;
        state.counters["PairsWonLeanRemovedPct"] = pairs > 0 ? 100.0 * pairsWonLeaned / pairs : 0;
        state.counters["OverNextLinePct"] = nextPairs > 0 ? 100.0 * nextWon / nextPairs : 0;
        state.counters["OverLineBeforePct"] = beforePairs > 0 ? 100.0 * beforeWon / beforePairs : 0;
        state.counters["NextSongBeatsTrue"] = nextBeats;
        state.counters["TrueIncomplete"] = incomplete;
        state.counters["FrameMismatches"] = mismatched;
        state.counters["CandidatesWithoutPath"] = pathless;
        state.counters["MarginPerFrameMedian"] = median(margins);
        state.counters["MarginPerFrameWorst"]
                = margins.empty() ? 0 : *std::min_element(margins.begin(), margins.end());
        state.counters["FollowOverTruePerFrameMedian"] = median(followOver);
    }
}

} // namespace

BENCHMARK(BM_SphinxLines)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
