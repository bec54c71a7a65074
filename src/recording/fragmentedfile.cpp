/*
 * Recovers a fragmented MP4 or MOV without making a second copy. A scan of the top-level boxes
 * finds where the last complete moof and mdat pair ends; the file is cut there, its length is
 * measured, and the chapters are written over the free box that writeChapterRoom put behind the
 * moov. Once the cut file proves readable, a problem with the chapters only gives a warning and
 * the result stays true.
 */
#include "recording/fragmentedfile.h"

extern "C" {
#include <libavformat/avio.h>
}

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

#include <unistd.h>

namespace qiv {

namespace {

// lupdate files this file's texts under "qiv", the namespace of the functions that use them.
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

// at and size cover the whole box including its header, so at + size is where the next box starts.
struct Box
{
    qint64 at = 0;
    qint64 size = 0;
    QByteArray type;
    int header = 8;
};

// The whole top-level boxes from the file's start, up to the first one cut short.
QList<Box> topLevelBoxes(QFile &file)
{
    QList<Box> boxes;
    const qint64 length = file.size();
    qint64 at = 0;
    while (at + 8 <= length) {
        if (!file.seek(at))
            break;
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            break;
        // A 32-bit size of 1 means that the real size follows the type as 64 bits, which makes the
        // header 16 bytes long.
        qint64 size = qFromBigEndian<quint32>(head.constData());
        qint64 header = 8;
        if (size == 1) {
            if (head.size() < 16)
                break;
            size = qint64(qFromBigEndian<quint64>(head.constData() + 8));
            header = 16;
        }
        // A box running to the end of the file (size 0) was never closed.
        if (size < header || at + size > length)
            break;
        // size is at least the header length here, so at moves forward on each pass and the loop
        // ends.
        boxes.append({at, size, head.mid(4, 4), int(header)});
        at += size;
    }
    return boxes;
}

// Finds the last offset where the file may be cut. With a moov ending at 1000, a moof at 1200, its
// mdat at 5000 and a lone moof at 5200, the result is 5000.
qint64 wholeFragmentsEnd(const QList<Box> &boxes, bool *hasHeader)
{
    qint64 end = 0;
    bool moof = false;
    bool moov = false;
    for (const Box &box : boxes) {
        if (box.type == "moov") {
            moov = true;
            end = box.at + box.size;
        } else if (box.type == "moof") {
            moof = true;
        } else if (box.type == "mdat") {
            // A fragment is whole once its data is: the moof before it and the mdat.
            if (moof)
                end = box.at + box.size;
            moof = false;
        } else if (!moof) {
            end = box.at + box.size;
        }
    }
    if (hasHeader)
        *hasHeader = moov;
    return end;
}

void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    bytes.append(buffer, 4);
}

// A Nero chapter list ("chpl"): start in 100 ns units and a title of at most 255 bytes each,
// cut at a whole UTF-8 character.
QByteArray chapterListBox(const QList<RecordingChapterMark> &marks)
{
    QByteArray body;
    appendBigEndian32(body, 0x01000000); // version 1, no flags
    appendBigEndian32(body, 0);
    // The count is a single byte, so the list must hold at most 255 marks; finishFragmentedInPlace
    // sees to that.
    body.append(char(marks.size()));
    for (const RecordingChapterMark &mark : marks) {
        char start[8];
        // 1.5 s becomes 15000000; a negative start is written as 0.
        qToBigEndian(quint64(std::llround(std::max(mark.seconds, 0.0) * 1e7)), start);
        body.append(start, 8);
        QByteArray title = mark.title.toUtf8();
        if (title.size() > 255) {
            qsizetype cut = 255;
            // Byte 255 is the first one dropped. If a three-byte character lies at 254 to 256, the
            // cut moves back to 254 and the character goes as a whole.
            while (cut > 0 && (quint8(title.at(cut)) & 0xC0) == 0x80)
                --cut;
            title.truncate(cut);
        }
        body.append(char(title.size()));
        body.append(title);
    }
    QByteArray box;
    appendBigEndian32(box, quint32(body.size() + 8));
    box.append("chpl", 4);
    return box + body;
}

} // namespace

void writeChapterRoom(AVIOContext *pb)
{
    if (!pb)
        return;
    // The size counts its own 8-byte header, so 16376 zeros follow it to make 16384 bytes.
    avio_wb32(pb, chapterRoomBytes);
    avio_write(pb, reinterpret_cast<const unsigned char *>("free"), 4);
    const std::vector<unsigned char> zeros(size_t(chapterRoomBytes - 8), 0);
    avio_write(pb, zeros.data(), int(zeros.size()));
    avio_flush(pb);
}

