#pragma once

#include "ui/labels.h"

#include <QColor>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace qiv {

// A drop-down pill: icon, mono text and a chevron inside a tool button.
void setupMenuPill(QToolButton *button, const QString &iconName, const QString &text);
void setMenuPill(QToolButton *button, const QString &iconName, const QString &text);

} // namespace qiv
