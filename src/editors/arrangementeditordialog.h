#pragma once

#include "model/cue.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;
class QWidget;

namespace qiv {

class RevozoruvEngine;

// Moves list[from] to the insertion point `to` (0..size, clamped); false when nothing
// moves (from outside the list, or `to` at the entry's own place).
bool moveOrderEntry(QList<int> &list, int from, int to);
// One line about a slide: its reference, its kind or its first line that is not empty.
QString slideSummary(const Slide &slide);
// A filled circle of `size` in the colour `colour` names; faint white when it names none.
QPixmap labelDot(const QString &colour, int size);

// Builds, saves and deletes the named play orders of one cue's slides.
class ArrangementEditorDialog : public QDialog
{
    Q_OBJECT

public:
    ArrangementEditorDialog(RevozoruvEngine *engine, const QString &cueId, QWidget *parent);

protected:
    // Escape closes the dialog by accepting it, as Close does; one that an open list or a
    // field takes for itself never reaches here.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseCue(const QString &cueId);
    void rebuildPalette();
    void rebuildOrder();
    void rebuildSaved();
    void clearEditor();
    void saveArrangement();
    void updateSaveButton();
    void loadArrangement(const QString &id);
    void deleteArrangement(const QString &id);

    RevozoruvEngine *m_engine;
    QString m_cueId;
    QString m_editingId;
    QList<int> m_order;

    QLabel *m_title = nullptr;
    QComboBox *m_cuePicker = nullptr;
    QVBoxLayout *m_palette = nullptr;
    QWidget *m_savedPanel = nullptr;
    QHBoxLayout *m_chips = nullptr;
    QLabel *m_orderCaption = nullptr;
    QVBoxLayout *m_strip = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace qiv
