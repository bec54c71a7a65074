// The cue plan's menus, dialogs, selection bar and Delete key.

#include "detection/lyrics/learnedtimings.h"
#include "editors/addcuedialog.h"
#include "editors/arrangementeditordialog.h"
#include "engine/revozoruvengine.h"
#include "ui/confirmdelete.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/panelhelpers.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace qiv {

namespace {

// Both settings are absent by default. Removing the name brings back the usual heading text, and
// removing the hidden flag shows the heading again, so the code below resets them with remove()
// instead of storing an empty name or false.
const QString unassignedNameKey = QStringLiteral("cuePlan/unassignedName");
const QString unassignedHiddenKey = QStringLiteral("cuePlan/unassignedHidden");

// Compares the stored value as text, so a bool, the word "true" in any letter case and the number
// 1 all count as true. A missing key reads as "false".
bool settingTrue(const QString &key)
{
    const QString text = QSettings().value(key, false).toString();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || text == QLatin1String("1");
}

} // namespace

// The zero timer runs rebuildCues from the event loop, after the menu action that asked for it has
// returned, so rows are not replaced in the middle of that action. With this as the context
// object, the call is dropped if the sidebar is destroyed first.
void CuePlanSidebar::rebuildSoon()
{
    QTimer::singleShot(0, this, &CuePlanSidebar::rebuildCues);
}

// The menu belongs to parent. cueIndex and cueCount describe the running order at the moment of
// building: Go Live and the two Move actions use the captured index, while the other cue actions
// go by cueId. Build a new menu for each opening rather than keeping one.
QMenu *CuePlanSidebar::buildCueMenu(const QString &cueId, int cueIndex, int cueCount,
                                    QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const Cue *cue = m_runningOrder->find(cueId);
    // A lower third cue with an empty reference has nothing to fire, so it gets the ordinary Go
    // Live and Edit Cue entries.
    const bool firesLowerThird
            = cue && cue->kind == CueKind::lowerThird && !cue->lowerThirdRef.isEmpty();
    if (firesLowerThird) {
        // Copied because the action runs later, when the cue pointer may no longer be valid. The
        // actions below likewise capture ids by value, not pointers or loop references.
        const QString ref = cue->lowerThirdRef;
        menu->addAction(tr("Fire Lower Third"), this,
                        [this, ref] { m_engine->lowerThirdModel().show(ref); });
        menu->addAction(tr("Edit Lower Third…"), this, [this, cueId] { editCue(cueId); });
    } else {
        menu->addAction(tr("Go Live"), this, [this, cueIndex] { m_live->goLive(cueIndex, 0); });
        menu->addAction(tr("Edit Cue…"), this, [this, cueId] { editCue(cueId); });
    }
    menu->addAction(tr("Duplicate"), this, [this, cueId] { m_engine->duplicateCue(cueId); });
    menu->addSeparator();

    // An id that is not found leaves cue null. The menu is still built, but without the note,
    // arrangement and timing entries that need the cue's data.
    const bool hasNote = cue && !cue->operatorNote.isEmpty();
    menu->addAction(hasNote ? tr("Edit Note…") : tr("Add Note…"), this,
                    [this, cueId] { editNote(cueId); });
    if (hasNote) {
        menu->addAction(tr("Clear Note"), this,
                        [this, cueId] { m_runningOrder->setCueOperatorNote(cueId, QString()); });
    }
    if (cue && cue->kind == CueKind::song) {
        QMenu *arrangements = menu->addMenu(tr("Arrangement"));
        // An action group is exclusive by default, so the submenu shows one tick at a time. It is
        // a child of the submenu and is freed with it.
        auto *group = new QActionGroup(arrangements);
        // An empty arrangement id stands for the default, both when setting it here and when
        // deciding the tick below.
        QAction *standard = arrangements->addAction(tr("Default"), this, [this, cueId] {
            m_engine->setCueArrangement(cueId, QString());
        });
        standard->setCheckable(true);
        standard->setChecked(cue->activeArrangementId.isEmpty());
        group->addAction(standard);
        for (const CueArrangement &arrangement : cue->arrangements) {
            const QString id = arrangement.id;
            QAction *entry = arrangements->addAction(arrangement.name, this, [this, cueId, id] {
                m_engine->setCueArrangement(cueId, id);
            });
            entry->setCheckable(true);
            entry->setChecked(id == cue->activeArrangementId);
            group->addAction(entry);
        }
        arrangements->addSeparator();
        arrangements->addAction(cue->arrangements.isEmpty() ? tr("New Arrangement…")
                                                            : tr("Manage Arrangements…"),
                                this, [this, cueId] {
                                    // Made on the heap and parented to the window, not to the
                                    // sidebar. WA_DeleteOnClose frees it once it is closed, so
                                    // nothing here may use the dialog after exec().
                                    auto *dialog = new ArrangementEditorDialog(m_engine, cueId,
                                                                               window());
                                    dialog->setAttribute(Qt::WA_DeleteOnClose);
                                    dialog->exec();
                                });
        // The key is worked out now and captured by value, so Forget Learned Timing removes the
        // entry this menu was built for without having to find the cue again.
        const QString songKey = learnedTimingSongKey(*cue);
        // No stored starts counts as not learned, which changes the wording to Learn Timing and
        // leaves out the Forget entry.
        const bool learned = !loadLearnedTimings(songKey).starts.isEmpty();
        menu->addAction(learned ? tr("Edit Learned Timing…") : tr("Learn Timing…"), this,
                        [this, cueId] { Q_EMIT learnTimingRequested(cueId); });
        if (learned)
            menu->addAction(tr("Forget Learned Timing"), this,
                            [songKey] { removeLearnedTimings(songKey); });
    }

    // The first entry passes an empty plan id, which takes the cue out of its plan. The real plans
    // follow after a separator when there are any.
    QMenu *assign = menu->addMenu(tr("Assign to Plan"));
    assign->addAction(unassignedHeading(), this,
                      [this, cueId] { m_engine->assignCueToServiceTemplate(cueId, QString()); });
    const QList<ServiceTemplate> &plans = m_runningOrder->presentation().serviceTemplates;
    if (!plans.isEmpty())
        assign->addSeparator();
    for (const ServiceTemplate &plan : plans) {
        const QString planId = plan.id;
        assign->addAction(plan.name, this, [this, cueId, planId] {
            m_engine->assignCueToServiceTemplate(cueId, planId);
        });
    }
    // The unassigned heading's own menu cannot be reached while the heading is hidden, so the way
    // to bring it back is offered here and in the plan menu.
    if (settingTrue(unassignedHiddenKey)) {
        menu->addAction(tr("Show the Unassigned Heading"), this, [this] {
            QSettings().remove(unassignedHiddenKey);
            rebuildSoon();
        });
    }
    menu->addSeparator();
    QAction *up = menu->addAction(tr("Move Up"), this,
                                  [this, cueIndex] { m_engine->moveCue(cueIndex, cueIndex - 1); });
    // With 5 cues, index 0 turns Move Up off and index 4 turns Move Down off, since 4 < 4 is
    // false. This keeps the captured index from leading to a move to -1 or 5.
    up->setEnabled(cueIndex > 0);
    QAction *down = menu->addAction(
            tr("Move Down"), this, [this, cueIndex] { m_engine->moveCue(cueIndex, cueIndex + 1); });
    down->setEnabled(cueIndex < cueCount - 1);
    menu->addSeparator();
    menu->addAction(tr("Delete Cue"), this, [this, cueId] { removeCueFromRow(cueId); });
    return menu;
}

