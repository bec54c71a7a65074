/*
 * Keeps the audience window, the stage window and the extra output windows in step with the screen
 * model and the saved display settings. Model changes, display changes, panel toggles and
 * dismissed windows come in through signals, observers and direct calls. openOutputs brings up the
 * two role windows, then syncOutputWindows compares the wanted outputs with m_outputWindows and
 * closes, creates or moves the extra ones. A toggle or dismissal changes the model first and then
 * calls openOutputs, which reads the result back, so the windows hold no separate on/off choice of
 * their own.
 */
#include "shell/shellwindow.h"

#include "shell/hotplugbanner.h"
#include "shell/outputroles.h"

#include "audio/mediadecoder.h"
#include "audio/outputbus.h"
#include "audio/programaudiomix.h"
#include "detection/lyrics/followsession.h"
#include "engine/revozoruvengine.h"
#include "setup/stage/stagedisplaylayouteditor.h"
#include "outputs/atemswitcher.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/ndiruntime.h"
#include "outputs/outputkinds.h"
#include "outputs/outputmanager.h"
#include "outputs/overlayndioutput.h"
#include "outputs/screenndioutputs.h"
#include "outputs/spoutsender.h"
#include "outputs/stagedisplaywindow.h"
#include "setup/screens/screensetupdialog.h"
#include "workspaces/outputpanel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace qiv {

void ShellWindow::buildOutputWiring()
{
    // The output windows open once the main window is on screen.
    afterFirstPaint([this] {
        openOutputs();
        // Output windows that have just opened can take the activation, so the main window asks
        // for it back.
        if (isVisible())
            activateWindow();
        // Connected only after the first openOutputs, so a model change during startup cannot open
        // output windows ahead of the main window.
        connect(m_looks, &LookModel::screensChanged, this,
                &ShellWindow::reconcileOutputWindows);
    });
    connect(m_looks, &LookModel::screensChanged, this,
            &ShellWindow::syncOutputPanelToggles);
    connect(OutputBus::instance(), &OutputBus::changed, this, [this](const QString &id) {
        if (id == audienceRoleKey() || id == stageRoleKey())
            syncOutputPanelToggles();
    });

    OverlayNdiOutput::instance()->bind(m_engine);
    m_ndiPublisher = new ScreenNdiOutputs(m_engine, this);
    // Every running screen feed that sends audio carries the program mix.
    m_ndiPublisher->programAudioRouting = ProgramAudioMix::instance();
    m_ndiPublisher->routeProgramAudio();
    // Both callbacks are handed out and may be called after the publisher is gone. The QPointer
    // then reads as null and the count is 0.
    setNdiSources([] { return ndiRuntimeAvailable(); },
                  [publisher = QPointer<ScreenNdiOutputs>(m_ndiPublisher)] {
                      return publisher ? publisher->liveCount() : 0;
                  });
    connect(m_ndiPublisher, &ScreenOutputPublisher::liveCountChanged, this,
            &ShellWindow::updateNdiPill);

    if (spoutAvailable()) {
        m_spoutPublisher = new ScreenSpoutOutputs(m_engine, this);
        setOutputKindAvailable(3, true);
    }

    m_switcher = new AtemDirector(m_engine, this);
    connect(m_switcher, &AtemDirector::warning, this,
            [this](const QString &text) { statusBar()->showMessage(text, 8000); });
    // The session holds this callback outside the window's ownership, so the guarded pointer turns
    // a cut that arrives after the director is destroyed into a no-op.
    follow::session().setSwitcherCut(
            [switcher = QPointer<AtemDirector>(m_switcher)](const follow::AtemDirective &directive,
                                                            const QString &label) {
                if (switcher)
                    switcher->fireTrigger(AtemTrigger{directive.input, directive.macro}, label);
            });
}

