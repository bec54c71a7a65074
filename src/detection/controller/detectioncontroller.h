#pragma once

#include "bible/verbatimverseindex.h"
#include "bible/versetextindex.h"
#include "detection/controller/detectionstatus.h"
#include "detection/controller/followmode.h"
#include "detection/controller/identifytrace.h"
#include "detection/controller/inputwindows.h"
#include "detection/controller/recentwords.h"
#include "detection/controller/scripturecuelookup.h"
#include "detection/learning/detectionreplaystore.h"
#include "detection/learning/learnedtranscriptionstore.h"
#include "detection/learning/scripturemishearingstore.h"
#include "detection/learning/songlessonrecorder.h"
#include "detection/learning/songlessonstore.h"
#include "detection/learning/soundslikerules.h"
#include "detection/lyrics/lyricctc.h"
#include "detection/lyrics/lyricscorer.h"
#include "detection/lyrics/lyricsoundconfirmation.h"
#include "detection/lyrics/slidescorer.h"
#include "detection/lyrics/wordindex.h"
#include "model/clock.h"
#include "model/latestjob.h"
#include "model/linetiming.h"
#include "model/slide.h"
#include "scripture/repeatutteranceguard.h"
#include "scripture/spokenreferencetracker.h"
#include "speech/audioscenestatemachine.h"
#include "speech/enginehealth.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <future>
#include <optional>
#include <vector>

class QTimer;

namespace qiv {
class BibleService;
struct VerseHit;
// True when `line` names a reference other than the first one `previousLine` names.
bool namesNewReference(const QString &previousLine, const QString &line);

} // namespace qiv

namespace qiv {

class AutoMoveUndo;
class LyricSoundListener;
class LyricSoundModel;
class OnlineSongIdentifier;
class LiveModel;
class RevozoruvEngine;
class SongRecognizer;
struct SongIdentification;
class Transcriber;

// The folder of the detection stores: the application data folder; empty in test mode and
// outside the program itself (another application name), where the stores stay in memory.
QString detectionStoreFolder();

// Listens to the room through a Transcriber and decides what detection does with what it
// hears: moves, offers or holds slide changes on the engine according to the follow mode.
// Lives on the GUI thread.
class DetectionController : public QObject
{
    Q_OBJECT

public:
    // Where a heard line came from: any back-end, the speech one beside a song ear, the song ear.
    enum class Channel : int { any = 0, speech = 1, song = 2 };
    // The operator's detection focus.
    enum class Focus : int { automatic = 0, song = 1, bible = 2 };
    // What structure follow made of a line.
    enum class StructureFollow : int { wordVote = 0, undecided = 1, held = 2, moved = 3 };
    // What the word-for-word verse search did with a line.
    enum class VerseOffer : int { none = 0, offered = 1, taken = 2 };

    using TranscriberFactory = std::function<std::unique_ptr<Transcriber>()>;
    // Called on the capture thread with every captured block (16 kHz mono).
    using CapturedAudioSink = std::function<void(const std::vector<float> &)>;
    // Called on the capture thread with every captured block (16 kHz mono), under the tap's
    // own mutex.
    using AudioTap = std::function<void(const float *samples, size_t count)>;

    // `factory` replaces how transcribers are made (by default from "detection/backend").
    explicit DetectionController(RevozoruvEngine *engine, QObject *parent = nullptr,
                                 TranscriberFactory factory = {});
    ~DetectionController() override;

    // Collaborators and hooks.
    // The clock of now() and of the housekeeping timers (by default the system's); the running
    // timers start again on it. It outlives the controller.
    void setClock(Clock &clock);
    // Replaces how reloadBackend makes the transcriber (by default from "detection/backend").
    void setTranscriberFactory(TranscriberFactory factory);
    // Where captured audio goes besides the level meters (the audio gate and scene classifier);
    // installed while not listening.
    void setCapturedAudioSink(CapturedAudioSink sink);
    // Installs, or with an empty function removes, the tap of captured audio at any time; a
    // removed tap is never called after this returns.
    void setAudioTap(AudioTap tap);
    Transcriber *transcriber() const { return m_transcriber; }
    ScriptureMishearingStore *mishearings() const { return m_mishearings.get(); }
    // The lines the operator taught detection; a change refreshes the word index.
    LearnedTranscriptionStore *learnedLines() const { return m_learnedLines.get(); }
    // What detection learned of songs; may be null.
    SongLessonStore *songLessons() const { return m_songLessons.get(); }
    DetectionReplayStore *replayStore() const { return m_replayStore.get(); }
    // The recorder of the current service (detectioncontroller_lessons.cpp).
    SongLessonRecorder &lessonRecorder() { return *m_lessonRecorder; }
    // The misheard book words in force (heard word -> book).
    const QHash<QString, QString> &activeMishearings() const { return m_activeMishearings; }
    // Forgets what detection learned (book-name corrections, song lessons and the recorded
    // services) and emits lessonsChanged.
    void resetLessons();
    // ---- Lyric sound and structure follow (detectioncontroller_lyricsound.cpp) ----
    // Replaces how controllers made from now on open the lyric sound model (by default
    // from beside the program).
    using LyricSoundModelFactory = std::function<std::shared_ptr<LyricSoundModel>()>;
    static void setLyricSoundModelFactory(LyricSoundModelFactory factory);
    // Reads "detection/lyricSound" while listening; the lyric-sound listener follows it.
    void applyLyricSoundSetting();
    bool lyricSoundOn() const { return m_lyricSoundOn; }
    // Null without a lyric sound model.
    LyricSoundListener *lyricSoundListener() const { return m_lyricSoundListener.get(); }
    // Null while "detection/structureFollow" is off.
    SlideScorer *slideScorer() const { return m_slideScorer.get(); }
    void refreshLyricSoundCandidates();
    QList<LyricSoundCandidate> lyricSoundCandidates() const;
    QSet<QString> lyricSoundFocusKeys() const;
    // A cue index, -2 - the library position of a library song, or -1.
    int resolveCandidateKey(const QString &key) const;
    void onLyricSoundChunk(const LyricScoreChunk &chunk);
    // `held`: under the floor; `moved`: `match` and `repeating` set.
    StructureFollow followStructure(const QString &line, int liveCue, int liveSlide,
                                    SlideMatch &match, bool &repeating);
    void reloadStructureFollow();
    // The undo record of automatic moves and the block list of refused cues (a child).
    AutoMoveUndo *autoMoveUndo() const { return m_autoMoveUndo; }

    QDateTime now() const;
    bool isListening() const { return m_listening; }
    // The "detection/modelPath" listening started with; empty while not listening.
    QString runningModelPath() const { return m_listening ? m_runningModelPath : QString(); }
    bool isStartPending() const { return m_startPendingOnReload; }
    bool isDemoOn() const { return m_demoOn; }
    bool modelFailed() const { return m_modelFailed; }
    // Song-match confidences below this are ignored; read from "detection/minMatchConfidence"
    // when listening starts, and set at once by the detection settings.
    double liveMinMatchConfidence() const { return m_minMatchConfidence; }
    void setLiveMinMatchConfidence(double value) { m_minMatchConfidence = value; }
    // The last ten seconds of captured audio (filled on the capture thread, cleared when
    // listening starts), for the input check.
    const LevelWindow &levelWindow() const { return m_levelWindow; }
    const BandWindow &bandWindow() const { return m_bandWindow; }
    // True while detection itself is making a move on the engine.
    bool isOwnMove() const { return m_ownMoveDepth > 0; }

    Focus focus() const { return m_focus; }
    void setFocus(Focus focus) { m_focus = focus; }

    // The peak of the input meter since it was last taken.
    float takeMeterPeak() { return m_meterPeak.exchange(0.0f); }

