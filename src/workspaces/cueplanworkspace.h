#pragma once

#include "model/slide.h"

#include <QByteArray>
#include <QFrame>
#include <QGridLayout>
#include <QList>
#include <QPointer>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;
class QToolButton;

namespace qiv {

class LiveModel;
class RevozoruvEngine;
class RunningOrderModel;
class SlideCanvasWidget;

// A frame of the run sheet that runs onClick on a left-button release.
class RunTile : public QFrame
{
public:
    explicit RunTile(QWidget *parent = nullptr) : QFrame(parent) {}
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The run view: takes the order of service on air, holds and resumes it, steps and ends it,
// with the timing against the plan, the armed automatic start, the previous / live / next
// slides and the live item's slides as tiles. It keeps no show state: everything is read
// from the engine on its signals.
class CuePlanWorkspace : public QWidget
{
    Q_OBJECT

public:
    CuePlanWorkspace(RevozoruvEngine *engine, QWidget *parent = nullptr);

    void rebuild();
    void syncRunBar();
    void refreshTimingStrip();
    void refreshScheduleButton();
    void scheduleButtonClicked();
    void showSlidePlaylistMenu(const QString &slideId, const QString &currentTrigger,
                               const QPoint &globalPos);

    // The run view's own icon of a cue kind.
    static QString cueKindIconName(int kind);
    // One line of what a slide shows: its lines or verses, "Image", "Video" or "(blank)".
    static QString slideSummaryText(const Slide &slide);

    // The parts, for the main window and tests.
    QToolButton *goOnAirButton() const { return m_goOnAir; }
    QToolButton *holdButton() const { return m_hold; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *endButton() const { return m_end; }
    QToolButton *scheduleButton() const { return m_schedule; }
    QLabel *summaryLabel() const { return m_summary; }
    QWidget *timingBlock() const { return m_timing; }
    QLabel *itemTimeLabel() const { return m_itemTime; }
    QLabel *showTimeLabel() const { return m_showTime; }
    QLabel *outlookLabel() const { return m_outlook; }
    QTimer *timingTimer() const { return m_timingTimer; }
    QWidget *nowStrip() const { return m_nowStrip; }
    SlideCanvasWidget *prevCanvas() const { return m_prevCanvas; }
    SlideCanvasWidget *nowCanvas() const { return m_nowCanvas; }
    SlideCanvasWidget *nextCanvas() const { return m_nextCanvas; }
    QFrame *prevFrame() const { return m_prevFrame; }
    QFrame *nextFrame() const { return m_nextFrame; }
    QWidget *statusPill() const { return m_pill; }
    QLabel *statusDot() const { return m_pillDot; }
    QLabel *statusWord() const { return m_pillWord; }
    QWidget *content() const { return m_content; }
    QWidget *nextUpBar() const { return m_nextUp; }
    QLabel *nextUpHeading() const { return m_nextUpHeading; }
    QLabel *nextUpText() const { return m_nextUpText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeStripTile(const QString &caption, bool live, SlideCanvasWidget **canvas,
                           QFrame **frame);
    QWidget *buildRunTile(const Slide &slide, int index, bool live, const QString &themeId);
    QPixmap mediaStill(const Slide &slide);

    RevozoruvEngine *m_engine = nullptr;
    RunningOrderModel *m_runningOrder = nullptr;
    LiveModel *m_live = nullptr;
    QToolButton *m_goOnAir = nullptr;
    QToolButton *m_hold = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_end = nullptr;
    QToolButton *m_schedule = nullptr;
    QLabel *m_summary = nullptr;
    QWidget *m_timing = nullptr;
    QLabel *m_itemTime = nullptr;
    QLabel *m_showTime = nullptr;
    QLabel *m_outlook = nullptr;
    QTimer *m_timingTimer = nullptr;
    QWidget *m_nowStrip = nullptr;
    SlideCanvasWidget *m_prevCanvas = nullptr;
    SlideCanvasWidget *m_nowCanvas = nullptr;
    SlideCanvasWidget *m_nextCanvas = nullptr;
    QFrame *m_prevFrame = nullptr;
    QFrame *m_nextFrame = nullptr;
    QWidget *m_pill = nullptr;
    QLabel *m_pillDot = nullptr;
    QLabel *m_pillWord = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_nextUp = nullptr;
    QLabel *m_nextUpHeading = nullptr;
    QLabel *m_nextUpText = nullptr;
    // Stills of media slides by kind and source; dropped when the media library changes.
    QHash<QString, QPixmap> m_stills;
    // What the run sheet was built from, its live tile then, its grid and tiles.
    QByteArray m_sheetKey;
    int m_sheetLive = -1;
    QPointer<QGridLayout> m_grid;
    QList<QWidget *> m_tiles;
};

} // namespace qiv
