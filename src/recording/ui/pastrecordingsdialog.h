#pragma once

#include "assistant/sermonnotesgenerator.h"
#include "recording/sermonsession.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace qiv {

// The sermon sessions of the recordings folder, newest first, each with its audio shown in
// the file manager, its chapter markers and transcript exported and AI sermon notes written
// beside it. Every outcome shows in the status line.
class PastRecordingsDialog : public QDialog
{
    Q_OBJECT

public:
    using NotesCallback = std::function<void(SermonNotesGenerator::Result)>;

    // An empty folder means the default recordings folder.
    PastRecordingsDialog(QWidget *parent, const QString &folder);

    // Shows a file selected in the file manager.
    std::function<void(const QString &path)> reveal;
    // The notes requests, by default the dialog's SermonNotesGenerator: whether one may be
    // made, and the request itself (its callback runs once, on the GUI thread).
    std::function<bool()> canGenerateNotes;
    std::function<void(const QString &transcript, const QString &title, NotesCallback done)>
            generateNotesText;
    SermonNotesGenerator *notesGenerator() const { return m_notesGenerator; }

    QString folder() const { return m_folder; }
    const QList<SermonSession> &sessions() const { return m_sessions; }
    QString statusText() const;

    void rebuildRows();
    void exportCaptions(int row);
    bool writeCaptions(int row, const QString &path);
    QStringList exportTranscript(int row);
    void generateNotes(int row);

    // "m:ss" below an hour, else "h:mm:ss"; whole seconds.
    static QString durationLabel(double seconds);

Q_SIGNALS:
    void notesFinished(bool saved);

private:
    void showStatus(const QString &text);
    void finishNotes(const SermonSession &session, const SermonNotesGenerator::Result &result);

    QString m_folder;
    QList<SermonSession> m_sessions;
    QString m_writingNotesFor;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_count = nullptr;
    SermonNotesGenerator *m_notesGenerator = nullptr;
};

} // namespace qiv