    DetectionStatus statusSnapshot();
    EngineHealth takeEngineHealth();
    void updateShortCommandFastPath();
    // Hands the recogniser the newest bias: the library's lyrics, the current translation and
    // the live song (with the next one); nothing when it is the one already handed over.
    void updateSpeechBias();
    // The scene the input last settled on (AudioScene): while a song is live and the room is
    // heard speaking, the recogniser listens with the mixed model rather than the song's grammar.
    AudioScene heardScene() const { return m_heardScene; }
    // Whole seconds of captured audio since the last one classified as speech.
    int secondsSinceSpeechHeard() const { return m_secondsSinceSpeech.load(std::memory_order_relaxed); }
    // Whether a slide sung to its end waits for its last note to die away.
    bool slideEndWaiting() const { return m_slideEndWait.cue >= 0; }
    bool shortCommandFastPathOn() const { return m_shortCommandFastPath; }
    void moveLive(int cueIndex, int slideIndex);

    // The back-end by its settings word; switching to or from "stub" enters or leaves demo mode.
    void setBackend(const QString &backend);

    // ---- Back-ends, speech models and the song ear (detectioncontroller_backend.cpp) ----
    // Replaces how the song ear, the local transcriber beside the cloud back-end, is made (by
    // default the on-device whisper transcriber).
    void setSongEarFactory(TranscriberFactory factory) { m_songEarFactory = std::move(factory); }
    Transcriber *songEar() const { return m_songEar; }
    QString songEarModelPath() const { return m_songEarModelPath; }
    bool songEarResting() const { return m_songEarResting; }
    bool songEarStartPending() const { return m_songEarStartPending; }
    QString loadedModelPath() const { return m_loadedModelPath; }
    QString freedModelPath() const { return m_freedModelPath; }
    QDateTime idleSince() const { return m_idleSince; }
    void preloadModel();
    void freeIdleModel();
    // The idle-model timer's check: ten minutes after listening stopped, the lyric and word
    // indexes are let go (_lyrics.cpp).
    void dropIdleIndexes();
    // Whether any of the lyric and word indexes is held or being built.
    bool indexesHeld() const;
    void startSongEar();
    bool prepareSongEar(const QString &modelPath);
    void stopSongEar();
    void setSpeechHeard(bool heard);
    // The song-ear wake timer's check.
    void wakeSongEarIfQuiet();
    // Every tenth line: is the Turbo model keeping up on this computer?
    void checkTurboSpeed();

    // ---- Captured audio, input health and power (detectioncontroller_input.cpp) ----
    struct PowerStatus
    {
        bool constrained = false;
        QString text;
    };
    // Mains or battery and the battery saver, read under sysRoot (normally "/sys").
    static PowerStatus readPowerStatus(const QString &sysRoot);
    void setSysRoot(const QString &root) { m_sysRoot = root; }
    void setPowerState();
    bool powerConstrained() const { return m_powerConstrained; }
    bool micLost() const { return m_micLost; }
    void setMicLost(bool lost, const QString &why);
    void wireAudioToRecognizer();
    // Names the input the capture opens, in the detection log.
    void logDetectionInput();
    void reportInputCheck(float peak);
    // The fallback-input check of the status snapshot, at t (ms since the epoch).
    void checkFallbackInput(qint64 t, bool onFallback);
    bool fallbackSilent() const { return m_fallbackSilent; }
    qint64 silentSinceMs() const { return m_silentSinceMs.load(); }

    // Follow modes and suggestions.
    follow::Mode followMode() const { return m_followMode; }
    follow::Mode lastModeBeforeHold() const { return m_lastModeBeforeHold; }
    void setFollowMode(qiv::follow::Mode mode);
    void toggleHold();
    bool gateMove(follow::MoveKind kind, const PendingSuggestion &suggestion);
    // Makes `suggestion` the pending one (unless it was just offered).
    void offer(const PendingSuggestion &suggestion);
    bool mayMove(follow::MoveKind kind);
    std::optional<DetectionSuggestion> currentSuggestion() const;
    QList<DetectionSuggestion> earlierSuggestions() const;
    void clearSuggestions();
    bool dismissSuggestion(const std::function<void()> &fallback);
    void takeCurrentSuggestion();
    void takeEarlierSuggestion(quint64 id);
    void takeSuggestion(const PendingSuggestion &s);

    void switchDemoMode(const QString &oldBackend, const QString &newBackend);
    void saveBeforeDemo(const QString &oldBackend);
    void restoreFollowModeAfterDemo();
    QString leaveDemoAtStartup(const QString &backend);

    // Diagnostics records ("detection-diag.log"), written only while "detection/diagnostics" is on.
    static void writeDiagnostics(const QString &heard, const QString &body);
    static void writeMatchDiagnostics(const QString &heard, const LyricMatch &match,
                                      double threshold, bool jumped);
    static void writeAcousticDiagnostics(const IdentifyTrace &trace);
    static void writeReferenceDiagnostics(const QString &heard, const QString &reference,
                                          const QString &outcome);

    // A final line from a channel (detectioncontroller_lyrics.cpp): noise, cleaning and
    // sounds-like rules, the repeat guard, the histories, scripture, then the lyric follow.
    void ingestFrom(const QString &line, Channel channel, const LineTiming &timing);
    // Rebuilds the lyric scorer and the sounds-like rules over the running order and library,
    // on the index worker; until the new ones come in, the old ones answer.
    void rebuildIndexes();
    // Waits for a rebuild still under way and takes it over, building first what is not built
    // yet: what reads the indexes calls it.
    void ensureIndexes();
    // The recent heard words as a query, recurring words repeated.
    QString weightedQuery() const { return m_recentWords.query(); }
    bool cueAllowedByFocus(int cueIndex) const;
    const WordIndex &wordIndex()
    {
        ensureIndexes();
        return m_wordIndex;
    }
    const LyricScorer &lyricScorer()
    {
        ensureIndexes();
        return m_lyricScorer;
    }
    const SoundsLikeRules &soundsLike()
    {
        ensureIndexes();
        return m_soundsLike;
    }
    const ListeningPeriod &listeningPeriod() const { return m_period; }
    QString lastLine() const { return m_lastLine; }
    // Timing of the line being ingested (start and end -1 when the back-end had none).
    LineTiming lineTiming() const { return m_lineTiming; }

    // ---- Scripture detection and takes (detectioncontroller_scripture.cpp) ----
    // The shell's Bible library (the Bible tab's); may return null.
    using BibleSource = std::function<BibleService *()>;
    // Fetches a chapter of an online translation into `library`, then calls `done` on the
    // GUI thread (never, when the fetch does not answer); `context` bounds its lifetime.
    using ChapterFetcher = std::function<void(BibleService *library, const QString &translation,
                                              const QString &book, int chapter, QObject *context,
                                              std::function<void()> done)>;
    struct ScriptureContext
    {
        QString book;
        int chapter = 0;
    };
    struct VersePosition
    {
        QString book;
        int chapter = 0;
        int verse = 0;
    };
    struct BuiltScriptureCue
    {
        QString cueId;
        BibleReference reference;
    };
    void setBibleSource(BibleSource source) { m_bibleSource = std::move(source); }
    void setChapterFetcher(ChapterFetcher fetcher) { m_chapterFetcher = std::move(fetcher); }
    // Detection's own Bible library, made on first use.
    BibleService &bible();
    bool hearScripture(const QString &line);
    // The line the scripture road hears: the final line, or its utterance's running words
    // where they named a whole reference that the final line lost: the last running words, or
    // earlier ones when the last still name its book and chapter and only lost its verse.
    QString scriptureLineOf(const QString &line, const QStringList &running, double runningFrom,
                            const LineTiming &timing);
    // `bookHeard` false: the book came from the scripture context, so the reference is offered
    // and never taken live by itself.
    bool takeScripture(const QString &heard, const BibleReference &reference,
                       const std::optional<BibleReference> &completes, bool spoken,
                       bool bookHeard = true);
    bool takeBareVerse(const QString &line);
    bool waitForScreenWords(const BibleReference &reference, std::function<void(bool)> take);
    QList<Slide> buildScriptureCue(const BibleReference &reference);
    int findPlannedScriptureCue(const BibleReference &reference);
    void followBibleTranslation();
    QString screenTranslation() const;
    QString detectionVerseText(const BibleReference &reference);
    QString screenVerseText(const BibleReference &reference);
    QString screenVerse(const QString &book, int chapter, int verse);
    ScriptureContext scriptureContext() const { return m_scriptureContext; }
    VersePosition lastVerseReference() const { return m_lastVerseReference; }
    std::optional<BuiltScriptureCue> lastBuiltScriptureCue() const
    {
        return m_lastBuiltScriptureCue;
    }

