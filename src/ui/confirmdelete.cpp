#include "ui/confirmdelete.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace qiv {

bool confirmDelete(QWidget *parent, const QStringList &titles, const QString &place)
{
    if (titles.isEmpty())
        return false;
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    if (titles.size() == 1) {
        box.setText(QCoreApplication::translate("qiv", "Delete “%1” from %2?")
                            .arg(titles.first(), place));
    } else {
        box.setText(QCoreApplication::translate("qiv", "Delete %1 items from %2?")
                            .arg(titles.size())
                            .arg(place));
        QStringList listed = titles.mid(0, 8);
        if (titles.size() > 8)
            listed.append(QStringLiteral("…"));
        box.setInformativeText(listed.join(u'\n'));
    }
    QPushButton *remove = box.addButton(QCoreApplication::translate("qiv", "Delete"),
                                        QMessageBox::DestructiveRole);
    QPushButton *cancel
            = box.addButton(QCoreApplication::translate("qiv", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(remove);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == remove;
}

} // namespace qiv
