// The CUE page: the live cue and, for a song, whether its lyrics go out as slide cuts or as
// scrolling text, with the scrolling speed.

#include "engine/revozoruvengine.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"
#include "workspaces/panelhelpers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

using namespace panelstyle;

namespace {

// The slider holds whole tenths of a line per second: 25 becomes "2.5 l/s". Comparing the double
// with 0 is exact here, because just the slider value 0 gives 0 after the division.
void updateSpeedLabel(const QSlider *slider, QLabel *label)
{
    const double speed = slider->value() / 10.0;
    label->setText(speed == 0 ? QStringLiteral("auto") : QString::asprintf("%.1f l/s", speed));
}

} // namespace

// Builds the fixed frame once; later changes replace the content of the inner container and leave
// heading and margins alone. m_cueContainer has to be set before rebuildCuePage() is called, as
// that method returns at once without it.
QWidget *OutputPanel::buildCuePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(pageHeading(tr("CUE")));
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("CuePageContainer"));
    clearGround(container);
    m_cueContainer = new QVBoxLayout(container);
    m_cueContainer->setContentsMargins(0, 0, 0, 0);
    m_cueContainer->setSpacing(12);
    layout->addWidget(container);
    layout->addStretch();
    rebuildCuePage();
    return page;
}

// Called again whenever the cue may have changed, and decides itself how much to redo. The same
// key updates the speed at most; a different key empties the container and builds it anew.
void OutputPanel::rebuildCuePage()
{
    if (!m_cueContainer)
        return;
    const Cue *cue = m_engine->live().liveCue();
    // The key holds what the page's structure depends on, including the render mode, because
    // scrolling adds the speed row. Without a live cue the key is empty, just like m_cuePageKey at
    // the start; the count() test below is what makes the hint appear on the first build.
    const QStringList key = cue ? QStringList{cue->id, cue->title, QString::number(int(cue->kind)),
                                              QString::number(int(cue->lyricsRenderMode))}
                                : QStringList();
    // The same cue: only the speed may have moved, and the slider stays under the operator's
    // hand.
    if (key == m_cuePageKey && m_cueContainer->count() > 0) {
        // There is no slider when no song is live or the song uses slide cuts, so nothing can have
        // moved.
        if (!m_cueSpeedSlider)
            return;
        if (!m_cueSpeedSlider->isSliderDown()) {
            // Without the blocker setValue() would run the valueChanged handler and write the
            // rounded value back to the model. A speed of 1.25 gives int(12.5) = 12 on the slider,
            // and the model would end up at 1.2.
            const QSignalBlocker block(m_cueSpeedSlider);
            m_cueSpeedSlider->setValue(int(m_engine->live().scrollSpeed() * 10));
        }
        // Needed because the blocked signal did not update the label.
        updateSpeedLabel(m_cueSpeedSlider, m_cueSpeedValue);
        return;
    }
    m_cuePageKey = key;
    // Both pointers refer to widgets in the container that is about to be emptied. They stay null
    // unless the scrolling branch at the end sets them again, and the shortcut above relies on
    // that.
    m_cueSpeedSlider = nullptr;
    m_cueSpeedValue = nullptr;
    clearLayout(m_cueContainer);
    if (cue) {
        QLabel *title = monoLabel(cue->title, 11, 0, white(166), false);
        title->setObjectName(QStringLiteral("CuePageTitle"));
        m_cueContainer->addWidget(title);
    }
    // The title stays visible for a cue of another kind; the controls are replaced by the hint.
    if (!cue || cue->kind != CueKind::song) {
        m_cueContainer->addWidget(monoLabel(tr("Select a song cue to edit lyric presentation."), 11,
                                            0, white(140), true));
        return;
    }
    const bool scrolling = cue->lyricsRenderMode == LyricsRenderMode::scroll;

    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(8);
    QLabel *lyrics = monoLabel(tr("LYRICS"), 9, 1, white(115), false);
    lyrics->setFixedWidth(80);
    modeRow->addWidget(lyrics);
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("SegPill"));
    auto *pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(0, 0, 0, 0);
    pillLayout->setSpacing(0);
    auto *modes = new QButtonGroup(pill);
    modes->setExclusive(true);
    const QString modeTexts[] = {tr("Slide cuts"), tr("Scrolling")};
    // The id is both the index into modeTexts and the button id: 0 is slide cuts, 1 is scrolling.
    // The comparison checks exactly one button: with scrolling off, id 0 gives false == false and
    // is checked, while id 1 gives true == false and is not.
    for (int id = 0; id < 2; ++id) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("SegBtn"));
        button->setText(modeTexts[id]);
        button->setCheckable(true);
        button->setChecked((id == 1) == scrolling);
        modes->addButton(button, id);
        pillLayout->addWidget(button);
    }
    // The id is copied into the handler rather than the cue pointer, because another cue may be
    // live by the time of the click. The handler just tells the engine; the speed row comes or
    // goes when rebuildCuePage() next runs and finds a new render mode in the key.
    connect(modes, &QButtonGroup::idClicked, this, [this, cueId = cue->id](int id) {
        m_engine->setCueLyricsRenderMode(cueId, id == 1 ? LyricsRenderMode::scroll
                                                        : LyricsRenderMode::slideCuts);
    });
    modeRow->addWidget(pill, 1);
    m_cueContainer->addLayout(modeRow);
    if (!scrolling)
        return;

    auto *speedRow = new QHBoxLayout;
    speedRow->setSpacing(8);
    QLabel *speed = monoLabel(tr("SPEED"), 9, 1, white(115), false);
    speed->setFixedWidth(80);
    speedRow->addWidget(speed);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("LyricSpeed"));
    // Tenths again, so the range is 0.0 to 3.0 lines per second. QSlider clamps a value beyond it.
    slider->setRange(0, 30);
    // Set before valueChanged is connected, so filling the slider does not write the speed back to
    // the model. For the same reason the label needs its own first update below.
    slider->setValue(int(m_engine->live().scrollSpeed() * 10));
    speedRow->addWidget(slider, 1);
    QLabel *value = monoLabel(QString(), 10, 0, white(153), false);
    value->setObjectName(QStringLiteral("LyricSpeedValue"));
    value->setFixedWidth(60);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    speedRow->addWidget(value);
    updateSpeedLabel(slider, value);
    // Published so that the next rebuildCuePage() for the same cue can move the slider instead of
    // replacing it.
    m_cueSpeedSlider = slider;
    m_cueSpeedValue = value;
    connect(slider, &QSlider::valueChanged, this, [this, slider, value](int v) {
        m_engine->live().setScrollSpeed(v / 10.0);
        updateSpeedLabel(slider, value);
    });
    m_cueContainer->addLayout(speedRow);
    m_cueContainer->addWidget(monoLabel(tr("Lines per second. 0 leaves it on auto "
                                           "(matcher-driven)."),
                                        10, 0, white(115), true));
}

} // namespace qiv
