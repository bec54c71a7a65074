/*
 * Builds the main window and runs its top-level rules: the engine and live hooks come up first,
 * then detection, outputs and stream, then the bars, banners, splitters and menus that connect to
 * them. Workspaces and the Bible library are made on demand, the library being read on a pool
 * thread and adopted on the window's own. Tab bar, menus and detection share a few members for
 * page, focus target and compact state, and block signals where one would call back into another.
 * Deferred work goes through afterFirstPaint() or afterDelay(). On closing, detection stops before
 * the widgets go.
 */
#include "shell/shellwindow.h"

#include "model/clock.h"
#include "model/labelcase.h"
#include "shell/hotplugbanner.h"
#include "shell/layernoticewatch.h"
#include "shell/librarysafetybanner.h"
#include "ui/toasthost.h"

#include "askqiv/askqivdialog.h"
#include "askqiv/askqivinsertundo.h"
#include "cloud/serviceorigins.h"
#include "editors/addcuedialog.h"
#include "help/helpwindow.h"
#include "outputs/atemswitcher.h"
#include "platform/uilanguage.h"
#include "prefs/preferencesdialog.h"
#include "prefs/updatesheet.h"
#include "remote/remoteaccessstore.h"
#include "remote/remotephonespanel.h"
#include "assistant/connectivity.h"
#include "audio/audioplayout.h"
#include "audio/livelevelmeter.h"
#include "bible/liveversestepping.h"
#include "bible/onlinechapterfetch.h"
#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/ui/detectionfollowcontrol.h"
#include "detection/ui/detectionsuggestionbanner.h"
#include "detection/ui/learntimingdialog.h"
#include "detection/ui/modelpathsetting.h"
#include "detection/ui/songsuggestionbanner.h"
#include "editors/lowerthirdsdialog.h"
#include "engine/mediaplayout.h"
#include "engine/revozoruvengine.h"
#include "engine/servicescheduler.h"
#include "importers/workspacewatcher.h"
#include "media/mediatray.h"
#include "outputs/ndisender.h"
#include "platform/keepawake.h"
#include "recording/programrecorder.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "shell/detectionmicbanner.h"
#include "shell/layoutpresets.h"
#include "shell/menuentries.h"
#include "shell/menupill.h"
#include "shell/operatorvoicecontroller.h"
#include "shell/pillclick.h"
#include "shell/shellmenus.h"
#include "shell/startup.h"
#include "shell/statuspill.h"
#include "shell/transportkeys.h"
#include "store/storehealth.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/streammodebadge.h"
#include "stream/panel/streampaneldialog.h"
#include "telemetry/updater.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "workspaces/bibleworkspace.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cueplanworkspace.h"
#include "workspaces/editworkspace.h"
#include "workspaces/looksworkspace.h"
#include "workspaces/outputpanel.h"
#include "workspaces/songworkspace.h"
#include "workspaces/stageworkspace.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QAbstractButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qiv {

namespace {

const QColor kWhite(255, 255, 255);

// The menu bar filters every event of its window and asks the style sheet for a style hint
// each time. The window's update requests, one a frame while anything on it moves, are none of
// its business: installed after it, this hands them to the window at once.
class UpdateRequestPass final : public QObject
{
public:
    // The window is parent as well as watched object: it deletes the filter with itself, and
    // eventFilter() compares against parent() instead of keeping a second pointer.
    explicit UpdateRequestPass(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false lets the event go on to the other filters and then to its object, so
        // everything except the window's own update requests takes the ordinary path.
        if (event->type() != QEvent::UpdateRequest || watched != parent())
            return false;
        // Calling event() directly delivers the request without another round through the filters,
        // which sendEvent() would start. The true below then tells Qt that delivery is done; with
        // false the window would handle the same request twice.
        watched->event(event);
        return true;
    }
};

// White at the given opacity, with alpha from 0 to 255: white(102) is 40 percent (102 / 255) and
// white(230) about 90 percent.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Goes through text because some settings back ends hand every value back as a string. An absent
// key gives the fallback, and so does a value that is no whole number: "260" reads as 260, "260px"
// as the fallback.
int settingInt(const QSettings &settings, const QString &key, int fallback)
{
    bool ok = false;
    const int value = settings.value(key, fallback).toString().toInt(&ok);
    return ok ? value : fallback;
}

// The fallback counts only when the key is absent. A stored value is true for "true" in any letter
// case or for "1"; any other text, the empty one included, reads as false whatever the fallback
// says.
bool settingBool(const QSettings &settings, const QString &key, bool fallback)
{
    const QString text = settings.value(key, fallback).toString();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || text == QLatin1String("1");
}

// A frame under the window's own name for a place, made in its parent; the component that
// fills it is made inside it. Widgets are made where they stay: with an application style
// sheet every move of a built tree into another parent restyles the whole tree.
QFrame *hostFrame(const QString &objectName, QWidget *parent)
{
    // The layout is made here with no margins or spacing, so the component later covers the whole
    // frame. fill() relies on it and does not check that a layout is there.
    auto *frame = new QFrame(parent);
    frame->setObjectName(objectName);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return frame;
}

// Puts a component that was already made inside the frame into the frame's layout. It hands back
// the same pointer with its own type, so that a caller can create, place and connect in one go.
template<typename Component>
Component *fill(QFrame *frame, Component *component)
{
    frame->layout()->addWidget(component);
    return component;
}

// The window's Bible library on the translation of the remembered place, as the Bible
// workspace restores it.
std::unique_ptr<BibleService> loadShellBible()
{
    // Runs on a pool thread for prefetchBible(), so it must touch neither widgets nor members of
    // the window. With no remembered translation the library stays on the one it chose when it was
    // made.
    auto library = std::make_unique<BibleService>();
    if (const QString remembered = rememberedPlaceTranslation(*library); !remembered.isEmpty())
        library->setTranslation(remembered);
    return library;
}

// Written by closeEvent() and read by the constructor; both must use the same key, or the window
// opens at its default size.
const QString windowGeometryKey = QStringLiteral("mainWindow/geometry");

} // namespace

ShellWindow::ShellWindow(QWidget *parent)
    : ShellWindow(Clock::system(), parent)
{ }

