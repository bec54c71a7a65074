#pragma once

#include "model/servicetemplate.h"
#include "ui/tileselection.h"
#include "workspaces/cuerowwidget.h"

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

class RevozoruvEngine;

// The left column of the main window: the library above and, below it, the cue plan:
// the running order grouped under the plans that list it, then the cues of no plan.
// A click on a row takes that cue live.
class CuePlanSidebar : public QWidget
{
    Q_OBJECT

public:
    CuePlanSidebar(RevozoruvEngine *engine, QWidget *parent = nullptr);

    // Rebuilds the whole cue list from the engine.
    void rebuildCues();
    // The row of the cue at a running-order index, in the section of a plan (empty id: the
    // unassigned section).
    CueRowWidget *makeCueRow(int cueIndex, const QString &planId);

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
    void addSection(const QString &name, const QString &planId, const QList<int> &indices,
                    bool isPlan, bool unassignedHidden);
    QToolButton *makeAddCueButton();
    CueRowState rowState(int cueIndex) const;
    void rowClicked(CueRowWidget *row, int cueIndex);
    void removeCueFromRow(const QString &cueId);
    // After a step or a click: refills only the rows whose marks or timing changed, or
    // rebuilds the list when the running order, the plans or whether anything is selected
    // no longer match what is shown.
    void refreshRows();
    bool shownStructureMatches() const;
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

    // What the last rebuild showed.
    QList<QPointer<CueRowWidget>> m_rows;
    QStringList m_shownCueIds;
    QList<ServiceTemplate> m_shownPlans;
    bool m_shownSelectionEmpty = true;
    QPointer<QLabel> m_selectionCount;
};

} // namespace qiv
