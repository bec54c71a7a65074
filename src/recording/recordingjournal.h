#pragma once

// The journal of recording files being written: one small JSON file per file in the
// application data folder ("Recording journal"), written when the file starts and at each
// chapter and removed once the file is finished. A journal left behind means a recording was
// cut short (a crash, a kill, a power cut); the next start finishes it from what was written.

#include "recording/recordingtracks.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace qiv {

struct RecordingJournalEntry
{
    QString path;
    QDateTime startedAt; // UTC
    QList<RecordingChapterMark> chapters; // seconds from the file's start, as added
};

// "Recording journal" in the application data folder.
QString recordingJournalFolder();
// Writes (atomically) the journal of entry.path; returns the journal's path, empty when it
// could not be written.
QString writeRecordingJournal(const RecordingJournalEntry &entry);
void removeRecordingJournal(const QString &recordingPath);
// Every journal left in the folder, with the journal file it came from.
struct RecordingJournalFile
{
    QString journalPath;
    RecordingJournalEntry entry;
};
QList<RecordingJournalFile> readRecordingJournals();

// What finishing an interrupted recording gave.
struct RecoveredRecording
{
    QString path;
    double seconds = 0; // the length saved
    bool ok = false;
    QString error;
};

// Finishes every recording the journals say was still being written: copies what can be read
// into a regular file with the chapters recorded so far, writes its side file and removes the
// journal. Blocks for as long as the copies take: run it off the GUI thread, on journals read
// before any new recording starts.
QList<RecoveredRecording> recoverInterruptedRecordings(const QList<RecordingJournalFile> &journals);

} // namespace qiv
