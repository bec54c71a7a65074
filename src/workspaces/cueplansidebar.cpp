#include "workspaces/cueplansidebar.h"

#include "engine/revozoruvengine.h"
#include "ui/deletekeyrouter.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/usagemode.h"
#include "workspaces/cueplanview.h"
#include "workspaces/librarylist.h"
#include "workspaces/panelhelpers.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor liveRed(0xC8, 0x10, 0x2E);
constexpr int deleteScopeCueRows = 2;

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QString chevronName(bool folded)
{
    return folded ? QStringLiteral("chevron.right") : QStringLiteral("chevron.down");
}

// A flat full-width heading button that lays out labels of its own.
QToolButton *headingButton(int minimumHeight, const QString &style)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("CueHeader"));
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(minimumHeight);
    button->setStyleSheet(style);
    return button;
}

QHBoxLayout *headingLayout(QWidget *heading, int top, int bottom)
{
    auto *layout = new QHBoxLayout(heading);
    layout->setContentsMargins(12, top, 12, bottom);
    layout->setSpacing(6);
    return layout;
}

QString unassignedName(const QSettings &settings, bool withPlans)
{
    const QString custom
            = settings.value(QStringLiteral("cuePlan/unassignedName")).toString().trimmed();
    if (!custom.isEmpty())
        return custom;
    return withPlans ? CuePlanSidebar::tr("Unassigned") : CuePlanSidebar::tr("All Cues");
}

} // namespace

CuePlanSidebar::CuePlanSidebar(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_runningOrder(&engine->runningOrder())
    , m_live(&engine->live())
{
    setObjectName(QStringLiteral("Sidebar"));
    buildFrame();
    connect(m_runningOrder, &RunningOrderModel::presentationChanged, this,
            &CuePlanSidebar::rebuildCues);
    connect(&m_engine->lowerThirdModel(), &LowerThirdModel::lowerThirdsChanged, this,
            &CuePlanSidebar::rebuildCues);
    connect(m_live, &LiveModel::liveChangedAfterOutputs, this, &CuePlanSidebar::refreshLiveRows);
    DeleteKeyRouter::shared().setHandler(deleteScopeCueRows, this,
                                         [this] { deleteSelectedCues(); });
    rebuildCues();
}

void CuePlanSidebar::buildFrame()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_library = new QWidget;
    m_library->setObjectName(QStringLiteral("Sidebar"));
    auto *libraryLayout = new QVBoxLayout(m_library);
    libraryLayout->setContentsMargins(0, 0, 0, 0);
    libraryLayout->setSpacing(0);
    auto *library = new LibraryList(m_engine, m_library);
    connect(library, &LibraryList::learnTimingRequested, this,
            &CuePlanSidebar::learnTimingRequested);
    libraryLayout->addWidget(library);
    column->addWidget(m_library);

    auto *separator = new QFrame;
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:%1;").arg(QColor(0x2A, 0x2A, 0x2A).name()));
    column->addWidget(separator);

    QToolButton *heading = headingButton(
            32, QStringLiteral("QToolButton#CueHeader{background:%1;border:none;text-align:left;}")
                        .arg(QColor(0x08, 0x08, 0x08).name()));
    heading->setProperty("qivRole", QStringLiteral("cueCollapseToggle"));
    QHBoxLayout *headingRow = headingLayout(heading, 6, 6);
    m_cueChevron = iconLabel(chevronName(false), white(140), 12);
    headingRow->addWidget(m_cueChevron);
    headingRow->addWidget(iconLabel(QStringLiteral("list.bullet.rectangle"), liveRed, 12));
    headingRow->addWidget(monoLabel(tr("CUE"), 10, 2, white(140), false));
    headingRow->addStretch();
    m_cueCountLabel = monoLabel(QString(), 10, 0, white(102), false);
    headingRow->addWidget(m_cueCountLabel);
    connect(heading, &QToolButton::clicked, this, &CuePlanSidebar::toggleCuesCollapsed);
    column->addWidget(heading);

    m_cueScroll = new QScrollArea;
    m_cueScroll->setObjectName(QStringLiteral("Sidebar"));
    m_cueScroll->setWidgetResizable(true);
    m_cueScroll->setFrameShape(QFrame::NoFrame);
    m_cueScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cueScroll->setMinimumHeight(140);
    m_cueList = new QWidget;
    m_cueList->setObjectName(QStringLiteral("Sidebar"));
    auto *list = new QVBoxLayout(m_cueList);
    list->setContentsMargins(0, 4, 0, 4);
    list->setSpacing(0);
    list->addWidget(makeNewPlanRow());
    m_selectionBar = makeSelectionBar();
    m_selectionBar->hide();
    list->addWidget(m_selectionBar);
    m_cueView = new CuePlanView;
    connect(m_cueView, &CuePlanView::rowClicked, this, &CuePlanSidebar::rowClicked);
    connect(m_cueView, &CuePlanView::headingClicked, this, &CuePlanSidebar::headingClicked);
    connect(m_cueView, &CuePlanView::menuRequested, this, &CuePlanSidebar::menuRequested);
    connect(m_cueView, &CuePlanView::deleteClicked, this, [this](int row) {
        removeCueFromRow(cueModel()->item(row).cueId);
    });
    connect(m_cueView, &CuePlanView::cueDropped, this, &CuePlanSidebar::dropCue);
    list->addWidget(m_cueView);
    list->addWidget(makeAddCueButton());
    list->addStretch(1);
    m_cueScroll->setWidget(m_cueList);
    column->addWidget(m_cueScroll, 1);
    column->addStretch(0);
}

