#pragma once

#include "audio/mediadecoder.h"
#include "engine/stagelayout.h"
#include "model/cue.h"
#include "outputs/splitslice.h"
#include "outputs/stagelayoutrenderer.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QScreen;
class QTimer;

namespace qiv {

class RevozoruvEngine;

// The stage picture for the people on the platform: a frameless window, full screen on its
// stage output's display, painting the look's content lower thirds, the live slide with the
// screen's look theme, or (usually) a stage layout, with the quick screen and the countdown
// over all three. Kept hidden and rendered offscreen for feeds and monitors. GUI thread only.
class StageDisplayWindow : public QWidget
{
    Q_OBJECT

public:
    StageDisplayWindow(RevozoruvEngine *engine, QWidget *parent = nullptr);
    ~StageDisplayWindow() override;

    void placeOnDisplay(QScreen *screen = nullptr);
    void setOutputId(const QString &id);
    QString outputId() const { return m_outputId; }
    void setWallSlice(const SplitSlice &slice);
    void setRenderingOffscreen(bool offscreen);
    QImage renderOffscreen(const QSize &size);
    void reloadLayout();

    const StageLayout &layout() const { return m_layout; }
    bool isPlaced() const { return m_placed; }
    QString keepAwakeReason() const;
    // Read by tests and monitors.
    int repaintInterval() const;
    bool isFollowTimerActive() const;
    bool isLookAnimationTimerActive() const;

    // One frame into painter over rect.
    void paintStage(QPainter &painter, const QRect &rect);
    void paintStageLayout(QPainter &painter, const QRect &rect);
    QString sourceText(StageObjectSource source);
    QPixmap sourcePixmap(StageObjectSource source);
    QPixmap liveMediaPixmap();

Q_SIGNALS:
    void assignedDisplayMissing(const QString &displayName);
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateClockInterval();
    void syncVideoFrame();
    void onVideoFrame(const QImage &frame, MediaFit fit);
    void clearCaches();
    void paintScreenSlide(QPainter &painter, const QRect &rect, const QString &screenId);
    QString stageScreenId() const;
    // The live cue (none while the stage is cleared) and the next one.
    const Cue *stageLiveCue() const;
    const Cue *stageNextCue() const;
    Slide nextSlide() const;
    QPixmap slidePicture(const Slide &slide);

    bool m_placed = false;
    QString m_outputId = QStringLiteral("stage");
    SplitSlice m_wallSlice;
    bool m_offscreen = false;
    QSize m_stageSize;
    QHash<QString, QPixmap> m_slidePictureCache;
    bool m_mediaDrawn = false;
    QImage m_videoFrame;
    int m_videoScaling = 0;
    QHash<QString, QPixmap> m_liveMediaCache;
    RevozoruvEngine *m_engine = nullptr;
    QTimer *m_repaintTimer = nullptr;
    QHash<QString, ScrollEase> m_followScrollStates;
    QTimer *m_followTimer = nullptr;
    QTimer *m_lookAnimationTimer = nullptr;
    StageLayout m_layout;
};

} // namespace qiv
