#pragma once

// The detection log ("detection.log") and the diagnostics log ("detection-diag.log") in the
// per-user application data folder. Lines are appended from the GUI thread and from worker
// threads; one process-wide writer keeps every line whole. Each file is cut back to its newest
// part when it reaches the size cap, so that transcripts of the room cannot fill the disk.

#include <QString>
#include <QtGlobal>

namespace qiv {

// Size at which a log file is cut back to its newest half.
inline constexpr qint64 kDetectionLogCapBytes = 8 * 1024 * 1024;

// One line "<local time with ms>  <text>" in "detection.log".
void writeDetectionLog(const QString &text);
// One line "<local time to the second> <text>" in "detection.log" (the lessons' form).
void writeLessonLog(const QString &text);
// One record "<time>  heard: <heard>\n<body>" in "detection-diag.log", unconditionally; the
// controller checks the diagnostics setting first.
void appendDiagnosticsRecord(const QString &heard, const QString &body);

// The cap in use; tests lower it. A value of 0 or below restores the default.
void setDetectionLogCap(qint64 bytes);
qint64 detectionLogCap();

// Full paths of the two files; empty when there is no application data folder.
QString detectionLogPath();
QString detectionDiagnosticsLogPath();

} // namespace qiv
