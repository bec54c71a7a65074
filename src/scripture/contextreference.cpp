/*
 * Reads chapters and verses from lines that name no book and completes them from a context
 * reference. A line is normalised, split into words and turned away when it mentions a book name;
 * what remains is searched for the first chapter or verse word and the number beside it.
 * Completion tries a full chapter-and-verse reading first, then refuses a line whose named chapter
 * differs from the context's, and last takes a bare verse in the context's chapter. The book-name
 * searches share one table, built on first use and unchanged afterwards.
 */
#include "scripture/contextreference.h"

#include "scripture/booklexicon.h"
#include "scripture/chapterverse.h"
#include "scripture/referencescan.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"

#include <algorithm>

namespace qiv {

namespace {

// Bounds the first verse in parseSpokenVerse; the end of a range is not compared with it there.
constexpr int maxVerse = 176;

// The two lists run in parallel: the flag at an index belongs to the name at the same index, so
// both must be filled in the same order.
struct PlainNames
{
    QStringList names;
    QList<bool> hanOrHangul; // per name, in the same order
};

const PlainNames &plainNames()
{
    static const PlainNames built = [] {
        // A set, because different books and languages can give the same normalised form.
        QSet<QString> set;
        static const QString from = QStringLiteral("от ");
        for (const QString &book : canonicalBookNames()) {
            set.insert(normalizeSpokenReference(book));
            for (const QString &name : localizedBookNames(book)) {
                const QString n = normalizeSpokenReference(name);
                set.insert(n);
                const qsizetype space = n.indexOf(QLatin1Char(' '));
                // A numbered name is also entered without its number: "1 samuel" adds "samuel", so
                // a line that leaves the number out still counts as naming a book.
                if (space > 0 && parseDecimalInteger(n.left(space)))
                    set.insert(n.mid(space + 1));
                if (n.startsWith(from))
                    set.insert(n.mid(from.size()));
            }
        }
        PlainNames names;
        for (const QString &name : std::as_const(set)) {
            // Forms of one or two UTF-16 units are dropped in all scripts, since so short a string
            // turns up in ordinary text too easily.
            if (name.size() > 2)
                names.names.append(name);
        }
        // The iteration order of a QSet is not fixed, so the names are sorted, and this must come
        // before the flags are appended below.
        std::sort(names.names.begin(), names.names.end());
        for (const QString &name : std::as_const(names.names))
            names.hanOrHangul.append(containsUnspacedScript(name) || containsHangul(name));
        return names;
    }();
    return built;
}

// A chapter named by a number just before the first verse word ("for fourteen verse six").
std::optional<int> numberBeforeVerseWord(const QStringList &words)
{
    const QSet<QString> &markers = baseVerseMarkerWordSet();
    const auto found = std::find_if(words.cbegin(), words.cend(),
                                    [&](const QString &word) { return markers.contains(word); });
    const int marker = static_cast<int>(found - words.cbegin());
    // Starting from the left lets the longest number that ends at the verse word win: in "forty
    // two verse six" the read at 0 gives 42 and stops at index 2, the verse word, so the 2 at
    // index 1 is not tried.
    for (int j = 0; j < marker; ++j) {
        const std::optional<NumberAt> read = readSpokenNumberAt(words, j);
        if (read && read->next == marker)
            return read->value;
    }
    return std::nullopt;
}

std::optional<int> namedChapter(const QStringList &words)
{
    // A number beside a chapter word takes precedence; the number before a verse word is the
    // fallback.
    if (const std::optional<int> chapter = readSpokenChapter(words))
        return chapter;
    return numberBeforeVerseWord(words);
}

} // namespace

std::optional<int> chapterNamedWithoutBook(const QString &line)
{
    const QString text = normalizeSpokenReference(line);
    const QStringList words = splitReferenceWords(text);
    if (words.isEmpty() || mentionsBookName(words, text))
        return std::nullopt;
    return namedChapter(words);
}

const QStringList &plainBookNames()
{
    return plainNames().names;
}

// Names in Han or Hangul are searched as plain substrings of the text, since those scripts may run
// words together. Other names must match whole words, which the spaces padded around the joined
// words ensure even at the start and end of the line.
bool mentionsBookName(const QStringList &words, const QString &text)
{
    const PlainNames &names = plainNames();
    const QString joined = QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char(' ');
    // With words that are whole, non-empty and free of spaces, a name is in
    // the joined words only if its first word is one of them.
    const bool plainWords = std::none_of(words.cbegin(), words.cend(), [](const QString &word) {
        return word.isEmpty() || word.contains(QLatin1Char(' '));
    });
    const QSet<QString> present
            = plainWords ? QSet<QString>(words.cbegin(), words.cend()) : QSet<QString>();
    const bool hanOrHangulText = containsUnspacedScript(text) || containsHangul(text);
    for (qsizetype i = 0; i < names.names.size(); ++i) {
        const QString &name = names.names.at(i);
        if (names.hanOrHangul.at(i)) {
            // The test on the text spares the substring searches for lines without such
            // characters.
            if (hanOrHangulText && text.contains(name))
                return true;
            continue;
        }
        if (plainWords) {
            const qsizetype space = name.indexOf(QLatin1Char(' '));
            // A cheap test before the string search: a name of several words can be skipped when
            // its first word is absent, and a name of one word is settled by the set alone.
            if (!present.contains(space < 0 ? name : name.left(space)))
                continue;
            if (space < 0)
                return true;
        }
        if (joined.contains(QLatin1Char(' ') + name + QLatin1Char(' ')))
            return true;
    }
    return false;
}

// Names in Han or Hangul are passed over here, so a text that names a book only in those scripts
// gives its size.
qsizetype firstBookNameAt(const QString &text)
{
    const PlainNames &names = plainNames();
    const QString padded = QLatin1Char(' ') + text + QLatin1Char(' ');
    const QStringList words = splitReferenceWords(text);
    const QSet<QString> present(words.cbegin(), words.cend());
    qsizetype first = text.size();
    for (qsizetype i = 0; i < names.names.size(); ++i) {
        const QString &name = names.names.at(i);
        const qsizetype space = name.indexOf(QLatin1Char(' '));
        if (names.hanOrHangul.at(i) || !present.contains(space < 0 ? name : name.left(space)))
            continue;
        // The name as a whole word: letters or digits on neither side.
        for (qsizetype at = padded.indexOf(name); at >= 0 && at - 1 < first;
             at = padded.indexOf(name, at + 1)) {
            const QChar before = padded.at(at - 1);
            const QChar after = padded.at(at + name.size());
            if (!before.isLetterOrNumber() && !after.isLetterOrNumber()) {
                first = std::min(first, at - 1);
                break;
            }
        }
    }
    return first;
}

// Only the first chapter word is considered. The number after it is preferred, with articles tried
// before ordinary numbers; failing both, the word just before it is taken if it is written in
// digits, so "5" followed by a chapter word gives 5.
std::optional<int> readSpokenChapter(const QStringList &words)
{
    const QSet<QString> &markers = chapterMarkerWordSet();
    const auto found = std::find_if(words.cbegin(), words.cend(),
                                    [&](const QString &word) { return markers.contains(word); });
    if (found == words.cend())
        return std::nullopt;
    const int i = static_cast<int>(found - words.cbegin());
    const int j = skipFillerWords(words, i + 1);
    if (const std::optional<int> article = readArticleNumber(words, j, words.at(i)))
        return article;
    if (const std::optional<NumberAt> read = readSpokenNumberAt(words, j))
        return read->value;
    if (i > 0)
        return parseDecimalInteger(words.at(i - 1));
    return std::nullopt;
}

std::optional<SpokenVerse> parseSpokenVerse(const QString &line)
{
    const QString text = normalizeSpokenReference(line);
    const QStringList words = splitReferenceWords(text);
    if (mentionsBookName(words, text))
        return std::nullopt;
    const QSet<QString> &markers = baseVerseMarkerWordSet();
    const auto found = std::find_if(words.cbegin(), words.cend(),
                                    [&](const QString &word) { return markers.contains(word); });
    if (found == words.cend())
        return std::nullopt;
    const int i = static_cast<int>(found - words.cbegin());
    // Indexes from here on count from the word after the verse word, so the range end has to be
    // read from the same list.
    const QStringList rest = words.mid(i + 1);
    const int b = skipFillerWords(rest, 0);
    std::optional<NumberAt> verse;
    if (const std::optional<int> article = readArticleNumber(rest, b, words.at(i)))
        verse = NumberAt{*article, b + 1};
    else
        verse = readSpokenNumberAt(rest, b);
    if (!verse || verse->value < 1 || verse->value > maxVerse)
        return std::nullopt;
    std::optional<int> end;
    if (const std::optional<NumberAt> read
        = readRangeEnd(rest, verse->next, verse->value, baseVerseMarkerWordSet()))
        end = read->value;
    return SpokenVerse{verse->value, end};
}

std::optional<BibleReference> completeReferenceFromContext(const QString &line,
                                                           const BibleReference &context,
                                                           const VerseCountLookup &verseCounts)
{
    const QString text = normalizeSpokenReference(line);
    const QStringList words = splitReferenceWords(text);
    if (words.isEmpty() || mentionsBookName(words, text))
        return std::nullopt;

    // A line that opens with a number may hold its own chapter, as in "four verse five", and that
    // chapter may differ from the context's. A reading without a verse, or one that does not fit
    // the book or the verse counts, falls through to the checks below.
    if (parseDecimalInteger(words.front()) || readSpokenNumberAt(words, 0)) {
        const std::optional<ChapterVerse> reading
                = readChapterVerseAfterBook(QLatin1Char(' ') + text, context.book);
        if (reading && reading->verse) {
            if (const std::optional<ChapterVerse> fitted
                = fitChapterToBook(*reading, context.book)) {
                const BibleReference reference{context.book, fitted->chapter, fitted->verse,
                                               fitted->endVerse};
                if (verseWithinChapter(reference, verseCounts))
                    return reference;
            }
        }
    }

    // A chapter that is named is never replaced by the context's.
    if (const std::optional<int> chapter = readSpokenChapter(words);
        chapter && *chapter != context.chapter)
        return std::nullopt;
    // Without this test "forty verse thirty one", if it failed above, would become verse 31 of the
    // context's chapter. A named chapter equal to the context's passes and leaves the verse to be
    // read.
    if (const std::optional<int> chapter = numberBeforeVerseWord(words);
        chapter && *chapter != context.chapter)
        return std::nullopt;

    const std::optional<SpokenVerse> verse = parseSpokenVerse(line);
    if (!verse)
        return std::nullopt;
    const BibleReference reference{context.book, context.chapter, verse->first, verse->second};
    // "verse sixty" in a chapter of 36 verses: sixteen was said.
    if (const std::optional<ChapterVerse> twin = fitTeenTyTwins(
                {context.chapter, verse->first, verse->second}, context.book, verseCounts, true))
        return BibleReference{context.book, context.chapter, twin->verse, twin->endVerse};
    // Comes after the teen and ty correction, because a misheard 60 in a chapter of 36 verses
    // would be refused here before it could be corrected.
    if (!verseWithinChapter(reference, verseCounts))
        return std::nullopt;
    return reference;
}

} // namespace qiv
