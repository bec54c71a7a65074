/*
 * Declares a dialog for timing slides against a recording and the canvas it embeds. The canvas
 * keeps just its zoom and the drag in progress; clips, selection and undo history live in the
 * dialog, which the canvas reads and edits through a plain back pointer. Clips are identified by
 * id, since their position in the list changes with edits and sorting.
 */
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class RevozoruvEngine;
class SongRecognizer;
class LearnTimingDialog;

// One marked slide: where it starts in the recording.
struct TimingClip
{
    // Zero-based slide index; the interface shows it plus one.
    int slide = 0;
    // Seconds from the start of the recording. The end is not stored: it is the next clip's start.
    double start = 0;
    qint64 id = 0;
};

// "m:ss" after rounding to whole seconds (halves up).
QString timelineClock(double seconds);

// The clips of a learn-timing dialog on a time line: drag to move, right edge trims.
class TimelineCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineCanvas(LearnTimingDialog *dialog);

    double zoom() const { return m_zoom; }
    // Neither clamps nor repaints; the dialog's zoomIn and zoomOut apply the limits and then
    // refresh.
    void setZoom(double zoom) { m_zoom = zoom; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Hit
    {
        // An index into clipsByStart(), not into clips().
        int index = -1; // in start order
        bool trim = false;
    };
    Hit hitTest(double x, double y) const;

    LearnTimingDialog *m_dialog;
    double m_zoom = 12;
    // Clip being dragged, -1 when none. For a trim this is the clip after the edge.
    qint64 m_dragId = -1;
    bool m_dragTrim = false;
    double m_dragStart = 0;
    int m_pressX = 0;
    bool m_dragMoved = false;
};

// Marks when each slide of a song starts in a playing recording, and saves the starts as the
// song's learned timings.
class LearnTimingDialog : public QDialog
{
    Q_OBJECT

public:
    LearnTimingDialog(RevozoruvEngine *engine, const SongRecognizer *recognizer,
                      const QString &cueId, QWidget *parent = nullptr);

    void markNextSlide();
    void deleteSelectedClip();
    void undo();
    void redo();
    void reset();
    void zoomIn();
    void zoomOut();
    void save();
    void refresh();
    void updatePlayhead();

    const QList<TimingClip> &clips() const { return m_clips; }
    QList<TimingClip> clipsByStart() const;
    qint64 selectedClip() const { return m_selected; }
    int undoDepth() const { return m_undo.size(); }
    int redoDepth() const { return m_redo.size(); }
    double timelineSeconds() const;
    int nextUnplacedSlide() const;
    QString slideText(int index) const;
    double playhead() const;
    TimelineCanvas *canvas() const { return m_canvas; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Lets the canvas call pushUndo, select and moveClip, which leave the refresh to their caller.
    friend class TimelineCanvas;
    void pushUndo();
    void select(qint64 id) { m_selected = id; }
    void moveClip(qint64 id, double start);

    RevozoruvEngine *m_engine;
    // May be null, in which case playhead() returns -1.
    const SongRecognizer *m_recognizer;
    QString m_cueId;
    QString m_title;
    QString m_key;
    int m_slideCount = 0;
    QList<QString> m_slideTexts;
    QList<TimingClip> m_clips;
    // Whole copies of the clip list, newest last.
    QList<QList<TimingClip>> m_undo;
    QList<QList<TimingClip>> m_redo;
    qint64 m_nextId = 1;
    qint64 m_selected = -1;

    TimelineCanvas *m_canvas = nullptr;
    QWidget *m_slideList = nullptr;
    QVBoxLayout *m_slideRows = nullptr;
    QScrollArea *m_slideScroll = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_statusDot = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QToolButton *m_undoButton = nullptr;
    QToolButton *m_redoButton = nullptr;
    QPushButton *m_mark = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace qiv
