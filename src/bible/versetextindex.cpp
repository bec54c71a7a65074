#include "bible/versetextindex.h"

#include "bible/bibleservice.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

bool isIdeograph(char16_t unit)
{
    return (unit >= 0x3400 && unit <= 0x4DBF) || (unit >= 0x4E00 && unit <= 0x9FFF);
}

QString foldForTokens(const QString &text)
{
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out;
}

} // namespace

const QSet<QString> &verseStopWords()
{
    static const QSet<QString> words = [] {
        const char *const list[]
                = {// English
                   "the", "and", "of", "to", "a", "in", "that", "is", "was", "he", "for", "it",
                   "with", "as", "his", "on", "be", "but", "they", "him", "not", "them", "shall",
                   "unto", "i", "you", "your", "my", "me", "we", "us", "are", "this", "which",
                   "have", "had", "were",
                   // Spanish
                   "el", "la", "los", "las", "de", "que", "y", "en", "un", "una", "por", "con",
                   "no", "se", "su", "lo", "del", "al", "es", "para", "como",
                   // Portuguese
                   "o", "os", "as", "do", "da",
                   // French
                   "le", "les", "des", "du", "un", "une", "et", "est", "dans", "pour", "qui", "pas",
                   "sur", "au", "aux", "ce", "il", "elle", "je", "vous", "nous",
                   // German
                   "der", "die", "das", "und", "ist", "zu", "den", "von", "mit", "nicht", "auch"};
        QSet<QString> set;
        for (const char *word : list)
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

QStringList verseTokens(const QString &text)
{
    const QSet<QString> &stopWords = verseStopWords();
    const QString folded = foldForTokens(text);
    QStringList tokens;
    QString word;
    QString run;
    auto endWord = [&] {
        if (word.size() >= 2 && !stopWords.contains(word))
            tokens.append(word);
        word.clear();
    };
    auto endRun = [&] {
        if (run.size() >= 2) {
            for (qsizetype i = 0; i + 1 < run.size(); ++i)
                tokens.append(run.mid(i, 2));
        } else if (run.size() == 1) {
            tokens.append(run);
        }
        run.clear();
    };
    for (const QChar c : folded) {
        if (isIdeograph(c.unicode())) {
            endWord();
            run.append(c);
            continue;
        }
        endRun();
        if (c.isLetterOrNumber())
            word.append(c);
        else
            endWord();
    }
    endWord();
    endRun();
    return tokens;
}

void VerseTextIndex::build(BibleService &library)
{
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
                QStringList tokens = verseTokens(text);
                if (tokens.isEmpty())
                    continue;
                const quint32 position = quint32(verses.size());
                verses.append(Verse{book.name, chapter, number, text});
                tokens.removeDuplicates();
                for (const QString &token : std::as_const(tokens))
                    terms[token].append(position);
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
            totalWeight += std::log(n);
            continue;
        }
        const double weight = std::log(n / double(found->size()));
        if (weight <= 0)
            continue;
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
    if (totalWeight <= 0 || scoringTerms < 3)
        return {};

    // Equal scores keep the canonical order, so results do not depend on the hash.
    QList<std::pair<quint32, double>> kept;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        if (it->matched < 2)
            continue;
        if (!books.isEmpty() && !books.contains(verses.at(it.key()).book))
            continue;
        const double score = it->score / totalWeight;
        if (minScore > score)
            continue;
        kept.append({it.key(), score});
    }
    std::sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QList<VerseHit> hits;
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