qint64 wholeFragmentsEnd(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool header = false;
    const qint64 end = wholeFragmentsEnd(topLevelBoxes(file), &header);
    return header ? end : 0;
}

bool finishFragmentedInPlace(const QString &path, const QList<RecordingChapterMark> &marks,
                             double *seconds, QString *error)
{
    if (seconds)
        *seconds = 0;
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return fail(tr("couldn't reopen the file"));
    const QList<Box> boxes = topLevelBoxes(file);
    bool hasHeader = false;
    const qint64 end = wholeFragmentsEnd(boxes, &hasHeader);
    qsizetype moovIndex = -1;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (boxes[i].type == "moov") {
            moovIndex = i;
            break;
        }
    }
    // A header alone is not worth keeping: at least one mdat must end within the part that stays.
    const bool anyFragment = std::any_of(boxes.cbegin(), boxes.cend(), [end](const Box &box) {
        return box.type == "mdat" && box.at + box.size <= end;
    });
    if (!hasHeader || moovIndex < 0 || !anyFragment)
        return fail(tr("nothing of the file could be kept"));
    if (file.size() > end && !file.resize(end))
        return fail(tr("couldn't cut the file at its last whole fragment"));
    file.flush();
    // Measured after the cut, so the length counts only what stays in the file.
    const double kept = readableSeconds(path);
    if (seconds)
        *seconds = kept;
    if (kept <= 0)
        return fail(tr("nothing of the file could be kept"));

    // The chapters go into the room after the header: the moov grows into it by a user data
    // box with the chapter list, and what is left of the room stays a free box.
    const Box moov = boxes[moovIndex];
    // The moov can only grow into bytes that touch it, so the free box must follow it directly.
    const bool room = moovIndex + 1 < boxes.size() && boxes[moovIndex + 1].type == "free"
                      && boxes[moovIndex + 1].at == moov.at + moov.size;
    QList<RecordingChapterMark> fitting;
    for (const RecordingChapterMark &mark : marks) {
        if (mark.seconds < kept && fitting.size() < 255)
            fitting.append(mark);
    }
    // The moov's size is patched as a 32-bit field, so a moov with a 64-bit size, or one that
    // could outgrow 32 bits, gets no chapters.
    if (!room || fitting.isEmpty() || moov.header != 8
        || moov.size > 0xFFFFFFFFLL - chapterRoomBytes) {
        if (!fitting.isEmpty())
            qWarning("recording: %s has no room for its chapters", qUtf8Printable(path));
        ::fsync(file.handle());
        return true;
    }
    const qint64 roomSize = boxes[moovIndex + 1].size;
    QByteArray udta;
    // What is left of the room must be 0 or at least 8 bytes, the smallest free box. If 4 bytes
    // are left, the last mark goes; with a 20-byte title it frees 29, which leaves 33.
    for (;;) {
        const QByteArray chpl = chapterListBox(fitting);
        udta.clear();
        appendBigEndian32(udta, quint32(chpl.size() + 8));
        udta.append("udta", 4);
        udta.append(chpl);
        const qint64 left = roomSize - udta.size();
        if (left == 0 || left >= 8 || fitting.size() <= 1)
            break;
        fitting.removeLast();
    }
    const qint64 left = roomSize - udta.size();
    if (left != 0 && left < 8) {
        qWarning("recording: %s has no room for its chapters", qUtf8Printable(path));
        ::fsync(file.handle());
        return true;
    }
    QByteArray tail = udta;
    if (left > 0) {
        // Only the header of the smaller free box is written; the old bytes behind it become its
        // content.
        appendBigEndian32(tail, quint32(left));
        tail.append("free", 4);
    }
    char moovSize[4];
    // A moov of 2000 bytes and a udta of 300 give 2300, while the free box shrinks from 16384 to
    // 16084, so the fragments keep their offsets.
    qToBigEndian(quint32(moov.size + udta.size()), moovSize);
    const bool written = file.seek(moov.at + moov.size) && file.write(tail) == tail.size()
                         && file.seek(moov.at) && file.write(moovSize, 4) == 4 && file.flush();
    ::fsync(file.handle());
    if (!written)
        qWarning("recording: the chapters of %s could not be written", qUtf8Printable(path));
    return true;
}

} // namespace qiv
