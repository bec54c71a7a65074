#pragma once

#include "speech/capturequeue.h"
#include "speech/channellist.h"
#include "speech/monoconverter.h"
#include "speech/transcriber.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

struct fsg_model_s;
struct ps_decoder_s;

namespace qiv {

class AudioCapture;

// A grammar over a song's words in order: it may start at any word, stop after any word and
// skip one word, so a line heard from its middle or with a word lost still follows the song.
// Words the decoder's dictionary lacks are left out; null when it knows none.
fsg_model_s *followGrammar(ps_decoder_s *decoder, const QStringList &words);

// The mean cepstrum of the speech in some audio, as the decoder's front end computes it: the room
// and the microphone as that speech shows them. Empty when the audio holds no speech.
std::vector<float> speechCepstralMean(ps_decoder_s *decoder,
                                      const std::vector<std::span<const short>> &parts);

// The built-in English recogniser (PocketSphinx with the installed en-us model): decodes the
// input as it arrives in 20 ms steps on a processing thread and ends an utterance when the
// recogniser's speech detection falls, giving one final line with word timing per utterance
// and partial lines while it runs. It listens with the general language model mixed with a
// domain model written from the bias, or, while a song is live, with a grammar that follows
// that song's words (and the next song's). Searches are rebuilt on a worker thread (newest bias
// only) and switched between utterances, so a switch costs no audio. A switch between the song's
// grammar and the language model is taken at once, so speech begun while the room still counted
// as singing is heard as speech, and singing begun while it still counted as speech is heard
// through the song's words. While the grammar is the search, the language model hears the same
// audio beside it on a thread of its own, with a cheaper search than speech is heard with: at a
// switch to the language model the lines just heard are given in its words and the running
// utterance goes on in it (or, where the speech shows a room far from the one the singing left,
// is decoded again with the speech's own). At a switch to the grammar the running utterance and
// the lines just heard are decoded again through the song's words.
class PocketSphinxTranscriber : public Transcriber
{
    Q_OBJECT

public:
    struct Options
    {
        bool captureAudio = true;
        bool followDetectionInput = true;
        QString modelFolder; // empty: the installed en-us model
        // The quiet, in 10 ms frames, after which the speech detection falls; 0: 20.
        int endOfSpeechFrames = 0;
        // Words that plainly go on wait through a longer quiet before the line ends.
        bool waitForOpenEnds = true;
    };

    explicit PocketSphinxTranscriber(QObject *parent = nullptr);
    PocketSphinxTranscriber(const Options &options, QObject *parent);
    ~PocketSphinxTranscriber() override;

    // Whether the installed model is there.
    static bool isModelInstalled();
    static QString installedModelFolder();
    static QString builtInEngineName();

    EngineHealth takeHealth() override;
    double recentSpeed() override;
    int droppedAudioCount() override { return m_audio.droppedCount(); }
    bool isOnFallbackInput() override;
    bool isModelLoaded(const QString &) override { return true; }
    void preloadModel(const QString &) override { }
    // While stopped: frees the decoders and what listening kept; the next start builds them
    // again and the next bias its domain model.
    void unloadModel() override;
    void setRestSeconds(double) override { }
    void setSongMode(bool) override { }
    void setPowerConstrained(bool) override { }
    void setShortCommandFastPath(bool) override { }
    bool needsModel() override { return false; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_running; }
    void setBias(const SpeechBias &bias) override;
    QString engineName() override { return builtInEngineName(); }

    // Queues raw audio as if the capture had delivered it.
    void feedAudio(const QByteArray &bytes, int sampleRate, int channelCount,
                   QAudioFormat::SampleFormat sampleFormat, const ChannelList &channels = {});
    // Waits until the queued audio is decoded and the newest bias is in use, or waits for the
    // end of the running line to be taken (more audio ends it); false on timeout.
    bool waitIdle(int ms);
    // The search the next utterance uses: "general", "mixed" or "song".
    QString activeSearch();

