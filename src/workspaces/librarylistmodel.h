#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

namespace qiv {

// One row of the library list: what it shows of an entry.
struct LibraryRow
{
    QString id;
    QString title;
    QString artist;
    QString hit; // the lyric line that matched the search, trimmed; empty for none
    bool song = true;
    bool unsaved = false; // kept in memory: the library file has not taken it yet

    bool operator==(const LibraryRow &other) const = default;
};

// The rows of the library list, with the marks (selected, previewed) they are painted with.
class LibraryListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ArtistRole,
        HitRole,
        SongRole,
        SelectedRole,
        PreviewedRole,
        UnsavedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces the rows; the views are reset only when they differ from the shown ones.
    // Returns whether they did.
    bool setRows(QList<LibraryRow> rows);
    // Changes the marks; only the rows whose marks change are repainted.
    void setMarks(const QSet<QString> &selected, const QString &previewed);

    const QList<LibraryRow> &rows() const { return m_rows; }
    const LibraryRow &row(int index) const { return m_rows.at(index); }
    bool isSelected(const QString &id) const { return m_selected.contains(id); }
    bool isPreviewed(const QString &id) const { return !id.isEmpty() && id == m_previewed; }

private:
    QList<LibraryRow> m_rows;
    QSet<QString> m_selected;
    QString m_previewed;
};

} // namespace qiv
