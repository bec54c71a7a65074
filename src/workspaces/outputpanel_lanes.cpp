// The LANES page: the five output lanes, which the live cue reaches, which are on air, and
// their mute and solo switches.

#include "engine/revozoruvengine.h"
#include "ui/fonts.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"
#include "workspaces/panelhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qiv {

using namespace panelstyle;

namespace {

// The look is fixed when the button is made, and a click runs `action` without repainting the
// button. A changed state becomes visible when refreshLanes() builds new rows.
QToolButton *laneToggleButton(const QString &text, bool on, const QColor &colour,
                              std::function<void()> action)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(22, 18);
    button->setFont(monoFont(10, 1));
    QColor border = colour;
    border.setAlpha(140);
    // When on, the button is filled with `colour` and has white text; when off, it is transparent
    // with dimmed text. HexArgb keeps the alpha in the colour name: white(140) becomes #8cffffff.
    // HexRgb drops it for a solid fill.
    button->setStyleSheet(
            QStringLiteral("QToolButton{color:%1;background:%2;border:1px solid %3;"
                           "border-radius:4px;}")
                    .arg(on ? QStringLiteral("white") : white(140).name(QColor::HexArgb),
                         on ? colour.name(QColor::HexRgb) : QStringLiteral("transparent"),
                         border.name(QColor::HexArgb)));
    button->setProperty("on", on);
    // The button is also the context object, so the connection ends when the button is destroyed
    // with its row.
    QObject::connect(button, &QToolButton::clicked, button, std::move(action));
    return button;
}

// A cue without lanes of its own goes to the audience and the stage. A list that is set but empty
// is returned as it is and targets no lane.
QList<OutputRole> targetLanes(const Cue &cue)
{
    if (cue.targetLanes)
        return *cue.targetLanes;
    return {OutputRole::audienceVisual, OutputRole::stageConfidence};
}

} // namespace

// m_laneRows must be set before refreshLanes(), which returns at once without it. m_laneRows
// covers just the rows, so rebuilding them leaves the heading in place.
QWidget *OutputPanel::buildLanesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(pageHeading(tr("LANES")));
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("LaneRows"));
    clearGround(rows);
    m_laneRows = new QVBoxLayout(rows);
    m_laneRows->setContentsMargins(0, 0, 0, 0);
    m_laneRows->setSpacing(4);
    layout->addWidget(rows);
    layout->addStretch();
    refreshLanes();
    return page;
}

// Collects the state of the lanes as numbers, compares it with what the rows show and rebuilds
// them when something differs. Rows are replaced rather than updated, so no per-row pointers have
// to be kept.
void OutputPanel::refreshLanes()
{
    if (!m_laneRows)
        return;
    const Cue *cue = m_engine->live().liveCue();
    // Without a live cue no lane counts as targeted, yet the five rows are still shown with their
    // mute and solo buttons.
    const QList<OutputRole> targets = cue ? targetLanes(*cue) : QList<OutputRole>();
    // What the rows show; a step within a cue changes none of it.
    QList<int> shown;
    // The same index is cast to Lane and to OutputRole, so the two enums must keep matching values
    // from 0 to 4.
    for (int index = 0; index < 5; ++index) {
        const LaneState state = m_overlays.laneState(Lane(index));
        // One number per lane: 1 targeted, 2 live, 4 muted, 8 soloed. A lane that is targeted,
        // live and muted gives 1 + 2 + 4 = 7. The shifts bind tighter than the |, so no further
        // brackets are needed.
        shown.append(int(targets.contains(OutputRole(index)))
                     | int(m_engine->isLaneLive(Lane(index))) << 1 | int(state.muted) << 2
                     | int(state.soloed) << 3);
    }
    if (shown == m_shownLanes && !m_laneRows->isEmpty())
        return;
    m_shownLanes = shown;
    clearLayout(m_laneRows);
    for (int index = 0; index < 5; ++index) {
        const auto lane = Lane(index);
        // Takes the bits apart again: 7 & 1 and 7 & 2 are both non-zero, so that lane is targeted
        // and live.
        const bool targeted = shown.at(index) & 1;
        const bool live = shown.at(index) & 2;
        const LaneState state = m_overlays.laneState(lane);

        auto *row = new QWidget;
        // The name carries the index because the style sheet below selects by it. The background
        // thus applies to the row itself and is not handed down to its labels and buttons.
        row->setObjectName(QStringLiteral("LaneRow%1").arg(index));
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(QStringLiteral("#LaneRow%1{background:rgba(26,26,26,0.6);"
                                          "border-radius:4px;}")
                                   .arg(index));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(8, 5, 8, 5);
        rowLayout->setSpacing(8);
        // Being live outranks being targeted: a live lane gets the green dot either way. Otherwise
        // the dot is white at 40% when the cue targets the lane and at about 15% when it does not.
        const QColor dotColour = live ? QColor(0x22, 0xc5, 0x5e) : white(targeted ? 102 : 38);
        auto *dot = new QLabel(QStringLiteral("●"));
        dot->setObjectName(QStringLiteral("LaneDot"));
        dot->setStyleSheet(
                QStringLiteral("color:%1;font-size:8px;").arg(dotColour.name(QColor::HexArgb)));
        rowLayout->addWidget(dot);
        // The name's brightness depends on the target alone, so a live lane that the cue does not
        // reach has a green dot beside a dim name.
        QLabel *name = monoLabel(laneLabel(lane), 12, 0, white(targeted ? 242 : 115), false);
        name->setObjectName(QStringLiteral("LaneName"));
        rowLayout->addWidget(name);
        rowLayout->addStretch();
        // `lane` is captured by value, as the loop variable is gone when the click comes. The
        // click changes the overlay model; the next refreshLanes() finds a different mute bit and
        // redraws the rows. Solo works the same way through its own bit.
        QToolButton *mute = laneToggleButton(QStringLiteral("M"), state.muted, amber,
                                             [this, lane] { m_overlays.toggleLaneMute(lane); });
        mute->setObjectName(QStringLiteral("LaneMute"));
        rowLayout->addWidget(mute);
        QToolButton *solo = laneToggleButton(QStringLiteral("S"), state.soloed, liveRed,
                                             [this, lane] { m_overlays.toggleLaneSolo(lane); });
        solo->setObjectName(QStringLiteral("LaneSolo"));
        rowLayout->addWidget(solo);
        m_laneRows->addWidget(row);
    }
}

} // namespace qiv
