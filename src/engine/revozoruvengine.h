#pragma once

#include "engine/backgroundmedia.h"
#include "engine/cuetiminglog.h"
#include "engine/deckimportresult.h"
#include "engine/livemodel.h"
#include "engine/look.h"
#include "engine/lookmodel.h"
#include "engine/lowerthird.h"
#include "engine/lowerthirdmodel.h"
#include "engine/medialibrary.h"
#include "engine/medialibrarymodel.h"
#include "engine/outputchange.h"
#include "engine/overlaymodel.h"
#include "engine/presentation.h"
#include "engine/routes.h"
#include "engine/runningordermodel.h"
#include "engine/scenesnapshot.h"
#include "engine/screenmodel.h"
#include "engine/servicetiming.h"
#include "engine/songcreditplacement.h"
#include "engine/songlibrarymodel.h"
#include "engine/stagelayout.h"
#include "engine/thememodel.h"
#include "model/contentfields.h"
#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/looklayers.h"
#include "model/media.h"
#include "model/servicetemplate.h"
#include "model/slide.h"
#include "model/theme.h"
#include "store/store.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace qiv {

class MediaPlayout;
class SceneModel;

// A new cue made from a library entry: its id, title, kind, theme and slides.
Cue cueFromLibraryEntry(const LibraryEntry &entry);

// Where the service run stands: not started, running or paused.
enum class ServiceState : int { idle = 0, running = 1, paused = 2 };

// What the pre-show hook is asked about before it goes on the screens.
enum class PreShowKind : int { look = 0 };

// The one object that owns the show: the presentation, the library, the live state and
// the Store they are kept in. Every change of stored state is written through the Store at
// once and then announced by its signal. Lives on the GUI thread.
//
// It owns the models that do the work: RunningOrderModel (the running order, plans, notes),
// SongLibraryModel, MediaLibraryModel, ThemeModel, LookModel (looks, stage layouts, screens),
// OverlayModel (quick screen, holding screen, countdown, lanes), LowerThirdModel, SceneModel
// and LiveModel (what is live and how it moves). A caller that works on one area takes that
// model through its accessor; the engine keeps only what crosses models:
// revozoruvengine.cpp (construction, the clock, persistence),
// revozoruvengine_live.cpp (what going live means for the rest of the show: a lower third
// cue's banner, the cue timing log, the credit line, the background), and one file for each
// further area, named in the sections below.
class RevozoruvEngine : public QObject
{
    Q_OBJECT

public:
    // Asked before something goes on the screens; false refuses it.
    using PreShowHook = std::function<bool(PreShowKind kind)>;

    // One assistant insertion, kept so that it can be taken back.
    struct PlanInsert
    {
        QString cueId;
        QString createdThemeId;
        QString label;
        QString createdSongId;
        QString songId;
    };

    // Opens the library database in the user's data folder.
    explicit RevozoruvEngine(QObject *parent = nullptr);
    // Opens the library database at databasePath.
    RevozoruvEngine(const QString &databasePath, QObject *parent);
    ~RevozoruvEngine() override;

    // --- Function members -------------------------------------------------------------
    // Milliseconds since the epoch; every time stamp of the engine comes from here.
    qint64 clock() const { return m_clock->wallNow().toMSecsSinceEpoch(); }
    // The clock of the engine's time stamps and timers (the auto-advance, a banner's
    // auto-hide), and of the outputs that follow it; the system clock until set.
    Clock &timeSource() const { return *m_clock; }
    void setClock(Clock &clock);
    // Empty: everything may go on the screens.
    const PreShowHook &preShowHook() const { return m_preShowHook; }
    void setPreShowHook(PreShowHook hook) { m_preShowHook = std::move(hook); }

    // --- Show model -------------------------------------------------------------------
    // The running order, its plans and the service's notes.
    RunningOrderModel &runningOrder() { return *m_runningOrder; }
    const RunningOrderModel &runningOrder() const { return *m_runningOrder; }
    // The looks, the stage layouts and the screens and outputs.
    LookModel &lookModel() { return m_lookModel; }
    const LookModel &lookModel() const { return m_lookModel; }
    // The theme library and the active theme.
    ThemeModel &themeModel() { return m_themeModel; }
    const ThemeModel &themeModel() const { return m_themeModel; }
    // The looks workspace and the stage layout editor write their ids through it.
    Store &store() { return m_store; }

