#include "scripture/referencescan.h"

#include "scripture/bookaliases.h"
#include "scripture/bookglossary.h"
#include "scripture/contextreference.h"
#include "scripture/extralanguagerewrite.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"
#include "scripture/spokenwordlists.h"

#include <algorithm>
#include <bit>

namespace qiv {

namespace {

constexpr int longestChapter = 176;

struct Span
{
    qsizetype start;
    qsizetype length;
};

bool overlapsAny(const QList<Span> &spans, qsizetype start, qsizetype length)
{
    for (const Span &span : spans) {
        if (start < span.start + span.length && span.start < start + length)
            return true;
    }
    return false;
}

} // namespace

const QSet<QString> &ambiguousBookWords()
{
    static const QSet<QString> words = [] {
        static const char16_t *const raw[] = {
                u"march",    u"act",       u"number",   u"judge",  u"isaac", u"root",    u"a sao",
                u"a say a",  u"prove ups", u"jean",     u"marc",   u"luc",   u"jacques", u"actes",
                u"nombres",  u"juges",     u"johannes", u"markus", u"lukas", u"jakobus", u"richter",
                u"prediger", u"sprüche",   u"jó",       u"числа",  u"исход", u"деяния",  u"притчи",
                u"марка",    u"луки",      u"아가",     u"미가",   u"요나",  u"متى",     u"العدد",
                u"الجامعة",  u"الخروج",    u"الأمثال",  u"يعقوب"};
        QSet<QString> set;
        for (const char16_t *word : raw)
            set.insert(normalizeSpokenReference(QString::fromUtf16(word)));
        return set;
    }();
    return words;
}

const QSet<QString> &verseRequiredAliases()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const QString &word : spokenWordLists().verseRequired)
            set.insert(normalizeSpokenReference(word));
        return set;
    }();
    return words;
}

std::optional<std::pair<int, int>> splitChapterVerseNumber(int number, const QString &book)
{
    const auto count = bookChapterCounts().constFind(book);
    if (count == bookChapterCounts().cend() || number <= *count)
        return std::nullopt;
    const QString digits = QString::number(number);
    if (digits.size() < 2)
        return std::nullopt;
    for (int k = 2; k >= 1; --k) {
        if (digits.size() <= k)
            continue;
        const std::optional<int> chapter = parseDecimalInteger(digits.left(digits.size() - k));
        const std::optional<int> verse = parseDecimalInteger(digits.right(k));
        if (chapter && verse && *chapter >= 1 && *chapter <= *count && *verse >= 1
            && *verse <= longestChapter)
            return std::make_pair(*chapter, *verse);
    }
    return std::nullopt;
}

std::optional<ChapterVerse> fitChapterToBook(const ChapterVerse &reading, const QString &book)
{
    // A verse 0 is no verse of any chapter: such a reading is not shown.
    if (reading.verse && *reading.verse < 1)
        return std::nullopt;
    const auto count = bookChapterCounts().constFind(book);
    if (count == bookChapterCounts().cend())
        return reading;
    if (reading.chapter >= 1 && reading.chapter <= *count)
        return reading;
    if (!reading.verse) {
        if (const std::optional<std::pair<int, int>> split
            = splitChapterVerseNumber(reading.chapter, book))
            return ChapterVerse{split->first, split->second, std::nullopt};
    }
    return std::nullopt;
}

std::optional<int> teenTyTwin(int number)
{
    if (number >= 13 && number <= 19)
        return (number - 10) * 10;
    if (number >= 30 && number <= 90 && number % 10 == 0)
        return number / 10 + 10;
    return std::nullopt;
}

namespace {

bool readingFits(const ChapterVerse &reading, const QString &book,
                 const VerseCountLookup &verseCounts)
{
    const auto count = bookChapterCounts().constFind(book);
    if (count == bookChapterCounts().cend() || reading.chapter < 1 || reading.chapter > *count)
        return false;
    if (!reading.verse)
        return true;
    if (*reading.verse < 1 || (reading.endVerse && *reading.endVerse <= *reading.verse))
        return false;
    const std::optional<int> verses
            = verseCounts ? verseCounts(book, reading.chapter) : std::nullopt;
    if (!verses || *verses <= 0)
        return true;
    return *reading.verse <= *verses && (!reading.endVerse || *reading.endVerse <= *verses);
}

// The reading with the numbers that bits 0, 1 and 2 of the mask name (the chapter, the verse and
// the end verse) swapped for their twins; nothing when one of them is missing or has no twin.
template<typename Twin>
std::optional<ChapterVerse> swapNumbers(const ChapterVerse &reading, int mask, const Twin &twin)
{
    bool possible = true;
    const auto swap = [&](int bit, std::optional<int> heard) {
        if (!(mask & bit))
            return heard;
        const std::optional<int> other = heard ? twin(*heard) : std::nullopt;
        possible = possible && other;
        return other;
    };
    const ChapterVerse swapped{swap(1, reading.chapter).value_or(0), swap(2, reading.verse),
                               swap(4, reading.endVerse)};
    return possible ? std::optional(swapped) : std::nullopt;
}

} // namespace

