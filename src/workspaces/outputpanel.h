#pragma once

#include "bible/versetextindex.h"

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace qiv {

class RevozoruvEngine;

// The right-hand column of the main window: the output controls, the program watch tile,
// the inspector tabs with their pages and the transcript area. Everything it changes goes
// through the engine; everything it shows is read back when the engine announces a change.
class OutputPanel : public QWidget
{
    Q_OBJECT

public:
    OutputPanel(RevozoruvEngine *engine, QWidget *parent = nullptr);
    ~OutputPanel() override;

    // 1 TXT, 2 MEDIA, 3 L3, 4 ALL CLR: clicks that pill; other keys do nothing.
    void pressClearKey(int key);
    void setAudienceOutputOn(bool on);
    void setStageOutputOn(bool on);
    // Opens inspector page `tab` and/or picks transcript tab `transcriptTab` (-1: leave).
    void openInspector(int tab, int transcriptTab);
    void showMacrosWithSermon();
    void appendTranscript(const QString &text, bool final);

    // Stores the clear target (0 all, 1 audience, 2 stage) and hands it to the engine.
    void setClearTarget(int target);
    // Switches the layer off (or on) on every target role.
    void setLayerClearedOnTargets(const QString &layer, bool cleared);
    void refreshAllClear();

    // Index of the open inspector page, -1 when the stack is folded away.
    int openTab() const { return m_openTab; }

Q_SIGNALS:
    // Never emitted by the panel; the main window connects it.
    void verseSuggestionChosen(const QString &book, int chapter, int verse);
    void toggleAudienceOutput();
    void toggleStageOutput();
    void reIdRequested();

public Q_SLOTS:
    void setTranscriptListening(bool on);
    // The panel lists no suggestions: accepted and ignored.
    void showVerseSuggestions(const QList<qiv::VerseHit> &hits);

private:
    QWidget *buildOutputControls();
    QWidget *buildProgramTile();
    QWidget *buildInspectorTabs();
    QWidget *buildInspectorStack();
    QWidget *buildTranscriptArea();
    void toggleInspectorTab(int index);
    void showInspectorTab(int index);
    void refreshProgramTile();
    void refreshLanes();
    void rebuildCuePage();
    void refreshSceneGroups();
    void refreshTimers();
    void refreshMessages();
    void refreshLayerPills();
    void lowerThirdPillClicked(bool checked);
    void lowerThirdStateChanged();

    RevozoruvEngine *m_engine = nullptr;
    QWidget *m_column = nullptr;
    QButtonGroup *m_inspectorTabs = nullptr;
    QStackedWidget *m_inspectorStack = nullptr;
    int m_openTab = -1;
    QTimer *m_refreshTimer = nullptr;

    // Program watch tile and transcript area.
    QWidget *m_programTile = nullptr;
    QWidget *m_programCanvas = nullptr;
    QButtonGroup *m_transcriptTabs = nullptr;

    // Output controls.
    QToolButton *m_blackPill = nullptr;
    QLabel *m_liveIndicator = nullptr;
    QButtonGroup *m_clearTargetButtons = nullptr;
    QToolButton *m_textPill = nullptr;
    QToolButton *m_mediaPill = nullptr;
    QToolButton *m_lowerThirdPill = nullptr;
    QToolButton *m_allClearPill = nullptr;
    QToolButton *m_audiencePill = nullptr;
    QToolButton *m_stagePill = nullptr;
    QString m_rememberedLowerThirdId;
};

} // namespace qiv