    // --- Live state and navigation (LiveModel; what going live means for the rest of the
    // show in revozoruvengine_live.cpp)
    LiveModel &live() { return m_live; }
    const LiveModel &live() const { return m_live; }
    // The live slide's own media behind its words, or the background layer's.
    BackgroundMedia effectiveBackgroundMedia() const;
    // Edits the cue in place (not stored) and announces the running order and the live state.
    void setCueLyricsRenderMode(const QString &cueId, LyricsRenderMode mode);

    // --- Quick screen, holding screen, countdown, lanes (OverlayModel; the live state's
    // part in revozoruvengine_overlays.cpp)
    OverlayModel &overlays() { return m_overlays; }
    const OverlayModel &overlays() const { return m_overlays; }

    // Shows the trimmed message (nothing for an empty one) where mode says.
    void showQuickScreen(const QString &message, MessageRoute mode);
    void dismissQuickScreen();
    // ClearTarget::all clears everything (clear()); the others one side.
    void clearTargeted(ClearTarget target);
    // Whether the lane carries output now (live cue, its lanes, blank, mute, bypass, solo).
    bool isLaneLive(Lane l) const;

    // --- Running order, plans, service run state and timing (RunningOrderModel; the edits
    // that move what is live in revozoruvengine_plan.cpp)
    void replaceCue(const Cue &cue);
    void removeCue(const QString &cueId);
    void removeCuesWhere(const std::function<bool(const Cue &)> &predicate);
    void moveCue(int from, int to);
    void moveCueInPlan(const QString &cueId, const QString &templateId, const QString &anchorId);
    void duplicateCue(const QString &cueId);
    void setCueArrangement(const QString &cueId, const QString &arrangementId);
    void saveCueArrangement(const QString &cueId, const CueArrangement &arrangement);
    void deleteCueArrangement(const QString &cueId, const QString &arrangementId);
    void setSlideLayout(const QString &cueId, int slideIndex, const QString &layoutId);
    void setSlideNotes(const QString &cueId, int slideIndex, const QString &notes);
    void setSlideText(const QString &cueId, int slideIndex, const QStringList &lines,
                      const QString &sectionLabel,
                      const std::optional<QString> &notes = std::nullopt);
    void splitSlide(const QString &cueId, const QString &slideId);
    int insertScriptureCue(Cue cue);

    void assignCueToServiceTemplate(const QString &cueId, const QString &templateId);
    void applyServiceTemplate(const QString &templateId);

    // Set by the operations below (revozoruvengine_service.cpp).
    ServiceState serviceState() const { return m_serviceState; }
    const CueTimingLog &cueTimingLog() const { return m_cueTimingLog; }
    // From not started: takes cue 0 live, runs the service and starts the timing log afresh
    // at the live cue (nothing for an empty running order). Held: resumes, keeping the
    // log. Running: nothing.
    void startService();
    // Pause <-> run; nothing while not started.
    void togglePauseService();
    // Stops the timing log, clears the output and returns to not started.
    void endService();
    // The running order against its plan at nowMs (a time of clock()).
    ServiceTiming serviceTiming(qint64 nowMs) const;

    // --- Themes (ThemeModel; revozoruvengine_themes.cpp) ------------------------------
    // Makes the theme with that id active and takes the look off; nothing for an unknown id.
    void setActiveTheme(const QString &id);

    // --- Songs (SongLibraryModel; song cues in revozoruvengine_songs.cpp) ---------------
    SongLibraryModel &songLibrary() { return m_songLibrary; }
    const SongLibraryModel &songLibrary() const { return m_songLibrary; }
    // Stores the song (a new one as SongLibraryModel::add) with the cues that follow it.
    void saveSong(const LibraryEntry &entry);
    void storeSong(const LibraryEntry &entry);
    bool patchSong(const QString &id, qint32 expectedRevision, const LibraryEntry &patch,
                   LibraryEntry &out);
    void addSongToPlan(const QString &id);
    void addSongToPlanAndGoLive(const QString &id, int slideIndex);

    // --- Scene groups (SceneModel; capture and recall in revozoruvengine_scenes.cpp) and
    // assistant insertion
    SceneModel &scenes() { return *m_scenes; }
    const SceneModel &scenes() const { return *m_scenes; }
    const QList<PlanInsert> &planInserts() const { return m_planInserts; }

    // A new group from the live state; returns its id.
    QString captureSceneGroup(const QString &name);
    void recallSceneGroup(const QString &groupId);
    void undoSceneRecall();