void CuePlanSidebar::toggleCuesCollapsed()
{
    m_cuesCollapsed = !m_cuesCollapsed;
    m_cueScroll->setVisible(!m_cuesCollapsed);
    m_cueChevron->setPixmap(iconPixmap(chevronName(m_cuesCollapsed), white(140), 12));
}

QString CuePlanSidebar::unassignedHeading() const
{
    return unassignedName(QSettings(), !m_runningOrder->presentation().serviceTemplates.isEmpty());
}

CuePlanModel *CuePlanSidebar::cueModel() const
{
    return m_cueView->cueModel();
}

void CuePlanSidebar::rebuildCues()
{
    m_visibleCueIds.clear();
    const QList<Cue> &cues = m_runningOrder->cues();
    QHash<QString, int> indexById;
    for (int i = 0; i < cues.size(); ++i)
        indexById.insert(cues.at(i).id, i);

    const QSettings settings;
    const bool unassignedHidden
            = settings.value(QStringLiteral("cuePlan/unassignedHidden"), false).toBool();

    QList<CuePlanItem> items;
    QSet<QString> assigned;
    const QList<ServiceTemplate> &plans = m_runningOrder->presentation().serviceTemplates;
    for (const ServiceTemplate &plan : plans) {
        QList<int> indices;
        for (const QString &id : plan.cueIDs) {
            const auto it = indexById.constFind(id);
            if (it == indexById.cend())
                continue;
            indices.append(*it);
            assigned.insert(id);
        }
        addSection(items, plan.name, plan.id, indices, true, unassignedHidden);
    }
    QList<int> unassigned;
    for (int i = 0; i < cues.size(); ++i) {
        if (!assigned.contains(cues.at(i).id))
            unassigned.append(i);
    }
    addSection(items, unassignedName(settings, !plans.isEmpty()), QString(), unassigned, false,
               unassignedHidden);

    // The selection marks follow the retained selection.
    m_cueSelection.retain(m_visibleCueIds);
    for (CuePlanItem &item : items) {
        if (item.kind != CuePlanItem::Kind::cue)
            continue;
        item.state.selected = m_cueSelection.contains(item.cueId);
        item.state.current = item.state.selected || item.cueId == m_currentCueId;
    }
    cueModel()->setItems(std::move(items));
    m_shownCueIds.clear();
    for (const Cue &cue : cues)
        m_shownCueIds.append(cue.id);
    m_shownPlans = plans;
    const Cue *live = m_live->liveCue();
    m_shownLiveId = live ? live->id : QString();
    m_shownTimedId = m_engine->cueTimingLog().currentCueId;
    m_cueView->applyFolding();
    m_selectionBar->setVisible(!m_cueSelection.isEmpty());
    refreshSelectionCount();
    m_cueCountLabel->setText(QString::number(cues.size()));
}