void ShellWindow::watchDisplays()
{
    MediaDecoder::video()->bindEngine(m_engine);
    MediaDecoder::background()->bindEngine(m_engine);

    m_outputs = new OutputManager(this);
    // A window counts as open from its placing until it is closed: one hidden because its
    // display was gone comes back when the display does.
    m_outputs->addObserver([this] {
        if (m_audienceWindow && m_audienceWindow->isPlaced())
            m_audienceWindow->placeOnDisplay();
    });
    m_outputs->addObserver([this] {
        if (m_stageWindow && m_stageWindow->isPlaced())
            m_stageWindow->placeOnDisplay();
    });
    m_outputs->addObserver([this] { placeExtraOutputWindows(); });
    m_outputs->addObserver([this] { applyWallRouting(); });
    m_outputs->addObserver([this] { syncOutputPanelToggles(); });
    connect(m_looks, &LookModel::screensRestructured, this,
            &ShellWindow::applyWallRouting);
}

// Both tests are needed: an enabled output that is not a display must not open a window, and
// neither must a disabled display.
bool ShellWindow::audienceWindowWanted() const
{
    const ScreenModel &model = m_looks->screenModel();
    return !isOutputDisabled(model, audienceRoleKey()) && isDisplayOutput(model, audienceRoleKey());
}

bool ShellWindow::stageWindowWanted() const
{
    const ScreenModel &model = m_looks->screenModel();
    return !isOutputDisabled(model, stageRoleKey()) && isDisplayOutput(model, stageRoleKey());
}

// Reads the model and not m_stageWindow, so the answer does not depend on whether a window exists
// or is hidden. Role number 1 stands for the stage and 0 for the audience, as in setRoleOutputs.
bool ShellWindow::stageOutputOn() const
{
    return roleHasLiveOutput(m_looks->screenModel(), 1);
}

// Call this once for each new window. The dismissed handler is a lambda, which Qt cannot
// deduplicate, so a second call would run it twice for each dismissal. If no banner exists at the
// time of the call, this window's missing-display signal stays unconnected.
void ShellWindow::watchOutputWindow(QWidget *window, const QString &outputId)
{
    // The id is captured by value because the handler runs long after the caller's reference has
    // ended.
    const auto dismissed = [this, outputId] { outputWindowDismissed(outputId); };
    HotPlugBanner *banner = findChild<HotPlugBanner *>();
    if (auto *live = qobject_cast<LiveOutputWindow *>(window)) {
        if (banner)
            connect(live, &LiveOutputWindow::assignedDisplayMissing, banner,
                    &HotPlugBanner::displayLost);
        connect(live, &LiveOutputWindow::dismissed, this, dismissed);
    } else if (auto *stage = qobject_cast<StageDisplayWindow *>(window)) {
        if (banner)
            connect(stage, &StageDisplayWindow::assignedDisplayMissing, banner,
                    &HotPlugBanner::displayLost);
        connect(stage, &StageDisplayWindow::dismissed, this, dismissed);
    }
}

// Can be called again after any change: existing role windows are reused, and a visible audience
// window stays where it is. Only a hidden or new one is placed.
void ShellWindow::openOutputs()
{
    if (!m_engine)
        return;
    bool audiencePlaced = false;
    if (audienceWindowWanted()) {
        if (!m_audienceWindow) {
            m_audienceWindow = new LiveOutputWindow(m_engine, this, QString());
            watchOutputWindow(m_audienceWindow, audienceRoleKey());
        }
        if (!m_audienceWindow->isVisible()) {
            m_audienceWindow->placeOnDisplay();
            audiencePlaced = true;
        }
    }
    if (stageWindowWanted()) {
        if (!m_stageWindow) {
            m_stageWindow = new StageDisplayWindow(m_engine, this);
            watchOutputWindow(m_stageWindow, stageRoleKey());
        }
        // A stage without a display of its own moves off a display the audience just took.
        if (!m_stageWindow->isVisible() || audiencePlaced)
            m_stageWindow->placeOnDisplay();
    }
    applyWallRouting();
    syncOutputWindows();
    syncOutputPanelToggles();
}

