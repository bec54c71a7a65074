#pragma once

// Stream keys, SRT passphrases and tokens kept out of FFmpeg's log: the process-wide list of
// secrets and the log callback that redacts them.

#include <QString>
#include <QStringList>

namespace qiv {

// Adds secrets (trimmed; empty and known ones skipped; never removed) and installs the
// redacting log callback into FFmpeg on the first call.
void registerSecrets(const QStringList &secrets);
// Every listed secret longer than 3 characters, and its percent-encoded form in any letter
// case, replaced by "•••".
QString redactSecrets(const QString &text);
// One formatted FFmpeg log line as it reaches standard error: redacted whole, then cut to
// 1024 bytes at a character boundary.
QByteArray redactedLogLine(const QByteArray &formatted);

} // namespace qiv
