/*
 * Lets a user place one clip per slide on a time line while a recording plays, then stores the
 * clip starts as timings. The dialog owns the clip list, selection, undo stacks and rows; the
 * canvas draws that state and turns mouse drags into select, pushUndo and moveClip calls on the
 * dialog. An edit takes its undo snapshot first, then changes the clips, then calls refresh, which
 * rebuilds rows, button states and canvas size. A timer polls the recogniser's song position
 * separately, so the playhead moves without a rebuild. Stored timings are loaded in the
 * constructor and written back by save.
 */
#include "detection/ui/learntimingdialog.h"
#include "detection/ui/toolsdialogframe.h"

#include "detection/lyrics/learnedtimings.h"
#include "detection/songid/songrecognizer.h"
#include "engine/revozoruvengine.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kGreen(0x22, 0xc5, 0x5e);
// Snapshots kept by pushUndo; beyond this the oldest is dropped. Undo and redo move snapshots
// between the two stacks, so they cannot push the undo stack past the limit.
constexpr int kUndoLimit = 100;
// Zoom is in pixels per second, so a time in seconds times the zoom gives an x position on the
// canvas.
constexpr double kMinZoom = 4;
constexpr double kMaxZoom = 48;
// Vertical extent of the clickable lane. paintEvent draws the lane 132 pixels high from this top,
// which ends at 166, so change the drawing and these limits together.
constexpr double kLaneTop = 34;
constexpr double kLaneBottom = 166;

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The end of each clip in start order: the next clip's start, the timeline's end for the last.
double clipEnd(const QList<TimingClip> &sorted, int index, double length)
{
    // Clips store no end of their own. The list must already be sorted by start, or the neighbour
    // at index + 1 is not the clip that follows in time.
    return index + 1 < sorted.size() ? sorted.at(index + 1).start : length;
}

} // namespace

QString timelineClock(double seconds)
{
    // Rounding comes before the split into minutes and seconds, so 59.5 becomes 60 and shows as
    // "1:00", not "0:60".
    const qint64 whole = static_cast<qint64>(std::floor(seconds + 0.5));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(twoDigits(static_cast<int>(whole % 60)));
}

// Timeline.

TimelineCanvas::TimelineCanvas(LearnTimingDialog *dialog)
    : m_dialog(dialog)
{
    // Without tracking, Qt sends move events just while a button is held, and the resize cursor
    // over a trim edge would not appear on hover.
    setMouseTracking(true);
    setMinimumHeight(186);
    setStyleSheet(QStringLiteral("background:transparent;"));
}

// Finds the clip under a point, with index -1 for none. On a border shared by two clips the
// earlier one wins. With zoom 12 and starts at 10 and 15 seconds, the first box covers x 120 to
// 180 and its trim zone begins at 173. The last clip has no trim zone, because no following start
// marks its end.
TimelineCanvas::Hit TimelineCanvas::hitTest(double x, double y) const
{
    if (y < kLaneTop || y > kLaneBottom)
        return {};
    const QList<TimingClip> sorted = m_dialog->clipsByStart();
    const double length = m_dialog->timelineSeconds();
    for (int i = 0; i < sorted.size(); ++i) {
        const double left = sorted.at(i).start * m_zoom;
        // The same 4 pixel minimum width as in paintEvent, so a very short clip can be clicked
        // where it is drawn.
        const double right = std::max(clipEnd(sorted, i, length) * m_zoom, left + 4);
        if (x >= left && x <= right)
            return {i, i + 1 < sorted.size() && x >= right - 7};
    }
    return {};
}

void TimelineCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    const Hit hit = hitTest(at.x(), at.y());
    if (hit.index >= 0) {
        const QList<TimingClip> sorted = m_dialog->clipsByStart();
        // A clip ends where the next one starts, so trimming a right edge really drags the next
        // clip. That next clip also becomes the selected one.
        const TimingClip &clip = sorted.at(hit.trim ? hit.index + 1 : hit.index);
        m_dragId = clip.id;
        m_dragTrim = hit.trim;
        // The drag works from the start and x position at the press, not from the previous move. A
        // pointer that overshoots a limit and comes back therefore meets the clip again without
        // drift.
        m_dragStart = clip.start;
        m_pressX = qRound(at.x());
        m_dragMoved = false;
        m_dialog->select(clip.id);
    } else {
        // A press on empty canvas clears the selection.
        m_dialog->select(-1);
    }
    m_dialog->refresh();
    update();
}

