// The menu bar of the main window: its nine menus, their keys and enabling rules.

#include "shell/shellmenus.h"

#include "askqiv/askqivinsertundo.h"
#include "assistant/connectivity.h"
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
#include "recording/ui/pastrecordingsdialog.h"
#include "shell/cheatsheetdialog.h"
#include "shell/revozoruvwindow.h"
#include "speech/speechmodels.h"
#include "store/documentsfolder.h"
#include "telemetry/telemetry.h"
#include "ui/usagemode.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/presentationdialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTextEdit>
#include <QUrl>

#include <functional>

namespace qiv {

namespace {

// The three Qt text widgets have these slots by the same names but no common base class that
// declares them, hence a template instead of one pointer type.
template<typename Edit>
void runTextOp(Edit *edit, ShellMenus::TextOp op)
{
    using TextOp = ShellMenus::TextOp;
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
    // exec() returns when the sheet has closed, so code after runSheet() can rely on what the
    // sheet stored. The dialog must come from new, and its pointer must not be used afterwards.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace

void ShellMenus::focusedTextOp(TextOp op)
{
    // With no focused widget, or one of another type such as a button, all three casts give null
    // and the entry does nothing.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        runTextOp(line, op);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        runTextOp(text, op);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        runTextOp(plain, op);
}

// The menus' entries and what they run, one build step a menu, in the window's translation
// context.
class ShellMenuBuild
{
    // Gives this plain class a tr() that looks texts up under qiv::ShellWindow. With another
    // context name, translations filed under that one would no longer be found and the menus would
    // show their source texts.
    Q_DECLARE_TR_FUNCTIONS(qiv::ShellWindow)
public:
    // Copies the pointers the entries need. Many callbacks capture `this`, so the builder has to
    // live as long as the menus can be used, not just while they are being built.
    explicit ShellMenuBuild(ShellMenus &menus)
        : m(menus)
        , window(menus.m_window)
        , engine(menus.m_engine)
        , detection(menus.m_detection)
    {
    }

    void file(QMenuBar *bar);
    void edit(QMenuBar *bar);
    void view(QMenuBar *bar);
    void output(QMenuBar *bar);
    void tools(QMenuBar *bar);
    void workspace(QMenuBar *bar);
    void detectionMenu(QMenuBar *bar);
    void editors(QMenuBar *bar);
    void help(QMenuBar *bar);

private:
    QAction *addEntry(QMenu *menu, const QString &text, const QKeySequence &key,
                      std::function<void()> run, const char *objectName = nullptr);
    // A slot-less entry that emits `requested` of the menus.
    QAction *addRequest(QMenu *menu, const QString &text, const QKeySequence &key,
                        void (ShellMenus::*requested)(), const char *objectName = nullptr);
    void addClearEntry(QMenu *menu, const QString &text, int layer, const char *objectName);
    void addServiceEntries(QMenu *workspace);
    // Adds every built-in hymn whose title the library lacks; reports in the status bar.
    void addPublicDomainHymns();
    void openArrangements();

    ShellMenus &m;
    QMainWindow *window;
    RevozoruvEngine *engine;
    DetectionController *detection;
};

// Stores the pointers and becomes a child of the window, which deletes it along with itself. No
// menu exists until build() runs.
ShellMenus::ShellMenus(QMainWindow *window, RevozoruvEngine *engine, DetectionController *detection)
    : QObject(window)
    , m_window(window)
    , m_engine(engine)
    , m_detection(detection)
{
}

ShellMenus::~ShellMenus() = default;

// The order of the calls is the order of the menus in the bar. The builder is kept in m_build
// because callbacks use it long after this returns. Call this once: a second call would add the
// nine menus again and destroy the builder that the first ones still point to.
void ShellMenus::build()
{
    QMenuBar *bar = m_window->menuBar();
    m_build = std::make_unique<ShellMenuBuild>(*this);
    m_build->file(bar);
    m_build->edit(bar);
    m_build->view(bar);
    m_build->output(bar);
    m_build->tools(bar);
    m_build->workspace(bar);
    m_build->detectionMenu(bar);
    m_build->editors(bar);
    m_build->help(bar);
}

QAction *ShellMenuBuild::addEntry(QMenu *menu, const QString &text, const QKeySequence &key,
                                  std::function<void()> run, const char *objectName)
{
    QAction *action = menu->addAction(text);
    if (!key.isEmpty())
        action->setShortcut(key);
    if (objectName)
        action->setObjectName(QString::fromLatin1(objectName));
    // The menus object is the context of the connection, so the callback is dropped when
    // ShellMenus goes away. An empty `run` leaves the entry unconnected; checkable entries use
    // this and connect themselves, because `run` is not told the new check state.
    if (run)
        QObject::connect(action, &QAction::triggered, &m, [run = std::move(run)] { run(); });
    return action;
}

QAction *ShellMenuBuild::addRequest(QMenu *menu, const QString &text, const QKeySequence &key,
                                    void (ShellMenus::*requested)(), const char *objectName)
{
    // Calling a signal as a member function emits it, so the entry does no work itself and leaves
    // it to whoever is connected to ShellMenus. The lambda holds the menus' address and does not
    // depend on the builder.
    ShellMenus *menus = &m;
    return addEntry(menu, text, key, [menus, requested] { (menus->*requested)(); }, objectName);
}

void ShellMenuBuild::addPublicDomainHymns()
{
    // The set starts with the folded titles of the library and grows with each hymn added. Two
    // hymns in the pack whose titles fold alike therefore add just the first, and a repeated run
    // skips the hymns that are still in the library.
    QSet<QString> titles;
    for (const LibraryEntry &song : engine->songLibrary().songs())
        titles.insert(foldedName(song.title));
    int added = 0;
    for (LibraryEntry &hymn : loadHymnPack()) {
        // Taken before the hymn is moved into the library, since its title cannot be relied on
        // after the move.
        const QString folded = foldedName(hymn.title);
        if (titles.contains(folded))
            continue;
        titles.insert(folded);
        engine->songLibrary().add(std::move(hymn));
        ++added;
    }
    // %n is replaced by the count and lets a translation pick its plural form. With ten hymns in
    // the pack and three already in the library it reports 7. The message disappears after 8000
    // ms.
    window->statusBar()->showMessage(
            added > 0 ? tr("Added %n public-domain hymns to your Library.", nullptr, int(added))
                      : tr("Your Library already has every hymn in the pack."),
            8000);
}

// Two kinds of entries meet here. Those from addRequest() emit a signal for others to act on;
// those that open a dialog make a new one for each click and wait in exec() until it is closed.
void ShellMenuBuild::file(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(tr("&File"));
    addRequest(file, tr("New Service"), {}, &ShellMenus::newServiceRequested,
               "fileNewServiceAction");
    addRequest(file, tr("New Cue…"), {}, &ShellMenus::newCueRequested);
    addEntry(file, tr("New Song…"), keySeq("Ctrl+N"), [this] {
        auto *dialog = new CreateSongDialog(engine, window, QString());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
    addEntry(
            file, tr("New Presentation…"), keySeq("Ctrl+Shift+N"),
            [this] {
                auto *dialog = new PresentationDialog(engine, window, QString());
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->exec();
            },
            "fileNewPresentationAction");
    QAction *ask = addRequest(file, tr("Ask QIV…"), keySeq("Ctrl+Shift+A"),
                              &ShellMenus::askQIVRequested, "fileAskQIVAction");
    ask->setVisible(true);
    askqiv::Connectivity::instance().watch();
    QObject::connect(&askqiv::Connectivity::instance(), &askqiv::Connectivity::changed, ask,
                     [ask] { ask->setVisible(true); });
    QObject::connect(file, &QMenu::aboutToShow, ask, [ask] { ask->setVisible(true); });
    file->addSeparator();

    QMenu *import = file->addMenu(tr("Import"));
    addEntry(import, tr("File…"), keySeq("Ctrl+I"), [this] {
        auto *dialog = new ImportWizardDialog(engine, window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "fileImportAction");
    addEntry(import, tr("Planning Center…"), {}, [this] {
        auto *dialog = new PlanningCenterDialog(engine, window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "fileImportPlanningCenterAction");
    addEntry(import, tr("Public-Domain Hymns"), {}, [this] { addPublicDomainHymns(); },
             "fileImportHymnsAction");
    QAction *surtitles = addRequest(import, tr("Surtitle Script…"), {},
                                    &ShellMenus::surtitleScriptRequested,
                                    "fileImportSurtitleAction");
    surtitles->setVisible(true);
    QObject::connect(import, &QMenu::aboutToShow, surtitles,
                     [surtitles] { surtitles->setVisible(true); });

    QMenu *exportMenu = file->addMenu(tr("Export"));
    addRequest(exportMenu, tr("Presentation…"), keySeq("Ctrl+Shift+E"),
               &ShellMenus::exportPresentationRequested, "exportPresentationAction");
    exportMenu->addSeparator();
    addRequest(exportMenu, tr("Current Service as QIV Playlist…"), {},
               &ShellMenus::exportServiceRequested, "exportServiceAction");
    addRequest(exportMenu, tr("Back Up Library to Documents"), {},
               &ShellMenus::backUpLibraryRequested, "exportBackupAction");
    addEntry(exportMenu, tr("Show QIV Vavozarar Folder"), {},
             [] { QDesktopServices::openUrl(QUrl::fromLocalFile(documentsFolder())); });
    file->addSeparator();

    QMenu *useFor = file->addMenu(tr("Use QIV for"));
    auto *modes = new QActionGroup(useFor);
    modes->setExclusive(true);
    // Each entry carries its mode's key as data, which is how syncModes() tells the entries apart
    // later. choose() is connected to triggered, which a click emits and setChecked() does not, so
    // updating the marks never chooses a mode.
    for (UsageMode mode : allUsageModes()) {
        QAction *entry = useFor->addAction(ModeVocabulary::modeName(mode));
        entry->setCheckable(true);
        entry->setData(usageModeKey(mode));
        modes->addAction(entry);
        QObject::connect(entry, &QAction::triggered, &m,
                         [mode] { UsageModeChoice::instance().choose(mode); });
    }
    // Reads the current mode once now and again whenever the submenu is about to open, so a mode
    // chosen elsewhere gets the mark too. The pointers are captured by value because the lambda
    // outlives this function.
    const auto syncModes = [useFor, modes] {
        useFor->menuAction()->setVisible(true);
        const QString key = usageModeKey(currentUsageMode());
        for (QAction *entry : modes->actions())
            entry->setChecked(entry->data().toString() == key);
    };
    syncModes();
    QObject::connect(useFor, &QMenu::aboutToShow, &m, syncModes);
    file->addSeparator();
    // The result of exec() is not looked at: the signal and adoptNewModel() follow whenever the
    // dialog closes, even if nothing was downloaded. Receivers of extrasDownloaded() have to cope
    // with finding nothing new.
    addEntry(file, tr("Extras Download…"), {}, [this] {
        auto *dialog = new ExtrasDownloadDialog(window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
        // A Bible installed meanwhile is offered at once, and so is a speech model.
        emit m.extrasDownloaded();
        adoptNewModel(detection, ModelFolders::current());
    }, "fileExtrasDownloadAction");
    file->addSeparator();
    addRequest(file, tr("Preferences…"), keySeq("Ctrl+,"), &ShellMenus::preferencesRequested,
               "filePreferencesAction");
    file->addSeparator();
    // close() returns false when the window refuses to close, for instance because its close event
    // was ignored, and the application then keeps running.
    QAction *quit = addEntry(file, tr("Quit"), QKeySequence::Quit, [this] {
        // The window closes first so that detection stops and the outputs shut down in order.
        if (window->close())
            QCoreApplication::quit();
    });
    // On macOS this role moves the entry into the application menu, where Quit belongs on that
    // platform.
    quit->setMenuRole(QAction::QuitRole);
}

void ShellMenuBuild::edit(QMenuBar *bar)
{
    using TextOp = ShellMenus::TextOp;
    QMenu *edit = bar->addMenu(tr("&Edit"));
    // Undo is the one entry here that goes out as a request, which leaves it to the receiver what
    // is undone. The others act directly on the focused text widget through focusedTextOp().
    addRequest(edit, tr("Undo"), QKeySequence::Undo, &ShellMenus::undoRequested);
    addEntry(edit, tr("Redo"), QKeySequence::Redo,
             [] { ShellMenus::focusedTextOp(TextOp::Redo); });
    edit->addSeparator();
    addEntry(edit, tr("Cut"), QKeySequence::Cut, [] { ShellMenus::focusedTextOp(TextOp::Cut); });
    addEntry(edit, tr("Copy"), QKeySequence::Copy,
             [] { ShellMenus::focusedTextOp(TextOp::Copy); });
    addEntry(edit, tr("Paste"), QKeySequence::Paste,
             [] { ShellMenus::focusedTextOp(TextOp::Paste); });
    addEntry(edit, tr("Select All"), QKeySequence::SelectAll,
             [] { ShellMenus::focusedTextOp(TextOp::SelectAll); });
}

void ShellMenuBuild::view(QMenuBar *bar)
{
    QMenu *view = bar->addMenu(tr("&View"));
    addRequest(view, tr("Command Palette"), keySeq("Ctrl+K"),
               &ShellMenus::commandPaletteRequested, "viewCommandPaletteAction");
    addEntry(view, tr("Quick Screen…"), keySeq("Ctrl+J"),
             [this] { runSheet(new QuickScreensDialog(engine, window)); });
}

void ShellMenuBuild::output(QMenuBar *bar)
{
    QMenu *output = bar->addMenu(tr("&Output"));
    addRequest(output, tr("Screen Setup…"), keySeq("Ctrl+Shift+,"),
               &ShellMenus::screenSetupRequested, "ScreenSetupAction");
    addRequest(output, tr("Venues…"), keySeq("Ctrl+Shift+V"), &ShellMenus::venuesRequested,
               "VenuesAction");
    output->addSeparator();
    addEntry(output, tr("Themes…"), keySeq("Ctrl+T"), [this] { openThemeEditor(engine, window); },
             "outputThemesAction");
    addRequest(output, tr("Stage Layout…"), keySeq("Ctrl+Shift+T"),
               &ShellMenus::stageLayoutsRequested, "outputStageLayoutAction");
    output->addSeparator();
    setEmptyKey(addEntry(output, tr("Next Slide"), {},
                         [this] { engine->live().nextOrStepVerse(); }));
    setEmptyKey(addEntry(output, tr("Previous Slide"), {},
                         [this] { engine->live().previousOrStepVerse(); }));
    setEmptyKey(addEntry(output, tr("Toggle Blank"), {}, [this] { engine->live().toggleBlank(); }));
    addEntry(output, tr("Clear"), {}, [this] { engine->clear(); });
    setEmptyKey(addEntry(
            output, tr("Clear Quick Screen"), {},
            [this] {
                // dismissQuickScreen() is handed to the controller as a callback, so it runs when
                // dismissSuggestion() calls it and not on its own. The local copy of the engine
                // pointer keeps the callback independent of the builder.
                RevozoruvEngine *show = engine;
                detection->dismissSuggestion([show] { show->dismissQuickScreen(); });
            },
            "outputClearQuickScreenAction"));
    output->addSeparator();
    addClearEntry(output, tr("Clear Text"), 1, "outputClearTextAction");
    addClearEntry(output, tr("Clear Media"), 2, "outputClearMediaAction");
    addClearEntry(output, tr("Clear Lower Third"), 3, "outputClearLowerThirdAction");
    addClearEntry(output, tr("Clear All"), 4, "outputClearAllAction");
    output->addSeparator();
    // Looked up in the context of AllScreensWindow so that the entry shares that window's
    // translation; tr() would search under qiv::ShellWindow.
    addEntry(
            output, QCoreApplication::translate("qiv::AllScreensWindow", "All Screens"), {},
            [this] { AllScreensWindow::open(engine, window); }, "outputAllScreensAction");
    QAction *presenterSeparator = output->addSeparator();
    QAction *presenter = addEntry(
            output, tr("Vavozarar View"), keySeq("Ctrl+Alt+P"),
            [this] { RevozoruvWindow::showRevozoruv(engine, window); },
            "outputRevozoruvViewAction");
    QAction *followByVoice = addEntry(output, tr("Follow Slides by Voice"), {}, {},
                                      "outputFollowByVoiceAction");
    followByVoice->setCheckable(true);
    // Connected to triggered and not to toggled, because syncOutput() sets the mark with
    // setChecked(). With toggled, merely opening the menu could write the setting back as if the
    // operator had clicked.
    QObject::connect(followByVoice, &QAction::triggered, &m,
                     [](bool checked) { follow::session().setEnabled(checked); });
    QAction *undoAskInsert = addEntry(
            output, tr("Undo Ask QIV Insert"), {}, [] { AskQIVInsertUndo::instance().undo(); },
            "outputUndoAskQIVInsertAction");
    // Run at build time, on each change the undo reports and when the menu opens, so the entry is
    // grayed out while there is no insert to take back.
    const auto syncUndoAskInsert = [undoAskInsert] {
        undoAskInsert->setEnabled(AskQIVInsertUndo::instance().canUndo());
    };
    syncUndoAskInsert();
    QObject::connect(&AskQIVInsertUndo::instance(), &AskQIVInsertUndo::changed, undoAskInsert,
                     syncUndoAskInsert);
    QObject::connect(output, &QMenu::aboutToShow, undoAskInsert, syncUndoAskInsert);
    QAction *undoScene = addEntry(
            output, tr("Undo Scene"), keySeq("Ctrl+Shift+U"),
            [this] { engine->undoSceneRecall(); }, "outputUndoSceneAction");
    // Refers to the engine's own model, not to a copy, so the lambda below may capture it by
    // reference and still use it after this function has returned.
    const SceneModel &scenes = engine->scenes();
    // Enabled while at least one snapshot is left. The state follows the model's signal instead of
    // the opening of the menu, because a disabled action also ignores its shortcut and
    // Ctrl+Shift+U is normally pressed with the menu closed.
    const auto syncUndoScene
            = [&scenes, undoScene] { undoScene->setEnabled(!scenes.snapshots().isEmpty()); };
    syncUndoScene();
    QObject::connect(&scenes, &SceneModel::sceneUndoChanged, undoScene, syncUndoScene);
    output->addSeparator();
    addRequest(output, tr("Stream…"), {}, &ShellMenus::streamPanelRequested, "outputStreamAction");
    // Reads the follow-by-voice setting afresh on each opening, so the mark is right even if the
    // setting was changed elsewhere since the last time.
    const auto syncOutput = [presenterSeparator, presenter, followByVoice, undoAskInsert] {
        presenterSeparator->setVisible(true);
        presenter->setVisible(true);
        followByVoice->setVisible(true);
        followByVoice->setChecked(follow::followByVoiceEnabled());
        undoAskInsert->setVisible(true);
    };
    syncOutput();
    QObject::connect(output, &QMenu::aboutToShow, &m, syncOutput);
}

void ShellMenuBuild::addClearEntry(QMenu *menu, const QString &text, int layer,
                                   const char *objectName)
{
    // Layers 1 to 4 take the keys F2 to F5 through the index layer - 1: the lower third, layer 3,
    // reads keys[2] and gets F4. The range test guards the lookup, so another number gives an
    // entry without a key instead of a read outside the array.
    static const char *const keys[] = {"F2", "F3", "F4", "F5"};
    const QKeySequence key = layer >= 1 && layer <= 4
                                     ? QKeySequence(QString::fromLatin1(keys[layer - 1]))
                                     : QKeySequence();
    ShellMenus *menus = &m;
    QAction *action = addEntry(
            menu, text, {}, [menus, layer] { emit menus->clearLayerRequested(layer); },
            objectName);
    action->setShortcut(key);
    // Narrows the key from the whole window, Qt's default, to the widget that carries the action.
    // The menu still shows F2 to F5, but pressing one while the focus is elsewhere in the window
    // does not trigger this entry. With the default context these keys would fire from here and
    // could clash with another handler for the same key.
    action->setShortcutContext(Qt::WidgetShortcut);
}

void ShellMenuBuild::tools(QMenuBar *bar)
{
    QMenu *tools = bar->addMenu(tr("&Tools"));
    // The query and the language are read at the click, so the dialog starts from the values of
    // that moment. Without a controller the query is empty.
    addEntry(tools, tr("Suggest Setlist…"), {}, [this] {
        runSheet(new SetlistSuggesterDialog(
                engine, detection ? detection->weightedQuery() : QString(),
                QSettings().value(QStringLiteral("detection/language")).toString(), window));
    });
    addEntry(tools, tr("Preaching Manager…"), {},
             [this] { runSheet(new PreachingManagerDialog(engine, window)); });
    addEntry(tools, tr("Reading Plans…"), {},
             [this] { runSheet(new ReadingPlansDialog(engine, window)); },
             "toolsReadingPlansAction");
    addEntry(tools, tr("Reference Scanner…"), {}, [this] {
        auto *dialog = new ReferenceScannerDialog(engine, window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "toolsReferenceScannerAction");
    tools->addSeparator();
    addEntry(tools, tr("Translation Overlay…"), {},
             [this] { runSheet(new TranslationOverlayDialog(window)); },
             "translationOverlayAction");
    addEntry(tools, tr("Stock Media…"), {}, [this] {
        auto *dialog = new PixabayBrowserDialog(engine, window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    }, "toolsStockMediaAction");
}

void ShellMenuBuild::workspace(QMenuBar *bar)
{
    QMenu *workspace = bar->addMenu(tr("&Workspace"));
    // QT_TR_NOOP only marks the names for translation; tr() in the loop looks them up. A row's
    // position is also the number sent with workspacePageRequested(), so moving a row changes
    // which page its name opens.
    const std::pair<const char *, const char *> pages[] = {
            {QT_TR_NOOP("Stage"), "Ctrl+1"}, {QT_TR_NOOP("Song"), "Ctrl+2"},
            {QT_TR_NOOP("Edit"), "Ctrl+3"},  {QT_TR_NOOP("Bible"), "Ctrl+4"},
            {QT_TR_NOOP("Looks"), "Ctrl+5"}, {QT_TR_NOOP("Cue Plan"), "Ctrl+6"},
    };
    ShellMenus *menus = &m;
    // Pages count from 0 and their keys from 1: Bible is page 3 and has Ctrl+4. The bound has to
    // match the number of rows above.
    for (int page = 0; page < 6; ++page) {
        QAction *entry = addEntry(workspace, tr(pages[page].first),
                                  QKeySequence(QString::fromLatin1(pages[page].second)),
                                  [menus, page] { emit menus->workspacePageRequested(page); });
        // Kept in ShellMenus so that the Bible entry can be reached after the build. It is picked
        // by position, so this number must follow the row if the row moves.
        if (page == 3)
            m.m_workspaceBibleAction = entry;
    }
    workspace->addSeparator();
    addRequest(workspace, tr("Toggle Media Tray"), keySeq("Ctrl+M"),
               &ShellMenus::mediaTrayToggleRequested);
    addRequest(workspace, tr("Toggle Right Panel"), keySeq("Ctrl+Alt+0"),
               &ShellMenus::rightPanelToggleRequested);
    addRequest(workspace, tr("Toggle Scene Strip"), keySeq("Ctrl+Alt+E"),
               &ShellMenus::sceneStripToggleRequested);
    workspace->addSeparator();
    addRequest(workspace, tr("Toggle Audience Screen"), keySeq("Ctrl+L"),
               &ShellMenus::audienceOutputToggleRequested);
    addRequest(workspace, tr("Toggle Stage Screen"), keySeq("Ctrl+Shift+D"),
               &ShellMenus::stageOutputToggleRequested);
    addRequest(workspace, tr("Start / Stop Remote Server"), keySeq("Ctrl+R"),
               &ShellMenus::remoteToggleRequested);
    workspace->addSeparator();
    addEntry(workspace, tr("Logo / Watermark…"), {},
             [this] { runSheet(new PropOverlayEditorDialog(window)); },
             "workspaceLogoWatermarkAction");
    workspace->addSeparator();
    addServiceEntries(workspace);
}

void ShellMenuBuild::addServiceEntries(QMenu *workspace)
{
    // Going on air, holding and ending are the engine's service run state.
    addEntry(
            workspace, tr("Go On Air"), keySeq("Ctrl+Shift+G"),
            [this] { engine->startService(); }, "workspaceGoOnAirAction");
    QAction *hold = addEntry(
            workspace, QString(), keySeq("Ctrl+Shift+P"),
            [this] { engine->togglePauseService(); }, "workspaceHoldServiceAction");
    QAction *end = addEntry(
            workspace, QString(), keySeq("Ctrl+Shift+X"), [this] { engine->endService(); },
            "workspaceEndServiceAction");
    // The two entries are made without text and get it here, first at build time and then before
    // each opening of the menu, so they show the words ModeVocabulary gives at that moment.
    const auto syncTexts = [hold, end] {
        hold->setText(ModeVocabulary::term(ModeVocabulary::HoldResume));
        end->setText(ModeVocabulary::term(ModeVocabulary::EndPlan));
    };
    syncTexts();
    QObject::connect(workspace, &QMenu::aboutToShow, &m, syncTexts);
}

void ShellMenuBuild::detectionMenu(QMenuBar *bar)
{
    QMenu *detection = bar->addMenu(tr("&Detection"));
    // The local menu hides the member of the same name, so the controller has to be read through
    // `this`. The callbacks below capture this pointer by value.
    DetectionController *controller = this->detection;
    // A start that is still pending counts as listening, so a second click during a slow start
    // stops it instead of calling start() again.
    addEntry(detection, tr("Toggle Listening"), {}, [controller] {
        if (controller->isListening() || controller->isStartPending())
            controller->stop(QStringLiteral("operator: Detection menu"));
        else
            controller->start();
    });
    addEntry(
            detection, tr("Hold Detection"), keySeq("Ctrl+Shift+H"),
            [controller] { controller->toggleHold(); }, "detectionHoldAction");
    addEntry(
            detection, tr("Detection Follows Live"), keySeq("Ctrl+Shift+F"),
            [controller] { controller->setFollowMode(follow::follow); }, "detectionFollowAction");
    addEntry(
            detection, tr("Detection Suggests Only"), keySeq("Ctrl+Shift+S"),
            [controller] { controller->setFollowMode(follow::suggest); }, "detectionSuggestAction");
    QAction *undoAutoMove = addEntry(
            detection, tr("Undo Automatic Move"), {},
            [controller] { controller->autoMoveUndo()->undo(); }, "detectionUndoAutoMoveAction");
    // Disabled until the first changed() signal says otherwise. There is no refresh when the menu
    // opens, so the entry relies on AutoMoveUndo to emit changed() whenever canUndo() changes.
    undoAutoMove->setEnabled(false);
    QObject::connect(controller->autoMoveUndo(), &AutoMoveUndo::changed, undoAutoMove,
                     [controller, undoAutoMove] {
                         undoAutoMove->setEnabled(controller->autoMoveUndo()->canUndo());
                     });
    QAction *take = addEntry(
            detection, tr("Take Detection Suggestion Live"), {},
            [controller] { controller->takeCurrentSuggestion(); }, "detectionTakeSuggestionAction");
    // Qt has separate codes for the main Enter key (Key_Return) and the one on the keypad
    // (Key_Enter), so both are bound to make Alt+Enter work from either.
    take->setShortcuts(
            {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    // A disabled action ignores its shortcuts, so Alt+Enter does nothing here until
    // suggestionsChanged() arrives with a current suggestion.
    take->setEnabled(false);
    QObject::connect(controller, &DetectionController::suggestionsChanged, take,
                     [controller, take] {
                         take->setEnabled(controller->currentSuggestion().has_value());
                     });
    QMainWindow *over = window;
    // The reload comes after the sheet has closed, when its changes are stored. It is skipped
    // while the controller is listening, so the backend is not reloaded in the middle of a
    // session.
    addEntry(
            detection, tr("Detection Settings…"), keySeq("Ctrl+Alt+,"),
            [controller, over] {
                runSheet(new DetectionSettingsDialog(controller, over));
                // The next start of listening builds its transcriber from what was stored.
                if (controller && !controller->isListening())
                    controller->reloadBackend();
            },
            "detectionSettingsAction");
    detection->addSeparator();
    // The next three entries send a name instead of calling the controller, so receivers have to
    // match "auto", "song" and "bible" exactly.
    ShellMenus *menus = &m;
    addEntry(detection, tr("Auto (songs + scripture)"), keySeq("Ctrl+Alt+1"),
             [menus] { emit menus->detectionFocusRequested(QStringLiteral("auto")); });
    addEntry(detection, tr("Songs Only"), keySeq("Ctrl+Alt+2"),
             [menus] { emit menus->detectionFocusRequested(QStringLiteral("song")); });
    m.m_detectionBibleOnlyAction
            = addEntry(detection, tr("Bible Only"), keySeq("Ctrl+Alt+3"),
                       [menus] { emit menus->detectionFocusRequested(QStringLiteral("bible")); });
    detection->addSeparator();
    QAction *share = addEntry(detection, tr("Share usage data"), {}, {},
                              "detectionShareUsageAction");
    share->setCheckable(true);
    // The stored values are put into both check boxes before the toggled signals are connected
    // below, so building the menu writes nothing back. Connected earlier, setChecked() would store
    // a consent the operator never gave by a click. A consent value other than Granted shows as
    // unchecked.
    share->setChecked(Telemetry::consent() == Telemetry::Granted);
    QAction *titles = addEntry(detection, tr("…including song titles"), {}, {},
                               "detectionShareTitlesAction");
    titles->setCheckable(true);
    titles->setChecked(Telemetry::includesTitles());
    titles->setEnabled(share->isChecked());
    QObject::connect(share, &QAction::toggled, &m, [](bool on) {
        Telemetry::instance().setConsent(on ? Telemetry::Granted : Telemetry::Denied);
    });
    // Withdrawing the consent also clears the titles option. If that was checked,
    // setChecked(false) emits toggled and the connection below stores the change. Consenting again
    // enables the option but leaves it off until it is ticked.
    QObject::connect(share, &QAction::toggled, titles, [titles](bool on) {
        titles->setEnabled(on);
        if (!on)
            titles->setChecked(false);
    });
    QObject::connect(titles, &QAction::toggled, &m,
                     [](bool on) { Telemetry::setIncludesTitles(on); });

    // In no menu: the detection settings' button finds it on the window by its name.
    auto *learned = new QAction(tr("Learned Transcriptions…"), window);
    learned->setObjectName(QStringLiteral("learnedTranscriptionsAction"));
    RevozoruvEngine *show = engine;
    QObject::connect(learned, &QAction::triggered, &m, [show, controller, over] {
        // The settings dialog that triggers this action is itself modal. Making the active modal
        // dialog the parent keeps the new sheet on top of it; with the main window as parent it
        // could open behind. Without a modal dialog the main window is used.
        QWidget *modal = QApplication::activeModalWidget();
        runSheet(new LearnedTranscriptionsDialog(
                show, controller ? controller->learnedLines() : nullptr, modal ? modal : over));
    });
}

void ShellMenuBuild::editors(QMenuBar *bar)
{
    QMenu *editors = bar->addMenu(tr("&Editors"));
    addEntry(editors, tr("Look Editor"), {},
             [this] { runSheet(new LookEditorDialog(engine, window)); }, "lookEditorAction");
    addEntry(editors, tr("Reflow"), {},
             [this] { runSheet(new ReflowEditorDialog(engine, window, QString())); });
    addEntry(editors, tr("Arrangements"), {}, [this] { openArrangements(); });
    addEntry(editors, tr("Lower Thirds"), keySeq("Ctrl+Shift+L"),
             [this] { openLowerThirdsDialog(engine, window); }, "lowerThirdsAction");
    addEntry(editors, tr("Background Inspector"), {},
             [this] { runSheet(new BackgroundInspectorDialog(window)); });
    addEntry(editors, tr("Stage Editor"), {}, [this] { runSheet(new StageEditorDialog(window)); },
             "editorsStageEditorAction");
    addRequest(editors, tr("Scripture Study"), {}, &ShellMenus::scriptureStudyRequested,
               "scriptureStudyAction");
    editors->addSeparator();
    addEntry(editors, tr("Past Recordings…"), {}, [this] {
        auto *dialog = new PastRecordingsDialog(window, QString());
        dialog->setModal(true);
        runSheet(dialog);
    }, "pastRecordingsAction");
}

void ShellMenuBuild::openArrangements()
{
    // The song cue the operator is working on: the song open in the Song workspace, the cue
    // last chosen in the cue plan, the live cue; else the first song of the running order.
    // The dialog lets the operator choose another.
    const auto songCue = [this](const QString &id) -> const Cue * {
        // An empty id, an id not in the running order and a cue that is not a song all give null,
        // which lets the search go on to the next source.
        const Cue *cue = id.isEmpty() ? nullptr : engine->runningOrder().find(id);
        return cue && cue->kind == CueKind::song ? cue : nullptr;
    };
    // Null when the window has no cue plan sidebar; that source is then passed over.
    const auto *sidebar = window->findChild<CuePlanSidebar *>();
    const Cue *cue = songCue(engine->songLibrary().previewedId());
    if (!cue && sidebar)
        cue = songCue(sidebar->currentCueId());
    if (!cue && engine->live().liveCue())
        cue = songCue(engine->live().liveCue()->id);
    // If an earlier source found a cue, the first pass leaves the loop at once. Otherwise the
    // first song wins: with two cues of other kinds followed by songs A and B, the dialog opens on
    // A.
    for (const Cue &candidate : engine->runningOrder().presentation().cues) {
        if (cue)
            break;
        if (candidate.kind == CueKind::song)
            cue = &candidate;
    }
    // Still null only when the running order holds no song, so there is nothing to arrange and no
    // dialog opens.
    if (!cue) {
        window->statusBar()->showMessage(tr("Add a song cue first to build an arrangement."),
                                         4000);
        return;
    }
    // The dialog gets the id and not the pointer, which refers to a cue inside the running order
    // and is good only as long as that cue stays in place.
    runSheet(new ArrangementEditorDialog(engine, cue->id, window));
}

void ShellMenuBuild::help(QMenuBar *bar)
{
    QMenu *help = bar->addMenu(tr("&Help"));
    addEntry(help, tr("QIV Vavozarar Help"), keySeq("F1"),
             [this] { HelpWindow::open(window, QString()); });
    addEntry(help, tr("Keyboard Shortcuts"),
             QKeySequence::fromString(QStringLiteral("Ctrl+?"), QKeySequence::NativeText),
             [this] { runSheet(new CheatSheetDialog(window)); });
    // mkpath() creates the folder with its missing parents and succeeds if it already exists, so
    // there is a folder to open even before a model has been installed.
    addEntry(help, tr("Reveal Whisper Model Folder"), {}, [] {
        const QString folder = modelFolderToReveal();
        QDir().mkpath(folder);
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    addRequest(help, tr("Check for Updates…"), {}, &ShellMenus::updateCheckRequested,
               "helpCheckForUpdatesAction");
    help->addSeparator();
    // Opened from the menu, the sheets write no setting.
    addEntry(help, tr("What's New"), {}, [this] { runSheet(new WhatsNewDialog(window)); });
    addEntry(help, tr("Welcome Tour"), {}, [this] { runSheet(new OnboardingDialog(window)); });
    addEntry(help, tr("Experimental Features…"), {},
             [this] { runSheet(new ExperimentalFeaturesDialog(window)); });
}

} // namespace qiv
