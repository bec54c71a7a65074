#pragma once

// The row builders of the theme editor's inspector: captioned rows, segmented
// choices, sliders with a number box, integer fields and colour pickers. They
// keep no state beyond their widgets; what a callback writes and when it
// records a history step is the caller's business.

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace qiv::inspector {

// Caption styles of the inspector.
QLabel *sectionHeader(const QString &text);
QLabel *subHeader(const QString &text);
QLabel *note(const QString &text);
QLabel *hint(const QString &text);
// The 9-px monospaced caption of segmented and slider rows (fixed width 52 when asked).
QLabel *rowCaption(const QString &text, bool fixedWidth);

// A borderless tool button showing the named icon in white at alpha 180, 14 px.
QToolButton *iconButton(const QString &name, const QString &toolTip, QWidget *parent);

QHBoxLayout *inspectorRow(const QString &caption, QWidget *widget);
QHBoxLayout *segmentedRow(QWidget *parent, const QString &caption, const QStringList &options,
                          int current, const std::function<void(int)> &choose);
QWidget *segmentedPill(QWidget *parent, const QStringList &options, int current,
                       const QString &toolTip, const std::function<void(int)> &choose);
QHBoxLayout *sliderRow(QWidget *parent, const QString &caption, double value, double minimum,
                       double maximum, double step, int decimals,
                       const std::function<void(double)> &onValue,
                       const std::function<void()> &onCommit);
QWidget *numberField(QWidget *parent, int value, int minimum, int maximum, int step,
                     const QString &suffix, const QString &caption,
                     const std::function<void(int)> &onValue);
QHBoxLayout *colorRow(QWidget *parent, const QString &caption, const QColor &initial,
                      const QString &title, bool withAlpha,
                      const std::function<void(const QColor &)> &onColor);
QWidget *colorField(QWidget *parent, const QColor &initial, const QString &title,
                    const std::function<void(const QColor &)> &onColor);
QPushButton *colorSwatchButton(QWidget *parent, const QColor &initial, const QString &title,
                               const std::function<void(const QColor &)> &onColor);

// Slider steps of a range, and the step of a value in it.
int sliderSteps(double minimum, double maximum, double step);
int sliderPosition(double value, double minimum, double step);

} // namespace qiv::inspector
