#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace qiv {

// Labels show plain text: heard text, titles and file names are never markup.

// A plain-text label in a font with a style sheet, no word wrap.
QLabel *plainLabel(const QString &text, const QFont &font, const QString &style);

// A label in uiFont(pixelSize), colour as #AARRGGBB on a transparent background.
QLabel *uiLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap);

// A label in monoFont(pixelSize, letterSpacing), no word wrap.
QLabel *monoLabel(const QString &text, int pixelSize, qreal letterSpacing, const QColor &colour,
                  QWidget *parent = nullptr);

// As uiLabel, but the background follows the surrounding style sheet.
QLabel *toolsDialogLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap);

// A key sequence ("Ctrl+,") that reads in its own order inside right-to-left text too,
// where its "+" and "," would otherwise move to the other end.
QString shortcutLabel(const QString &keys);

// A tooltip that shows text from users, imports or other computers literally: Qt would
// otherwise take text that looks like markup for rich text.
QString plainTextToolTip(const QString &text);

// Gives the widget that style sheet unless it has it already: Qt restyles a widget and
// matches its rules again at every call, also with the same sheet. For looks that follow a
// state refreshed by a timer or a signal.
void setStyleSheetWhenChanged(QWidget *widget, const QString &styleSheet);

// A 1 px rule, horizontal or vertical.
QFrame *hairline(bool horizontal);

QPushButton *outlineButton(const QString &text);
QPushButton *filledButton(const QString &text, const QColor &background);
// The main action button, object name "Primary".
QPushButton *primaryButton(const QString &text);

} // namespace qiv
