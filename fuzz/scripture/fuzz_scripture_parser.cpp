// Random word sequences (and raw text) through the reference parser, the
// grammar after a book, the context completion, the tracker, book mentions,
// reading intent, verse steps, relative moves and the repeat-utterance guard
// with random timings: nothing may crash or read past a word list.

#include "scripture/bookmentions.h"
#include "scripture/chapterverse.h"
#include "scripture/contextreference.h"
#include "scripture/extralanguagerewrite.h"
#include "scripture/readingintent.h"
#include "scripture/referencescan.h"
#include "scripture/relativereference.h"
#include "scripture/repeatutteranceguard.h"
#include "scripture/spokenreferencetracker.h"
#include "scripture/spokentext.h"
#include "scripture/versestep.h"

#include <QDateTime>
#include <QStringList>

#include <cstddef>
#include <cstdint>

using namespace qiv;

namespace {

// The list is built at the first call and shared afterwards. An input byte picks a word by its
// place, modulo the size, so the order is part of what a stored input means. With 155 words, bytes
// 0 and 155 are both "John". A word put in the middle changes every later one in the saved corpus,
// and a changed size shifts the bytes that wrap round.
const QStringList &vocabulary()
{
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
            "next",        "previous", "back",    "skip",     "jump",
            "ahead",       "forward", "read",     "on",       "go",
            "a",           "an",      "few",      "couple",   "more",
            "after",       "before",  "that",     "this",     "says",
            "same",        "turn",    "with",     "me",       "favourite",
            "of",          "in",      "Mark",     "Acts",     "Kings",
            "hechos",      "gospel",  "psalmist", "Números",  "let’s",
            "continue",    "carry",   "down",     "up",       "later",
    };
    return words;
}

// The input's bytes again, as the numbers of random timings.
class ByteStream
{
public:
    ByteStream(const uint8_t *data, size_t size) : m_data(data), m_size(size) { }
    // The bytes wrap round at the end, so a short input still gives as many numbers as are asked
    // for, and the same ones on each run.
    int byte() { return m_size ? m_data[m_next++ % m_size] : 0; }
    // -50..77 and now and then far outside the line.
    int smallInt() { return (byte() & 0x80) ? byte() * 1000 - 100000 : byte() - 50; }
    // Each call uses two bytes. Results run from -7.4 to 89.5, so a time can lie before zero.
    double seconds() { return (byte() - 20) * 0.37 + byte() * 0.01; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_next = 0;
};

// Start and end are drawn apart from each other, so an end may come before its start. The number
// of words, 0 to 8, and of segments, 0 to 4, has nothing to do with the line being read, which
// gives the timing code lists that don't match its text.
LineTiming randomTiming(ByteStream &bytes)
{
    LineTiming timing;
    timing.start = bytes.seconds();
    timing.end = bytes.seconds();
    const int words = bytes.byte() % 9;
    for (int i = 0; i < words; ++i)
        timing.words.append({QStringLiteral("w"), bytes.seconds(), bytes.seconds()});
    const int segments = bytes.byte() % 5;
    for (int i = 0; i < segments; ++i)
        timing.segments.append(
                {vocabulary().at(bytes.byte() % vocabulary().size()), bytes.seconds(),
                 bytes.seconds()});
    return timing;
}

// Calls the functions that look at a line on its own or after the previous one, then gathers
// phrases from verse steps, relative moves and random spans, times them and passes them to the
// guard. The guard and the byte stream come by reference, so both carry on from line to line.
void spokenMoves(const QString &line, const QString &previous, ByteStream &bytes,
                 RepeatUtteranceGuard &guard, const QDateTime &now)
{
    mentionedBooks(previous + QLatin1Char(' ') + line);
    readingIntentScore(line, previous);
    isPassingMention(line, previous);
    classifyVerseStep(line);
    QList<HeardPhrase> phrases;
    for (const VerseStepOccurrence &o : verseStepOccurrences(line))
        phrases.append({QStringLiteral("nav:next"), o.firstWord, o.endWord});
    const auto exists = [](const QString &, int chapter, int verse) {
        return chapter <= 50 && verse <= 40;
    };
    for (const RelativeScriptureReference::Occurrence &o : RelativeScriptureReference::parse(line)) {
        RelativeScriptureReference::apply(o.move, QStringLiteral("John"), bytes.smallInt(),
                                          bytes.smallInt(), exists);
        phrases.append({QStringLiteral("verses:%1").arg(o.move.delta), o.firstWord, o.endWord});
    }
    // Random spans too, outside the line as often as inside.
    const int extra = bytes.byte() % 4;
    for (int i = 0; i < extra; ++i)
        phrases.append({QStringLiteral("nav:previous"), bytes.smallInt(), bytes.smallInt()});
    const QList<TimedPhraseGroup> groups
            = timeHeardPhrases(phrases, bytes.smallInt(), randomTiming(bytes));
    // The third argument is one of just "0", "1" and "2", so the guard often meets one it was
    // given on an earlier line.
    const QList<int> fresh = newHeardPhrases(guard, groups, QString::number(bytes.byte() % 3), now);
    // What comes back are positions in phrases. Q_ASSERT is compiled out under QT_NO_DEBUG unless
    // asserts are forced on, so this check needs a build that keeps them.
    for (int index : fresh)
        Q_ASSERT(index >= 0 && index < phrases.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without this, data[0] would be read past the end and size - 1 would wrap to a huge length.
    if (size == 0)
        return 0;
    QStringList lines;
    // The low bit picks the road: an odd first byte means text, an even one means vocabulary
    // words.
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
            // This test comes before the modulo, or 255 would pick a word and no line could end.
            if (data[i] == 255) {
                lines.append(line.join(QLatin1Char(' ')));
                line.clear();
                continue;
            }
            line.append(words.at(data[i] % words.size()));
        }
        // The last line has no 255 behind it and is added here. An input of one even byte
        // therefore still gives one line, an empty one.
        lines.append(line.join(QLatin1Char(' ')));
    }

    SpokenReferenceTracker tracker;
    // Times count from a fixed moment and not from the clock, so a saved input replays with the
    // same timings.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const BibleReference context{QStringLiteral("John"), 3, 16, std::nullopt};
    qint64 ms = 0;
    ByteStream bytes(data, size);
    RepeatUtteranceGuard guard;
    QString previous;
    for (const QString &line : std::as_const(lines)) {
        parseBibleReferences(line);
        const QString normal = normalizeSpokenReference(line);
        readChapterVerseAfterBook(normal, QStringLiteral("John"));
        // Jude has a single chapter, so a lone number after it can be a verse, where after John it
        // would be a chapter.
        readChapterVerseAfterBook(normal, QStringLiteral("Jude"));
        completeReferenceFromContext(line, context);
        parseSpokenVerse(line);
        rewriteExtraLanguage(line);
        ms += 1500;
        tracker.feed(line, start.addMSecs(ms));
        // The guard's clock is shaken around the tracker's steady 1.5 seconds a line: a draw of
        // -50 puts it 5 seconds back, so time can run backwards between lines.
        spokenMoves(line, previous, bytes, guard, start.addMSecs(ms + bytes.smallInt() * 100));
        previous = line;
    }
    return 0;
}
