#pragma once

#include <QDialog>

namespace qiv {

// The "Keyboard Shortcuts" sheet: the main keys of the program, written out
// section by section.
class CheatSheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CheatSheetDialog(QWidget *parent);
    ~CheatSheetDialog() override;
};

} // namespace qiv