void TimelineCanvas::mouseReleaseEvent(QMouseEvent *)
{
    m_dragId = -1;
    m_dragMoved = false;
}

void TimelineCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // With no drag under way, a move just updates the cursor.
    if (m_dragId < 0) {
        const Hit hit = hitTest(at.x(), at.y());
        setCursor(hit.index >= 0 && hit.trim ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    const int dx = qRound(at.x()) - m_pressX;
    if (!m_dragMoved) {
        // Movement of up to 2 pixels counts as a click, so selecting a clip neither shifts it nor
        // adds an undo step.
        if (std::abs(dx) <= 2)
            return;
        // Taken once per drag, before the first change, so a single undo reverts the whole drag
        // however many move events it had.
        m_dialog->pushUndo();
        m_dragMoved = true;
    }
    // Pixels become seconds through the zoom: 24 pixels at zoom 12 is 2 seconds. moveClip applies
    // the limits, so the raw value may be negative or lie past a neighbour.
    m_dialog->moveClip(m_dragId, m_dragStart + dx / m_zoom);
    m_dialog->refresh();
    update();
}

void TimelineCanvas::paintEvent(QPaintEvent *event)
{
    // Only what is exposed is drawn: at the widest zoom the canvas is tens of thousands of
    // pixels wide and the scroll area shows a small part of it.
    const QRect exposed = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double z = m_zoom;
    const double length = m_dialog->timelineSeconds();

    painter.setFont(monoFont(8));
    // Tick spacing in seconds grows as the zoom shrinks, to keep labels apart: zoom 4 gives 30
    // seconds or 120 pixels, zoom 12 gives 15 seconds or 180 pixels, zoom 16 gives 5 seconds or 80
    // pixels.
    const int step = z < 8 ? 30 : (z < 16 ? 15 : 5);
    for (int t = 0; t <= length; t += step) {
        const int x = static_cast<int>(t * z);
        // The label is drawn to the right of its line, so a tick up to 60 pixels left of the
        // exposed area may still have text inside it.
        if (x + 60 < exposed.left() || x > exposed.right())
            continue;
        painter.fillRect(QRect(x, 26, 1, 140), white(15));
        painter.setPen(white(115));
        painter.drawText(QPointF(x + 4, 14), timelineClock(t));
    }

    painter.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), 1));
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(QRectF(0, kLaneTop, static_cast<int>(z * length), 132), 6, 6);

    const QList<TimingClip> sorted = m_dialog->clipsByStart();
    const QFont number = monoFont(9);
    const QFont text = uiFont(10);
    const QFont clock = monoFont(8);
    for (int i = 0; i < sorted.size(); ++i) {
        const TimingClip &clip = sorted.at(i);
        const bool selected = clip.id == m_dialog->selectedClip();
        const double end = clipEnd(sorted, i, length);
        const QRectF box(clip.start * z, 40, std::max((end - clip.start) * z, 4.0), 120);
        // The box is grown by 2 pixels for the test because the outline, 2 pixels wide when
        // selected, reaches past its edges.
        if (!box.adjusted(-2, -2, 2, 2).intersects(exposed))
            continue;
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        QColor top = kAccent;
        top.setAlpha(230);
        QColor bottom = kAccent;
        bottom.setAlpha(140);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        painter.setBrush(fill);
        painter.setPen(selected ? QPen(Qt::white, 2) : QPen(white(38), 1));
        painter.drawRoundedRect(box, 5, 5);
        painter.setPen(Qt::white);
        painter.setFont(number);
        // Slides are counted from zero inside and from one on screen.
        painter.drawText(QPointF(box.left() + 6, box.top() + 14), twoDigits(clip.slide + 1));
        // Narrower boxes show just the number and the start time, as wrapped text would have no
        // usable width.
        if (box.width() > 46) {
            painter.setFont(text);
            painter.setPen(white(235));
            painter.drawText(QRectF(box.left() + 6, box.top() + 18, box.width() - 12, 30),
                             Qt::TextWordWrap, m_dialog->slideText(clip.slide));
        }
        painter.setFont(clock);
        painter.setPen(white(217));
        painter.drawText(QPointF(box.left() + 5, box.bottom() - 5), timelineClock(clip.start));
        // The grip is drawn for each clip that has a successor, the same condition under which
        // hitTest reports a trim.
        if (i + 1 < sorted.size())
            painter.fillRect(QRectF(box.right() - 6, box.top(), 6, box.height()),
                             white(selected ? 128 : 56));
    }

    const double position = m_dialog->playhead();
    // A negative position means there is none to show; zero is a valid one at the very start.
    if (position >= 0) {
        const int x = static_cast<int>(position * z);
        painter.fillRect(QRect(x, 0, 2, 166), kGreen);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGreen);
        painter.drawEllipse(QPointF(x + 1, 4), 5, 5);
    }
}