// A lower third cue with a reference is edited elsewhere, through lowerThirdEditRequested, because
// its content lives in the lower third and not in the cue. Other cues open the modal dialog. An
// unknown id does nothing.
void CuePlanSidebar::editCue(const QString &cueId)
{
    const Cue *cue = m_runningOrder->find(cueId);
    if (!cue)
        return;
    if (cue->kind == CueKind::lowerThird && !cue->lowerThirdRef.isEmpty()) {
        Q_EMIT lowerThirdEditRequested(cue->lowerThirdRef);
        return;
    }
    AddCueDialog dialog(m_engine, this, cue);
    dialog.exec();
}

void CuePlanSidebar::editNote(const QString &cueId)
{
    const Cue *cue = m_runningOrder->find(cueId);
    if (!cue)
        return;
    // ok tells Cancel from an emptied field: Cancel leaves the note alone, while accepting blank
    // text stores an empty note, the same result as Clear Note.
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(this, tr("Operator Note"),
                                                        tr("Note for \"%1\"").arg(cue->title),
                                                        cue->operatorNote, &ok);
    if (ok)
        m_runningOrder->setCueOperatorNote(cueId, text.trimmed());
}

// Unlike buildCueMenu, which reads the setting itself, this takes unassignedHidden from the
// caller. planName is what the rename field starts with. The menu belongs to parent.
QMenu *CuePlanSidebar::buildPlanMenu(const QString &planId, const QString &planName,
                                     bool unassignedHidden, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(tr("Rename Plan…"), this, [this, planId, planName] {
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("Rename Plan"), tr("Plan name"),
                                                   QLineEdit::Normal, planName, &ok);
        // A blank name is ignored, so a plan cannot lose its name this way.
        if (ok && !text.trimmed().isEmpty())
            m_runningOrder->renameServiceTemplate(planId, text);
    });
    menu->addAction(tr("Delete Plan"), this,
                    [this, planId] { m_runningOrder->deleteServiceTemplate(planId); });
    if (unassignedHidden) {
        menu->addSeparator();
        menu->addAction(tr("Show the Unassigned Heading"), this, [this] {
            QSettings().remove(unassignedHiddenKey);
            rebuildSoon();
        });
    }
    return menu;
}

