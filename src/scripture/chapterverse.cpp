#include "scripture/chapterverse.h"

#include "model/constants.h"
#include "scripture/biblereference.h"
#include "scripture/spokentext.h"
#include "scripture/spokenwordlists.h"

#include <QRegularExpression>

#include <algorithm>

namespace qiv {

namespace {

constexpr int maxChapter = 150;
constexpr int maxVerse = 176;
// Chapter (up to five words), verse (five), range word, article and end verse.
constexpr int spokenChapterVerseWords = 17;

int wordCount(const QStringList &words)
{
    return static_cast<int>(words.size());
}

QStringList normalizedList(std::initializer_list<const char16_t *> words)
{
    QStringList out;
    for (const char16_t *word : words)
        out.append(normalizeSpokenReference(QString::fromUtf16(word)));
    return out;
}

QSet<QString> toSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

QStringList normalizedEach(const QStringList &words)
{
    QStringList out;
    for (const QString &word : words)
        out.append(normalizeSpokenReference(word));
    return out;
}

const QSet<QString> &rangeWords()
{
    static const QSet<QString> words = toSet(normalizedList(
            {u"to",  u"through", u"thru",  u"threw", u"till", u"until", u"unto", u"down", u"-",
             u"and", u"&",       u"hasta", u"al",   u"a",     u"à",    u"bis",  u"y",
             u"e",   u"et",      u"und",   u"ao",   u"au",    u"aux",  u"до",   u"по",
             u"到",  u"至",      u"~",     u"부터", u"إلى",   u"حتى"}));
    return words;
}

const QSet<QString> &rangeArticles()
{
    static const QSet<QString> words
            = {QStringLiteral("el"),  QStringLiteral("la"),  QStringLiteral("los"),
               QStringLiteral("las"), QStringLiteral("le"),  QStringLiteral("les"),
               QStringLiteral("the"), QStringLiteral("den"), QStringLiteral("der"),
               QStringLiteral("die"), QStringLiteral("das"), QStringLiteral("zum"),
               QStringLiteral("zur")};
    return words;
}

const QSet<QString> &fromWords()
{
    static const QSet<QString> words = toSet(
            normalizedList({u"del", u"desde", u"from", u"du", u"von", u"vom", u"с", u"со", u"من"}));
    return words;
}

const QSet<QString> &umContextWords()
{
    static const QSet<QString> words = toSet(normalizedList(
            {u"versículo", u"versículos", u"verso", u"versos", u"capítulo", u"capítulos"}));
    return words;
}

const QRegularExpression &hanHangulPattern()
{
    static const QRegularExpression re(QStringLiteral(
            "^\\s{0,3}(?:第\\s*)?(\\d{1,3})\\s*(?:章|장|篇|편)(?:\\s*,?\\s*(?:第\\s*)?(\\d{1,3})"
            "\\s*(?:节|節|절)?(?:\\s*(?:到|至|-|~|부터)\\s*(?:第\\s*)?(\\d{1,3})\\s*(?:节|節|절)?)?"
            ")?"));
    return re;
}

const QRegularExpression &explicitFirstChapterPattern()
{
    static const QRegularExpression re(QStringLiteral("^[\\s,]{0,3}1\\s*[:.]\\s*\\d"));
    return re;
}

const QRegularExpression &colonPattern()
{
    static const QRegularExpression re(QStringLiteral(
            "^[\\s,]{0,3}(\\d{1,3})\\s*[:./,\\s]\\s*(\\d{1,3})(?:\\s*(?:[-–]|,|&|(?:and|to|through|"
            "thru|till|until|y|e|et|und|a|al|ao|au|hasta|bis|до|по)(?![\\p{L}])(?:\\s+(?:el|la)"
            "(?![\\p{L}]))?)\\s*(\\d{1,3})(?!\\w))?(?!\\w)"));
    return re;
}

const QRegularExpression &dashPattern()
{
    static const QRegularExpression re(
            QStringLiteral("^[\\s,]{0,3}(\\d{1,3})\\s*[-–]\\s*(\\d{1,3})(?!\\w)"));
    return re;
}

const QRegularExpression &chapterAndVerseWordsPattern()
{
    static const QRegularExpression re(
            QStringLiteral(
                    "\\s*(?:chapter|ch\\.?|capítulo|capitulo|chapitre|kapitel|capitolo|глава|"
                    "главе|главу)\\s+((?:\\w+[-\\s]?){1,4}?)\\s+(?:and\\s+|y\\s+|e\\s+|et\\s+|"
                    "und\\s+)?(?:verse|ver\\.?|versículo|versiculo|verset|vers|стих|v\\.?)\\s+"
                    "((?:\\w+[-\\s]?){1,4})"),
            QRegularExpression::CaseInsensitiveOption
                    | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression &chapterDigitsPattern()
{
    static const QRegularExpression re(
            QStringLiteral("^[\\s,]{0,3}(\\d{1,4})(?!\\s*[:./,\\s]\\s*\\d)(?!\\w)"));
    return re;
}

const QRegularExpression &versePairPattern()
{
    static const QRegularExpression re(QStringLiteral("^(\\d+)-(\\d+)$"));
    return re;
}

// `text` lower-cased and split at every run of characters that are neither
// letters (nor digits, unless `lettersOnly`) nor, with `keepHyphen`, a hyphen;
// empty parts dropped. A hand-written split: it runs on the rest of the line
// after every book-name match.
QStringList splitLowered(const QString &input, bool keepHyphen, bool lettersOnly)
{
    const QString text = input.toLower();
    QStringList words;
    qsizetype start = -1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        char32_t ucs4 = c.unicode();
        qsizetype width = 1;
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ucs4 = QChar::surrogateToUcs4(c, text.at(i + 1));
            width = 2;
        }
        const bool kept = (keepHyphen && ucs4 == U'-') || QChar::isLetter(ucs4)
                          || (!lettersOnly && QChar::isNumber(ucs4));
        if (kept) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            words.append(text.mid(start, i - start));
            start = -1;
        }
        i += width - 1;
    }
    if (start >= 0)
        words.append(text.mid(start));
    return words;
}

QStringList splitLowerWords(const QString &text, bool keepHyphen)
{
    return splitLowered(text, keepHyphen, false);
}

// Letters and hyphens only: digits and punctuation separate words and go.
QStringList letterWords(const QString &text)
{
    return splitLowered(text, true, true);
}

bool inChapterRange(int chapter)
{
    return chapter >= 1 && chapter <= maxChapter;
}

bool inVerseRange(int verse)
{
    return verse >= 1 && verse <= maxVerse;
}

std::optional<int> capturedInt(const QRegularExpressionMatch &m, int group)
{
    if (m.capturedStart(group) < 0)
        return std::nullopt;
    return parseDecimalInteger(m.captured(group));
}

// A verse read at `at` of `words`: an article number, else a spoken number.
// Gives the verse and the index at which reading continues.
std::optional<NumberAt> readVerseAt(const QStringList &words, int at, const QString &context)
{
    if (const std::optional<int> v = readArticleNumber(words, at, context))
        return NumberAt{*v, at + 1};
    return readSpokenNumberAt(words, at);
}

// "verse to" with no number after it: the recogniser's "to" for the verse two ("romans in
// chapter twelve verse to be not conformed"). Only after the English singular verse word.
std::optional<NumberAt> verseTwoHeardAsTo(const QStringList &words, int at, const QString &marker)
{
    if (marker != QLatin1String("verse") || at < 0 || at >= wordCount(words)
        || (words.at(at) != QLatin1String("to") && words.at(at) != QLatin1String("too"))
        || readSpokenNumberAt(words, at + 1))
        return std::nullopt;
    return NumberAt{2, at + 1};
}

std::optional<int> endValue(const std::optional<NumberAt> &end)
{
    return end ? std::optional<int>(end->value) : std::nullopt;
}

} // namespace