// Dialog.

LearnTimingDialog::LearnTimingDialog(RevozoruvEngine *engine, const SongRecognizer *recognizer,
                                     const QString &cueId, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_recognizer(recognizer)
    , m_cueId(cueId)
{
    QVBoxLayout *root = toolsDialogRoot(this, tr("Learn Timing"));
    setMinimumSize(920, 600);

    // Without an engine or a matching cue, the title and key stay empty and the slide count stays
    // zero, so the dialog opens with no rows and nothing to mark. The loop runs to the end, so the
    // last cue with a matching id would win.
    if (m_engine) {
        const Cue *found = nullptr;
        for (const Cue &cue : m_engine->runningOrder().cues()) {
            if (cue.id == cueId)
                found = &cue;
        }
        if (found) {
            m_title = found->title;
            m_key = learnedTimingSongKey(*found);
            const QList<Slide> slides = LiveModel::slidesForCue(*found);
            m_slideCount = slides.size();
            for (const Slide &slide : slides) {
                const QString first = slide.lines.value(0);
                // A row needs some text to be recognised by: the first line, else the section
                // label, else a dash.
                m_slideTexts.append(!first.isEmpty()                ? first
                                    : !slide.sectionLabel.isEmpty() ? slide.sectionLabel
                                                                    : QStringLiteral("—"));
            }
        }
    }

    QHBoxLayout *header
            = toolsDialogHeader(QStringLiteral("metronome"), 13, tr("LEARN TIMING"), 12);
    header->setContentsMargins(12, 12, 12, 12);
    QLabel *title = uiLabel(m_title, 12, white(153), false);
    // Titles are data, so plain text mode keeps characters such as "<" from being read as markup.
    title->setTextFormat(Qt::PlainText);
    header->addWidget(title);
    header->addStretch();
    m_count = monoLabel(QString(), 10, 0, white(128));
    m_count->setObjectName(QStringLiteral("timingCount"));
    header->addWidget(m_count);
    root->addLayout(header);
    root->addWidget(hairline(true));

    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 8, 12, 8);
    toolbar->setSpacing(12);
    m_statusDot = new QLabel;
    m_statusDot->setFixedSize(8, 8);
    toolbar->addWidget(m_statusDot);
    m_status = uiLabel(QString(), 11, white(217), false);
    m_status->setObjectName(QStringLiteral("timingStatus"));
    toolbar->addWidget(m_status);
    toolbar->addStretch();
    const auto toolButton = [](const QString &iconName, const QString &tip) {
        auto *button = new QToolButton;
        button->setIcon(QIcon(iconPixmap(iconName, Qt::white, 12)));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        return button;
    };
    m_undoButton = toolButton(QStringLiteral("arrow.uturn.left"), tr("Undo (Ctrl+Z)"));
    m_redoButton = toolButton(QStringLiteral("arrow.uturn.right"), tr("Redo (Ctrl+Shift+Z)"));
    toolbar->addWidget(m_undoButton);
    toolbar->addWidget(m_redoButton);
    toolbar->addWidget(hairline(false));
    m_mark = filledButton(QString(), kAccent);
    m_mark->setObjectName(QStringLiteral("timingMark"));
    toolbar->addWidget(m_mark);
    QPushButton *zoomOutButton = outlineButton(QStringLiteral("−"));
    toolbar->addWidget(zoomOutButton);
    m_zoomLabel = monoLabel(QString(), 9, 0, white(128));
    m_zoomLabel->setObjectName(QStringLiteral("timingZoom"));
    // A fixed width keeps the buttons beside it from shifting as the number gains or loses a
    // digit.
    m_zoomLabel->setFixedWidth(54);
    toolbar->addWidget(m_zoomLabel);
    QPushButton *zoomInButton = outlineButton(QStringLiteral("+"));
    toolbar->addWidget(zoomInButton);
    root->addLayout(toolbar);
    root->addWidget(hairline(true));

    auto *content = new QHBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    m_slideScroll = new QScrollArea;
    m_slideScroll->setFrameShape(QFrame::NoFrame);
    m_slideScroll->setWidgetResizable(true);
    m_slideScroll->setFixedWidth(210);
    m_slideScroll->setStyleSheet(QStringLiteral("QScrollArea{background:%1;}").arg("#1a1a1a"));
    m_slideList = new QWidget;
    m_slideList->setStyleSheet(QStringLiteral("background:%1;").arg("#1a1a1a"));
    m_slideRows = new QVBoxLayout(m_slideList);
    m_slideRows->setContentsMargins(8, 8, 8, 8);
    m_slideRows->setSpacing(3);
    m_slideScroll->setWidget(m_slideList);
    content->addWidget(m_slideScroll);
    content->addWidget(hairline(false));
    auto *timelineScroll = new QScrollArea;
    timelineScroll->setFrameShape(QFrame::NoFrame);
    // The scroll area stretches the canvas to fill the view but respects its minimum width.
    // refresh sets that minimum from length and zoom, which is what makes the time line scroll.
    timelineScroll->setWidgetResizable(true);
    timelineScroll->setStyleSheet(QStringLiteral("QScrollArea{background:%1;}").arg("#0f0f0f"));
    m_canvas = new TimelineCanvas(this);
    timelineScroll->setWidget(m_canvas);
    content->addWidget(timelineScroll, 1);
    root->addLayout(content, 1);
    root->addWidget(hairline(true));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    footer->setSpacing(12);
    m_reset = outlineButton(tr("Reset"));
    m_reset->setObjectName(QStringLiteral("timingReset"));
    footer->addWidget(m_reset);
    m_delete = outlineButton(tr("Delete clip"));
    m_delete->setObjectName(QStringLiteral("timingDelete"));
    footer->addWidget(m_delete);
    footer->addWidget(uiLabel(tr("space marks the next slide · drag to move · right edge trims · "
                                 "⌫ deletes · Ctrl+Z undo"),
                              10, white(102), false));
    footer->addStretch();
    QPushButton *cancel = outlineButton(tr("Cancel"));
    footer->addWidget(cancel);
    m_save = filledButton(tr("Save"), QColor(38, 160, 84));
    m_save->setObjectName(QStringLiteral("timingSave"));
    footer->addWidget(m_save);
    root->addLayout(footer);

    // Space marks the next slide wherever the focus was: no button takes the keyboard.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        // This loop must come after every layout is attached to the root, since findChildren sees
        // just the buttons already parented to the dialog. Turning auto-default off keeps Enter
        // from triggering whichever button the dialog would otherwise choose.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setFocusPolicy(Qt::NoFocus);
    connect(m_undoButton, &QToolButton::clicked, this, &LearnTimingDialog::undo);
    connect(m_redoButton, &QToolButton::clicked, this, &LearnTimingDialog::redo);
    connect(m_mark, &QPushButton::clicked, this, &LearnTimingDialog::markNextSlide);
    connect(zoomOutButton, &QPushButton::clicked, this, &LearnTimingDialog::zoomOut);
    connect(zoomInButton, &QPushButton::clicked, this, &LearnTimingDialog::zoomIn);
    connect(m_reset, &QPushButton::clicked, this, &LearnTimingDialog::reset);
    connect(m_delete, &QPushButton::clicked, this, &LearnTimingDialog::deleteSelectedClip);
    // Cancelling closes without calling save, so the edits made here are dropped.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &LearnTimingDialog::save);

    const auto shortcut = [this](const QKeySequence &keys, void (LearnTimingDialog::*run)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, run);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &LearnTimingDialog::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &LearnTimingDialog::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), &LearnTimingDialog::zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &LearnTimingDialog::zoomIn);

    if (!m_key.isEmpty()) {
        // A start with no matching slide entry is taken to belong to the slide at its own
        // position: the third start falls back to index 2. Loading bypasses pushUndo, so undo
        // cannot go back past the stored state.
        const LearnedTimings stored = loadLearnedTimings(m_key);
        for (int i = 0; i < stored.starts.size(); ++i)
            m_clips.append({stored.slides.value(i, i), stored.starts.at(i), m_nextId++});
    }
    // Needs all widgets and the clips in place, as it reads and fills nearly all of them.
    refresh();

    // Polls the position ten times a second. The dialog is the timer's parent, so the polling ends
    // with it.
    auto *timer = new QTimer(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &LearnTimingDialog::updatePlayhead);
    timer->start();
}

