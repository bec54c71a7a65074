#pragma once

// The building blocks every section of the detection settings dialog is made of.

#include <QColor>
#include <QPixmap>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace qiv {

class QivSwitch;

namespace detectioncolours {
inline const QColor background(15, 15, 15);
inline const QColor rule(42, 42, 42);
inline const QColor card(26, 26, 26);
inline const QColor footer(8, 8, 8);
inline const QColor accent(200, 16, 46);
inline const QColor amber(245, 158, 11);
inline const QColor green(34, 197, 94);
} // namespace detectioncolours

// A section title in upper case, letter-spaced unless the interface is right to left.
QLabel *sectionHeader(const QString &text);
// The rounded card a section's controls sit on (the caller gives it its layout).
QWidget *settingsCard();
// An 11 px explanatory text, word-wrapped.
QLabel *noteLabel(const QString &text);
// An icon and a text, on a faint background of the colour when tinted.
QWidget *detectionNote(const QString &text, const QString &iconName, const QColor &colour,
                       bool tinted);
// The 16 x 16 radio indicator of back-end and model rows.
QPixmap radioDot(bool on);
void styleDetectionCombo(QComboBox *combo);
// A small outlined tag ("RUNNING", "NEXT START").
QLabel *tagLabel(const QString &text, const QColor &colour);

// A choice row (a button holding a title and a wrapped description) as tall as its text at
// its width, never below `minimumHeight`: a longer translation wraps instead of being cut.
void growWithText(QPushButton *row, int minimumHeight);

// A title and description beside a switch bound to a bool setting: the switch shows the
// stored value (or `fallback`) and writes every toggle back to `key`. Without a key the switch
// is left to the caller.
QHBoxLayout *switchRow(const QString &title, const QString &description, const QString &key,
                       bool fallback, QivSwitch **made = nullptr);

// A large checkable card with a radio dot, a title, a description and, when recommended, a
// green badge (the room and match presets).
QPushButton *presetCard(const QString &objectName, const QString &title,
                        const QString &description, bool recommended, const QString &badgeText);
// The card's dot and title weight for its checked state (connected to its toggled signal).
void showPresetCardState(QPushButton *card, bool checked);
// An amber tag before a note ("CUSTOM").
QWidget *tagNoteRow(const QString &objectName, const QString &text, const QString &tag);
// A checkable "▸ Title" button that opens and closes a section body.
QToolButton *disclosureButton(const QString &text);
// Shows or hides `body` with the disclosure's state and points its arrow.
void bindDisclosure(QToolButton *disclosure, QWidget *body);

// A modal question with an accept button and "Cancel"; true only when accepted.
bool askConfirmation(QWidget *parent, const QString &question, const QString &explanation,
                     const QString &acceptLabel);

} // namespace qiv
