/*
 * Turns a line spoken in one of the extra languages into text of the form "Book chapter:verse", or
 * gives an empty string. The line is romanised, normalised and reduced to letters, digits and
 * spaces, and then the languages are tried in a fixed order until one yields a result. Within a
 * language, words that sound like its chapter and verse words are replaced by their exact
 * spelling, the two numbers are read after them, and the book is matched by sound and edit
 * distance in the words before. Yoruba gets an extra step that splits marker words off the words
 * they were joined to.
 */
#include "scripture/extralanguagerewrite.h"

#include "scripture/biblereference.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace qiv {

namespace {

// Holds full-size katakana only; romanizeKana moves hiragana into the katakana block before
// looking a character up, so one table serves both.
const QHash<QChar, QString> &kanaSyllableTable()
{
    static const QHash<QChar, QString> table = [] {
        struct Row
        {
            // Characters and syllables are paired by position, so a row must not list more
            // syllables than it has characters, or the lookup while building would run past the
            // string.
            const char16_t *kana;
            std::initializer_list<const char *> syllables;
        };
        const Row rows[] = {
                {u"アイウエオ", {"a", "i", "u", "e", "o"}},
                {u"カキクケコ", {"ka", "ki", "ku", "ke", "ko"}},
                {u"ガギグゲゴ", {"ga", "gi", "gu", "ge", "go"}},
                {u"サシスセソ", {"sa", "shi", "su", "se", "so"}},
                {u"ザジズゼゾ", {"za", "ji", "zu", "ze", "zo"}},
                {u"タチツテト", {"ta", "chi", "tsu", "te", "to"}},
                {u"ダヂヅデド", {"da", "ji", "zu", "de", "do"}},
                {u"ナニヌネノ", {"na", "ni", "nu", "ne", "no"}},
                {u"ハヒフヘホ", {"ha", "hi", "fu", "he", "ho"}},
                {u"バビブベボ", {"ba", "bi", "bu", "be", "bo"}},
                {u"パピプペポ", {"pa", "pi", "pu", "pe", "po"}},
                {u"マミムメモ", {"ma", "mi", "mu", "me", "mo"}},
                {u"ヤユヨ", {"ya", "yu", "yo"}},
                {u"ラリルレロ", {"ra", "ri", "ru", "re", "ro"}},
                {u"ワヲン", {"wa", "o", "n"}},
                {u"ヴ", {"vu"}},
        };
        QHash<QChar, QString> hash;
        for (const Row &row : rows) {
            const QString kana = QString::fromUtf16(row.kana);
            int n = 0;
            for (const char *syllable : row.syllables)
                hash.insert(kana.at(n++), QString::fromLatin1(syllable));
        }
        return hash;
    }();
    return table;
}

// Kept apart from the full-size kana because these change the syllable before them instead of
// standing alone.
const QHash<QChar, QString> &smallKanaTable()
{
    static const QHash<QChar, QString> table = {
            {QChar(0x30E3), QStringLiteral("ya")}, {QChar(0x30E5), QStringLiteral("yu")},
            {QChar(0x30E7), QStringLiteral("yo")}, {QChar(0x30A1), QStringLiteral("a")},
            {QChar(0x30A3), QStringLiteral("i")},  {QChar(0x30A5), QStringLiteral("u")},
            {QChar(0x30A7), QStringLiteral("e")},  {QChar(0x30A9), QStringLiteral("o")},
    };
    return table;
}

bool isDecimal(const QString &word)
{
    return parseDecimalInteger(word).has_value();
}

// The first `count` parts of `text` split at spaces, empty parts dropped.
constexpr int leadingPartCount = 8;

// The loop runs one step past the end, where the end of the text counts as a space and closes the
// last word. It stops once `count` parts are found, so the rest of a long text is not scanned.
QStringList leadingParts(QStringView text, int count)
{
    QStringList parts;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size() && parts.size() < count; ++i) {
        const bool space = i == text.size() || text.at(i) == QLatin1Char(' ');
        if (!space) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            parts.append(text.mid(start, i - start).toString());
            start = -1;
        }
    }
    return parts;
}

// Edits allowed for a word of this length: none up to three characters, one for four or five, two
// from six on. Short words must match exactly, because a single edit already turns many of them
// into another word.
int nameEditLimit(qsizetype length)
{
    return length >= 6 ? 2 : (length >= 4 ? 1 : 0);
}