    // Inserts an assistant draft after the anchor cue; nothing without a cue or a theme.
    std::optional<PlanInsert> applyPlanInsert(const std::optional<Cue> &cue,
                                              const QString &anchorCueId,
                                              const std::optional<Theme> &theme,
                                              const std::optional<LibraryEntry> &entry);
    // Takes the newest insertion back; false when there is none.
    bool undoPlanInsert();

    // --- Lower thirds (LowerThirdModel; their cues and the live slide's part in
    // revozoruvengine_lowerthirds.cpp)
    LowerThirdModel &lowerThirdModel() { return m_lowerThirdModel; }
    const LowerThirdModel &lowerThirdModel() const { return m_lowerThirdModel; }
    // Stores the record; a new one gets its cue in the running order, a renamed one retitles
    // its cues.
    void saveLowerThird(const LowerThird &lowerThird);
    // Hides it when up, removes its cues and then the record.
    void deleteLowerThird(const QString &id);
    bool showsContentLowerThird(const QString &screenId) const;
    // lowerThirdStateChanged comes from within liveChanged: the later slots on liveChanged
    // see the new slide and its content lower third together.
    bool lowerThirdFollowsLive() const { return m_lowerThirdFollowsLive; }
    // Brings the content lower third in line with the live slide; true when one is up.
    bool syncContentLowerThird();

    // --- Media (MediaLibraryModel; presenting media, an asset's cues and decks in
    // revozoruvengine_media.cpp)
    MediaLibraryModel &mediaModel() { return m_mediaModel; }
    const MediaLibraryModel &mediaModel() const { return m_mediaModel; }
    MediaPlayout *mediaPlayout() const { return m_mediaPlayout; }

    // Assets. Operations with an unknown id do nothing.
    // The loop mode and scaling also reach the live slide that shows the asset.
    void setMediaAssetLoopMode(const QString &id, LoopMode mode);
    void setMediaAssetScaling(const QString &id, ScalingMode scaling);
    // False when the live slide is not a video slide with a source or no slide matches.
    bool setLiveVideoLoops(bool loops);
    bool setLiveVideoMuted(bool muted);
    // Also removes the cues and clears the live slide and background that only show it. Inside
    // a media batch the save and mediaChanged wait for the batch to end.
    void removeMediaAsset(const QString &id);

    // Decks: files the deck as a presentation of its page images (or of its text). keepGoing,
    // when given, is asked now and then while the deck converts (it may serve a Cancel); no
    // ends the import as cancelled.
    DeckImportResult importPresentationDeck(const QString &path, bool addToPlan,
                                            const QString &presetId, bool notify,
                                            const std::function<bool()> &keepGoing = {});

    // Cues of library items: found in the running order, or appended.
    QString addAudioCueForAsset(const MediaAsset &asset);
    QString addLowerThirdCue(const QString &lowerThirdId);

    // --- Screens, looks, stage layouts (LookModel), output changes (_screens.cpp) ----
    // The rest is LookModel's; these look changes also emit themeChanged (what the screens
    // show), and the live cue's look decides per screen.
    // Removes every look with the id; saves; emits looksChanged and themeChanged.
    void removeLook(const QString &id);
    void setActiveLook(const QString &id);
    // Makes the id active and the screens show a fresh copy of its library look (none for
    // an unknown id); stores "activeLookId", drops the layer overrides, emits
    // activeLookChanged and themeChanged, also when the id was already active.
    void setActiveLookId(const QString &id);
    // setActiveLookId after the pre-show hook allows it (an empty id takes any look off).
    // False when the hook refuses.
    bool makeLookLive(const QString &id);
    // Takes the active look (and its working copy) off; the active theme shows again.
    // Nothing when no look is active.
    void takeLookOff();
    QString liveCueLookId() const;
    // The library, with the working copy of the active look in its place.
    QList<Look> currentLooks() const;
    QSet<LayerKind> visibleLayersForScreen(const QString &screenId) const;
    QString themeIdForScreen(const QString &screenId) const;
    Theme themeForScreen(const QString &screenId) const;
    // Content lower thirds as a whole (each theme still decides its own); on by default.
    bool contentLowerThirdsOn() const { return m_contentLowerThirdsOn; }
    void setContentLowerThirdsOn(bool on)
    {
        if (on == m_contentLowerThirdsOn)
            return;
        m_contentLowerThirdsOn = on;
        Q_EMIT themeChanged();
    }
    const OutputChange &outputChange() const { return m_outputChange; }
    OutputSnapshot outputSnapshot() const;
    // Blend length of the last change on one screen (empty id: no particular screen).
    int transitionDurationMs(const QString &screenId, bool monitor) const;

public Q_SLOTS:
    // Nothing live, blanked; the background and the banner off too.
    void clear();
    void addSongToService(int libraryIndex);
    void presentMedia(const QString &path, bool isVideo);
    void presentMediaAsset(const QString &assetId);
    void presentDeck(const QString &assetId);
    void presentScripture(const QString &reference, const QString &translation,
                          const QStringList &verses);

Q_SIGNALS:
    void themeChanged();
    void deckFiledInLibrary(const QString &title, qiv::DeckImportOutcome outcome,
                            const QString &path);
    void timersChanged();
    void serviceStateChanged();

private:
    // The first entry with that title and those lines, both compared without case and
    // spacing; null when none.
    const LibraryEntry *findSongByTitleAndLines(const QString &title,
                                                const QStringList &lines) const;
    void construct();
    void assertGuiThread() const;
    // Announces a change of the song library, or marks it pending in a library batch.
    void announceLibraryChange();
    // Saves the plan and emits presentationChanged, or marks it pending in a plan batch.
    void announcePlanChange();

