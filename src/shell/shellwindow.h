#pragma once

#include "engine/deckimportresult.h"
#include "shell/localday.h"
#include "shell/screenstatusstrip.h"
#include "ui/usagemode.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCloseEvent;
class QSettings;
class QFrame;
class QLabel;
class QShortcut;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace qiv {

class Clock;
class ClockTimer;
struct AudioTrigger;
struct ProgramPictureParts;
class BibleService;
struct NextStep;
struct VenueProfile;
struct VenueSnapshot;
class AtemDirector;
class BibleWorkspace;
class EditWorkspace;
class DetectionController;
class DetectionMicBanner;
class OperatorVoiceController;
class DetectionFollowControl;
class DetectionSuggestionBanner;
class SongSuggestionBanner;
class HotPlugBanner;
class NdiSender;
class LayerNoticeWatch;
class LibrarySafetyBanner;
class LaunchPromptPill;
class LiveLevelMeter;
class LiveModel;
class LiveOutputWindow;
class LookModel;
class OutputManager;
class RemoteServer;
class StreamController;
class StreamPanelDialog;
class RevozoruvEngine;
class ScreenNdiOutputs;
class ScreenSpoutOutputs;
class SermonRecordingController;
class ShellMenus;
class StageDisplayWindow;
class ToastHost;
class TransportKeys;
class Updater;
class SharedLibrarySync;
class WorkspaceWatcher;

// The program's one main window and the composition root: it creates the
// engine and every long-lived component as its children, builds the widget
// tree and wires them together. What the first screen does not show is made
// when it is first needed.
class ShellWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ShellWindow(QWidget *parent = nullptr);
    // A window whose start-up delays (auto-start, the after-paint fallback, the update check)
    // run on clock.
    explicit ShellWindow(Clock &clock, QWidget *parent = nullptr);
    ~ShellWindow() override;

    // Files from the command line or from another start, in order: the program's own documents
    // are imported at once, the rest go to one import wizard; then the window comes forward.
    void openFiles(const QStringList &paths);
    // File › Import › Surtitle Script…: asks for a script file and appends its cue.
    void importSurtitleScript();
    // Appends the script cue of the file; reports in the status bar.
    void importSurtitleScriptFile(const QString &path);
    // Shows, raises and activates the window, also when it was minimised.
    void bringToFront();

    // File › New Service: empties the running order after asking.
    void startNewService();
    // File › Export: the presentation as JSON, the service as a package, the library backup.
    void exportPresentation();
    void exportService();
    void backUpLibrary();
    // The steps after the file dialogs; false when nothing was written.
    bool exportPresentationTo(const QString &path);
    bool exportServiceTo(const QString &path);
    Updater *updater() const { return m_updater.get(); }
    SharedLibrarySync *sharedLibrary() const { return m_sharedLibrary; }

    RevozoruvEngine *engine() const { return m_engine; }
    ToastHost *toasts() const { return m_toasts; }
    WorkspaceWatcher *inbox() const { return m_inbox; }
    LayerNoticeWatch *layerNotices() const { return m_layerNotices; }
    StreamController *streamController() const { return m_stream; }

    // The Bible library of the window. It is read from its files on a worker when something
    // may soon need it (prefetchBible); bible() waits for that, or reads it, the first time.
    BibleService *bible();
    void prefetchBible();
    // Runs `job` once the Bible library is read, reading it on a worker first when needed.
    void whenBibleRead(std::function<void()> job);
    // The verse a step on would place while a reading is live, from the library once read.
    std::optional<NextStep> verseStepAhead();
    // The centre stack's workspace of page `page` (0 Stage … 5 Cue plan), made the first time
    // its page is shown or something needs it; null for another page.
    QWidget *workspace(int page);
    // The Bible workspace, made when needed.
    BibleWorkspace *bibleWorkspace();

    // Centre stage and layout presets.
    QWidget *buildCenter(QWidget *parent = nullptr);
    void switchWorkspace(UsageMode mode);
    void applyLayoutPreset(const QString &name, bool persist = true);
    void restoreSplitterWidths();
    void applySplitterWidths(int sidebarWidth, int rightPanelWidth);
    void saveSplitterWidths();

    // Workspace tabs bar.
    QWidget *buildWorkspaceTabs(QWidget *parent = nullptr);
    void onStartButtonToggled(bool checked);
    void syncStartButton(bool listening);
    void setDetectionFocus(const QString &key);
    void updateLivePillBox(bool listening);
    void updateAskButton();
    void fitWorkspaceTabsBar();
    void styleTabsBarButtons();
    void updateStreamButton();
    void updateStreamHealthPill();
    void updateProgramRecPill();
    // Finishes, off the GUI thread, the recordings a crash or a power cut cut short, and says so.
    void finishInterruptedRecordings();
    // The stream panel on the window's controller, a window beside this one (one at a time,
    // deleted when closed); a second call brings it forward.
    void openStreamPanel();

