// Random word sequences (and raw text) through the reference parser, the
// grammar after a book, the context completion and the tracker: nothing may
// crash or read past a word list.

#include "detection/scripture/chapterverse.h"
#include "detection/scripture/contextreference.h"
#include "detection/scripture/extralanguagerewrite.h"
#include "detection/scripture/referencescan.h"
#include "detection/scripture/spokenreferencetracker.h"
#include "detection/scripture/spokentext.h"

#include <QDateTime>
#include <QStringList>

#include <cstddef>
#include <cstdint>

using namespace qiv;

namespace {

// The order of the list is part of the input format: a byte picks a word by its index modulo the
// list size, so adding, removing or moving a word changes what saved inputs mean.
const QStringList &vocabulary()
{
    // With 115 words, bytes 0, 115 and 230 all give "John", and the bytes 0, 9, 3, 10, 4 give
    // "John chapter 3 verse 16". The empty last word puts two spaces in a row when it falls
    // between other words.
    static const QStringList words = {
            "John",        "1",       "2",        "3",        "16",
            "316",         "0",       "200",      "12345",    "chapter",
            "verse",       "verses",  "ch",       "v",        "from",
            "to",          "through", "and",      "y",        "et",
            "e",           "na",      "sha",      "da",       "the",
            "el",          "la",      "de",       "del",      "desde",
            "hasta",       "al",      "dos",      "um",       "un",
            "una",         "two",     "too",      "three",    "sixteen",
            "twenty",      "hundred", "one",      "cent",     "vingt",
            "quatre",      "dix",     "soixante", "iri",      "kumi",
            "ishirini",    "و",       "عشر",      "خمسة",     "Jude",
            "Obadiah",     "Psalm",   "Romans",   "first",    "second",
            "Corinthians", "Job",     "number",   "march",    "capítulo",
            "versículo",   "Johanu",  "ori",      "ẹsẹ",      "kẹta",
            "keji",        "Samueli", "sura",     "mstari",   "ya",
            "Yohana",      "Luka",    "章",       "节",       "第",
            "장",          "절",      "부터",     "约翰福音", "요한복음",
            "От",          "Иоанна",  "глава",    "стих",     ":",
            "-",           ",",       ".",        "–",        "&",
            "~",           "ヨハネ",  "ッ",       "ー",       "4.",
            "Mose",        "3-я",     "Царств",   "١٦",       "١",
            "b",           "st",      "1st",      "3rd",      "einundzwanzig",
            "versus",      "aya",     "isi",      "amaokwu",  "",
    };
    return words;
}

} // namespace

// Results are dropped and nothing is compared, so a run fails only by crashing or through a check
// built into the called code or the build.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Guards the read of data[0] and keeps size - 1 from wrapping around.
    if (size == 0)
        return 0;
    QStringList lines;
    if (data[0] & 1) {
        // Raw text.
        lines = QString::fromUtf8(reinterpret_cast<const char *>(data + 1),
                                  static_cast<qsizetype>(size - 1))
                        .split(QLatin1Char('\n'));
    } else {
        // A sequence of words from the vocabulary; byte 255 ends a line.
        const QStringList &words = vocabulary();
        QStringList line;
        for (size_t i = 1; i < size; ++i) {
            if (data[i] == 255) {
                lines.append(line.join(QLatin1Char(' ')));
                line.clear();
                continue;
            }
            line.append(words.at(data[i] % words.size()));
        }
        // The last line needs no 255 to end it. It is added even when empty, so a lone even byte
        // still sends one empty line through the parsers.
        lines.append(line.join(QLatin1Char(' ')));
    }

    // One tracker serves all lines of an input, so a line can meet state left by earlier ones,
    // while a new input starts fresh.
    SpokenReferenceTracker tracker;
    // A fixed start instead of the clock makes a saved input replay with the same times.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const BibleReference context{QStringLiteral("John"), 3, 16, std::nullopt};
    qint64 ms = 0;
    for (const QString &line : std::as_const(lines)) {
        parseBibleReferences(line);
        const QString normal = normalizeSpokenReference(line);
        // The same words are read after a book of many chapters and after one with a single
        // chapter.
        readChapterVerseAfterBook(normal, QStringLiteral("John"));
        readChapterVerseAfterBook(normal, QStringLiteral("Jude"));
        completeReferenceFromContext(line, context);
        parseSpokenVerse(line);
        rewriteExtraLanguage(line);
        // Times strictly rise: the first line is fed at 1500 ms, the third at 4500 ms.
        ms += 1500;
        tracker.feed(line, start.addMSecs(ms));
    }
    return 0;
}