    // ---- Verse indexes and word-for-word suggestions (detectioncontroller_verses.cpp) ----
    // Builds what no longer matches the detection translation: the keyword and word-for-word
    // indexes on a worker, the other local translations on a pool thread. With `wait` set the
    // two indexes are in place when this returns; otherwise they are taken in when done, or
    // when the first heard line needs them (START does not wait).
    void buildVerseIndexes(bool wait = true);
    // Takes in the verse indexes being built, waiting for them.
    void ensureVerseIndexes();
    // Lets the verse indexes go (ten idle minutes after listening stopped).
    void dropVerseIndexes();
    // `taken`: a verse read aloud taken like a spoken reference.
    VerseOffer offerVerseSuggestions(const QString &line);
    QList<VerseHit> inScreenTranslation(QList<VerseHit> hits);
    // The keyword verse search of a heard line, out through verseSuggestions.
    void searchVerseText(const QString &line);
    const VerseTextIndex &verseTextIndex() const { return m_verseTextIndex; }
    const VerbatimVerseIndex &verseWordIndex() const { return m_verseWordIndex; }
    const VerbatimVerseIndex &otherVersionsIndex() const { return m_otherVersionsIndex; }

    // ---- Relative moves and spoken verse navigation (detectioncontroller_relative.cpp) ----
    bool tryRelative(const QString &line);
    void spokenVerseNav(const QString &line);
    bool readSpokenVerseNav(const QString &line);
    // Indices of the phrases not acted on before, by the line's timing or the position key.
    QList<int> admitSpokenMoves(const QList<HeardPhrase> &phrases, int lineWords);
    QString positionKey() const;

