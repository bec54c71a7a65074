#pragma once

// Colours and small widgets the output panel's sections share.

#include <QButtonGroup>
#include <QColor>
#include <QString>

class QBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace qiv::panelstyle {

inline const QColor liveRed(200, 16, 46);
inline const QColor amber(245, 158, 11);

inline QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// The red 11 px heading of an inspector page ("TIMERS", "MESSAGES", …).
QLabel *pageHeading(const QString &text);
// The exclusive "ALL", "STG", "AUD" chips (ids 0, 1, 2) added to `row`; `checked` starts on.
QButtonGroup *addRouteChips(QBoxLayout *row, QObject *owner, int checked,
                            const QStringList &toolTips = {});
// Lets the page's ground show through a plain container (the application style sheet gives
// every other widget its own ground). Names an unnamed widget "PanelPart".
void clearGround(QWidget *widget);
// A borderless icon button ("xmark" and the like).
QToolButton *iconButton(const QString &iconName, const QColor &colour, int size,
                        const QString &toolTip);

} // namespace qiv::panelstyle
