#pragma once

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
    // The outcome of a notes request, as the sermon notes generator reports it.
    enum class NotesFailure { None, TooShort, SignedOut, NoNetwork, ServerError, Refused };
    struct NotesResult
    {
        std::optional<QString> notes;
        NotesFailure failure = NotesFailure::None;
    };
    using NotesCallback = std::function<void(NotesResult)>;

    // An empty folder means the default recordings folder.
    PastRecordingsDialog(QWidget *parent, const QString &folder);

    // Shows a file selected in the file manager.
    std::function<void(const QString &path)> reveal;
    // The sermon notes generator: whether it may be asked, and the request itself (its
    // callback runs once, on the GUI thread). Unset, notes ask the user to sign in.
    std::function<bool()> canGenerateNotes;
    std::function<void(const QString &transcript, const QString &title, NotesCallback done)>
            generateNotesText;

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
    void finishNotes(const SermonSession &session, const NotesResult &result);

    QString m_folder;
    QList<SermonSession> m_sessions;
    QString m_writingNotesFor;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_count = nullptr;
};

} // namespace qiv
