#include "speech/pocketsphinxtranscriber.h"

#include "speech/audiocapture.h"
#include "speech/espeakpronouncer.h"
#include "speech/ngramwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/ngram_model.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <span>
#include <type_traits>

#include <cerrno>
#include <cstring>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace qiv {

namespace {

Q_LOGGING_CATEGORY(lcSphinx, "qiv.speech.sphinx")

constexpr int kRate = 16000;
constexpr size_t kStep = 320; // 20 ms
constexpr int kFramesPerSecond = 100;
constexpr qint64 kPartialEverySamples = kRate * 3 / 10;
constexpr qint64 kLongestUtteranceSamples = kRate * 20;
// The quiet after which the speech detection falls (in 10 ms frames), and the further quiet that
// words which plainly go on wait through.
constexpr int kEndOfSpeechFrames = 20;
constexpr qint64 kOpenEndWaitSamples = kRate * 35 / 100;
// The speech detection rises 0.1 s into speech and keeps the 0.2 s before it.
constexpr qint64 kSpeechDetectedAfterSamples = kRate * 3 / 10;
// A change of the room's sound is known at the latest once it fills four of six seconds: the
// lines whose speech began within that time before a change of search are heard again.
constexpr qint64 kHearAgainSamples = kRate * 6;
// How far (Euclidean, over the cepstrum) the speech's mean must be from the running one for the
// speech after a song to be heard again with its own.
constexpr double kRoomMeanChange = 1.0;
// The most audio the language model beside the grammar decodes at a time (what the processing
// thread may wait for when it takes over).
constexpr size_t kShadowJobSamples = kRate / 4;
// PocketSphinx's shift of senone scores (SENSCR_SHIFT).
constexpr int kSenoneScoreShift = 10;

// The niceness of the threads that decode the room: ahead of ordinary work.
constexpr int kListeningNice = -5;

// The recogniser hears a live room and cannot wait for it: on a machine busy with other work its
// decoding threads go first where the system lets this process raise them (root, CAP_SYS_NICE or
// an RLIMIT_NICE that allows it); elsewhere they keep the priority they have.
void raiseToListeningPriority(const char *thread)
{
    const auto tid = id_t(syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, tid);
    if (errno != 0 || nice <= kListeningNice)
        return;
    if (setpriority(PRIO_PROCESS, tid, kListeningNice) != 0)
        qCDebug(lcSphinx) << "speech:" << thread << "keeps its priority:" << std::strerror(errno);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double samplesSeconds(qint64 samples)
{
    return double(samples) / kRate;
}

// sphinxbase logs through one FILE for the whole process, and a decoder made with a log file of
// its own opens that file, makes it the process's log and closes the one before it, which other
// threads' decoders may be writing to that moment: the heap is damaged. Its log is switched off
// once, before the first decoder, and no decoder names a log file.
void silenceSphinxLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        err_set_logfp(nullptr);
        err_set_callback(nullptr, nullptr);
    });
}

// A language-model decoder has two searches: the one speech is heard with, and a cheaper one for
// hearing beside the song's grammar, which follows fewer paths at a time (about a third of the
// unbounded search's work on singing, where many paths stay close). The second one's model holds
// no lyrics: its words and its path's fit of a sung line are to be what could have come out
// otherwise, which a model leaning towards the songs' words is not. The speech search is bounded
// too, so the listener keeps up with the room: unbounded, it ran at one to two and a half times
// real time on speech in a reverberant hall and the words came up to 15 s late. On dry speech the
// bounded search hears the same words; the free search's bound is too tight for it (a dry
// "Romans chapter eight verse twenty eight" came out "romans chapter it burst twenty eight").
constexpr const char *kSpeechSearch = "speech";
constexpr const char *kFreeSearch = "free";
constexpr int kSpeechMostHmms = 5000;
constexpr int kFreeMostHmms = 3000;
constexpr int kMostWordsPerFrame = 10;

// Gives the decoder its speech search over `speechModel` and its free search over `freeModel`
// (which may be the same; ours are let go), the speech search current.
bool setLanguageModel(ps_decoder_t *decoder, ngram_model_t *speechModel, ngram_model_t *freeModel)
{
    cmd_ln_t *config = ps_get_config(decoder);
    const long mostHmms = cmd_ln_int32_r(config, "-maxhmmpf");
    const long mostWords = cmd_ln_int32_r(config, "-maxwpf");
    cmd_ln_set_int32_r(config, "-maxwpf", kMostWordsPerFrame);
    cmd_ln_set_int32_r(config, "-maxhmmpf", kFreeMostHmms);
    bool set = ps_set_lm(decoder, kFreeSearch, freeModel) == 0;
    cmd_ln_set_int32_r(config, "-maxhmmpf", kSpeechMostHmms);
    set = set && ps_set_lm(decoder, kSpeechSearch, speechModel) == 0;
    cmd_ln_set_int32_r(config, "-maxhmmpf", mostHmms);
    cmd_ln_set_int32_r(config, "-maxwpf", mostWords);
    if (freeModel != speechModel)
        ngram_model_free(freeModel);
    ngram_model_free(speechModel);
    return set && ps_set_search(decoder, kSpeechSearch) == 0;
}

enum class DecoderKind { general, bare, grammar };

ps_decoder_t *makeDecoder(const QString &folder, DecoderKind kind, int endOfSpeechFrames)
{
    silenceSphinxLog();
    const bool grammar = kind == DecoderKind::grammar;
    const QByteArray hmm = QFile::encodeName(folder + QStringLiteral("/en-us"));
    const QByteArray dict = QFile::encodeName(folder + QStringLiteral("/cmudict-en-us.dict"));
    // The model's own feature settings normalise over a whole recording; live input needs
    // the running form. Grammars follow sung words: they search wide.
    cmd_ln_t *config = grammar
            ? cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict",
                          dict.constData(), "-cmn", "live", "-beam", "1e-70", "-pbeam", "1e-70",
                          "-wbeam", "1e-50", nullptr)
            : cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict",
                          dict.constData(), "-cmn", "live", nullptr);
    if (!config)
        return nullptr;
    cmd_ln_set_int_r(config, "-vad_postspeech",
                     endOfSpeechFrames > 0 ? endOfSpeechFrames : kEndOfSpeechFrames);
    ps_decoder_t *decoder = ps_init(config);
    cmd_ln_free_r(config);
    if (decoder && kind == DecoderKind::general) {
        ngram_model_t *model = ngram_model_read(
                ps_get_config(decoder),
                QFile::encodeName(folder + QStringLiteral("/en-us.lm.bin")).constData(),
                NGRAM_AUTO, ps_get_logmath(decoder));
        if (!model || !setLanguageModel(decoder, model, model)) {
            ps_free(decoder);
            return nullptr;
        }
    }
    return decoder;
}

// Further spellings of reference words as the en-us acoustic model hears them spoken in a room:
// "psalm" said /s aa l m/ comes out with the vowel of "sell" ("a cell twenty three"). Alternate
// pronunciations of the dictionary's word, so the language models know them as that word. Not
// "psalms": so spelled, it takes "Romans eight" ("psalms a"). "Hebrews" is also said with the
// vowel of "web" (the dictionary has only that of "he"), which is otherwise heard as "and his" or
// "and ruth".
QList<std::pair<QByteArray, QByteArray>> heardSpellings()
{
    return {{QByteArrayLiteral("psalm(3)"), QByteArrayLiteral("S EH L M")},
            {QByteArrayLiteral("hebrews(2)"), QByteArrayLiteral("HH EH B R UW Z")}};
}

} // namespace

