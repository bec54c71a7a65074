#include "stream/engine/streamsecretlog.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QMutex>
#include <QUrl>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace qiv {

namespace {

constexpr int maxLogLineBytes = 1024;
constexpr int maxCapturedLines = 400;

thread_local FfmpegLogCapture *currentCapture = nullptr;

QMutex &secretsMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList &secretList()
{
    static QStringList list;
    return list;
}

QString redactLocked(QString text)
{
    static const QString bullets = QStringLiteral("\u2022\u2022\u2022");
    for (const QString &secret : secretList()) {
        if (secret.size() <= 3)
            continue;
        text.replace(secret, bullets, Qt::CaseSensitive);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
        if (encoded != secret)
            text.replace(encoded, bullets, Qt::CaseInsensitive);
    }
    return text;
}

void ffmpegLogToStderr(void *avcl, int level, const char *format, va_list args)
{
    const bool print = level <= av_log_get_level();
    if (!print && !currentCapture)
        return;
    static thread_local int printPrefix = 1;
    va_list copy;
    va_copy(copy, args);
    char small[maxLogLineBytes];
    const int needed
            = av_log_format_line2(avcl, level, format, copy, small, sizeof small, &printPrefix);
    va_end(copy);
    QByteArray formatted;
    if (needed < 0)
        return;
    if (needed < int(sizeof small)) {
        formatted = QByteArray(small, needed);
    } else {
        // Format the whole line so a secret across the cut is redacted before cutting.
        std::vector<char> large(size_t(needed) + 1);
        int prefix = 1;
        av_log_format_line2(avcl, level, format, args, large.data(), int(large.size()), &prefix);
        formatted = QByteArray(large.data(), needed);
    }
    const QByteArray line = redactedLogLine(formatted);
    if (currentCapture)
        currentCapture->add(line);
    if (print)
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace

void installFfmpegLog()
{
    static std::once_flag installed;
    std::call_once(installed, [] { av_log_set_callback(ffmpegLogToStderr); });
}

FfmpegLogCapture::FfmpegLogCapture()
    : m_previous(currentCapture)
{
    installFfmpegLog();
    currentCapture = this;
}

FfmpegLogCapture::~FfmpegLogCapture()
{
    currentCapture = m_previous;
}

void FfmpegLogCapture::add(const QByteArray &line)
{
    if (m_lines.size() < maxCapturedLines)
        m_lines.append(line);
}

bool FfmpegLogCapture::contains(const char *text) const
{
    for (const QByteArray &line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void registerSecrets(const QStringList &secrets)
{
    installFfmpegLog();
    QMutexLocker locker(&secretsMutex());
    for (const QString &entry : secrets) {
        const QString secret = entry.trimmed();
        if (!secret.isEmpty() && !secretList().contains(secret, Qt::CaseSensitive))
            secretList().append(secret);
    }
}

QString redactSecrets(const QString &text)
{
    QMutexLocker locker(&secretsMutex());
    return redactLocked(text);
}

QByteArray redactedLogLine(const QByteArray &formatted)
{
    QByteArray line = redactSecrets(QString::fromUtf8(formatted)).toUtf8();
    if (line.size() > maxLogLineBytes - 1) {
        int cut = maxLogLineBytes - 1;
        while (cut > 0 && (uchar(line.at(cut)) & 0xC0) == 0x80)
            --cut;
        line.truncate(cut);
    }
    return line;
}

} // namespace qiv
