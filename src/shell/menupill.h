#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace qiv {

// A label in the mono font at a pixel size and letter spacing, in a colour.
QLabel *monoLabel(const QString &text, int pixelSize, int letterSpacing, const QColor &colour,
                  QWidget *parent = nullptr);

// A drop-down pill: icon, mono text and a chevron inside a tool button.
void setupMenuPill(QToolButton *button, const QString &iconName, const QString &text);
void setMenuPill(QToolButton *button, const QString &iconName, const QString &text);

} // namespace qiv
