/*
 * Holds the cue plan as one flat list of heading and cue lines, and works out the timing text
 * shown on a cue's row. A new list given to setItems is compared with the old one by line
 * identity, so unchanged lines at both ends keep their rows and just the middle is removed and
 * inserted. Content changes on kept lines go out as dataChanged. The lookup methods turn cue and
 * plan ids into row numbers, which hold until the next setItems.
 */
#include "workspaces/cueplanmodel.h"

#include "engine/cuetiminglog.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/panelhelpers.h"

#include <algorithm>

namespace qiv {

namespace {

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

} // namespace

// Returns nothing when the cue has neither a planned nor a measured length, so the row shows no
// time.
std::optional<CueRowTiming> cueRowTiming(const Cue &cue, const CueTimingLog &log)
{
    const double planned = cue.plannedSeconds;
    const double measured = log.seconds.value(cue.id, 0.0);
    if (!(planned > 0) && !(measured > 0))
        return std::nullopt;
    // While the cue is being timed its measured value is left aside: the row shows the planned
    // length, in red.
    const bool timed = log.running && log.currentCueId == cue.id;
    const bool hasMeasured = !timed && measured > 0;
    const QString ranTip = CuePlanSidebar::tr("How long this item ran, against its planned length");
    if (!hasMeasured) {
        return CueRowTiming{formatClock(planned), timed ? QColor(200, 16, 46, 230) : white(102),
                            CuePlanSidebar::tr("Planned length in the rundown")};
    }
    // A plan under one second counts as no plan, so the measured time stands alone.
    if (planned < 1)
        return CueRowTiming{formatClock(measured), white(115), ranTip};
    // Five seconds either way is tolerated. With 180 planned, 186 is red (over = 6), 174 is green
    // (over = -6) and 185 stays neutral.
    const double over = measured - planned;
    const QColor colour = over > 5    ? QColor(200, 16, 46, 230)
                          : over < -5 ? QColor(76, 217, 100, 204)
                                      : white(115);
    return CueRowTiming{formatClock(measured) + QStringLiteral(" / ") + formatClock(planned),
                        colour, ranTip};
}

// Compares identity, not content: a changed title is still the same line. occurrence tells apart
// repeats of one cue within a plan.
bool CuePlanItem::sameLine(const CuePlanItem &other) const
{
    if (kind != other.kind || planId != other.planId)
        return false;
    return kind != Kind::cue || (cueId == other.cueId && occurrence == other.occurrence);
}

int CuePlanModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant CuePlanModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size() || role != Qt::DisplayRole)
        return {};
    const CuePlanItem &item = m_items.at(index.row());
    return item.kind == CuePlanItem::Kind::cue ? item.state.title : item.name;
}

// For A B C D becoming A X C D, head is 1 and tail is 2, so one row is removed and one inserted at
// row 1. Views keep their state for A, C and D.
void CuePlanModel::setItems(QList<CuePlanItem> items)
{
    // The lines kept at both ends; the middle is taken out and the new middle put in.
    const qsizetype shorter = std::min(m_items.size(), items.size());
    qsizetype head = 0;
    while (head < shorter && m_items.at(head).sameLine(items.at(head)))
        ++head;
    qsizetype tail = 0;
    // Stopping at shorter - head keeps the two ends from overlapping. For A A becoming A, head is
    // 1 and tail stays 0, so one row is removed.
    while (tail < shorter - head
           && m_items.at(m_items.size() - 1 - tail).sameLine(items.at(items.size() - 1 - tail)))
        ++tail;

    const qsizetype removed = m_items.size() - head - tail;
    if (removed > 0) {
        // The last row is inclusive, hence the - 1. The list may change only between the begin and
        // end calls.
        beginRemoveRows(QModelIndex(), int(head), int(head + removed - 1));
        m_items.remove(head, removed);
        endRemoveRows();
    }
    const qsizetype inserted = items.size() - head - tail;
    if (inserted > 0) {
        beginInsertRows(QModelIndex(), int(head), int(head + inserted - 1));
        for (qsizetype i = 0; i < inserted; ++i)
            m_items.insert(head + i, items.at(head + i));
        endInsertRows();
    }
    // What the kept lines show.
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Inserted rows already hold their new content. Both lists are now the same length, so i
        // is valid in each.
        if (i >= head && i < head + inserted)
            continue;
        if (m_items.at(i) == items.at(i))
            continue;
        m_items[i] = items.at(i);
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed);
    }
}

// Replaces one row in place. An equal item sends no signal, which spares a repaint.
void CuePlanModel::setItem(int row, const CuePlanItem &item)
{
    if (row < 0 || row >= m_items.size() || m_items.at(row) == item)
        return;
    m_items[row] = item;
    Q_EMIT dataChanged(index(row), index(row));
}

// The plan is part of the match, as is the kind. If the cue occurs more than once in the plan, the
// first row is returned; -1 means none.
int CuePlanModel::rowOf(const QString &cueId, const QString &planId) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const CuePlanItem &item = m_items.at(i);
        if (item.kind == CuePlanItem::Kind::cue && item.cueId == cueId && item.planId == planId)
            return int(i);
    }
    return -1;
}

int CuePlanModel::headingRow(const QString &planId) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const CuePlanItem &item = m_items.at(i);
        if (item.kind == CuePlanItem::Kind::heading && item.planId == planId)
            return int(i);
    }
    return -1;
}

// Gives the first and last rows below the heading, both inclusive. An empty section has last
// before first: a heading at row 4 with no lines gives {5, 4}. headingRow must be a real row, so
// check for -1 from headingRow() first.
std::pair<int, int> CuePlanModel::bodyRows(int headingRow) const
{
    int last = headingRow;
    while (last + 1 < m_items.size()
           && m_items.at(last + 1).kind != CuePlanItem::Kind::heading
           && m_items.at(last + 1).planId == m_items.at(headingRow).planId)
        ++last;
    return {headingRow + 1, last};
}

} // namespace qiv