    // Construction steps of the later areas.
    void backfillLowerThirdCues(); // _lowerthirds.cpp
    void seedLowerThirdThemes(); // _themes.cpp
    int cueIndex(const QString &cueId) const; // _plan.cpp
    QString liveCueId() const; // _plan.cpp
    void refindLiveCue(const QString &liveId); // _plan.cpp
    // Writes an edited slide through to the cue's library entry when it still matches.
    void writeSlideThrough(const Cue &before, int slideIndex,
                           const std::function<void(SongSection &)> &editSection,
                           const std::function<void(Slide &)> &editSlide); // _plan.cpp
    void followLiveForLowerThirds(); // _lowerthirds.cpp
    std::optional<ContentFields> dueContent() const; // _lowerthirds.cpp
    void noteLiveChange(); // _screens.cpp
    void noteBackgroundMediaChange(); // _screens.cpp

    // Media helpers (_media.cpp).
    void stopPlayoutOf(const QSet<QString> &playlistIds);
    // After an asset left the library (or for an unknown id, with no file): the cues that
    // only play or show it, and the live slide when it shows the file.
    void removeCuesOfAsset(const QString &id, const QString &path);
    void presentMediaCue(const Cue &cue);
    // Edits the first slide of the live cue's own list that matches, then saves the plan
    // and emits liveChanged; false when nothing is live or no slide matches.
    bool editFirstLiveSlide(const std::function<bool(const Slide &)> &matches,
                            const std::function<void(Slide &)> &edit);
    // The source of the live slide when it is a video slide; empty otherwise.
    QString liveVideoSource() const;

    // Live state helpers (_live.cpp).
    void connectLive();
    // The song's credit line where the credit placement puts it (LiveModel::CreditLine).
    std::optional<QString> liveCreditLine(const Cue &cue, bool first, bool last) const;

    // Function members.
    Clock *m_clock = &Clock::system();
    PreShowHook m_preShowHook;

    // The running order's index (RunningOrderModel) after an edit in place.
    void cuesReordered();
    void cueAppended();
    bool m_contentLowerThirdsOn = true;
    bool m_lowerThirdFollowsLive = false;

    Store m_store;
    LookModel m_lookModel;
    ThemeModel m_themeModel;
    LowerThirdModel m_lowerThirdModel;
    SongLibraryModel m_songLibrary;
    MediaLibraryModel m_mediaModel;
    std::unique_ptr<RunningOrderModel> m_runningOrder;
    // The running order model's record, which the edits that move what is live change in place.
    Presentation &m_presentation;
    std::unique_ptr<SceneModel> m_scenes;

    OverlayModel m_overlays;
    // Reads the running order's cues and the overlays' quick screen.
    LiveModel m_live;

    ServiceState m_serviceState = ServiceState::idle;
    CueTimingLog m_cueTimingLog;

    QList<PlanInsert> m_planInserts;
    OutputChange m_outputChange;
    OutputSnapshot m_outputSnapshot;

    MediaPlayout *m_mediaPlayout = nullptr;
};

} // namespace qiv
