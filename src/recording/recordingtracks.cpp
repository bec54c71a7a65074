#include "recording/recordingtracks.h"

#include "recording/programchapters.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mem.h>
}

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::RecordingTracks", text);
}

void setError(QString *error, const char *text)
{
    if (error)
        *error = tr(text);
}

void setTitle(AVStream *stream, const QString &title)
{
    const QByteArray utf8 = title.toUtf8();
    av_dict_set(&stream->metadata, "title", utf8.constData(), 0);
    av_dict_set(&stream->metadata, "handler_name", utf8.constData(), 0);
}

// Chapter entries with ids 1, 2, 3 … in milliseconds; the last ends at the duration.
void appendChapters(AVFormatContext *context, const QList<RecordingChapterMark> &marks,
                    double durationSeconds)
{
    for (qsizetype i = 0; i < marks.size(); ++i) {
        auto *chapter = static_cast<AVChapter *>(av_mallocz(sizeof(AVChapter)));
        if (!chapter)
            return;
        const double endSeconds = i + 1 < marks.size() ? marks[i + 1].seconds : durationSeconds;
        chapter->id = i + 1;
        chapter->time_base = AVRational{1, 1000};
        chapter->start = std::llround(marks[i].seconds * 1000);
        chapter->end = std::max<int64_t>(std::llround(endSeconds * 1000), chapter->start + 1);
        av_dict_set(&chapter->metadata, "title", marks[i].title.toUtf8().constData(), 0);
        auto **grown = static_cast<AVChapter **>(
            av_realloc_array(context->chapters, context->nb_chapters + 1, sizeof(AVChapter *)));
        if (!grown) {
            av_dict_free(&chapter->metadata);
            av_free(chapter);
            return;
        }
        context->chapters = grown;
        context->chapters[context->nb_chapters++] = chapter;
    }
}

} // namespace

QList<RecordingChapterMark> recordingChapterMarks(const QList<RecordingChapterMark> &added)
{
    QList<RecordingChapterMark> kept;
    for (const RecordingChapterMark &mark : added) {
        const QString title = ProgramChapters::cleanTitle(mark.title);
        if (title.isEmpty() || (!kept.isEmpty() && kept.last().title == title))
            continue;
        if (!kept.isEmpty() && mark.seconds - kept.last().seconds < 0.05)
            kept.last().title = title;
        else
            kept.append({mark.seconds, title});
    }
    if (!kept.isEmpty())
        kept.first().seconds = 0;
    return kept;
}

QStringList RecordingTracks::trackTitles()
{
    return {QStringLiteral("Program"), QStringLiteral("Microphone"), QStringLiteral("QIV sound")};
}

bool RecordingTracks::open(AVFormatContext *muxer, AVStream *programStream,
                           const RecordingEncoderConfig &config, QString *error)
{
    close();
    if (!muxer || !programStream || config.audioChannels < 1)
        return false;
    m_channels = config.audioChannels;
    const QStringList titles = trackTitles();
    programStream->disposition |= AV_DISPOSITION_DEFAULT;
    setTitle(programStream, titles[0]);
    for (int i = 0; i < 2; ++i) {
        if (m_tracks[i].open(muxer, config) != AacTrack::Opened::ok) {
            setError(error, QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                              "the separate audio tracks did not open"));
            close();
            return false;
        }
        m_tracks[i].stream->disposition = 0;
        setTitle(m_tracks[i].stream, titles[i + 1]);
    }
    return true;
}

bool RecordingTracks::push(AVFormatContext *muxer, const qint16 *microphone,
                           const qint16 *application, int frames)
{
    if (!isOpen() || frames <= 0)
        return true;
    bool written = true;
    const qint16 *sources[2] = {microphone, application};
    static const char *const names[2] = {"microphone", "application"};
    for (int i = 0; i < 2; ++i) {
        if (!sources[i])
            continue;
        m_tracks[i].append(sources[i], frames);
        written = m_tracks[i].encodeQueued(muxer, names[i]) && written;
    }
    return written;
}

bool RecordingTracks::finish(AVFormatContext *muxer)
{
    if (!isOpen())
        return true;
    bool written = true;
    static const char *const names[2] = {"microphone", "application"};
    for (int i = 0; i < 2; ++i) {
        written = m_tracks[i].encodeQueued(muxer, names[i]) && written;
        written = m_tracks[i].flush(muxer) && written;
    }
    return written;
}

void RecordingTracks::close()
{
    m_tracks[0].close();
    m_tracks[1].close();
}

void addMuxerChapters(AVFormatContext *muxer, const QList<RecordingChapterMark> &marks,
                      double durationSeconds)
{
    if (muxer)
        appendChapters(muxer, marks, durationSeconds);
}

