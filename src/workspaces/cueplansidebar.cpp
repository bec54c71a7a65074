#include "workspaces/cueplansidebar.h"

#include "engine/revozoruvengine.h"
#include "ui/deletekeyrouter.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/usagemode.h"
#include "workspaces/librarylist.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/sectiondropwidget.h"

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

bool samePlans(const QList<ServiceTemplate> &a, const QList<ServiceTemplate> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).id != b.at(i).id || a.at(i).name != b.at(i).name
            || a.at(i).cueIDs != b.at(i).cueIDs)
            return false;
    }
    return true;
}

} // namespace

CuePlanSidebar::CuePlanSidebar(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("Sidebar"));
    buildFrame();
    connect(m_engine, &RevozoruvEngine::presentationChanged, this, &CuePlanSidebar::rebuildCues);
    connect(m_engine, &RevozoruvEngine::lowerThirdsChanged, this, &CuePlanSidebar::rebuildCues);
    connect(m_engine, &RevozoruvEngine::liveChanged, this, &CuePlanSidebar::refreshRows);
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
    const QString custom
            = QSettings().value(QStringLiteral("cuePlan/unassignedName")).toString().trimmed();
    if (!custom.isEmpty())
        return custom;
    return m_engine->presentation().serviceTemplates.isEmpty() ? tr("All Cues") : tr("Unassigned");
}

