/*
 * Shows the live slide, the slide after it, the speaker notes, a clock and the timers in a window
 * of its own. Two paths keep it current: refresh() rebuilds the slides, notes and titles when the
 * live position, the running order or a theme changes, while tick() runs once a second for
 * whatever moves with time. The Previous and Next buttons only call the live model, and its
 * liveChanged signal is what brings the new slide back into the window. Window geometry and notes
 * size are kept in QSettings between openings.
 */
#include "shell/revozoruvwindow.h"

#include "detection/lyrics/followsession.h"
#include "detection/lyrics/scriptfollower.h"
#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "render/sliderenderer.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"
#include "ui/usagemode.h"
#include "workspaces/panelhelpers.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kAmber(245, 158, 11);
// Keys under which the geometry and the notes size are stored. Renaming one makes the window fall
// back to its default for that value.
const QString kGeometryKey = QStringLiteral("revozoruv/geometry");
const QString kNotesSizeKey = QStringLiteral("revozoruv/notesFontSize");

// Holds the single open window. The reference lets showRevozoruv() assign to it, and the QPointer
// turns null by itself once the window is destroyed, so no code has to reset it.
QPointer<RevozoruvWindow> &openWindow()
{
    static QPointer<RevozoruvWindow> window;
    return window;
}

QString colouredStyle(const QString &colour)
{
    // The transparent background matters inside bar(), whose style sheet has no selector and so
    // reaches child widgets as well.
    return QStringLiteral("color:%1;background:transparent;").arg(colour);
}

QLabel *colouredLabel(const QFont &font, const QColor &colour)
{
    // HexArgb keeps the alpha: white at 128 becomes #80ffffff. Plain name() would drop it and draw
    // the dimmed labels in full white.
    return plainLabel(QString(), font, colouredStyle(colour.name(QColor::HexArgb)));
}

// Takes the font by value, so the caller's font keeps its own weight.
QFont weighted(QFont font, int weight)
{
    font.setWeight(QFont::Weight(weight));
    return font;
}

QLabel *sectionCaption(const QString &text)
{
    QLabel *label = plainLabel(text, monoFont(10, 2), colouredStyle(kAccent.name()));
    return label;
}

QWidget *bar()
{
    auto *widget = new QWidget;
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background:%1;").arg(QColor(26, 26, 26).name()));
    return widget;
}

QFrame *separator()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(QColor(42, 42, 42).name()));
    return line;
}

QFont uiFontF(double pixelSize)
{
    // Font sizes are whole pixels here, so a fractional stored size is rounded to the nearest one.
    QFont font = uiFont(int(std::lround(pixelSize)));
    return font;
}

} // namespace

// Formats seconds as m:ss, or h:mm:ss from one hour up, with a minus sign once the time is over.
// 65.9 gives 1:05, 3725 gives 1:02:05 and -65 gives -1:05.
QString formatRevozoruvTime(double seconds)
{
    const bool negative = seconds < 0;
    // Time left is rounded down, time over is rounded up. So -0.2 already reads -0:01, and -0:00
    // can't appear.
    const qint64 n = negative ? qint64(std::ceil(-seconds)) : qint64(std::floor(seconds));
    const qint64 hours = n / 3600;
    const qint64 minutes = n % 3600 / 60;
    const qint64 secs = n % 60;
    QString text = hours <= 0 ? QString::asprintf("%lld:%02lld", minutes, secs)
                              : QString::asprintf("%lld:%02lld:%02lld", hours, minutes, secs);
    return negative ? u'-' + text : text;
}