fsg_model_t *followGrammar(ps_decoder_t *decoder, const QStringList &words)
{
    QStringList known;
    for (const QString &word : words) {
        const QByteArray spelled = word.toUtf8();
        if (char *phones = ps_lookup_word(decoder, spelled.constData())) {
            ckd_free(phones);
            known.append(word);
        }
    }
    if (known.isEmpty())
        return nullptr;
    logmath_t *logmath = ps_get_logmath(decoder);
    const int words_ = int(known.size());
    // States 0..n are the gaps between words; n+1 is the start state.
    const int startState = words_ + 1;
    fsg_model_t *fsg = fsg_model_init("song", logmath, 7.5f, words_ + 2);
    fsg->start_state = startState;
    fsg->final_state = words_;
    const int32 enter = logmath_log(logmath, 1.0 / words_);
    const int32 skip = logmath_log(logmath, 0.05);
    const int32 go = logmath_log(logmath, 0.85);
    const int32 leave = logmath_log(logmath, 0.1);
    for (int i = 0; i < words_; ++i) {
        const int wid = fsg_model_word_add(fsg, known.at(i).toUtf8().constData());
        fsg_model_null_trans_add(fsg, startState, i, enter);
        fsg_model_trans_add(fsg, i, i + 1, go, wid);
        fsg_model_null_trans_add(fsg, i, i + 1, skip);
        fsg_model_null_trans_add(fsg, i, words_, leave);
    }
    fsg_model_add_silence(fsg, "<sil>", -1, logmath_log(logmath, 0.1));
    return fsg;
}

namespace {

// The words of the decoder's hypothesis with their times, its first frame at `base` seconds
// (the frames are counted over the decoder's whole stream).
QList<TimedText> segmentWords(ps_decoder_t *decoder, double base)
{
    QList<TimedText> words;
    int origin = -1;
    for (ps_seg_t *seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
        int first = 0;
        int last = 0;
        ps_seg_frames(seg, &first, &last);
        if (origin < 0)
            origin = first;
        const char *word = ps_seg_word(seg);
        // Fillers, and null transitions ("(NULL)").
        if (!word || word[0] == '<' || word[0] == '[' || word[0] == '(')
            continue;
        QString spelled = QString::fromUtf8(word);
        const qsizetype variant = spelled.indexOf(QLatin1Char('('));
        if (variant > 0)
            spelled.truncate(variant);
        words.append(TimedText{spelled, base + double(first - origin) / kFramesPerSecond,
                               base + double(last + 1 - origin) / kFramesPerSecond});
    }
    return words;
}

// The acoustic score of the decoder's best path per frame, over all its segments (silences and
// fillers too, so two decoders of the same audio are scored over the same frames); 0 for none.
double acousticPerFrame(ps_decoder_t *decoder)
{
    double sum = 0;
    int frames = 0;
    for (ps_seg_t *seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
        int first = 0;
        int last = 0;
        ps_seg_frames(seg, &first, &last);
        int32 ascr = 0;
        int32 lscr = 0;
        int32 lback = 0;
        ps_seg_prob(seg, &ascr, &lscr, &lback);
        sum += double(ascr);
        frames += std::max(0, last - first + 1);
    }
    return frames > 0 ? sum / frames : 0.0;
}

// The same of the running path: both searches give its segments without the senone score
// shift that the language model's final segments carry. Scaled, it compares with the final
// lines'.
double runningAcousticPerFrame(ps_decoder_t *decoder)
{
    return acousticPerFrame(decoder) * double(1 << kSenoneScoreShift);
}

// The running cepstral mean is the decoder's picture of the room and the microphone: a decoder
// taking over starts from it rather than from the model's defaults.
void carryCepstralMean(ps_decoder_t *from, ps_decoder_t *to)
{
    feat_t *source = from ? ps_get_feat(from) : nullptr;
    feat_t *target = to ? ps_get_feat(to) : nullptr;
    if (!source || !target || !source->cmn_struct || !target->cmn_struct
        || feat_cepsize(source) != feat_cepsize(target))
        return;
    std::vector<mfcc_t> mean(size_t(feat_cepsize(source)));
    cmn_live_get(source->cmn_struct, mean.data());
    cmn_live_set(target->cmn_struct, mean.data());
}

// The header spells the cepstrum's element as float (it includes no sphinxbase header).
static_assert(std::is_same_v<mfcc_t, float>);

// Runs a front end made from the decoder's settings over each part of some audio, its speech
// detection leaving the quiet out as in decoding: `take(rows, count)` for each block of cepstra
// and `ended()` after each part. With a `step`, each part is handed over in pieces of that many
// samples, a last shorter one left out, as the decoder is fed; otherwise whole.
template <typename Take, typename Ended>
void runFrontEnd(fe_t *fe, const std::vector<std::span<const short>> &parts, size_t step,
                 Take take, Ended ended)
{
    const int size = fe_get_output_size(fe);
    constexpr int kRows = 64;
    std::vector<mfcc_t> buffer(size_t(size) * kRows);
    mfcc_t *rows[kRows];
    for (int i = 0; i < kRows; ++i)
        rows[i] = buffer.data() + size_t(i) * size_t(size);
    for (const std::span<const short> &part : parts) {
        fe_start_utt(fe);
        const size_t piece = step > 0 ? step : part.size();
        for (size_t from = 0; from + piece <= part.size() && piece > 0; from += piece) {
            const int16 *at = part.data() + from;
            size_t left = piece;
            while (left > 0) {
                int32 count = kRows;
                const size_t before = left;
                if (fe_process_frames(fe, &at, &left, rows, &count, nullptr) < 0)
                    break;
                take(rows, count);
                if (count == 0 && left == before)
                    break;
            }
        }
        int32 last = 0;
        fe_end_utt(fe, rows[0], &last);
        take(rows, last);
        ended();
    }
}

} // namespace

std::vector<mfcc_t> speechCepstralMean(ps_decoder_t *decoder,
                                       const std::vector<std::span<const short>> &parts)
{
    fe_t *fe = fe_init_auto_r(ps_get_config(decoder));
    if (!fe)
        return {};
    const int size = fe_get_output_size(fe);
    std::vector<double> sum(size_t(size), 0.0);
    qint64 frames = 0;
    const auto add = [&](mfcc_t **rows, int count) {
        for (int f = 0; f < count; ++f) {
            // As the running mean does, frames without energy are left out.
            if (rows[f][0] < 0)
                continue;
            for (int j = 0; j < size; ++j)
                sum[size_t(j)] += double(rows[f][j]);
            ++frames;
        }
    };
    runFrontEnd(fe, parts, 0, add, [] { });
    fe_free(fe);
    if (frames == 0)
        return {};
    std::vector<mfcc_t> mean(static_cast<size_t>(size));
    for (int j = 0; j < size; ++j)
        mean[size_t(j)] = mfcc_t(sum[size_t(j)] / double(frames));
    return mean;
}

