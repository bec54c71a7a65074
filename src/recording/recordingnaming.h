#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QSettings;

namespace qiv {

// "recording/folder" when it names an existing folder, else defaultRecordingsFolder().
QString recordingsFolder(QSettings &settings);
// "recording/folder" when it is set and names an existing folder, else empty.
QString configuredRecordingFolder(QSettings &settings);
// "recording/folder" is set but names no existing folder.
bool recordingFolderUnreachable(QSettings &settings);
// "Recordings" in the application data folder, created when missing.
QString defaultRecordingsFolder();

// Beside the part: the part's name with ".json", holding its title, file, UTC start and length.
// Written whole or not at all (a full drive leaves no empty file); failures are ignored.
void writeRecordingSideFile(const QString &partPath, const QDateTime &startedAt,
                            double durationSeconds);

namespace recordingnaming {

// Forbidden file-name and control characters become spaces, white space collapsed, ends free
// of spaces and dots, at most 60 characters.
QString cleanTitle(const QString &title);
// "Program <yyyy-MM-dd HH.mm.ss>[ - <title>].<suffix>" in local time.
QString fileName(const QString &title, const QDateTime &startedAt, const QString &suffix);
// folder/fileName, or "<name> (n).<suffix>" from n = 2 while the name is taken.
QString uniquePath(const QString &folder, const QString &title, const QDateTime &startedAt,
                   const QString &suffix,
                   const std::function<bool(const QString &)> &exists = {});

} // namespace recordingnaming

} // namespace qiv