// A 16:9 picture box. Its height follows from the width the layout gives it, through the size
// policy flag and heightForWidth().
RevozoruvSlideView::RevozoruvSlideView(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Stores what to draw and schedules a repaint. The caption is used only when the picture is null;
// the live flag adds the red frame and badge in either case.
void RevozoruvSlideView::setPicture(const QImage &picture, bool live, const QString &caption)
{
    m_picture = picture;
    m_live = live;
    m_caption = caption;
    update();
}

QSize RevozoruvSlideView::sizeHint() const
{
    return {640, 360};
}

bool RevozoruvSlideView::hasHeightForWidth() const
{
    return true;
}

int RevozoruvSlideView::heightForWidth(int width) const
{
    // Integer division rounds down: 640 gives 360, and 360 gives 202.
    return width * 9 / 16;
}

void RevozoruvSlideView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    QPainterPath path;
    path.addRoundedRect(area, 4, 4);
    painter.fillPath(path, Qt::black);
    if (!m_picture.isNull()) {
        painter.save();
        // Clips the picture to the rounded corners. The save and restore around it keep the clip
        // from applying to the frame and badge drawn later.
        painter.setClipPath(path);
        // Stretches the image over the whole area without keeping its aspect, so the shape of the
        // widget decides the shape of the picture.
        painter.drawImage(area, m_picture);
        painter.restore();
    } else if (!m_caption.isEmpty()) {
        painter.setFont(uiFont(12));
        painter.setPen(QColor(255, 255, 255, 102));
        painter.drawText(area, Qt::AlignCenter, m_caption);
    }
    if (m_live) {
        painter.setPen(QPen(kAccent, 3));
        painter.setBrush(Qt::NoBrush);
        // A 3 pixel pen is centred on its outline, so an inset of 1.5 keeps the full stroke inside
        // the widget instead of losing its outer half at the edge.
        painter.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        const QFont font = weighted(monoFont(9), 700);
        const QFontMetrics metrics(font);
        const QString text = QStringLiteral("LIVE");
        const qreal w = metrics.horizontalAdvance(text) + 10;
        const qreal h = metrics.height() + 4;
        // Sits 8 pixels in from the top right corner, with a width measured from the text so that
        // it fits whatever font is in use.
        const QRectF badge(area.right() - 8 - w, area.top() + 8, w, h);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAccent);
        painter.drawRoundedRect(badge, 3, 3);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, text);
    }
}