void CuePlanSidebar::rebuildCues()
{
    if (QLayout *old = m_cueList->layout()) {
        clearLayout(old);
        delete old;
    }
    auto *list = new QVBoxLayout(m_cueList);
    list->setContentsMargins(0, 4, 0, 4);
    list->setSpacing(0);
    m_visibleCueIds.clear();
    m_rows.clear();

    list->addWidget(makeNewPlanRow());

    const QList<Cue> &cues = m_engine->cues();
    QHash<QString, int> indexById;
    for (int i = 0; i < cues.size(); ++i)
        indexById.insert(cues.at(i).id, i);

    const bool unassignedHidden
            = QSettings().value(QStringLiteral("cuePlan/unassignedHidden"), false).toBool();

    QSet<QString> assigned;
    const QList<ServiceTemplate> &plans = m_engine->presentation().serviceTemplates;
    for (const ServiceTemplate &plan : plans) {
        QList<int> indices;
        for (const QString &id : plan.cueIDs) {
            const auto it = indexById.constFind(id);
            if (it == indexById.cend())
                continue;
            indices.append(*it);
            assigned.insert(id);
        }
        addSection(plan.name, plan.id, indices, true, unassignedHidden);
    }
    QList<int> unassigned;
    for (int i = 0; i < cues.size(); ++i) {
        if (!assigned.contains(cues.at(i).id))
            unassigned.append(i);
    }
    addSection(unassignedHeading(), QString(), unassigned, false, unassignedHidden);

    m_cueSelection.retain(m_visibleCueIds);
    if (!m_cueSelection.isEmpty())
        list->insertWidget(1, makeSelectionBar());

    list->addWidget(makeAddCueButton());
    list->addStretch(1);
    m_cueCountLabel->setText(QString::number(cues.size()));

    m_shownCueIds.clear();
    for (const Cue &cue : cues)
        m_shownCueIds.append(cue.id);
    m_shownPlans = plans;
    m_shownSelectionEmpty = m_cueSelection.isEmpty();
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

void CuePlanSidebar::addSection(const QString &name, const QString &planId,
                                const QList<int> &indices, bool isPlan, bool unassignedHidden)
{
    auto *list = static_cast<QVBoxLayout *>(m_cueList->layout());
    const bool headingHidden = planId.isEmpty() && unassignedHidden;
    const bool folded = !headingHidden
                        && ((planId.isEmpty() && m_unassignedCollapsed)
                            || (!planId.isEmpty() && m_collapsedPlanIds.contains(planId)));

    auto *body = new SectionDropWidget(planId);
    body->setDropFunction([this](const QString &cueId, const QString &sectionPlanId) {
        dropCue(cueId, sectionPlanId, QString());
    });
    auto *bodyLayout = static_cast<QVBoxLayout *>(body->layout());
    const int cueCount = int(m_engine->cues().size());
    for (int index : indices) {
        const bool valid = index >= 0 && index < cueCount;
        if (!folded && valid)
            m_visibleCueIds.append(m_engine->cues().at(index).id);
        if (valid)
            bodyLayout->addWidget(makeCueRow(index, planId));
    }
    if (indices.isEmpty() && !planId.isEmpty()) {
        QLabel *hint
                = monoLabel(tr("  (drag cues here to add to this plan)"), 9, 0, white(89), false);
        hint->setContentsMargins(0, 8, 0, 8);
        bodyLayout->addWidget(hint);
    }

    if (!headingHidden) {
        QToolButton *heading = headingButton(
                30,
                QStringLiteral("QToolButton#CueHeader{background:rgba(26,26,26,0.5);"
                               "border:none;text-align:left;%1}")
                        .arg(isPlan ? QStringLiteral("border-left:2px solid rgba(200,16,46,0.6);")
                                    : QString()));
        heading->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(heading, &QWidget::customContextMenuRequested, this,
                [this, heading, planId, name, unassignedHidden](const QPoint &at) {
                    QMenu *menu = planId.isEmpty()
                                          ? buildUnassignedMenu(name, this)
                                          : buildPlanMenu(planId, name, unassignedHidden, this);
                    menu->exec(heading->mapToGlobal(at));
                    menu->deleteLater();
                });
        QHBoxLayout *layout = headingLayout(heading, 5, 5);
        QLabel *chevron = iconLabel(chevronName(folded), white(140), 12);
        layout->addWidget(chevron);
        if (isPlan)
            layout->addWidget(iconLabel(QStringLiteral("list.bullet.rectangle"), liveRed, 12));
        layout->addWidget(monoLabel(name.toUpper(), 10, 1.5, white(217), false));
        layout->addStretch();
        layout->addWidget(monoLabel(QString::number(indices.size()), 9, 0, white(102), false));
        QPointer<QWidget> bodyGuard(body);
        QPointer<QLabel> chevronGuard(chevron);
        connect(heading, &QToolButton::clicked, this, [this, planId, bodyGuard, chevronGuard] {
            bool nowFolded;
            if (planId.isEmpty()) {
                m_unassignedCollapsed = !m_unassignedCollapsed;
                nowFolded = m_unassignedCollapsed;
            } else if (m_collapsedPlanIds.remove(planId)) {
                nowFolded = false;
            } else {
                m_collapsedPlanIds.insert(planId);
                nowFolded = true;
            }
            if (bodyGuard)
                bodyGuard->setVisible(!nowFolded);
            if (chevronGuard)
                chevronGuard->setPixmap(iconPixmap(chevronName(nowFolded), white(140), 12));
        });
        list->addWidget(heading);
    }
    body->setVisible(!folded);
    list->addWidget(body);
}

CueRowState CuePlanSidebar::rowState(int cueIndex) const
{
    const Cue &cue = m_engine->cues().at(cueIndex);
    const Cue *live = m_engine->liveCue();
    CueRowState state;
    state.live = live && live->id == cue.id;
    state.selected = m_cueSelection.contains(cue.id);
    state.current = state.selected || cue.id == m_currentCueId;
    state.index = cueIndex;
    state.kind = cue.kind;
    state.title = cue.title;
    state.operatorNote = cue.operatorNote;
    state.timing = cueRowTiming(cue, m_engine->cueTimingLog());
    state.slideCount = int(cue.slides.size());
    return state;
}

CueRowWidget *CuePlanSidebar::makeCueRow(int cueIndex, const QString &planId)
{
    const Cue &cue = m_engine->cues().at(cueIndex);
    auto *row = new CueRowWidget(cue.id, planId);
    row->apply(rowState(cueIndex));
    connect(row, &QToolButton::clicked, this, [this, row, cueIndex] { rowClicked(row, cueIndex); });
    connect(row, &CueRowWidget::deleteRequested, this, &CuePlanSidebar::removeCueFromRow);
    row->setMoveFunction(
            [this](const QString &dragged, const QString &rowCueId, const QString &rowPlanId) {
                dropCue(dragged, rowPlanId, rowCueId);
            });
    const QString cueId = cue.id;
    const int cueCount = int(m_engine->cues().size());
    connect(row, &QWidget::customContextMenuRequested, this,
            [this, row, cueId, cueIndex, cueCount](const QPoint &at) {
                QMenu *menu = buildCueMenu(cueId, cueIndex, cueCount, this);
                menu->exec(row->mapToGlobal(at));
                menu->deleteLater();
            });
    m_rows.append(row);
    return row;
}

void CuePlanSidebar::rowClicked(CueRowWidget *row, int cueIndex)
{
    const QString id = row->cueId();
    DeleteKeyRouter::shared().currentScope = deleteScopeCueRows;
    if (m_cueSelection.click(id, m_visibleCueIds, QGuiApplication::keyboardModifiers()) == 1) {
        m_cueSelection.clear();
        m_currentCueId = id;
        const Cue *cue = m_engine->findCue(id);
        if (cue && cue->kind == CueKind::lowerThird && !cue->lowerThirdRef.isEmpty())
            m_engine->showLowerThird(cue->lowerThirdRef);
        else
            m_engine->goLive(cueIndex, 0);
    }
    refreshRows();
    refreshSelectionCount();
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

bool CuePlanSidebar::shownStructureMatches() const
{
    const QList<Cue> &cues = m_engine->cues();
    if (cues.size() != m_shownCueIds.size())
        return false;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        if (cues.at(i).id != m_shownCueIds.at(i))
            return false;
    }
    return m_cueSelection.isEmpty() == m_shownSelectionEmpty
           && samePlans(m_engine->presentation().serviceTemplates, m_shownPlans);
}

void CuePlanSidebar::refreshRows()
{
    if (!shownStructureMatches()) {
        rebuildCues();
        return;
    }
    const int cueCount = int(m_engine->cues().size());
    for (const QPointer<CueRowWidget> &row : std::as_const(m_rows)) {
        if (!row)
            continue;
        const int index = row->state().index;
        if (index < 0 || index >= cueCount)
            continue;
        const CueRowState state = rowState(index);
        if (!(state == row->state()))
            row->apply(state);
    }
}

} // namespace qiv
