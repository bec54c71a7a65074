#pragma once

#include "outputs/splitslice.h"

#include <QString>
#include <QWidget>

class QAudioOutput;
class QScreen;
class QStackedWidget;

namespace qiv {

class HoldingScreenLayer;
class OutputGradeEffect;
class OverlayCompositor;
class RevozoruvEngine;
class SlideCanvasWidget;

// The picture the congregation sees: one top-level window per audience output (or mirror of
// one), full screen on its assigned display, showing the live slide with the screen's theme,
// the media layers and four overlay layers. Apart from the transport keys it never changes
// the show. GUI thread only.
class LiveOutputWindow : public QWidget
{
    Q_OBJECT

public:
    LiveOutputWindow(RevozoruvEngine *engine, QWidget *parent, const QString &outputId);
    ~LiveOutputWindow() override;

    // With a null screen the display comes from "screen/<base id>Display".
    void placeOnDisplay(QScreen *screen = nullptr);
    void setWallSlice(const SplitSlice &slice);
    bool isPlaced() const { return m_placed; }

    QString outputId() const { return m_outputId; }
    QString keepAwakeReason() const;
    bool isFullScreenOnDisplay() const { return m_fullScreenOnDisplay; }
    // Read by tests and monitors.
    SlideCanvasWidget *canvas() const { return m_canvas; }
    OutputGradeEffect *gradeEffect() const { return m_gradeEffect; }
    OverlayCompositor *overlayLayer() const { return m_overlay; }
    OverlayCompositor *messagesLayer() const { return m_messagesLayer; }
    OverlayCompositor *watermarkLayer() const { return m_watermarkLayer; }
    HoldingScreenLayer *holdingLayer() const { return m_holdingLayer; }
    bool isVideoShown() const { return m_videoShown; }

Q_SIGNALS:
    void assignedDisplayMissing(const QString &displayName);
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showContent();
    // Has the slides a step may show next painted ahead, in this window's theme and size.
    void prefetchNeighbours(bool bibleHidden, bool mediaHidden);
    void applyOutputSettings();
    void refreshScreenObjects();
    void refreshMessages();
    void syncTransition();
    void routeVideoAudio();
    void reloadTopLayer();
    void refreshCaptions();
    void raiseLayers();
    QString screenIdForOutput() const;
    bool hides(const QString &layerKey) const;

    int m_transitionSerialSeen = 0;
    bool m_videoShown = false;
    RevozoruvEngine *m_engine = nullptr;
    QStackedWidget *m_stack = nullptr;
    SlideCanvasWidget *m_canvas = nullptr;
    QAudioOutput *m_videoAudio = nullptr;
    OverlayCompositor *m_overlay = nullptr;
    OverlayCompositor *m_messagesLayer = nullptr;
    OverlayCompositor *m_watermarkLayer = nullptr;
    HoldingScreenLayer *m_holdingLayer = nullptr;
    QWidget *m_container = nullptr;
    OutputGradeEffect *m_gradeEffect = nullptr;
    QString m_outputId;
    bool m_placed = false;
    bool m_fullScreenOnDisplay = false;
};

} // namespace qiv
