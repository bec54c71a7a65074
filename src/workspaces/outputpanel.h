#pragma once

#include "bible/versetextindex.h"
#include "model/slide.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QBoxLayout;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class AudioTransportBar;
class LowerThirdModel;
class OverlayCompositor;
class OverlayModel;
class RevozoruvEngine;
class SceneModel;
class SlideCanvasWidget;
class WatchMonitor;

// The time of the live video transport: "m:ss", minutes not limited to 59; negatives as 0.
QString formatVideoTime(qint64 ms);
// The chip word of a countdown or quick-screen route: "ALL", "STG", "AUD"; empty otherwise.
QString routeLabel(int route);
// A scene group's colour, from its name.
QColor sceneGroupColor(const QString &name);

// The right-hand column of the main window: the output controls, the program watch tile,
// the inspector tabs with their pages and the transcript area. Everything it changes goes
// through the engine; everything it shows is read back when the engine announces a change.
// Each section lives in its own source file (outputpanel_<section>.cpp).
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

    // MESSAGES actions (also what its buttons do).
    void sendQuickScreen();
    void showQuickScreenText(const QString &text);
    void savePreset();
    void deletePreset(const QString &entry);
    void deleteRecent(const QString &text);

Q_SIGNALS:
    // Never emitted by the panel; the main window connects it.
    void verseSuggestionChosen(const QString &book, int chapter, int verse);
    void toggleAudienceOutput();
    void toggleStageOutput();
    void reIdRequested();

public Q_SLOTS:
    void setTranscriptListening(bool on);
    // While listening, the detection microphone is gone: the pane says so instead of waiting
    // for words.
    // `message` says what is lost (empty: the plain "gone" text).
    void setTranscriptMicLost(bool lost, const QString &message = QString());
    // The input sends only silence: `message` says so and names it.
    void setTranscriptSilentInput(bool silent, const QString &message);
    // The panel lists no suggestions: accepted and ignored.
    void showVerseSuggestions(const QList<qiv::VerseHit> &hits);