std::optional<ChapterVerse> fitTeenTyTwins(const ChapterVerse &reading, const QString &book,
                                           const VerseCountLookup &verseCounts, bool chapterFixed)
{
    if (readingFits(reading, book, verseCounts))
        return std::nullopt;
    std::optional<ChapterVerse> best;
    int bestSwaps = 4;
    int tied = 0;
    for (int mask = chapterFixed ? 2 : 1; mask < 8; mask += chapterFixed ? 2 : 1) {
        const std::optional<ChapterVerse> swapped = swapNumbers(reading, mask, teenTyTwin);
        const int swaps = std::popcount(unsigned(mask));
        if (!swapped || swaps > bestSwaps || !readingFits(*swapped, book, verseCounts))
            continue;
        if (swaps == bestSwaps) {
            ++tied;
            continue;
        }
        best = swapped;
        bestSwaps = swaps;
        tied = 0;
    }
    return tied == 0 ? best : std::nullopt;
}

QList<ChapterVerse> twentiesHeardAsNinety(const ChapterVerse &reading, const QString &book,
                                          const VerseCountLookup &verseCounts)
{
    const auto twenty = [](int number) {
        return number >= 90 && number <= 99 ? std::optional(number - 70) : std::nullopt;
    };
    QList<ChapterVerse> twins;
    for (int mask = 1; mask < 8; ++mask) {
        const std::optional<ChapterVerse> swapped = swapNumbers(reading, mask, twenty);
        if (swapped && readingFits(*swapped, book, verseCounts))
            twins.append(*swapped);
    }
    return twins;
}

namespace {

// "first job": an English ordinal said before a book that has no numbered books names a
// numbered book that does not exist (a misheard "first john"), not the unnumbered one.
bool ordinalBeforeUnnumberedBook(const QString &text, qsizetype start, const QString &book)
{
    static const QSet<QString> ordinals{QStringLiteral("first"), QStringLiteral("second"),
                                        QStringLiteral("third"), QStringLiteral("1st"),
                                        QStringLiteral("2nd"),   QStringLiteral("3rd")};
    if (!book.isEmpty() && book.front().isDigit())
        return false;
    const QStringList before = splitReferenceWords(text.left(start));
    return !before.isEmpty() && ordinals.contains(before.back());
}

// One scan. Written text also takes the printed abbreviations, with or without their full
// stop, and a book's own name or abbreviation with a chapter alone.
QList<ReferenceHit> scan(const QString &input, const VerseCountLookup &verseCounts, bool written)
{
    const QString text = glossaryBookKey(input);
    // A name two languages share, and a short form, are read in the interface language.
    const QString language = interfaceBookLanguage();
    const QString lowerInput = input.toLower();
    QList<ReferenceHit> hits;
    QList<Span> consumed;
    const QSet<QString> &ambiguous = ambiguousBookWords();
    const QSet<QString> &verseRequired = verseRequiredAliases();
    const QSet<QString> &verseWords = baseVerseMarkerWordSet();
    const QSet<QString> &chapterWords = chapterMarkerWordSet();

    // The words of the text: an alias with a part that is not among them
    // can't match, which spares searching the whole text for it.
    const QStringList textWords = splitReferenceWords(text);
    const QSet<QString> words(textWords.cbegin(), textWords.cend());
    const auto allWordsIn = [&](const BookAlias *alias) {
        return std::all_of(alias->wholeWords.cbegin(), alias->wholeWords.cend(),
                           [&](const QString &word) { return words.contains(word); });
    };

    for (const BookAlias *candidate : candidateBookAliases(text, textWords)) {
        if (candidate->writtenOnly && !written)
            continue;
        if (!allWordsIn(candidate) || !text.contains(candidate->alias))
            continue;
        const QString spelled = written ? spelledBookIn(language, candidate->alias, lowerInput)
                                        : QString();
        const QString book = spelled.isEmpty() ? aliasBookIn(*candidate, language) : spelled;
        if (book.isEmpty())
            continue;
        const bool ownName = written
                             && (candidate->abbreviation || candidate->alias == book.toLower());
        QRegularExpressionMatchIterator it = candidate->pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype start = m.capturedStart();
            const qsizetype length = m.capturedLength();
            if (overlapsAny(consumed, start, length))
                continue;
            if (ordinalBeforeUnnumberedBook(text, start, candidate->book)) {
                consumed.append({start, length});
                continue;
            }
            if (candidate->numbered) {
                const QStringList before = splitReferenceWords(text.left(start));
                if (!before.isEmpty()
                    && (verseWords.contains(before.back()) || chapterWords.contains(before.back())))
                    continue; // "verse 1 john": the digit belongs to the verse word
            }
            qsizetype after = start + length;
            if (written && candidate->abbreviation && after < text.size()
                && text.at(after) == u'.')
                ++after; // "Jn. 3:16"
            // The chapter and verse of this book end where another book is named.
            const QString rest = text.mid(after);
            const std::optional<ChapterVerse> reading
                    = readChapterVerseAfterBook(rest.left(firstBookNameAt(rest)), book);
            if (!reading)
                continue;
            if (!reading->verse
                && (ambiguous.contains(candidate->alias)
                    || (verseRequired.contains(candidate->alias) && !ownName))) {
                consumed.append({start, length});
                continue;
            }
            // Heard words may give a teen for a ty; typed figures are as meant.
            const std::optional<ChapterVerse> twin
                    = written ? std::nullopt
                              : fitTeenTyTwins(*reading, book, verseCounts);
            std::optional<ChapterVerse> fitted
                    = twin ? twin : fitChapterToBook(*reading, book);
            // A number said after "chapter" is the chapter: "Ruth chapter eleven" is no Ruth 1:1.
            if (!twin && fitted && fitted->chapter != reading->chapter) {
                const QStringList restWords = splitReferenceWords(rest);
                if (!restWords.isEmpty() && chapterWords.contains(restWords.front()))
                    fitted.reset();
            }
            const BibleReference reference
                    = fitted ? BibleReference{book, fitted->chapter, fitted->verse,
                                              fitted->endVerse}
                             : BibleReference{};
            if (!fitted || !verseWithinChapter(reference, verseCounts)) {
                consumed.append({start, length});
                continue;
            }
            bool merged = false;
            for (ReferenceHit &hit : hits) {
                if (hit.reference == reference) {
                    hit.position = std::max<int>(hit.position, static_cast<int>(start));
                    merged = true;
                    break;
                }
            }
            if (!merged)
                hits.append(ReferenceHit{reference, static_cast<int>(start)});
            consumed.append({start, length});
        }
    }
    return hits;
}

