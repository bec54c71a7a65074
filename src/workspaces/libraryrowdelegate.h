#pragma once

#include <QStyledItemDelegate>

namespace qiv {

// Paints a library row: the state's rounded box, the kind icon, title, artist, the lyric hit
// line and the "+" button; tells where the button and the hit line are for clicks and tips.
class LibraryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Height of a row's box: 28, plus 10 with an artist, plus 14 with a hit line.
    static int boxHeight(bool hasArtist, bool hasHit);
    // The height the view gives the row at `row` of `count`: the box and the gaps of the list
    // around it (8 above the first, 2 between rows, 8 below the last).
    static int itemHeight(bool hasArtist, bool hasHit, int row, int count);
    // The row's box inside the item's rectangle.
    static QRect boxRect(const QRect &item, int row, int count);
    // The "+" button inside the row's box.
    static QRect addButtonRect(const QRect &box);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // The hit line's text rectangle inside the box; empty without a hit line.
    static QRect hitRect(const QRect &box, bool hasArtist, bool hasHit);
};

} // namespace qiv
