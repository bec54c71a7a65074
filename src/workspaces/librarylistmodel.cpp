/*
 * Serves a flat list of rows to a view and keeps the selected and previewed marks apart from them,
 * by entry id. New rows reset the model, whereas new marks are announced row by row, so a click
 * does not reset the view. The marks survive a change of rows, since setRows() leaves them alone.
 */
#include "workspaces/librarylistmodel.h"

#include <QHash>

namespace qiv {

int LibraryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LibraryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const LibraryRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case IdRole:
        return row.id;
    case ArtistRole:
        return row.artist;
    case HitRole:
        return row.hit;
    case SongRole:
        return row.song;
    case SelectedRole:
        return isSelected(row.id);
    case PreviewedRole:
        return isPreviewed(row.id);
    case UnsavedRole:
        return row.unsaved;
    default:
        return {};
    }
}

bool LibraryListModel::setRows(QList<LibraryRow> rows)
{
    if (rows == m_rows)
        return false;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    return true;
}

void LibraryListModel::setMarks(const QSet<QString> &selected, const QString &previewed)
{
    if (selected == m_selected && previewed == m_previewed)
        return;
    // The ids whose marks differ, then their rows.
    QSet<QString> changed = selected;
    // Both sets together, less what they share: with a and b marked before and b and c now, b
    // drops out and the rows of a and c are repainted.
    changed.unite(m_selected);
    for (const QString &id : selected) {
        if (m_selected.contains(id))
            changed.remove(id);
    }
    if (previewed != m_previewed) {
        changed.insert(previewed);
        changed.insert(m_previewed);
    }
    // Stored before the signals go out, because a view answers them by reading the marks back
    // through data().
    m_selected = selected;
    m_previewed = previewed;
    const QList<int> roles{SelectedRole, PreviewedRole};
    for (int i = 0; i < m_rows.size(); ++i) {
        if (changed.contains(m_rows.at(i).id))
            Q_EMIT dataChanged(index(i), index(i), roles);
    }
}

} // namespace qiv
