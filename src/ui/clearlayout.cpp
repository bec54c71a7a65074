/*
 * Takes items from the front until none is left, calling itself for nested layouts.
 */
#include "ui/clearlayout.h"

#include <QLayout>
#include <QLayoutItem>
#include <QWidget>

namespace qiv {

void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // A nested layout is the item itself, so it is emptied before the delete below.
        if (QLayout *nested = item->layout())
            clearLayout(nested);
        delete item;
    }
}

} // namespace qiv