    // ---- Song identification (detectioncontroller_songid.cpp) ----
    // An optional starting slide of a song take.
    struct SlideHint
    {
        int slide = 0;
        bool set = false;
    };
    // The figures a certainty is judged from.
    struct MatchEvidence
    {
        double score = 0;
        bool isSongLead = false;
        double ratio = 0;
        double threshold = 0;
    };
    bool decideSong(const QString &line, const QDateTime &now);
    // True while the room is heard singing, or when no scene has been heard at all (lines
    // without captured audio): only then may a song other than the live one be taken.
    bool roomIsSinging() const;
    // Whether the heard line is evidence enough to take `cueIndex` (a cue or a library song,
    // not the live one): its words hold a run of one of the song's lines, more of it than of
    // the live song, and that on two different lines in a row unless it is the next song of
    // the plan. `hint` is set to the slide holding the line heard.
    // `scorerConfirms`: the lyric scorer confirms `cueIndex`; then, with no song live that is
    // still being followed, the grammar's words alone may take the next song. `scorerLeads`:
    // `cueIndex` is the scorer's first, confirmed or not.
    bool songChangeHeard(int cueIndex, int next, const QString &line, const QDateTime &now,
                         SlideHint &hint, QString &why, bool scorerConfirms = false,
                         bool scorerLeads = false);
    // Whether the live cue is a song the room has sung and followed whose last slide is not
    // reached yet, with no speech heard since its last line.
    bool liveSongStillFollowed() const;
    // Whether the grammar's words alone may take the plan's next song `next`: no song is live
    // that is being followed or, before anything was sung, about to be, and `next` was not up
    // unfollowed while the room sang.
    bool grammarMayTakeNext(int next) const;
    // Whether a piece of a line of the plan's song `cueIndex` (`run`), not a line, takes it: it
    // is the plan's last song not sung yet and no song being sung is live, or it is the plan's
    // `next` with no song live or the live song sung and ended by speech or its last slide; and
    // pieces of its lines came on through a stretch of singing, each confirmed by the scorer (a
    // word of `next` the scorer leads on, sung by the free model's few words over it, is one
    // too). Counts the piece.
    bool songHeardInPieces(int cueIndex, int next, const QString &key, const QString &line,
                           const LineInOrder &run, const LineInOrder &onLive, const QDateTime &now,
                           bool scorerConfirms, bool scorerLeads, QString &why);
    // Notes a line that fit the live song; two make it sung and followed.
    void noteSongSung(const QString &cueId);
    // A song already up when the room began to sing, and up through half a minute of it, was
    // sung even where the recogniser heard none of its lines: the plan goes on after it.
    // Called when the scene or the live cue changes; the caller brings the bias up to date.
    void noteMusicWhileLive();
    // The slide a take of `cue` starts on: the one holding the heard line when its words tell
    // it (`hint`), else the first verse.
    int startingSlide(const Cue &cue, int cueIndex, SlideHint hint) const;
    void noteSongLineFit(const QString &line);
    // Whether words of `lines` heard through a constrained search (`m_songLineTiming`, its
    // words `heard`) are backed by what could have come out otherwise: the free language
    // model's words of the same audio naming one of those lines that `heard` names too, more
    // of them than of the live song's, or the constrained path's acoustic score clearly above
    // that of a free line of the same audio. Lines of a free search back themselves.
    // `fit`, where given: how much better per frame the constrained path fits than the free
    // model's line of the same audio, as a share of the latter (NaN when either is unknown).
    bool heardFreely(const QStringList &heard, const QStringList &lines,
                     const QStringList &liveLines, QString &why, double *fit = nullptr) const;
    // The free model's best score per frame of the audio of `t` (0 when it has none), and its
    // words of that audio into `words`, where given.
    double freeModelAcoustic(const LineTiming &t, QStringList *words) const;
    // How much better per frame the constrained path of `t` fits than the free model's line of
    // the same audio, as a share of the latter; NaN when either is unknown.
    double grammarFit(const LineTiming &t) const;
    // The free model's words over that audio (-1: no line of it yet; 0 once it gave lines
    // before and after it and none over it), and the most that are sung, not spoken: a word and
    // a half a second.
    int freeWordsOver(const LineTiming &t) const;
    static int sparseWordsOver(const LineTiming &t);
    // Whether the live song has plausibly ended: its last slide is live, or a pause, speech or
    // another cue came since the last line that fit it; `why`, where given, says which.
    bool liveSongEnded(QString *why = nullptr) const;
    // `sung`: a line of it heard, rather than the song just put up.
    void noteLiveSongHeard(const QString &cueId, double lineEnd, bool sung = true);
    // Whether a change held for the free model's line may still be taken: listening and
    // following, nothing else put up since, and held no more than ten seconds.
    bool changeStillOpen(int cue, int liveCue, const QDateTime &at) const;
    void retryUnbackedChange(const LineTiming &freeTiming);
    // Counts the pieces again once the free model's line of one of them came.
    void retryPiecesOnFreeLine(const LineTiming &freeTiming);
    // Takes `cue`, held until the free model's line came.
    void takeOnFreeLine(int cue, SlideHint hint, const QString &line, const QString &why);
    void noteFreeLine(const QString &text, const LineTiming &timing);
    // `offerFromLibrary`: a song the plan does not hold is offered, even in follow mode.
    bool takeSong(int cueIndex, double confidence, SlideHint hint, const QString &line,
                  bool offerFromLibrary = false);
    int nextSongInPlan() const;
    // The song made ready before a reading detection put up, taken back once the reading has
    // stopped and the room sings.
    bool readySongBackAfterReading(const QString &line);
    // How long the rest of a reading's passage after the verse on Program takes to read.
    qint64 passageLeftMs(const Cue &reading);
    void noteDisplacedReadingHeard(const QString &line);
    static bool planOrderOn();
    static MatchCertainty matchCertainty(const MatchEvidence &evidence);
    static QString certaintyWord(MatchCertainty level);
    static QString foldSongTitle(const QString &text);
    void maybeIdentifyOnline();
    void identifyOnline(const SongIdentification &result);
    // Makes (once) the song recogniser and reads the Song Bank file off the GUI thread;
    // startSongRecognizer takes it up while still listening.
    void loadSongBank();
    void startSongRecognizer();
    void onAcousticMatch(const QString &title);
    void onAcousticTiming(const QString &title, double seconds);
    void onAcousticLost();
    // The operator took a detection move back: the song and acoustic locks on that cue go.
    void releaseLocksForCue(const QString &cueId);
    SongRecognizer *songRecognizer() const { return m_songRecognizer; }
    OnlineSongIdentifier *onlineIdentifier() const { return m_onlineIdentifier.get(); }
    int lockedSongCue() const { return m_lockedSongCue; }
    int acousticLockCue() const { return m_acousticLockCue; }
    QDateTime lockedSongAt() const { return m_lockedSongAt; }

Q_SIGNALS:
    void cloudUnreachable();
    void songIdentified(QString title, int cueIndex);
    void songLost();
    void micLostChanged(bool lost);
    void chosenInputBack();
    void listeningChanged(bool on);
    void confidenceChanged(double confidence);
    void jumped(int cueIndex, int slideIndex, double confidence);
    void transcriberUnavailable(QString reason);
    void transcriptPartial(QString text);
    void transcriptFinal(QString text);
    void bibleDetected(QString reference, QString verseText);
    void scriptureHeard(QString reference, bool mayDisplay);
    void songHeardOnline(QString title, QString songSelectUrl);
    void modelTooSlow();
    void followModeChanged(qiv::follow::Mode mode);
    void demoModeChanged(bool on);
    void suggested(QString title, QString detail);
    void suggestionsChanged();
    void lessonsChanged();
    void autoMoved(QString text);
    void modelPreparing(bool busy);
    void verseSuggestions(QList<qiv::VerseHit> hits);
    void decision(QString kind, int cueIndex, int fromSlide, int toSlide, double confidence);

public Q_SLOTS:
    void start();
    void stop(const QString &reason);
    void stop();
    void reloadBackend();
    void ingest(const QString &line);
    void ingestSpeech(const QString &line);
    void ingestSong(const QString &line);
    void ingestTimed(const QString &line, const qiv::LineTiming &timing);
    // The Song Bank changed (the settings dialog saved it): the recogniser reloads it.
    void songBankChanged();

private:
    void connectTranscriber(Transcriber *transcriber);
    void stopTranscribers();
    void onFinalTiming(const LineTiming &timing);
    void onFinalText(const QString &text);
    // What the free language model heard beside a constrained search (detectioncontroller_songid.cpp).
    void onFreeHeard(const QString &text, const LineTiming &timing, bool ended);
    void onModelPreloaded(bool ok, double seconds);
    void onSongEarLoaded(bool ok, double seconds);
    void startHousekeepingTimers();
    void onAudioCaptured(const std::vector<float> &block);
    void onOperatorTake();
    // The operator put up a song sung before once the plan's last song was sung: it and the songs
    // after it count as not sung again.
    void againFromSongPutUp();
    // ---- Lessons (detectioncontroller_lessons.cpp) ----
    void wireLessons();
    // Migrates captured lines and readies what the index worker compiles the lessons from.
    void applyLessons();
    void noteTakeForSongLessons();
    void learnScriptureFromTake();
    // The song decision's tick of the recorder (the live song, then a watch whose time is up).
    void noteSongForLessons();
    void startLessonReplayCheck();
    void checkSongStart();
    void resetMatchingState();
    void resetLineHistories();
    // A near repeat of the channel's last line is the same audio heard again (_lyrics.cpp).
    bool isEcho(Channel channel, const LineTiming &timing) const;
    // The score a move within the live song needs (_lyrics.cpp).
    double jumpFloor(int toSlide, int liveSlide) const;
    void refreshLearnedLines();
    // The running order, library or lessons changed: rebuilt at once while listening, else
    // let go until they are read (_lyrics.cpp).
    void indexesOutdated(bool learnedLines);
    void followLyrics(const QString &heard);
    // A slide sung to its last line gives way to the slide the room sings next (_lyrics.cpp).
    void followToSlideEnd(const QString &heard);
    // A slide sung to its end while its last note is still held moves once the note has died
    // away, the next line is heard, a second of audio has passed or 1.5 s (_lyrics.cpp).
    void moveAtSlideEnd(int cue, int from, int to, double score);
    void endSlideEndWait();
    void checkSlideEndWait();
    void dropSlideEndWait();
    int slideSungAfter(const QList<Slide> &slides, int liveCue, int liveSlide) const;
    // A move back to the slide the song goes on to (a refrain written once) from a slide sung
    // through is the song's next, not a jump (_lyrics.cpp).
    bool goesOnFromSungSlide(const QList<Slide> &slides, int liveCue, int liveSlide, int toSlide) const;
    // The running line while the room sings: the next song of the plan, or the slide begun
    // after one left at its end, moves on the words heard so far (_lyrics.cpp).
    void hearPartial(const QString &text);
    bool takeNextSongHeardEarly(const QString &heard);
    void placeSlideBegunAfterEnd(const QString &heard);
    // The running line begins another slide of the live song after the live one was sung
    // through (its end not heard): that slide goes up while its first line is sung.
    void beginSlideInRunningLine(const QString &heard);
    // The live song's slides while its live slide is a text slide whose lines are being heard
    // while it is live (the lines kept are its); empty otherwise.
    QList<Slide> liveSlideHeardSlides() const;
    // Puts up the slide begun in the running line (`how`: "not" or "after" the live slide, for
    // the log).
    void putUpSlideBegun(int cue, int liveSlide, int to, const QString &heard, const QString &how);
    void assertGuiThread() const;
    void makeLyricSound();
    void wireLyricSound();
    void resetLyricSoundState();

    // Collaborators and hooks.
    QPointer<RevozoruvEngine> m_engine;
    QPointer<LiveModel> m_live;
    Transcriber *m_transcriber = nullptr;
    Transcriber *m_songEar = nullptr;
    TranscriberFactory m_transcriberFactory;
    CapturedAudioSink m_capturedAudioSink;
    std::mutex m_audioTapMutex;
    AudioTap m_audioTap;
    std::shared_ptr<ScriptureMishearingStore> m_mishearings;
    std::shared_ptr<LearnedTranscriptionStore> m_learnedLines;
    std::shared_ptr<SongLessonStore> m_songLessons;
    std::shared_ptr<DetectionReplayStore> m_replayStore;
    std::optional<SongLessonRecorder> m_lessonRecorder;
    QHash<QString, QString> m_activeMishearings;
    QList<SongLesson> m_lessonsToCompile; // the active lessons the next index build compiles
    bool m_lyricSoundOn = false;
    QString m_runningModelPath;
    AutoMoveUndo *m_autoMoveUndo = nullptr;
    Clock *m_clock = &Clock::system();
    // The idle-model check (a minute), the song ear's wake (2 s), the power check (30 s), the
    // preload after start-up (2 s), the look at a slide end waiting (a quarter second) and the
    // quiet after a step of the reading (4 s).
    ClockTimer m_idleModelTimer{Clock::system()};
    ClockTimer m_songEarWakeTimer{Clock::system()};
    ClockTimer m_powerTimer{Clock::system()};
    ClockTimer m_preloadTimer{Clock::system()};
    ClockTimer m_slideEndTimer{Clock::system()};
    ClockTimer m_stepAheadQuietTimer{Clock::system()}; // nothing heard after a step of the reading

    // Listening state.
    bool m_listening = false;
    bool m_startPendingOnReload = false;
    QDateTime m_idleSince;
    QString m_loadedModelPath;
    QString m_freedModelPath;
    bool m_mainModelPreparing = false;
    bool m_songEarPreparing = false;
    bool m_modelFailed = false;
    double m_minMatchConfidence = 0.5;
    bool m_songMode = false;
    Focus m_focus = Focus::automatic;
    bool m_shortCommandFastPath = false;
    int m_ownMoveDepth = 0;

