/*
 * Keeps a small JSON note per recording under way and, at a later start, turns the notes left
 * behind into finished files. The note's file name is derived from the recording's path, so
 * writing again replaces it and removing it needs the path alone. Recovery takes the list that
 * reading the folder gave, measures what each file still holds, rewrites it with its chapters or
 * finishes it in place, then writes the side file and drops the note. Each file is handled by
 * itself, so one that can't be saved doesn't stop the rest.
 */
#include "recording/recordingjournal.h"

#include "recording/fragmentedfile.h"
#include "recording/recordingnaming.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace qiv {

namespace {

const QString kFormat = QStringLiteral("qiv.recordingJournal");

// The first 20 hex digits of a hash of the absolute path: a long path still gives a short name
// free of forbidden characters, and a relative and an absolute spelling of one file lead to the
// same journal while the working folder is the same.
QString journalPathFor(const QString &recordingPath)
{
    const QByteArray hash = QCryptographicHash::hash(QFileInfo(recordingPath).absoluteFilePath().toUtf8(),
                                                     QCryptographicHash::Sha1)
                                    .toHex()
                                    .left(20);
    return QDir(recordingJournalFolder()).filePath(QString::fromLatin1(hash) + QStringLiteral(".json"));
}

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

} // namespace

QString recordingJournalFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("Recording journal"));
}

QString writeRecordingJournal(const RecordingJournalEntry &entry)
{
    QDir().mkpath(recordingJournalFolder());
    QJsonArray chapters;
    for (const RecordingChapterMark &mark : entry.chapters)
        chapters.append(QJsonObject{{QStringLiteral("seconds"), mark.seconds},
                                    {QStringLiteral("title"), mark.title}});
    const QJsonObject object{{QStringLiteral("format"), kFormat},
                             {QStringLiteral("version"), 1},
                             {QStringLiteral("path"), QFileInfo(entry.path).absoluteFilePath()},
                             {QStringLiteral("startedAt"),
                              entry.startedAt.toUTC().toString(Qt::ISODateWithMs)},
                             {QStringLiteral("chapters"), chapters}};
    const QString journal = journalPathFor(entry.path);
    QSaveFile file(journal);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // A write that failed above is reported here too: commit then returns false and the previous
    // journal stays as it was.
    return file.commit() ? journal : QString();
}

void removeRecordingJournal(const QString &recordingPath)
{
    QFile::remove(journalPathFor(recordingPath));
}

QList<RecordingJournalFile> readRecordingJournals()
{
    QList<RecordingJournalFile> found;
    const QDir folder(recordingJournalFolder());
    for (const QFileInfo &info : folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Text that is not JSON parses to an empty object, so it fails the format check and the
        // file is passed over, not deleted.
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        if (object.value(QLatin1String("format")).toString() != kFormat)
            continue;
        RecordingJournalFile journal;
        journal.journalPath = info.filePath();
        journal.entry.path = object.value(QLatin1String("path")).toString();
        journal.entry.startedAt = QDateTime::fromString(
                object.value(QLatin1String("startedAt")).toString(), Qt::ISODateWithMs);
        for (const QJsonValue &value : object.value(QLatin1String("chapters")).toArray()) {
            const QJsonObject chapter = value.toObject();
            journal.entry.chapters.append({chapter.value(QLatin1String("seconds")).toDouble(),
                                           chapter.value(QLatin1String("title")).toString()});
        }
        found.append(journal);
    }
    return found;
}

QList<RecoveredRecording> recoverInterruptedRecordings(const QList<RecordingJournalFile> &journals)
{
    QList<RecoveredRecording> recovered;
    for (const RecordingJournalFile &journal : journals) {
        const RecordingJournalEntry &entry = journal.entry;
        const QFileInfo info(entry.path);
        // The file is gone or empty: the journal goes without an entry in the result, unlike an
        // unreadable file, which is reported with an error.
        if (entry.path.isEmpty() || !info.isFile() || info.size() == 0) {
            QFile::remove(journal.journalPath);
            continue;
        }
        RecoveredRecording result;
        result.path = entry.path;
        // What a cut-off file still holds: its readable packets, up to the last whole fragment.
        result.seconds = readableSeconds(entry.path);
        if (result.seconds <= 0) {
            result.error = tr("nothing in it could be read");
            qWarning("recording: %s was cut short and nothing in it could be read",
                     qUtf8Printable(entry.path));
            QFile::remove(journal.journalPath);
            recovered.append(result);
            continue;
        }
        QList<RecordingChapterMark> marks;
        for (const RecordingChapterMark &mark : recordingChapterMarks(entry.chapters)) {
            // A chapter at or past the readable end would have no length. With 90 s readable,
            // marks at 0, 40 and 95 s leave 0 and 40.
            if (mark.seconds < result.seconds)
                marks.append(mark);
        }
        bool stranded = false;
        // The last argument forces the rewrite even without chapters, since the cut-off file has
        // to become a regular one either way.
        result.ok = rewriteMp4WithChapters(entry.path, marks, result.seconds, &result.error,
                                           &stranded, true);
        // A drive with no room for the copy: the file is finished where it lies.
        if (!result.ok && !stranded) {
            double kept = 0;
            QString why;
            if (finishFragmentedInPlace(entry.path, marks, &kept, &why)) {
                result.ok = true;
                result.error.clear();
                result.seconds = kept;
            }
        }
        // Also reached when both ways failed but the file still lies at its path: it gets a side
        // file with the readable length, and the result keeps ok false with the rewrite's error.
        if (result.ok || !stranded) {
            writeRecordingSideFile(entry.path,
                                   entry.startedAt.isValid() ? entry.startedAt
                                                             : info.birthTime().toUTC(),
                                   result.seconds);
            QFile::remove(journal.journalPath);
        }
        qInfo("recording: %s was cut short; finished it with %.1f s%s", qUtf8Printable(entry.path),
              result.seconds, result.ok ? "" : " (left as written)");
        recovered.append(result);
    }
    return recovered;
}

} // namespace qiv
