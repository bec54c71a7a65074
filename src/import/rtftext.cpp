/*
 * Turns RTF into plain text lines in a single pass over the bytes. rtfToLines tracks the brace
 * depth to leave out groups that hold no text, and acts on only a few control words: Unicode
 * characters, their fallback count, breaks and tabs. Runs of hex escapes go through
 * decodeRtfBytes, which chooses their encoding. All text gathers in one string with line feeds as
 * breaks, and only at the end is it split, rid of zero-width characters and trimmed.
 */
#include "import/rtftext.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <limits>
#include <cstring>

namespace qiv::prorevozoruv {
namespace {

// Windows-1252 for 0x80 to 0x9F; the five unassigned bytes keep their C1 code point.
constexpr std::array<char16_t, 32> cp1252High{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Groups whose content is never text.
constexpr std::array<const char *, 9> skippedGroupStarts{
        "\\*",           "\\fonttbl", "\\colortbl", "\\stylesheet", "\\expandedcolortbl",
        "\\info",        "\\pict",    "\\listtable", "\\generator"};

constexpr QChar lineBreak(u'\n');

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value 0 to 15, or -1 for anything that isn't a hex digit, which ends a run of escapes in
// rtfToLines.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Compares by prefix, starting right after the opening brace. The length check comes first, so
// memcmp doesn't read past the end when the brace is among the last bytes.
bool startsSkippedGroup(const char *data, qsizetype from, qsizetype size)
{
    const qsizetype available = qMin<qsizetype>(24, size - from);
    for (const char *start : skippedGroupStarts) {
        const qsizetype length = qsizetype(std::strlen(start));
        if (length <= available && std::memcmp(data + from, start, size_t(length)) == 0)
            return true;
    }
    return false;
}

bool isZeroWidth(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200B || u == 0x200C || u == 0x200D || u == 0xFEFF;
}

} // namespace

QString decodeRtfBytes(const QByteArray &bytes)
{
    if (bytes.size() >= 2) {
        // Stateless makes a sequence cut off at the end count as an error instead of being held
        // back for more input. C3 A9 decodes to one é, while 93 94 is not valid UTF-8 and falls
        // through to the curly quotes of Windows-1252.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const quint8 byte = quint8(c);
        if (byte >= 0x80 && byte <= 0x9F)
            text.append(QChar(cp1252High[byte - 0x80]));
        else
            text.append(QChar(byte));
    }
    return text;
}

int stripZeroWidth(QString &text)
{
    const qsizetype before = text.size();
    text.removeIf(isZeroWidth);
    return int(before - text.size());
}

QStringList rtfToLines(const QByteArray &rtf)
{
    const char *data = rtf.constData();
    const qsizetype size = rtf.size();
    QString text;
    text.reserve(size);
    qint64 depth = 0;
    // The depth of the group being skipped; while it is set, nested groups don't replace it.
    qint64 skipDepth = -1; // none
    qint64 fallbackCount = 1;

    qsizetype i = 0;
    while (i < size) {
        const char c = data[i];
        if (c == '{') {
            ++depth;
            if (skipDepth < 0 && startsSkippedGroup(data, i + 1, size))
                skipDepth = depth;
            ++i;
            continue;
        }
        if (c == '}') {
            // Compared before the depth drops, so only the brace that closes the skipped group
            // ends the skipping. In {\rtf1{\fonttbl{\f0 Arial;}}Hi} the table opens at depth 2,
            // the inner brace closes at 3 and changes nothing, and the next one closes at 2,
            // leaving "Hi".
            if (skipDepth >= 0 && skipDepth == depth)
                skipDepth = -1;
            --depth;
            ++i;
            continue;
        }
        // Raw line ends only wrap the RTF source and are not text. Braces are handled above this
        // test so that the depth stays current during a skip.
        if (skipDepth >= 0 || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            text.append(QChar(quint8(c))); // Latin-1 outside escapes
            ++i;
            continue;
        }
        if (i + 1 >= size)
            break;
        const char next = data[i + 1];
        if (next == '\\' || next == '{' || next == '}') {
            text.append(QLatin1Char(next));
            i += 2;
            continue;
        }
        // A backslash before a line end means a paragraph break. For CR LF the LF is left over and
        // dropped as a raw line end, so the pair gives one break.
        if (next == '\n' || next == '\r') {
            text.append(lineBreak);
            i += 2;
            continue;
        }
        if (next == '\'') {
            // The whole run is gathered before decoding because one UTF-8 character may span
            // several escapes, as in \'c3\'a9.
            QByteArray collected;
            qsizetype p = i;
            while (p + 3 < size && data[p] == '\\' && data[p + 1] == '\'') {
                const int high = hexValue(data[p + 2]);
                const int low = hexValue(data[p + 3]);
                if (high < 0 || low < 0)
                    break;
                collected.append(char(high * 16 + low));
                p += 4;
            }
            if (collected.isEmpty()) {
                i += 2; // an invalid escape: the rest reads as text
            } else {
                text.append(decodeRtfBytes(collected));
                i = p;
            }
            continue;
        }
        if (isAsciiLetter(next)) {
            qsizetype p = i + 1;
            while (p < size && isAsciiLetter(data[p]))
                ++p;
            const QByteArrayView word(data + i + 1, p - (i + 1));
            bool hasParameter = false;
            qint64 parameter = 0;
            if (p < size && (data[p] == '-' || isDigit(data[p]))) {
                hasParameter = true;
                const bool negative = data[p] == '-';
                if (negative)
                    ++p;
                // Any number of digits; the value is held to the 32-bit range.
                while (p < size && isDigit(data[p])) {
                    // Held at 2^31, one above the largest qint32, so that the smallest negative
                    // value can still be reached; the clamp below brings a positive one back.
                    // Capping at each digit also keeps the product from overflowing.
                    parameter = std::min<qint64>(parameter * 10 + (data[p] - '0'),
                                                 qint64(std::numeric_limits<qint32>::max()) + 1);
                    ++p;
                }
                if (negative)
                    parameter = -parameter;
                parameter = std::clamp<qint64>(parameter, std::numeric_limits<qint32>::min(),
                                               std::numeric_limits<qint32>::max());
            }
            if (word == "u" && hasParameter) {
                const qint64 unit = parameter < 0 ? parameter + 65536 : parameter;
                // Out of the UTF-16 range only through a clamped parameter: nothing to add.
                if (unit >= 0 && unit <= 0xFFFF) {
                    if (unit == 0x2028 || unit == 0x2029)
                        text.append(lineBreak);
                    else
                        text.append(QChar(char16_t(unit)));
                }
                if (p < size && data[p] == ' ')
                    ++p;
                for (qint64 skipped = 0; skipped < fallbackCount && p < size; ++skipped) {
                    const char f = data[p];
                    // Stopping here leaves braces to the main loop, which needs them for the
                    // depth.
                    if (f == '\\' || f == '{' || f == '}')
                        break;
                    ++p;
                }
                i = p;
                continue;
            }
            if (word == "uc" && hasParameter)
                fallbackCount = parameter < 1 ? 0 : parameter;
            else if (word == "par" || word == "line" || word == "sect")
                text.append(lineBreak);
            else if (word == "tab")
                text.append(QLatin1Char(' '));
            // Only one space belongs to the control word; a second one is text.
            if (p < size && data[p] == ' ')
                ++p;
            i = p;
            continue;
        }
        i += 2; // a control symbol such as \~ or \-
    }

    QStringList lines;
    for (QString piece : text.split(lineBreak)) {
        // Done before trimming, because a zero-width character at the edge would shield the spaces
        // behind it, and a line made only of such characters would not count as empty.
        stripZeroWidth(piece);
        piece = piece.trimmed();
        if (!piece.isEmpty())
            lines.append(piece);
    }
    return lines;
}

} // namespace qiv::prorevozoruv
