/*
 * Builds the right-hand column, from top to bottom: output controls, program tile, inspector tabs
 * with their page stack, and transcript area, and keeps it in step with the engine's models. Model
 * signals lead to the refresh methods, while a one-second timer moves the countdowns. Tab clicks
 * go through toggleInspectorTab to showInspectorTab, which has ensureInspectorPage build the page
 * on first use. A tab's number is at once its button id, its index in the stack and the value of
 * m_openTab.
 */
#include "workspaces/outputpanel.h"

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/layoutspy.h"
#include "workspaces/panelhelpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>
#include <utility>

namespace qiv {

namespace {

QWidget *rightPanelWidget()
{
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("RightPanel"));
    return widget;
}

// Wraps a page so that it fills the width and scrolls only vertically. The scroll area takes
// ownership of the page; the area itself has no parent yet and belongs to the stack once inserted.
QScrollArea *scrollPage(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("RightPanel"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
    // Scoped to the viewport, so the pages keep the application style sheet's looks.
    area->viewport()->setStyleSheet(
            QStringLiteral("#qt_scrollarea_viewport{background:transparent;}"));
    area->setWidget(page);
    return area;
}

struct InspectorPage
{
    const char *icon;
    const char *text;
};

// The order matters: the position is the tab id, the stack index and the case number in
// ensureInspectorPage, and callers pass literal numbers such as 2 for MACROS. The macro only marks
// the texts for translation; buildInspectorTabs translates them.
constexpr InspectorPage inspectorPages[] = {
        {"timer", QT_TRANSLATE_NOOP("qiv::OutputPanel", "TIMERS")},
        {"bubble.left", QT_TRANSLATE_NOOP("qiv::OutputPanel", "MESSAGES")},
        {"rectangle.stack.badge.play", QT_TRANSLATE_NOOP("qiv::OutputPanel", "MACROS")},
        {"slider.horizontal.3", QT_TRANSLATE_NOOP("qiv::OutputPanel", "LANES")},
        {"speaker.wave.3", QT_TRANSLATE_NOOP("qiv::OutputPanel", "ZONES")},
        {"music.note.list", QT_TRANSLATE_NOOP("qiv::OutputPanel", "CUE")},
};

} // namespace

// The engine must not be null, as its models are fetched in the initialiser list, and it has to
// outlive the panel, which goes on using them.
OutputPanel::OutputPanel(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_overlays(engine->overlays())
    , m_lowerThirds(engine->lowerThirdModel())
    , m_scenes(engine->scenes())
{
    setObjectName(QStringLiteral("RightPanel"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_column = rightPanelWidget();
    outer->addWidget(m_column, 1);

    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildOutputControls());
    column->addWidget(divider());
    column->addWidget(buildProgramTile());
    column->addWidget(divider());
    column->addWidget(buildInspectorTabs());
    column->addWidget(buildInspectorStack());
    column->addWidget(divider());
    // The only stretch in the column, so spare height goes to the transcript area, which also
    // gains the room when the inspector stack is hidden.
    column->addWidget(buildTranscriptArea(), 1);

    connect(&m_engine->live(), &LiveModel::liveChangedAfterOutputs, this, [this] {
        // The exchange reads the flag and resets it in one step, so one marked change refreshes
        // the overlay objects once and later live changes skip it.
        if (std::exchange(m_lowerThirdChangedInLiveChange, false))
            refreshOverlayObjects();
        refreshProgramTile();
        refreshLanes();
        rebuildCuePage();
    });
    connect(&m_engine->songLibrary(), &SongLibraryModel::creditPlacementChanged, this,
            &OutputPanel::refreshProgramTile);
    connect(m_engine, &RevozoruvEngine::themeChanged, this, &OutputPanel::refreshProgramTile);
    connect(&m_overlays, &OverlayModel::lanesChanged, this, &OutputPanel::refreshLanes);
    connect(&m_scenes, &SceneModel::sceneGroupsChanged, this, &OutputPanel::refreshSceneGroups);
    connect(m_engine, &RevozoruvEngine::timersChanged, this, &OutputPanel::refreshTimers);
    connect(&m_overlays, &OverlayModel::quickScreenChanged, this, &OutputPanel::refreshMessages);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(1000);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        // The countdowns of the TIMERS page move only while that page is open.
        if (m_openTab == 0 && m_inspectorStack->isVisible())
            refreshTimers();
    });
    m_refreshTimer->start();

    // The signals only report later changes, so the tile is filled once here, after it has been
    // built.
    refreshProgramTile();
}

OutputPanel::~OutputPanel() = default;

QWidget *OutputPanel::buildInspectorTabs()
{
    QWidget *strip = rightPanelWidget();
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_inspectorTabs = new QButtonGroup(strip);
    // An exclusive group would refuse to uncheck its last checked button, yet closing the
    // inspector leaves no tab checked. showInspectorTab therefore keeps the single choice itself.
    m_inspectorTabs->setExclusive(false);
    int id = 0;
    for (const InspectorPage &page : inspectorPages) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("InspectorTab"));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(icon(QString::fromLatin1(page.icon), QColor(255, 255, 255, 140), 16));
        button->setIconSize(QSize(16, 16));
        const QString text = tr(page.text);
        button->setText(text);
        button->setFont(monoFont(8, 1));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        const QFontMetricsF metrics(button->font());
        button->setMinimumWidth(int(metrics.horizontalAdvance(text) + 8) + 8);
        m_inspectorTabs->addButton(button, id);
        // The id is captured by value, so each button keeps its own number while the loop variable
        // moves on.
        connect(button, &QToolButton::clicked, this, [this, id] { toggleInspectorTab(id); });
        layout->addWidget(button);
        ++id;
    }
    return strip;
}

