/*
 * Draws one clickable tile whose frame follows a state number and hands mouse input to function
 * objects set from outside. Input handlers never change the state themselves: the look changes
 * when setState is called. The LIVE badge is a child label that resizeEvent keeps in the top right
 * corner.
 */
#include "workspaces/versetile.h"

#include "ui/fonts.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>

namespace qiv {

VerseTile::VerseTile(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("VerseTile"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Click to preview · double-click to go live"));
    liveBadge = new QLabel(tr("LIVE"), this);
    QFont badgeFont = monoFont(9);
    badgeFont.setWeight(QFont::Bold);
    liveBadge->setFont(badgeFont);
    liveBadge->setStyleSheet(QStringLiteral("QLabel{color:white;background:%1;border:none;"
                                            "border-radius:3px;padding:2px 5px;}")
                                     .arg(QStringLiteral("#c8102e")));
    liveBadge->hide();
}

void VerseTile::setState(int state)
{
    // m_state starts at -1, so a first setState(0) still gets past this test and applies a style.
    if (state == m_state)
        return;
    m_state = state;
    struct Look
    {
        QColor background;
        int borderWidth;
        QColor border;
    };
    static const Look looks[] = {
            {QColor(26, 26, 26, 102), 1, QColor(0x2a, 0x2a, 0x2a)},
            {QColor(26, 26, 26, 217), 2, QColor(0xf5, 0x9e, 0x0b)},
            {QColor(200, 16, 46, 64), 3, QColor(0xc8, 0x10, 0x2e)},
    };
    // The same opacities as in the colours above, as style sheet text: 102/255 is 0.4, 217/255 is
    // 0.85 and 64/255 is about 0.25.
    static const char *const alphas[] = {"0.4", "0.85", "0.25"};
    const int index = qBound(0, state, 2);
    const Look &look = looks[index];
    setStyleSheet(QStringLiteral("QFrame#VerseTile{background:rgba(%1,%2,%3,%4);border:%5px solid "
                                 "%6;border-radius:4px;}QFrame#VerseTile "
                                 "QLabel{border:none;background:transparent;}")
                          .arg(look.background.red())
                          .arg(look.background.green())
                          .arg(look.background.blue())
                          .arg(QLatin1String(alphas[index]))
                          .arg(look.borderWidth)
                          .arg(look.border.name()));
    liveBadge->setVisible(state == 2);
    if (state == 2)
        liveBadge->raise();
}

void VerseTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers a double-click as press, release, double-click, release, so onClick runs before
    // onDoubleClick and once more after it. The base call below needs the tile to outlive the
    // callback.
    if (event->button() == Qt::LeftButton && onClick)
        onClick(event->modifiers());
    QFrame::mouseReleaseEvent(event);
}

void VerseTile::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
    QFrame::mouseDoubleClickEvent(event);
}

void VerseTile::contextMenuEvent(QContextMenuEvent *event)
{
    if (onContextMenu)
        onContextMenu(event->globalPos());
}

void VerseTile::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The size must be settled before the move, which uses it: a tile 200 wide with a badge 40
    // wide puts it at x = 155.
    liveBadge->adjustSize();
    liveBadge->move(width() - liveBadge->width() - 5, 5);
    liveBadge->raise();
}

} // namespace qiv