QList<TimingClip> LearnTimingDialog::clipsByStart() const
{
    QList<TimingClip> sorted = m_clips;
    // Sorts a copy, leaving m_clips in the order the clips were added. The stable sort keeps clips
    // with equal starts in that order, so indexes agree between hit testing, painting and moving.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TimingClip &a, const TimingClip &b) { return a.start < b.start; });
    return sorted;
}

double LearnTimingDialog::timelineSeconds() const
{
    double latest = 0;
    for (const TimingClip &clip : m_clips)
        latest = std::max(latest, clip.start);
    // Leaves 30 seconds of room after the last start and never goes below 390. A latest start of
    // 400 gives 430.
    return std::max(360.0, latest) + 30;
}

int LearnTimingDialog::nextUnplacedSlide() const
{
    // Looks for the lowest slide without a clip, not the one after the last mark. With clips for
    // 0, 1 and 3 it returns 2, so a deleted slide is offered again first; -1 means all have one.
    for (int i = 0; i < m_slideCount; ++i) {
        if (std::none_of(m_clips.begin(), m_clips.end(),
                         [i](const TimingClip &clip) { return clip.slide == i; }))
            return i;
    }
    return -1;
}

QString LearnTimingDialog::slideText(int index) const
{
    return m_slideTexts.value(index, QStringLiteral("—"));
}

