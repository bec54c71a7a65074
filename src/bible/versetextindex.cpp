/*
 * Finds the verses that share the rarest words with a heard text. build cuts each verse into
 * tokens and records, per token, the positions in verses where it occurs; search cuts the heard
 * text through the same tokeniser and adds up token weights per verse. Using one tokeniser for
 * both sides is what lets the terms meet, so a change to folding or stop words calls for a new
 * build. Until build has stored verses, search returns nothing.
 */
#include "bible/versetextindex.h"

#include "bible/bibleservice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qiv {

namespace {

bool isIdeograph(char16_t unit)
{
    // These are the CJK Extension A and CJK Unified Ideographs blocks. The test sees one UTF-16
    // unit, so ideographs stored as surrogate pairs fall outside it.
    return (unit >= 0x3400 && unit <= 0x4DBF) || (unit >= 0x4E00 && unit <= 0x9FFF);
}

QString foldForTokens(const QString &text)
{
    // Decomposing splits an accented letter into its base and a combining mark, and the loop drops
    // the mark: "Él" becomes "el".
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out;
}

// Entries must be in folded form, lower case without accents, because they are compared with
// folded words. They must also be plain ASCII of at most five letters, or isStopWord can't find
// them. Words listed for two languages, such as "as" and "un", collapse into one.
const char *const kStopWords[] = {
        // English
        "the", "and", "of", "to", "a", "in", "that", "is", "was", "he", "for", "it", "with", "as",
        "his", "on", "be", "but", "they", "him", "not", "them", "shall", "unto", "i", "you", "your",
        "my", "me", "we", "us", "are", "this", "which", "have", "had", "were",
        // Spanish
        "el", "la", "los", "las", "de", "que", "y", "en", "un", "una", "por", "con", "no", "se",
        "su", "lo", "del", "al", "es", "para", "como",
        // Portuguese
        "o", "os", "as", "do", "da",
        // French
        "le", "les", "des", "du", "un", "une", "et", "est", "dans", "pour", "qui", "pas", "sur",
        "au", "aux", "ce", "il", "elle", "je", "vous", "nous",
        // German
        "der", "die", "das", "und", "ist", "zu", "den", "von", "mit", "nicht", "auch"};

// A word of up to eight ASCII letters packed into a number, for the stop-word test without
// making a string; 0 for any other word.
quint64 packedAscii(QStringView word)
{
    if (word.size() > 8)
        return 0;
    quint64 packed = 0;
    for (const QChar c : word) {
        if (c.unicode() >= 0x80)
            return 0;
        // Each letter takes eight bits, so eight letters fill the number and different words get
        // different values: "of" becomes 0x6F66.
        packed = (packed << 8) | c.unicode();
    }
    return packed;
}

bool isStopWord(QStringView word)
{
    if (word.size() > 5) // the longest stop word has five letters
        return false;
    // Built once, on the first call. The binary search below depends on the sorting.
    static const std::vector<quint64> packed = [] {
        std::vector<quint64> list;
        for (const char *w : kStopWords)
            list.push_back(packedAscii(QString::fromLatin1(w)));
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    const quint64 key = packedAscii(word);
    // Key 0 marks a word that could not be packed, such as one containing "ß", so it is never
    // looked up.
    return key != 0 && std::binary_search(packed.begin(), packed.end(), key);
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Tokens of folded text (lower case, no non-spacing marks), each passed to add.
template<typename Add>
void tokenise(QStringView folded, Add &&add)
{
    // Two scanners share the loop, one for words and one for runs of ideographs. At most one is
    // open at a time, since each character closes the other kind.
    qsizetype wordStart = 0;
    qsizetype wordLength = 0;
    qsizetype runStart = 0;
    qsizetype runLength = 0;
    auto endWord = [&] {
        // One-character words are dropped before the stop-word test.
        if (wordLength >= 2) {
            const QStringView word = folded.mid(wordStart, wordLength);
            if (!isStopWord(word))
                add(word);
        }
        wordLength = 0;
    };
    auto endRun = [&] {
        if (runLength >= 2) {
            // Ideographs come without spaces between words, so a run is cut into overlapping
            // pairs: four in a row give pairs 1-2, 2-3 and 3-4. A lone ideograph is its own token.
            for (qsizetype i = 0; i + 1 < runLength; ++i)
                add(folded.mid(runStart + i, 2));
        } else if (runLength == 1) {
            add(folded.mid(runStart, 1));
        }
        runLength = 0;
    };
    const qsizetype size = folded.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = folded[i];
        if (isIdeograph(c.unicode())) {
            endWord();
            if (runLength == 0)
                runStart = i;
            ++runLength;
            continue;
        }
        endRun();
        const char16_t u = c.unicode();
        // Plain ASCII is settled by comparison, which spares the Unicode property lookup for most
        // Latin text.
        const bool letterOrNumber = u < 0x80 ? (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
                                                       || (u >= '0' && u <= '9')
                                             : c.isLetterOrNumber();
        if (letterOrNumber) {
            if (wordLength == 0)
                wordStart = i;
            ++wordLength;
        } else {
            endWord();
        }
    }
    // Text may end inside a word or a run, which no later character would close.
    endWord();
    endRun();
}

template<typename Add>
void tokeniseText(const QString &text, Add &&add)
{
    // ASCII text has no marks to strip, so lowering its capitals gives the same result as
    // foldForTokens without the cost of normalising.
    if (isAscii(text)) {
        QString lower(text.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(lower.data());
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            *out++ = u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
        }
        tokenise(QStringView(lower), add);
        return;
    }
    // The folded string lives only until this call returns, and the views passed to add point into
    // it, so add must copy what it keeps.
    tokenise(QStringView(foldForTokens(text)), add);
}

} // namespace

const QSet<QString> &verseStopWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *word : kStopWords)
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

QStringList verseTokens(const QString &text)
{
    // Tokens stay in text order with repeats; search removes the repeats itself.
    QStringList tokens;
    tokeniseText(text, [&tokens](QStringView token) { tokens.append(token.toString()); });
    return tokens;
}

void VerseTextIndex::build(BibleService &library)
{
    // Both are cleared together because terms holds positions into verses.
    verses.clear();
    terms.clear();
    translation = library.currentTranslation;
    for (const BibleBook &book : std::as_const(library.books)) {
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            const int count = library.verseCount(book.name, chapter);
            for (int number = 1; number <= count; ++number) {
                // The lookup that gives nothing for a verse the translation lacks.
                const QString text = library.verseTextIn(translation, book.name, chapter, number);
                if (text.isEmpty())
                    continue;
                // This is the index the verse will have once appended. A verse without tokens is
                // not appended, and as no term recorded the position, the next verse can take it.
                const quint32 position = quint32(verses.size());
                bool any = false;
                tokeniseText(text, [&](QStringView token) {
                    QList<quint32> &list = terms[token.toString()];
                    // A term repeated within the verse is already listed last.
                    if (list.isEmpty() || list.last() != position)
                        list.append(position);
                    any = true;
                });
                if (any)
                    verses.append(Verse{book.name, chapter, number, text});
            }
        }
    }
}

