/*
 * Builds the labels, buttons and input rows of an inspector panel. The input builders put in the
 * initial value before connecting signals, so building a row does not call back; later edits reach
 * the caller through the function it passed. Rows returned as layouts have no parent and must be
 * added to one by the caller, while their input widgets belong to the given parent. The colour
 * rows share one swatch, one hex field and the wiring between them.
 */
#include "editors/theme/inspectorrows.h"

#include "ui/editorwindows.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qiv::inspector {

namespace {

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QPushButton *swatch(QWidget *parent, const QColor &colour)
{
    auto *button = new QPushButton(parent);
    button->setFixedSize(40, 18);
    button->setCursor(Qt::PointingHandCursor);
    setSwatchStyle(button, colour);
    return button;
}

// With alpha the text is "#AARRGGBB", alpha first, so a half transparent red reads "#80FF0000".
// QColor::fromString reads the same order back.
QLineEdit *hexField(QWidget *parent, const QColor &colour, bool withAlpha)
{
    auto *field = new QLineEdit(parent);
    field->setFixedWidth(80);
    field->setToolTip(QApplication::translate("ThemeEditorDialog", "Hex colour"));
    field->setText(colour.name(withAlpha ? QColor::HexArgb : QColor::HexRgb).toUpper());
    return field;
}

// Swatch click opens the colour dialog from the field's colour; a finished edit
// of the field reads its text. Invalid text and a cancelled dialog change nothing.
void wireSwatchAndField(QWidget *parent, QPushButton *button, QLineEdit *field,
                        const QString &title, bool withAlpha,
                        const std::function<void(const QColor &)> &onColor)
{
    // The parent is the context object, so the connection ends when the parent is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent,
                     [parent, button, field, title, withAlpha, onColor] {
                         QColorDialog::ColorDialogOptions options;
                         if (withAlpha)
                             options |= QColorDialog::ShowAlphaChannel;
                         // Starts from the field's current text rather than the initial colour, so
                         // a colour typed earlier is where the dialog opens.
                         const QColor chosen = QColorDialog::getColor(
                                 QColor::fromString(field->text().trimmed()), parent, title,
                                 options);
                         if (!chosen.isValid())
                             return;
                         setSwatchStyle(button, chosen);
                         // setText does not emit editingFinished, so one pick calls onColor once.
                         field->setText(
                                 chosen.name(withAlpha ? QColor::HexArgb : QColor::HexRgb)
                                         .toUpper());
                         onColor(chosen);
                     });
    // A colour name such as "red" is accepted too; the swatch changes and the text stays as typed.
    QObject::connect(field, &QLineEdit::editingFinished, parent, [button, field, onColor] {
        const QColor colour = QColor::fromString(field->text().trimmed());
        if (!colour.isValid())
            return;
        setSwatchStyle(button, colour);
        onColor(colour);
    });
}

} // namespace

QLabel *sectionHeader(const QString &text)
{
    return monoLabel(text, 10, 2, white(140));
}

QLabel *subHeader(const QString &text)
{
    return monoLabel(text, 9, 1, white(140));
}

QLabel *note(const QString &text)
{
    return monoLabel(text, 9, 0, white(110));
}

QLabel *hint(const QString &text)
{
    return monoLabel(text, 9, 0, white(90));
}

// With fixedWidth, captions take 52 pixels so the controls of stacked rows line up, and longer
// text is elided.
QLabel *rowCaption(const QString &text, bool fixedWidth)
{
    auto *label = new QLabel(text);
    // Plain text, so a caption containing markup characters is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setFont(monoFont(9, QApplication::isRightToLeft() ? 0 : 1));
    label->setStyleSheet(u"color:rgba(255,255,255,140);background:transparent;"_s);
    if (fixedWidth) {
        label->setFixedWidth(52);
        elideToWidth(label);
    }
    return label;
}

QToolButton *iconButton(const QString &name, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"border:none;background:transparent;"_s);
    button->setIcon(icon(name, white(180), 14));
    button->setToolTip(toolTip);
    return button;
}

// Places a right-aligned caption of 96 pixels beside the widget, which takes the remaining width.
QHBoxLayout *inspectorRow(const QString &caption, QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *label = new QLabel(caption);
    label->setTextFormat(Qt::PlainText);
    label->setFont(uiFont(12));
    label->setStyleSheet(u"color:rgba(255,255,255,150);background:transparent;"_s);
    label->setFixedWidth(96);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    elideToWidth(label);
    row->addWidget(label);
    row->addWidget(widget, 1);
    return row;
}