// The clock is borrowed and has to outlive the window, since afterDelay() starts its timers there.
// The order of the steps below matters: the stream is wired before the tab bar, which connects to
// m_stream; the tab bar comes before the centre, which reads the checked tab; and the menus come
// before applyUsageMode(false), which shows or hides two of their entries.
ShellWindow::ShellWindow(Clock &clock, QWidget *parent)
    : QMainWindow(parent), m_clock(&clock)
{
    setObjectName(QStringLiteral("ShellWindow"));
    setWindowTitle(tr("QIV Vavozarar"));
    setWindowIcon(icon(QStringLiteral("tv"), QColor(0xC8, 0x10, 0x2E), 20));
    // The size for a first start. A stored geometry, restored just below, replaces it.
    resize(1440, 900);
    setMinimumSize(1100, 680);
    // Where and how the window was last closed: maximised, full screen or its size and place.
    if (const QByteArray geometry = QSettings().value(windowGeometryKey).toByteArray();
        !geometry.isEmpty())
        restoreGeometry(geometry);

    // The engine opens the library and loads the whole show before anything below.
    m_engine = new RevozoruvEngine(this);
    // This and m_live point into the engine and are not owned: neither may be deleted here or used
    // once the engine has gone.
    m_looks = &m_engine->lookModel();
    m_live = &m_engine->live();
    // Stepping past a live passage's last verse places the next one, also before the Bible
    // workspace is made (it takes the hook over with the same library). Only a live scripture
    // cue steps by verse; the library is read once one goes live.
    m_live->setVerseStepHook(
            [this](int direction) {
                // The kind is tested before bible() is called, because that call waits until the
                // whole library has been read. Stepping through songs or media therefore does not
                // load it.
                const Cue *live = m_live->liveCue();
                if (!live || live->kind != CueKind::scripture)
                    return false;
                return stepLiveVerse(direction, *m_engine, *bible(),
                                     scriptureSlideOptionsFromSettings());
            },
            [this] { return verseStepAhead(); });
    // Starts reading the library in the background as soon as a scripture cue is live, so the
    // first step past its last verse need not wait. Repeated calls are cheap: prefetchBible()
    // returns at once when the library is there or on its way.
    connect(m_live, &LiveModel::liveChanged, this, [this] {
        if (const Cue *live = m_live->liveCue(); live && live->kind == CueKind::scripture)
            prefetchBible();
    });
    // Speech-model housekeeping: drop an old Turbo download the included copy replaces, then
    // point the model setting at the model that suits the language and this computer.
    migrateOldTurboDownload();
    reconcileModelPath();
    // An armed service start goes on air by itself at its time.
    new ServiceScheduler(m_engine, this);
    // Audio items of a playing media playlist go to the audio cue player.
    if (MediaPlayout *playout = m_engine->mediaPlayout()) {
        // The signal carries an id, looked up when the item comes due. If the asset is no longer
        // in the media model, nothing plays.
        connect(playout, &MediaPlayout::audioRequested, this, [this](const QString &assetId) {
            if (const MediaAsset *asset = m_engine->mediaModel().findAsset(assetId))
                AudioPlayout::instance()->play(*asset);
        });
    }
    connect(m_live, &LiveModel::liveChangedAfterOutputs, this,
            &ShellWindow::recordSongUse);
    // An audio cue taken live plays its trigger: on the audio cue player, or with its
    // translation feeds on the audio engine.
    connect(m_live, &LiveModel::audioCueRequested, this, [this](const QString &cueId) {
        // The cue is found again by its id, and one that is gone or has no audio trigger is passed
        // over.
        const Cue *cue = m_engine->runningOrder().find(cueId);
        if (cue && cue->audioTrigger)
            playCueAudio(*cue->audioTrigger);
    });
    buildAudioWiring();
    // Detection stays idle until listening starts; it builds the back end chosen here.
    {
        QSettings settings;
        chooseDetectionBackend(settings);
    }
    m_detection = new DetectionController(m_engine, this);
    // What detection hears of scripture reaches the Bible workspace from the first line on.
    // It is made once START has returned, a step of its own, long before a first line.
    connect(m_detection, &DetectionController::listeningChanged, this, [this](bool on) {
        if (on && !m_bibleWorkspace)
            QTimer::singleShot(0, this, [this] { bibleWorkspace(); });
    });
    // Detection matches against the translation chosen in the Bible workspace.
    m_detection->setBibleSource([this] { return bible(); });
    // A heard verse of an online translation gets its chapter fetched.
    m_detection->setChapterFetcher([this](BibleService *library, const QString &translation,
                                          const QString &book, int chapter, QObject *context,
                                          std::function<void()> done) {
        // The choice is made at each request, not once: until the Bible workspace exists the
        // chapter is fetched directly, afterwards through the workspace. The done callback is
        // moved on, so it goes to exactly one of the two.
        if (m_bibleWorkspace)
            m_bibleWorkspace->fetchChapterFor(library, translation, book, chapter, context,
                                              std::move(done));
        else
            fetchOnlineChapter(library, translation, book, chapter, context, std::move(done));
    });

    // Spoken operator commands from their own microphone.
    m_voice = new OperatorVoiceController(m_engine, m_detection, nullptr, this, this);
    // A function rather than a pointer: the library is not read until a command asks for it, and
    // the destructor can take the function away before the library goes.
    m_voice->setBibleSource([this] { return bible(); });
    connect(m_voice, &OperatorVoiceController::message, this,
            [this](const QString &text) { statusBar()->showMessage(text, 8000); });
    connect(m_voice, &OperatorVoiceController::stateChanged, this, &ShellWindow::updateOperatorMicPill);

    // Output windows, their panel toggles and the network feeds.
    buildOutputWiring();
    // The network program feed, stopped until something starts its sender.
    buildProgramFeed();
    connect(m_looks, &LookModel::screensRestructured, this,
            &ShellWindow::stopNdiProgramFeed);
    // The live stream; the top bar's stream button and pill follow it.
    buildStreamWiring();

    // The central column.
    auto *root = new QWidget(this);
    root->setObjectName(QStringLiteral("Root"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget *topBar = buildTopStatusBar(root);
    QWidget *tabsBar = buildWorkspaceTabs(root);
    // The bars' buttons take no keyboard focus: Space is the operator's transport key, and a
    // focused START, FOLLOW or tab button would toggle under it.
    for (QWidget *bar : {topBar, tabsBar}) {
        // Reaches the buttons that exist at this moment. One added to either bar later has to be
        // given NoFocus where it is made, or Space would press it while it holds the focus.
        for (QAbstractButton *button : bar->findChildren<QAbstractButton *>())
            button->setFocusPolicy(Qt::NoFocus);
    }
    column->addWidget(topBar);
    // The jobs that wait for the first paint start when the top bar is first painted; a window
    // not shown on the first turn of the event loop, or never painted, does not hold them.
    m_paintProbe = topBar;
    // eventFilter() waits for this widget's first Paint event and then takes the filter off again.
    topBar->installEventFilter(this);
    // One of three ways to startAfterPaintJobs(): the first paint, this check one turn later for a
    // hidden window, and the two-second limit below. Whichever comes first does the work, and
    // m_afterPaintStarted turns the others into no-ops.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            startAfterPaintJobs();
    });
    afterDelay(2000, [this] { startAfterPaintJobs(); });
    column->addWidget(makeDivider(root));
    column->addWidget(tabsBar);
    m_scenesStrip = buildScenesStrip(root);
    m_scenesStrip->hide();
    column->addWidget(m_scenesStrip);
    column->addWidget(makeDivider(root));

    // The banners, library safety first; the engine opened the store already.
    m_toasts = new ToastHost(this);
    finishInterruptedRecordings();
    m_librarySafetyBanner = new LibrarySafetyBanner(root);
    m_librarySafetyBanner->setToastHost(m_toasts);
    m_layerNotices = new LayerNoticeWatch(m_engine, m_toasts, this);
    showVenueStoreProblems();
    column->addWidget(m_librarySafetyBanner);
    m_hotPlugBanner = new HotPlugBanner(root);
    column->addWidget(m_hotPlugBanner);
    // The banner is the context object, so this connection to the application ends with the banner
    // and cannot call into a deleted one. A null screen is reported with an empty name.
    connect(qApp, &QGuiApplication::screenRemoved, m_hotPlugBanner, [this](QScreen *screen) {
        m_hotPlugBanner->displayLost(screen ? screen->name() : QString());
    });
    connect(qApp, &QGuiApplication::screenAdded, m_hotPlugBanner, &HotPlugBanner::clear);
    connect(m_hotPlugBanner, &HotPlugBanner::reassignRequested, this,
            &ShellWindow::openScreenSetup);
    m_suggestionBanner = new DetectionSuggestionBanner(root);
    m_suggestionBanner->hide();
    column->addWidget(m_suggestionBanner);
    m_songSuggestionBanner = new SongSuggestionBanner(root);
    column->addWidget(m_songSuggestionBanner);
    m_micBanner = new DetectionMicBanner(root);
    column->addWidget(m_micBanner);

    // Escape takes a quick screen down; enabled while a detection suggestion waits.
    m_escapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escapeShortcut->setContext(Qt::WindowShortcut);
    // While enabled, a window-wide shortcut takes Escape from whatever else in the window would
    // use it. showDetectionSuggestions() switches it on and off with the waiting suggestion.
    m_escapeShortcut->setEnabled(false);
    // Uses the follow control, the suggestion banner and the Escape shortcut without checking
    // them, so all three have to exist by now.
    connectDetection();
    connectListening();
    wireDetectionQuality();
    watchDisplays();

    // Keep-awake reasons.
    connect(m_engine, &RevozoruvEngine::serviceStateChanged, this, [this] {
        // Every state except idle counts as a reason to stay awake, so the reason is withdrawn
        // only when the service is back to idle.
        KeepAwake::shared().setReason(QStringLiteral("serviceOnAir"),
                                      m_engine->serviceState() != ServiceState::idle);
    });
    KeepAwake::shared().setReason(
            QStringLiteral("alwaysOn"),
            settingBool(QSettings(), QStringLiteral("prefs/keepAwakeWhileOpen"), false));

    // The main area: sidebar and centre stack over the media tray, then the output panel.
    m_outerSplitter = new QSplitter(Qt::Horizontal, root);
    m_outerSplitter->setObjectName(QStringLiteral("OuterSplitter"));
    m_outerSplitter->setHandleWidth(1);
    // Dragging a handle stops at a panel's minimum width instead of snapping the panel shut.
    m_outerSplitter->setChildrenCollapsible(false);
    auto *left = new QWidget(m_outerSplitter);
    left->setObjectName(QStringLiteral("LeftColumn"));
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    m_innerSplitter = new QSplitter(Qt::Horizontal, left);
    m_innerSplitter->setObjectName(QStringLiteral("InnerSplitter"));
    m_innerSplitter->setHandleWidth(1);
    m_innerSplitter->setChildrenCollapsible(false);
    QFrame *sidebarHost = hostFrame(QStringLiteral("CuePlanSidebar"), m_innerSplitter);
    auto *cuePlan = fill(sidebarHost, new CuePlanSidebar(m_engine, sidebarHost));
    connect(cuePlan, &CuePlanSidebar::newLowerThirdRequested, this,
            [this] { openLowerThirdsDialog(m_engine, this)->openEditor(-1); });
    connect(cuePlan, &CuePlanSidebar::lowerThirdEditRequested, this, [this](const QString &id) {
        openLowerThirdsDialog(m_engine, this)->editLowerThird(id);
    });
    m_sidebar = sidebarHost;
    connect(cuePlan, &CuePlanSidebar::learnTimingRequested, this, [this](const QString &cueId) {
        // The recognizer may be null. The status bar then explains how to get one, and the dialog
        // opens all the same with a null recognizer.
        const SongRecognizer *recognizer = m_detection ? m_detection->songRecognizer() : nullptr;
        if (!recognizer)
            statusBar()->showMessage(
                    tr("No Song Bank yet — add the recording in Detection Settings and start "
                       "detection, and the timeline will follow the track as it plays."),
                    8000);
        auto *dialog = new LearnTimingDialog(m_engine, recognizer, cueId, this);
        // The dialog deletes itself when it closes, so the pointer must not be used after exec()
        // has returned.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
    // applySplitterWidths() reads these two limits back when it applies a remembered width, so a
    // change here also changes what a stored value may become.
    m_sidebar->setMinimumWidth(200);
    m_sidebar->setMaximumWidth(420);
    m_innerSplitter->addWidget(m_sidebar);
    m_innerSplitter->addWidget(buildCenter(m_innerSplitter));
    // Stretch 0 for the sidebar and 1 for the centre: when the window grows, the sidebar keeps its
    // width and the centre takes the rest. The outer splitter does the same in favour of its left
    // column.
    m_innerSplitter->setStretchFactor(0, 0);
    m_innerSplitter->setStretchFactor(1, 1);
    leftColumn->addWidget(m_innerSplitter, 1);
    m_trayDivider = makeDivider(left);
    leftColumn->addWidget(m_trayDivider);
    m_mediaTray = new MediaTray(m_engine, left);
    leftColumn->addWidget(m_mediaTray);
    QFrame *outputHost = hostFrame(QStringLiteral("OutputPanel"), m_outerSplitter);
    auto *outputPanel = fill(outputHost, new OutputPanel(m_engine, outputHost));
    connect(outputPanel, &OutputPanel::toggleAudienceOutput, this,
            &ShellWindow::toggleAudienceOutput);
    connect(outputPanel, &OutputPanel::toggleStageOutput, this, &ShellWindow::toggleStageOutput);
    if (m_detection) {
        connect(m_detection, &DetectionController::transcriptFinal, outputPanel,
                [outputPanel](const QString &text) { outputPanel->appendTranscript(text, true); });
        connect(m_detection, &DetectionController::transcriptPartial, outputPanel,
                [outputPanel](const QString &text) { outputPanel->appendTranscript(text, false); });
        connect(m_detection, &DetectionController::listeningChanged, outputPanel,
                &OutputPanel::setTranscriptListening);
        // Listening is stopped and started again in one go, and the stop carries its own reason
        // text so that it can be told from an operator's stop.
        connect(outputPanel, &OutputPanel::reIdRequested, this, [this] {
            m_detection->stop(QStringLiteral("re-id"));
            m_detection->start();
        });
    }
    connect(outputPanel, &OutputPanel::verseSuggestionChosen, this,
            &ShellWindow::takeVerseSuggestionLive);
    connect(m_engine, &RevozoruvEngine::deckFiledInLibrary, this, &ShellWindow::onDeckFiled);
    // This is the host frame, not the OutputPanel component inside it. Methods that need the
    // component look it up with findChild<OutputPanel *>(), while showing, hiding and sizing act
    // on the frame.
    m_outputPanel = outputHost;
    m_outputPanel->setMinimumWidth(403);
    m_outputPanel->setMaximumWidth(675);
    m_outerSplitter->addWidget(left);
    m_outerSplitter->addWidget(m_outputPanel);
    m_outerSplitter->setStretchFactor(0, 1);
    m_outerSplitter->setStretchFactor(1, 0);
    column->addWidget(m_outerSplitter, 1);
    setCentralWidget(root);

    // Needs both splitters filled, because it works from the widths and limits of the panels in
    // them.
    restoreSplitterWidths();
    // The last argument is false because the name has just come from the settings and need not be
    // written back.
    applyLayoutPreset(QSettings()
                              .value(QStringLiteral("layout/preset"), QStringLiteral("General"))
                              .toString(),
                      false);

    // The usage mode kept with the library wins over this computer's setting.
    adoptLibraryUsageMode(m_engine->runningOrder().presentation().usageMode);
    connect(&UsageModeChoice::instance(), &UsageModeChoice::chosen, this,
            [this](const QString &key) {
                // Kept with the library first, so the mode travels with the show.
                m_engine->runningOrder().setUsageMode(key);
                // A mode picked by the operator brings its start layout with it. The call at
                // startup passes false and so leaves the remembered layout alone.
                applyUsageMode(true);
            });

    m_transportKeys = new TransportKeys(this, m_engine);
    m_transportKeys->setClearKeyAction([this](ClearKey key) { clearKey(static_cast<int>(key)); });
    // Installed on the application, so it sees keys whichever widget has the focus. The destructor
    // has to remove it again, since the application outlives the window in the usual order.
    qApp->installEventFilter(m_transportKeys);

    // Connected after buildCenter(), where the last shown song is restored as the previewed one; a
    // connection made earlier would let that restoring turn the page to SONG at startup. An empty
    // id means that the preview was cleared, and the page then stays as it is.
    connect(&m_engine->songLibrary(), &SongLibraryModel::previewedSongChanged, this, [this] {
        if (m_engine->songLibrary().previewedId().isEmpty())
            return;
        // Checking the tab already turns the stack through idToggled. The direct call further down
        // covers a tab that was checked before and so sends no signal; for a page already shown it
        // changes nothing.
        if (QAbstractButton *tab = m_workspaceTabGroup->button(1))
            tab->setChecked(true);
        m_workspaceStack->setCurrentIndex(1);
    });

    // The Inbox: what settles in the documents folder's Inbox is imported, once the
    // event loop runs.
    m_inbox = new WorkspaceWatcher(this);
    connect(m_inbox, &WorkspaceWatcher::taken, this, [this](const QString &message) {
        statusBar()->showMessage(tr("Inbox — %1").arg(message), 6000);
    });
    afterFirstPaint([this] { m_inbox->start(m_engine, QString(), nullptr, false); });
    buildRemoteWiring();

    buildMenus();
    // Must follow buildMenus(): Qt asks the filter installed last first, so only a filter
    // installed after the menu bar's own gets the update requests before it.
    new UpdateRequestPass(this);
    // Placed after buildMenus() because it also shows or hides the menu entries for the Bible,
    // which do not exist before. Passing false applies names and visibility without changing the
    // layout.
    applyUsageMode(false);
    // The shared library starts once the window is up and the sign-in is known.
    afterFirstPaint([this] { m_sharedLibrary->start(); });

    // The first-start sheets wait behind the status bar's pill for a quiet moment.
    buildLaunchPrompts();
    statusBar()->setSizeGripEnabled(false);

    // Listening starts by itself only when the operator asked for it in the preferences.
    const QString autoStart
            = QSettings().value(QStringLiteral("prefs/autoStartDetection")).toString().toLower();
    if (autoStart == QLatin1String("true") || autoStart == QLatin1String("1")) {
        // The state is looked at when the delay has passed, not now: the operator may have pressed
        // START in the meantime, and a start that is already running or pending must not be made a
        // second time.
        afterDelay(1500, [this] {
            if (m_detection && !m_detection->isListening() && !m_detection->isStartPending())
                m_detection->start();
        });
    }
}

// Changes the library could not take are lost with the program: one last try, then the
// operator decides, told plainly what would go.
bool ShellWindow::mayLoseUnsaved()
{
    // Returns true when closing may go on. The write is tried only if something is unsaved, and
    // when it succeeds the operator is not asked at all; the question comes only after that
    // attempt has failed.
    Store &store = m_engine->store();
    if (store.unsavedCount() == 0 || store.writeUnsaved())
        return true;
    const QStringList names = store.unsavedNames();
    qWarning("shell: %lld change(s) not written to the library: %s", qlonglong(names.size()),
             qPrintable(names.join(QLatin1String(", "))));
    // Keeps the message short: with 11 unsaved names the text lists the first 8 and ends with "and
    // 3 more". The log line above has them all.
    constexpr qsizetype shown = 8;
    QString list = names.mid(0, shown).join(QLatin1String(", "));
    if (names.size() > shown)
        list = tr("%1 and %n more", nullptr, int(names.size() - shown)).arg(list);
    const StoreHealth &health = StoreHealth::instance();
    // The last write error explains more than a general pause of saving, so it goes first. If both
    // are empty, the box shows no reason.
    const QString why = health.lastError().isEmpty() ? health.savingPaused() : health.lastError();
    QMessageBox box(QMessageBox::Warning, tr("Unsaved Changes"),
                    tr("%n change(s) could not be written to the library and will be lost if "
                       "QIV Vavozarar quits now: %1.",
                       nullptr, int(names.size()))
                            .arg(list),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("UnsavedChangesBox"));
    if (!why.isEmpty())
        box.setInformativeText(why);
    // The destructive button is not the default one: pressing Enter keeps the program running, and
    // losing the changes takes a deliberate click.
    QPushButton *quit = box.addButton(tr("Quit and Lose Them"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(tr("Keep Running"), QMessageBox::RejectRole));
    box.exec();
    // Compared with the quit button rather than the other one, so that closing the box in any
    // other way, by Escape for example, also keeps the program running.
    if (box.clickedButton() != quit)
        return false;
    qWarning("shell: quitting without the unsaved changes");
    return true;
}

void ShellWindow::closeEvent(QCloseEvent *event)
{
    // m_closing remembers that the question has been settled, so a second close event does not ask
    // again. When the operator declines, the event is ignored, the window stays and nothing below
    // has been touched.
    if (!m_closing && !mayLoseUnsaved()) {
        event->ignore();
        return;
    }
    // Detection stops before the window and its outputs go.
    m_closing = true;
    // Saved only once closing is certain, while the window still has the size and state the
    // operator left it in.
    QSettings().setValue(windowGeometryKey, saveGeometry());
    // A start that is still pending is stopped as well; otherwise listening could begin while the
    // window is going away.
    if (m_detection && (m_detection->isListening() || m_detection->isStartPending()))
        m_detection->stop(QStringLiteral("app shutdown"));
    QMainWindow::closeEvent(event);
}

ShellWindow::~ShellWindow()
{
    // The updater goes first because its reporter was made with this window and its toasts, and so
    // must not report once they are being taken down.
    m_updater.reset();
    // Set here too, since a window can be destroyed without a close event. eventFilter() reads it
    // and leaves shortcut keys alone from now on.
    m_closing = true;
    if (m_detection && m_detection->isListening())
        m_detection->stop(QStringLiteral("app shutdown"));
    // Closing the microphone may run queued events (the audio back-end waits for its stream):
    // the listener goes while every widget is still whole.
    delete std::exchange(m_detection, nullptr);
    // qApp is null when the application object has already gone, and there is then no filter list
    // to be taken from.
    if (qApp && m_transportKeys)
        qApp->removeEventFilter(m_transportKeys);
    if (qApp)
        qApp->removeEventFilter(this);
    // The Bible workspace's step hooks go before the workspace does, and nothing reaches the
    // window's Bible library once it has gone.
    m_live->setVerseStepHook({});
    m_live->setRowStepHook({});
    if (m_detection)
        m_detection->setBibleSource({});
    if (m_voice)
        m_voice->setBibleSource({});
    // Deleted by hand, since children are otherwise deleted by the base class after this class's
    // members are gone. The workspace works on the library that m_bible owns and has to go before
    // it.
    delete m_bibleWorkspace;
    if (m_programSender)
        m_programSender->shutdown();
}

QFrame *ShellWindow::makeDivider(QWidget *parent)
{
    auto *divider = new QFrame(parent);
    divider->setObjectName(QStringLiteral("Divider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(
            QStringLiteral("background:%1;border:none;").arg(QColor(42, 42, 42).name()));
    return divider;
}

// Builds the row from left to right and fills the members that fitWorkspaceTabsBar() later
// measures and shrinks. m_stream has to exist already, whereas the page stack does not yet: the
// STAGE tab checked at the end is picked up by buildCenter().
QWidget *ShellWindow::buildWorkspaceTabs(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    m_tabsBar = bar;
    bar->setObjectName(QStringLiteral("WorkspaceTabs"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(44);
    // Resize and layout requests of the bar lead to fitWorkspaceTabsBar(). That can happen while
    // the row is still being filled, which is why that method returns until the Ask, EDITORS and
    // layout buttons exist.
    bar->installEventFilter(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);

    m_startButton = new QToolButton(bar);
    m_startButton->setObjectName(QStringLiteral("StartBtn"));
    m_startButton->setText(tr("START"));
    m_startButton->setCheckable(true);
    m_startButton->setCursor(Qt::PointingHandCursor);
    m_startButton->setFont(monoFont(10, 1));
    m_startButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_startButton->setIcon(icon(QStringLiteral("mic.fill"), kWhite, 12));
    m_startButton->setIconSize(QSize(12, 12));
    m_startButton->setFixedHeight(26);
    // toggled also fires when code sets the state, so syncStartButton() has to block the signal
    // while it follows the detection; a click could use either signal.
    connect(m_startButton, &QToolButton::toggled, this, &ShellWindow::onStartButtonToggled);
    row->addWidget(m_startButton);

    auto *focusPill = new QWidget(bar);
    focusPill->setObjectName(QStringLiteral("SegPill"));
    focusPill->setAttribute(Qt::WA_StyledBackground);
    focusPill->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *focusRow = new QHBoxLayout(focusPill);
    focusRow->setContentsMargins(0, 0, 0, 0);
    focusRow->setSpacing(0);
    auto *focusGroup = new QButtonGroup(focusPill);
    focusGroup->setExclusive(true);
    // QT_TR_NOOP only marks the words for translation. The loop keeps the untranslated word for
    // the key and calls tr() for what the button shows.
    for (const char *name : {QT_TR_NOOP("AUTO"), QT_TR_NOOP("SONG"), QT_TR_NOOP("BIBLE")}) {
        auto *button = new QToolButton(focusPill);
        button->setObjectName(QStringLiteral("SegBtn"));
        button->setText(tr(name));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(monoFont(10, 1));
        button->setFixedHeight(24);
        // Lets eventFilter() notice when the style sheet hands the button another font. It
        // recognises the button as a grandchild of the bar: button, pill, bar. Another widget
        // level in between would break that test.
        button->installEventFilter(this);
        focusGroup->addButton(button);
        focusRow->addWidget(button);
        // Made from the untranslated word, so "SONG" gives "song" in every interface language. The
        // menus send the same keys, and availableDetectionTargets() is searched for them.
        const QString key = QString::fromLatin1(name).toLower();
        m_focusButtons.insert(key, button);
        // Checked before the connection below is made, so setting the initial state does not run
        // setDetectionFocus().
        if (key == QLatin1String("auto"))
            button->setChecked(true);
        connect(button, &QToolButton::toggled, this, [this, key](bool checked) {
            if (checked)
                setDetectionFocus(key);
        });
    }
    row->addWidget(focusPill);

    m_livePillBox = new QWidget(bar);
    m_livePillBox->setObjectName(QStringLiteral("LivePillBox"));
    m_livePillBox->setAttribute(Qt::WA_StyledBackground);
    m_livePillBox->setFixedHeight(26);
    auto *liveRow = new QHBoxLayout(m_livePillBox);
    liveRow->setContentsMargins(12, 0, 12, 0);
    liveRow->setSpacing(4);
    m_liveDot = new QLabel(m_livePillBox);
    m_liveDot->setFixedSize(7, 7);
    m_liveText = monoLabel(tr("LIVE"), 10, 1, white(102), m_livePillBox);
    liveRow->addWidget(m_liveDot);
    liveRow->addWidget(m_liveText);
    row->addWidget(m_livePillBox);
    updateLivePillBox(false);

    QLabel *modelNote = monoLabel(tr("Preparing speech model…"), 10, 1, white(153), bar);
    modelNote->setToolTip(
            tr("QIV is loading its speech model so detection is ready when you start listening."));
    modelNote->hide();
    row->addWidget(modelNote);

    row->addSpacing(4);
    auto *rule = new QWidget(bar);
    rule->setFixedSize(1, 22);
    rule->setAttribute(Qt::WA_StyledBackground);
    rule->setStyleSheet(QStringLiteral("background:#2a2a2a;"));
    row->addWidget(rule);
    row->addSpacing(4);

    auto *tabs = new QWidget(bar);
    tabs->setObjectName(QStringLiteral("SegPill"));
    tabs->setAttribute(Qt::WA_StyledBackground);
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    m_workspaceTabGroup = new QButtonGroup(tabs);
    m_workspaceTabGroup->setExclusive(true);
    const char *const tabNames[]
            = {QT_TR_NOOP("STAGE"), QT_TR_NOOP("SONG"),  QT_TR_NOOP("EDIT"),
               QT_TR_NOOP("BIBLE"), QT_TR_NOOP("LOOKS"), QT_TR_NOOP("CUE PLAN")};
    // The id is also the page number in the stack, from 0 for STAGE to 5 for CUE PLAN. The names
    // here, the frames in buildCenter() and the cases in workspace() have to stay in the same
    // order.
    for (int id = 0; id < 6; ++id) {
        auto *tab = new QToolButton(tabs);
        tab->setObjectName(QStringLiteral("WorkspaceTab"));
        tab->setText(tr(tabNames[id]));
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setFont(monoFont(10, 1));
        tab->setFixedHeight(28);
        // A workspace keeps its whole name: the other buttons of the row give way first.
        tab->ensurePolished();
        // Measured after the polish above: before it, the size hint would lack the style sheet's
        // font and padding and the minimum would not fit the name.
        tab->setMinimumWidth(tab->sizeHint().width());
        tab->installEventFilter(this);
        elideToWidth(tab);
        m_workspaceTabGroup->addButton(tab, id);
        tabRow->addWidget(tab);
    }
    connect(m_workspaceTabGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Changing tabs fires this twice, once for the tab that goes off and once for the one that
        // goes on; only the second turns the stack. The stack is still null while the bar is being
        // built.
        if (checked && m_workspaceStack)
            m_workspaceStack->setCurrentIndex(id);
    });
    row->addWidget(tabs);
    row->addStretch(1);

    m_askButton = new QToolButton(bar);
    m_askButton->setObjectName(QStringLiteral("AskQIVButton"));
    m_askButton->setText(tr("ASK QIV"));
    m_askButton->setIcon(icon(QStringLiteral("sparkles"), white(230), 11));
    m_askButton->setIconSize(QSize(11, 11));
    m_askButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_askButton->setFont(monoFont(10, 1));
    m_askButton->setCursor(Qt::PointingHandCursor);
    m_askButton->setFixedHeight(26);
    m_askButton->setStyleSheet(
            QStringLiteral("QToolButton#AskQIVButton{color:rgba(255,255,255,0.9);background:%1;"
                           "border:1px solid %2;border-radius:%3px;padding:0 %4px;}"
                           "QToolButton#AskQIVButton:disabled{color:rgba(255,255,255,0.45);}")
                    .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a"))
                    .arg(4)
                    .arg(12));
    row->addWidget(m_askButton);
    connect(m_askButton, &QToolButton::clicked, this, &ShellWindow::showAskQIV);
    // Watching starts before the first updateAskButton(), and later changes arrive through the
    // connection, so the tooltip follows the network while the window is open.
    askqiv::Connectivity::instance().watch();
    connect(&askqiv::Connectivity::instance(), &askqiv::Connectivity::changed, this,
            &ShellWindow::updateAskButton);
    updateAskButton();

    auto *editors = new QToolButton(bar);
    m_editorsPill = editors;
    editors->setObjectName(QStringLiteral("MenuPill"));
    setupMenuPill(editors, QStringLiteral("ellipsis"), tr("EDITORS"));
    editors->setCursor(Qt::PointingHandCursor);
    editors->setFixedHeight(26);
    editors->setPopupMode(QToolButton::InstantPopup);
    auto *editorsMenu = new QMenu(editors);
    // Each entry runs its twin of the menu bar (built later), found by the twin's object
    // name, so that it works in every interface language.
    const std::pair<const char *, const char *> editorEntries[] = {
            {QT_TR_NOOP("Theme Editor"), "outputThemesAction"},
            {QT_TR_NOOP("Stage Layout"), "outputStageLayoutAction"},
            {QT_TR_NOOP("Logo / Watermark"), "workspaceLogoWatermarkAction"},
            {QT_TR_NOOP("Lower Thirds"), "lowerThirdsAction"},
            {nullptr, nullptr},
            {QT_TR_NOOP("Translation Overlay"), "translationOverlayAction"},
            {QT_TR_NOOP("Reading Plans"), "toolsReadingPlansAction"},
            {QT_TR_NOOP("Reference Scanner"), "toolsReferenceScannerAction"},
            {QT_TR_NOOP("Stock Media"), "toolsStockMediaAction"},
    };
    // A null label stands for a separator and has no twin, so the loop moves on before either
    // pointer is used as text.
    for (const auto &[label, twinName] : editorEntries) {
        if (!label) {
            editorsMenu->addSeparator();
            continue;
        }
        QAction *entry = editorsMenu->addAction(tr(label));
        entry->setObjectName(QStringLiteral("editorsPill_") + QString::fromLatin1(twinName));
        // The twin is looked up at each click, because the menu bar is filled only after this bar
        // is built. If no action carries the name, the entry does nothing, so renaming a menu
        // action's object means renaming it in the table as well. The captured pointer is to a
        // string literal, which stays valid for the whole run.
        connect(entry, &QAction::triggered, this, [this, twinName = twinName] {
            if (auto *twin = menuBar()->findChild<QAction *>(QString::fromLatin1(twinName)))
                twin->trigger();
        });
    }
    editors->setMenu(editorsMenu);
    row->addWidget(editors);

    m_streamButton = new QToolButton(bar);
    m_streamButton->setObjectName(QStringLiteral("StreamBtn"));
    m_streamButton->setCursor(Qt::PointingHandCursor);
    m_streamButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_streamButton->setIcon(icon(QStringLiteral("dot.radiowaves.left.and.right"), kWhite, 12));
    m_streamButton->setIconSize(QSize(12, 12));
    m_streamButton->setFont(monoFont(10, 1));
    m_streamButton->setFixedHeight(26);
    // applyLayoutPreset() shows the button for the "Stream" preset and hides it for the others.
    m_streamButton->hide();
    connect(m_streamButton, &QToolButton::clicked, this, &ShellWindow::openStreamPanel);
    row->addWidget(m_streamButton);
    updateStreamButton();

    m_lowerThirdsButton = new QToolButton(bar);
    m_lowerThirdsButton->setObjectName(QStringLiteral("LowerThirdsBtn"));
    m_lowerThirdsButton->setCursor(Qt::PointingHandCursor);
    m_lowerThirdsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_lowerThirdsButton->setIcon(icon(QStringLiteral("text.below.photo"), white(217), 12));
    m_lowerThirdsButton->setIconSize(QSize(12, 12));
    m_lowerThirdsButton->setFont(monoFont(10, 1));
    m_lowerThirdsButton->setFixedHeight(26);
    m_lowerThirdsButton->setText(upperCaseLabel(tr("Lower Thirds")));
    m_lowerThirdsButton->setToolTip(tr("Lower Thirds"));
    m_lowerThirdsButton->setStyleSheet(
            QStringLiteral("QToolButton{background:%1;color:rgba(255,255,255,217);"
                           "border:1px solid %2;border-radius:4px;padding:4px 12px;}")
                    .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a")));
    // applyUsageMode() decides by the usage mode whether this button is shown.
    m_lowerThirdsButton->hide();
    connect(m_lowerThirdsButton, &QToolButton::clicked, this,
            [this] { openLowerThirdsDialog(m_engine, this); });
    row->addWidget(m_lowerThirdsButton);

    m_streamHealthPill = new QLabel(bar);
    m_streamHealthPill->setObjectName(QStringLiteral("StreamHealthPill"));
    m_streamHealthPill->setFont(monoFont(9, 1));
    m_streamHealthPill->setTextFormat(Qt::PlainText);
    m_streamHealthPill->hide();
    // A failure stays on the pill until it is dismissed in the panel the pill opens, at the
    // failed destination with the reason.
    // So does a destination down while the others are on air (the amber pill).
    attachPillClick(m_streamHealthPill)->onClick = [this] {
        openStreamPanel();
        const QList<StreamDestinationHealth> rows = m_stream->destinationHealth();
        // A congested destination is still sending and so does not count as down. With no
        // destinations the answer is false, and a click then opens the panel without jumping to a
        // failure unless one was recorded.
        const bool down = std::any_of(rows.cbegin(), rows.cend(), [](const auto &row) {
            return row.state != StreamDestinationState::live
                   && row.state != StreamDestinationState::congested;
        });
        // The panel pointer is tested after openStreamPanel(), which is expected to have set it;
        // if no panel was made, there is nothing to turn to.
        if ((!m_stream->lastFailure().isEmpty() || down) && m_streamPanel)
            m_streamPanel->showFailure();
    };
    row->addWidget(m_streamHealthPill, 0, Qt::AlignVCenter);
    connect(m_stream, &StreamController::statusChanged, this, [this] {
        updateStreamButton();
        updateStreamHealthPill();
    });
    connect(m_stream, &StreamController::healthChanged, this,
            &ShellWindow::updateStreamHealthPill);
    connect(m_stream, &StreamController::failureChanged, this,
            &ShellWindow::updateStreamHealthPill);
    updateStreamHealthPill();

    m_programRecPill = new QLabel(bar);
    m_programRecPill->setObjectName(QStringLiteral("ProgramRecPill"));
    m_programRecPill->setFont(monoFont(9, 1));
    m_programRecPill->setTextFormat(Qt::PlainText);
    m_programRecPill->hide();
    // A recording that stopped on its own opens the Recording page, which says why.
    attachPillClick(m_programRecPill)->onClick = [this] {
        ProgramRecorder *recorder = m_stream->recorder();
        // Worked out before the panel opens, so the answer describes the recorder at the time of
        // the click. A recorder that is recording again does not count as stopped, even if an
        // earlier reason is still kept.
        const bool stopped = recorder && !recorder->stopReason().isEmpty()
                             && recorder->state() != RecordingState::Recording;
        openStreamPanel();
        if (stopped && m_streamPanel) {
            m_streamPanel->showPage(StreamPanelPage::recording);
            // The reason is cleared only after the page that tells it has been shown, and only
            // when the recorder is idle; in other states it is kept.
            if (recorder->state() == RecordingState::Idle)
                recorder->clearStopReason();
        }
    };
    row->addWidget(m_programRecPill, 0, Qt::AlignVCenter);
    if (ProgramRecorder *recorder = m_stream->recorder()) {
        connect(recorder, &ProgramRecorder::stateChanged, this,
                &ShellWindow::updateProgramRecPill);
        connect(recorder, &ProgramRecorder::elapsedChanged, this,
                &ShellWindow::updateProgramRecPill);
        connect(recorder, &ProgramRecorder::stopReasonChanged, this,
                &ShellWindow::updateProgramRecPill);
    }
    updateProgramRecPill();
    row->addWidget(new StreamModeBadge(m_stream, bar), 0, Qt::AlignVCenter);

    m_presetPill = new QToolButton(bar);
    m_presetPill->setObjectName(QStringLiteral("MenuPill"));
    m_presetPill->setFont(monoFont(10, 1));
    m_presetPill->setCursor(Qt::PointingHandCursor);
    m_presetPill->setFixedHeight(26);
    m_presetPill->setPopupMode(QToolButton::InstantPopup);
    auto *presetMenu = new QMenu(m_presetPill);
    for (const QString &name : layoutPresetNames()) {
        // The "Sermon" preset is shown under the usage mode's own word for it; the others are
        // translated by name. The temporary Latin-1 text lives until the whole expression ends, so
        // the pointer into it is valid during the call.
        QAction *action = presetMenu->addAction(
                name == QLatin1String("Sermon")
                        ? ModeVocabulary::term(ModeVocabulary::SegmentName)
                        : QCoreApplication::translate("qiv", name.toLatin1().constData()));
        // The action keeps the untranslated name as its data. applyUsageMode() finds the "Sermon"
        // entry by it, since the shown text changes with language and mode.
        action->setData(name);
        connect(action, &QAction::triggered, this, [this, name] { applyLayoutPreset(name); });
    }
    m_presetPill->setMenu(presetMenu);
    setupMenuPill(m_presetPill, presetIconName(QStringLiteral("General")),
                  upperCaseLabel(presetDisplayName(QStringLiteral("General"))));
    row->addWidget(m_presetPill);

    // There is no page stack yet, so idToggled only finds a null pointer here. buildCenter() reads
    // the checked tab afterwards and shows its page.
    if (QAbstractButton *stage = m_workspaceTabGroup->button(0))
        stage->setChecked(true);
    return bar;
}

void ShellWindow::connectDetection()
{
    // The signal below reports changes only, so the mode the controller starts with has to be set
    // by hand. After that the control asks through modeRequested and shows what the controller
    // reports back.
    m_followControl->setMode(m_detection->followMode());
    connect(m_detection, &DetectionController::followModeChanged, m_followControl,
            &DetectionFollowControl::setMode);
    connect(m_followControl, &DetectionFollowControl::modeRequested, m_detection,
            &DetectionController::setFollowMode);

    connect(m_detection, &DetectionController::suggestionsChanged, this,
            &ShellWindow::showDetectionSuggestions);
    // The mode matters as well as the list: going to hold hides the banner although the suggestion
    // is still there, and leaving hold brings it back.
    connect(m_detection, &DetectionController::followModeChanged, this,
            &ShellWindow::showDetectionSuggestions);
    connect(m_suggestionBanner, &DetectionSuggestionBanner::takeRequested, m_detection,
            &DetectionController::takeCurrentSuggestion);
    connect(m_suggestionBanner, &DetectionSuggestionBanner::takeEarlierRequested, m_detection,
            &DetectionController::takeEarlierSuggestion);
    // The controller is the context object, so deleting it in the destructor also ends this
    // connection. The lambda reads m_detection, which is null by then.
    connect(m_suggestionBanner, &DetectionSuggestionBanner::dismissed, m_detection,
            [this] { m_detection->dismissSuggestion({}); });
    connect(m_escapeShortcut, &QShortcut::activated, m_detection,
            [this] { m_detection->dismissSuggestion({}); });
    connect(m_detection, &DetectionController::songHeardOnline, this,
            &ShellWindow::onSongHeardOnline);
    // An automatic move offers its undo, which Ctrl+Z also reaches while the toast shows.
    connect(m_detection, &DetectionController::autoMoved, this, [this](const QString &text) {
        AutoMoveUndo *undo = m_detection->autoMoveUndo();
        // Stays empty when there is nothing to undo, and the toast then shows its text without a
        // button. The guarded pointer makes a button that is pressed after the undo object has
        // gone do nothing.
        std::optional<ToastAction> action;
        if (undo->canUndo()) {
            ToastAction offer;
            offer.label = undo->undoLabel();
            offer.run = [undo = QPointer<AutoMoveUndo>(undo)] {
                if (undo)
                    undo->undo();
            };
            offer.undoesAutoMove = true;
            action = offer;
        }
        m_toasts->show(ToastHost::Kind::Success, text, action);
    });
    // Alt+Return takes the suggestion through the Detection menu's entry.
    connect(m_detection, &DetectionController::followModeChanged, this, [this](follow::Mode mode) {
        const QString text = mode == follow::hold
                                     ? tr("Detection: HOLD — still listening, screens are yours")
                             : mode == follow::suggest
                                     ? tr("Detection: SUGGEST — it will only offer what it hears")
                                     : tr("Detection: FOLLOW — it will change the screens again");
        statusBar()->showMessage(text, 4000);
    });

    // Listening can also start or stop without the button, for example through the delayed
    // automatic start or a restart from the output panel. The button follows the controller in
    // those cases.
    connect(m_detection, &DetectionController::listeningChanged, this,
            &ShellWindow::syncStartButton);

    // The listening pill's meter: the input peak detection gathered since the last tick.
    m_levelTimer = new QTimer(this);
    // About 15 ticks a second (1000 / 66). The smoothing factors in the handler apply per tick, so
    // another interval would also change how fast the meter rises and falls.
    m_levelTimer->setInterval(66);
    connect(m_levelTimer, &QTimer::timeout, this, [this] {
        if (!m_levelMeter || !m_detection)
            return;
        // Speech rarely reaches full scale, so the peak is tripled and then cut off at 1: a peak
        // of 0.2 shows as 0.6, and anything from about 0.34 up fills the meter.
        const double target = std::clamp(double(m_detection->takeMeterPeak()) * 3.0, 0.0, 1.0);
        // Moves part of the way to the target at each tick, fast upwards and slowly downwards.
        // From 0 towards 1 the level goes 0.6, 0.84, 0.94; from 1 towards 0 it goes 0.8, 0.64,
        // 0.51. Short peaks stay visible without the meter flickering.
        m_displayedLevel += (target - m_displayedLevel) * (target > m_displayedLevel ? 0.6 : 0.2);
        m_levelMeter->setLevel(m_displayedLevel);
    });
    connect(m_detection, &DetectionController::listeningChanged, this, [this](bool on) {
        if (on) {
            m_levelTimer->start();
        } else {
            // Both the kept level and the meter are set to 0. Without the first, the next session
            // would begin by falling from the old level.
            m_levelTimer->stop();
            m_displayedLevel = 0;
            if (m_levelMeter)
                m_levelMeter->setLevel(0);
        }
    });
}

// Brings the banner and the Escape shortcut in line with the controller. Called for every change
// of the list or the mode, it works everything out anew and keeps no state of its own.
void ShellWindow::showDetectionSuggestions()
{
    const std::optional<DetectionSuggestion> current = m_detection->currentSuggestion();
    const bool shown = current.has_value() && m_detection->followMode() != follow::hold;
    // With no suggestion an empty one is passed along with shown false, so the banner still gets
    // the current list of earlier ones.
    m_suggestionBanner->setSuggestion(shown, current.value_or(DetectionSuggestion{}),
                                      m_detection->earlierSuggestions());
    // Follows the suggestion and not the banner: in hold mode the banner is hidden, yet Escape
    // still dismisses what is waiting.
    m_escapeShortcut->setEnabled(current.has_value());
}

// Carries a press of the button over to the controller. The isListening() tests keep a button that
// merely catches up with the controller from starting or stopping it again. The label and icon
// change at once, and syncStartButton() later brings them to what the controller reports.
void ShellWindow::onStartButtonToggled(bool checked)
{
    if (checked && !m_detection->isListening())
        m_detection->start();
    else if (!checked && m_detection->isListening())
        m_detection->stop();
    m_startButton->setText(checked ? tr("STOP") : tr("START"));
    // In the compact bar the button shows its icon alone, so the tooltip has to carry the word and
    // must change with it.
    if (m_tabsBarCompact)
        m_startButton->setToolTip(m_startButton->text());
    m_startButton->setIcon(
            icon(checked ? QStringLiteral("stop.fill") : QStringLiteral("mic.fill"), kWhite, 12));
}

// The opposite direction to onStartButtonToggled(): the controller has changed and the button
// follows. If the two already agree nothing is done, which is the usual case after a press of the
// button.
void ShellWindow::syncStartButton(bool listening)
{
    if (m_startButton->isChecked() == listening)
        return;
    // Without the block, setChecked() would emit toggled and onStartButtonToggled() would act on a
    // state that the controller itself has just reported. The label and icon are therefore set
    // here as well.
    const QSignalBlocker block(m_startButton);
    m_startButton->setChecked(listening);
    m_startButton->setText(listening ? tr("STOP") : tr("START"));
    if (m_tabsBarCompact)
        m_startButton->setToolTip(m_startButton->text());
    m_startButton->setIcon(
            icon(listening ? QStringLiteral("stop.fill") : QStringLiteral("mic.fill"), kWhite, 12));
}

// Common end of the focus buttons, the Detection menu and applyUsageMode(). A key that the current
// mode does not offer becomes "auto", so m_detectionTarget holds an available target or "auto"
// after every call.
void ShellWindow::setDetectionFocus(const QString &key)
{
    const QString used = availableDetectionTargets().contains(key) ? key : QStringLiteral("auto");
    m_detectionTarget = used;
    // When the call came from the button itself it is already checked and nothing happens. When it
    // came from elsewhere the button is checked with its signal blocked, so this method is not
    // entered a second time.
    if (QToolButton *button = m_focusButtons.value(used); button && !button->isChecked()) {
        const QSignalBlocker block(button);
        button->setChecked(true);
    }
}

// Colours the dot, the text and the border together: green while listening, faint white and grey
// otherwise. The styles go through setStyleSheetWhenChanged(), because setting a style sheet makes
// Qt restyle the widget even if the text is the same.
void ShellWindow::updateLivePillBox(bool listening)
{
    const QColor green(0x22, 0xC5, 0x5E);
    const QColor dot = listening ? green : white(64);
    const QColor text = listening ? green : white(102);
    const QColor border = listening ? QColor(0x22, 0xC5, 0x5E, 0x80) : QColor(0x2a, 0x2a, 0x2a);
    // HexArgb keeps the opacity, which the plain name() would drop: white(64) becomes "#40ffffff",
    // and the listening border "#8022c55e".
    setStyleSheetWhenChanged(
            m_liveDot,
            QStringLiteral("background:%1;border-radius:3px;").arg(dot.name(QColor::HexArgb)));
    setStyleSheetWhenChanged(
            m_liveText,
            QStringLiteral("color:%1;background:transparent;").arg(text.name(QColor::HexArgb)));
    setStyleSheetWhenChanged(m_livePillBox,
                             QStringLiteral("#LivePillBox{border:1px solid %1;border-radius:4px;}")
                                     .arg(border.name(QColor::HexArgb)));
}

void ShellWindow::fitWorkspaceTabsBar()
{
    // With the stream and recording pills and a long language the row holds more than the
    // window's width: the Ask, EDITORS and layout buttons then show their icons only (their
    // names in their tooltips), so that the workspace tabs keep their names.
    if (!m_tabsBar || !m_askButton || !m_editorsPill || !m_presetPill)
        return;
    QLayout *row = m_tabsBar->layout();
    // Asks how wide the row would be with its full labels, also while it is compact, by adding
    // back what compacting saved. Say the full row needs 1300 and the bar has 1200: it goes
    // compact at 900 and the saving is 400. The next check again compares 900 + 400 with 1200 and
    // stays compact, and only a bar of 1300 or more brings the labels back. Comparing 900 alone
    // would make the bar flip back and forth.
    const int wide = row->minimumSize().width() + (m_tabsBarCompact ? m_tabsBarSaving : 0);
    const bool compact = wide > m_tabsBar->width();
    if (compact == m_tabsBarCompact)
        return;
    // The minimum width in the old state, taken before any button changes; the saving is worked
    // out from it below.
    const int before = row->minimumSize().width();
    // Set before the buttons change, because their changes send layout requests to the bar, which
    // call this method again. styleTabsBarButtons() reads it too.
    m_tabsBarCompact = compact;
    m_askButton->setToolButtonStyle(compact ? Qt::ToolButtonIconOnly
                                            : Qt::ToolButtonTextBesideIcon);
    setMenuPillCompact(m_editorsPill, compact);
    setMenuPillCompact(m_presetPill, compact);
    styleTabsBarButtons();
    m_startButton->setToolButtonStyle(compact ? Qt::ToolButtonIconOnly
                                              : Qt::ToolButtonTextBesideIcon);
    m_startButton->setToolTip(compact ? m_startButton->text() : QString());
    // In the compact bar only the coloured dot is left of the pill, and the word moves to its
    // tooltip.
    m_liveText->setVisible(!compact);
    // The pill's inner layout is brought up to date first and the pill then reports its new size.
    // Otherwise the row's minimum width, measured below, would still count the hidden text.
    m_livePillBox->layout()->activate();
    m_livePillBox->updateGeometry();
    m_livePillBox->setToolTip(compact ? m_liveText->text() : QString());
    // The cast holds because buildWorkspaceTabs() gives the bar a QHBoxLayout. It has to change if
    // that layout does.
    static_cast<QBoxLayout *>(row)->setSpacing(compact ? 4 : 12);
    row->setContentsMargins(compact ? 8 : 16, 0, compact ? 8 : 16, 0);
    row->invalidate();
    // Measured after invalidate(), so that the row counts the new sizes. It is renewed only on
    // going compact and then stays in use until the labels come back.
    if (compact)
        m_tabsBarSaving = before - row->minimumSize().width();
    // Laid out again now: the row would otherwise keep the buttons at their former widths.
    row->activate();
}

void ShellWindow::styleTabsBarButtons()
{
    // The tabs and the focus buttons close their padding and letter spacing up (theme.qss
    // "compact"). Run again whenever the style sheet gives one of them its font back.
    if (!m_tabsBar || m_stylingTabsBar)
        return;
    // Polishing and setting fonts can send events back into the window while the loop runs; the
    // flag turns a direct second entry away.
    m_stylingTabsBar = true;
    const bool compact = m_tabsBarCompact;
    for (QToolButton *button : m_tabsBar->findChildren<QToolButton *>()) {
        const QString name = button->objectName();
        if (name != QLatin1String("WorkspaceTab") && name != QLatin1String("SegBtn"))
            continue;
        // A button that is already right is left alone. Changing a font raises FontChange, which
        // eventFilter() answers with another queued run of this method; that run finds nothing to
        // change, and so the chain ends.
        if (button->property("compact").toBool() != compact) {
            // A style sheet rule that depends on a dynamic property is not looked up again when
            // the property changes. Unpolish and polish force it, in this order.
            button->setProperty("compact", compact);
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
        const QFont font = monoFont(10, compact ? 0 : 1);
        if (button->font() != font)
            button->setFont(font);
        button->updateGeometry();
        // The minimum follows the new font and padding, so a tab still fits its whole name and
        // gives up no more than the closer spacing saves. The focus buttons have no such minimum.
        if (name == QLatin1String("WorkspaceTab")) {
            button->setMinimumWidth(0);
            button->setMinimumWidth(button->sizeHint().width());
        }
        // The row keeps the pill's old size until the pill itself says it changed.
        button->parentWidget()->updateGeometry();
    }
    m_stylingTabsBar = false;
}

// Being offline changes only the tooltip. The button stays visible and usable, because one of the
// functions behind it works without the internet.
void ShellWindow::updateAskButton()
{
    m_askButton->setVisible(true);
    if (askqiv::Connectivity::instance().isOnline())
        m_askButton->setToolTip(tr("Ask QIV — make slides, a song or a new look from a prompt")
                                + QStringLiteral(" (Ctrl+Shift+A)"));
    else
        m_askButton->setToolTip(tr("You're offline. Lyrics to slides (no AI) still works; "
                                   "everything else in Ask QIV needs the internet."));
}

// Only the Live status counts as live. In every other one, such as while connecting, the button
// keeps reading STREAM on red. The null test covers a window without a stream controller.
void ShellWindow::updateStreamButton()
{
    const bool live = m_stream && m_stream->status() == StreamController::Status::Live;
    m_streamButton->setText(live ? tr("LIVE") : tr("STREAM"));
    setStyleSheetWhenChanged(
            m_streamButton,
            QStringLiteral("QToolButton{background:%1;color:white;border:none;border-radius:4px;"
                           "padding:4px 12px;}")
                    .arg(live ? QStringLiteral("#22c55e") : QStringLiteral("#c8102e")));
}

// Makes six empty frames in the order of the tabs and fills just the one that is shown. The others
// cost next to nothing until workspace() is asked for them.
QWidget *ShellWindow::buildCenter(QWidget *parent)
{
    m_workspaceStack = new QStackedWidget(parent);
    m_workspaceStack->setObjectName(QStringLiteral("CenterStage"));
    // The song last shown is the previewed song from the start, made Song workspace or not.
    restoreLastShownSong(m_engine);
    // One frame per page; a workspace is made the first time its page is shown.
    for (const char *name : {"StageWorkspace", "SongWorkspace", "EditWorkspace", "BibleWorkspace",
                             "LooksWorkspace", "CuePlanWorkspace"}) {
        QFrame *page = hostFrame(QString::fromLatin1(name), m_workspaceStack);
        // The Bible picker rows do not set the width of the centre stage.
        if (qstrcmp(name, "BibleWorkspace") == 0)
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_workspaceStack->addWidget(page);
    }
    if (QAbstractButton *checked
        = m_workspaceTabGroup ? m_workspaceTabGroup->checkedButton() : nullptr)
        m_workspaceStack->setCurrentIndex(m_workspaceTabGroup->id(checked));
    // Connected after the index has been set, so the changes made while the stack was being filled
    // do not create workspaces. The page shown now therefore has to be made by the direct call
    // below.
    connect(m_workspaceStack, &QStackedWidget::currentChanged, this,
            [this](int page) { workspace(page); });
    workspace(m_workspaceStack->currentIndex());
    return m_workspaceStack;
}

// Returns the workspace of a page and makes it the first time. Besides the stack, bibleWorkspace()
// calls it for a page that is not shown. The result is null for a page number out of range or
// before the stack exists.
QWidget *ShellWindow::workspace(int page)
{
    if (page < 0 || page >= int(m_workspaces.size()) || !m_workspaceStack)
        return nullptr;
    if (m_workspaces[page])
        return m_workspaces[page];
    // Every page is a frame from hostFrame(), which makes the cast valid and gives fill() the
    // layout it expects.
    auto *host = static_cast<QFrame *>(m_workspaceStack->widget(page));
    QWidget *made = nullptr;
    switch (page) {
    case 0:
        made = new StageWorkspace(m_engine, host);
        break;
    case 1:
        made = new SongWorkspace(m_engine, host);
        break;
    case 2:
        made = buildEditWorkspace(host);
        break;
    case 3:
        // bible() waits here if the library is still being read. The workspace gets a plain
        // pointer to it, and m_bible stays the owner.
        m_bibleWorkspace = new BibleWorkspace(m_engine, bible(), host);
        // These connections begin when the workspace is made, and nothing said earlier reaches it.
        // That is why the constructor has it made as soon as listening starts.
        if (m_detection) {
            connect(m_detection, &DetectionController::transcriptFinal, m_bibleWorkspace,
                    &BibleWorkspace::onTranscript);
            connect(m_detection, &DetectionController::verseSuggestions, m_bibleWorkspace,
                    &BibleWorkspace::showVerseSuggestions);
        }
        made = m_bibleWorkspace;
        break;
    case 4:
        made = new LooksWorkspace(m_engine, host);
        break;
    default:
        made = new CuePlanWorkspace(m_engine, host);
        break;
    }
    // Recorded before it is placed and shown, so that a call for the same page during those steps
    // gets this one and does not make a second.
    m_workspaces[page] = made;
    fill(host, made);
    // A child made in a shown page is not shown by itself.
    if (host->isVisible())
        made->show();
    return made;
}

// Makes the Bible workspace if need be, without turning the stack to it. workspace(3) sets
// m_bibleWorkspace on the way, which is null only while there is no stack.
BibleWorkspace *ShellWindow::bibleWorkspace()
{
    workspace(3);
    return m_bibleWorkspace;
}

// Starts reading the library on a pool thread, at most once: a valid future means that it is being
// read, a set m_bible that it has been taken in. Both are touched on the window's thread only, so
// they need no lock.
void ShellWindow::prefetchBible()
{
    if (m_bible || m_bibleLoad.valid())
        return;
    // The pool takes a copyable function and a promise can only be moved, hence the shared
    // pointer. It also lets the job finish after the window has gone; the library is then dropped
    // with the last holder of the result.
    auto loaded = std::make_shared<std::promise<std::unique_ptr<BibleService>>>();
    m_bibleLoad = loaded->get_future();
    QThreadPool::globalInstance()->start([loaded, window = QPointer<ShellWindow>(this)] {
        loaded->set_value(loadShellBible());
        // Posted to the application object, so the inner lambda runs on its thread, where the
        // guarded pointer is tested just before use. The value was set first, so adoptBible()
        // finds the library ready.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                    app, [window] { if (window) window->adoptBible(); }, Qt::QueuedConnection);
        }
    });
}

// Takes the library over and runs the waiting jobs. It is reached from the posted call or,
// earlier, from bible(), where get() waits for the reading to end. The later of the two finds
// m_bible set and has just the list left to look at.
void ShellWindow::adoptBible()
{
    if (!m_bible && m_bibleLoad.valid())
        m_bible = m_bibleLoad.get();
    // The list is taken out before any job runs, so a job that leads back here cannot run the
    // others twice. Jobs run in the order they were added.
    const QList<std::function<void()>> waiting = std::exchange(m_bibleWaiting, {});
    for (const std::function<void()> &job : waiting)
        job();
}

// Tells which verse a step would bring, without taking it. No value means that the live cue is not
// scripture or that the library has not been read yet.
std::optional<NextStep> ShellWindow::verseStepAhead()
{
    const Cue *live = m_live->liveCue();
    if (!live || live->kind != CueKind::scripture)
        return std::nullopt;
    if (!m_bible) {
        // Looking ahead never waits for the library: what comes next is told again once it
        // is read.
        if (!std::exchange(m_nextStepAwaitsBible, true)) {
            // The flag set above stays true while this job waits, so many questions in a row queue
            // a single announcement. The live cue is read afresh when the job runs, since
            // something else may be live by then.
            whenBibleRead([this] {
                m_nextStepAwaitsBible = false;
                if (const Cue *cue = m_live->liveCue();
                    cue && cue->kind == CueKind::scripture)
                    m_live->announce();
            });
        }
        return std::nullopt;
    }
    return liveVerseStepAhead(*m_engine, *m_bible, scriptureSlideOptionsFromSettings());
}

// Returns the library and waits for it if necessary, which blocks the window while the reading
// goes on. Jobs left with whenBibleRead() run inside this call, before it returns. Callers that
// can do without an immediate answer should use whenBibleRead().
BibleService *ShellWindow::bible()
{
    prefetchBible();
    if (!m_bible)
        adoptBible();
    return m_bible.get();
}

// The version of bible() that does not wait. If the library is there, the job runs before this
// returns; otherwise it runs later from adoptBible(), so a caller must not count on either.
void ShellWindow::whenBibleRead(std::function<void()> job)
{
    if (m_bible) {
        job();
        return;
    }
    m_bibleWaiting.append(std::move(job));
    prefetchBible();
}

// Applies what a usage mode asks for at its start: the page, the inspector and the scenes strip. A
// workspace name other than the three below leaves the page as it is.
void ShellWindow::switchWorkspace(UsageMode mode)
{
    const UsageModeStartLayout start = usageModeStartLayout(mode);
    int page = -1;
    if (start.workspace == QLatin1String("stage"))
        page = 0;
    else if (start.workspace == QLatin1String("edit"))
        page = 2;
    else if (start.workspace == QLatin1String("cuePlan"))
        page = 5;
    if (page >= 0) {
        if (QAbstractButton *tab
            = m_workspaceTabGroup ? m_workspaceTabGroup->button(page) : nullptr)
            tab->setChecked(true);
        if (m_workspaceStack)
            m_workspaceStack->setCurrentIndex(page);
    }
    // One non-negative number is enough to open the inspector, and both are handed on, so the
    // other may be negative.
    if (start.outputPage >= 0 || start.outputButton >= 0) {
        if (auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr)
            panel->openInspector(start.outputPage, start.outputButton);
    }
    // Can only show the strip. applyUsageMode() applies the layout preset before this, and hiding
    // the strip is the preset's part.
    if (start.showScenesStrip && m_scenesStrip)
        m_scenesStrip->show();
}

// Shows and hides the parts of the window for a preset. The calls from the preset menu and from a
// mode change store the name; the one at startup does not. "Sermon", for example, shows the
// sidebar and the output panel and hides the media tray and the scenes strip.
void ShellWindow::applyLayoutPreset(const QString &name, bool persist)
{
    if (m_presetPill)
        setMenuPill(m_presetPill, presetIconName(name), upperCaseLabel(presetDisplayName(name)));
    if (persist)
        QSettings().setValue(QStringLiteral("layout/preset"), name);

    const bool stream = name == QLatin1String("Stream");
    if (m_streamButton)
        m_streamButton->setVisible(stream);
    if (m_workspaceTabGroup) {
        QAbstractButton *stageTab = m_workspaceTabGroup->button(0);
        if (stageTab) {
            // The Stream preset has no STAGE tab. If that tab is checked, the window moves to SONG
            // before the tab is hidden, or the page shown would have no visible tab.
            if (stream && stageTab->isChecked()) {
                if (QAbstractButton *songTab = m_workspaceTabGroup->button(1))
                    songTab->setChecked(true);
            }
            stageTab->setVisible(!stream);
        }
    }
    if (stream) {
        if (auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr)
            panel->showMacrosWithSermon();
    }
    // "Custom" keeps the panels as the operator has arranged them. The steps above, the pill, the
    // stream button and the STAGE tab, still apply to it.
    if (name == QLatin1String("Custom"))
        return;

    m_sidebar->setVisible(true);
    m_outputPanel->setVisible(true);
    const bool tray = name != QLatin1String("Sermon");
    // The divider goes with the tray, or a line would be left at the bottom of the column.
    m_mediaTray->setVisible(tray);
    m_trayDivider->setVisible(tray);
    m_scenesStrip->setVisible(name == QLatin1String("Conference") || stream);
}

void ShellWindow::restoreSplitterWidths()
{
    const QSettings settings;
    const int sidebar = settingInt(settings, QStringLiteral("layout/sidebarWidth"), 260);
    const int right = settingInt(settings, QStringLiteral("layout/rightPanelWidth"), 403);
    // Applied now and again on the next turn of the event loop: before the window has been laid
    // out the splitters do not have their final widths, and the first call may be skipped or
    // stretched.
    applySplitterWidths(sidebar, right);
    QTimer::singleShot(0, this, [this, sidebar, right] { applySplitterWidths(sidebar, right); });
    connect(m_innerSplitter, &QSplitter::splitterMoved, this, &ShellWindow::saveSplitterWidths);
    connect(m_outerSplitter, &QSplitter::splitterMoved, this, &ShellWindow::saveSplitterWidths);
}

// Sets both splitters from the remembered widths. A splitter that is not wider than the panel
// asked for is left alone, as nothing would remain for the other side.
void ShellWindow::applySplitterWidths(int sidebarWidth, int rightPanelWidth)
{
    // The panels' own limits bound what is applied.
    const int w = m_innerSplitter->width();
    if (sidebarWidth < w) {
        // The sidebar's limits are 200 and 420: a remembered 500 in a splitter 1000 wide becomes
        // 420 for the sidebar and 580 for the centre.
        const int s
                = std::clamp(sidebarWidth, m_sidebar->minimumWidth(), m_sidebar->maximumWidth());
        m_innerSplitter->setSizes({s, w - s});
    }
    const int v = m_outerSplitter->width();
    if (rightPanelWidth < v) {
        // The same for the output panel, between 403 and 675: a remembered 300 in a splitter 1440
        // wide becomes 1037 and 403.
        const int r = std::clamp(rightPanelWidth, m_outputPanel->minimumWidth(),
                                 m_outputPanel->maximumWidth());
        m_outerSplitter->setSizes({v - r, r});
    }
}

// Runs at every move of a handle. The sidebar is the first pane of the inner splitter and the
// output panel the last of the outer one, so the order in which the constructor adds them matters
// here.
void ShellWindow::saveSplitterWidths()
{
    QSettings settings;
    const QList<int> inner = m_innerSplitter->sizes();
    if (!inner.isEmpty())
        settings.setValue(QStringLiteral("layout/sidebarWidth"), inner.first());
    // With a single pane the last width would be the left column's, so nothing is stored unless
    // there are two.
    const QList<int> outer = m_outerSplitter->sizes();
    if (outer.size() > 1)
        settings.setValue(QStringLiteral("layout/rightPanelWidth"), outer.last());
}

// Brings names, buttons and menu entries in line with the usage mode. It can be run at any time,
// as after the preferences close. Only with applyStartLayout set and a mode that differs from the
// one applied last does it also change the layout and the page.
void ShellWindow::applyUsageMode(bool applyStartLayout)
{
    const UsageMode mode = currentUsageMode();
    // The widgets that carry a mode's words are found by object name across the whole window. A
    // widget renamed where it is made would keep its old word without any error.
    for (auto *label : findChildren<QLabel *>(QStringLiteral("ModeNewPlan")))
        label->setText(ModeVocabulary::term(ModeVocabulary::NewPlanHeader, mode));
    for (auto *edit : findChildren<QLineEdit *>(QStringLiteral("ModeTimerLabel")))
        edit->setPlaceholderText(ModeVocabulary::term(ModeVocabulary::SegmentLabelExample, mode));
    for (auto *tab : findChildren<QToolButton *>(QStringLiteral("ModeSermonTab")))
        tab->setText(upperCaseLabel(ModeVocabulary::term(ModeVocabulary::SegmentName, mode)));
    if (m_presetPill && m_presetPill->menu()) {
        for (QAction *action : m_presetPill->menu()->actions()) {
            if (action->data().toString() == QLatin1String("Sermon"))
                action->setText(presetDisplayName(QStringLiteral("Sermon")));
        }
    }

    const bool bible = bibleWorkspaceShown();
    if (QAbstractButton *bibleTab
        = m_workspaceTabGroup ? m_workspaceTabGroup->button(3) : nullptr) {
        bibleTab->setVisible(bible);
        // If the Bible page is open when the mode hides it, the window goes to STAGE, so that the
        // page shown has a visible tab.
        if (!bible && bibleTab->isChecked()) {
            if (QAbstractButton *stage = m_workspaceTabGroup->button(0))
                stage->setChecked(true);
            if (m_workspaceStack)
                m_workspaceStack->setCurrentIndex(0);
        }
    }
    if (QToolButton *bibleFocus = m_focusButtons.value(QStringLiteral("bible")))
        bibleFocus->setVisible(bible);
    if (QAction *bibleEntry = workspaceBibleAction())
        bibleEntry->setVisible(bible);
    if (QAction *bibleOnly = detectionBibleOnlyAction())
        bibleOnly->setVisible(bible);
    // Needed after the buttons have been shown or hidden: if BIBLE was the target and the mode no
    // longer offers it, the focus returns to "auto".
    setDetectionFocus(availableDetectionTargets().contains(m_detectionTarget)
                              ? m_detectionTarget
                              : QStringLiteral("auto"));

    const QString key = usageModeKey(mode);
    QSettings settings;
    // Read before the new key is written, since the test below needs the old one. The
    // constructor's call stores the key of the mode in use, so a later choice has something to be
    // compared with.
    const QString previous = settings.value(QStringLiteral("v3/appliedUsageMode")).toString();
    if (previous != key)
        settings.setValue(QStringLiteral("v3/appliedUsageMode"), key);
    if (m_lowerThirdsButton)
        m_lowerThirdsButton->setVisible(modeShowsLowerThirdsButton(mode));

    // An empty previous key means that no mode was ever applied on this computer; the layout then
    // stays as it is. Choosing the mode already in use changes nothing either.
    if (applyStartLayout && !previous.isEmpty() && previous != key) {
        applyLayoutPreset(defaultLayoutPreset(mode), true);
        switchWorkspace(mode);
        // applyLayoutPreset() has set the pill already. The code below is for the calls that keep
        // the layout: the pill is written again because a preset's shown name can depend on the
        // mode.
        return;
    }
    if (m_presetPill) {
        const QString preset
                = settings.value(QStringLiteral("layout/preset"), QStringLiteral("General"))
                          .toString();
        setMenuPill(m_presetPill, presetIconName(preset),
                    upperCaseLabel(presetDisplayName(preset)));
    }
}

void ShellWindow::clearKey(int key)
{
    // The output panel's layer pills take these keys (1 TXT, 2 MEDIA, 3 L3, 4 ALL CLR).
    if (auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr)
        panel->pressClearKey(key);
}

// Queues a job until the window has been painted. Before that it is only added to the list;
// afterwards a run is scheduled unless one is pending, so late jobs are not left lying.
void ShellWindow::afterFirstPaint(std::function<void()> job)
{
    m_afterPaintJobs.append(std::move(job));
    if (m_afterPaintStarted && !m_afterPaintScheduled) {
        m_afterPaintScheduled = true;
        QTimer::singleShot(0, this, &ShellWindow::runAfterPaintJob);
    }
}

// Uses the window's clock, so the time that passes is the time of whichever clock the constructor
// was given. The clock can outlive the window, hence the guarded pointer: a timer that fires
// afterwards does nothing.
void ShellWindow::afterDelay(int ms, std::function<void()> fire)
{
    m_clock->startTimer(ms, false, [window = QPointer<ShellWindow>(this), fire = std::move(fire)] {
        if (window)
            fire();
    });
}

void ShellWindow::startAfterPaintJobs()
{
    if (m_afterPaintStarted)
        return;
    // Set before any job runs, so that a job which calls afterFirstPaint() is scheduled like any
    // late one.
    m_afterPaintStarted = true;
    if (m_paintProbe) {
        m_paintProbe->removeEventFilter(this);
        m_paintProbe = nullptr;
    }
    // The loop asks for the list's end each time round, so jobs added by a job are run as well. A
    // run scheduled for them meanwhile finds the list empty and returns.
    if (!isVisible()) {
        // Nobody looks at a window that is not shown: all at once.
        while (!m_afterPaintJobs.isEmpty())
            m_afterPaintJobs.takeFirst()();
        return;
    }
    m_afterPaintScheduled = true;
    runAfterPaintJob();
}

// Runs one job and schedules the next through the event loop, so painting and input get their turn
// in between and the window stays responsive while the rest starts up.
void ShellWindow::runAfterPaintJob()
{
    m_afterPaintScheduled = false;
    if (m_afterPaintJobs.isEmpty())
        return;
    // Taken off the list before it is called, because the job may add others to the same list.
    m_afterPaintJobs.takeFirst()();
    // The job may itself have scheduled the next run by calling afterFirstPaint(). Without the
    // test, two runs would then be pending side by side.
    if (!m_afterPaintJobs.isEmpty() && !m_afterPaintScheduled) {
        m_afterPaintScheduled = true;
        QTimer::singleShot(0, this, &ShellWindow::runAfterPaintJob);
    }
}

void ShellWindow::bringToFront()
{
    // Clears the minimized flag alone, so a window that was maximised or in full screen comes back
    // that way. showNormal() would lose it.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    qInfo("shell: window brought to front");
}

// Connects the requests of the menus to the window, then has them built, and sets up the updater
// and the shared library. The two are here because a menu entry uses the first and the constructor
// queues the start of the second right afterwards.
void ShellWindow::buildMenus()
{
    m_menus = new ShellMenus(this, m_engine, m_detection);
    connect(m_menus, &ShellMenus::newServiceRequested, this, &ShellWindow::startNewService);
    connect(m_menus, &ShellMenus::newCueRequested, this, [this] {
        auto *dialog = new AddCueDialog(m_engine, this, nullptr);
        // The dialog gets the workspace's library if that workspace has been made, otherwise null,
        // so that opening the dialog does not start reading the library.
        dialog->setBible(m_bibleWorkspace ? &m_bibleWorkspace->bible() : nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
    connect(m_menus, &ShellMenus::askQIVRequested, this, &ShellWindow::showAskQIV);
    connect(m_menus, &ShellMenus::surtitleScriptRequested, this,
            &ShellWindow::importSurtitleScript);
    connect(m_menus, &ShellMenus::exportPresentationRequested, this,
            &ShellWindow::exportPresentation);
    connect(m_menus, &ShellMenus::exportServiceRequested, this, &ShellWindow::exportService);
    connect(m_menus, &ShellMenus::backUpLibraryRequested, this, &ShellWindow::backUpLibrary);
    connect(m_menus, &ShellMenus::extrasDownloaded, this, &ShellWindow::takeInNewBibles);
    connect(m_menus, &ShellMenus::preferencesRequested, this, [this] { openPreferences(); });
    connect(m_menus, &ShellMenus::undoRequested, this, &ShellWindow::routeUndo);
    connect(m_menus, &ShellMenus::commandPaletteRequested, this,
            &ShellWindow::showCommandPalette);
    connect(m_menus, &ShellMenus::screenSetupRequested, this, &ShellWindow::openScreenSetup);
    connect(m_menus, &ShellMenus::venuesRequested, this, &ShellWindow::openVenues);
    connect(m_menus, &ShellMenus::stageLayoutsRequested, this, &ShellWindow::openStageLayouts);
    connect(m_menus, &ShellMenus::clearLayerRequested, this, [this](int layer) {
        if (auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr)
            panel->pressClearKey(layer);
    });
    connect(m_menus, &ShellMenus::streamPanelRequested, this, &ShellWindow::openStreamPanel);
    connect(m_menus, &ShellMenus::workspacePageRequested, this, &ShellWindow::showWorkspacePage);
    connect(m_menus, &ShellMenus::mediaTrayToggleRequested, this, [this] {
        if (!m_mediaTray)
            return;
        // isHidden() tells whether the tray itself was hidden. isVisible() would also be false
        // when something around it is hidden, and the toggle would then work the wrong way round.
        const bool visible = m_mediaTray->isHidden();
        m_mediaTray->setVisible(visible);
        if (m_trayDivider)
            m_trayDivider->setVisible(visible);
    });
    connect(m_menus, &ShellMenus::rightPanelToggleRequested, this, [this] {
        // Hides the body inside the output panel and not the host frame, which the layout presets
        // control. The body is looked for among the direct children only, so a deeper widget of
        // the same name is not taken for it.
        auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr;
        if (auto *body = panel ? panel->findChild<QWidget *>(QStringLiteral("RightPanel"),
                                                             Qt::FindDirectChildrenOnly)
                               : nullptr)
            body->setVisible(body->isHidden());
    });
    connect(m_menus, &ShellMenus::sceneStripToggleRequested, this, [this] {
        if (m_scenesStrip)
            m_scenesStrip->setVisible(m_scenesStrip->isHidden());
    });
    connect(m_menus, &ShellMenus::audienceOutputToggleRequested, this,
            &ShellWindow::toggleAudienceOutput);
    connect(m_menus, &ShellMenus::stageOutputToggleRequested, this,
            &ShellWindow::toggleStageOutput);
    connect(m_menus, &ShellMenus::remoteToggleRequested, this, &ShellWindow::toggleRemote);
    connect(m_menus, &ShellMenus::detectionFocusRequested, this, &ShellWindow::setDetectionFocus);
    connect(m_menus, &ShellMenus::scriptureStudyRequested, this, [this] {
        // Makes the workspace if it does not exist yet. With no book chosen there is no passage to
        // study, and nothing opens.
        BibleWorkspace *scripture = bibleWorkspace();
        if (!scripture->book().isEmpty())
            scripture->openStudy(scripture->book(), scripture->chapter(), scripture->firstVerse());
    });
    // The updater is made further down. The lambda reads the member when the entry is chosen, so
    // the order here does not matter.
    connect(m_menus, &ShellMenus::updateCheckRequested, this, [this] { m_updater->check(true); });
    m_menus->build();
    // Text fields of this window claim Ctrl+Z for themselves; the Undo entry routes it instead.
    qApp->installEventFilter(this);

    m_updater = makeUpdater(systemUiLanguage(uiLanguageSetting()), updateReporter(this, m_toasts));
    m_updater->start(appcastUrl().toString());
    buildSharedLibrarySync();
    if (QSettings().value(QStringLiteral("update/checkOnLaunch"), true).toBool()) {
        // The updater is tested again when the time comes: the destructor resets it first, while
        // the window's guarded pointer is still set.
        afterDelay(8000, [this] {
            if (m_updater)
                m_updater->check(false);
        });
    }
}

// Null until buildMenus() has made the menus, which is why applyUsageMode() tests the result. The
// same goes for detectionBibleOnlyAction().
QAction *ShellWindow::workspaceBibleAction() const
{
    return m_menus ? m_menus->workspaceBibleAction() : nullptr;
}

QAction *ShellWindow::detectionBibleOnlyAction() const
{
    return m_menus ? m_menus->detectionBibleOnlyAction() : nullptr;
}

// Turns to a page for the Workspace menu, keeping tab and stack together. A number that has
// neither a tab nor a page changes nothing.
void ShellWindow::showWorkspacePage(int page)
{
    if (QAbstractButton *tab = m_workspaceTabGroup ? m_workspaceTabGroup->button(page) : nullptr)
        tab->setChecked(true);
    if (m_workspaceStack)
        m_workspaceStack->setCurrentIndex(page);
}

// Decides what one press of Ctrl+Z undoes, asking in a fixed order: an automatic move of the
// detection, a background change in the Edit workspace, an Ask QIV insert, and finally the focused
// text field. The first that takes it ends the search, so a press undoes one thing.
void ShellWindow::routeUndo()
{
    AutoMoveUndo *autoMove = m_detection ? m_detection->autoMoveUndo() : nullptr;
    if (autoMove) {
        const bool toast = m_toasts && m_toasts->hasAutoMoveUndoToast();
        // Index 2 is the Edit workspace's page, the number given to it in buildWorkspaceTabs().
        const bool editWorkspace = m_workspaceStack && m_workspaceStack->currentIndex() == 2;
        const bool dialog = QApplication::activeModalWidget() != nullptr;
        const bool typing = isEditableTextWithContent(QApplication::focusWidget());
        const bool active = QApplication::activeWindow() == this;
        if (shouldUndoTakeCtrlZ(autoMove->canUndo(), toast, editWorkspace, dialog, typing,
                                active)) {
            autoMove->undo();
            return;
        }
        // Records the same five conditions that were just judged, so the log can tell why an
        // automatic move was left standing.
        autoMove->logCtrlZLeftAlone(toast, editWorkspace, dialog, typing, active);
    }
    // A background change in the Edit workspace, while that workspace is shown and no text
    // field takes the key.
    if (m_workspaceStack && m_workspaceStack->currentIndex() == 2
        && !isEditableTextWithContent(QApplication::focusWidget())
        && QApplication::activeModalWidget() == nullptr) {
        // The stack's current widget is the host frame, so the workspace has to be looked for
        // inside it. If it has no background change to undo, the search goes on below.
        auto *edit = m_workspaceStack->currentWidget()
                             ? m_workspaceStack->currentWidget()->findChild<EditWorkspace *>()
                             : nullptr;
        if (edit && edit->canUndoBackground()) {
            edit->undoBackground();
            return;
        }
    }
    AskQIVInsertUndo &insertUndo = AskQIVInsertUndo::instance();
    // The same questions as for the automatic move, but the toast asked about is the assistant's.
    // They are worked out again because the block above runs only when there is an automatic-move
    // undo object.
    const bool toast = m_toasts && m_toasts->hasAssistantUndoToast();
    const bool editWorkspace = m_workspaceStack && m_workspaceStack->currentIndex() == 2;
    const bool dialog = QApplication::activeModalWidget() != nullptr;
    const bool typing = isEditableTextWithContent(QApplication::focusWidget());
    const bool active = QApplication::activeWindow() == this;
    if (insertUndo.shouldTakeCtrlZ(toast, editWorkspace, dialog, typing, active)) {
        insertUndo.undo();
        return;
    }
    // Nothing else claimed the key, so it does what it does in a text field. eventFilter() has
    // kept the field from taking it before this point.
    ShellMenus::focusedTextOp(ShellMenus::TextOp::Undo);
}

// Keeps to one dialog: if one is open under this window it is brought forward and its contents
// stay.
void ShellWindow::showAskQIV()
{
    if (auto *open = findChild<AskQIVDialog *>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    BibleService *bible = this->bible();
    // A function, so the place for new cues is worked out when the dialog asks and not when it
    // opens. The cue selected in the plan goes first, then the live one; an empty id means that
    // there is neither.
    const auto anchor = [this]() -> QString {
        if (auto *sidebar = findChild<CuePlanSidebar *>(); sidebar && !sidebar->currentCueId().isEmpty())
            return sidebar->currentCueId();
        if (const Cue *live = m_live->liveCue())
            return live->id;
        return QString();
    };
    AskQIVDialog::openLive(m_engine, bible, m_toasts, anchor, this);
}

// Installed on the tab bar, its buttons, the top bar and, from buildMenus() on, the whole
// application. Events of every widget then pass through here, so each branch tests the object or
// the event type first and costs little for the rest.
bool ShellWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabsBar
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitWorkspaceTabsBar();
    // The style sheet gives a tab its own font back when it polishes it (on show).
    else if (m_tabsBar && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish)
             && watched->parent() && watched->parent()->parent() == m_tabsBar)
        QTimer::singleShot(0, this, &ShellWindow::styleTabsBarButtons);
    // Waits for the first paint and then stops listening for it. The event itself is not held
    // back, so the top bar is painted as usual.
    if (watched == m_paintProbe && event->type() == QEvent::Paint) {
        m_paintProbe->removeEventFilter(this);
        m_paintProbe = nullptr;
        // After the rest of this paint pass.
        QTimer::singleShot(0, this, &ShellWindow::startAfterPaintJobs);
    }
    // Qt sends ShortcutOverride before it looks for a shortcut; a text field that accepts it gets
    // Ctrl+Z as an ordinary key and the menu's Undo does not run. The window() test limits this to
    // fields of this window, so dialogs keep their own undo.
    if (event->type() == QEvent::ShortcutOverride && !m_closing) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // The field first: matching the key asks the platform theme for Undo's bindings.
        if (widget
            && (qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                || qobject_cast<QPlainTextEdit *>(widget))
            && widget->window() == this && key->matches(QKeySequence::Undo)) {
            // Both steps are needed: true keeps the event from the field, which would accept it,
            // and ignore() tells Qt that nobody claimed the key.
            event->ignore();
            return true; // not taken by the field: the Undo entry's key runs
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs the first entry whose shown text begins with the name. If several begin alike, their order
// in the menus decides, so callers should pass enough of the text to tell them apart.
void ShellWindow::triggerMenuAction(const QString &name)
{
    for (const MenuEntry &entry : menuEntries(menuBar())) {
        if (entry.text.startsWith(name)) {
            entry.action->activate(QAction::Trigger);
            return;
        }
    }
    statusBar()->showMessage(tr("%1 is not available in this build.").arg(name), 5000);
}

// The workspace rescans when it exists, since it has its own view of the translations to bring up
// to date. Otherwise the library is asked directly, and is read first if it has not been yet.
void ShellWindow::takeInNewBibles()
{
    if (m_bibleWorkspace)
        m_bibleWorkspace->rescanTranslations();
    else
        bible()->discoverNewTranslations();
}

void ShellWindow::openPreferences(bool networkPage)
{
    // The Network page ends with the phone remote's switches and phones.
    PreferencesDialog::setRemotePhonesPanelFactory([] {
        auto *panel = new RemotePhonesPanel(RemoteAccessStore::instance());
        panel->setHelpButton(makeHelpButton(QStringLiteral("remote-pair"), 16));
        return panel;
    });
    // bible() may wait for the library here, so the dialog starts with a complete one.
    auto *dialog = new PreferencesDialog(this, m_detection, bible(), m_engine);
    // A translation chosen there becomes the Bible workspace's, which is made for it.
    QPointer<ShellWindow> window(this);
    dialog->setBibleHooks(
        [window](const QString &id) {
            // Makes the Bible workspace if necessary and returns what useTranslation() says, so
            // the dialog learns whether the choice was taken. With the window gone the answer is
            // false.
            return window && window->bibleWorkspace()->useTranslation(id);
        },
        [window] {
            if (window)
                window->takeInNewBibles();
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (networkPage)
        dialog->showNetworkPage();
    // Blocks until the dialog closes, and the dialog then deletes itself. What follows takes in
    // the changed settings and must not use the pointer.
    dialog->exec();
    // False, because closing the preferences should refresh names and visible entries without
    // moving the operator to another page.
    applyUsageMode(false);
    if (m_switcher)
        m_switcher->reloadSettings();
}

// Makes the Edit workspace and offers an undo toast for each background change it reports. The
// same undo is reached by Ctrl+Z through routeUndo().
EditWorkspace *ShellWindow::buildEditWorkspace(QWidget *parent)
{
    auto *edit = new EditWorkspace(m_engine, parent);
    connect(edit, &EditWorkspace::backgroundChanged, this, [this, edit](const QString &text) {
        if (!m_toasts)
            return;
        ToastAction undo;
        undo.label = tr("Undo");
        // The toast may still be on screen when the workspace has gone; the guarded pointer then
        // makes its button do nothing.
        undo.run = [edit = QPointer<EditWorkspace>(edit)] {
            if (edit)
                edit->undoBackground();
        };
        m_toasts->show(ToastHost::Kind::Success, text, undo);
    });
    return edit;
}

} // namespace qiv
