/*
 * Keeps a multi-selection as an unordered set of ids; the list order comes from the caller with
 * the calls that need it. click changes the set and, except for a Shift range, moves the anchor.
 * retain brings both in line after the list has changed.
 */
#include "ui/tileselection.h"

namespace qiv {

int TileSelection::click(const QString &id, const QStringList &orderedIds,
                         Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        // remove returns false when the id was not in the set, and that is the case in which it is
        // added.
        if (!m_ids.remove(id))
            m_ids.insert(id);
        m_anchor = id;
        return 0;
    }
    if (modifiers & Qt::ShiftModifier && !m_anchor.isEmpty()) {
        const qsizetype from = orderedIds.indexOf(m_anchor);
        const qsizetype to = orderedIds.indexOf(id);
        if (from >= 0 && to >= 0) {
            // The range is added to the selection and the anchor stays. With a, b, c, d, anchor d
            // and a click on b, indexes 1 to 3 are inserted.
            for (qsizetype i = qMin(from, to); i <= qMax(from, to); ++i)
                m_ids.insert(orderedIds.at(i));
            return 0;
        }
    }
    m_ids = {id};
    m_anchor = id;
    return 1;
}

QStringList TileSelection::stringsInSet(const QStringList &orderedIds) const
{
    QStringList selected;
    for (const QString &id : orderedIds) {
        if (m_ids.contains(id))
            selected.append(id);
    }
    return selected;
}

void TileSelection::retain(const QStringList &orderedIds)
{
    if (m_ids.isEmpty() || orderedIds.isEmpty()) {
        m_ids.clear();
    } else {
        const QSet<QString> listed(orderedIds.cbegin(), orderedIds.cend());
        m_ids.intersect(listed);
    }
    if (!orderedIds.contains(m_anchor))
        m_anchor.clear();
}

void TileSelection::clear()
{
    m_ids.clear();
    m_anchor.clear();
}

void TileSelection::remove(const QString &id)
{
    m_ids.remove(id);
    if (m_anchor == id)
        m_anchor.clear();
}

} // namespace qiv
