// The TIMERS page: the speaker countdown (start, running view, stop), the countdown's look on
// the outputs, and the live cue's automatic advance with the cues that advance by themselves.

#include "engine/revozoruvengine.h"
#include "render/timeroverlaystyle.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/usagemode.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"
#include "workspaces/panelhelpers.h"

#include <QColorDialog>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

using namespace panelstyle;

namespace {

// Builds the timers page once and repaints it from the current state whenever refreshTimers runs.
// buildTimersPage creates both the start view and the running view, and refreshTimers shows one of
// them depending on the countdown held by m_overlays. The buttons change that model without
// repainting, so the page follows at the next refreshTimers call. The speaker countdown and the
// live cue's automatic advance are both measured against the engine clock. The look settings take
// a separate path: each control loads the stored TimerOverlayStyle, changes one field and saves
// it.
QString minutesSeconds(qint64 seconds)
{
    // A deadline that has passed gives a negative count, which is held at 0:00. Minutes are not
    // folded into hours: 75 gives 1:15 and 5400 gives 90:00.
    const qint64 s = std::max<qint64>(seconds, 0);
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60),
                             static_cast<long long>(s % 60));
}

// The colour is written as #AARRGGBB so that its alpha survives in the style sheet. refreshTimers
// calls this on every pass, also when the colour is the same as before.
void setLabelColour(QLabel *label, const QColor &colour)
{
    setStyleSheetWhenChanged(
            label,
            QStringLiteral("color:%1;background:transparent;").arg(colour.name(QColor::HexArgb)));
}

void styleColourSwatch(QToolButton *swatch, const QColor &colour)
{
    // HexRgb drops any alpha, so the swatch is painted opaque.
    swatch->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:1px solid %2;"
                                         "border-radius:4px;}")
                                  .arg(colour.name(QColor::HexRgb), QStringLiteral("#2a2a2a")));
}

QString scaleText(double scale)
{
    return QString::number(scale, 'f', 1) + QChar(0x00D7);
}

// Hands the new row's layout back through the out parameter, which must not be null; the callers
// here fill that layout and ignore the returned widget. The row is added to the given layout at
// once, so rows appear in the order of the calls.
QWidget *fixedRow(QBoxLayout *into, int spacing, QHBoxLayout **layout)
{
    auto *row = new QWidget;
    clearGround(row);
    *layout = new QHBoxLayout(row);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(spacing);
    into->addWidget(row);
    return row;
}

} // namespace