// Makes a row of exclusive buttons in which a button's id is its index in options. A current index
// outside the list leaves no button checked.
QHBoxLayout *segmentedRow(QWidget *parent, const QString &caption, const QStringList &options,
                          int current, const std::function<void(int)> &choose)
{
    auto *row = new QHBoxLayout;
    row->addWidget(rowCaption(caption, true));
    row->addStretch(1);
    // The group lives as long as the row's first button, so a rebuilt view
    // leaves none behind.
    QButtonGroup *group = nullptr;
    for (int i = 0; i < options.size(); ++i) {
        auto *button = new QToolButton(parent);
        if (!group) {
            group = new QButtonGroup(button);
            group->setObjectName(caption);
            group->setExclusive(true);
        }
        button->setText(options.at(i));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setChecked(i == current);
        group->addButton(button, i);
        row->addWidget(button);
    }
    // Without options there is no group to connect, and the row is just its caption.
    if (!group)
        return row;
    // idClicked reports user clicks only, not setChecked. It also fires for a click on the button
    // already checked, so choose can receive the current index again.
    QObject::connect(group, &QButtonGroup::idClicked, parent, choose);
    return row;
}

// Like segmentedRow, but returned as one widget that owns its buttons, group and connection, so
// deleting the pill removes them all.
QWidget *segmentedPill(QWidget *parent, const QStringList &options, int current,
                       const QString &toolTip, const std::function<void(int)> &choose)
{
    auto *pill = new QWidget(parent);
    pill->setObjectName(u"SegPill"_s);
    pill->setToolTip(toolTip);
    auto *layout = new QHBoxLayout(pill);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *group = new QButtonGroup(pill);
    group->setExclusive(true);
    for (int i = 0; i < options.size(); ++i) {
        auto *button = new QToolButton(pill);
        button->setObjectName(u"SegBtn"_s);
        button->setText(options.at(i));
        button->setToolTip(toolTip);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // Expanding buttons with equal stretch share the pill's width.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setChecked(i == current);
        group->addButton(button, i);
        layout->addWidget(button, 1);
    }
    QObject::connect(group, &QButtonGroup::idClicked, pill, choose);
    return pill;
}

// Number of slider positions above zero. From 0 to 1 by 0.05 gives 20; rounding absorbs
// floating-point error in the division. At least 1 is returned, so a range smaller than a step
// still leaves the slider two positions. The step must not be zero.
int sliderSteps(double minimum, double maximum, double step)
{
    return std::max(1, static_cast<int>(std::lround((maximum - minimum) / step)));
}

// Nearest slider position for a value: 48 with minimum 8 and step 2 gives 20. Nothing is clamped
// here; QSlider holds the result to its range.
int sliderPosition(double value, double minimum, double step)
{
    return static_cast<int>(std::lround((value - minimum) / step));
}

// Couples a slider, which counts whole steps, with a number box holding the real value. onValue
// follows every change, while onCommit marks the end of a drag or of an edit in the box.
QHBoxLayout *sliderRow(QWidget *parent, const QString &caption, double value, double minimum,
                       double maximum, double step, int decimals,
                       const std::function<void(double)> &onValue,
                       const std::function<void()> &onCommit)
{
    auto *row = new QHBoxLayout;
    row->addWidget(rowCaption(caption, true));
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(caption);
    // The range comes before the value, because the slider would otherwise clamp the position to
    // its default range.
    slider->setRange(0, sliderSteps(minimum, maximum, step));
    slider->setValue(sliderPosition(value, minimum, step));
    row->addWidget(slider, 1);
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(caption);
    // Decimals come first, since the box rounds its range and value to them.
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    box->setFixedWidth(72);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    row->addWidget(box);

    // Turns a position back into a value. From 0 to 1 by 0.15 there are 7 steps, and the seventh
    // would be 1.05, which is cut to 1.
    QObject::connect(slider, &QSlider::valueChanged, parent,
                     [box, minimum, maximum, step, onValue](int position) {
                         // The last step lands on the maximum itself, not on a rounding of it.
                         const double v = std::min(maximum, position * step + minimum);
                         {
                             // Without the blocker the box's handler would run as well and call
                             // onValue a second time.
                             const QSignalBlocker blocker(box);
                             box->setValue(v);
                         }
                         // Passes on what the box shows, already rounded: 0.333 with two decimals
                         // arrives as 0.33.
                         onValue(box->value());
                     });
    // The slider moves to the nearest step but the typed value is kept: with step 0.05, entering
    // 0.52 puts the slider at position 10 and still reports 0.52.
    QObject::connect(box, &QDoubleSpinBox::valueChanged, parent,
                     [slider, minimum, step, onValue](double v) {
                         {
                             // Without the blocker the slider would write its stepped value, 0.50
                             // in that case, back into the box.
                             const QSignalBlocker blocker(slider);
                             slider->setValue(sliderPosition(v, minimum, step));
                         }
                         onValue(v);
                     });
    QObject::connect(slider, &QSlider::sliderReleased, parent, onCommit);
    QObject::connect(box, &QDoubleSpinBox::editingFinished, parent, onCommit);
    return row;
}

