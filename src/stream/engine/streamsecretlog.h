#pragma once

// Stream keys, SRT passphrases and tokens kept out of FFmpeg's log: the process-wide list of
// secrets and the log callback that redacts them.

#include <QByteArray>
#include <QList>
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
// Installs the redacting log callback (registerSecrets does so too).
void installFfmpegLog();

// While alive, collects every FFmpeg log line of its own thread, of any level and redacted,
// so a failed open can tell what FFmpeg saw (a refused publish, a name that did not resolve).
// Lines above FFmpeg's log level are collected but not printed.
class FfmpegLogCapture
{
public:
    FfmpegLogCapture();
    ~FfmpegLogCapture();
    FfmpegLogCapture(const FfmpegLogCapture &) = delete;
    FfmpegLogCapture &operator=(const FfmpegLogCapture &) = delete;

    bool contains(const char *text) const;
    const QList<QByteArray> &lines() const { return m_lines; }
    void add(const QByteArray &line);

private:
    FfmpegLogCapture *m_previous = nullptr;
    QList<QByteArray> m_lines;
};

} // namespace qiv