const QStringList &chapterMarkerWords()
{
    static const QStringList words
            = normalizedList({u"chapter",  u"ch",      u"capítulo", u"capitulo", u"cap",
                              u"chapitre", u"kapitel", u"capitolo", u"глава",    u"главе",
                              u"главу",    u"главы",   u"장",       u"章",       u"篇",
                              u"편",       u"الإصحاح", u"إصحاح",    u"الأصحاح",  u"أصحاح",
                              u"الفصل",    u"فصل"})
              + normalizedEach(spokenWordLists().chapterWords);
    return words;
}

const QStringList &baseVerseMarkerWords()
{
    static const QStringList words = normalizedList(
            {u"verses",    u"verse",     u"verso",   u"versos", u"versículos", u"versiculos",
             u"versículo", u"versiculo", u"versets", u"verset", u"versi",      u"versetto",
             u"vers",      u"ver",       u"v",       u"стих",   u"стихи",      u"стиха",
             u"стихе",     u"절",        u"节",      u"節",     u"الآية",      u"آية",
             u"الآيات",    u"آيات",      u"عدد"});
    return words;
}

const QStringList &verseMarkerWords()
{
    static const QStringList words = baseVerseMarkerWords() + QStringList{"versus"}
                                     + normalizedEach(spokenWordLists().verseWords);
    return words;
}