QList<VerseHit> VerseTextIndex::search(const QString &heard, int maxHits, double minScore,
                                       const std::function<bool(const QString &)> &skipTerm,
                                       const QSet<QString> &books) const
{
    if (verses.isEmpty())
        return {};
    const QStringList tokens = verseTokens(heard);
    // Repeats still count here; the later scoringTerms test asks for three distinct ones.
    if (tokens.size() < 3)
        return {};

    struct Sum
    {
        double score = 0;
        int matched = 0;
    };
    const double n = double(verses.size());
    QSet<QString> seen;
    double totalWeight = 0;
    int scoringTerms = 0;
    QHash<quint32, Sum> sums;
    for (const QString &token : tokens) {
        if (seen.contains(token))
            continue;
        seen.insert(token);
        const auto found = terms.constFind(token);
        if (found == terms.cend()) {
            // A word found in no verse weighs as much as one found in a single verse. It raises
            // only the total, so it lowers every score.
            totalWeight += std::log(n);
            continue;
        }
        // Rare terms weigh more: among 1000 verses, a term in 10 of them gets log(100), about 4.6.
        // A term in every verse gets 0 and is left out.
        const double weight = std::log(n / double(found->size()));
        if (weight <= 0)
            continue;
        // Added before skipTerm is asked, so a skipped term still counts against the score
        // although no verse gains from it.
        totalWeight += weight;
        if (skipTerm && skipTerm(token))
            continue;
        ++scoringTerms;
        for (const quint32 position : *found) {
            Sum &sum = sums[position];
            sum.score += weight;
            ++sum.matched;
        }
    }
    // The total is the divisor below, and it stays 0 when the index holds a single verse.
    if (totalWeight <= 0 || scoringTerms < 3)
        return {};

    // Equal scores keep the canonical order, so results do not depend on the hash.
    QList<std::pair<quint32, double>> kept;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        // One shared term is too little evidence, however rare it is.
        if (it->matched < 2)
            continue;
        if (!books.isEmpty() && !books.contains(verses.at(it.key()).book))
            continue;
        // The score is the share of the heard weight that the verse covers, from 0 to 1. With
        // terms weighing 2, 3 and 5, a verse holding the first and last gets 0.7.
        const double score = it->score / totalWeight;
        if (minScore > score)
            continue;
        kept.append({it.key(), score});
    }
    std::sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QList<VerseHit> hits;
    // A negative maxHits counts as 0 and gives an empty list.
    const qsizetype limit = std::min(kept.size(), qsizetype(std::max(maxHits, 0)));
    hits.reserve(limit);
    for (qsizetype i = 0; i < limit; ++i) {
        const Verse &verse = verses.at(kept.at(i).first);
        hits.append(VerseHit{
                verse.book, verse.chapter, verse.verse, verse.text, kept.at(i).second, {}, {}, {}});
    }
    return hits;
}

} // namespace qiv