QList<ReferenceHit> scanHits(const QString &text, const VerseCountLookup &verseCounts,
                             bool written)
{
    QList<ReferenceHit> hits = scan(text, verseCounts, written);
    if (!hits.isEmpty())
        return hits;
    const QString rewritten = rewriteExtraLanguage(text);
    if (rewritten.isEmpty())
        return hits;
    return scan(rewritten, verseCounts, written);
}

QList<BibleReference> referencesOf(const QList<ReferenceHit> &hits)
{
    QList<BibleReference> references;
    for (const ReferenceHit &hit : hits)
        references.append(hit.reference);
    return references;
}

} // namespace

QList<BibleReference> numberlessBookReadings(const QString &input,
                                             const VerseCountLookup &verseCounts)
{
    // "corinthians" -> 1 Corinthians, 2 Corinthians; the words that give a book its number.
    struct Names
    {
        QHash<QString, QStringList> books;
        QSet<QString> ordinals;
        QRegularExpression pattern;
    };
    static const Names names = [] {
        Names built;
        for (const QString &book : canonicalBookNames()) {
            if (book.size() < 3 || !book.at(0).isDigit() || book.at(1) != u' ')
                continue;
            const QString base = normalizeSpokenReference(book.mid(2));
            if (base != QLatin1String("john"))
                built.books[base].append(book);
        }
        const QMap<int, QStringList> &ordinals = numberedBookOrdinalWords();
        for (const QStringList &words : ordinals) {
            for (const QString &word : words)
                built.ordinals.insert(normalizeSpokenReference(word));
        }
        QStringList bases = built.books.keys();
        bases.sort();
        built.pattern
                = QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])(%1)(?![\\p{L}\\p{N}])")
                                             .arg(bases.join(QLatin1Char('|'))));
        return built;
    }();
    QList<BibleReference> found;
    const QString text = normalizeSpokenReference(input);
    QRegularExpressionMatchIterator it = names.pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QStringList before = splitReferenceWords(text.left(m.capturedStart()));
        if (!before.isEmpty() && names.ordinals.contains(before.back()))
            continue; // a numbered book named whole
        const QString rest = text.mid(m.capturedEnd());
        const QStringList books = names.books.value(m.captured(1));
        const std::optional<ChapterVerse> reading
                = readChapterVerseAfterBook(rest.left(firstBookNameAt(rest)), books.front());
        if (!reading || !reading->verse)
            continue;
        for (const QString &book : books) {
            const ChapterVerse first{reading->chapter, reading->verse, std::nullopt};
            if (readingFits(first, book, verseCounts))
                found.append({book, reading->chapter, reading->verse, reading->endVerse});
        }
        if (!found.isEmpty())
            break;
    }
    return found;
}

QList<ReferenceHit> scanReferences(const QString &input, const VerseCountLookup &verseCounts)
{
    return scan(input, verseCounts, false);
}

QList<ReferenceHit> scanReferenceHits(const QString &text, const VerseCountLookup &verseCounts)
{
    return scanHits(text, verseCounts, false);
}

QList<BibleReference> parseBibleReferences(const QString &text, const VerseCountLookup &verseCounts)
{
    return referencesOf(scanHits(text, verseCounts, false));
}

QList<BibleReference> parseWrittenReferences(const QString &text,
                                             const VerseCountLookup &verseCounts)
{
    return referencesOf(scanHits(text, verseCounts, true));
}

} // namespace qiv
