/*
 * Turns UTF-8 text into the byte pairs of CEA-608 roll-up captions. The text is decoded, split
 * into words, mapped to codes, wrapped at 32 columns and queued in `pending`. Basic characters
 * share a pair two by two, the first waiting in `halfPair`; controls and two-byte characters need
 * a pair of their own, so the waiting half must go out before them. `shown` and `column` outlive a
 * call, so the next text continues the same line.
 */
#include "speech/streamcaptionfeed.h"

#include <QChar>
#include <QString>

namespace qiv {

namespace {

constexpr int rowColumns = 32;
// A CEA-608 field carries one pair a frame, so this is about four seconds of 30 fps video.
constexpr size_t overflowPairs = 120;

// A character and its byte: the whole code in the basic table, the second byte of a pair in the
// others, where the table decides the first.
struct Entry
{
    char32_t c;
    uint8_t second;
};

// Basic-set positions that differ from ASCII.
constexpr Entry basicEntries[] = {
    {0x2019, 0x27}, {0xE1, 0x2A}, {0xE9, 0x5C}, {0xED, 0x5E}, {0xF3, 0x5F}, {0xFA, 0x60},
    {0xE7, 0x7B},   {0xF7, 0x7C}, {0xD1, 0x7D}, {0xF1, 0x7E}, {0x2588, 0x7F},
};

// Sent after 0x11. These take one column and need no fallback character.
constexpr Entry specialEntries[] = {
    {0xAE, 0x30}, {0xB0, 0x31}, {0xBD, 0x32}, {0xBF, 0x33}, {0x2122, 0x34},
    {0xA2, 0x35}, {0xA3, 0x36}, {0x266A, 0x37}, {0xE0, 0x38}, {0xE8, 0x3A},
    {0xE2, 0x3B}, {0xEA, 0x3C}, {0xEE, 0x3D}, {0xF4, 0x3E}, {0xFB, 0x3F},
};

// Sent after 0x12. A decoder replaces the character before an extended one, so each is preceded by
// a fallback that older decoders keep on screen.
constexpr Entry extended12[] = {
    {0xC1, 0x20},   {0xC9, 0x21},   {0xD3, 0x22},   {0xDA, 0x23}, {0xDC, 0x24},
    {0xFC, 0x25},   {0x2018, 0x26}, {0xA1, 0x27},   {0x2A, 0x28}, {0x2014, 0x2A},
    {0xA9, 0x2B},   {0x2120, 0x2C}, {0x2022, 0x2D}, {0x201C, 0x2E}, {0x201D, 0x2F},
    {0xC0, 0x30},   {0xC2, 0x31},   {0xC7, 0x32},   {0xC8, 0x33}, {0xCA, 0x34},
    {0xCB, 0x35},   {0xEB, 0x36},   {0xCE, 0x37},   {0xCF, 0x38}, {0xEF, 0x39},
    {0xD4, 0x3A},   {0xD9, 0x3B},   {0xF9, 0x3C},   {0xDB, 0x3D}, {0xAB, 0x3E},
    {0xBB, 0x3F},
};

// Sent after 0x13. The ASCII signs here, such as the braces and the backslash, are those whose
// basic positions hold other characters.
constexpr Entry extended13[] = {
    {0xC3, 0x20}, {0xE3, 0x21}, {0xCD, 0x22}, {0xCC, 0x23}, {0xEC, 0x24}, {0xD2, 0x25},
    {0xF2, 0x26}, {0xD5, 0x27}, {0xF5, 0x28}, {0x7B, 0x29}, {0x7D, 0x2A}, {0x5C, 0x2B},
    {0x5E, 0x2C}, {0x5F, 0x2D}, {0x7C, 0x2E}, {0x7E, 0x2F}, {0xC4, 0x30}, {0xE4, 0x31},
    {0xD6, 0x32}, {0xF6, 0x33}, {0xDF, 0x34}, {0xA5, 0x35}, {0xA4, 0x36}, {0xC5, 0x38},
    {0xE5, 0x39}, {0xD8, 0x3A}, {0xF8, 0x3B},
};

template<size_t N>
std::optional<uint8_t> lookup(const Entry (&table)[N], char32_t c)
{
    for (const Entry &entry : table) {
        if (entry.c == c)
            return entry.second;
    }
    return std::nullopt;
}

// The printable ASCII characters that the basic set puts elsewhere.
bool isPlainBasic(char32_t c)
{
    if (c < 0x20 || c > 0x7E)
        return false;
    switch (c) {
    case 0x2A: case 0x5C: case 0x5E: case 0x5F: case 0x60:
    case 0x7B: case 0x7C: case 0x7D: case 0x7E:
        return false;
    default:
        return true;
    }
}

bool isWordBreak(char32_t c)
{
    return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0D;
}

} // namespace

// The plain ASCII letter under an accented Latin one, or `c` unchanged when there is none. Letters
// with a stroke come first because Unicode gives them no decomposition; the others take the first
// character of theirs, so 0x10D gives 0x63, "c".
char32_t foldLatinAccent(char32_t c)
{
    switch (c) {
    case 0xD8: return U'O';
    case 0xF8: return U'o';
    case 0x141: return U'L';
    case 0x142: return U'l';
    default: break;
    }
    if (c < 0xC0 || c > 0x17F)
        return c;
    const QChar ch{char16_t(c)};
    // Compatibility forms, such as the ligature 0x132, are not a letter with an accent and stay as
    // they are.
    if (ch.decompositionTag() != QChar::Canonical)
        return c;
    const QString parts = ch.decomposition();
    if (parts.isEmpty())
        return c;
    const char16_t base = parts.at(0).unicode();
    if ((base >= u'A' && base <= u'Z') || (base >= u'a' && base <= u'z'))
        return base;
    return c;
}

// One basic-set byte that stands in for `c`: a similar sign, else the letter without its accent
// (0xC3 gives 0x41, "A"), else a hyphen. It always returns a printable byte, so an extended code
// always has something to replace.
uint8_t cea608FallbackChar(char32_t c)
{
    switch (c) {
    case 0x2A: case 0x5E: case 0x5F: case 0x7E: case 0x2014:
        return 0x2D;
    case 0x5C: return 0x2F;
    case 0x7B: return 0x5B;
    case 0x7D: return 0x5D;
    case 0x7C: case 0xA1: return 0x21;
    case 0xAB: case 0xBB: case 0x201C: case 0x201D: return 0x22;
    case 0x2018: case 0x2019: return 0x27;
    case 0xDF: return 0x73;
    default: break;
    }
    const char32_t folded = foldLatinAccent(c);
    return isPlainBasic(folded) ? uint8_t(folded) : uint8_t(0x2D);
}

// The tables and the plain ASCII test do not overlap, as `isPlainBasic` refuses the ASCII signs
// that were moved. The backtick is in neither and gives nullopt, like any character without a
// code.
std::optional<Cea608Code> cea608CodeFor(char32_t c)
{
    if (const auto second = lookup(basicEntries, c))
        return Cea608Code{Cea608Code::basic, *second, 0, 0};
    if (const auto second = lookup(specialEntries, c))
        return Cea608Code{Cea608Code::special, 0x11, *second, 0};
    if (const auto second = lookup(extended12, c))
        return Cea608Code{Cea608Code::extended, 0x12, *second, cea608FallbackChar(c)};
    if (const auto second = lookup(extended13, c))
        return Cea608Code{Cea608Code::extended, 0x13, *second, cea608FallbackChar(c)};
    if (isPlainBasic(c))
        return Cea608Code{Cea608Code::basic, uint8_t(c), 0, 0};
    return std::nullopt;
}

// Each code fills one column, so the size of the result is the width of the word; an ellipsis
// becomes three full stops and counts as three. Characters with neither a code, a substitute nor a
// base letter are left out, so the result can be empty.
std::vector<Cea608Code> captionCodesForWord(const std::u32string &word)
{
    std::vector<Cea608Code> codes;
    const auto basic = [&](uint8_t byte) { codes.push_back({Cea608Code::basic, byte, 0, 0}); };
    for (const char32_t c : word) {
        if (const auto code = cea608CodeFor(c)) {
            codes.push_back(*code);
        } else if (c == 0x2013) {
            basic(0x2D);
        } else if (c == 0x2026) {
            basic(0x2E);
            basic(0x2E);
            basic(0x2E);
        } else if (c == 0x60) {
            basic(0x27);
        } else if (c == 0xA0) {
            // `isWordBreak` does not split here, so the words on both sides stay together when
            // lines are wrapped.
            basic(0x20);
        } else if (const char32_t folded = foldLatinAccent(c); folded != c) {
            if (const auto code = cea608CodeFor(folded))
                codes.push_back(*code);
        }
    }
    return codes;
}

// Builds each code point from the lead byte's low bits and six bits of every following byte: E2 80
// 99 gives 0x2019. A byte that cannot begin a character is skipped.
std::u32string utf8ToUtf32(const QByteArray &bytes)
{
    std::u32string out;
    const auto size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const uint8_t lead = uint8_t(bytes.at(i));
        int extra = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07;
        } else {
            ++i;
            continue;
        }
        // A character cut off by the end of the text is dropped, not kept for the next call.
        if (i + extra >= size && extra > 0)
            break;
        for (int k = 1; k <= extra; ++k)
            value = (value << 6) | (uint8_t(bytes.at(i + k)) & 0x3F);
        out.push_back(value);
        i += 1 + extra;
    }
    return out;
}

