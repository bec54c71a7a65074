#pragma once

// The stream panel's shared widgets and style functions; every page uses them.

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QString>

#include <functional>

class QFrame;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace qiv {

// A label that paints its text elided at the right end; the text itself never changes, and
// layouts may squeeze it to 24 px.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    ~ElidedLabel() override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A combo box that can fill its list just before it opens.
class LazyCombo : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    ~LazyCombo() override;
    void showPopup() override;

    std::function<void()> beforePopup;
};

// A scrolling page with its title row; the page's column comes back in column and, when
// asked for, the header row's right-hand line in headerLine.
QWidget *makePanelPage(const QString &title, QVBoxLayout **column,
                       ElidedLabel **headerLine = nullptr);
QFrame *makePanelCard(bool dashed, const QColor &border);
QPushButton *makePanelButton(const QString &text, bool large);
void stylePanelCombo(QComboBox *combo);
void stylePanelLineEdit(QLineEdit *edit);
QLabel *pageCaption(const QString &text);
ElidedLabel *makeElidedLabel(const QString &text, int px, const QColor &colour);
void setLabelColour(QWidget *widget, const QColor &colour);

// Runs apply now, or, while the keyboard focus is inside scope, once it leaves: a change that
// moves the layout (a line shown, hidden or rewrapped) never moves a field under the pointer
// while one is being typed in. A later change for the same target replaces a waiting one.
void whenFocusLeaves(QWidget *scope, QObject *target, std::function<void()> apply);
// The destination card a widget sits in (the widget itself outside one): the scope of
// whenFocusLeaves for the card's own lines.
QWidget *destinationCardOf(QWidget *widget);
// Keeps room for lines of the label's text whether it shows or not, so a line that comes and
// goes moves nothing below it.
void reserveLineSpace(QLabel *label, int lines);
// Applies at once whatever whenFocusLeaves holds back for scope.
void settleFocusChanges(QWidget *scope);

} // namespace qiv
