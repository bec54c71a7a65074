#pragma once

#include "model/cue.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

struct CueTimingLog;

// The timing text of a cue row: planned length, or how long the cue ran against it.
struct CueRowTiming
{
    QString text;
    QColor colour;
    QString toolTip;

    bool operator==(const CueRowTiming &) const = default;
};

// None when the cue has neither a planned nor a measured length.
std::optional<CueRowTiming> cueRowTiming(const Cue &cue, const CueTimingLog &log);

// Everything a cue row shows; a row is repainted only when this changes.
struct CueRowState
{
    bool live = false;
    bool selected = false;
    bool current = false;
    int index = -1; // running-order position
    CueKind kind = CueKind::custom;
    QString title;
    QString operatorNote;
    std::optional<CueRowTiming> timing;
    int slideCount = 0;

    bool operator==(const CueRowState &) const = default;
};

// One line of the cue plan: a section's heading, a cue row, or the hint of an empty plan.
struct CuePlanItem
{
    enum class Kind { heading, cue, hint };

    Kind kind = Kind::cue;
    QString planId; // the section's plan; empty for the unassigned section
    // A heading: the section's name as given, its number of rows, whether it is folded.
    QString name;
    int count = 0;
    bool isPlan = false;
    bool folded = false;
    // A cue row.
    QString cueId;
    CueRowState state;

    bool operator==(const CuePlanItem &) const = default;
    // The same line, whatever it shows: the same kind in the same section, and for a cue
    // row the same cue at the same place among that cue's rows of the section.
    bool sameLine(const CuePlanItem &other) const;
    int occurrence = 0; // how many rows of the same cue come before it in its section
};

// The lines of the cue plan in screen order. A new list replaces only what differs from the
// shown one: rows removed and inserted where the order changed, repaints where only what a
// row shows did.
class CuePlanModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setItems(QList<CuePlanItem> items);
    // Replaces one line that stays in its place; repainted only when it shows something else.
    void setItem(int row, const CuePlanItem &item);
    const QList<CuePlanItem> &items() const { return m_items; }
    const CuePlanItem &item(int row) const { return m_items.at(row); }
    // The first row of that cue in that section, or -1.
    int rowOf(const QString &cueId, const QString &planId = QString()) const;
    // The heading of that section, or -1.
    int headingRow(const QString &planId) const;
    // The rows under a heading (cue rows and the hint), as a range [first, last].
    std::pair<int, int> bodyRows(int headingRow) const;

private:
    QList<CuePlanItem> m_items;
};

} // namespace qiv
