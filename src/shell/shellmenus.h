#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMainWindow;

namespace qiv {

class DetectionController;
class ShellMenuBuild;
class RevozoruvEngine;

// The main window's menu bar: its nine menus, their keys and enabling rules. An entry that
// needs only the engine, detection or a dialog over the window runs here; one that changes the
// window itself asks for it through a signal the window connects. Its texts are the window's
// ("qiv::ShellWindow").
class ShellMenus : public QObject
{
    Q_OBJECT
public:
    ShellMenus(QMainWindow *window, RevozoruvEngine *engine, DetectionController *detection);
    ~ShellMenus() override;

    // Fills the window's menu bar; once.
    void build();

    // Workspace › Bible and Detection › Bible Only, which the usage mode shows or hides.
    QAction *workspaceBibleAction() const { return m_workspaceBibleAction; }
    QAction *detectionBibleOnlyAction() const { return m_detectionBibleOnlyAction; }

    enum class TextOp { Undo, Redo, Cut, Copy, Paste, SelectAll };
    // Runs the operation in the focused text field; anything else is left alone.
    static void focusedTextOp(TextOp op);

signals:
    // File.
    void newServiceRequested();
    void newCueRequested();
    void askQIVRequested();
    void surtitleScriptRequested();
    void exportPresentationRequested();
    void exportServiceRequested();
    void backUpLibraryRequested();
    // Extras Download… has closed: what it installed may be taken in (before a speech model).
    void extrasDownloaded();
    void preferencesRequested();
    // Edit › Undo.
    void undoRequested();
    // View.
    void commandPaletteRequested();
    // Output.
    void screenSetupRequested();
    void venuesRequested();
    void stageLayoutsRequested();
    // Clear Text, Media, Lower Third, All: layer 1 … 4, as the output panel's clear keys.
    void clearLayerRequested(int layer);
    void streamPanelRequested();
    // Workspace: page 0 Stage … 5 Cue plan, the panels, the outputs and the phone remote.
    void workspacePageRequested(int page);
    void mediaTrayToggleRequested();
    void rightPanelToggleRequested();
    void sceneStripToggleRequested();
    void audienceOutputToggleRequested();
    void stageOutputToggleRequested();
    void remoteToggleRequested();
    // Detection: "auto", "song" or "bible".
    void detectionFocusRequested(const QString &key);
    // Editors › Scripture Study.
    void scriptureStudyRequested();
    // Help › Check for Updates….
    void updateCheckRequested();

private:
    friend class ShellMenuBuild;

    QMainWindow *m_window = nullptr;
    RevozoruvEngine *m_engine = nullptr;
    DetectionController *m_detection = nullptr;
    // What the entries run; it lives as long as they do.
    std::unique_ptr<ShellMenuBuild> m_build;
    QAction *m_workspaceBibleAction = nullptr;
    QAction *m_detectionBibleOnlyAction = nullptr;
};

} // namespace qiv
