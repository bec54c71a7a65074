#pragma once

#include "shell/usagemode.h"

#include <QHash>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCloseEvent;
class QKeySequence;
class QMenu;
class QFrame;
class QLabel;
class QShortcut;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace qiv {

struct AudioTrigger;
struct VenueProfile;
struct VenueSnapshot;
class AtemDirector;
class BibleWorkspace;
class DetectionController;
class OperatorVoiceController;
class DetectionFollowControl;
class DetectionSuggestionBanner;
class SongSuggestionBanner;
class HotPlugBanner;
class LayerNoticeWatch;
class LibrarySafetyBanner;
class LiveLevelMeter;
class LiveOutputWindow;
class OutputManager;
class RemoteServer;
class StreamController;
class RevozoruvEngine;
class ScreenNdiOutputs;
class ScreenSpoutOutputs;
class SermonRecordingController;
class StageDisplayWindow;
class ToastHost;
class TransportKeys;
class Updater;
class SharedLibrarySync;
class WorkspaceWatcher;

// The program's one main window and the composition root: it creates the
// engine and every long-lived component as its children, builds the widget
// tree and wires them together. Panels of subsystems that are not part of
// the program yet stand as named, empty placeholders of their real size.
class ShellWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ShellWindow(QWidget *parent = nullptr);
    ~ShellWindow() override;

    // Files from the command line or from another start, in order.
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

    QStringList pendingFiles() const { return m_pending; }
    RevozoruvEngine *engine() const { return m_engine; }
    ToastHost *toasts() const { return m_toasts; }
    WorkspaceWatcher *inbox() const { return m_inbox; }
    LayerNoticeWatch *layerNotices() const { return m_layerNotices; }
    StreamController *streamController() const { return m_stream; }

    // Centre stage and layout presets.
    QWidget *buildCenter();
    void switchWorkspace(UsageMode mode);
    void applyLayoutPreset(const QString &name, bool persist = true);
    void restoreSplitterWidths();
    void applySplitterWidths(int sidebarWidth, int rightPanelWidth);
    void saveSplitterWidths();

    // Workspace tabs bar.
    QWidget *buildWorkspaceTabs();
    void onStartButtonToggled(bool checked);
    void syncStartButton(bool listening);
    void setDetectionFocus(const QString &key);
    void updateLivePillBox(bool listening);
    void updateAskButton();
    void updateStreamButton();
    void updateStreamHealthPill();
    // A new modal stream panel on the window's controller, deleted when closed.
    void openStreamPanel();

    // Carries the current usage mode into the window.
    void applyUsageMode(bool applyStartLayout);

    QString detectionTarget() const { return m_detectionTarget; }

    // Top status bar. The venue store and the NDI feeds join the window later and hand
    // their readings in here; until then the pills show no venue and no NDI runtime.
    void setVenueSource(std::function<QString()> activeVenueName);
    void setNdiSources(std::function<bool()> runtimeFound, std::function<int()> liveCount);
    void updateVenuePill();
    void updateOpMicPill();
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

    // Menu bar.
    void buildMenus();
    // The shared library sync: made with the menus, started once the window is built.
    void buildSharedLibrarySync();
    // Runs the first menu entry whose text (without "&") starts with name.
    void triggerMenuAction(const QString &name);
    // Raises the open Ask QIV window, else opens one for the running show.
    void showAskQIV();
    // Edit › Undo: the automatic move, the assistant's insert, else the focused text field.
    void routeUndo();
    // File › Preferences…: the preferences dialog, then the settings it may have changed.
    void openPreferences();
    QAction *workspaceBibleAction() const { return m_workspaceBibleAction; }
    QAction *detectionBibleOnlyAction() const { return m_detectionBibleOnlyAction; }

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
    void applyWallRouting();
    LiveOutputWindow *audienceWindow() const;
    StageDisplayWindow *stageWindow() const;
    // The window of a further display output, or null.
    QWidget *outputWindow(const QString &outputId) const;
    OutputManager *outputManager() const { return m_outputs; }
    ScreenNdiOutputs *ndiPublisher() const { return m_ndiPublisher; }
    AtemDirector *switcher() const { return m_switcher; }
    LiveLevelMeter *levelMeter() const { return m_levelMeter; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addMenuEntry(QMenu *menu, const QString &text, const QKeySequence &key,
                          std::function<void()> run, const char *objectName = nullptr);
    // An entry whose dialog or component is not part of the program yet: present, disabled.
    // Adds every built-in hymn whose title the library lacks; reports in the status bar.
    void addPublicDomainHymns();
    // Logs the live song cue in the song usage log (once per song and day).
    void recordSongUse();
    QAction *addWaitingEntry(QMenu *menu, const QString &text, const QKeySequence &key,
                             const QString &waitsFor, const char *objectName = nullptr);
    void addClearAction(QMenu *menu, const QString &text, int layer, const char *objectName);
    void buildServiceEntries(QMenu *workspace);
    void showWorkspacePage(int page);
    void openArrangements();
    void reloadStageLayout();
    QWidget *buildTopStatusBar();
    QFrame *makeDivider();
    QWidget *placeholder(const QString &objectName, const QString &label);
    void clearKey(int key);
    void connectDetection();
    // Detection's listening periods, matches, corrections and engine health as usage events.
    void wireDetectionQuality();
    void showDetectionSuggestions();
    void buildOutputWiring();
    // The stream controller and its messages in the status bar.
    void buildStreamWiring();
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
    void watchOutputWindow(QWidget *window, const QString &outputId);

    // The windows of one further display output, and the display it was last placed for.
    struct OutputWindows
    {
        QPointer<LiveOutputWindow> audience;
        QPointer<StageDisplayWindow> stage;
        QString display;
    };

    std::unique_ptr<Updater> m_updater;
    SharedLibrarySync *m_sharedLibrary = nullptr;
    RevozoruvEngine *m_engine = nullptr;
    DetectionController *m_detection = nullptr;
    OperatorVoiceController *m_voice = nullptr;
    QLabel *m_opMicText = nullptr;
    SermonRecordingController *m_sermonRecording = nullptr;
    QString m_lastLiveCueId;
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
    QPointer<BibleWorkspace> m_bibleWorkspace;
    QButtonGroup *m_workspaceTabGroup = nullptr;
    QHash<QString, QToolButton *> m_focusButtons;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_askButton = nullptr;
    QToolButton *m_streamButton = nullptr;
    QLabel *m_streamHealthPill = nullptr;
    StreamController *m_stream = nullptr;
    QToolButton *m_lowerThirdsButton = nullptr;
    QToolButton *m_presetPill = nullptr;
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
    QAction *m_askAction = nullptr;
    QAction *m_workspaceBibleAction = nullptr;
    QAction *m_detectionBibleOnlyAction = nullptr;
    QAction *m_undoAutoMoveAction = nullptr;
    QAction *m_holdServiceAction = nullptr;
    QAction *m_endServiceAction = nullptr;

    QStringList m_pending;
};

} // namespace qiv
