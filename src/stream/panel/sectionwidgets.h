#pragma once

// The small widgets every section of the stream panel shares.

#include <QColor>
#include <QString>

class QComboBox;
class QLabel;
class QLayout;
class QPushButton;

namespace qiv {

class QivSwitch;

QLabel *sectionTextLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap);
QLabel *sectionMonoLabel(const QString &text, int pixelSize, const QColor &colour,
                         qreal letterSpacing);
// The upper-case title of a section.
QLabel *sectionTitleLabel(const QString &text);
// A flat button on the colour, #1A1A1A when the colour is invalid.
QPushButton *sectionButton(const QString &text, const QColor &colour = QColor());
void styleSectionCombo(QComboBox *combo);
// A flat text button in the colour, left aligned, dimmed while disabled.
QPushButton *sectionLinkButton(const QString &text, const QColor &colour);
// A switch with white 12 px text.
class QivSwitch;
QivSwitch *sectionSwitch(const QString &text);
// Takes every item out of the layout; widgets are hidden and deleted later, nested layouts
// emptied the same way.
void discardLayoutItems(QLayout *layout);
// "Off" for 0 or less, else "%1 s".
QString delaySecondsText(int seconds);

} // namespace qiv
