/*
 * Opens the file with libavformat and turns the first obstacle it meets, an open error, unreadable
 * stream information or no audio stream, into a text that stays empty when there is none.
 */
#include "audio/audioprobe.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace qiv {

namespace {

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

QString audioFileProblem(const QString &path)
{
    AVFormatContext *format = nullptr;
    const QByteArray name = QFile::encodeName(path);
    int rc = avformat_open_input(&format, name.constData(), nullptr, nullptr);
    // A failed avformat_open_input has already freed the context, so returning here leaks nothing;
    // every later path must reach avformat_close_input.
    if (rc < 0)
        return ffmpegError(rc);
    rc = avformat_find_stream_info(format, nullptr);
    QString problem;
    if (rc < 0)
        problem = ffmpegError(rc);
    else if (av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) < 0)
        problem = QStringLiteral("no audio stream");
    avformat_close_input(&format);
    return problem;
}

} // namespace qiv
