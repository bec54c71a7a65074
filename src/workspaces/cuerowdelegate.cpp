#include "workspaces/cuerowdelegate.h"

#include "model/labelcase.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/cueplanmodel.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/cueplanview.h"
#include "workspaces/panelhelpers.h"

#include <QAbstractItemView>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QColor liveRed(0xC8, 0x10, 0x2E);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// A row lays its parts out as a horizontal box would: these margins, this spacing.
constexpr int rowTop = 4;
constexpr int rowBottom = 4;
constexpr int rowRight = 8;
constexpr int spacing = 6;
constexpr int markSize = 12;
constexpr int positionWidth = 18;
constexpr int kindSize = 13;
constexpr int noteSize = 11;
constexpr int deleteIconSize = 12;
constexpr int headingMargin = 12;
constexpr int hintPad = 8;

const QFont &titleFont()
{
    static const QFont font = uiFont(12);
    return font;
}

const QFont &smallFont()
{
    static const QFont font = monoFont(9, 0);
    return font;
}

const QFont &badgeFont()
{
    static const QFont font = [] {
        QFont bold = monoFont(9, 0);
        bold.setWeight(QFont::Bold);
        return bold;
    }();
    return font;
}

const QFont &headingFont()
{
    static const QFont font = monoFont(10, 1.5);
    return font;
}

// The delete button's size, as the tool button of a row reports it.
QSize deleteButtonSize()
{
    static const QSize size = [] {
        QToolButton button;
        button.setStyleSheet(QStringLiteral("border:none;background:transparent;"));
        button.setIcon(qiv::icon(QStringLiteral("trash"), white(110), deleteIconSize));
        button.setIconSize(QSize(deleteIconSize, deleteIconSize));
        button.ensurePolished();
        return button.sizeHint();
    }();
    return size;
}

// Laid-out texts, by font and text: rows repaint the same texts over and over.
const QStaticText &laidOut(const QFont &font, const QString &text)
{
    static QHash<QFont, QHash<QString, QStaticText>> cache;
    static int entries = 0;
    QHash<QString, QStaticText> &ofFont = cache[font];
    auto it = ofFont.find(text);
    if (it != ofFont.end())
        return *it;
    if (entries > 4096) {
        for (auto &texts : cache)
            texts.clear();
        entries = 0;
    }
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    ++entries;
    return *ofFont.insert(text, laid);
}

int textWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(laidOut(font, text).size().width()));
}

// The badge holds its word as laid out: letters from a fallback font (Arabic) stand taller
// than the badge font's own.
QSize badgeSize()
{
    const QFontMetrics metrics(badgeFont());
    const QSizeF word = laidOut(badgeFont(), CuePlanSidebar::tr("LIVE")).size();
    return {int(std::ceil(word.width())) + 8,
            std::max(metrics.height(), int(std::ceil(word.height()))) + 2};
}

// The elided title of a row, kept for the widths it was asked for.
QString elided(const QFont &font, const QString &text, int width)
{
    static QHash<QString, QString> cache;
    const QString key = QString::number(width) + u'|' + text;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 4096)
        cache.clear();
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    cache.insert(key, shown);
    return shown;
}

} // namespace

