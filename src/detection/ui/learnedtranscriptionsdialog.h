#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace qiv {

class LearnedTranscriptionStore;
class RevozoruvEngine;

// Captures what the recogniser really hears on a slide of a song or scripture cue, and lists
// and deletes the captured lines. Keeps no data of its own: the pickers come from the running
// order and the list from the store. Either may be null.
class LearnedTranscriptionsDialog : public QDialog
{
    Q_OBJECT

public:
    LearnedTranscriptionsDialog(RevozoruvEngine *engine, LearnedTranscriptionStore *store,
                                QWidget *parent);

    void rebuildCuePicker();
    void rebuildSectionPicker();
    void updateCaptureEnabled();
    // True when a line was handed to the store.
    bool captureCorrection();
    void refreshEntries();
    void fitDraftHeight();
    void fitEntryRows();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void snapConfidence(int value);
    void removeEntry(const QString &id);

    RevozoruvEngine *m_engine = nullptr;
    LearnedTranscriptionStore *m_store = nullptr;

    QLabel *m_count = nullptr;
    QComboBox *m_cuePicker = nullptr;
    QComboBox *m_sectionPicker = nullptr;
    QPlainTextEdit *m_draft = nullptr;
    QLabel *m_confidenceLabel = nullptr;
    QSlider *m_confidence = nullptr;
    QPushButton *m_capture = nullptr;
    QLabel *m_feedback = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QPushButton *m_clearAll = nullptr;
};

} // namespace qiv