QWidget *OutputPanel::buildTimersPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(pageHeading(tr("TIMERS")));

    // Running view.
    m_timerRunningView = new QWidget;
    clearGround(m_timerRunningView);
    auto *running = new QVBoxLayout(m_timerRunningView);
    running->setContentsMargins(0, 0, 0, 0);
    running->setSpacing(4);
    QHBoxLayout *speakerRow = nullptr;
    fixedRow(running, 6, &speakerRow);
    speakerRow->addWidget(monoLabel(tr("SPEAKER TIMER"), 9, 1.5, white(140), false));
    speakerRow->addStretch();
    m_timerRouteLabel = monoLabel(QString(), 9, 1.5, liveRed, false);
    speakerRow->addWidget(m_timerRouteLabel);
    m_countdownFigure = monoLabel(QString(), 24, 0, Qt::white, false);
    m_countdownFigure->setObjectName(QStringLiteral("CountdownFigure"));
    running->addWidget(m_countdownFigure);
    m_countdownLabelLine = monoLabel(QString(), 11, 0, white(140), false);
    running->addWidget(m_countdownLabelLine);
    auto *stop = new QPushButton(tr("Stop Timer"));
    stop->setCursor(Qt::PointingHandCursor);
    stop->setStyleSheet(QStringLiteral("QPushButton{background:transparent;color:white;border:1px "
                                       "solid %1;border-radius:6px;padding:4px 10px;}")
                                .arg(QStringLiteral("#2a2a2a")));
    // Goes straight to the model; this page switches back to the start view at the next
    // refreshTimers.
    connect(stop, &QPushButton::clicked, &m_overlays, &OverlayModel::stopCountdown);
    running->addWidget(stop, 0, Qt::AlignLeft);
    layout->addWidget(m_timerRunningView);

    // Start view.
    m_timerStartView = new QWidget;
    clearGround(m_timerStartView);
    auto *start = new QVBoxLayout(m_timerStartView);
    start->setContentsMargins(0, 0, 0, 0);
    start->setSpacing(6);
    start->addWidget(monoLabel(tr("START SPEAKER TIMER"), 9, 1.5, white(140), false));
    QHBoxLayout *durationRow = nullptr;
    fixedRow(start, 6, &durationRow);
    durationRow->addWidget(monoLabel(tr("DURATION"), 9, 1, white(128), false));
    auto *minutes = new QSpinBox;
    minutes->setObjectName(QStringLiteral("TimerMinutes"));
    // Together with the seconds box this allows 0 to 5459 seconds, shown at most as 90:59. Zero
    // can be entered, and the start handler ignores it.
    minutes->setRange(0, 90);
    minutes->setValue(5);
    minutes->setSuffix(tr("m"));
    durationRow->addWidget(minutes);
    auto *seconds = new QSpinBox;
    seconds->setObjectName(QStringLiteral("TimerSeconds"));
    seconds->setRange(0, 59);
    seconds->setSingleStep(5);
    seconds->setValue(0);
    seconds->setSuffix(tr("s"));
    durationRow->addWidget(seconds);
    durationRow->addStretch();
    QHBoxLayout *routeRow = nullptr;
    fixedRow(start, 6, &routeRow);
    routeRow->addWidget(monoLabel(tr("ROUTE"), 9, 1, white(128), false));
    QButtonGroup *routes = addRouteChips(routeRow, this, 1);
    routeRow->addStretch();
    QHBoxLayout *labelRow = nullptr;
    fixedRow(start, 6, &labelRow);
    auto *label = new QLineEdit;
    label->setObjectName(QStringLiteral("ModeTimerLabel"));
    label->setPlaceholderText(ModeVocabulary::term(ModeVocabulary::SegmentLabelExample));
    labelRow->addWidget(label, 1);
    auto *startButton = new QPushButton(tr("START"));
    startButton->setObjectName(QStringLiteral("TimerStart"));
    startButton->setCursor(Qt::PointingHandCursor);
    startButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                              "border-radius:6px;padding:4px 12px;}")
                                       .arg(QStringLiteral("#c8102e")));
    // The boxes are read at the moment of the click: 7m and 30s give 7 * 60 + 30 = 450 seconds. A
    // total of zero returns before anything is touched, so a label already typed stays in its
    // field.
    connect(startButton, &QPushButton::clicked, this, [this, minutes, seconds, routes, label] {
        const int total = minutes->value() * 60 + seconds->value();
        if (total == 0)
            return;
        // checkedId is -1 while no chip is checked; max turns that into route 0, so the cast does
        // not receive a negative number.
        const int route = std::max(routes->checkedId(), 0);
        m_overlays.startCountdown(total, MessageRoute(route), label->text().trimmed());
        // The label belongs to the countdown just started and is emptied for the next one. Minutes
        // and seconds keep their values, so the same length can be started again.
        label->clear();
    });
    labelRow->addWidget(startButton);
    layout->addWidget(m_timerStartView);

    layout->addWidget(divider());

    // The countdown's look on the outputs.
    auto *toggle = new QToolButton;
    toggle->setObjectName(QStringLiteral("TimerDisplayToggle"));
    toggle->setCheckable(true);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setText(tr("TIMER DISPLAY"));
    toggle->setFont(monoFont(9, 1.5));
    toggle->setStyleSheet(QStringLiteral("QToolButton{color:rgba(255,255,255,140);background:"
                                         "transparent;border:none;padding:0;}"));
    // Holds the button pointer by value, and the toggled handler below takes its own copy of this
    // lambda, because the local variable is gone once the page is built.
    const auto setDisclosureIcon = [toggle](bool open) {
        toggle->setIcon(
                icon(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                     white(115), 8));
    };
    setDisclosureIcon(false);
    layout->addWidget(toggle, 0, Qt::AlignLeft);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("TimerDisplayBody"));
    clearGround(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(8);
    // Matches the toggle, which starts unchecked with the right-pointing chevron. The three must
    // agree, since the handler runs only on a change.
    body->hide();
    connect(toggle, &QToolButton::toggled, this, [body, setDisclosureIcon](bool open) {
        body->setVisible(open);
        setDisclosureIcon(open);
    });

    // Supplies the starting values of the controls below. The handlers load their own copy and do
    // not use this one, which would be out of date after the first change.
    const TimerOverlayStyle style = TimerOverlayStyle::load();
    QHBoxLayout *sizeRow = nullptr;
    fixedRow(bodyLayout, 6, &sizeRow);
    sizeRow->addWidget(monoLabel(tr("SIZE"), 9, 1, white(128), false));
    auto *size = new QSlider(Qt::Horizontal);
    size->setObjectName(QStringLiteral("TimerSize"));
    size->setRange(6, 30);
    // The slider counts in tenths, so its range of 6 to 30 stands for 0.6 to 3.0, and a stored 1.2
    // becomes 12. Rounding guards against a product that lands just under a whole number. The
    // value is set before the handler is connected, so building the page saves nothing.
    size->setValue(int(std::lround(style.fontScale * 10)));
    sizeRow->addWidget(size, 1);
    QLabel *sizeValue = monoLabel(scaleText(style.fontScale), 10, 0, Qt::white, false);
    sizeValue->setObjectName(QStringLiteral("TimerSizeValue"));
    sizeValue->setFixedWidth(34);
    sizeValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeRow->addWidget(sizeValue);
    connect(size, &QSlider::valueChanged, this, [sizeValue](int value) {
        // Starts from the stored style instead of a fresh one; saving a fresh one would reset the
        // message and the colour that the other controls have set.
        TimerOverlayStyle changed = TimerOverlayStyle::load();
        changed.fontScale = value / 10.0;
        changed.save();
        // Reads the style back after saving, so the text shows the scale that was stored and not
        // merely the slider's position.
        sizeValue->setText(scaleText(TimerOverlayStyle::load().fontScale));
    });

    QHBoxLayout *timeUpRow = nullptr;
    fixedRow(bodyLayout, 6, &timeUpRow);
    timeUpRow->addWidget(monoLabel(tr("TIME-UP"), 9, 1, white(128), false));
    auto *message = new QLineEdit(style.timeUpMessage);
    message->setObjectName(QStringLiteral("TimeUpMessage"));
    message->setPlaceholderText(tr("TIME UP"));
    // Saves on every change of the text, not when editing ends, so there is no separate step to
    // confirm. Emptying the field stores an empty message.
    connect(message, &QLineEdit::textChanged, this, [](const QString &text) {
        TimerOverlayStyle changed = TimerOverlayStyle::load();
        changed.timeUpMessage = text;
        changed.save();
    });
    timeUpRow->addWidget(message, 1);
    auto *swatch = new QToolButton;
    swatch->setObjectName(QStringLiteral("TimeUpColor"));
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->setFixedSize(36, 22);
    styleColourSwatch(swatch, style.timeUpColor());
    connect(swatch, &QToolButton::clicked, this, [this, swatch] {
        TimerOverlayStyle changed = TimerOverlayStyle::load();
        const QColor chosen = QColorDialog::getColor(changed.timeUpColor(), this, tr("TIME-UP"));
        // Cancelling the dialog returns an invalid colour; the stored style and the swatch then
        // stay as they are.
        if (!chosen.isValid())
            return;
        // Stored as upper-case #RRGGBB without alpha, for instance #FF0000 for pure red.
        changed.timeUpColorName = chosen.name(QColor::HexRgb).toUpper();
        changed.save();
        styleColourSwatch(swatch, chosen);
    });
    timeUpRow->addWidget(swatch);
    layout->addWidget(body);

    layout->addWidget(divider());
    m_autoAdvanceHeading = monoLabel(QString(), 9, 1.5, white(140), false);
    m_autoAdvanceHeading->setObjectName(QStringLiteral("AutoAdvanceHeading"));
    layout->addWidget(m_autoAdvanceHeading);
    m_autoAdvanceFigure = monoLabel(QString(), 24, 0, Qt::white, false);
    m_autoAdvanceFigure->setObjectName(QStringLiteral("AutoAdvanceFigure"));
    layout->addWidget(m_autoAdvanceFigure);
    m_autoAdvanceTitle = monoLabel(QString(), 11, 0, white(140), false);
    layout->addWidget(m_autoAdvanceTitle);
    layout->addWidget(divider());
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("AutoAdvanceList"));
    clearGround(list);
    m_autoAdvanceList = new QVBoxLayout(list);
    m_autoAdvanceList->setContentsMargins(0, 0, 0, 0);
    m_autoAdvanceList->setSpacing(2);
    layout->addWidget(list);
    layout->addStretch();

    // Must stay the last step. refreshTimers fills the labels and the list created above, and its
    // own guard tests just m_timerRunningView, which is set near the start of the build.
    refreshTimers();
    return page;
}

