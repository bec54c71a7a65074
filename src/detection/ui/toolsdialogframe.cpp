/*
 * Supplies the parts the tools dialogs share: a styled root layout, a header row and a footer with
 * a close button. The root layout is installed on the dialog at once, while the two rows are
 * returned loose, for the caller to add to a layout.
 */
#include "detection/ui/toolsdialogframe.h"

#include "help/helpwindow.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

QVBoxLayout *toolsDialogRoot(QDialog *dialog, const QString &title)
{
    dialog->setWindowTitle(title);
    dialog->setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *root = new QVBoxLayout(dialog);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    return root;
}

QHBoxLayout *toolsDialogHeader(const QString &iconName, int iconSize, const QString &caption,
                               int captionSize, const QString &helpPage)
{
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    // Created without a parent; the label gets one when the row is added to a layout installed on
    // a widget.
    auto *icon = new QLabel;
    icon->setStyleSheet(QStringLiteral("background:transparent;"));
    icon->setPixmap(iconPixmap(iconName, QColor(200, 16, 46), iconSize));
    header->addWidget(icon);
    header->addWidget(monoLabel(caption, captionSize, 2, Qt::white));
    if (!helpPage.isEmpty())
        header->addWidget(makeHelpButton(helpPage, 16), 0, Qt::AlignVCenter);
    return header;
}

QHBoxLayout *toolsDialogCloseFooter(QDialog *dialog, const QString &closeText)
{
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    footer->addStretch();
    auto *close = new QPushButton(closeText);
    close->setCursor(Qt::PointingHandCursor);
    // Inside a QDialog push buttons are auto-default, so Enter in another field could otherwise
    // press this one and close the dialog.
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    footer->addWidget(close);
    return footer;
}

} // namespace qiv
