// The built-in English recogniser on its own synthetic set (festival voices, made at run
// time): real-time factor on one core, the time from the end of speech to its final line,
// memory with the mixed model, and word errors and references right before and after biasing.
#include "scripture/referencescan.h"
#include "speech/ngramwriter.h"
#include "speech/pocketsphinxtranscriber.h"
#include "support/residentmemory.h"
#include "support/synthspeech.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

using namespace qiv;

namespace {

struct Sample
{
    QString text;
    QString reference; // empty for a song line
};

// The second string is compared exactly with a hit's toString(), so it must be spelled that way:
// "Psalm twenty three" is spoken, but "Psalms 23:4" is expected.
const QList<Sample> &sermonSet()
{
    static const QList<Sample> set = {
            {"Please turn with me to John chapter three verse sixteen.", "John 3:16"},
            {"Our reading this morning is from Romans chapter eight verse twenty eight.",
             "Romans 8:28"},
            {"Let us read together Psalm twenty three verse four.", "Psalms 23:4"},
            {"Open your Bibles to Genesis chapter one verse one.", "Genesis 1:1"},
            {"We find these words in Matthew chapter five verse nine.", "Matthew 5:9"},
            {"Paul writes in Philippians chapter four verse thirteen.", "Philippians 4:13"},
            {"Hear the words of Isaiah chapter forty verse thirty one.", "Isaiah 40:31"},
            {"The apostle says in Hebrews chapter eleven verse one that faith is the substance "
             "of things hoped for.",
             "Hebrews 11:1"},
            // Books that the recogniser's dictionary lacks: spelled by espeak-ng.
            {"Turn in your Bibles to Ephesians chapter two verse eight.", "Ephesians 2:8"},
            {"The fruit of the Spirit is in Galatians chapter five verse twenty two.",
             "Galatians 5:22"},
            {"Colossians chapter three verse twenty three tells us to work heartily.",
             "Colossians 3:23"},
    };
    return set;
}

const QStringList kHymn = {
        "Amazing grace how sweet the sound", "That saved a wretch like me",
        "I once was lost but now am found",  "Was blind but now I see",
        "Twas grace that taught my heart to fear", "And grace my fears relieved",
};

// Word-level edit distance kept in a single row: substitutions, insertions and deletions cost 1
// each. For ref "a b c" and hyp "a c" the row goes 0 1 2, 1 0 1, 2 1 1, 3 2 1, and the result is
// 1. An empty hyp gives the number of ref words.
int wordErrors(const QStringList &ref, const QStringList &hyp)
{
    std::vector<int> row(size_t(hyp.size() + 1));
    for (int j = 0; j <= hyp.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= ref.size(); ++i) {
        // Holds the previous row's value one column to the left, which the row itself has already
        // overwritten by the time it is needed.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= hyp.size(); ++j) {
            const int up = row[size_t(j)];
            row[size_t(j)] = std::min({up + 1, row[size_t(j - 1)] + 1,
                                       diagonal + (ref[i - 1] == hyp[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[size_t(hyp.size())];
}

double residentMegabytes()
{
    return double(test::residentBytes()) / (1024.0 * 1024.0);
}

// Totals over one pass of hearAll. referencesRight looks at all of a sample's lines joined,
// referencesInOneLine at each line alone; the gap between them shows references cut in two by a
// line end.
struct Run
{
    int errors = 0;
    int words = 0;
    int referencesRight = 0;
    int referencesInOneLine = 0;
    int splitSentences = 0;
    double rtf = 0;
    double latency = 0;
};

// The byte offset just past the last sample louder than the room's noise.
qsizetype lastVoicedByte(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    // Walks back from the end, so trailing silence from the synthesiser is skipped. If sample 9999
    // is the last one above 300, the result is 20000; audio with no such sample gives 0.
    for (qsizetype i = pcm.size() / 2 - 1; i >= 0; --i) {
        if (std::abs(samples[i]) > 300)
            return (i + 1) * 2;
    }
    return 0;
}

// Gives 0 when the variable is unset or not a number, and that 0 is passed on as the option.
int endOfSpeechFrames()
{
    return qEnvironmentVariableIntValue("QIV_BENCH_END_OF_SPEECH_FRAMES");
}

// Plays each sample in real time (20 ms every 20 ms) and collects its final lines.
Run hearAll(PocketSphinxTranscriber &transcriber, const QList<Sample> &samples,
            const QString &voice)
{
    Run run;
    QStringList heard;
    qint64 speechEndedAt = 0;
    QElapsedTimer clock;
    clock.start();
    double latencySum = 0;
    int latencies = 0;
    // The direct connection runs the lambda inside the emit, so the clock is read when the line is
    // ready. A queued call would wait for an event loop, which this function does not run itself.
    QObject::connect(&transcriber, &Transcriber::finalText, &transcriber,
                     [&](const QString &text) {
                         heard << text;
                         // Zero means no speech end is pending. Lines finalised while the sentence
                         // is still playing are collected but not timed, and only the first line
                         // after the end counts towards the latency.
                         if (speechEndedAt > 0) {
                             latencySum += double(clock.elapsed() - speechEndedAt);
                             ++latencies;
                             speechEndedAt = 0;
                         }
                     },
                     Qt::DirectConnection);
    for (const Sample &sample : samples) {
        heard.clear();
        const QByteArray speech = test::festivalSpeech(sample.text, 16000, voice, 0.0);
        // A room is never digitally silent: a little noise between the sentences.
        QByteArray quiet(16000 * 2 * 3 / 2, '\0');
        // 48000 bytes are 1.5 s at 16 kHz. The values run from -30 to 30 and come from the index
        // alone, so each run hears the same noise.
        auto *noise = reinterpret_cast<qint16 *>(quiet.data());
        for (qsizetype i = 0; i < quiet.size() / 2; ++i)
            noise[i] = qint16((i * 7919 % 61) - 30);
        const QByteArray all = speech + quiet;
        // Measured on the speech alone and not on the whole buffer, so that the latency starts at
        // the last voiced sample.
        const qsizetype voicedEnd = lastVoicedByte(speech);
        // 640 bytes are 320 samples, or 20 ms; mid() shortens the last piece when the length is no
        // multiple of it.
        for (qsizetype at = 0; at < all.size(); at += 640) {
            transcriber.feedAudio(all.mid(at, 640), 16000, 1, QAudioFormat::Int16);
            // True for the one chunk that holds the end of the voice: with voicedEnd at 20000 it
            // is the chunk from 19840 to 20480. The time is taken after that chunk has been fed.
            if (at + 640 >= voicedEnd && at < voicedEnd)
                speechEndedAt = clock.elapsed();
            QThread::usleep(20000);
        }
        // The lines still being decoded must arrive before heard is scored, and before the next
        // sample clears it.
        transcriber.waitIdle(30000);
        if (qEnvironmentVariableIsSet("QIV_BENCH_SHOW"))
            qInfo("%s -> %s", qPrintable(sample.text), qPrintable(heard.join(QLatin1String(" | "))));
        // Both sides go through languageModelWords, so punctuation and spelling form are treated
        // alike before words are compared.
        const QStringList hyp = languageModelWords(heard.join(QLatin1Char(' ')));
        const QStringList ref = languageModelWords(sample.text);
        run.errors += wordErrors(ref, hyp);
        run.words += int(ref.size());
        if (heard.size() > 1)
            ++run.splitSentences;
        if (!sample.reference.isEmpty()) {
            // A sentence heard as "John chapter three" and "verse sixteen" cannot count here, only
            // in the joined scan below. The break keeps a sample from counting twice.
            for (const QString &line : std::as_const(heard)) {
                const QList<ReferenceHit> hits = scanReferences(line);
                if (std::any_of(hits.begin(), hits.end(), [&sample](const ReferenceHit &hit) {
                        return hit.reference.toString() == sample.reference;
                    })) {
                    ++run.referencesInOneLine;
                    break;
                }
            }
            for (const ReferenceHit &hit : scanReferences(heard.join(QLatin1Char(' ')))) {
                if (hit.reference.toString() == sample.reference) {
                    ++run.referencesRight;
                    break;
                }
            }
        }
    }
    // The health figure is inverted: 5 there becomes 0.2 here, so a lower counter means faster
    // decoding. The floor keeps a zero from dividing.
    run.rtf = 1.0 / std::max(1e-9, transcriber.takeHealth().rtf);
    // A latency of 0 means that no final line followed a speech end, not that the answer was
    // instant.
    run.latency = latencies ? latencySum / latencies : 0;
    return run;
}

void report(benchmark::State &state, const Run &run, double megabytes)
{
    // Extra words count as errors too, so this can pass 100; 2 errors over 40 words give 5.
    state.counters["wer_percent"] = 100.0 * run.errors / std::max(1, run.words);
    state.counters["references_right"] = run.referencesRight;
    state.counters["references_in_one_line"] = run.referencesInOneLine;
    state.counters["sentences_split"] = run.splitSentences;
    state.counters["real_time_factor"] = run.rtf;
    state.counters["speech_end_to_final_ms"] = run.latency;
    state.counters["resident_MB"] = megabytes;
}

// Speaks the whole sermon set to a fresh transcriber, with or without bias, so the pairs of runs
// for each voice show what biasing changes.
void BM_Speech(benchmark::State &state)
{
    const bool biased = state.range(0) != 0;
    const QString voice = state.range(1) != 0 ? QStringLiteral("voice_cmu_us_slt_arctic_hts")
                                              : QStringLiteral("voice_kal_diphone");
    for (auto _ : state) {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        options.endOfSpeechFrames = endOfSpeechFrames();
        // On unless the variable is exactly "0"; an unset variable reads as an empty string and
        // leaves it on.
        options.waitForOpenEnds = qEnvironmentVariable("QIV_BENCH_OPEN_ENDS") != "0";
        PocketSphinxTranscriber transcriber(options, nullptr);
        if (biased) {
            SpeechBias bias;
            // None of these lines is a sentence of sermonSet, so the biased run is not handed its
            // answers.
            bias.domainText = kHymn;
            bias.domainText << "For God so loved the world that he gave his only begotten Son"
                            << "I can do all things through Christ which strengtheneth me";
            transcriber.setBias(bias);
        }
        transcriber.start();
        // Lets the start-up work finish first, so that it does not weigh on the first sentence's
        // latency.
        transcriber.waitIdle(60000);
        const Run run = hearAll(transcriber, sermonSet(), voice);
        // Memory is read before stop(), while the transcriber still holds its models.
        report(state, run, residentMegabytes());
        transcriber.stop();
    }
}
// Arguments: biased or not; the diphone voice (0) or the HTS voice (1).
BENCHMARK(BM_Speech)
        ->Args({0, 0})
        ->Args({1, 0})
        ->Args({0, 1})
        ->Args({1, 1})
        ->Iterations(1)
        ->Unit(benchmark::kSecond);

// Here the lines spoken are the very lines given as bias, unlike in BM_Speech.
void BM_LiveSong(benchmark::State &state)
{
    for (auto _ : state) {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        options.endOfSpeechFrames = endOfSpeechFrames();
        options.waitForOpenEnds = qEnvironmentVariable("QIV_BENCH_OPEN_ENDS") != "0";
        PocketSphinxTranscriber transcriber(options, nullptr);
        transcriber.setBias({{}, kHymn, {}});
        transcriber.start();
        transcriber.waitIdle(60000);
        // With empty references the scans are skipped, and both reference counters stay 0.
        QList<Sample> lines;
        for (const QString &line : kHymn)
            lines.append({line, QString()});
        const Run run = hearAll(transcriber, lines, QStringLiteral("voice_cmu_us_slt_arctic_hts"));
        report(state, run, residentMegabytes());
        transcriber.stop();
    }
}
BENCHMARK(BM_LiveSong)->Iterations(1)->Unit(benchmark::kSecond);

// Listening over a long service: between heard lines the live song changes, the room's scene
// flips the song grammar on and off, and the library changes now and then, each a decoder swap.
// Resident memory after the warm-up rounds and at the end: what the swaps leave behind.
void BM_ListeningMemory(benchmark::State &state)
{
    const QStringList otherHymn = {"When peace like a river attendeth my way",
                                   "When sorrows like sea billows roll",
                                   "Whatever my lot thou hast taught me to say",
                                   "It is well it is well with my soul"};
    // Synthesised once and replayed each round, so the synthesiser adds nothing to the growth
    // measured between rounds.
    QByteArray line = test::festivalSpeech(kHymn.first(), 16000,
                                           QStringLiteral("voice_cmu_us_slt_arctic_hts"), 0.0);
    // One second of silence, 32000 bytes, to let the line come to its end.
    line += QByteArray(16000 * 2, '\0');
    const int rounds = int(state.range(0));
    const int warmUp = 10;
    for (auto _ : state) {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        transcriber.start();
        transcriber.waitIdle(60000);
        double warm = 0;
        QElapsedTimer clock;
        clock.start();
        for (int r = 0; r < rounds; ++r) {
            SpeechBias bias;
            bias.domainText = kHymn + otherHymn;
            // The key changes every 20 rounds while the text stays the same: rounds 0 to 19 use
            // "library 0", and 70 rounds reach "library 3".
            bias.domainKey = QStringLiteral("library %1").arg(r / 20);
            // Every third round leaves the song lines empty. Otherwise the two hymns trade places
            // by odd and even round: round 0 has otherHymn live, round 1 kHymn, round 2 none,
            // round 3 kHymn again.
            if (r % 3 != 2) {
                bias.liveSongLines = r % 2 ? kHymn : otherHymn;
                bias.nextSongLines = r % 2 ? otherHymn : kHymn;
            }
            transcriber.setBias(bias);
            // Fed without pauses, unlike in hearAll, so the wait below is what keeps a round's
            // audio from running into the next round's bias.
            for (qsizetype at = 0; at < line.size(); at += 640)
                transcriber.feedAudio(line.mid(at, 640), 16000, 1, QAudioFormat::Int16);
            transcriber.waitIdle(60000);
            // Taken at the end of round 10. A run of fewer rounds would leave warm at 0 and report
            // all resident memory as growth.
            if (r + 1 == warmUp)
                warm = residentMegabytes();
        }
        const double end = residentMegabytes();
        state.counters["resident_MB_after_warm_up"] = warm;
        state.counters["resident_MB_end"] = end;
        state.counters["growth_MB"] = end - warm;
        // 32000 bytes are one second of audio: 70 rounds of 4 s heard in 28 s give 10. The clock
        // starts after loading, so start-up is not included.
        state.counters["audio_s_per_wall_s"] = rounds * (double(line.size()) / 32000.0)
                                               / std::max(1e-9, clock.elapsed() / 1000.0);
        transcriber.stop();
    }
}
// Argument: rounds (a heard line of about 4 s each).
BENCHMARK(BM_ListeningMemory)->Arg(70)->Arg(250)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Without the model or a working festival voice the program ends with success and measures
    // nothing; a trial word is synthesised to find out.
    if (!PocketSphinxTranscriber::isModelInstalled()
        || test::festivalSpeech(QStringLiteral("test")).isEmpty())
        return 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