void Cea608Encoder::queuePair(uint8_t first, uint8_t second)
{
    // The byte sent first lies in the low half: 0x41 and 0x42 are queued as 0x4241.
    pending.push_back(uint16_t(first | (uint16_t(second) << 8)));
}

void Cea608Encoder::flushHalfPair()
{
    if (hasHalfPair) {
        // The zero byte only fills the pair and shows nothing.
        queuePair(halfPair, 0x00);
        hasHalfPair = false;
    }
}

void Cea608Encoder::queueControl(uint8_t second)
{
    // CEA-608 sends control pairs twice in case one is lost, and a decoder ignores the repeat. A
    // waiting character goes out ahead of the first; the second pass finds none, so the two stay
    // adjacent.
    for (int i = 0; i < 2; ++i) {
        flushHalfPair();
        queuePair(0x14, second);
    }
}

void Cea608Encoder::queueCode(const Cea608Code &code)
{
    switch (code.kind) {
    case Cea608Code::basic:
        if (hasHalfPair) {
            queuePair(halfPair, code.first);
            hasHalfPair = false;
        } else {
            halfPair = code.first;
            hasHalfPair = true;
        }
        break;
    case Cea608Code::special:
        // The code may not be split over two pairs: "A" and then a music note give 41 00, 11 37.
        flushHalfPair();
        queuePair(code.first, code.second);
        break;
    case Cea608Code::extended:
        // The fallback goes directly before the code that replaces it, sharing a pair with a
        // waiting character if there is one: "a" and then 0xE3 give 61 61, 13 21. Together they
        // fill one column.
        if (hasHalfPair)
            queuePair(halfPair, code.fallback);
        else
            queuePair(code.fallback, 0x00);
        hasHalfPair = false;
        queuePair(code.first, code.second);
        break;
    }
}