// Opens the window, or brings the one already open to the front. In the second case the engine and
// parent arguments are ignored. The window goes on using its engine at every tick, so the engine
// has to outlive it.
RevozoruvWindow *RevozoruvWindow::showRevozoruv(RevozoruvEngine *engine, QWidget *parent)
{
    QPointer<RevozoruvWindow> &window = openWindow();
    if (!window) {
        window = new RevozoruvWindow(engine, parent);
        // Closing destroys the window, which clears the shared pointer, so the next call builds a
        // fresh one from the saved settings.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Builds header, body and footer from top to bottom, then fills them and connects the signals. The
// order matters: refresh() and tick() use the labels and slide views without checking them, so
// they may run only after all of these exist. Qt::Window keeps this a separate window even when it
// has a parent.
RevozoruvWindow::RevozoruvWindow(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent, Qt::Window), m_engine(engine)
{
    m_notesFontSize = QSettings().value(kNotesSizeKey, 26.0).toDouble();
    setWindowTitle(tr("Vavozarar View"));
    setObjectName(QStringLiteral("RevozoruvView"));
    setMinimumSize(900, 560);
    // A QWidget subclass needs this attribute to paint a style sheet background. The id selector
    // in the sheet limits the colour to this window, leaving its children alone.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#RevozoruvView{background:%1;}").arg(QColor(8, 8, 8).name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header.
    QWidget *header = bar();
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    headerRow->setSpacing(16);
    m_clock = colouredLabel(weighted(monoFont(28), 600), Qt::white);
    m_clock->setObjectName(QStringLiteral("RevozoruvClock"));
    headerRow->addWidget(m_clock);
    auto *titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(2);
    m_title = colouredLabel(weighted(uiFont(15), 600), Qt::white);
    m_title->setObjectName(QStringLiteral("RevozoruvTitle"));
    m_position = colouredLabel(monoFont(11), QColor(255, 255, 255, 128));
    m_position->setObjectName(QStringLiteral("RevozoruvPosition"));
    titleBlock->addWidget(m_title);
    titleBlock->addWidget(m_position);
    headerRow->addLayout(titleBlock);
    headerRow->addStretch(1);
    auto *timerBlock = new QVBoxLayout;
    timerBlock->setSpacing(2);
    m_countdownCaption = colouredLabel(monoFont(10, 2), QColor(255, 255, 255, 128));
    m_countdownCaption->setObjectName(QStringLiteral("RevozoruvCountdownCaption"));
    m_countdown = colouredLabel(weighted(monoFont(34), 700), Qt::white);
    m_countdown->setObjectName(QStringLiteral("RevozoruvCountdown"));
    m_timing = colouredLabel(monoFont(11, 2), QColor(255, 255, 255, 140));
    m_timing->setObjectName(QStringLiteral("RevozoruvTiming"));
    // Stays hidden until tick() finds a remaining time to show.
    m_timing->hide();
    for (QLabel *label : {m_countdownCaption, m_countdown, m_timing}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        timerBlock->addWidget(label, 0, Qt::AlignRight);
    }
    headerRow->addLayout(timerBlock);
    column->addWidget(header);
    column->addWidget(separator());

    // Body.
    auto *body = new QHBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(16);
    auto *left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(sectionCaption(tr("NOW")));
    m_current = new RevozoruvSlideView;
    m_current->setObjectName(QStringLiteral("RevozoruvCurrent"));
    left->addWidget(m_current);
    m_blackNote = colouredLabel(monoFont(11), kAmber);
    m_blackNote->setText(tr("The audience screen is black."));
    m_blackNote->setObjectName(QStringLiteral("RevozoruvBlackNote"));
    left->addWidget(m_blackNote);
    left->addStretch(1);
    body->addLayout(left, 1);
    auto *side = new QWidget;
    side->setObjectName(QStringLiteral("RevozoruvSide"));
    // The side column has a fixed width, so extra window width goes to the current slide, whose
    // column has the stretch factor.
    side->setFixedWidth(420);
    side->setAttribute(Qt::WA_StyledBackground);
    side->setStyleSheet(QStringLiteral("#RevozoruvSide{background:transparent;}"));
    auto *right = new QVBoxLayout(side);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(8);
    right->addWidget(sectionCaption(tr("NEXT")));
    m_next = new RevozoruvSlideView;
    m_next->setObjectName(QStringLiteral("RevozoruvNext"));
    // Caps the next slide at 360 by 202 pixels, which leaves the rest of the column's height to
    // the notes.
    m_next->setMaximumWidth(360);
    right->addWidget(m_next);
    m_nextCaption = colouredLabel(uiFont(12), QColor(255, 255, 255, 140));
    m_nextCaption->setObjectName(QStringLiteral("RevozoruvNextCaption"));
    right->addWidget(m_nextCaption);
    right->addSpacing(12);
    right->addWidget(sectionCaption(tr("SPEAKER NOTES")));
    m_notes = new QLabel;
    m_notes->setObjectName(QStringLiteral("RevozoruvNotes"));
    m_notes->setWordWrap(true);
    m_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notes->setAutoFillBackground(false);
    auto *notesScroll = new QScrollArea;
    // Lets the label take the viewport's width, so that long notes wrap and scroll down rather
    // than sideways.
    notesScroll->setWidgetResizable(true);
    notesScroll->setFrameShape(QFrame::NoFrame);
    notesScroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
    notesScroll->viewport()->setAutoFillBackground(false);
    notesScroll->viewport()->setStyleSheet(QStringLiteral("background:transparent;"));
    notesScroll->setWidget(m_notes);
    right->addWidget(notesScroll, 1);
    body->addWidget(side);
    column->addLayout(body, 1);
    column->addWidget(separator());

    // Footer.
    QWidget *footer = bar();
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 12, 16, 12);
    footerRow->setSpacing(12);
    auto *previous = new QPushButton(icon(QStringLiteral("chevron.left"), QColor(255, 255, 255, 217), 12),
                                     tr("Previous"));
    previous->setObjectName(QStringLiteral("RevozoruvPrevious"));
    auto *next = new QPushButton(icon(QStringLiteral("chevron.right"), Qt::white, 12), tr("Next"));
    next->setObjectName(QStringLiteral("RevozoruvNextButton"));
    next->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:16px;"
                                       "padding:0 16px;}QPushButton:hover{background:%2;}")
                                .arg(kAccent.name(), QColor(232, 24, 58).name()));
    for (QPushButton *button : {previous, next}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(32);
        footerRow->addWidget(button);
    }
    // Neither button updates the window itself; the change arrives through liveChanged.
    connect(previous, &QPushButton::clicked, this,
            [this] { m_engine->live().previousOrStepVerse(); });
    connect(next, &QPushButton::clicked, this, [this] { m_engine->live().nextOrStepVerse(); });
    auto *follow = new QivSwitch(tr("Follow by voice"));
    follow->setObjectName(QStringLiteral("RevozoruvFollow"));
    follow->setFont(monoFont(10));
    follow->setToolTip(tr("Advance the slides as you talk through your notes. Start listening first."));
    // Set before the connection below, so showing the stored choice doesn't call setEnabled() on
    // the session.
    follow->setChecked(follow::followByVoiceEnabled());
    connect(follow, &QivSwitch::toggled, this,
            [](bool checked) { follow::session().setEnabled(checked); });
    footerRow->addWidget(follow);
    m_followPill = colouredLabel(monoFont(10, 1.5), Qt::white);
    m_followPill->setObjectName(QStringLiteral("RevozoruvFollowPill"));
    m_followPill->hide();
    footerRow->addWidget(m_followPill);
    footerRow->addStretch(1);
    QLabel *sizeLabel = colouredLabel(monoFont(10), QColor(255, 255, 255, 128));
    sizeLabel->setText(tr("Notes size"));
    footerRow->addWidget(sizeLabel);
    // Letter size in pixels and direction of each notes size button: the small A shrinks the
    // notes, the large A enlarges them.
    const std::pair<int, int> sizes[] = {{11, -1}, {17, 1}};
    for (const auto &[pixels, step] : sizes) {
        auto *button = new QToolButton;
        button->setText(QStringLiteral("A"));
        button->setObjectName(step < 0 ? QStringLiteral("RevozoruvSmaller")
                                       : QStringLiteral("RevozoruvLarger"));
        button->setFixedSize(32, 32);
        button->setCursor(Qt::PointingHandCursor);
        QFont font(QStringLiteral("Geist"));
        font.setPixelSize(pixels);
        font.setStyleHint(QFont::SansSerif);
        button->setFont(font);
        button->setToolTip(step < 0 ? tr("Smaller notes") : tr("Larger notes"));
        // The step is copied by an init capture because C++17 doesn't let a lambda capture a
        // structured binding directly.
        connect(button, &QToolButton::clicked, this, [this, step = step] { stepNotesSize(step); });
        footerRow->addWidget(button);
    }
    column->addWidget(footer);

    m_notes->setFont(uiFontF(m_notesFontSize));
    refresh();
    // These three signals cover what refresh() reads: the live position, the cues in the running
    // order and the themes.
    connect(&m_engine->live(), &LiveModel::liveChanged, this, &RevozoruvWindow::refresh);
    connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
            &RevozoruvWindow::refresh);
    connect(m_engine, &RevozoruvEngine::themeChanged, this, &RevozoruvWindow::refresh);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &RevozoruvWindow::tick);
    m_timer->start();
    // Fills the clock and timers at once; the timer's first timeout comes only after a full
    // second.
    tick();
    // The size for a first opening. Saved geometry, when there is any, is restored afterwards and
    // so replaces it.
    resize(1200, 720);
    const QByteArray geometry = QSettings().value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    refresh();
}