CueRowParts CueRowDelegate::rowParts(const QRect &row, const CueRowState &state,
                                     Qt::LayoutDirection direction)
{
    CueRowParts parts;
    parts.content = row.adjusted(state.live ? 10 : 8, rowTop, -rowRight, -rowBottom);
    const int top = parts.content.top();
    const int height = parts.content.height();
    const auto cell = [&](int x, int width) { return QRect(x, top, width, height); };
    int x = parts.content.left();
    parts.mark = cell(x, markSize);
    x += markSize + spacing;
    parts.position = cell(x, positionWidth);
    x += positionWidth + spacing;
    parts.kind = cell(x, kindSize);
    x += kindSize + spacing;
    const int titleLeft = x;

    int right = parts.content.right() + 1;
    const QSize remove = deleteButtonSize();
    parts.remove = QRect(right - remove.width(), top + (height - remove.height()) / 2,
                         remove.width(), remove.height());
    right -= remove.width() + spacing;
    if (state.live) {
        const QSize badge = badgeSize();
        parts.badge = QRect(right - badge.width(), top + (height - badge.height()) / 2,
                            badge.width(), badge.height());
        right -= badge.width() + spacing;
    }
    const int countWidth = textWidth(smallFont(), QString::number(state.slideCount));
    parts.count = cell(right - countWidth, countWidth);
    right -= countWidth + spacing;
    if (state.timing) {
        const int width = textWidth(smallFont(), state.timing->text);
        parts.timing = cell(right - width, width);
        right -= width + spacing;
    }
    if (!state.operatorNote.isEmpty()) {
        parts.note = cell(right - noteSize, noteSize);
        right -= noteSize + spacing;
    }
    parts.title = cell(titleLeft, std::max(0, right - titleLeft));
    if (direction == Qt::RightToLeft) {
        for (QRect *part : {&parts.mark, &parts.position, &parts.kind, &parts.title, &parts.note,
                            &parts.timing, &parts.count, &parts.badge, &parts.remove}) {
            if (!part->isNull())
                *part = QStyle::visualRect(direction, row, *part);
        }
    }
    return parts;
}

namespace {

void drawIcon(QPainter *painter, const QRect &cell, const QString &name, const QColor &colour,
              int size)
{
    const QPixmap pixmap = iconPixmap(name, colour, size);
    painter->drawPixmap(cell.left(), cell.top() + (cell.height() - size) / 2, pixmap);
}

// One line of text in a cell, centred vertically, aligned left, right or in the middle;
// right to left, left and right change places.
void drawText(QPainter *painter, const QRect &cell, const QFont &font, const QColor &colour,
              const QString &text, int flags = Qt::AlignLeft | Qt::AlignVCenter,
              Qt::LayoutDirection direction = Qt::LeftToRight)
{
    if (text.isEmpty())
        return;
    if (direction == Qt::RightToLeft && !(flags & Qt::AlignHCenter))
        flags ^= Qt::AlignLeft | Qt::AlignRight;
    const QStaticText &laid = laidOut(font, text);
    const QSizeF size = laid.size();
    double x = cell.left();
    if (flags & Qt::AlignRight)
        x = cell.right() + 1 - size.width();
    else if (flags & Qt::AlignHCenter)
        x = cell.left() + (cell.width() - size.width()) / 2;
    // Centred by the height the text takes as laid out, fallback fonts' letters included.
    const double height = std::max(QFontMetricsF(font).height(), size.height());
    const double y = cell.top() + (cell.height() - height) / 2;
    painter->setFont(font);
    painter->setPen(colour);
    if (size.width() <= cell.width()) {
        painter->drawStaticText(QPointF(x, y), laid);
        return;
    }
    painter->save();
    painter->setClipRect(cell, Qt::IntersectClip);
    painter->drawStaticText(QPointF(x, y), laid);
    painter->restore();
}

// The chevron that points on along the reading direction.
QString forwardChevron(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? QStringLiteral("chevron.left")
                                        : QStringLiteral("chevron.right");
}

const CuePlanItem *itemAt(const QModelIndex &index)
{
    const auto *model = qobject_cast<const CuePlanModel *>(index.model());
    if (!model || index.row() < 0 || index.row() >= model->rowCount())
        return nullptr;
    return &model->item(index.row());
}

} // namespace

int CueRowDelegate::cueRowHeight()
{
    static const int height = [] {
        int content = std::max({markSize, kindSize, QFontMetrics(titleFont()).height(),
                                QFontMetrics(smallFont()).height(), badgeSize().height(),
                                deleteButtonSize().height()});
        return content + rowTop + rowBottom;
    }();
    return height;
}

