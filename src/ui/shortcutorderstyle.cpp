/*
 * Adjusts menu shortcuts for right-to-left painting by two routes: drawControl takes a whole menu
 * item, whose shortcut follows a tab, and drawItemText takes a shortcut drawn as a string of its
 * own. Both leave the drawing itself to the base style.
 */
#include "ui/shortcutorderstyle.h"

#include "ui/labels.h"

#include <QKeySequence>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace qiv {

namespace {

// Text that is a key sequence as Qt writes one ("Ctrl+Shift+,", "F5").
bool isKeySequenceText(const QString &text)
{
    // Text that already holds a left-to-right mark (U+200E) is left alone.
    if (text.isEmpty() || text.contains(QChar(0x200E)))
        return false;
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::NativeText);
    // Parsing alone is too lenient, so the text must also survive the round trip: "ctrl+s" parses
    // but does not come back in that spelling.
    return !keys.isEmpty() && keys.toString(QKeySequence::NativeText) == text;
}

} // namespace

void ShortcutOrderStyle::drawControl(ControlElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const qsizetype tab = item ? item->text.indexOf(u'\t') : -1;
    if (element == CE_MenuItem && item && option->direction == Qt::RightToLeft && tab >= 0) {
        // The option is const, so a copy is changed. In "Open\tCtrl+O" the tab is at 4: left(5)
        // keeps "Open" and the tab, mid(5) is "Ctrl+O".
        QStyleOptionMenuItem marked(*item);
        marked.text = item->text.left(tab + 1) + shortcutLabel(item->text.mid(tab + 1));
        QProxyStyle::drawControl(element, &marked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ShortcutOrderStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                      const QPalette &palette, bool enabled, const QString &text,
                                      QPalette::ColorRole textRole) const
{
    // Style sheets draw a menu entry's shortcut themselves, through here.
    const bool mark = painter && painter->layoutDirection() == Qt::RightToLeft
                      && isKeySequenceText(text);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled,
                              mark ? shortcutLabel(text) : text, textRole);
}

} // namespace qiv