void Cea608Encoder::queueCarriageReturn()
{
    // In roll-up mode this moves the rows up and begins an empty bottom row.
    queueControl(0x2D);
}

void Cea608Encoder::queueStreamCaptions(const QByteArray &text)
{
    const std::u32string points = utf8ToUtf32(text);
    std::vector<std::u32string> words;
    std::u32string current;
    for (const char32_t c : points) {
        if (isWordBreak(c)) {
            if (!current.empty())
                words.push_back(std::move(current));
            // A moved-from string has no guaranteed contents, so it is emptied before the next
            // word.
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        words.push_back(std::move(current));
    if (words.empty())
        return;

    // The stream is not taking pairs: start again with the next preamble.
    if (pending.size() + (hasHalfPair ? 1 : 0) > overflowPairs) {
        // Tested before the new text is added, so one long text can itself pass the limit. `shown`
        // is cleared too, because the discarded pairs may include the controls that set up the
        // decoder.
        pending.clear();
        hasHalfPair = false;
        shown = false;
    }
    if (!shown) {
        shown = true;
        flushHalfPair();
        // Selects roll-up with three or four rows, and two for any other value. The new line and
        // the preamble 0x60, which stands for the bottom row at its left edge, follow in that
        // order, so that `column` can start at 0.
        queueControl(rollUpRows == 3 ? 0x26 : rollUpRows == 4 ? 0x27 : 0x25);
        queueControl(0x2D);
        queueControl(0x60);
        column = 0;
    }
    for (const std::u32string &word : words) {
        std::vector<Cea608Code> codes = captionCodesForWord(word);
        // Skipped before the space is queued, or a word without codes would leave two spaces in a
        // row.
        if (codes.empty())
            continue;
        // The 1 is the space before the word: at column 26, five codes end exactly at 32 and stay,
        // while six move to the next row.
        if (column > 0 && column + int(codes.size()) + 1 > rowColumns) {
            queueCarriageReturn();
            column = 0;
        }
        if (column > 0) {
            queueCode({Cea608Code::basic, 0x20, 0, 0});
            ++column;
        }
        size_t start = 0;
        // Reached only at column 0, since a word that had to share a row was already found to fit:
        // 40 codes give a row of 32, then 8 on the next.
        while (int(codes.size() - start) > rowColumns - column) {
            const size_t fit = size_t(rowColumns - column);
            for (size_t k = 0; k < fit; ++k)
                queueCode(codes[start + k]);
            start += fit;
            queueCarriageReturn();
            column = 0;
        }
        for (size_t k = start; k < codes.size(); ++k)
            queueCode(codes[k]);
        column += int(codes.size() - start);
    }
    // An odd last character goes out now and does not wait for the next text.
    flushHalfPair();
}

} // namespace qiv