double LearnTimingDialog::playhead() const
{
    return m_recognizer ? m_recognizer->songPosition() : -1;
}

// Must be called before the change, as it stores the clips as they are now. A new edit also clears
// the redo stack, whose states no longer follow from the current one.
void LearnTimingDialog::pushUndo()
{
    m_undo.append(m_clips);
    if (m_undo.size() > kUndoLimit)
        m_undo.removeFirst();
    m_redo.clear();
}

void LearnTimingDialog::markNextSlide()
{
    const int slide = nextUnplacedSlide();
    if (slide < 0)
        return;
    // Starting at -0.1 makes the lower limit for a first clip exactly 0. With a latest start of
    // 10, a playhead at 7 gives 10.1, at 12 gives 12, and no playhead gives 11. A new clip thus
    // lands after all the others.
    double latest = -0.1;
    for (const TimingClip &clip : m_clips)
        latest = std::max(latest, clip.start);
    double position = playhead();
    if (position < 0)
        position = latest + 1;
    pushUndo();
    m_clips.append({slide, std::max(latest + 0.1, position), m_nextId});
    // Ids are not reused, even after an undo, so an old id cannot come to mean a different clip.
    m_selected = m_nextId++;
    refresh();
}

void LearnTimingDialog::deleteSelectedClip()
{
    const auto found = std::find_if(m_clips.begin(), m_clips.end(),
                                    [this](const TimingClip &clip) { return clip.id == m_selected; });
    if (m_selected < 0 || found == m_clips.end())
        return;
    // The index is taken before pushUndo. The snapshot shares the list's data, so the next
    // non-const access detaches m_clips and leaves the iterator pointing into the old copy.
    const qsizetype index = found - m_clips.begin();
    pushUndo();
    m_clips.removeAt(index);
    m_selected = -1;
    refresh();
}