    // Transcript context.
    LineTiming m_lineTiming;
    LineTiming m_pendingTiming;
    bool m_hasPendingTiming = false;
    QString m_lastLine;
    QString m_previousLine;
    QHash<Channel, QString> m_lastLineByChannel;
    QHash<Channel, QDateTime> m_lastLineAtByChannel;  // when that line was accepted
    QHash<Channel, double> m_lastLineEndByChannel;    // its audio end, -1 untimed
    QDateTime m_lastSpeechLineAt;
    // A song line heard within this of a spoken line, or of the room's turn from speaking to
    // music, may be that speech through the grammar.
    static constexpr qint64 kRightAfterSpeechMs = 6000;
    bool rightAfterSpeech(const QDateTime &now) const;
    // Up through a minute of singing (no line of it need have been heard), and the room has
    // spoken since.
    bool spokenSinceSungUnheard(const QString &cueId) const;

    // Lyric matching.
    WordIndex m_wordIndex;
    LyricScorer m_lyricScorer;
    SoundsLikeRules m_soundsLike;
    size_t m_soundsLikeLyrics = 0;
    SoundsLikeTable m_soundsLikeLearned; // the learned substitutions the rules hold
    bool m_soundsLikeBuilt = false;
    RecentWords m_recentWords = RecentWords::make(3, 2, 3, 3);
    QList<QPair<QString, QDateTime>> m_recentLines;
    QList<QPair<QString, QDateTime>> m_recentSongLines;
    QStringList m_songLinesForOnlineId;
    QList<LineTiming> m_songLineTimings; // the audio of each of m_songLinesForOnlineId
    // The live slide the lyric follow last saw, and since when.
    int m_slideUpCue = -1;
    int m_slideUpIndex = -1;
    QDateTime m_slideUpSince;
    int m_voteTargetCue = -1;
    int m_voteTargetSlide = -1;
    QDateTime m_voteAt;
    // The furthest slide the live song has reached: the slide after it is its next.
    int m_furthestCue = -1;
    int m_furthestSlide = -1;
    // The lines heard while the live slide has been live (the newest eight).
    QStringList m_linesOnLiveSlide;
    int m_linesOnLiveCue = -1;
    int m_linesOnLiveSlideIndex = -1;
    // The slide left at its end for the one sung after it (cue -1: none).
    int m_slideEndCue = -1;
    int m_slideEndFrom = -1;
    int m_slideEndTo = -1;
    bool m_slideEndPlaced = false; // the slide begun after it was placed from the running line
    // The slide end waiting for its last note to die away (cue -1: none).
    struct SlideEndWait
    {
        int cue = -1;
        int from = -1;
        int to = -1;
        double score = 0;
        QDateTime since;
    };
    SlideEndWait m_slideEndWait;
    std::atomic<bool> m_slideEndWaiting{false}; // read and cleared on the capture thread
    std::atomic<int> m_slideEndFramesLeft{0};   // audio frames still to wait through

    // Song tracking.
    int m_lockedSongCue = -1;
    int m_songStartCue = -1;
    int m_songStartSlide = -1;
    int m_acousticLockCue = -1;
    int m_acousticLockSlide = -1;
    QString m_lockedSongId;
    QDateTime m_lockedSongAt;
    // The last song cue that was live, whoever put it up.
    QString m_lastLiveSongId;
    // The songs sung and followed since listening began (two lines heard fitting each while it
    // was live), last sung last, and the lines that fit the live song so far.
    QStringList m_songsSung;
    // A song up and not sung yet (made ready) that a verse detection put up took the place of;
    // the lines sung since the reading stopped, and when the free model last heard the passage.
    struct ReadySongDisplaced
    {
        QString songId;
        int sungLines = 0;
        QDateTime passageHeardAt;
        int verseShown = -1; // the verse on Program, and since when
        QDateTime verseShownAt;
        bool passageWaitLogged = false;
    };
    ReadySongDisplaced m_readySongDisplaced;
    // The passage a song made ready came back over, and when: its last words, read on under
    // the first notes, are offered for a while rather than put up over the song again.
    ScriptureContext m_readingLeftForSong;
    QDateTime m_readingLeftForSongAt;
    // The song that was live when the room began to sing, since when, and the runs of speech
    // heard before that.
    QString m_musicSongId;
    QDateTime m_musicSince;
    int m_musicSinceSpeechRuns = 0;
    // The last song up through a minute of singing, and the runs of speech heard before that
    // singing began.
    QString m_musicSungCueId;
    int m_musicSungSpeechRuns = 0;
    // A song taken by ear once what was up had ended, until its singing is timed.
    QString m_takenAfterEndId;
    QDateTime m_musicAfterSpeechAt; // when the room last turned from speaking to music
    QString m_fitLinesCueId;
    int m_fitLines = 0;
    // Sung lines heard while a song was live that fit it nowhere, by its cue id.
    QHash<QString, int> m_unfitWhileLive;
    // Song lines in a row that fit the locked song nowhere: from two on, it is left.
    int m_linesOffSong = 0;
    // Heard lines that held a run of a line of a song other than the live one, by the song's
    // key: the last line's position in the song, how many different lines in a row, when.
    struct ChangeEvidence
    {
        int line = -1;
        int lines = 0;
        // The song's lines heard one after another in its order up to now (whether or not each
        // counted as its singing), and the last of them.
        int inOrder = 0;
        int orderLine = -1;
        bool afterSpeech = false; // a line of it came right after the room spoke
        // Pieces of its lines (two words or more, not a line; after one, a word the scorer
        // confirms) while the room sang on, from when.
        int pieces = 0;
        QDateTime piecesFrom;
        // Each piece's audio and how its path fits it against the free model's (NaN until known).
        struct PieceFit
        {
            LineTiming timing;
            double fit;
            QDateTime at;
            bool word = false; // a word of it, the free model's words of its audio few
            int freeWords = -1; // the free model's words of its audio, once known
            bool afterSpeech = false; // heard right after the room spoke
        };
        QList<PieceFit> piecesFit;
        QDateTime at;
        double runningFrom = -1; // the utterance of the running line that gave it
    };
    QHash<QString, ChangeEvidence> m_changeEvidence;
    // A piece heard right after the room spoke is sung once the free model's words over it are
    // known and few.
    bool pieceSung(const ChangeEvidence::PieceFit &piece) const;
    // The song the pieces are of, and where the plan stood when the last came.
    struct PiecesContext
    {
        int cue = -1;
        int liveCue = -1;
        QString key;
        QString line;
        bool lastLeft = false; // the plan's last song not sung yet
        QString ended; // how the live song ended
    };
    // Whether the pieces heard so far tell the song; `why` says how many or which.
    bool piecesTellSong(ChangeEvidence &evidence, const PiecesContext &context,
                        const QDateTime &now, QString &why);
    // The room spoke, or turned from speech to music, since the last piece.
    bool spokeSinceLastPiece(const ChangeEvidence &evidence) const;
    // Pieces short of a take while the free model's line of one of them is still to come.
    struct PiecesAwaitingFree
    {
        PiecesContext context;
        QDateTime at;
    };
    PiecesAwaitingFree m_piecesAwaitingFree;
    // The live song's own lines heard in its order in this stretch of music since it went live;
    // from two on (or once detection took it on its lines) the room is singing it.
    ChangeEvidence m_liveOrder;
    QString m_liveOrderCueId;
    bool m_liveSongBegun = false;
    void noteLiveSongInOrder(const Cue &cue, const QString &heard);
    // The live song is not sung yet and its lines in this stretch of music came right after the
    // room spoke.
    bool liveSongUnbegunAfterSpeech(const QString &cueId) const;
    // Counts `heard`, naming `run` of the song's `lines`, into the order of the lines heard.
    void noteLinesInOrder(ChangeEvidence &evidence, const QStringList &heard,
                          const LineInOrder &run, const QStringList &lines, const QDateTime &now);
    // The timing of the line or running line the song decision weighs.
    LineTiming m_songLineTiming;
    LineTiming m_partialTiming; // of the running line next to come
    // The language model's running words of one utterance, oldest first, and its start, until a
    // line ends.
    QStringList m_runningSpeech;
    double m_runningSpeechFrom = -1;
    // The free language model's lines of the last seconds beside a constrained search, and its
    // running words.
    struct FreeLine
    {
        QString text;
        LineTiming timing;
        QDateTime at;
    };
    QList<FreeLine> m_freeLines;
    FreeLine m_freeRunning;
    // A change to the next song heard through the constrained search alone: weighed again
    // once the free language model's line of that audio comes.
    struct UnbackedChange
    {
        int cue = -1;
        int liveCue = -1;
        QString line;
        LineTiming timing;
        QDateTime at;
        bool confirmed = false; // the lyric scorer confirmed the song on that line
    };
    UnbackedChange m_unbackedChange;
    // The last line that fit the live song: when, where it ended on the audio clock, and the
    // seconds heard as speech until then.
    QDateTime m_liveFitAt;
    double m_liveFitEnd = -1;
    bool m_liveFitHeard = false; // a line of it, not only its put-up
    // The song lines of four words or more heard in the last 20 s, fit or not: their start and
    // end on the audio clock, and when each came.
    struct SungLine
    {
        double start = -1;
        double end = -1;
        QDateTime at;
    };
    QList<SungLine> m_sungLines;
    int m_liveFitSpeechRuns = 0;
    QString m_liveFitCueId;
    bool m_lineIsSpeech = false; // the line being decided came from the speech channel
    bool m_onlineIdAttempted = false;
    int m_onlineNoMatchCount = 0;
    QString m_lastOnlineTitle;
    QDateTime m_lastOnlineAt;
    SongRecognizer *m_songRecognizer = nullptr;            // a child, made by loadSongBank
    std::atomic<SongRecognizer *> m_recognizerFeed{nullptr}; // read on the capture thread
    std::unique_ptr<OnlineSongIdentifier> m_onlineIdentifier;
    void setSongMode(bool on);