    struct Decoders;

private:
    void processLoop();
    void decodeSamples(const std::vector<float> &samples);
    void endUtterance();
    void countDecoded(double audio, double decode);
    void abandonQuietUtterance();
    void takeBuiltSearch();
    void noteTurn(const QString &part);
    bool builtTurnsSearch() const;
    void hearRecentAgain();
    void forgetOldUtterances();
    bool heardGoesOn();
    void giveFinal(ps_decoder_s *decoder, qint64 startSample, qint64 endSample, qint64 speechFrom,
                   bool heardAgain = false);
    struct HeardLine
    {
        QString text;
        LineTiming timing;
        qint64 speechFrom = 0;
    };
    static HeardLine readLine(ps_decoder_s *decoder, qint64 startSample, qint64 endSample,
                              qint64 speechFrom);
    void giveLine(const HeardLine &line);
    void shadowLoop();
    void startShadow();
    void stopShadow();
    bool shadowing() const;
    struct ShadowJob
    {
        enum class Kind { start, audio, end, abandon } kind = Kind::audio;
        qint64 start = 0;      // start: the utterance's first sample
        qint64 speechFrom = 0; // end: where its speech began
        qint64 end = 0;        // end: the sample after its last
        std::vector<short> audio;
    };
    void pushShadow(ShadowJob job);
    void pushShadowAudio(const short *samples, size_t count);
    bool takeShadowJob(ShadowJob &job);
    void runShadowJob(ShadowJob &job);
    std::deque<ShadowJob> drainShadow(qint64 runningStart = -1);
    void giveShadowedLines();
    std::vector<float> speechRoomMean();
    void applyPendingSearches(qint64 runningStart = -1);
    void spellMissingWords(const QStringList &words, QSet<QString> &seen,
                           QList<std::pair<QByteArray, QByteArray>> &out);
    void buildLoop();

    const Options m_options;
    AudioCapture *m_capture = nullptr;
    bool m_running = false;

    CaptureQueue m_audio{256};

    // Processing thread only.
    std::unique_ptr<Decoders> m_decoders;
    MonoConverter m_converter;
    std::vector<short> m_carry;
    std::vector<short> m_uttAudio; // the running utterance's samples
    qint64 m_speechFromSample = 0;  // where its speech detection first rose
    struct HeardUtterance
    {
        qint64 start = 0;
        qint64 speechFrom = 0;
        std::vector<short> audio;
    };
    std::deque<HeardUtterance> m_recentUtterances; // ended ones with speech in them
    qint64 m_samples = 0;
    qint64 m_uttStartSample = 0;
    // Also read by `waitIdle` while the processing thread waits for audio.
    std::atomic<bool> m_inUtterance{false};
    std::atomic<bool> m_heardSpeech{false};
    qint64 m_quietFrom = -1; // where the speech detection last fell, -1 while in speech
    bool m_endsOpen = false;
    qint64 m_lastPartialSample = 0;
    QString m_lastPartial;
    // Where a turn's time goes, for its log line.
    bool m_turning = false;
    QStringList m_turnCost;
    std::chrono::steady_clock::time_point m_turnNoted;

    // The language model beside the song's grammar: the processing thread hands it the audio
    // the grammar decodes, with the grammar's utterances, and touches the general decoder only
    // once the shadow thread has done all it was handed.
    std::mutex m_shadowMutex;
    std::condition_variable m_shadowCondition;
    std::deque<ShadowJob> m_shadowJobs;
    bool m_shadowBusy = false;
    bool m_shadowStop = false;
    qint64 m_shadowHandedTo = 0; // the sample after the last one handed over
    std::thread m_shadowThread;
    // The shadow thread's while it is busy, the processing thread's once it is drained.
    qint64 m_shadowUtterance = -1; // the start of the utterance the general decoder is in
    std::deque<HeardLine> m_shadowHeard; // its lines, newest last
    qint64 m_shadowDecoded = 0;   // samples of that utterance decoded
    QString m_shadowLastPartial;  // its running words last given

    // Bias requests and built searches.
    std::mutex m_buildMutex;
    std::condition_variable m_buildCondition;
    std::optional<SpeechBias> m_requested;
    bool m_building = false;
    bool m_buildStop = false;
    bool m_domainDropped = false; // the decoders were freed: the next bias builds its domain
    // The build thread's while it builds (and `unloadModel`'s under the lock while it does not).
    QString m_builtDomainKey;
    QSet<QString> m_dictionaryWords;      // the model's dictionary
    QHash<QString, QString> m_pronounced; // words spelled by espeak-ng
    std::thread m_buildThread;
    struct Built;
    std::shared_ptr<Built> m_built; // waiting for the processing thread
    std::atomic<bool> m_builtWaiting{false};
    QString m_activeSearch = QStringLiteral("general");

    std::mutex m_statsMutex;
    double m_audioSeconds = 0;
    double m_decodeSeconds = 0;
    int m_activity = 0;
    int m_dropsReported = 0; // by takeHealth
    std::deque<std::pair<double, double>> m_speedRing;
};

} // namespace qiv