const QSet<QString> &referenceFillerWords()
{
    static const QSet<QString> words
            = toSet(normalizedList({u"del", u"de", u"desde", u"el", u"la", u"from", u"the", u"do",
                                    u"da", u"dos", u"du", u"des", u"von", u"vom", u"ab", u"с",
                                    u"со", u"第", u"من"})
                    + normalizedEach(spokenWordLists().fillers));
    return words;
}

const QSet<QString> &chapterMarkerWordSet()
{
    static const QSet<QString> words = toSet(chapterMarkerWords());
    return words;
}

const QSet<QString> &baseVerseMarkerWordSet()
{
    static const QSet<QString> words = toSet(baseVerseMarkerWords());
    return words;
}

const QSet<QString> &verseMarkerWordSet()
{
    static const QSet<QString> words = toSet(verseMarkerWords());
    return words;
}

std::optional<int> articleNumberValue(const QString &word)
{
    if (word == QLatin1String("dos"))
        return 2;
    if (word == QLatin1String("um") || word == QLatin1String("uma") || word == QLatin1String("un")
        || word == QLatin1String("une") || word == QLatin1String("una"))
        return 1;
    return std::nullopt;
}

bool numberFollows(const QStringList &words, int from)
{
    const QSet<QString> &fillers = referenceFillerWords();
    const QSet<QString> &verseWords = verseMarkerWordSet();
    for (int a = std::max(from, 0); a < wordCount(words); ++a) {
        if (readSpokenNumberAt(words, a))
            return true;
        if (!fillers.contains(words.at(a)) && !verseWords.contains(words.at(a)))
            return false;
    }
    return false;
}

int skipFillerWords(const QStringList &words, int from)
{
    const QSet<QString> &fillers = referenceFillerWords();
    int i = std::max(from, 0);
    while (i < wordCount(words)) {
        const QString &word = words.at(i);
        const bool article = articleNumberValue(word).has_value();
        if (!fillers.contains(word) && !article)
            break;
        if (article && !numberFollows(words, i + 1))
            break;
        ++i;
    }
    return i;
}

std::optional<int> readArticleNumber(const QStringList &words, int at, const QString &context)
{
    if (at < 0 || at >= wordCount(words))
        return std::nullopt;
    const std::optional<int> value = articleNumberValue(words.at(at));
    if (!value || numberFollows(words, at + 1))
        return std::nullopt;
    if (words.at(at) == QLatin1String("um") && !umContextWords().contains(context))
        return std::nullopt;
    return value;
}