RevozoruvWindow::~RevozoruvWindow() = default;

// Changes the notes size by 2 pixels per step within 14 to 64, and stores it straight away. From
// 26, one step up gives 28; at 64, a further step up changes nothing.
void RevozoruvWindow::stepNotesSize(int step)
{
    m_notesFontSize = std::clamp(m_notesFontSize + 2.0 * step, 14.0, 64.0);
    QSettings().setValue(kNotesSizeKey, m_notesFontSize);
    m_notes->setFont(uiFontF(m_notesFontSize));
    refresh();
}

// Rebuilds the slides, titles and notes from the engine's present state. It keeps nothing from the
// previous call, so it may run at any time and as often as needed. A null live cue means nothing
// is on screen.
void RevozoruvWindow::refresh()
{
    const Cue *cue = m_engine->live().liveCue();
    m_title->setText(cue ? cue->title : tr("Nothing on screen"));
    // The index counts from zero, so the first of five slides reads "Slide 1 of 5". A cue without
    // slides gets an empty text.
    m_position->setText(cue && !cue->slides.isEmpty()
                                ? tr("Slide %1 of %2")
                                          .arg(m_engine->live().slideIndex() + 1)
                                          .arg(cue->slides.size())
                                : QString());
    m_position->setVisible(cue != nullptr);
    if (cue) {
        const Slide slide = m_engine->live().liveSlide();
        m_current->setPicture(SlideRenderer::renderPreviewImage(
                                      slide, m_engine->themeModel().themeById(cue->themeID)),
                              true, QString());
        const QString notes = slide.notes.trimmed();
        const QString text = notes.isEmpty() ? tr("No notes for this slide.") : notes;
        // Rich text is needed for the line height, so the notes must be escaped first or a "<" in
        // them would be read as markup. Line breaks are replaced after the escaping; the other way
        // round, the <br> tags would be escaped too and show up as text.
        m_notes->setTextFormat(Qt::RichText);
        m_notes->setText(QStringLiteral("<div style=\"line-height:120%;\">%1</div>")
                                 .arg(text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))));
        m_notes->setStyleSheet(colouredStyle(notes.isEmpty() ? QStringLiteral("rgba(255,255,255,0.35)")
                                                             : QStringLiteral("white")));
    } else {
        m_current->setPicture(QImage(), false, tr("Nothing on screen"));
        // Set explicitly, since the same label may still be in rich text mode from an earlier cue.
        m_notes->setTextFormat(Qt::PlainText);
        m_notes->setText(tr("No notes for this slide."));
        m_notes->setStyleSheet(colouredStyle(QStringLiteral("rgba(255,255,255,0.35)")));
    }
    // The slide above is still drawn while the audience sees black, so this note is what tells the
    // speaker about it.
    m_blackNote->setVisible(m_engine->live().coversAudienceWithBlank());

    const QList<Cue> &cues = m_engine->runningOrder().cues();
    // The cue is kept along with the slide because the theme id and the title belong to the cue.
    // Both pointers point into list data and are used only within this call.
    const Cue *nextCue = nullptr;
    const Slide *nextSlide = nullptr;
    // The next slide comes from the same cue while one is left: with three slides, index 1 leads
    // to index 2. From index 2 the choice moves on to the first slide of the following cue.
    if (cue && m_engine->live().slideIndex() + 1 < cue->slides.size()) {
        nextCue = cue;
        nextSlide = &cue->slides[m_engine->live().slideIndex() + 1];
    } else {
        // With nothing live, the first cue of the running order counts as next.
        const int after = cue ? m_engine->live().cueIndex() + 1 : 0;
        if (after >= 0 && after < cues.size() && !cues[after].slides.isEmpty()) {
            nextCue = &cues[after];
            nextSlide = &cues[after].slides.first();
        }
    }
    if (nextSlide) {
        m_next->setPicture(SlideRenderer::renderPreviewImage(
                                   *nextSlide, m_engine->themeModel().themeById(nextCue->themeID)),
                           false, QString());
        m_nextCaption->setText(nextCue->title);
    } else {
        m_next->setPicture(QImage(), false, ModeVocabulary::term(ModeVocabulary::EndOfPlan));
        m_nextCaption->clear();
    }
}