int CueRowDelegate::headingHeight()
{
    return 30;
}

int CueRowDelegate::hintHeight()
{
    return QFontMetrics(smallFont()).height() + 2 * hintPad;
}

int CueRowDelegate::lineHeight(const CuePlanItem &item)
{
    switch (item.kind) {
    case CuePlanItem::Kind::heading:
        return headingHeight();
    case CuePlanItem::Kind::hint:
        return hintHeight();
    case CuePlanItem::Kind::cue:
        break;
    }
    return cueRowHeight();
}

QRect CueRowDelegate::deleteButtonRect(const QRect &row, Qt::LayoutDirection direction)
{
    return rowParts(row, CueRowState(), direction).remove;
}

QSize CueRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const CuePlanItem *item = itemAt(index);
    return QSize(option.rect.width() > 0 ? option.rect.width() : 100,
                 item ? lineHeight(*item) : cueRowHeight());
}

void CueRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const CuePlanItem *item = itemAt(index);
    if (!item)
        return;
    painter->save();
    switch (item->kind) {
    case CuePlanItem::Kind::heading: {
        paintHeading(painter, option.rect, *item, option.direction);
        // A heading that takes a drop (an empty unassigned section) shows the line under it.
        const auto *view = qobject_cast<const CuePlanView *>(option.widget);
        if (view && view->dropRow() == index.row())
            painter->fillRect(QRect(option.rect.left(), option.rect.bottom() - 1,
                                    option.rect.width(), 2),
                              liveRed);
        break;
    }
    case CuePlanItem::Kind::hint:
        paintHint(painter, option.rect);
        break;
    case CuePlanItem::Kind::cue: {
        const auto *view = qobject_cast<const CuePlanView *>(option.widget);
        paintCueRow(painter, option, *item,
                    !view || view->dropRow() != index.row() ? DropLine::none
                    : view->dropBelow()                      ? DropLine::below
                                                             : DropLine::above);
        break;
    }
    }
    painter->restore();
}

void CueRowDelegate::paintCueRow(QPainter *painter, const QStyleOptionViewItem &option,
                                 const CuePlanItem &item, DropLine dropLine) const
{
    const CueRowState &state = item.state;
    const QRect &rect = option.rect;
    const Qt::LayoutDirection direction = option.direction;
    const bool live = state.live;
    const bool hovered = option.state & QStyle::State_MouseOver;
    QColor background(Qt::transparent);
    if (live)
        background = QColor(200, 16, 46, 82);
    else if (hovered)
        background = white(13);
    else if (state.current)
        background = QColor(0, 122, 255, 56);

    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect), 4, 4);
    if (background.alpha() > 0)
        painter->fillPath(box, background);
    if (dropLine == DropLine::above)
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 2), liveRed);
    else if (dropLine == DropLine::below)
        painter->fillRect(QRect(rect.left(), rect.bottom() - 1, rect.width(), 2), liveRed);
    if (live) {
        painter->save();
        painter->setClipPath(box);
        painter->fillRect(QStyle::visualRect(direction, rect,
                                             QRect(rect.left(), rect.top(), 4, rect.height())),
                          liveRed);
        painter->restore();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(liveRed, 1.5));
        painter->drawRoundedRect(QRectF(rect).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }

    const CueRowParts parts = rowParts(rect, state, direction);
    const int leading = Qt::AlignLeft | Qt::AlignVCenter;
    if (state.selected)
        drawIcon(painter, parts.mark, QStringLiteral("checkmark"), QColor(0, 122, 255), markSize);
    else
        drawIcon(painter, parts.mark, forwardChevron(direction), white(64), markSize);
    drawText(painter, parts.position, smallFont(), white(89),
             QString::asprintf("%02d", state.index + 1), Qt::AlignRight | Qt::AlignVCenter,
             direction);
    drawIcon(painter, parts.kind, cueKindIcon(state.kind), live ? liveRed : white(140), kindSize);
    drawText(painter, parts.title, titleFont(), live ? white(255) : white(230),
             elided(titleFont(), state.title, parts.title.width()), leading, direction);
    if (!state.operatorNote.isEmpty())
        drawIcon(painter, parts.note, QStringLiteral("note.text"), white(140), noteSize);
    if (state.timing)
        drawText(painter, parts.timing, smallFont(), state.timing->colour, state.timing->text,
                 leading, direction);
    drawText(painter, parts.count, smallFont(), white(77), QString::number(state.slideCount),
             leading, direction);
    if (live) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(liveRed);
        const qreal radius = std::min(7.0, parts.badge.height() / 2.0);
        painter->drawRoundedRect(QRectF(parts.badge), radius, radius);
        drawText(painter, parts.badge, badgeFont(), Qt::white, CuePlanSidebar::tr("LIVE"),
                 Qt::AlignCenter);
    }
    const QRect &remove = parts.remove;
    drawIcon(painter,
             QRect(remove.left() + (remove.width() - deleteIconSize) / 2, remove.top(),
                   deleteIconSize, remove.height()),
             QStringLiteral("trash"), white(110), deleteIconSize);
}

