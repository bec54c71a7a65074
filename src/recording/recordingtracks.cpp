/*
 * Handles a recording's separate sound tracks and its chapters, and copies recordings without
 * encoding them anew. While recording, two sound tracks are fed beside the program's own stream.
 * Afterwards a file is copied packet by packet, with chapters put in, into a file beside it, and
 * renames then swap that copy for the original. Joining several pieces is the general case, and
 * copying one file is a join of one. The original stays in place until its copy is complete, so a
 * failed copy leaves it as it was.
 */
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

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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

// The title is stored twice: the handler name is what a reader of these files gets back as a
// track's name.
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
        // Each chapter runs to the next one's start. Marks at 0 and 12.5 s in a 30 s file give 0
        // to 12500 and 12500 to 30000.
        const double endSeconds = i + 1 < marks.size() ? marks[i + 1].seconds : durationSeconds;
        chapter->id = i + 1;
        chapter->time_base = AVRational{1, 1000};
        chapter->start = std::llround(marks[i].seconds * 1000);
        chapter->end = std::max<int64_t>(std::llround(endSeconds * 1000), chapter->start + 1);
        av_dict_set(&chapter->metadata, "title", marks[i].title.toUtf8().constData(), 0);
        // The array and its entries come from libav's allocator because the context frees them
        // with it. A failed growth leaves the old array valid, so only the new chapter is freed
        // here.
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

// Tidies marks in the order they were added. If cleaning leaves the titles as they are, "A" at 3
// s, "A" at 10, "B" at 20 and "C" at 20.03 give "A" at 0 and "C" at 20: a title repeated in a row
// is dropped, and a mark under 0.05 s after the last one renames it.
QList<RecordingChapterMark> recordingChapterMarks(const QList<RecordingChapterMark> &added)
{
    QList<RecordingChapterMark> kept;
    for (const RecordingChapterMark &mark : added) {
        const QString title = ProgramChapters::cleanTitle(mark.title);
        if (title.isEmpty() || (!kept.isEmpty() && kept.last().title == title))
            continue;
        // The difference is also below the limit when a mark is earlier than the last one, so an
        // out-of-order mark renames instead of making the times run backwards.
        if (!kept.isEmpty() && mark.seconds - kept.last().seconds < 0.05)
            kept.last().title = title;
        else
            kept.append({mark.seconds, title});
    }
    // The first chapter is stretched back to the file's beginning, so no stretch before it is left
    // without a chapter.
    if (!kept.isEmpty())
        kept.first().seconds = 0;
    return kept;
}

// The order is relied on by open: entry 0 names the program stream, entries 1 and 2 the two extra
// tracks.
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

// Queues samples for either track and encodes on request. Closed tracks or a negative count return
// true, as nothing failed to be written; a null source leaves its track alone while frames is
// above 0, and the other track still goes on.
bool RecordingTracks::push(AVFormatContext *muxer, const qint16 *microphone,
                           const qint16 *application, int frames, bool encode)
{
    if (!isOpen() || frames < 0)
        return true;
    // The encode call stands left of && below so that the second track is still encoded after the
    // first one failed.
    bool written = true;
    const qint16 *sources[2] = {microphone, application};
    static const char *const names[2] = {"microphone", "application"};
    for (int i = 0; i < 2; ++i) {
        if (sources[i] && frames > 0)
            m_tracks[i].append(sources[i], frames);
        // No samples given: whatever waits in both queues is encoded.
        if (encode && (sources[i] || frames == 0))
            written = m_tracks[i].encodeQueued(muxer, names[i]) && written;
    }
    return written;
}