std::optional<int> parseNumberPhrase(const QString &text)
{
    QString phrase = stripNonSpacingMarks(text.toLower().trimmed());
    phrase.remove(QLatin1Char('.'));
    if (const std::optional<int> n = parseDecimalInteger(phrase))
        return n;
    if (const std::optional<int> n = parseDigitOrdinal(phrase))
        return n;
    QStringList words;
    for (const QString &part : letterWords(phrase))
        words += part.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    const std::optional<NumberAt> read = readSpokenNumberAt(words, 0);
    if (!read || read->next != wordCount(words))
        return std::nullopt;
    return read->value;
}

std::optional<NumberAt> readRangeEnd(const QStringList &words, int from, int first,
                                     const QSet<QString> &markers)
{
    const QSet<QString> &range = rangeWords();
    bool seen = false;
    int i = std::max(from, 0);
    int j = -1;
    for (; i < wordCount(words); ++i) {
        const QString &word = words.at(i);
        if (range.contains(word) || markers.contains(word)) {
            seen = true;
            continue;
        }
        if (!seen)
            break;
        if (rangeArticles().contains(word))
            continue;
        j = i;
        break;
    }
    if (i >= wordCount(words))
        return std::nullopt;
    if (j < 0) {
        // No range word came first: "sixteen two eighteen" ends at eighteen.
        const QString &word = words.at(i);
        if ((word == QLatin1String("two") || word == QLatin1String("too"))
            && i + 1 < wordCount(words) && readSpokenNumberAt(words, i + 1))
            j = i + 1;
        else
            return std::nullopt;
    }
    const std::optional<NumberAt> end = readSpokenNumberAt(words, j);
    if (end && end->value > first && end->value <= maxVerse)
        return end;
    return std::nullopt;
}

std::optional<ChapterVerse> readHanHangulChapterVerse(const QString &text)
{
    const QRegularExpressionMatch m = hanHangulPattern().match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<int> chapter = capturedInt(m, 1);
    if (!chapter || !inChapterRange(*chapter))
        return std::nullopt;
    const std::optional<int> verse = capturedInt(m, 2);
    if (verse && inVerseRange(*verse)) {
        std::optional<int> end = capturedInt(m, 3);
        if (end && *end <= *verse)
            end.reset();
        return ChapterVerse{*chapter, verse, end};
    }
    return ChapterVerse{*chapter, std::nullopt, std::nullopt};
}

