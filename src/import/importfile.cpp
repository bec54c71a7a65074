/*
 * Reads an outside file into memory under a size cap and, as a separate step, turns bytes into
 * text. The caller joins the two: readImportFile fills the buffer, and decodeImportText returns
 * the text together with the encoding it settled on. Decoding goes from the surest evidence to the
 * weakest: byte order marks, the UTF-16 guess, valid UTF-8, and last Windows-1252, which accepts
 * any byte and so cannot fail. That encoding can then go to withEncodingNote, which words it for
 * the user. No state is kept between calls.
 */
#include "import/importfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qiv {

ImportFileRead readImportFile(const QString &path, QByteArray *bytes)
{
    bytes->clear();
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open descriptor, so a FIFO put
    // in the file's place after a check cannot hang the reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ImportFileRead::Unreadable;
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ImportFileRead::Unreadable;
    }
    // An early way out for honest sizes; a file of exactly the cap passes. The read loop enforces
    // the same limit on the bytes that really arrive.
    if (status.st_size > maxImportFileBytes) {
        ::close(fd);
        return ImportFileRead::TooLarge;
    }
    QFile file;
    // Once this succeeds the QFile owns the descriptor and closes it on each later return; until
    // then every exit has to close it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ImportFileRead::Unreadable;
    }
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return ImportFileRead::Unreadable;
    if (info.size() > maxImportFileBytes)
        return ImportFileRead::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportFileRead::Unreadable;
#endif
    // Read up to the cap whatever size the file reports: files under /proc say 0
    // and go on without end, and a file may grow while it is read.
    constexpr qint64 chunk = 1 << 20;
    while (true) {
        const qsizetype at = bytes->size();
        // Grown by a whole chunk, then cut back to what arrived: 1.5 MiB read so far becomes 2.5
        // MiB, and a read of 0 bytes brings it back to 1.5 MiB.
        bytes->resize(at + chunk);
        const qint64 got = file.read(bytes->data() + at, chunk);
        // A failed read returns -1; without the max it would cut off the last byte already read.
        bytes->resize(at + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
        // Checked after each chunk, so the buffer never holds more than one chunk beyond the cap.
        if (bytes->size() > maxImportFileBytes) {
            bytes->clear();
            bytes->squeeze();
            return ImportFileRead::TooLarge;
        }
    }
    // The end of the file and a failed read both leave the loop; the file's error tells them
    // apart, and a partly read file is not handed out.
    if (file.error() != QFileDevice::NoError) {
        bytes->clear();
        return ImportFileRead::Unreadable;
    }
    return ImportFileRead::Ok;
}

QString importFileTooLargeMessage(const QString &path)
{
    return QCoreApplication::translate("QObject", "%1 is too large to import (over 64 MiB).")
            .arg(QFileInfo(path).fileName());
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
constexpr char16_t windows1252High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        // The cast comes first because char may be signed. 0x80 takes entry 0, U+20AC, while 0xE9
        // lies outside the table and becomes U+00E9.
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

QString decodeWith(QStringDecoder::Encoding encoding, QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// UTF-16 without a byte order mark: most characters of a text in a Latin script have a
// zero high byte, so zeros crowd one of the two byte positions and stay away from the other.
std::optional<QStringDecoder::Encoding> utf16WithoutMark(QByteArrayView bytes)
{
    if (bytes.size() < 4 || bytes.size() % 2 != 0)
        return std::nullopt;
    // At most the first 64 KiB are sampled, which is 32768 pairs.
    const qsizetype pairs = qMin<qsizetype>(bytes.size(), 64 * 1024) / 2;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        evenZeros += bytes[2 * i] == 0;
        oddZeros += bytes[2 * i + 1] == 0;
    }
    // At least 30 % zeros in one place and at most 2 % in the other. Of 100 pairs, 30 odd zeros
    // with 2 even ones pass; 29 with 2, or 30 with 3, do not. Little endian stores the high byte
    // second, hence the odd place.
    if (oddZeros * 10 >= pairs * 3 && evenZeros * 50 <= pairs)
        return QStringDecoder::Utf16LE;
    if (evenZeros * 10 >= pairs * 3 && oddZeros * 50 <= pairs)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

} // namespace

ImportText decodeImportText(QByteArrayView bytes)
{
    ImportText result;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.text = decodeWith(QStringDecoder::Utf8, bytes.sliced(3));
        return result;
    }
    if (bytes.startsWith("\xFF\xFE")) {
        result.encoding = TextEncoding::Utf16LE;
        result.text = decodeWith(QStringDecoder::Utf16LE, bytes.sliced(2));
        return result;
    }
    if (bytes.startsWith("\xFE\xFF")) {
        result.encoding = TextEncoding::Utf16BE;
        result.text = decodeWith(QStringDecoder::Utf16BE, bytes.sliced(2));
        return result;
    }
    if (const auto utf16 = utf16WithoutMark(bytes)) {
        QStringDecoder decoder(*utf16, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        // The zero count is only a guess: bytes that do not decode cleanly fall through to the
        // UTF-8 attempt.
        if (!decoder.hasError()) {
            result.encoding = *utf16 == QStringDecoder::Utf16LE ? TextEncoding::Utf16LE
                                                                : TextEncoding::Utf16BE;
            result.text = std::move(text);
            return result;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    result.text = utf8.decode(bytes);
    // One invalid sequence anywhere has the whole input read again as Windows-1252, so the two
    // encodings are never mixed in one text.
    if (utf8.hasError()) {
        result.encoding = TextEncoding::Windows1252;
        result.text = decodeWindows1252(bytes);
    }
    return result;
}

bool looksLikeBinary(QStringView text)
{
    qsizetype controls = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == 0 && i < 8000)
            return true;
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f' && c != u'\v')
            || c == 0x7F)
            ++controls;
    }
    // In a text of 100 characters one control passes and two do not; an empty text gives 0 > 0 and
    // is not binary.
    return controls * 100 > text.size();
}

QString withEncodingNote(const QString &message, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1252)
        return message;
    const QString note = QCoreApplication::translate("QObject", "read as Windows-1252");
    // "Bad line." becomes "Bad line (read as Windows-1252)."
    if (message.endsWith(QLatin1Char('.')))
        return message.chopped(1) + QStringLiteral(" (%1).").arg(note);
    return message + QStringLiteral(" (%1)").arg(note);
}

} // namespace qiv
