/*
 * Finds the word that was heard in place of a book name, and puts the book back into later lines.
 * misheardBookWord works backwards from a known chapter and verse to the word before them, while
 * rewriteMisheardBooks applies pairs of heard word and book given by the caller. The word sets
 * decide what may be learned and what may stand before a book; they are built on first use and not
 * changed afterwards.
 */
#include "detection/learning/misheardbooks.h"

#include "scripture/bookaliases.h"
#include "scripture/bookmentions.h"
#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"

#include <QRegularExpression>

#include <algorithm>

namespace qiv {

namespace {

QSet<QString> wordSet(std::initializer_list<const char16_t *> words)
{
    QSet<QString> set;
    set.reserve(qsizetype(words.size()));
    for (const char16_t *word : words)
        set.insert(QString::fromUtf16(word));
    return set;
}

// The lexicon's names and the alias table's aliases, as one word set: keys of
// at least three units outside Han, Hangul and Arabic script, plus what
// follows a leading book number.
QSet<QString> makeSpokenBookWords()
{
    static const QRegularExpression excludedScripts(
            QStringLiteral("[\\p{Han}\\p{Hangul}\\p{Arabic}]"),
            QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> words;
    auto add = [&](const QString &name) {
        if (name.size() < 3 || excludedScripts.match(name).hasMatch())
            return;
        words.insert(name);
        const qsizetype space = name.indexOf(u' ');
        // A name that begins with a number also gives its remainder: "1 john" adds "john", so the
        // bare name counts as a known book word too.
        if (space > 0 && parseDecimalInteger(name.left(space))) {
            const QString rest = name.mid(space + 1);
            if (rest.size() > 2)
                words.insert(rest);
        }
    };
    const auto &lexicon = bookMentionLexicon();
    for (auto it = lexicon.cbegin(); it != lexicon.cend(); ++it)
        add(it.key());
    const QHash<QString, QString> &aliases = bookAliasMap();
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it)
        add(it.key());
    return words;
}

// True for an empty word, so the caller tests the length first.
bool allLetters(const QString &word)
{
    return std::all_of(word.cbegin(), word.cend(), [](QChar unit) { return unit.isLetter(); });
}

// A spoken number at `start` with exactly `value`, and the index after it.
std::optional<int> numberEndingAt(const QStringList &words, int start, int value)
{
    // The whole number read must equal the wanted one: if 3 is wanted and 30 is read, there is no
    // match.
    const std::optional<NumberAt> number = readSpokenNumberAt(words, start);
    if (!number || number->value != value)
        return std::nullopt;
    return number->next;
}

} // namespace

const QSet<QString> &nonBookWords()
{
    static const QSet<QString> words
            = wordSet({u"the",   u"a",      u"an",      u"and",      u"of",    u"to",      u"in",
                       u"into",  u"from",   u"at",      u"on",       u"for",   u"with",    u"me",
                       u"us",    u"you",    u"your",    u"our",      u"my",    u"is",      u"it",
                       u"that",  u"this",   u"turn",    u"open",     u"read",  u"reading", u"go",
                       u"let",   u"lets",   u"chapter", u"chapters", u"verse", u"verses",  u"book",
                       u"bible", u"bibles", u"please",  u"now",      u"again", u"um",      u"uh"});
    return words;
}

const QSet<QString> &bookLeadInWords()
{
    static const QSet<QString> words = wordSet({u"to", u"in", u"into", u"from", u"read", u"reading",
                                                u"open", u"turn", u"of", u"book", u"at"});
    return words;
}

bool isSpokenBookWord(const QString &word)
{
    static const QSet<QString> words = makeSpokenBookWords();
    return words.contains(word);
}

QString misheardBookWord(int chapter, int verse, const QString &line)
{
    const QStringList words = spokenWords(line);
    const int count = int(words.size());
    // The least that can match is the candidate, the chapter and the verse, one word each.
    if (count < 3)
        return QString();
    static const QString chapterWord = QStringLiteral("chapter");
    static const QSet<QString> verseJoins = wordSet({u"verse", u"verses", u"and"});

    // Starts at the second word, because the candidate is the word before. For chapter 3 and verse
    // 16, "romance chapter 3 verse 16" matches at i = 1: "chapter" is skipped, 3 is read, "verse"
    // is skipped, 16 is read, and "romance" becomes the candidate. Both skips are optional, so
    // "romance 3 16" gives the same.
    for (int i = 1; i < count; ++i) {
        int j = i;
        while (j < count && words.at(j) == chapterWord)
            ++j;
        const std::optional<int> afterChapter = numberEndingAt(words, j, chapter);
        if (!afterChapter)
            continue;
        int k = *afterChapter;
        while (k < count && verseJoins.contains(words.at(k)))
            ++k;
        if (!numberEndingAt(words, k, verse))
            continue;

        // The first place where both numbers fit decides. If its word is not acceptable the result
        // is empty, and no later place is tried.
        const QString &candidate = words.at(i - 1);
        if (candidate.size() > 2 && allLetters(candidate) && !nonBookWords().contains(candidate)
            && !parseSpokenNumber(candidate) && !isSpokenBookWord(candidate))
            return candidate;
        return QString();
    }
    return QString();
}

MishearingRewrite rewriteMisheardBooks(const QHash<QString, QString> &corrections,
                                       const QString &line)
{
    MishearingRewrite rewrite{line, {}};
    if (corrections.isEmpty())
        return rewrite;

    QStringList heardWords = corrections.keys();
    // Longer entries go first, so that a short entry cannot change part of a longer one before
    // that is tried. The alphabetical order among equals makes the result independent of the order
    // of the hash.
    std::sort(heardWords.begin(), heardWords.end(), [](const QString &a, const QString &b) {
        if (a.size() != b.size())
            return a.size() > b.size();
        return a < b;
    });

    static const QString chapterWord = QStringLiteral("chapter");
    for (const QString &heard : heardWords) {
        // Each entry works on the text the earlier ones left.
        const QString current = rewrite.text;
        // A quick test before building an expression: every word of the
        // entry must occur (the words of an entry may be heard with any run
        // of white space between them).
        const QStringList parts = heard.split(u' ', Qt::SkipEmptyParts);
        // An entry of blanks alone has no parts; it needs its own test, since all_of is true for
        // an empty list.
        if (parts.isEmpty() || !std::all_of(parts.cbegin(), parts.cend(), [&](const QString &part) {
                return current.contains(part, Qt::CaseInsensitive);
            }))
            continue;
        QString escaped = QRegularExpression::escape(heard);
        // escape() puts a backslash before each blank, so it is the escaped blank that is replaced
        // here.
        escaped.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
        // The guards at both ends keep the entry from matching inside a longer word. The next word
        // is captured in a lookahead, so it can be examined without becoming part of what is
        // replaced; only white space may stand between the two.
        const QRegularExpression pattern(
                QStringLiteral("(?<![\\p{L}\\p{N}])") + escaped
                        + QStringLiteral("(?![\\p{L}\\p{N}])(?=\\s+([\\p{L}\\p{N}]+))"),
                QRegularExpression::CaseInsensitiveOption
                        | QRegularExpression::UseUnicodePropertiesOption);

        QList<QRegularExpressionMatch> matches;
        for (auto it = pattern.globalMatch(current); it.hasNext();)
            matches.append(it.next());

        QString edited = current;
        const QString &book = corrections.value(heard);
        // Runs from the last match to the first: a book may be longer or shorter than the heard
        // word, and a change further back leaves the offsets of the earlier matches valid.
        for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
            const QString following = normalizeSpokenReference(match->captured(1));
            if (following != chapterWord && !parseSpokenNumber(following))
                continue;
            // Only the word directly before matters, and none at all is fine. "read romance 3" is
            // rewritten, "a romance 3" is not.
            const QStringList before = spokenWords(current.left(match->capturedStart(0)));
            if (!before.isEmpty() && !bookLeadInWords().contains(before.last().toLower()))
                continue;
            edited.replace(match->capturedStart(0), match->capturedLength(0), book);
            if (!rewrite.usedHeard.contains(heard))
                rewrite.usedHeard.append(heard);
        }
        rewrite.text = edited;
    }
    return rewrite;
}

} // namespace qiv