    // Scripture tracking.
    SpokenReferenceTracker m_referenceTracker;

    // Suggestions.
    follow::Mode m_followMode = follow::follow;
    follow::Mode m_lastModeBeforeHold = follow::follow;
    bool m_demoOn = false;
    std::function<follow::Mode()> m_getMode;
    std::function<void(follow::Mode)> m_setMode;
    PendingSuggestion m_pendingSuggestion;
    QList<PendingSuggestion> m_suggestionHistory;
    quint64 m_suggestionCounter = 0;

    // Song ear, model housekeeping and power.
    TranscriberFactory m_songEarFactory;
    QString m_songEarModelPath;
    bool m_songEarModelLoaded = false;
    bool m_songEarStartPending = false;
    bool m_songEarResting = false;
    QDateTime m_lastSpeechAt;
    bool m_powerConstrained = false;
    QString m_sysRoot = QStringLiteral("/sys");
    int m_speedCheckCalls = 0;
    int m_slowRounds = 0;

    // Input health.
    bool m_audioWiredToRecognizer = false;
    std::atomic<bool> m_inputCheckWired{false};
    std::atomic<bool> m_inputChecked{false};
    float m_inputCheckPeak = 0;
    ClockElapsedTimer m_inputCheckClock;
    bool m_micLost = false;
    bool m_onFallbackInput = false;
    bool m_fallbackSilent = false;
    std::atomic<qint64> m_silentSinceMs{0};
    qint64 m_fallbackSinceMs = 0;
    std::atomic<float> m_statusPeak{0.0f};
    std::atomic<float> m_meterPeak{0.0f};
    BandWindow m_bandWindow;
    LevelWindow m_levelWindow;
    HeldSound m_heldSound;
    AudioSceneStateMachine m_sceneTracker; // pushed on the capture thread
    AudioScene m_heardScene = AudioScene::idle; // GUI thread
    // A turn to music heard while the verse on Program was being read word for word, held
    // until a line is heard that is not the reading (GUI thread).
    bool m_musicTurnHeld = false;
    QDateTime m_readingHeardAt; // the last step, or line read, of the reading on Program
    std::atomic<int> m_sceneSecondsHeard{0}; // seconds classified as speech or music since start
    std::atomic<int> m_secondsSinceSpeech{0}; // whole seconds since one classified as speech
    // Stretches of speech since start: three of five seconds in a row classified as speech (a
    // verse sung by voices alone has one or two that sound like speech between its lines).
    std::atomic<int> m_speechRunsHeard{0};
    std::atomic<unsigned> m_lastSecondsSpeech{0}; // one bit a second, the newest lowest
    float m_lastSecondPeak = 0;
    ClockElapsedTimer m_peakTimer;

    ListeningPeriod m_period;

    // Lyric sound and structure follow.
    LyricSoundConfirmation m_lyricSoundConfirmation;
    SlideScorerSettings m_slideScorerSettings;
    std::unique_ptr<SlideScorer> m_slideScorer;
    // Reset first by the destructor: its scoring thread is joined before the rest goes.
    std::unique_ptr<LyricSoundListener> m_lyricSoundListener;