// Can be called at any rate: the labels are set again each time, while the list of cues is rebuilt
// only when its content differs. Before the page exists it does nothing.
void OutputPanel::refreshTimers()
{
    if (!m_timerRunningView)
        return;
    const Countdown &countdown = m_overlays.countdown();
    const bool running = countdown.running;
    m_timerRunningView->setVisible(running);
    m_timerStartView->setVisible(!running);
    // One reading serves both countdowns, so the two figures on the page belong to the same
    // instant. Deadlines must be on the engine's clock for the differences to be right.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_engine->clock());
    if (running) {
        const qint64 remaining = now.secsTo(countdown.deadline);
        m_timerRouteLabel->setText(tr("ROUTE %1").arg(routeLabel(int(countdown.mode))));
        m_countdownFigure->setText(minutesSeconds(remaining));
        // Ten seconds left is still white, nine is amber. The colour stays amber after the
        // deadline, when remaining is negative and the figure reads 0:00, until the countdown is
        // stopped.
        setLabelColour(m_countdownFigure, remaining >= 10 ? QColor(Qt::white) : amber);
        const QString label = countdown.label;
        m_countdownLabelLine->setText(label);
        m_countdownLabelLine->setVisible(!label.isEmpty());
    }

    const Cue *live = m_engine->live().liveCue();
    const QDateTime deadline = m_engine->live().autoAdvanceDeadline();
    // A valid deadline means that an advance is pending. Without one, the heading tells a live cue
    // that waits for the operator from no live cue at all.
    if (deadline.isValid()) {
        const qint64 left = std::max<qint64>(now.secsTo(deadline), 0);
        m_autoAdvanceHeading->setText(tr("CURRENT CUE — AUTO-ADVANCING IN"));
        m_autoAdvanceHeading->show();
        m_autoAdvanceFigure->setText(minutesSeconds(left));
        // Warns later than the speaker timer: five seconds left is white, four is amber.
        setLabelColour(m_autoAdvanceFigure, left > 4 ? QColor(Qt::white) : amber);
        m_autoAdvanceFigure->show();
        m_autoAdvanceTitle->setText(live ? live->title : QString());
        m_autoAdvanceTitle->setVisible(live != nullptr);
    } else {
        m_autoAdvanceFigure->hide();
        m_autoAdvanceTitle->hide();
        m_autoAdvanceHeading->setText(live ? tr("CURRENT CUE — manual advance only")
                                           : tr("No cue live"));
        m_autoAdvanceHeading->show();
    }

    // The pointers serve to build the rows within this call. What is remembered between calls is
    // the text in listed: title, kind and seconds for each advancing cue, in running order, so a
    // change to one of them or to the order forces a rebuild.
    QList<const Cue *> advancing;
    QStringList listed;
    for (const Cue &cue : m_engine->runningOrder().cues()) {
        if (cue.autoAdvanceSeconds > 0) {
            advancing.append(&cue);
            listed << cue.title << QString::number(int(cue.kind))
                   << QString::number(cue.autoAdvanceSeconds);
        }
    }
    // The list shows only the running order; the clock never changes it.
    if (listed == m_autoAdvanceListed && !m_autoAdvanceList->isEmpty())
        return;
    // Reached on the first call even when no cue advances by itself: both string lists are then
    // empty and equal, but the layout has no widget yet, so the hint below still gets added.
    m_autoAdvanceListed = listed;
    clearLayout(m_autoAdvanceList);
    if (advancing.isEmpty()) {
        m_autoAdvanceList->addWidget(monoLabel(
                tr("No cues with auto-advance set. Add one in the cue editor (per-cue \"Auto "
                   "Advance\" seconds)."),
                11, 0, white(115), true));
        return;
    }
    m_autoAdvanceList->addWidget(monoLabel(tr("AUTO-ADVANCE CUES"), 9, 1.5, white(128), false));
    // Each row shows the full configured time, such as 1:30 for 90 seconds, and not what is left
    // of it.
    for (const Cue *cue : advancing) {
        auto *row = new QWidget;
        clearGround(row);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        QLabel *kind = iconLabel(cueKindIcon(cue->kind), liveRed, 12);
        kind->setFixedWidth(14);
        rowLayout->addWidget(kind);
        rowLayout->addWidget(monoLabel(cue->title, 11, 0, white(217), false), 1);
        rowLayout->addWidget(
                monoLabel(minutesSeconds(cue->autoAdvanceSeconds), 10, 0, white(140), false));
        m_autoAdvanceList->addWidget(row);
    }
}

} // namespace qiv