private:
    QWidget *buildOutputControls();
    QWidget *buildProgramTile();
    QWidget *buildInspectorTabs();
    QWidget *buildInspectorStack();
    // Builds inspector page `index` in its place in the stack unless it is built.
    void ensureInspectorPage(int index);
    QWidget *buildTranscriptArea();
    void toggleInspectorTab(int index);
    void showInspectorTab(int index);
    void refreshLayerPills();
    void lowerThirdPillClicked(bool checked);
    void lowerThirdStateChanged();

    // Program watch tile (outputpanel_tile.cpp).
    void refreshProgramTile();
    void refreshWatchTarget();
    void rebuildWatchMenu();
    void syncTileFade();
    void onVideoFrame(const QImage &frame, ScalingMode fit);
    void onBackgroundFrame(const QImage &frame, ScalingMode fit);
    void refreshOverlayObjects();
    void refreshOverlayQuickScreen();
    void refreshOverlayCountdown();
    void reloadOverlaySettings();
    void refreshLiveState();

    // Live video transport (outputpanel_transport.cpp).
    QWidget *buildVideoTransport();
    void refreshTransport();

    // Inspector pages, one file each.
    QWidget *buildTimersPage();
    void refreshTimers();
    QWidget *buildMessagesPage();
    void refreshMessages();
    QWidget *buildMacrosPage();
    void refreshSceneGroups();
    QWidget *buildLanesPage();
    void refreshLanes();
    QWidget *buildZonesPage();
    void refreshZones();
    QWidget *buildCuePage();
    void rebuildCuePage();

    // Transcript area (outputpanel_transcript.cpp).
    void refreshTranscript();
    void setTranscriptText(const QString &text, int alpha);
    void syncNotesEditors();

    RevozoruvEngine *m_engine = nullptr;
    // The engine's, for the messages, timers, lanes, the L3 pill and the macros.
    OverlayModel &m_overlays;
    LowerThirdModel &m_lowerThirds;
    SceneModel &m_scenes;
    QWidget *m_column = nullptr;
    QButtonGroup *m_inspectorTabs = nullptr;
    QStackedWidget *m_inspectorStack = nullptr;
    std::array<bool, 6> m_builtPages{};
    int m_openTab = -1;
    QTimer *m_refreshTimer = nullptr;

    // Program watch tile.
    QWidget *m_programTile = nullptr;
    SlideCanvasWidget *m_programCanvas = nullptr;
    WatchMonitor *m_watchMonitor = nullptr;
    OverlayCompositor *m_overlay = nullptr;
    QToolButton *m_watchMenuButton = nullptr;
    QLabel *m_liveDot = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QLabel *m_caption = nullptr;
    // The title the caption was elided from, and at which width.
    QString m_captionTitle;
    int m_captionWidth = -1;
    AudioTransportBar *m_audioStrip = nullptr;
    int m_seenTransitionSerial = 0;
    // The text the BLACK pill was sized for.
    QString m_blackPillText;
    // The lower third changed within the live change the panel has yet to follow.
    bool m_lowerThirdChangedInLiveChange = false;

    // Live video transport.
    QWidget *m_transportRow = nullptr;
    QToolButton *m_playButton = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    QLabel *m_remainingLabel = nullptr;
    QSlider *m_scrubSlider = nullptr;
    QWidget *m_volumeWidget = nullptr;
    QToolButton *m_loopButton = nullptr;
    QToolButton *m_muteButton = nullptr;
    bool m_scrubbing = false;

    // TIMERS.
    QWidget *m_timerRunningView = nullptr;
    QWidget *m_timerStartView = nullptr;
    QLabel *m_timerRouteLabel = nullptr;
    QLabel *m_countdownFigure = nullptr;
    QLabel *m_countdownLabelLine = nullptr;
    QLabel *m_autoAdvanceHeading = nullptr;
    QLabel *m_autoAdvanceFigure = nullptr;
    QLabel *m_autoAdvanceTitle = nullptr;
    QVBoxLayout *m_autoAdvanceList = nullptr;
    QStringList m_autoAdvanceListed; // what the list was built from

    // MESSAGES.
    QToolButton *m_quickClearButton = nullptr;
    QLineEdit *m_messageField = nullptr;
    QWidget *m_presetNameRow = nullptr;
    QLineEdit *m_presetNameField = nullptr;
    QVBoxLayout *m_messageList = nullptr;
    int m_quickScreenRoute = 1;

    // MACROS, LANES, ZONES, CUE.
    QVBoxLayout *m_sceneList = nullptr;
    QVBoxLayout *m_laneRows = nullptr;
    QList<int> m_shownLanes; // per lane: targeted, live, muted, soloed bits
    QLabel *m_zoneCount = nullptr;
    QVBoxLayout *m_zoneList = nullptr;
    QStringList m_zoneSignature;
    QVBoxLayout *m_cueContainer = nullptr;
    QStringList m_cuePageKey; // the live cue the page was built for
    QSlider *m_cueSpeedSlider = nullptr;
    QLabel *m_cueSpeedValue = nullptr;

    // Transcript area.
    QButtonGroup *m_transcriptTabs = nullptr;
    QToolButton *m_reIdButton = nullptr;
    QStackedWidget *m_transcriptStack = nullptr;
    QLabel *m_transcriptDot = nullptr;
    QLabel *m_transcriptStatus = nullptr;
    QPlainTextEdit *m_transcriptView = nullptr;
    QPlainTextEdit *m_sermonEditor = nullptr;
    QPlainTextEdit *m_notesEditor = nullptr;
    bool m_listening = false;
    bool m_micLost = false;
    QString m_micLostMessage;
    bool m_silentInput = false;
    QString m_silentInputMessage;
    QStringList m_transcriptLines;
    QString m_partialTranscript;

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