// Swaps the current clips with the newest snapshot and keeps them for redo. It must not go through
// pushUndo, which would clear the redo stack. The selection is dropped because the restored list
// may lack that clip.
void LearnTimingDialog::undo()
{
    if (m_undo.isEmpty())
        return;
    m_redo.append(m_clips);
    m_clips = m_undo.takeLast();
    m_selected = -1;
    refresh();
}

void LearnTimingDialog::redo()
{
    if (m_redo.isEmpty())
        return;
    m_undo.append(m_clips);
    m_clips = m_redo.takeLast();
    m_selected = -1;
    refresh();
}

void LearnTimingDialog::reset()
{
    // Clearing is an ordinary undoable edit, and the stored timings stay as they are until save.
    pushUndo();
    m_clips.clear();
    m_selected = -1;
    refresh();
}

void LearnTimingDialog::zoomIn()
{
    // Steps are multiplied, then clamped: from 12 the zoom goes to 16.8, 23.52 and on up to 48.
    // After a clamp, zooming back does not retrace the same values, as 48 / 1.4 is about 34.3.
    m_canvas->setZoom(std::min(m_canvas->zoom() * 1.4, kMaxZoom));
    refresh();
}

void LearnTimingDialog::zoomOut()
{
    m_canvas->setZoom(std::max(m_canvas->zoom() / 1.4, kMinZoom));
    refresh();
}

void LearnTimingDialog::save()
{
    LearnedTimings timings;
    // The two lists are parallel: entry i of each describes the same clip. They are written in
    // start order, which need not be slide order.
    for (const TimingClip &clip : clipsByStart()) {
        timings.starts.append(clip.start);
        timings.slides.append(clip.slide);
    }
    saveLearnedTimings(m_key, timings);
    accept();
}

// Keeps a clip at least 0.1 seconds from its neighbours, so a move does not change the start
// order. Between starts at 10 and 14, a request for 20 gives 13.9 and one for 3 gives 10.1. An
// unknown id changes nothing, which covers a dragged clip that an undo has removed.
void LearnTimingDialog::moveClip(qint64 id, double start)
{
    const QList<TimingClip> sorted = clipsByStart();
    for (int i = 0; i < sorted.size(); ++i) {
        if (sorted.at(i).id != id)
            continue;
        const double low = i > 0 ? sorted.at(i - 1).start + 0.1 : 0;
        // The last clip is held by the end of the time line, which itself moves on once that
        // clip's start passes 360.
        const double high
                = i + 1 < sorted.size() ? sorted.at(i + 1).start - 0.1 : timelineSeconds() - 0.1;
        // Neighbours less than 0.2 seconds apart make low greater than high, and then high wins.
        // std::clamp would be undefined in that case.
        start = std::min(std::max(start, low), high);
        for (TimingClip &clip : m_clips) {
            if (clip.id == id)
                clip.start = start;
        }
        return;
    }
}