bool swapInChapteredFile(const QString &path, const QString &copy, QString *error,
                         bool *stranded,
                         const std::function<bool(const QString &, const QString &)> &rename)
{
    if (stranded)
        *stranded = false;
    const QString backup = path + QStringLiteral(".unchaptered.tmp");
    QFile::remove(backup);
    if (!rename(path, backup)) {
        QFile::remove(copy);
        setError(error, QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't put the chaptered file in place"));
        return false;
    }
    if (!rename(copy, path)) {
        if (!rename(backup, path)) {
            qWarning("recording: the recording was left as %s", qUtf8Printable(backup));
            if (stranded)
                *stranded = true;
        }
        QFile::remove(copy);
        setError(error, QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't put the chaptered file in place"));
        return false;
    }
    QFile::remove(backup);
    return true;
}

namespace {

// The muxer of a recording file by its suffix.
const char *muxerFor(const QString &path)
{
    return path.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? "mov" : "mp4";
}

} // namespace

double readableSeconds(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, name.constData(), nullptr, nullptr) < 0)
        return 0;
    double last = 0;
    if (avformat_find_stream_info(input, nullptr) >= 0) {
        AVPacket *packet = av_packet_alloc();
        while (packet && av_read_frame(input, packet) >= 0) {
            const AVStream *stream = input->streams[packet->stream_index];
            if (packet->pts != AV_NOPTS_VALUE)
                last = std::max(last, double(packet->pts + std::max<int64_t>(packet->duration, 0))
                                              * av_q2d(stream->time_base));
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&input);
    return last;
}

bool copyRecordingFile(const QString &from, const QString &to,
                       const QList<RecordingChapterMark> &marks, double durationSeconds,
                       QString *error)
{
    const QByteArray inName = QFile::encodeName(from);
    const QByteArray outName = QFile::encodeName(to);
    AVFormatContext *input = nullptr;
    AVFormatContext *output = nullptr;
    AVPacket *packet = nullptr;
    const char *failure = nullptr;
    auto fail = [&](const char *text) {
        failure = text;
        return false;
    };
    auto run = [&]() -> bool {
        if (avformat_open_input(&input, inName.constData(), nullptr, nullptr) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't reopen the file for chapters"));
        if (avformat_find_stream_info(input, nullptr) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't read the file for chapters"));
        if (avformat_alloc_output_context2(&output, nullptr, muxerFor(from), outName.constData()) < 0
            || !output)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't set up the chaptered file"));
        for (unsigned i = 0; i < input->nb_streams; ++i) {
            const AVStream *in = input->streams[i];
            AVStream *out = avformat_new_stream(output, nullptr);
            if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0
                || av_dict_copy(&out->metadata, in->metadata, 0) < 0)
                return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks", "couldn't copy the streams"));
            out->codecpar->codec_tag = in->codecpar->codec_tag;
            out->time_base = in->time_base;
            out->disposition = in->disposition;
            // A track's title is read back only as its handler name: it gets both again.
            const AVDictionaryEntry *handler = av_dict_get(in->metadata, "handler_name", nullptr, 0);
            if (handler && !av_dict_get(in->metadata, "title", nullptr, 0)
                && !QByteArray(handler->value).endsWith("Handler"))
                av_dict_set(&out->metadata, "title", handler->value, 0);
        }
        appendChapters(output, marks, durationSeconds);
        if (avio_open(&output->pb, outName.constData(), AVIO_FLAG_WRITE) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't write the chaptered file"));
        if (avformat_write_header(output, nullptr) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't start the chaptered file"));
        packet = av_packet_alloc();
        if (!packet)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't finish the chaptered file"));
        // A file cut short ends at its first packet that cannot be read.
        while (av_read_frame(input, packet) >= 0) {
            const unsigned index = unsigned(packet->stream_index);
            if (index < output->nb_streams) {
                const AVStream *in = input->streams[index];
                // A picture whose length the fragments did not keep lasts one frame.
                const AVRational rate = in->avg_frame_rate.num > 0 ? in->avg_frame_rate
                                                                   : in->r_frame_rate;
                if (packet->duration <= 0 && in->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
                    && rate.num > 0 && rate.den > 0)
                    packet->duration = av_rescale_q(1, av_inv_q(rate), in->time_base);
                av_packet_rescale_ts(packet, in->time_base, output->streams[index]->time_base);
                packet->pos = -1;
                av_interleaved_write_frame(output, packet);
            }
            av_packet_unref(packet);
        }
        if (av_write_trailer(output) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't finish the chaptered file"));
        return true;
    };
    const bool copied = run();
    av_packet_free(&packet);
    bool closed = true;
    if (output) {
        if (output->pb)
            closed = avio_closep(&output->pb) >= 0;
        avformat_free_context(output);
    }
    avformat_close_input(&input);
    if (!copied || !closed) {
        QFile::remove(to);
        if (error)
            *error = tr(failure ? failure
                                : QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                                    "couldn't finish the chaptered file"));
        return false;
    }
    return true;
}

bool rewriteMp4WithChapters(const QString &path, const QList<RecordingChapterMark> &marks,
                            double durationSeconds, QString *error, bool *stranded, bool always)
{
    if (stranded)
        *stranded = false;
    if (marks.isEmpty() && !always)
        return true;
    const QString copy = path + QStringLiteral(".chapters.tmp");
    if (!copyRecordingFile(path, copy, marks, durationSeconds, error))
        return false;
    return swapInChapteredFile(path, copy, error, stranded,
                               [](const QString &from, const QString &to) {
                                   return QFile::rename(from, to);
                               });
}

} // namespace qiv