    // Carries the current usage mode into the window.
    void applyUsageMode(bool applyStartLayout);

    QString detectionTarget() const { return m_detectionTarget; }

    // Top status bar. The venue store and the NDI feeds join the window later and hand
    // their readings in here; until then the pills show no venue and no NDI runtime.
    void setVenueSource(std::function<QString()> activeVenueName);
    void setNdiSources(std::function<bool()> runtimeFound, std::function<int()> liveCount);
    void updateVenuePill();
    void updateNdiPill();

    // Venues: the running setup as a venue, whether a venue names this computer's outputs,
    // the switch to a venue, and Output › Venues….
    VenueSnapshot captureVenue() const;
    bool venueMatchesCurrentScreens(const VenueProfile &profile) const;
    void applyVenue(const VenueProfile &profile);
    void openVenues();
    // Output › Screen Setup… and the hot-plug banner's REASSIGN.
    void openScreenSetup();
    // The stage layout editor; when it finishes the stage window reloads its layout.
    void openStageLayouts();

    // Menu bar: built by the window's ShellMenus (shellmenus.h), whose requests it connects.
    void buildMenus();
    // The shared library sync: made with the menus, started once the window is built.
    void buildSharedLibrarySync();
    // Runs the first menu entry whose text (without "&") starts with name.
    void triggerMenuAction(const QString &name);
    // Raises the open Ask QIV window, else opens one for the running show.
    void showAskQIV();
    // View › Command Palette: the keyboard search, centred near the top (shellwindow_palette.cpp).
    void showCommandPalette();
    // Edit › Undo: the automatic move, the assistant's insert, else the focused text field.
    void routeUndo();
    // File › Preferences…: the preferences dialog, then the settings it may have changed.
    // On the Network page when asked (the phone remote's phones).
    void openPreferences(bool networkPage = false);
    // Offers translation files installed since the start (an extras download).
    void takeInNewBibles();
    QAction *workspaceBibleAction() const;
    QAction *detectionBibleOnlyAction() const;

    // Audience and stage outputs: the role windows and one window per further display output.
    bool audienceWindowWanted() const;
    bool stageWindowWanted() const;
    bool stageOutputOn() const;
    void openOutputs();
    void reconcileOutputWindows();
    void syncOutputWindows();
    void syncOutputPanelToggles();
    void setRoleOutputs(const QString &roleId, bool on);
    void outputWindowDismissed(const QString &outputId);
    void toggleAudienceOutput();
    void toggleStageOutput();
    // Workspace › Start / Stop Remote Server: the phone remote on port 7001.
    void toggleRemote();
    RemoteServer *remoteServer() const { return m_remote; }
    void placeExtraOutputWindows();
    // Hides the display-lost banner once no output waits for its display any more.
    void clearDisplayLostWhenPlaced();
    // The Edit workspace, its background changes offered back as an undo toast.
    EditWorkspace *buildEditWorkspace(QWidget *parent);
    void applyWallRouting();
    // The audience mirror and wall windows, then the stage mirrors, as the last routing made them.
    QList<QWidget *> mirrorWindows() const;
    bool audienceIsWall() const { return m_audienceIsWall; }
    LiveOutputWindow *audienceWindow() const;
    StageDisplayWindow *stageWindow() const;
    // The window of a further display output, or null.
    QWidget *outputWindow(const QString &outputId) const;
    OutputManager *outputManager() const { return m_outputs; }
    ScreenNdiOutputs *ndiPublisher() const { return m_ndiPublisher; }
    AtemDirector *switcher() const { return m_switcher; }
    LiveLevelMeter *levelMeter() const { return m_levelMeter; }

    // Listening (shellwindow_listening.cpp): the speech back end's one-time cloud default,
    // made before the detection controller; its cloud and Turbo fallbacks; the listening
    // telemetry; the listening, matcher and operator-microphone pills and the microphone banner.
    static bool chooseDetectionBackend(QSettings &settings);
    void onCloudUnreachable();
    void onModelTooSlow();
    void recordListeningChange(bool listening);
    void updateListenPill();
    void onListenPillClicked();
    void updateMatcherPill(bool enabled, double confidence);
    void updateOperatorMicPill();
    void onOperatorMicPillClicked();
    QDateTime lastModelSwitch() const { return m_lastModelSwitch; }