// Runs the full openOutputs only when a role window's visibility differs from what the model
// wants. A wanted window that is hidden because its display is gone counts as a difference, so it
// gets another try at placing. With the audience shown and wanted and the stage hidden and
// unwanted, only the extra windows and the toggles are refreshed.
void ShellWindow::reconcileOutputWindows()
{
    const bool audienceShown = m_audienceWindow && m_audienceWindow->isVisible();
    const bool stageShown = m_stageWindow && m_stageWindow->isVisible();
    if (audienceShown != audienceWindowWanted() || stageShown != stageWindowWanted()) {
        openOutputs();
        return;
    }
    syncOutputWindows();
    syncOutputPanelToggles();
}

// Works in three passes: collect the wanted ids, drop the entries that no longer match, then
// create or place what remains. Dropping comes first so that an output that changed kind gets a
// new window in the last pass.
void ShellWindow::syncOutputWindows()
{
    if (!m_engine)
        return;
    const ScreenModel &model = m_looks->screenModel();
    QMap<QString, bool> wanted; // output id → carried by a stage screen
    for (const Screen &screen : model.screens) {
        if (screen.role == ScreenRole::multiview)
            continue;
        // An output assigned to several screens is inserted once for each, and the last screen in
        // model order decides its kind. If an audience screen is followed by a stage screen with
        // the same id, the value ends as true and a stage window opens.
        for (const OutputAssignment &assignment : screen.outputAssignments) {
            const QString &id = assignment.outputID;
            // These two ids belong to m_audienceWindow and m_stageWindow. Letting them through
            // would open a second window for the same output.
            if (id == audienceRoleKey() || id == stageRoleKey())
                continue;
            const Output *output = model.findOutput(id);
            if (output && output->enabled && output->kind == OutputKind::hdmi)
                wanted.insert(id, screen.role == ScreenRole::stage);
        }
    }

    for (auto it = m_outputWindows.begin(); it != m_outputWindows.end();) {
        // The pointers turn null when a window is destroyed elsewhere, so an entry can outlive its
        // window and must then be dropped.
        const bool live = it->audience || it->stage;
        // An entry survives only with a living window of the right kind. If the output moved from
        // an audience to a stage screen, wanted is true while it->stage is null, so the old window
        // is closed here.
        if (wanted.contains(it.key()) && wanted.value(it.key()) == bool(it->stage) && live) {
            ++it;
            continue;
        }
        for (QWidget *window : {static_cast<QWidget *>(it->audience.data()),
                                static_cast<QWidget *>(it->stage.data())}) {
            if (window) {
                // close takes the window off the display now, while deleteLater leaves its
                // destruction to the event loop, after any handler still running on it.
                window->close();
                window->deleteLater();
            }
        }
        // erase returns the next valid iterator, so only the branch that keeps an entry may
        // advance it.
        it = m_outputWindows.erase(it);
    }

    QSettings settings;
    // The saved slice is checked against the model. When nothing valid comes back, a default
    // SplitSlice is used, which also replaces a slice the window had before.
    const auto sliceOf = [this, &settings](const QString &id) {
        return resolveWallSlice(m_looks->screenModel(), id,
                                readWallSlice(settings, id))
                .value_or(SplitSlice());
    };
    // The saved mode has left the wall while the flag is still set. Routing is refreshed first
    // because the next test skips the audience slice as long as m_audienceIsWall is true.
    if (m_audienceIsWall && settings.value(QStringLiteral("screen/audienceMode")).toString()
                                    != QStringLiteral("wall"))
        applyWallRouting();
    if (m_audienceWindow && m_audienceWindow->isVisible() && !m_audienceIsWall)
        m_audienceWindow->setWallSlice(sliceOf(audienceRoleKey()));
    if (m_stageWindow)
        m_stageWindow->setWallSlice(sliceOf(stageRoleKey()));

    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const QString &id = it.key();
        const QString display
                = settings.value(QStringLiteral("screen/%1Display").arg(id)).toString();
        // The index operator adds an empty entry for a new id, which the code below then fills
        // with a window.
        OutputWindows &entry = m_outputWindows[id];
        QWidget *window = entry.stage ? static_cast<QWidget *>(entry.stage.data())
                                      : static_cast<QWidget *>(entry.audience.data());
        bool created = false;
        if (!window) {
            if (it.value()) {
                entry.stage = new StageDisplayWindow(m_engine, this);
                entry.stage->setOutputId(id);
                window = entry.stage;
            } else {
                entry.audience = new LiveOutputWindow(m_engine, this, id);
                window = entry.audience;
            }
            watchOutputWindow(window, id);
            created = true;
        }
        // The slice is set before the early exit, so a window that stays on its display still gets
        // a changed slice.
        if (entry.stage)
            entry.stage->setWallSlice(sliceOf(id));
        else if (entry.audience)
            entry.audience->setWallSlice(sliceOf(id));
        // An existing window that is visible on an unchanged display is left alone, so an
        // unrelated model edit does not move it. A hidden one goes on to another placing.
        if (!created && entry.display == display && window->isVisible())
            continue;
        entry.display = display;
        if (entry.stage)
            entry.stage->placeOnDisplay();
        else
            entry.audience->placeOnDisplay();
    }
}