// Brings the widgets in line with the clips, selection, stacks and zoom. Call it after changing
// any of these; it changes none of them itself.
void LearnTimingDialog::refresh()
{
    const int next = nextUnplacedSlide();
    m_count->setText(tr("%1 / %n slide(s)", nullptr, int(m_slideCount)).arg(m_clips.size()));
    m_zoomLabel->setText(tr("%1 px/s").arg(static_cast<int>(m_canvas->zoom())));
    m_mark->setText(next < 0 ? tr("All placed") : tr("Mark Slide %1").arg(next + 1));
    m_mark->setEnabled(next >= 0);
    m_undoButton->setEnabled(!m_undo.isEmpty());
    m_redoButton->setEnabled(!m_redo.isEmpty());
    m_reset->setEnabled(!m_clips.isEmpty());
    m_delete->setEnabled(m_selected >= 0);
    // The two-clip minimum for saving is kept here by the button; save itself does not check it.
    m_save->setEnabled(m_clips.size() >= 2);

    // The old rows and the trailing stretch have to go first, or each refresh would add another
    // full set below them.
    clearLayout(m_slideRows);
    for (int i = 0; i < m_slideCount; ++i) {
        const auto clip = std::find_if(m_clips.begin(), m_clips.end(),
                                       [i](const TimingClip &c) { return c.slide == i; });
        const bool hasClip = clip != m_clips.end();
        // Background by state: the selected clip's slide first, then the next slide to mark, then
        // other placed slides. The next slide has no clip by definition, so it cannot also be the
        // selected one.
        QString background = QStringLiteral("transparent");
        if (hasClip && clip->id == m_selected)
            background = QStringLiteral("rgba(90,140,255,0.25)");
        else if (i == next)
            background = QStringLiteral("rgba(%1,%2,%3,0.16)").arg(200).arg(16).arg(46);
        else if (hasClip)
            background = QStringLiteral("rgba(255,255,255,0.04)");
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("timingRow"));
        row->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;").arg(background));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(6, 5, 6, 5);
        layout->setSpacing(6);
        QLabel *number = monoLabel(twoDigits(i + 1), 9, 0, white(102));
        number->setFixedWidth(18);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(number);
        QLabel *text = uiLabel(slideText(i), 11, white(hasClip ? 217 : 140), false);
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text, 1);
        QLabel *when = hasClip    ? monoLabel(timelineClock(clip->start), 9, 0, kGreen)
                       : i == next ? monoLabel(tr("NEXT"), 8, 1, kAccent)
                                   : monoLabel(QStringLiteral("—"), 9, 0, white(64));
        when->setObjectName(QStringLiteral("timingRowTime"));
        layout->addWidget(when);
        m_slideRows->addWidget(row);
    }
    m_slideRows->addStretch();
    // Fits the column to its widest row, with a floor: a hint of 150 gives 226 and one of 300
    // gives 316. The width is set just when it differs, as refresh also runs on each step of a
    // drag.
    const int width = std::max(m_slideList->sizeHint().width(), 210) + 16;
    if (m_slideScroll->width() != width)
        m_slideScroll->setFixedWidth(width);
    // 390 seconds at zoom 12 gives 4720 pixels, including 40 spare at the right.
    m_canvas->setMinimumWidth(static_cast<int>(timelineSeconds() * m_canvas->zoom()) + 40);
    m_canvas->update();
}

// Runs on each timer tick, so it touches just the status line and the canvas and leaves the slide
// rows alone.
void LearnTimingDialog::updatePlayhead()
{
    const double position = playhead();
    m_statusDot->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;")
                                       .arg(position >= 0 ? QStringLiteral("#22c55e")
                                                          : QStringLiteral("#404040")));
    if (position >= 0) {
        m_status->setText(tr("playhead %1").arg(timelineClock(position)));
        m_status->setStyleSheet(
                QStringLiteral("color:rgba(255,255,255,217);background:transparent;"));
    } else {
        m_status->setText(tr("start detection (acoustic ID on) and play the recording"));
        m_status->setStyleSheet(
                QStringLiteral("color:%1;background:transparent;").arg(QStringLiteral("#f59e0b")));
    }
    m_canvas->update();
}

void LearnTimingDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // These keys are consumed here; others go on to QDialog, which closes the dialog on Escape.
    case Qt::Key_Space:
        markNextSlide();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        deleteSelectedClip();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace qiv
