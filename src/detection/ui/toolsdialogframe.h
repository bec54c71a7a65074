#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QVBoxLayout;

namespace qiv {

// The dark frame of the tools dialogs: window title, the #080808 background and a root layout
// without margins or spacing, which is returned.
QVBoxLayout *toolsDialogRoot(QDialog *dialog, const QString &title);

// A header row (spacing 8): the icon in the accent colour, the caption in the mono font and,
// when a help page is named, its help button. The caller adds the rest and sets the margins.
QHBoxLayout *toolsDialogHeader(const QString &iconName, int iconSize, const QString &caption,
                               int captionSize, const QString &helpPage = QString());

// A footer (margins 12) with the close button ("Close") at the right, which rejects the dialog.
QHBoxLayout *toolsDialogCloseFooter(QDialog *dialog, const QString &closeText);

} // namespace qiv