// Runs every second and updates the clock, the voice pill, the countdown and the cue timing. Each
// part also handles its inactive case, so a stale value disappears at the next tick.
void RevozoruvWindow::tick()
{
    m_clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));

    const std::optional<follow::FollowState> &state = follow::session().lastState();
    if (state && follow::followByVoiceEnabled()) {
        // Stands for every state other than the two tested below.
        QString word = tr("SEARCHING");
        QColor colour = kAccent;
        if (*state == follow::FollowState::Following) {
            word = tr("FOLLOWING");
            colour = QColor(34, 197, 94);
        } else if (*state == follow::FollowState::OffScript) {
            word = tr("OFF SCRIPT");
            colour = kAmber;
        }
        // The pill's background is its text colour at 15 percent opacity, written with alpha,
        // while the text itself stays opaque.
        QColor faint = colour;
        faint.setAlphaF(0.15);
        m_followPill->setText(QStringLiteral("● ") + word);
        setStyleSheetWhenChanged(
                m_followPill,
                QStringLiteral("color:%1;background:%2;border-radius:9px;padding:2px 8px;")
                        .arg(colour.name(), faint.name(QColor::HexArgb)));
        m_followPill->show();
    } else {
        m_followPill->hide();
    }

    const Countdown &countdown = m_engine->overlays().countdown();
    const QDateTime deadline = countdown.deadline;
    if (countdown.running && deadline.isValid()) {
        // Measured against the engine's time source, not the system clock read above. Positive
        // before the deadline and negative after it: 90.5 seconds left reads 1:30, and 2 seconds
        // past reads -0:02 in red.
        const double seconds = m_engine->timeSource().wallNow().msecsTo(deadline) / 1000.0;
        m_countdown->setFont(weighted(monoFont(34), 700));
        setStyleSheetWhenChanged(m_countdown, colouredStyle(seconds < 0 ? kAccent.name()
                                                                        : QStringLiteral("white")));
        m_countdown->setText(formatRevozoruvTime(seconds));
        const QString label = countdown.label;
        m_countdownCaption->setText(upperCaseLabel(label));
        m_countdownCaption->setVisible(!label.isEmpty());
    } else {
        m_countdownCaption->hide();
        // Both branches set font and colour, because one label serves as the large digits and as
        // this small message.
        m_countdown->setFont(monoFont(11));
        setStyleSheetWhenChanged(m_countdown, colouredStyle(QStringLiteral("rgba(255,255,255,0.4)")));
        m_countdown->setText(tr("No timer running"));
    }

    // Stays empty, which hides the line, when the timing log isn't running or the engine has no
    // remaining time to give.
    std::optional<double> remaining;
    if (m_engine->cueTimingLog().running)
        remaining = m_engine->serviceTiming(m_engine->clock()).currentRemainingSeconds;
    if (remaining) {
        const double x = *remaining;
        // The wording carries the sign, so formatClock() gets a value that isn't negative: -30
        // becomes OVER BY with 30 seconds.
        m_timing->setText(x < 0 ? tr("OVER BY %1").arg(formatClock(-x))
                                : tr("NEXT IN %1").arg(formatClock(x)));
        setStyleSheetWhenChanged(m_timing, colouredStyle(x < 0 ? kAccent.name()
                                                               : QStringLiteral("rgba(255,255,255,0.55)")));
        m_timing->show();
    } else {
        m_timing->hide();
    }
}

// The geometry is stored here, on closing, while the window still exists; the constructor reads it
// back at the next opening.
void RevozoruvWindow::closeEvent(QCloseEvent *event)
{
    QSettings().setValue(kGeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

} // namespace qiv
