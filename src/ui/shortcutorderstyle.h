#pragma once

#include <QProxyStyle>

namespace qiv {

// The application's style right to left: the shortcut beside a menu entry reads in its own
// order ("Ctrl+,", not ",+Ctrl"), as shortcutLabel gives it.
class ShortcutOrderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

} // namespace qiv