    // First-start sheets and outcome notices (shellwindow_launch.cpp).
    LaunchPromptPill *launchPill() const { return m_launchPill; }
    // 0 tour, 1 what's new, 2 privacy choice, 3 usage mode.
    void openLaunchSheet(int sheet);
    void onDeckFiled(const QString &name, DeckImportOutcome outcome, const QString &path);
    void onSongHeardOnline(const QString &title, const QString &songSelectUrl);
    void takeVerseSuggestionLive(const QString &book, int chapter, int verse);
    // The network program feed: the audience picture over the window's own NDI sender,
    // which runs while something starts it through its public start slot.
    static constexpr int programFeedFrameMs = 33;
    static constexpr qint64 programFeedMaxWaitMs = 86400000;
    void renderNdiProgramImage();
    void sendNdiProgramFrame();
    void stopNdiProgramFeed();
    NdiSender *programSender() const { return m_programSender; }
    QImage programPicture() const { return m_programPicture; }
    QTimer *programFeedTimer() const { return m_programFeedTimer; }
    QTimer *programFeedWake() const { return m_programFeedWake; }
    // The scenes strip: one chip per scene (click recalls, right-click its menu), ADD, UNDO.
    QWidget *buildScenesStrip(QWidget *parent = nullptr);
    void rebuildSceneChips();
    // The screen status strip ("OutHealthPill"): one chip per output with its state.
    void updateScreenStatusStrip();

    // Runs `job` once the window has painted for the first time: the queued jobs in order, one
    // a turn of the event loop, so that the window answers input between them. A window that
    // is not shown by the first turn runs them on that turn.
    void afterFirstPaint(std::function<void()> job);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Whether the window may close with changes the library could not take; asks the operator.
    bool mayLoseUnsaved();

private:
    // Logs the live song cue in the song usage log (once per song and day).
    void recordSongUse();
    void showWorkspacePage(int page);
    void reloadStageLayout();
    QWidget *buildTopStatusBar(QWidget *parent = nullptr);
    QFrame *makeDivider(QWidget *parent = nullptr);
    void clearKey(int key);
    void connectDetection();
    void connectListening();
    void buildLaunchPrompts();
    // Detection's listening periods, matches, corrections and engine health as usage events.
    void wireDetectionQuality();
    void showDetectionSuggestions();
    void buildOutputWiring();
    void buildProgramFeed();
    ProgramPictureParts programPictureParts() const;
    void wireScreenStatusStrip(QWidget *strip);
    // The stream controller and its messages in the status bar.
    void buildStreamWiring();
    // A stream message on the status bar for ms on the stream's clock.
    void showStreamMessage(const QString &text, int ms);
    // Cue audio, the audio engine's room model and its failures in the status bar.
    void buildAudioWiring();
    // The venue store: the active venue's routing and room model, the pill, save failures.
    void buildVenueWiring();
    // The phone remote's start at launch and its on/off setting.
    void buildRemoteWiring();
    void showVenueStoreProblems();
    void checkLiveCueAudio();
    void playCueAudio(const AudioTrigger &trigger);
    void watchDisplays();
    void adoptBible();
    void startAfterPaintJobs();
    void runAfterPaintJob();
    void watchOutputWindow(QWidget *window, const QString &outputId);

    // The windows of one further display output, and the display it was last placed for.
    struct OutputWindows
    {
        QPointer<LiveOutputWindow> audience;
        QPointer<StageDisplayWindow> stage;
        QString display;
    };

    Clock *m_clock = nullptr;
    // Calls fire after ms on the window's clock unless the window is gone by then.
    void afterDelay(int ms, std::function<void()> fire);

    QList<std::function<void()>> m_afterPaintJobs;
    QWidget *m_paintProbe = nullptr; // the first widget painted tells the window has painted
    bool m_afterPaintStarted = false;
    bool m_afterPaintScheduled = false;