void RecordingTracks::shiftStart(qint64 frames)
{
    if (!isOpen())
        return;
    for (AacTrack &track : m_tracks)
        track.shiftStart(frames);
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

// Replaces path by copy through a backup name. If the first rename fails the original has not
// moved; if the second fails it is renamed back; if that fails too, stranded is set and the
// recording exists only under the backup name. The copy is removed on each failure, so the caller
// must not count on it afterwards.
bool swapInChapteredFile(const QString &path, const QString &copy, QString *error,
                         bool *stranded,
                         const std::function<bool(const QString &, const QString &)> &rename)
{
    if (stranded)
        *stranded = false;
    const QString backup = path + QStringLiteral(".unchaptered.tmp");
    // A leftover backup would block the move when rename is QFile::rename, which does not replace
    // an existing file.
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
    // Chosen from the recording's own name, because the copies made here end in ".tmp", which says
    // nothing about the container.
    return path.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? "mov" : "mp4";
}

} // namespace

// Finds the length by reading each packet up to the first that can't be read, without decoding the
// packets; the time taken grows with the file. The result is the latest packet end over all
// streams: pts 177000 with duration 3000 at 1/90000 ends at 2 s. A file that can't be opened or
// has no readable packet gives 0.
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

namespace {

// The parameter sets of an avcC (H.264) or hvcC (HEVC) record as length-prefixed NAL units
// (4-byte lengths, as the recordings write them); empty when the record is not one.
QByteArray parameterSetUnits(const AVCodecParameters *params)
{
    const QByteArray record(reinterpret_cast<const char *>(params->extradata),
                            params->extradata_size);
    const auto byte = [&record](qsizetype at) { return quint8(record.at(at)); };
    const auto u16 = [&byte](qsizetype at) { return (int(byte(at)) << 8) | byte(at + 1); };
    QByteArray units;
    // Copies one unit and moves on, or stops if the record is too short. A length of 00 1a with 26
    // bytes becomes 00 00 00 1a with the same bytes, and at advances by 28.
    const auto take = [&](qsizetype &at) {
        if (at + 2 > record.size())
            return false;
        const int length = u16(at);
        at += 2;
        if (at + length > record.size())
            return false;
        const quint32 size = quint32(length);
        const char prefix[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
        units.append(prefix, 4).append(record.constData() + at, length);
        at += length;
        return true;
    };
    // Both records open with version 1; parameter sets in start-code form begin with a zero byte
    // and are turned away here.
    if (record.isEmpty() || byte(0) != 1)
        return {};
    if (params->codec_id == AV_CODEC_ID_H264) {
        // The low two bits of byte 4 hold the length size minus one. Only 3, meaning 4-byte
        // lengths, agrees with the prefixes built above.
        if (record.size() < 7 || (byte(4) & 3) != 3)
            return {};
        qsizetype at = 5;
        const int sps = byte(at++) & 31;
        for (int i = 0; i < sps; ++i)
            if (!take(at))
                return {};
        if (at >= record.size())
            return {};
        const int pps = byte(at++);
        for (int i = 0; i < pps; ++i)
            if (!take(at))
                return {};
        return units;
    }
    if (params->codec_id == AV_CODEC_ID_HEVC) {
        // The same length-size field sits in byte 21 here, and byte 22 counts the arrays that
        // follow.
        if (record.size() < 23 || (byte(21) & 3) != 3)
            return {};
        qsizetype at = 22;
        const int arrays = byte(at++);
        for (int a = 0; a < arrays; ++a) {
            if (at + 3 > record.size())
                return {};
            // The array's type byte can be skipped, as each unit states its type in its own
            // header.
            at += 1;
            const int count = u16(at);
            at += 2;
            for (int i = 0; i < count; ++i)
                if (!take(at))
                    return {};
        }
        return units;
    }
    return {};
}

bool sameExtradata(const AVCodecParameters *a, const AVCodecParameters *b)
{
    return a->extradata_size == b->extradata_size
            && (a->extradata_size == 0
                || memcmp(a->extradata, b->extradata, size_t(a->extradata_size)) == 0);
}

} // namespace

bool copyRecordingFile(const QString &from, const QString &to,
                       const QList<RecordingChapterMark> &marks, double durationSeconds,
                       QString *error)
{
    // A single piece at offset 0 gets neither a time shift nor seam handling, which starts with
    // the second piece.
    return joinRecordingFiles({{from, 0.0}}, to, marks, durationSeconds, error);
}

// Builds the output's streams from the first piece, writes the header, passes the packets of the
// pieces through in list order and ends with the trailer. The work sits in lambdas that share the
// open input, the output and the stream map, so a step can return early and one cleanup at the end
// serves them all. Pieces must be listed in time order, since later packets are checked against
// what was already written.
bool joinRecordingFiles(const QList<RecordingPiece> &pieces, const QString &to,
                        const QList<RecordingChapterMark> &marks, double durationSeconds,
                        QString *error)
{
    const QByteArray outName = QFile::encodeName(to);
    AVFormatContext *input = nullptr;
    AVFormatContext *output = nullptr;
    AVPacket *packet = nullptr;
    const char *failure = nullptr;
    auto fail = [&](const char *text) {
        failure = text;
        return false;
    };
    auto open = [&](const QString &path) {
        avformat_close_input(&input);
        const QByteArray inName = QFile::encodeName(path);
        if (avformat_open_input(&input, inName.constData(), nullptr, nullptr) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't reopen the file for chapters"));
        if (avformat_find_stream_info(input, nullptr) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't read the file for chapters"));
        return true;
    };
    // Last decode time noted for each output stream, in that stream's time base; it carries over
    // from piece to piece.
    std::vector<int64_t> lastDts;
    // Input stream → output stream; -1 for a chapter track, which the chapters replace.
    std::vector<int> map;
    // Numbers the streams that are kept without gaps: video, sound, data, sound become 0, 1, -1,
    // 2.
    const auto mapStreams = [&] {
        map.assign(input->nb_streams, -1);
        int next = 0;
        for (unsigned i = 0; i < input->nb_streams; ++i)
            if (input->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_DATA)
                map[i] = next++;
        return next;
    };
    auto run = [&]() -> bool {
        if (pieces.isEmpty() || !open(pieces.first().path))
            return failure ? false
                           : fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                                    "couldn't reopen the file for chapters"));
        if (avformat_alloc_output_context2(&output, nullptr, muxerFor(pieces.first().path),
                                           outName.constData())
                    < 0
            || !output)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't set up the chaptered file"));
        mapStreams();
        for (unsigned i = 0; i < input->nb_streams; ++i) {
            if (map[i] < 0)
                continue;
            const AVStream *in = input->streams[i];
            AVStream *out = avformat_new_stream(output, nullptr);
            if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0
                || av_dict_copy(&out->metadata, in->metadata, 0) < 0)
                return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks", "couldn't copy the streams"));
            out->codecpar->codec_tag = in->codecpar->codec_tag;
            // Only a wish: the muxer may pick another time base when the header is written, hence
            // the rescaling of each packet below.
            out->time_base = in->time_base;
            out->disposition = in->disposition;
            // A track's title is read back only as its handler name: it gets both again.
            const AVDictionaryEntry *handler = av_dict_get(in->metadata, "handler_name", nullptr, 0);
            // A handler name ending in "Handler" is taken for a generic default, not for a title
            // given to the track.
            if (handler && !av_dict_get(in->metadata, "title", nullptr, 0)
                && !QByteArray(handler->value).endsWith("Handler"))
                av_dict_set(&out->metadata, "title", handler->value, 0);
        }
        lastDts.assign(output->nb_streams, AV_NOPTS_VALUE);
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
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            if (p > 0 && !open(pieces[p].path))
                return false;
            // A later piece carries the same tracks; a picture encoded anew with parameter
            // sets of its own carries them in its key frames, so that it decodes in the file
            // whose header holds the first piece's.
            std::vector<QByteArray> inband(output->nb_streams);
            if (p > 0) {
                if (mapStreams() != int(output->nb_streams))
                    return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                                  "the parts of the recording don't match"));
                for (unsigned i = 0; i < input->nb_streams; ++i) {
                    if (map[i] < 0)
                        continue;
                    const AVCodecParameters *in = input->streams[i]->codecpar;
                    const AVCodecParameters *out = output->streams[map[i]]->codecpar;
                    // Packets are copied without encoding, so a later piece has to bring the same
                    // codecs and picture size as the header already promises.
                    if (in->codec_id != out->codec_id || in->codec_type != out->codec_type
                        || (in->codec_type == AVMEDIA_TYPE_VIDEO
                            && (in->width != out->width || in->height != out->height)))
                        return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                                      "the parts of the recording don't match"));
                    if (in->codec_type == AVMEDIA_TYPE_VIDEO && !sameExtradata(in, out))
                        inband[size_t(map[i])] = parameterSetUnits(in);
                }
            }
            const double offset = pieces[p].offsetSeconds;
            std::vector<int64_t> seamShift(output->nb_streams, 0);
            std::vector<bool> seamShiftSet(output->nb_streams, false);
            // A file cut short ends at its first packet that cannot be read.
            while (av_read_frame(input, packet) >= 0) {
                // A demuxer may add streams while reading; one unknown to map is skipped like a
                // chapter track.
                const unsigned from = unsigned(packet->stream_index);
                const int to = from < map.size() ? map[from] : -1;
                if (to >= 0) {
                    const unsigned index = unsigned(to);
                    const AVStream *in = input->streams[from];
                    // A picture whose length the fragments did not keep lasts one frame.
                    const AVRational rate = in->avg_frame_rate.num > 0 ? in->avg_frame_rate
                                                                       : in->r_frame_rate;
                    if (packet->duration <= 0 && in->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
                        && rate.num > 0 && rate.den > 0)
                        packet->duration = av_rescale_q(1, av_inv_q(rate), in->time_base);
                    if (offset > 0) {
                        // The offset is turned into whole microseconds first: 12.5 s is 12500000,
                        // or 600000 ticks at 1/48000. It is added before the rescale, while the
                        // times are still in the input's time base.
                        const int64_t shift = av_rescale_q(std::llround(offset * 1e6),
                                                           AVRational{1, 1000000}, in->time_base);
                        if (packet->pts != AV_NOPTS_VALUE)
                            packet->pts += shift;
                        if (packet->dts != AV_NOPTS_VALUE)
                            packet->dts += shift;
                    }
                    // From here on the times are in the output's time base, like lastDts and
                    // seamShift.
                    av_packet_rescale_ts(packet, in->time_base, output->streams[index]->time_base);
                    packet->pos = -1;
                    // Where two pieces meet, the later one's pictures start a whole frame
                    // after the last one written (a picture sharing a frame time cannot be
                    // put in order; one let go would leave the pictures after it undecodable):
                    // they are moved later by what they overlap, less than a frame at a seam.
                    // Sound that overlaps the last piece's end is let go.
                    const bool video = in->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
                    // Worked out once, from the piece's first picture, and then applied to the
                    // rest of its pictures too, so their spacing is kept. Last dts 90000, duration
                    // 3000 and a first dts of 91500: earliest is 93000 and the shift 1500.
                    if (video && p > 0 && !seamShiftSet[index]) {
                        seamShiftSet[index] = true;
                        const int64_t first = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
                        const int64_t earliest = lastDts[index] + std::max<int64_t>(packet->duration, 1);
                        if (first != AV_NOPTS_VALUE && lastDts[index] != AV_NOPTS_VALUE && first < earliest)
                            seamShift[index] = earliest - first;
                    }
                    if (video && seamShift[index] > 0) {
                        if (packet->pts != AV_NOPTS_VALUE)
                            packet->pts += seamShift[index];
                        if (packet->dts != AV_NOPTS_VALUE)
                            packet->dts += seamShift[index];
                    }
                    const int64_t dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
                    // Equal times count as overlap, because decode times within a stream have to
                    // rise. A sound packet at 479500 is dropped if 480000 was already written.
                    const bool overlaps = p > 0 && dts != AV_NOPTS_VALUE
                            && lastDts[index] != AV_NOPTS_VALUE && dts <= lastDts[index];
                    if (!overlaps) {
                        if (!inband[index].isEmpty() && (packet->flags & AV_PKT_FLAG_KEY)) {
                            const QByteArray &units = inband[index];
                            AVPacket *keyed = av_packet_alloc();
                            // Room for the parameter sets and the picture: 40 and 5000 bytes make
                            // 5040. The properties are copied after av_new_packet, which resets
                            // them.
                            if (keyed && av_new_packet(keyed, int(units.size()) + packet->size) >= 0
                                && av_packet_copy_props(keyed, packet) >= 0) {
                                memcpy(keyed->data, units.constData(), size_t(units.size()));
                                memcpy(keyed->data + units.size(), packet->data,
                                       size_t(packet->size));
                                keyed->stream_index = int(index);
                                av_packet_unref(packet);
                                av_packet_move_ref(packet, keyed);
                            }
                            av_packet_free(&keyed);
                        }
                        // Noted from the local copy before the write, which takes the packet's
                        // data over and blanks it.
                        if (dts != AV_NOPTS_VALUE)
                            lastDts[index] = dts;
                        packet->stream_index = int(index);
                        av_interleaved_write_frame(output, packet);
                    }
                }
                av_packet_unref(packet);
            }
        }
        if (av_write_trailer(output) < 0)
            return fail(QT_TRANSLATE_NOOP("qiv::RecordingTracks",
                                          "couldn't finish the chaptered file"));
        return true;
    };
    // The cleanup below serves each exit of run; pointers not reached yet are still null, which
    // these calls accept or the checks skip.
    const bool copied = run();
    av_packet_free(&packet);
    bool closed = true;
    if (output) {
        // Closing flushes the last buffered bytes, so a full drive may show up only here. It comes
        // before the context is freed, because the context holds the handle.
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

// Takes the chapters the demuxer found on opening: start 12500 at 1/1000 gives 12.5 s. An empty
// list can mean no chapters or a file that didn't open.
QList<RecordingChapterMark> readRecordingChapters(const QString &path)
{
    QList<RecordingChapterMark> marks;
    AVFormatContext *input = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (avformat_open_input(&input, name.constData(), nullptr, nullptr) < 0)
        return marks;
    for (unsigned i = 0; i < input->nb_chapters; ++i) {
        const AVChapter *chapter = input->chapters[i];
        const AVDictionaryEntry *title = av_dict_get(chapter->metadata, "title", nullptr, 0);
        marks.append({double(chapter->start) * av_q2d(chapter->time_base),
                      title ? QString::fromUtf8(title->value) : QString()});
    }
    avformat_close_input(&input);
    return marks;
}

// Without marks, and unless always is set, the file counts as done and isn't touched. Otherwise
// the drive needs room for a second copy; if copying fails the original is unchanged and stranded
// is false.
bool rewriteMp4WithChapters(const QString &path, const QList<RecordingChapterMark> &marks,
                            double durationSeconds, QString *error, bool *stranded, bool always)
{
    if (stranded)
        *stranded = false;
    if (marks.isEmpty() && !always)
        return true;
    // In the same folder, so the swap is a rename on one drive and not another copy.
    const QString copy = path + QStringLiteral(".chapters.tmp");
    if (!copyRecordingFile(path, copy, marks, durationSeconds, error))
        return false;
    return swapInChapteredFile(path, copy, error, stranded,
                               [](const QString &from, const QString &to) {
                                   return QFile::rename(from, to);
                               });
}

} // namespace qiv
