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
// The pill's icon and chevron only, its text in the tooltip, where a row is short of room.
void setMenuPillCompact(QToolButton *button, bool compact);

} // namespace qiv