QWidget *OutputPanel::buildInspectorStack()
{
    // The empty placeholders give the stack its full count from the start, so range checks and
    // indexes hold before any real page exists.
    m_inspectorStack = new QStackedWidget;
    m_inspectorStack->setObjectName(QStringLiteral("RightPanel"));
    m_inspectorStack->setMinimumHeight(180);
    // A page is built, from what the engine holds then, the first time it is opened.
    for (std::size_t i = 0; i < std::size(inspectorPages); ++i)
        m_inspectorStack->addWidget(new QWidget(m_inspectorStack));
    m_inspectorStack->hide();
    return m_inspectorStack;
}

// Swaps the placeholder at this index for the real page, once. An index out of range or a page
// already built does nothing.
void OutputPanel::ensureInspectorPage(int index)
{
    if (index < 0 || index >= int(m_builtPages.size()) || m_builtPages[index])
        return;
    // Marked before building, so a call that comes back here while the page is being built returns
    // at once.
    m_builtPages[index] = true;
    QWidget *page = nullptr;
    switch (index) {
    case 0:
        page = buildTimersPage();
        break;
    case 1:
        page = buildMessagesPage();
        break;
    case 2:
        page = buildMacrosPage();
        break;
    case 3:
        page = buildLanesPage();
        break;
    case 4:
        page = buildZonesPage();
        break;
    default:
        page = buildCuePage();
        break;
    }
    page->setProperty("inspectorPage", index);
    QWidget *slot = m_inspectorStack->widget(index);
    // Inserting first and removing afterwards leaves the other indexes as they were: for index 2
    // the new page takes 2 and the placeholder moves to 3, then its removal brings LANES back to
    // 3.
    m_inspectorStack->insertWidget(index, scrollPage(page));
    m_inspectorStack->removeWidget(slot);
    // removeWidget only takes the placeholder out of the stack and does not delete it.
    delete slot;
}

void OutputPanel::toggleInspectorTab(int index)
{
    // A click on the open tab closes the inspector; any other click opens or switches. With tab 0
    // open, clicking 2 shows MACROS, and clicking 2 again hides the stack and sets m_openTab to
    // -1.
    if (m_inspectorStack->isVisible() && index == m_openTab) {
        m_inspectorStack->hide();
        m_openTab = -1;
        for (QAbstractButton *button : m_inspectorTabs->buttons()) {
            const QSignalBlocker block(button);
            button->setChecked(false);
        }
        return;
    }
    showInspectorTab(index);
}

void OutputPanel::showInspectorTab(int index)
{
    if (index < 0 || index >= m_inspectorStack->count())
        return;
    ensureInspectorPage(index);
    m_openTab = index;
    m_inspectorStack->setCurrentIndex(index);
    m_inspectorStack->show();
    for (QAbstractButton *button : m_inspectorTabs->buttons()) {
        // The click has already flipped the pressed button's own state, so every button is set to
        // match the open tab; the blocker keeps these changes from sending toggled signals.
        const QSignalBlocker block(button);
        button->setChecked(m_inspectorTabs->id(button) == index);
    }
}

// A negative number leaves that half as it is. Unlike a tab click this never closes the inspector:
// asking for the tab already open keeps it open.
void OutputPanel::openInspector(int tab, int transcriptTab)
{
    if (tab >= 0)
        showInspectorTab(tab);
    if (transcriptTab >= 0 && m_transcriptTabs) {
        // Uses click() rather than setting the checked state, so whatever is connected to the
        // button's clicked signal runs as for a user. An unknown id gives no button and is
        // ignored.
        if (QAbstractButton *button = m_transcriptTabs->button(transcriptTab))
            button->click();
    }
}

void OutputPanel::showMacrosWithSermon()
{
    openInspector(2, 1);
}

void OutputPanel::showVerseSuggestions(const QList<VerseHit> &) { }

void OutputPanel::refreshLiveState()
{
    // Measured only when its text changes (every step asks).
    if (const QString text = m_engine->live().blank() ? tr("SHOW") : tr("BLACK");
        m_blackPill && text != m_blackPillText) {
        // The remembered text is what lets the next call skip the font measuring. The pill has a
        // fixed size, so it must be set again whenever the text changes.
        m_blackPillText = text;
        m_blackPill->setText(text);
        const QFontMetricsF metrics(m_blackPill->font());
        m_blackPill->setFixedSize(int(std::ceil(metrics.horizontalAdvance(text))) + 16,
                                  int(std::ceil(metrics.height())) + 10);
    }
    if (m_liveIndicator) {
        // White needs both a live cue and an output that is not blank; a cue held behind black
        // shows the dimmed colour.
        const bool onAir = m_engine->live().liveCue() && !m_engine->live().blank();
        setStyleSheetIfChanged(m_liveIndicator,
                               QStringLiteral("color:%1;").arg(
                                       onAir ? QStringLiteral("white")
                                             : QStringLiteral("rgba(255,255,255,0.45)")));
    }
}

} // namespace qiv
