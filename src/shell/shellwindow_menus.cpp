// The menu bar of the main window: its nine menus, their keys and enabling
// rules, the Edit menu's undo routing and running an entry by its text.

#include "shell/shellwindow.h"

#include "askqiv/askqivdialog.h"
#include "askqiv/askqivinsertundo.h"
#include "assistant/connectivity.h"
#include "cloud/accountsignin.h"
#include "cloud/gatewayclient.h"
#include "cloud/serviceorigins.h"
#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/lyrics/followsession.h"
#include "detection/lyrics/hymnpack.h"
#include "detection/lyrics/songtitles.h"
#include "detection/ui/detectionsettingsdialog.h"
#include "detection/ui/learnedtranscriptionsdialog.h"
#include "detection/ui/modelpathsetting.h"
#include "detection/ui/preachingmanagerdialog.h"
#include "detection/ui/readingplansdialog.h"
#include "detection/ui/setlistsuggesterdialog.h"
#include "editors/addcuedialog.h"
#include "editors/arrangementeditordialog.h"
#include "editors/backgroundinspectordialog.h"
#include "editors/createsongdialog.h"
#include "editors/experimentalfeaturesdialog.h"
#include "editors/extrasdownloaddialog.h"
#include "editors/lookeditordialog.h"
#include "editors/lowerthirdsdialog.h"
#include "editors/onboardingdialog.h"
#include "editors/pixabaybrowserdialog.h"
#include "editors/planningcenterdialog.h"
#include "editors/propoverlayeditordialog.h"
#include "editors/quickscreensdialog.h"
#include "editors/referencescannerdialog.h"
#include "editors/refloweditordialog.h"
#include "editors/stageeditordialog.h"
#include "editors/theme/themeeditordialog.h"
#include "editors/translationoverlaydialog.h"
#include "editors/whatsnewdialog.h"
#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "help/helpwindow.h"
#include "importers/importwizarddialog.h"
#include "outputs/allscreenswindow.h"
#include "outputs/atemswitcher.h"
#include "platform/uilanguage.h"
#include "prefs/preferencesdialog.h"
#include "prefs/updatesheet.h"
#include "recording/ui/pastrecordingsdialog.h"
#include "remote/remoteaccessstore.h"
#include "remote/remotephonespanel.h"
#include "setup/venues/venuestore.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "shell/cheatsheetdialog.h"
#include "shell/menuentries.h"
#include "shell/revozoruvwindow.h"
#include "shell/transportkeys.h"
#include "speech/speechmodels.h"
#include "store/documentsfolder.h"
#include "telemetry/telemetry.h"
#include "telemetry/updater.h"
#include "ui/toasthost.h"
#include "ui/usagemode.h"
#include "workspaces/bibleworkspace.h"
#include "workspaces/editworkspace.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/outputpanel.h"
#include "workspaces/presentationdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QSettings>
#include <QSet>
#include <QStatusBar>
#include <QTimer>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

