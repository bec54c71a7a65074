#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qiv {

class RevozoruvEngine;

// The outlined footer button of the small operator sheets.
QPushButton *secondaryButton(const QString &text);
// The filled footer button of the small operator sheets, in the accent colour.
QPushButton *accentButton(const QString &text);

// The header row of the small operator sheets: the icon in the accent colour, the title in
// mono capitals and a flat "Close" that rejects the dialog.
QHBoxLayout *sheetHeader(QDialog *dialog, const QString &iconName, int iconSize,
                         const QString &title);

// "quickScreens/recents", newest first; a one-entry list the settings file kept as plain
// text reads as that entry.
QStringList quickScreenRecents();
// A message as one shelf row: line breaks shown as " · ".
QString quickScreenRecentRow(const QString &message);

// Pushes a short message to the audience screens, the stage screens or all of them,
// or takes the quick screen down; keeps a shelf of the last twelve messages.
class QuickScreensDialog : public QDialog
{
    Q_OBJECT

public:
    QuickScreensDialog(RevozoruvEngine *engine, QWidget *parent);

private:
    void updatePushButton();
    void fillShelf(const QStringList &recents);
    void push();
    int target() const;

    RevozoruvEngine *m_engine;
    QPlainTextEdit *m_editor = nullptr;
    QButtonGroup *m_route = nullptr;
    QPushButton *m_push = nullptr;
    QPushButton *m_clearShelf = nullptr;
    QLabel *m_emptyHint = nullptr;
    QListWidget *m_recents = nullptr;
};

} // namespace qiv