    // ---- Scripture detection and takes (detectioncontroller_scripture.cpp) ----
    bool takePlannedScripture(const QString &heard, const QString &ref, int cueIndex,
                              const QString &outcomePrefix, bool offerOnly);
    // gateMove for a scripture take; `offerOnly` offers it where follow mode would take it.
    bool gateScripture(const PendingSuggestion &suggestion, bool offerOnly);
    QString heldBy(bool offerOnly) const;
    // Whether the context's book was heard or read recently enough to complete a verse in.
    bool scriptureContextFresh(const QString &book) const;
    // The slide of the live scripture cue that shows this one verse, or -1.
    int livePassageSlide(const BibleReference &reference) const;
    // Whether this one verse comes right after the verse on the live scripture cue's last slide.
    bool followsVerseOnProgram(const BibleReference &reference) const;
    // The verse read word for word with the rest of its chapter when that chapter was named
    // alone within the last 30 s (to the end of a range heard that holds it); otherwise the
    // verse.
    BibleReference readingPassage(const BibleReference &reference);
    // The running line while a passage is live: the first words of the verse after the one
    // on screen, or the end of the verse on screen, step to the next verse's slide before the
    // line that holds them is ended.
    bool followReadingAhead(const QString &running);
    // A running or ended line while the live cue holds one verse: five words of the verse
    // after it put that verse up with the rest of its chapter, to be followed.
    bool readingGoesOnPastLiveCue(const QString &line);
    // The verse on Program when the live cue holds that one verse and its last slide is live.
    std::optional<scripturelookup::SlideVerse> oneVerseOnProgram() const;
    // An ended line that ends the verse on screen, with more of that verse in it or in the
    // lines just before, steps to the next verse's slide (a verse the recogniser gave in
    // pieces too small to be matched). With one verse on Program, the line may go on with the
    // verse after it (`readingGoesOnPastLiveCue`).
    // `constrained`: the line was decoded through a grammar.
    bool stepAtVerseEnd(const QString &line, bool constrained = false);
    // The live scripture cue, the slide of the verse after the one on the live slide, and that
    // verse; none when the live cue shows no passage or the verse after has no later slide.
    struct ReadingStep
    {
        int live = -1;
        int next = -1;
        scripturelookup::SlideVerse shown;
    };
    std::optional<ReadingStep> nextVerseOnProgram() const;
    // The final lines of the last 8 s, joined.
    QString linesJustHeard() const;
    // Whether `line` ends the verse `shown` and `heard` holds two runs of it the verse after
    // lacks.
    bool endsVerseOnScreen(const QString &line, const QString &heard,
                           const scripturelookup::SlideVerse &shown);
    // `byItsWords`: stepped on words only the verse stepped to holds (`readingChapterFollowed`).
    void stepReading(const QString &heard, const ReadingStep &step, const QString &how,
                     bool byItsWords = false);
    // The running line with no passage live: five words in order of a verse of the chapter
    // announced within 30 s put that verse up with the rest of the chapter (`readingPassage`).
    bool beginAnnouncedReading(const QString &running);
    // Runs of three words of `heard` that verse `verse` of the chapter holds and `other` not.
    int runsOnlyIn(const QString &heard, const QString &book, int chapter, int verse, int other);
    // A numbered book heard without its number: the one book of that name with the chapter
    // and verse is taken; of several, the first is offered until the words read decide.
    bool takeNumberlessBook(const QString &line, const QList<BibleReference> &fits);
    // Several readings fit what was heard: the first is offered, never sent to Program, and
    // the words read next decide among them (`settleNumberlessBook`).
    bool offerUntilWordsDecide(const QString &line, const QList<BibleReference> &fits,
                               const QString &why);
    bool settleNumberlessBook(const QString &line);
    // A passage read aloud known from its words alone: a stretch of the line's words found in
    // one verse only, after such words of that verse or of one of the two before it in an
    // earlier line of the last 20 s, or after words of them that other verses hold too
    // (`readBefore`), or after a range of verses heard that holds it, its chapter lost
    // (`rangeHolds`), or after its chapter was announced, its verses lost (`chapterAnnounced`);
    // there three words of an ended line that only that verse of the translation holds do.
    // Its verse, unless a verse of that chapter is on Program. A stretch is looked for in the
    // line with the one before it; one going on from a stretch already heard is that one, not a
    // second. A running line gives only a verse after the earlier words'.
    // With none of these, an ended line may give a verse read in stretches (`readInStretches`).
    // Such a verse of the passage on Program is not given; `inLivePassage` then holds it.
    std::optional<BibleReference> readingByWords(const QString &line, bool running = false,
                                                 std::optional<BibleReference> *inLivePassage
                                                 = nullptr);
    // The verse of the chain's chapter, one of the two before its own, that the recent lines
    // before this one hold three runs of, or two uncommon words of (`uncommonWordsBefore`):
    // the reading's earlier words.
    std::optional<int> readBefore(const VerbatimChain &chain, bool running);
    // The later of the two verses before the chain's that `earlier` holds two uncommon words
    // of, in their order and not in the chain's verse (`readBefore` without runs).
    std::optional<int> uncommonWordsBefore(const VerbatimChain &chain,
                                           const QString &earlier);
    // The latest of the two verses before `reference` in its chapter that was suggested from
    // its words in a line of the last 20 s before this one.
    std::optional<int> suggestedJustBefore(const BibleReference &reference) const;
    // The verses suggested from their words in the last 20 s (`noteVersesSuggested`), which
    // `readBefore` counts as the reading's earlier words too.
    void noteVersesSuggested(const QList<VerseHit> &hits);
    QList<std::pair<BibleReference, QDateTime>> m_versesSuggested;
    // A verse whose words an ended line reads to its end, after a stretch of them found in
    // that verse alone in an earlier line of the last 20 s that this line does not go on from,
    // every line between holding two words in a row of it: a reading heard in pieces through
    // the recogniser's slips, its first verse included.
    std::optional<BibleReference> readInStretches(const QString &heard, int lineRunsFrom);
    // Whether the heard line ends with the verse's last words (one slip allowed).
    static bool lineEndsVerse(const QString &line, const QString &verseText);
    // The running line with nothing read on Program: a reading known from its words goes up
    // as its next verse begins, before the line that holds it is ended.
    bool readingBegunByWords(const QString &running);
    // Whether heard speech may be a reading: not under the song focus, nor over a locked song
    // unless the room is heard speaking.
    bool wordsMayBeRead() const;
    // A chapter named whose verse was not heard: the one verse of it that the line's words
    // hold two runs of, one of them its own within the chapter, is offered.
    void offerVerseSaidWithChapter(const QString &line, const BibleReference &chapter);
    // Or, in the lines said within 12 s after it, two words that one verse of the chapter holds
    // and no other of it does, one of them rare in the whole Bible: that verse is offered.
    // True when it was.
    bool offerVerseSaidAfterChapter(const QString &line);
    // Puts that verse up with the rest of its chapter.
    void takeReadingByWords(const QString &line, const BibleReference &reference);
    void offerScreenFallback(const QString &heard, const BibleReference &reference);
    BibleService *shellBible() const;
    std::shared_ptr<BibleService> m_bible;
    // Detection's own Bible read on a worker once the window has settled, so that START does
    // not parse it on the GUI thread; bible() takes it, waiting for it if need be.
    std::future<std::shared_ptr<BibleService>> m_bibleMade;
    void prepareBible();
    // The translation detection matches against for the Bible tab's ("bible/place/translation",
    // or a free one in the language of an online one), empty for none; `tab` gets the tab's.
    QString followedTranslation(QString *tab = nullptr) const;
    BibleSource m_bibleSource;
    ChapterFetcher m_chapterFetcher;
    ScriptureContext m_scriptureContext;
    QDateTime m_scriptureBookHeardAt; // the context's book last named or read aloud
    QDateTime m_scriptureBookNamedAt; // the context's book last named
    VersePosition m_lastVerseReference;
    // A chapter named with its book but no verse (a reading announced whose verses were lost),
    // and when; a verse of it read word for word soon after goes up with the verses after it.
    ScriptureContext m_announcedChapter;
    QDateTime m_announcedChapterAt;
    // A chapter named in a sentence with its book and no verse, and when, until the lines
    // after it give its verse or a verse of it goes up (`offerVerseSaidAfterChapter`).
    ScriptureContext m_chapterNamedAlone;
    QDateTime m_chapterNamedAloneAt;
    // The readings that fit a reference heard without its book's number or with a number
    // that may be its twin, and when.
    QList<BibleReference> m_numberlessFits;
    QDateTime m_numberlessAt;
    // Stretches of heard words found in one verse only (`readingByWords`).
    QList<std::pair<VerbatimChain, QDateTime>> m_readingChains;
    int m_readingChainBefore = 0; // the verse of the earlier words; -1: read in stretches
    int m_inLivePassageAfter = 0; // that verse, for one of the passage on Program
    // Shorter stretches (two runs) found in one verse only, with the heard text's runs that
    // make them (`readInStretches`).
    struct ReadingPiece
    {
        VerbatimChain chain;
        QSet<quint64> runs;
        QDateTime at;
    };
    QList<ReadingPiece> m_readingPieces;
    // A range of verses heard as "verses nine to eleven" in a line that named no reference,
    // and when: its chapter was lost, and the words of a verse of it read next name it
    // (`readingByWords`). A reference named with its book clears it.
    struct RangeHeard
    {
        int first = 0;
        int last = 0;
        QDateTime at;
    };
    std::optional<RangeHeard> m_rangeHeard;
    // Whether `verse` lies in the range heard within 20 s, its ends read as heard or as their
    // teen or ty twins.
    bool rangeHolds(int verse) const;
    // The last verse of that range when it holds `verse`.
    std::optional<int> rangeHeardEnd(int verse) const;
    // Whether that chapter was named with its book but no verse (or its reading taken from its
    // words, or stepped on while it counted so) in the last 30 s.
    bool chapterAnnounced(const QString &book, int chapter) const;
    // A step of the reading in that chapter while it counts as announced: it stays so for
    // another 30 s, for as long as the reading is followed verse by verse. A verse of the live
    // passage put up from its words (`byItsWords`) renews it up to 30 s after it lapsed.
    void readingChapterFollowed(const QString &book, int chapter, bool byItsWords = false);
    // The announcement and verse that the running line last put up (`beginAnnouncedReading`).
    std::pair<QDateTime, int> m_announcedReadingTried;
    // The step the running line made at the end of a verse (`followReadingAhead`): the live
    // cue, the slide it stepped to and the verse that ended, so the ended line of that verse
    // does not take the reading back.
    struct VerseEndedAhead
    {
        QString cueId;
        int slide = -1;
        int verse = 0;
        QDateTime at;
    };
    std::optional<VerseEndedAhead> m_verseEndedAhead;
    // A step of the reading to the next verse's slide (`stepReading`, or a verse read to its
    // end): the live cue, the slides stepped from and to, the verse stepped from, and how many
    // ended lines since held no words of the verse stepped to.
    struct StepAhead
    {
        QString cueId;
        int from = -1;
        int to = -1;
        scripturelookup::SlideVerse shown;
        int linesWithout = 0;
        bool ownLineToEnd = false; // stepped on a running line: its ended line is still to come
        double utterance = -1; // where the running line stepped on began, on the audio's clock
        qsizetype ownWords = 0; // the words the line stepped on held
        bool ownEndToCome = false; // as ownLineToEnd, for what was heard after the step
        bool heardAfter = false; // words heard since: another line, or that one running on
    };
    std::optional<StepAhead> m_stepAhead;
    void noteStepAhead(int live, int from, int to, const scripturelookup::SlideVerse &shown,
                       const QString &line);
    // A line heard after a step of the reading, running or ended; a running line's utterance
    // begins at `start` (-1: not known).
    void noteHeardAfterStep(double start, const QString &line, bool running);
    // Nothing heard for a while after a step of the reading at the end of a verse: the reader
    // stopped there, and Program goes back to the verse last read.
    void stepBackWhenQuiet();
    // Whether the step of the reading is still what Program shows; forgets it when not.
    bool stepAheadOnProgram();
    // Steps the reading as `step` says on words of the verse stepped to heard in `line` (`how`
    // in the log), or past it when the line ends it too (`howToItsEnd`).
    void stepOnItsWords(const QString &line, ReadingStep step, const QString &how,
                        const QString &howToItsEnd, bool byItsWords);
    // An ended line after a step of the reading: words of the verse stepped to, or two words
    // side by side of it or the one after (`pairsOnlyIn`), keep it up; two free lines of four
    // words or more without them and without the verse stepped from mean the reading has
    // stopped, and Program goes back to the verse last read. True when it went back.
    bool stepBackWhereReadingStopped(const QString &line, bool constrained);
    // Whether `heard` holds two words side by side, not both stop words, that verse `verse`
    // of the chapter or the one after it holds and `other` does not.
    bool pairsOnlyIn(const QString &heard, const QString &book, int chapter, int verse,
                     int other);
    // Whether this one verse lies one to three verses after the verse on the live scripture
    // cue's last slide, in its chapter: the reading has gone on past the live cue.
    bool readsOnPastLiveCue(const BibleReference &reference) const;
    // A verse named without book or chapter ("verse twenty") while a passage is on Program and
    // no book was heard lately, or only the passage's own: that verse of the passage's chapter.
    bool takeVerseOfReadingOnScreen(const QString &line);
    // Whether the scripture context is the book and chapter of the verse on Program, its book
    // not named in the last 30 s (only its words read).
    bool contextIsPassageOnScreen() const;
    // The last verse of the live slide, when a verse is live.
    std::optional<scripturelookup::SlideVerse> verseOnProgram() const;
    // The verse put up from its words before its end was heard, and when: a verse of its
    // chapter named without a book in the line just after is more likely the rest of its
    // words misheard ("christ died for us" as "verse five boroughs").
    struct VerseBeingRead
    {
        QString cueId;
        BibleReference verse;
        QDateTime at;
        // Put up with no verse before it read, neither a chapter's first verse nor in a range
        // just named, and no reading announced in the last 30 s: a verse quoted rather than a
        // reading begun.
        bool quoted = false;
    };
    QDateTime m_readingAnnouncedAt; // a line announcing a reading last heard
    std::optional<VerseBeingRead> m_verseBeingRead;
    // Whether that verse of the cue at `live` is the verse being read and was quoted: heard to
    // its end, it stays rather than stepping on.
    bool quotedVerseEnded(int live, const QString &book, int chapter, int verse) const;
    // Whether `reference`, named in the line without its book, is heard while the verse put up
    // from its words is still being read; then it is neither put up nor offered.
    bool namedWhileVerseRead(const QString &line, const BibleReference &reference);
    // Whether the line names another chapter or book than this one with the rest of its
    // reference lost; then a verse said next is not completed in this chapter for 30 s.
    bool otherPassageNamed(const QString &line, const QString &book, int chapter);
    // Whether `chapter`, read from the line as a number alone (no chapter word, no verse
    // number), came while the reading on Program is being read: its words misheard.
    bool bareNumberWhileRead(const QString &line, int chapter);
    QDateTime m_otherPassageNamedAt;
    // The last line `otherPassageNamed` judged, against which passage, when and how: both ways
    // a verse named alone is tried may ask of one line, which is judged and logged once.
    struct OtherPassageJudged
    {
        QString line;
        QString book;
        int chapter = 0;
        QDateTime at;
        bool named = false;
    };
    OtherPassageJudged m_otherPassageJudged;
    // While a verse is taken whose reading was heard from words of a verse before it: a verse
    // read to its end then puts up the next one.
    bool m_readingOnFromBefore = false;
    std::optional<BuiltScriptureCue> m_lastBuiltScriptureCue;
    int m_screenWaitGeneration = 0;

