// The built-in English recogniser alone on the whole-service benchmark's cached audio
// (bench_detection_controller_wholeservice makes it), decoded as fast as it goes: the room's
// scene is judged each second as the detection controller judges it and the song's grammar is
// the search while the room is not speaking, as there. For each named reference, whether the
// lines heard over its words name it; for every other sentence, whether they name any verse.
//
// Run:
//   QIV_BENCH_CACHE=/work/bench-cache benchmarks/speech/bench_speech_sphinx_service
// QIV_BENCH_FROM / QIV_BENCH_TO (seconds) limit the part played; QIV_BENCH_SHOW=1 prints the
// lines heard and each sentence's word errors; QIV_BENCH_SERVICE=hallservice or choirservice
// plays that service instead, QIV_BENCH_ROOM=N the N-th room's audio (1 unless set). For each
// hymn, how many of its sung words the lines heard over it hold in order (the grammar holds the
// hymn being sung: a path through its words scores there whatever was heard), and the same for
// the spoken words; the spoken words' errors.
// QIV_BENCH_SHIFT=N plays the service N frames (at 48 kHz) later: what the recogniser hears of a
// hard line turns on where the audio falls against its 16 kHz samples and 10 ms frames, so a few
// shifts show the spread a room gets. QIV_BENCH_LIBRARY=nogrammar, nosongs or empty hears the
// service as a home without its songs does. QIV_BENCH_CACHE_FILE names the cache's file (without
// .raw/.json) when two services share a name.
#include "servicecache.h"

#include "detection/lyrics/hymnpack.h"
#include "scripture/referencescan.h"
#include "speech/audiosceneclassifier.h"
#include "speech/audioscenestatemachine.h"
#include "speech/pocketsphinxtranscriber.h"
#include "support/convertedbible.h"
#include "support/heardwords.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <mutex>

using namespace qiv;
using qiv::bench::hymnTitles;
using qiv::bench::serviceName;

