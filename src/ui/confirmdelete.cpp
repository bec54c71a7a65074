/*
 * Asks for confirmation in a modal box and returns true only when its Delete button was clicked.
 * The question is worded by place and count: one title is quoted, several are counted in the
 * question and listed below it.
 */
#include "ui/confirmdelete.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace qiv {

namespace {

QString questionText(const QStringList &titles, DeletePlace place)
{
    const bool one = titles.size() == 1;
    const int count = int(titles.size());
    switch (place) {
    case DeletePlace::library:
        return one ? QCoreApplication::translate("qiv", "Delete “%1” from the Library?").arg(titles.first())
                   : QCoreApplication::translate("qiv", "Delete %n items from the Library?", nullptr, count);
    case DeletePlace::service:
        return one ? QCoreApplication::translate("qiv", "Delete “%1” from the service?").arg(titles.first())
                   : QCoreApplication::translate("qiv", "Delete %n items from the service?", nullptr, count);
    case DeletePlace::mediaBin:
        // Leaves the switch for the return below, which gives the function a result on every path.
        break;
    }
    return one ? QCoreApplication::translate("qiv", "Delete “%1” from the media bin?").arg(titles.first())
               : QCoreApplication::translate("qiv", "Delete %n items from the media bin?", nullptr, count);
}

} // namespace

bool confirmDelete(QWidget *parent, const QStringList &titles, DeletePlace place)
{
    if (titles.isEmpty())
        return false;
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    // Titles can hold characters that look like markup; plain text shows them in the question as
    // they are.
    box.setTextFormat(Qt::PlainText);
    box.setText(questionText(titles, place));
    if (titles.size() > 1) {
        // At most eight titles keep the box small. Eight are listed in full; nine show the first
        // eight and an ellipsis.
        QStringList listed = titles.mid(0, 8);
        if (titles.size() > 8)
            listed.append(QStringLiteral("…"));
        box.setInformativeText(listed.join(u'\n'));
    }
    QPushButton *remove = box.addButton(QCoreApplication::translate("qiv", "Delete"),
                                        QMessageBox::DestructiveRole);
    QPushButton *cancel
            = box.addButton(QCoreApplication::translate("qiv", "Cancel"), QMessageBox::RejectRole);
    // Enter confirms the deletion, Escape cancels it.
    box.setDefaultButton(remove);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == remove;
}

} // namespace qiv
