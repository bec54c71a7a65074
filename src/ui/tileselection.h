#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// The multi-selection of a list of rows or tiles, kept as ids with an anchor.
class TileSelection
{
public:
    // Ctrl/Meta toggles (0); Shift with an anchor in the list extends from the
    // anchor (0); anything else selects only the id (1, a plain click).
    int click(const QString &id, const QStringList &orderedIds, Qt::KeyboardModifiers modifiers);
    // The selected ids in list order.
    QStringList stringsInSet(const QStringList &orderedIds) const;
    // Keeps only the selected ids found in the list; drops an anchor not in it.
    void retain(const QStringList &orderedIds);
    void clear();
    // Drops one id, and the anchor when it is that id.
    void remove(const QString &id);

    const QSet<QString> &ids() const { return m_ids; }
    QString anchor() const { return m_anchor; }
    bool contains(const QString &id) const { return m_ids.contains(id); }
    bool isEmpty() const { return m_ids.isEmpty(); }

private:
    QSet<QString> m_ids;
    QString m_anchor;
};

} // namespace qiv