QToolButton *CuePlanSidebar::makeNewPlanRow()
{
    QToolButton *row = headingButton(
            28,
            QStringLiteral("QToolButton#CueHeader{background:transparent;border:none;"
                           "text-align:left;}QToolButton#CueHeader:hover{background:#141414;}"));
    QHBoxLayout *layout = headingLayout(row, 5, 5);
    layout->addWidget(iconLabel(QStringLiteral("plus.rectangle.on.rectangle"), liveRed, 12));
    QLabel *term = monoLabel(ModeVocabulary::term(ModeVocabulary::NewPlanHeader), 9, 1.5,
                             white(178), false);
    term->setObjectName(QStringLiteral("ModeNewPlan"));
    layout->addWidget(term);
    layout->addStretch();
    connect(row, &QToolButton::clicked, this, &CuePlanSidebar::askNewPlan);
    return row;
}

QToolButton *CuePlanSidebar::makeAddCueButton()
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("AddCueRow2"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(icon(QStringLiteral("plus.circle"), liveRed, 13));
    button->setText(tr("Add Cue"));
    button->setFont(uiFont(11));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral(
            "QToolButton#AddCueRow2{background:transparent;color:rgba(255,255,255,0.85);"
            "border:none;padding:8px 12px;text-align:left;}"
            "QToolButton#AddCueRow2:hover{background:#141414;}"
            "QToolButton#AddCueRow2::menu-indicator{image:none;width:0;}"));
    auto *menu = new QMenu(button);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillAddCueMenu(menu); });
    button->setMenu(menu);
    return button;
}

void CuePlanSidebar::addSection(QList<CuePlanItem> &items, const QString &name,
                                const QString &planId, const QList<int> &indices, bool isPlan,
                                bool unassignedHidden)
{
    const bool headingHidden = planId.isEmpty() && unassignedHidden;
    const bool folded = !headingHidden
                        && ((planId.isEmpty() && m_unassignedCollapsed)
                            || (!planId.isEmpty() && m_collapsedPlanIds.contains(planId)));
    if (!headingHidden) {
        CuePlanItem heading;
        heading.kind = CuePlanItem::Kind::heading;
        heading.planId = planId;
        heading.name = name;
        heading.count = int(indices.size());
        heading.isPlan = isPlan;
        heading.folded = folded;
        items.append(heading);
    }
    const int cueCount = int(m_runningOrder->cues().size());
    QHash<QString, int> seen;
    for (int index : indices) {
        if (index < 0 || index >= cueCount)
            continue;
        const QString &id = m_runningOrder->cues().at(index).id;
        if (!folded)
            m_visibleCueIds.append(id);
        CuePlanItem row;
        row.kind = CuePlanItem::Kind::cue;
        row.planId = planId;
        row.cueId = id;
        row.occurrence = seen[id]++;
        row.state = rowState(index);
        items.append(row);
    }
    if (indices.isEmpty() && !planId.isEmpty()) {
        CuePlanItem hint;
        hint.kind = CuePlanItem::Kind::hint;
        hint.planId = planId;
        items.append(hint);
    }
}

CueRowState CuePlanSidebar::rowState(int cueIndex) const
{
    const Cue &cue = m_runningOrder->cues().at(cueIndex);
    const Cue *live = m_live->liveCue();
    CueRowState state;
    state.live = live && live->id == cue.id;
    state.index = cueIndex;
    state.kind = cue.kind;
    state.title = cue.title;
    state.operatorNote = cue.operatorNote;
    state.timing = cueRowTiming(cue, m_engine->cueTimingLog());
    // What plays: the active arrangement's order, without the slides turned off.
    state.slideCount = int(LiveModel::slidesForCue(cue).size());
    return state;
}