// A whole-number box with an optional suffix beside it and an optional caption below; an empty
// string leaves either out.
QWidget *numberField(QWidget *parent, int value, int minimum, int maximum, int step,
                     const QString &suffix, const QString &caption,
                     const std::function<void(int)> &onValue)
{
    auto *field = new QWidget(parent);
    auto *column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    auto *box = new QSpinBox(field);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    // A value outside the limits is shown clamped, and onValue is not told, as it is connected
    // later. The minimum must not exceed the maximum.
    box->setValue(std::clamp(value, minimum, maximum));
    // Typing 120 reports 120 once the entry is finished, not 1, 12 and 120 on the way.
    box->setKeyboardTracking(false);
    box->setAlignment(Qt::AlignRight);
    box->setFont(monoFont(11));
    box->setMinimumWidth(68);
    row->addWidget(box, 1);
    if (!suffix.isEmpty())
        row->addWidget(monoLabel(suffix, 10, 0, white(140), field));
    column->addLayout(row);
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption, field);
        label->setTextFormat(Qt::PlainText);
        label->setFont(uiFont(10));
        label->setAlignment(Qt::AlignHCenter);
        label->setStyleSheet(u"color:rgba(255,255,255,140);background:transparent;"_s);
        column->addWidget(label);
    }
    QObject::connect(box, &QSpinBox::valueChanged, field, onValue);
    return field;
}

// withAlpha sets both the form of the hex text and whether the dialog offers an alpha channel, so
// the two agree.
QHBoxLayout *colorRow(QWidget *parent, const QString &caption, const QColor &initial,
                      const QString &title, bool withAlpha,
                      const std::function<void(const QColor &)> &onColor)
{
    auto *row = new QHBoxLayout;
    row->addWidget(rowCaption(caption, false));
    row->addStretch(1);
    QPushButton *button = swatch(parent, initial);
    QLineEdit *field = hexField(parent, initial, withAlpha);
    row->addWidget(button);
    row->addWidget(field);
    wireSwatchAndField(parent, button, field, title, withAlpha, onColor);
    return row;
}

// The returned widget is parent and context for all its parts, so deleting it also ends the
// connections. Alpha is not offered here.
QWidget *colorField(QWidget *parent, const QColor &initial, const QString &title,
                    const std::function<void(const QColor &)> &onColor)
{
    auto *widget = new QWidget(parent);
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    QPushButton *button = swatch(widget, initial);
    QLineEdit *field = hexField(widget, initial, false);
    field->setFont(monoFont(11));
    row->addWidget(button);
    row->addWidget(field);
    row->addStretch(1);
    wireSwatchAndField(widget, button, field, title, false, onColor);
    return widget;
}

// There is no hex field to hold the current colour, so the button carries it in a dynamic
// property, from which the next dialog starts.
QPushButton *colorSwatchButton(QWidget *parent, const QColor &initial, const QString &title,
                               const std::function<void(const QColor &)> &onColor)
{
    QPushButton *button = swatch(parent, initial);
    button->setToolTip(title);
    button->setProperty("qivColor", initial);
    QObject::connect(button, &QPushButton::clicked, button, [button, parent, title, onColor] {
        const QColor chosen = QColorDialog::getColor(button->property("qivColor").value<QColor>(),
                                                     parent, title);
        if (!chosen.isValid())
            return;
        // Updated before onColor runs, so a callback that reads the property sees the new colour.
        button->setProperty("qivColor", chosen);
        setSwatchStyle(button, chosen);
        onColor(chosen);
    });
    return button;
}

} // namespace qiv::inspector