namespace {

// Takes the speech of some utterances into the decoder's running cepstral mean as decoding them
// would, through its own front end and without the search (between utterances).
void takeIntoRunningMean(ps_decoder_t *decoder, const std::vector<std::span<const short>> &parts)
{
    feat_t *feat = ps_get_feat(decoder);
    fe_t *fe = ps_get_fe(decoder);
    if (!feat || !feat->cmn_struct || !fe || fe_get_output_size(fe) != feat_cepsize(feat))
        return;
    cmn_t *cmn = feat->cmn_struct;
    runFrontEnd(
            fe, parts, kStep,
            [cmn](mfcc_t **rows, int count) {
                if (count > 0)
                    cmn_live(cmn, rows, FALSE, count);
            },
            [cmn] { cmn_live_update(cmn); });
}

// Reads an ARPA model through a file, with the decoder's language weight and insertion penalty
// (a model read without them would be mixed on another scale); null when it cannot be read.
ngram_model_t *readArpaModel(ps_decoder_t *decoder, const QByteArray &arpa)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/qiv-domain-XXXXXX.arpa"));
    if (!file.open() || file.write(arpa) != arpa.size() || !file.flush())
        return nullptr;
    return ngram_model_read(ps_get_config(decoder), QFile::encodeName(file.fileName()).constData(),
                            NGRAM_ARPA, ps_get_logmath(decoder));
}

// The general model mixed 50/50 with a domain model; the references are the set's.
ngram_model_t *mixedModel(ngram_model_t *general, ngram_model_t *domain)
{
    // Plain speech needs the general model: the domain model only lends weight.
    ngram_model_t *models[2] = {general, domain};
    char generalName[] = "general";
    char domainName[] = "domain";
    char *names[2] = {generalName, domainName};
    const float32 weights[2] = {0.5f, 0.5f};
    return ngram_model_set_init(nullptr, models, names, weights, 2);
}

// A decoder whose speech search mixes the general model with the domain model (`domainArpa`)
// and whose free search mixes it with `freeArpa`, the domain without the lyrics; its dictionary
// holds the spelled words. Words are added before any language-model search exists: adding a
// word to a search's model would grow the general model's unigrams past its trie. The two sets
// share the general model.
ps_decoder_t *makeMixedDecoder(const QString &folder, int endOfSpeechFrames,
                               const QByteArray &domainArpa, const QByteArray &freeArpa,
                               const QList<std::pair<QByteArray, QByteArray>> &words)
{
    ps_decoder_t *decoder = makeDecoder(folder, DecoderKind::bare, endOfSpeechFrames);
    if (!decoder)
        return nullptr;
    for (const auto &[word, phones] : words)
        ps_add_word(decoder, word.constData(), phones.constData(), FALSE);
    ngram_model_t *general = ngram_model_read(
            ps_get_config(decoder),
            QFile::encodeName(folder + QStringLiteral("/en-us.lm.bin")).constData(), NGRAM_AUTO,
            ps_get_logmath(decoder));
    ngram_model_t *domain = general ? readArpaModel(decoder, domainArpa) : nullptr;
    ngram_model_t *freeDomain = domain ? readArpaModel(decoder, freeArpa) : nullptr;
    ngram_model_t *speech = freeDomain ? mixedModel(general, domain) : nullptr;
    ngram_model_t *freeSet = speech ? mixedModel(general, freeDomain) : nullptr;
    // The sets and the searches each hold their own references: ours are let go, so that
    // freeing the decoder frees the models with it.
    for (ngram_model_t *model : {general, domain, freeDomain})
        if (model)
            ngram_model_free(model);
    if (!freeSet) {
        if (speech)
            ngram_model_free(speech);
        ps_free(decoder);
        return nullptr;
    }
    if (!setLanguageModel(decoder, speech, freeSet)) {
        ps_free(decoder);
        return nullptr;
    }
    return decoder;
}

} // namespace

struct PocketSphinxTranscriber::Decoders
{
    ps_decoder_t *general = nullptr; // the general or the mixed language model
    ps_decoder_t *song = nullptr;    // the follow grammar
    ps_decoder_t *current = nullptr;
    bool mixed = false;
    QSet<QByteArray> songWords; // words spelled into the grammar decoder's dictionary
    QSet<QString> lineEnds;     // the last words of the followed songs' lines

    ~Decoders()
    {
        if (song)
            ps_free(song);
        if (general)
            ps_free(general);
    }
};

// A rebuilt bias: the domain model's ARPA text and the song's words.
struct PocketSphinxTranscriber::Built
{
    bool domainChanged = false;
    QByteArray domainArpa;
    QStringList songWords;
    QSet<QString> lineEnds;
    ps_decoder_t *mixed = nullptr; // a new mixed-model decoder, when the domain changed
    QList<std::pair<QByteArray, QByteArray>> songSpelled; // word, phones

    Built() = default;
    Built(const Built &) = delete;
    Built &operator=(const Built &) = delete;
    ~Built()
    {
        if (mixed)
            ps_free(mixed);
    }
};

PocketSphinxTranscriber::PocketSphinxTranscriber(QObject *parent)
    : PocketSphinxTranscriber(Options(), parent)
{ }

PocketSphinxTranscriber::PocketSphinxTranscriber(const Options &options, QObject *parent)
    : Transcriber(parent)
    , m_options(options)
{
    m_buildThread = std::thread([this] {
        pthread_setname_np(pthread_self(), "qiv-sphinx-bias");
        buildLoop();
    });
}

PocketSphinxTranscriber::~PocketSphinxTranscriber()
{
    stop();
    {
        std::lock_guard lock(m_buildMutex);
        m_buildStop = true;
    }
    m_buildCondition.notify_all();
    m_buildThread.join();
    // Closing the capture may run queued events: it goes while this object is whole.
    delete std::exchange(m_capture, nullptr);
}

QString PocketSphinxTranscriber::installedModelFolder()
{
    return QStringLiteral(QIV_POCKETSPHINX_MODELDIR);
}

bool PocketSphinxTranscriber::isModelInstalled()
{
    const QString folder = installedModelFolder();
    return QFile::exists(folder + QStringLiteral("/en-us/mdef"))
            && QFile::exists(folder + QStringLiteral("/en-us.lm.bin"))
            && QFile::exists(folder + QStringLiteral("/cmudict-en-us.dict"));
}

QString PocketSphinxTranscriber::builtInEngineName()
{
    return QCoreApplication::translate("PocketSphinxTranscriber",
                                       "On-device (built-in English model)");
}

EngineHealth PocketSphinxTranscriber::takeHealth()
{
    std::lock_guard lock(m_statsMutex);
    EngineHealth health;
    health.rtf = m_decodeSeconds > 0 ? m_audioSeconds / m_decodeSeconds : 0;
    const int dropped = m_audio.droppedCount();
    health.drops = dropped - m_dropsReported;
    health.activity = m_activity;
    m_audioSeconds = 0;
    m_decodeSeconds = 0;
    m_dropsReported = dropped;
    m_activity = 0;
    return health;
}

double PocketSphinxTranscriber::recentSpeed()
{
    std::lock_guard lock(m_statsMutex);
    double audio = 0;
    double decode = 0;
    for (const auto &[a, d] : m_speedRing) {
        audio += a;
        decode += d;
    }
    return m_speedRing.size() >= 5 && decode > 0 ? audio / decode : 0;
}

bool PocketSphinxTranscriber::isOnFallbackInput()
{
    return m_capture && m_capture->isOnFallbackInput();
}

QString PocketSphinxTranscriber::activeSearch()
{
    std::lock_guard lock(m_buildMutex);
    return m_activeSearch;
}