namespace qiv {

namespace {

// One value for each Edit menu command, so an entry's handler can pass its command through
// focusedTextOp to whichever kind of field has the focus.
enum class TextOp { Undo, Redo, Cut, Copy, Paste, SelectAll };

// A template because QLineEdit, QTextEdit and QPlainTextEdit share no base class that declares
// these slots. They only use the same names, so the switch is instantiated once for each field
// type.
template<typename Edit>
void runTextOp(Edit *edit, TextOp op)
{
    // The switch has no default branch, so the compiler can warn when a new TextOp value is added
    // without a case here.
    switch (op) {
    case TextOp::Undo:
        edit->undo();
        break;
    case TextOp::Redo:
        edit->redo();
        break;
    case TextOp::Cut:
        edit->cut();
        break;
    case TextOp::Copy:
        edit->copy();
        break;
    case TextOp::Paste:
        edit->paste();
        break;
    case TextOp::SelectAll:
        edit->selectAll();
        break;
    }
}

// Runs the operation in the focused text field; anything else is left alone.
void focusedTextOp(TextOp op)
{
    // The focus widget may be null. qobject_cast turns a null or foreign widget into null, so all
    // three tests fail and the call does nothing.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        runTextOp(line, op);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        runTextOp(text, op);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        runTextOp(plain, op);
}

// Reads key text such as "Ctrl+Shift+N". The text goes through Latin-1, so a key name written here
// must stay within that character set.
QKeySequence keySeq(const char *portable)
{
    return QKeySequence(QString::fromLatin1(portable));
}

// The key cell "empty": the transport keys own the key, the entry reacts to clicks only.
void setEmptyKey(QAction *action)
{
    action->setShortcut(QKeySequence());
    action->setShortcutVisibleInContextMenu(true);
}

// A modal sheet over the window that deletes itself when closed.
void runSheet(QDialog *dialog)
{
    // The dialog must come from new, because it is deleted once it closes. exec() blocks until
    // then, so code after a runSheet call sees whatever the dialog stored but must not touch the
    // dialog itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace

// Common path for nearly every entry in the menus. The menu owns the returned action. An empty key
// sets no shortcut, a null objectName leaves the action unnamed, and an empty run leaves it
// unconnected, which the checkable entries use to connect their own handler that receives the
// checked state.
QAction *ShellWindow::addMenuEntry(QMenu *menu, const QString &text, const QKeySequence &key,
                                   std::function<void()> run, const char *objectName)
{
    QAction *action = menu->addAction(text);
    if (!key.isEmpty())
        action->setShortcut(key);
    if (objectName)
        action->setObjectName(QString::fromLatin1(objectName));
    // The handler drops the checked flag that triggered carries. With the window as context
    // object, the connection ends when the window is destroyed, so a captured this is not called
    // after that.
    if (run)
        connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

// Adds the hymns whose folded title is not in the library yet. If the pack holds three hymns, one
// already in the library and the other two folding to the same title, exactly one is added and the
// message counts 1. Running it a second time adds nothing.
void ShellWindow::addPublicDomainHymns()
{
    QSet<QString> titles;
    for (const LibraryEntry &song : m_engine->songLibrary().songs())
        titles.insert(foldedName(song.title));
    int added = 0;
    // The reference is not const because each accepted hymn is moved into the library below.
    for (LibraryEntry &hymn : loadHymnPack()) {
        // The folded title has to be taken before the move, since hymn.title may no longer hold
        // its text afterwards.
        const QString folded = foldedName(hymn.title);
        if (titles.contains(folded))
            continue;
        // Recording the title at once also catches duplicates within the pack, not only those
        // against the library.
        titles.insert(folded);
        m_engine->songLibrary().add(std::move(hymn));
        ++added;
    }
    // The count selects the plural form of the translated text through %n. The message stays for 8
    // seconds.
    statusBar()->showMessage(
            added > 0 ? tr("Added %n public-domain hymns to your Library.", nullptr, int(added))
                      : tr("Your Library already has every hymn in the pack."),
            8000);
}

// The page number serves as both the button id in the tab group and the index in the stack, so the
// two must be numbered alike. Either part may be missing, in which case the other is still
// updated.
void ShellWindow::showWorkspacePage(int page)
{
    if (QAbstractButton *tab = m_workspaceTabGroup ? m_workspaceTabGroup->button(page) : nullptr)
        tab->setChecked(true);
    if (m_workspaceStack)
        m_workspaceStack->setCurrentIndex(page);
}

// Needs the engine and the detection controller to exist already: the Output menu reads the scene
// model while it is being built, and the Detection menu connects to the automatic-move undo. Run
// it once for a window, because each call appends a complete set of menus and starts another
// updater and library sync.
void ShellWindow::buildMenus()
{
    QMenuBar *bar = menuBar();

    // File.
    QMenu *file = bar->addMenu(tr("&File"));
    addMenuEntry(file, tr("New Service"), {}, [this] { startNewService(); }, "fileNewServiceAction");
    addMenuEntry(file, tr("New Cue…"), {}, [this] {
        auto *dialog = new AddCueDialog(m_engine, this, nullptr);
        // Reads the member rather than calling bibleWorkspace(), so the dialog simply gets null
        // when that workspace has not been made yet.
        dialog->setBible(m_bibleWorkspace ? &m_bibleWorkspace->bible() : nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
    addMenuEntry(file, tr("New Song…"), keySeq("Ctrl+N"), [this] {
        auto *dialog = new CreateSongDialog(m_engine, this, QString());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
    addMenuEntry(
            file, tr("New Presentation…"), keySeq("Ctrl+Shift+N"),
            [this] {
                auto *dialog = new PresentationDialog(m_engine, this, QString());
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->exec();
            },
            "fileNewPresentationAction");
    m_askAction = addMenuEntry(file, tr("Ask QIV…"), keySeq("Ctrl+Shift+A"), [this] { showAskQIV(); },
                               "fileAskQIVAction");
    m_askAction->setVisible(true);
    askqiv::Connectivity::instance().watch();
    connect(&askqiv::Connectivity::instance(), &askqiv::Connectivity::changed, m_askAction,
            [this] { m_askAction->setVisible(true); });
    connect(file, &QMenu::aboutToShow, m_askAction, [this] { m_askAction->setVisible(true); });
    file->addSeparator();

    QMenu *import = file->addMenu(tr("Import"));
    addMenuEntry(import, tr("File…"), keySeq("Ctrl+I"), [this] {
        auto *dialog = new ImportWizardDialog(m_engine, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "fileImportAction");
    addMenuEntry(import, tr("Planning Center…"), {}, [this] {
        auto *dialog = new PlanningCenterDialog(m_engine, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "fileImportPlanningCenterAction");
    addMenuEntry(import, tr("Public-Domain Hymns"), {}, [this] { addPublicDomainHymns(); },
                 "fileImportHymnsAction");
    QAction *surtitles
            = addMenuEntry(import, tr("Surtitle Script…"), {}, [this] { importSurtitleScript(); },
                           "fileImportSurtitleAction");
    surtitles->setVisible(true);
    connect(import, &QMenu::aboutToShow, surtitles, [surtitles] { surtitles->setVisible(true); });

    QMenu *exportMenu = file->addMenu(tr("Export"));
    addMenuEntry(exportMenu, tr("Presentation…"), keySeq("Ctrl+Shift+E"),
                 [this] { exportPresentation(); }, "exportPresentationAction");
    exportMenu->addSeparator();
    addMenuEntry(exportMenu, tr("Current Service as QIV Playlist…"), {},
                 [this] { exportService(); }, "exportServiceAction");
    addMenuEntry(exportMenu, tr("Back Up Library to Documents"), {}, [this] { backUpLibrary(); },
                 "exportBackupAction");
    addMenuEntry(exportMenu, tr("Show QIV Vavozarar Folder"), {},
                 [] { QDesktopServices::openUrl(QUrl::fromLocalFile(documentsFolder())); });
    file->addSeparator();

    QMenu *useFor = file->addMenu(tr("Use QIV for"));
    auto *modes = new QActionGroup(useFor);
    // Exclusive, so checking one mode unchecks the previous one and the menu shows a single mark.
    modes->setExclusive(true);
    for (UsageMode mode : allUsageModes()) {
        QAction *entry = useFor->addAction(ModeVocabulary::modeName(mode));
        entry->setCheckable(true);
        // The mode's key travels with the entry so that syncModes can find the current one by
        // comparing strings.
        entry->setData(usageModeKey(mode));
        modes->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [mode] { UsageModeChoice::instance().choose(mode); });
    }
    // Captures the two pointers by value because the lambda is stored in a connection and runs
    // long after buildMenus has returned.
    const auto syncModes = [useFor, modes] {
        useFor->menuAction()->setVisible(true);
        const QString key = usageModeKey(currentUsageMode());
        for (QAction *entry : modes->actions())
            entry->setChecked(entry->data().toString() == key);
    };
    syncModes();
    // Runs again on each opening, so the mark is right even when the mode was changed somewhere
    // other than this menu.
    connect(useFor, &QMenu::aboutToShow, this, syncModes);
    file->addSeparator();
    addMenuEntry(file, tr("Extras Download…"), {}, [this] {
        auto *dialog = new ExtrasDownloadDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
        // A Bible installed meanwhile is offered at once, and so is a speech model.
        takeInNewBibles();
        adoptNewModel(m_detection, ModelFolders::current());
    }, "fileExtrasDownloadAction");
    file->addSeparator();
    addMenuEntry(file, tr("Preferences…"), keySeq("Ctrl+,"), [this] { openPreferences(); },
                 "filePreferencesAction");
    file->addSeparator();
    // close() returns false when the window refuses to close, and then the application keeps
    // running.
    QAction *quit = addMenuEntry(file, tr("Quit"), QKeySequence::Quit, [this] {
        // The window closes first so that detection stops and the outputs shut down in order.
        if (close())
            QCoreApplication::quit();
    });
    // On macOS this role moves the entry to the application menu, where users expect it.
    quit->setMenuRole(QAction::QuitRole);

    // Edit.
    QMenu *edit = bar->addMenu(tr("&Edit"));
    // Undo alone is routed, because several features compete for it. The other editing entries go
    // straight to the focused field.
    addMenuEntry(edit, tr("Undo"), QKeySequence::Undo, [this] { routeUndo(); });
    // Text fields of this window claim Ctrl+Z for themselves; the entry routes it instead.
    qApp->installEventFilter(this);
    addMenuEntry(edit, tr("Redo"), QKeySequence::Redo, [] { focusedTextOp(TextOp::Redo); });
    edit->addSeparator();
    addMenuEntry(edit, tr("Cut"), QKeySequence::Cut, [] { focusedTextOp(TextOp::Cut); });
    addMenuEntry(edit, tr("Copy"), QKeySequence::Copy, [] { focusedTextOp(TextOp::Copy); });
    addMenuEntry(edit, tr("Paste"), QKeySequence::Paste, [] { focusedTextOp(TextOp::Paste); });
    addMenuEntry(edit, tr("Select All"), QKeySequence::SelectAll,
                 [] { focusedTextOp(TextOp::SelectAll); });

    // View.
    QMenu *view = bar->addMenu(tr("&View"));
    addMenuEntry(view, tr("Command Palette"), keySeq("Ctrl+K"), [this] { showCommandPalette(); },
                 "viewCommandPaletteAction");
    addMenuEntry(view, tr("Quick Screen…"), keySeq("Ctrl+J"),
                 [this] { runSheet(new QuickScreensDialog(m_engine, this)); });

    // Output.
    QMenu *output = bar->addMenu(tr("&Output"));
    addMenuEntry(output, tr("Screen Setup…"), keySeq("Ctrl+Shift+,"), [this] { openScreenSetup(); },
                 "ScreenSetupAction");
    addMenuEntry(output, tr("Venues…"), keySeq("Ctrl+Shift+V"), [this] { openVenues(); },
                 "VenuesAction");
    output->addSeparator();
    addMenuEntry(output, tr("Themes…"), keySeq("Ctrl+T"), [this] { openThemeEditor(m_engine, this); },
                 "outputThemesAction");
    addMenuEntry(output, tr("Stage Layout…"), keySeq("Ctrl+Shift+T"),
                 [this] { openStageLayouts(); }, "outputStageLayoutAction");
    output->addSeparator();
    // The next entries are given no key and are then passed to setEmptyKey, so that a key press is
    // not handled both here and by the transport keys.
    setEmptyKey(addMenuEntry(output, tr("Next Slide"), {},
                             [this] { m_engine->live().nextOrStepVerse(); }));
    setEmptyKey(addMenuEntry(output, tr("Previous Slide"), {},
                             [this] { m_engine->live().previousOrStepVerse(); }));
    setEmptyKey(addMenuEntry(output, tr("Toggle Blank"), {},
                             [this] { m_engine->live().toggleBlank(); }));
    addMenuEntry(output, tr("Clear"), {}, [this] { m_engine->clear(); });
    // The quick screen is not dismissed here directly. The detection controller receives that step
    // as a callback together with the request to dismiss its suggestion.
    setEmptyKey(addMenuEntry(
            output, tr("Clear Quick Screen"), {},
            [this] { m_detection->dismissSuggestion([this] { m_engine->dismissQuickScreen(); }); },
            "outputClearQuickScreenAction"));
    output->addSeparator();
    addClearAction(output, tr("Clear Text"), 1, "outputClearTextAction");
    addClearAction(output, tr("Clear Media"), 2, "outputClearMediaAction");
    addClearAction(output, tr("Clear Lower Third"), 3, "outputClearLowerThirdAction");
    addClearAction(output, tr("Clear All"), 4, "outputClearAllAction");
    output->addSeparator();
    // Looks the text up in the translation context of AllScreensWindow, so the entry uses that
    // class's wording and needs no second translation.
    addMenuEntry(
            output, QCoreApplication::translate("qiv::AllScreensWindow", "All Screens"), {},
            [this] { AllScreensWindow::open(m_engine, this); }, "outputAllScreensAction");
    QAction *presenterSeparator = output->addSeparator();
    QAction *presenter = addMenuEntry(
            output, tr("Vavozarar View"), keySeq("Ctrl+Alt+P"),
            [this] { RevozoruvWindow::showRevozoruv(m_engine, this); }, "outputRevozoruvViewAction");
    // No run function is passed, because the handler below needs the checked state.
    QAction *followByVoice = addMenuEntry(output, tr("Follow Slides by Voice"), {}, {},
                                          "outputFollowByVoiceAction");
    followByVoice->setCheckable(true);
    // Connected to triggered, not toggled. syncOutput calls setChecked, which emits toggled but
    // not triggered, so refreshing the mark never writes the setting back.
    connect(followByVoice, &QAction::triggered, this,
            [](bool checked) { follow::session().setEnabled(checked); });
    QAction *undoAskInsert = addMenuEntry(
            output, tr("Undo Ask QIV Insert"), {}, [] { AskQIVInsertUndo::instance().undo(); },
            "outputUndoAskQIVInsertAction");
    // Brings the entry in line with the undo object at three moments: now, when that object
    // reports a change, and just before the menu opens.
    const auto syncUndoAskInsert = [undoAskInsert] {
        undoAskInsert->setEnabled(AskQIVInsertUndo::instance().canUndo());
    };
    syncUndoAskInsert();
    connect(&AskQIVInsertUndo::instance(), &AskQIVInsertUndo::changed, undoAskInsert, syncUndoAskInsert);
    connect(output, &QMenu::aboutToShow, undoAskInsert, syncUndoAskInsert);
    QAction *undoScene = addMenuEntry(
            output, tr("Undo Scene"), keySeq("Ctrl+Shift+U"),
            [this] { m_engine->undoSceneRecall(); }, "outputUndoSceneAction");
    // A reference to the engine's own model, not a copy, so the lambda below sees the snapshots as
    // they are at each call. The engine therefore has to outlive these connections.
    const SceneModel &scenes = m_engine->scenes();
    const auto syncUndoScene
            = [&scenes, undoScene] { undoScene->setEnabled(!scenes.snapshots().isEmpty()); };
    syncUndoScene();
    // The entry has a key that works while the menu is closed, so its enabling follows the model's
    // signal rather than the opening of the menu. With no snapshots the action is disabled and
    // Ctrl+Shift+U does nothing.
    connect(&scenes, &SceneModel::sceneUndoChanged, undoScene, syncUndoScene);
    output->addSeparator();
    addMenuEntry(output, tr("Stream…"), {}, [this] { openStreamPanel(); }, "outputStreamAction");
    const auto syncOutput = [presenterSeparator, presenter, followByVoice, undoAskInsert] {
        presenterSeparator->setVisible(true);
        presenter->setVisible(true);
        followByVoice->setVisible(true);
        // Read again at every opening, since the setting can change elsewhere.
        followByVoice->setChecked(follow::followByVoiceEnabled());
        undoAskInsert->setVisible(true);
    };
    syncOutput();
    connect(output, &QMenu::aboutToShow, this, syncOutput);

    // Tools.
    QMenu *tools = bar->addMenu(tr("&Tools"));
    // The query and the language are read when the entry is chosen, so they reflect that moment
    // and not the start of the program.
    addMenuEntry(tools, tr("Suggest Setlist…"), {}, [this] {
        runSheet(new SetlistSuggesterDialog(
                m_engine, m_detection ? m_detection->weightedQuery() : QString(),
                QSettings().value(QStringLiteral("detection/language")).toString(), this));
    });
    addMenuEntry(tools, tr("Preaching Manager…"), {},
                 [this] { runSheet(new PreachingManagerDialog(m_engine, this)); });
    addMenuEntry(tools, tr("Reading Plans…"), {},
                 [this] { runSheet(new ReadingPlansDialog(m_engine, this)); },
                 "toolsReadingPlansAction");
    addMenuEntry(tools, tr("Reference Scanner…"), {}, [this] {
        auto *dialog = new ReferenceScannerDialog(m_engine, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "toolsReferenceScannerAction");
    tools->addSeparator();
    addMenuEntry(tools, tr("Translation Overlay…"), {},
                 [this] { runSheet(new TranslationOverlayDialog(this)); }, "translationOverlayAction");
    addMenuEntry(tools, tr("Stock Media…"), {}, [this] {
        auto *dialog = new PixabayBrowserDialog(m_engine, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "toolsStockMediaAction");

    // Workspace.
    QMenu *workspace = bar->addMenu(tr("&Workspace"));
    // The position in this array is the page index: Stage is 0, Edit is 2 and Bible is 3, while
    // the keys count from 1, so Ctrl+3 opens page 2. routeUndo tests for index 2 and the loop
    // below for index 3, so a reordering must change both. QT_TR_NOOP only marks the names for
    // translation; tr() in the loop looks them up.
    const std::pair<const char *, const char *> pages[] = {
            {QT_TR_NOOP("Stage"), "Ctrl+1"}, {QT_TR_NOOP("Song"), "Ctrl+2"},
            {QT_TR_NOOP("Edit"), "Ctrl+3"},  {QT_TR_NOOP("Bible"), "Ctrl+4"},
            {QT_TR_NOOP("Looks"), "Ctrl+5"}, {QT_TR_NOOP("Cue Plan"), "Ctrl+6"},
    };
    // The bound must match the number of rows in pages.
    for (int page = 0; page < 6; ++page) {
        QAction *entry = addMenuEntry(workspace, tr(pages[page].first),
                                      QKeySequence(QString::fromLatin1(pages[page].second)),
                                      [this, page] { showWorkspacePage(page); });
        // The Bible entry is kept in a member so that other code of the window can reach it.
        if (page == 3)
            m_workspaceBibleAction = entry;
    }
    workspace->addSeparator();
    addMenuEntry(workspace, tr("Toggle Media Tray"), keySeq("Ctrl+M"), [this] {
        if (!m_mediaTray)
            return;
        // isHidden() reports the tray's own hidden flag. isVisible() would also be false when
        // merely a parent is hidden, and the toggle would then go the wrong way.
        const bool visible = m_mediaTray->isHidden();
        m_mediaTray->setVisible(visible);
        // The divider takes the tray's new state instead of flipping its own, so the two cannot
        // drift apart.
        if (m_trayDivider)
            m_trayDivider->setVisible(visible);
    });
    addMenuEntry(workspace, tr("Toggle Right Panel"), keySeq("Ctrl+Alt+0"), [this] {
        // Looked up at each use, because the panel may not exist yet when the menus are built.
        // Only a direct child named RightPanel counts, so a deeper widget of the same name is not
        // hidden by mistake.
        auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>() : nullptr;
        if (auto *body = panel ? panel->findChild<QWidget *>(QStringLiteral("RightPanel"),
                                                             Qt::FindDirectChildrenOnly)
                               : nullptr)
            body->setVisible(body->isHidden());
    });
    addMenuEntry(workspace, tr("Toggle Scene Strip"), keySeq("Ctrl+Alt+E"), [this] {
        if (m_scenesStrip)
            m_scenesStrip->setVisible(m_scenesStrip->isHidden());
    });
    workspace->addSeparator();
    addMenuEntry(workspace, tr("Toggle Audience Screen"), keySeq("Ctrl+L"),
                 [this] { toggleAudienceOutput(); });
    addMenuEntry(workspace, tr("Toggle Stage Screen"), keySeq("Ctrl+Shift+D"),
                 [this] { toggleStageOutput(); });
    addMenuEntry(workspace, tr("Start / Stop Remote Server"), keySeq("Ctrl+R"),
                 [this] { toggleRemote(); });
    workspace->addSeparator();
    addMenuEntry(workspace, tr("Logo / Watermark…"), {},
                 [this] { runSheet(new PropOverlayEditorDialog(this)); },
                 "workspaceLogoWatermarkAction");
    workspace->addSeparator();
    buildServiceEntries(workspace);

    // Detection.
    QMenu *detection = bar->addMenu(tr("&Detection"));
    addMenuEntry(detection, tr("Toggle Listening"), {}, [this] {
        // A pending start counts as listening, so a second click during a slow start cancels it
        // instead of starting again.
        if (m_detection->isListening() || m_detection->isStartPending())
            m_detection->stop(QStringLiteral("operator: Detection menu"));
        else
            m_detection->start();
    });
    addMenuEntry(
            detection, tr("Hold Detection"), keySeq("Ctrl+Shift+H"),
            [this] { m_detection->toggleHold(); }, "detectionHoldAction");
    addMenuEntry(
            detection, tr("Detection Follows Live"), keySeq("Ctrl+Shift+F"),
            [this] { m_detection->setFollowMode(follow::follow); }, "detectionFollowAction");
    addMenuEntry(
            detection, tr("Detection Suggests Only"), keySeq("Ctrl+Shift+S"),
            [this] { m_detection->setFollowMode(follow::suggest); }, "detectionSuggestAction");
    m_undoAutoMoveAction = addMenuEntry(
            detection, tr("Undo Automatic Move"), {},
            [this] { m_detection->autoMoveUndo()->undo(); }, "detectionUndoAutoMoveAction");
    // Disabled from the beginning; from here on the changed signal of the undo object decides.
    m_undoAutoMoveAction->setEnabled(false);
    connect(m_detection->autoMoveUndo(), &AutoMoveUndo::changed, m_undoAutoMoveAction,
            [this] { m_undoAutoMoveAction->setEnabled(m_detection->autoMoveUndo()->canUndo()); });
    QAction *take = addMenuEntry(
            detection, tr("Take Detection Suggestion Live"), {},
            [this] { m_detection->takeCurrentSuggestion(); }, "detectionTakeSuggestionAction");
    // Qt treats Return on the main block and Enter on the keypad as different keys, so both are
    // bound. That takes setShortcuts, which is why addMenuEntry got no key.
    take->setShortcuts(
            {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    take->setEnabled(false);
    // Enabled exactly while the controller holds a current suggestion, which keeps the two keys
    // inactive at other times.
    connect(m_detection, &DetectionController::suggestionsChanged, take,
            [this, take] { take->setEnabled(m_detection->currentSuggestion().has_value()); });
    addMenuEntry(
            detection, tr("Detection Settings…"), keySeq("Ctrl+Alt+,"),
            [this] {
                // Blocks until the settings dialog is closed, so the backend is reloaded from the
                // final choices. If detection is listening by then, the running backend is left
                // alone.
                runSheet(new DetectionSettingsDialog(m_detection, this));
                // The next start of listening builds its transcriber from what was stored.
                if (m_detection && !m_detection->isListening())
                    m_detection->reloadBackend();
            },
            "detectionSettingsAction");
    detection->addSeparator();
    addMenuEntry(detection, tr("Auto (songs + scripture)"), keySeq("Ctrl+Alt+1"),
                 [this] { setDetectionFocus(QStringLiteral("auto")); });
    addMenuEntry(detection, tr("Songs Only"), keySeq("Ctrl+Alt+2"),
                 [this] { setDetectionFocus(QStringLiteral("song")); });
    m_detectionBibleOnlyAction
            = addMenuEntry(detection, tr("Bible Only"), keySeq("Ctrl+Alt+3"),
                           [this] { setDetectionFocus(QStringLiteral("bible")); });
    detection->addSeparator();
    // Both sharing entries are built without a run function, because their handlers need the new
    // state. They listen to toggled so that a change made by code is stored like a click.
    QAction *share = addMenuEntry(detection, tr("Share usage data"), {}, {},
                                  "detectionShareUsageAction");
    share->setCheckable(true);
    // Set before the handlers are connected, so restoring the stored state does not count as a new
    // decision and writes nothing.
    share->setChecked(Telemetry::consent() == Telemetry::Granted);
    QAction *titles = addMenuEntry(detection, tr("…including song titles"), {}, {},
                                   "detectionShareTitlesAction");
    titles->setCheckable(true);
    titles->setChecked(Telemetry::includesTitles());
    titles->setEnabled(share->isChecked());
    connect(share, &QAction::toggled, this, [](bool on) {
        Telemetry::instance().setConsent(on ? Telemetry::Granted : Telemetry::Denied);
    });
    // Titles may be shared only along with usage data. Unchecking the first entry while both are
    // checked disables the second and unchecks it, which fires its own toggled and stores false.
    // Checking the first again only enables the second; the operator has to choose titles anew.
    connect(share, &QAction::toggled, titles, [titles](bool on) {
        titles->setEnabled(on);
        if (!on)
            titles->setChecked(false);
    });
    connect(titles, &QAction::toggled, this, [](bool on) { Telemetry::setIncludesTitles(on); });

    // Owned by the window and put into no menu here. The object name lets other code find and
    // trigger it.
    auto *learned = new QAction(tr("Learned Transcriptions…"), this);
    learned->setObjectName(QStringLiteral("learnedTranscriptionsAction"));
    connect(learned, &QAction::triggered, this, [this] {
        // When another modal dialog is open, the new sheet takes that dialog as its parent. A
        // sheet parented to the main window could end up behind it.
        QWidget *over = QApplication::activeModalWidget();
        runSheet(new LearnedTranscriptionsDialog(
                m_engine, m_detection ? m_detection->learnedLines() : nullptr,
                over ? over : this));
    });

    // Editors.
    QMenu *editors = bar->addMenu(tr("&Editors"));
    addMenuEntry(editors, tr("Look Editor"), {},
                 [this] { runSheet(new LookEditorDialog(m_engine, this)); }, "lookEditorAction");
    addMenuEntry(editors, tr("Reflow"), {},
                 [this] { runSheet(new ReflowEditorDialog(m_engine, this, QString())); });
    addMenuEntry(editors, tr("Arrangements"), {}, [this] { openArrangements(); });
    addMenuEntry(editors, tr("Lower Thirds"), keySeq("Ctrl+Shift+L"),
                 [this] { openLowerThirdsDialog(m_engine, this); }, "lowerThirdsAction");
    addMenuEntry(editors, tr("Background Inspector"), {},
                 [this] { runSheet(new BackgroundInspectorDialog(this)); });
    addMenuEntry(editors, tr("Stage Editor"), {}, [this] { runSheet(new StageEditorDialog(this)); },
                 "editorsStageEditorAction");
    addMenuEntry(editors, tr("Scripture Study"), {}, [this] {
        // Calls the accessor, not the member, so the workspace is available even if it has not
        // been shown yet. With no book open the entry does nothing.
        BibleWorkspace *scripture = bibleWorkspace();
        if (!scripture->book().isEmpty())
            scripture->openStudy(scripture->book(), scripture->chapter(), scripture->firstVerse());
    }, "scriptureStudyAction");
    editors->addSeparator();
    addMenuEntry(editors, tr("Past Recordings…"), {}, [this] {
        auto *dialog = new PastRecordingsDialog(this, QString());
        dialog->setModal(true);
        runSheet(dialog);
    }, "pastRecordingsAction");

    // Help.
    QMenu *help = bar->addMenu(tr("&Help"));
    addMenuEntry(help, tr("QIV Vavozarar Help"), keySeq("F1"),
                 [this] { HelpWindow::open(this, QString()); });
    addMenuEntry(help, tr("Keyboard Shortcuts"),
                 QKeySequence::fromString(QStringLiteral("Ctrl+?"), QKeySequence::NativeText),
                 [this] { runSheet(new CheatSheetDialog(this)); });
    addMenuEntry(help, tr("Reveal Whisper Model Folder"), {}, [] {
        const QString folder = modelFolderToReveal();
        // Creates the folder first, with any missing parents, so the file manager has something to
        // open. An existing folder is left as it is.
        QDir().mkpath(folder);
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    // The updater must be created and started before the two checks below can use it: the menu
    // entry, and the delayed check at launch.
    m_updater = makeUpdater(systemUiLanguage(uiLanguageSetting()), updateReporter(this, m_toasts));
    m_updater->start(appcastUrl().toString());
    buildSharedLibrarySync();
    addMenuEntry(help, tr("Check for Updates…"), {}, [this] { m_updater->check(true); },
                 "helpCheckForUpdatesAction");
    // A setting that was never stored counts as on.
    if (QSettings().value(QStringLiteral("update/checkOnLaunch"), true).toBool()) {
        afterDelay(8000, [this] {
            // The call comes after a delay, when the updater may already be gone, hence the test.
            // It passes false where the menu entry, an explicit request, passes true.
            if (m_updater)
                m_updater->check(false);
        });
    }
    help->addSeparator();
    // Opened from the menu, the sheets write no setting.
    addMenuEntry(help, tr("What's New"), {}, [this] { runSheet(new WhatsNewDialog(this)); });
    addMenuEntry(help, tr("Welcome Tour"), {}, [this] { runSheet(new OnboardingDialog(this)); });
    addMenuEntry(help, tr("Experimental Features…"), {},
                 [this] { runSheet(new ExperimentalFeaturesDialog(this)); });
}

// Creates the sync object as a child of the window, publishes it as the shared instance and gives
// it its hooks. The hooks are functions rather than values, so service state and account are asked
// for afresh whenever the sync needs them.
void ShellWindow::buildSharedLibrarySync()
{
    m_sharedLibrary = new SharedLibrarySync(m_engine, GatewayClient::instance(), this);
    SharedLibrarySync::setInstance(m_sharedLibrary);
    m_sharedLibrary->setVenueStore(&VenueStore::instance());
    // The library is not changed under a service that is on air or held.
    m_sharedLibrary->mayApplyNow = [this] { return m_engine->serviceState() == ServiceState::idle; };
    m_sharedLibrary->currentAccount = [] { return AccountSignIn::instance().accountId(); };
    connect(m_sharedLibrary, &SharedLibrarySync::notice, this,
            [this](const QString &text, bool done) {
                // A finished step appears as a success and anything else as a warning.
                m_toasts->show(done ? ToastHost::Kind::Success : ToastHost::Kind::Warning, text, {},
                               10);
                // While the operator is in another window, the toast alone could go unnoticed, so
                // the system is asked to draw attention to this one.
                if (!isActiveWindow())
                    QApplication::alert(this);
            });
}

// Tries the candidates in order and keeps the first that is a song in the running order. For
// example, with no song previewed, a scripture cue selected in the sidebar and a song live, the
// live song is chosen.
void ShellWindow::openArrangements()
{
    // The song cue the operator is working on: the song open in the Song workspace, the cue
    // last chosen in the cue plan, the live cue; else the first song of the running order.
    // The dialog lets the operator choose another.
    const auto songCue = [this](const QString &id) -> const Cue * {
        // The result points into the running order. An empty id, an id that is not there and a cue
        // that is no song all give null, so the next candidate gets its turn.
        const Cue *cue = id.isEmpty() ? nullptr : m_engine->runningOrder().find(id);
        return cue && cue->kind == CueKind::song ? cue : nullptr;
    };
    const auto *sidebar = findChild<CuePlanSidebar *>();
    const Cue *cue = songCue(m_engine->songLibrary().previewedId());
    if (!cue && sidebar)
        cue = songCue(sidebar->currentCueId());
    // The live cue is looked up again by its id, so one that is no longer in the running order is
    // not offered for arranging.
    if (!cue && m_engine->live().liveCue())
        cue = songCue(m_engine->live().liveCue()->id);
    // Leaves at once if a cue was found above; otherwise it stops after the first song. An empty
    // running order leaves cue null and leads to the message below.
    for (const Cue &candidate : m_engine->runningOrder().presentation().cues) {
        if (cue)
            break;
        if (candidate.kind == CueKind::song)
            cue = &candidate;
    }
    if (!cue) {
        statusBar()->showMessage(tr("Add a song cue first to build an arrangement."), 4000);
        return;
    }
    runSheet(new ArrangementEditorDialog(m_engine, cue->id, this));
}

// Adds an entry that clears one layer by pressing the matching key of the output panel. Layers run
// from 1 to 4 and map to F2 to F5: layer 1 takes keys[0], F2, and layer 4 takes keys[3], F5. Any
// other layer gets an entry without a key, and the range test keeps the index inside the array.
void ShellWindow::addClearAction(QMenu *menu, const QString &text, int layer,
                                 const char *objectName)
{
    static const char *const keys[] = {"F2", "F3", "F4", "F5"};
    const QKeySequence key = layer >= 1 && layer <= 4
                                     ? QKeySequence(QString::fromLatin1(keys[layer - 1]))
                                     : QKeySequence();
    QAction *action = addMenuEntry(
            menu, text, {},
            [this, layer] {
                // The panel is searched for at each click, as it may not exist when the menu is
                // built. Without a panel the entry does nothing.
                if (auto *panel = m_outputPanel ? m_outputPanel->findChild<OutputPanel *>()
                                                : nullptr)
                    panel->pressClearKey(layer);
            },
            objectName);
    action->setShortcut(key);
    // With the widget context the menu shows the key beside the entry, but pressing it elsewhere
    // in the window does not trigger this action. The default window context would make the action
    // claim the function key throughout the window.
    action->setShortcutContext(Qt::WidgetShortcut);
}

// Adds the entries that run the service to the Workspace menu handed in by buildMenus.
void ShellWindow::buildServiceEntries(QMenu *workspace)
{
    // Going on air, holding and ending are the engine's service run state.
    addMenuEntry(
            workspace, tr("Go On Air"), keySeq("Ctrl+Shift+G"),
            [this] { m_engine->startService(); }, "workspaceGoOnAirAction");
    // Created without text, as is the next entry, because their wording depends on the usage mode.
    // syncTexts fills it in before the menu can be seen.
    m_holdServiceAction = addMenuEntry(
            workspace, QString(), keySeq("Ctrl+Shift+P"),
            [this] { m_engine->togglePauseService(); }, "workspaceHoldServiceAction");
    m_endServiceAction = addMenuEntry(
            workspace, QString(), keySeq("Ctrl+Shift+X"), [this] { m_engine->endService(); },
            "workspaceEndServiceAction");
    const auto syncTexts = [this] {
        m_holdServiceAction->setText(ModeVocabulary::term(ModeVocabulary::HoldResume));
        m_endServiceAction->setText(ModeVocabulary::term(ModeVocabulary::EndPlan));
    };
    syncTexts();
    // The mode can change while the program runs, so the wording is taken again each time the menu
    // opens.
    connect(workspace, &QMenu::aboutToShow, this, syncTexts);
}

// Offers the undo to one taker after another and stops at the first that accepts: the last
// automatic move, a background change in the Edit workspace, the last Ask QIV insert, and finally
// the focused text field. The menu entry and Ctrl+Z both arrive here, the key by way of
// eventFilter. The order decides which change is reverted when several could be.
void ShellWindow::routeUndo()
{
    AutoMoveUndo *autoMove = m_detection ? m_detection->autoMoveUndo() : nullptr;
    if (autoMove) {
        const bool toast = m_toasts && m_toasts->hasAutoMoveUndoToast();
        // Index 2 is the Edit page, as numbered in buildMenus.
        const bool editWorkspace = m_workspaceStack && m_workspaceStack->currentIndex() == 2;
        const bool dialog = QApplication::activeModalWidget() != nullptr;
        const bool typing = isEditableTextWithContent(QApplication::focusWidget());
        const bool active = QApplication::activeWindow() == this;
        // The decision is left to one function that gets the plain facts: whether there is a move
        // to undo, whether its toast is showing, and where the operator is working.
        if (shouldUndoTakeCtrlZ(autoMove->canUndo(), toast, editWorkspace, dialog, typing,
                                active)) {
            autoMove->undo();
            return;
        }
        // Records the facts behind a refusal before the next taker is tried.
        autoMove->logCtrlZLeftAlone(toast, editWorkspace, dialog, typing, active);
    }
    // A background change in the Edit workspace, while that workspace is shown and no text
    // field takes the key.
    if (m_workspaceStack && m_workspaceStack->currentIndex() == 2
        && !isEditableTextWithContent(QApplication::focusWidget())
        && QApplication::activeModalWidget() == nullptr) {
        // findChild searches below the page widget, so the workspace is expected inside the page
        // and not as the page itself.
        auto *edit = m_workspaceStack->currentWidget()
                             ? m_workspaceStack->currentWidget()->findChild<EditWorkspace *>()
                             : nullptr;
        if (edit && edit->canUndoBackground()) {
            edit->undoBackground();
            return;
        }
    }
    AskQIVInsertUndo &insertUndo = AskQIVInsertUndo::instance();
    // The facts are gathered again because those above are local to their block and apply only
    // when there is a detection controller. The toast asked about here is the assistant's, not the
    // automatic move's.
    const bool toast = m_toasts && m_toasts->hasAssistantUndoToast();
    const bool editWorkspace = m_workspaceStack && m_workspaceStack->currentIndex() == 2;
    const bool dialog = QApplication::activeModalWidget() != nullptr;
    const bool typing = isEditableTextWithContent(QApplication::focusWidget());
    const bool active = QApplication::activeWindow() == this;
    if (insertUndo.shouldTakeCtrlZ(toast, editWorkspace, dialog, typing, active)) {
        insertUndo.undo();
        return;
    }
    // Nobody else took it, so it becomes an ordinary text undo, which has no effect when no text
    // field is focused.
    focusedTextOp(TextOp::Undo);
}

void ShellWindow::showAskQIV()
{
    // An Ask QIV dialog that is already open is brought to the front instead of opening a second
    // one. The search works because the dialog is created with this window as its parent.
    if (auto *open = findChild<AskQIVDialog *>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    BibleService *bible = this->bible();
    // Passed on as a function, so the position can be worked out when it is needed and not when
    // the dialog opens. The cue selected in the plan comes first, then the live cue; an empty
    // string means there is neither.
    const auto anchor = [this]() -> QString {
        if (auto *sidebar = findChild<CuePlanSidebar *>(); sidebar && !sidebar->currentCueId().isEmpty())
            return sidebar->currentCueId();
        if (const Cue *live = m_engine->live().liveCue())
            return live->id;
        return QString();
    };
    AskQIVDialog::openLive(m_engine, bible, m_toasts, anchor, this);
}

// Serves several purposes at once: fitting the workspace tabs, starting jobs after the first paint
// and redirecting Ctrl+Z. Only the last one swallows an event; everything else goes on to the base
// class, so the widgets still react as usual.
bool ShellWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabsBar
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitWorkspaceTabsBar();
    // The style sheet gives a tab its own font back when it polishes it (on show).
    else if (m_tabsBar && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish)
             && watched->parent() && watched->parent()->parent() == m_tabsBar)
        QTimer::singleShot(0, this, &ShellWindow::styleTabsBarButtons);
    if (watched == m_paintProbe && event->type() == QEvent::Paint) {
        // The probe works once. Removing the filter and clearing the pointer makes sure that a
        // later paint does not start the jobs again.
        m_paintProbe->removeEventFilter(this);
        m_paintProbe = nullptr;
        // After the rest of this paint pass.
        QTimer::singleShot(0, this, &ShellWindow::startAfterPaintJobs);
    }
    // Qt sends ShortcutOverride to the focused widget before it looks for a matching shortcut. A
    // text field accepts it for Undo and then handles the key itself, so the menu entry would
    // never run. Nothing is redirected while the window is closing.
    if (event->type() == QEvent::ShortcutOverride && !m_closing) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // The field first: matching the key asks the platform theme for Undo's bindings.
        if (widget
            && (qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                || qobject_cast<QPlainTextEdit *>(widget))
            && widget->window() == this && key->matches(QKeySequence::Undo)) {
            // Both steps count: the event stays unaccepted, so Qt goes on to the shortcut, and
            // returning true keeps the field from seeing and accepting it.
            event->ignore();
            return true; // not taken by the field: the Undo entry's key runs
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs the first entry whose text begins with the given name. "Preferences" therefore finds
// "Preferences…" without the ellipsis, but a short name such as "Clear" fits several entries and
// takes whichever menuEntries lists first. Texts are translated, so the name must be in the
// language of the menus.
void ShellWindow::triggerMenuAction(const QString &name)
{
    for (const MenuEntry &entry : menuEntries(menuBar())) {
        if (entry.text.startsWith(name)) {
            // A disabled action ignores the trigger. The search still ends here, so in that case
            // nothing happens and no message appears.
            entry.action->activate(QAction::Trigger);
            return;
        }
    }
    statusBar()->showMessage(tr("%1 is not available in this build.").arg(name), 5000);
}

// Looks for newly installed translations through the workspace if there is one, so that it can
// refresh itself, and otherwise through the Bible service. A missing workspace is not built just
// for this.
void ShellWindow::takeInNewBibles()
{
    if (m_bibleWorkspace)
        m_bibleWorkspace->rescanTranslations();
    else
        bible()->discoverNewTranslations();
}

// Opens the preferences, on the Network page if asked, and applies the results afterwards.
void ShellWindow::openPreferences(bool networkPage)
{
    // The Network page ends with the phone remote's switches and phones.
    PreferencesDialog::setRemotePhonesPanelFactory([] {
        auto *panel = new RemotePhonesPanel(RemoteAccessStore::instance());
        panel->setHelpButton(makeHelpButton(QStringLiteral("remote-pair"), 16));
        return panel;
    });
    auto *dialog = new PreferencesDialog(this, m_detection, bible(), m_engine);
    // A translation chosen there becomes the Bible workspace's, which is made for it.
    QPointer<ShellWindow> window(this);
    dialog->setBibleHooks(
        [window](const QString &id) {
            return window && window->bibleWorkspace()->useTranslation(id);
        },
        [window] {
            if (window)
                window->takeInNewBibles();
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (networkPage)
        dialog->showNetworkPage();
    dialog->exec();
    // These steps run however the dialog was closed, since the result of exec() is not looked at.
    // They must come after it to read the new settings.
    applyUsageMode(false);
    if (m_switcher)
        m_switcher->reloadSettings();
}

// Builds the workspace and links its background changes to a toast with an Undo button. That
// button calls the same undoBackground() that routeUndo uses for Ctrl+Z.
EditWorkspace *ShellWindow::buildEditWorkspace(QWidget *parent)
{
    auto *edit = new EditWorkspace(m_engine, parent);
    connect(edit, &EditWorkspace::backgroundChanged, this, [this, edit](const QString &text) {
        // Tested at each change rather than once at connection, so a change made without a toast
        // host is simply not announced.
        if (!m_toasts)
            return;
        ToastAction undo;
        undo.label = tr("Undo");
        // The toast may still be on screen after the workspace is destroyed. The guarded pointer
        // then is null and the button does nothing.
        undo.run = [edit = QPointer<EditWorkspace>(edit)] {
            if (edit)
                edit->undoBackground();
        };
        m_toasts->show(ToastHost::Kind::Success, text, undo);
    });
    return edit;
}

} // namespace qiv