// These actions change settings and not the running order, so each must ask for a rebuild itself
// before the list shows the change. Cancelling the rename leaves both the setting and the list as
// they were.
QMenu *CuePlanSidebar::buildUnassignedMenu(const QString &headingText, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(tr("Rename…"), this, [this, headingText] {
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("Rename Heading"),
                                                   tr("Heading (leave empty for the usual name)"),
                                                   QLineEdit::Normal, headingText, &ok);
        if (!ok)
            return;
        // Blank text deletes the stored name, so the heading falls back to its usual one.
        if (text.trimmed().isEmpty())
            QSettings().remove(unassignedNameKey);
        else
            QSettings().setValue(unassignedNameKey, text.trimmed());
        rebuildSoon();
    });
    menu->addAction(tr("Remove Heading"), this, [this] {
        QSettings().setValue(unassignedHiddenKey, true);
        rebuildSoon();
    });
    return menu;
}

void CuePlanSidebar::askNewPlan()
{
    // A dialog object is used here instead of the static getText so that its field can be widened
    // before it is shown.
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("New Service Plan"));
    dialog.setLabelText(tr("Plan name"));
    dialog.setTextValue(QStringLiteral("Service Plan"));
    // Wide enough for the window's title bar to show the whole title beside its buttons (the
    // dialog takes its width from its field).
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMinimumWidth(
                std::max(320, dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) * 2));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString text = dialog.textValue();
    if (!text.trimmed().isEmpty())
        m_runningOrder->saveRunningOrderAsServiceTemplate(text);
}

// Clears the menu first, so it can be filled again each time it is needed and the lower thirds
// listed are the current ones.
void CuePlanSidebar::fillAddCueMenu(QMenu *menu)
{
    menu->clear();
    menu->addAction(tr("New Cue…"), this, [this] {
        Cue cue;
        cue.id = newId();
        cue.title = QStringLiteral("New Cue");
        cue.kind = CueKind::custom;
        // The new cue starts with one slide holding a single empty line, so there is a slide to
        // edit.
        cue.slides = {Slide::fromLines({QString()}, QString())};
        m_runningOrder->append(cue);
    });
    menu->addSeparator();
    menu->addAction(icon(QStringLiteral("text.below.photo"), QColor(255, 255, 255, 200), 13),
                    tr("New Lower Third…"), this, [this] { Q_EMIT newLowerThirdRequested(); });
    const QList<LowerThird> &lowerThirds = m_engine->lowerThirdModel().lowerThirds();
    if (lowerThirds.isEmpty())
        return;
    QMenu *add = menu->addMenu(tr("Add Lower Third"));
    for (const LowerThird &lowerThird : lowerThirds) {
        // The id is captured and looked up again on click, so the cue is made from the lower third
        // as it is then. If it has been deleted meanwhile, nothing is added.
        const QString id = lowerThird.id;
        add->addAction(lowerThird.title.isEmpty() ? tr("(untitled)") : lowerThird.title, this,
                       [this, id] {
                           if (const LowerThird *found = m_engine->lowerThirdModel().find(id))
                               m_runningOrder->append(lowerThirdCue(*found));
                       });
    }
}