    std::unique_ptr<Updater> m_updater;
    SharedLibrarySync *m_sharedLibrary = nullptr;
    RevozoruvEngine *m_engine = nullptr;
    // The engine's screens and looks, and what is live: reached from most of the window's files.
    LookModel *m_looks = nullptr;
    LiveModel *m_live = nullptr;
    DetectionController *m_detection = nullptr;
    OperatorVoiceController *m_voice = nullptr;
    QLabel *m_opMicText = nullptr;
    QWidget *m_opMicPill = nullptr;
    QLabel *m_opMicIcon = nullptr;
    QWidget *m_listenPill = nullptr;
    QLabel *m_listenIcon = nullptr;
    QLabel *m_listenText = nullptr;
    QLabel *m_listenAge = nullptr;
    QLabel *m_inputWarning = nullptr;
    QWidget *m_matcherPill = nullptr;
    QLabel *m_matcherIcon = nullptr;
    QLabel *m_matcherText = nullptr;
    DetectionMicBanner *m_micBanner = nullptr;
    QTimer *m_statusTimer = nullptr;
    QDateTime m_lastModelSwitch;
    LaunchPromptPill *m_launchPill = nullptr;
    SermonRecordingController *m_sermonRecording = nullptr;
    QString m_lastLiveCueId;
    LocalDay m_songUseDay;
    DetectionFollowControl *m_followControl = nullptr;
    DetectionSuggestionBanner *m_suggestionBanner = nullptr;
    SongSuggestionBanner *m_songSuggestionBanner = nullptr;
    LibrarySafetyBanner *m_librarySafetyBanner = nullptr;
    HotPlugBanner *m_hotPlugBanner = nullptr;
    ToastHost *m_toasts = nullptr;
    LayerNoticeWatch *m_layerNotices = nullptr;
    TransportKeys *m_transportKeys = nullptr;
    WorkspaceWatcher *m_inbox = nullptr;
    QString m_detectionTarget = QStringLiteral("auto");
    bool m_closing = false;
    QPointer<LiveOutputWindow> m_audienceWindow;
    QPointer<StageDisplayWindow> m_stageWindow;
    QMap<QString, OutputWindows> m_outputWindows;
    OutputManager *m_outputs = nullptr;
    ScreenNdiOutputs *m_ndiPublisher = nullptr;
    ScreenSpoutOutputs *m_spoutPublisher = nullptr; // null when Spout is not available
    AtemDirector *m_switcher = nullptr;
    LiveLevelMeter *m_levelMeter = nullptr;
    QTimer *m_levelTimer = nullptr;
    double m_displayedLevel = 0;
    RemoteServer *m_remote = nullptr;

    QWidget *m_scenesStrip = nullptr;
    QSplitter *m_outerSplitter = nullptr;
    QSplitter *m_innerSplitter = nullptr;
    QWidget *m_sidebar = nullptr;
    QWidget *m_outputPanel = nullptr;
    QWidget *m_mediaTray = nullptr;
    QFrame *m_trayDivider = nullptr;
    QStackedWidget *m_workspaceStack = nullptr;
    std::array<QWidget *, 6> m_workspaces{};
    QPointer<BibleWorkspace> m_bibleWorkspace;
    std::unique_ptr<BibleService> m_bible;
    std::future<std::unique_ptr<BibleService>> m_bibleLoad;
    QList<std::function<void()>> m_bibleWaiting;
    bool m_nextStepAwaitsBible = false;
    QButtonGroup *m_workspaceTabGroup = nullptr;
    QHash<QString, QToolButton *> m_focusButtons;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_askButton = nullptr;
    QToolButton *m_streamButton = nullptr;
    QLabel *m_streamHealthPill = nullptr;
    QLabel *m_programRecPill = nullptr;
    QPointer<StreamPanelDialog> m_streamPanel;
    StreamController *m_stream = nullptr;
    QString m_streamMessage;
    std::unique_ptr<ClockTimer> m_streamMessageTimer;
    QToolButton *m_lowerThirdsButton = nullptr;
    QToolButton *m_presetPill = nullptr;
    QWidget *m_tabsBar = nullptr;
    QToolButton *m_editorsPill = nullptr;
    // The tabs bar's buttons show their icons only, and the pixels that saves.
    bool m_tabsBarCompact = false;
    bool m_stylingTabsBar = false;
    int m_tabsBarSaving = 0;
    QWidget *m_livePillBox = nullptr;
    QLabel *m_liveDot = nullptr;
    QLabel *m_liveText = nullptr;
    QShortcut *m_escapeShortcut = nullptr;
    QWidget *m_venuePill = nullptr;
    QLabel *m_venueIcon = nullptr;
    QLabel *m_venueText = nullptr;
    QWidget *m_ndiPill = nullptr;
    QLabel *m_ndiDot = nullptr;
    QLabel *m_ndiLabel = nullptr;
    QLabel *m_ndiCount = nullptr;
    std::function<QString()> m_activeVenueName;
    std::function<bool()> m_ndiRuntimeFound;
    std::function<int()> m_ndiLiveCount;
    ShellMenus *m_menus = nullptr;

    NdiSender *m_programSender = nullptr;
    QImage m_programPicture;
    QTimer *m_programFeedTimer = nullptr;
    QTimer *m_programFeedWake = nullptr;
    QWidget *m_screenStrip = nullptr;
    // What the strip shows now; a change signal that leaves it the same rebuilds nothing.
    std::optional<QList<OutputStripChip>> m_shownStripChips;
    QWidget *m_sceneChipRow = nullptr;
    QList<QPointer<LiveOutputWindow>> m_audienceMirrors;
    QList<QPointer<StageDisplayWindow>> m_stageMirrors;
    bool m_audienceIsWall = false;
};

} // namespace qiv