bool CuePlanSidebar::shownStructureMatches() const
{
    const QList<Cue> &cues = m_runningOrder->cues();
    if (cues.size() != m_shownCueIds.size())
        return false;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        if (cues.at(i).id != m_shownCueIds.at(i))
            return false;
    }
    const QList<ServiceTemplate> &plans = m_runningOrder->presentation().serviceTemplates;
    if (plans.size() != m_shownPlans.size())
        return false;
    for (qsizetype i = 0; i < plans.size(); ++i) {
        if (plans.at(i).id != m_shownPlans.at(i).id || plans.at(i).name != m_shownPlans.at(i).name
            || plans.at(i).cueIDs != m_shownPlans.at(i).cueIDs)
            return false;
    }
    return true;
}

CuePlanItem CuePlanSidebar::cueItem(const CuePlanItem &shown) const
{
    CuePlanItem item = shown;
    item.state = rowState(shown.state.index);
    item.state.selected = m_cueSelection.contains(item.cueId);
    item.state.current = item.state.selected || item.cueId == m_currentCueId;
    return item;
}

void CuePlanSidebar::refreshLiveRows()
{
    if (!shownStructureMatches()) {
        rebuildCues();
        return;
    }
    const Cue *live = m_live->liveCue();
    const QString liveId = live ? live->id : QString();
    const QString timedId = m_engine->cueTimingLog().currentCueId;
    const QSet<QString> moved{m_shownLiveId, liveId, m_shownTimedId, timedId};
    CuePlanModel *model = cueModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const CuePlanItem &shown = model->item(row);
        if (shown.kind == CuePlanItem::Kind::cue && moved.contains(shown.cueId))
            model->setItem(row, cueItem(shown));
    }
    m_shownLiveId = liveId;
    m_shownTimedId = timedId;
}

void CuePlanSidebar::rowClicked(int row, Qt::KeyboardModifiers modifiers)
{
    const CuePlanItem item = cueModel()->item(row);
    const QString id = item.cueId;
    DeleteKeyRouter::shared().currentScope = deleteScopeCueRows;
    if (m_cueSelection.click(id, m_visibleCueIds, modifiers) == 1) {
        m_cueSelection.clear();
        m_currentCueId = id;
        const Cue *cue = m_runningOrder->find(id);
        if (cue && cue->kind == CueKind::lowerThird && !cue->lowerThirdRef.isEmpty())
            m_engine->lowerThirdModel().show(cue->lowerThirdRef);
        else
            m_live->goLive(item.state.index, 0);
    }
    rebuildCues();
}

void CuePlanSidebar::headingClicked(int row)
{
    const QString planId = cueModel()->item(row).planId;
    if (planId.isEmpty())
        m_unassignedCollapsed = !m_unassignedCollapsed;
    else if (!m_collapsedPlanIds.remove(planId))
        m_collapsedPlanIds.insert(planId);
    // Folding shows the heading's new chevron and hides or shows its rows; which cues count
    // as visible for the selection changes at the next rebuild.
    QList<CuePlanItem> items = cueModel()->items();
    items[row].folded = !items[row].folded;
    cueModel()->setItems(std::move(items));
    m_cueView->applyFolding();
}

void CuePlanSidebar::menuRequested(int row, const QPoint &globalPos)
{
    const CuePlanItem item = cueModel()->item(row);
    QMenu *menu = nullptr;
    if (item.kind == CuePlanItem::Kind::cue) {
        menu = buildCueMenu(item.cueId, item.state.index, int(m_runningOrder->cues().size()), this);
    } else if (item.kind == CuePlanItem::Kind::heading) {
        const bool unassignedHidden
                = QSettings().value(QStringLiteral("cuePlan/unassignedHidden"), false).toBool();
        menu = item.planId.isEmpty()
                       ? buildUnassignedMenu(item.name, this)
                       : buildPlanMenu(item.planId, item.name, unassignedHidden, this);
    }
    if (!menu)
        return;
    menu->exec(globalPos);
    menu->deleteLater();
}

void CuePlanSidebar::removeCueFromRow(const QString &cueId)
{
    if (!confirmCueRemoval({cueId}))
        return;
    if (m_currentCueId == cueId)
        m_currentCueId.clear();
    m_cueSelection.remove(cueId);
    m_engine->removeCue(cueId);
}

} // namespace qiv