void CueRowDelegate::paintHeading(QPainter *painter, const QRect &rect, const CuePlanItem &item,
                                  Qt::LayoutDirection direction) const
{
    const auto visual
            = [&](const QRect &logical) { return QStyle::visualRect(direction, rect, logical); };
    painter->fillRect(rect, QColor(26, 26, 26, 128));
    if (item.isPlan)
        painter->fillRect(visual(QRect(rect.left(), rect.top(), 2, rect.height())),
                          QColor(200, 16, 46, 153));
    const QRect content = rect.adjusted(headingMargin, 5, -headingMargin, -5);
    int x = content.left();
    const auto cell
            = [&](int width) { return visual(QRect(x, content.top(), width, content.height())); };
    drawIcon(painter, cell(markSize),
             item.folded ? forwardChevron(direction) : QStringLiteral("chevron.down"), white(140),
             markSize);
    x += markSize + spacing;
    if (item.isPlan) {
        drawIcon(painter, cell(markSize), QStringLiteral("list.bullet.rectangle"), liveRed,
                 markSize);
        x += markSize + spacing;
    }
    const QString count = QString::number(item.count);
    const int countWidth = textWidth(smallFont(), count);
    drawText(painter,
             visual(QRect(content.right() + 1 - countWidth, content.top(), countWidth,
                          content.height())),
             smallFont(), white(102), count, Qt::AlignLeft | Qt::AlignVCenter, direction);
    const int nameRight = content.right() + 1 - countWidth - spacing;
    drawText(painter, visual(QRect(x, content.top(), std::max(0, nameRight - x), content.height())),
             headingFont(), white(217), upperCaseLabel(item.name), Qt::AlignLeft | Qt::AlignVCenter,
             direction);
}

void CueRowDelegate::paintHint(QPainter *painter, const QRect &rect) const
{
    drawText(painter, rect.adjusted(0, hintPad, 0, -hintPad), smallFont(), white(89),
             CuePlanSidebar::tr("  (drag cues here to add to this plan)"));
}

bool CueRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                               const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const CuePlanItem *item = itemAt(index);
    if (!event || event->type() != QEvent::ToolTip || !item
        || item->kind != CuePlanItem::Kind::cue)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const CueRowParts parts = rowParts(option.rect, item->state, option.direction);
    QString tip;
    if (parts.remove.contains(event->pos()))
        tip = CuePlanSidebar::tr("Delete this cue");
    else if (!item->state.operatorNote.isEmpty() && parts.note.contains(event->pos()))
        tip = plainTextToolTip(item->state.operatorNote);
    else if (item->state.timing && parts.timing.contains(event->pos()))
        tip = item->state.timing->toolTip;
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}

} // namespace qiv
