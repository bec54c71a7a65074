#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace qiv {

class RevozoruvEngine;
class SermonOutlineAssistant;

// The sermon outline kept with the show (stored on every change as the engine's sermon
// notes), and a short outline drafted by the assistant from a passage and an angle.
class PreachingManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreachingManagerDialog(RevozoruvEngine *engine, QWidget *parent = nullptr);

    // Asks the assistant for an outline of what the two fields hold.
    void generate();

private:
    void updateGenerateEnabled();
    void appendToOutline();

    RevozoruvEngine *m_engine = nullptr;
    SermonOutlineAssistant *m_assistant = nullptr;
    bool m_busy = false;
    QButtonGroup *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPlainTextEdit *m_outline = nullptr;
    QLineEdit *m_scripture = nullptr;
    QLineEdit *m_angle = nullptr;
    QPushButton *m_generate = nullptr;
    QProgressBar *m_busyBar = nullptr;
    QLabel *m_error = nullptr;
    QPlainTextEdit *m_result = nullptr;
    QPushButton *m_append = nullptr;
};

} // namespace qiv
