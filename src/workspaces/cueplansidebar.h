#pragma once

#include "model/servicetemplate.h"
#include "ui/tileselection.h"
#include "workspaces/cueplanmodel.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class CuePlanView;
class LiveModel;
class RevozoruvEngine;
class RunningOrderModel;

// The left column of the main window: the library above and, below it, the cue plan:
// the running order grouped under the plans that list it, then the cues of no plan, shown by
// a view over a model of its lines, so that a change of the plan or a step touches only the
// lines that changed. A click on a row takes that cue live.
class CuePlanSidebar : public QWidget
{
    Q_OBJECT

public:
    CuePlanSidebar(RevozoruvEngine *engine, QWidget *parent = nullptr);

    // Brings the cue list in line with the engine: lines that moved are taken out and put in,
    // lines that show something else are repainted, the rest stay as they are.
    void rebuildCues();

    // The unassigned section's heading: its custom name, else "Unassigned" with plans and
    // "All Cues" without.
    QString unassignedHeading() const;

    QString currentCueId() const { return m_currentCueId; }
    TileSelection &cueSelection() { return m_cueSelection; }
    const QStringList &visibleCueIds() const { return m_visibleCueIds; }
    bool cuesCollapsed() const { return m_cuesCollapsed; }
    bool unassignedCollapsed() const { return m_unassignedCollapsed; }
    const QSet<QString> &collapsedPlanIds() const { return m_collapsedPlanIds; }
    QWidget *cueListContainer() const { return m_cueList; }
    CuePlanView *cueView() const { return m_cueView; }
    CuePlanModel *cueModel() const;
    // The library section's container, above the cue plan.
    QWidget *libraryContainer() const { return m_library; }

    // The menus, built from the engine's state at the call (the caller shows them).
    QMenu *buildCueMenu(const QString &cueId, int cueIndex, int cueCount, QWidget *parent);
    QMenu *buildPlanMenu(const QString &planId, const QString &planName, bool unassignedHidden,
                         QWidget *parent);
    QMenu *buildUnassignedMenu(const QString &headingText, QWidget *parent);
    void fillAddCueMenu(QMenu *menu);
    // The new-plan row's dialog.
    void askNewPlan();
    // The Delete key: asks, then removes the selected cues (else the current one).
    void deleteSelectedCues();

Q_SIGNALS:
    void learnTimingRequested(const QString &id);
    void lowerThirdEditRequested(const QString &lowerThirdId);
    void newLowerThirdRequested();

private:
    void buildFrame();
    void toggleCuesCollapsed();
    QToolButton *makeNewPlanRow();
    void addSection(QList<CuePlanItem> &items, const QString &name, const QString &planId,
                    const QList<int> &indices, bool isPlan, bool unassignedHidden);
    QToolButton *makeAddCueButton();
    CueRowState rowState(int cueIndex) const;
    void rowClicked(int row, Qt::KeyboardModifiers modifiers);
    void headingClicked(int row);
    void menuRequested(int row, const QPoint &globalPos);
    void removeCueFromRow(const QString &cueId);
    // After a step: only the rows of the cues whose live mark or timing moved are refilled,
    // unless the running order or the plans no longer match what is shown.
    void refreshLiveRows();
    bool shownStructureMatches() const;
    CuePlanItem cueItem(const CuePlanItem &shown) const;
    QWidget *makeSelectionBar();
    void refreshSelectionCount();
    void deleteSelectionFromBar();
    // Removing the live cue or several cues at once asks first; true to go ahead.
    bool confirmCueRemoval(const QStringList &ids);
    void editCue(const QString &cueId);
    void editNote(const QString &cueId);
    void rebuildSoon();
    // A cue dropped on a row or section: only ids of cues in the running order move.
    void dropCue(const QString &cueId, const QString &planId, const QString &beforeId);

    RevozoruvEngine *m_engine;
    RunningOrderModel *m_runningOrder;
    LiveModel *m_live;
    QWidget *m_library = nullptr;
    QWidget *m_cueList = nullptr;
    QScrollArea *m_cueScroll = nullptr;
    QLabel *m_cueChevron = nullptr;
    QLabel *m_cueCountLabel = nullptr;
    bool m_cuesCollapsed = false;
    QString m_currentCueId;
    TileSelection m_cueSelection;
    QStringList m_visibleCueIds;
    QSet<QString> m_collapsedPlanIds;
    bool m_unassignedCollapsed = false;

    CuePlanView *m_cueView = nullptr;
    // What the rows were last built from.
    QStringList m_shownCueIds;
    QList<ServiceTemplate> m_shownPlans;
    QString m_shownLiveId;
    QString m_shownTimedId;
    QWidget *m_selectionBar = nullptr;
    QLabel *m_selectionCount = nullptr;
};

} // namespace qiv
