#pragma once

#include "model/libraryentry.h"
#include "model/slide.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace qiv {

class RevozoruvEngine;
class SpeakerNotesBox;

// "New Presentation" / "Edit Presentation": a library presentation slide by slide, the
// words on screen and the speaker notes of each. Saved through the engine, which
// refreshes the cues placed from an edited presentation.
class PresentationDialog : public QDialog
{
    Q_OBJECT

public:
    // Edit mode for the id of a library presentation; anything else makes a new one.
    PresentationDialog(RevozoruvEngine *engine, QWidget *parent, const QString &entryId);

    // One slide of the dialog: the slide it started from and its widgets.
    struct SlideCard
    {
        Slide slide;
        QWidget *widget = nullptr;
        QLabel *number = nullptr;
        QPlainTextEdit *words = nullptr; // none for a picture slide
        SpeakerNotesBox *notes = nullptr;
        QPushButton *moveUp = nullptr;
        QPushButton *moveDown = nullptr;
        QPushButton *remove = nullptr;
    };

    void addSlideCard(const Slide &slide, bool isNew);
    void moveCard(int from, int to);
    void renumberCards();
    LibraryEntry buildEntry() const;
    void save();

    bool isEditMode() const { return !m_entryId.isEmpty(); }
    const QList<SlideCard> &cards() const { return m_cards; }
    QLineEdit *titleField() const { return m_title; }
    QCheckBox *addToPlanBox() const { return m_addToPlan; }
    QPushButton *saveButton() const { return m_save; }

    // "pres-" / "lib-pres-" and eight lower-case hexadecimal digits of a new UUID.
    static QString newSlideId();
    static QString newEntryId();

private:
    int indexOfCard(const QWidget *widget) const;
    void removeCard(QWidget *widget);

    RevozoruvEngine *m_engine;
    QString m_entryId;
    QLineEdit *m_title = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
    QCheckBox *m_addToPlan = nullptr;
    QPushButton *m_save = nullptr;
    QList<SlideCard> m_cards;
};

} // namespace qiv