// exec blocks here, but the connections below apply changes while the dialog is open. The dialog
// deletes itself on close, so it must not be used after exec returns.
void ShellWindow::openScreenSetup()
{
    if (!m_engine)
        return;
    auto *dialog = new ScreenSetupDialog(this, m_engine);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The role windows move when their own display setting changes; the other windows follow
    // the screen model through screensChanged.
    const auto roleDisplays = [] {
        const QSettings settings;
        return std::make_pair(settings.value(QStringLiteral("screen/audienceDisplay")).toString(),
                              settings.value(QStringLiteral("screen/stageDisplay")).toString());
    };
    // Shared because each connection stores its own copy of the lambda. With separate pairs, a
    // second signal for the same change would place the windows again.
    auto placed = std::make_shared<std::pair<QString, QString>>(roleDisplays());
    // Either role's display decides where the other goes while it has none of its own, so a
    // change of one places both, the audience first.
    const auto followDisplays = [this, placed, roleDisplays] {
        const auto now = roleDisplays();
        if (now != *placed) {
            if (m_audienceWindow && (m_audienceWindow->isVisible() || m_audienceWindow->isPlaced()))
                m_audienceWindow->placeOnDisplay();
            if (m_stageWindow && (m_stageWindow->isVisible() || m_stageWindow->isPlaced()))
                m_stageWindow->placeOnDisplay();
        }
        *placed = now;
    };
    // Qt calls slots in connection order, so windows are opened before followDisplays moves them.
    connect(dialog, &ScreenSetupDialog::outputsSwitched, this, [this] { openOutputs(); });
    connect(dialog, &ScreenSetupDialog::outputsSwitched, dialog, followDisplays);
    connect(m_looks, &LookModel::screensChanged, dialog, followDisplays);
    dialog->exec();
    // The program feed stops on every return from the dialog, whatever was changed in it.
    stopNdiProgramFeed();
    openOutputs();
    // Catches a display setting that was saved without either signal. It does nothing if the pair
    // is already up to date.
    followDisplays();
    clearDisplayLostWhenPlaced();
}

void ShellWindow::clearDisplayLostWhenPlaced()
{
    if (!m_hotPlugBanner || m_hotPlugBanner->lostDisplays().isEmpty())
        return;
    // An output still hidden for want of its display keeps the banner up.
    const auto waiting = [](QWidget *window, bool placed) {
        // Placed but not visible means waiting for a display. A window that was never placed, or
        // has been closed, does not hold the banner.
        return window && placed && !window->isVisible();
    };
    if (waiting(m_audienceWindow, m_audienceWindow && m_audienceWindow->isPlaced())
        || waiting(m_stageWindow, m_stageWindow && m_stageWindow->isPlaced()))
        return;
    for (const OutputWindows &entry : std::as_const(m_outputWindows)) {
        if (waiting(entry.audience, entry.audience && entry.audience->isPlaced())
            || waiting(entry.stage, entry.stage && entry.stage->isPlaced()))
            return;
    }
    m_hotPlugBanner->clear();
}