namespace {

constexpr int kRate = 48000; // the cache's audio: s16le stereo

struct Event
{
    QString kind;
    double start = 0;
    double end = 0;
    int hymn = -1;
    QString reference;
    QString text;
};

struct Heard
{
    double start = 0;
    double end = 0;
    QString text;
};

// "Psalms 23:1-4" and "Psalms 23:1" name the same start.
QString firstVerse(const QString &reference)
{
    const qsizetype dash = reference.indexOf(QLatin1Char('-'));
    return dash > 0 ? reference.left(dash) : reference;
}

void BM_SphinxService(benchmark::State &state)
{
    if (!PocketSphinxTranscriber::isModelInstalled()) {
        state.SkipWithError("the en-us model (pocketsphinx-en-us) is not installed");
        return;
    }
    QByteArray pcm;
    QJsonArray timeline;
    if (!bench::readCachedService(&pcm, &timeline)) {
        state.SkipWithError(bench::kNoCachedService);
        return;
    }
    // The service that many frames later: where the audio falls against the recogniser's frames.
    const int shift = std::max(0, qEnvironmentVariableIntValue("QIV_BENCH_SHIFT"));
    pcm.prepend(QByteArray(qsizetype(shift) * 4, '\0'));
    QList<Event> events;
    for (const QJsonValue &v : std::as_const(timeline)) {
        const QJsonObject o = v.toObject();
        events.append({o.value("kind").toString(), o.value("start").toDouble(),
                       o.value("end").toDouble(), o.value("hymn").toInt(-1),
                       o.value("reference").toString(), o.value("text").toString()});
    }
    // The domain as the controller gives it: the library's songs, the plan's, the verses.
    const QStringList kHymnTitles = hymnTitles(serviceName());
    QList<QStringList> hymnLines(kHymnTitles.size());
    QStringList domain;
    for (const LibraryEntry &song :
         loadHymnPack(QStringLiteral(QIV_SOURCE_DIR "/resources/detection/public-domain-hymns.json"))) {
        const qsizetype hymn = kHymnTitles.indexOf(song.title);
        for (const QString &id : song.playOrder()) {
            for (const SongSection &section : song.sections)
                if (section.id == id && hymn >= 0)
                    hymnLines[hymn] += section.lines;
        }
        for (const SongSection &section : song.sections)
            domain += section.lines;
    }
    for (const QStringList &lines : std::as_const(hymnLines))
        domain += lines;
    // Without the service's songs: no song's grammar ("nogrammar", as with no song live), no
    // lyrics in the speech search's domain ("nosongs"), or neither ("empty", as in a home with
    // an empty library and no plan).
    const QString home = qEnvironmentVariable("QIV_BENCH_LIBRARY");
    if (home == QLatin1String("empty") || home == QLatin1String("nogrammar"))
        hymnLines = QList<QStringList>(hymnLines.size());
    if (home == QLatin1String("empty") || home == QLatin1String("nosongs"))
        domain.clear();
    QString error;
    QFile kjv(test::fullKjvPath(&error));
    if (!kjv.open(QIODevice::ReadOnly)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QJsonArray books = QJsonDocument::fromJson(kjv.readAll())["books"].toArray();
    QStringList verses;
    for (const QJsonValue &book : books)
        for (const QJsonValue &chapter : book["chapters"].toArray())
            for (const QJsonValue &verse : chapter.toArray())
                verses.append(verse.toString());

    const double from = qEnvironmentVariableIsSet("QIV_BENCH_FROM")
            ? qEnvironmentVariable("QIV_BENCH_FROM").toDouble()
            : 0;
    const double to = qEnvironmentVariableIsSet("QIV_BENCH_TO")
            ? qEnvironmentVariable("QIV_BENCH_TO").toDouble()
            : double(pcm.size()) / (kRate * 4);
    const bool show = qEnvironmentVariableIsSet("QIV_BENCH_SHOW");

    for (auto _ : state) {
        PocketSphinxTranscriber::Options options;
        options.captureAudio = false;
        PocketSphinxTranscriber transcriber(options, nullptr);
        std::mutex heardMutex;
        // Lines are timed by the audio fed when they come: the end of the half second being
        // decoded.
        std::atomic<double> fedTo{from};
        QList<Heard> heard;
        QObject::connect(&transcriber, &Transcriber::finalTiming, &transcriber,
                         [&](const LineTiming &timing) {
                             std::lock_guard lock(heardMutex);
                             heard.append({fedTo.load() - (timing.end - timing.start),
                                           fedTo.load(),
                                           timing.segments.isEmpty()
                                                   ? QString()
                                                   : timing.segments.first().text});
                         },
                         Qt::DirectConnection);
        std::mutex sceneMutex;
        AudioSceneClassifier classifier(0.006f);
        AudioSceneStateMachine tracker;
        AudioScene scene = AudioScene::idle;
        QObject::connect(&transcriber, &Transcriber::audioCaptured, &transcriber,
                         [&](const std::vector<float> &block) {
                             std::lock_guard lock(sceneMutex);
                             for (const AudioSceneFrame &second : classifier.feed(block)) {
                                 const AudioSceneTransition change = tracker.push(second);
                                 if (change.changed && change.to != AudioScene::idle)
                                     scene = change.to;
                             }
                         },
                         Qt::DirectConnection);
        const auto biasFor = [&](AudioScene heardScene, double t) {
            SpeechBias bias;
            bias.domainText = domain;
            bias.domainKey = QStringLiteral("kjv/service");
            bias.moreDomainText = [&verses] { return verses; };
            if (heardScene != AudioScene::churchSpeech) {
                // The live song: the last one sung, else the first.
                int live = 0;
                for (const Event &e : std::as_const(events))
                    if (e.kind == QLatin1String("sung") && e.start <= t)
                        live = e.hymn;
                bias.liveSongLines = hymnLines.value(live);
                bias.nextSongLines = hymnLines.value(live + 1);
            }
            return bias;
        };
        QString biasKey;
        const auto setBias = [&](AudioScene heardScene, double t) {
            const SpeechBias bias = biasFor(heardScene, t);
            const QString key = bias.liveSongLines.join('/') + bias.nextSongLines.join('/');
            if (key == biasKey)
                return;
            biasKey = key;
            transcriber.setBias(bias);
        };
        setBias(AudioScene::idle, from);
        transcriber.start();
        transcriber.waitIdle(600000);
        const qsizetype second = kRate * 4;
        const qsizetype step = second / 2;
        const qsizetype first = qsizetype(from) * second;
        const qsizetype last = std::min(pcm.size(), qsizetype(to * kRate) * 4);
        for (qsizetype at = first; at < last; at += step) {
            fedTo.store(double(std::min(at + step, last)) / second);
            transcriber.feedAudio(pcm.mid(at, std::min(step, last - at)), kRate, 2,
                                  QAudioFormat::Int16);
            transcriber.waitIdle(600000);
            AudioScene now = AudioScene::idle;
            {
                std::lock_guard lock(sceneMutex);
                now = scene;
            }
            setBias(now, double(at + step) / second);
            transcriber.waitIdle(600000);
        }
        // A little quiet so the last line ends.
        fedTo.store(fedTo.load() + 1);
        transcriber.feedAudio(QByteArray(kRate * 4, '\0'), kRate, 2, QAudioFormat::Int16);
        transcriber.waitIdle(600000);
        transcriber.stop();

        std::lock_guard lock(heardMutex);
        std::sort(heard.begin(), heard.end(),
                  [](const Heard &a, const Heard &b) { return a.start < b.start; });
        if (show)
            for (const Heard &h : std::as_const(heard))
                std::fprintf(stderr, "%7.1f-%6.1f %s\n", h.start, h.end, qPrintable(h.text));
        int named = 0, right = 0, falseRefs = 0, quiet = 0, spoken = 0, errors = 0;
        for (const Event &e : std::as_const(events)) {
            if (e.start < from || e.end > to)
                continue;
            const bool naming = e.kind == QLatin1String("named");
            if (!naming && e.kind != QLatin1String("speech") && e.kind != QLatin1String("number")
                && e.kind != QLatin1String("read"))
                continue;
            QStringList lines;
            // What came while the words were said or within 5 s of their end.
            for (const Heard &h : std::as_const(heard))
                if (naming ? h.end > e.start + 0.5 && h.end <= e.end + 5.0
                           : h.end > e.start + 1.5 && h.end <= e.end + 1.5)
                    lines << h.text;
            QStringList found;
            for (const ReferenceHit &hit : scanReferences(lines.join(QLatin1Char(' '))))
                found << hit.reference.toString();
            bool ok = false;
            if (naming) {
                ++named;
                const QString wanted = firstVerse(e.reference);
                for (const QString &f : std::as_const(found))
                    ok = ok || firstVerse(f) == wanted
                            || (wanted.startsWith(QLatin1String("Psalms 23"))
                                && f.startsWith(QLatin1String("Psalms 23")));
                right += ok ? 1 : 0;
            } else {
                ok = found.isEmpty();
                falseRefs += ok ? 0 : 1;
                quiet += ok ? 1 : 0;
            }
            // The word errors of what came against what was said (a line that runs on into the
            // next sentence counts its words there as added).
            const QStringList words = test::heardWordsOf(e.text);
            const int wrong
                    = test::wordErrors(words, test::heardWordsOf(lines.join(QLatin1Char(' '))));
            spoken += int(words.size());
            errors += wrong;
            if (show || !ok)
                std::fprintf(stderr, "%s %6.1f %-18s %3.0f %% wrong, heard \"%s\"%s\n",
                             ok ? "  " : "!!", e.start,
                             qPrintable(naming ? e.reference : e.kind),
                             100.0 * wrong / double(std::max<qsizetype>(1, words.size())),
                             qPrintable(lines.join(QLatin1String(" | "))),
                             found.isEmpty() ? ""
                                             : qPrintable(QStringLiteral(" → ")
                                                          + found.join(QLatin1String(", "))));
        }
        // The song's words heard: what was sung against what came within a second of it.
        for (int hymn = 0; hymn < kHymnTitles.size(); ++hymn) {
            QStringList sung, said;
            double first = -1, last = -1;
            for (const Event &e : std::as_const(events)) {
                if (e.kind != QLatin1String("sung") || e.hymn != hymn || e.start < from
                    || e.end > to)
                    continue;
                sung += test::heardWordsOf(e.text);
                first = first < 0 ? e.start : first;
                last = e.end;
            }
            for (const Heard &h : std::as_const(heard))
                if (first >= 0 && h.end > first && h.end <= last + 1.0)
                    said += test::heardWordsOf(h.text);
            if (!sung.isEmpty())
                state.counters[QStringLiteral("Hymn%1WordsHeardPct").arg(hymn).toStdString()]
                        = 100.0 * test::wordsInOrder(sung, said) / double(sung.size());
        }
        // The spoken words heard: each sentence said against the lines that came over it.
        int said = 0, saidHeard = 0;
        for (const Event &e : std::as_const(events)) {
            if (e.kind == QLatin1String("sung") || e.kind == QLatin1String("organ")
                || e.start < from || e.end > to)
                continue;
            QStringList lines;
            for (const Heard &h : std::as_const(heard))
                if (h.end > e.start + 0.5 && h.end <= e.end + 3.0)
                    lines << h.text;
            const QStringList words = test::heardWordsOf(e.text);
            said += int(words.size());
            saidHeard
                    += test::wordsInOrder(words, test::heardWordsOf(lines.join(QLatin1Char(' '))));
        }
        if (said > 0)
            state.counters["SpokenWordsHeardPct"] = 100.0 * saidHeard / said;
        if (spoken > 0)
            state.counters["SpokenWordErrorPct"] = 100.0 * errors / spoken;
        state.counters["Named"] = named;
        state.counters["NamedHeard"] = right;
        state.counters["PlainNamingSome"] = falseRefs;
        state.counters["PlainQuiet"] = quiet;
        state.counters["AudioSeconds"] = to - from;
    }
}

} // namespace

BENCHMARK(BM_SphinxService)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<LineTiming>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
