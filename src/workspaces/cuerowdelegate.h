#pragma once

#include <QStyledItemDelegate>

namespace qiv {

struct CuePlanItem;
struct CueRowState;

// Where the parts of a cue row go, as a horizontal box would lay them out.
struct CueRowParts
{
    QRect content; // inside the margins
    QRect mark, position, kind, title, note, timing, count, badge, remove;
};

// Paints the lines of the cue plan: a cue row (selection mark, position, kind icon, title,
// note mark, timing, slide count, LIVE badge, delete button; the live row's red bar and
// outline), a section heading (chevron, plan icon, name, count) and an empty plan's hint;
// tells where a row's delete button is and shows the rows' tool tips.
class CueRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static int cueRowHeight();
    static int headingHeight();
    static int hintHeight();
    static int lineHeight(const CuePlanItem &item);
    // Right to left, the parts are mirrored inside the row.
    static CueRowParts rowParts(const QRect &row, const CueRowState &state,
                                Qt::LayoutDirection direction = Qt::LeftToRight);
    // The delete button inside a cue row's rectangle.
    static QRect deleteButtonRect(const QRect &row,
                                  Qt::LayoutDirection direction = Qt::LeftToRight);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // Where a row shows the insertion line of a drag over the list.
    enum class DropLine { none, above, below };
    void paintCueRow(QPainter *painter, const QStyleOptionViewItem &option,
                     const CuePlanItem &item, DropLine dropLine) const;
    void paintHeading(QPainter *painter, const QRect &rect, const CuePlanItem &item,
                      Qt::LayoutDirection direction) const;
    void paintHint(QPainter *painter, const QRect &rect) const;
};

} // namespace qiv