// Skips windows that are not placed, so a display change cannot reopen one that was closed.
void ShellWindow::placeExtraOutputWindows()
{
    for (const OutputWindows &entry : std::as_const(m_outputWindows)) {
        if (entry.audience && entry.audience->isPlaced())
            entry.audience->placeOnDisplay();
        if (entry.stage && entry.stage->isPlaced())
            entry.stage->placeOnDisplay();
    }
}

LiveOutputWindow *ShellWindow::audienceWindow() const
{
    return m_audienceWindow;
}

void ShellWindow::openStageLayouts()
{
    QDialog *editor = openStageLayoutEditor(m_engine, this);
    // If the same editor is returned twice, the unique connection keeps it to one reload per
    // finish. This needs a member function as the slot, since a lambda cannot be compared.
    connect(editor, &QDialog::finished, this, &ShellWindow::reloadStageLayout,
            Qt::UniqueConnection);
}

void ShellWindow::reloadStageLayout()
{
    if (m_stageWindow)
        m_stageWindow->reloadLayout();
}

StageDisplayWindow *ShellWindow::stageWindow() const
{
    return m_stageWindow;
}

// Covers only the extra windows: the two role ids are never stored in the map and give null, as
// does an unknown id. The lookup uses constFind so that asking adds no entry.
QWidget *ShellWindow::outputWindow(const QString &outputId) const
{
    const auto it = m_outputWindows.constFind(outputId);
    if (it == m_outputWindows.cend())
        return nullptr;
    if (it->stage)
        return it->stage;
    return it->audience;
}

void ShellWindow::syncOutputPanelToggles()
{
    // The panel is looked up on each call, so signals that arrive while there is no panel are
    // simply ignored.
    auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr;
    if (!panel || !m_engine)
        return;
    panel->setAudienceOutputOn(roleHasLiveOutput(m_looks->screenModel(), 0));
    panel->setStageOutputOn(stageOutputOn());
}

void ShellWindow::setRoleOutputs(const QString &roleId, bool on)
{
    // Any id other than the stage key is treated as the audience.
    setRoleOutputsEnabled(m_engine, roleId == stageRoleKey() ? 1 : 0, on);
    openOutputs();
}

void ShellWindow::outputWindowDismissed(const QString &outputId)
{
    // Deferred so that the window finishes its own dismissal before the model changes and
    // openOutputs runs.
    QTimer::singleShot(0, this, [this, outputId] {
        // Output windows also go away when the application shuts down. Without this test, quitting
        // would switch their outputs off in the model as if the user had dismissed them.
        if (m_closing || QCoreApplication::closingDown() || !isVisible())
            return;
        setOutputsEnabled(m_engine, {outputId}, false);
        openOutputs();
    });
}

void ShellWindow::toggleAudienceOutput()
{
    // Read before the switch, because the message below depends on the earlier state.
    const bool on = roleHasLiveOutput(m_looks->screenModel(), 0);
    setRoleOutputs(audienceRoleKey(), !on);
    if (on)
        statusBar()->showMessage(tr("Output closed"), 3000);
    else if (QGuiApplication::screens().size() < 2)
        statusBar()->showMessage(tr("Output (mirrored — 1 screen)"), 3000);
    else
        statusBar()->showMessage(tr("Output on external display"), 3000);
}

void ShellWindow::toggleStageOutput()
{
    if (stageOutputOn()) {
        setRoleOutputs(stageRoleKey(), false);
        statusBar()->showMessage(tr("Stage display closed"), 3000);
    } else {
        setRoleOutputs(stageRoleKey(), true);
        statusBar()->showMessage(tr("Stage display shown"), 3000);
    }
}

} // namespace qiv
