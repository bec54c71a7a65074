/*
 * Builds the headings, route chips and icon buttons that the output panel's sections share, and
 * supplies the route names. Headings and icon buttons are returned without a parent, so the caller
 * has to place them, while chips go straight into the caller's row. The route numbers 0 to 2 tie
 * the parts together: they pick the chip's text and serve as its id in the button group.
 */
#include "workspaces/outputpanelstyle.h"

#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/outputpanel.h"
#include "workspaces/panelhelpers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

namespace qiv::panelstyle {

QLabel *pageHeading(const QString &text)
{
    return monoLabel(text, 11, 2, liveRed, false);
}

// `owner` owns the group, while the chips belong to the widget that `row` lays out. A `checked`
// value outside 0 to 2 leaves every chip off.
QButtonGroup *addRouteChips(QBoxLayout *row, QObject *owner, int checked,
                            const QStringList &toolTips)
{
    auto *group = new QButtonGroup(owner);
    group->setExclusive(true);
    const QString style
            = QStringLiteral("QToolButton{color:rgba(255,255,255,140);background:transparent;"
                             "border:1px solid %1;border-radius:3px;padding:2px 8px;} "
                             "QToolButton:checked{color:white;background:%2;border-color:%3;}")
                      .arg(QStringLiteral("#2a2a2a"), QStringLiteral("rgba(200,16,46,0.12)"),
                           QColor(200, 16, 46, 153).name(QColor::HexArgb));
    for (int route : {0, 1, 2}) {
        auto *chip = new QToolButton;
        chip->setText(routeLabel(route));
        chip->setCheckable(true);
        chip->setFont(monoFont(9, 1));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(style);
        // The tooltip list may be shorter than the chips: with two entries, chip 2 gets none.
        if (route < toolTips.size())
            chip->setToolTip(toolTips.at(route));
        chip->setChecked(route == checked);
        // With the route as id, the group's checkedId() is the chosen route.
        group->addButton(chip, route);
        row->addWidget(chip);
    }
    return group;
}

void clearGround(QWidget *widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("PanelPart"));
    // The name selector limits the rule to this widget, so its children keep their own ground. It
    // replaces any style sheet the widget had.
    widget->setStyleSheet(QStringLiteral("#%1{background:transparent;}").arg(widget->objectName()));
}

QToolButton *iconButton(const QString &iconName, const QColor &colour, int size,
                        const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setIcon(icon(iconName, colour, size));
    button->setIconSize(QSize(size, size));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    return button;
}

} // namespace qiv::panelstyle

namespace qiv {

// Translates on each call, so the text follows the current language. Unknown routes give an empty
// string.
QString routeLabel(int route)
{
    switch (route) {
    case 0:
        return QCoreApplication::translate("qiv::domain", "ALL");
    case 1:
        return QCoreApplication::translate("qiv::domain", "STG");
    case 2:
        return QCoreApplication::translate("qiv::domain", "AUD");
    default:
        return QString();
    }
}

} // namespace qiv