// Returns a widget without a parent; the caller must place it in a layout or own it. The count
// label is kept in m_selectionCount so that refreshSelectionCount can update it without rebuilding
// the bar.
QWidget *CuePlanSidebar::makeSelectionBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("CueSelectionBar"));
    // Lets the widget paint the background given by its style sheet.
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background:rgba(245,158,11,0.12);"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 5, 12, 5);
    layout->setSpacing(6);
    m_selectionCount = monoLabel(QString(), 9, 1, QColor(245, 158, 11), false);
    refreshSelectionCount();
    layout->addWidget(m_selectionCount);
    layout->addStretch();
    auto *remove = new QToolButton;
    remove->setObjectName(QStringLiteral("CueSelectionDelete"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setText(tr("Delete"));
    remove->setFont(uiFont(11));
    remove->setStyleSheet(QStringLiteral("QToolButton{color:white;background:%1;border:none;"
                                         "border-radius:4px;padding:2px 10px;}")
                                  .arg(QStringLiteral("#c8102e")));
    connect(remove, &QToolButton::clicked, this, &CuePlanSidebar::deleteSelectionFromBar);
    layout->addWidget(remove);
    auto *clear = new QToolButton;
    clear->setObjectName(QStringLiteral("CueSelectionClear"));
    clear->setCursor(Qt::PointingHandCursor);
    clear->setText(tr("Clear"));
    clear->setFont(uiFont(11));
    clear->setStyleSheet(QStringLiteral("QToolButton{color:rgba(255,255,255,0.7);background:"
                                        "transparent;border:1px solid %1;border-radius:4px;"
                                        "padding:2px 10px;}")
                                 .arg(QStringLiteral("#2a2a2a")));
    // Clearing the selection does not touch the cues; the rebuild redraws the rows without their
    // marks.
    connect(clear, &QToolButton::clicked, this, [this] {
        m_cueSelection.clear();
        rebuildCues();
    });
    layout->addWidget(clear);
    return bar;
}

// Does nothing while there is no label, so it may be called before the bar exists.
void CuePlanSidebar::refreshSelectionCount()
{
    if (m_selectionCount)
        m_selectionCount->setText(tr("%1 SELECTED").arg(m_cueSelection.ids().size()));
}

// Decides whether the bar's delete may go ahead. Ids no longer in the running order are skipped,
// and if none are left the answer is no. A single cue that is not live goes without a question;
// two or more cues, or one live cue, need confirmDelete.
bool CuePlanSidebar::confirmCueRemoval(const QStringList &ids)
{
    QStringList titles;
    bool live = false;
    const Cue *liveCue = m_live->liveCue();
    for (const QString &id : ids) {
        if (const Cue *cue = m_runningOrder->find(id)) {
            titles << cue->title;
            live = live || (liveCue && liveCue->id == id);
        }
    }
    if (titles.isEmpty())
        return false;
    if (titles.size() == 1 && !live)
        return true;
    return confirmDelete(this, titles, DeletePlace::service);
}

void CuePlanSidebar::deleteSelectionFromBar()
{
    // The ids are taken before the selection is cleared below, as the loop still needs them.
    const QStringList ids = m_cueSelection.stringsInSet(m_visibleCueIds);
    if (!confirmCueRemoval(ids))
        return;
    m_cueSelection.clear();
    for (const QString &id : ids) {
        // The current cue is forgotten before it is removed, so m_currentCueId does not go on
        // naming a deleted cue.
        if (m_currentCueId == id)
            m_currentCueId.clear();
        m_engine->removeCue(id);
    }
    rebuildCues();
}

// Works on the selection if there is one, otherwise on the current cue. Unlike the bar's button,
// it asks through confirmDelete even for a single cue that is not live.
void CuePlanSidebar::deleteSelectedCues()
{
    QStringList targets;
    if (!m_cueSelection.isEmpty())
        targets = m_cueSelection.stringsInSet(m_visibleCueIds);
    else if (!m_currentCueId.isEmpty())
        targets = {m_currentCueId};
    // kept and titles are filled together, so the names in the question match the cues that are
    // removed. Ids that no longer resolve drop out of both.
    QStringList kept;
    QStringList titles;
    for (const QString &id : std::as_const(targets)) {
        if (const Cue *cue = m_runningOrder->find(id)) {
            kept << id;
            titles << cue->title;
        }
    }
    if (!confirmDelete(this, titles, DeletePlace::service))
        return;
    m_cueSelection.clear();
    if (kept.contains(m_currentCueId))
        m_currentCueId.clear();
    for (const QString &id : std::as_const(kept))
        m_engine->removeCue(id);
    rebuildCues();
}

void CuePlanSidebar::dropCue(const QString &cueId, const QString &planId, const QString &beforeId)
{
    // Only cues of the running order move; anything else names nothing to place.
    if (!m_runningOrder->find(cueId))
        return;
    // A drop on a plan with no cue to go before just assigns the cue to that plan. A drop before a
    // given cue, or one with an empty planId, goes through moveCueInPlan, which is handed the
    // position as well.
    if (!planId.isEmpty() && beforeId.isEmpty())
        m_engine->assignCueToServiceTemplate(cueId, planId);
    else
        m_engine->moveCueInPlan(cueId, planId, beforeId);
}

} // namespace qiv