std::optional<ChapterVerse> readChapterAndVerseWords(const QString &input)
{
    QString text = input;
    text.replace(QChar(0x2013), QLatin1Char('-'));
    const QStringList words = splitLowerWords(text, true);
    const int count = wordCount(words);
    if (count == 0)
        return std::nullopt;

    const QSet<QString> &verseWords = verseMarkerWordSet();
    int s = -1;
    for (int i = 0; i < std::min(count, 8); ++i) {
        if (verseWords.contains(words.at(i))) {
            s = i;
            break;
        }
    }
    if (s < 0) {
        for (int i = 1; i <= std::min(7, count - 1); ++i) {
            if (!fromWords().contains(words.at(i)) || !parseSpokenNumber(words.at(i - 1)))
                continue;
            const int o = skipFillerWords(words, i + 1);
            if (readArticleNumber(words, o, words.at(i)) || readSpokenNumberAt(words, o)) {
                s = i;
                break;
            }
        }
    }
    if (s < 1 || s + 1 >= count)
        return std::nullopt;

    QStringList chapterWords = words.mid(0, s);
    if (chapterMarkerWordSet().contains(chapterWords.front())) {
        const QString marker = chapterWords.takeFirst();
        if (chapterWords.size() == 1) {
            if (const std::optional<int> v = readArticleNumber(chapterWords, 0, marker))
                chapterWords = QStringList{QString::number(*v)};
        }
    }
    if (chapterWords.isEmpty())
        return std::nullopt;

    // The run of number words nearest the separator, [runStart, runEnd).
    const int chapterCount = wordCount(chapterWords);
    QList<bool> isNumber(chapterCount);
    for (int i = 0; i < chapterCount; ++i)
        isNumber[i] = parseSpokenNumber(chapterWords.at(i)).has_value();
    int runEnd = chapterCount;
    while (runEnd > 0 && !isNumber.at(runEnd - 1))
        --runEnd;
    if (runEnd == 0)
        return std::nullopt;
    int runStart = runEnd;
    while (runStart > 0 && isNumber.at(runStart - 1))
        --runStart;
    if (runEnd - runStart >= 2 && articleNumberValue(chapterWords.at(runEnd - 1))) {
        const bool afterDigits = parseDecimalInteger(chapterWords.at(runEnd - 2)).has_value();
        if (afterDigits
            || !parseNumberPhrase(chapterWords.mid(runStart, runEnd - runStart).join(u' ')))
            --runEnd;
    }
    // A number with a joining word in it ("one hundred and nineteen") is read
    // whole, not from the run after the "and".
    for (int k = runStart - 2; k >= 0 && isNumber.at(k) && !isNumber.at(k + 1);) {
        int start = k;
        while (start > 0 && isNumber.at(start - 1))
            --start;
        const std::optional<NumberAt> whole = readSpokenNumberAt(chapterWords, start);
        if (!whole || whole->next != runEnd)
            break;
        runStart = start;
        k = start - 2;
    }
    const std::optional<int> chapter
            = parseNumberPhrase(chapterWords.mid(runStart, runEnd - runStart).join(u' '));

    const int e = skipFillerWords(words, s + 1);
    if (e < count && chapter && inChapterRange(*chapter)) {
        const QRegularExpressionMatch pair = versePairPattern().match(words.at(e));
        if (pair.hasMatch()) {
            const std::optional<int> a = parseDecimalInteger(pair.captured(1));
            const std::optional<int> b = parseDecimalInteger(pair.captured(2));
            if (a && inVerseRange(*a)) {
                std::optional<int> end;
                if (b && *b > *a)
                    end = b;
                return ChapterVerse{*chapter, a, end};
            }
        }
    }

    const QStringList rest = words.mid(s + 1);
    const int g = skipFillerWords(rest, 0);
    std::optional<NumberAt> verse = readVerseAt(rest, g, words.at(s));
    if (!verse)
        verse = verseTwoHeardAsTo(rest, g, words.at(s));
    if (!chapter || !verse || !inChapterRange(*chapter) || !inVerseRange(verse->value))
        return std::nullopt;
    return ChapterVerse{
            *chapter, verse->value,
            endValue(readRangeEnd(rest, verse->next, verse->value, verseMarkerWordSet()))};
}

std::optional<ChapterVerse> readSingleChapterVerse(const QString &text)
{
    const QStringList words = splitLowerWords(text, false);
    if (words.isEmpty())
        return std::nullopt;
    int a = skipFillerWords(words, 0);
    QString marker;
    if (a < wordCount(words) && verseMarkerWordSet().contains(words.at(a))) {
        marker = words.at(a);
        ++a;
    }
    const int b = skipFillerWords(words, a);
    std::optional<NumberAt> verse = readVerseAt(words, b, marker);
    // "one" followed by a second number is the chapter and then the verse
    // ("Jude one twenty" is 1:20); a lone "one" stays verse 1.
    if (verse && verse->value == 1 && marker.isEmpty())
        if (const std::optional<NumberAt> second = readSpokenNumberAt(words, verse->next))
            verse = second;
    if (!verse || !inVerseRange(verse->value))
        return std::nullopt;
    return ChapterVerse{
            1, verse->value,
            endValue(readRangeEnd(words, verse->next, verse->value, verseMarkerWordSet()))};
}

std::optional<ChapterVerse> readSpokenChapterVerse(const QString &text)
{
    // Room for the longest chapter and verse said in words with a range after
    // them: "one hundred and nineteen one hundred and seventy six" is nine.
    const QStringList words = letterWords(text).mid(0, spokenChapterVerseWords);
    const std::optional<NumberAt> chapter = readSpokenNumberAt(words, 0);
    if (!chapter || !inChapterRange(chapter->value))
        return std::nullopt;
    const std::optional<NumberAt> verse = readSpokenNumberAt(words, chapter->next);
    if (!verse || !inVerseRange(verse->value))
        return std::nullopt;
    return ChapterVerse{
            chapter->value, verse->value,
            endValue(readRangeEnd(words, verse->next, verse->value, verseMarkerWordSet()))};
}