// The compiled sound-alike patterns of the built-in chapter and verse words,
// compiled once; a marker from elsewhere is compiled when it is used.
QRegularExpression markerPattern(const QString &marker)
{
    // Keyed by the word alone, which is enough even when two languages share a word, since the
    // pattern depends on nothing else.
    static const QHash<QString, QRegularExpression> compiled = [] {
        QHash<QString, QRegularExpression> patterns;
        for (const ExtraLanguageWords &language : extraLanguageWords()) {
            for (const QString &word : language.chapterWords + language.verseWords)
                patterns.insert(word, QRegularExpression(soundAlikePattern(word)));
        }
        return patterns;
    }();
    const auto found = compiled.constFind(marker);
    if (found != compiled.cend())
        return *found;
    return QRegularExpression(soundAlikePattern(marker));
}

} // namespace

// Levenshtein distance, kept in a single row instead of a full table. Before round i, row[j] is
// the distance between the first i-1 characters of `a` and the first j of `b`. Characters are
// compared exactly, so a difference in case or accent costs an edit.
int editDistance(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return static_cast<int>(b.size());
    if (b.isEmpty())
        return static_cast<int>(a.size());
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Keeps the upper-left value of the table, which the write to the row would otherwise
        // destroy before the next column needs it.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<std::size_t>(j)];
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            row[static_cast<std::size_t>(j)] = std::min(
                    {above + 1, row[static_cast<std::size_t>(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row.back();
}

// Finds the number word closest to the heard one. Values are collected rather than words, so two
// spellings of the same number at equal distance still agree, while a tie between different
// numbers gives nothing.
std::optional<int> matchNumberWord(const QString &word, const ExtraLanguageWords &words)
{
    // The limit follows the heard word, not the table entry: a heard word of five letters allows
    // one edit, so an entry of seven letters is skipped without computing a distance.
    const int limit = nameEditLimit(word.size());
    int best = std::numeric_limits<int>::max();
    QSet<int> values;
    for (auto it = words.numbers.cbegin(); it != words.numbers.cend(); ++it) {
        // A word whose length differs by more than the limit is further away
        // than the limit, and such a distance decides nothing below.
        if (std::abs(it.key().size() - word.size()) > limit)
            continue;
        const int d = editDistance(word, it.key());
        if (d < best) {
            best = d;
            values = {it.value()};
        } else if (d == best) {
            values.insert(it.value());
        }
    }
    if (best <= limit && values.size() == 1)
        return *values.cbegin();
    return std::nullopt;
}

// Gives the value and the index of the word after the number. The order goes from certain to
// loose: digits, a known number word that may run over several words, a misheard word, and last
// two words joined as one.
std::optional<std::pair<int, int>> readExtraNumberAt(const QStringList &list, int i,
                                                     const ExtraLanguageWords &words)
{
    const int count = static_cast<int>(list.size());
    if (i < 0 || i >= count)
        return std::nullopt;
    const QString &word = list.at(i);
    if (const std::optional<int> n = parseDecimalInteger(word)) {
        if (*n > 0)
            return std::make_pair(*n, i + 1);
        // A zero ends the reading here, since neither a chapter nor a verse can be 0.
        return std::nullopt;
    }
    // The general number reader is asked only when the word belongs to this language's numbers; if
    // it reads nothing, the looser matches below still get their turn.
    if (words.numbers.contains(word)) {
        if (const std::optional<NumberAt> read = readSpokenNumberAt(list, i))
            return std::make_pair(read->value, read->next);
    }
    if (const std::optional<int> v = matchNumberWord(word, words))
        return std::make_pair(*v, i + 1);
    if (i + 1 < count) {
        // Joining a digit to the word would cost as little as one edit, so the pair could pass for
        // a number word and the digit would be swallowed.
        if (isDecimal(list.at(i + 1)))
            return std::nullopt;
        // Covers a number word that was heard as two; both words are then used up.
        if (const std::optional<int> v = matchNumberWord(word + list.at(i + 1), words))
            return std::make_pair(*v, i + 2);
    }
    return std::nullopt;
}

// Looks for a book name ending just before index `b`, the place of the chapter word. The book's
// number may come from a suffix word after the name or from a digit before it, and the suffix
// takes precedence. Gives an empty string when no book or more than one fits best.
QString findBookBefore(const QStringList &list, int b, const ExtraLanguageWords &words)
{
    if (b < 0 || b > list.size())
        return QString();
    int number = 0;
    if (b > 0) {
        const auto suffix = words.bookSuffixes.constFind(list.at(b - 1));
        if (suffix != words.bookSuffixes.cend()) {
            number = *suffix;
            // Takes the suffix word out of the windows below, so that it does not spoil the sound
            // key of the name.
            --b;
        }
    }
    int bestDistance = std::numeric_limits<int>::max();
    int bestLength = 0;
    QSet<QString> candidates;
    // Tries the last one, two and three words as the name, joined without spaces, so a name that
    // was heard in pieces can still match.
    for (int c = 1; c <= 3 && c <= b; ++c) {
        const QStringList window = list.mid(b - c, c);
        // Longer windows would contain the same number, so the search ends here instead of
        // skipping one window.
        if (std::any_of(window.cbegin(), window.cend(), isDecimal))
            break;
        const QString key = soundKey(window.join(QString()));
        // So short a key says too little, but a longer window may still give a usable one.
        if (key.size() < 3)
            continue;
        for (const ExtraLanguageWords::BookKey &pair : words.bookKeys) {
            // Here the limit follows the length of the book's key, not that of the heard words.
            const int limit = nameEditLimit(pair.key.size());
            if (std::abs(key.size() - pair.key.size()) > limit)
                continue; // the distance is at least the difference in length
            const int d = editDistance(key, pair.key);
            if (d > limit)
                continue;
            // Only a strictly smaller distance replaces the best one, so at equal distance the
            // shorter window keeps its place. Another book is added as a rival only when it ties
            // within the same window length.
            if (d < bestDistance) {
                bestDistance = d;
                bestLength = c;
                candidates = {pair.book};
            } else if (d == bestDistance && c == bestLength) {
                candidates.insert(pair.book);
            }
        }
    }
    if (candidates.size() != 1)
        return QString();
    const QString book = *candidates.cbegin();
    const int start = b - bestLength;
    if (number == 0 && start > 0) {
        const std::optional<int> digit = parseDecimalInteger(list.at(start - 1));
        // Limited to 1 to 3, the numbers that books carry; a larger digit before the name is left
        // alone.
        if (digit && *digit >= 1 && *digit <= 3)
            number = *digit;
    }
    const QStringList &canonical = canonicalBookNames();
    if (number >= 1) {
        const QString numbered = QStringLiteral("%1 %2").arg(number).arg(book);
        // A number that makes no canonical name is ignored, so a stray digit before an unnumbered
        // book does not lose the book. A name that is canonical only with its number ends as an
        // empty string below when the number is missing.
        if (canonical.contains(numbered))
            return numbered;
    }
    return canonical.contains(book) ? book : QString();
}

// Builds a pattern in which o and u, e and i, and r and l stand for each other, and a space may
// fall between any two letters. For "ori" it gives "[ou] ?[rl] ?[ei]", which also matches "uli"
// and "o ri".
QString soundAlikePattern(const QString &marker)
{
    QStringList pieces;
    for (const QChar c : marker) {
        switch (c.unicode()) {
        case u'o':
        case u'u':
            pieces.append(QStringLiteral("[ou]"));
            break;
        case u'e':
        case u'i':
            pieces.append(QStringLiteral("[ei]"));
            break;
        case u'r':
        case u'l':
            pieces.append(QStringLiteral("[rl]"));
            break;
        case u'a':
            pieces.append(QStringLiteral("a"));
            break;
        default: {
            const QString x = QRegularExpression::escape(QString(c));
            // The other characters may be heard doubled, with or without a space between: b
            // matches "b", "bb" and "b b".
            pieces.append(x + QStringLiteral("(?: ?") + x + QStringLiteral(")?"));
            break;
        }
        }
    }
    return pieces.join(QStringLiteral(" ?"));
}

namespace {

bool startsWithNumberIn(QStringView text, const ExtraLanguageWords &words)
{
    // Only the first words decide: two unless the first is a number word of
    // the language, whose number may run on; all of them only when it could
    // run past the leading ones.
    QStringList parts = leadingParts(text, 2);
    // Two words are enough otherwise, because readExtraNumberAt looks no further than the next
    // word unless the first is a number word. This runs for each marker match in a line, so
    // splitting the whole rest every time would be wasteful.
    if (!parts.isEmpty() && words.numbers.contains(parts.front())) {
        parts = leadingParts(text, leadingPartCount);
        if (parts.size() == leadingPartCount
            && std::all_of(parts.cbegin(), parts.cend(), mayContinueNumber))
            parts = text.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (parts.isEmpty())
        return false;
    if (readExtraNumberAt(parts, 0, words))
        return true;
    const QString &first = parts.front();
    for (auto it = words.numbers.cbegin(); it != words.numbers.cend(); ++it) {
        // Accepts a number word with something joined to its end. Words of one or two letters are
        // left out, as too many ordinary words begin with them.
        if (it.key().size() > 2 && first.startsWith(it.key()))
            return true;
    }
    return false;
}

} // namespace

bool startsWithNumber(const QString &text, const ExtraLanguageWords &words)
{
    return startsWithNumberIn(text, words);
}

// Puts spaces around marker words that were heard joined to their neighbours and gives them their
// exact spelling. A match counts only when a number follows, so a chance likeness inside an
// ordinary word stays as it is.
QString separateMarkerWords(const QString &input, const QStringList &markers,
                            const ExtraLanguageWords &words)
{
    QStringList ordered = markers;
    // Longer markers go first, so that a shorter one contained in them does not split them apart.
    // Each marker works on the result of the one before.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString line = input;
    for (const QString &marker : std::as_const(ordered)) {
        if (marker.size() <= 2)
            continue;
        const QRegularExpression pattern = markerPattern(marker);
        QString out;
        qsizetype last = 0;
        QRegularExpressionMatchIterator it = pattern.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // `last` stays where it is, so the skipped match is copied unchanged with the next
            // stretch of text or the tail.
            if (!startsWithNumberIn(QStringView(line).mid(m.capturedEnd()), words))
                continue;
            out += QStringView(line).mid(last, m.capturedStart() - last);
            out += QLatin1Char(' ') + marker + QLatin1Char(' ');
            last = m.capturedEnd();
        }
        out += QStringView(line).mid(last);
        line = out;
    }
    // Reduces runs of spaces to one, which lets rewriteExtraLanguage tell by a plain comparison
    // whether anything was split.
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

// Writes kana as Latin syllables and copies everything else, such as kanji, unchanged. What has
// been written so far is altered in place when a small kana or a long mark follows.
QString romanizeKana(const QString &text)
{
    const bool hasKana = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x3041 && c.unicode() <= 0x30FF;
    });
    if (!hasKana)
        return text;
    const QHash<QChar, QString> &syllables = kanaSyllableTable();
    const QHash<QChar, QString> &small = smallKanaTable();
    QString out;
    bool doubleNext = false;
    for (QChar c : text) {
        // Each hiragana character lies 0x60 below its katakana partner.
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096)
            c = QChar(c.unicode() + 0x60);
        if (c.unicode() < 0x30A1 || c.unicode() > 0x30FC) {
            out.append(c);
            continue;
        }
        // The small tsu has no sound of its own; it doubles the consonant of the next syllable, so
        // that ッ before カ gives "kka".
        if (c.unicode() == 0x30C3) {
            doubleNext = true;
            continue;
        }
        // The long mark repeats the vowel just written: カー gives "kaa". After anything but a vowel
        // it adds nothing.
        if (c.unicode() == 0x30FC) {
            if (!out.isEmpty() && isPlainVowel(out.back()))
                out.append(out.back());
            continue;
        }
        if (const auto s = small.constFind(c); s != small.cend()) {
            // The small kana takes over the vowel of the syllable before: キャ goes from "ki" to "k"
            // and then "kya". The second test does the same for small vowels after other vowels:
            // ファ goes from "fu" to "f" and then "fa".
            if (out.endsWith(QLatin1Char('i')))
                out.chop(1);
            if (isPlainVowel(s->at(0)) && !out.isEmpty() && isPlainVowel(out.back()))
                out.chop(1);
            out += *s;
            continue;
        }
        // A katakana sign found in neither table is dropped from the output.
        if (const auto s = syllables.constFind(c); s != syllables.cend()) {
            if (doubleNext && !isPlainVowel(s->at(0)))
                out.append(s->at(0));
            out += *s;
            doubleNext = false;
        }
    }
    return out;
}

namespace {

// The result has one key per word in the same order, which rewriteWords relies on.
QStringList soundKeys(const QStringList &list)
{
    QStringList keys;
    keys.reserve(list.size());
    QHash<QString, QString> known; // words recur often in a line
    for (const QString &word : list) {
        auto found = known.constFind(word);
        if (found == known.cend())
            found = known.insert(word, soundKey(word));
        keys.append(*found);
    }
    return keys;
}

// The rewrite of the words `list` of a line, whose sound keys are `keys`.
QString rewriteWords(QStringList list, const QStringList &keys, const ExtraLanguageWords &words)
{
    // Chapter words come first, and indexOf takes the first equal key, so a word that sounds like
    // both kinds is read as a chapter word.
    const QStringList markers = words.chapterWords + words.verseWords;
    QStringList markerKeys;
    for (const QString &marker : markers)
        markerKeys.append(soundKey(marker));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const qsizetype at = markerKeys.indexOf(keys.at(i));
        // The exact spelling is needed because the steps below compare words by equality. `list`
        // is a copy, so the caller's words stay unchanged for the next language.
        if (at >= 0)
            list[i] = markers.at(at);
    }

    const int count = static_cast<int>(list.size());
    // Searches for chapter word, number, verse word, number. With a book at 0, the chapter word at
    // 1, "3" at 2, the verse word at 3 and "16" at 4, the chapter reads as 3 with the next index
    // 3, the verse as 16, and the result is the book followed by "3:16". If a part is missing, the
    // search moves on to the next chapter word.
    for (int j = 0; j < count; ++j) {
        if (!words.chapterWords.contains(list.at(j)))
            continue;
        const std::optional<std::pair<int, int>> chapter = readExtraNumberAt(list, j + 1, words);
        if (!chapter)
            continue;
        int k = chapter->second;
        // Skips a single filler between the chapter number and the verse word, not a run of them.
        if (k < count && words.fillers.contains(list.at(k)))
            ++k;
        if (k < count && words.verseWords.contains(list.at(k))) {
            const std::optional<std::pair<int, int>> verse = readExtraNumberAt(list, k + 1, words);
            if (verse) {
                // The book is looked up last, because comparing with all its keys is the costly
                // step and is pointless without both numbers.
                const QString book = findBookBefore(list, j, words);
                if (!book.isEmpty())
                    return QStringLiteral("%1 %2:%3")
                            .arg(book)
                            .arg(chapter->first)
                            .arg(verse->first);
            }
        }
    }
    return QString();
}

} // namespace

// Takes the line as it comes; romanising, normalising and removing punctuation are left to the
// caller.
QString rewriteInLanguage(const QString &input, const ExtraLanguageWords &words)
{
    QString line = input;
    if (words.code == QLatin1String("yo"))
        line = separateMarkerWords(line, words.chapterWords + words.verseWords, words);
    const QStringList list = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return rewriteWords(list, soundKeys(list), words);
}

QString rewriteExtraLanguage(const QString &text)
{
    const QHash<QString, ExtraLanguageWords> &languages = extraLanguageWords();
    if (languages.isEmpty())
        return QString();
    // Kana must be romanised before the rest, as the word tables are compared with Latin
    // spellings.
    QString line = normalizeSpokenReference(romanizeKana(text));
    bool hasLetter = false;
    for (QChar &c : line) {
        if (c.isLetter())
            hasLetter = true;
        else if (!c.isDigit())
            c = QLatin1Char(' ');
    }
    // Digits alone cannot name a book, so no language needs to be tried.
    if (!hasLetter)
        return QString();
    // The words and their sound keys are the same for every language but
    // Yoruba, whose marker words may first be split off the words they
    // were heard joined to.
    const QStringList list = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString joined = list.join(QLatin1Char(' '));
    std::optional<QStringList> keys;
    // The order of the codes decides when several languages could read the line: the first result
    // that is not empty is returned.
    for (const QLatin1String &code : extraLanguageCodes) {
        const auto record = languages.constFind(code);
        if (record == languages.cend())
            continue;
        QString rewritten;
        const QString separated = record->code == QLatin1String("yo") ? separateMarkerWords(
                                          line, record->chapterWords + record->verseWords, *record)
                                                                      : joined;
        // Equal strings mean the same words, so the keys computed for one language serve the
        // others; they are made only when first needed.
        if (separated == joined) {
            if (!keys)
                keys = soundKeys(list);
            rewritten = rewriteWords(list, *keys, *record);
        } else {
            // Splitting changed the words, so their keys must be made anew: the shared ones would
            // no longer line up by index.
            const QStringList own = separated.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            rewritten = rewriteWords(own, soundKeys(own), *record);
        }
        if (!rewritten.isEmpty())
            return rewritten;
    }
    return QString();
}

} // namespace qiv
