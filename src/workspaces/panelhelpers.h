#pragma once

#include "model/cue.h"
#include "render/widgets/devicesize.h" // scaledToDevice
#include "ui/clearlayout.h"
#include "ui/labels.h" // plainTextToolTip, plainLabel

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QFrame;
class QLabel;
class QLayout;
class QWidget;

namespace qiv {

// A duration as clock text: "0:05", "59:59", "1:00:00". Negative durations
// show their absolute value.
QString formatClock(double seconds);

// A plain-text label in the mono font with absolute letter spacing (none for
// right-to-left interface languages); colour written as #AARRGGBB.
QLabel *monoLabel(const QString &text, int pixelSize, qreal letterSpacing, const QColor &colour,
                  bool wordWrap);


// A label showing a themed icon.
QLabel *iconLabel(const QString &iconName, const QColor &colour, int size);

// The icon name of a cue kind in the panels.
QString cueKindIcon(CueKind kind);

// A name from the library or an import as the text of a menu entry or button: "&"
// stays a character, not a shortcut mark.
QString menuText(QString text);
// A 1-pixel horizontal rule.
QFrame *divider();
// Sets the widget's style sheet unless it has that one already (setting one restyles and
// repaints the widget and what lies under it).
void setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet);

} // namespace qiv