std::optional<ChapterVerse> readChapterAfterChapterWord(const QString &text)
{
    const QStringList words = splitLowerWords(text, false);
    const QSet<QString> &markers = chapterMarkerWordSet();
    int i = -1;
    for (int k = 0; k < std::min(3, wordCount(words)); ++k) {
        if (markers.contains(words.at(k))) {
            i = k;
            break;
        }
    }
    if (i < 0 || i + 1 >= wordCount(words))
        return std::nullopt; // no chapter word, or it ends the line
    std::optional<int> chapter;
    if (const std::optional<NumberAt> read = readSpokenNumberAt(words, i + 1))
        chapter = read->value;
    else if (const std::optional<int> article = readArticleNumber(words, i + 1, words.at(i)))
        chapter = article;
    else if (referenceFillerWords().contains(words.at(i + 1)))
        if (const std::optional<NumberAt> read = readSpokenNumberAt(words, i + 2))
            chapter = read->value;
    if (!chapter || !inChapterRange(*chapter))
        return std::nullopt;
    return ChapterVerse{*chapter, std::nullopt, std::nullopt};
}

std::optional<ChapterVerse> readSpokenChapterOnly(const QString &text)
{
    const std::optional<NumberAt> chapter = readSpokenNumberAt(letterWords(text), 0);
    if (!chapter || !inChapterRange(chapter->value))
        return std::nullopt;
    return ChapterVerse{chapter->value, std::nullopt, std::nullopt};
}

std::optional<ChapterVerse> readChapterVerseAfterBook(const QString &text, const QString &book)
{
    if (std::optional<ChapterVerse> read = readHanHangulChapterVerse(text))
        return read;
    if (std::optional<ChapterVerse> read = readChapterAndVerseWords(text))
        return read;
    if (containsText(singleChapterBooks, book)
        && !explicitFirstChapterPattern().match(text).hasMatch())
        if (std::optional<ChapterVerse> read = readSingleChapterVerse(text))
            return read;

    if (const QRegularExpressionMatch m = colonPattern().match(text); m.hasMatch()) {
        const std::optional<int> chapter = capturedInt(m, 1);
        const std::optional<int> verse = capturedInt(m, 2);
        std::optional<int> end = capturedInt(m, 3);
        if (chapter && verse) {
            if (end && *end <= *verse)
                end.reset();
            return ChapterVerse{*chapter, verse, end};
        }
    }

    if (const QRegularExpressionMatch m = dashPattern().match(text); m.hasMatch()) {
        const std::optional<int> a = capturedInt(m, 1);
        const std::optional<int> b = capturedInt(m, 2);
        const int chapters = bookChapterCounts().value(book, 0);
        if (a && b && (*b < *a || (chapters > 0 && *b > chapters)))
            return ChapterVerse{*a, b, std::nullopt};
    }

    if (const QRegularExpressionMatch m = chapterAndVerseWordsPattern().match(text); m.hasMatch()) {
        const std::optional<int> chapter = parseNumberPhrase(m.captured(1));
        const std::optional<int> verse = parseNumberPhrase(m.captured(2));
        if (chapter && verse)
            return ChapterVerse{*chapter, verse, std::nullopt};
    }

    if (std::optional<ChapterVerse> read = readSpokenChapterVerse(text))
        return read;

    if (const QRegularExpressionMatch m = chapterDigitsPattern().match(text); m.hasMatch()) {
        if (const std::optional<int> chapter = capturedInt(m, 1))
            return ChapterVerse{*chapter, std::nullopt, std::nullopt};
    }

    if (std::optional<ChapterVerse> read = readChapterAfterChapterWord(text))
        return read;
    return readSpokenChapterOnly(text);
}

} // namespace qiv