    // Verse indexes and the spoken-move memory.
    VerseTextIndex m_verseTextIndex;
    VerbatimVerseIndex m_verseWordIndex;
    QString m_verseWordTranslation;
    QString m_speechBiasKey;
    QString m_speechBiasLiveCue; // the live cue's id when the bias was last worked out
    void onHeardSceneChanged(AudioScene scene);
    // An ended line that reads the verse on Program (or the next) marks the reading heard; one
    // that does not lets a held turn to music stand. A line through the song's grammar
    // (`constrained`) holds only song words: it reads nothing, and lets the turn stand only
    // once the reading has not been heard for a while.
    void noteReadingLine(const QString &line, bool constrained = false);
    // The free model's line of audio the song's grammar heard: where it reads the verse on
    // Program, or a verse of the chapter just announced, the room is still reading and the line
    // is heard as speech.
    void hearReadingInFreeLine(const QString &line, const LineTiming &timing);
    bool lineReadsVerseOnProgram(const QString &line);
    // The verse of the chapter just announced that two runs of the line hold and no other verse
    // of it holds as many.
    std::optional<int> verseOfAnnouncedChapterRead(const QString &line);
    // The keyword and word-for-word indexes built off the GUI thread for one translation.
    struct BuiltVerseIndexes
    {
        QString translation;
        std::optional<VerseTextIndex> text;
        std::optional<VerbatimVerseIndex> words;
    };
    std::future<BuiltVerseIndexes> m_verseBuild;
    VerbatimVerseIndex m_otherVersionsIndex;
    QString m_otherVersionsTranslation;
    int m_otherVersionsGeneration = 0;
    RepeatUtteranceGuard m_spokenMoveGuard;

    // What the index worker builds from one snapshot of the running order and the library.
    struct BuiltIndexes
    {
        LyricScorer scorer;
        bool soundsLikeRebuilt = false;
        SoundsLikeRules soundsLike;
        size_t lyrics = 0;
        CompiledSongLessons lessons;
    };
    void adoptIndexes(BuiltIndexes &&built);
    bool m_indexesWanted = false; // the lyric scorer is to be built before it is read
    bool m_learnedLinesWanted = false; // the word index likewise
    QDateTime m_stoppedAt; // invalid while listening and once the indexes were let go
    // Last member: its thread is joined before anything it was given goes away.
    std::unique_ptr<LatestJob<BuiltIndexes>> m_indexJob;
};

// True when `line` names a reference other than the first one `previousLine` names.
bool namesNewReference(const QString &previousLine, const QString &line);

// True when `line` names a reference other than the first one `previousLine` names.
bool namesNewReference(const QString &previousLine, const QString &line);

} // namespace qiv