// Bias

void PocketSphinxTranscriber::setBias(const SpeechBias &bias)
{
    {
        std::lock_guard lock(m_buildMutex);
        m_requested = bias;
    }
    m_buildCondition.notify_all();
}

void PocketSphinxTranscriber::buildLoop()
{
    for (;;) {
        SpeechBias bias;
        {
            std::unique_lock lock(m_buildMutex);
            m_buildCondition.wait(lock, [this] { return m_buildStop || m_requested; });
            if (m_buildStop)
                return;
            bias = std::move(*m_requested);
            m_requested.reset();
            m_building = true;
            if (std::exchange(m_domainDropped, false))
                m_builtDomainKey.clear();
        }
        auto built = std::make_shared<Built>();
        if (bias.domainKey.isEmpty() || bias.domainKey != m_builtDomainKey) {
            // The free search's domain is all but the lyrics (the domain text the controller
            // gives): the references and the translation's verses.
            QStringList sentences = spokenReferenceSentences();
            if (bias.moreDomainText)
                sentences += bias.moreDomainText();
            const QByteArray freeArpa = writeArpaBigramModel(sentences);
            for (const QString &text : std::as_const(bias.domainText))
                sentences.append(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
            const QByteArray arpa = writeArpaBigramModel(sentences);
            QList<std::pair<QByteArray, QByteArray>> spelled = heardSpellings();
            QSet<QString> seen;
            for (const QString &sentence : std::as_const(sentences))
                spellMissingWords(languageModelWords(sentence), seen, spelled);
            if (!arpa.isEmpty() && !freeArpa.isEmpty()) {
                const QString folder = m_options.modelFolder.isEmpty() ? installedModelFolder()
                                                                        : m_options.modelFolder;
                built->mixed = makeMixedDecoder(folder, m_options.endOfSpeechFrames, arpa,
                                                freeArpa, spelled);
                if (!built->mixed)
                    qCWarning(lcSphinx) << "speech: the domain language model was not taken";
            }
            built->domainChanged = built->mixed != nullptr;
            m_builtDomainKey = bias.domainKey;
        }
        for (const QStringList *lines : {&bias.liveSongLines, &bias.nextSongLines}) {
            for (const QString &line : *lines) {
                const QStringList words = languageModelWords(line);
                built->songWords += words;
                if (!words.isEmpty())
                    built->lineEnds.insert(words.last());
            }
        }
        QSet<QString> seen;
        spellMissingWords(built->songWords, seen, built->songSpelled);
        {
            std::lock_guard lock(m_buildMutex);
            // A build not yet taken hands on what this one does not repeat.
            if (m_built && !built->domainChanged && m_built->domainChanged) {
                built->domainChanged = true;
                built->mixed = std::exchange(m_built->mixed, nullptr);
            }
            m_built = std::move(built);
            m_builtWaiting.store(true);
            m_building = false;
        }
        m_buildCondition.notify_all();
        m_audio.notify();
    }
}

// Words the model's dictionary lacks, spelled from espeak-ng's phonemes (build thread).
void PocketSphinxTranscriber::spellMissingWords(const QStringList &words, QSet<QString> &seen,
                                                QList<std::pair<QByteArray, QByteArray>> &out)
{
    constexpr qsizetype kMostSpelled = 8000;
    if (m_dictionaryWords.isEmpty()) {
        const QString folder = m_options.modelFolder.isEmpty() ? installedModelFolder()
                                                                : m_options.modelFolder;
        QFile dictionary(folder + QStringLiteral("/cmudict-en-us.dict"));
        if (dictionary.open(QIODevice::ReadOnly)) {
            while (!dictionary.atEnd()) {
                const QByteArray line = dictionary.readLine();
                const qsizetype end = line.indexOf(' ');
                if (end > 0 && !line.startsWith(';'))
                    m_dictionaryWords.insert(QString::fromUtf8(line.left(end)));
            }
        }
        if (m_dictionaryWords.isEmpty())
            return;
    }
    for (const QString &word : words) {
        if (m_dictionaryWords.contains(word) || seen.contains(word))
            continue;
        seen.insert(word);
        auto known = m_pronounced.constFind(word);
        if (known == m_pronounced.cend()) {
            if (m_pronounced.size() >= kMostSpelled)
                continue;
            known = m_pronounced.insert(word, espeakSphinxPhones(word));
        }
        if (!known->isEmpty())
            out.append(std::make_pair(word.toUtf8(), known->toLatin1()));
    }
}

// Between utterances: takes the newest built bias into the decoders. At a turn, `runningStart`
// is the running utterance's first sample: what the language model beside the grammar has not
// yet decoded of it is decoded only where it goes on in that decoder.
void PocketSphinxTranscriber::applyPendingSearches(qint64 runningStart)
{
    std::shared_ptr<Built> built;
    {
        std::lock_guard lock(m_buildMutex);
        built = std::move(m_built);
        m_built.reset();
        m_builtWaiting.store(false);
    }
    if (!built || !m_decoders)
        return;
    Decoders &d = *m_decoders;
    ps_decoder_t *previous = d.current;
    for (const auto &[word, phones] : std::as_const(built->songSpelled)) {
        if (!d.songWords.contains(word)) {
            d.songWords.insert(word);
            ps_add_word(d.song, word.constData(), phones.constData(), FALSE);
        }
    }
    bool song = false;
    if (!built->songWords.isEmpty()) {
        if (fsg_model_t *fsg = followGrammar(d.song, built->songWords)) {
            const bool set = ps_set_fsg(d.song, "song", fsg) == 0;
            // The search holds its own reference; the grammar it replaced is freed with it.
            fsg_model_free(fsg);
            if (set && ps_set_search(d.song, "song") == 0) {
                d.lineEnds = built->lineEnds;
                song = true;
            }
        }
    }
    const bool shadowed = previous == d.song;
    const bool swapGeneral = built->domainChanged && built->mixed;
    noteTurn(QStringLiteral("grammar"));
    // What the shadow has not begun of the running utterance.
    std::deque<ShadowJob> running;
    if (shadowed && (swapGeneral || !song)) {
        running = drainShadow(runningStart);
        qint64 left = 0;
        for (const ShadowJob &job : running)
            left += qint64(job.audio.size());
        noteTurn(QStringLiteral("shadow drained (%1 s of the running utterance waiting)")
                         .arg(samplesSeconds(left), 0, 'f', 2));
    }
    if (swapGeneral) {
        ps_decoder_t *old = std::exchange(d.general, std::exchange(built->mixed, nullptr));
        carryCepstralMean(old, d.general);
        if (shadowed && m_shadowUtterance >= 0) {
            ps_end_utt(old);
            m_shadowUtterance = -1;
        }
        if (previous == old)
            previous = d.general;
        ps_free(old);
        // The general model's pages go back to the system rather than wait in the heap.
        malloc_trim(0);
        d.mixed = true;
    }
    d.current = song ? d.song : d.general;
    // The language model that heard beside the grammar has its own picture of the room.
    if (d.current != previous && !shadowed)
        carryCepstralMean(previous, d.current);
    {
        std::lock_guard lock(m_buildMutex);
        m_activeSearch = song ? QStringLiteral("song")
                              : d.mixed ? QStringLiteral("mixed") : QStringLiteral("general");
    }
    if (shadowed && !song) {
        const std::vector<mfcc_t> room = speechRoomMean();
        noteTurn(QStringLiteral("room"));
        // The running utterance goes on in the language model as it heard it beside the grammar:
        // the rest of it is decoded first. Otherwise it is heard again from its start, and what
        // the shadow had not begun of it is passed over.
        if (room.empty() && !swapGeneral) {
            for (ShadowJob &job : running)
                runShadowJob(job);
            noteTurn(QStringLiteral("the rest beside"));
        }
        if (!room.empty()) {
            // The speech goes on with its own picture of the room rather than the one the
            // singing and the organ left: the running utterance is heard again with it. The
            // lines already ended are given as the language model heard them beside the
            // grammar, at once: decoding them again too held the running line back seconds.
            if (m_shadowUtterance >= 0) {
                ps_end_utt(d.general);
                m_shadowUtterance = -1;
            }
            noteTurn(QStringLiteral("the shadow's line ended"));
            cmn_live_set(ps_get_feat(d.general)->cmn_struct, room.data());
            // Those lines' speech goes into the new mean as decoding them again would take it.
            std::vector<std::span<const short>> ended;
            for (const HeardUtterance &heard : m_recentUtterances)
                ended.emplace_back(heard.audio);
            takeIntoRunningMean(d.general, ended);
        }
        giveShadowedLines();
    } else if (!shadowed && song) {
        hearRecentAgain();
        noteTurn(QStringLiteral("recent lines again"));
    }
}

// At a switch from the song's grammar to the language model, which heard beside the grammar with
// a picture of the room (cepstral mean) set by the singing and the organ: the mean of the speech
// of the last seconds (the running utterance and the ended ones whose speech began in the time a
// change takes to be known), when it is far from that picture; empty otherwise (shadow drained).
std::vector<mfcc_t> PocketSphinxTranscriber::speechRoomMean()
{
    ps_decoder_t *decoder = m_decoders->general;
    feat_t *feat = ps_get_feat(decoder);
    if (!feat || !feat->cmn_struct)
        return {};
    forgetOldUtterances();
    std::vector<std::span<const short>> parts;
    for (const HeardUtterance &heard : m_recentUtterances)
        parts.emplace_back(heard.audio);
    if (m_heardSpeech && !m_uttAudio.empty())
        parts.emplace_back(m_uttAudio);
    std::vector<mfcc_t> speech = speechCepstralMean(decoder, parts);
    if (speech.size() != size_t(feat_cepsize(feat)))
        return {};
    std::vector<mfcc_t> current(speech.size());
    cmn_live_get(feat->cmn_struct, current.data());
    double distance = 0;
    for (size_t j = 0; j < speech.size(); ++j)
        distance += double(speech[j] - current[j]) * double(speech[j] - current[j]);
    distance = std::sqrt(distance);
    qCDebug(lcSphinx) << "speech: at the switch to speech the room's mean is" << distance
                      << "from the language model's";
    if (distance < kRoomMeanChange)
        return {};
    return speech;
}

// Start and stop

void PocketSphinxTranscriber::start()
{
    if (m_running || !isModelInstalled())
        return;
    if (m_options.captureAudio && !m_capture)
        m_capture = m_audio.makeCapture(this, m_options.followDetectionInput);
    m_audio.start("qiv-sphinx-proc", [this] { processLoop(); });
    m_running = true;
    if (m_capture && !m_capture->start())
        stop();
}

void PocketSphinxTranscriber::stop()
{
    m_audio.stop();
    if (m_capture)
        m_capture->stop();
    m_running = false;
}

void PocketSphinxTranscriber::unloadModel()
{
    // The processing and shadow threads are joined while stopped: what they hold is free to go.
    if (m_running)
        return;
    {
        std::lock_guard lock(m_buildMutex);
        m_built.reset();
        m_builtWaiting = false;
        // The build thread's own state, while it is not building (it starts a build only under
        // this lock); one under way drops its domain key when the next one starts.
        if (m_building) {
            m_domainDropped = true;
        } else {
            m_builtDomainKey.clear();
            m_dictionaryWords = QSet<QString>(); // read again when a word is next spelled
            m_pronounced = QHash<QString, QString>();
        }
        m_activeSearch = QStringLiteral("general");
    }
    m_decoders.reset();
    m_recentUtterances = {};
    std::vector<short>().swap(m_uttAudio);
    std::vector<short>().swap(m_carry);
    m_shadowHeard = {};
    m_shadowUtterance = -1;
    m_inUtterance = false;
}

void PocketSphinxTranscriber::feedAudio(const QByteArray &bytes, int sampleRate, int channelCount,
                                        QAudioFormat::SampleFormat sampleFormat,
                                        const ChannelList &channels)
{
    m_audio.push({bytes, sampleRate, channelCount, sampleFormat, channels, 0});
}

bool PocketSphinxTranscriber::waitIdle(int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    {
        std::unique_lock lock(m_buildMutex);
        if (!m_buildCondition.wait_until(lock, deadline, [this] {
                return !m_requested && !m_building;
            }))
            return false;
    }
    // Idle is what the processing thread would not wake for: a built search that waits for the
    // running line's end needs more audio, which only the caller can give.
    return m_audio.waitIdle(deadline, [this] {
        std::lock_guard build(m_buildMutex);
        return !m_built || (m_inUtterance && m_heardSpeech && !builtTurnsSearch());
    });
}

void PocketSphinxTranscriber::processLoop()
{
    raiseToListeningPriority("qiv-sphinx-proc");
    if (!m_decoders) {
        auto decoders = std::make_unique<Decoders>();
        const QString folder = m_options.modelFolder.isEmpty() ? installedModelFolder()
                                                                : m_options.modelFolder;
        decoders->general
                = makeDecoder(folder, DecoderKind::general, m_options.endOfSpeechFrames);
        decoders->song
                = makeDecoder(folder, DecoderKind::grammar, m_options.endOfSpeechFrames);
        if (decoders->general && decoders->song) {
            decoders->current = decoders->general;
            m_decoders = std::move(decoders);
        } else {
            qCWarning(lcSphinx) << "speech: the built-in English model could not be loaded";
            return;
        }
    }
    m_converter.reset();
    m_carry.clear();
    m_inUtterance = false;
    startShadow();
    for (;;) {
        std::deque<CapturedChunk> chunks;
        // A built search wakes the loop unless it must wait for the running utterance to end.
        if (!m_audio.take(chunks, [this] {
                std::lock_guard build(m_buildMutex);
                return m_built && (!(m_inUtterance && m_heardSpeech) || builtTurnsSearch());
            })) {
            endUtterance();
            stopShadow();
            return;
        }
        if (m_builtWaiting.load())
            takeBuiltSearch();
        for (const CapturedChunk &chunk : chunks) {
            std::vector<float> samples = m_converter.convert(chunk.bytes, chunk.sampleRate,
                                                             chunk.channelCount,
                                                             chunk.sampleFormat, chunk.channels);
            if (samples.empty())
                continue;
            decodeSamples(samples);
            Q_EMIT audioCaptured(std::move(samples));
        }
        m_audio.done();
    }
}

// An utterance that has heard no speech yet holds only quiet: it ends unheard so that a newer
// search takes the next one.
void PocketSphinxTranscriber::abandonQuietUtterance()
{
    if (m_inUtterance && !m_heardSpeech) {
        ps_end_utt(m_decoders->current);
        m_inUtterance = false;
        if (shadowing())
            pushShadow({ShadowJob::Kind::abandon, 0, 0, 0, {}});
    }
    if (!m_inUtterance)
        applyPendingSearches();
}

// Whether the waiting search turns between the song's grammar and the language model (build
// lock held).
bool PocketSphinxTranscriber::builtTurnsSearch() const
{
    return m_built && m_decoders
            && m_built->songWords.isEmpty() == (m_decoders->current == m_decoders->song);
}

// Takes a built search in between utterances. One that turns between the song's grammar and the
// language model (the room went from singing to speech or back, known only seconds after it did)
// is taken at once: a running utterance with speech in it is decoded again from its start with
// it, so the line comes out whole from the new search; it keeps its start and its quiet so far.
void PocketSphinxTranscriber::takeBuiltSearch()
{
    if (!m_inUtterance || !m_heardSpeech) {
        abandonQuietUtterance();
        return;
    }
    {
        std::lock_guard lock(m_buildMutex);
        if (!builtTurnsSearch())
            return;
    }
    Decoders &d = *m_decoders;
    const auto turned = std::chrono::steady_clock::now();
    m_turnCost.clear();
    m_turnNoted = turned;
    m_turning = true;
    ps_end_utt(d.current);
    if (d.current == d.general) {
        // What the language model heard of the utterance so far: the grammar decodes it again
        // from its start, and its words of that audio are what could have come out otherwise
        // (the first line sung after speech, heard while the room still counted as speaking).
        const HeardLine free = readLine(d.general, m_uttStartSample, m_samples, m_speechFromSample);
        if (!free.text.isEmpty())
            Q_EMIT freeHeard(free.text, free.timing, true);
    }
    noteTurn(QStringLiteral("ended"));
    m_inUtterance = false;
    applyPendingSearches(m_uttStartSample);
    m_inUtterance = true;
    m_lastPartial.clear();
    if (d.current == d.general && m_shadowUtterance == m_uttStartSample) {
        // The language model has heard the utterance beside the grammar: it goes on in it.
        m_shadowUtterance = -1;
    } else {
        const auto started = std::chrono::steady_clock::now();
        if (d.current == d.general) {
            if (m_shadowUtterance >= 0) {
                ps_end_utt(d.general);
                m_shadowUtterance = -1;
            }
            ps_set_search(d.general, kSpeechSearch);
        }
        ps_start_utt(d.current);
        for (size_t at = 0; at + kStep <= m_uttAudio.size(); at += kStep)
            ps_process_raw(d.current, m_uttAudio.data() + at, kStep, FALSE, FALSE);
        countDecoded(0, secondsSince(started));
        noteTurn(QStringLiteral("running utterance again"));
        if (shadowing()) {
            // The language model hears the running utterance from its start beside the grammar.
            pushShadow({ShadowJob::Kind::start, m_uttStartSample, 0, 0, {}});
            for (size_t at = 0; at < m_uttAudio.size(); at += kShadowJobSamples)
                pushShadowAudio(m_uttAudio.data() + at,
                                std::min(kShadowJobSamples, m_uttAudio.size() - at));
        }
    }
    m_turning = false;
    qCDebug(lcSphinx).noquote() << "speech: the turn to" << (shadowing() ? "the song" : "speech")
                                << "took" << secondsSince(turned) << "s, its running utterance"
                                << samplesSeconds(qint64(m_uttAudio.size())) << "s ("
                                << m_turnCost.join(QLatin1String(", ")) << ")";
    if (m_quietFrom >= 0)
        m_endsOpen = heardGoesOn();
}

// At a turn: the time since the last note, under `part`, for the turn's log line.
void PocketSphinxTranscriber::noteTurn(const QString &part)
{
    if (!m_turning)
        return;
    const auto now = std::chrono::steady_clock::now();
    m_turnCost << QStringLiteral("%1 %2 s")
                          .arg(part)
                          .arg(std::chrono::duration<double>(now - m_turnNoted).count(), 0, 'f', 2);
    m_turnNoted = now;
}

// The search turned to the song's grammar: the lines whose speech began in the time that change
// takes to be known are decoded again with it and given once more, at their own times.
void PocketSphinxTranscriber::hearRecentAgain()
{
    forgetOldUtterances();
    if (m_recentUtterances.empty())
        return;
    const auto started = std::chrono::steady_clock::now();
    std::deque<HeardUtterance> again = std::exchange(m_recentUtterances, {});
    ps_decoder_t *decoder = m_decoders->current;
    for (const HeardUtterance &heard : again) {
        ps_start_utt(decoder);
        for (size_t at = 0; at + kStep <= heard.audio.size(); at += kStep)
            ps_process_raw(decoder, heard.audio.data() + at, kStep, FALSE, FALSE);
        ps_end_utt(decoder);
        giveFinal(decoder, heard.start, heard.start + qint64(heard.audio.size()), heard.speechFrom,
                  true);
    }
    countDecoded(0, secondsSince(started));
}

// The language model beside the song's grammar

// Whether the language model hears beside the grammar (processing thread).
bool PocketSphinxTranscriber::shadowing() const
{
    return m_decoders && m_decoders->current == m_decoders->song;
}

void PocketSphinxTranscriber::startShadow()
{
    {
        std::lock_guard lock(m_shadowMutex);
        m_shadowStop = false;
        m_shadowJobs.clear();
        m_shadowHeard.clear();
        m_shadowUtterance = -1;
    }
    m_shadowThread = std::thread([this] {
        pthread_setname_np(pthread_self(), "qiv-sphinx-lm");
        raiseToListeningPriority("qiv-sphinx-lm");
        shadowLoop();
    });
}

// What it was handed and has not begun is dropped; the utterance it is in ends unheard.
void PocketSphinxTranscriber::stopShadow()
{
    if (!m_shadowThread.joinable())
        return;
    {
        std::lock_guard lock(m_shadowMutex);
        m_shadowStop = true;
    }
    m_shadowCondition.notify_all();
    m_shadowThread.join();
    if (m_shadowUtterance >= 0)
        ps_end_utt(m_decoders->general);
    m_shadowUtterance = -1;
    m_shadowJobs.clear();
    m_shadowHeard.clear();
}

void PocketSphinxTranscriber::pushShadow(ShadowJob job)
{
    {
        std::lock_guard lock(m_shadowMutex);
        m_shadowJobs.push_back(std::move(job));
        m_shadowHandedTo = m_samples;
    }
    m_shadowCondition.notify_all();
}

void PocketSphinxTranscriber::pushShadowAudio(const short *samples, size_t count)
{
    {
        std::lock_guard lock(m_shadowMutex);
        if (m_shadowJobs.empty() || m_shadowJobs.back().kind != ShadowJob::Kind::audio
            || m_shadowJobs.back().audio.size() >= kShadowJobSamples)
            m_shadowJobs.push_back({});
        std::vector<short> &audio = m_shadowJobs.back().audio;
        audio.insert(audio.end(), samples, samples + count);
        m_shadowHandedTo = m_samples;
    }
    m_shadowCondition.notify_all();
}

// Until the shadow thread has ended the job it is on; what it has not begun is decoded here,
// at the processing thread's priority, but for the jobs of the running utterance begun at
// `runningStart` (-1: none), which are handed back undecoded. Then the general decoder and the
// shadow's lines are the processing thread's.
std::deque<PocketSphinxTranscriber::ShadowJob>
PocketSphinxTranscriber::drainShadow(qint64 runningStart)
{
    std::unique_lock lock(m_shadowMutex);
    m_shadowCondition.wait(lock, [this] { return !m_shadowBusy; });
    const auto atRunning = [this, runningStart] {
        return runningStart >= 0
                && (m_shadowUtterance == runningStart
                    || (!m_shadowJobs.empty()
                        && m_shadowJobs.front().kind == ShadowJob::Kind::start
                        && m_shadowJobs.front().start == runningStart));
    };
    ShadowJob job;
    while (!atRunning() && takeShadowJob(job)) {
        m_shadowBusy = true;
        lock.unlock();
        runShadowJob(job);
        lock.lock();
        m_shadowBusy = false;
    }
    return std::exchange(m_shadowJobs, {});
}

// The lines the language model heard beside the grammar whose speech began within the time a
// change of the room's sound takes to be known, at their own times, as they would have come
// from decoding them again (shadow drained).
void PocketSphinxTranscriber::giveShadowedLines()
{
    const std::deque<HeardLine> heard = std::exchange(m_shadowHeard, {});
    m_recentUtterances.clear();
    for (const HeardLine &line : heard)
        if (line.speechFrom >= m_samples - kHearAgainSamples)
            giveLine(line);
}

// The next job to decode, with the shadow lock held; an ended utterance whose speech began
// before the time a change takes to be known, by the newest sample handed over, can never be
// given: it is passed over (the rest of one begun ends it unheard), so a shadow that falls
// behind catches up.
bool PocketSphinxTranscriber::takeShadowJob(ShadowJob &job)
{
    const auto cannotBeGiven = [this](std::deque<ShadowJob>::iterator from) {
        const auto ends = std::find_if(from, m_shadowJobs.end(), [](const ShadowJob &j) {
            return j.kind != ShadowJob::Kind::audio;
        });
        if (ends == m_shadowJobs.end() || ends->kind == ShadowJob::Kind::start
            || (ends->kind == ShadowJob::Kind::end
                && ends->speechFrom >= m_shadowHandedTo - kHearAgainSamples))
            return m_shadowJobs.end();
        return ends;
    };
    // The rest of an utterance begun: it ends unheard.
    if (m_shadowUtterance >= 0 && !m_shadowJobs.empty()
        && m_shadowJobs.front().kind == ShadowJob::Kind::audio) {
        const auto ends = cannotBeGiven(m_shadowJobs.begin());
        if (ends != m_shadowJobs.end()) {
            m_shadowJobs.erase(m_shadowJobs.begin(), ends + 1);
            job = {ShadowJob::Kind::abandon, 0, 0, 0, {}};
            return true;
        }
    }
    while (!m_shadowJobs.empty()) {
        job = std::move(m_shadowJobs.front());
        m_shadowJobs.pop_front();
        if (job.kind != ShadowJob::Kind::start)
            return true;
        const auto ends = cannotBeGiven(m_shadowJobs.begin());
        if (ends == m_shadowJobs.end())
            return true;
        m_shadowJobs.erase(m_shadowJobs.begin(), ends + 1);
    }
    return false;
}

// Decodes one job with the general decoder (the shadow thread, or the processing thread
// draining it).
void PocketSphinxTranscriber::runShadowJob(ShadowJob &job)
{
    ps_decoder_t *decoder = m_decoders->general;
    std::optional<HeardLine> heard;
    switch (job.kind) {
    case ShadowJob::Kind::start:
        if (m_shadowUtterance >= 0)
            ps_end_utt(decoder);
        ps_set_search(decoder, kFreeSearch);
        ps_start_utt(decoder);
        m_shadowUtterance = job.start;
        m_shadowDecoded = 0;
        m_shadowLastPartial.clear();
        break;
    case ShadowJob::Kind::audio:
        if (m_shadowUtterance >= 0) {
            // Whole: the front end keeps what does not fill a frame for the next piece.
            ps_process_raw(decoder, job.audio.data(), job.audio.size(), FALSE, FALSE);
            // Its running words, as the grammar's come, for the words the grammar gives.
            const qint64 before = m_shadowDecoded;
            m_shadowDecoded += qint64(job.audio.size());
            if (before / kPartialEverySamples != m_shadowDecoded / kPartialEverySamples) {
                const char *hyp = ps_get_hyp(decoder, nullptr);
                const QString text = hyp ? QString::fromUtf8(hyp).simplified() : QString();
                if (!text.isEmpty() && text != m_shadowLastPartial) {
                    m_shadowLastPartial = text;
                    LineTiming timing;
                    timing.start = double(m_shadowUtterance) / kRate;
                    timing.acousticPerFrame = runningAcousticPerFrame(decoder);
                    Q_EMIT freeHeard(text, timing, false);
                }
            }
        }
        break;
    case ShadowJob::Kind::end:
    case ShadowJob::Kind::abandon:
        if (m_shadowUtterance >= 0) {
            ps_end_utt(decoder);
            if (job.kind == ShadowJob::Kind::end) {
                heard = readLine(decoder, m_shadowUtterance, job.end, job.speechFrom);
                heard->speechFrom = job.speechFrom;
                if (!heard->text.isEmpty())
                    Q_EMIT freeHeard(heard->text, heard->timing, true);
            }
        }
        m_shadowUtterance = -1;
        break;
    }
    std::lock_guard lock(m_shadowMutex);
    if (heard && !heard->text.isEmpty())
        m_shadowHeard.push_back(std::move(*heard));
    while (!m_shadowHeard.empty()
           && m_shadowHeard.front().speechFrom < m_shadowHandedTo - kHearAgainSamples)
        m_shadowHeard.pop_front();
}

// Shadow thread: decodes what it is handed. It runs at the processing thread's priority: below
// it, on a starved machine, the processing thread waited at the turn for a line's end (the second
// pass over a whole sung line) that the shadow could not finish.
void PocketSphinxTranscriber::shadowLoop()
{
    for (;;) {
        ShadowJob job;
        {
            std::unique_lock lock(m_shadowMutex);
            m_shadowCondition.wait(lock, [this] {
                return m_shadowStop || (!m_shadowJobs.empty() && !m_shadowBusy);
            });
            if (m_shadowStop)
                return;
            if (!takeShadowJob(job)) {
                lock.unlock();
                m_shadowCondition.notify_all();
                continue;
            }
            m_shadowBusy = true;
        }
        runShadowJob(job);
        {
            std::lock_guard lock(m_shadowMutex);
            m_shadowBusy = false;
        }
        m_shadowCondition.notify_all();
    }
}

// Ended utterances are kept while their speech began within the time a change of the room's
// sound takes to be known.
void PocketSphinxTranscriber::forgetOldUtterances()
{
    while (!m_recentUtterances.empty()
           && m_recentUtterances.front().speechFrom < m_samples - kHearAgainSamples)
        m_recentUtterances.pop_front();
}

// Whether the words heard so far plainly go on: a song's line until its last word.
bool PocketSphinxTranscriber::heardGoesOn()
{
    ps_decoder_t *decoder = m_decoders->current;
    const char *hyp = ps_get_hyp(decoder, nullptr);
    const QStringList words = languageModelWords(QString::fromUtf8(hyp ? hyp : ""));
    return decoder == m_decoders->song
            ? !words.isEmpty() && !m_decoders->lineEnds.contains(words.last())
            : endsOpen(words);
}

void PocketSphinxTranscriber::decodeSamples(const std::vector<float> &samples)
{
    double decode = 0;
    for (const float sample : samples)
        m_carry.push_back(short(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    size_t at = 0;
    while (m_carry.size() - at >= kStep) {
        if (m_builtWaiting.load())
            takeBuiltSearch();
        ps_decoder_t *decoder = m_decoders->current;
        if (!m_inUtterance) {
            if (decoder == m_decoders->general)
                ps_set_search(decoder, kSpeechSearch);
            ps_start_utt(decoder);
            m_inUtterance = true;
            m_heardSpeech = false;
            m_quietFrom = -1;
            m_uttStartSample = m_samples;
            m_lastPartial.clear();
            m_uttAudio.clear();
            if (shadowing())
                pushShadow({ShadowJob::Kind::start, m_samples, 0, 0, {}});
        }
        const auto started = std::chrono::steady_clock::now();
        ps_process_raw(decoder, m_carry.data() + at, kStep, FALSE, FALSE);
        decode += secondsSince(started);
        m_uttAudio.insert(m_uttAudio.end(), m_carry.begin() + std::ptrdiff_t(at),
                          m_carry.begin() + std::ptrdiff_t(at + kStep));
        m_samples += qint64(kStep);
        if (shadowing())
            pushShadowAudio(m_carry.data() + at, kStep);
        at += kStep;
        const bool inSpeech = ps_get_in_speech(decoder);
        if (inSpeech) {
            if (!m_heardSpeech)
                m_speechFromSample = m_samples;
            m_heardSpeech = true;
            m_quietFrom = -1;
        }
        // The speech detection falls after a short quiet. Words that plainly go on ("John
        // chapter three …", a song's line short of its end) wait through a longer one, so a
        // reference or a line is not cut in two.
        bool ended = false;
        if (m_heardSpeech && !inSpeech) {
            if (m_quietFrom < 0) {
                m_quietFrom = m_samples;
                m_endsOpen = heardGoesOn();
            }
            ended = !m_endsOpen || !m_options.waitForOpenEnds
                    || m_samples - m_quietFrom >= kOpenEndWaitSamples;
        }
        if (ended || m_samples - m_uttStartSample > kLongestUtteranceSamples) {
            const auto ending = std::chrono::steady_clock::now();
            endUtterance();
            decode += secondsSince(ending);
            applyPendingSearches();
            continue;
        }
        if (!m_heardSpeech && m_samples - m_uttStartSample > kRate * 5) {
            // Nothing but quiet: start afresh.
            abandonQuietUtterance();
            continue;
        }
        if (m_heardSpeech && m_samples - m_lastPartialSample >= kPartialEverySamples) {
            m_lastPartialSample = m_samples;
            int32 score = 0;
            const char *hyp = ps_get_hyp(decoder, &score);
            const QString text = hyp ? QString::fromUtf8(hyp).trimmed() : QString();
            if (!text.isEmpty() && text != m_lastPartial) {
                m_lastPartial = text;
                LineTiming timing;
                timing.start = double(m_uttStartSample) / kRate;
                timing.constrained = decoder == m_decoders->song;
                // How well the path so far fits, as the final line's does: weighed against the
                // language model's running words of the same utterance.
                timing.acousticPerFrame = runningAcousticPerFrame(decoder);
                Q_EMIT partialTiming(timing);
                Q_EMIT partial(text);
            }
        }
    }
    m_carry.erase(m_carry.begin(), m_carry.begin() + std::ptrdiff_t(at));
    countDecoded(double(samples.size()) / kRate, decode);
}

void PocketSphinxTranscriber::countDecoded(double audio, double decode)
{
    std::lock_guard lock(m_statsMutex);
    m_audioSeconds += audio;
    m_decodeSeconds += decode;
    if (!m_speedRing.empty() && m_speedRing.back().first < 1.0) {
        m_speedRing.back().first += audio;
        m_speedRing.back().second += decode;
    } else {
        m_speedRing.emplace_back(audio, decode);
        while (m_speedRing.size() > 10)
            m_speedRing.pop_front();
    }
}

void PocketSphinxTranscriber::endUtterance()
{
    if (!m_inUtterance || !m_decoders)
        return;
    ps_decoder_t *decoder = m_decoders->current;
    ps_end_utt(decoder);
    m_inUtterance = false;
    if (shadowing())
        pushShadow({m_heardSpeech ? ShadowJob::Kind::end : ShadowJob::Kind::abandon, 0,
                    m_speechFromSample, m_samples, {}});
    giveFinal(decoder, m_uttStartSample, m_samples, m_heardSpeech ? m_speechFromSample : 0);
    if (m_heardSpeech) {
        m_recentUtterances.push_back({m_uttStartSample, m_speechFromSample, std::move(m_uttAudio)});
        forgetOldUtterances();
    }
    m_uttAudio.clear();
}

// The final line of the utterance the decoder has just ended, with its word timing; empty text
// for none. The decoder counts frames over its whole stream and its speech detection leaves out
// the quiet before the speech: the utterance's first frame is the one kept before its speech
// began (`speechFrom`; the utterance's start when unknown).
PocketSphinxTranscriber::HeardLine PocketSphinxTranscriber::readLine(ps_decoder_s *decoder,
                                                                     qint64 startSample,
                                                                     qint64 endSample,
                                                                     qint64 speechFrom)
{
    HeardLine line;
    int32 score = 0;
    const char *hyp = ps_get_hyp(decoder, &score);
    line.text = hyp ? QString::fromUtf8(hyp).simplified() : QString();
    if (line.text.isEmpty())
        return line;
    const double base
            = double(speechFrom > startSample
                             ? std::max(startSample, speechFrom - kSpeechDetectedAfterSamples)
                             : startSample)
            / kRate;
    const QList<TimedText> words = segmentWords(decoder, base);
    LineTiming &timing = line.timing;
    timing.words = words;
    timing.start = words.isEmpty() ? -1 : words.first().start;
    timing.end = words.isEmpty() ? -1 : words.last().end;
    if (timing.start < 0) {
        timing.start = base;
        timing.end = double(endSample) / kRate;
    }
    timing.segments.append(TimedText{line.text, timing.start, timing.end});
    timing.acousticPerFrame = acousticPerFrame(decoder);
    return line;
}

// Gives the final line of the utterance the decoder has just ended.
void PocketSphinxTranscriber::giveFinal(ps_decoder_s *decoder, qint64 startSample, qint64 endSample,
                                        qint64 speechFrom, bool heardAgain)
{
    HeardLine line = readLine(decoder, startSample, endSample, speechFrom);
    line.timing.constrained = decoder == m_decoders->song;
    line.timing.heardAgain = heardAgain;
    // The grammar search reports its segments' acoustic scores without the senone score shift
    // the language-model search applies: on one scale, they compare.
    if (line.timing.constrained)
        line.timing.acousticPerFrame *= double(1 << kSenoneScoreShift);
    giveLine(line);
}

void PocketSphinxTranscriber::giveLine(const HeardLine &line)
{
    if (line.text.isEmpty())
        return;
    {
        std::lock_guard lock(m_statsMutex);
        ++m_activity;
    }
    Q_EMIT finalTiming(line.timing);
    Q_EMIT finalText(line.text);
}

} // namespace qiv
