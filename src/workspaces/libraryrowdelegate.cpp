/*
 * Paints a library row and tells where its parts lie. The item's rectangle is cut down to the
 * row's box, and the box is divided into text lines and the button. Painting, size hints, tool
 * tips and the view's clicks share these functions, so a changed margin moves them together. The
 * place of a row in the list decides its outer margins, so the first and last rows are taller than
 * equal rows between them.
 */
#include "workspaces/libraryrowdelegate.h"

#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/librarylistmodel.h"
#include "workspaces/panelhelpers.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace qiv {

namespace {

const QColor kRed(0xC8, 0x10, 0x2E);
const QColor kAmber(245, 158, 11);

constexpr int listMargin = 8; // around the rows
constexpr int rowGap = 2;
constexpr int padX = 8; // inside a row's box
constexpr int padY = 4;
constexpr int gap = 6; // between icon, text and button
constexpr int kindIconSize = 13;
constexpr int addIconSize = 16; // the button's icon box, as a tool button draws it
constexpr int addButtonWidth = 18;
constexpr int lineSpacing = 1;

const QFont &titleFont()
{
    // Built on the first call and not at load time, since fonts need the running application;
    // later calls share it.
    static const QFont font = uiFont(12);
    return font;
}

const QFont &artistFont()
{
    static const QFont font = monoFont(9);
    return font;
}

const QFont &hitFont()
{
    static const QFont font = [] {
        QFont italic = uiFont(10);
        italic.setItalic(true);
        return italic;
    }();
    return font;
}

// The text lines' rectangles, laid out as a vertical box would: each line at its font's
// height, the room left over shared out evenly.
QList<QRect> textLines(const QRect &box, bool hasArtist, bool hasHit)
{
    QList<int> heights{QFontMetrics(titleFont()).height()};
    if (hasArtist)
        heights.append(QFontMetrics(artistFont()).height());
    if (hasHit)
        heights.append(QFontMetrics(hitFont()).height());
    const int left = box.left() + padX + kindIconSize + gap;
    // QRect::right() is the last column inside. In a box at 8 that is 200 wide it is 207, so the
    // text runs from 35 to 175 and is 141 wide, hence the + 1 below.
    const int right = box.right() - padX - addButtonWidth - gap;
    const int room = box.height() - 2 * padY;
    int used = lineSpacing * int(heights.size() - 1);
    for (int h : std::as_const(heights))
        used += h;
    // Zero when the fonts need more than the box has; the lines then keep their heights and run
    // past it, and paint() clips them.
    const int extra = std::max(0, room - used);
    QList<QRect> lines;
    int y = box.top() + padY;
    // With three lines and 5 pixels over, the shares are 1, 2 and 2.
    for (qsizetype i = 0; i < heights.size(); ++i) {
        // What does not divide evenly goes to the last lines.
        const int share = extra / int(heights.size())
                          + (i >= heights.size() - extra % heights.size() ? 1 : 0);
        const int h = heights.at(i) + share;
        lines.append(QRect(left, y, std::max(0, right - left + 1), h));
        y += h + lineSpacing;
    }
    return lines;
}

} // namespace

int LibraryRowDelegate::boxHeight(bool hasArtist, bool hasHit)
{
    return 28 + (hasArtist ? 10 : 0) + (hasHit ? 14 : 0);
}

int LibraryRowDelegate::itemHeight(bool hasArtist, bool hasHit, int row, int count)
{
    // Three plain rows are 38, 30 and 36 high; a row alone in the list gets both margins and is
    // 44.
    return boxHeight(hasArtist, hasHit) + (row == 0 ? listMargin : 0)
           + (row == count - 1 ? listMargin : rowGap);
}

QRect LibraryRowDelegate::boxRect(const QRect &item, int row, int count)
{
    // Takes off what itemHeight() added, so the box is boxHeight() high again: a first row of 38
    // gives a box from 8 that is 28 high.
    return item.adjusted(listMargin, row == 0 ? listMargin : 0, -listMargin,
                         row == count - 1 ? -listMargin : -rowGap);
}

QRect LibraryRowDelegate::addButtonRect(const QRect &box)
{
    // The + 1 again allows for right() being inside: a box from 8 to 207 puts the button on 182 to
    // 199, with 8 pixels to its right.
    return QRect(box.right() - padX - addButtonWidth + 1, box.top() + padY, addButtonWidth,
                 box.height() - 2 * padY);
}

QRect LibraryRowDelegate::hitRect(const QRect &box, bool hasArtist, bool hasHit)
{
    if (!hasHit)
        return {};
    // The hit line is the last one that textLines() appends.
    return textLines(box, hasArtist, hasHit).last();
}

void LibraryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const int count = index.model()->rowCount();
    const QRect box = boxRect(option.rect, index.row(), count);
    const QString title = index.data(Qt::DisplayRole).toString();
    const QString artist = index.data(LibraryListModel::ArtistRole).toString();
    const QString hit = index.data(LibraryListModel::HitRole).toString();
    const bool song = index.data(LibraryListModel::SongRole).toBool();
    const bool selected = index.data(LibraryListModel::SelectedRole).toBool();
    const bool previewed = index.data(LibraryListModel::PreviewedRole).toBool();

    QColor border(Qt::transparent);
    QColor background(26, 26, 26, 102);
    QColor iconColour = kRed;
    // Selection wins over preview for the box; a row that is both keeps the red box and shows the
    // preview by its amber icon.
    if (selected) {
        border = QColor(200, 16, 46, 166);
        background = QColor(200, 16, 46, 56);
        iconColour = previewed ? kAmber : kRed;
    } else if (previewed) {
        border = QColor(245, 158, 11, 128);
        background = QColor(245, 158, 11, 38);
        iconColour = kAmber;
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // Half a pixel inwards puts the one pixel pen on pixel centres, so antialiasing does not smear
    // the straight edges over two pixels.
    outline.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter->fillPath(outline, background);
    if (border.alpha() > 0) {
        painter->setPen(QPen(border, 1));
        painter->drawPath(outline);
    }

    const QPixmap kind = iconPixmap(song ? QStringLiteral("music.note")
                                         : QStringLiteral("rectangle.on.rectangle"),
                                    iconColour, kindIconSize);
    painter->drawPixmap(box.left() + padX, box.center().y() - kindIconSize / 2 + 1, kind);

    const QList<QRect> lines = textLines(box, !artist.isEmpty(), !hit.isEmpty());
    // The next rectangle to fill, moved on by drawLine(). The calls must come as title, artist,
    // hit, under the same conditions as given to textLines(); otherwise a text lands in another
    // line's place or at() runs past the list.
    int line = 0;
    auto drawLine = [&](const QString &text, const QFont &font, const QColor &colour, bool elide) {
        const QRect rect = lines.at(line++);
        painter->setFont(font);
        painter->setPen(colour);
        const QString shown
                = elide ? QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()) : text;
        // Holds back a text that was not elided or a line taller than the box.
        painter->setClipRect(rect.intersected(box));
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        painter->setClipping(false);
    };
    if (index.data(LibraryListModel::UnsavedRole).toBool()) {
        // The title is cut first, so that the mark always shows.
        const QString mark = QStringLiteral(" · ") + tr("NOT SAVED");
        const QRect rect = lines.at(line);
        const int markWidth = QFontMetrics(titleFont()).horizontalAdvance(mark);
        const QString cut = QFontMetrics(titleFont()).elidedText(title, Qt::ElideRight,
                                                                 qMax(0, rect.width() - markWidth));
        drawLine(cut + mark, titleFont(), QColor(kAmber), false);
    } else {
        drawLine(title, titleFont(), QColor(255, 255, 255, 230), true);
    }
    if (!artist.isEmpty())
        drawLine(artist, artistFont(), QColor(255, 255, 255, 128), true);
    if (!hit.isEmpty()) {
        QColor hitColour = kRed;
        hitColour.setAlphaF(0.85);
        // A long line is cut at the row's width.
        drawLine(QStringLiteral("“%1”").arg(hit), hitFont(), hitColour, false);
    }

    QColor addColour = kRed;
    addColour.setAlpha(217);
    const QPixmap add = iconPixmap(QStringLiteral("plus.circle.fill"), addColour, addIconSize);
    const QRect button = addButtonRect(box);
    painter->drawPixmap(button.left() + (button.width() - addIconSize) / 2,
                        button.top() + (button.height() - addIconSize) / 2, add);
    painter->restore();
}

QSize LibraryRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const bool hasArtist = !index.data(LibraryListModel::ArtistRole).toString().isEmpty();
    const bool hasHit = !index.data(LibraryListModel::HitRole).toString().isEmpty();
    // The option may come without a width, and then 100 is used. The height must agree with
    // boxRect(), which takes the margins off again.
    return QSize(option.rect.width() > 0 ? option.rect.width() : 100,
                 itemHeight(hasArtist, hasHit, index.row(), index.model()->rowCount()));
}

bool LibraryRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Other help events, and a missing event or row, are left to the base class.
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QRect box = boxRect(option.rect, index.row(), index.model()->rowCount());
    const QString hit = index.data(LibraryListModel::HitRole).toString();
    const bool hasArtist = !index.data(LibraryListModel::ArtistRole).toString().isEmpty();
    QString tip;
    if (addButtonRect(box).contains(event->pos()))
        tip = tr("Add to Cue Plan");
    else if (hitRect(box, hasArtist, !hit.isEmpty()).contains(event->pos()))
        tip = plainTextToolTip(hit);
    // Between the button and the hit line there is nothing to tell, so a tip still open from
    // another spot is closed. Returning true keeps the base class from showing a tip of its own.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}

} // namespace qiv
