#pragma once

#include "engine/lowerthird.h"
#include "model/scenegroup.h"
#include "model/slide.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace qiv {

class SpeakerNotesBox;

// "Edit Slide": the label, lines and speaker notes of a text slide, the notes alone of any
// other slide. It stores nothing; the caller reads the fields after acceptance.
class SlideEditDialog : public QDialog
{
    Q_OBJECT

public:
    SlideEditDialog(const Slide &slide, QWidget *parent, const QList<LowerThird> &lowerThirds,
                    const QList<SceneGroup> &sceneGroups);

    // Split at line feeds, empty lines kept; empty for a picture.
    QStringList lines() const;
    // Trimmed; empty for a picture.
    QString sectionLabel() const;
    // Untrimmed.
    std::optional<QString> notes() const;
    // The slide is not a text slide: only its notes are edited.
    bool isPicture() const { return m_isPicture; }

    QLineEdit *labelField() const { return m_label; }
    QPlainTextEdit *linesEditor() const { return m_lines; }
    SpeakerNotesBox *notesBox() const { return m_notes; }

private:
    QLineEdit *m_label = nullptr;
    QPlainTextEdit *m_lines = nullptr;
    SpeakerNotesBox *m_notes = nullptr;
    bool m_isPicture = false;
};

} // namespace qiv
