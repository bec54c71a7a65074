#pragma once

#include <QDialog>

class QButtonGroup;

namespace qiv {

// Asks once what QIV will be used for: five mode cards and "Continue", which hands the choice
// to UsageModeChoice. Closing the window chooses nothing.
class UsageModePickerDialog : public QDialog
{
    Q_OBJECT
public:
    // `existingShow`: the running order or the library already holds something.
    UsageModePickerDialog(bool existingShow, QWidget *parent);

    // The icon name of a usage mode (0 to 4); empty for any other number.
    static QString modeIcon(int mode);
    // Restyles the cards' icons and ticks after the selection changed.
    void refreshModeCards();

private:
    QButtonGroup *m_cards = nullptr;
};

} // namespace qiv
